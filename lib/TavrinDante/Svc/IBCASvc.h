// A console-side service that the Dante module host reaches by type: an
// event raised on the service's thread and its command-message queue.
#ifndef TAVRINDANTE_SVC_IBCASVC_H
#define TAVRINDANTE_SVC_IBCASVC_H

#include <cstdint>

// Message record of a BCA command-message queue.
struct T_CMDMSG_BASE {
    uint16_t marker;     // 0x42
    uint16_t mailboxId;
    uint16_t source;     // 1 or 2
    uint16_t kind;
    uint16_t argument;
};

namespace BCA {

enum BCA_SVC_TYPE : uint8_t {
    BCA_SVC_CMDMSG = 0,  // command messages of the module library
    BCA_SVC_CTRL = 1,    // the module's control task
    BCA_SVC_SLOT = 2,    // the thread that runs the card controller
    BCA_SVC_NUM = 3
};

class IBCASvc {
public:
    virtual uint32_t issueBCAEvent(uint32_t event) = 0;
    virtual uint32_t pushBCACmdMessage(const T_CMDMSG_BASE* message) = 0;
    virtual uint32_t popBCACmdMessage(T_CMDMSG_BASE* message) = 0;
    virtual ~IBCASvc() = default;
};

}  // namespace BCA

#endif  // TAVRINDANTE_SVC_IBCASVC_H
