/*
 * Keeps a view's copy of the selected channel equal to the console-wide parameter and builds the
 * channel context menu from it. The constructor binds the parameter to slot 0; eventOpen() then
 * either writes a handed-over channel to the parameter or reads the parameter, and later changes
 * arrive through modelValueChanged() or eventRefresh(). Address replacement and both menu methods
 * read this one copy, so it has to be updated before they run. Derived views supply the menu slots
 * and call constructChannelMenu() before setupChannelMenuCondition(), which only adjusts items
 * that exist.
 */
#include "TavrinGUI/Main/View_AbstractMain.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/ChannelClipboard.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"

namespace TAVRIN {

namespace {

const char* const kToolBarServices = "/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0";
// Closed, in this order, when a page opens from a bookmark.
const char* const kBookmarkClosedLayers[] = {"LayerLibrary", "LayerIncoming", "LayerHelp"};

const char* const kCopyIcon = ":/Common/ContextMenu/icon_copy";
const char* const kPasteIcon = ":/Common/ContextMenu/icon_paste";
const char* const kDefaultIcon = ":/Common/ContextMenu/icon_default";
// These are positions in kChannelMenu, with the empty rows counted, so inserting or moving a row
// there means changing these values and kSendsSeparator too.
enum : unsigned int { MENU_COPY = 1, MENU_PASTE = 2, MENU_DEFAULT = 4 };
// SLOT() stores the slot names as text that is resolved at run time, so a derived view lacking one
// of them still compiles. The KIND_END row marks the end of the table and has to stay last.
const TavrinContextMenuItemData kChannelMenu[] = {
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, true, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "CH Copy", true, true, kCopyIcon, SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "CH Paste", false, true, kPasteIcon, SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, true, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "CH Default", true, true, kDefaultIcon, SLOT(menuDefault())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, true, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "CH Copy\nwith Sends", true, true, kCopyIcon, SLOT(menuCopyWithSend())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr},
};
// Where the menu of a channel without sends ends.
const unsigned int kSendsSeparator = 5;

}  // namespace

const char* const View_AbstractMain::kSelectedChAddress = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const View_AbstractMain::kModuleAddress = "/ConsoleStatus/GUI:0/Module:0";

// The copy starts as channel (-1, -1) and gets its first real value when the view opens or slot 0
// delivers one.
View_AbstractMain::View_AbstractMain(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent), m_selChInfo(-1, -1, false)
{
    setObjectName(QStringLiteral("View_AbstractMain"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    setParameterName(QString::fromLatin1(kSelectedChAddress), 0, false);
}

View_AbstractMain::~View_AbstractMain() {}

// The result is null when there is no application object or it has no such direct child, so
// callers have to check it.
TavrinGUISystem* View_AbstractMain::guiHub()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr ? application->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem"),
                                                                               Qt::FindDirectChildrenOnly)
                                   : nullptr;
}

// A missing key yields an empty string, which fails the comparison, so options without a
// notification type also give an empty command.
QString View_AbstractMain::menuCommandOf(const QMap<QString, QVariant>& options)
{
    if (options.value(QStringLiteral("_NotificationType")).toString() != QLatin1String("_MenuCommand")) {
        return QString();
    }
    return options.value(QStringLiteral("_CommandType")).toString();
}

unsigned int View_AbstractMain::updateSelChInfo()
{
    // Without model data on slot 0 the previous channel is kept.
    if (modelData(0) != nullptr) {
        m_selChInfo = TavrinChInfo(modelValue(0).toUInt32());
    }
    return 0;
}

void View_AbstractMain::replaceSelCh(QString& address) const
{
    (void)TavrinGUIHelper::replaceChannelMark(address, QLatin1String("#SEL_CH"), m_selChInfo);
}

// The rebuilt flag matters only outside the editor. In the editor a page that is not the active
// view sends nothing and still returns 0, while a missing hub or active view gives the error code.
unsigned int View_AbstractMain::showMenuConditions(bool rebuilt)
{
    if (TavrinProductInfo::getInstance().applicationType() != TavrinProductInfo::APP_EDITOR) {
        return rebuilt ? 0 : refreshContextMenu();
    }
    TavrinGUISystem* hub = guiHub();
    QString active;
    if (hub == nullptr || !hub->findActiveView(active)) {
        return 0x80000000u;
    }
    if (active == viewInfo().getViewName()) {
        QMap<QString, QVariant> notice;
        notice.insert(QStringLiteral("_CurrentView"), viewInfo().getViewName());
        (void)hub->sendNotificationEvent(notice, QStringLiteral("LayerEditorMenu"), QString(), true);
    }
    return 0;
}

unsigned int View_AbstractMain::constructChannelMenu(bool& withSends)
{
    TavrinContextMenu* menu = getContextMenu();
    (void)menu->deleteItems();
    withSends = ChInfo().hasSendFromModule();
    // The shared table is constant, so the menu is cut in a local copy. For a channel without
    // sends row 5 becomes the end mark, leaving rows 0 to 4 and dropping "CH Copy with Sends" at
    // row 6.
    TavrinContextMenuItemData items[sizeof(kChannelMenu) / sizeof(kChannelMenu[0])];
    std::copy(std::begin(kChannelMenu), std::end(kChannelMenu), items);
    if (!withSends) {
        items[kSendsSeparator].kind = TavrinContextMenuItemData::KIND_END;
    }
    return menu->createItems(this, items);
}

unsigned int View_AbstractMain::setupChannelMenuCondition()
{
    TavrinContextMenu* menu = getContextMenu();
    const bool paste = ChannelClipboard::canPaste(ChInfo());
    if (TavrinContextMenuItem* item = menu->getItem(MENU_PASTE)) {
        // The buffer type is looked at only when pasting is possible, so a disabled item always
        // reads plain "CH Paste".
        const bool withSends = paste && TavrinCopyBuffer::bufferedType(nullptr) == TavrinCopyBuffer::COPY_CH_WITH_SEND;
        (void)item->setTitle(withSends ? QStringLiteral("CH Paste\nwith Sends") : QStringLiteral("CH Paste"));
        (void)item->setEnable(paste);
    }
    if (TavrinContextMenuItem* item = menu->getItem(MENU_DEFAULT)) {
        (void)item->setEnable(TavrinUserLevelFacade().isPermitted(ChInfo(), CHANNEL_USER_LEVEL_ALL));
    }
    if (TavrinContextMenuItem* item = menu->getItem(MENU_COPY)) {
        (void)item->setEnable(true);
    }
    return 0;
}

jerr_t View_AbstractMain::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The base class opens first, and its error ends the opening before geometry, channel or other
    // layers are touched.
    const jerr_t opened = TavrinView::eventOpen(rect, options);
    if (UIWidgets::isError(opened)) {
        return opened;
    }
    setGeometry(rect);
    ModelFramework::TempModelData selected;
    (void)modelData(selected, QString::fromLatin1(kSelectedChAddress));
    if (!selected.isValid()) {
        return UIWidgets::RES_IGNORED;
    }
    const QVariant handed = options.value(QStringLiteral("_SelectedChannel"));
    if (handed.isValid()) {
        // A valid channel is copied before the parameter is written, so code reacting to the write
        // already sees it in ChInfo(). An option that is present but holds an invalid channel
        // changes neither the copy nor the parameter.
        const TavrinChInfo channel(handed.toUInt());
        if (channel.isValid()) {
            m_selChInfo = channel;
            const QVariant factor = options.value(QStringLiteral("_Factor"));
            // Only the low eight bits of the factor are kept as the tag, so 0x102 becomes 0x02; a
            // missing factor gives 0.
            const unsigned char tag = factor.isValid() ? static_cast<unsigned char>(factor.toUInt() & 0xFFu) : 0;
            (void)selected.setValue(JVariant(static_cast<unsigned int>(channel.toData())), tag);
        }
    } else {
        m_selChInfo = TavrinChInfo(selected.value(false, nullptr, nullptr).toUInt32());
    }
    if (options.value(QStringLiteral("_Reason")).toString() == QLatin1String("Bookmark")) {
        ModelFramework::TempModelData services;
        (void)modelData(services, QString::fromLatin1(kToolBarServices));
        if (services.isValid()) {
            (void)services.setValue(JVariant(0), 0);
        }
        UIWidgets::IGUISystem& system = getGUISystem();
        for (const char* layer : kBookmarkClosedLayers) {
            (void)system.sendCloseViewEvent(QString::fromLatin1(layer), QString(), true);
        }
        // A page living in LayerChView must not close that layer, as it would close itself while
        // opening.
        if (viewInfo().getLayerName() != QLatin1String("LayerChView")) {
            (void)system.sendCloseViewEvent(QStringLiteral("LayerChView"), QString(), true);
        }
    }
    return UIWidgets::RES_NONE;
}

jerr_t View_AbstractMain::eventRefresh()
{
    // The copy is updated even when the base class reports an error, and that result is still
    // returned.
    const jerr_t result = TavrinView::eventRefresh();
    (void)updateSelChInfo();
    return result;
}

jerr_t View_AbstractMain::eventOpened()
{
    return TavrinView::eventOpened();
}

jerr_t View_AbstractMain::eventClose()
{
    return TavrinView::eventClose();
}

jerr_t View_AbstractMain::eventClosed()
{
    return TavrinView::eventClosed();
}

jerr_t View_AbstractMain::eventNotification(const QMap<QString, QVariant>& options)
{
    return TavrinView::eventNotification(options);
}

unsigned View_AbstractMain::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    // The copy is renewed before the base class handles the change, so whatever runs from there
    // sees the new channel. Open popup menus at any depth below the view are hidden, since they
    // may have been opened for the previous channel.
    if (slot == 0) {
        (void)updateSelChInfo();
        for (Widget_PopupMenu* menu : findChildren<Widget_PopupMenu*>()) {
            menu->hide();
        }
    }
    (void)TavrinView::modelValueChanged(slot, data);
    return UIWidgets::RES_NONE;
}

}  // namespace TAVRIN
