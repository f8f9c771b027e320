// The user-level data of all users: copied between users, exported to and
// imported from memory and user-account files.
#ifndef MMSFUNC_MMSF_IUSERLEVEL_H
#define MMSFUNC_MMSF_IUSERLEVEL_H

namespace MMSFUNC {

class IUserLevel {
public:
    virtual ~IUserLevel() {}
    virtual unsigned int copy(unsigned int fromUser, unsigned int toUser) = 0;
    virtual unsigned int importData(unsigned char* data, unsigned int size, unsigned int user) = 0;
    virtual unsigned int exportData(unsigned char* buffer, unsigned int size, unsigned int user) = 0;
    virtual unsigned int getExportDataSize(unsigned int* size) const = 0;
    virtual unsigned int importFromFile(const char* path, unsigned int part, unsigned int fromUser,
                                        unsigned int toUser) = 0;
    virtual unsigned int exportToFile(const char* path, unsigned int part, unsigned int user) = 0;
};

} // namespace MMSFUNC

#endif
