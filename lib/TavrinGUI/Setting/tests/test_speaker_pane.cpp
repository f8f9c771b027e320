// The speaker tab of the slot setup page against the slot-setup fake: rows
// per speaker, header sorting with its marks, the anchored offsets, timed
// mute, repeated identify on a fake clock (never left on), meters and the
// summary of all speakers.
#include "SlotPagesSupport.h"

#include <QTimerEvent>

#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "TavrinGUI/Setting/Widget_SlotQHSListCell.h"
#include "oswrap/oswrap.h"

using namespace slottest;
using TAVRIN::SlotQHSItemCache;
using TAVRIN::View_SettingSlotSetup;
using TAVRIN::Widget_SlotQHSListCell;

namespace {

typedef std::pair<uint32_t, uint32_t> Call;

// A global because the clock callback is a plain function; SetUp sets it and tick() moves it on.
unsigned int g_now = 0;
unsigned int fakeClock(void*)
{
    return g_now;
}

class SpeakerPane : public SlotPageTest {
protected:
    void SetUp() override
    {
        SlotPageTest::SetUp();
        g_now = 100000;
        ASSERT_EQ(OSWRAP_E_OK, oswrap_SetTimeCallback(&fakeClock, nullptr));
    }
    void TearDown() override
    {
        // The base class tears down while the fake clock is still in place; the clock is taken out
        // last.
        SlotPageTest::TearDown();
        (void)oswrap_SetTimeCallback(nullptr, nullptr);
    }
    // Device ids fall as targets rise: 0x100 for target 5, 0xFF for 6, 0xFE for 7, so a sort by id
    // turns the model's order round. The first outputs repeat after six speakers.
    void speakers(unsigned int count)
    {
        fake.set(4, SlotQHSItemCache::DATA_SPEAKER_COUNT, JVariant(count));
        for (unsigned int i = 0; i < count; ++i) {
            const uint32_t target = 5 + i;
            // Device IDs in reverse of the model's order.
            fake.speaker(target, "QHS24-E", 0x100 - i, TAVRIN::TavrinChInfo(9, static_cast<int>(i % 6), false),
                         TAVRIN::TavrinChInfo(-1, -1, false));
            fake.set(target, SlotQHSItemCache::DATA_MUTE_ENABLED, JVariant(1u));
            fake.set(target, SlotQHSItemCache::DATA_MUTE_ON, JVariant(0u));
        }
    }
    View_SettingSlotSetup* open()
    {
        if (!openSlotPage("View_SettingSlotSetup", {{"_TabPage", 3}})) {
            return nullptr;
        }
        c.settle();
        QCoreApplication::processEvents();
        return slotPageOf<View_SettingSlotSetup>("View_SettingSlotSetup");
    }
    // Null when the page finds no row for the target, as after scrolling it away. Tests ask for
    // the row again after a change of tab instead of keeping the old pointer.
    Widget_SlotQHSListCell* rowOf(View_SettingSlotSetup* page, uint32_t target)
    {
        Widget_SlotQHSListCell* row = nullptr;
        SlotQHSItemCache* item = nullptr;
        (void)page->findCellByTarget(target, row, item);
        return row;
    }
    // The clock moves first, then the page's check timer is fired by hand. sendEvent handles the
    // event before it returns, so the effect can be checked right after and no real time has to
    // pass.
    void tick(View_SettingSlotSetup* page, unsigned int advanceMs)
    {
        g_now += advanceMs;
        QTimerEvent event(page->checkTimerId());
        QCoreApplication::sendEvent(page, &event);
    }
    std::vector<uint32_t> order(View_SettingSlotSetup* page)
    {
        std::vector<uint32_t> targets;
        for (const SlotQHSItemCache& item : page->speakerList()) {
            targets.push_back(item.target());
        }
        return targets;
    }
};

}  // namespace

TEST_F(SpeakerPane, OneRowPerSpeakerAndTheTabsTimers)
{
    // The model lists the speakers when the page asks it to.
    fake.autoList = false;
    speakers(3);
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->speakerTable());
    EXPECT_EQ(3u, page->speakerList().size());
    EXPECT_EQ(3, page->speakerTable()->liveCellCount());
    EXPECT_NE(nullptr, rowOf(page, 7));
    EXPECT_NE(0, page->meterTimerId());
    EXPECT_NE(0, page->checkTimerId());
    // Lines are counted by rounding up to whole rows of 51: 0 gives 0, 1 gives 1, and 52 runs one
    // into the second row, giving 2.
    EXPECT_EQ(1u, page->speakerTable()->calcLine(1));
    EXPECT_EQ(0u, page->speakerTable()->calcLine(0));
    EXPECT_EQ(2u, page->speakerTable()->calcLine(52));

    ASSERT_EQ(0u, page->setOpenOption({{"_TabPage", 0}}));
    c.settle();
    // 0 is the id of no timer: leaving the speaker tab stops both.
    EXPECT_EQ(0, page->meterTimerId());
    EXPECT_EQ(0, page->checkTimerId());
}

TEST_F(SpeakerPane, PressingARowSelectsNothingAndFocusGoesToTheTable)
{
    speakers(3);
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    Widget_SlotQHSListCell* row = rowOf(page, 6);
    ASSERT_NE(nullptr, row);
    emit row->pressed(row, row->index());
    unsigned int index = 0;
    (void)page->speakerList().getSelected(index);
    EXPECT_EQ(0xFFFFFFFFu, index);
    c.hub.forgetFocusedView();
    EXPECT_EQ(0x80000000u, page->setDefaultFocus());
}

TEST_F(SpeakerPane, HeadersSortAndCarryTheirMarks)
{
    speakers(4);
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(4, page->headerButtons().size());
    UIWidgets::PAButton* device = page->headerButtons()[0];
    UIWidgets::PAButton* output = page->headerButtons()[1];
    UIWidgets::PAButton* mute = page->headerButtons()[2];
    EXPECT_EQ(QStringLiteral("Mute     "), mute->title());
    EXPECT_FALSE(mute->clickable());

    page->releaseListHeaderButton(device);
    // The first press sorts ids upward: 0xFD of target 8 comes first, 0x100 of target 5 last.
    EXPECT_EQ((std::vector<uint32_t>{8, 7, 6, 5}), order(page));
    EXPECT_EQ(261, page->sortMarkX(*device));
    // -1 means that the header carries no mark.
    EXPECT_EQ(-1, page->sortMarkX(*output));
    EXPECT_FALSE(page->speakerList().sortReverse());
    // The same header again turns the order round; the other header below starts forward again.
    page->releaseListHeaderButton(device);
    EXPECT_EQ((std::vector<uint32_t>{5, 6, 7, 8}), order(page));
    EXPECT_TRUE(page->speakerList().sortReverse());
    page->releaseListHeaderButton(output);
    EXPECT_FALSE(page->speakerList().sortReverse());
    EXPECT_EQ(116, page->sortMarkX(*output));
    EXPECT_EQ(-1, page->sortMarkX(*device));
    EXPECT_EQ(-1, page->sortMarkX(*mute));
}

TEST_F(SpeakerPane, AdjustedOffsetKeepsARowInView)
{
    struct Case {
        int offset;
        int height;
        int row;
        int result;
    };
    // Height 204 is four rows of 51. A row at 153 ends just at 204 and answers its place in the
    // view, 153 - 0. One at 154 would end at 205, and its answer is 102 less, 52. A row above the
    // view answers a negative place: 51 - 102 = -51.
    for (const Case& k : {Case{0, 204, 153, 153}, Case{0, 204, 154, 52}, Case{102, 204, 51, -51}}) {
        EXPECT_EQ(k.result, View_SettingSlotSetup::adjustedOffsetInView(k.offset, k.height, k.row))
            << k.offset << " " << k.row;
    }
}

TEST_F(SpeakerPane, MuteStaysPendingForItsWindowOrUntilTheSpeakerAnswers)
{
    speakers(2);
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    Widget_SlotQHSListCell* row = rowOf(page, 5);
    ASSERT_NE(nullptr, row);
    row->muteButton()->press();
    row->muteButton()->release();
    EXPECT_EQ((std::vector<Call>{{5, 1}}), fake.mutes);
    // The button shows 1 while the request waits for an answer; 0 is off and 2 is on.
    EXPECT_EQ(1u, row->muteButton()->muteState());
    tick(page, 900);
    EXPECT_EQ(1u, row->muteButton()->muteState());
    // This makes 1000 ms since the press: the window is over without an answer, so the button goes
    // back to off, the state the feed still holds.
    tick(page, 100);
    EXPECT_EQ(0u, row->muteButton()->muteState());
    EXPECT_TRUE(page->muteStartTimes().isEmpty());

    // The speaker's answer clears the pending look at once.
    Widget_SlotQHSListCell* other = rowOf(page, 6);
    ASSERT_NE(nullptr, other);
    other->muteButton()->press();
    fake.set(6, SlotQHSItemCache::DATA_MUTE_ON, JVariant(1u));
    ASSERT_EQ(0u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", 6}, {"_eDataIndex", 36}}));
    EXPECT_EQ(2u, other->muteButton()->muteState());
    // The answer ends the pending look but not the entry of the start time, which is still there.
    EXPECT_EQ(1, page->muteStartTimes().size());
}

TEST_F(SpeakerPane, IdentifyRepeatsEveryThreeSecondsAndIsNeverLeftOn)
{
    speakers(2);
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    Widget_SlotQHSListCell* row = rowOf(page, 5);
    ASSERT_NE(nullptr, row);
    row->identifyButton()->press();
    // 70 ticks of 100 ms make 7 s. On is sent at the press and again at 3 s and 6 s; the release
    // sends the closing off.
    for (int t = 0; t < 70; ++t) {
        tick(page, 100);
    }
    row->identifyButton()->release();
    EXPECT_EQ((std::vector<Call>{{5, 1}, {5, 1}, {5, 1}, {5, 0}}), fake.identifies);

    // Another tab while held.
    row = rowOf(page, 6);
    ASSERT_NE(nullptr, row);
    fake.identifies.clear();
    row->identifyButton()->press();
    // The button is not released here, so leaving the tab has to send the off itself.
    ASSERT_EQ(0u, page->setOpenOption({{"_TabPage", 1}}));
    c.settle();
    EXPECT_EQ((std::vector<Call>{{6, 1}, {6, 0}}), fake.identifies);

    // The page closes while held.
    ASSERT_EQ(0u, page->setOpenOption({{"_TabPage", 3}}));
    c.settle();
    row = rowOf(page, 6);
    ASSERT_NE(nullptr, row);
    fake.identifies.clear();
    row->identifyButton()->press();
    c.close("LayerService");
    EXPECT_EQ((std::vector<Call>{{6, 1}, {6, 0}}), fake.identifies);
}

TEST_F(SpeakerPane, IdentifyEndsWhenTheRowScrollsOutOfTheHeldRows)
{
    // More speakers than the table holds rows for, so that scrolling can take a row away from its
    // speaker.
    speakers(24);
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    // Equal items may change places in the unsorted list: the first held row.
    auto* row = dynamic_cast<Widget_SlotQHSListCell*>(page->speakerTable()->tableCell(0));
    ASSERT_NE(nullptr, row);
    ASSERT_NE(nullptr, row->getSlotQHSItemCache());
    const uint32_t target = row->getSlotQHSItemCache()->target();
    row->identifyButton()->press();
    // Scrolls 18 rows of 51 down, far enough for the pressed row to leave its speaker.
    page->speakerTable()->setOffsetValue(18 * 51);
    ASSERT_TRUE(viewtest::waitFor([&] { return rowOf(page, target) == nullptr; }));
    // A full repeat interval passes: a speaker still held would be sent on again, but with its row
    // gone it gets off and its entry is dropped.
    tick(page, 3000);
    EXPECT_EQ((std::vector<Call>{{target, 1}, {target, 0}}), fake.identifies);
    EXPECT_TRUE(page->identifyTimes().isEmpty());
}

TEST_F(SpeakerPane, SummaryOfAllSpeakersIsReadOncePerTick)
{
    speakers(2);
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    // A listed speaker that lost its connection does not count.
    fake.set(6, SlotQHSItemCache::DATA_ALERT, JVariant(1u));
    fake.set(6, SlotQHSItemCache::DATA_CONNECTION, JVariant(0u));
    // indicateQhsMeter reads the speakers and keeps the summary that the getters answer from.
    // Target 6 has an alert but connection 0, so it is left out.
    ASSERT_EQ(0u, page->indicateQhsMeter());
    EXPECT_FALSE(page->isAlertQhsAll());
    // A connection of 2 counts as connected, but the alert shows only after the next
    // indicateQhsMeter.
    fake.set(6, SlotQHSItemCache::DATA_CONNECTION, JVariant(2u));
    fake.set(5, 18, JVariant(1u));
    // The tab buttons and the summary ask what the last tick read: a paint
    // of the page reads no speaker.
    page->repaint();
    EXPECT_FALSE(page->isAlertQhsAll());
    EXPECT_FALSE(page->isAES67Mode(4));
    ASSERT_EQ(0u, page->indicateQhsMeter());
    EXPECT_TRUE(page->isAlertQhsAll());
    EXPECT_TRUE(page->isAES67Mode(4));
    EXPECT_FALSE(page->isDeviceLock(4));
    EXPECT_EQ(QStringLiteral("Alert occurred"),
              QString::fromUtf8(page->getUnitStatusMessage(4).toString(nullptr)));

    // A changed set of speakers rebuilds the list.
    fake.autoList = false;
    speakers(3);
    // The value has to be 4, the target of the speakers as a whole; 3 is refused below.
    EXPECT_EQ(0u, page->eventNotification({{"_ChangedQHSDevice", 4u}}));
    EXPECT_EQ(3u, page->speakerList().size());
    EXPECT_EQ(0x80000000u, page->eventNotification({{"_ChangedQHSDevice", 3u}}));
}
