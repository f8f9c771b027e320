#include "dbgc/dbgc_StringElement.h"

#include "jlib/jlib_util.h"

namespace DBGC {

namespace {
const unsigned int kElementFail = 0x80000000u;
const unsigned int kUnbounded = 0xFFFFFFFFu;
}  // namespace

unsigned int StringElement::length() const
{
    if (m_text == nullptr) {
        return 0;
    }
    uint32_t n = 0;
    (void)jlib_strnlen_s(m_text, kUnbounded, &n);
    return n;
}

unsigned int StringElement::toUInt(int radix, unsigned int* value) const
{
    uint32_t parsed = 0;
    unsigned int result = kElementFail;
    if (m_text != nullptr) {
        result = (jlib_strntoul(&parsed, m_text, nullptr, radix, kUnbounded) & kElementFail) != 0 ? kElementFail : 0;
    }
    if (value != nullptr) {
        *value = parsed;
    }
    return result;
}

unsigned int StringElement::toInt(int radix, int* value) const
{
    int32_t parsed = 0;
    unsigned int result = kElementFail;
    if (m_text != nullptr) {
        result = (jlib_strntol(&parsed, m_text, nullptr, radix, kUnbounded) & kElementFail) != 0 ? kElementFail : 0;
    }
    if (value != nullptr) {
        *value = parsed;
    }
    return result;
}

unsigned int StringElement::hex2UInt() const
{
    unsigned int v = 0;
    (void)toUInt(16, &v);
    return v;
}

unsigned int StringElement::dec2UInt() const
{
    unsigned int v = 0;
    (void)toUInt(10, &v);
    return v;
}

unsigned int StringElement::bit2UInt() const
{
    unsigned int v = 0;
    (void)toUInt(2, &v);
    return v;
}

int StringElement::hex2Int() const
{
    int v = 0;
    (void)toInt(16, &v);
    return v;
}

int StringElement::dec2Int() const
{
    int v = 0;
    (void)toInt(10, &v);
    return v;
}

int StringElement::bit2Int() const
{
    int v = 0;
    (void)toInt(2, &v);
    return v;
}

bool StringElement::isEqual(const char* text, bool caseSensitive) const
{
    if (m_text == nullptr || text == nullptr) {
        return false;
    }
    const char* a = m_text;
    const char* b = text;
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        const int ca = static_cast<unsigned char>(*a);
        const int cb = static_cast<unsigned char>(*b);
        if (caseSensitive ? ca != cb : jlib_toupper(ca) != jlib_toupper(cb)) {
            return false;
        }
    }
    return *a == '\0' && *b == '\0';
}

}  // namespace DBGC
