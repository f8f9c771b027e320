// Scene fading on real fields: the fader law, the recall hooks, and the
// fade engine on facades of the instance broker with a fake clock.
#include "TavrinCore/Fading.h"
#include "TavrinTestConsole.h"
#include "devctrl/devctrl_IFacade.h"

using TAVRIN::Fading;

namespace {

// Milliseconds on the fake clock. It sits at file scope because setTickSource is given a plain
// function, and a test moves time on by adding to it.
unsigned int g_Now = 0;
unsigned int fakeTick()
{
    return g_Now;
}

// The console is a reference from a static getter, so what one test leaves in its fields can reach
// the next unless SetUp overwrites it. That is why levels, marks and the scene's fade settings are
// all written again there.
class SceneFade : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fading::setTickSource(fakeTick);
        g_Now = 1000;
        for (const Fading::FadeKind& kind : Fading::m_fadeTbl) {
            for (unsigned int c = 0; c < kind.channels; ++c) {
                setLevel(kind.faderAddress, c, -32768);
                for (const char* root : {"Fading", "ConsoleStatus", "SceneInfo"}) {
                    (void)console.set(root, kind.onAddress, {0, c, 0}, JVariant(static_cast<unsigned char>(0)));
                }
            }
        }
        (void)console.set("ConsoleStatus", "Fading/On", {}, JVariant(0u));
        (void)console.set("SceneInfo", "Fading/On", {}, JVariant(static_cast<unsigned char>(1)));
        (void)console.set("SceneInfo", "Fading/FadeTime", {}, JVariant(30u)); // 3.0 s
    }
    void TearDown() override
    {
        // The engines are locals of the test bodies and are already gone here. releaseFacade takes
        // the address of a pointer, hence the local copy instead of the map's entry.
        for (auto& entry : facades) {
            DeviceControl::IFacade* facade = entry.second;
            (void)DeviceControl::MMSInstanceBroker::getInstance().releaseFacade(&facade, entry.first.c_str());
        }
        Fading::setTickSource(nullptr);
    }
    void setLevel(const char* fader, unsigned int channel, int level)
    {
        // Mixing takes the channel as first index, the fade fields as second. Only the top bit of
        // the result counts as failure, and a failed ASSERT leaves this helper but not the test.
        ASSERT_EQ(0u, console.set("Mixing", fader, {channel, 0, 0}, JVariant(static_cast<short>(level))) & 0x80000000u);
    }
    int get(const char* root, const char* address, unsigned int channel)
    {
        return console.get(root, address, {0, channel, 0}).toInt32(nullptr);
    }
    MMS::IField* field(const char* root) { return console.field(root); }
    // Input 1 from -20 dB to 0 dB, input 2 selected but unchanged, input 3
    // not selected: the hooks around a recall.
    void recallWithFade()
    {
        setLevel("InputChannel/Fader/Level", 0, -2000);
        setLevel("InputChannel/Fader/Level", 1, -1000);
        setLevel("InputChannel/Fader/Level", 2, -3000);
        // The hook must run while Mixing still holds the old levels, because the start of the fade
        // is lost once the scene's levels are written over them. The selection in SceneInfo can
        // follow later: only postRecallOperation is given that root.
        ASSERT_EQ(0u, Fading::preRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading")));
        setLevel("InputChannel/Fader/Level", 0, 0);
        setLevel("InputChannel/Fader/Level", 2, -500);
        for (unsigned int c : {0u, 1u}) {
            (void)console.set("SceneInfo", "Fading/InputChannel/On", {0, c, 0}, JVariant(static_cast<unsigned char>(1)));
        }
        ASSERT_EQ(0u, Fading::postRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading"),
                                                  field("SceneInfo")));
    }
    void registerAll(Fading& engine)
    {
        for (const char* name : {"Mixing", "Fading", "ConsoleStatus"}) {
            DeviceControl::IFacade* facade = nullptr;
            // Only Mixing is subscribed to, the root whose changes by the user take a channel out
            // of a fade.
            const bool subscribe = std::string(name) == "Mixing";
            ASSERT_EQ(0u, DeviceControl::MMSInstanceBroker::getInstance().getFacade(&facade, name, subscribe,
                                                                                    subscribe ? 2 : 0,
                                                                                    subscribe ? 1 : 0, 0));
            // Noted before the registration, so that TearDown releases the facade even when
            // registerFacade fails.
            facades[name] = facade;
            ASSERT_EQ(0u, engine.registerFacade(name, facade));
        }
    }

    tavrintest::Console& console = tavrintest::Console::get(tavrintest::allRoots());
    std::map<std::string, DeviceControl::IFacade*> facades;
};

} // namespace

TEST(FaderLaw, PositionsAndLevels)
{
    // Levels are hundredths of a dB. The steps grow finer towards the top: 300 per position from 1
    // to 15, 100 up to 33, 20 up to 223, 10 up to 423 and 5 from there to 1023. So position 2 is
    // -13800 + 300 = -13500. The positions just outside 0 to 1023 give the bottom level.
    const std::pair<int, short> points[] = {{0, -32768}, {1, -13800}, {15, -9600}, {33, -7800}, {223, -4000},
                                            {423, -2000}, {623, -1000}, {823, 0},    {1023, 1000}, {1024, -32768},
                                            {-1, -32768}, {2, -13500},  {16, -9500}};
    for (const auto& p : points) {
        EXPECT_EQ(p.second, Fading::positionToLevel(p.first)) << p.first;
    }
    // A level between two positions goes to the upper one: -1003 lies between 622 (-1005) and 623
    // (-1000) and gives 623, although 622 is nearer. Past the top, 1001 gives 1024, which
    // positionToLevel turns into -32768, so the two functions do not undo each other there.
    const std::pair<short, int> levels[] = {{-32768, 0}, {-13900, 1}, {-13800, 1}, {-9650, 15}, {-2000, 423},
                                            {0, 823},    {1000, 1023}, {1001, 1024}, {-1003, 623}};
    for (const auto& l : levels) {
        EXPECT_EQ(l.second, Fading::levelToPosition(l.first)) << l.first;
    }
    EXPECT_EQ(0xFFFFFFFFu, Fading::sendableCount(100));
    EXPECT_EQ(0u, Fading::sendableCount(99));
}

TEST_F(SceneFade, HooksMarkOnlyTheChannelsThatMove)
{
    EXPECT_EQ(0x80000000u, Fading::preRecallOperation(nullptr, field("ConsoleStatus"), field("Fading")));
    setLevel("Mono/Fader/Level", 0, -700);
    ASSERT_EQ(0u, Fading::preRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading")));
    // Before the scene's levels arrive every channel shows its level.
    EXPECT_EQ(1, get("ConsoleStatus", "Fading/DCA/On", 7));
    EXPECT_EQ(-700, get("ConsoleStatus", "Fading/Mono/Level", 0));

    recallWithFade();
    // Input 1 is selected and moves, so it is marked and shown at its start. Input 2 is selected
    // but starts on its target, and input 3 moves without being selected; both stand on their
    // targets at once, unmarked.
    const struct {
        unsigned int channel;
        int on, level, target, shownOn, shown;
    } cases[] = {{0, 1, -2000, 0, 1, -2000}, {1, 0, -1000, -1000, 0, -1000}, {2, 0, -500, -500, 0, -500}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.on, get("Fading", "Fading/InputChannel/On", c.channel)) << c.channel;
        EXPECT_EQ(c.level, get("Fading", "Fading/InputChannel/Level", c.channel)) << c.channel;
        EXPECT_EQ(c.target, get("Fading", "Fading/InputChannel/Target", c.channel)) << c.channel;
        EXPECT_EQ(c.shownOn, get("ConsoleStatus", "Fading/InputChannel/On", c.channel)) << c.channel;
        EXPECT_EQ(c.shown, get("ConsoleStatus", "Fading/InputChannel/Level", c.channel)) << c.channel;
    }
    EXPECT_EQ(1u, console.get("ConsoleStatus", "Fading/On", {}).toUInt32());
    EXPECT_EQ(30u, console.get("Fading", "Fading/Time", {}).toUInt32());

    // A scene whose fade time is 0 sets no fade at all.
    (void)console.set("SceneInfo", "Fading/FadeTime", {}, JVariant(0u));
    // No second pre-recall ran, so the marks of the last recall are still set and this call has to
    // clear them.
    ASSERT_EQ(0u, Fading::postRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading"),
                                              field("SceneInfo")));
    EXPECT_EQ(0, get("Fading", "Fading/InputChannel/On", 0));
    EXPECT_EQ(0, get("ConsoleStatus", "Fading/InputChannel/On", 0));
    EXPECT_EQ(0u, console.get("ConsoleStatus", "Fading/On", {}).toUInt32());
}

TEST_F(SceneFade, EngineMovesAlongTheFaderLawOnTheClock)
{
    recallWithFade();
    Fading engine;
    EXPECT_EQ(0x80000000u, engine.startFading());
    EXPECT_EQ(0x80000003u, engine.prepareFading());
    registerAll(engine);
    ASSERT_EQ(0u, engine.prepareFading());
    EXPECT_TRUE(engine.isPrepared());
    EXPECT_EQ(3000u, engine.duration());
    ASSERT_EQ(0u, engine.startFading());
    EXPECT_TRUE(engine.isActive());

    g_Now += 1500;
    // Progress comes from the tick source, not from the argument: 1500 of 3000 ms is half of the
    // way from position 423 to 823, so 623, which is -10 dB. The fade is linear in fader position;
    // halfway in dB happens to give the same level here.
    EXPECT_EQ(1u, engine.onTimer(30));
    EXPECT_EQ(-1000, get("Fading", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(-1000, get("ConsoleStatus", "Fading/InputChannel/Level", 0)); // 100 ms passed: copied
    g_Now += 30;
    EXPECT_EQ(1u, engine.onTimer(30));
    EXPECT_EQ(-1000, get("ConsoleStatus", "Fading/InputChannel/Level", 0)); // not yet copied again
    // 1530 ms gives position 423 + 400 x 1530 / 3000 = 627, or -980. Fading has moved on while the
    // displays wait for their 100 ms.
    EXPECT_NE(-1000, get("Fading", "Fading/InputChannel/Level", 0));

    g_Now += 1470;
    // 1500 + 30 + 1470 = 3000 ms: the last step brings both roots to the target and clears the
    // marks. The call that ends the fade still answers 1; only the next one reports idle with 0.
    EXPECT_EQ(1u, engine.onTimer(30));
    EXPECT_FALSE(engine.isActive());
    EXPECT_EQ(0, get("Fading", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(0, get("Fading", "Fading/InputChannel/On", 0));
    EXPECT_EQ(0, get("ConsoleStatus", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(0, get("ConsoleStatus", "Fading/InputChannel/On", 0));
    EXPECT_EQ(0u, console.get("ConsoleStatus", "Fading/On", {}).toUInt32());
    EXPECT_EQ(0u, engine.onTimer(30)); // idle
}

TEST_F(SceneFade, FinishAtOnceAndUserMovesLeaveTheFade)
{
    recallWithFade();
    (void)console.set("SceneInfo", "Fading/InputChannel/On", {0, 2, 0}, JVariant(static_cast<unsigned char>(1)));
    setLevel("InputChannel/Fader/Level", 2, -3000);
    ASSERT_EQ(0u, Fading::preRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading")));
    setLevel("InputChannel/Fader/Level", 2, -500);
    setLevel("InputChannel/Fader/Level", 0, 0);
    (void)console.set("ConsoleStatus", "Fading/InputChannel/Level", {0, 0, 0}, JVariant(static_cast<short>(-2000)));
    // Input 1 already stands at 0 dB in Mixing, so its start cannot come from there; it fades
    // again from the -2000 it shows.
    ASSERT_EQ(0u, Fading::postRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading"),
                                              field("SceneInfo")));
    Fading engine;
    registerAll(engine);
    ASSERT_EQ(0u, engine.prepareFading());
    ASSERT_EQ(0u, engine.startFading());
    unsigned char* on = nullptr;
    // Kind 0 is the input channels, and outputs that are not wanted may be null. The pointer
    // reaches the engine's own marks, so on[] below changes without a second call.
    ASSERT_EQ(0u, engine.getArrays(0, &on, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, on[0]);
    EXPECT_EQ(1, on[2]);

    // The user moves input 3's fader: only that channel leaves the fade.
    setLevel("InputChannel/Fader/Level", 2, -100);
    (void)engine.parameterChanged("Mixing");
    // Input 3 now reads -100 in Mixing against a target of -500. Input 1 still reads its target of
    // 0 and stays in.
    EXPECT_EQ(1, on[0]);
    EXPECT_EQ(0, on[2]);
    EXPECT_EQ(0, get("Fading", "Fading/InputChannel/On", 2));
    EXPECT_TRUE(engine.isActive());

    // The clock has not moved since the start; the largest argument alone finishes the fade on its
    // targets.
    EXPECT_EQ(1u, engine.onTimer(0xFFFFFFFFu));
    EXPECT_FALSE(engine.isActive());
    EXPECT_EQ(0, get("Fading", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(0, get("ConsoleStatus", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(0u, console.get("ConsoleStatus", "Fading/On", {}).toUInt32());
}

// 150 ms into a fade, after its first copy to the displays, a second
// recall: the channel still fading keeps the level the fade has reached,
// on its displays and as the start of its new fade; the others show their
// own levels.
TEST_F(SceneFade, ASecondRecallDuringAFadeKeepsTheLevelTheFadeReached)
{
    recallWithFade();
    Fading engine;
    registerAll(engine);
    ASSERT_EQ(0u, engine.prepareFading());
    ASSERT_EQ(0u, engine.startFading());
    g_Now += 150;
    EXPECT_EQ(1u, engine.onTimer(30));
    // 443 lies 20 positions above 423, at 5 each: -2000 + 100.
    const int reached = -1900;  // position 423 + 400 x 150 / 3000 = 443
    ASSERT_EQ(reached, get("ConsoleStatus", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(1u, console.get("ConsoleStatus", "Fading/On", {}).toUInt32());

    // The engine is still running here. Mixing has held the old target of 0 since the first
    // recall, so the hook must leave input 1 at the -1900 it shows, or the display would jump and
    // the next fade would start from the wrong level.
    ASSERT_EQ(0u, Fading::preRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading")));
    EXPECT_EQ(reached, get("ConsoleStatus", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(-1000, get("ConsoleStatus", "Fading/InputChannel/Level", 1));
    EXPECT_EQ(-500, get("ConsoleStatus", "Fading/InputChannel/Level", 2));
    // The new scene takes input 1 on to -10 dB.
    setLevel("InputChannel/Fader/Level", 0, -1000);
    ASSERT_EQ(0u, Fading::postRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading"),
                                              field("SceneInfo")));
    EXPECT_EQ(reached, get("Fading", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(-1000, get("Fading", "Fading/InputChannel/Target", 0));
    EXPECT_EQ(reached, get("ConsoleStatus", "Fading/InputChannel/Level", 0));
    ASSERT_EQ(0u, engine.prepareFading());
    ASSERT_EQ(0u, engine.startFading());
    short* start = nullptr;
    short* target = nullptr;
    // The arrays hold fader positions, not levels: -1900 is 443 and -1000 is 623.
    ASSERT_EQ(0u, engine.getArrays(0, nullptr, &start, &target, nullptr));
    EXPECT_EQ(443, start[0]);
    EXPECT_EQ(623, target[0]);

    g_Now += 3000;
    EXPECT_EQ(1u, engine.onTimer(30));
    EXPECT_FALSE(engine.isActive());
    EXPECT_EQ(-1000, get("ConsoleStatus", "Fading/InputChannel/Level", 0));
    EXPECT_EQ(0u, console.get("ConsoleStatus", "Fading/On", {}).toUInt32());
}

// A recall without a fade while one runs, by a scene whose fade is off or
// whose fade time is 0: the preparation answers 0 and the fade ends on its
// targets, nothing left marked.
TEST_F(SceneFade, AFadeLessRecallDuringAFadeStopsItOnItsTargets)
{
    const struct {
        const char* address;
        JVariant off;
    } scenes[] = {{"Fading/On", JVariant(static_cast<unsigned char>(0))}, {"Fading/FadeTime", JVariant(0u)}};
    // One engine serves both passes, so the facades are registered once; a name that is taken is
    // refused with 0x80000005.
    Fading engine;
    registerAll(engine);
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.address);
        (void)console.set("SceneInfo", "Fading/On", {}, JVariant(static_cast<unsigned char>(1)));
        (void)console.set("SceneInfo", "Fading/FadeTime", {}, JVariant(30u));
        recallWithFade();
        ASSERT_EQ(0u, engine.prepareFading());
        ASSERT_EQ(0u, engine.startFading());
        g_Now += 150;
        ASSERT_EQ(1u, engine.onTimer(30));

        (void)console.set("SceneInfo", scene.address, {}, scene.off);
        ASSERT_EQ(0u, Fading::preRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading")));
        setLevel("InputChannel/Fader/Level", 0, -700);
        ASSERT_EQ(0u, Fading::postRecallOperation(field("Mixing"), field("ConsoleStatus"), field("Fading"),
                                                  field("SceneInfo")));
        // An answer of 0 is no promise that a fade is ready. Here it means that the running one
        // was stopped, and isPrepared tells the two apart.
        EXPECT_EQ(0u, engine.prepareFading());
        EXPECT_FALSE(engine.isActive());
        EXPECT_FALSE(engine.isPrepared());
        // Both roots end on 0, the target of the stopped fade, not on the -700 the new recall put
        // into Mixing.
        EXPECT_EQ(0, get("Fading", "Fading/InputChannel/Level", 0));
        EXPECT_EQ(0, get("ConsoleStatus", "Fading/InputChannel/Level", 0));
        for (const char* root : {"Fading", "ConsoleStatus"}) {
            EXPECT_EQ(0, get(root, "Fading/InputChannel/On", 0)) << root;
        }
        EXPECT_EQ(0u, console.get("ConsoleStatus", "Fading/On", {}).toUInt32());
        g_Now += 3000;
        EXPECT_EQ(0u, engine.onTimer(30));
    }
}

TEST_F(SceneFade, FacadeRegistry)
{
    Fading engine;
    // This pointer is only stored and compared. It is no real facade, so a call through it would
    // be undefined.
    DeviceControl::IFacade* fake = reinterpret_cast<DeviceControl::IFacade*>(&engine);
    EXPECT_EQ(0x80000001u, engine.registerFacade(nullptr, fake));
    EXPECT_EQ(0x80000001u, engine.registerFacade("A", nullptr));
    for (const char* name : {"A", "B", "C", "D"}) {
        EXPECT_EQ(0u, engine.registerFacade(name, fake));
    }
    // The registry holds four. A known name answers 0x80000005 even when it is full, so the name
    // is checked before the space; a new fifth name gets 0x80000004.
    EXPECT_EQ(0x80000005u, engine.registerFacade("B", fake));
    EXPECT_EQ(0x80000004u, engine.registerFacade("E", fake));
    DeviceControl::IFacade* out = nullptr;
    EXPECT_EQ(0u, engine.unregisterFacade("C", &out));
    EXPECT_EQ(fake, out);
    EXPECT_EQ(nullptr, engine.searchFacade("C"));
    EXPECT_EQ(0x80000005u, engine.unregisterFacade("C", nullptr));
    EXPECT_EQ(0x80000000u, engine.getFastAddr(11, nullptr, nullptr, nullptr));
    EXPECT_EQ(0x80000000u, engine.getArrays(11, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0x80000003u, engine.announceFadingLevel());
}
