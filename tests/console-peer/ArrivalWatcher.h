// For the online benchmark: watches one input channel's fader level in the
// console's tree and writes each new value (4 bytes) into a FIFO the
// editor end reads, so that an arrival is seen the moment it lands.
#ifndef TESTS_CONSOLEPEER_ARRIVALWATCHER_H
#define TESTS_CONSOLEPEER_ARRIVALWATCHER_H

#include <atomic>
#include <string>
#include <thread>

namespace consolepeer {

class ArrivalWatcher {
public:
    ArrivalWatcher(const std::string& fifo, unsigned int channel);
    ~ArrivalWatcher();

private:
    void run();

    std::string m_Fifo;
    unsigned int m_Channel;
    std::atomic<bool> m_Stop;
    std::thread m_Thread;
};

}  // namespace consolepeer

#endif
