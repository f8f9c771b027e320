// The console family's user-level data behind a UserLevel.
#ifndef MMSFUNC_MMSF_IUSERLEVELIMPL_H
#define MMSFUNC_MMSF_IUSERLEVELIMPL_H

namespace MMSFUNC {

// Holds no code or state of its own: an implementation derives from this interface and supplies
// initialisation, copying from one user to another, and import and export through a memory buffer
// or a file.
class FieldCollection;

class IUserLevelImpl {
public:
    // Virtual so that deleting an implementation through this interface also runs the derived
    // destructor.
    virtual ~IUserLevelImpl() {}
    virtual unsigned int initialize(FieldCollection& collection) = 0;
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
