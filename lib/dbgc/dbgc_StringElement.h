// One word of a console command line: a non-owning pointer into the line
// being dispatched (null: no text), with the number and comparison helpers
// the command modules use.
#ifndef DBGC_DBGC_STRINGELEMENT_H
#define DBGC_DBGC_STRINGELEMENT_H

namespace DBGC {

class StringElement {
public:
    StringElement() : m_text(nullptr) {}
    StringElement(const char* text) : m_text(text) {}  // NOLINT: tokens are made from texts
    StringElement(const StringElement& other) = default;
    virtual ~StringElement() {}

    StringElement& operator=(const char* text)
    {
        m_text = text;
        return *this;
    }
    StringElement& operator=(const StringElement& other) = default;

    operator char const*() const { return m_text; }
    const char* c_str() const { return m_text; }
    char operator*() const { return m_text != nullptr ? m_text[0] : '\0'; }
    unsigned int length() const;

    // 0x80000000 when there is no text or the parser fails (overflow); the
    // parsed value (0 when none) is stored also on failure.
    unsigned int toUInt(int radix, unsigned int* value) const;
    unsigned int toInt(int radix, int* value) const;
    unsigned int hex2UInt() const;
    unsigned int dec2UInt() const;
    unsigned int bit2UInt() const;
    int hex2Int() const;
    int dec2Int() const;
    int bit2Int() const;
    unsigned int dec2UInt(unsigned int* value) const { return toUInt(10, value); }

    bool isEqual(const char* text, bool caseSensitive) const;
    bool operator==(const char* text) const { return isEqual(text, false); }
    bool operator!=(const char* text) const { return !isEqual(text, false); }

private:
    const char* m_text;
};

}  // namespace DBGC

#endif  // DBGC_DBGC_STRINGELEMENT_H
