// The OS wrapper and the socket module run for the whole test program.
#include "oswrap/oswrap.h"
#include "vcom_test_support.h"
#include "vsock/vsock.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class VComEnvironment : public ::testing::Environment {
public:
    // The wrapper comes up before the socket module, and a failed ASSERT leaves the module
    // uninitialised.
    void SetUp() override
    {
        ASSERT_EQ(0, oswrap_init());
        ASSERT_EQ(0, vsock_wrappedSocketInitModule());
    }
    void TearDown() override { vsock_wrappedSocketEndModule(); }
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new VComEnvironment);

// Binding to port 0 lets the kernel choose, and getsockname() reads the choice back. The socket is
// closed before returning, so another program may take the port meanwhile; listenOnFreePort()
// retries for that reason. Any failure gives 0.
uint16_t freePort(int type)
{
    const int fd = socket(AF_INET, type, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(sa);
    uint16_t port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) == 0) {
        port = ntohs(sa.sin_port);
    }
    if (fd >= 0) close(fd);
    return port;
}

}  // namespace

uint16_t freeTcpPort() { return freePort(SOCK_STREAM); }
uint16_t freeUdpPort() { return freePort(SOCK_DGRAM); }
