// The channel confirmations on a running console core: patch and source
// changes, clearing the omni-out patch, the one-knob modes and the graphic
// EQ link, with the outcome of their writes told once.
#include "OperationTestSupport.h"

#include "TavrinGUI/Confirmation/View_ConfirmSelChOperations.h"

using namespace optest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_AbstractConfirmation;
using TAVRIN::View_ConfirmChangePatchSelect;
using TAVRIN::View_ConfirmCompOneKnob;
using TAVRIN::View_ConfirmGEQLinkOn;

namespace {

const char* const kSelect = "/Mixing/InputChannel:0/Patch:0/Select:0";
// Writes to the omni-out patches depend on this right when signed in as 2. The "no right" case
// sets it to 0, and it must be 1 again before other tests run.
const char* const kOmniRight = "/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/OmniOut:0";

// Ports count from zero: omniPatch(2) gives "/Processing/BuiltIn:0/OutputPort:2/Patch:0/Source:0".
QString omniPatch(int port)
{
    return QStringLiteral("/Processing/BuiltIn:0/OutputPort:%1/Patch:0/Source:0").arg(port);
}

// Each test opens a confirmation on LayerConfirmation, taps one of its buttons and reads the model
// values back. The console is held by reference and not owned here, so tests that change a value
// put it back by hand at their end.
class ChannelConfirmation : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        // Runs even when a test stopped at a failed ASSERT with its question still open, so the
        // next test finds the layer empty.
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        // The omni-out test can stop at an ASSERT while still signed in as 2 with the right
        // withdrawn. Signing in as 0 comes first and restoring the right second, the same order
        // the test itself uses.
        signIn(0u);
        (void)c.set(kOmniRight, JVariant(1u));
        c.reset();
    }
    template <class T>
    T* view(const char* name)
    {
        return shownOp<T>(name);
    }
    // Taps OK and lets the console settle, so that callers may read the written values and raised
    // messages straight afterwards. Whether the layer has closed is left to closedOn(), which
    // callers check separately.
    void ok(View_AbstractConfirmation& confirmation)
    {
        tap(buttonOf(confirmation, "OKButton"));
        c.settle();
    }
    Console& c = optest::opConsole();
};

}  // namespace

TEST_F(ChannelConfirmation, InputSourceChangeShowsBothLinesAndWritesOnlyOnOK)
{
    // Starts at 0 while the question offers 2, so Cancel (still 0) and OK (2) can be told apart.
    ASSERT_EQ(0u, c.set(kSelect, JVariant(0u)));
    const auto options = opts({{"_ConfirmMode", QStringLiteral("ChangeInputSelect")},
                               {"_MMSAddress", QString::fromLatin1(kSelect)},
                               {"_SetValue", 2u},
                               {"_Message", QStringLiteral("INPUT -> SLOT")}});
    ASSERT_TRUE(openOn("View_ConfirmChangePatchSelect", options));
    auto* confirmation = view<View_ConfirmChangePatchSelect>("View_ConfirmChangePatchSelect");
    // The first line comes from the confirm mode, the second is the _Message option taken as it
    // is.
    EXPECT_EQ(QStringLiteral("Change Input Source?\nINPUT -> SLOT"), confirmation->message());
    tap(buttonOf(*confirmation, "CancelButton"));
    c.settle();
    EXPECT_EQ(0u, valueOf(kSelect));
    EXPECT_TRUE(closedOn("LayerConfirmation"));

    ASSERT_TRUE(openOn("View_ConfirmChangePatchSelect", options));
    ok(*view<View_ConfirmChangePatchSelect>("View_ConfirmChangePatchSelect"));
    EXPECT_EQ(2u, valueOf(kSelect));
    // A successful source change is silent, unlike clearing the omni-out patch, which reports its
    // result.
    EXPECT_EQ(QStringList(), raised());
    EXPECT_TRUE(closedOn("LayerConfirmation"));

    const char* mode = "/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/Mode:0";
    // This view reads the key _MmsAddress, the patch confirmation _MMSAddress. The spelling
    // matters: without its address the EQ question still opens, but OK writes nothing.
    ASSERT_TRUE(openOn("View_ConfirmEQOneKnob",
                       opts({{"_Value", QStringLiteral("Loudness")}, {"_MmsAddress", QString::fromLatin1(mode)}})));
    ok(*shownOp<View_AbstractConfirmation>("View_ConfirmEQOneKnob"));
    EXPECT_STREQ("Loudness", c.get(mode).toString());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    // The mode is a text value; it goes back to "Intensity" because other tests write the same
    // address.
    ASSERT_EQ(0u, c.set(mode, JVariant("Intensity", 16)));
}

TEST_F(ChannelConfirmation, PatchOptionsItCannotServeRefuseTheOpen)
{
    // In order: no confirm mode, no address, and a mode the view doesn't know. Each must fail at
    // open and leave the layer empty, so no question appears whose OK could do nothing.
    const QMap<QString, QVariant> refused[] = {
        opts({{"_MMSAddress", QString::fromLatin1(kSelect)}}),
        opts({{"_ConfirmMode", QStringLiteral("ChangeInputSelect")}}),
        opts({{"_ConfirmMode", QStringLiteral("Swap")}, {"_MMSAddress", QString::fromLatin1(kSelect)}})};
    for (const auto& options : refused) {
        EXPECT_FALSE(c.open("View_ConfirmChangePatchSelect", options));
        EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
    }
}

TEST_F(ChannelConfirmation, ClearingOmniOutIsClearedOnlyWhenEveryWriteSucceeded)
{
    // AUX1 packed (ids count from zero) is the patch each port starts with; a cleared port reads
    // 0.
    const unsigned int aux = TavrinChInfo(TavrinChInfo::CHCAT_AUX, 0, false).toData();
    // An empty address list counts as success, since no write failed. One bad address in the
    // middle turns the message into a failure but doesn't stop the list: ports 0 and 2 are still
    // cleared.
    const struct {
        const char* name;
        QVariantList addresses;
        bool denyRight;
        const char* told;
    } cases[] = {
        {"three ports", {omniPatch(0), omniPatch(1), omniPatch(2)}, false, "WMID_MENU_GENERIC_CLEAR"},
        {"no port", {}, false, "WMID_MENU_GENERIC_CLEAR"},
        {"one address lost", {omniPatch(0), QStringLiteral("/Processing/Nowhere:0/Patch:0"), omniPatch(2)}, false,
         "WMID_OPERATION_FAILED"},
        {"no right", {omniPatch(0), omniPatch(1), omniPatch(2)}, true, "WMID_PERMISSION_DENIED"},
    };
    for (const auto& row : cases) {
        // The ports are filled before the right is withdrawn below, while these writes are still
        // allowed.
        for (int port = 0; port < 3; ++port) {
            ASSERT_EQ(0u, c.set(omniPatch(port), JVariant(aux)));
        }
        if (row.denyRight) {
            // The right is changed before signing in as 2, so the change itself is made by the
            // user who may make it.
            ASSERT_EQ(0u, c.set(kOmniRight, JVariant(0u)));
            signIn(2u);
        }
        c.settle();
        // Messages raised by the preparation must not count, because the checks below expect one
        // message exactly once.
        c.warnings.clear();
        // In this mode _MMSAddress carries a list of addresses, not the single text that
        // ChangeInputSelect takes.
        ASSERT_TRUE(openOn("View_ConfirmChangePatchSelect",
                           opts({{"_ConfirmMode", QStringLiteral("ClearOmniOutSetting")},
                                 {"_MMSAddress", row.addresses}})))
            << row.name;
        auto* confirmation = view<View_ConfirmChangePatchSelect>("View_ConfirmChangePatchSelect");
        EXPECT_EQ(QStringLiteral("Clear OMNI OUT Setting?"), confirmation->message());
        ok(*confirmation);
        // One message for the whole list, not one per port: three refused writes still tell
        // WMID_PERMISSION_DENIED once.
        EXPECT_EQ(1, raised().count(row.told)) << row.name << ": " << raised().join(",").toStdString();
        // The outcomes exclude each other. A partly failed clear must not also say it cleared, and
        // a refused one says neither "cleared" nor "failed".
        for (const char* other : {"WMID_MENU_GENERIC_CLEAR", "WMID_OPERATION_FAILED"}) {
            if (QLatin1String(other) != QLatin1String(row.told)) {
                EXPECT_FALSE(raised().contains(other)) << row.name;
            }
        }
        if (!row.denyRight && !row.addresses.isEmpty()) {
            // What could be written was written, in order.
            EXPECT_EQ(0u, valueOf(omniPatch(0))) << row.name;
            EXPECT_EQ(0u, valueOf(omniPatch(2))) << row.name;
        }
        // The refused row leaves port 0 at AUX1. The user and the right are put back here, signing
        // in first.
        if (row.denyRight) {
            EXPECT_EQ(aux, valueOf(omniPatch(0)));
            signIn(0u);
            ASSERT_EQ(0u, c.set(kOmniRight, JVariant(1u)));
        }
        EXPECT_TRUE(closedOn("LayerConfirmation")) << row.name;
    }
}

TEST_F(ChannelConfirmation, GraphicEqLinkNamesThePairAndItsDirection)
{
    // Ids count from zero and an even id is the left of its pair. The arrow starts at the channel
    // the question was opened for: id 4 is AUX5 and gives "AUX5  ->  AUX6", id 3 is AUX4 and gives
    // "AUX3  <-  AUX4".
    const struct {
        int category;
        int id;
        const char* line;
        // The message label is 744 wide for AUX pairs and 320 for the stereo pair.
        int labelWidth;
    } cases[] = {{TavrinChInfo::CHCAT_AUX, 4, "AUX5  ->  AUX6", 744},
                 {TavrinChInfo::CHCAT_AUX, 3, "AUX3  <-  AUX4", 744},
                 {TavrinChInfo::CHCAT_AUX, 0, "AUX1  ->  AUX2", 744},
                 {TavrinChInfo::CHCAT_STEREO, 1, "L  <-  R", 320},
                 {TavrinChInfo::CHCAT_STEREO, 0, "L  ->  R", 320}};
    for (const auto& row : cases) {
        const unsigned int packed = TavrinChInfo(row.category, row.id, false).toData();
        ASSERT_TRUE(openOn("View_ConfirmGEQLinkOn", opts({{"_ChInfoData", packed}}))) << row.line;
        auto* confirmation = view<View_ConfirmGEQLinkOn>("View_ConfirmGEQLinkOn");
        EXPECT_EQ(QStringLiteral("Link GEQ Parameters?\nParameters are copied ") + row.line, confirmation->message());
        EXPECT_EQ(row.labelWidth, confirmation->findChild<QWidget*>(QStringLiteral("MessageLabel"))->width());
        // The bindings follow the confirmation's channel.
        EXPECT_EQ(QString::fromStdString(TavrinChInfo(row.category, row.id, false)
                                             .toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)) +
                      "/GEQ:0/LRLink:0",
                  confirmation->binding(2).resolvedAddress());
        c.close("LayerConfirmation");
        ASSERT_TRUE(closedOn("LayerConfirmation"));
    }
    // A text, an input channel and the number 0x40000000 all fail at open, so no question is shown
    // for data that gives no linkable pair.
    for (const QVariant& bad : {QVariant(QStringLiteral("AUX")),
                                QVariant(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false).toData()),
                                QVariant(0x40000000u)}) {
        EXPECT_FALSE(c.open("View_ConfirmGEQLinkOn", opts({{"_ChInfoData", bad}})));
    }
}

TEST_F(ChannelConfirmation, GraphicEqLinkLinksTheStereoPair)
{
    const char* relation = "/Mixing/Mix:4/Signal:0/Relation:0";
    const char* link = "/Mixing/Mix:4/GEQ:0/LRLink:0";
    // The relation is 128 for this test only and goes back to 0 at the end. The link starts at 0
    // so that the 1 written by OK is visible.
    ASSERT_EQ(0u, c.set(relation, JVariant(128u)));
    ASSERT_EQ(0u, c.set(link, JVariant(0u)));
    c.settle();
    ASSERT_TRUE(openOn("View_ConfirmGEQLinkOn",
                       opts({{"_ChInfoData", TavrinChInfo(TavrinChInfo::CHCAT_AUX, 4, false).toData()}})));
    // Selecting another channel leaves this confirmation open.
    c.select(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 3, false));
    // The one-knob compressor question closes on a selection change; this one belongs to the
    // channel in _ChInfoData and stays.
    ASSERT_EQ(QStringLiteral("View_ConfirmGEQLinkOn"), c.current("LayerConfirmation"));
    ok(*view<View_ConfirmGEQLinkOn>("View_ConfirmGEQLinkOn"));
    // OK writes to the AUX5 link although input id 3 is selected by now.
    EXPECT_EQ(1u, valueOf(link));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    ASSERT_EQ(0u, c.set(relation, JVariant(0u)));
}

TEST_F(ChannelConfirmation, OneKnobCompressorClosesWithoutWritingWhenTheSelectionChanges)
{
    const char* on = "/Mixing/InputChannel:0/Comp:0/Bank:0/OneKnob:0/On:0";
    ASSERT_EQ(0u, c.set(on, JVariant(0u)));
    c.settle();
    ASSERT_TRUE(openOn("View_ConfirmCompOneKnob", opts({{"_ModelAdrs", QString::fromLatin1(on)}})));
    EXPECT_EQ(QStringLiteral("Set to 1-knob COMP Mode?"), view<View_ConfirmCompOneKnob>("View_ConfirmCompOneKnob")->message());
    // The question is about input 0, so moving the selection to input 1 withdraws it and leaves
    // the value at 0.
    c.select(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 1, false));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_EQ(0u, valueOf(on));

    // Input 1 is still selected here, yet the question for input 0 opens and OK writes 1 to it.
    // Only a change of selection while it is open closes it; the address comes from the option
    // alone.
    ASSERT_TRUE(openOn("View_ConfirmCompOneKnob", opts({{"_ModelAdrs", QString::fromLatin1(on)}})));
    ok(*view<View_ConfirmCompOneKnob>("View_ConfirmCompOneKnob"));
    EXPECT_EQ(1u, valueOf(on));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    ASSERT_EQ(0u, c.set(on, JVariant(0u)));
}

TEST_F(ChannelConfirmation, OneKnobEqNamesItsModeInTheQuestion)
{
    // _Value is both the word in the question and the text OK writes once an address is given.
    ASSERT_TRUE(openOn("View_ConfirmEQOneKnob", opts({{"_Value", QStringLiteral("Vocal")}})));
    EXPECT_EQ(QStringLiteral("Set to 1-knob Vocal Mode?"),
              shownOp<View_AbstractConfirmation>("View_ConfirmEQOneKnob")->message());
    // Without an address OK writes nothing and only closes.
    ok(*shownOp<View_AbstractConfirmation>("View_ConfirmEQOneKnob"));
    EXPECT_EQ(QStringList(), raised());
    EXPECT_TRUE(closedOn("LayerConfirmation"));

    const char* mode = "/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/Mode:0";
    ASSERT_TRUE(openOn("View_ConfirmEQOneKnob",
                       opts({{"_Value", QStringLiteral("Loudness")}, {"_MmsAddress", QString::fromLatin1(mode)}})));
    ok(*shownOp<View_AbstractConfirmation>("View_ConfirmEQOneKnob"));
    EXPECT_STREQ("Loudness", c.get(mode).toString());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    ASSERT_EQ(0u, c.set(mode, JVariant("Intensity", 16)));
}

// The selection moves, or a page opens below, just as OK is touched: the
// question is withdrawn at once, so neither a touch before its posted close
// runs nor one while its panel slides away writes anything.
TEST_F(ChannelConfirmation, WithdrawnQuestionTakesNoTouch)
{
    const char* on = "/Mixing/InputChannel:0/Comp:0/Bank:0/OneKnob:0/On:0";
    // Each row holds a question and the address its OK would write, with 2 and 1 respectively. The
    // address starts at 0, so any touch that gets through shows.
    const struct {
        const char* view;
        QMap<QString, QVariant> options;
        const char* address;
    } questions[] = {
        {"View_ConfirmChangePatchSelect",
         opts({{"_ConfirmMode", QStringLiteral("ChangeInputSelect")},
               {"_MMSAddress", QString::fromLatin1(kSelect)},
               {"_SetValue", 2u},
               {"_Message", QStringLiteral("INPUT -> SLOT")}}),
         kSelect},
        {"View_ConfirmCompOneKnob", opts({{"_ModelAdrs", QString::fromLatin1(on)}}), on},
    };
    // A page change on LayerMain, the layer below the question.
    const auto pageBelow = opts({{"_NotificationType", QStringLiteral("_PageChanged")},
                                 {"_LayerName", QStringLiteral("LayerMain")}});
    for (const auto& question : questions) {
        for (const bool bySelection : {true, false}) {
            SCOPED_TRACE(std::string(question.view) + (bySelection ? ", selection" : ", page"));
            // The previous round may have left input 1 selected. Going back to input 0 makes the
            // later step to input 1 a real change.
            c.select(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false));
            ASSERT_EQ(0u, c.set(question.address, JVariant(0u)));
            c.settle();
            ASSERT_TRUE(openOn(question.view, question.options));
            // The view is deleted once its close has finished. The QPointer then turns null, which
            // the test uses to see the end of the close.
            QPointer<View_AbstractConfirmation> shownQuestion(shownOp<View_AbstractConfirmation>(question.view));
            // A longer slide leaves time for the second tap to land while the panel is still
            // moving.
            lengthenSlide(*shownQuestion);
            UIWidgets::PAButton* okButton = buttonOf(*shownQuestion, "OKButton");
            if (bySelection) {
                c.select(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 1, false));
            } else {
                (void)c.hub.sendNotificationEvent(pageBelow, QString(), QString(), false);
                // Posted: the question still shows.
                ASSERT_EQ(QString::fromLatin1(question.view), c.current("LayerConfirmation"));
                // This tap comes between the page change and the posted close, when the question
                // is still the current view.
                tap(okButton);
                c.settle();
            }
            // The posted close may still wait in the queue: the slide starts when it runs.
            EXPECT_TRUE(waitFor([&] {
                // A view that is already gone also ends the wait, so the ASSERT below reports it
                // rather than a timeout.
                return shownQuestion.isNull() ||
                       shownQuestion->slideAnimation().state() == QAbstractAnimation::Running;
            }));
            // okButton is a plain pointer into the view and may be used only while the view
            // exists.
            ASSERT_FALSE(shownQuestion.isNull());
            EXPECT_FALSE(okButton->isEnabled());
            tap(okButton);
            c.settle();
            EXPECT_EQ(0u, valueOf(question.address));
            EXPECT_TRUE(closedOn("LayerConfirmation"));
            EXPECT_TRUE(waitFor([&] { return shownQuestion.isNull(); }));
            // Read again after the view is deleted, to catch a write made late in the close.
            EXPECT_EQ(0u, valueOf(question.address));
            EXPECT_EQ(QStringList(), raised());
        }
    }

    // A question that stands acts on OK.
    ASSERT_EQ(0u, c.set(on, JVariant(0u)));
    c.settle();
    ASSERT_TRUE(openOn("View_ConfirmCompOneKnob", opts({{"_ModelAdrs", QString::fromLatin1(on)}})));
    ok(*view<View_ConfirmCompOneKnob>("View_ConfirmCompOneKnob"));
    EXPECT_EQ(1u, valueOf(on));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    ASSERT_EQ(0u, c.set(on, JVariant(0u)));
}
