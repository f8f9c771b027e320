// Requests about the Dante network as a whole (browsing, device information,
// manufacturer, capability, duplex machine id, monitoring) and the answers
// that change the own module's connection state.
#ifndef BCA_CTRL_BCASEQCONNECTIONCONTROLLER_H
#define BCA_CTRL_BCASEQCONNECTIONCONTROLLER_H

#include "bca_ctrl/BcaSequenceInterface.h"

namespace BCA_CTRL {

// Issues network-wide requests through the sequence interface it derives from and applies their
// answers to the shared local info. The request methods write into the caller's work record
// without a null check, so it must exist. The class adds no data of its own, so nothing is
// remembered here between a request and its answer.
class CBcaSeqConnectionController : public CBcaSequenceInterface {
public:
    using Work = T_DANTE_UPDATE_INFO;
    // Not a machine to address: request_BK2Reflesh takes it as the order to rebuild the device
    // list instead of browsing.
    static constexpr unsigned short kWholeList = 0xFFFF;

    uint32_t request_BK2Reflesh(Work* work, unsigned short machine);
    uint32_t request_GetDanteDeviceInfo(Work* work, unsigned short machine);
    uint32_t request_SetMonitorExtDevice(Work* work, unsigned short machine, unsigned char yes);
    uint32_t request_GetDanteManufacturer(Work* work, unsigned short machine);
    uint32_t request_GetDeviceCapability(Work* work, unsigned short machine);
    uint32_t request_GetDuplexMachineId(Work* work, unsigned short machine);

    uint32_t update_StartBrowsing(Work* work, unsigned short machine);
    uint32_t update_CompBrowsing(Work* work, const bca_param_u* result);
    uint32_t update_DeviceInfo(const bca_param_u* device);
    uint32_t update_MonitorExtDevice(const bca_param_u* yesno);
    // This answer changes no local state; the result only tells whether a record was given.
    uint32_t update_BrowsingCompMulti(const bca_param_u* yesno) { return yesno == nullptr ? kCtrlFail : 0; }
    uint32_t update_DeviceList(const bca_param_u* list);
    uint32_t update_RxDeviceInfo(const bca_param_u* rx) { return rx == nullptr ? kCtrlFail : 0; }
    uint32_t update_DeviceConnect(const bca_param_u* c) { return c == nullptr ? kCtrlFail : 0; }
    uint32_t update_ResourseUsed(const bca_param_u* used) { return used == nullptr ? kCtrlFail : 0; }

private:
    // Common path of the plain queries, which differ only in request kind, library method and
    // answer kind.
    uint32_t read(Work* work, unsigned short machine, uint16_t kind, CBCA_API::Method method, uint16_t answerKind);
};

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCASEQCONNECTIONCONTROLLER_H
