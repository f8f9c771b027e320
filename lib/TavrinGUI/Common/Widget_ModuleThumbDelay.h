// A channel's delay: the title, the delay time in the unit the console's
// preference selects and the unit's name, drawn disabled while the delay is
// off. The panel encoder steps the delay time.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBDELAY_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBDELAY_H

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace Expression {
class IExpression;
}  // namespace Expression

namespace UIWidgets {
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_ModuleThumbDelay : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int { INDEX_SCALE = 0, INDEX_ON = 1 };
    enum : unsigned int { UNIT_METER = 0, UNIT_FEET = 1, UNIT_MS = 2, UNIT_FRAME = 3 };

    Widget_ModuleThumbDelay(QWidget* parent, THUMBNAIL_TYPE type);

    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshConditions() override;
    bool canFocus() const override { return true; }

    unsigned int getScaleUnit() const;
    static const char* unitText(unsigned int unit);
    static Expression::IExpression* unitExpression(unsigned int unit);
    unsigned int setExpression();
    bool isDelayOn() const;
    UIWidgets::PALabel* titleLabel() const { return m_labelTitle; }
    UIWidgets::PALabel* valueLabel() const { return m_labelValue; }
    UIWidgets::PALabel* scaleLabel() const { return m_labelScale; }

private:
    UIWidgets::PALabel* makeLabel(const char* name, const QRect& rect, unsigned int font, const char* colour,
                                  const char* title);

    UIWidgets::PALabel* m_labelTitle;
    UIWidgets::PALabel* m_labelValue;
    UIWidgets::PALabel* m_labelScale;
    int m_offsetY;
};

}  // namespace TAVRIN

#endif
