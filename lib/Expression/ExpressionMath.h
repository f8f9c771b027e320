// Small numeric and text helpers shared by the expression classes.
#ifndef EXPRESSION_EXPRESSIONMATH_H
#define EXPRESSION_EXPRESSIONMATH_H

#include <cstdint>

#include "Expression/PrmAttribute.h"

namespace Expression {
namespace ExpressionMath {

// Truncation toward zero that is defined for every double (NaN gives 0,
// out-of-range values saturate).
int64_t truncate(double x);
// Half away from zero, saturating likewise.
int64_t roundHalfAway(double x);
// Degrees and ratios may lie outside their range; they wrap as unsigned.
inline unsigned toUnsigned(double x) { return static_cast<unsigned>(static_cast<uint64_t>(truncate(x))); }
int32_t clampInt32(int64_t v);
int64_t clamp(int64_t v, int64_t lo, int64_t hi);

// Reads the decimal number at the start of the text (blanks, sign, digits,
// point, digits), never past textLength characters (0: up to the text's
// zero). No digits reads 0.
double leadingNumber(const char* text, unsigned textLength);
// Whether leadingNumber finds a digit (before or after the point), so that
// its 0 is a number read and not the absence of one.
bool startsWithNumber(const char* text, unsigned textLength);

// A typed number times the scaling, rounded to the nearest stored unit.
int64_t scaled(double x, unsigned scaling);

// Appends the attribute's unit behind the text (length counts the zero).
unsigned appendUnit(char* buffer, unsigned size, unsigned& length, const PrmAttribute& attr);

// snprintf that reports the bytes stored including the zero (0 when nothing
// fits or the buffer is missing).
unsigned print(char* buffer, unsigned size, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// Case-blind comparison of a typed text (its first typedLength characters;
// 0: up to its zero) with a whole word. An empty text matches nothing.
bool equalsIgnoreCase(const char* typed, unsigned typedLength, const char* word);

// A typed number (optional prefix letter) times scaling and factor,
// rounded to the nearest stored unit; false when the text is no number.
bool parseScaled(const char* text, unsigned textLength, double scaling, int64_t& out);

// Replaces trailing zeros by blanks (the ".00" form first when allowPoint).
void blankTrailingZeros(char* text, unsigned length, bool allowPoint);

}  // namespace ExpressionMath
}  // namespace Expression

#endif  // EXPRESSION_EXPRESSIONMATH_H
