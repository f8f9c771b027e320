// The editor's core without its GUI, for the online tests and benchmarks:
// the system thread with the real device-control and sync threads and a
// recording stand-in for the bridge, in the folder the pair shares.
#ifndef TESTS_CONSOLE_PEER_TESTS_ONLINEEDITOR_H
#define TESTS_CONSOLE_PEER_TESTS_ONLINEEDITOR_H

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "OnlinePair.h"
#include "TMS/ThreadRepository.h"
#include "TavrinClientSyncThread.h"
#include "TavrinClientSystemThread.h"
#include "TavrinCore/TavrinFacadeCollection.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestThreads.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "vsock/vsock.h"

namespace onlinepair {

// The bridge's stand-in; it also keeps each "EditorState" value it is
// published, with the moment it arrived (the benchmark times the link's
// states by them).
class Bridge : public tavrintest::Worker {
public:
    // A steady clock, so that the time between two arrivals is not bent when the wall clock is
    // set.
    typedef std::chrono::steady_clock Clock;
    struct Arrival {
        unsigned int state;
        Clock::time_point at;
    };

    Bridge() : tavrintest::Worker(16) {}
    // Picks "EditorState" out of the change and then hands the call on to Worker in either case,
    // so the base class misses no notification.
    int onChangeSystemInfo() override
    {
        JVariant value;
        if (isSysParamChanged("EditorState", 0, true) && getSysParam(value, "EditorState", 0) == 0) {
            // Taken before the lock, so that waiting for takeStates() does not shift the recorded
            // moment.
            const Clock::time_point now = Clock::now();
            std::lock_guard<std::mutex> lock(m_StatesMutex);
            // A repeat of the last kept value is dropped: 1, 1, 2, 1 is kept as 1, 2, 1. After
            // takeStates() has emptied the list, the next value is kept even if it equals the last
            // one taken.
            if (m_States.empty() || m_States.back().state != value.toUInt32()) {
                m_States.push_back({value.toUInt32(), now});
            }
        }
        return tavrintest::Worker::onChangeSystemInfo();
    }
    // The values that arrived since the last call, oldest first.
    std::vector<Arrival> takeStates()
    {
        // Swapping under the lock empties the list in one step, so a state that arrives meanwhile
        // lands in this call's result or the next one's and is not lost.
        std::lock_guard<std::mutex> lock(m_StatesMutex);
        std::vector<Arrival> taken;
        taken.swap(m_States);
        return taken;
    }

private:
    std::mutex m_StatesMutex;
    std::vector<Arrival> m_States;
};

// One pointer for the whole program, returned by reference so that makeBridge() and ~Editor() can
// set it. It owns nothing, and there is room for one Editor at a time.
inline Bridge*& bridge()
{
    static Bridge* worker = nullptr;
    return worker;
}
inline TMS::AbstractThread* makeBridge()
{
    bridge() = new Bridge();
    return bridge();
}
inline TMS::AbstractThread* makeSync()
{
    return new TAVRIN::TavrinClientSyncThread();
}

// The editor's core without its GUI: the system thread with the real
// device-control and sync threads and a recording stand-in for the bridge.
class Editor {
public:
    // Needs a living TMS::TMSystem, which the tests create first. It does not throw on a failed
    // start but leaves ready false, so a test has to check that before going on.
    Editor()
    {
        const std::string folder = pairFile("editor");
        const std::string resources = folder + "/Resources";
        (void)mkdir(folder.c_str(), 0700);
        (void)mkdir(resources.c_str(), 0700);
        // Linked by name, without SystemSetting.ini: the stream below creates that one as a file
        // of its own.
        for (const char* name : {"Descriptor", "FactoryPreset", "FactoryPresetForDOVavu", "Images", "diskinfo.sh",
                                 "format.sh", "getLabel.sh"}) {
            (void)symlink((std::string(ZQ_RESOURCES_DIR) + "/" + name).c_str(), (resources + "/" + name).c_str());
        }
        // The stream is a temporary: it is closed at the end of this statement, so the settings
        // are complete on disk before initialize() runs.
        std::ofstream(resources + "/SystemSetting.ini")
            << "[ProductInfo]\nApplicationType = EDITOR\n\n[Setting]\nSystemDataPath = .\nUserDataPath = " << folder
            << "/data\nEtherPort = va\n";
        (void)vsock_wrappedSocketInitModule();
        TAVRIN::TavrinProductInfo::setResourcesFolder(resources);
        (void)TAVRIN::TavrinProductInfo::getInstance().initialize();
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, false);
        (void)mkdir((folder + "/data").c_str(), 0700);
        TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_GUI_BRIDGE,
                                                        &makeBridge);
        TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_SYNC, &makeSync);
        system.reset(new TAVRIN::TavrinClientSystemThread());
        TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_GUI_BRIDGE, nullptr);
        TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_SYNC, nullptr);
        // The steps stop at the first failure, so a system thread that did not start is not waited
        // for. Otherwise "MMSState" has 60 s to become 1.
        ready = system->initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) ==
                    0 &&
                system->start(TMS::AbstractMessage::getNullDataMap()) == 0 &&
                waitFor([&] { return state("MMSState") == 1; }, 60000);
        if (ready) {
            bridge()->run([] {
                (void)bridge()->setSysParam("GUIState", 0, JVariant(1));
                (void)bridge()->flushSysParam();
            });
            ready = waitFor([&] { return state("ProductState") == 1; });
        }
        (void)facades.initialize("OnlineTest", nullptr);
        (void)facades.buildFacade(false, 0, 0x7F00, false);
    }
    // The facades are released while the system thread still exists. The pointer is cleared last,
    // since the bridge may be in use until the system thread is gone.
    ~Editor()
    {
        (void)facades.releaseFacade();
        system.reset();
        bridge() = nullptr;
    }

    // 0xFFFFFFFF stands for "no bridge" or "not readable", so a wait for a state such as 1 simply
    // goes on polling.
    unsigned int state(const char* key)
    {
        JVariant value;
        return bridge() != nullptr && bridge()->getSysParam(value, key, 0) == 0 ? value.toUInt32() : 0xFFFFFFFFu;
    }
    unsigned int editorState() { return state("EditorState"); }
    // Sends "CommandName" and the pairs as text to the thread named "Sync". No result comes back:
    // callers learn the outcome from editorState() or reasons().
    static void toSync(const char* command, std::initializer_list<std::pair<const char*, const char*>> data = {})
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
        (void)message.addData("CommandName", command);
        for (const auto& item : data) {
            (void)message.addData(item.first, item.second);
        }
        (void)message.sendWithWaiting("Sync");
    }
    static bool peerReady()
    {
        // peer() itself waits up to 60 s for an answer, so a single unanswered question can use up
        // the whole time.
        return waitFor([] { return peer("ready") == "yes"; }, 60000);
    }
    // Starts the client on "va" and asks for the console once it listens.
    static bool connect(const char* password, const char* direction)
    {
        if (!peerReady()) {
            return false;
        }
        // The interface comes first because it starts the client that "Connect" needs. It also
        // ends a link that is still up, so connect() is not neutral on a live one.
        toSync("SetInterface", {{"Interface", "va"}});
        toSync("Connect", {{"TargetIP", kConsole}, {"Direction", direction}, {"Password", password}});
        // True means that both commands were sent, not that the console accepted them.
        return true;
    }
    bool online(const char* password, const char* direction = "ServerToClient")
    {
        // A refusal does not end the wait early: online() then returns false after the full 60 s.
        // Tests that expect a refusal call connect() and watch reasons() instead.
        return connect(password, direction) &&
               waitFor([&] { return editorState() == TAVRIN::EDITORSTAT_SYNCHRONIZED; }, 60000);
    }
    // The "Disconnected" reasons the bridge received.
    std::vector<std::string> reasons()
    {
        // Built anew from the bridge's messages on each call. Tests poll the size and then ask
        // again for the content, so reading must not use the messages up.
        std::vector<std::string> found;
        for (const TMS::AbstractMessage& message : bridge()->drainedMessages()) {
            const char* command = message.data("CommandName").toString();
            const char* reason = message.data("Reason").toString();
            // Either text may be null when a message lacks it. A "Disconnected" without a reason
            // still counts, as an empty string.
            if (command != nullptr && std::string(command) == "Disconnected") {
                found.push_back(reason != nullptr ? reason : "");
            }
        }
        return found;
    }
    // The content digest of the configuration's first root as 32 hex digits, in the form the peer
    // answers to "digest N", so that both ends can be compared as text.
    std::string digest(unsigned int index)
    {
        const TAVRIN::TavrinMMSConfig* config = TAVRIN::getMMSConfig(index);
        // The call fills both digests; the structure's is not used further.
        unsigned char structure[16] = {0};
        unsigned char content[16] = {0};
        if (ComControl::MmsSynchronizerProtocol::calcRootDigests(facades.getFacade(index), config->roots[0].rootName,
                                                                 structure, content) != 0) {
            return "error";
        }
        std::string text;
        // Two digits and the closing zero. The padding in "%02x" keeps byte 0x0A as "0a", so 16
        // bytes give 32 characters.
        char two[3];
        for (unsigned char byte : content) {
            std::snprintf(two, sizeof(two), "%02x", byte);
            text += two;
        }
        return text;
    }

    bool ready = false;
    // A pointer, because the object can be made only after the settings and makers are in place,
    // and must go at a set point in ~Editor().
    std::unique_ptr<TAVRIN::TavrinClientSystemThread> system;
    TAVRIN::TavrinFacadeCollection facades;
};

}  // namespace onlinepair

#endif
