// The Skavrel indicator on the tests' console GUI: the meter it reads for
// each kind of input and source, its own channel's addresses, and the
// virtual-port warning.
#include "GuiConsole.h"

#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinGUI/Common/Widget_Skavrel.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_Skavrel;

namespace {

// The bound check comes first because the slot may not exist. "(none)" marks a missing slot, while
// an empty string means the slot exists but resolves to no address, and the FX return check below
// depends on that difference.
QString resolved(const UIWidgets::PAWidget& widget, unsigned int slot)
{
    return widget.bindingCount() > slot ? widget.binding(slot).resolvedAddress() : QString("(none)");
}

class Skavrel : public guitest::WidgetTest {
protected:
    void SetUp() override { makeBase(800, 480); }
    // The warning test writes both Select values, so they return to 0 and the change is delivered
    // before the base fixture tears down.
    void TearDown() override
    {
        (void)gui.set("/Mixing/InputChannel:4/Patch:0/Select:0", JVariant(0u));
        (void)gui.set("/Mixing/StInChannel:0/Patch:0/Select:0", JVariant(0u));
        gui.notify();
        guitest::WidgetTest::TearDown();
    }
};

TEST_F(Skavrel, MetersEachInputKindAtItsPoint)
{
    struct Case {
        TavrinChInfo channel;
        bool analog;
        unsigned int kind;
        unsigned int point;
        unsigned int index;
    };
    // The extension inputs share kind 0 with the ordinary inputs and follow them, so extension
    // channel 1 is expected at index inputs + 1.
    const unsigned int inputs = TavrinChInfo::getInputChNum(false);
    // With the analog flag set both kinds read point 1. Without it an input reads point 3 and a
    // stereo input point 5. The row order matters: the last row leaves point 5 behind, which the
    // FX return check compares against.
    const Case cases[] = {{TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 4, false), true, 0, 1, 4},
                          {TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 4, false), false, 0, 3, 4},
                          {TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, 1, false), false, 0, 3, inputs + 1},
                          {TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 2, false), true, 1, 1, 2},
                          {TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 2, false), false, 1, 5, 2}};
    Widget_Skavrel small(base.get(), Widget_Skavrel::SKAVREL_SELCH);
    EXPECT_EQ(QSize(49, 41), small.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        (void)small.setGainMeterAccessor(c.channel, c.analog);
        EXPECT_EQ(c.kind, static_cast<unsigned int>(small.meterAccessor().kind()));
        EXPECT_EQ(c.point, static_cast<unsigned int>(small.meterAccessor().point()));
        EXPECT_EQ(c.index, small.meterAccessor().index());
    }
    // An FX return keeps the meter it had and binds nothing.
    (void)small.setGainMeterAccessor(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 0, false), true);
    // Point 5 is left over from the last case. Since the FX return was asked for with the analog
    // flag set, a newly chosen meter would show here as another point.
    EXPECT_EQ(5u, static_cast<unsigned int>(small.meterAccessor().point()));
    EXPECT_EQ(QString(), resolved(small, Widget_Skavrel::INDEX_VIRTUAL));
    EXPECT_EQ(QString(":/SelChView/Input/ipt_meter_green"), small.zoneImage(2));
    Widget_Skavrel large(base.get(), Widget_Skavrel::SKAVREL_INPUT);
    EXPECT_EQ(QSize(144, 138), large.size());
    EXPECT_EQ(QString(":/Input/ipt_meter_red_short"), large.zoneImage(4));
    // A zone index below the range gives an empty path instead of reading outside the images.
    EXPECT_EQ(QString(), large.zoneImage(-1));
}

// The warning shows while a slot source's port is virtual, for the
// indicator's own channel whatever the selected one; stereo input 1 never
// warns.
TEST_F(Skavrel, WarnsWhileTheSlotPortIsVirtual)
{
    const TavrinChInfo channel(TavrinChInfo::CHCAT_INPUT, 4, false);
    Widget_Skavrel skavrel(base.get(), Widget_Skavrel::SKAVREL_SELCH);
    skavrel.show();
    (void)skavrel.setGainMeterAccessor(channel, false);
    // The port number comes from getSlotPortId, so the expected address follows the channel's slot
    // assignment instead of a number fixed here.
    const QString port = QStringLiteral("/Status/Slot:0/InputPort:%1/Virtual:0")
                             .arg(TAVRIN::View_SelChInput::getSlotPortId(channel.getCategory(), channel.getId()));
    EXPECT_EQ(port, resolved(skavrel, Widget_Skavrel::INDEX_VIRTUAL));
    EXPECT_EQ(QString("/Mixing/InputChannel:4/Patch:0/Select:0"), resolved(skavrel, Widget_Skavrel::INDEX_PATCH));
    EXPECT_FALSE(skavrel.isVirtual());
    // The test changes Select alone and leaves the port's Virtual value as the model has it. The
    // warning is off at 0, on at 2 and off again at 1.
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:4/Patch:0/Select:0", JVariant(2u)));
    gui.notify();
    EXPECT_TRUE(skavrel.isVirtual());
    (void)gui.set("/Mixing/InputChannel:4/Patch:0/Select:0", JVariant(1u));
    gui.notify();
    EXPECT_FALSE(skavrel.isVirtual());

    // Stereo input 1 has id 0. It gets the same Select value 2 that raised the warning for input
    // channel 4, so the source cannot explain why it stays off.
    Widget_Skavrel first(base.get(), Widget_Skavrel::SKAVREL_SELCH);
    first.show();
    (void)first.setGainMeterAccessor(TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 0, false), false);
    (void)gui.set("/Mixing/StInChannel:0/Patch:0/Select:0", JVariant(2u));
    gui.notify();
    EXPECT_FALSE(first.isVirtual());
}

}  // namespace
