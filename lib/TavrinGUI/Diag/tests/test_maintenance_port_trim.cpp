// The port trim pages: the knob text, the knobs per model, turns from the
// panel, and "Reset All" through the real confirmation.
#include "MaintenanceTestSupport.h"

#include <climits>

#include "TavrinGUI/Diag/Widget_PortTrim.h"
#include "TavrinGUI/Diag/Widget_PortTrimKnob.h"

using namespace mainttest;
using TAVRIN::TavrinProductInfo;
using TAVRIN::Widget_PortTrim;
using TAVRIN::Widget_PortTrimKnob;

namespace {

// The port number put in place of %0 counts from 0: inputs run from 0 to 31 and outputs from 0 to
// 15, while the knobs' tags count from 1.
const char* const kInputTrim = "/Calibration/PortTrim:0/InputPort:%0/Trim:0";
const char* const kOutputTrim = "/Calibration/PortTrim:0/OmniOut:%0/Trim:0";

// Direct children only, in the order of the page's child list. The callers rely on that order:
// focusInputKnob takes the index as the port, and the model test takes the last entry as the
// highest port.
QList<Widget_PortTrimKnob*> knobsOf(const Widget_PortTrim& page)
{
    return page.findChildren<Widget_PortTrimKnob*>(QString(), Qt::FindDirectChildrenOnly);
}

// Covers all 32 inputs and 16 outputs whatever the model. The tests share these trims through the
// console, so they clear them once the page is open and again at the end; the first call matters
// when an earlier test stopped at a failed ASSERT and never reached its last one.
void clearTrims()
{
    for (unsigned int i = 0; i < 32; ++i) {
        (void)diagConsole().set(at(kInputTrim, i), JVariant(0));
    }
    for (unsigned int i = 0; i < 16; ++i) {
        (void)diagConsole().set(at(kOutputTrim, i), JVariant(0));
    }
}

// Shows the input trim page, every trim at 0, and focuses one knob.
Widget_PortTrimKnob* focusInputKnob(MaintenanceFixture& f, int index)
{
    // Null tells the caller that page 3 did not open or is not a port trim page. The index counts
    // from 0 and must be below the page's knob count, because QList::at does not accept a position
    // past the end.
    if (f.open(3) == nullptr) {
        return nullptr;
    }
    clearTrims();
    auto* page = qobject_cast<Widget_PortTrim*>(f.view->pageWidget(3));
    if (page == nullptr) {
        return nullptr;
    }
    Widget_PortTrimKnob* knob = knobsOf(*page).at(index);
    knob->setFocus();
    return knob;
}

}  // namespace

TEST(PortTrimKnob, ShowsHundredthsWithTwoDecimals)
{
    // The value is a whole number of hundredths, so 150 reads "+1.50". The row -5 guards the sign:
    // -5 / 100 is 0 in integer division, so a text built from the whole part alone would lose the
    // minus. Zero carries no sign.
    const struct {
        int value;
        const char* text;
    } cases[] = {{150, "+1.50"}, {-5, "-0.05"}, {0, "0.00"}, {-125, "-1.25"}, {1, "+0.01"}, {-300, "-3.00"}};
    for (const auto& row : cases) {
        EXPECT_EQ(QString::fromLatin1(row.text), Widget_PortTrimKnob::trimText(row.value)) << row.value;
    }
}

TEST(PortTrimPages, KnobsByModelAndPortType)
{
    (void)diagConsole();  // the application and the models
    // PRODUCT_NONE is expected to get the full 32 inputs, as the ZQ8 does. The output count stays
    // 16 for both models tried.
    const struct {
        TavrinProductInfo::ProductType type;
        const char* port;
        unsigned int knobs;
        const char* name;
    } cases[] = {{TavrinProductInfo::PRODUCT_ZQ8, "Input", 32, "Widget_InputPortTrim"},
                 {TavrinProductInfo::PRODUCT_ZQ6, "Input", 24, "Widget_InputPortTrim"},
                 {TavrinProductInfo::PRODUCT_ZQ4, "Input", 16, "Widget_InputPortTrim"},
                 {TavrinProductInfo::PRODUCT_ZQRACK, "Input", 16, "Widget_InputPortTrim"},
                 {TavrinProductInfo::PRODUCT_NONE, "Input", 32, "Widget_InputPortTrim"},
                 {TavrinProductInfo::PRODUCT_ZQRACK, "Output", 16, "Widget_OutputPortTrim"},
                 {TavrinProductInfo::PRODUCT_ZQ8, "Output", 16, "Widget_OutputPortTrim"}};
    for (const auto& row : cases) {
        Widget_PortTrim page(nullptr, row.type, QString::fromLatin1(row.port));
        EXPECT_EQ(QString::fromLatin1(row.name), page.objectName());
        const QList<Widget_PortTrimKnob*> knobs = knobsOf(page);
        ASSERT_EQ(static_cast<int>(row.knobs), knobs.size()) << row.type << row.port;
        EXPECT_EQ(row.knobs, page.portNum());
        const Widget_PortTrimKnob* last = knobs.back();
        const unsigned int i = row.knobs - 1;
        EXPECT_EQ(i + 1, last->tag());
        // Eight knobs to a row, 77 pixels apart, with rows 106 apart. With 32 knobs the last has i
        // = 31, column 7 and row 3, so it sits at (572, 341); with 16 it has i = 15 and sits at
        // (572, 129).
        EXPECT_EQ(QRect(33 + 77 * static_cast<int>(i % 8), 23 + 106 * static_cast<int>(i / 8), 74, 80),
                  last->geometry());
        // Focus comes by touch and not by the Tab key, and the focused knob is the one the panel
        // turns.
        EXPECT_EQ(Qt::ClickFocus, last->focusPolicy());
    }
    // Cleared first so that the check below sees only what the unknown port type raises, and
    // cleared afterwards so that this expected assertion is not counted elsewhere.
    viewtest::clearSoftAssertions();
    Widget_PortTrim odd(nullptr, TavrinProductInfo::PRODUCT_ZQ8, QStringLiteral("Aux"));
    EXPECT_TRUE(knobsOf(odd).isEmpty());
    EXPECT_FALSE(viewtest::softAssertions().isEmpty());
    viewtest::clearSoftAssertions();
}

TEST(PortTrimPages, PanelTurnsChangeTheFocusedKnobOnlyWhileShown)
{
    MaintenanceFixture f(2);
    Widget_PortTrimKnob* knob = focusInputKnob(f, 5);
    ASSERT_NE(nullptr, knob);
    (void)diagConsole().set(at(kInputTrim, 5), JVariant(10));
    // Sent to the view, which has to pass it on to the focused knob: 10 + 3 = 13. The next turn
    // goes straight to the knob, and 13 - 20 = -7 shows that a trim may cross zero.
    diagtest::turnEncoder(*f.view, 3, 12);
    diagConsole().settle();
    EXPECT_EQ(13, diagConsole().get(at(kInputTrim, 5)).toInt32());
    diagtest::turnEncoder(*knob, -20, 12);
    diagConsole().settle();
    EXPECT_EQ(-7, diagConsole().get(at(kInputTrim, 5)).toInt32());
    // A hidden page writes nothing.
    f.goTo(4);
    // The knob still exists while its page is hidden, so the turn does reach it; an unguarded
    // write would give -4.
    diagtest::turnEncoder(*knob, 3, 12);
    diagConsole().settle();
    EXPECT_EQ(-7, diagConsole().get(at(kInputTrim, 5)).toInt32());
    clearTrims();
}

// Turns as large as a tick count can be: the trim goes to the end it was
// turned towards and stays there, never wrapping round to the other end.
TEST(PortTrimPages, LargeTurnsStopAtTheEndTurnedTowards)
{
    MaintenanceFixture f(2);
    Widget_PortTrimKnob* knob = focusInputKnob(f, 2);
    ASSERT_NE(nullptr, knob);
    // Trims run from -300 to 300. 300 + (INT_MAX - 299) is the smallest sum from 300 that no
    // longer fits an int, and -300 + (INT_MIN + 299) is its mirror, so the limit has to be applied
    // without first forming the plain sum. The row 0 + 299 is not limited at all, and 299 + 3 =
    // 302 stops at 300.
    const struct {
        int start;
        int delta;
        int end;
    } cases[] = {{300, INT_MAX, 300},         {1, INT_MAX, 300},   {300, INT_MAX - 299, 300},
                 {-300, INT_MIN, -300},       {-1, INT_MIN, -300}, {-300, INT_MIN + 299, -300},
                 {300, INT_MIN, -300},        {-300, INT_MAX, 300}, {0, 299, 299},
                 {299, 3, 300}};
    for (const auto& row : cases) {
        // Each row needs its own start in place before the turn, as the row before leaves the trim
        // at its end value.
        ASSERT_EQ(0u, diagConsole().set(at(kInputTrim, 2), JVariant(row.start)));
        diagConsole().settle();
        diagtest::turnEncoder(*knob, row.delta, 12);
        diagConsole().settle();
        EXPECT_EQ(row.end, diagConsole().get(at(kInputTrim, 2)).toInt32()) << row.start << " + " << row.delta;
    }
    clearTrims();
}

TEST(PortTrimPages, ResetAllAsksThenWritesTheDefaults)
{
    MaintenanceFixture f(1);
    ASSERT_NE(nullptr, f.open(4));
    clearTrims();
    // Port i gets i * 10 - 50, from -50 at port 0 to 100 at port 15. Only port 5 already holds the
    // default 0, so the other fifteen must really be written.
    for (unsigned int i = 0; i < 16; ++i) {
        (void)diagConsole().set(at(kOutputTrim, i), JVariant(static_cast<int>(i) * 10 - 50));
    }
    (void)diagConsole().set(at(kInputTrim, 0), JVariant(25));
    diagConsole().hub.requests.clear();
    auto* page = qobject_cast<Widget_PortTrim*>(f.view->pageWidget(4));
    diagtest::tap(page->findChild<UIWidgets::PAButton*>(QStringLiteral("ResetAll")));
    // Looked at before the posted events are settled, while the confirmation is still only a
    // request. The port type and the count of 16 are what tell it which trims to reset.
    const viewtest::Request* request =
        diagConsole().hub.lastRequest(QStringLiteral("View_ConfirmResetAllPortTrim"));
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->posted);
    EXPECT_EQ(QStringLiteral("Output"), request->options.value(QStringLiteral("_PortType")).toString());
    EXPECT_EQ(16u, request->options.value(QStringLiteral("_PortNum")).toUInt());
    settlePosted();
    UIWidgets::View* confirm = diagConsole().view<UIWidgets::View>("View_ConfirmResetAllPortTrim");
    ASSERT_NE(nullptr, confirm);
    ASSERT_TRUE(confirm->isVisible());
    diagtest::tap(confirm->findChild<UIWidgets::PAButton*>(QStringLiteral("OKButton")));
    settlePosted();
    for (unsigned int i = 0; i < 16; ++i) {
        EXPECT_EQ(0, diagConsole().get(at(kOutputTrim, i)).toInt32()) << i;
    }
    // The other page's trims are not this page's.
    EXPECT_EQ(25, diagConsole().get(at(kInputTrim, 0)).toInt32());
    // Removes the confirmation, so that a later opening does not meet the one used here.
    diagtest::dropDiagViews({"View_ConfirmResetAllPortTrim"});
    clearTrims();
}
