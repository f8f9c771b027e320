// The library confirmation on a running console core: presets of the real
// library banks are overwritten, recalled into a channel and deleted.
#include "ConfirmationTestSupport.h"

#include "MMSFunc/mmsf_ILibraryList.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinGUI/Confirmation/View_ConfirmLibrary.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Scene/View_ServiceLibrary.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"

using namespace confirmtest;
using TAVRIN::LibraryItemCacheList;
using TAVRIN::View_ConfirmLibrary;
typedef LibraryItemCacheList List;

namespace {

// The same compressor setting on the first two input channels. The recall test stores from the
// first and recalls into the second, then compares the two.
const char* const kThreshold[] = {"/Mixing/InputChannel:0/Comp:0/Bank:0/Compressor:0/Threshold:0",
                                  "/Mixing/InputChannel:1/Comp:0/Bank:0/Compressor:0/Threshold:0"};

// May return null, so SetUp waits for bank 0 before anything else uses it.
MMSFUNC::ILibraryList* bank(unsigned int b)
{
    return TAVRIN::TavrinLibraryListFacade::libraryList(b);
}

class LibraryConfirmation : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        // Clearing may not show at once, so each round asks for it again until the bank reports no
        // items. The tests rely on this: they count the presets in the bank and take the last one
        // as their own.
        ASSERT_TRUE(waitFor([&] {
            if (bank(0) == nullptr) {
                return false;
            }
            (void)bank(0)->clearAllItems();
            return bank(0)->size() == 0;
        })) << "the library bank stays filled";
    }
    void TearDown() override
    {
        // Checks that the view really leaves the layer, so a confirmation that hangs is reported
        // in the test that opened it and not in the next one.
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        c.reset();
    }
    // A preset of input channel `index` in bank A, and its handle.
    MMSFUNC::ListItemHandle storePreset(unsigned int index, const char* title)
    {
        unsigned int channel = 0;
        // Turns the channel into the type and number the library works with; channel is filled in
        // by this call.
        const List::ChTypeEnum type = TAVRIN::View_ServiceLibrary::getChTypeFromChInfo(viewtest::ch(3, index), channel);
        EXPECT_EQ(0u, List::storeAs(List::BANK_A, type, channel, title, "", "Vocal"));
        // Storing returns before the preset shows up in the list. Waiting for any item is enough
        // only because the bank was empty, so a second call in the same test would not wait for
        // its own preset.
        EXPECT_TRUE(waitFor([&] { return bank(0)->size() > 0; }));
        return bank(0)->lastLibraryItem();
    }
    // Looks the view up anew on each call, so it and button() below may only be used while the
    // confirmation is open.
    View_ConfirmLibrary* view() { return shown<View_ConfirmLibrary>("View_ConfirmLibrary"); }
    UIWidgets::PAButton* button(const char* name)
    {
        return view()->findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
    }
    // The library type of an input channel, as the views expect it in "_ChType". The channel
    // number that comes with it is dropped.
    unsigned int inputType()
    {
        unsigned int channel = 0;
        return TAVRIN::View_ServiceLibrary::getChTypeFromChInfo(viewtest::ch(3, 0), channel);
    }
    Console& c = console();
};

}  // namespace

TEST_F(LibraryConfirmation, StoreOverwritesThePreset)
{
    const MMSFUNC::ListItemHandle handle = storePreset(0, "Lead Vox");
    ASSERT_TRUE(handle.isValid());
    // The handle points at the preset to be replaced, while title, comment, category and rating
    // are the new values to store. The handle travels in a QVariant, which needs the meta type
    // header included above.
    ASSERT_TRUE(openConfirmation("View_ConfirmLibrary", opts({{"_Mode", QStringLiteral("store")},
                                                              {"_Bank", 0},
                                                              {"_ChType", inputType()},
                                                              {"_Channel", 0u},
                                                              {"_Category", 1u},
                                                              {"_Rating", 2u},
                                                              {"_Handle", QVariant::fromValue(handle)},
                                                              {"_Title", QStringLiteral("Lead Vox")},
                                                              {"_Comment", QStringLiteral("warm")}})));
    EXPECT_EQ(QStringLiteral("Item Already Exists. Replace it?"), view()->message());
    EXPECT_TRUE(button("OKButton")->isVisible());
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringList{"WMID_STORED_LIBRARY"}, c.warnings.ids);
    EXPECT_EQ(QStringList{"LIBRARY Stored"}, c.warnings.texts);
    // Still one item: the preset was replaced and no second one was added beside it.
    EXPECT_EQ(1u, bank(0)->size());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
}

TEST_F(LibraryConfirmation, RecallBringsThePresetIntoTheChannelAndReportsIt)
{
    // Set before storing, so the preset carries this value.
    ASSERT_EQ(0u, c.set(kThreshold[0], JVariant(-200)));
    c.settle();
    const MMSFUNC::ListItemHandle handle = storePreset(0, "Lead Vox");
    ASSERT_EQ(0u, c.set(kThreshold[1], JVariant(-100)));
    c.settle();
    // Guards the test itself: if both channels already held the same value, the comparison at the
    // end would pass without any recall.
    ASSERT_NE(c.get(kThreshold[0]).toInt32(), c.get(kThreshold[1]).toInt32());
    // "_Channel" counts from 0 and names the target, so 1 is the second input channel.
    // "_TargetSelCh" is the name of the same channel as it appears in the report.
    ASSERT_TRUE(openConfirmation("View_ConfirmLibrary", opts({{"_Mode", QStringLiteral("recall")},
                                                              {"_Bank", 0},
                                                              {"_Handle", QVariant::fromValue(handle)},
                                                              {"_Title", QStringLiteral("Lead Vox")},
                                                              {"_ChType", inputType()},
                                                              {"_Channel", 1u},
                                                              {"_LibType", 0u},
                                                              {"_ChFilter", 0u},
                                                              {"_Destination", QStringLiteral("CH")},
                                                              {"_TargetSelCh", QStringLiteral("CH2")}})));
    EXPECT_EQ(QStringLiteral("Recall CH Parameters from the Library?"), view()->message());
    tap(button("OKButton"));
    c.settle();
    // The recalled values arrive some time after the tap, so the target is polled. It is compared
    // with the source channel rather than with -200, so it does not matter how the core rounds the
    // value.
    EXPECT_TRUE(waitFor([&] {
        c.settle();
        return c.get(kThreshold[1]).toInt32() == c.get(kThreshold[0]).toInt32();
    }));
    // Looks for the entry instead of comparing the whole list, so other warnings during the recall
    // do not fail the test.
    EXPECT_TRUE(c.warnings.ids.contains("WMID_RECALLED_LIBRARY"));
    EXPECT_TRUE(c.warnings.texts.contains("CH Parameters are Recalled from Lead Vox to CH2."));
}

TEST_F(LibraryConfirmation, RecallOfALongTitleReportsItCut)
{
    const QString title = QStringLiteral("A very long preset title that will not fit on the bar at all, really");
    // The shortened title is worked out with the drawing helper instead of being typed in. The two
    // checks below make sure that it really was cut; otherwise the test would say nothing about
    // long titles.
    const QString cut = UIWidgets::DrawHelper::elidedText(title, 12, 410, QStringLiteral(".."));
    ASSERT_TRUE(cut.endsWith(".."));
    ASSERT_LT(cut.size(), title.size());
    // The preset is stored under a short name and the long title is given only as an option, so
    // the report is seen to use the option.
    const MMSFUNC::ListItemHandle handle = storePreset(0, "Long");
    ASSERT_TRUE(openConfirmation("View_ConfirmLibrary", opts({{"_Mode", QStringLiteral("recall")},
                                                              {"_Bank", 0},
                                                              {"_Handle", QVariant::fromValue(handle)},
                                                              {"_Title", title},
                                                              {"_ChType", inputType()},
                                                              {"_Channel", 1u},
                                                              {"_Destination", QStringLiteral("EQ")},
                                                              {"_TargetSelCh", QStringLiteral("CH2")}})));
    tap(button("OKButton"));
    c.settle();
    // The fixed words take 40 characters, 32 before the title and 8 after it. A cut title of up to
    // 60 characters therefore fits into the 100 that are compared; with a longer one the end of
    // the sentence is left out.
    const QString expected = QStringLiteral("EQ Parameters are Recalled from %1 to CH2.").arg(cut);
    // The warning manager keeps 100 bytes of a text.
    EXPECT_TRUE(c.warnings.texts.contains(expected.left(100))) << c.warnings.texts.join("|").toStdString();
}

TEST_F(LibraryConfirmation, FailedRecallAndDeleteAreReportedAndTheViewCloses)
{
    // A recall without a handle is still allowed to open, unlike a store or a delete. It fails
    // only when OK is tapped, and the view closes all the same.
    ASSERT_TRUE(openConfirmation("View_ConfirmLibrary", opts({{"_Mode", QStringLiteral("recall")},
                                                              {"_Bank", 0},
                                                              {"_Destination", QStringLiteral("CH")}})));
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringList{"WMID_CANNOT_RECALL"}, c.warnings.ids);
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    c.warnings.clear();
    // A handle of a preset that has gone meanwhile.
    const MMSFUNC::ListItemHandle handle = storePreset(0, "Gone");
    // The preset is removed behind the view's back while its handle is still passed on, so the
    // view opens and the delete fails only on OK.
    ASSERT_EQ(0u, List::remove(List::BANK_A, handle));
    ASSERT_TRUE(openConfirmation("View_ConfirmLibrary", opts({{"_Mode", QStringLiteral("delete")},
                                                              {"_Title", QStringLiteral("Gone")},
                                                              {"_Handle", QVariant::fromValue(handle)}})));
    // The title comes from the options, so it is shown even though the preset no longer exists.
    EXPECT_EQ(QStringLiteral("Delete?\nGone"), view()->message());
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringList{"WMID_OPERATION_FAILED"}, c.warnings.ids);
    EXPECT_TRUE(closedOn("LayerConfirmation"));
}

TEST_F(LibraryConfirmation, DeleteRemovesThePreset)
{
    const MMSFUNC::ListItemHandle handle = storePreset(0, "Spare");
    ASSERT_TRUE(openConfirmation("View_ConfirmLibrary", opts({{"_Mode", QStringLiteral("delete")},
                                                              {"_Title", QStringLiteral("Spare")},
                                                              {"_Handle", QVariant::fromValue(handle)}})));
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_DELETE"}, c.warnings.ids);
    // The item may leave the list after the report has been given, so the handle is polled until
    // the bank no longer knows it.
    EXPECT_TRUE(waitFor([&] { return !bank(0)->isValid(handle); }));
}

TEST_F(LibraryConfirmation, RefusalsShowOneOKButtonAndOnlyClose)
{
    // These modes only tell the user something, so they need neither a handle nor a title.
    const struct {
        const char* mode;
        const char* message;
    } cases[] = {{"dontStoreAs", "Store Failed.\nOvered Maximum Size 1000."},
                 {"dontPaste", "Paste Failed.\nOvered Maximum Size 1000."}};
    for (const auto& row : cases) {
        ASSERT_TRUE(openConfirmation("View_ConfirmLibrary", opts({{"_Mode", QString::fromLatin1(row.mode)}})));
        EXPECT_EQ(QString::fromUtf8(row.message), view()->message());
        EXPECT_TRUE(button("CloseButton")->isVisible());
        EXPECT_FALSE(button("OKButton")->isVisible());
        // The button left on the screen is the closing one, which takes over the label OK while
        // the real OK button is hidden.
        EXPECT_EQ(QStringLiteral("OK"), button("CloseButton")->title());
        // The label's title holds the path of the icon instead of a text.
        EXPECT_EQ(QStringLiteral(":/Common/Confirmation/cfm_icon_error"),
                  view()->findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"))->title());
        tap(button("CloseButton"));
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        EXPECT_TRUE(c.warnings.ids.isEmpty());
    }
}

TEST_F(LibraryConfirmation, OptionsItCannotServeAreRefused)
{
    const MMSFUNC::ListItemHandle handle = storePreset(0, "Kept");
    // In turn: a store without a title, a store without a handle, a delete without a handle, and a
    // mode with a capital letter, since modes are matched exactly.
    const QMap<QString, QVariant> refused[] = {
        opts({{"_Mode", QStringLiteral("store")}, {"_Handle", QVariant::fromValue(handle)}}),
        opts({{"_Mode", QStringLiteral("store")}, {"_Title", QStringLiteral("No handle")}}),
        opts({{"_Mode", QStringLiteral("delete")}, {"_Title", QStringLiteral("No handle")}}),
        opts({{"_Mode", QStringLiteral("Store")}, {"_Title", QStringLiteral("x")}, {"_Handle", QVariant::fromValue(handle)}}),
    };
    for (const QMap<QString, QVariant>& options : refused) {
        // Opens through the console directly, because here the opening itself has to fail and
        // leave the layer empty.
        EXPECT_FALSE(c.open("View_ConfirmLibrary", options));
        EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
    }
}

TEST_F(LibraryConfirmation, ChangingTheSelectedChannelClosesItWithoutStoring)
{
    const MMSFUNC::ListItemHandle handle = storePreset(0, "Lead Vox");
    ASSERT_TRUE(openConfirmation("View_ConfirmLibrary", opts({{"_Mode", QStringLiteral("store")},
                                                              {"_ChType", inputType()},
                                                              {"_Handle", QVariant::fromValue(handle)},
                                                              {"_Title", QStringLiteral("Lead Vox")}})));
    // Selecting another channel while the question is still open must count as a refusal. The
    // empty warning list shows that no store was reported.
    c.select(viewtest::ch(3, 5));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}
