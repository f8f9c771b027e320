// Expressions that add nothing to their base but their table and knob
// range: the choice lists and two plain numeric forms.
#ifndef EXPRESSION_TABLEBOUNDEXPRESSIONS_H
#define EXPRESSION_TABLEBOUNDEXPRESSIONS_H

#include "Expression/NumericTableExpressionT.h"
#include "Expression/StringTableExpression.h"

namespace Expression {

class ABSelectExpression : public StringTableExpression { public: ABSelectExpression(); };
class BusTypeExpression : public StringTableExpression { public: BusTypeExpression(); };
class DynamicsDeEsserFilterTypeExpression : public StringTableExpression { public: DynamicsDeEsserFilterTypeExpression(); };
class DynamicsKeyinSourceExpression : public StringTableExpression { public: DynamicsKeyinSourceExpression(); };
class DynamicsKeyinSurroundLinkExpression : public StringTableExpression { public: DynamicsKeyinSurroundLinkExpression(); };
class DynamicsKneeExpression : public StringTableExpression { public: DynamicsKneeExpression(); };
class DynamicsTypeExpression : public StringTableExpression { public: DynamicsTypeExpression(); };
class PanModeExpression : public StringTableExpression { public: PanModeExpression(); };
class PEQTypeExpression : public StringTableExpression { public: PEQTypeExpression(); };
class EffectTypeExpression : public StringTableExpression { public: EffectTypeExpression(); };
class IconNameExpression : public StringTableExpression { public: IconNameExpression(); };
class SignalTypeExpression : public StringTableExpression { public: SignalTypeExpression(); };
class SignalStereoInputTypeExpression : public StringTableExpression { public: SignalStereoInputTypeExpression(); };

// No tables: step rounding, linear knob, text with the scaling's decimals.
class GateAttackExpression : public NumericTableExpressionT<unsigned short> { public: GateAttackExpression(); };
// The release table, template texts.
class DynamicsClassicCompReleaseExpression : public NumericTableExpressionT<unsigned short> {
public:
    DynamicsClassicCompReleaseExpression();
};

}  // namespace Expression

#endif  // EXPRESSION_TABLEBOUNDEXPRESSIONS_H
