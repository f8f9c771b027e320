/*
 * Keeps the head amp gains of paired channels in step, or records how far they differ. A gain
 * write enters at execute(), which hands built-in ports and slot ports to separate update methods;
 * these either move the partner's gain or store the difference through updateGainOffset(). Since
 * two inputs can share one built-in port, a change may travel over several pairs, and the chain
 * and group methods find out how far. onMakePair() clears the offsets and equalises the gains,
 * with execute() switched off meanwhile. initialize() has to run before either.
 */
#include "TavrinMMS/TavrinStLinkProcessing.h"

#include <algorithm>
#include <new>

#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/IField.h"
#include "MMS/Core/MMSCommon.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSLinkUtility.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

namespace {

// SLOT_BUILTIN_GAIN and SLOT_SLOT_GAIN index this list, so its order must agree with them.
const char* const kProcessingSlots[] = {"BuiltIn/InputPort/HeadAmp/Gain", "Slot/InputPort/HeadAmp/Gain"};
const SlotTable kProcessingSet = {MMS_CATEGORY_STLINK_PROCESSING, kProcessingSlots, 2, "Processing"};

// Input channels and built-in input ports by console model.
struct ModelSize {
    unsigned int inputs, ports;
};
// Each model has more inputs than built-in ports, so the inputs above the port count share ports
// with the lowest ones. With 40 inputs and 24 ports, channels 24 to 39 share ports 0 to 15.
ModelSize modelSize()
{
    switch (static_cast<int>(TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT))) {
    case 2: return {40, 24};
    case 3:
    case 4: return {32, 16};
    default: return {40, 32};
    }
}

void sortUnique(std::vector<unsigned int>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

TavrinStLinkProcessing::TavrinStLinkProcessing(MMSFUNC::FieldCollection* collection, MMS::IField* field,
                                               TavrinMMSStLinkInfo* info)
    : TavrinStLinkOtherField(field, info), m_set(nullptr), m_collection(collection), m_executable(true)
{
}

TavrinStLinkProcessing::~TavrinStLinkProcessing()
{
    delete m_set;
}

unsigned int TavrinStLinkProcessing::builtIn_getMaxPortNum() { return modelSize().ports; }
unsigned int TavrinStLinkProcessing::getMaxInputChannelNum() { return modelSize().inputs; }

// Channel 30 with 24 ports gives port 6. One subtraction is enough because no model in modelSize()
// has more than twice as many inputs as ports; a new model must keep to that.
unsigned int TavrinStLinkProcessing::builtIn_getPortId(unsigned int channel)
{
    const unsigned int ports = builtIn_getMaxPortNum();
    return (channel < ports) ? channel : channel - ports;
}

// The reverse of builtIn_getPortId(): with 24 ports and 40 inputs, port 6 gives channels 6 and 30,
// while port 20 gives only 20, since 44 is no input.
void TavrinStLinkProcessing::builtIn_getInputChannels(std::vector<unsigned int>& out, unsigned int port)
{
    out.clear();
    const unsigned int inputs = getMaxInputChannelNum();
    for (unsigned int c : {port, port + builtIn_getMaxPortNum()}) {
        if (c < inputs) out.push_back(c);
    }
}

// Inputs use their own number as slot port, and category 1 starts at 60, so its channel 2 is port
// 62.
unsigned int TavrinStLinkProcessing::slot_getPortId(unsigned int category, unsigned int channel)
{
    return (category == 0) ? channel : (category == 1) ? channel + 60 : 0;
}

// Undoes slot_getPortId() for ports 0 to 39, 62 and 63. Others fail and leave both outputs unset,
// so the result must be checked first.
unsigned int TavrinStLinkProcessing::slot_getChannelInfo(unsigned int slotPort, unsigned int* channel,
                                                         unsigned int* category)
{
    if (slotPort < 40) {
        *channel = slotPort;
        *category = 0;
    } else if (slotPort == 62 || slotPort == 63) {
        *channel = slotPort - 60;
        *category = 1;
    } else {
        return kLinkFailure;
    }
    return 0;
}

unsigned int TavrinStLinkProcessing::initialize()
{
    if (m_collection == nullptr || m_field == nullptr) return kLinkFailure;
    m_set = new (std::nothrow) TavrinSlotAddressSet(MMS_CATEGORY_STLINK_PROCESSING, &kProcessingSet);
    if (m_set == nullptr || linkFailed(m_set->initialize(m_field))) {
        delete m_set;
        m_set = nullptr;
        return kLinkFailure;
    }
    const struct {
        MMSFUNC::MMSAddress* address;
        unsigned int field;
        const char* root;
        const char* text;
    } rows[] = {
        {&m_inputGainUnlink, MMSFIELD_VOLATILE, "Volatile", "InputChannel/GainUnlink"},
        {&m_inputBuiltInOffset, MMSFIELD_MIXING, "Mixing", "InputChannel/BuiltIn/InputPort/GainOffset"},
        {&m_inputSlotOffset, MMSFIELD_MIXING, "Mixing", "InputChannel/Slot/InputPort/GainOffset"},
        {&m_stInGainUnlink, MMSFIELD_VOLATILE, "Volatile", "StInChannel/GainUnlink"},
        {&m_stInSlotOffset, MMSFIELD_MIXING, "Mixing", "StInChannel/Slot/InputPort/GainOffset"},
        {&m_inputPatch, MMSFIELD_MIXING, "Mixing", "InputChannel/Patch/Select"},
        {&m_haControl, MMSFIELD_SETUP, "Setup", "HAControl/On"},
    };
    for (const auto& row : rows) {
        if (linkFailed(row.address->setAddress(m_collection, row.field, row.root, row.text))) return kLinkFailure;
    }
    // These three offsets are the addresses this class writes through setValue(); the other four
    // are only read and do not get this call.
    for (MMSFUNC::MMSAddress* a : {&m_inputBuiltInOffset, &m_inputSlotOffset, &m_stInSlotOffset}) {
        (void)a->ignoreUserLevelRestriction();
    }
    return 0;
}

// An unreadable patch counts as 3. Callers only compare with 0, so such a channel is left out of
// the built-in gain groups.
unsigned int TavrinStLinkProcessing::getPatchSelect(unsigned int channel) const
{
    const JVariant v = TavrinMMSLinkUtility::getValue(m_inputPatch, 0, channel);
    return v.isValid() ? v.toUInt32() : 3;
}

bool TavrinStLinkProcessing::isOn(const MMSFUNC::MMSAddress& flag, unsigned int level, unsigned int channel) const
{
    return TavrinMMSLinkUtility::getValue(flag, level, channel) == K(LINK_ON);
}

bool TavrinStLinkProcessing::readPort(const MMS_FAST_ADDR& address, unsigned int port, JVariant* value,
                                      Ctx* context) const
{
    const unsigned int ch[5] = {0, port, 0, 0, 0};
    return m_wrapper != nullptr &&
           !linkFailed(m_wrapper->getPrm(value, 0, address.nodeIndex, ch, address.depth, context));
}

// The port sits at index level 1. The full result of setPrm is handed back, as
// updateBuiltInAnalogGain() looks for the adjusted bit in it and not just for failure.
unsigned int TavrinStLinkProcessing::writePort(const MMS_FAST_ADDR& address, unsigned int port, const JVariant& value,
                                               Ctx* context) const
{
    const unsigned int ch[5] = {0, port, 0, 0, 0};
    return (m_wrapper == nullptr) ? kLinkFailure
                                  : m_wrapper->setPrm(value, 0, address.nodeIndex, ch, address.depth, context);
}

unsigned int TavrinStLinkProcessing::execute(const JVariant& newValue, const JVariant&, unsigned int,
                                             const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (m_set == nullptr || m_info == nullptr || address.chIndex == nullptr || address.nodeIndex == nullptr ||
        context == nullptr) {
        return kLinkFailure;
    }
    // While onMakePair() runs, its own field writes return here with nothing done. Without that
    // each copied gain would be treated as a new change and passed on again.
    if (!m_executable || address.depth < 2) return 0;
    const unsigned int port = address.chIndex[1];
    unsigned int count = 0;
    // The status of the update methods is dropped; the caller learns only how many writes were
    // counted.
    if (m_set->isEqualAddress(SLOT_BUILTIN_GAIN, address.nodeIndex, address.depth)) {
        (void)updateBuiltInAnalogGain(newValue, port, address, context, &count);
    } else if (m_set->isEqualAddress(SLOT_SLOT_GAIN, address.nodeIndex, address.depth)) {
        (void)updateSlotAnalogGain(newValue, port, address, context, &count);
    }
    return count;
}

// Writes the gain, lets the ports chained to it follow unless a channel is gain-unlinked, then
// stores the offsets of the pairs on this port again. Offsets are thus taken from the gains the
// ports really hold at the end.
unsigned int TavrinStLinkProcessing::updateBuiltInAnalogGain(const JVariant& value, unsigned int port,
                                                             const MMS_FAST_ADDR& address, Ctx* context,
                                                             unsigned int* count)
{
    if (context == nullptr || m_wrapper == nullptr || m_info == nullptr) return kLinkFailure;
    if (!linkFailed(writePort(address, port, value, context))) ++*count;
    JVariant kept;
    // The port may hold something other than the requested value, so the followers are worked out
    // from what it kept.
    if (!readPort(address, port, &kept, context)) return kLinkFailure;
    std::vector<unsigned int> chain;
    builtIn_getChainedInputChannels(chain, port);
    sortUnique(chain);
    bool unlinked = false;
    // One unlinked channel anywhere in the chain stops the following for all of it; the offsets
    // then take up the difference.
    for (unsigned int c : chain) unlinked = unlinked || isOn(m_inputGainUnlink, 0, c);
    bool limited = false;
    if (!unlinked) {
        // The map starts with this port alone and is filled with the wanted gain of each port
        // reached from it.
        std::map<unsigned int, int> gains = {{port, kept.toInt32()}};
        (void)builtIn_getPortGainHDR(gains, port);
        for (const auto& entry : gains) {
            if (entry.first == port) continue;
            const unsigned int r = writePort(address, entry.first, JVariant(entry.second), context);
            if (!linkFailed(r) && (r & MMS::MMS_R_ADJUSTED) != 0) limited = true;
        }
    }
    // A follower that could not take its gain in full no longer shows the intended difference.
    // Leaving the stored offsets alone keeps that difference from being replaced by the limited
    // one.
    if (limited) return 0;
    std::vector<unsigned int> channels;
    builtIn_getInputChannels(channels, port);
    // Up to two channels hang on this port, and each may belong to a different pair with an offset
    // of its own.
    for (unsigned int c : channels) {
        if (!m_info->isLink(STLINK_INPUT, c)) continue;
        const unsigned int partner = m_info->getPairId(STLINK_INPUT, c);
        (void)updateGainOffset(c, partner, builtIn_getPortId(c), builtIn_getPortId(partner), address, context,
                               &m_inputBuiltInOffset, STLINK_INPUT, count);
    }
    return 0;
}

// Collects the channels tied together by pairs and shared ports. With 24 ports and pairs 0/1 and
// 24/25, starting at 0 adds 0 and 1; channel 1 shares port 1 with 25, which brings in 25 and 24.
// The list stays empty if no channel on the port is paired.
void TavrinStLinkProcessing::builtIn_getChainedInputChannels(std::vector<unsigned int>& list, unsigned int channel)
{
    const unsigned int q = builtIn_getPortId(channel);
    std::vector<unsigned int> sharing;
    builtIn_getInputChannels(sharing, q);
    for (unsigned int ch : sharing) {
        if (!m_info->isLink(STLINK_INPUT, ch)) continue;
        for (unsigned int x : {ch, m_info->getPairId(STLINK_INPUT, ch)}) {
            // The list also marks what has been visited. Without this test two channels of a pair
            // would call each other without end.
            if (std::find(list.begin(), list.end(), x) != list.end()) continue;
            list.push_back(x);
            if (x != channel) builtIn_getChainedInputChannels(list, x);
        }
    }
}

// Spreads a gain from one port to the ports of its partners, then onwards from each of those. An
// offset is second minus first and is stored at the second channel: with first at 10 and offset 5,
// the second gets 15, and going the other way 15 gives back 10.
unsigned int TavrinStLinkProcessing::builtIn_getPortGainHDR(std::map<unsigned int, int>& gains, unsigned int port)
{
    if (m_info == nullptr) return kLinkFailure;
    auto at = gains.find(port);
    if (at == gains.end()) return 0;
    const int g = at->second;
    std::vector<unsigned int> channels, noted;
    builtIn_getInputChannels(channels, port);
    for (unsigned int c : channels) {
        if (!m_info->isLink(STLINK_INPUT, c) || getPatchSelect(c) != 0) continue;
        const unsigned int partner = m_info->getPairId(STLINK_INPUT, c);
        const unsigned int q2 = builtIn_getPortId(partner);
        // The first gain found for a port stands. This also ends the recursion, since each port is
        // entered only once.
        if (gains.count(q2) != 0) continue;
        const bool first = m_info->getType(STLINK_INPUT, c) == STLINK_TYPE_FIRST;
        const int offset = TavrinMMSLinkUtility::getValue(m_inputBuiltInOffset, 0, first ? partner : c).toInt32();
        gains[q2] = first ? g + offset : g - offset;
        noted.push_back(q2);
    }
    for (unsigned int q : noted) (void)builtIn_getPortGainHDR(gains, q);
    return 0;
}

unsigned int TavrinStLinkProcessing::updateSlotAnalogGain(const JVariant& value, unsigned int slotPort,
                                                          const MMS_FAST_ADDR& address, Ctx* context,
                                                          unsigned int* count)
{
    unsigned int c = 0, k = 0;
    if (context == nullptr || m_wrapper == nullptr || m_info == nullptr ||
        linkFailed(slot_getChannelInfo(slotPort, &c, &k))) {
        return kLinkFailure;
    }
    const STLINK_CHANNEL_CATEGORY kind = (k == 0) ? STLINK_INPUT : STLINK_STIN;
    // An unpaired channel returns with no write made here, so execute() reports 0.
    if (!m_info->isLink(kind, c)) return 0;
    const unsigned int partner = m_info->getPairId(kind, c);
    const unsigned int partnerPort = slot_getPortId(k, partner);
    const MMSFUNC::MMSAddress& unlink = (k == 0) ? m_inputGainUnlink : m_stInGainUnlink;
    const MMSFUNC::MMSAddress* offset = (k == 0) ? &m_inputSlotOffset : &m_stInSlotOffset;
    // In this mode the partner's gain is left alone and the new difference is stored. It applies
    // when the channel is gain-unlinked, when HAControl is off, or when the write carries one of
    // these two tags.
    const bool offsetMode = isOn(unlink, 0, c) ||
                            TavrinMMSLinkUtility::getValue(m_haControl, 0, 0) == K(LINK_OFF) ||
                            context->setTag == 0xA0 || context->setTag == 0xB0;
    if (!linkFailed(writePort(address, slotPort, value, context))) ++*count;
    if (offsetMode) {
        return updateGainOffset(c, partner, slotPort, partnerPort, address, context, offset, kind, count);
    }
    const bool first = m_info->getType(kind, c) == STLINK_TYPE_FIRST;
    const int o = TavrinMMSLinkUtility::getValue(*offset, 0, first ? partner : c).toInt32();
    JVariant g;
    if (!readPort(address, slotPort, &g, context)) return kLinkFailure;
    // With an offset of -3, setting the first channel to 20 sends 17 to the second, and setting
    // the second to 17 sends 20 to the first. The gain is read back first, so a limited value is
    // what the partner follows.
    const int follow = first ? g.toInt32() + o : g.toInt32() - o;
    if (!linkFailed(writePort(address, partnerPort, JVariant(follow), context))) ++*count;
    return 0;
}

// Stores second gain minus first gain at the pair's second channel, whichever of the two was
// changed. Gains of 20 and 17 give -3. Both ports are read before anything is written, so a failed
// read keeps the old offset.
unsigned int TavrinStLinkProcessing::updateGainOffset(unsigned int channel, unsigned int partner, unsigned int port,
                                                      unsigned int partnerPort, const MMS_FAST_ADDR& address,
                                                      Ctx* context, const MMSFUNC::MMSAddress* offset,
                                                      STLINK_CHANNEL_CATEGORY kind, unsigned int* count)
{
    if (context == nullptr || offset == nullptr || m_wrapper == nullptr || m_info == nullptr) return kLinkFailure;
    JVariant a, b;
    if (!readPort(address, port, &a, context) || !readPort(address, partnerPort, &b, context)) return kLinkFailure;
    const bool second = m_info->getType(kind, channel) == STLINK_TYPE_SECOND;
    const int firstGain = second ? b.toInt32() : a.toInt32();
    const int secondGain = second ? a.toInt32() : b.toInt32();
    const unsigned int target = second ? channel : partner;
    if (linkFailed(TavrinMMSLinkUtility::setValue(JVariant(secondGain - firstGain), *offset, 0, target,
                                                  context->setTag))) {
        return kLinkFailure;
    }
    ++*count;
    return 0;
}

// Finds the built-in ports that must share one gain with the given port, by joining the ports of
// each input pair whose two channels both have patch 0. The result is sorted and free of
// duplicates, and empty if the port is in no such pair.
unsigned int TavrinStLinkProcessing::getInputPortIdGroup(std::vector<unsigned int>& out, unsigned int port)
{
    out.clear();
    if (m_info == nullptr) return kLinkFailure;
    std::vector<std::vector<unsigned int>> groups;
    const unsigned int inputs = getMaxInputChannelNum();
    auto holds = [](const std::vector<unsigned int>& g, unsigned int p) {
        return std::find(g.begin(), g.end(), p) != g.end();
    };
    for (unsigned int i = 0; i + 1 < inputs; ++i) {
        if (m_info->getType(STLINK_INPUT, i) != STLINK_TYPE_FIRST || getPatchSelect(i) != 0 ||
            getPatchSelect(i + 1) != 0) {
            continue;
        }
        const unsigned int a = builtIn_getPortId(i), b = builtIn_getPortId(i + 1);
        if (a == b) continue;
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const std::vector<unsigned int>& g) { return holds(g, a) || holds(g, b); });
        if (found == groups.end()) {
            groups.push_back({a, b});
            continue;
        }
        found->push_back(a);
        found->push_back(b);
        // Adding a and b can connect this group with another one that already held the second
        // port. Groups have no port in common before that, so at most one other can be affected
        // and a single merge is enough.
        for (auto other = groups.begin(); other != groups.end(); ++other) {
            if (other == found) continue;
            bool shares = false;
            for (unsigned int p : *other) shares = shares || holds(*found, p);
            if (!shares) continue;
            std::vector<unsigned int> merged = *other;
            found->insert(found->end(), merged.begin(), merged.end());
            groups.erase(other);
            // Leaving at once is also required: the erase may move the groups, after which found
            // and other must not be used.
            break;
        }
    }
    for (const auto& g : groups) {
        if (holds(g, port)) {
            out = g;
            break;
        }
    }
    sortUnique(out);
    return 0;
}

// Acts on input pairs only. The new pair must already be in m_info, because both the offsets to
// clear and the ports to equalise are found through it.
unsigned int TavrinStLinkProcessing::onMakePair(MMS_CATEGORY category, unsigned int channel, unsigned int partner,
                                                unsigned int* count)
{
    if (count == nullptr || m_field == nullptr || m_set == nullptr || m_info == nullptr) return kLinkFailure;
    if (category != MMS_CATEGORY_INPUT) return 0;
    // The field writes below run this root's links again; they are ours.
    m_executable = false;
    struct Restore {
        bool& flag;
        // Runs on every way out, including the early failures below, so execute() cannot stay
        // switched off.
        ~Restore() { flag = true; }
    } restore{m_executable};

    std::vector<unsigned int> chain;
    builtIn_getChainedInputChannels(chain, channel);
    sortUnique(chain);
    const JVariant zero(0);
    // The linked channels get one common gain below, so an old offset would describe a difference
    // that is meant to vanish. The whole chain is cleared, not only the new pair.
    for (unsigned int c : chain) {
        if (!linkFailed(TavrinMMSLinkUtility::setValue(zero, m_inputBuiltInOffset, 0, c, 0))) ++*count;
    }
    for (unsigned int c : {channel, partner}) {
        if (!linkFailed(TavrinMMSLinkUtility::setValue(zero, m_inputSlotOffset, 0, c, 0))) ++*count;
    }
    // Reads one port and writes its gain to the listed ones. A failed read changes nothing and is
    // reported; a failed write is just not counted and the other ports are still tried.
    auto copyPort = [&](int slot, unsigned int from, const std::vector<unsigned int>& to) -> unsigned int {
        const MMS::PLUGIN_ADDR_INFO* r = m_set->getAddr(slot);
        if (r == nullptr) return kLinkFailure;
        const unsigned int source[5] = {0, from, 0, 0, 0};
        JVariant gain;
        if (linkFailed(m_field->getPrmFast(&gain, nullptr, "Processing", r->nodeIndex, source, r->depth, 0, 0))) {
            return kLinkFailure;
        }
        for (unsigned int q : to) {
            const unsigned int target[5] = {0, q, 0, 0, 0};
            if (!linkFailed(m_field->setPrmFast(gain, "Processing", r->nodeIndex, target, r->depth, 0, 1, 0, 0,
                                                nullptr))) {
                ++*count;
            }
        }
        return 0;
    };
    if (m_set->getAddr(SLOT_BUILTIN_GAIN) == nullptr) return kLinkFailure;
    std::vector<unsigned int> group;
    if (linkFailed(getInputPortIdGroup(group, builtIn_getPortId(channel)))) return kLinkFailure;
    // The group contains the source port too, which simply gets its own gain again. An empty group
    // means there is nothing to equalise and is no failure.
    if (!group.empty() && linkFailed(copyPort(SLOT_BUILTIN_GAIN, builtIn_getPortId(channel), group))) {
        return kLinkFailure;
    }
    // For inputs the slot port number equals the channel number, as in slot_getPortId(), so both
    // can be passed directly.
    return copyPort(SLOT_SLOT_GAIN, channel, {partner});
}

}  // namespace TAVRIN
