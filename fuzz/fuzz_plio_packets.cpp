// PLIO packets as a sub-CPU might send them, through the sub-port routing,
// the packet stack and the switch and touch-sense applications: nothing
// crashes, nothing stays pending once the stack reads, and no key is left
// pressed after a release of every switch.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "UI/PLIO/AppSwitch.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"
#include "UI/PLIO/CoreStack.h"

namespace {

class Issuer : public PLIO::IDummyPLIOEvent {
public:
    unsigned int makePLIOPacket(unsigned char* buffer, unsigned int size, unsigned int& length) override
    {
        length = static_cast<unsigned int>(bytes.size() < size ? bytes.size() : size);
        for (unsigned int i = 0; i < length; ++i) {
            buffer[i] = bytes[i];
        }
        return 0;
    }
    std::vector<unsigned char> bytes;
};

class Quiet : public PLIO::ICommPortWrapperObserver {
public:
    unsigned int onUpdatePanelRequested() override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<COMM::ICommPort> port(COMM::makeCommPort(90));  // never opened
    Quiet quiet;
    PLIO::CommPortWrapperForUnderPort wrapper(*port, quiet);
    // The port is never opened: the line takes each packet the stack
    // hands over at once.
    auto* sub = static_cast<PLIO::UnderPort*>(wrapper.makeSubPort(0, 3, 0x3A));
    PLIO::CoreStack stack(9, sub, nullptr);
    PLIO::AppSwitch switches(8);
    PLIO::AppTouch touches(4, 0);
    std::vector<HUISYSTEM::AppSwitchElement*> keys;
    for (unsigned char n = 0; n < 8; ++n) {
        keys.push_back(switches.getElement(n));
    }
    (void)touches.getElement(1);
    (void)stack.registerApplication(switches);
    (void)stack.registerApplication(touches);
    Issuer issuer;
    (void)wrapper.setDummyPacketIssuer(&issuer);
    // Each 256-byte slice of the input is one batch of packets.
    for (size_t at = 0; at < size; at += 256) {
        issuer.bytes.assign(data + at, data + (size - at < 256 ? size : at + 256));
        (void)wrapper.onCommPortTriggered(90, 3);
        for (int i = 0; i < 8; ++i) {
            (void)sub->sendComplete();
            (void)wrapper.onCommPortTriggered(90, 2);
        }
        (void)switches.notifyUpdateElement();
        (void)touches.notifyUpdateElement();
    }
    // Release every switch, in as many packets as it takes.
    for (unsigned char n = 0; n < 8; ++n) {
        issuer.bytes = {0x3A, 3, 0x41, 0x10, n, 0};
        (void)wrapper.onCommPortTriggered(90, 3);
        for (int i = 0; i < 8; ++i) {
            (void)sub->sendComplete();
            (void)wrapper.onCommPortTriggered(90, 2);
        }
        (void)switches.notifyUpdateElement();
    }
    for (HUISYSTEM::AppSwitchElement* key : keys) {
        if (key->isConducted(nullptr)) {
            std::abort();
        }
    }
    return 0;
}
