/*
 * Runs the user level's copy, import and export operations under a shared recursive mutex by
 * passing base calls to m_Guard, which answers 0x80000002 until initialize has set the mutex.
 */
#include "MMSFunc/mmsf_ExclusiveUserLevel.h"

#include "MMSFunc/mmsf_RecursiveMutex.h"

namespace MMSFUNC {

ExclusiveUserLevel::ExclusiveUserLevel() {}

ExclusiveUserLevel::~ExclusiveUserLevel() {}

unsigned int ExclusiveUserLevel::initialize(FieldCollection& collection, RecursiveMutex* mutex)
{
    // A second call stops here and leaves the base as it was. The mutex stays set even if the
    // base's initialize fails, so that cannot be repeated either.
    if (m_Guard.set(mutex) != 0) {
        return ExclusiveGuard::kNotInitialized;
    }
    return UserLevel::initialize(collection);
}

unsigned int ExclusiveUserLevel::copy(unsigned int fromUser, unsigned int toUser)
{
    return m_Guard.run([&] { return UserLevel::copy(fromUser, toUser); });
}

unsigned int ExclusiveUserLevel::importData(unsigned char* data, unsigned int size, unsigned int user)
{
    return m_Guard.run([&] { return UserLevel::importData(data, size, user); });
}

unsigned int ExclusiveUserLevel::exportData(unsigned char* buffer, unsigned int size, unsigned int user)
{
    return m_Guard.run([&] { return UserLevel::exportData(buffer, size, user); });
}

unsigned int ExclusiveUserLevel::getExportDataSize(unsigned int* size) const
{
    // Sizing and exporting are two separate holds, so exportData must still be given the real
    // buffer size and its result checked.
    return m_Guard.run([&] { return UserLevel::getExportDataSize(size); });
}

unsigned int ExclusiveUserLevel::importFromFile(const char* path, unsigned int part, unsigned int fromUser,
                                                unsigned int toUser)
{
    return m_Guard.run([&] { return UserLevel::importFromFile(path, part, fromUser, toUser); });
}

unsigned int ExclusiveUserLevel::exportToFile(const char* path, unsigned int part, unsigned int user)
{
    return m_Guard.run([&] { return UserLevel::exportToFile(path, part, user); });
}

} // namespace MMSFUNC
