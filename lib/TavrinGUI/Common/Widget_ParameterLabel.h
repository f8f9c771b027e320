// A small labelled value field of the dynamics modules: a title, the value
// of parameter 0 as text and a pulsing focus frame. It fills "#SEL_CH" with
// its own channel.
#ifndef TAVRINGUI_COMMON_WIDGET_PARAMETERLABEL_H
#define TAVRINGUI_COMMON_WIDGET_PARAMETERLABEL_H

#include <QSize>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

class Widget_ParameterLabel : public Widget_FocusableLabel {
    Q_OBJECT
public:
    static const char* const kFocusFrame;

    explicit Widget_ParameterLabel(UIWidgets::PAWidget* parent);

    // The size every creator gives the label.
    static QSize widgetSize() { return QSize(54, 39); }

    unsigned int setChInfo(const TavrinChInfo& chInfo);
    const TavrinChInfo& ChInfo() const { return m_ChInfo; }
    // The value as painted.
    QString valueText() const;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UIWidgets::ParameterAccessor m_Accessor;
    TavrinChInfo m_ChInfo;
};

}  // namespace TAVRIN

#endif
