// Every decoder of the panel applications and the packet trace against
// arbitrary bytes, and the applications' receive steps with the bytes as a
// received packet: nothing reads past what it was given.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "UI/PLIO/AppControl.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/AppTouchPanel.h"
#include "UI/PLIO/AppVolume.h"
#include "UI/PLIO/MiniLcdCommands.h"
#include "UI/PLIO/PLIOChecker.h"

namespace {

template <typename App>
void receive(App& app, const std::vector<unsigned char>& packet)
{
    unsigned char send[255];
    unsigned long length = 0;
    unsigned char flags = 0;
    (void)app.event(send, sizeof(send), length, packet.empty() ? nullptr : packet.data(), packet.size(), flags);
    (void)app.notifyUpdateElement();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    // Exactly the bytes given, in a buffer of their own.
    const std::vector<unsigned char> bytes(data + 1, data + size);
    const unsigned char* p = bytes.empty() ? nullptr : bytes.data();
    const unsigned long n = bytes.size();
    unsigned long used = 0;
    unsigned char a = 0, b = 0, c = 0, d = 0;
    signed char clicks = 0;
    unsigned short value = 0;
    switch (data[0] % 8) {
    case 0:
        (void)PLIO::PLIOFader_StateChanged(p, n, &used, &a, &b, &value);
        break;
    case 1:
        (void)PLIO::PLIOEncoder_GetClickNum(p, n, &used, &a, &clicks);
        break;
    case 2: {
        (void)PLIO::PLIOVolume_GetValue(p, n, &used, &a, &b);
        unsigned short x = 0;
        int stamp = 0;
        (void)PLIO::PLIOTouchPanel_GetTouchEvent(p, n, &used, &a, &b, &c, &x, &value, &d, &stamp);
        break;
    }
    case 3: {
        (void)PLIO::PLIOControl_GetUpdateStatus(p, n, &used, &a, &b, &c, &d);
        const unsigned char* payload = nullptr;
        unsigned long payloadLength = 0;
        if (PLIO::PLIOMiniLCD_StateChanged(p, n, &used, &a, &b, &c, &payload, &payloadLength) == 0) {
            // Reading what it hands out stays inside the bytes given.
            unsigned int sum = 0;
            for (unsigned long i = 0; i < payloadLength; ++i) {
                sum += payload[i];
            }
            (void)sum;
        }
        break;
    }
    case 4: {
        // Control replies, in the normal state and during an update.
        PLIO::AppControl control;
        receive(control, bytes);
        static const unsigned char image[600] = {};
        struct Quiet : PLIO::IUpdateObserver {
            void eventUpdate(PLIO::AppControl&, unsigned int) override {}
        } observer;
        (void)control.firmwareUpdate(image, sizeof(image), &observer);
        receive(control, bytes);
        receive(control, bytes);
        break;
    }
    case 5: {
        PLIO::AppFader faders(4);
        PLIO::AppEncoder encoders(4);
        PLIO::AppVolume volumes(4);
        for (unsigned char i = 0; i < 4; ++i) {
            (void)faders.getElement(i);
            (void)encoders.getElement(i, 0, 1);
            (void)volumes.getElement(i);
        }
        receive(faders, bytes);
        receive(encoders, bytes);
        receive(volumes, bytes);
        break;
    }
    default: {
        // The trace of 0 to 10 bytes, with and without a frame head.
        PLIO::PLIOChecker checker;
        const unsigned int length = static_cast<unsigned int>(n > 10 ? 10 : n);
        (void)checker.traceLine(p, length, (data[0] & 0x10) != 0, "[RX] ");
        (void)checker.traceLine(p, static_cast<unsigned int>(n), (data[0] & 0x20) != 0, nullptr);
        break;
    }
    }
    return 0;
}
