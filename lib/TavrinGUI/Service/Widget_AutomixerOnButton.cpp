/*
 * A toggle key labelled "ON" that blinks while its channel is on but the master of its group is
 * bypassed. It binds four parameters: on, group and the two bypasses. A change in them reaches
 * modelValueChanged, which joins or leaves a blink clock shared by the buttons, and m_registered
 * remembers whether this button has joined. The clock's signal only asks for a repaint; paintEvent
 * then picks the face from the clock or from the button's own state.
 */
#include "TavrinGUI/Service/Widget_AutomixerOnButton.h"

#include <QPainter>

#include "TavrinGUI/Service/TavrinAutomixerChOnBlinkTimer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const char* const kOnButtonOff = ":/Common/Button/bt_small_off";
const char* const kOnButtonOffHandled = ":/Common/Button/bt_small_off_handled";
const char* const kOnButtonOn = ":/Common/Button/bt_small_on";
const char* const kOnButtonOnHandled = ":/Common/Button/bt_small_on_handled";
const unsigned int kOnButtonCentred = 0x84;

QString onButtonAddress(const TavrinChInfo& channel, const QString& address)
{
    QString out = address;
    if (out.contains(QLatin1String("#SEL_CH"))) {
        out.replace(QLatin1String("#SEL_CH"),
                    QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    return out;
}

}  // namespace

// Indexed by group: entry 0 is the bypass for group 0, entry 1 for group 1. They hold no channel
// token, so they are the same for every button.
const char* const Widget_AutomixerOnButton::kBypassAddresses[2] = {"/Setup/Automixer:0/Master:0/Bypass:0",
                                                                   "/Setup/Automixer:0/Master:1/Bypass:0"};

// paintEvent draws from these faces, not from the states added in the constructor, so colours and
// images must be changed in both places. An index other than 1 gives the off face.
const UIWidgets::PaintStateInfo& Widget_AutomixerOnButton::face(int index)
{
    static const UIWidgets::PaintStateInfo faces[2] = {
        UIWidgets::PaintStateInfo(13, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts, kOnButtonOff,
                                  kOnButtonOffHandled),
        UIWidgets::PaintStateInfo(13, "#181818", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts, kOnButtonOn,
                                  kOnButtonOnHandled)};
    return faces[index == 1 ? 1 : 0];
}

Widget_AutomixerOnButton::Widget_AutomixerOnButton(UIWidgets::PAWidget* parent, const TavrinChInfo& ch)
    : UIWidgets::PAButton(parent, UIWidgets::PAButton::Toggle, QString(), 0), m_channel(ch), m_registered(false)
{
    setObjectName(QStringLiteral("Widget_AutomixerOnButton"));
    UIWidgets::StyleCollection& styles = UIWidgets::StyleCollection::getInstance();
    for (const char* image : {kOnButtonOff, kOnButtonOffHandled, kOnButtonOn, kOnButtonOnHandled}) {
        (void)styles.addImage(QString::fromLatin1(image), true);
    }
    (void)addState(JVariant(0), 13, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts, kOnButtonOff,
                   kOnButtonOffHandled);
    (void)addState(JVariant(1), 13, "#181818", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts, kOnButtonOn,
                   kOnButtonOnHandled);
    setParameterName(QStringLiteral("#SEL_CH/AutoMixer:0/On:0"), INDEX_ON, true);
    setParameterName(QStringLiteral("#SEL_CH/AutoMixer:0/Group:0"), INDEX_GROUP, true);
    setParameterName(QString::fromLatin1(kBypassAddresses[0]), INDEX_BYPASS_A, true);
    setParameterName(QString::fromLatin1(kBypassAddresses[1]), INDEX_BYPASS_B, true);
    // The cast picks the overload of update without arguments. The connection stays for the
    // button's whole life, so a clock tick repaints buttons that are not blinking too.
    connect(&TavrinAutomixerChOnBlinkTimer::getInstance(), &TavrinAutomixerChOnBlinkTimer::blink, this,
            static_cast<void (QWidget::*)()>(&QWidget::update));
    setOpaquePaint(false);
    (void)updateBlinkTimer();
}

Widget_AutomixerOnButton::~Widget_AutomixerOnButton()
{
    // A button that goes while it blinks gives its share of the clock back.
    if (m_registered) {
        (void)TavrinAutomixerChOnBlinkTimer::getInstance().stop();
        m_registered = false;
    }
}

// The channel is stored first because evaluateParameterAddress reads it, and refresh comes last so
// that it judges blinking by the new channel's values.
unsigned int Widget_AutomixerOnButton::setChInfo(const TavrinChInfo& ch)
{
    m_channel = ch;
    (void)refreshAddress(false);
    return refresh();
}

unsigned int Widget_AutomixerOnButton::refresh()
{
    (void)updateBlinkTimer();
    update();
    return 0;
}

// A missing or invalid group counts as 0 and any non-zero value as 1, so a value of 3 follows the
// second bypass.
int Widget_AutomixerOnButton::getGroup() const
{
    const JVariant group = modelValue(INDEX_GROUP);
    return group.isValid() && group.toUInt32(nullptr) != 0 ? 1 : 0;
}

// Only the bypass of the button's own group counts: with group 1, on set and only bypass A set,
// the button stays steady.
bool Widget_AutomixerOnButton::isBlink() const
{
    return modelValueBool(INDEX_ON) && modelValueBool(getGroup() == 1 ? INDEX_BYPASS_B : INDEX_BYPASS_A);
}

// Acts only when blinking begins or ends, so it can be called as often as needed and each start is
// matched by a single stop, here or in the destructor.
unsigned int Widget_AutomixerOnButton::updateBlinkTimer()
{
    const bool blink = isBlink();
    TavrinAutomixerChOnBlinkTimer& clock = TavrinAutomixerChOnBlinkTimer::getInstance();
    if (blink && !m_registered) {
        (void)clock.start();
        m_registered = true;
    } else if (!blink && m_registered) {
        (void)clock.stop();
        m_registered = false;
    }
    return 0;
}

int Widget_AutomixerOnButton::shownState() const
{
    // Blinking buttons all read the clock's value, which keeps them in step with each other.
    return isBlink() ? TavrinAutomixerChOnBlinkTimer::getInstance().blinkValue() : currentState();
}

bool Widget_AutomixerOnButton::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    address = onButtonAddress(m_channel, address);
    return true;
}

unsigned Widget_AutomixerOnButton::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned rc = UIWidgets::PAButton::modelValueChanged(index, data);
    // Group and bypass changes can start or end blinking just as on can, so they are checked too.
    // The base class goes first so that the repaint sees its updated state.
    if (index < 4) {
        (void)updateBlinkTimer();
        update();
    }
    return rc;
}

unsigned Widget_AutomixerOnButton::changeState(int index, bool confirm)
{
    const unsigned rc = UIWidgets::PAButton::changeState(index, confirm);
    (void)updateBlinkTimer();
    return rc;
}

void Widget_AutomixerOnButton::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    const QRect rect = painter.viewport();
    if (!isEnabled()) {
        // The gray is laid down at full strength before the opacity drops, so a disabled face is
        // dimmed against gray; in the other order the gray would be faint as well.
        painter.fillRect(rect, QColor(QStringLiteral("#444444")));
        painter.setOpacity(0.3);
    }
    const int state = shownState();
    // face() would turn any other state into the off face, so this test is what keeps an unknown
    // state from being drawn as off.
    if (state == 0 || state == 1) {
        (void)UIWidgets::DrawHelper::drawButton(painter, rect, kOnButtonCentred, QStringLiteral("ON"), face(state),
                                                isHandled());
    }
}

}  // namespace TAVRIN
