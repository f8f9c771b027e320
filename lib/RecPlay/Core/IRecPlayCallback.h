// A receiver of the recorder host's notifications; the host calls it on its
// own thread with its lock held, after a frame has been handled.
#ifndef RECPLAY_CORE_IRECPLAYCALLBACK_H
#define RECPLAY_CORE_IRECPLAYCALLBACK_H

namespace RecPlay {

enum RECPLAY_CALLBACK_TYPE : unsigned int {
    TYPE_NONE = 0,
    TYPE_CHANGE_HOST_STATE = 1,
    TYPE_CHANGE_RECPLAY_MODE = 2,
    TYPE_CHANGE_TRANSPORT = 3,
    TYPE_CHANGE_STORAGE_CONNECT = 4,
    TYPE_CHANGE_IOS_CONNECT = 5,
    TYPE_RECEIVE_IOS_DATA = 6,
    TYPE_CHANGE_CURRENT_DIR = 7,
    TYPE_UPDATE_DIR_ENTRY = 8,
    TYPE_READING_DIR_ENTRY = 9,
    TYPE_END_DIR_ENTRY_SEARCH = 10,
    TYPE_OVERFLOW_SONG_FILES = 11,
    TYPE_COMMAND_FAILED = 12,
    TYPE_FAILURE = 13
};

class IRecPlayCallback {
public:
    IRecPlayCallback() {}
    virtual ~IRecPlayCallback() {}
    virtual void notifyRecPlayHost(RECPLAY_CALLBACK_TYPE type) = 0;
};

}  // namespace RecPlay

#endif
