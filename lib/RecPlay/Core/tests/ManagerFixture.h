// A command manager on a recording port, brought up as the module starts.
#ifndef RECPLAY_CORE_TESTS_MANAGERFIXTURE_H
#define RECPLAY_CORE_TESTS_MANAGERFIXTURE_H

#include "RecPlay/Core/RecPlayCommandManager.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlayTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RecPlayTest {

// Keeps each callback type in the order it arrives, repeats included, so a test can compare the
// whole sequence and not just the last event.
class Listener : public RecPlay::IRecPlayCallback {
public:
    void notifyRecPlayHost(RecPlay::RECPLAY_CALLBACK_TYPE type) override { seen.push_back(type); }
    std::vector<RecPlay::RECPLAY_CALLBACK_TYPE> seen;
};

class ManagerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager.reset(new RecPlay::RecPlayCommandManager);
        (void)manager->loadFirmware(firmwareFolder());
        // A fatal check in SetUp keeps the test body from running, so no test works on a manager
        // without its port.
        ASSERT_EQ(0u, manager->initialize(port));
        callbacks.push_back(&listener);
    }
    // SetUp runs after construction, so a derived fixture's override is the one that gets called.
    virtual const char* firmwareFolder() const { return "/nonexistent-firmware-folder"; }

    uint32_t receive(const Bytes& frame)
    {
        return manager->onReceive(data, callbacks, frame.data(), static_cast<unsigned int>(frame.size()));
    }
    // The module starts with mode byte `mode`; the version query it gets
    // is answered with `version` as second word.
    void bringUp(unsigned char mode = 1, unsigned int version = 0)
    {
        // These checks return only from this helper when they fail; the calling test goes on. The
        // 0x40 request must already be the last frame written when the mode notification has been
        // handled, because its answer follows at once.
        ASSERT_EQ(0u, receive(notify(0x80, Bytes{mode})));
        ASSERT_FALSE(port.written.empty());
        ASSERT_EQ(0x40u, commandOf(port.written.back()));
        ASSERT_EQ(0u, receive(ack(0x40)));
        Bytes words;
        appendU32(words, 1);
        appendU32(words, version);
        ASSERT_EQ(0u, receive(response(0x40, 0, words)));
    }
    // Acknowledges and answers the request in flight.
    void answer(unsigned char result = 0)
    {
        ASSERT_FALSE(port.written.empty());
        const unsigned char id = static_cast<unsigned char>(commandOf(port.written.back()));
        ASSERT_EQ(0u, receive(ack(id)));
        (void)receive(response(id, result));
    }
    // Sends the queued requests one timer tick each, acknowledging them.
    void drainQueue()
    {
        while (manager->backgroundCount() > 0) {
            // A tick that writes nothing ends the loop. Without this test, a queue that cannot
            // send would keep it running forever. Requests are only acknowledged here, not
            // answered.
            const size_t before = port.written.size();
            (void)manager->onTimer(&data, &callbacks);
            if (port.written.size() == before) {
                break;
            }
            (void)receive(ack(static_cast<unsigned char>(commandOf(port.written.back()))));
        }
    }
    std::vector<unsigned int> sentCommands() const
    {
        std::vector<unsigned int> ids;
        for (const Bytes& frame : port.written) {
            ids.push_back(commandOf(frame));
        }
        return ids;
    }

    RecordingPort port;
    RecPlay::RecPlayData data{nullptr, 150};
    // Declared after the port, so it is destroyed first, while the port given to initialize still
    // exists.
    std::unique_ptr<RecPlay::RecPlayCommandManager> manager;
    Listener listener;
    std::vector<RecPlay::IRecPlayCallback*> callbacks;
};

}  // namespace RecPlayTest

#endif
