// Patches between console channels and remote Dante devices, kept by the
// remote-rack module and read by its sub-address converter from other
// threads: every search and write happens under one lock.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEPATCHHOLDER_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEPATCHHOLDER_H

#include <cstdint>
#include <mutex>

namespace TAVRIN {

class TavrinDantePatchHolder {
public:
    enum PATCH_DIRECTION : uint8_t { PATCH_INPUT = 0, PATCH_OUTPUT = 1 };
    static constexpr uint8_t kChannels = 64;
    static constexpr uint16_t kOutputEntries = 576;
    static constexpr uint32_t kNameSize = 32;

    TavrinDantePatchHolder();
    virtual ~TavrinDantePatchHolder() = default;
    TavrinDantePatchHolder(const TavrinDantePatchHolder&) = delete;
    TavrinDantePatchHolder& operator=(const TavrinDantePatchHolder&) = delete;

    // Sets (or with set false clears) the patch of console input or output
    // index with remote channel of device (unit id, name).
    uint32_t setPatch(PATCH_DIRECTION direction, uint8_t index, int16_t channel, uint16_t unitId, const char* name,
                      uint32_t nameLength, bool set);
    uint32_t getPatch(PATCH_DIRECTION direction, uint8_t index, uint16_t entry, int16_t* channel, uint16_t* unitId,
                      char* name, uint32_t nameSize, bool* syncWaiting) const;
    // Writes the console inputs fed by that remote channel into indexes (up
    // to 64 bytes); 0 when any matched.
    uint32_t getInputPatch(int16_t channel, uint16_t unitId, const char* name, uint32_t nameLength, uint8_t* indexes,
                           bool* syncWaiting) const;
    uint32_t getSyncWaitingPatch(PATCH_DIRECTION direction, uint8_t index, uint16_t entry, uint8_t* outIndex,
                                 int16_t* channel, uint16_t* unitId, char* name, uint16_t* outEntry) const;
    uint32_t clearSyncFlag(PATCH_DIRECTION direction, uint8_t index, uint16_t entry);
    bool isSyncWaitingPatch(PATCH_DIRECTION direction, uint16_t unitId, const char* name) const;

private:
    struct Entry {
        int16_t channel;  // -1 free
        uint16_t unitId;  // 0 none
        char name[kNameSize];
        bool syncWaiting;
    };
    static bool isMatchDevice(uint16_t unitId, const char* name, const Entry& entry);
    static void copyName(char* out, const char* name, uint32_t length);
    Entry* entryAt(PATCH_DIRECTION direction, uint8_t index, uint16_t entry);
    const Entry* entryAt(PATCH_DIRECTION direction, uint8_t index, uint16_t entry) const;

    mutable std::mutex m_Lock;
    Entry m_Input[kChannels];
    Entry m_Output[kChannels][kOutputEntries];
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEPATCHHOLDER_H
