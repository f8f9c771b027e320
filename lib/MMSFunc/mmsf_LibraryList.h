// One bank of library presets: the "zqp" files of one watched folder, each
// held by a LibraryItem in a numbered slot. Slot indices do not move except
// in refresh; every operation that changes or recalls an item is reported
// to the observer.
#ifndef MMSFUNC_MMSF_LIBRARYLIST_H
#define MMSFUNC_MMSF_LIBRARYLIST_H

#include "MMSFunc/mmsf_ILibraryActionObserver.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "MMSFunc/mmsf_LibraryItem.h"
#include "MMSFunc/mmsf_ItemSlotList.h"
#include "MMSFunc/mmsf_RecallSafe.h"

namespace MMSFUNC {

class FieldCollection;
class ILibraryListObserver;

// Whether a bank's entry is locked now (false when its lock cannot be read):
// a locked preset is never stored over, deleted or moved out of its bank.
bool isLockedEntry(const ILibraryList& list, const ListItemHandle& handle);

class LibraryList : public ItemSlotList<ILibraryList, LibraryItem>,
                    public FILECACHE::IVDirTreeCallback,
                    public ILibraryActionObserver {
public:
    using ItemSlotList::item;

    LibraryList();
    ~LibraryList() override;

    // 0x80000000 for a null base path or a limit of 0; else the first
    // refresh's result.
    unsigned int initialize(const char* name, FieldCollection* collection, const char* basePath,
                            unsigned int itemLimit, ILibraryListObserver* observer);

    unsigned int store(ListItemHandle* outHandle, const ListItemHandle* overwriteHandle, const char* chType,
                       unsigned int chIndex, const char* title, const char* comment, const char* category,
                       const char* ownerName, unsigned int option, unsigned int factor) override;
    unsigned int recall(const ListItemHandle& handle, const char* chType, unsigned int chIndex, const char* part,
                        unsigned int factor) override;
    unsigned int refreshRecallSafeCache() override;
    unsigned int beginEditPrm(const ListItemHandle& handle) override;
    unsigned int endEditPrm(const ListItemHandle& handle) override;
    unsigned int setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                            unsigned int chCount, const JVariant& value, unsigned int option) override;
    unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                                  unsigned int chCount, const char* text, unsigned int option) override;
    unsigned int copy(ILibraryList& sourceList, const ListItemHandle& sourceHandle, ListItemHandle& outHandle,
                      bool move) override;
    unsigned int remove(const ListItemHandle& handle) override;
    ListItemHandle lastLibraryItem() const override;
    unsigned int refresh() override;
    unsigned int cyclicCheck(unsigned int option) override;
    unsigned int startCheck() override;
    unsigned int stopCheck() override;
    unsigned int clearAllItems() override;
    bool isOperatable() const override;

    // The folder's reports (delivered inside cyclicCheck).
    uint32_t onDirStatusChanged(ChangeReason reason, const char* name) override;
    unsigned int notifyLibraryAction(const char* fileName, LIBRARY_ACTION action, unsigned int factor) override;

    // Into the first empty slot, else a new one; 0x80000000 for null.
    unsigned int addItem(LibraryItem* item, unsigned int* outIndex);
    LibraryItem* item(const ListItemHandle& handle) { return slotItem(handle); }
    const LibraryItem* item(const ListItemHandle& handle) const { return slotItem(handle); }
    unsigned int itemNum() const override { return ItemSlotList::itemNum(); }
    // A new name of 32 hexadecimal digits and ".zqp".
    unsigned int makeFileName(std::string& out) const;


private:
    ILibraryListObserver* m_Observer;
    ListItemHandle m_LastItem;
    RecallSafe m_LibraryFilter;
    unsigned int m_ItemLimit;
};

} // namespace MMSFUNC

#endif
