/*
 * Tracks the requests sent to the module and caches what the module last reported. An issued
 * request sits in the status table under its request id until it is cleared by that id or aged out
 * of a full group. A failed one goes to the error table, where a newer failure with the same key
 * replaces it and reading it takes it out. In both tables request id 0 marks an empty entry, so a
 * zero fill is enough to free one. Nothing here locks, so callers must stay on one task.
 */
#include "bca_ctrl/BcaLocalInfo.h"

#include "oswrap/oswrap.h"

#include <cstring>

namespace BCA_CTRL {

namespace {

// The seven byte settings start at kItemNone, which means nothing waits to be applied; machine,
// version and label number start at 0, and 0 is a usable machine number.
const T_MODEL_POWERON_SET_ITEMS kInitialItems = {0, 0, 0, kItemNone, kItemNone, kItemNone,
                                                 kItemNone, kItemNone, kItemNone, kItemNone};

unsigned int localNowMs()
{
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    return now;
}

// Rejects both marker ids. Id 0 would match the first empty entry in a search, and 0xFFFF is only
// the preset of a request that was never issued.
bool usedId(unsigned short id) { return id != kReqNone && id != kReqNotIssued; }

// The bounds form a half-open range: 0 to 15 for the channel group, 16 to 47 for the general one.
unsigned groupBegin(bool channel) { return channel ? 0 : CBcaLocalInfo::kChannelGroupEnd; }
unsigned groupEnd(bool channel) { return channel ? CBcaLocalInfo::kChannelGroupEnd : CBcaLocalInfo::kStatusEntries; }

}  // namespace

CBcaLocalInfo::CBcaLocalInfo() { resetAll(); }

// The power-on items and startup flags are reset only here, because initialize also runs around
// module resets and these must outlast them.
void CBcaLocalInfo::resetAll()
{
    m_Items = kInitialItems;
    m_StartupFlags = 0;
    initialize();
}

void CBcaLocalInfo::initialize()
{
    std::memset(m_Status, 0, sizeof(m_Status));
    std::memset(m_Error, 0, sizeof(m_Error));
    std::memset(m_ErrorSince, 0, sizeof(m_ErrorSince));
    std::memset(m_SerialId, 0, sizeof(m_SerialId));
    std::memset(m_Mac, 0, sizeof(m_Mac));
    std::memset(m_Label, 0, sizeof(m_Label));
    m_PatchControl = 1;
    m_ExecMode = 0;
    // 0xFF stands for not reported yet, so it differs from the value 1 that the factory reset
    // tests for.
    m_LockStatus = 0xFF;
    m_Aes67 = 0;
    m_Monitor = 0;
    m_DdmConnect = 0;
    m_DdmDomainKind = 0xFF;
    std::memset(m_DdmUuid, 0, sizeof(m_DdmUuid));
    m_PolicyLocal = 0;
    m_PolicyRemote = 0;
    m_BrowseComp = 0;
    // With only bit 0x80 set, the device controller refuses reboots and external clock changes
    // until the module reports its capability again.
    m_Capability = 0x80;
    m_HaveDeviceList = false;
    m_ListedCount = 0;
}

bool CBcaLocalInfo::isChannelKind(unsigned short kind)
{
    switch (kind) {
    case 18: case 19: case 24: case 25: case 26: case 27: case 280: case 281: case 286: case 287:
        return true;
    default:
        return false;
    }
}

// Kinds that fall to the default share channel 0, so two failures of such a kind on one machine
// count as the same request in the error table.
uint16_t CBcaLocalInfo::requestChannel(const bca_api_param_t& rec)
{
    switch (rec.api_id) {
    case 18: case 280: case 299:
        return rec.param.dev_ch_label.channel;
    case 24: case 26: case 286:
        return rec.param.rel_patch.rx_channel;
    default:
        return 0;
    }
}

uint32_t CBcaLocalInfo::EntryBcaApiRequestStatus(EBCA_API_STATUS status, unsigned char retry,
                                                 const bca_api_param_t* rec)
{
    if (rec == nullptr || !usedId(rec->request_id)) {
        return kCtrlFail;
    }
    unsigned char index = 0;
    // A full group ages its entries and still refuses this record. A place freed by the ageing
    // serves a later call.
    if (GetFreeBcaApiRequestIndex(rec->api_id, index) != 0) {
        (void)RemoveBcaApiRequestIndex(rec->api_id);
        return kCtrlBadArg;
    }
    m_Status[index].status = status;
    m_Status[index].retry = retry;
    m_Status[index].request = *rec;
    return 0;
}

uint32_t CBcaLocalInfo::GetFreeBcaApiRequestIndex(unsigned short kind, unsigned char& index) const
{
    const bool channel = isChannelKind(kind);
    for (unsigned i = groupBegin(channel); i < groupEnd(channel); ++i) {
        if (m_Status[i].request.request_id == 0) {
            index = static_cast<unsigned char>(i);
            return 0;
        }
    }
    return kCtrlFail;
}

// Adds one to the retry count of each entry in turn and stops at the first that reaches kAgeLimit,
// so the entries behind it are not aged in that call. A request entered with retry 3 is dropped on
// the fifth call that reaches it. The result is 0xFF in either case.
uint32_t CBcaLocalInfo::RemoveBcaApiRequestIndex(unsigned short kind)
{
    const bool channel = isChannelKind(kind);
    for (unsigned i = groupBegin(channel); i < groupEnd(channel); ++i) {
        ++m_Status[i].retry;
        if (m_Status[i].retry >= kAgeLimit) {
            (void)ClearBcaApiRequestStatus(m_Status[i].request.request_id);
            break;
        }
    }
    return 0xFF;
}

uint32_t CBcaLocalInfo::ClearBcaApiRequestStatus(unsigned short requestId)
{
    if (!usedId(requestId)) {
        return kCtrlFail;
    }
    const unsigned char i = SearchBcaApiRequestIndex(requestId);
    if (i == 0xFF) {
        return kCtrlFail;
    }
    std::memset(&m_Status[i], 0, sizeof(m_Status[i]));
    return 0;
}

// Searches both groups, since an id does not tell its group. The result 0xFF cannot be an index,
// as the last one is 47. Callers must rule out id 0 first.
unsigned char CBcaLocalInfo::SearchBcaApiRequestIndex(unsigned short requestId) const
{
    for (unsigned i = 0; i < kStatusEntries; ++i) {
        if (m_Status[i].request.request_id == requestId) {
            return static_cast<unsigned char>(i);
        }
    }
    return 0xFF;
}

uint32_t CBcaLocalInfo::GetBcaApiRequestEntryData(unsigned short requestId, T_BCA_REQUEST_INFO* out) const
{
    if (out == nullptr || !usedId(requestId)) {
        return kCtrlFail;
    }
    const unsigned char i = SearchBcaApiRequestIndex(requestId);
    if (i == 0xFF) {
        return kCtrlFail;
    }
    *out = m_Status[i];
    return 0;
}

// Counts by status, whereas the search for a free entry goes by request id.
uint32_t CBcaLocalInfo::GetEntryApiReqCount() const
{
    uint32_t n = 0;
    for (unsigned i = kChannelGroupEnd; i < kStatusEntries; ++i) {
        n += m_Status[i].status != BCA_API_STATUS_FREE ? 1 : 0;
    }
    return n;
}

uint32_t CBcaLocalInfo::GetEntryChReqCount() const
{
    uint32_t n = 0;
    for (unsigned i = 0; i < kChannelGroupEnd; ++i) {
        n += m_Status[i].status != BCA_API_STATUS_FREE ? 1 : 0;
    }
    return n;
}

void CBcaLocalInfo::ageErrors()
{
    const unsigned int now = localNowMs();
    for (unsigned i = 0; i < kErrorEntries; ++i) {
        // The unsigned difference stays right when the counter wraps: from 0xFFFFFF00 to 0x100 it
        // gives 0x200, or 512 ms.
        if (m_Error[i].request.request_id != 0 && now - m_ErrorSince[i] >= kErrorEntryLifeMs) {
            ClearBcaApiRequestError(static_cast<unsigned char>(i));
        }
    }
}

// Expired entries go first to make room. One pass then picks the first entry that is free or has
// the same kind, machine and channel, and clears later entries with that key. If entry 0 is free
// and entry 3 holds the same key, the record lands in 0 and 3 is emptied.
uint32_t CBcaLocalInfo::EntryBcaApiRequestError(EBCA_API_STATUS status, unsigned char retry,
                                                const bca_api_param_t* rec)
{
    if (rec == nullptr || !usedId(rec->request_id)) {
        return kCtrlFail;
    }
    ageErrors();
    const uint16_t machine = rec->param.machine.machine_id;
    const uint16_t channel = requestChannel(*rec);
    int target = -1;
    for (unsigned i = 0; i < kErrorEntries; ++i) {
        const bca_api_param_t& held = m_Error[i].request;
        const bool same = held.request_id != 0 && held.api_id == rec->api_id &&
                          held.param.machine.machine_id == machine && requestChannel(held) == channel;
        if (same) {
            if (target < 0) {
                target = static_cast<int>(i);
            } else {
                ClearBcaApiRequestError(static_cast<unsigned char>(i));
            }
        } else if (target < 0 && held.request_id == 0) {
            target = static_cast<int>(i);
        }
    }
    // The table is full of other requests, and none of them is pushed out.
    if (target < 0) {
        return kCtrlBadArg;
    }
    m_Error[target].retry = retry;
    m_Error[target].status = status;
    m_Error[target].request = *rec;
    m_ErrorSince[target] = localNowMs();
    return 0;
}

// Hands out the first waiting entry by index, not the oldest, and removes it. A caller whose retry
// fails must enter it again.
uint32_t CBcaLocalInfo::GetBcaApiRequestErrorData(T_BCA_REQUEST_INFO* out)
{
    if (out == nullptr) {
        return kCtrlFail;
    }
    ageErrors();
    for (unsigned i = 0; i < kErrorEntries; ++i) {
        if (m_Error[i].status == BCA_API_STATUS_REQUESTED) {
            *out = m_Error[i];
            ClearBcaApiRequestError(static_cast<unsigned char>(i));
            return 0;
        }
    }
    return kCtrlFail;
}

void CBcaLocalInfo::ClearBcaApiRequestError(unsigned char index)
{
    if (index < kErrorEntries) {
        std::memset(&m_Error[index], 0, sizeof(m_Error[index]));
        m_ErrorSince[index] = 0;
    }
}

uint32_t CBcaLocalInfo::SetManfSerialID(const uint8_t* id)
{
    if (id == nullptr) {
        return kCtrlFail;
    }
    std::memcpy(m_SerialId, id, sizeof(m_SerialId));
    return 0;
}

uint32_t CBcaLocalInfo::GetManfSerialID(uint8_t* out) const
{
    if (out == nullptr) {
        return kCtrlFail;
    }
    std::memcpy(out, m_SerialId, sizeof(m_SerialId));
    return 0;
}

uint32_t CBcaLocalInfo::SetMacAddr(unsigned index, const uint8_t* mac)
{
    if (index > 1 || mac == nullptr) {
        return kCtrlFail;
    }
    std::memcpy(m_Mac[index], mac, 6);
    return 0;
}

uint32_t CBcaLocalInfo::GetMacAddr(unsigned index, uint8_t* out) const
{
    if (index > 1 || out == nullptr) {
        return kCtrlFail;
    }
    std::memcpy(out, m_Mac[index], 6);
    return 0;
}

// Copies exactly 32 bytes and adds no terminator, so readers that want a string must supply their
// own.
uint32_t CBcaLocalInfo::SetDeviceLabel(const uint8_t* label)
{
    if (label == nullptr) {
        return kCtrlFail;
    }
    std::memcpy(m_Label, label, sizeof(m_Label));
    return 0;
}

uint32_t CBcaLocalInfo::GetDeviceLabel(uint8_t* out) const
{
    if (out == nullptr) {
        return kCtrlFail;
    }
    std::memcpy(out, m_Label, sizeof(m_Label));
    return 0;
}

uint32_t CBcaLocalInfo::SetBk2DdmDomainUuid(const uint8_t* uuid)
{
    if (uuid == nullptr) {
        return kCtrlFail;
    }
    std::memcpy(m_DdmUuid, uuid, sizeof(m_DdmUuid));
    return 0;
}

uint32_t CBcaLocalInfo::GetModelPowerOnSetInfo(T_MODEL_POWERON_SET_ITEMS* out) const
{
    if (out == nullptr) {
        return kCtrlFail;
    }
    *out = m_Items;
    return 0;
}

// Replaces the whole set, so a caller that changes one item must first read the others with
// GetModelPowerOnSetInfo.
uint32_t CBcaLocalInfo::SetModelPowerOnSetInfo(const T_MODEL_POWERON_SET_ITEMS* in)
{
    if (in == nullptr) {
        return kCtrlFail;
    }
    m_Items = *in;
    return 0;
}

void CBcaLocalInfo::SetDeviceList(const bca_param_dev_list_t& list)
{
    m_HaveDeviceList = true;
    m_ListedCount = 0;
    // The cap keeps a larger reported count from running past m_Listed. Entries with status 0 are
    // left out.
    const uint16_t n = list.count <= BCA_DEV_LIST_MAX ? list.count : BCA_DEV_LIST_MAX;
    for (uint16_t i = 0; i < n; ++i) {
        if (list.entry[i].status != 0) {
            m_Listed[m_ListedCount++] = list.entry[i].machine_id;
        }
    }
}

// Machine 0, and any machine before the first list arrives, counts as listed, so no retry is
// dropped for lack of knowledge.
bool CBcaLocalInfo::IsMachineListed(uint16_t machine) const
{
    if (machine == 0 || !m_HaveDeviceList) {
        return true;
    }
    for (uint16_t i = 0; i < m_ListedCount; ++i) {
        if (m_Listed[i] == machine) {
            return true;
        }
    }
    return false;
}

CBcaLocalInfo* GetInsBcaLocalInfo()
{
    static CBcaLocalInfo info;
    return &info;
}

}  // namespace BCA_CTRL
