// The own Dante module as a device: reboot, resets, exec mode, labels,
// manufacturer, clocking, sample rate, bit depth, latency, AES67, GPIO,
// identify and firmware update; the module's answers about itself, and the
// settings wanted before power-on, applied once.
#ifndef BCA_CTRL_BCASEQDEVICECONTROLLER_H
#define BCA_CTRL_BCASEQDEVICECONTROLLER_H

#include "bca_ctrl/BcaSequenceInterface.h"

namespace BCA_CTRL {

// Request methods take a Work to send, and update methods take the bca_param_u record that holds
// an answer. The private helpers join the two: they carry an Update pointer along with the
// request, so a request that leaves nothing outstanding is applied on the spot instead of waiting
// for a later answer. On top of the base class this one adds a single field, m_SwitchModeRequest.
class CBcaSeqDeviceController : public CBcaSequenceInterface {
public:
    using Work = T_DANTE_UPDATE_INFO;

    // Returns 0 at once without a Work, so nothing is issued and no answer has to be awaited.
    uint32_t request_BK2Start() { return 0; }
    uint32_t request_BK2Reboot(Work* work, unsigned char mode);
    uint32_t request_BK2FactoryReset(Work* work, unsigned char mode);
    uint32_t request_BK2ForceInit(Work* work);
    uint32_t request_BK2Reset(Work* work);
    uint32_t request_GetExecMode(Work* work);
    // The caller hands over a number here, not label text.
    uint32_t request_SetDeviceLabel(Work* work, unsigned short machine, unsigned short number);
    uint32_t request_SetManufacturer(Work* work, unsigned short machine, unsigned short version);
    uint32_t request_SetSwitchMode(Work* work, unsigned short machine, unsigned char mode);
    uint32_t request_GetSwitchMode(Work* work, unsigned short machine);
    uint32_t request_SetBitDepth(Work* work, unsigned short machine, unsigned char depth);
    uint32_t request_GetBitDepth(Work* work, unsigned short machine);
    uint32_t request_SetLatency(Work* work, unsigned short machine, unsigned char latency);
    uint32_t request_GetLatency(Work* work, unsigned short machine);
    uint32_t request_SetPreferredMaster(Work* work, unsigned short machine, unsigned char value);
    uint32_t request_SetSlaveExtClock(Work* work, unsigned short machine, unsigned char value);
    uint32_t request_GetSlaveExtClock(Work* work, unsigned short machine);
    uint32_t request_SetFs(Work* work, unsigned short machine, unsigned char code);
    uint32_t request_GetFs(Work* work, unsigned short machine);
    uint32_t request_SetAes67ModeEnable(Work* work, unsigned short machine, unsigned char on);
    uint32_t request_GetAes67ModeEnable(Work* work, unsigned short machine);
    uint32_t request_GetDeviceLockStatus(Work* work, unsigned short machine);
    uint32_t request_GetIpAddress(Work* work, unsigned short machine);
    // Unlike the setters around it, this one has no machine number. The length is one byte, so at
    // most 255 characters can be given; a caller's 256 would arrive as 0.
    uint32_t request_SetLocalIpAddress(Work* work, const unsigned char* text, unsigned char length);
    uint32_t request_GetGpioStatus(Work* work, unsigned short machine);
    uint32_t request_SetGpioOutput(Work* work, unsigned short machine, unsigned int first, unsigned int second);
    uint32_t request_ExecIdentify(Work* work, unsigned short machine);
    uint32_t request_StartUpdate(Work* work, unsigned short machine, unsigned char updateKind, const void* image,
                                 unsigned int size);
    // Opens an update handed over in blocks. The update kind and the size are parameters of this
    // call but not of request_ContDivUpdate, so a divided update has to begin here.
    uint32_t request_StartDivUpdate(Work* work, unsigned short machine, unsigned char updateKind, unsigned int size,
                                    const void* data, unsigned int length, unsigned short block, unsigned char flag);
    // Hands over further data for an update opened by request_StartDivUpdate. The block number has
    // 16 bits, so it runs from 0 to 65535 and a caller's 65536 would arrive as 0.
    uint32_t request_ContDivUpdate(Work* work, unsigned short machine, const void* data, unsigned int length,
                                   unsigned short block, unsigned char flag);
    uint32_t request_CancelUpdate(Work* work, unsigned short machine);

    // Updates with both a Work and a record have the shape of the Update alias, so the private
    // helpers can take them as a pointer. The Work also gives them what reapply needs to send a
    // setting again.
    uint32_t update_BK2ExecMode(Work* work, const bca_param_u* record);
    uint32_t update_CapabilityFlg(Work* work, const bca_param_u* record);
    // With the record alone, this does not match Update and cannot be passed to common as it
    // stands.
    uint32_t update_Manufacturer(const bca_param_u* record);
    uint32_t update_ManufacturerSet(const bca_param_u* record);
    uint32_t update_ClockMaster(const bca_param_u* record);
    uint32_t update_DeviceLockStatus(const bca_param_u* record);
    uint32_t update_Aes67ModeEnable(Work* work, const bca_param_u* record);
    uint32_t update_DdmConnectState(const bca_param_u* record);
    uint32_t update_DdmDomain(const bca_param_u* record);
    uint32_t update_DdmControlPolicy(const bca_param_u* record);
    uint32_t update_MacAddress(Work* work, const bca_param_u* record);
    uint32_t update_DeviceLabel(Work* work, const bca_param_u* record);
    uint32_t update_SwitchMode(Work* work, const bca_param_u* record);
    uint32_t update_BitDepth(Work* work, const bca_param_u* record);
    uint32_t update_Latency(Work* work, const bca_param_u* record);
    uint32_t update_Fs(Work* work, const bca_param_u* record);
    uint32_t update_PreferredMaster(Work* work, const bca_param_u* record);
    uint32_t update_SlaveExtClock(Work* work, const bca_param_u* record);
    uint32_t update_BK2Reboot(const bca_param_u* record);
    // Takes the bare value, so the caller has to pick it out of any record first.
    uint32_t update_DeviceIdentify(unsigned char value);

    uint16_t switchModeRequestStatus() const { return m_SwitchModeRequest; }

    // The version text of a manufacturer record ("V1.23", "r1.23e" or empty).
    static void versionText(unsigned short version, char* out, size_t size);

private:
    using Update = uint32_t (CBcaSeqDeviceController::*)(Work*, const bca_param_u*);
    // The common steps after the record is filled: issue, and when nothing
    // stays outstanding apply the update and set the answer kind.
    uint32_t common(Work* work, uint16_t kind, CBCA_API::Method method, uint16_t answerKind, Update update);
    // Serves setters that send a machine number and one byte. Both kinds are plain 16-bit numbers,
    // so exchanging them still compiles; the request's kind comes first and the answer's after the
    // method.
    uint32_t machineValue(Work* work, unsigned short machine, unsigned char value, uint16_t kind,
                          CBCA_API::Method method, uint16_t answerKind, Update update);
    uint32_t machineRead(Work* work, unsigned short machine, uint16_t kind, CBCA_API::Method method,
                         uint16_t answerKind, Update update);
    // The pointer to member picks which one-byte power-on item is meant, so one routine can serve
    // several settings. The follow parameter has the shape of request_SetLatency or
    // request_SetBitDepth; changing such a setter's signature stops it from being passed here.
    uint32_t reapply(Work* work, const bca_param_u* record, uint8_t T_MODEL_POWERON_SET_ITEMS::*item,
                     uint8_t reported, uint32_t (CBcaSeqDeviceController::*follow)(Work*, unsigned short, unsigned char));
    uint32_t repeatReboot(Work* work, unsigned char mode);

    // The initial 0 gives switchModeRequestStatus a defined result before any request has been
    // made.
    uint16_t m_SwitchModeRequest = 0;
};

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCASEQDEVICECONTROLLER_H
