/*
 * Builds a scrolling bank of channel strips from a generated row table and paints its pan bars by
 * hand. StripTable turns strip numbers into positions and parameter addresses through slotX and
 * stripChannel, and the factory creates the widgets from the rows. The constructor then finds the
 * widgets by object name and connects their paint, encoder and press signals to the slots here.
 * Painting and turning a pan both go through m_accessor with the widget's own model data and
 * expression, so one pair of slots serves the whole bank.
 */
#include "TavrinGUI/Setup/View_TestFader.h"

#include <QPainter>

#include <deque>
#include <string>
#include <vector>

#include "Expression/IExpression.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/TestPagesPrivate.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace faderpage {

typedef TavrinWidgetFactory F;

const UIWidgets::PALabelData kTopLabel = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "", 1, "#666666");
const UIWidgets::PALabelData kSendTo = looks::label(false, 0, "white", looks::ALIGN_CENTRE, "SEND TO", 1, "#666666");
const UIWidgets::PALabelData kLevel = looks::label(true, 0, "white", looks::ALIGN_CENTRE, nullptr, 1, "#000000");
const UIWidgets::PAButtonData kOn =
    looks::button(UIWidgets::PAButton::Toggle, true, "ON",
                  looks::state(0, 0, "#ffffff", 3, ":/Common/Button/bt_main_off", ":/Common/Button/bt_main_off_handled"),
                  looks::state(1, 0, "#3d3d3d", 3, ":/Common/Button/bt_main_on", ":/Common/Button/bt_main_on_handled"));
const F::SliderData kFader =
    looks::slider(Qt::Vertical, ":/Common/Slider/sld_bar_main_v_fg", ":/Common/Slider/sld_bar_main_v_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, false);
const UIWidgets::PAScrollAreaData kScroll = {Qt::Horizontal, 592, 300};
// Has neither text nor images of its own; paintButton draws the face.
const UIWidgets::PAButtonData kBack =
    looks::button(UIWidgets::PAButton::Push, false, "", looks::state(0, 0, "white", 0, nullptr, nullptr));

const F::WidgetData kTopRows[] = {F::labelRow(nullptr, 0, {12, 4, 215, 40}, nullptr, 0, &kTopLabel),
                                  F::labelRow(nullptr, 0, {16, 14, 80, 24}, nullptr, 0, &kTopLabel),
                                  F::labelRow(nullptr, 0, {128, 14, 90, 24}, nullptr, 0, &kSendTo), F::endRow()};

// The strips' rows and the addresses they name, made once: 62 strips of the
// same four rows.
struct StripTable {
    // A deque, because the rows keep c_str() pointers into these strings. push_back on a deque
    // leaves existing elements in place, while a growing vector would move them and leave the
    // pointers to short strings dangling.
    std::deque<std::string> addresses;
    // The tables are nested by raw pointer: content points into strips, and view into content.
    // Each must be complete, end row included, before its data() is taken, and must not grow
    // afterwards.
    std::vector<F::WidgetData> strips;
    std::vector<F::WidgetData> content;
    std::vector<F::WidgetData> main;
    std::vector<F::WidgetData> view;

    const char* keep(const std::string& text)
    {
        addresses.push_back(text);
        return addresses.back().c_str();
    }

    StripTable()
    {
        for (unsigned int n = 0; n < View_TestFader::kStrips; ++n) {
            const std::string channel = View_TestFader::stripChannel(n).toStdString();
            const int x = View_TestFader::slotX(n);
            // The label and the fader share this address, so both are bound to the same level
            // parameter, such as "/Mixing/InputChannel:0/Fader:0/Level:0".
            const char* level = keep(channel + "/Fader:0/Level:0");
            strips.push_back(F::buttonRow(nullptr, n, {x, 10, 54, 40}, keep(channel + "/Fader:0/On:0"), nullptr,
                                          C | F::ROW_OPAQUE, &kOn));
            // The STEREO and AUX buses have no pan to the stereo bus.
            const bool panned = channel.find("/Stereo:") == std::string::npos &&
                                channel.find("/Mix:") == std::string::npos;
            // The slash and colon in the two searches matter: "/Mix:" does not match "/StMix:",
            // nor "/Stereo:" "/StInChannel:", so those strips keep their pan. Strips 44 to 53 get
            // a null address.
            strips.push_back(F::row(F::WIDGET_BASE, "PAN", n, {x + 2, 65, 49, 17},
                                    panned ? keep(channel + "/ToStereo:0/Pan:0") : nullptr, nullptr,
                                    F::ROW_FOCUSABLE, nullptr, nullptr));
            strips.push_back(F::labelRow(nullptr, n, {x + 2, 90, 49, 20}, level, F::ROW_OPAQUE, &kLevel));
            if (n < View_TestFader::kFaders) {
                strips.push_back(F::sliderRow(nullptr, n, {x + 2, 115, 44, 270}, level, C | F::ROW_FOCUSABLE, &kFader));
            }
        }
        strips.push_back(F::endRow());
        // The width is 64 slots of 74 pixels after the 28-pixel margin: 28 + 74 * 64 = 4764. That
        // covers the 62 strips and the two slots slotX leaves empty; changing the strip count or
        // the pitch means changing this number too.
        content = {F::baseRow("BASE_MAIN_CONTENT", 0, {0, 0, 4764, 480}, 0, nullptr, strips.data()), F::endRow()};
        view = {F::baseRow("BASE_TOP", 0, {0, 50, 620, 50}, 0, nullptr, kTopRows),
                F::row(F::WIDGET_SCROLL_AREA, "BASE_MAIN", 0, {0, 0, 620, 480}, nullptr, nullptr, C, &kScroll,
                       content.data()),
                F::buttonRow("BACK", 0, {745, 5, 50, 40}, nullptr, nullptr, C, &kBack), F::endRow()};
    }
};

const F::WidgetData* rows()
{
    // Built on the first call and kept until the program ends, so the returned rows and the
    // strings they point to stay valid for later pages.
    static const StripTable table;
    return table.view.data();
}

}  // namespace faderpage

int View_TestFader::slotX(unsigned int strip)
{
    // From strip 44 on, the strips move two slots to the right, which leaves a gap before the
    // buses: strip 43 is at 3210, strip 44 at 3432 instead of 3284.
    return 28 + 74 * static_cast<int>(strip < 44 ? strip : strip + 2);
}

QString View_TestFader::stripChannel(unsigned int strip)
{
    struct Range {
        unsigned int first;
        const char* node;
    };
    // Must stay in ascending order of first, since the loop keeps the last range that starts at or
    // below the strip. Strip 47 passes 0, 40, 44 and 46 and becomes "/Mixing/Mix:1". There is no
    // upper limit, so callers keep the strip below kStrips.
    static const Range kRanges[] = {{0, "InputChannel"}, {40, "StInChannel"}, {44, "Stereo"}, {46, "Mix"}, {54, "StMix"}};
    const Range* range = &kRanges[0];
    for (const Range& r : kRanges) {
        if (strip >= r.first) {
            range = &r;
        }
    }
    return QStringLiteral("/Mixing/%1:%2").arg(QLatin1String(range->node)).arg(strip - range->first);
}

View_TestFader::View_TestFader(UIWidgets::ViewInfo& info, QWidget* parent) : UIWidgets::View(info, parent)
{
    setObjectName(QStringLiteral("View_TestFader"));
    testpages::fitToLayer(*this, info);
    TavrinWidgetFactory factory;
    (void)factory.create(this, faderpage::rows());
    auto* top = findChild<UIWidgets::PAWidget*>(QStringLiteral("BASE_TOP"));
    auto* main = findChild<UIWidgets::PAWidget*>(QStringLiteral("BASE_MAIN"));
    auto* content = main != nullptr ? main->findChild<UIWidgets::PAWidget*>(QStringLiteral("BASE_MAIN_CONTENT")) : nullptr;
    if (top == nullptr || content == nullptr) {
        return;
    }
    connect(content, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_TestFader::paintBackground);
    // The pan widgets share one object name, so findChildren collects the whole bank; the slots
    // tell them apart by the widget passed in.
    for (UIWidgets::PAWidget* pan : content->findChildren<UIWidgets::PAWidget*>(QStringLiteral("PAN"))) {
        connect(pan, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_TestFader::paintPan);
        connect(pan, &UIWidgets::PAWidget::delegatePanelEncoderEvent, this, &View_TestFader::encoderPan);
    }
    if (auto* back = findChild<UIWidgets::PAButton*>(QStringLiteral("BACK"))) {
        // Puts the button above its sibling widgets.
        back->raise();
        connect(back, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_TestFader::paintButton);
        connect(back, &UIWidgets::PAButton::pressed, this, &View_TestFader::pressButton);
    }
}

jerr_t View_TestFader::eventOpen(const QRect& rect, const QMap<QString, QVariant>&)
{
    setGeometry(rect);
    return 0;
}

void View_TestFader::paintBackground(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::black);
    returnConsumed = true;
}

void View_TestFader::paintPan(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::darkGray);
    ModelFramework::IModelData* pan = widget.modelData(0);
    // Set before the early return, so a bar without model data counts as painted too and stays
    // plain grey.
    returnConsumed = true;
    if (pan == nullptr) {
        return;
    }
    // The last pixel column is width - 1, so a 49-pixel bar has positions up to 48. The lower
    // bound of 1 keeps the range from being empty in a very narrow widget.
    const int positions = std::max(1, widget.width() - 1);
    const unsigned int x = m_accessor.position(pan, widget.expression(0), static_cast<unsigned int>(positions));
    const bool centre = pan != nullptr && pan->value(false, nullptr, nullptr).toInt32() == 0;
    // The marker is 3 pixels wide around x: position 24 fills columns 23 to 25. It turns red when
    // the pan value is exactly 0.
    painter.fillRect(QRect(static_cast<int>(x) - 1, 0, 3, widget.height()), centre ? Qt::red : Qt::white);
    if (widget.hasFocus()) {
        painter.setPen(QPen(Qt::green, 3));
        painter.setBrush(Qt::NoBrush);
        // drawRect reaches one pixel past the rectangle's width and height, hence the extra pixel
        // off the right and bottom. In a 49-pixel bar the right edge runs along column 47, and the
        // 3-pixel pen ends on column 48, the last one.
        painter.drawRect(widget.rect().adjusted(1, 1, -2, -2));
    }
    returnConsumed = true;
}

// Turning the encoder while it is pressed changes the pan in fine steps. The consumed flag is left
// as the caller set it.
void View_TestFader::encoderPan(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool&)
{
    (void)m_accessor.incDec(widget.modelData(0), widget.expression(0), event.delta(), event.speed(),
                            event.isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL, 0);
}

void View_TestFader::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    testpages::paintNamedButton(widget);
    returnConsumed = true;
}

void View_TestFader::pressButton(UIWidgets::PAButton* button)
{
    if (button != nullptr && button->objectName() == QLatin1String("BACK")) {
        testpages::leave(*this);
    }
}

}  // namespace TAVRIN
