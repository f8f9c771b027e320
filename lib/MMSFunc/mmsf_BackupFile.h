// Backup of the fields of one backup mode in a container file of type
// "Backup" (product "ZQ"), one "#MMS FIELD" block per field.
#ifndef MMSFUNC_MMSF_BACKUPFILE_H
#define MMSFUNC_MMSF_BACKUPFILE_H

#include <string>
#include <vector>

#include "MMSFunc/mmsf_FieldCache.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCollection;

// The set of fields a backup covers (the backup kind of the field table);
// 0 is no backup.
typedef unsigned int BackupMode;

class BackupFile {
public:
    BackupFile();
    virtual ~BackupFile();

    // 0; 0x80000000 for mode 0 or no collection (nothing changes). Creates
    // the folder when one is given.
    unsigned int initialize(BackupMode mode, FieldCollection* collection, const char* folder);
    // Writes folder/fileName only when every field of the mode was stored
    // and fits a block that can be read back; the file is replaced only
    // when written completely, so a failure keeps the previous backup.
    unsigned int exportToFile(const char* fileName);
    // 0, 0x80000000, 0x80000005 (invalid container) or 0x80000009 (not a
    // backup of this product).
    unsigned int importFromFile(const char* fileName);
    unsigned int removeFile(const char* fileName);
    MMS::IField* field(unsigned int index) const;

private:
    BackupFile(const BackupFile&) = delete;
    BackupFile& operator=(const BackupFile&) = delete;

    std::string fullPath(const char* fileName) const;

    BackupMode m_Mode;
    FieldCollection* m_Collection;
    std::string m_Folder;
    std::vector<FieldCache> m_Caches;
};

} // namespace MMSFUNC

#endif
