/*
 * Runs a key as a small state machine around the bound parameter. updateElement detects the edges
 * of the contact and calls press or release, which by button type may choose a new state;
 * changeState writes that state's value to the model, and the value returning through
 * modelValueChanged picks the LED look in update. m_Pressed is the press being handled,
 * m_PhysicallyPressed the contact itself, and m_ChangedByPress tells the release that its press
 * has already acted. States must be added before a press can change anything, and index 0 is the
 * off state.
 */
#include "UI/HUIEntity/HUISwitch.h"

#include "ModelFramework/IModelData.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "jlib/jlib_log.h"

#include <algorithm>

namespace HUISYSTEM {

namespace {

// Passed only together with `on` false, where forceLEDBlink sends BLINK_NONE instead, so this
// number never reaches the LED.
const ILEDElement::LedBlinkType kStopBlink = static_cast<ILEDElement::LedBlinkType>(2);

bool isOnceBlink(int blinkType)
{
    return blinkType >= 6 && blinkType <= 10;
}

}  // namespace

HUISwitch::HUISwitch(HUIView* view)
    : HUIEntity(view), m_pSwitch(nullptr), m_pLED(nullptr), m_ButtonType(BUTTON_TOGGLE), m_Pressed(false),
      m_PhysicallyPressed(false), m_ChangedByPress(false), m_TimeStamp(0), m_Enabled(false), m_CurrentValue(0),
      m_pTimerObserver(nullptr), m_TimerInterval(0), m_TimerId(0), m_TimerOneShot(true),
      m_TimerStartReason(IHUISwitchEventListener::SWITCH_PRESSED),
      m_TimerStopReason(IHUISwitchEventListener::SWITCH_RELEASED), m_InputLocked(false), m_pModelObserver(nullptr)
{
}

HUISwitch::~HUISwitch()
{
    // Leave the elements while this part still exists: the stack may
    // connect the next entity meanwhile.
    (void)unregist();
    m_pSwitch = nullptr;
    m_pLED = nullptr;
}

unsigned int HUISwitch::setButtonType(ButtonType type)
{
    if (static_cast<int>(type) < BUTTON_TOGGLE || static_cast<int>(type) > BUTTON_CYCLE) {
        return ERR_GENERAL;
    }
    m_ButtonType = type;
    return RES_NONE;
}

unsigned int HUISwitch::setKindOfLED(unsigned char kind)
{
    if (m_pLED != nullptr) {
        (void)m_pLED->setLedCtrlGoup(kind);
    }
    return RES_NONE;
}

unsigned int HUISwitch::setEventListener(IHUISwitchEventListener* listener)
{
    if (listener == nullptr) {
        return ERR_NULLPOINTER;
    }
    if (m_Listeners.size() >= kMaxListeners) {
        J_DEVICELOG("[W] HUISwitch - listener refused: %u listeners already\n",
                    static_cast<unsigned int>(m_Listeners.size()));
        return ERR_OUT_OF_RANGE;
    }
    // Duplicates are not filtered: a listener added twice hears each event twice and has to be
    // removed twice.
    m_Listeners.push_back(listener);
    return RES_NONE;
}

unsigned int HUISwitch::unsetEventListener(IHUISwitchEventListener* listener)
{
    // Removes the first match only, and an unknown listener still returns RES_NONE.
    auto it = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (it != m_Listeners.end()) {
        m_Listeners.erase(it);
    }
    return RES_NONE;
}

unsigned int HUISwitch::addState(const JVariant& value, Expression::ColorFormat colour, bool exactMatch)
{
    return addState(value, LEDStateInfo(colour, exactMatch, 0));
}

unsigned int HUISwitch::addState(const JVariant& value, const LEDStateInfo& info)
{
    // The order of adding matters, as getCurrentState takes the first state that fits. Bounds
    // matched by "not above" must be added in ascending order, and the off state first.
    m_States.emplace_back(value, info);
    return RES_NONE;
}

unsigned int HUISwitch::clearStates()
{
    m_States.clear();
    return RES_NONE;
}

unsigned int HUISwitch::setEnabled(bool on)
{
    if (on != m_Enabled) {
        m_Enabled = on;
        (void)update(true, false);
    }
    return RES_NONE;
}

bool HUISwitch::isOnState() const
{
    // Off is state 0 as well as no matching state at all.
    const int state = getCurrentState();
    return state != 0 && state != -1;
}

// Returns the index of the first state that fits, or -1. An exact state needs equality; otherwise
// the state's value is an upper bound. With inexact bounds 10, 20 and 30, a value of 15 fails the
// first and fits the second, giving 1, while 31 gives -1. The type of the current value, not that
// of the state, decides how both are compared.
int HUISwitch::getCurrentState() const
{
    const int type = m_CurrentValue.getType();
    for (size_t i = 0; i < m_States.size(); ++i) {
        const JVariant& bound = m_States[i].first;
        const bool exact = m_States[i].second.exactMatch();
        bool holds = false;
        switch (type) {
        case JVariant::TYPE_INT32:
            holds = exact ? bound.toInt32() == m_CurrentValue.toInt32() : m_CurrentValue.toInt32() <= bound.toInt32();
            break;
        case JVariant::TYPE_UINT32:
            holds = exact ? bound.toUInt32() == m_CurrentValue.toUInt32()
                          : m_CurrentValue.toUInt32() <= bound.toUInt32();
            break;
        case JVariant::TYPE_STRING:
            // Strings have no upper bound here: they are compared for equality whatever exactMatch
            // says.
            holds = bound == m_CurrentValue;
            break;
        case JVariant::TYPE_FLOAT:
            if (exact) {
                jlib_cfg_dbgbrk("lib/UI/HUIEntity/HUISwitch", 370);
            } else {
                holds = JVariant(m_CurrentValue).toFloat(nullptr) <= JVariant(bound).toFloat(nullptr);
            }
            break;
        default:
            // Values of other types cannot match a state, so the search ends at the first one.
            return -1;
        }
        if (holds) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void HUISwitch::notifyListeners(SwitchReason reason)
{
    // A copy: a listener may add or remove listeners.
    const std::vector<IHUISwitchEventListener*> listeners = m_Listeners;
    // Because the copy is walked, a listener removed during the round is still called in it and
    // has to stay alive until the round ends.
    for (IHUISwitchEventListener* listener : listeners) {
        (void)listener->entityChanged(*this, reason);
    }
}

unsigned int HUISwitch::changeState(int index)
{
    // Also catches a button with too few states: a toggle with a single state asks for index 1 and
    // is refused before anything is marked or announced.
    if (index < 0 || static_cast<size_t>(index) >= m_States.size()) {
        return ERR_GENERAL;
    }
    // Marked before the write so that the release of this same press does not undo it. Listeners
    // and the timer are told before the write too, so currentValue() may still show the old value
    // to them.
    m_ChangedByPress = true;
    notifyListeners(IHUISwitchEventListener::SWITCH_STATE_CHANGED);
    (void)timerEvent(IHUISwitchEventListener::SWITCH_STATE_CHANGED);
    // The write may come back through the model at once: take the value
    // first, the vector may change meanwhile.
    const JVariant value = m_States[static_cast<size_t>(index)].first;
    return ParameterAccessor::setValue(modelData(0), value);
}

unsigned int HUISwitch::press()
{
    if (!m_Pressed) {
        // Set before the event runs, because the write inside it may return through
        // modelValueChanged at once, and that may clear the flag again.
        m_Pressed = true;
        (void)pressedEvent();
        (void)update(true, false);
    }
    return RES_NONE;
}

unsigned int HUISwitch::release()
{
    if (m_Pressed) {
        m_Pressed = false;
        (void)releasedEvent();
        (void)update(false, false);
    }
    return RES_NONE;
}

unsigned int HUISwitch::pressedEvent()
{
    switch (m_ButtonType) {
    case BUTTON_TOGGLE:
    case BUTTON_ON_ONLY:
        // If the key is already on, the press does nothing and a toggle waits for the release.
        // From off: press one writes state 1 and its release is skipped; press two changes nothing
        // and its release writes state 0.
        if (!isOnState()) {
            (void)changeState(1);
        }
        break;
    case BUTTON_CYCLE: {
        const int current = getCurrentState();
        int next = current + 1;
        // With three states the presses give 1, 2, 0. A value that matches no state starts again
        // at 0, and with no states changeState refuses the index.
        if (current < 0 || static_cast<size_t>(next) >= m_States.size()) {
            next = 0;
        }
        (void)changeState(next);
        break;
    }
    default:
        break;
    }
    return RES_NONE;
}

unsigned int HUISwitch::releasedEvent()
{
    if (m_ButtonType == BUTTON_TOGGLE && !m_ChangedByPress && isOnState()) {
        (void)changeState(0);
    }
    // Cleared last, since changeState(0) above has just set it and the next press must start
    // without it.
    m_ChangedByPress = false;
    return RES_NONE;
}

unsigned int HUISwitch::timerEvent(SwitchReason reason)
{
    if (m_pTimerObserver == nullptr) {
        return RES_NONE;
    }
    // If the start and stop reasons are the same, start wins and the timer is never stopped from
    // here.
    if (reason == m_TimerStartReason) {
        (void)getTimer(m_TimerId).start();
    } else if (reason == m_TimerStopReason) {
        (void)getTimer(m_TimerId).stop();
    }
    return RES_NONE;
}

unsigned int HUISwitch::registTimerEventObserver(IHUISwitchTimerObserver* observer, unsigned int interval,
                                                 unsigned int timerId, bool oneShot, SwitchReason startReason,
                                                 SwitchReason stopReason)
{
    m_pTimerObserver = observer;
    m_TimerInterval = interval;
    m_TimerId = timerId;
    m_TimerOneShot = oneShot;
    m_TimerStartReason = startReason;
    m_TimerStopReason = stopReason;
    // A null observer replaces the stored settings without adding a timer; timerEvent and onTimer
    // then do nothing.
    if (observer != nullptr) {
        return addTimer(timerId, interval, oneShot);
    }
    return RES_NONE;
}

unsigned int HUISwitch::unregistTimerEventObserver()
{
    (void)deleteTimer(m_TimerId, true);
    m_pTimerObserver = nullptr;
    return RES_NONE;
}

void HUISwitch::endPressUnheard()
{
    m_Pressed = false;
    m_ChangedByPress = false;
    m_PhysicallyPressed = false;
    // updateElement passes presses to the timer only when there are listeners, so the release is
    // passed on under the same condition. It stops a timer whose stop reason is the release.
    if (!m_Listeners.empty()) {
        (void)timerEvent(IHUISwitchEventListener::SWITCH_RELEASED);
    }
}

unsigned int HUISwitch::onTimer(unsigned int, unsigned int)
{
    if (m_pTimerObserver == nullptr) {
        return RES_NONE;
    }
    // A release that went to a service mode holding the element: the key
    // is up, so the press is over.
    if (m_Pressed && m_pSwitch != nullptr && !m_pSwitch->isConducted(nullptr)) {
        endPressUnheard();
        return RES_NONE;
    }
    // The lock silences the observer but does not stop the timer, so calls resume once the lock is
    // lifted if the timer is still running.
    if (m_InputLocked) {
        return RES_NONE;
    }
    (void)m_pTimerObserver->onTimerOfSwitch(this);
    return RES_NONE;
}

unsigned int HUISwitch::registerModelChangedObserver(IHUISwitchModelValueChangedObserver* observer)
{
    m_pModelObserver = observer;
    return RES_NONE;
}

unsigned int HUISwitch::unregisterModelChangedObserver()
{
    m_pModelObserver = nullptr;
    return RES_NONE;
}

unsigned int HUISwitch::forceLEDBlink(bool on, ILEDElement::LedBlinkType type, bool oneShot)
{
    if (m_pLED != nullptr) {
        (void)m_pLED->setLedBlink(on ? type : ILEDElement::BLINK_NONE, on ? oneShot : false);
    }
    return RES_NONE;
}

unsigned int HUISwitch::forceLEDOnOff(bool on)
{
    // Written past the states, so the next drawing of a state can replace it.
    if (m_pLED != nullptr) {
        (void)m_pLED->setColor(Expression::ColorFormat(on ? 0xFFFFFFFFu : 0u));
    }
    return RES_NONE;
}

unsigned int HUISwitch::forceLEDProperty(unsigned int period, unsigned char mode)
{
    if (m_pLED != nullptr) {
        // Zero is kept from the division, and the quotient has to fit one byte, which needs a
        // period of at least 40: 100 gives 100 and 40 gives 250, but 39 gives 256, which the mask
        // turns into 0. Periods above 10000 also give 0.
        const unsigned char slope = period == 0 ? 0 : static_cast<unsigned char>((10000u / period) & 0xFFu);
        (void)m_pLED->setFadeInOutSetting(slope, mode);
    }
    return RES_NONE;
}

bool HUISwitch::lockValue(const ModelFramework::IModelData& data) const
{
    return ParameterAccessor::value(&data, nullptr).toUInt32() != 0;
}

unsigned int HUISwitch::setInputLockFlagAddress(HUIString& address, unsigned int)
{
    (void)setParameterName(address, kLockSlot, true);
    ModelFramework::IModelData* lock = modelData(kLockSlot);
    // If the slot has no parameter, the present lock state is left as it was.
    if (lock != nullptr) {
        m_InputLocked = lock->value(false, nullptr, nullptr).toUInt32() != 0;
    }
    return RES_NONE;
}

unsigned int HUISwitch::updateElement(IHUIElement& element)
{
    // Elements report through whichever face: compare the faces.
    if (m_pLED != nullptr && dynamic_cast<ILEDElement*>(&element) == m_pLED) {
        return RES_NONE;
    }
    if (m_pSwitch == nullptr || dynamic_cast<ISwitchElement*>(&element) != m_pSwitch) {
        return ERR_FATAL;
    }
    unsigned int code = 0;
    const bool conducted = m_pSwitch->isConducted(&code);
    if (m_InputLocked) {
        // A locked key tells nobody, but its release still ends the press.
        if (m_Pressed && !conducted && !isFailure(code)) {
            endPressUnheard();
        }
        return RES_NONE;
    }
    // A failed reading says nothing about the contact, so the press state is left alone.
    if (isFailure(code)) {
        return ERR_FATAL;
    }
    // Must precede press(): its update reaches showState, which flashes one-shot blinks only while
    // this flag is set.
    m_PhysicallyPressed = conducted;
    // Only a difference from the handled state counts, so repeated reports of a held key do
    // nothing. The time stamp is taken first so that listeners called below can read it.
    if (conducted != m_Pressed) {
        m_TimeStamp = m_pSwitch->timestamp(nullptr);
        if (conducted) {
            (void)press();
        } else {
            (void)release();
        }
        // These come after press() or release(), so listeners hear SWITCH_STATE_CHANGED before the
        // SWITCH_PRESSED or SWITCH_RELEASED that caused it.
        if (!m_Listeners.empty()) {
            const SwitchReason reason =
                m_Pressed ? IHUISwitchEventListener::SWITCH_PRESSED : IHUISwitchEventListener::SWITCH_RELEASED;
            notifyListeners(reason);
            (void)timerEvent(reason);
        }
    }
    return RES_NONE;
}

unsigned int HUISwitch::modelValueChanged(unsigned int index, const ModelFramework::IModelData& data)
{
    if (index == kLockSlot) {
        m_InputLocked = lockValue(data);
        return RES_NONE;
    }
    bool fromPanel = false;
    const JVariant value = ParameterAccessor::value(&data, &fromPanel);
    // A value from elsewhere cancels the press in progress, so that letting go of the key does not
    // switch off what another source has just set. BUTTON_LISTENERS keeps its press, as its
    // listeners still need the release.
    if (!fromPanel && m_ButtonType != BUTTON_LISTENERS) {
        m_Pressed = false;
        m_ChangedByPress = false;
    }
    if (value != m_CurrentValue) {
        m_CurrentValue = value;
        (void)update(false, false);
    }
    // The observer is told even when the value is unchanged, and after m_CurrentValue and the LED
    // have been brought up to date.
    if (m_pModelObserver != nullptr) {
        (void)m_pModelObserver->modelChanged(this, index, data);
    }
    return RES_NONE;
}

// Uses m_pLED without a check for the steady look, so the caller must have made sure that it is
// connected, as update does.
void HUISwitch::showState(const LEDStateInfo& look, bool oneShotWhenHeld)
{
    const int blink = look.blinkType();
    const ILEDElement::LedBlinkType type = static_cast<ILEDElement::LedBlinkType>(blink);
    if (blink == 0) {
        (void)forceLEDBlink(false, kStopBlink, false);
        (void)m_pLED->setColor(look.colour());
    } else if (oneShotWhenHeld && isOnceBlink(blink)) {
        // With the key up, a one-shot look sends nothing: a value set from elsewhere causes no
        // flash and the LED stays as it is.
        if (m_PhysicallyPressed) {
            (void)forceLEDBlink(true, type, true);
        }
    } else {
        (void)forceLEDBlink(true, type, false);
    }
}

unsigned int HUISwitch::update(bool forced, bool)
{
    if (m_pLED == nullptr || !isVisible()) {
        return RES_NONE;
    }
    if (forced) {
        m_CurrentValue = ParameterAccessor::value(modelData(0), nullptr);
    }
    const int state = getCurrentState();
    if (state >= 0) {
        const LEDStateInfo& look = m_States[static_cast<size_t>(state)].second;
        if (m_Enabled) {
            // A disabled key darkens a steady look by sending black, but a blinking look only has
            // its blink stopped.
            showState(look, true);
        } else if (look.blinkType() == 0) {
            (void)m_pLED->setColor(Expression::ColorFormat(0u));
        } else {
            (void)forceLEDBlink(false, kStopBlink, false);
        }
        return RES_NONE;
    }
    if (m_Enabled) {
        // A value that fits no state borrows the look of state 0. Passing false makes even blink
        // types 6 to 10 run continuously, and the error code tells the caller that nothing
        // matched.
        if (!m_States.empty()) {
            showState(m_States[0].second, false);
        }
    } else {
        (void)forceLEDBlink(false, kStopBlink, false);
        (void)m_pLED->setColor(Expression::ColorFormat(0u));
    }
    return ERR_FATAL;
}

unsigned int HUISwitch::elementsMoved(const std::vector<IUnknownElement*>& elements)
{
    m_pSwitch = nullptr;
    m_pLED = nullptr;
    // The release of a key that has left will not arrive here, so a press in progress is dropped
    // and its timer stopped without telling the listeners.
    m_Pressed = false;
    m_ChangedByPress = false;
    if (m_pTimerObserver != nullptr) {
        (void)getTimer(m_TimerId).stop();
    }
    if (elements.empty()) {
        return RES_NONE;
    }
    m_pSwitch = getElementAs<ISwitchElement>("ISwitchElement", 0);
    m_pLED = getElementAs<ILEDElement>("ILEDElement", 1);
    // A key already held when it is connected is noted as down but not as pressed, so its next
    // report counts as a new press unless it is locked.
    m_PhysicallyPressed = m_pSwitch != nullptr ? m_pSwitch->isConducted(nullptr) : false;
    ModelFramework::IModelData* lock = modelData(kLockSlot);
    if (lock != nullptr) {
        m_InputLocked = lockValue(*lock);
    }
    (void)update(true, false);
    return RES_NONE;
}

unsigned int HUISwitch::reset()
{
    // With this type presses and releases write nothing until setButtonType is called again. The
    // states, the timer and model observers and the lock flag survive the reset.
    m_ButtonType = BUTTON_LISTENERS;
    m_Pressed = false;
    m_ChangedByPress = false;
    m_Enabled = false;
    m_TimeStamp = 0;
    m_CurrentValue = JVariant(0);
    m_Listeners.clear();
    (void)update(true, false);
    return RES_NONE;
}

}  // namespace HUISYSTEM
