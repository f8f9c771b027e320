// Keyboard, wheel and mouse of the main window turned into panel events and
// view operations by the hub's application-wide filter; other windows keep
// their input. Panel keys by run mode.
#include "HubTestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <array>

#include "TavrinGUI/TavrinView.h"
#include "UI/GUIWidget/PAScrollArea.h"

using namespace hubtest;

namespace {

// Keeps the values of a tick, because the event itself is gone once it has been delivered.
struct Tick {
    int delta;
    unsigned speed;
    bool pressed;
};

// QTest presses the modifier keys themselves first.
bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// Records what reaches it: keys, double-clicks and encoder ticks.
template <class Base>
class Recorder : public Base {
public:
    // The focus policy lets the widget take the keyboard focus, and the size gives mouse and wheel
    // events something to land on.
    explicit Recorder(QWidget* parent) : Base(parent)
    {
        this->setFocusPolicy(Qt::StrongFocus);
        this->resize(50, 50);
    }
    // Counting is done in event() itself, the first place in the widget that sees an event after
    // the application's filters. What is missing from the counts was therefore taken earlier.
    // Ticks end here; everything else goes on to the base class, so a line edit still edits.
    bool event(QEvent* e) override
    {
        if (e->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            auto* tick = static_cast<UIWidgets::HUIEncoderEvent*>(e);
            ticks.push_back({tick->delta(), tick->speed(), tick->isPressed()});
            return true;
        }
        // Modifier keys are left out because a simulated Ctrl+Left also presses Control: without
        // this check one click would count as two keys.
        if (e->type() == QEvent::KeyPress && !isModifier(static_cast<QKeyEvent*>(e)->key())) {
            ++keys;
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            ++doubleClicks;
        } else if (e->type() == QEvent::Wheel) {
            ++wheels;
        }
        return Base::event(e);
    }
    std::vector<Tick> ticks;
    int keys = 0;
    int doubleClicks = 0;
    int wheels = 0;
};

// A console page that offers a context menu. It keeps the notifications sent to it and counts the
// encoder ticks it receives itself, which tells them from ticks sent to a widget inside it.
class ContextPage : public TAVRIN::TavrinView {
public:
    ContextPage(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::TavrinView(info, parent) {}
    bool hasContextMenu() const override { return true; }
    jerr_t eventNotification(const QMap<QString, QVariant>& info) override
    {
        notes.push_back(info);
        return 0;
    }
    bool event(QEvent* e) override
    {
        if (e->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            ++ticks;
            return true;
        }
        return TAVRIN::TavrinView::event(e);
    }
    std::vector<QMap<QString, QVariant>> notes;
    int ticks = 0;
};

class InputFixture : public HubFixture {
protected:
    // The base fixture comes first, as it provides the window and the hub. The window has to be
    // active before the probe asks for the focus, since Qt gives focus only within the active
    // window. The assertion stops the test before its body if the hub does not see the probe as
    // focused.
    void SetUp() override
    {
        HubFixture::SetUp();
        probe = new Recorder<QWidget>(window->getRootWidget());
        probe->show();
        QApplication::setActiveWindow(window.get());
        probe->setFocus();
        ASSERT_EQ(probe, hub.getFocusedWidget());
    }
    Recorder<QWidget>* probe = nullptr;
};

// The amount goes into the vertical angle, where an ordinary mouse wheel reports 120 for a notch.
QWheelEvent wheel(int delta, Qt::KeyboardModifiers modifiers)
{
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                       Qt::NoScrollPhase, false);
}

}  // namespace

TEST_F(InputFixture, MainWindowInputIsTakenAndDialogsKeepTheirs)
{
    QDialog dialog;
    auto* edit = new Recorder<QLineEdit>(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(edit);
    edit->setText("one two");
    dialog.show();
    // Position 7 is the end of "one two". Ctrl+Left then jumps back to the start of "two", which
    // is position 4.
    edit->setCursorPosition(7);

    // The dialog's line edit gets its keys, Escape closes the dialog.
    QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(4, edit->cursorPosition());
    QTest::keyClick(edit, Qt::Key_Up);
    // Left and Up both reached the line edit as keys, and neither was turned into a tick.
    EXPECT_EQ(2, edit->keys);
    EXPECT_TRUE(edit->ticks.empty());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());

    // The same keys on the main window turn the touch-and-turn knob.
    QTest::keyClick(probe, Qt::Key_Up);
    QTest::keyClick(probe, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(probe, Qt::Key_Down);
    QTest::keyClick(probe, Qt::Key_Up, Qt::AltModifier);  // Alt is not looked at
    QTest::keyClick(probe, Qt::Key_Up, Qt::ControlModifier);  // no such shortcut: passes
    // Of the five clicks only Ctrl+Up got through as a key. The other four became the ticks listed
    // next, each as delta, speed and pressed.
    EXPECT_EQ(1, probe->keys);
    const std::vector<std::array<int, 3>> expected = {{1, 1, 0}, {1, 1, 1}, {-1, 1, 0}, {1, 1, 0}};
    // Asserted, because the loop uses the length of the expected list to read the recorded ticks.
    ASSERT_EQ(expected.size(), probe->ticks.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i][0], probe->ticks[i].delta) << i;
        EXPECT_EQ(unsigned(expected[i][1]), probe->ticks[i].speed) << i;
        EXPECT_EQ(expected[i][2] != 0, probe->ticks[i].pressed) << i;
    }

    // Every wheel step is consumed; 0 counts as +1, Shift presses the knob.
    probe->ticks.clear();
    for (const auto& step : {std::make_pair(120, Qt::NoModifier), std::make_pair(0, Qt::NoModifier),
                             std::make_pair(-120, Qt::ShiftModifier)}) {
        QWheelEvent w = wheel(step.first, step.second);
        EXPECT_TRUE(QApplication::sendEvent(probe, &w));
    }
    // The widget saw no wheel event at all. The three steps arrived as ticks, with 120 reduced to
    // 1 and -120 to -1.
    EXPECT_EQ(0, probe->wheels);
    ASSERT_EQ(3u, probe->ticks.size());
    EXPECT_EQ(1, probe->ticks[0].delta);
    EXPECT_EQ(1, probe->ticks[1].delta);
    EXPECT_EQ(-1, probe->ticks[2].delta);
    EXPECT_TRUE(probe->ticks[2].pressed);

    // A right double-click is swallowed, a left one passes.
    QTest::mouseDClick(probe, Qt::RightButton);
    EXPECT_EQ(0, probe->doubleClicks);
    QTest::mouseDClick(probe, Qt::LeftButton);
    EXPECT_EQ(1, probe->doubleClicks);
}

TEST_F(InputFixture, AVerticalScrollAreaTurnsTheOtherWay)
{
    auto* area = new Recorder<UIWidgets::PAScrollArea>(window->getRootWidget());
    area->show();
    area->setFocus();
    // The same tick is sent for both scroll directions: the horizontal area gets the delta of 1 as
    // it is, the vertical one gets -1. The speed of 3 is left as sent.
    for (const auto& type : {std::make_pair(Qt::Horizontal, 1), std::make_pair(Qt::Vertical, -1)}) {
        area->setScrollType(type.first);
        area->ticks.clear();
        EXPECT_EQ(0u, hub.sendTouchAndTurnEvent(1, 3, false));
        ASSERT_EQ(1u, area->ticks.size());
        EXPECT_EQ(type.second, area->ticks[0].delta);
        EXPECT_EQ(3u, area->ticks[0].speed);
    }
}

TEST_F(InputFixture, ShortcutKeysActAsHomeAndLibraryKeys)
{
    hub.recordKeys = true;
    // The local none is a keyboard modifier and hides the empty options that other tests pass to
    // openView under that name.
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, none = Qt::NoModifier;
    // The modifiers have to fit as well as the key. Escape works with or without Shift but not
    // with Ctrl, and L needs Ctrl alone. Press and release are logged separately, since a panel
    // key has both.
    const struct {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* logged;  // null: not handled
    } cases[] = {
        {QEvent::KeyPress, Qt::Key_Escape, none, "home press"},
        {QEvent::KeyRelease, Qt::Key_Escape, none, "home release"},
        {QEvent::KeyPress, Qt::Key_Escape, shift, "home press"},
        {QEvent::KeyPress, Qt::Key_Escape, ctrl, nullptr},
        {QEvent::KeyPress, Qt::Key_L, ctrl, "library press"},
        {QEvent::KeyRelease, Qt::Key_L, ctrl, "library release"},
        {QEvent::KeyPress, Qt::Key_L, ctrl | shift, nullptr},
        {QEvent::KeyPress, Qt::Key_L, none, nullptr},
        {QEvent::KeyPress, Qt::Key_C, ctrl, nullptr},
        {QEvent::KeyRelease, Qt::Key_Up, none, nullptr},  // the knob turns on presses only
    };
    for (const auto& c : cases) {
        log().clear();
        QKeyEvent key(c.type, c.key, c.modifiers);
        // The return value says whether the key was handled, and the log must agree with it: an
        // unhandled key leaves no entry.
        EXPECT_EQ(c.logged != nullptr, hub.invokeShortcutKey(&key)) << c.key << " " << int(c.modifiers);
        EXPECT_EQ(c.logged != nullptr ? QStringList{c.logged} : QStringList(), log()) << c.key;
    }
    // The same through the filter: consumed before the focus widget.
    log().clear();
    QTest::keyClick(probe, Qt::Key_Escape, shift);
    EXPECT_EQ((QStringList{"home press", "home release"}), log());
    EXPECT_EQ(0, probe->keys);
}

TEST_F(InputFixture, CopyPasteAndCutGoToTheContextViewsLayer)
{
    // This holder supplies a page with a context menu, in place of the fixture's plain pages.
    UIWidgets::DefaultViewHolder<ContextPage> page{nullptr, "LayerMain", "View_SelChView", true};
    ASSERT_EQ(0u, hub.addViewHolder(&page));
    // Without a console view there is no context.
    EXPECT_FALSE(hub.isContextMenuAvailable());
    QTest::keyClick(probe, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The shortcut is consumed even when there is no context to act on, so it does not fall
    // through to the focused widget.
    EXPECT_EQ(0, probe->keys);

    ASSERT_EQ(0u, hub.openView("View_SelChView", none));
    // The view is fetched only now, after openView has succeeded.
    auto* view = static_cast<ContextPage*>(page.view());
    EXPECT_TRUE(hub.isContextMenuAvailable());
    view->notes.clear();
    for (const auto& key : {std::make_pair(Qt::Key_C, "_Copy"), std::make_pair(Qt::Key_V, "_Paste"),
                            std::make_pair(Qt::Key_X, "_Cut")}) {
        QTest::keyClick(probe, key.first, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The commands are queued and not yet delivered when the key returns; they arrive once the
    // events are processed, in the order the keys were pressed.
    EXPECT_TRUE(view->notes.empty());  // posted
    QCoreApplication::processEvents();
    QStringList commands;
    for (const auto& note : view->notes) {
        if (note.value("_NotificationType") == "_MenuCommand") {
            commands << note.value("_CommandType").toString();
        }
    }
    EXPECT_EQ((QStringList{"_Copy", "_Paste", "_Cut"}), commands);
}

TEST_F(InputFixture, PanelKeysByRunMode)
{
    Holder maintenance{nullptr, "LayerService", "View_Maintenance", true};
    ASSERT_EQ(0u, hub.addViewHolder(&maintenance));
    ASSERT_EQ(0u, hub.openView("View_Maintenance", none));
    Page* knob = page(maintenance);
    hub.recordKeys = true;
    // In mode 0 the hub acts on the keys itself: category 4 is home, 5 is library, and 9 logs
    // nothing. In mode 1 the category is handed to the maintenance page and the hub logs nothing.
    // In modes 2 and 3 neither happens.
    const struct {
        unsigned runMode;
        unsigned category;
        bool toMaintenance;
        const char* logged;
    } cases[] = {
        {0, 4, false, "home press"},   {0, 5, false, "library press"}, {0, 9, false, nullptr},
        {1, 4, true, nullptr},         {1, 12, true, nullptr},         {2, 4, false, nullptr},  // no diagnosis layers
        {3, 4, false, nullptr},        {3, 5, false, nullptr},
    };
    for (const auto& c : cases) {
        hub.setRunMode(c.runMode);
        log().clear();
        knob->panelEvents.clear();
        UIWidgets::HUIButtonEvent press(UIWidgets::PanelId(0, 0, c.category, 0, 0), UIWidgets::HUIButtonEvent::ButtonPress);
        // The hub reports each press as taken, even where nothing comes of it, so the result alone
        // does not show where a key went.
        EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &press)) << c.runMode << " " << c.category;
        EXPECT_EQ(c.toMaintenance ? std::vector<unsigned>{c.category} : std::vector<unsigned>(), knob->panelEvents)
            << c.runMode << " " << c.category;
        EXPECT_EQ(c.logged != nullptr ? QStringList{c.logged} : QStringList(), log()) << c.runMode;
    }
    // Encoder ticks of the hub's own route: the maintenance knob in mode 1;
    // in mode 0 a user-defined knob, which has no tip layer here.
    for (unsigned mode : {0u, 1u, 3u}) {
        // Category 12 reaches the page in mode 1 only; in the other two the tick is still accepted
        // but leaves no trace there.
        hub.setRunMode(mode);
        knob->panelEvents.clear();
        UIWidgets::HUIEncoderEvent tick(UIWidgets::PanelId(0, 0, 12, 0, 0), 1, 1, false);
        EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &tick));
        EXPECT_EQ(mode == 1 ? 1u : 0u, knob->panelEvents.size()) << mode;
    }
    hub.setRunMode(0);
}

TEST_F(InputFixture, WithoutATreeTheSelectedChannelDoesNotStep)
{
    // Stepping fails without a tree, but the shortcut that leads to it is still taken from the
    // focused widget.
    EXPECT_EQ(0x80000000u, hub.incDecSelectedCh(true));
    QTest::keyClick(probe, Qt::Key_Right, Qt::ControlModifier);  // consumed all the same
    EXPECT_EQ(0, probe->keys);
}

TEST_F(InputFixture, AHomePageTurnsTheKnobOnlyWhileItHoldsTheFocusWidget)
{
    UIWidgets::DefaultViewHolder<ContextPage> page{nullptr, "LayerMain", "View_SelChView", true};
    ASSERT_EQ(0u, hub.addViewHolder(&page));
    ASSERT_EQ(0u, hub.openView("View_SelChView", none));
    auto* view = static_cast<ContextPage*>(page.view());
    auto* inside = new Recorder<QWidget>(view);
    // The page finds the widget again by its object name, so this has to match the name set as
    // last focused below.
    inside->setObjectName("inside");
    inside->show();
    // The page takes the focus back to the widget that last had it.
    (void)view->viewInfo().setLastFocusedWidgetName("inside");
    ASSERT_EQ(0u, hub.updateFocus());
    // Asserted, since both halves of the test depend on this page being the focused view.
    ASSERT_EQ(view, hub.getFocusedView());
    EXPECT_EQ(inside, hub.getFocusedWidget());

    probe->setFocus();  // outside the page: the normal way to the focus widget
    // The page is still the current view, but the focus widget lies outside it, so the tick goes
    // to that widget and not to the page.
    EXPECT_EQ(0u, hub.sendTouchAndTurnEvent(1, 1, false));
    EXPECT_EQ(1u, probe->ticks.size());
    EXPECT_EQ(0, view->ticks);

    inside->setFocus();
    EXPECT_EQ(0u, hub.sendTouchAndTurnEvent(1, 1, false));
    // With the focus inside, the page itself gets the tick and the focused widget does not, so one
    // turn is never acted on twice.
    EXPECT_EQ(1, view->ticks);
    EXPECT_TRUE(inside->ticks.empty());
}

TEST_F(InputFixture, UserKnobsOpenTheirTipWhichThenTakesTheTicks)
{
    // Without a tip layer (the editor) the knobs do nothing.
    UIWidgets::HUIEncoderEvent turn(UIWidgets::PanelId(0, 0, 12, 0, 3), -2, 1, false);
    EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &turn));
    EXPECT_TRUE(hub.openedViews().empty());

    UIWidgets::ViewLayer tipLayer;
    ASSERT_EQ(0u, tipLayer.initialize("LayerKnobTip", "", 0, 0, 800, 480));
    // The layer joins the course before the holder that names it is added, and from here on the
    // same turn has somewhere to open its tip.
    ASSERT_EQ(0u, course.addLayer(tipLayer));
    Holder tip{nullptr, "LayerKnobTip", "View_UserDefinedKnobTip", true};
    ASSERT_EQ(0u, hub.addViewHolder(&tip));
    EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &turn));
    ASSERT_EQ(1u, hub.openedViews().size());
    // Copied, because opening another view could move the recorded list. The first tick travels in
    // the options of the view it opens: index 3 from the panel id, and the delta of -2 unchanged.
    const auto options = hub.openedViews().back().second;
    EXPECT_EQ(QString("View_UserDefinedKnobTip"), hub.openedViews().back().first);
    EXPECT_EQ(unsigned(UIWidgets::HUIEncoderEvent::EncoderTick), options.value("_EncoderEvtType").toUInt());
    EXPECT_EQ(3u, options.value("_EncoderIndex").toUInt());
    EXPECT_EQ(-2, options.value("_EncoderDelta").toInt());
    // The tip becomes the current view only after the queued events have run; the next tick
    // depends on that.
    QCoreApplication::processEvents();
    ASSERT_EQ(QString("View_UserDefinedKnobTip"), tipLayer.currentViewName());

    EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &turn));
    EXPECT_EQ(1u, hub.openedViews().size());  // not opened again
    // One entry for two turns: the first went into the opening options, and only the second was
    // sent to the open tip as an event.
    EXPECT_EQ(std::vector<unsigned>{12}, page(tip)->panelEvents);
}
