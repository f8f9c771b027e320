/*
 * Draws a channel's automixer state in two layers: a body with logo, group badge and weight bar,
 * and two meters laid over it. setChInfo binds the on, group and weight parameters and points both
 * meters at the channel. A change of a bound value runs refreshConditions, which picks the gain
 * meter's bar image and renews the cached body. Meter movement takes a shorter way: updateMeter
 * invalidates just the region gathered in the constructor, and paintMeter draws the meters at the
 * rectangles remembered there.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbAutoMixer.h"

#include <QPainter>

#include <algorithm>
#include <new>

#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const unsigned int kLevelKind = 21;
const unsigned int kGainKind = 22;
const unsigned int kNoPoint = 27;
const unsigned int kGainMeterKind = 7;
const char* const kLogo = ":/ModuleThumb/AutoMixer/automixer_duganlogo";
const char* const kLogoGray = ":/ModuleThumb/AutoMixer/automixer_duganlogo_gray";
const char* const kGainValue = ":/ModuleThumb/AutoMixer/automixer_gain_lvlmtr_value";
const char* const kGainValueOff = ":/ModuleThumb/AutoMixer/automixer_gain_lvlmtr_value_dis";

}  // namespace

// Starts without a real channel; the thumbnail's setChInfo later supplies an accessor that carries
// the channel's id.
Widget_ModuleThumbAutoMixer::LevelMeter::LevelMeter(QWidget* parent) : Widget_Meter(parent, kLevelKind, kNoPoint, 0)
{
    setOrientation(Qt::Vertical);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setHoldOn(false);
}

const char* Widget_ModuleThumbAutoMixer::LevelMeter::imageFor(bool running, int valueDB)
{
    // A stopped meter is dark whatever level it last had. While running, -91 dB is still dark, -90
    // to -1 is green, and 0 or more is red.
    if (!running || valueDB < -90) {
        return ":/ModuleThumb/AutoMixer/automixer_led_level_base";
    }
    return valueDB >= 0 ? ":/ModuleThumb/AutoMixer/automixer_led_level_red"
                        : ":/ModuleThumb/AutoMixer/automixer_led_level_green";
}

void Widget_ModuleThumbAutoMixer::LevelMeter::paintContents(QPainter& painter, const QRect& rect)
{
    // paintMeter hands in the thumbnail's own painter, so the dimming multiplies the opacity
    // already set and the old value is put back at the end. Left dimmed, the painter would fade
    // whatever is drawn next.
    const qreal opacity = painter.opacity();
    if (!isEnabled()) {
        painter.setOpacity(opacity * 0.3);
    }
    (void)UIWidgets::DrawHelper::drawBackground(painter, rect, UIWidgets::PaintStateInfo::Image,
                                                imageFor(isTimerRunning(), getMeterValueDB()));
    painter.setOpacity(opacity);
}

Widget_ModuleThumbAutoMixer::Widget_ModuleThumbAutoMixer(QWidget* parent, THUMBNAIL_TYPE type)
    : Widget_AbstractModuleThumb(parent, 0),
      m_gainMeter(nullptr),
      m_levelMeter(nullptr),
      m_offsetX(0),
      m_offsetY(type == THUMBNAIL_SEL_CH ? 4 : 0)
{
    setObjectName(QStringLiteral("AutoMixer"));
    (void)setThumbnailType(type);
    if (type != THUMBNAIL_SEL_CH) {
        resize(97, 84);
    }
    (void)setEnableCache(true);
    // The x offset is 0 in both forms, the y offset 4 for the selected channel. paintBody adds the
    // same offsets, so body and meters shift together.
    const int x = m_offsetX;
    const int y = m_offsetY;
    // Either meter may stay null when the allocation fails. Its rectangle is then not added to the
    // region, and later uses test the pointer first.
    m_levelMeter = new (std::nothrow) LevelMeter(this);
    if (m_levelMeter != nullptr) {
        m_levelMeter->setGeometry(x + 16, y + 41, 14, 8);
        m_levelMeterRect = m_levelMeter->geometry();
        m_meterRegion += m_levelMeterRect;
    }
    m_gainMeter = new (std::nothrow) Widget_Meter(this, kGainKind, kNoPoint, 0);
    if (m_gainMeter != nullptr) {
        m_gainMeter->setGeometry(x + 49, y + 6, 12, 69);
        m_gainMeter->setOrientation(Qt::Vertical);
        m_gainMeter->setBackground(UIWidgets::PaintStateInfo::Image,
                                   ":/ModuleThumb/AutoMixer/automixer_gain_lvlmtr_base");
        (void)m_gainMeter->setKind(kGainMeterKind, x + 49, y + 6, 12, 69);
        m_gainMeter->setHoldOn(false);
        m_gainMeter->setAttribute(Qt::WA_OpaquePaintEvent, false);
        (void)updateGainMeterState();
        m_gainMeterRect = m_gainMeter->geometry();
        m_meterRegion += m_gainMeterRect;
    }
    // This is only the stem of the image name; paintBody appends "_green" or "_gray" by group.
    m_bgImage = type == THUMBNAIL_SEL_CH ? QStringLiteral(":/SelChView/Automixer/automixer_bg")
                                         : QStringLiteral(":/ModuleThumb/AutoMixer/automixer_bg");
    UIWidgets::StyleCollection& styles = UIWidgets::StyleCollection::getInstance();
    (void)styles.addImage(QString::fromLatin1(kLogo), true);
    (void)styles.addImage(QString::fromLatin1(kLogoGray), true);
    (void)setOpenViewName(QStringLiteral("View_ServiceAutoMixer"));
}

bool Widget_ModuleThumbAutoMixer::isAutoMixerOn() const
{
    // An unbound switch counts as off.
    return modelData(INDEX_ON) != nullptr && modelValueUInt(INDEX_ON) != 0;
}

int Widget_ModuleThumbAutoMixer::autoMixerWeight() const
{
    // The unbound value lies far below kWeightLow, so weightBarFill clamps it to an empty bar.
    return modelData(INDEX_WEIGHT) != nullptr ? modelValueInt(INDEX_WEIGHT) : kWeightUnbound;
}

int Widget_ModuleThumbAutoMixer::autoMixerGroupId() const
{
    // -1 stands for an unbound group. It shows as "?" and, like group 0, gets the grey background.
    return modelData(INDEX_GROUP) != nullptr ? static_cast<int>(modelValueUInt(INDEX_GROUP)) : -1;
}

QString Widget_ModuleThumbAutoMixer::autoMixerGroup() const
{
    switch (autoMixerGroupId()) {
    case 0:
        return QStringLiteral("a");
    case 1:
        return QStringLiteral("b");
    default:
        return QStringLiteral("?");
    }
}

int Widget_ModuleThumbAutoMixer::weightBarFill(int weight)
{
    // Kept inside the bar at both ends: -30 dB empty, +15 dB full.
    const int clamped = std::min(std::max(weight, kWeightLow), kWeightHigh);
    // Multiplies before dividing, as the integer division would otherwise lose the fraction. A
    // weight of 0 gives 54 * 3000 / 4500 = 36 and the top weight 1500 gives 54, one row short of
    // the 55 pixel bar.
    return (kBarHeight - 1) * (clamped - kWeightLow) / (kWeightHigh - kWeightLow);
}

unsigned int Widget_ModuleThumbAutoMixer::updateGainMeterState()
{
    if (m_gainMeter == nullptr) {
        return kFail;
    }
    // The bar image is state held by the meter, not chosen while painting, so this must run again
    // whenever the on switch or the channel changes.
    m_gainMeter->setStateBar(UIWidgets::PaintStateInfo::Image, isAutoMixerOn() ? kGainValue : kGainValueOff);
    return 0;
}

unsigned int Widget_ModuleThumbAutoMixer::setChInfo(const TavrinChInfo& chInfo)
{
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    setParameterName(QStringLiteral("#SEL_CH/AutoMixer:0/On:0"), INDEX_ON, true);
    setParameterName(QStringLiteral("#SEL_CH/AutoMixer:0/Group:0"), INDEX_GROUP, true);
    setParameterName(QStringLiteral("#SEL_CH/AutoMixer:0/Weight:0"), INDEX_WEIGHT, true);
    Widget_Meter* meters[] = {m_gainMeter, m_levelMeter};
    for (Widget_Meter* meter : meters) {
        if (meter != nullptr) {
            // Kind and point are carried over from the present accessor and only the channel id is
            // new. The replacement is built completely before setMeterAccessor runs, so the
            // reference is not read after the change.
            const Widget_Meter::TavrinMeterAccessor& old = meter->meterAccessor();
            (void)meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(old.kind(), old.point(), chInfo.getId()));
        }
    }
    (void)refreshConditions();
    return result;
}

unsigned int Widget_ModuleThumbAutoMixer::refreshConditions()
{
    (void)updateGainMeterState();
    (void)refreshCache();
    return 0;
}

void Widget_ModuleThumbAutoMixer::showEvent(QShowEvent* event)
{
    // Reads the conditions again on showing, so the gain bar image and the cached body match the
    // model by the time the thumbnail is seen.
    Widget_AbstractModuleThumb::showEvent(event);
    (void)refreshConditions();
}

unsigned Widget_ModuleThumbAutoMixer::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The base class handles the new value first, then image and cache are rebuilt from it. The
    // index is not examined, because on, group and weight each alter the body.
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    (void)refreshConditions();
    (void)substituteUpdate();
    return result;
}

unsigned int Widget_ModuleThumbAutoMixer::updateMeter()
{
    // Limits the repaint to the two meter rectangles; the rest of the thumbnail is not invalidated
    // by a meter tick.
    update(m_meterRegion);
    return 0;
}

unsigned int Widget_ModuleThumbAutoMixer::paintMeter(QPainter& painter) const
{
    // Calls the meters' painting directly with the thumbnail's painter, so the rectangles must be
    // in the thumbnail's coordinates. They are, since geometry() of a child is relative to its
    // parent.
    if (m_gainMeter != nullptr) {
        m_gainMeter->paintContents(painter, m_gainMeterRect);
    }
    if (m_levelMeter != nullptr) {
        m_levelMeter->paintContents(painter, m_levelMeterRect);
    }
    return 0;
}

unsigned int Widget_ModuleThumbAutoMixer::paintBody(QPainter& painter) const
{
    const int x = m_offsetX;
    const int y = m_offsetY;
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(x + 1, y),
                                           m_bgImage + (autoMixerGroupId() == 1 ? QStringLiteral("_green")
                                                                                : QStringLiteral("_gray")));
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(x + 11, y + 6),
                                           QString::fromLatin1(isAutoMixerOn() ? kLogo : kLogoGray));
    const QRect badge(x + 12, y + 60, 22, 13);
    // Keeps antialiasing, pen and brush to the badge; the weight bar below is drawn with hard
    // edges again.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor(QStringLiteral("#585858")));
    painter.setBrush(QColor(QStringLiteral("#585858")));
    painter.drawRoundedRect(badge, 6, 6);
    (void)UIWidgets::DrawHelper::drawText(painter, badge, autoMixerGroup(), 1, QColor(QStringLiteral("#dfdfdf")),
                                          Qt::AlignCenter, -1, nullptr);
    painter.restore();
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(x + 70, y + 19),
                                           QStringLiteral(":/ModuleThumb/AutoMixer/automixer_weight_base"));
    const QRect bar(x + 75, y + 19, 4, kBarHeight);
    const int fill = weightBarFill(autoMixerWeight());
    if (fill > 0) {
        // Grows upwards from the bottom of the bar. The + 1 is needed because QRect::bottom() is
        // the last row inside: with y = 0 the bar ends at row 73, and a fill of 36 covers rows 38
        // to 73. The lighter line then marks the topmost filled row.
        const QRect filled(bar.left(), bar.bottom() - fill + 1, bar.width(), fill);
        painter.fillRect(filled, QColor(QStringLiteral("#6e6e6e")));
        painter.setPen(QColor(QStringLiteral("#808080")));
        painter.drawLine(filled.left(), filled.top(), filled.right(), filled.top());
    }
    return 0;
}

}  // namespace TAVRIN
