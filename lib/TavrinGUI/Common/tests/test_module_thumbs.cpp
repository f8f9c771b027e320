// The module thumbnails of the channel bars, the channel view and the
// selected-channel page, on the tests' console GUI: what each shows for
// each kind of channel it serves, how it follows the tree, and the bar
// building them by module type.
#include "GuiConsole.h"

#include <QImage>
#include <QPainter>

#include <limits>

#include "TavrinGUI/Common/ModuleThumbFactory.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAUX.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAssign.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAutoMixer.h"
#include "TavrinGUI/Common/Widget_ModuleThumbChNamePlate.h"
#include "TavrinGUI/Common/Widget_ModuleThumbDelay.h"
#include "TavrinGUI/Common/Widget_ModuleThumbFader.h"
#include "TavrinGUI/Common/Widget_ModuleThumbLibrary.h"
#include "TavrinGUI/Common/Widget_ModuleThumbOutput.h"
#include "UI/GUIWidget/PALabel.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_AbstractModuleThumb;
using TAVRIN::Widget_ModuleThumbAssign;
using TAVRIN::Widget_ModuleThumbAutoMixer;
using TAVRIN::Widget_ModuleThumbDelay;
using TAVRIN::Widget_ModuleThumbLibrary;
using TAVRIN::Widget_ModuleThumbOutput;

namespace {

// Ids count from 0, so kCh1 is InputChannel:0 and kCh2 is InputChannel:1 in the addresses below.
const TavrinChInfo kCh1(TavrinChInfo::CHCAT_INPUT, 0, false);
const TavrinChInfo kCh2(TavrinChInfo::CHCAT_INPUT, 1, false);

// Resolves "#SEL_CH" for its children as the pages do.
class ThumbHost : public UIWidgets::PAWidget {
public:
    explicit ThumbHost(QWidget* parent) : UIWidgets::PAWidget(parent) {}
    // Replaces the mark in place: with kCh2 as channel, "#SEL_CH/Fader:0/Level:0" becomes
    // "/Mixing/InputChannel:1/Fader:0/Level:0". An address without the mark passes unchanged.
    bool evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const override
    {
        address.replace(QLatin1String("#SEL_CH"),
                        QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
        return true;
    }
    // Setting this rebinds nothing by itself; a thumbnail needs its own setChInfo() afterwards.
    TavrinChInfo channel = kCh1;
};

// Thumbnails are created as children of host, which deletes those a test leaves behind. The
// parameter tree is shared with other tests, so tests that write to it put neutral or saved values
// back before they end.
class ModuleThumbs : public guitest::WidgetTest {
protected:
    void SetUp() override
    {
        makeBase(800, 480);
        host = new ThumbHost(base.get());
        host->resize(800, 480);
        host->show();
    }
    // Works on a new thumbnail or one already in use, and returns it so that creating and showing
    // fit in one expression. The host's channel is set before setChInfo(), because addresses with
    // "#SEL_CH" resolve through the host and would otherwise name the previous channel. The
    // notify() at the end lets the model's values reach the thumbnail before the test looks.
    template <class T>
    T* show(T* thumb, const TavrinChInfo& channel)
    {
        host->channel = channel;
        (void)thumb->setChInfo(channel);
        thumb->show();
        gui.notify();
        return thumb;
    }
    // For example, path(kCh2, "/DCAGroup:2/Assign:0") gives
    // "/Mixing/InputChannel:1/DCAGroup:2/Assign:0".
    QString path(const TavrinChInfo& channel, const char* rest)
    {
        return QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)) + QLatin1String(rest);
    }
    ThumbHost* host = nullptr;
};

TEST_F(ModuleThumbs, AssignTargetsTheSafeTablesOfInputSideChannelsOnly)
{
    struct Case {
        int category;
        int id;
        QString node;
    };
    // Extension inputs have ids of their own starting at 0 but follow the plain inputs in the same
    // array, so with N plain inputs extension id 0 is node N.
    const QString ext = QStringLiteral("InputChannel:%1").arg(TavrinChInfo::getInputChNum(false));
    const Case cases[] = {{TavrinChInfo::CHCAT_INPUT, 5, "InputChannel:5"},
                          {TavrinChInfo::CHCAT_INPUT_EXT, 0, ext},
                          {TavrinChInfo::CHCAT_ST_IN, 2, "StInChannel:2"},
                          {TavrinChInfo::CHCAT_FX_RTN, 1, "FxRtnChannel:1"},
                          {TavrinChInfo::CHCAT_DCA, 0, ""},
                          {TavrinChInfo::CHCAT_AUX, 0, ""},
                          {TavrinChInfo::CHCAT_MATRIX, 0, ""}};
    for (const Case& c : cases) {
        // An empty node means that the category has no entry in the safe tables, as with DCA, AUX
        // and matrix here.
        EXPECT_EQ(c.node, Widget_ModuleThumbAssign::targetNode(TavrinChInfo(c.category, c.id, false)))
            << c.category << "/" << c.id;
    }
}

// Thumbnails are made before their channel is known: until then they bind
// nothing (no text with a mark or an unknown node goes to the tree), and
// their channel's parameters once it is set.
TEST_F(ModuleThumbs, BindNothingBeforeTheirChannelAndTheirChannelsParametersAfter)
{
    auto* assign = new Widget_ModuleThumbAssign(host, true);
    auto* fader = new TAVRIN::Widget_ModuleThumbFader(host);
    // Checked first because the table below stores the button and the loops dereference it.
    ASSERT_NE(nullptr, fader->cueButton());
    struct Case {
        const UIWidgets::PAWidget* widget;
        unsigned int slot;
        const char* bound;
    };
    // The addresses are of different kinds: the DCA assignment lies under the channel's own node,
    // while the safe tables and the cue lie in other branches and carry only the node name, such
    // as InputChannel:1, in the middle.
    const Case cases[] = {
        {assign, Widget_ModuleThumbAssign::INDEX_DCA_FIRST, "/Mixing/InputChannel:1/DCAGroup:0/Assign:0"},
        {assign, Widget_ModuleThumbAssign::INDEX_MUTE_SAFE, "/Setup/MuteSafe:0/InputChannel:1/On:0"},
        {assign, Widget_ModuleThumbAssign::INDEX_RECALL_SAFE, "/Setup/RecallSafe:0/ZQ:0/InputChannel:1/SafeOn:0"},
        {assign, Widget_ModuleThumbAssign::INDEX_RECALL_TARGET, "/Setup/RecallSafe:0/ZQ:0/InputChannel:1/Target:0"},
        {fader->cueButton(), 0, "/Volatile/Cue:0/InputChannel:1/On:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        // The slots exist from construction, only with an empty address; the check also keeps
        // binding() within range.
        ASSERT_GT(c.widget->bindingCount(), c.slot);
        EXPECT_EQ(QString(), c.widget->binding(c.slot).resolvedAddress());
        EXPECT_EQ(nullptr, c.widget->modelData(c.slot));
    }
    (void)show(assign, kCh2);
    (void)show(fader, kCh2);
    // The same slots are read again, so the table covers both the empty and the bound state. The
    // cue button was never given a channel directly: it gets it through the fader thumbnail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        EXPECT_EQ(QString(c.bound), c.widget->binding(c.slot).resolvedAddress());
        EXPECT_NE(nullptr, c.widget->modelData(c.slot));
    }
}

TEST_F(ModuleThumbs, AssignShowsAndFollowsTheRoutingOfItsChannel)
{
    auto* thumb = show(new Widget_ModuleThumbAssign(host, true), kCh2);
    // The form with the safe row is 73 high and the short form below 53, so the row takes 20
    // pixels.
    EXPECT_EQ(QSize(97, 73), thumb->size());
    ASSERT_EQ(0u, gui.setUInt(path(kCh2, "/DCAGroup:2/Assign:0"), 1));
    ASSERT_EQ(0u, gui.setUInt(path(kCh2, "/MuteGroup:1/Assign:0"), 1));
    ASSERT_EQ(0u, gui.setUInt("/Setup/RecallSafe:0/ZQ:0/InputChannel:1/SafeOn:0", 1));
    gui.notify();
    // The DCA slots follow one another from INDEX_DCA_FIRST, so group 2 is read at offset 2, and
    // offset 0 shows that no other group was switched on with it.
    EXPECT_TRUE(thumb->modelValueBool(Widget_ModuleThumbAssign::INDEX_DCA_FIRST + 2));
    EXPECT_FALSE(thumb->modelValueBool(Widget_ModuleThumbAssign::INDEX_DCA_FIRST));
    // Digit 1 follows the mute group assigned above; digit 4 is expected lit although this test
    // assigns only that one group.
    EXPECT_TRUE(thumb->isMuteDigitLit(1));
    EXPECT_FALSE(thumb->isMuteDigitLit(2));
    EXPECT_TRUE(thumb->isMuteDigitLit(4));
    // With SafeOn at 1 the target chooses the picture: the "all" form here, the plain "on" form
    // once Target is 3. With SafeOn back at 0 the "off" form is shown.
    EXPECT_EQ(":/ModuleThumb/Assign/assign_recallsafe_all_on", thumb->recallSafeImage());
    ASSERT_EQ(0u, gui.setUInt("/Setup/RecallSafe:0/ZQ:0/InputChannel:1/Target:0", 3));
    gui.notify();
    EXPECT_EQ(":/ModuleThumb/Assign/assign_recallsafe_on", thumb->recallSafeImage());
    // The channel of the thumbnail, not the selected one, decides.
    (void)gui.setUInt(path(kCh2, "/DCAGroup:2/Assign:0"), 0);
    (void)gui.setUInt(path(kCh2, "/MuteGroup:1/Assign:0"), 0);
    (void)gui.setUInt("/Setup/RecallSafe:0/ZQ:0/InputChannel:1/SafeOn:0", 0);
    (void)gui.setUInt("/Setup/RecallSafe:0/ZQ:0/InputChannel:1/Target:0", 0);
    // The zeros just written serve twice: they show that the thumbnail follows changes downwards
    // too, and they clean the shared tree.
    gui.notify();
    EXPECT_FALSE(thumb->modelValueBool(Widget_ModuleThumbAssign::INDEX_DCA_FIRST + 2));
    EXPECT_EQ(":/ModuleThumb/Assign/assign_recallsafe_off", thumb->recallSafeImage());

    // An FX return lights mute digit 2 only; the short form has no safe row.
    auto* fx = show(new Widget_ModuleThumbAssign(host, false), TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 0, false));
    EXPECT_EQ(QSize(97, 53), fx->size());
    EXPECT_FALSE(fx->isMuteDigitLit(1));
    EXPECT_TRUE(fx->isMuteDigitLit(2));
    // A bus binds none of the routing rows it does not have.
    auto* bus = show(new Widget_ModuleThumbAssign(host, true), TavrinChInfo(TavrinChInfo::CHCAT_GROUP, 0, false));
    EXPECT_EQ(nullptr, bus->modelData(Widget_ModuleThumbAssign::INDEX_DCA_FIRST));
}

TEST_F(ModuleThumbs, AutoMixerWeightBarStaysInsideItsBar)
{
    struct Case {
        int weight;
        int fill;
    };
    // -30 dB empty, +15 dB full; beyond either end the bar stays at its end.
    const Case cases[] = {{-10000, 0}, {-4000, 0}, {-3000, 0}, {0, 36}, {1500, 54}, {3000, 54}, {32767, 54}};
    // Weights are in hundredths of a dB, so the bar spans -3000 to 1500, that is 4500 steps over
    // 54 pixels. A weight of 0 lies 3000 steps up: 3000 * 54 / 4500 = 36. Values such as -10000
    // and 32767 check that the result is held between 0 and 54.
    for (const Case& c : cases) {
        EXPECT_EQ(c.fill, Widget_ModuleThumbAutoMixer::weightBarFill(c.weight)) << c.weight;
    }
    using Led = Widget_ModuleThumbAutoMixer::LevelMeter;
    // Level 0 is already red, -90 is the lowest level that still shows green, and -91 falls back
    // to the unlit base.
    EXPECT_STREQ(":/ModuleThumb/AutoMixer/automixer_led_level_red", Led::imageFor(true, 0));
    EXPECT_STREQ(":/ModuleThumb/AutoMixer/automixer_led_level_green", Led::imageFor(true, -90));
    EXPECT_STREQ(":/ModuleThumb/AutoMixer/automixer_led_level_base", Led::imageFor(true, -91));
    // The first argument overrides the level: when it is false, even 6, above the red point, stays
    // unlit.
    EXPECT_STREQ(":/ModuleThumb/AutoMixer/automixer_led_level_base", Led::imageFor(false, 6));
}

TEST_F(ModuleThumbs, AutoMixerFollowsOnGroupAndWeight)
{
    auto* thumb = show(new Widget_ModuleThumbAutoMixer(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR), kCh1);
    EXPECT_EQ(QSize(97, 84), thumb->size());
    ASSERT_NE(nullptr, thumb->gainMeter());
    // The meter index follows the channel id: 0 for the first input here and 7 for the eighth
    // below.
    EXPECT_EQ(0u, thumb->gainMeter()->meterAccessor().index());
    (void)gui.setUInt(path(kCh1, "/AutoMixer:0/On:0"), 0);
    (void)gui.setUInt(path(kCh1, "/AutoMixer:0/Group:0"), 1);
    (void)gui.set(path(kCh1, "/AutoMixer:0/Weight:0"), JVariant(-1000));
    gui.notify();
    EXPECT_FALSE(thumb->isAutoMixerOn());
    // Switched off, the gain meter changes to its "_dis" bar picture instead of disappearing,
    // while group and weight are still shown.
    EXPECT_STREQ(":/ModuleThumb/AutoMixer/automixer_gain_lvlmtr_value_dis", thumb->gainMeter()->barImage());
    EXPECT_EQ("b", thumb->autoMixerGroup());
    EXPECT_EQ(-1000, thumb->autoMixerWeight());
    (void)gui.setUInt(path(kCh1, "/AutoMixer:0/On:0"), 1);
    (void)gui.setUInt(path(kCh1, "/AutoMixer:0/Group:0"), 2);
    gui.notify();
    EXPECT_TRUE(thumb->isAutoMixerOn());
    EXPECT_STREQ(":/ModuleThumb/AutoMixer/automixer_gain_lvlmtr_value", thumb->gainMeter()->barImage());
    // Group 1 reads "b"; 2 has no letter and shows a question mark rather than the former group.
    EXPECT_EQ("?", thumb->autoMixerGroup());
    // Channel 8 reads the eighth automixer channel; the selected-channel
    // form sits four pixels lower.
    auto* eighth = show(new Widget_ModuleThumbAutoMixer(host, Widget_AbstractModuleThumb::THUMBNAIL_SEL_CH),
                        TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 7, false));
    EXPECT_EQ(7u, eighth->gainMeter()->meterAccessor().index());
    // With the four-pixel shift, y 10 here corresponds to y 6 in the channel-bar form.
    EXPECT_EQ(QRect(49, 10, 12, 69), eighth->gainMeter()->geometry());
    (void)gui.setUInt(path(kCh1, "/AutoMixer:0/Group:0"), 0);
    (void)gui.set(path(kCh1, "/AutoMixer:0/Weight:0"), JVariant(0));
    gui.notify();
}

TEST_F(ModuleThumbs, DelayShowsTheTimeInThePreferredUnit)
{
    // A console-wide preference rather than a channel parameter, so the thumbnail has to follow it
    // besides its own channel.
    const char* const scale = "/ConsoleSetup/Preference:0/Delay:0/Scale:0";
    const TavrinChInfo stIn(TavrinChInfo::CHCAT_ST_IN, 0, false);
    auto* thumb = show(new Widget_ModuleThumbDelay(host, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR), stIn);
    ASSERT_NE(nullptr, thumb->valueLabel());
    struct Case {
        unsigned int preference;
        const char* unit;
    };
    const Case cases[] = {{0, "meter"}, {1, "feet"}, {2, "ms"}, {3, "frame"}};
    for (const Case& c : cases) {
        ASSERT_EQ(0u, gui.setUInt(scale, c.preference));
        gui.notify();
        // The unit title and the value's expression must change together, or the number would be
        // shown in one unit under the name of another.
        EXPECT_EQ(QString(c.unit), thumb->scaleLabel()->title()) << c.preference;
        EXPECT_EQ(Widget_ModuleThumbDelay::unitExpression(std::min(c.preference, 3u)), thumb->valueLabel()->expression(0));
    }
    // Values past the last known preference fall back to the last unit instead of reading beyond
    // the list.
    EXPECT_STREQ("frame", Widget_ModuleThumbDelay::unitText(7));
    // The labels could show a unit without any delay bound, so this checks that the stereo input's
    // time really reached the value label.
    ASSERT_NE(nullptr, thumb->valueLabel()->modelData(0));
    (void)gui.setUInt(path(stIn, "/Delay:0/On:0"), 0);
    gui.notify();
    // Delay off is shown by disabling the labels; they stay in place and keep their text.
    EXPECT_FALSE(thumb->titleLabel()->isEnabled());
    EXPECT_FALSE(thumb->valueLabel()->isEnabled());
    (void)gui.setUInt(path(stIn, "/Delay:0/On:0"), 1);
    gui.notify();
    EXPECT_TRUE(thumb->valueLabel()->isEnabled());
    (void)gui.setUInt(path(stIn, "/Delay:0/On:0"), 0);
    (void)gui.setUInt(scale, 0);
    gui.notify();
    // The selected-channel form moves every label 13 pixels down.
    auto* sel = new Widget_ModuleThumbDelay(host, Widget_AbstractModuleThumb::THUMBNAIL_SEL_CH);
    // No channel is set and nothing is shown here: the geometry is fixed in the constructor. With
    // the 13-pixel shift, y 39 corresponds to y 26 in the channel-bar form.
    EXPECT_EQ(QRect(8, 39, 82, 18), sel->valueLabel()->geometry());
}

TEST_F(ModuleThumbs, LibraryShowsTheLastRecalledTitleOrDashes)
{
    auto* thumb = show(new Widget_ModuleThumbLibrary(host), kCh1);
    (void)gui.set(path(kCh1, "/Library:0/LastRecallPreset:0/Title:0"), JVariant("", 64));
    gui.notify();
    // An empty title in the tree means that no named preset was recalled, and the placeholder is
    // drawn in its place.
    EXPECT_EQ(QString(Widget_ModuleThumbLibrary::kEmptyTitle), thumb->titleText());
    (void)gui.set(path(kCh1, "/Library:0/LastRecallPreset:0/Title:0"), JVariant("Vocal Warm", 64));
    gui.notify();
    EXPECT_EQ("Vocal Warm", thumb->titleText());
    (void)gui.set(path(kCh1, "/Library:0/LastRecallPreset:0/Title:0"), JVariant("", 64));
    // The empty title goes back into the shared tree, so that later tests don't find the preset
    // name on channel 1.
    gui.notify();
}

TEST_F(ModuleThumbs, OutputListsItsOmniOutputsOnce)
{
    const TavrinChInfo aux(TavrinChInfo::CHCAT_AUX, 2, false);
    auto* thumb = show(new Widget_ModuleThumbOutput(host, true), aux);
    const QString source = QStringLiteral("/Processing/BuiltIn:0/OutputPort:%1/Patch:0/Source:0");
    // Read before the loop below clears the ports, so that these values can be written back at the
    // end.
    const JVariant before0 = gui.get(source.arg(0));
    const JVariant before4 = gui.get(source.arg(4));
    const JVariant before6 = gui.get(source.arg(6));
    const JVariant before15 = gui.get(source.arg(15));
    // Clears the sources first, because a port already patched to this AUX would add a number to
    // the texts expected below.
    for (int i = 0; i < 16; ++i) {
        (void)gui.setUInt(source.arg(i), 0);
    }
    gui.notify();
    EXPECT_EQ("OMNI ", thumb->omniText());
    // A patch source is stored as the channel's toData() value; an output is listed when its
    // source equals that of the thumbnail's channel.
    ASSERT_EQ(0u, gui.setUInt(source.arg(4), aux.toData()));
    gui.notify();
    // Port indices count from 0 and the printed outputs from 1, so port 4 reads 5.
    EXPECT_EQ("OMNI 5", thumb->omniText());
    (void)gui.setUInt(source.arg(0), aux.toData());
    gui.notify();
    // Port 0 was patched after port 4 but comes first: the list follows port order, not the order
    // of patching.
    EXPECT_EQ("OMNI 1.5", thumb->omniText());
    (void)gui.setUInt(source.arg(15), aux.toData());
    gui.notify();
    // Only two numbers fit. Port 15 would read 16, but a third output is shown just as a plus
    // sign.
    EXPECT_EQ("OMNI 1.5 +", thumb->omniText());
    // Only a stereo AUX shows its routing buttons.
    EXPECT_FALSE(thumb->stereoButton()->isVisible());
    auto* stAux = show(new Widget_ModuleThumbOutput(host, true), TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, 0, false));
    // isVisible() is true only when the parents are shown too, so the check relies on show()
    // having run and on the host being visible.
    EXPECT_TRUE(stAux->stereoButton()->isVisible());
    EXPECT_TRUE(stAux->subButton()->isVisible());
    // The routes are bound on a stereo AUX only: on another bus the hidden
    // buttons bind nothing, not a route the bus lacks.
    EXPECT_EQ("/Mixing/StMix:0/ToStereo:0/Assign:0", stAux->stereoButton()->binding(0).resolvedAddress());
    EXPECT_NE(nullptr, stAux->stereoButton()->modelData(0));
    EXPECT_EQ("/Mixing/StMix:0/ToMono:0/On:0", stAux->subButton()->binding(0).resolvedAddress());
    EXPECT_NE(nullptr, stAux->subButton()->modelData(0));
    // The list holds the thumbnail made for a mono AUX and the stereo one just given that same
    // AUX. The second matters most: its buttons were bound a moment ago, and rebinding must clear
    // them, not only hide them.
    for (const Widget_ModuleThumbOutput* bus : {thumb, show(stAux, aux)}) {
        EXPECT_EQ("", bus->stereoButton()->binding(0).resolvedAddress());
        EXPECT_EQ(nullptr, bus->stereoButton()->modelData(0));
        EXPECT_EQ("", bus->subButton()->binding(0).resolvedAddress());
        EXPECT_EQ(nullptr, bus->subButton()->modelData(0));
    }
    // A monitor has no entry in the recall-safe table, so the node is empty instead of an address
    // that doesn't exist.
    EXPECT_EQ("", Widget_ModuleThumbOutput::recallSafeNode(TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 0, false)));
    EXPECT_EQ("/Setup/RecallSafe:0/ZQ:0/Mix:2", Widget_ModuleThumbOutput::recallSafeNode(aux));
    (void)gui.set(source.arg(0), before0);
    (void)gui.set(source.arg(4), before4);
    (void)gui.set(source.arg(6), before6);
    (void)gui.set(source.arg(15), before15);
    gui.notify();
}

TEST_F(ModuleThumbs, ChannelBarsBuildTheRealThumbnailsOfTheirModules)
{
    struct Case {
        TavrinChInfo channel;
        unsigned int module;
        const char* className;
        int height;
    };
    // The module numbers are type values as in SelChModuleTypes. The heights differ by module and
    // must match, because a bar stacks its thumbnails.
    const Case cases[] = {
        {kCh1, 16, "TAVRIN::Widget_ModuleThumbAssign", 73},
        {kCh1, 19, "TAVRIN::Widget_ModuleThumbAutoMixer", 84},
        {TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 0, false), 18, "TAVRIN::Widget_ModuleThumbDelay", 62},
        {TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 0, false), 2, "TAVRIN::Widget_ModuleThumbSendFrom", 62},
        {TavrinChInfo(TavrinChInfo::CHCAT_AUX, 0, false), 15, "TAVRIN::Widget_ModuleThumbOutput", 62},
    };
    for (const Case& c : cases) {
        // Bar and thumbnails live for one pass only, so a later case can't find widgets of an
        // earlier one.
        TAVRIN::Widget_ChBar bar(base.get(), c.channel, TAVRIN::Widget_ChBar::TypeNavigation);
        Widget_AbstractModuleThumb* thumb = bar.thumbnail(c.module);
        // Asserted because the lines after it dereference the pointer.
        ASSERT_NE(nullptr, thumb) << c.className;
        EXPECT_STREQ(c.className, thumb->metaObject()->className());
        EXPECT_EQ(c.height, thumb->height()) << c.className;
        // The bar must pass its own channel on to the thumbnail; no setChInfo() is called here.
        EXPECT_EQ(c.channel.toData(), thumb->ChInfo().toData()) << c.className;
        EXPECT_NE(nullptr, bar.findChild<TAVRIN::Widget_ModuleThumbChNamePlate*>()) << c.className;
    }
    // The leveller has a thumbnail of its own too.
    std::unique_ptr<Widget_AbstractModuleThumb> leveler(
        TAVRIN::ModuleThumbFactory::create(base.get(), 13, kCh1));
    // Owned by the pointer although it has a parent: deleting it first takes it out of base's
    // children, so base doesn't delete it again.
    ASSERT_NE(nullptr, leveler);
    EXPECT_EQ("View_SelChLeveler", leveler->openViewName());
    EXPECT_EQ(QSize(97, 45), leveler->size());
}

TEST_F(ModuleThumbs, MonitorNamePlateIsNotClickableAndOpensTheServicesTab)
{
    auto* plate = show(new TAVRIN::Widget_ModuleThumbChNamePlate(host),
                       TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 0, false));
    EXPECT_FALSE(plate->clickable());
    (void)gui.setUInt("/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0", 0);
    // The tab is set to 0 just before, so the 5 read next can only come from this call.
    EXPECT_EQ(0u, plate->openView());
    EXPECT_EQ(5u, gui.getUInt("/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0"));
    auto* input = show(new TAVRIN::Widget_ModuleThumbChNamePlate(host), kCh1);
    EXPECT_TRUE(input->clickable());
    EXPECT_TRUE(input->canFocus());
}

// The bar hands its one name-plate thumbnail each channel it shows: after
// the monitor every channel looks and binds as on a thumbnail made for it.
TEST_F(ModuleThumbs, NamePlateGivenAnotherChannelLooksAsOneMadeForIt)
{
    using Plate = TAVRIN::Widget_ModuleThumbChNamePlate;
    const TavrinChInfo monitor(TavrinChInfo::CHCAT_MONITOR, 0, false);
    // One entry per kind, some with id 1: on stereo strips the odd id is the right side, where
    // label and bundling can differ from the left.
    const int kinds[][2] = {{TavrinChInfo::CHCAT_INPUT, 0},  {TavrinChInfo::CHCAT_INPUT_EXT, 0},
                            {TavrinChInfo::CHCAT_ST_IN, 1},  {TavrinChInfo::CHCAT_FX_RTN, 1},
                            {TavrinChInfo::CHCAT_DCA, 0},    {TavrinChInfo::CHCAT_GROUP, 0},
                            {TavrinChInfo::CHCAT_AUX, 0},    {TavrinChInfo::CHCAT_AUX_EXT, 0},
                            {TavrinChInfo::CHCAT_SUB, 0},    {TavrinChInfo::CHCAT_STEREO, 1},
                            {TavrinChInfo::CHCAT_MATRIX, 1}, {TavrinChInfo::CHCAT_MONITOR, 0}};
    auto* reused = show(new Plate(host), monitor);
    // Each round goes through the monitor before the channel under test, so whatever the monitor
    // leaves behind, such as a blocked click or a missing binding, would show as a difference from
    // the fresh plate.
    for (const auto& kind : kinds) {
        const TavrinChInfo channel(kind[0], kind[1], false);
        SCOPED_TRACE(channel.toString(TavrinChInfo::STR_DUMP));
        (void)show(reused, monitor);
        (void)show(reused, channel);
        // Made while the host still holds the same channel, so both plates resolve "#SEL_CH" alike
        // and differ only in their past.
        auto* fresh = show(new Plate(host), channel);
        const TAVRIN::Widget_ChNamePlate& a = *reused->namePlate();
        const TAVRIN::Widget_ChNamePlate& b = *fresh->namePlate();
        EXPECT_EQ(b.categoryText(), a.categoryText());
        EXPECT_EQ(b.isLRBundleMode(), a.isLRBundleMode());
        EXPECT_EQ(b.nameText(nullptr), a.nameText(nullptr));
        EXPECT_EQ(b.isStereoCh(), a.isStereoCh());
        EXPECT_EQ(b.isPanEnable(), a.isPanEnable());
        EXPECT_EQ(fresh->clickable(), reused->clickable());
        EXPECT_EQ(b.parameterName(0), a.parameterName(0));
        // Only whether a model is bound is compared, not the pointers, since the two plates have
        // bindings of their own.
        EXPECT_EQ(b.modelData(0) != nullptr, a.modelData(0) != nullptr);
        EXPECT_EQ(b.useModel(), a.useModel());
        // The references a and b end with this round as well; deleting the fresh plate here keeps
        // the host from collecting one for each kind.
        delete fresh;
    }
    // What a user reads on the bar after the monitor.
    const struct {
        // The labels are spelled out because the comparison above would pass if both plates were
        // wrong in the same way. Ids count from 0 and strips from 1, so id 1 of the stereo inputs
        // is the right side of the first one, STIN1R.
        int category;
        int id;
        const char* label;
    } labels[] = {{TavrinChInfo::CHCAT_ST_IN, 1, "STIN1R"},
                  {TavrinChInfo::CHCAT_FX_RTN, 1, "FX1R"},
                  {TavrinChInfo::CHCAT_AUX_EXT, 2, "AUX11"}};
    for (const auto& l : labels) {
        (void)show(reused, monitor);
        (void)show(reused, TavrinChInfo(l.category, l.id, false));
        EXPECT_EQ(QString(l.label), reused->namePlate()->categoryText());
        EXPECT_TRUE(reused->clickable());
    }
}

}  // namespace

namespace {

// A paint reads the fader and the DCAs once for all its post-fader rows:
// every row comes out as drawn alone, each reading them anew.
TEST_F(ModuleThumbs, AuxPostFaderRowsPaintAsEachDrawnAlone)
{
    using AUX = TAVRIN::Widget_ModuleThumbAUX;
    auto* thumb = show(new AUX(host), kCh2);
    const int rows = thumb->meterInfos().size();
    // With at least four rows the pattern below gives switched-on and switched-off sends and
    // several different levels.
    ASSERT_GE(rows, 4);
    // Rows 0 and 1 are on, row 2 off, 3 and 4 on again, and so on, with levels 0, -250, -500 and
    // further down, so neighbouring rows differ and a value carried over from one row to the next
    // would show.
    for (int bus = 0; bus < rows; ++bus) {
        // The byte array made by toLatin1() lives until the end of the full expression, long
        // enough for path() to copy its text into a QString.
        const QString mix = QStringLiteral("/ToMix:%1/").arg(bus);
        (void)gui.setUInt(path(kCh2, (mix + "Pre:0").toLatin1().constData()), 0);
        (void)gui.setUInt(path(kCh2, (mix + "On:0").toLatin1().constData()), bus % 3 != 2 ? 1 : 0);
        (void)gui.set(path(kCh2, (mix + "Level:0").toLatin1().constData()), JVariant(-250 * bus));
    }
    (void)gui.set(path(kCh2, "/Fader:0/Level:0"), JVariant(-600));
    (void)gui.setUInt(path(kCh2, "/DCAGroup:1/Assign:0"), 1);
    (void)gui.set("/Mixing/DCA:1/Fader:0/Level:0", JVariant(-300));
    // The fader stands at -600 and the assigned DCA at -300, so both readings shared by the rows
    // affect the bars, and a row missing either would come out with another length.
    gui.notify();
    int filled = 0;
    for (const AUX::AuxMeterInfo* info : thumb->meterInfos()) {
        AUX::_AuxMeterDrawInfo draw{};
        ASSERT_EQ(0u, thumb->getMeterDrawInfo(info, draw));
        EXPECT_FALSE(draw.isPre);
        filled += draw.barWidth > 0 ? 1 : 0;
    }
    // Guards the comparison below: if the rows were empty, both pictures would match without
    // showing anything.
    EXPECT_GT(filled, 1);
    QImage painted(thumb->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is copied, as a QImage must not be
        // copied while it is being painted on.
        QPainter painter(&painted);
        (void)thumb->paintBody(painter);
    }
    // Each row drawn again alone over the paint: bars and marks are opaque,
    // so a row that differed would show.
    QImage again = painted;
    {
        QPainter painter(&again);
        for (const AUX::AuxMeterInfo* info : thumb->meterInfos()) {
            (void)thumb->drawMeter(painter, info);
        }
    }
    // QImage compares contents, not identity, so a single differing pixel in a row fails the test.
    EXPECT_EQ(again, painted);
}

// A send that cannot be read (a channel the model lacks, an index past the
// arrays, a kind without stereo AUX sends) draws an empty row: no 0 dB bar,
// no marker, no dot, as before the thumbnail had a channel.
TEST_F(ModuleThumbs, AuxRowsOfSendsThatCannotBeReadAreEmpty)
{
    using AUX = TAVRIN::Widget_ModuleThumbAUX;
    // Calls paintBody() directly, so neither frames nor the picture cache take part and two
    // thumbnails compare by their rows alone.
    const auto paint = [](const AUX& thumb) {
        QImage image(thumb.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        (void)thumb.paintBody(painter);
        return image;
    };
    // This thumbnail never gets a channel, so its picture shows what empty rows look like; the
    // host owns it.
    const QImage background = paint(*new AUX(host));
    const int kMax = std::numeric_limits<int>::max();
    const int inputs = static_cast<int>(TavrinChInfo::getInputChNum(false));
    // An id equal to the count is the first one past its kind. The largest int is included because
    // adding an offset to it would overflow, so the range must be checked before any index is
    // computed.
    const TavrinChInfo cases[] = {
        TavrinChInfo(TavrinChInfo::CHCAT_INPUT, inputs, false),  // on the arrays' extension part
        TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 40, false),
        TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 1000, false),
        TavrinChInfo(TavrinChInfo::CHCAT_INPUT, kMax, false),
        TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, static_cast<int>(TavrinChInfo::getInputExtChNum(false)), false),
        TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, kMax, false),
        TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, static_cast<int>(TavrinChInfo::getStInChNum(false)), false),
        TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, kMax, false),
    };
    for (const TavrinChInfo& channel : cases) {
        SCOPED_TRACE(testing::Message() << channel.getCategory() << "/" << channel.getId());
        auto* thumb = show(new AUX(host), channel);
        for (const AUX::AuxMeterInfo* info : thumb->meterInfos()) {
            // Filled with values an empty row never has, so the zeros and falses below show that a
            // failing call resets the result instead of leaving it untouched.
            AUX::_AuxMeterDrawInfo draw{-1, -1, true, true};
            EXPECT_EQ(0x80000000u, thumb->getMeterDrawInfo(info, draw));
            EXPECT_EQ(0, draw.barWidth);
            EXPECT_EQ(0, draw.sendPos);
            EXPECT_FALSE(draw.isPre);
            EXPECT_FALSE(draw.isOn);
        }
        // The numbers above cover the calculation; this covers the drawing, where a stray dot or
        // marker would show even with a bar of width 0.
        EXPECT_EQ(background, paint(*thumb));
        delete thumb;
    }
    // A group sends to the mono AUX buses only.
    auto* group = show(new AUX(host), TavrinChInfo(TavrinChInfo::CHCAT_GROUP, 0, false));
    for (const AUX::AuxMeterInfo* info : group->meterInfos()) {
        AUX::_AuxMeterDrawInfo draw{};
        // The expected result depends on the row: 0 for a mono AUX, failure for the stereo ones,
        // although both kinds keep their row in the thumbnail.
        EXPECT_EQ(info->category == TavrinChInfo::CHCAT_AUX ? 0u : 0x80000000u, group->getMeterDrawInfo(info, draw))
            << info->category << "/" << info->busIndex;
    }
}

TEST_F(ModuleThumbs, AuxBarsFollowSendsAndRebindForAnotherChannelKind)
{
    auto* thumb = show(new TAVRIN::Widget_ModuleThumbAUX(host), kCh2);
    using AUX = TAVRIN::Widget_ModuleThumbAUX;
    // There are rows for the mono and the stereo AUX buses whatever the channel can send to, so a
    // change of channel doesn't change their number.
    ASSERT_EQ(TavrinChInfo::getAUXChNum(false) + TavrinChInfo::getAUXExtChNum(true),
              static_cast<unsigned int>(thumb->meterInfos().size()));
    // The array is bound without an index; which channel is read is given separately, so moving to
    // another input keeps the same array.
    EXPECT_EQ("/Mixing/InputChannel", thumb->boundArrays());
    // The row of ToMix:0, the send written below. It is still used after the thumbnail moves to
    // another channel, so the test relies on rows and their slots surviving a rebind.
    const AUX::AuxMeterInfo* first = thumb->meterInfos().first();
    (void)gui.setUInt(path(kCh2, "/ToMix:0/Pre:0"), 1);
    (void)gui.setUInt(path(kCh2, "/ToMix:0/On:0"), 1);
    (void)gui.set(path(kCh2, "/ToMix:0/Level:0"), JVariant(0));
    gui.notify();
    AUX::_AuxMeterDrawInfo pre{};
    ASSERT_EQ(0u, thumb->getMeterDrawInfo(first, pre));
    EXPECT_TRUE(pre.isPre);
    EXPECT_TRUE(pre.isOn);
    // Before the fader only the send level counts, so the bar ends exactly at the marker; after
    // the fader the two can part.
    EXPECT_EQ(pre.sendPos, pre.barWidth);
    EXPECT_GT(pre.sendPos, 0);
    // A level of 0 is the nominal value; the -1000 written below is not, and moves the marker to
    // the left.
    EXPECT_TRUE(thumb->isNominalValue(first->sendLevelSlot));
    (void)gui.set(path(kCh2, "/ToMix:0/Level:0"), JVariant(-1000));
    gui.notify();
    AUX::_AuxMeterDrawInfo lower{};
    (void)thumb->getMeterDrawInfo(first, lower);
    EXPECT_LT(lower.sendPos, pre.sendPos);
    EXPECT_FALSE(thumb->isNominalValue(first->sendLevelSlot));
    // Post fader with the fader all the way down: the bar is empty.
    (void)gui.setUInt(path(kCh2, "/ToMix:0/Pre:0"), 0);
    (void)gui.set(path(kCh2, "/Fader:0/Level:0"), JVariant(-32768));
    gui.notify();
    AUX::_AuxMeterDrawInfo post{};
    (void)thumb->getMeterDrawInfo(first, post);
    EXPECT_FALSE(post.isPre);
    // The send level is still -1000, so the empty bar comes from the fader at -32768 alone.
    EXPECT_EQ(0, post.barWidth);

    // A stereo input reads the stereo-input arrays, not input channel 0's.
    const TavrinChInfo stIn(TavrinChInfo::CHCAT_ST_IN, 0, false);
    (void)gui.setUInt(path(stIn, "/ToMix:0/Pre:0"), 0);
    gui.notify();
    // The same order as in show(): the host's channel first, then the thumbnail's, so that the new
    // addresses resolve for the stereo input.
    host->channel = stIn;
    (void)thumb->setChInfo(stIn);
    gui.notify();
    EXPECT_EQ("/Mixing/StInChannel", thumb->boundArrays());
    // This 0 alone proves little, since the send of kCh2 is post-fader too. The change to 1 that
    // follows is written to the stereo input only, so reading 1 back shows which array is used.
    EXPECT_EQ(0, thumb->getPreFaderVal(first->preSlot, 0));
    (void)gui.setUInt(path(stIn, "/ToMix:0/Pre:0"), 1);
    gui.notify();
    EXPECT_EQ(1, thumb->getPreFaderVal(first->preSlot, 0));
    // An index beyond the arrays reads nothing rather than a neighbour.
    EXPECT_FALSE(thumb->getPrmVal(first->preSlot, {{0, 1000}, {1, 0}}).isValid());
    (void)gui.setUInt(path(stIn, "/ToMix:0/Pre:0"), 0);
    (void)gui.setUInt(path(kCh2, "/ToMix:0/On:0"), 0);
    (void)gui.set(path(kCh2, "/ToMix:0/Level:0"), JVariant(-32768));
    (void)gui.set(path(kCh2, "/Fader:0/Level:0"), JVariant(-32768));
    // The values written just before leave the sends post-fader or off for the tests that follow.
    gui.notify();
}

}  // namespace
