// The provisioning server over TCP on loopback with a client of the test,
// in a network namespace and a temporary static data folder of its own,
// and the two identity-file readers on hand-written contents.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ConsoleClient.h"
#include "MacBarServer/MacBarServerThread.h"
#include "MacBarServer/macbar_Identity.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestThreads.h"

using consoletest::Client;

namespace {

const unsigned short kPort = 50003;

std::string fileText(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in) return "<none>";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs body against the server thread as the diag thread starts it, in a
// temporary static data folder of its own.
int withServer(int (*body)())
{
    consoletest::Process process;
    CONSOLE_CHECK(process.ok);
    char folder[] = "/tmp/zq_macbar_XXXXXX";
    CONSOLE_CHECK(mkdtemp(folder) != nullptr && chdir(folder) == 0);  // the static data folder is "."
    TAVRIN::TavrinProductInfo::setResourcesFolder(ZQ_RESOURCES_DIR);
    CONSOLE_CHECK(TAVRIN::TavrinProductInfo::getInstance().initialize() == 0);
    (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, false);

    int result = 1;
    {
        MACBAR::MacBarServerThread server(kPort);
        tavrintest::TestSystem system;
        system.children = {&server};
        CONSOLE_CHECK(server.initialize("MacBarServer", 0, 0, 20000, 20000, 100, 100,
                                        TMS::AbstractMessage::getNullDataMap()) == 0);
        CONSOLE_CHECK(system.startAll("System"));
        CONSOLE_CHECK(zqtest::waitUntil([] { return consoletest::listening(kPort); }));
        result = body();
    }
    CONSOLE_CHECK(chdir("/") == 0);
    std::filesystem::remove_all(folder);
    return result;
}

int protocol()
{
    Client station(kPort);
    CONSOLE_CHECK(station.connected);
    auto ask = [&](const std::string& line) {
        station.send(line + "\r\n");
        return station.takeUntil("END>");
    };
    const std::string ok = "OK: END>";
    const std::string ng = "NG: END>";
    const struct {
        const char* line;
        std::string reply;
    } cases[] = {
        {"HELLO GET", ng},
        {"proname get", "OK:ZQ8        END>"},
        {"MACADR GET", ng},
        {"MACADR WRITE 1 0a1b2c3d4e5f", ok},
        {"macadr get", "OK:0A1B2C3D4E5F END>"},
        {"MACADR WRITE 2 0a1b2c3d4e5f", ng},
        {"MACADR WRITE 1 0A:1B:2C:3D:4E:5F", ng},
        {"MACADR WRITE 1 0a1b2c3d4e5g", ng},
        {"MACADR CLEAR 0", ng},
        {"MACADR CLEAR", ng},
        {"ESERI CLEAR", ok},
        {"ESERI GET", ng},
        {"ESERI WRITE abcdef0123456789", ok},
        {"ESERI GET", "OK:ABCDEF0123456789 END>"},
        {"ESERI WRITE abcdef012345678", ng},
        {"ESERI WRITE abcdef01234567890", ng},
        {"ESERI WRITE abcdef0123-45678", ng},
        {"# ESERI CLEAR\r\nPRONAME GET", "OK:ZQ8        END>"},
        {"a b c d e f g h i j k l m n o p q r s t", ng},
    };
    for (const auto& c : cases) {
        const std::string got = ask(c.line);
        if (got != c.reply) {
            fprintf(stderr, "%s: expected [%s] got [%s]\n", c.line, c.reply.c_str(), got.c_str());
            return 1;
        }
    }
    CONSOLE_CHECK_EQ(std::string("ethaddr=0A:1B:2C:3D:4E:5F"), fileText("ZQ.env"));
    CONSOLE_CHECK_EQ(std::string("ABCDEF0123456789"), fileText("ZQ.eserial"));

    // Longer than 80 characters: refused whole, never written cut.
    CONSOLE_CHECK_EQ(ng, ask("ESERI WRITE 1111222233334444" + std::string(70, ' ') + "x"));
    CONSOLE_CHECK_EQ(std::string("ABCDEF0123456789"), fileText("ZQ.eserial"));

    // A write that cannot finish keeps the old identity.
    CONSOLE_CHECK(mkdir("ZQ.env.new", 0700) == 0 && mkdir("ZQ.eserial.new", 0700) == 0);
    CONSOLE_CHECK_EQ(ng, ask("MACADR WRITE 1 112233445566"));
    CONSOLE_CHECK_EQ(ng, ask("ESERI WRITE 0000000000000000"));
    CONSOLE_CHECK_EQ(std::string("ethaddr=0A:1B:2C:3D:4E:5F"), fileText("ZQ.env"));
    CONSOLE_CHECK_EQ(std::string("ABCDEF0123456789"), fileText("ZQ.eserial"));
    CONSOLE_CHECK_EQ(std::string("OK:0A1B2C3D4E5F END>"), ask("MACADR GET"));

    CONSOLE_CHECK_EQ(ok, ask("MACADR CLEAR 1"));
    CONSOLE_CHECK_EQ(std::string("<none>"), fileText("ZQ.env"));
    CONSOLE_CHECK_EQ(ng, ask("MACADR GET"));
    return 0;
}

// The reply to line from a new client. The server still holding the last
// client closes a newcomer at once, unread: then it tries again.
std::string askAsNewClient(const std::string& line)
{
    std::string reply = "<no client served>";
    (void)zqtest::waitUntil([&] {
        Client client(kPort);
        client.send(line + "\r\n");
        (void)zqtest::waitUntil([&] { return !client.poll() || client.received.find("END>") != std::string::npos; });
        if (client.received.find("END>") == std::string::npos) return false;
        reply = client.received;
        return true;
    });
    return reply;
}

int halfLineThenReconnect()
{
    {
        Client left(kPort);
        CONSOLE_CHECK(left.connected);
        // One send: the server reads the half line in the pass that answers
        // the whole one, before it can see the client leave.
        left.send("PRONAME GET\r\nESERI WRITE ABCDEFGH");
        CONSOLE_CHECK_EQ(std::string("OK:ZQ8        END>"), left.takeUntil("END>"));
    }
    CONSOLE_CHECK_EQ(std::string("NG: END>"), askAsNewClient("12345678"));
    CONSOLE_CHECK_EQ(std::string("<none>"), fileText("ZQ.eserial"));
    // A whole line of one client is answered as before.
    CONSOLE_CHECK_EQ(std::string("OK: END>"), askAsNewClient("ESERI WRITE ABCDEFGH12345678"));
    CONSOLE_CHECK_EQ(std::string("ABCDEFGH12345678"), fileText("ZQ.eserial"));
    return 0;
}

TEST(MacBarServer, ProtocolOverTcp)
{
    RUN_IN_NETWORK_NAMESPACE([] { return withServer(protocol); });
}

TEST(MacBarServer, NewClientStartsWithAnEmptyLine)
{
    RUN_IN_NETWORK_NAMESPACE([] { return withServer(halfLineThenReconnect); });
}

TEST(MacBarServer, IdentityFiles)
{
    const struct {
        std::string bytes;
        const char* mac;  // nullptr: refused
    } macs[] = {
        {"ethaddr=0A:1B:2C:3D:4E:5F", "0A1B2C3D4E5F"},
        {"ethaddr=0a:1b:2c:3d:4e:5f\r\n", "0A1B2C3D4E5F"},
        {"ethaddr=0A1B2C3D4E5F\x1a", "0A1B2C3D4E5F"},
        {"ethaddr=0A:1B:2C:3D:4E:5F ", nullptr},
        {"ethaddr=0A:1B:2C:3D:4E", nullptr},
        {"ethaddr=0A:1B:2C:3D:4E:5F:60", nullptr},
        {"ETHADDR=0A:1B:2C:3D:4E:5F", nullptr},
        {"ethaddr=0A:1B:2C:3D:4E:5F\r\nX", nullptr},
        {"", nullptr},
    };
    for (const auto& m : macs) {
        char out[13] = "untouched";
        const unsigned int rc = MACBAR::macbar_ParseMACFile(reinterpret_cast<const unsigned char*>(m.bytes.data()),
                                                            static_cast<unsigned int>(m.bytes.size()), out, sizeof(out));
        EXPECT_EQ(m.mac != nullptr ? 0u : 0x80000000u, rc) << m.bytes;
        EXPECT_STREQ(m.mac != nullptr ? m.mac : "", out) << m.bytes;
    }
    const struct {
        std::string bytes;
        bool ok;
    } serials[] = {
        {"ABCDEF0123456789", true},  {"abcdef0123456789", false}, {"ABCDEF012345678\n", false},
        {"ABCDEF012345678", false},  {"ABCDEF0123-45678", false},
    };
    for (const auto& s : serials) {
        char out[17] = "untouched";
        const unsigned int rc = MACBAR::macbar_ParseESerialFile(
            reinterpret_cast<const unsigned char*>(s.bytes.data()), static_cast<unsigned int>(s.bytes.size()), out,
            sizeof(out));
        EXPECT_EQ(s.ok ? 0u : 0x80000000u, rc) << s.bytes;
        EXPECT_EQ(s.ok ? s.bytes : std::string(), std::string(out)) << s.bytes;
    }
    char small[12];
    EXPECT_EQ(0x80000000u, MACBAR::macbar_ParseMACFile(reinterpret_cast<const unsigned char*>("x"), 1, small, 12));
}

}  // namespace
