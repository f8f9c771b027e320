// The editor's side views: the fader-bank buttons, HOME and LIBRARY, the
// mute masters, the menu of the page in front and the sends-on-fader list
// with its cue rule.
#include <QShortcut>
#include <QWindow>
#include <QSignalSpy>

#include "SurfaceTestSupport.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinView.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "View_EditorFaderBank.h"
#include "View_EditorLibraryHome.h"
#include "View_EditorMenu.h"
#include "View_EditorMute.h"
#include "View_EditorSendsOnFader.h"
#include "Widget_EditorChNamePlate.h"

using namespace surfacetest;
using TAVRIN::TavrinChInfo;
using UIWidgets::PAButton;

namespace {

// Reads the field itself and not a button's state, so a test sees what was really written.
unsigned int selectedBank()
{
    return Surface::get().get("ConsoleSetup", "FaderBank/SelectedBank", {}).toUInt32();
}

// Changes the bank from outside the view, as a console would. The delivery lets the buttons follow
// before the test looks at them.
void setBank(unsigned int bank)
{
    ASSERT_EQ(0u, Surface::get().set("ConsoleSetup", "FaderBank/SelectedBank", {}, JVariant(bank)) & 0x80000000u);
    Surface::get().hub().deliver();
}

// Drives the button by its own press() and release(), without a mouse event, then delivers the
// field changes that follow. A failed assertion here leaves only this helper, not the calling
// test.
void click(PAButton* button)
{
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
    Surface::get().hub().deliver();
}

} // namespace

TEST(FaderBankView, ButtonsShowAndSelectTheBank)
{
    Model zq8(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    Built<TAVRIN::View_EditorFaderBank> bank("LayerEditorFaderBank", "View_EditorFaderBank");
    EXPECT_EQ(QRect(4, 480, 114, 210), bank.view->geometry());
    PAButton* input = bank.view->findChild<PAButton*>("Button_Input");
    PAButton* group = bank.view->findChild<PAButton*>("Button_Group");
    PAButton* output = bank.view->findChild<PAButton*>("Button_Output");
    PAButton* custom = bank.view->findChild<PAButton*>("Button_Custon");
    ASSERT_TRUE(input && group && output && custom);
    EXPECT_EQ(3, input->stateCount());
    EXPECT_EQ(QRect(9, 167, 96, 36), custom->geometry());

    // Bank 1, selected on a console, lights INPUT; INPUT brings back bank 0.
    setBank(1);
    // INPUT serves two banks and so has three states: state 2 goes with bank 1, and state 0 means
    // that none of its banks is selected.
    EXPECT_EQ(2, input->currentState());
    click(input);
    EXPECT_EQ(0u, selectedBank());
    // Bank 5 belongs to none of the four buttons, so they must all go dark instead of one keeping
    // its old state.
    setBank(5);
    for (PAButton* b : {input, group, output, custom}) {
        EXPECT_EQ(0, b->currentState()) << b->objectName().toStdString();
    }
    click(group);
    EXPECT_EQ(3u, selectedBank());
    // The spy starts after the first click on GROUP, so it counts the second one alone. Pressing
    // the button of the bank already selected must neither change its state nor move the bank.
    QSignalSpy writes(group, &PAButton::stateChanged);
    click(group);
    EXPECT_EQ(0, writes.count());
    EXPECT_EQ(3u, selectedBank());
    click(custom);
    EXPECT_EQ(4u, selectedBank());
    EXPECT_EQ(1, custom->currentState());
    click(input);
    EXPECT_EQ(0u, selectedBank());

    // The shortcut slot: the first key of the shortcut that called it.
    const struct {
        // The keys do not follow the bank numbers: Ctrl+2 gives bank 3 and Ctrl+3 gives bank 2,
        // while Ctrl+4 and Ctrl+5 both give bank 4.
        int key;
        unsigned int bank;
    } keys[] = {{Qt::CTRL + Qt::Key_3, 2}, {Qt::CTRL + Qt::Key_2, 3}, {Qt::CTRL + Qt::Key_4, 4},
                {Qt::CTRL + Qt::Key_5, 4}, {Qt::CTRL + Qt::Key_1, 0}};
    for (const auto& k : keys) {
        QShortcut shortcut(QKeySequence(k.key), bank.view);
        QObject::connect(&shortcut, &QShortcut::activated, bank.view,
                         &TAVRIN::View_EditorFaderBank::onShortcutControls);
        // The signal is emitted directly, so no key event or focus is needed. It carries no
        // argument, which is why the slot has to get the key from the shortcut that sent it.
        emit shortcut.activated();
        // Read without a delivery in between: the slot must have written the bank by the time it
        // returns.
        EXPECT_EQ(k.bank, selectedBank()) << k.key;
    }
    Surface::get().hub().deliver();
}

TEST(LibraryHomeView, ReleasesSendTheConsoleKeysAndTheLampEnablesLibrary)
{
    Surface& s = Surface::get();
    Built<TAVRIN::View_EditorLibraryHome> home("LayerEditorLibraryHome", "View_EditorLibraryHome");
    PAButton* homeButton = home.view->findChild<PAButton*>("HomeButton");
    PAButton* libraryButton = home.view->findChild<PAButton*>("LibraryButton");
    QWidget* libraryLabel = home.view->findChild<QWidget*>("LibraryLabel");
    ASSERT_TRUE(homeButton && libraryButton && libraryLabel);
    EXPECT_EQ(0u, home.view->openView(QRect(0, 0, 114, 146), {}));
    // The view takes its size from the rectangle passed in but sits at its own place, (4, 4), not
    // at the origin that was asked for.
    EXPECT_EQ(QRect(4, 4, 114, 146), home.view->geometry());
    s.hub().keys.clear();
    homeButton->press();
    // Events are run so that a key wrongly sent on the press, even a queued one, would be in the
    // list before it is checked.
    QApplication::processEvents();
    EXPECT_TRUE(s.hub().keys.isEmpty());
    homeButton->release();
    EXPECT_TRUE(waitFor([&] { return !s.hub().keys.isEmpty(); }));
    // The wait ends at the first key. One more round of events lets a second, unwanted key arrive,
    // and the comparison with a list of one would then fail.
    QApplication::processEvents();
    EXPECT_EQ(QStringList{"home press"}, s.hub().keys);
    s.hub().keys.clear();
    click(libraryButton);
    EXPECT_TRUE(waitFor([&] { return !s.hub().keys.isEmpty(); }));
    EXPECT_EQ(QStringList{"library press"}, s.hub().keys);

    // The map is reused for each lamp state: insert() replaces the value under the same key, so a
    // notification carries one lamp state at a time.
    QMap<QString, QVariant> lamp;
    lamp.insert("_LibraryLED", "_OFF");
    EXPECT_EQ(0u, home.view->notification(lamp));
    EXPECT_FALSE(libraryButton->isEnabled());
    EXPECT_FALSE(libraryLabel->isEnabled());
    lamp.insert("_LibraryLED", "_DIM");
    (void)home.view->notification(lamp);
    // A dim lamp counts as not available. Of the three states, only "_ON" enables the button and
    // its label.
    EXPECT_FALSE(libraryButton->isEnabled());
    lamp.insert("_LibraryLED", "_ON");
    (void)home.view->notification(lamp);
    EXPECT_TRUE(libraryButton->isEnabled());
    EXPECT_TRUE(libraryLabel->isEnabled());

    // A click on the word HOME presses the button beneath it.
    s.hub().keys.clear();
    QWidget* word = home.view->findChild<QWidget*>("HomeLabel");
    // The click goes to the window, so the middle of the label is converted to window coordinates
    // first.
    const QPoint at = word->mapTo(&s.window(), word->rect().center());
    // Sent to the native window instead of the label, so Qt itself finds the widget under the
    // point. A click sent straight to the label would not show that the button gets it.
    QTest::mouseClick(s.window().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(waitFor([&] { return !s.hub().keys.isEmpty(); }));
    EXPECT_EQ(QStringList{"home press"}, s.hub().keys);
}

TEST(MuteView, ButtonsToggleTheMuteMasters)
{
    Surface& s = Surface::get();
    Built<TAVRIN::View_EditorMute> mute("LayerEditorMute", "View_EditorMute");
    EXPECT_EQ(0u, mute.view->openView(QRect(0, 0, 190, 112), {}));
    // As with the HOME view, the size is the one asked for and the position is the view's own.
    EXPECT_EQ(QRect(926, 4, 190, 112), mute.view->geometry());
    const QList<PAButton*> buttons = mute.view->findChildren<PAButton*>();
    ASSERT_EQ(2, buttons.size());
    // The buttons come in the order of the mute masters: buttons[0] drives index 0 and buttons[1]
    // drives index 1.
    EXPECT_EQ(QString("INPUT"), buttons[0]->title());
    click(buttons[0]);
    EXPECT_EQ(1u, s.get("Setup", "MuteMaster/On", {0}).toUInt32());
    click(buttons[0]);
    // The second click takes the master back to 0, so the button toggles and does not just set. It
    // also leaves the field as later tests expect it.
    EXPECT_EQ(0u, s.get("Setup", "MuteMaster/On", {0}).toUInt32());
    click(buttons[1]);
    EXPECT_EQ(1u, s.get("Setup", "MuteMaster/On", {1}).toUInt32());
    // A change from the console turns the button round.
    ASSERT_EQ(0u, s.set("Setup", "MuteMaster/On", {1}, JVariant(static_cast<unsigned char>(0))) & 0x80000000u);
    // The view hears of a field change through the hub, so the button is compared only after the
    // delivery.
    s.hub().deliver();
    EXPECT_EQ(0, buttons[1]->currentState());
}

namespace {

// A console page with a context menu of its own.
class MenuPage : public TAVRIN::TavrinView {
public:
    MenuPage(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::TavrinView(info, parent) {}
    // Rebuilds the page's menu with the given number of items. The second argument is the index of
    // the one item to disable; -1 matches no index and leaves them all enabled. Titles and
    // connections are added after createItems(), since the item objects exist only then.
    unsigned int setItems(int count, int disabled)
    {
        (void)getContextMenu()->deleteItems();
        std::vector<TAVRIN::TavrinContextMenuItemData> rows;
        for (int i = 0; i < count; ++i) {
            titles.push_back(QString("Item %1\n%2").arg(i).arg(objectName()).toStdString());
            rows.push_back({TAVRIN::TavrinContextMenuItemData::KIND_ITEM, nullptr, i != disabled, true, nullptr, nullptr});
        }
        // createItems() gets a bare pointer without a length, so this closing row marks where the
        // list ends.
        rows.push_back({TAVRIN::TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr});
        (void)getContextMenu()->createItems(nullptr, rows.data());
        // Sized before the items are connected, because each handler below counts into its own
        // slot by index.
        invoked.assign(static_cast<size_t>(count), 0);
        for (int i = 0; i < count; ++i) {
            TAVRIN::TavrinContextMenuItem* item = getContextMenu()->getItem(static_cast<unsigned int>(i));
            (void)item->setTitle(QString("Item %1").arg(i));
            // The index is captured by value, so each item keeps its own number after the loop has
            // moved on.
            QObject::connect(item, &TAVRIN::TavrinContextMenuItem::invoke, [this, i] { ++invoked[i]; });
        }
        return 0;
    }
    std::vector<std::string> titles;
    // How often each item was invoked, by item index. It shows which page a click on a menu button
    // reached.
    std::vector<int> invoked;
};

// Returns the page of that name and registers a holder for it with the hub on first use; a second
// call finds the same holder. The cast holds only for names used for MenuPage, so a test must not
// pass the name of another view.
MenuPage* page(const char* name)
{
    UIWidgets::ViewHolder* holder = Surface::get().hub().viewHolder(name);
    if (holder == nullptr) {
        holder = new UIWidgets::DefaultViewHolder<MenuPage>(&Surface::get().hub(), "LayerEditorPopup", name, true);
        (void)Surface::get().hub().addViewHolder(holder);
    }
    (void)holder->getViewInstance();
    return static_cast<MenuPage*>(holder->view());
}

} // namespace

TEST(MenuView, ButtonsFollowTheMenuOfThePageInFront)
{
    Built<TAVRIN::View_EditorMenu> menu("LayerEditorMenu", "View_EditorMenu");
    const QList<PAButton*>& buttons = menu.view->buttons();
    ASSERT_EQ(10, buttons.size());
    EXPECT_EQ(QRect(0, 2, 95, 68), buttons[0]->geometry());
    // Ten buttons of 95 by 68 pixels fill two columns of five. The last one stands in the second
    // column, fifth row: x = 95, y = 2 + 4 * 68 = 274.
    EXPECT_EQ(QRect(95, 2 + 4 * 68, 95, 68), buttons[9]->geometry());
    // No page has been named yet, so there is no menu to update and the call is ignored.
    EXPECT_EQ(UIWidgets::RES_IGNORED, menu.view->updateMenu());
    EXPECT_EQ(0u, menu.view->openView(QRect(0, 0, 190, 344), {}));
    EXPECT_EQ(QRect(926, 126, 190, 344), menu.view->geometry());

    MenuPage* a = page("View_TestMenuA");
    MenuPage* b = page("View_TestMenuB");
    ASSERT_TRUE(a && b);
    (void)a->setItems(3, 1);
    (void)b->setItems(10, -1);
    QMap<QString, QVariant> note;
    note.insert("_CurrentView", "View_TestMenuA");
    EXPECT_EQ(0u, menu.view->notification(note));
    for (int i = 0; i < 10; ++i) {
        // Page A has three items, so buttons 0 to 2 show and the other seven hide. isVisibleTo()
        // asks relative to the view, so the answer does not depend on the window being shown.
        EXPECT_EQ(i < 3, buttons[i]->isVisibleTo(menu.view)) << i;
    }
    EXPECT_EQ(QString("Item 2"), buttons[2]->title());
    // setItems(3, 1) disabled item 1, and its button must take that over.
    EXPECT_FALSE(buttons[1]->isEnabled());
    click(buttons[0]);
    EXPECT_EQ((std::vector<int>{1, 0, 0}), a->invoked);

    note.insert("_CurrentView", "View_TestMenuB");
    (void)menu.view->notification(note);
    EXPECT_TRUE(buttons[9]->isVisibleTo(menu.view));
    note.insert("_CurrentView", "View_TestMenuA");
    (void)menu.view->notification(note);
    click(buttons[0]);
    // A's first item has now been invoked twice and B's not at all. After a change of page the
    // buttons must let go of the old menu, or one click would reach both pages.
    EXPECT_EQ(2, a->invoked[0]);
    EXPECT_EQ(0, b->invoked[0]);
    // Unknown names leave the menu shown.
    EXPECT_EQ(0x80000000u, menu.view->reconstructMenu("View_NoSuchPage"));
    EXPECT_EQ(0x80000000u, menu.view->reconstructMenu(QString()));
    // Both failed calls, the unknown name and the empty one, leave A's menu in place instead of
    // clearing the buttons.
    EXPECT_EQ(a->getContextMenu(), menu.view->shownMenu());

    // The page goes for good: its menu is not shown any more, and painting
    // the buttons touches nothing of it.
    delete a;
    // The view must notice by itself that the page is gone, since nothing notified it. From here
    // it acts as it did before the first page.
    EXPECT_EQ(nullptr, menu.view->shownMenu());
    EXPECT_EQ(UIWidgets::RES_IGNORED, menu.view->updateMenu());
    buttons[0]->repaint();
    EXPECT_EQ(0u, menu.view->eventClose());
}

namespace {

// Each test starts without a target or an AUX cue. The rows stand in target order, so rows[n]
// picks target n + 1: 0 to 7 are the single AUX buses, 8 to 13 the stereo pairs, 14 and 15 the
// effect buses.
class SendsOnFader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The target is cleared and delivered before the view is built, so the view starts from 0
        // and no old change reaches it later.
        Surface& s = Surface::get();
        (void)s.set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(0u));
        s.hub().deliver();
        view.reset(new Built<TAVRIN::View_EditorSendsOnFader>("LayerEditorSendsOnFader", "View_EditorSendsOnFader"));
        rows = view->view->findChildren<TAVRIN::Widget_EditorChNamePlate*>();
        clearCues();
    }
    // The fields are shared by the tests of the process, so cues, link and target go back to 0
    // here. The view still exists at this point and receives the last delivery.
    void TearDown() override
    {
        clearCues();
        (void)Surface::get().set("ConsoleSetup", "Preference/AutoSelect/SelCueLink", {},
                                 JVariant(static_cast<unsigned char>(0)));
        (void)Surface::get().set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(0u));
        Surface::get().hub().deliver();
    }
    void clearCues()
    {
        // One loop covers both kinds of cue: twelve stereo AUX channels, but only eight single AUX
        // buses, hence the inner test.
        for (unsigned int i = 0; i < 12; ++i) {
            (void)Surface::get().set("Volatile", "Cue/StMix/On", {0, i}, JVariant(static_cast<unsigned char>(0)));
            if (i < 8) {
                (void)Surface::get().set("Volatile", "Cue/Mix/On", {0, i}, JVariant(static_cast<unsigned char>(0)));
            }
        }
    }
    void cue(const char* path, unsigned int channel)
    {
        ASSERT_EQ(0u, Surface::get().set("Volatile", path, {0, channel}, JVariant(static_cast<unsigned char>(1))) &
                          0x80000000u);
    }
    // The cued channels: AUX n as "Mix n", stereo AUX channels as "StMix n".
    QStringList cued()
    {
        QStringList out;
        // Single and stereo cues with the same index come out side by side, "Mix 2" before "StMix
        // 2". Cues of input channels are not looked at.
        for (unsigned int i = 0; i < 12; ++i) {
            if (i < 8 && Surface::get().get("Volatile", "Cue/Mix/On", {0, i}).toUInt32() != 0) {
                out << QString("Mix %1").arg(i);
            }
            if (Surface::get().get("Volatile", "Cue/StMix/On", {0, i}).toUInt32() != 0) {
                out << QString("StMix %1").arg(i);
            }
        }
        return out;
    }
    unsigned int targetBus() { return Surface::get().get("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}).toUInt32(); }
    // Switches the preference that lets a picked target take the cue.
    void link(bool on)
    {
        ASSERT_EQ(0u, Surface::get().set("ConsoleSetup", "Preference/AutoSelect/SelCueLink", {},
                                         JVariant(static_cast<unsigned char>(on ? 1 : 0))) &
                          0x80000000u);
    }
    // Declared before the view, so it is destroyed after it.
    Model model{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8};
    std::unique_ptr<Built<TAVRIN::View_EditorSendsOnFader>> view;
    // Plates owned by the view; the list must not be used once the view is gone.
    QList<TAVRIN::Widget_EditorChNamePlate*> rows;
};

} // namespace

TEST_F(SendsOnFader, RowsPickTheTarget)
{
    ASSERT_EQ(16, rows.size());
    EXPECT_EQ(QString("AUX"), rows[0]->objectName());
    EXPECT_EQ(QString("FX RTN"), rows[15]->objectName());
    // Rows repeat every 32 pixels, so the last one starts at 480.
    EXPECT_EQ(QPoint(0, 15 * 32), rows[15]->pos());
    EXPECT_EQ(QString("9/10"), rows[8]->chIdText());
    EXPECT_EQ(QString("FX2"), rows[15]->chIdText());
    UIWidgets::PAScrollArea* area = view->view->scrollArea();
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(510, area->contentWidget()->height());
    EXPECT_EQ(416, area->height());
    EXPECT_EQ(QRect(1120, 4, 154, 474), view->view->geometry());

    (void)Surface::get().set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(4u));
    Surface::get().hub().deliver();
    EXPECT_EQ(4u, view->view->currentTarget());
    click(rows[8]);
    // Row 8 is target 9, the first stereo pair. A second click on the same row takes the target
    // off again.
    EXPECT_EQ(9u, targetBus());
    click(rows[8]);
    EXPECT_EQ(0u, targetBus());
    (void)Surface::get().set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(12u));
    Surface::get().hub().deliver();
    EXPECT_EQ(0u, view->view->refreshView());
    // Target 12 is row 11, at 11 * 32 = 352. The content is 510 high and the area 416, so the
    // offset cannot pass 510 - 416 = 94.
    EXPECT_EQ(94, area->offsetValue());
}

TEST_F(SendsOnFader, ThePickedTargetTakesTheAuxCue)
{
    link(true);
    click(rows[2]);
    // The cue is set by hand after the target was picked, to give the next click an AUX cue to
    // move.
    cue("Cue/Mix/On", 2);
    // AUX 3 to AUX 11/12: every AUX cue off, the new pair's first channel on.
    click(rows[9]);
    EXPECT_EQ(10u, targetBus());
    // Row 9 is the second pair, and a pair holds two channels, so its first channel is (9 - 8) * 2
    // = 2. "Mix 2" must be gone, although it has the same index.
    EXPECT_EQ(QStringList{"StMix 2"}, cued());
    click(rows[3]);
    // The move works in the other direction too: the stereo cue goes off and the single AUX takes
    // over.
    EXPECT_EQ(QStringList{"Mix 3"}, cued());
    // An effect bus takes no cue; the cue stays.
    click(rows[14]);
    EXPECT_EQ(QStringList{"Mix 3"}, cued());
    // Back to no target: the AUX cue goes off.
    click(rows[4]);
    // The first click on this row picks target 5 and the second takes it off. The second is the
    // change under test.
    click(rows[4]);
    EXPECT_EQ(0u, targetBus());
    EXPECT_TRUE(cued().isEmpty());
}

TEST_F(SendsOnFader, TheCueStaysWithoutLinkOrAuxCueOrForAChangeFromElsewhere)
{
    cue("Cue/Mix/On", 2);
    click(rows[9]); // "SelCueLink" off
    EXPECT_EQ(QStringList{"Mix 2"}, cued());
    link(true);
    // Leaves no AUX cued, so the input channel's cue set next is the only one. The link is on by
    // now and cannot be the reason why nothing moves.
    clearCues();
    ASSERT_EQ(0u, Surface::get().set("Volatile", "Cue/InputChannel/On", {0, 5}, JVariant(static_cast<unsigned char>(1))) &
                      0x80000000u);
    click(rows[1]); // no AUX cued: the input channel keeps its cue
    EXPECT_EQ(1u, Surface::get().get("Volatile", "Cue/InputChannel/On", {0, 5}).toUInt32());
    // cued() looks at AUX cues only, so an empty list shows that the picked target did not get a
    // cue of its own.
    EXPECT_TRUE(cued().isEmpty());
    (void)Surface::get().set("Volatile", "Cue/InputChannel/On", {0, 5}, JVariant(static_cast<unsigned char>(0)));

    // A target that comes from the console, a recall or a load moves no cue:
    // the move would go back to the console.
    cue("Cue/Mix/On", 1);
    // Written to the field and not clicked, with the link still on and an AUX cued. Only where the
    // change came from differs from the cases in which the cue moves.
    ASSERT_EQ(0u, Surface::get().set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(7u)) &
                      0x80000000u);
    Surface::get().hub().deliver();
    // The view did take the new target, so the unmoved cue is not just a change it missed.
    EXPECT_EQ(7u, view->view->currentTarget());
    EXPECT_EQ(QStringList{"Mix 1"}, cued());
}
