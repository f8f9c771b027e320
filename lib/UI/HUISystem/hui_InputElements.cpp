/*
 * Keeps the last reported state of the panel's controls and passes reports on to registered
 * observers. The notify() methods are the way in: they store the new values before calling
 * elementStateChanged(), so an observer that reads back through the element finds the new state.
 * In the other direction, the encoder and fader elements reach the hardware side through an
 * application interface pointer, which they check for null before use. Which observer hears a
 * report differs from element to element.
 */
#include "UI/HUISystem/hui_InputElements.h"

namespace HUISYSTEM {

// The switch lets a displaced second observer leave on its own.
AppSwitchElement::AppSwitchElement()
    : SingleFaceElement<ISwitchElement>("ISwitchElement", ElementObservers::DISPLACING, true),
      m_Pressed(false),
      m_TimeStamp(0)
{
}

bool AppSwitchElement::isConducted(unsigned int* status) const
{
    setStatus(status, 0);
    return m_Pressed;
}

unsigned int AppSwitchElement::timestamp(unsigned int* status) const
{
    setStatus(status, 0);
    return m_TimeStamp;
}

bool AppSwitchElement::notify(bool pressed, unsigned int timeStamp)
{
    // A repeated report changes nothing, the time stamp included: pressed at 100 and again at 150
    // keeps 100. timestamp() is therefore the time of the last change.
    if (pressed == m_Pressed) {
        return true;
    }
    m_Pressed = pressed;
    m_TimeStamp = timeStamp;
    if (IHUIElementObserver* observer = m_Observers.target()) {
        (void)observer->elementStateChanged(static_cast<ISwitchElement&>(*this));
    }
    return true;
}

AppTouchElement::AppTouchElement()
    : SingleFaceElement<ITouchElement>("ITouchElement", ElementObservers::EXCLUSIVE, false), m_Touched(false)
{
}

bool AppTouchElement::isTouched(unsigned int* status) const
{
    setStatus(status, 0);
    return m_Touched;
}

bool AppTouchElement::notify(bool touched)
{
    // Only a change goes on. m_Touched starts false, so a first report of no touch is silent.
    if (touched == m_Touched) {
        return true;
    }
    m_Touched = touched;
    // Only the first observer hears a touch.
    if (IHUIElementObserver* observer = m_Observers.first()) {
        (void)observer->elementStateChanged(static_cast<ITouchElement&>(*this));
    }
    return true;
}

AppEncoderElement::AppEncoderElement(unsigned char encoder, int round, PLIO::AppEncoder_PrivateInterface* app)
    : SingleFaceElement<IEncoderElement>("IEncoderElement", ElementObservers::EXCLUSIVE, false),
      m_Encoder(encoder),
      m_pApp(app),
      m_Round(round)
{
}

unsigned int AppEncoderElement::round(unsigned int* status) const
{
    // The status becomes 0 only past the null check, although the value itself is held here.
    setStatus(status, kElementInvalid);
    if (m_pApp == nullptr) {
        return 0;
    }
    setStatus(status, 0);
    return static_cast<unsigned int>(m_Round);
}

unsigned int AppEncoderElement::lastticks(unsigned int* status) const
{
    // This preset stands when there is no application; otherwise the same status pointer goes on
    // to its lastticks().
    setStatus(status, kElementInvalid);
    return m_pApp == nullptr ? 0 : m_pApp->lastticks(m_Encoder, status);
}

unsigned int AppEncoderElement::lastspeed(unsigned int* status) const
{
    setStatus(status, kElementInvalid);
    return m_pApp == nullptr ? 0 : m_pApp->lastspeed(m_Encoder, status);
}

// Nothing is stored or compared, so every report goes to the observer, which can fetch the ticks
// and speed through lastticks() and lastspeed().
bool AppEncoderElement::notify()
{
    if (IHUIElementObserver* observer = m_Observers.target()) {
        (void)observer->elementStateChanged(static_cast<IEncoderElement&>(*this));
    }
    return true;
}

AppFaderElement::AppFaderElement(unsigned long long fader, PLIO::AppFader_PrivateInterface* app)
    : SingleFaceElement<IFaderElement>("IFaderElement", ElementObservers::DISPLACING, false),
      m_Fader(fader),
      m_Target(0),
      m_Current(0),
      m_MoveTime(0),
      m_Status(0),
      m_Mode(0),
      m_Indiv(),
      m_pApp(app),
      m_Answered(0)
{
}

unsigned int AppFaderElement::unregisterObserver(IHUIElementObserver& observer)
{
    // On failure the fader is not moved. Past this point the observer is already removed, even if
    // a null m_pApp still makes the result kElementInvalid.
    if (m_Observers.unregisterFirst(observer) != 0) {
        return kElementInvalid;
    }
    // The fader goes back to where its parameter put it.
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    (void)m_pApp->setPosition(static_cast<unsigned long>(m_Fader), static_cast<unsigned int>(m_Target), true);
    return 0;
}

unsigned int AppFaderElement::resolution(unsigned int* status) const
{
    setStatus(status, kElementInvalid);
    if (m_pApp == nullptr) {
        return 0;
    }
    setStatus(status, 0);
    return m_pApp->resolution();
}

unsigned int AppFaderElement::setPosition(int position, unsigned char mode, bool force)
{
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    if (position < 0) {
        position = 0;
    }
    // Saves a call when the target is unchanged. notify() also moves m_Target: after a report of
    // 620 to the first observer, a request for 500 goes out even if 500 was the last one made.
    if (!force && position == m_Target) {
        return 0;
    }
    // Stored before the application is asked, so position() gives the new target even when the
    // call below returns false.
    m_Target = position;
    m_Mode = mode;
    return m_pApp->setPosition(static_cast<unsigned long>(m_Fader), static_cast<unsigned int>(position), mode) ? 1 : 0;
}

unsigned int AppFaderElement::setIndivParameter(unsigned char* block, unsigned char length)
{
    if (m_pApp == nullptr) {
        return kElementInvalid;
    }
    const unsigned char kept = length < kIndivSize ? length : kIndivSize;
    // A null block copies nothing, so m_Indiv goes out with the bytes of earlier calls. A short
    // block likewise leaves the later bytes unchanged.
    for (unsigned char i = 0; block != nullptr && i < kept; ++i) {
        m_Indiv[i] = block[i];
    }
    return m_pApp->setIndivParam(static_cast<unsigned long>(m_Fader), m_Indiv, length) ? 1 : 0;
}

unsigned int AppFaderElement::position(unsigned int* status) const
{
    setStatus(status, kElementInvalid);
    if (m_pApp == nullptr) {
        return 0;
    }
    setStatus(status, 0);
    // This is the target, not the reported place given by currentPosition(). The two can differ
    // until a report comes in, or while a second observer is registered.
    return static_cast<unsigned int>(m_Target);
}

unsigned int AppFaderElement::currentPosition(unsigned int* status) const
{
    setStatus(status, kElementInvalid);
    if (m_pApp == nullptr) {
        return 0;
    }
    setStatus(status, 0);
    return m_Current;
}

unsigned short AppFaderElement::status(unsigned int* status) const
{
    setStatus(status, kElementInvalid);
    if (m_pApp == nullptr) {
        return 0;
    }
    setStatus(status, 0);
    return m_Status;
}

unsigned int AppFaderElement::moveTime(unsigned int* status) const
{
    setStatus(status, kElementInvalid);
    if (m_pApp == nullptr) {
        return 0;
    }
    setStatus(status, 0);
    return m_MoveTime;
}

size_t AppFaderElement::calibrateSamplingCount() const
{
    return m_pApp == nullptr ? 0 : m_pApp->calibrateSamplingCount();
}

unsigned int AppFaderElement::setCalibrateSampling(const unsigned short* samples, size_t count)
{
    return m_pApp != nullptr && m_pApp->setCalibrateSampling(static_cast<unsigned long>(m_Fader), samples, count)
               ? 0
               : kElementInvalid;
}

unsigned int AppFaderElement::setCalibratePoints(const float* points, size_t count)
{
    return m_pApp != nullptr && m_pApp->setCalibratePoints(static_cast<unsigned long>(m_Fader), points, count)
               ? 0
               : kElementInvalid;
}

bool AppFaderElement::notify(unsigned int current, unsigned int moveTime, unsigned short status, unsigned int answered)
{
    m_Current = current;
    m_MoveTime = moveTime;
    m_Status = status;
    m_Answered = answered;
    // With a second observer the first hears nothing. For a target of 500 and a report of 900,
    // m_Current becomes 900 and m_Target stays 500, which reset() can send again.
    if (IHUIElementObserver* second = m_Observers.second()) {
        // A service mode moves the fader: the target stays.
        (void)second->elementStateChanged(static_cast<IFaderElement&>(*this));
        return true;
    }
    if (IHUIElementObserver* first = m_Observers.first()) {
        // Set before the call, so position() already matches when the first observer reads it.
        // With no observer the target stays as it was.
        m_Target = static_cast<int>(current);
        (void)first->elementStateChanged(static_cast<IFaderElement&>(*this));
    }
    return true;
}

// Sends the stored target again without changing it. The result is false only for a null m_pApp;
// the application's own answer is not passed on.
bool AppFaderElement::reset()
{
    if (m_pApp == nullptr) {
        return false;
    }
    (void)m_pApp->setPosition(static_cast<unsigned long>(m_Fader), static_cast<unsigned int>(m_Target), false);
    return true;
}

AppTouchPanelElement::AppTouchPanelElement(unsigned char, PLIO::AppTouchPanel_PrivateInterface*)
    : SingleFaceElement<ITouchPanelElement>("ITouchPanelElement", ElementObservers::EXCLUSIVE, false),
      m_Status(0),
      m_X(0),
      m_Y(0),
      m_Z(0),
      m_Elapsed(0)
{
}

// Values are not compared with the last ones, so an identical report is passed on too.
bool AppTouchPanelElement::notify(unsigned short x, unsigned short y, unsigned char z, unsigned int elapsed,
                                  unsigned char status)
{
    m_X = x;
    m_Y = y;
    m_Z = z;
    m_Elapsed = elapsed;
    m_Status = status;
    if (IHUIElementObserver* observer = m_Observers.target()) {
        (void)observer->elementStateChanged(static_cast<ITouchPanelElement&>(*this));
    }
    return true;
}

// Offers no typed face, so it keeps its own observer list, to which the registration methods below
// forward.
AppVolumeElement::AppVolumeElement() : m_Observers(ElementObservers::EXCLUSIVE), m_Value(0) {}

unsigned int AppVolumeElement::queryInterface(const char*, IHUIElement*&)
{
    return kElementInvalid;  // no typed face; `out` stays as it was
}

unsigned int AppVolumeElement::registerObserver(IHUIElementObserver& observer)
{
    return m_Observers.registerFirst(observer);
}

unsigned int AppVolumeElement::unregisterObserver(IHUIElementObserver& observer)
{
    return m_Observers.unregisterFirst(observer);
}

unsigned int AppVolumeElement::registerSecondObserver(IHUIElementObserver& observer)
{
    return m_Observers.registerSecond(observer);
}

unsigned int AppVolumeElement::unregisterSecondObserver(IHUIElementObserver& observer)
{
    return m_Observers.unregisterSecond(observer, false);
}

bool AppVolumeElement::notify(unsigned char value)
{
    m_Value = value;
    // Only the first observer is told, even when the value has not changed; a second one can
    // register but gets no call from here.
    if (IHUIElementObserver* observer = m_Observers.first()) {
        (void)observer->elementStateChanged(static_cast<IUnknownElement&>(*this));
    }
    return true;
}

}  // namespace HUISYSTEM
