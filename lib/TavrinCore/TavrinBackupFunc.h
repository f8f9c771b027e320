// One backup file of the tree: the fields of one backup mode, restored at
// start-up with a fall-back to the previous copy (".old"), and written with
// that copy rotated once the new file is complete.
#ifndef TAVRINCORE_TAVRINBACKUPFUNC_H
#define TAVRINCORE_TAVRINBACKUPFUNC_H

#include "MMSFunc/mmsf_BackupFile.h"

#include <atomic>
#include <string>

namespace TAVRIN {

class TavrinBackupFunc {
public:
    // restoreMMS found neither the file nor its ".old" copy readable; what
    // existed of them was moved aside and the fields kept their values.
    static const unsigned int RESTORE_NOTHING = 2;

    TavrinBackupFunc();

    unsigned int initialize(MMSFUNC::BackupMode mode, MMSFUNC::FieldCollection* collection, const char* folder,
                            const char* fileName);
    unsigned int restoreMMS();
    // 0, or 0x80000000 when the new file could not be written whole; the
    // file and its ".old" copy are then as they were.
    [[nodiscard]] unsigned int backupMMS();
    unsigned int backupMMSForcely();
    bool isDirty() const { return m_dirty; }
    unsigned int setDirty()
    {
        m_dirty = true;
        return 0;
    }

    std::string path() const { return m_directory + "/" + m_fileName; }

private:
    // Keeps an unreadable file under a free ".damaged" name; true when moved.
    static bool moveAside(const std::string& path);

    MMSFUNC::FieldCollection* m_collection;
    MMSFUNC::BackupFile m_backupFile;
    std::string m_directory;
    std::string m_fileName;
    // Read by other threads for status; written on the owner's only.
    std::atomic<bool> m_dirty;
};

}  // namespace TAVRIN

#endif
