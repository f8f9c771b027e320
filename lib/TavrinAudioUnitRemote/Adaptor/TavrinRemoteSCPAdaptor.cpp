/*
 * Connects the SCP parameters of 24 rack units with their local caches and, for head-amp values,
 * with the console channels their ports feed. A device-wide report has its factor turned into a
 * unit index; then the unit's cache is filled, and for some items the registered observer and the
 * rack status record are told. Head-amp values go through two rows per unit, whose adaptors either
 * only store the value or also mark the patched channels for roll-out.
 * initTavrinRackIOHACtrlParameterSet must fill these rows before use, and
 * changeTavrinRackIOHACtrlParameterSet switches one unit between both kinds.
 */
#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientFactorConverter.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDantePatchHolder.h"
#include "devctrl/devctrl_IFacade.h"

#include <algorithm>
#include <cstring>

namespace TAVRIN {

namespace {

constexpr uint32_t kRackFailed = 0x80000000u;
constexpr uint32_t kRackNotServed = 0x80000002u;
constexpr int32_t kGainLowest = -6;
constexpr int32_t kGainHighest = 66;
constexpr uint8_t kRackUnits = TavrinLocalCacheScpParam::kUnits;

using Cache = TavrinLocalCacheScpParam;

Cache* rackCacheOfFactor(uint8_t factor)
{
    return Cache::GetLocalCacheParam(static_cast<unsigned char>(TavrinSCPClientFactorConverter::SCPFactor2ServerId(factor)));
}

// The rack status record of a quick-config rack's cache, or null.
template <typename Setter>
void rackStatusNotice(Cache& cache, Setter set)
{
    ISlotSetupContInfo_HL12R* slotSetup = getSlotSetupContInterface();
    const uint32_t unitId = cache.GetUnitID();
    if (slotSetup == nullptr || unitId < 1 || unitId > 3)
        return;
    // Unit ids 1 to 3 select records 0 to 2. Id 0, which a cache holds until SetUnitID, has
    // already returned above.
    const auto index = static_cast<ESlotSetupDataTargetIndex>(unitId - 1);
    // The update notice goes out only if the record exists and the setter returned 0, so a refused
    // value tells no listener.
    IQviStatusInfo* record = slotSetup->GetInsQviStatusInfo(index);
    if (record != nullptr && set(*record) == 0)
        (void)slotSetup->NotifyUpdateCallbackQvi(index);
}

// Limits a gain to the range -6 to 66: 80 becomes 66 and -20 becomes -6.
int32_t clampRackGain(int32_t gain)
{
    return std::min(kGainHighest, std::max(kGainLowest, gain));
}

// The rack port of a head-amp access: array index 1 of the address.
unsigned char rackPortOf(const SCPMMS::MMSAddrInfo& addr)
{
    // 0xFF stands for an address without a second index. It is above the 64 ports, so the cache
    // setters and scpXAddr2mmsChVector refuse it without a check by the caller.
    return addr.arrayIndices != nullptr && addr.count > 1 ? static_cast<unsigned char>(addr.arrayIndices[1]) : 0xFF;
}

// Finds the console channels patched to a rack port and leaves a feedback mark on each. If the
// converter lists 2 and 7 for port 5, channels 2 and 7 of that port are marked with the unit as
// origin. A failed lookup leaves no mark.
void markRollout(const TavrinHACtrl_SCPSubAddressConverter* converter, Cache* cache, unsigned char port,
                 unsigned char unit, Cache::FeedbackParamType kind)
{
    if (converter == nullptr || cache == nullptr)
        return;
    unsigned char list[64];
    // Filled with end marks first, so the list ends after the entries written to it. A full list
    // of 64 needs none, as the loop stops at the array's end.
    std::memset(list, TavrinHACtrl_SCPSubAddressConverter::kListEnd, sizeof(list));
    if (converter->scpXAddr2mmsChVector(list, port, unit) != 0)
        return;
    for (unsigned char channel : list) {
        if (channel >= TavrinHACtrl_SCPSubAddressConverter::kListEnd)
            break;
        (void)cache->SetMMSFeedbackDirty(kind, port, channel, Cache::FEEDBACK_FROM_UNIT);
    }
}

}  // namespace

// A report of an unsigned device value: refused when it does not convert,
// else handed on with the unit's cache (null when it has none) and index.
template <typename Report>
uint32_t unsignedDeviceReport(uint8_t factor, const JVariant& value, Report report)
{
    bool ok = false;
    const uint32_t v = value.toUInt32(&ok);
    if (!ok)
        return kRackFailed;
    // A unit without a cache is no error here: the callback gets null and must check for it, and 0
    // is returned.
    report(rackCacheOfFactor(factor), TavrinSCPClientFactorConverter::SCPFactor2ServerId(factor), v);
    return 0;
}

// ---------------------------------------------------------------- converter

const bool TavrinHACtrl_SCPSubAddressConverter::k_uLAvailablePortTable[64] = {
    true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,
    true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,
    true,  true,  true,  true,  true,  true,  true,  true,  false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false, false, false, true,  true,
};

// The addresses are ignored; a converter counts as valid as soon as it has a patch holder.
bool TavrinHACtrl_SCPSubAddressConverter::isValid(uint32_t, uint32_t, uint32_t) const
{
    return m_holder.load() != nullptr;
}

// Rack to console passes the address through unchanged, because the roll-out adaptors expect the
// rack port and look up its console channels through markRollout. Without a holder it fails and
// leaves the outputs alone.
uint32_t TavrinHACtrl_SCPSubAddressConverter::scp2mms(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y,
                                                      uint32_t) const
{
    if (m_holder.load() == nullptr)
        return kRackFailed;
    xOut = x;
    yOut = y;
    return 0;
}

// Console to rack: looks up the input patch of channel x and gives the rack port behind it if that
// port belongs to this unit. The table accepts channels 0 to 39, 62 and 63, so 45 fails at once.
// If channel 10 is patched to port 3 of this unit, xOut is 3.
uint32_t TavrinHACtrl_SCPSubAddressConverter::mms2scp(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t,
                                                      uint32_t unit) const
{
    TavrinDantePatchHolder* holder = m_holder.load();
    Cache* cache = unit < kRackUnits ? Cache::GetLocalCacheParam(static_cast<unsigned char>(unit)) : nullptr;
    if (x >= 64 || !k_uLAvailablePortTable[x] || holder == nullptr || cache == nullptr)
        return kRackFailed;
    // 64 is one past the last port, so a lookup that fails after this point leaves no usable port
    // in xOut.
    xOut = 64;
    yOut = 0;
    int16_t rackChannel = -1;
    uint16_t unitId = 0;
    char name[32] = {};
    if (holder->getPatch(TavrinDantePatchHolder::PATCH_INPUT, static_cast<uint8_t>(x), 576, &rackChannel, &unitId,
                         name, sizeof(name), nullptr) != 0)
        return kRackFailed;
    // Id and model name must both agree, as a patch can lead to another rack. A negative rack
    // channel, which is also the start value, means there is no port to give.
    if (!cache->IsTargetUnit(unitId, name) || rackChannel < 0)
        return kRackFailed;
    xOut = static_cast<uint32_t>(rackChannel);
    return 0;
}

// The reverse lookup: one rack port can feed several console channels, so the answer is a list.
// The holder comes from the unit's cache, where Initialize puts it, and not from m_holder, so both
// must be set for both directions to work.
uint32_t TavrinHACtrl_SCPSubAddressConverter::scpXAddr2mmsChVector(unsigned char* list, uint32_t port,
                                                                   uint32_t unit) const
{
    Cache* cache = unit < kRackUnits ? Cache::GetLocalCacheParam(static_cast<unsigned char>(unit)) : nullptr;
    if (cache == nullptr || list == nullptr || port >= 64)
        return kRackFailed;
    TavrinDantePatchHolder* holder = cache->getDantePatch();
    if (holder == nullptr)
        return kRackFailed;
    char name[32];
    cache->GetModelName(name);
    bool waiting = false;
    const uint32_t result = holder->getInputPatch(static_cast<int16_t>(port), static_cast<uint16_t>(cache->GetUnitID()),
                                                  name, sizeof(name), list, &waiting);
    if (result != 0)
        list[0] = kListEnd;
    return result;
}

// ---------------------------------------------------------------- device adaptors

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::setValue(uint8_t, const char*, uint32_t, uint32_t,
                                                        const JVariant&) const
{
    // The base class accepts no writes and answers 1, a code without the top bit, unlike
    // kRackNotServed from the read side. The item classes below override setValue.
    return 1;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::setRatio(uint8_t, const char*, uint32_t, uint32_t, uint32_t,
                                                        uint32_t) const
{
    return 1;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::incDec(uint8_t, const char*, uint32_t, uint32_t, int32_t, uint32_t,
                                                      uint32_t) const
{
    return 1;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::setText(uint8_t, const char*, uint32_t, uint32_t,
                                                       const SCPMMS::JString&) const
{
    return 1;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::setAttrib(SCP::ScpAddressAttrib&, const char*) const
{
    return kRackNotServed;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::getValue(JVariant& value, const char*, uint32_t, uint32_t) const
{
    value.invalid();
    return kRackNotServed;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::getRatio(uint32_t& ratio, uint32_t, const char*, uint32_t,
                                                        uint32_t) const
{
    ratio = 0;
    return kRackNotServed;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::getText(SCPMMS::JString&, const char*, uint32_t, uint32_t) const
{
    return kRackNotServed;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::getAttrib(SCP::ScpAddressAttrib& attrib, const char*) const
{
    attrib = SCP::ScpAddressAttrib();
    return kRackNotServed;
}

bool TavrinRemoteSCP_AudioUnitInfoAdaptor::isChangedParam(uint8_t& factor, uint32_t& x, uint32_t& y,
                                                          const char*) const
{
    factor = 0;
    x = 0;
    y = 0;
    return false;
}

// There is room for one observer: the exchange succeeds only while the slot is empty, so a second
// entry fails, even for the same object. Only a pointer is kept, so the observer must live until
// it is cleared.
uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::EntryCallback(IScpParamChangedObserver& observer)
{
    IScpParamChangedObserver* expected = nullptr;
    return m_observer.compare_exchange_strong(expected, &observer) ? 0 : kRackFailed;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::ClearCallback(IScpParamChangedObserver& observer)
{
    IScpParamChangedObserver* expected = &observer;
    return m_observer.compare_exchange_strong(expected, nullptr) ? 0 : kRackFailed;
}

uint32_t TavrinRemoteSCP_AudioUnitInfoAdaptor::ExecCallback(uint32_t unit, EScpDataIndex index) const
{
    // Loaded once, so the null test and the call use the same pointer even if ClearCallback runs
    // in between.
    IScpParamChangedObserver* observer = m_observer.load();
    if (observer != nullptr)
        (void)observer->onScpParamChanged(static_cast<unsigned char>(unit), index);
    return 0;
}

uint32_t TavrinAdaptor_IO_Dev_ExecMode::setValue(uint8_t, const char*, uint32_t, uint32_t, const JVariant&) const
{
    return kRackFailed;
}

uint32_t TavrinAdaptor_IO_Dev_Identify::setValue(uint8_t, const char*, uint32_t, uint32_t, const JVariant&) const
{
    return 0;
}

uint32_t TavrinAdaptor_IO_Dev_MuteOn::setValue(uint8_t factor, const char*, uint32_t, uint32_t,
                                               const JVariant& value) const
{
    // Mute is kept in the cache alone; neither the observer nor the status record hears of it.
    return unsignedDeviceReport(factor, value, [](Cache* cache, unsigned int, uint32_t v) {
        if (cache != nullptr)
            (void)cache->SetMuteOnOff(Cache::FACTOR_REMOTE_UNIT, v);
    });
}

uint32_t TavrinAdaptor_IO_Dev_SystemStatus::setValue(uint8_t factor, const char*, uint32_t, uint32_t,
                                                     const JVariant& value) const
{
    // The cache is written before the observer is called, so an observer that reads it finds the
    // new value. With no cache the report ends there and the observer is not told, unlike sync
    // status and 48V master.
    return unsignedDeviceReport(factor, value, [this](Cache* cache, unsigned int unit, uint32_t v) {
        if (cache == nullptr)
            return;
        (void)cache->SetSystemStatus(Cache::FACTOR_REMOTE_UNIT, v);
        (void)ExecCallback(unit, SCP_DATA_SYSTEM_STATUS);
        // The record takes one byte. A value such as 256 would turn into 0 in the cast, so it is
        // refused and sends no notice; the cache keeps it in full.
        rackStatusNotice(*cache, [v](IQviStatusInfo& r) {
            return v > 0xFF ? kRackFailed : r.SetSystemStatus(static_cast<uint8_t>(v));
        });
    });
}

uint32_t TavrinAdaptor_IO_Dev_SyncStatus::setValue(uint8_t factor, const char*, uint32_t, uint32_t,
                                                   const JVariant& value) const
{
    return unsignedDeviceReport(factor, value, [this](Cache* cache, unsigned int unit, uint32_t v) {
        if (cache != nullptr) {
            (void)cache->SetSyncStatus(Cache::FACTOR_REMOTE_UNIT, v);
            // The same one-byte limit as for the system status. The observer is called after this,
            // and also when the unit has no cache.
            rackStatusNotice(*cache, [v](IQviStatusInfo& r) {
                return v > 0xFF ? kRackFailed : r.SetSyncStatus(static_cast<uint8_t>(v));
            });
        }
        (void)ExecCallback(unit, SCP_DATA_SYNC_STATUS);
    });
}

uint32_t TavrinAdaptor_IO_Dev_48VMasterOn::setValue(uint8_t factor, const char*, uint32_t, uint32_t,
                                                    const JVariant& value) const
{
    return unsignedDeviceReport(factor, value, [this](Cache* cache, unsigned int unit, uint32_t v) {
        if (cache != nullptr) {
            (void)cache->Set48VMasterOnOff(Cache::FACTOR_REMOTE_UNIT, v);
            rackStatusNotice(*cache, [v](IQviStatusInfo& r) { return r.Set48VMaster(v != 0 ? 1 : 0); });
        }
        (void)ExecCallback(unit, SCP_DATA_48V_MASTER);
    });
}

uint32_t TavrinAdaptor_QVI_QuickConfig_Status::setValue(uint8_t factor, const char*, uint32_t, uint32_t,
                                                        const JVariant& value) const
{
    return unsignedDeviceReport(factor, value, [](Cache* cache, unsigned int, uint32_t v) {
        if (cache == nullptr)
            return;
        (void)cache->SetQuickConfigOnOff(Cache::FACTOR_REMOTE_UNIT, v);
        // Only 0 is passed on to the status record; other values change the cache and leave the
        // record as it was.
        if (v == 0)
            rackStatusNotice(*cache, [](IQviStatusInfo& r) { return r.SetQuickConfigStatus(0); });
    });
}

uint32_t TavrinAdaptor_QVI_QuickConfig_Target::setValue(uint8_t factor, const char*, uint32_t, uint32_t,
                                                        const JVariant& value) const
{
    bool ok = false;
    const char* text = value.toString(&ok);
    if (!ok)
        return kRackFailed;
    // Text shorter than six characters is padded with zero bytes and longer text is cut: "ab"
    // gives 'a', 'b' and four zeros. Null text that converts gives six zeros. strnlen keeps the
    // copy from reading past the terminator.
    unsigned char target[6] = {};
    if (text != nullptr)
        std::memcpy(target, text, strnlen(text, sizeof(target)));
    const unsigned int unit = TavrinSCPClientFactorConverter::SCPFactor2ServerId(factor);
    if (Cache* cache = rackCacheOfFactor(factor))
        (void)cache->SetQuickConfigTarget(Cache::FACTOR_REMOTE_UNIT, target);
    return ExecCallback(unit, SCP_DATA_QUICK_CONFIG_TARGET);
}

// ---------------------------------------------------------------- head-amp adaptors

uint32_t TavrinAdaptor_IO_InCh_HAGainCache::setValue(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo& addr,
                                                     uint8_t, const Expression::IExpression*,
                                                     const Expression::PrmAttribute&, const JVariant& value) const
{
    bool ok = false;
    const int32_t gain = value.toInt32(&ok);
    if (!ok)
        return kRackFailed;
    // A unit outside 0 to 23 has no cache; the value is then dropped and 0 is still returned. No
    // roll-out marks are set on this path.
    Cache* cache = m_unit >= 0 && m_unit < kRackUnits ? Cache::GetLocalCacheParam(static_cast<unsigned char>(m_unit)) : nullptr;
    if (cache != nullptr)
        (void)cache->SetInputPortGain(Cache::FACTOR_REMOTE_UNIT, rackPortOf(addr), clampRackGain(gain));
    return 0;
}

uint32_t TavrinAdaptor_IO_InCh_HAGainCache::getValue(JVariant&, DeviceControl::IFacade*,
                                                     const SCPMMS::MMSAddrInfo&) const
{
    return kRackNotServed;
}

uint32_t TavrinAdaptor_IO_InCh_48VOnCache::setValue(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo& addr,
                                                    uint8_t, const Expression::IExpression*,
                                                    const Expression::PrmAttribute&, const JVariant& value) const
{
    bool ok = false;
    const uint32_t v = value.toUInt32(&ok);
    if (!ok)
        return kRackFailed;
    Cache* cache = m_unit >= 0 && m_unit < kRackUnits ? Cache::GetLocalCacheParam(static_cast<unsigned char>(m_unit)) : nullptr;
    // Only 1 counts as on; a 2 is stored as 0.
    if (cache != nullptr)
        (void)cache->SetInputPort48V(Cache::FACTOR_REMOTE_UNIT, rackPortOf(addr), v == 1 ? 1u : 0u);
    return 0;
}

uint32_t TavrinAdaptor_IO_InCh_48VOnCache::getValue(JVariant&, DeviceControl::IFacade*,
                                                    const SCPMMS::MMSAddrInfo&) const
{
    return kRackNotServed;
}

// Stores the clamped gain and marks the console channels that must take it over. The facade is
// only checked, not written: changing the channels is left to whoever takes the marks with
// IsMMSFeedbackDirty.
uint32_t TavrinAdaptor_IO_InCh_HAGainMMS::setValue(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                                                   uint8_t, const Expression::IExpression*,
                                                   const Expression::PrmAttribute&, const JVariant& value) const
{
    if (facade == nullptr || !addr.isValid())
        return kRackFailed;
    bool ok = false;
    const int32_t gain = value.toInt32(&ok);
    if (!ok)
        return kRackFailed;
    Cache* cache = Cache::GetLocalCacheParam(m_unit);
    if (cache == nullptr)
        return kRackFailed;
    const unsigned char port = rackPortOf(addr);
    (void)cache->SetInputPortGain(Cache::FACTOR_REMOTE_UNIT, port, clampRackGain(gain));
    // Marked after the cache is written, so whoever finds a mark reads the new gain.
    markRollout(m_converter, cache, port, m_unit, Cache::FEEDBACK_HA_GAIN);
    return 0;
}

// Reads the console's stored number and divides it by the parameter's scaling. With a scaling of
// 100, 250 becomes 2 and -150 becomes -1, since integer division cuts towards zero. If the scaling
// stays 0, the value is returned undivided.
uint32_t TavrinAdaptor_IO_InCh_HAGainMMS::getValue(JVariant& value, DeviceControl::IFacade* facade,
                                                   const SCPMMS::MMSAddrInfo& addr) const
{
    if (facade == nullptr || !addr.isValid())
        return kRackFailed;
    // Only the top bit means failure; other nonzero codes go on with the value.
    if ((ParameterAdaptor::getValue(value, facade, addr) & 0x80000000u) != 0)
        return kRackFailed;
    unsigned int scaling = 0;
    (void)facade->getPrmScalingFast(&scaling, nullptr, addr.fastAddress, addr.count);
    // The cast of scaling to int keeps the division signed; with an unsigned divisor a negative
    // gain would turn into a huge number.
    if (scaling > 0)
        value = static_cast<int>(value.toInt32() / static_cast<int>(scaling));
    return 0;
}

// Works like the gain roll-out, except that a unit without a cache is not an error: the value is
// dropped, markRollout returns at once and the result is 0.
uint32_t TavrinAdaptor_IO_InCh_48VOnMMS::setValue(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                                                  uint8_t, const Expression::IExpression*,
                                                  const Expression::PrmAttribute&, const JVariant& value) const
{
    if (facade == nullptr || !addr.isValid())
        return kRackFailed;
    bool ok = false;
    const uint32_t v = value.toUInt32(&ok);
    if (!ok)
        return kRackFailed;
    Cache* cache = Cache::GetLocalCacheParam(m_unit);
    const unsigned char port = rackPortOf(addr);
    if (cache != nullptr)
        (void)cache->SetInputPort48V(Cache::FACTOR_REMOTE_UNIT, port, v == 1 ? 1u : 0u);
    markRollout(m_converter, cache, port, m_unit, Cache::FEEDBACK_48V);
    return 0;
}

uint32_t TavrinAdaptor_IO_InCh_48VOnMMS::getValue(JVariant& value, DeviceControl::IFacade* facade,
                                                  const SCPMMS::MMSAddrInfo& addr) const
{
    if (facade == nullptr || !addr.isValid())
        return kRackFailed;
    return (ParameterAdaptor::getValue(value, facade, addr) & 0x80000000u) != 0 ? kRackFailed : 0u;
}

// ---------------------------------------------------------------- tables

namespace {

// Holds what each unit needs for the head-amp exchange, indexed by unit. The rows point into the
// other arrays, so the object has to stay at one address; the single static in rackHeadAmp sees to
// that.
struct RackHeadAmpTables {
    TavrinHACtrl_SCPSubAddressConverter converters[kRackUnits];
    TavrinAdaptor_IO_InCh_HAGainMMS gainRollout[kRackUnits];
    TavrinAdaptor_IO_InCh_48VOnMMS phantomRollout[kRackUnits];
    TavrinAdaptor_IO_InCh_HAGainCache gainCache[kRackUnits];
    TavrinAdaptor_IO_InCh_48VOnCache phantomCache[kRackUnits];
    SCPMMS::ParameterItem rows[kRackUnits][2];
    std::mutex lock;  // the rows switch while other threads start applicants

    // The cache adaptors get their units here, once. The roll-out adaptors and the rows are filled
    // by initTavrinRackIOHACtrlParameterSet; until then the rows are zero.
    RackHeadAmpTables() : rows{}
    {
        for (uint8_t u = 0; u < kRackUnits; ++u) {
            gainCache[u].setUnit(u);
            phantomCache[u].setUnit(u);
        }
    }
};

RackHeadAmpTables& rackHeadAmp()
{
    static RackHeadAmpTables s_tables;
    return s_tables;
}

TavrinAdaptor_IO_Dev_ExecMode s_execMode;
TavrinAdaptor_IO_Dev_Identify s_identify;
TavrinAdaptor_IO_Dev_MuteOn s_muteOn;
TavrinAdaptor_IO_Dev_SystemStatus s_systemStatus;
TavrinAdaptor_IO_Dev_SyncStatus s_syncStatus;
TavrinAdaptor_IO_Dev_48VMasterOn s_48VMasterOn;
TavrinAdaptor_QVI_QuickConfig_Status s_quickConfigStatus;
TavrinAdaptor_QVI_QuickConfig_Target s_quickConfigTarget;

// The order counts: the shorter product table is the first six rows of this one, so the two
// quick-config rows must stay last.
const SCPMMS::ParameterItemException s_rackDeviceRows[8] = {
    {"IO:Current/Dev/ExecMode", &s_execMode},
    {"IO:Event/Dev/Identify", &s_identify},
    {"IO:Current/Dev/MuteOn", &s_muteOn},
    {"IO:Current/Dev/SystemStatus", &s_systemStatus},
    {"IO:Current/Dev/SyncStatus", &s_syncStatus},
    {"IO:Current/Dev/48VMasterOn", &s_48VMasterOn},
    {"QVI:Current/QuickConfig/Status", &s_quickConfigStatus},
    {"QVI:Current/QuickConfig/Target", &s_quickConfigTarget},
};

// The same eight adaptors in a different order, so an index into the rows does not fit this table.
TavrinRemoteSCP_AudioUnitInfoAdaptor* const s_rackDeviceAdaptors[8] = {
    &s_execMode, &s_muteOn, &s_systemStatus, &s_syncStatus,
    &s_48VMasterOn, &s_identify, &s_quickConfigStatus,
    &s_quickConfigTarget,
};

// Writes both rows of a unit; the caller must hold t.lock. The paths and the converter are the
// same in both modes, and only the adaptor changes.
void fillRackRows(RackHeadAmpTables& t, uint8_t u, bool useCache)
{
    const SCPMMS::IParameterAdaptor* gain = useCache ? static_cast<const SCPMMS::IParameterAdaptor*>(&t.gainCache[u])
                                                     : &t.gainRollout[u];
    const SCPMMS::IParameterAdaptor* phantom =
        useCache ? static_cast<const SCPMMS::IParameterAdaptor*>(&t.phantomCache[u]) : &t.phantomRollout[u];
    t.rows[u][0] = {"IO:Current/InCh/HAGain", "Slot/InputPort/HeadAmp/Gain", 1, SCPMMS::NO_INDEX, 1, gain,
                    &t.converters[u]};
    t.rows[u][1] = {"IO:Current/InCh/48VOn", "Slot/InputPort/HeadAmp/48V", 1, SCPMMS::NO_INDEX, 1, phantom,
                    &t.converters[u]};
}

}  // namespace

// Must run before the rows are used. A later call puts all 24 units back to the roll-out adaptors,
// undoing any switch to the cache.
uint32_t initTavrinRackIOHACtrlParameterSet()
{
    RackHeadAmpTables& t = rackHeadAmp();
    std::lock_guard<std::mutex> lock(t.lock);
    for (uint8_t u = 0; u < kRackUnits; ++u) {
        (void)t.gainRollout[u].setup(u, &t.converters[u]);
        (void)t.phantomRollout[u].setup(u, &t.converters[u]);
        fillRackRows(t, u, false);
    }
    return 0;
}

uint32_t changeTavrinRackIOHACtrlParameterSet(bool useCache, uint32_t unit)
{
    if (unit >= kRackUnits)
        return kRackFailed;
    RackHeadAmpTables& t = rackHeadAmp();
    std::lock_guard<std::mutex> lock(t.lock);
    // Rewritten in place: a table pointer handed out earlier stays valid and shows the new
    // adaptors.
    fillRackRows(t, static_cast<uint8_t>(unit), useCache);
    return 0;
}

const SCPMMS::ParameterItem* getTavrinRackIOHACtrlScpParameterItemTable(uint32_t unit)
{
    return unit < kRackUnits ? rackHeadAmp().rows[unit] : nullptr;
}

uint32_t getTavrinRackIOHACtrlScpParameterItemTableSize()
{
    // Has to match the second dimension of rows: one row for gain, one for 48V.
    return 2;
}

TavrinHACtrl_SCPSubAddressConverter* getTavrinRackIOHACtrlSubAddressConverter()
{
    return rackHeadAmp().converters;
}

uint32_t setupSubAddressConverter(uint32_t unit, TavrinDantePatchHolder& holder)
{
    if (unit >= kRackUnits)
        return kRackFailed;
    return rackHeadAmp().converters[unit].init(holder);
}

uint32_t throwAwaySubAddressConverter(uint32_t unit)
{
    if (unit >= kRackUnits)
        return kRackFailed;
    return rackHeadAmp().converters[unit].clear();
}

const SCPMMS::ParameterItemException* getTavrinWqProductsSetupScpParameterItemTable()
{
    return s_rackDeviceRows;
}

uint32_t getTavrinWqProductsSetupScpParameterItemTableSize()
{
    // Six of the eight rows: the quick-config items are left out for these products.
    return 6;
}

const SCPMMS::ParameterItemException* getTavrinQvi2412ESetupScpParameterItemTable()
{
    return s_rackDeviceRows;
}

uint32_t getTavrinQvi2412ESetupScpParameterItemTableSize()
{
    return 8;
}

TavrinRemoteSCP_AudioUnitInfoAdaptor* const* getTavrinQvi2412ESetupAdaptorTable()
{
    return s_rackDeviceAdaptors;
}

uint32_t getTavrinQvi2412ESetupAdaptorTableSize()
{
    return 8;
}

}  // namespace TAVRIN
