// A speaker row on the slot setup page's speaker tab: the press wait, the
// text lines, version mode, the mute key's four looks, identify requests,
// indicators and the patch widgets.
#include "SlotPagesSupport.h"

#include <QMouseEvent>
#include <QTimerEvent>

#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "TavrinGUI/Setting/Widget_SlotQHSListCell.h"
#include "UI/GUIWidget/PABase.h"

using namespace slottest;
using TAVRIN::SlotQHSItemCache;
using TAVRIN::Widget_SlotQHSListCell;

namespace {

// The target and the requested on state. The middle argument of the callbacks is left out, so no
// expectation here depends on it.
typedef std::pair<uint32_t, bool> Request;

// Stands in for the row's owner. It stores each call in order and answers 0, so comparing a whole
// vector checks the target, the value, the order and the number of requests at once.
class Requests : public Widget_SlotQHSListCell::ICallBack {
public:
    unsigned int setMute(uint32_t target, unsigned int, bool on) override
    {
        mutes.push_back({target, on});
        return 0;
    }
    unsigned int setIdentify(uint32_t target, unsigned int, bool on) override
    {
        identifies.push_back({target, on});
        return 0;
    }
    std::vector<Request> mutes;
    std::vector<Request> identifies;
};

class SpeakerRow : public SlotPageTest {
protected:
    void SetUp() override
    {
        SlotPageTest::SetUp();
        // Device 5 has the id 0x00A, a first patch channel and an empty second one, given as -1,
        // -1. The tests read all three back from the row, so they depend on these values.
        fake.speaker(5, "QHS24-E", 0x00A, TAVRIN::TavrinChInfo(9, 2, false), TAVRIN::TavrinChInfo(-1, -1, false));
        fake.set(5, SlotQHSItemCache::DATA_MUTE_ENABLED, JVariant(1u));
        fake.set(5, SlotQHSItemCache::DATA_MUTE_ON, JVariant(0u));
        ASSERT_TRUE(openSlotPage("View_SettingSlotSetup", {{"_TabPage", 0}}));
        host = slotPageOf<TAVRIN::View_SettingSlotSetup>("View_SettingSlotSetup");
        ASSERT_NE(nullptr, host);
        item.reset(new SlotQHSItemCache);
        // The target ties the cache item to the fake speaker 5, and it is also the number that
        // comes back in each recorded request.
        item->setTarget(5);
    }
    void TearDown() override
    {
        // The row was built with a raw pointer to the item and with the page as host, so it has to
        // go first, then the item, and last whatever the base class tears down.
        row.reset();
        item.reset();
        SlotPageTest::TearDown();
    }
    Widget_SlotQHSListCell& make()
    {
        // Builds a new row on the same item each time. The returned reference stays good until the
        // next make() or TearDown().
        row.reset(new Widget_SlotQHSListCell(host, 0, item.get(), &requests));
        row->show();
        return *row;
    }
    void press(const QPoint& at)
    {
        // The event names the left button both as the cause and as held down. A move has no
        // causing button but still holds the left one, and a release has it as the cause with none
        // held. sendEvent() runs the handler before it returns, so the event can live on the
        // stack.
        QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &event);
    }
    void move(const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &event);
    }
    void release(const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &event);
    }
    // The press wait ends, as its timer would.
    void waitEnds()
    {
        // The event carries the id of the row's own wait timer, so this belongs between a press
        // and its release. It spares the test the real 120 ms.
        QTimerEvent event(row->waitTimerId());
        QCoreApplication::sendEvent(row.get(), &event);
    }
    TAVRIN::View_SettingSlotSetup* host = nullptr;
    std::unique_ptr<SlotQHSItemCache> item;
    std::unique_ptr<Widget_SlotQHSListCell> row;
    Requests requests;
};

}  // namespace

TEST_F(SpeakerRow, PressWaitsSoThatADragCanScroll)
{
    Widget_SlotQHSListCell& r = make();
    // Both signals write into one list, so the comparisons below also prove that pressed comes
    // before released.
    std::vector<std::string> seen;
    QObject::connect(&r, &Widget_SlotQHSListCell::pressed, [&] { seen.push_back("pressed"); });
    QObject::connect(&r, &Widget_SlotQHSListCell::released, [&] { seen.push_back("released"); });
    EXPECT_EQ(120u, r.scrollWaitTime());

    // A tap shorter than the wait: both at release.
    press({100, 20});
    // During the wait nothing is emitted, because the touch may still turn into a scroll.
    EXPECT_EQ(Widget_SlotQHSListCell::PRESS_WAITING, r.pressState());
    EXPECT_TRUE(seen.empty());
    release({100, 20});
    EXPECT_EQ((std::vector<std::string>{"pressed", "released"}), seen);

    // A hold: pressed when the wait ends, released at release.
    seen.clear();
    press({100, 20});
    waitEnds();
    EXPECT_EQ((std::vector<std::string>{"pressed"}), seen);
    release({100, 20});
    EXPECT_EQ((std::vector<std::string>{"pressed", "released"}), seen);

    // 10 pixels is still a tap, 11 a drag.
    struct Case {
        QPoint to;
        size_t events;
    };
    // The distance is the sum of both axes. From (100, 20) to (106, 24) is 6 + 4 = 10, so the tap
    // gives its two signals; to (106, 25) it is 6 + 5 = 11 and neither is emitted. Both ways the
    // row must end idle, ready for the next press.
    for (const Case& k : {Case{{106, 24}, 2}, Case{{106, 25}, 0}}) {
        seen.clear();
        press({100, 20});
        move(k.to);
        release(k.to);
        EXPECT_EQ(k.events, seen.size()) << k.to.x() << "," << k.to.y();
        EXPECT_EQ(Widget_SlotQHSListCell::PRESS_IDLE, r.pressState());
    }

    seen.clear();
    // With a wait of 0 the press emits at once, without any timer event.
    r.setScrollWaitTime(0);
    press({100, 20});
    EXPECT_EQ((std::vector<std::string>{"pressed"}), seen);
    release({100, 20});
}

TEST_F(SpeakerRow, TextLinesAndVersionMode)
{
    Widget_SlotQHSListCell& r = make();
    EXPECT_EQ(QStringLiteral("[00A] QHS24-E"), r.firstLine());
    // isVisibleTo() asks whether the control would show if the row did, so the result does not
    // depend on the page being on screen.
    EXPECT_TRUE(r.limitIndicator()->isVisibleTo(&r));
    EXPECT_TRUE(r.identifyButton()->isVisibleTo(&r));
    EXPECT_TRUE(r.muteButton()->isVisibleTo(&r));
    EXPECT_FALSE(r.progressIndicator()->isVisibleTo(&r));
    EXPECT_EQ(0, r.progressTimerId());

    // 0x1000 no longer fits the three hex digits of the bracket. The whole line goes blank, model
    // name included, instead of showing a shortened id.
    fake.set(5, SlotQHSItemCache::DATA_DEVICE_ID, JVariant(0x1000u));
    ASSERT_EQ(0u, r.refresh(false));
    EXPECT_EQ(QString(), r.firstLine());

    // A model the list does not know: grey, no controls, a turning spinner.
    fake.set(5, SlotQHSItemCache::DATA_DEVICE_ID, JVariant(0x00Au));
    // The id was put back just before, so the unknown model name is the one thing that can empty
    // the line here.
    fake.setText(5, SlotQHSItemCache::DATA_MODEL_NAME, "QHS99-E");
    ASSERT_EQ(0u, r.refresh(false));
    EXPECT_EQ(QString(), r.firstLine());
    EXPECT_FALSE(r.identifyButton()->isVisibleTo(&r));
    EXPECT_FALSE(r.muteButton()->isVisibleTo(&r));
    EXPECT_FALSE(r.patchWidget(0)->isVisibleTo(&r));
    EXPECT_TRUE(r.progressIndicator()->isVisibleTo(&r));
    EXPECT_NE(0, r.progressTimerId());

    // Version mode hides the indicators of a connected speaker.
    fake.setText(5, SlotQHSItemCache::DATA_MODEL_NAME, "QHS24-E");
    // The mode is set on the cache item, and the row picks it up when the item is attached again.
    // The model is known once more, so the spinner's timer has stopped too and its id is back to
    // 0.
    item->setVersionMode(true);
    ASSERT_EQ(0u, r.attachSlotQHSItemCache(0, item.get()));
    EXPECT_TRUE(r.versionMode());
    EXPECT_FALSE(r.limitIndicator()->isVisibleTo(&r));
    EXPECT_TRUE(r.identifyButton()->isVisibleTo(&r));
    EXPECT_EQ(0, r.progressTimerId());
}

TEST_F(SpeakerRow, MuteKeySendsOneRequestAndShowsThePendingLook)
{
    Widget_SlotQHSListCell& r = make();
    Widget_SlotQHSListCell::Mute4StateButton* mute = r.muteButton();
    ASSERT_NE(nullptr, mute);
    // The state is two bits: 1 for a pending change and 2 for mute on. The four looks are
    // therefore 0 off, 1 off and pending, 2 on, 3 on and pending.
    EXPECT_EQ(0u, mute->muteState());
    // The second push comes while the first request is still pending, so it sends nothing and the
    // list holds one entry.
    mute->press();
    mute->release();
    mute->press();
    mute->release();
    EXPECT_EQ((std::vector<Request>{{5, true}}), requests.mutes);
    EXPECT_EQ(1u, mute->muteState());
    EXPECT_TRUE(mute->isHandled());

    // The speaker reports mute on: the pending bit stays until the page ends it.
    fake.set(5, SlotQHSItemCache::DATA_MUTE_ON, JVariant(1u));
    // The refresh changes just the on bit: 1 becomes 3. setMuteButton(false) then takes the
    // pending bit away and leaves 2.
    ASSERT_EQ(0u, r.refresh(false));
    EXPECT_EQ(3u, mute->muteState());
    ASSERT_EQ(0u, r.setMuteButton(false));
    EXPECT_EQ(2u, mute->muteState());
    // 4 lies outside the two bits, so it is refused with an error code and the look stays at 2.
    EXPECT_EQ(0x80000000u, mute->changeMuteState(4));
    EXPECT_EQ(2u, mute->muteState());
    // With mute on and a change pending, a refresh that finds it off again.
    ASSERT_EQ(0u, r.setMuteButton(true));
    // The state is 3 at this point; losing the on bit gives 1, with the change still pending.
    fake.set(5, SlotQHSItemCache::DATA_MUTE_ON, JVariant(0u));
    ASSERT_EQ(0u, r.refresh(false));
    EXPECT_EQ(1u, mute->muteState());
}

TEST_F(SpeakerRow, IdentifyIndicatorsAndPatches)
{
    Widget_SlotQHSListCell& r = make();
    // Identify follows the finger: on at the press, off at the release. Unlike the mute key it
    // sends two requests for one push.
    r.identifyButton()->press();
    r.identifyButton()->release();
    EXPECT_EQ((std::vector<Request>{{5, true}, {5, false}}), requests.identifies);

    const auto image = [](UIWidgets::PABase* base) { return QString::fromLatin1(base->state().info.background); };
    EXPECT_EQ(QStringLiteral(":/Setting/Slot/slot_qhs_list_limit_off"), image(r.limitIndicator()));
    fake.set(5, SlotQHSItemCache::DATA_LIMIT, JVariant(1u));
    fake.set(5, SlotQHSItemCache::DATA_SIGNAL, JVariant(1u));
    // updateMeters() alone brings both pictures up to date, with no refresh() in between.
    ASSERT_EQ(0u, r.updateMeters());
    EXPECT_EQ(QStringLiteral(":/Setting/Slot/slot_qhs_list_limit_on"), image(r.limitIndicator()));
    EXPECT_EQ(QStringLiteral(":/Setting/Slot/slot_qhs_list_signal_on"), image(r.signalIndicator()));
    EXPECT_EQ(1, item->meterState(0));

    Widget_SlotQHSListCell::PatchChWidget* first = r.patchWidget(0);
    Widget_SlotQHSListCell::PatchChWidget* second = r.patchWidget(1);
    // The two patch widgets sit side by side without a gap: 455 + 79 = 534.
    EXPECT_EQ(QRect(455, 0, 79, 51), first->geometry());
    EXPECT_EQ(QRect(534, 0, 79, 51), second->geometry());
    EXPECT_TRUE(first->categoryText().startsWith(QLatin1String("AUX"))) << first->categoryText().toStdString();
    EXPECT_EQ(QStringLiteral("--------"), second->categoryText());
    EXPECT_EQ(QStringLiteral("--------"), second->nameText(nullptr));
    EXPECT_EQ(QString(), second->chipImage());
    const QString colour =
        QString::fromStdString(TAVRIN::TavrinChInfo(9, 2, false).toString(TAVRIN::TavrinChInfo::STR_ADDRESS_WITH_ROOT)) +
        QStringLiteral("/Label:0/Color:0");
    // The old colour is kept and written back at the end, so the change does not outlast this test
    // on the console.
    const JVariant before = c.get(colour);
    ASSERT_EQ(0u, c.set(colour, JVariant("", 16)));
    c.settle();
    EXPECT_EQ(QStringLiteral(":/Common/ChNamePlate/cnp_small_color_gray"), first->chipImage());
    (void)c.set(colour, before);
    c.settle();
}
