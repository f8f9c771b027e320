/*
 * Keeps one patch for each console input and up to 576 for each console output, all guarded by one
 * mutex. Setting a patch marks it as waiting for sync; a caller finds such entries with
 * getSyncWaitingPatch and takes the mark off with clearSyncFlag. The mutex is not recursive, so
 * the private helpers take no lock and the public methods do not call each other.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDantePatchHolder.h"

#include "jlib/jlib_log.h"

#include <cstring>

namespace TAVRIN {

namespace {
constexpr uint32_t kHolderOk = 0;
constexpr uint32_t kHolderFailed = 0x80000000u;
constexpr int16_t kFree = -1;
}  // namespace

TavrinDantePatchHolder::TavrinDantePatchHolder()
{
    // Channel 0 is a usable number, so zeroed memory would not read as free; the marker -1 has to
    // be written into every entry.
    const Entry free{kFree, 0, {}, false};
    for (Entry& e : m_Input) {
        e = free;
    }
    for (Entry(&output)[kOutputEntries] : m_Output) {
        for (Entry& e : output) {
            e = free;
        }
    }
}

bool TavrinDantePatchHolder::isMatchDevice(uint16_t unitId, const char* name, const Entry& entry)
{
    return entry.unitId == unitId && name != nullptr && std::strncmp(entry.name, name, kNameSize) == 0;
}

void TavrinDantePatchHolder::copyName(char* out, const char* name, uint32_t length)
{
    std::memset(out, 0, kNameSize);
    // At most 31 bytes are copied into the zeroed 32, so the stored name ends with a zero byte
    // even when length is larger.
    const size_t n = strnlen(name, length < kNameSize ? length : kNameSize - 1);
    std::memcpy(out, name, n);
}

// The caller must hold m_Lock for as long as it uses the pointer. For an input the entry number is
// ignored, since there is only one.
TavrinDantePatchHolder::Entry* TavrinDantePatchHolder::entryAt(PATCH_DIRECTION direction, uint8_t index, uint16_t entry)
{
    if (index >= kChannels) {
        return nullptr;
    }
    if (direction == PATCH_INPUT) {
        return &m_Input[index];
    }
    return direction == PATCH_OUTPUT && entry < kOutputEntries ? &m_Output[index][entry] : nullptr;
}

const TavrinDantePatchHolder::Entry* TavrinDantePatchHolder::entryAt(PATCH_DIRECTION direction, uint8_t index,
                                                                     uint16_t entry) const
{
    return const_cast<TavrinDantePatchHolder*>(this)->entryAt(direction, index, entry);
}

uint32_t TavrinDantePatchHolder::setPatch(PATCH_DIRECTION direction, uint8_t index, int16_t channel, uint16_t unitId,
                                          const char* name, uint32_t nameLength, bool set)
{
    // Channel -1 is accepted only when clearing an input, which is found by index alone. Clearing
    // an output needs the real channel, because channel and device together pick the entry.
    if (unitId == 0 || nameLength >= kNameSize || name == nullptr || index >= kChannels ||
        (channel == kFree && (direction == PATCH_OUTPUT || set)) || direction > PATCH_OUTPUT) {
        return kHolderFailed;
    }
    char wanted[kNameSize];
    copyName(wanted, name, nameLength);
    std::lock_guard<std::mutex> hold(m_Lock);
    Entry* target = nullptr;
    if (direction == PATCH_INPUT) {
        target = &m_Input[index];
    } else {
        Entry(&output)[kOutputEntries] = m_Output[index];
        // An existing entry for the same channel and device is reused, so setting a patch twice
        // does not take a second place but marks it as waiting again.
        for (Entry& e : output) {
            if (e.channel == channel && isMatchDevice(unitId, wanted, e)) {
                target = &e;
                break;
            }
        }
        if (target == nullptr) {
            if (!set) {
                // Clearing an output patch that does not exist counts as success, so a clear can
                // be repeated.
                return kHolderOk;
            }
            for (Entry& e : output) {
                // A clear resets both channel and flag, so its place can be taken again at once.
                // With all 576 in use the call fails and changes nothing.
                if (e.channel == kFree && !e.syncWaiting) {
                    target = &e;
                    break;
                }
            }
        }
        if (target == nullptr) {
            J_DEVICELOG("[E] DantePatchHolder NO available space for Output[%d]\n", index);
            return kHolderFailed;
        }
    }
    if (set) {
        target->channel = channel;
        target->unitId = unitId;
        std::memcpy(target->name, wanted, kNameSize);
        target->syncWaiting = true;
    } else {
        *target = Entry{kFree, 0, {}, false};
    }
    return kHolderOk;
}

uint32_t TavrinDantePatchHolder::getPatch(PATCH_DIRECTION direction, uint8_t index, uint16_t entry, int16_t* channel,
                                          uint16_t* unitId, char* name, uint32_t nameSize, bool* syncWaiting) const
{
    if (nameSize < kNameSize || channel == nullptr || unitId == nullptr || name == nullptr) {
        return kHolderFailed;
    }
    std::lock_guard<std::mutex> hold(m_Lock);
    // A free entry is still a success and comes back with channel -1; only an index, entry or
    // direction out of range gives null.
    const Entry* e = entryAt(direction, index, entry);
    if (e == nullptr) {
        return kHolderFailed;
    }
    *channel = e->channel;
    *unitId = e->unitId;
    std::memcpy(name, e->name, kNameSize);
    if (syncWaiting != nullptr) {
        *syncWaiting = e->syncWaiting;
    }
    return kHolderOk;
}

uint32_t TavrinDantePatchHolder::getInputPatch(int16_t channel, uint16_t unitId, const char* name, uint32_t nameLength,
                                               uint8_t* indexes, bool* syncWaiting) const
{
    if (nameLength > kNameSize || name == nullptr || indexes == nullptr || syncWaiting == nullptr) {
        return kHolderFailed;
    }
    // One byte more than a stored name, because nameLength may be 32 here and the text still needs
    // its zero byte. Such a 32-character name matches nothing, as setPatch stores 31 at most.
    char wanted[kNameSize + 1] = {};
    std::memcpy(wanted, name, strnlen(name, nameLength));
    std::lock_guard<std::mutex> hold(m_Lock);
    uint8_t found = 0;
    for (uint8_t i = 0; i < kChannels; ++i) {
        if (m_Input[i].channel == channel && isMatchDevice(unitId, wanted, m_Input[i])) {
            // One remote channel can feed several inputs, so the search goes on after a match. The
            // flag handed back is that of the last match.
            indexes[found++] = i;
            *syncWaiting = m_Input[i].syncWaiting;
        }
    }
    return found != 0 ? kHolderOk : kHolderFailed;
}

uint32_t TavrinDantePatchHolder::getSyncWaitingPatch(PATCH_DIRECTION direction, uint8_t index, uint16_t entry,
                                                     uint8_t* outIndex, int16_t* channel, uint16_t* unitId, char* name,
                                                     uint16_t* outEntry) const
{
    if (index >= kChannels || outIndex == nullptr || channel == nullptr || unitId == nullptr || name == nullptr) {
        return kHolderFailed;
    }
    std::lock_guard<std::mutex> hold(m_Lock);
    // Runs with the lock held, so the reported values belong together. The name buffer has no size
    // parameter and must hold 32 bytes.
    auto report = [&](uint8_t i, uint16_t at, const Entry& e) {
        *outIndex = i;
        *channel = e.channel;
        *unitId = e.unitId;
        std::memcpy(name, e.name, kNameSize);
        if (outEntry != nullptr) {
            *outEntry = at;
        }
        return kHolderOk;
    };
    if (direction == PATCH_INPUT) {
        // The start position is included in the search, so a caller must clear the flag or move
        // on, or it gets the same entry again.
        for (uint8_t i = index; i < kChannels; ++i) {
            if (m_Input[i].syncWaiting) {
                return report(i, 0, m_Input[i]);
            }
        }
        return kHolderFailed;
    }
    if (direction != PATCH_OUTPUT || entry >= kOutputEntries || outEntry == nullptr) {
        return kHolderFailed;
    }
    for (uint8_t i = index; i < kChannels; ++i) {
        // The entry offset applies to the first output only. Starting at output 2, entry 500, the
        // search covers 500 to 575 there, then output 3 from 0.
        for (uint16_t at = i == index ? entry : 0; at < kOutputEntries; ++at) {
            if (m_Output[i][at].syncWaiting) {
                return report(i, at, m_Output[i][at]);
            }
        }
    }
    return kHolderFailed;
}

uint32_t TavrinDantePatchHolder::clearSyncFlag(PATCH_DIRECTION direction, uint8_t index, uint16_t entry)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    Entry* e = entryAt(direction, index, entry);
    if (e == nullptr) {
        return kHolderFailed;
    }
    e->syncWaiting = false;
    return kHolderOk;
}

bool TavrinDantePatchHolder::isSyncWaitingPatch(PATCH_DIRECTION direction, uint16_t unitId, const char* name) const
{
    std::lock_guard<std::mutex> hold(m_Lock);
    if (direction == PATCH_INPUT) {
        for (const Entry& e : m_Input) {
            if (e.syncWaiting && isMatchDevice(unitId, name, e)) {
                return true;
            }
        }
        return false;
    }
    // Any direction other than PATCH_INPUT ends up here and may walk 64 * 576 = 36864 entries
    // under the lock. A null name matches nothing.
    for (const Entry(&output)[kOutputEntries] : m_Output) {
        for (const Entry& e : output) {
            if (e.syncWaiting && isMatchDevice(unitId, name, e)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace TAVRIN
