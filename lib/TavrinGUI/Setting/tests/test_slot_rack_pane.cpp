// The rack tabs of the slot setup page against the slot-setup fake: status
// messages by priority, the channel map, LEDs, versions, the Quick Config
// look and Identify, which is never left on.
#include "SlotPagesSupport.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "TavrinGUI/Setting/Widget_ChIcon.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinGUI/Setting/Widget_LedIndicator.h"

using namespace slottest;
using TAVRIN::View_SettingSlotSetup;
using TAVRIN::Widget_ChIcon;

namespace {

// One Identify request as the fake records it: the target, then 1 for on or 0 for off.
typedef std::pair<uint32_t, uint32_t> Call;

class SlotRackPane : public SlotPageTest {
protected:
    // The tab number selects the rack. Returns null if the page does not open, which each test has
    // to check.
    View_SettingSlotSetup* open(unsigned int tab)
    {
        if (!openSlotPage("View_SettingSlotSetup", {{"_TabPage", tab}})) {
            return nullptr;
        }
        c.settle();
        return slotPageOf<View_SettingSlotSetup>("View_SettingSlotSetup");
    }
    void connectRack(uint32_t target)
    {
        // Index 6 holds the connection state: 2 counts as connected, while the status test uses 0
        // for not connected.
        fake.set(target, 6, JVariant(2u));
    }
    // Quick Config done on the card and the rack, and on at the console.
    void quickConfigured(uint32_t target)
    {
        // Three conditions together: index 3 on the card (target 3), index 7 on the rack, and the
        // console's own switch. The rack must also be connected.
        fake.set(3, 3, JVariant(2u));
        fake.set(target, 7, JVariant(2u));
        connectRack(target);
        ASSERT_EQ(0u, c.set(QStringLiteral("/Setup/QuickConfig:0/On:0"), JVariant(1u)));
    }
    // Searched anew on each call, because the set of icons changes with the Quick Config state; a
    // list taken earlier may be out of date.
    QList<Widget_ChIcon*> icons(View_SettingSlotSetup* page) { return page->findChildren<Widget_ChIcon*>(); }
};

using pagetest::textOf;

}  // namespace

TEST_F(SlotRackPane, StatusMessageByPriority)
{
    View_SettingSlotSetup* page = open(0);
    ASSERT_NE(nullptr, page);
    struct Case {
        bool connected;
        uint32_t error;
        uint32_t sysLed;
        uint32_t syncLed;
        uint32_t quickConfig;
        const char* message;
    };
    // Each row shows what outranks what. Error 2 wins over the LED code 3 in the first row, and
    // error 1 shows even without a connection. The third row has LED codes and a Quick Config
    // value that would give a message on a connected rack, but gives none here. With sync code 3,
    // system code 5 means the word clock message and 3 the module error.
    const Case cases[] = {{true, 2, 3, 0, 0, "Dante Version Mismatch"},
                          {false, 1, 0, 0, 0, "Two or More Devices Have Same Unit ID!"},
                          {false, 0, 3, 3, 1, ""},
                          {true, 0, 5, 3, 0, "Wrong Word Clock!"},
                          {true, 0, 3, 3, 0, "Dante Module Error!"},
                          {true, 0, 0, 0, 1, "Dante Patch or Setting Modified"},
                          {true, 0, 0, 0, 2, ""}};
    for (const Case& k : cases) {
        // All five values are written for each row, so nothing is left over from the row before.
        // No notification is sent: the message is worked out from the model when asked for.
        fake.set(0, 6, JVariant(k.connected ? 2u : 0u));
        fake.set(0, 9, JVariant(k.error));
        fake.set(0, 12, JVariant(k.sysLed));
        fake.set(0, 13, JVariant(k.syncLed));
        fake.set(0, 7, JVariant(k.quickConfig));
        EXPECT_EQ(QString::fromLatin1(k.message), textOf(page->getUnitStatusMessage(0)))
            << k.connected << " " << k.error << " " << k.sysLed << " " << k.syncLed;
        // The status is good exactly when the message is empty, which includes the unconnected
        // rack of the third row.
        EXPECT_EQ(*k.message == 0, page->getUnitStatus(0));
    }
    EXPECT_EQ(QString(), textOf(View_SettingSlotSetup::convMessageIDToMessage("WMID_NO_SUCH_MESSAGE")));
    // Target 3 is the card, not a rack, and yields no message.
    EXPECT_EQ(QString(), textOf(page->getUnitStatusMessage(3)));
}

TEST_F(SlotRackPane, ChannelMapShowsTheQuickConfigChannels)
{
    quickConfigured(0);
    View_SettingSlotSetup* page = open(0);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(16, icons(page).size());
    // The output switch adds 8 icons to the 16 already there, without the page being opened again.
    ASSERT_EQ(0u, c.set(QStringLiteral("/Setup/QuickConfigWzOutput:0/On:0"), JVariant(1u)));
    c.settle();
    const QList<Widget_ChIcon*> all = icons(page);
    ASSERT_EQ(24, all.size());
    int outputs = 0;
    for (Widget_ChIcon* icon : all) {
        if (icon->chInfo().getCategory() == 9 || icon->chInfo().getCategory() == 13) {
            ++outputs;
            // Output icons sit two icon heights of 69 below 135, at y = 273. An icon without a
            // slot port (negative id) is 12 lower, at 285.
            EXPECT_EQ(135 + 2 * 69 + (icon->getSlotPortId() < 0 ? 12 : 0), icon->y());
        }
    }
    EXPECT_EQ(8, outputs);

    // The rack's own Quick Config failed: no icons, and the tab shows it.
    fake.set(0, 7, JVariant(1u));
    ASSERT_EQ(0u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", 0}, {"_eDataIndex", 7}}));
    EXPECT_TRUE(icons(page).isEmpty());
    EXPECT_FALSE(page->getUnitStatus(0));
}

TEST_F(SlotRackPane, ThirdRackOnASmallConsoleHasOutputIconsOnly)
{
    // The local model lasts until the end of the test. The view is dropped after the switch so
    // that open() does not reuse one made for the earlier model.
    viewtest::Model zq4(TAVRIN::TavrinProductInfo::PRODUCT_ZQ4);
    c.dropViews({"View_SettingSlotSetup"});
    quickConfigured(2);
    ASSERT_EQ(0u, c.set(QStringLiteral("/Setup/QuickConfigWzOutput:0/On:0"), JVariant(1u)));
    View_SettingSlotSetup* page = open(2);
    ASSERT_NE(nullptr, page);
    const QList<Widget_ChIcon*> all = icons(page);
    // With the same settings the first rack has 24 icons; here only the 8 output icons remain, all
    // in the output area from y = 273 down.
    ASSERT_EQ(8, all.size());
    for (Widget_ChIcon* icon : all) {
        EXPECT_EQ(10, icon->chInfo().getCategory());
        EXPECT_GE(icon->y(), 135 + 2 * 69);
    }
    c.reset();
    // Dropped while the small console is still the model, since zq4 is destroyed only after this
    // line.
    c.dropViews({"View_SettingSlotSetup"});
}

TEST_F(SlotRackPane, LedsVersionsAndQuickConfigLook)
{
    View_SettingSlotSetup* page = open(1);
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->sysLed());
    ASSERT_NE(nullptr, page->syncLed());
    // Not connected: the default statuses, both LEDs dark.
    EXPECT_EQ(TAVRIN::Widget_LedIndicator::PATTERN_OFF_OFF, page->sysLed()->pattern());
    EXPECT_EQ(TAVRIN::Widget_LedIndicator::PATTERN_OFF_OFF, page->syncLed()->pattern());
    EXPECT_EQ(QStringLiteral(" - - - "), page->versionText("VerBK2Soft"));
    EXPECT_FALSE(page->identifyButton()->isEnabled());

    connectRack(1);
    fake.set(1, 12, JVariant(2u));
    fake.set(1, 13, JVariant(9u));
    // Versions are packed with the lowest byte first: 0x04030201 reads as 1.2.3.4. The second
    // version shows three parts, so 0x00030201 reads as 1.2.3.
    fake.set(1, 14, JVariant(0x04030201u));
    fake.set(1, 16, JVariant(0x00030201u));
    // Only the connection is reported, yet the LEDs, both versions and the Identify button must
    // all follow.
    ASSERT_EQ(0u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", 1}, {"_eDataIndex", 6}}));
    EXPECT_EQ(TAVRIN::Widget_LedIndicator::PATTERN_ON_OFF, page->sysLed()->pattern());
    EXPECT_EQ(TAVRIN::Widget_LedIndicator::PATTERN_BLINK_OFF, page->syncLed()->pattern());
    EXPECT_EQ(QStringLiteral("1.2.3.4"), page->versionText("VerBK2Soft"));
    EXPECT_EQ(QStringLiteral("1.2.3"), page->versionText("VerBk2Jolvar"));
    EXPECT_TRUE(page->identifyButton()->isEnabled());
    fake.set(1, 12, JVariant(11u));
    ASSERT_EQ(0u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", 1}, {"_eDataIndex", 12}}));
    EXPECT_EQ(TAVRIN::Widget_LedIndicator::PATTERN_ON_ON, page->sysLed()->pattern());

    EXPECT_EQ(0, page->quickConfigLookIndex());
    ASSERT_EQ(0u, c.set(QStringLiteral("/Setup/QuickConfig:0/On:0"), JVariant(1u)));
    c.settle();
    EXPECT_EQ(1, page->quickConfigLookIndex());
    fake.set(3, 3, JVariant(3u));
    // No notification is needed here: the look index is worked out from the card's value at the
    // time of the call.
    EXPECT_EQ(2, page->quickConfigLookIndex());
}

TEST_F(SlotRackPane, IdentifyEndsOnReleaseCloseAndHide)
{
    // The rack has to be connected first, as Identify is disabled without a connection.
    connectRack(0);
    View_SettingSlotSetup* page = open(0);
    ASSERT_NE(nullptr, page);
    UIWidgets::PAButton* identify = page->identifyButton();
    ASSERT_NE(nullptr, identify);
    identify->press();
    // The whole list is compared, so a repeated or additional request fails the test too.
    EXPECT_EQ((std::vector<Call>{{0, 1}}), fake.identifies);
    EXPECT_TRUE(page->isIdentifying());
    identify->release();
    EXPECT_EQ((std::vector<Call>{{0, 1}, {0, 0}}), fake.identifies);

    // Held while the page closes: the rack is told to stop.
    fake.identifies.clear();
    identify->press();
    // Closing takes the place of release() and must send the off request itself. The page object
    // is still read afterwards, so closing must not destroy it.
    c.close("LayerService");
    EXPECT_EQ((std::vector<Call>{{0, 1}, {0, 0}}), fake.identifies);
    EXPECT_FALSE(page->isIdentifying());

    // Held while the page is hidden, then the tab changes: still the same rack.
    page = open(0);
    ASSERT_NE(nullptr, page);
    // Cleared after opening, so that only requests from the press onwards are counted.
    fake.identifies.clear();
    identify = page->identifyButton();
    identify->press();
    // Hiding must also let go of the button, not just stop the rack, or it would still look held
    // when the page is shown again.
    page->hide();
    EXPECT_EQ((std::vector<Call>{{0, 1}, {0, 0}}), fake.identifies);
    EXPECT_FALSE(identify->isPressed());
}

TEST_F(SlotRackPane, ChannelIconNamesColourAndPhantomMark)
{
    View_SettingSlotSetup* page = open(0);
    ASSERT_NE(nullptr, page);
    QWidget& host = *page;
    const TAVRIN::TavrinChInfo first(3, 0, false);
    const int port = TAVRIN::View_SelChInput::getSlotPortId(3, 0);
    ASSERT_EQ(0u, c.set(QStringLiteral("/Mixing/InputChannel:0/Label:0/Name:0"), JVariant("Kick", 64)));
    c.settle();
    // The icon is on the stack with the page as its Qt parent. It is destroyed at the end of the
    // test and leaves the parent's child list then, so the page does not delete it a second time.
    Widget_ChIcon icon(&host, first, port);
    EXPECT_EQ(QSize(69, 69), icon.size());
    // Starts as true, so the false expected below proves that shownName() writes the flag.
    bool shortened = true;
    EXPECT_EQ(QStringLiteral("Kick"), icon.shownName(&shortened));
    EXPECT_FALSE(shortened);
    ASSERT_EQ(0u, c.set(QStringLiteral("/Mixing/InputChannel:0/Label:0/Name:0"), JVariant("Overhead Left Mic", 64)));
    c.settle();
    const QString shown = icon.shownName(&shortened);
    EXPECT_TRUE(shortened);
    EXPECT_TRUE(shown.endsWith(QLatin1String(".."))) << shown.toStdString();

    // An icon with no channel and no port still has to answer: an empty name, no 48V data, and a
    // null flag pointer is accepted.
    Widget_ChIcon none(&host, TAVRIN::TavrinChInfo(0, 0, false), -1);
    EXPECT_EQ(QString(), none.shownName(nullptr));
    EXPECT_EQ(nullptr, none.modelData(Widget_ChIcon::SLOT_48V));

    // The 48V address needs a real port number, so this part is skipped when the channel has none.
    if (port >= 0) {
        icon.show();
        icon.repaint();
        const unsigned int before = icon.paints();
        const QString address = QStringLiteral("/Processing/Slot:0/InputPort:%1/HeadAmp:0/48V:0").arg(port);
        ASSERT_EQ(0u, c.set(address, JVariant(1u)));
        c.settle();
        icon.repaint();
        icon.repaint();
        // One change and two repaints add just one to the count: the second repaint finds nothing
        // new to draw.
        EXPECT_EQ(before + 1, icon.paints());
        (void)c.set(address, JVariant(0u));
        c.settle();
    }
    (void)c.set(QStringLiteral("/Mixing/InputChannel:0/Label:0/Name:0"), JVariant("", 64));
    c.settle();
}
