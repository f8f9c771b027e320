// The library bank list on fake banks: the text tables, the filters,
// reload, sorting and the preset operations.
#include <gtest/gtest.h>

#include "../../../TavrinCore/tests/TavrinTestConsole.h"
#include "FakeLists.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"

using TAVRIN::LibraryItemCache;
using TAVRIN::LibraryItemCacheList;
using namespace scenetest;

namespace {

typedef LibraryItemCacheList List;
typedef LibraryItemCache Item;

// Value initialisation clears every flag first, so a type that is not listed is refused. The enum
// value itself is the index into the flags.
List::ChTypeFilterInfo only(std::initializer_list<Item::ChTypeEnum> types)
{
    List::ChTypeFilterInfo filter = {};
    for (Item::ChTypeEnum t : types) {
        filter.types[t] = true;
    }
    return filter;
}

// Rows are read in the list's current order, so comparing with a literal vector checks at once
// which rows are present, how many there are and how they are sorted.
std::vector<std::string> titles(const List& list)
{
    std::vector<std::string> out;
    for (const Item& item : list) {
        out.push_back(TAVRIN::itemcache::textOf(item.title));
    }
    return out;
}

// Members are built in the order they are declared: the fake banks and the product model exist
// before the list and outlive it. The handle is the output argument that the tests pass to each
// reload.
class LibraryList : public ::testing::Test {
protected:
    LibraryList() : model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8) {}
    Banks banks;
    tavrintest::Model model;
    List list{0, List::DATE_MDY, List::TIME_24H};
    MMSFUNC::ListItemHandle added;
};

}  // namespace

// Lookups from text must match the spelling exactly and fall back to the NONE value. The reverse
// lookups give an empty string for NONE, not a null pointer, which EXPECT_STREQ would treat as
// different.
TEST(LibraryTables, ChannelTypesKindsAndIcons)
{
    EXPECT_EQ(Item::CHTYPE_FXRN, List::textToChType("FXRN"));
    EXPECT_EQ(Item::CHTYPE_DCA, List::textToChType("DCA"));
    // Lower case finds nothing, although a preset stored as "FX" is listed in the reload test.
    EXPECT_EQ(Item::CHTYPE_NONE, List::textToChType("fx"));
    EXPECT_EQ(Item::CHTYPE_NONE, List::textToChType(nullptr));
    EXPECT_STREQ("MXst", List::chTypeToText(Item::CHTYPE_MXST));
    EXPECT_STREQ("", List::chTypeToText(Item::CHTYPE_NONE));
    EXPECT_EQ(Item::LIBTYPE_GEQ, List::textToLibType("GEQ"));
    EXPECT_EQ(Item::LIBTYPE_NONE, List::textToLibType("Gate"));
    EXPECT_STREQ("DELAY", List::libTypeToText(Item::LIBTYPE_DELAY));
    EXPECT_STREQ("", List::libTypeToText(Item::LIBTYPE_NONE));

    // Default icons are names the icon set draws.
    const struct {
        Item::ChTypeEnum type;
        const char* icon;
    } icons[] = {{Item::CHTYPE_CH, "DynamicMic"}, {Item::CHTYPE_MONO, "SubWoofer"}, {Item::CHTYPE_FXRN, "Effect"},
                 {Item::CHTYPE_MTX, "Speaker"},   {Item::CHTYPE_DCA, "Blank"},      {Item::CHTYPE_FX, ""},
                 {Item::CHTYPE_NONE, ""}};
    // The type is streamed into the failure message because several rows share the empty icon name
    // and could not be told apart by it.
    for (const auto& c : icons) {
        EXPECT_STREQ(c.icon, List::getDefaultIconName(c.type).toString()) << c.type;
    }

    EXPECT_EQ(List::KIND_INPUT, List::getChannelKind(TAVRIN::TavrinChInfo::CHCAT_ST_IN));
    EXPECT_EQ(List::KIND_OUTPUT, List::getChannelKind(TAVRIN::TavrinChInfo::CHCAT_MATRIX));
    EXPECT_EQ(List::KIND_FXRTN, List::getChannelKind(TAVRIN::TavrinChInfo::CHCAT_FX_RTN));
    // Groups and DCAs have a channel category but no kind in the library, so callers must be ready
    // for KIND_INVALID.
    EXPECT_EQ(List::KIND_INVALID, List::getChannelKind(TAVRIN::TavrinChInfo::CHCAT_GROUP));
    EXPECT_EQ(List::KIND_INVALID, List::getChannelKind(TAVRIN::TavrinChInfo::CHCAT_DCA));
    EXPECT_EQ(1u, List::cnvBankToCategory(List::BANK_B));
}

// The category read from a text depends on the channel type as well, and a filter category may
// admit a whole family of others.
TEST(LibraryTables, Categories)
{
    // "Others" becomes INST_OTHERS for CH but OUT_OTHERS for MX. For FX and FXRN the type
    // outweighs the text: "Vocal" on FX gives NO_GROUP and "Output" on FXRN gives FXRTN. A null or
    // unmatched text becomes the unknown category of the type's own side, as MTX shows for the
    // outputs and CH for the instruments.
    const struct {
        const char* text;
        Item::ChTypeEnum type;
        Item::CategoryEnum category;
    } cases[] = {
        {"Others", Item::CHTYPE_CH, Item::CATEGORY_INST_OTHERS}, {"Others", Item::CHTYPE_MX, Item::CATEGORY_OUT_OTHERS},
        {"FXRTN", Item::CHTYPE_FXRN, Item::CATEGORY_FXRTN},      {"Bagpipes", Item::CHTYPE_CH, Item::CATEGORY_INST_UNKNOWN},
        {"Vocal", Item::CHTYPE_FX, Item::CATEGORY_NO_GROUP},     {nullptr, Item::CHTYPE_MTX, Item::CATEGORY_OUT_UNKNOWN},
        {nullptr, Item::CHTYPE_GRP, Item::CATEGORY_INST_UNKNOWN}, {"vocal", Item::CHTYPE_CH, Item::CATEGORY_INST_UNKNOWN},
        {"Output", Item::CHTYPE_FXRN, Item::CATEGORY_FXRTN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.category, List::textToCategory(c.text, c.type)) << (c.text ? c.text : "null") << " " << c.type;
    }
    // The menu text has a space that the stored text lacks. The stored form is the one that
    // textToCategory reads back, so the two must not be swapped.
    EXPECT_STREQ("FX RTN", List::categoryToMenuText(Item::CATEGORY_FXRTN));
    EXPECT_STREQ("FXRTN", List::categoryToText(Item::CATEGORY_FXRTN));
    // Unknown and ungrouped categories are shown as dashes, so this text cannot be turned back
    // into the category it came from.
    EXPECT_STREQ("----", List::categoryToText(Item::CATEGORY_INST_UNKNOWN));
    EXPECT_STREQ("----", List::categoryToMenuText(Item::CATEGORY_NO_GROUP));
    EXPECT_STREQ("Output", List::categoryToJVariantText(Item::CATEGORY_OUTPUT).toString());

    // The first argument is the filter, the second the category of the entry. Unknown instruments
    // pass the instrument filter, so a preset with an odd category text still appears somewhere.
    EXPECT_TRUE(List::isValidCategory(Item::CATEGORY_INST_ALL, Item::CATEGORY_FXRTN));
    EXPECT_TRUE(List::isValidCategory(Item::CATEGORY_INST_ALL, Item::CATEGORY_INST_UNKNOWN));
    EXPECT_FALSE(List::isValidCategory(Item::CATEGORY_OUT_ALL, Item::CATEGORY_INST_OTHERS));
    // The FX return filter reaches over to output categories, yet it leaves out entries without a
    // group; those need the NO_GROUP filter.
    EXPECT_TRUE(List::isValidCategory(Item::CATEGORY_FXRTN_ALL, Item::CATEGORY_OUT_OTHERS));
    EXPECT_FALSE(List::isValidCategory(Item::CATEGORY_FXRTN_ALL, Item::CATEGORY_NO_GROUP));
    EXPECT_TRUE(List::isValidCategory(Item::CATEGORY_NO_GROUP, Item::CATEGORY_NO_GROUP));
    EXPECT_FALSE(List::isValidCategory(Item::CATEGORY_NO_GROUP, Item::CATEGORY_VOCAL));
    EXPECT_FALSE(List::isValidCategory(Item::CATEGORY_DRUMS, Item::CATEGORY_VOCAL));
}

// A default record is recognised by its invalid handle and not by its category, which already
// starts as a real one, VOCAL.
TEST(LibraryTables, RecordsAndIdentifiers)
{
    Item item;
    EXPECT_FALSE(item.isValid());
    EXPECT_FALSE(List::makeUniqueID(item).isValid());
    EXPECT_EQ(Item::CHTYPE_NONE, item.chType);
    EXPECT_EQ(Item::CATEGORY_VOCAL, item.category);
    // The identifier is the file name alone: the 4 given to the handle does not show up in it.
    ASSERT_EQ(0u, item.handle.set(4, "kick.zqp"));
    EXPECT_STREQ("kick.zqp", List::makeUniqueID(item).toString());
    EXPECT_STREQ("", List::makeUniqueID(std::string()).toString());
}

// Nine entries are put in the bank and then reloaded under different categories and input halves,
// so that each filter step shows by the titles it lets through.
TEST_F(LibraryList, ReloadListsWhatTheFiltersAdmit)
{
    // Channel indexes start at 0, so a preset stored at the channel count is the first one beyond
    // the ordinary inputs.
    const unsigned int inputs = TAVRIN::TavrinChInfo::getInputChNum();
    banks.libraryA.preset("a.zqp", "CH", 3, "Kick", "Drums", 2);
    banks.libraryA.preset("b.zqp", "CH", inputs, "Second input", "Vocal");
    banks.libraryA.preset("c.zqp", "FXRN", 0, "Return", "FXRTN", 5, 1);
    banks.libraryA.preset("d.zqp", "MX", 2, "Wedge", "Output");
    banks.libraryA.preset("e.zqp", "FX", 0, "Reverb", "");
    banks.libraryA.preset("f.zqp", "CH", 1, "Odd", "Bagpipes");
    // One missing field is enough to keep an entry out: "Broken" appears under none of the filters
    // below, although its type and category would fit.
    Entry& broken = banks.libraryA.preset("g.zqp", "CH", 2, "Broken", "Vocal");
    broken.info.erase("Info/Rating");
    banks.libraryA.preset("h.zqp", "XX", 0, "Unknown type", "Vocal");
    banks.libraryA.add("");  // no file name: no valid handle

    // The initial filter (17) admits only types without category group.
    const List::ChTypeFilterInfo everything = only({Item::CHTYPE_CH, Item::CHTYPE_FXRN, Item::CHTYPE_MX,
                                                    Item::CHTYPE_FX});
    ASSERT_EQ(0u, list.reload(added, &everything, false));
    EXPECT_EQ((std::vector<std::string>{"Reverb"}), titles(list));
    // The category filter comes after both counts: one title is listed, yet six of the nine
    // entries count in total and five for the admitted types. Those five are a, c, d, e and f,
    // since "Second input" waits for the other input half.
    EXPECT_EQ(6u, list.getTotalData());
    EXPECT_EQ(5u, list.getChTypeTotalData());

    (void)list.setFilterCategory(Item::CATEGORY_INST_ALL);
    ASSERT_EQ(0u, list.reload(added, &everything, false));
    // "Odd" is kept because "Bagpipes" reads as an unknown instrument, which INST_ALL admits.
    // "Wedge" is an output and "Reverb" has no group, so both drop out.
    EXPECT_EQ((std::vector<std::string>{"Kick", "Return", "Odd"}), titles(list));
    // This refers to a row inside the list, so it may be read only until the next reload fills the
    // rows anew.
    const Item& kick = list[0];
    EXPECT_EQ(Item::RATING_MID, kick.rating);
    EXPECT_EQ(Item::CATEGORY_DRUMS, kick.category);
    EXPECT_EQ(3u, kick.channel);
    EXPECT_STREQ("DynamicMic", kick.icon.toString());
    EXPECT_STREQ("Blue", kick.color.toString());
    EXPECT_STREQ("a.zqp", kick.uniqueID().toString());
    EXPECT_EQ(0u, list[1].rating);  // 5 is not a rating
    EXPECT_EQ(1u, list[1].protect);
    EXPECT_STREQ("Effect", list[1].icon.toString());

    // The second input category sees only the channels from the count on.
    ASSERT_EQ(0u, list.reload(added, &everything, true));
    // The split by channel number touches inputs alone: "Return" is listed for both halves, while
    // "Kick" on 3 and "Odd" on 1 disappear.
    EXPECT_EQ((std::vector<std::string>{"Second input", "Return"}), titles(list));

    (void)list.setFilterCategory(Item::CATEGORY_OUT_ALL);
    ASSERT_EQ(0u, list.reload(added, &everything, false));
    // FX returns pass the output filter as well as the instrument filter, which is why "Return"
    // stays when the instruments go.
    EXPECT_EQ((std::vector<std::string>{"Return", "Wedge"}), titles(list));

    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, list.reload(added, nullptr, false));
    banks.withLibraries = false;
    EXPECT_EQ(List::RESULT_LIST_FAILED, list.reload(added, &everything, false));
    // A failed reload leaves the earlier rows in place: these are still "Return" and "Wedge".
    EXPECT_EQ(2u, list.size());
}

// Reload compares the bank with the handles it saw the time before and hands back a new entry
// through its first argument, so that the caller can find what was just stored.
TEST_F(LibraryList, ReloadNamesTheEntryThatAppeared)
{
    const List::ChTypeFilterInfo inputs = only({Item::CHTYPE_CH});
    (void)list.setFilterCategory(Item::CATEGORY_VOCAL);
    banks.libraryA.preset("a.zqp", "CH", 0, "Old", "Vocal");
    ASSERT_EQ(0u, list.reload(added, &inputs, false));
    // The second reload has the first one to compare with. As the bank has not changed in between,
    // the handle must come back invalid.
    ASSERT_EQ(0u, list.reload(added, &inputs, false));
    EXPECT_FALSE(added.isValid());
    // A new entry the filters refuse is not named; one they admit is.
    banks.libraryA.preset("x.zqp", "CH", 0, "Drum", "Drums");
    ASSERT_EQ(0u, List::storeAs(List::BANK_A, Item::CHTYPE_CH, 1, "Voice", "", "Vocal"));
    ASSERT_EQ(0u, list.reload(added, &inputs, false));
    ASSERT_TRUE(added.isValid());
    // The caller of storeAs gives no file name, so this handle is how the new entry is found.
    EXPECT_EQ("new2.zqp", added.fileName());
    EXPECT_EQ((std::vector<std::string>{"Old", "Voice"}), titles(list));
}

// Every push adds a key in front of the older ones, and the older keys settle the ties. The three
// rows differ in title, rating, lock and year so that each key gives its own order.
TEST_F(LibraryList, SortingByColumns)
{
    const List::ChTypeFilterInfo inputs = only({Item::CHTYPE_CH});
    (void)list.setFilterCategory(Item::CATEGORY_INST_ALL);
    banks.libraryA.preset("a.zqp", "CH", 0, "b", "Vocal", 1).stamp.year = 2010;
    banks.libraryA.preset("b.zqp", "CH", 0, "a", "Vocal", 3, 1).stamp.year = 2012;
    banks.libraryA.preset("c.zqp", "CH", 0, "c", "Vocal", 1).stamp.year = 2011;
    ASSERT_EQ(0u, list.reload(added, &inputs, false));
    EXPECT_EQ(1u, list.getSortModeEnum());
    (void)list.pushSortHistory(List::SORT_TITLE, false);
    (void)list.sort();
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), titles(list));
    (void)list.pushSortHistory(List::SORT_RATING, false);
    (void)list.sort();
    // "b" and "c" both have rating 1, so the title key pushed before decides between them; "a"
    // with rating 3 comes last.
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a"}), titles(list));
    (void)list.pushSortHistory(List::SORT_TIMESTAMP, true);
    (void)list.sort();
    // Descending by year: 2012 is "a", 2011 is "c" and 2010 is "b".
    EXPECT_EQ((std::vector<std::string>{"a", "c", "b"}), titles(list));
    (void)list.pushSortHistory(List::SORT_TITLE, true);
    (void)list.pushSortHistory(List::SORT_LOCK, false);
    (void)list.sort();
    // The locked "a" goes behind the two open rows, and those follow the title key pushed just
    // before, which is descending.
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), titles(list));
    EXPECT_EQ(5u, list.getSortModeEnum());
}

// A row is the visible copy of a bank entry. It changes after the bank has accepted the whole
// edit, so a failure at any step must leave the old value showing.
TEST_F(LibraryList, RowStatesChangeOnlyWithTheEntry)
{
    const List::ChTypeFilterInfo inputs = only({Item::CHTYPE_CH});
    (void)list.setFilterCategory(Item::CATEGORY_INST_ALL);
    banks.libraryA.preset("a.zqp", "CH", 0, "Lock me", "Vocal", 1);
    ASSERT_EQ(0u, list.reload(added, &inputs, false));

    EXPECT_EQ(0u, list.changeProtect(0, true));
    EXPECT_EQ(1u, list[0].protect);
    // Writes to this path fail from here to the end of the test. The rating steps below still work
    // because they write another path.
    banks.libraryA.failWrites.insert("Info/Protect");
    EXPECT_EQ(List::RESULT_LIST_FAILED, list.changeProtect(0, false));
    EXPECT_EQ(1u, list[0].protect);

    EXPECT_EQ(0u, list.changeRating(0, Item::RATING_HIGH));
    EXPECT_EQ(Item::RATING_HIGH, list[0].rating);
    EXPECT_EQ(3u, banks.libraryA.entries[0].info["Info/Rating"].toUInt32());
    // A value outside the rating range is not refused: the call succeeds and stores 0, which is no
    // rating.
    EXPECT_EQ(0u, list.changeRating(0, static_cast<Item::RatingEnum>(7)));
    EXPECT_EQ(0u, banks.libraryA.entries[0].info["Info/Rating"].toUInt32());
    // Here the write itself goes through and ending the edit fails. That counts as failure too, so
    // the row keeps RATING_NONE from the step before.
    banks.libraryA.failEnd = true;
    EXPECT_EQ(List::RESULT_LIST_FAILED, list.changeRating(0, Item::RATING_LOW));
    EXPECT_EQ(Item::RATING_NONE, list[0].rating);

    // The list has one row, so index 1 is the first one past the end.
    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, list.changeRating(1, Item::RATING_LOW));
    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, list.changeProtect(1, true));
    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, List::changeRating(List::BANK_A, MMSFUNC::ListItemHandle(), Item::RATING_LOW));
}

// One preset is taken through its whole life. Bad rows and null texts give RESULT_BAD_ARGUMENT,
// while refusals by the bank give RESULT_LIST_FAILED or RESULT_PROTECTED.
TEST_F(LibraryList, StoreRecallEditRemove)
{
    const List::ChTypeFilterInfo inputs = only({Item::CHTYPE_CH});
    (void)list.setFilterCategory(Item::CATEGORY_INST_ALL);
    banks.libraryA.preset("a.zqp", "CH", 0, "Entry", "Vocal");
    ASSERT_EQ(0u, list.reload(added, &inputs, false));
    // This is a copy, so it can still be passed on after the row it came from has been removed.
    const MMSFUNC::ListItemHandle h = list[0].handle;

    EXPECT_EQ(0u, List::store(List::BANK_A, h, Item::CHTYPE_CH, 5, "Entry", "c", "Drums", Item::RATING_MID));
    EXPECT_EQ(5u, banks.libraryA.entries[0].info["Info/Ch"].toUInt32());
    EXPECT_EQ(2u, banks.libraryA.entries[0].info["Info/Rating"].toUInt32());
    // Null texts are refused, but empty ones are allowed: the reload test above stores a preset
    // with an empty comment.
    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, List::store(List::BANK_A, h, Item::CHTYPE_CH, 5, nullptr, "", "", Item::RATING_LOW));
    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, List::storeAs(List::BANK_A, Item::CHTYPE_CH, 5, "t", "c", nullptr));
    banks.libraryA.failStore = true;
    EXPECT_EQ(List::RESULT_LIST_FAILED, List::storeAs(List::BANK_A, Item::CHTYPE_CH, 5, "t", "c", "Vocal"));
    banks.libraryA.failStore = false;

    // The target comes from the arguments and not from the entry: the preset was stored for
    // channel 5 and is recalled to channel 7.
    EXPECT_EQ(0u, list.recall(0, Item::CHTYPE_CH, 7, Item::LIBTYPE_EQ, 99));
    EXPECT_EQ((std::vector<std::string>{"CH/7/EQ"}), banks.libraryA.recalled);
    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, list.recall(1, Item::CHTYPE_CH, 7, Item::LIBTYPE_EQ, 0));
    // An invalid handle is reported as a list failure here, unlike in changeRating, where it is a
    // bad argument.
    EXPECT_EQ(List::RESULT_LIST_FAILED,
              List::recall(List::BANK_A, MMSFUNC::ListItemHandle(), Item::CHTYPE_CH, 7, Item::LIBTYPE_EQ, 0));

    EXPECT_EQ(0u, List::changeTitleComment(List::BANK_A, h, "New", "words", "Keys"));
    EXPECT_STREQ("Keys", banks.libraryA.entries[0].info["Info/Category"].toString());
    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, List::changeTitleComment(List::BANK_A, h, "New", nullptr, "Keys"));
    // A protected entry refuses; the edit is ended all the same.
    banks.libraryA.failWrites.insert("Info/Title");
    // This one code is translated to RESULT_PROTECTED. The same refused write with kFail, a few
    // steps below, becomes the general RESULT_LIST_FAILED.
    banks.libraryA.writeFailure = 0x80000007u;
    // The count is taken just before the call, so the check for one more proves that the edit was
    // closed although its first write failed.
    const int ended = banks.libraryA.ended;
    EXPECT_EQ(List::RESULT_PROTECTED, List::changeTitleComment(List::BANK_A, h, "x", "y", "Keys"));
    EXPECT_EQ(ended + 1, banks.libraryA.ended);
    banks.libraryA.writeFailure = kFail;
    EXPECT_EQ(List::RESULT_LIST_FAILED, List::changeTitleComment(List::BANK_A, h, "x", "y", "Keys"));

    EXPECT_EQ(List::RESULT_BAD_ARGUMENT, list.remove(3));
    EXPECT_EQ(0u, list.remove(0));
    EXPECT_EQ(0u, banks.libraryA.size());
    EXPECT_EQ(List::RESULT_LIST_FAILED, List::remove(List::BANK_A, MMSFUNC::ListItemHandle()));
    EXPECT_EQ(List::RESULT_LIST_FAILED, List::remove(nullptr, h));
}

// Titles come from stored data and may hold control bytes or be very long. The list must carry
// them through reload and sorting without changing or overrunning them.
TEST_F(LibraryList, HostileEntriesAreListedAsTheyAre)
{
    const List::ChTypeFilterInfo inputs = only({Item::CHTYPE_CH});
    (void)list.setFilterCategory(Item::CATEGORY_INST_ALL);
    // The length counts the bytes after the escapes are resolved: a, 0x01, 0x1b, [, 2, J, b and
    // the newline make 8.
    const std::string control = std::string("a\x01\x1b[2Jb\n", 8);
    const std::string longTitle(2000, 'W');
    banks.libraryA.preset("a.zqp", "CH", 0, control, "Vocal");
    banks.libraryA.preset("b.zqp", "CH", 0, longTitle, "Vocal");
    ASSERT_EQ(0u, list.reload(added, &inputs, false));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(control, std::string(list[0].title.toString()));
    // A text too long for a value never overruns it.
    EXPECT_LT(std::strlen(TAVRIN::itemcache::textOf(list[1].title)), 1024u);
    (void)list.pushSortHistory(List::SORT_TITLE, false);
    EXPECT_EQ(0, list.sort());
}
