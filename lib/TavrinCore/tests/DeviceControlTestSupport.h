// A console core in a temporary folder: a resources folder with the real
// descriptors and a copy of the factory presets, a user data folder, the
// product information loaded from it, and a system thread that starts and
// stops a real "DeviceControl" thread.
#ifndef TAVRINCORE_TESTS_DEVICECONTROLTESTSUPPORT_H
#define TAVRINCORE_TESTS_DEVICECONTROLTESTSUPPORT_H

#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestSupport.h"
#include "TavrinTestThreads.h"

#include <memory>
#include <string>

namespace tavrintest {

class DeviceControl : public TAVRIN::TavrinDeviceControlThread {
public:
    ~DeviceControl() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
};

// Starts one system with a device-control thread; stops it when destroyed.
class RunningCore {
public:
    RunningCore()
    {
        EXPECT_EQ(0, control.initialize("DeviceControl", 0, 2, 20000, 20000, 200, 10,
                                        TMS::AbstractMessage::getNullDataMap()));
        system.children.push_back(&control);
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
    unsigned int mmsState()
    {
        JVariant value;
        (void)system.getSysParam(value, "MMSState", 0);
        return value.toUInt32();
    }
    DeviceControl control;
    TestSystem system;
    bool started = false;
    bool stopped = false;
};

class CoreFolder {
public:
    CoreFolder(bool allDescriptors = true)
        : resources(work / "Resources"), user(work / "User"), cwd(work.path())
    {
        const std::string source = ZQ_RESOURCES_DIR;
        EXPECT_EQ(0, mkdir(resources.c_str(), 0755));
        EXPECT_EQ(0, mkdir(user.c_str(), 0755));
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
    void writeSettings(const std::string& userDataPath)
    {
        writeFile(resources + "/SystemSetting.ini", "[ProductInfo]\nApplicationType = EDITOR\n[Setting]\n"
                                                    "SystemDataPath = .\nUserDataPath = " +
                                                        userDataPath + "\n");
        TAVRIN::TavrinProductInfo::setResourcesFolder(resources);
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        EXPECT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
    }

    TempDir work;
    std::string resources;
    std::string user;
    WorkingFolder cwd;
};

}  // namespace tavrintest

#endif
