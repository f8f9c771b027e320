// The common part of the console family's scene filters (recall safe and
// focus): one filter per scene field (0 Mixing, 1 Processing, 2 FX), the
// collection, the settings field and the in-use flag.
#ifndef MMSFUNC_CONFIG_MMSF_SCENEFILTERSETFORZQ_H
#define MMSFUNC_CONFIG_MMSF_SCENEFILTERSETFORZQ_H

#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_ISceneFilterImpl.h"

namespace MMSFUNC {

class MMSAddress;

class SceneFilterSetForZQ : public ISceneFilterImpl {
public:
    enum : unsigned int { SCENE_FIELD_NUM = 3 };

    // The bytes become the field's filter; success marks the set in use, a
    // failure clears the mark (0x80000000).
    unsigned int import(unsigned int fieldIndex, const void* data, unsigned int size) override;
    bool isUsed() const override { return m_Used; }
    bool isUsedFor(unsigned int fieldIndex) const override;
    // A field index above 2 answers the Mixing filter (soft assertion).
    const AbstractFilter& filter(unsigned int fieldIndex) const override;
    AbstractFilter& filter(unsigned int fieldIndex) override;
    unsigned int uncache() override;

protected:
    SceneFilterSetForZQ();

    unsigned int initializeFilters(bool setAll);
    void clearFilters();
    // A text parameter equals "ZQ".
    static bool isZQFormat(const MMSAddress& address);

    FieldCollection* m_Collection;
    MMS::IField* m_Settings;
    bool m_Used;
    AbstractFilter m_Filters[SCENE_FIELD_NUM];
};

} // namespace MMSFUNC

#endif
