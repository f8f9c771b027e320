// A library list shared between threads: every list operation (cyclicCheck
// with its folder reports included) holds the group's recursive mutex
// ("LibraryList", shared by both banks), and the list's reports reach the
// outside observer with this list as their list. Between a successful
// beginEditPrm and its endEditPrm the calling thread keeps the mutex.
#ifndef MMSFUNC_MMSF_EXCLUSIVELIBRARYLIST_H
#define MMSFUNC_MMSF_EXCLUSIVELIBRARYLIST_H

#include "MMSFunc/mmsf_ExclusiveGuard.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_LibraryList.h"

namespace MMSFUNC {

// Inherits the observer interface as well as the list so that it can register itself with the base
// and stand between the base's reports and the outside observer. Other code should call the
// virtual methods; a call qualified with LibraryList:: goes past the mutex.
class ExclusiveLibraryList : public LibraryList, public ILibraryListObserver {
public:
    ExclusiveLibraryList();
    ~ExclusiveLibraryList() override;

    // 0x80000002 when initialised already; else the base's result (the
    // observer is kept only when that is not negative).
    unsigned int initialize(const char* name, RecursiveMutex* mutex, FieldCollection* collection,
                            const char* basePath, unsigned int itemLimit, ILibraryListObserver* observer);

    unsigned int store(ListItemHandle* outHandle, const ListItemHandle* overwriteHandle, const char* chType,
                       unsigned int chIndex, const char* title, const char* comment, const char* category,
                       const char* ownerName, unsigned int option, unsigned int factor) override;
    // Holds the mutex for the whole recall, reports included, so an observer must not wait here
    // for a thread that needs the same mutex.
    unsigned int recall(const ListItemHandle& handle, const char* chType, unsigned int chIndex, const char* part,
                        unsigned int factor) override;
    unsigned int refreshRecallSafeCache() override;
    // Every successful call needs one endEditPrm on the same thread; until then other threads
    // block on the group's mutex. Edits may nest, as the mutex is recursive.
    unsigned int beginEditPrm(const ListItemHandle& handle) override;
    unsigned int endEditPrm(const ListItemHandle& handle) override;
    unsigned int setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                            unsigned int chCount, const JVariant& value, unsigned int option) override;
    unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                                  unsigned int chCount, const char* text, unsigned int option) override;
    unsigned int copy(ILibraryList& sourceList, const ListItemHandle& sourceHandle, ListItemHandle& outHandle,
                      bool move) override;
    unsigned int remove(const ListItemHandle& handle) override;
    std::string fileName(const ListItemHandle& handle) const override;
    unsigned int dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                          bool local) const override;
    unsigned int getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                            unsigned int chCount, JVariant& out, unsigned int option) const override;
    // Reading the state and whatever clear makes the base do happen in one hold, so no other user
    // of the mutex gets in between. False before initialisation.
    bool isDirty(const ListItemHandle& handle, unsigned int option, bool clear) override;
    bool isValid(const ListItemHandle& handle) const override;
    std::string currentDir() const override;
    // Declaring this overload hides the base's others of that name, hence the using declaration
    // below; those come in without a guard from this class.
    ListItemHandle item(unsigned int index) const override;
    unsigned int size() const override;
    unsigned int itemNum() const override;
    ListItemHandle lastLibraryItem() const override;
    unsigned int refresh() override;
    unsigned int cyclicCheck(unsigned int option) override;
    unsigned int startCheck() override;
    unsigned int stopCheck() override;
    unsigned int clearAllItems() override;

    // Not passed on: answers 0, as does onFileListOperated. Only library list reports reach the
    // outside observer.
    unsigned int onSceneListOperated(ISceneList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                     unsigned int factor) override;
    unsigned int onLibraryListOperated(ILibraryList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                       unsigned int factor) override;
    unsigned int onFileListOperated(IFileList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                    unsigned int factor) override;

    using LibraryList::item;

private:
    // Set once by initialize and never cleared, which is what makes a second initialize fail.
    ExclusiveGuard m_Guard;
    // Not owned, and null until initialize has succeeded; it has to outlive the list's last
    // report.
    ILibraryListObserver* m_OuterObserver;
};

} // namespace MMSFUNC

#endif
