/*
 * Fills the widget library's layout records from short argument lists and paints two button faces
 * by hand. The makers return records by value, while recallSafeButton, jumpButton and
 * recallSafeRows hand out statics built on first use, because layout rows are given pointers to
 * their records. The recall-safe rows bind two model paths to the toggle, and
 * paintRecallSafeButton reads them back as slots 0 and 1 to choose its look.
 */
#include "TavrinGUI/Main/MainLooks.h"

#include <QPainter>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {
namespace looks {

namespace {

const char* const kRecallSafeIcon = ":/Common/Icon/icon_recallsafe";

// Off, on, on with a target; the off look in white and in grey.
const UIWidgets::PaintStateInfo& recallSafeLook(unsigned int look, bool dimOff)
{
    static const UIWidgets::PaintStateInfo kLooks[4] = {
        {13, "white", kRecallSafeIcon, kRecallSafeIcon, UIWidgets::PaintStateInfo::Image9Parts,
         ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"},
        {13, "white", kRecallSafeIcon, kRecallSafeIcon, UIWidgets::PaintStateInfo::Image9Parts,
         ":/Common/Button/bt_lightgreen", ":/Common/Button/bt_lightgreen_handled"},
        {13, "white", kRecallSafeIcon, kRecallSafeIcon, UIWidgets::PaintStateInfo::Image9Parts,
         ":/ChView/ChView_tbtn_cyan_on", ":/ChView/ChView_tbtn_cyan_on_handled"},
        {13, "#dadada", kRecallSafeIcon, kRecallSafeIcon, UIWidgets::PaintStateInfo::Image9Parts,
         ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"}};
    // Only the off look has a grey variant: look 0 with dimOff gives index 3, while look 1 with
    // dimOff stays at 1. look indexes the table directly, so it must be 0, 1 or 2.
    return kLooks[look == 0 && dimOff ? 3 : look];
}

}  // namespace

State state(unsigned int value, unsigned int font, const char* colour, unsigned int imageType, const char* background,
            const char* handled, const char* icon, const char* iconHandled)
{
    // The icons come last among the parameters, where they can default to null, but sit before the
    // image type in the record.
    return State{JVariant(value), font, colour, icon, iconHandled, imageType, background, handled};
}

State offState()
{
    return state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled");
}

State onState()
{
    return state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled");
}

UIWidgets::PAButtonData button(unsigned int type, bool useModel, const char* title, const State& s0)
{
    // The record holds two states, so the second is filled with a default one and the count of 1
    // leaves it out of use.
    return UIWidgets::PAButtonData{type, useModel, title, ALIGN_CENTRE, 1, {s0, State()}, 0};
}

UIWidgets::PAButtonData button(unsigned int type, bool useModel, const char* title, const State& s0, const State& s1)
{
    return UIWidgets::PAButtonData{type, useModel, title, ALIGN_CENTRE, 2, {s0, s1}, 0};
}

UIWidgets::PAImageStateData base(unsigned int imageType, const char* background)
{
    // Works from its arguments alone, so MainPrivate.h can call it to initialize its
    // namespace-scope kLineV.
    return UIWidgets::PAImageStateData{JVariant(0u), imageType, background};
}

UIWidgets::PALabelData label(bool useModel, unsigned int font, const char* colour, unsigned int alignment,
                             const char* title, unsigned int imageType, const char* background)
{
    return UIWidgets::PALabelData{useModel, font, colour, alignment, title, JVariant(0u), imageType, background};
}

TavrinWidgetFactory::SliderData slider(unsigned int orientation, const char* bar, const char* background, int knobWidth,
                                       int knobHeight, const char* knob, const char* knobHandled,
                                       unsigned int drawMode, unsigned int focusType, bool nominal)
{
    const UIWidgets::PASlider2Data data = {orientation, {0u, 2, bar},   {0u, 2, background}, knobWidth, knobHeight,
                                           0,           true, 1.0f,  0,       "white",    nullptr,   nullptr,
                                           2,           knob, knobHandled, true, "",      ALIGN_CENTRE, true,
                                           drawMode};
    return TavrinWidgetFactory::SliderData{data, Widget_Slider::FocusType(focusType), nominal};
}

const UIWidgets::PAButtonData& recallSafeButton()
{
    static const UIWidgets::PAButtonData kData = button(0, true, "Recall Safe", offState(), onState());
    return kData;
}

const UIWidgets::PAButtonData& jumpButton()
{
    static const UIWidgets::PAButtonData kData = button(
        2, false, nullptr, state(0, 0, "white", 2, ":/Common/Button/bt_jump_off", ":/Common/Button/bt_jump_off_handled"));
    return kData;
}

const TavrinWidgetFactory::WidgetData* recallSafeRows()
{
    typedef TavrinWidgetFactory F;
    // Frame and table are static because the caller gets a bare pointer and the rows point at
    // their records. The toggle spans x 4 to 162 (4 + 158), where the jump button begins.
    static const UIWidgets::PAImageStateData kFrame = base(2, ":/ChView/ChView_btn_RecallSafe_bg");
    static const F::WidgetData kRows[] = {
        F::baseRow("assign_recallsafe_base", 0, {0, 0, 201, 44}, 0, &kFrame),
        F::buttonRow("assign_recallsafe_button", 0, {4, 1, 158, 42}, "#SEL_RECALL_SAFE/SafeOn:0",
                     "#SEL_RECALL_SAFE/Target:0", F::ROW_CLICKABLE, &recallSafeButton()),
        F::buttonRow("assign_setting_recallsafe_button", 0, {162, 0, 52, 51}, nullptr, nullptr, F::ROW_CLICKABLE,
                     &jumpButton()),
        F::endRow()};
    return kRows;
}

bool paintRecallSafeButton(UIWidgets::PAWidget& widget, bool dimOff)
{
    // Any other widget is turned away before a painter opens on it. Qt allows painting on a widget
    // only during its paint event, so call this from there.
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        return false;
    }
    const unsigned int safeOn = button->modelValueUInt(0);
    // Target counts only while SafeOn is set: SafeOn 0 with Target 1 gives look 0, while SafeOn 1
    // gives look 1 for Target 0 and look 2 for any other Target.
    const unsigned int look = safeOn == 0 ? 0 : button->modelValueUInt(1) == 0 ? 1 : 2;
    QPainter painter(button);
    (void)UIWidgets::DrawHelper::drawButton(painter, painter.viewport(), ALIGN_CENTRE, button->title(),
                                            recallSafeLook(look, dimOff), button->isHandled());
    return true;
}

bool paintJumpArrow(UIWidgets::PAWidget& widget, const QPoint& at, const char* image, const char* pressed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        return false;
    }
    // The painter opens on the button, so the point is in the button's own coordinates.
    QPainter painter(button);
    (void)UIWidgets::DrawHelper::drawImage(painter, at,
                                           QString::fromLatin1(button->isHandled() ? pressed : image));
    return true;
}

}  // namespace looks
}  // namespace TAVRIN
