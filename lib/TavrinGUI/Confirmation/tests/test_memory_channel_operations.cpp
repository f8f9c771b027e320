// The memory, input, +48V, port-trim and channel-reset confirmations on a
// running console core: the writes they make, the rights of the channels
// actually written, their bounds, their outcome told once, and an
// initialisation whose reply never comes.
#include "OperationTestSupport.h"

#include <memory>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestThreads.h"
#include "TavrinGUI/Confirmation/View_ConfirmMemoryAndChannel.h"

using namespace optest;
using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinProductInfo;
using TAVRIN::View_AbstractConfirmation;
using TAVRIN::View_ConfirmInitializeMemory;

namespace {

const char* const kPhantom = "/Setup/PhantomMaster:0/On:0";

// The index counts from zero, so selectOf(32) addresses the source of the channel shown as CH33.
QString selectOf(unsigned int n)
{
    return QStringLiteral("/Mixing/InputChannel:%1/Patch:0/Select:0").arg(n);
}

// The value read here is a set of bits, one per user: the rights test takes the right from user 2
// by clearing bit 2 of it.
QString inputRight(unsigned int n)
{
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:2/InputChannel:%1/Target:0").arg(n);
}

QString omniTrim(unsigned int n)
{
    return QStringLiteral("/Calibration/PortTrim:0/OmniOut:%1/Trim:0").arg(n);
}

// The console is shared by reference, so a test that changes a source, a right or a trim writes
// the old or default value back itself before it ends.
class MemoryConfirmation : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        // Both layers are closed, since the source, phantom and channel-reset views open on
        // LayerConfirmation and the trim and initialise views on LayerDiagUpper.
        c.close("LayerConfirmation");
        c.close("LayerDiagUpper");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        EXPECT_TRUE(closedOn("LayerDiagUpper"));
        // A test that stopped early on a fatal assertion may still be signed in as user 2, so user
        // 0 is signed in again here for the next one.
        signIn(0u);
        c.reset();
    }
    View_AbstractConfirmation* shown(const char* name) { return shownOp<View_AbstractConfirmation>(name); }
    // Settling after the tap lets the checks that follow read the console once the button's work
    // is done. The view is looked up by name on each call, so no pointer is kept across a close.
    void press(const char* view, const char* button)
    {
        tap(buttonOf(*shown(view), button));
        c.settle();
    }
    Console& c = optest::opConsole();
};

// The start is a zero-based channel index: block(32, 8, 1) covers indexes 32 to 39, shown as
// CH33-40, with source 1, which is USB.
QMap<QString, QVariant> block(unsigned int start, unsigned int count, unsigned int source)
{
    return opts({{"_StartCh", start}, {"_ChNumber", count}, {"_Select", source}});
}

}  // namespace

TEST_F(MemoryConfirmation, BlockOfChannels33To40GetsUsb)
{
    viewtest::Model model(TavrinProductInfo::PRODUCT_ZQ8);
    // Indexes 30 and 31 lie just before the block. They are set to 0 as well, so a write that
    // starts too early shows up in the check below.
    for (unsigned int n = 30; n < 40; ++n) {
        ASSERT_EQ(0u, c.set(selectOf(n), JVariant(0u)));
    }
    c.settle();
    ASSERT_TRUE(openOn("View_ConfirmInput", block(32, 8, 1)));
    EXPECT_EQ(QStringLiteral("Change Input Source?\nCH33-40 All USB"), shown("View_ConfirmInput")->message());
    press("View_ConfirmInput", "OKButton");
    for (unsigned int n = 30; n < 40; ++n) {
        // Index 31 must still read 0 while 32 to 39 read 1, which pins the first channel written
        // as well as the last.
        EXPECT_EQ(n >= 32 ? 1u : 0u, valueOf(selectOf(n))) << n;
    }
    // Eight channels are written but the list holds a single message, so the outcome is told per
    // confirmation and not per channel.
    EXPECT_EQ(QStringList({"WMID_GENERIC_DONE"}), raised());
    for (unsigned int n = 32; n < 40; ++n) {
        ASSERT_EQ(0u, c.set(selectOf(n), JVariant(0u)));
    }
}

// Source 0 is named INPUT and source 1 USB, as the test above shows. From 2 upwards the text says
// SLOT, so 7 reads the same as 2.
TEST_F(MemoryConfirmation, SourcesBeyondUsbAreTheSlot)
{
    viewtest::Model model(TavrinProductInfo::PRODUCT_ZQ8);
    const struct {
        unsigned int source;
        const char* message;
    } cases[] = {{0, "Change Input Source?\nCH1-8 All INPUT"},
                 {2, "Change Input Source?\nCH1-8 All SLOT"},
                 {7, "Change Input Source?\nCH1-8 All SLOT"}};
    for (const auto& row : cases) {
        ASSERT_TRUE(openOn("View_ConfirmInput", block(0, 8, row.source)));
        EXPECT_EQ(QString::fromLatin1(row.message), shown("View_ConfirmInput")->message());
        // The layer is closed without a press of OK, so this test looks at the question alone and
        // has no sources to put back.
        c.close("LayerConfirmation");
        ASSERT_TRUE(closedOn("LayerConfirmation"));
    }
}

// The end of the block must not pass the model's channel count. On PRODUCT_ZQ8, 32 + 8 = 40 opens
// and 36 + 8 = 44 does not; on PRODUCT_ZQ4, 24 + 8 = 32 still opens. An empty block is refused
// too. The count 4294967295 guards against overflow: added to 8 in 32 bits it wraps to 7, which a
// plain check of the sum would accept.
TEST_F(MemoryConfirmation, ABlockOutsideTheModelsChannelsRefusesTheOpen)
{
    const struct {
        unsigned int model;
        unsigned int start;
        unsigned int count;
        bool opens;
    } cases[] = {{TavrinProductInfo::PRODUCT_ZQ8, 32, 8, true},  {TavrinProductInfo::PRODUCT_ZQ8, 36, 8, false},
                 {TavrinProductInfo::PRODUCT_ZQ8, 40, 1, false}, {TavrinProductInfo::PRODUCT_ZQ8, 0, 0, false},
                 {TavrinProductInfo::PRODUCT_ZQ8, 8, 4294967295u, false},
                 {TavrinProductInfo::PRODUCT_ZQ4, 24, 8, true},  {TavrinProductInfo::PRODUCT_ZQ4, 32, 8, false},
                 {TavrinProductInfo::PRODUCT_ZQRACK, 31, 2, false}};
    for (const auto& row : cases) {
        viewtest::Model model(row.model);
        EXPECT_EQ(row.opens, openOn("View_ConfirmInput", block(row.start, row.count, 1)))
            << row.model << " " << row.start << "+" << row.count;
        // This runs for refused rows as well, so each row starts with an empty layer whatever the
        // one before it did.
        c.close("LayerConfirmation");
        ASSERT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_F(MemoryConfirmation, TheRightsAreThoseOfTheInputChannelsWritten)
{
    viewtest::Model model(TavrinProductInfo::PRODUCT_ZQ8);
    // User 2 may not change the source of CH35, and may of every stereo input.
    const unsigned int before = valueOf(inputRight(34));
    // The sources are set to 0 while user 0 is signed in, so a 1 read later can come only from the
    // confirmation that user 2 accepts.
    for (unsigned int n = 32; n < 40; ++n) {
        ASSERT_EQ(0u, c.set(selectOf(n), JVariant(0u)));
    }
    // Only bit 2 is cleared and the other users keep their rights: a value of 7, for example,
    // would become 3.
    ASSERT_EQ(0u, c.set(inputRight(34), JVariant(before & ~(1u << 2))));
    signIn(2u);
    // Messages raised while the test was being set up are dropped, so the exact list checked below
    // holds just those of the confirmation.
    c.warnings.clear();
    ASSERT_TRUE(openOn("View_ConfirmInput", block(32, 8, 1)));
    press("View_ConfirmInput", "OKButton");
    for (unsigned int n = 32; n < 40; ++n) {
        // A refused channel does not stop the block: index 34 keeps 0 while the channels before
        // and after it change to 1.
        EXPECT_EQ(n == 34 ? 0u : 1u, valueOf(selectOf(n))) << n;
    }
    // With one channel refused, the denial takes the place of the done message and is told once.
    EXPECT_EQ(QStringList({"WMID_PERMISSION_DENIED"}), raised());
    // User 0 has to be back before the clean-up, because user 2 still lacks the right to write the
    // source of index 34.
    signIn(0u);
    ASSERT_EQ(0u, c.set(inputRight(34), JVariant(before)));
    for (unsigned int n = 32; n < 40; ++n) {
        ASSERT_EQ(0u, c.set(selectOf(n), JVariant(0u)));
    }
}

TEST_F(MemoryConfirmation, PhantomMasterTogglesAndTellsARefusal)
{
    // Starting from 1 and then from 0 covers both directions. The expected value is the opposite
    // of the start, so a view that wrote a fixed value would fail one of the rounds.
    for (unsigned int start : {1u, 0u}) {
        ASSERT_EQ(0u, c.set(kPhantom, JVariant(start)));
        c.settle();
        ASSERT_TRUE(openOn("View_ConfirmPhantomMaster"));
        EXPECT_EQ(QStringLiteral("Are you sure you want to change +48V Phantom Master?"),
                  shown("View_ConfirmPhantomMaster")->message());
        press("View_ConfirmPhantomMaster", "OKButton");
        EXPECT_EQ(start == 0 ? 1u : 0u, valueOf(kPhantom));
        EXPECT_TRUE(closedOn("LayerConfirmation"));
    }
    // Unlike the source change, a successful toggle raises no message.
    EXPECT_EQ(QStringList(), raised());

    const char* right = "/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/48V:0";
    ASSERT_EQ(0u, c.set(right, JVariant(0u)));
    signIn(2u);
    c.settle();
    c.warnings.clear();
    // The value is read after the sign-in has settled and compared after the press, so the check
    // does not depend on what the loop above left behind.
    const unsigned int was = valueOf(kPhantom);
    ASSERT_TRUE(openOn("View_ConfirmPhantomMaster"));
    press("View_ConfirmPhantomMaster", "OKButton");
    EXPECT_EQ(was, valueOf(kPhantom));
    // The denial need only be among the messages here, so others raised beside it do not fail the
    // test.
    EXPECT_TRUE(raised().contains("WMID_PERMISSION_DENIED"));
    signIn(0u);
    ASSERT_EQ(0u, c.set(right, JVariant(1u)));
    ASSERT_EQ(0u, c.set(kPhantom, JVariant(1u)));
}

TEST_F(MemoryConfirmation, OmniOutTrimsZeroToThreeReturnToTheirDefault)
{
    // Six ports are moved away from their default although four will be reset. Ports 4 and 5 show
    // whether the reset stops at the count.
    for (unsigned int n = 0; n < 6; ++n) {
        ASSERT_EQ(0u, c.set(omniTrim(n), JVariant(150)));
    }
    c.settle();
    ASSERT_TRUE(openOn("View_ConfirmResetAllPortTrim",
                       opts({{"_PortType", QStringLiteral("Output")}, {"_PortNum", 4u}})));
    EXPECT_EQ(QStringLiteral("Rest All Output Port Trim?"), shown("View_ConfirmResetAllPortTrim")->message());
    press("View_ConfirmResetAllPortTrim", "OKButton");
    for (unsigned int n = 0; n < 6; ++n) {
        // With _PortNum at 4, ports 0 to 3 return to 0 and ports 4 and 5 keep 150. The trim is
        // read as a signed number.
        EXPECT_EQ(n < 4 ? 0 : 150, c.get(omniTrim(n)).toInt32()) << n;
    }
    EXPECT_EQ(QStringList({"WMID_MENU_GENERIC_DONE"}), raised());
    EXPECT_TRUE(closedOn("LayerDiagUpper"));
    for (unsigned int n = 0; n < 6; ++n) {
        ASSERT_EQ(0u, c.set(omniTrim(n), JVariant(0)));
    }
}

// A count of 17 outputs, a count of 33 inputs and a count that is no number each refuse the open.
// With _PortNum left out the view does open, but offers CloseButton in place of OKButton.
TEST_F(MemoryConfirmation, PortCountsBeyondThePortsRefuseTheOpenAndUnknownKindsOnlyClose)
{
    EXPECT_FALSE(c.open("View_ConfirmResetAllPortTrim", opts({{"_PortType", QStringLiteral("Output")}, {"_PortNum", 17u}})));
    EXPECT_FALSE(c.open("View_ConfirmResetAllPortTrim", opts({{"_PortType", QStringLiteral("Input")}, {"_PortNum", 33u}})));
    EXPECT_FALSE(c.open("View_ConfirmResetAllPortTrim",
                        opts({{"_PortType", QStringLiteral("Input")}, {"_PortNum", QStringLiteral("all")}})));
    ASSERT_EQ(0u, c.set(omniTrim(0), JVariant(150)));
    c.settle();
    ASSERT_TRUE(openOn("View_ConfirmResetAllPortTrim", opts({{"_PortType", QStringLiteral("Output")}})));
    View_AbstractConfirmation* view = shown("View_ConfirmResetAllPortTrim");
    EXPECT_TRUE(buttonOf(*view, "CloseButton")->isVisible());
    EXPECT_FALSE(buttonOf(*view, "OKButton")->isVisible());
    press("View_ConfirmResetAllPortTrim", "CloseButton");
    // The trim was set to 150 before the open, so this value shows that closing the view resets
    // nothing.
    EXPECT_EQ(150, c.get(omniTrim(0)).toInt32());
    EXPECT_TRUE(closedOn("LayerDiagUpper"));
    ASSERT_EQ(0u, c.set(omniTrim(0), JVariant(0)));
}

TEST_F(MemoryConfirmation, GateResetTellsItsTextAndRefreshesTheAskingPage)
{
    const char* threshold = "/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Threshold:0";
    ASSERT_TRUE(c.open("View_ResetProbe"));
    auto* page = c.view<RefreshProbe>("View_ResetProbe");
    ASSERT_NE(nullptr, page);
    // The threshold is moved to -1000 so that the default of -2600 read after the reset must have
    // been written by it.
    ASSERT_EQ(0u, c.set(threshold, JVariant(-1000)));
    c.settle();
    // The count is taken after settling, so refreshes caused by the threshold write are already in
    // it and do not pass for the one the reset asks for.
    const int refreshes = page->refreshes;
    // _CopyType 6 selects the gate, _ChInfoData carries the channel in packed form, and _ViewName
    // names the page that is to be refreshed afterwards.
    ASSERT_TRUE(openOn("View_ConfirmReturnDefaultChSetting",
                       opts({{"_ViewName", QStringLiteral("View_ResetProbe")},
                             {"_ChInfoData", TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false).toData()},
                             {"_CopyType", 6u}})));
    EXPECT_EQ(QStringLiteral("Reset Gate to Default?"), shown("View_ConfirmReturnDefaultChSetting")->message());
    press("View_ConfirmReturnDefaultChSetting", "OKButton");
    EXPECT_EQ(QStringList({"WMID_MENU_DEFAULT"}), raised());
    EXPECT_EQ(QStringList({"Gate Parameters Reset"}), c.warnings.texts);
    EXPECT_EQ(-2600, c.get(threshold).toInt32());
    // The refresh may arrive after the press returns, so it is waited for. A larger count is
    // enough, as more than one refresh does no harm.
    EXPECT_TRUE(waitFor([&] { return page->refreshes > refreshes; }));
}

TEST_F(MemoryConfirmation, AResetItCannotNameRefusesTheOpen)
{
    const unsigned int input = TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false).toData();
    // Each row spoils one part of a request that would otherwise open: no page to refresh, no
    // channel, channel data that names no channel, a _CopyType of 2 that this view does not take,
    // and no _CopyType.
    const QMap<QString, QVariant> refused[] = {
        opts({{"_ChInfoData", input}, {"_CopyType", 6u}}),
        opts({{"_ViewName", QStringLiteral("View_ResetProbe")}, {"_CopyType", 6u}}),
        opts({{"_ViewName", QStringLiteral("View_ResetProbe")}, {"_ChInfoData", 0x40000000u}, {"_CopyType", 6u}}),
        opts({{"_ViewName", QStringLiteral("View_ResetProbe")}, {"_ChInfoData", input}, {"_CopyType", 2u}}),
        opts({{"_ViewName", QStringLiteral("View_ResetProbe")}, {"_ChInfoData", input}})};
    for (const auto& options : refused) {
        EXPECT_FALSE(c.open("View_ConfirmReturnDefaultChSetting", options));
        EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
    }
}

namespace {

// A slot-control thread that takes the request and never answers: one for
// the program, as a thread's name is not taken twice.
std::unique_ptr<tavrintest::Worker>& silentSlot()
{
    // The pointer stays empty until the first SilentSlot test fills it, so a run without those
    // tests starts no thread.
    static std::unique_ptr<tavrintest::Worker> slot;
    return slot;
}

// Google Test tears environments down after the last test, inside RUN_ALL_TESTS, so the thread
// ends before static objects are destroyed. The framework owns the registered object and deletes
// it.
class SlotEnvironment : public ::testing::Environment {
public:
    void TearDown() override { silentSlot().reset(); }
};
::testing::Environment* const g_SlotEnvironment = ::testing::AddGlobalTestEnvironment(new SlotEnvironment);

class SilentSlot : public MemoryConfirmation {
protected:
    void SetUp() override
    {
        MemoryConfirmation::SetUp();
        // The timeout is static and applies beyond this one test, so TearDown must put the default
        // back. At 300 ms a lost reply is reached quickly.
        View_ConfirmInitializeMemory::setReplyTimeoutMs(300);
        // The worker outlives the test that made it, and later tests of this fixture reuse it
        // instead of registering the name again.
        if (!silentSlot()) {
            silentSlot().reset(new tavrintest::Worker());
            ASSERT_EQ(0, silentSlot()->init("SlotControl", 3));
        }
        // Its task takes messages once it runs.
        ASSERT_TRUE(waitFor([] { return silentSlot()->isValid(); }));
    }
    void TearDown() override
    {
        View_ConfirmInitializeMemory::setReplyTimeoutMs(View_ConfirmInitializeMemory::kDefaultReplyTimeoutMs);
        MemoryConfirmation::TearDown();
    }
};

}  // namespace

TEST_F(SilentSlot, ALostReplyEndsInFailureWithCloseEnabled)
{
    ASSERT_TRUE(openOn("View_ConfirmInitializeMemory", opts({{"_InitMemoryType", QStringLiteral("Slot")}})));
    auto* view = shownOp<View_ConfirmInitializeMemory>("View_ConfirmInitializeMemory");
    EXPECT_EQ(QStringLiteral("Initialize HL12-R?\nIt may take up to 1 minute."), view->message());
    tap(buttonOf(*view, "OKButton"));
    EXPECT_EQ(QStringLiteral("Initializing..."), view->message());
    // OKButton is disabled during the wait, so a second tap cannot send the request twice.
    EXPECT_FALSE(buttonOf(*view, "OKButton")->isEnabled());
    // Another kind's reply is not this one's.
    QMap<QString, QVariant> other;
    other.insert(QStringLiteral("_View_Event"), QStringLiteral("InitializeCurrentMemories"));
    EXPECT_EQ(UIWidgets::RES_IGNORED, view->eventNotification(other));
    EXPECT_EQ(QStringLiteral("Initializing..."), view->message());
    // No reply comes from the silent thread, so it is the 300 ms timeout that changes the message.
    ASSERT_TRUE(waitFor([&] { return view->message() == QLatin1String("Operation Failed!"); }));
    EXPECT_EQ(QStringList({"WMID_OPERATION_FAILED"}), raised());
    UIWidgets::PAButton* close = buttonOf(*view, "CloseButton");
    EXPECT_TRUE(close->isVisible());
    EXPECT_TRUE(close->isEnabled());
    // A late reply changes nothing now.
    QMap<QString, QVariant> late;
    // This is the event that would have ended the wait in time, as the next test shows. After the
    // timeout it is ignored and the failure stays on the screen.
    late.insert(QStringLiteral("_View_Event"), QStringLiteral("InitializeSlot"));
    EXPECT_EQ(UIWidgets::RES_IGNORED, view->eventNotification(late));
    tap(close);
    EXPECT_TRUE(closedOn("LayerDiagUpper"));
}

TEST_F(SilentSlot, TheMatchingReplyEndsTheWaitAndCloses)
{
    ASSERT_TRUE(openOn("View_ConfirmInitializeMemory", opts({{"_InitMemoryType", QStringLiteral("Slot")}})));
    auto* view = shownOp<View_ConfirmInitializeMemory>("View_ConfirmInitializeMemory");
    // The view is deleted some time after it closes. The guarded pointer turns null then, whereas
    // the plain one must not be used once the layer has closed.
    QPointer<View_ConfirmInitializeMemory> alive(view);
    tap(buttonOf(*view, "OKButton"));
    QMap<QString, QVariant> reply;
    // For the kind "Slot" the matching event is "InitializeSlot". It is sent through the hub by
    // layer and view name, in place of the answer the thread withholds.
    reply.insert(QStringLiteral("_View_Event"), QStringLiteral("InitializeSlot"));
    (void)c.hub.sendNotificationEvent(reply, QStringLiteral("LayerDiagUpper"),
                                      QStringLiteral("View_ConfirmInitializeMemory"), false);
    EXPECT_EQ(QStringLiteral("Initializing... Done."), view->message());
    EXPECT_FALSE(view->isWaiting());
    EXPECT_TRUE(closedOn("LayerDiagUpper"));
    EXPECT_TRUE(waitFor([&] { return alive.isNull(); }));
    EXPECT_FALSE(raised().contains("WMID_OPERATION_FAILED"));
}

// "System" is not a kind this view initialises. The open still succeeds, but CloseButton is what
// it offers, so the plain fixture without the slot thread is enough.
TEST_F(MemoryConfirmation, AnUnknownKindOnlyCloses)
{
    ASSERT_TRUE(openOn("View_ConfirmInitializeMemory", opts({{"_InitMemoryType", QStringLiteral("System")}})));
    auto* view = shown("View_ConfirmInitializeMemory");
    EXPECT_TRUE(buttonOf(*view, "CloseButton")->isVisible());
    press("View_ConfirmInitializeMemory", "CloseButton");
    EXPECT_TRUE(closedOn("LayerDiagUpper"));
}
