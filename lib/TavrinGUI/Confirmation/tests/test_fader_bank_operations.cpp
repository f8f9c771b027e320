// The custom fader bank and fader calibration confirmations on a running
// console core: the strips of the model's own bank, bounded by it, and the
// calibration's start value.
#include "OperationTestSupport.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Confirmation/View_ConfirmFaderBank.h"

using namespace optest;
using TAVRIN::TavrinProductInfo;
using TAVRIN::View_AbstractConfirmation;
using TAVRIN::View_ConfirmCustomFaderBank;

namespace {

// Rollout and the fill value below are both non-zero, so a strip that was cleared to 0 differs
// from either.
const unsigned int kRollOut = 0x08000000u;
const unsigned int kSome = 0x0C000000u;  // CH1, packed

// Fader bank questions open on LayerConfirmation, the calibration ones on LayerDiagUpper, so both
// layers are closed and checked after each test. Tests choose a console model first, because the
// number of strips and their addresses depend on it.
class FaderBankConfirmation : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        c.close("LayerConfirmation");
        c.close("LayerDiagUpper");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        EXPECT_TRUE(closedOn("LayerDiagUpper"));
        c.reset();
    }
    // Gives the first strips a known value and then drops the messages this raised. The test's
    // model must be set before the call and strips must not exceed its bank. A failed ASSERT
    // leaves only this helper, not the calling test.
    void fill(unsigned int strips, unsigned int value)
    {
        for (unsigned int s = 0; s < strips; ++s) {
            ASSERT_EQ(0u, c.set(View_ConfirmCustomFaderBank::getModelAddressCustomFaderSource(s), JVariant(value)));
        }
        c.settle();
        c.warnings.clear();
    }
    // Looks the view up on each call, so it stays right after a question was closed and opened
    // again.
    View_AbstractConfirmation* bank() { return shownOp<View_AbstractConfirmation>("View_ConfirmCustomFaderBank"); }
    Console& c = optest::opConsole();
};

}  // namespace

TEST_F(FaderBankConfirmation, RollOutNamesTheRangeAndWritesOnlyIt)
{
    // Must live as long as the test uses strip addresses, since they are built for the current
    // model.
    viewtest::Model model(TavrinProductInfo::PRODUCT_ZQ8);
    fill(32, kSome);
    // The options count from zero and the text from one: strip 5 is "Fader 6". Equal ends name a
    // single fader.
    ASSERT_TRUE(openOn("View_ConfirmCustomFaderBank", opts({{"_ConfirmMode", 1u}, {"_FaderTop", 5u}, {"_FaderEnd", 5u}})));
    EXPECT_EQ(QStringLiteral("Change Assignment to Rollout?\nFader 6"), bank()->message());
    c.close("LayerConfirmation");
    ASSERT_TRUE(closedOn("LayerConfirmation"));

    // The end is included, so 5 to 9 covers five strips and reads "Fader 6 ~ Fader 10".
    ASSERT_TRUE(openOn("View_ConfirmCustomFaderBank", opts({{"_ConfirmMode", 1u}, {"_FaderTop", 5u}, {"_FaderEnd", 9u}})));
    EXPECT_EQ(QStringLiteral("Change Assignment to Rollout?\nFader 6 ~ Fader 10"), bank()->message());
    tap(buttonOf(*bank(), "OKButton"));
    c.settle();
    // The whole bank is read, so a write just outside the range, at strip 4 or 10, would be found.
    for (unsigned int s = 0; s < 32; ++s) {
        EXPECT_EQ(s >= 5 && s <= 9 ? kRollOut : kSome,
                  valueOf(View_ConfirmCustomFaderBank::getModelAddressCustomFaderSource(s)))
            << s;
    }
    // Five strips are written but the result is told once.
    EXPECT_EQ(QStringList({"WMID_MENU_GENERIC_DONE"}), raised());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
}

TEST_F(FaderBankConfirmation, RangesOutsideTheModelsBankRefuseTheOpen)
{
    // The end is included, so the last valid strip is the strip count minus one: 31 opens on the
    // ZQ8 and 32 doesn't, 23 opens on the ZQ6 and 24 doesn't. A reversed range, a missing end and
    // a mode that is no number are refused too. 4294967295 is the largest unsigned value; a bound
    // check that added one to it would wrap to 0 and let it pass.
    const struct {
        unsigned int model;
        QMap<QString, QVariant> options;
        bool opens;
    } cases[] = {
        {TavrinProductInfo::PRODUCT_ZQ8, opts({{"_ConfirmMode", 1u}, {"_FaderTop", 5u}, {"_FaderEnd", 4u}}), false},
        {TavrinProductInfo::PRODUCT_ZQ8, opts({{"_ConfirmMode", 1u}, {"_FaderTop", 5u}}), false},
        {TavrinProductInfo::PRODUCT_ZQ8, opts({{"_ConfirmMode", QStringLiteral("one")}}), false},
        {TavrinProductInfo::PRODUCT_ZQ8, opts({{"_ConfirmMode", 1u}, {"_FaderTop", 0u}, {"_FaderEnd", 31u}}), true},
        {TavrinProductInfo::PRODUCT_ZQ8, opts({{"_ConfirmMode", 1u}, {"_FaderTop", 0u}, {"_FaderEnd", 32u}}), false},
        {TavrinProductInfo::PRODUCT_ZQ6, opts({{"_ConfirmMode", 1u}, {"_FaderTop", 20u}, {"_FaderEnd", 23u}}), true},
        {TavrinProductInfo::PRODUCT_ZQ6, opts({{"_ConfirmMode", 1u}, {"_FaderTop", 20u}, {"_FaderEnd", 24u}}), false},
        {TavrinProductInfo::PRODUCT_ZQ4, opts({{"_ConfirmMode", 1u}, {"_FaderTop", 16u}, {"_FaderEnd", 16u}}), false},
        {TavrinProductInfo::PRODUCT_ZQ4, opts({{"_ConfirmMode", 1u}, {"_FaderTop", 4294967295u}, {"_FaderEnd", 4294967295u}}), false},
    };
    for (const auto& row : cases) {
        viewtest::Model model(row.model);
        // Refused rows go through the same close and check, which also shows that they left
        // nothing on the layer.
        EXPECT_EQ(row.opens, openOn("View_ConfirmCustomFaderBank", row.options)) << row.model;
        c.close("LayerConfirmation");
        ASSERT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_F(FaderBankConfirmation, ClearingWritesEveryStripOfTheModelsOwnBank)
{
    // PRODUCT_NONE falls back to the bank of the ZQ8.
    const struct {
        unsigned int model;
        const char* bankName;
        unsigned int strips;
    } cases[] = {{TavrinProductInfo::PRODUCT_ZQ8, "CustomBankZQ8", 32},
                 {TavrinProductInfo::PRODUCT_ZQ6, "CustomBankZQ6", 24},
                 {TavrinProductInfo::PRODUCT_ZQ4, "CustomBankZQ4", 16},
                 {TavrinProductInfo::PRODUCT_ZQRACK, "CustomBankZQ-RACK", 32},
                 {TavrinProductInfo::PRODUCT_NONE, "CustomBankZQ8", 32}};
    for (const auto& row : cases) {
        // Set anew for each row and before stripCount() and the addresses are asked for, as both
        // follow the current model.
        viewtest::Model model(row.model);
        EXPECT_EQ(row.strips, View_ConfirmCustomFaderBank::stripCount());
        EXPECT_TRUE(View_ConfirmCustomFaderBank::getModelAddressCustomFaderSource(3).contains(row.bankName));
        fill(row.strips, kSome);
        // Mode 2 clears the whole bank, so it needs no _FaderTop or _FaderEnd.
        ASSERT_TRUE(openOn("View_ConfirmCustomFaderBank", opts({{"_ConfirmMode", 2u}})));
        EXPECT_EQ(QStringLiteral("Clear Custom Fader Bank?"), bank()->message());
        // Every strip binding of the view resolves on this model.
        for (unsigned int i = 0; i < bank()->bindingCount(); ++i) {
            EXPECT_NE(nullptr, bank()->modelData(i)) << row.bankName << " " << i;
        }
        tap(buttonOf(*bank(), "OKButton"));
        c.settle();
        // A cleared strip reads 0, and every strip must have left the fill value, including the
        // last one of this model's bank.
        for (unsigned int s = 0; s < row.strips; ++s) {
            EXPECT_EQ(0u, valueOf(View_ConfirmCustomFaderBank::getModelAddressCustomFaderSource(s))) << s;
        }
        EXPECT_EQ(QStringList({"WMID_MENU_GENERIC_CLEAR"}), raised()) << row.bankName;
        EXPECT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_F(FaderBankConfirmation, ARefusedBankIsNotReportedCleared)
{
    viewtest::Model model(TavrinProductInfo::PRODUCT_ZQ8);
    const char* right = "/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/CustomFaderBank:0";
    // The bank is filled while writes are still allowed; after signing in as 2 without the right
    // they would be refused.
    fill(32, kSome);
    ASSERT_EQ(0u, c.set(right, JVariant(0u)));
    signIn(2u);
    c.settle();
    c.warnings.clear();
    ASSERT_TRUE(openOn("View_ConfirmCustomFaderBank", opts({{"_ConfirmMode", 2u}})));
    tap(buttonOf(*bank(), "OKButton"));
    c.settle();
    EXPECT_FALSE(raised().contains("WMID_MENU_GENERIC_CLEAR"));
    EXPECT_TRUE(raised().contains("WMID_PERMISSION_DENIED"));
    // Strip 31 is the last of the bank; it still holds the fill value, so the clear didn't get
    // through at the end of its list either.
    EXPECT_EQ(kSome, valueOf(View_ConfirmCustomFaderBank::getModelAddressCustomFaderSource(31)));
    // The user and the right are put back here because TearDown only closes the layers and resets
    // the console.
    signIn(0u);
    ASSERT_EQ(0u, c.set(right, JVariant(1u)));
}

TEST_F(FaderBankConfirmation, CancelWritesNothing)
{
    viewtest::Model model(TavrinProductInfo::PRODUCT_ZQ8);
    fill(32, kSome);
    // A clear is the widest write this view makes, so an untouched strip and no message show that
    // Cancel did nothing.
    ASSERT_TRUE(openOn("View_ConfirmCustomFaderBank", opts({{"_ConfirmMode", 2u}})));
    tap(buttonOf(*bank(), "CancelButton"));
    c.settle();
    EXPECT_EQ(kSome, valueOf(View_ConfirmCustomFaderBank::getModelAddressCustomFaderSource(0)));
    EXPECT_EQ(QStringList(), raised());
}

TEST_F(FaderBankConfirmation, CalibrationStartWritesItsValueAndTheErrorOnlyCloses)
{
    const char* progress = "/Volatile/FaderCalib:0/Progress:0";
    // Progress starts at 0, so the value written by the start question can be seen and the error
    // question can be shown to write none.
    ASSERT_EQ(0u, c.set(progress, JVariant(0u)));
    c.settle();
    ASSERT_TRUE(openOn("View_ConfirmFaderCalibration", opts({{"_ConfirmType", QStringLiteral("CalibError")}})));
    auto* error = shownOp<View_AbstractConfirmation>("View_ConfirmFaderCalibration");
    EXPECT_EQ(QStringLiteral("Found faders requiring adjustment.\nPlease calibrate the faders again."), error->message());
    // The error form offers only Close; OK is hidden because there is nothing to agree to.
    EXPECT_TRUE(buttonOf(*error, "CloseButton")->isVisible());
    EXPECT_FALSE(buttonOf(*error, "OKButton")->isVisible());
    tap(buttonOf(*error, "CloseButton"));
    c.settle();
    EXPECT_EQ(0u, valueOf(progress));
    EXPECT_TRUE(closedOn("LayerDiagUpper"));

    ASSERT_TRUE(openOn("View_ConfirmFaderCalibration", opts({{"_ConfirmType", QStringLiteral("CalibStart")}})));
    // Looked up again instead of reusing the first pointer, since that view was closed in between.
    auto* start = shownOp<View_AbstractConfirmation>("View_ConfirmFaderCalibration");
    EXPECT_EQ(QStringLiteral("Are you sure?"), start->message());
    tap(buttonOf(*start, "OKButton"));
    c.settle();
    // OK on the start question writes 91 to the progress address; the test puts 0 back afterwards.
    EXPECT_EQ(91u, valueOf(progress));
    EXPECT_TRUE(closedOn("LayerDiagUpper"));
    ASSERT_EQ(0u, c.set(progress, JVariant(0u)));
}
