// Texts mapped to values, for a model core's look-ups by text: each entry
// holds its text right after its value, and the table holds each entry's
// hash next to it, so that finding a text reads the table's slot and the
// entry (a node-based map reads a bucket, the node before, the node and
// the text, each elsewhere in memory; a page does this for every binding
// while the rest of the page's opening pushes the map out of the cache).
// Entries never move: pointers to values stay valid until clear().
#ifndef MODELFRAMEWORK_TEXTINDEX_H
#define MODELFRAMEWORK_TEXTINDEX_H

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace ModelFramework {

template <typename Value>
class TextIndex {
public:
    TextIndex() = default;
    TextIndex(const TextIndex&) = delete;
    TextIndex& operator=(const TextIndex&) = delete;
    ~TextIndex() { clear(); }

    size_t size() const { return m_Count; }

    // The value of text, null when it is not there.
    Value* find(std::string_view text) const
    {
        if (m_Count == 0) {
            return nullptr;
        }
        const size_t hash = hashOf(text);
        const size_t mask = m_Slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = m_Slots[at];
            if (slot.entry == nullptr) {
                return nullptr;
            }
            if (slot.hash == hash && slot.entry->length == text.size() &&
                std::memcmp(textOf(slot.entry), text.data(), text.size()) == 0) {
                return &slot.entry->value;
            }
        }
    }

    // The value of text, made from value when text is not there yet (as
    // std::unordered_map::emplace, an existing value is kept); null when
    // there is no memory for it.
    Value* emplace(std::string_view text, Value&& value)
    {
        if (Value* known = find(text)) {
            return known;
        }
        if ((m_Count + 1) * 2 > m_Slots.size()) {
            grow();
        }
        void* memory = ::operator new(sizeof(Entry) + text.size(), std::nothrow);
        if (memory == nullptr) {
            return nullptr;
        }
        Entry* entry = new (memory) Entry{std::move(value), text.size()};
        if (!text.empty()) {
            std::memcpy(textOf(entry), text.data(), text.size());
        }
        place(Slot{hashOf(text), entry});
        ++m_Count;
        return &entry->value;
    }

    void clear()
    {
        for (Slot& slot : m_Slots) {
            if (slot.entry != nullptr) {
                slot.entry->~Entry();
                ::operator delete(slot.entry);
            }
        }
        m_Slots.clear();
        m_Count = 0;
    }

private:
    struct Entry {
        Value value;
        size_t length;
    };
    struct Slot {
        size_t hash = 0;
        Entry* entry = nullptr;
    };

    static size_t hashOf(std::string_view text) { return std::hash<std::string_view>()(text); }
    static char* textOf(Entry* entry) { return reinterpret_cast<char*>(entry + 1); }
    static const char* textOf(const Entry* entry) { return reinterpret_cast<const char*>(entry + 1); }

    void place(const Slot& slot)
    {
        const size_t mask = m_Slots.size() - 1;
        size_t at = slot.hash & mask;
        while (m_Slots[at].entry != nullptr) {
            at = (at + 1) & mask;
        }
        m_Slots[at] = slot;
    }

    void grow()
    {
        std::vector<Slot> old(m_Slots.empty() ? 64 : m_Slots.size() * 2);
        old.swap(m_Slots);
        for (const Slot& slot : old) {
            if (slot.entry != nullptr) {
                place(slot);
            }
        }
    }

    std::vector<Slot> m_Slots;
    size_t m_Count = 0;
};

} // namespace ModelFramework

#endif
