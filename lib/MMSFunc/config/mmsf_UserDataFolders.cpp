#include "MMSFunc/config/mmsf_UserDataFolders.h"

#include <atomic>

#include "MMSFunc/mmsf_ProjectFile.h"

namespace MMSFUNC {

const char* const CURRENT_BACKUP_FILE = "CurrentBackupFile.bup";
const char* const CURRENT_LIST_BACKUP_FILE = "CurrentListBackupFile.bup";

namespace {

std::atomic<UserDataFolderFunction> g_Function{nullptr};

struct UnpackPattern {
    const char* name;
    unsigned int folder;
    const char* bank;
    const char* required;
};

// Registration order; the map orders them by name anyway.
const UnpackPattern kUnpackPatterns[] = {
    {"Current", DATAFOLDER_CURRENT, nullptr, CURRENT_BACKUP_FILE},
    {"SceneList", DATAFOLDER_CURRENT_LIST, nullptr, CURRENT_LIST_BACKUP_FILE},
    {"Scene:A", DATAFOLDER_SCENE_LIST, "/BankA", nullptr},
    {"Scene:B", DATAFOLDER_SCENE_LIST, "/BankB", nullptr},
    {"Library:A", DATAFOLDER_LIBRARY, "/BankA", nullptr},
    {"Library:B", DATAFOLDER_LIBRARY, "/BankB", nullptr},
};

} // namespace

void setUserDataFolderFunction(UserDataFolderFunction function)
{
    g_Function.store(function);
}

UserDataFolderFunction userDataFolderFunction()
{
    return g_Function.load();
}

std::string userDataFolder(unsigned int id, bool factory)
{
    UserDataFolderFunction function = g_Function.load();
    return function != nullptr ? function(id, factory) : std::string();
}

unsigned int addUnpackPatternsToProjectFile()
{
    // The folders of the data in use now: another setup (another user data
    // folder) carries and extracts its own, and without one none is carried.
    for (const UnpackPattern& pattern : kUnpackPatterns) {
        std::string folder = userDataFolder(pattern.folder);
        if (!folder.empty() && pattern.bank != nullptr) {
            folder += pattern.bank;
        }
        (void)ProjectFile::setUnpackPattern(pattern.name, folder);
        (void)ProjectFile::setRequiredFile(pattern.name,
                                           !folder.empty() && pattern.required != nullptr ? pattern.required : "");
    }
    return 0;
}

} // namespace MMSFUNC
