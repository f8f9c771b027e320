// The owner's wake-up: called when a socket object has recorded an event.
// It runs with the socket objects' lock held, so it only posts to the
// owner's thread and never calls back into a socket object.
#ifndef VCOM_IVCOMWAKEUPFUNCTION_H
#define VCOM_IVCOMWAKEUPFUNCTION_H

namespace VCOM {

class IVCom;

class IVComWakeupFunction {
public:
    virtual unsigned int wakeup(unsigned short taskId, IVCom& com) = 0;
    virtual ~IVComWakeupFunction() {}
};

}  // namespace VCOM

#endif  // VCOM_IVCOMWAKEUPFUNCTION_H
