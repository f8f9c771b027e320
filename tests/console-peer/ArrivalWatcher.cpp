/*
 * Passes each event on to a wrapped component and reports the fader level of one input channel
 * through a FIFO as it arrives. start() resolves the parameter into node and channel indices, then
 * launches a thread that waits for a reader and publishes the descriptor in m_Fd. From then on
 * event() compares accepted payloads with those indices and writes each matching value as a raw
 * int32_t. stop() ends the thread and closes the descriptor.
 */
#include "ArrivalWatcher.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "comctrl/Core/comctrl_UnitComponent.h"
#include "jlib/JVariant.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace consolepeer {

ArrivalWatcher::ArrivalWatcher() : m_pComponent(nullptr), m_Nodes(), m_Channels(), m_Depth(0), m_Fd(-1), m_Stop(false)
{
}

// A std::thread destroyed while still joinable would terminate the program.
ArrivalWatcher::~ArrivalWatcher()
{
    stop();
}

void ArrivalWatcher::start(const std::string& fifo, unsigned int channel)
{
    // Allows a restart: assigning to m_Opener while it is joinable would terminate the program.
    stop();
    const unsigned int field = MMSFUNC::FieldCollectionForZQ::FIELD_MIXING;
    m_Root = TAVRIN::getMMSConfig(field)->roots[0].rootName;
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress level(&fields, field, m_Root.c_str(), "InputChannel/Fader/Level");
    (void)level.setCh(0, channel);
    // An address deeper than the fixed arrays gives depth 0, which copies nothing and makes
    // isWatched() match nothing.
    m_Depth = level.vectorLen() <= kMaxDepth ? level.vectorLen() : 0;
    std::memcpy(m_Nodes, level.addrVector(), m_Depth * sizeof(m_Nodes[0]));
    std::memcpy(m_Channels, level.chVector(), m_Depth * sizeof(m_Channels[0]));
    // stop() left this set; it must be cleared before the thread starts, or the thread would give
    // up without trying to open.
    m_Stop = false;
    m_Opener = std::thread([this, fifo] { openWhenRead(fifo); });
}

void ArrivalWatcher::stop()
{
    // The order matters: once the thread is joined it can no longer publish a descriptor, so the
    // exchange below can't miss one.
    m_Stop = true;
    if (m_Opener.joinable()) {
        m_Opener.join();
    }
    const int fd = m_Fd.exchange(-1);
    if (fd >= 0) {
        close(fd);
    }
}

void ArrivalWatcher::openWhenRead(std::string fifo)
{
    (void)mkfifo(fifo.c_str(), 0600);
    // O_NONBLOCK makes open() fail at once while there is no reader. A blocking open would keep
    // stop() waiting in join().
    int fd = -1;
    // Without a reader the FIFO does not open: try again until one comes.
    while (!m_Stop && (fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fd >= 0) {
        (void)fcntl(fd, F_SETFL, 0);
        // Published last, after the descriptor is back in blocking mode, because event() may use
        // it from here on.
        m_Fd = fd;
    }
}

// A single parameter of the Mixing root by node indices, as the editor
// sends a change while both ends' roots have the same structure.
bool ArrivalWatcher::isWatched(const unsigned char* payload, unsigned int payloadLength, int32_t* value) const
{
    using ComControl::MmsSynchronizerProtocol;
    unsigned int command = 0;
    if (m_Depth == 0 ||
        (ComControl::cnpGetCommand(payload, payloadLength, ComControl::kCnpVersion, &command, nullptr) & 0x80000000u) !=
            0 ||
        command != MmsSynchronizerProtocol::kSetParameter) {
        return false;
    }
    JVariant received;
    unsigned int factor = 0;
    const char* name = nullptr;
    const char* root = nullptr;
    const char* address = nullptr;
    unsigned int nodes[kMaxDepth] = {0};
    unsigned int channels[kMaxDepth] = {0};
    unsigned int depth = 0;
    // Changes addressed by name are passed over. The depth is compared before the memcmp calls, so
    // they stay within the kMaxDepth entries.
    if ((MmsSynchronizerProtocol::Decode_SetParameter(payload, payloadLength, &received, &factor, &name, &root,
                                                      &address, nodes, channels, &depth, kMaxDepth) &
         0x80000000u) != 0 ||
        root == nullptr || m_Root != root || address != nullptr || depth != m_Depth ||
        std::memcmp(nodes, m_Nodes, depth * sizeof(nodes[0])) != 0 ||
        std::memcmp(channels, m_Channels, depth * sizeof(channels[0])) != 0) {
        return false;
    }
    *value = received.toInt32();
    return true;
}

unsigned int ArrivalWatcher::event(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                   const unsigned char* payload, unsigned int payloadLength, unsigned char* flags)
{
    if (m_pComponent == nullptr) {
        return 0x80000003u;
    }
    // The component goes first, so a value is reported after it was accepted, and its result is
    // returned whatever happens to the FIFO.
    const unsigned int result = m_pComponent->event(output, capacity, outputLength, payload, payloadLength, flags);
    int32_t value = 0;
    const int fd = m_Fd.load();
    if (fd >= 0 && payload != nullptr && (result & 0x80000000u) == 0 && isWatched(payload, payloadLength, &value) &&
        write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) {
        // The reader has gone.
        if (m_Fd.exchange(-1) == fd) {
            // Whoever takes the descriptor out of m_Fd closes it; if stop() got there first, the
            // exchange returns -1 and nothing is closed here.
            close(fd);
        }
    }
    return result;
}

}  // namespace consolepeer
