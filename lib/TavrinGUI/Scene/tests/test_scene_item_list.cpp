// The scene bank list on fake banks: slots, reload, sorting, the scene
// operations and the bridge to the fade-time page's edit buffer.
#include <gtest/gtest.h>

#include "../../../TavrinCore/tests/TavrinTestConsole.h"
#include "FakeLists.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"

using TAVRIN::SceneItemCache;
using TAVRIN::SceneItemCacheList;
using namespace scenetest;

namespace {

typedef SceneItemCacheList CacheList;

// Scene numbers travel as text variants; a variant holding an integer is refused by getSceneList.
JVariant number(const char* n)
{
    return text(n);
}

std::vector<std::string> numbers(const CacheList& list, unsigned int count)
{
    std::vector<std::string> out;
    // Stopping at the list size makes a short list fail the comparison instead of reading past its
    // end.
    for (unsigned int i = 0; i < count && i < list.size(); ++i) {
        out.push_back(TAVRIN::itemcache::textOf(list[i].number));
    }
    return out;
}

// Reads one value of the fade page's edit buffer: "Fading/FadeTime" becomes
// "GUI/View_ServiceScene/Fading/FadeTime", and the channel goes into the last of the four indexes.
// The joined string is a temporary that lives until the whole expression ends, so its c_str() is
// valid during the call.
unsigned int buffer(const char* path, unsigned int channel = 0)
{
    return tavrintest::Console::get(tavrintest::allRoots())
        .get("ConsoleStatus", (std::string("GUI/View_ServiceScene/") + path).c_str(), {0, 0, 0, channel})
        .toUInt32();
}

// The result is masked with kFail, so callers can compare with 0 for success whatever other bits
// the console returns.
unsigned int setBuffer(const char* path, unsigned int value, unsigned int channel = 0)
{
    return kFail & tavrintest::Console::get(tavrintest::allRoots())
                       .set("ConsoleStatus", (std::string("GUI/View_ServiceScene/") + path).c_str(), {0, 0, 0, channel},
             JVariant(value));
}

// The banks are declared before the list and so outlive it. The console's values are not members
// here, so a test that depends on one has to set it first.
class SceneList : public ::testing::Test {
protected:
    Banks banks;
    CacheList list{0, CacheList::DATE_MDY, CacheList::TIME_24H};
};

}  // namespace

// The list is a fixed table of a hundred slots, filled from the bank by scene number. Entries
// whose number is empty or beyond 99 get no slot and do not make the reload fail.
TEST_F(SceneList, ReloadFillsAHundredSlotsFromTheBank)
{
    banks.sceneA.scene("A03", "Intro", 0, 27, 1);
    banks.sceneA.scene("A07", "Finale", 1);
    banks.sceneA.scene("", "No number");
    banks.sceneA.scene("A100", "Out of range");
    MMSFUNC::ListItemHandle added;
    ASSERT_EQ(0u, list.reload(added, "A07"));
    ASSERT_EQ(100u, list.size());
    EXPECT_STREQ("A00", list[0].number.toString());
    EXPECT_STREQ("A99", list[99].number.toString());
    for (unsigned int i = 0; i < 100; ++i) {
        // Status 0 is a free slot, 1 a stored scene and 2 a protected one.
        EXPECT_EQ(i == 3 ? 1 : (i == 7 ? 2 : 0), list[i].status) << i;
        // Each row points back to its list. Both sides are compared as pointers to the same base
        // class, so a differing base offset cannot spoil the check.
        EXPECT_EQ(&list, static_cast<const TAVRIN::ItemCacheListT<SceneItemCache>*>(list[i].ownerList()));
    }
    EXPECT_STREQ("Intro", list[3].title.toString());
    EXPECT_STREQ("about Intro", list[3].comment.toString());
    // The bank holds fade times in tenths of a second and the row in milliseconds: 27 gives "2.7s"
    // and 2700.
    EXPECT_STREQ("2.7s", list[3].fadeTimeText.toString());
    EXPECT_EQ(2700u, list[3].fadeTime);
    EXPECT_TRUE(list[3].fadeOn);
    EXPECT_STREQ("01/01/2000\n0:00:00", list[3].dateTimeText.toString());
    EXPECT_TRUE(list[7].lastScene);
    EXPECT_FALSE(list[3].lastScene);
    unsigned int last = 0;
    // Comparing addresses shows that the row itself is returned and not a copy.
    EXPECT_EQ(&list[7], &list.getLastScene(last));
    EXPECT_EQ(7u, last);
    EXPECT_TRUE(list[0].isWritable());
    EXPECT_TRUE(list[0].isEmpty());
    // A07 was stored as protected, and that is what takes away its write permission; a free slot
    // is writable.
    EXPECT_FALSE(list[7].isWritable());

    // Bank B numbers its slots apart; a bank without list keeps the slots.
    (void)list.setBank(CacheList::BANK_B);
    ASSERT_EQ(0u, list.reload(added, nullptr));
    EXPECT_STREQ("B42", list[42].number.toString());
    banks.withScenes = false;
    EXPECT_EQ(kFail, list.reload(added, nullptr));
    EXPECT_EQ(100u, list.size());
}

// The title is read before the fade flag fails, so it stays in the row. Whether a slot holds a
// scene must therefore be judged by its status and not by its title.
TEST_F(SceneList, ASceneReadOnlyInPartStaysEmpty)
{
    banks.sceneA.scene("A01", "Half");
    banks.sceneA.failReads.insert("Fading/On");
    MMSFUNC::ListItemHandle added;
    ASSERT_EQ(0u, list.reload(added, nullptr));
    EXPECT_EQ(0, list[1].status);
    EXPECT_STREQ("Half", list[1].title.toString());
}

// The list remembers the handles of the last reload and reports one it did not know, which is how
// a page can select the scene it has just stored.
TEST_F(SceneList, ReloadHandsBackTheSceneJustStored)
{
    banks.sceneA.scene("A00", "First");
    MMSFUNC::ListItemHandle added;
    ASSERT_EQ(0u, list.reload(added, nullptr));
    EXPECT_TRUE(added.isValid());  // the first reload knows nothing yet
    // Now A00 is known, and with no change in the bank there is nothing to hand back.
    ASSERT_EQ(0u, list.reload(added, nullptr));
    EXPECT_FALSE(added.isValid());
    ASSERT_EQ(0u, CacheList::store(CacheList::BANK_A, "A05", "Second", "note"));
    ASSERT_EQ(0u, list.reload(added, nullptr));
    ASSERT_TRUE(added.isValid());
    EXPECT_EQ("A05.zqs", added.fileName());
    EXPECT_STREQ("note", list[5].comment.toString());
}

// Store works in order: it checks the texts, copies the edit buffer into the scene information and
// then asks the bank to store. The fade time in the scene information shows how far each call got.
TEST_F(SceneList, StoreChecksItsArgumentsBeforeTouchingAnything)
{
    // The scene information of an earlier run keeps its fade time.
    ASSERT_EQ(0u, tavrintest::Console::get(tavrintest::allRoots()).set("SceneInfo", "Fading/FadeTime", {0, 0},
                                                                       JVariant(0u)) & 0x80000000u);
    // The buffer counts milliseconds and the scene information tenths of a second, so a copied
    // 1500 would appear there as 15.
    EXPECT_EQ(0u, setBuffer("Fading/FadeTime", 1500));
    EXPECT_EQ(kFail, CacheList::store(CacheList::BANK_A, "A01", nullptr, ""));
    EXPECT_EQ(kFail, CacheList::store(CacheList::BANK_A, nullptr, "t", ""));
    // The value is still not 15, so the two refused calls stopped before the copy.
    EXPECT_NE(15u, tavrintest::Console::get(tavrintest::allRoots()).get("SceneInfo", "Fading/FadeTime", {0, 0})
                       .toUInt32());
    EXPECT_EQ(0, banks.sceneA.stores);
    // With the bank refusing, the copy has already been made when the failure is returned; it is
    // not taken back.
    banks.sceneA.failStore = true;
    EXPECT_EQ(kFail, CacheList::store(CacheList::BANK_A, "A01", "t", ""));
    // The edit buffer went into the scene information (1500 / 100).
    EXPECT_EQ(15u,
              tavrintest::Console::get(tavrintest::allRoots()).get("SceneInfo", "Fading/FadeTime", {0, 0}).toUInt32());
    banks.withScenes = false;
    EXPECT_EQ(kFail, CacheList::store(CacheList::BANK_A, "A01", "t", ""));
}

// Three scenes stand among 97 free slots, so every key also has to place the free ones. Number,
// title, fade time and date each rank the three differently or treat the free slots in their own
// way.
TEST_F(SceneList, SortingByEveryColumn)
{
    banks.sceneA.scene("A02", "beta", 0, 30, 1).stamp.year = 2003;
    banks.sceneA.scene("A00", "alpha", 1, 50, 0).stamp.year = 2001;
    banks.sceneA.scene("A01", "Gamma", 0, 10, 1).stamp.year = 2002;
    MMSFUNC::ListItemHandle added;
    ASSERT_EQ(0u, list.reload(added, nullptr));

    (void)list.pushSortHistory(CacheList::SORT_TITLE, false);
    (void)list.sort();
    // Byte order: capitals first; the empty titles of free slots before all.
    const std::vector<std::string> byTitle = numbers(list, 100);
    // "Gamma" sorts before "alpha" because of its capital, and "beta" comes last.
    EXPECT_EQ((std::vector<std::string>{"A01", "A00", "A02"}),
              std::vector<std::string>(byTitle.end() - 3, byTitle.end()));

    // Fade time: stored slots with fade on first, by time; free slots last
    // ascending and first descending.
    (void)list.pushSortHistory(CacheList::SORT_FADETIME, false);
    (void)list.sort();
    // A00 has the longest time, 50, but its fade is off, so it follows A01 with 10 and A02 with 30
    // for that reason and not for its time.
    EXPECT_EQ((std::vector<std::string>{"A01", "A02", "A00"}), numbers(list, 3));
    EXPECT_TRUE(list[99].isEmpty());
    (void)list.pushSortHistory(CacheList::SORT_FADETIME, true);
    (void)list.sort();
    EXPECT_TRUE(list[0].isEmpty());
    // Descending is the exact reverse at both ends: the shortest active fade comes last.
    EXPECT_EQ("A01", numbers(list, 100)[99]);

    (void)list.pushSortHistory(CacheList::SORT_TIMESTAMP, true);
    (void)list.sort();
    // Newest first: 2003, 2002, 2001. The free slots follow the stored scenes here.
    EXPECT_EQ((std::vector<std::string>{"A02", "A01", "A00"}), numbers(list, 3));
    EXPECT_EQ(5u, list.getSortModeEnum());

    // Lock only orders as the newest key; number breaks its ties.
    (void)list.pushSortHistory(CacheList::SORT_NUMBER, false);
    (void)list.pushSortHistory(CacheList::SORT_LOCK, true);
    (void)list.sort();
    // A00 is the one protected scene, so the descending lock key puts it first. The rest tie and
    // fall back to the number, free slots included.
    EXPECT_EQ("A00", numbers(list, 1)[0]);
    EXPECT_EQ((std::vector<std::string>{"A00", "A01", "A02", "A03"}),
              std::vector<std::string>(numbers(list, 4)));
}

// A failed search must not give back a real row, because a caller could then change a slot it did
// not mean.
TEST_F(SceneList, SearchMissesGiveNoItemToWriteInto)
{
    MMSFUNC::ListItemHandle added;
    ASSERT_EQ(0u, list.reload(added, nullptr));
    // The bank is empty, yet A12 is found: the search goes by slot number and not by stored
    // scenes.
    EXPECT_EQ(&list[12], list.searchItemCache(number("A12")));
    EXPECT_EQ(nullptr, list.searchItemCache(number("B12")));
    EXPECT_EQ(nullptr, list.searchItemCache(JVariant()));
    // Index 100 is one past the last slot. The item returned has no valid number, and callers have
    // to test for that.
    EXPECT_FALSE(list.getSceneItemCache(100).isNumberValid());
    unsigned int last = 0;
    EXPECT_FALSE(list.getLastScene(last).isNumberValid());
    // The index starts at 0, which is also a real slot, so a miss must overwrite it with a value
    // that no slot has.
    EXPECT_EQ(0xFFFFFFFFu, last);
}

TEST_F(SceneList, NumbersAndBanks)
{
    EXPECT_EQ(CacheList::BANK_B, CacheList::decodeBankEnum(1));
    // Bank A is the fallback for every value here other than 1, negative ones included.
    for (int other : {0, 2, -1}) {
        EXPECT_EQ(CacheList::BANK_A, CacheList::decodeBankEnum(other));
    }
    EXPECT_EQ(1, CacheList::encodeBankEnum(CacheList::BANK_B));
    // The letter chooses the bank in either case. Another letter, an empty text or a variant
    // without text gives no list.
    EXPECT_EQ(&banks.sceneB, CacheList::getSceneList(number("b07")));
    EXPECT_EQ(&banks.sceneA, CacheList::getSceneList(number("A07")));
    EXPECT_EQ(nullptr, CacheList::getSceneList(number("C07")));
    EXPECT_EQ(nullptr, CacheList::getSceneList(JVariant(5u)));
    EXPECT_EQ(nullptr, CacheList::getSceneList(number("")));

    banks.sceneB.scene("B12", "x");
    EXPECT_TRUE(CacheList::isNumberOfBank(CacheList::BANK_B, number("B12")));
    EXPECT_FALSE(CacheList::isNumberOfBank(CacheList::BANK_A, number("B12")));
    EXPECT_FALSE(CacheList::isNumberOfBank(CacheList::BANK_B, JVariant()));
    // The handle is looked up from the number and turned back into it, so both directions have to
    // agree.
    EXPECT_STREQ("B12", CacheList::getNumberFromHand(CacheList::BANK_B, CacheList::getHandle(number("B12"))).toString());

    // The array starts with nines so that the zeros prove the other channels were cleared: value 4
    // at index 1 gives 0, 4, 0.
    unsigned int v[3] = {9, 9, 9};
    EXPECT_EQ(0u, CacheList::setChVector(v, 3, 4, 1));
    EXPECT_EQ((std::vector<unsigned int>{0, 4, 0}), std::vector<unsigned int>(v, v + 3));
    // Index 3 equals the size and is therefore already out of range.
    EXPECT_EQ(kFail, CacheList::setChVector(v, 3, 4, 3));
    EXPECT_EQ(kFail, CacheList::setChVector(nullptr, 3, 4, 0));
}

TEST_F(SceneList, TitlesCommentsAndFadeValues)
{
    banks.sceneA.scene("A04", "Verse", 0, 27, 1);
    JVariant title;
    JVariant comment;
    ASSERT_EQ(0u, CacheList::getTitleComment(number("A04"), title, comment));
    EXPECT_STREQ("Verse", title.toString());
    EXPECT_EQ(kFail, CacheList::getTitleComment(number("A05"), title, comment));
    // The failed lookup also cleared the title left from the call before, so no old text can be
    // taken for that of A05.
    EXPECT_FALSE(title.isValid());

    JVariant fade;
    unsigned int time = 0;
    bool on = false;
    ASSERT_EQ(0u, CacheList::getFadingParams(number("A04"), fade, time, on));
    // This text is rounded to whole seconds, unlike the list's "2.7s"; the exact 2700 is in the
    // time argument.
    EXPECT_STREQ("3s", fade.toString());
    EXPECT_EQ(2700u, time);
    EXPECT_TRUE(on);
    EXPECT_EQ(kFail, CacheList::getFadingParams(number("A09"), fade, time, on));
    // On failure the time is set to 1000 and does not keep the 2700 from the previous call.
    EXPECT_EQ(1000u, time);

    const MMSFUNC::ListItemHandle h = CacheList::getHandle(number("A04"));
    EXPECT_EQ(0u, CacheList::changeTitleComment(CacheList::BANK_A, h, "Chorus", "loud"));
    ASSERT_EQ(0u, CacheList::getTitleComment(number("A04"), title, comment));
    EXPECT_STREQ("Chorus", title.toString());
    EXPECT_STREQ("loud", comment.toString());
    EXPECT_EQ(kFail, CacheList::changeTitleComment(CacheList::BANK_A, h, "x", nullptr));
    EXPECT_EQ(kFail, CacheList::changeTitleComment(CacheList::BANK_A, MMSFUNC::ListItemHandle(), "x", "y"));

    // A refused title still ends the edit and reports the refusal.
    banks.sceneA.failWrites.insert("Info/Title");
    // Counting the ended edits before the call shows that the bank is not left in edit after a
    // refused write.
    const int ended = banks.sceneA.ended;
    EXPECT_EQ(kFail, CacheList::changeTitleComment(CacheList::BANK_A, h, "y", "z"));
    EXPECT_EQ(ended + 1, banks.sceneA.ended);
}

// The failures are switched on one at a time, for the write, the end and the beginning of an edit.
// In each case the row must still show the lock that the scene has.
TEST_F(SceneList, ProtectShowsOnlyWhatTheSceneHolds)
{
    banks.sceneA.scene("A02", "Lockable");
    MMSFUNC::ListItemHandle added;
    ASSERT_EQ(0u, list.reload(added, nullptr));
    EXPECT_EQ(0u, list.changeProtect(2, true));
    EXPECT_EQ(2, list[2].status);
    EXPECT_EQ(1u, banks.sceneA.entries[0].info["Info/Protect"].toUInt32());

    banks.sceneA.failWrites.insert("Info/Protect");
    EXPECT_EQ(kFail, list.changeProtect(2, false));
    EXPECT_EQ(2, list[2].status);
    // The write has to work again, so that the next failure can come from ending the edit alone.
    banks.sceneA.failWrites.clear();
    banks.sceneA.failEnd = true;
    EXPECT_EQ(kFail, list.changeProtect(2, false));
    EXPECT_EQ(2, list[2].status);
    banks.sceneA.failEnd = false;
    banks.sceneA.failBegin = true;
    EXPECT_EQ(kFail, list.changeProtect(2, false));
    EXPECT_EQ(kFail, list.changeProtect(3, false));   // free slot
    EXPECT_EQ(kFail, list.changeProtect(100, false));  // past the end
}

TEST_F(SceneList, RecallRemoveAndRenumber)
{
    banks.sceneA.scene("A05", "five");
    banks.sceneA.scene("A09", "nine");
    MMSFUNC::ListItemHandle added;
    ASSERT_EQ(0u, list.reload(added, nullptr));
    // The rows have not been sorted since the reload, so row 9 is slot A09.
    EXPECT_EQ(0u, list.recall(9));
    EXPECT_EQ(kFail, list.recall(4));
    EXPECT_EQ(kFail, list.recall(100));
    // One entry in the log means that the recall of a free slot and the one past the end did not
    // reach the bank.
    EXPECT_EQ((std::vector<std::string>{"A09"}), banks.sceneA.recalled);

    // Renumbering closes the gaps and keeps the order: A05 becomes A00 and A09 becomes A01.
    EXPECT_EQ(0u, list.renumber());
    EXPECT_EQ("A00", banks.sceneA.entries[0].number);
    EXPECT_EQ("A01", banks.sceneA.entries[1].number);

    // The rows still show the old numbers, so the list must be read again before row 0 stands for
    // the scene "five".
    ASSERT_EQ(0u, list.reload(added, nullptr));
    EXPECT_EQ(0u, list.remove(list[0]));
    EXPECT_EQ(1u, banks.sceneA.size());
    EXPECT_EQ(kFail, list.remove(list[50]));
    EXPECT_EQ(kFail, CacheList::remove(nullptr, banks.sceneA.item(0u)));
}

// Fade settings move between three places: the page's edit buffer in milliseconds, the scene
// information and the stored scenes, both in tenths of a second. Pull fills the buffer and push
// writes it out.
TEST_F(SceneList, FadeSettingsTravelBetweenBufferAndScenes)
{
    Entry& e = banks.sceneA.scene("A01", "Fades");
    const MMSFUNC::ListItemHandle h = CacheList::getHandle(number("A01"));
    // The fake stores indexed values under the path followed by both indexes, so ":0:3" is channel
    // 3.
    e.info["Fading/FadeTime:0:0"] = JVariant(25u);
    e.info["Fading/InputChannel/On:0:3"] = JVariant(1u);

    // Values the scene cannot give leave the buffer as it was, so a later
    // edit with fading does not write zeros back.
    ASSERT_EQ(0u, setBuffer("Fading/InputChannel/On", 1, 5));
    ASSERT_EQ(0u, setBuffer("Fading/On", 1));
    EXPECT_EQ(0u, CacheList::pullFadingParams(&banks.sceneA, h));
    EXPECT_EQ(2500u, buffer("Fading/FadeTime"));
    EXPECT_EQ(1u, buffer("Fading/InputChannel/On", 3));
    EXPECT_EQ(1u, buffer("Fading/InputChannel/On", 5));
    EXPECT_EQ(1u, buffer("Fading/On"));

    // This writes the whole buffer back: 2500 returns as 25, and the flag of channel 5, which the
    // scene never gave, now reaches it too.
    ASSERT_EQ(0u, CacheList::changeTitleCommentWithFadingParams(CacheList::BANK_A, h, "Fades", "x"));
    EXPECT_EQ(25u, e.info["Fading/FadeTime:0:0"].toUInt32());
    EXPECT_EQ(1u, e.info["Fading/InputChannel/On:0:5"].toUInt32());
    EXPECT_EQ(1u, e.info["Fading/On:0:0"].toUInt32());
    EXPECT_EQ(0u, e.info["Fading/DCA/On:0:7"].toUInt32());

    // The same through the scene information.
    ASSERT_EQ(0u, setBuffer("Fading/FadeTime", 4200));
    EXPECT_EQ(0u, CacheList::pushFadingParams());
    // Clearing the buffer first proves that the 4200 read afterwards comes from the scene
    // information.
    ASSERT_EQ(0u, setBuffer("Fading/FadeTime", 0));
    EXPECT_EQ(0u, CacheList::pullFadingParams());
    EXPECT_EQ(4200u, buffer("Fading/FadeTime"));

    EXPECT_EQ(0u, CacheList::pushFadingParams(&banks.sceneA, h));
    EXPECT_EQ(42u, e.info["Fading/FadeTime:0:0"].toUInt32());
    // One refused setting among many is enough to make the whole push report failure.
    banks.sceneA.failWrites.insert("Fading/Mono/On");
    EXPECT_EQ(kFail, CacheList::pushFadingParams(&banks.sceneA, h));
    EXPECT_EQ(kFail, CacheList::pushFadingParams(nullptr, h));
}
