// The thread "HUI" that hosts the hardware panel: it owns the panel
// system, feeds it the 10 ms clock, messages, run modes and tree events,
// and turns the panel system's reports into thread events and system
// information ("PanelState", "HUIState", "RunMode").
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUITHREAD_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUITHREAD_H

#include "TavrinCore/TavrinAppThread.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "UI/HUISystem/hui_PanelTimerController.h"

#include <atomic>
#include <memory>

namespace TAVRIN {

class TavrinHUIThread : public TavrinAppThread, public HUISYSTEM::IHUIEventObserver {
public:
    enum { EVENT_HUI = 16, EVENT_SUBCPU = 17, EVENT_DEVINIT = 18 };
    enum { TIMER_PANEL = 0, TIMER_GUI = 1 };
    static const unsigned int kPanelPeriodMs = 10;
    static const unsigned int kGuiPeriodMs = 50;
    // Fast panel streams for the GUI are coalesced over this time.
    static const unsigned int kGuiCoalesceMs = 30;

    explicit TavrinHUIThread(ITavrinHUIServiceFactory* services);
    ~TavrinHUIThread() override;

    int onTimer(unsigned int timerId, unsigned int count) override;
    int onInitialize(const TMS::DataMap& dataMap) override;
    int onReceiveMessage(const TMS::AbstractMessage& message) override;
    int onFinalize() override;

    unsigned int onChangeRunMode(RUNMODE mode) override;
    unsigned int onChangeMMSStatus(MMSSTAT state) override;
    unsigned int onChangeMMSParam() override;
    unsigned int onRecalled() override;
    unsigned int onSceneListChanged() override;
    unsigned int onLibraryListChanged() override;
    unsigned int onFileListChanged() override;
    unsigned int onProjectChanged() override;
    unsigned int onReceiveLocalEvent(unsigned int eventId) override;

    void onCheckedSubCPUConnections() override;
    void onFoundShortCutKeyOnBootTime(SHORTCUT shortcut) override;
    void onSentHUIEvent() override;
    void onReceivedSubCPUEvent() override;
    void onSentDevInitEvent() override;

    // The panel thread's own state, for the tests that drive it.
    TavrinHUISystem& panelSystem() { return m_System; }
    unsigned int subCpuEventsHandled() const { return m_SubCpuHandled.load(); }
    bool hasEventSender() const { return m_pEventSender != nullptr; }

private:
    unsigned int onReceiveDevInitEvent();

    ITavrinHUIServiceFactory* m_pServices;
    TavrinHUISystem m_System;
    HUISYSTEM::PanelTimerController m_Timers;
    std::unique_ptr<ITavrinHUIEventSender> m_pEventSender;
    bool m_SubCpuPending;
    unsigned char m_Pacing;
    std::atomic<unsigned int> m_SubCpuHandled;
};

}  // namespace TAVRIN

#endif
