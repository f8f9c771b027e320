// Going online from the editor, offscreen, on the real GUI root with a
// stand-in "Sync" thread and discovery records the test hands in: the
// pop-up base, the disconnect pop-up and its spinner, the console list
// rows, the connect pop-up's list, connect, waiting and refusals, and the
// connection status view.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "View_EditorConnect.h"
#include "View_EditorPopupConnect.h"
#include "View_EditorPopupDisconnect.h"
#include "Widget_EditorProgressIndicator.h"
#include "Widget_EditorPopupConnectCell.h"

using TAVRIN::HOST_INFO;
using TAVRIN::TavrinClientGUI;
using TAVRIN::TavrinJSDPListener;
using TAVRIN::View_EditorConnect;
using TAVRIN::View_EditorPopupConnect;
using TAVRIN::View_EditorPopupDisconnect;
using TAVRIN::Widget_EditorPopupConnectCell;
using UIWidgets::PAButton;

namespace {

// Drives the connect and disconnect pop-ups and the status view through the open, close and
// notification calls of a GUI root made anew for each case. consoles() is the network as the
// pop-up sees it: fakeDiscovery() copies it out at every query, so a case changes the offer by
// editing that list. What the views post to the "Sync" thread is read back as text by
// syncCommands(), and notify() plays the answers the thread would give. Posts and list refreshes
// arrive later, so the cases wait for them with a condition instead of looking once.
std::vector<TavrinJSDPListener::ServiceRecord>& consoles()
{
    static std::vector<TavrinJSDPListener::ServiceRecord> list;
    return list;
}

// Answers a query for the one service type the records carry. Another type, or a null one, gets an
// empty list and still the return value 0, so it looks like a network without consoles.
unsigned int fakeDiscovery(std::vector<TavrinJSDPListener::ServiceRecord>& records, const char* type)
{
    records.clear();
    if (type != nullptr && std::string(type) == "_jvqx-zq") {
        records = consoles();
    }
    return 0;
}

// The records differ in the last byte of their address, so a case gives every console its own
// lastMac. The defaults describe a console of the edited model; with status 1 the pop-up refuses
// to connect to it.
TavrinJSDPListener::ServiceRecord console(const char* host, const char* address, unsigned char lastMac,
                                          const char* product = "ZQ8", unsigned char status = 0)
{
    TavrinJSDPListener::ServiceRecord record;
    record.name = "_jvqx-zq";
    record.hostName = host;
    record.ipAddress = address;
    record.productName = product;
    record.status = status;
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, lastMac};
    std::memcpy(record.macAddress, mac, 6);
    return record;
}

// The commands the stand-in "Sync" thread received, as "Command k=v ...".
QStringList syncCommands()
{
    QStringList list;
    // Reading does not use the messages up: the cases wait on this list and then compare it again.
    // It grows until clearMessages() is called.
    for (const TMS::AbstractMessage& message : editortest::threads().sync.drainedMessages()) {
        QString line = QString::fromStdString(editortest::text(message, "CommandName"));
        for (const char* key : {"TargetIP", "Direction", "Password"}) {
            // A key that is absent is left out, while one with empty text is kept: a disconnect
            // reads "Disconnect", and a connect without a password ends in "Password=".
            if (message.data(key).isValid()) {
                line += QString(" %1=%2").arg(key, QString::fromStdString(editortest::text(message, key)));
            }
        }
        list << line;
    }
    return list;
}

// Builds the root for a case and takes it down again. The discovery source, the connect timeout
// and the console list are static, so they have to be set back as well or they would leak into the
// next case.
class ConnectPopups : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)editortest::threads();
        consoles().clear();
        View_EditorPopupConnect::setServiceSource(&fakeDiscovery);
        gui = new TavrinClientGUI();
        // As in the program: the views find the root among the application's children.
        gui->setParent(qApp);
        // Drops what was posted while the root was being built, so that a case counts its own
        // commands alone.
        editortest::threads().sync.clearMessages();
    }
    void TearDown() override
    {
        // Boxes left open by a case go first, while the main window they may be parented to still
        // exists; deleting the root first could leave them deleted already. topLevelWidgets()
        // returns a copy, so the loop may delete widgets.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (QMessageBox* box = qobject_cast<QMessageBox*>(top)) {
                delete box;
            }
        }
        delete gui;
        View_EditorPopupConnect::setServiceSource(nullptr);
        // Undoes the 300 ms that the give-up case sets.
        View_EditorPopupConnect::setConnectTimeoutMs(20000);
    }
    // Opens a view by name on a layer and lets the posted event run. The result is null if the
    // layer holds no view or one of another type, so callers check it before use. A return code
    // with its top bit set counts as a failure.
    template <class T>
    T* open(const char* name, const char* layer, const QMap<QString, QVariant>& options = {})
    {
        EXPECT_EQ(0u, gui->sendOpenViewEvent(name, options, false) & 0x80000000u) << name;
        QApplication::processEvents();
        return qobject_cast<T*>(gui->getCurrentView(layer));
    }
    // A closed pop-up can remain the current view of its layer while hidden, so visibility is
    // checked too. An empty string means that no pop-up is on the screen.
    QString popupShown() const
    {
        UIWidgets::View* view = gui->getCurrentView("LayerEditorPopup");
        return view != nullptr && view->isVisible() ? view->objectName() : QString();
    }
    // Reaches one view on one layer. A change of state that concerns both the pop-up and the
    // status view therefore has to be sent twice.
    void notify(const char* layer, const char* view, const char* key, const QVariant& value)
    {
        QMap<QString, QVariant> note;
        note.insert(key, value);
        (void)gui->sendNotificationEvent(note, layer, view, false);
        QApplication::processEvents();
    }
    // Calls the button's own press() and release() instead of sending mouse events, so neither the
    // position nor a covering widget matters. The ASSERT leaves this helper alone; the calling
    // case runs on after a failure.
    void click(PAButton* button)
    {
        ASSERT_NE(nullptr, button);
        button->press();
        button->release();
        QApplication::processEvents();
    }
    // The refusal boxes on the screen.
    static QList<QMessageBox*> boxes()
    {
        QList<QMessageBox*> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (QMessageBox* box = qobject_cast<QMessageBox*>(top)) {
                // accept() hides a box without necessarily deleting it, so a dismissed one must
                // not be counted.
                if (box->isVisible()) {
                    found << box;
                }
            }
        }
        return found;
    }
    // Has the application as its parent but is deleted in TearDown(); a QObject takes itself off
    // its parent's list when it is destroyed.
    TavrinClientGUI* gui = nullptr;
};

} // namespace

TEST_F(ConnectPopups, APopupVeilsTheEditorAndGivesBackTheEnableStateItFound)
{
    ASSERT_TRUE(gui->isMenuEnabled() && gui->isTavrinEnable());
    View_EditorPopupDisconnect* popup = open<View_EditorPopupDisconnect>("View_EditorPopupDisconnect",
                                                                         "LayerEditorPopup");
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->veil());
    // With this attribute set, Qt would rely on the view to paint every pixel, and the editor
    // beneath could not show through the veil.
    EXPECT_FALSE(popup->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(gui->isMenuEnabled());
    EXPECT_FALSE(gui->isTavrinEnable());
    // A click on the veil neither closes the pop-up nor reaches the editor.
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ("View_EditorPopupDisconnect", popupShown());
    ASSERT_EQ(0u, gui->sendCloseViewEvent("LayerEditorPopup", QString(), false));
    QApplication::processEvents();
    EXPECT_TRUE(gui->isMenuEnabled());
    EXPECT_TRUE(gui->isTavrinEnable());

    // Disabled for another reason before: closing keeps it disabled.
    (void)gui->setTavrinEnable(false, false);
    ASSERT_NE(nullptr, open<View_EditorPopupDisconnect>("View_EditorPopupDisconnect", "LayerEditorPopup"));
    ASSERT_EQ(0u, gui->sendCloseViewEvent("LayerEditorPopup", QString(), false));
    QApplication::processEvents();
    EXPECT_FALSE(gui->isMenuEnabled());
    EXPECT_FALSE(gui->isTavrinEnable());
    (void)gui->setTavrinEnable(true, true);

    // Enabling the menus again while online leaves initialising closed.
    (void)gui->mainWindow()->connectStatusChanged(true);
    ASSERT_NE(nullptr, open<View_EditorPopupDisconnect>("View_EditorPopupDisconnect", "LayerEditorPopup"));
    ASSERT_EQ(0u, gui->sendCloseViewEvent("LayerEditorPopup", QString(), false));
    QApplication::processEvents();
    for (QAction* action : gui->mainWindow()->findChildren<QAction*>()) {
        if (action->text() == "&All Memory") {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

TEST_F(ConnectPopups, DisconnectPopupAsksNotifiesThenSendsAndCancelSendsNothing)
{
    // Opened first because the pop-up tells this view that a drop is coming, and expectsDrop() is
    // read from it.
    View_EditorConnect* status = open<View_EditorConnect>("View_EditorConnect", "LayerEditorConnect");
    ASSERT_NE(nullptr, status);
    View_EditorPopupDisconnect* popup =
        open<View_EditorPopupDisconnect>("View_EditorPopupDisconnect", "LayerEditorPopup", {{"_MixerName", "FOH"}});
    ASSERT_NE(nullptr, popup);
    UIWidgets::PALabel* message = popup->findChild<UIWidgets::PALabel*>("MessageLabel");
    ASSERT_NE(nullptr, message);
    EXPECT_EQ("Disconnect FOH?", message->title());
    // Centred in the pop-up: 216 is half of 432, and 105 is half of 211 rounded down.
    EXPECT_EQ(QRect(popup->width() / 2 - 216, popup->height() / 2 - 105, 432, 211),
              popup->findChild<QWidget*>("Base")->geometry());
    click(popup->findChild<PAButton*>("Cancel"));
    EXPECT_TRUE(editortest::waitFor([&] { return popupShown().isEmpty(); }));
    EXPECT_TRUE(syncCommands().isEmpty());
    EXPECT_FALSE(status->expectsDrop());

    popup = open<View_EditorPopupDisconnect>("View_EditorPopupDisconnect", "LayerEditorPopup");
    // The label found before the first closing is read again, which relies on the view being kept
    // and reused. Opened without a name this time, it must not still ask about FOH.
    EXPECT_EQ("", message->title());
    // The name must match the button's object name letter for letter; otherwise findChild()
    // returns null and click() fails.
    click(popup->findChild<PAButton*>("DisonnectButton"));
    // The closing, the command and the note to the status view are separate effects, so the wait
    // asks for the three together and assumes no order among them.
    EXPECT_TRUE(editortest::waitFor(
        [&] { return popupShown().isEmpty() && !syncCommands().isEmpty() && status->expectsDrop(); }));
    EXPECT_EQ(QStringList{"Disconnect"}, syncCommands());
}

TEST_F(ConnectPopups, ProgressIndicatorTurnsThroughTwelveFrames)
{
    TAVRIN::Widget_EditorProgressIndicator indicator(nullptr);
    EXPECT_EQ(QSize(44, 48), indicator.size());
    EXPECT_FALSE(indicator.isVisible());
    EXPECT_STREQ(":/Common/Confirmation/cfm_progress_circle01", indicator.state().info.background);
    ASSERT_EQ(0u, indicator.start());
    // A second start while it is turning is refused with the error code and does not stop it.
    EXPECT_EQ(0x80000000u, indicator.start());
    EXPECT_TRUE(indicator.isVisible());
    // A whole turn comes back to the first frame, through the twelfth.
    bool sawLast = false;
    // The flag stays set once frame twelve has been seen, because frames twelve and one can never
    // show in the same poll. The wait ends at the first frame that follows.
    EXPECT_TRUE(editortest::waitFor(
        [&] {
            sawLast = sawLast || std::string(indicator.state().info.background) ==
                                     ":/Common/Confirmation/cfm_progress_circle12";
            return sawLast && indicator.frame() == 1;
        }));
    EXPECT_EQ(0u, indicator.stop());
    EXPECT_FALSE(indicator.isVisible() || indicator.isRunning());
}

TEST_F(ConnectPopups, ListRowDelaysAPressSoThatADragScrolls)
{
    QWidget list;
    // Declared after its parent on purpose: locals are destroyed in reverse order, so the row
    // leaves the list before the list would delete it as a child.
    Widget_EditorPopupConnectCell cell(QSize(416, 39), &list);
    cell.setTag(4);
    HOST_INFO info;
    info.mixerName = "FOH";
    info.ipAddress = "10.0.0.9";
    info.isSameModel = true;
    ASSERT_EQ(0u, cell.setHostInfo(info));
    EXPECT_EQ("FOH", cell.findChild<UIWidgets::PALabel*>("Label_MixerName")->title());
    EXPECT_EQ("10.0.0.9", cell.findChild<UIWidgets::PALabel*>("Label_IPAddress")->title());
    list.show();
    QSignalSpy pressed(&cell, &Widget_EditorPopupConnectCell::pressed);
    QSignalSpy released(&cell, &Widget_EditorPopupConnectCell::released);

    // One gesture and the number of signals it must give. dx and hold choose what happens between
    // the press and the release.
    struct Case {
        const char* name;
        int dx;    // a move before the release, within the first 300 ms
        bool hold; // the press is held past 300 ms
        int presses;
        int releases;
    };
    const Case cases[] = {{"tap", 0, false, 1, 1}, {"9 pixels is a tap", 5, false, 1, 1},
                          {"10 pixels is a drag", 10, false, 0, 0}, {"held", 0, true, 1, 1}};
    for (const Case& c : cases) {
        pressed.clear();
        released.clear();
        QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        if (c.dx != 0) {
            // The distance is the sum of both directions: 5 across and 4 down make 9, still a tap,
            // while 10 across and 0 down make 10, a drag that sends neither signal.
            QMouseEvent move(QEvent::MouseMove, QPointF(20 + c.dx, 20 + (c.dx == 5 ? 4 : 0)), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&cell, &move);
        }
        if (c.hold) {
            // The press comes from the delay running out while the button is still down, so
            // nothing but waiting brings it on.
            EXPECT_TRUE(editortest::waitFor([&] { return pressed.count() == 1; })) << c.name;
            EXPECT_EQ(0, released.count()) << c.name;
            // Every move after the delayed press presses again.
            QMouseEvent move(QEvent::MouseMove, QPointF(60, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&cell, &move);
            EXPECT_EQ(2, pressed.count()) << c.name;
            // Takes the extra press out again, so that the count after the release can be compared
            // with the 1 in the table.
            pressed.removeLast();
        } else {
            // Before the release nothing may have been sent. A tap shorter than the delay gives
            // its press and its release together when the button comes up.
            EXPECT_EQ(0, pressed.count()) << c.name;
        }
        QTest::mouseRelease(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        EXPECT_EQ(c.presses, pressed.count()) << c.name;
        EXPECT_EQ(c.releases, released.count()) << c.name;
        if (c.presses > 0) {
            // The first argument of the signal is the tag set above, by which the receiver knows
            // the row.
            EXPECT_EQ(4u, pressed.first().first().toUInt()) << c.name;
        }
        // Holds after a drag as well; a state left over from one gesture would spoil the next row
        // of the table.
        EXPECT_EQ(Widget_EditorPopupConnectCell::PRESS_IDLE, cell.pressState()) << c.name;
    }

    // Another model: both texts and the row disabled.
    info.isSameModel = false;
    ASSERT_EQ(0u, cell.setHostInfo(info));
    EXPECT_FALSE(cell.isEnabled());
    EXPECT_FALSE(cell.findChild<UIWidgets::PALabel*>("Label_MixerName")->isEnabled());
    EXPECT_FALSE(cell.findChild<UIWidgets::PALabel*>("Label_IPAddress")->isEnabled());
}

TEST_F(ConnectPopups, ListIsSortedOffersOnlyTheEditedModelAndFollowsDiscovery)
{
    // The same-model flags expected below depend on this being the edited product.
    ASSERT_EQ("ZQ8", TAVRIN::TavrinProductInfo::getInstance().productName());
    consoles() = {console("Stage", "10.0.0.9", 1), console("FOH", "10.0.0.10", 2), console("FOH", "10.0.0.9", 3),
                  // Other models, also by a shortened or longer name: never offered.
                  console("Alpha", "10.0.0.5", 4, "ZQ"), console("Beta", "10.0.0.6", 5, "ZQ8X"),
                  console("Gamma", "10.0.0.7", 6, "")};
    View_EditorPopupConnect* popup = open<View_EditorPopupConnect>("View_EditorPopupConnect", "LayerEditorPopup");
    ASSERT_NE(nullptr, popup);
    QSize editor;
    ASSERT_EQ(0u, gui->getEditorSize(editor));
    EXPECT_EQ(editor, popup->size());
    // Centred in the editor: 293 is half of 586 and 275 is half of 550.
    EXPECT_EQ(QRect(editor.width() / 2 - 293, editor.height() / 2 - 275, 586, 550),
              popup->findChild<QWidget*>("PopupBase")->geometry());
    QStringList shown;
    for (const HOST_INFO& entry : popup->entries()) {
        shown << QString("%1 %2 %3").arg(entry.mixerName.c_str(), entry.ipAddress.c_str()).arg(entry.isSameModel);
    }
    // Rows are ordered by mixer name, not as discovered, and other models stay in the list with a
    // last digit of 0. ZQ and ZQ8X both get 0, so part of a product name is not enough for a
    // match.
    EXPECT_EQ((QStringList{"Alpha 10.0.0.5 0", "Beta 10.0.0.6 0", "FOH 10.0.0.10 1", "FOH 10.0.0.9 1",
                           "Gamma 10.0.0.7 0", "Stage 10.0.0.9 1"}),
              shown);
    // The first console of the edited model is chosen; "Connect" follows the selection.
    EXPECT_EQ(2, popup->table()->selected());
    PAButton* connectButton = popup->findChild<PAButton*>("Connect");
    ASSERT_NE(nullptr, connectButton);
    EXPECT_TRUE(connectButton->isEnabled());
    // Row 0 is Alpha, of another model, which is why the selection starts further down at the
    // first FOH.
    EXPECT_FALSE(popup->table()->tableCell(0)->isEnabled());
    // A press on another model's row changes nothing; on a console of the
    // model it selects that row.
    popup->cellPressed(1);
    // Row 1 is Beta, of another model, so the selection stays on row 2; row 5 below is Stage,
    // which can be chosen.
    EXPECT_EQ(2, popup->table()->selected());
    popup->cellPressed(5);
    EXPECT_EQ(5, popup->table()->selected());

    // The refresh keeps the chosen console chosen and picks up a new one.
    consoles().push_back(console("Monitor", "10.0.0.11", 7));
    ASSERT_TRUE(editortest::waitFor([&] { return popup->entries().size() == 7; }));
    // Monitor sorts in ahead of Stage and moves it from row 5 to row 6. The selection has to
    // follow the console; keeping the row number would leave Monitor chosen and connect to the
    // wrong mixer.
    EXPECT_EQ("Stage", popup->entries()[size_t(popup->table()->selected())].mixerName);
    // No console at all: nothing chosen, "Connect" closed.
    consoles().clear();
    ASSERT_TRUE(editortest::waitFor([&] { return popup->entries().empty(); }));
    EXPECT_EQ(-1, popup->table()->selected());
    EXPECT_FALSE(connectButton->isEnabled());
    // click() calls the button directly, so this also shows that a disabled "Connect" sends
    // nothing when it is pressed from code.
    click(connectButton);
    EXPECT_TRUE(syncCommands().isEmpty());
    // The interface label shows a placeholder while none is in use.
    EXPECT_EQ("----", popup->findChild<UIWidgets::PALabel*>("LabelNetworkIFName")->title());
}

TEST_F(ConnectPopups, ConnectPostsTheDigestWaitsAndClosesOnceOnline)
{
    consoles() = {console("FOH", "10.0.0.9", 1)};
    View_EditorConnect* status = open<View_EditorConnect>("View_EditorConnect", "LayerEditorConnect");
    View_EditorPopupConnect* popup = open<View_EditorPopupConnect>("View_EditorPopupConnect", "LayerEditorPopup");
    ASSERT_TRUE(popup != nullptr && status != nullptr);
    TAVRIN::Widget_LineEdit* password = popup->findChild<TAVRIN::Widget_LineEdit*>("Password");
    ASSERT_NE(nullptr, password);
    EXPECT_EQ(QLineEdit::Password, password->echoMode());
    ASSERT_EQ(0u, password->setText("abcd1234"));
    click(popup->findChild<PAButton*>("Connect"));
    ASSERT_TRUE(editortest::waitFor([] { return !syncCommands().isEmpty(); }));
    // The command carries a digest in place of the typed text. ServerToClient is the direction
    // used when neither direction button has been touched.
    EXPECT_EQ(QStringList{"Connect TargetIP=10.0.0.9 Direction=ServerToClient Password=4Z0c5q3QeEqZ9q+MSRVdww=="},
              syncCommands());
    // The root learns the name when the connect is sent, before the console has answered; the
    // status view goes on showing "----" until the state reaches 6.
    EXPECT_EQ("FOH", gui->getConnectedMixerName());
    // Waiting: the controls are locked and the list stays as it was.
    EXPECT_TRUE(popup->isWaiting());
    for (const char* name : {"Connect", "Button_Console_PC", "Button_PC_Console", "Password"}) {
        EXPECT_FALSE(popup->findChild<QWidget*>(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(popup->table()->isEnabled());
    // Waited for on its own, since the spinner need not be turning yet when the controls are
    // locked.
    EXPECT_TRUE(editortest::waitFor([&] { return popup->indicator()->isRunning(); }));
    // States on the way to being online: none of them may close the pop-up or make the status view
    // report a connection.
    for (int state : {2, 3, 4, 5}) {
        notify("LayerEditorPopup", "View_EditorPopupConnect", "_EditorState", state);
        notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", state);
        EXPECT_EQ("View_EditorPopupConnect", popupShown()) << state;
        EXPECT_FALSE(status->isConnected());
        EXPECT_EQ("----", status->getConnectMixerName());
    }
    notify("LayerEditorPopup", "View_EditorPopupConnect", "_EditorState", 6);
    notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 6);
    // State 6 is what closes the pop-up, without a click from the user.
    EXPECT_TRUE(editortest::waitFor([&] { return popupShown().isEmpty(); }));
    EXPECT_TRUE(status->isConnected());
    EXPECT_TRUE(status->isAnimating());
    EXPECT_EQ("FOH", status->getConnectMixerName());
    // The typed password does not stay in the closed pop-up.
    EXPECT_EQ("", password->text());
    EXPECT_TRUE(gui->isMenuEnabled());
}

TEST_F(ConnectPopups, RefusalsShowOneParentedBoxAndUnlock)
{
    consoles() = {console("FOH", "10.0.0.9", 1), console("Full", "10.0.0.8", 2, "ZQ8", 1)};
    View_EditorPopupConnect* popup = open<View_EditorPopupConnect>("View_EditorPopupConnect", "LayerEditorPopup");
    ASSERT_NE(nullptr, popup);
    // A console that takes no further connection is refused here, and nothing is sent.
    popup->cellPressed(1);
    // Confirms that sorting put Full in row 1, the row pressed just before.
    ASSERT_EQ("Full", popup->entries()[1].mixerName);
    click(popup->findChild<PAButton*>("Connect"));
    // The click has returned while the box is still up, so showing it does not block the caller.
    // The count is asserted because boxes()[0] is read next.
    ASSERT_EQ(1, boxes().size());
    EXPECT_EQ("Connection Refused.<br>The selected mixer has already reached the maximum number of connected "
              "devices.",
              boxes()[0]->text());
    EXPECT_EQ(gui->mainWindow(), boxes()[0]->parentWidget());
    EXPECT_FALSE(popup->isWaiting());
    EXPECT_TRUE(popup->findChild<QWidget*>("Connect")->isEnabled());
    // Dismissed here so that the counts of visible boxes further down start from zero.
    boxes()[0]->accept();
    QApplication::processEvents();

    // An empty password goes as the empty text; the console refuses it.
    popup->cellPressed(0);
    click(popup->findChild<PAButton*>("Connect"));
    ASSERT_TRUE(editortest::waitFor([] { return !syncCommands().isEmpty(); }));
    // The messages were not cleared after the first attempt, so a list of exactly one command also
    // proves that the refusal of Full sent nothing.
    EXPECT_EQ(QStringList{"Connect TargetIP=10.0.0.9 Direction=ServerToClient Password="}, syncCommands());
    notify("LayerEditorPopup", "View_EditorPopupConnect", "_DisconnectedReason", "WrongPassword");
    notify("LayerEditorPopup", "View_EditorPopupConnect", "_DisconnectedReason", "OtherEditorConnected");
    // The fall to 0 that follows a reason must not add a box of its own: three notes arrive, and
    // one box is on the screen.
    notify("LayerEditorPopup", "View_EditorPopupConnect", "_EditorState", 0);
    // One box, showing the last reason; the pop-up is unlocked.
    ASSERT_EQ(1, boxes().size());
    EXPECT_EQ(boxes()[0], popup->refusalBox());
    // The text is that of the second reason; "Wrong Password!" from the first has been replaced in
    // the same box.
    EXPECT_TRUE(boxes()[0]->text().startsWith("Connection Refused.<br>"));
    EXPECT_FALSE(popup->isWaiting());
    EXPECT_TRUE(popup->findChild<QWidget*>("Password")->isEnabled());
    boxes()[0]->accept();
    QApplication::processEvents();
    notify("LayerEditorPopup", "View_EditorPopupConnect", "_DisconnectedReason", "WrongPassword");
    ASSERT_EQ(1, boxes().size());
    EXPECT_EQ("Wrong Password!", boxes()[0]->text());
    EXPECT_EQ(QCoreApplication::applicationName(), boxes()[0]->windowTitle());
    // A reason with no text of its own leaves the box as it was.
    notify("LayerEditorPopup", "View_EditorPopupConnect", "_DisconnectedReason", "Other");
    EXPECT_EQ("Wrong Password!", boxes()[0]->text());
}

TEST_F(ConnectPopups, AConnectWithoutAnswerIsGivenUpAndCancelWhileWaitingDisconnects)
{
    // Set before "Connect" is pressed, so that the wait started by that press uses the short time.
    View_EditorPopupConnect::setConnectTimeoutMs(300);
    consoles() = {console("FOH", "10.0.0.9", 1)};
    View_EditorConnect* status = open<View_EditorConnect>("View_EditorConnect", "LayerEditorConnect");
    View_EditorPopupConnect* popup = open<View_EditorPopupConnect>("View_EditorPopupConnect", "LayerEditorPopup");
    ASSERT_TRUE(popup != nullptr && status != nullptr);
    // The short give-up may already have run inside the click on a busy
    // machine: the waiting shows in the refusal it leaves, and is looked at
    // on its own with the long give-up below.
    click(popup->findChild<PAButton*>("Connect"));
    ASSERT_TRUE(editortest::waitFor([&] { return !popup->isWaiting(); }));
    ASSERT_EQ(1, boxes().size());
    EXPECT_EQ("Connection Refused.<br>The selected mixer did not answer.", boxes()[0]->text());
    // The status view's note and the thread's command are posted.
    EXPECT_TRUE(editortest::waitFor([&] { return status->expectsDrop() && syncCommands().size() == 2; }));
    // The connect must come ahead of the disconnect that gives it up. value() returns an empty
    // string for a missing entry, so a short list fails the check instead of stopping the program.
    EXPECT_TRUE(syncCommands().value(0).startsWith("Connect TargetIP=10.0.0.9 ")) << syncCommands().value(0).toStdString();
    EXPECT_EQ("Disconnect", syncCommands().value(1));
    boxes()[0]->accept();
    notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 2);
    // The fall from 2 to 0 is the drop that was announced, and it uses the mark up. Left set, the
    // mark would hide a later, real loss of the connection.
    notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 0);
    EXPECT_FALSE(status->expectsDrop());

    // "Cancel" while waiting: "Disconnect", the status view told, the pop-up closed.
    View_EditorPopupConnect::setConnectTimeoutMs(20000);
    // Emptied so that the wait for two commands below counts this connect and its disconnect, not
    // the pair from the give-up above.
    editortest::threads().sync.clearMessages();
    click(popup->findChild<PAButton*>("Connect"));
    // Can be looked at directly here, because the give-up is now 20 seconds away.
    ASSERT_TRUE(popup->isWaiting());
    click(popup->findChild<PAButton*>("Cancel"));
    EXPECT_TRUE(editortest::waitFor(
        [&] { return popupShown().isEmpty() && syncCommands().size() == 2 && status->expectsDrop(); }));
    EXPECT_EQ("Disconnect", syncCommands().value(1));
    // "Cancel" while choosing only closes.
    popup = open<View_EditorPopupConnect>("View_EditorPopupConnect", "LayerEditorPopup");
    // From here on an empty list means that this "Cancel" sent nothing, unlike the one pressed
    // while waiting.
    editortest::threads().sync.clearMessages();
    click(popup->findChild<PAButton*>("Cancel"));
    EXPECT_TRUE(editortest::waitFor([&] { return popupShown().isEmpty(); }));
    EXPECT_TRUE(syncCommands().isEmpty());
}

TEST_F(ConnectPopups, StatusViewOpensThePopupsAndReopensConnectOnlyOnAnUnexpectedDrop)
{
    View_EditorConnect* status = open<View_EditorConnect>("View_EditorConnect", "LayerEditorConnect");
    ASSERT_NE(nullptr, status);
    EXPECT_EQ(QRect(4, 160, 114, 310), status->geometry());
    PAButton* button = status->findChild<PAButton*>("ButtonConnect");
    ASSERT_NE(nullptr, button);
    // Offline: the button opens the connect pop-up.
    click(button);
    EXPECT_TRUE(editortest::waitFor([&] { return popupShown() == "View_EditorPopupConnect"; }));
    (void)gui->sendCloseViewEvent("LayerEditorPopup", QString(), false);
    // Connecting: the disconnect pop-up, about "----".
    notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 2);
    // The animation belongs to being online: it is off in state 2 and on in state 6.
    EXPECT_FALSE(status->isAnimating());
    // The same button now asks about disconnecting, since any attempt under way has to be ended
    // before another console can be chosen.
    click(button);
    EXPECT_TRUE(editortest::waitFor([&] { return popupShown() == "View_EditorPopupDisconnect"; }));
    EXPECT_EQ("Disconnect ----?",
              gui->getCurrentView("LayerEditorPopup")->findChild<UIWidgets::PALabel*>("MessageLabel")->title());
    (void)gui->sendCloseViewEvent("LayerEditorPopup", QString(), false);
    QApplication::processEvents();

    // Online, then the cable is pulled: the connect pop-up comes back.
    (void)gui->setConnectedMixerName("FOH");
    notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 6);
    EXPECT_TRUE(status->isAnimating());
    EXPECT_EQ("", status->statusText());  // nothing pending
    // The same state reported twice is no change, and the fall after it must still count as an
    // unexpected drop.
    notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 6);
    notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 0);
    EXPECT_TRUE(editortest::waitFor([&] { return popupShown() == "View_EditorPopupConnect"; }));
    EXPECT_FALSE(status->isAnimating());
    (void)gui->sendCloseViewEvent("LayerEditorPopup", QString(), false);
    QApplication::processEvents();

    // A refusal reason before the fall keeps it closed; the mark is used up by that fall.
    for (const char* key : {"_DisconnectedReason", "_Disconnect"}) {
        // The last state was 0, so each round first goes to 3 to have something to fall from. The
        // note has to come between the two, because the fall is where the view decides whether to
        // reopen the pop-up.
        notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 3);
        notify("LayerEditorConnect", "View_EditorConnect", key, "WrongPassword");
        notify("LayerEditorConnect", "View_EditorConnect", "_EditorState", 0);
        QApplication::processEvents();
        EXPECT_EQ("", popupShown()) << key;
        // The mark is gone after one fall, so the second key is tried from a clean start and has
        // to set it by itself.
        EXPECT_FALSE(status->expectsDrop()) << key;
    }
}
