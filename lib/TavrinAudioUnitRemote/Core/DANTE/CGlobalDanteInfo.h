// What the model knows of one Dante device: the card's own module or a
// remote device in one of the manager's slots. Plain data, no locks.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CGLOBALDANTEINFO_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CGLOBALDANTEINFO_H

#include "TavrinAudioUnitRemote/Core/DANTE/DanteModelTypes.h"

#include <cstdint>

class CGlobalDanteInfo {
public:
    // Manage state: low four bits the state 0..6; 0x10, 0x20, 0x40 the
    // release countdown (16 or more reads as absent).
    static constexpr uint8_t kCountdownMask = 0x70;
    // Lock state 2: the device (or the card's module) has no device lock.
    static constexpr uint8_t kLockNone = 2;

    CGlobalDanteInfo() { Initialize(); }
    virtual ~CGlobalDanteInfo() = default;

    void Initialize();

    uint8_t GetManageState() const { return m_ManageState; }
    uint32_t SetManageState(uint8_t state);
    uint16_t GetMachineID() const { return m_MachineId; }
    uint32_t SetMachineID(uint16_t id);
    uint8_t GetInputNum() const { return m_InputNum; }
    uint32_t SetInputNum(uint8_t n);
    uint8_t GetOutputNum() const { return m_OutputNum; }
    uint32_t SetOutputNum(uint8_t n);

    const uint8_t* GetModelName() const { return m_ModelName; }
    const uint8_t* GetDeviceLabel() const { return m_DeviceLabel; }
    const uint8_t* GetModelVersionStr() const { return m_ModelVersionStr; }
    uint32_t GetModelName(uint8_t* buffer) const;    // 32 bytes
    uint32_t GetDeviceLabel(uint8_t* buffer) const;  // 32 bytes
    uint32_t SetModelName(const uint8_t* text);      // 32 bytes
    uint32_t SetDeviceLabel(const uint8_t* text);    // 32 bytes
    uint32_t SetModelVersionStr(const uint8_t* text);  // 16 bytes
    const char* GetJolvarID();

    uint32_t GetModelCapability() const { return m_ModelCapability; }
    uint32_t SetModelCapability(uint32_t value);
    uint32_t GetModelVersion() const { return m_ModelVersion; }
    uint32_t SetModelVersion(uint32_t value);
    uint32_t GetBK2FirmVersion() const { return m_Bk2FirmVersion; }
    uint32_t SetBK2FirmVersion(uint32_t value);
    uint32_t GetBK2SoftVersion() const { return m_Bk2SoftVersion; }
    uint32_t SetBK2SoftVersion(uint32_t value);
    uint32_t GetBK2JolvarVersion() const { return m_Bk2MakerVersion; }
    uint32_t SetBK2JolvarVersion(uint32_t value);

    uint32_t GetDeviceIpAddress(uint8_t port) const;
    uint32_t SetDeviceIpAddress(uint8_t port, uint32_t address);
    uint8_t GetDeviceSubnetMask(uint8_t port) const;
    uint32_t SetDeviceSubnetMask(uint8_t port, uint8_t mask);
    uint32_t SetMacAddress(const uint8_t* bytes, uint32_t length, uint8_t port);
    const uint8_t* GetMacAddress(uint8_t port) const { return port < 2 ? m_MacAddress[port] : nullptr; }

    uint8_t GetDeviceChInfo() const { return m_DeviceChInfo; }
    uint32_t SetDeviceChInfo(uint8_t value);
    uint8_t GetDanteQuickConfig() const { return m_QuickConfig; }
    uint32_t SetDanteQuickConfig(uint8_t value);
    uint8_t GetIdentify() const { return m_Identify; }
    uint32_t SetIdentify(uint8_t value);
    uint32_t GetMute() const { return m_Mute; }
    uint32_t SetMute(uint32_t value);

    uint8_t GetDanteWordClock() const { return m_WordClock; }
    uint32_t SetDanteWordClock(uint8_t value);
    uint8_t GetDanteWordClockPull() const { return m_WordClockPull; }
    uint32_t SetDanteWordClockPull(uint8_t value);
    uint8_t GetDanteLatency() const { return m_Latency; }
    uint32_t SetDanteLatency(uint8_t value);
    uint8_t GetDanteBitDepth() const { return m_BitDepth; }
    uint32_t SetDanteBitDepth(uint8_t value);
    uint8_t GetDantePrefferdMaster() const { return m_PreferredMaster; }
    uint32_t SetDantePrefferdMaster(uint8_t value);
    uint8_t GetDanteExtWordClock() const { return m_ExtWordClock; }
    uint32_t SetDanteExtWordClock(uint8_t value);
    uint8_t GetDanteSwitchMode() const { return m_SwitchMode; }
    uint32_t SetDanteSwitchMode(uint8_t value);
    uint8_t GetDanteLockState() const { return m_LockState; }
    uint32_t SetDanteLockState(uint8_t value);
    uint8_t GetAES67Mode() const { return m_Aes67Mode; }
    uint32_t SetAES67Mode(uint8_t value);

    uint8_t GetDdmConnState() const { return m_DdmConnState; }
    uint32_t SetDdmConnState(uint8_t value);
    uint8_t GetDdmDomainKind() const { return m_DdmDomainKind; }
    uint32_t SetDdmDomainKind(uint8_t value);
    const uint8_t* GetDdmDomainUuid() const { return m_DdmDomainUuid; }
    uint32_t SetDdmDomainUuid(const uint8_t* bytes);  // 16 bytes
    uint8_t GetDdmControlLocal() const { return m_DdmControlLocal; }
    uint32_t SetDdmControlLocal(uint8_t value);
    uint8_t GetDdmControlRemote() const { return m_DdmControlRemote; }
    uint32_t SetDdmControlRemote(uint8_t value);

    uint32_t GetGpioOut() const { return m_GpioOut; }
    uint32_t SetGpioOut(uint32_t value);
    uint32_t GetGpioIn() const { return m_GpioIn; }
    uint32_t SetGpioIn(uint32_t value);

    // Receive patches, index = receive channel - 1 (0..127).
    uint32_t GetDantePatchStatus(uint8_t index, uint16_t& out) const;
    uint32_t GetDantePatchMachineID(uint8_t index, uint16_t& out) const;
    uint32_t GetDantePatchChannelID(uint8_t index, uint16_t& out) const;
    uint32_t GetDantePatchQuickConfigID(uint8_t index, uint16_t& out) const;
    uint32_t SetDantePatchStatus(uint8_t index, uint16_t value);
    uint32_t SetDantePatchMachineID(uint8_t index, uint16_t value);
    uint32_t SetDantePatchChannelID(uint8_t index, uint16_t value);
    uint32_t SetDantePatchQuickConfigID(uint8_t index, uint16_t value);

private:
    struct PatchEntry {
        uint16_t status;     // 0 unknown, 1 requested, 2 confirmed
        uint16_t txMachine;
        uint16_t txChannel;
        uint16_t quickConfigId;
    };
    enum PatchField { PATCH_STATUS, PATCH_MACHINE, PATCH_CHANNEL, PATCH_QUICK_CONFIG };
    uint32_t getPatch(uint8_t index, PatchField field, uint16_t& out) const;
    uint32_t setPatch(uint8_t index, PatchField field, uint16_t value);

    uint8_t m_ManageState;
    uint16_t m_MachineId;
    uint8_t m_InputNum;
    uint8_t m_OutputNum;
    uint8_t m_ModelName[32];
    uint8_t m_ModelVersionStr[16];
    uint8_t m_DeviceLabel[32];
    char m_MakerId[5];
    uint32_t m_ModelCapability;
    uint32_t m_ModelVersion;
    uint32_t m_Bk2FirmVersion;
    uint32_t m_Bk2SoftVersion;
    uint32_t m_Bk2MakerVersion;
    uint32_t m_IpAddress[2];
    uint8_t m_SubnetMask[2];
    uint8_t m_DeviceChInfo;
    uint8_t m_QuickConfig;
    uint8_t m_Identify;
    uint32_t m_Mute;
    uint8_t m_WordClock;
    uint8_t m_WordClockPull;
    uint8_t m_Latency;
    uint8_t m_BitDepth;
    uint8_t m_PreferredMaster;
    uint8_t m_ExtWordClock;
    uint8_t m_SwitchMode;
    uint8_t m_LockState;
    uint8_t m_Aes67Mode;
    uint8_t m_DdmConnState;
    uint8_t m_DdmDomainKind;
    uint8_t m_DdmDomainUuid[16];
    uint8_t m_DdmControlLocal;
    uint8_t m_DdmControlRemote;
    uint32_t m_GpioOut;
    uint32_t m_GpioIn;
    uint8_t m_MacAddress[2][6];
    PatchEntry m_RxPatch[DANTE_CTRL::kRxPatchNum];
};

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CGLOBALDANTEINFO_H
