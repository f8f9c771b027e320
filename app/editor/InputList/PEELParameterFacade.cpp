/*
 * Passes parameter changes on to one replaceable listener while the layer is started, and refuses
 * them while it is stopped. A single mutex guards both the started flag and the listener.
 */
#include "PEELParameterFacade.h"

#include "jlib/jlib_log.h"

namespace PEEL {

ParameterFacade* ParameterFacade::getInstance()
{
    // Built on the first call; C++ makes that construction happen once even when threads race.
    static ParameterFacade instance;
    return &instance;
}

unsigned int ParameterFacade::initialize()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Initialized = true;
    return 0;
}

unsigned int ParameterFacade::finalize()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Initialized) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0;
    }
    m_Initialized = false;
    return 0;
}

bool ParameterFacade::isInitialized() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Initialized;
}

unsigned int ParameterFacade::onChangeMMSParam(unsigned int facadeIndex, const char* rootName,
                                               const unsigned int* nodeIndices, const unsigned int* arrayIndices,
                                               unsigned int depth)
{
    if (rootName == nullptr || nodeIndices == nullptr || arrayIndices == nullptr) {
        return 0x80000000u;
    }
    // The listener is copied under the lock and called after it is released, so it may call back
    // into this object: std::mutex is not recursive, and such a call would otherwise deadlock.
    Listener listener;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_Initialized) {
            return 0x80000000u;
        }
        listener = m_Listener;
    }
    if (listener) {
        listener(facadeIndex, rootName, nodeIndices, arrayIndices, depth);
    }
    return 0;
}

void ParameterFacade::setListener(const Listener& listener)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Listener = listener;
}

} // namespace PEEL
