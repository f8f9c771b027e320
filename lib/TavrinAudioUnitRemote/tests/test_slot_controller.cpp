/*
 * Checks the slot controller, which owns at most one card controller and passes slot events, timer
 * ticks and parameter setup on to it. A detection creates the controller and publishes the card
 * type in the console's record; finalizing removes the controller again. User requests first pass
 * an availability table by state and event, and state changes pass a transition table of their
 * own. The blank controller is used throughout because it needs no network; its timed analysis
 * turns the setup switches into a status and warnings.
 */
#include "TavrinAudioUnitRemote/TavrinCardController_blank.h"
#include "TavrinAudioUnitRemote/TavrinSlotController.h"

#include "SlotTestSupport.h"

namespace {

using namespace TAVRIN;
using namespace CARDSLOT;
using slottest::SlotTest;

// The failure code has only the top bit set; success is 0.
constexpr uint32_t kFail = 0x80000000u;

// A blank controller that records whether the slot reached it.
struct ObservingFacades : SCPMMS::FacadeCollection {
};

// Samples single cells of the table that says whether an event is open in a state. State 5 and
// event 26 are out of range and must be refused like a closed cell.
TEST(TavrinSlotConfigAvailableEvent, CellsAndOutOfRange)
{
    struct Case {
        uint32_t state, event;
        bool allowed;
    } cases[] = {
        {0, 0, false}, {0, 13, true}, {1, 0, true},  {1, 13, false}, {2, 15, true},
        {2, 8, false}, {3, 13, true}, {3, 17, true}, {4, 10, true},  {4, 25, false},
        {5, 1, false}, {0, 26, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.allowed, TavrinSlotConfigAvailableEvent::getConfigEventAvailability(c.state, c.event))
            << c.state << "/" << c.event;
    }
}

TEST(TavrinSlotController, TransitionTable)
{
    // Rows are the state left, columns the state entered. The diagonal is false throughout, and
    // the last row is all false, so nothing leads out of state 4.
    const bool allowed[5][5] = {
        {false, true, true, true, false},
        {true, false, false, false, true},
        {true, false, false, false, false},
        {true, false, false, false, true},
        {false, false, false, false, false},
    };
    for (uint32_t from = 0; from < 5; ++from) {
        for (uint32_t to = 0; to < 5; ++to) {
            EXPECT_EQ(allowed[from][to], TavrinSlotController::isTransitionAllowed(from, to)) << from << "->" << to;
        }
    }
}

// The detection fails because no controller can be made, yet it still leaves its mark: the type is
// published as 2 and the device state changes. Without a controller, timer ticks and user requests
// fail as well, even the one that asks for nothing.
TEST_F(SlotTest, AnUnknownCardOnAnEmptySlotMakesNoControllerAndIsPublished)
{
    TavrinSlotController slot;
    EXPECT_EQ(kFail, slot.OnInitializeEvent(HL_CARD_TYPE_UNKNOWN));
    EXPECT_EQ(nullptr, slot.cardController());
    EXPECT_EQ(2u, console().GetCardType());
    EXPECT_EQ(CARD_DEVICE_STATE_3, slot.getCardDeviceState());
    EXPECT_EQ(kFail, slot.OnCyclicTimerEvent(100));
    EXPECT_EQ(kFail, slot.OnUserRequestEvent(SLOT_EVENT_NOP));
}

// The published type is set to 1 beforehand so that a write by the refused detections would show.
TEST_F(SlotTest, TypeThreeOrAboveChangesNothing)
{
    TavrinSlotController slot;
    (void)console().SetCardType(1);
    EXPECT_EQ(kFail, slot.OnInitializeEvent(HL_CARD_TYPE_NONE));
    EXPECT_EQ(kFail, slot.OnInitializeEvent(static_cast<EHLCardType>(7)));
    EXPECT_EQ(nullptr, slot.cardController());
    EXPECT_EQ(HL_CARD_TYPE_NONE, slot.cardType());
    EXPECT_EQ(1u, console().GetCardType());
}

// Once a controller exists, further detections are refused whatever type they bring. The unknown
// type, which an empty slot would publish as 2, must not overwrite the published 0 either.
TEST_F(SlotTest, ASecondDetectionKeepsTheControllerAndItsType)
{
    TavrinSlotController slot;
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    CardControllerBase* first = slot.cardController();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0u, console().GetCardType());
    for (EHLCardType type : {HL_CARD_TYPE_BLANK, HL_CARD_TYPE_HL12R, HL_CARD_TYPE_UNKNOWN}) {
        EXPECT_EQ(kFail, slot.OnInitializeEvent(type));
        EXPECT_EQ(first, slot.cardController());
        EXPECT_EQ(HL_CARD_TYPE_BLANK, slot.cardType());
    }
    EXPECT_EQ(0u, console().GetCardType());
    EXPECT_EQ(0u, slot.OnFinalizeEvent());
    EXPECT_EQ(nullptr, slot.cardController());
    // After finalizing, the type reads unknown, whereas a slot whose detections were all refused
    // still reads none.
    EXPECT_EQ(HL_CARD_TYPE_UNKNOWN, slot.cardType());
}

TEST_F(SlotTest, TransitionsThroughTheSlotController)
{
    TavrinSlotController slot;
    // There is no controller yet whose state could change.
    EXPECT_EQ(kFail, slot.TransitCardControllerState(CARD_CONTROLLER_ACTIVE));
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    CardControllerBase& card = *slot.cardController();
    EXPECT_EQ(CARD_CONTROLLER_IDLE, card.getCardControllerState());
    // Asking for the present state succeeds although the transition table refuses a state to
    // itself, so this case has to be settled before the table is asked.
    EXPECT_EQ(0u, slot.TransitCardControllerState(CARD_CONTROLLER_IDLE));
    // Idle to stopped is refused with the soft assertion.
    EXPECT_EQ(kFail, slot.TransitCardControllerState(CARD_CONTROLLER_STOPPED));
    EXPECT_EQ(CARD_CONTROLLER_IDLE, card.getCardControllerState());
    EXPECT_EQ(0u, slot.TransitCardControllerState(CARD_CONTROLLER_ACTIVE));
    EXPECT_EQ(0u, slot.TransitCardControllerState(CARD_CONTROLLER_STOPPED));
    // Stopped is final: no request leads out of it, and the refused ones leave the state as it
    // was.
    for (CARD_CONTROLLER_STATE to : {CARD_CONTROLLER_IDLE, CARD_CONTROLLER_ACTIVE, CARD_CONTROLLER_HOLD}) {
        EXPECT_EQ(kFail, slot.TransitCardControllerState(to));
    }
    EXPECT_EQ(CARD_CONTROLLER_STOPPED, card.getCardControllerState());
}

TEST_F(SlotTest, SlotEventsMoveTheStateAsTheTableAllows)
{
    TavrinSlotController slot;
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    CardControllerBase& card = *slot.cardController();
    EXPECT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_ENTER_FIRMWARE_UPDATE));
    EXPECT_EQ(CARD_CONTROLLER_FIRMWARE_UPDATE, card.getCardControllerState());
    // Activate in the firmware state goes through idle to active.
    EXPECT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_ACTIVATE));
    EXPECT_EQ(CARD_CONTROLLER_ACTIVE, card.getCardControllerState());
    // In the active state the table refuses it: success, nothing done.
    EXPECT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_ACTIVATE));
    EXPECT_EQ(CARD_CONTROLLER_ACTIVE, card.getCardControllerState());
    EXPECT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_HOLD));
    EXPECT_EQ(CARD_CONTROLLER_HOLD, card.getCardControllerState());
    // Leaving hold leads to idle, not back to the active state that hold was entered from.
    EXPECT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_LEAVE_HOLD));
    EXPECT_EQ(CARD_CONTROLLER_IDLE, card.getCardControllerState());
    // A value that is no event is a failure, unlike a real event the table refuses, which returns
    // success and does nothing.
    EXPECT_EQ(kFail, slot.OnUserRequestEvent(SLOT_EVENT_MAX));
}

TEST_F(SlotTest, UnknownCardWarningIsRaisedOutsideHoldOnly)
{
    TavrinSlotController slot;
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    EXPECT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_UNKNOWN_CARD));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SLOT_UNKNOWN_CARD"));
    ASSERT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_HOLD));
    // Hold's row refuses event 11 before it is looked at.
    EXPECT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_UNKNOWN_CARD));
    // The refused event also returned 0, so only the unchanged count shows that nothing was
    // raised.
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SLOT_UNKNOWN_CARD"));
}

TEST_F(SlotTest, ParameterTearDownReturnsTheControllerToIdle)
{
    TavrinSlotController slot;
    ObservingFacades facades;
    // Without a controller both parameter events succeed and do nothing, while timer ticks and
    // user requests fail in the same situation.
    EXPECT_EQ(0u, slot.OnMmsSetupEvent(facades));
    EXPECT_EQ(0u, slot.OnMmsFinalizeEvent(facades));
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    EXPECT_EQ(0u, slot.OnMmsSetupEvent(facades));
    ASSERT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_ACTIVATE));
    EXPECT_EQ(0u, slot.OnMmsFinalizeEvent(facades));
    // The teardown takes the active controller back to idle but does not remove it; only
    // OnFinalizeEvent does that.
    EXPECT_EQ(CARD_CONTROLLER_IDLE, slot.cardController()->getCardControllerState());
}

TEST_F(SlotTest, BlankControllerRegistersAsTheUiObserver)
{
    CSlotSetupUiInfo_HL12R* model = CSlotSetupUiInfo_HL12R::getInstance();
    TavrinSlotController slot;
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    TavrinCardController_blank other;
    // The slot's controller holds the one registration.
    EXPECT_EQ(CSlotSetupUiInfo_HL12R::kObserverTaken, model->EntryCallback(static_cast<IUiEventObserver&>(other)));
    // Finalizing has to give the registration back, or the next controller could not enter itself.
    EXPECT_EQ(0u, slot.OnFinalizeEvent());
    EXPECT_EQ(0u, model->EntryCallback(static_cast<IUiEventObserver&>(other)));
    // The model outlives this test, so the local controller is taken out before it goes out of
    // scope.
    EXPECT_EQ(0u, model->ClearCallback(static_cast<IUiEventObserver&>(other)));
}

// Ticks carry elapsed milliseconds that the controller adds up, and the switches are looked at
// only when the sum reaches 100.
TEST_F(SlotTest, BlankAnalysisRunsOnceAHundredMillisecondsHaveAccumulated)
{
    TavrinSlotController slot;
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    setSetup("QuickConfig/On", 1);
    EXPECT_EQ(0u, slot.OnCyclicTimerEvent(40));
    EXPECT_EQ(0u, slot.OnCyclicTimerEvent(40));
    // 40 + 40 = 80 is below 100, so the status still has its value from before any analysis, 4.
    EXPECT_EQ(4u, console().GetQuickConfigStatus());
    // 80 + 30 = 110 reaches the limit, and the analysis turns the switch into status 2.
    EXPECT_EQ(0u, slot.OnCyclicTimerEvent(30));
    EXPECT_EQ(2u, console().GetQuickConfigStatus());
    // Already on at the first analysis: no warning.
    EXPECT_EQ(0, warnings.count("WMID_DANTE_NO_CARD_INSERTED"));
    // The counter started again from 0.
    setSetup("QuickConfig/On", 0);
    // The surplus 10 of the last period is dropped: were it kept, 10 + 99 = 109 would already
    // start an analysis here. The next tick makes exactly 100, which is enough.
    EXPECT_EQ(0u, slot.OnCyclicTimerEvent(99));
    EXPECT_EQ(2u, console().GetQuickConfigStatus());
    EXPECT_EQ(0u, slot.OnCyclicTimerEvent(1));
    EXPECT_EQ(0u, console().GetQuickConfigStatus());
}

// The sum belongs to one controller. If it outlived the first, 90 + 20 = 110 would start an
// analysis and the status would no longer be 4.
TEST_F(SlotTest, ARecreatedBlankControllerStartsItsPeriodAfresh)
{
    TavrinSlotController slot;
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    EXPECT_EQ(0u, slot.OnCyclicTimerEvent(90));
    ASSERT_EQ(0u, slot.OnFinalizeEvent());
    TavrinSlotController again;
    ASSERT_EQ(0u, again.OnInitializeEvent(HL_CARD_TYPE_BLANK));
    setSetup("QuickConfig/On", 1);
    EXPECT_EQ(0u, again.OnCyclicTimerEvent(20));
    EXPECT_EQ(4u, console().GetQuickConfigStatus());
}

// Each tick brings the full 100 ms, so every call to onCyclicEvent is one analysis. A warning is
// raised when an analysis finds a switch on that the one before found off.
TEST_F(SlotTest, BlankWarningsFollowTheSwitchesAndTheMask)
{
    TavrinCardController_blank blank;
    ASSERT_EQ(0u, blank.onCyclicEvent(100));
    EXPECT_EQ(0, warnings.count("WMID_DANTE_PLURAL_HA_CONTROL_DEVICE"));

    setSetup("QuickConfig/On", 1);
    ASSERT_EQ(0u, blank.onCyclicEvent(100));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_NO_CARD_INSERTED"));
    EXPECT_EQ(2u, console().GetQuickConfigStatus());

    // Off is analyzed first so that the next analysis sees the switch go on.
    setSetup("HAControl/On", 0);
    ASSERT_EQ(0u, blank.onCyclicEvent(100));
    setSetup("HAControl/On", 1);
    ASSERT_EQ(0u, blank.onCyclicEvent(100));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_PLURAL_HA_CONTROL_DEVICE"));

    // The blank controller answers the mask event with a failure, but the mask takes effect all
    // the same, as the unchanged counts below show.
    EXPECT_EQ(kFail, blank.onEventRequested(SLOT_EVENT_WARNING_MASK_ON));
    // Both switches go off and on again, which would raise both warnings once more if the mask did
    // not hold them back.
    setSetup("QuickConfig/On", 0);
    setSetup("HAControl/On", 0);
    ASSERT_EQ(0u, blank.onCyclicEvent(100));
    setSetup("QuickConfig/On", 1);
    setSetup("HAControl/On", 1);
    ASSERT_EQ(0u, blank.onCyclicEvent(100));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_NO_CARD_INSERTED"));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_PLURAL_HA_CONTROL_DEVICE"));
    // The mask stops the warnings only; the status still follows the switch.
    EXPECT_EQ(2u, console().GetQuickConfigStatus());
    EXPECT_EQ(kFail, blank.onEventRequested(SLOT_EVENT_START_NETWORK));
}

}  // namespace
