// Helpers shared by the expression tests: attribute records and text calls.
#ifndef EXPRESSION_TESTS_EXPRESSIONTESTSUPPORT_H
#define EXPRESSION_TESTS_EXPRESSIONTESTSUPPORT_H

#include <cstring>
#include <string>

#include "Expression/IExpression.h"

namespace exprtest {

inline Expression::PrmAttribute attr(int min, int max, int step = 1, unsigned scaling = 1)
{
    Expression::PrmAttribute a;
    a.minimum = min;
    a.maximum = max;
    a.step = step;
    a.scaling = scaling;
    return a;
}

struct TextResult {
    unsigned result;
    std::string text;
    unsigned length;
};

inline TextResult text(const Expression::IExpression& e, const JVariant& v, const Expression::PrmAttribute& a,
                       unsigned short type = Expression::TEXT_LONG, unsigned size = 64)
{
    // The fill makes an untouched buffer read as 63 letters U, so a conversion that reports
    // success without writing fails the text comparison. The size argument is passed on separately
    // from the real array and must not exceed 64 unless the buffer goes unused.
    char buffer[64];
    std::memset(buffer, 0x55, sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    unsigned length = 12345;
    unsigned r = e.toText(buffer, length, size, v, a, type);
    // On failure the text is left empty, while length is still returned for checking.
    return {r, r == 0 ? std::string(buffer) : std::string(), length};
}

struct ValueResult {
    unsigned result;
    JVariant value;
};

inline ValueResult parse(const Expression::IExpression& e, const char* t, const Expression::PrmAttribute& a)
{
    // The start value shows up in the result when a conversion leaves its output alone. A null
    // text is passed on with length 0.
    JVariant out(-999999);
    unsigned r = e.fromText(out, t, t != nullptr ? static_cast<unsigned>(std::strlen(t)) : 0, a);
    return {r, out};
}

inline unsigned degree(const Expression::IExpression& e, const JVariant& v, const Expression::PrmAttribute& a)
{
    unsigned d = 9999;
    // The return code is dropped, so a failure that writes nothing shows as 9999.
    e.toDegree(d, v, a);
    return d;
}

inline int fromDegree(const Expression::IExpression& e, unsigned d, const Expression::PrmAttribute& a)
{
    JVariant out(-999999);
    e.fromDegree(out, d, a);
    return out.toInt32();
}

inline int step(const Expression::IExpression& e, int from, int count, const Expression::PrmAttribute& a,
                Expression::FinenessOption fineness = Expression::FINENESS_FINE, unsigned speed = 1)
{
    JVariant out(-999999);
    // incDec takes count and speed before fineness, unlike this helper's own order.
    e.incDec(out, JVariant(from), a, count, speed, fineness);
    return out.toInt32();
}

}  // namespace exprtest

#endif  // EXPRESSION_TESTS_EXPRESSIONTESTSUPPORT_H
