// The DCA assignment page on a running console core: its channel grid per
// model, the bindings that follow the selected DCA, assignment by touch,
// the lit DCA that stays selected and "Clear DCA" under the user's rights.
#include "BusDcaPagesSupport.h"

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/PAButton.h"

using namespace busdcatest;
using TAVRIN::View_SettingDCA;
using UIWidgets::PAButton;

namespace {

// Both numbers are zero-based, while the titles count from 1: dcaAssign(5, 2) is CH6 in DCA3.
QString dcaAssign(int channel, int dca)
{
    return QStringLiteral("/Mixing/InputChannel:%1/DCAGroup:%2/Assign:0").arg(channel).arg(dca);
}
// The id counts return channels, not buttons. The page's two FX buttons stand for four channels,
// so "FX RTN2" is channel 2.
QString fxAssign(int channel, int dca)
{
    return QStringLiteral("/Mixing/FxRtnChannel:%1/DCAGroup:%2/Assign:0").arg(channel).arg(dca);
}
// Gives the address the button currently follows. A null button or one without data gives an empty
// string, so a comparison fails with a readable message and no null pointer is used.
QString boundTo(PAButton* b)
{
    ModelFramework::IModelData* data = b != nullptr ? b->modelData(0) : nullptr;
    unsigned int err = 0;
    return data != nullptr ? QString::fromLatin1(data->address(&err)) : QString();
}

// The selected DCA lives in the tree and decides which assignments the channel buttons show. The
// tests therefore set it by touch or by a direct write, and check both the address a button is
// bound to and the value behind it.
class DcaPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        c.warnings.clear();
        ASSERT_EQ(0u, c.set(View_SettingDCA::kSelectedDCA, JVariant(0u)));
        // Only DCA 2 and DCA 4 are cleared, because these are the ones the tests assign channels
        // to. A new test that uses another DCA has to add it here.
        for (int dca : {2, 4}) {
            for (int ch = 0; ch < 40; ++ch) {
                ASSERT_EQ(0u, c.set(dcaAssign(ch, dca), JVariant(0u)));
            }
            for (int fx = 0; fx < 4; ++fx) {
                ASSERT_EQ(0u, c.set(fxAssign(fx, dca), JVariant(0u)));
            }
        }
        c.settle();
    }
    void TearDown() override
    {
        // The clearing test signs user 2 in, so user 0 is restored before the console is reset for
        // the next test.
        busDcaSignIn(0u);
        c.reset();
    }
    View_SettingDCA* open()
    {
        EXPECT_TRUE(c.open("View_SettingDCA"));
        c.settle();
        return c.view<View_SettingDCA>("View_SettingDCA");
    }
    // The settle is part of the touch: a tap on a DCA re-binds the whole grid, and the checks that
    // follow read the new bindings.
    void tap(PAButton* b)
    {
        ASSERT_NE(nullptr, b);
        b->press();
        b->release();
        c.settle();
    }
    unsigned int value(const QString& address) { return c.get(address).toUInt32(); }
    viewtest::Console& c = busDcaConsole();
};

}  // namespace

TEST_F(DcaPage, ChannelGridPerModel)
{
    // What each model must show: 40 or 32 inputs, and FX return buttons on all but model 3.
    struct Case {
        unsigned int model;
        unsigned int inputs;
        bool fxReturns;
    } cases[] = {{1, 40, true}, {2, 40, true}, {3, 32, false}, {4, 32, true}};
    for (const Case& row : cases) {
        viewtest::Model scope(row.model);
        busDcaForget("View_SettingDCA");
        View_SettingDCA* page = open();
        ASSERT_NE(nullptr, page) << row.model;
        const QList<PAButton*> all = page->channelArea().contentWidget()->findChildren<PAButton*>();
        // Counting all the buttons of the area catches extra ones that the lookups by tag below
        // would miss.
        EXPECT_EQ(static_cast<int>(row.inputs + (row.fxReturns ? 2 : 0)), all.size()) << row.model;
        // Channel tags start at 100, so CH40 has tag 139.
        PAButton* last = page->channelButton(100 + row.inputs - 1);
        ASSERT_NE(nullptr, last) << row.model;
        EXPECT_EQ(QStringLiteral("CH%1").arg(row.inputs), last->title());
        // Eight buttons to a row, 85 pixels apart. CH40 ends the fifth row at x 605 and y 350,
        // CH32 the fourth row at y 265.
        EXPECT_EQ(QRect(10 + 85 * 7, 10 + 85 * static_cast<int>(row.inputs / 8 - 1), 80, 80), last->geometry());
        // The FX tags follow straight after the inputs: with 40 inputs, 140 and 141 are the two
        // returns.
        PAButton* fx2 = page->channelButton(100 + row.inputs + 1);
        if (row.fxReturns) {
            ASSERT_NE(nullptr, fx2) << row.model;
            EXPECT_EQ("FX RTN2", fx2->title());
            EXPECT_EQ(fxAssign(2, 0), boundTo(fx2));
        } else {
            EXPECT_EQ(nullptr, fx2) << row.model;
            // With 32 inputs this would be the tag of the first FX return, so neither of the two
            // may exist on model 3.
            EXPECT_EQ(nullptr, page->channelButton(132));
        }
        for (unsigned int j = 0; j < 8; ++j) {
            ASSERT_NE(nullptr, page->dcaButton(j));
            EXPECT_EQ(QStringLiteral("DCA%1").arg(j + 1), page->dcaButton(j)->title());
        }
        c.close("LayerService");
    }
    busDcaForget("View_SettingDCA");
}

TEST_F(DcaPage, SelectionRebindsTheGridAndTouchesAssign)
{
    View_SettingDCA* page = open();
    ASSERT_NE(nullptr, page);
    tap(page->dcaButton(2));
    EXPECT_EQ(2u, value(View_SettingDCA::kSelectedDCA));
    // The pointer is kept for the whole test. A change of DCA gives the same button a new address
    // and does not replace it.
    PAButton* ch6 = page->channelButton(105);
    EXPECT_EQ(QStringLiteral("/Mixing/InputChannel:5/DCAGroup:2/Assign:0"), boundTo(ch6));
    EXPECT_EQ(dcaAssign(33, 2), boundTo(page->channelButton(133)));
    EXPECT_EQ("Clear DCA3", page->getContextMenu()->getItem(0)->title());

    // The first tap assigns the channel and the second removes it, and the light has to agree with
    // the tree each time.
    tap(ch6);
    EXPECT_EQ(1u, value(dcaAssign(5, 2)));
    EXPECT_EQ(1, ch6->currentState());
    tap(ch6);
    EXPECT_EQ(0u, value(dcaAssign(5, 2)));
    EXPECT_EQ(0, ch6->currentState());

    // Another DCA: the grid shows its own assignments.
    ASSERT_EQ(0u, c.set(dcaAssign(5, 4), JVariant(1u)));
    // The selection is written to the tree without a touch, which shows that the page follows a
    // change made elsewhere.
    ASSERT_EQ(0u, c.set(View_SettingDCA::kSelectedDCA, JVariant(4u)));
    c.settle();
    EXPECT_EQ(dcaAssign(5, 4), boundTo(ch6));
    EXPECT_EQ(1, ch6->currentState());
    // Exactly one DCA button may be lit; the one touched earlier has to go out without being
    // pressed again.
    for (unsigned int j = 0; j < 8; ++j) {
        EXPECT_EQ(j == 4 ? 1 : 0, page->dcaButton(j)->currentState()) << j;
    }
    EXPECT_EQ("Clear DCA5", page->getContextMenu()->getItem(0)->title());
}

TEST_F(DcaPage, ThePressOnTheLitDcaKeepsItSelected)
{
    View_SettingDCA* page = open();
    ASSERT_NE(nullptr, page);
    tap(page->dcaButton(2));
    // A plain toggle would switch the selection off here. It must stay at 2, with the grid still
    // bound to it and no warning raised.
    tap(page->dcaButton(2));
    EXPECT_EQ(2u, value(View_SettingDCA::kSelectedDCA));
    EXPECT_EQ(1, page->dcaButton(2)->currentState());
    EXPECT_EQ(dcaAssign(5, 2), boundTo(page->channelButton(105)));
    EXPECT_TRUE(c.warnings.ids.isEmpty()) << c.warnings.ids.join(",").toStdString();
}

TEST_F(DcaPage, ClearDcaRemovesEveryChannelAndReportsTheOutcome)
{
    // The right of user level 2 on input channel index 1, which is CH2.
    const char* const kCh2Right = "/Security/UserAccount:0/ZQ:0/UserLevel:2/InputChannel:1/Target:0";
    View_SettingDCA* page = open();
    ASSERT_NE(nullptr, page);
    struct Case {
        const char* name;
        bool refuseCh2;
        const char* told;
        unsigned int ch2After;
    } cases[] = {{"all writes pass", false, "WMID_MENU_GENERIC_CLEAR", 0u},
                 {"CH2 refused", true, "WMID_PERMISSION_DENIED", 1u}};
    for (const Case& row : cases) {
        ASSERT_EQ(0u, c.set(View_SettingDCA::kSelectedDCA, JVariant(4u)));
        // The second, the eighth and the last input, plus an FX return below, so a clear that
        // stops early or skips the returns is noticed.
        for (int ch : {1, 7, 39}) {
            ASSERT_EQ(0u, c.set(dcaAssign(ch, 4), JVariant(1u)));
        }
        ASSERT_EQ(0u, c.set(fxAssign(2, 4), JVariant(1u)));
        // CH8 also belongs to DCA3, which lets the test see whether the clear reaches beyond the
        // selected DCA.
        ASSERT_EQ(0u, c.set(dcaAssign(7, 2), JVariant(1u)));
        // The right is taken away only after the assignments are written, as CH2 has to be
        // assigned before its removal can be refused.
        if (row.refuseCh2) {
            ASSERT_EQ(0u, c.set(kCh2Right, JVariant(0u)));
            busDcaSignIn(2u);
        }
        c.settle();
        c.warnings.clear();
        page->menuClearDCA();
        c.settle();
        // One message for the whole clear, however many channels were written.
        EXPECT_EQ(1, c.warnings.ids.count(row.told)) << row.name << ": " << c.warnings.ids.join(",").toStdString();
        // A refusal must not be accompanied by the message for a completed clear.
        EXPECT_EQ(row.refuseCh2 ? 0 : 1, c.warnings.ids.count("WMID_MENU_GENERIC_CLEAR")) << row.name;
        EXPECT_EQ(row.ch2After, value(dcaAssign(1, 4))) << row.name;
        // The button has to show what is really stored: CH2 stays lit when its removal was
        // refused.
        EXPECT_EQ(row.ch2After, static_cast<unsigned int>(page->channelButton(101)->currentState())) << row.name;
        // Only the full clear pins down the other channels. After a refusal this test leaves open
        // which of them were cleared.
        if (!row.refuseCh2) {
            EXPECT_EQ(0u, value(dcaAssign(7, 4)));
            EXPECT_EQ(0u, value(dcaAssign(39, 4)));
            EXPECT_EQ(0u, value(fxAssign(2, 4)));
        }
        EXPECT_EQ(1u, value(dcaAssign(7, 2))) << "another DCA is left alone";
        if (row.refuseCh2) {
            // TearDown does not restore this right, so it is given back here, after user 0 has
            // signed in again.
            busDcaSignIn(0u);
            ASSERT_EQ(0u, c.set(kCh2Right, JVariant(0x1FFu)));
        }
    }
}
