// The panel code's byte string: names, addresses and map keys. Running out
// of memory truncates or keeps the old text; it never throws.
#ifndef UI_HUISYSTEM_HUI_HUISTRING_H
#define UI_HUISYSTEM_HUI_HUISTRING_H

#include <cstddef>
#include <string>

namespace HUISYSTEM {

class HUIString {
public:
    HUIString();
    HUIString(const HUIString& other);
    HUIString(const std::string& text);
    HUIString(const char* text);
    ~HUIString();

    HUIString& operator=(const HUIString& other);
    HUIString& operator=(const char* text);
    HUIString& operator=(const std::string& text);

    bool copyToBuffer(const char* text, size_t length);
    const char* c_str() const { return m_pText != nullptr ? m_pText : m_Null; }
    size_t size() const { return m_Length; }
    bool isEmpty() const { return m_Length == 0; }
    unsigned int indexOf(char c) const;
    unsigned int clear();

    HUIString operator+(const HUIString& other) const;
    HUIString& operator+=(const HUIString& other);
    bool operator==(const HUIString& other) const;
    bool operator!=(const HUIString& other) const;
    bool operator<(const HUIString& other) const;
    bool operator>(const HUIString& other) const;
    bool operator<=(const HUIString& other) const;
    bool operator>=(const HUIString& other) const;
    const char& operator[](size_t i) const;

    static const char m_Null[1];

private:
    // A buffer of exactly `length` characters and a terminator holding a
    // then b; false when memory runs out.
    bool joinInto(HUIString& out, const char* a, size_t aLength, const char* b, size_t bLength) const;
    int compare(const HUIString& other) const;

    char* m_pText;
    size_t m_Capacity;
    size_t m_Length;
};

HUIString operator+(const HUIString& a, const char* b);
HUIString operator+(const char* a, const HUIString& b);

}  // namespace HUISYSTEM

#endif
