// Conversions between a parameter's value and what the panel shows or
// sends: positions, knob angles, texts, LED colours, and the writes back.
// Through the parameter's expression when there is one, linear over the
// range otherwise. Writes carry the panel's tag unless told otherwise.
#ifndef UI_HUISYSTEM_HUI_PARAMETERACCESSOR_H
#define UI_HUISYSTEM_HUI_PARAMETERACCESSOR_H

#include "Expression/ColorFormat.h"
#include "Expression/IExpression.h"
#include "Expression/PrmAttribute.h"
#include "UI/HUISystem/hui_HUIString.h"
#include "jlib/JVariant.h"

namespace ModelFramework {
// Offers the conversions as static functions; no object is ever made, and callers pass the
// parameter and its expression on every call. Reading functions take const data and can report
// through ok whether the value is valid, while writing functions take mutable data and return a
// result code. Null data is accepted throughout and ends in a default result or an error. The
// model type is only declared here, since pointers to it are enough.
class IModelData;
}

namespace HUISYSTEM {

class ParameterAccessor {
public:
    // Used in both directions: writes carry it by default, and a value read back counts as valid
    // only with this tag.
    static const unsigned char kPanelTag = 0x90;
    // The linear knob travel is 300 degrees wide, with the minimum at 30, the middle at 180 and
    // the maximum at 330.
    static const unsigned int kMinDegree = 30;
    static const unsigned int kMaxDegree = 330;

    typedef const ModelFramework::IModelData* Data;
    typedef ModelFramework::IModelData* WritableData;
    typedef const Expression::IExpression* Expr;

    static JVariant getModelContents(Expression::PrmAttribute& attributes, bool& valid, Data data);
    static JVariant value(Data data, bool* ok);
    static unsigned int setValue(WritableData data, const JVariant& value);
    static unsigned int setValue(WritableData data, const JVariant& value, unsigned char userLevel);
    // Resolution is the number of positions, so the linear result runs from 0 to resolution - 1.
    static unsigned int position(Data data, Expr expression, unsigned int resolution, bool* ok);
    static unsigned int setPosition(WritableData data, Expr expression, unsigned int position, unsigned int resolution);
    static unsigned int setPosition(WritableData data, Expr expression, unsigned int position, unsigned int resolution,
                                    unsigned char userLevel);
    // Computes the value that setPosition() would write, without writing it.
    static unsigned int positionToValue(JVariant& value, Data data, Expr expression, unsigned int position,
                                        unsigned int resolution);
    static unsigned int degree(Data data, Expr expression, bool* ok);
    static unsigned int setDegree(WritableData data, Expr expression, int degree);
    // Speed and fineness matter only to the expression.
    static unsigned int incDec(WritableData data, Expr expression, int ticks, unsigned int speed,
                               Expression::FinenessOption fineness);
    static unsigned int move(WritableData data, Expr expression, int delta, unsigned int resolution);
    static unsigned int setDefault(WritableData data);
    static unsigned int setMaximum(WritableData data);
    static unsigned int setMinimum(WritableData data);
    static unsigned int text(Data data, Expr expression, char* buffer, unsigned int size, unsigned short flags,
                             bool* ok);
    static unsigned int setText(WritableData data, Expr expression, const HUIString& text);
    static Expression::ColorFormat indicator(Data data, Expr expression, bool* ok);
    static unsigned int indicators(Data data, Expr expression, Expression::ColorFormat* colours, unsigned int count,
                                   bool* ok);

private:
    ParameterAccessor() = delete;
};

}  // namespace HUISYSTEM

#endif
