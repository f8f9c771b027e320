// The firmware update view on a running console core with the real update
// accessors: the card and sub-CPU rows follow the accessors' statuses and
// progress, the end alerts come once per end and only after an update, and
// the accessors' reports reach the view through the bridge and the hub.
#include "InfoPagesSupport.h"

#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinGUI/Setup/View_UpdateFirmwares.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

using namespace infopages;
using TAVRIN::TavrinUpdateAccessor;
using TAVRIN::View_UpdateFirmwares;
typedef View_UpdateFirmwares V;

namespace {

const char* const kAlert = "View_ConfirmUpdateFirmware";
// Compared as a whole, line break included, by the card test and the cancel test.
const char* const kFinished = "Update Finished.\nPlease Remove USB Storage and Restart the Mixer.";

// Walks a target's accessor to a status along allowed changes.
void reach(unsigned int target, unsigned int status)
{
    // The loop sets only steps above the current status and not beyond the wanted one, so the list
    // must stay in rising order. To reach READY from below WAIT_READY it sets WAIT_READY, then
    // READY, and returns at the next turn.
    static const std::vector<unsigned int> kRoad = {TAVRIN::UPDATE_STATUS_WAIT_READY, TAVRIN::UPDATE_STATUS_READY,
                                                    TAVRIN::UPDATE_STATUS_UPDATING};
    TavrinUpdateAccessor* a = TavrinUpdateAccessor::get(target);
    ASSERT_NE(nullptr, a);
    for (unsigned int step : kRoad) {
        if (a->getStatus() == status) {
            return;
        }
        if (step > a->getStatus() && step <= status) {
            ASSERT_EQ(0u, a->setStatus(step)) << target << " to " << step;
        }
    }
    // Handles a status that is not on the road, which is set in one last change. A failed ASSERT
    // leaves only this helper, so the calling test goes on.
    if (a->getStatus() != status) {
        ASSERT_EQ(0u, a->setStatus(status)) << target << " to " << status;
    }
}

class UpdateFirmwares : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        // Each test starts from freshly initialized accessors, since the statuses set by reach()
        // would otherwise carry over.
        ASSERT_EQ(0u, TAVRIN::initializeTavrinUpdate());
    }
    void TearDown() override
    {
        closeLayer("LayerDiag");
        c.close("LayerConfirmation");
        // The view reads the accessors, so its closing has to be finished before the update is
        // finalized.
        c.settle();
        (void)TAVRIN::finalizeTavrinUpdate();
        c.reset();
    }
    V* open()
    {
        // Cleared before opening, so alerts() counts from this opening on and includes alerts
        // raised by the opening itself.
        c.hub.requests.clear();
        EXPECT_TRUE(openView("View_UpdateFirmwares"));
        c.settle();
        return viewOf<V>("View_UpdateFirmwares");
    }
    int alerts() const
    {
        int n = 0;
        for (const viewtest::Request& r : c.hub.requests) {
            n += r.view == QLatin1String(kAlert) ? 1 : 0;
        }
        return n;
    }
    // Hands the notice straight to the view without the bridge, so a test can check the result on
    // the next line. The notice names only target and type; the view takes the values from the
    // accessor, which must therefore be set first.
    static void notice(V& v, unsigned int kind, unsigned int type)
    {
        (void)v.eventNotification(QMap<QString, QVariant>{{"_TargetKind", kind}, {"_NoticeType", type}});
    }
    // The cast is unchecked, so the name must belong to a label that exists on the page.
    static QString text(V& v, const char* name) { return static_cast<UIWidgets::PALabel*>(v.widget(name))->title(); }
    Console& c = infoConsole();
    Gate gate;
};

}  // namespace

TEST(UpdateFirmwareMaths, StateTablesAndProgressFractions)
{
    // Each row gives the two targets' statuses and the one state shown for both. The order of the
    // pair matters little to the reader but the mix does: 5 with 4 still gives 3, while 5 with 5
    // gives 4.
    struct State {
        unsigned int pnfdc, pic, state;
    } states[] = {{0, 0, 0}, {1, 3, 2}, {2, 0, 1}, {5, 4, 3}, {5, 5, 4}, {5, 1, 4}, {6, 0, 7}, {1, 8, 7}, {8, 2, 3}};
    for (const State& k : states) {
        EXPECT_EQ(k.state, V::subCpuState(k.pnfdc, k.pic)) << k.pnfdc << "," << k.pic;
    }
    // A status outside the table gives all bits set, which cannot be mistaken for one of the
    // states.
    EXPECT_EQ(0xFFFFFFFFu, V::subCpuState(9, 0));
    // A total of zero gives no progress instead of a division by zero, and a count above the
    // total, such as 150 of 100, is held at 1.
    EXPECT_FLOAT_EQ(0.0f, V::calcProgress(5, 0));
    EXPECT_FLOAT_EQ(1.0f, V::calcProgress(150, 100));
    EXPECT_FLOAT_EQ(0.25f, V::calcProgress(1, 4));
    EXPECT_EQ(QString("Updating... 100%"), V::percentText(1.0f));
    // The percentage is rounded, so 4.9 becomes 5, and padded to three places so that the text
    // keeps its length up to 100%.
    EXPECT_EQ(QString("Updating...   5%"), V::percentText(0.049f));
}

TEST_F(UpdateFirmwares, NothingToUpdateShowsBothRowsDisabledAndRaisesNoAlert)
{
    V* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(V::STATE_NONE, v->slotState());
    EXPECT_EQ(V::STATE_NONE, v->subCpuViewState());
    EXPECT_FALSE(v->widget("LabelMain_SubPIC")->isEnabled());
    EXPECT_FALSE(v->widget("LabelUpdating_SubPIC")->isVisible());
    EXPECT_FALSE(v->widget("ButtonUpdate")->isEnabled());
    EXPECT_FALSE(v->widget("LabelHL12R_Slot")->isEnabled());
    EXPECT_TRUE(text(*v, "LabelMessage_Slot").contains("\"------\""));
    // An alert without a button would hold the screen for good.
    EXPECT_EQ(0, alerts());
    (void)c.hub.sendRefreshViewEvent(QStringLiteral("View_UpdateFirmwares"), false);
    EXPECT_EQ(0, alerts());
    EXPECT_FALSE(viewtest::saveScreen("update_firmwares_idle").isEmpty());
}

TEST_F(UpdateFirmwares, ACardUpdateRunsFromReadyToFinishedWithOneAlert)
{
    ConsoleCard slot;
    // The lock is set before the view opens, so the opening itself must read it. Ready and locked
    // together leave Update disabled.
    slot.set(SLOT_DATA_DEVICE_LOCK, 1);
    reach(TAVRIN::UPDATE_TARGET_CARD, TAVRIN::UPDATE_STATUS_READY);
    V* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(V::STATE_READY, v->slotState());
    EXPECT_TRUE(v->cardLocked());
    EXPECT_FALSE(v->widget("ButtonUpdate")->isEnabled());
    EXPECT_TRUE(text(*v, "LabelMessage_Slot").startsWith("HL12-R card is locked."));
    // The card is unlocked through Dante Controller.
    slot.set(SLOT_DATA_DEVICE_LOCK, 0);
    (void)v->eventNotification(QMap<QString, QVariant>{{"_CallBackResult", 0u}, {"_eTargetIndex", 3u}, {"_eDataIndex", 17u}});
    // The view reads the lock again when the slot notice arrives, without being reopened.
    EXPECT_TRUE(v->widget("ButtonUpdate")->isEnabled());
    EXPECT_TRUE(text(*v, "LabelMessage_Slot").startsWith("HL12-R update file found."));

    tap(static_cast<UIWidgets::PAButton*>(v->widget("ButtonUpdate")));
    // The view shows the update as soon as Update is tapped, before the test moves the accessor on
    // to UPDATING.
    EXPECT_EQ(V::STATE_UPDATING, v->slotState());
    EXPECT_FALSE(v->widget("ButtonUpdate")->isVisible());
    EXPECT_FALSE(v->widget("ButtonCancel")->isEnabled());
    TavrinUpdateAccessor* card = TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_CARD);
    // Cancel stays disabled until the accessor allows an abort and a notice tells the view to look
    // again.
    ASSERT_EQ(0u, card->setAbortEnable(true));
    notice(*v, V::KIND_CARD, V::NOTICE_ENABLE);
    EXPECT_TRUE(v->widget("ButtonCancel")->isEnabled());
    reach(TAVRIN::UPDATE_TARGET_CARD, TAVRIN::UPDATE_STATUS_UPDATING);
    // The steps cover a plain value, a count above the total, which is held at 100%, and a total
    // of zero, which shows 0%.
    struct Progress {
        unsigned int n, d;
        const char* text;
    } steps[] = {{30, 100, "Updating...  30%"}, {150, 100, "Updating... 100%"}, {5, 0, "Updating...   0%"}};
    for (const Progress& p : steps) {
        ASSERT_EQ(0u, card->setProgress(p.n, p.d));
        notice(*v, V::KIND_CARD, V::NOTICE_PROGRESS);
        EXPECT_EQ(QString(p.text), text(*v, "LabelUpdating_Slot"));
    }
    ASSERT_EQ(0u, card->setStatus(TAVRIN::UPDATE_STATUS_END_SUCCESS));
    notice(*v, V::KIND_CARD, V::NOTICE_STATUS);
    EXPECT_EQ(V::STATE_FINISHED, v->slotState());
    EXPECT_EQ(QString("Updating... Done"), text(*v, "LabelUpdating_Slot"));
    c.settle();
    ASSERT_EQ(1, alerts());
    const viewtest::Request* alert = c.hub.lastRequest(kAlert);
    EXPECT_EQ(QString(kFinished), alert->options.value("_Message").toString());
    // This alert has no button, in keeping with its text, which asks for a restart.
    EXPECT_EQ(QString("ButtonNone"), alert->options.value("_Type").toString());
    EXPECT_EQ(QString("Wide"), alert->options.value("_Size").toString());
    // Once per end: a later status notice or refresh raises no second one.
    notice(*v, V::KIND_CARD, V::NOTICE_STATUS);
    (void)c.hub.sendRefreshViewEvent(QStringLiteral("View_UpdateFirmwares"), false);
    EXPECT_EQ(1, alerts());
}

TEST_F(UpdateFirmwares, TheSubCpuGroupShowsTheMeanProgressWhileEitherIsBusy)
{
    // One target has already ended and the other is still running when the view opens, so the
    // group has to count as updating.
    reach(TAVRIN::UPDATE_TARGET_PNFDC, TAVRIN::UPDATE_STATUS_UPDATING);
    ASSERT_EQ(0u, TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_PNFDC)->setStatus(TAVRIN::UPDATE_STATUS_END_SUCCESS));
    reach(TAVRIN::UPDATE_TARGET_PIC, TAVRIN::UPDATE_STATUS_UPDATING);
    V* v = open();
    ASSERT_NE(nullptr, v);
    // Both bits are set, so the finished target still takes part and its 100% enters the mean.
    EXPECT_EQ(3, v->subCpuMask());
    EXPECT_EQ(V::STATE_UPDATING, v->subCpuViewState());
    ASSERT_EQ(0u, TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_PNFDC)->setProgress(100, 100));
    notice(*v, V::KIND_PNFDC, V::NOTICE_PROGRESS);
    ASSERT_EQ(0u, TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_PIC)->setProgress(50, 100));
    notice(*v, V::KIND_PIC, V::NOTICE_PROGRESS);
    // The mean of 100% and 50% is 75%.
    EXPECT_EQ(QString("Updating...  75%"), text(*v, "LabelUpdating_SubPIC"));
    auto* bar = static_cast<UIWidgets::PASlider2*>(v->widget("ProgressBar_SubPIC"));
    // Adding 0.5 before the cast rounds to the nearest step. With a resolution of 255 the product
    // is 191.25 and the position 191.
    EXPECT_EQ(static_cast<unsigned int>(bar->resolution() * 0.75f + 0.5f), bar->position());
    ASSERT_EQ(0u, TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_PIC)->setStatus(TAVRIN::UPDATE_STATUS_END_SUCCESS));
    notice(*v, V::KIND_PIC, V::NOTICE_STATUS);
    EXPECT_EQ(V::STATE_FINISHED, v->subCpuViewState());
    EXPECT_EQ(QString("Updating... Done"), text(*v, "LabelUpdating_SubPIC"));
    // The group raises one alert when its last target ends, not one for each target.
    EXPECT_EQ(1, alerts());
    // A notice of a target that takes no part is ignored.
    const unsigned int before = v->slotState();
    notice(*v, V::KIND_MAIN, V::NOTICE_STATUS);
    notice(*v, V::KIND_CARD, V::NOTICE_STATUS);
    EXPECT_EQ(before, v->slotState());
}

TEST_F(UpdateFirmwares, CancelDependsOnWhatTakesPart)
{
    // The main program is updated: cancelling the card ends the card row.
    reach(TAVRIN::UPDATE_TARGET_MAIN, TAVRIN::UPDATE_STATUS_WAIT_READY);
    reach(TAVRIN::UPDATE_TARGET_CARD, TAVRIN::UPDATE_STATUS_READY);
    V* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(0, alerts());
    tap(static_cast<UIWidgets::PAButton*>(v->widget("ButtonCancel")));
    EXPECT_EQ(V::STATE_NONE, v->slotState());
    c.settle();
    ASSERT_EQ(1, alerts());
    // The alert is the finished one and not the cancelled one, because the rest of the update
    // stands.
    EXPECT_EQ(QString(kFinished), c.hub.lastRequest(kAlert)->options.value("_Message").toString());
    closeLayer("LayerDiag");
    c.close("LayerConfirmation");
    c.settle();

    // Only the card: cancelling closes the view.
    ASSERT_EQ(0u, TAVRIN::initializeTavrinUpdate());
    reach(TAVRIN::UPDATE_TARGET_CARD, TAVRIN::UPDATE_STATUS_READY);
    v = open();
    ASSERT_NE(nullptr, v);
    v->onCancel();
    c.settle();
    // The layer leaves with a slide, so each poll finishes running slides before it looks whether
    // the layer is empty.
    EXPECT_TRUE(waitFor([&] {
        c.finishSlides();
        return c.current("LayerDiag").isEmpty();
    }));

    // During the card update: aborted, Update stays hidden.
    v = open();
    ASSERT_NE(nullptr, v);
    v->onDone();
    v->onCancel();
    // After onDone() a cancel ends in the aborted state, where the same call before it closed the
    // view.
    EXPECT_EQ(V::STATE_ABORTED, v->slotState());
    EXPECT_TRUE(v->widget("ButtonUpdate")->isVisible());
    EXPECT_FALSE(v->widget("ButtonUpdate")->isEnabled());
}

TEST_F(UpdateFirmwares, AFailedCardUpdateAsksForARetryAndWaitsAgain)
{
    reach(TAVRIN::UPDATE_TARGET_CARD, TAVRIN::UPDATE_STATUS_UPDATING);
    V* v = open();
    ASSERT_NE(nullptr, v);
    ASSERT_EQ(0u, TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_CARD)->setStatus(TAVRIN::UPDATE_STATUS_END_FAIL));
    notice(*v, V::KIND_CARD, V::NOTICE_STATUS);
    // A failure does not end the row: the view goes back to waiting, so the update can be tried
    // again.
    EXPECT_EQ(V::STATE_WAIT_READY, v->slotState());
    const viewtest::Request* alert = c.hub.lastRequest(kAlert);
    ASSERT_NE(nullptr, alert);
    EXPECT_TRUE(alert->options.value("_Message").toString().endsWith("Please Try Again."));
    // No button type is passed here, unlike the finished alert, which asks for "ButtonNone".
    EXPECT_FALSE(alert->options.contains("_Type"));
}

TEST_F(UpdateFirmwares, TheAccessorsReportsReachTheViewThroughTheBridge)
{
    reach(TAVRIN::UPDATE_TARGET_CARD, TAVRIN::UPDATE_STATUS_UPDATING);
    V* v = open();
    ASSERT_NE(nullptr, v);
    TavrinUpdateAccessor* card = TavrinUpdateAccessor::get(TAVRIN::UPDATE_TARGET_CARD);
    ASSERT_EQ(0u, card->setProgress(40, 100));
    // The message carries only the command and the target's name. The 40% must already be in the
    // accessor, because the view reads it from there.
    TMS::AbstractMessage progress;
    ASSERT_EQ(0, progress.initialize(TMS::MESSAGE_TYPE_USER, TavrinUpdateAccessor::kGuiMessageId));
    (void)progress.addData("CommandName", "Progress");
    (void)progress.addData("Target", "CARD");
    ASSERT_EQ(0, progress.sendWithWaiting("GUIBridge"));
    // The label changes only after the bridge and the hub have passed the report on, so it is
    // polled and not checked at once.
    EXPECT_TRUE(waitFor([&] { return text(*v, "LabelUpdating_Slot") == QLatin1String("Updating...  40%"); }));

    // As with the progress, the status is changed first and reported afterwards, so the view finds
    // the new value when the message arrives.
    ASSERT_EQ(0u, card->setStatus(TAVRIN::UPDATE_STATUS_END_ABORT));
    TMS::AbstractMessage status;
    ASSERT_EQ(0, status.initialize(TMS::MESSAGE_TYPE_USER, TavrinUpdateAccessor::kGuiMessageId));
    (void)status.addData("CommandName", "Status");
    (void)status.addData("Target", "CARD");
    ASSERT_EQ(0, status.sendWithWaiting("GUIBridge"));
    EXPECT_TRUE(waitFor([&] { return v->slotState() == V::STATE_ABORTED; }));
    c.settle();
    const viewtest::Request* alert = c.hub.lastRequest(kAlert);
    ASSERT_NE(nullptr, alert);
    EXPECT_TRUE(alert->options.value("_Message").toString().startsWith("Update Canceled."));
}
