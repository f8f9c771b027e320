/*
 * Implements a choice parameter over a fixed table of texts, where the row number is the numeric
 * value. valueIndex turns a number or a string into a row, and get_String turns a row into the
 * requested text. Steps and knob moves store the row's short text through storeText, while typed
 * text, ratios and indexToValue store the row number, so callers must expect both kinds. Results
 * with the top bit set are treated as failures and passed on.
 */
#include "Expression/StringTableExpression.h"

#include <cstring>

#include "Expression/ExpressionMath.h"

namespace Expression {

using namespace ExpressionMath;

// A null table or a zero count clears both members, so a null m_table and an m_count of 0 go
// together.
StringTableExpression::StringTableExpression(const TableForm* table, unsigned count, unsigned degree1,
                                             unsigned degree2)
    : DefaultExpression(degree1, degree2), m_table(count != 0 ? table : nullptr),
      m_count(table != nullptr ? count : 0)
{
}

StringTableExpression::~StringTableExpression() {}

unsigned StringTableExpression::get_String(const char*& text, unsigned index, unsigned short textType) const
{
    text = nullptr;
    if (index >= m_count) {
        return RESULT_OUT_OF_RANGE;
    }
    if (m_table == nullptr) {
        return RESULT_OK;
    }
    const TableForm& row = m_table[index];
    // The low byte selects the form, leaving the higher bits free for flags. A missing short text
    // or abbreviation falls back to the long text, not to each other.
    switch (textType & 0xFF) {
    case TEXT_LONG:
        text = row.longText;
        break;
    case TEXT_SHORT:
        text = row.shortText != nullptr ? row.shortText : row.longText;
        break;
    case TEXT_ABBREVIATION:
        text = row.abbreviation != nullptr ? row.abbreviation : row.longText;
        break;
    default:
        return RESULT_UNSUPPORTED;
    }
    return RESULT_OK;
}

// Compares the text with the three forms of a row, and the first matching row wins. The index is
// written on a match alone, and may be null when the caller wants just a yes or no.
unsigned StringTableExpression::searchStrings(const char* text, unsigned textLength, unsigned* index) const
{
    if (text == nullptr || textLength == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    if (m_table == nullptr) {
        return RESULT_EMPTY_TABLE;
    }
    for (unsigned i = 0; i < m_count; ++i) {
        const TableForm& row = m_table[i];
        if (equalsIgnoreCase(text, textLength, row.longText) || equalsIgnoreCase(text, textLength, row.shortText) ||
            equalsIgnoreCase(text, textLength, row.abbreviation)) {
            if (index != nullptr) {
                *index = i;
            }
            return RESULT_OK;
        }
    }
    return RESULT_CANNOT_CONVERT;
}

// Measures what get_String would show, fallbacks included and terminator excluded: BELL and HIGH
// SHELF give 10 for the long form. An unknown form gives 0.
unsigned StringTableExpression::searchMaxStrlen(unsigned short textType) const
{
    unsigned longest = 0;
    for (unsigned i = 0; i < m_count; ++i) {
        const char* text = nullptr;
        if (get_String(text, i, textType) == RESULT_OK && text != nullptr) {
            unsigned n = static_cast<unsigned>(std::strlen(text));
            longest = n > longest ? n : longest;
        }
    }
    return longest;
}

unsigned StringTableExpression::valueIndex(const JVariant& value, unsigned& index) const
{
    switch (value.getType()) {
    case JVariant::TYPE_STRING:
        return searchStrings(value.toString(), value.getStringLength(), &index);
    case JVariant::TYPE_BINARY:
        return RESULT_OUT_OF_RANGE;
    default:
        // A number is not checked against the table here; callers have to do that.
        index = value.toUInt32();
        return RESULT_OK;
    }
}

// Stores the short form, which searchStrings can later turn back into a row.
unsigned StringTableExpression::storeText(JVariant& out, unsigned index) const
{
    const char* text = nullptr;
    unsigned result = get_String(text, index, TEXT_SHORT);
    if (result == RESULT_OK && text != nullptr) {
        out.setString(text, static_cast<unsigned>(std::strlen(text)));
    }
    return result;
}

unsigned StringTableExpression::incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                                       unsigned speed, FinenessOption fineness) const
{
    if (m_table == nullptr) {
        return DefaultExpression::incDec(out, current, attr, count, speed, fineness);
    }
    unsigned index = 0;
    unsigned result = valueIndex(current, index);
    if (result & 0x80000000u) {
        return result;
    }
    // A number is read as signed, so -1 steps up to 0 instead of counting as a huge row.
    int64_t from = current.getType() == JVariant::TYPE_STRING ? int64_t(index) : int64_t(current.toInt32());
    // Steps stop at the ends rather than wrapping: in 3 rows, row 2 plus 4 gives 6, cut to 2. The
    // 64-bit sum cannot overflow.
    int64_t i = clamp(from + count, 0, int64_t(m_count) - 1);
    return storeText(out, static_cast<unsigned>(i));
}

unsigned StringTableExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                       const PrmAttribute& attr, unsigned short textType) const
{
    if (buffer == nullptr || size == 0) {
        return RESULT_BUFFER;
    }
    if (value.getType() != JVariant::TYPE_STRING) {
        length = 0;
    }
    unsigned index = 0;
    unsigned result = valueIndex(value, index);
    if (result & 0x80000000u) {
        return result;
    }
    const char* text = nullptr;
    result = get_String(text, index, textType);
    if (result & 0x80000000u) {
        return result;
    }
    if (text == nullptr) {
        return DefaultExpression::toText(buffer, length, size, value, attr, textType);
    }
    size_t n = std::strlen(text);
    // Equal length is refused too, because the terminator needs a byte: BELL needs a size of 5.
    if (n >= size) {
        return RESULT_BUFFER;
    }
    std::memcpy(buffer, text, n + 1);
    // The length counts the terminator, unlike in getTableText, so BELL gives 5.
    length = static_cast<unsigned>(n) + 1;
    if (textType & TEXT_WITH_UNIT) {
        return appendUnit(buffer, size, length, attr);
    }
    return result;
}

unsigned StringTableExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                         const PrmAttribute&) const
{
    if (text == nullptr || textLength == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    if (m_table == nullptr) {
        return RESULT_EMPTY_TABLE;
    }
    unsigned index = 0;
    unsigned result = searchStrings(text, textLength, &index);
    if (result & 0x80000000u) {
        return result;
    }
    out = index;
    return RESULT_OK;
}

unsigned StringTableExpression::toDegree(unsigned& degree, const JVariant& value, const PrmAttribute&) const
{
    unsigned index = 0;
    unsigned result = valueIndex(value, index);
    if (result & 0x80000000u) {
        return result;
    }
    // Index n is already past the last row.
    if (index >= m_count || m_count < 2) {
        // A lone row sits at the minimum; the division by m_count - 1 below would be by zero.
        degree = index >= m_count ? m_degreeMax : m_degreeMin;
        return RESULT_OK;
    }
    // Spreads the rows evenly over the knob range, and the 0.5 added below rounds to the nearest
    // degree. With 3 rows over 30 to 330, row 1 gives 300 / 2 + 30 = 180.
    float f = float(index) * float(m_degreeMax - m_degreeMin) / float(m_count - 1);
    degree = toUnsigned(double(f + float(m_degreeMin)) + 0.5);
    return RESULT_OK;
}

unsigned StringTableExpression::fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute&) const
{
    if (m_degreeMax == m_degreeMin || m_count == 0) {
        return RESULT_CANNOT_CONVERT;
    }
    // Clamping first keeps the unsigned subtraction below from wrapping.
    unsigned d = degree < m_degreeMin ? m_degreeMin : (degree > m_degreeMax ? m_degreeMax : degree);
    float f = float(m_count - 1) * float(d - m_degreeMin) / float(m_degreeMax - m_degreeMin);
    // Rounds to the nearest row: with 3 rows over 30 to 330, degree 100 gives 0.47 and row 0,
    // degree 110 gives 0.53 and row 1.
    int64_t i = truncate(double(f) + 0.5);
    if (i >= int64_t(m_count)) {
        return RESULT_CANNOT_CONVERT;
    }
    return storeText(out, static_cast<unsigned>(i));
}

unsigned StringTableExpression::toRatio(unsigned& ratio, unsigned steps, const JVariant& value,
                                        const PrmAttribute&) const
{
    if (steps == 0) {
        ratio = 0;
        return RESULT_CANNOT_CONVERT;
    }
    unsigned i = value.toUInt32();
    if (i < m_count) {
        // Rows map onto 0 to steps - 1, so row 1 of 3 with 101 steps gives 50.
        ratio = m_count < 2 ? 0 : toUnsigned(double(float(i) * float(steps - 1) / float(m_count - 1)) + 0.5);
    } else {
        // One past the last position marks a value outside the table.
        ratio = steps;
    }
    return RESULT_OK;
}

unsigned StringTableExpression::fromRatio(JVariant& out, const unsigned& ratio, unsigned steps,
                                          const PrmAttribute&) const
{
    if (steps < 2) {
        out = 0;
        return RESULT_CANNOT_CONVERT;
    }
    if (m_count == 0) {
        return RESULT_EMPTY_TABLE;
    }
    unsigned i = m_count - 1;
    // A ratio at or past the last step gives the last row. Below it, ratio 1 of 5 steps over 3
    // rows gives 0.5, rounded up to row 1.
    if (ratio < steps - 1) {
        i = toUnsigned(double(float(m_count - 1) * float(ratio) / float(steps - 1)) + 0.5);
    }
    out = i;
    return RESULT_OK;
}

unsigned StringTableExpression::getTableNum(unsigned& count, unsigned* maxTextLength,
                                            unsigned short textType) const
{
    if (m_table == nullptr) {
        return RESULT_UNSUPPORTED;
    }
    count = m_count;
    if (maxTextLength == nullptr) {
        return RESULT_OK;
    }
    unsigned short form = textType & 0xFF;
    // An unknown form is refused here because searchMaxStrlen would report it as 0.
    if (form != TEXT_LONG && form != TEXT_SHORT && form != TEXT_ABBREVIATION) {
        return RESULT_UNSUPPORTED;
    }
    *maxTextLength = searchMaxStrlen(textType);
    return RESULT_OK;
}

unsigned StringTableExpression::getTableText(char* buffer, unsigned& length, unsigned size, unsigned index,
                                             unsigned short textType) const
{
    if (m_table == nullptr) {
        return RESULT_UNSUPPORTED;
    }
    const char* text = nullptr;
    unsigned result = get_String(text, index, textType);
    if (result & 0x80000000u) {
        return result;
    }
    size_t n = text != nullptr ? std::strlen(text) : 0;
    if (buffer == nullptr || n >= size) {
        return RESULT_BUFFER;
    }
    std::memcpy(buffer, text != nullptr ? text : "", n + 1);
    length = static_cast<unsigned>(n);
    return RESULT_OK;
}

unsigned StringTableExpression::indexToValue(JVariant& out, unsigned index, const PrmAttribute& attr) const
{
    if (m_table == nullptr) {
        return RESULT_UNSUPPORTED;
    }
    // The maximum is the last allowed choice, not one past it.
    if (index >= m_count || index < attr.minimum.toUInt32() || index > attr.maximum.toUInt32()) {
        return RESULT_OUT_OF_RANGE;
    }
    out = index;
    return RESULT_OK;
}

unsigned StringTableExpression::valueToIndex(unsigned& index, const JVariant& value, const PrmAttribute& attr) const
{
    if (m_table == nullptr) {
        return RESULT_UNSUPPORTED;
    }
    unsigned v = value.toUInt32();
    // Same test as in indexToValue, with both limits inclusive; index is left alone on failure.
    if (v >= m_count || v < attr.minimum.toUInt32() || v > attr.maximum.toUInt32()) {
        return RESULT_OUT_OF_RANGE;
    }
    index = v;
    return RESULT_OK;
}

unsigned StringTableExpression::getResolution(const PrmAttribute& attr, FinenessOption fineness) const
{
    unsigned count = 0;
    // With a table, the resolution is the row count whatever the fineness.
    if (getTableNum(count, nullptr, TEXT_LONG) == RESULT_OK && count != 0) {
        return count;
    }
    return DefaultExpression::getResolution(attr, fineness);
}

}  // namespace Expression
