// The scene confirmation on a running console core: stores, recalls and
// deletes go into the real scene banks of the temporary user folder, and
// the asking keyboard closes only when the operation succeeded.
#include "ConfirmationTestSupport.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "MMSFunc/mmsf_ISceneList.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinGUI/Confirmation/View_ConfirmScene.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"

using namespace confirmtest;
using TAVRIN::SceneItemCacheList;
using TAVRIN::View_ConfirmScene;

namespace {

const char* const kSelected = "/ConsoleSetup/Scene:0/SelectedScene:0";
const char* const kLastScene = "/Setup/Scene:0/LastScene:0";

MMSFUNC::ISceneList* sceneBank(unsigned int category)
{
    return TAVRIN::TavrinSceneListFacade().sceneList(
        static_cast<TAVRIN::TavrinSceneListFacade::SceneListCategory>(category));
}

QString titleOf(const char* number)
{
    JVariant title;
    JVariant comment;
    if (SceneItemCacheList::getTitleComment(JVariant(number, 8), title, comment) != 0) {
        return QString();
    }
    return QString::fromUtf8(title.toString());
}

// The scene files below the user folder with their sizes and times.
QStringList sceneFiles()
{
    QStringList found;
    QDirIterator it(QString::fromStdString(console().folder.user), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.filePath().contains(QStringLiteral("Scene"))) {
            found << QStringLiteral("%1 %2 %3")
                         .arg(file.filePath())
                         .arg(file.size())
                         .arg(file.lastModified().toMSecsSinceEpoch());
        }
    }
    found.sort();
    return found;
}

QMap<QString, QVariant> storeOptions(const char* number, bool fromKeyboard = true)
{
    QMap<QString, QVariant> options = opts({{"_Mode", QStringLiteral("store")},
                                            {"_Bank", 0},
                                            {"_Number", QString::fromLatin1(number)},
                                            {"_Title", QStringLiteral("Opening Ü")},
                                            {"_Comment", QStringLiteral("first words")}});
    if (fromKeyboard) {
        options.insert(QStringLiteral("_RequestCloseView"), QStringLiteral("View_KeyboardScene"));
        options.insert(QStringLiteral("_RequestCloseLayer"), QStringLiteral("LayerIncoming"));
    }
    return options;
}

// Holds the device-control thread in one of its turns, so that what is
// sent to it meanwhile queues behind; on release the turn runs `then`.
class ControlHeld {
public:
    explicit ControlHeld(Console& console) : m_console(console) {}
    ~ControlHeld()
    {
        release();
        // The turn is over once the thread has passed what came after it.
        m_console.settle();
        m_console.control.work = nullptr;
    }
    void hold(std::function<void()> then)
    {
        m_console.control.work = [this, then] {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_entered = true;
            m_changed.notify_all();
            // The hang guard: a test that never releases fails, not hangs.
            EXPECT_TRUE(m_changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_released; }));
            lock.unlock();
            then();
        };
        TMS::AbstractMessage run;
        (void)run.initialize(TMS::MESSAGE_TYPE_USER, tavrintest::DeviceControlThread::kRun);
        ASSERT_EQ(0, m_console.control.sendMessageWithWaiting(run));
        EXPECT_TRUE(waitFor([this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            return m_entered;
        }));
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    Console& m_console;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
};

class SceneConfirmation : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        for (unsigned int b = 0; b < 2; ++b) {
            ASSERT_NE(nullptr, sceneBank(b));
            (void)sceneBank(b)->clearAllItems(false);
        }
        ASSERT_EQ(0u, c.set(kSelected, JVariant("A00", 8)));
        c.settle();
    }
    void TearDown() override
    {
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        c.close("LayerToolBar");
        c.reset();
    }
    // The tool bar, which moves the selected scene to the scene a recall
    // left, as in the application.
    void showToolBar()
    {
        ASSERT_TRUE(c.open("View_ToolBar"));
        c.settle();
    }
    // Selects A00 once the tool bar has followed the stores before: they
    // make the scene stored the last one.
    void selectA00()
    {
        c.settle();
        ASSERT_EQ(0u, c.set(kSelected, JVariant("A00", 8)));
        c.settle();
    }
    // The bank keeps the scene but no longer its data, and its file is no
    // scene any more.
    void damage(const MMSFUNC::ListItemHandle& handle)
    {
        MMSFUNC::ISceneList* bank = sceneBank(0);
        ASSERT_EQ(0u, bank->uncacheCurrentData(handle) & 0x80000000u);
        QFile file(QString::fromStdString(c.folder.user + "/SceneList/BankA/" + bank->fileName(handle)));
        ASSERT_TRUE(file.exists()) << file.fileName().toStdString();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(11, file.write("not a scene"));
    }
    View_ConfirmScene* view() { return shown<View_ConfirmScene>("View_ConfirmScene"); }
    UIWidgets::PAButton* button(const char* name)
    {
        return view()->findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
    }
    // Opens the scene keyboard's stand-in, then the confirmation.
    void openFromKeyboard(const QMap<QString, QVariant>& options)
    {
        ASSERT_TRUE(c.open("View_KeyboardScene"));
        ASSERT_TRUE(openConfirmation("View_ConfirmScene", options));
    }
    // Opens the recall confirmation of a scene of bank A.
    bool openRecall(const char* number, const MMSFUNC::ListItemHandle& handle)
    {
        return openConfirmation("View_ConfirmScene", opts({{"_Mode", QStringLiteral("recall")},
                                                           {"_Bank", 0},
                                                           {"_Number", QString::fromLatin1(number)},
                                                           {"_Handle", QVariant::fromValue(handle)}}));
    }
    QString selected() { return QString::fromUtf8(c.get(kSelected).toString()); }
    Console& c = console();
};

}  // namespace

TEST_F(SceneConfirmation, StoreA05WritesTheBankSelectsItAndClosesTheKeyboard)
{
    const QStringList before = sceneFiles();
    openFromKeyboard(storeOptions("A05"));
    EXPECT_EQ(QStringLiteral("Store to Scene Memory #A05?"), view()->message());
    EXPECT_TRUE(button("OKButton")->isVisible());
    EXPECT_TRUE(button("CancelButton")->isVisible());
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringLiteral("Opening Ü"), titleOf("A05"));
    EXPECT_EQ(QStringLiteral("A05"), selected());
    EXPECT_EQ(QStringList{"WMID_STORED_SCENE"}, c.warnings.ids);
    EXPECT_EQ(QStringList{"SCENE Stored"}, c.warnings.texts);
    EXPECT_TRUE(closedOn("LayerIncoming"));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_TRUE(waitFor([&] { return sceneFiles() != before; })) << "no scene file changed";
}

TEST_F(SceneConfirmation, AProtectedSceneIsNotStoredOverAndNamedReadOnly)
{
    MMSFUNC::ISceneList* bank = sceneBank(0);
    ASSERT_EQ(0u, bank->store("A05", "Kept", "", nullptr, 0, 0, nullptr, nullptr));
    // As the scene page protects a scene: the edit's end writes the file, so
    // the folder's late notice of the store reads the flag back in.
    auto protect = [&](unsigned char on) {
        const MMSFUNC::ListItemHandle handle = bank->find("A05");
        return bank->beginEditPrm(handle) | bank->setInfoPrm(handle, "Info/Protect", nullptr, 0, JVariant(on), 0) |
               bank->endEditPrm(handle);
    };
    ASSERT_EQ(0u, protect(1));
    c.settle();
    // Names only: a refused store leaves the bank's files as they are.
    auto names = [] {
        QStringList paths;
        for (const QString& entry : sceneFiles()) {
            paths << entry.section(QLatin1Char(' '), 0, -3);
        }
        return paths;
    };
    const QStringList before = names();
    const QString file = QString::fromStdString(bank->fileName(bank->find("A05")));
    c.warnings.clear();
    openFromKeyboard(storeOptions("A05"));
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringList{"WMID_READONLY_SCENE"}, c.warnings.ids);
    EXPECT_EQ(QStringList{"SCENE #A05 is Read Only!"}, c.warnings.texts);
    EXPECT_EQ(QStringLiteral("Kept"), titleOf("A05"));
    EXPECT_EQ(before, names());
    EXPECT_EQ(file, QString::fromStdString(bank->fileName(bank->find("A05"))));
    EXPECT_EQ(QStringLiteral("View_KeyboardScene"), c.current("LayerIncoming"));
    ASSERT_EQ(0u, protect(0));
}

TEST_F(SceneConfirmation, FailedStoreKeepsTheKeyboardOpen)
{
    // A number no bank has: the scene list refuses it.
    // The bank's folder gone: the scene cannot be written.
    const QString folder = QString::fromStdString(c.folder.user) + QStringLiteral("/SceneList/BankA");
    ASSERT_TRUE(QDir(folder).exists()) << folder.toStdString();
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral("_away")));
    openFromKeyboard(storeOptions("A05"));
    tap(button("OKButton"));
    EXPECT_TRUE(QDir().rename(folder + QStringLiteral("_away"), folder));
    c.settle();
    EXPECT_EQ(QStringList{"WMID_CANNOT_STORE"}, c.warnings.ids);
    EXPECT_EQ(QStringLiteral("A00"), selected());
    EXPECT_TRUE(titleOf("A05").isEmpty());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_EQ(QStringLiteral("View_KeyboardScene"), c.current("LayerIncoming"));
}

TEST_F(SceneConfirmation, CancelLeavesTheKeyboardAndTheBank)
{
    openFromKeyboard(storeOptions("A06"));
    tap(button("CancelButton"));
    c.settle();
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_EQ(QStringLiteral("View_KeyboardScene"), c.current("LayerIncoming"));
    EXPECT_TRUE(titleOf("A06").isEmpty());
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}

TEST_F(SceneConfirmation, ViewToCloseWithoutItsLayerStaysOpen)
{
    QMap<QString, QVariant> options = storeOptions("A07");
    options.remove(QStringLiteral("_RequestCloseLayer"));
    openFromKeyboard(options);
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringLiteral("Opening Ü"), titleOf("A07"));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_EQ(QStringLiteral("View_KeyboardScene"), c.current("LayerIncoming"));
}

TEST_F(SceneConfirmation, OptionsItCannotServeAreRefusedBeforeTheLayer)
{
    const QMap<QString, QVariant> refused[] = {
        storeOptions(""),
        opts({{"_Mode", QStringLiteral("Store")}, {"_Number", QStringLiteral("A01")}}),
        opts({{"_Mode", QStringLiteral("delete")}, {"_Title", QStringLiteral("No handle")}}),
        opts({{"_Number", QStringLiteral("A01")}}),
    };
    for (const QMap<QString, QVariant>& options : refused) {
        EXPECT_FALSE(c.open("View_ConfirmScene", options)) << options.value("_Mode").toString().toStdString();
        EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
    }
}

TEST_F(SceneConfirmation, RecallSelectsTheSceneAndAFailedOneIsReported)
{
    showToolBar();
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A03", "Act two", ""));
    selectA00();
    const MMSFUNC::ListItemHandle handle = SceneItemCacheList::getHandle(JVariant("A03", 8));
    ASSERT_TRUE(handle.isValid());
    ASSERT_TRUE(openRecall("A03", handle));
    EXPECT_EQ(QStringLiteral("Recall Scene #A03?"), view()->message());
    tap(button("OKButton"));
    c.settle();
    // The selection follows the recall once it has taken place.
    EXPECT_TRUE(waitFor([&] { return selected() == QStringLiteral("A03"); })) << selected().toStdString();
    EXPECT_EQ(QStringList{"WMID_RECALLED_SCENE"}, c.warnings.ids);
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    c.warnings.clear();

    ASSERT_TRUE(openConfirmation("View_ConfirmScene", opts({{"_Mode", QStringLiteral("recall")},
                                                            {"_Bank", 0},
                                                            {"_Number", QStringLiteral("A04")}})));
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringList{"WMID_CANNOT_RECALL"}, c.warnings.ids);
    EXPECT_EQ(QStringList{"Cannot Recall!"}, c.warnings.texts);
    EXPECT_EQ(QStringLiteral("A03"), selected());
}

// A recall that does not take place: the scene deleted (from the other bank
// page, or over the link) while its recall is being confirmed, or by a
// delete the device-control thread runs ahead of the recall OK queued, or
// its file damaged. OK recalls nothing and says so once; the selection and
// the last scene stay where they were instead of moving to that slot.
TEST_F(SceneConfirmation, ARecallThatDoesNotTakePlaceSelectsNothing)
{
    showToolBar();
    const char* const level = "/Mixing/InputChannel:0/Fader:0/Level:0";
    enum Fault { NONE, DELETED_WHILE_OPEN, DELETED_AHEAD_OF_THE_RECALL, DAMAGED };
    const struct {
        const char* name;
        Fault fault;
        int level;
        const char* selected;
        const char* last;
        const char* warning;
    } cases[] = {{"kept", NONE, -1000, "A12", "A12", "WMID_RECALLED_SCENE"},
                 {"deleted while open", DELETED_WHILE_OPEN, -2000, "A00", "A13", "WMID_CANNOT_RECALL"},
                 {"deleted ahead of the recall", DELETED_AHEAD_OF_THE_RECALL, -2000, "A00", "A13",
                  "WMID_CANNOT_RECALL"},
                 {"damaged", DAMAGED, -2000, "A00", "A13", "WMID_CANNOT_RECALL"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(0u, c.set(level, JVariant(-1000)));
        ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A12", "Twelve", ""));
        ASSERT_EQ(0u, c.set(level, JVariant(-2000)));
        // The scene recalled last is another one.
        ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A13", "Thirteen", ""));
        selectA00();
        const MMSFUNC::ListItemHandle handle = SceneItemCacheList::getHandle(JVariant("A12", 8));
        ASSERT_TRUE(handle.isValid());
        if (k.fault == DAMAGED) {
            damage(handle);
            c.settle();
        }
        ASSERT_TRUE(openRecall("A12", handle));
        if (k.fault == DELETED_WHILE_OPEN) {
            ASSERT_EQ(0u, SceneItemCacheList::remove(SceneItemCacheList::BANK_A, handle));
            c.settle();
        }
        ControlHeld held(c);
        if (k.fault == DELETED_AHEAD_OF_THE_RECALL) {
            // The delete waits on the device-control thread when OK queues
            // the recall behind it.
            held.hold([&] { EXPECT_EQ(0u, sceneBank(0)->remove(handle)); });
            ASSERT_TRUE(sceneBank(0)->isValid(handle));
        }
        c.warnings.clear();
        tap(button("OKButton"));
        held.release();
        c.settle();
        if (k.fault == NONE) {
            EXPECT_TRUE(waitFor([&] { return selected() == QString::fromLatin1(k.selected); }));
        }
        EXPECT_EQ(QStringList{k.warning}, c.warnings.ids);
        EXPECT_EQ(k.level, c.get(level).toInt32());
        EXPECT_EQ(QString::fromLatin1(k.selected), selected());
        EXPECT_EQ(QString::fromLatin1(k.last), QString::fromUtf8(c.get(kLastScene).toString()));
        if (k.fault == DELETED_WHILE_OPEN || k.fault == DELETED_AHEAD_OF_THE_RECALL) {
            EXPECT_FALSE(sceneBank(0)->isValid(handle));
        }
        EXPECT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_F(SceneConfirmation, DeleteShowsTheTitleAndRemovesTheScene)
{
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_B, "B10", "Encore", ""));
    const MMSFUNC::ListItemHandle handle = SceneItemCacheList::getHandle(JVariant("B10", 8));
    ASSERT_TRUE(handle.isValid());
    ASSERT_TRUE(openConfirmation("View_ConfirmScene", opts({{"_Mode", QStringLiteral("delete")},
                                                            {"_Bank", 1},
                                                            {"_Title", QStringLiteral("Encore")},
                                                            {"_Handle", QVariant::fromValue(handle)}})));
    EXPECT_EQ(QStringLiteral("Delete?\nEncore"), view()->message());
    tap(button("OKButton"));
    c.settle();
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_DELETE"}, c.warnings.ids);
    EXPECT_TRUE(titleOf("B10").isEmpty());
    EXPECT_EQ(QStringLiteral("A00"), selected());
}
