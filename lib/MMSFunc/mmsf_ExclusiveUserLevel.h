// The user levels shared between threads: every operation holds the group's
// recursive mutex ("UserLevelFilter"); 0x80000002 before initialisation.
#ifndef MMSFUNC_MMSF_EXCLUSIVEUSERLEVEL_H
#define MMSFUNC_MMSF_EXCLUSIVEUSERLEVEL_H

#include "MMSFunc/mmsf_ExclusiveGuard.h"
#include "MMSFunc/mmsf_UserLevel.h"

namespace MMSFUNC {

class RecursiveMutex;

class ExclusiveUserLevel : public UserLevel {
public:
    ExclusiveUserLevel();
    ~ExclusiveUserLevel() override;

    // 0x80000002 when a mutex is set already; else the base's result.
    unsigned int initialize(FieldCollection& collection, RecursiveMutex* mutex);

    unsigned int copy(unsigned int fromUser, unsigned int toUser) override;
    unsigned int importData(unsigned char* data, unsigned int size, unsigned int user) override;
    unsigned int exportData(unsigned char* buffer, unsigned int size, unsigned int user) override;
    unsigned int getExportDataSize(unsigned int* size) const override;
    unsigned int importFromFile(const char* path, unsigned int part, unsigned int fromUser,
                                unsigned int toUser) override;
    unsigned int exportToFile(const char* path, unsigned int part, unsigned int user) override;

private:
    ExclusiveGuard m_Guard;
};

} // namespace MMSFUNC

#endif
