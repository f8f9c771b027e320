// The automixer page on the test console: strip places, addresses, the
// bypass keys, the weight bar and LED, the blink clock, the group pop-up,
// the weight keypad and the focus.
#include "ServicePagesSupport.h"

#include <QApplication>
#include <QTimerEvent>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Service/TavrinAutomixerChOnBlinkTimer.h"
#include "TavrinGUI/Service/View_ServiceAutoMixer.h"
#include "TavrinGUI/Service/Widget_AutoMixerChBase.h"
#include "TavrinGUI/Service/Widget_AutomixerOnButton.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/PABase.h"

using namespace servicepages;
using TAVRIN::TavrinAutomixerChOnBlinkTimer;
using TAVRIN::View_ServiceAutoMixer;
using TAVRIN::Widget_AutoMixerChBase;
using TAVRIN::Widget_AutomixerOnButton;

namespace {

// Master:0 is the bypass of group a and Master:1 that of group b, matching the values 0 and 1 of a
// channel's Group.
const char* const kBypassA = "/Setup/Automixer:0/Master:0/Bypass:0";
const char* const kBypassB = "/Setup/Automixer:0/Master:1/Bypass:0";

QString channelParameter(int id, const char* leaf)
{
    // Id 3 with "Weight" gives /Mixing/InputChannel:3/AutoMixer:0/Weight:0.
    return QStringLiteral("/Mixing/InputChannel:%1/AutoMixer:0/%2:0").arg(id).arg(QLatin1String(leaf));
}

// A slot without data and a null address both come back as an empty string, so a comparison fails
// instead of crashing.
QString addressOf(const UIWidgets::PAWidget& widget, unsigned int slot)
{
    ModelFramework::IModelData* data = widget.modelData(slot);
    const char* address = data != nullptr ? data->address(nullptr) : nullptr;
    return address != nullptr ? QString::fromLatin1(address) : QString();
}

// Keeps 26 tree values, three for each of eight channels and the two bypasses, and writes them
// back afterwards, since later tests share the console and its tree.
class AutoMixerPage : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        for (int id = 0; id < 8; ++id) {
            for (const char* leaf : {"On", "Group", "Weight"}) {
                kept.push_back({channelParameter(id, leaf), JVariant()});
            }
        }
        kept.push_back({QString::fromLatin1(kBypassA), JVariant()});
        kept.push_back({QString::fromLatin1(kBypassB), JVariant()});
        // Read before the assertions below: TearDown() runs even when SetUp() fails, and would
        // otherwise write empty values into the tree.
        for (auto& k : kept) {
            k.second = c.get(k.first);
        }
        ASSERT_TRUE(openPage("View_ServiceAutoMixer"));
        page = pageOf<View_ServiceAutoMixer>("View_ServiceAutoMixer");
        ASSERT_NE(nullptr, page);
    }
    void TearDown() override
    {
        c.close("LayerLibrarySub");
        for (const auto& k : kept) {
            (void)c.set(k.first, k.second);
        }
        c.settle();
        ServiceTest::TearDown();
    }
    // Looks a strip up by its channel id, not by its place in strips(), and returns null when no
    // strip has that id.
    Widget_AutoMixerChBase* strip(int id)
    {
        for (Widget_AutoMixerChBase* s : page->strips()) {
            if (s->ChInfo().getId() == id) {
                return s;
            }
        }
        return nullptr;
    }
    std::vector<std::pair<QString, JVariant>> kept;
    View_ServiceAutoMixer* page = nullptr;
};

}  // namespace

TEST_F(AutoMixerPage, EightStripsStandSideBySideInsideTheFrame)
{
    ASSERT_EQ(8, page->strips().size());
    ASSERT_EQ(8, page->weightLabels().size());
    for (int id = 0; id < 8; ++id) {
        Widget_AutoMixerChBase* s = strip(id);
        ASSERT_NE(nullptr, s) << id;
        // A strip is 78 wide on a pitch of 80, leaving a gap of 2. Strip 7 starts at 94 + 560 =
        // 654 and ends at 732, as checked after the loop; right() is the last column inside, hence
        // the + 1 there.
        EXPECT_EQ(QRect(94 + 80 * id, 76, 78, 340), s->geometry()) << id;
        ASSERT_NE(nullptr, s->namePlate());
        EXPECT_EQ(id == 0 ? 4u : id == 7 ? 8u : 0u, s->namePlate()->roundedCorner()) << id;
        ASSERT_NE(nullptr, page->weightLabels().at(id));
        EXPECT_EQ(s, page->weightLabels().at(id)->parentWidget()) << id;
    }
    EXPECT_EQ(732, strip(7)->geometry().right() + 1);
    QString title;
    EXPECT_EQ(0u, page->getBookmarkTitle(title));
    EXPECT_EQ(QStringLiteral("AUTOMIXER"), title);
}

TEST_F(AutoMixerPage, EveryWidgetOfAStripNamesItsOwnChannel)
{
    Widget_AutoMixerChBase* s = strip(3);
    ASSERT_NE(nullptr, s);
    TAVRIN::Widget_FocusableLabel* label = page->weightLabels().at(3);
    EXPECT_EQ(QStringLiteral("/Mixing/InputChannel:3/AutoMixer:0/Weight:0"), addressOf(*label, 0));
    EXPECT_TRUE(label->objectName().startsWith(QLatin1String("WeightLabel_"))) << label->objectName().toStdString();
    EXPECT_EQ(channelParameter(3, "Weight"), addressOf(*s->weightBar(), 0));
    EXPECT_EQ(channelParameter(3, "Group"), addressOf(*s->groupButton(), 0));
    // The gain meter is bound to On because On decides its bar image; which meter it reads is set
    // by the accessor's index and kind, checked below.
    EXPECT_EQ(channelParameter(3, "On"), addressOf(*s->gainMeter(), 0));
    ASSERT_NE(nullptr, s->onButton());
    EXPECT_EQ(QRect(9, 0, 60, 30), s->onButton()->geometry());
    // The key takes four values in this slot order: its own On and Group, then both bypasses. Both
    // are bound because Group decides which of them counts.
    EXPECT_EQ(channelParameter(3, "On"), addressOf(*s->onButton(), 0));
    EXPECT_EQ(channelParameter(3, "Group"), addressOf(*s->onButton(), 1));
    EXPECT_EQ(QString::fromLatin1(kBypassA), addressOf(*s->onButton(), 2));
    EXPECT_EQ(QString::fromLatin1(kBypassB), addressOf(*s->onButton(), 3));
    EXPECT_EQ(3u, s->gainMeter()->meterAccessor().index());
    EXPECT_EQ(22u, s->gainMeter()->meterAccessor().kind());
    ASSERT_NE(nullptr, s->levelMeter());
    EXPECT_EQ(QRect(33, 40, 14, 8), s->levelMeter()->geometry());
    EXPECT_EQ(3u, s->levelMeter()->meterAccessor().index());
    EXPECT_EQ(21u, s->levelMeter()->meterAccessor().kind());
}

TEST_F(AutoMixerPage, BypassKeysShowTheirGroupsStateAndWriteIt)
{
    UIWidgets::PAButton* a = page->bypassButton(0);
    UIWidgets::PAButton* b = page->bypassButton(1);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(QRect(736, 158, 52, 52), a->geometry());
    EXPECT_EQ(QRect(736, 258, 52, 52), b->geometry());
    EXPECT_EQ(QStringLiteral("a"), a->title());
    EXPECT_EQ(QStringLiteral("b"), b->title());

    ASSERT_EQ(0u, c.set(QString::fromLatin1(kBypassA), JVariant(1)));
    c.settle();
    EXPECT_EQ(1, a->currentState());
    EXPECT_STREQ(":/Common/Button/bt_small_on", View_ServiceAutoMixer::bypassFace(a->currentState(), false));
    EXPECT_STREQ("#181818", View_ServiceAutoMixer::bypassTextColour(a->currentState()));
    EXPECT_STREQ(":/Common/Button/bt_small_on_handled", View_ServiceAutoMixer::bypassFace(1, true));
    EXPECT_STREQ(":/Common/Button/bt_small_off_handled", View_ServiceAutoMixer::bypassFace(0, true));
    const QImage on = grabbed(*a);
    tap(a);
    c.settle();
    EXPECT_EQ(0u, c.get(QString::fromLatin1(kBypassA)).toUInt32(nullptr));
    EXPECT_EQ(0, a->currentState());
    EXPECT_STREQ("#dadada", View_ServiceAutoMixer::bypassTextColour(a->currentState()));
    EXPECT_NE(on, grabbed(*a));
    // Group b's bypass is not written in this test, so this holds only when the tree starts with
    // it at 0.
    EXPECT_EQ(0u, c.get(QString::fromLatin1(kBypassB)).toUInt32(nullptr));
}

TEST_F(AutoMixerPage, WeightBarMarkerFollowsTheWeightWithinItsRange)
{
    struct Case {
        int weight;
        int maximum;
        int row;
    };
    // With 88 rows the marker runs from row 0 at the maximum to row 87 at -3000, and lower weights
    // stay in row 87. -750 is halfway down the span of 4500: 87 / 2 = 43.5, expected as row 44. A
    // maximum of -3000 or less leaves no span, and the answer is -1.
    const Case cases[] = {{-3000, 1500, 87}, {-10000, 1500, 87}, {1500, 1500, 0},
                          {-750, 1500, 44}, {0, -3000, -1},      {0, -4000, -1}};
    for (const Case& k : cases) {
        EXPECT_EQ(k.row, Widget_AutoMixerChBase::weightMarkerRow(k.weight, k.maximum, 88))
            << k.weight << " of " << k.maximum;
    }
    // On screen: the fill reaches the marker row of the tree's weight.
    Widget_AutoMixerChBase* s = strip(2);
    ASSERT_NE(nullptr, s);
    // The marker reaches row 0 only if the tree's maximum for this weight is 1500 as well; the
    // fill then goes down to row 87.
    ASSERT_EQ(0u, c.set(channelParameter(2, "Weight"), JVariant(1500)));
    c.settle();
    QImage top = grabbed(*s->weightBar());
    EXPECT_EQ(QColor("#808080").rgb(), top.pixel(10, 0));
    EXPECT_EQ(QColor("#6e6e6e").rgb(), top.pixel(8, 87));
    ASSERT_EQ(0u, c.set(channelParameter(2, "Weight"), JVariant(-10000)));
    c.settle();
    QImage bottom = grabbed(*s->weightBar());
    EXPECT_EQ(QColor("#808080").rgb(), bottom.pixel(10, 87));
    EXPECT_NE(QColor("#6e6e6e").rgb(), bottom.pixel(8, 40));
}

TEST_F(AutoMixerPage, LevelLedColourByLevel)
{
    struct Case {
        bool running;
        int db;
        const char* image;
    };
    // Red starts at 0, green covers -90 to -1, and anything lower shows the base image. A meter
    // that is not running shows base even at 0. The values sit on both sides of each limit to pin
    // it.
    const Case cases[] = {{true, 0, "red"},    {true, 6, "red"},     {true, -1, "green"},
                          {true, -90, "green"}, {true, -91, "base"}, {false, 0, "base"}};
    for (const Case& k : cases) {
        EXPECT_EQ(QStringLiteral(":/Service/AutoMixer/automixer_led_level_") + k.image,
                  QString::fromLatin1(Widget_AutoMixerChBase::LevelMeter::imageFor(k.running, k.db)))
            << k.running << " " << k.db;
    }
}

TEST_F(AutoMixerPage, OnKeyBlinksOnTheSharedClockWhileItsGroupIsBypassed)
{
    TavrinAutomixerChOnBlinkTimer& clock = TavrinAutomixerChOnBlinkTimer::getInstance();
    // The clock is shared by the whole program, so the counts below are relative to whoever is
    // already using it.
    const int users = clock.users();
    Widget_AutomixerOnButton* one = strip(0)->onButton();
    Widget_AutomixerOnButton* two = strip(1)->onButton();
    ASSERT_NE(nullptr, one);
    ASSERT_NE(nullptr, two);

    // Off keys stay off even with the group bypassed.
    ASSERT_EQ(0u, c.set(QString::fromLatin1(kBypassB), JVariant(1)));
    // Group 1 puts both channels under kBypassB. Their On values have to be 0 at this point, as
    // the tap below is expected to switch the first key on.
    ASSERT_EQ(0u, c.set(channelParameter(0, "Group"), JVariant(1)));
    ASSERT_EQ(0u, c.set(channelParameter(1, "Group"), JVariant(1)));
    c.settle();
    EXPECT_FALSE(one->isBlink());
    EXPECT_EQ(0, one->shownState());

    // One key is switched on by touch and the other through the tree; both ways must register it
    // with the clock.
    tap(one);
    ASSERT_EQ(0u, c.set(channelParameter(1, "On"), JVariant(1)));
    c.settle();
    EXPECT_EQ(1u, c.get(channelParameter(0, "On")).toUInt32(nullptr));
    EXPECT_TRUE(one->isBlink());
    EXPECT_TRUE(one->isRegistered());
    EXPECT_EQ(users + 2, clock.users());
    ASSERT_NE(0, clock.timerId());
    for (int tick = 0; tick < 3; ++tick) {
        // Sent by hand with the clock's own timer id, so the tick is handled before sendEvent()
        // returns and the test does not wait for real time. Both keys must show the same phase
        // after it.
        QTimerEvent event(clock.timerId());
        QCoreApplication::sendEvent(&clock, &event);
        EXPECT_EQ(clock.blinkValue(), one->shownState());
        EXPECT_EQ(one->shownState(), two->shownState());
    }
    // A tick of another timer leaves the phase alone.
    const int phase = clock.blinkValue();
    QTimerEvent stray(clock.timerId() + 1000);
    QCoreApplication::sendEvent(&clock, &stray);
    EXPECT_EQ(phase, clock.blinkValue());

    ASSERT_EQ(0u, c.set(QString::fromLatin1(kBypassB), JVariant(0)));
    c.settle();
    EXPECT_FALSE(one->isRegistered());
    EXPECT_FALSE(two->isRegistered());
    EXPECT_EQ(users, clock.users());
    // The timer stops with its last user, which can be checked only if nobody was registered at
    // the start. stop() on a clock that is not running then fails with 0x80000000.
    if (users == 0) {
        EXPECT_EQ(0, clock.timerId());
        EXPECT_EQ(0x80000000u, clock.stop());
    }
    // Blinking can end in either phase; the key must go back to showing its On value, which is
    // still 1.
    EXPECT_EQ(1, one->shownState());
}

TEST_F(AutoMixerPage, GroupPopupSitsAboveItsButtonAndChoosesTheGroup)
{
    Widget_AutoMixerChBase* s = strip(5);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(QStringLiteral("a"), s->groupButton()->title());
    EXPECT_EQ(0, s->getGroupId());
    tap(s->groupButton());
    ASSERT_NE(nullptr, s->groupPopup());
    const QRect button(s->groupButton()->mapTo(page, QPoint(0, 0)), s->groupButton()->size());
    const QRect popup = menuRect(*s->groupPopup());
    EXPECT_EQ(100, popup.width());
    EXPECT_EQ(button.left() - 20, popup.left());
    // bottom() is the last row inside a QRect, so bottom() + 1 equal to the button's top means
    // that the two touch without gap or overlap.
    EXPECT_EQ(button.top(), popup.bottom() + 1);
    EXPECT_EQ(TAVRIN::Widget_PopupMenu::getHeight(2), popup.height());

    // Acts as a choice of the second entry. The index is written to the tree as the Group value,
    // and the strip takes its group id and title from there.
    emit s->groupPopup()->selected(1);
    c.settle();
    EXPECT_EQ(1u, c.get(channelParameter(5, "Group")).toUInt32(nullptr));
    EXPECT_EQ(1, s->getGroupId());
    EXPECT_EQ(QStringLiteral("b"), s->groupButton()->title());
    // A value outside the names shows "?".
    ASSERT_EQ(0u, c.set(channelParameter(5, "Group"), JVariant(2)));
    c.settle();
    EXPECT_EQ(QStringLiteral("?"), s->groupButton()->title());
    EXPECT_EQ(QStringLiteral("?"), Widget_AutoMixerChBase::getGroupName(-1));
}

TEST_F(AutoMixerPage, SecondTouchOfAWeightOpensTheKeypadOnItsAddress)
{
    TAVRIN::Widget_FocusableLabel* label = page->weightLabels().at(3);
    ASSERT_NE(nullptr, label);
    c.hub.requests.clear();
    emit label->releasedOnFocus(label);
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_KeyboardAutoMixerWeight"));
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->posted);
    // This option tells the keypad which value to edit, so it must carry the address of the
    // touched label.
    EXPECT_EQ(channelParameter(3, "Weight"), request->options.value(QStringLiteral("_MMSAddress")).toString());

    // Without model data the keypad would edit nothing: it is not asked for.
    TAVRIN::Widget_FocusableLabel unbound(page);
    c.hub.requests.clear();
    page->openKeyboard(&unbound);
    page->openKeyboard(nullptr);
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_KeyboardAutoMixerWeight")));
}

TEST_F(AutoMixerPage, FocusGoesToTheSelectedChannelsWeight)
{
    c.hub.forgetFocusedView();
    // Default focus is refused with 0x80000000 until the page is the focused view, which
    // updateFocus() brings about.
    EXPECT_EQ(0x80000000u, page->setDefaultFocus());
    ASSERT_EQ(0u, c.hub.updateFocus());
    ASSERT_TRUE(page->isCurrentFocusedView());
    struct Case {
        TAVRIN::TavrinChInfo channel;
        int label;
    };
    // Inputs 4 and 7 have a strip and focus their own label. Input 8 lies just past the eight
    // strips and CHCAT_ST_IN has none, so both fall back to label 0.
    const Case cases[] = {{viewtest::ch(TAVRIN::TavrinChInfo::CHCAT_INPUT, 4), 4},
                          {viewtest::ch(TAVRIN::TavrinChInfo::CHCAT_INPUT, 7), 7},
                          {viewtest::ch(TAVRIN::TavrinChInfo::CHCAT_INPUT, 8), 0},
                          {viewtest::ch(TAVRIN::TavrinChInfo::CHCAT_ST_IN, 0), 0}};
    for (const Case& k : cases) {
        c.select(k.channel);
        EXPECT_EQ(0u, page->setDefaultFocus());
        // The window's focus child: another test may have left the window inactive.
        EXPECT_EQ(page->weightLabels().at(k.label), page->window()->focusWidget()) << k.label;
    }
}

TEST_F(AutoMixerPage, TreeChangesShowOnTheStripsAndRefreshFollowsThem)
{
    Widget_AutoMixerChBase* s = strip(6);
    ASSERT_NE(nullptr, s);
    const QImage gray = grabbed(*s);
    ASSERT_EQ(0u, c.set(channelParameter(6, "Group"), JVariant(1)));
    c.settle();
    EXPECT_EQ(QStringLiteral("b"), s->groupButton()->title());
    EXPECT_NE(gray, grabbed(*s));
    // The bar image follows On: the group change above leaves the _dis image in place, and setting
    // On to 1 takes it away.
    EXPECT_STREQ(":/Service/AutoMixer/automixer_gain_lvlmtr_value_dis", s->gainMeter()->barImage());
    ASSERT_EQ(0u, c.set(channelParameter(6, "On"), JVariant(1)));
    c.settle();
    EXPECT_STREQ(":/Service/AutoMixer/automixer_gain_lvlmtr_value", s->gainMeter()->barImage());
    EXPECT_EQ(0u, page->eventRefresh());
    EXPECT_EQ(QStringLiteral("b"), s->groupButton()->title());
}
