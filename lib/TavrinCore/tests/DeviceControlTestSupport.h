// A console core in a temporary folder: a resources folder with the real
// descriptors and a copy of the factory presets, a user data folder, the
// product information loaded from it, and a system thread that starts and
// stops a real "DeviceControl" thread.
#ifndef TAVRINCORE_TESTS_DEVICECONTROLTESTSUPPORT_H
#define TAVRINCORE_TESTS_DEVICECONTROLTESTSUPPORT_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestSupport.h"
#include "TavrinTestThreads.h"

#include <atomic>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <memory>
#include <string>

#include <functional>

namespace tavrintest {

// An application thread that counts a user message of id `Marker`: once it
// is counted, the thread has handled every message and event that came
// before it.
template <class Thread, unsigned int Marker>
class MarkedThread : public Thread {
public:
    static constexpr unsigned int kMarker = Marker;
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        if (message.messageType() == TMS::MESSAGE_TYPE_USER && message.messageId() == kMarker) {
            // The thread's own facades, as the thread itself sees them.
            facadesBuilt.store(this->facadeCollection().getFacade(17) != nullptr, std::memory_order_relaxed);
            markersPassed.fetch_add(1, std::memory_order_release);
            return 0;
        }
        return Thread::onReceiveMessage(message);
    }
    // Whether the thread has built its own facades, asked on the thread:
    // it builds them when it handles "MMSState", after that reads 1, and
    // hears of no change made before.
    bool askFacadesBuilt()
    {
        const unsigned int before = markersPassed.load(std::memory_order_acquire);
        TMS::AbstractMessage marker;
        (void)marker.initialize(TMS::MESSAGE_TYPE_USER, kMarker);
        EXPECT_EQ(0, this->sendMessageWithWaiting(marker));
        return waitUntil([&] { return markersPassed.load(std::memory_order_acquire) > before; }) &&
               facadesBuilt.load(std::memory_order_relaxed);
    }
    std::atomic<unsigned int> markersPassed{0};
    std::atomic<bool> facadesBuilt{false};
};

class DeviceControlThread : public MarkedThread<TAVRIN::TavrinDeviceControlThread, 0x5E771E01u> {
public:
    ~DeviceControlThread() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        if (message.messageType() == TMS::MESSAGE_TYPE_USER && message.messageId() == kRun) {
            if (work) {
                work();
            }
            return 0;
        }
        return MarkedThread::onReceiveMessage(message);
    }
    // While recalls are held, a recall that begins on this thread waits at
    // its start, inside the recall and outside the scene lists' lock.
    unsigned int onSceneListOperated(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle& item,
                                     MMSFUNC::LIBRARY_ACTION action, unsigned int factor) override
    {
        if (action == MMSFUNC::LIBRARY_ACTION_RECALL_BEGIN) {
            std::unique_lock<std::mutex> lock(m_HoldMutex);
            if (m_HoldRecalls) {
                recallsHeld.fetch_add(1);
                m_Released.wait(lock, [this] { return !m_HoldRecalls; });
            }
        }
        return TAVRIN::TavrinDeviceControlThread::onSceneListOperated(list, item, action, factor);
    }
    void holdRecalls(bool on)
    {
        std::lock_guard<std::mutex> lock(m_HoldMutex);
        m_HoldRecalls = on;
        m_Released.notify_all();
    }
    // Recalls that have waited at the hold so far.
    std::atomic<int> recallsHeld{0};
    // A user message of this id runs `work` on the thread, between its commands.
    static constexpr unsigned int kRun = 0x5E771E02u;
    std::function<void()> work;

private:
    std::mutex m_HoldMutex;
    std::condition_variable m_Released;
    bool m_HoldRecalls = false;
};

// Starts one system with a device-control thread; stops it when destroyed.
class RunningCore {
public:
    // With the SCP server's thread, a console core's notices have a receiver.
    explicit RunningCore(bool withScpServer = false)
    {
        EXPECT_EQ(0, control.initialize("DeviceControl", 0, 2, 20000, 20000, 200, 10,
                                        TMS::AbstractMessage::getNullDataMap()));
        EXPECT_EQ(0, gui.init("GUIBridge", 3));
        EXPECT_EQ(0, sync.init("Sync", 3));
        EXPECT_EQ(0, diag.init("Diag", 3));
        system.children = {&control, &gui, &sync, &diag};
        if (withScpServer) {
            EXPECT_EQ(0, scp.init("SCPServer", 3));
            system.children.push_back(&scp);
        }
        started = system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) ==
                      0 &&
                  system.start(TMS::AbstractMessage::getNullDataMap()) == 0 &&
                  waitUntil([this] { return system.getPhase() == TMS::SystemThread::PHASE_STARTED; });
    }
    ~RunningCore() { stop(); }
    void stop()
    {
        if (!stopped) {
            stopped = true;
            (void)system.release();
        }
    }
    bool facadesBuilt() { return control.askFacadesBuilt(); }
    unsigned int mmsState()
    {
        JVariant value;
        (void)system.getSysParam(value, "MMSState", 0);
        return value.toUInt32();
    }
    // Sends a command to the device-control thread; a "Backup" after it
    // answers "GUIBridge" once everything before it was handled.
    void command(TMS::AbstractMessage message) { EXPECT_EQ(0, message.sendWithWaiting("DeviceControl")); }
    void barrier()
    {
        const size_t before = barriers();
        command(message({{"CommandName", "Backup"}, {"Target", "System"}, {"Reason", "barrier"}}));
        EXPECT_TRUE(waitUntil([&] { return barriers() > before; }));
    }
    size_t barriers()
    {
        size_t count = 0;
        for (const TMS::AbstractMessage& reply : gui.messages()) {
            const char* reason = reply.data("Reason").toString();
            count += reason != nullptr && std::string(reason) == "barrier" ? 1 : 0;
        }
        return count;
    }
    // One named value of a message: a text or a number.
    struct Arg {
        Arg(const char* key, const char* text) : key(key), text(text), number(0), isText(true) {}
        Arg(const char* key, unsigned int number) : key(key), number(number), isText(false) {}
        const char* key;
        std::string text;
        unsigned int number;
        bool isText;
    };
    static TMS::AbstractMessage message(std::initializer_list<Arg> values)
    {
        TMS::AbstractMessage made;
        (void)made.initialize(TMS::MESSAGE_TYPE_USER, 0);
        for (const Arg& value : values) {
            if (value.isText) {
                (void)made.addData(value.key, value.text.c_str());
            } else {
                (void)made.addData(value.key, value.number);
            }
        }
        return made;
    }

    DeviceControlThread control;
    Worker gui;
    Worker sync;
    Worker diag;
    Worker scp{8};
    TestSystem system;
    bool started = false;
    bool stopped = false;
};

class CoreFolder {
public:
    CoreFolder(bool allDescriptors = true)
        : resources(work / "Resources"), user(work / "User"), storage(work / "Storage"), cwd(work.path())
    {
        const std::string source = ZQ_RESOURCES_DIR;
        EXPECT_EQ(0, mkdir(resources.c_str(), 0755));
        EXPECT_EQ(0, mkdir(user.c_str(), 0755));
        EXPECT_EQ(0, mkdir(storage.c_str(), 0755));
        std::string command = "mkdir -p '" + resources + "/Descriptor' && cp -r '" + source + "/FactoryPreset' '" +
                              resources + "/'";
        for (const char* name : {"Mixing", "Processing", "FX", "Setup", "StaticSetup", "Security", "Volatile",
                                 "Status", "Calibration", "Property", "SceneList", "SceneStatus", "SceneInfo",
                                 "PresetInfo", "ProjectInfo", "ConsoleSetup", "Diagnostics", "ConsoleStatus",
                                 "Fading"}) {
            if (allDescriptors || std::string(name) != "Fading") {
                command += std::string(" && ln -s '") + source + "/Descriptor/mms_" + name + ".xml' '" + resources +
                           "/Descriptor/'";
            }
        }
        EXPECT_EQ(0, std::system(command.c_str()));
        writeSettings(user);
    }
    ~CoreFolder()
    {
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        TAVRIN::TavrinProductInfo::setResourcesFolder("");
    }
    void writeSettings(const std::string& userDataPath, const char* application = "EDITOR")
    {
        writeFile(resources + "/SystemSetting.ini", std::string("[ProductInfo]\nApplicationType = ") + application +
                                                        "\n[Setting]\n"
                                                    "SystemDataPath = .\nEtherPort = zqnone0\nStoragePath = " +
                                                        storage + "\nUserDataPath = " + userDataPath + "\n");
        TAVRIN::TavrinProductInfo::setResourcesFolder(resources);
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        EXPECT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
    }

    TempDir work;
    std::string resources;
    std::string user;
    std::string storage;
    WorkingFolder cwd;
};

}  // namespace tavrintest

#endif
