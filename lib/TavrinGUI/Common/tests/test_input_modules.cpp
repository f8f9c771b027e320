// The input thumbnail of the channel bars, the input blocks of the
// selected-channel input module with their gain thumbnails, and the module
// itself, on the tests' console GUI: the rules that classify a source, what
// each widget binds and shows for each channel kind, how it follows the
// tree, and what it does where a port or a channel is missing.
#include "GuiConsole.h"

#include <QImage>

#include <utility>
#include <vector>

#include "TavrinGUI/Common/InputSourceRules.h"
#include "TavrinGUI/Common/ModuleThumbFactory.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Common/Widget_InputBase.h"
#include "TavrinGUI/Common/Widget_ModuleThumbHAGain.h"
#include "TavrinGUI/Common/Widget_ModuleThumbInput.h"
#include "TavrinGUI/Common/Widget_SelChModuleInput.h"
#include "TavrinGUI/Common/tests/CommonTestHelpers.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/ParameterAddressCache.h"

using TAVRIN::InputSourceRules;
using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_AbstractModuleThumb;
using TAVRIN::Widget_InputBase;
using TAVRIN::Widget_ModuleThumbHAGain;
using TAVRIN::Widget_ModuleThumbInput;
using TAVRIN::Widget_SelChModuleInput;

namespace {

// The channel's tree address with its root. Tests append a path such as "/Patch:0/Select:0" to it,
// and Host puts it in place of "#SEL_CH", so both sides name the same node.
QString node(const TavrinChInfo& channel)
{
    return QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
}

// The category is the third field of the panel id and decides whether a thumbnail takes the event:
// the tests below see 8 accepted, 7 and 12 refused.
UIWidgets::HUIEncoderEvent encoder(unsigned int category, int delta, unsigned int speed)
{
    return UIWidgets::HUIEncoderEvent(UIWidgets::PanelId(0, 0, category, 0, 0), delta, speed, false);
}

// One switch for the whole console, not one per port. At 0 a slot port's head amp is still shown
// but can't be stepped; the digital gain and the first stereo input ignore it. Tests that depend
// on it write it themselves.
const char* const kHAControl = "/Setup/HAControl:0/On:0";

// Resolves "#SEL_CH" for its children as the pages do.
class Host : public UIWidgets::PAWidget {
public:
    explicit Host(QWidget* parent) : UIWidgets::PAWidget(parent) {}
    bool evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const override
    {
        // Reads the channel at the time of the call, so a test that changes the field redirects
        // its child widgets the next time they resolve their addresses.
        address.replace(QLatin1String("#SEL_CH"), node(channel));
        return true;
    }
    // Also the channel of widgets that are made without one: their "#SEL_CH" addresses resolve to
    // this input even before setChInfo is called.
    TavrinChInfo channel = ch(3, 0);
};

// Fixture for the tests that need a GUI: a host that resolves addresses, and a log of tree writes
// that TearDown undoes, so that no test hands its values to the next.
class InputModules : public guitest::WidgetTest {
protected:
    void SetUp() override
    {
        // The base has to exist before the host, which takes it as its parent.
        makeBase(800, 480);
        host = new Host(base.get());
        host->resize(800, 480);
        host->show();
    }
    void TearDown() override
    {
        // The tree as the test found it, newest change undone first.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            (void)gui.set(it->first, it->second);
        }
        // Delivers the restored values while the widgets still exist. The model is put back
        // afterwards, so tests may switch it without undoing that themselves.
        gui.notify();
        guitest::Gui::model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
        guitest::WidgetTest::TearDown();
    }
    // Writes a parameter for the test; undone afterwards.
    void put(const QString& address, const JVariant& value)
    {
        // Saved on each write, even to an address written before. If a test puts 2000 and then 0
        // over an original value, the log holds the original and 2000; undone from the back, the
        // original is written last. Values a widget writes itself, such as an encoder step, are
        // undone only if the test has also put that address.
        saved.emplace_back(address, gui.get(address));
        // A failed ASSERT leaves just this helper, not the calling test, which goes on with the
        // old value. The address is part of the message for that reason.
        ASSERT_EQ(0u, gui.set(address, value)) << address.toStdString();
    }
    void putUInt(const QString& address, unsigned int value) { put(address, JVariant(value)); }
    void patch(const TavrinChInfo& channel, unsigned int value)
    {
        // As the tests use it, 0 is the built-in inputs, 1 is USB and 2 is the slot.
        putUInt(node(channel) + "/Patch:0/Select:0", value);
    }
    // Gives a thumbnail its channel and forces its addresses and conditions up to date. It returns
    // the thumbnail so that a new one can be made and shown in one expression.
    template <class T>
    T* show(T* thumb, const TavrinChInfo& channel)
    {
        // Goes first: the refresh below resolves "#SEL_CH" through the host, and with the old
        // channel there the thumbnail would bind to the wrong node.
        host->channel = channel;
        (void)thumb->setChInfo(channel);
        (void)thumb->refreshAddress(true);
        (void)thumb->refreshConditions();
        thumb->show();
        gui.notify();
        return thumb;
    }
    // Moves the host alone. Tests of the input block call setChInfo on the block themselves and
    // then notify again.
    void select(const TavrinChInfo& channel)
    {
        host->channel = channel;
        gui.notify();
    }
    // An empty string stands both for a row that was never made and for a row whose address
    // resolved to nothing, so the tests can ask about a slot without checking the count first.
    static QString resolved(const UIWidgets::PAWidget& widget, unsigned int slot)
    {
        return slot < widget.bindingCount() ? widget.binding(slot).resolvedAddress() : QString();
    }

    Host* host = nullptr;
    // Each address with the value it had before the write, oldest first.
    std::vector<std::pair<QString, JVariant>> saved;
};

// Runs without the fixture, since the rules are plain static functions of a channel, a patch and a
// flag. The widget tests further down check that the widgets give the same answers from the tree.
TEST(InputSourceRules, ClassifiesEachSourceAlikeForEveryReader)
{
    // Each rule takes one of the flags: headAmp goes to isAnalog, control to isAdjustable and
    // virtualPort to isVirtual. The last three fields are the expected answers.
    struct Case {
        int category;
        int id;
        unsigned int patch;
        bool headAmp;
        bool control;
        bool virtualPort;
        bool analog;
        bool adjustable;
        bool isVirtual;
    };
    // The last two rows have the same patch and flags and differ only in the id: 1 belongs to the
    // first stereo input, which ignores the flags, while 2 follows them. isAdjustable knows
    // nothing of the head amp, so it is false for a digital slot source with control off too; a
    // widget must ask isAnalog first, because a digital gain can still be stepped then.
    const Case cases[] = {
        {3, 0, 0, false, false, true, true, true, false},  // built-in input: head amp, never virtual
        {4, 1, 0, false, false, false, true, true, false},
        {5, 2, 0, true, true, false, false, true, false},  // a stereo input's own inputs have none
        {3, 0, 1, true, true, true, false, true, false},   // USB
        {3, 5, 2, true, true, true, true, true, true},     // slot port with head amp, virtual
        {3, 5, 2, false, true, false, false, true, false}, // slot port without head amp: digital
        {3, 5, 2, true, false, false, true, false, false}, // head-amp control off
        {5, 1, 2, false, false, true, true, true, false},  // first stereo input: always its head amp
        {5, 2, 2, false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        const TavrinChInfo channel = ch(c.category, c.id);
        EXPECT_EQ(c.analog, InputSourceRules::isAnalog(channel, c.patch, c.headAmp)) << c.category << "/" << c.id;
        EXPECT_EQ(c.adjustable, InputSourceRules::isAdjustable(channel, c.patch, c.control))
            << c.category << "/" << c.id;
        EXPECT_EQ(c.isVirtual, InputSourceRules::isVirtual(channel, c.patch, c.virtualPort))
            << c.category << "/" << c.id;
    }
    // Every reader takes a patch above 2 as the slot.
    const unsigned int patches[][2] = {{0, 0}, {1, 1}, {2, 2}, {5, 2}, {0xFFFFFFFFu, 2}};
    for (const auto& p : patches) {
        EXPECT_EQ(p[1], InputSourceRules::patchValue(p[0])) << p[0];
    }
    // Category 4 ports are counted on after the category 3 inputs, so id 1 is port ext + 1. Stereo
    // inputs start at slot port 60: id 1 gives 61 and id 3 gives 63. USB has no port path, nor has
    // a category without inputs; both give an empty string, as does an invalid channel.
    const int ext = static_cast<int>(TavrinChInfo::getInputChNum(false));
    EXPECT_EQ("/Processing/BuiltIn:0/InputPort:3", InputSourceRules::portPath(ch(3, 3), 0));
    EXPECT_EQ(QString("/Processing/Slot:0/InputPort:%1").arg(ext + 1), InputSourceRules::portPath(ch(4, 1), 2));
    EXPECT_EQ("/Processing/Slot:0/InputPort:61", InputSourceRules::portPath(ch(5, 1), 7));
    EXPECT_EQ("", InputSourceRules::portPath(ch(3, 3), 1));
    EXPECT_EQ("", InputSourceRules::portPath(ch(9, 0), 0));
    EXPECT_EQ("", InputSourceRules::channelPath(TavrinChInfo()));
    QString address = "/Status/Slot:0/#INPUTPORT/Virtual:0";
    InputSourceRules::resolveInputPort(ch(5, 3), address);
    EXPECT_EQ("/Status/Slot:0/InputPort:63/Virtual:0", address);
    // Without a channel yet there is no port to name: nothing is bound.
    address = "/Status/Slot:0/#INPUTPORT/Virtual:0";
    // The whole address is emptied, not just the "#INPUTPORT" token, so no half-resolved path
    // reaches a binding.
    InputSourceRules::resolveInputPort(TavrinChInfo(), address);
    EXPECT_EQ("", address);
}

// The patch and the port come by different ways here. The host's default channel resolves the
// patch row, so all three widgets read 2, but setChInfo is never called, so their port rows have
// no channel to take a number from.
TEST_F(InputModules, AnUnboundSlotSourceIsDigitalForEveryReader)
{
    // The slot source is patched, but the widgets' own channel has no slot
    // port yet: nobody reported a head amp.
    patch(ch(3, 0), 2);
    gui.notify();
    auto* thumb = new Widget_ModuleThumbInput(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR);
    auto* gain = new Widget_ModuleThumbHAGain(host, 0);
    auto* block = new Widget_InputBase(host, 0);
    gui.notify();
    EXPECT_EQ(2u, thumb->patchSelect());
    EXPECT_EQ(2u, gain->patchSelect());
    EXPECT_EQ(2u, block->patchSelect());
    // Null data has to be read as "no head amp". A reader that took it for a yes would call the
    // source analog and disagree with the other two widgets.
    EXPECT_EQ(nullptr, thumb->modelData(Widget_ModuleThumbInput::SLOT_HEAD_AMP));
    EXPECT_EQ(nullptr, gain->modelData(Widget_ModuleThumbHAGain::SLOT_HEAD_AMP));
    EXPECT_EQ(nullptr, block->modelData(Widget_InputBase::SLOT_HEAD_AMP));
    // Made without a channel, they bound no slot port row at all.
    EXPECT_EQ("", resolved(*thumb, Widget_ModuleThumbInput::SLOT_VIRTUAL));
    EXPECT_EQ("", resolved(*thumb, Widget_ModuleThumbInput::SLOT_HEAD_AMP));
    EXPECT_EQ("", resolved(*gain, Widget_ModuleThumbHAGain::SLOT_HEAD_AMP));
    EXPECT_EQ("", resolved(*block, Widget_InputBase::SLOT_HEAD_AMP));
    EXPECT_FALSE(thumb->isAnalogSrc());
    EXPECT_FALSE(gain->isAnalogSrc());
    EXPECT_FALSE(block->isAnalogSrc());
    // Nothing to show either: no gain text, no phantom power.
    EXPECT_EQ("", thumb->gainText());
    EXPECT_EQ("", gain->gainText());
    EXPECT_EQ("", block->phantomImage());
}

// Covers one channel of each input category on its own inputs, patch 0: which gain is bound, which
// meter is read, and that gain and phase follow later writes.
TEST_F(InputModules, InputThumbnailShowsTheSourceOfEachChannelKind)
{
    // The meter fields are checked against the meter's accessor. Categories 3 and 4 share kind 0
    // and point 2 and are told apart by the index, which runs on from ext; stereo inputs use kind
    // 1 and point 4 with their own id as the index.
    struct Case {
        TavrinChInfo channel;
        bool analog;
        QString gain;
        unsigned int meterKind;
        unsigned int meterPoint;
        unsigned int meterIndex;
    };
    const unsigned int ext = TavrinChInfo::getInputChNum(false);
    // The port number is asked of the rules and the meter index is counted as ext + 1, so the two
    // numberings are checked separately.
    const int extPort = InputSourceRules::inputPortId(4, 1);
    const Case cases[] = {
        {ch(3, 2), true, "/Processing/BuiltIn:0/InputPort:2/HeadAmp:0/Gain:0", 0, 2, 2},
        {ch(4, 1), true, QString("/Processing/BuiltIn:0/InputPort:%1/HeadAmp:0/Gain:0").arg(extPort), 0, 2, ext + 1},
        {ch(5, 2), false, "/Mixing/StInChannel:2/Input:0/Gain:0", 1, 4, 2},
    };
    for (const Case& c : cases) {
        patch(c.channel, 0);
        auto* thumb = show(new Widget_ModuleThumbInput(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR), c.channel);
        const QString name = node(c.channel);
        EXPECT_EQ(QSize(97, 108), thumb->size());
        EXPECT_EQ("View_SelChInput", thumb->openViewName());
        EXPECT_EQ(c.analog, thumb->isAnalogSrc()) << name.toStdString();
        // gainSlot names the row in use, head-amp gain or digital gain. The stereo input has no
        // head amp on its own inputs, so its row holds the channel's own gain.
        EXPECT_EQ(c.gain, resolved(*thumb, thumb->gainSlot())) << name.toStdString();
        EXPECT_EQ(name + "/Input:0/Phase:0", resolved(*thumb, Widget_ModuleThumbInput::SLOT_PHASE));
        ASSERT_NE(nullptr, thumb->meter());
        EXPECT_EQ(c.meterKind, thumb->meter()->meterAccessor().kind());
        EXPECT_EQ(c.meterPoint, thumb->meter()->meterAccessor().point());
        EXPECT_EQ(c.meterIndex, thumb->meter()->meterAccessor().index());
        EXPECT_TRUE(thumb->meterRect().contains(QRect(75, 21, 5, 44)));

        // The gain it shows follows the tree.
        put(c.gain, JVariant(static_cast<short>(2000)));
        gui.notify();
        // Only the direction of the change is compared, 2000 against 0, so one pair of values
        // serves head-amp and digital gains without fixing their texts or scales.
        const QString high = thumb->gainText();
        const int highDegree = thumb->gainDegree();
        put(c.gain, JVariant(static_cast<short>(0)));
        gui.notify();
        EXPECT_NE(high, thumb->gainText()) << name.toStdString();
        EXPECT_GT(highDegree, thumb->gainDegree()) << name.toStdString();
        EXPECT_FALSE(thumb->gainText().isEmpty());
        putUInt(name + "/Input:0/Phase:0", 1);
        gui.notify();
        EXPECT_TRUE(thumb->modelValueBool(Widget_ModuleThumbInput::SLOT_PHASE));
        // Deleted in each round, or it would go on following the tree through the host when the
        // next channel is set.
        delete thumb;
    }
}

TEST_F(InputModules, InputThumbnailOnUsbStepsTheDigitalGain)
{
    const TavrinChInfo channel = ch(3, 4);
    patch(channel, 1);
    // Set on purpose although the source is USB: the virtual flag belongs to the slot port, so it
    // must not show while the patch is 1.
    putUInt("/Status/Slot:0/InputPort:4/Virtual:0", 1);
    const QString gain = node(channel) + "/Input:0/Gain:0";
    put(gain, JVariant(static_cast<short>(0)));
    auto* thumb = show(new Widget_ModuleThumbInput(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR), channel);
    EXPECT_FALSE(thumb->isAnalogSrc());
    EXPECT_FALSE(thumb->isVirtual());
    EXPECT_TRUE(thumb->canFocus());
    EXPECT_EQ(gain, resolved(*thumb, thumb->gainSlot()));
    int start = -1;
    int span = -1;
    Widget_ModuleThumbInput::arcAngles(thumb->gainDegree(), false, start, span);
    EXPECT_EQ(0, start);  // from three o'clock
    // Only the touch-and-turn encoder steps it; a speed of 0 steps as 1.
    UIWidgets::HUIEncoderEvent other = encoder(7, 1, 1);
    // False means the thumbnail leaves the event to others, and the gain must not have moved.
    EXPECT_FALSE(thumb->panelEncoderTick(&other));
    EXPECT_EQ(0, gui.get(gain).toInt32());
    UIWidgets::HUIEncoderEvent slow = encoder(8, 1, 0);
    EXPECT_TRUE(thumb->panelEncoderTick(&slow));
    // The size of a step is read back rather than assumed. If the event with speed 0 adds n, the
    // one with speed 1 must add n again and end at 2n, which shows that both step alike.
    const int once = gui.get(gain).toInt32();
    EXPECT_GT(once, 0);
    UIWidgets::HUIEncoderEvent one = encoder(8, 1, 1);
    EXPECT_TRUE(thumb->panelEncoderTick(&one));
    EXPECT_EQ(2 * once, gui.get(gain).toInt32());
}

// Takes one thumbnail through three states by tree writes alone: head amp with control off, head
// amp with control on, and no head amp. No setChInfo follows the first showing, so rebinding has
// to come from the notifications.
TEST_F(InputModules, InputThumbnailOnASlotFollowsHeadAmpControlAndVirtualPort)
{
    const TavrinChInfo channel = ch(3, 6);
    patch(channel, 2);
    // The port's state lies under "/Status" and its settings under "/Processing", both with the
    // same port number, here 6 for input id 6.
    putUInt("/Status/Slot:0/InputPort:6/HeadAmp:0/Enable:0", 1);
    putUInt("/Status/Slot:0/InputPort:6/Virtual:0", 1);
    putUInt(kHAControl, 0);
    const QString gain = "/Processing/Slot:0/InputPort:6/HeadAmp:0/Gain:0";
    put(gain, JVariant(static_cast<short>(1000)));
    auto* thumb = show(new Widget_ModuleThumbInput(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR), channel);
    EXPECT_TRUE(thumb->isAnalogSrc());
    // Analog and virtual don't exclude each other: the head-amp flag decides one and the port's
    // virtual flag the other.
    EXPECT_TRUE(thumb->isVirtual());
    EXPECT_EQ(gain, resolved(*thumb, thumb->gainSlot()));
    EXPECT_EQ("/Processing/Slot:0/InputPort:6/HeadAmp:0/48V:0", resolved(*thumb, Widget_ModuleThumbInput::SLOT_48V));
    // Head-amp control off: shown dimmed, no focus, the encoder is left alone.
    EXPECT_FALSE(thumb->canFocus());
    // Asks for the focus outright, since canFocus alone would not show that the widget really
    // refuses it.
    thumb->setFocus();
    EXPECT_FALSE(thumb->hasFocus());
    UIWidgets::HUIEncoderEvent tick = encoder(8, 3, 1);
    EXPECT_FALSE(thumb->panelEncoderTick(&tick));
    EXPECT_EQ(1000, gui.get(gain).toInt32());
    // Control on again, then the port loses its head amp: the digital gain.
    putUInt(kHAControl, 1);
    gui.notify();
    EXPECT_TRUE(thumb->canFocus());
    // The same event that was refused before, so control is the one thing that has changed.
    EXPECT_TRUE(thumb->panelEncoderTick(&tick));
    EXPECT_LT(1000, gui.get(gain).toInt32());
    putUInt("/Status/Slot:0/InputPort:6/HeadAmp:0/Enable:0", 0);
    gui.notify();
    EXPECT_FALSE(thumb->isAnalogSrc());
    // The row in use moves from the slot port's head amp to the channel's own gain, which keeps a
    // value of its own.
    EXPECT_EQ(node(channel) + "/Input:0/Gain:0", resolved(*thumb, thumb->gainSlot()));

    // The first stereo input on its slot: always an adjustable head amp, never virtual.
    putUInt(kHAControl, 0);
    patch(ch(5, 1), 2);
    // Stereo id 1 is port 61. The tree says the opposite of what is expected on every count, with
    // control off, the port virtual and no head amp, so the results can come only from the rule
    // for the first stereo input.
    putUInt("/Status/Slot:0/InputPort:61/Virtual:0", 1);
    putUInt("/Status/Slot:0/InputPort:61/HeadAmp:0/Enable:0", 0);
    auto* stIn = show(new Widget_ModuleThumbInput(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR), ch(5, 1));
    EXPECT_TRUE(stIn->isAnalogSrc());
    EXPECT_TRUE(stIn->isEnabled48V_AGain());
    EXPECT_FALSE(stIn->isVirtual());
    EXPECT_EQ("/Processing/Slot:0/InputPort:61/HeadAmp:0/Gain:0", resolved(*stIn, stIn->gainSlot()));
}

// Checks the arc's angles on their own, and then that the ends of the gain's range reach the ends
// of the knob.
TEST_F(InputModules, InputThumbnailArcStaysOnTheKnob)
{
    struct Case {
        int degree;
        bool analog;
        int start;
        int span;
    };
    // Angles are in sixteenths of a degree, as QPainter::drawArc takes them: 0 at three o'clock,
    // positive counterclockwise. A head-amp arc starts at 270 - degree and spans degree - 30, so
    // 150 gives 120 and 120. A digital arc starts at 0 and spans 270 - degree, so 330 gives -60,
    // clockwise, and 270 gives no arc.
    const Case cases[] = {{30, true, 240 * 16, 0},      {150, true, 120 * 16, 120 * 16},
                          {330, true, -60 * 16, 300 * 16}, {150, false, 0, 120 * 16},
                          {330, false, 0, -60 * 16},    {270, false, 0, 0}};
    for (const Case& c : cases) {
        int start = 0;
        int span = 0;
        Widget_ModuleThumbInput::arcAngles(c.degree, c.analog, start, span);
        EXPECT_EQ(c.start, start) << c.degree << " " << c.analog;
        EXPECT_EQ(c.span, span) << c.degree << " " << c.analog;
    }
    // The ends of the gain's range are the ends of the knob.
    const TavrinChInfo channel = ch(3, 7);
    patch(channel, 0);
    const QString gain = "/Processing/BuiltIn:0/InputPort:7/HeadAmp:0/Gain:0";
    auto* thumb = show(new Widget_ModuleThumbInput(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR), channel);
    put(gain, JVariant(static_cast<short>(-600)));
    gui.notify();
    EXPECT_EQ(Widget_ModuleThumbInput::kDegreeMin, thumb->gainDegree());
    put(gain, JVariant(static_cast<short>(6600)));
    gui.notify();
    EXPECT_EQ(Widget_ModuleThumbInput::kDegreeMax, thumb->gainDegree());
}

// Shows a channel that has a port and then one that has none in the same thumbnail, so that
// anything kept from the first would be seen.
TEST_F(InputModules, InputThumbnailWithoutAPortShowsNothingOfAnotherPort)
{
    // An extended input channel on a model without them: no port, no node.
    guitest::Gui::model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ4);
    const TavrinChInfo bare = ch(4, 0);
    ASSERT_FALSE(bare.isValidForProduct());
    // A precondition of the test: a negative id is how the rules say that the model lacks the
    // port.
    ASSERT_LT(InputSourceRules::inputPortId(4, 0), 0);
    // Port 0 is also where a negative id would land if it were clamped, so its gain of 3000 and
    // its phantom power would give such a mistake away.
    const TavrinChInfo fed = ch(3, 0);
    patch(fed, 0);
    patch(bare, 0);
    put("/Processing/BuiltIn:0/InputPort:0/HeadAmp:0/Gain:0", JVariant(static_cast<short>(3000)));
    put("/Processing/BuiltIn:0/InputPort:0/HeadAmp:0/48V:0", JVariant(1u));
    auto* thumb = show(new Widget_ModuleThumbInput(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR), fed);
    EXPECT_FALSE(thumb->gainText().isEmpty());
    show(thumb, bare);
    // Still analog, because for patch 0 the rule looks at the category and not at the port. Being
    // analog is therefore no proof that there is gain data to read.
    EXPECT_TRUE(thumb->isAnalogSrc());
    EXPECT_EQ(nullptr, thumb->modelData(Widget_ModuleThumbInput::SLOT_A_GAIN));
    EXPECT_EQ(nullptr, thumb->modelData(Widget_ModuleThumbInput::SLOT_48V));
    EXPECT_EQ(nullptr, thumb->modelData(Widget_ModuleThumbInput::SLOT_D_GAIN));
    EXPECT_EQ(nullptr, thumb->modelData(Widget_ModuleThumbInput::SLOT_PHASE));
    EXPECT_EQ("", thumb->gainText());
    // -1 stands for "no gain", so painting can tell it from a knob position.
    EXPECT_EQ(-1, thumb->gainDegree());
    UIWidgets::HUIEncoderEvent tick = encoder(8, 1, 1);
    EXPECT_FALSE(thumb->panelEncoderTick(&tick));
    EXPECT_EQ(3000, gui.get("/Processing/BuiltIn:0/InputPort:0/HeadAmp:0/Gain:0").toInt32());
    QImage picture(thumb->size(), QImage::Format_ARGB32);
    // No pixels are compared; the point is that painting gets by with every one of these rows
    // null.
    thumb->render(&picture);
}

TEST_F(InputModules, InputThumbnailOfTheChannelViewHasNoMeter)
{
    // The unique_ptr deletes the thumbnail when the test ends, before TearDown. A deleted QObject
    // takes itself off its parent's list, so the host won't delete it a second time.
    std::unique_ptr<Widget_AbstractModuleThumb> made(TAVRIN::ModuleThumbFactory::create(
        host, 0, ch(3, 0), Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW));
    // The cast is also the check that the factory made the right class for an input channel.
    auto* thumb = qobject_cast<Widget_ModuleThumbInput*>(made.get());
    ASSERT_NE(nullptr, thumb);
    EXPECT_TRUE(thumb->isChViewMode());
    EXPECT_EQ(nullptr, thumb->meter());
    EXPECT_EQ(QRect(20, 6, 54, 58), thumb->layout().arcBackground);
    show(thumb, ch(3, 0));
    EXPECT_FALSE(thumb->gainText().isEmpty());
    QImage picture(thumb->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    thumb->render(&picture);
}

TEST_F(InputModules, ChannelBarsOfInputSideChannelsShowTheInputThumbnail)
{
    for (const TavrinChInfo& channel : {ch(3, 0), ch(4, 2), ch(5, 1)}) {
        // The bar is given its channel and nothing else: no show helper and no refresh. Channel,
        // type, meter and bound phase row of the thumbnail must all come from the bar's own setup.
        TAVRIN::Widget_ChBar bar(base.get(), channel, TAVRIN::Widget_ChBar::TypeOverview);
        auto* thumb = qobject_cast<Widget_ModuleThumbInput*>(bar.thumbnail(0));
        ASSERT_NE(nullptr, thumb) << channel.toString(5);
        EXPECT_EQ(QSize(97, 108), thumb->size());
        EXPECT_EQ(channel, thumb->ChInfo());
        EXPECT_EQ(Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR, thumb->thumbnailType());
        EXPECT_NE(nullptr, thumb->meter());
        EXPECT_FALSE(resolved(*thumb, Widget_ModuleThumbInput::SLOT_PHASE).isEmpty());
    }
}

// Walks one gain thumbnail through USB, built-in, slot without head amp and slot with one. After
// the first setup every change comes from the tree, and the bound row must follow.
TEST_F(InputModules, GainThumbnailRebindsWithPatchAndHeadAmp)
{
    const TavrinChInfo channel = ch(3, 9);
    patch(channel, 1);
    host->channel = channel;
    // The second argument is the side, 0 for left and 1 for right; it comes back in the object
    // name and in the "_SelChLR" option of the view that opens.
    auto* gain = new Widget_ModuleThumbHAGain(host, 0);
    gain->show();
    (void)gain->setChInfo(channel);
    (void)gain->refreshAddress(true);
    (void)gain->refreshConditions();
    gui.notify();
    EXPECT_EQ("Widget_ModuleThumbHAGain 0", gain->objectName());
    EXPECT_EQ(QSize(80, 65), gain->size());
    EXPECT_EQ(0, gain->openViewOption().value("_SelChLR").toInt());
    EXPECT_EQ(node(channel) + "/Input:0/Gain:0", resolved(*gain, Widget_ModuleThumbHAGain::SLOT_GAIN));
    EXPECT_FALSE(gain->gainText().isEmpty());
    // The patch to the built-in inputs moves the gain to the port's head amp.
    putUInt(node(channel) + "/Patch:0/Select:0", 0);
    gui.notify();
    EXPECT_EQ("/Processing/BuiltIn:0/InputPort:9/HeadAmp:0/Gain:0", resolved(*gain, Widget_ModuleThumbHAGain::SLOT_GAIN));
    // A slot port without head amp: the digital gain, which the encoder steps.
    putUInt(node(channel) + "/Patch:0/Select:0", 2);
    putUInt("/Status/Slot:0/InputPort:9/HeadAmp:0/Enable:0", 0);
    putUInt(kHAControl, 0);
    put(node(channel) + "/Input:0/Gain:0", JVariant(static_cast<short>(0)));
    gui.notify();
    EXPECT_FALSE(gain->isAnalogSrc());
    EXPECT_EQ(node(channel) + "/Input:0/Gain:0", resolved(*gain, Widget_ModuleThumbHAGain::SLOT_GAIN));
    UIWidgets::HUIEncoderEvent slow = encoder(8, 1, 0);
    // Head-amp control is off here and the step still goes through, because control governs head
    // amps and not the digital gain.
    EXPECT_TRUE(gain->panelEncoderTick(&slow));
    EXPECT_GT(gui.get(node(channel) + "/Input:0/Gain:0").toInt32(), 0);
    // With its head amp while head-amp control is off: nothing steps.
    putUInt("/Status/Slot:0/InputPort:9/HeadAmp:0/Enable:0", 1);
    put("/Processing/Slot:0/InputPort:9/HeadAmp:0/Gain:0", JVariant(static_cast<short>(0)));
    gui.notify();
    EXPECT_TRUE(gain->isAnalogSrc());
    EXPECT_FALSE(gain->isEnabled_AGain());
    UIWidgets::HUIEncoderEvent tick = encoder(8, 2, 1);
    EXPECT_FALSE(gain->panelEncoderTick(&tick));
    EXPECT_EQ(0, gui.get("/Processing/Slot:0/InputPort:9/HeadAmp:0/Gain:0").toInt32());
    // Sent only after control is on again, so that its refusal is due to category 12 and not to a
    // locked gain.
    UIWidgets::HUIEncoderEvent other = encoder(12, 2, 1);
    putUInt(kHAControl, 1);
    gui.notify();
    EXPECT_FALSE(gain->panelEncoderTick(&other));
    EXPECT_TRUE(gain->panelEncoderTick(&tick));
    EXPECT_GT(gui.get("/Processing/Slot:0/InputPort:9/HeadAmp:0/Gain:0").toInt32(), 0);
}

TEST_F(InputModules, GainThumbnailMetersItsSignalAndMirrorsOnTheRight)
{
    auto* left = new Widget_ModuleThumbHAGain(host, 0);
    auto* right = new Widget_ModuleThumbHAGain(host, 1);
    ASSERT_NE(nullptr, left->meter());
    ASSERT_NE(nullptr, right->meter());
    // The two sides mirror each other: the left thumbnail has its meter further to the right than
    // the right one has.
    EXPECT_GT(left->meterRect().x(), right->meterRect().x());
    EXPECT_EQ(1, right->openViewOption().value("_SelChLR").toInt());
    struct Case {
        TavrinChInfo channel;
        unsigned int kind;
        unsigned int point;
        unsigned int index;
    };
    // The stereo input has to stay last: the check after the loop expects the meter to be still at
    // kind 1, index 3.
    const Case cases[] = {{ch(3, 3), 0, 2, 3}, {ch(4, 0), 0, 2, TavrinChInfo::getInputChNum(false)}, {ch(5, 3), 1, 4, 3}};
    for (const Case& c : cases) {
        show(right, c.channel);
        EXPECT_EQ(c.kind, right->meter()->meterAccessor().kind());
        EXPECT_EQ(c.point, right->meter()->meterAccessor().point());
        EXPECT_EQ(c.index, right->meter()->meterAccessor().index());
    }
    // Another kind of channel leaves the meter where it was.
    show(right, ch(9, 1));
    EXPECT_EQ(1u, right->meter()->meterAccessor().kind());
    EXPECT_EQ(3u, right->meter()->meterAccessor().index());
    // The error code for a channel kind without an input meter; the accessor keeps its old values,
    // as the two lines above show.
    EXPECT_EQ(0x80000000u, right->updateMeterParameter());
}

TEST_F(InputModules, InputBlockDrawsPhaseAndPhantomOfItsPort)
{
    // Only sides 0 and 1 make a working block. With 2 it stays an empty shell without name,
    // thumbnail or bindings, and setSelected returns the error code since there is nothing to
    // select.
    Widget_InputBase bare(host, 2);
    EXPECT_EQ("", bare.objectName());
    EXPECT_EQ(nullptr, bare.thumbnail());
    EXPECT_EQ(0u, bare.bindingCount());
    EXPECT_EQ(0x80000000u, bare.setSelected(true));

    auto* block = new Widget_InputBase(host, 1);
    block->show();
    EXPECT_EQ("Widget_InputBase1", block->objectName());
    EXPECT_EQ(QSize(80, 92), block->size());
    ASSERT_NE(nullptr, block->thumbnail());
    EXPECT_EQ(1u, block->thumbnail()->tag());

    // A stereo input on its own inputs: phase, no phantom power.
    patch(ch(5, 2), 0);
    select(ch(5, 2));
    (void)block->setChInfo(ch(5, 2));
    gui.notify();
    // The test doesn't write this phase, so it relies on the tree holding 0 for it.
    EXPECT_EQ(Widget_InputBase::kPhaseOff, block->phaseImage());
    EXPECT_EQ("", block->phantomImage());
    // The phantom row is bound even here. The image is empty because the source isn't analog, not
    // because there is no data.
    EXPECT_EQ("/Processing/BuiltIn:0/InputPort:2/HeadAmp:0/48V:0", resolved(*block, Widget_InputBase::SLOT_48V));

    // An input channel on a slot with head amp, control off: dimmed phantom power.
    const TavrinChInfo channel = ch(3, 11);
    // Starts on the built-in port, so that the move to the slot below happens while the block is
    // shown and must rebind the row without another setChInfo.
    patch(channel, 0);
    select(channel);
    (void)block->setChInfo(channel);
    gui.notify();
    EXPECT_EQ("/Processing/BuiltIn:0/InputPort:11/HeadAmp:0/48V:0", resolved(*block, Widget_InputBase::SLOT_48V));
    putUInt("/Processing/Slot:0/InputPort:11/HeadAmp:0/48V:0", 1);
    putUInt("/Status/Slot:0/InputPort:11/HeadAmp:0/Enable:0", 1);
    putUInt(kHAControl, 0);
    putUInt(node(channel) + "/Patch:0/Select:0", 2);
    putUInt(node(channel) + "/Input:0/Phase:0", 1);
    gui.notify();
    EXPECT_EQ("/Processing/Slot:0/InputPort:11/HeadAmp:0/48V:0", resolved(*block, Widget_InputBase::SLOT_48V));
    EXPECT_EQ("/Status/Slot:0/InputPort:11/HeadAmp:0/Enable:0", resolved(*block, Widget_InputBase::SLOT_HEAD_AMP));
    EXPECT_TRUE(block->isAnalogSrc());
    // The image name is the same for full and dimmed phantom power; this flag is what tells them
    // apart.
    EXPECT_FALSE(block->isEnabled48V_AGain());
    EXPECT_EQ(Widget_InputBase::k48VOn, block->phantomImage());
    EXPECT_EQ(Widget_InputBase::kPhaseOn, block->phaseImage());
    QImage picture(block->size(), QImage::Format_ARGB32);
    block->render(&picture);

    // The first stereo input on its slot: full phantom power whatever the control.
    patch(ch(5, 0), 2);
    select(ch(5, 0));
    (void)block->setChInfo(ch(5, 0));
    gui.notify();
    EXPECT_TRUE(block->isAnalogSrc());
    EXPECT_TRUE(block->isEnabled48V_AGain());
    EXPECT_FALSE(block->phantomImage().isEmpty());

    // Selection goes to the gain thumbnail.
    EXPECT_EQ(0u, block->setSelected(true));
    EXPECT_TRUE(block->isSelected());
    EXPECT_EQ(0u, block->setSelected(false));
    EXPECT_FALSE(block->isSelected());
}

// Three steps on one block: a port with phantom power on, a channel without a port, and no channel
// at all. The first gives the later two something they could wrongly keep.
TEST_F(InputModules, InputBlockWithoutAPortOrChannelBindsNothing)
{
    guitest::Gui::model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ4);
    const TavrinChInfo bare = ch(4, 0);
    ASSERT_LT(InputSourceRules::inputPortId(4, 0), 0);
    patch(ch(3, 0), 0);
    patch(bare, 0);
    put("/Processing/BuiltIn:0/InputPort:0/HeadAmp:0/48V:0", JVariant(1u));
    auto* block = new Widget_InputBase(host, 0);
    block->show();
    select(ch(3, 0));
    (void)block->setChInfo(ch(3, 0));
    gui.notify();
    EXPECT_EQ(Widget_InputBase::k48VOn, block->phantomImage());
    // No port: no phantom power of the port shown before.
    select(bare);
    (void)block->setChInfo(bare);
    gui.notify();
    EXPECT_EQ(nullptr, block->modelData(Widget_InputBase::SLOT_48V));
    EXPECT_EQ("", block->phantomImage());
    // No channel: nothing of the last one stays bound.
    (void)block->setChInfo(TavrinChInfo());
    // Without a channel the update reports an error, but it must still clear the rows first;
    // returning early would leave the last channel's data bound.
    EXPECT_EQ(0x80000000u, block->updateParameterAddress());
    EXPECT_EQ(nullptr, block->modelData(Widget_InputBase::SLOT_PHASE));
    EXPECT_EQ(nullptr, block->modelData(Widget_InputBase::SLOT_HEAD_AMP));
    EXPECT_EQ("", block->phaseImage());
}

// Adds the module itself. It is a child of base and not of host, so the host's channel plays no
// part and the module is steered through choose.
class InputModule : public InputModules {
protected:
    void SetUp() override
    {
        InputModules::SetUp();
        module = new Widget_SelChModuleInput(base.get());
        module->setGeometry(0, 0, 246, 89);
        module->show();
    }
    void choose(const TavrinChInfo& channel)
    {
        (void)module->setChInfo(channel);
        gui.notify();
    }
    // Writes the link at both channels, 128 at the first and 1 at the second, or 0 at both to undo
    // it. The tests pass the lower id first. It doesn't notify, so the caller decides when the
    // module sees both changes together.
    void link(int first, int second, bool on)
    {
        putUInt(node(ch(3, first)) + "/Signal:0/Relation:0", on ? 128 : 0);
        putUInt(node(ch(3, second)) + "/Signal:0/Relation:0", on ? 1 : 0);
    }
    // isVisibleTo asks whether the block would show if the module did, so the answer doesn't
    // depend on the windows above being on screen.
    bool shown(int block) const { return module->inputBase(block)->isVisibleTo(module); }
    Widget_SelChModuleInput* module = nullptr;
};

TEST_F(InputModule, PairsTheSignalsOfTheChannelLowerIdOnTheLeft)
{
    EXPECT_EQ("Widget_SelChModuleInput", module->objectName());
    EXPECT_EQ(0u, module->moduleType());
    ASSERT_NE(nullptr, module->inputBase(0));
    ASSERT_NE(nullptr, module->inputBase(1));
    EXPECT_EQ(QRect(80, 0, 80, 92), module->inputBase(1)->geometry());

    // Unlinks first, so the starting state doesn't depend on what the tree held.
    link(4, 5, false);
    patch(ch(3, 5), 0);
    choose(ch(3, 5));
    // An unlinked channel takes the left block, even with an id such as 5 that would be on the
    // right in a pair.
    EXPECT_EQ(ch(3, 5), module->signalChInfo(0));
    EXPECT_FALSE(module->signalChInfo(1).isValid());
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_EQ("INPUT\n6", module->getInputSourceTitle(0));

    // Linked in stereo: the pair in ascending order, made at once.
    link(4, 5, true);
    gui.notify();
    EXPECT_EQ(ch(3, 4), module->signalChInfo(0));
    EXPECT_EQ(ch(3, 5), module->signalChInfo(1));
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(ch(3, 5), module->inputBase(1)->ChInfo());
    // Titles count from 1, so ids 4 and 5 read "5&6". The patch is an argument, so titles of
    // sources that aren't selected can be asked for as well. A patch of 5 gives no title, unlike
    // patchValue, which counts it as the slot.
    EXPECT_EQ("INPUT\n5&6", module->getInputSourceTitle(0));
    EXPECT_EQ("USB\n5&6", module->getInputSourceTitle(1));
    EXPECT_EQ("SLOT\n5&6", module->getInputSourceTitle(2));
    EXPECT_EQ("", module->getInputSourceTitle(5));
    link(4, 5, false);
    gui.notify();
    EXPECT_FALSE(module->signalChInfo(1).isValid());
    EXPECT_FALSE(shown(1));

    // A stereo input always shows both halves.
    choose(ch(5, 3));
    EXPECT_EQ(ch(5, 2), module->signalChInfo(0));
    EXPECT_EQ(ch(5, 3), module->signalChInfo(1));
    EXPECT_TRUE(shown(1));
}

TEST_F(InputModule, TitlesTheSourceOfStereoInputsByModel)
{
    struct Case {
        unsigned int model;
        int id;
        unsigned int patch;
        const char* title;
    };
    // The number of a stereo input is id / 2 + 1, so id 3 is "STIN 2", while the rack names it
    // without a number. The first one plays back on patch 1; id 2 reads "33&34" on USB and, from
    // slot ports 62 and 63, "63&64" on the slot.
    const Case cases[] = {
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 0, 0, "STIN\n1"},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 3, 0, "STIN\n2"},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, 2, 0, "STIN"},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 1, 1, "Playback"},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 2, 1, "USB\n33&34"},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 2, 2, "SLOT\n63&64"},
        {TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 2, 3, ""},
    };
    for (const Case& c : cases) {
        // Set before the channel is chosen, so that the module is updated under the model whose
        // title is expected.
        guitest::Gui::model(c.model);
        choose(ch(5, c.id));
        EXPECT_EQ(c.title, module->getInputSourceTitle(c.patch)) << c.model << " " << c.id << " " << c.patch;
    }
    QImage picture(module->size(), QImage::Format_ARGB32);
    module->render(&picture);
}

TEST_F(InputModule, ShowsDirectOutForInputChannelsOnly)
{
    putUInt(node(ch(3, 1)) + "/DirectOut:0/On:0", 1);
    choose(ch(3, 1));
    EXPECT_EQ(Widget_SelChModuleInput::kDirectOutOn, module->directOutImage());
    // Written while the module is shown, so the image must change through the notification and not
    // through a new choice of channel.
    putUInt(node(ch(3, 1)) + "/DirectOut:0/On:0", 0);
    gui.notify();
    EXPECT_EQ(Widget_SelChModuleInput::kDirectOutOff, module->directOutImage());
    choose(ch(4, 0));
    EXPECT_EQ("", module->directOutImage());
    choose(ch(5, 0));
    EXPECT_EQ("", module->directOutImage());
    // A stereo input has no direct out in the tree: nothing is bound for it.
    EXPECT_EQ(nullptr, module->modelData(Widget_SelChModuleInput::SLOT_DIRECT_OUT));
}

TEST_F(InputModule, HidingDeselectsTheBlocksWithoutWritingTheTree)
{
    // A stereo input shows both blocks, so the right one can be selected before the module is
    // hidden.
    choose(ch(5, 0));
    ASSERT_EQ(0u, module->inputBase(1)->setSelected(true));
    // Compared before and after, since the expected value is whatever the tree holds. Hiding may
    // clear the selection in the widgets but must not write it to the tree.
    const JVariant current = gui.get("/ConsoleStatus/GUI:0/Module:0");
    module->hide();
    EXPECT_FALSE(module->inputBase(0)->isSelected());
    EXPECT_FALSE(module->inputBase(1)->isSelected());
    EXPECT_EQ(current, gui.get("/ConsoleStatus/GUI:0/Module:0"));
    // A channel without an input module leaves the blocks as they are.
    EXPECT_EQ(0u, module->setChInfo(ch(9, 0)));
    // Setting the channel succeeds, but the update refuses a kind that has no input module and
    // returns before touching the signals, so the stereo pair stays.
    EXPECT_EQ(0x80000000u, module->updateChInfo());
    EXPECT_EQ(ch(5, 0), module->signalChInfo(0));
}

}  // namespace
