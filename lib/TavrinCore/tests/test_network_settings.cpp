// Network settings requests on a running core (the rights come from the
// user levels, the request goes to "Sync"), port identities, and the
// storage events of the device-control thread.
#include "DeviceControlTestSupport.h"

#include "TavrinCore/TavrinNetworkSettings.h"
#include "TavrinCore/TavrinPortInfo.h"

#include <gtest/gtest.h>

using namespace tavrintest;
using namespace TAVRIN;
using OSSUPPORT::IPv4Address;

// Exercises network settings requests, port identities and storage events, the first and last
// against a running core. The settings test is one long sequence over a single shared settings
// object, so each step reads values left by the steps before it. Accepted requests turn up as
// messages in core.sync and have to be waited for. The storage test calls the core's callback
// directly and reads the published status from the field collection.
TEST(NetworkSettings, RequestsGoToSyncAndKeepTheValuesInForce)
{
    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    TavrinNetworkSettings& settings = TavrinNetworkSettings::getInstance();
    ASSERT_EQ(0x80000000u, settings.setObserver(core.control));  // the core is the observer already

    // dhcp starts false to show that even the refused lookup of "ETH0" writes its outputs: it
    // comes back true. The name is matched with its case, as "eth0" is accepted below.
    bool linkUp = true, dhcp = false;
    IPv4Address address, mask, gateway;
    EXPECT_EQ(0x80000000u, settings.GetIPSettings("ETH0", dhcp, address, mask, gateway));
    EXPECT_EQ("255.255.255.255", mask.get());
    EXPECT_TRUE(dhcp);

    ASSERT_EQ(0u, settings.SetIsLinkUp("eth0", false));
    ASSERT_EQ(0u, settings.SetStaticIPConfig("eth0", IPv4Address("192.168.0.2"), IPv4Address("255.255.255.0"),
                                             IPv4Address("192.168.0.1")));
    ASSERT_EQ(0u, settings.GetIPSettings("eth0", linkUp, dhcp, address, mask, gateway));
    EXPECT_FALSE(dhcp);
    EXPECT_EQ("192.168.0.2", address.get());
    EXPECT_TRUE(settings.isBusy());

    // With the link up the values wait for the completion.
    ASSERT_EQ(0u, settings.SetIsLinkUp("eth0", true));
    ASSERT_EQ(0u, settings.SetStaticIPConfig("eth0", IPv4Address("10.0.0.9"), IPv4Address("255.0.0.0"),
                                             IPv4Address("10.0.0.1")));
    ASSERT_EQ(0u, settings.GetIPSettings("eth0", dhcp, address, mask, gateway));
    EXPECT_EQ("192.168.0.2", address.get());

    // Unlike the static request before it, this one shows at once even with the link up. One
    // completedSettings then ends the busy state left by the requests.
    ASSERT_EQ(0u, settings.SetDHCPConfig("eth0"));
    ASSERT_EQ(0u, settings.GetIPSettings("eth0", dhcp, address, mask, gateway));
    EXPECT_TRUE(dhcp);
    EXPECT_EQ("0.0.0.0", address.get());
    EXPECT_EQ(0u, settings.completedSettings());
    EXPECT_FALSE(settings.isBusy());
    ASSERT_EQ(0u, settings.SetIsLinkUp("eth0", false));

    // Two static requests and one DHCP request make three messages; changing the link state sends
    // none. The DHCP message carries no address, so its text is null.
    ASSERT_TRUE(waitUntil([&] { return core.sync.messages().size() >= 3; }));
    const std::vector<TMS::AbstractMessage> sent = core.sync.drainedMessages();
    ASSERT_EQ(3u, sent.size());
    EXPECT_STREQ("ConfigNetwork", sent[0].data("CommandName").toString());
    EXPECT_STREQ("192.168.0.2", sent[0].data("IPAddress").toString());
    EXPECT_EQ(0, sent[0].data("isDHCP").toInt32());
    EXPECT_EQ(1, sent[2].data("isDHCP").toInt32());
    EXPECT_EQ(nullptr, sent[2].data("IPAddress").toString());

    // Without the network right nothing is sent.
    MMSFUNC::MMSAddress right(&core.control.fieldCollection(), 5, nullptr,
                              "UserAccount/ZQ/UserLevel/General/Network");
    ASSERT_EQ(0u, right.setValue(JVariant(0u)));
    EXPECT_EQ(0x80000000u, settings.SetDHCPConfig("eth0"));
    // Leaves time for a wrongly sent message to arrive. The count stays three, not zero, because
    // drainedMessages does not empty the list.
    settle();
    EXPECT_EQ(3u, core.sync.messages().size());
}

TEST(NetworkSettings, PortIdentities)
{
    TavrinPortInfo port(5, 3);
    EXPECT_TRUE(port.IsOutputPort());
    EXPECT_FALSE(port.isValid());
    EXPECT_EQ(0x80000000u, port.set(2, 16));
    EXPECT_EQ(0x80000000u, port.set(3, 1));
    EXPECT_EQ(0u, port.set(2, 15));
    // A refused set or setId leaves the port as it was, so it still equals (2, 15).
    EXPECT_EQ(0x80000000u, port.setId(0));
    EXPECT_EQ(TavrinPortInfo(2, 15), port);
    EXPECT_TRUE(TavrinPortInfo(6, 1).IsInputPort());
}

TEST(DeviceControlCallbacks, StorageEventsArePublished)
{
    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    MMSFUNC::MMSAddress status(&core.control.fieldCollection(), 7, nullptr, "USBStorage/ConnectStatus");
    auto read = [&] {
        JVariant value;
        (void)status.getValue(value);
        return value.toInt32();
    };
    struct Case {
        unsigned int event;
        int status;
    } cases[] = {{3, 3}, {2, 0}, {0, 1}, {4, 2}, {5, 2}, {1, 2}};
    // The event number is not the status: 2 gives 0, 0 gives 1, and 4, 5 and 1 share 2.
    for (const Case& c : cases) {
        core.control.onStorageStatusChanged(c.event);
        EXPECT_EQ(c.status, read()) << c.event;
    }
}
