// The access permission page and its rows on a running console core: the
// rows and columns of each page, what the buttons bind and write, and that
// only the administrator edits rights, never the administrator's own.
#include "SettingPagesSupport.h"

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"
#include "TavrinGUI/Setting/View_SettingUserLevel.h"
#include "TavrinGUI/Setting/Widget_UserLevelCell.h"
#include "TavrinGUI/TavrinContextMenuItem.h"

using namespace settingtest;
using TAVRIN::View_SettingUserLevel;
using TAVRIN::WidgetButtonForMultiBits;
typedef TAVRIN::Widget_UserLevelCell Cell;

namespace {

// Holds the page's current tab; the tests change page by writing this parameter, not by pressing a
// tab button.
const char* const kPage = "/ConsoleStatus/GUI:0/View_SettingUserLevel:0/Tab:0/Page:0";

// Spells the address out by hand, so the expectations do not lean on Cell::makeUserLevelAddress.
// target(2, "Mix", 3) gives /Security/UserAccount:0/ZQ:0/UserLevel:2/Mix:3/Target:0; withSend
// swaps only the last part.
QString target(unsigned int account, const char* kind, unsigned int index, bool withSend = false)
{
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:%1/%2:%3/%4")
        .arg(account)
        .arg(kind)
        .arg(index)
        .arg(withSend ? "WithSend:0" : "Target:0");
}

// One entry per column from left to right, with BLANK holding the place of a column that has no
// button. These seven entries therefore make five buttons. The arrays carry no length, so each
// CategoryChInfo must be given the matching count: 7 here, 8 for kStereo, 7 for kFxRtn.
const unsigned int kMono[] = {Cell::BitPositionWITHSEND, Cell::BitPositionBLANK, Cell::BitPositionBLANK,
                              Cell::BitPositionPROCESSING, Cell::BitPositionFADER, Cell::BitPositionGAIN,
                              Cell::BitPositionNAME};
const unsigned int kStereo[] = {Cell::BitPositionBLANK,      Cell::BitPositionBLANK, Cell::BitPositionFXGEQ,
                                Cell::BitPositionPROCESSING, Cell::BitPositionFADER, Cell::BitPositionGAIN,
                                Cell::BitPositionNAME,       Cell::BitPositionOTHER};
const unsigned int kFxRtn[] = {Cell::BitPositionWITHSEND, Cell::BitPositionFXGEQ, Cell::BitPositionPROCESSING,
                               Cell::BitPositionSEND,     Cell::BitPositionFADER, Cell::BitPositionNAME,
                               Cell::BitPositionOTHER};

// Each test starts with no built page and tab 0, and opens the page itself. The console is shared
// between tests, so whatever a test writes has to be put back, either in TearDown or in the test.
class UserLevel : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        dropPage("View_SettingUserLevel");
        // The tab parameter lives in the console and outlasts the page, so it is set back before
        // anything opens.
        ASSERT_EQ(0u, c.set(kPage, JVariant(0u)));
        c.settle();
    }
    void TearDown() override
    {
        // The layer showing the page is closed before the page is dropped, then the parameters are
        // restored.
        c.close("LayerService");
        dropPage("View_SettingUserLevel");
        (void)c.set(kPage, JVariant(0u));
        // Gives account 2 back all nine target bits (0x1FF) and its with-send right on the first
        // four channels of these kinds. Other accounts are not covered: a test that writes the
        // rights of account 0 or 1 restores them itself.
        for (const char* kind : {"FxRtnChannel", "StMix", "Mix", "InputChannel"}) {
            for (unsigned int i = 0; i < 4; ++i) {
                (void)c.set(target(2, kind, i), JVariant(0x1FFu));
                (void)c.set(target(2, kind, i, true), JVariant(1u));
            }
        }
        (void)TAVRIN::TavrinCopyBuffer::clear();
        c.reset();
    }
    // ASSERT macros cannot be used in a function that returns a value, so a failed opening is only
    // recorded here and each caller checks the pointer for null.
    View_SettingUserLevel* open(unsigned int account)
    {
        EXPECT_TRUE(openPage("View_SettingUserLevel", QMap<QString, QVariant>{{"_UserAccountIndex", account}}));
        c.settle();
        return pageOf<View_SettingUserLevel>("View_SettingUserLevel");
    }
    // Settles after the write, so that the page has followed the parameter before the caller looks
    // at its rows.
    void page(unsigned int value)
    {
        ASSERT_EQ(0u, c.set(kPage, JVariant(value)));
        c.settle();
    }
    unsigned int value(const QString& address) { return c.get(address).toUInt32(); }
    Console& c = settingConsole();
    // Being a member, it is built before SetUp and destroyed after TearDown, so it spans the whole
    // test.
    AccountsScope accounts;
};

}  // namespace

// Checks the static text helpers alone; no page is opened, hence no fixture.
TEST(UserLevelCell, AddressesAndIdentityTexts)
{
    // Called for its effect only: the console has to exist before the helpers are used.
    settingConsole();
    EXPECT_EQ(QString("/Security/UserAccount:0/ZQ:0/UserLevel:2/Mix:3/Target:0"),
              Cell::makeUserLevelAddress(2, Cell::Mix, 3, false));
    EXPECT_EQ(QString("/Security/UserAccount:0/ZQ:0/UserLevel:0/FxRtnChannel:2/WithSend:0"),
              Cell::makeUserLevelAddress(0, Cell::FxRtnChannel, 2, true));
    EXPECT_EQ(QString("StMix:4/"), Cell::makeChCategoryAddress(Cell::StMix, 4));
    // ChCategoryNum is the bound of the enumeration and no kind of channel, so it answers an empty
    // address.
    EXPECT_TRUE(Cell::makeChCategoryAddress(Cell::ChCategoryNum, 0).isEmpty());
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    struct Case {
        // The number shown is not index + 1 throughout: input 11 is CH12 and DCA 7 is DCA8, but
        // index 2 gives STIN2 and FX2. A stereo AUX names both of its channels, and the matrix
        // text carries no number.
        Cell::ChCategory kind;
        unsigned int index;
        const char* text;
    } cases[] = {{Cell::InputChannel, 11, "CH12"}, {Cell::StInChannel, 2, "STIN2"}, {Cell::FxRtnChannel, 2, "FX2"},
                 {Cell::Group, 3, "GRP4"},         {Cell::Mix, 0, "AUX1"},         {Cell::StMix, 4, "AUX13/14"},
                 {Cell::Matrix, 3, "MTRX"},        {Cell::Stereo, 0, "ST"},        {Cell::Mono, 0, "SUB"},
                 {Cell::DCA, 7, "DCA8"}};
    for (const Case& k : cases) {
        EXPECT_EQ(QString(k.text), Cell::makeChIDText(k.kind, k.index)) << k.text;
    }
}

// Builds single rows directly on an open page, which serves as their host, and compares their
// buttons with the column arrays above.
TEST_F(UserLevel, RowsBindTheirRightsAndLeaveBlankColumnsEmpty)
{
    View_SettingUserLevel* host = open(2);
    ASSERT_NE(nullptr, host);
    // The 1 in each button count is the row's ALL button, which comes first. Its target bits are
    // the sum of the row's columns: the stereo row lacks the with-send and send columns, so it has
    // neither 32 nor a with-send mask.
    struct Case {
        Cell::CategoryChInfo row;
        int buttons;
        unsigned int rowTargetBits;
        unsigned int rowWithSend;
    } cases[] = {{{Cell::Mono, 0, kMono, 7}, 1 + 5, 16 | 64 | 128 | 1, 1},
                 {{Cell::Stereo, 1, kStereo, 8}, 1 + 6, 8 | 16 | 64 | 128 | 1 | 256, 0},
                 {{Cell::FxRtnChannel, 2, kFxRtn, 7}, 1 + 7, 8 | 16 | 32 | 64 | 1 | 256, 1}};
    for (const Case& k : cases) {
        Cell cell(host, 2, 0, k.row);
        const QList<WidgetButtonForMultiBits*> buttons = cell.buttons();
        ASSERT_EQ(k.buttons, buttons.size()) << k.row.category;
        WidgetButtonForMultiBits* all = buttons[0];
        // The ALL button binds two parameters: slot 0 takes the target bits, slot 1 the with-send
        // right, whose mask is 0 where the row has no such column.
        EXPECT_EQ(k.rowTargetBits, all->bitPosition(0)) << k.row.category;
        EXPECT_EQ(k.rowWithSend, all->bitPosition(1)) << k.row.category;
        // The category address already ends in a slash, so Label:0 follows it directly, as in
        // /Mixing/StMix:4/Label:0/Name:0.
        ASSERT_NE(nullptr, cell.identity());
        EXPECT_EQ(QStringLiteral("/Mixing/") + Cell::makeChCategoryAddress(k.row.category, k.row.index) +
                      "Label:0/Name:0",
                  cell.identity()->parameterName(0));
    }
    // The first column of an FX return row is its with-send right.
    Cell fx(host, 2, 0, Cell::CategoryChInfo{Cell::FxRtnChannel, 2, kFxRtn, 7});
    // Index 1 is the first column, after the ALL button.
    WidgetButtonForMultiBits* withSend = fx.buttons()[1];
    ASSERT_NE(nullptr, withSend->modelData(0));
    EXPECT_EQ(target(2, "FxRtnChannel", 2, true),
              QString::fromLatin1(withSend->modelData(0)->address(nullptr)));
    // With-send is a parameter of its own, so its mask is 1 there and not one of the target bits.
    EXPECT_EQ(1u, withSend->bitPosition(0));
}

// The row count, the table and the tab title must agree for both models.
TEST_F(UserLevel, TheChannelPageHasARowPerInputOfTheModel)
{
    struct Case {
        unsigned int model;
        unsigned int rows;
        const char* title;
    } cases[] = {{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 40, "CH1-40"}, {TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, 32, "CH1-32"}};
    for (const Case& k : cases) {
        viewtest::Model model(k.model);
        // Drops the built page so that the next opening makes it under the model just set.
        dropPage("View_SettingUserLevel");
        View_SettingUserLevel* v = open(2);
        ASSERT_NE(nullptr, v);
        EXPECT_EQ(k.rows, v->rowCount());
        ASSERT_NE(nullptr, v->table());
        EXPECT_EQ(k.rows, v->table()->cellCount());
        EXPECT_EQ(QString(k.title), v->findChild<UIWidgets::PAButton*>("ButtonCategoryCH")->title());
        c.close("LayerService");
        dropPage("View_SettingUserLevel");
    }
}

// Tells apart the two causes of a new table: a changed tab value and an opening.
TEST_F(UserLevel, PagesFollowTheTabAndOpeningAlwaysRebuilds)
{
    View_SettingUserLevel* v = open(2);
    ASSERT_NE(nullptr, v);
    // Values 3 and 9 have no page and show page 0 instead. The 3 comes straight after 5, so a page
    // that merely kept its old rows would give 20 here, not 40. Page 6 counts 0 rows, as its 27
    // general rows have a constant of their own.
    struct Case {
        unsigned int value;
        unsigned int shown;
        unsigned int rows;
    } cases[] = {{5, 5, 20}, {3, 0, 40}, {9, 0, 40}, {6, 6, 0}, {4, 4, 8}, {1, 1, 2}, {2, 2, 2}};
    for (const Case& k : cases) {
        page(k.value);
        EXPECT_EQ(k.shown, v->currentPage()) << k.value;
        EXPECT_EQ(k.rows, v->rowCount()) << k.value;
    }
    EXPECT_EQ(27u, View_SettingUserLevel::kGeneralRowCount);
    // Marked, since a new table may take the old one's place in memory.
    v->table()->setProperty("built", 1);
    // The loop ended on page 2, so this writes the value already held: the marked table must
    // survive it. The opening that follows, for the same account, must replace it.
    page(2);
    EXPECT_TRUE(v->table()->property("built").isValid());
    EXPECT_TRUE(openPage("View_SettingUserLevel", QMap<QString, QVariant>{{"_UserAccountIndex", 2u}}));
    EXPECT_FALSE(v->table()->property("built").isValid());
}

// The column headings show only their pointers' images: the header band
// behind them is painted on every page, the GENERAL one too.
TEST_F(UserLevel, HeaderBandIsPaintedBehindTheHeadings)
{
    View_SettingUserLevel* v = open(2);
    ASSERT_NE(nullptr, v);
    // Value 3 is left out because it shows page 0 again.
    for (unsigned int shown : {0u, 1u, 2u, 4u, 5u, 6u}) {
        page(shown);
        EXPECT_EQ(0, viewtest::unpaintedPixels(*v, QRect(0, 118, 800, 50))) << "page " << shown;
    }
}

// Page 5 has 20 rows of several kinds, so a column header there binds fewer rows than the page
// shows.
TEST_F(UserLevel, OutputHeadersBindOnlyTheRowsWithAButtonInTheirColumn)
{
    View_SettingUserLevel* v = open(2);
    ASSERT_NE(nullptr, v);
    page(5);
    const QList<WidgetButtonForMultiBits*> headers = v->headerButtons();
    ASSERT_EQ(9, headers.size());
    // Lists the addresses a header is bound to. An unbound slot answers null and is skipped; forty
    // slots are enough for 20 rows even at two parameters a row.
    auto bound = [](WidgetButtonForMultiBits* b) {
        QStringList out;
        for (unsigned int i = 0; i < 40; ++i) {
            if (b->modelData(i) != nullptr) {
                out << QString::fromLatin1(b->modelData(i)->address(nullptr));
            }
        }
        return out;
    };
    // FX: the six stereo AUX rows; GEQ: the eight AUX rows and the stereo bus.
    const QStringList fx = bound(headers[2]);
    EXPECT_EQ(6, fx.size());
    for (const QString& a : fx) {
        EXPECT_TRUE(a.contains("/StMix:")) << a.toStdString();
    }
    const QStringList geq = bound(headers[3]);
    EXPECT_EQ(9, geq.size());
    EXPECT_TRUE(geq.contains(target(2, "Stereo", 0)));
    // OTHER: every row but the SUB.
    EXPECT_EQ(19, bound(headers[8]).size());
    // With-send: every row with a send, the stereo bus excepted.
    EXPECT_EQ(19, bound(headers[1]).size());
}

// Starts with one FX return full and another empty, so the ALL header has both set and cleared
// bits below it.
TEST_F(UserLevel, TheAllHeaderSetsEveryRightOfThePage)
{
    View_SettingUserLevel* v = open(2);
    ASSERT_NE(nullptr, v);
    page(2);
    ASSERT_EQ(0u, c.set(target(2, "FxRtnChannel", 0), JVariant(0x1FFu)));
    ASSERT_EQ(0u, c.set(target(2, "FxRtnChannel", 2), JVariant(0u)));
    ASSERT_EQ(0u, c.set(target(2, "FxRtnChannel", 2, true), JVariant(0u)));
    c.settle();
    WidgetButtonForMultiBits* all = v->headerButtons().value(0);
    ASSERT_NE(nullptr, all);
    unsigned int bound = 0;
    for (unsigned int i = 0; i < 8; ++i) {
        bound += all->modelData(i) != nullptr ? 1u : 0u;
    }
    // Two rows with a target and a with-send parameter each make four bindings.
    EXPECT_EQ(4u, bound);
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_PARTIAL, all->look());
    // From the partial look a release turns everything on; from the full look it clears, as the
    // administrator test shows.
    all->release();
    c.settle();
    // Only bits with a column on this row are written. The return started at 0, so gain (128), 2
    // and 4 stay clear.
    EXPECT_EQ(1u | 8 | 16 | 32 | 64 | 256, value(target(2, "FxRtnChannel", 2)));
    EXPECT_EQ(1u, value(target(2, "FxRtnChannel", 2, true)));
    EXPECT_EQ(WidgetButtonForMultiBits::LOOK_ON, all->look());
}

TEST_F(UserLevel, OnlyTheAdministratorEditsRightsAndNeverTheirOwn)
{
    // Account 0 is the administrator. The third case is the administrator's own page, the fourth a
    // user's own and the last another user's; all three are read-only.
    struct Case {
        unsigned int signedIn;
        unsigned int account;
        bool editable;
    } cases[] = {{0, 2, true}, {0, 1, true}, {0, 0, false}, {2, 2, false}, {3, 2, false}};
    for (const Case& k : cases) {
        // The rights are written with account 0 signed in; the user of the case takes over only
        // afterwards, before the page is opened.
        ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(0u)));
        ASSERT_EQ(0u, c.set(target(k.account, "InputChannel", 0), JVariant(0x1FFu)));
        ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(k.signedIn)));
        c.settle();
        View_SettingUserLevel* v = open(k.account);
        ASSERT_NE(nullptr, v);
        EXPECT_EQ(k.editable, v->canEdit()) << k.signedIn << " " << k.account;
        ASSERT_NE(nullptr, v->table());
        auto* first = dynamic_cast<Cell*>(v->table()->tableCell(0));
        ASSERT_NE(nullptr, first);
        WidgetButtonForMultiBits* all = first->buttons().value(0);
        ASSERT_NE(nullptr, all);
        EXPECT_EQ(k.editable, all->isEnabled());
        EXPECT_EQ(k.editable, v->headerButtons().value(0)->isEnabled());
        // The look follows the rights even where the button is disabled.
        EXPECT_EQ(WidgetButtonForMultiBits::LOOK_ON, all->look());
        // Called directly, without a touch, so on a read-only page the rights must stay unchanged
        // even when the release reaches the button. When editable, the full row is cleared: 0x1FF
        // loses all but 8 and 128, the two bits this row has no column for.
        all->release();
        c.settle();
        // The page's rights of an input leave FX/GEQ and gain alone.
        EXPECT_EQ(k.editable ? 8u | 128u : 0x1FFu, value(target(k.account, "InputChannel", 0)))
            << k.signedIn << " " << k.account;
        // Cleared so that only the template's own message is compared.
        c.warnings.clear();
        v->menuTemp1();
        if (!k.editable) {
            EXPECT_EQ(QStringList{"WMID_PERMISSION_DENIED"}, c.warnings.ids);
        }
        // Signs account 0 in again before restoring the rights, since TearDown does not restore
        // accounts 0 and 1. The layer is closed so that the next case opens its page anew.
        ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(0u)));
        ASSERT_EQ(0u, c.set(target(k.account, "InputChannel", 0), JVariant(0x1FFu)));
        c.close("LayerService");
        settlePosted();
    }
}

TEST_F(UserLevel, TheMenuOffersPasteOnlyForACopyOfRights)
{
    View_SettingUserLevel* v = open(2);
    ASSERT_NE(nullptr, v);
    TAVRIN::TavrinContextMenu* menu = v->getContextMenu();
    // Item 4 exists and item 5 does not, so the menu has five entries, counted from 0.
    ASSERT_NE(nullptr, menu->getItem(4));
    EXPECT_EQ(nullptr, menu->getItem(5));
    EXPECT_FALSE(menu->getItem(View_SettingUserLevel::MENU_PASTE)->isEnable());
    EXPECT_TRUE(menu->getItem(View_SettingUserLevel::MENU_TEMP2)->isEnable());
    // The two spaces are part of the title.
    EXPECT_EQ(QString("Mid  Level"), menu->getItem(View_SettingUserLevel::MENU_TEMP2)->title());
    EXPECT_EQ(QString("Low  Level"), menu->getItem(View_SettingUserLevel::MENU_TEMP3)->title());
    c.close("LayerService");
    settlePosted();
}

// One account's rights copied on its page and pasted on another's, and a
// factory template recalled, through the copy buffer the hub set up.
TEST_F(UserLevel, RightsCopyOntoAnotherAccountAndTemplatesApply)
{
    // The values differ so that the paste shows: 0x15 must replace 0x1FF, whereas merging the bits
    // would leave 0x1FF.
    ASSERT_EQ(0u, c.set(target(2, "InputChannel", 0), JVariant(0x15u)));
    ASSERT_EQ(0u, c.set(target(1, "InputChannel", 0), JVariant(0x1FFu)));
    c.settle();
    View_SettingUserLevel* v = open(2);
    ASSERT_NE(nullptr, v);
    c.warnings.clear();
    v->menuCopy();
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_COPY"}, c.warnings.ids);
    EXPECT_TRUE(v->getContextMenu()->getItem(View_SettingUserLevel::MENU_PASTE)->isEnable());
    c.close("LayerService");
    settlePosted();

    // The copy was made on a page that is now closed, so it has to outlive that page to be pasted
    // here.
    v = open(1);
    ASSERT_NE(nullptr, v);
    c.warnings.clear();
    v->menuPaste();
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_PASTE"}, c.warnings.ids);
    c.settle();
    EXPECT_EQ(0x15u, value(target(1, "InputChannel", 0)));

    c.warnings.clear();
    v->menuTemp1();
    EXPECT_EQ(QStringList{"WMID_MENU_PERMISSION_APPLIED"}, c.warnings.ids);
    // The template and the paste changed account 1, which TearDown leaves alone.
    ASSERT_EQ(0u, c.set(target(1, "InputChannel", 0), JVariant(0x1FFu)));
}

// Looks up where a channel stands: the tab page is returned, and the scroll offset of its row
// comes back through the reference.
TEST_F(UserLevel, AChannelIsFoundOnItsPageAndRow)
{
    // The larger model is needed, as row 34 of the first page lies beyond the 32 rows of the other
    // one.
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    View_SettingUserLevel* v = open(2);
    ASSERT_NE(nullptr, v);
    struct Case {
        int category, id;
        unsigned int page;
        int row;
    } cases[] = {{3, 5, 0, 5}, {4, 2, 0, 34}, {5, 3, 1, 0}, {7, 6, 4, 6}, {9, 7, 5, 7}, {10, 5, 5, 10},
                 {13, 1, 5, 14}, {12, 0, 5, 15}, {14, 2, 5, 18}, {0, 0, 0, -1}};
    // The offset is 49 a row: category 4, id 2 stands on row 34, so 1666 is expected. The row need
    // not equal the id, as category 10, id 5 is on row 10. A channel without a row gives page 0
    // and offset -1, which the 0 set here cannot be mistaken for.
    for (const Case& k : cases) {
        int offset = 0;
        EXPECT_EQ(k.page, v->convertChInfoToTabCategory(TAVRIN::TavrinChInfo(k.category, k.id, false), offset))
            << k.category;
        EXPECT_EQ(k.row < 0 ? -1 : k.row * 49, offset) << k.category;
    }
}
