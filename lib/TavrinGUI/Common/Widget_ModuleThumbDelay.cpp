/*
 * Shows a channel's delay time through three labels: title, time and unit. The on switch and the
 * unit preference are bound to the thumbnail, while the time is bound to its own label.
 * setExpression is the one place that carries switch and unit over to the labels; a new channel, a
 * changed value and a condition refresh all lead there. The encoder steps the time through the
 * value label's own data and expression.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbDelay.h"

#include <new>

#include "Expression/DelayTimeDistanceExpression.h"
#include "Expression/DelayTimeExpression.h"
#include "Expression/DelayTimeFrameExpression.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

namespace {


// Shared by all delay thumbnails, which get pointers to them from unitExpression. They are static
// objects, so no holder of such a pointer may delete it.
Expression::DelayTimeMeterExpression s_meter;
Expression::DelayTimeFeetExpression s_feet;
Expression::DelayTimeExpression s_milliseconds;
Expression::DelayTimeFrameExpression s_frame;

}  // namespace

Widget_ModuleThumbDelay::Widget_ModuleThumbDelay(QWidget* parent, THUMBNAIL_TYPE type)
    : Widget_AbstractModuleThumb(parent, 0),
      m_labelTitle(nullptr),
      m_labelValue(nullptr),
      m_labelScale(nullptr),
      m_offsetY(type == THUMBNAIL_SEL_CH ? 13 : 0)
{
    setObjectName(QStringLiteral("Delay"));
    (void)setThumbnailType(type);
    if (type != THUMBNAIL_SEL_CH) {
        resize(97, 62);
    }
    // makeLabel adds m_offsetY, which the initialiser list has already set: the title's top is 7
    // in the bar and 20 in the selected-channel form.
    m_labelTitle = makeLabel("LabelTitle", QRect(9, 7, 44, 15), 2, "#BEBEBE", "DELAY");
    // The unit and the time a little larger than drawn on the console, so
    // that "frame" and a 16 px line fit whole in the editor's fonts.
    m_labelScale = makeLabel("LabelDelayTimeScale", QRect(52, 45, 40, 14), 2, "#BEBEBE", "meter");
    m_labelValue = makeLabel("LabelDelayTimeValue", QRect(8, 26, 82, 18), 11, "white", "");
    if (m_labelValue != nullptr) {
        // makeLabel turns the model off; only the time label needs it, as the other two show fixed
        // or computed text.
        m_labelValue->setUseModel(true);
        m_labelValue->setParameterName(QStringLiteral("#SEL_CH/Delay:0/Time:0"), 0, true);
    }
    // The preference does not depend on the channel, so it is bound once here and setChInfo leaves
    // it alone.
    setParameterName(QStringLiteral("/ConsoleSetup/Preference:0/Delay:0/Scale:0"), INDEX_SCALE, true);
    (void)setOpenViewName(QStringLiteral("View_SelChDelay"));
    (void)setEnableCache(true);
}

UIWidgets::PALabel* Widget_ModuleThumbDelay::makeLabel(const char* name, const QRect& rect, unsigned int font,
                                                       const char* colour, const char* title)
{
    // Returns null when the allocation fails, which is why the callers test each label. The label
    // is a child of the thumbnail, and Qt deletes it together with its parent.
    UIWidgets::PALabel* label = new (std::nothrow) UIWidgets::PALabel(this);
    if (label == nullptr) {
        return nullptr;
    }
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect.translated(0, m_offsetY));
    label->setOpaquePaint(false);
    label->setUseModel(false);
    label->setTitleFontId(font);
    label->setTitleColor(QColor(QString::fromLatin1(colour)));
    label->setTitleAlign(kCentred);
    label->setTitle(QString::fromLatin1(title));
    // Presses belong to the thumbnail.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

unsigned int Widget_ModuleThumbDelay::getScaleUnit() const
{
    // An unbound preference reads as meter. Values 0 to 2 pass as they are and anything above
    // becomes frame, so 7 gives 3 and the result never exceeds UNIT_FRAME.
    const unsigned int scale = modelData(INDEX_SCALE) != nullptr ? modelValueUInt(INDEX_SCALE) : UNIT_METER;
    return scale <= UNIT_MS ? scale : UNIT_FRAME;
}

const char* Widget_ModuleThumbDelay::unitText(unsigned int unit)
{
    // The order must follow the UNIT_ values, as the unit is the index. Larger units are cut to
    // the last entry.
    static const char* const kTexts[] = {"meter", "feet", "ms", "frame"};
    return kTexts[unit <= UNIT_FRAME ? unit : UNIT_FRAME];
}

Expression::IExpression* Widget_ModuleThumbDelay::unitExpression(unsigned int unit)
{
    switch (unit) {
    case UNIT_METER:
        return &s_meter;
    case UNIT_FEET:
        return &s_feet;
    case UNIT_MS:
        return &s_milliseconds;
    default:
        return &s_frame;
    }
}

bool Widget_ModuleThumbDelay::isDelayOn() const
{
    // An unbound switch counts as off, which leaves the labels disabled.
    return modelData(INDEX_ON) != nullptr && modelValueUInt(INDEX_ON) != 0;
}

unsigned int Widget_ModuleThumbDelay::setExpression()
{
    // Switch and unit are read once and applied to all labels in one pass, so the number and the
    // unit name beside it always change together.
    const bool on = isDelayOn();
    const unsigned int unit = getScaleUnit();
    // The labels follow the state here, not while painting.
    if (m_labelTitle != nullptr) {
        m_labelTitle->setEnabled(on);
    }
    if (m_labelScale != nullptr) {
        m_labelScale->setEnabled(on);
        m_labelScale->setTitle(QString::fromLatin1(unitText(unit)));
    }
    if (m_labelValue != nullptr) {
        m_labelValue->setEnabled(on);
        (void)m_labelValue->setExpression(unitExpression(unit), 0, true);
    }
    return 0;
}

unsigned int Widget_ModuleThumbDelay::refreshConditions()
{
    return setExpression();
}

unsigned int Widget_ModuleThumbDelay::setChInfo(const TavrinChInfo& chInfo)
{
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    const QString node = QString::fromStdString(chInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    // The switch is addressed by the channel's full node. A channel whose text does not begin with
    // "/" gets an empty address instead of a bare "/Delay:0/On:0".
    setParameterName(node.startsWith(QLatin1Char('/')) ? node + QStringLiteral("/Delay:0/On:0") : QStringLiteral(""), INDEX_ON,
                     true);
    if (m_labelValue != nullptr) {
        // The label's address text holds the "#SEL_CH" mark and so stays the same from channel to
        // channel; it has to be resolved again to reach the new one.
        m_labelValue->refreshAddress(true);
    }
    (void)setExpression();
    return result;
}

unsigned Widget_ModuleThumbDelay::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // Serves both the switch and the preference without looking at the index, since setExpression
    // reads the two afresh.
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    (void)setExpression();
    (void)substituteUpdate();
    return result;
}

bool Widget_ModuleThumbDelay::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || event->panelId().category() != kEncoder) {
        return false;
    }
    // A speed of 0 is raised to 1, so that incDec does not receive a zero speed.
    const unsigned int speed = event->speed() == 0 ? 1 : event->speed();
    const Expression::FinenessOption fineness =
        event->isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL;
    // Hands over the expression the label currently shows, so the step follows the selected unit.
    // The event counts as handled even when there is no label.
    if (m_labelValue != nullptr) {
        UIWidgets::ParameterAccessor accessor;
        (void)accessor.incDec(m_labelValue->modelData(0), m_labelValue->expression(0), event->delta(), speed,
                              fineness, 0);
    }
    return true;
}

}  // namespace TAVRIN
