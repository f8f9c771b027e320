/*
 * Turns the recall safe settings of a scene into address filters, one filter set per parameter
 * field. Two static tables drive it: one names the settings of each channel kind, the other the
 * parameters each kind can protect. initialize() binds the table rows to addresses and has to run
 * first. refresh() then rebuilds the filters from the current settings, calling setFilter() for
 * each protected channel, which copies the bound addresses, lets placeChannel() point them at that
 * channel and adds them to m_Filters.
 */
#include "MMSFunc/config/mmsf_RecallSafeImplForZQ.h"

#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_FieldIndexForZQ.h"
#include "MMSFunc/config/mmsf_TavrinModuleInfo.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {

unsigned int readUInt(const MMSAddress& address)
{
    // An address that is not valid reads as 0. Kinds without a target or send setting therefore
    // look as if those settings were 0, and refresh() needs no special case for them.
    if (!address.isValid()) {
        return 0;
    }
    JVariant value;
    (void)address.getValue(value);
    return value.toUInt32(nullptr);
}

// Target bits and the group each selects, in the order they are applied.
const unsigned int kTargetBits[][2] = {{0x001, 1}, {0x002, 2}, {0x004, 3}, {0x008, 4}, {0x010, 5},
                                       {0x020, 6}, {0x080, 8}, {0x100, 11}, {0x200, 12}};
} // namespace

// clang-format off
const RecallSafeImplForZQ::SettingRow RecallSafeImplForZQ::m_RecallSafeSetting[KIND_NUM][SETTING_ROWS] = {
    {},
    {{1, 0, "RecallSafe/ZQ/InputChannel/SafeOn"}, {1, 1, "RecallSafe/ZQ/InputChannel/Target"},},
    {{2, 0, "RecallSafe/ZQ/StInChannel/SafeOn"}, {2, 1, "RecallSafe/ZQ/StInChannel/Target"},},
    {{3, 0, "RecallSafe/ZQ/FxRtnChannel/SafeOn"}, {3, 1, "RecallSafe/ZQ/FxRtnChannel/Target"}, {3, 2, "RecallSafe/ZQ/FxRtnChannel/WithSend"},},
    {{4, 0, "RecallSafe/ZQ/Group/SafeOn"}, {4, 1, "RecallSafe/ZQ/Group/Target"},},
    {{5, 0, "RecallSafe/ZQ/Mix/SafeOn"}, {5, 1, "RecallSafe/ZQ/Mix/Target"}, {5, 2, "RecallSafe/ZQ/Mix/WithSend"},},
    {{6, 0, "RecallSafe/ZQ/StMix/SafeOn"}, {6, 1, "RecallSafe/ZQ/StMix/Target"}, {6, 2, "RecallSafe/ZQ/StMix/WithSend"},},
    {{7, 0, "RecallSafe/ZQ/Stereo/SafeOn"}, {7, 1, "RecallSafe/ZQ/Stereo/Target"},},
    {{8, 0, "RecallSafe/ZQ/Mono/SafeOn"}, {8, 1, "RecallSafe/ZQ/Mono/Target"}, {8, 2, "RecallSafe/ZQ/Mono/WithSend"},},
    {{9, 0, "RecallSafe/ZQ/DCA/SafeOn"}, {9, 1, "RecallSafe/ZQ/DCA/Target"},},
    {},
    {},
    {{12, 0, "RecallSafe/ZQ/OutputPort/Patch/SafeOn"},},
    {{13, 0, "HAControl/On"},},
    {{14, 0, "RecallSafe/ZQ/Matrix/SafeOn"}, {14, 1, "RecallSafe/ZQ/Matrix/Target"}, {14, 2, "RecallSafe/ZQ/Matrix/WithSend"},},
};

// Columns are kind, group, field, address and placement mode; the kind repeats the outer index.
// Group 0 applies when no target bit is set, group 9 when sends are included, and the others
// through kTargetBits or, for group 10, the slot input case. Group 0 of Mix, StMix, Stereo and
// Mono lists separate branches and leaves out ToMatrix, which appears under group 9 of the matrix
// kind instead. Adding a plain "Mix" row there would blur that split.
const RecallSafeImplForZQ::TargetRow RecallSafeImplForZQ::m_RecallSafeTarget[KIND_NUM][TARGET_ROWS] = {
    {
    },
    {
        {1, 0, 0, "InputChannel", 1},
        {1, 1, 0, "InputChannel/Label", 1},
        {1, 2, 0, "InputChannel/Input", 1},
        {1, 3, 0, "InputChannel/Patch", 1},
        {1, 5, 0, "InputChannel/PEQ", 1},
        {1, 5, 0, "InputChannel/Gate", 1},
        {1, 5, 0, "InputChannel/Comp", 1},
        {1, 5, 0, "InputChannel/AutoMixer", 1},
        {1, 6, 0, "InputChannel/ToMix/Level", 3},
        {1, 6, 0, "InputChannel/ToMix/On", 3},
        {1, 6, 0, "InputChannel/ToMix/Pre", 3},
        {1, 6, 0, "InputChannel/ToStMix/Level", 3},
        {1, 6, 0, "InputChannel/ToStMix/On", 3},
        {1, 6, 0, "InputChannel/ToStMix/Pre", 3},
        {1, 6, 0, "InputChannel/ToFX", 3},
        {1, 6, 0, "InputChannel/ToMono", 3},
        {1, 11, 0, "InputChannel/Fader/Level", 1},
        {1, 12, 0, "InputChannel/Fader/On", 1},
    },
    {
        {2, 0, 0, "StInChannel", 1},
        {2, 1, 0, "StInChannel/Label", 1},
        {2, 2, 0, "StInChannel/Input", 1},
        {2, 3, 0, "StInChannel/Patch", 1},
        {2, 5, 0, "StInChannel/PEQ", 1},
        {2, 5, 0, "StInChannel/Delay", 1},
        {2, 5, 0, "StInChannel/Leveler", 1},
        {2, 5, 0, "StInChannel/Ducker", 1},
        {2, 6, 0, "StInChannel/ToMix/Level", 3},
        {2, 6, 0, "StInChannel/ToMix/On", 3},
        {2, 6, 0, "StInChannel/ToMix/Pre", 3},
        {2, 6, 0, "StInChannel/ToStMix/Level", 3},
        {2, 6, 0, "StInChannel/ToStMix/On", 3},
        {2, 6, 0, "StInChannel/ToStMix/Pre", 3},
        {2, 6, 0, "StInChannel/ToFX", 3},
        {2, 6, 0, "StInChannel/ToMono", 3},
        {2, 11, 0, "StInChannel/Fader/Level", 1},
        {2, 12, 0, "StInChannel/Fader/On", 1},
    },
    {
        {3, 9, 0, "InputChannel/ToFX", 4},
        {3, 9, 0, "StInChannel/ToFX", 4},
        {3, 9, 0, "Group/ToFX", 4},
        {3, 0, 0, "FxRtnChannel", 1},
        {3, 0, 2, "FX", 2},
        {3, 1, 0, "FxRtnChannel/Label", 1},
        {3, 4, 2, "FX", 2},
        {3, 5, 0, "FxRtnChannel/PEQ", 1},
        {3, 6, 0, "FxRtnChannel/ToMix/Level", 3},
        {3, 6, 0, "FxRtnChannel/ToMix/On", 3},
        {3, 6, 0, "FxRtnChannel/ToMix/Pre", 3},
        {3, 6, 0, "FxRtnChannel/ToStMix/Level", 3},
        {3, 6, 0, "FxRtnChannel/ToStMix/On", 3},
        {3, 6, 0, "FxRtnChannel/ToStMix/Pre", 3},
        {3, 6, 0, "FxRtnChannel/ToMono", 3},
        {3, 11, 0, "FxRtnChannel/Fader/Level", 1},
        {3, 12, 0, "FxRtnChannel/Fader/On", 1},
    },
    {
        {4, 0, 0, "Group", 1},
        {4, 0, 2, "InsFX", 2},
        {4, 1, 0, "Group/Label", 1},
        {4, 4, 2, "InsFX", 2},
        {4, 5, 0, "Group/PEQ", 1},
        {4, 5, 0, "Group/Comp", 1},
        {4, 6, 0, "Group/ToMix", 3},
        {4, 6, 0, "Group/ToFX", 3},
        {4, 11, 0, "Group/Fader/Level", 1},
        {4, 12, 0, "Group/Fader/On", 1},
    },
    {
        {5, 9, 0, "InputChannel/ToMix", 4},
        {5, 9, 0, "StInChannel/ToMix", 4},
        {5, 9, 0, "FxRtnChannel/ToMix", 4},
        {5, 9, 0, "Group/ToMix", 4},
        {5, 0, 0, "Mix/Signal", 1},
        {5, 0, 0, "Mix/SendPoint", 1},
        {5, 0, 0, "Mix/Label", 1},
        {5, 0, 0, "Mix/PEQ", 1},
        {5, 0, 0, "Mix/GEQ", 1},
        {5, 0, 0, "Mix/Comp", 1},
        {5, 0, 0, "Mix/Fader", 1},
        {5, 0, 0, "Mix/Output", 1},
        {5, 1, 0, "Mix/Label", 1},
        {5, 4, 0, "Mix/GEQ", 1},
        {5, 5, 0, "Mix/PEQ", 1},
        {5, 5, 0, "Mix/Comp", 1},
        {5, 8, 0, "Mix/Output/Phase", 1},
        {5, 8, 0, "Mix/Output/Gain", 1},
        {5, 11, 0, "Mix/Fader/Level", 1},
        {5, 12, 0, "Mix/Fader/On", 1},
    },
    {
        {6, 9, 0, "InputChannel/ToStMix", 4},
        {6, 9, 0, "StInChannel/ToStMix", 4},
        {6, 9, 0, "FxRtnChannel/ToStMix", 4},
        {6, 0, 0, "StMix/Signal", 1},
        {6, 0, 0, "StMix/SendPoint", 1},
        {6, 0, 0, "StMix/Label", 1},
        {6, 0, 0, "StMix/PEQ", 1},
        {6, 0, 0, "StMix/Comp", 1},
        {6, 0, 0, "StMix/ToMono", 1},
        {6, 0, 0, "StMix/ToStereo", 1},
        {6, 0, 0, "StMix/Fader", 1},
        {6, 0, 0, "StMix/Output", 1},
        {6, 0, 2, "InsFX", 2},
        {6, 1, 0, "StMix/Label", 1},
        {6, 4, 2, "InsFX", 2},
        {6, 5, 0, "StMix/PEQ", 1},
        {6, 5, 0, "StMix/Comp", 1},
        {6, 8, 0, "StMix/Output/Phase", 1},
        {6, 8, 0, "StMix/Output/Gain", 1},
        {6, 11, 0, "StMix/Fader/Level", 1},
        {6, 12, 0, "StMix/Fader/On", 1},
    },
    {
        {7, 0, 0, "Stereo/Label", 1},
        {7, 0, 0, "Stereo/PEQ", 1},
        {7, 0, 0, "Stereo/GEQ", 1},
        {7, 0, 0, "Stereo/Comp", 1},
        {7, 0, 0, "Stereo/Fader", 1},
        {7, 0, 0, "Stereo/Output", 1},
        {7, 1, 0, "Stereo/Label", 1},
        {7, 4, 0, "Stereo/GEQ", 1},
        {7, 5, 0, "Stereo/PEQ", 1},
        {7, 5, 0, "Stereo/Comp", 1},
        {7, 8, 0, "Stereo/Output/Phase", 1},
        {7, 8, 0, "Stereo/Output/Gain", 1},
        {7, 11, 0, "Stereo/Fader/Level", 1},
        {7, 12, 0, "Stereo/Fader/On", 1},
    },
    {
        {8, 9, 0, "InputChannel/ToMono", 4},
        {8, 9, 0, "StInChannel/ToMono", 4},
        {8, 9, 0, "FxRtnChannel/ToMono", 4},
        {8, 9, 0, "StMix/ToMono", 4},
        {8, 0, 0, "Mono/Label", 1},
        {8, 0, 0, "Mono/PEQ", 1},
        {8, 0, 0, "Mono/Comp", 1},
        {8, 0, 0, "Mono/Fader", 1},
        {8, 0, 0, "Mono/Output", 1},
        {8, 1, 0, "Mono/Label", 1},
        {8, 5, 0, "Mono/PEQ", 1},
        {8, 5, 0, "Mono/Comp", 1},
        {8, 8, 0, "Mono/Output", 1},
        {8, 11, 0, "Mono/Fader/LevelLinkWithSt", 1},
        {8, 11, 0, "Mono/Fader/Level", 1},
        {8, 11, 0, "Mono/Fader/LevelOffset", 1},
        {8, 12, 0, "Mono/Fader/On", 1},
    },
    {
        {9, 0, 0, "InputChannel/DCAGroup", 4},
        {9, 0, 0, "StInChannel/DCAGroup", 4},
        {9, 0, 0, "FxRtnChannel/DCAGroup", 4},
        {9, 0, 0, "DCA", 1},
        {9, 1, 0, "DCA/Label", 1},
        {9, 11, 0, "DCA/Fader/Level", 1},
        {9, 12, 0, "DCA/Fader/On", 1},
    },
    {
    },
    {
    },
    {
        {12, 0, 1, "BuiltIn/OutputPort", 5},
    },
    {
        {13, 10, 1, "Slot/InputPort", 5},
    },
    {
        {14, 9, 0, "Mix/ToMatrix", 4},
        {14, 9, 0, "StMix/ToMatrix", 4},
        {14, 9, 0, "Stereo/ToMatrix", 4},
        {14, 9, 0, "Mono/ToMatrix", 4},
        {14, 0, 0, "Matrix", 1},
        {14, 1, 0, "Matrix/Label", 1},
        {14, 5, 0, "Matrix/PEQ", 1},
        {14, 5, 0, "Matrix/Delay", 1},
        {14, 8, 0, "Matrix/Output/Phase", 1},
        {14, 8, 0, "Matrix/Output/Gain", 1},
        {14, 11, 0, "Matrix/Fader/Level", 1},
        {14, 12, 0, "Matrix/Fader/On", 1},
    },
};
// clang-format on

RecallSafeImplForZQ::RecallSafeImplForZQ() {}

RecallSafeImplForZQ::~RecallSafeImplForZQ() {}

// Works once per object: m_Collection doubles as the mark that it has run, so a later call fails.
// The collection is kept by pointer and must outlive this object. The second argument is ignored.
unsigned int RecallSafeImplForZQ::initialize(FieldCollection& collection, MMS::IField*, MMS::IField* sceneField)
{
    if (m_Collection != nullptr) {
        return kFailure;
    }
    m_Collection = &collection;
    // Only the settings come from the scene field when one is given, with field 3 of the
    // collection as the fallback. The protected parameters below are bound to the collection in
    // either case.
    m_Settings = sceneField != nullptr ? sceneField : collection.field(3);
    (void)m_DataFormat.setAddress(m_Settings, nullptr, "RecallSafe/DataFormat");
    // The format is checked before any setting or target address is bound, so data in another
    // format is not read through these tables.
    if (!isZQFormat(m_DataFormat)) {
        return kFailure;
    }
    for (unsigned int kind = 0; kind < KIND_NUM; ++kind) {
        // A null address ends a kind's list. Table entries left out are zero-filled, so an empty
        // kind such as 0, 10 or 11 stops at once.
        for (unsigned int row = 0; row < SETTING_ROWS && m_RecallSafeSetting[kind][row].address != nullptr; ++row) {
            const SettingRow& setting = m_RecallSafeSetting[kind][row];
            // Each row repeats its own position, which catches entries put in the wrong place.
            // Rows 0, 1 and 2 are read by refresh() as on switch, target bits and send switch, so
            // their order matters and a fourth row has no slot.
            if (setting.kind != kind || setting.row != row || row >= 3) {
                J_DBGBRK();
                continue;
            }
            (void)m_Setting[kind][row].setAddress(m_Settings, nullptr, setting.address);
        }
        // The last array slot is left for the null terminator; a row placed there would not be
        // bound here or visited by setFilter().
        for (unsigned int row = 0; row + 1 < TARGET_ROWS && m_RecallSafeTarget[kind][row].address != nullptr; ++row) {
            const TargetRow& target = m_RecallSafeTarget[kind][row];
            if (target.kind != kind) {
                J_DBGBRK();
            }
            // The field number also indexes m_Filters in setFilter(), so only fields 0 to 2 are
            // bound.
            if (target.field <= 2) {
                (void)m_Target[kind][row].setAddress(&collection, target.field, nullptr, target.address);
            }
        }
    }
    (void)m_BuiltInInputPort.setAddress(&collection, kProcessing, nullptr, "BuiltIn/InputPort");
    (void)m_SlotInputPort.setAddress(&collection, kProcessing, nullptr, "Slot/InputPort");
    (void)initializeFilters(false);
    return 0;
}

// Points a bound address at one channel. Index 0 is the item that owns the parameter and index 1
// the send or port below it; the mode from the target table says which of them the id selects.
unsigned int RecallSafeImplForZQ::placeChannel(MMSAddress& address, unsigned int kind, unsigned int mode,
                                               unsigned int id)
{
    switch (mode) {
    // Mode 0 leaves the address as it was bound; none of the rows in the target table uses it.
    case 0:
        return 0;
    case 1:
        return address.setCh(0, id);
    // Two neighbouring ids share one effect unit: ids 6 and 7 both give index 3.
    case 2:
        return address.setCh(0, id / 2);
    // Covers the channel's own sends to every destination. The results are joined with OR so that
    // a nonzero code from either call is kept.
    case 3:
        return address.setCh(0, id) | address.setCh(1, MMSAddress::CH_ANY);
    // The reverse of mode 3: sends from any source into this one destination. Effect returns come
    // in pairs per effect, so return id 5 selects effect send 2, while mix id 5 selects mix send
    // 5.
    case 4:
        return address.setCh(0, MMSAddress::CH_ANY) |
               address.setCh(1, kind == TavrinModuleInfo::TYPE_FXRN ? id / 2 : id);
    case 5:
        // Ports are numbered at index 1, so index 0 stays as it was bound.
        return address.setCh(1, id);
    default:
        return kFailure;
    }
}

// Adds the rows of one group for one module to the filters. It never removes anything, so calls
// for several groups and channels add up, and refresh() has to clear the filters before the first
// one.
unsigned int RecallSafeImplForZQ::setFilter(const TavrinModuleInfo& module, unsigned int group)
{
    const unsigned int kind = module.getType();
    const unsigned int id = module.getId();
    unsigned int rc = 0;
    // The kind indexes both tables, so one beyond them is left alone and counts as success with
    // nothing added.
    if (kind >= KIND_NUM) {
        return 0;
    }
    for (unsigned int row = 0; row + 1 < TARGET_ROWS && m_RecallSafeTarget[kind][row].address != nullptr; ++row) {
        const TargetRow& target = m_RecallSafeTarget[kind][row];
        if (target.group != group || !m_Target[kind][row].isValid()) {
            continue;
        }
        // Works on a copy: the bound address is the template for every id of this kind and must
        // not keep one channel's indexes.
        MMSAddress address(m_Target[kind][row]);
        rc = placeChannel(address, kind, target.mode, id);
        if (!failed(rc)) {
            (void)m_Filters[target.field].set(address);
        }
    }
    // Input settings of a port are stored under the port, not the channel, so no table row can
    // name them. Whole-channel safe (0) and input safe (2) look up the port patched at this
    // moment. If the patch changes afterwards, the filter keeps the old port until the next
    // refresh().
    if ((group == 0 || group == 2) && !failed(rc) && m_Collection != nullptr) {
        TavrinInputPortData port;
        if (!failed(TavrinAddressSupport::getPatchedInputPort(*m_Collection, port, module)) && port.isValid() &&
            port.kind == TavrinInputPortData::KIND_BUILTIN && m_BuiltInInputPort.isValid()) {
            MMSAddress address(m_BuiltInInputPort);
            if (!failed(address.setCh(1, port.port))) {
                (void)m_Filters[kProcessing].set(address);
            }
        }
        // The slot input that patch value 2 gives for this module is added as well, whichever port
        // the channel is patched to now.
        const TavrinInputPortData slot = TavrinAddressSupport::patchValueToInputPort(JVariant(2u), module);
        if (slot.isValid() && m_SlotInputPort.isValid()) {
            MMSAddress address(m_SlotInputPort);
            if (!failed(address.setCh(1, slot.port))) {
                (void)m_Filters[kProcessing].set(address);
            }
        }
    }
    return rc;
}

// Rebuilds the filters completely from the settings as they are now, so it has to run again after
// a setting or a patch changes. The argument is ignored, and the call fails until initialize() has
// stored the collection.
unsigned int RecallSafeImplForZQ::refresh(const ExternalInput*)
{
    if (m_Collection == nullptr) {
        return kFailure;
    }
    // Needed because setFilter() only adds; without it, a channel whose safe was switched off
    // would stay protected.
    clearFilters();
    for (unsigned int kind = 0; kind < KIND_NUM; ++kind) {
        // Skips kinds that have no on switch in the settings table, such as 0, 10 and 11.
        if (!m_Setting[kind][0].isValid()) {
            continue;
        }
        // The number of ids comes from index 2 of the on switch's address, except for slot inputs,
        // where the module information supplies it.
        const unsigned int count =
            kind == TavrinModuleInfo::TYPE_SLTI ? TavrinModuleInfo::count(kind) : m_Setting[kind][0].getChNum(2);
        for (unsigned int id = 0; id < count; ++id) {
            TavrinModuleInfo module;
            (void)module.set(kind, id);
            // Moves all three settings of the kind to the same id before any is read. This changes
            // the stored addresses themselves, so they hold the last id visited when the loop
            // ends.
            for (MMSAddress& setting : m_Setting[kind]) {
                (void)setting.setCh(2, id);
            }
            // The switch works the other way round here: 0 protects, while for the other kinds 0
            // means not safe. Slot input 4, for example, reaches the "Slot/InputPort" row of group
            // 10 and is placed with index 1 set to 4.
            if (kind == TavrinModuleInfo::TYPE_SLTI) {
                // Head-amp control off protects every slot input's head amp.
                if (readUInt(m_Setting[kind][0]) == 0) {
                    (void)setFilter(module, 10);
                    m_Used = true;
                }
                continue;
            }
            // With the on switch off, the target and send settings of the channel have no effect.
            if (readUInt(m_Setting[kind][0]) == 0) {
                continue;
            }
            const unsigned int target = readUInt(m_Setting[kind][1]);
            const unsigned int withSend = readUInt(m_Setting[kind][2]);
            // A target of 0 means the whole channel, not nothing. Output ports have no target
            // setting, so they read 0 and take this path to their single group 0 row.
            if (target == 0) {
                (void)setFilter(module, 0);
            } else {
                // Several bits may be set at once. For input channel 4, a target of 0x005 picks
                // groups 1 and 3, which protects its Label and Patch. Bit 0x040 has no entry and
                // adds nothing.
                for (const unsigned int* bit : kTargetBits) {
                    if ((target & bit[0]) != 0) {
                        (void)setFilter(module, bit[1]);
                    }
                }
            }
            // Independent of the target bits: group 9 adds what other channels send into this one.
            // For mix 2 that is send 2 of ToMix on every input, stereo input, effect return and
            // group.
            if (withSend != 0) {
                (void)setFilter(module, 9);
            }
            // Set for each channel whose switch is on, whatever its target bits selected.
            m_Used = true;
        }
    }
    return 0;
}

} // namespace MMSFUNC
