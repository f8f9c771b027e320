/*
 * Builds the compressor and gate modules for the selected channel: a curve with a draggable
 * threshold handle, a gain-reduction meter and five parameter labels. A shared base does the
 * layout, gestures, focus and metering, while the two subclasses supply the curve and turn a
 * handle position or encoder step into a model value. Edits go to the model first; the handle is
 * then placed from the threshold point the curve reports, after a drag step as well as on a model
 * change. Each subclass constructor has to set its object name and then call build(), which
 * creates the child widgets the other methods look for.
 */
#include "TavrinGUI/Common/Widget_SelChModuleGateComp.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimeLine>
#include <QTimerEvent>

#include <new>

#include "Expression/IExpression.h"
#include "Expression/PrmAttribute.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/Widget_CompCurve.h"
#include "TavrinGUI/Common/Widget_GateCurve.h"
#include "TavrinGUI/Common/Widget_ParameterLabel.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PanelId.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const QRect kOpenButtonRect(137, 13, 40, 40);
const QRect kOpenAreaRect(128, 0, 58, 51);
const QPoint kLabelOrigin(190, 8);
const QRectF kGraphArea(2, 6, 144, 144);
const QRect kCurveRect(0, 6, 150, 149);
// Equals the top of kCurveRect. The handle is a child of the graph base while the curve reports
// points in its own coordinates, so the offset is added when placing the handle and subtracted
// when reading its position; all three must change together.
const int kCurveOffset = 6;
const char* const kGateCompBackground = ":/SelChView/GateComp/gatecomp_bg";
const char* const kHandle = ":/SelChView/GateComp/gatecomp_handle_thres";
const char* const kHandleHandled = ":/SelChView/GateComp/gatecomp_handle_thres_handled";
const char* const kHandleFocus = ":/SelChView/GateComp/gatecomp_handle_focus_thres";
const char* const kSelectedCh = "/ConsoleSetup/Common:0/SelectedCH:0";

// Meter kinds of the input level by channel category; 25 has no values.
const TavrinMeterPool::METER_KIND kInputKinds[TavrinChInfo::CHCAT_NUM] = {25, 25, 25, 0, 0, 1, 2, 4,
                                                                        4,  5,  6,  9, 8, 7, 10};
// Same number as the empty entries in kInputKinds, which createIOMeterAccessor compares against
// it.
const TavrinMeterPool::METER_KIND kNoMeter = 25;

UIWidgets::PAStyleAndImageStateData gateCompState(unsigned int value, const char* colour, const char* image,
                                                  const char* handled)
{
    return UIWidgets::PAStyleAndImageStateData{
        JVariant(value), 13, colour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, image, handled};
}

}  // namespace

// Must stay defined above kGateGR, which copies it during static initialization; within one source
// file that runs in order of definition.
const TavrinWidgetFactory::MeterData Widget_SelChModuleGateComp::kGRMeterData = {
    Qt::Vertical, true, 30, 0, 0, 20, 0, UIWidgets::PaintStateInfo::Image,
    ":/SelChView/GateComp/meter_selch_gr_fg", UIWidgets::PaintStateInfo::Image,
    ":/SelChView/GateComp/meter_selch_gr_bg", 0};

// Creates no child widgets, because the virtual createGraph would not yet reach the subclass from
// here. The focus time line loops without end (loop count 0), one 2000 ms cycle with a value about
// every 100 ms, so roughly 20 handle repaints per pulse.
Widget_SelChModuleGateComp::Widget_SelChModuleGateComp(QWidget* parent)
    : Widget_SelChModuleAbstract(parent),
      m_graph(nullptr),
      m_graphBase(nullptr),
      m_handle(nullptr),
      m_focusTimeLine(new QTimeLine(2000, this)),
      m_selectedHandle(nullptr),
      m_pressTimerId(0),
      m_isDragging(false),
      m_grMeter(nullptr)
{
    setObjectName(QStringLiteral("widget_ModuleSelChGateComp"));
    m_focusTimeLine->setUpdateInterval(100);
    m_focusTimeLine->setLoopCount(0);
    m_focusTimeLine->setCurveShape(QTimeLine::SineCurve);
    connect(m_focusTimeLine, &QTimeLine::valueChanged, this, &Widget_SelChModuleGateComp::updateFocusHandle);
}

Widget_SelChModuleGateComp::~Widget_SelChModuleGateComp()
{
    (void)deleteTimer(m_pressTimerId);
}

// Called from the subclass constructors, where createGraph already resolves to the subclass
// version. The factory has to run first, since setGraph and setGRMeter find their widgets by
// object name among the children it makes. The label table must hold at least five entries.
void Widget_SelChModuleGateComp::build(const TavrinWidgetFactory::WidgetData* layout, const PARAMETER_INFO* labels)
{
    TavrinWidgetFactory factory;
    (void)factory.create(this, layout);
    (void)createOpenButton(kOpenButtonRect, kOpenAreaRect);
    (void)setGraph();
    (void)setGRMeter();
    (void)createParamterLabels(labels, 5, kLabelOrigin, Widget_ParameterLabel::widgetSize());
    (void)followChildFocus();
}

// The base has no curve, so m_graph stays null and the methods that need it return kFail.
unsigned int Widget_SelChModuleGateComp::createGraph(UIWidgets::PABase*)
{
    return 0;
}

// Creates the threshold handle as a child of the graph base, which owns it. Mouse gestures are
// handled by mouseGraph on the graph base; the handle itself is wired for painting, encoder, panel
// buttons and focus. If allocation fails m_handle stays null, which its users check for.
unsigned int Widget_SelChModuleGateComp::createHandle(UIWidgets::PABase* graphBase)
{
    m_handle = new (std::nothrow) UIWidgets::PAButton(graphBase, UIWidgets::PAButton::Toggle, QString(), 0);
    if (m_handle == nullptr) {
        return kFail;
    }
    m_handle->setObjectName(QStringLiteral("Thresh_") + objectName());
    m_handle->setGeometry(0, 0, kHandleWidth, kHandleHeight);
    m_handle->setTag(0);
    m_handle->setOpaquePaint(false);
    m_handle->setClickable(false);
    m_handle->setFocusPolicy(Qt::ClickFocus);
    connect(m_handle, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_SelChModuleGateComp::paintHandle);
    connect(m_handle, &UIWidgets::PAWidget::delegatePanelEncoderEvent, this,
            &Widget_SelChModuleGateComp::encoderHandle);
    connect(m_handle, &UIWidgets::PAWidget::delegatePanelButtonEvent, this, &Widget_SelChModuleGateComp::panelHandle);
    connect(m_handle, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_SelChModuleGateComp::focusHandle);
    return 0;
}

unsigned int Widget_SelChModuleGateComp::recalcGraphData()
{
    return m_graph != nullptr ? m_graph->recalcGraphData() : kFail;
}

// The base accepts no position; the subclasses override this to write the threshold, or the
// one-knob depth, to the model.
unsigned int Widget_SelChModuleGateComp::setHandlePosition(const UIWidgets::PAWidget&, const QPoint&)
{
    return 0;
}

unsigned int Widget_SelChModuleGateComp::updateHandlePosition(UIWidgets::PAWidget& handle)
{
    if (m_graph == nullptr) {
        return kFail;
    }
    // The handle is centred on the threshold point. For example, a curve point of (60, 40) becomes
    // (60, 46) in the graph base, and a 30 by 30 handle then has its top left corner at (45, 31).
    const QPointF p = m_graph->getThresholdPos() + QPointF(0, kCurveOffset);
    handle.move(static_cast<int>(p.x() - handle.width() / 2), static_cast<int>(p.y() - handle.height() / 2));
    return 0;
}

// Succeeds once the graph base is found, even if the curve or the handle could not be made, so
// m_graph and m_handle still need their own null checks afterwards. The curve is created before
// the handle.
unsigned int Widget_SelChModuleGateComp::setGraph()
{
    m_graphBase = findChild<UIWidgets::PABase*>(QStringLiteral("GraphBase"));
    if (m_graphBase == nullptr) {
        return kFail;
    }
    m_graphBase->setClickable(true);
    connect(m_graphBase, &UIWidgets::PAWidget::delegateMouseEvent, this, &Widget_SelChModuleGateComp::mouseGraph);
    (void)createGraph(m_graphBase);
    (void)createHandle(m_graphBase);
    return 0;
}

unsigned int Widget_SelChModuleGateComp::setGRMeter()
{
    m_grMeter = findChild<Widget_Meter*>(QStringLiteral("MeterGr"));
    if (m_grMeter == nullptr) {
        return kFail;
    }
    m_grMeter->setHoldOn(false);
    // The meter is painted with the module's painter, so its rectangle is kept in module
    // coordinates. It is taken once at build time; moving the meter later would leave both the
    // painted area and the repaint region behind.
    m_meterRect = QRect(m_grMeter->mapTo(this, QPoint(0, 0)), m_grMeter->size());
    m_meterRegion += m_meterRect;
    return 0;
}

// Stacks the labels downwards with a gap of 2 pixels: a label height of 38 would put their tops at
// y 8, 48 and 88. The position follows the table index, so a label that fails to allocate leaves
// its place empty and the rest stay put.
unsigned int Widget_SelChModuleGateComp::createParamterLabels(const PARAMETER_INFO* info, unsigned int count,
                                                              const QPoint& origin, const QSize& labelSize)
{
    if (info == nullptr) {
        return kFail;
    }
    for (unsigned int i = 0; i < count; ++i) {
        Widget_ParameterLabel* label = new (std::nothrow) Widget_ParameterLabel(this);
        if (label == nullptr) {
            continue;
        }
        label->setParameterName(QString::fromLatin1(info[i].address), 0, true);
        label->setTitle(QString::fromLatin1(info[i].text));
        label->setObjectName(objectName() + QLatin1Char('_') + QLatin1String(info[i].text));
        label->setGeometry(QRect(origin, labelSize).translated(0, (labelSize.height() + 2) * static_cast<int>(i)));
        m_labels.append(label);
    }
    return 0;
}

// The base call comes first because both meter methods read the channel through ChInfo(). Dropping
// the hold timer keeps a press begun on the previous channel from grabbing the handle on the new
// one.
unsigned int Widget_SelChModuleGateComp::setChInfo(const TavrinChInfo& chInfo)
{
    (void)Widget_SelChModuleAbstract::setChInfo(chInfo);
    (void)updateGRMeterAccessor();
    (void)createIOMeterAccessor();
    for (Widget_ParameterLabel* label : m_labels) {
        (void)label->setChInfo(chInfo);
    }
    (void)deleteTimer(m_pressTimerId);
    return 0;
}

// The curve is recalculated before the handle moves, because the handle takes its place from the
// curve's threshold point.
unsigned int Widget_SelChModuleGateComp::refreshContents()
{
    (void)recalcGraphData();
    if (m_handle != nullptr) {
        (void)updateHandlePosition(*m_handle);
    }
    return 0;
}

unsigned int Widget_SelChModuleGateComp::setDefaultFocus()
{
    // The order of the conditions matters: the base is asked to place the focus only when the
    // parent is the focused view, and the handle takes the focus only when the base reports an
    // error.
    if (isMyParentCurrentFocusedView() && UIWidgets::isError(Widget_SelChModuleAbstract::setDefaultFocus()) &&
        m_handle != nullptr) {
        m_handle->setFocus();
    }
    return 0;
}

unsigned int Widget_SelChModuleGateComp::prePaintEvent(QPainter& painter) const
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(5, 51), QString::fromLatin1(kGateCompBackground));
    return 0;
}

unsigned int Widget_SelChModuleGateComp::paintMeter(QPainter& painter) const
{
    if (m_grMeter != nullptr) {
        m_grMeter->paintContents(painter, m_meterRect);
    }
    return 0;
}

unsigned int Widget_SelChModuleGateComp::updateMeter()
{
    // An unchanged gain-reduction value causes no repaint, and a changed one repaints just the
    // meter's region. The input level is passed on to the curve either way.
    if (m_grMeter == nullptr || m_grMeter->isShownValueChanged()) {
        update(m_meterRegion);
    }
    return updateIOMeterLevel();
}

unsigned int Widget_SelChModuleGateComp::deleteMeterAccessor()
{
    m_inputMeterAccessor[0].reset();
    m_inputMeterAccessor[1].reset();
    return 0;
}

// Points the gain-reduction meter at the source for the channel's category, with a negative
// channel id read as 0. For a category without a source the accessor is still replaced, by one of
// kind kNoMeter, and kFail is returned.
unsigned int Widget_SelChModuleGateComp::updateGRMeterAccessor()
{
    if (m_grMeter == nullptr) {
        return kFail;
    }
    TavrinMeterPool::METER_KIND kind = kNoMeter;
    switch (ChInfo().getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
        kind = 0;
        break;
    case TavrinChInfo::CHCAT_AUX:
        kind = 5;
        break;
    case TavrinChInfo::CHCAT_AUX_EXT:
        kind = 6;
        break;
    case TavrinChInfo::CHCAT_SUB:
        kind = 8;
        break;
    case TavrinChInfo::CHCAT_STEREO:
        kind = 7;
        break;
    default:
        break;
    }
    // A channel without a gain-reduction source shows an empty meter, never
    // the one of the channel shown before.
    const int id = ChInfo().getId() < 0 ? 0 : ChInfo().getId();
    (void)m_grMeter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(kind, getGRMeterPoint(kind), id));
    return kind == kNoMeter ? kFail : 0;
}

// Clears the old accessors first, so a channel without an input level leaves both null and
// updateIOMeterLevel stops early. The category is range-checked before it indexes kInputKinds.
unsigned int Widget_SelChModuleGateComp::createIOMeterAccessor()
{
    (void)deleteMeterAccessor();
    const int category = ChInfo().getCategory();
    if (category < 0 || category >= TavrinChInfo::CHCAT_NUM || kInputKinds[category] == kNoMeter) {
        return kFail;
    }
    const TavrinMeterPool::METER_KIND kind = kInputKinds[category];
    const int id = ChInfo().getId();
    m_inputMeterAccessor[0].reset(new (std::nothrow)
                                      Widget_Meter::TavrinMeterAccessor(kind, getInputMeterPoint(kind), id));
    if (category == TavrinChInfo::CHCAT_STEREO) {
        // Stereo channels are paired as even and odd ids: id 4 is metered with 5, and id 5 with 4.
        const int partner = id % 2 != 0 ? id - 1 : id + 1;
        m_inputMeterAccessor[1].reset(
            new (std::nothrow) Widget_Meter::TavrinMeterAccessor(kind, getInputMeterPoint(kind), partner));
    }
    return m_inputMeterAccessor[0] != nullptr ? 0 : kFail;
}

unsigned int Widget_SelChModuleGateComp::updateIOMeterLevel()
{
    if (m_graph == nullptr || m_inputMeterAccessor[0] == nullptr) {
        return kFail;
    }
    signed char level = static_cast<signed char>(m_inputMeterAccessor[0]->getMeterValueDB());
    // The curve shows one level, so a stereo pair gives the louder side: -20 and -12 dB give -12.
    if (m_inputMeterAccessor[1] != nullptr) {
        const signed char other = static_cast<signed char>(m_inputMeterAccessor[1]->getMeterValueDB());
        level = other > level ? other : level;
    }
    return m_graph->setMeterLevel(level);
}

// Runs the handle gesture from presses on the graph. A press starts the hold timer; when that
// fires, or on release if it has not fired yet, mouseGraphPress grabs the handle. Moves count only
// after the timer has ended and while the handle is marked handled.
void Widget_SelChModuleGateComp::mouseGraph(UIWidgets::PAWidget&, QMouseEvent& event, bool&)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressPos = event.pos();
        (void)deleteTimer(m_pressTimerId);
        m_pressTimerId = startTimer(kPressHoldMs, Qt::CoarseTimer);
        break;
    case QEvent::MouseMove:
        if (m_pressTimerId != 0 || m_handle == nullptr || !m_handle->isHandled()) {
            break;
        }
        // Horizontal and vertical travel are added, so a move of 3 and 4 pixels counts as 7. Once
        // past the limit the flag holds until release, which lets the handle be dragged back to
        // where it began.
        if (!m_isDragging && (event.pos() - m_pressPos).manhattanLength() > kDragDistance) {
            m_isDragging = true;
        }
        if (m_isDragging) {
            // Uses the total travel since the press, so the handle does not jump to the pointer.
            // With the handle grabbed at (30, 40), a press at (50, 50) and the pointer now at (58,
            // 45), the wanted top left is (38, 35). After the write the handle is placed again
            // from the curve, so it shows the value the model gave rather than the raw pointer
            // position.
            const QPoint centre = QRect(m_handleStartPos + (event.pos() - m_pressPos), m_handle->size()).center();
            (void)setHandlePosition(*m_handle, centre);
            (void)updateHandlePosition(*m_handle);
        }
        break;
    case QEvent::MouseButtonRelease:
        // A timer still running means the press was short. The handle is selected here, so a tap
        // is enough to give it the focus without changing the value.
        if (m_pressTimerId != 0) {
            (void)mouseGraphPress();
            (void)deleteTimer(m_pressTimerId);
        }
        if (m_handle != nullptr) {
            m_handle->setHandled(false);
        }
        m_isDragging = false;
        break;
    default:
        break;
    }
}

void Widget_SelChModuleGateComp::timerEvent(QTimerEvent* event)
{
    // Id 0 means that no hold is pending. Qt timers repeat, so the timer is deleted after its
    // first tick to make the hold fire once.
    if (event != nullptr && event->timerId() == m_pressTimerId && m_pressTimerId != 0) {
        (void)mouseGraphPress();
        (void)deleteTimer(m_pressTimerId);
    }
}

unsigned int Widget_SelChModuleGateComp::mouseGraphPress()
{
    if (m_handle == nullptr) {
        return kFail;
    }
    (void)setSelectedHandle(m_handle);
    m_handle->setHandled(true);
    // Drag travel is added to this position, so it has to be taken at the moment of the grab,
    // before any move is applied.
    m_handleStartPos = m_handle->pos();
    return 0;
}

// Giving the handle focus leads to updateSelectedHandle through focusHandle. A handle that already
// has the focus would get no new focus event, so it is updated directly, as is a null handle,
// which clears the selection. kFail here means that the focus did not change, not that selecting
// failed.
unsigned int Widget_SelChModuleGateComp::setSelectedHandle(UIWidgets::PAWidget* handle)
{
    if (handle == nullptr || handle->hasFocus()) {
        (void)updateSelectedHandle(handle);
        return kFail;
    }
    handle->setFocus();
    handle->raise();
    return 0;
}

unsigned int Widget_SelChModuleGateComp::updateSelectedHandle(UIWidgets::PAWidget* handle)
{
    m_selectedHandle = handle;
    if (handle != nullptr) {
        // QTimeLine refuses a start while it is running and logs a warning, so a repeated
        // selection lets the current pulse go on.
        if (m_focusTimeLine->state() != QTimeLine::Running) {
            m_focusTimeLine->start();
        }
    } else if (m_focusTimeLine->state() == QTimeLine::Running) {
        m_focusTimeLine->stop();
    }
    update();
    return 0;
}

void Widget_SelChModuleGateComp::focusHandle(UIWidgets::PAWidget& widget, QFocusEvent& event, bool&)
{
    if (event.gotFocus()) {
        (void)updateSelectedHandle(&widget);
    } else if (event.lostFocus()) {
        // The selection is cleared and the pulse stopped only if the threshold handle has really
        // lost the focus.
        if (m_handle == nullptr || !m_handle->hasFocus()) {
            (void)updateSelectedHandle(nullptr);
        }
        widget.update();
    }
    update();
}

void Widget_SelChModuleGateComp::paintHandle(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (qobject_cast<UIWidgets::PAButton*>(&widget) == nullptr) {
        J_DBGBRK();
        return;
    }
    QPainter painter(&widget);
    if (!widget.hasFocus()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kHandle));
        return;
    }
    painter.save();
    // The sine curve goes from 0 to 1 and back, so the focus image fades from full opacity down to
    // 0.3 and returns; at 0.5 it is drawn at 0.65. The restore below brings back full opacity for
    // the handle image laid on top.
    painter.setOpacity((1.0 - m_focusTimeLine->currentValue()) * 0.7 + 0.3);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kHandleFocus));
    painter.restore();
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kHandleHandled));
}

void Widget_SelChModuleGateComp::panelHandle(UIWidgets::PAWidget&, UIWidgets::HUIButtonEvent&, bool&) {}

// The base ignores the encoder; the subclasses override this to choose the slot for stepSlot.
void Widget_SelChModuleGateComp::encoderHandle(UIWidgets::PAWidget&, UIWidgets::HUIEncoderEvent&, bool&) {}

// The slot is the module's own parameter index as set by bindAll, so the same number means
// different parameters in the compressor and the gate.
void Widget_SelChModuleGateComp::stepSlot(unsigned int slot, UIWidgets::HUIEncoderEvent& event,
                                          bool& returnConsumed)
{
    // Only the touch-and-turn knob steps; a speed of 0 counts as 1.
    if (event.panelId().category() != kEncoder) {
        returnConsumed = false;
        return;
    }
    const unsigned int speed = event.speed() == 0 ? 1 : event.speed();
    (void)m_accessor.incDec(modelData(slot), expression(slot), event.delta(), speed, Expression::FINENESS_NORMAL, 0);
}

// Runs on each time line value and repaints just the handle, whose focus image takes its opacity
// from that value.
void Widget_SelChModuleGateComp::updateFocusHandle()
{
    if (m_handle != nullptr) {
        m_handle->update();
    }
}

// ------------------------------------------------------------- the modules

namespace {

const UIWidgets::PAImageStateData kGraphBase = {JVariant(0), UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PAImageStateData kGateCompScale = {JVariant(0), UIWidgets::PaintStateInfo::Image,
                                              ":/SelChView/GateComp/meter_selch_standard_text_scale"};

// Common base for the switch buttons: model value 0 selects the first state and 1 the second.
// kOneKnob takes the result and replaces both states with its own images and text colours.
UIWidgets::PAButtonData onButton(const char* title)
{
    UIWidgets::PAButtonData data{};
    data.buttonType = UIWidgets::PAButton::Toggle;
    data.useModel = true;
    data.title = title;
    data.titleAlignment = 0x84;
    data.stateCount = 2;
    data.states[0] = gateCompState(0, "white", ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled");
    data.states[1] = gateCompState(1, "white", ":/Common/Button/bt_green", ":/Common/Button/bt_green_handled");
    return data;
}

const UIWidgets::PAButtonData kCompOn = onButton("COMP");
const UIWidgets::PAButtonData kGateOn = onButton("GATE");
const UIWidgets::PAButtonData kOneKnob = [] {
    UIWidgets::PAButtonData data = onButton("");
    data.states[0] = gateCompState(0, "#dadada",
                                   ":/SelChView/EQ/1knob_btn_off_default", ":/SelChView/EQ/1knob_btn_off_pressed");
    data.states[1] = gateCompState(1, "#181818",
                                   ":/SelChView/EQ/1knob_btn_on_default", ":/SelChView/EQ/1knob_btn_on_pressed");
    return data;
}();
const TavrinWidgetFactory::MeterData kGateGR = [] {
    TavrinWidgetFactory::MeterData data = Widget_SelChModuleGateComp::kGRMeterData;
    data.meteringPoint = 15;
    return data;
}();

// The names GraphBase, MeterGr and ButtonOneKnob are looked up with findChild. Renaming a row here
// without its lookup leaves the module without its curve and handle, its meter, or the one-knob
// confirmation.
const F::WidgetData kCompRows[] = {
    F::buttonRow(nullptr, 0, {1, 5, 66, 42}, "#SEL_CH/Comp:0/On:0", nullptr, C, &kCompOn),
    F::baseRow("GraphBase", 0, {5, 52, 150, 160}, 0, &kGraphBase),
    F::baseRow(nullptr, 0, {160, 51, 23, 158}, 0, &kGateCompScale),
    F::meterRow("MeterGr", 0, {164, 63, 6, 145}, 0, &Widget_SelChModuleGateComp::kGRMeterData),
    F::buttonRow("ButtonOneKnob", 0, {78, 5, 50, 42}, "#SEL_CH/Comp:0/Bank:0/OneKnob:0/On:0", nullptr, C, &kOneKnob),
    F::endRow()};
const F::WidgetData kGateRows[] = {
    F::buttonRow(nullptr, 0, {1, 5, 66, 42}, "#SEL_CH/Gate:0/On:0", nullptr, C, &kGateOn),
    F::baseRow("GraphBase", 0, {5, 52, 150, 160}, 0, &kGraphBase),
    F::baseRow(nullptr, 0, {160, 51, 23, 158}, 0, &kGateCompScale),
    F::meterRow("MeterGr", 0, {164, 63, 6, 145}, 0, &kGateGR),
    F::endRow()};

const Widget_SelChModuleGateComp::PARAMETER_INFO kCompLabels[] = {
    {"THRESH", "#SEL_CH/Comp:0/Bank:0/Compressor:0/Threshold:0"},
    {"RATIO", "#SEL_CH/Comp:0/Bank:0/Compressor:0/Ratio:0"},
    {"ATTACK", "#SEL_CH/Comp:0/Bank:0/Compressor:0/Attack:0"},
    {"RELEASE", "#SEL_CH/Comp:0/Bank:0/Compressor:0/Release:0"},
    {"O.GAIN", "#SEL_CH/Comp:0/Bank:0/Compressor:0/Gain:0"}};
const Widget_SelChModuleGateComp::PARAMETER_INFO kGateLabels[] = {
    {"THRESH", "#SEL_CH/Gate:0/Bank:0/Gate:0/Threshold:0"},
    {"RANGE", "#SEL_CH/Gate:0/Bank:0/Gate:0/Range:0"},
    {"ATTACK", "#SEL_CH/Gate:0/Bank:0/Gate:0/Attack:0"},
    {"HOLD", "#SEL_CH/Gate:0/Bank:0/Gate:0/Hold:0"},
    {"DECAY", "#SEL_CH/Gate:0/Bank:0/Gate:0/Decay:0"}};

const char* const kCompCurveSlots[] = {kSelectedCh,
                                       "#SEL_CH/Comp:0/Bank:0/Compressor:0/Threshold:0",
                                       "#SEL_CH/Comp:0/Bank:0/Compressor:0/Ratio:0",
                                       "#SEL_CH/Comp:0/Bank:0/Compressor:0/Knee:0",
                                       "#SEL_CH/Comp:0/Bank:0/Compressor:0/Gain:0",
                                       "#SEL_CH/Comp:0/Bank:0/OneKnob:0/On:0",
                                       "#SEL_CH/Comp:0/On:0"};
const char* const kGateCurveSlots[] = {kSelectedCh, "#SEL_CH/Gate:0/Bank:0/Gate:0/Threshold:0",
                                       "#SEL_CH/Gate:0/Bank:0/Gate:0/Range:0", "#SEL_CH/Gate:0/On:0"};

// The position in the array becomes the parameter index, so entries cannot be reordered without
// changing the code that reads those indexes. A null entry binds nothing but keeps the later ones
// in place.
template <size_t N>
void bindAll(UIWidgets::PAWidget& widget, const char* const (&addresses)[N], bool now)
{
    for (size_t i = 0; i < N; ++i) {
        if (addresses[i] != nullptr) {
            widget.setParameterName(QString::fromLatin1(addresses[i]), static_cast<unsigned>(i), now);
        }
    }
}

template <class Curve, class Type, size_t N>
Curve* makeCurve(UIWidgets::PABase* graphBase, Type type, const char* const (&addresses)[N])
{
    Curve* curve = new (std::nothrow) Curve(graphBase, Widget_AbstractCurve::VIEWTYPE_MODULE, type, kGraphArea);
    if (curve != nullptr) {
        curve->setGeometry(kCurveRect);
        (void)curve->setEnableGraphCache(true);
        bindAll(*curve, addresses, true);
        // Puts the curve beneath its siblings in the graph base, so that it cannot cover the
        // handle.
        curve->lower();
    }
    return curve;
}

}  // namespace

Widget_SelChModuleComp::Widget_SelChModuleComp(QWidget* parent) : Widget_SelChModuleGateComp(parent)
{
    // Set before build(), which derives child names from it; the handle becomes
    // Thresh_Widget_SelChModuleComp.
    setObjectName(QStringLiteral("Widget_SelChModuleComp"));
    (void)setModuleType(MODULE_TYPE_COMP);
    (void)setOpenViewName(QStringLiteral("View_SelChComp"));
    build(kCompRows, kCompLabels);
    if (UIWidgets::PAButton* oneKnob = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonOneKnob"))) {
        connect(oneKnob, &UIWidgets::PAButton::confirmStateChange, this,
                &Widget_SelChModuleComp::confirmStateChangeEvent);
    }
    // Slot numbers used throughout this class: 1 compressor on, 2 one-knob on, 3 threshold, 4
    // gain, 5 one-knob depth. Slot 0 is skipped here.
    const char* const addresses[] = {nullptr,
                                 "#SEL_CH/Comp:0/On:0",
                                 "#SEL_CH/Comp:0/Bank:0/OneKnob:0/On:0",
                                 "#SEL_CH/Comp:0/Bank:0/Compressor:0/Threshold:0",
                                 "#SEL_CH/Comp:0/Bank:0/Compressor:0/Gain:0",
                                 "#SEL_CH/Comp:0/Bank:0/OneKnob:0/Depth:0"};
    bindAll(*this, addresses, false);
}

unsigned int Widget_SelChModuleComp::createGraph(UIWidgets::PABase* graphBase)
{
    m_graph = makeCurve<Widget_CompCurve>(graphBase, Widget_CompCurve::type_compressor, kCompCurveSlots);
    return m_graph != nullptr ? 0 : kFail;
}

// Without a model for the slot the one-knob mode counts as off, so the handle then edits the
// threshold directly.
bool Widget_SelChModuleComp::isOneKnobOn() const
{
    return modelData(2) != nullptr && modelValueUInt(2) != 0;
}

bool Widget_SelChModuleComp::isCompOn() const
{
    return modelData(1) != nullptr && modelValueUInt(1) != 0;
}

// While one-knob is on the labels are disabled, as the handle and the encoder then change the
// depth instead of the threshold.
unsigned int Widget_SelChModuleComp::updateParameterLabelStatus()
{
    const bool enabled = !isOneKnobOn();
    for (Widget_ParameterLabel* label : findChildren<Widget_ParameterLabel*>()) {
        label->setEnabled(enabled);
    }
    return 0;
}

unsigned int Widget_SelChModuleComp::refreshContents()
{
    (void)Widget_SelChModuleGateComp::refreshContents();
    return updateParameterLabelStatus();
}

unsigned Widget_SelChModuleComp::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (UIWidgets::isError(Widget_SelChModuleGateComp::modelValueChanged(index, data))) {
        return kFail;
    }
    // Switching one-knob enables or disables the labels. Qt takes the focus from a widget that is
    // disabled, so the default focus is set again afterwards.
    if (index == 2) {
        (void)updateParameterLabelStatus();
        (void)setDefaultFocus();
        // Threshold, gain and depth each cause the handle to be placed again, so it follows edits
        // made elsewhere as well as its own drags.
        update();
    } else if (index >= 3 && index <= 5) {
        if (handle() != nullptr) {
            (void)updateHandlePosition(*handle());
        }
        update();
    }
    return 0;
}

// Turns a handle centre in graph base coordinates into a model value. With one-knob off this is
// the threshold itself; with it on, the threshold is converted to a depth, since the depth is what
// the user controls in that mode.
unsigned int Widget_SelChModuleComp::setHandlePosition(const UIWidgets::PAWidget&, const QPoint& center)
{
    ModelFramework::IModelData* threshold = modelData(3);
    if (m_graph == nullptr || threshold == nullptr) {
        return kFail;
    }
    // The curve gives the threshold in unscaled units and the model stores it scaled: -20 with a
    // scaling of 100 is written as -2000.
    const int t = m_graph->getThresholdVal(center - QPoint(0, kCurveOffset)) *
                  static_cast<int>(threshold->scalingValue(nullptr));
    if (!isOneKnobOn()) {
        return threshold->setValue(JVariant(t), 0);
    }
    ModelFramework::IModelData* depth = modelData(5);
    const Expression::IExpression* thresholdExpression = expression(3);
    if (depth == nullptr || thresholdExpression == nullptr) {
        return kFail;
    }
    const unsigned int span = depth->maximumValue(nullptr).toUInt32() - depth->minimumValue(nullptr).toUInt32();
    // toRatio needs the threshold's own limits and scaling to place t within its range; span sets
    // the number of steps the ratio is expressed in.
    Expression::PrmAttribute attribute;
    attribute.minimum = threshold->minimumValue(nullptr);
    attribute.maximum = threshold->maximumValue(nullptr);
    attribute.nominal = threshold->nominalValue(nullptr);
    attribute.scaling = threshold->scalingValue(nullptr);
    unsigned int r = 0;
    if (UIWidgets::isError(thresholdExpression->toRatio(r, span, JVariant(t), attribute))) {
        return kFail;
    }
    // Depth runs against the threshold: with a depth range of 0 to 100, a threshold ratio of 25
    // writes a depth of 75, so dragging to a lower threshold gives more depth.
    return depth->setValue(JVariant(span - r), 0);
}

void Widget_SelChModuleComp::encoderHandle(UIWidgets::PAWidget&, UIWidgets::HUIEncoderEvent& event,
                                           bool& returnConsumed)
{
    stepSlot(isOneKnobOn() ? 5 : 3, event, returnConsumed);
}

// Steps in before the one-knob button changes state. It checks the user's right to the channel's
// processing, and for switching on it opens a confirmation view; the one-knob value itself is not
// written here. Switching off needs no confirmation and leaves returnConsumed as it came in.
void Widget_SelChModuleComp::confirmStateChangeEvent(UIWidgets::PAButton* pButton, bool& returnConsumed)
{
    if (pButton == nullptr) {
        return;
    }
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_PROC)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        returnConsumed = false;
        return;
    }
    ModelFramework::IModelData* oneKnob = modelData(2);
    if (oneKnob == nullptr) {
        return;
    }
    // Done before the one-knob state is looked at, so it applies to switching on and off alike.
    if (!isCurrentModuleType()) {
        (void)setModelValue(JVariant(moduleType()), 0);
    }
    if (isOneKnobOn()) {
        return;
    }
    const char* address = oneKnob->address(nullptr);
    if (address == nullptr) {
        return;
    }
    returnConsumed = false;
    QCoreApplication* application = QCoreApplication::instance();
    UIWidgets::GUISystem* system =
        application != nullptr ? application->findChild<UIWidgets::GUISystem*>(QStringLiteral("GUISystem")) : nullptr;
    if (system != nullptr) {
        QMap<QString, QVariant> options;
        // The confirmation view is told which parameter it is about by its model address, so
        // without an address no view is opened.
        options.insert(QStringLiteral("_ModelAdrs"), QString::fromLatin1(address));
        (void)system->sendOpenViewEvent(QStringLiteral("View_ConfirmCompOneKnob"), options, true);
    }
}

Widget_SelChModuleGate::Widget_SelChModuleGate(QWidget* parent) : Widget_SelChModuleGateComp(parent)
{
    setObjectName(QStringLiteral("Widget_SelChModuleGate"));
    (void)setModuleType(MODULE_TYPE_GATE);
    (void)setOpenViewName(QStringLiteral("View_SelChGate"));
    build(kGateRows, kGateLabels);
    // Slots here are 1 for threshold and 2 for range, unlike the compressor, where the threshold
    // is slot 3.
    const char* const addresses[] = {nullptr, "#SEL_CH/Gate:0/Bank:0/Gate:0/Threshold:0",
                                 "#SEL_CH/Gate:0/Bank:0/Gate:0/Range:0"};
    bindAll(*this, addresses, false);
}

unsigned int Widget_SelChModuleGate::createGraph(UIWidgets::PABase* graphBase)
{
    m_graph = makeCurve<Widget_GateCurve>(graphBase, Widget_GateCurve::type_gate, kGateCurveSlots);
    return m_graph != nullptr ? 0 : kFail;
}

unsigned Widget_SelChModuleGate::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    if (UIWidgets::isError(Widget_SelChModuleGateComp::modelValueChanged(index, data))) {
        return kFail;
    }
    // The range is included with the threshold, so a change of either places the handle again from
    // the curve.
    if ((index == 1 || index == 2) && handle() != nullptr) {
        (void)updateHandlePosition(*handle());
        update();
    }
    return 0;
}

// The gate has no one-knob mode, so the position goes straight to the threshold: -40 from the
// curve with a scaling of 100 is stored as -4000. The offset is removed first because the curve
// starts below the top of the graph base.
unsigned int Widget_SelChModuleGate::setHandlePosition(const UIWidgets::PAWidget&, const QPoint& center)
{
    ModelFramework::IModelData* threshold = modelData(1);
    if (m_graph == nullptr || threshold == nullptr) {
        return kFail;
    }
    const int t = m_graph->getThresholdVal(center - QPoint(0, kCurveOffset));
    return threshold->setValue(JVariant(t * static_cast<int>(threshold->scalingValue(nullptr))), 0);
}

void Widget_SelChModuleGate::encoderHandle(UIWidgets::PAWidget&, UIWidgets::HUIEncoderEvent& event,
                                           bool& returnConsumed)
{
    stepSlot(1, event, returnConsumed);
}

}  // namespace TAVRIN
