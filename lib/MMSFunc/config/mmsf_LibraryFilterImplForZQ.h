// The console family's library filter: what a whole channel-library recall
// leaves alone on the target channel (faders, sends, assignments, the
// library node, and what the operator's library settings keep).
#ifndef MMSFUNC_CONFIG_MMSF_LIBRARYFILTERIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_LIBRARYFILTERIMPLFORZQ_H

#include "MMSFunc/config/mmsf_RowFilterSetForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

class LibraryFilterImplForZQ : public RowFilterSetForZQ {
public:
    enum : unsigned int { SETTING_NUM = 7, GROUP_ROWS = 12 };

    // Marked at every refresh; ended by a row without address.
    static const FilterSettingAddress m_FilterSettingAlways[];
    // Per setting: first row (setting number, setting address in the
    // settings field), then what it marks, ended by a row without address.
    static const FilterSettingAddress m_FilterSetting[SETTING_NUM][GROUP_ROWS];
    // The one setting that marks while it is 0.
    static const char* const INVERTED_SETTING;

    LibraryFilterImplForZQ();
    ~LibraryFilterImplForZQ() override;

    unsigned int initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* settingsField) override;
    unsigned int refresh(const ExternalInput* input) override;

    static ISceneFilterImpl* make();

private:
    MMSAddress m_SettingAddresses[SETTING_NUM];
};

} // namespace MMSFUNC

#endif
