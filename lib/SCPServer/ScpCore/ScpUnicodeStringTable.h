// A table of words with a fixed number of entries of fixed capacity: the
// key and data tables of a decoded command.
#ifndef SCP_SCPUNICODESTRINGTABLE_H
#define SCP_SCPUNICODESTRINGTABLE_H

#include "SCPServer/ScpCore/ScpDefs.h"

namespace SCP {

class ScpUnicodeStringTable {
public:
    ScpUnicodeStringTable();
    ~ScpUnicodeStringTable();
    ScpUnicodeStringTable(const ScpUnicodeStringTable&) = delete;
    ScpUnicodeStringTable& operator=(const ScpUnicodeStringTable&) = delete;

    // 0; 0x80000003 for count 0; 0x80000001 when the heap refuses.
    uint32_t initialize(uint32_t count, uint32_t capacity);
    void destroy();
    void clear() { m_size = 0; }
    // 0x80000002 when every entry is in use (the word is dropped); 1 when
    // the word was longer than an entry and is kept cut.
    uint32_t append(const ScpString& word);

    ScpString* at(uint32_t index) const;
    ScpString* operator[](uint32_t index) const { return at(index); }
    uint32_t size() const { return m_size; }
    uint32_t capacity() const { return m_count; }
    ScpString* begin() const { return m_pTable; }
    ScpString* end() const { return m_pTable == nullptr ? nullptr : m_pTable + m_size; }

    // The first entry whose text, without surrounding double quotes, is the
    // whole of text: a tag never finds a longer key that merely contains it.
    ScpString* find(const char* text) const;
    uint32_t findPos(const char* text) const;

private:
    ScpString* m_pTable;
    uint32_t m_count;
    uint32_t m_capacity;
    uint32_t m_size;
};

// True when word, without surrounding double quotes, equals text.
bool scpUnquotedEquals(const ScpString& word, const char* text, JLIB::CompareMode mode);

}  // namespace SCP

#endif  // SCP_SCPUNICODESTRINGTABLE_H
