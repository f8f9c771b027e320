// The owner of a sub-CPU's applications as the panel thread runs it, and
// one board's stack with its switch and touch applications, for tests that
// drive the panel link end to end.
#ifndef UI_PLIO_TESTS_PANELLINKSUPPORT_H
#define UI_PLIO_TESTS_PANELLINKSUPPORT_H

#include "UI/PLIO/AppSwitch.h"
#include "UI/PLIO/ComPort/CommPortMac.h"
#include "UI/PLIO/ComPort/UnderPort.h"
#include "UI/PLIO/CoreStack.h"

#include "zqtest/SubCpuSimulator.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plio_test {

class Owner : public PLIO::ICommPortWrapperObserver, public PLIO::IAbstractAppUpdater {
public:
    unsigned int onUpdatePanelRequested() override { return 0; }
    bool requestUpdatePanel(const PLIO::AbstractApp& app) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Panel.push_back(const_cast<PLIO::AbstractApp*>(&app));
        return true;
    }
    bool requestUpdateElement(const PLIO::AbstractApp& app) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Element.push_back(const_cast<PLIO::AbstractApp*>(&app));
        return true;
    }
    // What the panel thread does when its owner reports requests.
    void serve()
    {
        std::vector<PLIO::AbstractApp*> panel;
        std::vector<PLIO::AbstractApp*> element;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            panel.swap(m_Panel);
            element.swap(m_Element);
        }
        for (PLIO::AbstractApp* app : panel) {
            HUISYSTEM::PNLMutexLocker locker(app->mutex());
            (void)app->notifyUpdatePanel();
        }
        for (PLIO::AbstractApp* app : element) {
            HUISYSTEM::PNLMutexLocker locker(app->mutex());
            (void)app->notifyUpdateElement();
        }
    }

private:
    std::mutex m_Mutex;
    std::vector<PLIO::AbstractApp*> m_Panel;
    std::vector<PLIO::AbstractApp*> m_Element;
};

class KeyRecorder : public HUISYSTEM::IHUIElementObserver {
public:
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override
    {
        auto* sw = dynamic_cast<HUISYSTEM::ISwitchElement*>(&element);
        events.push_back(sw == nullptr ? "?" : (sw->isConducted(nullptr) ? "on" : "off"));
        return 0;
    }
    std::vector<std::string> events;  // panel thread only
};

// One sub-CPU board: its stack and its switch and touch applications.
struct Board {
    // `record`: the key's observer is the recorder (else the caller binds
    // its own).
    Board(PLIO::CommPortWrapperForUnderPort& wrapper, unsigned char address, Owner& owner, bool record = true)
        : stack(9, wrapper.makeSubPort(0, 3, address), nullptr), switches(8), touches(8, 4)
    {
        (void)stack.setSubCpuAddr(address);
        key = switches.getElement(3);
        (void)touches.getElement(1);
        if (record) {
            (void)key->registerObserver(recorder);
        }
        (void)stack.registerApplication(switches);
        (void)stack.registerApplication(touches);
        (void)switches.initialize(&owner, &timers);
        (void)touches.initialize(&owner, &timers);
    }
    HUISYSTEM::PanelTimerController timers;
    PLIO::CoreStack stack;
    PLIO::AppSwitch switches;
    PLIO::AppTouch touches;
    HUISYSTEM::AppSwitchElement* key = nullptr;
    KeyRecorder recorder;
};

// The simulated sub-CPU on its pseudo-terminal and the real port and
// wrapper over it, port 0 reading the terminal's path.
struct PanelLink {
    bool openLink()
    {
        if (!sim.valid()) {
            return false;
        }
        COMM::setCommPortDevice(0, sim.path().c_str());
        port.reset(COMM::makeCommPort(0));
        if (!port) {
            return false;
        }
        wrapper.reset(new PLIO::CommPortWrapperForUnderPort(*port, owner));
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        return wrapper->open(0, 115200) == 0;
    }
    void closeLink()
    {
        if (wrapper) {
            (void)wrapper->close();
        }
    }
    // After the boards that use the wrapper are gone.
    void releaseLink()
    {
        wrapper.reset();
        port.reset();
        COMM::setCommPortDevice(0, nullptr);
    }

    zqtest::SubCpuSimulator sim;
    Owner owner;
    std::unique_ptr<COMM::ICommPort> port;
    std::unique_ptr<PLIO::CommPortWrapperForUnderPort> wrapper;
};

}  // namespace plio_test

#endif
