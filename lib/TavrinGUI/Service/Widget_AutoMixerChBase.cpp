/*
 * Builds and runs one channel strip of the automixer page. The constructor has the widget factory
 * build the children from a row table, finds them again by object name, swaps two placeholders for
 * richer widgets and connects the signals. From then on the model drives the display: a group or
 * on change arrives in delegateValueChanged, which refreshes the button title, pop-up selection,
 * background or meter image. A choice in the pop-up goes the other way, through selectGroup into
 * the model. A child that was not found stays null, so methods test the pointers before use.
 */
#include "TavrinGUI/Service/Widget_AutoMixerChBase.h"

#include <QPainter>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Service/Widget_AutomixerOnButton.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/View.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

// The weight bar and the weight label both use this address, so they follow the same parameter.
// evaluateParameterAddress puts the strip's channel in place of "#SEL_CH".
const char* const kStripWeight = "#SEL_CH/AutoMixer:0/Weight:0";
const char* const kStripGroup = "#SEL_CH/AutoMixer:0/Group:0";
const char* const kStripOn = "#SEL_CH/AutoMixer:0/On:0";
const char* const kStripGainValue = ":/Service/AutoMixer/automixer_gain_lvlmtr_value";
const char* const kStripGainValueOff = ":/Service/AutoMixer/automixer_gain_lvlmtr_value_dis";
const int kStripMaxPopupEntries = 9;

const F::ChNamePlateData kStripPlate = {0, 0, 0, 0, 0, false, ":/Common/ChNamePlate/cnp_small", 300};
const UIWidgets::PAImageStateData kStripWeightBarLook = looks::base(1, "lightgray");
// Look of the OnOff row, which only reserves a rectangle; the constructor takes its geometry for
// the real button and then deletes it.
const UIWidgets::PAImageStateData kStripPlaceholder = looks::base(0, nullptr);
const UIWidgets::PAButtonData kStripGroupButton =
    looks::button(UIWidgets::PAButton::Push, false, "",
                  looks::state(0, 11, "#dadada", 3, ":/Common/PullDown/pulldown_bt",
                               ":/Common/PullDown/pulldown_bt_handled"));
const UIWidgets::PALabelData kStripWeightLabel = looks::label(true, 9, "white", looks::ALIGN_CENTRE, nullptr);
const F::MeterData kStripGainMeter = {Qt::Vertical,
                                 false,
                                 30,
                                 0,
                                 Widget_AutoMixerChBase::kGainKind,
                                 Widget_AutoMixerChBase::kPoint,
                                 0,
                                 2,
                                 kStripGainValue,
                                 2,
                                 ":/Service/AutoMixer/automixer_gain_lvlmtr_base",
                                 22};

// The names are the keys the constructor passes to findChild, so renaming a row here leaves the
// matching pointer null. The factory receives no row count, so endRow has to stay last.
const F::WidgetData kStripRows[] = {
    F::plateRow("ChName", 0, {0, 286, 78, 52}, 0, &kStripPlate),
    F::row(F::WIDGET_BASE, "WeightBar", 0, {53, 88, 16, 88}, kStripWeight, nullptr, F::ROW_CLICKABLE, &kStripWeightBarLook,
           nullptr),
    F::buttonRow("Group", 0, {9, 236, 60, 42}, kStripGroup, nullptr, F::ROW_CLICKABLE, &kStripGroupButton),
    F::labelRow("WeightLabel", 0, {3, 185, 72, 48}, kStripWeight, F::ROW_CLICKABLE | F::ROW_OPAQUE, &kStripWeightLabel),
    F::row(F::WIDGET_METER, "GainMeter", 0, {33, 68, 14, 111}, kStripOn, nullptr, F::ROW_CLICKABLE | F::ROW_OPAQUE,
           &kStripGainMeter, nullptr),
    F::baseRow("OnOff", 0, {9, 0, 60, 30}, 0, &kStripPlaceholder),
    F::endRow()};

// Gain scale marks: text and top of each, from 0 at the meter's top.
struct StripScaleMark {
    const char* text;
    int top;
};
// Tops are in strip coordinates and mark a text box 14 pixels high: "0" spans 62 to 75 and so
// centres on about 69, next to the gain meter's top at 68. Moving the GainMeter row means moving
// these too.
const StripScaleMark kStripScale[] = {{"0", 62}, {"3", 79}, {"6", 99}, {"9", 121}, {"12", 143}, {"15", 166}};

}  // namespace

Widget_AutoMixerChBase::LevelMeter::LevelMeter(QWidget* parent, int channelId)
    : Widget_Meter(parent, kLevelKind, kPoint, channelId)
{
    // The LED is drawn partly transparent when disabled, so Qt must paint what lies behind it
    // first; an opaque widget would leave old pixels showing through.
    setOrientation(Qt::Horizontal);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setHoldOn(false);
}

const char* Widget_AutoMixerChBase::LevelMeter::imageFor(bool running, int valueDB)
{
    // The running test comes first, so a last reading left over after metering stops cannot keep
    // the LED lit. A reading of -90 is still green, -91 is dark.
    if (!running || valueDB < -90) {
        return ":/Service/AutoMixer/automixer_led_level_base";
    }
    return valueDB >= 0 ? ":/Service/AutoMixer/automixer_led_level_red"
                        : ":/Service/AutoMixer/automixer_led_level_green";
}

void Widget_AutoMixerChBase::LevelMeter::paintContents(QPainter& painter, const QRect& rect)
{
    const qreal opacity = painter.opacity();
    // The dimming multiplies the opacity the painter came with instead of replacing it, and that
    // opacity is put back after drawing for whatever the caller paints next.
    if (!isEnabled()) {
        painter.setOpacity(opacity * 0.3);
    }
    // The reading is taken as a signed byte, so a raw 246 becomes -10 and selects green; without
    // the cast it would count as over 0 and show red.
    const int db = static_cast<signed char>(getMeterValueDB());
    (void)UIWidgets::DrawHelper::drawImage(painter, rect.topLeft(), QString::fromLatin1(imageFor(isTimerRunning(), db)));
    painter.setOpacity(opacity);
}

// Maps the weight linearly onto rows counted from the top. With height 88, maximum 1000 and weight
// -1000, the range is 4000, fill is 87 * 2000 / 4000 = 43 and the row is 44. The floor gives row
// 87, the maximum row 0; weights beyond either end stick to that end.
int Widget_AutoMixerChBase::weightMarkerRow(int weight, int maximum, int height)
{
    const int v = weight < kWeightFloor ? kWeightFloor : weight;
    // Worked out in 64 bits because subtracting the negative floor from a large maximum, or the
    // multiplication below, could overflow an int.
    const long long range = static_cast<long long>(maximum) - kWeightFloor;
    if (range <= 0 || height <= 0) {
        return -1;
    }
    const long long fill = static_cast<long long>(height - 1) * (static_cast<long long>(v) - kWeightFloor) / range;
    const long long row = (height - 1) - fill;
    return static_cast<int>(row < 0 ? 0 : row);
}

// m_channel is set before the factory runs, so an address resolved while the children are being
// created already names this channel.
Widget_AutoMixerChBase::Widget_AutoMixerChBase(UIWidgets::PAWidget* parent, const TavrinChInfo& ch)
    : UIWidgets::PAWidget(parent),
      m_channel(ch),
      m_groupButton(nullptr),
      m_weightBar(nullptr),
      m_groupPopup(nullptr),
      m_gainMeter(nullptr),
      m_levelMeter(nullptr),
      m_namePlate(nullptr),
      m_onButton(nullptr)
{
    setFixedSize(kWidth, kHeight);
    setOpaquePaint(false);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kStripRows);

    // The button takes over the placeholder's rectangle, so the geometry must be read before the
    // placeholder is deleted. The placeholder goes even if the allocation fails.
    if (QWidget* place = findChild<UIWidgets::PABase*>(QStringLiteral("OnOff"))) {
        m_onButton = new (std::nothrow) Widget_AutomixerOnButton(this, m_channel);
        if (m_onButton != nullptr) {
            m_onButton->setGeometry(place->geometry());
            m_onButton->show();
        }
        delete place;
    }

    m_groupButton = findChild<UIWidgets::PAButton*>(QStringLiteral("Group"));
    if (m_groupButton != nullptr) {
        connect(m_groupButton, &UIWidgets::PAButton::released, this, &Widget_AutoMixerChBase::showGroupPopup);
        connect(m_groupButton, &UIWidgets::PAWidget::delegateModelValueChanged, this,
                &Widget_AutoMixerChBase::delegateValueChanged);
        (void)updateGroupButton();
    }

    m_weightBar = findChild<UIWidgets::PABase*>(QStringLiteral("WeightBar"));
    if (m_weightBar != nullptr) {
        connect(m_weightBar, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &Widget_AutoMixerChBase::delegateWeightBarPaint);
    }

    // Same exchange as for OnOff, but font, tag and parameter name are carried over as well, all
    // before the placeholder is deleted. The channel is added to the object name to tell the
    // labels of different strips apart.
    if (UIWidgets::PALabel* place = findChild<UIWidgets::PALabel*>(QStringLiteral("WeightLabel"))) {
        Widget_FocusableLabel* label = new (std::nothrow) Widget_FocusableLabel(this);
        if (label != nullptr) {
            label->setGeometry(place->geometry());
            label->setTitleFontId(place->titleFontId());
            label->setTag(place->tag());
            label->setParameterName(place->parameterName(0), 0, true);
            label->setObjectName(place->objectName() + QLatin1Char('_') +
                                 QString::fromStdString(m_channel.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE)));
            label->setClickable(true);
            // Signal to signal: the strip opens no keyboard itself but passes the request, with
            // the label, to whoever listens.
            connect(label, &Widget_FocusableLabel::releasedOnFocus, this,
                    &Widget_AutoMixerChBase::requestWeightKeyboard);
            label->show();
        }
        delete place;
    }

    m_gainMeter = findChild<Widget_Meter*>(QStringLiteral("GainMeter"));
    if (m_gainMeter != nullptr) {
        // The table is shared by all strips and cannot name a channel, so the kind and point it
        // set are kept and only the channel id is replaced.
        const Widget_Meter::TavrinMeterAccessor& now = m_gainMeter->meterAccessor();
        (void)m_gainMeter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(now.kind(), now.point(), m_channel.getId()));
        m_gainMeter->setOpaquePaint(false);
        (void)updateGainMeter();
        connect(m_gainMeter, &UIWidgets::PAWidget::delegateModelValueChanged, this,
                &Widget_AutoMixerChBase::delegateValueChanged);
    }

    m_levelMeter = new (std::nothrow) LevelMeter(this, m_channel.getId());
    if (m_levelMeter != nullptr) {
        // Same left edge and width as the GainMeter row, which puts the LED in line above the
        // meter.
        m_levelMeter->setGeometry(33, 40, 14, 8);
    }

    m_namePlate = findChild<Widget_ChNamePlate*>(QStringLiteral("ChName"));
    if (m_namePlate != nullptr) {
        (void)m_namePlate->setChInfo(m_channel);
        (void)m_namePlate->changeState(1, true);
        const int id = m_channel.getId();
        (void)m_namePlate->setRoundedCorner(id == 0 ? 4u : id == 7 ? 8u : 0u);
    }
}

bool Widget_AutoMixerChBase::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // Addresses without the token pass through unchanged.
    if (address.contains(QLatin1String("#SEL_CH"))) {
        address.replace(QLatin1String("#SEL_CH"),
                        QString::fromStdString(m_channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    return true;
}

unsigned int Widget_AutoMixerChBase::refresh()
{
    (void)updateGroupButton();
    (void)updateGainMeter();
    if (m_namePlate != nullptr) {
        (void)m_namePlate->refreshCache();
    }
    if (m_onButton != nullptr) {
        (void)m_onButton->refresh();
    }
    update();
    return 0;
}

// Returns -1 while there is no button, no model or no valid value. Callers rely on this: the title
// becomes "?", and the background falls back to gray.
int Widget_AutoMixerChBase::getGroupId() const
{
    if (m_groupButton == nullptr || m_groupButton->modelData(0) == nullptr) {
        return -1;
    }
    const JVariant value = m_groupButton->modelValue(0);
    return value.isValid() ? static_cast<int>(value.toUInt32(nullptr)) : -1;
}

// Only writes to the model, without a range check. The title and background follow when the change
// comes back through delegateValueChanged.
unsigned int Widget_AutoMixerChBase::setGroupId(int index)
{
    if (m_groupButton == nullptr) {
        return 0x80000000u;
    }
    return m_groupButton->setModelValue(JVariant(index), 0);
}

const QStringList& Widget_AutoMixerChBase::getGroupNameList()
{
    // The position in this list is the group value itself: selectGroup stores the chosen index
    // unchanged, so reordering the names would change which group a choice sets.
    static const QStringList names{QStringLiteral("a"), QStringLiteral("b")};
    return names;
}

QString Widget_AutoMixerChBase::getGroupName(int index)
{
    const QStringList& names = getGroupNameList();
    return index >= 0 && index < names.size() ? names.at(index) : QStringLiteral("?");
}

unsigned int Widget_AutoMixerChBase::updateGroupButton()
{
    if (m_groupButton != nullptr) {
        m_groupButton->setTitle(getGroupName(getGroupId()));
        m_groupButton->update();
    }
    if (m_groupPopup != nullptr) {
        (void)m_groupPopup->setSelectIndex(getGroupId());
    }
    return 0;
}

unsigned int Widget_AutoMixerChBase::updateGainMeter()
{
    if (m_gainMeter == nullptr) {
        return 0x80000000u;
    }
    // Value 0 of the gain meter is the channel's on parameter, not the gain; it decides which bar
    // image is used.
    const bool on = m_gainMeter->modelValueUInt(0) != 0;
    m_gainMeter->setStateBar(UIWidgets::PaintStateInfo::Image, on ? kStripGainValue : kStripGainValueOff);
    m_gainMeter->update();
    return 0;
}

Widget_PopupMenu* Widget_AutoMixerChBase::createPopup(UIWidgets::PAButton* button, const QStringList& names)
{
    // The pop-up lives in the view's coordinates, so the strip must be a direct child of a View;
    // otherwise no pop-up is made. A list of one name or none offers no choice and gives null too.
    UIWidgets::View* view = qobject_cast<UIWidgets::View*>(parentWidget());
    if (button == nullptr || names.size() <= 1 || view == nullptr) {
        return nullptr;
    }
    const QStringList shown = names.mid(0, kStripMaxPopupEntries);
    const int width = button->width() + 40;
    const QPoint topLeft = button->mapTo(view, QPoint(0, 0));
    const int height = Widget_PopupMenu::getHeight(static_cast<unsigned int>(shown.size()));
    // Centred on the button and resting on its top edge: a button 60 wide at x 87 gets a pop-up
    // 100 wide at 87 + (60 - 100) / 2 = 67.
    const QRect rect(topLeft.x() + (button->width() - width) / 2, topLeft.y() - height, width, height);
    Widget_PopupMenu* popup = new (std::nothrow) Widget_PopupMenu(*view, rect, shown, getGroupId());
    if (popup != nullptr) {
        (void)popup->setNozzle(Widget_PopupMenu::NOZZLE_BOTTOM, -1);
    }
    return popup;
}

void Widget_AutoMixerChBase::showGroupPopup(UIWidgets::PAButton* pButton)
{
    if (m_groupButton == nullptr || pButton != m_groupButton) {
        return;
    }
    // The pop-up is made on the first release and kept. Connecting only on creation keeps one
    // choice from calling selectGroup several times. If creation fails, the next release tries
    // again.
    if (m_groupPopup != nullptr) {
        (void)m_groupPopup->setSelectIndex(getGroupId());
    } else {
        m_groupPopup = createPopup(pButton, getGroupNameList());
        if (m_groupPopup != nullptr) {
            connect(m_groupPopup, &Widget_PopupMenu::selected, this, &Widget_AutoMixerChBase::selectGroup);
        }
    }
    if (m_groupPopup != nullptr) {
        m_groupPopup->show(true);
    }
}

void Widget_AutoMixerChBase::selectGroup(int32_t selectedIndex)
{
    (void)setGroupId(selectedIndex);
}

void Widget_AutoMixerChBase::delegateValueChanged(UIWidgets::PAWidget& widget, unsigned int modelNo,
                                                  const ModelFramework::IModelData& model, bool& isConsumed)
{
    // Comparing the model's address as well ignores reports from a model that is not the one now
    // bound to the widget.
    if (&widget == m_groupButton && modelNo == 0 && m_groupButton->modelData(0) == &model) {
        (void)updateGroupButton();
        // The strip itself is repainted because its background depends on the group.
        update();
        return;
    }
    if (m_gainMeter != nullptr && &widget == m_gainMeter && modelNo == 0 && m_gainMeter->modelData(0) == &model) {
        (void)updateGainMeter();
        return;
    }
    // Reached only for changes not handled above; the handled ones leave the flag as the caller
    // set it.
    isConsumed = false;
}

void Widget_AutoMixerChBase::delegateWeightBarPaint(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    ModelFramework::IModelData* data = widget.modelData(0);
    if (data == nullptr) {
        return;
    }
    // The painter is opened on the bar, not on the strip, since Qt allows painting a widget only
    // during its own paint event.
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                           QStringLiteral(":/Service/AutoMixer/automixer_weight_base"));
    const int h = widget.height();
    // The base image is already drawn, so an empty range shows the bare bar, while a missing model
    // shows nothing.
    const int row = weightMarkerRow(data->value(false, nullptr, nullptr).toInt32(nullptr), data->maximumValue(nullptr).toInt32(nullptr), h);
    if (row < 0) {
        return;
    }
    // Fills from the marker row to the bottom: row 44 of 88 gives 44 pixels, and the floor still
    // leaves 1. The marker line is drawn afterwards so that it lies on top.
    painter.fillRect(QRect(7, row, 7, h - row), QColor(QStringLiteral("#6e6e6e")));
    painter.setPen(QColor(QStringLiteral("#808080")));
    painter.drawLine(5, row, 15, row);
}

void Widget_AutoMixerChBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(
        painter, QPoint(0, 0),
        getGroupId() == 1 ? QStringLiteral(":/Service/AutoMixer/automixer_bg_green")
                          : QStringLiteral(":/Service/AutoMixer/automixer_bg_gray"));
    const QColor colour(QStringLiteral("#6e6e6e"));
    for (const StripScaleMark& mark : kStripScale) {
        (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, mark.top, 24, 14), QString::fromLatin1(mark.text), 1,
                                              colour, Qt::AlignRight | Qt::AlignVCenter, -1, nullptr);
    }
}

}  // namespace TAVRIN
