// Thread shell of the BCA service: answers diagnosis requests with FAIL and
// takes no BCA events or command messages. Nothing in the editor creates it.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINBCATHREAD_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINBCATHREAD_H

#include "TavrinCore/TavrinAppThread.h"
#include "TavrinDante/Svc/IBCASvc.h"

namespace TAVRIN {

class TavrinBCAThread : public TavrinAppThread, public BCA::IBCASvc {
public:
    TavrinBCAThread() : TavrinAppThread(1) {}
    ~TavrinBCAThread() override = default;

    int onReceiveMessage(const TMS::AbstractMessage& message) override;

    uint32_t issueBCAEvent(uint32_t) override { return 0; }
    uint32_t pushBCACmdMessage(const T_CMDMSG_BASE*) override { return 0; }
    uint32_t popBCACmdMessage(T_CMDMSG_BASE*) override { return 0; }
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINBCATHREAD_H
