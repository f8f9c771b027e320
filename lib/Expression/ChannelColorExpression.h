// Channel colour by name, with the colour each name stands for.
#ifndef EXPRESSION_CHANNELCOLOREXPRESSION_H
#define EXPRESSION_CHANNELCOLOREXPRESSION_H

#include "Expression/StringTableExpression.h"

namespace Expression {

class ChannelColorExpression : public StringTableExpression {
public:
    ChannelColorExpression();

    unsigned toColor(ColorFormat& colour, const JVariant& value) const override;

    static const ColorFormat kColours[9];
};

}  // namespace Expression

#endif  // EXPRESSION_CHANNELCOLOREXPRESSION_H
