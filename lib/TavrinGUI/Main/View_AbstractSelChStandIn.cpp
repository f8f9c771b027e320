/*
 * Keeps a module page in step with the selected channel and with the module node of the console
 * status. Opening the page opens or notifies the navigation view and then files the page's module
 * with the GUI system under the channel's category. When slot 0 changes, the page rebinds its
 * addresses or, if the channel lacks the module, openAlternateView looks up what was filed for
 * that category, requests its page and writes the module node through setCurrentModuleType.
 */
#include "TavrinGUI/Main/View_AbstractSelChStandIn.h"

#include <QCoreApplication>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"

namespace TAVRIN {

namespace {

const unsigned int kFail = 0x80000000u;
const char* const kNavigationLayer = "LayerNavigation";
const char* const kNavigation = "View_SelChNavigation";

// Looks up the GUI system by type and object name among the application's children at each call.
// It gives null when there is no application object or no such child, which is why both callers
// test the result.
TavrinGUISystem* hub()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr ? application->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem")) : nullptr;
}

}  // namespace

const char* const View_AbstractSelChStandIn::kCurrentModule = "/ConsoleStatus/GUI:0/Module:0";

View_AbstractSelChStandIn::View_AbstractSelChStandIn(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractMainStandIn(info, parent)
{
    setObjectName(QStringLiteral("View_AbstractSelCh"));
    const UIWidgets::ViewLayer& layer = getGUISystem().viewLayer(info.getLayerName());
    // A null layer offers no height to take over, so the widget keeps the one it has.
    setFixedSize(kWidth, layer.isNull() ? height() : layer.rect().height());
}

unsigned int View_AbstractSelChStandIn::setCurrentModuleType(unsigned int type)
{
    ModelFramework::TempModelData module;
    (void)modelData(module, QString::fromLatin1(kCurrentModule));
    if (!module.isValid()) {
        return kFail;
    }
    (void)module.setValue(JVariant(static_cast<int>(type)), 0);
    return 0;
}

unsigned int View_AbstractSelChStandIn::getCurrentModuleType() const
{
    ModelFramework::TempModelData module;
    (void)modelData(module, QString::fromLatin1(kCurrentModule));
    return module.isValid() ? module.value(false, nullptr, nullptr).toUInt32()
                            : static_cast<unsigned int>(MODULE_TYPE_NONE);
}

bool View_AbstractSelChStandIn::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // Each occurrence of the mark is replaced and the rest is kept: "#SEL_CH/Fader:0/On:0" becomes
    // the channel's address followed by "/Fader:0/On:0".
    address.replace(QStringLiteral("#SEL_CH"),
                    QString::fromStdString(ChInfo().toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    return true;
}

jerr_t View_AbstractSelChStandIn::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractMainStandIn::eventOpen(rect, options);
    // The size is fixed since the constructor, so Qt holds width and height to it and this call
    // moves the page to x 104.
    setGeometry(kLeft, rect.y(), rect.width(), rect.height());
    m_OpenOptions = options;
    QMap<QString, QVariant> navigation = options;
    navigation.insert(QStringLiteral("ViewType"), 0);
    UIWidgets::IGUISystem& system = getGUISystem();
    if (system.viewLayer(QString::fromLatin1(kNavigationLayer)).isUsed()) {
        (void)system.sendNotificationEvent(navigation, QString::fromLatin1(kNavigationLayer),
                                           QString::fromLatin1(kNavigation), false);
    } else {
        (void)system.sendOpenViewEvent(QString::fromLatin1(kNavigation), navigation, false);
    }
    const unsigned int module = TavrinGUIHelper::getModuleType(viewInfo().getViewName(), options);
    if (module == MODULE_TYPE_NONE) {
        return result;
    }
    // Only a module that the channel has is filed for its category, because openAlternateView
    // later opens what it finds there.
    if (TavrinGUIHelper::hasModule(ChInfo(), module)) {
        TavrinGUISystem* gui = hub();
        if (gui == nullptr) {
            return kFail;
        }
        (void)gui->setLastModule(static_cast<unsigned int>(ChInfo().getCategory()), module);
        return result;
    }
    QString empty;
    QMap<QString, QVariant> none;
    (void)TavrinGUIHelper::getViewName(empty, none, MODULE_TYPE_NONE);
    (void)system.sendOpenViewEvent(empty, none, true);
    return result;
}

unsigned View_AbstractSelChStandIn::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractMainStandIn::modelValueChanged(index, data);
    // Tests the top bit by sign: 0x80000000 turns negative and counts as a failure, while a small
    // code such as 3 stays positive and passes.
    if (static_cast<int>(result) < 0) {
        return kFail;
    }
    if (index != 0) {
        return 0;
    }
    // The module is asked for again at each change of channel, since the new channel may lack what
    // the previous one had.
    const unsigned int module = getModuleType();
    if (module != MODULE_TYPE_NONE && TavrinGUIHelper::hasModule(ChInfo(), module)) {
        (void)refreshAddress(true);
    } else {
        (void)openAlternateView(ChInfo());
    }
    UIWidgets::IGUISystem& system = getGUISystem();
    if (viewInfo().getLayerName() == QLatin1String("LayerMain") &&
        system.viewLayer(QStringLiteral("LayerChView")).currentViewName() == QLatin1String("View_ChView")) {
        // Covered by the channel view: the page catches up at its next refresh.
        return kFail;
    }
    return 0;
}

unsigned int View_AbstractSelChStandIn::openAlternateView(const TavrinChInfo& channel)
{
    TavrinGUISystem* gui = hub();
    if (gui == nullptr) {
        return kFail;
    }
    // The lookup goes by category, so channels of one category share the module used last.
    const unsigned int module = gui->getLastModule(static_cast<unsigned int>(channel.getCategory()));
    QString view;
    QMap<QString, QVariant> options;
    (void)TavrinGUIHelper::getViewName(view, options, module);
    (void)getGUISystem().sendOpenViewEvent(view, options, false);
    // The caller learns whether the module node was found; the result of the open request is
    // dropped.
    return setCurrentModuleType(module);
}

}  // namespace TAVRIN
