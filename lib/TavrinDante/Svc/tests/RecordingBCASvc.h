// A BCA service for tests that counts the events raised on it, and the
// emptying of the registry between tests.
#ifndef TAVRINDANTE_SVC_TESTS_RECORDINGBCASVC_H
#define TAVRINDANTE_SVC_TESTS_RECORDINGBCASVC_H

#include "TavrinDante/Svc/BCASvcCollection.h"

#include <atomic>

namespace bcatest {

class RecordingBCASvc : public BCA::IBCASvc {
public:
    uint32_t issueBCAEvent(uint32_t event) override
    {
        lastEvent = event;
        ++events;
        return 0;
    }
    uint32_t pushBCACmdMessage(const T_CMDMSG_BASE*) override { return 0; }
    uint32_t popBCACmdMessage(T_CMDMSG_BASE*) override { return 0; }
    std::atomic<uint32_t> lastEvent{0};
    std::atomic<int> events{0};
};

inline void clearRegistry()
{
    for (uint8_t type = 0; type < BCA::BCA_SVC_NUM; ++type) {
        (void)BCA::BCASvcCollection::discardSvcThread(static_cast<BCA::BCA_SVC_TYPE>(type));
    }
}

}  // namespace bcatest

#endif  // TAVRINDANTE_SVC_TESTS_RECORDINGBCASVC_H
