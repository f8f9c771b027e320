// The multi-bit button on the rights table's parameters: what it shows for
// its bits, what a release writes, and that a refused write leaves nothing
// half done.
#include "ViewsTestSupport.h"

#include <QSignalSpy>

#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"
#include "TavrinGUI/TavrinView.h"

using namespace viewtest;
using TAVRIN::WidgetButtonForMultiBits;
typedef WidgetButtonForMultiBits B;

namespace {

// The fixture binds channels 0 and 1 of this parameter. Its value is a bit mask, and 0x1FF has all
// nine low bits set.
QString target(unsigned int channel)
{
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:2/InputChannel:%1/Target:0").arg(channel);
}
const QString kBrightness = QStringLiteral("/StaticSetup/Brightness:0/Bank:0/ScreenBrightness:0");
const QString kSummerTime = QStringLiteral("/StaticSetup/DateTime:0/SummerTime:0");
const QString kCurrentUser = QStringLiteral("/StaticSetup/UserAccount:0/CurrentUserIndex:0");
const QString kTimeRightOf2 = QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/Time:0");

// Buttons are locals of each test with host as their parent. They are destroyed when the test body
// ends, before TearDown resets the console, so no button outlives the view it sits in.
class MultiBitButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        console.reset();
        ASSERT_TRUE(console.open("View_SelChDelay"));
        host = console.view<TAVRIN::TavrinView>("View_SelChDelay");
        ASSERT_NE(nullptr, host);
    }
    void TearDown() override
    {
        // Puts back the values the tests change, and runs even when an ASSERT ended a test early.
        // A new test that writes another address must add it here.
        for (unsigned int ch = 0; ch < 2; ++ch) {
            (void)console.set(target(ch), JVariant(0x1FFu));
        }
        (void)console.set(kCurrentUser, JVariant(0u));
        (void)console.set(kTimeRightOf2, JVariant(1u));
        (void)console.set(kBrightness, JVariant(10u));
        (void)console.set(kSummerTime, JVariant(0u));
        console.reset();
    }
    unsigned int value(const QString& address) { return console.get(address).toUInt32(); }
    void set(const QString& address, unsigned int v)
    {
        // The top bit of a result marks a refused write. ASSERT_EQ leaves only this helper, so
        // after a refusal the calling test still goes on, without the settle.
        ASSERT_EQ(0u, console.set(address, JVariant(v)) & 0x80000000u) << address.toStdString();
        console.settle();
    }

    Console& console = Console::get();
    TAVRIN::TavrinView* host = nullptr;
};

}  // namespace

TEST_F(MultiBitButton, TwoMasksOnOneParameterShowOnPartialAndOff)
{
    B button(host, B::TYPE_USERLEVEL_ROUND, 0);
    (void)button.setParameterNameWithBitPotision(target(0), 2, 0, true);
    (void)button.setBitPosition(0, 4);
    // setBitPosition adds to the mask given at binding: 2 | 4 = 6. Index 1 was never bound and
    // reads as 0, the same number a whole binding has.
    EXPECT_EQ(6u, button.bitPosition(0));
    EXPECT_EQ(0u, button.bitPosition(1));
    // Only the bits under mask 6 count. 0xF & 6 is 6, so on; 2 and 4 hold one of the two bits, so
    // partial; 9 is binary 1001 and 9 & 6 is 0, so off.
    struct Case {
        unsigned int value;
        int state;
    } cases[] = {{6, B::LOOK_ON}, {0xF, B::LOOK_ON}, {2, B::LOOK_PARTIAL}, {4, B::LOOK_PARTIAL}, {0, B::LOOK_OFF},
                 {9, B::LOOK_OFF}};
    for (const Case& k : cases) {
        set(target(0), k.value);
        EXPECT_EQ(k.state, button.currentState()) << k.value;
        EXPECT_EQ(k.state == B::LOOK_ON, button.isOnState()) << k.value;
    }
    // From on a release clears the two bits and keeps bits 0 and 3.
    set(target(0), 0xF);
    QSignalSpy changed(&button, &UIWidgets::PAButton::stateChanged);
    button.release();
    console.settle();
    // 0xF without 6 leaves 9. Both bits go in one write, so stateChanged comes once and not once
    // per bit.
    EXPECT_EQ(9u, value(target(0)));
    EXPECT_EQ(1, changed.count());
    // Now the button is off, so this release sets both bits again: 9 | 6 = 0xF.
    button.release();
    console.settle();
    EXPECT_EQ(0xFu, value(target(0)));
}

TEST_F(MultiBitButton, ReleasesSetEveryBindingFromPartialAndClearThemFromOn)
{
    B button(host, B::TYPE_BUTTON, 0);
    (void)button.setParameterNameWithBitPotision(target(0), 0x1FF, 0, true);
    (void)button.setParameterNameWithBitPotision(target(1), 0x1FF, 1, true);
    set(target(0), 0x1FF);
    set(target(1), 0);
    // Partial also arises across bindings: channel 0 has its full mask and channel 1 has none of
    // it. A release from here completes the missing channel instead of clearing the full one.
    EXPECT_EQ(B::LOOK_PARTIAL, button.look());
    button.release();
    console.settle();
    EXPECT_EQ(0x1FFu, value(target(1)));
    EXPECT_EQ(B::LOOK_ON, button.look());
    // 2 counts as on; beyond the three states fails.
    set(target(1), 0);
    // Channel 1 was just emptied, so the request has something to write, and 0x1FF shows that
    // state 2 set the bits instead of leaving a partial value.
    EXPECT_EQ(0u, button.changeState(2, false));
    console.settle();
    EXPECT_EQ(0x1FFu, value(target(1)));
    EXPECT_EQ(0x80000000u, button.changeState(3, false));
    EXPECT_EQ(0x80000000u, button.changeState(-1, false));
    // The kind and the binding mode never change.
    EXPECT_EQ(0x80000000u, button.setButtonType(UIWidgets::PAButton::Push));
    button.setUseModel(false);
    EXPECT_EQ(UIWidgets::PAButton::Toggle, button.buttonType());
    EXPECT_TRUE(button.useModel());
}

// Mask 0 stands for the whole, a value of 0: a release always chooses it,
// from on too, so a lit whole is never narrowed to one bit.
TEST_F(MultiBitButton, AWholeBindingIsChosenByEveryRelease)
{
    B button(host, B::TYPE_SAFE_ROUND, 0);
    (void)button.setParameterNameWithBitPotision(target(0), 0, 0, true);
    set(target(0), 0);
    EXPECT_EQ(B::LOOK_ON, button.look());
    QSignalSpy changed(&button, &UIWidgets::PAButton::stateChanged);
    // The release writes 0 over 0. The value stays as it was, so the look stays on and no
    // stateChanged is sent.
    button.release();
    console.settle();
    EXPECT_EQ(0u, value(target(0)));
    EXPECT_EQ(B::LOOK_ON, button.look());
    EXPECT_EQ(0, changed.count());
    set(target(0), 0x120);
    // With mask 0 the whole value is compared, not single bits: 0x120 is not 0, so the button is
    // off.
    EXPECT_EQ(B::LOOK_OFF, button.look());
    button.release();
    console.settle();
    EXPECT_EQ(0u, value(target(0)));
    EXPECT_EQ(B::LOOK_ON, button.look());
    EXPECT_EQ(1, changed.count());
}

TEST_F(MultiBitButton, ARefusedWriteLeavesEveryBitAsItWasAndChangesNothing)
{
    // Account 2 may set the brightness but, without the time right, not the
    // summer time: the second binding is refused after the first was written.
    B button(host, B::TYPE_USERLEVEL_ARROW, 0);
    (void)button.setParameterNameWithBitPotision(kBrightness, 4, 0, true);
    (void)button.setParameterNameWithBitPotision(kSummerTime, 1, 1, true);
    set(kBrightness, 10);
    set(kSummerTime, 0);
    set(kTimeRightOf2, 0);
    set(kCurrentUser, 2);
    // The values were prepared before the switch to account 2, which could not have written the
    // summer time itself. The spy starts after that, so it counts only what changeState causes.
    QSignalSpy changed(&button, &UIWidgets::PAButton::stateChanged);
    // Brightness 10 is binary 1010, so bit 4 is clear and the first binding does have something to
    // write: 14. Reading 10 afterwards shows that this write was taken back when the second was
    // refused.
    EXPECT_NE(0u, button.changeState(1, false) & 0x80000000u);
    console.settle();
    EXPECT_EQ(10u, value(kBrightness));
    EXPECT_EQ(0u, value(kSummerTime));
    EXPECT_EQ(0, changed.count());
    // The first binding alone is the account's to write.
    B alone(host, B::TYPE_BUTTON, 0);
    (void)alone.setParameterNameWithBitPotision(kBrightness, 4, 0, true);
    // The same account and the same bit, without the refused partner: 10 | 4 = 14 now stays.
    EXPECT_EQ(0u, alone.changeState(1, false));
    console.settle();
    EXPECT_EQ(14u, value(kBrightness));
    set(kCurrentUser, 0);
    // Nothing to change: nothing written, nothing said.
    set(target(0), 0x1FF);
    // Account 0 is current again and all nine bits are already set, so asking for on succeeds
    // without a signal.
    B same(host, B::TYPE_BUTTON, 0);
    (void)same.setParameterNameWithBitPotision(target(0), 0x1FF, 0, true);
    QSignalSpy quiet(&same, &UIWidgets::PAButton::stateChanged);
    EXPECT_EQ(0u, same.changeState(1, false));
    EXPECT_EQ(0, quiet.count());
}

TEST_F(MultiBitButton, WithoutABoundParameterItShowsPartialAndWritesNothing)
{
    B button(host, B::TYPE_SAFE, 0);
    (void)button.setParameterNameWithBitPotision(QStringLiteral("/Nowhere:0/Nothing:0"), 1, 0, true);
    // An address that resolves to nothing gives no value to judge, so the look is neither on nor
    // off. Asking for a state then returns 0, not the error bit, and stays silent.
    EXPECT_EQ(B::LOOK_PARTIAL, button.currentState());
    QSignalSpy changed(&button, &UIWidgets::PAButton::stateChanged);
    EXPECT_EQ(0u, button.changeState(1, false));
    EXPECT_EQ(0, changed.count());
}

TEST(MultiBitButtonLooks, KindsWithoutAPartialImageShowPartialAsOff)
{
    // A plain TEST has no fixture to fetch the console, so this is done here before the first
    // widget is built.
    Console::get();
    // The kinds whose expected name ends in _off have no partial image and fall back to their off
    // image: 0, 2, 4, 6 and 7. Kinds 1, 3 and 5 have one of their own.
    struct Case {
        unsigned int type;
        const char* partial;
    } cases[] = {{0, ":/Common/Button/bt_off"},
                 {1, ":/Setting/UserLevel/bt_arw_right_partial"},
                 {2, ":/Setting/RecallSafe/bt_sf_off"},
                 {3, ":/Setting/RecallSafe/bt_arw_partial"},
                 {4, ":/Setting/RecallSafe/bt_rnd_off"},
                 {5, ":/Setting/UserLevel/bt_arw_partial"},
                 {6, ":/Setting/UserLevel/bt_rnd_off"},
                 {7, ":/Setting/RecallSafe/bt_sf_off"}};
    for (const Case& k : cases) {
        B button(nullptr, static_cast<B::Type>(k.type), 0);
        ASSERT_EQ(3, button.stateCount());
        // Index 2 is the partial entry of the three states.
        const UIWidgets::PaintStateInfo* partial = button.stateInfo(2);
        ASSERT_NE(nullptr, partial);
        EXPECT_STREQ(k.partial, partial->background) << k.type;
        // The handled image is the background name plus "_handled", so a fallback must replace
        // both names together.
        EXPECT_EQ(std::string(k.partial) + "_handled", std::string(partial->backgroundHandled)) << k.type;
    }
}
