// A text console's byte channel to the GUI's debug console window: input
// arrives by a slot on the GUI thread, output leaves by a signal (queued
// into the window's thread). The channel is also an output of the debug
// prints of every thread: the console's own output (with what is printed
// while it serves a line) and each other thread's prints are kept apart, so
// that none splits a line of another in the window.
#ifndef DBGC_CONFIG_DBGC_LOWIOQTGUI_H
#define DBGC_CONFIG_DBGC_LOWIOQTGUI_H

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "dbgc/IDebugConsoleLowIO.h"

namespace DBGC {

class LowIOQtGUI : public QObject, public IDebugConsoleLowIO {
    Q_OBJECT
public:
    LowIOQtGUI();
    ~LowIOQtGUI() override;

    unsigned int initialize(IDebugConsoleLowIOCallback& callback) override;
    unsigned int finalize() override;
    int pollChar() override { return 0; }
    unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int* received) override;
    unsigned int send(const unsigned char* buffer, unsigned int size, unsigned int* sent) override;
    unsigned int flush() override { return 0; }
    unsigned int runCallback() override;

signals:
    // Bytes for the window. They go at the end, or, with beforeOpenLine,
    // they are whole printed lines that go before the console's last line,
    // begun and not yet ended (a prompt waiting for its input).
    void sendString(QByteArray data, bool beforeOpenLine);

public slots:
    void onKeyInput(QByteArray data);

private:
    std::thread::id source() const;
    void show(std::thread::id from, const QByteArray& data);

    std::atomic<IDebugConsoleLowIOCallback*> m_callback;
    // The thread serving the console's input just now.
    std::atomic<std::thread::id> m_serving;
    // The output: emitted under the lock, so the queued order is the order
    // decided here. The console is the source with the empty id.
    std::mutex m_outLock;
    bool m_consoleLineOpen;
    std::map<std::thread::id, QByteArray> m_held;  // each printing thread's unfinished line
    std::mutex m_lock;  // the input buffer: filled on the GUI thread, drained on the console's
    QByteArray m_input;
};

}  // namespace DBGC

#endif  // DBGC_CONFIG_DBGC_LOWIOQTGUI_H
