/*
 * Moves head-amp gain and 48V values between the console's parameter tree and the racks, with one
 * SCP client per unit. start binds the item table, row 0 for gain and row 1 for 48V; without it
 * the synchronisation, change and roll-out calls return a failure. An outgoing value goes from the
 * tree through a unit's converter to a rack port, is sent with sendSET and stored in the local
 * cache, and the other channels patched to that port are marked dirty. mmsParameterRollout later
 * writes cached values into marked channels. A full synchronisation keeps a resume position,
 * because it is spread over several calls.
 */
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientParamReqApplicant.h"

#include "MMS/Core/ISetChecker.h"
#include "MMS/Core/PrmAttrib.h"
#include "SCPServer/ScpCore/ScpClient.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientFactorConverter.h"
#include "devctrl/devctrl_IFacade.h"
#include "jlib/jlib_log.h"

#include <algorithm>
#include <cstring>

namespace TAVRIN {

namespace {

constexpr uint32_t kApplicantFailed = 0x80000000u;
constexpr uint32_t kNoLevel = SCPMMS::NO_INDEX;
constexpr uint32_t kNotNegotiated = SCP::ScpClient::kWrongState;
using Cache = TavrinLocalCacheScpParam;

// Bit 31 alone marks a failure, so kRetry, kMorePending and kSendFailed count as failed while
// kSent, kMoreToDo and kComplete do not.
bool applicantFailed(uint32_t result)
{
    return (result & 0x80000000u) != 0;
}

// Values with either factor were not set by the console itself, so the change pass must not send
// them to a rack as console changes.
bool isScpClientWrite(uint8_t treeFactor)
{
    return treeFactor == TavrinSCPClientFactorConverter::kClientTreeFactor ||
           treeFactor == TavrinSCPClientFactorConverter::kRolloutTreeFactor;
}

Cache::FeedbackParamType feedbackKindOf(uint32_t item)
{
    return item == 0 ? Cache::FEEDBACK_HA_GAIN : Cache::FEEDBACK_48V;
}

// Keeps the console's value of an element that carries a console change
// the SCP client has not taken yet. The tree asks while it holds its set
// lock, so no console write lands between the question and the write.
class KeepUnsentConsoleChange : public MMS::ISetChecker {
public:
    KeepUnsentConsoleChange(DeviceControl::IFacade& facade, const uint32_t* fastAddress, const uint32_t* indices,
                            uint32_t levels)
        : m_facade(facade), m_fastAddress(fastAddress), m_indices(indices), m_levels(levels)
    {
    }
    bool check(unsigned char stored, unsigned char) const override
    {
        // A value from the rack or the roll-out may be replaced even while its change mark is set,
        // since that mark stands for no console change.
        if (isScpClientWrite(stored))
            return false;
        // The last argument 0 leaves the mark in place, so the change pass can still find it. A
        // failed query counts as no change, and the write then goes ahead.
        unsigned char changed = 0;
        return !applicantFailed(m_facade.isChangedFast(&changed, nullptr, m_fastAddress, m_indices, m_levels, 0)) &&
               changed != 0;
    }

private:
    DeviceControl::IFacade& m_facade;
    const uint32_t* m_fastAddress;
    const uint32_t* m_indices;
    uint32_t m_levels;
};

}  // namespace

const TavrinSlotInputChannelDef TavrinSCPClientParamReqApplicant::s_kInChProductFilter;

// Counts and scalings begin at 1, not 0: an item without an x or y level is then still walked as a
// single element, and a scaling that start cannot read does not become a zero divisor.
TavrinSCPClientParamReqApplicant::TavrinSCPClientParamReqApplicant()
    : m_product(SLOT_CONTROL_PRODUCT_ZQ8), m_collection(nullptr), m_factors(nullptr), m_items(nullptr),
      m_itemCount(0), m_converters(nullptr), m_xCount(1), m_yCount(1), m_fastAddress{}, m_scaling{1, 1},
      m_resumeItem(-1), m_resumeX(-1), m_resumeY(-1)
{
}

TavrinSCPClientParamReqApplicant::~TavrinSCPClientParamReqApplicant() = default;

// Only pointers to the tables are kept, so they have to stay alive as long as this object uses
// them, and converters needs an entry for each of the kUnits units. A refused call still reaches
// the base class, with a null collection and zero items, and leaves the members of an earlier
// start as they were.
uint32_t TavrinSCPClientParamReqApplicant::start(SCPMMS::FacadeCollection* collection,
                                                 SCPMMS::IFactorConverter* factors,
                                                 SCPMMS::ISnapshotAdaptor* snapshots,
                                                 Expression::IExpressionCollection* expressions,
                                                 const SCPMMS::ParameterItem* items, uint32_t itemCount,
                                                 TavrinHACtrl_SCPSubAddressConverter* converters,
                                                 const SCPMMS::ParameterItemException* exceptions,
                                                 uint32_t exceptionCount)
{
    // kRows bounds the table because m_fastAddress and m_scaling have one entry per row; a third
    // item would write past both.
    const bool accepted = collection != nullptr && factors != nullptr && items != nullptr && itemCount >= 1 &&
                          itemCount <= kRows && converters != nullptr;
    if (accepted) {
        m_collection = collection;
        m_factors = factors;
        m_items = items;
        m_itemCount = itemCount;
        m_converters = converters;
        for (uint32_t i = 0; i < itemCount; ++i) {
            DeviceControl::IFacade* facade = collection->getFacade(items[i].facadeIndex);
            if (facade == nullptr || items[i].consoleAddress == nullptr)
                continue;
            unsigned int count = 0;
            if (applicantFailed(facade->cnvStrToFastAddr(m_fastAddress[i], &count, 5, nullptr, items[i].consoleAddress,
                                                         static_cast<unsigned int>(std::strlen(items[i].consoleAddress)) + 1)))
                continue;
            // Asking with xLevel + 1 levels gives the size of the array at xLevel itself. The
            // count is shared by the whole table, so a later row with such a level replaces what
            // an earlier one set.
            if (items[i].xLevel < kNoLevel)
                (void)facade->getNodeArraySizeFast(&m_xCount, nullptr, m_fastAddress[i], items[i].xLevel + 1);
            if (items[i].yLevel < kNoLevel)
                (void)facade->getNodeArraySizeFast(&m_yCount, nullptr, m_fastAddress[i], items[i].yLevel + 1);
            MMS::T_PRM_ATTRIB record;
            if (applicantFailed(facade->getPrmAttribFast(&record, nullptr, m_fastAddress[i], count)))
                continue;
            if (record.scaling > 1)
                m_scaling[i] = record.scaling;
        }
    }
    return ScpParameterForMMS::start(accepted ? m_collection : nullptr, factors, snapshots, expressions, items,
                                     accepted ? m_itemCount : 0, exceptions, exceptionCount);
}

uint32_t TavrinSCPClientParamReqApplicant::updateProduct(SLOT_CONTROL_PRODUCT product)
{
    // A product out of range is refused and the previous one stays. The channel filter reads
    // m_product for each element, so a change takes effect even in the middle of a
    // synchronisation.
    if (product >= SLOT_CONTROL_PRODUCT_MAX)
        return kApplicantFailed;
    m_product = product;
    return 0;
}

DeviceControl::IFacade* TavrinSCPClientParamReqApplicant::rowFacade() const
{
    return m_collection != nullptr && m_items != nullptr ? m_collection->getFacade(m_items[0].facadeIndex) : nullptr;
}

// Gives null before start or for a unit out of range. The change pass needs no test for that,
// because its unit index stays below kUnits and m_items is set only together with m_converters.
const TavrinHACtrl_SCPSubAddressConverter* TavrinSCPClientParamReqApplicant::converterOf(uint32_t unit) const
{
    return m_converters != nullptr && unit < TavrinLocalCacheScpParam::kUnits ? &m_converters[unit] : nullptr;
}

void TavrinSCPClientParamReqApplicant::indicesOf(uint32_t item, uint32_t x, uint32_t y, uint32_t (&indices)[5]) const
{
    // The parameter is a reference to the array, so sizeof covers all five entries and not a
    // pointer. Levels the item does not use stay 0.
    std::memset(indices, 0, sizeof(indices));
    if (m_items[item].xLevel < kNoLevel)
        indices[m_items[item].xLevel] = x;
    if (m_items[item].yLevel < kNoLevel)
        indices[m_items[item].yLevel] = y;
}

void TavrinSCPClientParamReqApplicant::resetResume()
{
    m_resumeItem = m_resumeX = m_resumeY = -1;
}

// Raw client codes and mapped results share numbers with different meanings: raw 0x80000002 is an
// invalid command, yet kRetry has the same value, and raw 1 is an error while kSent is 1. Raw 1
// and 2 also fail without bit 31, so a raw code has to pass through here before it is tested.
uint32_t TavrinSCPClientParamReqApplicant::checkSCPClientSendError(uint32_t scpResult)
{
    switch (scpResult) {
    case 0:
        return kSent;
    case 0x8000000Bu:
    case 0x8000000Cu:
    case kNotNegotiated:  // the session is not ready yet: keep the change for a later pass
        return kRetry;
    case 0x80000001u:
    case 0x80000002u:
    case 0x80000005u:
        J_DEVICELOG("Invalid Command specified on SCPClient sendSET:  0x%08x\n", scpResult);
        return kApplicantFailed;
    case 2:
    case 0x80000003u:
    case 0x80000004u:
        J_DEVICELOG("Wrong operation for SCPClient sendSET:  0x%08x\n", scpResult);
        return kApplicantFailed;
    case 1:
    case 0x80000006u:
    case 0x80000007u:
    case 0x80000009u:
    case 0x8000000Au:
    case 0x8000000Du:
        J_DEVICELOG("SCPClient sendSET Unexpected Error:  0x%08x\n", scpResult);
        return kApplicantFailed;
    case 0x80000008u:
        J_DEVICELOG("SCPClient sendSET Access denied Error (Invalid Sequence):  0x%08x\n", scpResult);
        return kApplicantFailed;
    default:
        J_DEVICELOG("Internal error occured on SCPClinet sendSET:  0x%08x\n", scpResult);
        return kApplicantFailed;
    }
}

// The limits apply before the division, in the console's scaling: with scaling 100, 7000 becomes
// 6600 and then 66, and -650 becomes -600 and then -6. The result tells whether the remote unit's
// cache entry differs, which is not the entry storeSent writes.
bool TavrinSCPClientParamReqApplicant::rackValueOf(uint32_t item, const JVariant& value, uint32_t scaling,
                                                   TavrinLocalCacheScpParam& cache, uint32_t port,
                                                   JVariant& out) const
{
    const auto p = static_cast<unsigned char>(port);
    if (item == 0) {
        // The divisor has to be signed: dividing a negative int32_t by a uint32_t would first turn
        // it into a large positive number. The remainder is dropped towards zero, so with scaling
        // 100, 1250 gives 12 and -150 gives -1.
        const int32_t divisor = scaling < 1 ? 1 : static_cast<int32_t>(scaling);
        const int32_t target = std::min(6600, std::max(-600, value.toInt32())) / divisor;
        out = static_cast<int>(target);
        return target != cache.GetInputPortGain(Cache::FACTOR_REMOTE_UNIT, p);
    }
    out = value;
    return value.toUInt32() != cache.GetInputPort48V(Cache::FACTOR_REMOTE_UNIT, p);
}

// Writes the console entry of the cache, in the rack's scaling. The change pass compares with this
// entry to drop repeats, and the roll-out reads it to fill the other channels.
void TavrinSCPClientParamReqApplicant::storeSent(uint32_t item, TavrinLocalCacheScpParam& cache, uint32_t port,
                                                 const JVariant& sent) const
{
    const auto p = static_cast<unsigned char>(port);
    if (item == 0)
        (void)cache.SetInputPortGain(Cache::FACTOR_CONSOLE, p, sent.toInt32());
    else
        (void)cache.SetInputPort48V(Cache::FACTOR_CONSOLE, p, sent.toUInt32());
}

uint32_t TavrinSCPClientParamReqApplicant::sendSCPSetRequest(uint32_t item, uint32_t port, uint32_t y, JVariant value,
                                                             uint32_t scaling, TavrinLocalCacheScpParam& cache,
                                                             SCP::IScpClient* client)
{
    if (client == nullptr || item > 1)
        return kApplicantFailed;
    JVariant toSend;
    // kSent is also returned when the cache shows that the rack already has the value and no
    // request is made. The caller then still marks the port's other channels, and a full
    // synchronisation still takes its pause.
    if (!rackValueOf(item, value, scaling, cache, port, toSend))
        return kSent;
    const uint32_t raw = client->sendSET(item, port, y, toSend);
    const uint32_t mapped = checkSCPClientSendError(raw);
    if (mapped == kSent) {
        // Cached only once the request went out, so a refused send is tried again.
        storeSent(item, cache, port, toSend);
        return kSent;
    }
    if (mapped == kRetry) {
        J_DEVICELOG("sendSET %d %d %d scp error 0x%08x, retry\n", item, port, y, raw);
        return kRetry;
    }
    J_DEVICELOG("sendSET %d %d %d scp error 0x%08x, continue\n", item, port, y, raw);
    return kSendFailed;
}

// Sends one element whether or not its change mark is set. A result of 0 lets a synchronisation go
// straight on: the client is not associated, the product lacks the channel, this unit does not
// serve it, or a newer rack value is on its way in.
uint32_t TavrinSCPClientParamReqApplicant::forceSetParameter(DeviceControl::IFacade* facade, uint32_t unit,
                                                             SCP::IScpClient* client, TavrinLocalCacheScpParam& cache,
                                                             uint32_t item, uint32_t x, uint32_t y, bool skipScpWrites)
{
    if (facade == nullptr || client == nullptr || m_items == nullptr || item >= m_itemCount)
        return kApplicantFailed;
    if (!client->isAssociated())
        return 0;
    uint32_t indices[5];
    indicesOf(item, x, y, indices);
    if (!s_kInChProductFilter.isInputChannelValid(m_product, x)) {
        unsigned char flag = 0;
        (void)facade->isChangedFast(&flag, nullptr, m_fastAddress[item], indices, kLevels, 1);
        return 0;
    }
    const TavrinHACtrl_SCPSubAddressConverter* converter = converterOf(unit);
    if (m_items[item].converter == nullptr || converter == nullptr)
        return kApplicantFailed;
    // A nonzero result from mms2scp means that this unit does not serve the channel. The change
    // mark is left alone then, since another unit may own the channel.
    uint32_t port = 64;
    uint32_t rackY = 0xFFFFFFFFu;
    if (converter->mms2scp(port, rackY, x, y, unit) != 0)
        return 0;
    // The change mark is taken before the value is read: what goes out here
    // is not sent again by the change pass, and a console write that lands
    // meanwhile keeps its mark and goes out after it.
    unsigned char changed = 0;
    (void)facade->isChangedFast(&changed, nullptr, m_fastAddress[item], indices, kLevels, 1);
    JVariant value;
    unsigned char treeFactor = 0;
    if (applicantFailed(facade->getPrmFast(&value, &treeFactor, nullptr, m_fastAddress[item], indices, kLevels, 0)))
        return kApplicantFailed;
    if (skipScpWrites && isScpClientWrite(treeFactor))
        return 0;
    // A rack value on its way into this channel is newer than a console
    // value that has not changed since it went out or came in: sending that
    // one would undo the rack's.
    const bool consoleChange = changed != 0 && !isScpClientWrite(treeFactor);
    if (!consoleChange && cache.IsMMSFeedbackPending(feedbackKindOf(item), static_cast<unsigned char>(port),
                                                     static_cast<unsigned char>(x)))
        return 0;
    unsigned int scaling = 1;
    (void)facade->getPrmScalingFast(&scaling, nullptr, m_fastAddress[item], kLevels);
    if (scaling < 1)
        scaling = 1;
    const uint32_t r = sendSCPSetRequest(item, port, rackY, value, scaling, cache, client);
    if (r == kSent)
        (void)setMMSRolloutDirty(item, unit, &cache, port, x);
    return r;
}

// Only asks the rack; no value is returned or cached here. Unlike in forceSetParameter, a missing
// converter gives 0 and not a failure, so a synchronisation from the rack passes over such
// elements.
uint32_t TavrinSCPClientParamReqApplicant::forceGetParameter(uint32_t unit, SCP::IScpClient* client,
                                                             TavrinLocalCacheScpParam&, uint32_t item, uint32_t x,
                                                             uint32_t y)
{
    if (client == nullptr || m_items == nullptr || item >= m_itemCount)
        return kApplicantFailed;
    if (!client->isAssociated())
        return 0;
    const TavrinHACtrl_SCPSubAddressConverter* converter = converterOf(unit);
    uint32_t port = 64;
    uint32_t rackY = 0xFFFFFFFFu;
    if (m_items[item].converter == nullptr || converter == nullptr || converter->mms2scp(port, rackY, x, y, unit) != 0)
        return 0;
    const uint32_t raw = client->sendGET(item, port, rackY);
    const uint32_t mapped = checkSCPClientSendError(raw);
    if (mapped == kSent)
        return kSent;
    if (mapped == kRetry) {
        J_DEVICELOG("sendGET %d %d %d scp error 0x%08x, retry\n", item, port, rackY, raw);
        return kRetry;
    }
    J_DEVICELOG("sendGET %d %d %d scp error 0x%08x, continue\n", item, port, rackY, raw);
    return kSendFailed;
}

// Handles one channel with y fixed at 0, without pacing or the resume position. A failure does not
// stop the next item, and a later failure replaces an earlier one: kSendFailed for row 0 followed
// by kRetry for row 1 returns kRetry. A result of 0 means that no item failed, not that something
// was sent.
uint32_t TavrinSCPClientParamReqApplicant::syncOneChParameter(SYNC_DIRECTION dir, uint32_t unit,
                                                              SCP::IScpClient* client, T_OSF_SVC_MSTIMER&,
                                                              TavrinLocalCacheScpParam* cache, uint32_t channel)
{
    if (dir > SYNC_FROM_RACK || m_collection == nullptr || m_items == nullptr || cache == nullptr)
        return kApplicantFailed;
    DeviceControl::IFacade* facade = nullptr;
    if (dir == SYNC_TO_RACK) {
        facade = rowFacade();
        if (facade == nullptr)
            return kApplicantFailed;
    }
    uint32_t result = 0;
    for (uint32_t item = 0; item < m_itemCount; ++item) {
        const uint32_t r = dir == SYNC_TO_RACK ? forceSetParameter(facade, unit, client, *cache, item, channel, 0, false)
                                               : forceGetParameter(unit, client, *cache, item, channel, 0);
        if (applicantFailed(r))
            result = r == kRetry ? kRetry : kSendFailed;
    }
    return result;
}

// Walks on until one element counts as sent, then starts the one-shot timer and returns, so the
// caller has to call again after kMoreToDo. Elements that give 0 cost no pause. The resume
// position belongs to the object, not to a unit or direction, so one run has to end before another
// begins.
uint32_t TavrinSCPClientParamReqApplicant::syncAllParameter(SYNC_DIRECTION dir, uint32_t unit,
                                                            SCP::IScpClient* client, T_OSF_SVC_MSTIMER& timer,
                                                            TavrinLocalCacheScpParam* cache)
{
    if (dir > SYNC_FROM_RACK || m_collection == nullptr || m_items == nullptr || cache == nullptr)
        return kApplicantFailed;
    const uint32_t startItem = m_resumeItem < 0 ? 0 : static_cast<uint32_t>(m_resumeItem);
    uint32_t startX = m_resumeX < 0 ? 0 : static_cast<uint32_t>(m_resumeX);
    uint32_t startY = m_resumeY < 0 ? 0 : static_cast<uint32_t>(m_resumeY);
    bool failed = false;
    bool retry = false;
    bool counted = false;
    uint32_t k = startItem, x = 0, y = 0;
    for (; k < m_itemCount && !failed && !retry && !counted; ++k) {
        DeviceControl::IFacade* facade = rowFacade();
        if (facade == nullptr)
            continue;
        for (x = startX; x < m_xCount && !failed && !retry && !counted; ++x) {
            for (y = startY; y < m_yCount; ++y) {
                const uint32_t r = dir == SYNC_TO_RACK ? forceSetParameter(facade, unit, client, *cache, k, x, y, false)
                                                       : forceGetParameter(unit, client, *cache, k, x, y);
                if (applicantFailed(r)) {
                    if (r == kRetry) {
                        m_resumeItem = static_cast<int32_t>(k);
                        m_resumeX = static_cast<int32_t>(x);
                        m_resumeY = static_cast<int32_t>(y);
                        retry = true;
                    } else {
                        failed = true;
                    }
                    break;
                }
                if ((r & kSent) != 0) {
                    (void)oswrap_svcStartOneshotTimerMs(&timer, kPacingMs);
                    counted = true;
                    break;
                }
            }
            // The resumed x and y hold only for the first stretch walked; without these resets,
            // later channels and items would skip their first elements. Leaving by break keeps k,
            // x and y on the element that stopped the walk, which the code after the loops needs.
            if (!failed && !retry && !counted)
                startY = 0;
            else
                break;
        }
        if (!failed && !retry && !counted)
            startX = 0;
        else
            break;
    }
    // A hard failure leaves the resume position as it was on entry, so the next call begins at the
    // same place.
    if (failed)
        return kSendFailed;
    // A retry keeps its element, also the last one: it is tried on the next call.
    if (retry)
        return kMoreToDo;
    if (counted) {
        // Steps to the element after the one sent, carrying from y to x to item. With 2 items, 16
        // channels and 1 y, a send at (0, 15, 0) resumes at (1, 0, 0) with kMoreToDo; one at (1,
        // 15, 0) carries to item 2, so the position is reset and kComplete is returned.
        uint32_t nk = k, nx = x, ny = y + 1;
        if (ny >= m_yCount) {
            ny = 0;
            ++nx;
        }
        if (nx >= m_xCount) {
            nx = 0;
            ++nk;
        }
        if (nk < m_itemCount) {
            m_resumeItem = static_cast<int32_t>(nk);
            m_resumeX = static_cast<int32_t>(nx);
            m_resumeY = static_cast<int32_t>(ny);
            return kMoreToDo;
        }
    }
    resetResume();
    return kComplete;
}

uint32_t TavrinSCPClientParamReqApplicant::applyChangedParameter(bool enabled, SCP::IScpClient** clients,
                                                                 T_OSF_SVC_MSTIMER** timers, uint32_t count)
{
    if (m_collection == nullptr || m_items == nullptr)
        return kApplicantFailed;
    uint32_t result = 0;
    for (uint32_t k = 0; k < m_itemCount; ++k) {
        DeviceControl::IFacade* facade = rowFacade();
        if (facade == nullptr)
            continue;
        // Bounds the rounds that look up a new element, so a busy console cannot keep the loop
        // going through them. An element in hand may go beyond the bound, because its mark is
        // already cleared and leaving now would lose its value.
        const uint32_t passes = m_xCount * m_yCount;
        unsigned int indices[5] = {};
        unsigned int levels = 0;
        JVariant value;
        unsigned char treeFactor = 0;
        // The console writes the tree on its own thread: a write between the
        // read of an element and the clearing of its mark would lose the
        // mark unseen. So the mark is cleared first and the value read
        // again; a value that moved meanwhile is handled on the next round.
        bool inHand = false;
        auto clearMark = [&] {
            unsigned char flag = 0;
            (void)facade->isChangedFast(&flag, nullptr, m_fastAddress[k], indices, levels, 1);
            JVariant now;
            unsigned char nowFactor = 0;
            (void)facade->getPrmFast(&now, &nowFactor, nullptr, m_fastAddress[k], indices, levels, 0);
            // Say 3000 was sent and the console writes 4000 before the mark is cleared. The new
            // read gives 4000, so inHand makes the next round handle it without a lookup, which
            // could no longer find it. The factor is compared too, since the same number may come
            // from another writer.
            inHand = !(now == value) || nowFactor != treeFactor;
            value = now;
            treeFactor = nowFactor;
        };
        for (uint32_t pass = 0; pass < passes || inHand; ++pass) {
            if (!inHand) {
                if (applicantFailed(facade->getChangedPrmChFast(indices, &levels, 5, nullptr, m_fastAddress[k], nullptr,
                                                                kLevels, 0)))
                    break;
                (void)facade->getPrmFast(&value, &treeFactor, nullptr, m_fastAddress[k], indices, levels, 0);
            }
            inHand = false;
            // Sending a rack's value back as a console change would make it circle, so only its
            // mark is cleared.
            if (isScpClientWrite(treeFactor)) {
                clearMark();
                continue;
            }
            const uint32_t channel = m_items[k].xLevel < kNoLevel ? indices[m_items[k].xLevel] : 0xFFFFFFFFu;
            const uint32_t yIndex = m_items[k].yLevel < kNoLevel ? indices[m_items[k].yLevel] : 0xFFFFFFFFu;
            const bool valid = s_kInChProductFilter.isInputChannelValid(m_product, channel);
            if (!valid) {
                if (k == 0)
                    J_DEVICELOG("forceSetParameter:  HAGain InputChannel %d Invalid\n", channel);
                else
                    J_DEVICELOG("forceSetParameter:  48V InputChannel %d Invalid\n", channel);
            }
            uint32_t unit = TavrinLocalCacheScpParam::kUnits;
            uint32_t port = 64;
            uint32_t rackY = 0xFFFFFFFFu;
            if (valid && m_items[k].converter != nullptr) {
                // The first unit whose converter accepts the channel gets the value. port and
                // rackY are reset for each try, so nothing is carried over from a unit that
                // refused.
                for (uint32_t u = 0; u < TavrinLocalCacheScpParam::kUnits; ++u) {
                    port = 64;
                    rackY = 0xFFFFFFFFu;
                    if (converterOf(u)->mms2scp(port, rackY, channel, yIndex, u) == 0) {
                        unit = u;
                        break;
                    }
                }
            }
            if (unit >= TavrinLocalCacheScpParam::kUnits) {
                clearMark();
                continue;
            }
            Cache* cache = Cache::GetLocalCacheParam(static_cast<unsigned char>(unit));
            if (cache == nullptr)
                continue;
            SCP::IScpClient* client = clients != nullptr && unit < count ? clients[unit] : nullptr;
            T_OSF_SVC_MSTIMER* timer = timers != nullptr && unit < count ? timers[unit] : nullptr;
            if (client == nullptr || timer == nullptr || !enabled)
                break;  // the element stays marked; a later pass finds it first again
            const auto p = static_cast<unsigned char>(port);
            JVariant toSend;
            bool differs = false;
            if (k == 0) {
                bool ok = false;
                const int32_t raw = value.toInt32(&ok);
                // With scaling 100, 3050 and 3099 both become 30; if the cache's console entry
                // already holds 30, nothing is sent and the mark is just cleared. rackValueOf
                // compares with the remote unit's entry instead.
                const int32_t gain = std::min(6600, std::max(-600, raw)) / static_cast<int32_t>(m_scaling[0]);
                toSend = static_cast<int>(gain);
                differs = ok && gain != cache->GetInputPortGain(Cache::FACTOR_CONSOLE, p);
            } else {
                bool ok = false;
                const uint32_t raw = value.toUInt32(&ok);
                const uint32_t sent = m_scaling[k] > 1 ? raw / m_scaling[k] : raw;
                toSend = sent;
                differs = ok && sent != cache->GetInputPort48V(Cache::FACTOR_CONSOLE, p);
            }
            if (!differs) {
                clearMark();
                continue;
            }
            // The row index is passed on as the first argument of sendSET, so the order of the
            // item table is fixed: gain first, 48V second.
            const uint32_t raw = client->sendSET(k, port, rackY, toSend);
            const uint32_t mapped = checkSCPClientSendError(raw);
            if (mapped == kSent) {
                // The cache has to be written before the mark is cleared: if clearMark picks up a
                // newer value, the next round compares it with what has just gone out.
                storeSent(k, *cache, port, toSend);
                (void)oswrap_svcStartOneshotTimerMs(timer, kPacingMs);
                (void)setMMSRolloutDirty(k, unit, cache, port, channel);
                clearMark();
                continue;
            }
            if (mapped == kRetry) {
                result = kMorePending;
                J_DEVICELOG("sendSET %d %d %d scp error 0x%08x, retry\n", k, port, rackY, raw);
            } else {
                result = kSendFailed;
                J_DEVICELOG("sendSET %d %d %d scp error 0x%08x, continue\n", k, port, rackY, raw);
            }
            break;  // the mark stays for the next call
        }
    }
    return result;
}

// One rack port can feed several console channels. When one of them changes the port, the others
// are marked here for mmsParameterRollout; the channel that caused it is left out because it
// already holds the value.
uint32_t TavrinSCPClientParamReqApplicant::setMMSRolloutDirty(uint32_t item, uint32_t unit,
                                                              TavrinLocalCacheScpParam* cache, uint32_t port,
                                                              uint32_t channel)
{
    if (item >= 2 || unit >= TavrinLocalCacheScpParam::kUnits || cache == nullptr || m_converters == nullptr ||
        m_items == nullptr || item >= m_itemCount || m_items[item].xLevel >= kNoLevel || port >= 64 || channel >= 64)
        return kApplicantFailed;
    unsigned char list[64];
    std::memset(list, TavrinHACtrl_SCPSubAddressConverter::kListEnd, sizeof(list));
    if (m_converters[unit].scpXAddr2mmsChVector(list, port, unit) == 0) {
        const auto kind = feedbackKindOf(item);
        for (unsigned char entry : list) {
            if (entry >= TavrinHACtrl_SCPSubAddressConverter::kListEnd)
                break;
            if (entry != channel)
                (void)cache->SetMMSFeedbackDirty(kind, static_cast<unsigned char>(port), entry,
                                                 Cache::FEEDBACK_FROM_CONSOLE);
        }
    }
    return 0;
}

// Writes at most one channel of each kind per call, the first match by port and then by channel,
// so several marked channels take several calls. A failed write also ends the scan for its kind.
uint32_t TavrinSCPClientParamReqApplicant::mmsParameterRollout(TavrinLocalCacheScpParam* cache,
                                                               bool consoleChangesSent)
{
    if (cache == nullptr || m_collection == nullptr || m_items == nullptr)
        return kApplicantFailed;
    DeviceControl::IFacade* facade = rowFacade();
    if (facade == nullptr)
        return kApplicantFailed;
    uint32_t result = 0;
    for (uint32_t kind = 0; kind < 2 && kind < m_itemCount; ++kind) {
        bool done = false;
        for (unsigned char p = 0; p < 64 && !done; ++p) {
            for (unsigned char c = 0; c < 64 && !done; ++c) {
                Cache::FeedbackDirtyFactor origin = Cache::FEEDBACK_NONE;
                // The row index is cast to the feedback kind, so the enumerators have to keep the
                // values 0 for gain and 1 for 48V to agree with feedbackKindOf.
                if (!cache->IsMMSFeedbackDirty(static_cast<Cache::FeedbackParamType>(kind), p, c, origin))
                    continue;
                if (!s_kInChProductFilter.isInputChannelValid(m_product, c))
                    continue;
                JVariant value;
                // Turns the cached value back into the console's scaling. What the division
                // dropped is not restored: with scaling 100, a console gain of 3050 goes out as
                // 30, and the port's other channels receive 3000.
                if (kind == 0)
                    value = static_cast<int>(cache->GetInputPortGain(Cache::FACTOR_CONSOLE, p) *
                                             static_cast<int32_t>(m_scaling[0]));
                else
                    value = static_cast<unsigned int>(cache->GetInputPort48V(Cache::FACTOR_CONSOLE, p) * m_scaling[1]);
                uint32_t indices[5];
                indicesOf(kind, c, 0, indices);
                // kRolloutTreeFactor lets the change pass recognise this write, clear its mark and
                // not send it to the rack again.
                const uint8_t treeFactor = origin == Cache::FEEDBACK_FROM_CONSOLE
                                               ? TavrinSCPClientFactorConverter::kRolloutTreeFactor
                                               : (m_factors != nullptr ? m_factors->scp2mms(0)
                                                                       : TavrinSCPClientFactorConverter::kClientTreeFactor);
                // A console change that has not gone out yet stays, also one
                // made after the rack's value came in: the change pass sends
                // it to the rack.
                const KeepUnsentConsoleChange keep(*facade, m_fastAddress[kind], indices, kLevels);
                // Without consoleChangesSent no checker is passed, so the cached value also
                // replaces a changed console value, which would not be sent to the rack in that
                // case. keep points to the local indices and is valid only while they live.
                const uint32_t r = facade->setPrmFast(value, nullptr, m_fastAddress[kind], indices, kLevels, treeFactor,
                                                      1, 0, consoleChangesSent ? &keep : nullptr);
                if (applicantFailed(r)) {
                    char model[32];
                    cache->GetModelName(model);
                    J_DEVICELOG("[E] Dante Patched Input Rollout FAILED:  Unit%d %s Port%d, Mapped to InputChannel %d -> "
                                "result 0x%08x\n",
                                cache->GetUnitID(), model, p + 1, c + 1, r);
                    result |= 0x80000000u;
                }
                done = true;
            }
        }
    }
    return result;
}

}  // namespace TAVRIN
