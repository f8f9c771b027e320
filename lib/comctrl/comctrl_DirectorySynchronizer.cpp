#include "comctrl/comctrl_DirectorySynchronizer.h"

#include "comctrl/comctrl_FileTransferer.h"

#include <cstring>
#include <new>

namespace ComControl {

DirectorySynchronizer::DirectorySynchronizer()
    : m_pTransferers(nullptr), m_TransfererCount(0), m_pObserver(nullptr), m_pSendFilter(nullptr), m_Name(), m_Id(0),
      m_ServerSide(false)
{
}

DirectorySynchronizer::~DirectorySynchronizer() { delete[] m_pTransferers; }

unsigned int DirectorySynchronizer::initialize(bool serverSide, IUnitComponentObserver* observer, int unitIndex,
                                               unsigned int count)
{
    if (count == 0) {
        return 0x80000001u;
    }
    if (m_pTransferers != nullptr) {
        return 0x80000005u;
    }
    m_pTransferers = new (std::nothrow) FileTransferer[count];
    if (m_pTransferers == nullptr) {
        return 0x80000002u;
    }
    for (unsigned int i = 0; i < count; ++i) {
        (void)m_pTransferers[i].initialize(serverSide, observer, unitIndex);
    }
    m_TransfererCount = count;
    m_ServerSide = serverSide;
    m_pObserver = observer;
    return 0;
}

unsigned int DirectorySynchronizer::registDirectory(const char* name, const char* basePath, unsigned int itemLimit,
                                                    unsigned int id, bool, IDirSyncStrategy* sendFilter)
{
    if (name == nullptr || basePath == nullptr || itemLimit == 0) {
        return 0x80000001u;
    }
    if (m_Name[0] != '\0') {
        return 0x80000005u;
    }
    std::strncpy(m_Name, name, sizeof(m_Name) - 1);
    m_Id = id;
    m_pSendFilter = sendFilter;
    return 0;
}

FileTransferer* DirectorySynchronizer::transferer(unsigned int index) const
{
    return index < m_TransfererCount ? &m_pTransferers[index] : nullptr;
}

unsigned int DirectorySynchronizer::start(bool) { return 0x80000005u; }

unsigned int DirectorySynchronizer::stop() { return m_Name[0] != '\0' && isSendable() ? 0 : 0x80000005u; }

unsigned int DirectorySynchronizer::getRequestedFileNum(bool) const { return 0; }

unsigned int DirectorySynchronizer::getTransferringFileInfo(const char** file, bool* receiving,
                                                            unsigned int* transferred, unsigned int* size) const
{
    if (file == nullptr || transferred == nullptr || size == nullptr) {
        return 0x80000001u;
    }
    if (m_pTransferers == nullptr || m_Name[0] == '\0') {
        return 0x80000005u;
    }
    *file = "";
    if (receiving != nullptr) {
        *receiving = false;
    }
    *transferred = 0;
    *size = 0;
    return 0;
}

unsigned int DirectorySynchronizer::periodicHandle(unsigned int)
{
    return m_pTransferers != nullptr && m_Name[0] != '\0' ? 0 : 0x80000005u;
}

}  // namespace ComControl
