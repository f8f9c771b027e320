// Library item forwarding, and the contents map: address texts with
// placeholders, store and recall over a real field, text lines and back.
#include "MMSFuncTestSupport.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_LibraryItem.h"
#include "MMSFunc/mmsf_LibraryItemContents.h"
#include "MMSFunc/mmsf_StringUtil.h"

namespace {

using MMSFUNC::LibraryItemContents;
using mmsftest::TestCollection;
using MMSFUNC::MMSAddress;

TEST(StringUtil, TrimAndSplit)
{
    // Only the ends are trimmed: the blank between "ab" and "c" stays although it is in the set of
    // characters to cut.
    EXPECT_EQ(MMSFUNC::trimString(" \tab c\t ", " \t"), "ab c");
    EXPECT_EQ(MMSFUNC::trimString("  ", " "), "");
    EXPECT_EQ(MMSFUNC::trimString("", " "), "");
    // Without skipping, n separators give n + 1 pieces: "a//b" has two and gives three, and the
    // empty text gives one empty piece. Skipping drops the empty pieces, so the empty text gives
    // none.
    struct Case {
        const char* text;
        bool skip;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a//b", false, {"a", "", "b"}}, {"a//b", true, {"a", "b"}}, {"/a/", false, {"", "a", ""}},
        {"/a/", true, {"a"}},            {"", false, {""}},          {"", true, {}},
    };
    for (const Case& c : cases) {
        // The entry put in beforehand shows that splitString appends to the vector and does not
        // clear it.
        std::vector<std::string> out = {"kept"};
        EXPECT_EQ(MMSFUNC::splitString(out, c.text, "/", c.skip), 0u);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text << " " << c.skip;
    }
}

TEST(LibraryItem, WithoutImplementation)
{
    TestCollection collection;
    MMSFUNC::LibraryItem item;
    JVariant value;
    FILECACHE::FileAccessor::DateTime when{};
    // After this failure there is nothing to forward to: the calls that return a code give the
    // error code, and the queries give an empty name or false.
    EXPECT_EQ(item.initialize(collection, "/tmp"), 0x80000000u);  // nothing registered
    EXPECT_EQ(item.store("CH", 0, "a.zqp", "t", nullptr, nullptr, nullptr, 0, 0), 0x80000000u);
    EXPECT_EQ(item.recall("CH", 0, "ALL", nullptr, 0), 0x80000000u);
    EXPECT_EQ(item.getInfoPrm("Info/Title", nullptr, 0, value, 0), 0x80000000u);
    EXPECT_EQ(item.dateTime(when, true), 0x80000000u);
    EXPECT_EQ(item.fileName(), "");
    EXPECT_FALSE(item.isValid());
    EXPECT_FALSE(item.isDirty(0, true));
    EXPECT_EQ(item.uncacheCurrentData(), 0x80000000u);
}

// Address texts begin with a field's name, so the collection gets a real field under the name
// "Mixing" for them to resolve against.
class ContentsTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use mix
    // without checking it for null.
    void SetUp() override
    {
        MMS::IField* field = mmsftest::makeField(mmsftest::mixDescriptor(), "Mixing");
        ASSERT_NE(field, nullptr);
        collection.add(field, "Mixing", "Mixing", 1);
        mix = field;
    }
    TestCollection collection;
    MMS::IField* mix = nullptr;
};

TEST_F(ContentsTest, ResolvesAddressTexts)
{
    LibraryItemContents contents;
    // initialize refuses an empty table, so one entry is given although the texts below do not
    // come from it. The null type reads back as an empty string.
    const char* table[] = {"x"};
    ASSERT_EQ(contents.initialize(&collection, nullptr, table, 1), 0u);
    EXPECT_EQ(contents.type(), "");
    const LibraryItemContents::PatternMap patterns = {{"#CH", "3"}, {"#TYPE", "Channel"}};
    // The first text becomes "/Mixing/Channel:3/Eq:0/" once the patterns are applied. The field
    // name does not count as a level and the last slash adds none, which leaves depth 2 with
    // channels 3 and 0.
    struct Case {
        const char* text;
        unsigned int rc;
        unsigned int depth;
        std::vector<unsigned int> channels;
    } cases[] = {
        {"/Mixing/#TYPE:#CH/Eq:0/", 0, 2, {3, 0}},
        {"/Mixing/Channel:*/Level:1", 0, 2, {MMSAddress::CH_ANY, 1}},
        {"/Mixing/ Channel :2", 0, 1, {2}},
        {"/Mixing/Master", 0, 1, {0}},
        {"/Mixing", 0x80000000u, 0, {}},
        {"/Unknown/Channel", 0, 0, {}},
    };
    for (const Case& c : cases) {
        // A star becomes CH_ANY, blanks around a name are dropped, and a level without a number
        // gets channel 0. A field name alone is an error, while an unknown field gives success
        // with an empty address.
        MMSAddress a;
        EXPECT_EQ(contents.replaceAddress(a, c.text, patterns), c.rc) << c.text;
        EXPECT_EQ(a.vectorLen(), c.depth) << c.text;
        for (unsigned int l = 0; l < c.channels.size(); ++l) {
            EXPECT_EQ(a.getCh(l), c.channels[l]) << c.text << " level " << l;
        }
    }
    // Only the first occurrence of a placeholder is replaced.
    std::string twice = "#CH-#CH";
    EXPECT_EQ(contents.replaceStringByPatterns(twice, patterns), 0u);
    EXPECT_EQ(twice, "3-#CH");
}

TEST_F(ContentsTest, StoreRecallAndDefaults)
{
    // Two entries that resolve, one with no parameter after the field, and one whose field does
    // not exist, to show that a bad entry does not stop the others.
    const char* table[] = {"/Mixing/Channel:#CH/Level:*", "/Mixing/Channel:#CH/Name", "/Mixing", "/Nowhere/X"};
    LibraryItemContents contents;
    EXPECT_EQ(contents.initialize(&collection, "CH", table, 0), 0x80000000u);
    LibraryItemContents::ValueMap map;
    // The refused initialize leaves the object unusable but not spoilt: the next one, with four
    // entries, succeeds.
    EXPECT_EQ(contents.store(map, {}), 0x80000000u);  // not initialised
    ASSERT_EQ(contents.initialize(&collection, "CH", table, 4), 0u);
    EXPECT_EQ(contents.type(), "CH");

    ASSERT_FALSE(mmsftest::failed(mmsftest::set(mix, "Channel/Level", JVariant(-7), {2, 0})));
    ASSERT_FALSE(mmsftest::failed(mmsftest::set(mix, "Channel/Level", JVariant(-8), {2, 1})));
    const LibraryItemContents::PatternMap ch2 = {{"#CH", "2"}};
    EXPECT_EQ(contents.store(map, ch2), 0x80000000u);  // "/Mixing" cannot be resolved; the rest is read
    // The size has to be checked before the lookups below, because operator[] would add a missing
    // key. "/Mixing" gets no entry, while the unknown field gets an empty one.
    ASSERT_EQ(map.size(), 3u);
    // The star reads both levels of channel 2, giving -7 and -8 under one key. The key is the
    // table text with its placeholder still in it.
    EXPECT_EQ(map["/Mixing/Channel:#CH/Level:*"].size(), 2u);
    EXPECT_EQ(map["/Mixing/Channel:#CH/Level:*"][1].toInt32(), -8);
    EXPECT_TRUE(map["/Nowhere/X"].empty());

    std::string text;
    // The text form reports the same failure for "/Mixing" and still contains the lines that could
    // be read.
    EXPECT_TRUE(mmsftest::failed(contents.store(text, ch2)));
    EXPECT_NE(text.find("/Mixing/Channel:#CH/Level:*=INT:-7,-8\n"), std::string::npos);
    EXPECT_NE(text.find("/Mixing/Channel:#CH/Name=STR:\"Ch\"\n"), std::string::npos);

    // The text recalled on another channel.
    EXPECT_EQ(contents.recall(text, {{"#CH", "0"}}), 0u);
    // The keys keep "#CH", so the pattern given at recall decides the channel: the values read
    // from channel 2 land on channel 0.
    EXPECT_EQ(mmsftest::getInt(mix, "Channel/Level", {0, 1}), -8);

    LibraryItemContents::ValueMap defaults;
    // "/Mixing" fails here as well, but the other defaults are filled in and can be recalled. They
    // replace the -8 on channel 2 with -100.
    EXPECT_EQ(contents.makeDefault(defaults, ch2), 0x80000000u);
    EXPECT_EQ(defaults["/Mixing/Channel:#CH/Level:*"][0].toInt32(), -100);
    EXPECT_EQ(contents.recall(defaults, ch2), 0u);
    EXPECT_EQ(mmsftest::getInt(mix, "Channel/Level", {2, 1}), -100);
}

TEST(ContentsText, DecodeAndEncodeLines)
{
    LibraryItemContents contents;
    LibraryItemContents::ValueMap map;
    // Blanks around the key and the type are dropped. The lines without an equals sign or a colon
    // are passed over and do not make the call fail.
    const std::string text = "k = UINT  :1,2,3\n"
                             "s=STR:\"a,b\",\"c\\\"d\"\n"
                             "q=STR:\"x\"y,\"z\"\n"
                             "no equals\n"
                             "e=no colon\n"
                             "k=INT:9\n"
                             "o=FLOAT:1.5\n";
    EXPECT_EQ(contents.decodeData(map, text), 0u);
    // The keys left are k, s, q and o.
    ASSERT_EQ(map.size(), 4u);
    ASSERT_EQ(map["k"].size(), 3u);  // the first line of a key stays
    EXPECT_EQ(map["k"][2].getType(), JVariant::TYPE_UINT32);
    EXPECT_EQ(map["k"][2].toUInt32(), 3u);
    // A comma inside quotes does not divide values, and an escaped quote becomes a plain one, so
    // this line gives two values.
    ASSERT_EQ(map["s"].size(), 2u);
    EXPECT_STREQ(map["s"][0].toString(), "a,b");
    EXPECT_STREQ(map["s"][1].toString(), "c\"d");
    EXPECT_STREQ(map["q"][0].toString(), "x");  // ended by its quote
    // FLOAT is not a type the decoder knows, yet the key stays, with an invalid value under it.
    EXPECT_EQ(map["o"][0].getType(), JVariant::TYPE_INVALID);

    std::string out;
    // The type word comes from the values themselves: a signed value gives INT, unsigned ones give
    // UINT, with one line for each key.
    EXPECT_EQ(contents.encodeData(out, {{"n", {JVariant(-600)}}, {"u", {JVariant(5u), JVariant(6u)}}}), 0u);
    EXPECT_EQ(out, "n=INT:-600\nu=UINT:5,6\n");
    // Neither a float nor an empty list has a text form. Both are refused before anything is
    // added, so the output still ends after the line for "u".
    EXPECT_EQ(LibraryItemContents::encodeStringData(out, "f", {JVariant(1.5f)}), 0x80000000u);
    EXPECT_EQ(LibraryItemContents::encodeStringData(out, "e", {}), 0x80000000u);
    EXPECT_EQ(out, "n=INT:-600\nu=UINT:5,6\n");
}

}  // namespace
