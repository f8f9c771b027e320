// Expression of a choice parameter: one text out of a fixed list. The value
// is the choice's index (a number) or the choice's text (a string).
#ifndef EXPRESSION_STRINGTABLEEXPRESSION_H
#define EXPRESSION_STRINGTABLEEXPRESSION_H

#include "Expression/DefaultExpression.h"

namespace Expression {

class StringTableExpression : public DefaultExpression {
public:
    struct TableForm {
        const char* longText;
        const char* shortText;     // null: the long text serves
        const char* abbreviation;  // null: the long text serves
    };

    StringTableExpression(const TableForm* table, unsigned count, unsigned degree1, unsigned degree2);
    ~StringTableExpression() override;

    unsigned get_String(const char*& text, unsigned index, unsigned short textType) const;
    unsigned searchStrings(const char* text, unsigned textLength, unsigned* index) const;
    unsigned searchMaxStrlen(unsigned short textType) const;

    unsigned incDec(JVariant& out, const JVariant& current, const PrmAttribute& attr, int count, unsigned speed,
                    FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const PrmAttribute& attr) const override;
    unsigned toRatio(unsigned& ratio, unsigned steps, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned fromRatio(JVariant& out, const unsigned& ratio, unsigned steps, const PrmAttribute& attr) const override;
    unsigned getTableNum(unsigned& count, unsigned* maxTextLength, unsigned short textType) const override;
    unsigned getTableText(char* buffer, unsigned& length, unsigned size, unsigned index,
                          unsigned short textType) const override;
    unsigned indexToValue(JVariant& out, unsigned index, const PrmAttribute& attr) const override;
    unsigned valueToIndex(unsigned& index, const JVariant& value, const PrmAttribute& attr) const override;
    unsigned getResolution(const PrmAttribute& attr, FinenessOption fineness) const override;

protected:
    // The row a value stands for: a string is looked up, a number is the row.
    unsigned valueIndex(const JVariant& value, unsigned& index) const;
    unsigned storeText(JVariant& out, unsigned index) const;

    const TableForm* m_table;
    unsigned m_count;
};

}  // namespace Expression

#endif  // EXPRESSION_STRINGTABLEEXPRESSION_H
