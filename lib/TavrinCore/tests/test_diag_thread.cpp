// The diagnosis thread on a real thread with recorded services: message
// routing, console wake-ups and the provisioning server by run mode.
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinDiagThread.h"
#include "TavrinTestThreads.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

using namespace tavrintest;
using namespace TAVRIN;

namespace {

class Services : public ITavrinDiagServices {
public:
    unsigned int initializeConsole(IWakeup& to, const char* address, unsigned short port) override
    {
        wakeup = &to;
        return note("console " + std::string(address) + ":" + std::to_string(port));
    }
    unsigned int runConsole() override { return note("run"); }
    unsigned int onReceiveRequest(const char* command, unsigned int sequence, const char* sender) override
    {
        return note("request " + std::string(command) + " " + std::to_string(sequence) + " " + sender);
    }
    unsigned int onReceiveOutputMessage(const char* text) override { return note("output " + std::string(text)); }
    unsigned int onReceiveReply(const char* command, unsigned int sequence, unsigned int result,
                                const char* message) override
    {
        return note("reply " + std::string(command) + " " + std::to_string(sequence) + " " + std::to_string(result) +
                    " " + message);
    }
    unsigned int exportLog(const char* path) override { return note("log " + std::string(path)); }
    unsigned int startProvisioning(const char* address, unsigned short port) override
    {
        return note("provision " + std::string(address) + ":" + std::to_string(port));
    }
    unsigned int stopProvisioning() override { return note("stop"); }
    unsigned int restoreIPConfig(const char*) override { return note("restore"); }

    std::vector<std::string> take()
    {
        settle();
        std::lock_guard<std::mutex> hold(m_lock);
        std::vector<std::string> taken;
        taken.swap(m_calls);
        return taken;
    }
    IWakeup* wakeup = nullptr;

private:
    unsigned int note(const std::string& call)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_calls.push_back(call);
        return 0;
    }
    std::mutex m_lock;
    std::vector<std::string> m_calls;
};

class Diag : public TavrinDiagThread {
public:
    explicit Diag(Services& services) : TavrinDiagThread(services) {}
    ~Diag() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
};

typedef std::vector<std::string> Calls;

}  // namespace

TEST(DiagThread, RoutesMessagesAndRunsTheProvisioningServerInDiagnosisMode)
{
    Services services;
    Diag diag(services);
    TestSystem system;
    ASSERT_EQ(0, diag.initialize("Diag", 0, 1, 20000, 20000, 100, 0, TMS::AbstractMessage::getNullDataMap()));
    system.children.push_back(&diag);
    ASSERT_TRUE(system.startAll("System"));
    EXPECT_EQ(Calls{"console 127.0.0.1:50001"}, services.take());

    auto send = [](unsigned int id, std::initializer_list<std::pair<const char*, const char*>> texts,
                   unsigned int sequence) {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, id);
        for (const auto& t : texts) {
            (void)message.addData(t.first, t.second);
        }
        (void)message.addData("SequenceNo", sequence);
        (void)message.addData("Result", 1u);
        EXPECT_EQ(0, message.sendWithWaiting("Diag"));
    };
    send(0, {{"CommandName", "SaveDiagLog"}, {"Path", "/tmp/diag.txt"}}, 0);
    send(0, {{"CommandName", "Other"}}, 0);
    send(DiagFramework::DiagAccessor::REQUEST_ID, {{"CommandName", "SaveDiagLog"}}, 4);
    send(DiagFramework::DiagAccessor::OUTPUT_ID, {{"Message", "hello"}}, 0);
    send(DiagFramework::DiagAccessor::RESULT_ID, {{"CommandName", "BATT"}, {"Message", "ok"}}, 5);
    // (the test's own sender has no thread of its own)
    EXPECT_EQ((Calls{"log /tmp/diag.txt", "request SaveDiagLog 4 NullThread", "output hello", "reply BATT 5 1 ok"}),
              services.take());
    ASSERT_NE(nullptr, services.wakeup);
    services.wakeup->onDiagConsoleWakeup();
    EXPECT_EQ(Calls{"run"}, services.take());

    auto publish = [&](unsigned int product, unsigned int mode) {
        EXPECT_EQ(0, system.setSysParam("ProductState", 0, JVariant(product)));
        EXPECT_EQ(0, system.setSysParam("RunMode", 0, JVariant(mode)));
        EXPECT_EQ(0, system.flushSysParam());
        return services.take();
    };
    EXPECT_EQ(Calls{}, publish(0, 2));  // not running: nothing, nothing remembered
    EXPECT_EQ(Calls{"provision 127.0.0.1:50003"}, publish(1, 2));
    EXPECT_EQ(Calls{}, publish(1, 2));
    EXPECT_EQ((Calls{"stop", "restore"}), publish(1, 1));
    EXPECT_EQ(Calls{}, publish(1, 0));
}
