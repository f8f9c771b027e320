// One row of the pop-up menu: a title over a flat cell that lights up while
// the row is selected; a tap, a hold and a drag are told apart as in the
// picker.
#ifndef TAVRINGUI_WIDGET_POPUPMENUCELL_H
#define TAVRINGUI_WIDGET_POPUPMENUCELL_H

#include "TavrinGUI/Widget_PickerCell.h"

namespace TAVRIN {

class Widget_PopupMenuCell : public Widget_PickerCell {
    Q_OBJECT
public:
    static const unsigned int kTitleFontId = 13;

    Widget_PopupMenuCell(const QSize& size, QWidget* parent);

public slots:
    // Image titles follow the selection: "_selected" is added while the row
    // is selected and taken off again afterwards.
    void paintTitle(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    uint32_t touchIndex() const override { return tag(); }
    const char* timerFailureText() const override
    {
        return "<< PAButton::mousePressEvent - couldn't start timer\n";
    }
    // Sliding a held finger keeps the row lit.
    void heldMoved() override { emit pressed(tag()); }
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace TAVRIN

#endif
