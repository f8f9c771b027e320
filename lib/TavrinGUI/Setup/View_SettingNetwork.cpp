/*
 * Shows the console's network settings and sends each wish to change them elsewhere. The page is
 * built from a widget table, and updateAddresses brings it in line with TavrinNetworkSettings.
 * confirmStateChange holds back a change between static and DHCP until another view has dealt with
 * it; releaseButton serves the remaining controls and then locks the page for kLockMs. The member
 * m_dhcp ties these together: updateAddresses sets it, and painting and unlocking go by it, so it
 * has to be current before setEnabledButtons(true) runs.
 */
#include "TavrinGUI/Setup/View_SettingNetwork.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTimerEvent>

#include <string>

#include "TavrinCore/TavrinNetworkSettings.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/SetupLooks.h"
#include "TavrinGUI/Setup/SetupPrivate.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace networkpage {

typedef TavrinWidgetFactory F;
typedef View_SettingNetwork V;

const char* const kMode = "/ConsoleStatus/GUI:0/View_SettingNetwork:0/Mode:0";
const char* const kDeviceName = "/StaticSetup/Network:0/DeviceName:0";
const char* const kPin = "/Setup/CommSession:0/ZivuduDod:0/Password:0";
const GeneralUserLevel kNetworkRight = 13;
// In the order of TAG_IP to TAG_GATEWAY. showStaticIPSetting offers them as a set when static mode
// is newly chosen or the current settings cannot be read.
const char* const kDefaults[3] = {"192.168.0.2", "255.255.255.0", "192.168.0.1"};

const UIWidgets::PAButtonData kStatic =
    setup::pairFace(UIWidgets::PAButton::Radio, "Static IP", "bt_r", JVariant(0u), 1);
const UIWidgets::PAButtonData kDhcp = setup::pairFace(UIWidgets::PAButton::Radio, "DHCP", "bt_l", JVariant(1u), 0);
const UIWidgets::PAButtonData kRefresh =
    looks::button(UIWidgets::PAButton::Push, false, "Refresh", looks::offState(), looks::onState());
// Text boxes are painted by the view.
const UIWidgets::PAButtonData kBox =
    looks::button(UIWidgets::PAButton::Push, false, "", looks::state(0, 13, "#FFFFFF", 0, nullptr, nullptr));
const unsigned int kCaptionAlign = 0x82;
const UIWidgets::PALabelData kIpCaption = looks::label(false, 12, "#bebebe", kCaptionAlign, "IP Address");
const UIWidgets::PALabelData kMaskCaption = looks::label(false, 12, "#bebebe", kCaptionAlign, "Subnet Mask");
const UIWidgets::PALabelData kGatewayCaption = looks::label(false, 12, "#bebebe", kCaptionAlign, "Gateway");
const UIWidgets::PALabelData kUnitCaption = looks::label(false, 12, "#bebebe", kCaptionAlign, "Unit Name");
const UIWidgets::PALabelData kPinCaption = looks::label(false, 12, "#bebebe", kCaptionAlign, "PIN for Earlume");

// Captions carry tag 0, since nothing looks them up later. The controls have consecutive tags that
// the loops of this view walk from TAG_STATIC to TAG_REFRESH. create() is given no length, so
// endRow() has to stay last.
const F::WidgetData kRows[] = {
    F::buttonRow("ButtonStaticIP", V::TAG_STATIC, {399, 53, 168, 42}, kMode, nullptr, C, &kStatic),
    F::buttonRow("ButtonDHCP", V::TAG_DHCP, {231, 53, 168, 42}, kMode, nullptr, C, &kDhcp),
    F::labelRow(nullptr, 0, {139, 116, 180, 48}, nullptr, 0, &kIpCaption),
    F::labelRow(nullptr, 0, {139, 166, 180, 48}, nullptr, 0, &kMaskCaption),
    F::labelRow(nullptr, 0, {139, 216, 180, 48}, nullptr, 0, &kGatewayCaption),
    F::labelRow(nullptr, 0, {139, 290, 180, 48}, nullptr, 0, &kUnitCaption),
    F::labelRow(nullptr, 0, {139, 340, 180, 48}, nullptr, 0, &kPinCaption),
    F::buttonRow("TextBoxIPAddress", V::TAG_IP, {329, 116, 295, 48}, nullptr, nullptr, C, &kBox),
    F::buttonRow("TextBoxSubnetMask", V::TAG_MASK, {329, 166, 295, 48}, nullptr, nullptr, C, &kBox),
    F::buttonRow("TextBoxGateway", V::TAG_GATEWAY, {329, 216, 295, 48}, nullptr, nullptr, C, &kBox),
    F::buttonRow("TextBoxUnitName", V::TAG_UNIT_NAME, {329, 290, 295, 48}, nullptr, nullptr, C, &kBox),
    F::buttonRow("TextBoxPIN", V::TAG_PIN, {329, 340, 295, 48}, nullptr, nullptr, C, &kBox),
    F::buttonRow("ButtonRefresh", V::TAG_REFRESH, {641, 343, 113, 42}, nullptr, nullptr, C, &kRefresh),
    F::endRow()};

// One reading of the service. The initial values stand for whatever the service does not fill in;
// with dhcp true the address boxes then stay unclickable.
struct Addresses {
    bool linkUp = false;
    bool dhcp = true;
    OSSUPPORT::IPv4Address ip, mask, gateway;
    unsigned int result = 0;
};

// A failure is kept in result for the caller to look at, as showStaticIPSetting does.
Addresses read()
{
    Addresses a;
    const std::string port = TavrinProductInfo::getInstance().etherPort();
    a.result = TavrinNetworkSettings::getInstance().GetIPSettings(port.c_str(), a.linkUp, a.dhcp, a.ip, a.mask,
                                                                  a.gateway);
    return a;
}

// Holds only while the three address tags stay consecutive: 0x8002, 0x8003 and 0x8004.
bool isAddressBox(unsigned int tag)
{
    return tag >= V::TAG_IP && tag <= V::TAG_GATEWAY;
}

}  // namespace networkpage

// The rows come first because tagged() can only find widgets that exist, and updateAddresses comes
// last because it works through the button pointers set just before it.
View_SettingNetwork::View_SettingNetwork(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent), m_dhcp(true), m_lockTimer(0)
{
    setObjectName(QStringLiteral("View_SettingNetwork"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, networkpage::kRows);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_network"));
    // Indexes 1 and 2 are the ones getDeviceName and getPIN pass to modelData, so both places have
    // to change together.
    setParameterName(QString::fromLatin1(networkpage::kDeviceName), 1, false);
    setParameterName(QString::fromLatin1(networkpage::kPin), 2, false);
    for (unsigned int tag = TAG_STATIC; tag <= TAG_REFRESH; ++tag) {
        auto* button = qobject_cast<UIWidgets::PAButton*>(tagged(tag));
        if (button == nullptr) {
            continue;
        }
        // The mode buttons need a veto before they switch, and the text boxes have their content
        // drawn by this view. Refresh needs neither and keeps the face from its table row.
        if (tag == TAG_STATIC || tag == TAG_DHCP) {
            connect(button, &UIWidgets::PAButton::confirmStateChange, this, &View_SettingNetwork::confirmStateChange);
        } else if (networkpage::isAddressBox(tag)) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingNetwork::paintButtonIPAddress);
        } else if (tag != TAG_REFRESH) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingNetwork::paintButtonText);
        }
        connect(button, &UIWidgets::PAButton::released, this, &View_SettingNetwork::releaseButton);
    }
    m_static = qobject_cast<UIWidgets::PAButton*>(tagged(TAG_STATIC));
    m_dhcpButton = qobject_cast<UIWidgets::PAButton*>(tagged(TAG_DHCP));
    m_refresh = qobject_cast<UIWidgets::PAButton*>(tagged(TAG_REFRESH));
    (void)updateAddresses();
}

View_SettingNetwork::~View_SettingNetwork()
{
    if (m_lockTimer != 0) {
        killTimer(m_lockTimer);
    }
}

UIWidgets::PAWidget* View_SettingNetwork::tagged(unsigned int tag) const
{
    return findChildByTag(tag, 0xFFFFFFFFu);
}

unsigned int View_SettingNetwork::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("NETWORK");
    return 0;
}

jerr_t View_SettingNetwork::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    // A lock left from the last opening has nothing more to guard.
    if (m_lockTimer != 0) {
        killTimer(m_lockTimer);
        m_lockTimer = 0;
    }
    (void)setEnabledButtons(true);
    return result;
}

// A change made by another view, such as the DHCP confirmation, shows up here, because the service
// is read again.
jerr_t View_SettingNetwork::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh();
    (void)updateAddresses();
    return result;
}

// Leaves neither the children nor the view with the focus. When this is not the focused view,
// nothing is touched and kFail comes back.
unsigned int View_SettingNetwork::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->hasFocus()) {
            child->clearFocus();
        }
    }
    clearFocus();
    return 0;
}

// Brings m_dhcp and the controls in line with one reading of the service. The two mode buttons get
// opposite states: under DHCP the DHCP button gets 1 and the static one 0.
unsigned int View_SettingNetwork::updateAddresses()
{
    const networkpage::Addresses a = networkpage::read();
    m_dhcp = a.dhcp;
    const bool busy = TavrinNetworkSettings::getInstance().isBusy();
    if (m_static != nullptr) {
        (void)m_static->changeState(m_dhcp ? 0 : 1, false);
        // A busy service turns off only the two mode buttons, and through setEnabled. The page
        // lock uses setClickable instead, so the timer that ends a lock does not set this flag.
        m_static->setEnabled(!busy);
        m_static->update();
    }
    if (m_dhcpButton != nullptr) {
        (void)m_dhcpButton->changeState(m_dhcp ? 1 : 0, false);
        m_dhcpButton->setEnabled(!busy);
        m_dhcpButton->update();
    }
    for (unsigned int tag = TAG_IP; tag <= TAG_GATEWAY; ++tag) {
        if (UIWidgets::PAWidget* box = tagged(tag)) {
            // Addresses can be edited only in static mode. The repaint is needed in both modes,
            // since the text is fetched from the service during painting.
            box->setClickable(!m_dhcp);
            box->update();
        }
    }
    if (m_refresh != nullptr) {
        m_refresh->setVisible(m_dhcp);
    }
    return 0;
}

// Unlocking passes over the address boxes under DHCP, so they keep the unclickable state from
// updateAddresses. Locking passes over none of the controls and starts the timer that will unlock
// them.
unsigned int View_SettingNetwork::setEnabledButtons(bool enable)
{
    for (unsigned int tag = TAG_STATIC; tag <= TAG_REFRESH; ++tag) {
        UIWidgets::PAWidget* widget = tagged(tag);
        if (widget == nullptr || (enable && m_dhcp && networkpage::isAddressBox(tag))) {
            continue;
        }
        widget->setClickable(enable);
    }
    if (!enable) {
        // A second lock replaces the first timer, so the 1000 ms count from the latest press and
        // there is only one id to remember.
        if (m_lockTimer != 0) {
            killTimer(m_lockTimer);
        }
        m_lockTimer = startTimer(kLockMs);
    }
    return 0;
}

void View_SettingNetwork::timerEvent(QTimerEvent* event)
{
    // Zero means no lock, so it must not match. Qt timers repeat, hence the kill at the first
    // shot, and the id is cleared before the unlock so that isLocked() is already false when the
    // controls come back.
    if (event->timerId() == m_lockTimer && m_lockTimer != 0) {
        killTimer(m_lockTimer);
        m_lockTimer = 0;
        timeoutButtonDisable();
        return;
    }
    View_AbstractSetting::timerEvent(event);
}

void View_SettingNetwork::timeoutButtonDisable()
{
    (void)setEnabledButtons(true);
}

// Shows the warning itself, so a caller only has to stop on false.
bool View_SettingNetwork::permitted() const
{
    if (TavrinUserLevelFacade().isPermitted(networkpage::kNetworkRight, 0)) {
        return true;
    }
    (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
    return false;
}

unsigned int View_SettingNetwork::open(const char* view, const QMap<QString, QVariant>& options)
{
    return getGUISystem().sendOpenViewEvent(QString::fromLatin1(view), options, true);
}

void View_SettingNetwork::confirmStateChange(UIWidgets::PAButton* button, bool& accepted)
{
    // A button that is already on leaves accepted as it was: there is no change of mode to hold
    // back.
    if (button == nullptr || button->isOnState()) {
        return;
    }
    const unsigned int tag = button->tag();
    if (tag != TAG_STATIC && tag != TAG_DHCP) {
        return;
    }
    // The switch happens only once the pop-up it opens is completed.
    accepted = false;
    if (!permitted()) {
        return;
    }
    // DHCP goes to a confirmation, while static mode needs addresses and so goes to the network
    // keyboard, starting at field 0 with the default set.
    if (tag == TAG_DHCP) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_ConfirmMode"), QStringLiteral("ChangeDHCP"));
        options.insert(QStringLiteral("_ViewName"), viewInfo().getViewName());
        (void)open("View_ConfirmNetwork", options);
    } else {
        (void)showStaticIPSetting(0, true);
    }
}

// For the mode buttons only the lock is taken here, as confirmStateChange opens their views. The
// lock has to come last: refreshDHCP runs updateAddresses, which sets the clickable state of the
// address boxes again. An unknown tag returns without a lock.
void View_SettingNetwork::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    if (!permitted()) {
        return;
    }
    const unsigned int tag = button->tag();
    // The tag becomes a field index: TAG_MASK 0x8003 minus TAG_IP 0x8002 gives 1, the mask's place
    // in kDefaults as well.
    if (networkpage::isAddressBox(tag)) {
        (void)showStaticIPSetting(tag - TAG_IP, false);
    } else if (tag == TAG_UNIT_NAME) {
        (void)open("View_KeyboardUnitname", QMap<QString, QVariant>());
    } else if (tag == TAG_PIN) {
        (void)open("View_KeyboardPIN", QMap<QString, QVariant>());
    } else if (tag == TAG_REFRESH) {
        (void)refreshDHCP();
    } else if (tag != TAG_STATIC && tag != TAG_DHCP) {
        return;
    }
    (void)setEnabledButtons(false);
}

unsigned int View_SettingNetwork::showStaticIPSetting(unsigned int fieldIndex, bool useDefaults)
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ParameterIndex"), fieldIndex);
    options.insert(QStringLiteral("_ViewName"), viewInfo().getViewName());
    const networkpage::Addresses a = networkpage::read();
    // Read and default values are never mixed: one failed read replaces all three addresses, even
    // if some had been filled in.
    const bool defaults = useDefaults || setup::failed(a.result);
    options.insert(QStringLiteral("_IPAddress"),
                   defaults ? QString::fromLatin1(networkpage::kDefaults[0]) : QString::fromStdString(a.ip.get()));
    options.insert(QStringLiteral("_SubnetMask"),
                   defaults ? QString::fromLatin1(networkpage::kDefaults[1]) : QString::fromStdString(a.mask.get()));
    options.insert(QStringLiteral("_GatewayAddress"), defaults ? QString::fromLatin1(networkpage::kDefaults[2])
                                                               : QString::fromStdString(a.gateway.get()));
    return open("View_KeyboardNetwork", options);
}

// Rereads the settings whatever the outcome, so the page shows the state after the attempt; the
// outcome itself goes back to the caller.
unsigned int View_SettingNetwork::refreshDHCP()
{
    const std::string port = TavrinProductInfo::getInstance().etherPort();
    const unsigned int result = TavrinNetworkSettings::getInstance().SetDHCPConfig(port.c_str());
    (void)updateAddresses();
    return result;
}

QString View_SettingNetwork::getDeviceName() const
{
    ModelFramework::IModelData* name = modelData(1);
    if (name == nullptr) {
        return QString();
    }
    // Kept in a local so that the JVariant is still alive while its text is being converted.
    const JVariant value = name->value(false, nullptr, nullptr);
    const char* text = value.toString();
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

QString View_SettingNetwork::getPIN() const
{
    ModelFramework::IModelData* pin = modelData(2);
    if (pin == nullptr) {
        return QString();
    }
    const JVariant value = pin->value(false, nullptr, nullptr);
    const char* text = value.toString();
    if (text == nullptr || text[0] == '\0') {
        return QString();
    }
    // The character follows the platform's style. The count is fixed, so the length stays hidden
    // too: a PIN of six characters also shows four.
    const QChar mask(QApplication::style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter));
    return QString(4, mask);
}

// Called from painting, so each repaint of an address box costs one read of the service.
QString View_SettingNetwork::addressText(unsigned int tag) const
{
    const networkpage::Addresses a = networkpage::read();
    if (tag == TAG_IP) {
        return QString::fromStdString(a.ip.get());
    }
    if (tag == TAG_MASK) {
        return QString::fromStdString(a.mask.get());
    }
    if (tag == TAG_GATEWAY) {
        return QString::fromStdString(a.gateway.get());
    }
    return QString();
}

void View_SettingNetwork::paintBox(UIWidgets::PAWidget& widget, const char* background, const QString& text)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawBackground(painter, widget.rect(), UIWidgets::PaintStateInfo::ImageType(3),
                                                background);
    if (text.isEmpty()) {
        return;
    }
    // Set after the background has been drawn, so a disabled box fades its text but not its frame.
    if (!widget.isEnabled()) {
        painter.setOpacity(0.3);
    }
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(20, 0, -20, 0), text, 13,
                                          QColor(QStringLiteral("#FFFFFF")), looks::ALIGN_LEFT, -1, nullptr);
}

void View_SettingNetwork::paintButtonIPAddress(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = true;
    const char* background = m_dhcp ? ":/Common/TextBox/textbox_static" : ":/Common/TextBox/textbox_bg";
    paintBox(widget, background, addressText(widget.tag()));
}

void View_SettingNetwork::paintButtonText(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = true;
    QString text;
    // One slot serves both boxes, so the tag has to pick the text; another tag would give an empty
    // box.
    if (widget.tag() == TAG_UNIT_NAME) {
        text = getDeviceName();
    } else if (widget.tag() == TAG_PIN) {
        text = getPIN();
    }
    paintBox(widget, ":/Common/TextBox/textbox_bg", text);
}

}  // namespace TAVRIN
