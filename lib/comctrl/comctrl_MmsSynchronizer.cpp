#include "comctrl/comctrl_MmsSynchronizer.h"

#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"

#include <cstring>

namespace ComControl {

namespace {

const unsigned int kNotBuilt = 0x80000000u;

}  // namespace

MmsSynchronizer::MmsSynchronizer()
    : m_pObserver(nullptr),
      m_pFacade(nullptr),
      m_Name(),
      m_pFilter(nullptr),
      m_FilterSize(0),
      m_OwnFactor(0),
      m_IsServer(false)
{
}

MmsSynchronizer::~MmsSynchronizer() {}

unsigned int MmsSynchronizer::initialize(bool isServer, IUnitComponentObserver* observer)
{
    m_IsServer = isServer;
    m_pObserver = observer;
    return 0;
}

unsigned int MmsSynchronizer::setFacade(const char* name, DeviceControl::IFacade* facade, const unsigned char* filter,
                                        unsigned int filterSize, unsigned int ownFactor)
{
    const char* text = name != nullptr ? name : "";
    if (std::strlen(text) > sizeof(m_Name)) {
        return 0x80000000u;
    }
    const unsigned int result =
        extendReceiveBufferSize(facade != nullptr ? MmsSynchronizerProtocol::getMaxBufferSize(facade) : 0);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    std::memset(m_Name, 0, sizeof(m_Name));
    std::strncpy(m_Name, text, sizeof(m_Name) - 1);
    m_pFacade = facade;
    m_pFilter = filter;
    m_FilterSize = filterSize;
    m_OwnFactor = ownFactor;
    return 0;
}

unsigned int MmsSynchronizer::synchronize(bool) { return kNotBuilt; }

unsigned int MmsSynchronizer::synchronizeWithoutDump() { return kNotBuilt; }

unsigned int MmsSynchronizer::asynchronize() { return kNotBuilt; }

unsigned int MmsSynchronizer::analyze() { return kNotBuilt; }

unsigned int MmsSynchronizer::transferAllParam() { return kNotBuilt; }

unsigned int MmsSynchronizer::notify() { return kNotBuilt; }

}  // namespace ComControl
