/*
 * Serves both compressor ratio types: the classic and QB constructors below differ in their tables
 * and in one flag, and share the text code. Writing passes that flag on, while reading does not
 * need it, since a typed ratio is scaled the same way in either form.
 */
#include "Expression/DynamicsRatioExpression.h"

#include "Expression/DynamicsClassicCompRatioExpression.h"
#include "Expression/DynamicsQBCompRatioExpression.h"
#include "Expression/ExpressionForms.h"
#include "Expression/ExpressionTables.h"

namespace Expression {

// m_classic affects the text form and nothing else; the tables decide which values steps reach.
DynamicsRatioExpression::DynamicsRatioExpression(const unsigned short* coarse, unsigned coarseCount,
                                                 const unsigned short* fine, unsigned fineCount, bool classic)
    : NumericTableExpressionT<unsigned short>(coarse, coarseCount, fine, fineCount, 30, 330), m_classic(classic)
{
}

unsigned DynamicsRatioExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                                         const PrmAttribute& attr, unsigned short) const
{
    return ExpressionForms::ratioText(buffer, size, length, value.toUInt32(), attr, m_classic);
}

unsigned DynamicsRatioExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                           const PrmAttribute& attr) const
{
    return ExpressionForms::ratioFromText(*this, out, text, textLength, attr);
}

// Separate coarse and fine tables let fine steps reach other ratios than normal ones.
DynamicsClassicCompRatioExpression::DynamicsClassicCompRatioExpression()
    : DynamicsRatioExpression(kClassicRatioTable, kClassicRatioTableCount, kClassicFineRatioTable,
                              kClassicFineRatioTableCount, true)
{
}

// The same table in both places makes coarse and fine steps walk the same ratios.
DynamicsQBCompRatioExpression::DynamicsQBCompRatioExpression()
    : DynamicsRatioExpression(kQBRatioTable, kQBRatioTableCount, kQBRatioTable, kQBRatioTableCount, false)
{
}

}  // namespace Expression
