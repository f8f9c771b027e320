// The input page's channel panel: what gain, +48V, phase and digital gain
// control for the source, the meters and input tuner, the digital-gain
// keypad and Gain Unlink.
#include <new>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/InputSourceRules.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// Binds the widgets of the channel panel to the parameters that fit the current source, and runs
// the digital-gain keypad and Gain Unlink. setCotentsBySource walks the panel, lets kindOf turn a
// tag into a kind and a channel index, and takes the channel from m_chInfo, which setLinkChInfo
// must have filled before. Gain Unlink is a flag in the model plus the channel remembered in
// m_gainUnlinkCh: press sets both, and release clears the flag of that same channel. While the
// button is held, touchGainSlider passes touches to a slider as mouse events.
const unsigned int kVolatileField = 6;
// Metering points (of the meter pool) of the tuner and the channel meters.
const unsigned int kPointMeterStereo = 4;
const unsigned int kPointMeterInput = 2;
// A point past the meter pool's table: no data until a source is set.
const unsigned int kPointNone = 27;

// What a tag of the channel panels is, and its channel index k.
enum TagKind { KIND_TUNER, KIND_METER, KIND_CAPTION, KIND_48V, KIND_PHASE, KIND_SLIDER, KIND_VALUE, KIND_DCAPTION,
               // The order is the tag layout: kindOf casts (tag - 28) / 3 to this enum, so the
               // nine kinds from KIND_TUNER to KIND_DGAIN must keep their places. The two on this
               // line after KIND_DGAIN are returned by name.
               KIND_DGAIN, KIND_VIRTUAL, KIND_OTHER };
// Tags 28 to 54 come in groups of three, one tag per channel index. Tag 44 gives 16 % 3 = 1 and 16
// / 3 = 5, the slider of channel index 1. For KIND_OTHER k is not written, so the caller has to
// give it a start value.
TagKind kindOf(unsigned int tag, int& k)
{
    // The virtual marks lie outside the regular block and are tested first; tag 58 gives k = 2.
    // Tag 55 belongs to neither range and ends as KIND_OTHER.
    if (tag >= 56 && tag <= 58) {
        k = static_cast<int>(tag) - 56;
        return KIND_VIRTUAL;
    }
    if (tag < 28 || tag > 54) {
        return KIND_OTHER;
    }
    k = static_cast<int>(tag - 28) % 3;
    return static_cast<TagKind>((tag - 28) / 3);
}

// The tuner's step images and their x positions.
const char* const kStepImages[View_SelChInput::InputTuner::kSteps] = {
    ":/Input/ipt_meter_orange_short", ":/Input/ipt_meter_orange_long", ":/Input/ipt_meter_green",
    ":/Input/ipt_meter_orange_long", ":/Input/ipt_meter_red_short"};
const int kStepX[View_SelChInput::InputTuner::kSteps] = {0, 24, 48, 86, 110};

}  // namespace

// ---------------------------------------------------------------- input tuner

View_SelChInput::InputTuner::InputTuner(QWidget* parent, unsigned int channel)
    : Widget_Meter(parent, 0, kPointNone, channel)
{
    // The fixed size is the area the step images are placed in; kStepX counts from its left edge.
    setGeometry(0, 0, 134, 138);
    (void)setInterval(100);
}

int View_SelChInput::InputTuner::stepOf(int db)
{
    return InputSourceRules::tunerStepOf(db);
}

int View_SelChInput::InputTuner::getTunerValue() const
{
    // The cast reads the low byte as a signed number, so levels below 0 dB keep their sign for
    // stepOf: a value of 236 becomes -20.
    return stepOf(static_cast<signed char>(getMeterValueDB()));
}

void View_SelChInput::InputTuner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Input/ipt_meter_bg"));
    // Taken once per paint, so the test and both table lookups use the same step even if the level
    // moves meanwhile.
    const int step = getTunerValue();
    // Step -1 leaves just the background and must not reach the tables as an index.
    if (step >= 0) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(kStepX[step], 0), QLatin1String(kStepImages[step]));
    }
}

// ---------------------------------------------------------------- sources

bool View_SelChInput::isAnalogSrc() const
{
    const bool stereoInput = ChInfo().getCategory() == TavrinChInfo::CHCAT_ST_IN;
    switch (getPatchSelect()) {
    case SOURCE_USB:
        return false;
    case SOURCE_SLOT:
        // The stereo inputs with ids 0 and 1 count as analog on SLOT without a look at the slot
        // status, as isEnabled48V_AGain and isVirtual also treat them apart.
        if (stereoInput && ChInfo().getId() < 2) {
            return true;
        }
        // Slot 5 is the head amp status of the selected channel's port and slot 6 that of its
        // partner. One of the two is enough for a pair. Slot 6 is asked just with a link, since
        // setLinkChInfo binds it to a dummy name otherwise.
        return modelValueBool(5) || (linkState(nullptr, nullptr, nullptr) != STLINK_NONE && modelValueBool(6));
    default:
        // Reached for INPUT. A stereo input has no analog gain on this source, so its page shows
        // the digital gain.
        return !stereoInput;
    }
}

bool View_SelChInput::isEnabled48V_AGain() const
{
    const bool firstStereo = ChInfo().getCategory() == TavrinChInfo::CHCAT_ST_IN && ChInfo().getId() < 2;
    // The && binds before the ?:, so parameter slot 4 decides for SLOT alone, and not for stereo
    // ids 0 and 1. In the other cases the controls are enabled.
    return getPatchSelect() == SOURCE_SLOT && !firstStereo ? modelValueBool(4) : true;
}

bool View_SelChInput::isVirtual(bool right) const
{
    const bool firstStereo = ChInfo().getCategory() == TavrinChInfo::CHCAT_ST_IN && ChInfo().getId() < 2;
    if (getPatchSelect() != SOURCE_SLOT || firstStereo) {
        return false;
    }
    // Slots 7 and 8 go by position and not by selection: 7 is the lower id of a pair, or the
    // single channel, and 8 is the higher id.
    return modelValueBool(right ? 8 : 7);
}

TavrinMeterPool::METERING_POINT View_SelChInput::getMeterPointSkavrel(const TavrinChInfo& channel, bool analog)
{
    return InputSourceRules::gainMeterPoint(channel, analog);
}

unsigned int View_SelChInput::setGainMeterAccessor(Widget_Meter* meter, const TavrinChInfo& channel,
                                                   TavrinMeterPool::METERING_POINT point)
{
    return InputSourceRules::setGainMeter(meter, channel, point);
}

// Goes through the panel once and sets binding, visibility and enabled state by the widget's tag.
// A widget that gets a new parameter name is marked as bound and refreshed at the end of its turn,
// so it shows the value at the new address.
unsigned int View_SelChInput::setCotentsBySource()
{
    UIWidgets::PABase* panel =
        m_panels[linkState(nullptr, nullptr, nullptr) != STLINK_NONE ? PANEL_STEREO : PANEL_MONO];
    if (panel == nullptr) {
        return kFail;
    }
    const bool analog = isAnalogSrc();
    const bool enabled = isEnabled48V_AGain();
    const unsigned int source = getPatchSelect();
    // findChildren also finds nested widgets, so a control may sit in a group inside the panel.
    // Widgets with unknown tags fall through to the default case.
    for (UIWidgets::PAWidget* widget : panel->findChildren<UIWidgets::PAWidget*>()) {
        // Has to start at 0 in each round: kindOf leaves it alone for other tags, and m_chInfo is
        // indexed with it right after.
        int k = 0;
        const TagKind kind = kindOf(widget->tag(), k);
        const TavrinChInfo& channel = m_chInfo[k];
        const QString channelAddress = QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
        // Empty for a digital source, and possibly empty when the port has no path; the cases
        // below then skip the head amp binding.
        const QString portAddress = analog ? getInputPortMMSAddress(channel, source) : QString();
        bool bound = false;
        switch (kind) {
        // Uses the tuner kept in m_tuners, because its metering point depends on the analog
        // choice, while the channel meters below depend on the category alone.
        case KIND_TUNER:
            (void)setGainMeterAccessor(m_tuners[k], channel, getMeterPointSkavrel(channel, analog));
            break;
        case KIND_METER:
            (void)setGainMeterAccessor(qobject_cast<Widget_Meter*>(widget), channel,
                                       channel.getCategory() == TavrinChInfo::CHCAT_ST_IN ? kPointMeterStereo
                                                                                         : kPointMeterInput);
            break;
        case KIND_CAPTION:
            if (UIWidgets::PALabel* caption = qobject_cast<UIWidgets::PALabel*>(widget)) {
                // The main gain control changes its meaning with the source, and the caption has
                // to follow the binding made in the slider case.
                caption->setTitle(analog ? QStringLiteral("A.Gain") : QStringLiteral("D.Gain"));
                caption->update();
            }
            break;
        case KIND_48V:
            widget->setVisible(analog);
            if (analog && !portAddress.isEmpty()) {
                // +48V belongs to the port's head amp and not to the channel, so the address
                // changes with the source.
                widget->setParameterName(portAddress + QStringLiteral("/HeadAmp:0/48V:0"), 0, false);
                bound = true;
            }
            // Set apart from visibility: an analog slot port can be shown with +48V disabled when
            // parameter slot 4 is off.
            widget->setEnabled(enabled);
            break;
        case KIND_PHASE:
            // Phase is a channel parameter, so it is bound for analog and digital sources alike.
            if (!channelAddress.isEmpty()) {
                widget->setParameterName(channelAddress + QStringLiteral("/Input:0/Phase:0"), 0, false);
                bound = true;
            }
            break;
        case KIND_SLIDER:
        // The slider and its value label share this case so that both stay on the same parameter:
        // the head amp gain for an analog source, the channel's own gain for a digital one.
        case KIND_VALUE: {
            bool on = true;
            if (analog) {
                if (!portAddress.isEmpty()) {
                    widget->setParameterName(portAddress + QStringLiteral("/HeadAmp:0/Gain:0"), 0, false);
                    bound = true;
                }
                // The enabled state limits just the head amp gain. The digital gain is the
                // channel's own, so it stays usable whatever the port reports.
                on = enabled;
            } else {
                widget->setParameterName(channelAddress + QStringLiteral("/Input:0/Gain:0"), 0, false);
                bound = true;
            }
            widget->setEnabled(on);
            if (UIWidgets::PASlider2* slider = qobject_cast<UIWidgets::PASlider2*>(widget)) {
                // The knob has an enable of its own, which is kept equal to that of the widget.
                slider->setKnobEnable(on);
            }
            break;
        }
        case KIND_DCAPTION:
            widget->setVisible(analog);
            break;
        case KIND_DGAIN:
            // With a digital source the main slider already edits /Input:0/Gain:0, so this second
            // control for the same parameter is hidden and not bound.
            widget->setVisible(analog);
            if (analog) {
                widget->setParameterName(channelAddress + QStringLiteral("/Input:0/Gain:0"), 0, false);
                bound = true;
            }
            break;
        case KIND_VIRTUAL:
            // k = 2 is the right side of a pair; 0 and 1 both ask for the left or single port.
            widget->setVisible(isVirtual(k == 2));
            break;
        default:
            break;
        }
        // Widgets that kept their address are left out of the refresh.
        if (bound) {
            (void)widget->refreshAddress(true);
        }
    }
    (void)setContextMenu();
    return 0;
}

// ---------------------------------------------------------------- digital gain

Widget_FocusableLabel* View_SelChInput::makeOutGainLabel(UIWidgets::PAWidget* parent,
                                                          const TavrinWidgetFactory::WidgetData& row)
{
    // The parent owns the label through the Qt parent link, and nothrow makes a failed allocation
    // come back as null.
    Widget_FocusableLabel* label = new (std::nothrow) Widget_FocusableLabel(parent);
    if (label == nullptr) {
        return nullptr;
    }
    label->setGeometry(row.left, row.top, row.width, row.height);
    label->setOpaquePaint(row.opaque);
    // The parameter name is optional here. setCotentsBySource binds the label later, once the
    // source is known.
    if (row.parameter[0] != nullptr) {
        label->setParameterName(QString::fromUtf8(row.parameter[0]), 0, false);
    }
    const UIWidgets::PALabelData* look = static_cast<const UIWidgets::PALabelData*>(row.typeData);
    if (look == nullptr) {
        return nullptr;
    }
    label->setTitleColor(QColor(QString::fromUtf8(look->titleColor != nullptr ? look->titleColor : "")));
    label->setTitleFontId(look->titleFontId);
    label->setUseModel(look->useModel);
    (void)label->addState(look->state.value, UIWidgets::PaintStateInfo::ImageType(look->state.backgroundType),
                          look->state.background);
    // The tag ties the label to its channel: 52 to 54 are the digital-gain tags for both kindOf
    // and releaseFocusLabelEvent.
    label->setTag(row.tag);
    label->setObjectName(QString::fromUtf8(row.objectName));
    connect(label, &Widget_FocusableLabel::releasedOnFocus, this, &View_SelChInput::releaseFocusLabelEvent);
    return label;
}

void View_SelChInput::releaseFocusLabelEvent(Widget_FocusableLabel* pLabel)
{
    // The tag range must be checked before the lookup below, since tag - 52 indexes the three
    // entries of m_chInfo. A label without focus opens nothing.
    if (pLabel == nullptr || !pLabel->hasFocus() || pLabel->tag() < 52 || pLabel->tag() > 54) {
        return;
    }
    // The channel packed into one number; 0 is taken as no channel, and no keypad opens. Tag 54
    // takes entry 2, the higher id of the pair.
    const unsigned int packed = m_chInfo[pLabel->tag() - 52].toData();
    if (packed == 0) {
        return;
    }
    TavrinUserLevelFacade rights;
    // Checked before the keypad is opened, so a user without head amp rights gets the warning and
    // no view.
    if (!rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_HA)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    QMap<QString, QVariant> options;
    // The keypad learns its channel from this packed value and not from the page's selection.
    options.insert(QStringLiteral("_ChInfo"), packed);
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardInputGain"), options, true);
}

// ---------------------------------------------------------------- Gain Unlink

unsigned int View_SelChInput::generateGainUnlinkMMSAddress(const TavrinChInfo& channel, MMSFUNC::MMSAddress& address)
{
    (void)address.clear();
    const int category = channel.getCategory();
    const char* path = nullptr;
    // Both input categories share one array of flags, while stereo inputs have their own.
    if (category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT) {
        path = "/Volatile/InputChannel/GainUnlink";
    } else if (category == TavrinChInfo::CHCAT_ST_IN) {
        path = "/Volatile/StInChannel/GainUnlink";
    } else {
        // Other categories have no flag. The setter then fails and the getter returns false, so
        // such a channel never counts as held.
        return kFail;
    }
    if (UIWidgets::isError(address.setAddress(&m_fields, kVolatileField, "Volatile", path))) {
        return kFail;
    }
    // Extended channels follow the normal ones in the shared array. With 32 input channels,
    // extended id 3 would use index 35; without the offset it would hit the flag of input id 3.
    const int index = channel.getId() + (category == TavrinChInfo::CHCAT_INPUT_EXT
                                             ? static_cast<int>(TavrinChInfo::getInputChNum())
                                             : 0);
    return address.setCh(0, static_cast<unsigned int>(index));
}

unsigned int View_SelChInput::setGainUnlinkWithChInfo(const TavrinChInfo& channel, bool on)
{
    MMSFUNC::MMSAddress address;
    if (UIWidgets::isError(generateGainUnlinkMMSAddress(channel, address))) {
        return kFail;
    }
    // The flag is stored as an unsigned 1 or 0, and the getter takes any value but 0 as held.
    return address.setValue(JVariant(on ? 1u : 0u));
}

bool View_SelChInput::getGainUnlinkWithChInfo(const TavrinChInfo& channel)
{
    MMSFUNC::MMSAddress address;
    JVariant value;
    // A failed address or a failed read gives false, and the order of the tests keeps the value
    // from being used unless the read worked.
    return !UIWidgets::isError(generateGainUnlinkMMSAddress(channel, address)) &&
           !UIWidgets::isError(address.getValue(value)) && value.toUInt32() != 0;
}

void View_SelChInput::setGainUnlinkLook(bool held)
{
    if (m_gainUnlinkButton == nullptr) {
        return;
    }
    // Both looks are added under the same value 0, so the old one has to go first. The look
    // follows the calls to this method and not a model value.
    m_gainUnlinkButton->clearStates();
    if (held) {
        (void)m_gainUnlinkButton->addState(JVariant(0u), 13, "#181818", nullptr, nullptr,
                                           UIWidgets::PaintStateInfo::Image9Parts, ":/Common/Button/bt_on",
                                           ":/Common/Button/bt_on");
    } else {
        (void)m_gainUnlinkButton->addState(JVariant(0u), 13, "#dadada", nullptr, nullptr,
                                           UIWidgets::PaintStateInfo::Image9Parts, ":/Common/Button/bt_off",
                                           ":/Common/Button/bt_off_handled");
    }
    m_gainUnlinkButton->update();
}

void View_SelChInput::pressedButtonGainUnlink(UIWidgets::PAButton*)
{
    setGainUnlinkLook(true);
    // Remembered before the flag is written, so that a release after a change of selection still
    // clears the flag of the channel that was pressed.
    m_gainUnlinkCh = ChInfo();
    (void)setGainUnlinkWithChInfo(m_gainUnlinkCh, true);
}

// Takes m_gainUnlinkCh and not the current selection. The button argument is unused, so other
// methods can call this even when the button is gone.
void View_SelChInput::releasedButtonGainUnlink(UIWidgets::PAButton*)
{
    setGainUnlinkLook(false);
    (void)setGainUnlinkWithChInfo(m_gainUnlinkCh, false);
}

unsigned int View_SelChInput::releaseHeldGainUnlink()
{
    // The check of the flag makes a second call do nothing, because the first one has written 0.
    if (!m_gainUnlinkCh.isValid() || !getGainUnlinkWithChInfo(m_gainUnlinkCh)) {
        return 0;
    }
    releasedButtonGainUnlink(m_gainUnlinkButton);
    if (m_gainUnlinkButton != nullptr) {
        // The release above changes just the look and the flag; the button's own press is ended
        // here.
        m_gainUnlinkButton->cancel();
    }
    return 0;
}

unsigned int View_SelChInput::transitionGainUnlinkCh()
{
    if (!getGainUnlinkWithChInfo(m_gainUnlinkCh)) {
        return 0;
    }
    // The old channel has to be released first: the press below overwrites m_gainUnlinkCh, and the
    // old flag would then stay at 1.
    releasedButtonGainUnlink(m_gainUnlinkButton);
    if (m_linkControl.isStereoLink(ChInfo())) {
        // Runs the press code again, which takes the channel selected now, so a button held across
        // the change goes on working for the new pair.
        pressedButtonGainUnlink(m_gainUnlinkButton);
    } else if (m_gainUnlinkButton != nullptr) {
        m_gainUnlinkButton->cancel();
    }
    return 0;
}

void View_SelChInput::touchGainSlider(UIWidgets::PAWidget& widget, QTouchEvent& event, bool& returnConsumed)
{
    returnConsumed = false;
    // Touches are handled here just while Gain Unlink is held down. Otherwise they are reported as
    // not consumed.
    if (m_gainUnlinkButton == nullptr || !m_gainUnlinkButton->isHandled()) {
        return;
    }
    QEvent::Type kind = QEvent::None;
    switch (event.type()) {
    case QEvent::TouchBegin:
        kind = QEvent::MouseButtonPress;
        break;
    case QEvent::TouchUpdate:
        kind = QEvent::MouseMove;
        break;
    case QEvent::TouchEnd:
        kind = QEvent::MouseButtonRelease;
        break;
    default:
        // Other touch events, such as a cancel, are not turned into a mouse event.
        return;
    }
    for (const QTouchEvent::TouchPoint& point : event.touchPoints()) {
        const QPoint at = widget.mapFromGlobal(point.screenPos().toPoint());
        // The point with id 0 is passed over, so a further finger moves the slider while the first
        // is down. The position is in widget coordinates, the same as rect().
        if (point.id() == 0 || !widget.rect().contains(at)) {
            continue;
        }
        // A mouse event sent by code does not give focus by itself, so the press sets it.
        if (kind == QEvent::MouseButtonPress) {
            widget.setFocus();
        }
        // Qt lists in buttons the buttons still down after the event, so a release of the left
        // button has none.
        const Qt::MouseButtons buttons = kind == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent mouse(kind, QPointF(at), Qt::LeftButton, buttons, Qt::NoModifier);
        (void)QCoreApplication::sendEvent(&widget, &mouse);
        // Set just when an event was sent. The return ends the loop, so one touch event yields at
        // most one mouse event.
        returnConsumed = true;
        return;
    }
}

}  // namespace TAVRIN
