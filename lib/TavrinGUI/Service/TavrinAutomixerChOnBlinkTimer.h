// The one blink clock of the automixer on buttons: a 500 ms tick that runs
// while at least one button blinks, so that every blinking button shows the
// same phase.
#ifndef TAVRINGUI_SERVICE_TAVRINAUTOMIXERCHONBLINKTIMER_H
#define TAVRINGUI_SERVICE_TAVRINAUTOMIXERCHONBLINKTIMER_H

#include <QObject>

namespace TAVRIN {

class TavrinAutomixerChOnBlinkTimer : public QObject {
    Q_OBJECT
public:
    static const int kIntervalMs = 500;

    static TavrinAutomixerChOnBlinkTimer& getInstance();

    // Adds a user; the first one starts the tick.
    unsigned int start();
    // Removes a user; the last one stops the tick. 0x80000000 when no tick
    // runs or no user is left.
    unsigned int stop();
    int blinkValue() const { return m_phase; }
    int timerId() const { return m_timerId; }
    int users() const { return m_users; }

signals:
    void blink();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TavrinAutomixerChOnBlinkTimer();
    ~TavrinAutomixerChOnBlinkTimer() override;

    int m_timerId;
    int m_users;
    int m_phase;
};

}  // namespace TAVRIN

#endif
