/*
 * Turns writes to single cue switches into a consistent set of cues. execute matches the address
 * against the row table and hands channel and priority to executeLastCue or executeMixCue, which
 * switch the losing cues off, update the cached cues and write the active category. m_lastCue and
 * m_mixCue mirror what is on, while the two stacks hold covered cues in rising priority. setMode
 * has to run first, through update or buildCueCacheFromCurrentMMS; until then execute ignores
 * changes. Writes made without a plug-in context go straight to the field, with m_isClearing
 * raised so that the cue logic does not act on them.
 */
#include "TavrinMMS/TavrinCueStack.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/IField.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

namespace {

// Whose stereo pair a cue follows.
enum Partner { PARTNER_NONE, PARTNER_INPUT, PARTNER_MIX, PARTNER_MATRIX, PARTNER_FIXED };

// One row per CUESTACK_ADDR value. category is what goes into Cue/ActiveCategory while the cue is
// on; prio decides which cue wins, the larger number covering the smaller.
struct CueRow {
    const char* address;
    int category;
    unsigned int prio;
    Partner partner;
    unsigned int count;  // elements read on a rebuild
};

// Indexed by the enum values, so Cue/Mix/On must stay at 7 for CUE_MIX and Cue/Matrix/On at 9 for
// CUE_MATRIX. Rows of equal prio below kTopPriority also share their category; executeMixCue
// relies on this when it reports the category of the first cue alone.
const CueRow kCues[TavrinCueStack::CUE_NONE] = {
    {"Cue", 0, 0, PARTNER_NONE, 0},
    {"Cue/ActiveCategory", 0, 0, PARTNER_NONE, 0},
    {"Cue/InputChannel/On", 6, 0x7000, PARTNER_INPUT, 40},
    {"Cue/InputChannel/KeyIn/On", 1, 0x8000, PARTNER_INPUT, 40},
    {"Cue/StInChannel/On", 6, 0x7000, PARTNER_FIXED, 4},
    {"Cue/FxRtnChannel/On", 6, 0x7000, PARTNER_FIXED, 4},
    {"Cue/Group/On", 7, 0x6000, PARTNER_FIXED, 16},
    {"Cue/Mix/On", 9, 0x4000, PARTNER_MIX, 8},
    {"Cue/StMix/On", 9, 0x4000, PARTNER_FIXED, 12},
    {"Cue/Matrix/On", 9, 0x4000, PARTNER_MATRIX, 4},
    {"Cue/Stereo/On", 9, 0x4000, PARTNER_FIXED, 2},
    {"Cue/Mono/On", 9, 0x4000, PARTNER_NONE, 1},
    {"Cue/DCA/On", 8, 0x5000, PARTNER_NONE, 8},
    {"Cue/FX/On", 2, 0x8000, PARTNER_NONE, 2},
    {"Cue/InsFX/On", 3, 0x8000, PARTNER_NONE, 8},
    {"Cue/Recorder/Record/On", 4, 0x8000, PARTNER_NONE, 1},
    {"Cue/Recorder/Playback/On", 5, 0x8000, PARTNER_NONE, 1},
};

// Keeps the address texts and the slot table that points at them in one object. The constructor
// stores the array's address in table first and fills the array afterwards. A copy would still
// point into the object it was copied from.
struct Texts {
    const char* texts[TavrinCueStack::CUE_NONE];
    SlotTable table;
    Texts() : table{MMS_CATEGORY_CUESTACK, texts, TavrinCueStack::CUE_NONE, nullptr}
    {
        for (unsigned int i = 0; i < TavrinCueStack::CUE_NONE; ++i) texts[i] = kCues[i].address;
    }
};
const SlotTable& cueSlots()
{
    static const Texts t;
    return t.table;
}

// An address outside CUE_FIRST to CUE_LAST gives the default value, CUE_NONE with prio 0, for
// which isCue is false.
TavrinCueStack::AddrPriority priorityOf(unsigned int addr)
{
    TavrinCueStack::AddrPriority p;
    if (addr >= TavrinCueStack::CUE_FIRST && addr <= TavrinCueStack::CUE_LAST) {
        p.addr = addr;
        p.category = kCues[addr].category;
        p.prio = kCues[addr].prio;
    }
    return p;
}

// The cue address whose pairs the stereo link makes for a channel kind.
unsigned int addrOfPairKind(MMS_CATEGORY category)
{
    // Key-in cues follow the input link too but are not returned here; onBreakPair adds them
    // itself.
    switch (category) {
    case MMS_CATEGORY_INPUT: return TavrinCueStack::CUE_INPUT;
    case MMS_CATEGORY_MIX: return TavrinCueStack::CUE_MIX;
    case MMS_CATEGORY_MATRIX: return TavrinCueStack::CUE_MATRIX;
    default: return TavrinCueStack::CUE_NONE;
    }
}

void addUnique(std::vector<unsigned int>& v, unsigned int x)
{
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

}  // namespace

bool TavrinCueStack::CueOnData::has(unsigned int channel) const
{
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

TavrinCueStack::~TavrinCueStack()
{
    delete m_set;
}

unsigned int TavrinCueStack::initialize()
{
    if (m_wrapper == nullptr) return kLinkFailure;
    m_set = new (std::nothrow) TavrinSlotAddressSet(MMS_CATEGORY_CUESTACK, &cueSlots());
    if (m_set == nullptr || linkFailed(m_set->initialize(m_wrapper))) {
        delete m_set;
        // Null again, so that the destructor does not delete it twice and execute returns
        // kLinkFailure.
        m_set = nullptr;
        return kLinkFailure;
    }
    return 0;
}

// Returns the channel itself when it has no partner, so callers test for one by comparing the two.
// Input, Mix and Matrix channels have a partner only while their link is set. Without link
// information, or for an address above Cue/Stereo/On (10), the channel comes back unchanged.
unsigned int TavrinCueStack::getStLinkPairId(unsigned int channel, unsigned int addr) const
{
    if (m_info == nullptr || addr < CUE_FIRST || addr > CUE_MATRIX + 1) return channel;
    switch (kCues[addr].partner) {
    case PARTNER_INPUT: return m_info->isLink(STLINK_INPUT, channel) ? m_info->getPairId(STLINK_INPUT, channel) : channel;
    case PARTNER_MIX: return m_info->isLink(STLINK_MIX, channel) ? m_info->getPairId(STLINK_MIX, channel) : channel;
    case PARTNER_MATRIX:
        return m_info->isLink(STLINK_MATRIX, channel) ? m_info->getPairId(STLINK_MATRIX, channel) : channel;
    // No isLink test here: these rows are paired whatever the link state.
    case PARTNER_FIXED: return m_info->getPairId(STLINK_STEREO, channel);
    default: return channel;
    }
}

// Builds the cache entry only; writing the switches is left to the caller. The operated channel
// goes in first, its partner second.
TavrinCueStack::CueOnData TavrinCueStack::newCue(const AddrPriority& priority, unsigned int channel) const
{
    CueOnData cue;
    cue.priority = priority;
    cue.channels.reserve(priority.addr <= CUE_INPUT_KEYIN ? 40 : 8);
    cue.channels.push_back(channel);
    const unsigned int partner = getStLinkPairId(channel, priority.addr);
    if (partner != channel) cue.channels.push_back(partner);
    return cue;
}

// Writes one switch through the wrapper in the caller's plug-in context. The channel is the second
// index, the level that execute reads as chIndex[1]. Callers add the result to their counts as 0
// or 1.
bool TavrinCueStack::plugInWrite(unsigned int addr, unsigned int channel, const JVariant& value, Ctx* context) const
{
    const MMS::PLUGIN_ADDR_INFO* r = m_set ? m_set->getAddr(static_cast<int>(addr)) : nullptr;
    const unsigned int ch[5] = {0, channel, 0, 0, 0};
    return r != nullptr && m_wrapper != nullptr &&
           !linkFailed(m_wrapper->setPrm(value, 0, r->nodeIndex, ch, r->depth, context));
}

// Writes the switch directly to the Volatile root. It needs no plug-in context, so update and
// onBreakPair, which receive none, can use it.
bool TavrinCueStack::fieldWrite(unsigned int addr, unsigned int channel, const JVariant& value) const
{
    const MMS::PLUGIN_ADDR_INFO* r = m_set ? m_set->getAddr(static_cast<int>(addr)) : nullptr;
    const unsigned int ch[5] = {0, channel, 0, 0, 0};
    return r != nullptr && m_field != nullptr &&
           !linkFailed(m_field->setPrmFast(value, "Volatile", r->nodeIndex, ch, r->depth, 0, 1, 0, 0, nullptr));
}

bool TavrinCueStack::writeQuietly(unsigned int addr, unsigned int channel, const JVariant& value)
{
    // The former value is put back instead of false, so that a quiet write made while the flag is
    // already raised leaves it raised.
    const bool clearing = m_isClearing;
    m_isClearing = true;
    const bool ok = fieldWrite(addr, channel, value);
    m_isClearing = clearing;
    return ok;
}

// Writes one value to the channels of a whole group and adds the successful writes to count. A
// write that fails is passed over and does not change the result; only a null context or count
// gives a failure.
unsigned int TavrinCueStack::setCue(const JVariant& value, const std::vector<CueOnData>& cues, Ctx* context,
                                    unsigned int* count) const
{
    if (context == nullptr || count == nullptr) return kLinkFailure;
    for (const CueOnData& cue : cues) {
        for (unsigned int ch : cue.channels) {
            if (plugInWrite(cue.priority.addr, ch, value, context)) ++*count;
        }
    }
    return 0;
}

// Writes 0 when no cue is left. m_wrapper is not tested here because both callers have done so.
unsigned int TavrinCueStack::setActiveCategory(const CueOnData& cue, Ctx* context) const
{
    if (m_set == nullptr || m_set->getAddr(CUE_ACTIVE_CATEGORY) == nullptr) return kLinkFailure;
    const MMS::PLUGIN_ADDR_INFO* r = m_set->getAddr(CUE_ACTIVE_CATEGORY);
    const unsigned int ch[5] = {0, 0, 0, 0, 0};
    const unsigned int w = m_wrapper->setPrm(JVariant(cue.isCue() ? cue.priority.category : 0), 0, r->nodeIndex, ch,
                                             r->depth, context);
    return linkFailed(w) ? w : 0;
}

unsigned int TavrinCueStack::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                     const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr ||
        m_set == nullptr) {
        return kLinkFailure;
    }
    // Before setMode has run, the mode that selects the handler below is not known.
    if (!m_handlerSet) return 0;
    if (m_set->isEqualAddress(CUE_ACTIVE_CATEGORY, address.nodeIndex, address.depth)) {
        // Writing 0 to the active category clears all cues. Other values, such as the category
        // that setActiveCategory writes while a cue is on, need no action.
        return (newValue == JVariant(0)) ? clearCue() : 0;
    }
    // chIndex[1] is read below, which takes two levels.
    if (address.depth < 2) return 0;
    for (unsigned int a = CUE_FIRST; a <= CUE_LAST; ++a) {
        if (!m_set->isEqualAddress(static_cast<int>(a), address.nodeIndex, address.depth)) continue;
        const unsigned int channel = address.chIndex[1];
        return m_isLastCueMode ? executeLastCue(newValue, channel, address, context, priorityOf(a))
                               : executeMixCue(newValue, channel, address, context, priorityOf(a));
    }
    return 0;
}

// Keeps one cue on, together with its partner. An on makes the new cue the current one; an off
// brings back the newest stacked cue, if there is one. The result counts the successful writes,
// including that of the active category.
unsigned int TavrinCueStack::executeLastCue(const JVariant& value, unsigned int channel, const MMS_FAST_ADDR&,
                                            Ctx* context, const AddrPriority& priority)
{
    if (m_isClearing || m_wrapper == nullptr) return 0;
    unsigned int count = 0;
    // Has to come before m_lastCue is replaced, as its channels are the switches to turn off. A
    // channel that is cued again is written off here and on again below.
    if (m_lastCue.isCue()) {
        for (unsigned int ch : m_lastCue.channels) count += plugInWrite(m_lastCue.priority.addr, ch, K(LINK_OFF), context);
    }
    if (value == K(LINK_ON)) {
        // With equal prio the new cue simply replaces the old one and the stack stays as it is.
        if (m_lastCue.isCue() && m_lastCue.priority.prio != priority.prio) {
            if (priority.prio > m_lastCue.priority.prio) {
                // If an input cue (0x7000) is on and an FX cue (0x8000) arrives, the input cue
                // waits on the stack and returns when the FX cue is released.
                m_lastCueStack.push_back(m_lastCue);
            } else {
                // A cue of lower prio discards what stands at or above it, which keeps the stack
                // strictly rising. With Mix (0x4000) and Input (0x7000) waiting under a key-in cue
                // (0x8000), a DCA cue (0x5000) drops Input and keeps Mix; the key-in cue is not
                // remembered either.
                m_lastCueStack.erase(std::remove_if(m_lastCueStack.begin(), m_lastCueStack.end(),
                                                    [&](const CueOnData& c) { return c.priority.prio >= priority.prio; }),
                                     m_lastCueStack.end());
            }
        }
        m_lastCue = newCue(priority, channel);
        for (unsigned int ch : m_lastCue.channels) count += plugInWrite(priority.addr, ch, value, context);
    } else if (value == K(LINK_OFF)) {
        if (m_lastCueStack.empty()) {
            m_lastCue = CueOnData();
        } else {
            m_lastCue = m_lastCueStack.back();
            m_lastCueStack.pop_back();
            for (unsigned int ch : m_lastCue.channels) {
                count += plugInWrite(m_lastCue.priority.addr, ch, K(LINK_ON), context);
            }
        }
    }
    // Comes last because it reports the cue that is left after the changes above.
    if (!linkFailed(setActiveCategory(m_lastCue, context))) ++count;
    return count;
}

// Keeps a group of cues with one common prio on. An off takes the channel and its partner out of
// the group; an on joins the group or replaces it. Once the cache is settled, the value itself,
// the partner's switch and the active category are written.
unsigned int TavrinCueStack::executeMixCue(const JVariant& value, unsigned int channel, const MMS_FAST_ADDR& address,
                                           Ctx* context, const AddrPriority& priority)
{
    if (m_isClearing || m_wrapper == nullptr) return 0;
    const unsigned int partner = getStLinkPairId(channel, priority.addr);
    const bool paired = partner != channel;
    unsigned int count = 0;
    auto sameAddr = [&](const CueOnData& c) { return c.priority.addr == priority.addr; };
    if (value == K(LINK_OFF)) {
        auto it = std::find_if(m_mixCue.begin(), m_mixCue.end(), sameAddr);
        // No cached cue has this address, so there is nothing to release and nothing is written.
        if (it == m_mixCue.end()) return 0;
        auto& chs = it->channels;
        chs.erase(std::remove_if(chs.begin(), chs.end(),
                                 [&](unsigned int c) { return c == channel || (paired && c == partner); }),
                  chs.end());
        if (chs.empty()) m_mixCue.erase(it);
        // The last cue of the group is gone, so the group it had covered returns as a whole and
        // its switches are turned on again.
        if (m_mixCue.empty() && !m_mixCueStack.empty()) {
            m_mixCue = m_mixCueStack.back();
            m_mixCueStack.pop_back();
            if (linkFailed(setCue(K(LINK_ON), m_mixCue, context, &count))) return count;
        }
    } else if (value == K(LINK_ON)) {
        if (!m_mixCue.empty()) {
            const unsigned int current = m_mixCue.front().priority.prio;
            // Below kTopPriority cues of equal prio add up, for example a Mix and a Matrix cue,
            // both 0x4000. At 0x8000 a new cue replaces the old one: with an FX cue on, a key-in
            // cue switches it off, and the stack is left alone because neither comparison below
            // holds.
            if (current == priority.prio && current < kTopPriority) {
                auto it = std::find_if(m_mixCue.begin(), m_mixCue.end(), sameAddr);
                if (it != m_mixCue.end()) {
                    addUnique(it->channels, channel);
                    if (paired) addUnique(it->channels, partner);
                } else {
                    m_mixCue.push_back(newCue(priority, channel));
                }
            } else {
                // Runs while the old group is still in m_mixCue and before the new value is
                // written, so a channel that belongs to both ends up on.
                if (linkFailed(setCue(K(LINK_OFF), m_mixCue, context, &count))) return count;
                if (priority.prio > current) {
                    m_mixCueStack.push_back(m_mixCue);
                } else if (priority.prio < current) {
                    // With groups of 0x4000 and 0x7000 waiting below one of 0x8000, a cue of
                    // 0x6000 removes the second and keeps the first. The group just switched off
                    // is not stacked.
                    m_mixCueStack.erase(
                        std::remove_if(m_mixCueStack.begin(), m_mixCueStack.end(),
                                       [&](const std::vector<CueOnData>& g) {
                                           return !g.empty() && g.front().priority.prio >= priority.prio;
                                       }),
                        m_mixCueStack.end());
                }
                m_mixCue.clear();
                m_mixCue.push_back(newCue(priority, channel));
            }
        } else {
            m_mixCue.push_back(newCue(priority, channel));
        }
    }
    if (!linkFailed(m_wrapper->setPrm(value, 0, address.nodeIndex, address.chIndex, address.depth, context))) ++count;
    if (paired) count += plugInWrite(priority.addr, partner, value, context);
    if (!linkFailed(setActiveCategory(m_mixCue.empty() ? CueOnData() : m_mixCue.front(), context))) ++count;
    return count;
}

// Switches the current cues off, sets the active category to 0 and empties the caches of both
// modes. Stacked cues need no write, since they were switched off when they were covered. Without
// a field only the caches are emptied.
unsigned int TavrinCueStack::clearCue()
{
    // Stays raised during the writes, so that execute cannot take them for releases and bring
    // stacked cues back.
    m_isClearing = true;
    unsigned int count = 0;
    if (m_field != nullptr) {
        if (m_lastCue.isCue()) {
            for (unsigned int ch : m_lastCue.channels) count += fieldWrite(m_lastCue.priority.addr, ch, K(LINK_OFF));
        }
        for (const CueOnData& cue : m_mixCue) {
            for (unsigned int ch : cue.channels) count += fieldWrite(cue.priority.addr, ch, K(LINK_OFF));
        }
        const MMS::PLUGIN_ADDR_INFO* r = m_set ? m_set->getAddr(CUE_ACTIVE_CATEGORY) : nullptr;
        const unsigned int ch[5] = {0, 0, 0, 0, 0};
        if (r != nullptr &&
            !linkFailed(m_field->setPrmFast(JVariant(0), "Volatile", r->nodeIndex, ch, r->depth, 0, 1, 0, 0, nullptr))) {
            ++count;
        }
    }
    // The loops above walk these lists, so they are emptied only after the writes.
    m_lastCue = CueOnData();
    m_mixCue.clear();
    m_mixCueStack.clear();
    m_lastCueStack.clear();
    m_isClearing = false;
    return count;
}

// LINK_ON selects last-cue mode, any other value mix-cue mode. It also opens the gate in execute.
void TavrinCueStack::setMode(const JVariant& mode)
{
    m_isLastCueMode = (mode == K(LINK_ON));
    m_handlerSet = true;
}

// Compares the mode before and after the call. A change to last-cue mode clears everything, a
// change to mix-cue mode carries the cues over, and an unchanged mode brings the cues in line with
// the present stereo links.
unsigned int TavrinCueStack::update(const JVariant& value, const char* address, unsigned int length,
                                    const MMS_FAST_ADDR&)
{
    static const char kMode[] = "Cue/Mode";
    if (address == nullptr || length != sizeof(kMode) - 1 || std::memcmp(address, kMode, length) != 0) return 0;
    const bool wasLast = m_isLastCueMode;
    setMode(value);
    unsigned int count = 0;
    if (!wasLast && m_isLastCueMode) return clearCue();
    if (wasLast && !m_isLastCueMode) {
        m_mixCue.clear();
        m_mixCueStack.clear();
        // Each stacked cue becomes a group of its own, in the same order, so the prio still rises.
        // Partners join in the cache only, because covered cues are off.
        for (CueOnData& cue : m_lastCueStack) {
            if (m_info != nullptr && cue.channels.size() == 1) {
                const unsigned int p = getStLinkPairId(cue.channels[0], cue.priority.addr);
                if (p != cue.channels[0]) cue.channels.push_back(p);
            }
            m_mixCueStack.push_back({cue});
        }
        m_lastCueStack.clear();
        m_mixCue.push_back(m_lastCue);
        if (m_lastCue.isCue()) {
            for (unsigned int ch : std::vector<unsigned int>(m_lastCue.channels)) {
                const unsigned int p = getStLinkPairId(ch, m_lastCue.priority.addr);
                if (p != ch && !m_lastCue.has(p)) {
                    m_mixCue.front().channels.push_back(p);
                    // The current cue is on, so a partner it did not have yet must be switched on
                    // as well.
                    count += writeQuietly(m_lastCue.priority.addr, p, K(LINK_ON));
                }
            }
        }
        m_lastCue = CueOnData();
        return count;
    }
    // The mode stays: stereo partners are evaluated again.
    if (m_isLastCueMode) {
        // write is true only for the cue that is on; stacked cues change in the cache alone.
        auto adjust = [&](CueOnData& cue, bool write) {
            if (!cue.isCue()) return;
            const unsigned int first = cue.channels[0];
            const unsigned int p = getStLinkPairId(first, cue.priority.addr);
            if (cue.channels.size() == 1 && p != first) {
                cue.channels.push_back(p);
                if (write) count += writeQuietly(cue.priority.addr, p, K(LINK_ON));
            } else if (cue.channels.size() == 2 && p == first) {
                // The link is gone and one channel may stay. From {5, 4} the 5 is removed,
                // although it was the one operated.
                const unsigned int higher = std::max(cue.channels[0], cue.channels[1]);
                cue.channels.erase(std::find(cue.channels.begin(), cue.channels.end(), higher));
                if (write) count += writeQuietly(cue.priority.addr, higher, K(LINK_OFF));
            }
        };
        adjust(m_lastCue, true);
        for (CueOnData& cue : m_lastCueStack) adjust(cue, false);
        return count;
    }
    // Partners are only added here. A cue whose link has gone keeps both channels, since several
    // may be on in this mode.
    auto addPartners = [&](CueOnData& cue, bool write) {
        if (!cue.isCue()) return;
        // Collected first, because appending to channels while looping over it could invalidate
        // the iterators. If 4 is now linked to 5, {4, 9} lacks 5 and becomes {4, 5, 9} after the
        // sort.
        std::vector<unsigned int> missing;
        for (unsigned int ch : cue.channels) {
            const unsigned int p = getStLinkPairId(ch, cue.priority.addr);
            if (p != ch && !cue.has(p)) addUnique(missing, p);
        }
        for (unsigned int p : missing) {
            cue.channels.push_back(p);
            if (write) count += writeQuietly(cue.priority.addr, p, K(LINK_ON));
        }
        std::sort(cue.channels.begin(), cue.channels.end());
    };
    for (CueOnData& cue : m_mixCue) addPartners(cue, true);
    for (auto& group : m_mixCueStack) {
        for (CueOnData& cue : group) addPartners(cue, false);
    }
    return count;
}

// Fits stacked cues to a new pair in the cache, without any write. channel leads: if the cue has
// it, partner joins, otherwise partner leaves. A cue left without channels is dropped, so that a
// later release cannot bring back an empty one.
unsigned int TavrinCueStack::onMakePair(MMS_CATEGORY category, unsigned int channel, unsigned int partner,
                                        unsigned int*)
{
    const unsigned int addr = addrOfPairKind(category);
    if (addr == CUE_NONE) return 0;
    auto adjust = [&](CueOnData& cue) {
        if (cue.has(channel)) {
            addUnique(cue.channels, partner);
        } else {
            cue.channels.erase(std::remove(cue.channels.begin(), cue.channels.end(), partner), cue.channels.end());
        }
    };
    auto same = [&](const CueOnData& c) { return c.priority.addr == addr; };
    // Only the stack of the present mode is in use, so with entries here there are no mix-cue
    // groups to look at.
    if (!m_lastCueStack.empty()) {
        auto it = std::find_if(m_lastCueStack.begin(), m_lastCueStack.end(), same);
        if (it != m_lastCueStack.end()) {
            adjust(*it);
            if (it->channels.empty()) m_lastCueStack.erase(it);
        }
        return 0;
    }
    for (auto g = m_mixCueStack.begin(); g != m_mixCueStack.end(); ++g) {
        auto it = std::find_if(g->begin(), g->end(), same);
        if (it == g->end()) continue;
        adjust(*it);
        // These erases invalidate it and possibly g, so the loop has to end here. One hit is
        // enough: stacked groups differ in prio, so an address occurs in one of them at most.
        if (it->channels.empty()) g->erase(it);
        if (g->empty()) m_mixCueStack.erase(g);
        break;
    }
    return 0;
}

// Reduces a pair in the last-cue caches to channel. Mix-cue groups are left as they are, since
// both channels may stay on there.
unsigned int TavrinCueStack::onBreakPair(MMS_CATEGORY category, unsigned int channel, unsigned int*)
{
    const unsigned int addr = addrOfPairKind(category);
    if (addr == CUE_NONE) return 0;
    auto owns = [&](const CueOnData& cue) {
        // The input link pairs key-in cues as well, so both addresses answer to CUE_INPUT.
        const bool input = cue.priority.addr == CUE_INPUT || cue.priority.addr == CUE_INPUT_KEYIN;
        return (input ? addr == CUE_INPUT : cue.priority.addr == addr) && cue.has(channel);
    };
    for (CueOnData& cue : m_lastCueStack) {
        if (cue.channels.size() == 2 && owns(cue)) cue.channels = {channel};
    }
    if (m_lastCue.channels.size() == 2 && owns(m_lastCue)) {
        // Read before the assignment below discards it. For {4, 5} and channel 4, switch 5 goes
        // off and 4 remains the cue.
        const unsigned int other = (m_lastCue.channels[0] == channel) ? m_lastCue.channels[1] : m_lastCue.channels[0];
        m_lastCue.channels = {channel};
        (void)writeQuietly(m_lastCue.priority.addr, other, K(LINK_OFF));
    }
    return 0;
}

// Rebuilds the caches from the switches in the field. The stacks start empty, because a covered
// cue is off there and looks like one that was never set. If the active category cannot be read,
// the mode is set but the caches stay empty.
unsigned int TavrinCueStack::buildCueCacheFromCurrentMMS(const JVariant& mode)
{
    if (m_field == nullptr || m_info == nullptr || m_set == nullptr) return kLinkFailure;
    setMode(mode);
    m_lastCue = CueOnData();
    m_lastCueStack.clear();
    m_mixCue.clear();
    m_mixCueStack.clear();
    const MMS::PLUGIN_ADDR_INFO* active = m_set->getAddr(CUE_ACTIVE_CATEGORY);
    const unsigned int zero[5] = {0, 0, 0, 0, 0};
    JVariant category;
    if (active == nullptr ||
        linkFailed(m_field->getPrmFast(&category, nullptr, "Volatile", active->nodeIndex, zero, active->depth, 0, 0))) {
        return kLinkFailure;
    }
    const int cat = category.toInt32();
    // Category 0 means that no cue is on, so nothing is scanned; 9 is the highest category in the
    // table.
    for (unsigned int a = CUE_FIRST; a <= CUE_LAST && cat > 0 && cat <= 9; ++a) {
        const MMS::PLUGIN_ADDR_INFO* r = m_set->getAddr(static_cast<int>(a));
        if (kCues[a].category != cat || r == nullptr) continue;
        for (unsigned int ch = 0; ch < kCues[a].count; ++ch) {
            const unsigned int at[5] = {0, ch, 0, 0, 0};
            JVariant on;
            if (linkFailed(m_field->getPrmFast(&on, nullptr, "Volatile", r->nodeIndex, at, r->depth, 0, 0)) ||
                on != K(LINK_ON)) {
                continue;
            }
            if (m_isLastCueMode) {
                // The first switch found on becomes the cue and ends the scan. Category 6 covers
                // three addresses; with an input switch on, the StInChannel and FxRtnChannel rows
                // are not read. newCue adds the partner to the cache without writing its switch.
                m_lastCue = newCue(priorityOf(a), ch);
                return 0;
            }
            auto it = std::find_if(m_mixCue.begin(), m_mixCue.end(),
                                   [&](const CueOnData& c) { return c.priority.addr == a; });
            if (it != m_mixCue.end()) {
                addUnique(it->channels, ch);
            } else {
                // newCue is not used here: a partner enters the group only if its own switch is
                // on.
                CueOnData cue;
                cue.priority = priorityOf(a);
                cue.channels.push_back(ch);
                m_mixCue.push_back(cue);
            }
        }
    }
    return 0;
}

}  // namespace TAVRIN
