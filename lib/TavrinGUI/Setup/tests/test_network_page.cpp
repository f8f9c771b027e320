// The network page on a running console core with the real network
// settings service: the mode buttons and boxes follow the service, every
// change goes through the pop-up it opens, the Network right guards them,
// and the PIN shows only as mask characters.
#include "InfoPagesSupport.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTimerEvent>

#include "TavrinCore/TavrinNetworkSettings.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Setup/View_SettingNetwork.h"

using namespace infopages;
using TAVRIN::TavrinNetworkSettings;
using TAVRIN::View_SettingNetwork;

namespace {

// Drives the page with taps and reads the outcome from three places: the console's value tree, the
// requests recorded in the hub and the settings service itself. The service is a single instance,
// so the fixture saves the settings of eth0 before each of its tests and puts them back
// afterwards. Tests choose DHCP or a static address first and open the page after that, then tap
// and settle before they check anything. An accepted tap on a mode button or a box leaves the page
// locked, so endLock comes before the next tap.
const char* const kMode = "/ConsoleStatus/GUI:0/View_SettingNetwork:0/Mode:0";
const char* const kPin = "/Setup/CommSession:0/ZivuduDod:0/Password:0";
const char* const kName = "/StaticSetup/Network:0/DeviceName:0";

JVariant text(const char* value)
{
    return TAVRIN::entry::textValue(QString::fromUtf8(value));
}

class NetworkPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        signIn(0);
        bool link = false;
        (void)service().GetIPSettings("eth0", link, m_dhcp, m_ip, m_mask, m_gateway);
    }
    // User 0 is signed in before the values are written back, because the rights test ends with
    // user 2 signed in and the Network right off.
    void TearDown() override
    {
        c.close("LayerService");
        signIn(0);
        (void)c.set(kNetworkRightOf2, JVariant(1u));
        (void)c.set(kPin, text(""));
        (void)c.set(kName, text(""));
        // The saved address, mask and gateway matter only when the port was static.
        // completedSettings follows either call so that the service is not left busy for the next
        // test.
        if (m_dhcp) {
            (void)service().SetDHCPConfig("eth0");
        } else {
            (void)service().SetStaticIPConfig("eth0", m_ip, m_mask, m_gateway);
        }
        (void)service().completedSettings();
        c.reset();
    }
    static TavrinNetworkSettings& service() { return TavrinNetworkSettings::getInstance(); }
    // A failed ASSERT returns from this helper only; the calling test carries on, so its later
    // checks may fail as well.
    static void useStatic()
    {
        ASSERT_EQ(0u, service().SetStaticIPConfig("eth0", OSSUPPORT::IPv4Address("10.1.2.3"),
                                                  OSSUPPORT::IPv4Address("255.255.0.0"),
                                                  OSSUPPORT::IPv4Address("10.1.0.1")));
        (void)service().completedSettings();
    }
    static void useDhcp()
    {
        ASSERT_EQ(0u, service().SetDHCPConfig("eth0"));
        (void)service().completedSettings();
    }
    // The result can be null when the view did not open, so callers assert it before use.
    View_SettingNetwork* open()
    {
        EXPECT_TRUE(openView("View_SettingNetwork", QMap<QString, QVariant>{{"_LeftButton", "View_SettingMenu"}}));
        c.settle();
        return viewOf<View_SettingNetwork>("View_SettingNetwork");
    }
    static UIWidgets::PAButton* button(View_SettingNetwork& v, unsigned int tag)
    {
        return qobject_cast<UIWidgets::PAButton*>(v.tagged(tag));
    }
    // Ends the lock without waiting: the page is handed a timer event with its own lock timer id.
    // sendEvent delivers it at once, so the lock state can be checked on the next line. The page
    // must be locked on entry.
    static void endLock(View_SettingNetwork& v)
    {
        ASSERT_TRUE(v.isLocked());
        QTimerEvent tick(v.lockTimerId());
        QCoreApplication::sendEvent(&v, &tick);
        EXPECT_FALSE(v.isLocked());
    }
    Console& c = infoConsole();
    Gate gate;
    // Members are built before SetUp and destroyed after TearDown, so this object exists both
    // while eth0 is saved and while it is restored.
    EtherPort port{"eth0"};
    bool m_dhcp = true;
    OSSUPPORT::IPv4Address m_ip, m_mask, m_gateway;
};

}  // namespace

TEST_F(NetworkPage, TheModeButtonsBoxesAndRefreshFollowTheService)
{
    // The mode value is 0 for DHCP and 1 for a static address. The static row expects the address
    // that useStatic sets.
    struct Case {
        bool dhcp;
        unsigned int mode;
        const char* ip;
    } cases[] = {{true, 0, "0.0.0.0"}, {false, 1, "10.1.2.3"}};
    for (const Case& k : cases) {
        if (k.dhcp) {
            useDhcp();
        } else {
            useStatic();
        }
        View_SettingNetwork* v = open();
        ASSERT_NE(nullptr, v);
        EXPECT_EQ(k.dhcp, v->isDHCP());
        EXPECT_EQ(k.mode, c.get(kMode).toUInt32());
        // The two buttons exclude each other: DHCP gives 0 and 1 here, a static address gives 1
        // and 0.
        EXPECT_EQ(k.dhcp ? 0 : 1, button(*v, View_SettingNetwork::TAG_STATIC)->currentState());
        EXPECT_EQ(k.dhcp ? 1 : 0, button(*v, View_SettingNetwork::TAG_DHCP)->currentState());
        for (unsigned int tag : {View_SettingNetwork::TAG_IP, View_SettingNetwork::TAG_MASK, View_SettingNetwork::TAG_GATEWAY}) {
            EXPECT_EQ(!k.dhcp, v->tagged(tag)->clickable()) << tag;
        }
        EXPECT_EQ(k.dhcp, button(*v, View_SettingNetwork::TAG_REFRESH)->isVisible());
        EXPECT_EQ(QString(k.ip), v->addressText(View_SettingNetwork::TAG_IP));
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("network_%1").arg(k.dhcp ? "dhcp" : "static")).isEmpty());
        // The page is closed so that the next case opens it again after its own mode change.
        c.close("LayerService");
    }
}

TEST_F(NetworkPage, StaticIpUnderDhcpOpensTheKeyboardWithTheDefaultsAndKeepsTheMode)
{
    useDhcp();
    View_SettingNetwork* v = open();
    ASSERT_NE(nullptr, v);
    c.hub.requests.clear();
    tap(button(*v, View_SettingNetwork::TAG_STATIC));
    c.settle();
    const viewtest::Request* keyboard = c.hub.lastRequest("View_KeyboardNetwork");
    ASSERT_NE(nullptr, keyboard);
    // The static button asks for parameter 0, while the gateway box in the next test asks for 2.
    EXPECT_EQ(0u, keyboard->options.value("_ParameterIndex").toUInt());
    EXPECT_EQ(QString("View_SettingNetwork"), keyboard->options.value("_ViewName").toString());
    EXPECT_EQ(QString("192.168.0.2"), keyboard->options.value("_IPAddress").toString());
    EXPECT_EQ(QString("255.255.255.0"), keyboard->options.value("_SubnetMask").toString());
    EXPECT_EQ(QString("192.168.0.1"), keyboard->options.value("_GatewayAddress").toString());
    // Opening the keyboard is not yet a change: the mode value and the button both still say DHCP.
    EXPECT_EQ(0u, c.get(kMode).toUInt32());
    EXPECT_EQ(0, button(*v, View_SettingNetwork::TAG_STATIC)->currentState());
    EXPECT_TRUE(v->isLocked());
    endLock(*v);
    // The boxes stay unclickable under DHCP when the lock ends.
    EXPECT_FALSE(v->tagged(View_SettingNetwork::TAG_IP)->clickable());
    // The PIN box does not depend on the address mode. It shows that the lock has ended and that
    // DHCP alone holds the address box back.
    EXPECT_TRUE(v->tagged(View_SettingNetwork::TAG_PIN)->clickable());

    // DHCP while DHCP is on only locks the buttons.
    c.hub.requests.clear();
    tap(button(*v, View_SettingNetwork::TAG_DHCP));
    c.settle();
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_ConfirmNetwork"));
    EXPECT_TRUE(v->isLocked());
}

TEST_F(NetworkPage, UnderAStaticAddressTheBoxesAndDhcpOpenTheirPopUps)
{
    useStatic();
    View_SettingNetwork* v = open();
    ASSERT_NE(nullptr, v);
    c.hub.requests.clear();
    tap(button(*v, View_SettingNetwork::TAG_GATEWAY));
    c.settle();
    const viewtest::Request* keyboard = c.hub.lastRequest("View_KeyboardNetwork");
    ASSERT_NE(nullptr, keyboard);
    EXPECT_EQ(2u, keyboard->options.value("_ParameterIndex").toUInt());
    // With a static address in force the keyboard starts from the current values, not from the
    // defaults of the DHCP case.
    EXPECT_EQ(QString("10.1.2.3"), keyboard->options.value("_IPAddress").toString());
    EXPECT_EQ(QString("255.255.0.0"), keyboard->options.value("_SubnetMask").toString());
    EXPECT_EQ(QString("10.1.0.1"), keyboard->options.value("_GatewayAddress").toString());
    endLock(*v);

    tap(button(*v, View_SettingNetwork::TAG_DHCP));
    c.settle();
    const viewtest::Request* confirm = c.hub.lastRequest("View_ConfirmNetwork");
    ASSERT_NE(nullptr, confirm);
    EXPECT_EQ(QString("ChangeDHCP"), confirm->options.value("_ConfirmMode").toString());
    EXPECT_EQ(QString("View_SettingNetwork"), confirm->options.value("_ViewName").toString());
    EXPECT_EQ(1u, c.get(kMode).toUInt32());
    endLock(*v);

    const struct {
        unsigned int tag;
        const char* view;
    } boxes[] = {{View_SettingNetwork::TAG_UNIT_NAME, "View_KeyboardUnitname"},
                 {View_SettingNetwork::TAG_PIN, "View_KeyboardPIN"}};
    for (const auto& box : boxes) {
        // Clearing the record each round keeps an earlier request from satisfying the check.
        c.hub.requests.clear();
        tap(button(*v, box.tag));
        c.settle();
        EXPECT_NE(nullptr, c.hub.lastRequest(box.view)) << box.view;
        endLock(*v);
    }
}

TEST_F(NetworkPage, WithoutTheNetworkRightNothingOpensAndTheModeStays)
{
    useDhcp();
    // The right is withdrawn while user 0 is still signed in; user 2 comes in afterwards.
    ASSERT_EQ(0u, c.set(kNetworkRightOf2, JVariant(0u)));
    signIn(2);
    View_SettingNetwork* v = open();
    ASSERT_NE(nullptr, v);
    c.hub.requests.clear();
    c.warnings.clear();
    tap(button(*v, View_SettingNetwork::TAG_STATIC));
    tap(button(*v, View_SettingNetwork::TAG_REFRESH));
    c.settle();
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_KeyboardNetwork"));
    EXPECT_TRUE(c.warnings.ids.contains("WMID_PERMISSION_DENIED"));
    // An accepted refresh makes the service busy, as the next test shows, so an idle service means
    // the tap never reached it.
    EXPECT_FALSE(service().isBusy());
    EXPECT_EQ(0u, c.get(kMode).toUInt32());
    EXPECT_FALSE(v->isLocked());
}

TEST_F(NetworkPage, RefreshAsksForDhcpAndDisablesTheModesWhileBusy)
{
    useDhcp();
    View_SettingNetwork* v = open();
    ASSERT_NE(nullptr, v);
    tap(button(*v, View_SettingNetwork::TAG_REFRESH));
    c.settle();
    EXPECT_TRUE(service().isBusy());
    EXPECT_FALSE(button(*v, View_SettingNetwork::TAG_STATIC)->isEnabled());
    EXPECT_FALSE(button(*v, View_SettingNetwork::TAG_DHCP)->isEnabled());
    (void)service().completedSettings();
    (void)c.hub.sendRefreshViewEvent(QStringLiteral("View_SettingNetwork"), false);
    // The button comes back only after both steps above: the service finishes, then the refresh
    // event makes the page read it again.
    EXPECT_TRUE(button(*v, View_SettingNetwork::TAG_STATIC)->isEnabled());
}

TEST_F(NetworkPage, APinShowsAsFourMaskCharactersAndNeverItself)
{
    View_SettingNetwork* v = open();
    ASSERT_NE(nullptr, v);
    // The mask character belongs to the style in use, so it is asked for here instead of being
    // written out.
    const QChar mask(QApplication::style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter));
    // The length of a PIN must not show: one digit and sixteen digits both give four characters,
    // and only an empty PIN gives none.
    struct Case {
        const char* pin;
        int shown;
    } cases[] = {{"", 0}, {"1234", 4}, {"7", 4}, {"0123456789abcdef", 4}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kPin, text(k.pin)));
        c.settle();
        EXPECT_EQ(QString(k.shown, mask), v->getPIN()) << k.pin;
    }
    ASSERT_EQ(0u, c.set(kName, text("FOH Desk")));
    c.settle();
    EXPECT_EQ(QString("FOH Desk"), v->getDeviceName());
}

// Uses no fixture, because the fixture is tied to eth0 and reads its settings in SetUp.
TEST(NetworkPageNoPort, AnUnknownPortShowsTheFailedReadAndStartsFromTheDefaults)
{
    Console& c = infoConsole();
    Gate gate;
    c.reset();
    EtherPort port("zqnone0");
    ASSERT_TRUE(openView("View_SettingNetwork"));
    c.settle();
    auto* v = viewOf<View_SettingNetwork>("View_SettingNetwork");
    ASSERT_NE(nullptr, v);
    EXPECT_TRUE(v->isDHCP());
    EXPECT_EQ(QString("0.0.0.0"), v->addressText(View_SettingNetwork::TAG_IP));
    EXPECT_EQ(QString("255.255.255.255"), v->addressText(View_SettingNetwork::TAG_MASK));
    c.hub.requests.clear();
    (void)v->showStaticIPSetting(1, false);
    const viewtest::Request* keyboard = c.hub.lastRequest("View_KeyboardNetwork");
    ASSERT_NE(nullptr, keyboard);
    EXPECT_EQ(QString("192.168.0.2"), keyboard->options.value("_IPAddress").toString());
    c.close("LayerService");
    c.reset();
}
