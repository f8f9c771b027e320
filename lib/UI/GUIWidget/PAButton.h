// The toolkit's button: one paint state per value of parameter 0; presses
// and releases write another state's value according to the button type.
#ifndef UI_GUIWIDGET_PABUTTON_H
#define UI_GUIWIDGET_PABUTTON_H

#include <QList>
#include <QPoint>

#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/PaintStateInfo.h"

namespace UIWidgets {

// Each source of a press owns one bit of m_PressedBits, so presses that overlap can end one by
// one: isPressed() holds while a single bit is still set. Calls from code take the same virtual
// handlers as a parameter-carrying entry point, which lets a subclass change the behaviour in one
// place.
class PAButton : public PAWidget {
    Q_OBJECT
public:
    enum ButtonType : uint32_t { Toggle = 0, ToggleOnPress = 1, Push = 2, Radio = 3, Cycle = 4 };
    // This bit and ProgramBit do not overlap, so both can stand in one mask: held together they
    // give 0x10001, and clearing one leaves the other.
    static const uint32_t MouseBit = 0x1;
    static const uint32_t ProgramBit = 0x10000;
    // Compared with |dx| + |dy| and only exceeded by a larger sum: a move of (20, 10) gives 30 and
    // stays within the limit, (20, 11) gives 31 and is beyond it.
    static const int MoveLimit = 30;

    PAButton(QWidget* parent, ButtonType type, const QString& title, int scrollWaitTime);
    ~PAButton() override;

    virtual unsigned setButtonType(ButtonType type);
    virtual int currentState() const;
    virtual void setUseModel(bool on) { m_UseModel = on; }
    virtual bool isOnState() const;
    // A refused model write reports the model's result and changes nothing.
    virtual unsigned changeState(int index, bool confirm);
    virtual void pressedEvent(unsigned bits);
    virtual void releasedEvent(unsigned bits);
    virtual void movedEvent(unsigned bits);
    virtual void cancelledEvent();

    unsigned addState(const JVariant& value, unsigned fontId, const char* textColor, const char* image,
                      const char* imageHandled, PaintStateInfo::ImageType type, const char* background,
                      const char* backgroundHandled);
    unsigned addState(const JVariant& value, const QString& name);
    // Drops the looks only; pressed bits and m_LocalState keep their values. stateInfo() returns
    // null for every index afterwards, and pointers it gave out earlier no longer point to a
    // state.
    void clearStates() { m_States.clear(); }
    void setStateValue(unsigned index, const JVariant& value);
    int stateCount() const { return m_States.size(); }
    // The look of a state; null outside 0 .. stateCount() - 1.
    const PaintStateInfo* stateInfo(int index) const
    {
        // The range test must come before the indexing, as QList does not accept an index outside
        // its range. The result points into m_States, so use it at once and do not keep it across
        // a change of the list.
        return index >= 0 && index < m_States.size() ? &m_States[index].info : nullptr;
    }
    void setTitle(const QString& title) { m_Title = title; }
    QString title() const { return m_Title; }
    void setTitleAlign(unsigned alignment) { m_TitleAlignment = alignment; }
    void setFactor(unsigned char factor) { m_Factor = factor; }
    void setScrollWaitTime(unsigned ms) { m_ScrollWaitTime = ms; }
    unsigned scrollWaitTime() const { return m_ScrollWaitTime; }
    ButtonType buttonType() const { return m_Type; }
    bool useModel() const { return m_UseModel; }
    // Enters through the virtual handler with ProgramBit, so an override of pressedEvent() sees
    // presses made by code too.
    void press() { pressedEvent(ProgramBit); }
    void release() { releasedEvent(ProgramBit); }
    void cancel();
    bool isPressed() const { return m_PressedBits != 0; }
    uint32_t pressedState() const { return m_PressedBits; }

    // Claims every event that is not null and does nothing else with it; panelButtonRelease()
    // follows the same rule.
    bool panelButtonPress(HUIButtonEvent* event) override { return event != nullptr; }
    bool panelButtonRelease(HUIButtonEvent* event) override { return event != nullptr; }

signals:
    void pressed(UIWidgets::PAButton* button);
    void released(UIWidgets::PAButton* button);
    void cancelled(UIWidgets::PAButton* button);
    void stateChanged(UIWidgets::PAButton* button);
    // The slot answers by writing to returnConsumed, so it has to be connected directly: a queued
    // connection cannot carry a non-const reference.
    void confirmStateChange(UIWidgets::PAButton* button, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void stopTimer();
    bool movedBeyondLimit(const QPoint& pos) const { return (pos - m_PressPoint).manhattanLength() > MoveLimit; }

    unsigned char m_Factor = 0;
    QList<PaintState> m_States;
    ButtonType m_Type = Toggle;
    uint32_t m_PressedBits = 0;
    QPoint m_PressPoint;
    bool m_Moved = false;
    bool m_ChangedInPress = false;
    bool m_UseModel = true;
    int m_LocalState = 0;
    bool m_ReleaseSuppressed = false;
    // Has no default here, unlike the other plain fields, so the constructor must set it before
    // scrollWaitTime() is read.
    unsigned m_ScrollWaitTime;
    // startTimer() returns 0 only on failure, so the initial 0 cannot match a running timer.
    int m_TimerId = 0;
    int m_PressPhase = 0;
    QString m_Title;
    unsigned m_TitleAlignment = 0;
};

} // namespace UIWidgets

#endif
