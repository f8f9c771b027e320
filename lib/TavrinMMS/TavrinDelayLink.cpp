/*
 * Keeps the two channels of a pair in step for delay and GEQ settings. Both classes build a map of
 * address sets in initialize, keyed by the first node index; execute looks up the set, finds out
 * which slot changed and writes to the partner through Slots or the wrapper. TavrinDelayLink
 * preserves the time difference of a pair in two offsets, while TavrinGEQLink gives both channels
 * equal values and limits the bands that are off flat. Without a successful initialize the maps
 * are empty and no change is acted on.
 */
#include "TavrinMMS/TavrinDelayLink.h"

#include <algorithm>
#include <new>

#include "MMS/Core/CollectionWrapper.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

namespace {

// The position of a text is its slot number, so both delay tables must keep one order. The null
// holds the place of the Relation text, which this channel kind does not have.
const char* const kStInDelay[] = {"StInChannel", nullptr, "StInChannel/Delay/On", "StInChannel/Delay/Time",
                                  "StInChannel/Delay/TimeOffset", "StInChannel/Delay/LRLink"};
const char* const kMatrixDelay[] = {"Matrix", "Matrix/Signal/Relation", "Matrix/Delay/On", "Matrix/Delay/Time",
                                    "Matrix/Delay/TimeOffset", "Matrix/Delay/LRLink"};
// Band stands before Relation here, unlike in the delay tables, so the two classes cannot share
// slot numbers.
const char* const kMixGEQ[] = {"Mix", "Mix/GEQ/Band", "Mix/Signal/Relation", "Mix/GEQ/On", "Mix/GEQ/LRLink",
                               "Mix/GEQ/Band/Gain"};
const char* const kStereoGEQ[] = {"Stereo", "Stereo/GEQ/Band", nullptr, "Stereo/GEQ/On", "Stereo/GEQ/LRLink",
                                  "Stereo/GEQ/Band/Gain"};
// Entries 0 and 1 belong to the delay link, 2 and 3 to the GEQ link; the initialize methods pick
// them by index.
const SlotTable kDelaySets[] = {
    {MMS_CATEGORY_STIN, kStInDelay, 6, nullptr},
    {MMS_CATEGORY_MATRIX, kMatrixDelay, 6, nullptr},
    {MMS_CATEGORY_MIX, kMixGEQ, 6, nullptr},
    {MMS_CATEGORY_STEREO, kStereoGEQ, 6, nullptr},
};

// The sets of two categories by the first node index of their channel
// collection; a set that does not initialise is left out.
void buildSets(std::map<unsigned int, TavrinMMSPluginAddressSet*>& sets, MMS::CollectionWrapper* wrapper,
               const SlotTable& a, const SlotTable& b)
{
    for (const SlotTable* t : {&a, &b}) {
        (void)TavrinMMSPluginAddressSet::enterBySlot0(sets, new (std::nothrow) TavrinSlotAddressSet(t->category, t),
                                                      wrapper);
    }
}

// Returns null for an address without depth or one whose first node has no set. Both execute
// methods then have nothing to do.
TavrinMMSPluginAddressSet* setFor(const std::map<unsigned int, TavrinMMSPluginAddressSet*>& sets,
                                  const MMS_FAST_ADDR& address)
{
    if (address.nodeIndex == nullptr || address.depth == 0) return nullptr;
    auto it = sets.find(address.nodeIndex[0]);
    return (it == sets.end()) ? nullptr : it->second;
}

bool badInputs(unsigned int collectionIndex, const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    return collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr;
}

// Reads and writes of one slot at (channel, 0, index) through the wrapper.
class Slots {
public:
    Slots(MMS::CollectionWrapper* wrapper, const TavrinMMSPluginAddressSet* set, MMS::MMS_PLUGIN_STRUCT* context)
        : m_wrapper(wrapper), m_set(set), m_context(context)
    {
    }
    // index goes to the third level, which selects the band when a gain is read.
    bool read(int slot, unsigned int channel, JVariant* value, unsigned int index = 0) const
    {
        const MMS::PLUGIN_ADDR_INFO* r = m_set->getAddr(slot);
        const unsigned int ch[5] = {channel, 0, index, 0, 0};
        return r != nullptr && !linkFailed(m_wrapper->getPrm(value, 0, r->nodeIndex, ch, r->depth, m_context));
    }
    // Returns 1 or 0 so that callers can add up the writes. A context passed here replaces the
    // stored one for this write only.
    unsigned int write(int slot, unsigned int channel, const JVariant& value, MMS::MMS_PLUGIN_STRUCT* context = nullptr) const
    {
        const MMS::PLUGIN_ADDR_INFO* r = m_set->getAddr(slot);
        const unsigned int ch[5] = {channel, 0, 0, 0, 0};
        return (r != nullptr && !linkFailed(m_wrapper->setPrm(value, 0, r->nodeIndex, ch, r->depth,
                                                              context ? context : m_context)))
                   ? 1
                   : 0;
    }
    // A failed query gives 0, like an empty array; the GEQ link then finds no partner or no bands.
    unsigned int arraySize(int slot) const
    {
        const MMS::PLUGIN_ADDR_INFO* r = m_set->getAddr(slot);
        unsigned int n = 0;
        return (r != nullptr && !linkFailed(m_wrapper->getNodeArraySize(&n, r->nodeIndex, r->depth, m_context))) ? n : 0;
    }

private:
    MMS::CollectionWrapper* m_wrapper;
    const TavrinMMSPluginAddressSet* m_set;
    MMS::MMS_PLUGIN_STRUCT* m_context;
};

}  // namespace

// ---------------------------------------------------------------------------
// Delay

TavrinDelayLink::~TavrinDelayLink()
{
    // The map owns its sets.
    for (auto& e : m_sets) delete e.second;
}

unsigned int TavrinDelayLink::initialize()
{
    if (m_wrapper == nullptr) return kLinkFailure;
    buildSets(m_sets, m_wrapper, kDelaySets[0], kDelaySets[1]);
    return 0;
}

unsigned int TavrinDelayLink::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                      const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (badInputs(collectionIndex, address, context) || m_wrapper == nullptr) return kLinkFailure;
    const TavrinMMSPluginAddressSet* set = setFor(m_sets, address);
    if (set == nullptr) return 0;
    const Slots s(m_wrapper, set, context);
    const unsigned int c = address.chIndex[0];
    const unsigned int p = getFixedPairId(c);
    auto is = [&](int slot) { return set->isEqualAddress(slot, address.nodeIndex, address.depth); };
    auto clearOffsets = [&]() { return s.write(SLOT_OFFSET, c, JVariant(0)) + s.write(SLOT_OFFSET, p, JVariant(0)); };
    if (is(SLOT_RELATION)) {
        if (set->getAddr(SLOT_LRLINK) == nullptr || set->getAddr(SLOT_OFFSET) == nullptr) return 0;
        // Whether a pair was made or broken, the old link no longer applies: both LRLink switches
        // go off and both offsets return to 0.
        return s.write(SLOT_LRLINK, c, K(LINK_OFF)) + s.write(SLOT_LRLINK, p, K(LINK_OFF)) + clearOffsets();
    }
    if (is(SLOT_LRLINK)) {
        if (set->getAddr(SLOT_OFFSET) == nullptr || set->getAddr(SLOT_TIME) == nullptr) return 0;
        unsigned int count = 0;
        if (newValue == K(LINK_ON)) {
            // Each offset is the channel's own time minus the other's. Times of 100 and 130 give
            // offsets of -30 and 30, and later time changes keep that distance. If either time
            // cannot be read, neither offset is written.
            JVariant tc, tp;
            if (s.read(SLOT_TIME, c, &tc) && s.read(SLOT_TIME, p, &tp)) {
                count += s.write(SLOT_OFFSET, c, JVariant(tc.toInt32() - tp.toInt32()));
                count += s.write(SLOT_OFFSET, p, JVariant(tp.toInt32() - tc.toInt32()));
            }
        } else {
            count += clearOffsets();
        }
        JVariant on;
        if (!s.read(SLOT_ON, c, &on)) return 0;
        // Setting and releasing the link both hand this channel's On to the partner, followed by
        // the new link value.
        count += s.write(SLOT_ON, p, on);
        return count + s.write(SLOT_LRLINK, p, newValue);
    }
    if (is(SLOT_ON)) {
        JVariant link;
        if (!s.read(SLOT_LRLINK, c, &link) || link != K(LINK_ON)) return 0;
        return s.write(SLOT_ON, p, newValue);
    }
    if (is(SLOT_TIME)) {
        JVariant relation, link, offset;
        // The relation is tested only where the set has that slot; elsewhere the link switch alone
        // decides.
        if (set->getAddr(SLOT_RELATION) != nullptr &&
            (!s.read(SLOT_RELATION, c, &relation) || relation == K(LINK_RELATION_NONE))) {
            return 0;
        }
        if (!s.read(SLOT_LRLINK, c, &link) || link != K(LINK_ON) || !s.read(SLOT_OFFSET, p, &offset)) return 0;
        // A copy, so that clearing setTag for the partner's write leaves the caller's context as
        // it was.
        MMS::MMS_PLUGIN_STRUCT mirrored = *context;
        mirrored.setTag = 0;
        // The partner's own offset is added: with 30 stored there, a new time of 150 here gives
        // 180 on the partner.
        return s.write(SLOT_TIME, p, JVariant(newValue.toInt32() + offset.toInt32()), &mirrored);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// GEQ

TavrinGEQLink::~TavrinGEQLink()
{
    for (auto& e : m_sets) delete e.second;
}

unsigned int TavrinGEQLink::initialize()
{
    if (m_wrapper == nullptr) return kLinkFailure;
    buildSets(m_sets, m_wrapper, kDelaySets[2], kDelaySets[3]);
    return 0;
}

// First decides whether the change makes or breaks a link, and if so carries that out and returns.
// Otherwise a gain is checked against the band limit, and then On and gain are mirrored.
unsigned int TavrinGEQLink::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                    const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (badInputs(collectionIndex, address, context)) return kLinkFailure;
    const TavrinMMSPluginAddressSet* set = setFor(m_sets, address);
    if (set == nullptr || m_wrapper == nullptr) return 0;
    const Slots s(m_wrapper, set, context);
    const unsigned int c = address.chIndex[0];
    const unsigned int buses = s.arraySize(SLOT_CHANNEL);
    // Even channels pair with the next one, odd ones with the one before: 2 gives 3 and 3 gives 2.
    // With 7 buses channel 6 is clamped to itself, and p equal to c means that there is no
    // partner.
    const unsigned int p = (buses == 0 || c >= buses) ? c : (c & 1u) ? c - 1 : std::min(c + 1, buses - 1);
    auto is = [&](int slot) { return set->isEqualAddress(slot, address.nodeIndex, address.depth); };
    // The Stereo set counts as paired without a test, a Mix channel only while its relation can be
    // read and is not none.
    auto isStereo = [&]() {
        if (set->getCategory() == MMS_CATEGORY_STEREO) return true;
        JVariant r;
        return set->getCategory() == MMS_CATEGORY_MIX && s.read(SLOT_RELATION, c, &r) && r != K(LINK_RELATION_NONE);
    };
    auto isGEQLink = [&]() {
        JVariant v;
        return s.read(SLOT_LRLINK, c, &v) && v == K(LINK_ON);
    };
    // Stays at none for a relation value not tested below and for an LRLink change on an unpaired
    // Mix channel.
    GEQLINK_STATE state = GEQLINK_STATE_NONE;
    if (is(SLOT_RELATION)) {
        if (newValue == K(LINK_RELATION_FIRST) || newValue == K(LINK_RELATION_SECOND)) state = GEQLINK_STATE_MAKE;
        if (newValue == K(LINK_RELATION_NONE)) state = GEQLINK_STATE_BREAK;
    } else if (is(SLOT_LRLINK) && isStereo()) {
        if (newValue == K(LINK_ON)) state = GEQLINK_STATE_MAKE;
        if (newValue == K(LINK_OFF)) state = GEQLINK_STATE_BREAK;
    }
    unsigned int count = 0;
    if (state != GEQLINK_STATE_NONE) {
        if (p == c) return 0;
        const JVariant& link = K(state == GEQLINK_STATE_MAKE ? LINK_ON : LINK_OFF);
        count += s.write(SLOT_LRLINK, p, link) + s.write(SLOT_LRLINK, c, link);
        // On and gains are brought into line only when a link is made; after a break both channels
        // keep what they have.
        if (state == GEQLINK_STATE_MAKE) {
            for (int slot : {SLOT_ON, SLOT_GAIN}) {
                const MMS::PLUGIN_ADDR_INFO* r = set->getAddr(slot);
                if (r != nullptr) (void)copyPrmAll(c, p, r->nodeIndex, r->depth, context, &count);
            }
        }
        return count;
    }
    if (is(SLOT_GAIN)) {
        // Counts the bands of this channel that are off flat; a band that cannot be read is not
        // counted.
        unsigned int used = 0;
        const unsigned int bands = s.arraySize(SLOT_BAND);
        for (unsigned int b = 0; b < bands; ++b) {
            JVariant g;
            if (s.read(SLOT_GAIN, c, &g, b) && g != K(LINK_GEQ_FLAT)) ++used;
        }
        // Returning from here also keeps the refused gain from reaching the partner.
        if (used > kMaxBands) {
            // A thirteenth band off flat goes back to flat; only a write the
            // tree took counts.
            return linkFailed(m_wrapper->setPrm(K(LINK_GEQ_FLAT), 0, address.nodeIndex, address.chIndex,
                                                address.depth, context))
                       ? 0
                       : 1;
        }
    }
    // The slot test comes first, so link and relation are read from the tree only for On and gain.
    if ((is(SLOT_ON) || is(SLOT_GAIN)) && isGEQLink() && isStereo() && p != c) {
        // Takes over the indices and replaces the channel alone, so that a gain reaches the same
        // band of the partner. The copy is limited to the five entries of ch.
        unsigned int ch[5] = {0, 0, 0, 0, 0};
        (void)copyVector(ch, address.depth < 5 ? address.depth : 5, address.chIndex);
        ch[0] = p;
        if (!linkFailed(m_wrapper->setPrm(newValue, 0, address.nodeIndex, ch, address.depth, context))) ++count;
        if (!linkFailed(m_wrapper->setPrm(newValue, 0, address.nodeIndex, address.chIndex, address.depth, context))) {
            ++count;
        }
    }
    return count;
}

}  // namespace TAVRIN
