// The editor's project road on the real threads: the GUI root with its
// main window, the real "DeviceControl" thread writing and reading project
// files in a temporary folder, and the real "GUIBridge". Only the two
// desktop dialogs (the save question and the file dialog) are answered by
// the test. Save As names the show in the title, Save writes to it again
// without asking, Load brings another show and its name, initialising the
// memory leaves the loaded show's name behind, and Exit with "Save" closes
// the window once the save has finished.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <deque>
#include <mutex>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "TavrinClientGUI.h"
#include "TavrinClientSystemThread.h"
#include "TavrinClientWindow.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSetting.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "WMSG/WarningManager.h"

using TAVRIN::TavrinClientGUI;
using TAVRIN::TavrinClientSystemThread;
using TAVRIN::TavrinClientWindow;

namespace {

QAction* menuAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

QAction* fileAction(TavrinClientWindow& window, const QString& text)
{
    return menuAction(window.menuFile(), text);
}

} // namespace

TEST(ProjectRoad, SaveLoadAndExitOnTheRealThreads)
{
    // The stand-in threads of the other tests use the same names.
    editortest::releaseThreads();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(
        TAVRIN::TavrinProductInfo::getInstance().dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false))));
    QTemporaryDir shows;
    const QString folder = QFileInfo(shows.path()).absoluteFilePath();
    const auto show = [&](const QString& name) { return QDir(folder).filePath(name + ".zqf"); };

    TavrinClientGUI gui;
    gui.setParent(qApp);
    TavrinClientWindow* window = gui.mainWindow();
    ASSERT_NE(nullptr, window);
    std::deque<int> answers;
    std::deque<QString> files;
    QStringList asked;
    window->setProjectDialogs(
        [&](const QString& text) {
            asked << text;
            const int answer = answers.empty() ? 1 : answers.front();
            if (!answers.empty()) {
                answers.pop_front();
            }
            return answer;
        },
        [&](bool, const QString& caption, const QString&, const QString&) {
            asked << caption;
            const QString path = files.empty() ? QString() : files.front();
            if (!files.empty()) {
                files.pop_front();
            }
            return path;
        });
    // The ends as the GUI thread receives them, after the main window has
    // (its connection was made first, and both are queued).
    QObject receiver;
    QStringList ends;
    QObject::connect(&gui, &TavrinClientGUI::notifySaveLoadFinished, &receiver,
                     [&](uint32_t type, QString path, uint32_t result) {
                         ends << QString("%1 %2 %3").arg(type).arg(path).arg(result);
                     });

    TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, &editortest::makeRealBridge);
    TavrinClientSystemThread system;
    TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, nullptr);
    ASSERT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()));
    ASSERT_EQ(0u, gui.initialize(system, &system.logger()));
    ASSERT_TRUE(editortest::waitFor([&] { return editortest::value(system, "ProductState") == 1; }, 60000));
    EXPECT_EQ("Untitled - ZQ8 - ZQ Editor", window->windowTitle());

    // A question disables the menus until the window is active again, as
    // it is when the desktop dialog has gone.
    const auto backToTheWindow = [&] {
        QEvent activated(QEvent::WindowActivate);
        (void)QApplication::sendEvent(window, &activated);
        return window->menuFile()->isEnabled();
    };

    // Each step ends when the device-control thread reports the end of its
    // save or load: type, file and result.
    const auto ended = [&](int count) {
        return editortest::waitFor([&] { return ends.size() >= count; });
    };
    const auto last = [&] { return ends.last(); };

    // Save As: the show gets its name.
    files.push_back(QDir(folder).filePath("Show A"));
    fileAction(*window, "&Save As")->trigger();
    ASSERT_TRUE(ended(1));
    EXPECT_EQ("1 " + show("Show A") + " 0", last());
    EXPECT_TRUE(QFileInfo(show("Show A")).isFile());
    EXPECT_TRUE(editortest::waitFor([&] { return window->windowTitle() == "Show A - ZQ8 - ZQ Editor"; }));
    EXPECT_EQ(folder, TAVRIN::TavrinEditorSetting::getInstance()->openProjectPathName());

    // Save writes to that file again without asking for a name.
    asked.clear();
    fileAction(*window, "&Save")->trigger();
    ASSERT_TRUE(ended(2));
    EXPECT_EQ("1 " + show("Show A") + " 0", last());
    EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();

    // A second show under another name, then Load brings the first back.
    files.push_back(QDir(folder).filePath("Show B"));
    fileAction(*window, "&Save As")->trigger();
    ASSERT_TRUE(ended(3));
    EXPECT_TRUE(editortest::waitFor([&] { return window->windowTitle() == "Show B - ZQ8 - ZQ Editor"; }));
    asked.clear();
    answers.push_back(0);  // "Don't Save"
    files.push_back(show("Show A"));
    fileAction(*window, "&Load")->trigger();
    ASSERT_TRUE(ended(4));
    EXPECT_EQ("0 " + show("Show A") + " 0", last());
    EXPECT_EQ((QStringList{"Save to a File before Loading ZQF File ?", "Open ZQF File"}), asked);
    EXPECT_TRUE(editortest::waitFor([&] { return window->windowTitle() == "Show A - ZQ8 - ZQ Editor"; }));
    // Save after a load writes to the loaded file.
    ASSERT_TRUE(backToTheWindow());
    asked.clear();
    fileAction(*window, "&Save")->trigger();
    ASSERT_TRUE(ended(5));
    EXPECT_EQ("1 " + show("Show A") + " 0", last());
    EXPECT_TRUE(asked.isEmpty());

    // Files that open but hold no show (cut short, text, empty) end the
    // load with an error and say the format is not one the editor reads; the
    // loaded show and its name stay.
    struct Warnings : WMSG::IWarningMessageCallback {
        unsigned onSetMessage(const char* id, unsigned, unsigned, const char*) override
        {
            std::lock_guard<std::mutex> hold(lock);
            ids << QString::fromLatin1(id);
            return 0;
        }
        QStringList seen()
        {
            std::lock_guard<std::mutex> hold(lock);
            return ids;
        }
        std::mutex lock;
        QStringList ids;
    } warnings;
    ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->registCallback(&warnings));
    QFile good(show("Show A"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    good.close();
    const struct {
        const char* name;
        QByteArray contents;
    } damaged[] = {{"Cut", whole.left(whole.size() - 40)}, {"Text", "Scene list of the evening\n"}, {"Empty", ""}};
    int count = 5;
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        QFile bad(show(d.name));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        ASSERT_EQ(d.contents.size(), bad.write(d.contents));
        bad.close();
        ASSERT_TRUE(backToTheWindow());
        answers.push_back(0);  // "Don't Save"
        files.push_back(show(d.name));
        fileAction(*window, "&Load")->trigger();
        ASSERT_TRUE(ended(++count));
        EXPECT_TRUE(last().startsWith("0 " + show(d.name) + " ")) << last().toStdString();
        EXPECT_FALSE(last().endsWith(" 0")) << last().toStdString();
        EXPECT_TRUE(editortest::waitFor([&] { return warnings.seen().contains("WMID_FILE_FORMAT_ERROR"); }))
            << warnings.seen().join(" ").toStdString();
        EXPECT_FALSE(warnings.seen().contains("WMID_FILE_ACCESS_ERROR"));
        EXPECT_EQ("Show A - ZQ8 - ZQ Editor", window->windowTitle());
        {
            std::lock_guard<std::mutex> hold(warnings.lock);
            warnings.ids.clear();
        }
    }
    ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->unregistCallback(&warnings));
    ASSERT_TRUE(backToTheWindow());

    // Initialising either of the show's memories leaves a memory that is no
    // show's: the title names none, as at the start, and Save asks for a
    // name. Before each, the show is loaded again.
    QAction* initialize = fileAction(*window, "&Initialize Memory");
    ASSERT_NE(nullptr, initialize);
    ASSERT_NE(nullptr, initialize->menu());
    for (const char* memory : {"&All Memory", "&Current Memory"}) {
        SCOPED_TRACE(memory);
        if (window->windowTitle() != "Show A - ZQ8 - ZQ Editor") {
            answers.push_back(0);  // "Don't Save"
            files.push_back(show("Show A"));
            fileAction(*window, "&Load")->trigger();
            ASSERT_TRUE(ended(++count));
            EXPECT_EQ("0 " + show("Show A") + " 0", last());
            EXPECT_TRUE(editortest::waitFor([&] { return window->windowTitle() == "Show A - ZQ8 - ZQ Editor"; }));
            ASSERT_TRUE(backToTheWindow());
        }
        QAction* action = menuAction(initialize->menu(), memory);
        ASSERT_NE(nullptr, action);
        answers.push_back(0);  // "Don't Save"
        action->trigger();
        EXPECT_TRUE(
            editortest::waitFor([&] { return window->windowTitle() == "Untitled - ZQ8 - ZQ Editor"; }))
            << window->windowTitle().toStdString();
        EXPECT_FALSE(window->currentProjectFile().isFile());
        ASSERT_TRUE(backToTheWindow());
    }

    // Exit, "Save" to a new file: the window stays until the save has
    // ended, then closes without a second question.
    asked.clear();
    answers.push_back(2);  // "Save"
    files.push_back(QDir(folder).filePath("Show C"));
    fileAction(*window, "&Exit")->trigger();
    EXPECT_EQ((QStringList{"Save to a File before Exiting ZQ Editor ?", "Save ZQF File"}), asked);
    ASSERT_TRUE(ended(++count));
    EXPECT_EQ("1 " + show("Show C") + " 0", last());
    EXPECT_TRUE(editortest::waitFor([&] { return !window->isVisible(); }));
    EXPECT_EQ(2, asked.size());
    EXPECT_TRUE(QFileInfo(show("Show C")).isFile());
    EXPECT_EQ("Show C - ZQ8 - ZQ Editor", window->windowTitle());
    // One end per save and load.
    EXPECT_EQ(count, ends.size()) << ends.join(" | ").toStdString();

    // Closing the last window stored the settings with the show's folder.
    gui.onCloseLastWindow();
    const QString ini = QDir(QString::fromStdString(TAVRIN::TavrinProductInfo::getInstance().dataPath(
                                 TAVRIN::TavrinProductInfo::DATADIR_ROOT, false)))
                            .filePath("ZQEditor.ini");
    QSettings stored(ini, QSettings::IniFormat);
    EXPECT_EQ(folder, stored.value("Path/project").toString());
    gui.setParent(nullptr);
}
