/*
 * Turns a stream of received bytes into the words of one command. The shared decode joins UTF-8
 * sequences split across chunks and feeds one character at a time to decode1Char, where the raw
 * form cuts words at blanks and the JSON form files keys and values in two tables. Both build the
 * current word in m_word and track quotes and escapes in m_quoteState. Completion leaves the
 * tables filled, so their words must be read and then emptied with clearAll or reset before the
 * next command is decoded.
 */
#include "SCPServer/ScpCore/ScpDecoder.h"

#include "SCPServer/ScpCore/ScpDefs.h"

#include <cstring>

namespace SCP {

namespace {

// The two failures are handled differently: incomplete bytes are kept for the next chunk, while an
// invalid sequence costs one byte and reading goes on.
enum Utf8Outcome { UTF8_OK, UTF8_INCOMPLETE, UTF8_INVALID };

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
Utf8Outcome readUtf8(const uint8_t* p, uint32_t n, uint32_t& code, uint32_t& used)
{
    // Needs n to be at least 1. The callers ensure it: one has pending bytes, the other loops
    // while pos is below length.
    const uint8_t lead = p[0];
    if (lead < 0x80) {
        code = lead;
        used = 1;
        return UTF8_OK;
    }
    uint32_t length;
    uint32_t minimum;
    // 0xC0 and 0xC1 are left out because they could only spell values below 0x80, which have a
    // one-byte form.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        code = lead & 0x07u;
    } else {
        return UTF8_INVALID;
    }
    // Bytes already present are checked before more are asked for, so E2 28 is invalid at once,
    // while E2 82 is incomplete.
    for (uint32_t i = 1; i < length; ++i) {
        if (i >= n) {
            return UTF8_INCOMPLETE;
        }
        if ((p[i] & 0xC0u) != 0x80u) {
            return UTF8_INVALID;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (p[i] & 0x3Fu);
    }
    // Catches what the lead byte cannot show: E0 80 AF yields 0x2F, below the minimum of 0x800,
    // and F4 90 80 80 yields 0x110000.
    if (code < minimum || code > 0x10FFFFu || (code >= 0xD800u && code <= 0xDFFFu)) {
        return UTF8_INVALID;
    }
    used = length;
    return UTF8_OK;
}

struct EscapeRow {
    char after;
    unsigned int stored;
};

const EscapeRow kEscapes[] = {
    {'\\', 0x5C}, {'/', 0x2F}, {'"', 0x22}, {'b', 0x08}, {'f', 0x0C}, {'n', 0x0A}, {'r', 0x0D}, {'t', 0x09},
};

bool isBlank(unsigned int c) { return c == 0x20 || c == 0x09; }

}  // namespace

ScpAbstractDecoder::ScpAbstractDecoder()
    : m_word(kWordCapacity, scpStringAllocator()),
      m_pending{0, 0, 0, 0},
      m_pendingCount(0),
      m_quoteState(0),
      m_overflow(false),
      m_hexDigits(0),
      m_hexValue(0)
{
}

ScpAbstractDecoder::~ScpAbstractDecoder() {}

// Leaves stored untouched when the character has no row in the table.
bool ScpAbstractDecoder::unescape(unsigned int after, JLIB::JUnicode& stored)
{
    for (const EscapeRow& row : kEscapes) {
        if (static_cast<unsigned int>(static_cast<unsigned char>(row.after)) == after) {
            stored = JLIB::JUnicode(row.stored);
            return true;
        }
    }
    return false;
}

ScpAbstractDecoder::EscapeStep ScpAbstractDecoder::continueEscape(unsigned int c, JLIB::JUnicode& stored)
{
    if (m_quoteState == 2) {
        if (c == 'u') {
            m_quoteState = 3;
            m_hexDigits = 0;
            m_hexValue = 0;
            return ESCAPE_NOTHING;
        }
        m_quoteState = 1;
        return unescape(c, stored) ? ESCAPE_STORE : ESCAPE_NOTHING;
    }
    const int digit = scpHexDigit(c);
    if (digit < 0) {
        m_quoteState = 1;
        return ESCAPE_NOT_PART;
    }
    m_hexValue = (m_hexValue << 4) | static_cast<unsigned int>(digit);
    if (++m_hexDigits < 4) {
        return ESCAPE_NOTHING;
    }
    m_quoteState = 1;
    // A NUL or a lone half of a surrogate pair is no character of a text.
    if (m_hexValue == 0 || (m_hexValue >= 0xD800u && m_hexValue <= 0xDFFFu)) {
        return ESCAPE_NOTHING;
    }
    stored = JLIB::JUnicode(m_hexValue);
    return ESCAPE_STORE;
}

uint32_t ScpAbstractDecoder::decodeEscaped(const JLIB::JUnicode& character)
{
    JLIB::JUnicode stored;
    const EscapeStep step = continueEscape(character.get(), stored);
    if (step == ESCAPE_STORE) {
        appendToWord(stored);
    } else if (step == ESCAPE_NOT_PART) {
        return decode1Char(character);
    }
    return 0;
}

uint32_t ScpAbstractDecoder::addDataElement(const ScpString& word)
{
    // Overflow is recorded in m_overflow and not in the result, so decoding runs on to the end of
    // the command.
    if (m_dataTable.append(word) != 0) {  // a full table drops the word
        m_overflow = true;
    }
    return 0;
}

void ScpAbstractDecoder::reset()
{
    // clearAll alone keeps the bytes of a half-received character; dropping them too makes the
    // decoder ready for an unrelated stream.
    clearAll();
    m_pendingCount = 0;
}

// Stops after the character that completes a command or fails, with consumed just past it, so the
// caller can resume there. Otherwise the results of the characters are OR-ed together. Null data
// returns 0 with nothing consumed.
uint32_t ScpAbstractDecoder::decode(const uint8_t* data, uint32_t length, uint32_t& consumed)
{
    consumed = 0;
    if (data == nullptr) {
        return 0;
    }
    uint32_t combined = 0;
    uint32_t pos = 0;
    if (m_pendingCount > 0) {
        uint8_t joined[8];
        std::memcpy(joined, m_pending, m_pendingCount);
        // No sequence exceeds four bytes, so with two pending and ten received only two are
        // borrowed.
        const uint32_t take = length < 4 - m_pendingCount ? length : 4 - m_pendingCount;
        std::memcpy(joined + m_pendingCount, data, take);
        uint32_t code = 0;
        uint32_t used = 0;
        const Utf8Outcome outcome = readUtf8(joined, m_pendingCount + take, code, used);
        if (outcome == UTF8_INCOMPLETE) {
            // Still not whole: keep collecting (only bytes received for it).
            std::memcpy(m_pending + m_pendingCount, data, take);
            m_pendingCount += take;
            consumed = take;
            return kScpDecodeStopped;
        }
        const uint32_t kept = m_pendingCount;
        m_pendingCount = 0;
        if (outcome == UTF8_OK) {
            // Only the new bytes count: with E2 82 kept and AC 41 received, used is 3 and pos
            // becomes 1, so reading goes on at 41.
            pos = used - kept;
            consumed = pos;
            const uint32_t rc = decode1Char(JLIB::JUnicode(code));
            if (scpIsError(rc) || rc == kScpDecodeComplete) {
                return rc;
            }
            combined |= rc;
        }
        // Invalid: the kept bytes are dropped and the chunk read afresh.
    }
    while (pos < length) {
        uint32_t code = 0;
        uint32_t used = 0;
        const Utf8Outcome outcome = readUtf8(data + pos, length - pos, code, used);
        if (outcome == UTF8_INCOMPLETE) {
            // At most three bytes remain here. They are kept but not counted in consumed. Should
            // the caller send them again, the repeated lead byte makes the joined sequence
            // invalid, so the copy is dropped and the chunk is read afresh.
            m_pendingCount = length - pos;
            std::memcpy(m_pending, data + pos, m_pendingCount);
            consumed = pos;
            return kScpDecodeStopped;
        }
        if (outcome == UTF8_INVALID) {
            ++pos;  // skip the bad byte, decode what follows it
            consumed = pos;
            continue;
        }
        pos += used;
        consumed = pos;
        const uint32_t rc = decode1Char(JLIB::JUnicode(code));
        if (scpIsError(rc) || rc == kScpDecodeComplete) {
            return rc;
        }
        combined |= rc;
    }
    return combined;
}

// ---- raw form -------------------------------------------------------------

ScpDecoderRAW::ScpDecoderRAW() { (void)m_dataTable.initialize(kDefaultWords, 64); }

void ScpDecoderRAW::clearAll()
{
    clear();
    m_overflow = false;
    m_keyTable.clear();
    m_dataTable.clear();
}

// Leaves the tables alone, because decode1Char calls this on completion and the collected words
// must survive it.
void ScpDecoderRAW::clear()
{
    m_quoteState = 0;
    clearTextBuffer(m_word);
}

uint32_t ScpDecoderRAW::decode1Char(const JLIB::JUnicode& character)
{
    const unsigned int c = character.get();
    // Tested before the quote state, so a line end closes the command even inside quotes, and a
    // word whose quote is still open is not added. After CR LF the LF completes a second command
    // with no words.
    if (c == 0x0A || c == 0x0D || c == 0x00) {
        if (m_quoteState == 0 && m_word.size() > 0) {
            (void)addDataElement(m_word);
        }
        clear();
        return kScpDecodeComplete;
    }
    switch (m_quoteState) {
    case 0:
        if (isBlank(c)) {
            if (m_word.size() > 0) {
                (void)addDataElement(m_word);
            }
            clearTextBuffer(m_word);
        } else {
            // The quotes stay part of the word, so "" is a word of size 2 and is kept as an
            // argument, and blanks between quotes do not split.
            appendToWord(character);
            if (c == '"') {
                m_quoteState = 1;
            }
        }
        break;
    case 1:
        if (c == '\\') {
            m_quoteState = 2;
        } else if (c == '"') {
            m_quoteState = 0;
        }
        appendToWord(character);
        break;
    default:
        return decodeEscaped(character);
    }
    return 0;
}

// ---- JSON form ------------------------------------------------------------

ScpDecoderJSON::ScpDecoderJSON() : m_objectDepth(-1), m_arrayDepth(-1)
{
    (void)m_keyTable.initialize(64, 20);
    (void)m_dataTable.initialize(64, 64);
}

void ScpDecoderJSON::clearAll()
{
    clear();
    m_overflow = false;
    m_keyTable.clear();
    m_dataTable.clear();
}

void ScpDecoderJSON::clear()
{
    // A depth of -1 means nothing is open; the first brace brings m_objectDepth to 0.
    m_quoteState = 0;
    m_objectDepth = -1;
    m_arrayDepth = -1;
    clearTextBuffer(m_word);
}

uint32_t ScpDecoderJSON::addKeyElement(const ScpString& word)
{
    // Refuses empty keys and keys of nested objects; decode1Char ignores the refusal and simply
    // clears the word.
    if (!atOutermostMember() || word.size() == 0) {
        return 0x80000000u;
    }
    if (m_keyTable.append(word) != 0) {
        m_overflow = true;
    }
    return 0;
}

void ScpDecoderJSON::storeValue()
{
    if (!atOutermostMember()) {
        return;
    }
    // A member with a key always gets its value, even an empty one.
    if (m_keyTable.size() > m_dataTable.size() || m_word.size() > 0) {
        (void)addDataElement(m_word);
    }
}

void ScpDecoderJSON::holdPlaceForNestedValue()
{
    // Stores an empty value for a member holding an array or object, so that keys and values keep
    // the same index. In {"a":[1],"b":2} the key "a" gets an empty word and "b" still lines up
    // with 2.
    if (atOutermostMember() && m_keyTable.size() > m_dataTable.size()) {
        clearTextBuffer(m_word);
        (void)addDataElement(m_word);
    }
}

uint32_t ScpDecoderJSON::decode1Char(const JLIB::JUnicode& character)
{
    const unsigned int c = character.get();
    if (m_quoteState == 1) {
        if (c == '\\') {
            m_quoteState = 2;
        } else {
            if (c == '"') {
                m_quoteState = 0;
            }
            appendToWord(character);
        }
        return 0;
    }
    if (m_quoteState >= 2) {
        return decodeEscaped(character);
    }
    switch (c) {
    case '"':
        appendToWord(character);
        m_quoteState = 1;
        break;
    case ',':
        storeValue();
        clearTextBuffer(m_word);
        break;
    case ':':
        (void)addKeyElement(m_word);
        clearTextBuffer(m_word);
        break;
    case '[':
        // Done before the depth changes, while the member is still judged at its own level; the
        // brace case below keeps the same order.
        holdPlaceForNestedValue();
        ++m_arrayDepth;
        clearTextBuffer(m_word);
        break;
    case ']':
        storeValue();
        if (m_arrayDepth < 0) {
            m_arrayDepth = -1;
            clearTextBuffer(m_word);
            return kScpDecodeStructure;
        }
        --m_arrayDepth;
        clearTextBuffer(m_word);
        break;
    case '{':
        holdPlaceForNestedValue();
        ++m_objectDepth;
        clearTextBuffer(m_word);
        break;
    case '}':
        // The last member has no comma after it, so its value is stored here, before clear empties
        // the word.
        storeValue();
        if (m_objectDepth == 0) {
            clear();
            return kScpDecodeComplete;
        }
        if (m_objectDepth < 0) {
            clear();
            return kScpDecodeStructure;
        }
        clearTextBuffer(m_word);
        --m_objectDepth;
        break;
    default:
        // Blanks outside quotes are removed and do not separate, so a bare 1 2 becomes 12.
        if (!isBlank(c)) {
            appendToWord(character);
        }
        break;
    }
    return 0;
}

}  // namespace SCP
