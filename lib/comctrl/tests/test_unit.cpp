// The link unit without a connection: initialisation, the port layout and
// names, forwarding, result conversion and the owner's notifications.
#include "DevctrlTestSupport.h"
#include "LinkTestSupport.h"
#include "comctrl/comctrl_ClientUnit.h"
#include "comctrl/comctrl_DirectorySynchronizer.h"
#include "comctrl/comctrl_EventMessenger.h"
#include "comctrl/comctrl_FileTransferer.h"
#include "comctrl/comctrl_MmsSynchronizer.h"
#include "comctrl/comctrl_ServerService.h"
#include "comctrl/comctrl_ServerUnit.h"
#include "devctrl/devctrl_ReadwriteFacade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test_unit {

using namespace ComControl;

namespace {

// Opens the direction rules to the test.
template <class Unit>
class Open : public Unit {
public:
    using Unit::directionOf;
    using Unit::isFromTarget;
};

std::string portName(const AbstractUnit& unit, unsigned int port)
{
    const UnitComponent* c = unit.component(port);
    return c != nullptr ? c->portname() : "(none)";
}

TEST(Unit, InitialisedOnce)
{
    linktest::ConnectRecorder observer;
    ClientUnit unit;
    EXPECT_EQ(0x80000003u, unit.setMmsPortName(0, "MIX"));
    EXPECT_EQ(0x80000003u, unit.periodicHandle(50));
    EXPECT_EQ(0x80000003u, unit.disconnect());
    EXPECT_EQ(0x80000003u, unit.sendEvent(0, 0, "K", ""));
    EXPECT_EQ(nullptr, unit.getMms(0));
    EXPECT_EQ(nullptr, unit.getEventExecutor(0));
    EXPECT_EQ(nullptr, unit.component(0));
    EXPECT_EQ(0u, unit.notifyPrmChanged());
    EXPECT_EQ(0x80000002u, unit.initialize(-1, 1, 0, 0, 0, &observer, 4096));
    ASSERT_EQ(0u, unit.initialize(3, 1, 2, 0, 1, &observer, 4096));
    EXPECT_EQ(1u, unit.initialize(4, 2, 2, 2, 2, &observer, 4096));
    EXPECT_EQ(3, unit.unitId());
    EXPECT_EQ(5u, unit.portCount());
    ClientUnit tooLarge;
    EXPECT_EQ(0x80000005u, tooLarge.initialize(0, 1, 0, 0, 0, &observer, 16777217u));
    EXPECT_FALSE(tooLarge.isInitialized());

    linktest::LinkThread thread;
    ServerUnit server;
    EXPECT_EQ(0x80000003u, server.connect(VCOM::VComSocketAddress(NETC_AF_INET, "127.0.0.1"), 50368));
    ASSERT_EQ(0u, server.initialize(0, 1, 0, 0, 0, VCOM::VComSocketAddress(NETC_AF_INET, "127.0.0.1"), thread,
                                    &observer, 4096));
    EXPECT_EQ(0x80000003u, server.initialize(0, 1, 0, 0, 0, VCOM::VComSocketAddress(), thread, &observer, 4096));
    EXPECT_FALSE(server.isConnected());
}

TEST(Unit, PortsFollowTheComponentOrder)
{
    ClientUnit unit;
    ASSERT_EQ(0u, unit.initialize(0, 1, 2, 0, 1, nullptr, 4096));
    EXPECT_NE(nullptr, dynamic_cast<EventMessenger*>(unit.component(0)));
    EXPECT_NE(nullptr, dynamic_cast<MmsSynchronizer*>(unit.component(1)));
    EXPECT_NE(nullptr, dynamic_cast<MmsSynchronizer*>(unit.component(2)));
    EXPECT_NE(nullptr, dynamic_cast<DirectorySynchronizer*>(unit.component(3)));
    EXPECT_NE(nullptr, dynamic_cast<FileTransferer*>(unit.component(4)));
    EXPECT_EQ(nullptr, unit.component(5));

    ClientUnit plain;
    ASSERT_EQ(0u, plain.initialize(0, 1, 1, 1, 0, nullptr, 4096));
    EXPECT_EQ(3u, plain.portCount());
    EXPECT_NE(nullptr, dynamic_cast<FileTransferer*>(plain.component(2)));
}

TEST(Unit, PortNames)
{
    ClientUnit unit;
    ASSERT_EQ(0u, unit.initialize(0, 1, 2, 1, 2, nullptr, 4096));
    EXPECT_EQ(0u, unit.setEventPortName(0, "EVT"));
    EXPECT_EQ(0u, unit.setMmsPortName(0, "MIX"));
    EXPECT_EQ(0u, unit.setMmsPortName(1, "FX"));
    EXPECT_EQ(0u, unit.setFilePortName(0, "F1"));
    EXPECT_EQ(0u, unit.setDirectoryPortName(0, "S_A"));
    EXPECT_EQ(0u, unit.setDirectoryPortName(1, "S_B"));
    const char* expected[] = {"EEVT", "MMIX", "MFX", "FF1", "DS_A", "d000", "DS_B", "d010"};
    for (unsigned int i = 0; i < 8; ++i) {
        EXPECT_EQ(expected[i], portName(unit, i)) << i;
    }
    EXPECT_EQ(0x80000002u, unit.setMmsPortName(0, "MIXX"));
    EXPECT_EQ(0x80000002u, unit.setMmsPortName(0, nullptr));
    EXPECT_EQ(0x80000002u, unit.setMmsPortName(2, "X"));
    EXPECT_EQ(0x80000002u, unit.setDirectoryPortName(2, "S_C"));
    EXPECT_EQ(0u, unit.setMmsPortName(1, ""));
    EXPECT_EQ("M", portName(unit, 2));
}

TEST(Unit, ForwardingChecksIndicesDirectionsAndOutputs)
{
    ClientUnit unit;
    ASSERT_EQ(0u, unit.initialize(0, 1, 1, 1, 1, nullptr, 4096));
    EXPECT_EQ(0x80000002u, unit.synchronizeMms(0, 0));
    EXPECT_EQ(0x80000002u, unit.synchronizeMms(0, 3));
    EXPECT_EQ(0x80000002u, unit.synchronizeMms(1, 2));
    EXPECT_EQ(0x80000002u, unit.startVDirSync(0, 0));
    EXPECT_EQ(0x80000002u, unit.startFileTransfer(1, "a", 1));
    EXPECT_EQ(0x80000002u, unit.mmsSyncStatus(0, nullptr));
    EXPECT_EQ(0x80000002u, unit.getFileStatus(nullptr, 0));
    EXPECT_EQ(0x80000002u, unit.getVDirSyncStatus(nullptr, 0));
    EXPECT_EQ(0x80000002u, unit.getVDirSyncFileProgress(nullptr, 0));
    unsigned int walk = 9;
    unsigned int pending = 9;
    EXPECT_EQ(0x80000002u, unit.getVDirSyncRequestedFileNum(&walk, &pending, 1));
    EXPECT_EQ(0u, walk);
    EXPECT_EQ(0u, pending);
    EXPECT_EQ(0u, unit.getVDirSyncRequestedFileNum(nullptr, &pending, 0));
    MMSSyncStatus status = MMSSyncStatus_Analyzed;
    EXPECT_EQ(0u, unit.mmsSyncStatus(0, &status));
    EXPECT_EQ(MMSSyncStatus_NotSynchronized, status);
    EXPECT_EQ(0u, unit.isSynchronizedMms(0));
    EXPECT_EQ(0u, unit.isMmsMatched(0));
    // Without a link a component cannot send: its refusal comes converted.
    EXPECT_EQ(0x80000007u, unit.sendEvent(0, 0, "KeepAlive", ""));

    linktest::EventRecorder executor;
    EXPECT_EQ(0u, unit.registEventExecutor(0, "Event", &executor, 240));
    EXPECT_EQ(&executor, unit.getEventExecutor(0));
    std::unique_ptr<MMS::Field> field(devctrltest::makeField());
    ASSERT_NE(field, nullptr);
    DeviceControl::ReadwriteFacade facade(field.get(), 0x10005);
    EXPECT_EQ(0u, unit.registMms(0, "Mixing", &facade, nullptr, 0, 240));
    EXPECT_EQ(&facade, unit.getMms(0));
    EXPECT_EQ(240u, static_cast<MmsSynchronizer*>(unit.component(1))->ownFactor());
    EXPECT_EQ(0u, unit.registDirectory(0, "SceneA", "/nowhere", 101, nullptr, 240, nullptr));
    EXPECT_STREQ("SceneA", static_cast<FileTransferer*>(unit.component(4))->name());
    EXPECT_EQ(0u, unit.registFileAccessor(0, "Single", nullptr, 7));
    EXPECT_EQ(0x80000002u, unit.registFileAccessor(0, std::string(25, 'n').c_str(), nullptr, 7));
    T_PROGRESS_VALUE progress = {nullptr, SyncDirection_None, 9, 9};
    EXPECT_EQ(0u, unit.getFileProgress(&progress, 0));
    EXPECT_STREQ("", progress.fileName);
    EXPECT_EQ(0u, progress.done);
}

TEST(Unit, DirectionsSeenFromEachEnd)
{
    Open<ServerUnit> server;
    Open<ClientUnit> client;
    EXPECT_TRUE(server.isFromTarget(SyncDirection_ServerToClient));
    EXPECT_FALSE(server.isFromTarget(SyncDirection_ClientToServer));
    EXPECT_TRUE(client.isFromTarget(SyncDirection_ClientToServer));
    EXPECT_FALSE(client.isFromTarget(SyncDirection_ServerToClient));
    for (unsigned int direction = 1; direction <= 2; ++direction) {
        EXPECT_EQ(direction, static_cast<unsigned int>(server.directionOf(server.isFromTarget(direction))));
        EXPECT_EQ(direction, static_cast<unsigned int>(client.directionOf(client.isFromTarget(direction))));
    }
}

TEST(Unit, SynchronisersReportTheirStateToTheOwner)
{
    linktest::ConnectRecorder observer;
    ClientUnit unit;
    ASSERT_EQ(0u, unit.initialize(2, 1, 1, 0, 1, &observer, 4096));
    EXPECT_EQ(0u, unit.notify(unit.component(0)));
    EXPECT_EQ(0u, observer.journal.size());
    EXPECT_EQ(0u, unit.notify(unit.component(1)));
    EXPECT_EQ(1u, observer.journal.count("unitStateChanged 2"));
    EXPECT_EQ(0u, unit.notify(unit.component(2)));
    EXPECT_EQ(2u, observer.journal.count("unitStateChanged 2"));
    EXPECT_EQ(0u, unit.notify(unit.component(3)));
    EXPECT_EQ(0u, unit.notify(nullptr));
    EXPECT_EQ(2u, observer.journal.size());
}

TEST(Unit, ResultConversions)
{
    const unsigned int component[][2] = {{0, 0},
                                         {4, 0},
                                         {0x80000001u, 0x80000002u},
                                         {0x80000002u, 0x80000005u},
                                         {0x80000003u, 0x80000008u},
                                         {0x80000005u, 0x80000007u},
                                         {0x80000006u, 0x80000009u},
                                         {0x80000004u, 0x8000000Fu},
                                         {0x80000000u, 0x8000000Fu}};
    for (const auto& c : component) {
        EXPECT_EQ(c[1], AbstractUnit::fromUnitComponentErr(c[0])) << std::hex << c[0];
    }
    const unsigned int vcom[][2] = {{1, 0},
                                    {0x80000003u, 0x80000008u},
                                    {0x80000004u, 0x80000008u},
                                    {0x80000005u, 0x80000006u},
                                    {0x80000080u, 0x80000002u},
                                    {0x80000081u, 0x80000007u},
                                    {0x80000082u, 0x80000004u},
                                    {0x80000083u, 0x80000005u},
                                    {0x80000084u, 0x8000000Fu}};
    for (const auto& c : vcom) {
        EXPECT_EQ(c[1], AbstractUnit::fromVComErr(c[0])) << std::hex << c[0];
    }
}

TEST(Service, RefusalsBeforeAndWithoutUnits)
{
    // The wake-up and the units outlive the service.
    linktest::LinkThread thread;
    ClientUnit units[2];
    ServerService service;
    EXPECT_EQ(0x80000008u, service.listen("127.0.0.1", 1));
    EXPECT_EQ(0x80000008u, service.runCallback());
    EXPECT_EQ(0x80000008u, service.disconnect());
    EXPECT_EQ(0x80000008u, service.onReceived(0, 1));
    EXPECT_EQ(0x80000002u, service.initialize(0, thread));
    EXPECT_EQ(0x80000002u, service.initialize(static_cast<ClientUnit**>(nullptr), 2, thread));
    ASSERT_EQ(0u, units[0].initialize(0, 1, 0, 0, 0, nullptr, 4096));
    ASSERT_EQ(0u, units[1].initialize(1, 1, 0, 0, 0, nullptr, 4096));
    ASSERT_EQ(0u, service.initialize(units, 2, thread));
    EXPECT_EQ(1u, service.initialize(units, 2, thread));
    EXPECT_EQ(&units[1], service.unit(1));
    // A session no unit holds.
    EXPECT_EQ(0x80000007u, service.onReceived(0, 5));
    EXPECT_EQ(0x80000007u, service.onDisconnected(0, 0));
    EXPECT_EQ(0x80000006u, service.listen("not an address", 1));
    EXPECT_EQ(1u, units[0].disconnect());
    EXPECT_EQ(0x80000003u, units[0].socketAccepted(0, nullptr, 1));
    EXPECT_FALSE(units[0].isValidSession());
}

}  // namespace

}  // namespace test_unit
