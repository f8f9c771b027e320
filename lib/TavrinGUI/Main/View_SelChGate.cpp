/*
 * Builds the gate page from one static row table and keeps it in step with the selected channel.
 * The constructor turns the rows into widgets, lays the transfer curve over them and binds the
 * model parameters. After that, eventRefresh and a paste go through refreshContents, while a
 * change on slot 0 goes through modelValueChanged, which can also hide the page's widgets. Both
 * paths first make the child widgets visible and then call setMeter, because the mono and stereo
 * meters share the same space. The parameter paths at the top are shared by the rows and the
 * curve.
 */
#include "TavrinGUI/Main/View_SelChGate.h"

#include <QPainter>

#include "TavrinGUI/Common/Widget_GateCurve.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Threshold, range and on are used twice, by the rows below and by the curve's slots, so the
// sliders, value labels and curve stay on the same parameter.
const char* const kGateThreshold = "#SEL_CH/Gate:0/Bank:0/Gate:0/Threshold:0";
const char* const kRange = "#SEL_CH/Gate:0/Bank:0/Gate:0/Range:0";
const char* const kGateAttack = "#SEL_CH/Gate:0/Bank:0/Gate:0/Attack:0";
const char* const kHold = "#SEL_CH/Gate:0/Bank:0/Gate:0/Hold:0";
const char* const kDecay = "#SEL_CH/Gate:0/Bank:0/Gate:0/Decay:0";
const char* const kGateOn = "#SEL_CH/Gate:0/On:0";

// Goes whole to the View_SelChDynamics constructor; nothing in this class reads it again.
const View_SelChDynamics::Setting kGateSetting = {"View_SelChGate", "Gate", TavrinCopyBuffer::COPY_GATE,
                                              1,                3,      4,      16,
                                              {6, 6, 6, 15, 17, 17, 17}};

using looks::ALIGN_CENTRE;
using looks::ALIGN_LEFT;
// Holds the bits of Qt::AlignRight (0x02) and Qt::AlignVCenter (0x80), so the time values end at
// one right edge whatever their length.
const unsigned int kGateRightMiddle = 0x82;

const UIWidgets::PAButtonData kGateOnButton = looks::button(
    0, true, "", looks::state(0, 13, "#dadada", 2, ":/GateComp/gate_bt_off", ":/GateComp/gate_bt_off_handled"),
    looks::state(1, 13, "#181818", 3, ":/GateComp/gate_bt_on", ":/GateComp/gate_bt_on_handled"));
// Gives the fixed captions one size and colour; the alignment is the one thing a caller may vary
// besides the text.
UIWidgets::PALabelData gateTitle(const char* text, unsigned int alignment = ALIGN_CENTRE)
{
    return looks::label(false, 12, "#b4b4b4", alignment, text);
}
const UIWidgets::PALabelData kGateIn = gateTitle("IN");
const UIWidgets::PALabelData kGateGR = gateTitle("GR");
const UIWidgets::PALabelData kGateOut = gateTitle("OUT");
const UIWidgets::PALabelData kGateThresh = gateTitle("Thresh");
const UIWidgets::PALabelData kRangeTitle = gateTitle("Range");
const UIWidgets::PALabelData kGateAttackTitle = gateTitle("Attack", ALIGN_LEFT);
const UIWidgets::PALabelData kHoldTitle = gateTitle("Hold", ALIGN_LEFT);
const UIWidgets::PALabelData kDecayTitle = gateTitle("Decay", ALIGN_LEFT);
const UIWidgets::PALabelData kGateOver = looks::label(false, 0, "white", ALIGN_CENTRE, nullptr, 2, ":/Common/Meter/meter_text_over");
// No text is given here: the rows that use this look carry a parameter path instead.
const UIWidgets::PALabelData kGateValue = looks::label(true, 13, "white", ALIGN_CENTRE, nullptr);
const UIWidgets::PALabelData kGateValueRight = looks::label(true, 13, "white", kGateRightMiddle, nullptr);
const UIWidgets::PAImageStateData kGateScale = looks::base(2, ":/Common/Meter/meter_selch_standard_text_scale");
const UIWidgets::PAImageStateData kGateMark = looks::base(2, ":/GateComp/gatecomp_meter_thresh");
const F::SliderData kVertical =
    looks::slider(Qt::Vertical, ":/Common/Slider/sld_bar_v_fg", ":/Common/Slider/sld_bar_v_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 3, 1, false);
const F::SliderData kGateHorizontal =
    looks::slider(Qt::Horizontal, ":/Common/Slider/sld_bar_h_fg", ":/Common/Slider/sld_bar_h_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, false);
// Fixes what the page's meters have in common, so a caller states just the direction, metering
// point, channel, images and scale. The level meters pass scale 10, the reversed gain reduction
// meter 11.
F::MeterData gateMeter(bool reverse, TavrinMeterPool::METERING_POINT point, int32_t channel, const char* bar,
                       const char* background, unsigned int scale)
{
    return F::MeterData{Qt::Vertical, reverse, 30, 0, 0, point, channel, 2, bar, 2, background, scale};
}
const char* const kStdFg = ":/Common/Meter/meter_selch_standard_fg";
const char* const kStdBg = ":/Common/Meter/meter_selch_standard_bg";
// Serves both the mono and the left meter row, which differ in position but read the same point
// and channel.
const F::MeterData kIn0 = gateMeter(false, 6, 0, kStdFg, kStdBg, 10);
const F::MeterData kIn1 = gateMeter(false, 6, 1, kStdFg, kStdBg, 10);
const F::MeterData kOut0 = gateMeter(false, 17, 0, kStdFg, kStdBg, 10);
const F::MeterData kOut1 = gateMeter(false, 17, 1, kStdFg, kStdBg, 10);
const F::MeterData kGateGRMeter =
    gateMeter(true, 15, 0, ":/Common/Meter/meter_selch_gr_fg", ":/Common/Meter/meter_selch_gr_bg", 11);

// Rectangles are x, y, width, height on the page. The mono input meter covers x 31 to 39, the left
// one 25 to 33 and the right one 37 to 45, so mono overlaps both and must not be shown together
// with them. The output meters are laid out the same way. Later rows are stacked above earlier
// ones, and endRow closes the table.
const F::WidgetData kGateRows[] = {
    F::buttonRow(nullptr, 10, {6, 8, 126, 52}, kGateOn, nullptr, C, &kGateOnButton),
    F::labelRow(nullptr, 0, {20, 92, 33, 21}, nullptr, 0, &kGateIn),
    F::labelRow(nullptr, 0, {21, 117, 31, 11}, nullptr, 0, &kGateOver),
    F::meterRow("MeterInMono", 5, {31, 147, 8, 215}, 0, &kIn0),
    F::meterRow("MeterInStL", 5, {25, 147, 8, 215}, 0, &kIn0),
    F::meterRow("MeterInStR", 8, {37, 147, 8, 215}, 0, &kIn1),
    F::baseRow(nullptr, 0, {49, 130, 17, 234}, 0, &kGateScale),
    F::labelRow(nullptr, 0, {80, 100, 62, 24}, nullptr, 0, &kGateThresh),
    F::labelRow(nullptr, 11, {81, 122, 60, 23}, kGateThreshold, 0, &kGateValue),
    F::sliderRow("Gate_SliderThreshold", 0, {88, 140, 44, 240}, kGateThreshold, CF, &kVertical),
    F::labelRow(nullptr, 0, {319, 100, 58, 24}, nullptr, 0, &kRangeTitle),
    F::labelRow(nullptr, 12, {323, 122, 50, 23}, kRange, 0, &kGateValue),
    F::sliderRow("SliderRange", 1, {325, 140, 44, 240}, kRange, CF, &kVertical),
    // Each horizontal slider before its captions: its knob runs under them.
    F::sliderRow("SliderAttack", 2, {383, 150, 204, 46}, kGateAttack, CF, &kGateHorizontal),
    F::labelRow(nullptr, 0, {404, 134, 70, 24}, nullptr, 0, &kGateAttackTitle),
    F::labelRow(nullptr, 13, {506, 135, 60, 23}, kGateAttack, 0, &kGateValueRight),
    F::sliderRow("SliderHold", 3, {383, 224, 204, 46}, kHold, CF, &kGateHorizontal),
    F::labelRow(nullptr, 0, {404, 208, 70, 24}, nullptr, 0, &kHoldTitle),
    F::labelRow(nullptr, 14, {506, 209, 60, 23}, kHold, 0, &kGateValueRight),
    F::sliderRow("SliderDecay", 4, {383, 298, 204, 46}, kDecay, CF, &kGateHorizontal),
    F::labelRow(nullptr, 0, {404, 282, 70, 24}, nullptr, 0, &kDecayTitle),
    F::labelRow(nullptr, 15, {506, 283, 60, 23}, kDecay, 0, &kGateValueRight),
    F::labelRow(nullptr, 0, {604, 92, 33, 21}, nullptr, 0, &kGateGR),
    F::meterRow("MeterGr", 6, {617, 134, 8, 228}, 0, &kGateGRMeter),
    F::labelRow(nullptr, 0, {642, 92, 40, 21}, nullptr, 0, &kGateOut),
    F::labelRow(nullptr, 0, {647, 117, 31, 11}, nullptr, 0, &kGateOver),
    F::baseRow(nullptr, 0, {630, 130, 17, 234}, 0, &kGateScale),
    F::meterRow("MeterOutMono", 7, {658, 147, 8, 215}, 0, &kOut0),
    F::meterRow("MeterOutStL", 7, {652, 147, 8, 215}, 0, &kOut0),
    F::meterRow("MeterOutStR", 9, {664, 147, 8, 215}, 0, &kOut1),
    F::baseRow("threshholdMark", 16, {9, 153, 8, 10}, 0, &kGateMark),
    F::endRow()};


}  // namespace

View_SelChGate::View_SelChGate(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SelChDynamics(info, parent, kGateSetting), m_curve(nullptr)
{
    setObjectName(QStringLiteral("View_SelChGate"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kGateRows);
    // A failed allocation leaves m_curve null and the page goes on without a curve, so code that
    // uses the pointer has to test it first, as refreshContents does.
    m_curve = new (std::nothrow)
        Widget_GateCurve(this, Widget_AbstractCurve::VIEWTYPE_PAGE, Widget_GateCurve::type_gate, QRectF(0, 3, 180, 180));
    if (m_curve != nullptr) {
        // Fills the gap between the two vertical sliders: it ends at x = 137 + 188 = 325, where
        // the range slider starts.
        m_curve->setGeometry(137, 157, 188, 182);
        // The position in this array is the slot number handed to the curve, so reordering the
        // entries rebinds them. The loop bound must follow the array's length.
        const char* const curveSlots[] = {"/ConsoleSetup/Common:0/SelectedCH:0", kGateThreshold, kRange, kGateOn};
        for (unsigned int i = 0; i < 4; ++i) {
            m_curve->setParameterName(QLatin1String(curveSlots[i]), i, false);
        }
    }
    // These three slots get no case of their own in modelValueChanged; their changes are passed to
    // the base class and nothing is added here.
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), SLOT_RELATION, false);
    setParameterName(QLatin1String(kGateThreshold), SLOT_THRESHOLD, false);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), SLOT_USER, false);
    (void)findMeters();
}

// Touches direct children only, since deeper widgets follow their parent's visibility. Showing
// turns on the mono and the stereo meters alike, so a call with true has to be followed by
// setMeter.
unsigned int View_SelChGate::setVisibleAllWidget(bool show)
{
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        widget->setVisible(show);
    }
    return 0;
}

// Picks the channels for the left and right meters. In a linked pair the lower number goes left
// whichever side is selected: with 5 selected and 4 as partner, left is 4 and right is 5. Without
// a link both are the selected channel.
unsigned int View_SelChGate::setMeter()
{
    const int id = ChInfo().getId();
    (void)getStereoLinkChInfo();
    int left = id;
    int right = id;
    if (m_stereoLinked) {
        left = qMin(id, m_partner.getId());
        right = qMax(id, m_partner.getId());
    }
    return showMeters(m_stereoLinked, 0, id, left, right);
}

// Leaves the page as it is for a channel without a gate; hiding is done in modelValueChanged.
unsigned int View_SelChGate::refreshContents()
{
    if (!ChInfo().hasGateModule()) {
        return 0;
    }
    (void)setVisibleAllWidget(true);
    (void)setMeter();
    (void)drawThresholdMark();
    // A missing curve is reported as kFail although the meters and the mark have already been
    // updated.
    return m_curve != nullptr ? m_curve->recalcGraphData() : kFail;
}

// Calls View_AbstractMain's version by name, so an override in a class between would be bypassed.
// The result returned is the base's; a failure in refreshContents is dropped.
jerr_t View_SelChGate::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)refreshContents();
    (void)updateMenuStatus();
    return result;
}

// The base class sees the change first, and its error ends the handling before any widget is
// touched.
unsigned View_SelChGate::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (UIWidgets::isError(View_SelChDynamics::modelValueChanged(slot, data))) {
        return kFail;
    }
    switch (slot) {
    case 0: {
        // The same answer both hides the widgets for a channel without a gate and brings them back
        // for one that has it.
        const bool has = ChInfo().hasGateModule();
        (void)setVisibleAllWidget(has);
        if (has) {
            (void)setMeter();
            (void)drawThresholdMark();
        }
        (void)updateMenuStatus();
        break;
    }
    default:
        break;
    }
    return 0;
}

// Finds the slider by the name in its table row, so renaming the row makes this return kFail.
unsigned int View_SelChGate::setDefaultFocus()
{
    QWidget* threshold = findChild<QWidget*>(QStringLiteral("Gate_SliderThreshold"));
    if (!isCurrentFocusedView() || threshold == nullptr) {
        return kFail;
    }
    threshold->setFocus();
    return 0;
}

unsigned int View_SelChGate::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("GATE");
    return 0;
}

// Qt paints a parent before its children, so the backdrop lies beneath the widgets built from the
// table.
void View_SelChGate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/GateComp/gate_bg"));
}

}  // namespace TAVRIN
