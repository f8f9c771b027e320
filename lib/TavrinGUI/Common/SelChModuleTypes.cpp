/*
 * Answers which processing modules a channel has and opens module pages. hasModule is the central
 * test: it reads the channel's module word, asks the channel about the automixer, or looks up the
 * library table, and firstAvailable walks the fallback order with it. openPage stands apart: it
 * finds the GUI system at call time and sends it an open-view event. No state is kept between
 * calls.
 */
#include "TavrinGUI/Common/SelChModuleTypes.h"

#include <QCoreApplication>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/ViewHolder.h"

namespace TAVRIN {

namespace {

// Indexed by MODULE_SELCH_TYPE, so the entries must stay in that enum's order: place 2 gives
// MODULE_TYPE_GATE.
const unsigned int kSelChModules[MODULE_SELCH_NUM] = {MODULE_TYPE_INPUT, MODULE_TYPE_EQ, MODULE_TYPE_GATE,
                                                      MODULE_TYPE_COMP, MODULE_TYPE_GEQ};
const unsigned int kThumbModules[MODULE_THUMB_NUM] = {MODULE_TYPE_AUTOMIXER, MODULE_TYPE_DELAY, MODULE_TYPE_LIBRARY};

// Categories with a channel library, by category number 0 to 14.
const bool kLibraryCategories[TavrinChInfo::CHCAT_NUM] = {false, false, false, true, true, true, true, false,
                                                          false, true,  true,  false, true, true, true};

}  // namespace

const unsigned int SelChModuleTypes::kFallbackOrder[] = {
    MODULE_TYPE_INPUT,    MODULE_TYPE_AUTOMIXER, MODULE_TYPE_EQ,     MODULE_TYPE_GEQ,
    MODULE_TYPE_GATE,     MODULE_TYPE_COMP,      MODULE_TYPE_LIBRARY, MODULE_TYPE_FX,
    MODULE_TYPE_FX1_SEND, MODULE_TYPE_FX2_SEND,  MODULE_TYPE_INS_FX, MODULE_TYPE_SEND_FROM,
    MODULE_TYPE_ASSIGN,   MODULE_TYPE_AUX,       MODULE_TYPE_OUTPUT, MODULE_TYPE_MEMBER};
// Counted here because the header declares the array without a length, so sizeof works only after
// this definition.
const unsigned int SelChModuleTypes::kFallbackCount = sizeof(kFallbackOrder) / sizeof(kFallbackOrder[0]);

unsigned int SelChModuleTypes::moduleOf(MODULE_SELCH_TYPE place)
{
    return place < MODULE_SELCH_NUM ? kSelChModules[place] : static_cast<unsigned int>(MODULE_TYPE_NONE);
}

unsigned int SelChModuleTypes::moduleOf(MODULE_THUMB_TYPE place)
{
    return place < MODULE_THUMB_NUM ? kThumbModules[place] : static_cast<unsigned int>(MODULE_TYPE_NONE);
}

bool SelChModuleTypes::hasModule(const TavrinChInfo& channel, unsigned int moduleType)
{
    if (!channel.isValid()) {
        return false;
    }
    // These types are bit numbers in the module word: type 3 tests mask 8. The range test keeps
    // other type numbers out of the shift, and a negative word counts as no modules.
    if (moduleType <= MODULE_TYPE_DELAY) {
        const int word = channel.getParam();
        return word >= 0 && (static_cast<unsigned int>(word) & (1u << moduleType)) != 0;
    }
    if (moduleType == MODULE_TYPE_AUTOMIXER) {
        return channel.hasAutoMixer();
    }
    if (moduleType == MODULE_TYPE_LIBRARY) {
        return hasLibrary(channel);
    }
    return false;
}

bool SelChModuleTypes::hasLibrary(const TavrinChInfo& channel)
{
    const int category = channel.getCategory();
    return channel.isValid() && category >= 0 && category < TavrinChInfo::CHCAT_NUM && kLibraryCategories[category];
}

unsigned int SelChModuleTypes::firstAvailable(const TavrinChInfo& channel)
{
    // The delay is not in the list, so a channel whose only module is the delay gets
    // MODULE_TYPE_NONE.
    for (unsigned int i = 0; i < kFallbackCount; ++i) {
        if (hasModule(channel, kFallbackOrder[i])) {
            return kFallbackOrder[i];
        }
    }
    return MODULE_TYPE_NONE;
}

unsigned int SelChModuleTypes::openPage(const QString& viewName, const QMap<QString, QVariant>& options)
{
    if (viewName.isEmpty()) {
        return 0x80000000u;
    }
    QCoreApplication* application = QCoreApplication::instance();
    UIWidgets::GUISystem* system =
        application != nullptr ? application->findChild<UIWidgets::GUISystem*>(QStringLiteral("GUISystem")) : nullptr;
    if (system == nullptr) {
        return 0x80000000u;
    }
    // The caller's map is const, so the scroll goes into a copy, where it replaces a
    // _ScrollVertical the caller passed.
    QMap<QString, QVariant> copy = options;
    if (UIWidgets::ViewHolder* overview = system->viewHolder(QStringLiteral("View_Overview"))) {
        copy.insert(QStringLiteral("_ScrollVertical"),
                    overview->viewInfo().getViewMemory(QStringLiteral("_ChBarScroll")));
    }
    return system->sendOpenViewEvent(viewName, copy, true);
}

}  // namespace TAVRIN
