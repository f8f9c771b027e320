// The real editor, started in this process as the program starts it, goes
// online through its own pop-ups against the console peer on the other end
// of a veth pair: the status view's button opens the connect pop-up, the
// console is chosen from the list discovery fills, the password typed and
// "Connect" pressed; ONLINE shows the console's name, a fader moved on the
// console moves the editor's strip, and the disconnect pop-up takes the
// editor offline again. Pictures of each step go to ZQ_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "EditorDrive.h"
#include "OnlinePair.h"
#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorMain.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "View_EditorChStrip.h"
#include "View_EditorConnect.h"
#include "View_EditorPopupConnect.h"
#include "Widget_EditorChStrip.h"
#include "Widget_EditorLabelTextBox.h"
#include "zqtest/EventWait.h"
#include "zqtest/PrivateHome.h"

namespace {

bool g_Drive = false;
// The password typed in the pop-up, and what the console keeps of it (the
// Base64 text of its MD5 digest).
const char* const kPassword = "zqpass12";
const char* const kKept = "dRXAZpoGbEtkNaKpKYXoGQ==";

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000)
{
    return zqtest::waitForEvents(condition, timeoutMs);
}

template <class View>
View* viewOf(TAVRIN::TavrinClientGUI& gui, const char* name)
{
    UIWidgets::ViewHolder* holder = gui.viewHolder(QString::fromLatin1(name));
    return holder != nullptr ? qobject_cast<View*>(holder->view()) : nullptr;
}

QString popupShown(TAVRIN::TavrinClientGUI& gui)
{
    UIWidgets::View* view = gui.getCurrentView(QStringLiteral("LayerEditorPopup"));
    return view != nullptr && view->isVisible() ? view->objectName() : QString();
}

void click(UIWidgets::PAButton* button)
{
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
}

int32_t mixingValue(const char* address, unsigned int channel)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at;
    (void)at.setAddress(&fields, 0, "Mixing", address);
    (void)at.setCh(0, channel);
    JVariant value;
    return at.getValue(value) == 0 ? value.toInt32() : 0x7FFFFFFF;
}

void shoot(TAVRIN::TavrinClientWindow& window, const char* name)
{
    const QByteArray folder = qgetenv("ZQ_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name))))
            << name;
    }
}

// Everything the test does in the running program, on its own event loop.
void goOnlineAndBack()
{
    TAVRIN::TavrinClientGUI* gui =
        qobject_cast<TAVRIN::TavrinClientGUI*>(qApp->findChild<QObject*>(QStringLiteral("GUISystem")));
    ASSERT_NE(nullptr, gui);
    TAVRIN::TavrinClientWindow* window = gui->mainWindow();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(waitFor(
        [&] {
            TAVRIN::View_EditorChStrip* area = viewOf<TAVRIN::View_EditorChStrip>(*gui, "View_EditorChStrip");
            return area != nullptr && area->isVisible() && area->unit().strips().size() > 7;
        },
        120000));
    // The only interface of this namespace is taken by itself.
    ASSERT_TRUE(waitFor([&] { return gui->getCurNetworkInterfaceName() == QLatin1String("va"); }));
    ASSERT_EQ("yes", onlinepair::peer("ready"));

    TAVRIN::View_EditorConnect* status = viewOf<TAVRIN::View_EditorConnect>(*gui, "View_EditorConnect");
    ASSERT_NE(nullptr, status);
    click(status->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonConnect")));
    ASSERT_TRUE(waitFor([&] { return popupShown(*gui) == QLatin1String("View_EditorPopupConnect"); }));
    TAVRIN::View_EditorPopupConnect* popup =
        viewOf<TAVRIN::View_EditorPopupConnect>(*gui, "View_EditorPopupConnect");
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("va", popup->findChild<UIWidgets::PALabel*>(QStringLiteral("LabelNetworkIFName"))->title());
    // Discovery lists the console, of the model being edited, and it is chosen.
    ASSERT_TRUE(waitFor([&] { return popup->entries().size() == 1 && popup->table()->selected() == 0; }));
    EXPECT_EQ("ConsolePeer", popup->entries()[0].mixerName);
    EXPECT_EQ(onlinepair::kConsole, popup->entries()[0].ipAddress);
    shoot(*window, "online-1-list.png");

    TAVRIN::Widget_LineEdit* password = popup->findChild<TAVRIN::Widget_LineEdit*>(QStringLiteral("Password"));
    ASSERT_NE(nullptr, password);
    ASSERT_EQ(0u, password->setText(QString::fromLatin1(kPassword)));
    click(popup->findChild<UIWidgets::PAButton*>(QStringLiteral("Connect")));
    EXPECT_TRUE(popup->isWaiting());
    shoot(*window, "online-2-waiting.png");
    ASSERT_TRUE(waitFor([&] { return status->isConnected(); }, 90000)) << "state " << status->state();
    EXPECT_TRUE(waitFor([&] { return popupShown(*gui).isEmpty(); }));
    EXPECT_EQ("ConsolePeer", status->getConnectMixerName());
    EXPECT_TRUE(gui->isMenuEnabled());
    shoot(*window, "online-3-online.png");

    // A fader moved on the console moves the editor's strip.
    TAVRIN::View_EditorChStrip* area = viewOf<TAVRIN::View_EditorChStrip>(*gui, "View_EditorChStrip");
    TAVRIN::Widget_EditorChStrip* strip = area->unit().strips()[7];
    ASSERT_EQ(TAVRIN::TavrinChInfo(3, 7, false), strip->ChInfo());
    const QString before = strip->valueBox()->shownText();
    ASSERT_EQ("ok", onlinepair::peer("set 0 InputChannel/Fader/Level -600 0=7"));
    EXPECT_TRUE(waitFor([] { return mixingValue("InputChannel/Fader/Level", 7) == -600; }));
    EXPECT_TRUE(waitFor([&] { return strip->valueBox()->shownText() != before; }))
        << before.toStdString();
    shoot(*window, "online-4-fader.png");

    // The status view's button asks before it takes the editor offline.
    click(status->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonConnect")));
    ASSERT_TRUE(waitFor([&] { return popupShown(*gui) == QLatin1String("View_EditorPopupDisconnect"); }));
    UIWidgets::View* question = gui->getCurrentView(QStringLiteral("LayerEditorPopup"));
    EXPECT_EQ("Disconnect ConsolePeer?",
              question->findChild<UIWidgets::PALabel*>(QStringLiteral("MessageLabel"))->title());
    shoot(*window, "online-5-disconnect.png");
    click(question->findChild<UIWidgets::PAButton*>(QStringLiteral("DisonnectButton")));
    EXPECT_TRUE(waitFor([&] { return status->state() == 0 && gui->lastEditorState() == 0; }));
    // A wanted drop does not bring the connect pop-up back.
    EXPECT_FALSE(waitFor([&] { return !popupShown(*gui).isEmpty(); }, 1000));
    EXPECT_EQ("----", status->getConnectMixerName());
    shoot(*window, "online-6-offline.png");
}

void startDriver()
{
    if (g_Drive) {
        editortest::driveEditor("ZQ8", &goOnlineAndBack);
    }
}
Q_COREAPP_STARTUP_FUNCTION(startDriver)

}  // namespace

// ---- the editor's side (run inside the namespaces) ----

TEST(OnlineGUIEditor, DISABLED_GoesOnlineThroughItsPopups)
{
    QTemporaryDir home(QString::fromStdString(onlinepair::pairFile("home-XXXXXX")));
    ASSERT_TRUE(home.isValid());
    zqtest::usePrivateHome(home.path());
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    setenv("QT_ACCESSIBILITY", "0", 1);
    TAVRIN::TavrinProductInfo::setResourcesFolder(ZQ_RESOURCES_DIR);
    g_Drive = true;
    static char name[] = "ZQEditor";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(0, runEditor(1, argv));
}

// ---- the case ----

TEST(OnlineGUI, GoesOnlineThroughItsPopups)
{
    RUN_WITH_PEER("OnlineGUIEditor.DISABLED_GoesOnlineThroughItsPopups", std::string("--password ") + kKept);
}
