// The entity of one motor fader and its touch sensor: the knob follows the
// bound parameter, a hand movement writes it with the fader's own tag, and
// a movement that was not written is undone one second later.
#ifndef UI_HUIENTITY_HUIFADER_H
#define UI_HUIENTITY_HUIFADER_H

#include "UI/HUISystem/hui_EntityListeners.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "jlib/JVariant.h"

namespace Expression {
class IExpression;
}

namespace HUISYSTEM {

// Both conversions carry 16-bit values while HUIFader keeps its positions in unsigned int, so a
// position must fit 0 to 65535 before it is handed over.
class IFaderPositionLib {
public:
    virtual unsigned int initializeLibrary(unsigned char* data, unsigned int size) = 0;
    virtual unsigned short internalDataToFader(int, int strip, unsigned short internal) = 0;
    virtual unsigned short faderDataToInternal(int, int strip, unsigned short raw) = 0;
    virtual unsigned int setFaderADSurveyData(int, const unsigned short* points) = 0;
    virtual ~IFaderPositionLib() {}
};

class HUIFader : public HUIEntity {
public:
    // Slot numbers belong to the entity class: HUISwitch keeps its lock in slot 36, so the number
    // must not be carried from one class to the other.
    static const unsigned int kLockSlot = 2;
    static const unsigned int kTimerBase = 0x10000000u;
    static const unsigned int kReturnMs = 1000;

    explicit HUIFader(HUIView* view);
    ~HUIFader() override;

    unsigned int update(bool forced, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;
    unsigned int reset() override;
    unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements) override;
    unsigned int updateElement(IHUIElement& element) override;

    unsigned int setEventListener(IHUIFaderEventListener* listener);
    unsigned int resolution() const { return m_Resolution; }
    unsigned int position() const { return m_Position; }
    bool isTouched() const { return m_Touched; }
    unsigned int setFaderPositionLib(IFaderPositionLib* lib);
    // `tag` tells this fader's own writes from all others: 0, the tag of
    // ordinary writes, is refused.
    unsigned int setChStripNo(unsigned int strip, unsigned char tag);
    unsigned int setFaderGuardMode(bool on);
    unsigned int setTimeOutCancel(bool on);
    unsigned int setInputLockFlagAddress(const HUIString& address);
    unsigned int setDefaultPosition(unsigned int position);
    unsigned int setDefaultMMSPosition(const JVariant& value);
    unsigned int clearDefaultPosition();
    unsigned int setPosition(unsigned int position);
    // The return value is the result code, so the value itself comes back through `out`; look at
    // the code before using `out`.
    unsigned int getCurrentValue(JVariant& out) const;
    unsigned int getNominalPosition(unsigned int& out) const;
    unsigned int internalValueToMemoryValue(ModelFramework::IModelData* data, Expression::IExpression* expr,
                                            unsigned int internal, JVariant& out) const;
    // `value` is a non-const reference, so the conversion may change the caller's variant; pass a
    // copy if the original is still needed.
    unsigned int memoryValueToInternalValue(ModelFramework::IModelData* data, Expression::IExpression* expr,
                                            JVariant& value, unsigned int& out) const;
    bool isUpdateMMSMemory(ModelFramework::IModelData* data, Expression::IExpression* expr,
                           unsigned int internal) const;

    unsigned int timerId() const { return m_TimerId; }
    unsigned char sourceTag() const { return m_SourceTag; }
    bool isTimeOutPending() const { return m_TimeOutPending; }
    bool isInputLocked() const { return m_InputLocked; }
    bool isGuardHolding() const { return m_GuardHolding; }

private:
    // Neither this handler nor touchSensed takes an argument, so updateElement cannot hand them
    // the reporting element: they have only the members to work from.
    unsigned int faderMoved();
    unsigned int touchSensed();
    // Returns nothing, so a timer that could not be started is not reported to the caller.
    void armTimeOut();
    unsigned short toFader(unsigned int internal) const;
    unsigned int withinTravel(unsigned int position) const;
    // Being const, it can only return the flag read from `data`; storing it in m_InputLocked is
    // left to the caller.
    bool lockValue(const ModelFramework::IModelData& data) const;

    IFaderElement* m_pFader;
    ITouchElement* m_pTouch;
    unsigned int m_Resolution;
    unsigned int m_Position;
    bool m_Touched;
    IHUIFaderEventListener* m_pListener;
    // With 0 refused by setChStripNo, one byte leaves 1 to 255 as usable tags.
    unsigned char m_SourceTag;
    bool m_TimeOutPending;
    unsigned int m_TimerId;
    IFaderPositionLib* m_pLib;
    unsigned int m_Strip;
    bool m_InputLocked;
    // Kept beside m_Default so that no position has to stand for "no default"; 0 remains a
    // possible default position.
    bool m_HasDefault;
    unsigned int m_Default;
    bool m_TimeOutCancel;
    bool m_GuardMode;
    // Separate from m_GuardMode: setFaderGuardMode takes the setting, while isGuardHolding reports
    // this state, so the two can differ.
    bool m_GuardHolding;
};

}  // namespace HUISYSTEM

#endif
