// The save/load progress on the console: the hub's progress notifications
// move its bar, the end shows " Done." for a second, an aborted, failed or
// refused operation closes it, and a real project save on the device-control
// thread drives it to the end, or ends it with its error on a full disk, as
// a load there does.
#include "ConfirmationTestSupport.h"
#include "OperationTestSupport.h"

#include <QFileInfo>

#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinGUI/Confirmation/View_ConfirmProgressBarSaveLoad.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"
#include "WMSG/WarningManager.h"
#include "zqtest/FileSizeLimit.h"

using namespace confirmtest;
using TAVRIN::View_ConfirmProgressBarSaveLoad;

namespace {

const unsigned int kFailure = 0x80000000u;

class Progress : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        *TAVRIN::TavrinFileListFacade::getSaveLoadAbortFlag() = false;
    }
    void TearDown() override
    {
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        *TAVRIN::TavrinFileListFacade::getSaveLoadAbortFlag() = false;
        c.reset();
    }
    View_ConfirmProgressBarSaveLoad* view() { return shown<View_ConfirmProgressBarSaveLoad>("View_ConfirmProgressBarSaveLoad"); }
    bool openSaving() { return openConfirmation("View_ConfirmProgressBarSaveLoad", opts({{"_Message", QStringLiteral("Saving...")}})); }
    UIWidgets::PAButton* closeButton() { return view()->findChild<UIWidgets::PAButton*>(QStringLiteral("CloseButton")); }
    // A step as the device-control thread reports it, through the hub.
    void step(unsigned int current, unsigned int maximum, bool stopped, unsigned int result = 0)
    {
        (void)c.hub.notifySaveLoadStatus(1, current, maximum, "show.zqf", "Writing", stopped, result);
        QCoreApplication::processEvents();
    }
    // The end of a save or load on a full disk: the progress gone without
    // " Done.", and the file's access error told once, in front until the
    // user closes it.
    void expectTheAccessErrorInsteadOfDone(const QPointer<View_ConfirmProgressBarSaveLoad>& shownView)
    {
        EXPECT_TRUE(shownView.isNull() || !shownView->message().endsWith(QStringLiteral(" Done.")));
        c.settle();
        EXPECT_EQ(QStringList{QStringLiteral("WMID_FILE_ACCESS_ERROR")}, c.warnings.ids);
        ASSERT_TRUE(waitFor([&] { return c.current("LayerConfirmation") == QStringLiteral("View_ConfirmWarning"); }));
        auto* warning = confirmtest::shown<TAVRIN::View_AbstractConfirmation>("View_ConfirmWarning");
        ASSERT_NE(nullptr, warning);
        EXPECT_EQ(QStringLiteral("Couldn't Access File."), warning->message());
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        EXPECT_TRUE(waitFor([&] { return !WMSG::WarningManager::getInstance()->hasMessage(); }));
    }
    // A show saved into the storage folder on the device-control thread,
    // its progress and messages gone.
    void saveShow(const char* name)
    {
        ASSERT_TRUE(openSaving());
        ASSERT_EQ(0u, TAVRIN::TavrinFileListFacade::saveProjectFile(c.folder.storage.c_str(), name, nullptr, nullptr));
        ASSERT_TRUE(waitFor([&] { return c.current("LayerConfirmation").isEmpty(); }));
        ASSERT_TRUE(closedOn("LayerConfirmation"));
        ASSERT_TRUE(waitFor([&] { return !WMSG::WarningManager::getInstance()->hasMessage(); }));
    }
    // A load from the storage folder while no file may grow past `room`,
    // until its progress has left; the progress it began with.
    void loadOnAFullDisk(const char* file, rlim_t room, QPointer<View_ConfirmProgressBarSaveLoad>& shownView)
    {
        ASSERT_TRUE(openConfirmation("View_ConfirmProgressBarSaveLoad",
                                     opts({{"_Message", QStringLiteral("Loading...")}})));
        shownView = view();
        c.warnings.clear();
        zqtest::FileSizeLimit full(room);
        ASSERT_TRUE(full.ok());
        ASSERT_EQ(0u, TAVRIN::TavrinFileListFacade::loadProjectFile(c.folder.storage.c_str(), file, nullptr));
        EXPECT_TRUE(waitFor([&] {
            return c.current("LayerConfirmation") != QStringLiteral("View_ConfirmProgressBarSaveLoad");
        }));
    }
    unsigned int position() { return view()->progressBar()->position(); }
    unsigned int resolution() { return view()->progressBar()->resolution(); }
    Console& c = console();
};

}  // namespace

TEST_F(Progress, OpensWithItsMessageAnEmptyBarAndAbort)
{
    ASSERT_TRUE(openSaving());
    EXPECT_EQ(QStringLiteral("Saving..."), view()->message());
    EXPECT_EQ(QStringLiteral(":/Common/Confirmation/cfm_icon_info"),
              view()->findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"))->title());
    EXPECT_EQ(0u, position());
    EXPECT_EQ(QRect(59, 110, 320, 16), view()->progressBar()->geometry());
    EXPECT_TRUE(closeButton()->isVisible());
    EXPECT_TRUE(closeButton()->isEnabled());
    EXPECT_EQ(QStringLiteral("Abort"), closeButton()->title());
    EXPECT_FALSE(view()->findChild<UIWidgets::PAButton*>(QStringLiteral("OKButton"))->isVisible());
    c.close("LayerConfirmation");
    ASSERT_TRUE(closedOn("LayerConfirmation"));
    ASSERT_TRUE(openConfirmation("View_ConfirmProgressBarSaveLoad"));
    EXPECT_EQ(QStringLiteral("Progressing..."), view()->message());
}

TEST_F(Progress, BarFollowsTheBytesDone)
{
    ASSERT_TRUE(openSaving());
    const struct {
        unsigned int current;
        unsigned int maximum;
        unsigned int percent;
    } cases[] = {{50, 200, 25},
                 // Several gigabytes: the product of bytes and 100 needs 64 bits.
                 {3000000000u, 4000000000u, 75},
                 {400000000u, 800000000u, 50},
                 // No total yet: nothing done, and no division by it.
                 {10, 0, 0},
                 {900, 600, 100}};
    for (const auto& row : cases) {
        step(row.current, row.maximum, false);
        EXPECT_EQ(row.percent * resolution() / 100, position()) << row.current << "/" << row.maximum;
    }
    EXPECT_EQ(QStringLiteral("Saving..."), view()->message());
}

TEST_F(Progress, CompleteShowsDoneForASecondThenCloses)
{
    ASSERT_TRUE(openSaving());
    QPointer<View_ConfirmProgressBarSaveLoad> shownView(view());
    step(200, 200, true);
    EXPECT_EQ(resolution(), position());
    EXPECT_EQ(QStringLiteral("Saving... Done."), view()->message());
    EXPECT_FALSE(closeButton()->isEnabled());
    EXPECT_EQ(QStringLiteral("View_ConfirmProgressBarSaveLoad"), c.current("LayerConfirmation"));
    ASSERT_TRUE(waitFor([&] { return c.current("LayerConfirmation").isEmpty(); }));
    EXPECT_TRUE(waitFor([&] {
        c.finishSlides();
        return shownView.isNull();
    }));
}

TEST_F(Progress, EmptyFileEndingWellIsComplete)
{
    ASSERT_TRUE(openSaving());
    step(0, 0, true);
    EXPECT_EQ(resolution(), position());
    EXPECT_EQ(QStringLiteral("Saving... Done."), view()->message());
}

TEST_F(Progress, AbortedFailedAndStoppedEndsCloseAtOnce)
{
    const struct {
        unsigned int current;
        unsigned int maximum;
        unsigned int result;
    } cases[] = {{100, 200, 0}, {0, 0, kFailure}};
    for (const auto& row : cases) {
        ASSERT_TRUE(openSaving());
        step(row.current, row.maximum, true, row.result);
        EXPECT_TRUE(c.current("LayerConfirmation").isEmpty()) << row.result;
        ASSERT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_F(Progress, FailureNotYetStoppedAndForeignNoticesChangeNothing)
{
    ASSERT_TRUE(openSaving());
    step(50, 200, false);
    const unsigned int before = position();
    step(0, 0, false, kFailure);
    EXPECT_EQ(before, position());
    EXPECT_EQ(QStringLiteral("View_ConfirmProgressBarSaveLoad"), c.current("LayerConfirmation"));
    QMap<QString, QVariant> usb = opts({{"_NotificationType", QStringLiteral("_USBConnectionStatus")},
                                        {"_USBConnectorName", QStringLiteral("_SaveLoad")},
                                        {"_Status", QStringLiteral("_Disconnect")}});
    EXPECT_EQ(UIWidgets::RES_NONE, view()->eventNotification(usb));
    usb.insert(QStringLiteral("_USBConnectorName"), QStringLiteral("_RecPlay"));
    EXPECT_EQ(UIWidgets::RES_IGNORED, view()->eventNotification(usb));
    QMap<QString, QVariant> missing = opts({{"_NotificationType", QStringLiteral("_ProgressSaveLoad")},
                                            {"_Type", 1u},
                                            {"_IsStopped", true},
                                            {"_Result", 0u}});
    EXPECT_EQ(UIWidgets::RES_IGNORED, view()->eventNotification(missing));
    view()->hide();
    EXPECT_EQ(UIWidgets::RES_IGNORED,
              view()->eventNotification(opts({{"_NotificationType", QStringLiteral("_USBConnectionStatus")},
                                              {"_USBConnectorName", QStringLiteral("_SaveLoad")}})));
    view()->show();
    EXPECT_EQ(before, position());
    EXPECT_EQ(QStringLiteral("View_ConfirmProgressBarSaveLoad"), c.current("LayerConfirmation"));
}

TEST_F(Progress, AbortRaisesTheFlagAndTheButtonWaits)
{
    ASSERT_TRUE(openSaving());
    tap(closeButton());
    EXPECT_TRUE(*TAVRIN::TavrinFileListFacade::getSaveLoadAbortFlag());
    EXPECT_FALSE(closeButton()->isEnabled());
    EXPECT_EQ(QStringLiteral("View_ConfirmProgressBarSaveLoad"), c.current("LayerConfirmation"));
    EXPECT_TRUE(waitFor([&] { return closeButton()->isEnabled(); }));
}

TEST_F(Progress, RefusedLoadIsHandedToTheSaveLoadConfirmation)
{
    ASSERT_TRUE(openConfirmation("View_ConfirmProgressBarSaveLoad", opts({{"_Message", QStringLiteral("Loading...")}})));
    MMSFUNC::LoadPreCheckResult estimate{};
    (void)c.hub.notifyLoadPreCheckResult(estimate);
    EXPECT_TRUE(waitFor([&] { return c.current("LayerConfirmation") == QStringLiteral("View_ConfirmSaveLoad"); }));
    const viewtest::Request* handed = c.hub.lastRequest("View_ConfirmSaveLoad");
    ASSERT_NE(nullptr, handed);
    EXPECT_EQ(QStringLiteral("loadOverflow"), handed->options.value("_Mode").toString());
    EXPECT_TRUE(handed->options.value("_EstimatedLoadResult").isValid());
}

TEST_F(Progress, ProjectSaveOnTheDeviceControlThreadRunsToDone)
{
    const QString folder = QString::fromStdString(c.folder.storage);
    ASSERT_TRUE(openSaving());
    QPointer<View_ConfirmProgressBarSaveLoad> shownView(view());
    ASSERT_EQ(0u, TAVRIN::TavrinFileListFacade::saveProjectFile(folder.toUtf8().constData(), "Progress", nullptr,
                                                                nullptr));
    EXPECT_TRUE(waitFor([&] {
        return !shownView.isNull() && shownView->message() == QStringLiteral("Saving... Done.");
    }));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Progress.zqf")).exists());
    EXPECT_TRUE(waitFor([&] { return c.current("LayerConfirmation").isEmpty(); }));
}

// The disk fills before the memory backup a save carries is written: the
// progress closes without " Done.", the user is told the file could not be
// written instead of "Saving Finished", and no show is written.
TEST_F(Progress, ASaveOnAFullDiskEndsWithItsErrorInsteadOfDone)
{
    (void)optest::opConsole();  // with the pop-up of warnings
    const QString folder = QString::fromStdString(c.folder.storage);
    const qint64 memory = QFileInfo(QString::fromStdString(c.folder.user + "/Current/CurrentBackupFile.bup")).size();
    ASSERT_GT(memory, 0);
    ASSERT_TRUE(openSaving());
    QPointer<View_ConfirmProgressBarSaveLoad> shownView(view());
    c.warnings.clear();
    {
        zqtest::FileSizeLimit full(static_cast<rlim_t>(memory / 2));
        ASSERT_TRUE(full.ok());
        ASSERT_EQ(0u, TAVRIN::TavrinFileListFacade::saveProjectFile(folder.toUtf8().constData(), "Full", nullptr,
                                                                    nullptr));
        // The error may take the layer straight from the progress.
        EXPECT_TRUE(waitFor([&] {
            return c.current("LayerConfirmation") != QStringLiteral("View_ConfirmProgressBarSaveLoad");
        }));
    }
    expectTheAccessErrorInsteadOfDone(shownView);
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/Full.zqf")).exists());
}

// The disk fills before a load can first write the current memory: the
// progress closes without " Done.", the user is told once that the file
// could not be reached, and the setting changed just before stays.
TEST_F(Progress, ALoadOnAFullDiskEndsWithItsErrorAndKeepsTheChanges)
{
    (void)optest::opConsole();  // with the pop-up of warnings
    const QString mode = QStringLiteral("/Setup/MixerConfiguration:0/Mode:0");
    const JVariant before = c.get(mode);
    ASSERT_EQ(0u, c.set(mode, JVariant(0u)));
    saveShow("Kept");
    const qint64 memory = QFileInfo(QString::fromStdString(c.folder.user + "/Current/CurrentBackupFile.bup")).size();
    ASSERT_GT(memory, 0);
    ASSERT_EQ(0u, c.set(mode, JVariant(1u)));
    QPointer<View_ConfirmProgressBarSaveLoad> shownView;
    loadOnAFullDisk("Kept.zqf", static_cast<rlim_t>(memory / 2), shownView);
    expectTheAccessErrorInsteadOfDone(shownView);
    EXPECT_EQ(1u, c.get(mode).toUInt32());
    EXPECT_EQ(0u, c.set(mode, before));
}

// The disk takes the memory backups a load writes first, but not a file
// of the show larger than they are: the progress closes without " Done.",
// the user is told once that the file could not be reached, and the
// setting changed just before stays.
TEST_F(Progress, ALoadOnADiskThatFillsAfterItsBackupEndsWithItsError)
{
    (void)optest::opConsole();  // with the pop-up of warnings
    const QString mode = QStringLiteral("/Setup/MixerConfiguration:0/Mode:0");
    const JVariant before = c.get(mode);
    const std::string user = c.folder.user;
    const qint64 fits =
        std::max(QFileInfo(QString::fromStdString(user + "/Current/CurrentBackupFile.bup")).size(),
                 QFileInfo(QString::fromStdString(user + "/CurrentList/CurrentListBackupFile.bup")).size()) +
        4096;
    const std::string large = user + "/Current/notes.bin";
    tavrintest::writeFile(large, std::string(static_cast<size_t>(4 * fits), 'n'));
    ASSERT_EQ(0u, c.set(mode, JVariant(0u)));
    saveShow("Large");
    ASSERT_EQ(0, std::remove(large.c_str()));
    ASSERT_EQ(0u, c.set(mode, JVariant(1u)));
    QPointer<View_ConfirmProgressBarSaveLoad> shownView;
    loadOnAFullDisk("Large.zqf", static_cast<rlim_t>(2 * fits), shownView);
    expectTheAccessErrorInsteadOfDone(shownView);
    EXPECT_EQ(1u, c.get(mode).toUInt32());
    EXPECT_FALSE(tavrintest::exists(large));
    EXPECT_EQ(0u, c.set(mode, before));
    EXPECT_EQ(0, std::remove((c.folder.storage + "/Large.zqf").c_str()));
}
