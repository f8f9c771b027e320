// The memory and card initialisation pages: each page's confirmation, the
// card page with and without a card, and the card's initialisation refused
// while no slot control thread could answer it.
#include "MaintenanceTestSupport.h"

#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "TavrinGUI/Confirmation/View_ConfirmMemoryAndChannel.h"
#include "TavrinGUI/Diag/Widget_InitMemoryPage.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"

using namespace mainttest;

namespace {

// The console's card in the Dante card model, as its controllers write it;
// the record starts afresh when the scope ends.
class ConsoleCard {
public:
    ConsoleCard() { set(0); }
    ~ConsoleCard() { getSlotSetupContInterface()->GetInsZqStatusInfo()->Initialize(); }
    void set(int type) { EXPECT_EQ(0u, getSlotSetupContInterface()->GetInsZqStatusInfo()->SetCardType(type)); }
};

UIWidgets::PAButton* initButton(UIWidgets::PAWidget* page)
{
    return page != nullptr ? page->findChild<UIWidgets::PAButton*>(QStringLiteral("InitializeButton")) : nullptr;
}

}  // namespace

TEST(InitPages, EachButtonAsksItsConfirmation)
{
    MaintenanceFixture f(1);
    ASSERT_NE(nullptr, f.open(0));
    const struct {
        unsigned int page;
        const char* kind;
    } cases[] = {{0, "AllMemory"}, {1, "CurrentMemory"}};
    for (const auto& row : cases) {
        f.goTo(row.page);
        diagConsole().hub.requests.clear();
        UIWidgets::PAButton* button = initButton(f.view->pageWidget(row.page));
        ASSERT_NE(nullptr, button);
        // Two quick presses post two openings.
        diagtest::tap(button);
        diagtest::tap(button);
        std::vector<viewtest::Request>& requests = diagConsole().hub.requests;
        ASSERT_EQ(2u, requests.size()) << row.kind;
        for (const viewtest::Request& request : requests) {
            EXPECT_EQ(QStringLiteral("View_ConfirmInitializeMemory"), request.view);
            EXPECT_EQ(QString::fromLatin1(row.kind), request.options.value(QStringLiteral("_InitMemoryType")).toString());
            EXPECT_TRUE(request.posted);
        }
        settlePosted();
        UIWidgets::View* confirm = diagConsole().view<UIWidgets::View>("View_ConfirmInitializeMemory");
        ASSERT_NE(nullptr, confirm);
        EXPECT_TRUE(confirm->isVisible());
        diagtest::tap(confirm->findChild<UIWidgets::PAButton*>(QStringLiteral("CancelButton")));
        settlePosted();
        EXPECT_TRUE(diagConsole().current("LayerDiagUpper").isEmpty());
    }
}

TEST(InitPages, TheCardPageFollowsTheCard)
{
    MaintenanceFixture f(1);
    ConsoleCard card;
    ASSERT_NE(nullptr, f.open(2));
    UIWidgets::PAButton* button = initButton(f.view->pageWidget(2));
    ASSERT_NE(nullptr, button);
    EXPECT_FALSE(button->isVisible());
    // A card arriving shows the button at the next showing of the page.
    card.set(1);
    EXPECT_TRUE(TAVRIN::Widget_InitSlot::isCardPresent());
    EXPECT_FALSE(button->isVisible());
    f.goTo(1);
    f.goTo(2);
    EXPECT_TRUE(button->isVisible());
    diagtest::expectCleanScreen(*f.view, QStringLiteral("ZQ8_MaintenanceInitSlotWithCard"));
    // Another card type is no card.
    card.set(2);
    EXPECT_FALSE(TAVRIN::Widget_InitSlot::isCardPresent());
}

TEST(InitPages, TheCardIsNotInitialisedWithoutSlotControl)
{
    MaintenanceFixture f(1);
    ConsoleCard card;
    card.set(1);
    ASSERT_NE(nullptr, f.open(2));
    ASSERT_FALSE(TAVRIN::Widget_InitSlot::hasSlotControl());
    diagConsole().hub.requests.clear();
    diagConsole().warnings.clear();
    diagtest::tap(initButton(f.view->pageWidget(2)));
    settlePosted();
    EXPECT_EQ(nullptr, diagConsole().hub.lastRequest(QStringLiteral("View_ConfirmInitializeMemory")));
    EXPECT_TRUE(diagConsole().warnings.ids.contains(QStringLiteral("WMID_OPERATION_FAILED")));
    // Nor through the confirmation: the send is refused, the confirmation
    // says so at once and lets the user close it.
    EXPECT_EQ(0x80000000u, TAVRIN::TavrinFactoryPresetOperator::initializeHL12R());
    QMap<QString, QVariant> slot;
    slot.insert(QStringLiteral("_InitMemoryType"), QStringLiteral("Slot"));
    ASSERT_TRUE(diagtest::openDiagView("View_ConfirmInitializeMemory", slot));
    auto* confirm = diagConsole().view<TAVRIN::View_ConfirmInitializeMemory>("View_ConfirmInitializeMemory");
    ASSERT_NE(nullptr, confirm);
    diagConsole().warnings.clear();
    diagtest::tap(confirm->findChild<UIWidgets::PAButton*>(QStringLiteral("OKButton")));
    settlePosted();
    EXPECT_EQ(QStringLiteral("Operation Failed!"), confirm->message());
    EXPECT_FALSE(confirm->isWaiting());
    EXPECT_TRUE(diagConsole().warnings.ids.contains(QStringLiteral("WMID_OPERATION_FAILED")));
    UIWidgets::PAButton* close = confirm->findChild<UIWidgets::PAButton*>(QStringLiteral("CloseButton"));
    ASSERT_NE(nullptr, close);
    EXPECT_TRUE(close->isVisible());
    EXPECT_TRUE(close->isEnabled());
    diagtest::tap(close);
    settlePosted();
    EXPECT_TRUE(diagConsole().current("LayerDiagUpper").isEmpty());
}
