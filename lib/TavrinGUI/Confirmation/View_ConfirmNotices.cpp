/*
 * Builds four notices and does the follow-up work that closing them calls for. The start-up help
 * view adds a check box and stores its state as a preference, the warning view lets the next
 * queued pop-up through, and the over-current view switches the USB supply on again. The firmware
 * view has no such work, but arranges the panel and buttons itself and keeps the base from
 * changing them on a refresh. What eventOpen learns from the options decides the look or, for USB,
 * which connector is switched later.
 */
#include "TavrinGUI/Confirmation/View_ConfirmNotices.h"

#include <QMouseEvent>

#include "ModelFramework/TempModelData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinCore/TavrinDriverAPI.h"
#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "TavrinGUI/Confirmation/ConfirmationWrites.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningManager.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef UIWidgets::PAStyleAndImageStateData State;

// Two states with the values 0 (off) and 1 (on). The constructor selects 0 and onDone compares
// with 1, so these values have to stay in step with both.
const UIWidgets::PAButtonData kCheckBox{
    0, false, "", 0x84, 2,
    {State{JVariant(0u), 0, "white", nullptr, nullptr, 2, ":/Common/Button/bt_checkbox_off",
           ":/Common/Button/bt_checkbox_off_handled"},
     State{JVariant(1u), 0, "white", nullptr, nullptr, 2, ":/Common/Button/bt_checkbox_on",
           ":/Common/Button/bt_checkbox_on_handled"}},
    0};
// The box shows the panel through its round image.
const F::WidgetData kCheckBoxRows[] = {F::buttonRow("CheckBox", 0, {56, 69, 40, 40}, nullptr, nullptr, F::ROW_CLICKABLE, &kCheckBox),
                                       F::endRow()};

// The firmware notice's two panel sizes.
struct Panel {
    int width;
    int height;
    const char* image;
    unsigned int fontId;
    unsigned int alignment;
    QRect message;
};
// Used when "_Size" is "Wide"; every other value, or none, gets kNormal. The message rectangle has
// to fit the image of the same row.
const Panel kWide{524, 204, ":/Setting/FwUpdate/bg_dialog_FirmUpdateError", 10, 0x24, QRect(46, 78, 432, 118)};
const Panel kNormal{432, 211, ":/Common/Confirmation/cfm_bg", 12, 0x84, QRect(46, 85, 340, 54)};

// Moves a widget sideways only and keeps its y. In a panel 524 wide, a widget 100 wide goes to x =
// (524 - 100) / 2 = 212. Null is accepted because the callers pass on lookups that may find
// nothing.
void centre(QWidget* widget, int width)
{
    if (widget != nullptr) {
        widget->move((width - widget->width()) / 2, widget->y());
    }
}

}  // namespace

// ---- start-up help ----

View_ConfirmStartupHelp::View_ConfirmStartupHelp(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_checkBox(nullptr)
{
    if (m_base != nullptr) {
        TavrinWidgetFactory factory;
        (void)factory.create(m_base, kCheckBoxRows);
    }
    // Found by the name given in kCheckBoxRows. It stays null if there was no base to create it
    // in, and the other methods test for that.
    m_checkBox = findChild<UIWidgets::PAButton*>(QStringLiteral("CheckBox"));
    if (m_checkBox != nullptr) {
        (void)m_checkBox->changeState(0, true);
    }
    if (m_messageLabel != nullptr) {
        // The text is the box's label: a click on it ticks the box.
        m_messageLabel->setClickable(true);
        connect(m_messageLabel, &UIWidgets::PAWidget::delegateMouseEvent, this,
                &View_ConfirmStartupHelp::mouseMessage);
    }
}

// Passes presses and releases on the message text to the check box, which then behaves as if it
// had been clicked itself.
void View_ConfirmStartupHelp::mouseMessage(UIWidgets::PAWidget&, QMouseEvent& event, bool&)
{
    if (m_checkBox == nullptr) {
        return;
    }
    // Qt delivers the second press of a quick double click as MouseButtonDblClick instead of
    // MouseButtonPress. Without it the box would get a release with no press before it.
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
        m_checkBox->press();
    } else if (event.type() == QEvent::MouseButtonRelease) {
        m_checkBox->release();
    }
}

jerr_t View_ConfirmStartupHelp::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    (void)setType(TYPE_CLOSE);
    (void)setConfirmationLevel(LEVEL_INFO);
    (void)setMessage(QStringLiteral("Don't Show the Help at Startup."));
    if (m_messageLabel != nullptr) {
        // Measured from the corner of the check box at (56, 69): 40 for its width and 10 for a
        // gap, and 7 down to line the text up with it. The label ends at (106, 76).
        m_messageLabel->move(56 + 50, 69 + 7);
    }
    return base;
}

// Stores the choice and closes the help layer together with this view. The layer is closed even if
// the preference could not be reached or written.
unsigned int View_ConfirmStartupHelp::onDone()
{
    if (m_checkBox != nullptr) {
        ModelFramework::TempModelData show;
        if (!failed(modelData(show, QStringLiteral("/StaticSetup/Preference:0/Help:0/ShowAtStartup:0"))) &&
            show.isValid()) {
            // The box says "don't show" while the parameter says "show", so the value is inverted:
            // ticked (1) writes 0, unticked writes 1. An unticked box is therefore written too,
            // not skipped.
            confirmation::WriteOutcome outcome;
            (void)outcome.add(
                confirmation::writeChecked(&show, JVariant(m_checkBox->currentState() == 1 ? 0u : 1u)));
            outcome.report(nullptr);
        }
    }
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerHelp"), QString(), true);
    return View_AbstractConfirmation::onDone();
}

// ---- pop-up warnings ----

View_ConfirmWarning::View_ConfirmWarning(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent)
{
}

jerr_t View_ConfirmWarning::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    const QVariant level = options.value(QStringLiteral("_Level"));
    // Without "_Level" the level set by the base is kept. Otherwise 0 is info, 2 is error and
    // every other number is a warning.
    if (level.isValid()) {
        const unsigned int value = level.toUInt();
        (void)setConfirmationLevel(value == 0 ? LEVEL_INFO : value == 2 ? LEVEL_ERROR : LEVEL_WARNING);
    }
    return base;
}

jerr_t View_ConfirmWarning::eventClosed()
{
    // However it closed, the next queued pop-up may show now.
    (void)WMSG::WarningManager::getInstance()->closePriorPopup();
    return UIWidgets::RES_NONE;
}

// ---- firmware update ----

View_ConfirmUpdateFirmware::View_ConfirmUpdateFirmware(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_panel(nullptr), m_titleImage(nullptr)
{
    m_panel = findChild<UIWidgets::PABase*>(QStringLiteral("Base"));
    if (m_panel != nullptr) {
        // A child of the panel, so Qt deletes it along with the panel and no destructor is needed.
        m_titleImage = new UIWidgets::PABase(m_panel);
        m_titleImage->setGeometry(12, 12, 524, 204);
        (void)m_titleImage->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image,
                                     ":/Setting/FwUpdate/ttl_FirmUpdateError");
        m_titleImage->setClickable(false);
        m_titleImage->setDebuggable(false);
        m_titleImage->setOpaquePaint(false);
        // The picture lies over other widgets when raised; mouse events have to pass through it to
        // reach them.
        m_titleImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_titleImage->hide();
    }
    // Hidden once here and not touched again by this class; eventRefresh is overridden so that the
    // base does not bring them back.
    for (UIWidgets::PAButton* button : {m_cancelButton, m_okButton}) {
        if (button != nullptr) {
            button->hide();
        }
    }
}

unsigned int View_ConfirmUpdateFirmware::setVisibledWidget(UIWidgets::PAWidget* widget, bool visible) const
{
    if (widget == nullptr) {
        return kFail;
    }
    widget->setVisible(visible);
    return 0;
}

// Lays out the panel for the requested size, then lets the base open the view, and sets the Close
// button last so that the base's handling cannot undo it.
jerr_t View_ConfirmUpdateFirmware::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    UIWidgets::PALabel* message = findChild<UIWidgets::PALabel*>(QStringLiteral("MessageLabel"));
    // Without the label there is nowhere to put the notice, so the open fails before anything has
    // been changed.
    if (message == nullptr) {
        return kFail;
    }
    const bool wide = options.value(QStringLiteral("_Size")).toString() == QLatin1String("Wide");
    const Panel& look = wide ? kWide : kNormal;
    if (m_panel != nullptr) {
        m_panel->resize(look.width, look.height);
        (void)m_panel->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, look.image);
    }
    message->setTitleFontId(look.fontId);
    message->setTitleAlign(look.alignment);
    message->setGeometry(look.message);
    // Centred on the width of the chosen panel at every open, since the same view can be opened
    // wide once and normal the next time.
    centre(m_closeButton, look.width);
    centre(findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel")), look.width);
    if (m_titleImage != nullptr) {
        m_titleImage->setVisible(wide);
        if (wide) {
            m_titleImage->raise();
        }
    }
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    if (options.value(QStringLiteral("_Type")).toString() == QLatin1String("ButtonNone")) {
        (void)setVisibledWidget(m_closeButton, false);
    } else if (m_closeButton != nullptr) {
        // Shown explicitly because an earlier open with "ButtonNone" may have hidden it, and
        // raised after the title image, which was brought to the front above.
        m_closeButton->show();
        m_closeButton->raise();
    }
    (void)setConfirmationLevel(LEVEL_ERROR);
    return base;
}

jerr_t View_ConfirmUpdateFirmware::eventRefresh()
{
    // The buttons are this notice's own: the base's type does not apply.
    return UIWidgets::RES_NONE;
}

unsigned int View_ConfirmUpdateFirmware::onDone()
{
    return confirmation::closeOnDiagUpper(*this);
}

unsigned int View_ConfirmUpdateFirmware::onCancel()
{
    return confirmation::closeOnDiagUpper(*this);
}

// ---- USB over-current ----

View_ConfirmVBusOnOff::View_ConfirmVBusOnOff(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent)
{
}

jerr_t View_ConfirmVBusOnOff::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    // Stored before the error check because eventClose needs the connector even when the base
    // reported an error.
    m_connector = options.value(QStringLiteral("_USBConnectorName")).toString();
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setTitle(QStringLiteral("VBUS"));
    (void)setType(TYPE_CLOSE);
    (void)setConfirmationLevel(LEVEL_ERROR);
    (void)setMessage(QStringLiteral("Over Current Error! This USB Device is Not Supported. Please Disconnect."));
    return base;
}

// Closing the notice turns the supply on again. A failure has already been reported by
// setVBusSwitch and does not keep the view open.
jerr_t View_ConfirmVBusOnOff::eventClose()
{
    (void)setVBusSwitch(true);
    return View_AbstractConfirmation::eventClose();
}

// Each connector has its own route: "_SaveLoad" goes through the system driver, "_RecPlay" through
// the recorder's host. Any other name, an empty one included, switches nothing and still returns
// 0. Failures raise a warning here, so callers need not do so.
unsigned int View_ConfirmVBusOnOff::setVBusSwitch(bool on)
{
    if (m_connector == QLatin1String("_SaveLoad")) {
        if (failed(SystemDriverAPI::write(on ? 2u : 3u))) {
            (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
            return kFail;
        }
        return 0;
    }
    if (m_connector == QLatin1String("_RecPlay")) {
        TavrinRecPlayFacade facade;
        std::shared_ptr<RecPlay::IRecPlayHost> host = facade.getHost();
        // The null test has to come first; having no host counts as a failed switch.
        if (host == nullptr || failed(host->requestSetVBUS(on))) {
            (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
            return kFail;
        }
    }
    return 0;
}

}  // namespace TAVRIN
