// The recall-safe page on a running console core: its tabs rebuild the
// table, an opening for a channel shows that channel's row, and the OMNI
// OUT tab guards all sixteen output-port patches; an ALL keeps a wholly safe
// channel whole.
#include "ViewsTestSupport.h"

#include <QTest>

#include "TavrinGUI/Scene/View_SettingRecallSafe.h"
#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"
#include "TavrinGUI/Scene/Widget_RecallSafeCell.h"
#include "UI/GUIWidget/PABase.h"

using namespace viewtest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_SettingRecallSafe;
using TAVRIN::WidgetButtonForMultiBits;

namespace {

// The harness records what opens "View_SettingRecallSafe"; the page itself
// is held here under a name of its own.
const char* const kName = "View_SettingRecallSafeReal";

// Adds a holder for the real page to the console. The static's initializer runs once per process,
// so the holder is registered by the first fixture and not again for later tests.
Console& safeConsole()
{
    Console& console = Console::get();
    static bool added = [&] {
        (void)console.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<View_SettingRecallSafe>(&console.hub, "LayerService", kName, true));
        return true;
    }();
    (void)added;
    return console;
}

// The console member is set up when the fixture is constructed, before SetUp runs, so the holder
// for kName exists by the time a test opens the page.
class RecallSafePage : public ::testing::Test {
protected:
    void SetUp() override { console.reset(); }
    void TearDown() override
    {
        console.reset();
        console.dropViews({kName});
    }
    // A failed open is recorded, but the function still returns whatever view it finds, so callers
    // must check for null before they use the page.
    View_SettingRecallSafe* open(const QMap<QString, QVariant>& options)
    {
        EXPECT_TRUE(console.open(kName, options));
        console.settle();
        return console.view<View_SettingRecallSafe>(kName);
    }
    Console& console = safeConsole();
};

}  // namespace

TEST_F(RecallSafePage, EveryModelAndEveryTab)
{
    for (const ModelCase& model : kModels) {
        // The model holds for one pass of the loop. The layer is closed at the end of the pass,
        // while this scope is still alive.
        viewtest::Model scope(model.type);
        if (UIWidgets::ViewHolder* holder = console.hub.viewHolder(kName)) {
            // A page left from the previous model is deleted, so that the open below has to build
            // one for the current model. Deleting null does nothing, so the first pass needs no
            // extra check.
            delete holder->view();
        }
        QMap<QString, QVariant> options;
        options.insert("_Category", 0);
        View_SettingRecallSafe* page = open(options);
        ASSERT_NE(nullptr, page);
        const unsigned int inputs = TavrinChInfo::getInputAllChNum();
        // The first tab shows at most 40 input rows: a model with 32 inputs gives 32 rows, one
        // with 72 gives 40.
        EXPECT_EQ(inputs < 40 ? inputs : 40u, page->rowCount()) << model.name;
        // Tab 3 is not in this list. The tab is switched through the page parameter and not by a
        // tap, so the settle is needed before the page is examined.
        for (unsigned int tab : {0u, 1u, 2u, 4u, 5u, 6u}) {
            (void)console.set("/ConsoleStatus/GUI:0/View_SettingRecallSafe:0/Tab:0/Page:0", JVariant(tab));
            console.settle();
            EXPECT_EQ(tab, static_cast<unsigned int>(page->currentPage())) << model.name;
            const QStringList unresolved = unresolvedAddresses(*page);
            EXPECT_TRUE(unresolved.isEmpty()) << model.name << " " << tab << ":\n"
                                              << unresolved.join("\n").toStdString();
            EXPECT_TRUE(softAssertions().isEmpty()) << model.name << " " << tab;
            EXPECT_FALSE(saveScreen(QStringLiteral("%1_recallsafe_%2").arg(model.name).arg(tab)).isEmpty());
        }
        console.close("LayerService");
    }
}

TEST_F(RecallSafePage, OpeningForAChannelAndTheOmniOutTab)
{
    QMap<QString, QVariant> options;
    options.insert("_ChInfo", QVariant::fromValue(TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, 4, false)));
    View_SettingRecallSafe* page = open(options);
    ASSERT_NE(nullptr, page);
    // The page picks its tab from the channel category: an AUX_EXT channel leads to the output tab
    // without a _Category option.
    EXPECT_EQ(TAVRIN::RECALLSAFE_OUTPUT, page->currentPage());
    // The rows of these pairs follow one row per AUX channel, and two channels share a row. With
    // 16 AUX channels, channel 4 is in row 4 / 2 + 16 = 18.
    const int row = 4 / 2 + static_cast<int>(TavrinChInfo::getAUXChNum());
    ASSERT_NE(nullptr, page->table());
    // Rows are 49 pixels apart. The row's top minus the scroll offset must not be negative, or the
    // row would start above the visible list: row 18 starts at 882, so the offset may be at most
    // 882.
    EXPECT_EQ(row * 49 - page->table()->offsetValue() >= 0, true);
    QMap<QString, QVariant> bookmark;
    (void)page->getBookmarkOptions(bookmark);
    // The bookmark stores the tab that was reached, 5, although the page was opened with a
    // channel.
    EXPECT_EQ(5u, bookmark.value("_Category").toUInt());
    QString title;
    (void)page->getBookmarkTitle(title);
    EXPECT_EQ("RECALL SAFE", title);

    int offset = 0;
    EXPECT_EQ(TAVRIN::RECALLSAFE_CH, View_SettingRecallSafe::convertChInfoToTabCategory(
                                         TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 0, false), offset));
    // A channel without a row reports -1 as its offset and falls back to the channel tab. Callers
    // must test for -1 before using it as a row.
    EXPECT_EQ(-1, offset);
    // A number beyond the known tabs falls back to the channel tab too.
    EXPECT_EQ(TAVRIN::RECALLSAFE_CH, View_SettingRecallSafe::decodeCategoryEnum(9));

    (void)console.set("/ConsoleStatus/GUI:0/View_SettingRecallSafe:0/Tab:0/Page:0", JVariant(6u));
    console.settle();
    WidgetButtonForMultiBits* omni = page->findChild<WidgetButtonForMultiBits*>("ButtonOmniOut");
    ASSERT_NE(nullptr, omni);
    // Every port but number 3 is safe, so a button that looked at the first port alone would
    // wrongly appear lit.
    for (unsigned int k = 0; k < 16; ++k) {
        (void)console.set(QStringLiteral("/Setup/RecallSafe:0/ZQ:0/OutputPort:%1/Patch:0/SafeOn:0").arg(k),
                          JVariant(k == 3 ? 0u : 1u));
    }
    console.settle();
    (void)omni->modelValueChanged(0, *omni->modelData(0));
    EXPECT_NE(WidgetButtonForMultiBits::LOOK_ON, omni->look());
    // The button is not on, so this release sets all sixteen ports; the next one, from on, clears
    // them. Port 15 is read because it is the last binding.
    omni->release();
    console.settle();
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_ON, omni->look());
    omni->release();
    console.settle();
    EXPECT_EQ(0u, console.get("/Setup/RecallSafe:0/ZQ:0/OutputPort:15/Patch:0/SafeOn:0").toUInt32());
}

// The shade at the top of the list lies over the first row: it paints a
// soft shadow, claims no opacity, and leaves the first row's caption as it
// is without it.
TEST_F(RecallSafePage, TopShadeLeavesTheFirstRowReadable)
{
    View_SettingRecallSafe* page = open({});
    ASSERT_NE(nullptr, page);
    UIWidgets::PABase* shade = nullptr;
    // The shade is found by its parent and exact geometry, so moving or resizing it on the page
    // means changing this rectangle as well.
    for (UIWidgets::PABase* base : page->findChildren<UIWidgets::PABase*>()) {
        if (base->parentWidget() == page && base->geometry() == QRect(15, 168, 770, 12)) {
            shade = base;
        }
    }
    ASSERT_NE(nullptr, shade);
    EXPECT_FALSE(shade->opaquePaint());
    // The shade covers the top 12 pixels of the list, and without this attribute it would take the
    // presses meant for the first row.
    EXPECT_TRUE(shade->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The first row's caption: the left of the row, its top 12 pixels.
    const QRect caption(42, 168, 60, 12);
    // Compares the page with and without the shade. The caption area has 60 x 12 = 720 pixels, and
    // at most 6 of them may differ.
    const int darkened = pixelsChangedByHiding(*page, *shade, caption);
    EXPECT_LE(darkened, 6);
}

// The column headings show only their captions: the band behind them is
// painted wherever a heading leaves its image clear, on every tab.
TEST_F(RecallSafePage, HeaderBandIsPaintedBehindTheHeadings)
{
    View_SettingRecallSafe* page = open({});
    ASSERT_NE(nullptr, page);
    for (unsigned int tab : {0u, 1u, 2u, 4u, 5u}) {
        (void)console.set("/ConsoleStatus/GUI:0/View_SettingRecallSafe:0/Tab:0/Page:0", JVariant(tab));
        console.settle();
        // The band runs from y 118 to 167 and ends just above the shade and the list at 168. It is
        // checked again on each tab because the headings change with it.
        EXPECT_EQ(0, unpaintedPixels(*page, QRect(0, 118, 800, 50))) << "tab " << tab;
    }
}

// A channel made wholly safe keeps its whole protection whichever ALL is
// touched: the row's own and the column header write Target 0 either way.
TEST_F(RecallSafePage, TouchingALitAllKeepsTheWholeChannelSafe)
{
    typedef TAVRIN::Widget_RecallSafeCell Cell;
    const unsigned int inputs = TavrinChInfo::getInputAllChNum();
    const unsigned int rows = inputs < 40 ? inputs : 40u;
    // Both parameters are written for each row before the page opens: SafeOn 1 and Target 0, which
    // is the wholly safe state.
    for (unsigned int r = 0; r < rows; ++r) {
        ASSERT_EQ(0u, console.set(Cell::makeRecallSafePreAddress(Cell::CH_INPUT, r) + "SafeOn:0", JVariant(1u)) &
                          0x80000000u);
        ASSERT_EQ(0u, console.set(Cell::makeRecallSafeAddress(Cell::CH_INPUT, r, false), JVariant(0u)) & 0x80000000u);
    }
    console.settle();
    QMap<QString, QVariant> options;
    options.insert("_Category", 0);
    View_SettingRecallSafe* page = open(options);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(rows, page->rowCount());
    // Mask 0 alone is not enough to recognize an ALL button, because an unbound index also reads
    // as 0. The address must end in the channel's Target as well.
    auto isAll = [](WidgetButtonForMultiBits* b) {
        return b->bitPosition(0) == 0 && b->binding(0).resolvedAddress().endsWith("/Target:0");
    };
    // Reads the values from the console on each call, so a comparison sees what the last release
    // wrote and not what a button shows.
    auto targets = [&] {
        std::vector<unsigned int> out;
        for (unsigned int r = 0; r < rows; ++r) {
            out.push_back(console.get(Cell::makeRecallSafeAddress(Cell::CH_INPUT, r, false)).toUInt32());
        }
        return out;
    };
    const std::vector<unsigned int> whole(rows, 0u);

    std::vector<WidgetButtonForMultiBits*> rowAlls;
    for (Cell* cell : page->findChildren<Cell*>()) {
        for (WidgetButtonForMultiBits* b : cell->findChildren<WidgetButtonForMultiBits*>()) {
            if (isAll(b)) {
                rowAlls.push_back(b);
            }
        }
    }
    // Without this the loop below could pass by testing nothing.
    ASSERT_FALSE(rowAlls.empty());
    for (WidgetButtonForMultiBits* all : rowAlls) {
        EXPECT_EQ(WidgetButtonForMultiBits::LOOK_ON, all->look());
        // The button is lit here. If it toggled like a group button, the release would give up the
        // whole and some Target would no longer be 0.
        all->release();
        console.settle();
        EXPECT_EQ(whole, targets()) << all->binding(0).resolvedAddress().toStdString();
    }

    UIWidgets::PAWidget* contents = page->findChild<UIWidgets::PAWidget*>("ContentsBase");
    ASSERT_NE(nullptr, contents);
    WidgetButtonForMultiBits* header = nullptr;
    // Only direct children of the contents are searched, which keeps out the ALL buttons deeper
    // down in the rows.
    for (WidgetButtonForMultiBits* b :
         contents->findChildren<WidgetButtonForMultiBits*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (isAll(b)) {
            header = b;
        }
    }
    ASSERT_NE(nullptr, header);
    // Pressed twice, so that a header that alternates between two values is caught on one of the
    // presses.
    for (int press = 0; press < 2; ++press) {
        header->release();
        console.settle();
        EXPECT_EQ(whole, targets()) << "press " << press;
    }
    // From rows that differ the header makes every row whole again.
    ASSERT_EQ(0u, console.set(Cell::makeRecallSafeAddress(Cell::CH_INPUT, 1, false), JVariant(0x120u)) & 0x80000000u);
    console.settle();
    // Row 1 holds 0x120, so the header is no longer on. The release writes 0 to that row and
    // leaves the rows that were already 0 unchanged.
    header->release();
    console.settle();
    EXPECT_EQ(whole, targets());
}
