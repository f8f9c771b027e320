// Builds the events sent on the console link: a name and an argument text
// of "KEY:value" fields separated by one blank, values escaped.
#ifndef TAVRINCORE_TAVRINEVENTMAKER_H
#define TAVRINCORE_TAVRINEVENTMAKER_H

#include <string>

namespace TAVRIN {

class SyncStatusInfo;

class TavrinEventMaker {
public:
    enum ClientType : unsigned int { CLIENT_EDITOR = 0, CLIENT_TABMIRA = 1 };

    static unsigned int setClientTypeEvent(std::string& name, std::string& args, unsigned int clientType,
                                           unsigned int syncDirection);
    static unsigned int keepAliveEvent(std::string& name, std::string& args);
    static unsigned int recallSceneEvent(std::string& name, std::string& args, const std::string& number);
    static unsigned int transportEvent(std::string& name, std::string& args, const std::string& operation,
                                       const std::string& fileName, const std::string& number);
    static unsigned int playListSortEvent(std::string& name, std::string& args, const std::string& mode,
                                          const std::string& direction);
    static unsigned int playListChangeDirectoryEvent(std::string& name, std::string& args,
                                                     const std::string& directory, const std::string& number);
    static unsigned int playListMarkEvent(std::string& name, std::string& args, const std::string& kind,
                                          const std::string& fileName, const std::string& number);
    static unsigned int changeSelectedChEvent(std::string& name, std::string& args);
    // The same event for a channel word the caller read already (with the
    // attribute byte it decided on).
    static unsigned int changeSelectedChEvent(std::string& name, std::string& args, unsigned int channel);
    static unsigned int notifySyncStatus(std::string& name, std::string& args, const SyncStatusInfo& status);
    static unsigned int onSetClientType(std::string& name, std::string& args);
    static unsigned int onRecalledScene(std::string& name, std::string& args, const std::string& status,
                                        const std::string& number);
    static unsigned int onStoredScene(std::string& name, std::string& args, const std::string& status,
                                      const std::string& number);
    static unsigned int onSetWarningMessage(std::string& name, std::string& args, const char* id,
                                            const char* message);

    // One field appended to args (a blank first when args is not empty);
    // 0x80000000 for a key that is not letters and digits or a field of 255
    // characters or more.
    static unsigned int appendText(std::string& args, const char* key, const std::string& value);
    // Counts are unsigned and written as such.
    static unsigned int appendNumber(std::string& args, const char* key, unsigned int value);
};

}  // namespace TAVRIN

#endif
