/*
 * Runs the lock screen from three model values (lock flag, current account, password) and one time
 * line, which both measures the hold and drives the ring. Opening sets the flag to 1; a press
 * restarts the time line, a release rewinds it, and its end calls unlocked(). That method does not
 * touch the flag but asks for "LayerLogin" to be closed, and eventClose() then clears it if the
 * account has no password. A flag that becomes 0 in the model closes the visible view too.
 */
#include "TavrinGUI/Setting/View_Lock.h"

#include <QEasingCurve>
#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Setting/SettingAccounts.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {
const unsigned int kSlotLock = 1;
const unsigned int kSlotPassword = 2;
const unsigned int kSlotCurrentUser = 3;
}  // namespace

View_Lock::View_Lock(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent), m_timeLine(kHoldMs, this)
{
    setObjectName(QStringLiteral("View_Lock"));
    // A step each 50 ms gives about 20 repaints of the ring in the 1000 ms hold and about 10 in
    // the 500 ms one.
    m_timeLine.setUpdateInterval(50);
    m_timeLine.setLoopCount(1);
    m_timeLine.setEasingCurve(QEasingCurve::OutCurve);
    connect(&m_timeLine, &QTimeLine::valueChanged, this, [this](qreal) { update(); });
    connect(&m_timeLine, &QTimeLine::finished, this, &View_Lock::unlocked);
    setParameterName(QString::fromLatin1(accounts::kLock), kSlotLock, true);
    // The account first: the password's address names it.
    setParameterName(QString::fromLatin1(accounts::kCurrentUser), kSlotCurrentUser, true);
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/Password:0"), kSlotPassword, true);
    (void)setEnableRightButton(false);
}

View_Lock::~View_Lock() {}

// 0xFFFFFFFF stands for no account data, so it cannot be confused with account 0.
unsigned int View_Lock::getCurUserIndex() const
{
    return modelData(kSlotCurrentUser) != nullptr ? modelValueUInt(kSlotCurrentUser) : 0xFFFFFFFFu;
}

bool View_Lock::hasCurUserPassword() const
{
    return accounts::hasText(modelData(kSlotPassword));
}

bool View_Lock::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractService::evaluateParameterAddress(widget, address);
    // Runs after the base class has filled in the address. Without account data, index 0 is used.
    accounts::replaceAccount(address, modelData(kSlotCurrentUser) != nullptr ? modelValueUInt(kSlotCurrentUser) : 0u);
    return handled;
}

jerr_t View_Lock::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractService::eventOpen(rect, options);
    setGeometry(rect);
    (void)setEnableRightButton(false);
    if (ModelFramework::IModelData* lock = modelData(kSlotLock)) {
        (void)lock->setValue(JVariant(1), 0);
    }
    // Rewound so that a reopened screen shows no ring from an earlier hold.
    m_timeLine.stop();
    m_timeLine.setCurrentTime(0);
    return result;
}

jerr_t View_Lock::eventClose()
{
    // Stopped first, so the hold cannot finish and call unlocked() on a closed view.
    m_timeLine.stop();
    if (hasCurUserPassword()) {
        // The password pop-up that the unlock opened must stay.
        return TavrinView::eventClose();
    }
    ModelFramework::IModelData* lock = modelData(kSlotLock);
    // Written only while the flag is still 1; a lock already ended in the model is not written
    // again.
    if (lock != nullptr && modelValueUInt(kSlotLock) == 1) {
        (void)lock->setValue(JVariant(0), 0);
    }
    return View_AbstractService::eventClose();
}

unsigned View_Lock::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractService::modelValueChanged(index, data);
    if (index == kSlotLock && modelValueUInt(kSlotLock) == 0 && isVisible()) {
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerLogin"), QString(), true);
    }
    if (index == kSlotCurrentUser) {
        // "#ACCOUNT" follows the logged-in account.
        setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/Password:0"), kSlotPassword, true);
    }
    return result;
}

// Takes the focus away from whatever widget has it and gives it to none.
unsigned int View_Lock::setDefaultFocus()
{
    if (!isActiveWindow()) {
        return 0x80000000u;
    }
    if (QWidget* focused = window()->focusWidget()) {
        focused->clearFocus();
    }
    return 0;
}

void View_Lock::mousePressEvent(QMouseEvent*)
{
    // The hold follows the account logged in now, not one before it.
    m_timeLine.setDuration(hasCurUserPassword() ? kHoldWithPasswordMs : kHoldMs);
    // start() does nothing on a running time line, so it is stopped and rewound first.
    m_timeLine.stop();
    m_timeLine.setCurrentTime(0);
    m_timeLine.start();
}

// Letting go early stops the time line without its finished signal, so nothing is unlocked.
void View_Lock::mouseReleaseEvent(QMouseEvent*)
{
    m_timeLine.stop();
    m_timeLine.setCurrentTime(0);
    update();
}

void View_Lock::unlocked()
{
    UIWidgets::IGUISystem& gui = getGUISystem();
    if (hasCurUserPassword()) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_UserAccountIndex"), getCurUserIndex());
        options.insert(QStringLiteral("_Mode"), 3u);
        (void)gui.sendOpenViewEvent(QStringLiteral("View_KeyboardAuthorization"), options, true);
    }
    (void)gui.sendCloseViewEvent(QStringLiteral("LayerLogin"), QString(), true);
}

void View_Lock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Setting/Background/stt_bg_consolelock"));
    const qreal v = m_timeLine.currentValue();
    // The ring grows and fades together: at 0.5 it is 250 wide and 270 high in radius with opacity
    // 0.3, at 1.0 it is 500 and fully transparent. At 0 nothing is drawn.
    const int r = static_cast<int>(v * 500);
    if (r > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.setOpacity((1.0 - v) * 0.6);
        painter.drawEllipse(QPointF(400, 285), r, r * 1.08);
    }
}

}  // namespace TAVRIN
