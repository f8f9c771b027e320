// What a channel paste leaves alone on the target (its name), or, for a
// recall of a channel's default values, the stereo and mono faders.
#ifndef MMSFUNC_CONFIG_MMSF_COPYPASTEFILTERIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_COPYPASTEFILTERIMPLFORZQ_H

#include "MMSFunc/config/mmsf_RowFilterSetForZQ.h"

namespace MMSFUNC {

class CopyPasteFilterImplForZQ : public RowFilterSetForZQ {
public:
    static const FilterSettingAddress m_PasteFilterSettingAlways[];
    static const FilterSettingAddress m_DefaultFilterSettingAlways[];

    explicit CopyPasteFilterImplForZQ(bool defaultMode);
    ~CopyPasteFilterImplForZQ() override;

    unsigned int initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* settingsField) override;
    unsigned int refresh(const ExternalInput* input) override;

private:
    bool m_DefaultMode;
};

} // namespace MMSFUNC

#endif
