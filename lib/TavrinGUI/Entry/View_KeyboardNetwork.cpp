/*
 * Lets the user type three IPv4 addresses and hands them to the network settings when OK is
 * pressed. takeOptions fills the entries from the caller's options and keeps the caller's view
 * name; onDone runs setAddressData and, if that succeeds, asks that view to refresh before it
 * finishes. Focus moves round address, mask and gateway, by Return in keyPressAddress and by
 * focusNextPrevChild, while setDefaultFocus picks the entry that m_parameterIndex selects.
 */
#include "TavrinGUI/Entry/View_KeyboardNetwork.h"

#include <QKeyEvent>

#include "TavrinCore/TavrinNetworkSettings.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEditIPAddress.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "WMSG/WarningRequest.h"
#include "ossupport/Network/IPv4Address.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const UIWidgets::PALabelData kAddress{false, 12, "#bebebe", 0x81, "IP Address", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kMask{false, 12, "#bebebe", 0x81, "Subnet Mask", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kGateway{false, 12, "#bebebe", 0x81, "Gateway", JVariant(0u), 0, nullptr};
const F::WidgetData kNetworkRows[] = {F::labelRow(nullptr, 0, {40, 71, 120, 48}, nullptr, 0, &kAddress),
                               F::labelRow(nullptr, 0, {40, 121, 120, 48}, nullptr, 0, &kMask),
                               F::labelRow(nullptr, 0, {430, 71, 100, 48}, nullptr, 0, &kGateway), F::endRow()};

}  // namespace

View_KeyboardNetwork::View_KeyboardNetwork(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_address(nullptr),
      m_mask(nullptr),
      m_gateway(nullptr),
      m_softKeyboard(nullptr),
      m_parameterIndex(0)
{
    setObjectName(QStringLiteral("View_KeyboardNetwork"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kNetworkRows);
    m_address = makeAddressEntry(160, 71);
    m_mask = makeAddressEntry(160, 121);
    m_gateway = makeAddressEntry(510, 71);
    // Enter only moves on from address to address; OK alone completes.
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_NUMERIC, false);
    (void)m_softKeyboard->setKeyMask(QRegExp(QStringLiteral("[0-9]")));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_network"));
}

View_KeyboardNetwork::~View_KeyboardNetwork() {}

Widget_LineEditIPAddress* View_KeyboardNetwork::makeAddressEntry(int left, int top)
{
    Widget_LineEditIPAddress* entry = new Widget_LineEditIPAddress(this, QRect(left, top, 250, 48), 13, true);
    connect(entry, &Widget_LineEditIPAddress::keyPress, this, &View_KeyboardNetwork::keyPressAddress);
    return entry;
}

bool View_KeyboardNetwork::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    return options.contains(QStringLiteral("_ViewName"));
}

jerr_t View_KeyboardNetwork::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_NOT_FOUND;
    }
    bool ok = false;
    // A missing or non-numeric index leaves ok false and falls back to 0, the address entry. A
    // number above 2 is kept here and turned down later by setDefaultFocus.
    const unsigned int index = options.value(QStringLiteral("_ParameterIndex")).toUInt(&ok);
    m_parameterIndex = ok ? index : 0;
    m_requestingView = options.value(QStringLiteral("_ViewName")).toString();
    const struct {
        const char* key;
        Widget_LineEditIPAddress* entry;
    } keys[] = {{"_IPAddress", m_address}, {"_SubnetMask", m_mask}, {"_GatewayAddress", m_gateway}};
    // An address missing from the options leaves its entry's text as it is.
    for (const auto& key : keys) {
        if (options.contains(QString::fromLatin1(key.key))) {
            (void)key.entry->setText(options.value(QString::fromLatin1(key.key)).toString());
            (void)key.entry->setSelection(0, 0);
        }
    }
    if (options.contains(QStringLiteral("_IPAddress"))) {
        m_address->setFocus();
    }
    return UIWidgets::RES_NONE;
}

// Returns 0 only when the settings took the addresses. checkStaticAddress turns the three texts
// into address, mask and gateway, so these are used only after it has succeeded; both failures
// show the same warning.
unsigned int View_KeyboardNetwork::setAddressData()
{
    OSSUPPORT::IPv4Address address;
    OSSUPPORT::IPv4Address mask;
    OSSUPPORT::IPv4Address gateway;
    // Addresses the interface cannot work with never reach it.
    if (UIWidgets::isError(
            entry::checkStaticAddress(m_address->text(), m_mask->text(), m_gateway->text(), address, mask, gateway))) {
        (void)WMSG::requestWarningMessage("WMID_NETADDRESS_ERROR");
        return kFail;
    }
    // The local string keeps the pointer from c_str() valid during the call.
    const std::string port = TavrinProductInfo::getInstance().etherPort();
    const unsigned int result = TavrinNetworkSettings::getInstance().SetStaticIPConfig(port.c_str(), address, mask,
                                                                                       gateway);
    if (result != 0) {
        (void)WMSG::requestWarningMessage("WMID_NETADDRESS_ERROR");
    }
    return result;
}

unsigned int View_KeyboardNetwork::onDone()
{
    // A failure returns before the base onDone, so the typed addresses remain for correction.
    if (setAddressData() != 0) {
        return kFail;
    }
    // takeOptions accepts an empty view name, and then there is no view to refresh.
    if (!m_requestingView.isEmpty()) {
        (void)getGUISystem().sendRefreshViewEvent(m_requestingView, false);
    }
    (void)WMSG::requestWarningMessage("WMID_GENERIC_DONE");
    return View_AbstractIncoming::onDone();
}

// Return moves from address to mask, from mask to gateway and from gateway back to address; other
// keys are left alone here.
void View_KeyboardNetwork::keyPressAddress(Widget_LineEditIPAddress* pLineEdit, QKeyEvent* pKeyEvent)
{
    if (pLineEdit == nullptr || !entry::isReturnKey(pKeyEvent)) {
        return;
    }
    if (pLineEdit == m_address) {
        m_mask->setFocus();
    } else if (pLineEdit == m_mask) {
        m_gateway->setFocus();
    } else if (pLineEdit == m_gateway) {
        m_address->setFocus();
    }
}

bool View_KeyboardNetwork::focusNextPrevChild(bool next)
{
    Widget_LineEditIPAddress* const ring[3] = {m_address, m_mask, m_gateway};
    for (int i = 0; i < 3; ++i) {
        if (ring[i]->hasFocusChildren()) {
            // Going back is written as two steps forward, since (0 - 1) % 3 is -1 in C++. From the
            // mask (1), next gives 2, the gateway, and previous gives (1 + 2) % 3 = 0, the
            // address.
            ring[(i + (next ? 1 : 2)) % 3]->setFocus();
            return true;
        }
    }
    return false;
}

unsigned int View_KeyboardNetwork::setDefaultFocus()
{
    // A view that is not the current focused one must not take the focus, and the bound on the
    // index keeps the access below inside the ring's three elements.
    if (!isCurrentFocusedView() || m_parameterIndex > 2) {
        return kFail;
    }
    Widget_LineEditIPAddress* const ring[3] = {m_address, m_mask, m_gateway};
    ring[m_parameterIndex]->setFocus();
    return 0;
}

unsigned int View_KeyboardNetwork::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN
