/*
 * Owns a heap copy of a byte text together with its length. Construction and assignment go through
 * copyToBuffer(), the joining operators through joinInto(), and the relational operators through
 * compare(). An empty string may have no buffer at all, in which case c_str() gives m_Null.
 */
#include "UI/HUISystem/hui_HUIString.h"

#include <cstdlib>
#include <cstring>

namespace HUISYSTEM {

const char HUIString::m_Null[1] = {'\0'};

HUIString::HUIString() : m_pText(nullptr), m_Capacity(0), m_Length(0) {}

// Delegating to the default constructor sets the members to null and zero first, since
// copyToBuffer() reads the old length and buffer.
HUIString::HUIString(const HUIString& other) : HUIString()
{
    (void)copyToBuffer(other.c_str(), other.size());
}

HUIString::HUIString(const std::string& text) : HUIString()
{
    (void)copyToBuffer(text.c_str(), text.size());
}

HUIString::HUIString(const char* text) : HUIString()
{
    if (text != nullptr) {
        (void)copyToBuffer(text, std::strlen(text));
    }
}

HUIString::~HUIString()
{
    std::free(m_pText);
}

HUIString& HUIString::operator=(const HUIString& other)
{
    if (this != &other) {
        (void)copyToBuffer(other.c_str(), other.size());
    }
    return *this;
}

HUIString& HUIString::operator=(const char* text)
{
    if (text == nullptr) {
        (void)copyToBuffer(m_Null, 0);
    } else {
        (void)copyToBuffer(text, std::strlen(text));
    }
    return *this;
}

HUIString& HUIString::operator=(const std::string& text)
{
    (void)copyToBuffer(text.c_str(), text.size());
    return *this;
}

bool HUIString::copyToBuffer(const char* text, size_t length)
{
    if (text == nullptr) {
        text = m_Null;
        length = 0;
    }
    bool ok = true;
    // Growth is judged by the current length, not the capacity, so after clear() a non-empty text
    // gets a new buffer.
    if (length > m_Length) {
        char* grown = static_cast<char*>(std::malloc(length + 1));
        if (grown == nullptr) {
            ok = false;
        } else {
            // The text may lie in the old buffer: copy before freeing it.
            std::memcpy(grown, text, length);
            grown[length] = '\0';
            std::free(m_pText);
            m_pText = grown;
            m_Capacity = length + 1;
            m_Length = length;
            return true;
        }
    }
    if (m_pText != nullptr) {
        // Reached when the text fits or when malloc failed. If "abc" is held in 4 bytes and there
        // is no memory for "hello", the smaller of 5 and 3 keeps "hel" and the result is false.
        m_Length = length < m_Capacity - 1 ? length : m_Capacity - 1;
        // memmove, because the text may be a part of this same buffer.
        std::memmove(m_pText, text, m_Length);
        m_pText[m_Length] = '\0';
    }
    return ok;
}

unsigned int HUIString::indexOf(char c) const
{
    for (size_t i = 0; i < m_Length; ++i) {
        if (m_pText[i] == c) {
            return static_cast<unsigned int>(i);
        }
    }
    // Stands for not found, so test for it before using the result as an index.
    return 0xFFFFFFFFu;
}

unsigned int HUIString::clear()
{
    m_Length = 0;
    if (m_pText != nullptr) {
        m_pText[0] = '\0';
    }
    return 0;
}

bool HUIString::joinInto(HUIString& out, const char* a, size_t aLength, const char* b, size_t bLength) const
{
    const size_t length = aLength + bLength;
    char* joined = static_cast<char*>(std::malloc(length + 1));
    if (joined == nullptr) {
        return false;
    }
    std::memcpy(joined, a, aLength);
    std::memcpy(joined + aLength, b, bLength);
    joined[length] = '\0';
    // Freed only after both parts are copied, so out may own a or b. When malloc fails, out is
    // left as it was.
    std::free(out.m_pText);
    out.m_pText = joined;
    out.m_Capacity = length + 1;
    out.m_Length = length;
    return true;
}

HUIString HUIString::operator+(const HUIString& other) const
{
    HUIString out;
    (void)joinInto(out, c_str(), m_Length, other.c_str(), other.m_Length);
    return out;
}

HUIString& HUIString::operator+=(const HUIString& other)
{
    HUIString joined;
    // The text is built aside and its buffer then taken over, which makes s += s work and leaves
    // this string unchanged when memory runs out.
    if (joinInto(joined, c_str(), m_Length, other.c_str(), other.m_Length)) {
        std::free(m_pText);
        m_pText = joined.m_pText;
        m_Capacity = joined.m_Capacity;
        m_Length = joined.m_Length;
        // Without this, the destructor of joined would free the buffer now owned here.
        joined.m_pText = nullptr;
    }
    return *this;
}

int HUIString::compare(const HUIString& other) const
{
    // strcmp stops at the first zero byte, so texts that differ only after one count as equal,
    // also as map keys.
    return std::strcmp(c_str(), other.c_str());
}

bool HUIString::operator==(const HUIString& other) const { return compare(other) == 0; }
bool HUIString::operator!=(const HUIString& other) const { return compare(other) != 0; }
bool HUIString::operator<(const HUIString& other) const { return compare(other) < 0; }
bool HUIString::operator>(const HUIString& other) const { return compare(other) > 0; }
bool HUIString::operator<=(const HUIString& other) const { return compare(other) <= 0; }
bool HUIString::operator>=(const HUIString& other) const { return compare(other) >= 0; }

const char& HUIString::operator[](size_t i) const
{
    // An index at or past the end gives the shared terminator and leaves m_pText alone, which may
    // be null.
    if (i >= m_Length) {
        return m_Null[0];
    }
    return m_pText[i];
}

HUIString operator+(const HUIString& a, const char* b)
{
    return a + HUIString(b);
}

HUIString operator+(const char* a, const HUIString& b)
{
    return HUIString(a) + b;
}

}  // namespace HUISYSTEM
