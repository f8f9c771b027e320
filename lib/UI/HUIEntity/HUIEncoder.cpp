/*
 * Turns reports from an encoder, its push switch and its touch sensor into parameter steps and
 * listener events. elementsMoved picks up the three elements, and updateElement then routes each
 * report to turned, pushed or touched by comparing element pointers. The pushed state is shared:
 * pushed stores it and turned reads it to choose the step size. A lock flag in a model slot of its
 * own shuts off all three paths while it is set.
 */
#include "UI/HUIEntity/HUIEncoder.h"

#include "ModelFramework/IModelData.h"
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "UI/HUISystem/hui_Result.h"

namespace HUISYSTEM {

namespace {

// The value is read both as unsigned and as signed, and a result other than 0 from either one
// locks the input. Only a value that gives 0 both ways unlocks it.
bool encoderLockValue(const ModelFramework::IModelData& data)
{
    const JVariant value = ParameterAccessor::value(&data, nullptr);
    return value.toUInt32(nullptr) != 0 || value.toInt32(nullptr) != 0;
}

}  // namespace

HUIEncoder::HUIEncoder(HUIView* view)
    : HUIEntity(view),
      m_pSwitch(nullptr),
      m_pEncoder(nullptr),
      m_pTouch(nullptr),
      m_Round(0),
      m_LastTicks(0),
      m_LastSpeed(0),
      m_Pressed(false),
      m_TimeStamp(0),
      m_Touched(false),
      m_pListener(nullptr),
      m_InputLocked(false)
{
}

HUIEncoder::~HUIEncoder() {}

unsigned int HUIEncoder::setEventListener(IHUIEncoderEventListener* listener)
{
    m_pListener = listener;
    return RES_NONE;
}

unsigned int HUIEncoder::setDefault()
{
    return ParameterAccessor::setDefault(modelData(0));
}

unsigned int HUIEncoder::setInputLockFlagAddress(const HUIString& address)
{
    (void)setParameterName(address, kLockSlot, true);
    // The flag is read at once, so a lock already set counts before any change is reported.
    // Without a model in the slot the previous state stays.
    if (ModelFramework::IModelData* lock = modelData(kLockSlot)) {
        m_InputLocked = encoderLockValue(*lock);
    }
    return RES_NONE;
}

void HUIEncoder::notify(IHUIEncoderEventListener::EncoderReason reason)
{
    if (m_pListener != nullptr) {
        (void)m_pListener->entityChanged(*this, reason);
    }
}

unsigned int HUIEncoder::turned()
{
    unsigned int code = 0;
    m_Round = m_pEncoder->round(&code);
    if (isFailure(code)) {
        return ERR_FATAL;
    }
    // Cleared before each call so that the check below sees only the result of that call.
    code = 0;
    m_LastTicks = static_cast<int>(m_pEncoder->lastticks(&code));
    if (isFailure(code)) {
        return ERR_FATAL;
    }
    // A report without clicks ends here: no step is made and the listener is not called.
    if (m_LastTicks == 0) {
        return RES_NONE;
    }
    code = 0;
    m_LastSpeed = m_pEncoder->lastspeed(&code);
    if (isFailure(code)) {
        return ERR_FATAL;
    }
    const Expression::FinenessOption fineness = m_Pressed ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL;
    // Without a bound parameter the step is skipped but the listener is still told, so an encoder
    // can work through events alone. A failed step returns before the listener hears of it.
    if (ModelFramework::IModelData* data = modelData(0)) {
        if (isFailure(ParameterAccessor::incDec(data, expression(0), m_LastTicks, m_LastSpeed, fineness))) {
            return ERR_FATAL;
        }
    }
    notify(IHUIEncoderEventListener::ENCODER_TURNED);
    return RES_NONE;
}

unsigned int HUIEncoder::pushed()
{
    unsigned int code = 0;
    const bool conducting = m_pSwitch->isConducted(&code);
    if (isFailure(code)) {
        return ERR_FATAL;
    }
    // Only a change counts: two reports in a row of a closed switch give one ENCODER_PRESSED.
    // State and time are stored before the call, so a listener that asks the entity sees the new
    // values.
    if (conducting != m_Pressed) {
        m_Pressed = conducting;
        m_TimeStamp = m_pSwitch->timestamp(nullptr);
        notify(conducting ? IHUIEncoderEventListener::ENCODER_PRESSED : IHUIEncoderEventListener::ENCODER_RELEASED);
    }
    return RES_NONE;
}

unsigned int HUIEncoder::touched()
{
    unsigned int code = 0;
    const bool touching = m_pTouch->isTouched(&code);
    if (isFailure(code)) {
        return ERR_FATAL;
    }
    if (touching != m_Touched) {
        m_Touched = touching;
        notify(IHUIEncoderEventListener::ENCODER_TOUCH_CHANGED);
    }
    return RES_NONE;
}

unsigned int HUIEncoder::updateElement(IHUIElement& element)
{
    // The null test is needed because a failed cast also gives null, and a foreign element would
    // then match a missing encoder.
    const bool isEncoder = m_pEncoder != nullptr && dynamic_cast<IEncoderElement*>(&element) == m_pEncoder;
    // Switch and touch reports are dropped unread while locked; only the encoder has a count to be
    // taken.
    if (m_InputLocked) {
        if (isEncoder) {
            // The clicks are taken so that they do not step the parameter
            // once the lock is released.
            unsigned int code = 0;
            (void)m_pEncoder->lastticks(&code);
            if (isFailure(code)) {
                return ERR_FATAL;
            }
        }
        return RES_NONE;
    }
    if (isEncoder) {
        return turned();
    }
    if (m_pSwitch != nullptr && dynamic_cast<ISwitchElement*>(&element) == m_pSwitch) {
        return pushed();
    }
    if (m_pTouch != nullptr && dynamic_cast<ITouchElement*>(&element) == m_pTouch) {
        return touched();
    }
    return RES_NONE;
}

unsigned int HUIEncoder::modelValueChanged(unsigned int index, const ModelFramework::IModelData& data)
{
    // Changes in other slots need no action, as the entity keeps no copy of the parameter's value.
    if (index == kLockSlot) {
        m_InputLocked = encoderLockValue(data);
    }
    return RES_NONE;
}

unsigned int HUIEncoder::elementsMoved(const std::vector<IUnknownElement*>& elements)
{
    // Cleared first so that no pointer to a former element is left when the list is empty.
    m_pSwitch = nullptr;
    m_pEncoder = nullptr;
    m_pTouch = nullptr;
    if (elements.empty()) {
        return RES_NONE;
    }
    // The elements are looked up by fixed index: encoder 0, switch 1, touch sensor 2.
    // updateElement allows for each of them being null.
    m_pEncoder = getElementAs<IEncoderElement>("IEncoderElement", 0);
    m_pSwitch = getElementAs<ISwitchElement>("ISwitchElement", 1);
    m_pTouch = getElementAs<ITouchElement>("ITouchElement", 2);
    if (ModelFramework::IModelData* lock = modelData(kLockSlot)) {
        m_InputLocked = encoderLockValue(*lock);
    }
    return RES_NONE;
}

// The listener is dropped too, so setEventListener has to be called again afterwards. The element
// pointers stay as elementsMoved left them.
unsigned int HUIEncoder::reset()
{
    m_Round = 0;
    m_LastTicks = 0;
    m_LastSpeed = 0;
    m_Pressed = false;
    m_TimeStamp = 0;
    m_Touched = false;
    m_pListener = nullptr;
    return RES_NONE;
}

}  // namespace HUISYSTEM
