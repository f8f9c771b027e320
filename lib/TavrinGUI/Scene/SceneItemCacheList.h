// One scene bank as the scene pages show it: 100 slots numbered A00..A99
// (B00..B99), filled from the bank's scene list, and the scene operations
// the pages, pop-ups and keys call, most of them on a bank or a number.
#ifndef TAVRINGUI_SCENE_SCENEITEMCACHELIST_H
#define TAVRINGUI_SCENE_SCENEITEMCACHELIST_H

#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"

namespace MMSFUNC {
class ISceneList;
}

namespace TAVRIN {

class SceneItemCacheList : public ItemCacheListT<SceneItemCache> {
public:
    enum Bank : int { BANK_A = 0, BANK_B = 1 };
    enum SortKey : unsigned int {
        SORT_NUMBER = 0,
        SORT_TITLE = 1,
        SORT_FADETIME = 2,
        SORT_COMMENT = 3,
        SORT_LOCK = 4,
        SORT_TIMESTAMP = 5
    };
    static constexpr unsigned int SceneMaxCount = 100;
    static constexpr unsigned int ClipbardIndex = 100;

    SceneItemCacheList(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType);

    Bank bank() const { return m_bank; }
    int setBank(Bank bank);
    unsigned int sortHistoryMax() const override { return 6; }
    int sortCore(unsigned int key, bool reverse, const SceneItemCache& a, const SceneItemCache& b,
                 bool primary) const override;
    unsigned int getSortModeEnum() const;

    unsigned int reload(MMSFUNC::ListItemHandle& handle, const char* lastScene);
    // The slot holding the number; null when no slot has it.
    SceneItemCache* searchItemCache(const JVariant& number);
    const SceneItemCache& getSceneItemCache(unsigned int index) const;
    int setLastSceneMark(unsigned int index);
    const SceneItemCache& getLastScene(unsigned int& index) const;
    unsigned int changeProtect(unsigned int index, bool protect);
    unsigned int recall(unsigned int index);
    unsigned int remove(const SceneItemCache& item);
    unsigned int renumber();

    static JVariant makeNumber(Bank bank, unsigned int index);
    static Bank decodeBankEnum(int value) { return value == 1 ? BANK_B : BANK_A; }
    static int encodeBankEnum(Bank bank) { return static_cast<int>(bank); }
    static bool isNumberOfBank(Bank bank, const JVariant& number);
    static JVariant getNumberFromHand(Bank bank, const MMSFUNC::ListItemHandle& handle);
    static MMSFUNC::ISceneList* getSceneList(const JVariant& number);
    static MMSFUNC::ISceneList* getSceneList(Bank bank);
    static MMSFUNC::ListItemHandle getHandle(const JVariant& number);
    static unsigned int getTitleComment(const JVariant& number, JVariant& title, JVariant& comment);
    static unsigned int getFadingParams(const JVariant& number, JVariant& fadeTimeText, unsigned int& fadeTime,
                                        bool& fadeOn);
    static unsigned int store(Bank bank, const char* number, const char* title, const char* comment);
    // The message of a failed store: a protected scene is named as read only.
    static void warnStoreFailure(unsigned int result, const char* number);
    static unsigned int recall(Bank bank, const MMSFUNC::ListItemHandle& handle);
    static unsigned int remove(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle& handle);
    static unsigned int remove(Bank bank, const MMSFUNC::ListItemHandle& handle);
    static unsigned int changeTitleComment(Bank bank, const MMSFUNC::ListItemHandle& handle, const char* title,
                                           const char* comment);
    static unsigned int changeTitleCommentWithFadingParams(Bank bank, const MMSFUNC::ListItemHandle& handle,
                                                           const char* title, const char* comment);
    static unsigned int setChVector(unsigned int* vector, unsigned int length, unsigned int value,
                                    unsigned int position);
    // Edit buffer of the fade-time page to and from the scene information
    // (best effort) or a stored scene.
    static unsigned int pushFadingParams();
    static unsigned int pullFadingParams();
    static unsigned int pushFadingParams(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle& handle);
    static unsigned int pullFadingParams(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle& handle);

private:
    Bank m_bank;
};

}  // namespace TAVRIN

#endif
