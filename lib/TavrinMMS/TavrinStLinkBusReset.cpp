// The bus-wide part of making and breaking a pair: pan links, balances,
// pans and sends of every channel towards the buses concerned.
#include <vector>

#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "TavrinMMS/TavrinStLink.h"
#include "TavrinMMS/TavrinStLinkAddressSet.h"

namespace TAVRIN {

namespace {
typedef TavrinStLinkAddressSet S;
}  // namespace

// True means the call must be refused. The four sync methods below test this first, so after it
// they use context, count and m_info without further null checks.
bool TavrinStLink::invalidPreconditions(Ctx* context, unsigned int* count, STLINK_STATE state) const
{
    return context == nullptr || count == nullptr || (state != STLINK_STATE_MAKE && state != STLINK_STATE_BREAK) ||
           m_wrapper == nullptr || m_info == nullptr;
}

// Here c and p are mixes, and i is a channel sending to them. The order is fixed: pan links of the
// mixes, their balances, the pans of the sending channels, and at make the sends themselves,
// copied from c to p.
unsigned int TavrinStLink::syncToMixAllAtMixStLink(unsigned int c, unsigned int p, Ctx* context,
                                                   unsigned int* count, STLINK_STATE state)
{
    if (invalidPreconditions(context, count, state)) return kLinkFailure;
    const TavrinMMSPluginAddressSet* mix = setOf(MMS_CATEGORY_MIX);
    if (mix == nullptr) return kLinkFailure;
    const bool make = (state == STLINK_STATE_MAKE);
    writeSlot(mix, S::SLOT_PANLINK, c, 0, K(make ? LINK_ON : LINK_OFF), context, count);
    // The partner is written at make alone; at break this method touches only c, for the pan link
    // here and for the balance below.
    if (make) writeSlot(mix, S::SLOT_PANLINK, p, 0, K(LINK_ON), context, count);
    std::vector<unsigned int> linkedMixes;
    if (make) {
        // The pan links are read after the writes above, so the new pair is found together with
        // the mixes linked earlier, and the pans towards all of them are set again.
        for (unsigned int m = 0; m < kResetMixes; ++m) {
            JVariant v;
            if (readSlot(mix, S::SLOT_PANLINK, m, 0, &v, context) && v == K(LINK_ON)) linkedMixes.push_back(m);
        }
    } else {
        linkedMixes.push_back(c);
    }
    writeSlot(mix, S::SLOT_BALANCE, c, 0, K(LINK_BALANCE_CENTER), context, count);
    if (make) writeSlot(mix, S::SLOT_BALANCE, p, 0, K(LINK_BALANCE_CENTER), context, count);
    std::vector<unsigned int> linkedStMixes;
    if (make) {
        const TavrinMMSPluginAddressSet* stMix = setOf(MMS_CATEGORY_STMIX);
        if (stMix == nullptr) return kLinkFailure;
        for (unsigned int j = 0; j < kResetStMixes; ++j) {
            JVariant v;
            if (readSlot(stMix, S::SLOT_PANLINK, j, 0, &v, context) && v == K(LINK_ON)) linkedStMixes.push_back(j);
        }
    }
    for (const auto& entry : m_byNode) {
        const TavrinMMSPluginAddressSet* set = entry.second;
        const bool input = set->getCategory() == MMS_CATEGORY_INPUT;
        // A set without these pans is skipped whole, so its level, on and pre sends are not copied
        // further down either.
        if (set->getAddr(S::SLOT_TOMIX_PAN) == nullptr || (input && set->getAddr(S::SLOT_TOSTEREO_PAN) == nullptr)) {
            continue;
        }
        const STLINK_CHANNEL_CATEGORY kind = categoryMMS2STLINK(set->getCategory());
        const unsigned int channels = getMaxChannel(set, context);
        for (unsigned int i = 0; i < channels; ++i) {
            // Centre is the value for a break, where it goes to each channel whether paired or
            // not. At make it is either replaced below or the channel is skipped.
            JVariant pan = K(LINK_PAN_CENTER);
            if (make) {
                if (m_info->isLink(kind, i)) {
                    // The lower channel of a pair goes left and the higher one right: with 4 and 5
                    // paired, 4 gets left and 5 gets right.
                    pan = K(i < m_info->getPairId(kind, i) ? LINK_PAN_LEFT : LINK_PAN_RIGHT);
                } else if (!input || !readSlot(set, S::SLOT_TOSTEREO_PAN, i, 0, &pan, context)) {
                    // An unpaired input uses its own stereo pan as its pan towards the linked
                    // mixes. Other unpaired channels, and inputs whose stereo pan cannot be read,
                    // keep the pans they have.
                    continue;
                }
            }
            for (unsigned int m : linkedMixes) writeSlot(set, S::SLOT_TOMIX_PAN, i, m, pan, context, count);
            if (set->getAddr(S::SLOT_TOSTMIX_PAN) != nullptr) {
                for (unsigned int j : linkedStMixes) writeSlot(set, S::SLOT_TOSTMIX_PAN, i, j, pan, context, count);
            }
            // A paired input gets its left or right here too; for an unpaired one this writes back
            // the value just read.
            if (make && input) writeSlot(set, S::SLOT_TOSTEREO_PAN, i, 0, pan, context, count);
        }
        if (!make) continue;
        for (int slot : {S::SLOT_TOMIX_LEVEL, S::SLOT_TOMIX_ON, S::SLOT_TOMIX_PRE}) {
            if (set->getAddr(slot) == nullptr) continue;
            for (unsigned int i = 0; i < channels; ++i) {
                JVariant v;
                // The last index is the mix: with c = 2 and p = 3, what channel i sends to mix 2
                // becomes its send to mix 3. A send that cannot be read leaves the one to p as it
                // was.
                if (readSlot(set, slot, i, c, &v, context)) writeSlot(set, slot, i, p, v, context, count);
            }
        }
    }
    return 0;
}

// Here c and p are the sending mixes and m is the matrix they send to. What is written depends on
// whether m is itself half of a pair, so each matrix pair is handled once, from its first half.
unsigned int TavrinStLink::syncToMatrixAllAtMixStLink(unsigned int c, unsigned int p, Ctx* context,
                                                      unsigned int* count, STLINK_STATE state)
{
    if (invalidPreconditions(context, count, state)) return kLinkFailure;
    const TavrinMMSPluginAddressSet* mix = setOf(MMS_CATEGORY_MIX);
    if (mix == nullptr) return kLinkFailure;
    const bool make = (state == STLINK_STATE_MAKE);
    if (!make && mix->getAddr(S::SLOT_TOMATRIX_PAN) == nullptr) return kLinkFailure;
    const unsigned int lo = (c < p) ? c : p;
    const unsigned int hi = (c < p) ? p : c;
    for (unsigned int m = 0; m < kResetMatrices; ++m) {
        // The first half also writes m + 1, so visiting the second would only repeat the work.
        if (m_info->getType(STLINK_MATRIX, m) == STLINK_TYPE_SECOND) continue;
        const bool linked = m_info->isLink(STLINK_MATRIX, m);
        if (!make) {
            if (!linked) continue;
            // Breaking the mix pair spreads its two mixes over a linked matrix pair. With mixes 2
            // and 3 and matrices 0 and 1, mix 2 is panned left and mix 3 right, each towards both
            // matrices.
            for (unsigned int bus : {m, m + 1}) {
                writeSlot(mix, S::SLOT_TOMATRIX_PAN, lo, bus, K(LINK_PAN_LEFT), context, count);
                writeSlot(mix, S::SLOT_TOMATRIX_PAN, hi, bus, K(LINK_PAN_RIGHT), context, count);
            }
            continue;
        }
        // Towards a single matrix only the on state follows from c to p; level and pan are left
        // alone.
        if (!linked) {
            JVariant on;
            if (readSlot(mix, S::SLOT_TOMATRIX_ON, c, m, &on, context)) {
                writeSlot(mix, S::SLOT_TOMATRIX_ON, p, m, on, context, count);
            }
            continue;
        }
        // Mixes c and p towards matrices m and m + 1 make four crossing points. Level and on are
        // read at (c, m) and copied to the other three.
        for (int slot : {S::SLOT_TOMATRIX_LEVEL, S::SLOT_TOMATRIX_PAN, S::SLOT_TOMATRIX_ON}) {
            if (mix->getAddr(slot) == nullptr) continue;
            JVariant v;
            // The pan is a constant and not a copy, so (c, m) has to be written as well; the three
            // writes below cover the rest.
            if (slot == S::SLOT_TOMATRIX_PAN) {
                v = K(LINK_PAN_CENTER);
                writeSlot(mix, slot, c, m, v, context, count);
            } else if (!readSlot(mix, slot, c, m, &v, context)) {
                continue;
            }
            writeSlot(mix, slot, p, m, v, context, count);
            writeSlot(mix, slot, c, m + 1, v, context, count);
            writeSlot(mix, slot, p, m + 1, v, context, count);
        }
    }
    return 0;
}

// Now c and p are the matrices, and the sending side is walked through four channel kinds.
// Balances are centred first; at make the pans, levels and on states of the sends follow.
unsigned int TavrinStLink::syncToMatrixAllAtMatrixStLink(unsigned int c, unsigned int p, Ctx* context,
                                                         unsigned int* count, STLINK_STATE state)
{
    if (invalidPreconditions(context, count, state)) return kLinkFailure;
    const TavrinMMSPluginAddressSet* matrix = setOf(MMS_CATEGORY_MATRIX);
    if (matrix == nullptr) return kLinkFailure;
    const bool make = (state == STLINK_STATE_MAKE);
    writeSlot(matrix, S::SLOT_BALANCE, c, 0, K(LINK_BALANCE_CENTER), context, count);
    // A break needs no more than the balance of c; the sends to both matrices stay as they are.
    if (!make) return 0;
    writeSlot(matrix, S::SLOT_BALANCE, p, 0, K(LINK_BALANCE_CENTER), context, count);
    const unsigned int targets[] = {c, p};
    for (MMS_CATEGORY sending : {MMS_CATEGORY_MIX, MMS_CATEGORY_STMIX, MMS_CATEGORY_STEREO, MMS_CATEGORY_MONO}) {
        const TavrinMMSPluginAddressSet* set = setOf(sending);
        if (set == nullptr) continue;
        const STLINK_CHANNEL_CATEGORY kind = categoryMMS2STLINK(sending);
        const unsigned int channels = getMaxChannel(set, context);
        if (set->getAddr(S::SLOT_TOMATRIX_PAN) != nullptr) {
            for (unsigned int i = 0; i < channels; ++i) {
                // Only paired senders are centred. Both halves pass this test, so each writes its
                // own pans and no partner lookup is needed.
                if (!m_info->isLink(kind, i)) continue;
                for (unsigned int t : targets) {
                    writeSlot(set, S::SLOT_TOMATRIX_PAN, i, t, K(LINK_PAN_CENTER), context, count);
                }
            }
        }
        for (int slot : {S::SLOT_TOMATRIX_LEVEL, S::SLOT_TOMATRIX_ON}) {
            if (set->getAddr(slot) == nullptr) continue;
            for (unsigned int i = 0; i < channels; ++i) {
                // The second half of a pair gets its values from the first, just below. Handling
                // it here as well would overwrite them with its own.
                if (m_info->getType(kind, i) == STLINK_TYPE_SECOND) continue;
                JVariant v;
                if (!readSlot(set, slot, i, c, &v, context)) continue;
                writeSlot(set, slot, i, p, v, context, count);
                // For a sender pair 0 and 1, the value at (0, c) ends up at (0, p), (1, c) and (1,
                // p). An unpaired sender only copies from c to p.
                if (m_info->isLink(kind, i)) {
                    const unsigned int other = getFixedPairId(i);
                    writeSlot(set, slot, other, c, v, context, count);
                    writeSlot(set, slot, other, p, v, context, count);
                }
            }
        }
    }
    return 0;
}

// Serves a new input pair only and reports failure for a break. The lower channel number is panned
// left and the higher right, whichever of the two is c.
unsigned int TavrinStLink::syncToMixAllAtInputStLink(unsigned int c, unsigned int p, Ctx* context,
                                                     unsigned int* count, STLINK_STATE state)
{
    if (invalidPreconditions(context, count, state) || state != STLINK_STATE_MAKE) return kLinkFailure;
    const TavrinMMSPluginAddressSet* input = setOf(MMS_CATEGORY_INPUT);
    // All three pan addresses are checked before the first write, so a set lacking one is refused
    // with nothing changed.
    if (input == nullptr || input->getAddr(S::SLOT_TOMIX_PAN) == nullptr ||
        input->getAddr(S::SLOT_TOSTMIX_PAN) == nullptr || input->getAddr(S::SLOT_TOSTEREO_PAN) == nullptr) {
        return kLinkFailure;
    }
    const unsigned int lo = (c < p) ? c : p;
    for (unsigned int ch : {c, p}) {
        const JVariant& pan = K(ch == lo ? LINK_PAN_LEFT : LINK_PAN_RIGHT);
        for (unsigned int m = 0; m < kResetMixes; ++m) {
            // Left and right are used only towards a linked mix, and a single mix gets centre. The
            // stereo mixes and the stereo bus below take left and right without this test.
            writeSlot(input, S::SLOT_TOMIX_PAN, ch, m, m_info->isLink(STLINK_MIX, m) ? pan : K(LINK_PAN_CENTER),
                      context, count);
        }
        for (unsigned int j = 0; j < kResetStMixes; ++j) writeSlot(input, S::SLOT_TOSTMIX_PAN, ch, j, pan, context, count);
        writeSlot(input, S::SLOT_TOSTEREO_PAN, ch, 0, pan, context, count);
    }
    return 0;
}

}  // namespace TAVRIN
