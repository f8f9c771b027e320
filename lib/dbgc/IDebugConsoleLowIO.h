// An input/output channel of a text console (the debug console's window
// and TCP server, the diagnosis console, the provisioning server). The
// debug print output uses only send and flush.
#ifndef DBGC_IDEBUGCONSOLELOWIO_H
#define DBGC_IDEBUGCONSOLELOWIO_H

namespace DBGC {

class IDebugConsoleLowIO;

// Implemented by the interpreter of a channel. onLowIOWakeup may come from
// any thread (socket task, GUI thread): the receiver only arranges for
// runCallback to be called on its own thread, which then delivers
// onLowIOPrepared (a peer is ready) and onLowIOReceived (bytes wait).
// The channel ignores the results.
class IDebugConsoleLowIOCallback {
public:
    virtual ~IDebugConsoleLowIOCallback() {}
    virtual unsigned int onLowIOWakeup(IDebugConsoleLowIO& lowIO) = 0;
    virtual unsigned int onLowIOPrepared(IDebugConsoleLowIO& lowIO) = 0;
    virtual unsigned int onLowIOReceived(IDebugConsoleLowIO& lowIO) = 0;
};

// Results: 0 success; bit 31 set is an error (0x80000000 no connection, no
// data or a zero size).
class IDebugConsoleLowIO {
public:
    virtual ~IDebugConsoleLowIO() {}

    virtual unsigned int initialize(IDebugConsoleLowIOCallback& callback) = 0;
    virtual unsigned int finalize() = 0;
    // Unused by the interpreters; the channels here answer 0 (or -1).
    virtual int pollChar() = 0;
    virtual unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int* received) = 0;
    // sent receives the bytes taken, which may be fewer than size.
    virtual unsigned int send(const unsigned char* data, unsigned int size, unsigned int* sent) = 0;
    virtual unsigned int flush() = 0;
    virtual unsigned int runCallback() = 0;
};

// Sends all bytes: send then flush, again for the rest, until everything is
// taken or a result has bit 31 set (a channel that takes nothing stops it
// too). The last pass's combined result.
unsigned int sendToLowIO(IDebugConsoleLowIO& lowIO, const char* data, unsigned int size);

}  // namespace DBGC

#endif  // DBGC_IDEBUGCONSOLELOWIO_H
