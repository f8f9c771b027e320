// The OS wrapper and the socket module run for the whole test program, as
// they do for the editor.
#include "oswrap/oswrap.h"
#include "vsock_test_support.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class VsockEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_EQ(0, oswrap_init());
        ASSERT_EQ(0, vsock_wrappedSocketInitModule());
    }
    void TearDown() override { vsock_wrappedSocketEndModule(); }
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new VsockEnvironment);

}  // namespace

uint16_t freePort(int type)
{
    const int fd = socket(AF_INET, type, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(sa);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
        if (fd >= 0) close(fd);
        return 0;
    }
    close(fd);
    return ntohs(sa.sin_port);
}
