/*
 * Saves the fields of a collection to a backup file and reads them back, keeping the previous file
 * as a second copy. initialize has to come first, since restoring and saving fail while no
 * collection is set. A restore tries the file, then its older copy, and afterwards saves again so
 * that the files match the fields in memory. The dirty flag is raised from outside and cleared by
 * a completed save.
 */
#include "TavrinCore/TavrinBackupFunc.h"

#include "TavrinCore/TavrinInternal.h"
#include "dbgc/dbgc_stdapi.h"
#include "fsw/fsw.h"

namespace TAVRIN {

TavrinBackupFunc::TavrinBackupFunc() : m_collection(nullptr), m_dirty(false) {}

unsigned int TavrinBackupFunc::initialize(MMSFUNC::BackupMode mode, MMSFUNC::FieldCollection* collection,
                                          const char* folder, const char* fileName)
{
    // Refused before any member changes, so an earlier initialisation stays in force.
    if (fileName == nullptr) {
        return kFailed;
    }
    m_collection = collection;
    m_directory = folder != nullptr ? folder : "";
    m_fileName = fileName;
    const unsigned int result = m_backupFile.initialize(mode, collection, folder);
    return (result & kFailed) != 0 ? kFailed : 0;
}

bool TavrinBackupFunc::moveAside(const std::string& path)
{
    if (!exists(path)) {
        return false;
    }
    // Tries ".damaged", then ".damaged.1" up to ".damaged.99", so files kept earlier are not
    // overwritten. With all 100 names taken the file stays where it is and the result is false.
    for (unsigned int n = 0; n < 100; ++n) {
        const std::string target = path + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
        if (!exists(target)) {
            return fsw_rename(path.c_str(), target.c_str()) == 0;
        }
    }
    return false;
}

unsigned int TavrinBackupFunc::restoreMMS()
{
    if (m_collection == nullptr) {
        return kFailed;
    }
    // A readable file needs one save: it becomes the older copy and a fresh file takes its place.
    // The restore counts as successful whatever that save returns.
    if ((m_backupFile.importFromFile(m_fileName.c_str()) & kFailed) == 0) {
        dbgPrintf("[i] TavrinBackupFunc::restoreMMS - Memories were restored from backup file.\n");
        (void)backupMMS();
        return 0;
    }
    // On this path two saves follow. The first moves an unreadable file to ".old"; the second
    // replaces that copy with the file just written, so both copies become readable again.
    unsigned int result = 0;
    const std::string old = m_fileName + ".old";
    if ((m_backupFile.importFromFile(old.c_str()) & kFailed) == 0) {
        dbgPrintf("[i] TavrinBackupFunc::restoreMMS - Backup file was corruped when previous power-off. "
                  "Memories were restored from old backup file.\n");
    } else {
        dbgPrintf("[E] TavrinBackupFunc::restoreMMS - Cannot restore memories from backup file.\n");
        // Both copies would be overwritten by the writes below: keep them.
        const std::string file = path();
        const bool keptNew = moveAside(file);
        const bool keptOld = moveAside(file + ".old");
        if (keptNew || keptOld) {
            dbgPrintf("[E] TavrinBackupFunc::restoreMMS - Unreadable backup files of '%s' were kept as "
                      "'.damaged'.\n",
                      file.c_str());
        }
        result = RESTORE_NOTHING;
    }
    (void)backupMMS();
    (void)backupMMS();
    return result;
}

unsigned int TavrinBackupFunc::backupMMS()
{
    if (m_collection == nullptr) {
        return kFailed;
    }
    // Written beside the file first: the file and its ".old" copy move
    // only once the new one is complete, so a full disk loses neither.
    const std::string fresh = m_fileName + ".new";
    if ((m_backupFile.exportToFile(fresh.c_str()) & kFailed) != 0) {
        dbgPrintf("[E] TavrinBackupFunc::backupMMS - Cannot backup memories!\n");
        return kFailed;
    }
    const std::string file = path();
    const std::string old = file + ".old";
    // The export takes a bare file name, while the rename and remove calls need the folder in
    // front.
    const std::string written = m_directory + "/" + fresh;
    // Removed first to free the name for the rotation below. Trouble in these two steps is only
    // logged; the last rename decides the result.
    if (exists(old) && fsw_removeFile(old.c_str()) != 0) {
        dbgPrintf("[E] TavrinBackupFunc::backupMMS - Cannot remove old backup file!\n");
    }
    if (exists(file) && fsw_rename(file.c_str(), old.c_str()) != 0) {
        dbgPrintf("[E] TavrinBackupFunc::backupMMS - Cannot rename previous backup file!\n");
    }
    if (fsw_rename(written.c_str(), file.c_str()) != 0) {
        (void)fsw_removeFile(written.c_str());
        dbgPrintf("[E] TavrinBackupFunc::backupMMS - Cannot backup memories!\n");
        return kFailed;
    }
    dbgPrintf("[i] TavrinBackupFunc::backupMMS - memory backuped.\n");
    // Cleared only after the new file has its final name, so a failed save leaves the flag as it
    // was.
    m_dirty = false;
    return 0;
}

// Saves twice so that both the file and its ".old" copy hold the current fields; a single save
// would leave the earlier contents in the copy.
unsigned int TavrinBackupFunc::backupMMSForcely()
{
    if (m_collection == nullptr) {
        return kFailed;
    }
    (void)backupMMS();
    (void)backupMMS();
    return 0;
}

}  // namespace TAVRIN
