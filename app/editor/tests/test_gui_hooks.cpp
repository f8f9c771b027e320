// The GUI root's hooks on a running stand-in thread tree: the link state
// published as "EditorState", disconnection reasons, desktop open requests
// around the parameter tree's life, the list and project signals and the
// library preset drops into a real bank folder.
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "InputList/PeelParameterFacade.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinEditorDragDrop.h"
#include "TavrinEditorMimeData.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "WMSG/WarningManager.h"

using TAVRIN::TavrinClientGUI;
using TAVRIN::TavrinEditorDragDrop;

namespace {

// Notifications in arrival order, as "<view> <key>=<value>".
QStringList& notes()
{
    static QStringList list;
    return list;
}

class NoteView : public UIWidgets::View {
public:
    NoteView(UIWidgets::ViewInfo& info, QWidget* parent) : UIWidgets::View(info, parent) {}
    jerr_t eventNotification(const QMap<QString, QVariant>& info) override
    {
        for (auto it = info.begin(); it != info.end(); ++it) {
            // The view's own open and close notes are not looked at.
            if (it.key() != "_EditorState" && it.key() != "_DisconnectedReason") {
                continue;
            }
            notes() << QString("%1 %2=%3").arg(objectName(), it.key(), it.value().toString());
        }
        return 0;
    }
};

class GuiHooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)editortest::threads();
        gui = new TavrinClientGUI();
        for (const auto& v : {std::make_pair("LayerEditorConnect", "View_EditorConnect"),
                              std::make_pair("LayerEditorPopup", "View_EditorPopupConnect")}) {
            ASSERT_EQ(0u, gui->addViewHolder(
                              new UIWidgets::DefaultViewHolder<NoteView>(gui, v.first, v.second, true)));
            ASSERT_EQ(0u, gui->sendOpenViewEvent(v.second, {}, false));
            gui->getCurrentView(v.first)->setObjectName(v.second);
        }
        notes().clear();
    }
    void TearDown() override
    {
        delete gui;
        editortest::threads().sync.run(
            [] {
                (void)editortest::threads().sync.setSysParam("EditorState", 0, JVariant(0u));
                (void)editortest::threads().sync.flushSysParam();
            });
    }
    // Publishes a link state from the "Sync" thread and lets the root look.
    void publish(unsigned int state)
    {
        int set = -1;
        editortest::threads().sync.run([&] { 
            set = editortest::threads().sync.setSysParam("EditorState", 0, JVariant(state)) |
                  editortest::threads().sync.flushSysParam();
        });
        ASSERT_EQ(0, set);
        JVariant seen;
        ASSERT_TRUE(editortest::waitFor([&] {
            return editortest::threads().guiBridge.getSysParam(seen, "EditorState", 0) == 0 &&
                   seen.toUInt32() == state;
        }));
        gui->onChangeSystemInfo();
        QApplication::processEvents();
    }
    TavrinClientGUI* gui = nullptr;
};

} // namespace

TEST_F(GuiHooks, EditorStateReachesTheWindowAndBothConnectViewsOncePerChange)
{
    struct Step {
        unsigned int state;
        bool online;
        QStringList notes;
    };
    const Step steps[] = {
        {5, false,
         {"View_EditorPopupConnect _EditorState=5", "View_EditorConnect _EditorState=5"}},
        {6, true, {"View_EditorPopupConnect _EditorState=6", "View_EditorConnect _EditorState=6"}},
        {6, true, {}}, // the same state again notifies nobody
        {0, false, {"View_EditorPopupConnect _EditorState=0", "View_EditorConnect _EditorState=0"}},
    };
    for (const Step& s : steps) {
        notes().clear();
        publish(s.state);
        // The notes are posted; under load they may need more than one pass.
        (void)editortest::waitFor([&] { return notes().size() >= s.notes.size(); });
        QApplication::processEvents();
        EXPECT_EQ(s.notes, notes()) << s.state;
        EXPECT_EQ(s.state, gui->lastEditorState());
        // Initialising is offered only while offline.
        bool initEnabled = false;
        for (QAction* a : gui->mainWindow()->findChildren<QAction*>()) {
            if (a->text() == "&All Memory") {
                initEnabled = a->isEnabled();
            }
        }
        EXPECT_EQ(!s.online, initEnabled) << s.state;
    }
}

TEST_F(GuiHooks, DisconnectedReasonGoesToTheConnectViewFirst)
{
    TMS::AbstractMessage message;
    ASSERT_EQ(0, message.initialize(TMS::MESSAGE_TYPE_USER, 0));
    ASSERT_EQ(0, message.addData("CommandName", "Disconnected"));
    ASSERT_EQ(0, message.addData("Reason", "WrongPassword"));
    gui->onReceiveMessage(message);
    TMS::AbstractMessage other;
    ASSERT_EQ(0, other.initialize(TMS::MESSAGE_TYPE_USER, 0));
    ASSERT_EQ(0, other.addData("CommandName", "Connected"));
    gui->onReceiveMessage(other);
    QApplication::processEvents();
    EXPECT_EQ((QStringList{"View_EditorConnect _DisconnectedReason=WrongPassword",
                           "View_EditorPopupConnect _DisconnectedReason=WrongPassword"}),
              notes());
}

// Desktop open requests count only while the parameter tree is ready; the
// input list's layer lives over the same span.
TEST_F(GuiHooks, DesktopOpenRequestsOnlyWhileTheTreeIsReady)
{
    const struct {
        int state; // -1: as constructed
        bool asked;
        bool layer;
    } steps[] = {{-1, false, false}, {1, true, true}, {2, false, false}};
    for (const auto& s : steps) {
        if (s.state >= 0) {
            (void)gui->onChangeMMSStatus(static_cast<TAVRIN::MMSSTAT>(s.state));
        }
        const editortest::BoxSeen box =
            editortest::answerBox("Cancel", [&] { gui->onFileOpen("/nowhere/Show.zqf"); });
        EXPECT_EQ(s.asked, box.shown) << s.state;
        EXPECT_EQ(s.layer, PEEL::ParameterFacade::getInstance()->isInitialized()) << s.state;
    }
}

TEST_F(GuiHooks, RecallAndProjectChangesAreSignalled)
{
    QSignalSpy recalled(gui, &TavrinClientGUI::sceneRecalled);
    QSignalSpy project(gui, &TavrinClientGUI::projectChanged);
    (void)gui->onRecalled();
    (void)gui->onProjectChanged();
    (void)gui->onProjectChanged();
    EXPECT_EQ(1, recalled.count());
    EXPECT_EQ(2, project.count());
}

// ---- library preset drops ----

namespace {

class PresetDrops : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)editortest::threads();
        gui = new TavrinClientGUI();
        ASSERT_TRUE(library.isValid() && desktop.isValid());
        (void)TAVRIN::finalizeLibraryLists();
        ASSERT_EQ(0u, TAVRIN::initializeLibraryLists(library.path().toUtf8().constData(), nullptr));
        manager = WMSG::WarningManager::getInstance();
        ASSERT_TRUE(manager->isValid());
        clearMessages();
    }
    void TearDown() override
    {
        (void)TAVRIN::finalizeLibraryLists();
        clearMessages();
        delete gui;
    }
    void clearMessages()
    {
        for (int i = 0; i < 20 && manager->hasMessage(); ++i) {
            (void)manager->cancelPriorMessage();
            (void)manager->closePriorPopup();
        }
    }
    QString message(const char* id)
    {
        unsigned int priority = 0, time = 0;
        char text[WMSG::WarningManager::kTextSize] = {0};
        return manager->getMessage(priority, time, text, sizeof(text), id) == 0 ? QString(text) : QString();
    }
    QString desktopFile(const QString& name)
    {
        QFile file(desktop.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("preset");
        return file.fileName();
    }
    QStringList bank(const char* name) const
    {
        return QDir(library.filePath(name)).entryList(QStringList{"*.zqp"}, QDir::Files);
    }
    void drop(const QList<QUrl>& urls, Qt::DropAction action)
    {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                         Qt::ControlModifier);
        event.setDropAction(action);
        ASSERT_EQ(0u, TavrinEditorDragDrop::getInstance()->dropEvent(&event));
    }
    TavrinClientGUI* gui = nullptr;
    QTemporaryDir library;
    QTemporaryDir desktop;
    WMSG::WarningManager* manager = nullptr;
};

} // namespace

TEST_F(PresetDrops, FirstFileDecidesWhetherADragIsTaken)
{
    const struct {
        QStringList files;
        bool accepted;
    } cases[] = {{{"a.ZQP"}, true}, {{"a.zqp", "b.txt"}, true}, {{"s.zqs", "a.zqp"}, false}, {{}, false}};
    for (const auto& c : cases) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : c.files) {
            urls << QUrl::fromLocalFile(desktop.filePath(f));
        }
        data.setUrls(urls);
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        ASSERT_EQ(0u, TavrinEditorDragDrop::getInstance()->dragEnterEvent(&event));
        EXPECT_EQ(c.accepted, event.isAccepted()) << c.files.join(",").toStdString();
    }
    EXPECT_EQ(0x80000000u, TavrinEditorDragDrop::getInstance()->dragEnterEvent(nullptr));
    EXPECT_EQ(0x80000000u, TavrinEditorDragDrop::getInstance()->dropEvent(nullptr));
}

// Copies get new distinct names in bank A (no library view yet); a drop
// with the control key held but the desktop's copy action copies; only a
// move action deletes the desktop file.
TEST_F(PresetDrops, DropsStoreUnderNewNamesAndFollowTheDropAction)
{
    QTemporaryDir other;
    QFile twin(QDir(other.path()).filePath("same.zqp"));
    ASSERT_TRUE(twin.open(QIODevice::WriteOnly));
    twin.close();
    const QString first = desktopFile("same.zqp");
    drop({QUrl::fromLocalFile(first), QUrl::fromLocalFile(twin.fileName()),
          QUrl::fromLocalFile(desktopFile("notes.txt"))},
         Qt::CopyAction);
    const QStringList stored = bank("BankA");
    ASSERT_EQ(2, stored.size());
    EXPECT_NE(stored[0], stored[1]);
    EXPECT_TRUE(QRegExp("[0-9A-F]{32}\\.zqp").exactMatch(stored[0])) << stored[0].toStdString();
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_EQ("Stored to Library A", message("WMID_STORED_LIBRARY_FILE"));
    EXPECT_TRUE(message("WMID_OPERATION_FAILED").isEmpty());

    drop({QUrl::fromLocalFile(first)}, Qt::MoveAction);
    EXPECT_EQ(3, bank("BankA").size());
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(bank("BankB").isEmpty());

    // A move whose source cannot be deleted (a kernel file) keeps the copy
    // and says so.
    QString kept;
    EXPECT_EQ(TavrinEditorDragDrop::kSourceKept,
              TavrinEditorDragDrop::getInstance()->dropLibraryFile(TavrinEditorDragDrop::BANK_A, "/proc/self/status",
                                                                   Qt::MoveAction, kept));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_EQ(4, bank("BankA").size());
}

// The bank limit counts the files this drop has stored, and "Stored to
// Library" appears only when something was stored.
TEST_F(PresetDrops, BankLimitCountsTheFilesOfThisDrop)
{
    MMSFUNC::ILibraryList* bankB = TAVRIN::TavrinLibraryListFacade::libraryList(1);
    ASSERT_NE(nullptr, bankB);
    ASSERT_EQ(0u, bankB->itemNum());
    // The list has not taken in what this drop stored: those files count.
    const struct {
        unsigned int pending;
        unsigned int result;
        bool stored;
    } cases[] = {{999, 0u, true}, {1000, 0x80000000u, false}};
    for (const auto& c : cases) {
        clearMessages();
        QString path;
        EXPECT_EQ(c.result, TavrinEditorDragDrop::getInstance()->dropLibraryFile(
                                TavrinEditorDragDrop::BANK_B, desktopFile("1.zqp"), Qt::CopyAction, path, c.pending));
        EXPECT_EQ(c.stored, !path.isEmpty()) << c.pending;
        EXPECT_EQ(c.stored ? "" : "Operation Failed. Library B Memory Full.", message("WMID_OVERED_MAX"))
            << c.pending;
    }
    EXPECT_EQ(1, bank("BankB").size());

    // A drop of nothing that is a preset says nothing.
    clearMessages();
    drop({QUrl::fromLocalFile(desktopFile("readme.txt"))}, Qt::CopyAction);
    EXPECT_FALSE(manager->hasMessage());
}

TEST_F(PresetDrops, OutgoingNamesAndAFreshFolderPerDrag)
{
    EXPECT_EQ("a_b_c.zqp", TavrinEditorDragDrop::outgoingFileName("a/b:c"));
    EXPECT_EQ("_________ _.zqp", TavrinEditorDragDrop::outgoingFileName("\\/:*?\"<>| |"));
    const QString source = desktopFile("bank.zqp");
    QTemporaryDir drag;
    TAVRIN::TavrinEditorMimeData data;
    ASSERT_EQ(0u, data.setDragFileData(source, "Vocal.zqp", drag.path()));
    ASSERT_EQ(1, data.urls().size());
    EXPECT_EQ(QDir(drag.path()).filePath("Vocal.zqp"), data.urls()[0].toLocalFile());
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_EQ(0x80000000u, data.setDragFileData(desktop.filePath("missing.zqp"), "X.zqp", drag.path()));
    EXPECT_TRUE(data.urls().isEmpty());
    EXPECT_FALSE(TavrinEditorDragDrop::getInstance()->isEditorDragSource(nullptr));
}

// A library view's drag request runs an outgoing drag from the main window:
// each drag offers its copy from a fresh folder, and the window becomes the
// source that drops on the editor ignore.
TEST_F(PresetDrops, LibraryDragOffersACopyFromAFreshFolder)
{
    const QString preset = desktopFile("0123.zqp");
    // The drag folders are counted in a temporary folder of this test's own:
    // other editor processes make theirs in the shared one at any time.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    struct TempFolder {
        explicit TempFolder(const QString& path) : had(qEnvironmentVariableIsSet("TMPDIR")), old(qgetenv("TMPDIR"))
        {
            qputenv("TMPDIR", path.toUtf8());
        }
        ~TempFolder() { had ? (void)qputenv("TMPDIR", old) : (void)qunsetenv("TMPDIR"); }
        const bool had;
        const QByteArray old;
    } useTemp(temp.path());
    const auto dragFolders = [] {
        return QDir(QDir::tempPath()).entryList(QStringList{"ZQEditorDrag-*"}, QDir::Dirs);
    };
    const QStringList before = dragFolders();
    QSignalSpy started(gui, &TavrinClientGUI::startLibraryDrag);
    EXPECT_EQ(0u, gui->startDragEvent(preset, "a/b:c"));
    ASSERT_EQ(1, started.count());
    QStringList made = dragFolders();
    for (const QString& old : before) {
        made.removeAll(old);
    }
    ASSERT_EQ(1, made.size());
    const QString first = QDir(QDir::tempPath()).filePath(made[0]);
    EXPECT_TRUE(QFile::exists(QDir(first).filePath("a_b_c.zqp")));
    EXPECT_TRUE(QFile::exists(preset));
    EXPECT_TRUE(TavrinEditorDragDrop::getInstance()->isEditorDragSource(gui->mainWindow()));

    EXPECT_EQ(0u, gui->startDragEvent(preset, "a/b:c"));
    EXPECT_FALSE(QDir(first).exists());
    made = dragFolders();
    for (const QString& old : before) {
        made.removeAll(old);
    }
    ASSERT_EQ(1, made.size());
    EXPECT_TRUE(QFile::exists(QDir(QDir(QDir::tempPath()).filePath(made[0])).filePath("a_b_c.zqp")));
}
