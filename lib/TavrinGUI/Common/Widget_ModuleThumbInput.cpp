/*
 * Shows an input's gain as an arc with its value, plus phase, phantom power, a virtual-port
 * warning and a level meter. The analogue and the digital gain have slots of their own, bound
 * together by changeParameterName; isAnalogSrc decides at each paint or encoder tick which one
 * counts. A change in the patch or another source slot goes through changedSelectPatch, which
 * refreshes the addresses before the conditions that depend on them. The meter is painted
 * separately from the body, so a level change asks only for its own region.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbInput.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

#include "TavrinGUI/Common/InputSourceRules.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kValueFont = 4;
// Serves two purposes: knob angles run clockwise from six o'clock, so 270 minus the knob angle
// gives Qt's angle, and 270 is also where the digital gain's arc starts. It is not the middle of
// the 30 to 330 range, which would be 180.
const int kMidDegree = 270;
const char* const kArcBackground = ":/ModuleThumb/Input/input_arc_bg";
const char* const kPhaseOn = ":/ModuleThumb/Input/input_phase_on_orange";
const char* const kPhaseOff = ":/ModuleThumb/Input/input_phase_off";
const char* const k48VOn = ":/ModuleThumb/Input/input_48V_on";
const char* const k48VOff = ":/ModuleThumb/Input/input_48V_off";
const char* const kWarning = ":/ModuleThumb/Input/input_ind_warning";

const F::MeterData kInputMeter = {Qt::Vertical, false, 30, 0, 0, 0, 0, 2, ":/ModuleThumb/Input/input_meter_fg", 2,
                                  ":/ModuleThumb/Input/input_meter_bg", 3};
// The constructor looks the meter up by the name "HA", so both places must change together. The
// end row closes the table.
const F::WidgetData kMeterRows[] = {F::meterRow("HA", 0, {75, 21, 5, 44}, F::ROW_OPAQUE, &kInputMeter), F::endRow()};

}  // namespace

// Entry 0 is for the channel bars and entry 1 for the channel view, as chosen by layout(); the
// order must stay.
const Widget_ModuleThumbInput::Layout Widget_ModuleThumbInput::kLayouts[2] = {
    {QRect(15, 12, 54, 58), QRect(27, 34, 30, 14), QPoint(59, 75), QPoint(16, 75), QPoint(5, 7)},
    {QRect(20, 6, 54, 58), QRect(32, 28, 30, 14), QPoint(57, 65), QPoint(14, 65), QPoint(6, 0)}};

Widget_ModuleThumbInput::Widget_ModuleThumbInput(QWidget* parent, THUMBNAIL_TYPE type)
    : Widget_AbstractModuleThumb(parent, 0), m_meter(nullptr)
{
    setObjectName(QStringLiteral("Input"));
    resize(97, 108);
    (void)setThumbnailType(type);
    // The channel view gets no meter: m_meter stays null and its region empty, which is why the
    // meter methods test the pointer.
    if (type != THUMBNAIL_CH_VIEW) {
        TavrinWidgetFactory factory;
        (void)factory.create(this, kMeterRows);
        m_meter = findChild<Widget_Meter*>(QStringLiteral("HA"));
        if (m_meter != nullptr) {
            // Taken after creation: the meter grows for its over segment.
            m_meterRect = QRect(m_meter->mapTo(this, QPoint(0, 0)), m_meter->size());
            m_meterRegion += m_meterRect;
        }
    }
    // Only the slots that describe the source are bound here. Gain, phantom power and phase need a
    // known channel and patch, so changeParameterName binds them later.
    setParameterName(QStringLiteral("#SEL_CH/Patch:0/Select:0"), SLOT_PATCH, true);
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), SLOT_RELATION, true);
    setParameterName(QStringLiteral("/Setup/HAControl:0/On:0"), SLOT_HA_CONTROL, true);
    setParameterName(QStringLiteral("/Status/Slot:0/#INPUTPORT/Virtual:0"), SLOT_VIRTUAL, true);
    setParameterName(QStringLiteral("/Status/Slot:0/#INPUTPORT/HeadAmp:0/Enable:0"), SLOT_HEAD_AMP, true);
    (void)setEnableCache(true);
    (void)setOpenViewName(QStringLiteral("View_SelChInput"));
}

unsigned int Widget_ModuleThumbInput::patchSelect() const
{
    return InputSourceRules::patchOf(*this, SLOT_PATCH);
}

bool Widget_ModuleThumbInput::isAnalogSrc() const
{
    // Worked out from the bound slots at each call and not stored, so no flag can lag behind a
    // changed patch.
    return InputSourceRules::isAnalog(ChInfo(), patchSelect(), InputSourceRules::flagOf(*this, SLOT_HEAD_AMP));
}

bool Widget_ModuleThumbInput::isEnabled48V_AGain() const
{
    return InputSourceRules::isAdjustable(ChInfo(), patchSelect(), InputSourceRules::flagOf(*this, SLOT_HA_CONTROL));
}

bool Widget_ModuleThumbInput::isVirtual() const
{
    return InputSourceRules::isVirtual(ChInfo(), patchSelect(), InputSourceRules::flagOf(*this, SLOT_VIRTUAL));
}

bool Widget_ModuleThumbInput::hasFocus() const
{
    // A locked analogue gain reports no focus even if the base class still holds it, in line with
    // panelEncoderTick, which refuses such a gain.
    if (isAnalogSrc() && !isEnabled48V_AGain()) {
        return false;
    }
    return Widget_AbstractModuleThumb::hasFocus();
}

bool Widget_ModuleThumbInput::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    // The base class builds the address first; the input port is then resolved within it.
    const bool result = Widget_AbstractModuleThumb::evaluateParameterAddress(widget, address);
    InputSourceRules::resolveInputPort(ChInfo(), address);
    return result;
}

unsigned int Widget_ModuleThumbInput::setChInfo(const TavrinChInfo& chInfo)
{
    // The order matters: the base class takes the new channel, the addresses are refreshed for it,
    // and only then can refreshConditions read the patch of that channel.
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    (void)refreshAddress(true);
    (void)refreshConditions();
    return result;
}

unsigned int Widget_ModuleThumbInput::refreshConditions()
{
    (void)changeParameterName();
    (void)setMeter();
    return 0;
}

unsigned int Widget_ModuleThumbInput::changeParameterName()
{
    // A channel without the port or the node binds nothing there, so no
    // other port's or channel's value is shown.
    const bool valid = ChInfo().isValidForProduct();
    const QString port = valid ? InputSourceRules::portPath(ChInfo(), patchSelect()) : QString();
    setParameterName(port.isEmpty() ? QStringLiteral("") : port + QStringLiteral("/HeadAmp:0/Gain:0"), SLOT_A_GAIN,
                     true);
    setParameterName(port.isEmpty() ? QStringLiteral("") : port + QStringLiteral("/HeadAmp:0/48V:0"), SLOT_48V, true);
    const QString channel = valid ? InputSourceRules::channelPath(ChInfo()) : QString();
    setParameterName(channel.isEmpty() ? QStringLiteral("") : channel + QStringLiteral("/Input:0/Phase:0"), SLOT_PHASE,
                     true);
    setParameterName(channel.isEmpty() ? QStringLiteral("") : channel + QStringLiteral("/Input:0/Gain:0"), SLOT_D_GAIN,
                     true);
    return 0;
}

unsigned int Widget_ModuleThumbInput::setMeter()
{
    // Having no meter is normal in the channel view, so this counts as success.
    if (m_meter == nullptr || isChViewMode()) {
        return 0;
    }
    return InputSourceRules::setInputMeter(m_meter, ChInfo());
}

unsigned int Widget_ModuleThumbInput::changedSelectPatch()
{
    (void)refreshAddress(true);
    return refreshConditions();
}

void Widget_ModuleThumbInput::showEvent(QShowEvent* event)
{
    Widget_AbstractModuleThumb::showEvent(event);
    // What changed while hidden reached no change notice.
    (void)changedSelectPatch();
    (void)refreshCache();
}

unsigned Widget_ModuleThumbInput::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The test below relies on the slot order: 1 to 5 describe the source and cause a rebind,
    // while 6 to 9 are shown values that need only a redraw. A new slot has to be numbered on the
    // proper side.
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    // The source decides which port and gain are bound.
    if (index >= SLOT_PATCH && index <= SLOT_HEAD_AMP) {
        (void)changedSelectPatch();
    }
    (void)substituteUpdate();
    return result;
}

unsigned int Widget_ModuleThumbInput::updateMeter()
{
    // An unchanged level costs no repaint. In the channel view there is no meter and the region is
    // empty.
    if (m_meter != nullptr && !m_meter->isShownValueChanged()) {
        return 0;
    }
    update(m_meterRegion);
    return 0;
}

unsigned int Widget_ModuleThumbInput::paintMeter(QPainter& painter) const
{
    if (m_meter != nullptr) {
        m_meter->paintContents(painter, m_meterRect);
    }
    return 0;
}

int Widget_ModuleThumbInput::gainDegree() const
{
    const unsigned int slot = gainSlot();
    const ModelFramework::IModelData* gain = modelData(slot);
    if (gain == nullptr) {
        return -1;
    }
    // Clamped so that the arc stays on its background: 10 becomes 30 and 350 becomes 330. No real
    // gain can therefore give the -1 that drawGain takes as no gain.
    return std::min(std::max(m_accessor.degree(gain, expression(slot)), kDegreeMin), kDegreeMax);
}

QString Widget_ModuleThumbInput::gainText() const
{
    const unsigned int slot = gainSlot();
    const ModelFramework::IModelData* gain = modelData(slot);
    return gain != nullptr ? m_accessor.text(gain, expression(slot), 1) : QString();
}

void Widget_ModuleThumbInput::arcAngles(int degree, bool analog, int& start, int& span)
{
    // Qt counts from three o'clock, positive being anticlockwise. An analogue arc grows from the
    // knob's lowest position: for 150 the start is (270 - 150) * 16 = 1920 and the span (150 - 30)
    // * 16 = 1920, so it covers 120 to 240 degrees.
    if (analog) {
        start = (kMidDegree - degree) * 16;
        span = (degree - kDegreeMin) * 16;
    } else {
        // A digital arc starts at three o'clock and can go either way: 150 gives a span of 1920,
        // anticlockwise, and 330 gives -960, clockwise.
        start = 0;
        span = (kMidDegree - degree) * 16;
    }
}

void Widget_ModuleThumbInput::drawGainArc(QPainter& painter, int degree, bool analog) const
{
    const QRect background = layout().arcBackground;
    (void)UIWidgets::DrawHelper::drawImage(painter, background.topLeft(), QString::fromLatin1(kArcBackground));
    // The inset leaves room for the pen, which is 8 wide and so reaches 4 pixels to either side of
    // the line. In the bars, the background (15, 12, 54, 58) gives the arc (20, 18, 44, 48).
    const QRect arc(background.x() + 5, background.y() + 6, background.width() - 10, background.height() - 10);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // At this angle the span is 0 and a flat-capped arc would show nothing, so a short grey tick
    // marks the spot. In the bars it runs from x 61 to 67, across the arc's right edge at 64.
    if (!analog && degree == kMidDegree) {
        painter.setPen(QPen(QBrush(Qt::gray), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(arc.x() + 41, arc.y() + 25, arc.x() + 47, arc.y() + 25);
    } else {
        int start = 0;
        int span = 0;
        arcAngles(degree, analog, start, span);
        painter.setPen(QPen(QBrush(Qt::white), 8.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.drawArc(arc, start, span);
    }
    // The hint is switched off again for the text and images that follow; the pen stays changed
    // until paintBody restores the painter.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void Widget_ModuleThumbInput::drawGain(QPainter& painter, bool analog) const
{
    const int degree = gainDegree();
    if (degree < 0) {
        // No port or channel to read: nothing rather than a made-up value.
        return;
    }
    drawGainArc(painter, degree, analog);
    (void)UIWidgets::DrawHelper::drawText(painter, layout().valueText, gainText(), kValueFont, Qt::white, kCentred, -1,
                                          nullptr);
}

void Widget_ModuleThumbInput::drawImageOf(QPainter& painter, unsigned int slot, const QPoint& at, const char* on,
                                          const char* off) const
{
    // An unbound slot draws neither picture, since the "off" image would claim a state that was
    // not read.
    if (modelData(slot) != nullptr) {
        (void)UIWidgets::DrawHelper::drawImage(painter, at, QString::fromLatin1(modelValueBool(slot) ? on : off));
    }
}

unsigned int Widget_ModuleThumbInput::paintBody(QPainter& painter) const
{
    painter.save();
    // Drawn before the opacity is lowered, so phase stays at full strength when the analogue gain
    // is locked.
    drawImageOf(painter, SLOT_PHASE, layout().phase, kPhaseOn, kPhaseOff);
    if (isAnalogSrc()) {
        if (!isEnabled48V_AGain()) {
            // Stays in force until restore, so it covers the gain, the phantom power image and a
            // warning drawn after them.
            painter.setOpacity(0.3);
        }
        drawGain(painter, true);
        drawImageOf(painter, SLOT_48V, layout().phantom, k48VOn, k48VOff);
    } else {
        drawGain(painter, false);
    }
    if (isVirtual()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, layout().warning, QString::fromLatin1(kWarning));
    }
    painter.restore();
    return 0;
}

bool Widget_ModuleThumbInput::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    // Kept in a local so that the lock test and the slot choice rest on the same answer. The slot
    // is the one gainSlot gives for painting, so the encoder steps the gain on display.
    const bool analog = isAnalogSrc();
    if (analog && !isEnabled48V_AGain()) {
        return false;
    }
    const unsigned int slot = analog ? SLOT_A_GAIN : SLOT_D_GAIN;
    return InputSourceRules::stepGain(m_accessor, modelData(slot), expression(slot), *event);
}

}  // namespace TAVRIN
