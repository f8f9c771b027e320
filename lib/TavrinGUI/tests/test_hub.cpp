// The GUI hub on its own: pending events, messages, warnings, page
// tracking, last modules and save/load progress.
#include "HubTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <thread>

#include "../../TavrinCore/tests/TavrinTestConsole.h"
#include "FaderBank/faderbank_DCAChList.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningRequest.h"

using namespace hubtest;

namespace {

// Builds a user message the way the hub receives them: the command name under "CommandName", then
// the given pairs as further data. The id stays 0 unless a case wants to show that it matters.
TMS::AbstractMessage command(const char* name, std::initializer_list<std::pair<const char*, const char*>> data,
                             unsigned int id = 0)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, id);
    (void)message.addData("CommandName", name);
    for (const auto& d : data) {
        (void)message.addData(d.first, d.second);
    }
    return message;
}

// Picks the view events out of a page's notes in the order they came, leaving out other
// notifications. A page that does not exist gives an empty list instead of a crash.
QStringList viewEvents(Page* p)
{
    QStringList events;
    if (p != nullptr) {
        for (const auto& note : p->notes) {
            if (note.contains("_View_Event")) {
                events << note.value("_View_Event").toString();
            }
        }
    }
    return events;
}

}  // namespace

TEST_F(HubFixture, PendingEventsCoalescePerPeriodInAscendingOrder)
{
    // Flags 8 and 31 are refused at once; 0, 2 and 5 below are taken.
    EXPECT_EQ(0x80000000u, hub.triggerEventFlag(8));
    EXPECT_EQ(0x80000000u, hub.triggerEventFlag(31));
    // Flag 0 is raised three times and must be handled once. The flags are raised in the order 0,
    // 5, 2 but logged as param, scenes, project, which is 0, 2, 5: the handling goes by number,
    // not by time of arrival.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0u, hub.triggerEventFlag(0));
    }
    EXPECT_EQ(0u, hub.triggerEventFlag(5));
    EXPECT_EQ(0u, hub.triggerEventFlag(2));
    ASSERT_TRUE(waitFor([&] { return log().size() == 3; }));
    QTest::qWait(100);  // further drains find nothing
    EXPECT_EQ((QStringList{"param", "scenes", "project"}), log());

    log().clear();
    // onReceiveEvent acts during the call, unlike the pending flags, so the log can be read
    // without waiting.
    EXPECT_EQ(0u, hub.onReceiveEvent(16));
    EXPECT_EQ(0u, hub.onReceiveEvent(9));  // logged, nothing else
    EXPECT_EQ(0u, hub.onReceiveEvent(1));
    EXPECT_EQ((QStringList{"local 16", "recalled"}), log());
}

TEST_F(HubFixture, DiagnosisMessagesReachTheCurrentViewsOnlyForKnownCommands)
{
    (void)hub.openView("View_Overview", none);
    (void)hub.openView("View_ServiceScene", none);
    // A case names a message and the events that both open views must receive. Target "All" gives
    // two events for each view, "Current" one. A Backup needs the right Reason besides its Target,
    // and the same "All" message under id 0x10000000 gives nothing.
    struct Case {
        TMS::AbstractMessage message;
        QStringList events;  // per view: the course has no diagnosis layers
    } cases[] = {
        {command("Re:Initialize", {{"Target", "All"}}), {"InitializeAllMemories", "InitializeAllMemories"}},
        {command("Re:Initialize", {{"Target", "Current"}}), {"InitializeCurrentMemories"}},
        {command("Re:Initialize", {{"Target", "HL12-R"}}), {"InitializeSlot"}},
        {command("Re:Backup", {{"Target", "System"}, {"Reason", "FaderCalib"}}),
         {"BackupFaderCalib", "BackupFaderCalib"}},
        {command("Re:Initialize", {{"Target", "System"}}), {}},
        {command("Re:Backup", {{"Target", "System"}, {"Reason", "Other"}}), {}},
        {command("Re:Initialize", {{"Target", "All"}}, 0x10000000u), {}},
        {command("Other", {}), {}},
    };
    for (Case& c : cases) {
        // Opening the views and the case before leave notes behind, so both pages start empty.
        page(overview)->notes.clear();
        page(service)->notes.clear();
        // The qualified name calls this class's own handler directly, past any override in the hub
        // used for testing.
        hub.TAVRIN::TavrinGUISystem::onReceiveMessage(c.message);
        // The events reach the pages through the event queue, so it has to be emptied before the
        // notes are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(c.events, viewEvents(page(overview))) << c.message.data("CommandName").toString();
        EXPECT_EQ(c.events, viewEvents(page(service))) << c.message.data("CommandName").toString();
    }
}

TEST_F(HubFixture, WarningsChooseLineOrPopupAndExpire)
{
    WMSG::WarningManager* manager = WMSG::WarningManager::getInstance();
    // The two signals are watched apart: one for a message to show in the bar, the other for the
    // bar becoming empty again.
    QSignalSpy line(&hub, &TAVRIN::TavrinGUISystem::notifyWarningMessage);
    QSignalSpy emptied(&hub, &TAVRIN::TavrinGUISystem::emptiedWarningMessage);
    (void)hub.updateWarningMessage();
    // The update before this may have signalled something left from the start, so the count begins
    // again at zero.
    line.clear();

    // A line message (1000 ms) only signals the message bar, then expires.
    ASSERT_EQ(0u, WMSG::requestWarningMessage("WMID_FILE_SAVE_FINISH"));
    EXPECT_EQ(0u, hub.updateWarningMessage());
    EXPECT_EQ(1, line.count());
    EXPECT_EQ(0u, hub.updateWarningMessage());  // no change, no signal
    EXPECT_EQ(1, line.count());
    // Each poll runs the update itself and then looks at the count, so that the expiry is noticed
    // without relying on a timer.
    ASSERT_TRUE(waitFor([&] { return (hub.updateWarningMessage(), emptied.count() == 1); }));
    EXPECT_TRUE(hub.openedViews().empty());

    // Pop-ups: the highest level decides, with its display style.
    struct Case {
        const char* id;
        int style;
    } cases[] = {{"WMID_FILE_FORMAT_ERROR", 1}, {"WMID_MEMORYCHECKSUM_ERROR", 2}, {"WMID_MACADDRESS_ERROR", 2}};
    // No pop-up is dismissed between the cases, so they pile up in the manager. The view opened
    // last must carry the display style of the one that now ranks highest.
    for (const Case& c : cases) {
        ASSERT_EQ(0u, WMSG::requestWarningMessage(c.id)) << c.id;
        EXPECT_EQ(0u, hub.updateWarningMessage());
        ASSERT_FALSE(hub.openedViews().empty());
        const auto last = hub.openedViews().back();
        EXPECT_EQ(QString("View_ConfirmWarning"), last.first);
        EXPECT_EQ(c.style, last.second.value("_Level").toInt()) << c.id;
    }
    char id[40] = {0};
    ASSERT_EQ(0u, manager->getPriorPopupId(id, sizeof(id)));
    EXPECT_STREQ("WMID_MACADDRESS_ERROR", id);
    // Raising the lower one again still shows the highest.
    ASSERT_EQ(0u, WMSG::requestWarningMessage("WMID_MEMORYCHECKSUM_ERROR"));
    (void)hub.updateWarningMessage();
    char text[128] = {0};
    unsigned int level = 0, time = 0;
    // The text is fetched by id from the manager and compared with what the view was given. This
    // shows that raising the lower message again opened the view with the higher one's text.
    ASSERT_EQ(0u, manager->getMessage(level, time, text, sizeof(text), "WMID_MACADDRESS_ERROR"));
    EXPECT_EQ(text, hub.openedViews().back().second.value("_Message").toString());
}

TEST(HubLevels, LevelToDisplayStyle)
{
    // The rows sit on both sides of each step. Below 10 the style goes from 0 to 1 at level 3 and
    // to 2 at level 5; at 10 it falls back to 0, then becomes 1 at 20 and 2 at 30.
    const struct {
        unsigned int level;
        int style;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 0}, {12, 0}, {19, 0},
                 {20, 1}, {25, 1}, {29, 1}, {30, 2}, {32, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.style, TAVRIN::TavrinGUISystem::level2type(c.level)) << c.level;
    }
}

TEST_F(HubFixture, PageTrackingAndPageNotifications)
{
    (void)hub.openView("View_Overview", none);
    EXPECT_EQ(QString("View_Overview"), hub.mainLayerViewName());
    EXPECT_EQ(QString("View_Overview"), hub.lastHomeViewName());
    (void)hub.openView("View_ChView", none);
    EXPECT_EQ(QString("View_ChView"), hub.mainLayerViewName());
    // View_ChView takes over the main layer but does not count as a home view, so the two names
    // part here.
    EXPECT_EQ(QString("View_Overview"), hub.lastHomeViewName());

    page(chView)->notes.clear();
    (void)hub.openView("View_ServiceScene", none);
    QCoreApplication::processEvents();
    bool seen = false;
    // The page may hold other notes as well, so the one wanted is searched for; the flag makes the
    // test fail if it never came.
    for (const auto& note : page(chView)->notes) {
        if (note.value("_NotificationType").toString() == "_PageChanged" &&
            note.value("_ViewName").toString() == "View_ServiceScene") {
            EXPECT_EQ(QString("_Opened"), note.value("_OpenClose").toString());
            EXPECT_EQ(QString("LayerService"), note.value("_LayerName").toString());
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
    // Closing a main view keeps the names.
    (void)hub.closeView("LayerMain", "View_ChView");
    EXPECT_EQ(QString("View_ChView"), hub.mainLayerViewName());

    // The call depends on the layer it is given: LayerChView is refused, LayerHelp accepted.
    EXPECT_EQ(0x80000000u, hub.hidePopupMenuOnLowerLayers("LayerChView"));
    EXPECT_EQ(0u, hub.hidePopupMenuOnLowerLayers("LayerHelp"));
}

TEST_F(HubFixture, LastModulePerCategory)
{
    // One start value for each category, by index from 0 to 14.
    const int initial[] = {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0, 0, 8, 1, 0x7FFFFFFF, 2, 2, 0x7FFFFFFF, 2, 3, 2};
    for (unsigned int c = 0; c < 15; ++c) {
        EXPECT_EQ(static_cast<unsigned int>(initial[c]), hub.getLastModule(c)) << c;
    }
    EXPECT_EQ(0u, hub.setLastModule(3, 21));
    EXPECT_EQ(21u, hub.getLastModule(3));
    // Module 22 is not stored although the call returns 0, so the result does not tell a caller
    // whether the value was kept. 0x7FFFFFFF, though far larger, is stored.
    EXPECT_EQ(0u, hub.setLastModule(3, 22));  // ignored
    EXPECT_EQ(21u, hub.getLastModule(3));
    EXPECT_EQ(0u, hub.setLastModule(3, 0x7FFFFFFF));
    EXPECT_EQ(0x7FFFFFFFu, hub.getLastModule(3));
    // Category 15 is one past the end: setting fails, and reading gives 0x7FFFFFFF instead of
    // reaching outside the table.
    EXPECT_EQ(0x80000000u, hub.setLastModule(15, 1));
    EXPECT_EQ(0x7FFFFFFFu, hub.getLastModule(15));
}

TEST_F(HubFixture, SaveLoadProgressFromAnotherThread)
{
    (void)hub.openView("View_Overview", none);
    (void)hub.openView("View_ConfirmProgressBarSaveLoad", none);
    // The notes that come from opening the views are delivered first and then cleared, so only the
    // progress notes are counted.
    QCoreApplication::processEvents();
    page(overview)->notes.clear();
    page(progress)->notes.clear();
    std::thread device([this] {
        (void)hub.notifySaveLoadStatus(1, 5, 10, "show.zqf", "Saving", false, 0);
        (void)hub.notifySaveLoadStatus(0, 0, 0, "show.zqf", nullptr, true, 0x80000003u);
    });
    // Both calls are finished before the queue is emptied on this thread. The pages are thus
    // touched here only, never while the other thread is still running.
    device.join();
    QCoreApplication::processEvents();
    auto progressNotes = [](Page* p) {
        std::vector<QMap<QString, QVariant>> out;
        for (const auto& note : p->notes) {
            if (note.value("_NotificationType").toString() == "_ProgressSaveLoad") {
                out.push_back(note);
            }
        }
        return out;
    };
    const auto onProgress = progressNotes(page(progress));
    // The step goes to the progress page alone, and the stop with its error goes to both pages,
    // which makes two notes here and one on the overview.
    ASSERT_EQ(2u, onProgress.size());  // the step, then the error to every view
    EXPECT_EQ(1u, onProgress[0].value("_Type").toUInt());
    EXPECT_EQ(5u, onProgress[0].value("_Current").toUInt());
    EXPECT_EQ(10u, onProgress[0].value("_Max").toUInt());
    EXPECT_EQ(QString("Saving"), onProgress[0].value("_Message").toString());
    EXPECT_EQ(QString("show.zqf"), onProgress[0].value("_FileName").toString());
    EXPECT_FALSE(onProgress[0].value("_IsStopped").toBool());
    const auto onMain = progressNotes(page(overview));
    ASSERT_EQ(1u, onMain.size());
    EXPECT_EQ(0x80000003u, onMain[0].value("_Result").toUInt());
    EXPECT_TRUE(onMain[0].value("_IsStopped").toBool());
    // The stop was sent with zero counts and no message, and these keys are missing from its note
    // altogether. A page has to check for them before reading.
    EXPECT_FALSE(onMain[0].contains("_Current") || onMain[0].contains("_Max") || onMain[0].contains("_Message"));
}

TEST_F(HubFixture, FxEditLedsFollowTheStatus)
{
    // The status is a plain value and not a set of bits: 1 lights the first LED, 2 the second, but
    // 3 lights neither.
    const struct {
        unsigned int status;
        bool led0, led1;
    } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}};
    for (const auto& c : cases) {
        hub.fxStatus = c.status;
        EXPECT_EQ(0u, hub.updateLED());
        EXPECT_EQ(c.led0, hub.leds[0]) << c.status;
        EXPECT_EQ(c.led1, hub.leds[1]) << c.status;
    }
}

TEST_F(HubFixture, WithoutModelCoresParameterAccessFails)
{
    // A failed read shows as an invalid value and a failed write as 0x80000000, while a parameter
    // change with nothing behind it is still accepted with 0.
    EXPECT_FALSE(hub.getModelValue("/ConsoleSetup/Common:0/SelectedCH:0").isValid());
    EXPECT_EQ(0x80000000u, hub.setModelValue("/ConsoleSetup/Common:0/SelectedCH:0", JVariant(1u)));
    EXPECT_EQ(0u, hub.onChangeMMSParam());
    EXPECT_EQ(0x80000000u, hub.updateFrameRate());
    EXPECT_EQ(0x80000000u, hub.UDKeyRefreshAllKeys());
}

// The tree taken down and built again under the hub (a project load): the
// fader-bank DCA lists the hub bound read and observe the new tree.
TEST_F(HubFixture, DCAListsFollowATreeBuiltAgain)
{
    using TAVRIN::TavrinChInfo;
    FaderBank::DCAChList& list = FaderBank::DCAChList::getInstance();
    ASSERT_EQ(0u, list.initialize());  // the program's earlier hubs closed it
    // Held as a pointer because the console is released and fetched again further down, and a
    // reference could not be moved to the new one.
    tavrintest::Console* console = &tavrintest::Console::get(tavrintest::editorRoots());
    (void)hub.facadeCollection().initialize("GUI", nullptr);
    // Assigns an input channel to DCA group 5, passes the change through the hub and brings the
    // lists up to date. The console pointer is captured by reference, so the second call writes to
    // the new tree. A failed assertion in here leaves only the lambda, not the test.
    auto assigned = [&](unsigned int channel) {
        // Only the top bit marks a failure, so other non-zero results of the write are let
        // through.
        ASSERT_EQ(0u, console->set("Mixing", "InputChannel/DCAGroup/Assign", {channel, 5, 0}, JVariant(1u)) &
                          0x80000000u);
        (void)hub.onChangeMMSParam();
        ASSERT_EQ(0u, list.update());
    };
    ASSERT_EQ(0u, hub.onChangeMMSStatus(TAVRIN::MMSSTAT_READY));
    assigned(2);
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 2, false)}),
              list.getDCAStripChList(5));

    // The hub is told before the tree goes, so that it can let go of the old tree while it still
    // exists.
    ASSERT_EQ(0u, hub.onChangeMMSStatus(TAVRIN::MMSSTAT_RELEASING));
    tavrintest::Console::release();
    console = &tavrintest::Console::get(tavrintest::editorRoots());
    ASSERT_EQ(0u, hub.onChangeMMSStatus(TAVRIN::MMSSTAT_READY));
    assigned(6);  // the new tree starts from its defaults
    // Only channel 6 may be listed. Channel 2 showing up would mean the list still held what it
    // had read from the old tree.
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 6, false)}),
              list.getDCAStripChList(5));

    ASSERT_EQ(0u, hub.onChangeMMSStatus(TAVRIN::MMSSTAT_RELEASING));
    tavrintest::Console::release();
}
