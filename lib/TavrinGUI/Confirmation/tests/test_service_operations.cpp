// The network, quick-config and recorder confirmations on a running console
// core, the recorder's list and host being fakes (the editor runs none).
#include "OperationTestSupport.h"

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinGUI/Confirmation/View_ConfirmServices.h"
#include "TavrinGUI/Entry/RecorderItemCacheList.h"
#include "UI/GUIWidget/PALabel.h"

using namespace optest;
using TAVRIN::RecorderItemCacheList;
using TAVRIN::View_AbstractConfirmation;

namespace {

// Records what the recorder view asks for and plays the list's signals on demand, so a test can
// watch both directions. Deletes and recordings are kept in order of arrival, and their result
// comes from answer.
class FakeList : public RecorderItemCacheList {
public:
    unsigned int changeFileName(const char*, const char*) override { return 0x80000000u; }
    unsigned int makeDir(const char*) override { return 0x80000000u; }
    unsigned int deleteFile(const char* name) override
    {
        deleted << QString::fromUtf8(name);
        return answer;
    }
    unsigned int startRecording(TRANSPORT_COMMAND command) override
    {
        recordings << command;
        return answer;
    }
    int getFileIndex(const QString&, Qt::CaseSensitivity) const override { return -1; }
    void blink(bool on) { emit blinkRecPrepare(on); }
    void report(int type) { emit notifyRecPlay(type); }
    // QObject::receivers is protected, so the count has to be taken inside a subclass. It tells
    // how many connections notifyRecPlay still has.
    int listeners() const { return receivers(SIGNAL(notifyRecPlay(int))); }
    QStringList deleted;
    QList<unsigned int> recordings;
    // Returned by deleteFile and startRecording. With 0 the operation passes; the refusal test
    // sets 1 to bring up WMID_OPERATION_FAILED.
    unsigned int answer = 0;
};

// Recorder data whose transport the test sets.
class FakeRecorderData : public RecPlay::RecPlayData {
public:
    FakeRecorderData() : RecPlay::RecPlayData(nullptr, RecPlay::RecPlayData::kNoLimit) {}
    RecPlay::RECPLAY_HOST_STATE getState() const override { return RecPlay::RECPLAY_HOST_MAIN; }
    RecPlay::RECPLAY_MODE getMode() const override { return RecPlay::RECPLAY_MODE_USB; }
    RecPlay::TRANSPORT getTransport() const override { return RecPlay::TRANSPORT(transport); }
    // Kept as a plain number and cast in getTransport, so a test can set a state by value. It must
    // be set before the list's signal is emitted, since the signal itself carries no transport.
    unsigned int transport = 1;
};

// Accepts callbacks without keeping them, so this host never calls back. State changes are played
// through the list's signals instead, with the transport read from data.
class FakeRecorder : public RecPlay::RecPlayHost {
public:
    uint32_t registCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    uint32_t unregistCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    RecPlay::IRecPlayData* getRecPlayData() const override { return &data; }
    uint32_t requestSetVBUS(bool) override { return 0; }
    // getRecPlayData is const but answers a non-const pointer, which only a mutable member allows.
    mutable FakeRecorderData data;
};

// Installs the two fakes as the global list and host around each test. They are members of the
// fixture and die with it, so the global pointers must be cleared in TearDown.
class ServiceConfirmation : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        RecorderItemCacheList::setInstancePtr(&list);
        TAVRIN::TavrinRecPlayFacade::setHost(&recorder);
    }
    void TearDown() override
    {
        // The layers are closed while the fakes are still installed, so a view that turns to the
        // list or host while closing still finds them. Clearing the pointers first would take them
        // away from an open view.
        for (const char* layer : {"LayerConfirmation", "LayerIncoming", "LayerService"}) {
            c.close(layer);
            EXPECT_TRUE(closedOn(layer)) << layer;
        }
        TAVRIN::TavrinRecPlayFacade::setHost(nullptr);
        RecorderItemCacheList::setInstancePtr(nullptr);
        c.reset();
    }
    View_AbstractConfirmation* recorderView() { return shownOp<View_AbstractConfirmation>("View_ConfirmRecorder"); }
    // Needs an open recorder view, as the pointer is used unchecked. Events are processed after
    // the tap so that queued work has run before the test looks at the results.
    void ok()
    {
        tap(buttonOf(*recorderView(), "OKButton"));
        QCoreApplication::processEvents();
    }
    FakeList list;
    FakeRecorder recorder;
    Console& c = optest::opConsole();
};

// Gives only the mode and the edit kind. Tests add what the kind needs, such as _RecCommand for
// "recording" or _FileName for "rename".
QMap<QString, QVariant> editWarning(const char* edit)
{
    return opts({{"_Mode", QStringLiteral("warningEditMakingList")}, {"_EditMode", QString::fromLatin1(edit)}});
}

}  // namespace

TEST_F(ServiceConfirmation, DeleteQuestionCutsALongNameWithTwoDots)
{
    const QString name = QStringLiteral("A very long recording name that goes on and on and on.wav");
    ASSERT_TRUE(openOn("View_ConfirmRecorder", opts({{"_Mode", QStringLiteral("confirmDeleteFile")}, {"_FileName", name}})));
    const QStringList lines = recorderView()->message().split('\n');
    ASSERT_EQ(2, lines.size());
    EXPECT_EQ(QStringLiteral("Delete?"), lines[0]);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("..")));
    // With the two dots taken off, the rest of the line must be an unchanged beginning of the
    // name.
    EXPECT_TRUE(name.startsWith(lines[1].left(lines[1].size() - 2)));
    // The question keeps the layout's label and font.
    auto* label = recorderView()->findChild<UIWidgets::PALabel*>(QStringLiteral("MessageLabel"));
    EXPECT_EQ(QRect(56, 69, 320, 54), label->geometry());
    EXPECT_EQ(12u, label->titleFontId());
    ok();
    // Only the displayed name is shortened: the list must be given the full one, or the wrong file
    // would be asked for.
    EXPECT_EQ(QStringList({name}), list.deleted);
    EXPECT_EQ(QStringList(), raised());
}

TEST_F(ServiceConfirmation, ARefusedDeleteOrRecordingIsTold)
{
    // One refusal value serves both halves of the test, as deleteFile and startRecording return
    // the same field.
    list.answer = 1;
    ASSERT_TRUE(openOn("View_ConfirmRecorder",
                       opts({{"_Mode", QStringLiteral("confirmDeleteFile")}, {"_FileName", QStringLiteral("a.wav")}})));
    ok();
    EXPECT_EQ(QStringList({"WMID_OPERATION_FAILED"}), raised());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    // The warning from the delete is dropped here, so the last check proves that the recording
    // raised its own.
    c.warnings.clear();
    QMap<QString, QVariant> options = editWarning("recording");
    // The command number must reach startRecording unchanged, which is checked through
    // list.recordings.
    options.insert("_RecCommand", 11u);
    ASSERT_TRUE(openOn("View_ConfirmRecorder", options));
    ok();
    EXPECT_EQ(QList<unsigned int>({11u}), list.recordings);
    EXPECT_EQ(QStringList({"WMID_OPERATION_FAILED"}), raised());
}

TEST_F(ServiceConfirmation, WarningIsWiderInTheSmallFontAndRenameOpensTheKeyboard)
{
    QMap<QString, QVariant> options = editWarning("rename");
    options.insert("_FileName", QStringLiteral("take1.wav"));
    ASSERT_TRUE(openOn("View_ConfirmRecorder", options));
    auto* label = recorderView()->findChild<UIWidgets::PALabel*>(QStringLiteral("MessageLabel"));
    // Ten pixels wider on both sides than the delete question: x runs from 46 to 386 instead of 56
    // to 376, so the centre stays at 216.
    EXPECT_EQ(QRect(46, 69, 340, 54), label->geometry());
    EXPECT_EQ(10u, label->titleFontId());
    ok();
    // The keyboard page may appear some time after the tap, so the test waits. The null check has
    // to come before opens is read.
    ASSERT_TRUE(waitFor([&] { return c.page("View_KeyboardRecorder") != nullptr && !c.page("View_KeyboardRecorder")->opens.empty(); }));
    const auto& opened = c.page("View_KeyboardRecorder")->opens.back();
    EXPECT_EQ(QStringLiteral("rename"), opened.value("_EditMode").toString());
    EXPECT_EQ(QStringLiteral("take1.wav"), opened.value("_FileName").toString());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
}

TEST_F(ServiceConfirmation, RecorderOptionsItCannotServeRefuseTheOpen)
{
    QMap<QString, QVariant> notNumber = editWarning("recording");
    notNumber.insert("_RecCommand", QStringLiteral("rec"));
    // In order: a command that is not a number, an unknown edit kind, no edit kind, a delete
    // without a file name, and an unknown mode. A refused open must also leave the layer empty.
    const QMap<QString, QVariant> refused[] = {notNumber,
                                               editWarning("move"),
                                               opts({{"_Mode", QStringLiteral("warningEditMakingList")}}),
                                               opts({{"_Mode", QStringLiteral("confirmDeleteFile")}}),
                                               opts({{"_Mode", QStringLiteral("other")}})};
    for (const auto& options : refused) {
        EXPECT_FALSE(c.open("View_ConfirmRecorder", options));
        EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
    }
}

TEST_F(ServiceConfirmation, RecorderReportsCloseItOnlyForTheirStates)
{
    ASSERT_TRUE(openOn("View_ConfirmRecorder", editWarning("makeDir")));
    // Report 1 with the transport still at its initial 1, and a blink that goes off, must both
    // leave the question open.
    list.report(1);
    list.blink(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(QStringLiteral("View_ConfirmRecorder"), c.current("LayerConfirmation"));
    recorder.data.transport = 0;
    list.report(2);
    EXPECT_EQ(QStringLiteral("View_ConfirmRecorder"), c.current("LayerConfirmation"));
    // The transport is set before the report, so a view that asks for it on the signal sees 3.
    // This pair closes the question, while transport 0 with report 2 did not.
    recorder.data.transport = 3;
    list.report(3);
    EXPECT_TRUE(closedOn("LayerConfirmation"));

    ASSERT_TRUE(openOn("View_ConfirmRecorder", editWarning("makeDir")));
    list.blink(true);
    EXPECT_TRUE(closedOn("LayerConfirmation"));

    ASSERT_TRUE(openOn("View_ConfirmRecorder", editWarning("makeDir")));
    // The same disconnect is sent for two connectors. _SaveLoad must leave the question standing,
    // and _RecPlay must close it.
    QMap<QString, QVariant> unplugged = opts({{"_NotificationType", QStringLiteral("_USBConnectionStatus")},
                                              {"_USBConnectorName", QStringLiteral("_SaveLoad")},
                                              {"_Status", QStringLiteral("_Disconnect")}});
    (void)c.hub.sendNotificationEvent(unplugged, QString(), QString(), false);
    EXPECT_EQ(QStringLiteral("View_ConfirmRecorder"), c.current("LayerConfirmation"));
    unplugged.insert("_USBConnectorName", QStringLiteral("_RecPlay"));
    (void)c.hub.sendNotificationEvent(unplugged, QString(), QString(), false);
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    // Closed, it hears the list no more.
    EXPECT_EQ(0, list.listeners());
}

TEST_F(ServiceConfirmation, QuickConfigLeadsToTheSlotSetup)
{
    ASSERT_TRUE(openOn("View_ConfirmQuickConfig"));
    View_AbstractConfirmation* view = shownOp<View_AbstractConfirmation>("View_ConfirmQuickConfig");
    // This view has a single visible button: CloseButton, titled "OK", while the real OKButton is
    // hidden. The test therefore taps CloseButton to go on to the slot setup.
    UIWidgets::PAButton* close = buttonOf(*view, "CloseButton");
    EXPECT_TRUE(close->isVisible());
    EXPECT_FALSE(buttonOf(*view, "OKButton")->isVisible());
    EXPECT_EQ(QStringLiteral("OK"), close->title());
    EXPECT_EQ(QRect(34, 69, 364, 54), view->findChild<QWidget*>(QStringLiteral("MessageLabel"))->geometry());
    tap(close);
    ASSERT_TRUE(waitFor([&] { return c.page("View_SettingSlotSetup") != nullptr && !c.page("View_SettingSlotSetup")->opens.empty(); }));
    EXPECT_EQ(QStringLiteral("View_SystemSettingMenu"),
              c.page("View_SettingSlotSetup")->opens.back().value("_LeftButton").toString());
}

TEST_F(ServiceConfirmation, NetworkOpensOnlyForDhcp)
{
    // Missing options and "ChangeStatic" are both refused, so "ChangeDHCP" is the one mode tried
    // here that opens the view.
    EXPECT_FALSE(c.open("View_ConfirmNetwork"));
    EXPECT_FALSE(c.open("View_ConfirmNetwork", opts({{"_ConfirmMode", QStringLiteral("ChangeStatic")}})));
    ASSERT_TRUE(openOn("View_ConfirmNetwork", opts({{"_ConfirmMode", QStringLiteral("ChangeDHCP")}})));
    EXPECT_EQ(QStringLiteral("IP Address is Changed. OK?"), shownOp<View_AbstractConfirmation>("View_ConfirmNetwork")->message());
    tap(buttonOf(*shownOp<View_AbstractConfirmation>("View_ConfirmNetwork"), "CancelButton"));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
}
