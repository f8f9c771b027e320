#include "ArrivalWatcher.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/JVariant.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

namespace consolepeer {

ArrivalWatcher::ArrivalWatcher(const std::string& fifo, unsigned int channel)
    : m_Fifo(fifo), m_Channel(channel), m_Stop(false), m_Thread([this] { run(); })
{
}

ArrivalWatcher::~ArrivalWatcher()
{
    m_Stop = true;
    m_Thread.join();
}

void ArrivalWatcher::run()
{
    (void)mkfifo(m_Fifo.c_str(), 0600);
    int fd = -1;
    // Without a reader the FIFO does not open: try again until one comes.
    while (!m_Stop && (fd = open(m_Fifo.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fd < 0) {
        return;
    }
    (void)fcntl(fd, F_SETFL, 0);
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress level(&fields, 0, nullptr, "InputChannel/Fader/Level");
    (void)level.setCh(0, m_Channel);
    JVariant last;
    (void)level.getValue(last);
    while (!m_Stop) {
        JVariant now;
        if (level.getValue(now) == 0 && now != last) {
            last = now;
            const int32_t value = now.toInt32();
            if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    close(fd);
}

}  // namespace consolepeer
