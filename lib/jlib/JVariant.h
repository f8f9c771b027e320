// Tagged value: signed / unsigned 32-bit integer, text, float, binary block
// or invalid; and a typed array of fixed-size elements read and written as
// JVariant values.
#ifndef JLIB_JVARIANT_H
#define JLIB_JVARIANT_H

#include <cstdint>

class JVariant {
public:
    // Type codes.
    enum {
        TYPE_INT32 = 0,
        TYPE_UINT32 = 1,
        TYPE_STRING = 2,
        TYPE_FLOAT = 3,
        TYPE_BINARY = 4,
        TYPE_INVALID = 5
    };

    // Result codes.
    static constexpr unsigned int kSuccess = 0x10000u;
    static constexpr unsigned int kErrorArgument = 0x80010001u;
    static constexpr unsigned int kErrorNoMemory = 0x80010002u;

    // A string block holds at most this many bytes, the NUL included.
    static constexpr unsigned int kMaxStringBlock = 1024u;
    // Largest binary length the checks let through.
    static constexpr unsigned int kMaxBinaryLength = 0xFFFFFFFBu;

    // The integer forms are inline: values are made, read and dropped on
    // every parameter set and get.
    JVariant() : m_Type(TYPE_INVALID) { m_Value.m_pString = nullptr; }
    JVariant(int value) : m_Type(TYPE_INT32) { m_Value.m_Int32 = value; }
    JVariant(long value);
    JVariant(short value);
    JVariant(signed char value);
    JVariant(unsigned int value) : m_Type(TYPE_UINT32) { m_Value.m_UInt32 = value; }
    JVariant(unsigned long value);
    JVariant(unsigned short value);
    JVariant(unsigned char value);
    JVariant(float value);
    JVariant(const char* text, unsigned int maxLength);
    JVariant(const unsigned char* data, unsigned int length);
    JVariant(const JVariant& other);

    virtual ~JVariant() { invalid(); }

    virtual JVariant& operator=(const JVariant& other);
    virtual JVariant& operator=(int value);
    virtual JVariant& operator=(long value);
    virtual JVariant& operator=(short value);
    virtual JVariant& operator=(signed char value);
    virtual JVariant& operator=(unsigned int value);
    virtual JVariant& operator=(unsigned long value);
    virtual JVariant& operator=(unsigned short value);
    virtual JVariant& operator=(unsigned char value);
    virtual JVariant& operator=(float value);
    virtual bool operator==(const JVariant& other) const;
    virtual bool operator!=(const JVariant& other) const;

    unsigned int setInt32(int value)
    {
        invalid();
        m_Value.m_Int32 = value;
        m_Type = TYPE_INT32;
        return kSuccess;
    }
    unsigned int setUInt32(unsigned int value)
    {
        invalid();
        m_Value.m_UInt32 = value;
        m_Type = TYPE_UINT32;
        return kSuccess;
    }
    unsigned int setFloat(float value);
    unsigned int setString(const char* text, unsigned int maxLength);
    unsigned int setBinary(const unsigned char* data, unsigned int length);
    // Inline: every setter and the destructor pass here, and only strings
    // and binaries hold memory to give back.
    void invalid()
    {
        if (m_Type == TYPE_STRING || m_Type == TYPE_BINARY) {
            releaseMemory();
        }
        m_Value.m_pString = nullptr;
        m_Type = TYPE_INVALID;
    }

    int getType() const { return m_Type; }
    bool isValid() const { return m_Type != TYPE_INVALID; }
    unsigned int size() const;

    int toInt32(bool* ok = nullptr) const
    {
        const bool integer = m_Type == TYPE_INT32 || m_Type == TYPE_UINT32;
        if (ok != nullptr) *ok = integer;
        return integer ? m_Value.m_Int32 : 0;
    }
    unsigned int toUInt32(bool* ok = nullptr) const
    {
        const bool integer = m_Type == TYPE_INT32 || m_Type == TYPE_UINT32;
        if (ok != nullptr) *ok = integer;
        return integer ? m_Value.m_UInt32 : 0u;
    }
    float toFloat(bool* ok = nullptr) const;
    double toDouble(bool* ok = nullptr) const;
    const char* toString(bool* ok = nullptr) const;
    unsigned int getStringLength(bool* ok = nullptr) const;
    const unsigned char* toBinary(bool* ok = nullptr) const;
    unsigned int getBinaryLength(bool* ok = nullptr) const;

    // Decided by this value's type (not symmetric across types).
    bool equal(const JVariant& other) const;

private:
    void copyFrom(const JVariant& other);
    void releaseMemory();

    union Value {
        int32_t m_Int32;
        uint32_t m_UInt32;
        float m_Float;
        char* m_pString;
        unsigned char* m_pBinary;
    } m_Value;
    int32_t m_Type;
};

class JVariantArray {
public:
    static constexpr unsigned int kMaxLength = 1024u;

    JVariantArray(int type, unsigned int size, unsigned int length);
    JVariantArray(void* buffer, int type, unsigned int size, unsigned int length);
    virtual ~JVariantArray();

    JVariantArray(const JVariantArray&) = delete;
    JVariantArray& operator=(const JVariantArray&) = delete;

    int getType() const { return m_Type; }
    unsigned int getSize() const { return m_Size; }
    unsigned int getLength() const { return m_Length; }

    static unsigned int chkVariantType(int type, unsigned int size);
    static unsigned int chkVariantLength(unsigned int length);

    unsigned int setValue(unsigned int index, const JVariant& value);
    unsigned int getValue(JVariant* out, unsigned int index) const;

private:
    unsigned char* element(unsigned int index) const;

    unsigned char* m_pMemory;
    int32_t m_Type;
    uint32_t m_Size;
    uint32_t m_Length;
    bool m_OwnsMemory;
};

#endif  // JLIB_JVARIANT_H
