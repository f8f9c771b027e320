// What the three diagnosis pop-ups share: their records, building from a
// layout table, the selection frame and the way back to the diagnosis view.
#ifndef TAVRINGUI_DIAG_DIAGPOPUPCOMMON_H
#define TAVRINGUI_DIAG_DIAGPOPUPCOMMON_H

#include <QRect>

#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/PAWidgetData.h"

class QWidget;

namespace UIWidgets {
class HUIButtonEvent;
class HUIEncoderEvent;
class HUIEvent;
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

enum DiagPopupType : uint32_t {
    DIAG_POPUP_ABORT = 0,
    DIAG_POPUP_BREAK = 1,
    DIAG_POPUP_OK = 2,
    DIAG_POPUP_NO_BUTTON = 3,
    DIAG_POPUP_RESERVED = 4
};

namespace diagpopup {

const uint32_t kCentred = 0x84;
const uint32_t kRowFlags = TavrinWidgetFactory::ROW_CLICKABLE | TavrinWidgetFactory::ROW_OPAQUE;
const uint32_t kScreenEncoder = 8;

// A black centred title on white, and a gray button turning cyan while
// pressed, both with the given title.
UIWidgets::PALabelData label(const char* title, uint32_t fontId = 8);
UIWidgets::PAButtonData button(const char* title);
extern const UIWidgets::PAImageStateData kBaseState;

// Builds the table under the pop-up, moves its base to rect and returns
// the base (null when it was not made).
UIWidgets::PAWidget* build(QWidget& popup, const TavrinWidgetFactory::WidgetData* table, const QRect& rect);
// White base and, around the selected child (none: no frame), the
// magenta frame of the panel's choice.
void paintBase(UIWidgets::PAWidget& base, const QWidget* selected);
bool isScreenEncoder(const UIWidgets::HUIEvent& event);
// A turn of the screen encoder by one detent picks button 1 (left) or 2
// (right); other turns and elements leave the choice. The base repaints.
void turnSelection(const UIWidgets::HUIEncoderEvent* event, unsigned char& selected, UIWidgets::PAWidget* base);
// The screen encoder's push key presses or releases the button as a finger.
void pushButton(const UIWidgets::HUIButtonEvent* event, UIWidgets::PAButton* button, bool press);
// Hands the focus back to the self-diagnosis view (posted); nothing
// without the GUI hub.
void returnFocusToDiagView();

}  // namespace diagpopup
}  // namespace TAVRIN

#endif
