// A server over fake device objects and a fake listening socket, driven
// by the test as the server thread would drive it.
#ifndef SCP_TESTS_SERVERFIXTURE_H
#define SCP_TESTS_SERVERFIXTURE_H

#include "ScpFakes.h"

#include <gtest/gtest.h>

namespace scptest {

class ServerFixture : public ::testing::Test {
protected:
    static uint32_t changed(uint16_t, uint8_t, uint32_t, uint32_t, uint32_t)
    {
        ++s_changes;
        return 0;
    }

    void SetUp() override
    {
        s_changes = 0;
        server = static_cast<SCP::ScpServer*>(SCP::createScpServer(JLIB::HeapId(0)));
        ASSERT_NE(nullptr, server);
        ASSERT_EQ(0u, server->initialize(&ServerFixture::changed, listener, device, params, meters));
    }
    void TearDown() override { SCP::destroyScpServer(server); }

    FakeConnection& child(int id) { return listener.children[id - 1]; }
    void accept(int id)
    {
        child(id).reset();
        ASSERT_EQ(0u, server->onAccepted(0, 0, static_cast<signed char>(id)));
    }
    void hangUp(int id)
    {
        child(id).connected = false;
        (void)server->onDisconnected(0, static_cast<signed char>(id));
    }
    // Bytes from the peer; what the server sent back in the meantime.
    std::string say(int id, const std::string& bytes)
    {
        child(id).input += bytes;
        (void)server->onReceived(0, static_cast<signed char>(id));
        return take(id);
    }
    std::string take(int id)
    {
        std::string out;
        out.swap(child(id).output);
        return out;
    }
    // The send buffer drained: the socket layer reports it.
    void drain(int id, unsigned int room = 100000)
    {
        child(id).room = room;
        (void)server->onSent(0, static_cast<signed char>(id));
    }
    void dirtyCheck()
    {
        uint32_t count = 0;
        (void)params.checkDirty(count);
    }

    static int s_changes;
    FakeListener listener{10};
    FakeParameters params;
    FakeMeters meters;
    FakeDevice device;
    SCP::ScpServer* server = nullptr;
};

inline int ServerFixture::s_changes = 0;

}  // namespace scptest

#endif  // SCP_TESTS_SERVERFIXTURE_H
