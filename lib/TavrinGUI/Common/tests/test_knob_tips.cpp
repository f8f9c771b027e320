// The knob tips: the factory's rows, the base item's knob handling and
// related page, and what each kind of tip binds and refuses on the real
// tree.
#include "GuiConsole.h"

#include <memory>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Common/Widget_KnobTipItem.h"
#include "TavrinGUI/Common/Widget_KnobTipItemChannel.h"
#include "TavrinGUI/Common/Widget_KnobTipItemEQ.h"
#include "TavrinGUI/Common/Widget_KnobTipItemFactory.h"
#include "TavrinGUI/Common/Widget_KnobTipItemFamily.h"
#include "TavrinGUI/Common/tests/CommonTestHelpers.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_KnobTipItem;
using TAVRIN::Widget_KnobTipItemFactory;

namespace {


// A page with no content of its own. It only gives the hub a view type that DefaultViewHolder can
// construct, so that opening a page can be recorded.
class Page : public UIWidgets::View {
public:
    Page(UIWidgets::ViewInfo& info, QWidget* parent) : UIWidgets::View(info, parent) {}
};

// Shared ground for the tests: each one starts with channel 0 of category 3 selected, builds tips
// through make(), drives them with tick() and push(), and reads the result from the tree, from the
// list of opened pages and from the raised messages.
class KnobTips : public guitest::WidgetTest {
protected:
    void SetUp() override
    {
        // SetUp runs before every test, but the view holders are added once per process. This
        // relies on gui.hub and its holders outliving a single test.
        static bool registered = false;
        if (!registered) {
            registered = true;
            // These views can be opened and no others are added here. The check that a page
            // without a holder is refused depends on the pan page staying out of this list.
            for (const char* view : {"View_SelChGate", "View_SelChEQ", "View_SettingBrightness"}) {
                ASSERT_EQ(0u, gui.hub.addViewHolder(
                                  new UIWidgets::DefaultViewHolder<Page>(&gui.hub, "LayerService", view, true)));
            }
        }
        // The tips are created as children of this base, so it has to exist before make() is
        // called.
        makeBase(800, 124);
        select(TavrinChInfo(3, 0, false));
        // Selecting a channel may leave traces, so the record of opened pages is emptied and
        // raised() is called once with its result dropped. Later checks expect an id to read false
        // after it has read true, so raised() has to consume what it reports.
        gui.hub.opened.clear();
        (void)gui.raised("none");
    }
    // Writes the packed channel to the selection and then delivers the change. Without the notify,
    // tips that already exist would still hold the addresses of the previous channel when the next
    // expectation reads them.
    void select(const TavrinChInfo& channel)
    {
        ASSERT_EQ(0u, gui.setUInt(kSelected, channel.toData()));
        gui.notify();
    }
    // Builds a tip the way the product does, through the factory, then initializes and shows it.
    // The result is null when the factory has no row for the function and parameter, so callers
    // that expect a tip assert it first. The caller owns the tip although base is its parent, so
    // it must be gone before base is.
    std::unique_ptr<Widget_KnobTipItem> make(const char* function, const char* parameter, const char* second = "",
                                             unsigned int knob = 0)
    {
        Widget_KnobTipItemFactory factory;
        std::unique_ptr<Widget_KnobTipItem> item(factory.create(base.get(), knob, function, parameter, second));
        if (item) {
            (void)item->initialize();
            item->show();
        }
        return item;
    }
    // Gives the address a binding currently points at. A null widget and a slot past the last
    // binding both give an empty string, so isEmpty() in the tests means that nothing is bound.
    static QString resolved(const UIWidgets::PAWidget* widget, unsigned int slot = 0)
    {
        return widget != nullptr && slot < widget->bindingCount() ? widget->binding(slot).resolvedAddress() : QString();
    }
    // Sends one encoder event straight to the tip, then delivers the tree changes it caused. The
    // defaults address knob 0 of category 12, which matches the default knob of make(); a tip
    // built on another knob needs its number passed here.
    void tick(Widget_KnobTipItem& item, int delta, unsigned int knob = 0, unsigned int category = 12)
    {
        UIWidgets::HUIEncoderEvent event(UIWidgets::PanelId(0, 0, category, 0, knob), delta, 1, false);
        (void)QCoreApplication::sendEvent(&item, &event);
        gui.notify();
    }
    // Presses and releases the tip's own knob. With turnBetween a single tick falls between the
    // two, which is what tells a turn made with the knob held down from a plain push that asks for
    // the page.
    void push(Widget_KnobTipItem& item, bool turnBetween = false)
    {
        UIWidgets::HUIButtonEvent press(UIWidgets::PanelId(0, 0, 12, 0, item.knob()),
                                        UIWidgets::HUIButtonEvent::ButtonPress);
        (void)QCoreApplication::sendEvent(&item, &press);
        if (turnBetween) {
            tick(item, 1, item.knob());
        }
        UIWidgets::HUIButtonEvent release(UIWidgets::PanelId(0, 0, 12, 0, item.knob()),
                                          UIWidgets::HUIButtonEvent::ButtonRelease);
        (void)QCoreApplication::sendEvent(&item, &release);
        gui.notify();
    }
};

}  // namespace

TEST_F(KnobTips, TheFactorysRows)
{
    // One factory row with what the finished tip must report. An empty view means that the tip has
    // no related page, and selectedChannel is the expected answer of useSelCh().
    struct Case {
        const char* function;
        const char* parameter;
        const char* className;
        const char* title;
        const char* icon;
        bool selectedChannel;
        const char* view;
        bool enabled;
    };
    const Case cases[] = {
        {"", "", "Widget_KnobTipItem", "No Assign", ":/UDKnobTip/icon", false, "", false},
        {"SELECTED CH", "INPUT GAIN", "Widget_KnobTipItemInputGain", "Input Gain", ":/UDKnobTip/icon_inputgain", true,
         "View_SelChInput", true},
        {"SELECTED CH", "EQ BAND SELECT", "Widget_KnobTipItemEQSelectBand", "EQ Band",
         ":/UDKnobTip/icon_SelectEqBand", true, "View_SelChEQ", true},
        {"SELECTED CH", "EQ 1-KNOB/GAIN", "Widget_KnobTipItemEQOneKnobGain", "EQ Gain", ":/UDKnobTip/icon_EQ_g",
         true, "View_SelChEQ", true},
        {"SELECTED CH", "COMP 1-KNOB/THR", "Widget_KnobTipItemCompOneKnobThresh", "Comp Thr",
         ":/UDKnobTip/icon_threshold", true, "View_SelChComp", true},
        {"SELECTED CH", "AUTOMIXER WEIGHT", "Widget_KnobTipItemAutoMixerWeight", "Weight", ":/UDKnobTip/icon_duganlogo",
         true, "View_ServiceAutoMixer", true},
        {"MONITOR LEVEL", "", "Widget_KnobTipItem", "Monitor", ":/UDKnobTip/icon_monitorlevel", false,
         "View_ServiceMonitor", true},
        {"BRIGHTNESS", "PANEL", "Widget_KnobTipItemBrightness", "Panel", ":/UDKnobTip/icon_screen", false,
         "View_SettingBrightness", true},
        {"CH LEVEL", "SPECIFIC CH", "Widget_KnobTipItemCHLevel", "CH Level", ":/UDKnobTip/icon_ChFaderLevel", false,
         "", true},
        {"CH SELECT", "INC/DEC", "Widget_KnobTipItemSelChIncDec", "CH Select", ":/UDKnobTip/icon_IncDec", true, "", true},
        {"RTA OFFSET", "", "Widget_KnobTipItem", "RTA Offset", ":/UDKnobTip/icon_rta_offset", false, "", true},
    };
    // Kept in a named array because make() receives only a pointer into it, which must stay valid
    // through the loop.
    const QByteArray inputOne = QByteArray::number(TavrinChInfo(3, 0, false).toData());
    for (const Case& c : cases) {
        // The second parameter never chooses the row; a specific channel
        // must be one of the model.
        const bool specific = QLatin1String(c.parameter) == QLatin1String("SPECIFIC CH");
        auto item = make(c.function, c.parameter, specific ? inputOne.constData() : "whatever");
        // Asserted rather than expected, since every check below dereferences the item.
        ASSERT_TRUE(item) << c.function << "/" << c.parameter;
        // The object name carries the class name, which shows the class the factory chose. Rows
        // such as MONITOR LEVEL expect the base class itself.
        EXPECT_EQ(QString(c.className), item->objectName()) << c.parameter;
        EXPECT_EQ(QString(c.title), item->title()) << c.parameter;
        EXPECT_EQ(QString(c.icon), item->findChild<UIWidgets::PALabel*>("Icon")->title()) << c.parameter;
        EXPECT_EQ(c.selectedChannel, item->useSelCh()) << c.parameter;
        EXPECT_EQ(QString(c.view), item->viewName()) << c.parameter;
        EXPECT_EQ(c.enabled, item->isEnabledItem()) << c.parameter;
    }
    // An unknown function or parameter gives no item at all, unlike the empty pair in the first
    // row, which gives a visible "No Assign" tip.
    EXPECT_FALSE(make("SELECTED CH", "NOTHING"));
    EXPECT_FALSE(make("SELECTED", "PAN"));
    EXPECT_EQ(12u, Widget_KnobTipItemFactory::analizeItemType("CH Level"));
    EXPECT_EQ(17u, Widget_KnobTipItemFactory::getItemType("SELECTED CH", "AUTOMIXER WEIGHT", ""));
    EXPECT_EQ(0u, Widget_KnobTipItemFactory::getItemType("NOTHING", "", ""));
    // A rack lights no channel names: that tip shows as unassigned.
    gui.model(TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK);
    auto rack = make("BRIGHTNESS", "CH NAME");
    // The model matters while the factory runs, so it is put back straight after the tip is built.
    // It comes before the ASSERT because a failing ASSERT leaves the test and would leave the rack
    // model set for the tests that follow.
    gui.model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    ASSERT_TRUE(rack);
    EXPECT_EQ(QString("Widget_KnobTipItem"), rack->objectName());
    EXPECT_EQ(QString("No Assign"), rack->title());
    EXPECT_FALSE(rack->isEnabledItem());
}

TEST_F(KnobTips, TurnsStepTheParameterAndAPushWithoutATurnOpensThePage)
{
    // Built directly, without the factory. Knob 7 is out of range and is taken as knob 0, so the
    // index picture is the one for the letter a.
    Widget_KnobTipItem letter(base.get(), 7);
    EXPECT_EQ(0u, letter.knob());
    EXPECT_EQ(QString(":/UDKnobTip/udkt_title_a"), letter.findChild<UIWidgets::PALabel*>("Index")->title());

    const QString threshold("/Mixing/InputChannel:0/Gate:0/Bank:0/Gate:0/Threshold:0");
    ASSERT_EQ(0u, gui.set(threshold, JVariant(-2600)));
    gui.notify();
    // Placed on knob 2 so that the ticks below can miss it by knob number alone and by panel
    // category alone.
    auto gate = make("SELECTED CH", "GATE THRESHOLD", "", 2);
    ASSERT_TRUE(gate);
    EXPECT_EQ(threshold, resolved(gate->getMainParameterSlider()));
    // Another knob, another panel category: nothing happens.
    tick(*gate, 3, 1);
    tick(*gate, 3, 2, 8);
    EXPECT_EQ(-2600, gui.get(threshold).toInt32());
    // Press, turn, release: the value moves and nothing opens.
    push(*gate, true);
    // Only a change is required, not a certain value, so the check does not depend on the step
    // size of the threshold.
    EXPECT_NE(-2600, gui.get(threshold).toInt32());
    EXPECT_TRUE(gui.hub.opened.empty());
    // Press and release: the gate page, on the gate module.
    push(*gate);
    // Exactly one page, which also shows that the earlier push with a turn left nothing waiting to
    // open.
    ASSERT_EQ(1u, gui.hub.opened.size());
    EXPECT_EQ(QString("View_SelChGate"), gui.hub.opened[0].first);
    EXPECT_EQ(QString("Bookmark"), gui.hub.opened[0].second["_Reason"].toString());
    EXPECT_EQ(6u, gui.getUInt("/ConsoleStatus/GUI:0/Module:0"));
    // A stereo input has no gate: no page and a message.
    select(TavrinChInfo(5, 0, false));
    // The successful push above left its page in the record, so it has to be emptied before the
    // next check that nothing opens.
    gui.hub.opened.clear();
    push(*gate);
    EXPECT_TRUE(gui.hub.opened.empty());
    EXPECT_TRUE(gui.raised("WMID_CANNOT_OPEN_PAGE"));
    EXPECT_TRUE(resolved(gate->getMainParameterSlider()).isEmpty());
    // Turning and pushing are refused with different messages: a push reports that the page cannot
    // open, a turn that the knob is unavailable. The tick names knob 2 because the gate tip sits
    // there.
    tick(*gate, 1, 2);
    EXPECT_TRUE(gui.raised("WMID_UNAVAILABLE_KNOB"));
    // A page without holder cannot be opened.
    auto pan = make("SELECTED CH", "PAN");
    // Here the refusal comes from the missing view holder and uses the same message as a refused
    // turn, not the cannot-open-page one seen for the gate.
    push(*pan);
    EXPECT_TRUE(gui.raised("WMID_UNAVAILABLE_KNOB"));
    // An unassigned knob ignores its knob.
    auto none = make("", "");
    // The unassigned tip is given a real address first, so the silence below comes from its being
    // unassigned and not from an empty binding.
    none->setParameterName(threshold, 0, true);
    push(*none);
    EXPECT_TRUE(gui.hub.opened.empty());
    // The same message was raised just above for the pan tip. This passes only because raised()
    // has already consumed it.
    EXPECT_FALSE(gui.raised("WMID_UNAVAILABLE_KNOB"));
    (void)gui.set(threshold, JVariant(-2600));
}

TEST_F(KnobTips, InputGainByTheSourceOfTheChannel)
{
    // The lookups are static and so shared by all input gain tips; the test puts them back at its
    // end. The first finds a built-in port for category 3 and answers -1 for others; the second
    // gives slot ports, with category 5 shifted by 60, so its channel 1 lands on port 61.
    TAVRIN::Widget_KnobTipItemInputGain::setPortLookups([](int category, int id) { return category == 3 ? id : -1; },
                                                        [](int category, int id) { return category == 5 ? id + 60 : id; });
    struct Case {
        int category;
        int id;
        // Selects the source of the gain: in the rows below 0 leads to a built-in port, 2 to a
        // slot port and 1 to the gain of the channel itself.
        unsigned int patch;
        unsigned int headAmp;  // the slot port's head amp present
        unsigned int control;  // head-amp control
        const char* address;
        bool available;
    };
    // With patch 0, category 5 has no built-in port (-1), so the tip falls back to the channel's
    // own gain. With patch 2, a category 3 channel needs the head amp present to bind the slot
    // port, and control switched on to be available: with control 0 it still shows the slot
    // address but is disabled. The category 5 row binds port 61 and is available with both at 0.
    const Case cases[] = {
        {3, 2, 0, 1, 1, "/Processing/BuiltIn:0/InputPort:2/HeadAmp:0/Gain:0", true},
        {5, 2, 0, 1, 1, "/Mixing/StInChannel:2/Input:0/Gain:0", true},
        {3, 2, 2, 0, 1, "/Mixing/InputChannel:2/Input:0/Gain:0", true},
        {3, 2, 2, 1, 0, "/Processing/Slot:0/InputPort:2/HeadAmp:0/Gain:0", false},
        {3, 2, 2, 1, 1, "/Processing/Slot:0/InputPort:2/HeadAmp:0/Gain:0", true},
        {5, 1, 2, 0, 0, "/Processing/Slot:0/InputPort:61/HeadAmp:0/Gain:0", true},
        {3, 2, 1, 1, 1, "/Mixing/InputChannel:2/Input:0/Gain:0", true},
    };
    auto item = make("SELECTED CH", "INPUT GAIN");
    ASSERT_TRUE(item);
    // The cast is unchecked and relies on the factory building this class for INPUT GAIN, which
    // the test of the factory's rows verifies.
    auto* gain = static_cast<TAVRIN::Widget_KnobTipItemInputGain*>(item.get());
    // One tip lives through all the rows, so this also tests rebinding. The third to fifth rows
    // keep the same channel, so there the tip must react to the head amp and control values alone.
    for (const Case& c : cases) {
        const TavrinChInfo channel(c.category, c.id, false);
        const QString node = QString::fromStdString(channel.toString(0));
        ASSERT_EQ(0u, gui.setUInt(node + "/Patch:0/Select:0", c.patch));
        // The port number must be worked out as the slot lookup above does it, or the enable flag
        // would be written to a port the tip does not read.
        ASSERT_EQ(0u, gui.set(QString("/Status/Slot:0/InputPort:%1/HeadAmp:0/Enable:0").arg(c.category == 5 ? c.id + 60 : c.id),
                              JVariant(static_cast<unsigned char>(c.headAmp))));
        ASSERT_EQ(0u, gui.set("/Setup/HAControl:0/On:0", JVariant(static_cast<unsigned char>(c.control))));
        // Selecting comes last because its notify delivers the patch, head amp and control writes
        // together with the channel.
        select(channel);
        EXPECT_EQ(QString(c.address), resolved(item->getMainParameterSlider())) << node.toStdString() << " " << c.patch;
        EXPECT_EQ(c.available, gain->isAvailable()) << node.toStdString();
        EXPECT_EQ(c.available, item->getMainParameterSlider()->isEnabled()) << node.toStdString();
        (void)gui.setUInt(node + "/Patch:0/Select:0", 0);
    }
    (void)gui.set("/Setup/HAControl:0/On:0", JVariant(static_cast<unsigned char>(1)));
    // Clears the static lookups so that tips in later tests do not keep using these lambdas.
    TAVRIN::Widget_KnobTipItemInputGain::setPortLookups(nullptr, nullptr);
}

TEST_F(KnobTips, ModuleGatedTipsAndTheCompressorsTwoFaces)
{
    auto weight = make("SELECTED CH", "AUTOMIXER WEIGHT");
    EXPECT_EQ(QString("/Mixing/InputChannel:0/AutoMixer:0/Weight:0"), resolved(weight->getMainParameterSlider()));
    // Still category 3, only a higher channel number: the weight binds for input 0 and not for
    // input 8, so the category alone does not decide it.
    select(TavrinChInfo(3, 8, false));
    EXPECT_TRUE(resolved(weight->getMainParameterSlider()).isEmpty());
    select(TavrinChInfo(3, 0, false));
    auto comp = make("SELECTED CH", "COMP 1-KNOB/THR");
    EXPECT_EQ(QString("Comp Thr"), comp->title());
    EXPECT_EQ(QString("/Mixing/InputChannel:0/Comp:0/Bank:0/Compressor:0/Threshold:0"),
              resolved(comp->getMainParameterSlider()));
    // Only the one-knob switch changes. The existing tip must swap title, icon and address
    // together, from the threshold to the one-knob depth.
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/Comp:0/Bank:0/OneKnob:0/On:0", JVariant(static_cast<unsigned char>(1))));
    gui.notify();
    EXPECT_EQ(QString("Comp"), comp->title());
    EXPECT_EQ(QString(":/UDKnobTip/icon_1knob"), comp->findChild<UIWidgets::PALabel*>("Icon")->title());
    EXPECT_EQ(QString("/Mixing/InputChannel:0/Comp:0/Bank:0/OneKnob:0/Depth:0"),
              resolved(comp->getMainParameterSlider()));
    (void)gui.set("/Mixing/InputChannel:0/Comp:0/Bank:0/OneKnob:0/On:0", JVariant(static_cast<unsigned char>(0)));
    gui.notify();
    // The brightness tip follows the selected bank and never leaves "#BANK".
    auto panel = make("BRIGHTNESS", "PANEL");
    EXPECT_EQ(QString("/StaticSetup/Brightness:0/Bank:0/PanelBrightness:0"), resolved(panel->getMainParameterSlider()));
    // The tip is not rebuilt: writing 1 to the bank selection moves the bound address from Bank:0
    // to Bank:1 after the notify.
    ASSERT_EQ(0u, gui.set("/StaticSetup/Brightness:0/Select:0", JVariant(static_cast<unsigned char>(1))));
    gui.notify();
    EXPECT_EQ(QString("/StaticSetup/Brightness:0/Bank:1/PanelBrightness:0"), resolved(panel->getMainParameterSlider()));
    (void)gui.set("/StaticSetup/Brightness:0/Select:0", JVariant(static_cast<unsigned char>(0)));
    gui.notify();
}

TEST_F(KnobTips, TheHPFTipRefusesWhileTheOneKnobEQIsNotInIntensityMode)
{
    const QString frequency("/Mixing/InputChannel:0/PEQ:0/Bank:0/HPF:0/Frequency:0");
    auto hpf = make("SELECTED CH", "HPF");
    ASSERT_EQ(0u, gui.set(frequency, JVariant(800u)));
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0", JVariant(static_cast<unsigned char>(1))));
    // Any mode text other than "Intensity" serves here. The one-knob EQ is on, so the turn below
    // must raise the message and leave the frequency at 800.
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/Mode:0", JVariant("Other", 64)));
    gui.notify();
    tick(*hpf, 5);
    EXPECT_TRUE(gui.raised("WMID_ONEKNOB_ENABLED"));
    EXPECT_EQ(800u, gui.get(frequency).toUInt32());
    // The one-knob EQ stays on and only its mode changes, which shows that the mode and not the
    // switch alone decides the refusal.
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/Mode:0", JVariant("Intensity", 64)));
    gui.notify();
    tick(*hpf, 5);
    EXPECT_NE(800u, gui.get(frequency).toUInt32());
    // The value shows inactive while the filter is off.
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/PEQ:0/Bank:0/HPF:0/On:0", JVariant(static_cast<unsigned char>(0))));
    gui.notify();
    EXPECT_FALSE(hpf->getMainParameterLabel()->isEnabled());
    (void)gui.set("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0", JVariant(static_cast<unsigned char>(0)));
    (void)gui.set(frequency, JVariant(800u));
    gui.notify();
}

TEST_F(KnobTips, EQTipsFollowTheBandOfTheEQPage)
{
    // The band number is stored by index, and 3 is also the category of the channel selected by
    // SetUp. In the checks below value 0 stands for the HPF, 2 for BandL and 3 for Band:0.
    const QString band("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:3");
    ASSERT_EQ(0u, gui.set(band, JVariant(static_cast<unsigned char>(2))));
    gui.notify();
    auto q = make("SELECTED CH", "EQ Q");
    auto* eq = static_cast<TAVRIN::Widget_KnobTipItemEQ*>(q.get());
    EXPECT_EQ(QString("/Mixing/InputChannel:0/PEQ:0/Bank:0/BandL:0/Q:0"), resolved(q->getMainParameterSlider()));
    EXPECT_EQ(QString("L"), q->getSubParameterButton()->title());
    EXPECT_TRUE(eq->isAvailable());
    // The HPF has no Q.
    ASSERT_EQ(0u, gui.set(band, JVariant(static_cast<unsigned char>(0))));
    gui.notify();
    // Reads the binding of the tip itself rather than that of its slider. The tip keeps the HPF's
    // Q address even though it reports itself unavailable. An empty parameter yields an empty
    // string here and so fails the comparison.
    EXPECT_EQ(QString("/Mixing/InputChannel:0/PEQ:0/Bank:0/HPF:0/Q:0"), q->binding(0).parameter().isEmpty()
                                                                             ? QString()
                                                                             : resolved(q.get()));
    EXPECT_FALSE(eq->isAvailable());
    EXPECT_FALSE(q->getMainParameterSlider()->isEnabled());
    tick(*q, 1);
    EXPECT_TRUE(gui.raised("WMID_UNAVAILABLE_KNOB"));
    // A band number beyond the six counts as the last band.
    q->setParameterName("/ConsoleStatus/GUI:0/MainView:0", 2, true);
    ASSERT_EQ(0u, gui.set("/ConsoleStatus/GUI:0/MainView:0", JVariant(9)));
    EXPECT_EQ(5u, eq->getBandSelect());
    (void)gui.set("/ConsoleStatus/GUI:0/MainView:0", JVariant(0));

    // One-knob or gain: the HPF's switch, lit while on.
    auto gain = make("SELECTED CH", "EQ 1-KNOB/GAIN");
    auto* oneKnob = static_cast<TAVRIN::Widget_KnobTipItemEQOneKnobGain*>(gain.get());
    // The band is still 0 at this point, so the tip controls the HPF's on switch and shows a label
    // instead of a level.
    EXPECT_EQ(QString("/Mixing/InputChannel:0/PEQ:0/Bank:0/HPF:0/On:0"), resolved(gain->getMainParameterSlider()));
    EXPECT_TRUE(oneKnob->isLabelMode());
    EXPECT_EQ(QString("ON"), gain->getMainParameterLabel()->title());
    // Moving to band 3 changes the tip from the switch to the gain of Band:0, and label mode ends
    // with it.
    ASSERT_EQ(0u, gui.set(band, JVariant(static_cast<unsigned char>(3))));
    gui.notify();
    EXPECT_EQ(QString("/Mixing/InputChannel:0/PEQ:0/Bank:0/Band:0/Gain:0"), resolved(gain->getMainParameterSlider()));
    EXPECT_FALSE(oneKnob->isLabelMode());

    // Band select walks the category's bands only; with the one-knob EQ in
    // intensity mode an input channel has the HPF alone.
    auto select = make("SELECTED CH", "EQ BAND SELECT");
    auto* bands = static_cast<TAVRIN::Widget_KnobTipItemEQSelectBand*>(select.get());
    ASSERT_NE(nullptr, bands->expression());
    ASSERT_EQ(0u, gui.set(band, JVariant(static_cast<unsigned char>(2))));
    gui.notify();
    tick(*select, 1);
    EXPECT_EQ(3u, gui.getUInt(band));
    // Three more ticks from band 3 would reach 6; the expected 5 shows that the walk stops at the
    // last band and does not wrap round.
    tick(*select, 1);
    tick(*select, 1);
    tick(*select, 1);
    EXPECT_EQ(5u, gui.getUInt(band));
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/Mode:0", JVariant("Intensity", 64)));
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0", JVariant(static_cast<unsigned char>(1))));
    gui.notify();
    EXPECT_TRUE(bands->isEnaleHPFOnly());
    // The selection is at 5, yet one step down gives 0 and not 4, because the HPF is the only band
    // left to choose.
    tick(*select, -1);
    EXPECT_EQ(0u, gui.getUInt(band));
    tick(*select, 1);
    tick(*select, -1);
    EXPECT_EQ(0u, gui.getUInt(band));
    // Runs the slider's painting at once, while only the HPF can be chosen. Nothing is compared;
    // the drawing just has to get through this state.
    select->getMainParameterSlider()->repaint();
    (void)gui.set("/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/On:0", JVariant(static_cast<unsigned char>(0)));
    (void)gui.set(band, JVariant(static_cast<unsigned char>(0)));
    gui.notify();
}

// A knob whose second parameter names no channel of the model shows as
// unassigned, for each kind that takes one; a channel of the model builds it.
TEST_F(KnobTips, KnobsWithoutAChannelOfTheModelAreUnassigned)
{
    // The two kinds that take a channel as second parameter, each with a channel that the model
    // has and the class expected for it.
    const struct {
        const char* function;
        const char* parameter;
        unsigned int channel;
        const char* className;
    } kinds[] = {{"CH LEVEL", "SPECIFIC CH", TavrinChInfo(3, 2, false).toData(), "Widget_KnobTipItemCHLevel"},
                 {"SELECTED CH", "SEND LEVEL", TavrinChInfo(9, 1, false).toData(), "Widget_KnobTipItemSendLevel"}};
    for (const auto& kind : kinds) {
        const QByteArray good = QByteArray::number(kind.channel);
        // Texts that are no number, numbers that are no channel, and channels past the model's
        // range. The good number with an "x" after it must fail as a whole and not be read up to
        // the letter.
        const QByteArray noChannel[] = {"",   "abc", "0", "-1", good + "x",
                                        QByteArray::number(TavrinChInfo(1, -1, false).toData()),
                                        QByteArray::number(TavrinChInfo(3, 50, false).toData()),
                                        QByteArray::number(TavrinChInfo(9, 20, false).toData())};
        for (const QByteArray& text : noChannel) {
            auto item = make(kind.function, kind.parameter, text.constData());
            // The tip must exist here: a bad channel gives an unassigned tip, whereas an unknown
            // function or parameter gives none.
            ASSERT_TRUE(item) << kind.function << " \"" << text.constData() << "\"";
            EXPECT_EQ(QString("No Assign"), item->title()) << kind.function << " \"" << text.constData() << "\"";
            EXPECT_FALSE(item->isEnabledItem()) << kind.function << " \"" << text.constData() << "\"";
            EXPECT_TRUE(resolved(item->getMainParameterSlider()).isEmpty()) << kind.function;
        }
        // The counter-check: with a valid number the same function and parameter build the real
        // class, so the refusals above come from the channel text.
        auto item = make(kind.function, kind.parameter, good.constData());
        ASSERT_TRUE(item) << kind.function;
        EXPECT_EQ(QString(kind.className), item->objectName());
        EXPECT_TRUE(item->isEnabledItem()) << kind.function;
    }
}

TEST_F(KnobTips, LevelPanSendAndChannelSelect)
{
    auto level = make("SELECTED CH", "CH LEVEL");
    auto* fader = static_cast<TAVRIN::Widget_KnobTipItemCHLevel*>(level.get());
    EXPECT_EQ(QString("/Mixing/InputChannel:0/Fader:0/Level:0"), resolved(level->getMainParameterSlider()));
    // A fade running on the channel: the knob turns the fade and the fader follows.
    ASSERT_EQ(0u, gui.set("/ConsoleStatus/Fading:0/InputChannel:0/On:0", JVariant(static_cast<unsigned char>(1))));
    gui.notify();
    EXPECT_TRUE(fader->isFadingBound());
    EXPECT_EQ(QString("/ConsoleStatus/Fading:0/InputChannel:0/Level:0"), resolved(level->getMainParameterSlider()));
    tick(*level, 10);
    // Compares the two levels with each other, since the point is that the fader follows the fade
    // and not how far ten steps go.
    EXPECT_EQ(gui.get("/ConsoleStatus/Fading:0/InputChannel:0/Level:0").toInt32(),
              gui.get("/Mixing/InputChannel:0/Fader:0/Level:0").toInt32());
    (void)gui.set("/ConsoleStatus/Fading:0/InputChannel:0/On:0", JVariant(static_cast<unsigned char>(0)));
    gui.notify();
    EXPECT_FALSE(fader->isFadingBound());
    // For category 11 the level tip leaves the mixing tree and binds the monitor level.
    select(TavrinChInfo(11, 0, false));
    EXPECT_EQ(QString("/Setup/Monitor:0/Level:0/Level:0"), resolved(level->getMainParameterSlider()));
    (void)gui.set("/Mixing/InputChannel:0/Fader:0/Level:0", JVariant(-32768));

    // A specific channel the model lacks is unassigned.
    const QString beyond = QString::number(TavrinChInfo(3, 39, false).toData());
    gui.model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ4);
    // The channel is checked while the tip is built, so it stays unassigned after the model is set
    // back. The temporary from toLatin1() lives until the end of the whole call, which keeps the
    // pointer valid inside make().
    auto missing = make("CH LEVEL", "SPECIFIC CH", beyond.toLatin1().constData());
    gui.model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    EXPECT_EQ(QString("No Assign"), missing->title());

    auto pan = make("SELECTED CH", "PAN");
    select(TavrinChInfo(8, 1, false));
    EXPECT_EQ(QString("/Mixing/Group:1/ToStereo:0/Pan:0"), resolved(pan->getMainParameterSlider()));
    // A mix has no pan to bind while its relation is 0. Setting the relation to 128 makes the same
    // tip bind the output balance instead.
    select(TavrinChInfo(9, 2, false));
    EXPECT_TRUE(resolved(pan->getMainParameterSlider()).isEmpty());
    ASSERT_EQ(0u, gui.set("/Mixing/Mix:2/Signal:0/Relation:0", JVariant(128u)));
    gui.notify();
    EXPECT_EQ(QString("/Mixing/Mix:2/Output:0/Balance:0"), resolved(pan->getMainParameterSlider()));
    (void)gui.set("/Mixing/Mix:2/Signal:0/Relation:0", JVariant(0u));
    gui.notify();

    using TAVRIN::Widget_KnobTipItemSendLevel;
    // The first argument is the source category, the second the target channel. The number in the
    // node is not always the target's id: id 3 of category 6 gives ToFX:1, while categories 10 and
    // 14 keep theirs. An empty result means that the source has no such send.
    EXPECT_EQ(QString("ToFX:1"), Widget_KnobTipItemSendLevel::sendNode(3, TavrinChInfo(6, 3, false)));
    EXPECT_EQ(QString("ToStMix:4"), Widget_KnobTipItemSendLevel::sendNode(5, TavrinChInfo(10, 4, false)));
    EXPECT_TRUE(Widget_KnobTipItemSendLevel::sendNode(6, TavrinChInfo(6, 0, false)).isEmpty());
    EXPECT_TRUE(Widget_KnobTipItemSendLevel::sendNode(8, TavrinChInfo(9, 0, false)).isEmpty());
    EXPECT_EQ(QString("ToMatrix:2"), Widget_KnobTipItemSendLevel::sendNode(12, TavrinChInfo(14, 2, false)));
    const QString aux = QString::number(TavrinChInfo(10, 4, false).toData());
    auto send = make("SELECTED CH", "SEND LEVEL", aux.toLatin1().constData());
    select(TavrinChInfo(3, 5, false));
    // The node comes from both channels: the selected input 5 gives the path and the fixed target,
    // id 4 of category 10, gives ToStMix:4.
    EXPECT_EQ(QString("/Mixing/InputChannel:5/ToStMix:4/Level:0"), resolved(send->getMainParameterSlider()));
    EXPECT_EQ(117, send->getSubParameterButton()->x());
    EXPECT_EQ(58, send->getSubParameterButton()->width());
    select(TavrinChInfo(8, 0, false));
    EXPECT_TRUE(resolved(send->getMainParameterSlider()).isEmpty());

    auto step = make("CH SELECT", "INC/DEC");
    select(TavrinChInfo(3, 4, false));
    // Only the direction of the turn counts: a delta of -5 moves from channel 4 to 3, one step.
    // The delta of 0 that follows counts as a step up, back to 4.
    tick(*step, -5);
    EXPECT_EQ(TavrinChInfo(3, 3, false).toData(), gui.getUInt(kSelected));
    tick(*step, 0);
    EXPECT_EQ(TavrinChInfo(3, 4, false).toData(), gui.getUInt(kSelected));
    // A selection that the tip cannot step on from. The next turn, although its delta is 3, lands
    // on the first input channel.
    ASSERT_EQ(0u, gui.setUInt(kSelected, 0x40000000u));
    gui.notify();
    tick(*step, 3);
    EXPECT_EQ(TavrinChInfo(3, 0, false).toData(), gui.getUInt(kSelected));
    // The tick that opens the pop-up moves the selection already.
    QMap<QString, QVariant> opening;
    // The same values an encoder event would carry, handed over as opening parameters. No event is
    // sent, so the move from input 0 to 1 is made by specificJobWhenOpen() itself.
    opening.insert("_EncoderEvtType", unsigned(UIWidgets::HUIEncoderEvent::EncoderTick));
    opening.insert("_EncoderIndex", 0u);
    opening.insert("_EncoderDelta", 1);
    EXPECT_EQ(0u, step->specificJobWhenOpen(opening));
    gui.notify();
    EXPECT_EQ(TavrinChInfo(3, 1, false).toData(), gui.getUInt(kSelected));
}
