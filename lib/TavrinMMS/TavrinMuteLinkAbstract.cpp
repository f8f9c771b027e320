/*
 * Decides whether a channel whose temporary mute-off flag is set may be switched on again.
 * initialize() fills m_addr with one address per parameter and channel kind, and read(),
 * readAssign() and write() work through that table. When a mute is taken away,
 * muteTempOffToChannelOn() asks isMuteExist() about mute groups and DCAs and, if nothing else
 * mutes the channel, clears the flag and turns the channel on. The change being handled travels
 * along as trigger, index and new value, which take precedence over the stored value.
 */
#include "TavrinMMS/TavrinMuteLinkAbstract.h"

#include "MMS/Core/IField.h"
#include "TavrinMMS/TavrinMMSLinkUtility.h"

namespace TAVRIN {

namespace {

struct AddrRow {
    unsigned int field;
    unsigned int level;  // the array level that holds the channel, DCA or master
    // One path per channel kind; the DCA and master rows repeat theirs, so they can be looked up
    // with any kind.
    const char* texts[TavrinMuteLinkAbstract::kKinds];
};

// Rows must stand in the order of MUTELINK_ADDR, which indexes them. In the two assignment rows
// the level names only the channel, so those values are read with readAssign().
const AddrRow kAddr[TavrinMuteLinkAbstract::MUTELINK_ADDR_COUNT] = {
    {MMSFIELD_MIXING, 0, {"InputChannel/Fader/On", "StInChannel/Fader/On", "FxRtnChannel/Fader/On"}},
    {MMSFIELD_MIXING, 0, {"InputChannel/MuteGroup/Assign", "StInChannel/MuteGroup/Assign", "FxRtnChannel/MuteGroup/Assign"}},
    {MMSFIELD_MIXING, 0, {"InputChannel/DCAGroup/Assign", "StInChannel/DCAGroup/Assign", "FxRtnChannel/DCAGroup/Assign"}},
    {MMSFIELD_MIXING, 0, {"DCA/Fader/On", "DCA/Fader/On", "DCA/Fader/On"}},
    {MMSFIELD_SETUP, 1, {"MuteSafe/InputChannel/On", "MuteSafe/StInChannel/On", "MuteSafe/FxRtnChannel/On"}},
    {MMSFIELD_SETUP, 0, {"MuteMaster/On", "MuteMaster/On", "MuteMaster/On"}},
    {MMSFIELD_VOLATILE, 1, {"MuteTemporaryOff/InputChannel/On", "MuteTemporaryOff/StInChannel/On", "MuteTemporaryOff/FxRtnChannel/On"}},
};

const char* rootNameOf(unsigned int field)
{
    return field == MMSFIELD_MIXING ? "Mixing" : field == MMSFIELD_SETUP ? "Setup" : "Volatile";
}

}  // namespace

const unsigned int TavrinMuteLinkAbstract::kChannels[kKinds] = {40, 4, 4};

unsigned int TavrinMuteLinkAbstract::initialize()
{
    if (m_wrapper == nullptr || m_collection == nullptr) return kLinkFailure;
    for (unsigned int a = 0; a < MUTELINK_ADDR_COUNT; ++a) {
        for (unsigned int k = 0; k < kKinds; ++k) {
            (void)m_addr[a][k].setAddress(m_collection, kAddr[a].field, rootNameOf(kAddr[a].field), kAddr[a].texts[k]);
        }
    }
    return 0;
}

// On a failed read *set becomes false, whereas readAssign() leaves it untouched on failure.
bool TavrinMuteLinkAbstract::read(MUTELINK_ADDR which, unsigned int kind, unsigned int index, bool* set) const
{
    const JVariant v = TavrinMMSLinkUtility::getValue(m_addr[which][kind], kAddr[which].level, index);
    *set = isSet(v);
    return v.isValid();
}

bool TavrinMuteLinkAbstract::readAssign(MUTELINK_ADDR which, unsigned int kind, unsigned int channel,
                                        unsigned int index, bool* set) const
{
    const MMSFUNC::MMSAddress& a = m_addr[which][kind];
    MMS::IField* field = a.field();
    if (field == nullptr) return false;
    const unsigned int ch[5] = {channel, index, 0, 0, 0};
    JVariant v;
    if (linkFailed(field->getPrmFast(&v, nullptr, a.rootId(), a.addrVector(), ch, a.vectorLen(), 0, 0))) return false;
    *set = isSet(v);
    return true;
}

unsigned int TavrinMuteLinkAbstract::write(MUTELINK_ADDR which, unsigned int kind, unsigned int index, int value) const
{
    return TavrinMMSLinkUtility::setValue(JVariant(value), m_addr[which][kind], kAddr[which].level, index, 0);
}

unsigned int TavrinMuteLinkAbstract::clearMuteTempOff(unsigned int kind, unsigned int channel)
{
    if (kind >= kKinds) return kLinkFailure;
    bool flag = false;
    // Writes only when the flag reads as set, so a clear flag causes no write; a flag that cannot
    // be read is passed over without failure.
    if (read(MUTELINK_TEMP_OFF, kind, channel, &flag) && flag && linkFailed(write(MUTELINK_TEMP_OFF, kind, channel, 0))) {
        return kLinkFailure;
    }
    return 0;
}

unsigned int TavrinMuteLinkAbstract::muteTempOffToChannelOn(unsigned int kind, unsigned int channel,
                                                            MUTELINK_ADDR trigger, unsigned int triggerIndex,
                                                            const JVariant& newValue)
{
    if (kind >= kKinds) return kLinkFailure;
    bool flag = false;
    // Without the flag the channel is left alone, even if its last mute has just gone.
    if (!read(MUTELINK_TEMP_OFF, kind, channel, &flag) || !flag) return 0;
    if (isMuteExist(kind, channel, trigger, triggerIndex, newValue)) return 0;
    // The flag is cleared before the channel is switched on: if this write fails, the channel
    // keeps its state.
    if (linkFailed(write(MUTELINK_TEMP_OFF, kind, channel, 0))) return kLinkFailure;
    bool on = false;
    // If the on state cannot be read, it is written all the same.
    if (read(MUTELINK_CH_ON, kind, channel, &on) && on) return 0;
    return linkFailed(write(MUTELINK_CH_ON, kind, channel, 1)) ? kLinkFailure : 0;
}

bool TavrinMuteLinkAbstract::isMuteExist(unsigned int kind, unsigned int channel, MUTELINK_ADDR trigger,
                                         unsigned int triggerIndex, const JVariant& newValue)
{
    return isMuteExistInMuteGroup(kind, channel, trigger, triggerIndex, newValue) ||
           isMuteExistInDCAGroup(kind, channel, trigger, triggerIndex, newValue);
}

// Masters from 2 upwards go by group, so assign needs kMuteGroups entries: master 5 looks at
// assign[3].
bool TavrinMuteLinkAbstract::subjectToMaster(unsigned int kind, unsigned int master, const bool* assign) const
{
    if (master == 0) return kind == 0 || kind == 1;
    if (master == 1) return kind == 2;
    return assign[master - 2];
}

// A read that fails answers "still muted": a channel is never switched on
// on the strength of a value that could not be read.
bool TavrinMuteLinkAbstract::isMuteExistInMuteGroup(unsigned int kind, unsigned int channel, MUTELINK_ADDR trigger,
                                                    unsigned int triggerIndex, const JVariant& newValue)
{
    if (kind >= kKinds) return false;
    bool safe = false;
    if (trigger == MUTELINK_MUTE_SAFE) {
        // The safe switch is itself what changed, so its new value is used in place of a read.
        safe = isSet(newValue);
    } else if (!read(MUTELINK_MUTE_SAFE, kind, channel, &safe)) {
        return true;
    }
    // Mute safe rules out the masters only; the DCAs are still checked separately.
    if (safe) return false;
    bool masters[kMasters] = {};
    bool assign[kMuteGroups] = {};
    for (unsigned int m = 0; m < kMasters; ++m) {
        if (!read(MUTELINK_MUTE_MASTER, kind, m, &masters[m])) return true;
    }
    for (unsigned int g = 0; g < kMuteGroups; ++g) {
        if (!readAssign(MUTELINK_MUTEGROUP_ASSIGN, kind, channel, g, &assign[g])) return true;
    }
    // The new value replaces the one read, so the answer does not depend on whether the change is
    // already stored. Say masters 2 and 4 are on and the channel is in groups 0 and 2: when master
    // 2 goes off, masters[2] becomes false, but masters[4] with assign[2] still mutes.
    if (trigger == MUTELINK_MUTE_MASTER && triggerIndex < kMasters) masters[triggerIndex] = isSet(newValue);
    if (trigger == MUTELINK_MUTEGROUP_ASSIGN && triggerIndex < kMuteGroups) assign[triggerIndex] = isSet(newValue);
    for (unsigned int m = 0; m < kMasters; ++m) {
        if (masters[m] && subjectToMaster(kind, m, assign)) return true;
    }
    return false;
}

bool TavrinMuteLinkAbstract::isMuteExistInDCAGroup(unsigned int kind, unsigned int channel, MUTELINK_ADDR trigger,
                                                   unsigned int triggerIndex, const JVariant& newValue)
{
    if (kind >= kKinds) return false;
    for (unsigned int d = 0; d < kDCAs; ++d) {
        bool on = false, assigned = false;
        if (!read(MUTELINK_DCA_ON, kind, d, &on) || !readAssign(MUTELINK_DCA_ASSIGN, kind, channel, d, &assigned)) {
            return true;
        }
        if (d == triggerIndex && trigger == MUTELINK_DCA_ASSIGN) assigned = isSet(newValue);
        if (d == triggerIndex && trigger == MUTELINK_DCA_ON) on = isSet(newValue);
        // An assigned DCA mutes while it is off: if DCA 3 goes on but the channel is also assigned
        // to DCA 5, which is off, the answer is still true.
        if (!on && assigned) return true;
    }
    return false;
}

}  // namespace TAVRIN
