// The knob-tip pop-up on its layer: opened by the hub from a knob event,
// sliding up or staying below, the knobs' events passed to the tips, the
// close by click or by its timer, and the tips rebuilt from the knobs'
// assignments.
#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimerEvent>

#include "GuiConsole.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Common/Widget_KnobTipItem.h"
#include "TavrinGUI/Common/Widget_KnobTipItemFactory.h"
#include "TavrinGUI/Main/View_UserDefinedKnobTip.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/GUIWidget/StyleCollection.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::View_UserDefinedKnobTip;
using TAVRIN::Widget_KnobTipItem;

namespace {

const char* const kLayer = "LayerKnobTip";
const char* const kView = "View_UserDefinedKnobTip";
const char* const kBankSelect = "/ConsoleSetup/UserDefinedKnobs:0/BankSelect:0";
const char* const kSelected = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kFrequency = "/Mixing/InputChannel:0/PEQ:0/Bank:0/HPF:0/Frequency:0";

QString knobAddress(unsigned int bank, unsigned int knob, const char* name)
{
    return QString("/ConsoleSetup/UserDefinedKnobs:0/Bank:%1/Knob:%2/%3:0").arg(bank).arg(knob).arg(name);
}

class KnobTipPopUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        static UIWidgets::ViewHolder* holder = nullptr;
        if (holder == nullptr) {
            holder = new UIWidgets::DefaultViewHolder<View_UserDefinedKnobTip>(&gui.hub, kLayer, kView, true);
            ASSERT_EQ(0u, gui.hub.addViewHolder(holder));
        }
        tipHolder = holder;
        // Bank 0: HPF, channel stepping, nothing, screen brightness.
        assign(0, 0, "SELECTED CH", "HPF");
        assign(0, 1, "CH SELECT", "INC/DEC");
        assign(0, 2, "", "");
        assign(0, 3, "BRIGHTNESS", "SCREEN");
        // Bank 1: the monitor level on the first knob.
        assign(1, 0, "MONITOR LEVEL", "");
        ASSERT_EQ(0u, gui.setUInt(kBankSelect, 0));
        ASSERT_EQ(0u, gui.setUInt(kSelected, TavrinChInfo(3, 0, false).toData()));
        ASSERT_EQ(0u, gui.set(kFrequency, JVariant(800u)));
        gui.notify();
        gui.hub.opened.clear();
    }
    void TearDown() override
    {
        (void)gui.hub.closeView(kLayer, QString());
        QCoreApplication::processEvents();
        for (unsigned int bank = 0; bank < 2; ++bank) {
            for (unsigned int knob = 0; knob < 4; ++knob) {
                assign(bank, knob, "", "");
            }
        }
        (void)gui.setUInt(kBankSelect, 0);
        gui.notify();
    }
    void assign(unsigned int bank, unsigned int knob, const char* function, const char* parameter,
                const char* second = "")
    {
        EXPECT_EQ(0u, gui.set(knobAddress(bank, knob, "Function"), JVariant(function, 64)));
        EXPECT_EQ(0u, gui.set(knobAddress(bank, knob, "Parameter1"), JVariant(parameter, 64)));
        EXPECT_EQ(0u, gui.set(knobAddress(bank, knob, "Parameter2"), JVariant(second, 64)));
    }
    UIWidgets::ViewLayer& layer() { return gui.hub.viewLayer(kLayer); }
    View_UserDefinedKnobTip* view() { return qobject_cast<View_UserDefinedKnobTip*>(tipHolder->view()); }
    bool isOpen() { return layer().currentViewName() == QLatin1String(kView); }
    // A knob event as the panel sends it, through the hub.
    void turn(unsigned int knob, int delta)
    {
        UIWidgets::HUIEncoderEvent event(UIWidgets::PanelId(0, 0, 12, 0, knob), delta, 1, false);
        (void)QCoreApplication::sendEvent(&gui.hub, &event);
        gui.notify();
    }
    void button(QEvent::Type type, unsigned int knob)
    {
        UIWidgets::HUIButtonEvent event(UIWidgets::PanelId(0, 0, 12, 0, knob), type);
        (void)QCoreApplication::sendEvent(&gui.hub, &event);
        gui.notify();
    }
    // Until the slide has ended.
    bool settled()
    {
        return guitest::waitFor([this] {
            return view() == nullptr || view()->animation()->state() == QAbstractAnimation::Stopped;
        });
    }
    int top() const { return 480 - 124; }
    int bottom() const { return top() + 124 - 1; }
    guitest::Gui& gui = guitest::Gui::get();
    UIWidgets::ViewHolder* tipHolder = nullptr;
};

TEST_F(KnobTipPopUp, APressSlidesTheFourTipsUpInARow)
{
    button(UIWidgets::HUIButtonEvent::ButtonPress, 0);
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    ASSERT_TRUE(settled());
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    EXPECT_TRUE(tip->isPoppedUp());
    EXPECT_EQ(QPoint(0, top()), tip->pos());
    EXPECT_EQ(QSize(800, 124), tip->size());
    EXPECT_NE(0, tip->closeTimerId());
    const int lefts[] = {31, 219, 407, 595};
    for (unsigned int k = 0; k < View_UserDefinedKnobTip::kKnobs; ++k) {
        Widget_KnobTipItem* item = tip->item(k);
        ASSERT_NE(nullptr, item) << k;
        EXPECT_EQ(QRect(lefts[k], 19, 180, 85), item->geometry()) << k;
        EXPECT_EQ(tip, item->parentWidget());
    }
    // The unassigned knob has its "No Assign" tip.
    EXPECT_EQ(QString("No Assign"), tip->item(2)->title());
    EXPECT_EQ(QString("HPF"), tip->item(0)->title());
    EXPECT_EQ(0x80000000u, tip->constructKnobTipItem(4));
    EXPECT_EQ(nullptr, tip->item(4));
    EXPECT_FALSE(tip->isPopupKnob(4));
}

TEST_F(KnobTipPopUp, EveryKindOfTipDrawsWithCompiledInImages)
{
    UIWidgets::StyleCollection::getInstance().clearMissingImages();
    button(UIWidgets::HUIButtonEvent::ButtonPress, 0);
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    ASSERT_TRUE(settled());
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    unsigned int knob = 0;
    for (const auto* row = TAVRIN::Widget_KnobTipItemFactory::kTable; row->function != nullptr; ++row) {
        if (row->title == nullptr) {
            continue;
        }
        // A specific channel: input 2.
        const QByteArray channel = QByteArray::number(TavrinChInfo(3, 1, false).toData());
        assign(0, knob, row->function, row->parameter, channel.constData());
        gui.notify();
        ASSERT_NE(nullptr, tip->item(knob)) << row->title;
        // Every row but the unassigned one makes a working tip.
        EXPECT_EQ(row->type != 0, tip->item(knob)->isEnabledItem()) << row->title;
        knob = (knob + 1) % View_UserDefinedKnobTip::kKnobs;
        if (knob == 0) {
            (void)tip->grab();
        }
    }
    (void)tip->grab();
    EXPECT_EQ(QStringList(), UIWidgets::StyleCollection::getInstance().missingImages());
}

TEST_F(KnobTipPopUp, TheBankSelectChoosesTheAssignmentsRead)
{
    button(UIWidgets::HUIButtonEvent::ButtonPress, 0);
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(knobAddress(0, 1, "Function"), tip->binding(4).resolvedAddress());
    ASSERT_EQ(0u, gui.setUInt(kBankSelect, 3));
    gui.notify();
    EXPECT_EQ(knobAddress(3, 1, "Function"), tip->binding(4).resolvedAddress());
    EXPECT_EQ(knobAddress(3, 2, "Parameter2"), tip->binding(9).resolvedAddress());
    // Every tip anew, from bank 3's empty assignments.
    for (unsigned int k = 0; k < View_UserDefinedKnobTip::kKnobs; ++k) {
        ASSERT_NE(nullptr, tip->item(k));
        EXPECT_EQ(QString("No Assign"), tip->item(k)->title()) << k;
    }
    ASSERT_EQ(0u, gui.setUInt(kBankSelect, 1));
    gui.notify();
    EXPECT_EQ(QString("Monitor"), tip->item(0)->title());
}

TEST_F(KnobTipPopUp, AnAssignmentChangeRebuildsOnlyItsKnob)
{
    button(UIWidgets::HUIButtonEvent::ButtonPress, 3);
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    QPointer<Widget_KnobTipItem> items[4];
    for (unsigned int k = 0; k < 4; ++k) {
        items[k] = tip->item(k);
    }
    // A new function: that knob's tip alone.
    ASSERT_EQ(0u, gui.set(knobAddress(0, 2, "Function"), JVariant("RTA OFFSET", 64)));
    gui.notify();
    EXPECT_TRUE(items[2].isNull());
    ASSERT_NE(nullptr, tip->item(2));
    EXPECT_EQ(QString("RTA Offset"), tip->item(2)->title());
    EXPECT_EQ(items[0].data(), tip->item(0));
    EXPECT_EQ(items[1].data(), tip->item(1));
    EXPECT_EQ(items[3].data(), tip->item(3));
    // A new first parameter too.
    ASSERT_EQ(0u, gui.set(knobAddress(0, 3, "Parameter1"), JVariant("PANEL", 64)));
    gui.notify();
    EXPECT_TRUE(items[3].isNull());
    ASSERT_NE(nullptr, tip->item(3));
    EXPECT_EQ(QString("Panel"), tip->item(3)->title());
    // A second parameter waits for the next opening.
    Widget_KnobTipItem* kept = tip->item(0);
    ASSERT_EQ(0u, gui.set(knobAddress(0, 0, "Parameter2"), JVariant("X", 64)));
    gui.notify();
    EXPECT_EQ(kept, tip->item(0));
    // An assignment the table does not know leaves the knob without a tip.
    ASSERT_EQ(0u, gui.set(knobAddress(0, 2, "Function"), JVariant("NO SUCH FUNCTION", 64)));
    gui.notify();
    EXPECT_EQ(nullptr, tip->item(2));
}

TEST_F(KnobTipPopUp, SteppingTheChannelOpensBelowAndAnotherKnobSlidesItUp)
{
    turn(1, 2);
    ASSERT_EQ(1u, gui.hub.opened.size());
    const auto options = gui.hub.opened[0].second;
    EXPECT_EQ(QString(kView), gui.hub.opened[0].first);
    EXPECT_EQ(unsigned(UIWidgets::HUIEncoderEvent::EncoderTick), options.value("_EncoderEvtType").toUInt());
    EXPECT_EQ(1u, options.value("_EncoderIndex").toUInt());
    EXPECT_EQ(2, options.value("_EncoderDelta").toInt());
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    ASSERT_TRUE(settled());
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    // Open, but out of sight under its layer.
    EXPECT_FALSE(tip->isPoppedUp());
    EXPECT_EQ(QPoint(0, bottom()), tip->pos());
    EXPECT_NE(0, tip->closeTimerId());
    // The opening tick stepped the selection through the tip's own job.
    EXPECT_NE(TavrinChInfo(3, 0, false).toData(), gui.getUInt(kSelected));
    // Stepping on stays below.
    turn(1, 1);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(tip->isPoppedUp());
    // Another knob's tick slides it up.
    turn(0, 1);
    EXPECT_TRUE(tip->isPoppedUp());
    ASSERT_TRUE(settled());
    EXPECT_EQ(QPoint(0, top()), tip->pos());
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(1u, gui.hub.opened.size());  // not opened again
}

TEST_F(KnobTipPopUp, TheOpeningTickReachesNoTipButTheNextDo)
{
    turn(0, 5);
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    ASSERT_TRUE(settled());
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    EXPECT_TRUE(tip->isPoppedUp());
    EXPECT_EQ(800u, gui.getUInt(kFrequency));
    turn(0, 5);
    EXPECT_NE(800u, gui.getUInt(kFrequency));
    // A knob of another category and a knob beyond the four reach nothing.
    const unsigned int frequency = gui.getUInt(kFrequency);
    UIWidgets::HUIEncoderEvent other(UIWidgets::PanelId(0, 0, 11, 0, 0), 5, 1, false);
    EXPECT_EQ(0u, tip->panelEvent(&other));
    UIWidgets::HUIEncoderEvent beyond(UIWidgets::PanelId(0, 0, 12, 0, 4), 5, 1, false);
    EXPECT_TRUE(tip->panelEncoderTick(&beyond));
    gui.notify();
    EXPECT_EQ(frequency, gui.getUInt(kFrequency));
}

TEST_F(KnobTipPopUp, AClickClosesAtOnce)
{
    button(UIWidgets::HUIButtonEvent::ButtonPress, 2);
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    ASSERT_TRUE(settled());
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    (void)QCoreApplication::sendEvent(tip, &release);
    EXPECT_EQ(0, tip->closeTimerId());
    ASSERT_TRUE(guitest::waitFor([this] { return !isOpen(); }));
    // Back down to the bottom, then hidden.
    ASSERT_TRUE(guitest::waitFor([tip] { return !tip->isVisible(); }));
    EXPECT_EQ(QPoint(0, bottom()), tip->pos());
}

TEST_F(KnobTipPopUp, TheCloseTimerAndTimersOfOtherIds)
{
    button(UIWidgets::HUIButtonEvent::ButtonPress, 0);
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    ASSERT_TRUE(settled());
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    const int id = tip->closeTimerId();
    ASSERT_NE(0, id);
    QTimerEvent other(id + 1000);
    (void)QCoreApplication::sendEvent(tip, &other);
    QCoreApplication::processEvents();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(id, tip->closeTimerId());
    QTimerEvent mine(id);
    (void)QCoreApplication::sendEvent(tip, &mine);
    EXPECT_EQ(0, tip->closeTimerId());
    ASSERT_TRUE(guitest::waitFor([this] { return !isOpen(); }));
}

TEST_F(KnobTipPopUp, KnobUseKeepsItOpenAndAKnobWithoutTipDoesNot)
{
    assign(0, 2, "NO SUCH FUNCTION", "");
    gui.notify();
    button(UIWidgets::HUIButtonEvent::ButtonPress, 0);
    ASSERT_TRUE(guitest::waitFor([this] { return isOpen(); }));
    ASSERT_TRUE(settled());
    View_UserDefinedKnobTip* tip = view();
    ASSERT_NE(nullptr, tip);
    ASSERT_NE(nullptr, tip->item(0));
    ASSERT_EQ(nullptr, tip->item(2));
    // The close timer taken off the event loop (the tip still holds it), so
    // that only the tip's own start of it can put it back: what each knob
    // event does to it shows without waiting on the clock.
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    const auto running = [loop, tip] {
        for (const QAbstractEventDispatcher::TimerInfo& timer : loop->registeredTimers(tip)) {
            if (timer.timerId == tip->closeTimerId()) {
                return timer.interval;
            }
        }
        return 0;
    };
    EXPECT_EQ(View_UserDefinedKnobTip::kCloseMs, running());
    ASSERT_TRUE(loop->unregisterTimer(tip->closeTimerId()));
    // A release of the knob reaches its tip: three seconds again from now.
    button(UIWidgets::HUIButtonEvent::ButtonRelease, 0);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(View_UserDefinedKnobTip::kCloseMs, running());
    // The knob without a tip does not hold it: the timer that runs is not
    // started again, and the tip closes when it runs out.
    ASSERT_TRUE(loop->unregisterTimer(tip->closeTimerId()));
    button(UIWidgets::HUIButtonEvent::ButtonPress, 2);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(0, running());
    ASSERT_NE(0, tip->closeTimerId());
    QTimerEvent end(tip->closeTimerId());
    (void)QCoreApplication::sendEvent(tip, &end);
    EXPECT_TRUE(guitest::waitFor([this] { return !isOpen(); }));
}

}  // namespace
