/*
 * Turns the focus bits of a scene into filters, one per field, where a set address is kept out of
 * the recall and a cleared one is recalled. initialize() ties the setting and node addresses to
 * their fields and must succeed before refresh() is used. refresh() reads the bits, sets every
 * filter completely and then lets mark() clear the nodes that the bits select. Marks are applied
 * one after another, so their order is part of the result.
 */
#include "MMSFunc/config/mmsf_FocusRecallImplForZQ.h"

#include "MMSFunc/config/mmsf_FieldIndexForZQ.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {
// These are bits, not channel numbers: mark() turns 0x1 into setAnyCh(0) and 0x2 into setAnyCh(1),
// so 0x3 opens both levels.
const unsigned int kLevel0 = 0x1;
const unsigned int kLevel1 = 0x2;
} // namespace

// The A, B and C addresses name the same collection; they are set and
// cleared by different focus bits.
const FocusRecallImplForZQ::NodeRow FocusRecallImplForZQ::m_Nodes[NODE_NUM] = {
    {INPUT_A, kMixing, "InputChannel"},
    {INPUT_B, kMixing, "InputChannel"},
    {INPUT_C, kMixing, "InputChannel"},
    {STIN_A, kMixing, "StInChannel"},
    {STIN_B, kMixing, "StInChannel"},
    {STIN_C, kMixing, "StInChannel"},
    {FXRTN_A, kMixing, "FxRtnChannel"},
    {FXRTN_B, kMixing, "FxRtnChannel"},
    {GROUP, kMixing, "Group"},
    {DCA, kMixing, "DCA"},
    {MIX, kMixing, "Mix"},
    {STMIX, kMixing, "StMix"},
    {STEREO, kMixing, "Stereo"},
    {MONO, kMixing, "Mono"},
    {static_cast<Node>(SEND_FIRST + 0), kMixing, "InputChannel/ToMix"},
    {static_cast<Node>(SEND_FIRST + 1), kMixing, "StInChannel/ToMix"},
    {static_cast<Node>(SEND_FIRST + 2), kMixing, "FxRtnChannel/ToMix"},
    {static_cast<Node>(SEND_FIRST + 3), kMixing, "Group/ToMix"},
    {static_cast<Node>(SEND_FIRST + 4), kMixing, "DCA/ToMix"},
    {static_cast<Node>(SEND_FIRST + 5), kMixing, "InputChannel/ToStMix"},
    {static_cast<Node>(SEND_FIRST + 6), kMixing, "StInChannel/ToStMix"},
    {static_cast<Node>(SEND_FIRST + 7), kMixing, "FxRtnChannel/ToStMix"},
    {static_cast<Node>(SEND_FIRST + 8), kMixing, "DCA/ToStMix"},
    {static_cast<Node>(SEND_FIRST + 9), kMixing, "InputChannel/ToFX"},
    {static_cast<Node>(SEND_FIRST + 10), kMixing, "Group/ToFX"},
    {static_cast<Node>(SEND_FIRST + 11), kMixing, "InputChannel/ToMono"},
    {FX, kFX, "FX"},
    {INSFX, kFX, "InsFX"},
    {BUILTIN_INPUT, kProcessing, "BuiltIn/InputPort"},
    {BUILTIN_OUTPUT, kProcessing, "BuiltIn/OutputPort"},
    {SLOT_INPUT, kProcessing, "Slot/InputPort"},
};

FocusRecallImplForZQ::FocusRecallImplForZQ() {}

FocusRecallImplForZQ::~FocusRecallImplForZQ() {}

unsigned int FocusRecallImplForZQ::initialize(FieldCollection& collection, MMS::IField*, MMS::IField* sceneField)
{
    // The scene's information field is required, and an object can be tied to a collection only
    // once.
    if (sceneField == nullptr || m_Collection != nullptr) {
        return kFailure;
    }
    m_Collection = &collection;
    m_Settings = sceneField;
    (void)m_DataFormat.setAddress(m_Settings, nullptr, "Focus/DataFormat");
    // A scene that isZQFormat() rejects ends here, before the target address is set.
    if (!isZQFormat(m_DataFormat)) {
        J_DBGBRK();
        return kFailure;
    }
    (void)m_Target.setAddress(m_Settings, nullptr, "Focus/ZQ/Target");
    for (const NodeRow& row : m_Nodes) {
        (void)m_Address[row.node].setAddress(&collection, row.field, nullptr, row.address);
    }
    (void)initializeFilters(true);
    return 0;
}

void FocusRecallImplForZQ::mark(Node node, bool keep, unsigned int anyLevels)
{
    // Works on a copy, because setAnyCh() changes the address and the stored one serves every
    // later refresh.
    MMSAddress address(m_Address[node]);
    if (!address.isValid()) {
        return;
    }
    if ((anyLevels & kLevel0) != 0) {
        (void)address.setAnyCh(0);
    }
    if ((anyLevels & kLevel1) != 0) {
        (void)address.setAnyCh(1);
    }
    // The field is taken from the row at position `node`, so m_Nodes must stay in the order of the
    // Node enum: SEND_FIRST is 14, and the twelve send rows take positions 14 to 25.
    AbstractFilter& target = m_Filters[m_Nodes[node].field];
    (void)(keep ? target.set(address) : target.clear(address));
}

unsigned int FocusRecallImplForZQ::refresh(const ExternalInput*)
{
    if (m_Collection == nullptr) {
        return kFailure;
    }
    JVariant value;
    (void)m_Target.getValue(value);
    const unsigned int target = value.toUInt32(nullptr);
    if (target == 0) {
        clearFilters();
        return 0;
    }
    // Everything is blocked first and then opened bit by bit. Target 0x21, FX and bus, clears FX,
    // InsFX, Mix, StMix, Stereo and Mono and leaves the other addresses set.
    for (AbstractFilter& f : m_Filters) {
        (void)f.setAll();
    }
    m_Used = true;
    if ((target & FOCUS_FX) != 0) {
        mark(FX, false, kLevel0);
        mark(INSFX, false, kLevel0);
    }
    if ((target & FOCUS_INPUT) != 0) {
        mark(INPUT_B, false, kLevel0);
        mark(STIN_B, false, kLevel0);
        mark(FXRTN_B, false, kLevel0);
        // Ports are opened at level 1, unlike the channel nodes above, which use level 0.
        mark(BUILTIN_INPUT, false, kLevel1);
        mark(SLOT_INPUT, false, kLevel1);
    }
    if ((target & FOCUS_INPUT_C) != 0) {
        mark(INPUT_C, false, kLevel0);
        mark(STIN_C, false, kLevel0);
    }
    if ((target & FOCUS_CHANNEL) != 0) {
        mark(INPUT_A, false, kLevel0);
        mark(STIN_A, false, kLevel0);
        mark(FXRTN_A, false, kLevel0);
        mark(GROUP, false, kLevel0);
        mark(DCA, false, kLevel0);
        if ((target & FOCUS_INPUT) == 0) {
            mark(INPUT_B, true, kLevel0);
            mark(STIN_B, true, kLevel0);
            mark(FXRTN_B, true, kLevel0);
        }
        if ((target & FOCUS_INPUT_C) == 0) {
            mark(INPUT_C, true, kLevel0);
            mark(STIN_C, true, kLevel0);
        }
    }
    if ((target & FOCUS_BUS) != 0) {
        mark(MIX, false, kLevel0);
        mark(STMIX, false, kLevel0);
        mark(STEREO, false, kLevel0);
        mark(MONO, false, kLevel0);
    }
    if ((target & FOCUS_OUTPUT_PORT) != 0) {
        mark(BUILTIN_OUTPUT, false, kLevel1);
    }
    if ((target & FOCUS_SEND) != 0) {
        // The range includes SEND_LAST, and both levels are opened for each send. Coming last,
        // these clears cannot be undone by the marks above.
        for (unsigned int node = SEND_FIRST; node <= SEND_LAST; ++node) {
            mark(static_cast<Node>(node), false, kLevel0 | kLevel1);
        }
    }
    return 0;
}

} // namespace MMSFUNC
