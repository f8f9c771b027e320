/*
 * Ties one parameter or node address to a model and to the observers watching it. Reads pass
 * readCheck and then a lambda that calls the model with the stored numeric address; writes also
 * pass the user-level check. The object decides its own end: release deletes it once no observer
 * is registered and no notification is running, so it must live on the heap. After clearInterface
 * the address text still works, but reads and writes answer ERR_NOMODEL.
 */
#include "ModelFramework/Private_ModelData.h"

#include "ModelFramework/ModelFrameworkFunctions.h"

namespace ModelFramework {

const JVariant Private_ModelData::NullValue;

Private_ModelData::Private_ModelData(IPrivate_ModelDataInterface& model, const char* text,
                                     const std::vector<unsigned int>& number, unsigned int state)
    : m_State(state), m_Model(&model), m_Number(number), m_Notifying(0), m_Observers(4)
{
    if (text != nullptr) {
        m_Text = text;
        m_Root = getRootString(m_Text);
    }
    if (m_Number.size() < 3) {
        m_State = STATE_INVALID;
    }
    if (m_State == STATE_INVALID) {
        m_Model = nullptr;
    }
}

Private_ModelData::~Private_ModelData()
{
    if (m_Model != nullptr) {
        (void)m_Model->release(m_Number.data(), m_Number.size(), this);
    }
}

bool Private_ModelData::isUserLevelPermitted(uint8 tag) const
{
    // getRootString gives an empty root for a text without a second slash; it goes on as null,
    // which permits the write without asking the filter.
    return isUserLevelPermittedCore(m_Root.empty() ? nullptr : m_Root.c_str(), m_Number, tag);
}

unsigned int Private_ModelData::readCheck() const
{
    // An attached node answers ERR_NOTPARAMETER; clearInterface replaces the state, so a detached
    // one answers ERR_NOMODEL.
    if (m_State == STATE_NODE) {
        return ERR_NOTPARAMETER;
    }
    return m_Model == nullptr ? ERR_NOMODEL : 0;
}

template <typename Read>
JVariant Private_ModelData::readValue(unsigned int* err, Read read) const
{
    const unsigned int check = readCheck();
    if (check != 0) {
        if (err != nullptr) {
            *err = check;
        }
        return NullValue;
    }
    // Cleared before the read, because the model gets the same err pointer and may store its own
    // code there.
    if (err != nullptr) {
        *err = 0;
    }
    return read(m_Number.data(), m_Number.size());
}

template <typename Read>
unsigned int Private_ModelData::readNumber(unsigned int* err, Read read) const
{
    const unsigned int check = readCheck();
    if (check != 0) {
        if (err != nullptr) {
            *err = check;
        }
        return 0;
    }
    if (err != nullptr) {
        *err = 0;
    }
    return read(m_Number.data(), m_Number.size());
}

unsigned int Private_ModelData::valueType(unsigned int* err) const
{
    return readNumber(err, [&](const unsigned int* n, size_t w) { return m_Model->valueType(n, w, err); });
}

JVariant Private_ModelData::value(bool clearChanged, uint8* tagOut, unsigned int* err) const
{
    return readValue(err, [&](const unsigned int* n, size_t w) { return m_Model->value(n, w, clearChanged, tagOut, err); });
}

JVariant Private_ModelData::defaultValue(unsigned int* err) const
{
    return readValue(err, [&](const unsigned int* n, size_t w) { return m_Model->defaultValue(n, w, err); });
}

JVariant Private_ModelData::nominalValue(unsigned int* err) const
{
    return readValue(err, [&](const unsigned int* n, size_t w) { return m_Model->nominalValue(n, w, err); });
}

JVariant Private_ModelData::minimumValue(unsigned int* err) const
{
    return readValue(err, [&](const unsigned int* n, size_t w) { return m_Model->minimumValue(n, w, err); });
}

JVariant Private_ModelData::maximumValue(unsigned int* err) const
{
    return readValue(err, [&](const unsigned int* n, size_t w) { return m_Model->maximumValue(n, w, err); });
}

unsigned int Private_ModelData::scalingValue(unsigned int* err) const
{
    return readNumber(err, [&](const unsigned int* n, size_t w) { return m_Model->scalingValue(n, w, err); });
}

JVariant Private_ModelData::stepValue(unsigned int* err) const
{
    return readValue(err, [&](const unsigned int* n, size_t w) { return m_Model->stepValue(n, w, err); });
}

unsigned int Private_ModelData::kind(unsigned int* err) const
{
    // The check runs even with a stored kind, so a detached object reports ERR_NOMODEL instead of
    // the old kind.
    if (m_KindKnown && readCheck() == 0) {
        if (err != nullptr) {
            *err = 0;
        }
        return m_Kind;
    }
    // A local code shows a failure even when the caller passes a null err, so the kind is stored
    // only when the code is 0.
    unsigned int code = 0;
    const unsigned int kind =
        readNumber(&code, [&](const unsigned int* n, size_t w) { return m_Model->kind(n, w, &code); });
    if (err != nullptr) {
        *err = code;
    }
    if (code == 0 && m_Model != nullptr && m_Model->fixedKinds()) {
        m_Kind = kind;
        m_KindKnown = true;
    }
    return kind;
}

const char* Private_ModelData::address(unsigned int* err) const
{
    if (err != nullptr) {
        *err = m_Model != nullptr ? 0 : ERR_NOMODEL;
    }
    return m_Text.c_str();
}

size_t Private_ModelData::addressSize(unsigned int* err) const
{
    if (err != nullptr) {
        *err = m_Model != nullptr ? 0 : ERR_NOMODEL;
    }
    return m_Text.size() + 1;
}

unsigned int Private_ModelData::chVector(std::vector<unsigned int>& out) const
{
    return getChVector(m_Text, out);
}

unsigned int Private_ModelData::setValue(const JVariant& value, uint8 tag)
{
    if (m_Model == nullptr) {
        return ERR_NOMODEL;
    }
    if (m_State == STATE_NODE) {
        return ERR_NOTPARAMETER;
    }
    if (!isUserLevelPermitted(tag)) {
        // A refused write of the value already held stays silent.
        const JVariant current = m_Model->value(m_Number.data(), m_Number.size(), false, nullptr, nullptr);
        if (value != current) {
            (void)sendUserLevelWarning();
        }
        return ERR_NULLPOINTER;
    }
    return m_Model->setValue(m_Number.data(), m_Number.size(), value, tag);
}

unsigned int Private_ModelData::registerObserver(IModelDataObserver& observer)
{
    return m_Observers.add(&observer) ? 0 : 1;
}

unsigned int Private_ModelData::unregisterObserver(IModelDataObserver& observer)
{
    (void)m_Observers.remove(&observer);
    // Leaving does not delete the object, even for the last observer; that takes a later release.
    return 0;
}

unsigned int Private_ModelData::release()
{
    // Deleting during a walk would destroy the observer array being walked, so a release from
    // inside an observer's call does nothing; notify() tries again after its walk.
    if (m_Notifying == 0 && m_Observers.allFree()) {
        delete this;
    }
    return 0;
}

unsigned int Private_ModelData::clearInterface()
{
    if (m_Model == nullptr) {
        return ERR_INVALIDARG;
    }
    // Set before the walk, so observers already see STATE_INVALID while m_Model still points to
    // the model.
    m_State = STATE_INVALID;
    (void)notify(NOTIFY_MODEL_CHANGED);
    IPrivate_ModelDataInterface* model = m_Model;
    (void)model->release(m_Number.data(), m_Number.size(), this);
    // Must be null before release, since the destructor would otherwise call the model's release a
    // second time.
    m_Model = nullptr;
    return release();
}

unsigned int Private_ModelData::notify(unsigned int reason)
{
    // A count rather than a flag, since an observer may start another notification: the inner one
    // goes from 2 back to 1, and deletion stays blocked.
    ++m_Notifying;
    m_Observers.walk([&](IModelDataObserver* observer) { (void)observer->dataChanged(*this, reason); });
    --m_Notifying;
    return 0;
}

unsigned int Private_ModelData::notify()
{
    (void)notify(NOTIFY_VALUE_CHANGED);
    (void)release();
    // The object may be deleted by now, so no member may be used from here on, nor the pointer by
    // the caller.
    return 0;
}

} // namespace ModelFramework
