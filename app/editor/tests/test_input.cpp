// The GUI root's input: the enable flag in front of the hub's shortcuts, the
// fader-bank keys and their order, the wheel rule, and what the editor menu
// and the library lamp are told.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <vector>

#include <gtest/gtest.h>

#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinGUI/TavrinView.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/HUIEvent.h"

using TAVRIN::TavrinClientGUI;

namespace {

// The selected bank kept in memory instead of the parameter tree.
class BankStore : public TAVRIN::TavrinChStripCollection {
public:
    // Stores the kind and returns 0, the success code the stepping checks expect back from
    // setFaderBank.
    unsigned int setFaderBankMode(FaderBank::KindOfFaderBank kind) override
    {
        current = kind;
        return 0;
    }
    FaderBank::KindOfFaderBank getFaderBankMode() override { return current; }
    FaderBank::KindOfFaderBank current = FaderBank::Input1;
};

// Derives from the GUI root to put a BankStore into m_chStripCollection. Until useBankStore has
// run, setFaderBank fails with 0x80000000.
class Root : public TavrinClientGUI {
public:
    // The root owns it from here on.
    BankStore* useBankStore()
    {
        BankStore* store = new BankStore();
        m_chStripCollection = store;
        return store;
    }
};

// Stands in for a knob and records what gets past the root: encoder ticks with their delta, plain
// key presses and raw wheel events. A wheel the root has turned into a tick shows up in ticks and
// not in wheels.
class Probe : public QWidget {
public:
    explicit Probe(QWidget* parent) : QWidget(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        resize(40, 40);
    }
    bool event(QEvent* e) override
    {
        if (e->type() == UIWidgets::HUIEncoderEvent::EncoderTick) {
            ticks.push_back(static_cast<UIWidgets::HUIEncoderEvent*>(e)->delta());
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            // QTest sends the press of Control as an event of its own before the key. Bare
            // modifiers are left out so that Ctrl+3 counts as one key, not two.
            const int key = static_cast<QKeyEvent*>(e)->key();
            keys += key != Qt::Key_Control && key != Qt::Key_Shift ? 1 : 0;
        } else if (e->type() == QEvent::Wheel) {
            ++wheels;
        }
        return QWidget::event(e);
    }
    std::vector<int> ticks;
    int keys = 0;
    int wheels = 0;
};

// A view that keeps its notifications in order of arrival, so a test can check both what was told
// and how often.
class Page : public TAVRIN::TavrinView {
public:
    Page(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::TavrinView(info, parent) {}
    jerr_t eventNotification(const QMap<QString, QVariant>& info) override
    {
        notes.push_back(info);
        return 0;
    }
    // The values of key among the notes.
    QStringList values(const char* key) const
    {
        // Notes without the key are skipped and repeats are kept: notes with _ON, another key,
        // then _OFF give two values for the lamp key.
        QStringList out;
        for (const auto& note : notes) {
            if (note.contains(key)) {
                out << note.value(key).toString();
            }
        }
        return out;
    }
    std::vector<QMap<QString, QVariant>> notes;
};
typedef UIWidgets::DefaultViewHolder<Page> PageHolder;

// Builds a wheel event with just a vertical angle delta. Qt counts 120 per notch, so -120 is one
// notch and is expected as a tick of -1. The position (5, 5) lies inside the 40 by 40 probe.
QWheelEvent wheel(int delta)
{
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

} // namespace

TEST(EditorInput, FaderBankOrderKeysAndStepping)
{
    Root gui;
    EXPECT_EQ(0x80000000u, gui.setFaderBank(0));  // no strips yet
    BankStore* banks = gui.useBankStore();

    // Group comes before output; after custom the first input bank again.
    for (unsigned int kind : {1u, 3u, 2u, 4u, 0u}) {
        // Each call steps on from the bank in the store, so the list is a walk and not a set of
        // separate cases: from Input1 to 1, 3, 2, 4 and back to 0.
        EXPECT_EQ(0u, gui.setFaderBank(TavrinClientGUI::kNextFaderBank));
        EXPECT_EQ(kind, unsigned(banks->current));
    }
    // This bank is not in the cycle, so it has no next one. A refused request must leave the
    // stored bank as it was.
    banks->current = FaderBank::KindOfFaderBank5;
    EXPECT_EQ(0x80000000u, gui.setFaderBank(TavrinClientGUI::kNextFaderBank));
    EXPECT_EQ(0x80000000u, gui.setFaderBank(5));
    EXPECT_EQ(FaderBank::KindOfFaderBank5, banks->current);

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The handled result is checked apart from the bank, because Ctrl+5 is taken without changing
    // it. The rows that select a bank start from a different one, so that the change shows.
    const struct {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        unsigned int before;
        unsigned int after;
        bool handled;
    } cases[] = {
        {QEvent::KeyPress, Qt::Key_1, ctrl, 3, 0, true},
        {QEvent::KeyPress, Qt::Key_2, ctrl, 0, 3, true},
        {QEvent::KeyPress, Qt::Key_3, ctrl, 0, 2, true},
        {QEvent::KeyPress, Qt::Key_4, ctrl, 0, 4, true},
        {QEvent::KeyPress, Qt::Key_1, ctrl | Qt::ShiftModifier, 3, 3, false},  // the hub's: nothing
        {QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, 3, 3, false},
        {QEvent::KeyRelease, Qt::Key_1, ctrl, 3, 3, false},
        {QEvent::KeyPress, Qt::Key_5, ctrl, 3, 3, true},  // the hub's: the scene page
    };
    for (const auto& c : cases) {
        // The rows share one store, so the bank is set anew for each of them.
        banks->current = FaderBank::KindOfFaderBank(c.before);
        QKeyEvent key(c.type, c.key, c.modifiers);
        EXPECT_EQ(c.handled, gui.invokeShortcutKey(&key)) << c.key << " " << int(c.modifiers);
        EXPECT_EQ(c.after, unsigned(banks->current)) << c.key << " " << int(c.modifiers);
    }
}

TEST(EditorInput, EnableFlagAndWheelRule)
{
    Root gui;
    BankStore* banks = gui.useBankStore();
    QWidget* editor = gui.mainWindow()->getEditorWidget();
    ASSERT_NE(nullptr, editor);
    // The editor widget is the parent and deletes the probe, so the test does not.
    Probe* probe = new Probe(editor);
    probe->show();
    // Qt gives keyboard focus only within the active window, so the window is activated before
    // setFocus.
    QApplication::setActiveWindow(gui.mainWindow());
    probe->setFocus();
    EXPECT_EQ(probe, gui.getFocusedWidget());

    // Enabled: the shortcut is taken before the widget sees it.
    QTest::keyClick(probe, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(FaderBank::Group, banks->current);
    EXPECT_EQ(0, probe->keys);

    // A wheel step of 0 is swallowed; any other turns the knob.
    QWheelEvent none = wheel(0);
    EXPECT_TRUE(QApplication::sendEvent(probe, &none));
    QWheelEvent down = wheel(-120);
    EXPECT_TRUE(QApplication::sendEvent(probe, &down));
    EXPECT_EQ(0, probe->wheels);
    // Covers both wheel events: the step of 0 added no tick, and -120 added exactly one.
    EXPECT_EQ(std::vector<int>{-1}, probe->ticks);

    // While a dialog is up every key, click and wheel goes on untouched.
    ASSERT_EQ(0u, gui.setTavrinEnable(false, false));
    // Ctrl+3 would select Output if it were taken, so a bank still at Group shows that the root
    // let the key through.
    QTest::keyClick(probe, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(FaderBank::Group, banks->current);
    EXPECT_EQ(1, probe->keys);
    // The send result is dropped because QWidget ignores wheel events by default and Qt then
    // offers them to the parents. The probe's counters decide.
    QWheelEvent up = wheel(120);
    (void)QApplication::sendEvent(probe, &up);
    EXPECT_EQ(1, probe->wheels);
    // Still the one tick from before: this wheel arrived as a plain wheel event.
    EXPECT_EQ(1u, probe->ticks.size());

    ASSERT_EQ(0u, gui.setTavrinEnable(true, false));
    QTest::keyClick(probe, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(FaderBank::Output, banks->current);
}

TEST(EditorInput, EditorMenuFollowsTheContextAndTheLibraryLamp)
{
    Root gui;
    // The opening splash is above everything until the tree is ready.
    ASSERT_EQ(0u, gui.closeView("LayerLogin", QString()));
    PageHolder* menu = new PageHolder(&gui, "LayerEditorMenu", "View_InputTestMenu", true);
    PageHolder* context = new PageHolder(&gui, "LayerMain", "View_InputTestContext", true);
    ASSERT_EQ(0u, gui.addViewHolder(menu));
    ASSERT_EQ(0u, gui.addViewHolder(context));
    ASSERT_EQ(0u, gui.openView("View_InputTestMenu", QMap<QString, QVariant>()));
    // The cast holds because PageHolder makes its view a Page. The view is fetched after openView
    // has succeeded.
    Page* shown = static_cast<Page*>(menu->view());

    ASSERT_EQ(0u, gui.openView("View_InputTestContext", QMap<QString, QVariant>()));
    // Runs the event loop so that queued notifications arrive before the notes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(QStringList{"View_InputTestContext"}, shown->values("_CurrentView"));
    // Closed, no console view is left: nothing more is told.
    ASSERT_EQ(0u, gui.closeView("LayerMain", "View_InputTestContext"));
    QCoreApplication::processEvents();
    // The notes are not cleared in between, so the same single entry shows that closing added
    // none.
    EXPECT_EQ(QStringList{"View_InputTestContext"}, shown->values("_CurrentView"));

    // Runs only when the root has no holder under this name, since the check needs a Page as the
    // view to read the notes back.
    if (gui.viewHolder("View_EditorLibraryHome") == nullptr) {
        PageHolder* library = new PageHolder(&gui, "LayerEditorLibraryHome", "View_EditorLibraryHome", true);
        ASSERT_EQ(0u, gui.addViewHolder(library));
        ASSERT_EQ(0u, gui.openView("View_EditorLibraryHome", QMap<QString, QVariant>()));
        QCoreApplication::processEvents();
        // Drops whatever opening the view has told it, leaving just the lamp changes to compare.
        static_cast<Page*>(library->view())->notes.clear();
        EXPECT_EQ(0u, gui.setLibraryLED(true));
        EXPECT_EQ(0u, gui.setLibraryLED(false));
        QCoreApplication::processEvents();
        // Both changes were made before the event loop ran, and both must still arrive, in order,
        // rather than just the last state.
        EXPECT_EQ((QStringList{"_ON", "_OFF"}), static_cast<Page*>(library->view())->values("_LibraryLED"));
    }
}
