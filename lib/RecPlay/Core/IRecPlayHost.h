// The recorder host: its notifications and its state data.
#ifndef RECPLAY_CORE_IRECPLAYHOST_H
#define RECPLAY_CORE_IRECPLAYHOST_H

namespace RecPlay {

class IRecPlayCallback;
class IRecPlayData;

class IRecPlayHost {
public:
    virtual ~IRecPlayHost() {}
    virtual unsigned int registCallback(IRecPlayCallback& callback) = 0;
    virtual unsigned int unregistCallback(IRecPlayCallback& callback) = 0;
    virtual IRecPlayData* getRecPlayData() = 0;
    // Switches the bus power of the recorder's USB connector; the send's
    // result, negative on failure.
    virtual unsigned int requestSetVBUS(bool on) = 0;
};

}  // namespace RecPlay

#endif
