#include "MacBarServer/MacBarServerThread.h"

namespace MACBAR {

MacBarServerThread::MacBarServerThread(unsigned short port, const char* address)
    : TMS::AbstractThread(1), m_etherIO(port, address)
{
}

MacBarServerThread::~MacBarServerThread()
{
    if (getTaskId() != 0xFFFFu) {
        (void)release();
    }
    (void)m_server.finalize();
}

int MacBarServerThread::initialize(const char* name, short priority, unsigned char startOrder,
                                   unsigned int stackSize, unsigned int heapSize, unsigned int logLines,
                                   unsigned int timerTick, const TMS::DataMap& dataMap)
{
    if (TMS::AbstractThread::initialize(name, priority, startOrder, stackSize, heapSize, logLines, timerTick,
                                        dataMap) < 0) {
        outputLog("[E] MacBarServerThread::initialize - Cannot initialize 'MACBAR Server Thread'!\n");
    }
    const unsigned int result = m_server.initialize(*this, m_etherIO);
    if ((result & 0x80000000u) != 0) {
        outputLog("[E] MacBarServerThread::initialize - Cannot initialize 'MACBAR Server for TCP'!\n");
    }
    return static_cast<int>(result);
}

int MacBarServerThread::onReceiveEvent(unsigned int event)
{
    if (event == kEventServe) {
        (void)m_server.run();
    }
    return 0;
}

unsigned int MacBarServerThread::onMacBarServerWakeup(MacBarServer& server)
{
    if (&server == &m_server) {
        (void)sendEvent(kEventServe);
    }
    return 0;
}

}  // namespace MACBAR
