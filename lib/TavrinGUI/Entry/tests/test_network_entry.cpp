// The IP address entry and the network address pop-up: octet fields, the
// checks of a static configuration and the hand-over to the settings.
#include "EntryTestSupport.h"

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/View_KeyboardNetwork.h"
#include "TavrinGUI/Entry/Widget_LineEditIPAddress.h"
#include "UI/GUIWidget/PALineEdit.h"
#include "ossupport/Network/IPv4Address.h"

using namespace entrytest;
using TAVRIN::View_KeyboardNetwork;
using TAVRIN::Widget_LineEditIPAddress;

// Each row runs the three texts through checkStaticAddress and compares only whether the result is
// zero, so a refused row does not pin down which rule refused it. The last call then checks what
// an accepted address leaves in its output object.
TEST(StaticAddress, ChecksEveryRule)
{
    struct Case {
        const char* address;
        const char* mask;
        const char* gateway;
        bool accepted;
    };
    const Case cases[] = {
        {"192.168.0.2", "255.255.255.0", "192.168.0.1", true},
        {"192.168.000.002", "255.255.255.000", "192.168.0.001", true},  // leading zeros are decimal
        {"10.1.2.3", "255.0.0.0", "10.0.0.1", true},
        {"192.168.0.2", "255.0.255.0", "192.168.0.1", false},           // mask not contiguous
        {"192.168.0.2", "255.255.255.255", "192.168.0.1", false},       // no host part
        {"192.168.0.2", "255.255.255.254", "192.168.0.3", false},
        {"192.168.0.0", "255.255.255.0", "192.168.0.1", false},         // the network itself
        {"192.168.0.255", "255.255.255.0", "192.168.0.1", false},       // broadcast
        {"192.168.0.2", "255.255.255.0", "192.168.1.1", false},         // gateway outside
        {"192.168.0.2", "255.255.255.0", "192.168.0.255", false},       // gateway on broadcast
        {"0.0.0.0", "255.255.255.0", "192.168.0.1", false},
        {"192.168.0.2", "0.0.0.0", "192.168.0.1", false},
        {"192.168.0.2", "255.255.255.0", "0.0.0.0", false},
        {"192.168.0.256", "255.255.255.0", "192.168.0.1", false},
        {"192.168.0", "255.255.255.0", "192.168.0.1", false},
    };
    for (const Case& k : cases) {
        OSSUPPORT::IPv4Address address, mask, gateway;
        const unsigned int result = TAVRIN::entry::checkStaticAddress(k.address, k.mask, k.gateway, address, mask,
                                                                      gateway);
        EXPECT_EQ(k.accepted, result == 0) << k.address << " " << k.mask << " " << k.gateway;
    }
    OSSUPPORT::IPv4Address address, mask, gateway;
    ASSERT_EQ(0u, TAVRIN::entry::checkStaticAddress("010.001.000.009", "255.0.0.0", "10.0.0.1", address, mask,
                                                    gateway));
    EXPECT_EQ(std::string("10.1.0.9"), address.get());
}

namespace {

class NetworkEntry : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    // Runs after a failed ASSERT too, when the pop-up may still be open. The close has to finish
    // before the console is reset, and the result of the wait is dropped because a test may
    // already have emptied the layer.
    void TearDown() override
    {
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        c.reset();
    }
    // Gives nullptr when the pop-up does not open, so each test asserts on the pointer before
    // using it.
    View_KeyboardNetwork* open(const QMap<QString, QVariant>& options)
    {
        return openPopup("View_KeyboardNetwork", options) ? popup<View_KeyboardNetwork>("View_KeyboardNetwork")
                                                          : nullptr;
    }
    Console& c = console();
};

}  // namespace

TEST_F(NetworkEntry, AddressEntryFields)
{
    View_KeyboardNetwork* view = open(opts({{"_ViewName", "View_SettingNetwork"}}));
    ASSERT_NE(nullptr, view);
    Widget_LineEditIPAddress* entry = view->addressEntry();
    ASSERT_EQ(4, entry->fields().size());
    // If the four fields are evenly spaced, they are 45 pixels apart: 23 + 3 * 45 = 158.
    EXPECT_EQ(23, entry->fields()[0]->x());
    EXPECT_EQ(158, entry->fields()[3]->x());
    EXPECT_EQ(QPoint(213, 7), entry->clearButton()->pos());
    struct Case {
        const char* text;
        const char* read;
    };
    const Case cases[] = {{"192.168.0.2", "192.168.0.2"}, {"1.2.3", "0.0.0.0"}, {"1.2.3.4.5", "0.0.0.0"},
                          {"", "0.0.0.0"}, {"1.256.-1.x", "1.0.0.0"}, {"1..3.4", "1.0.3.4"},
                          {"010.1.1.1", "010.1.1.1"}};
    for (const Case& k : cases) {
        (void)entry->setText(k.text);
        EXPECT_EQ(QString(k.read), entry->text()) << k.text;
    }
    // A field takes 0 to 255 without leading zeros.
    (void)entry->setText("0.0.0.0");
    UIWidgets::PALineEdit* field = entry->fields()[1];
    field->innerEdit().clear();
    field->setFocus();
    // 2 and 25 are accepted, but 256 and then 257 would pass 255, so both last keys are dropped
    // and 25 stays.
    QTest::keyClicks(&field->innerEdit(), "2567");
    EXPECT_EQ(QString("25"), field->text());
    field->innerEdit().clear();
    // After the 0 a further digit would make a leading zero, so the 5 is refused, and the dot does
    // not become part of the field's text.
    QTest::keyClicks(&field->innerEdit(), "05.");
    EXPECT_EQ(QString("0"), field->text());
    // Left at a field's start moves to the field before; Right at the end on.
    field->setCursorPosition(0);
    QTest::keyClick(&field->innerEdit(), Qt::Key_Left);
    EXPECT_TRUE(entry->fields()[0]->innerEdit().hasFocus());
    tap(entry->clearButton());
    // An empty field also reads as 0 in the joined text, so this alone cannot tell cleared from
    // zero; the next check looks at a field itself.
    EXPECT_EQ(QString("0.0.0.0"), entry->text());
    EXPECT_TRUE(entry->fields()[0]->text().isEmpty());
}

// A refused confirm returns 0x80000000, warns and leaves the pop-up open with its entries; an
// accepted one returns 0 and closes it.
TEST_F(NetworkEntry, OkHandsOnOnlyAWorkingConfiguration)
{
    View_KeyboardNetwork* view = open(opts({{"_ViewName", "View_SettingNetwork"}, {"_IPAddress", "192.168.0.2"},
                                            {"_SubnetMask", "255.0.255.0"}, {"_GatewayAddress", "192.168.0.1"}}));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QString("192.168.0.2"), view->addressEntry()->text());
    EXPECT_FALSE(view->keyboard()->key(0x2E)->isEnabled());
    EXPECT_EQ(0x80000000u, view->confirm());
    EXPECT_EQ(QStringList({"WMID_NETADDRESS_ERROR"}), c.warnings.ids);
    EXPECT_EQ(QString("View_KeyboardNetwork"), c.current("LayerIncoming"));
    // The warnings add up in the list, so it is emptied to let the next comparison see only the
    // message of the second confirm.
    c.warnings.clear();
    waitLock(*view);
    (void)view->maskEntry()->setText("255.255.255.0");
    // Changing the mask alone was enough: the address and gateway given in the options are still
    // in their entries and now share the network 192.168.0.0.
    EXPECT_EQ(0u, view->confirm());
    EXPECT_EQ(QStringList({"WMID_GENERIC_DONE"}), c.warnings.ids);
    EXPECT_TRUE(closedOn("LayerIncoming"));
    // Without the requesting view's name the pop-up does not open.
    EXPECT_FALSE(c.open("View_KeyboardNetwork", opts({{"_IPAddress", "1.2.3.4"}})));
    EXPECT_TRUE(c.current("LayerIncoming").isEmpty());
}

// Return and Enter both step from one address to the next, and the gateway wraps round to the
// first. Neither key confirms, so the pop-up is still on its layer at the end.
TEST_F(NetworkEntry, ReturnMovesAroundTheThreeAddresses)
{
    View_KeyboardNetwork* view = open(opts({{"_ViewName", "View_SettingNetwork"}}));
    ASSERT_NE(nullptr, view);
    view->gatewayEntry()->setFocus();
    QTest::keyClick(&view->gatewayEntry()->fields()[0]->innerEdit(), Qt::Key_Return);
    EXPECT_TRUE(view->addressEntry()->hasFocusChildren());
    QTest::keyClick(&view->addressEntry()->fields()[0]->innerEdit(), Qt::Key_Enter);
    EXPECT_TRUE(view->maskEntry()->hasFocusChildren());
    EXPECT_EQ(QString("View_KeyboardNetwork"), c.current("LayerIncoming"));
}
