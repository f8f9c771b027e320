// Bookmark, scene, recorder and set-by-sel keys through panel events on the
// real hub and tree.
#include "KeysTestSupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyRecorder.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyScene.h"
#include "TavrinGUI/UserDefined/TavrinUDKeySetBySel.h"
#include "UI/GUIWidget/HUIEvent.h"

namespace udkeys {
namespace {

using TAVRIN::TavrinChInfo;
using UIWidgets::HUIButtonEvent;

// Two different scene numbers. The selected scene is what INC and DEC step and what RECALL and
// STORE act on; the last scene is where INC RECALL starts its search.
const char* const kSelectedScene = "/ConsoleSetup/Scene:0/SelectedScene:0";
const char* const kLastScene = "/Setup/Scene:0/LastScene:0";

// Tells whether the hub has recorded a request for the view, not whether the view is showing.
// Clear the requests first, or an earlier opening counts too.
bool opened(Console& c, const char* view)
{
    return c.hub.lastRequest(QString::fromLatin1(view)) != nullptr;
}

class BookmarkKeys : public KeysTest {};

// One key does both jobs: a hold stores the screen on top, and a press without a hold opens what
// is stored. With nothing stored, the short press warns.
TEST_F(BookmarkKeys, AHoldStoresTheTopScreenAndAShortPressReopensIt)
{
    assign(0, "PAGE CHANGE", "BOOKMARK");
    EXPECT_EQ(0u, led(0));
    pressRelease(0);
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_NOT_BOOKMARKED")));

    ASSERT_TRUE(c.open("View_UDMarkable"));
    post(0, HUIButtonEvent::ButtonPress);
    // The hold event does the storing. The release belongs to the same gesture and must not count
    // as a short press as well.
    post(0, HUIButtonEvent::ButtonHold);
    post(0, HUIButtonEvent::ButtonRelease);
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_BOOKMARKED")));
    const QString bookmark = textOf(c.get(assignmentAddress(0, "Option")));
    // The stored text is a title, a colon, the view name and then the options behind an ampersand.
    // The tab page is part of it, so that the bookmark returns to the same tab.
    EXPECT_TRUE(bookmark.contains(QStringLiteral(":View_UDMarkable&_TabPage=1"))) << bookmark.toStdString();
    EXPECT_EQ(1u, led(0));
    // The screen is closed and the recorded requests are dropped, so the request found below can
    // come just from the key.
    c.close("LayerService");
    c.hub.requests.clear();
    pressRelease(0);
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_UDMarkable"));
    ASSERT_NE(nullptr, request);
    // The request goes to the hub as a posted one, and its options carry the stored tab page plus
    // the reason "Bookmark".
    EXPECT_TRUE(request->posted);
    EXPECT_EQ(1, request->options.value(QStringLiteral("_TabPage")).toInt());
    EXPECT_EQ(QStringLiteral("Bookmark"), request->options.value(QStringLiteral("_Reason")).toString());
}

// A screen may refuse to be bookmarked or may have a title that is too long to store. In both
// cases the hold warns and the earlier bookmark stays untouched.
TEST_F(BookmarkKeys, ScreensThatCannotBeBookmarkedKeepTheOldBookmark)
{
    const QString old = QStringLiteral("Old:View_UDMarkable");
    for (const char* view : {"View_UDUnmarkable", "View_UDLongTitle"}) {
        assign(0, "PAGE CHANGE", "BOOKMARK", QString(), old);
        ASSERT_TRUE(c.open(view));
        c.warnings.clear();
        c.hub.requests.clear();
        post(0, HUIButtonEvent::ButtonPress);
        post(0, HUIButtonEvent::ButtonHold);
        post(0, HUIButtonEvent::ButtonRelease);
        EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_CANNOT_BOOKMARK"))) << view;
        EXPECT_FALSE(c.warnings.ids.contains(QStringLiteral("WMID_BOOKMARKED"))) << view;
        EXPECT_EQ(old, textOf(c.get(assignmentAddress(0, "Option")))) << view;
        // After a refused hold the release must not fall back to the short press, which would open
        // the old bookmark.
        EXPECT_FALSE(opened(c, "View_UDMarkable")) << view;
        c.close("LayerService");
    }
}

// The stored option is text that may hold anything, so it is compared with the bookmark the view
// itself would give before anything opens.
TEST_F(BookmarkKeys, AStoredBookmarkOpensOnlyWhatTheViewsOwnBookmarkGives)
{
    // The views exist once opened.
    ASSERT_TRUE(c.open("View_UDMarkable"));
    ASSERT_TRUE(c.open("View_UDUnmarkable"));
    c.close("LayerService");
    // One text for each reason to refuse: a view that gives no bookmark, an option the view's own
    // bookmark does not contain, a view that does not exist, and a text without a title part.
    const char* const crafted[] = {"X:View_UDUnmarkable", "X:View_UDMarkable&_TabPage=1&_Handle=7",
                                   "X:View_NoSuchView", "no colon"};
    for (const char* option : crafted) {
        assign(1, "PAGE CHANGE", "BOOKMARK", QString(), QString::fromLatin1(option));
        c.warnings.clear();
        c.hub.requests.clear();
        pressRelease(1);
        EXPECT_TRUE(c.hub.requests.empty()) << option;
        EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_CANNOT_OPEN_PAGE"))) << option;
        // A refused bookmark stays stored as it was; the key does not clear or repair it.
        EXPECT_EQ(QString::fromLatin1(option), textOf(c.get(assignmentAddress(1, "Option")))) << option;
    }
}

// The hold also writes the selected channel into Parameter2, which would rebuild the key if the
// write came from outside. The unchanged build count shows that it does not.
TEST_F(BookmarkKeys, BookmarkWithSelRemembersTheChannelWithoutARebuild)
{
    assign(2, "PAGE CHANGE", "BOOKMARK SEL");
    c.select(TavrinChInfo(3, 6, false));
    ASSERT_TRUE(c.open("View_UDMarkable"));
    const unsigned int builds = manager()->buildCount(2);
    post(2, HUIButtonEvent::ButtonPress);
    post(2, HUIButtonEvent::ButtonHold);
    post(2, HUIButtonEvent::ButtonRelease);
    EXPECT_EQ(QString::number(TavrinChInfo(3, 6, false).toData()), textOf(c.get(assignmentAddress(2, "Parameter2"))));
    EXPECT_EQ(builds, manager()->buildCount(2));
    EXPECT_EQ(1u, led(2));
}

// Removes the scenes that a test stored and resets the selected scene, so that the searches of one
// test do not find the scenes of another.
class SceneKeys : public KeysTest {
protected:
    void TearDown() override
    {
        for (const char* number : {"A12", "A40"}) {
            if (MMSFUNC::ISceneList* list = TAVRIN::TavrinSceneListFacade().sceneList(
                    TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_A)) {
                const MMSFUNC::ListItemHandle handle = list->find(number);
                // Tests that stored nothing get an invalid handle from find, so just scenes that
                // exist are removed.
                if (handle.isValid()) {
                    (void)list->remove(handle);
                }
            }
        }
        (void)c.set(QString::fromLatin1(kSelectedScene), text("A00"));
        // The base part runs last, after the scene state has been put back on the console.
        KeysTest::TearDown();
    }
};

// Stepping keeps the bank letter and wraps the number: INC from A99 gives A00, not B00, and DEC
// from B00 gives B99.
TEST_F(SceneKeys, StepsWrapWithinTheBank)
{
    struct Step {
        const char* param1;
        const char* from;
        const char* to;
    };
    const Step steps[] = {{"INC", "A99", "A00"}, {"DEC", "B00", "B99"}, {"INC", "B41", "B42"}, {"DEC", "A07", "A06"}};
    for (const Step& step : steps) {
        assign(0, "SCENE", step.param1);
        (void)c.set(QString::fromLatin1(kSelectedScene), text(step.from));
        // The assignment and the new starting scene have to arrive before the press, or the step
        // could start from the scene of the previous round.
        settle();
        pressRelease(0);
        EXPECT_EQ(QString::fromLatin1(step.to), textOf(c.get(QString::fromLatin1(kSelectedScene)))) << step.from;
        EXPECT_EQ(9u, led(0));
    }
}

// A scene number needs a bank letter and two digits, so "A5" cannot be read. The key has to warn
// instead of turning to another scene; the last scene is set to a readable "A03" so that such a
// substitution could show.
TEST_F(SceneKeys, AnUnreadableSceneIsRefusedNotReplaced)
{
    (void)c.set(QString::fromLatin1(kLastScene), text("A03"));
    // A store starts from the active screen.
    ASSERT_TRUE(c.open("View_UDMarkable"));
    for (const char* param1 : {"RECALL", "STORE"}) {
        assign(0, "SCENE", param1);
        (void)c.set(QString::fromLatin1(kSelectedScene), text("A5"));
        settle();
        c.warnings.clear();
        c.hub.requests.clear();
        pressRelease(0);
        EXPECT_TRUE(c.warnings.ids.contains(QString::fromLatin1(std::string(param1) == "RECALL" ? "WMID_CANNOT_RECALL"
                                                                                              : "WMID_CANNOT_STORE")))
            << param1;
        // Neither the name entry nor the confirmation may be requested: the refusal comes before
        // any dialog.
        EXPECT_FALSE(opened(c, "View_KeyboardScene"));
        EXPECT_FALSE(opened(c, "View_ConfirmScene"));
    }
    // The direct key carries its scene in Parameter2. A short press recalls it and a hold stores
    // into it, so the unreadable number is refused on both ways with different warnings.
    assign(1, "SCENE", "D RECALL STORE", "A5");
    EXPECT_EQ(0u, led(1));
    c.warnings.clear();
    pressRelease(1);
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_CANNOT_RECALL")));
    c.warnings.clear();
    post(1, HUIButtonEvent::ButtonPress);
    post(1, HUIButtonEvent::ButtonHold);
    post(1, HUIButtonEvent::ButtonRelease);
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_CANNOT_STORE")));
    // The release that ends a hold must not try a recall too, which would add the second warning.
    EXPECT_FALSE(c.warnings.ids.contains(QStringLiteral("WMID_CANNOT_RECALL")));
}

// INC RECALL looks for the next scene that exists, not the next number. From A10 it passes the
// empty A11 and lands on A12.
TEST_F(SceneKeys, IncRecallSkipsToTheNextStoredScene)
{
    MMSFUNC::ISceneList* list =
        TAVRIN::TavrinSceneListFacade().sceneList(TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_A);
    ASSERT_NE(nullptr, list);
    // Just the top bit of the result marks a failure; the rest is masked out.
    ASSERT_EQ(0u, list->store("A12", "twelve", "", nullptr, 0, 0, nullptr, nullptr) & 0x80000000u);
    ASSERT_EQ(0u, list->store("A40", "forty", "", nullptr, 0, 0, nullptr, nullptr) & 0x80000000u);
    (void)c.set(QStringLiteral("/ConsoleSetup/Preference:0/Confirmation:0/Recall:0"), JVariant(0));
    (void)c.set(QString::fromLatin1(kLastScene), text("A10"));
    assign(0, "SCENE", "INC RECALL");
    pressRelease(0);
    EXPECT_EQ(QStringLiteral("A12"), textOf(c.get(QString::fromLatin1(kSelectedScene))));
    (void)c.set(QString::fromLatin1(kLastScene), text("A99"));
    c.warnings.clear();
    // Nothing is stored behind A99. The search must end with a warning and not wrap round to A12,
    // unlike the plain INC key, which does wrap.
    pressRelease(0);
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_CANNOT_RECALL")));
    // A direct key is lit while its scene exists.
    assign(1, "SCENE", "D RECALL STORE", "A40");
    EXPECT_EQ(1u, led(1));
    (void)c.set(QStringLiteral("/ConsoleSetup/Preference:0/Confirmation:0/Recall:0"), JVariant(1));
}

// The recorder host as the recorder key sees it.
class RecorderStandInData : public RecPlay::RecPlayData {
public:
    RecorderStandInData() : RecPlay::RecPlayData(nullptr, RecPlay::RecPlayData::kNoLimit) {}
    RecPlay::RECPLAY_HOST_STATE getState() const override { return RecPlay::RECPLAY_HOST_STATE(state); }
    RecPlay::RECPLAY_MODE getMode() const override { return RecPlay::RECPLAY_MODE(mode); }
    RecPlay::TRANSPORT getTransport() const override { return RecPlay::TRANSPORT(transport.load()); }
    RecPlay::STORAGE_CONNECT getUsbStorageConnectState() const override { return RecPlay::STORAGE_CONNECT(storage); }
    unsigned int state = 2;
    unsigned int storage = 1;
    unsigned int mode = 2;
    // Atomic because the test reports a transport change from a second thread, while the key reads
    // the value on the GUI thread.
    std::atomic<unsigned int> transport{1};
};

// Keeps the list of registered callbacks so that a test can find the key among them and call it as
// the recorder would. The pointers are not owned; a client has to unregister before it is
// destroyed.
class RecorderStandIn : public RecPlay::RecPlayHost {
public:
    uint32_t registCallback(RecPlay::IRecPlayCallback& callback) override
    {
        clients.push_back(&callback);
        return 0;
    }
    uint32_t unregistCallback(RecPlay::IRecPlayCallback& callback) override
    {
        // Removes all entries for this callback, and does nothing when it was not registered.
        clients.erase(std::remove(clients.begin(), clients.end(), &callback), clients.end());
        return 0;
    }
    RecPlay::IRecPlayData* getRecPlayData() const override { return &data; }
    uint32_t requestSetVBUS(bool) override { return 0; }
    std::vector<RecPlay::IRecPlayCallback*> clients;
    // Mutable because getRecPlayData is const but hands out a pointer through which the data may
    // be changed.
    mutable RecorderStandInData data;
};

class RecorderKeys : public KeysTest {
protected:
    // The order matters. Emptying the slot destroys the key while the host is still set, so it can
    // unregister. The facade then lets go of the host before the fixture, which owns it, is
    // destroyed.
    void TearDown() override
    {
        assign(0, "", "");
        TAVRIN::TavrinRecPlayFacade::setHost(nullptr);
        KeysTest::TearDown();
    }
    RecorderStandIn host;
};

// No host is installed here. Stop still answers with the flash and gives no warning.
TEST_F(RecorderKeys, StopFlashesWithoutStorage)
{
    assign(0, "RECORDER", "TRANSPORT", "Stop");
    post(0, HUIButtonEvent::ButtonPress);
    EXPECT_EQ(9u, led(0));
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}

// A notice from the recorder thread must not touch the LED there. It is handed over to the GUI
// thread, where the key reads the transport and lights accordingly.
TEST_F(RecorderKeys, HostNewsReachesTheLedOnTheGuiThreadOnly)
{
    // The host has to be in place before the assignment, because the key registers with it while
    // being built.
    TAVRIN::TavrinRecPlayFacade::setHost(&host);
    // The recorder list may watch the same host: the key is one client.
    assign(0, "RECORDER", "TRANSPORT", "Play/Pause");
    RecPlay::IRecPlayCallback* key = nullptr;
    for (RecPlay::IRecPlayCallback* client : host.clients) {
        if (dynamic_cast<TAVRIN::TavrinUDKeyRecorder*>(client) != nullptr) {
            // A second recorder key among the clients would fail here, so a double registration is
            // noticed.
            EXPECT_EQ(nullptr, key);
            key = client;
        }
    }
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(1u, led(0));
    host.data.transport = 3;
    std::thread recorder([&] { key->notifyRecPlayHost(RecPlay::TYPE_CHANGE_TRANSPORT); });
    // After join the notice has been handled completely on its own thread. The LED still at 1
    // therefore shows that the change is waiting and has not just been missed by timing.
    recorder.join();
    EXPECT_EQ(1u, led(0));
    // Runs the waiting notice on this thread. The transport is now 3, for which the LED value is
    // 2.
    QCoreApplication::processEvents();
    settle();
    EXPECT_EQ(2u, led(0));
    assign(0, "", "");
    // The key object is gone by now. The pointer is just compared with the remaining clients and
    // not followed.
    EXPECT_EQ(host.clients.end(), std::find(host.clients.begin(), host.clients.end(), key));
}

// The key is made directly instead of through an assignment, so the test does the manager's steps
// itself: the model data must be given before initialize. Kind 1 writes "Phase" as the panel mode
// while held, and the release empties it again.
TEST_F(KeysTest, SetBySelHoldsItsModeWhileDown)
{
    TAVRIN::TavrinUDKeySetBySel key(panelOf(1), 1);
    ASSERT_EQ(0u, key.setModelDataCollection(c.hub.modelDataCollection()));
    ASSERT_EQ(0u, key.initialize());
    EXPECT_EQ(0u, key.press());
    settle();
    EXPECT_EQ(QStringLiteral("Phase"), textOf(c.get(QStringLiteral("/Volatile/PanelSEL:0/Mode:0"))));
    EXPECT_EQ(1u, led(1));
    EXPECT_TRUE(key.isSetBySelMode());
    EXPECT_EQ(0u, key.release());
    settle();
    EXPECT_EQ(QString(), textOf(c.get(QStringLiteral("/Volatile/PanelSEL:0/Mode:0"))));
    EXPECT_EQ(0u, led(1));
    // Kind 4 has no mode, so initialize answers the failure code.
    TAVRIN::TavrinUDKeySetBySel none(panelOf(1), 4);
    (void)none.setModelDataCollection(c.hub.modelDataCollection());
    EXPECT_EQ(0x80000000u, none.initialize());
}

}  // namespace
}  // namespace udkeys
