// The compressor, gate, ducker and leveller pages on the running console:
// curves, meters, threshold mark, one-knob mode, knee choice, the value
// labels the pages paint, and the stereo input they edit.
#include <QPaintEvent>

#include "ViewsTestSupport.h"

#include "TavrinGUI/Common/DynamicsCurveMath.h"
#include "TavrinGUI/Common/Widget_CompCurve.h"
#include "TavrinGUI/Common/Widget_GateCurve.h"
#include "TavrinGUI/Main/View_SelChComp.h"
#include "TavrinGUI/Main/View_SelChGate.h"
#include "TavrinGUI/Main/View_SelChStInDynamics.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

using namespace viewtest;
using TAVRIN::TavrinChInfo;

namespace {

// Searches the view's whole widget tree and returns the first match. Curve widgets are skipped
// even when their tag matches, so a label or slider sharing a number with a curve is still the one
// found. The result is null when nothing carries the tag.
UIWidgets::PAWidget* byTag(QWidget* view, unsigned int tag)
{
    for (UIWidgets::PAWidget* widget : view->findChildren<UIWidgets::PAWidget*>()) {
        if (widget->tag() == tag && qobject_cast<TAVRIN::Widget_AbstractCurve*>(widget) == nullptr) {
            return widget;
        }
    }
    return nullptr;
}

// Fixture for the dynamics pages. A test opens a page with open(), changes parameters through
// set(), and reads the result from the view; TearDown() then writes the remembered values back.
// The console is a single shared object, so a value left changed could reach the next test.
class DynamicsViews : public ::testing::Test {
protected:
    void SetUp() override { console.reset(); }
    // What set() wrote goes back as it was: the console outlives the test.
    void TearDown() override
    {
        // The map is walked in key order, not in the order the test wrote. It holds just the
        // addresses that went through set(); a value changed by pressing a button on the page is
        // not in it.
        for (auto it = before.begin(); it != before.end(); ++it) {
            EXPECT_EQ(0u, console.set(it.key(), it.value())) << it.key().toStdString();
        }
        console.settle();
    }
    // Returns the page as its concrete type, or null if the console has none. The checks inside
    // are EXPECT because an ASSERT cannot be used in a function that returns a value, so the
    // caller has to test the pointer before using it.
    template <class T>
    T* open(const char* name, const TavrinChInfo& channel)
    {
        // The channel is selected before the page opens, so the page starts out on it.
        console.select(channel);
        EXPECT_TRUE(console.open(name));
        console.settle();
        T* view = console.view<T>(name);
        EXPECT_NE(nullptr, view);
        return view;
    }
    // Writes one parameter and lets the console settle, so a caller can check the view on its next
    // line. The ASSERT leaves this helper alone on failure; the test body carries on.
    void set(const QString& address, int value)
    {
        // The first value seen for an address is kept. A test that writes 0 and then -4000 to the
        // same threshold still gets back what stood there before the 0.
        if (!before.contains(address)) {
            before.insert(address, console.get(address));
        }
        ASSERT_EQ(0u, console.set(address, JVariant(value)));
        console.settle();
    }
    // The mark's centre height above the input meter's bottom.
    static int markHeight(TAVRIN::View_SelChDynamics& view, unsigned int meter)
    {
        // Both rectangles are in parent coordinates with y growing downwards, so the subtraction
        // makes sense while meter and mark share a parent. A meter at top 10 with height 200 and a
        // mark at top 100 with height 20 give 210 - 110 = 100. The sum top + height is used
        // because QRect::bottom() is one less.
        const QRect m = view.meter(meter)->geometry();
        const QRect mark = view.thresholdMark()->geometry();
        return m.top() + m.height() - (mark.top() + mark.height() / 2);
    }
    Console& console = Console::get();
    QMap<QString, JVariant> before;
};

TEST_F(DynamicsViews, CompressorPageShowsTheCurveMeterSourcesAndMark)
{
    auto* view = open<TAVRIN::View_SelChComp>("View_SelChComp", ch(3, 2));
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(unresolvedAddresses(*view).isEmpty()) << unresolvedAddresses(*view).join(", ").toStdString();
    EXPECT_TRUE(softAssertions().isEmpty()) << softAssertions().join(", ").toStdString();
    ASSERT_NE(nullptr, view->curve());
    EXPECT_EQ(TAVRIN::Widget_CompCurve::type_compressor, view->curve()->type());
    // Read before this test writes anything, so it depends on the threshold the console holds for
    // the channel once it has been reset.
    EXPECT_EQ(-20, view->curve()->threshold());
    // Mono input: the channel's own meters, points 18, 20 and 22.
    EXPECT_TRUE(view->meter(TAVRIN::View_SelChDynamics::METER_IN_MONO)->isVisibleTo(view));
    EXPECT_FALSE(view->meter(TAVRIN::View_SelChDynamics::METER_IN_ST_L)->isVisibleTo(view));
    // The meter's index is the channel's own number, 2 for ch(3, 2).
    EXPECT_EQ(2u, view->meter(TAVRIN::View_SelChDynamics::METER_GR)->meterAccessor().index());
    EXPECT_EQ(20u, view->meter(TAVRIN::View_SelChDynamics::METER_GR)->meterAccessor().point());
    // The mark sits at the threshold's row of the scale: 0 dB row 126, -40 dB row 86.
    const TAVRIN::Widget_Meter::TableInfo* table = TAVRIN::Widget_Meter::getTableInfo(10);
    set("/Mixing/InputChannel:2/Comp:0/Bank:0/Compressor:0/Threshold:0", 0);
    // The scale has one row per dB here: row 126 for 0 dB, and 126 - 40 = 86 for -40 dB. The table
    // entry is the height in pixels that the mark's centre must have.
    EXPECT_EQ(table->table[126], markHeight(*view, 0));
    set("/Mixing/InputChannel:2/Comp:0/Bank:0/Compressor:0/Threshold:0", -4000);
    EXPECT_EQ(table->table[86], markHeight(*view, 0));
    // Parameters are in hundredths of a dB while the curve takes whole dB, so -4000 arrives as
    // -40.
    EXPECT_EQ(-40, view->curve()->threshold());
    // The value label shows the threshold.
    auto* value = qobject_cast<UIWidgets::PALabel*>(byTag(view, TAVRIN::View_SelChComp::TAG_THRESHOLD_VALUE));
    ASSERT_NE(nullptr, value);
    EXPECT_FALSE(value->shownText().isEmpty());
    (void)saveScreen(QStringLiteral("View_SelChComp"));
}

TEST_F(DynamicsViews, CompressorMetersOfAGroupAreEmptyNotBorrowed)
{
    auto* view = open<TAVRIN::View_SelChComp>("View_SelChComp", ch(13, 0));
    ASSERT_NE(nullptr, view);
    // This first channel has real meters, which gives the page something it could wrongly keep
    // when the selection changes below.
    EXPECT_EQ(7u, view->meter(TAVRIN::View_SelChDynamics::METER_GR)->meterAccessor().kind());
    EXPECT_TRUE(view->meter(TAVRIN::View_SelChDynamics::METER_IN_ST_L)->isVisibleTo(view));
    // The page stays open and is not opened again, so the change of selection alone must repoint
    // its meters.
    console.select(ch(8, 1));
    console.settle();
    // These meters stay on screen but must read from no source; leaving the previous channel's
    // accessor in place would show levels that belong to another channel.
    for (unsigned int i : {0u, 3u, 4u}) {
        EXPECT_TRUE(view->meter(i)->isVisibleTo(view)) << i;
        EXPECT_EQ(TAVRIN::View_SelChDynamics::kNoMeter, view->meter(i)->meterAccessor().kind()) << i;
    }
    EXPECT_FALSE(view->meter(TAVRIN::View_SelChDynamics::METER_IN_ST_L)->isVisibleTo(view));
}

TEST_F(DynamicsViews, OneKnobModeSwapsTheControlsAndAsksFirst)
{
    const QString oneKnob = "/Mixing/InputChannel:0/Comp:0/Bank:0/OneKnob:0/On:0";
    auto* view = open<TAVRIN::View_SelChComp>("View_SelChComp", ch(3, 0));
    ASSERT_NE(nullptr, view);
    auto* button = qobject_cast<UIWidgets::PAButton*>(byTag(view, TAVRIN::View_SelChComp::TAG_ONE_KNOB));
    ASSERT_NE(nullptr, button);
    Page* confirm = console.page("View_ConfirmCompOneKnob");
    // The confirmation page may not exist yet, which counts as no openings. Since the console is
    // shared, the count can already be above zero, so the test looks for one more rather than for
    // exactly one. This local hides the fixture's map of the same name; set() still uses the map.
    const size_t before = confirm != nullptr ? confirm->opens.size() : 0;
    button->press();
    button->release();
    console.settle();
    // Pressing the button must leave the parameter at 0, because switching on waits for the answer
    // on the confirmation page.
    EXPECT_EQ(0u, console.get(oneKnob).toUInt32());
    // Looked up again, since the press may have created the page.
    confirm = console.page("View_ConfirmCompOneKnob");
    ASSERT_NE(nullptr, confirm);
    ASSERT_EQ(before + 1, confirm->opens.size());
    // The opening arguments carry the address of the parameter being confirmed, here channel 0's
    // switch.
    EXPECT_EQ(QString("/Mixing/InputChannel:0/Comp:0/Bank:0/OneKnob:0/On:0"),
              confirm->opens.back().value("_ModelAdrs").toString());

    set(oneKnob, 1);
    // The switch was written straight to the console, so no confirmation was involved. The page
    // must react to the value itself: the depth control appears, and the threshold control and its
    // mark are disabled.
    EXPECT_TRUE(byTag(view, TAVRIN::View_SelChComp::TAG_DEPTH)->isVisibleTo(view));
    EXPECT_TRUE(byTag(view, TAVRIN::View_SelChComp::TAG_DEPTH)->isEnabled());
    EXPECT_FALSE(byTag(view, TAVRIN::View_SelChComp::TAG_THRESHOLD)->isEnabled());
    EXPECT_FALSE(byTag(view, TAVRIN::View_SelChComp::TAG_MARK)->isEnabled());
    // Switching it off needs no confirmation.
    button->press();
    button->release();
    console.settle();
    EXPECT_EQ(0u, console.get(oneKnob).toUInt32());
    EXPECT_FALSE(byTag(view, TAVRIN::View_SelChComp::TAG_DEPTH)->isVisibleTo(view));
    EXPECT_TRUE(byTag(view, TAVRIN::View_SelChComp::TAG_THRESHOLD)->isEnabled());
}

TEST_F(DynamicsViews, KneeButtonsActAsOneChoice)
{
    const QString knee = "/Mixing/InputChannel:0/Comp:0/Bank:0/Compressor:0/Knee:0";
    auto* view = open<TAVRIN::View_SelChComp>("View_SelChComp", ch(3, 0));
    ASSERT_NE(nullptr, view);
    // The knee buttons have no named tags here: 32 is soft, 33 is medium and 34 is hard.
    auto* soft = qobject_cast<UIWidgets::PAButton*>(byTag(view, 32));
    auto* med = qobject_cast<UIWidgets::PAButton*>(byTag(view, 33));
    auto* hard = qobject_cast<UIWidgets::PAButton*>(byTag(view, 34));
    ASSERT_TRUE(soft != nullptr && med != nullptr && hard != nullptr);
    hard->press();
    hard->release();
    console.settle();
    // Hard is stored as 0 and medium, below, as 2, so the stored value does not follow the order
    // of the tags.
    EXPECT_EQ(0u, console.get(knee).toUInt32());
    EXPECT_EQ(0, view->curve()->knee());
    // All three buttons are checked after each press, because a choice is right only if the button
    // chosen earlier has gone off again.
    EXPECT_TRUE(hard->isOnState());
    EXPECT_FALSE(med->isOnState());
    EXPECT_FALSE(soft->isOnState());
    med->press();
    med->release();
    console.settle();
    EXPECT_EQ(2u, console.get(knee).toUInt32());
    EXPECT_TRUE(med->isOnState());
    EXPECT_FALSE(hard->isOnState());
    EXPECT_FALSE(soft->isOnState());
    (void)saveScreen(QStringLiteral("View_SelChComp_knee"));
}

TEST_F(DynamicsViews, GatePageFollowsItsChannel)
{
    auto* view = open<TAVRIN::View_SelChGate>("View_SelChGate", ch(3, 5));
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(unresolvedAddresses(*view).isEmpty()) << unresolvedAddresses(*view).join(", ").toStdString();
    ASSERT_NE(nullptr, view->curve());
    set("/Mixing/InputChannel:5/Gate:0/Bank:0/Gate:0/Threshold:0", -3000);
    set("/Mixing/InputChannel:5/Gate:0/Bank:0/Gate:0/Range:0", -2000);
    // Hundredths of a dB become whole dB, so -3000 gives -30 and -2000 gives -20.
    EXPECT_EQ(-30, view->curve()->threshold());
    EXPECT_EQ(-20, view->curve()->range());
    EXPECT_EQ(5u, view->meter(TAVRIN::View_SelChDynamics::METER_GR)->meterAccessor().index());
    EXPECT_EQ(15u, view->meter(TAVRIN::View_SelChDynamics::METER_GR)->meterAccessor().point());
    const TAVRIN::Widget_Meter::TableInfo* table = TAVRIN::Widget_Meter::getTableInfo(10);
    // The gate uses the same scale as the compressor page: -30 dB lands on row 126 - 30 = 96.
    EXPECT_EQ(table->table[96], markHeight(*view, 0));
    QString title;
    // The title comes back through the argument, and the return value of 0 reports success.
    EXPECT_EQ(0u, view->getBookmarkTitle(title));
    EXPECT_EQ(QString("GATE"), title);
    (void)saveScreen(QStringLiteral("View_SelChGate"));
}

// Where each binding of the page that names the stereo input placeholder
// went: the addresses that do not begin with `path`.
QStringList elsewhere(QWidget& view, const QString& path)
{
    // The list is also empty when no binding names the placeholder.
    QStringList found;
    for (UIWidgets::PAWidget* widget : view.findChildren<UIWidgets::PAWidget*>()) {
        for (unsigned int i = 0; i < widget->bindingCount(); ++i) {
            if (!widget->parameterName(i).contains(QLatin1String("#SEL_STINCH"))) {
                continue;
            }
            const QString resolved = widget->binding(i).resolvedAddress();
            // A binding is reported for either of two reasons: its address lies outside the path,
            // or it has no model data behind it. Callers end the path with a slash so that input 2
            // cannot match a longer number such as 20.
            if (!resolved.startsWith(path) || widget->binding(i).modelData() == nullptr) {
                // An entry reads as tag[binding index] address, which points straight to the
                // widget at fault when a test prints the list.
                found << QStringLiteral("%1[%2] %3").arg(widget->tag()).arg(i).arg(resolved);
            }
        }
    }
    return found;
}

TEST_F(DynamicsViews, DuckerWorksOnStereoInput2WhicheverIsSelected)
{
    auto* view = open<TAVRIN::View_SelChDucker>("View_SelChDucker", ch(5, 1));
    ASSERT_NE(nullptr, view);
    // The ducker's own input, 2, comes last, so the page is first tried with three other inputs
    // selected.
    for (int selected : {1, 3, 0, 2}) {
        SCOPED_TRACE(selected);
        console.select(ch(5, selected));
        console.settle();
        ASSERT_TRUE(console.open("View_SelChDucker"));
        console.settle();
        EXPECT_EQ(ch(5, 2), view->channel());
        const QStringList astray = elsewhere(*view, "/Mixing/StInChannel:2/");
        EXPECT_TRUE(astray.isEmpty()) << astray.join(", ").toStdString();
        EXPECT_TRUE(byTag(view, 0)->isVisibleTo(view));
    }
    // Another stereo input's ducker moves nothing on the page.
    console.select(ch(5, 1));
    console.settle();
    set("/Mixing/StInChannel:1/Ducker:0/Threshold:0", -1000);
    set("/Mixing/StInChannel:2/Ducker:0/Threshold:0", -4550);
    // Input 1 is the selected one and was just set to -10 dB, so a page following the selection
    // would show -10. The value -4550 becomes -45, because the fraction is cut towards zero rather
    // than rounded down to -46.
    EXPECT_EQ(-45, view->curve()->threshold());

    // The tag decides which parameter is written: 3 is the range label and 2 the threshold label.
    // The pair -7000 and -6999 tests the edge of the range: the lowest value is shown as "-oodB",
    // while one step above it is a plain number, cut to -69.
    const struct {
        int value;
        unsigned int tag;
        const char* text;
    } cases[] = {{-7000, 3, "-oodB"}, {-6999, 3, "-69dB"}, {-600, 3, "-6dB"}, {-4550, 2, "-45dB"}};
    for (const auto& c : cases) {
        set(c.tag == 3 ? "/Mixing/StInChannel:2/Ducker:0/Range:0" : "/Mixing/StInChannel:2/Ducker:0/Threshold:0",
            c.value);
        UIWidgets::PAWidget* label = byTag(view, c.tag);
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(QString(c.text), TAVRIN::View_SelChStInDynamics::dBText(*label, c.tag == 2 ? 1 : 2, c.tag == 3))
            << c.value;
    }
    // The key-in source names its entry of the stereo input's list.
    set("/Mixing/StInChannel:2/Ducker:0/KeyIn_ZQ:0/Source:0", 0x01050004);
    EXPECT_EQ(QString("CH5"), view->sourceText());
    ASSERT_NE(nullptr, view->sourceButton());
    // The source is read before the press and compared afterwards, so pressing the button must not
    // change it by itself.
    const unsigned int source = console.get("/Mixing/StInChannel:2/Ducker:0/KeyIn_ZQ:0/Source:0").toUInt32();
    view->sourceButton()->press();
    view->sourceButton()->release();
    console.settle();
    EXPECT_EQ(source, console.get("/Mixing/StInChannel:2/Ducker:0/KeyIn_ZQ:0/Source:0").toUInt32());
    (void)saveScreen(QStringLiteral("View_SelChDucker"));
}

TEST_F(DynamicsViews, LevellerWorksOnStereoInput0WhicheverIsSelected)
{
    auto* view = open<TAVRIN::View_SelChLeveler>("View_SelChLeveler", ch(5, 2));
    ASSERT_NE(nullptr, view);
    // Input 0, the leveller's own, comes last for the same reason as in the ducker test.
    for (int selected : {2, 3, 1, 0}) {
        SCOPED_TRACE(selected);
        console.select(ch(5, selected));
        console.settle();
        ASSERT_TRUE(console.open("View_SelChLeveler"));
        console.settle();
        const QStringList astray = elsewhere(*view, "/Mixing/StInChannel:0/");
        EXPECT_TRUE(astray.isEmpty()) << astray.join(", ").toStdString();
        EXPECT_TRUE(byTag(view, 0)->isVisibleTo(view));
    }
    ASSERT_NE(nullptr, view->curve());
    EXPECT_EQ(TAVRIN::Widget_CompCurve::type_leveler, view->curve()->type());
    console.select(ch(5, 3));
    console.settle();
    set("/Mixing/StInChannel:3/Leveler:0/Gain:0", 300);
    set("/Mixing/StInChannel:0/Leveler:0/Gain:0", 1250);
    // Input 3 is selected and holds 300, which would read as 3. The expected 12 is input 0's 1250
    // with the fraction cut off.
    EXPECT_EQ(12, view->curve()->gain());
    // This test writes neither the ratio nor the knee.
    EXPECT_EQ(15, view->curve()->ratio());
    EXPECT_EQ(5, view->curve()->knee());
    UIWidgets::PAWidget* gain = byTag(view, 11);
    ASSERT_NE(nullptr, gain);
    EXPECT_EQ(QString("12dB"), TAVRIN::View_SelChStInDynamics::dBText(*gain, 2, false));
    set("/Mixing/StInChannel:0/Leveler:0/Threshold:0", -350);
    // Negative values are cut towards zero as well: -350 gives -3, not -4.
    EXPECT_EQ(QString("-3dB"), TAVRIN::View_SelChStInDynamics::dBText(*byTag(view, 10), 1, false));
    (void)saveScreen(QStringLiteral("View_SelChLeveler"));
}

}  // namespace

namespace {

// The copy buffer is static and shared by the pages, so the test empties it at the start, to begin
// from a known state, and again at the end, to leave nothing for later tests.
TEST_F(DynamicsViews, MenuPastesOnlyWhatTheBufferHolds)
{
    (void)TAVRIN::TavrinCopyBuffer::clear();
    auto* view = open<TAVRIN::View_SelChGate>("View_SelChGate", ch(3, 0));
    ASSERT_NE(nullptr, view);
    TAVRIN::TavrinContextMenu* menu = view->getContextMenu();
    // With an empty buffer item 0 is available, while items 1 and 2 wait for something to paste.
    EXPECT_TRUE(menu->getItem(0)->isEnable());
    EXPECT_FALSE(menu->getItem(1)->isEnable());
    EXPECT_FALSE(menu->getItem(2)->isEnable());
    // A cut changes nothing; a copy fills the buffer with the gate.
    const QMap<QString, QVariant> cut{{"_NotificationType", "_MenuCommand"}, {"_CommandType", "_Cut"}};
    (void)view->eventNotification(cut);
    EXPECT_EQ(TAVRIN::TavrinCopyBuffer::COPY_NONE, TAVRIN::TavrinCopyBuffer::bufferedType(nullptr));
    view->menuCopy();
    EXPECT_EQ(TAVRIN::TavrinCopyBuffer::COPY_GATE, TAVRIN::TavrinCopyBuffer::bufferedType(nullptr));
    console.select(ch(3, 1));
    console.settle();
    // The menu pointer was fetched before the copy and is still used here, so the items of that
    // same menu must follow the buffer's content.
    EXPECT_TRUE(menu->getItem(1)->isEnable());
    EXPECT_TRUE(menu->getItem(2)->isEnable());
    // The compressor page does not paste a gate.
    auto* comp = open<TAVRIN::View_SelChComp>("View_SelChComp", ch(3, 1));
    ASSERT_NE(nullptr, comp);
    // The buffer still holds the gate copied above, so what disables the item here is the kind of
    // content, not an empty buffer.
    EXPECT_FALSE(comp->getContextMenu()->getItem(1)->isEnable());
    (void)TAVRIN::TavrinCopyBuffer::clear();
}

}  // namespace
