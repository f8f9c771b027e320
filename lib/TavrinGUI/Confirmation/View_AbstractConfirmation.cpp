/*
 * Builds the confirmation panel from a static widget table and runs it from opening to closing.
 * eventOpen resets the state and starts the slide in, and eventRefresh shows the buttons that fit
 * the type. A press passes through done or cancel, which disable the buttons and then call the
 * virtual onDone or onCancel; in this class both ask the GUI system to close the view. eventClose
 * withdraws the question and slides the panel out. The guard timer and m_withdrawn together decide
 * when buttons act again: the timer re-enables them after a press, but not once the question is
 * withdrawn.
 */
#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"

#include <QPainter>

#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "TavrinGUI/Confirmation/ConfirmationSlide.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef UIWidgets::PAStyleAndImageStateData State;

const unsigned int kCentred = 0x84;            // AlignHCenter | AlignVCenter
const unsigned int kWrappedTopLeft = 0x1021;   // AlignLeft | AlignTop | TextWordWrap

// State 0 takes the caller's two images, while state 1 uses the same highlighted pair for each
// button built here.
UIWidgets::PAButtonData button(const char* title, const char* off, const char* offHandled)
{
    return UIWidgets::PAButtonData{
        2, false, title, kCentred, 2,
        {State{JVariant(0u), 13, "#dadada", nullptr, nullptr, 3, off, offHandled},
         State{JVariant(1u), 13, "#181818", nullptr, nullptr, 3, ":/Common/Button/bt_on",
               ":/Common/Button/bt_on_handled"}},
        0};
}

const UIWidgets::PAImageStateData kPanel{JVariant(0u), 2, ":/Common/Confirmation/cfm_bg"};
const UIWidgets::PAButtonData kCancel =
    button("Cancel", ":/Common/Confirmation/cfm_bt", ":/Common/Confirmation/cfm_bt_handled");
const UIWidgets::PAButtonData kOK =
    button("OK", ":/Common/Confirmation/cfm_bt_frame", ":/Common/Confirmation/cfm_bt_frame_handled");
const UIWidgets::PAButtonData kClose =
    button("Close", ":/Common/Confirmation/cfm_bt", ":/Common/Confirmation/cfm_bt_handled");
const UIWidgets::PALabelData kIcon{false, 0, "white", kCentred, "", JVariant(0u), 1, "transparent"};
const UIWidgets::PALabelData kMessage{false, 12, "#dadada", kWrappedTopLeft, "Message.....", JVariant(0u), 1,
                                      "transparent"};

// The names are the keys the constructor passes to findChild, so a rename must be made in both
// places. Close spans x 156 to 276 and overlaps Cancel (81 to 201) and OK (231 to 351), so the two
// sets must not be visible together. Each set is centred on x 216, half the panel's width of 432.
const F::WidgetData kPanelRows[] = {F::buttonRow("CancelButton", 0, {81, 137, 120, 50}, nullptr, nullptr, kClickableOpaque, &kCancel),
                                    F::buttonRow("OKButton", 0, {231, 137, 120, 50}, nullptr, nullptr, kClickableOpaque, &kOK),
                                    F::buttonRow("CloseButton", 0, {156, 137, 120, 50}, nullptr, nullptr, kClickableOpaque, &kClose),
                                    F::labelRow("TitleLabel", 0, {195, 23, 39, 39}, nullptr, 0, &kIcon),
                                    F::labelRow("MessageLabel", 0, {56, 69, 320, 54}, nullptr, 0, &kMessage),
                                    F::endRow()};
const F::WidgetData kConfirmationRows[] = {F::baseRow("Base", 0, {0, 0, 432, 211}, 0, &kPanel, kPanelRows), F::endRow()};

// Indexed by ConfirmationLevel, so the order must follow that enum.
const char* const kLevelIcons[] = {":/Common/Confirmation/cfm_icon_info", ":/Common/Confirmation/cfm_icon_warn",
                                   ":/Common/Confirmation/cfm_icon_error"};

}  // namespace

View_AbstractConfirmation::View_AbstractConfirmation(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent),
      m_base(nullptr),
      m_messageLabel(nullptr),
      m_cancelButton(nullptr),
      m_closeButton(nullptr),
      m_okButton(nullptr),
      m_type(TYPE_CLOSE),
      m_slide(this),
      m_buttonGuard(this),
      m_withdrawn(false)
{
    // The view fills its whole layer, not just the panel, so that paintEvent can dim everything
    // around it. The size stays fixed when eventOpen sets the geometry.
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    setObjectName(QStringLiteral("View_AbstractConfirmation"));
    // The dimming is translucent, so what lies below has to show through.
    setOpaquePaint(false);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kConfirmationRows);
    // The widgets exist only after create has run. A lookup that finds nothing gives null, which
    // is why the uses of these pointers check first.
    m_base = findChild<UIWidgets::PABase*>(QStringLiteral("Base"));
    m_cancelButton = findChild<UIWidgets::PAButton*>(QStringLiteral("CancelButton"));
    m_closeButton = findChild<UIWidgets::PAButton*>(QStringLiteral("CloseButton"));
    m_okButton = findChild<UIWidgets::PAButton*>(QStringLiteral("OKButton"));
    if (m_cancelButton != nullptr) {
        // cancel and done are overloaded, so the cast picks the version that takes the pressed
        // button.
        connect(m_cancelButton, &UIWidgets::PAButton::released, this,
                static_cast<void (View_AbstractConfirmation::*)(UIWidgets::PAButton*)>(&View_AbstractConfirmation::cancel));
    }
    if (m_closeButton != nullptr) {
        connect(m_closeButton, &UIWidgets::PAButton::released, this,
                static_cast<void (View_AbstractConfirmation::*)(UIWidgets::PAButton*)>(&View_AbstractConfirmation::done));
    }
    if (m_okButton != nullptr) {
        connect(m_okButton, &UIWidgets::PAButton::released, this,
                static_cast<void (View_AbstractConfirmation::*)(UIWidgets::PAButton*)>(&View_AbstractConfirmation::done));
    }
    (void)setTitle(QStringLiteral("Untitled"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    m_messageLabel = findChild<UIWidgets::PALabel*>(QStringLiteral("MessageLabel"));
    m_buttonGuard.setObjectName(QStringLiteral("ButtonGuard"));
    // Single shot: one press gives one period of disabled buttons, ended by timeoutButtonDisable.
    m_buttonGuard.setSingleShot(true);
    m_buttonGuard.setInterval(kButtonGuardMs);
    connect(&m_buttonGuard, &QTimer::timeout, this, &View_AbstractConfirmation::timeoutButtonDisable);
    confirmation::prepareSlide(m_slide, m_base, kSlideMs);
}

View_AbstractConfirmation::~View_AbstractConfirmation()
{
    // Ends a running slide while the members and the panel it moves still exist.
    m_slide.stop();
}

unsigned int View_AbstractConfirmation::setTitle(const QString&)
{
    // The panel has no room for a title: the level icon stands in its place.
    return UIWidgets::RES_NONE;
}

unsigned int View_AbstractConfirmation::setMessage(const QString& message)
{
    if (m_messageLabel != nullptr) {
        m_messageLabel->setTitle(message);
        m_messageLabel->update();
    }
    return UIWidgets::RES_NONE;
}

QString View_AbstractConfirmation::message() const
{
    // Without a label this gives a null string.
    return m_messageLabel != nullptr ? m_messageLabel->title() : QString();
}

unsigned int View_AbstractConfirmation::setConfirmationLevel(int level)
{
    UIWidgets::PALabel* icon = findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"));
    if (icon == nullptr) {
        return UIWidgets::RES_NONE;
    }
    // The check comes before the level is used as an index. A level outside 0 to 2 hides the icon
    // instead.
    if (level < LEVEL_INFO || level > LEVEL_ERROR) {
        icon->hide();
        return UIWidgets::RES_NONE;
    }
    // The label shows the icon by taking its resource path as the title; LEVEL_ERROR, 2, gives
    // cfm_icon_error.
    icon->setTitle(QString::fromLatin1(kLevelIcons[level]));
    icon->update();
    return UIWidgets::RES_NONE;
}

unsigned int View_AbstractConfirmation::setType(int type)
{
    // Setting the type already held leaves the widgets alone. eventOpen writes m_type directly, so
    // after an opening that stays with TYPE_CLOSE it is eventRefresh that brings the buttons in
    // line.
    if (type != m_type) {
        m_type = type;
        (void)visibleWidgets();
    }
    return UIWidgets::RES_NONE;
}

unsigned int View_AbstractConfirmation::visibleWidgets()
{
    // An unknown type leaves the buttons as they were.
    if (m_type != TYPE_CLOSE && m_type != TYPE_OK_CANCEL) {
        return UIWidgets::RES_NONE;
    }
    const bool close = m_type == TYPE_CLOSE;
    UIWidgets::PAButton* const buttons[3] = {m_closeButton, m_cancelButton, m_okButton};
    // In the order of the array above: TYPE_OK_CANCEL gives false, true, true, so Close is hidden
    // and Cancel and OK are shown.
    const bool shown[3] = {close, !close, !close};
    for (int i = 0; i < 3; ++i) {
        if (buttons[i] == nullptr) {
            continue;
        }
        buttons[i]->setVisible(shown[i]);
        if (shown[i]) {
            buttons[i]->raise();
        }
    }
    return UIWidgets::RES_NONE;
}

unsigned int View_AbstractConfirmation::setEnabledButtons(bool enabled)
{
    for (UIWidgets::PAButton* button : {m_closeButton, m_cancelButton, m_okButton}) {
        if (button != nullptr) {
            button->setEnabled(enabled);
        }
    }
    // Disabling starts the guard, and doing so again restarts its full 1000 ms. Enabling stops it,
    // so no late timeout follows.
    if (enabled) {
        m_buttonGuard.stop();
    } else {
        m_buttonGuard.start();
    }
    return UIWidgets::RES_NONE;
}

void View_AbstractConfirmation::timeoutButtonDisable()
{
    if (!m_withdrawn) {
        (void)setEnabledButtons(true);
    }
}

void View_AbstractConfirmation::withdraw()
{
    // Disabling the buttons starts the guard as usual; when it runs out, timeoutButtonDisable
    // finds this flag set and leaves them disabled. The flag lasts until the next eventOpen.
    m_withdrawn = true;
    (void)setEnabledButtons(false);
}

void View_AbstractConfirmation::done(UIWidgets::PAButton* pButton)
{
    // A disabled button takes no touch; one pressed by the program alike.
    // A withdrawn question takes none, whatever the button shows.
    if (m_withdrawn || (pButton != nullptr && !pButton->isEnabled())) {
        return;
    }
    (void)setEnabledButtons(false);
    (void)onDone();
}

void View_AbstractConfirmation::done()
{
    // With no button given, the disabled state is not checked and only a withdrawn question
    // refuses the call.
    done(nullptr);
}

void View_AbstractConfirmation::cancel(UIWidgets::PAButton* pButton)
{
    if (m_withdrawn || (pButton != nullptr && !pButton->isEnabled())) {
        return;
    }
    (void)setEnabledButtons(false);
    (void)onCancel();
}

void View_AbstractConfirmation::cancel()
{
    cancel(nullptr);
}

unsigned int View_AbstractConfirmation::closeSelf()
{
    // Names this view on its layer, unlike closeLayerPosted in the derived class, which posts the
    // close.
    return getGUISystem().sendCloseViewEvent(QStringLiteral("LayerConfirmation"), viewInfo().getViewName(), false);
}

unsigned int View_AbstractConfirmation::onCancel()
{
    return closeSelf();
}

unsigned int View_AbstractConfirmation::onDone()
{
    return closeSelf();
}

jerr_t View_AbstractConfirmation::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // Without a panel there is nothing to slide in, so the opening is declined before any state
    // changes.
    if (m_base == nullptr) {
        return UIWidgets::RES_IGNORED;
    }
    setGeometry(rect);
    // Derived classes set their own type and message after calling this method, since it resets
    // the type and may replace the message.
    m_type = TYPE_CLOSE;
    // An open that reverses a close asks again.
    m_withdrawn = false;
    const QVariant message = options.value(QStringLiteral("_Message"));
    // An opening without "_Message" keeps the text the label already holds.
    if (message.isValid()) {
        (void)setMessage(message.toString());
    }
    (void)setEnabledButtons(true);
    return confirmation::slideIn(m_slide, *this, *m_base, kBelowScreen);
}

jerr_t View_AbstractConfirmation::eventRefresh()
{
    return visibleWidgets();
}

jerr_t View_AbstractConfirmation::eventOpened()
{
    return UIWidgets::RES_NONE;
}

jerr_t View_AbstractConfirmation::eventClose()
{
    // However it closes, a question on its way out is answered no more.
    withdraw();
    return confirmation::slideOut(m_slide, *this);
}

jerr_t View_AbstractConfirmation::eventClosed()
{
    return UIWidgets::RES_NONE;
}

jerr_t View_AbstractConfirmation::eventNotification(const QMap<QString, QVariant>&)
{
    return UIWidgets::RES_NONE;
}

void View_AbstractConfirmation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An alpha of 192 out of 255 darkens what lies below by about three quarters. The panel is a
    // child widget and is painted on top of this.
    painter.fillRect(rect(), QColor(0, 0, 0, 192));
}

}  // namespace TAVRIN
