// An input/output channel of the debug console (its window, its TCP
// server). The debug print output uses only send and flush.
#ifndef DBGC_IDEBUGCONSOLELOWIO_H
#define DBGC_IDEBUGCONSOLELOWIO_H

namespace DBGC {

class IDebugConsoleLowIO;

// Implemented by the owner of a channel. The channel calls it from its own
// context (socket task, GUI signal) when input or a state change waits; the
// owner then serves the channel with runCallback on its own thread.
class IDebugConsoleLowIOCallback {
public:
    virtual ~IDebugConsoleLowIOCallback() {}
    virtual void onLowIOWakeup(IDebugConsoleLowIO& lowIO) = 0;
};

// Results: 0 success; bit 31 set is an error (0x80000000 no connection, no
// data or a zero size).
class IDebugConsoleLowIO {
public:
    virtual ~IDebugConsoleLowIO() {}

    virtual unsigned int initialize(IDebugConsoleLowIOCallback& callback) = 0;
    virtual unsigned int finalize() = 0;
    // The next received byte (0-255), or -1 when none waits.
    virtual int pollChar() = 0;
    virtual unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int* received) = 0;
    // sent receives the bytes taken, which may be fewer than size.
    virtual unsigned int send(const unsigned char* data, unsigned int size, unsigned int* sent) = 0;
    virtual unsigned int flush() = 0;
    virtual unsigned int runCallback() = 0;
};

}  // namespace DBGC

#endif  // DBGC_IDEBUGCONSOLELOWIO_H
