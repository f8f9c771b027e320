// Fader banks bound to the model of real console fields: strip tables per
// model, the target-bus strip, bank switching with and without memorised
// selections, stereo sides and DCA selections.
#include "FaderBank/faderbank_AbstractFaderBank.h"
#include "FaderBankTestSupport.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace test_fader_bank {

using FaderBank::AbstractFaderBank;
using FaderBank::DCAChList;
using FaderBank::KindOfFaderBank;
using TAVRIN::TavrinChInfo;

namespace {

// What a bank answers for a strip past its end, and for a target bus that stands for no channel.
const TavrinChInfo kEmpty(TavrinChInfo::CHCAT_NONE, -1, false);
const TavrinChInfo kRack[] = {TavrinChInfo(3, 0, false), TavrinChInfo(13, 0, false)};
const TavrinChInfo kZQ8[] = {TavrinChInfo(3, 0, false), TavrinChInfo(3, 1, false), TavrinChInfo(5, 0, false),
                             TavrinChInfo(6, 2, false), TavrinChInfo(13, 0, false)};
const TavrinChInfo kZQ6[] = {TavrinChInfo(3, 0, false), TavrinChInfo(5, 2, false), TavrinChInfo(13, 0, false)};
const TavrinChInfo kZQ4[] = {TavrinChInfo(3, 0, false), TavrinChInfo(3, 1, false), TavrinChInfo(3, 2, false),
                             TavrinChInfo(13, 0, false)};
// The records are picked by product type, not by position alone. The strip counts expected below
// show it: types 0, 1 and 7 get the five strips of index 1, type 2 gets index 2, type 3 gets index
// 3 and type 4 gets index 0. Each count must equal the length of its array.
const AbstractFaderBank::FaderBankChStripInfo kRecords[4] = {{kRack, 2}, {kZQ8, 5}, {kZQ6, 3}, {kZQ4, 4}};

// Group and custom banks build their list after registering with the DCA
// list, as the application's do.
class TestBank : public AbstractFaderBank {
public:
    explicit TestBank(KindOfFaderBank kind)
        : AbstractFaderBank(kind, kRecords, 4, kind == FaderBank::Group || kind == FaderBank::Custom)
    {
        // In this constructor body the virtual call already reaches the override below, so a group
        // or custom bank starts with builds at 1 or more.
        if (kind == FaderBank::Group || kind == FaderBank::Custom) {
            (void)DCAChList::getInstance().registerDataChangeCallBack(this);
            (void)constractStripChList();
        }
    }
    // The DCA list is process-wide and outlives the bank, so it must not keep a pointer to it. For
    // kinds that never registered the call is refused, and the result is dropped.
    ~TestBank() override { (void)DCAChList::getInstance().unregisterDataChangeCallBack(this); }
    unsigned int constractStripChList() override
    {
        // Counted before the base does its work, so the number is one of attempts, whatever they
        // return.
        ++builds;
        return AbstractFaderBank::constractStripChList();
    }
    std::vector<TavrinChInfo> strips()
    {
        std::vector<TavrinChInfo> out;
        for (unsigned int i = 0; i < getChStripNum(); ++i) {
            out.push_back(getChInfo(i));
        }
        return out;
    }
    int builds = 0;
};

// Sets a product type for one scope and puts type 0 back at its end, also when an assertion leaves
// the test early, so later tests run on the default model.
class ProductType {
public:
    explicit ProductType(int type)
    {
        TAVRIN::TavrinProductInfo::getInstance().setProductType(type, false);
        TavrinChInfo::resetProductType();
    }
    ~ProductType()
    {
        TAVRIN::TavrinProductInfo::getInstance().setProductType(0, false);
        TavrinChInfo::resetProductType();
    }
};

TEST(FaderBankTables, StripsOfTheCurrentModel)
{
    // Called for its effect alone: the first call builds the fields and registers the link factory
    // before a bank is made.
    fbtest::Console::get();
    struct Case {
        int productType;
        unsigned int strips;
    };
    for (const Case& c : {Case{0, 5}, Case{1, 5}, Case{2, 3}, Case{3, 4}, Case{4, 2}, Case{7, 5}}) {
        // Declared before the bank, so the type is set when the bank is constructed and is
        // restored after the bank is gone.
        ProductType product(c.productType);
        TestBank bank(FaderBank::Input1);
        EXPECT_EQ(c.strips, bank.getChStripNum()) << c.productType;
        // The count itself is the first index past the last strip.
        EXPECT_EQ(kEmpty, bank.getChInfo(c.strips)) << c.productType;
        EXPECT_EQ(kEmpty, bank.getChStripInfo(c.strips)) << c.productType;
    }
    AbstractFaderBank none(FaderBank::Input1, nullptr, 0, false);
    EXPECT_EQ(0u, none.getChStripNum());
    EXPECT_EQ(nullptr, none.getFaderBankChStripInfo());
}

TEST(FaderBankTables, TargetBusShowsOnTheLastStrip)
{
    fbtest::Console::get();
    TestBank bank(FaderBank::Input1);
    struct Case {
        int bus;
        TavrinChInfo last;
    };
    // Bus 0 leaves the strip's own channel. Buses 1 to 8 map to category 9 with id bus - 1, so 3
    // gives id 2. Buses 9 to 14 are stereo pairs in category 10 with id (bus - 9) * 2, so 12 gives
    // id 6 and 14 gives id 10. Values outside 0 to 14 give the empty channel.
    const Case cases[] = {
        {0, TavrinChInfo(13, 0, false)},  {1, TavrinChInfo(9, 0, false)},   {3, TavrinChInfo(9, 2, false)},
        {8, TavrinChInfo(9, 7, false)},   {9, TavrinChInfo(10, 0, false)},  {12, TavrinChInfo(10, 6, false)},
        {14, TavrinChInfo(10, 10, false)}, {15, kEmpty}, {16, kEmpty}, {-1, kEmpty},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0u, bank.setSendsOnFaderTargetBus(c.bus));
        EXPECT_EQ(c.last, bank.getChInfo(4)) << c.bus;
        EXPECT_EQ(TavrinChInfo(3, 1, false), bank.getChInfo(1)) << c.bus;
    }
}

class FaderBankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The console is shared by the whole program while the banks are new for each test, so the
        // parameters are cleared before the banks are bound to them.
        console.reset();
        // The process's list is bound once, as the GUI does when the model is ready.
        (void)DCAChList::getInstance().setModelDataCollection(&console.models);
        for (TestBank* bank : {&input, &output, &group}) {
            bank->setModelDataCollection(&console.models);
        }
        // Works off a rebuild still pending from the reset, so it does not show up in the build
        // counts a test compares.
        DCAChList::getInstance().update();
    }
    unsigned int selectedCh() { return console.getSetup("Common/SelectedCH"); }
    void select(const TavrinChInfo& channel)
    {
        // The write only marks the change; notify carries it to the bound banks in the same call,
        // so they have reacted when select returns.
        console.setSetup("Common/SelectedCH", channel.toData());
        console.notify();
    }

    // Declared ahead of the banks, so the console and its link factory exist when the banks are
    // constructed.
    fbtest::Console& console = fbtest::Console::get();
    TestBank input{FaderBank::Input1};
    TestBank output{FaderBank::Output};
    TestBank group{FaderBank::Group};
};

TEST_F(FaderBankTest, BankModeGoesThroughTheModel)
{
    EXPECT_EQ(FaderBank::Input1, input.getFaderBankMode());
    EXPECT_EQ(0u, input.setFaderBankMode(FaderBank::Group));
    EXPECT_EQ(3u, console.getSetup("FaderBank/SelectedBank"));
    // Asked of another bank on purpose: the mode is the shared console parameter and not a state
    // of the bank that set it.
    EXPECT_EQ(FaderBank::Group, output.getFaderBankMode());
    // 9 is no kind, so it is stored as 0, the first input bank, and the call still reports
    // success.
    EXPECT_EQ(0u, input.setFaderBankMode(static_cast<KindOfFaderBank>(9)));
    EXPECT_EQ(0u, console.getSetup("FaderBank/SelectedBank"));
    console.notify();
}

TEST_F(FaderBankTest, MemorisedSelectionFollowsTheBank)
{
    const TavrinChInfo inputChoice(3, 1, false), outputChoice(3, 7, false);
    console.setSetup("Preference/FaderBank/MemorizeSel", 1);
    // The middle index 2 is the output bank, so its memory is filled before that bank has ever
    // been selected.
    console.setSetup("FaderBank/Bank/SelectedCH", outputChoice.toData(), {0, 2, 0});
    select(inputChoice);
    EXPECT_EQ(inputChoice.toData(), console.getSetup("FaderBank/Bank/SelectedCH", {0, 0, 0}));

    input.setFaderBankMode(FaderBank::Output);
    console.notify(); // the bank switch: the output bank writes its choice
    console.notify(); // the written choice comes back tagged as the bank's own
    EXPECT_EQ(outputChoice.toData(), selectedCh());
    unsigned char tag = 0;
    MMSFUNC::MMSAddress address(console.setup, "ConsoleSetup", "Common/SelectedCH");
    JVariant value;
    console.setup->getPrmFast(&value, &tag, "ConsoleSetup", address.addrVector(), address.chVector(), 2, 0, 0);
    EXPECT_EQ(AbstractFaderBank::OWN_WRITE_TAG, tag);
    // The echo of the bank's own write must leave both memories as they were: the output bank
    // keeps (3, 7), and (3, 1) stays with the first input bank.
    EXPECT_EQ(outputChoice.toData(), console.getSetup("FaderBank/Bank/SelectedCH", {0, 2, 0}));
    EXPECT_EQ(inputChoice.toData(), console.getSetup("FaderBank/Bank/SelectedCH", {0, 0, 0}));
    EXPECT_EQ(outputChoice, output.getCurrentSelectedChOnFaderBank());
    // getBankSelCh of an unnamed kind reads the memory of index 0.
    EXPECT_EQ(inputChoice, output.getBankSelCh(FaderBank::KindOfFaderBank5));
}

TEST_F(FaderBankTest, WithoutMemorisingTheSelectionStays)
{
    const TavrinChInfo right(5, 1, false);
    select(right);
    // Taken after the selection, so the difference below counts just the one rebuild caused by the
    // bank switch.
    const int before = output.builds;
    input.setFaderBankMode(FaderBank::Output);
    console.notify();
    EXPECT_EQ(right.toData(), selectedCh());
    EXPECT_EQ(before + 1, output.builds);
    // The new bank shows the selected side of the stereo pair.
    EXPECT_EQ(right, output.getChInfo(2));
}

TEST_F(FaderBankTest, SelectedRightSideReplacesItsPairOnTheSelectedBank)
{
    fbtest::View view;
    ASSERT_EQ(0u, DCAChList::getInstance().registerFaderBankChangedCallBack(&view));
    const TavrinChInfo right(5, 1, false);
    select(right);
    // Strip 2 of the table holds (5, 0); selecting its partner (5, 1) swaps the side shown there
    // and leaves the other strips alone.
    EXPECT_EQ(right, input.getChInfo(2));
    EXPECT_EQ(TavrinChInfo(6, 2, false), input.getChInfo(3));
    EXPECT_EQ(TavrinChInfo(5, 0, false), output.getChInfo(2)); // not selected: no reaction
    // The selection is stored for the bank even though MemorizeSel is 0 here; the preference
    // decides whether it is brought back on a switch.
    EXPECT_EQ(right.toData(), console.getSetup("FaderBank/Bank/SelectedCH", {0, 0, 0}));
    EXPECT_TRUE(view.kinds.empty());
    DCAChList::getInstance().update();
    EXPECT_EQ((std::vector<KindOfFaderBank>{FaderBank::Input1}), view.kinds);
    DCAChList::getInstance().unregisterFaderBankChangedCallBack(&view);

    // The other side of an effect pair, then a channel of no pair.
    select(TavrinChInfo(6, 3, false));
    EXPECT_EQ(TavrinChInfo(6, 3, false), input.getChInfo(3));
    select(TavrinChInfo(3, 9, false));
    // (3, 9) has no partner on the strips, so the pair keeps the side that was shown last.
    EXPECT_EQ(TavrinChInfo(6, 3, false), input.getChInfo(3));
}

TEST_F(FaderBankTest, SelectingADCARebuildsOnlyGroupAndCustomBanks)
{
    select(TavrinChInfo(5, 1, false));
    const int inputBuilds = input.builds;
    select(TavrinChInfo(7, 2, false));
    // Category 7 is a DCA. An input bank neither rebuilds for it nor changes the side its stereo
    // strip shows.
    EXPECT_EQ(inputBuilds, input.builds);
    EXPECT_EQ(TavrinChInfo(5, 1, false), input.getChInfo(2));

    input.setFaderBankMode(FaderBank::Group);
    console.notify();
    select(TavrinChInfo(5, 1, false));
    EXPECT_EQ(TavrinChInfo(5, 1, false), group.getChInfo(2));
    const int groupBuilds = group.builds;
    select(TavrinChInfo(7, 3, false));
    EXPECT_EQ(groupBuilds + 1, group.builds);
    // The rebuild starts from the table again, so strip 2 falls back from (5, 1) to its entry (5,
    // 0).
    EXPECT_EQ(TavrinChInfo(5, 0, false), group.getChInfo(2));
}

TEST_F(FaderBankTest, TargetBusAndDCAChangesReachTheSelectedBank)
{
    console.setSetup("Common/SendsOnFader/TargetBus", 12);
    console.notify();
    EXPECT_EQ(TavrinChInfo(10, 6, false), input.getChInfo(4));
    EXPECT_EQ(TavrinChInfo(13, 0, false), output.getChInfo(4)); // not selected
    // The value is read through to the console even by a bank that is not selected, although its
    // last strip has not followed.
    EXPECT_EQ(12u, output.getSendsOnFaderTargetBus());

    // A rebuild of the DCA lists rebuilds the selected group bank only.
    input.setFaderBankMode(FaderBank::Group);
    console.notify();
    const int groupBuilds = group.builds;
    console.assign("InputChannel", 3, 0, 1);
    console.notify();
    // The assignment only leaves a request with the DCA list; this update rebuilds the lists and
    // then calls the registered banks.
    DCAChList::getInstance().update();
    EXPECT_EQ(groupBuilds + 1, group.builds);
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(3, 3, false)}), DCAChList::getInstance().getDCAStripChList(0));
    AbstractFaderBank unbound(FaderBank::Group, kRecords, 4, true);
    // A bank without a model answers with a code of its own, different from the 0x80000000 of
    // other refusals.
    EXPECT_EQ(0x80000002u, unbound.notifyDataChange());
}

} // namespace

}  // namespace test_fader_bank
