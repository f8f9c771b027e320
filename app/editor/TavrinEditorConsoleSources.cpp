/*
 * Registers two lookups and one static object with the lower libraries and takes them back.
 * install() has the effect table built before it hands out fxParameter(), which answers with
 * pointers into that table; the table is not changed afterwards, so they stay valid while it
 * lives. remove() passes null for the same sources in reverse order.
 */
#include "TavrinEditorConsoleSources.h"

#include <vector>

#include "FxAPI/fxapi_FxParamInfo.h"
#include "TavrinCore/TavrinDefaultData.h"
#include "TavrinGUI/Common/Widget_KnobTipItemFamily.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinHUI/TavrinHUIFaderBankFirstChannel.h"

namespace TAVRIN {

namespace {

// The effect tables in the form the default data reads, made once.
const std::vector<std::vector<TavrinDefaultData::FxParameterInfo>>& fxDefaults()
{
    static const std::vector<std::vector<TavrinDefaultData::FxParameterInfo>> table = [] {
        std::vector<std::vector<TavrinDefaultData::FxParameterInfo>> made(FXAPI::kFxTypeNum);
        // A type without information keeps an empty row, so the later types still sit at their own
        // index.
        for (unsigned int t = 0; t < FXAPI::kFxTypeNum; ++t) {
            if (const FXAPI::FxTypeInfo* type = FXAPI::getFxTypeInfo(static_cast<int>(t))) {
                for (unsigned int p = 0; p < type->paramNum; ++p) {
                    made[t].push_back({type->params[p].name, type->params[p].defaultValue});
                }
            }
        }
        return made;
    }();
    return table;
}

const TavrinDefaultData::FxParameterInfo* fxParameter(const char* type, unsigned int index)
{
    const int t = FXAPI::getFxTypeIndex(type);
    // Null for anything outside the table: a type with four parameters answers indexes 0 to 3 and
    // gives null from 4 on.
    if (t < 0 || static_cast<unsigned int>(t) >= fxDefaults().size() || index >= fxDefaults()[t].size()) {
        return nullptr;
    }
    return &fxDefaults()[t][index];
}

TavrinHUIFaderBankFirstChannel g_firstChannels;

} // namespace

void TavrinEditorConsoleSources::install()
{
    (void)fxDefaults();
    TavrinDefaultData::setFxAddressInfoSource(&fxParameter);
    TavrinDefaultData::setFaderBankLayoutSource(&g_firstChannels);
    Widget_KnobTipItemInputGain::setPortLookups(&View_SelChInput::getInputPortId, &View_SelChInput::getSlotPortId);
}

void TavrinEditorConsoleSources::remove()
{
    Widget_KnobTipItemInputGain::setPortLookups(nullptr, nullptr);
    TavrinDefaultData::setFaderBankLayoutSource(nullptr);
    TavrinDefaultData::setFxAddressInfoSource(nullptr);
}

} // namespace TAVRIN
