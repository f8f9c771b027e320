// How one kind of parameter is shown, parsed, stepped and mapped onto knobs,
// sliders, indicators and colours. Stateless: the parameter's own numbers
// arrive in the attribute record on every call.
#ifndef EXPRESSION_IEXPRESSION_H
#define EXPRESSION_IEXPRESSION_H

#include "Expression/ColorFormat.h"
#include "Expression/PrmAttribute.h"
#include "jlib/JVariant.h"

namespace Expression {

// 1 fine (every display conversion), 2 normal.
typedef unsigned FinenessOption;
// Defines the contract for converting one kind of parameter between its stored value and texts,
// knob degrees, slider ratios, table indices and colours. Most methods answer a RESULT code and
// deliver through a reference or buffer; getResolution and speedToDelta have no such output and
// answer their number directly. The failure codes have the top bit set, so a caller can test that
// bit or compare with RESULT_OK.
const FinenessOption FINENESS_FINE = 1;
const FinenessOption FINENESS_NORMAL = 2;

// Text type: low byte the form, bit 0x100 appends the unit.
const unsigned short TEXT_LONG = 1;
const unsigned short TEXT_SHORT = 2;
const unsigned short TEXT_ABBREVIATION = 4;
// Combined with a form by OR: 0x100 with TEXT_SHORT gives 0x102.
const unsigned short TEXT_WITH_UNIT = 0x100;

const unsigned RESULT_OK = 0;
const unsigned RESULT_FAILURE = 0x80000000u;      // id taken, unknown frame rate, missing table
const unsigned RESULT_CANNOT_CONVERT = 0x80000003u;
const unsigned RESULT_EMPTY_TABLE = 0x80000004u;
// Not proof that out is unusable: limitToRange reports a value out of range and still supplies the
// limited one.
const unsigned RESULT_OUT_OF_RANGE = 0x80000005u;
const unsigned RESULT_BUFFER = 0x80000006u;
const unsigned RESULT_UNSUPPORTED = 0x80000007u;

class IExpression {
public:
    // MSDecodeSideGainExpression ends both fromText and fromDegree in this call with
    // FINENESS_FINE, so an override also changes what typing and knob moves store.
    virtual unsigned rounding(JVariant& out, const JVariant& value, const PrmAttribute& attr,
                              FinenessOption fineness) const = 0;
    // The sign of count gives the direction of travel.
    virtual unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count,
                            unsigned speed, FinenessOption fineness) const = 0;
    virtual unsigned getLength(unsigned& length, const JVariant& value, const PrmAttribute& attr,
                               unsigned short textType) const = 0;
    // Length comes before size here, but the ExpressionForms helpers take size before length. Both
    // are unsigned, so swapped variables would compile without complaint.
    virtual unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                            const PrmAttribute& attr, unsigned short textType) const = 0;
    virtual unsigned fromText(JVariant& out, const char* text, unsigned textLength,
                              const PrmAttribute& attr) const = 0;
    virtual unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const = 0;
    // Not an exact inverse of toDegree: whole degrees are coarser than stored values, and
    // implementations round the result.
    virtual unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const = 0;
    virtual unsigned toRatio(unsigned& ratio, unsigned steps, const JVariant& value,
                             const PrmAttribute& attr) const = 0;
    virtual unsigned fromRatio(JVariant& out, const unsigned& ratio, unsigned steps,
                               const PrmAttribute& attr) const = 0;
    // The caller provides room for count colours.
    virtual unsigned toIndicator(ColorFormat* colours, unsigned count, const JVariant& value) const = 0;
    virtual unsigned toColor(ColorFormat& colour, const JVariant& value) const = 0;
    virtual unsigned getTableNum(unsigned& count, unsigned* maxTextLength, unsigned short textType) const = 0;
    virtual unsigned getTableText(char* buffer, unsigned& length, unsigned size, unsigned index,
                                  unsigned short textType) const = 0;
    virtual unsigned indexToValue(JVariant& out, unsigned index, const PrmAttribute& attr) const = 0;
    virtual unsigned valueToIndex(unsigned& index, const JVariant& value, const PrmAttribute& attr) const = 0;
    virtual unsigned getResolution(const PrmAttribute& attr, FinenessOption fineness) const = 0;
    virtual unsigned speedToDelta(const PrmAttribute& attr, unsigned speed, FinenessOption fineness) const = 0;
    virtual ~IExpression() {}
};

}  // namespace Expression

#endif  // EXPRESSION_IEXPRESSION_H
