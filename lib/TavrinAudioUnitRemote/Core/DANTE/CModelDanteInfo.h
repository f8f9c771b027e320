// The card's own module and the list of devices it reports on the network.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEINFO_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEINFO_H

#include "TavrinAudioUnitRemote/Core/DANTE/CGlobalDanteInfo.h"

// Device entries are handed out as copies. The local module's data is handed out as a pointer into
// this object, which stays valid across Initialize because that resets it in place.
class CModelDanteInfo {
public:
    // The manager sets RUNNING at construction and when the module comes up, and RESTARTING on a
    // module reset record. Other restart events leave UNKNOWN until the module is up again.
    enum ELocalBK2State : uint8_t { BK2_UNKNOWN = 0, BK2_RUNNING = 1, BK2_RESTARTING = 2 };

    // Leaves the state at BK2_UNKNOWN until the owner sets another.
    CModelDanteInfo() { Initialize(); }
    virtual ~CModelDanteInfo() = default;

    void Initialize();
    CGlobalDanteInfo* GetInsLocalDanteInfo() { return &m_Local; }
    const CGlobalDanteInfo* GetInsLocalDanteInfo() const { return &m_Local; }

    // Fills both ports at once and reports a null buffer as a failure, while the overload below
    // returns one port and gives 0 for a port above 1, the same as a stored 0.
    uint32_t GetEtherLinkStatus(uint8_t* out) const;  // 2 bytes
    uint8_t GetEtherLinkStatus(uint8_t port) const { return port < 2 ? m_EtherLink[port] : 0; }
    uint32_t SetEtherLinkStatus(uint8_t port, uint8_t value);
    uint32_t GetMACAddress(uint8_t port, uint8_t* out) const;
    uint32_t SetMACAddress(uint8_t port, const uint8_t* in);

    // Set when a restarted module confirms its restart in the manufacturer record; it stays on
    // until it is set to false or the model is initialised.
    bool IsVsockRemoteResetEvent() const { return m_VsockRemoteReset; }
    void SetVsockRemoteResetEvent(bool on) { m_VsockRemoteReset = on; }
    // Initialize clears this, so it has to be set after the reset that goes with safe mode.
    bool GetBK2SafeMode() const { return m_SafeMode; }
    void SetBK2SafeMode(bool on) { m_SafeMode = on; }
    ELocalBK2State GetBK2LocalState() const { return m_LocalState; }
    void SetBK2LocalState(ELocalBK2State state) { m_LocalState = state; }
    uint8_t GetFirmwareUpdateProgress() const { return m_UpdateProgress; }
    uint32_t SetFirmwareUpdateProgress(uint8_t progress);

    // 128 when not found / none free.
    uint8_t SearchDanteDeviceListIndex(uint16_t machineId) const;
    uint8_t GetFreeDanteDeviceListIndex() const;
    // The argument type alone decides between the two overloads: uint8_t is a list position,
    // uint16_t a machine id. A plain int would be ambiguous.
    uint32_t GetDanteDeviceList(uint8_t index, T_MODEL_UI_DEVICE_LIST& out) const;
    uint32_t GetDanteDeviceList(uint16_t machineId, T_MODEL_UI_DEVICE_LIST& out) const;
    // Stores under the entry's machine id or in the first free entry, and
    // writes the position into the entry; fails when neither exists.
    uint32_t SetDanteDeviceList(T_MODEL_UI_DEVICE_LIST& entry);
    uint32_t RemoveDanteDeviceList(uint8_t index);
    uint32_t ClearDanteDeviceList(uint16_t machineId);
    uint32_t UpdateDanteDeviceLabel(uint16_t machineId, const uint8_t* label);
    uint32_t UpdateDanteModelName(uint16_t machineId, const uint8_t* name);
    uint32_t UpdateDanteDeviceVersionStr(uint16_t machineId, const uint8_t* text);
    uint32_t UpdateDanteDeviceCapability(uint16_t machineId, uint32_t capability);
    uint32_t UpdateDanteDeviceVersion(uint16_t machineId, uint32_t version);
    uint32_t UpdateDanteDeviceFsFlg(uint16_t machineId, uint16_t flags);
    // Returns a failure for an unknown device and leaves the output untouched.
    uint32_t GetDeviceRequestStage(uint16_t machineId, uint8_t& out) const;
    // The same stage again counts a repeat for the waiting stages 2, 3, 5, 6;
    // the tenth repeat gives up (stage 7) and fails.
    uint32_t UpdateDeviceRequestStage(uint16_t machineId, uint8_t stage);

    // Written only when the repeat limit is reached inside UpdateDeviceRequestStage, unless a
    // caller passes it as a stage.
    static constexpr uint8_t kStageGivenUp = 7;
    static constexpr uint8_t kStageRepeatLimit = 10;

private:
    T_MODEL_UI_DEVICE_LIST* entryOf(uint16_t machineId);
    // Defined in the source file, so it can be instantiated only there; private access keeps other
    // callers out.
    template <typename Write>
    uint32_t updateEntry(uint16_t machineId, bool valid, Write write);

    CGlobalDanteInfo m_Local;
    uint8_t m_EtherLink[2];
    uint8_t m_MacAddress[2][6];
    bool m_VsockRemoteReset;
    ELocalBK2State m_LocalState;
    uint8_t m_UpdateProgress;
    bool m_SafeMode;
    // A slot is in use when its machineId differs from kMachineNone; used slots need not be
    // contiguous.
    T_MODEL_UI_DEVICE_LIST m_DeviceList[DANTE_CTRL::kDeviceListNum];
};

// Filled by CModelDanteDiagController. The pointer getters return the live arrays, so their
// contents change with the next received record.
class CDanteDiagInfo {
public:
    // An empty entry has flag 0, machine id kMachineNone and value 0.
    struct PatchInfo {
        uint8_t flag;
        uint16_t machineId;
        uint16_t value;
    };

    CDanteDiagInfo();
    virtual ~CDanteDiagInfo() = default;

    uint32_t diag_SetBoardKind(uint8_t kind);
    // The version and model id setters accept fewer bytes than the field holds and pad with zeros,
    // but refuse more.
    uint32_t diag_SetAudinateFirmVer(const uint8_t* bytes, uint32_t length);
    uint32_t diag_SetAudinateSoftVer(const uint8_t* bytes, uint32_t length);
    uint32_t diag_SetAudinateJolvarVer(const uint8_t* bytes, uint32_t length);
    uint32_t diag_SetPortNum(uint16_t transmit, uint16_t receive);
    uint32_t diag_SetDeviceModelID(const uint8_t* bytes, uint32_t length);
    uint32_t diag_SetMacAddress(const uint8_t* bytes, uint32_t length, uint8_t port);
    uint32_t diag_ClearPatchInfo();

    uint8_t boardKind() const { return m_BoardKind; }
    const uint8_t* firmVersion() const { return m_FirmVer; }
    const uint8_t* softVersion() const { return m_SoftVer; }
    const uint8_t* makerVersion() const { return m_MakerVer; }
    uint16_t transmitPorts() const { return m_TxPorts; }
    uint16_t receivePorts() const { return m_RxPorts; }
    const uint8_t* deviceModelId() const { return m_ModelId; }
    // Null for any port above 1, so the caller has to check before reading.
    const uint8_t* macAddress(uint8_t port) const { return port < 2 ? m_Mac[port] : nullptr; }
    // The index wraps instead of failing: 70 reads entry 6.
    const PatchInfo& patchInfo(uint8_t index) const { return m_PatchInfo[index % 64]; }

private:
    uint8_t m_BoardKind;
    uint8_t m_FirmVer[4];
    uint8_t m_SoftVer[4];
    uint8_t m_MakerVer[4];
    uint16_t m_TxPorts;
    uint16_t m_RxPorts;
    uint8_t m_ModelId[8];
    uint8_t m_Mac[2][6];
    // The size is repeated as the modulus in patchInfo; change both together.
    PatchInfo m_PatchInfo[64];
};

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEINFO_H
