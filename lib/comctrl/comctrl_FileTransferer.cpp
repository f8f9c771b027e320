#include "comctrl/comctrl_FileTransferer.h"

#include "comctrl/Core/comctrl_FileTransfererProtocol.h"

#include <cstring>

namespace ComControl {

FileTransferer::FileTransferer()
    : m_pObserver(nullptr), m_pAccessor(nullptr), m_pMonitor(nullptr), m_Name(), m_Id(0), m_UnitIndex(-1),
      m_ServerSide(false)
{
}

FileTransferer::~FileTransferer() {}

unsigned int FileTransferer::initialize(bool serverSide, IUnitComponentObserver* observer, int unitIndex)
{
    m_ServerSide = serverSide;
    m_pObserver = observer;
    m_UnitIndex = unitIndex;
    return 0;
}

unsigned int FileTransferer::setAccessor(const char* name, IFileAccessor* accessor, unsigned int id)
{
    if (name == nullptr || std::strlen(name) > sizeof(m_Name)) {
        return 0x80000001u;
    }
    const unsigned int result = extendReceiveBufferSize(FileTransfererProtocol::getMaxBufferSize());
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    std::memset(m_Name, 0, sizeof(m_Name));
    std::strncpy(m_Name, name, sizeof(m_Name) - 1);
    m_pAccessor = accessor;
    m_Id = id;
    return 0;
}

unsigned int FileTransferer::setProgressMonitor(IProgressMonitor* monitor)
{
    m_pMonitor = monitor;
    return 0;
}

unsigned int FileTransferer::transfer(bool, const char*) { return 0x80000005u; }

unsigned int FileTransferer::cancel() { return isSendable() ? 0 : 0x80000005u; }

unsigned int FileTransferer::getProgress(bool* receiving, unsigned int* transferred, unsigned int* size) const
{
    if (receiving != nullptr) {
        *receiving = false;
    }
    if (transferred != nullptr) {
        *transferred = 0;
    }
    if (size != nullptr) {
        *size = 0;
    }
    return 0;
}

unsigned int FileTransferer::periodicHandle(unsigned int) { return 0; }

}  // namespace ComControl
