/*
 * Forwards each data operation to the object held, or gives a fixed answer when the handle is
 * empty. An empty handle reports ERR_NOMODEL wherever an operation has an error code to give. The
 * object arrives through the constructor or initialize and is released exactly once: by release,
 * by the next initialize or by the destructor.
 */
#include "ModelFramework/TempModelData.h"

namespace ModelFramework {

namespace {

const JVariant kInvalid;
const JVariant kStepOne(1);

// Answer of an empty handle: stores ERR_NOMODEL if the caller asked for a code and passes the
// neutral value through.
template <typename T>
T empty(unsigned int* err, T answer)
{
    if (err != nullptr) {
        *err = ERR_NOMODEL;
    }
    return answer;
}

} // namespace

// Takes over the caller's claim on data without registering one of its own; the destructor gives
// it back.
TempModelData::TempModelData(IModelData* data) : m_Data(data) {}

TempModelData::~TempModelData()
{
    (void)release();
}

unsigned int TempModelData::initialize(IModelData* data)
{
    if (m_Data != nullptr) {
        (void)m_Data->release();
        m_Data = nullptr;
    }
    m_Data = data;
    return 0;
}

unsigned int TempModelData::release()
{
    if (m_Data == nullptr) {
        return ERR_NOMODEL;
    }
    // The member is cleared before the call, so the handle is already empty while the object
    // releases itself, and a later release or the destructor cannot release it twice.
    IModelData* data = m_Data;
    m_Data = nullptr;
    return data->release();
}

unsigned int TempModelData::state() const
{
    return m_Data != nullptr ? m_Data->state() : STATE_INVALID;
}

bool TempModelData::isUserLevelPermitted(uint8 tag) const
{
    // With no object there is nothing to restrict, so the answer is true for every tag.
    return m_Data != nullptr ? m_Data->isUserLevelPermitted(tag) : true;
}

unsigned int TempModelData::valueType(unsigned int* err) const
{
    return m_Data != nullptr ? m_Data->valueType(err) : empty(err, 0u);
}

const char* TempModelData::address(unsigned int* err) const
{
    // The type is named because a bare nullptr would make T std::nullptr_t instead of const char*.
    return m_Data != nullptr ? m_Data->address(err) : empty<const char*>(err, nullptr);
}

size_t TempModelData::addressSize(unsigned int* err) const
{
    return m_Data != nullptr ? m_Data->addressSize(err) : empty<size_t>(err, 0);
}

unsigned int TempModelData::chVector(std::vector<unsigned int>& out) const
{
    if (m_Data == nullptr) {
        // Cleared so that the caller does not go on with the channels of an earlier call.
        out.clear();
        return ERR_NOMODEL;
    }
    return m_Data->chVector(out);
}

unsigned int TempModelData::setValue(const JVariant& value, uint8 tag)
{
    return m_Data != nullptr ? m_Data->setValue(value, tag) : ERR_NOMODEL;
}

JVariant TempModelData::value(bool clearChanged, uint8* tagOut, unsigned int* err) const
{
    return m_Data != nullptr ? m_Data->value(clearChanged, tagOut, err) : empty(err, kInvalid);
}

JVariant TempModelData::defaultValue(unsigned int* err) const
{
    return m_Data != nullptr ? m_Data->defaultValue(err) : empty(err, kInvalid);
}

JVariant TempModelData::nominalValue(unsigned int* err) const
{
    return m_Data != nullptr ? m_Data->nominalValue(err) : empty(err, kInvalid);
}

JVariant TempModelData::minimumValue(unsigned int* err) const
{
    return m_Data != nullptr ? m_Data->minimumValue(err) : empty(err, kInvalid);
}

JVariant TempModelData::maximumValue(unsigned int* err) const
{
    return m_Data != nullptr ? m_Data->maximumValue(err) : empty(err, kInvalid);
}

unsigned int TempModelData::scalingValue(unsigned int* err) const
{
    // 1 leaves a value unchanged when it is used as a factor; 0 would wipe it out.
    return m_Data != nullptr ? m_Data->scalingValue(err) : empty(err, 1u);
}

JVariant TempModelData::stepValue(unsigned int* err) const
{
    // A step of 1 keeps code that counts up or down moving, where an invalid value would give it
    // no increment.
    return m_Data != nullptr ? m_Data->stepValue(err) : empty(err, kStepOne);
}

unsigned int TempModelData::kind(unsigned int* err) const
{
    return m_Data != nullptr ? m_Data->kind(err) : empty(err, 0u);
}

unsigned int TempModelData::registerObserver(IModelDataObserver& observer)
{
    return m_Data != nullptr ? m_Data->registerObserver(observer) : ERR_NOMODEL;
}

unsigned int TempModelData::unregisterObserver(IModelDataObserver& observer)
{
    return m_Data != nullptr ? m_Data->unregisterObserver(observer) : ERR_NOMODEL;
}

} // namespace ModelFramework
