/*
 * Shows and edits a level with a fader, and paints meters, a name and a coloured knob on it.
 * refreshEvent works out from the channel and the sends-on-fader target whether the fader is
 * usable, then sets up the meters and the knob; model changes redo just the part they affect.
 * Painting has two layers: the background, track and empty meters come from a cached pixmap, while
 * name, meter levels and knob are drawn over it on each paint. A change to anything in the cached
 * layer has to mark the cache dirty, or the old picture stays.
 */
#include "Widget_EditorChStripSlider.h"

#include <algorithm>

#include <new>

#include <QPaintEvent>
#include <QPainter>

#include "EditorInternal.h"
#include "Expression/LevelExpression.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "Widget_EditorChStripMeter.h"

namespace TAVRIN {

namespace {

const char* const kBackground = ":/Editor/ChStrip/Slider/chstrip_slider_bg";
const char* const kBase = ":/Editor/ChStrip/Slider/chstrip_slider_base";
const char* const kNominal = ":/Editor/ChStrip/Slider/chstrip_slider_nominal";
const char* const kKnobPrefix = ":/Editor/ChStrip/Slider/Knobs/slider_knob_";
const char* const kKnobColours[] = {"blue", "gray",   "green", "master", "orange", "pink",
                                    "purple", "red", "skyblue", "wht",   "yellow"};
const char* const kNameColour = "#d8d8d8";

// The first five values index kAddresses as well as the model parameters, so both lists must keep
// the same order. P_POINT has no entry there because its address depends on the channel's
// direction.
enum : unsigned int { P_LEVEL = 0, P_RELATION = 1, P_NAME = 2, P_TARGET_COLOUR = 3, P_TARGET = 4, P_POINT = 5 };
const char* const kAddresses[] = {"#FADER/Level:0", "/Mixing/#CH_ELM/Signal:0/Relation:0",
                                  "/Mixing/#CH_ELM/Label:0/Name:0", "/Mixing/#SEND_CH_ELM/Label:0/Color:0",
                                  "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0"};
const char* const kInputPoint = "/Setup/Meter:0/Input:0/Point:0";
const char* const kOutputPoint = "/Setup/Meter:0/Output:0/Point:0";
// Indexed by METER_MONO, METER_LEFT and METER_RIGHT. With 3 px meters, the pair covers x 10 to 12
// and 14 to 16, and the mono meter sits centred between them at 12 to 14.
const int kMeterX[Widget_EditorChStripSlider::METER_NUM] = {12, 10, 14};
const int kMeterTop = 16;
const int kMeterWidth = 3;
// The fader's height less the meter's.
const int kMeterMargin = 27;

} // namespace

// Indexed by channel category, so an entry has to stay at its category's place. 25 equals kNoMeter
// and leaves the category without a meter.
const TavrinMeterPool::METER_KIND Widget_EditorChStripSlider::kMeterKinds[TavrinChInfo::CHCAT_NUM] = {
    25, 25, 25, 0, 0, 1, 2, 25, 4, 5, 6, 25, 8, 7, 10};

Widget_EditorChStripSlider::Widget_EditorChStripSlider(QWidget* parent, const TavrinChInfo& channel, bool fxMaster)
    : Widget_Slider(parent, 0, FOCUS_KNOB), m_channel(channel), m_meters{nullptr, nullptr, nullptr},
      m_fxMaster(fxMaster), m_fxReturnTarget(false), m_cache(nullptr), m_cacheDirty(false)
{
    UIWidgets::StyleCollection& style = UIWidgets::StyleCollection::getInstance();
    for (const char* image : {kBackground, kBase, kNominal}) {
        (void)style.addImage(QLatin1String(image), true);
    }
    for (const char* colour : kKnobColours) {
        (void)style.addImage(QLatin1String(kKnobPrefix) + QLatin1String(colour), true);
    }
    setObjectName(QStringLiteral("Widget_EditorChStripSlider"));
    setOrientation(Qt::Vertical);
    setStateBar(UIWidgets::PaintStateInfo::Image, kBase);
    setStateBackground(UIWidgets::PaintStateInfo::Image, kBase);
    setScrollWaitTime(300);
    setEnableScrub(true);
    setOpaquePaint(true);
    setDrawMode(DrawFromMinimum);
    (void)setFocusType(FOCUS_EDITOR_STRIP);
    setKnobSize(29, kKnobHeight);
    (void)setNominal(true);
    setKnobEnable(true);
    (void)m_linkControl.initialize(m_fields);
    for (unsigned int i = P_LEVEL; i <= P_TARGET; ++i) {
        setParameterName(QString::fromLatin1(kAddresses[i]), i, true);
    }
    const bool input = channel.IsInputChannel();
    const bool output = channel.IsOutputChannel();
    // For other channels the meter pointers stay null, which is why the loops over m_meters test
    // for it.
    if ((input || output) && channel.getCategory() != TavrinChInfo::CHCAT_MONITOR) {
        setParameterName(QString::fromLatin1(input ? kInputPoint : kOutputPoint), P_POINT, true);
        for (unsigned int i = 0; i < METER_NUM; ++i) {
            // The meter starts without a source and unused; setMeterAccessor later gives it its
            // kind, point and channel.
            m_meters[i] = new (std::nothrow) Widget_EditorChStripMeter(this, kNoMeter, 23, 0);
            if (m_meters[i] == nullptr) {
                continue;
            }
            m_meters[i]->setOverflowOn(true);
            m_meters[i]->setGeometry(kMeterX[i], kMeterTop, kMeterWidth, 55);
            (void)m_meters[i]->setInterval(UIWidgets::PAMeter::IntervalDisable);
            // Hidden, so Qt doesn't paint the child by itself. It only lends its geometry and
            // value, and the fader paints it through paintBackground and paintContents.
            m_meters[i]->hide();
        }
    }
}

Widget_EditorChStripSlider::~Widget_EditorChStripSlider()
{
    // Deleting a child also takes it off its parent's list, so the base class doesn't delete the
    // meters a second time.
    for (Widget_EditorChStripMeter*& meter : m_meters) {
        delete meter;
        meter = nullptr;
    }
    delete m_cache;
}

bool Widget_EditorChStripSlider::isVisibleCh(const TavrinChInfo& channel)
{
    const int category = channel.getCategory();
    return category != TavrinChInfo::CHCAT_NONE && category != TavrinChInfo::CHCAT_TRANSPARENT &&
           category != TavrinChInfo::CHCAT_ROLL_OUT;
}

// Without model data the target reads as 0, which means sends on fader is off.
unsigned int Widget_EditorChStripSlider::getSendsOnFaderTarget() const
{
    return modelData(P_TARGET) != nullptr ? modelValueUInt(P_TARGET) : 0;
}

// Brings the whole fader in line with the channel and the current target. After construction
// m_fxReturnTarget changes here alone, so it has to be settled before the meter and knob steps
// below, which read it.
unsigned int Widget_EditorChStripSlider::refreshEvent()
{
    bool enabled = isVisibleCh(m_channel);
    m_fxReturnTarget = false;
    if (isFxTarget(getSendsOnFaderTarget())) {
        // An FX target makes the fader of an FX_RTN channel unusable, and the flag also hides its
        // name. On an fxMaster fader, any FX target disables it.
        if (m_channel.getCategory() == TavrinChInfo::CHCAT_FX_RTN) {
            m_fxReturnTarget = true;
            enabled = false;
        }
        if (m_fxMaster) {
            enabled = false;
        }
    }
    // The track is dimmed inside the cached picture, so a change of the enabled state makes the
    // cache stale.
    if (enabled != isEnabled()) {
        m_cacheDirty = true;
    }
    setEnabled(enabled);
    setUseModel(enabled);
    setFocusPolicy(enabled ? Qt::ClickFocus : Qt::NoFocus);
    // This fader is disabled and follows no level, so its knob is parked at the 0 mark. The travel
    // is the height less the knob: a 150 px fader has 132 steps.
    if (m_fxMaster && m_fxReturnTarget) {
        setPosition(getMasterNominalPosition(static_cast<unsigned int>(height() - kKnobHeight)));
    }
    (void)setMeterAccessor();
    (void)updateFaderKnob();
    return 0;
}

// Asks the level expression which step out of the given travel corresponds to the value 0 on a
// scale from -32768 to 1000. The step comes back through the first argument; if the conversion
// fails, the bottom position 0 is used.
unsigned int Widget_EditorChStripSlider::getMasterNominalPosition(unsigned int steps)
{
    Expression::LevelExpression level;
    Expression::PrmAttribute attribute;
    attribute.minimum = JVariant(-32768);
    attribute.maximum = JVariant(1000);
    attribute.scaling = 100;
    unsigned int step = 0;
    const unsigned int result = level.toRatio(step, steps, JVariant(0), attribute);
    return (result & kFailed) != 0 ? 0 : step;
}

// Combines the point setting with the channel's direction or the meter kind. Setting 0 gives 2 for
// an input and 4 for an output; setting 1 gives 6 for kind 2 and 23 for other kinds; setting 2
// gives 25. Other settings, missing data and channels that are neither input nor output give 27.
TavrinMeterPool::METERING_POINT Widget_EditorChStripSlider::getMeteringPoint(TavrinMeterPool::METER_KIND kind) const
{
    const bool input = m_channel.IsInputChannel();
    const bool output = m_channel.IsOutputChannel();
    if (modelData(P_POINT) == nullptr || (!input && !output)) {
        return 27;
    }
    switch (modelValueUInt(P_POINT)) {
    case 0:
        return input ? 2 : 4;
    case 1:
        return kind == 2 ? 6 : 23;
    case 2:
        return 25;
    default:
        return 27;
    }
}

// Picks which of the three meters are in use and connects those to their source. It runs again on
// a refresh and when the link relation or the metering point changes.
unsigned int Widget_EditorChStripSlider::setMeterAccessor()
{
    if (!isVisibleCh(m_channel) || (m_fxMaster && m_fxReturnTarget)) {
        return 0;
    }
    const int category = m_channel.getCategory();
    if (category < 0 || category >= TavrinChInfo::CHCAT_NUM) {
        return kFailed;
    }
    int channels[METER_NUM] = {m_channel.getId(), m_channel.getId(), m_channel.getId()};
    const bool linked = m_linkControl.isStereoLink(m_channel);
    if (linked) {
        TavrinChInfo partner(-1, -1, false);
        (void)m_linkControl.getStereoLinkPair(m_channel, partner);
        // The lower id always goes left, whichever half of the pair this strip shows: channel 5
        // linked with 4 gets 4 on the left and 5 on the right.
        channels[METER_LEFT] = qMin(m_channel.getId(), partner.getId());
        channels[METER_RIGHT] = qMax(m_channel.getId(), partner.getId());
    }
    const TavrinMeterPool::METER_KIND kind = kMeterKinds[category];
    const TavrinMeterPool::METERING_POINT point = getMeteringPoint(kind);
    // Extended inputs are numbered from 0 in their own category but follow the ordinary inputs as
    // meter channels. If there are 40 ordinary inputs, extended id 2 reads meter channel 42.
    const int offset = category == TavrinChInfo::CHCAT_INPUT_EXT ? static_cast<int>(TavrinChInfo::getInputChNum()) : 0;
    bool changed = false;
    for (unsigned int i = 0; i < METER_NUM; ++i) {
        Widget_EditorChStripMeter* meter = m_meters[i];
        if (meter == nullptr) {
            continue;
        }
        // Either the mono meter or the left and right pair is in use, never both, and none of them
        // when the category has no meter kind.
        const bool used = kind != kNoMeter && (i == METER_MONO ? !linked : linked);
        changed = changed || used != meter->isUsed();
        meter->setUsed(used);
        if (used) {
            (void)meter->Widget_Meter::setMeterAccessor(
                Widget_Meter::TavrinMeterAccessor(kind, point, channels[i] + offset));
        }
    }
    // Meter backgrounds are part of the cache, so it is redrawn only when the set of used meters
    // changed. A new point or channel alone leaves it valid, and a cache already marked dirty
    // needs no second mark.
    if (changed && !m_cacheDirty) {
        (void)refreshCache();
    }
    return 0;
}

// The knob takes the target bus's colour when the fader works on a send, and is white otherwise.
// An FX_RTN channel, for example, is coloured for a mix target but stays white for an FX target.
unsigned int Widget_EditorChStripSlider::updateFaderKnob()
{
    QString colour;
    const unsigned int target = getSendsOnFaderTarget();
    if (target != 0) {
        const int category = m_channel.getCategory();
        const bool follows = !m_fxMaster && (category == TavrinChInfo::CHCAT_INPUT ||
                                             category == TavrinChInfo::CHCAT_INPUT_EXT ||
                                             category == TavrinChInfo::CHCAT_ST_IN ||
                                             category == TavrinChInfo::CHCAT_GROUP ||
                                             (category == TavrinChInfo::CHCAT_FX_RTN && !isFxTarget(target)));
        if (follows || (m_fxMaster && !m_fxReturnTarget)) {
            const JVariant value = modelValue(P_TARGET_COLOUR);
            const char* text = value.toString();
            colour = QString::fromUtf8(text != nullptr ? text : "");
        }
    }
    // Reached with sends on fader off, with a channel that doesn't follow the target, and with a
    // target that has no colour text.
    if (colour.isEmpty()) {
        colour = QStringLiteral("wht");
    }
    const char* path = getSliderKnobImagePath(colour);
    setStateKnob(0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, path, path);
    update();
    return 0;
}

// Returns a pointer that stays valid as long as the slider lives. Appending to a std::list doesn't
// move its elements, so paths handed out earlier survive new ones; a container that relocates its
// elements could break that. Each path is stored once, however often its colour returns.
const char* Widget_EditorChStripSlider::getSliderKnobImagePath(const QString& colour)
{
    const QByteArray path = (QLatin1String(kKnobPrefix) + colour.toLower()).toUtf8();
    for (const JVariant& known : m_knobImagePaths) {
        if (qstrcmp(known.toString(), path.constData()) == 0) {
            return known.toString();
        }
    }
    // The slider's look keeps only the pointer: the text lives in the list.
    m_knobImagePaths.emplace_back(path.constData(), static_cast<unsigned int>(path.size() + 1));
    return m_knobImagePaths.back().toString();
}

// Meant to be called periodically. It collects the areas of the meters whose value differs from
// the one last painted and asks Qt to repaint just those.
unsigned int Widget_EditorChStripSlider::updateMeter()
{
    QRegion region;
    for (Widget_EditorChStripMeter* meter : m_meters) {
        if (meter != nullptr && meter->isValueChanged()) {
            region += meter->geometry();
        }
    }
    // Kept so that paintEvent can tell a repaint of just these meters from any other.
    m_meterRegion = region;
    if (!region.isEmpty()) {
        update(region);
    }
    return 0;
}

// Only marks the cache; the redraw happens in the next paintEvent, so several calls before it cost
// one redraw.
unsigned int Widget_EditorChStripSlider::refreshCache()
{
    m_cacheDirty = true;
    update();
    return 0;
}

unsigned Widget_EditorChStripSlider::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_Slider::modelValueChanged(index, data);
    // A changed link can swap the mono meter for a pair, and a changed point needs new meter
    // sources; both are handled by the same call.
    if (index == P_RELATION || index == P_POINT) {
        (void)setMeterAccessor();
    } else if (index == P_TARGET_COLOUR) {
        (void)updateFaderKnob();
    }
    return result;
}

void Widget_EditorChStripSlider::resizeEvent(QResizeEvent* event)
{
    Widget_Slider::resizeEvent(event);
    delete m_cache;
    // The cache has to match the widget's size, since paintEvent copies the same rectangle from
    // one to the other. If the allocation fails, paintEvent draws the background directly.
    m_cache = new (std::nothrow) QPixmap(size());
    if (m_cache != nullptr) {
        m_cache->fill(Qt::transparent);
    }
    for (Widget_EditorChStripMeter* meter : m_meters) {
        if (meter != nullptr) {
            // A 150 px fader gets 123 px meters; starting at y 16, they leave 11 px free below.
            meter->resizeMeterCache(QSize(kMeterWidth, height() - kMeterMargin));
        }
    }
    (void)refreshCache();
}

// The order sets what covers what: cached background first, then name, meter levels and finally
// the knob on top of them.
void Widget_EditorChStripSlider::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_cache != nullptr && !m_cache->isNull()) {
        if (m_cacheDirty) {
            m_cache->fill(Qt::transparent);
            QPainter cachePainter(m_cache);
            (void)drawBackGround(cachePainter);
            m_cacheDirty = false;
        }
        const QRect area = event != nullptr ? event->rect() : rect();
        painter.drawPixmap(area, *m_cache, area);
    } else {
        (void)drawBackGround(painter);
    }
    // The name covers x 28 to 45 and the meters x 10 to 16, so a repaint of exactly the meter
    // region can't damage the name and skips its costly text layout. If Qt merges in another
    // update, the region no longer matches and the name is drawn.
    if (event == nullptr || !isExactMatchMeter(event->region())) {
        (void)drawChName(painter);
    }
    (void)drawMeter(painter);
    (void)drawKnob(painter);
}

// Draws on whichever painter it gets, the cache's or the widget's. The meter backgrounds come last
// because they lie on the track.
unsigned int Widget_EditorChStripSlider::drawBackGround(QPainter& painter)
{
    (void)UIWidgets::DrawHelper::drawBackground(painter, QRect(QPoint(0, 0), size()),
                                                UIWidgets::PaintStateInfo::Image9Parts, kBackground);
    (void)drawSlider(painter);
    for (Widget_EditorChStripMeter* meter : m_meters) {
        if (meter != nullptr && meter->isUsed()) {
            (void)meter->paintBackground(painter, meter->geometry());
        }
    }
    return 0;
}

unsigned int Widget_EditorChStripSlider::drawDimmed(QPainter& painter, const std::function<void()>& draw)
{
    if (!isVisibleCh(m_channel)) {
        return 0;
    }
    painter.save();
    // The second test covers an enabled fader that is bound to the model but has received no
    // level.
    if (!isEnabled() || (useModel() && modelData(P_LEVEL) == nullptr)) {
        painter.setOpacity(0.3);
    }
    draw();
    painter.restore();
    return 0;
}

unsigned int Widget_EditorChStripSlider::drawSlider(QPainter& painter)
{
    return drawDimmed(painter, [&] {
        Widget_Slider::paintBackground(painter);
        // The viewport spans the painter's whole device, so the same call fits both the cache and
        // the widget.
        UIWidgets::PASlider2::paintBar(painter, painter.viewport());
    });
}

// Kept out of the cached layer, so moving the knob doesn't force a redraw of the background.
unsigned int Widget_EditorChStripSlider::drawKnob(QPainter& painter)
{
    return drawDimmed(painter, [&] { Widget_Slider::paintKnob(painter, painter.viewport()); });
}

unsigned int Widget_EditorChStripSlider::drawMeter(QPainter& painter)
{
    if (!isVisibleCh(m_channel) || (m_fxMaster && m_fxReturnTarget)) {
        return 0;
    }
    for (Widget_EditorChStripMeter* meter : m_meters) {
        if (meter != nullptr && meter->isUsed()) {
            meter->paintContents(painter, meter->geometry());
        }
    }
    return 0;
}

// For a 150 px fader the rectangle starts at 20 and is 150 - 8 - 20 = 122 long, which on screen
// runs from 20 px above the bottom to 8 px below the top. A fader too short for that gets width 0,
// not a negative one.
QRect Widget_EditorChStripSlider::nameRect(int faderHeight)
{
    // It ends where the console's does (8 px from the top) but starts above
    // the knob, which rests at the bottom at -inf and hid the first letters.
    const int start = kKnobHeight + 2;
    return QRect(start, 28, std::max(0, faderHeight - 8 - start), 18);
}

unsigned int Widget_EditorChStripSlider::drawChName(QPainter& painter)
{
    if (!isVisibleCh(m_channel) || m_fxReturnTarget) {
        return 0;
    }
    // A name that hasn't arrived is reported as a failure, while an empty one is simply not drawn.
    if (modelData(P_NAME) == nullptr) {
        return kFailed;
    }
    const JVariant value = modelValue(P_NAME);
    const char* text = value.toString();
    const QString name = QString::fromUtf8(text != nullptr ? text : "");
    if (name.isEmpty()) {
        return 0;
    }
    const int h = height();
    painter.save();
    // After this move and the quarter turn, a point (x, y) lands y px from the left edge and x px
    // above the bottom, so the name's start at (20, 28) appears 28 px in and 20 px up.
    painter.translate(0, h);
    painter.rotate(270);
    const QRect area = nameRect(h);
    const QString shown = UIWidgets::DrawHelper::elidedText(name, 7, area.width(), QStringLiteral(".."));
    (void)UIWidgets::DrawHelper::drawText(painter, area, shown, 7, QColor(kNameColour),
                                          Qt::AlignLeft | Qt::AlignVCenter, -1, nullptr);
    painter.restore();
    return 0;
}

} // namespace TAVRIN
