#include "TavrinCore/TavrinFileListFacade.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "MMSFunc/mmsf_FileList.h"
#include "MMSFunc/mmsf_LoadItemSelector.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinUserLevel.h"

#include <atomic>
#include <new>

namespace TAVRIN {

namespace {

const GeneralUserLevel kFileLoadRight = 21;

struct Files {
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::RecursiveMutex lock{"FileList"};
    MMSFUNC::FileList list;
    MMSFUNC::ExclusiveFileList exclusive;
};

std::atomic<Files*> g_files{nullptr};
// The project code polls it through a volatile pointer while it saves or
// loads; the requests and the abort write it.
volatile bool g_abortToSaveLoad = false;
std::atomic<TavrinFileListFacade::SaveLoadStatusNotifier> g_saveLoadStatus{nullptr};

unsigned int send(TMS::AbstractMessage& message)
{
    return static_cast<unsigned int>(message.sendWithWaiting("DeviceControl"));
}

TMS::AbstractMessage command(const char* name)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", name);
    return message;
}

}  // namespace

unsigned int initializeFileLists(const char* folder, MMSFUNC::ILibraryListObserver* observer)
{
    if (g_files.load() != nullptr) {
        return kFailed;
    }
    Files* files = new (std::nothrow) Files();
    if (files == nullptr) {
        return kFailed;
    }
    if ((files->list.initialize("FileList", files->collection, folder != nullptr ? folder : ".", TavrinFileListFacade::kItemLimit,
                                false, observer) &
         kFailed) != 0 ||
        (files->exclusive.initialize(&files->list, files->lock) & kFailed) != 0) {
        delete files;
        return kFailed;
    }
    g_files.store(files);
    return 0;
}

unsigned int finalizeFileLists()
{
    Files* files = g_files.exchange(nullptr);
    if (files != nullptr) {
        (void)files->collection.releaseAll();
        delete files;
    }
    return 0;
}

unsigned int cyclicCheckFileLists()
{
    Files* files = g_files.load();
    if (files == nullptr) {
        return kFailed;
    }
    (void)files->exclusive.cyclicCheck(0);
    return 0;
}

MMSFUNC::ExclusiveFileList* TavrinFileListFacade::fileList()
{
    Files* files = g_files.load();
    return files != nullptr ? &files->exclusive : nullptr;
}

unsigned int TavrinFileListFacade::chDir(const char* path)
{
    TMS::AbstractMessage message = command("ChangeDir");
    (void)message.addData("Path", path != nullptr ? path : "");
    return send(message);
}

unsigned int TavrinFileListFacade::saveProjectFile(const char* path, const char* fileNameWithoutExtension,
                                                   const char* comment, const char* oldFileName)
{
    g_abortToSaveLoad = false;
    TMS::AbstractMessage message = command("SaveProject");
    (void)message.addData("FileNameWithoutExtention", fileNameWithoutExtension != nullptr ? fileNameWithoutExtension : "");
    (void)message.addData("Comment", comment != nullptr ? comment : "");
    if (path != nullptr) {
        (void)message.addData("Path", path);
    }
    if (oldFileName != nullptr) {
        (void)message.addData("OldFileName", oldFileName);
    }
    return send(message);
}

unsigned int TavrinFileListFacade::loadProjectFile(const char* path, const char* fileName,
                                                   MMSFUNC::LoadItemSelector* selector)
{
    TavrinUserLevelFacade userLevel;
    if (!userLevel.isPermitted(kFileLoadRight, 0)) {
        (void)userLevel.sendWarningMessage();
        return kFailed;
    }
    g_abortToSaveLoad = false;
    TMS::AbstractMessage message = command("LoadProject");
    (void)message.addData("FileName", fileName != nullptr ? fileName : "");
    if (path != nullptr) {
        (void)message.addData("Path", path);
    }
    if (selector != nullptr) {
        (void)selector->toMessage(message);
    }
    return send(message);
}

unsigned int TavrinFileListFacade::abortToSaveLoadProjectFile()
{
    g_abortToSaveLoad = true;
    return 0;
}

volatile bool* TavrinFileListFacade::getSaveLoadAbortFlag()
{
    return &g_abortToSaveLoad;
}

void TavrinFileListFacade::setSaveLoadStatusNotifier(SaveLoadStatusNotifier notifier)
{
    g_saveLoadStatus.store(notifier);
}

unsigned int TavrinFileListFacade::notifySaveLoadStatus(unsigned int type, unsigned int current, unsigned int total,
                                                        const char* fileName, const char* message, bool finished,
                                                        unsigned int result)
{
    const SaveLoadStatusNotifier notifier = g_saveLoadStatus.load();
    return notifier != nullptr ? notifier(type, current, total, fileName, message, finished, result) : 0;
}

}  // namespace TAVRIN
