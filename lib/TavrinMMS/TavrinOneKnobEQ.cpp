/*
 * Routes writes on a channel's EQ and one-knob entries to the object for the Intensity, Vocal or
 * Loudness mode. initialize() has to run first to register an address set per channel kind;
 * without a set, execute() returns 0. execute() reads the mode stored for the channel, checks that
 * it is allowed there, and passes the write on as a plain write, mode change, switch-on or
 * switch-off. A stereo partner then goes through the same step. The mode objects are shared by all
 * nodes, while each node has its own m_sets.
 */
#include "TavrinMMS/TavrinOneKnobEQ.h"

#include <new>
#include <string>
#include <vector>

#include "MMS/Core/CollectionWrapper.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinOneKnobEQMode.h"
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

namespace {

typedef TavrinOneKnobEQMode EQMode;

// The position doubles as the kind number: it is cast to MMS_CATEGORY, and lacks() and kValid use
// the same numbers, so the names cannot be reordered alone.
const char* const kCollections[] = {"InputChannel", "StInChannel", "FxRtnChannel", "Group",
                                    "Mix",          "StMix",       "Matrix",       "Stereo"};
// Used twice per kind: entries 7 to 22 are the live bank and 23 to 38 the backup, so an entry and
// its backup are 16 apart. The low band's frequency is 11 and its backup 27.
const char* const kBankTails[16] = {
    "HPF/On",        "HPF/Frequency", "BandL/Type",     "BandL/HPFOn", "BandL/Frequency", "BandL/Gain",
    "BandL/Q",       "Band/Type",     "Band/Frequency", "Band/Gain",   "Band/Q",          "BandH/Type",
    "BandH/LPFOn",   "BandH/Frequency", "BandH/Gain",   "BandH/Q",
};

// Whether a kind lacks an entry (its text is then left out).
bool lacks(unsigned int kind, unsigned int entry)
{
    // Folds a backup entry onto its live twin so that both are left out together: entry 26 becomes
    // 10, which only kind 0 lacks.
    const unsigned int e = (entry >= 23) ? entry - 16 : entry;
    if (e == 1) return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 7;
    if (e == 7 || e == 8) return kind != 0;
    if (e == 10) return kind == 0;
    if (e >= 14 && e <= 17) return kind == 1 || kind == 2;
    return false;
}

struct EQKindTables {
    std::vector<std::string> texts[8];
    std::vector<const char*> pointers[8];
    SlotTable tables[8];
    EQKindTables()
    {
        for (unsigned int k = 0; k < 8; ++k) {
            const std::string c = kCollections[k];
            texts[k] = {c, c + "/Signal/Relation", c + "/PEQ/On", c + "/PEQ/Bank/Type", c + "/PEQ/Bank/OneKnob/On",
                        c + "/PEQ/Bank/OneKnob/Mode", c + "/PEQ/Bank/OneKnob/Depth"};
            for (const char* bank : {"/PEQ/Bank/", "/PEQ/OneKnobBackup/"}) {
                for (const char* tail : kBankTails) texts[k].push_back(c + bank + tail);
            }
            // Has to follow the loop above, since adding a string could move the others and
            // invalidate their c_str() pointers.
            for (unsigned int e = 0; e < EQMode::ENTRY_COUNT; ++e) {
                pointers[k].push_back(lacks(k, e) ? nullptr : texts[k][e].c_str());
            }
            tables[k] = SlotTable{static_cast<MMS_CATEGORY>(k), pointers[k].data(), EQMode::ENTRY_COUNT, nullptr};
        }
    }
};
const EQKindTables& eqKindTables()
{
    static const EQKindTables t;
    return t;
}

struct Validity {
    unsigned int kind, channels;
};
// One list per mode, indexed by ONEKNOB_EQ_MODE. Channel 35 of kind 0 passes for Intensity, where
// the limit is 40, but not for Vocal, where it is 32; Loudness has no row for kind 0.
const std::vector<Validity> kValid[3] = {
    {{0, 40}, {1, 4}, {2, 4}, {3, 8}, {4, 8}, {5, 12}, {6, 4}, {7, 2}, {8, 1}},
    {{0, 32}},
    {{3, 8}, {4, 8}, {5, 12}, {6, 4}, {7, 2}},
};

}  // namespace

TavrinOneKnobEQ::~TavrinOneKnobEQ()
{
    for (auto& e : m_sets) delete e.second;
}

bool TavrinOneKnobEQ::isValid(ONEKNOB_EQ_MODE mode, unsigned int kind, unsigned int channel)
{
    // Must come before the lookup, as kValid has no list for MODE_NONE.
    if (mode >= MODE_NONE) return false;
    for (const Validity& v : kValid[mode]) {
        if (v.kind == kind) return channel < v.channels;
    }
    return false;
}

// The objects are created on the first call and then serve every node, so they must not hold data
// about a single channel. What belongs to one write travels in Arguments.
TavrinOneKnobMode& TavrinOneKnobEQ::getModeInstance(ONEKNOB_EQ_MODE mode)
{
    static TavrinOneKnobEQMode plain;
    static TavrinOneKnobEQModeIntensity intensity;
    static TavrinOneKnobEQModeVocal vocal;
    static TavrinOneKnobEQModeLoudness loudness;
    switch (mode) {
    case MODE_INTENSITY: return intensity;
    case MODE_VOCAL: return vocal;
    case MODE_LOUDNESS: return loudness;
    default: return plain;
    }
}

unsigned int TavrinOneKnobEQ::initialize()
{
    if (m_wrapper == nullptr) return kLinkFailure;
    for (unsigned int k = 0; k < 8; ++k) {
        (void)TavrinMMSPluginAddressSet::enterBySlot0(
            m_sets, new (std::nothrow) TavrinSlotAddressSet(static_cast<MMS_CATEGORY>(k), &eqKindTables().tables[k]),
            m_wrapper);
    }
    return 0;
}

unsigned int TavrinOneKnobEQ::executeCore(TavrinOneKnobMode& mode, ONEKNOB_EQ_STATE state,
                                          TavrinOneKnobMode::Arguments& arguments, unsigned int* counter)
{
    switch (state) {
    case STATE_WRITE: return mode.onExecute(arguments, counter);
    case STATE_MODE: return mode.onModeChange(arguments, counter);
    // The mode passed in is not used for this state. If the mode entry cannot be written, the
    // backup and the depth stay untouched.
    case STATE_ON: {
        // Switching on always starts in Intensity.
        const unsigned int w = arguments.write(EQMode::ENTRY_MODE, K(LINK_ONEKNOB_INTENSITY));
        if (linkFailed(w)) return w;
        ++*counter;
        return getModeInstance(MODE_INTENSITY).onOneKnobOn(arguments, counter);
    }
    case STATE_OFF: return mode.onOneKnobOff(arguments, counter);
    default: return kLinkFailure;
    }
}

unsigned int TavrinOneKnobEQ::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                      const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr) {
        return kLinkFailure;
    }
    if (address.depth == 0) return 0;
    auto it = m_sets.find(address.nodeIndex[0]);
    if (it == m_sets.end()) return 0;
    const TavrinMMSPluginAddressSet* set = it->second;
    bool watched = false;
    for (int e = EQMode::ENTRY_PEQ_ON; e < EQMode::ENTRY_COUNT && !watched; ++e) {
        watched = set->isEqualAddress(e, address.nodeIndex, address.depth);
    }
    if (!watched || set->getAddr(EQMode::ENTRY_MODE) == nullptr) return 0;
    const unsigned int channel = address.chIndex[0];
    const unsigned int kind = set->getCategory();
    TavrinOneKnobMode::Arguments arguments(m_wrapper, set, &newValue, &address, context);
    JVariant modeValue;
    if (!arguments.read(EQMode::ENTRY_MODE, &modeValue)) return 0;
    ONEKNOB_EQ_MODE mode = MODE_NONE;
    const ONEKNOB_EQ_MODE modes[] = {MODE_INTENSITY, MODE_VOCAL, MODE_LOUDNESS};
    for (ONEKNOB_EQ_MODE m : modes) {
        // Relies on the three link constants being consecutive and in the order of
        // ONEKNOB_EQ_MODE. A stored mode that is not allowed for this kind and channel leaves
        // MODE_NONE.
        if (mode == MODE_NONE && modeValue == K(LINK_ONEKNOB_INTENSITY + m) && isValid(m, kind, channel)) mode = m;
    }
    if (mode == MODE_NONE) return 1;
    ONEKNOB_EQ_STATE state = STATE_WRITE;
    if (set->isEqualAddress(EQMode::ENTRY_MODE, address.nodeIndex, address.depth)) {
        state = STATE_MODE;
    } else if (set->isEqualAddress(EQMode::ENTRY_ON, address.nodeIndex, address.depth)) {
        state = (newValue == K(LINK_ON)) ? STATE_ON : STATE_OFF;
    }
    TavrinOneKnobMode& object = getModeInstance(mode);
    unsigned int counter = 0;
    (void)executeCore(object, state, arguments, &counter);

    unsigned int indices[5];
    MMS_FAST_ADDR partnerAddress;
    // Mode object and state are those found for the written channel; the partner's own mode entry
    // is not consulted.
    if (arguments.partnerAddress(EQMode::ENTRY_RELATION, indices, &partnerAddress)) {
        TavrinOneKnobMode::Arguments forPartner(m_wrapper, set, &newValue, &partnerAddress, context);
        (void)executeCore(object, state, forPartner, &counter);
    }
    return counter;
}

}  // namespace TAVRIN
