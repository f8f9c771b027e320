// The key manager and the parameter keys on the real tree: assignments
// build and rebuild keys, panel events posted to the hub move parameters
// and LEDs.
#include "KeysTestSupport.h"

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyChannel.h"
#include "TavrinGUI/UserDefined/TavrinUDKeySwitches.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "zqtest/LogCapture.h"
#include "zqtest/RefusedRoot.h"

namespace udkeys {
namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinUDKey;
using UIWidgets::HUIButtonEvent;

// Gives the Parameter2 text of a channel. Category 3 is the input channels and ids count from
// zero, so packed(3, 4) names InputChannel:4.
QString packed(int category, int id)
{
    return QString::number(TavrinChInfo(category, id, false).toData());
}

// A slot without a buildable assignment has no key object, and the manager answers null for it.
// Callers of getUDKeyItem have to expect that.
TEST_F(KeysTest, EmptyAssignmentsBuildNoKeys)
{
    // The loop includes kFootSwitch, so it covers seven slots, 0 to 6. Slot 7 is the first one out
    // of range, and rebuilding it answers the failure code.
    for (unsigned int slot = 0; slot <= kFootSwitch; ++slot) {
        EXPECT_EQ(nullptr, manager()->getUDKeyItem(panelOf(slot))) << slot;
    }
    EXPECT_EQ(0x80000000u, manager()->reconstructUDKeyItem(7));
    assign(0, "CH ON", "SPECIFIC CH", packed(3, 0));
    ASSERT_NE(nullptr, manager()->getUDKeyItem(panelOf(0)));
    // Slot 0 holds a key by now, so null for these ids comes from the id and not from an empty
    // manager. The foot switch has its own panel id and is not a seventh key at index 6 of
    // category 11.
    EXPECT_EQ(nullptr, manager()->getUDKeyItem(UIWidgets::PanelId(0, 0, 11, 0, 6)));
    EXPECT_EQ(nullptr, manager()->getUDKeyItem(UIWidgets::PanelId(0, 0, 15, 0, 1)));
    // The foot switch's tap tempo has no key object.
    assign(kFootSwitch, "TAP TEMPO", "");
    EXPECT_EQ(nullptr, manager()->getUDKeyItem(panelOf(kFootSwitch)));
}

// Changing an assignment replaces the key object. A pointer from getUDKeyItem is good until the
// next rebuild, which is why it is fetched again after settle.
TEST_F(KeysTest, AssignmentChangesRebuildTheKey)
{
    (void)c.set(QStringLiteral("/Setup/Monitor:0/Out:0/On:0"), JVariant(1));
    assign(2, "MONITOR", "OUTPUT");
    auto* monitor = dynamic_cast<TAVRIN::TavrinUDKeyMonitor*>(manager()->getUDKeyItem(panelOf(2)));
    ASSERT_NE(nullptr, monitor);
    EXPECT_EQ(0u, monitor->type());
    EXPECT_EQ(11u, monitor->panelId().category());
    EXPECT_EQ(2u, monitor->panelId().index());
    // The monitor output was switched on before the key existed, so the key has to read the
    // parameter while it is being built and not wait for a change.
    EXPECT_EQ(1u, led(2));

    (void)c.set(QStringLiteral("/Setup/Monitor:0/Source:0/Select:0"), JVariant(2u));
    (void)c.set(assignmentAddress(2, "Parameter2"), text("SUB"));
    (void)c.set(assignmentAddress(2, "Parameter1"), text("SOURCE SELECT"));
    settle();
    monitor = dynamic_cast<TAVRIN::TavrinUDKeyMonitor*>(manager()->getUDKeyItem(panelOf(2)));
    ASSERT_NE(nullptr, monitor);
    EXPECT_EQ(1u, monitor->type());
    // "SUB" stands for source 2, which is the value written above, so the new key is lit at once.
    EXPECT_EQ(1u, led(2));
    // Pressing the key of the source already selected goes back to source 0, and the next press
    // selects 2 again. The key works as a toggle between its own source and the first.
    pressRelease(2);
    EXPECT_EQ(0u, c.get(QStringLiteral("/Setup/Monitor:0/Source:0/Select:0")).toUInt32());
    EXPECT_EQ(0u, led(2));
    pressRelease(2);
    EXPECT_EQ(2u, c.get(QStringLiteral("/Setup/Monitor:0/Source:0/Select:0")).toUInt32());
    (void)c.set(QStringLiteral("/Setup/Monitor:0/Source:0/Select:0"), JVariant(0u));
}

// Writes carrying kOwnWriteTag come from a key storing into its own assignment. If they caused a
// rebuild, the key would be destroyed by its own write. The build count shows the difference,
// since a new object looks just like the old one.
TEST_F(KeysTest, OwnWritesRefreshTheLedOnlyAndOptionAloneRebuildsNothing)
{
    assign(1, "CH ON", "SPECIFIC CH", packed(3, 1));
    ASSERT_NE(nullptr, manager()->getUDKeyItem(panelOf(1)));
    const unsigned int builds = manager()->buildCount(1);
    ASSERT_EQ(0u, writeTagged(assignmentAddress(1, "Parameter2"), text(packed(3, 2)), TavrinUDKey::kOwnWriteTag));
    settle();
    EXPECT_EQ(builds, manager()->buildCount(1));
    // The option is written with tag 0, as from outside, and still causes no rebuild. The same tag
    // on Parameter2 does, which gives builds + 1.
    ASSERT_EQ(0u, writeTagged(assignmentAddress(1, "Option"), text("T:View_X"), 0));
    settle();
    EXPECT_EQ(builds, manager()->buildCount(1));
    ASSERT_EQ(0u, writeTagged(assignmentAddress(1, "Parameter2"), text(packed(3, 3)), 0));
    settle();
    EXPECT_EQ(builds + 1, manager()->buildCount(1));
    // The three writes of one assignment rebuild the key once.
    assign(1, "CH ON", "SPECIFIC CH", packed(3, 6), QStringLiteral("x"));
    // The count is one above the last check although several parameters were written, so the
    // changes are gathered until the manager runs.
    EXPECT_EQ(builds + 2, manager()->buildCount(1));
    EXPECT_NE(nullptr, manager()->getUDKeyItem(panelOf(1)));
}

// Latching works on both edges. A press switches the channel on at once and its release leaves it
// on; the next press changes nothing and its release switches the channel off.
TEST_F(KeysTest, ChannelOnLatchesThroughPanelEvents)
{
    const QString on = QStringLiteral("/Mixing/InputChannel:4/Fader:0/On:0");
    (void)c.set(on, JVariant(0));
    assign(3, "CH ON", "SPECIFIC CH", packed(3, 4));
    EXPECT_EQ(0u, led(3));
    post(3, HUIButtonEvent::ButtonPress);
    EXPECT_EQ(1u, c.get(on).toUInt32());
    EXPECT_EQ(1u, led(3));
    post(3, HUIButtonEvent::ButtonRelease);
    EXPECT_EQ(1u, c.get(on).toUInt32());
    // The channel is already on, so the press has to wait. Switching off here would make the
    // release that follows either switch it on again or do nothing.
    post(3, HUIButtonEvent::ButtonPress);
    EXPECT_EQ(1u, c.get(on).toUInt32());
    post(3, HUIButtonEvent::ButtonRelease);
    EXPECT_EQ(0u, c.get(on).toUInt32());
    EXPECT_EQ(0u, led(3));
    // The LED follows the parameter whoever switches it.
    (void)c.set(on, JVariant(1));
    settle();
    EXPECT_EQ(1u, led(3));
    // A rebuild puts the old key's LED out before the new one lights.
    assign(3, "", "");
    // The channel's parameter is still 1, so a dark LED can come just from the key being taken
    // away.
    EXPECT_EQ(0u, led(3));
    (void)c.set(on, JVariant(1));
}

// setLED reports a failed write through the top bit of its result, and a failure must not count as
// the new state.
TEST_F(KeysTest, ARefusedLedAnswersItsFailure)
{
    assign(3, "CH ON", "SPECIFIC CH", packed(3, 4));
    TavrinUDKey* key = manager()->getUDKeyItem(panelOf(3));
    ASSERT_NE(nullptr, key);
    // A known dark LED first: otherwise the 0 read after the refused write could not show that the
    // write had no effect.
    ASSERT_EQ(0u, key->setLED(TavrinUDKey::LED_OFF));
    {
        // Writes below ConsoleStatus are refused while this object lives. The braces end that
        // before the second attempt, and captureLog takes the messages the refusal produces.
        zqtest::RefusedRoot refused("ConsoleStatus");
        (void)zqtest::captureLog([&] { EXPECT_NE(0u, key->setLED(TavrinUDKey::LED_ON) & 0x80000000u); });
    }
    EXPECT_EQ(0u, led(3));
    // The same state is requested again and must reach the tree this time. A key that had
    // remembered LED_ON from the refused attempt could skip this write and stay dark.
    EXPECT_EQ(0u, key->setLED(TavrinUDKey::LED_ON));
    EXPECT_EQ(1u, led(3));
    (void)key->setLED(TavrinUDKey::LED_OFF);
}

// The same key is pressed with the console locked and then unlocked. The second press proves that
// the first failed because of the lock and not because of the assignment.
TEST_F(KeysTest, ALockedConsoleTakesNoKey)
{
    const QString on = QStringLiteral("/Mixing/InputChannel:5/Fader:0/On:0");
    (void)c.set(on, JVariant(0));
    assign(0, "CH ON", "SPECIFIC CH", packed(3, 5));
    (void)c.set(QStringLiteral("/Volatile/ConsoleLock:0/Lock:0"), JVariant(1));
    // Settling lets the lock change take effect before the button events are posted.
    settle();
    pressRelease(0);
    EXPECT_EQ(0u, c.get(on).toUInt32());
    (void)c.set(QStringLiteral("/Volatile/ConsoleLock:0/Lock:0"), JVariant(0));
    settle();
    pressRelease(0);
    EXPECT_EQ(1u, c.get(on).toUInt32());
}

// The ALL MUTE key treats the six masters as one switch that counts as on when all of them are on.
TEST_F(KeysTest, AllMuteSwitchesTheSixMasters)
{
    auto master = [](int i) { return QStringLiteral("/Setup/MuteMaster:%1/On:0").arg(i); };
    // Masters 0 to 4 start on and master 5 off. This mixed state must leave the LED dark.
    for (int i = 0; i < 6; ++i) {
        (void)c.set(master(i), JVariant(i < 5 ? 1 : 0));
    }
    assign(4, "MUTE MASTER", "ALL MUTE");
    auto* key = dynamic_cast<TAVRIN::TavrinUDKeyMuteMaster*>(manager()->getUDKeyItem(panelOf(4)));
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(6u, key->type());
    EXPECT_EQ(0u, led(4));
    // From the mixed state all six go on. Toggling them one by one would have switched the first
    // five off and the sixth on.
    post(4, HUIButtonEvent::ButtonPress);
    post(4, HUIButtonEvent::ButtonRelease);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(1u, c.get(master(i)).toUInt32()) << i;
    }
    EXPECT_EQ(1u, led(4));
    pressRelease(4);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(0u, c.get(master(i)).toUInt32()) << i;
    }
    EXPECT_EQ(0u, led(4));
}

// Keys are built against the current model: a source or channel that the model does not have gives
// no key object.
TEST_F(KeysTest, KeysThatAChannelOrSourceMustExistFor)
{
    {
        // The rack model is confined to this block so that the channel cases below run on the
        // console's own model. The rack knows "ST IN" but not "ST IN 2".
        viewtest::Model rack(TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK);
        assign(5, "MONITOR", "SOURCE SELECT", "ST IN 2");
        EXPECT_EQ(nullptr, manager()->getUDKeyItem(panelOf(5)));
        assign(5, "MONITOR", "SOURCE SELECT", "ST IN");
        EXPECT_NE(nullptr, manager()->getUDKeyItem(panelOf(5)));
    }
    assign(5, "CH SELECT", "SPECIFIC CH", packed(3, 50));
    EXPECT_EQ(nullptr, manager()->getUDKeyItem(panelOf(5)));
    // The automixer serves the first eight inputs only.
    assign(5, "AUTOMIXER", "SPECIFIC CH", packed(3, 8));
    auto* automixer = manager()->getUDKeyItem(panelOf(5));
    ASSERT_NE(nullptr, automixer);
    // Input 8 exists on the model, so the key is built, but it has no parameter to watch. This
    // differs from a missing channel, where there is no key at all.
    EXPECT_EQ(nullptr, automixer->observedModelData());
    // Category 13 with id 1 is the second side of the stereo bus, so the key switches Stereo:1,
    // and a second press takes it back.
    assign(5, "OSCILLATOR", "SPECIFIC CH", packed(13, 1));
    ASSERT_NE(nullptr, manager()->getUDKeyItem(panelOf(5))->observedModelData());
    pressRelease(5);
    EXPECT_EQ(1u, c.get(QStringLiteral("/Setup/Oscillator:0/SendAssign:0/Stereo:1")).toUInt32());
    pressRelease(5);
    EXPECT_EQ(0u, c.get(QStringLiteral("/Setup/Oscillator:0/SendAssign:0/Stereo:1")).toUInt32());
}

// A key whose Parameter2 names no channel of the model is not built, for
// every kind that takes one, and its press writes nothing; a channel of the
// model builds it.
TEST_F(KeysTest, ChannelKeysWithoutAChannelOfTheModelAreNotBuilt)
{
    // One valid channel for each function that takes a specific channel. The oscillator gets one
    // of category 9, since it feeds output buses.
    const struct {
        const char* function;
        QString channel;
    } kinds[] = {{"CH ON", packed(3, 2)},
                 {"CUE", packed(3, 2)},
                 {"CH SELECT", packed(3, 2)},
                 {"OSCILLATOR", packed(9, 1)},
                 {"AUTOMIXER", packed(3, 2)}};
    // Different ways to name no channel: empty text, no number, zero, a negative number, a valid
    // number with a character behind it, the transparent category, and ids past the end of
    // categories 3 and 9. The trailing "x" requires the whole text to be a number; reading just
    // the leading digits would accept it.
    const QString noChannel[] = {QString(),
                                 QStringLiteral("abc"),
                                 QStringLiteral("0"),
                                 QStringLiteral("-1"),
                                 packed(3, 2) + QStringLiteral("x"),
                                 QString::number(TavrinChInfo(TavrinChInfo::CHCAT_TRANSPARENT, -1, false).toData()),
                                 packed(3, 50),
                                 packed(9, 20)};
    const QString selected = QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0");
    for (const auto& kind : kinds) {
        for (const QString& text : noChannel) {
            SCOPED_TRACE(std::string(kind.function) + " \"" + text.toStdString() + "\"");
            // The selection is put on a known channel first, so a press that still acted as a CH
            // SELECT key would show as a changed value.
            c.select(TavrinChInfo(3, 0, false));
            assign(0, kind.function, "SPECIFIC CH", text);
            EXPECT_EQ(nullptr, manager()->getUDKeyItem(panelOf(0)));
            pressRelease(0);
            EXPECT_EQ(TavrinChInfo(3, 0, false).toData(), c.get(selected).toUInt32());
            EXPECT_EQ(0u, led(0));
        }
        // The slot must still take a valid assignment after all the refused ones.
        assign(0, kind.function, "SPECIFIC CH", kind.channel);
        EXPECT_NE(nullptr, manager()->getUDKeyItem(panelOf(0))) << kind.function;
    }
}

// With the preference on, switching a cue on also selects its channel. Switching it off must not,
// so the selection is moved to channel 0 in between and has to stay there.
TEST_F(KeysTest, CueSelectsItsChannelWhenThePreferenceSaysSo)
{
    const QString cue = QStringLiteral("/Volatile/Cue:0/InputChannel:5/On:0");
    (void)c.set(cue, JVariant(0));
    (void)c.set(QStringLiteral("/ConsoleSetup/Preference:0/AutoSelect:0/Cue:0"), JVariant(1));
    assign(0, "CUE", "SPECIFIC CH", packed(3, 5));
    pressRelease(0);
    EXPECT_EQ(1u, c.get(cue).toUInt32());
    EXPECT_EQ(TavrinChInfo(3, 5, false), c.selected());
    c.select(TavrinChInfo(3, 0, false));
    pressRelease(0);
    EXPECT_EQ(0u, c.get(cue).toUInt32());
    EXPECT_EQ(TavrinChInfo(3, 0, false), c.selected());
    (void)c.set(QStringLiteral("/ConsoleSetup/Preference:0/AutoSelect:0/Cue:0"), JVariant(0));
}

// INC acts on the press and on each repeat while the key is held, here from 3 to 4 to 5. Its LED
// shows the held key, not a selection.
TEST_F(KeysTest, ChannelSelectStepsAndLightsWhileHeld)
{
    c.select(TavrinChInfo(3, 3, false));
    assign(1, "CH SELECT", "INC");
    post(1, HUIButtonEvent::ButtonPress);
    EXPECT_EQ(TavrinChInfo(3, 4, false), c.selected());
    EXPECT_EQ(1u, led(1));
    post(1, HUIButtonEvent::ButtonRepeat);
    EXPECT_EQ(TavrinChInfo(3, 5, false), c.selected());
    post(1, HUIButtonEvent::ButtonRelease);
    EXPECT_EQ(0u, led(1));
    assign(1, "CH SELECT", "SPECIFIC CH", packed(3, 7));
    // Channel 5 is still selected from the stepping, so the key for channel 7 starts dark and
    // lights once its press has selected that channel.
    EXPECT_EQ(0u, led(1));
    pressRelease(1);
    EXPECT_EQ(TavrinChInfo(3, 7, false), c.selected());
    EXPECT_EQ(1u, led(1));
}

// A band key acts on whichever channel is selected, so the same assignment can be refused on one
// channel and work on another without a rebuild.
TEST_F(KeysTest, EqBandKeyFollowsTheSelectedChannelsBands)
{
    const QString subBand = QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:12");
    (void)c.set(subBand, JVariant(0u));
    c.select(TavrinChInfo(3, 0, false));
    assign(2, "EQ", "BAND SELECT", "LPF");
    pressRelease(2);
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_UNAVAILABLE_KNOB")));
    // Input 0 refused the LPF band, while the channel of category 12 has it. The settle that
    // follows lets the key take up the new selection before it is pressed again.
    c.select(TavrinChInfo(12, 0, false));
    settle();
    pressRelease(2);
    EXPECT_EQ(1u, c.get(subBand).toUInt32());
    EXPECT_EQ(1u, led(2));

    // One-knob EQ in its intensity mode leaves only the high-pass.
    const QString prefix = QStringLiteral("/Mixing/InputChannel:2/PEQ:0/Bank:0/OneKnob:0/");
    (void)c.set(prefix + "On:0", JVariant(1));
    (void)c.set(prefix + "Mode:0", text("Intensity"));
    c.select(TavrinChInfo(3, 2, false));
    assign(2, "EQ", "BAND SELECT", "HPF");
    // The warning of the refused LPF press is still recorded. Without this clear the check for no
    // warnings after the HPF press would fail.
    c.warnings.clear();
    pressRelease(2);
    EXPECT_EQ(0u, c.get(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3")).toUInt32());
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    assign(2, "EQ", "BAND SELECT", "Low");
    pressRelease(2);
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_ONEKNOB_ENABLED")));
    EXPECT_EQ(0u, led(2));
    (void)c.set(prefix + "On:0", JVariant(0));
}

// Keys without a lasting state: they write their parameter and never light. The brightness bank
// alternates between 0 and 1, and CLEAR CUE sets the active category from 3 back to 0.
TEST_F(KeysTest, BrightnessAndClearCueWriteAndStayDark)
{
    const QString select = QStringLiteral("/StaticSetup/Brightness:0/Select:0");
    (void)c.set(select, JVariant(0));
    assign(0, "BRIGHTNESS", "BANK CHANGE");
    pressRelease(0);
    EXPECT_EQ(1u, c.get(select).toUInt32());
    pressRelease(0);
    EXPECT_EQ(0u, c.get(select).toUInt32());
    EXPECT_EQ(0u, led(0));
    (void)c.set(QStringLiteral("/Volatile/Cue:0/ActiveCategory:0"), JVariant(3));
    assign(kFootSwitch, "CLEAR CUE", "CLEAR CUE");
    pressRelease(kFootSwitch);
    EXPECT_EQ(0u, c.get(QStringLiteral("/Volatile/Cue:0/ActiveCategory:0")).toUInt32());
}

// Just the press is posted, so the flash has to start there and not on the release. 9 is the LED
// value that the flashing keys in these tests write.
TEST_F(KeysTest, AClosePopupPressFlashesOnce)
{
    assign(0, "PAGE CHANGE", "CLOSE POPUP");
    post(0, HUIButtonEvent::ButtonPress);
    EXPECT_EQ(9u, led(0));
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}

// A refresh must build from the stored assignments again, even when no change notice has asked for
// it.
TEST_F(KeysTest, ARecallRebuildsEveryKey)
{
    assign(0, "METER", "PEAK HOLD ON");
    TavrinUDKey* before = manager()->getUDKeyItem(panelOf(0));
    ASSERT_NE(nullptr, before);
    // Another key object of the same class would be indistinguishable:
    // a refresh with the assignment gone shows the rebuild.
    (void)writeTagged(assignmentAddress(0, "Function"), text(""), TavrinUDKey::kOwnWriteTag);
    c.settle();
    EXPECT_NE(nullptr, manager()->getUDKeyItem(panelOf(0)));
    EXPECT_EQ(0u, c.hub.UDKeyRefreshAllKeys());
    EXPECT_EQ(nullptr, manager()->getUDKeyItem(panelOf(0)));
}

}  // namespace
}  // namespace udkeys
