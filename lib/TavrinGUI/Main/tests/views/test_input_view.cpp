// The input page: panels by channel kind, port numbering per model, source
// buttons and their confirmation, stereo link, gain bindings by source, the
// tuner, Gain Unlink and the context menu.
#include "ViewsTestSupport.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

using namespace viewtest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_SelChInput;

namespace {

// With 0 here a source button switches at once; with 1 it asks for a confirmation first.
const char* const kConfirm = "/ConsoleSetup/Preference:0/Confirmation:0/Patch:0";

// Fixture for the input page. The console is one shared object, so whatever a test writes to the
// tree outlives it unless the test or TearDown puts it back. Widgets are reached by their tag
// numbers.
class InputView : public ::testing::Test {
protected:
    // Starts each test with the confirmation off; a test that wants the question turns it on
    // itself.
    void SetUp() override
    {
        console.reset();
        (void)console.set(kConfirm, JVariant(0u));
    }
    // Runs after a failed test too, so the preference and the rights on input channel 2 return
    // even when a test stopped halfway. The wait repeats a source write until it returns 0, which
    // means accepted. That same write leaves the channel on INPUT.
    void TearDown() override
    {
        (void)console.set(kConfirm, JVariant(1u));
        (void)console.set("/Security/UserAccount:0/ZQ:0/UserLevel:0/InputChannel:2/Target:0",
                          JVariant(static_cast<unsigned short>(0x1FF)));
        // The tree's own write check follows the rights on its next round.
        EXPECT_TRUE(waitFor(
            [&] { return console.set("/Mixing/InputChannel:2/Patch:0/Select:0", JVariant(0u)) == 0; }));
    }
    // Selects the channel before the page opens. The checks are EXPECTs because an ASSERT cannot
    // be used in a function that returns a value, so the result may be null and the caller has to
    // test it.
    View_SelChInput* open(const TavrinChInfo& channel)
    {
        console.select(channel);
        EXPECT_TRUE(console.open("View_SelChInput"));
        View_SelChInput* view = console.view<View_SelChInput>("View_SelChInput");
        EXPECT_NE(nullptr, view);
        return view;
    }
    // Searches the whole tree below the view and returns the first widget with the tag, or null
    // when none has it.
    UIWidgets::PAWidget* byTag(View_SelChInput* view, unsigned int tag)
    {
        for (UIWidgets::PAWidget* widget : view->findChildren<UIWidgets::PAWidget*>()) {
            if (widget->tag() == tag) {
                return widget;
            }
        }
        return nullptr;
    }
    // Visibility is taken relative to the view, so a hidden parent of the page itself does not
    // matter. A tag that no widget has counts as not shown, so an expected false cannot tell a
    // hidden widget from a missing one.
    bool shown(View_SelChInput* view, unsigned int tag)
    {
        UIWidgets::PAWidget* widget = byTag(view, tag);
        return widget != nullptr && widget->isVisibleTo(view);
    }
    // Gives the resolved address of the first binding, or an empty string when the widget is
    // missing or has no binding.
    QString address(View_SelChInput* view, unsigned int tag)
    {
        UIWidgets::PAWidget* widget = byTag(view, tag);
        return widget != nullptr && widget->bindingCount() > 0 ? widget->binding(0).resolvedAddress() : QString();
    }
    // Writes the source straight to the tree: 0 is INPUT, 1 USB, 2 SLOT, with the channel counted
    // from 0. Settling lets the page follow before the caller looks. The ASSERT leaves only this
    // helper, not the calling test.
    void source(int channel, unsigned int value)
    {
        ASSERT_EQ(0u, console.set(QString("/Mixing/InputChannel:%1/Patch:0/Select:0").arg(channel), JVariant(value)));
        console.settle();
    }
    Console& console = Console::get();
};

}  // namespace

// Port ids count from 0 and display numbers from 1, with -1 where there is no port. Model 3 with
// input 16 shows the difference between the sources: built-in port 0, but USB and slot port 16 and
// display number 17. An extended input continues in the slot after 32, so its id 7 is slot port 39
// and number 40.
TEST_F(InputView, PortNumbersOfEachConsoleModel)
{
    const struct {
        unsigned int model;
        int category;
        int id;
        int input;
        int usb;
        int slot;
        int display;
    } cases[] = {
        {1, 3, 2, 2, 2, 2, 3},     {1, 3, 31, 31, 31, 31, 32}, {1, 4, 0, 0, 0, 32, 33},
        {1, 4, 7, 7, 7, 39, 40},   {2, 3, 24, 0, 24, 24, 25},  {2, 4, 0, 8, 0, 32, 33},
        {3, 3, 16, 0, 16, 16, 17}, {3, 3, 31, 15, 31, 31, 32}, {4, 3, 20, 4, 20, 20, 21},
        {1, 5, 0, 0, 0, 60, 1},    {1, 5, 1, 1, 0, 61, 1},     {1, 5, 3, 3, 33, 63, 2},
        {1, 7, 0, -1, -1, -1, 1},  {1, 3, -1, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        // The functions take no model argument, so they answer for the model this object puts in
        // force. It lives for one row only.
        viewtest::Model model(c.model);
        EXPECT_EQ(c.input, View_SelChInput::getInputPortId(c.category, c.id)) << c.model << " " << c.category << " " << c.id;
        EXPECT_EQ(c.usb, View_SelChInput::getUSBPortId(c.category, c.id)) << c.category << " " << c.id;
        EXPECT_EQ(c.slot, View_SelChInput::getSlotPortId(c.category, c.id)) << c.category << " " << c.id;
        EXPECT_EQ(c.display, View_SelChInput::getDispChNumber(c.category, c.id)) << c.category << " " << c.id;
    }
    // Keeps model 3 in force for the address checks. Source 0 starts again at port 0 for channel
    // 16, source 2 keeps 16, and USB has no port address, so it gives an empty string. So does
    // INPUT for an extended input on this model.
    viewtest::Model zq4(3);
    EXPECT_EQ(QString("/Processing/BuiltIn:0/InputPort:0"), View_SelChInput::getInputPortMMSAddress(ch(3, 16), 0));
    EXPECT_EQ(QString("/Processing/Slot:0/InputPort:16"), View_SelChInput::getInputPortMMSAddress(ch(3, 16), 2));
    EXPECT_EQ(QString(), View_SelChInput::getInputPortMMSAddress(ch(3, 16), 1));
    EXPECT_EQ(QString(), View_SelChInput::getInputPortMMSAddress(ch(4, 0), 0));
}

// The two stereo input rows differ in the source panel: ch(5, 2) gets three buttons and ch(5, 1)
// only two. A DCA has no input module, so its row expects every panel hidden.
TEST_F(InputView, PanelsFollowTheChannelKind)
{
    // Source panel with three buttons (11) or two (12), stereo link header
    // (16), Gain Unlink (17), mono (13) or stereo (14) panel.
    const struct {
        TavrinChInfo channel;
        bool three;
        bool two;
        bool stLink;
        bool unlink;
        bool mono;
        bool stereo;
    } cases[] = {{ch(3, 0), 1, 0, 1, 0, 1, 0},
                 {ch(4, 2), 1, 0, 1, 0, 1, 0},
                 {ch(5, 2), 1, 0, 0, 1, 0, 1},
                 {ch(5, 1), 0, 1, 0, 1, 0, 1},
                 {ch(7, 0), 0, 0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        View_SelChInput* view = open(c.channel);
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(c.three, shown(view, 11)) << c.channel.toString(4);
        EXPECT_EQ(c.two, shown(view, 12)) << c.channel.toString(4);
        EXPECT_EQ(c.stLink, shown(view, 16)) << c.channel.toString(4);
        if (c.channel.hasInputModule()) {  // else the button keeps its last state
            EXPECT_EQ(c.unlink, shown(view, 17)) << c.channel.toString(4);
        }
        EXPECT_EQ(c.mono, shown(view, 13)) << c.channel.toString(4);
        EXPECT_EQ(c.stereo, shown(view, 14)) << c.channel.toString(4);
        EXPECT_EQ(c.channel.hasInputModule(), shown(view, 10)) << c.channel.toString(4);
    }
}

// Titles turn the port ids into numbers from 1. Stereo input id 3 has slot port 63 and its partner
// 62, which reads "SLOT 63&64"; its USB ports 32 and 33 read "USB 33&34". On INPUT the pair number
// is used instead, and model 4 leaves it out. Without the prefix only the number remains, a blank
// for Playback, and an unknown tag gives an empty title.
TEST_F(InputView, SourceButtonTitles)
{
    const struct {
        unsigned int model;
        TavrinChInfo channel;
        unsigned int tag;
        bool withoutPrefix;
        const char* title;
    } cases[] = {
        {1, ch(3, 2), 18, false, "INPUT 3"},   {1, ch(3, 2), 19, false, "USB 3"},  {1, ch(3, 2), 20, false, "SLOT 3"},
        {1, ch(4, 0), 18, false, "INPUT 1"},   {1, ch(4, 0), 19, false, "USB 1"},  {1, ch(4, 0), 20, false, "SLOT 33"},
        {3, ch(3, 16), 18, false, "INPUT 1"},  {1, ch(5, 3), 20, false, "SLOT 63&64"},
        {1, ch(5, 3), 19, false, "USB 33&34"}, {1, ch(5, 3), 18, false, "STIN 2"}, {4, ch(5, 3), 18, false, "STIN "},
        {1, ch(5, 0), 22, false, "Playback"},  {1, ch(5, 0), 22, true, " "},       {1, ch(3, 2), 20, true, "3"},
        {1, ch(3, 2), 23, false, ""},
    };
    for (const auto& c : cases) {
        viewtest::Model model(c.model);
        View_SelChInput* view = open(c.channel);
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(QString(c.title), view->getSelectButtonTitle(c.tag, c.withoutPrefix))
            << c.channel.toString(4) << " tag " << c.tag;
    }
}

TEST_F(InputView, SourceChangeIsConfirmedWhenThePreferenceSaysSo)
{
    View_SelChInput* view = open(ch(3, 2));
    // Starts on INPUT so that the USB press below is a real change.
    source(2, 0);
    UIWidgets::PAButton* usb = qobject_cast<UIWidgets::PAButton*>(byTag(view, 19));
    ASSERT_NE(nullptr, usb);

    // Preference off: the press switches at once.
    usb->press();
    usb->release();
    console.settle();
    EXPECT_EQ(1u, console.get("/Mixing/InputChannel:2/Patch:0/Select:0").toUInt32());
    EXPECT_EQ(nullptr, console.hub.lastRequest("View_ConfirmChangePatchSelect"));

    // Preference on: the confirmation opens and the source stays.
    ASSERT_EQ(0u, console.set(kConfirm, JVariant(1u)));
    UIWidgets::PAButton* slot = qobject_cast<UIWidgets::PAButton*>(byTag(view, 20));
    slot->press();
    slot->release();
    console.settle();
    // Still 1 from the first press: with the preference on, the button itself writes nothing to
    // the tree.
    EXPECT_EQ(1u, console.get("/Mixing/InputChannel:2/Patch:0/Select:0").toUInt32());
    const Request* confirm = console.hub.lastRequest("View_ConfirmChangePatchSelect");
    ASSERT_NE(nullptr, confirm);
    EXPECT_TRUE(confirm->posted);
    // The request carries all that is needed to make the change later: the address, the new value
    // 2 for SLOT, and a message joined from the titles of the present and the wanted source.
    EXPECT_EQ(QString("ChangeInputSelect"), confirm->options.value("_ConfirmMode").toString());
    EXPECT_EQ(QString("/Mixing/InputChannel:2/Patch:0/Select:0"), confirm->options.value("_MMSAddress").toString());
    EXPECT_EQ(2, confirm->options.value("_SetValue").toInt());
    EXPECT_EQ(QString("USB 3 -> SLOT 3"), confirm->options.value("_Message").toString());

    // The source already selected: nothing asked.
    console.hub.requests.clear();
    usb->press();
    usb->release();
    console.settle();
    EXPECT_EQ(nullptr, console.hub.lastRequest("View_ConfirmChangePatchSelect"));
}

TEST_F(InputView, RefusedSourceChangeChangesNothing)
{
    View_SelChInput* view = open(ch(3, 2));
    // Has to come before the right is taken away, because the tree refuses this write without it.
    source(2, 0);
    // With the confirmation on, a missing request shows that the permission is checked before the
    // question is asked.
    ASSERT_EQ(0u, console.set(kConfirm, JVariant(1u)));
    // Without the input-select right (bit 2) for this channel.
    ASSERT_EQ(0u, console.set("/Security/UserAccount:0/ZQ:0/UserLevel:0/InputChannel:2/Target:0",
                              JVariant(static_cast<unsigned short>(0x1FB))));
    // Drops earlier warnings, so the one expected below can only come from this press.
    console.warnings.clear();
    UIWidgets::PAButton* usb = qobject_cast<UIWidgets::PAButton*>(byTag(view, 19));
    usb->press();
    usb->release();
    console.settle();
    EXPECT_TRUE(console.warnings.ids.contains("WMID_PERMISSION_DENIED"));
    EXPECT_EQ(0u, console.get("/Mixing/InputChannel:2/Patch:0/Select:0").toUInt32());
    EXPECT_EQ(nullptr, console.hub.lastRequest("View_ConfirmChangePatchSelect"));
}

// Walks one channel through INPUT, USB and SLOT, then opens a stereo input. On each source the
// same widgets are bound to other addresses and other meter points, and some are hidden or
// disabled. The steps build on each other, so their order matters.
TEST_F(InputView, GainControlsFollowTheSource)
{
    View_SelChInput* view = open(ch(3, 2));
    source(2, 0);
    // INPUT: the head amp of the built-in port, the digital gain in its box.
    EXPECT_EQ(QString("/Processing/BuiltIn:0/InputPort:2/HeadAmp:0/Gain:0"), address(view, 43));
    // Tags 43 and 46 share one address, so both follow the same head amp value.
    EXPECT_EQ(QString("/Processing/BuiltIn:0/InputPort:2/HeadAmp:0/Gain:0"), address(view, 46));
    EXPECT_EQ(QString("/Processing/BuiltIn:0/InputPort:2/HeadAmp:0/48V:0"), address(view, 37));
    EXPECT_EQ(QString("/Mixing/InputChannel:2/Input:0/Phase:0"), address(view, 40));
    EXPECT_EQ(QString("/Mixing/InputChannel:2/Input:0/Gain:0"), address(view, 52));
    EXPECT_TRUE(shown(view, 37));
    EXPECT_TRUE(shown(view, 52));
    EXPECT_TRUE(shown(view, 49));
    EXPECT_EQ(QString("A.Gain"), qobject_cast<UIWidgets::PALabel*>(byTag(view, 34))->title());
    // Tuner 0 belongs to the mono panel, while 1 and 2 are the sides of a stereo pair. The meter
    // index 2 is the channel id.
    ASSERT_NE(nullptr, view->tuner(0));
    EXPECT_EQ(1u, view->tuner(0)->meterAccessor().point());
    EXPECT_EQ(2u, view->tuner(0)->meterAccessor().index());

    // USB: the slider sets the digital gain; +48V and the box go.
    source(2, 1);
    // The slider takes over the address that the box, tag 52, had on INPUT.
    EXPECT_EQ(QString("/Mixing/InputChannel:2/Input:0/Gain:0"), address(view, 43));
    EXPECT_FALSE(shown(view, 37));
    EXPECT_FALSE(shown(view, 52));
    EXPECT_EQ(QString("D.Gain"), qobject_cast<UIWidgets::PALabel*>(byTag(view, 34))->title());
    EXPECT_EQ(3u, view->tuner(0)->meterAccessor().point());
    EXPECT_EQ(2u, qobject_cast<TAVRIN::Widget_Meter*>(byTag(view, 31))->meterAccessor().point());

    // SLOT with a head amp but head-amp control off: analog, not operable.
    ASSERT_EQ(0u, console.set("/Setup/HAControl:0/On:0", JVariant(0u)));
    source(2, 2);
    EXPECT_EQ(QString("/Processing/Slot:0/InputPort:2/HeadAmp:0/Gain:0"), address(view, 43));
    UIWidgets::PASlider2* slider = qobject_cast<UIWidgets::PASlider2*>(byTag(view, 43));
    // Only the head amp controls are locked; the digital gain box stays on show because the source
    // still counts as analog.
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(byTag(view, 37)->isEnabled());
    EXPECT_TRUE(shown(view, 52));
    ASSERT_EQ(0u, console.set("/Setup/HAControl:0/On:0", JVariant(1u)));
    // A virtual slot port covers the tuner.
    ASSERT_EQ(0u, console.set("/Status/Slot:0/InputPort:2/Virtual:0", JVariant(1u)));
    // The status reaches the page some time after the write, hence the wait.
    ASSERT_TRUE(waitFor([&] { return shown(view, 56); }));
    ASSERT_EQ(0u, console.set("/Status/Slot:0/InputPort:2/Virtual:0", JVariant(0u)));
    // Back to INPUT before another page opens, so the channel is left as it was found.
    source(2, 0);

    // A stereo input on INPUT is digital: points 5 and 4, no +48V.
    View_SelChInput* stereo = open(ch(5, 1));
    EXPECT_EQ(QString("/Mixing/StInChannel:0/Input:0/Gain:0"), address(stereo, 44));
    EXPECT_EQ(QString("/Mixing/StInChannel:1/Input:0/Gain:0"), address(stereo, 45));
    EXPECT_FALSE(shown(stereo, 38));
    EXPECT_EQ(5u, stereo->tuner(1)->meterAccessor().point());
    EXPECT_EQ(1u, stereo->tuner(2)->meterAccessor().index());
    EXPECT_EQ(4u, qobject_cast<TAVRIN::Widget_Meter*>(byTag(stereo, 33))->meterAccessor().point());
    // The right side, ch(5, 1), was selected, yet channel 1 is the left one: the sides keep their
    // places whichever half is selected.
    EXPECT_EQ(ch(5, 0), stereo->channel(1));
    EXPECT_EQ(ch(5, 1), stereo->channel(2));
}

// Checks the values around the steps: -61 is below the scale and gives -1, while -60 already gives
// 0. Step 1 begins at -30, step 3 at -15 and step 4 at -9. The function is static, so no page is
// opened.
TEST_F(InputView, TunerSteps)
{
    const struct {
        int db;
        int step;
    } cases[] = {{-61, -1}, {-60, 0}, {-31, 0}, {-30, 1}, {-21, 2}, {-16, 2}, {-15, 3}, {-10, 3}, {-9, 4}, {0, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.step, View_SelChInput::InputTuner::stepOf(c.db)) << c.db;
    }
}

// The list begins with OFF and then names the possible pairs, previous neighbour first. A channel
// at the start or end of its block has one neighbour only: CH32 does not pair with CH33. An
// entry's index therefore depends on the channel.
TEST_F(InputView, StereoLinkMenuMakesAndBreaksPairs)
{
    const struct {
        TavrinChInfo channel;
        QStringList titles;
    } cases[] = {{ch(3, 0), {"OFF", "CH1 & 2"}},
                 {ch(3, 31), {"OFF", "CH31 & 32"}},
                 {ch(4, 0), {"OFF", "CH33 & 34"}},
                 {ch(3, 4), {"OFF", "CH4 & 5", "CH5 & 6"}}};
    for (const auto& c : cases) {
        View_SelChInput* view = open(c.channel);
        EXPECT_EQ(c.titles, view->stereoLinkTitles()) << c.channel.toString(4);
    }
    View_SelChInput* view = open(ch(3, 4));
    ASSERT_NE(nullptr, view->stereoLinkMenu());
    view->selectedStLink(2);  // CH5 & 6
    // The link shows up some time after the choice. The three null arguments leave out the further
    // results; only the state is wanted here.
    ASSERT_TRUE(waitFor([&] { return view->linkState(nullptr, nullptr, nullptr) == View_SelChInput::STLINK_NEXT; }));
    console.settle();
    EXPECT_EQ(ch(3, 4), view->channel(1));
    EXPECT_EQ(ch(3, 5), view->channel(2));
    // Linked mono inputs take on the stereo panel and the Gain Unlink button, neither of which a
    // single input shows.
    EXPECT_TRUE(shown(view, 14));
    EXPECT_TRUE(shown(view, 17));
    EXPECT_EQ(QString("CH5 & 6"), qobject_cast<UIWidgets::PAButton*>(byTag(view, 16))->title());
    EXPECT_EQ(QString("INPUT 5&6"), view->getSelectButtonTitle(18, false));
    view->selectedStLink(0);  // OFF
    // Waits for the link to go, so no pair is left behind for the tests that follow.
    ASSERT_TRUE(waitFor([&] { return view->linkState(nullptr, nullptr, nullptr) == View_SelChInput::STLINK_NONE; }));
    view->selectedStLink(7);  // beyond the list: nothing
}

// The button is pressed and never released by the test, so each drop of the flag to 0 comes from
// the page itself. One flag serves a pair and sits at its left channel: 0 for the first pair, 2
// for the second.
TEST_F(InputView, GainUnlinkIsHeldOnlyWhileItsButtonIs)
{
    const QString first = "/Volatile/StInChannel:0/GainUnlink:0";
    const QString second = "/Volatile/StInChannel:2/GainUnlink:0";
    View_SelChInput* view = open(ch(5, 0));
    UIWidgets::PAButton* unlink = view->gainUnlinkButton();
    ASSERT_NE(nullptr, unlink);
    unlink->press();
    EXPECT_EQ(1u, console.get(first).toUInt32());
    // Another pair takes the held flag along.
    console.select(ch(5, 2));
    EXPECT_EQ(0u, console.get(first).toUInt32());
    EXPECT_EQ(1u, console.get(second).toUInt32());
    // A channel without a pair releases it.
    console.select(ch(3, 0));
    EXPECT_EQ(0u, console.get(second).toUInt32());
    // The button lets go along with the flag, so a later press starts afresh.
    EXPECT_FALSE(unlink->isHandled());

    // A library layer opening over the page releases it; closing changes nothing.
    view = open(ch(5, 0));
    // The flag was released above, so it needs a new press before the next way of releasing it can
    // be tried.
    unlink->press();
    ASSERT_EQ(1u, console.get(first).toUInt32());
    QMap<QString, QVariant> page;
    page.insert("_NotificationType", "_PageChanged");
    page.insert("_LayerName", "LayerLibrary");
    page.insert("_OpenClose", "_Closed");
    (void)view->eventNotification(page);
    EXPECT_EQ(1u, console.get(first).toUInt32());
    // Insert replaces the value under an existing key, so the same message now reports the layer
    // as opened.
    page.insert("_OpenClose", "_Opened");
    (void)view->eventNotification(page);
    EXPECT_EQ(0u, console.get(first).toUInt32());

    // The page closing or hiding for any reason releases it too.
    unlink->press();
    ASSERT_EQ(1u, console.get(first).toUInt32());
    // Closes the whole layer the page is on; the page is opened again below for the last case.
    console.close("LayerMain");
    EXPECT_EQ(0u, console.get(first).toUInt32());
    view = open(ch(5, 0));
    unlink->press();
    ASSERT_EQ(1u, console.get(first).toUInt32());
    view->hide();
    EXPECT_EQ(0u, console.get(first).toUInt32());
    // The views are shared, so the page is shown again for whichever test comes next.
    view->show();
}

// Modes 0 to 6 stand for a block of mono channels, given by its first channel and its size. Input
// 24 on model 2 gives first 24 and count 8. Mode 7, a stereo input, has a menu whose "All INPUT"
// entry is disabled, and mode 9, a DCA, has no menu at all.
TEST_F(InputView, ContextMenuConfirmsABlockOfChannels)
{
    const struct {
        unsigned int model;
        TavrinChInfo channel;
        unsigned int mode;
        unsigned int first;
        unsigned int count;
    } cases[] = {{1, ch(3, 5), 0, 0, 32},   {1, ch(4, 3), 1, 32, 8},  {2, ch(3, 24), 3, 24, 8},
                 {2, ch(4, 0), 4, 32, 8},   {3, ch(3, 16), 6, 16, 16}, {4, ch(3, 2), 5, 0, 16},
                 {1, ch(5, 0), 7, 0, 0},    {1, ch(7, 0), 9, 0, 0}};
    for (const auto& c : cases) {
        // In force until the end of the row; both the block and the menu are read under it.
        viewtest::Model model(c.model);
        View_SelChInput* view = open(c.channel);
        const View_SelChInput::MenuMode mode = view->getCurrentMenuMode();
        EXPECT_EQ(c.mode, mode.mode) << c.channel.toString(4);
        EXPECT_EQ(c.first, mode.firstCh) << c.channel.toString(4);
        EXPECT_EQ(c.count, mode.count) << c.channel.toString(4);
        EXPECT_EQ(c.mode < 8, view->hasContextMenu());
        if (c.mode < 8) {
            TAVRIN::TavrinContextMenuItem* input = view->getContextMenu()->getItem(0);
            ASSERT_NE(nullptr, input);
            EXPECT_EQ(QString("All INPUT"), input->title());
            EXPECT_EQ(c.mode < 7, input->isEnable());
        }
    }
    viewtest::Model zq6(2);
    View_SelChInput* view = open(ch(3, 24));
    view->menuSelectUSB();
    const Request* confirm = console.hub.lastRequest("View_ConfirmInput");
    ASSERT_NE(nullptr, confirm);
    // The request holds the block counted from 0, start 24 and 8 channels, with 1 for USB. The
    // icon name counts from 1: 24 + 1 and 24 + 8 give 25-32.
    EXPECT_EQ(24u, confirm->options.value("_StartCh").toUInt());
    EXPECT_EQ(8u, confirm->options.value("_ChNumber").toUInt());
    EXPECT_EQ(1u, confirm->options.value("_Select").toUInt());
    EXPECT_EQ(QString(":/Common/ContextMenu/icon_allusb_25-32"), view->getContextMenu()->getItem(2)->iconPath());
}

TEST_F(InputView, DigitalGainBoxOpensItsKeypadForItsChannel)
{
    View_SelChInput* view = open(ch(3, 2));
    source(2, 0);
    TAVRIN::Widget_FocusableLabel* box = qobject_cast<TAVRIN::Widget_FocusableLabel*>(byTag(view, 52));
    ASSERT_NE(nullptr, box);
    view->releaseFocusLabelEvent(box);  // without the focus: nothing
    EXPECT_EQ(nullptr, console.hub.lastRequest("View_KeyboardInputGain"));
    box->setFocus();
    // Qt gives the focus only in an active window, so where the test window is not active this
    // half is skipped and not failed.
    if (box->hasFocus()) {
        view->releaseFocusLabelEvent(box);
        const Request* keypad = console.hub.lastRequest("View_KeyboardInputGain");
        ASSERT_NE(nullptr, keypad);
        // The channel travels here as its packed number, not as a TavrinChInfo object.
        EXPECT_EQ(ch(3, 2).toData(), keypad->options.value("_ChInfo").toUInt());
    }
}
