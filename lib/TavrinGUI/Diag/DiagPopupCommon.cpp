/*
 * Creates the diagnosis pop-ups' widgets from a layout table and turns the panel's screen encoder
 * into a choice between their buttons. A turn changes the caller's selected number and asks the
 * base to repaint, and paintBase then draws the frame around the child it is given. The encoder's
 * key is passed on as a press or release of a button. No selection is kept here; it belongs to the
 * pop-up that calls in.
 */
#include "TavrinGUI/Diag/DiagPopupCommon.h"

#include <QPainter>

#include "TavrinGUI/Main/View_AbstractMain.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAWidget.h"

namespace TAVRIN {
namespace diagpopup {

const UIWidgets::PAImageStateData kBaseState = {JVariant(0), UIWidgets::PaintStateInfo::Color, "white"};

UIWidgets::PALabelData label(const char* title, uint32_t fontId)
{
    return UIWidgets::PALabelData{false, fontId, "black", kCentred, title,
                                  UIWidgets::PAImageStateData{JVariant(0), UIWidgets::PaintStateInfo::Color, "white"}};
}

UIWidgets::PAButtonData button(const char* title)
{
    // The empty braces give the members not assigned below a defined value, among them the entries
    // of states after the first.
    UIWidgets::PAButtonData data{};
    data.buttonType = 2;
    data.useModel = false;
    data.title = title;
    data.titleAlignment = kCentred;
    data.stateCount = 1;
    data.states[0] =
        UIWidgets::PAStyleAndImageStateData{JVariant(0), 10, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Color,
                                            "gray", "cyan"};
    data.scrollWaitTime = 0;
    return data;
}

UIWidgets::PAWidget* build(QWidget& popup, const TavrinWidgetFactory::WidgetData* table, const QRect& rect)
{
    // The signals carry uint32_t by that name: queued receivers and spies
    // need it known.
    qRegisterMetaType<uint32_t>("uint32_t");
    TavrinWidgetFactory factory;
    (void)factory.create(&popup, table);
    // Row 0 of the table must be the base and a direct child of the pop-up, or it is not found and
    // null is returned.
    UIWidgets::PAWidget* base = popup.findChild<UIWidgets::PAWidget*>(QString::fromLatin1(table[0].objectName),
                                                                      Qt::FindDirectChildrenOnly);
    if (base != nullptr) {
        // Only the position comes from rect; its width and height are not used here.
        base->move(rect.topLeft());
    }
    return base;
}

void paintBase(UIWidgets::PAWidget& base, const QWidget* selected)
{
    QPainter painter(&base);
    painter.fillRect(base.rect(), Qt::white);
    if (selected == nullptr) {
        return;
    }
    QPen pen(Qt::magenta, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // geometry() is relative to the parent, so selected must be a direct child of base. A child at
    // (10, 20) of 100 x 30 gives a rectangle at (9, 19) of 102 x 32, whose two-pixel line lies
    // just outside the child and is not covered by it.
    const QRect r = selected->geometry();
    painter.drawRect(QRect(r.x() - 1, r.y() - 1, r.width() + 2, r.height() + 2));
}

bool isScreenEncoder(const UIWidgets::HUIEvent& event)
{
    return event.panelId().category() == kScreenEncoder;
}

void turnSelection(const UIWidgets::HUIEncoderEvent* event, unsigned char& selected, UIWidgets::PAWidget* base)
{
    if (event == nullptr || !isScreenEncoder(*event)) {
        return;
    }
    if (event->delta() == 1) {
        selected = 2;
    } else if (event->delta() == -1) {
        selected = 1;
    }
    if (base != nullptr) {
        base->update();
    }
}

void pushButton(const UIWidgets::HUIButtonEvent* event, UIWidgets::PAButton* button, bool press)
{
    if (event == nullptr || !isScreenEncoder(*event) || button == nullptr) {
        return;
    }
    if (press) {
        button->press();
    } else {
        button->release();
    }
}

void returnFocusToDiagView()
{
    TavrinGUISystem* hub = View_AbstractMain::guiHub();
    if (hub == nullptr) {
        return;
    }
    QMap<QString, QVariant> note;
    note.insert(QStringLiteral("_Diag_Event"), QStringLiteral("SET_FOCUS_DIAG_VIEW"));
    (void)hub->sendNotificationEvent(note, QStringLiteral("LayerDiag"), QStringLiteral("View_Diag"), true);
}

}  // namespace diagpopup
}  // namespace TAVRIN
