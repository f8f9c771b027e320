/*
 * Turns a table of parameter names per channel kind into address lists that the pairing logic
 * looks up by slot or tests by map. On first use the table is expanded into full path texts with
 * one record per path, kept for the whole process in the order slots, not mirrored, copied on
 * make. initialize has the wrapper convert the records of the object's kind and then registers
 * pointers to them in its slots and maps. Objects of one kind share these records. The static
 * queries work without a wrapper.
 */
#include "TavrinMMS/TavrinStLinkAddressSet.h"

#include <string>
#include <vector>

namespace TAVRIN {

namespace {

// The position in this list is the slot number and also the bit in Kind::slots, so the order must
// follow the slot enumeration: bit 16 marks the kinds that have Input/Gain. A slot added without a
// tail would be a null pointer, which the record builder dereferences.
const char* const kSlotTails[TavrinStLinkAddressSet::SLOT_COUNT] = {
    "",
    "ToMix",
    "ToStMix",
    "ToMatrix",
    "Signal/Relation",
    "Signal/PanLink",
    "Output/Balance",
    "ToMix/Level",
    "ToMix/Pan",
    "ToMix/On",
    "ToMix/Pre",
    "ToStMix/Pan",
    "ToStereo/Pan",
    "ToMatrix/Level",
    "ToMatrix/Pan",
    "ToMatrix/On",
    "Input/Gain",
    "Input/GainOffset",
    "BuiltIn/InputPort/GainOffset",
    "Slot/InputPort/GainOffset",
};

// Blocks shared by several copy lists; a list names them by these markers.
const char* const kEQ3 = "@EQ3";
// Markers are recognised by pointer, not by content, so a list has to name the constant itself;
// the same text typed as a literal could be taken for a path.
const char* const kEQ2 = "@EQ2";
const char* const kCOMP = "@COMP";

// Of these 33 tails, eight contain "/Band/", four in the bank and four in the one-knob backup, so
// the two-band form has 25. The input kind has separate HPF entries and no BandL/HPFOn, so its
// list spells the EQ out instead of using the block.
const char* const kEQ3Tails[] = {
    "PEQ/On", "PEQ/Bank/Type", "PEQ/Bank/OneKnob/On", "PEQ/Bank/OneKnob/Mode", "PEQ/Bank/OneKnob/Depth",
    "PEQ/Bank/BandL/Type", "PEQ/Bank/BandL/HPFOn", "PEQ/Bank/BandL/Frequency", "PEQ/Bank/BandL/Gain",
    "PEQ/Bank/BandL/Q", "PEQ/Bank/Band/Type", "PEQ/Bank/Band/Frequency", "PEQ/Bank/Band/Gain", "PEQ/Bank/Band/Q",
    "PEQ/Bank/BandH/Type", "PEQ/Bank/BandH/LPFOn", "PEQ/Bank/BandH/Frequency", "PEQ/Bank/BandH/Gain",
    "PEQ/Bank/BandH/Q", "PEQ/OneKnobBackup/BandL/Type", "PEQ/OneKnobBackup/BandL/HPFOn",
    "PEQ/OneKnobBackup/BandL/Frequency", "PEQ/OneKnobBackup/BandL/Gain", "PEQ/OneKnobBackup/BandL/Q",
    "PEQ/OneKnobBackup/Band/Type", "PEQ/OneKnobBackup/Band/Frequency", "PEQ/OneKnobBackup/Band/Gain",
    "PEQ/OneKnobBackup/Band/Q", "PEQ/OneKnobBackup/BandH/Type", "PEQ/OneKnobBackup/BandH/LPFOn",
    "PEQ/OneKnobBackup/BandH/Frequency", "PEQ/OneKnobBackup/BandH/Gain", "PEQ/OneKnobBackup/BandH/Q",
};

// Ten tails; the input kind lists its DeEsser entries separately after the marker.
const char* const kCOMPTails[] = {
    "Comp/On", "Comp/Bank/Type", "Comp/Bank/OneKnob/On", "Comp/Bank/OneKnob/Depth",
    "Comp/Bank/Compressor/Threshold", "Comp/Bank/Compressor/Attack", "Comp/Bank/Compressor/Release",
    "Comp/Bank/Compressor/Ratio", "Comp/Bank/Compressor/Knee", "Comp/Bank/Compressor/Gain",
};

// Tails are relative to the prefix. A parameter in notMirrored stays separate in the general
// partner copy, and one in copyOnMake is aligned when the pair forms. One in neither list is not
// copied at the start, yet later writes to it are mirrored.
struct Kind {
    const char* prefix;
    unsigned int slots;  // bit n: the kind has slot n
    std::vector<const char*> notMirrored;
    std::vector<const char*> copyOnMake;
};

// bits({0, 4, 6}) is 1 + 16 + 64 = 81. Slot numbers must stay below the bit width of unsigned int,
// since a larger shift is undefined.
constexpr unsigned int bits(std::initializer_list<unsigned int> slots)
{
    unsigned int mask = 0;
    for (unsigned int s : slots) mask |= 1u << s;
    return mask;
}

const std::vector<Kind>& kinds()
{
    // The category number is the index, so rows must keep the order of MMS_CATEGORY; a row
    // inserted in the middle would give later kinds the wrong paths. Mono has slots but empty
    // lists, so both its maps have size 0.
    static const std::vector<Kind> table = {
        {"InputChannel",
         bits({0, 1, 2, 4, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19}),
         {"Label/Name", "Signal/Relation", "Input/Phase", "ToMix/Pan", "ToStMix/Pan", "ToStereo/Pan",
          "Input/GainOffset", "BuiltIn/InputPort/GainOffset", "Slot/InputPort/GainOffset", "AutoMixer/On",
          "AutoMixer/Group", "AutoMixer/Weight"},
         {"Label/Category", "Label/Color", "Label/Icon", "Patch/Select", "Input/Gain", "DirectOut/On",
          "DirectOut/Level", "DirectOut/Point", "PEQ/On", "PEQ/Bank/Type", "PEQ/Bank/OneKnob/On",
          "PEQ/Bank/OneKnob/Mode", "PEQ/Bank/OneKnob/Depth", "PEQ/Bank/HPF/On", "PEQ/Bank/HPF/Frequency",
          "PEQ/Bank/HPF/Slope", "PEQ/Bank/BandL/Type", "PEQ/Bank/BandL/Frequency", "PEQ/Bank/BandL/Gain",
          "PEQ/Bank/BandL/Q", "PEQ/Bank/Band/Type", "PEQ/Bank/Band/Frequency", "PEQ/Bank/Band/Gain",
          "PEQ/Bank/Band/Q", "PEQ/Bank/BandH/Type", "PEQ/Bank/BandH/LPFOn", "PEQ/Bank/BandH/Frequency",
          "PEQ/Bank/BandH/Gain", "PEQ/Bank/BandH/Q", "PEQ/OneKnobBackup/BandL/Type",
          "PEQ/OneKnobBackup/BandL/Frequency", "PEQ/OneKnobBackup/BandL/Gain", "PEQ/OneKnobBackup/BandL/Q",
          "PEQ/OneKnobBackup/Band/Type", "PEQ/OneKnobBackup/Band/Frequency", "PEQ/OneKnobBackup/Band/Gain",
          "PEQ/OneKnobBackup/Band/Q", "PEQ/OneKnobBackup/HPF/On", "PEQ/OneKnobBackup/HPF/Frequency",
          "PEQ/OneKnobBackup/HPF/Slope", "PEQ/OneKnobBackup/BandH/Type", "PEQ/OneKnobBackup/BandH/LPFOn",
          "PEQ/OneKnobBackup/BandH/Frequency", "PEQ/OneKnobBackup/BandH/Gain", "PEQ/OneKnobBackup/BandH/Q",
          "Gate/On", "Gate/Bank/Type", "Gate/Bank/Gate/Threshold", "Gate/Bank/Gate/Attack", "Gate/Bank/Gate/Range",
          "Gate/Bank/Gate/Hold", "Gate/Bank/Gate/Decay", kCOMP, "Comp/Bank/DeEsser/Threshold",
          "Comp/Bank/DeEsser/Frequency", "Comp/Bank/DeEsser/Q", "Comp/Bank/DeEsser/Type", "ToMix/Level",
          "ToMix/On", "ToMix/Pre", "ToStMix/Level", "ToStMix/On", "ToStMix/Pre", "ToFX/Level", "ToFX/On",
          "ToFX/Pre", "ToMono/On", "ToMono/Level", "ToStereo/Assign", "SubGroup/Assign", "DCAGroup/Assign",
          "MuteGroup/Assign", "Fader/Level", "Fader/On", "Library/LastRecallPreset/Title"}},
        {"StInChannel",
         bits({0, 1, 2, 7, 8, 9, 10, 11, 12, 16, 17, 19}),
         {"Delay/On", "Delay/Time", "Delay/TimeOffset", "Delay/LRLink", "ToMix/Pan", "ToStMix/Pan", "Input/Phase",
          "Input/GainOffset", "Slot/InputPort/GainOffset"},
         {"Label/Category", "Label/Name", "Label/Color", "Label/Icon", "Patch/Select", "Input/Gain", kEQ2,
          "Leveler/On", "Leveler/Threshold", "Leveler/Gain", "Ducker/On", "Ducker/Threshold", "Ducker/Range",
          "Ducker/Release", "Ducker/KeyIn_ZQ/Source", "ToMix/Level", "ToMix/On", "ToMix/Pre", "ToStMix/Level",
          "ToStMix/On", "ToStMix/Pre", "ToFX/Level", "ToFX/On", "ToFX/Pre", "ToStereo/Pan", "ToStereo/Assign",
          "DCAGroup/Assign", "MuteGroup/Assign", "Fader/Level", "Fader/On", "Library/LastRecallPreset/Title"}},
        {"FxRtnChannel",
         bits({0, 1, 2, 7, 8, 9, 10, 11, 12}),
         {"ToMix/Pan", "ToStMix/Pan"},
         {"Label/Category", "Label/Name", "Label/Color", "Label/Icon", kEQ2, "ToMix/Level", "ToMix/On",
          "ToMix/Pre", "ToStMix/Level", "ToStMix/On", "ToStMix/Pre", "ToStereo/Pan", "ToStereo/Assign",
          "DCAGroup/Assign", "MuteGroup/Assign", "Fader/Level", "Fader/On", "Library/LastRecallPreset/Title"}},
        {"Group",
         bits({0, 1, 7, 8, 9, 10, 12}),
         {"ToMix/Pan"},
         {"Label/Category", "Label/Name", "Label/Color", "Label/Icon", kEQ3, kCOMP, "ToMix/Level", "ToMix/On",
          "ToMix/Pre", "ToFX/Level", "ToFX/On", "ToFX/Pre", "ToStereo/Pan", "ToStereo/Assign", "Fader/Level",
          "Fader/On"}},
        {"Mix",
         bits({0, 3, 4, 5, 6, 13, 14, 15}),
         {"Label/Name", "Signal/Relation", "SendPoint/Pre", "GEQ/On", "GEQ/LRLink", "GEQ/Band/Gain",
          "ToMatrix/Level", "ToMatrix/Pan", "ToMatrix/On", "Output/Phase", "Output/Gain"},
         {"Signal/PanLink", "Label/Category", "Label/Color", "Label/Icon", kEQ3, kCOMP, "Fader/Level", "Fader/On",
          "Output/Balance", "Library/LastRecallPreset/Title"}},
        {"StMix",
         bits({0, 3, 5, 13, 14, 15}),
         {"SendPoint/Pre", "ToMatrix/Level", "ToMatrix/Pan", "ToMatrix/On", "Output/Phase", "Output/Gain"},
         {"Signal/PanLink", "Label/Category", "Label/Name", "Label/Color", "Label/Icon", kEQ3, kCOMP,
          "ToStereo/Assign", "Fader/Level", "Fader/On", "Output/Balance", "Library/LastRecallPreset/Title"}},
        {"Matrix",
         bits({0, 4, 6}),
         {"Label/Name", "Signal/Relation", "Delay/On", "Delay/Time", "Delay/TimeOffset", "Delay/LRLink",
          "Output/Phase", "Output/Gain"},
         {"Signal/PanLink", "Label/Category", "Label/Color", "Label/Icon", kEQ3, "Fader/Level", "Fader/On",
          "Output/Balance", "Library/LastRecallPreset/Title"}},
        {"Stereo",
         bits({0, 3, 13, 14, 15}),
         {"GEQ/On", "GEQ/LRLink", "GEQ/Band/Gain", "ToMatrix/Level", "ToMatrix/Pan", "ToMatrix/On", "Output/Phase",
          "Output/Gain"},
         {"Label/Category", "Label/Name", "Label/Color", "Label/Icon", kEQ3, kCOMP, "Fader/Level", "Fader/On",
          "Output/Balance", "Library/LastRecallPreset/Title"}},
        {"Mono", bits({0, 3, 13, 14, 15}), {}, {}},
    };
    return table;
}

// The converted records of one kind: texts kept for the process, slot
// positions into the records, and the two map ranges.
struct KindRecords {
    // The records hold raw pointers into these strings, so this vector must not change once the
    // records are filled.
    std::vector<std::string> texts;
    std::vector<MMS::PLUGIN_ADDR_INFO> records;
    // Index into records per slot, or -1 when the kind lacks the slot.
    int slotRecord[TavrinStLinkAddressSet::SLOT_COUNT];
    std::size_t notMirroredEnd = 0;  // records [slots, notMirroredEnd) are map 1, the rest map 0
    // Records below this index belong to slots and enter neither map. A path that is also listed
    // gets a second record there, as Signal/Relation does for inputs.
    std::size_t slotCount = 0;

    // For Matrix, slots 0, 4 and 6 become records 0 to 2, so slotCount is 3. Eight not-mirrored
    // tails bring notMirroredEnd to 11. The copy list adds eight plain tails and the 33 of the EQ
    // block, which makes 52 records.
    explicit KindRecords(const Kind& kind)
    {
        const std::string prefix = kind.prefix;
        auto add = [&](const char* tail) {
            // An empty tail gives the bare prefix, without a slash at the end.
            texts.push_back((*tail == '\0') ? prefix : prefix + "/" + tail);
        };
        for (unsigned int s = 0; s < TavrinStLinkAddressSet::SLOT_COUNT; ++s) {
            slotRecord[s] = -1;
            if (kind.slots & (1u << s)) {
                slotRecord[s] = static_cast<int>(texts.size());
                add(kSlotTails[s]);
            }
        }
        slotCount = texts.size();
        // This list has to be appended before the copy list, since initialize and mapSize tell the
        // maps apart by position alone.
        for (const char* tail : kind.notMirrored) add(tail);
        notMirroredEnd = texts.size();
        for (const char* tail : kind.copyOnMake) {
            if (tail == kEQ3 || tail == kEQ2) {
                for (const char* t : kEQ3Tails) {
                    // The two-band EQ is the three-band one without "Band".
                    if (tail == kEQ2 && std::string(t).find("/Band/") != std::string::npos) continue;
                    add(t);
                }
            } else if (tail == kCOMP) {
                for (const char* t : kCOMPTails) add(t);
            } else {
                add(tail);
            }
        }
        // Records are filled in a separate pass once texts has stopped growing: growth can move
        // the strings, and a pointer taken earlier could then refer to freed memory.
        records.resize(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            records[i] = MMS::PLUGIN_ADDR_INFO{texts[i].c_str(), {0, 0, 0, 0, 0}, 0, false};
        }
    }
};

// Built once on the first call and handed out non-const, because the conversion in initialize
// writes into the records.
KindRecords* recordsOf(MMS_CATEGORY category)
{
    static std::vector<KindRecords> all = [] {
        std::vector<KindRecords> built;
        // Growth of this vector moves its elements, and a moved KindRecords keeps its string
        // buffer, so the pointers in its records stay valid. A copy would point at the strings of
        // its source, so declaring a destructor or copy constructor, which suppresses the implicit
        // move, would break this.
        for (const Kind& k : kinds()) built.emplace_back(k);
        return built;
    }();
    const unsigned int c = static_cast<unsigned int>(category);
    // A negative category becomes a large unsigned number and fails the same test.
    return (c < all.size()) ? &all[c] : nullptr;
}

}  // namespace

TavrinStLinkAddressSet::TavrinStLinkAddressSet(MMS_CATEGORY category) : TavrinMMSPluginAddressSet(category)
{
    // Slots that the kind lacks stay null after initialize, and callers of getAddr test for that.
    for (MMS::PLUGIN_ADDR_INFO*& s : m_slots) s = nullptr;
}

// The slots point into the process-wide records, so there is nothing to release here.
TavrinStLinkAddressSet::~TavrinStLinkAddressSet() {}

const char* TavrinStLinkAddressSet::prefix(MMS_CATEGORY category)
{
    const unsigned int c = static_cast<unsigned int>(category);
    return (c < kinds().size()) ? kinds()[c].prefix : nullptr;
}

// The text lives in the static records, so the pointer stays usable after the call. Null stands
// for an unknown category, a slot number out of range or a slot the kind lacks.
const char* TavrinStLinkAddressSet::slotText(MMS_CATEGORY category, unsigned int slot)
{
    const KindRecords* r = recordsOf(category);
    if (r == nullptr || slot >= SLOT_COUNT || r->slotRecord[slot] < 0) return nullptr;
    return r->texts[static_cast<std::size_t>(r->slotRecord[slot])].c_str();
}

// Counts expanded entries, so a marker counts as its tails: Matrix has 11 - 3 = 8 not mirrored and
// 52 - 11 = 41 copied. An unknown map or category gives 0.
unsigned int TavrinStLinkAddressSet::mapSize(MMS_CATEGORY category, unsigned int map)
{
    const KindRecords* r = recordsOf(category);
    if (r == nullptr) return 0;
    if (map == MAP_NOT_MIRRORED) return static_cast<unsigned int>(r->notMirroredEnd - r->slotCount);
    if (map == MAP_COPY_ON_MAKE) return static_cast<unsigned int>(r->records.size() - r->notMirroredEnd);
    return 0;
}

// Hands its slot and map arrays to the base class first, because the registrations further down
// are made through it.
unsigned int TavrinStLinkAddressSet::initialize(MMS::CollectionWrapper* wrapper)
{
    if (wrapper == nullptr) return kLinkFailure;
    KindRecords* r = recordsOf(getCategory());
    if (r == nullptr) return kLinkFailure;
    (void)setAddrListResource(m_slots, SLOT_COUNT);
    (void)setAddrMapListResource(m_maps, MAP_COUNT);
    const unsigned int converted =
        convertFastAddr(wrapper, r->records.data(), static_cast<unsigned int>(r->records.size()));
    // Returning before registration leaves the slots null after a failure, rather than pointing at
    // records that may lack their node indexes.
    if (linkFailed(converted)) return converted;
    for (unsigned int s = 0; s < SLOT_COUNT; ++s) {
        if (r->slotRecord[s] >= 0) (void)registAddr(static_cast<int>(s), &r->records[r->slotRecord[s]]);
    }
    // Starting at slotCount leaves out the slot records; the position relative to notMirroredEnd
    // then picks the map.
    for (std::size_t i = r->slotCount; i < r->records.size(); ++i) {
        (void)insertAddr((i < r->notMirroredEnd) ? MAP_NOT_MIRRORED : MAP_COPY_ON_MAKE, &r->records[i]);
    }
    return 0;
}

}  // namespace TAVRIN
