// Module start and end, creation checks, socket ids and the fixed tables.
#include "vsock/vsock_internal.h"
#include "vsock_test_support.h"

#include <vector>

namespace {

TEST(VsockModule, EndedModuleRefusesEveryOperationAndStartsAgain)
{
    vsock_wrappedSocketEndModule();
    vsock_wrappedSocketEndModule();  // not running: nothing happens
    EXPECT_EQ(VSOCK_E_OBJ, createSocket(NETC_SOCK_UDP, 0, ipv4(127, 0, 0, 1)));
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketDeleteSock(0));
    uint8_t byte = 0;
    netc_endpoint ep = loopback(9);
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketSendUdp(0, &byte, 1, &ep, -1));
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketRslvHostAddr(nullptr));
    netc_ifaddr ifs[4];
    EXPECT_EQ(VSOCK_E_OBJ, vsock_wrappedSocketGetLocalAddr(0, 0, ifs, 4));

    ASSERT_EQ(0, vsock_wrappedSocketInitModule());
    EXPECT_EQ(0, vsock_wrappedSocketInitModule());  // running: nothing changes
    EXPECT_EQ(VSOCK_MODULE_RUNNING, vsock_moduleState());
    EXPECT_EQ(0, vsock_wrappedSocketRslvHostAddr(nullptr));
    EXPECT_EQ(0, vsock_wrappedSocketGetDefaultGwAddr(nullptr));

    // The restarted task serves sockets.
    const int id = createSocket(NETC_SOCK_UDP, 0, ipv4(127, 0, 0, 1));
    ASSERT_GE(id, 0);
    EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(id));
}

void idleEntry(void*) {}

TEST(VsockModule, StartReportsATaskThatCannotBeMade)
{
    vsock_wrappedSocketEndModule();
    // Take every free task id so that the socket task cannot be created.
    std::vector<unsigned short> taken;
    T_OSF_CTSK ct{};
    ct.task = idleEntry;
    ct.name = "filler";
    for (unsigned short id = 0; oswrap_AcreTsk(&id, &ct) == 0;) taken.push_back(id);
    EXPECT_EQ(VSOCK_E_FAIL, vsock_wrappedSocketInitModule());
    EXPECT_EQ(VSOCK_MODULE_STOPPED, vsock_moduleState());
    EXPECT_EQ(VSOCK_E_OBJ, createSocket(NETC_SOCK_UDP, 0, ipv4(127, 0, 0, 1)));
    for (unsigned short id : taken) oswrap_DelTsk(id);
    ASSERT_EQ(0, vsock_wrappedSocketInitModule());
    EXPECT_EQ(VSOCK_MODULE_RUNNING, vsock_moduleState());
}

TEST(VsockModule, CreationRefusesBadRecords)
{
    netc_sock_cre_prm prm{};
    prm.kind = NETC_SOCK_UDP;
    prm.local = ipv4(127, 0, 0, 1);
    netc_sock_opt opt = recordingOption();

    struct Case {
        uint32_t kind;
        uint32_t family;
        uint32_t flags;
        bool callback;
    };
    const Case cases[] = {
        {NETC_SOCK_UDP, NETC_AF_INET, 0, true},
        {NETC_SOCK_UDP, NETC_AF_INET, NETC_SOCK_OPT_CALLBACK, false},
        {3, NETC_AF_INET, NETC_SOCK_OPT_CALLBACK, true},
        {NETC_SOCK_UDP, NETC_AF_NONE, NETC_SOCK_OPT_CALLBACK, true},
    };
    for (const Case& c : cases) {
        prm.kind = c.kind;
        prm.local.family = c.family;
        opt.flags = c.flags;
        opt.callback = c.callback ? &EventLog::callback : nullptr;
        EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketCreateSock(&prm, &opt));
    }
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketCreateSock(nullptr, &opt));
    // A UDP socket needs an IPv4 local address.
    prm.kind = NETC_SOCK_UDP;
    prm.local.family = NETC_AF_INET6;
    opt = recordingOption();
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketCreateSock(&prm, &opt));
}

TEST(VsockModule, ThirtyTwoDescriptorsLimitOpenSockets)
{
    std::vector<int> ids;
    for (int i = 0; i < VSOCK_DESC_MAX; ++i) {
        const int id = createSocket(NETC_SOCK_TCP_CLIENT, 0, ipv4(127, 0, 0, 1));
        ASSERT_EQ(i, id) << "created sockets get the lowest free ids";
        ids.push_back(id);
    }
    EXPECT_EQ(VSOCK_E_NORESOURCE, createSocket(NETC_SOCK_TCP_CLIENT, 0, ipv4(127, 0, 0, 1)));
    for (int id : ids) {
        EXPECT_EQ(0, vsock_wrappedSocketDeleteSock(id));
    }
    EXPECT_EQ(VSOCK_E_NOTEXIST, vsock_wrappedSocketDeleteSock(ids[0]));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketDeleteSock(64));
}

TEST(VsockModule, ManagerChecksItsArguments)
{
    vsock_sock_manage* mng = nullptr;
    ASSERT_EQ(0, vsock_wrappedSocketGetSocketManage(&mng));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_wrappedSocketGetSocketManage(nullptr));
    EXPECT_EQ(VSOCK_E_PARAM, vsock_sockManageLock(mng, 1, 1));
    const uint8_t one = 1;
    EXPECT_EQ(VSOCK_E_PARAM, vsock_socketManageSocketProcess(mng, 64, &one, &one, &one));
    EXPECT_EQ(VSOCK_E_OBJ, vsock_socketManageSocketProcess(mng, 5, &one, &one, &one));
    EXPECT_EQ(nullptr, vsock_sockManageGetSocket(mng, 64));
    EXPECT_EQ(-1, vsock_sockManageToSelfId(mng, -1));
}

}  // namespace
