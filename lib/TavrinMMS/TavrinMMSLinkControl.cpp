/*
 * Makes, breaks and queries stereo, L/R and pan links by reading and writing link parameters in
 * the mixing tree. initialize() must run first: it parses the parameter paths into m_addresses,
 * and setPrm() and getPrm() pick from that list by MMSADDR. The make and break calls test the
 * user's right, then whether the channel can have the link, and only then write. Inputs find their
 * partner through the stored Relation, while the other paired channels use a fixed even and odd
 * pairing.
 */
#include "TavrinMMS/TavrinMMSLinkControl.h"

#include <new>

#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSLinkTypes.h"

namespace TAVRIN {

namespace {

// Must stay in the order of MMSADDR, since the enum value is the index into this table. A path
// left out would leave a null pointer at the end.
const char* const kAddresses[TavrinMMSLinkControl::ADDR_NONE] = {
    "InputChannel/Signal/Relation", "StInChannel/Delay/LRLink", "Mix/Signal/Relation", "Mix/Signal/PanLink",
    "Mix/GEQ/LRLink",               "Mix/GEQ/Band/Gain",        "StMix/Signal/PanLink", "Stereo/GEQ/LRLink",
    "Stereo/GEQ/Band/Gain",         "Matrix/Signal/Relation",   "Matrix/Delay/LRLink",
};

// General rights of the console family's user levels.
const GeneralUserLevel kRightStereoLink = 5;
const GeneralUserLevel kRightBusSetup = 11;

// Pairs an even id with the odd id above it: 4 gives 5 and 5 gives 4. Callers rule out negative
// ids first.
int fixedPartnerId(int id) { return (id & 1) ? id - 1 : id + 1; }

}  // namespace

unsigned int TavrinMMSLinkControl::initialize(MMSFUNC::FieldCollection& collection)
{
    m_addresses.clear();
    for (const char* text : kAddresses) {
        MMSFUNC::MMSAddress address;
        // One path that fails to parse empties the whole list, so later reads and writes fail
        // their range check instead of using addresses shifted against the enum.
        if (linkFailed(address.setAddress(&collection, MMSFIELD_MIXING, "Mixing", text))) {
            m_addresses.clear();
            return kLinkFailure;
        }
        m_addresses.push_back(address);
    }
    m_collection = &collection;
    return 0;
}

void TavrinMMSLinkControl::registerWithFaderBanks()
{
    // The factory result is null when memory runs out. Each object it returns still has no
    // addresses until its own initialize() is called.
    FaderBank::setLinkControlFactory(
        []() -> FaderBank::ILinkControl* { return new (std::nothrow) TavrinMMSLinkControl(); });
}

unsigned int TavrinMMSLinkControl::refused()
{
    (void)TavrinUserLevelFacade().sendWarningMessage();
    return kPermissionDenied;
}

// Extended inputs follow the ordinary ones in the same tree array. If getInputChNum() is 40,
// extended input 2 is tree channel 42.
unsigned int TavrinMMSLinkControl::inputOffset(int category)
{
    return (category == TavrinChInfo::CHCAT_INPUT_EXT) ? TavrinChInfo::getInputChNum() : 0;
}

unsigned int TavrinMMSLinkControl::setPrm(const JVariant& value, unsigned int channel, MMSADDR index,
                                          unsigned char option) const
{
    // Catches ADDR_NONE as well as any index used before a successful initialize().
    if (static_cast<unsigned int>(index) >= m_addresses.size()) return kLinkFailure;
    // The channel is set on a copy, so the stored address stays as initialize() made it and the
    // method can be const.
    MMSFUNC::MMSAddress address(m_addresses[index]);
    const unsigned int set = address.setCh(0, channel);
    if (linkFailed(set)) return set;
    return address.setValue(value, option, 1, 0, 0);
}

JVariant TavrinMMSLinkControl::getPrm(unsigned int channel, MMSADDR index, unsigned char* flags) const
{
    return getPrm(std::vector<unsigned int>{channel}, index, flags);
}

JVariant TavrinMMSLinkControl::getPrm(const std::vector<unsigned int>& indices, MMSADDR index,
                                      unsigned char* flags) const
{
    if (static_cast<unsigned int>(index) >= m_addresses.size()) return JVariant();
    MMSFUNC::MMSAddress address(m_addresses[index]);
    // Position k in indices sets array level k of the path, so a band gain needs bus, 0 and band
    // in that order. An index that cannot be set gives a default-built value.
    for (unsigned int k = 0; k < indices.size(); ++k) {
        if (linkFailed(address.setCh(k, indices[k]))) return JVariant();
    }
    return address.getValue(nullptr, flags, 0, 0);
}

bool TavrinMMSLinkControl::isStereoLinkPermitted(const TavrinChInfo& channel) const
{
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
        return TavrinUserLevelFacade().isPermitted(kRightStereoLink, 0);
    case TavrinChInfo::CHCAT_AUX:
    case TavrinChInfo::CHCAT_MATRIX:
        return TavrinUserLevelFacade().isPermitted(kRightBusSetup, 0);
    // Categories without a Relation parameter have no stereo link to switch, so no right allows
    // it.
    default:
        return false;
    }
}

bool TavrinMMSLinkControl::isLRLinkPermitted(const TavrinChInfo& channel, ModuleType module) const
{
    const int c = channel.getCategory();
    if ((c == TavrinChInfo::CHCAT_ST_IN || c == TavrinChInfo::CHCAT_MATRIX) && module == MODULE_TYPE_DELAY) {
        return TavrinUserLevelFacade().isPermitted(channel, CHANNEL_USER_LEVEL_PROC);
    }
    if (c == TavrinChInfo::CHCAT_AUX && module == MODULE_TYPE_GEQ) {
        return TavrinUserLevelFacade().isPermitted(channel, CHANNEL_USER_LEVEL_FX_GEQ);
    }
    // Combinations with no rule above pass, the stereo bus GEQ among them. makeLRLink() and
    // breakLRLink() then turn away those that have no switch, through ADDR_NONE.
    return true;
}

bool TavrinMMSLinkControl::isPanLinkPermitted() const
{
    return TavrinUserLevelFacade().isPermitted(kRightBusSetup, 0);
}

bool TavrinMMSLinkControl::relationOf(const TavrinChInfo& channel, MMSADDR* index, unsigned int* treeChannel) const
{
    const int c = channel.getCategory();
    // Tested before the cast, which would turn a negative id into a huge channel number. For an id
    // of 0 or more, treeChannel is written even when the category is then refused, so callers must
    // go by the result.
    if (channel.getId() < 0) return false;
    *treeChannel = static_cast<unsigned int>(channel.getId()) + inputOffset(c);
    if (c == TavrinChInfo::CHCAT_INPUT || c == TavrinChInfo::CHCAT_INPUT_EXT) {
        *index = ADDR_INPUT_RELATION;
    } else if (c == TavrinChInfo::CHCAT_AUX) {
        *index = ADDR_MIX_RELATION;
    } else if (c == TavrinChInfo::CHCAT_MATRIX) {
        *index = ADDR_MATRIX_RELATION;
    } else {
        return false;
    }
    return true;
}

bool TavrinMMSLinkControl::isRelationLinked(unsigned int channel, MMSADDR index) const
{
    const JVariant v = getPrm(channel, index, nullptr);
    // Either side of a pair counts as linked; one channel's own Relation is enough to tell.
    return v == K(LINK_RELATION_FIRST) || v == K(LINK_RELATION_SECOND);
}

// Gives the partner's id, or -1 for none. For inputs the answer depends on the current link, but
// for the other categories it is the fixed partner whether or not the two are linked, so a result
// of 0 or more does not prove a link.
int TavrinMMSLinkControl::getChannelPairId(const TavrinChInfo& channel) const
{
    const int c = channel.getCategory();
    const int id = channel.getId();
    switch (c) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT: {
        if (id < 0) return -1;
        const JVariant v = getPrm(static_cast<unsigned int>(id) + inputOffset(c), ADDR_INPUT_RELATION, nullptr);
        // The first channel of a pair has its partner above it, the second below: input 4 holding
        // FIRST gives 5, input 5 holding SECOND gives 4.
        if (v == K(LINK_RELATION_FIRST)) return id + 1;
        if (v == K(LINK_RELATION_SECOND)) return id - 1;
        return -1;
    }
    case TavrinChInfo::CHCAT_ST_IN:
    case TavrinChInfo::CHCAT_FX_RTN:
    case TavrinChInfo::CHCAT_GROUP:
    case TavrinChInfo::CHCAT_AUX:
    case TavrinChInfo::CHCAT_AUX_EXT:
    case TavrinChInfo::CHCAT_STEREO:
    case TavrinChInfo::CHCAT_MATRIX:
        return (id < 0) ? -1 : fixedPartnerId(id);
    default:
        return -1;
    }
}

bool TavrinMMSLinkControl::isStereoLink(const TavrinChInfo& channel) const
{
    // These categories are stereo by nature and need no read. Inputs, mix buses and matrices are
    // decided by their Relation, and whatever is left is not linked.
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_ST_IN:
    case TavrinChInfo::CHCAT_FX_RTN:
    case TavrinChInfo::CHCAT_GROUP:
    case TavrinChInfo::CHCAT_AUX_EXT:
    case TavrinChInfo::CHCAT_MONITOR:
    case TavrinChInfo::CHCAT_STEREO:
        return true;
    default:
        break;
    }
    MMSADDR index = ADDR_NONE;
    unsigned int ch = 0;
    return relationOf(channel, &index, &ch) && isRelationLinked(ch, index);
}

unsigned int TavrinMMSLinkControl::makeStereoLink(const TavrinChInfo& first, const TavrinChInfo& second)
{
    // Only the first channel's right is tested; the next check makes the second share its
    // category, and the right depends on nothing else.
    if (!isStereoLinkPermitted(first)) return refused();
    if (first.getCategory() != second.getCategory() || first.getId() < 0 || second.getId() < 0) return kLinkFailure;
    const int c = first.getCategory();
    const int a = first.getId(), b = second.getId();
    MMSADDR index = ADDR_NONE;
    unsigned int chA = 0, chB = 0;
    if (!relationOf(first, &index, &chA) || !relationOf(second, &index, &chB)) return kLinkFailure;
    const bool inputs = (c == TavrinChInfo::CHCAT_INPUT || c == TavrinChInfo::CHCAT_INPUT_EXT);
    // Inputs may pair with either neighbour, so 3 with 4 is as good as 4 with 5. Buses keep to the
    // fixed pairs: 4 with 5 is accepted, 5 with 6 is not.
    if (inputs ? (a - b != 1 && b - a != 1) : (b != fixedPartnerId(a))) return kLinkFailure;
    // A pair made again stays as it is: releasing it would unlink the second
    // channel and leave the first's Relation as it was.
    if (isStereoLink(first) && isStereoLink(second) && getChannelPairId(first) == b &&
        getChannelPairId(second) == a) {
        return 0;
    }
    // Release the old partners of both channels first.
    for (const TavrinChInfo* ch : {&first, &second}) {
        // With inputs 3 and 4 linked, making 4 and 5 releases 3 here, while an unlinked 5 gives -1
        // and is skipped. For buses the old partner is the other channel of the new pair, so both
        // are set to NONE.
        const int partner = getChannelPairId(*ch);
        if (partner >= 0) {
            (void)setPrm(K(LINK_RELATION_NONE), static_cast<unsigned int>(partner) + inputOffset(c), index, 0);
        }
    }
    // The lower id is the first of the pair whichever way round the caller names them: (4, 5)
    // writes FIRST to 4, and (5, 4) writes SECOND to 5.
    const JVariant& relation = K(a < b ? LINK_RELATION_FIRST : LINK_RELATION_SECOND);
    // Writing the value a Relation holds runs no link: the first of half a
    // pair is released before it is written.
    if (getPrm(chA, index, nullptr) == relation) {
        (void)setPrm(K(LINK_RELATION_NONE), chA, index, 0);
    }
    const unsigned int written = setPrm(relation, chA, index, 0);
    // Success codes other than 0 are folded to 0, as in the other make and break calls.
    return linkFailed(written) ? written : 0;
}

unsigned int TavrinMMSLinkControl::breakStereoLink(const TavrinChInfo& channel)
{
    if (!isStereoLinkPermitted(channel)) return refused();
    if (!isStereoLink(channel)) return kLinkFailure;
    MMSADDR index = ADDR_NONE;
    unsigned int ch = 0;
    // Channels that are stereo by nature pass the test above but have no Relation, so they are
    // turned away here and cannot be split.
    if (!relationOf(channel, &index, &ch)) return kLinkFailure;
    // Must be read before the write below: an input's partner is worked out from its own Relation,
    // and once that is NONE the partner can no longer be found.
    const int partner = getChannelPairId(channel);
    unsigned int result = setPrm(K(LINK_RELATION_NONE), ch, index, 0);
    if (partner >= 0) {
        const unsigned int second =
            setPrm(K(LINK_RELATION_NONE), static_cast<unsigned int>(partner) + inputOffset(channel.getCategory()),
                   index, 0);
        // The partner is written even if the first write failed, and the first failure is the one
        // reported.
        if (!linkFailed(result)) result = second;
    }
    return linkFailed(result) ? result : 0;
}

unsigned int TavrinMMSLinkControl::getStereoLinkPair(const TavrinChInfo& channel, TavrinChInfo& partner) const
{
    (void)partner.clear();
    const int id = getChannelPairId(channel);
    // For a bus this does not test the link: mix 2 gives mix 3 even while they are unlinked.
    // Callers who need a linked pair must ask isStereoLink() as well.
    if (id < 0) return kLinkFailure;
    partner = channel;
    const unsigned int setId = partner.setId(id);
    if (linkFailed(setId)) return setId;
    const unsigned int setParam = partner.setParam(channel.getParam());
    return linkFailed(setParam) ? setParam : 0;
}

int TavrinMMSLinkControl::getLRLinkAddressIndex(int category, ModuleType module)
{
    if (category == TavrinChInfo::CHCAT_ST_IN && module == MODULE_TYPE_DELAY) return ADDR_STIN_DELAY_LRLINK;
    if (category == TavrinChInfo::CHCAT_AUX && module == MODULE_TYPE_GEQ) return ADDR_MIX_GEQ_LRLINK;
    if (category == TavrinChInfo::CHCAT_STEREO && module == MODULE_TYPE_GEQ) return ADDR_STEREO_GEQ_LRLINK;
    if (category == TavrinChInfo::CHCAT_MATRIX && module == MODULE_TYPE_DELAY) return ADDR_MATRIX_DELAY_LRLINK;
    return ADDR_NONE;
}

bool TavrinMMSLinkControl::isLRLink(const TavrinChInfo& channel, ModuleType module) const
{
    const int index = getLRLinkAddressIndex(channel.getCategory(), module);
    // The switch counts only while the channel is stereo, so one left on after the pair was broken
    // reads as no L/R link.
    if (index == ADDR_NONE || !isStereoLink(channel) || channel.getId() < 0) return false;
    return getPrm(static_cast<unsigned int>(channel.getId()), static_cast<MMSADDR>(index), nullptr) == K(LINK_ON);
}

unsigned int TavrinMMSLinkControl::makeLRLink(const TavrinChInfo& channel, ModuleType module)
{
    if (!isLRLinkPermitted(channel, module)) return refused();
    const int index = getLRLinkAddressIndex(channel.getCategory(), module);
    if (index == ADDR_NONE || !isStereoLink(channel) || channel.getId() < 0) return kLinkFailure;
    // The id is used without inputOffset(), because no input category has an L/R link address.
    const unsigned int r = setPrm(K(LINK_ON), static_cast<unsigned int>(channel.getId()), static_cast<MMSADDR>(index), 0);
    return linkFailed(r) ? r : 0;
}

unsigned int TavrinMMSLinkControl::breakLRLink(const TavrinChInfo& channel, ModuleType module)
{
    if (!isLRLinkPermitted(channel, module)) return refused();
    const int index = getLRLinkAddressIndex(channel.getCategory(), module);
    // isLRLink() also rejects a negative id before the cast below. Breaking a link that is already
    // off is a failure, whereas making one that is already on simply writes the value again.
    if (index == ADDR_NONE || !isStereoLink(channel) || !isLRLink(channel, module)) return kLinkFailure;
    const unsigned int r = setPrm(K(LINK_OFF), static_cast<unsigned int>(channel.getId()), static_cast<MMSADDR>(index), 0);
    return linkFailed(r) ? r : 0;
}

namespace {
TavrinMMSLinkControl::MMSADDR panLinkAddress(int category)
{
    if (category == TavrinChInfo::CHCAT_AUX) return TavrinMMSLinkControl::ADDR_MIX_PANLINK;
    if (category == TavrinChInfo::CHCAT_AUX_EXT) return TavrinMMSLinkControl::ADDR_STMIX_PANLINK;
    return TavrinMMSLinkControl::ADDR_NONE;
}
}  // namespace

bool TavrinMMSLinkControl::isPanLink(const TavrinChInfo& channel) const
{
    const MMSADDR index = panLinkAddress(channel.getCategory());
    // As with the L/R link, the switch is ignored unless the bus is stereo.
    if (index == ADDR_NONE || !isStereoLink(channel) || channel.getId() < 0) return false;
    return getPrm(static_cast<unsigned int>(channel.getId()), index, nullptr) == K(LINK_ON);
}

unsigned int TavrinMMSLinkControl::makePanLink(const TavrinChInfo& channel)
{
    if (!isPanLinkPermitted()) return refused();
    const MMSADDR index = panLinkAddress(channel.getCategory());
    if (index == ADDR_NONE || !isStereoLink(channel) || channel.getId() < 0) return kLinkFailure;
    const unsigned int r = setPrm(K(LINK_ON), static_cast<unsigned int>(channel.getId()), index, 0);
    return linkFailed(r) ? r : 0;
}

unsigned int TavrinMMSLinkControl::breakPanLink(const TavrinChInfo& channel)
{
    if (!isPanLinkPermitted()) return refused();
    const MMSADDR index = panLinkAddress(channel.getCategory());
    // isPanLink() covers the negative id here, and an already released pan link is reported as a
    // failure.
    if (index == ADDR_NONE || !isStereoLink(channel) || !isPanLink(channel)) return kLinkFailure;
    const unsigned int r = setPrm(K(LINK_OFF), static_cast<unsigned int>(channel.getId()), index, 0);
    return linkFailed(r) ? r : 0;
}

// Tells how many more GEQ bands of a bus may leave flat. It counts the bands whose gain is not
// flat and takes them from twelve: 5 in use leaves 7, and 12 or more leaves 0, since the unsigned
// subtraction would otherwise wrap.
unsigned int TavrinMMSLinkControl::getAvailableBands(const TavrinChInfo& bus, unsigned int* available) const
{
    MMSADDR index = ADDR_NONE;
    if (bus.getCategory() == TavrinChInfo::CHCAT_AUX) index = ADDR_MIX_GEQ_GAIN;
    if (bus.getCategory() == TavrinChInfo::CHCAT_STEREO) index = ADDR_STEREO_GEQ_GAIN;
    if (index == ADDR_NONE || available == nullptr || bus.getId() < 0 ||
        static_cast<unsigned int>(index) >= m_addresses.size()) {
        return kLinkFailure;
    }
    // The band count comes from the third array level of the gain path, the same level that j
    // fills below.
    const unsigned int bands = m_addresses[index].getChNum(2);
    unsigned int used = 0;
    for (unsigned int j = 0; j < bands; ++j) {
        if (getPrm({static_cast<unsigned int>(bus.getId()), 0, j}, index, nullptr) != K(LINK_GEQ_FLAT)) ++used;
    }
    *available = (used >= kMaxAvailableBands) ? 0 : kMaxAvailableBands - used;
    return 0;
}

}  // namespace TAVRIN
