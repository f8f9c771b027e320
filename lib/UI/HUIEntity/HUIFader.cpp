/*
 * Keeps a motor fader and a bound parameter in step in both directions. A hand's move comes in
 * through updateElement and faderMoved, is converted to an internal position and written to the
 * model under a source tag; a change from elsewhere comes in through modelValueChanged and drives
 * the motor through update. m_Position is the shared target of both directions. When a move is not
 * accepted, the target stays or is set to where the knob belongs, and a timer sends the knob there
 * after a delay. The element's resolution must be known before positions are converted, so
 * elementsMoved comes first.
 */
#include "UI/HUIEntity/HUIFader.h"

#include "Expression/IExpression.h"
#include "Expression/PrmAttribute.h"
#include "ModelFramework/IModelData.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "UI/HUISystem/hui_Result.h"

namespace HUISYSTEM {

namespace {

const unsigned short kFaderHeldBits = 0x0004;
// These bits overlap the position bits in 0x000C, and faderMoved tests them first. A status of
// 0x0001 is taken as a move, 0x0004 is turned away although it is also a position bit, and 0x0040
// is turned away because it is in neither mask.
const unsigned short kFaderNoMoveBits = 0x010C;
// The events that tell where the knob is; a move time alone tells nothing.
const unsigned short kFaderPositionBits = 0x009F;
const unsigned int kModelRefused = 0x8000000Bu;

// Without a model the range is 0 to 0 with a step of 1, so callers can pass the result to an
// expression without a null test of their own.
Expression::PrmAttribute faderAttributes(const ModelFramework::IModelData* data)
{
    Expression::PrmAttribute attributes;
    if (data == nullptr) {
        attributes.minimum = JVariant(0);
        attributes.maximum = JVariant(0);
        attributes.nominal = JVariant(0);
        attributes.defaultValue = JVariant(0);
        attributes.step = JVariant(1);
        attributes.scaling = 0;
        return attributes;
    }
    attributes.minimum = data->minimumValue(nullptr);
    attributes.maximum = data->maximumValue(nullptr);
    attributes.nominal = data->nominalValue(nullptr);
    attributes.defaultValue = data->defaultValue(nullptr);
    attributes.step = data->stepValue(nullptr);
    attributes.scaling = data->scalingValue(nullptr);
    return attributes;
}

}  // namespace

// The travel has two positions, 0 and 1, until elementsMoved reads the element's resolution.
HUIFader::HUIFader(HUIView* view)
    : HUIEntity(view),
      m_pFader(nullptr),
      m_pTouch(nullptr),
      m_Resolution(2),
      m_Position(0),
      m_Touched(false),
      m_pListener(nullptr),
      m_SourceTag(0),
      m_TimeOutPending(false),
      m_TimerId(kTimerBase),
      m_pLib(nullptr),
      m_Strip(0),
      m_InputLocked(false),
      m_HasDefault(false),
      m_Default(0),
      m_TimeOutCancel(false),
      m_GuardMode(false),
      m_GuardHolding(false)
{
}

HUIFader::~HUIFader() {}

unsigned int HUIFader::setEventListener(IHUIFaderEventListener* listener)
{
    m_pListener = listener;
    return RES_NONE;
}

unsigned int HUIFader::setFaderPositionLib(IFaderPositionLib* lib)
{
    m_pLib = lib;
    return 1;
}

unsigned int HUIFader::setChStripNo(unsigned int strip, unsigned char tag)
{
    m_Strip = strip;
    // 0 stands for no tag in modelValueChanged, so it cannot mark this fader's own writes. The
    // strip number has been stored by now even when the tag is turned away.
    if (tag == 0) {
        return ERR_OUT_OF_RANGE;
    }
    // The running timer has to be stopped under its old id, before m_TimerId is replaced below.
    // Its expiry would no longer match the new id.
    if (tag != m_SourceTag && m_TimeOutPending) {
        (void)getTimer(m_TimerId).stop();
        m_TimeOutPending = false;
    }
    m_SourceTag = tag;
    // One timer per tag: a second call must not merge two tags' bits.
    m_TimerId = kTimerBase | tag;
    return RES_NONE;
}

unsigned int HUIFader::setFaderGuardMode(bool on)
{
    m_GuardMode = on;
    // Ends a hold in either case, so update and onTimer may drive the motor again.
    m_GuardHolding = false;
    return RES_NONE;
}

// Makes the next expiry pass without moving the knob. armTimeOut clears the flag, so it has to be
// set after the timer was armed.
unsigned int HUIFader::setTimeOutCancel(bool on)
{
    m_TimeOutCancel = on;
    return RES_NONE;
}

bool HUIFader::lockValue(const ModelFramework::IModelData& data) const
{
    const JVariant value = ParameterAccessor::value(&data, nullptr);
    return value.toUInt32(nullptr) != 0 || value.toInt32(nullptr) != 0;
}

unsigned int HUIFader::setInputLockFlagAddress(const HUIString& address)
{
    (void)setParameterName(address, kLockSlot, true);
    if (ModelFramework::IModelData* lock = modelData(kLockSlot)) {
        m_InputLocked = lockValue(*lock);
    }
    return RES_NONE;
}

// Fixes the knob to one position: update drives it there, and faderMoved sends it back after a
// hand's move without writing the model. Without a position library nothing is stored.
unsigned int HUIFader::setDefaultPosition(unsigned int position)
{
    if (m_pLib == nullptr) {
        return RES_NONE;
    }
    m_Position = position;
    m_Default = position;
    m_HasDefault = true;
    (void)update(false, false);
    return RES_NONE;
}

unsigned int HUIFader::setDefaultMMSPosition(const JVariant& value)
{
    Expression::IExpression* expr = expression(0);
    if (m_pLib == nullptr || expr == nullptr) {
        return RES_NONE;
    }
    unsigned int position = 0;
    (void)expr->toRatio(position, m_Resolution, value, faderAttributes(modelData(0)));
    return setDefaultPosition(position);
}

// Only lifts the hold; the knob stays where it is until the next update.
unsigned int HUIFader::clearDefaultPosition()
{
    m_Default = 0;
    m_HasDefault = false;
    return RES_NONE;
}

unsigned int HUIFader::setPosition(unsigned int position)
{
    if (position == m_Position) {
        return RES_NONE;
    }
    m_Position = position;
    (void)ParameterAccessor::setPosition(modelData(0), expression(0), position, m_Resolution, m_SourceTag);
    // The forced update reads the position back from the model, so a value the parameter rounded
    // moves the knob to the rounded place, not to the one asked for.
    return isFailure(update(true, false)) ? ERR_FATAL : RES_NONE;
}

// Asks the element where the knob is now, which can differ from m_Position while a hand or the
// motor is moving it.
unsigned int HUIFader::getCurrentValue(JVariant& out) const
{
    if (m_pFader == nullptr || m_pLib == nullptr) {
        return ERR_GENERAL;
    }
    unsigned int code = 0;
    const unsigned int raw = m_pFader->currentPosition(&code);
    if (isFailure(code)) {
        return ERR_GENERAL;
    }
    const unsigned short internal =
        m_pLib->faderDataToInternal(0, static_cast<int>(m_Strip), static_cast<unsigned short>(raw));
    return ParameterAccessor::positionToValue(out, modelData(0), expression(0), internal, m_Resolution);
}

// Leaves out untouched without a library or an expression and still returns RES_NONE, so the
// caller has to preset it.
unsigned int HUIFader::getNominalPosition(unsigned int& out) const
{
    Expression::IExpression* expr = expression(0);
    if (m_pLib != nullptr && expr != nullptr) {
        const Expression::PrmAttribute attributes = faderAttributes(modelData(0));
        (void)expr->toRatio(out, m_Resolution, attributes.nominal, attributes);
    }
    return RES_NONE;
}

// Converts the position to a raw value first and then rounds it to one the parameter can take.
// Without an expression out is left as it was.
unsigned int HUIFader::internalValueToMemoryValue(ModelFramework::IModelData* data, Expression::IExpression* expr,
                                                  unsigned int internal, JVariant& out) const
{
    if (expr == nullptr) {
        return RES_NONE;
    }
    const Expression::PrmAttribute attributes = faderAttributes(data);
    JVariant raw;
    (void)expr->fromRatio(raw, internal, m_Resolution, attributes);
    (void)expr->rounding(out, raw, attributes, Expression::FINENESS_NORMAL);
    return RES_NONE;
}

unsigned int HUIFader::memoryValueToInternalValue(ModelFramework::IModelData* data, Expression::IExpression* expr,
                                                  JVariant& value, unsigned int& out) const
{
    if (expr == nullptr) {
        return RES_NONE;
    }
    (void)expr->toRatio(out, m_Resolution, value, faderAttributes(data));
    return RES_NONE;
}

// True when the position, converted and rounded, gives the value the model already holds. Without
// a model or an expression it is true as well.
bool HUIFader::isUpdateMMSMemory(ModelFramework::IModelData* data, Expression::IExpression* expr,
                                 unsigned int internal) const
{
    if (data == nullptr || expr == nullptr) {
        return true;
    }
    JVariant value;
    (void)internalValueToMemoryValue(data, expr, internal, value);
    return value == data->value(false, nullptr, nullptr);
}

// The position is limited before it is narrowed to 16 bits; otherwise 65536 would wrap to 0 and
// send the knob to the other end.
unsigned short HUIFader::toFader(unsigned int internal) const
{
    const unsigned int position = withinTravel(internal);
    if (m_pLib == nullptr) {
        return static_cast<unsigned short>(position);
    }
    return m_pLib->internalDataToFader(0, static_cast<int>(m_Strip), static_cast<unsigned short>(position));
}

// With a resolution of 1024, 1023 stays and 1024 becomes 1023. A resolution of 0 is handled apart,
// because 0 - 1 would wrap to the largest unsigned value.
unsigned int HUIFader::withinTravel(unsigned int position) const
{
    if (position < m_Resolution) {
        return position;
    }
    return m_Resolution > 0 ? m_Resolution - 1 : 0;
}

// A timer still running is stopped first, so each further move starts the delay anew and the knob
// returns only once the moves end. An earlier cancel is cleared so that it does not swallow this
// return.
void HUIFader::armTimeOut()
{
    if (m_TimeOutPending) {
        (void)getTimer(m_TimerId).stop();
    }
    (void)addTimer(m_TimerId, kReturnMs, true);
    (void)getTimer(m_TimerId).start();
    m_TimeOutPending = true;
    m_TimeOutCancel = false;
}

unsigned int HUIFader::faderMoved()
{
    const unsigned short status = m_pFader->status(nullptr);
    if (m_GuardMode) {
        if ((status & kFaderHeldBits) != 0) {
            // While this is set, update and onTimer leave the motor alone. The motor is told to
            // stay at its current position, so it holds the knob where it is.
            m_GuardHolding = true;
            unsigned int code = 0;
            const unsigned int current = withinTravel(m_pFader->currentPosition(&code));
            if (!isFailure(code)) {
                (void)m_pFader->setPosition(static_cast<int>(current), 0, true);
            }
            if (m_pListener != nullptr) {
                (void)m_pListener->entityChanged(*this, IHUIFaderEventListener::FADER_GUARD_HELD);
            }
        }
        // The held bit is part of this mask, so the report that began the hold cannot end it.
        if ((status & kFaderNoMoveBits) == 0) {
            m_GuardHolding = false;
        }
    }
    if ((status & kFaderNoMoveBits) != 0 || (status & kFaderPositionBits) == 0) {
        return RES_NONE;
    }
    unsigned int code = 0;
    const unsigned int raw = m_pFader->position(&code);
    if (isFailure(code)) {
        return ERR_FATAL;
    }
    // A report past the travel (a glitch, a sensor read past its end) is
    // taken at the travel's end: it must never become a target.
    const unsigned int internal = withinTravel(
        m_pLib != nullptr ? m_pLib->faderDataToInternal(0, static_cast<int>(m_Strip), static_cast<unsigned short>(raw))
                          : raw);
    // A report answering a move sent to this motor, by this entity or by
    // the element itself (a link reset, an entity leaving), is that move's
    // echo, not a hand's. Each answer pairs with its own move: a move sent
    // before an earlier one was answered keeps its own answer.
    if (m_pFader->movesAnswered() != 0) {
        return RES_NONE;
    }
    // The knob is already at the target, so neither the model nor the listener is troubled.
    if (internal == m_Position) {
        return RES_NONE;
    }
    bool cancel = false;
    if (m_pListener != nullptr) {
        (void)m_pListener->faderMoved(*this, cancel);
    }
    // The listener's veto comes before the default position and before any write to the model. The
    // nominal position becomes the target, or 0 if none can be worked out.
    if (cancel) {
        unsigned int nominal = 0;
        (void)getNominalPosition(nominal);
        m_Position = nominal;
        armTimeOut();
        return RES_NONE;
    }
    if (m_HasDefault) {
        armTimeOut();
        m_Position = m_Default;
        return RES_NONE;
    }
    const unsigned int result =
        ParameterAccessor::setPosition(modelData(0), expression(0), internal, m_Resolution, m_SourceTag);
    // m_Position is left alone, so the timer returns the knob to the last accepted place: with a
    // target of 300 and a hand's move to 700, the knob goes back to 300.
    if (result == kModelRefused) {
        armTimeOut();
        return RES_NONE;
    }
    if (isFailure(result)) {
        // The knob goes back to where the parameter is, not to the bottom.
        armTimeOut();
        if (modelData(0) != nullptr) {
            m_Position = ParameterAccessor::position(modelData(0), expression(0), m_Resolution, nullptr);
        }
        return RES_NONE;
    }
    // Only an accepted move becomes the target. The motor gets no command, as the knob is already
    // there.
    m_Position = internal;
    if (m_pListener != nullptr) {
        (void)m_pListener->entityChanged(*this, IHUIFaderEventListener::FADER_MOVED);
    }
    return RES_NONE;
}

unsigned int HUIFader::onTimer(unsigned int timerId, unsigned int)
{
    // An expiry that was already under way when modelValueChanged or setChStripNo dropped the
    // return is ignored here.
    if (timerId != m_TimerId || !m_TimeOutPending) {
        return RES_NONE;
    }
    m_TimeOutPending = false;
    if (m_TimeOutCancel) {
        m_TimeOutCancel = false;
        return RES_NONE;
    }
    // The target is read now and not when the timer was armed, so a position set during the delay
    // is the one used.
    if (m_pFader != nullptr && !m_GuardHolding) {
        (void)m_pFader->setPosition(toFader(m_Position), 0, false);
    }
    return RES_NONE;
}

unsigned int HUIFader::touchSensed()
{
    unsigned int code = RES_NONE;
    const bool touching = m_pTouch->isTouched(&code);
    if (isFailure(code)) {
        return ERR_FATAL;
    }
    if (touching != m_Touched) {
        m_Touched = touching;
        if (m_pListener != nullptr) {
            (void)m_pListener->entityChanged(*this, IHUIFaderEventListener::FADER_TOUCH_CHANGED);
        }
    }
    return RES_NONE;
}

unsigned int HUIFader::modelValueChanged(unsigned int index, const ModelFramework::IModelData& data)
{
    if (index == kLockSlot) {
        m_InputLocked = lockValue(data);
        // Moves made while locked were dropped, so the knob may be away from the parameter; the
        // forced update brings it back.
        if (!m_InputLocked) {
            (void)update(true, false);
        }
        return RES_NONE;
    }
    unsigned char tag = 0;
    (void)data.value(false, &tag, nullptr);
    // A change with this fader's own tag is the echo of its write. Following it would drive the
    // motor against the hand that is moving the knob.
    if (m_SourceTag != 0 && tag == m_SourceTag) {
        return RES_NONE;
    }
    const unsigned int p = ParameterAccessor::position(&data, expression(0), m_Resolution, nullptr);
    if (p == m_Position) {
        return RES_NONE;
    }
    m_Position = p;
    // The new position is sent right below, so a return still waiting has nothing left to do.
    m_TimeOutPending = false;
    (void)getTimer(m_TimerId).stop();
    const unsigned int result = update(false, false);
    return isFailure(result) ? ERR_FATAL : RES_NONE;
}

unsigned int HUIFader::update(bool forced, bool)
{
    // A forced update takes the target from the model again; otherwise m_Position is used as the
    // caller left it. Without a model or an expression the default applies, which is 0 when none
    // is set.
    if (forced) {
        if (modelData(0) != nullptr && expression(0) != nullptr) {
            m_Position = ParameterAccessor::position(modelData(0), expression(0), m_Resolution, nullptr);
        } else {
            m_Position = m_Default;
        }
    }
    // A hidden fader has its target brought up to date by now but does not move the motor.
    if (!isVisible()) {
        return RES_NONE;
    }
    unsigned int result = RES_NONE;
    if (m_pFader != nullptr) {
        // A default position wins over what was just read from the model.
        if (m_HasDefault) {
            m_Position = m_Default;
        }
        if (!m_GuardHolding) {
            result = m_pFader->setPosition(toFader(m_Position), 0, forced);
        }
    }
    return result;
}

unsigned int HUIFader::updateElement(IHUIElement& element)
{
    if (m_InputLocked) {
        return RES_NONE;
    }
    if (m_pFader != nullptr && dynamic_cast<IFaderElement*>(&element) == m_pFader) {
        return faderMoved();
    }
    if (m_pTouch != nullptr && dynamic_cast<ITouchElement*>(&element) == m_pTouch) {
        return touchSensed();
    }
    return RES_NONE;
}

unsigned int HUIFader::elementsMoved(const std::vector<IUnknownElement*>& elements)
{
    m_pFader = nullptr;
    m_pTouch = nullptr;
    if (elements.empty()) {
        return RES_NONE;
    }
    m_pFader = getElementAs<IFaderElement>("IFaderElement", 0);
    m_pTouch = getElementAs<ITouchElement>("ITouchElement", 1);
    // Has to come before the forced update below, which scales the parameter's position by this
    // resolution.
    if (m_pFader != nullptr) {
        m_Resolution = m_pFader->resolution(nullptr);
    }
    if (ModelFramework::IModelData* lock = modelData(kLockSlot)) {
        m_InputLocked = lockValue(*lock);
    }
    const unsigned int result = update(true, false);
    return isFailure(result) ? ERR_FATAL : result;
}

// With a resolution of 0 withinTravel gives 0 for any position, so the update sends a visible
// fader that is not held to internal position 0. The resolution is read again only in
// elementsMoved.
unsigned int HUIFader::reset()
{
    m_Resolution = 0;
    m_Position = 0;
    m_Touched = false;
    m_pListener = nullptr;
    (void)update(true, false);
    return RES_NONE;
}

}  // namespace HUISYSTEM
