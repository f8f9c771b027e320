/*
 * Fades channel levels from those shown before a scene recall to those it set. The first recall
 * hook saves the Mixing levels in ConsoleStatus; the second compares them with the recalled ones
 * and leaves flags, start levels and targets in the Fading tree. The engine reads these through
 * registered facades, so prepareFading, startFading and repeated onTimer calls follow in that
 * order. Its slots hold fader positions, not levels, and m_fadeTbl links each slot to its
 * addresses. A fader moved in Mixing during a fade leaves it through parameterChanged.
 */
#include "TavrinCore/Fading.h"

#include "MMS/Core/IField.h"
#include "TavrinCore/TavrinInternal.h"
#include "dbgc/dbgc_stdapi.h"
#include "devctrl/devctrl_IFacade.h"
#include "jlib/JVariant.h"
#include "oswrap/oswrap.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

namespace TAVRIN {

namespace {

// Level of position 0, and also the answer for a position outside the table.
const short kMinusInfinity = -32768;
const unsigned int kPositions = 1024;
const unsigned int kNameLength = 24;

// sizeof counts the terminator, so the text must be a literal and not a pointer. The lengths
// therefore agree with the strlen plus 1 used by readSingle and writeSingle.
#define FADE_ADDRESS(text) text, sizeof(text)
#define FADE_KIND(count, kind, slot)                                                                                 \
    {                                                                                                                \
        count, FADE_ADDRESS("Fading/" kind "/On"), FADE_ADDRESS("Fading/" kind "/Level"),                          \
            FADE_ADDRESS("Fading/" kind "/Target"), FADE_ADDRESS(kind "/Fader/Level"), slot                         \
    }

unsigned int systemTick()
{
    unsigned int count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

// Atomic, so that the source can be exchanged while another thread is in onTimer or startFading.
std::atomic<Fading::TickSource> g_TickSource{systemTick};

// Levels of the 1024 fader positions, rising with the position.
struct FaderLaw {
    short levels[kPositions];
    // Five pieces with steps of 300, 100, 20, 10 and 5, finer towards the top. Each piece starts
    // from the end of the one before it: position 15 gives -9600, 33 gives -7800, 223 gives -4000,
    // 423 gives -2000 and 1023 gives 1000. The levels must keep rising, because levelToPosition
    // does a binary search on them.
    FaderLaw()
    {
        levels[0] = kMinusInfinity;
        for (int p = 1; p < static_cast<int>(kPositions); ++p) {
            int level;
            if (p <= 15) {
                level = -13800 + 300 * (p - 1);
            } else if (p <= 33) {
                level = -9600 + 100 * (p - 15);
            } else if (p <= 223) {
                level = -7800 + 20 * (p - 33);
            } else if (p <= 423) {
                level = -4000 + 10 * (p - 223);
            } else {
                level = -2000 + 5 * (p - 423);
            }
            levels[p] = static_cast<short>(level);
        }
    }
};

// The table is built once, on the first call, and is only read afterwards.
const FaderLaw& faderLaw()
{
    static const FaderLaw law;
    return law;
}

// ---------------------------------------------------------------- field access of the recall hooks

// Index range of a kind: a fade parameter varies level 1, a Mixing fader
// level level 0.
void range(bool mixing, unsigned int first, unsigned int last, unsigned int (&from)[3], unsigned int (&to)[3])
{
    from[0] = from[1] = from[2] = 0;
    to[0] = to[1] = to[2] = 0;
    const unsigned int level = mixing ? 0 : 1;
    from[level] = first;
    to[level] = last;
}

// Reads channels 0 to n - 1 into the caller's buffer, which must hold n elements of size bytes.
// True only if the field delivered them; callers skip the kind otherwise.
bool readArray(MMS::IField* field, const char* address, unsigned int length, bool mixing, unsigned int n, void* buffer,
               int type, unsigned int size, unsigned char flag)
{
    JVariantArray values(buffer, type, size, n);
    unsigned int from[3], to[3];
    range(mixing, 0, n - 1, from, to);
    return !failed(field->getPrmArray(&values, nullptr, 0, nullptr, address, length, from, to, 3, flag, 0));
}

// With fill set, buffer holds a single element that is written to the whole range from first to
// last. Without it, buffer holds one element for each channel of the range. The result of the
// write is dropped.
void writeArray(MMS::IField* field, const char* address, unsigned int length, unsigned int first, unsigned int last,
                void* buffer, int type, unsigned int size, bool fill)
{
    JVariantArray values(buffer, type, size, fill ? 1 : last - first + 1);
    unsigned int from[3], to[3];
    range(false, first, last, from, to);
    (void)field->setPrmArray(values, nullptr, address, length, from, to, 3, 0, fill ? 1 : 0, 0, 0, 0, nullptr);
}

void writeLevels(MMS::IField* field, const char* address, unsigned int length, unsigned int first, unsigned int last,
                 short* levels)
{
    // The array is indexed by channel, so the run starts at levels + first: a run of channels 3 to
    // 5 sends levels[3] to levels[5].
    writeArray(field, address, length, first, last, levels + first, JVariant::TYPE_INT32, 2, false);
}

void writeFlags(MMS::IField* field, const char* address, unsigned int length, unsigned int n, unsigned char* flags)
{
    writeArray(field, address, length, 0, n - 1, flags, JVariant::TYPE_UINT32, 1, false);
}

void fillFlags(MMS::IField* field, const char* address, unsigned int length, unsigned int n, unsigned char flag)
{
    writeArray(field, address, length, 0, n - 1, &flag, JVariant::TYPE_UINT32, 1, true);
}

// value is assigned even when the read fails, so callers must look at the return code before they
// use it.
unsigned int readSingle(MMS::IField* field, const char* address, unsigned int& value)
{
    const unsigned int zeros[2] = {0, 0};
    JVariant v;
    const unsigned int rc = field->getPrm(&v, nullptr, nullptr, address, static_cast<unsigned int>(std::strlen(address) + 1),
                                          zeros, 2, 1, 0);
    value = v.toUInt32();
    return rc;
}

unsigned int writeSingle(MMS::IField* field, const char* address, const JVariant& value)
{
    const unsigned int zeros[2] = {0, 0};
    return field->setPrm(value, nullptr, address, static_cast<unsigned int>(std::strlen(address) + 1), zeros, 2, 0, 0,
                         0, 0, nullptr);
}

} // namespace

// The slot number of a row indexes m_Slots, so it must be unique and below kKindNum. The channel
// count sizes the slot's vectors and bounds every range that is read or written; the largest is
// 40, which the kMaxChannels buffers have to hold.
const Fading::FadeKind Fading::m_fadeTbl[kKindNum] = {
    FADE_KIND(40, "InputChannel", 0), FADE_KIND(4, "StInChannel", 1), FADE_KIND(4, "FxRtnChannel", 2),
    FADE_KIND(16, "Group", 3),        FADE_KIND(8, "Mix", 4),         FADE_KIND(12, "StMix", 5),
    FADE_KIND(4, "Matrix", 6),        FADE_KIND(4, "FxBus", 7),       FADE_KIND(2, "Stereo", 8),
    FADE_KIND(1, "Mono", 9),          FADE_KIND(8, "DCA", 10),
};

#undef FADE_KIND
#undef FADE_ADDRESS

short Fading::positionToLevel(int position)
{
    return position >= 0 && position < static_cast<int>(kPositions) ? faderLaw().levels[position] : kMinusInfinity;
}

// Finds the first position whose level is not below the given one, so a level between two steps
// goes to the upper one: -9550 lies between position 15 (-9600) and 16 (-9500) and gives 16. A
// level taken from the table gives back its own position.
int Fading::levelToPosition(short level)
{
    const short* levels = faderLaw().levels;
    return static_cast<int>(std::lower_bound(levels, levels + kPositions, level) - levels);
}

void Fading::setTickSource(TickSource source)
{
    // Null brings the system's millisecond count back.
    g_TickSource.store(source != nullptr ? source : systemTick);
}

// ---------------------------------------------------------------- recall hooks

unsigned int Fading::preRecallOperation(MMS::IField* mixing, MMS::IField* consoleStatus, MMS::IField* fading)
{
    if (mixing == nullptr || consoleStatus == nullptr || fading == nullptr) {
        return kFailed;
    }
    unsigned int running = 0;
    // Without this value it is unknown whether a fade is running, so the hook gives up before it
    // changes anything.
    if (failed(readSingle(consoleStatus, "Fading/On", running))) {
        return kFailed;
    }
    // Must run while Mixing still holds the levels from before the recall: the copy made here is
    // what postRecallOperation later takes as the start of the fade.
    for (const FadeKind& kind : m_fadeTbl) {
        const unsigned int n = kind.channels;
        short levels[kMaxChannels] = {};
        if (!readArray(mixing, kind.faderAddress, kind.faderLength, true, n, levels, JVariant::TYPE_INT32, 2, 1)) {
            continue;
        }
        unsigned char fadingOn[kMaxChannels] = {};
        // The flags matter only while a fade runs. If they cannot be read, all channels are
        // treated as not fading and take their Mixing level.
        if (running != 0 &&
            readArray(fading, kind.onAddress, kind.onLength, false, n, fadingOn, JVariant::TYPE_UINT32, 1, 0)) {
            // Channels still fading keep the level the fade has reached.
            for (unsigned int j = 0; j < n;) {
                if (fadingOn[j] != 0) {
                    ++j;
                    continue;
                }
                // Collects neighbouring channels that do not fade into one write. Flags 0, 0, 1, 0
                // give the runs 0 to 1 and 3 to 3, and channel 2 is left alone.
                unsigned int end = j;
                while (end + 1 < n && fadingOn[end + 1] == 0) {
                    ++end;
                }
                writeLevels(consoleStatus, kind.levelAddress, kind.levelLength, j, end, levels);
                j = end + 1;
            }
        } else {
            writeLevels(consoleStatus, kind.levelAddress, kind.levelLength, 0, n - 1, levels);
        }
        // Every channel of the kind is flagged for now; postRecallOperation replaces these flags
        // with its selection, or clears them when the scene does not fade.
        fillFlags(consoleStatus, kind.onAddress, kind.onLength, n, 1);
    }
    return 0;
}

unsigned int Fading::postRecallOperation(MMS::IField* mixing, MMS::IField* consoleStatus, MMS::IField* fading,
                                         MMS::IField* sceneInfo)
{
    if (mixing == nullptr || consoleStatus == nullptr || fading == nullptr || sceneInfo == nullptr) {
        return kFailed;
    }
    unsigned int fade = 0;
    unsigned int time = 0;
    if (failed(readSingle(sceneInfo, "Fading/On", fade)) || failed(readSingle(sceneInfo, "Fading/FadeTime", time))) {
        return kFailed;
    }
    (void)writeSingle(fading, "Fading/Time", JVariant(time));
    // A fade time of 0 is handled like a scene without fading, so the engine never gets a fade of
    // no length.
    const bool on = fade != 0 && time != 0;
    for (const FadeKind& kind : m_fadeTbl) {
        const unsigned int n = kind.channels;
        if (!on) {
            // Flags left by an earlier scene have to go from both trees, or its channels would
            // still count as fading.
            fillFlags(fading, kind.onAddress, kind.onLength, n, 0);
            fillFlags(consoleStatus, kind.onAddress, kind.onLength, n, 0);
            continue;
        }
        // selected starts as the scene's choice of channels, shown as the level before the recall
        // and recalled as the level after it.
        unsigned char selected[kMaxChannels] = {};
        short shown[kMaxChannels] = {};
        short recalled[kMaxChannels] = {};
        if (!readArray(sceneInfo, kind.onAddress, kind.onLength, false, n, selected, JVariant::TYPE_UINT32, 1, 0) ||
            !readArray(consoleStatus, kind.levelAddress, kind.levelLength, false, n, shown, JVariant::TYPE_INT32, 2,
                       0) ||
            !readArray(mixing, kind.faderAddress, kind.faderLength, true, n, recalled, JVariant::TYPE_INT32, 2, 0)) {
            continue;
        }
        for (unsigned int j = 0; j < n; ++j) {
            if (selected[j] != 0 && shown[j] == recalled[j]) {
                selected[j] = 0; // nothing to fade
            }
            // A channel that does not fade shows its recalled level at once. With shown -2000 and
            // recalled -4000, a selected channel keeps -2000 as its start, while an unselected one
            // gets -4000.
            if (selected[j] == 0) {
                shown[j] = recalled[j];
            }
        }
        // Fading gets flags, start levels and targets for the engine; ConsoleStatus gets the same
        // flags and levels for display, but no targets.
        writeFlags(fading, kind.onAddress, kind.onLength, n, selected);
        writeLevels(fading, kind.levelAddress, kind.levelLength, 0, n - 1, shown);
        writeLevels(fading, kind.targetAddress, kind.targetLength, 0, n - 1, recalled);
        writeFlags(consoleStatus, kind.onAddress, kind.onLength, n, selected);
        writeLevels(consoleStatus, kind.levelAddress, kind.levelLength, 0, n - 1, shown);
    }
    // Written last, when the arrays are in place: prepareFading reads this flag to decide whether
    // there is a fade at all.
    return failed(writeSingle(consoleStatus, "Fading/On", JVariant(on ? 1u : 0u))) ? kFailed : 0;
}

// ---------------------------------------------------------------- engine

Fading::Fading()
    : m_Active(false), m_Duration(0), m_Elapsed(0), m_LastTick(0), m_Prepared(false), m_LastAnnounce(0),
      m_ExportBuffer(nullptr), m_ExportSize(0), m_FadingNode{0, 0, 0}, m_FadingDepth(0), m_StatusNode{0, 0, 0},
      m_StatusDepth(0)
{
    for (Entry& entry : m_Registry) {
        entry.name = nullptr;
        entry.facade = nullptr;
    }
    // The vectors get their full size here. prepareKind and fadeOperation compare the sizes with
    // the channel count and pass over a slot that does not match.
    for (const FadeKind& kind : m_fadeTbl) {
        Slot& slot = m_Slots[kind.slot];
        slot.on.assign(kind.channels, 0);
        slot.start.assign(kind.channels, 0);
        slot.target.assign(kind.channels, 0);
        slot.delta.assign(kind.channels, 0);
        std::memset(slot.onNode, 0, sizeof(slot.onNode));
        std::memset(slot.levelNode, 0, sizeof(slot.levelNode));
        std::memset(slot.targetNode, 0, sizeof(slot.targetNode));
        slot.onValid = slot.levelValid = slot.targetValid = false;
    }
}

// Only the export buffer is owned; the registered facades are not deleted.
Fading::~Fading()
{
    delete[] m_ExportBuffer;
}

// Stores the name pointer and not a copy, so the string must outlive the registration. Names are
// compared over at most 24 characters. Registering "Fading" or "ConsoleStatus" also resolves the
// addresses the engine needs, so both must be registered before prepareFading.
unsigned int Fading::registerFacade(const char* name, DeviceControl::IFacade* facade)
{
    if (name == nullptr || facade == nullptr) {
        return 0x80000001u;
    }
    Entry* free = nullptr;
    // The search goes on after a free entry is found, because a duplicate name may still follow in
    // a later one.
    for (Entry& entry : m_Registry) {
        if (entry.name != nullptr && std::strncmp(entry.name, name, kNameLength) == 0) {
            return 0x80000005u;
        }
        if (entry.name == nullptr && free == nullptr) {
            free = &entry;
        }
    }
    if (free == nullptr) {
        return 0x80000004u;
    }
    free->name = name;
    free->facade = facade;
    if (std::strncmp(name, "Fading", kNameLength) == 0) {
        delete[] m_ExportBuffer;
        m_ExportBuffer = nullptr;
        m_ExportSize = 0;
        // The size is asked for only if the node was resolved. When either call fails, node, depth
        // and size go back to 0 and no buffer is allocated; announceFadingLevel then returns an
        // error, but the fade itself still moves the levels in Fading.
        if (failed(facade->cnvStrToFastAddr(m_FadingNode, &m_FadingDepth, 3, nullptr, "Fading", 7)) ||
            failed(facade->getExportDataSizeFast(&m_ExportSize, nullptr, m_FadingNode, m_FadingDepth, 1))) {
            std::memset(m_FadingNode, 0, sizeof(m_FadingNode));
            m_FadingDepth = 0;
            m_ExportSize = 0;
        }
        if (m_ExportSize > 0) {
            m_ExportBuffer = new (std::nothrow) unsigned char[m_ExportSize];
        }
        for (const FadeKind& kind : m_fadeTbl) {
            Slot& slot = m_Slots[kind.slot];
            unsigned int depth = 0;
            // A failed conversion does not withdraw the validity gained in an earlier
            // registration. The same holds for the level and target addresses below.
            slot.onValid = !failed(facade->cnvStrToFastAddr(slot.onNode, &depth, 3, nullptr, kind.onAddress,
                                                            kind.onLength)) || slot.onValid;
            slot.levelValid = !failed(facade->cnvStrToFastAddr(slot.levelNode, &depth, 3, nullptr, kind.levelAddress,
                                                               kind.levelLength)) || slot.levelValid;
            slot.targetValid = !failed(facade->cnvStrToFastAddr(slot.targetNode, &depth, 3, nullptr,
                                                                kind.targetAddress, kind.targetLength)) ||
                               slot.targetValid;
        }
    } else if (std::strncmp(name, "ConsoleStatus", kNameLength) == 0) {
        if (failed(facade->cnvStrToFastAddr(m_StatusNode, &m_StatusDepth, 3, nullptr, "Fading", 7))) {
            std::memset(m_StatusNode, 0, sizeof(m_StatusNode));
            m_StatusDepth = 0;
        }
    }
    return 0;
}

// Hands the pointer back through facade if one is given, and frees the entry for another name.
// Resolved addresses and the export buffer stay as they are; the engine notices the missing facade
// by its own search.
unsigned int Fading::unregisterFacade(const char* name, DeviceControl::IFacade** facade)
{
    if (name == nullptr) {
        return 0x80000001u;
    }
    for (Entry& entry : m_Registry) {
        if (entry.name != nullptr && std::strncmp(entry.name, name, kNameLength) == 0) {
            if (facade != nullptr) {
                *facade = entry.facade;
            }
            entry.name = nullptr;
            entry.facade = nullptr;
            return 0;
        }
    }
    return 0x80000005u;
}

DeviceControl::IFacade* Fading::searchFacade(const char* name) const
{
    if (name == nullptr) {
        return nullptr;
    }
    for (const Entry& entry : m_Registry) {
        if (entry.name != nullptr && std::strncmp(entry.name, name, kNameLength) == 0) {
            return entry.facade;
        }
    }
    return nullptr;
}

// Returns pointers into the slot, not copies, and does not say whether the addresses were
// resolved. Outputs passed as null are skipped.
unsigned int Fading::getFastAddr(unsigned int slot, unsigned int** on, unsigned int** level, unsigned int** target)
{
    if (slot >= kKindNum) {
        return kFailed;
    }
    if (on != nullptr) {
        *on = m_Slots[slot].onNode;
    }
    if (level != nullptr) {
        *level = m_Slots[slot].levelNode;
    }
    if (target != nullptr) {
        *target = m_Slots[slot].targetNode;
    }
    return 0;
}

// The pointers lead straight into the slot's vectors, so writing through them changes the running
// fade. Start, target and delta are fader positions once prepareKind has run.
unsigned int Fading::getArrays(unsigned int slot, unsigned char** on, short** start, short** target, short** delta)
{
    if (slot >= kKindNum) {
        return kFailed;
    }
    Slot& s = m_Slots[slot];
    if (on != nullptr) {
        if (s.on.empty()) {
            return kFailed;
        }
        *on = s.on.data();
    }
    short** outs[] = {start, target, delta};
    std::vector<short>* vectors[] = {&s.start, &s.target, &s.delta};
    for (unsigned int i = 0; i < 3; ++i) {
        // Outputs are filled in turn, so a failure here can leave earlier ones already set.
        if (outs[i] != nullptr) {
            if (vectors[i]->empty()) {
                return kFailed;
            }
            *outs[i] = vectors[i]->data();
        }
    }
    return 0;
}

// Sets one channel in both trees, so that the display follows without waiting for the next
// announcement. The fast address was resolved on the Fading facade, which is why ConsoleStatus is
// addressed by text.
void Fading::writeLevel(const FadeKind& kind, unsigned int channel, short level, DeviceControl::IFacade& fading,
                        DeviceControl::IFacade& status)
{
    const unsigned int indices[3] = {0, channel, 0};
    const JVariant value(level);
    (void)fading.setPrmFast(value, nullptr, m_Slots[kind.slot].levelNode, indices, 3, 0, 1, 0, nullptr);
    (void)status.setPrm(value, nullptr, kind.levelAddress, kind.levelLength, indices, 3, 0, 1, 0, nullptr);
}

void Fading::clearFlag(const FadeKind& kind, unsigned int channel, DeviceControl::IFacade& fading,
                       DeviceControl::IFacade& status)
{
    const unsigned int indices[3] = {0, channel, 0};
    const JVariant value(static_cast<unsigned char>(0));
    // The local flag is the one fadeOperation looks at, so the channel is left out from the next
    // step on.
    m_Slots[kind.slot].on[channel] = 0;
    (void)fading.setPrmFast(value, nullptr, m_Slots[kind.slot].onNode, indices, 3, 0, 1, 0, nullptr);
    (void)status.setPrm(value, nullptr, kind.onAddress, kind.onLength, indices, 3, 0, 1, 0, nullptr);
}

void Fading::prepareKind(const FadeKind& kind, DeviceControl::IFacade& fading, DeviceControl::IFacade& status,
                         bool& something)
{
    Slot& s = m_Slots[kind.slot];
    const unsigned int n = kind.channels;
    // A kind with an unresolved address or a wrong vector size is passed over and adds nothing to
    // the fade.
    if (s.on.size() != n || s.start.size() != n || s.target.size() != n || s.delta.size() != n || !s.onValid ||
        !s.levelValid || !s.targetValid) {
        return;
    }
    // While a fade runs the old targets and flags are still needed.
    short* newTargets = nullptr;
    unsigned char* oldOn = nullptr;
    // The reads below overwrite the flags, and would overwrite the old targets as well. Both are
    // set aside so that a channel in mid-fade can continue from where it is.
    if (m_Active) {
        newTargets = new (std::nothrow) short[n];
        oldOn = new (std::nothrow) unsigned char[n];
        if (oldOn != nullptr) {
            std::memcpy(oldOn, s.on.data(), n);
        }
    }
    // If an allocation failed, channels in mid-fade are treated like new ones and start from the
    // level read from Fading.
    const bool merge = newTargets != nullptr && oldOn != nullptr;
    short* targets = newTargets != nullptr ? newTargets : s.target.data();
    const unsigned int first[3] = {0, 0, 0};
    const unsigned int last[3] = {0, n - 1, 0};
    JVariantArray onValues(s.on.data(), JVariant::TYPE_UINT32, 1, n);
    JVariantArray levelValues(s.start.data(), JVariant::TYPE_INT32, 2, n);
    JVariantArray targetValues(targets, JVariant::TYPE_INT32, 2, n);
    if (!failed(fading.getPrmArrayFast(&onValues, nullptr, 0, nullptr, s.onNode, first, last, 3, 0)) &&
        !failed(fading.getPrmArrayFast(&levelValues, nullptr, 0, nullptr, s.levelNode, first, last, 3, 0)) &&
        !failed(fading.getPrmArrayFast(&targetValues, nullptr, 0, nullptr, s.targetNode, first, last, 3, 0))) {
        for (unsigned int j = 0; j < n; ++j) {
            // targets holds levels, while s.target takes positions. Without a separate buffer the
            // two are the same array, so targets[j] has to be used as a level before s.target[j]
            // is assigned.
            const int newTarget = levelToPosition(targets[j]);
            if (s.on[j] == 0) {
                // A channel outside the fade goes to its target at once.
                writeLevel(kind, j, targets[j], fading, status);
                s.start[j] = static_cast<short>(levelToPosition(s.start[j]));
                s.target[j] = static_cast<short>(newTarget);
                s.delta[j] = static_cast<short>(s.target[j] - s.start[j]);
                continue;
            }
            if (merge && oldOn[j] != 0) {
                // The new scene wants the target this channel is already heading for: it is set
                // there directly, and the delta of 0 clears its flag below.
                if (newTarget == s.target[j]) {
                    s.start[j] = static_cast<short>(newTarget);
                    writeLevel(kind, j, targets[j], fading, status);
                } else {
                    // Continue from the position the running fade has reached.
                    const int from = s.target[j] - s.delta[j];
                    // The read has replaced s.start, so the old start is recovered as target minus
                    // delta. With target 600, delta 400 and 1000 of 4000 ms elapsed, from is 200
                    // and reached is 300. This needs the old m_Elapsed and m_Duration, which
                    // prepareFading replaces only after all kinds are done.
                    const int reached = m_Duration != 0 ? from + s.delta[j] * static_cast<int>(m_Elapsed) /
                                                                     static_cast<int>(m_Duration)
                                                        : s.target[j];
                    s.start[j] = static_cast<short>(reached);
                }
            } else {
                s.start[j] = static_cast<short>(levelToPosition(s.start[j]));
            }
            s.target[j] = static_cast<short>(newTarget);
            s.delta[j] = static_cast<short>(s.target[j] - s.start[j]);
            // Two different levels can fall on the same position; such a channel has no way to go
            // and leaves the fade here.
            if (s.delta[j] != 0) {
                something = true;
            } else {
                clearFlag(kind, j, fading, status);
            }
        }
    }
    delete[] newTargets;
    delete[] oldOn;
}

// Turns what postRecallOperation wrote into start, target and delta positions. It returns 0 also
// when there is nothing to fade; in that case m_Prepared is not set by this call. A fade still
// running is merged into the new one or, with nothing left to fade, ended.
unsigned int Fading::prepareFading()
{
    DeviceControl::IFacade* fading = searchFacade("Fading");
    DeviceControl::IFacade* status = searchFacade("ConsoleStatus");
    if (fading == nullptr || status == nullptr) {
        return 0x80000003u;
    }
    const unsigned int zeros[2] = {0, 0};
    unsigned int duration = 0;
    JVariant on;
    if (!failed(status->getPrm(&on, nullptr, nullptr, "Fading/On", 10, zeros, 2, 0)) && on.toUInt32() != 0) {
        JVariant time;
        const unsigned int t =
            failed(fading->getPrm(&time, nullptr, nullptr, "Fading/Time", 12, zeros, 2, 0)) ? 0 : time.toUInt32();
        unsigned int scale = 1;
        if (failed(fading->getPrmScaling(&scale, nullptr, "Fading/Time", 12)) || scale == 0) {
            scale = 1;
        }
        // Converts to milliseconds: a time of 25 with a scale of 10 gives 2500.
        duration = t * 1000u / scale;
    }
    // Reached when the scene does not fade, when a read failed or when the time is 0. A fade still
    // running is finished at its targets.
    if (duration == 0) {
        if (m_Active) {
            (void)stopFading();
        }
        return 0;
    }
    DeviceControl::IFacade* mixing = searchFacade("Mixing");
    if (mixing != nullptr) {
        // The levels the recall wrote are no user moves.
        unsigned char changed = 0;
        (void)mixing->isChangedFast(&changed, nullptr, nullptr, nullptr, 0, 1);
    }
    bool something = false;
    for (const FadeKind& kind : m_fadeTbl) {
        prepareKind(kind, *fading, *status, something);
    }
    // No channel has any distance to cover, so no fade is prepared.
    if (!something) {
        return m_Active ? stopFading() : 0;
    }
    m_Prepared = true;
    m_Duration = duration;
    m_Elapsed = 0;
    m_LastAnnounce = 0;
    (void)dbgPrintf("Fading Start(%dms)\n", static_cast<int>(duration));
    return 0;
}

// Needs a prepareFading that found something to fade, and uses it up: a second call without a new
// preparation fails.
unsigned int Fading::startFading()
{
    if (!m_Prepared) {
        return kFailed;
    }
    m_Active = true;
    // Taken here and not in prepareFading, so that the time between the two calls does not count
    // as fading time.
    m_LastTick = g_TickSource.load()();
    m_Prepared = false;
    return 0;
}

// Does not freeze the faders: with time and duration both 0, fadeOperation takes the fade as
// finished and puts each fading channel on its target. The fade is inactive afterwards even if
// that reports an error.
unsigned int Fading::stopFading()
{
    const unsigned int result = fadeOperation(0, 0);
    m_Active = false;
    m_Prepared = false;
    return result;
}

// Advances the fade by the time measured since the last call. A step of 0xFFFFFFFF ends it at
// once, without asking the tick source.
unsigned int Fading::onTimer(unsigned int step)
{
    if (!m_Active) {
        return 0;
    }
    bool finish = step == 0xFFFFFFFFu;
    if (!finish) {
        const unsigned int now = g_TickSource.load()();
        // The caller's step is used only if the count has not moved forward, for example after it
        // wrapped to 0. With a last tick of 1000 and now 1020, the step becomes 20 whatever was
        // passed.
        if (now > m_LastTick) {
            step = now - m_LastTick;
        }
        m_LastTick = now;
        m_Elapsed += step;
        finish = m_Elapsed >= m_Duration;
    }
    const unsigned int result = finish ? fadeOperation(m_Duration, m_Duration) : fadeOperation(m_Elapsed, m_Duration);
    // After a failure the fade stays active, so the next timer call tries to finish it again.
    if (!failed(result) && finish) {
        m_Active = false;
        m_Elapsed = m_Duration;
    }
    return result;
}

// Writes the levels for one moment of the fade and returns the number of channels moved, or an
// error code. A time at or past duration means the end: targets are written exactly, flags are
// cleared and ConsoleStatus is told.
unsigned int Fading::fadeOperation(unsigned int time, unsigned int duration)
{
    DeviceControl::IFacade* fading = searchFacade("Fading");
    DeviceControl::IFacade* status = searchFacade("ConsoleStatus");
    if (fading == nullptr || status == nullptr) {
        return 0x80000003u;
    }
    const bool finished = time >= duration;
    unsigned int moved = 0;
    for (const FadeKind& kind : m_fadeTbl) {
        Slot& s = m_Slots[kind.slot];
        const unsigned int n = kind.channels;
        if (s.on.size() != n || s.start.size() != n || s.target.size() != n || s.delta.size() != n || !s.onValid ||
            !s.levelValid) {
            continue;
        }
        // Filled only for fading channels. That is enough, because a run never includes a channel
        // whose flag is 0.
        short levels[kMaxChannels];
        auto writeRun = [&](unsigned int first, unsigned int last, unsigned char markSelf) {
            JVariantArray values(levels + first, JVariant::TYPE_INT32, 2, last - first + 1);
            const unsigned int from[3] = {0, first, 0};
            const unsigned int to[3] = {0, last, 0};
            (void)fading->setPrmArrayFast(values, nullptr, s.levelNode, from, to, 3, 0, 0, markSelf, 0, nullptr);
        };
        int runStart = -1;
        for (unsigned int j = 0; j < n; ++j) {
            if (s.on[j] == 0) {
                if (runStart >= 0) {
                    writeRun(static_cast<unsigned int>(runStart), j - 1, 0);
                    runStart = -1;
                }
                continue;
            }
            // Moves evenly in positions, not in levels. With start 200, delta 400 and 1000 of 4000
            // ms, the position is 300 and the level -3230. The division never sees a duration of
            // 0, since finished is then true; the end takes the target itself and so has no
            // rounding.
            const int position = !finished ? s.start[j] + s.delta[j] * static_cast<int>(time) / static_cast<int>(duration)
                                           : s.target[j];
            levels[j] = positionToLevel(position);
            ++moved;
            if (runStart < 0) {
                runStart = static_cast<int>(j);
            }
        }
        if (runStart >= 0) {
            writeRun(static_cast<unsigned int>(runStart), n - 1, 1);
        }
        // One element is filled over the whole kind. This comes before the announcement, so the
        // exported block already holds the cleared flags.
        if (finished) {
            unsigned char off = 0;
            JVariantArray values(&off, JVariant::TYPE_UINT32, 1, 1);
            const unsigned int from[3] = {0, 0, 0};
            const unsigned int to[3] = {0, n - 1, 0};
            (void)fading->setPrmArrayFast(values, nullptr, s.onNode, from, to, 3, 0, 1, 1, 0, nullptr);
        }
    }
    // Spaces the announcements out: one is made only when sendableCount, for the time since the
    // last, covers the channels moved in this step. The end is always announced, so the display
    // gets the final levels.
    if (finished || sendableCount(time - m_LastAnnounce) >= moved) {
        (void)announceFadingLevel();
        m_LastAnnounce = time;
    }
    if (finished) {
        const unsigned int zeros[2] = {0, 0};
        // Comes after the announcement, which copies the flag from ConsoleStatus to Fading and
        // back with the block.
        if (failed(status->setPrm(JVariant(0), nullptr, "Fading/On", 10, zeros, 2, 0, 1, 0, nullptr))) {
            return 0x80000006u;
        }
    }
    return moved;
}

unsigned int Fading::announceFadingLevel()
{
    DeviceControl::IFacade* fading = searchFacade("Fading");
    DeviceControl::IFacade* status = searchFacade("ConsoleStatus");
    if (fading == nullptr || status == nullptr || m_ExportBuffer == nullptr) {
        return 0x80000003u;
    }
    const unsigned int zeros[3] = {0, 0, 0};
    // The block carries the node's "On" too, which only the recall hooks and
    // a fade's end set in ConsoleStatus: it goes with the value it has there.
    JVariant on;
    if (!failed(status->getPrm(&on, nullptr, nullptr, "Fading/On", 10, zeros, 2, 0))) {
        (void)fading->setPrm(on, nullptr, "Fading/On", 10, zeros, 2, 0, 0, 0, nullptr);
    }
    unsigned int size = 0;
    // m_ExportSize is the room in the buffer, while size receives the amount exported, and only
    // that much is imported. If the export fails, ConsoleStatus keeps its earlier levels.
    if (!failed(fading->exportDataFast(m_ExportBuffer, &size, m_ExportSize, nullptr, m_FadingNode, zeros,
                                       m_FadingDepth, 1, 0, 0, 1, nullptr))) {
        (void)status->importDataFast(m_ExportBuffer, size, nullptr, 0, nullptr, m_StatusNode, zeros, m_StatusDepth, 0,
                                     0, 0, nullptr);
    }
    return 0;
}

// Takes channels out of a running fade when their Mixing fader has changed, so that the next timer
// step does not overwrite the new level. Other roots, and calls while no fade is active, are
// ignored.
unsigned int Fading::parameterChanged(const char* root)
{
    if (!m_Active || root == nullptr || std::strcmp(root, "Mixing") != 0) {
        return 0;
    }
    DeviceControl::IFacade* mixing = searchFacade("Mixing");
    if (mixing == nullptr) {
        return 0;
    }
    DeviceControl::IFacade* fading = searchFacade("Fading");
    DeviceControl::IFacade* status = searchFacade("ConsoleStatus");
    if (fading == nullptr || status == nullptr) {
        return 0x80000003u;
    }
    unsigned int result = 0;
    unsigned int roots = 0;
    result = mixing->getRootNum(&roots);
    bool cleared = false;
    for (unsigned int r = 0; r < roots; ++r) {
        char name[kNameLength + 1] = {};
        if (failed(mixing->getRootIdentifier(name, r))) {
            name[0] = '\0';
        }
        for (const FadeKind& kind : m_fadeTbl) {
            Slot& s = m_Slots[kind.slot];
            if (s.on.empty() || !s.onValid) {
                continue;
            }
            unsigned int channels[5] = {};
            unsigned int depth = 0;
            const unsigned int* after = nullptr;
            unsigned int afterDepth = 0;
            // Walks through the changed channels of this kind, each call continuing after the one
            // found before, until the call reports a failure.
            for (;;) {
                unsigned int next[5] = {};
                result = mixing->getChangedPrmCh(next, &depth, 5, name, kind.faderAddress, kind.faderLength, after,
                                                 afterDepth, 1);
                if (failed(result)) {
                    break;
                }
                // after points at channels, so the result is received in next first and copied
                // over only when the call has succeeded.
                std::memcpy(channels, next, sizeof(channels));
                after = channels;
                afterDepth = depth;
                // The channel stands at level 0 of a Mixing address, unlike the fade parameters,
                // where it is at level 1.
                const unsigned int channel = channels[0];
                if (channel < kind.channels && s.on[channel] != 0) {
                    clearFlag(kind, channel, *fading, *status);
                    cleared = true;
                }
            }
        }
    }
    // When the last fading channel has been taken out, the fade becomes inactive and onTimer
    // returns without writing. As long as one flag is left in any slot, the others fade on.
    if (cleared) {
        bool anyOn = false;
        for (const Slot& s : m_Slots) {
            anyOn = anyOn || std::any_of(s.on.begin(), s.on.end(), [](unsigned char f) { return f != 0; });
        }
        if (!anyOn) {
            m_Active = false;
        }
    }
    return result;
}

} // namespace TAVRIN
