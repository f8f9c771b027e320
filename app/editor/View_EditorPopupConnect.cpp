/*
 * Runs the pop-up that links the editor to a console: it lists the consoles found, takes a
 * direction and a password, sends a Connect command and waits for the outcome. While it is open, a
 * timer rereads the services into m_Entries, from which the table's cells are filled. Connect
 * starts a wait in which the choosing controls are disabled and a give-up timer runs. State
 * notifications then restart that timer, end the wait or close the pop-up. A timer id of 0 means
 * stopped, which stopTimer and timerEvent both rely on.
 */
#include "View_EditorPopupConnect.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRegExpValidator>
#include <QResizeEvent>
#include <QTimerEvent>

#include <algorithm>
#include <cstring>
#include <new>

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "EditorSyncCommand.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinClientGUI.h"
#include "TavrinClientSyncThread.h"
#include "TavrinClientWindow.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "Widget_EditorProgressIndicator.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

// getSyncDirection addresses this setting as "Editor/Synchronize/Direction", so the two spellings
// must change together.
const char* const kDirection = "/StaticSetup/Editor:0/Synchronize:0/Direction:0";
const char* const kEthernetAdapter = "/StaticSetup/Editor:0/Synchronize:0/EthernetAdapter:0";
const unsigned int kStaticSetup = 4;

View_EditorPopupConnect::ServiceSource g_ServiceSource = nullptr;
// 20000 is 20 seconds. The value is read whenever restartGiveUpTimer runs, so a change does not
// touch a timer already running.
int g_ConnectTimeoutMs = 20000;

// Fills in one state, value 0, and leaves the second empty. The images are those of the mute
// buttons, drawn in nine parts because these buttons have other sizes.
#define PUSH_BUTTON(title, font)                                                                                   \
    {UIWidgets::PAButton::Push,                                                                                    \
     false,                                                                                                        \
     title,                                                                                                        \
     kCentred,                                                                                                     \
     1,                                                                                                            \
     {{JVariant(0), font, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,                    \
       ":/Editor/Mute/mute_bt_off", ":/Editor/Mute/mute_bt_off_handled"},                                         \
      {}},                                                                                                         \
     0}
// The state with value -1 carries the "off" image and the state with the button's own value the
// "on" image. Both buttons are bound to kDirection, so a stored 0 matches the "on" state of
// kConsoleToPC and a stored 1 that of kPCToConsole.
#define DIRECTION_BUTTON(value, off, on)                                                                           \
    {UIWidgets::PAButton::Radio,                                                                                   \
     true,                                                                                                         \
     "",                                                                                                           \
     kCentred,                                                                                                     \
     2,                                                                                                            \
     {{JVariant(-1), 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, off, off},                   \
      {JVariant(value), 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, on, on}},                 \
     0}

const UIWidgets::PAButtonData kConnect = PUSH_BUTTON("Connect", 7);
const UIWidgets::PAButtonData kCancel = PUSH_BUTTON("Cancel", 6);
const UIWidgets::PAButtonData kConsoleToPC = DIRECTION_BUTTON(0, ":/Editor/SelectZQ/selectzq_radio_right_off",
                                                              ":/Editor/SelectZQ/selectzq_radio_right_on");
const UIWidgets::PAButtonData kPCToConsole = DIRECTION_BUTTON(1, ":/Editor/SelectZQ/selectzq_radio_left_off",
                                                              ":/Editor/SelectZQ/selectzq_radio_left_on");
#undef PUSH_BUTTON
#undef DIRECTION_BUTTON

const UIWidgets::PAImageStateData kPlain = {JVariant(0), UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PAImageStateData kButtonBase = {JVariant(0), UIWidgets::PaintStateInfo::Image,
                                           ":/Editor/SelectZQ/selectzq_btn_bg"};
const UIWidgets::PAImageStateData kListArea = {JVariant(0), UIWidgets::PaintStateInfo::Color, "lightgray"};
const UIWidgets::PAImageStateData kTitle = {JVariant(0), UIWidgets::PaintStateInfo::Image,
                                      ":/Editor/SelectZQ/selectzq_title"};
const UIWidgets::PAImageStateData kPCIcon = {JVariant(0), UIWidgets::PaintStateInfo::Image,
                                             ":/Editor/SelectZQ/icon_PC"};
const UIWidgets::PALabelData kDataSync = {false, 8, "#bebebe", kCentred, "Data Sync", JVariant(0),
                                          UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PALabelData kIFTitle = {false, 8, "#bebebe", kCentred, "Network Interface", JVariant(0),
                                         UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PALabelData kPasswordTitle = {false, 6, "#bebebe", kCentred, "Administrator Password", JVariant(0),
                                               UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PALabelData kPC = {false, 6, "#bebebe", kCentred, "PC", JVariant(0),
                                    UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PALabelData kIFName = {false, 8, "white", kLeftMiddle, "", JVariant(0),
                                        UIWidgets::PaintStateInfo::None, nullptr};
const TavrinWidgetFactory::ScrollBarData kScrollBar = servicepage::scrollBar();

const Flags kOpaque = {false, false, true};
// The constructor finds its widgets by these names, and releaseButton tells Connect from Cancel by
// them, so a row renamed here must be renamed there as well. BaseConnectButton is two pixels wider
// than Connect on either side (340 to 439 around 342 to 437), which leaves a rim of the base
// visible.
const Row kBaseRows[] = {
    baseRow("BaseConnectButton", 0, {340, 490, 99, 36}, kStill, &kButtonBase),
    buttonRow("Connect", 0, {342, 490, 95, 36}, nullptr, kClick, &kConnect),
    buttonRow("Cancel", 0, {150, 490, 92, 36}, nullptr, kClick, &kCancel),
    buttonRow("Button_Console_PC", 0, {243, 374, 101, 35}, kDirection, kClick, &kConsoleToPC),
    buttonRow("Button_PC_Console", 0, {243, 427, 101, 35}, kDirection, kClick, &kPCToConsole),
    baseRow("ConsoleListAreaBase", 0, {80, 126, 420, 140}, kClick, &kListArea),
    scrollBarRow("ConsoleScrollBar", {502, 126, 22, 140}, kClick, &kScrollBar),
    baseRow("BaseTitle", 0, {50, 30, 487, 25}, kOpaque, &kTitle),
    labelRow("LabelDataSyc", 0, {243, 347, 101, 21}, kStill, &kDataSync),
    labelRow("LabelNetworkIFTitle", 0, {75, 85, 147, 26}, kStill, &kIFTitle),
    baseRow("MixerIcon", 0, {113, 383, 120, 74}, kStill, &kPlain),
    baseRow("PCIcon", 0, {353, 383, 120, 50}, kStill, &kPCIcon),
    labelRow("LabelDataSyc", 0, {132, 287, 185, 20}, kStill, &kPasswordTitle),
    labelRow("LabelPC", 0, {353, 435, 120, 21}, kStill, &kPC),
    labelRow("LabelNetworkIFName", 0, {230, 83, 300, 30}, kStill, &kIFName),
    endRow()};
// The size 586 by 550 is repeated in resizeEvent, together with its halves 293 and 275; change
// them together.
const Row kPopupConnectLayout[] = {row(TavrinWidgetFactory::WIDGET_BASE, "PopupBase", 0, {0, 0, 586, 550}, nullptr,
                                       kStill, &kPlain, kBaseRows),
                                   endRow()};

// The icon of the model being edited.
const char* mixerIcon(uint32_t type)
{
    switch (type) {
    case TavrinProductInfo::PRODUCT_ZQ8:
        return ":/Editor/SelectZQ/icon_ZQ8";
    case TavrinProductInfo::PRODUCT_ZQ6:
        return ":/Editor/SelectZQ/icon_ZQ6";
    case TavrinProductInfo::PRODUCT_ZQ4:
        return ":/Editor/SelectZQ/icon_ZQ4";
    case TavrinProductInfo::PRODUCT_ZQRACK:
        return ":/Editor/SelectZQ/icon_DOVavu";
    // A model without a picture of its own still gets a path, so the result is not null for any
    // type.
    default:
        return ":/Editor/SelectZQ/icon_None";
    }
}

bool lessByNameThenAddress(const HOST_INFO& a, const HOST_INFO& b)
{
    if (a.mixerName != b.mixerName) {
        return a.mixerName < b.mixerName;
    }
    return a.ipAddress < b.ipAddress;
}

} // namespace

// Shared by all instances and used from the next updateMixerList on. Null goes back to asking the
// listener.
void View_EditorPopupConnect::setServiceSource(ServiceSource source)
{
    g_ServiceSource = source;
}

void View_EditorPopupConnect::setConnectTimeoutMs(int ms)
{
    g_ConnectTimeoutMs = ms;
}

int View_EditorPopupConnect::connectTimeoutMs()
{
    return g_ConnectTimeoutMs;
}

View_EditorPopupConnect::View_EditorPopupConnect(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_EditorAbstractPopup(info, parent),
      m_PopupBase(nullptr),
      m_Connect(nullptr),
      m_ConsolePC(nullptr),
      m_PCConsole(nullptr),
      m_Table(nullptr),
      m_Password(nullptr),
      m_ScrollBar(nullptr),
      m_IFName(nullptr),
      m_Width(1280),
      m_Height(700),
      m_Indicator(nullptr),
      m_Waiting(false),
      m_RefreshTimer(0),
      m_IndicatorTimer(0),
      m_GiveUpTimer(0)
{
    setObjectName(QStringLiteral("View_EditorPopupConnect"));
    // The number given with each name is the index that modelValueChanged receives: 0 for the
    // direction, 1 for the network adapter.
    setParameterName(QString::fromLatin1(kDirection), 0, false);
    setParameterName(QString::fromLatin1(kEthernetAdapter), 1, false);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kPopupConnectLayout);
    m_PopupBase = findChild<UIWidgets::PAWidget*>(QStringLiteral("PopupBase"));
    UIWidgets::PAButton* cancel = findChild<UIWidgets::PAButton*>(QStringLiteral("Cancel"));
    m_Connect = findChild<UIWidgets::PAButton*>(QStringLiteral("Connect"));
    UIWidgets::PAWidget* listArea = findChild<UIWidgets::PAWidget*>(QStringLiteral("ConsoleListAreaBase"));
    UIWidgets::PAWidget* icon = findChild<UIWidgets::PAWidget*>(QStringLiteral("MixerIcon"));
    m_ConsolePC = findChild<UIWidgets::PAButton*>(QStringLiteral("Button_Console_PC"));
    m_PCConsole = findChild<UIWidgets::PAButton*>(QStringLiteral("Button_PC_Console"));
    m_ScrollBar = findChild<Widget_ScrollBar*>(QStringLiteral("ConsoleScrollBar"));
    m_IFName = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelNetworkIFName"));
    // The view passes itself as the source of the rows: createCell and modifyCell below supply
    // them from m_Entries.
    if (listArea != nullptr) {
        m_Table = new (std::nothrow) UIWidgets::PATable(listArea, Qt::Vertical, 0, *this);
    }
    // Returning here leaves the password field and the indicator null and no signal connected,
    // which is one reason why the other methods test their pointers. The scroll bar and the
    // interface label are not demanded: the pop-up works without them.
    if (m_PopupBase == nullptr || cancel == nullptr || m_Connect == nullptr || m_Table == nullptr || icon == nullptr ||
        m_ConsolePC == nullptr || m_PCConsole == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    m_Table->setObjectName(QStringLiteral("ConsoleList"));
    // The table is a child of the list area, so it takes the area's rectangle in local
    // coordinates: from (0, 0), 420 by 140.
    m_Table->setGeometry(listArea->rect());
    m_Table->setFocusPolicy(Qt::StrongFocus);
    m_Table->setGridSize(kRowHeight);
    m_Table->show();
    connect(m_Table, &UIWidgets::PATable::changeSelected, this, &View_EditorPopupConnect::changeSelectedEvent);
    connect(m_Table, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_EditorPopupConnect::paintBaseList);
    connect(m_PopupBase, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_EditorPopupConnect::paintBase);
    connect(icon, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_EditorPopupConnect::paintMixerIcon);
    connect(m_Connect, &UIWidgets::PAButton::released, this, &View_EditorPopupConnect::releaseButton);
    connect(cancel, &UIWidgets::PAButton::released, this, &View_EditorPopupConnect::releaseButton);

    // A child of PopupBase, so it moves along when resizeEvent centres the base. The validator is
    // in turn owned by the field and goes with it.
    m_Password = new (std::nothrow) Widget_LineEdit(m_PopupBase, QRect(320, 273, 180, 48), 13, false);
    if (m_Password != nullptr) {
        m_Password->setObjectName(QStringLiteral("Password"));
        (void)m_Password->setShowPopupMenu(false);
        (void)m_Password->setMaxLength(8);
        // A password field: dots on the screen, nothing for the clipboard
        // or an input method to keep.
        (void)m_Password->setEchoMode(QLineEdit::Password);
        (void)m_Password->setValidator(
            new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9]{8}"), Qt::CaseSensitive), m_Password));
    }
    if (m_ScrollBar != nullptr) {
        (void)m_ScrollBar->setBuddy(m_Table);
    }
    m_Indicator = new (std::nothrow) Widget_EditorProgressIndicator(m_PopupBase);
    if (m_Indicator != nullptr) {
        m_Indicator->move(480, 426);
    }
    // No resize event has come yet, so one is made up from the default 1280 by 700 to place
    // PopupBase. The view's own size is not changed by it.
    QResizeEvent sized(QSize(m_Width, m_Height), size());
    resizeEvent(&sized);
}

View_EditorPopupConnect::~View_EditorPopupConnect()
{
    stopTimer(m_RefreshTimer);
    stopTimer(m_IndicatorTimer);
    stopTimer(m_GiveUpTimer);
    // The box's parent is the main window or this view's window, so it may outlive the pop-up
    // unless it is deleted here.
    if (m_RefusalBox != nullptr) {
        delete m_RefusalBox.data();
    }
}

// ---- view events ----

jerr_t View_EditorPopupConnect::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    if (TavrinClientGUI* gui = guiRoot()) {
        QSize editor;
        // When the size cannot be read, the last known one stays in use, at first 1280 by 700.
        if (gui->getEditorSize(editor) == 0) {
            m_Width = editor.width();
            m_Height = editor.height();
        }
    }
    // Qt can hold back the resize event of a hidden widget until it is shown. The direct call to
    // resizeEvent centres the base now.
    setGeometry(0, 0, m_Width, m_Height);
    QResizeEvent sized(QSize(m_Width, m_Height), size());
    resizeEvent(&sized);
    if (m_Connect != nullptr) {
        m_Connect->setEnabled(false);
    }
    (void)updateIFNameLabel();
    (void)updateMixerList();
    (void)setConnectWaitStatus(false);
    // Opening twice without a close between would otherwise overwrite the id of a running timer,
    // which could then no longer be stopped.
    stopTimer(m_RefreshTimer);
    m_RefreshTimer = startTimer(kRefreshMs);
    return View_EditorAbstractPopup::eventOpen(rect, options);
}

jerr_t View_EditorPopupConnect::eventOpened()
{
    if (m_Password != nullptr) {
        m_Password->setFocus();
    }
    // Second on purpose: the last call wins, so the list and not the password field has the focus
    // once the pop-up is open.
    if (m_Table != nullptr) {
        m_Table->setFocus();
    }
    return View_EditorAbstractPopup::eventOpened();
}

jerr_t View_EditorPopupConnect::eventRefresh()
{
    const jerr_t result = View_EditorAbstractPopup::eventRefresh();
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    // Brings the Connect button back in line with the selection, which a refresh of the base knows
    // nothing about.
    changeSelectedEvent();
    return 0;
}

jerr_t View_EditorPopupConnect::eventClose()
{
    const jerr_t result = View_EditorAbstractPopup::eventClose();
    // After a failed close the timer, the wait and the typed password stay as they are, so the
    // pop-up goes on working.
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    stopTimer(m_RefreshTimer);
    (void)setConnectWaitStatus(false);
    clearPassword();
    return 0;
}

jerr_t View_EditorPopupConnect::eventNotification(const QMap<QString, QVariant>& informations)
{
    const QString stateKey = QStringLiteral("_EditorState");
    if (informations.contains(stateKey)) {
        // 0 ends a wait, anything above 5 closes the pop-up, and the values between only prove
        // that the link is moving. A value that does not convert to a number reads as 0 and so
        // ends the wait too.
        const int state = informations.value(stateKey).toInt();
        if (state == 0) {
            // State 0 can also be reported when no attempt is under way; a password just being
            // typed must survive that.
            if (m_Waiting) {
                clearPassword();
            }
            (void)setConnectWaitStatus(false);
        } else if (state > 5) {
            (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerEditorPopup"), QString(), true);
            // The signal marks the end of the pop-up here as well, not only after the Cancel
            // button.
            emit canceled();
        } else if (m_Waiting) {
            // The link moves on: the wait starts again from here.
            restartGiveUpTimer();
        }
    }
    const QString reasonKey = QStringLiteral("_DisconnectedReason");
    // Handled after the state: when one notification carries both keys, the wait is over before
    // the warning appears. Other reasons show nothing.
    if (informations.contains(reasonKey)) {
        const QString reason = informations.value(reasonKey).toString();
        if (reason == QLatin1String("OtherEditorConnected")) {
            (void)showWarningConnectionRefused(REASON_FULL);
        } else if (reason == QLatin1String("WrongPassword")) {
            (void)showWarningConnectionRefused(REASON_WRONG_PASSWORD);
        }
    }
    return View_EditorAbstractPopup::eventNotification(informations);
}

unsigned View_EditorPopupConnect::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_EditorAbstractPopup::modelValueChanged(index, data);
    // The indexes are those set in the constructor. A new direction refreshes the whole view,
    // while a new adapter only changes the label.
    if (index == 0) {
        (void)eventRefresh();
    } else if (index == 1) {
        (void)updateIFNameLabel();
    }
    return result;
}

void View_EditorPopupConnect::resizeEvent(QResizeEvent* event)
{
    if (event == nullptr) {
        return;
    }
    m_Width = event->size().width();
    m_Height = event->size().height();
    if (m_PopupBase != nullptr) {
        // Centres the base by its half sizes. With 1280 by 700 the corner lands at 640 - 293 = 347
        // and 350 - 275 = 75.
        m_PopupBase->setGeometry(m_Width / 2 - 293, m_Height / 2 - 275, 586, 550);
    }
}

void View_EditorPopupConnect::timerEvent(QTimerEvent* event)
{
    // Each comparison also asks for an id other than 0, because the member of a stopped timer
    // holds 0. Ids that belong to none of the three timers go on to the base class.
    const int id = event->timerId();
    if (id != 0 && id == m_RefreshTimer) {
        // The list stands still during a wait, so the console being connected to keeps its row.
        // The timer itself runs on and takes up the updates afterwards.
        if (!m_Waiting) {
            (void)updateMixerList();
        }
    } else if (id != 0 && id == m_IndicatorTimer) {
        // Qt timers repeat; stopping this one at its first tick makes the start of the indicator a
        // single event.
        stopTimer(m_IndicatorTimer);
        if (m_Indicator != nullptr) {
            (void)m_Indicator->start();
        }
    } else if (id != 0 && id == m_GiveUpTimer) {
        giveUp();
    } else {
        View_EditorAbstractPopup::timerEvent(event);
    }
}

// Takes the member by reference and sets it to 0, so a second call does nothing and timerEvent can
// no longer match the old id.
void View_EditorPopupConnect::stopTimer(int& id)
{
    if (id != 0) {
        killTimer(id);
        id = 0;
    }
}

// ---- the list ----

UIWidgets::PATableCell* View_EditorPopupConnect::createCell(UIWidgets::PATable*, unsigned index,
                                                            UIWidgets::PAWidget* parent)
{
    Widget_EditorPopupConnectCell* cell =
        new (std::nothrow) Widget_EditorPopupConnectCell(QSize(416, kRowHeight), parent);
    if (cell == nullptr) {
        return nullptr;
    }
    cell->setTag(index);
    // A row beyond m_Entries still gets a cell, only without host data; cellPressed turns it away
    // by the same bound.
    if (index < m_Entries.size()) {
        (void)cell->setHostInfo(m_Entries[index]);
    }
    connect(cell, &Widget_EditorPopupConnectCell::pressed, this, &View_EditorPopupConnect::cellPressed);
    return cell;
}

// Gives an existing cell a new host instead of building another. A cell of a different class or an
// index past the list is answered with the failure code, and the cell is left unchanged.
unsigned View_EditorPopupConnect::modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell)
{
    Widget_EditorPopupConnectCell* row = qobject_cast<Widget_EditorPopupConnectCell*>(cell);
    if (row == nullptr || index >= m_Entries.size()) {
        return 0x80000000u;
    }
    row->setTag(index);
    return row->setHostInfo(m_Entries[index]);
}

uint32_t View_EditorPopupConnect::updateMixerList()
{
    // The steps depend on their order: read and sort the records, note which console was chosen,
    // reload the table, then choose that console again. It is noted by MAC address because row
    // numbers shift when consoles come and go.
    std::vector<TavrinJSDPListener::ServiceRecord> records;
    const unsigned int found = g_ServiceSource != nullptr
                                   ? g_ServiceSource(records, TavrinClientSyncThread::kServiceName)
                                   : TavrinJSDPListener::getInstance().getServices(records,
                                                                                  TavrinClientSyncThread::kServiceName);
    // Emptied before the result is checked, so after a failed read no index passes the range
    // checks of createCell, modifyCell and cellPressed.
    m_Entries.clear();
    if ((found & 0x80000000u) != 0) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    for (const TavrinJSDPListener::ServiceRecord& record : records) {
        HOST_INFO entry;
        entry.mixerName = record.hostName;
        entry.ipAddress = record.ipAddress;
        std::memcpy(entry.macAddress, record.macAddress, sizeof entry.macAddress);
        entry.productName = record.productName;
        // The whole product name, never a part of it: a console of another
        // model must not be offered for a link it cannot hold.
        entry.isSameModel = TavrinClientSyncThread::isEditedModel(record.productName.c_str());
        // Keeps the low four bits, so 0x31 gives 1. connectToSelected takes the value 1 as a
        // console that accepts no further device.
        entry.connectStatus = record.status & 0x0F;
        m_Entries.push_back(entry);
    }
    // Stable, so records equal in name and address keep the order they came in and do not trade
    // places through sorting.
    std::stable_sort(m_Entries.begin(), m_Entries.end(), lessByNameThenAddress);
    if (m_Table == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }

    // The scroll position before the reload; it is kept unless the remembered console is found
    // again below.
    int offset = m_Table->offsetValue();
    bool haveKeep = false;
    unsigned char keep[6] = {};
    // Read before the reload, since afterwards the same row number may belong to another console.
    const int selected = m_Table->selected();
    Widget_EditorPopupConnectCell* selectedCell =
        selected >= 0 ? qobject_cast<Widget_EditorPopupConnectCell*>(m_Table->tableCell(unsigned(selected)))
                      : nullptr;
    if (selectedCell != nullptr) {
        std::memcpy(keep, selectedCell->getHostInfo().macAddress, sizeof keep);
        haveKeep = true;
    } else {
        // With no row selected, as when the list was empty until now, the address saved by the
        // last Connect stands in. Fewer than six values do not make an address and are ignored.
        std::vector<JVariant> remembered;
        if (getSyncLastDevMac(remembered) == 0 && remembered.size() >= 6) {
            for (unsigned int i = 0; i < 6; ++i) {
                keep[i] = static_cast<unsigned char>(remembered[i].toUInt32());
            }
            haveKeep = true;
        }
    }

    (void)m_Table->reload(unsigned(m_Entries.size()));
    // The first row of the edited model is the default, and the remembered console replaces it.
    // With three rows, the first of another model and the third remembered, candidate becomes 1
    // and then 2, and offset becomes 2 * kRowHeight.
    int candidate = -1;
    for (unsigned int i = 0; i < m_Entries.size(); ++i) {
        // A row the table created is enabled by it: the model decides.
        if (UIWidgets::PATableCell* cell = m_Table->tableCell(i)) {
            cell->setEnabled(m_Entries[i].isSameModel);
        }
        // Comes before the address test, so a remembered console is not chosen again if it is of
        // another model.
        if (!m_Entries[i].isSameModel) {
            continue;
        }
        if (candidate < 0) {
            candidate = int(i);
        }
        if (haveKeep && std::memcmp(m_Entries[i].macAddress, keep, sizeof keep) == 0) {
            candidate = int(i);
            offset = int(i) * kRowHeight;
            break;
        }
    }
    // Without a console of the edited model nothing stays selected, and connectToSelected then
    // returns at once.
    if (candidate < 0) {
        (void)m_Table->clearSelected();
    } else {
        (void)m_Table->setSelected(unsigned(candidate), false);
    }
    // Set last, so that neither the reload nor the selection decides where the list ends up
    // scrolled.
    m_Table->setOffsetValue(offset);
    return 0;
}

void View_EditorPopupConnect::cellPressed(uint32_t index)
{
    // The index comes from a cell and may be older than the present list, so it is checked before
    // m_Entries is read. Rows of another model cannot be chosen.
    if (m_Table == nullptr || index >= m_Entries.size() || !m_Entries[index].isSameModel) {
        return;
    }
    (void)m_Table->clearSelected();
    (void)m_Table->setSelected(index, false);
}

void View_EditorPopupConnect::changeSelectedEvent()
{
    if (m_Connect != nullptr && m_Table != nullptr) {
        // selected() is negative while no row is chosen. This runs on the table's signal and at
        // the end of eventRefresh.
        m_Connect->setEnabled(m_Table->selected() >= 0);
    }
}

// ---- interface label, direction, remembered console ----

QString View_EditorPopupConnect::getNetworkInterfaceName() const
{
    // Without a GUI object, or with an empty name, the label shows four dashes rather than
    // nothing.
    TavrinClientGUI* gui = guiRoot();
    const QString name = gui != nullptr ? gui->getCurHumanReadableInterfaceName() : QString();
    return name.isEmpty() ? QStringLiteral("----") : name;
}

uint32_t View_EditorPopupConnect::updateIFNameLabel()
{
    if (m_IFName == nullptr) {
        return 0x80000000u;
    }
    m_IFName->setTitle(getNetworkInterfaceName());
    m_IFName->update();
    return 0;
}

uint32_t View_EditorPopupConnect::getSyncDirection() const
{
    // Declared before the address, which is handed a pointer to it, so it is destroyed after it.
    // Any failure below answers 0, the same as a stored console-to-PC direction.
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    if ((address.setAddress(&fields, kStaticSetup, "StaticSetup", "Editor/Synchronize/Direction") & 0x80000000u) !=
            0 ||
        !address.isValid()) {
        return 0;
    }
    JVariant value;
    return address.getValue(value) == 0 ? value.toUInt32() : 0;
}

uint32_t View_EditorPopupConnect::setSyncLastDevMac(const unsigned char* bytes, unsigned int count)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    if (bytes == nullptr ||
        (address.setAddress(&fields, kStaticSetup, "StaticSetup", "Editor/Synchronize/LastDeviceMAC") &
         0x80000000u) != 0 ||
        !address.isValid()) {
        return 0x80000000u;
    }
    // One value for each byte, so a MAC address is stored as six values in its own order.
    std::vector<JVariant> values;
    for (unsigned int i = 0; i < count; ++i) {
        values.push_back(JVariant(static_cast<unsigned char>(bytes[i])));
    }
    // The six bytes are the last level's channels.
    (void)address.setCh(address.vectorLen() - 1, 0xFFFFFFFFu);
    return (address.setValues(values) & 0x80000000u) != 0 ? 0x80000000u : 0;
}

// Reads what setSyncLastDevMac wrote, with the same channel setting. The number of values is not
// checked here: the caller has to do it, as updateMixerList does before it takes six.
uint32_t View_EditorPopupConnect::getSyncLastDevMac(std::vector<JVariant>& values) const
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address;
    if ((address.setAddress(&fields, kStaticSetup, "StaticSetup", "Editor/Synchronize/LastDeviceMAC") &
         0x80000000u) != 0 ||
        !address.isValid()) {
        return 0x80000000u;
    }
    // The six bytes are the last level's channels.
    (void)address.setCh(address.vectorLen() - 1, 0xFFFFFFFFu);
    return (address.getValues(0, values) & 0x80000000u) != 0 ? 0x80000000u : 0;
}

// ---- connecting ----

uint32_t View_EditorPopupConnect::setConnectWaitStatus(bool waiting)
{
    // False is also passed when no wait is running, on opening and closing for example, so that
    // branch has to bear being repeated.
    m_Waiting = waiting;
    if (!waiting) {
        stopTimer(m_IndicatorTimer);
        stopTimer(m_GiveUpTimer);
        if (m_Indicator != nullptr) {
            (void)m_Indicator->stop();
        }
    } else {
        stopTimer(m_IndicatorTimer);
        // The indicator starts only after this delay; an answer that comes sooner ends the wait
        // without showing it.
        m_IndicatorTimer = startTimer(kIndicatorDelayMs);
        restartGiveUpTimer();
        // Noted before the controls are disabled, because Qt takes the focus away from a widget
        // that is disabled.
        m_FocusBefore = QApplication::focusWidget();
        setFocus();
    }
    // Cancel is not in this list: it must stay usable to end an attempt.
    for (QWidget* control : {static_cast<QWidget*>(m_Connect), static_cast<QWidget*>(m_ConsolePC),
                             static_cast<QWidget*>(m_PCConsole), static_cast<QWidget*>(m_Password),
                             static_cast<QWidget*>(m_Table)}) {
        if (control != nullptr) {
            control->setEnabled(!waiting);
        }
    }
    // Comes after the controls are enabled again, since a disabled widget cannot take the focus.
    if (!waiting && m_FocusBefore != nullptr) {
        m_FocusBefore->setFocus();
        m_FocusBefore = nullptr;
    }
    return 0;
}

// Limits the silence between two steps, not the whole attempt. With 20000 and a state notification
// after 15 seconds, the attempt is given up after 35 seconds at the earliest.
void View_EditorPopupConnect::restartGiveUpTimer()
{
    stopTimer(m_GiveUpTimer);
    m_GiveUpTimer = startTimer(g_ConnectTimeoutMs);
}

void View_EditorPopupConnect::clearPassword()
{
    if (m_Password != nullptr) {
        (void)m_Password->setText(QString());
    }
}

void View_EditorPopupConnect::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    // Both buttons share this slot and are told apart by the object names from the layout table.
    if (button->objectName() == QLatin1String("Connect")) {
        connectToSelected();
    } else if (button->objectName() == QLatin1String("Cancel")) {
        cancel();
    }
}

void View_EditorPopupConnect::connectToSelected()
{
    // Tested here too, because setConnectWaitStatus(false) enables the button without looking at
    // the selection.
    if (m_Table == nullptr || m_Table->selected() < 0) {
        return;
    }
    Widget_EditorPopupConnectCell* cell =
        qobject_cast<Widget_EditorPopupConnectCell*>(m_Table->tableCell(unsigned(m_Table->selected())));
    if (cell == nullptr) {
        return;
    }
    // A copy, so the steps below do not depend on the cell staying as it is.
    const HOST_INFO entry = cell->getHostInfo();
    // Refused on the spot from the status in the list: no command goes out and no wait begins.
    if (entry.connectStatus == 1) {
        (void)showWarningConnectionRefused(REASON_FULL);
        return;
    }
    const uint32_t direction = getSyncDirection();
    // Only 0 and 1 have a name in the command below; any other stored value starts nothing.
    if (direction > 1 || m_Password == nullptr) {
        return;
    }
    // The console keeps the Base64 text of the password's MD5 digest: that
    // is what goes, never the typed text. Neither is logged or kept here.
    QByteArray typed = m_Password->text().toUtf8();
    QByteArray digest;
    // An empty field sends an empty password, not the digest of empty text.
    if (!typed.isEmpty()) {
        digest = QCryptographicHash::hash(typed, QCryptographicHash::Md5).toBase64();
    }
    typed.fill('\0');
    (void)setConnectWaitStatus(true);
    // The wait is already on, so an answer that arrives at once finds m_Waiting set. The pointers
    // passed lead into entry and digest, which both live beyond the call.
    const uint32_t sent = sendSyncCommand(
        "Connect", {{"TargetIP", entry.ipAddress.c_str()},
                    {"Direction", direction == 0 ? "ServerToClient" : "ClientToServer"},
                    {"Password", digest.constData()}});
    // Only after the call, since the Password argument points into this very buffer.
    digest.fill('\0');
    if ((sent & 0x80000000u) != 0) {
        // The link's thread did not take it: no wait for an answer that cannot come.
        (void)setConnectWaitStatus(false);
        (void)showWarningConnectionRefused(REASON_NO_ANSWER);
        return;
    }
    (void)setSyncLastDevMac(entry.macAddress, 6);
    // Reached once the command was taken, not once the console agreed: the name and the saved
    // address are those of the last console tried.
    if (TavrinClientGUI* gui = guiRoot()) {
        (void)gui->setConnectedMixerName(QString::fromStdString(entry.mixerName));
    }
}

void View_EditorPopupConnect::cancel()
{
    // A running attempt must be ended on the link as well, and marked as the user's own wish as in
    // giveUp. Without one, closing the pop-up is enough. The wait status and the password are
    // reset in eventClose.
    if (m_Waiting) {
        (void)sendSyncCommand("Disconnect");
        postWantedDrop();
    }
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerEditorPopup"), QString(), true);
    emit canceled();
}

void View_EditorPopupConnect::giveUp()
{
    // Stopped even if the wait is already over, because the timer would otherwise fire again after
    // the same interval.
    stopTimer(m_GiveUpTimer);
    if (!m_Waiting) {
        return;
    }
    // The attempt is ended as the user's own: the status view must not
    // reopen this pop-up when the link falls back.
    postWantedDrop();
    (void)sendSyncCommand("Disconnect");
    (void)setConnectWaitStatus(false);
    clearPassword();
    (void)showWarningConnectionRefused(REASON_NO_ANSWER);
}

QMessageBox* View_EditorPopupConnect::refusalBox() const
{
    // Null when there is no box, so callers test the result before using it.
    return qobject_cast<QMessageBox*>(m_RefusalBox.data());
}

uint32_t View_EditorPopupConnect::showWarningConnectionRefused(int reason)
{
    QString text;
    switch (reason) {
    case REASON_WRONG_PASSWORD:
        text = tr("Wrong Password!");
        break;
    case REASON_FULL:
        text = tr("Connection Refused.") + QStringLiteral("<br>") +
               tr("The selected mixer has already reached the maximum number of connected devices.");
        break;
    case REASON_NO_ANSWER:
        text = tr("Connection Refused.") + QStringLiteral("<br>") + tr("The selected mixer did not answer.");
        break;
    default:
        // An unknown reason shows no box and still reports success.
        return 0;
    }
    // One box at a time: a refusal while one is shown replaces its text.
    // The box is opened, never run here, so no event loop nests inside a
    // notification.
    QMessageBox* shown = refusalBox();
    if (shown != nullptr && shown->isVisible()) {
        shown->setText(text);
        return 0;
    }
    TavrinClientGUI* gui = guiRoot();
    // The main window is preferred as parent; without one, the window that holds this pop-up
    // serves.
    QWidget* parent = gui != nullptr && gui->mainWindow() != nullptr ? static_cast<QWidget*>(gui->mainWindow())
                                                                     : window();
    QMessageBox* box = new (std::nothrow)
        QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    if (box == nullptr) {
        return 0;
    }
    box->setObjectName(QStringLiteral("ConnectionRefused"));
    // The texts contain a <br>, which plain text would show as characters.
    box->setTextFormat(Qt::RichText);
    // The box deletes itself when the user closes it, so closing needs no handler here.
    box->setAttribute(Qt::WA_DeleteOnClose, true);
    box->setWindowModality(Qt::ApplicationModal);
    // Kept so that the next refusal can reuse the box while it is visible and the destructor can
    // remove it.
    m_RefusalBox = box;
    box->open();
    return 0;
}

// ---- painting ----

void View_EditorPopupConnect::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // PopupBase has no image in its layout row, so its background is drawn here. The painter must
    // be opened on the widget that is passed in, not on this view.
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage9Parts(painter, widget.rect(), QStringLiteral(":/Editor/SelectZQ/selectzq_bg"),
                                                 30, 50, 30, 50);
}

void View_EditorPopupConnect::paintBaseList(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // The table covers the whole list area, so the visible background of the list is painted on
    // the table itself.
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Editor/SelectZQ/selectzq_list_bg"));
}

void View_EditorPopupConnect::paintMixerIcon(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // Icon and name show the model being edited, not the console selected in the list. The name
    // goes below the icon: in the 120 by 74 widget it gets the 24 pixels from y 50 down.
    const TavrinProductInfo& product = TavrinProductInfo::getInstance();
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                           QString::fromLatin1(mixerIcon(product.productType(TavrinProductInfo::GET_CURRENT))));
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, 50, widget.width(), widget.height() - 50),
                                          QString::fromStdString(product.productName()), 6, QColor("#bebebe"),
                                          Qt::AlignCenter, 0, nullptr);
}

} // namespace TAVRIN
