/*
 * Keeps a channel's compressor in step with its one knob as parameters are written. initialize()
 * fills m_sets with an address set per channel kind; until it has run, execute() finds no set and
 * returns 0. execute() looks the set up by the first node index, sorts the write into on, off or
 * plain, and hands it to the mode object, first for the written channel and then for its stereo
 * partner. Both runs add their successful writes to one counter, which execute() returns.
 */
#include "TavrinMMS/TavrinOneKnobComp.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "MMS/Core/CollectionWrapper.h"
#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinSlotAddressSet.h"

namespace TAVRIN {

using namespace ONE_KNOB;
typedef TavrinOneKnobCompMode M;

namespace {

// isValid() compares the channel with channels, so a StMix write on channel 11 is handled and one
// on channel 12 is ignored.
struct CompKind {
    MMS_CATEGORY category;
    const char* collection;
    bool relation;
    unsigned int channels;
};
const CompKind kKinds[] = {
    {MMS_CATEGORY_INPUT, "InputChannel", true, 32}, {MMS_CATEGORY_GROUP, "Group", false, 8},
    {MMS_CATEGORY_MIX, "Mix", true, 8},             {MMS_CATEGORY_STMIX, "StMix", false, 12},
    {MMS_CATEGORY_STEREO, "Stereo", false, 2},      {MMS_CATEGORY_MONO, "Mono", false, 1},
};
// Indexed by ENTRY, so the order must follow that enum. The tail is appended to a collection name:
// entry 5 of "Mix" becomes "Mix/Comp/Bank/Compressor/Threshold".
const char* const kTails[M::ENTRY_COUNT] = {
    "",
    "/Signal/Relation",
    "/Comp/Bank/Type",
    "/Comp/Bank/OneKnob/On",
    "/Comp/Bank/OneKnob/Depth",
    "/Comp/Bank/Compressor/Threshold",
    "/Comp/Bank/Compressor/Ratio",
    "/Comp/Bank/Compressor/Gain",
    "/Comp/Bank/Compressor/Attack",
    "/Comp/Bank/Compressor/Release",
    "/Comp/Bank/Compressor/Knee",
};

// The entry texts of every kind, kept for the process; a kind without a
// relation leaves entry 1 empty.
struct KindTables {
    std::vector<std::string> texts[sizeof(kKinds) / sizeof(kKinds[0])];
    std::vector<const char*> pointers[sizeof(kKinds) / sizeof(kKinds[0])];
    SlotTable tables[sizeof(kKinds) / sizeof(kKinds[0])];
    KindTables()
    {
        for (std::size_t k = 0; k < sizeof(kKinds) / sizeof(kKinds[0]); ++k) {
            for (unsigned int e = 0; e < M::ENTRY_COUNT; ++e) texts[k].push_back(std::string(kKinds[k].collection) + kTails[e]);
            // Pointers are taken only once the kind's texts are complete, because a growing vector
            // moves its strings and would leave earlier c_str() results dangling.
            for (unsigned int e = 0; e < M::ENTRY_COUNT; ++e) {
                pointers[k].push_back((e == M::ENTRY_RELATION && !kKinds[k].relation) ? nullptr : texts[k][e].c_str());
            }
            tables[k] = SlotTable{kKinds[k].category, pointers[k].data(), M::ENTRY_COUNT, nullptr};
        }
    }
};
const KindTables& kindTables()
{
    // Not to be copied: the slot tables point into the vectors of this same object.
    static const KindTables t;
    return t;
}

int kindIndex(unsigned int category)
{
    for (std::size_t k = 0; k < sizeof(kKinds) / sizeof(kKinds[0]); ++k) {
        if (kKinds[k].category == category) return static_cast<int>(k);
    }
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Mode

JVariant TavrinOneKnobCompMode::getFixedValue(int entry)
{
    switch (entry) {
    case ENTRY_ATTACK: return JVariant(25);
    case ENTRY_RELEASE: return JVariant(296000);
    // The knee holds the knee table's row number; 2 is "SOFT-2".
    case ENTRY_KNEE: return JVariant(2);
    default: return JVariant();
    }
}

TableKey TavrinOneKnobCompMode::getKey(int entry)
{
    switch (entry) {
    case ENTRY_THRESHOLD: return TableKey(0, COMP_THRESHOLD);
    case ENTRY_RATIO: return TableKey(0, COMP_RATIO);
    case ENTRY_GAIN: return TableKey(0, COMP_GAIN);
    default: return TableKey(0, COMP_OTHER);
    }
}

// Evaluates the three tables at the knob position and writes the results. An entry without an
// address, a valid table or a usable value is skipped so that the others still go through. The
// return value is 0 even then; only the counter shows how much was written.
unsigned int TavrinOneKnobCompMode::updateCurrentAll(const JVariant& knob, Arguments& arguments, unsigned int* counter)
{
    for (int entry : {ENTRY_THRESHOLD, ENTRY_RATIO, ENTRY_GAIN}) {
        if (arguments.set->getAddr(entry) == nullptr) continue;
        const TableKey key = getKey(entry);
        const Table& table = m_morphing.getTable(key);
        JVariant value;
        if (!table.isValid() || linkFailed(m_morphing.getValue(&value, key.parameter, &table, knob))) continue;
        if (!linkFailed(arguments.write(entry, value))) ++*counter;
    }
    return 0;
}

// The depth goes to 0 and the tables are evaluated at 0 as well, so the knob and the morphed
// parameters agree from the start. Attack, release and knee take the values that onExecute() later
// holds.
unsigned int TavrinOneKnobCompMode::onOneKnobOn(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    if (clearDepth(arguments, ENTRY_DEPTH, 0) == 0) ++*counter;
    const unsigned int all = updateCurrentAll(JVariant(0), arguments, counter);
    if (linkFailed(all)) return all;
    for (int entry : {ENTRY_ATTACK, ENTRY_RELEASE, ENTRY_KNEE}) {
        if (arguments.set->getAddr(entry) != nullptr && !linkFailed(arguments.write(entry, getFixedValue(entry)))) {
            ++*counter;
        }
    }
    return 0;
}

// Resets only the depth; the compressor parameters keep the values they had while the knob was on.
unsigned int TavrinOneKnobCompMode::onOneKnobOff(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    if (clearDepth(arguments, ENTRY_DEPTH, 0) == 0) ++*counter;
    return 0;
}

unsigned int TavrinOneKnobCompMode::onExecute(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    // A switch that is off, or cannot be read, ends the call with nothing written and the counter
    // unchanged.
    if (!isOneKnobOn(arguments, ENTRY_ON)) return 0;
    // A write to a held parameter is answered with the fixed value: an attack write of 40 puts 25
    // back. The early return skips setPrm(), which would store the incoming value.
    for (int entry : {ENTRY_ATTACK, ENTRY_RELEASE, ENTRY_KNEE}) {
        if (!arguments.isEqualAddress(entry)) continue;
        if (arguments.set->getAddr(entry) == nullptr) return kLinkFailure;
        if (!linkFailed(arguments.write(entry, getFixedValue(entry)))) {
            ++*counter;
            return 0;
        }
        break;
    }
    if (!linkFailed(arguments.setPrm(0))) ++*counter;
    if (arguments.isEqualAddress(ENTRY_DEPTH)) return updateCurrentAll(*arguments.value, arguments, counter);
    // The hand edit has already been stored by setPrm() above. The knob no longer describes the
    // settings, so it is switched off and its depth set to 0, while the other two morphed
    // parameters stay as they are.
    if (arguments.isEqualAddress(ENTRY_THRESHOLD) || arguments.isEqualAddress(ENTRY_RATIO) ||
        arguments.isEqualAddress(ENTRY_GAIN)) {
        if (!linkFailed(setOneKnobOnOff(arguments, ENTRY_ON, K(LINK_OFF)))) ++*counter;
        const unsigned int cleared = clearDepth(arguments, ENTRY_DEPTH, 0);
        if (cleared == 0) ++*counter;
        return cleared;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Node

TavrinOneKnobComp::~TavrinOneKnobComp()
{
    for (auto& e : m_sets) delete e.second;
}

bool TavrinOneKnobComp::isValid(unsigned int kind, unsigned int channel)
{
    const int k = kindIndex(kind);
    return k >= 0 && channel < kKinds[k].channels;
}

unsigned int TavrinOneKnobComp::initialize()
{
    if (m_wrapper == nullptr) return kLinkFailure;
    // The result of entering a set is dropped, so a kind that fails does not stop the others and
    // the method still returns 0.
    for (std::size_t k = 0; k < sizeof(kKinds) / sizeof(kKinds[0]); ++k) {
        (void)TavrinMMSPluginAddressSet::enterBySlot0(
            m_sets, new (std::nothrow) TavrinSlotAddressSet(kKinds[k].category, &kindTables().tables[k]), m_wrapper);
    }
    return 0;
}

unsigned int TavrinOneKnobComp::executeCore(ONEKNOB_COMP_STATE state, TavrinOneKnobMode::Arguments& arguments,
                                            unsigned int* counter)
{
    switch (state) {
    case STATE_WRITE: return m_mode.onExecute(arguments, counter);
    case STATE_ON: return m_mode.onOneKnobOn(arguments, counter);
    case STATE_OFF: return m_mode.onOneKnobOff(arguments, counter);
    default: return kLinkFailure;
    }
}

unsigned int TavrinOneKnobComp::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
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
    // Covers entries 2 to 10. A write to the channel node or to its relation is not watched and
    // returns 0.
    for (int e = M::ENTRY_TYPE; e <= M::ENTRY_KNEE; ++e) watched = watched || set->isEqualAddress(e, address.nodeIndex, address.depth);
    const unsigned int channel = address.chIndex[0];
    if (!watched || !isValid(set->getCategory(), channel)) return 0;
    ONEKNOB_COMP_STATE state = STATE_WRITE;
    if (set->isEqualAddress(M::ENTRY_ON, address.nodeIndex, address.depth)) {
        state = (newValue == K(LINK_ON)) ? STATE_ON : STATE_OFF;
    }
    unsigned int counter = 0;
    TavrinOneKnobMode::Arguments arguments(m_wrapper, set, &newValue, &address, context);
    (void)executeCore(state, arguments, &counter);

    unsigned int indices[5];
    MMS_FAST_ADDR partnerAddress;
    // The partner gets the same value and state; only the channel index differs.
    if (arguments.partnerAddress(M::ENTRY_RELATION, indices, &partnerAddress)) {
        TavrinOneKnobMode::Arguments forPartner(m_wrapper, set, &newValue, &partnerAddress, context);
        (void)executeCore(state, forPartner, &counter);
    }
    return counter;
}

}  // namespace TAVRIN
