// The ON key of a strip: what it binds for each channel kind and target bus,
// when it blinks, what a press does while a DCA is off or a mute master is
// on, and the one blink timer of the process.
#include "GuiConsole.h"

#include <QImage>
#include <QPainter>

#include <memory>

#include "TavrinGUI/Common/TavrinChOnBlinkTimer.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinChOnBlinkTimer;
using TAVRIN::Widget_FaderOnButton;

namespace {

// Checks the ON key on the live parameter tree: the names it binds, when it blinks, what a press
// writes and how it shares the blink timer. A test sets values, builds a key with button(), which
// refreshes it once, and then presses it or changes a value and lets gui.notify() carry the change
// over. Tree values and the timer outlast a test, so the fixture resets the values before and
// after each one. kTarget holds the target bus; 0 leaves the key on the channel's own fader.
const char* const kTarget = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";

// shownState() returns an index into this list: 0 is the off look and 1 the on look. The first
// colour of each pair is the background of an unpressed key, which the pixel checks rely on.
QVector<UIWidgets::PaintStateInfo> states()
{
    return {UIWidgets::PaintStateInfo(0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Color, "#202020",
                                      "#404040"),
            UIWidgets::PaintStateInfo(0, "black", nullptr, nullptr, UIWidgets::PaintStateInfo::Color, "#30c030",
                                      "#50e050")};
}

class FaderOnButton : public guitest::WidgetTest {
protected:
    void SetUp() override
    {
        makeBase(200, 100);
        reset();
    }
    void TearDown() override
    {
        // The base class goes first and reset() still writes to the tree afterwards, so gui has to
        // stay usable beyond that call.
        guitest::WidgetTest::TearDown();
        reset();
    }
    // Every value the tests touch back at its default.
    void reset()
    {
        (void)gui.setUInt(kTarget, 0);
        for (int m = 0; m < 6; ++m) {
            (void)gui.set(QString("/Setup/MuteMaster:%1/On:0").arg(m), JVariant(static_cast<unsigned char>(0)));
        }
        // DCAs go back to on, unlike the masters and assignments, which go back to 0. Assignments
        // are cleared for input channel 2 alone, so a test that assigns another channel must add
        // it here.
        for (int d = 0; d < 8; ++d) {
            (void)gui.set(QString("/Mixing/DCA:%1/Fader:0/On:0").arg(d), JVariant(static_cast<unsigned char>(1)));
            (void)gui.set(QString("/Mixing/InputChannel:2/DCAGroup:%1/Assign:0").arg(d),
                          JVariant(static_cast<unsigned char>(0)));
        }
        for (int g = 0; g < 6; ++g) {
            (void)gui.set(QString("/Mixing/InputChannel:2/MuteGroup:%1/Assign:0").arg(g),
                          JVariant(static_cast<unsigned char>(0)));
        }
        for (const char* node : {"InputChannel:2", "StInChannel:1", "FxRtnChannel:0"}) {
            (void)gui.set(QString("/Setup/MuteSafe:0/%1/On:0").arg(node), JVariant(static_cast<unsigned char>(0)));
            (void)gui.set(QString("/Volatile/MuteTemporaryOff:0/%1/On:0").arg(node),
                          JVariant(static_cast<unsigned char>(0)));
        }
        (void)gui.set("/Mixing/InputChannel:2/Fader:0/On:0", JVariant(static_cast<unsigned char>(1)));
        gui.notify();
    }
    // The caller owns the key although base is its parent, so the key has to go before base, which
    // would otherwise delete it too. The refresh is checked with EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    std::unique_ptr<Widget_FaderOnButton> button(const TavrinChInfo& channel,
                                                 Widget_FaderOnButton::Behavior behavior)
    {
        std::unique_ptr<Widget_FaderOnButton> made(
            new Widget_FaderOnButton(base.get(), channel, states(), behavior, 0));
        made->resize(60, 30);
        made->show();
        EXPECT_EQ(0u, made->refreshEvent());
        return made;
    }
    void set(const QString& address, unsigned char value)
    {
        // The top bit alone marks a failure here, so another non-zero result still passes.
        ASSERT_EQ(0u, gui.set(address, JVariant(value)) & 0x80000000u) << address.toStdString();
        gui.notify();
    }
    void press(Widget_FaderOnButton& b)
    {
        b.press();
        b.release();
        gui.notify();
    }
};

}  // namespace

TEST_F(FaderOnButton, BindsTheOnParameterOfTheChannelOrOfTheSendToTheTargetBus)
{
    struct Case {
        int category;
        int id;
        Widget_FaderOnButton::Behavior behavior;
        unsigned int target;
        const char* on;
    };
    // With a target, an input's key moves to the send: 3 gives ToMix:2, 9 and 14 give ToStMix:0
    // and ToStMix:10, two per step, and 16 gives ToFX:1. A target of 20 is cut to 16. Category 4
    // counts on after 32 channels, so id 1 is InputChannel:33. Categories 8, 9 and 11 keep their
    // own parameter whatever the target.
    const Case cases[] = {
        {3, 2, Widget_FaderOnButton::BehaviorSendsOnFader, 0, "/Mixing/InputChannel:2/Fader:0/On:0"},
        {3, 2, Widget_FaderOnButton::BehaviorNormal, 3, "/Mixing/InputChannel:2/Fader:0/On:0"},
        {3, 2, Widget_FaderOnButton::BehaviorSendsOnFader, 3, "/Mixing/InputChannel:2/ToMix:2/On:0"},
        {4, 1, Widget_FaderOnButton::BehaviorSendsOnFader, 9, "/Mixing/InputChannel:33/ToStMix:0/On:0"},
        {5, 1, Widget_FaderOnButton::BehaviorSendsOnFader, 14, "/Mixing/StInChannel:1/ToStMix:10/On:0"},
        {6, 0, Widget_FaderOnButton::BehaviorSendsOnFader, 16, "/Mixing/FxRtnChannel:0/ToFX:1/On:0"},
        {3, 2, Widget_FaderOnButton::BehaviorSendsOnFader, 16, "/Mixing/InputChannel:2/ToFX:1/On:0"},
        {3, 2, Widget_FaderOnButton::BehaviorSendsOnFader, 20, "/Mixing/InputChannel:2/ToFX:1/On:0"},
        {8, 1, Widget_FaderOnButton::BehaviorSendsOnFader, 3, "/Mixing/Group:1/Fader:0/On:0"},
        {9, 4, Widget_FaderOnButton::BehaviorSendsOnFader, 3, "/Mixing/Mix:4/Fader:0/On:0"},
        {11, 0, Widget_FaderOnButton::BehaviorSendsOnFader, 3, "/Setup/Monitor:0/Out:0/On:0"},
        {0, -1, Widget_FaderOnButton::BehaviorNormal, 0, ""},
        {2, -1, Widget_FaderOnButton::BehaviorNormal, 0, ""},
    };
    for (const Case& c : cases) {
        (void)gui.setUInt(kTarget, c.target);
        // The target is delivered before the key is built, so the rows test the first binding and
        // not a later change of bus.
        gui.notify();
        auto b = button(TavrinChInfo(c.category, c.id, false), c.behavior);
        EXPECT_EQ(QString(c.on), b->parameterName(0)) << c.category << " " << c.target;
        if (c.on[0] != '\0') {
            EXPECT_NE(nullptr, b->modelData(0)) << c.on;
        }
        EXPECT_EQ(c.target > 16 ? 16u : c.target, b->getSendsOnFaderTarget());
    }
    // The mute and DCA parameters of an input channel of the second block
    // are those of its place after the first block.
    auto second = button(TavrinChInfo(4, 1, false), Widget_FaderOnButton::BehaviorNormal);
    EXPECT_EQ(QString("/Setup/MuteSafe:0/InputChannel:33/On:0"), second->parameterName(2));
    EXPECT_EQ(QString("/Volatile/MuteTemporaryOff:0/InputChannel:33/On:0"), second->parameterName(3));
    EXPECT_EQ(QString("/Mixing/InputChannel/DCAGroup/Assign"), second->parameterName(6));
    EXPECT_EQ(QString("/Setup/MuteMaster/On"), second->parameterName(1));
    EXPECT_EQ(0, second->getMuteGroup(3));
    EXPECT_EQ(1, second->getMuteGroup(6));
    EXPECT_EQ(2, second->getMuteGroup(8));
    EXPECT_EQ(2, second->getMuteGroup(-1));
}

TEST_F(FaderOnButton, AnEffectReturnCannotFollowASendToAnEffectBus)
{
    (void)gui.setUInt(kTarget, 15);
    gui.notify();
    // Target 15 is the first effect bus, one below the 16 that gives ToFX:1. The blocked key is
    // disabled, so the press below leaves the return's own On at 1.
    auto b = button(TavrinChInfo(6, 0, false), Widget_FaderOnButton::BehaviorSendsOnFader);
    EXPECT_TRUE(b->isFxSendBlocked());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(1, b->shownState());
    press(*b);
    EXPECT_EQ(1u, gui.getUInt("/Mixing/FxRtnChannel:0/Fader:0/On:0"));
    // Drawn state 1 under the grey veil at opacity 0.3.
    QImage picture(60, 30, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    b->render(&picture);
    const QColor corner = picture.pixelColor(1, 1);
    // Red is 68 * 0.7 + 48 * 0.3 = 62 and green is 68 * 0.7 + 192 * 0.3 = 105; the margin of 3
    // leaves room for rounding in the blend.
    EXPECT_NEAR(0x44 * 0.7 + 0x30 * 0.3, corner.red(), 3);
    EXPECT_NEAR(0x44 * 0.7 + 0xc0 * 0.3, corner.green(), 3);
}

TEST_F(FaderOnButton, AChannelOnBehindADCAThatIsOffBlinksAndRefusesPressesUnlessDirect)
{
    set("/Mixing/InputChannel:2/DCAGroup:2/Assign:0", 1);
    set("/Mixing/DCA:2/Fader:0/On:0", 0);
    // The target is 0 after the reset, so BehaviorSendsOnFader also binds the channel's own On and
    // the three behaviours press the same parameter.
    for (auto behavior : {Widget_FaderOnButton::BehaviorNormal, Widget_FaderOnButton::BehaviorSendsOnFader,
                          Widget_FaderOnButton::BehaviorDirect}) {
        auto b = button(TavrinChInfo(3, 2, false), behavior);
        EXPECT_TRUE(b->isDCAChOff());
        EXPECT_TRUE(b->isBlink()) << behavior;
        press(*b);
        const unsigned int on = gui.getUInt("/Mixing/InputChannel:2/Fader:0/On:0");
        EXPECT_EQ(behavior == Widget_FaderOnButton::BehaviorDirect ? 0u : 1u, on) << behavior;
        // The direct press alone gets here. On goes back to 1 because the key built after the loop
        // has to start out blinking.
        if (on == 0) {
            // A channel that is off never blinks.
            EXPECT_FALSE(b->isBlink());
            EXPECT_FALSE(b->isBlinkRegistered());
            set("/Mixing/InputChannel:2/Fader:0/On:0", 1);
        }
    }
    // The DCA switched on again ends the blinking through the change alone.
    auto b = button(TavrinChInfo(3, 2, false), Widget_FaderOnButton::BehaviorNormal);
    EXPECT_TRUE(b->isBlink());
    set("/Mixing/DCA:2/Fader:0/On:0", 1);
    // There is no refreshEvent() call before this: the notify() inside set() has to be enough to
    // clear the cached state and the timer registration.
    EXPECT_FALSE(b->isStateCache(Widget_FaderOnButton::CACHE_DCA_OFF));
    EXPECT_FALSE(b->isBlink());
    EXPECT_FALSE(b->isBlinkRegistered());
}

TEST_F(FaderOnButton, APressOnAMutedChannelTogglesTheTemporaryUnmute)
{
    set("/Mixing/InputChannel:2/MuteGroup:1/Assign:0", 1);
    // The key is built before the master goes on, so blinking has to start from the change itself.
    // Group index 1 answers to master 2 + 1 = 3, since masters 0 and 1 act without an assignment.
    auto b = button(TavrinChInfo(3, 2, false), Widget_FaderOnButton::BehaviorNormal);
    EXPECT_FALSE(b->isBlink());
    set("/Setup/MuteMaster:3/On:0", 1);  // the master of mute group 2 (index 1)
    EXPECT_TRUE(b->isMuteOn());
    EXPECT_TRUE(b->isBlink());
    press(*b);
    EXPECT_EQ(1u, gui.getUInt("/Volatile/MuteTemporaryOff:0/InputChannel:2/On:0"));
    EXPECT_EQ(1u, gui.getUInt("/Mixing/InputChannel:2/Fader:0/On:0"));
    EXPECT_FALSE(b->isBlink());
    EXPECT_EQ(1, b->shownState());
    press(*b);
    EXPECT_EQ(0u, gui.getUInt("/Volatile/MuteTemporaryOff:0/InputChannel:2/On:0"));
    EXPECT_TRUE(b->isBlink());
}

TEST_F(FaderOnButton, WhichMastersSilenceWhichChannels)
{
    struct Case {
        int category;
        int id;
        int master;
        bool safe;
        bool muted;
    };
    // Master 0 silences categories 3 and 5, master 1 silences category 6, and categories 7, 8 and
    // 9 stay unmuted. Mute safe overrides the master. Master 4 belongs to group index 2, to which
    // the reset leaves input channel 2 unassigned, so it mutes nothing.
    const Case cases[] = {
        {3, 2, 0, false, true},  {5, 1, 0, false, true},  {6, 0, 0, false, false}, {6, 0, 1, false, true},
        {3, 2, 1, false, false}, {3, 2, 0, true, false},  {8, 0, 0, false, false}, {8, 0, 1, false, false},
        {9, 0, 0, false, false}, {7, 0, 0, false, false}, {3, 2, 4, false, false},
    };
    for (const Case& c : cases) {
        // Without this, a master or safe flag set by one row would still be on in the next.
        reset();
        set(QString("/Setup/MuteMaster:%1/On:0").arg(c.master), 1);
        const TavrinChInfo channel(c.category, c.id, false);
        if (c.safe) {
            set(QString("/Setup/MuteSafe:0/%1/On:0").arg(QString::fromStdString(channel.toString(1))), 1);
        }
        auto b = button(channel, Widget_FaderOnButton::BehaviorNormal);
        EXPECT_EQ(c.muted, b->isMuteOn()) << c.category << " master " << c.master;
        EXPECT_EQ(c.muted, b->isStateCache(Widget_FaderOnButton::CACHE_MUTED));
    }
}

TEST_F(FaderOnButton, OneTimerForEveryBlinkingButtonAndNoneWhenNoneBlinks)
{
    TavrinChOnBlinkTimer* timer = TavrinChOnBlinkTimer::getInstance();
    // The timer is shared by the process, so a registration left by an earlier test would throw
    // off the counts below.
    ASSERT_EQ(0, timer->registrations());
    ASSERT_FALSE(timer->isRunning());
    set("/Mixing/InputChannel:2/DCAGroup:0/Assign:0", 1);
    set("/Mixing/DCA:0/Fader:0/On:0", 0);
    auto first = button(TavrinChInfo(3, 2, false), Widget_FaderOnButton::BehaviorNormal);
    auto second = button(TavrinChInfo(3, 2, false), Widget_FaderOnButton::BehaviorDirect);
    // Registrations count keys and not channels: both keys show input channel 2 and still make
    // two.
    EXPECT_EQ(2, timer->registrations());
    EXPECT_TRUE(timer->isRunning());
    // Both show the same phase, and it changes.
    const bool phase = timer->blinkValue();
    EXPECT_EQ(first->shownState(), second->shownState());
    ASSERT_TRUE(guitest::waitFor([&] { return timer->blinkValue() != phase; }));
    EXPECT_EQ(first->shownState(), second->shownState());
    // The shown state is the blink value as 0 or 1. phase is the value before the flip, so true
    // there means 0 now.
    EXPECT_EQ(phase ? 0 : 1, first->shownState());
    // A refresh keeps one registration per button.
    EXPECT_EQ(0u, first->refreshEvent());
    EXPECT_EQ(2, timer->registrations());
    // A button that goes while blinking gives its registration back.
    first.reset();
    EXPECT_EQ(1, timer->registrations());
    EXPECT_TRUE(timer->isRunning());
    // Switching to a channel without mute handling ends the blinking too.
    EXPECT_EQ(0u, second->setChInfo(TavrinChInfo(8, 0, false)));
    EXPECT_FALSE(second->isBlinkRegistered());
    EXPECT_EQ(0, timer->registrations());
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(0x80000000u, timer->stop());
}

TEST_F(FaderOnButton, AStripWithoutChannelShowsOnlyTheOffBackground)
{
    for (int category : {0, 1, 2}) {
        auto b = button(TavrinChInfo(category, -1, false), Widget_FaderOnButton::BehaviorNormal);
        EXPECT_FALSE(b->isDisplayCategory());
        EXPECT_EQ(-1, b->shownState());
        QImage picture(60, 30, QImage::Format_ARGB32);
        // The transparent fill means that a #202020 pixel has to come from the painting. State 0's
        // background is drawn although shownState() is -1.
        picture.fill(Qt::transparent);
        b->render(&picture);
        EXPECT_EQ(QColor("#202020"), picture.pixelColor(30, 15)) << category;
    }
}
