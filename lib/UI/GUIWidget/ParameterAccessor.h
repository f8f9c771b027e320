// Converts between a parameter's value and positions, knob angles, encoder
// steps and text, through the parameter's value expression when there is
// one and linearly over the range otherwise. Without model data it keeps a
// value of its own.
#ifndef UI_GUIWIDGET_PARAMETERACCESSOR_H
#define UI_GUIWIDGET_PARAMETERACCESSOR_H

#include <QString>

#include "Expression/IExpression.h"
#include "jlib/JVariant.h"

namespace ModelFramework {
class IModelData;
}

namespace UIWidgets {

class ParameterAccessor {
public:
    ParameterAccessor();

    unsigned position(const ModelFramework::IModelData* md, const Expression::IExpression* expr,
                      unsigned resolution) const;
    unsigned position(const Expression::IExpression* expr, unsigned resolution,
                      const Expression::PrmAttribute& attribute, const JVariant& value) const;
    unsigned positionNominal(const ModelFramework::IModelData* md, const Expression::IExpression* expr,
                             unsigned resolution) const;
    unsigned setPosition(ModelFramework::IModelData* md, const Expression::IExpression* expr, unsigned position,
                         unsigned resolution);
    unsigned move(ModelFramework::IModelData* md, const Expression::IExpression* expr, int delta, unsigned resolution);
    int degree(const ModelFramework::IModelData* md, const Expression::IExpression* expr) const;
    unsigned setDegree(ModelFramework::IModelData* md, const Expression::IExpression* expr, int degree);
    unsigned incDec(ModelFramework::IModelData* md, const Expression::IExpression* expr, int steps, unsigned speed,
                    Expression::FinenessOption fineness, unsigned char option);
    unsigned setDefault(ModelFramework::IModelData* md, const Expression::IExpression* expr);
    unsigned setMinimum(ModelFramework::IModelData* md, const Expression::IExpression* expr);
    unsigned setMaximum(ModelFramework::IModelData* md, const Expression::IExpression* expr);
    unsigned setNominal(ModelFramework::IModelData* md, const Expression::IExpression* expr);
    QString text(const ModelFramework::IModelData* md, const Expression::IExpression* expr,
                 unsigned short option) const;
    unsigned setText(ModelFramework::IModelData* md, const Expression::IExpression* expr, const QString& text);
    unsigned setValue(ModelFramework::IModelData* md, const JVariant& value, unsigned char option);
    JVariant getValue(ModelFramework::IModelData* md) const;
    void setRange(const JVariant& minimum, const JVariant& maximum);
    bool isValidNominal(const ModelFramework::IModelData& md) const;
    JVariant getModelContents(Expression::PrmAttribute& attribute, const ModelFramework::IModelData* md) const;

    // The speed multiplier of linear stepping over n steps (also the
    // acceleration of scroll areas and tables).
    static unsigned acceleration(unsigned n, unsigned speed);

private:
    enum Field { Default, Minimum, Maximum, Nominal };
    unsigned setAttributeValue(ModelFramework::IModelData* md, const Expression::IExpression* expr, Field field);

    JVariant m_Value;
    JVariant m_Minimum;
    JVariant m_Maximum;
};

} // namespace UIWidgets

#endif
