// One editor channel strip on the real fields: the addresses its children
// bind for each kind of channel and sends-on-fader target, selecting its
// channel, the FX-master strip, the knob colour and the meters in use.
#include <QFontMetrics>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"
#include "SurfaceTestSupport.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "Widget_EditorChNamePlate.h"
#include "Widget_EditorChStrip.h"
#include "Widget_EditorChStripMeter.h"
#include "Widget_EditorChStripSlider.h"
#include "Widget_EditorLabelTextBox.h"

using namespace surfacetest;
using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_EditorChStrip;

namespace {

// Makes strips under the shared root window. The target bus is a shared field, so it is set back
// to 0 after each test.
class Strip : public ::testing::Test {
protected:
    void TearDown() override { target(0); }
    // Sets the target and delivers it, so a strip made afterwards starts from it. The tests call
    // refreshEvent() on strips that already exist before they check them against the new target.
    void target(unsigned int bus)
    {
        ASSERT_EQ(0u, Surface::get().set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(bus)) &
                          0x80000000u);
        Surface::get().hub().deliver();
    }
    // The root is the strip's parent, but the returned pointer owns it. The strip is destroyed at
    // the end of the caller's scope and then leaves the parent's list of children by itself.
    std::unique_ptr<Widget_EditorChStrip> make(const TavrinChInfo& channel, bool fxMaster = false)
    {
        std::unique_ptr<Widget_EditorChStrip> strip(
            new Widget_EditorChStrip(Surface::get().root(), channel.toData(), fxMaster));
        strip->show();
        return strip;
    }
    // Gives an empty string for a missing widget or an index past its bindings, so a lost binding
    // shows up as a failed comparison and not as a crash.
    static QString resolved(const UIWidgets::PAWidget* widget, unsigned int index)
    {
        return widget != nullptr && index < widget->bindingCount() ? widget->binding(index).resolvedAddress()
                                                                   : QString();
    }
    // As a member of the fixture it outlives the strips, which are local to the test bodies.
    Model model{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8};
};

// What a strip shows and drives, child by child: kind, place, state, the
// channel each holds, every binding, the meters and the name plate's looks.
QStringList looks(const Widget_EditorChStrip& strip)
{
    // The state is written out as text, one line per part, so two strips can be compared in one
    // step and a difference can be read from the failure message.
    QStringList out;
    out << QString("strip %1 selected %2").arg(strip.ChInfo().toData()).arg(strip.isSelectedCh());
    // Only direct children are listed. The meters are asked for through the fader further down.
    for (const QWidget* child : strip.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        QString line = QString("%1 %2 %3,%4 %5x%6 enabled %7 shown %8")
                           .arg(child->metaObject()->className(), child->objectName())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(child->isEnabled())
                           .arg(child->isVisible());
        if (const auto* widget = qobject_cast<const UIWidgets::PAWidget*>(child)) {
            for (unsigned int i = 0; i < widget->bindingCount(); ++i) {
                // The address and the field are noted separately, because a binding can have an
                // address that leads to no field.
                line += QString(" [%1 %2]")
                            .arg(widget->binding(i).resolvedAddress())
                            .arg(widget->modelData(i) != nullptr ? "found" : "none");
            }
        }
        out << line;
    }
    out << QString("on %1").arg(strip.onButton()->chInfo().toData());
    out << QString("fader %1").arg(strip.fader()->chInfo().toData());
    // A fader can lack a meter altogether, which is not the same as having one that is unused, so
    // the two give different lines.
    for (unsigned int i = 0; i < TAVRIN::Widget_EditorChStripSlider::METER_NUM; ++i) {
        const TAVRIN::Widget_EditorChStripMeter* meter = strip.fader()->meter(i);
        out << (meter == nullptr ? QString("no meter")
                                 : QString("meter used %1 kind %2 category %3 index %4")
                                       .arg(meter->isUsed())
                                       .arg(meter->meterAccessor().kind())
                                       .arg(meter->meterAccessor().category())
                                       .arg(meter->meterAccessor().index()));
    }
    // A strip without a channel has no name plate, and its text is then shorter by this line.
    if (const TAVRIN::Widget_EditorChNamePlate* plate = strip.namePlate()) {
        out << QString("plate %1 %2 %3 %4")
                   .arg(plate->chInfo().toData())
                   .arg(plate->chIdText(), plate->colorImagePath(), plate->iconImagePath());
    }
    return out;
}

} // namespace

TEST_F(Strip, ChildrenBindTheChannelOrItsSendToTheTarget)
{
    // A null in the cue, ON or knob columns means that the case does not check it. Target t leads
    // to ToMix t - 1 up to 8, to ToStMix (t - 9) * 2 from 9 on and to ToFX t - 15 from 15 on:
    // target 10 gives ToStMix 2, target 16 gives ToFX 1. An effect bus takes its colour from FX
    // return channel (t - 15) * 2. A DCA or a mix keeps its own fader under a target.
    const struct {
        TavrinChInfo channel;
        unsigned int target;
        const char* level;
        const char* cue;
        const char* on;
        const char* knobColour;
    } cases[] = {
        {ch(3, 3), 0, "/Mixing/InputChannel:3/Fader:0/Level:0", "/Volatile/Cue:0/InputChannel:3/On:0",
         "/Mixing/InputChannel:3/Fader:0/On:0", nullptr},
        {ch(3, 3), 3, "/Mixing/InputChannel:3/ToMix:2/Level:0", "/Volatile/Cue:0/InputChannel:3/On:0",
         "/Mixing/InputChannel:3/ToMix:2/On:0", "/Mixing/Mix:2/Label:0/Color:0"},
        {ch(3, 3), 10, "/Mixing/InputChannel:3/ToStMix:2/Level:0", nullptr, "/Mixing/InputChannel:3/ToStMix:2/On:0",
         "/Mixing/StMix:2/Label:0/Color:0"},
        {ch(3, 3), 16, "/Mixing/InputChannel:3/ToFX:1/Level:0", nullptr, "/Mixing/InputChannel:3/ToFX:1/On:0",
         "/Mixing/FxRtnChannel:2/Label:0/Color:0"},
        {ch(4, 2), 0, "/Mixing/InputChannel:34/Fader:0/Level:0", "/Volatile/Cue:0/InputChannel:34/On:0", nullptr,
         nullptr},
        {ch(5, 2), 9, "/Mixing/StInChannel:2/ToStMix:0/Level:0", "/Volatile/Cue:0/StInChannel:2/On:0", nullptr,
         nullptr},
        {ch(8, 4), 1, "/Mixing/Group:4/ToMix:0/Level:0", nullptr, nullptr, nullptr},
        {ch(7, 1), 3, "/Mixing/DCA:1/Fader:0/Level:0", "/Volatile/Cue:0/DCA:1/On:0", "/Mixing/DCA:1/Fader:0/On:0",
         nullptr},
        {ch(9, 0), 5, "/Mixing/Mix:0/Fader:0/Level:0", "/Volatile/Cue:0/Mix:0/On:0", "/Mixing/Mix:0/Fader:0/On:0",
         nullptr},
        {ch(13, 0), 0, "/Mixing/Stereo:0/Fader:0/Level:0", "/Volatile/Cue:0/Stereo:0/On:0", nullptr, nullptr},
        {ch(11, 0), 0, "/Setup/Monitor:0/Level:0/Level:0", nullptr, "/Setup/Monitor:0/Out:0/On:0", nullptr},
        {ch(14, 1), 0, "/Mixing/Matrix:1/Fader:0/Level:0", "/Volatile/Cue:0/Matrix:1/On:0", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel.toString(TavrinChInfo::STR_DUMP) + " target " + std::to_string(c.target));
        // The target comes first, because the strip chooses its addresses when it is made.
        target(c.target);
        std::unique_ptr<Widget_EditorChStrip> strip = make(c.channel);
        EXPECT_EQ(QString(c.level), resolved(strip->fader(), 0));
        // Fader and level box must hold the same address, or a typed level would go to another
        // field than the knob shows.
        EXPECT_EQ(QString(c.level), resolved(strip->valueBox(), 0));
        EXPECT_NE(nullptr, strip->fader()->modelData(0));
        EXPECT_NE(nullptr, strip->valueBox()->modelData(0));
        if (c.cue != nullptr) {
            EXPECT_EQ(QString(c.cue), resolved(strip->cueButton(), 0));
            EXPECT_NE(nullptr, strip->cueButton()->modelData(0));
        }
        if (c.on != nullptr) {
            EXPECT_EQ(QString(c.on), resolved(strip->onButton(), 0));
        }
        if (c.knobColour != nullptr) {
            // Binding 3 of the fader is the colour of the target bus, not that of the strip's own
            // channel.
            EXPECT_EQ(QString(c.knobColour), resolved(strip->fader(), 3));
        }
        // The colour field is found exactly when there is a target, also for strips that have no
        // send to it, such as the DCA.
        EXPECT_EQ(c.target != 0, strip->fader()->modelData(3) != nullptr);
    }
}

TEST_F(Strip, StripsWithoutAChannelBindNothing)
{
    // Two ways of having no channel: the empty value, and a category with index -1. Both must end
    // in the same bare strip.
    for (const TavrinChInfo& none : {kEmpty, TavrinChInfo(TavrinChInfo::CHCAT_ROLL_OUT, -1, false)}) {
        std::unique_ptr<Widget_EditorChStrip> strip = make(none);
        EXPECT_FALSE(Widget_EditorChStrip::isVisibleCh(none));
        // With no channel to put in, the marker at the front of the address stays as it is, and
        // the lookup finds no field.
        EXPECT_EQ(QString("#FADER/Level:0"), resolved(strip->fader(), 0));
        EXPECT_EQ(nullptr, strip->fader()->modelData(0));
        EXPECT_EQ(0u, strip->cueButton()->bindingCount());
        EXPECT_EQ(nullptr, strip->namePlate());
        EXPECT_EQ(nullptr, strip->focusOverlay());
        // namePlate() is null, yet a child with the plate's object name still exists and fills its
        // place.
        EXPECT_NE(nullptr, strip->findChild<QWidget*>("ChStripNamePlate"));
        EXPECT_FALSE(strip->fader()->isEnabled());
        // A dead fader must not take the keyboard focus either, or tabbing through the strips
        // would stop at it.
        EXPECT_EQ(Qt::NoFocus, strip->fader()->focusPolicy());
        EXPECT_FALSE(strip->cueButton()->isEnabled());
    }
}

TEST_F(Strip, ReleasingTheNamePlateSelectsTheChannelWithTheStripCode)
{
    Surface& s = Surface::get();
    std::unique_ptr<Widget_EditorChStrip> strip = make(ch(3, 9));
    (void)strip->setMmsFactor(105);
    ASSERT_NE(nullptr, strip->namePlate());
    strip->namePlate()->press();
    // The test reads the selection after the release, which completes the click.
    strip->namePlate()->release();
    EXPECT_EQ(ch(3, 9).toData(), s.get("ConsoleSetup", "Common/SelectedCH", {}).toUInt32());
    // Starts at 0, so the 105 read below must come from the field behind the strip's second
    // binding, where the selection put it.
    unsigned char factor = 0;
    (void)strip->modelData(1)->value(false, &factor, nullptr);
    EXPECT_EQ(105, factor);
    s.hub().deliver();
    // The field is written at once, but the strip's own selected state is checked only after the
    // change is delivered.
    EXPECT_TRUE(strip->isSelectedCh());

    // A monitor strip selects nothing and has no working CUE.
    std::unique_ptr<Widget_EditorChStrip> monitor = make(ch(11, 0));
    monitor->namePlate()->press();
    monitor->namePlate()->release();
    // Still channel 9 of the first strip: pressing the monitor's plate wrote nothing.
    EXPECT_EQ(ch(3, 9).toData(), s.get("ConsoleSetup", "Common/SelectedCH", {}).toUInt32());
    EXPECT_FALSE(monitor->cueButton()->isEnabled());
    EXPECT_FALSE(monitor->namePlate()->isEnabled());
    (void)s.set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(ch(3, 0).toData()));
    // The selection outlives the strips, so it is put back to the first input channel.
    s.hub().deliver();
}

// The fifth strip of the master section stands for the target effect bus
// while an FX bus is the target: it cannot be selected and its fader rests
// at 0 dB.
TEST_F(Strip, FxMasterStripOfAnEffectTarget)
{
    // Target 15 is the first effect bus. It must be set before the strip is made, since the strip
    // takes its role from it.
    target(15);
    std::unique_ptr<Widget_EditorChStrip> master = make(ch(6, 4), true);
    EXPECT_TRUE(master->isSendsOnFaderFxRtnMaster());
    EXPECT_EQ(QString("0.00"), master->valueBox()->title());
    EXPECT_FALSE(master->fader()->isEnabled());
    EXPECT_FALSE(master->namePlate()->isEnabled());
    EXPECT_FALSE(master->cueButton()->isEnabled());
    // The fader's positions run over its height less 18 pixels, and the nominal position is worked
    // out from the same number.
    const unsigned int steps = static_cast<unsigned int>(master->fader()->height() - 18);
    EXPECT_EQ(TAVRIN::Widget_EditorChStripSlider::getMasterNominalPosition(steps), master->fader()->position());
    // Guards the comparison above, which would also hold if both sides were 0.
    EXPECT_GT(master->fader()->position(), 0u);
    // Whatever is selected at this point is kept for comparison, so the test does not depend on
    // what ran before it.
    const unsigned int selected = Surface::get().get("ConsoleSetup", "Common/SelectedCH", {}).toUInt32();
    master->namePlate()->press();
    master->namePlate()->release();
    EXPECT_EQ(selected, Surface::get().get("ConsoleSetup", "Common/SelectedCH", {}).toUInt32());

    // An FX return's own fader is disabled for an FX target; another
    // target makes both ordinary strips again.
    std::unique_ptr<Widget_EditorChStrip> fxReturn = make(ch(6, 0));
    // Made without the master flag, so this is an ordinary FX return strip, and only the effect
    // target disables its fader.
    EXPECT_FALSE(fxReturn->fader()->isEnabled());
    target(3);
    (void)master->refreshEvent();
    (void)fxReturn->refreshEvent();
    // Each strip returns to normal without being rebuilt: the role follows the target and is not
    // fixed when the strip is made.
    EXPECT_FALSE(master->isSendsOnFaderFxRtnMaster());
    EXPECT_TRUE(master->fader()->isEnabled());
    EXPECT_TRUE(fxReturn->fader()->isEnabled());
}

TEST_F(Strip, KnobColourFollowsTheTargetBus)
{
    Surface& s = Surface::get();
    // Colours the mix with index 2, which is the bus behind target 3.
    ASSERT_EQ(0u, s.set("Mixing", "Mix/Label/Color", {2}, JVariant("Red", 16)) & 0x80000000u);
    std::unique_ptr<Widget_EditorChStrip> input = make(ch(3, 0));
    std::unique_ptr<Widget_EditorChStrip> dca = make(ch(7, 0));
    // Without a target the knob is white, even though the mix is already red.
    EXPECT_STREQ(":/Editor/ChStrip/Slider/Knobs/slider_knob_wht", input->fader()->knobImage());
    target(3);
    (void)input->refreshEvent();
    (void)dca->refreshEvent();
    EXPECT_STREQ(":/Editor/ChStrip/Slider/Knobs/slider_knob_red", input->fader()->knobImage());
    // A DCA has no send to the target, so its knob keeps the white image while the input's turns
    // red.
    EXPECT_STREQ(":/Editor/ChStrip/Slider/Knobs/slider_knob_wht", dca->fader()->knobImage());
    // The same colour asked again gives the same text.
    EXPECT_EQ(input->fader()->getSliderKnobImagePath("RED"), input->fader()->getSliderKnobImagePath("red"));
    (void)s.set("Mixing", "Mix/Label/Color", {2}, JVariant("Blue", 16));
}

TEST_F(Strip, MetersInUseByChannelKind)
{
    using M = TAVRIN::Widget_EditorChStripSlider;
    // One strip for each case: a single channel, a stereo pair, a DCA and a monitor.
    std::unique_ptr<Widget_EditorChStrip> mono = make(ch(3, 0));
    std::unique_ptr<Widget_EditorChStrip> pair = make(ch(5, 0));
    std::unique_ptr<Widget_EditorChStrip> dca = make(ch(7, 0));
    std::unique_ptr<Widget_EditorChStrip> monitor = make(ch(11, 0));
    // Reports the meters in the order mono, left, right. A missing meter counts as unused here, so
    // the checks on the DCA and the monitor look at the pointers as well.
    const auto used = [](const Widget_EditorChStrip& strip) {
        std::vector<bool> out;
        for (unsigned int i = 0; i < M::METER_NUM; ++i) {
            out.push_back(strip.fader()->meter(i) != nullptr && strip.fader()->meter(i)->isUsed());
        }
        return out;
    };
    EXPECT_EQ((std::vector<bool>{true, false, false}), used(*mono));
    EXPECT_EQ((std::vector<bool>{false, true, true}), used(*pair));
    // The mono meter stands midway between the left one at 10 and the right one at 14.
    EXPECT_EQ(12, mono->fader()->meter(M::METER_MONO)->x());
    EXPECT_EQ(10, pair->fader()->meter(M::METER_LEFT)->x());
    EXPECT_EQ(14, pair->fader()->meter(M::METER_RIGHT)->x());
    // The right meter of a pair reads the second channel, index 1. With index 0 both sides would
    // show the same signal.
    EXPECT_EQ(1u, pair->fader()->meter(M::METER_RIGHT)->meterAccessor().index());
    EXPECT_EQ((std::vector<bool>{false, false, false}), used(*dca));
    // The DCA's fader has meter objects that are merely unused, while the monitor's has none at
    // all.
    EXPECT_NE(nullptr, dca->fader()->meter(0));
    EXPECT_EQ(nullptr, monitor->fader()->meter(0));
    // A 55-pixel meter of the input channel at the metering point the
    // setup chooses (0: point 2).
    EXPECT_EQ(QSize(3, 55), mono->fader()->meter(M::METER_MONO)->size());
    EXPECT_EQ(TAVRIN::TavrinMeterPool::getCategory(0, 2), mono->fader()->meter(M::METER_MONO)->meterAccessor().category());
}

// The name reads along the track above the knob at -inf, where an unused
// channel's fader rests; it showed "h 1" for "Ch 1" under the knob.
TEST_F(Strip, NameStartsAboveTheKnobAtItsLowest)
{
    std::unique_ptr<Widget_EditorChStrip> strip = make(ch(3, 3));
    auto* fader = strip->findChild<TAVRIN::Widget_EditorChStripSlider*>();
    ASSERT_NE(nullptr, fader);
    // The rectangle is in the turned coordinates of the text, so its left edge is the distance
    // from the bottom of the fader and its right edge must stay within the fader's height.
    const QRect name = TAVRIN::Widget_EditorChStripSlider::nameRect(fader->height());
    // Turned back: the knob at -inf covers the bottom kKnobHeight pixels.
    const int knob = TAVRIN::Widget_EditorChStripSlider::kKnobHeight;
    // At its lowest the knob covers the first kKnobHeight pixels of the track, so a name that
    // began before them would lose its first letters.
    EXPECT_GE(name.left(), knob);
    EXPECT_LE(name.left() + name.width(), fader->height());
    const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(7));
    // The space left above the knob must still be wide enough for "Stereo" in the font used here.
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Stereo")), name.width());
}

// A strip given another channel, of any kind, looks and acts as one built
// for that channel: its fader, meters, name plate, ON and CUE follow.
TEST_F(Strip, AStripGivenAnotherChannelIsAsOneBuiltForIt)
{
    Surface& s = Surface::get();
    // The list begins with the channel the strip already has and comes back to it at the end,
    // after every other kind. The empty channel in the middle makes the strip lose its name plate
    // and get one again for the next.
    const TavrinChInfo channels[] = {ch(3, 3), ch(5, 2), ch(7, 1), ch(11, 0), kEmpty, ch(14, 1), ch(6, 0), ch(3, 3)};
    for (unsigned int bus : {0u, 3u}) {
        target(bus);
        // Made once for each target and then reused for the whole list, so anything left over from
        // an earlier channel shows in a later comparison.
        std::unique_ptr<Widget_EditorChStrip> strip = make(channels[0]);
        strip->resize(Widget_EditorChStrip::kWidth, 310);
        for (const TavrinChInfo& channel : channels) {
            SCOPED_TRACE(channel.toString(TavrinChInfo::STR_DUMP) + " target " + std::to_string(bus));
            EXPECT_EQ(0u, strip->setChInfo(channel));
            std::unique_ptr<Widget_EditorChStrip> built = make(channel);
            // Both strips get the same size, since looks() writes down the geometry of each child.
            built->resize(Widget_EditorChStrip::kWidth, 310);
            // Joined into one text, so that a failure prints the two strips whole, and a child
            // that is missing or extra counts as a difference too.
            EXPECT_EQ(looks(*built).join("\n").toStdString(), looks(*strip).join("\n").toStdString());
            // A strip without a plate cannot be pressed, and a monitor selects nothing, so both
            // are left out of the selection check.
            if (strip->namePlate() != nullptr && channel.getCategory() != TavrinChInfo::CHCAT_MONITOR) {
                strip->namePlate()->press();
                strip->namePlate()->release();
                // The plate must select the channel given last, not the one the strip was made
                // with.
                EXPECT_EQ(channel.toData(), s.get("ConsoleSetup", "Common/SelectedCH", {}).toUInt32());
            }
        }
    }
    (void)s.set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(ch(3, 0).toData()));
    s.hub().deliver();
}
