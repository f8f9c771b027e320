#include "SCPServer/ScpCore/ScpUnicodeStringTable.h"

#include <cstring>

namespace SCP {

bool scpUnquotedEquals(const ScpString& word, const char* text, JLIB::CompareMode mode)
{
    if (text == nullptr) {
        return false;
    }
    ScpString::const_iterator first = word.begin();
    ScpString::const_iterator last = word.end();
    if (word.size() >= 2 && first->get() == '"' && (last - 1)->get() == '"') {
        ++first;
        --last;
    }
    const char* p = text;
    for (; first != last && *p != '\0'; ++first, ++p) {
        JLIB::JUnicode c(*p);
        unsigned int a = first->get();
        unsigned int b = c.get();
        if (mode == JLIB::COMPARE_IGNORE_CASE) {
            a = first->getLowerChar();
            b = c.getLowerChar();
        }
        if (a != b) {
            return false;
        }
    }
    return first == last && *p == '\0';
}

ScpUnicodeStringTable::ScpUnicodeStringTable() : m_pTable(nullptr), m_count(0), m_capacity(0), m_size(0) {}

ScpUnicodeStringTable::~ScpUnicodeStringTable() { destroy(); }

uint32_t ScpUnicodeStringTable::initialize(uint32_t count, uint32_t capacity)
{
    destroy();
    if (count == 0) {
        return 0x80000003u;
    }
    const ScpString prototype(capacity, scpStringAllocator());
    m_pTable = JLIB::JNew<ScpString>(getScpHeapId(), "ScpUnicodeStringTable::m_pTable", count, prototype);
    if (m_pTable == nullptr) {
        return 0x80000001u;
    }
    m_count = count;
    m_capacity = capacity;
    m_size = 0;
    return 0;
}

void ScpUnicodeStringTable::destroy()
{
    if (m_pTable != nullptr) {
        (void)JLIB::JDelete(m_pTable);
    }
    m_pTable = nullptr;
    m_count = 0;
    m_capacity = 0;
    m_size = 0;
}

uint32_t ScpUnicodeStringTable::append(const ScpString& word)
{
    if (m_pTable == nullptr || m_size >= m_count) {
        return 0x80000002u;
    }
    m_pTable[m_size] = word;  // cut to the entry's capacity
    ++m_size;
    return word.size() > m_capacity ? 1u : 0u;
}

ScpString* ScpUnicodeStringTable::at(uint32_t index) const
{
    if (m_pTable == nullptr || index >= m_size) {
        return nullptr;
    }
    return m_pTable + index;
}

ScpString* ScpUnicodeStringTable::find(const char* text) const
{
    const uint32_t pos = findPos(text);
    return pos == 0xFFFFFFFFu ? nullptr : m_pTable + pos;
}

uint32_t ScpUnicodeStringTable::findPos(const char* text) const
{
    if (m_pTable == nullptr || text == nullptr) {
        return 0xFFFFFFFFu;
    }
    for (uint32_t i = 0; i < m_size; ++i) {
        if (scpUnquotedEquals(m_pTable[i], text, JLIB::COMPARE_EXACT)) {
            return i;
        }
    }
    return 0xFFFFFFFFu;
}

}  // namespace SCP
