// What a panel test's panel system observer keeps: that the panel sent a
// panel event or received from the boards since the test last looked.
#ifndef TAVRINHUI_PANELSYSTEM_TESTS_PANELEVENTFLAGS_H
#define TAVRINHUI_PANELSYSTEM_TESTS_PANELEVENTFLAGS_H

#include "UI/HUISystem/hui_HUIEvent.h"

#include <atomic>

namespace panel_test {

class PanelEventFlags : public HUISYSTEM::IHUIEventObserver {
public:
    void onSentHUIEvent() override { huiEvent = true; }
    void onReceivedSubCPUEvent() override { subCpuEvent = true; }
    std::atomic<bool> huiEvent{false};
    std::atomic<bool> subCpuEvent{false};
};

}  // namespace panel_test

#endif
