// Typed value elements of SCP commands, replies and notifications: each
// turns one word into a value and writes it back in either text form.
#ifndef SCP_SCPELEMENT_H
#define SCP_SCPELEMENT_H

#include "SCPServer/ScpCore/ScpDefs.h"
#include "jlib/JContainers.h"
#include "jlib/JVariant.h"

namespace SCP {

// Byte stream that every element writes its encoded form into.
typedef JLIB::JDataStream<unsigned char> ScpStream;

// Tells the caller that the stream took no more bytes; what was pushed before the failure stays in
// it, so a partly written line must not be sent.
const uint32_t kScpEncodeFull = 0x80000006u;

// Type mask bits of an element in a list.
enum ScpElementMask : uint8_t {
    // The values are single bits, so one element can belong to several forms at once: 1 | 2 | 8 =
    // 11 marks an element of the request, the reply and the raw client form.
    SCP_MASK_REQUEST = 1,
    SCP_MASK_REPLY = 2,
    SCP_MASK_NOTIFY = 4,
    SCP_MASK_CLIENT_RAW = 8,
    SCP_MASK_CLIENT_REPLY = 16,
    SCP_MASK_CLIENT_JSON = 32,
    SCP_MASK_CLIENT_NOTIFY = 64,
    // 128 is the eighth bit and fills the uint8_t. A further kind would need a wider type here, in
    // m_masks and in every mask parameter.
    SCP_MASK_REST = 128,
};

// Base of all elements: a tag, a set flag and the conversions that each kind supplies. The list
// handles its elements through this type alone.
class ScpElement {
public:
    ScpElement() : m_tag(nullptr), m_isSet(false) {}
    // Leaves the element unset; the derived constructors that also take a number raise the flag
    // themselves.
    explicit ScpElement(const char* tag) : m_tag(tag), m_isSet(false) {}
    ScpElement(const ScpElement&) = default;
    ScpElement& operator=(const ScpElement&) = default;
    virtual ~ScpElement() {}

    // Overrides must also drop the flag, since isSet is what the list's completeness check relies
    // on.
    virtual uint32_t clear()
    {
        m_isSet = false;
        return 0;
    }
    // Number of values the element can take: 1 for a single value, while ScpElementArray answers
    // with the size it was built for.
    virtual uint32_t capacity() const { return 1; }
    virtual uint32_t decode(const ScpString& word) = 0;
    virtual uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const = 0;

    // clear is virtual, so naming an element also resets the value of the derived kind. Set the
    // value after this call, not before it.
    uint32_t initialize(const char* tag)
    {
        m_tag = tag;
        return clear();
    }
    const char* getTag() const { return m_tag; }
    bool isSet() const { return m_isSet; }

protected:
    // Only the pointer is kept, also when an element is copied, so the text must outlive the
    // element and its copies. String literals fit.
    const char* m_tag;
    // True once a value has been given. An integer of 0 that was set differs by this flag from one
    // never set.
    bool m_isSet;
};

// Byte writers shared by the elements; 0 or kScpEncodeFull.
uint32_t scpPushText(ScpStream& stream, const char* text);
uint32_t scpPushChar(ScpStream& stream, unsigned int character, ScpEncoding encoding);
// Between double quotes, with backslash escapes for the backslash, the
// double quote and every control character: a text never ends a line.
uint32_t scpPushQuoted(ScpStream& stream, const ScpString& text, ScpEncoding encoding);

// Text elements: up to 64 characters.
class ScpElementText : public ScpElement {
public:
    static const uint32_t kCapacity = 64;
    ScpElementText();
    ScpElementText(const char* tag, const char* value);
    ScpElementText(const ScpElementText& other);
    ScpElementText& operator=(const ScpElementText& other);

    uint32_t clear() override;
    uint32_t set(const ScpString& value);
    uint32_t set(const char* value);
    uint32_t set(const wchar_t* value);
    // Refers to the element's own text: later set, clear, toUpper or toLower calls show through
    // it. Copy it to keep the old value.
    const ScpString& get() const { return m_value; }
    void toUpper() { m_value.toUpper(); }
    void toLower() { m_value.toLower(); }

protected:
    ScpString m_value;
};

// The using line below keeps the inherited get() visible, which the buffer overload of get would
// otherwise hide.
class ScpElementAlNum : public ScpElementText {
public:
    ScpElementAlNum() {}
    ScpElementAlNum(const char* tag, const char* value) : ScpElementText(tag, value) {}
    using ScpElementText::get;
    // Latin-1 with a terminator: 0, 3 when cut, 0x80000004 for no buffer.
    uint32_t get(char* buffer, uint32_t size) const;
    uint32_t decode(const ScpString& word) override;
    uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const override;
};

class ScpElementString : public ScpElementText {
public:
    ScpElementString() {}
    ScpElementString(const char* tag, const char* value) : ScpElementText(tag, value) {}
    using ScpElementText::get;
    // Copies the text into the caller's string, so the result does not follow later changes of the
    // element.
    void get(ScpString& out) const { out = m_value; }
    uint32_t decode(const ScpString& word) override;
    uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const override;
};

class ScpElementInteger : public ScpElement {
public:
    ScpElementInteger() : m_value(0) {}
    // The flag belongs to the base class, so it cannot stand in the initializer list and is raised
    // in the body.
    ScpElementInteger(const char* tag, int value) : ScpElement(tag), m_value(value) { m_isSet = true; }
    uint32_t clear() override;
    // Takes any int unchecked and does not fail; limits of a particular parameter have to be
    // applied by the caller.
    uint32_t set(int value)
    {
        m_value = value;
        m_isSet = true;
        return 0;
    }
    int get() const { return m_value; }
    uint32_t decode(const ScpString& word) override;
    uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const override;

protected:
    int m_value;
};

// An integer that differs only in how it is encoded; clear, set and decode are inherited. The
// constructor takes 0 to 255, but the inherited set accepts any int.
class ScpElementMeter : public ScpElementInteger {
public:
    ScpElementMeter() {}
    ScpElementMeter(const char* tag, uint8_t value) : ScpElementInteger(tag, value) {}
    uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const override;
};

// An integer with a second state, m_all, that stands beside the number. Code that reads get()
// should ask isAll() first.
class ScpElementSubAddress : public ScpElementInteger {
public:
    ScpElementSubAddress() : m_all(false) {}
    ScpElementSubAddress(const char* tag, int value) : ScpElementInteger(tag, value), m_all(false) {}
    uint32_t clear() override;
    uint32_t setAll();
    // Giving a number ends the "all" state. This hides the base set, which is not virtual: a call
    // through an ScpElementInteger reference would change the number and leave m_all as it was.
    uint32_t set(int value)
    {
        m_all = false;
        return ScpElementInteger::set(value);
    }
    bool isAll() const { return m_all; }
    uint32_t decode(const ScpString& word) override;
    uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const override;

private:
    bool m_all;
};

class ScpElementDecimal : public ScpElement {
public:
    ScpElementDecimal() : m_value(0.0) {}
    ScpElementDecimal(const char* tag, double value) : ScpElement(tag), m_value(value) { m_isSet = true; }
    uint32_t clear() override;
    uint32_t set(double value)
    {
        m_value = value;
        m_isSet = true;
        return 0;
    }
    double get() const { return m_value; }
    uint32_t decode(const ScpString& word) override;
    // Fixed point with three decimals, at most 11 characters.
    uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const override;

private:
    double m_value;
};

// Holds a JVariant, so the type of the value is known only at run time, unlike the integer and
// decimal kinds.
class ScpElementParameter : public ScpElement {
public:
    ScpElementParameter() {}
    ScpElementParameter(const char* tag, const JVariant& value);
    uint32_t clear() override;
    uint32_t set(const JVariant& value);
    uint32_t get(JVariant& out) const;
    // Avoids the copy of the other overload and gives no result code, so check isSet first.
    const JVariant& get() const { return m_value; }
    uint32_t decode(const ScpString& word) override;
    uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const override;

private:
    JVariant m_value;
};

// Integer reading shared by the number kinds: 0, 1 (clamped or cut),
// 0x80000002 (malformed).
uint32_t scpReadInteger(const ScpString& word, int& value);

// Ordered view of elements that live elsewhere, each with its own type mask. The destructor
// deletes none of them, so the elements must outlive the list.
class ScpElementList {
public:
    static const uint32_t kCapacity = 64;
    // The two arrays start uninitialized; only entries below m_size may be read, which at, maskAt
    // and checkType enforce.
    ScpElementList() : m_size(0) {}
    virtual ~ScpElementList() {}

    uint32_t append(ScpElement* element, uint8_t typeMask);
    // An index past the end gives nullptr, so the result needs a check before use.
    ScpElement* at(uint32_t index) const { return index < m_size ? m_elements[index] : nullptr; }
    uint8_t maskAt(uint32_t index) const { return index < m_size ? m_masks[index] : 0; }
    // One shared bit is enough: a stored mask of 3 passes for 1 and for 2 but not for 4. An index
    // out of range gives false.
    bool checkType(uint32_t index, uint8_t mask) const { return index < m_size && (m_masks[index] & mask) != 0; }
    uint32_t find(const char* tag) const;
    // Every element whose mask shares a bit with mask holds a value.
    bool isSet(uint8_t mask) const
    {
        // Elements whose mask shares no bit are skipped, so a list with none of the wanted kind
        // counts as set. With masks 1 and 3 and a wanted mask of 2, only the second element is
        // asked.
        for (uint32_t i = 0; i < m_size; ++i) {
            if ((m_masks[i] & mask) != 0 && !m_elements[i]->isSet()) {
                return false;
            }
        }
        return true;
    }
    uint32_t size() const { return m_size; }
    void clear();

private:
    ScpElement* m_elements[kCapacity];
    uint8_t m_masks[kCapacity];
    uint32_t m_size;
};

// A list of elements of one kind under one tag (value lists of replies).
template <typename T>
class ScpElementArray : public ScpElement {
public:
    // The heap id is read at construction, so setScpHeapId must have run before an array is
    // created.
    explicit ScpElementArray(uint32_t capacity)
        : m_items(capacity, JLIB::JAllocator<T>(getScpHeapId(), "T"))
    {
    }
    uint32_t clear() override
    {
        m_items.clear();
        m_isSet = false;
        return 0;
    }
    uint32_t capacity() const override { return m_items.capacity(); }
    uint32_t append(const T& element)
    {
        // A refused element leaves the items and the flag as they were.
        if (m_items.push_back(element) != JLIB::kJContainerOk) {
            return 0x80000001u;
        }
        m_isSet = true;
        return 0;
    }
    uint32_t size() const { return m_items.size(); }
    uint32_t get(uint32_t index, T& element) const
    {
        // An index past the end is reported as 0x80000005.
        return m_items.get(element, index) == JLIB::kJContainerOk ? 0 : 0x80000005u;
    }
    // Points into the vector's own storage: do not keep it across append, decode or clear.
    const T* itemAt(uint32_t index) const { return index < m_items.size() ? &*(m_items.begin() + index) : nullptr; }
    uint32_t decode(const ScpString& word) override
    {
        // Each call adds one item rather than replacing the value, so a full array is refused
        // before the word is read.
        if (m_items.size() >= m_items.capacity()) {
            return 0x80000001u;
        }
        // T must be default constructible and offer initialize, decode and encode. The item gets
        // the tag of the array.
        T element;
        (void)element.initialize(m_tag);
        const uint32_t rc = element.decode(word);
        // A malformed word adds nothing. A result that is no error, such as 1 for a clamped
        // number, still adds the item and is passed on to the caller.
        if (scpIsError(rc)) {
            return rc;
        }
        (void)append(element);
        return rc;
    }
    uint32_t encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const override
    {
        // Items a, b and c give [a,b,c] in JSON and the same items split by spaces otherwise. An
        // empty array gives [] in JSON and no bytes in the other form.
        const bool json = format == SCP_FORMAT_JSON;
        if (json && stream.push('[') != 0) {
            return kScpEncodeFull;
        }
        bool first = true;
        for (typename JLIB::JVector<T>::const_iterator it = m_items.begin(); it != m_items.end(); ++it) {
            // The separator goes before every item but the first, so none trails at the end.
            if (!first && stream.push(json ? ',' : ' ') != 0) {
                return kScpEncodeFull;
            }
            first = false;
            (void)it->encode(format, encoding, stream);
        }
        if (json && stream.push(']') != 0) {
            return kScpEncodeFull;
        }
        return 0;
    }

private:
    JLIB::JVector<T> m_items;
};

}  // namespace SCP

#endif  // SCP_SCPELEMENT_H
