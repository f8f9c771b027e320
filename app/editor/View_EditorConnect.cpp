/*
 * Shows the state of the link to the mixer and lets the user open or end it. The state comes in
 * through eventNotification(), which keeps it in m_State, runs the animation timer while it is 6
 * and opens the connect pop-up when the link drops unannounced. The button and labels are painted
 * by slots on their delegatePaintEvent signals, and these work out their text at each repaint. A
 * change of state or a timer tick therefore only has to call update().
 */
#include "View_EditorConnect.h"

#include <QPainter>
#include <QTimerEvent>

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinClientGUI.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "View_EditorAbstractPopup.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

const unsigned int kConsoleStatus = 17;

const UIWidgets::PAButtonData kButton = {
    UIWidgets::PAButton::Push,
    false,
    "ONLINE",
    kCentred,
    1,
    {{JVariant(0), 7, "#dfdfdf", nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
      ":/Editor/Connect/connect_bt_offline", ":/Editor/Connect/connect_bt_offline_handled"},
     {}},
    0};
const UIWidgets::PALabelData kDeviceName = {false, 7, "white", kCentred, "---", JVariant(0),
                                            UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PALabelData kStatus = {false, 7, "white", kLeftMiddle, "", JVariant(0),
                                        UIWidgets::PaintStateInfo::None, nullptr};

// The constructor looks the widgets up by these names, so a name changed here has to be changed
// there as well.
const Row kConnectLayout[] = {labelRow("LabelDeviceName", 0, {9, 141, 96, 71}, kClick, &kDeviceName),
                              buttonRow("ButtonConnect", 0, {9, 87, 96, 48}, nullptr, kClick, &kButton),
                              labelRow("LabelStatusName", 0, {40, 240, 46, 20}, kStill, &kStatus),
                              labelRow("LabelSynchronizing", 0, {40, 260, 46, 20}, kStill, &kStatus), endRow()};

// The two faces of the button: offline and online.
const UIWidgets::PaintStateInfo kOffline(7, "#dfdfdf", nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                                         ":/Editor/Connect/connect_bt_offline",
                                         ":/Editor/Connect/connect_bt_offline_handled");
const UIWidgets::PaintStateInfo kOnline(7, "#306A0D", nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                                        ":/Editor/Connect/connect_bt_online",
                                        ":/Editor/Connect/connect_bt_online_handled");

} // namespace

View_EditorConnect::View_EditorConnect(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent),
      m_State(0),
      m_ExpectedDrop(false),
      m_Button(nullptr),
      m_DeviceName(nullptr),
      m_StatusName(nullptr),
      m_Synchronizing(nullptr),
      m_AnimationTimer(0),
      m_Dots(0)
{
    setObjectName(QStringLiteral("View_EditorConnect"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    TavrinWidgetFactory factory;
    (void)factory.create(this, kConnectLayout);
    // The lookups stop at the first widget that is missing, and the pointers after it stay null
    // with their slots unconnected. A missing device label thus also leaves both sync labels
    // without their paint slots.
    m_Button = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonConnect"));
    if (m_Button == nullptr) {
        return;
    }
    connect(m_Button, &UIWidgets::PAButton::released, this, &View_EditorConnect::releaseButtonConnect);
    connect(m_Button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_EditorConnect::paintConnectButton);
    m_DeviceName = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelDeviceName"));
    if (m_DeviceName == nullptr) {
        return;
    }
    connect(m_DeviceName, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_EditorConnect::paintDeviceNameLabel);
    m_StatusName = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelStatusName"));
    if (m_StatusName == nullptr) {
        return;
    }
    connect(m_StatusName, &UIWidgets::PAWidget::delegatePaintEvent, this,
            &View_EditorConnect::paintLabelStatusNameEvent);
    m_Synchronizing = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelSynchronizing"));
    if (m_Synchronizing == nullptr) {
        return;
    }
    connect(m_Synchronizing, &UIWidgets::PAWidget::delegatePaintEvent, this,
            &View_EditorConnect::paintLabelSynchronizingEvent);
}

jerr_t View_EditorConnect::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, options);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    // Moved after the base has handled rect, so the view ends up at this fixed place whatever
    // position the caller passed.
    move(4, 160);
    return 0;
}

jerr_t View_EditorConnect::eventClose()
{
    return UIWidgets::errorOrNone(UIWidgets::View::eventClose());
}

jerr_t View_EditorConnect::eventRefresh()
{
    return UIWidgets::errorOrNone(UIWidgets::View::eventRefresh());
}

jerr_t View_EditorConnect::eventNotification(const QMap<QString, QVariant>& informations)
{
    // Checked before the state, so a note that carries both a reason and state 0 already counts as
    // an announced drop and opens no pop-up.
    if (informations.contains(QStringLiteral("_Disconnect")) ||
        informations.contains(QStringLiteral("_DisconnectedReason"))) {
        m_ExpectedDrop = true;
    }
    const QString stateKey = QStringLiteral("_EditorState");
    if (informations.contains(stateKey)) {
        const uint32_t state = informations.value(stateKey).toUInt();
        // Only a change acts. A repeated 0 does not open the pop-up again, and neither does a
        // first 0 after construction, because m_State starts at 0.
        if (state != m_State) {
            m_State = state;
            if (state == 6) {
                // Each sync starts with no dots, wherever the last one stopped.
                m_Dots = 0;
                (void)startTimer(m_AnimationTimer, kAnimationMs);
            } else {
                (void)stopTimer(m_AnimationTimer);
            }
            if (state == 0) {
                if (!m_ExpectedDrop) {
                    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_EditorPopupConnect"),
                                                           QMap<QString, QVariant>(), true);
                }
                // One announcement covers one drop: once state 0 is reached the mark is cleared,
                // and the next drop opens the pop-up unless it is announced too.
                m_ExpectedDrop = false;
            }
            update();
        }
    }
    // The base gets the note in every case, also when the state did not change.
    return UIWidgets::View::eventNotification(informations);
}

// Gives the placeholder of dashes when there is no connection or no GUI root, so callers get text
// they can show in either case.
QString View_EditorConnect::getConnectMixerName() const
{
    TavrinClientGUI* gui = View_EditorAbstractPopup::guiRoot();
    if (!isConnected() || gui == nullptr) {
        return QStringLiteral("----");
    }
    return gui->getConnectedMixerName();
}

// Stops the timer already held in id first, so one id never stands for two running timers.
uint32_t View_EditorConnect::startTimer(int& id, unsigned int ms)
{
    (void)stopTimer(id);
    // The qualified name is needed because this class's own startTimer() hides the one in QObject.
    // QObject returns 0 when it cannot start a timer, which becomes the error result below.
    id = QObject::startTimer(int(ms));
    return id != 0 ? 0 : 0x80000000u;
}

uint32_t View_EditorConnect::stopTimer(int& id)
{
    // An id of 0 means no timer, so stopping twice is harmless and the caller's variable never
    // keeps a dead id.
    if (id != 0) {
        killTimer(id);
        id = 0;
    }
    return 0;
}

void View_EditorConnect::releaseButtonConnect(UIWidgets::PAButton*)
{
    // The same button has two jobs: in state 0 it opens the connect pop-up, in any other state the
    // disconnect pop-up, which is given the mixer's name.
    if (m_State == 0) {
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_EditorPopupConnect"), QMap<QString, QVariant>(),
                                               true);
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_MixerName"), getConnectMixerName());
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_EditorPopupDisconnect"), options, true);
}

// Adds up to 16 counts: eight paths with two lists each. If only two of them can be read, as 3 and
// 5, the result is 8; one that cannot be read adds nothing and does not stop the sum.
uint32_t View_EditorConnect::pendingFiles()
{
    MMSFUNC::FieldCollectionForZQ fields;
    uint32_t total = 0;
    for (const char* path :
         {"CommSession/DirSyncFrom/SceneList/InitSyncNum", "CommSession/DirSyncFrom/SceneList/RequestedNum",
          "CommSession/DirSyncTo/SceneList/InitSyncNum", "CommSession/DirSyncTo/SceneList/RequestedNum",
          "CommSession/DirSyncFrom/LibraryList/InitSyncNum", "CommSession/DirSyncFrom/LibraryList/RequestedNum",
          "CommSession/DirSyncTo/LibraryList/InitSyncNum", "CommSession/DirSyncTo/LibraryList/RequestedNum"}) {
        MMSFUNC::MMSAddress address;
        // The address has to be resolved before a list can be chosen on it; a path that fails is
        // skipped with both its lists.
        if ((address.setAddress(&fields, kConsoleStatus, "ConsoleStatus", path) & 0x80000000u) != 0 ||
            !address.isValid()) {
            continue;
        }
        for (unsigned int list = 0; list < 2; ++list) {
            (void)address.setChVector(0, 0, list, 0, 0);
            JVariant value;
            // Only a result of exactly 0 counts, so a value that came with any other code is left
            // out.
            if (address.getValue(value) == 0) {
                total += value.toUInt32();
            }
        }
    }
    return total;
}

// Outside state 6 the fields are not read at all. A count of 0 gives an empty text, so the label
// shows nothing rather than "0".
QString View_EditorConnect::pendingText() const
{
    const uint32_t pending = m_State == 6 ? pendingFiles() : 0;
    return pending != 0 ? QStringLiteral("%1").arg(pending) : QString();
}

QString View_EditorConnect::statusText() const
{
    // The state is tested first, which saves reading the counts when no sync is running. The
    // number label makes its own read, so the two labels may briefly disagree.
    if (m_State != 6 || pendingFiles() == 0) {
        return QString();
    }
    // m_Dots runs from 0 to 3, so the text goes from "Sync" to "Sync...".
    return QStringLiteral("Sync") + QString(m_Dots, QLatin1Char('.'));
}

void View_EditorConnect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Editor/Connect/connect_bg"));
}

void View_EditorConnect::paintConnectButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    QPainter painter(&widget);
    // Read once per repaint, so that text and face always match.
    const bool online = isConnected();
    (void)UIWidgets::DrawHelper::drawButton(painter, widget.rect(), kCentred,
                                            online ? QStringLiteral("ONLINE") : QStringLiteral("OFFLINE"),
                                            online ? kOnline : kOffline, button != nullptr && button->isPressed());
}

void View_EditorConnect::paintDeviceNameLabel(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect(), getConnectMixerName(), 7, QColor("#FFFFFF"),
                                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, 0, nullptr);
}

void View_EditorConnect::paintLabelStatusNameEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const QString text = statusText();
    if (text.isEmpty()) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect(), text, 7, QColor("#B4B4B4"), kLeftMiddle, 0, nullptr);
    // The dots advance with each repaint that draws the text, not with the timer itself: 0, 1, 2,
    // 3, then (3 + 1) % 4 = 0. A repaint for another reason moves them on as well.
    m_Dots = (m_Dots + 1) % 4;
}

void View_EditorConnect::paintLabelSynchronizingEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const QString text = pendingText();
    if (text.isEmpty()) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect(), text, 7, QColor("#B4B4B4"),
                                          Qt::AlignRight | Qt::AlignVCenter, 0, nullptr);
}

void View_EditorConnect::timerEvent(QTimerEvent* event)
{
    // A stopped animation has id 0, so the first test keeps 0 from matching it. Events of other
    // timers go on to the base class.
    if (event->timerId() != 0 && event->timerId() == m_AnimationTimer) {
        // Both labels may be null when the constructor stopped early, so each is checked on its
        // own.
        if (m_StatusName != nullptr) {
            m_StatusName->update();
        }
        if (m_Synchronizing != nullptr) {
            m_Synchronizing->update();
        }
        return;
    }
    UIWidgets::View::timerEvent(event);
}

} // namespace TAVRIN
