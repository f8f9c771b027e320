// zq-console-peer: a headless console for the link tests. It runs the
// console's own core (parameter tree, "DeviceControl", scenes, libraries)
// as ApplicationType "FIRMWARE" in a user data folder of its own, and the
// console side of the link on the given address until it is ended.
//
//   zq-console-peer --address A --interface IF --folder DIR [--model ZQ8]
//                   [--version 1.0] [--password TEXT] [--other-editor]
//                   [--control DIR] [--arrivals FIFO]
#include "ConsolePeerLink.h"

#include "TMS/AbstractMessage.h"
#include "TMS/ThreadRepository.h"
#include "TavrinClientSystemThread.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinSCP/TavrinSCPServerThread.h"
#include "vsock/vsock.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Filled by main's argument loop before any thread is made and not written afterwards, so
// makeResources and makeLink read it without a lock.
consolepeer::Options g_Options;
// Written by the signal handler and polled by main. A handler may do very little beyond setting
// such a flag, so the whole teardown stays in main.
std::atomic<bool> g_Stop{false};

void onSignal(int)
{
    g_Stop = true;
}

// Has the signature setChildMaker takes; main registers it for CHILD_SYNC, so this link stands
// where the editor has its sync thread.
TMS::AbstractThread* makeLink()
{
    return new consolepeer::ConsolePeerLink(g_Options);
}

// A console serves SCP controllers.
TMS::AbstractThread* makeScpServer()
{
    return new TAVRIN::TavrinSCPServerThread();
}

// A resources folder like the program's, whose settings say "console" and
// keep the user data below folder.
bool makeResources(const std::string& folder)
{
    const std::string resources = folder + "/Resources";
    (void)mkdir(folder.c_str(), 0700);
    (void)mkdir(resources.c_str(), 0700);
    DIR* dir = opendir(ZQ_RESOURCES_DIR);
    if (dir == nullptr) {
        return false;
    }
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // SystemSetting.ini is left out because the stream below writes to that name: through a
        // link it would overwrite the file in ZQ_RESOURCES_DIR.
        if (name == "." || name == ".." || name == "SystemSetting.ini") {
            continue;
        }
        // symlink() fails on a name that exists, so a link left by an earlier run in the same
        // folder is removed first.
        const std::string link = resources + "/" + name;
        (void)unlink(link.c_str());
        (void)symlink((std::string(ZQ_RESOURCES_DIR) + "/" + name).c_str(), link.c_str());
    }
    closedir(dir);
    std::ofstream ini(resources + "/SystemSetting.ini");
    ini << "[ProductInfo]\nApplicationType = FIRMWARE\n\n[Setting]\nSystemDataPath = .\nUserDataPath = " << folder
        << "/data\nStoragePath = " << folder << "/storage\nEtherPort = " << g_Options.interfaceName
        << "\nSCPListenAddress = " << g_Options.address << "\n";
    // False when the file could not be opened; main then ends with 2 before it makes a thread.
    return static_cast<bool>(ini);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        // The one option without a value: it is handled before the check for a next argument and
        // may therefore stand last.
        if (arg == "--other-editor") {
            g_Options.otherEditor = true;
            continue;
        }
        if (next == nullptr) {
            std::fprintf(stderr, "console peer: %s needs a value\n", arg.c_str());
            return 2;
        }
        // Steps over the value. With "--address A --folder D", i is 1 at --address, becomes 2 here
        // and 3 by the loop, which is --folder.
        ++i;
        if (arg == "--address") {
            g_Options.address = next;
        } else if (arg == "--interface") {
            g_Options.interfaceName = next;
        } else if (arg == "--folder") {
            folder = next;
        } else if (arg == "--model") {
            g_Options.model = next;
        } else if (arg == "--version") {
            g_Options.version = next;
        } else if (arg == "--password") {
            g_Options.password = next;
        } else if (arg == "--control") {
            g_Options.control = next;
        } else if (arg == "--arrivals") {
            g_Options.arrivals = next;
        } else {
            std::fprintf(stderr, "console peer: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    // The order counts: makeResources writes the address into the settings and creates the folder,
    // so both must be given before it runs, and chdir needs the folder it made.
    if (g_Options.address.empty() || folder.empty() || !makeResources(folder) || chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "console peer: --address and a writable --folder are needed\n");
        return 2;
    }
    (void)signal(SIGTERM, onSignal);
    (void)signal(SIGINT, onSignal);

    // Made before the threads and deleted after them, as the last step of main.
    TMS::TMSystem* threads = new TMS::TMSystem();
    (void)vsock_wrappedSocketInitModule();
    TAVRIN::TavrinProductInfo::setResourcesFolder(folder + "/Resources");
    TAVRIN::TavrinProductInfo& product = TAVRIN::TavrinProductInfo::getInstance();
    (void)product.initialize();
    // Stays PRODUCT_NONE when no name equals --model exactly, letter case included; the check
    // below then ends the program.
    TAVRIN::TavrinProductInfo::ProductType model = TAVRIN::TavrinProductInfo::PRODUCT_NONE;
    for (unsigned int type = 1; type < TAVRIN::TavrinProductInfo::PRODUCT_TYPE_NUM; ++type) {
        if (g_Options.model == TAVRIN::TavrinProductInfo::kProductNames[type]) {
            model = type;
        }
    }
    // makeResources wrote FIRMWARE, so another application type here means that its settings did
    // not take effect.
    if (model == TAVRIN::TavrinProductInfo::PRODUCT_NONE ||
        product.applicationType() != TAVRIN::TavrinProductInfo::APP_FIRMWARE) {
        std::fprintf(stderr, "console peer: unknown model %s or settings not read\n", g_Options.model.c_str());
        return 2;
    }
    (void)product.setProductType(model, true);
    (void)mkdir(product.dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false).c_str(), 0700);

    // The makers are static and in place just while the constructor below runs. They must be set
    // before it and are taken back after it, so that a later system thread would not inherit them.
    TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_SYNC, &makeLink);
    TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_SCP_SERVER, &makeScpServer);
    TAVRIN::TavrinClientSystemThread* system = new TAVRIN::TavrinClientSystemThread();
    TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_SYNC, nullptr);
    TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_SCP_SERVER, nullptr);
    // start() is tried only after initialize() returned 0. Failing here gives exit code 1, where
    // bad options or settings give 2.
    if (system->initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()) != 0 ||
        system->start(TMS::AbstractMessage::getNullDataMap()) != 0) {
        std::fprintf(stderr, "console peer: the threads do not start\n");
        return 1;
    }
    // The flag is looked at every 20 ms, so the teardown begins at most about that long after the
    // signal.
    while (!g_Stop) {
        usleep(20000);
    }
    // Teardown runs in the reverse order of the setup: the system thread goes while the product
    // settings, the sockets and the TMSystem still exist.
    delete system;
    (void)product.finalize();
    vsock_wrappedSocketEndModule();
    delete threads;
    return 0;
}
