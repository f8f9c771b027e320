#include <gtest/gtest.h>

#include <atomic>
#include <string.h>

#include "JMDP/tests/NetTestSupport.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "TavrinJSDP/TavrinJSDPResponder.h"

using namespace TAVRIN;

namespace {

struct Counter : ITavrinJSDPCallback {
    std::atomic<int> notices{0};
    unsigned int onJSDPCallback() override
    {
        ++notices;
        return 0;
    }
};

const unsigned char kMac[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};

}  // namespace

TEST(JsdpWrapper, ExtensionStrings)
{
    std::vector<unsigned char> bytes;
    EXPECT_EQ(0u, TavrinJSDPAbstract::addExInfo(bytes, std::string(300, 'x')));
    ASSERT_EQ(256u, bytes.size());
    EXPECT_EQ(255, bytes[0]);
    EXPECT_EQ(0u, TavrinJSDPAbstract::addExInfo(bytes, ""));
    EXPECT_EQ(257u, bytes.size());
    EXPECT_EQ(0, bytes[256]);

    struct Case {
        std::vector<unsigned char> bytes;
        std::vector<std::string> texts;
    } cases[] = {
        {{3, 'a', 'b', 'c', 0, 2, 'x', 'y'}, {"abc", "", "xy"}},
        {{2, 'a'}, {}},
        {{0}, {""}},
        {{1, 'a', 5, 'b'}, {"a"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        EXPECT_EQ(0u, TavrinJSDPAbstract::getExInfo(texts, c.bytes.data(), static_cast<unsigned int>(c.bytes.size())));
        EXPECT_EQ(c.texts, texts);
    }
    std::vector<std::string> kept = {"old"};
    const unsigned char one[] = {1, 'n'};
    EXPECT_EQ(0u, TavrinJSDPAbstract::getExInfo(kept, one, 2));
    EXPECT_EQ((std::vector<std::string>{"old", "n"}), kept);
    EXPECT_EQ(0x80000000u, TavrinJSDPAbstract::getExInfo(kept, nullptr, 2));
    EXPECT_EQ(0x80000000u, TavrinJSDPAbstract::getExInfo(kept, one, 0));
}

TEST(JsdpWrapper, ServiceList)
{
    TavrinJSDPResponder r;
    EXPECT_EQ(0x80000000u, r.addService(nullptr, "en0"));
    EXPECT_EQ(0x80000000u, r.addService("_jvqx-zq", nullptr));
    EXPECT_EQ(0u, r.addService("_jvqx-zq", "en0"));
    EXPECT_EQ(0u, r.addService("_jvqx-zq", "en0"));
    EXPECT_EQ(1u, r.services().size());
    EXPECT_EQ(0u, r.addService("_jvqx-zq", "en1"));
    EXPECT_EQ(0u, r.addService("_jvq-scp", "en0"));
    EXPECT_EQ(3u, r.services().size());
    EXPECT_EQ("en1", r.find("_jvqx-zq", "en1")->interfaceName);
    EXPECT_EQ(r.services().end(), r.find(nullptr, "en0"));
    EXPECT_EQ(r.services().end(), r.find("_jvqx", nullptr));
    EXPECT_EQ(-1, r.find("_jvqx-zq", nullptr)->handle);
    EXPECT_EQ(0x80000000u, r.setSessionEmpty("never", "en0", true));
    EXPECT_EQ(0x80000000u, r.setSessionEmpty(nullptr, "en0", true));
    EXPECT_EQ(0x80000000u, r.removeService(nullptr, "en0"));
    EXPECT_EQ(0u, r.removeService("_jvqx-zq", nullptr));
    ASSERT_EQ(1u, r.services().size());
    EXPECT_EQ("_jvq-scp", r.services()[0].name);
    EXPECT_EQ(0u, r.setIPAddress("10.0.0.1", nullptr));
    EXPECT_EQ(0u, r.setHostName(nullptr));
    EXPECT_EQ(0u, r.setMACAddress(kMac, 9));
    EXPECT_EQ(0u, r.stop());
    EXPECT_EQ(1, r.role());
    EXPECT_EQ(2, TavrinJSDPListener::getInstance().role());
}

TEST(JsdpWrapper, InitializeOnceAndShareTheEngine)
{
    Counter a, b;
    TavrinJSDPListener& listener = TavrinJSDPListener::getInstance();
    TavrinJSDPResponder& responder = TavrinJSDPResponder::getInstance();
    EXPECT_EQ(0x80000000u, listener.initialize(nullptr, "ZQ8", &a));
    EXPECT_EQ(0x80000000u, listener.initialize("Jolvar Corporation", nullptr, &a));
    ASSERT_EQ(0u, listener.initialize("Jolvar Corporation", "ZQ8", &a));
    EXPECT_EQ(0x80000000u, listener.initialize("Jolvar Corporation", "ZQ8", &a));
    EXPECT_EQ(0u, responder.initialize("Jolvar Corporation", "ZQ8", &b));  // the engine already runs
    EXPECT_EQ(0u, responder.finalize());
    EXPECT_EQ("", responder.productName());
    EXPECT_EQ(0u, listener.finalize());
    EXPECT_EQ(0x80000000u, listener.finalize());  // the engine was stopped
    // Started again after a full stop.
    ASSERT_EQ(0u, listener.initialize("Jolvar Corporation", "ZQ8", &a));
    EXPECT_EQ(0u, listener.start());  // no services yet
    EXPECT_EQ(0u, listener.finalize());
}

// ---- end to end in a private network: listener on side A, responder on side B ----

TEST(JsdpWrapperPair, DISABLED_ListenerSide)
{
    Counter counter;
    TavrinJSDPListener& listener = TavrinJSDPListener::getInstance();
    ASSERT_EQ(0u, listener.initialize("Jolvar Corporation", "ZQ Editor", &counter));
    listener.setMACAddress(kMac, 6);
    listener.setIPAddress(zqtest::kSideA, zqtest::kNetmask);
    listener.setHostName("EditorHost");
    ASSERT_EQ(0u, listener.addService("_jvqx-zq", "va"));
    ASSERT_EQ(0u, listener.addService("_jvqx", "va"));
    // Set-ups are refused until the engine's task has attached itself, a moment after the start.
    ASSERT_TRUE(zqtest::waitFor([&] { return listener.refresh() == 0; }));

    std::vector<TavrinJSDPListener::ServiceRecord> consoles, others, all;
    const bool found = zqtest::waitFor(
        [&] {
            listener.getServices(consoles, "_jvqx-zq");
            listener.getServices(others, "_jvqx");
            return consoles.size() == 1 && others.size() == 1;
        });
    zqtest::touchFile("found");
    ASSERT_TRUE(found) << consoles.size() << " consoles, " << others.size() << " others";
    // Names match exactly: "_jvqx" is another service than "_jvqx-zq".
    EXPECT_EQ("_jvqx-zq", consoles[0].name);
    EXPECT_EQ("_jvqx", others[0].name);
    EXPECT_EQ(zqtest::kSideB, consoles[0].ipAddress);
    EXPECT_EQ("Jolvar Corporation", consoles[0].maker);
    EXPECT_EQ("ZQ8", consoles[0].productName);
    EXPECT_EQ("Console-1", consoles[0].hostName);
    EXPECT_EQ(1, consoles[0].status);  // session empty
    EXPECT_EQ(0, others[0].status);
    EXPECT_EQ(0x66, consoles[0].macAddress[5]);
    listener.getServices(all, nullptr);
    EXPECT_EQ(2u, all.size());
    EXPECT_GT(counter.notices, 0);

    // The responder goes quiet: its services age out and the listener is told.
    const int before = counter.notices;
    EXPECT_TRUE(zqtest::waitFor(
        [&] {
            listener.getServices(all, nullptr);
            return all.empty();
        }));
    EXPECT_GT(counter.notices, before);
    EXPECT_EQ(0u, listener.stop());
    EXPECT_EQ(0u, listener.removeService("_jvqx-zq", nullptr));
    EXPECT_EQ(0u, listener.finalize());
}

TEST(JsdpWrapperPair, DISABLED_ResponderSide)
{
    const unsigned char mac[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x66};
    TavrinJSDPResponder& responder = TavrinJSDPResponder::getInstance();
    ASSERT_EQ(0u, responder.initialize("Jolvar Corporation", "ZQ8", nullptr));
    responder.setMACAddress(mac, 6);
    responder.setIPAddress(zqtest::kSideB, zqtest::kNetmask);
    responder.setHostName("Console-1");
    ASSERT_EQ(0u, responder.addService("_jvqx-zq", "vb"));
    ASSERT_EQ(0u, responder.addService("_jvqx", "vb"));
    ASSERT_TRUE(zqtest::waitFor([&] { return responder.refresh() == 0; }));
    EXPECT_EQ(0u, responder.setSessionEmpty("_jvqx-zq", "vb", true));
    EXPECT_TRUE(zqtest::waitFor([] { return zqtest::fileExists("found"); }));
    EXPECT_EQ(0u, responder.stop());
    EXPECT_EQ(0u, responder.finalize());
}

TEST(JsdpWrapperPair, ListenerFindsTheResponder)
{
    if (!zqtest::namespacesAllowed()) {
        GTEST_SKIP() << "user and network namespaces are not allowed here; discovery by broadcast needs its own network";
    }
    const zqtest::PairResult r =
        zqtest::runPair("JsdpWrapperPair.DISABLED_ListenerSide", "JsdpWrapperPair.DISABLED_ResponderSide");
    EXPECT_EQ(0, r.sideA) << r.output;
    EXPECT_EQ(0, r.sideB) << r.output;
}

// ---- both roles in one process: each side announces "_jvq-scp" and looks for it ----

namespace {

// One side: the responder announces the SCP service while the listener of
// the same process finds the other side's, both on the one engine and its
// one socket on the discovery port.
void runBothRoles(const char* self, const char* other, const char* iface, unsigned char macLast, const char* doneMine,
                  const char* doneOther, bool full)
{
    const unsigned char mac[6] = {0x02, 0x11, 0x22, 0x33, 0x44, macLast};
    Counter counter;
    TavrinJSDPResponder& responder = TavrinJSDPResponder::getInstance();
    TavrinJSDPListener& listener = TavrinJSDPListener::getInstance();
    ASSERT_EQ(0u, responder.initialize("Jolvar Corporation", "ZQ8", nullptr));
    ASSERT_EQ(0u, listener.initialize("Jolvar Corporation", "ZQ8", &counter));
    for (TavrinJSDPAbstract* role : {static_cast<TavrinJSDPAbstract*>(&responder), static_cast<TavrinJSDPAbstract*>(&listener)}) {
        role->setMACAddress(mac, 6);
        role->setIPAddress(self, zqtest::kNetmask);
        role->setHostName(self);
        ASSERT_EQ(0u, role->addService("_jvq-scp", iface));
    }
    ASSERT_TRUE(zqtest::waitFor([&] { return responder.refresh() == 0 && listener.refresh() == 0; }));
    EXPECT_EQ(0u, responder.setSessionEmpty("_jvq-scp", iface, full));
    std::vector<TavrinJSDPListener::ServiceRecord> found;
    const bool seen = zqtest::waitFor(
        [&] {
            listener.getServices(found, "_jvq-scp");
            for (const TavrinJSDPListener::ServiceRecord& record : found) {
                if (record.ipAddress == other && record.status == (full ? 0 : 1)) return true;
            }
            return false;
        });
    zqtest::touchFile(doneMine);
    EXPECT_TRUE(seen) << found.size() << " services found";
    EXPECT_TRUE(zqtest::waitFor([&] { return zqtest::fileExists(doneOther); }));
    (void)responder.stop();
    (void)listener.stop();
    (void)responder.removeService("_jvq-scp", nullptr);
    (void)listener.removeService("_jvq-scp", nullptr);
    (void)listener.finalize();
    (void)responder.finalize();
}

}  // namespace

// Side A's SCP server is full, side B's has room.
TEST(JsdpWrapperPair, DISABLED_BothRolesSideA)
{
    runBothRoles(zqtest::kSideA, zqtest::kSideB, "va", 0x55, "a-found", "b-found", true);
}

TEST(JsdpWrapperPair, DISABLED_BothRolesSideB)
{
    runBothRoles(zqtest::kSideB, zqtest::kSideA, "vb", 0x66, "b-found", "a-found", false);
}

TEST(JsdpWrapperPair, BothRolesShareTheDiscoveryPortInOneProcess)
{
    if (!zqtest::namespacesAllowed()) {
        GTEST_SKIP() << "user and network namespaces are not allowed here; discovery by broadcast needs its own network";
    }
    const zqtest::PairResult r = zqtest::runPair("JsdpWrapperPair.DISABLED_BothRolesSideA", "JsdpWrapperPair.DISABLED_BothRolesSideB");
    EXPECT_EQ(0, r.sideA) << r.output;
    EXPECT_EQ(0, r.sideB) << r.output;
}
