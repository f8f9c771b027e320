// A text console's byte channel to the GUI's debug console window: input
// arrives by a slot on the GUI thread, output leaves by a signal (queued
// into the window's thread).
#ifndef DBGC_CONFIG_DBGC_LOWIOQTGUI_H
#define DBGC_CONFIG_DBGC_LOWIOQTGUI_H

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <mutex>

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
    void sendString(QByteArray data);

public slots:
    void onKeyInput(QByteArray data);

private:
    std::atomic<IDebugConsoleLowIOCallback*> m_callback;
    std::mutex m_lock;  // the input buffer: filled on the GUI thread, drained on the console's
    QByteArray m_input;
};

}  // namespace DBGC

#endif  // DBGC_CONFIG_DBGC_LOWIOQTGUI_H
