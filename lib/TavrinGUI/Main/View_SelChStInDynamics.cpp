/*
 * Builds two pages for the dynamics of a stereo input, a ducker and a leveller, each from a table
 * of widget rows plus one curve. The tables name parameters through a placeholder, and the shared
 * base class puts the path given by the concrete page in its place whenever a widget's address is
 * evaluated. On a refresh a page asks whether the channel has the module, shows or hides its
 * direct children together and recalculates the curve. The dB labels are painted by a delegate
 * that reads the value from a slot bound in the page's constructor, so tags, slots and tables have
 * to stay in step.
 */
#include "TavrinGUI/Main/View_SelChStInDynamics.h"

#include <QPainter>
#include <QPalette>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/Widget_CompCurve.h"
#include "TavrinGUI/Common/Widget_GateCurve.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Leads the parameter names below until evaluateParameterAddress() puts stereoInputPath() in its
// place. kSelectedCh does not contain it and so passes through unchanged.
const char* const kStInPlaceholder = "#SEL_STINCH";
const char* const kSelectedCh = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kDuckerThreshold = "#SEL_STINCH/Ducker:0/Threshold:0";
const char* const kDuckerRange = "#SEL_STINCH/Ducker:0/Range:0";
const char* const kLevelerThreshold = "#SEL_STINCH/Leveler:0/Threshold:0";
const char* const kLevelerGain = "#SEL_STINCH/Leveler:0/Gain:0";
// The stereo inputs the pages work on, and the one whose modules decide
// whether the leveller page shows its controls.
const int kDuckerStIn = 2;
const int kLevelerStIn = 0;
const int kShownStIn = 2;
// At and below this many dB the ducker's range reads as closed.
const int kClosedRangeDB = -69;

using looks::ALIGN_CENTRE;
const UIWidgets::PAButtonData kOnKey =
    looks::button(0, true, "OFF", looks::state(0, 0, "gray", 1, "darkBlue", "cyan"),
                  looks::state(1, 0, "white", 1, "blue", "cyan"));
const UIWidgets::PAButtonData kSourceKey =
    looks::button(2, false, "SOURCE", looks::state(0, 0, "gray", 1, "darkBlue", "cyan"));
// The titles matter little for the dB labels: paintLabel() draws the value text itself and takes
// just the font from the label.
const UIWidgets::PALabelData kDB = looks::label(false, 0, "white", ALIGN_CENTRE, "dB");
const UIWidgets::PALabelData kNoTitle = looks::label(false, 0, "white", ALIGN_CENTRE, nullptr);
F::SliderData stInSlider(unsigned int orientation)
{
    const bool v = orientation == Qt::Vertical;
    F::SliderData data = looks::slider(orientation, v ? ":/Common/Slider/sld_bar_v_fg" : ":/Common/Slider/sld_bar_h_fg",
                                       v ? ":/Common/Slider/sld_bar_v_bg" : ":/Common/Slider/sld_bar_h_bg", 28, 32,
                                       ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1,
                                       false);
    return data;
}
const F::SliderData kStInVertical = stInSlider(Qt::Vertical);
const F::SliderData kStInHorizontal = stInSlider(Qt::Horizontal);
// The pages' meters differ in orientation, direction, kind and metering point; the other settings
// are fixed here for both pages.
F::MeterData stInMeter(unsigned int orientation, bool reverse, TavrinMeterPool::METER_KIND kind,
                       TavrinMeterPool::METERING_POINT point)
{
    return F::MeterData{orientation, reverse, 30, 0, kind, point, 0, 1, "#FFFF00", 1, "#000000", 0};
}

const uint32_t ALL = F::ROW_CLICKABLE | F::ROW_FOCUSABLE | F::ROW_OPAQUE;

const F::MeterData kDuckIn = stInMeter(Qt::Vertical, false, 0, 16);
const F::MeterData kDuckGR = stInMeter(Qt::Horizontal, true, 1, 11);
const F::MeterData kDuckL = stInMeter(Qt::Vertical, false, 1, 10);
const F::MeterData kDuckR = stInMeter(Qt::Vertical, false, 1, 12);
// The second value of a row is the tag by which the constructor finds its widget: 2 and 3 are the
// dB labels, 6 the horizontal meter and 10 the source key. The curve is not in the table and takes
// tag 13. Renumbering a row means changing the switch in the constructor too.
const F::WidgetData kDuckerRows[] = {
    F::sliderRow(nullptr, 0, {30, 58, 30, 240}, kDuckerThreshold, ALL, &kStInVertical),
    F::sliderRow(nullptr, 1, {290, 58, 30, 240}, kDuckerRange, ALL, &kStInVertical),
    F::labelRow(nullptr, 2, {30, 303, 40, 12}, kDuckerThreshold, ALL, &kDB),
    F::labelRow(nullptr, 3, {295, 302, 40, 12}, kDuckerRange, ALL, &kDB),
    F::meterRow(nullptr, 4, {12, 58, 6, 240}, ALL, &kDuckIn),
    F::sliderRow(nullptr, 5, {353, 100, 240, 30}, nullptr, ALL, &kStInHorizontal),
    F::meterRow(nullptr, 6, {353, 57, 240, 6}, ALL, &kDuckGR),
    F::meterRow(nullptr, 7, {623, 97, 6, 240}, ALL, &kDuckL),
    F::meterRow(nullptr, 8, {654, 97, 6, 240}, ALL, &kDuckR),
    F::buttonRow(nullptr, 9, {618, 17, 60, 50}, "#SEL_STINCH/Ducker:0/On:0", nullptr, ALL, &kOnKey),
    F::buttonRow(nullptr, 10, {24, 367, 90, 33}, "#SEL_STINCH/Ducker:0/KeyIn_ZQ:0/Source:0", nullptr, ALL,
                 &kSourceKey),
    F::meterRow(nullptr, 11, {634, 97, 6, 240}, ALL, &kDuckL),
    F::meterRow(nullptr, 12, {665, 97, 6, 240}, ALL, &kDuckR),
    F::endRow()};

const F::MeterData kLevIn = stInMeter(Qt::Vertical, false, 0, 21);
const F::MeterData kLevGR = stInMeter(Qt::Horizontal, true, 1, 8);
const F::MeterData kLevL = stInMeter(Qt::Vertical, false, 1, 7);
const F::MeterData kLevR = stInMeter(Qt::Vertical, false, 1, 9);
// Tags are numbered per page: 10 is a dB label here but the source key in the ducker's table.
// Labels are 10 and 11, the horizontal meter is 3, and 9 is left out because the curve takes it.
const F::WidgetData kLevelerRows[] = {
    F::sliderRow(nullptr, 0, {30, 58, 30, 240}, kLevelerThreshold, ALL, &kStInVertical),
    F::labelRow(nullptr, 10, {25, 303, 40, 12}, kLevelerThreshold, ALL, &kDB),
    F::meterRow(nullptr, 1, {12, 58, 6, 240}, ALL, &kLevIn),
    F::sliderRow(nullptr, 2, {353, 268, 240, 30}, kLevelerGain, ALL, &kStInHorizontal),
    F::meterRow(nullptr, 3, {353, 57, 240, 6}, ALL, &kLevGR),
    F::meterRow(nullptr, 4, {623, 97, 6, 240}, ALL, &kLevL),
    F::meterRow(nullptr, 5, {654, 97, 6, 240}, ALL, &kLevR),
    F::buttonRow(nullptr, 6, {618, 17, 60, 50}, "#SEL_STINCH/Leveler:0/On:0", nullptr, ALL, &kOnKey),
    F::labelRow(nullptr, 11, {553, 255, 40, 10}, kLevelerGain, ALL, &kNoTitle),
    F::meterRow(nullptr, 7, {634, 97, 6, 240}, ALL, &kLevL),
    F::meterRow(nullptr, 8, {665, 97, 6, 240}, ALL, &kLevR),
    F::endRow()};

}  // namespace

View_SelChStInDynamics::View_SelChStInDynamics(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSelCh(info, parent)
{
    // The page's black ground, which its opaque sliders and curve lay under
    // their images too.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::black);
    setPalette(ground);
}

// The base class works out the address first, then the placeholder in it is replaced. On the
// leveller page #SEL_STINCH/Leveler:0/Gain:0 becomes /Mixing/StInChannel:0/Leveler:0/Gain:0. The
// result is the base's own, whether or not anything was replaced.
bool View_SelChStInDynamics::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool result = View_AbstractSelCh::evaluateParameterAddress(widget, address);
    const QString path = stereoInputPath();
    // An empty path means the page has no channel yet. The placeholder then stays in the address,
    // to be resolved when the addresses are refreshed.
    if (!path.isEmpty() && address.contains(QLatin1String(kStInPlaceholder))) {
        address.replace(QLatin1String(kStInPlaceholder), path);
    }
    return result;
}

// Direct children are enough, as Qt hides and shows nested widgets along with their parent and
// keeps the ones that were hidden on their own account.
unsigned int View_SelChStInDynamics::ShowOrHideWidgetsOfAll(bool show)
{
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        widget->setVisible(show);
    }
    return 0;
}

void View_SelChStInDynamics::paintEvent(QPaintEvent*)
{
    // Uses the window brush set in the constructor, so the ground colour is chosen in one place.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
}

QString View_SelChStInDynamics::dBText(const UIWidgets::PAWidget& label, unsigned int slot, bool closed)
{
    // Without model data the label stays blank instead of showing a number that was never
    // received.
    if (label.modelData(slot) == nullptr) {
        return QString();
    }
    // The model holds hundredths of a dB, and integer division cuts toward zero: -1250 shows as
    // -12dB and -50 as 0dB.
    const int db = label.modelValueInt(slot) / 100;
    // Compares the already cut value, so with closed set -6999 gives -69 and still shows as -69dB,
    // while -7000 gives -70 and shows as closed.
    if (closed && db < kClosedRangeDB) {
        return QStringLiteral("-oodB");
    }
    return QStringLiteral("%1dB").arg(db);
}

// Draws a dB label in place of the widget's own painting. For a widget that is not a label it
// reports the event as not consumed and draws nothing; for a label it leaves the flag as the
// caller set it.
void View_SelChStInDynamics::paintLabel(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (qobject_cast<UIWidgets::PALabel*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    // The tag decides which slot holds the value and whether a very low one reads as closed. Slot
    // 0 stands for no dB value, and such a label is painted plain black.
    const unsigned int slot = labelSlot(widget.tag());
    const QString text = slot != 0 ? dBText(widget, slot, closedRange(widget.tag())) : QString();
    QPainter painter(&widget);
    // Covers the previous text first, or old and new digits would overlap.
    painter.fillRect(widget.rect(), Qt::black);
    // In the label's own font: the widget's default one is too tall for it.
    const auto* label = static_cast<UIWidgets::PALabel*>(&widget);
    painter.setFont(UIWidgets::StyleCollection::getInstance().getFont(label->titleFontId()));
    painter.setPen(Qt::white);
    painter.drawText(widget.rect(), Qt::AlignCenter, text);
}

View_SelChDucker::View_SelChDucker(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SelChStInDynamics(info, parent), m_curve(nullptr), m_sourceButton(nullptr)
{
    setObjectName(QStringLiteral("View_SelChDucker"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kDuckerRows);
    // A failed allocation gives null instead of an exception. The page then runs without its
    // curve, which is why each later use checks the pointer.
    m_curve = new (std::nothrow)
        Widget_GateCurve(this, Widget_AbstractCurve::VIEWTYPE_PAGE, Widget_GateCurve::type_ducking, QRectF(0, 3, 180, 180));
    if (m_curve != nullptr) {
        m_curve->setGeometry(65, 65, 220, 220);
        m_curve->setTag(13);
        // The slot numbers are the curve's own inputs: threshold in 1, range in 2 and the selected
        // channel in 0.
        m_curve->setParameterName(QLatin1String(kDuckerThreshold), 1, false);
        m_curve->setParameterName(QLatin1String(kDuckerRange), 2, false);
        m_curve->setParameterName(QLatin1String(kSelectedCh), 0, false);
    }
    // The curve is also a direct child by now, so it is passed over; its names are already set.
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget == m_curve) {
            continue;
        }
        switch (widget->tag()) {
        case 2:
            connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChStInDynamics::paintLabel);
            // A binding besides the one from the row table, in the slot that paintLabel() is to
            // read. The range label uses slot 2 in the same way.
            widget->setParameterName(QLatin1String(kDuckerThreshold), 1, false);
            break;
        case 3:
            connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChStInDynamics::paintLabel);
            widget->setParameterName(QLatin1String(kDuckerRange), 2, false);
            break;
        case 6:
            if (UIWidgets::PAMeter* meter = qobject_cast<UIWidgets::PAMeter*>(widget)) {
                meter->setHoldOn(false);
            }
            break;
        case 10:
            // Stays null if the widget with this tag is not a button; sourceText() then returns an
            // empty text.
            m_sourceButton = qobject_cast<UIWidgets::PAButton*>(widget);
            if (m_sourceButton != nullptr) {
                connect(m_sourceButton, &UIWidgets::PAButton::pressed, this, &View_SelChDucker::pressButton);
                connect(m_sourceButton, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChDucker::paintButton);
            }
            break;
        default:
            break;
        }
    }
}

// The channel is taken after the base class has opened the page, and also when the base reports an
// error; the base's result is passed on.
jerr_t View_SelChDucker::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_SelChStInDynamics::eventOpen(rect, options);
    takeChannel();
    return result;
}

// Can be called repeatedly: the addresses are refreshed just when setting the channel changed it.
// After eventOpen() has taken the channel, the call from eventRefresh() normally finds it equal
// and leaves the bindings alone.
void View_SelChDucker::takeChannel()
{
    const TavrinChInfo before = m_channel;
    (void)m_channel.set(TavrinChInfo::CHCAT_ST_IN, kDuckerStIn, 0);
    // Bound while the page had no channel: the addresses now have one.
    if (!(before == m_channel)) {
        (void)refreshAddress(true);
    }
}

// Empty until takeChannel() has set a valid channel, which tells evaluateParameterAddress() to
// leave the placeholder in place.
QString View_SelChDucker::stereoInputPath() const
{
    return m_channel.isValid() ? QStringLiteral("/Mixing/StInChannel:%1").arg(m_channel.getId()) : QString();
}

// The channel has to be taken before it is asked for its ducker module, and the curve comes last
// so that it is calculated with the refreshed addresses. The base call names View_AbstractMain, so
// an override in a class between the two would not run.
jerr_t View_SelChDucker::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    takeChannel();
    (void)ShowOrHideWidgetsOfAll(m_channel.hasDuckerModule());
    if (m_curve != nullptr) {
        (void)m_curve->recalcGraphData();
    }
    return result;
}

// Turns the source number in the button's slot 0 into a name for the page's channel. Without a
// button or model data the text is empty.
QString View_SelChDucker::sourceText() const
{
    if (m_sourceButton == nullptr || m_sourceButton->modelData(0) == nullptr) {
        return QString();
    }
    return m_keyIn.GetKeyInSourceToStr(m_channel, m_sourceButton->modelValueUInt(0));
}

// Draws the name of the current key-in source instead of the SOURCE title from kSourceKey, on a
// lighter blue while the button is held. A widget that is not a button is reported as not
// consumed.
void View_SelChDucker::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        returnConsumed = false;
        return;
    }
    const QString text = widget.tag() == 10 ? sourceText() : QString();
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), button->isPressed() ? Qt::blue : Qt::darkBlue);
    painter.setPen(Qt::white);
    painter.drawText(widget.rect(), Qt::AlignCenter, text);
}

void View_SelChDucker::pressButton(UIWidgets::PAButton*) {}

View_SelChLeveler::View_SelChLeveler(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SelChStInDynamics(info, parent), m_curve(nullptr)
{
    setObjectName(QStringLiteral("View_SelChLeveler"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kLevelerRows);
    m_curve = new (std::nothrow) Widget_CompCurve(this, Widget_AbstractCurve::VIEWTYPE_PAGE,
                                                  Widget_CompCurve::type_compressor, QRectF(0, 3, 180, 180));
    if (m_curve != nullptr) {
        // The curve is created as a compressor and switched to the leveller type before its
        // parameters are bound.
        m_curve->setType(Widget_CompCurve::type_leveler);
        m_curve->setTag(9);
        m_curve->setGeometry(65, 65, 220, 220);
        m_curve->setParameterName(QLatin1String(kSelectedCh), 0, false);
        m_curve->setParameterName(QLatin1String(kLevelerThreshold), 1, false);
        // Slots belong to each widget: the curve takes the gain in slot 4, while the gain label
        // below has the same parameter in slot 2.
        m_curve->setParameterName(QLatin1String(kLevelerGain), 4, false);
    }
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget == m_curve) {
            continue;
        }
        // Both labels share the paint delegate; the slot each one reads is bound further down by
        // tag.
        if (widget->tag() == 10 || widget->tag() == 11) {
            connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChStInDynamics::paintLabel);
        }
        if (widget->tag() == 3) {
            if (UIWidgets::PAMeter* meter = qobject_cast<UIWidgets::PAMeter*>(widget)) {
                meter->setHoldOn(false);
            }
        }
        if (widget->tag() == 10) {
            widget->setParameterName(QLatin1String(kLevelerThreshold), 1, false);
        } else if (widget->tag() == 11) {
            widget->setParameterName(QLatin1String(kLevelerGain), 2, false);
        }
    }
}

// The module question is put to a local copy of the channel info, so the page's own channel stays
// as it is. The answer comes from stereo input 2, although the controls address stereo input 0.
jerr_t View_SelChLeveler::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    // Shown when stereo inputs have a leveller; stereo input 2 answers for
    // them all, as their module word follows from the category.
    TavrinChInfo shown = ChInfo();
    (void)shown.set(TavrinChInfo::CHCAT_ST_IN, kShownStIn, 0);
    (void)ShowOrHideWidgetsOfAll(shown.hasLevelerModule());
    if (m_curve != nullptr) {
        (void)m_curve->recalcGraphData();
    }
    return result;
}

// Fixed and never empty, so this page needs no counterpart to the ducker's takeChannel().
QString View_SelChLeveler::stereoInputPath() const
{
    return QStringLiteral("/Mixing/StInChannel:%1").arg(kLevelerStIn);
}

}  // namespace TAVRIN
