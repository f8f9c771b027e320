/*
 * Draws a list row for one account and turns raw mouse events into pressed and released signals
 * through a small state machine. A press starts a timer and enters WAITING; from there the timer
 * leads to HELD and a long enough move to SCROLLING, and a release ends in IDLE from any state.
 * The timer and mouse handlers share m_state and m_timer. Mouse events that the row ignores go on
 * to its parent, which lets the list scroll.
 */
#include "TavrinGUI/Setting/Widget_UserAccountListCell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setting/SettingAccounts.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// HELD means that the timer has emitted pressed and released is still due; SCROLLING means that
// neither will be emitted for this touch.
enum : unsigned int { IDLE = 0, WAITING = 1, SCROLLING = 2, HELD = 3 };
const UIWidgets::PAImageStateData kListIcon = looks::base(2, nullptr);
const UIWidgets::PALabelData kListName =
    looks::label(true, 0, "white", Qt::AlignLeft | Qt::AlignVCenter, nullptr, 0, nullptr);
const F::WidgetData kListCellRows[] = {
    F::baseRow("IconUser", 0, {50, 4, 22, 32}, 0, &kListIcon),
    F::labelRow("UserName", 0, {80, 0, 200, 45}, "/Security/UserAccount:0/ZQ:0/#ACCOUNT/UserName:0", 0, &kListName),
    F::endRow()};
const char* const kListIcons[accounts::kAccountCount] = {"list_icon_user", "list_icon_user", "list_icon_user1",
                                                         "list_icon_user2", "list_icon_user3"};

}  // namespace

Widget_UserAccountListCell::Widget_UserAccountListCell(QWidget* parent, unsigned int tag, unsigned int account)
    : UIWidgets::PATableCell(parent), m_account(account), m_timer(0), m_state(IDLE)
{
    setFixedSize(320, 46);
    setObjectName(QStringLiteral("Widget_UserAccountListCell"));
    setTag(tag);
    setOpaquePaint(false);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kListCellRows);
    if (auto* icon = findChild<UIWidgets::PAWidget*>(QStringLiteral("IconUser"))) {
        connect(icon, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_UserAccountListCell::paintIconUser);
    }
    if (auto* name = findChild<UIWidgets::PAWidget*>(QStringLiteral("UserName"))) {
        connect(name, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_UserAccountListCell::paintUserName);
        // A spacer row names no account.
        if (account >= accounts::kAccountCount) {
            name->setParameterName(QLatin1String(""), 0, true);
        }
    }
}

Widget_UserAccountListCell::~Widget_UserAccountListCell() {}

QString Widget_UserAccountListCell::iconOf(unsigned int account, bool selected)
{
    // Any number from kAccountCount up, kNoAccount included, gets no icon, and paintIconUser then
    // draws nothing. Account 2 selected gives ":/Setting/UserAccount/list_icon_user1_sel".
    if (account >= accounts::kAccountCount) {
        return QString();
    }
    return QStringLiteral(":/Setting/UserAccount/") + QString::fromLatin1(kListIcons[account]) +
           (selected ? QStringLiteral("_sel") : QString());
}

bool Widget_UserAccountListCell::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // The account is filled in without asking the base class, and the result is true for a spacer
    // row too.
    accounts::replaceAccount(address, m_account);
    return true;
}

void Widget_UserAccountListCell::stopDelayTimer()
{
    if (m_timer != 0) {
        killTimer(m_timer);
        m_timer = 0;
    }
}

void Widget_UserAccountListCell::timerEvent(QTimerEvent* event)
{
    if (event == nullptr || event->timerId() != m_timer || m_timer == 0) {
        UIWidgets::PATableCell::timerEvent(event);
        return;
    }
    // Qt timers repeat, so this one is killed at its first tick to report the hold once.
    stopDelayTimer();
    emit pressed(this, tag());
    m_state = HELD;
}

void Widget_UserAccountListCell::mousePressEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    m_pressPoint = event->pos();
    // Ends a wait left from an earlier press, so that the row has one delay timer at most.
    stopDelayTimer();
    m_timer = startTimer(kWaitMs, Qt::CoarseTimer);
    if (m_timer != 0) {
        m_state = WAITING;
    } else {
        dbgPrintf("<< Widget_UserAccountListCell::mousePressEvent - couldn't start timer\n");
    }
    // The list sees the press too, so that it can scroll.
    event->ignore();
}

void Widget_UserAccountListCell::mouseMoveEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    if (m_state == WAITING) {
        // The distance is the sum of both axes: a move by 6 and 5 pixels gives 11 and starts
        // scrolling, while 4 and 5 gives 9 and keeps waiting. Killing the timer here keeps a
        // scroll from turning into a selection.
        if ((event->pos() - m_pressPoint).manhattanLength() >= kMoveThreshold) {
            stopDelayTimer();
            event->ignore();
            m_state = SCROLLING;
        }
    } else if (m_state == SCROLLING) {
        event->ignore();
    } else if (m_state == HELD) {
        // pressed is repeated for each move while held, and the event stays accepted, so the list
        // does not get it.
        emit pressed(this, tag());
    }
}

void Widget_UserAccountListCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    if (m_state == WAITING) {
        // A tap that ends before the wait is over gets both signals at once. The timer must go
        // first, or it would still fire after the release.
        stopDelayTimer();
        emit pressed(this, tag());
        emit released(this, tag());
    } else if (m_state == HELD) {
        emit released(this, tag());
    }
    if (m_state != IDLE) {
        event->ignore();
    }
    m_state = IDLE;
}

void Widget_UserAccountListCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                           isSelected() ? QStringLiteral(":/Setting/UserAccount/list_bg_sel")
                                                        : QStringLiteral(":/Setting/UserAccount/list_bg"));
}

void Widget_UserAccountListCell::paintIconUser(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const QString icon = iconOf(m_account, isSelected());
    if (icon.isEmpty()) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), icon);
}

void Widget_UserAccountListCell::paintUserName(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (auto* label = qobject_cast<UIWidgets::PALabel*>(&widget)) {
        const bool selected = isSelected();
        // This slot draws nothing itself: it sets font and colour for the current selection and
        // reports the event as not consumed.
        label->setTitleFontId(selected ? 11 : 10);
        label->setTitleColor(QColor(selected ? "#FFFFFF" : "#808080"));
    }
    returnConsumed = false;
}

}  // namespace TAVRIN
