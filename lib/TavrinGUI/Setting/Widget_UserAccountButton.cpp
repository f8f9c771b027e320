/*
 * Builds a fixed-size button from a row table and binds its password, name and comment to one
 * account by having #ACCOUNT in the parameter addresses replaced. The constructor creates the
 * children, makes them ignore the mouse and connects the paint signals of the icon and the comment
 * to slots here, which draw from m_account, the handled state and the bound data. While the button
 * has focus, a looping time line triggers repaints, and paintEvent turns its current value into
 * the opacity of the focus frame.
 */
#include "TavrinGUI/Setting/Widget_UserAccountButton.h"

#include <QPainter>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setting/SettingAccounts.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const UIWidgets::PAImageStateData kUserIcon = looks::base(2, ":/Setting/Login/icon_user");
const UIWidgets::PALabelData kUserName =
    looks::label(true, 13, "#bebebe", Qt::AlignHCenter | Qt::AlignTop, nullptr, 1, "transparent");
const UIWidgets::PALabelData kUserComment =
    looks::label(true, 8, "#808080", Qt::AlignCenter, nullptr, 1, "transparent");
// The constructor finds UserIcon and UserComment again by these names, so a renamed row would lose
// its paint slot without an error. The x offsets centre the rows in the button: (224 - 180) / 2 =
// 22.
const F::WidgetData kAccountButtonRows[] = {
    F::baseRow("UserIcon", 0, {72, 12, 80, 50}, 0, &kUserIcon),
    F::labelRow("UserName", 0, {22, 65, 180, 24}, "/Security/UserAccount:0/ZQ:0/#ACCOUNT/UserName:0", 0, &kUserName),
    F::labelRow("UserComment", 0, {22, 102, 180, 42}, "/Security/UserAccount:0/ZQ:0/#ACCOUNT/Comment:0", 0,
                &kUserComment),
    F::endRow()};

// Indexed by USER_TYPE; administrator and guest share one icon.
const char* const kIcons[accounts::kAccountCount] = {":/Setting/Login/icon_user", ":/Setting/Login/icon_user",
                                                     ":/Setting/Login/icon_user1", ":/Setting/Login/icon_user2",
                                                     ":/Setting/Login/icon_user3"};

}  // namespace

Widget_UserAccountButton::Widget_UserAccountButton(QWidget* parent, USER_TYPE account)
    : UIWidgets::PAButton(parent, Push, QString(), 0), m_account(account), m_focusLine(nullptr)
{
    setObjectName(QStringLiteral("Widget_UserAccountButton"));
    setFixedSize(224, 156);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_focusLine = new (std::nothrow) QTimeLine(2000, this);
    if (m_focusLine != nullptr) {
        // A loop count of 0 runs until stopped. SineCurve rises from 0 to 1 at 1000 ms and is back
        // at 0 at 2000 ms, so one loop joins the next without a jump.
        m_focusLine->setUpdateInterval(100);
        m_focusLine->setLoopCount(0);
        m_focusLine->setEasingCurve(QEasingCurve::SineCurve);
        connect(m_focusLine, &QTimeLine::valueChanged, this, [this](qreal) { update(); });
    }
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/Password:0"), 0, true);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kAccountButtonRows);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Clicks on the icon or the texts must reach the button itself; a child would otherwise
        // get them first.
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (auto* icon = findChild<UIWidgets::PAWidget*>(QStringLiteral("UserIcon"))) {
        connect(icon, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_UserAccountButton::paintUserIcon);
    }
    if (auto* comment = findChild<UIWidgets::PALabel*>(QStringLiteral("UserComment"))) {
        // The administrator's comment breaks between words; the others may break anywhere, so a
        // long run without spaces still wraps inside the 180 wide label.
        comment->setTitleAlign(static_cast<unsigned>(Qt::AlignCenter) |
                               (account == ADMINISTRATOR ? Qt::TextWordWrap : Qt::TextWrapAnywhere));
        connect(comment, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_UserAccountButton::paintUserComment);
    }
}

Widget_UserAccountButton::~Widget_UserAccountButton() {}

bool Widget_UserAccountButton::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    // The base gets the address with the account already filled in, so the replacement has to come
    // first.
    accounts::replaceAccount(address, m_account);
    return UIWidgets::PAButton::evaluateParameterAddress(widget, address);
}

bool Widget_UserAccountButton::hasUserPassword() const
{
    return accounts::hasText(modelData(0));
}

QString Widget_UserAccountButton::iconOf(unsigned int account, bool pressed)
{
    if (account >= accounts::kAccountCount) {
        return QString();
    }
    // Account 3 pressed gives ":/Setting/Login/icon_user2_handled".
    return QString::fromLatin1(kIcons[account]) + (pressed ? QStringLiteral("_handled") : QString());
}

QString Widget_UserAccountButton::shownComment() const
{
    const auto* comment = findChild<UIWidgets::PALabel*>(QStringLiteral("UserComment"));
    const ModelFramework::IModelData* data = comment != nullptr ? comment->modelData(0) : nullptr;
    if (data == nullptr) {
        return QString();
    }
    const JVariant value = data->value(false, nullptr, nullptr);
    const QString text = QString::fromUtf8(value.toString(nullptr));
    // Only bound but empty data gives the dashes; a missing label or model has already returned an
    // empty string.
    return text.isEmpty() ? tr("---") : text;
}

void Widget_UserAccountButton::focusInEvent(QFocusEvent* event)
{
    UIWidgets::PAButton::focusInEvent(event);
    if (m_focusLine != nullptr) {
        m_focusLine->start();
    }
}

void Widget_UserAccountButton::focusOutEvent(QFocusEvent* event)
{
    UIWidgets::PAButton::focusOutEvent(event);
    if (m_focusLine != nullptr) {
        m_focusLine->stop();
    }
    // The stopped time line no longer asks for repaints, so this one removes the focus frame.
    update();
}

void Widget_UserAccountButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (hasFocus()) {
        const qreal v = m_focusLine != nullptr ? m_focusLine->currentValue() : 0.0;
        // Opacity goes from 1.0 at v = 0 through 0.65 at v = 0.5 down to 0.3 at v = 1, so the
        // frame dims but does not vanish. Without a time line v is 0 and the frame is steady.
        painter.setOpacity(painter.opacity() * ((1.0 - v) * 0.7 + 0.3));
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Setting/Login/focus"));
        // Back to full opacity, or the line image below would pulse with the frame.
        painter.setOpacity(1.0);
    }
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(9, 9), QStringLiteral(":/Setting/Login/line_horizontal"));
}

void Widget_UserAccountButton::paintUserIcon(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const QString icon = iconOf(m_account, isHandled());
    if (icon.isEmpty()) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), icon);
}

void Widget_UserAccountButton::paintUserComment(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    auto* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    if (label == nullptr || label->modelData(0) == nullptr) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect(), shownComment(), label->titleFontId(),
                                          label->titleColor(), label->titleAlign(), -1, nullptr);
}

}  // namespace TAVRIN
