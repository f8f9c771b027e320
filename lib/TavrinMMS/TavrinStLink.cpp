/*
 * Reacts to parameter writes on channels and buses and issues the further writes that keep a
 * stereo pair in step. initialize builds the address sets, indexed by root node and by category,
 * and has to run before execute can find one. execute sorts a write: a Relation change goes to
 * makePair or breakPair, other writes pass through the send steps and then the gain or partner
 * step. These steps share a counter of accepted writes, which decides whether a later step runs
 * and which execute returns. Pair types are recorded in m_info, and breakPair needs that record to
 * find the old partner.
 */
#include "TavrinMMS/TavrinStLink.h"

#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSLinkUtility.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "TavrinMMS/TavrinStLinkAddressSet.h"
#include "TavrinMMS/TavrinStLinkAddressSetFactory.h"
#include "TavrinMMS/TavrinStLinkOtherField.h"

namespace TAVRIN {

namespace {

typedef TavrinStLinkAddressSet S;

}  // namespace

// Both pointers are borrowed: the destructor leaves them alone, so they have to outlive this
// object.
TavrinStLink::TavrinStLink(MMSFUNC::FieldCollection* collection, TavrinMMSStLinkInfo* info)
    : m_collection(collection), m_info(info)
{
}

TavrinStLink::~TavrinStLink()
{
    // m_byCategory points at the same sets as m_byNode, so deletion goes through one map; deleting
    // through both would free a set twice.
    for (auto& entry : m_byNode) delete entry.second;
    m_byNode.clear();
    m_byCategory.clear();
}

// The table is indexed by the MMS category number, so its order must match that enumeration. A
// number past its nine entries gives STLINK_NONE instead of reading outside the table.
STLINK_CHANNEL_CATEGORY TavrinStLink::categoryMMS2STLINK(unsigned int category)
{
    static const STLINK_CHANNEL_CATEGORY table[] = {STLINK_INPUT, STLINK_STIN,  STLINK_FXRTN,
                                                    STLINK_GROUP, STLINK_MIX,   STLINK_STMIX,
                                                    STLINK_MATRIX, STLINK_STEREO, STLINK_MONO};
    return (category < sizeof(table) / sizeof(table[0])) ? table[category] : STLINK_NONE;
}

// Gives null for a kind whose set was not entered in initialize, so callers have to test the
// result.
TavrinMMSPluginAddressSet* TavrinStLink::setOf(MMS_CATEGORY category) const
{
    auto it = m_byCategory.find(static_cast<unsigned int>(category));
    return (it == m_byCategory.end()) ? nullptr : it->second;
}

// Needs m_wrapper beforehand, since entering a set goes through it. A kind whose set is not
// entered is passed over and does not fail the call.
unsigned int TavrinStLink::initialize()
{
    if (m_wrapper == nullptr || m_collection == nullptr) return kLinkFailure;
    const TavrinStLinkAddressSetFactory factory;
    for (unsigned int c = MMS_CATEGORY_INPUT; c <= MMS_CATEGORY_MONO; ++c) {
        TavrinMMSPluginAddressSet* set = factory.create(static_cast<MMS_CATEGORY>(c));
        if (TavrinMMSPluginAddressSet::enterBySlot0(m_byNode, set, m_wrapper)) m_byCategory[c] = set;
    }
    (void)updateStLinkInfo();
    // updateDigitalGain reads these flags to tell linked from unlinked gains, so a missing address
    // fails the initialization, though the sets entered above stay in the maps.
    if (linkFailed(m_inputGainUnlink.setAddress(m_collection, MMSFIELD_VOLATILE, "Volatile", "InputChannel/GainUnlink")) ||
        linkFailed(m_stInGainUnlink.setAddress(m_collection, MMSFIELD_VOLATILE, "Volatile", "StInChannel/GainUnlink"))) {
        return kLinkFailure;
    }
    return 0;
}

// Entries are notified in order of arrival, and a pointer added twice is notified twice. They are
// not deleted here, so they must stay alive as long as pairs can change.
unsigned int TavrinStLink::addStLinkOtherField(TavrinStLinkOtherField* link)
{
    if (link == nullptr) return kLinkFailure;
    m_otherFields.push_back(link);
    return 0;
}

// ---------------------------------------------------------------------------
// Queries

TavrinMMSPluginAddressSet* TavrinStLink::getLinkAddressSet(const MMS_FAST_ADDR& address) const
{
    if (address.nodeIndex == nullptr || address.depth == 0) return nullptr;
    // The first node index names the root, so one lookup serves the whole subtree of a kind.
    auto it = m_byNode.find(address.nodeIndex[0]);
    return (it == m_byNode.end()) ? nullptr : it->second;
}

unsigned int TavrinStLink::getMaxChannel(const TavrinMMSPluginAddressSet* set, Ctx* context) const
{
    return set ? set->channelCount(m_wrapper, context) : 0;
}

// Returns the channel itself when there is no usable partner, and callers test for that by
// comparing. The set must not be null, because its category is read without a test.
unsigned int TavrinStLink::getPairChannelId(const TavrinMMSPluginAddressSet* set, unsigned int channel,
                                            Ctx* context) const
{
    const unsigned int p =
        TavrinMMSLinkUtility::getPairChannelId(set, S::SLOT_RELATION, channel, m_wrapper, context);
    // Mix and matrix buses pair only 0-1, 2-3, ...: a Relation pointing
    // elsewhere names no partner.
    const unsigned int k = set->getCategory();
    // Bus 2 expects partner 3 and bus 3 expects 2; if the Relation of bus 3 led to 4, the result
    // is 3, meaning no partner. Subtraction happens for odd channels only, so it cannot go below
    // zero.
    if ((k == MMS_CATEGORY_MIX || k == MMS_CATEGORY_MATRIX) && p != ((channel & 1u) ? channel - 1 : channel + 1)) return channel;
    // Inputs may start a pair on an odd channel, so for them just the range counts: with 40
    // channels, channel 39 pointing to 40 yields 39.
    return (p != channel && p < getMaxChannel(set, context)) ? p : channel;
}

// Skips the bus and range checks of getPairChannelId, which is why callers that address the
// partner also check that it differs from the channel.
bool TavrinStLink::isPair(const TavrinMMSPluginAddressSet* set, unsigned int channel, Ctx* context) const
{
    return TavrinMMSLinkUtility::isStereo(set, S::SLOT_RELATION, channel, m_wrapper, context);
}

TavrinStLink::STLINK_STATE TavrinStLink::isStateChange(const TavrinMMSPluginAddressSet* set,
                                                       const JVariant& newValue, const MMS_FAST_ADDR& address) const
{
    // The whole path has to match the Relation slot; writes to other parameters go on to the
    // mirroring steps in execute.
    if (!set->isEqualAddress(S::SLOT_RELATION, address.nodeIndex, address.depth)) return STLINK_STATE_NONE;
    if (newValue == K(LINK_RELATION_FIRST) || newValue == K(LINK_RELATION_SECOND)) return STLINK_STATE_MAKE;
    // Any other value (from a file or a peer) means no pair; execute
    // stores it as 0.
    return STLINK_STATE_BREAK;
}

// ---------------------------------------------------------------------------
// Reads and writes through the wrapper

bool TavrinStLink::readSlot(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel, unsigned int bus,
                            JVariant* value, Ctx* context) const
{
    // A kind may lack the slot; the read then reports false and leaves value untouched.
    const MMS::PLUGIN_ADDR_INFO* r = set ? set->getAddr(slot) : nullptr;
    if (r == nullptr || m_wrapper == nullptr) return false;
    // Index 0 is the channel and index 1 the bus; deeper array levels are addressed at element 0.
    const unsigned int ch[5] = {channel, bus, 0, 0, 0};
    return !linkFailed(m_wrapper->getPrm(value, 0, r->nodeIndex, ch, r->depth, context));
}

void TavrinStLink::writeSlot(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel, unsigned int bus,
                             const JVariant& value, Ctx* context, unsigned int* count) const
{
    const MMS::PLUGIN_ADDR_INFO* r = set ? set->getAddr(slot) : nullptr;
    // A missing slot is skipped without being counted, so callers need not ask first whether the
    // kind has it.
    if (r == nullptr) return;
    const unsigned int ch[5] = {channel, bus, 0, 0, 0};
    writeAt(r->nodeIndex, r->depth, ch, value, context, count);
}

void TavrinStLink::writeAt(const unsigned int* nodeIndex, unsigned int depth, const unsigned int* chIndex,
                           const JVariant& value, Ctx* context, unsigned int* count) const
{
    if (m_wrapper == nullptr || depth == 0) return;
    // The counter moves only when the tree takes the value, so to execute a refused write looks
    // like a step that did nothing.
    if (!linkFailed(m_wrapper->setPrm(value, 0, nodeIndex, chIndex, depth, context))) ++*count;
}

// ---------------------------------------------------------------------------
// Dispatch

unsigned int TavrinStLink::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                   const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    // Just collection 0 is served, and the pointers are dereferenced further down, so a missing
    // one is turned away here.
    if (collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr) {
        return kLinkFailure;
    }
    TavrinMMSPluginAddressSet* set = getLinkAddressSet(address);
    // A root without a set is not an error: zero writes were made.
    if (set == nullptr) return 0;
    const unsigned int channel = address.chIndex[0];
    unsigned int count = 0;
    const STLINK_STATE state = isStateChange(set, newValue, address);
    if (state == STLINK_STATE_MAKE) {
        (void)makePair(set, channel, context, &count);
        return count;
    }
    if (state == STLINK_STATE_BREAK) {
        // This has to precede breakPair, which returns early when no pair was recorded and would
        // then leave the odd value in the tree.
        if (newValue != K(LINK_RELATION_NONE)) writeSlot(set, S::SLOT_RELATION, channel, 0, K(LINK_RELATION_NONE), context, &count);
        (void)breakPair(set, channel, context, &count);
        return count;
    }
    (void)syncToMix(set, newValue, address, context, &count);
    // A non-zero count means the send and its copies are written, so the steps below must not run
    // on the same address. A send to an unpaired mix leaves the count at zero and goes on:
    // ToMix/Level on a paired input is then copied by syncPairChannel, while ToMix/Pan is held
    // back by the not-mirrored map.
    if (count != 0) return count;
    (void)syncToMatrix(set, newValue, address, context, &count);
    if (count != 0) return count;
    if (isPair(set, channel, context)) {
        // Gain is tested ahead of the general copy because partners may differ by an offset, which
        // a plain copy would wipe out.
        if (set->isEqualAddress(S::SLOT_INPUT_GAIN, address.nodeIndex, address.depth)) {
            (void)updateDigitalGain(set, newValue, address, context, &count);
        } else if (!set->inAddrMap(S::MAP_NOT_MIRRORED, address)) {
            (void)syncPairChannel(set, newValue, address, context, &count);
        }
    }
    return count;
}

// ---------------------------------------------------------------------------
// Make and break

unsigned int TavrinStLink::makePair(TavrinMMSPluginAddressSet* set, unsigned int c, Ctx* context,
                                    unsigned int* count)
{
    if (m_wrapper == nullptr || m_collection == nullptr || context == nullptr || count == nullptr) {
        return kLinkFailure;
    }
    const unsigned int k = set->getCategory();
    // The partner is derived from the Relation of c, so that value has to be in the tree before
    // this call.
    const unsigned int p = getPairChannelId(set, c, context);
    if (p == c) {
        // A Relation without a partner in range (first on the last channel,
        // second on channel 0) would leave a half pair behind: it reads as
        // not linked instead.
        writeSlot(set, S::SLOT_RELATION, c, 0, K(LINK_RELATION_NONE), context, count);
        (void)m_info->setType(categoryMMS2STLINK(k), c, STLINK_TYPE_NONE);
        return kLinkFailure;
    }
    // A bus pair resets the sends that lead into it, and a mix also its sends to the matrices; an
    // input pair resets its sends to the mixes. Other kinds have no reset here.
    if (k == MMS_CATEGORY_MIX) {
        (void)syncToMixAllAtMixStLink(c, p, context, count, STLINK_STATE_MAKE);
        (void)syncToMatrixAllAtMixStLink(c, p, context, count, STLINK_STATE_MAKE);
    } else if (k == MMS_CATEGORY_MATRIX) {
        (void)syncToMatrixAllAtMatrixStLink(c, p, context, count, STLINK_STATE_MAKE);
    } else if (k == MMS_CATEGORY_INPUT) {
        (void)syncToMixAllAtInputStLink(c, p, context, count, STLINK_STATE_MAKE);
    }
    // The higher number becomes the second side: c = 4 with p = 5 stores second on 5, and c = 5
    // with p = 4 stores first on 4.
    writeSlot(set, S::SLOT_RELATION, p, 0, K(p > c ? LINK_RELATION_SECOND : LINK_RELATION_FIRST), context, count);
    // The list differs by kind: an input copies its mix send levels, for example, but not its
    // pans.
    for (const auto& entry : set->getAddrMap(S::MAP_COPY_ON_MAKE)) {
        (void)copyPrmAll(c, p, entry.second->nodeIndex, entry.second->depth, context, count);
    }
    if (m_info != nullptr) {
        const STLINK_CHANNEL_CATEGORY kind = categoryMMS2STLINK(k);
        // An input pair may start on an odd channel, so the numbers are compared: of 3 and 4, 3 is
        // first. A bus pair starts on an even number, so parity is enough: of mixes 2 and 3, 2 is
        // first.
        const bool cFirst = (k == MMS_CATEGORY_INPUT) ? (p > c) : ((c & 1u) == 0);
        (void)m_info->setType(kind, c, cFirst ? STLINK_TYPE_FIRST : STLINK_TYPE_SECOND);
        (void)m_info->setType(kind, p, cFirst ? STLINK_TYPE_SECOND : STLINK_TYPE_FIRST);
    }
    if (k == MMS_CATEGORY_INPUT) {
        // Gain is among the copied parameters, so the partners are meant to start without a
        // difference. An offset kept from an earlier pair would otherwise be applied at the next
        // gain move in updateDigitalGain.
        const JVariant zero(0);
        for (int slot : {S::SLOT_INPUT_GAINOFFSET, S::SLOT_BUILTIN_GAINOFFSET, S::SLOT_SLOT_GAINOFFSET}) {
            writeSlot(set, slot, c, 0, zero, context, count);
            writeSlot(set, slot, p, 0, zero, context, count);
        }
    }
    // The listeners run last, when the Relation, the copied values and m_info have been dealt
    // with. They share the counter, and their results are dropped.
    for (TavrinStLinkOtherField* other : m_otherFields) {
        (void)other->onMakePair(static_cast<MMS_CATEGORY>(k), c, p, count);
    }
    return 0;
}

unsigned int TavrinStLink::breakPair(TavrinMMSPluginAddressSet* set, unsigned int c, Ctx* context,
                                     unsigned int* count)
{
    if (m_wrapper == nullptr || m_info == nullptr || context == nullptr || count == nullptr) return kLinkFailure;
    const unsigned int k = set->getCategory();
    const STLINK_CHANNEL_CATEGORY kind = categoryMMS2STLINK(k);
    // These are the three kinds with a Relation slot; for the others p stays equal to c and the
    // call stops.
    const bool recorded = (kind == STLINK_INPUT || kind == STLINK_MIX || kind == STLINK_MATRIX);
    // The Relation no longer names the partner at this point, so it is looked up in m_info, which
    // still holds the old pair. The type of c must therefore be cleared after this line, not
    // before.
    const unsigned int p = recorded ? m_info->getPairId(kind, c) : c;
    // Writing zero to a channel that was not linked ends here, with no sends to reset and no
    // listeners to tell.
    if (p == c) return kLinkFailure;
    // An input pair resets its sends when it is made but not when it is broken, so it has no
    // branch here.
    if (k == MMS_CATEGORY_MIX) {
        (void)syncToMixAllAtMixStLink(c, p, context, count, STLINK_STATE_BREAK);
        (void)syncToMatrixAllAtMixStLink(c, p, context, count, STLINK_STATE_BREAK);
    } else if (k == MMS_CATEGORY_MATRIX) {
        (void)syncToMatrixAllAtMatrixStLink(c, p, context, count, STLINK_STATE_BREAK);
    }
    writeSlot(set, S::SLOT_RELATION, c, 0, K(LINK_RELATION_NONE), context, count);
    (void)m_info->setType(kind, c, STLINK_TYPE_NONE);
    for (TavrinStLinkOtherField* other : m_otherFields) {
        (void)other->onBreakPair(static_cast<MMS_CATEGORY>(k), c, count);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Mirroring while paired

unsigned int TavrinStLink::syncToMix(const TavrinMMSPluginAddressSet* set, const JVariant& value,
                                     const MMS_FAST_ADDR& address, Ctx* context, unsigned int* count)
{
    if (address.depth < 2) return 0;
    // Dropping the last level compares the parent node, so Level, Pan, On and Pre under ToMix
    // match with one test.
    const unsigned int levels = address.depth - 1;
    TavrinMMSPluginAddressSet* target = nullptr;
    if (set->isEqualAddress(S::SLOT_TOMIX, address.nodeIndex, levels)) {
        target = setOf(MMS_CATEGORY_MIX);
        if (target == nullptr || !isPair(target, address.chIndex[1], context)) return 0;
    } else if (set->isEqualAddress(S::SLOT_TOSTMIX, address.nodeIndex, levels)) {
        // The stereo mix kind has no Relation slot, so no pair test is made for it.
        target = setOf(MMS_CATEGORY_STMIX);
        if (target == nullptr) return 0;
    } else {
        return 0;
    }
    const unsigned int c = address.chIndex[0];
    const unsigned int b = address.chIndex[1];
    const unsigned int b2 = getPairChannelId(target, b, context);
    // Writes to other cells carry a copy of the context with setTag zero, while the cell that was
    // originally written keeps the caller's tag.
    Ctx mirrored = *context;
    mirrored.setTag = 0;
    unsigned int ch[5] = {0, 0, 0, 0, 0};
    (void)copyVector(ch, address.depth < 5 ? address.depth : 5, address.chIndex);
    ch[1] = b2;
    // With inputs 4-5 and mixes 2-3 paired, a level written at [4, 2] goes to [4, 3], [4, 2], [5,
    // 3] and [5, 2], and the count rises by 4 if the tree accepts them.
    writeAt(address.nodeIndex, address.depth, ch, value, &mirrored, count);
    ch[1] = b;
    writeAt(address.nodeIndex, address.depth, ch, value, context, count);
    // An input's pan reaches both buses but stops here, because ToMix/Pan is in the not-mirrored
    // map; the partner input keeps its own position.
    if (isPair(set, c, context) && !set->inAddrMap(S::MAP_NOT_MIRRORED, address)) {
        const unsigned int c2 = getPairChannelId(set, c, context);
        if (c2 != c) {
            ch[0] = c2;
            ch[1] = b2;
            writeAt(address.nodeIndex, address.depth, ch, value, &mirrored, count);
            ch[1] = b;
            writeAt(address.nodeIndex, address.depth, ch, value, &mirrored, count);
        }
    }
    return 0;
}

unsigned int TavrinStLink::syncToMatrix(const TavrinMMSPluginAddressSet* set, const JVariant& value,
                                        const MMS_FAST_ADDR& address, Ctx* context, unsigned int* count)
{
    // The full address is compared here, so On, Level and Pan of a matrix send are handled and
    // nothing else below ToMatrix.
    const bool on = set->isEqualAddress(S::SLOT_TOMATRIX_ON, address.nodeIndex, address.depth);
    if (!on && !set->isEqualAddress(S::SLOT_TOMATRIX_LEVEL, address.nodeIndex, address.depth) &&
        !set->isEqualAddress(S::SLOT_TOMATRIX_PAN, address.nodeIndex, address.depth)) {
        return 0;
    }
    const TavrinMMSPluginAddressSet* matrix = setOf(MMS_CATEGORY_MATRIX);
    if (matrix == nullptr || address.depth < 2) return kLinkFailure;
    const unsigned int c = address.chIndex[0];
    const unsigned int m = address.chIndex[1];
    Ctx mirrored = *context;
    mirrored.setTag = 0;
    unsigned int ch[5] = {0, 0, 0, 0, 0};
    (void)copyVector(ch, address.depth < 5 ? address.depth : 5, address.chIndex);
    const unsigned int c2 = getPairChannelId(set, c, context);
    // The Relation alone is not enough: a source whose partner is out of range counts as unpaired.
    const bool cPaired = isPair(set, c, context) && c2 != c;
    // On, Level and Pan alike go to both members of a paired matrix. With sources 2-3 and matrices
    // 0-1 paired, a write at [2, 0] goes to [2, 1], [2, 0], [3, 1] and [3, 0].
    if (isPair(matrix, m, context)) {
        const unsigned int m2 = getPairChannelId(matrix, m, context);
        ch[1] = m2;
        writeAt(address.nodeIndex, address.depth, ch, value, &mirrored, count);
        ch[1] = m;
        writeAt(address.nodeIndex, address.depth, ch, value, context, count);
        if (cPaired) {
            ch[0] = c2;
            ch[1] = m2;
            writeAt(address.nodeIndex, address.depth, ch, value, &mirrored, count);
            ch[1] = m;
            writeAt(address.nodeIndex, address.depth, ch, value, &mirrored, count);
        }
    } else if (on && cPaired) {
        // With an unpaired matrix, On is passed to the partner source while Level and Pan stay
        // separate. The Mix kind lists the three as not mirrored, so this is where its On reaches
        // the partner.
        ch[0] = c2;
        writeAt(address.nodeIndex, address.depth, ch, value, &mirrored, count);
    }
    return 0;
}

// Index 0 is swapped for the partner and the remaining indexes are kept, so a band or bus position
// is the same on both channels: input 6 paired with 7 turns [6, 3] into [7, 3].
unsigned int TavrinStLink::syncPairChannel(const TavrinMMSPluginAddressSet* set, const JVariant& value,
                                           const MMS_FAST_ADDR& address, Ctx* context, unsigned int* count)
{
    const unsigned int c = address.chIndex[0];
    const unsigned int c2 = getPairChannelId(set, c, context);
    if (c2 == c) return 0;
    Ctx mirrored = *context;
    mirrored.setTag = 0;
    unsigned int ch[5] = {0, 0, 0, 0, 0};
    (void)copyVector(ch, address.depth < 5 ? address.depth : 5, address.chIndex);
    ch[0] = c2;
    writeAt(address.nodeIndex, address.depth, ch, value, &mirrored, count);
    writeAt(address.nodeIndex, address.depth, address.chIndex, value, context, count);
    return 0;
}

// Keeps two gains at a fixed distance. The offset is stored on the second channel as second minus
// first: gains 20 and 25 give 5. While linked, moving the first to 30 puts the second at 30 + 5 =
// 35, and moving the second to 40 puts the first at 40 - 5 = 35. While unlinked, the partner stays
// put and the offset is measured anew.
unsigned int TavrinStLink::updateDigitalGain(const TavrinMMSPluginAddressSet* set, const JVariant& value,
                                             const MMS_FAST_ADDR& address, Ctx* context, unsigned int* count)
{
    if (set->getAddr(S::SLOT_INPUT_GAINOFFSET) == nullptr || m_info == nullptr) return kLinkFailure;
    const unsigned int c = address.chIndex[0];
    const unsigned int c2 = getPairChannelId(set, c, context);
    if (c2 == c) return kLinkFailure;
    const MMSFUNC::MMSAddress* unlink = nullptr;
    if (set->getCategory() == MMS_CATEGORY_INPUT) {
        unlink = &m_inputGainUnlink;
    } else if (set->getCategory() == MMS_CATEGORY_STIN) {
        unlink = &m_stInGainUnlink;
    } else {
        return kLinkFailure;
    }
    // The flag is read at the index of c, so the channel being moved decides.
    const bool unlinked = TavrinMMSLinkUtility::getValue(*unlink, 0, c) == K(LINK_ON);
    // This comes before the read below, so that the calculation uses the gain the tree holds after
    // the write.
    writeAt(address.nodeIndex, address.depth, address.chIndex, value, context, count);
    const bool cSecond =
        m_info->getType(categoryMMS2STLINK(set->getCategory()), c) == STLINK_TYPE_SECOND;
    const unsigned int second = cSecond ? c : c2;
    JVariant gain;
    if (!readSlot(set, S::SLOT_INPUT_GAIN, c, 0, &gain, context)) return kLinkFailure;
    if (unlinked) {
        JVariant other;
        if (!readSlot(set, S::SLOT_INPUT_GAIN, c2, 0, &other, context)) return kLinkFailure;
        // Sorting both readings by side keeps the sign of the offset the same whichever channel
        // moved.
        const int first = cSecond ? other.toInt32() : gain.toInt32();
        const int last = cSecond ? gain.toInt32() : other.toInt32();
        writeSlot(set, S::SLOT_INPUT_GAINOFFSET, second, 0, JVariant(last - first), context, count);
        return 0;
    }
    JVariant offset;
    if (!readSlot(set, S::SLOT_INPUT_GAINOFFSET, second, 0, &offset, context)) return kLinkFailure;
    const int follow = cSecond ? gain.toInt32() - offset.toInt32() : gain.toInt32() + offset.toInt32();
    unsigned int ch[5] = {0, 0, 0, 0, 0};
    (void)copyVector(ch, address.depth < 5 ? address.depth : 5, address.chIndex);
    ch[0] = c2;
    writeAt(address.nodeIndex, address.depth, ch, JVariant(follow), context, count);
    return 0;
}

// ---------------------------------------------------------------------------
// Refresh from the tree

unsigned int TavrinStLink::updateStLinkInfo()
{
    // Rebuilds the recorded types from the stored Relations, changing m_info and leaving the tree
    // alone.
    if (m_collection == nullptr || m_info == nullptr) return kLinkFailure;
    MMS::IField* mixing = m_collection->field(MMSFIELD_MIXING);
    if (mixing == nullptr) return kLinkFailure;
    const struct {
        MMS_CATEGORY category;
        unsigned int bound;
    } kinds[] = {{MMS_CATEGORY_INPUT, kRefreshInputs},
                 {MMS_CATEGORY_MIX, kRefreshMixes},
                 {MMS_CATEGORY_MATRIX, kRefreshMatrices}};
    for (const auto& kind : kinds) {
        const TavrinMMSPluginAddressSet* set = setOf(kind.category);
        const MMS::PLUGIN_ADDR_INFO* relation = set ? set->getAddr(S::SLOT_RELATION) : nullptr;
        if (relation == nullptr) continue;
        // The tree's own count where it has fewer channels than the bound.
        unsigned int count = kind.bound;
        const MMS::PLUGIN_ADDR_INFO* channel = set->getAddr(S::SLOT_CHANNEL);
        // If the size cannot be read, the bound stands; a tree with 16 inputs is read up to
        // channel 15.
        unsigned int size = 0;
        if (channel != nullptr &&
            !linkFailed(mixing->getNodeArraySizeFast(&size, "Mixing", channel->nodeIndex, channel->depth)) &&
            size < count) {
            count = size;
        }
        for (unsigned int i = 0; i < count; ++i) {
            JVariant value;
            const unsigned int ch[5] = {i, 0, 0, 0, 0};
            // A channel that cannot be read keeps its earlier type in m_info.
            if (linkFailed(mixing->getPrmFast(&value, nullptr, "Mixing", relation->nodeIndex, ch, relation->depth, 0,
                                              0))) {
                continue;
            }
            STLINK_TYPE type = STLINK_TYPE_NONE;
            // A half pair whose partner is out of range, or for buses not
            // its fixed partner, counts as unlinked.
            const bool fixed = kind.category != MMS_CATEGORY_INPUT;
            // Mix 3 marked first is dropped because first sides are even, and input 39 of 40
            // because 39 + 1 < 40 fails, while input 3 marked first is accepted. The partner's own
            // Relation is not compared.
            if (value == K(LINK_RELATION_FIRST) && i + 1 < count && !(fixed && (i & 1u))) type = STLINK_TYPE_FIRST;
            // Channel 0 cannot be second, and mix 2 marked second counts as none because second
            // sides are odd. The type is stored even when it is none, which clears an older one.
            if (value == K(LINK_RELATION_SECOND) && i > 0 && !(fixed && !(i & 1u))) type = STLINK_TYPE_SECOND;
            (void)m_info->setType(categoryMMS2STLINK(kind.category), i, type);
        }
    }
    return 0;
}

}  // namespace TAVRIN
