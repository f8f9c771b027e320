#include "UI/HUISystem/hui_PNLMutex.h"

#include "TMS/TMSMutex.h"

#include <new>

namespace HUISYSTEM {

PNLMutex::PNLMutex(char const* name, bool* created) : m_pMutex(new (std::nothrow) TMS::TMSMutex(name))
{
    // A semaphore that could not be made leaves an invalid lock: treat it
    // as none, so callers learn of it instead of running unlocked.
    if (m_pMutex != nullptr && !m_pMutex->isValid()) {
        delete m_pMutex;
        m_pMutex = nullptr;
    }
    if (created != nullptr) {
        *created = m_pMutex != nullptr;
    }
}

PNLMutex::~PNLMutex()
{
    delete m_pMutex;
    m_pMutex = nullptr;
}

bool PNLMutex::lock()
{
    return m_pMutex != nullptr && (m_pMutex->begin() & 0x80000000u) == 0;
}

bool PNLMutex::unlock()
{
    return m_pMutex != nullptr && (m_pMutex->end() & 0x80000000u) == 0;
}

}  // namespace HUISYSTEM
