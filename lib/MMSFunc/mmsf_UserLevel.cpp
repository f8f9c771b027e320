/*
 * Puts a null-checked front before a user-level implementation obtained from a factory. initialize
 * has to run first, since it creates the object that the other methods delegate to; until then
 * they return kFailure without touching their arguments. Once the object exists, their results are
 * passed through unchanged.
 */
#include "MMSFunc/mmsf_UserLevel.h"

#include "MMSFunc/mmsf_IUserLevelImpl.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

UserLevel::UserLevel() : m_Impl(nullptr) {}

UserLevel::~UserLevel()
{
    // The object from the factory is owned here; deleting null is harmless when initialize never
    // ran.
    delete m_Impl;
}

unsigned int UserLevel::initialize(FieldCollection& collection)
{
    // A second call is refused, so the existing implementation is neither leaked nor replaced.
    if (m_Impl != nullptr) {
        return kFailure;
    }
    m_Impl = ImplFactory<IUserLevelImpl>::create();
    if (m_Impl == nullptr) {
        J_DBGBRK();
        return kFailure;
    }
    // Only the top bit decides: 0x80000002 becomes kFailure, while a result such as 2 becomes 0.
    return (m_Impl->initialize(collection) & 0x80000000u) != 0 ? kFailure : 0;
}

unsigned int UserLevel::copy(unsigned int fromUser, unsigned int toUser)
{
    return m_Impl != nullptr ? m_Impl->copy(fromUser, toUser) : kFailure;
}

unsigned int UserLevel::importData(unsigned char* data, unsigned int size, unsigned int user)
{
    return m_Impl != nullptr ? m_Impl->importData(data, size, user) : kFailure;
}

unsigned int UserLevel::exportData(unsigned char* buffer, unsigned int size, unsigned int user)
{
    return m_Impl != nullptr ? m_Impl->exportData(buffer, size, user) : kFailure;
}

unsigned int UserLevel::getExportDataSize(unsigned int* size) const
{
    return m_Impl != nullptr ? m_Impl->getExportDataSize(size) : kFailure;
}

unsigned int UserLevel::importFromFile(const char* path, unsigned int part, unsigned int fromUser,
                                       unsigned int toUser)
{
    return m_Impl != nullptr ? m_Impl->importFromFile(path, part, fromUser, toUser) : kFailure;
}

unsigned int UserLevel::exportToFile(const char* path, unsigned int part, unsigned int user)
{
    return m_Impl != nullptr ? m_Impl->exportToFile(path, part, user) : kFailure;
}

} // namespace MMSFUNC
