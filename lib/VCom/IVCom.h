// A socket object as its owner sees it, and the result codes of the socket
// objects.
#ifndef VCOM_IVCOM_H
#define VCOM_IVCOM_H

#include "VCom/IVComCallback.h"
#include "VCom/IVComWakeupFunction.h"

namespace VCOM {

const unsigned int kVComOk = 0;
const unsigned int kVComInProgress = 1;         // the result follows as an event
const unsigned int kVComMoreData = 2;           // a TCP receive delivered data
const unsigned int kVComAlreadyConnected = 6;
const unsigned int kVComFail = 0x80000000u;     // mapper, collection, conversion, lock
const unsigned int kVComNotTaken = 0x80000003u; // send not taken whole, datagram refused
const unsigned int kVComOverrun = 0x80000004u;  // UDP receive ring was full
const unsigned int kVComTimeout = 0x80000005u;
const unsigned int kVComInvalid = 0x80000080u;
const unsigned int kVComWrongState = 0x80000081u;
const unsigned int kVComObject = 0x80000082u;
const unsigned int kVComNoResource = 0x80000083u;
const unsigned int kVComNoBuffer = 0x80000084u;
const unsigned int kVComNoEvent = 0x80000085u;

class IVCom {
public:
    virtual unsigned int start(unsigned int userId, IVComWakeupFunction& wakeup) = 0;
    virtual unsigned int stop() = 0;
    virtual unsigned int getUserId() const = 0;
    virtual unsigned int numOfConnection() const = 0;
    virtual unsigned int capacityOfConnection() const = 0;
    virtual IVCom* getSession(signed char sessionId) = 0;
    virtual unsigned int getRemainSendBuff() const = 0;
    virtual bool isConnected() const = 0;
    virtual unsigned int receive(unsigned char* data, unsigned int size, unsigned int& received) = 0;
    virtual unsigned int send(const unsigned char* data, unsigned int size, unsigned int& sent) = 0;
    virtual unsigned int disconnect() = 0;
    virtual unsigned int runCallback(IVComCallback& callback) = 0;
    virtual ~IVCom() {}
};

}  // namespace VCOM

#endif  // VCOM_IVCOM_H
