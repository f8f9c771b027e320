// Values the link unit and its owner exchange.
#ifndef COMCTRL_UNITTYPES_H
#define COMCTRL_UNITTYPES_H

namespace ComControl {

class IDirSyncStrategy;

// Which way data flows, seen from the serving side's peer: 1 the
// connecting end sends ("ClientToServer"), 2 it receives ("ServerToClient").
enum SyncDirection {
    SyncDirection_None = 0,
    SyncDirection_ClientToServer = 1,
    SyncDirection_ServerToClient = 2
};

// Status of a parameter synchroniser.
enum MMSSyncStatus {
    MMSSyncStatus_NotSynchronized = 0,
    MMSSyncStatus_InProgress = 1,
    MMSSyncStatus_Synchronized = 2,
    MMSSyncStatus_Analyzing = 3,
    MMSSyncStatus_Analyzed = 4
};

// What a file transferer is doing.
enum FileTransStatus {
    FileTransStatus_None = 0,
    FileTransStatus_Sending = 1,
    FileTransStatus_Receiving = 2,
    FileTransStatus_Removing = 3,
    FileTransStatus_Other = 4
};

struct T_PROGRESS_VALUE {
    const char* fileName;  // owned by the component
    SyncDirection direction;
    unsigned int done;
    unsigned int total;
};

struct T_DIRECTORY_INITIALIZE_OPTION {
    bool flag;
    IDirSyncStrategy* strategy;
};

}  // namespace ComControl

#endif  // COMCTRL_UNITTYPES_H
