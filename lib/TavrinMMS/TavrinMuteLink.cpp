/*
 * Reacts to a change of one mute source and updates the temporary mute-off flags of the channels
 * it touches. execute() picks a handler by the collection the change lies in, and the handler
 * finds the channels. A change that adds a mute leads to clearMuteTempOff(); one that takes a mute
 * away leads to muteTempOffToChannelOn(), which checks the other sources before switching a
 * channel on. Kinds 0, 1 and 2 are input, StIn and FxRtn channels. initialize() must come before
 * execute(), since it builds the address sets used for matching.
 */
#include "TavrinMMS/TavrinMuteLink.h"

#include <new>

#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

namespace {

// The position in a list is the slot number: 0 is the collection itself, and the rest must agree
// with the SLOT_ values.
const char* const kInputSlots[] = {"InputChannel", "InputChannel/MuteGroup/Assign", "InputChannel/DCAGroup/Assign"};
const char* const kStInSlots[] = {"StInChannel", "StInChannel/MuteGroup/Assign", "StInChannel/DCAGroup/Assign"};
const char* const kFxRtnSlots[] = {"FxRtnChannel", "FxRtnChannel/MuteGroup/Assign", "FxRtnChannel/DCAGroup/Assign"};
const char* const kDCASlots[] = {"DCA", "DCA/Fader/On"};
const char* const kMasterSlots[] = {"MuteMaster", "MuteMaster/On"};
// Slots 1 to 3 stand in kind order, because executeMuteSafe() gets the kind by subtracting 1 from
// the slot.
const char* const kSafeSlots[] = {"MuteSafe", "MuteSafe/InputChannel/On", "MuteSafe/StInChannel/On",
                                  "MuteSafe/FxRtnChannel/On"};
// The number in each row must equal the length of its list.
const SlotTable kMuteSets[] = {
    {MMS_CATEGORY_INPUT, kInputSlots, 3, nullptr},  {MMS_CATEGORY_STIN, kStInSlots, 3, nullptr},
    {MMS_CATEGORY_FXRTN, kFxRtnSlots, 3, nullptr},  {MMS_CATEGORY_DCA, kDCASlots, 2, nullptr},
    {MMS_CATEGORY_MUTEMASTER, kMasterSlots, 2, nullptr}, {MMS_CATEGORY_MUTESAFE, kSafeSlots, 4, nullptr},
};

// Writes *result only on failure, so callers start it at 0. A set whose initialize() failed is
// still returned, so that the caller stores it and its destructor deletes it.
TavrinMMSPluginAddressSet* makeSet(MMS_CATEGORY category, MMS::CollectionWrapper* wrapper, unsigned int* result)
{
    TavrinMMSPluginAddressSet* set = new (std::nothrow) TavrinSlotAddressSet(
        category, TavrinSlotAddressSet::find(kMuteSets, sizeof(kMuteSets) / sizeof(kMuteSets[0]), category));
    if (set == nullptr || linkFailed(set->initialize(wrapper))) *result = kLinkFailure;
    return set;
}

// The change lies inside the set's slot-0 collection.
bool isTarget(const TavrinMMSPluginAddressSet* set, const MMS_FAST_ADDR& address)
{
    // Only the first node index is compared; the handlers settle the exact parameter with
    // isEqualAddress(). A missing set matches nothing.
    const MMS::PLUGIN_ADDR_INFO* coll = set ? set->getAddr(0) : nullptr;
    return coll != nullptr && coll->depth > 0 && address.depth > 0 && coll->nodeIndex[0] == address.nodeIndex[0];
}

bool badMuteInputs(unsigned int collectionIndex, const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context,
                   MMS::CollectionWrapper* wrapper)
{
    return collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr ||
           wrapper == nullptr;
}

// An invalid value counts as off.
bool isSetValue(const JVariant& value) { return value.isValid() && value.toInt32() != 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Mixing

TavrinMuteLinkMixing::~TavrinMuteLinkMixing()
{
    for (TavrinMMSPluginAddressSet* set : m_ch) delete set;
    delete m_dca;
}

unsigned int TavrinMuteLinkMixing::initialize()
{
    (void)TavrinMuteLinkAbstract::initialize();
    unsigned int result = 0;
    for (unsigned int k = 0; k < kKinds && !linkFailed(result); ++k) {
        // The cast needs the first three MMS_CATEGORY values to be numbered like the kinds. A
        // failure ends the loop and leaves later entries null.
        m_ch[k] = makeSet(static_cast<MMS_CATEGORY>(k), m_wrapper, &result);
    }
    if (linkFailed(result)) return result;
    m_dca = makeSet(MMS_CATEGORY_DCA, m_wrapper, &result);
    return result;
}

unsigned int TavrinMuteLinkMixing::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                           const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (badMuteInputs(collectionIndex, address, context, m_wrapper)) return kLinkFailure;
    if (isTarget(m_dca, address)) return executeDCA(newValue, address);
    for (unsigned int k = 0; k < kKinds; ++k) {
        if (isTarget(m_ch[k], address)) return executeCh(k, newValue, address);
    }
    return 0;
}

// A DCA mutes while it is off, so switching it on may restore channels and switching it off clears
// their flags. If DCA 2 goes on, a channel assigned to it is tried, but stays muted when it is
// also assigned to DCA 5 and that one is off.
unsigned int TavrinMuteLinkMixing::executeDCA(const JVariant& newValue, const MMS_FAST_ADDR& address)
{
    if (!m_dca->isEqualAddress(SLOT_DCA_ON, address.nodeIndex, address.depth)) return 0;
    const unsigned int d = address.chIndex[0];
    const bool on = isSetValue(newValue);
    for (unsigned int k = 0; k < kKinds; ++k) {
        for (unsigned int c = 0; c < kChannels[k]; ++c) {
            bool assigned = false;
            if (!readAssign(MUTELINK_DCA_ASSIGN, k, c, d, &assigned)) return kLinkFailure;
            if (!assigned) continue;
            const unsigned int r =
                on ? muteTempOffToChannelOn(k, c, MUTELINK_DCA_ON, d, newValue) : clearMuteTempOff(k, c);
            if (linkFailed(r)) return kLinkFailure;
        }
    }
    return 0;
}

// Setting an assignment can add a mute and removing it can take one away, so here a set value
// clears the flag and an unset one may restore the channel.
unsigned int TavrinMuteLinkMixing::executeCh(unsigned int kind, const JVariant& newValue,
                                             const MMS_FAST_ADDR& address)
{
    // Two index levels are read below: the channel, then the group or DCA.
    if (address.depth < 2) return 0;
    const unsigned int c = address.chIndex[0];
    const unsigned int index = address.chIndex[1];
    unsigned int r = 0;
    if (m_ch[kind]->isEqualAddress(SLOT_MUTEGROUP, address.nodeIndex, address.depth)) {
        // A group that does not mute the channel at present changes nothing by being assigned or
        // removed, so the flag is kept.
        if (!isMuteCandidateForMuteAssign(kind, c, index)) return 0;
        r = isSetValue(newValue) ? clearMuteTempOff(kind, c)
                                 : muteTempOffToChannelOn(kind, c, MUTELINK_MUTEGROUP_ASSIGN, index, newValue);
    } else if (m_ch[kind]->isEqualAddress(SLOT_DCA_ASSIGN, address.nodeIndex, address.depth)) {
        if (!isMuteCandidateForDCAAssign(kind, index)) return 0;
        r = isSetValue(newValue) ? clearMuteTempOff(kind, c)
                                 : muteTempOffToChannelOn(kind, c, MUTELINK_DCA_ASSIGN, index, newValue);
    }
    return linkFailed(r) ? kLinkFailure : 0;
}

bool TavrinMuteLinkMixing::isMuteCandidateForMuteAssign(unsigned int kind, unsigned int channel, unsigned int group)
{
    bool safe = false, master = false;
    // Masters 0 and 1 cover whole kinds, so group g belongs to master g + 2: group 3 has master 5,
    // and group 4 is refused.
    if (kind >= kKinds || group + 2 >= kMasters) return false;
    if (read(MUTELINK_MUTE_SAFE, kind, channel, &safe) && safe) return false;
    return read(MUTELINK_MUTE_MASTER, kind, group + 2, &master) && master;
}

bool TavrinMuteLinkMixing::isMuteCandidateForDCAAssign(unsigned int kind, unsigned int dca)
{
    bool on = false;
    // Only a DCA that is off mutes. Mute safe is not asked, as it shields a channel from the
    // masters alone.
    return kind < kKinds && read(MUTELINK_DCA_ON, kind, dca, &on) && !on;
}

// ---------------------------------------------------------------------------
// Setup

TavrinMuteLinkSetup::~TavrinMuteLinkSetup()
{
    delete m_master;
    delete m_safe;
}

unsigned int TavrinMuteLinkSetup::initialize()
{
    (void)TavrinMuteLinkAbstract::initialize();
    unsigned int result = 0;
    m_master = makeSet(MMS_CATEGORY_MUTEMASTER, m_wrapper, &result);
    if (linkFailed(result)) return result;
    m_safe = makeSet(MMS_CATEGORY_MUTESAFE, m_wrapper, &result);
    return result;
}

unsigned int TavrinMuteLinkSetup::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                          const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (badMuteInputs(collectionIndex, address, context, m_wrapper)) return kLinkFailure;
    if (isTarget(m_master, address)) return executeMuteMaster(newValue, address);
    if (isTarget(m_safe, address)) return executeMuteSafe(newValue, address);
    return 0;
}

unsigned int TavrinMuteLinkSetup::executeMuteMaster(const JVariant& newValue, const MMS_FAST_ADDR& address)
{
    if (!m_master->isEqualAddress(1, address.nodeIndex, address.depth)) return 0;
    const unsigned int m = address.chIndex[0];
    if (m >= kMasters) return 0;
    const bool on = isSetValue(newValue);
    for (unsigned int k = 0; k < kKinds; ++k) {
        // Master 0 covers kinds 0 and 1, master 1 covers kind 2, and masters 2 to 5 go by group
        // across all kinds. This must agree with subjectToMaster().
        if ((m == 0 && k == 2) || (m == 1 && k != 2)) continue;
        for (unsigned int c = 0; c < kChannels[k]; ++c) {
            bool subject = (m < 2);
            // Master 4, for example, reads the assignment to group 2; masters 0 and 1 need no
            // assignment.
            if (m >= 2 && !readAssign(MUTELINK_MUTEGROUP_ASSIGN, k, c, m - 2, &subject)) return kLinkFailure;
            bool safe = false;
            if (!read(MUTELINK_MUTE_SAFE, k, c, &safe)) return kLinkFailure;
            if (!subject || safe) continue;
            // For a master, on means muted, the reverse of a DCA, so on clears the flag and off
            // may restore the channel.
            const unsigned int r =
                on ? clearMuteTempOff(k, c) : muteTempOffToChannelOn(k, c, MUTELINK_MUTE_MASTER, m, newValue);
            if (linkFailed(r)) return kLinkFailure;
        }
    }
    return 0;
}

unsigned int TavrinMuteLinkSetup::executeMuteSafe(const JVariant& newValue, const MMS_FAST_ADDR& address)
{
    unsigned int kind = kKinds;
    for (unsigned int slot = 1; slot <= kKinds; ++slot) {
        if (m_safe->isEqualAddress(static_cast<int>(slot), address.nodeIndex, address.depth)) kind = slot - 1;
    }
    if (kind >= kKinds || address.depth < 2) return 0;
    // The channel sits at index level 1, below MuteSafe, as in the address table of the base
    // class.
    const unsigned int c = address.chIndex[1];
    if (!isMuteCandidateForMuteSafe(kind, c)) return 0;
    // Turning safe on lifts the masters' mute from the channel; turning it off lets that mute take
    // hold again.
    const unsigned int r = isSetValue(newValue) ? muteTempOffToChannelOn(kind, c, MUTELINK_MUTE_SAFE, 0, newValue)
                                                : clearMuteTempOff(kind, c);
    return linkFailed(r) ? kLinkFailure : r;
}

// Without an active master covering the channel, its safe switch alters no mute. A failed read
// also gives false, so the flag is left alone.
bool TavrinMuteLinkSetup::isMuteCandidateForMuteSafe(unsigned int kind, unsigned int channel)
{
    if (kind >= kKinds) return false;
    bool masters[kMasters] = {}, assign[kMuteGroups] = {};
    for (unsigned int m = 0; m < kMasters; ++m) {
        if (!read(MUTELINK_MUTE_MASTER, kind, m, &masters[m])) return false;
    }
    for (unsigned int g = 0; g < kMuteGroups; ++g) {
        if (!readAssign(MUTELINK_MUTEGROUP_ASSIGN, kind, channel, g, &assign[g])) return false;
    }
    for (unsigned int m = 0; m < kMasters; ++m) {
        if (masters[m] && subjectToMaster(kind, m, assign)) return true;
    }
    return false;
}

}  // namespace TAVRIN
