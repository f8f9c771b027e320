// One port's trim knob on a port trim page: the trim in hundredths shown
// with two decimals, the focus ring while it has the keyboard focus.
#ifndef TAVRINGUI_DIAG_WIDGET_PORTTRIMKNOB_H
#define TAVRINGUI_DIAG_WIDGET_PORTTRIMKNOB_H

#include <QString>

#include "UI/GUIWidget/PAWidget.h"

namespace TAVRIN {

class Widget_PortTrimKnob : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    explicit Widget_PortTrimKnob(QWidget* parent);
    ~Widget_PortTrimKnob() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    // "+1.50", "0.00", "-0.05": hundredths with two decimals, a plus above zero.
    static QString trimText(int hundredths);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace TAVRIN

#endif
