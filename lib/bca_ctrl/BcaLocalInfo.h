// The control layer's cache of the own module's state, the settings that
// wait for power-on, and the bookkeeping of issued requests: a status table
// of outstanding requests (a channel group and a general group) and an error
// table of failed requests waiting to be issued again. Control task only.
#ifndef BCA_CTRL_BCALOCALINFO_H
#define BCA_CTRL_BCALOCALINFO_H

#include "bca_ctrl/BcaCtrlTypes.h"

#include <cstdint>

namespace BCA_CTRL {

class CBcaLocalInfo {
public:
    // The power-on reads alone are 24 general requests: the general group
    // holds them all, and the error table every tracked request, so that a
    // stall that times them out together leaves none of them unasked.
    static constexpr unsigned kChannelGroupEnd = 16;  // entries 0..15 channel group, 16..47 general
    static constexpr unsigned kStatusEntries = 48;
    static constexpr unsigned kErrorEntries = kStatusEntries;
    static constexpr uint8_t kAgeLimit = 8;
    // A failed request waits this long for its retry before it is given up.
    static constexpr unsigned kErrorEntryLifeMs = 120000;

    CBcaLocalInfo();
    virtual ~CBcaLocalInfo() = default;

    // Empties both tables; every field but the power-on items and the
    // startup flags back to its initial value.
    void initialize();

    uint32_t EntryBcaApiRequestStatus(EBCA_API_STATUS status, unsigned char retry, const bca_api_param_t* rec);
    uint32_t GetFreeBcaApiRequestIndex(unsigned short kind, unsigned char& index) const;
    uint32_t RemoveBcaApiRequestIndex(unsigned short kind);
    uint32_t ClearBcaApiRequestStatus(unsigned short requestId);
    unsigned char SearchBcaApiRequestIndex(unsigned short requestId) const;
    uint32_t GetBcaApiRequestEntryData(unsigned short requestId, T_BCA_REQUEST_INFO* out) const;
    uint32_t GetEntryApiReqCount() const;
    uint32_t GetEntryChReqCount() const;
    // The error table holds at most one failed request per kind, machine
    // and channel: the newest.
    uint32_t EntryBcaApiRequestError(EBCA_API_STATUS status, unsigned char retry, const bca_api_param_t* rec);
    uint32_t GetBcaApiRequestErrorData(T_BCA_REQUEST_INFO* out);
    void ClearBcaApiRequestError(unsigned char index);
    static bool isChannelKind(unsigned short kind);
    // The channel a request names (0 for none), part of the error key.
    static uint16_t requestChannel(const bca_api_param_t& rec);

    uint32_t SetManfSerialID(const uint8_t* id);
    uint32_t GetManfSerialID(uint8_t* out) const;
    uint32_t SetMacAddr(unsigned index, const uint8_t* mac);
    uint32_t GetMacAddr(unsigned index, uint8_t* out) const;
    uint32_t SetDeviceLabel(const uint8_t* label);
    uint32_t GetDeviceLabel(uint8_t* out) const;
    uint32_t SetPatchControl(uint8_t v) { m_PatchControl = v; return 0; }
    uint8_t GetPatchControl() const { return m_PatchControl; }
    uint32_t SetBk2ExecMode(uint8_t v) { m_ExecMode = v; return 0; }
    uint8_t GetBk2ExecMode() const { return m_ExecMode; }
    uint32_t SetBk2LockStatus(uint8_t v) { m_LockStatus = v; return 0; }
    uint8_t GetBk2LockStatus() const { return m_LockStatus; }
    uint32_t SetBk2Aes67Mode(uint8_t v) { m_Aes67 = v; return 0; }
    uint8_t GetBk2Aes67Mode() const { return m_Aes67; }
    uint32_t SetBk2Monitor(uint8_t v) { m_Monitor = v; return 0; }
    uint8_t GetBk2Monitor() const { return m_Monitor; }
    uint32_t SetBk2DdmConnState(uint8_t v) { m_DdmConnect = v; return 0; }
    uint8_t GetBk2DdmConnState() const { return m_DdmConnect; }
    uint32_t SetBk2DdmDomainKind(uint8_t v) { m_DdmDomainKind = v; return 0; }
    uint8_t GetBk2DdmDomainKind() const { return m_DdmDomainKind; }
    uint32_t SetBk2DdmDomainUuid(const uint8_t* uuid);
    uint32_t SetBk2ContPolicyLocal(uint8_t v) { m_PolicyLocal = v; return 0; }
    uint8_t GetBk2ContPolicyLocal() const { return m_PolicyLocal; }
    uint32_t SetBk2ContPolicyRemote(uint8_t v) { m_PolicyRemote = v; return 0; }
    uint8_t GetBk2ContPolicyRemote() const { return m_PolicyRemote; }
    uint32_t SetBk2BrowseComp(uint8_t v) { m_BrowseComp = v; return 0; }
    uint8_t GetBk2BrowseComp() const { return m_BrowseComp; }
    uint32_t SetBcaCapabilityFlg(uint32_t v) { m_Capability = v; return 0; }
    uint32_t GetBcaCapabilityFlg() const { return m_Capability; }
    uint32_t GetModelPowerOnSetInfo(T_MODEL_POWERON_SET_ITEMS* out) const;
    uint32_t SetModelPowerOnSetInfo(const T_MODEL_POWERON_SET_ITEMS* in);
    uint32_t SetModelZQStartupUpdatedFlag(uint32_t bits) { m_StartupFlags |= bits; return 0; }
    uint32_t GetModelZQStartupUpdatedFlag() const { return m_StartupFlags; }
    void ClearModelZQStartupUpdatedFlag(uint32_t bits) { m_StartupFlags &= ~bits; }

    // The machines of the last device list the module reported; a retry
    // for a machine no longer in it is dropped.
    void SetDeviceList(const bca_param_dev_list_t& list);
    bool IsMachineListed(uint16_t machine) const;

    const T_BCA_REQUEST_INFO& statusEntry(unsigned i) const { return m_Status[i]; }
    const T_BCA_REQUEST_INFO& errorEntry(unsigned i) const { return m_Error[i]; }
    // Back to program start, power-on items and startup flags included.
    void resetAll();

private:
    void ageErrors();

    T_BCA_REQUEST_INFO m_Status[kStatusEntries];
    T_BCA_REQUEST_INFO m_Error[kErrorEntries];
    unsigned int m_ErrorSince[kErrorEntries];
    uint8_t m_SerialId[8];
    uint8_t m_Mac[2][6];
    uint8_t m_Label[32];
    uint8_t m_PatchControl;
    uint8_t m_ExecMode;
    uint8_t m_LockStatus;
    uint8_t m_Aes67;
    uint8_t m_Monitor;
    uint8_t m_DdmConnect;
    uint8_t m_DdmDomainKind;
    uint8_t m_DdmUuid[16];
    uint8_t m_PolicyLocal;
    uint8_t m_PolicyRemote;
    uint8_t m_BrowseComp;
    uint32_t m_Capability;
    T_MODEL_POWERON_SET_ITEMS m_Items;
    uint32_t m_StartupFlags;
    bool m_HaveDeviceList;
    uint16_t m_ListedCount;
    uint16_t m_Listed[BCA_DEV_LIST_MAX];
};

CBcaLocalInfo* GetInsBcaLocalInfo();

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCALOCALINFO_H
