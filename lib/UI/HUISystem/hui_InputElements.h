// Input elements over the switch and touch-sense applications: they keep the
// last state and report edges only.
#ifndef UI_HUISYSTEM_HUI_INPUTELEMENTS_H
#define UI_HUISYSTEM_HUI_INPUTELEMENTS_H

#include "UI/HUISystem/hui_AppPrivateInterfaces.h"
#include "UI/HUISystem/hui_Element.h"

#include <cstring>

namespace HUISYSTEM {

// An element with one typed face: answers the face's interface name and
// keeps its observers in the given style.
template <typename Face>
class SingleFaceElement : public IUnknownElement, public Face {
public:
    // The name must match exactly. `out` is cleared before the comparison, so a null or unknown
    // name leaves the caller with a null pointer as well as kElementInvalid.
    unsigned int queryInterface(const char* interfaceName, IHUIElement*& out) override
    {
        out = nullptr;
        if (interfaceName == nullptr || std::strcmp(interfaceName, m_pName) != 0) {
            return kElementInvalid;
        }
        // The object has two bases, so the cast names Face explicitly: the pointer handed out then
        // belongs to the typed face that was asked for, not to the IUnknownElement part.
        out = static_cast<Face*>(this);
        return 0;
    }
    // The style given to the constructor lives in m_Observers, and the result is passed on
    // unchanged; this class adds no check of its own.
    unsigned int registerObserver(IHUIElementObserver& observer) override { return m_Observers.registerFirst(observer); }
    unsigned int unregisterObserver(IHUIElementObserver& observer) override
    {
        return m_Observers.unregisterFirst(observer);
    }
    unsigned int registerSecondObserver(IHUIElementObserver& observer) override
    {
        return m_Observers.registerSecond(observer);
    }
    // Only this removal takes m_DisplacedMayLeave into account. AppLedElement passes true for it
    // and AppLcdElement passes false.
    unsigned int unregisterSecondObserver(IHUIElementObserver& observer) override
    {
        return m_Observers.unregisterSecond(observer, m_DisplacedMayLeave);
    }

protected:
    // The name is kept as a bare pointer and compared on each query, so it must outlive the
    // element. A string literal meets that.
    SingleFaceElement(const char* name, ElementObservers::Style style, bool displacedMayLeave)
        : m_Observers(style), m_pName(name), m_DisplacedMayLeave(displacedMayLeave)
    {
    }
    // Lets the reading methods take a null status from callers that want just the value.
    static void setStatus(unsigned int* status, unsigned int value)
    {
        if (status != nullptr) {
            *status = value;
        }
    }
    ElementObservers m_Observers;

private:
    const char* m_pName;
    bool m_DisplacedMayLeave;
};

// A press arrives through notify together with its time stamp, and the two are read back through
// separate calls.
class AppSwitchElement : public SingleFaceElement<ISwitchElement> {
public:
    AppSwitchElement();
    bool isConducted(unsigned int* status) const override;
    unsigned int timestamp(unsigned int* status) const override;
    bool notify(bool pressed, unsigned int timeStamp);

private:
    bool m_Pressed;
    unsigned int m_TimeStamp;
};

class AppTouchElement : public SingleFaceElement<ITouchElement> {
public:
    AppTouchElement();
    bool isTouched(unsigned int* status) const override;
    bool notify(bool touched);

private:
    bool m_Touched;
};

// Here notify carries no values, unlike the switch and touch elements; the element holds its
// encoder number and the application pointer instead.
class AppEncoderElement : public SingleFaceElement<IEncoderElement> {
public:
    AppEncoderElement(unsigned char encoder, int round, PLIO::AppEncoder_PrivateInterface* app);
    unsigned int round(unsigned int* status) const override;
    unsigned int lastticks(unsigned int* status) const override;
    unsigned int lastspeed(unsigned int* status) const override;
    bool notify();

private:
    unsigned char m_Encoder;
    PLIO::AppEncoder_PrivateInterface* m_pApp;
    int m_Round;
};

// Works in both directions: the face's setters take commands, while reports from the fader come in
// through notify. It replaces the base's unregisterObserver, so a change to the base version does
// not reach faders.
class AppFaderElement : public SingleFaceElement<IFaderElement> {
public:
    static const unsigned char kIndivSize = 23;

    AppFaderElement(unsigned long long fader, PLIO::AppFader_PrivateInterface* app);
    unsigned int unregisterObserver(IHUIElementObserver& observer) override;

    unsigned int resolution(unsigned int* status) const override;
    unsigned int setPosition(int position, unsigned char mode, bool force) override;
    unsigned int setIndivParameter(unsigned char* block, unsigned char length) override;
    unsigned int position(unsigned int* status) const override;
    unsigned int currentPosition(unsigned int* status) const override;
    unsigned short status(unsigned int* status) const override;
    unsigned int moveTime(unsigned int* status) const override;
    size_t calibrateSamplingCount() const override;
    unsigned int setCalibrateSampling(const unsigned short* samples, size_t count) override;
    unsigned int setCalibratePoints(const float* points, size_t count) override;
    unsigned int movesAnswered() const override { return m_Answered; }

    // `answered`: the moves sent that these reports answer.
    bool notify(unsigned int current, unsigned int moveTime, unsigned short status, unsigned int answered);
    bool reset();

private:
    unsigned long long m_Fader;
    int m_Target;
    unsigned int m_Current;
    unsigned int m_MoveTime;
    unsigned short m_Status;
    unsigned char m_Mode;
    // Any copy into this array has to stay within kIndivSize, 23 bytes, although the length
    // argument of setIndivParameter can be as high as 255.
    unsigned char m_Indiv[kIndivSize];
    // A plain pointer that the element does not delete on destruction, so the application must
    // outlive its use here.
    PLIO::AppFader_PrivateInterface* m_pApp;
    unsigned int m_Answered;
};

// The getters return one stored member each and report no status. A caller that reads x, y and z
// in turn gets one consistent sample only if nothing updates the element between the calls.
class AppTouchPanelElement : public SingleFaceElement<ITouchPanelElement> {
public:
    AppTouchPanelElement(unsigned char panel, PLIO::AppTouchPanel_PrivateInterface* app);
    unsigned short getXCoordinate() const override { return m_X; }
    unsigned short getYCoordinate() const override { return m_Y; }
    unsigned char getZCoordinate() const override { return m_Z; }
    unsigned int getElapsedTime() const override { return m_Elapsed; }
    unsigned char getStatus() const override { return m_Status; }
    bool notify(unsigned short x, unsigned short y, unsigned char z, unsigned int elapsed, unsigned char status);
    // Reports success without touching the stored sample, so the getters give the same values
    // before and after.
    bool reset() { return true; }

private:
    unsigned char m_Status;
    unsigned short m_X;
    unsigned short m_Y;
    unsigned char m_Z;
    unsigned int m_Elapsed;
};

// A volume knob: no typed face; its observer is told with the element.
class AppVolumeElement : public IUnknownElement {
public:
    AppVolumeElement();
    unsigned int queryInterface(const char* interfaceName, IHUIElement*& out) override;
    unsigned int registerObserver(IHUIElementObserver& observer) override;
    unsigned int unregisterObserver(IHUIElementObserver& observer) override;
    unsigned int registerSecondObserver(IHUIElementObserver& observer) override;
    unsigned int unregisterSecondObserver(IHUIElementObserver& observer) override;
    unsigned char value() const { return m_Value; }
    bool notify(unsigned char value);

private:
    // Held directly because this class does not derive from SingleFaceElement; the four observer
    // methods are therefore declared again above.
    ElementObservers m_Observers;
    unsigned char m_Value;
};

}  // namespace HUISYSTEM

#endif
