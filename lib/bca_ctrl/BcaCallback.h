// Per-answer hooks: before the sequence manager handles a module answer it
// passes it here, where a fixed table names the hook of each answer kind.
// Every hook accepts the record and changes nothing; the table tells the
// manager whether a kind is known.
#ifndef BCA_CTRL_BCACALLBACK_H
#define BCA_CTRL_BCACALLBACK_H

#include "bca/bca_param.h"

#include <cstdint>

// Hooks in slot order with the kinds that reach them.
#define BCA_CTRL_HOOKS(X) \
    X(BcaCallbackRegist, 0x201) \
    X(BcaCallbackReInit, 0x202) \
    X(BcaCallbackDeviceInfo, 0x104, 0x204) \
    X(BcaCallbackReboot, 0x205) \
    X(BcaCallbackExecMode, 0x105, 0x206) \
    X(BcaCallbackCapability, 0x106, 0x207) \
    X(BcaCallbackManufacturer, 0x107, 0x208) \
    X(BcaCallbackResourceUsed, 0x108, 0x209) \
    X(BcaCallbackLicense, 0x109, 0x20A) \
    X(BcaCallbackLatency, 0x10C, 0x20E) \
    X(BcaCallbackFs, 0x10D, 0x20F) \
    X(BcaCallbackBitDepth, 0x10E, 0x210) \
    X(BcaCallbackPreferredMaster, 0x10F, 0x211) \
    X(BcaCallbackSlaveExtClock, 0x110, 0x212) \
    X(BcaCallbackMonitorExtDevice, 0x111, 0x213) \
    X(BcaCallbackClockMaster, 0x112, 0x214) \
    X(BcaCallbackClockSync, 0x113, 0x215) \
    X(BcaCallbackEthernetLink, 0x115, 0x217) \
    X(BcaCallbackDeviceList, 0x116, 0x218) \
    X(BcaCallbackDeviceLabel, 0x117, 0x219) \
    X(BcaCallbackChLabel, 0x118, 0x21A) \
    X(BcaCallbackChLabelMulti, 0x119, 0x21B, 0x21C) \
    X(BcaCallbackChLabelMultiErr, 0x21D) \
    X(BcaCallbackExecBrowsing, 0x21E) \
    X(BcaCallbackExecBrowsingMulti, 0x21F) \
    X(BcaCallbackStartBrowsing, 0x220) \
    X(BcaCallbackCompBrowsing, 0x11A, 0x221) \
    X(BcaCallbackCompBrowsingMulti, 0x11B, 0x222) \
    X(BcaCallbackExecIdentify, 0x225) \
    X(BcaCallbackReceiveIdentify, 0x226) \
    X(BcaCallbackDupMacId, 0x223) \
    X(BcaCallbackRebuildDevList, 0x227) \
    X(BcaCallbackSetPatch, 0x11E, 0x228) \
    X(BcaCallbackSetPatchMulti, 0x11F, 0x229, 0x22A, 0x22B) \
    X(BcaCallbackRelPatch, 0x22C) \
    X(BcaCallbackRelPatchMulti, 0x22D) \
    X(BcaCallbackRxDevice, 0x121, 0x22F) \
    X(BcaCallbackFlowState, 0x22E) \
    X(BcaCallbackMCastFlowList, 0x122, 0x230) \
    X(BcaCallbackCreMCastFlow, 0x231) \
    X(BcaCallbackDelMCastFlow, 0x232) \
    X(BcaCallbackAddMCastFlow, 0x233) \
    X(BcaCallbackMCastFlowTxList, 0x123, 0x234) \
    X(BcaCallbackIPInfo, 0x124, 0x235) \
    X(BcaCallbackMacAddr, 0x125, 0x236) \
    X(BcaCallbackMdnsInfo, 0x126, 0x237) \
    X(BcaCallbackResultDnsSd, 0x127, 0x238) \
    X(BcaCallbackSwitchMode, 0x129, 0x23A) \
    X(BcaCallbackPtpResync, 0x241) \
    X(BcaCallbackAudioConnect, 0x12B, 0x23C) \
    X(BcaCallbackDeviceConnect, 0x12C, 0x23D) \
    X(BcaCallbackSetL2swReg, 0x242) \
    X(BcaCallbackGetL2swReg, 0x130, 0x243) \
    X(BcaCallbackStartUpdate, 0x24A) \
    X(BcaCallbackCancelUpdate, 0x24B) \
    X(BcaCallbackStartDivUpdate, 0x24C) \
    X(BcaCallbackContDivUpdate, 0x24D) \
    X(BcaCallbackProgressUpdate, 0x24E) \
    X(BcaCallbackProgressDivUpdate, 0x24F) \
    X(BcaCallbackOverrideModelId, 0x250) \
    X(BcaCallbackErrorInfo, 0x137, 0x251) \
    X(BcaCallbackWriteSettingFRom, 0x248) \
    X(BcaCallbackHARemoteActive, 0x249) \
    X(BcaCallbackCpuLoad, 0x256) \
    X(BcaCallbackFreeMemCur, 0x257) \
    X(BcaCallbackFreeMemThreshold, 0x258) \
    X(BcaCallbackTmpText, 0x259) \
    X(BcaCallbackBklynDiag, 0x247) \
    X(BcaCallbackDacIf, 0x203) \
    X(BcaCallbackForceInit, 0x20B) \
    X(BcaCallbackDeviceLock, 0x20C) \
    X(BcaCallbackAes67Enable, 0x20D) \
    X(BcaCallbackGpioStatus, 0x244) \
    X(BcaCallbackDdmConnectState, 0x12D, 0x23E) \
    X(BcaCallbackDdmDomain, 0x12E, 0x23F) \
    X(BcaCallbackDdmControlPolicy, 0x12F, 0x240)

namespace BCA_CTRL {

// The hooks take their virtual slots from the list order, after the handler. Reordering the list
// therefore changes the layout for code that calls through this interface.
class IBCA_CALLBACK {
public:
    virtual uint32_t BcaCallbackHandler(short result, bca_api_param_t* rec) = 0;
// The variadic part swallows the kinds, between one and four per hook, since a declaration needs
// only the name.
#define BCA_CTRL_DECLARE_HOOK(name, ...) virtual uint32_t name(short result, bca_api_param_t* rec) = 0;
    BCA_CTRL_HOOKS(BCA_CTRL_DECLARE_HOOK)
#undef BCA_CTRL_DECLARE_HOOK
protected:
    // Keeps outside code from deleting a handler through the interface, which has no virtual
    // destructor.
    ~IBCA_CALLBACK() = default;
};

// Holds no state, so the handler's answer depends only on the record and the fixed table.
class CBCA_CALLBACK : public IBCA_CALLBACK {
public:
    // 0 when the kind has a hook (whatever it returned), 0x80000000 otherwise.
    uint32_t BcaCallbackHandler(short result, bca_api_param_t* rec) override;
#define BCA_CTRL_DECLARE_HOOK(name, ...) uint32_t name(short result, bca_api_param_t* rec) override;
    BCA_CTRL_HOOKS(BCA_CTRL_DECLARE_HOOK)
#undef BCA_CTRL_DECLARE_HOOK

    using Hook = uint32_t (IBCA_CALLBACK::*)(short, bca_api_param_t*);
    // One kind and its hook. A hook with several kinds fills several rows: BcaCallbackDeviceInfo
    // has one for 0x104 and one for 0x204.
    struct Row {
        // Compared with the api_id of the record. Kinds from 0x104 to 0x137 equal the API ids of
        // reads: 0x104 is 260, GetInfo. Not each read is listed: GetDuplexDeviceId is 284, or
        // 0x11C, which has no row, so a record with that id makes the handler return 0x80000000.
        // The 0x2xx kinds are a separate range.
        uint16_t kind;
        // Points to a member of the interface, so the call is still virtual and reaches the
        // override of the object it is made on. Null is reserved for the closing row; a real row
        // must have a hook.
        Hook hook;
    };
    // The dispatch table, ended by a row without a hook.
    static const Row* table();
    // Counts rows without the closing one, so valid indexes into table() run from 0 to rowCount()
    // - 1. It is larger than the number of hooks, because hooks with several kinds count once per
    // kind.
    static unsigned int rowCount();
};

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCACALLBACK_H
