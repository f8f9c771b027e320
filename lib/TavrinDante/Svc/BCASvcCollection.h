// Process-wide registry of the three BCA services, found by type or by the
// thread id they run on.
#ifndef TAVRINDANTE_SVC_BCASVCCOLLECTION_H
#define TAVRINDANTE_SVC_BCASVCCOLLECTION_H

#include "TavrinDante/Svc/IBCASvc.h"

#include <cstdint>
#include <mutex>

namespace BCA {

class BCASvcCollection {
public:
    // 0; 0x80000000 for a type above 2, thread id 0 or a type already taken.
    static uint32_t registerSvcThread(BCA_SVC_TYPE type, uint16_t threadId, IBCASvc& service);
    static uint32_t discardSvcThread(BCA_SVC_TYPE type);
    static IBCASvc* getSvcPtr(uint16_t threadId);
    static IBCASvc* getSvcPtr(BCA_SVC_TYPE type);
    static uint16_t getSvcThreadId(BCA_SVC_TYPE type);

private:
    struct Slot {
        uint16_t threadId;
        IBCASvc* service;
    };
    // Registration and lookups come from different tasks at any time.
    static std::mutex s_Lock;
    static Slot s_BCASvcInst[BCA_SVC_NUM];
};

}  // namespace BCA

#endif  // TAVRINDANTE_SVC_BCASVCCOLLECTION_H
