// The user data folders of the console family as the memories see them.
// The application core installs the function that knows them (its product
// information); without one every folder is the empty text.
#ifndef MMSFUNC_CONFIG_MMSF_USERDATAFOLDERS_H
#define MMSFUNC_CONFIG_MMSF_USERDATAFOLDERS_H

#include <string>

namespace MMSFUNC {

enum : unsigned int {
    DATAFOLDER_ROOT = 0,
    DATAFOLDER_CURRENT = 1,
    DATAFOLDER_CURRENT_LIST = 2,
    DATAFOLDER_CURRENT_UNLOADABLE = 3,
    DATAFOLDER_SCENE_LIST = 4,
    DATAFOLDER_LIBRARY = 5,
    DATAFOLDER_USER_ACCOUNT = 6,
    DATAFOLDER_SYSTEM = 7
};

// The memory backups a show is made of: the current state in
// DATAFOLDER_CURRENT, the scene-list state in DATAFOLDER_CURRENT_LIST.
extern const char* const CURRENT_BACKUP_FILE;
extern const char* const CURRENT_LIST_BACKUP_FILE;

// With `factory` the factory preset form of the folder.
typedef std::string (*UserDataFolderFunction)(unsigned int id, bool factory);

void setUserDataFolderFunction(UserDataFolderFunction function);
// The function installed now (null when none is).
UserDataFolderFunction userDataFolderFunction();
// The folder of an id (user data folder plus its sub-folder).
std::string userDataFolder(unsigned int id, bool factory = false);

// Registers the six folders a project file carries with ProjectFile, as
// the folder function gives them now (an empty one unregisters its
// pattern), and the memory backups it cannot be written without; 0.
unsigned int addUnpackPatternsToProjectFile();

} // namespace MMSFUNC

#endif
