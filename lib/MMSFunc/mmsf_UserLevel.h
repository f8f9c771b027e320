// Owner of the console family's user-level data; forwards every operation
// (0x80000000 while it has no implementation).
#ifndef MMSFUNC_MMSF_USERLEVEL_H
#define MMSFUNC_MMSF_USERLEVEL_H

#include "MMSFunc/mmsf_IUserLevel.h"

namespace MMSFUNC {

class FieldCollection;
class IUserLevelImpl;

class UserLevel : public IUserLevel {
public:
    UserLevel();
    ~UserLevel() override;

    // Once: creates and initialises the implementation; 0 or 0x80000000.
    unsigned int initialize(FieldCollection& collection);

    unsigned int copy(unsigned int fromUser, unsigned int toUser) override;
    unsigned int importData(unsigned char* data, unsigned int size, unsigned int user) override;
    unsigned int exportData(unsigned char* buffer, unsigned int size, unsigned int user) override;
    unsigned int getExportDataSize(unsigned int* size) const override;
    unsigned int importFromFile(const char* path, unsigned int part, unsigned int fromUser,
                                unsigned int toUser) override;
    unsigned int exportToFile(const char* path, unsigned int part, unsigned int user) override;

    UserLevel(const UserLevel&) = delete;
    UserLevel& operator=(const UserLevel&) = delete;

private:
    IUserLevelImpl* m_Impl;
};

} // namespace MMSFUNC

#endif
