// The "GUIBridge" thread: what the console threads address to the GUI is
// handed to the GUI thread without waiting on it (event flags, queued
// signals with message copies, posted diagnosis views).
#ifndef TAVRINGUI_TAVRINGUIBRIDGETHREAD_H
#define TAVRINGUI_TAVRINGUIBRIDGETHREAD_H

#include <QMetaType>
#include <QObject>

#include "TMS/AbstractThread.h"

Q_DECLARE_METATYPE(TMS::AbstractMessage)

namespace TAVRIN {

class TavrinGUISystem;

class TavrinGUIBridgeThread : public QObject, public TMS::AbstractThread {
    Q_OBJECT
public:
    TavrinGUIBridgeThread();
    ~TavrinGUIBridgeThread() override;

    // Initialises the thread with its fixed parameters ("GUIBridge", stage 3).
    int initializeBridge();

    int onTimer(unsigned int timerId, unsigned int count) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onChangeStatus(TMS::ThreadStatus status, const TMS::DataMap& dataMap) override;
    int onChangeSystemInfo() override;
    int onReceiveEvent(unsigned int eventNumber) override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onFinalize() override;

    TavrinGUISystem* guiSystem() const { return m_guiSystem; }
    // The hub among the application's descendants, or null.
    static TavrinGUISystem* findGUISystem();

signals:
    void notifyMessageReceived(TMS::AbstractMessage message);
    void notifySystemInfoChanged();

private:
    void handleDiagRequest(const TMS::AbstractMessage& message);

    TavrinGUISystem* m_guiSystem;
};

}  // namespace TAVRIN

#endif
