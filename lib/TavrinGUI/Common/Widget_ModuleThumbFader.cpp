/*
 * Builds and runs a channel's fader section: ON key, level text, CUE key, slider and two meters.
 * The constructor creates the children, and setChInfo() binds them to a channel. The slider and
 * the text share one address, which switches between the channel's own level and a separate fading
 * level; m_fading records which is in use. Model changes lead either to that switch or to
 * setMeters(), which decides what the meters show. The meters are painted here, through
 * paintMeter(), inside the region that setMeters() collects.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbFader.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QVector>

#include <new>
#include <utility>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/ModelText.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Meter.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef UIWidgets::PAStyleAndImageStateData State;

const UIWidgets::PALabelData kLevelText = {true, 10, "white", kCentred, "", JVariant(0), 0, nullptr};
const UIWidgets::PAImageStateData kFaderScale = {JVariant(0), UIWidgets::PaintStateInfo::Image,
                                           ":/Common/Slider/fader_text_scale"};
const UIWidgets::PAButtonData kCue = {
    0,
    true,
    "CUE",
    kCentred,
    2,
    {State{JVariant(0), 13, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
           ":/Common/Button/bt_off", ":/Common/Button/bt_on_handled"},
     State{JVariant(1), 13, "#181818", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
           ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"}},
    300};
const F::SliderData kFader = {
    {Qt::Vertical, {0u, UIWidgets::PaintStateInfo::Image, ":/Common/Slider/fader_bar_v_bg"},
     {0u, UIWidgets::PaintStateInfo::Image, ":/Common/Slider/fader_bar_v_bg"},
     44, 46, 300, true, 1.0f, 0, "white", nullptr, nullptr,
     UIWidgets::PaintStateInfo::Image, ":/Common/Slider/fader_knob", ":/Common/Slider/fader_knob_handled", true, "",
     kCentred, true, 0},
    Widget_Slider::FOCUS_FADER,
    true};
const F::MeterData kFaderMeter = {Qt::Vertical, false, 30, 0, 0, 24, 0, UIWidgets::PaintStateInfo::Image,
                                  ":/Common/Meter/meter_fader_fg", UIWidgets::PaintStateInfo::Image,
                                  ":/Common/Meter/meter_fader_bg", 21};
// The constructor and setFaderMeterWidget() look the children up by these names, so a changed name
// must be changed there too. The slider and the label have no address here because
// refreshFaderLevelAddress() supplies it, and the mark in the CUE address is filled in by
// evaluateParameterAddress(). The end row closes the table.
const F::WidgetData kFaderRows[] = {
    F::labelRow("LabelFader", 0, {15, 52, 66, 18}, nullptr, 0, &kLevelText),
    F::baseRow(nullptr, 0, {59, 60, 26, 210}, 0, &kFaderScale),
    F::buttonRow("ButtonCue", 0, {15, 267, 66, 42}, "/Volatile/Cue:0/#SEL_ELEMENT/On:0", nullptr, F::ROW_CLICKABLE,
                 &kCue),
    F::sliderRow("SliderFader", 0, {33, 60, 44, 210}, nullptr, F::ROW_CLICKABLE, &kFader),
    F::meterRow("FaderMeterL", 0, {14, 115, 6, 132}, 0, &kFaderMeter),
    F::meterRow("FaderMeterR", 0, {24, 115, 6, 132}, 0, &kFaderMeter),
    F::endRow()};

// The ON key's faces, shared by every fader section.
const QVector<UIWidgets::PaintStateInfo>& onStates()
{
    // The order matters: the first face has the off image and the second the on image. The list is
    // built once, on first use.
    static const QVector<UIWidgets::PaintStateInfo> states = {
        UIWidgets::PaintStateInfo(13, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                  ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
        UIWidgets::PaintStateInfo(13, "#181818", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                  ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled")};
    return states;
}

QString addressOf(const TavrinChInfo& chInfo, int style)
{
    return QString::fromStdString(chInfo.toString(style));
}

}  // namespace

// The children exist after this, but stand for no channel until setChInfo(). A child that was not
// created or not found leaves a null pointer, which the other methods test before use.
Widget_ModuleThumbFader::Widget_ModuleThumbFader(QWidget* parent)
    : Widget_AbstractModuleThumb(parent, 0),
      m_fading(false),
      m_meterL(nullptr),
      m_meterR(nullptr),
      m_onButton(nullptr),
      m_fader(nullptr),
      m_label(nullptr),
      m_cue(nullptr)
{
    setObjectName(QStringLiteral("Fader"));
    resize(97, 403);
    (void)m_linkControl.initialize(m_fields);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kFaderRows);
    // Starts with the invalid channel -1, and setChInfo() passes on the real one. The key is not
    // in the layout table, so it is placed by hand above the level text.
    m_onButton = new (std::nothrow)
        Widget_FaderOnButton(this, TavrinChInfo(-1, -1, false), onStates(), Widget_FaderOnButton::BehaviorNormal, 300);
    if (m_onButton != nullptr) {
        m_onButton->setGeometry(15, 7, 66, 42);
    }
    m_fader = findChild<UIWidgets::PASlider2*>(QStringLiteral("SliderFader"));
    m_label = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelFader"));
    m_cue = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonCue"));
    if (m_fader != nullptr) {
        // Both widgets that show the level report their paint events here, so a change of the
        // fading state is also noticed when they are drawn. The slider's position signal serves to
        // carry a fading level back to the channel.
        connect(m_fader, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_ModuleThumbFader::delegatePaintEvent);
        connect(m_fader, &UIWidgets::PASlider2::positionChanged, this,
                &Widget_ModuleThumbFader::delegatePositionChanged);
    }
    if (m_label != nullptr) {
        connect(m_label, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_ModuleThumbFader::delegatePaintEvent);
    }
    connect(this, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_ModuleThumbFader::focusEvent);
}

// Nothing is written to the tree on the way out: the fader's last position
// was written when it moved.
Widget_ModuleThumbFader::~Widget_ModuleThumbFader() {}

// Fills in the element mark for this widget and the children that ask it, such as the CUE key.
// Clearing the address and returning true ends the search with nothing bound; false leaves the
// address open to further evaluation.
bool Widget_ModuleThumbFader::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    // The channel's element is spelled only for an address that holds the
    // mark.
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_ELEMENT"))) {
        // The layout table binds the CUE key before the channel is known:
        // it binds nothing until setChInfo, rather than a "??" node. The
        // monitor has no cue of its own (its key is hidden).
        if (!ChInfo().isValid() || ChInfo().getCategory() == TavrinChInfo::CHCAT_MONITOR) {
            address.clear();
            return true;
        }
        (void)TavrinGUIHelper::replaceMark(address, QLatin1String("#SEL_ELEMENT"),
                                           addressOf(ChInfo(), TavrinChInfo::STR_ADDRESS));
    }
    (void)widget;
    return false;
}

unsigned int Widget_ModuleThumbFader::setChInfo(const TavrinChInfo& chInfo)
{
    // The base must take the channel first, because setMeters() and the address helpers below read
    // it back through ChInfo().
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    if (m_onButton != nullptr) {
        (void)m_onButton->setChInfo(chInfo);
    }
    (void)setMeters();
    if (m_cue != nullptr) {
        m_cue->setVisible(chInfo.getCategory() != TavrinChInfo::CHCAT_MONITOR);
    }
    // The monitor has no fading switch, so its slot is emptied. fadingOn() then reads false and
    // the slider stays on the monitor's own level.
    if (chInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        setParameterName(QStringLiteral(""), INDEX_FADING, true);
    } else {
        setParameterName(
            QStringLiteral("/ConsoleStatus/Fading:0/%1/On:0").arg(addressOf(chInfo, TavrinChInfo::STR_ADDRESS)),
            INDEX_FADING, true);
    }
    // The signal relation (which pairs a stereo link) exists only for the
    // channels that can pair; the others have nothing to follow.
    const QString relation =
        QStringLiteral("/Mixing/%1/Signal:0/Relation:0").arg(addressOf(chInfo, TavrinChInfo::STR_ADDRESS));
    // The address is tried out on a temporary model first, and the slot is bound only when that
    // read succeeds. After the binding the order counts: updateFaderLevelAddress() spells both
    // level addresses for the new channel before refreshFaderLevelAddress() picks one of them.
    ModelFramework::TempModelData probe;
    const bool paired = chInfo.isValid() && modelData(probe, relation) == 0 && probe.isValid();
    setParameterName(paired ? QStringLiteral("/Mixing/#SEL_ELEMENT/Signal:0/Relation:0") : QStringLiteral(""),
                     INDEX_RELATION, false);
    (void)refreshAddress(true);
    (void)updateFaderLevelAddress();
    (void)refreshFaderLevelAddress();
    return result;
}

unsigned Widget_ModuleThumbFader::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    // A change of the fading switch moves the slider and the text to the other level address. A
    // change in another slot, such as the pair relation or the meter point, can alter which meters
    // are fed and from where, so the meters are set up again.
    if (index == INDEX_FADING) {
        (void)refreshFaderLevelAddress();
    } else {
        (void)setMeters();
    }
    return result;
}

unsigned int Widget_ModuleThumbFader::refreshConditions()
{
    if (m_onButton != nullptr) {
        (void)m_onButton->refreshEvent();
    }
    (void)refreshFaderLevelAddress();
    return setMeters();
}

// Keyboard and panel focus belong to the slider; this widget passes focus on and answers
// hasFocus() for it.
void Widget_ModuleThumbFader::setFocus()
{
    if (m_fader != nullptr) {
        m_fader->setFocus();
    }
}

bool Widget_ModuleThumbFader::hasFocus() const
{
    return m_fader != nullptr && m_fader->hasFocus();
}

void Widget_ModuleThumbFader::hideEvent(QHideEvent* event)
{
    // A hidden fader keeps no panel focus.
    if (m_fader != nullptr && m_fader->hasFocus()) {
        m_fader->clearFocus();
    }
    Widget_AbstractModuleThumb::hideEvent(event);
}

// Passes a focus change of the section itself on to the slider, in both directions.
void Widget_ModuleThumbFader::focusEvent(UIWidgets::PAWidget&, QFocusEvent& event, bool&)
{
    if (m_fader == nullptr) {
        return;
    }
    if (event.type() == QEvent::FocusIn) {
        m_fader->setFocus();
    } else if (event.type() == QEvent::FocusOut) {
        m_fader->clearFocus();
    }
}

// An unbound switch counts as off, which covers the monitor and a section without a channel.
bool Widget_ModuleThumbFader::fadingOn() const
{
    return modelData(INDEX_FADING) != nullptr && modelValueBool(INDEX_FADING);
}

void Widget_ModuleThumbFader::delegatePaintEvent(UIWidgets::PAWidget&, QPaintEvent&, bool& returnConsumed)
{
    // Catches a switch whose change has not been acted on yet: m_fading is the state the widgets
    // are bound for, fadingOn() the state in the model. The event is then left unconsumed.
    if (m_fading != fadingOn()) {
        (void)refreshFaderLevelAddress();
    }
    returnConsumed = false;
}

void Widget_ModuleThumbFader::delegatePositionChanged()
{
    // While fading, the slider is bound to the fading level, so its new value is copied to the
    // channel's own level. Outside fading the slider is bound to that level directly and there is
    // nothing to copy.
    if (!m_fading || m_fadingLevelAddress.isEmpty() || m_levelAddress.isEmpty()) {
        return;
    }
    const JVariant fadingLevel = modelValue(m_fadingLevelAddress);
    if (fadingLevel.isValid()) {
        (void)setModelValue(m_levelAddress, fadingLevel);
    }
}

// Spells the addresses without binding anything. The monitor's level is at a fixed place and it
// has no fading level, so that address is cleared and a previous channel's cannot remain.
unsigned int Widget_ModuleThumbFader::updateFaderLevelAddress()
{
    if (ChInfo().getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        m_levelAddress = QStringLiteral("/Setup/Monitor:0/Level:0/Level:0");
        m_fadingLevelAddress.clear();
    } else {
        m_levelAddress = addressOf(ChInfo(), TavrinChInfo::STR_ADDRESS_WITH_ROOT) + QLatin1String("/Fader:0/Level:0");
        m_fadingLevelAddress = QStringLiteral("/ConsoleStatus/Fading:0/") +
                               addressOf(ChInfo(), TavrinChInfo::STR_ADDRESS) + QLatin1String("/Level:0");
    }
    return 0;
}

unsigned int Widget_ModuleThumbFader::refreshFaderLevelAddress()
{
    // Falls back to the channel's own level unless the channel is no monitor, its switch is on and
    // a fading address is known. m_fading is set together with the address, since
    // delegatePositionChanged() relies on the two agreeing.
    m_fading = false;
    QString address = m_levelAddress;
    if (ChInfo().getCategory() != TavrinChInfo::CHCAT_MONITOR && fadingOn() && !m_fadingLevelAddress.isEmpty()) {
        address = m_fadingLevelAddress;
        m_fading = true;
    }
    for (UIWidgets::PAWidget* widget :
         {static_cast<UIWidgets::PAWidget*>(m_fader), static_cast<UIWidgets::PAWidget*>(m_label)}) {
        // A widget already on the right address is left alone, so this can be called on every
        // refresh without binding again.
        if (widget != nullptr && boundParameterName(*widget, 0) != address) {
            widget->setParameterName(address, 0, true);
        }
    }
    return 0;
}

int Widget_ModuleThumbFader::meterKindOf(int category)
{
    // Indexed by category, so the entries must stay in the order of the categories. If
    // kCategoryCount grows without a new entry here, the language fills the gap with 0, which is a
    // kind used by other categories.
    static const int kKinds[kCategoryCount] = {25, 25, 25, 0, 0, 1, 2, 25, 4, 5, 6, 9, 8, 7, 10};
    return category >= 0 && category < kCategoryCount ? kKinds[category] : kNoMeter;
}

// Kind 9 has one fixed point. For the rest the user's setting 0, 1 or 2 picks from the input or
// output table; an unbound setting reads as 3 and gives kNoPoint. Kind 2 uses 6 in place of 23, so
// with setting 1, where both tables hold 23, it ends at 6.
int Widget_ModuleThumbFader::getMeteringPoint(const TavrinChInfo& chInfo, int kind) const
{
    if (kind == 9) {
        return 23;
    }
    static const int kInputPoints[3] = {2, 23, 25};
    static const int kOutputPoints[3] = {4, 23, 25};
    int point = kNoPoint;
    const unsigned int setting = modelData(INDEX_METER_POINT) != nullptr ? modelValueUInt(INDEX_METER_POINT) : 3;
    if (setting < 3) {
        if (chInfo.IsInputChannel()) {
            point = kInputPoints[setting];
        } else if (chInfo.IsOutputChannel()) {
            point = kOutputPoints[setting];
        }
    }
    if (kind == 2 && point == 23) {
        point = 6;
    }
    return point;
}

// Returns the meter when it is to be painted and null when it is not. The rectangle is filled in
// as soon as the child is found, even if the meter then gets no feed.
Widget_Meter* Widget_ModuleThumbFader::setFaderMeterWidget(const char* name, bool feed, QRect& rect,
                                                           const TavrinChInfo& chInfo)
{
    Widget_Meter* meter = findChild<Widget_Meter*>(QLatin1String(name));
    if (meter == nullptr) {
        return nullptr;
    }
    // Converted to this widget's coordinates, because paintMeter() draws the meter with this
    // widget's painter.
    rect = QRect(meter->mapTo(this, QPoint(0, 0)), meter->size());
    if (!feed) {
        return nullptr;
    }
    const int kind = meterKindOf(chInfo.getCategory());
    if (kind == kNoMeter) {
        return nullptr;
    }
    int index = chInfo.getId();
    // These channels are counted after the ordinary inputs: if there were 40 inputs, id 2 would
    // read meter 42.
    if (chInfo.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT) {
        index += static_cast<int>(TavrinChInfo::getInputChNum(false));
    }
    (void)meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(
        static_cast<TavrinMeterPool::METER_KIND>(kind),
        static_cast<TavrinMeterPool::METERING_POINT>(getMeteringPoint(chInfo, kind)), index));
    m_meterRegion += rect;
    return meter;
}

unsigned int Widget_ModuleThumbFader::setMeters()
{
    // Collected anew by the calls below, which add the rectangle of a fed meter, so a meter that
    // is no longer shown drops out of the repaints.
    m_meterRegion = QRegion();
    const TavrinChInfo& channel = ChInfo();
    // A monitor has no meter point setting: its meters always show one point.
    QString pointAddress = QStringLiteral("");
    if (channel.IsInputChannel()) {
        pointAddress = QStringLiteral("/Setup/Meter:0/Input:0/Point:0");
    } else if (channel.IsOutputChannel()) {
        pointAddress = QStringLiteral("/Setup/Meter:0/Output:0/Point:0");
    }
    // Without this test the slot would be bound again on every model change that leads here.
    if (boundParameterName(*this, INDEX_METER_POINT) != pointAddress) {
        setParameterName(pointAddress, INDEX_METER_POINT, true);
    }
    TavrinChInfo partner(-1, -1, false);
    bool linked = false;
    if (channel.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3, from either side. An id of -1 gives
        // -2, which the test for a negative id rejects.
        const int id = channel.getId() ^ 1;
        linked = m_linkControl.isStereoLink(channel) && id >= 0;
        partner = TavrinChInfo(channel.getCategory(), id, false);
    } else if (m_linkControl.isStereoLink(channel)) {
        linked = m_linkControl.getStereoLinkPair(channel, partner) == 0 && partner.isValid();
    }
    // A linked pair fills both meters with the lower id on the left, whichever of the two is
    // selected: channel 5 linked to 4 shows 4 left and 5 right. Without a link, or when no valid
    // partner is found, the channel uses the right meter and the left one gets no feed.
    if (linked) {
        TavrinChInfo left = channel;
        TavrinChInfo right = partner;
        if (right.getId() < left.getId()) {
            std::swap(left, right);
        }
        m_meterL = setFaderMeterWidget("FaderMeterL", true, m_meterRectL, left);
        m_meterR = setFaderMeterWidget("FaderMeterR", true, m_meterRectR, right);
    } else {
        m_meterL = setFaderMeterWidget("FaderMeterL", false, m_meterRectL, channel);
        m_meterR = setFaderMeterWidget("FaderMeterR", true, m_meterRectR, channel);
    }
    return 0;
}

unsigned int Widget_ModuleThumbFader::updateMeter()
{
    // Stops early when there is at least one meter and none of those present has a new value to
    // show. With no meters at all it goes on, but the region is then empty and nothing is
    // repainted.
    if ((m_meterL == nullptr || !m_meterL->isShownValueChanged()) &&
        (m_meterR == nullptr || !m_meterR->isShownValueChanged()) && (m_meterL != nullptr || m_meterR != nullptr)) {
        return 0;
    }
    if (!m_meterRegion.isEmpty()) {
        update(m_meterRegion);
    }
    return 0;
}

// Draws the meters from the pointers and rectangles left by setMeters(); a meter without a feed is
// null and is skipped.
unsigned int Widget_ModuleThumbFader::paintMeter(QPainter& painter) const
{
    if (m_meterL != nullptr) {
        m_meterL->paintContents(painter, m_meterRectL);
    }
    if (m_meterR != nullptr) {
        m_meterR->paintContents(painter, m_meterRectR);
    }
    return 0;
}

}  // namespace TAVRIN
