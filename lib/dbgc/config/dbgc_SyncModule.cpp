#include <string>
#include <vector>

#include "TMS/AbstractMessage.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "ossupport/Network/NetworkInterface.h"

namespace DBGC {

namespace {
const unsigned int kSyncFail = 0x80000000u;
const char kConsoleService[] = "_jvqx-zq";

const char* const kSyncHelp[] = {
    "help | ?                 : This help\n",
    "interface                : List-up all ethernet interfaces.\n",
    "setinterface [nnn]       : Decide a interface to discover consoles. [nnn]=Interface number\n",
    "discover                 : Discover consoles.\n",
    "connect [dev] [to/from]  : Connect to [dev]. [dev]=DeviceName, [to/from]=Sync Direction\n",
    "disconnect               : Disconnect\n",
    "libsync [sw]             : Synchronize library. [sw]=\"on\" or \"off\"\n",
    "\n",
};

// One message of the console link to the sync thread. The link's password
// is never sent from here: the sync thread refuses a connect without one,
// so the debug console is no way around it.
unsigned int sendToSync(const char* command, const char* key = nullptr, const char* value = nullptr,
                        const char* key2 = nullptr, const char* value2 = nullptr)
{
    TMS::AbstractMessage message;
    unsigned int result = message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    result |= message.addData("CommandName", command);
    if (key != nullptr) {
        result |= message.addData(key, value);
    }
    if (key2 != nullptr) {
        result |= message.addData(key2, value2);
    }
    if ((result & kSyncFail) != 0) {
        return kSyncFail;
    }
    return message.sendWithWaiting("Sync");
}

std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> consoles()
{
    std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> found;
    (void)TAVRIN::TavrinJSDPListener::getInstance().getServices(found, kConsoleService);
    return found;
}

unsigned int listInterfaces(DebugConsole& console)
{
    std::vector<OSSUPPORT::NetworkInterface> interfaces;
    const unsigned int result = OSSUPPORT::GetNetworkInterfaces(interfaces);
    (void)console.startOutput();
    for (size_t i = 0; i < interfaces.size(); ++i) {
        (void)console.output("  [%2d]: %-30s = %s\n", static_cast<int>(i + 1), interfaces[i].displayName.c_str(),
                             interfaces[i].name.c_str());
    }
    (void)console.endOutput();
    return result;
}

unsigned int setInterface(const StringElement& word)
{
    std::vector<OSSUPPORT::NetworkInterface> interfaces;
    const unsigned int result = OSSUPPORT::GetNetworkInterfaces(interfaces);
    const unsigned int number = word.dec2UInt();
    if (number < 1 || number > interfaces.size()) {
        return result;
    }
    return result | sendToSync("SetInterface", "Interface", interfaces[number - 1].name.c_str());
}

unsigned int discover(DebugConsole& console)
{
    (void)console.startOutput();
    for (const TAVRIN::TavrinJSDPListener::ServiceRecord& record : consoles()) {
        const unsigned char* mac = record.macAddress;
        (void)console.output("  [%-32s]: %-15s [%02X:%02X:%02X:%02X:%02X:%02X] = %s (%s)\n", record.hostName.c_str(),
                             record.ipAddress.c_str(), mac[0], mac[1], mac[2], mac[3], mac[4], mac[5],
                             record.productName.c_str(), record.maker.c_str());
    }
    (void)console.endOutput();
    return 0;
}

unsigned int connect(const StringElement& device, const StringElement& direction)
{
    const char* sense = direction == "to" ? "ClientToServer" : direction == "from" ? "ServerToClient" : nullptr;
    if (sense == nullptr) {
        return kSyncFail;
    }
    for (const TAVRIN::TavrinJSDPListener::ServiceRecord& record : consoles()) {
        if (device.isEqual(record.hostName.c_str(), true)) {
            return sendToSync("Connect", "TargetIP", record.ipAddress.c_str(), "Direction", sense);
        }
    }
    return 0;
}
}  // namespace

unsigned int dbgSyncModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return kSyncFail;
    }
    const StringElement& command = argv[0];
    unsigned int result = kSyncFail;
    if (dbgIsHelpWord(command)) {
        return dbgPrintLines(console, kSyncHelp);
    } else if (command == "interface") {
        result = listInterfaces(console);
    } else if (command == "setinterface" && argc >= 2) {
        result = setInterface(argv[1]);
    } else if (command == "discover") {
        result = discover(console);
    } else if (command == "connect" && argc >= 3) {
        result = connect(argv[1], argv[2]);
    } else if (command == "disconnect") {
        result = sendToSync("Disconnect");
    } else if (command == "libsync" && argc >= 2) {
        result = sendToSync("LibSync", "Switch", argv[1] == "on" ? "On" : "Off");
    }
    return (result & kSyncFail) != 0 ? kSyncFail : 0;
}

}  // namespace DBGC
