// The one clock of the blinking ON buttons: every button that blinks shows
// the same 500 ms phase, and the timer runs only while one of them blinks.
#ifndef TAVRINGUI_COMMON_TAVRINCHONBLINKTIMER_H
#define TAVRINGUI_COMMON_TAVRINCHONBLINKTIMER_H

#include <QObject>

namespace TAVRIN {

class TavrinChOnBlinkTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 500;

    static TavrinChOnBlinkTimer* getInstance();

    // One registration more; the timer starts with the first.
    unsigned int start();
    // One registration less; the timer stops with the last. 0x80000000 when
    // nothing is registered.
    unsigned int stop();
    bool blinkValue() const { return m_BlinkValue; }
    int registrations() const { return m_Count; }
    bool isRunning() const { return m_TimerId != 0; }

signals:
    void blink();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TavrinChOnBlinkTimer();
    ~TavrinChOnBlinkTimer() override;

    int m_TimerId;
    int m_Count;
    bool m_BlinkValue;
};

}  // namespace TAVRIN

#endif
