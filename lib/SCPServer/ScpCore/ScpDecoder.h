// Received bytes to words: the UTF-8 step and the raw (one command per
// line) and JSON (one command per object) decoders.
#ifndef SCP_SCPDECODER_H
#define SCP_SCPDECODER_H

#include "SCPServer/ScpCore/ScpUnicodeStringTable.h"

namespace SCP {

// decode results.
const uint32_t kScpDecodeMore = 0;       // chunk used up, no command yet
const uint32_t kScpDecodeComplete = 3;   // the tables hold a command
const uint32_t kScpDecodeStopped = 4;    // chunk ends inside a character
const uint32_t kScpDecodeStructure = 0x80000002u;

class ScpAbstractDecoder {
public:
    ScpAbstractDecoder();
    virtual ~ScpAbstractDecoder();
    ScpAbstractDecoder(const ScpAbstractDecoder&) = delete;
    ScpAbstractDecoder& operator=(const ScpAbstractDecoder&) = delete;

    virtual void clearAll() = 0;
    virtual void clear() = 0;
    virtual uint32_t decode1Char(const JLIB::JUnicode& character) = 0;

    // Bytes that are not valid UTF-8 (bad continuation, overlong form,
    // surrogate, above U+10FFFF) are skipped one at a time, so that a bad
    // byte never hides the line end or brace after it.
    uint32_t decode(const uint8_t* data, uint32_t length, uint32_t& consumed);

    // Everything of the connection so far, a split character included.
    void reset();

    const ScpUnicodeStringTable& getKeyTable() const { return m_keyTable; }
    const ScpUnicodeStringTable& getDataTable() const { return m_dataTable; }
    uint32_t pendingByteCount() const { return m_pendingCount; }
    // A word longer than kWordCapacity or more words than the tables hold
    // since the last clearAll: the line in hand is not what the peer sent.
    bool hasOverflowed() const { return m_overflow; }

    static const uint32_t kWordCapacity = 256;

protected:
    uint32_t addDataElement(const ScpString& word);
    static void clearTextBuffer(ScpString& word) { word.clear(); }
    void appendToWord(const JLIB::JUnicode& c)
    {
        if (m_word.push_back(c) != JLIB::kJContainerOk) {
            m_overflow = true;
        }
    }
    // The character after a backslash; false when the escape is unknown.
    static bool unescape(unsigned int after, JLIB::JUnicode& stored);

    // A character after a backslash inside quotes (quote state 2) or of the
    // four hexadecimal digits of a \u escape (state 3), the form the
    // encoder writes control characters in. A \u escape that ends early
    // leaves the character to be read as any other inside quotes.
    uint32_t decodeEscaped(const JLIB::JUnicode& character);

    ScpString m_word;
    uint8_t m_pending[4];
    uint32_t m_pendingCount;
    ScpUnicodeStringTable m_keyTable;
    ScpUnicodeStringTable m_dataTable;
    int m_quoteState;
    bool m_overflow;
    uint32_t m_hexDigits;  // of the \u escape in hand (state 3)
    uint32_t m_hexValue;

private:
    enum EscapeStep { ESCAPE_STORE, ESCAPE_NOTHING, ESCAPE_NOT_PART };
    EscapeStep continueEscape(unsigned int c, JLIB::JUnicode& stored);
};

class ScpDecoderRAW : public ScpAbstractDecoder {
public:
    static const uint32_t kDefaultWords = 64;
    ScpDecoderRAW();
    // Words a line may have (the line in hand is dropped).
    uint32_t setWordCapacity(uint32_t words) { return m_dataTable.initialize(words, 64); }
    void clearAll() override;
    void clear() override;
    uint32_t decode1Char(const JLIB::JUnicode& character) override;
};

class ScpDecoderJSON : public ScpAbstractDecoder {
public:
    ScpDecoderJSON();
    void clearAll() override;
    void clear() override;
    uint32_t decode1Char(const JLIB::JUnicode& character) override;

private:
    uint32_t addKeyElement(const ScpString& word);
    bool atOutermostMember() const { return m_objectDepth == 0 && m_arrayDepth < 0; }
    void storeValue();
    // A member whose value is an array or object gets an empty value, so
    // that keys and values stay aligned.
    void holdPlaceForNestedValue();

    int m_objectDepth;
    int m_arrayDepth;
};

}  // namespace SCP

#endif  // SCP_SCPDECODER_H
