/*
 * Ties a module page to the selected channel: opening it places it beside the navigation view, and
 * a change of channel either rebinds it or asks for another page. eventOpen files the page's
 * module with the hub under the channel's category, and openAlternateView reads that entry back
 * when a later channel lacks the page's module, so the two meet in the hub's memory. The copy,
 * paste and compare helpers act on the channel selected at the time of the call and tell the user
 * how an operation that was tried has ended.
 */
#include "TavrinGUI/Main/View_AbstractSelCh.h"

#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinGUI/Main/View_SelChNavigation.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

}  // namespace

View_AbstractSelCh::View_AbstractSelCh(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractMain(info, parent)
{
    setObjectName(QStringLiteral("View_AbstractSelCh"));
    setFixedSize(kWidth, getGUISystem().viewLayer(info.getLayerName()).rect().height());
}

bool View_AbstractSelCh::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    replaceSelCh(address);
    return true;
}

jerr_t View_AbstractSelCh::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractMain::eventOpen(rect, options);
    // The constructor fixed the size and Qt holds a geometry to such bounds, so in effect this
    // sets the position: left edge 104, which with the width of 696 puts the right edge at 800.
    setGeometry(kLeft, rect.y(), rect.width(), rect.height());
    QMap<QString, QVariant> navigation = options;
    navigation.insert(QStringLiteral("ViewType"), QVariant::fromValue(View_SelChNavigation::VIEWTYPE_MODULE));
    UIWidgets::IGUISystem& system = getGUISystem();
    if (system.viewLayer(QStringLiteral("LayerNavigation")).isUsed()) {
        (void)system.sendNotificationEvent(navigation, QStringLiteral("LayerNavigation"),
                                           QStringLiteral("View_SelChNavigation"), false);
    } else {
        (void)system.sendOpenViewEvent(QStringLiteral("View_SelChNavigation"), navigation, false);
    }
    const unsigned int module = TavrinGUIHelper::getModuleType(viewInfo().getViewName(), options);
    // A view that maps to no module leaves the hub's record of last modules as it is.
    if (module == MODULE_TYPE_NONE) {
        return result;
    }
    if (TavrinGUIHelper::hasModule(ChInfo(), module)) {
        TavrinGUISystem* hub = guiHub();
        if (hub == nullptr) {
            return kFail;
        }
        (void)hub->setLastModule(static_cast<unsigned int>(ChInfo().getCategory()), module);
        return result;
    }
    // The channel lacks this module, so the view that goes with MODULE_TYPE_NONE is requested.
    // Nothing is filed on this path, and the category keeps the module recorded earlier.
    QString empty;
    QMap<QString, QVariant> none;
    (void)TavrinGUIHelper::getViewName(empty, none, MODULE_TYPE_NONE);
    (void)system.sendOpenViewEvent(empty, QMap<QString, QVariant>(), true);
    return result;
}

unsigned View_AbstractSelCh::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (UIWidgets::isError(View_AbstractMain::modelValueChanged(slot, data))) {
        return kFail;
    }
    // Slot 0 makes the page follow the channel; a change in another slot ends here with what the
    // base class did.
    if (slot != 0) {
        return 0;
    }
    const unsigned int module = getModuleType();
    if (module != MODULE_TYPE_NONE && TavrinGUIHelper::hasModule(ChInfo(), module)) {
        (void)refreshAddress(true);
    } else {
        (void)openAlternateView(ChInfo());
    }
    // Under the channel view the page catches up at its next refresh.
    UIWidgets::IGUISystem& system = getGUISystem();
    if (viewInfo().getLayerName() == QLatin1String("LayerMain") &&
        system.viewLayer(QStringLiteral("LayerChView")).currentViewName() == QLatin1String("View_ChView")) {
        // The rebind or the switch of page has already been requested by now, so the failure code
        // does not undo it.
        return kFail;
    }
    return 0;
}

// Gives 0 once the module node was found; the result of the write itself is not passed on.
unsigned int View_AbstractSelCh::setCurrentModuleType(unsigned int type)
{
    ModelFramework::TempModelData module;
    (void)modelData(module, QString::fromLatin1(kModuleAddress));
    if (!module.isValid()) {
        return kFail;
    }
    (void)module.setValue(JVariant(type), 0);
    return 0;
}

unsigned int View_AbstractSelCh::getCurrentModuleType() const
{
    ModelFramework::TempModelData module;
    (void)modelData(module, QString::fromLatin1(kModuleAddress));
    return module.isValid() ? module.value(false, nullptr, nullptr).toUInt32() : MODULE_TYPE_NONE;
}

// Picks the page by the category of the given channel, not by this page's own module. Without the
// hub it fails before a view is requested or the module node written; past that point it gives 0
// whatever the requests return.
unsigned int View_AbstractSelCh::openAlternateView(const TavrinChInfo& channel)
{
    TavrinGUISystem* hub = guiHub();
    if (hub == nullptr) {
        return kFail;
    }
    const unsigned int module = hub->getLastModule(static_cast<unsigned int>(channel.getCategory()));
    QString view;
    QMap<QString, QVariant> options;
    (void)TavrinGUIHelper::getViewName(view, options, module);
    (void)getGUISystem().sendOpenViewEvent(view, options, false);
    (void)setCurrentModuleType(module);
    return 0;
}

bool View_AbstractSelCh::copyModule(unsigned int copyType, const JVariant& word)
{
    if (UIWidgets::isError(TavrinCopyBuffer::copyCH(copyType, ChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_COPY", word);
    return true;
}

bool View_AbstractSelCh::pasteModule(unsigned int copyType, const JVariant& word)
{
    // A buffer of another type, or one that does not fit the channel, gives false without a
    // message; the messages below belong to a paste that was tried.
    if (TavrinCopyBuffer::bufferedType(nullptr) != copyType || !TavrinCopyBuffer::canPasteCh(ChInfo())) {
        return false;
    }
    // Result 3 is no error but a paste that took over only a part; it gets its own message and
    // still counts as done.
    const unsigned result = TavrinCopyBuffer::pasteCH(ChInfo());
    if (UIWidgets::isError(result)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    (void)WMSG::requestWarningMessage(result == 3 ? "WMID_MENU_CH_PASTE_PARTIALLY" : "WMID_MENU_PASTE", word);
    return true;
}

bool View_AbstractSelCh::compareModule(unsigned int copyType, const JVariant& word)
{
    // The same silent refusal as in pasteModule, with the compare test in place of the paste test.
    if (TavrinCopyBuffer::bufferedType(nullptr) != copyType || !TavrinCopyBuffer::canCompareCh(ChInfo())) {
        return false;
    }
    if (UIWidgets::isError(TavrinCopyBuffer::compareCH(ChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_COMPARE", word);
    return true;
}

// Packs what the confirmation view needs into its options: the object name of this page, the
// channel as packed data and the copy type as an int. The return value is that of the open
// request, not the user's answer.
unsigned int View_AbstractSelCh::openReturnDefault(unsigned int copyType)
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ViewName"), objectName());
    options.insert(QStringLiteral("_ChInfoData"), ChInfo().toData());
    options.insert(QStringLiteral("_CopyType"), static_cast<int>(copyType));
    return getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmReturnDefaultChSetting"), options, true);
}

}  // namespace TAVRIN
