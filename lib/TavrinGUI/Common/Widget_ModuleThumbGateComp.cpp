/*
 * Builds the gate, compressor and ducker thumbnails and keeps them in step with the channel's
 * parameters. Gate and compressor create child widgets, mostly from row tables, and look them up
 * by name. Their setChInfo binds parameters to fixed indexes, and refreshConditions derives from
 * those values what the children show; value changes and show events run it again. Meters take a
 * separate path: updateMeter invalidates just the meter region, and paintMeter draws the child
 * meters with the thumbnail's painter. The ducker adds no more than its name, size and page.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbGateComp.h"

#include <QPainter>

#include <new>

#include "Expression/IExpression.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/ModelText.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Meter kinds by channel category; 25 has no values in the pool.
const TavrinMeterPool::METER_KIND kKinds[kCategoryCount] = {25, 25, 25, 0, 0, 1, 2, 25, 4, 5, 6, 25, 8, 7, 10};
// stateOf treats this pair as fully reached, since a signed char can never get down to -327 by
// itself.
const int kClosedFloor = -126;
const int kClosedRange = -327;

QString prefixOf(const TavrinChInfo& channel)
{
    return TavrinGUIHelper::channelAddress(channel);
}

// Every meter of the thumbnail reads the channel's own values, or hides.
void setMeterSources(QWidget& thumb, const TavrinChInfo& channel)
{
    const int category = channel.getCategory();
    for (Widget_Meter* meter : thumb.findChildren<Widget_Meter*>()) {
        // Category 5, for example, selects kind 1. The accessor is replaced as a whole but keeps
        // each meter's own point, so several meters of one thumbnail can show different points of
        // the same channel. A negative id reads as 0.
        if (category >= 0 && category < kCategoryCount) {
            (void)meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(
                kKinds[category], meter->meterAccessor().point(), channel.getId() < 0 ? 0 : channel.getId()));
            meter->show();
        } else {
            meter->hide();
        }
    }
}

// The touch-and-turn knob steps a parameter; a speed of 0 counts as 1.
bool stepOnKnob(UIWidgets::ParameterAccessor& accessor, ModelFramework::IModelData* data,
                const Expression::IExpression* expression, UIWidgets::HUIEncoderEvent* event)
{
    // The result tells whether the event came from the encoder category, not whether anything
    // changed: with null data the event still counts as handled, and nothing is stepped.
    if (event == nullptr || event->panelId().category() != kEncoder) {
        return false;
    }
    if (data != nullptr) {
        const unsigned int speed = event->speed() == 0 ? 1 : event->speed();
        (void)accessor.incDec(data, expression, event->delta(), speed,
                              event->isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL, 0);
    }
    return true;
}

const UIWidgets::PALabelData kThresholdText = {true, 10, "white", 0x82, nullptr, JVariant(0), 0, nullptr};
// The constructors find their children by these row names, so a name changed here has to change in
// findChild too, or the member stays null.
const F::WidgetData kThumbGateRows[] = {F::labelRow("TextThreshold", 0, {36, 3, 50, 24}, nullptr, 0, &kThresholdText),
                                        F::endRow()};

const UIWidgets::PALabelData kCompText = {true, 10, "white", 0x22, nullptr, JVariant(0), 0, nullptr};
const UIWidgets::PAImageStateData kThumbOneKnob = {JVariant(0), UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PAImageStateData kMarker = {JVariant(0), UIWidgets::PaintStateInfo::Color, "white"};
const F::MeterData kKeyIn = {Qt::Horizontal, false, 30, 0, 0, 21, 0, UIWidgets::PaintStateInfo::Image,
                             ":/ModuleThumb/Comp/COMP_meter_keyin", UIWidgets::PaintStateInfo::Image,
                             ":/ModuleThumb/Comp/COMP_meter_bg", 4};
const F::MeterData kGR = {Qt::Horizontal, true, 30, 0, 0, 20, 0, UIWidgets::PaintStateInfo::Image,
                          ":/ModuleThumb/Comp/COMP_meter_gr", UIWidgets::PaintStateInfo::Image,
                          ":/ModuleThumb/Comp/COMP_meter_bg", 5};
// The threshold label starts on a #SEL_CH address; refreshConditions rebinds it to the thumbnail's
// own channel and to the processor in use. The meters' left edge of 14 and width of 69 are
// repeated in drawThreshold and must stay equal to the values there.
const F::WidgetData kThumbCompRows[] = {
    F::baseRow("OneKnob", 0, {10, 6, 17, 18}, 0, &kThumbOneKnob),
    F::labelRow("TextThreshold", 0, {36, 3, 50, 24}, "#SEL_CH/Comp:0/Bank:0/Compressor:0/Threshold:0", 0, &kCompText),
    F::meterRow("MeterKeyIn", 0, {14, 33, 69, 8}, F::ROW_OPAQUE, &kKeyIn),
    F::meterRow("MeterGR", 0, {14, 43, 69, 8}, F::ROW_OPAQUE, &kGR),
    F::baseRow("BaseThreshold", 0, {14, 32, 1, 22}, 0, &kMarker),
    F::endRow()};

// Meter images by background mode (0 to 2) and for the channel view (3).
const char* const kGRFg[] = {":/ModuleThumb/Comp/Comp_1_GR_fg", ":/ModuleThumb/Comp/Comp_2_GR_fg",
                             ":/ModuleThumb/Comp/Comp_3_GR_fg", ":/ChView/Comp/COMP_gr_fg"};
// Each of these image tables needs four entries: column() returns 0 to 3 and the constructor loads
// all four.
const char* const kGRBg[] = {":/ModuleThumb/Comp/Comp_1_GR_bg", ":/ModuleThumb/Comp/Comp_2_GR_bg",
                             ":/ModuleThumb/Comp/Comp_3_GR_bg", ":/ChView/Comp/COMP_gr_bg"};
const char* const kGROff[] = {":/ModuleThumb/Comp/Comp_1_GR_off", ":/ModuleThumb/Comp/Comp_2_GR_off",
                              ":/ModuleThumb/Comp/Comp_3_GR_off", ":/ChView/Comp/COMP_gr_off"};
const char* const kInFg[] = {":/ModuleThumb/Comp/Comp_1_In_fg", ":/ModuleThumb/Comp/Comp_2_In_fg",
                             ":/ModuleThumb/Comp/Comp_3_In_fg", ":/ChView/Comp/COMP_in_fg"};
const char* const kInBg[] = {":/ModuleThumb/Comp/Comp_1_In_bg", ":/ModuleThumb/Comp/Comp_2_In_bg",
                             ":/ModuleThumb/Comp/Comp_3_In_bg", ":/ChView/Comp/COMP_in_bg"};
const char* const kInOff[] = {":/ModuleThumb/Comp/Comp_1_In_off", ":/ModuleThumb/Comp/Comp_2_In_off",
                              ":/ModuleThumb/Comp/Comp_3_In_off", ":/ChView/Comp/COMP_in_off"};
const char* const kIconOn = ":/ModuleThumb/icon_1knob_on";
const char* const kIconOff = ":/ModuleThumb/icon_1knob_off";

}  // namespace

// ------------------------------------------------------------------ gate

Widget_ModuleThumbGate::GateGrMeter::GateGrMeter(QWidget* parent, unsigned int index, bool chViewMode)
    : Widget_Meter(parent, 0, 15, index), m_GateRange(0), m_ChViewMode(chViewMode), m_Running(true)
{
    setOrientation(Qt::Horizontal);
    setStateBar(UIWidgets::PaintStateInfo::Color, "#FFFF00");
    setBackground(UIWidgets::PaintStateInfo::Color, "#000000");
    setHoldOn(false);
}

Widget_ModuleThumbGate::GateGrMeter::~GateGrMeter() {}

unsigned int Widget_ModuleThumbGate::GateGrMeter::setGateRange(int range)
{
    m_GateRange = range;
    return 0;
}

// Keeps the flag as well as starting or stopping the meter, because stateOf picks the off image
// from it whatever value the meter holds.
void Widget_ModuleThumbGate::GateGrMeter::setRunning(bool running)
{
    m_Running = running;
    (void)(running ? startMeter() : stopMeter());
}

// Picks the state from where the value lies between 0 and the range. With a range of -20, a value
// of 0 gives LOW, -10 gives MID because -20 < -10, and -20 or less gives HIGH. A stopped gate is
// OFF before the value is looked at.
Widget_ModuleThumbGate::GateGrMeter::State Widget_ModuleThumbGate::GateGrMeter::stateOf(bool running,
                                                                                       signed char value, int range)
{
    if (!running) {
        return STATE_OFF;
    }
    if (value >= 0) {
        return STATE_LOW;
    }
    // Without this case -327 < -126 would hold and the value would show as MID.
    if (value == kClosedFloor && range == kClosedRange) {
        return STATE_HIGH;
    }
    return range < value ? STATE_MID : STATE_HIGH;
}

// The state is used directly as the column index, so the images must stay in the order of the
// State enum.
const char* Widget_ModuleThumbGate::GateGrMeter::imageOf(State state, bool chViewMode)
{
    static const char* const kImages[2][4] = {
        {":/ModuleThumb/Gate/Gate_meter_off", ":/ModuleThumb/Gate/Gate_meter_low",
         ":/ModuleThumb/Gate/Gate_meter_mid", ":/ModuleThumb/Gate/Gate_meter_high"},
        {":/ChView/Gate/Gate_meter_off", ":/ChView/Gate/Gate_meter_low", ":/ChView/Gate/Gate_meter_mid",
         ":/ChView/Gate/Gate_meter_high"}};
    return kImages[chViewMode ? 1 : 0][state];
}

void Widget_ModuleThumbGate::GateGrMeter::paintContents(QPainter& painter, const QRect& rect)
{
    // The range and running state repaint the whole thumbnail when they
    // change: the value is what a refresh has to follow.
    noteShownValue();
    // save and restore keep the reduced opacity from leaking into whatever is painted next with
    // the same painter.
    painter.save();
    if (!isEnabled()) {
        painter.setOpacity(0.3);
    }
    // The cast reads the value as a signed byte, so 130 counts as -126, the form in which stateOf
    // compares it with kClosedFloor.
    const State state = stateOf(m_Running, static_cast<signed char>(getMeterValueDB()), m_GateRange);
    (void)UIWidgets::DrawHelper::drawBackground(painter, rect, UIWidgets::PaintStateInfo::Image,
                                                imageOf(state, m_ChViewMode));
    painter.restore();
}

Widget_ModuleThumbGate::Widget_ModuleThumbGate(QWidget* parent, THUMBNAIL_TYPE type)
    : Widget_AbstractModuleThumb(parent, 0), m_Label(nullptr), m_Meter(nullptr)
{
    (void)setThumbnailType(type);
    // Added once: the collection keeps its images for good, and a page
    // builds a thumbnail for every channel.
    static const bool added = [] {
        for (bool chView : {false, true}) {
            for (int state = GateGrMeter::STATE_OFF; state <= GateGrMeter::STATE_HIGH; ++state) {
                (void)UIWidgets::StyleCollection::getInstance().addImage(
                    QLatin1String(GateGrMeter::imageOf(static_cast<GateGrMeter::State>(state), chView)), true);
            }
        }
        return true;
    }();
    (void)added;
    setObjectName(QStringLiteral("Gate"));
    resize(97, 62);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kThumbGateRows);
    m_Label = findChild<UIWidgets::PALabel*>(QStringLiteral("TextThreshold"));
    // A failed allocation leaves the pointer null and the region empty, which is why the other
    // methods test m_Meter before using it.
    m_Meter = new (std::nothrow) GateGrMeter(this, 0, isChViewMode());
    if (m_Meter != nullptr) {
        m_Meter->setGeometry(20, 33, 55, 14);
        m_MeterRect = m_Meter->geometry();
        m_MeterRegion = QRegion(m_MeterRect);
    }
    (void)setOpenViewName(QStringLiteral("View_SelChGate"));
}

// Binds index 2 to the gate's on switch and index 3 to its range; refreshConditions reads them by
// these numbers. The threshold goes to the label's own index 0, where panelEncoderTick picks it
// up.
unsigned int Widget_ModuleThumbGate::setChInfo(const TavrinChInfo& chInfo)
{
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    setMeterSources(*this, chInfo);
    const QString prefix = prefixOf(chInfo);
    setParameterName(prefix + QStringLiteral("/Gate:0/On:0"), 2, true);
    setParameterName(prefix + QStringLiteral("/Gate:0/Bank:0/Gate:0/Range:0"), 3, true);
    if (m_Label != nullptr) {
        m_Label->setParameterName(prefix + QStringLiteral("/Gate:0/Bank:0/Gate:0/Threshold:0"), 0, true);
    }
    (void)refreshConditions();
    return result;
}

// Carries the bound values over to the meter and the label. An unbound on switch counts as off,
// and an unbound range leaves the meter's range alone.
unsigned int Widget_ModuleThumbGate::refreshConditions()
{
    const bool on = modelData(2) != nullptr && modelValueUInt(2) != 0;
    const ModelFramework::IModelData* range = modelData(3);
    if (range != nullptr && m_Meter != nullptr) {
        // The cast to int below matters: dividing a negative range by an unsigned scaling would
        // turn it into a huge positive number. A raw -2000 with a scaling of 100 gives -20.
        const unsigned int scaling = range->scalingValue(nullptr);
        // A scaling of 0 gives no range: the meter keeps the one it has.
        if (scaling != 0) {
            (void)m_Meter->setGateRange(modelValueInt(3) / static_cast<int>(scaling));
        }
    }
    if (m_Meter != nullptr) {
        m_Meter->setRunning(on);
    }
    if (m_Label != nullptr) {
        m_Label->setEnabled(on);
    }
    return 0;
}

void Widget_ModuleThumbGate::showEvent(QShowEvent* event)
{
    Widget_AbstractModuleThumb::showEvent(event);
    (void)refreshConditions();
}

unsigned Widget_ModuleThumbGate::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    (void)refreshConditions();
    (void)substituteUpdate();
    return result;
}

// Repaints just the meter area, and skips even that while the value is still the one paintContents
// noted, so a steady meter costs no painting.
unsigned int Widget_ModuleThumbGate::updateMeter()
{
    if (m_Meter != nullptr && !m_Meter->isShownValueChanged()) {
        return 0;
    }
    update(m_MeterRegion);
    return 0;
}

unsigned int Widget_ModuleThumbGate::paintMeter(QPainter& painter) const
{
    if (m_Meter != nullptr) {
        m_Meter->paintContents(painter, m_MeterRect);
    }
    return 0;
}

// Steps the threshold through the label's binding. With no label there is nothing to step, yet an
// encoder event is still reported as handled.
bool Widget_ModuleThumbGate::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    return stepOnKnob(m_Accessor, m_Label != nullptr ? m_Label->modelData(0) : nullptr,
                      m_Label != nullptr ? m_Label->expression(0) : nullptr, event);
}

// ------------------------------------------------------------ compressor

Widget_ModuleThumbComp::Widget_ModuleThumbComp(QWidget* parent, THUMBNAIL_TYPE type, BackgroundModeEnum mode)
    : Widget_AbstractModuleThumb(parent, 0),
      m_textThreshold(nullptr),
      m_oneKnob(nullptr),
      m_baseThreshold(nullptr),
      m_meterKeyIn(nullptr),
      m_meterGR(nullptr),
      m_backgroundMode(mode)
{
    (void)setThumbnailType(type);
    // Added once, as for the gate.
    static const bool added = [] {
        UIWidgets::StyleCollection& styles = UIWidgets::StyleCollection::getInstance();
        for (const char* const* images : {kGRFg, kGRBg, kGROff, kInFg, kInBg, kInOff}) {
            for (int i = 0; i < 4; ++i) {
                (void)styles.addImage(QLatin1String(images[i]), true);
            }
        }
        (void)styles.addImage(QLatin1String(kIconOn), true);
        return true;
    }();
    (void)added;
    setObjectName(QStringLiteral("Comp"));
    resize(97, 62);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kThumbCompRows);
    m_oneKnob = findChild<UIWidgets::PABase*>(QStringLiteral("OneKnob"));
    m_textThreshold = findChild<UIWidgets::PALabel*>(QStringLiteral("TextThreshold"));
    m_baseThreshold = findChild<UIWidgets::PABase*>(QStringLiteral("BaseThreshold"));
    m_meterKeyIn = findChild<Widget_Meter*>(QStringLiteral("MeterKeyIn"));
    m_meterGR = findChild<Widget_Meter*>(QStringLiteral("MeterGR"));
    if (m_meterKeyIn != nullptr) {
        m_meterKeyIn->setHoldOn(false);
        m_meterKeyIn->setStateBar(UIWidgets::PaintStateInfo::Image, getImgMeterInFg());
        m_meterKeyIn->setBackground(UIWidgets::PaintStateInfo::Image, getImgMeterInBg());
        // mapTo gives the meter's place in the thumbnail's coordinates, which paintMeter needs
        // because it draws with the thumbnail's painter. The region collects both meters so that
        // one update covers them.
        m_meterKeyInRect = QRect(m_meterKeyIn->mapTo(this, QPoint(0, 0)), m_meterKeyIn->size());
        m_meterRegion += m_meterKeyInRect;
    }
    if (m_meterGR != nullptr) {
        m_meterGR->setHoldOn(false);
        m_meterGR->setStateBar(UIWidgets::PaintStateInfo::Image, getImgMeterGRFg());
        m_meterGR->setBackground(UIWidgets::PaintStateInfo::Image, getImgMeterGRBg());
        m_meterGRRect = QRect(m_meterGR->mapTo(this, QPoint(0, 0)), m_meterGR->size());
        m_meterRegion += m_meterGRRect;
    }
    (void)setOpenViewName(QStringLiteral("View_SelChComp"));
}

// Both limits belong to the smaller mode: 185 gives mode 0, 186 and 232 give mode 1, and 233 gives
// mode 2.
Widget_ModuleThumbComp::BackgroundModeEnum Widget_ModuleThumbComp::calcBackgroundMode(int height)
{
    return height <= 185 ? BACKGROUND_MODE_0 : (height <= 232 ? BACKGROUND_MODE_1 : BACKGROUND_MODE_2);
}

namespace {

// The channel view overrides the mode; a mode other than 1 or 2 falls back to column 0, so the
// index stays within the tables.
int column(bool chView, int mode)
{
    return chView ? 3 : (mode == 1 || mode == 2 ? mode : 0);
}

}  // namespace

const char* Widget_ModuleThumbComp::getImgMeterGRFg() const
{
    return kGRFg[column(isChViewMode(), m_backgroundMode)];
}

const char* Widget_ModuleThumbComp::getImgMeterGRBg() const
{
    return kGRBg[column(isChViewMode(), m_backgroundMode)];
}

const char* Widget_ModuleThumbComp::getImgMeterInFg() const
{
    return kInFg[column(isChViewMode(), m_backgroundMode)];
}

const char* Widget_ModuleThumbComp::getImgMeterInBg() const
{
    return kInBg[column(isChViewMode(), m_backgroundMode)];
}

const char* Widget_ModuleThumbComp::getImgMeterInOff() const
{
    return kInOff[column(isChViewMode(), m_backgroundMode)];
}

// Binds the on switch, type, one-knob switch and depth to indexes 2 to 5. Index 6 is left to
// refreshConditions, because the threshold's address depends on the type. The base call comes
// first, as refreshConditions builds its addresses from ChInfo().
unsigned int Widget_ModuleThumbComp::setChInfo(const TavrinChInfo& chInfo)
{
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    setMeterSources(*this, chInfo);
    const QString prefix = prefixOf(chInfo);
    setParameterName(prefix + QStringLiteral("/Comp:0/On:0"), 2, true);
    setParameterName(prefix + QStringLiteral("/Comp:0/Bank:0/Type:0"), 3, true);
    setParameterName(prefix + QStringLiteral("/Comp:0/Bank:0/OneKnob:0/On:0"), 4, true);
    setParameterName(prefix + QStringLiteral("/Comp:0/Bank:0/OneKnob:0/Depth:0"), 5, true);
    (void)refreshConditions();
    return result;
}

bool Widget_ModuleThumbComp::isOn() const
{
    return modelData(2) != nullptr && modelValueUInt(2) != 0;
}

bool Widget_ModuleThumbComp::isOneKnobOn() const
{
    return modelData(4) != nullptr && modelValueUInt(4) != 0;
}

// An unbound type counts as not a compressor, so the de-esser's threshold is used until a type is
// bound.
bool Widget_ModuleThumbComp::isCompType() const
{
    const ModelFramework::IModelData* type = modelData(3);
    if (type == nullptr) {
        return false;
    }
    // A text value has to equal COMP in any letter case; other values go through the type's
    // display text, which only has to end in it, so a row named Classic Comp would match.
    const JVariant value = type->value(false, nullptr, nullptr);
    bool isText = false;
    const char* name = value.toString(&isText);
    if (isText) {
        return QString::fromUtf8(name).compare(QLatin1String("COMP"), Qt::CaseInsensitive) == 0;
    }
    // The tree keeps the type as a row of its type table, whose compressor
    // rows are named "... Comp".
    return m_accessor.text(type, expression(3), Expression::TEXT_LONG).endsWith(QLatin1String("COMP"), Qt::CaseInsensitive);
}

// Decides from the type, the on switch and the one-knob switch what the thumbnail shows. With
// one-knob on for a compressor, the icon replaces the threshold text and marker; for other types
// the one-knob switch is ignored and the threshold stays visible. It runs after each value change,
// so repeating it must do no harm.
unsigned int Widget_ModuleThumbComp::refreshConditions()
{
    const bool on = isOn();
    // The key-in meter is not stopped while the compressor is off, it only changes its bar image,
    // whereas m_meterGR is stopped.
    if (m_meterKeyIn != nullptr) {
        m_meterKeyIn->setStateBar(UIWidgets::PaintStateInfo::Image, on ? getImgMeterInFg() : getImgMeterInOff());
    }
    if (m_meterGR != nullptr) {
        (void)(on ? m_meterGR->startMeter() : m_meterGR->stopMeter());
    }
    if (m_textThreshold != nullptr) {
        m_textThreshold->setEnabled(on);
    }
    if (m_baseThreshold != nullptr) {
        (void)m_baseThreshold->addState(JVariant(0), UIWidgets::PaintStateInfo::Color, on ? "#FFFFFF" : "#979797");
    }
    const QString prefix = prefixOf(ChInfo()) + QStringLiteral("/Comp:0/Bank:0/");
    const bool comp = isCompType();
    const bool oneKnobShown = comp && isOneKnobOn();
    if (m_textThreshold != nullptr) {
        m_textThreshold->setVisible(!oneKnobShown);
    }
    if (m_baseThreshold != nullptr) {
        m_baseThreshold->setVisible(!oneKnobShown);
    }
    if (m_oneKnob != nullptr) {
        m_oneKnob->setVisible(oneKnobShown);
        (void)m_oneKnob->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, on ? kIconOn : kIconOff);
    }
    // Text and marker show the threshold of the same processor.
    const QString threshold = prefix + (comp ? QStringLiteral("Compressor:0/Threshold:0")
                                             : QStringLiteral("DeEsser:0/Threshold:0"));
    // Rebinding only on a different address matters because this method runs after each value
    // change, and most changes leave the address as it is.
    if (m_textThreshold != nullptr && boundParameterName(*m_textThreshold, 0) != threshold) {
        m_textThreshold->setParameterName(threshold, 0, true);
    }
    if (boundParameterName(*this, 6) != threshold) {
        setParameterName(threshold, 6, true);
    }
    return drawThreshold();
}

// Moves the marker to the threshold's place along the meters. Returns kFail when a widget or the
// threshold binding is absent, and 0 without moving anything while one-knob hides the marker.
unsigned int Widget_ModuleThumbComp::drawThreshold()
{
    if (m_textThreshold == nullptr || m_baseThreshold == nullptr) {
        return kFail;
    }
    if (isCompType() && isOneKnobOn()) {
        return 0;
    }
    if (modelData(6) == nullptr) {
        return kFail;
    }
    // The 69 pixels of meter width start at x = 14, so a position of 34.5 is cut to 34 and puts
    // the marker at 48.
    const int x = 14 + static_cast<int>(m_accessor.position(modelData(6), expression(6), 69));
    m_baseThreshold->move(x, 31);
    return 0;
}

void Widget_ModuleThumbComp::showEvent(QShowEvent* event)
{
    Widget_AbstractModuleThumb::showEvent(event);
    (void)refreshConditions();
}

unsigned Widget_ModuleThumbComp::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    (void)refreshConditions();
    (void)substituteUpdate();
    return result;
}

// The depth has no widget of its own: it is drawn into the body as text like 50%, roughly where
// the hidden threshold label sits. An unbound depth shows 0%.
unsigned int Widget_ModuleThumbComp::drawOneKnobDepth(QPainter& painter) const
{
    if (!isCompType() || !isOneKnobOn()) {
        return 0;
    }
    const unsigned int depth = modelData(5) != nullptr ? modelValueUInt(5) : 0;
    painter.save();
    painter.setOpacity(isOn() ? 1.0 : 0.3);
    const QRect area = isChViewMode() ? QRect(38, 3, 50, 24) : QRect(40, 3, 50, 24);
    (void)UIWidgets::DrawHelper::drawText(painter, area, QStringLiteral("%1%").arg(depth), 10, Qt::white,
                                          Qt::AlignRight | Qt::AlignTop, -1, nullptr);
    painter.restore();
    return 0;
}

unsigned int Widget_ModuleThumbComp::paintBody(QPainter& painter) const
{
    return drawOneKnobDepth(painter);
}

unsigned int Widget_ModuleThumbComp::updateMeter()
{
    // One changed meter is enough to repaint the areas of both.
    if ((m_meterKeyIn == nullptr || !m_meterKeyIn->isShownValueChanged()) &&
        (m_meterGR == nullptr || !m_meterGR->isShownValueChanged()) && (m_meterKeyIn != nullptr || m_meterGR != nullptr)) {
        return 0;
    }
    update(m_meterRegion);
    return 0;
}

unsigned int Widget_ModuleThumbComp::paintMeter(QPainter& painter) const
{
    if (m_meterKeyIn != nullptr) {
        m_meterKeyIn->paintContents(painter, m_meterKeyInRect);
    }
    if (m_meterGR != nullptr) {
        m_meterGR->paintContents(painter, m_meterGRRect);
    }
    return 0;
}

// The knob follows what is on display: the depth at index 5 while one-knob is in use, otherwise
// the threshold through the label, which refreshConditions keeps on the right processor.
bool Widget_ModuleThumbComp::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (isCompType() && isOneKnobOn()) {
        return stepOnKnob(m_accessor, modelData(5), expression(5), event);
    }
    return stepOnKnob(m_accessor, m_textThreshold != nullptr ? m_textThreshold->modelData(0) : nullptr,
                      m_textThreshold != nullptr ? m_textThreshold->expression(0) : nullptr, event);
}

// ---------------------------------------------------------------- ducker

Widget_ModuleThumbDucker::Widget_ModuleThumbDucker(QWidget* parent) : Widget_AbstractModuleThumb(parent, 0)
{
    setObjectName(QStringLiteral("Ducker"));
    // The ducker is 45 high where gate and compressor use 62, and it binds no parameters here.
    resize(97, 45);
    (void)setOpenViewName(QStringLiteral("View_SelChDucker"));
}

Widget_ModuleThumbDucker::~Widget_ModuleThumbDucker() {}

}  // namespace TAVRIN
