/*
 * Reacts to two kinds of write: a bus's pan-link switch and an input's pan. execute finds the
 * address set by the first node index, then sends a switch turned on to makePair, one turned off
 * to breakPair and everything else to syncPan. Linking copies the inputs' stereo pans to both
 * buses of the pair; later pan writes are spread over the linked buses and the stereo pan. Values
 * go out through write, which adds one to a shared count per successful call, and execute returns
 * that count. initialize must run first, as it fills both maps.
 */
#include "TavrinMMS/TavrinPanLink.h"

#include <new>
#include <vector>

#include "MMS/Core/CollectionWrapper.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

namespace {

// Indexed by SLOT, so the order must match that enum; null marks an address the category does not
// have, here the pan-link switch.
const char* const kInput[] = {"InputChannel", nullptr, "InputChannel/ToMix/Pan", "InputChannel/ToStMix/Pan",
                              "InputChannel/ToStereo/Pan"};
const char* const kMix[] = {"Mix", "Mix/Signal/PanLink", nullptr, nullptr, nullptr};
const char* const kStMix[] = {"StMix", "StMix/Signal/PanLink", nullptr, nullptr, nullptr};
// The 5 is the length of the text arrays, and the 3 passed to find in createSet is the row count;
// both are kept by hand. The null root selects the wrapper form of initialize.
const SlotTable kPanSets[] = {
    {MMS_CATEGORY_INPUT, kInput, 5, nullptr},
    {MMS_CATEGORY_MIX, kMix, 5, nullptr},
    {MMS_CATEGORY_STMIX, kStMix, 5, nullptr},
};

}  // namespace

// The unsigned cast also turns away negative values. A category in range but without a row still
// gets a set, though its null table makes it fail to initialise. The result is null when memory
// runs out.
TavrinMMSPluginAddressSet* TavrinPanLink::createSet(MMS_CATEGORY category)
{
    if (static_cast<unsigned int>(category) > MMS_CATEGORY_STMIX) return nullptr;
    return new (std::nothrow) TavrinSlotAddressSet(category, TavrinSlotAddressSet::find(kPanSets, 3, category));
}

TavrinPanLink::TavrinPanLink() {}

TavrinPanLink::~TavrinPanLink()
{
    // Both maps point at the same sets; deleting through m_byCategory as well would free them
    // twice.
    for (auto& entry : m_byNode) delete entry.second;
    m_byNode.clear();
    m_byCategory.clear();
}

unsigned int TavrinPanLink::initialize()
{
    if (m_wrapper == nullptr) return kLinkFailure;
    for (MMS_CATEGORY c : {MMS_CATEGORY_INPUT, MMS_CATEGORY_MIX, MMS_CATEGORY_STMIX}) {
        TavrinMMSPluginAddressSet* set = createSet(c);
        // A set that is not entered stays out of m_byCategory, so setOf returns null for it; the
        // other categories carry on and the result is still 0.
        if (TavrinMMSPluginAddressSet::enterBySlot0(m_byNode, set, m_wrapper)) m_byCategory[c] = set;
    }
    return 0;
}

TavrinMMSPluginAddressSet* TavrinPanLink::setOf(MMS_CATEGORY category) const
{
    auto it = m_byCategory.find(static_cast<unsigned int>(category));
    return (it == m_byCategory.end()) ? nullptr : it->second;
}

unsigned int TavrinPanLink::getMaxChannel(const TavrinMMSPluginAddressSet* set, Ctx* context) const
{
    return set ? set->channelCount(m_wrapper, context) : 0;
}

// Returns the bus itself when it or its partner is out of range, which makePair and breakPair read
// as no pair. A null set has a count of 0 and ends the same way.
unsigned int TavrinPanLink::getMixPairChannelId(const TavrinMMSPluginAddressSet* set, unsigned int bus,
                                                Ctx* context)
{
    const unsigned int count = getMaxChannel(set, context);
    const unsigned int partner = getFixedPairId(bus);
    return (bus < count && partner < count) ? partner : bus;
}

bool TavrinPanLink::isPanLink(const TavrinMMSPluginAddressSet* set, unsigned int bus, Ctx* context) const
{
    const MMS::PLUGIN_ADDR_INFO* r = set ? set->getAddr(SLOT_PANLINK) : nullptr;
    if (r == nullptr || m_wrapper == nullptr) return false;
    const unsigned int ch[5] = {bus, 0, 0, 0, 0};
    JVariant v;
    // A failed read counts as not linked.
    return !linkFailed(m_wrapper->getPrm(&v, 0, r->nodeIndex, ch, r->depth, context)) && v == K(LINK_ON);
}

void TavrinPanLink::write(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel, unsigned int bus,
                          const JVariant& value, Ctx* context, unsigned int* count) const
{
    const MMS::PLUGIN_ADDR_INFO* r = set ? set->getAddr(slot) : nullptr;
    if (r == nullptr || m_wrapper == nullptr) return;
    const unsigned int ch[5] = {channel, bus, 0, 0, 0};
    if (!linkFailed(m_wrapper->setPrm(value, 0, r->nodeIndex, ch, r->depth, context))) ++*count;
}

unsigned int TavrinPanLink::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                    const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr) {
        return kLinkFailure;
    }
    if (address.depth == 0) return 0;
    auto it = m_byNode.find(address.nodeIndex[0]);
    if (it == m_byNode.end()) return 0;
    const TavrinMMSPluginAddressSet* set = it->second;
    unsigned int count = 0;
    if (set->isEqualAddress(SLOT_PANLINK, address.nodeIndex, address.depth) && newValue == K(LINK_ON)) {
        (void)makePair(set, address.chIndex[0], context, &count);
    } else if (set->isEqualAddress(SLOT_PANLINK, address.nodeIndex, address.depth) && newValue == K(LINK_OFF)) {
        (void)breakPair(set, address.chIndex[0], context, &count);
    } else {
        (void)syncPan(set, newValue, address, context, &count);
    }
    // The helpers' own results are dropped, so a failure inside one shows only through the count.
    return count;
}

// Pans are copied first and the switches written last, so the buses have been aligned by the time
// the link comes on. With 40 inputs and no failed call the count is 40 * 2 + 2 = 82. A missing
// input set or address skips the copying, yet the link is still set.
unsigned int TavrinPanLink::makePair(const TavrinMMSPluginAddressSet* set, unsigned int bus, Ctx* context,
                                     unsigned int* count)
{
    int target = 0;
    if (set->getCategory() == MMS_CATEGORY_MIX) {
        target = SLOT_TOMIX_PAN;
    } else if (set->getCategory() == MMS_CATEGORY_STMIX) {
        target = SLOT_TOSTMIX_PAN;
    } else {
        return kLinkFailure;
    }
    const unsigned int partner = getMixPairChannelId(set, bus, context);
    if (partner == bus) return kLinkFailure;
    const TavrinMMSPluginAddressSet* input = setOf(MMS_CATEGORY_INPUT);
    if (input != nullptr && input->getAddr(SLOT_TOSTEREO_PAN) != nullptr && input->getAddr(target) != nullptr) {
        const MMS::PLUGIN_ADDR_INFO* stereo = input->getAddr(SLOT_TOSTEREO_PAN);
        const unsigned int inputs = getMaxChannel(input, context);
        for (unsigned int i = 0; i < inputs; ++i) {
            const unsigned int ch[5] = {i, 0, 0, 0, 0};
            JVariant pan;
            // An input whose stereo pan cannot be read keeps its own bus pans.
            if (linkFailed(m_wrapper->getPrm(&pan, 0, stereo->nodeIndex, ch, stereo->depth, context))) continue;
            write(input, target, i, bus, pan, context, count);
            write(input, target, i, partner, pan, context, count);
        }
    }
    write(set, SLOT_PANLINK, bus, 0, K(LINK_ON), context, count);
    write(set, SLOT_PANLINK, partner, 0, K(LINK_ON), context, count);
    return 0;
}

unsigned int TavrinPanLink::breakPair(const TavrinMMSPluginAddressSet* set, unsigned int bus, Ctx* context,
                                      unsigned int* count)
{
    const unsigned int partner = getMixPairChannelId(set, bus, context);
    if (partner == bus) return kLinkFailure;
    write(set, SLOT_PANLINK, bus, 0, K(LINK_OFF), context, count);
    write(set, SLOT_PANLINK, partner, 0, K(LINK_OFF), context, count);
    return 0;
}

// If the written bus is not linked, no flag is set and nothing is written. Otherwise the value
// goes to every linked pair of both kinds and to the stereo pan: with mix pairs 0/1 and 4/5 linked
// and no stereo mix pair, a pan to mix 4 gives four mix writes and one stereo write.
unsigned int TavrinPanLink::syncPan(const TavrinMMSPluginAddressSet* set, const JVariant& value,
                                    const MMS_FAST_ADDR& address, Ctx* context, unsigned int* count)
{
    // Also catches a switch value that is neither on nor off, as that arrives with a bus's set.
    if (set->getCategory() != MMS_CATEGORY_INPUT) {
        *count = 0;
        return 0;
    }
    int written = -1;
    for (int slot : {SLOT_TOMIX_PAN, SLOT_TOSTMIX_PAN, SLOT_TOSTEREO_PAN}) {
        if (set->isEqualAddress(slot, address.nodeIndex, address.depth)) {
            written = slot;
            break;
        }
    }
    if (written < 0) {
        *count = 0;
        return 0;
    }
    const TavrinMMSPluginAddressSet* mix = setOf(MMS_CATEGORY_MIX);
    const TavrinMMSPluginAddressSet* stMix = setOf(MMS_CATEGORY_STMIX);
    if (mix == nullptr || stMix == nullptr) return kLinkFailure;
    const unsigned int mixes = getMaxChannel(mix, context);
    const unsigned int stMixes = getMaxChannel(stMix, context);
    std::vector<bool> mixFlags(mixes, false), stMixFlags(stMixes, false);
    bool toMix = false, toStMix = false, toStereo = false, linked = false;
    const unsigned int bus = (address.depth > 1) ? address.chIndex[1] : 0;
    if (written == SLOT_TOMIX_PAN) {
        toMix = true;
        linked = isPanLink(mix, bus, context);
    } else if (written == SLOT_TOSTMIX_PAN) {
        toStMix = true;
        linked = isPanLink(stMix, bus, context);
    } else {
        toStereo = true;
        // A pan to stereo has no switch of its own and counts as linked.
        linked = true;
    }
    if (linked) {
        // Visits pairs by their even bus. Comparing i + 1 leaves out an unpaired last bus and
        // holds for 0 buses, where mixes - 1 would wrap.
        for (unsigned int i = 0; i + 1 < mixes; i += 2) {
            if (!isPanLink(mix, i, context)) continue;
            mixFlags[i] = mixFlags[i + 1] = true;
            toMix = toStereo = true;
        }
        for (unsigned int i = 0; i + 1 < stMixes; i += 2) {
            if (!isPanLink(stMix, i, context)) continue;
            stMixFlags[i] = stMixFlags[i + 1] = true;
            toStMix = toStereo = true;
        }
    }
    const unsigned int c = address.chIndex[0];
    if (toMix) {
        if (set->getAddr(SLOT_TOMIX_PAN) == nullptr) return kLinkFailure;
        for (unsigned int k = 0; k < mixes; ++k) {
            if (mixFlags[k]) write(set, SLOT_TOMIX_PAN, c, k, value, context, count);
        }
    }
    if (toStMix) {
        if (set->getAddr(SLOT_TOSTMIX_PAN) == nullptr) return kLinkFailure;
        for (unsigned int l = 0; l < stMixes; ++l) {
            if (stMixFlags[l]) write(set, SLOT_TOSTMIX_PAN, c, l, value, context, count);
        }
    }
    if (toStereo) {
        if (set->getAddr(SLOT_TOSTEREO_PAN) == nullptr) return kLinkFailure;
        write(set, SLOT_TOSTEREO_PAN, c, 0, value, context, count);
    }
    return 0;
}

}  // namespace TAVRIN
