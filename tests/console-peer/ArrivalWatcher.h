// For the online benchmark: stands between the multiplexer and the
// synchroniser of the Mixing configuration, and once a level of one input
// channel's fader that arrived has been written into the console's tree
// (the synchroniser's handling of its frame returned), writes it (4 bytes)
// into a FIFO the editor end reads. It reads the value from the frame, not
// from the tree: a watcher that took the tree's lock would collide with
// the very write it waits for.
#ifndef TESTS_CONSOLEPEER_ARRIVALWATCHER_H
#define TESTS_CONSOLEPEER_ARRIVALWATCHER_H

#include "comctrl/Core/comctrl_IPort.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace ComControl {
class UnitComponent;
}

namespace consolepeer {

class ArrivalWatcher : public ComControl::IPortObserver {
public:
    ArrivalWatcher();
    ~ArrivalWatcher() override;

    // Once the tree is ready: the level of input channel `channel` is
    // watched, and the FIFO is made and opened once its reader comes.
    void start(const std::string& fifo, unsigned int channel);
    void stop();
    // A new link: its frames for the component pass through here.
    void attach(ComControl::UnitComponent* component) { m_pComponent = component; }
    unsigned int event(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                       const unsigned char* payload, unsigned int payloadLength, unsigned char* flags) override;

private:
    enum : unsigned int { kMaxDepth = 5 };

    void openWhenRead(std::string fifo);
    bool isWatched(const unsigned char* payload, unsigned int payloadLength, int32_t* value) const;

    ComControl::UnitComponent* m_pComponent;
    std::string m_Root;
    unsigned int m_Nodes[kMaxDepth];
    unsigned int m_Channels[kMaxDepth];
    unsigned int m_Depth;
    std::atomic<int> m_Fd;
    std::atomic<bool> m_Stop;
    std::thread m_Opener;
};

}  // namespace consolepeer

#endif
