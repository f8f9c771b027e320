// The show-file list of the storage, created by the device-control thread,
// stateless access to it and the project save and load requests.
#ifndef TAVRINCORE_TAVRINFILELISTFACADE_H
#define TAVRINCORE_TAVRINFILELISTFACADE_H

namespace MMSFUNC {
class ExclusiveFileList;
class ILibraryListObserver;
class LoadItemSelector;
}  // namespace MMSFUNC

namespace TAVRIN {

unsigned int initializeFileLists(const char* folder, MMSFUNC::ILibraryListObserver* observer);
unsigned int finalizeFileLists();
unsigned int cyclicCheckFileLists();

class TavrinFileListFacade {
public:
    static const unsigned int kItemLimit = 500;

    virtual ~TavrinFileListFacade() {}
    // Null before initialisation.
    static MMSFUNC::ExclusiveFileList* fileList();
    // Requests to "DeviceControl"; the results tell only whether they were queued.
    static unsigned int chDir(const char* path);
    static unsigned int saveProjectFile(const char* path, const char* fileNameWithoutExtension, const char* comment,
                                        const char* oldFileName);
    // Refused (0x80000000, with the permission warning) without the file-load right.
    static unsigned int loadProjectFile(const char* path, const char* fileName, MMSFUNC::LoadItemSelector* selector);
    static unsigned int abortToSaveLoadProjectFile();
    static volatile bool* getSaveLoadAbortFlag();

    // Where the device-control thread reports the progress and the errors
    // of a running save or load (the GUI's progress view and the end of the
    // operation); null, the default, when no GUI listens. The notifier runs
    // on that thread.
    typedef unsigned int (*SaveLoadStatusNotifier)(unsigned int type, unsigned int current, unsigned int total,
                                                   const char* fileName, const char* message, bool finished,
                                                   unsigned int result);
    static void setSaveLoadStatusNotifier(SaveLoadStatusNotifier notifier);
    static unsigned int notifySaveLoadStatus(unsigned int type, unsigned int current, unsigned int total,
                                             const char* fileName, const char* message, bool finished,
                                             unsigned int result);
};

}  // namespace TAVRIN

#endif
