/*
 * Chooses one of two fixed address lists by the mode given at construction and loads it into the
 * inherited row filters. Initialization must come first, since refresh refuses to run without a
 * collection.
 */
#include "MMSFunc/config/mmsf_CopyPasteFilterImplForZQ.h"

namespace MMSFUNC {

// The row with a null address ends the list; new rows go before it.
const RowFilterSetForZQ::FilterSettingAddress CopyPasteFilterImplForZQ::m_PasteFilterSettingAlways[] = {
    {0, "InputChannel/Label/Name"}, {0, "StInChannel/Label/Name"}, {0, "FxRtnChannel/Label/Name"},
    {0, "Group/Label/Name"},        {0, "Mix/Label/Name"},         {0, "StMix/Label/Name"},
    {0, "Stereo/Label/Name"},       {0, "Mono/Label/Name"},        {0, "DCA/Label/Name"},
    {0, "Matrix/Label/Name"},       {0, nullptr},
};

const RowFilterSetForZQ::FilterSettingAddress CopyPasteFilterImplForZQ::m_DefaultFilterSettingAlways[] = {
    {0, "Stereo/Fader/Level"}, {0, "Stereo/Fader/On"},        {0, "Mono/Fader/Level"},
    {0, "Mono/Fader/On"},      {0, "Mono/Fader/LevelOffset"}, {0, nullptr},
};

CopyPasteFilterImplForZQ::CopyPasteFilterImplForZQ(bool defaultMode) : m_DefaultMode(defaultMode) {}

CopyPasteFilterImplForZQ::~CopyPasteFilterImplForZQ() {}

unsigned int CopyPasteFilterImplForZQ::initialize(FieldCollection& collection, MMS::IField*, MMS::IField*)
{
    // A second initialize is refused, leaving the first collection in place.
    if (m_Collection != nullptr) {
        return 0x80000000u;
    }
    // Set before refresh, which would otherwise fail.
    m_Collection = &collection;
    (void)initializeFilters(false);
    (void)refresh(nullptr);
    return 0;
}

unsigned int CopyPasteFilterImplForZQ::refresh(const ExternalInput*)
{
    if (m_Collection == nullptr) {
        return 0x80000000u;
    }
    // Clearing first keeps repeated refreshes from building on earlier rows.
    clearFilters();
    setFilters(m_DefaultMode ? m_DefaultFilterSettingAlways : m_PasteFilterSettingAlways);
    return 0;
}

} // namespace MMSFUNC
