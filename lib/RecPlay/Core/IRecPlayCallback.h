// A receiver of the recorder host's notifications; the host may call it on
// its own thread.
#ifndef RECPLAY_CORE_IRECPLAYCALLBACK_H
#define RECPLAY_CORE_IRECPLAYCALLBACK_H

namespace RecPlay {

enum RECPLAY_CALLBACK_TYPE : unsigned int {
    TYPE_NONE = 0,
    TYPE_CONNECT = 1,
    TYPE_DISCONNECT = 2,
    TYPE_TRANSPORT = 3,
    TYPE_DEVICE = 4,
    TYPE_FAILURE = 5
};

class IRecPlayCallback {
public:
    virtual ~IRecPlayCallback() {}
    virtual void notifyRecPlayHost(RECPLAY_CALLBACK_TYPE type) = 0;
};

}  // namespace RecPlay

#endif
