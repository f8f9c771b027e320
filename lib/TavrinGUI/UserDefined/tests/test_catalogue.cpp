// The function catalogues: lookups, stored strings, channel lists and the
// display texts of stored assignments, on the four console models.
#include <gtest/gtest.h>

#include "ViewsTestSupport.h"

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/UserDefined/Util_userDefinedFootSwitch.h"
#include "TavrinGUI/UserDefined/Util_userDefinedKey.h"
#include "TavrinGUI/UserDefined/Util_userDefinedKnob.h"

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinProductInfo;
using TAVRIN::Util_userDefinedFootSwitch;
using TAVRIN::Util_userDefinedKey;
using TAVRIN::Util_userDefinedKnob;
using Key = Util_userDefinedKey;
using viewtest::Model;

// Every test leaves the lists freed, as a closed setup page does.
class Catalogue : public ::testing::Test {
protected:
    // The locals of the test body, its Model included, are already gone when this runs, so both
    // initialize calls see the model in force outside the test. The key lists are built once more
    // and freed last, which leaves them empty for the next test whatever the previous one did.
    void TearDown() override
    {
        // Back to the counts of the consoles that are not racks.
        (void)Util_userDefinedKnob::initialize();
        (void)Key::initialize();
        (void)Key::deleteItemInfo();
    }
};

// Gives a channel in the form assignments store it: the number from TavrinChInfo::toData written
// in decimal. Ids count from zero, so packed(3, 7) is the stored string behind the title "CH 8".
QString packed(int category, int id)
{
    return QString::number(TavrinChInfo(category, id, false).toData());
}

// Lookups take the stored string, not the display title, and answer -1 for a text they do not
// know. Key::initialize is not called here, so the channel lists are still empty while the fixed
// tables already work.
TEST_F(Catalogue, LooksUpStoredStringsExactly)
{
    Model model(TavrinProductInfo::PRODUCT_ZQ8);
    // An empty text is not a failed lookup: it is the unassigned entry at index 0, for the
    // function as well as for its first parameter.
    EXPECT_EQ(0, Key::getFuncIndex(QString()));
    EXPECT_EQ(-1, Key::getFuncIndex(QStringLiteral("Scene")));
    EXPECT_EQ(-1, Key::getFuncIndex(QStringLiteral("scene")));
    // Matching is case sensitive. The title "Scene" and the lower-case "scene" both miss, and just
    // the stored "SCENE" finds index 15.
    EXPECT_EQ(15, Key::getFuncIndex(QStringLiteral("SCENE")));
    EXPECT_EQ(0, Key::getParam1Index(0, QString()));
    EXPECT_EQ(6, Key::getParam1Index(15, QStringLiteral("D RECALL STORE")));
    // There are 16 functions, 0 to 15, so 16 is the first index out of range. It must give -1
    // here, and false and a null pointer in the checks further down.
    EXPECT_EQ(-1, Key::getParam1Index(16, QStringLiteral("INC")));
    // Scenes are numbered straight through both banks: A00 to A99 take 0 to 99, so B00 is 100 and
    // B99 is 199, the last index that checkSelectedParam2Value accepts.
    EXPECT_EQ(100, Key::getParam2Index(15, 6, QStringLiteral("B00")));
    EXPECT_EQ(QStringLiteral("B00"), Key::getParam2Title(15, 6, QStringLiteral("B00")));
    EXPECT_EQ(3, Key::getParam2Index(7, 0, QStringLiteral("Low-Mid")));
    EXPECT_EQ(-1, Key::getParam2Index(6, 0, QStringLiteral("FX 3")));
    EXPECT_EQ(QString(), Key::getParam2Title(6, 0, QStringLiteral("FX 3")));

    Key key;
    // A parameter list that is absent and an index one past the end both give an empty string
    // instead of failing. Index 6 is the last entry of function 14, so 7 comes back empty.
    EXPECT_EQ(QString(), key.getMMSStringParam2(4, 0, 0));
    EXPECT_EQ(QStringLiteral("Rec & Start"), key.getMMSStringParam2(14, 0, 6));
    EXPECT_EQ(QString(), key.getMMSStringParam2(14, 0, 7));
    EXPECT_FALSE(key.checkSelectedParam2Value(6, 0, 8));
    EXPECT_TRUE(key.checkSelectedParam2Value(15, 6, 199));
    // Function 3 takes its second parameter from the channel lists. Nothing has built them in this
    // test, so even index 0 is refused; CatalogueLists shows the same call succeed after
    // initialize.
    EXPECT_FALSE(key.checkSelectedParam2Value(3, 0, 0));
    EXPECT_FALSE(key.checkSelectedFuncValue(16));
    EXPECT_EQ(nullptr, key.getFuncGetTitleParam1(16));
    EXPECT_EQ(16, key.getTitleFunc().size());
    EXPECT_EQ(QStringLiteral("Bookmark with \"SEL\""), Key::getParam1Title(13, 1));
    const QStringList effects = Key::getTitleParam2Effect(0);
    EXPECT_EQ((QStringList{"FX 1", "FX 2", "INS FX 1", "INS FX 2", "INS FX 3", "INS FX 4", "INS FX 5", "INS FX 6"}),
              effects);
    // The position of a title is the index that getParam2Index returns, so order matters as much
    // as content. Entry 9 must read "A09", which pins the two-digit padding.
    const QStringList scenes = Key::getTitleParam2SceneNo(0);
    ASSERT_EQ(200, scenes.size());
    EXPECT_EQ(QStringLiteral("A00"), scenes.front());
    EXPECT_EQ(QStringLiteral("A09"), scenes.at(9));
    EXPECT_EQ(QStringLiteral("B99"), scenes.back());
}

// Keys, knobs and the foot switch have separate tables, so an index from one catalogue must not be
// used in another. The foot switch has CLEAR CUE at 5, and its scene function sits at 16 where the
// key's is at 15.
TEST_F(Catalogue, KnobAndFootSwitchTables)
{
    Model model(TavrinProductInfo::PRODUCT_ZQ6);
    EXPECT_EQ(17, Util_userDefinedFootSwitch::getFuncIndex(QStringLiteral("TAP TEMPO")));
    EXPECT_EQ(5, Util_userDefinedFootSwitch::getFuncIndex(QStringLiteral("CLEAR CUE")));
    EXPECT_EQ(-1, Key::getFuncIndex(QStringLiteral("TAP TEMPO")));
    EXPECT_EQ(-1, Key::getFuncIndex(QStringLiteral("CLEAR CUE")));
    EXPECT_EQ(0, Util_userDefinedFootSwitch::getParam1Index(12, QStringLiteral("INPUT")));
    EXPECT_EQ(-1, Key::getParam1Index(11, QStringLiteral("INPUT")));
    EXPECT_EQ(6, Util_userDefinedFootSwitch::getParam2Index(16, 6, QStringLiteral("A06")));

    (void)Util_userDefinedKnob::initialize();
    Util_userDefinedKnob knob;
    EXPECT_EQ(3, Util_userDefinedKnob::getParam1Index(1, QStringLiteral("CH COLOR")));
    EXPECT_TRUE(knob.checkSelectedParam1Value(1, 2));
    QString f, p1, p2;
    // PAGE CHANGE is no knob function. The call fails at the first lookup and leaves all three
    // output texts empty, although the option holds a well-formed bookmark.
    EXPECT_FALSE(Util_userDefinedKnob::getDispParameterText("PAGE CHANGE", "BOOKMARK", "x", "t:View_A", f, p1, p2));
    EXPECT_TRUE(f.isEmpty() && p1.isEmpty() && p2.isEmpty());
    EXPECT_TRUE(Util_userDefinedKnob::getDispParameterText("SELECTED CH", "PAN", "", "", f, p1, p2));
    EXPECT_EQ((QStringList{"Selected CH", "Pan/BAL", ""}), (QStringList{f, p1, p2}));
    EXPECT_TRUE(Util_userDefinedFootSwitch::getDispParameterText("CLEAR CUE", "CLEAR CUE", "", "", f, p1, p2));
    EXPECT_EQ((QStringList{"Clear CUE", "Clear CUE", ""}), (QStringList{f, p1, p2}));
    // The same pair of strings is a bookmark key for the foot switch but not for the knob, because
    // the knob table has no such function.
    EXPECT_FALSE(knob.isBookmarkWithSelParam("PAGE CHANGE", "BOOKMARK SEL"));
    Util_userDefinedFootSwitch foot;
    EXPECT_TRUE(foot.isBookmarkWithSelParam("PAGE CHANGE", "BOOKMARK SEL"));

    // The knob's channel level and the key's channel on take the same channels.
    (void)Key::initialize();
    Key key;
    // 72 is the length of the channel list on this model. Comparing the stored strings index by
    // index proves equal order as well as equal content.
    for (int i = 0; i < 72; ++i) {
        EXPECT_EQ(key.getMMSStringParam2(3, 0, i), knob.getMMSStringParam2(2, 0, i)) << i;
    }
    EXPECT_EQ(Key::getParam2Index(3, 0, packed(3, 0)), Util_userDefinedKnob::getParam2Index(2, 0, packed(3, 0)));

    // The two FX sends come first and eight entries lie between them and "AUX 9/10", which puts
    // that pair at 2 + 8 = 10. "SUB" closes the list at index 16.
    const QStringList sends = Key::getTitleParam2SendLevel(0);
    ASSERT_EQ(17, sends.size());
    EXPECT_EQ(QStringLiteral("FX 1"), sends.at(0));
    EXPECT_EQ(QStringLiteral("FX 2"), sends.at(1));
    EXPECT_EQ(QStringLiteral("AUX 9/10"), sends.at(10));
    EXPECT_EQ(QStringLiteral("SUB"), sends.back());
}

// The number of brightness choices depends on the model. On the rack the list has two entries, so
// "CH COLOR" at index 3 and even index 2 are refused.
TEST_F(Catalogue, RackKnobBrightnessHasTwoChoices)
{
    Model model(TavrinProductInfo::PRODUCT_ZQRACK);
    (void)Util_userDefinedKnob::initialize();
    Util_userDefinedKnob knob;
    EXPECT_EQ(-1, Util_userDefinedKnob::getParam1Index(1, QStringLiteral("CH COLOR")));
    EXPECT_FALSE(knob.checkSelectedParam1Value(1, 2));
    EXPECT_EQ(2, Util_userDefinedKnob::getTitleParam1Text(1).size());
    // The second Model takes over while the first is still in scope. The knob table is initialized
    // again after the change, since its count is set for the model current at that moment.
    Model back(TavrinProductInfo::PRODUCT_ZQ8);
    (void)Util_userDefinedKnob::initialize();
    EXPECT_EQ(3, Util_userDefinedKnob::getParam1Index(1, QStringLiteral("CH COLOR")));
}

// The expected lists of one console model. LIST_ALL_CH holds the two sides of a stereo channel
// separately and LIST_CH holds them as one entry. thirtyThird is the title at index 32 of the
// longer list, the first place where the models differ.
struct ListCase {
    unsigned int model;
    unsigned int allChannels;
    unsigned int channels;
    const char* thirtyThird;
};

class CatalogueLists : public Catalogue, public ::testing::WithParamInterface<ListCase> {};

// Follows the lists through their whole life on one model: built, read through titles, stored
// strings and display texts, then freed. The model must be set before initialize, because that
// call sizes the lists.
TEST_P(CatalogueLists, ChannelListsFollowTheModel)
{
    const ListCase& c = GetParam();
    Model model(c.model);
    ASSERT_EQ(0u, Key::initialize());
    EXPECT_EQ(8u, Key::listCount(Key::LIST_AUTOMIXER));
    EXPECT_EQ(c.allChannels, Key::listCount(Key::LIST_ALL_CH));
    EXPECT_EQ(c.channels, Key::listCount(Key::LIST_CH));
    const QStringList all = Key::getTitleParam2ChSelect(0);
    ASSERT_EQ(static_cast<int>(c.allChannels), all.size());
    EXPECT_EQ(QStringLiteral("CH 1"), all.front());
    EXPECT_EQ(QString::fromLatin1(c.thirtyThird), all.at(32));
    // Twenty AUX entries take 0 to 19, the two stereo sides take 20 and 21, and "SUB" is at 22,
    // which makes 23. This length is the same on all four models.
    const QStringList osc = Key::getTitleParam2OscillatorCh(0);
    ASSERT_EQ(23, osc.size());
    EXPECT_EQ(QStringLiteral("AUX 1"), osc.front());
    EXPECT_EQ(QStringLiteral("STEREO L"), osc.at(20));
    EXPECT_EQ(QStringLiteral("SUB"), osc.back());
    const QStringList automix = Key::getTitleParam2AutomixerCh(0);
    EXPECT_EQ(QStringLiteral("CH 8"), automix.back());
    EXPECT_EQ(packed(3, 7), QString::fromUtf8(Key::listItems(Key::LIST_AUTOMIXER)[7].mmsString));
    // Stored strings are plain unsigned decimals.
    for (unsigned int i = 0; i < Key::listCount(Key::LIST_CH); ++i) {
        const QString text = QString::fromUtf8(Key::listItems(Key::LIST_CH)[i].mmsString);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.at(0).isDigit() && text.at(0) != QLatin1Char('0')) << text.toStdString();
    }
    // The same check is repeated after deleteItemInfo, where it must turn false, so the answer has
    // to come from the built list and not from a fixed range.
    Key key;
    EXPECT_TRUE(key.checkSelectedParam2Value(3, 0, 0));
    // The monitor sources of the model.
    const bool rack = c.model == TavrinProductInfo::PRODUCT_ZQRACK;
    // The rack has one monitor source fewer, so its last valid index is 4 and index 5 is refused
    // there but accepted on the other models.
    EXPECT_EQ(rack ? 5 : 6, Key::getTitleParam2MonitorSource(0).size());
    EXPECT_EQ(rack, !key.checkSelectedParam2Value(10, 1, 5));
    // A stored "ST IN" is read as "ST IN 1" on the models that number their stereo inputs. The
    // translation is limited to SOURCE SELECT; under OUTPUT the text stays as it is.
    EXPECT_EQ(QString::fromLatin1(rack ? "ST IN" : "ST IN 1"),
              Key::replacingParam2ByProduct("MONITOR", "SOURCE SELECT", "ST IN"));
    EXPECT_EQ(QStringLiteral("ST IN"), Key::replacingParam2ByProduct("MONITOR", "OUTPUT", "ST IN"));
    QString f, p1, p2;
    EXPECT_TRUE(Key::getDispParameterText("MONITOR", "SOURCE SELECT", "ST IN", "", f, p1, p2));
    EXPECT_EQ((QStringList{"Monitor", "Source Select", rack ? "ST IN" : "ST IN 1"}), (QStringList{f, p1, p2}));

    // After freeing, lookups must behave as on lists never built: no titles, and -1 for a channel
    // that was found before.
    ASSERT_EQ(0u, Key::deleteItemInfo());
    EXPECT_FALSE(key.checkSelectedParam2Value(3, 0, 0));
    EXPECT_TRUE(Key::getTitleParam2Ch(0).isEmpty());
    EXPECT_EQ(-1, Key::getParam2Index(3, 0, packed(3, 0)));
}

// The larger models have 40 mono inputs and the others 32. That difference of eight gives 75
// against 67 and 72 against 64, and it moves "ST IN 1L" from index 40 to index 32.
INSTANTIATE_TEST_SUITE_P(Models, CatalogueLists,
                         ::testing::Values(ListCase{TavrinProductInfo::PRODUCT_ZQ8, 75, 72, "CH 33"},
                                           ListCase{TavrinProductInfo::PRODUCT_ZQ6, 75, 72, "CH 33"},
                                           ListCase{TavrinProductInfo::PRODUCT_ZQ4, 67, 64, "ST IN 1L"},
                                           ListCase{TavrinProductInfo::PRODUCT_ZQRACK, 67, 64, "ST IN 1L"}));

TEST_F(Catalogue, ChannelListOrderOnTheLargestModel)
{
    Model model(TavrinProductInfo::PRODUCT_ZQ8);
    ASSERT_EQ(0u, Key::initialize());
    // Stereo channels are single entries here: 40 inputs, then four stereo inputs and returns at
    // 40 to 43, DCAs from 44, the AUX buses from 52 with the pairs starting at 60, then STEREO,
    // SUB and four matrices, 72 in all.
    const QStringList pairs = Key::getTitleParam2Ch(0);
    ASSERT_EQ(72, pairs.size());
    EXPECT_EQ(QStringLiteral("ST IN 1"), pairs.at(40));
    EXPECT_EQ(packed(TavrinChInfo::CHCAT_ST_IN, 0), QString::fromUtf8(Key::listItems(Key::LIST_CH)[40].mmsString));
    EXPECT_EQ(QStringLiteral("DCA 1"), pairs.at(44));
    EXPECT_EQ(QStringLiteral("AUX 9/10"), pairs.at(60));
    EXPECT_EQ(QStringLiteral("STEREO"), pairs.at(66));
    EXPECT_EQ(QStringLiteral("SUB"), pairs.at(67));
    EXPECT_EQ(QStringLiteral("MATRIX 4"), pairs.back());
    // In this list the sides are separate and the DCAs are left out: eight sides at 40 to 47,
    // twenty AUX entries at 48 to 67, STEREO L and R at 68 and 69, SUB at 70 and four matrices up
    // to 74.
    const QStringList all = Key::getTitleParam2ChSelect(0);
    EXPECT_EQ(QStringLiteral("ST IN 1L"), all.at(40));
    EXPECT_EQ(QStringLiteral("FX RTN 2R"), all.at(47));
    EXPECT_EQ(QStringLiteral("STEREO L"), all.at(68));
    EXPECT_EQ(QStringLiteral("SUB"), all.at(70));
    // A second build on another model leaves nothing of the first.
    Model smaller(TavrinProductInfo::PRODUCT_ZQ4);
    ASSERT_EQ(0u, Key::initialize());
    EXPECT_EQ(64, Key::getTitleParam2Ch(0).size());
}

// Checks how far getDispParameterText gets with a stored assignment. The lists must be built
// first, because channel titles are found through them.
TEST_F(Catalogue, DisplayTexts)
{
    Model model(TavrinProductInfo::PRODUCT_ZQ8);
    ASSERT_EQ(0u, Key::initialize());
    struct Row {
        const char* function;
        const char* param1;
        QString param2;
        const char* option;
        bool ok;
        QStringList texts;
    };
    // The title of a bookmark is the part of the option before the colon, so
    // "Meter:View_ServiceMeter&_TabPage=1" shows "Meter" and a text without a colon shows nothing.
    // An empty channel appears as "w/-". The failing rows stop at different depths: channel,
    // function and first parameter.
    const Row rows[] = {
        {"SCENE", "STORE", "", "", true, {"Scene", "Store", ""}},
        {"PAGE CHANGE", "BOOKMARK SEL", "", "no colon", true, {"Page Change", "Bookmark w/-", ""}},
        {"PAGE CHANGE", "BOOKMARK", "", "Meter:View_ServiceMeter&_TabPage=1", true, {"Page Change", "Bookmark", "Meter"}},
        {"PAGE CHANGE", "BOOKMARK SEL", packed(3, 4), "Sel:View_SelChEQ", true,
         {"Page Change", "Bookmark w/" + QString::fromStdString(TavrinChInfo(3, 4, false).toString(5)), "Sel"}},
        {"CUE", "SPECIFIC CH", "12345", "", false, {"CUE", "Specific CH", "-"}},
        {"CH ON", "SPECIFIC CH", packed(13, 0), "", true, {"CH ON", "Specific CH", "STEREO"}},
        {"EQ", "BAND SELECT", "Low-Mid", "", true, {"EQ", "Band Select", "Low-Mid"}},
        {"BOGUS", "X", "", "", false, {"-", "-", "-"}},
        {"SCENE", "BOGUS", "", "", false, {"Scene", "-", "-"}},
    };
    for (const Row& row : rows) {
        // The outputs start as "-" so that an untouched one can be told from one set to empty.
        // "SCENE" with an unknown parameter fills just the first and leaves the other two.
        QString f = "-", p1 = "-", p2 = "-";
        EXPECT_EQ(row.ok, Key::getDispParameterText(row.function, row.param1, row.param2, row.option, f, p1, p2))
            << row.function << " " << row.param1;
        EXPECT_EQ(row.texts, (QStringList{f, p1, p2})) << row.function << " " << row.param1;
    }
}

}  // namespace
