#include "MMSFunc/mmsf_ExclusiveUserLevel.h"

#include "MMSFunc/mmsf_RecursiveMutex.h"

namespace MMSFUNC {

ExclusiveUserLevel::ExclusiveUserLevel() : m_Mutex(nullptr) {}

ExclusiveUserLevel::~ExclusiveUserLevel() {}

unsigned int ExclusiveUserLevel::initialize(FieldCollection& collection, RecursiveMutex* mutex)
{
    if (m_Mutex != nullptr) {
        return 0x80000002u;
    }
    m_Mutex = mutex;
    return UserLevel::initialize(collection);
}

template <class Op>
unsigned int ExclusiveUserLevel::guarded(Op op) const
{
    if (m_Mutex == nullptr) {
        return 0x80000002u;
    }
    RecursiveMutexHold hold(m_Mutex);
    return op();
}

unsigned int ExclusiveUserLevel::copy(unsigned int fromUser, unsigned int toUser)
{
    return guarded([&] { return UserLevel::copy(fromUser, toUser); });
}

unsigned int ExclusiveUserLevel::importData(unsigned char* data, unsigned int size, unsigned int user)
{
    return guarded([&] { return UserLevel::importData(data, size, user); });
}

unsigned int ExclusiveUserLevel::exportData(unsigned char* buffer, unsigned int size, unsigned int user)
{
    return guarded([&] { return UserLevel::exportData(buffer, size, user); });
}

unsigned int ExclusiveUserLevel::getExportDataSize(unsigned int* size) const
{
    return guarded([&] { return UserLevel::getExportDataSize(size); });
}

unsigned int ExclusiveUserLevel::importFromFile(const char* path, unsigned int part, unsigned int fromUser,
                                                unsigned int toUser)
{
    return guarded([&] { return UserLevel::importFromFile(path, part, fromUser, toUser); });
}

unsigned int ExclusiveUserLevel::exportToFile(const char* path, unsigned int part, unsigned int user)
{
    return guarded([&] { return UserLevel::exportToFile(path, part, user); });
}

} // namespace MMSFUNC
