// Single-producer single-consumer ring whose slots are handed over by an
// owner id: the producer fills a free slot and then publishes it by writing
// the owner (release); the consumer takes a slot whose owner it expects
// (acquire), copies it out and frees it by writing owner 0 (release). Each
// side alone moves its own index, so no lock is taken.
#ifndef TAVRINDANTE_OWNERRING_H
#define TAVRINDANTE_OWNERRING_H

#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace BCA {

constexpr uint32_t kRingFull = 0x80000008u;
constexpr uint32_t kRingEmpty = 0x80000000u;

template <typename Record, uint32_t Capacity>
class OwnerRing {
    static_assert(std::is_trivially_copyable<Record>::value, "ring records are copied bytewise");

public:
    OwnerRing() = default;
    OwnerRing(const OwnerRing&) = delete;
    OwnerRing& operator=(const OwnerRing&) = delete;

    // Producer side. 0, or kRingFull when the slot at the write index is
    // still owned (the consumer fell Capacity records behind): nothing is
    // queued then. owner must not be 0.
    uint32_t push(const Record& record, uint16_t owner)
    {
        if (m_Write >= Capacity) {
            m_Write = 0;
        }
        Slot& slot = m_Slots[m_Write];
        if (slot.owner.load(std::memory_order_acquire) != 0) {
            return kRingFull;
        }
        ++m_Write;
        std::memset(static_cast<void*>(&slot.record), 0, sizeof(Record));
        std::memcpy(static_cast<void*>(&slot.record), &record, sizeof(Record));
        slot.owner.store(owner, std::memory_order_release);
        return 0;
    }

    // Producer side, all or nothing: 0, or kRingFull when fewer than count
    // slots are free, and nothing is queued then. Only the consumer frees
    // slots, so the free ones counted here stay free for the pushes.
    uint32_t pushAll(const Record* records, uint32_t count, uint16_t owner)
    {
        if (count > Capacity) {
            return kRingFull;
        }
        const uint32_t start = m_Write >= Capacity ? 0 : m_Write;
        for (uint32_t i = 0; i < count; ++i) {
            if (m_Slots[(start + i) % Capacity].owner.load(std::memory_order_acquire) != 0) {
                return kRingFull;
            }
        }
        for (uint32_t i = 0; i < count; ++i) {
            (void)push(records[i], owner);
        }
        return 0;
    }

    // Consumer side. 0, or kRingEmpty when the slot at the read index is not
    // owned by owner.
    uint32_t pop(Record& out, uint16_t owner)
    {
        if (m_Read >= Capacity) {
            m_Read = 0;
        }
        Slot& slot = m_Slots[m_Read];
        if (owner == 0 || slot.owner.load(std::memory_order_acquire) != owner) {
            return kRingEmpty;
        }
        std::memcpy(static_cast<void*>(&out), &slot.record, sizeof(Record));
        ++m_Read;
        slot.owner.store(0, std::memory_order_release);
        return 0;
    }

    static constexpr uint32_t capacity() { return Capacity; }

    // Frees every slot and rewinds both sides; only while neither side runs.
    void clear()
    {
        for (Slot& slot : m_Slots) {
            slot.owner.store(0, std::memory_order_release);
        }
        m_Write = 0;
        m_Read = 0;
    }

private:
    struct Slot {
        std::atomic<uint16_t> owner{0};
        Record record{};
    };
    Slot m_Slots[Capacity];
    uint32_t m_Write = 0;  // producer only
    uint32_t m_Read = 0;   // consumer only
};

}  // namespace BCA

#endif  // TAVRINDANTE_OWNERRING_H
