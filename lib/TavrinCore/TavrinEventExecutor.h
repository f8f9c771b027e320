// Carries out the console link events received from the other side. Unit
// ids are 240 plus the remote unit's index (0 to 14).
#ifndef TAVRINCORE_TAVRINEVENTEXECUTOR_H
#define TAVRINCORE_TAVRINEVENTEXECUTOR_H

#include "MMSFunc/mmsf_ListItemHandle.h"

namespace TAVRIN {

class ITavrinRecorderControl;

class TavrinEventExecutor {
public:
    static const unsigned int kFirstUnitId = 240;
    static const unsigned int kLastUnitId = 254;

    static unsigned int keepAlive(unsigned int unitId, const char* args, bool flag);
    static unsigned int changeSelectedCh(unsigned int unitId, const char* args, bool flag);
    static unsigned int notifySyncStatus(unsigned int unitId, const char* args, bool flag);
    static unsigned int onRecalledScene(unsigned int unitId, const char* args);
    static unsigned int onSetWarningMessage(unsigned int unitId, const char* args);
    static unsigned int setClientType(unsigned int unitId, const char* args);
    static unsigned int recallScene(unsigned int unitId, const char* args);
    static unsigned int storeScene(unsigned int unitId, const char* args);
    static unsigned int removeScene(unsigned int unitId, const char* args);
    static unsigned int editScene(unsigned int unitId, const char* args);
    static unsigned int transport(unsigned int unitId, const char* args);
    static unsigned int playList(unsigned int unitId, const char* args);

    // The bank of a scene number text and its item; notFound when the bank
    // exists and holds no such scene.
    static bool resolveSceneNumber(const std::string& number, unsigned int& bank, MMSFUNC::ListItemHandle& handle,
                                   bool& notFound);
    // A file or folder name from a peer: no "/", no "..", no control characters.
    static bool isSafeName(const std::string& name);

    // Not owned; null when the program has no recorder.
    static void setRecorder(ITavrinRecorderControl* recorder);
};

}  // namespace TAVRIN

#endif
