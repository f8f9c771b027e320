// One scene bank: a watched folder of ".zqs" files, one SceneItem per
// scene in a slot that a removal leaves empty, the file-name list and the
// status lists of the bank in the tree, one level of undo per kind of
// operation, and one observer told of everything from inside it.
#ifndef MMSFUNC_MMSF_SCENELIST_H
#define MMSFUNC_MMSF_SCENELIST_H

#include <vector>

#include "MMSFunc/config/mmsf_RecallUndoCacheForZQ.h"
#include "MMSFunc/mmsf_FileOperation.h"
#include "MMSFunc/mmsf_GlobalPaste.h"
#include "MMSFunc/mmsf_ILibraryActionObserver.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ItemSlotList.h"
#include "MMSFunc/mmsf_Isolate.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/mmsf_RecallSafe.h"
#include "MMSFunc/mmsf_SceneItem.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCollection;
class ILibraryListObserver;
class ISceneListImpl;

class SceneList : public ItemSlotList<ISceneList, SceneItem>,
                  public FILECACHE::IVDirTreeCallback,
                  public ILibraryActionObserver {
public:
    using ItemSlotList::item;

    enum CATEGORY_OF_ADDREASON : unsigned int { ADDREASON_NEW = 0, ADDREASON_UNDO = 1, ADDREASON_FOUND = 2 };
    enum : unsigned int { ADDRESS_NUM = 11 };

    SceneList();
    ~SceneList() override;

    unsigned int initialize(const char* name, FieldCollection& collection, MMS::IField* first, MMS::IField* second,
                            const char* folder, unsigned int capacity, ILibraryListObserver* observer);

    unsigned int store(const char* number, const char* title, const char* comment, const char* owner,
                       unsigned int subscriberId, unsigned int factor, ExternalOutput* output,
                       const ExternalInput* input) override;
    unsigned int recall(const ListItemHandle& handle, unsigned int factor, ExternalOutput* output,
                        const ExternalInput* input) override;
    unsigned int refreshFilterCache(const ExternalInput* input) override;
    ListItemHandle find(const char* number) const override;
    unsigned int changeNumber(const ListItemHandle& handle, const char* number) override;
    unsigned int beginEditPrm(const ListItemHandle& handle) override;
    unsigned int endEditPrm(const ListItemHandle& handle) override;
    unsigned int setInfoPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                            unsigned int count, const JVariant& value, unsigned int subscriberId) override;
    unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* path, const unsigned int* indices,
                                  unsigned int count, const char* text, unsigned int subscriberId) override;
    unsigned int copy(ISceneList& source, const char* sourceNumber, const char* number, bool move) override;
    unsigned int remove(const ListItemHandle& handle) override;
    unsigned int undoForRecall(bool check, unsigned int factor, unsigned int subscriberId) override;
    unsigned int undoForStore(bool check, unsigned int factor) override;
    unsigned int lastOperation() const override { return m_LastOperation; }
    unsigned int undoForRemove(bool check, unsigned int factor) override;
    unsigned int undoForCopy(bool check, unsigned int factor) override;
    unsigned int lastFileOperation() const override { return m_LastFileOperation; }
    unsigned int exportSceneData(const ListItemHandle& handle, unsigned int fieldIndex, FieldCache& out) override;
    unsigned int exportSceneInfoData(const ListItemHandle& handle, FieldCache& out) override;
    unsigned int importSceneInfoData(const ListItemHandle& handle, const FieldCache& in) override;
    unsigned int refreshGlobalPasteCache(bool flag) override;
    unsigned int globalPaste(const ListItemHandle& handle) override;
    std::string numberString(const ListItemHandle& handle) const override;
    ListItemHandle lastSceneItem() const override;
    SceneItem* item(const ListItemHandle& handle) const override { return slotItem(handle); }
    bool isCurrentDataCached(const ListItemHandle& handle) const override;
    unsigned int cacheCurrentData(const ListItemHandle& handle) override;
    unsigned int uncacheCurrentData(const ListItemHandle& handle) override;
    unsigned int compensateSceneItem(unsigned int index) override;
    unsigned int compensateMMS() override;
    unsigned int refresh() override;
    unsigned int cyclicCheck(unsigned int option) override;
    unsigned int startCheck() override;
    unsigned int stopCheck() override;
    unsigned int clearAllItems(bool keepList) override;
    bool isOperatable() const override { return true; }
    unsigned int clearGarbageFiles() override;

    uint32_t onDirStatusChanged(ChangeReason reason, const char* fileName) override;
    unsigned int notifyLibraryAction(const char* fileName, LIBRARY_ACTION action, unsigned int value) override;

    unsigned int clearAllUndo();
    unsigned int clearStoreUndo();
    unsigned int clearRecallUndo();
    unsigned int clearFileUndo();
    // Deletes the undo file of a category unless the other bank made it.
    unsigned int clearUndoFile(CATEGORY_OF_FILEOPERATION category);
    // The undo file exists and this bank made it.
    bool isExistUndoFile(CATEGORY_OF_FILEOPERATION category) const;
    unsigned int doRemove(const ListItemHandle& handle, CATEGORY_OF_FILEOPERATION category);
    unsigned int addItem(SceneItem* item, CATEGORY_OF_ADDREASON reason);
    unsigned int makeFileName(std::string& name) const;
    unsigned int refreshSceneStatus();
    unsigned int bank() const { return m_Bank; }

protected:
    // The two steps of a recall without its notifications, for a list
    // that tells its observer itself: the undo cache is told a recall is
    // coming, then the current state goes into it and the scene is
    // recalled through the filters in use.
    void willRecall();
    unsigned int recallItem(const ListItemHandle& handle, SceneItem& found, unsigned int factor,
                            ExternalOutput* output, const ExternalInput* input);

private:
    enum AddressIndex : unsigned int {
        ADDR_FILENAME, ADDR_DATATYPE, ADDR_PROTECT, ADDR_TITLE, ADDR_COMMENT,
        ADDR_YEAR, ADDR_MONTH, ADDR_DAY, ADDR_HOUR, ADDR_MINUTE, ADDR_SECOND
    };

    unsigned int slotIndex(const SceneItem& item) const;
    unsigned int writeSlot(unsigned int index, const std::string& name);
    std::vector<JVariant> readFileNames() const;
    // At start-up: a scene file that no slot names (stored after the list
    // was last backed up) goes into the first free slot; anything else in
    // the folder stays where it is.
    unsigned int takeInStrayFiles();
    std::string undoPath(CATEGORY_OF_FILEOPERATION category) const;
    void claimUndo(CATEGORY_OF_FILEOPERATION category);
    bool ownsUndo(CATEGORY_OF_FILEOPERATION category, bool orUnowned) const;
    void releaseUndoClaims();
    unsigned int undoFromFile(const ListItemHandle& handle, CATEGORY_OF_FILEOPERATION category, bool check,
                              unsigned int factor);

    ILibraryListObserver* m_Observer;
    ListItemHandle m_LastStored;
    ListItemHandle m_LastRecalled;
    std::string m_RemovedNumber;
    ListItemHandle m_LastCopied;
    unsigned int m_Bank;
    MMSAddress m_Addresses[ADDRESS_NUM];
    RecallSafe m_RecallSafe;
    Isolate m_Isolate;
    GlobalPaste m_GlobalPaste;
    unsigned int m_Capacity;
    ISceneListImpl* m_Impl;
    unsigned int m_LastOperation;
    unsigned int m_LastFileOperation;
    bool m_Editing;
    RecallUndoCacheForZQ m_RecallUndo;
};

} // namespace MMSFUNC

#endif
