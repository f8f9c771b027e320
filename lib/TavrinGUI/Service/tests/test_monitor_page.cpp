// The monitor page on a running console core: its tabs and open options,
// the cue and monitor rows writing the tree, the keypads it opens, the
// rack's OFF button and the oscillator tab with its plates and "Clear All".
#include "ServicePagesSupport.h"

#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Service/View_ServiceMonitor.h"
#include "UI/GUIWidget/PALabel.h"

#include <QTest>

using namespace servicepages;
using TAVRIN::View_ServiceMonitor;
typedef View_ServiceMonitor M;

namespace {

const char* const kMonitorPage = "View_ServiceMonitor";
const char* const kTab = "/ConsoleStatus/GUI:0/View_ServiceMonitor:0/Tab:0/Page:0";
const char* const kCuePoint = "/Setup/Cue:0/Output:0/Point:0";
const char* const kSource = "/Setup/Monitor:0/Source:0/Select:0";
const char* const kOscMode = "/Setup/Oscillator:0/Mode:0";
const char* const kActiveCue = "/Volatile/Cue:0/ActiveCategory:0";

// The bus is given as its last address part, so assign("Mix:7") yields
// "/Setup/Oscillator:0/SendAssign:0/Mix:7". The plate checks compare this with the address a plate
// has in slot 0, so the spelling must match exactly.
QString assign(const QString& bus)
{
    return QStringLiteral("/Setup/Oscillator:0/SendAssign:0/") + bus;
}

// Fixture for the page on a console whose parameters outlast a single test. A test may change the
// tab, cue point, source, oscillator mode, current user and the two general rights freely, because
// TearDown writes them back. A test that changes another parameter, or builds the page for another
// model, has to tidy up itself.
class MonitorPage : public ServiceTest {
protected:
    void TearDown() override
    {
        (void)c.set(kTab, JVariant(0u));
        (void)c.set(kCuePoint, JVariant(1u));
        (void)c.set(kSource, JVariant(0u));
        (void)c.set(kOscMode, JVariant("SINE 1CH", 16));
        (void)c.set(kCurrentUser, JVariant(0u));
        // withoutRight() takes a right away from index 2 only, but both rights are granted again
        // for indexes 0 to 4, so the restore does not depend on which one a test changed.
        for (unsigned int level = 0; level < 5; ++level) {
            (void)c.set(generalRight(level, "MonitorDelay"), JVariant(1u));
            (void)c.set(generalRight(level, "Oscillator"), JVariant(1u));
        }
        // The base class goes last, so the writes above still run on the fixture as the test left
        // it.
        ServiceTest::TearDown();
    }
    // Opens the page without dropping an earlier one. The function returns a value, so it can only
    // use EXPECT and not ASSERT: after a failed opening it carries on, and callers check the
    // returned pointer before using it.
    M* open(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        EXPECT_TRUE(openPage(kMonitorPage, options));
        c.settle();
        return pageOf<M>(kMonitorPage);
    }
    // Drops the page first so that it is built again. Tests that depend on the model or on a tab
    // stored beforehand set these before calling this.
    M* fresh(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        dropPage(kMonitorPage);
        return open(options);
    }
    // Gives null for a null container, for a tag that is not found and for a child that is not a
    // PAButton. Use child() for labels and plates.
    static UIWidgets::PAButton* button(UIWidgets::PAWidget* container, unsigned int tag)
    {
        return container != nullptr ? qobject_cast<UIWidgets::PAButton*>(container->findChildByTag(tag, viewtest::kAll))
                                    : nullptr;
    }
    static QWidget* child(UIWidgets::PAWidget* container, unsigned int tag)
    {
        return container != nullptr ? container->findChildByTag(tag, viewtest::kAll) : nullptr;
    }
    // A user who lacks a general right, made current.
    void withoutRight(const char* right)
    {
        // The index of the right and the user made current below must be the same number, here 2,
        // or the user would keep the right. A failed ASSERT only leaves this helper; the calling
        // test goes on.
        ASSERT_EQ(0u, c.set(generalRight(2, right), JVariant(0u)));
        ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(2u)));
        c.settle();
    }
};

}  // namespace

TEST_F(MonitorPage, TheTabOptionAndTheTabParameterChooseTheContainer)
{
    // Starting from 0 means that the 1 read back further down can only come from the open option.
    ASSERT_EQ(0u, c.set(kTab, JVariant(0u)));
    M* v = fresh(QMap<QString, QVariant>{{"_TabPage", 7}});
    ASSERT_NE(nullptr, v);
    for (unsigned int slot = M::SLOT_TAB; slot <= M::SLOT_MONITOR_SOURCE; ++slot) {
        EXPECT_NE(nullptr, v->modelData(slot)) << slot << " " << v->parameterName(slot).toStdString();
    }
    // The option asked for 7, but the page has two tabs, so the parameter ends at 1, the last one.
    EXPECT_EQ(1u, c.get(kTab).toUInt32());
    EXPECT_EQ(1, v->currentTab());
    EXPECT_FALSE(v->cueMonitor()->isVisible());
    EXPECT_TRUE(v->oscillator()->isVisible());
    EXPECT_TRUE(v->hasContextMenu());
    QString title;
    QMap<QString, QVariant> options;
    (void)v->getBookmarkTitle(title);
    (void)v->getBookmarkOptions(options);
    EXPECT_EQ(QString("OSCILLATOR"), title);
    // The bookmark holds the tab really shown, 1, and not the 7 that was passed in.
    EXPECT_EQ(1u, options.value("_TabPage").toUInt());

    // Touching "CUE/MONITOR" writes 0 and brings the container back.
    tap(button(qobject_cast<UIWidgets::PAWidget*>(v->findChild<QWidget*>("Common")), 10));
    c.settle();
    EXPECT_EQ(0u, c.get(kTab).toUInt32());
    EXPECT_TRUE(v->cueMonitor()->isVisible());
    EXPECT_FALSE(v->hasContextMenu());

    // No option leaves the tab; a tab of 2 keeps what is shown.
    EXPECT_EQ(0u, v->setOpenOption(QMap<QString, QVariant>()));
    // Text that is not a number is answered with the error code and the stored tab stays at 0.
    EXPECT_EQ(0x80000000u, v->setOpenOption(QMap<QString, QVariant>{{"_TabPage", "two"}}));
    EXPECT_EQ(0u, c.get(kTab).toUInt32());
    // The parameter accepts 2 although no container belongs to it. currentTab() follows the
    // parameter, while the container shown before stays visible and the context menu stays off.
    ASSERT_EQ(0u, c.set(kTab, JVariant(2u)));
    c.settle();
    EXPECT_EQ(2, v->currentTab());
    EXPECT_TRUE(v->cueMonitor()->isVisible());
    EXPECT_FALSE(v->hasContextMenu());
    // A marker text: for a tab without a title getBookmarkTitle() must leave the caller's string
    // untouched, neither emptied nor replaced.
    title = "kept";
    (void)v->getBookmarkTitle(title);
    EXPECT_EQ(QString("kept"), title);
}

TEST_F(MonitorPage, CueRowsWriteTheTree)
{
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    ASSERT_NE(nullptr, v->cuePointMenu());
    EXPECT_EQ(QRect(80, 262, 200, 132), menuRect(*v->cuePointMenu()));
    // TearDown leaves this parameter at 1, so it is put to 0 first; otherwise choosing entry 1
    // below would change nothing and prove nothing.
    ASSERT_EQ(0u, c.set(kCuePoint, JVariant(0u)));
    c.settle();
    UIWidgets::PAButton* point = button(v->cueMonitor(), M::TAG_CUE_POINT);
    EXPECT_EQ(QString("PFL"), point->title());
    tap(point);
    EXPECT_TRUE(v->cuePointMenu()->isVisible());
    v->selectPopupMenuCuePointOutput(1);
    // Checked before settle(): the selection itself changes the title, without waiting for events
    // to be handled.
    EXPECT_EQ(QString("AFL"), point->title());
    c.settle();
    EXPECT_EQ(1u, c.get(kCuePoint).toUInt32());
    v->selectPopupMenuCuePointOutput(2);
    EXPECT_EQ(1u, c.get(kCuePoint).toUInt32());

    // Any value other than 0 would do; it makes the clearing visible, since 0 is the result
    // expected.
    ASSERT_EQ(0u, c.set(kActiveCue, JVariant(3)));
    tap(button(v->cueMonitor(), M::TAG_CLEAR_CUE));
    c.settle();
    EXPECT_EQ(0, c.get(kActiveCue).toInt32());
}

TEST_F(MonitorPage, SourceButtonsWriteTheSource)
{
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    // In these rows a source button writes its tag less 103: 105 gives 2 and 109 gives 6. The
    // first row touches 104 while its own source 1 is already chosen, which switches the source
    // off, to 0. The last row goes from 2 to 0 through OFF, and the check after the loop relies on
    // it being last.
    struct Case {
        unsigned int before;
        unsigned int tag;
        unsigned int after;
    } cases[] = {{1, 104, 0}, {1, 105, 2}, {0, 106, 3}, {0, 108, 5}, {0, 109, 6}, {2, M::TAG_SOURCE_OFF, 0}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kSource, JVariant(k.before)));
        c.settle();
        tap(button(v->cueMonitor(), k.tag));
        c.settle();
        EXPECT_EQ(k.after, c.get(kSource).toUInt32()) << k.tag;
    }
    EXPECT_EQ(1, button(v->cueMonitor(), M::TAG_SOURCE_OFF)->currentState());
}

// OFF a second time keeps the source off: the toggle's off value never
// reaches the source.
TEST_F(MonitorPage, OffTouchedAgainStaysOff)
{
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    ASSERT_EQ(0u, c.set(kSource, JVariant(0u)));
    c.settle();
    UIWidgets::PAButton* off = button(v->cueMonitor(), M::TAG_SOURCE_OFF);
    ASSERT_NE(nullptr, off);
    EXPECT_EQ(1, off->currentState());
    // Every write a button makes asks for confirmation first.
    int writes = 0;
    // The lambda counts and leaves the bool alone, so it does not influence the answer. It holds a
    // reference to the local counter, so it must be disconnected before the test returns, as the
    // button can live longer.
    const QMetaObject::Connection counting = QObject::connect(
        off, &UIWidgets::PAButton::confirmStateChange, [&](UIWidgets::PAButton*, bool&) { ++writes; });
    tap(off);
    c.settle();
    QObject::disconnect(counting);
    // Zero requests shows that the touch is stopped before a write is tried; a write of the off
    // value that was put right afterwards would count here.
    EXPECT_EQ(0, writes);
    EXPECT_EQ(0u, c.get(kSource).toUInt32());
    EXPECT_EQ(1, off->currentState());
}

TEST_F(MonitorPage, DelayLabelsOpenTheKeypadWithTheirUnit)
{
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    // Indexed by the tag less TAG_DELAY_FRAME, so the order must follow the four consecutive delay
    // tags: the first is "frame", the fourth "ms".
    const char* const units[] = {"frame", "meter", "feet", "ms"};
    for (unsigned int tag = M::TAG_DELAY_FRAME; tag <= M::TAG_DELAY_MS; ++tag) {
        auto* label = qobject_cast<TAVRIN::Widget_FocusableLabel*>(child(v->cueMonitor(), tag));
        ASSERT_NE(nullptr, label) << tag;
        // Emptied for each label, or lastRequest() could find the keypad request of the label
        // before.
        c.hub.requests.clear();
        // The signal is emitted directly, which skips the focus step; real touches are covered by
        // the next test.
        emit label->releasedOnFocus(label);
        const viewtest::Request* request = c.hub.lastRequest("View_KeyboardDelayTime");
        ASSERT_NE(nullptr, request) << tag;
        EXPECT_EQ(QString("DelayTime"), request->options.value("_Title").toString());
        EXPECT_EQ(QString(units[tag - M::TAG_DELAY_FRAME]), request->options.value("_Unit").toString());
        EXPECT_EQ(QString("/Setup/Monitor:0/Delay:0/Time:0"), request->options.value("_MMSAddress").toString());
        EXPECT_TRUE(request->posted);
    }
    auto* frames = qobject_cast<TAVRIN::Widget_FocusableLabel*>(child(v->cueMonitor(), M::TAG_DELAY_FRAME));
    EXPECT_EQ(QString("/ConsoleSetup/Preference:0/Delay:0/Frame:0"), frames->parameterName(1));
    c.close("LayerIncoming");
}

// The first touch of a label only focuses it; the second opens its keypad.
TEST_F(MonitorPage, ASecondTouchOfAFocusedLabelOpensItsKeypad)
{
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    QWidget* top = v->window();
    top->show();
    QApplication::setActiveWindow(top);
    // Qt gives a widget the keyboard focus only in the active window, so hasFocus() below would
    // fail if the clicks came before the activation.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == top; }));
    QWidget* label = child(v->cueMonitor(), M::TAG_DELAY_FRAME);
    ASSERT_NE(nullptr, label);
    c.hub.requests.clear();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(label->hasFocus());
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_KeyboardDelayTime"));
    QTest::mouseClick(label, Qt::LeftButton);
    const viewtest::Request* request = c.hub.lastRequest("View_KeyboardDelayTime");
    ASSERT_NE(nullptr, request);
    EXPECT_EQ(QString("frame"), request->options.value("_Unit").toString());
    c.close("LayerIncoming");
}

TEST_F(MonitorPage, WithoutTheRightTheDelayKeypadIsRefusedButThePflTrimOpens)
{
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    withoutRight("MonitorDelay");
    // With the list emptied, a null request after the signal means that this touch opened no
    // keypad.
    c.hub.requests.clear();
    auto* delay = qobject_cast<TAVRIN::Widget_FocusableLabel*>(child(v->cueMonitor(), 113));
    ASSERT_NE(nullptr, delay);
    emit delay->releasedOnFocus(delay);
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_KeyboardDelayTime"));
    c.settle();
    EXPECT_TRUE(c.warnings.ids.contains("WMID_PERMISSION_DENIED"));
    // Both trims open the same keypad and the list is not emptied between them, so the address is
    // what tells the second request from the first.
    for (unsigned int tag : {M::TAG_TRIM_INPUT, M::TAG_TRIM_OUTPUT}) {
        auto* trim = qobject_cast<TAVRIN::Widget_FocusableLabel*>(child(v->cueMonitor(), tag));
        ASSERT_NE(nullptr, trim);
        emit trim->releasedOnFocus(trim);
        const viewtest::Request* request = c.hub.lastRequest("View_KeyboardPFLTrim");
        ASSERT_NE(nullptr, request);
        EXPECT_EQ(tag == M::TAG_TRIM_INPUT ? QString("/Setup/Cue:0/Input:0/Trim:0") : QString("/Setup/Cue:0/Output:0/Trim:0"),
                  request->options.value("_MMSAddress").toString());
    }
    c.close("LayerIncoming");
}

TEST_F(MonitorPage, TheRackHasOneStereoInputAndLightsOffForIt)
{
    // Must stand before fresh(), as the page is built for the model in use at that moment.
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK);
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(QString("ST IN"), button(v->cueMonitor(), M::TAG_SOURCE_ST_IN1)->title());
    EXPECT_FALSE(child(v->cueMonitor(), M::TAG_SOURCE_ST_IN2)->isVisible());
    UIWidgets::PAButton* off = button(v->cueMonitor(), M::TAG_SOURCE_OFF);
    const QColor on = QImage(":/Common/Button/bt_r_large_on").pixelColor(30, 30);
    // On the rack OFF is lit for source 4 as well as for 0. Source 1 comes last so that the button
    // is unlit when the plain colour is taken below.
    struct Case {
        unsigned int source;
        bool lit;
    } cases[] = {{0, true}, {4, true}, {1, false}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kSource, JVariant(k.source)));
        c.settle();
        EXPECT_EQ(k.lit, grabbed(*off).pixelColor(35, 10) == on) << k.source;
    }
    // A source the rack does not have dims the button.
    const QColor plain = grabbed(*off).pixelColor(35, 10);
    ASSERT_EQ(0u, c.set(kSource, JVariant(9u)));
    c.settle();
    EXPECT_NE(plain, grabbed(*off).pixelColor(35, 10));
    // The page was built for the rack; dropping it keeps a later test from opening it under
    // another model.
    dropPage(kMonitorPage);
}

TEST_F(MonitorPage, TheOscillatorModeChoosesItsParameters)
{
    ASSERT_EQ(0u, c.set(kTab, JVariant(1u)));
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    ASSERT_NE(nullptr, v->oscModeMenu());
    EXPECT_EQ(QRect(79, 164, 200, 172), menuRect(*v->oscModeMenu()));
    UIWidgets::PAButton* mode = button(v->oscillator(), M::TAG_OSC_MODE);
    // The last row differs from the one before only in case: modes are compared exactly, so "sine
    // 1ch" is unknown, which blanks the title and hides both parameter groups.
    struct Case {
        const char* value;
        const char* title;
        bool sine;
        bool burst;
    } cases[] = {{"PINK", "PINK NOISE", false, false},
                 {"BURST", "BURST NOISE", false, true},
                 {"SINE 1CH", "SINE WAVE", true, false},
                 {"sine 1ch", "", false, false}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kOscMode, JVariant(k.value, 16)));
        c.settle();
        EXPECT_EQ(QString(k.title), mode->title()) << k.value;
        // Sine and burst tags form one run: up to TAG_SINE_LAST a widget follows the sine flag,
        // beyond it the burst flag. For "PINK" the whole run is hidden.
        for (unsigned int tag = M::TAG_SINE_FIRST; tag <= M::TAG_BURST_LAST; ++tag) {
            const bool shown = tag <= M::TAG_SINE_LAST ? k.sine : k.burst;
            EXPECT_EQ(shown, child(v->oscillator(), tag)->isVisible()) << k.value << " " << tag;
        }
    }
    // An unknown mode keeps the menu's selection.
    EXPECT_EQ(0, v->oscModeMenu()->table()->selected());
    // Entry 0 is already selected, yet choosing it must still write, because the tree holds the
    // unknown mode.
    v->selectPopupMenuOscMode(0);
    c.settle();
    EXPECT_EQ(QString("SINE 1CH"), QString::fromUtf8(c.get(kOscMode).toString()));
    EXPECT_EQ(QString("SINE WAVE"), mode->title());
    // The stored width is divided by 1000 and shown with one decimal, so 1500 becomes "1.5" and
    // zero keeps its decimal.
    EXPECT_EQ(QString("1.5"), M::burstWidthText(1500));
    EXPECT_EQ(QString("0.0"), M::burstWidthText(0));
    EXPECT_EQ(QString("20.0"), M::burstWidthText(20000));
}

TEST_F(MonitorPage, PlatesAddressTheirBusesAndClearAllEmptiesThem)
{
    ASSERT_EQ(0u, c.set(kTab, JVariant(1u)));
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    const QList<TAVRIN::Widget_ChNamePlate*> plates = v->oscillator()->findChildren<TAVRIN::Widget_ChNamePlate*>();
    ASSERT_EQ(23, plates.size());
    EXPECT_EQ(23, v->namePlates().size());
    QStringList addresses;
    for (TAVRIN::Widget_ChNamePlate* plate : plates) {
        addresses << plate->parameterName(0);
    }
    auto* stMix = qobject_cast<TAVRIN::Widget_ChNamePlate*>(child(v->oscillator(), 213));
    ASSERT_NE(nullptr, stMix);
    EXPECT_EQ(assign("StMix:0"), stMix->parameterName(0));
    EXPECT_TRUE(addresses.contains(assign("Mix:7")));
    EXPECT_TRUE(addresses.contains(assign("Stereo:1")));
    EXPECT_TRUE(addresses.contains(assign("Mono:0")));
    EXPECT_FALSE(addresses.contains(assign("Mix:8")));

    // A touch assigns the oscillator to the bus.
    tap(stMix);
    c.settle();

    EXPECT_EQ(1u, c.get(assign("StMix:0")).toUInt32());
    // Every bus is assigned first, so a plate that "Clear All" passes over would still read 1.
    for (const QString& address : addresses) {
        ASSERT_EQ(0u, c.set(address, JVariant(1u))) << address.toStdString();
    }
    ASSERT_NE(nullptr, v->getContextMenu()->getItem(2));
    EXPECT_EQ(QString("Clear All"), v->getContextMenu()->getItem(2)->title());
    EXPECT_TRUE(v->getContextMenu()->getItem(2)->isEnable());
    // Emptied so that the comparison of the whole list at the end proves one message for the
    // clearing, not one for each bus.
    c.warnings.clear();
    v->menuClearAll();
    c.settle();
    for (const QString& address : addresses) {
        EXPECT_EQ(0u, c.get(address).toUInt32()) << address.toStdString();
    }
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_CLEAR"}, c.warnings.ids);
}

TEST_F(MonitorPage, ClearAllNeedsTheOscillatorRightAndSaysClearedOnlyWhenItCleared)
{
    ASSERT_EQ(0u, c.set(kTab, JVariant(1u)));
    M* v = fresh();
    ASSERT_NE(nullptr, v);
    ASSERT_EQ(0u, c.set(assign("Mix:0"), JVariant(1u)));
    // The right is taken away with the page already open, so the menu entry has to follow the
    // change of user.
    withoutRight("Oscillator");
    ASSERT_NE(nullptr, v->getContextMenu()->getItem(2));
    EXPECT_FALSE(v->getContextMenu()->getItem(2)->isEnable());
    c.warnings.clear();
    // Called directly, past the disabled menu entry: the handler has to check the right itself,
    // leaving Mix 0 assigned and giving no message that it cleared.
    v->menuClearAll();
    c.settle();
    EXPECT_EQ(1u, c.get(assign("Mix:0")).toUInt32());
    EXPECT_FALSE(c.warnings.ids.contains("WMID_MENU_GENERIC_CLEAR"));
}
