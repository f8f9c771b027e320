/*
 * Builds the set of addresses that a channel-library recall must leave alone. initialize()
 * resolves the address of each of the seven settings once; refresh() starts from empty filters,
 * marks the fixed list and then adds the group of each setting that is in force. The tables carry
 * the whole policy: row 0 of a group names the setting, and the rows after it name what that
 * setting protects.
 */
#include "MMSFunc/config/mmsf_LibraryFilterImplForZQ.h"

#include <cstring>
#include <new>

#include "MMSFunc/config/mmsf_FieldIndexForZQ.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

// refresh() recognises this setting by its address text, so it must match the first row of setting
// 6 exactly.
const char* const LibraryFilterImplForZQ::INVERTED_SETTING = "HAControl/On";

const LibraryFilterImplForZQ::FilterSettingAddress LibraryFilterImplForZQ::m_FilterSettingAlways[] = {
    {0, "InputChannel/ToMix"},  {0, "InputChannel/ToStMix"}, {0, "InputChannel/ToFX"},
    {0, "InputChannel/SubGroup"}, {0, "InputChannel/DCAGroup"}, {0, "InputChannel/Fader"},
    {0, "InputChannel/Library"}, {0, "StInChannel/ToMix"},   {0, "StInChannel/ToStMix"},
    {0, "StInChannel/ToFX"},    {0, "StInChannel/DCAGroup"}, {0, "StInChannel/Fader"},
    {0, "StInChannel/Library"}, {0, "FxRtnChannel/ToMix"},   {0, "FxRtnChannel/ToStMix"},
    {0, "FxRtnChannel/DCAGroup"}, {0, "FxRtnChannel/Fader"}, {0, "FxRtnChannel/Library"},
    {0, "Group/ToMix"},         {0, "Group/ToFX"},           {0, "Group/Fader"},
    {0, "Mix/ToMatrix"},        {0, "Mix/Fader"},            {0, "Mix/Library"},
    {0, "StMix/ToMatrix"},      {0, "StMix/Fader"},          {0, "StMix/Library"},
    {0, "Matrix/Fader"},        {0, "Matrix/Library"},       {0, "Stereo/ToMatrix"},
    {0, "Stereo/Fader"},        {0, "Stereo/Library"},       {0, "Mono/ToMatrix"},
    {0, "Mono/Fader"},          {0, "Mono/Library"},         {0, "DCA/Fader"},
    {0, nullptr},
};

// In the first row of a group the number is the setting's own position; in the rows after it, it
// is the field index (0 Mixing, 1 Processing, 2 FX). The name group fills all twelve rows, end row
// included, so one more label needs a larger GROUP_ROWS.
const LibraryFilterImplForZQ::FilterSettingAddress
    LibraryFilterImplForZQ::m_FilterSetting[SETTING_NUM][GROUP_ROWS] = {
        {{0, "Library/ZQ/Filter/HA"},
         {1, "BuiltIn/InputPort"},
         {1, "Slot/InputPort"},
         {0, "InputChannel/Input"},
         {0, "StInChannel/Input"},
         {0, nullptr}},
        {{1, "Library/ZQ/Filter/InputSelect"}, {0, "InputChannel/Patch"}, {0, "StInChannel/Patch"}, {0, nullptr}},
        {{2, "Library/ZQ/Filter/Name"},
         {0, "InputChannel/Label"},
         {0, "StInChannel/Label"},
         {0, "FxRtnChannel/Label"},
         {0, "Group/Label"},
         {0, "Mix/Label"},
         {0, "StMix/Label"},
         {0, "Matrix/Label"},
         {0, "Stereo/Label"},
         {0, "Mono/Label"},
         {0, "DCA/Label"},
         {0, nullptr}},
        {{3, "Library/ZQ/Filter/FX"}, {2, "FX"}, {0, nullptr}},
        {{4, "Library/ZQ/Filter/InsFX"}, {2, "InsFX"}, {0, nullptr}},
        {{5, "Library/ZQ/Filter/GEQ"}, {0, "Mix/GEQ"}, {0, "Stereo/GEQ"}, {0, nullptr}},
        {{6, "HAControl/On"}, {1, "Slot/InputPort"}, {0, nullptr}},
};

LibraryFilterImplForZQ::LibraryFilterImplForZQ() {}

LibraryFilterImplForZQ::~LibraryFilterImplForZQ() {}

ISceneFilterImpl* LibraryFilterImplForZQ::make()
{
    // Answers null when memory runs out instead of throwing.
    return new (std::nothrow) LibraryFilterImplForZQ();
}

unsigned int LibraryFilterImplForZQ::initialize(FieldCollection& collection, MMS::IField*,
                                                MMS::IField* settingsField)
{
    if (m_Collection != nullptr) {
        return kFailure;
    }
    m_Collection = &collection;
    // Without a settings field from the caller, the settings are read from the collection's Setup
    // field.
    m_Settings = settingsField != nullptr ? settingsField : collection.field(kSetup);
    for (unsigned int i = 0; i < SETTING_NUM; ++i) {
        const FilterSettingAddress& first = m_FilterSetting[i][0];
        // A group out of order is skipped, which leaves its setting address unset.
        if (first.fieldIndex != i) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            continue;
        }
        (void)m_SettingAddresses[i].setAddress(m_Settings, nullptr, first.address);
    }
    (void)initializeFilters(false);
    return 0;
}

unsigned int LibraryFilterImplForZQ::refresh(const ExternalInput*)
{
    if (m_Collection == nullptr) {
        return kFailure;
    }
    clearFilters();
    setFilters(m_FilterSettingAlways);
    for (unsigned int i = 0; i < SETTING_NUM; ++i) {
        char text[64] = {0};
        (void)m_SettingAddresses[i].getAddress(text, sizeof(text));
        JVariant value;
        (void)m_SettingAddresses[i].getValue(value);
        const unsigned int number = value.toUInt32(nullptr);
        const bool inverted = std::strncmp(text, INVERTED_SETTING, sizeof(text)) == 0;
        // An ordinary setting marks its group when nonzero, HAControl/On when 0. Slot/InputPort is
        // in two groups, so it is marked when Library/ZQ/Filter/HA is 1 or HAControl/On is 0.
        if (inverted ? number != 0 : number == 0) {
            continue;
        }
        setFilters(&m_FilterSetting[i][1]);
    }
    return 0;
}

} // namespace MMSFUNC
