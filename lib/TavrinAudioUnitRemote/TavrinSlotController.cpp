/*
 * Creates, drives and deletes the controller of the inserted card. m_cardType decides which
 * concrete class the base pointer is cast to, so the type and the pointer have to agree.
 * OnInitializeEvent comes first: it creates the controller, initialises it and asks for the idle
 * state. Parameter set-up, timer ticks and user events then go to that controller until
 * OnFinalizeEvent finalises and deletes it. User events are first filtered by the controller's
 * state, and state changes are checked against a transition table.
 */
#include "TavrinAudioUnitRemote/TavrinSlotController.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinAudioUnitRemote/TavrinCardController_HL12R.h"
#include "TavrinAudioUnitRemote/TavrinCardController_blank.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

#include <new>

namespace TAVRIN {

namespace {
// The top bit alone, so a failure stays visible when results are OR-ed together.
constexpr uint32_t kSlotFail = 0x80000000u;

// Bit n of a row: the move to state n is allowed.
constexpr uint32_t kTransitions[TavrinSlotConfigAvailableEvent::kStates] = {
    (1u << 1) | (1u << 2) | (1u << 3),  // idle
    (1u << 0) | (1u << 4),              // active
    (1u << 0),                          // hold
    (1u << 0) | (1u << 4),              // firmware update
    0,                                  // stopped
};

// An unchecked cast, valid only while m_cardType is HL_CARD_TYPE_BLANK; the callers switch on the
// type first. The same holds for asHL12R and its type.
TavrinCardController_blank* asBlank(CARDSLOT::CardControllerBase* card)
{
    return static_cast<TavrinCardController_blank*>(card);
}
TavrinCardController_HL12R* asHL12R(CARDSLOT::CardControllerBase* card)
{
    return static_cast<TavrinCardController_HL12R*>(card);
}
}  // namespace

TavrinSlotController::TavrinSlotController() : m_pCardController(nullptr), m_cardType(HL_CARD_TYPE_NONE) {}

TavrinSlotController::~TavrinSlotController()
{
    // Deletes without finalizeModule, so a controller that needs finalising must have gone through
    // OnFinalizeEvent before.
    delete m_pCardController;
}

bool TavrinSlotController::isTransitionAllowed(uint32_t from, uint32_t to)
{
    // The range checks come first because they guard both the row index and the shift. From active
    // (row bits 0 and 4, value 17), a move to hold tests 17 & 4 = 0 and is refused, while a move
    // to idle tests 17 & 1 and is allowed.
    return from < TavrinSlotConfigAvailableEvent::kStates && to < TavrinSlotConfigAvailableEvent::kStates &&
           (kTransitions[from] & (1u << to)) != 0;
}

// Leaves m_cardType alone. OnInitializeEvent sets it beforehand, since initializeCard picks the
// class by it.
uint32_t TavrinSlotController::CreateHLCardInstance(EHLCardType type)
{
    if (m_pCardController != nullptr) {
        return kSlotFail;
    }
    switch (type) {
    case HL_CARD_TYPE_BLANK:
        m_pCardController = new (std::nothrow) TavrinCardController_blank();
        return 0;
    case HL_CARD_TYPE_HL12R:
        m_pCardController = new (std::nothrow) TavrinCardController_HL12R();
        return 0;
    default:
        return kSlotFail;
    }
}

uint32_t TavrinSlotController::DestroyHLCardInstance()
{
    if (m_pCardController == nullptr) {
        return kSlotFail;
    }
    uint32_t result = kSlotFail;
    if (m_cardType == HL_CARD_TYPE_BLANK || m_cardType == HL_CARD_TYPE_HL12R) {
        delete m_pCardController;
        m_pCardController = nullptr;
        result = 0;
    }
    // Cleared after the deletion, because the branch above still needs the type.
    m_cardType = HL_CARD_TYPE_NONE;
    return result;
}

uint32_t TavrinSlotController::initializeCard()
{
    switch (m_cardType) {
    case HL_CARD_TYPE_BLANK:
        return asBlank(m_pCardController)->initializeModule();
    case HL_CARD_TYPE_HL12R:
        return asHL12R(m_pCardController)->initializeModule();
    default:
        return kSlotFail;
    }
}

uint32_t TavrinSlotController::finalizeCard()
{
    switch (m_cardType) {
    case HL_CARD_TYPE_BLANK:
        return asBlank(m_pCardController)->finalizeModule();
    case HL_CARD_TYPE_HL12R:
        return asHL12R(m_pCardController)->finalizeModule();
    default:
        return kSlotFail;
    }
}

uint32_t TavrinSlotController::OnInitializeEvent(EHLCardType type)
{
    (void)CSlotSetupUiInfo_HL12R::getInstance();
    if (type >= HL_CARD_TYPE_NONE) {
        return kSlotFail;
    }
    // The card operations are chosen by m_cardType: a second detection
    // must not re-label the controller that is already there.
    if (m_pCardController != nullptr) {
        return kSlotFail;
    }
    // Set before the creation so that the initializeCard call below finds the matching class.
    m_cardType = type;
    uint32_t result = CreateHLCardInstance(type);
    if (m_pCardController != nullptr) {
        (void)initializeCard();
        (void)TransitCardControllerState(CARDSLOT::CARD_CONTROLLER_IDLE);
    }
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    if (control != nullptr) {
        IZqStatusInfo* console = control->GetInsZqStatusInfo();
        if (console != nullptr) {
            // The type is published whether or not a controller was created: 1 for HL12R, 2 for
            // unknown, 0 otherwise. Observers are notified only if SetCardType returns 0.
            const int32_t published = type == HL_CARD_TYPE_HL12R ? 1 : type == HL_CARD_TYPE_UNKNOWN ? 2 : 0;
            if (console->SetCardType(published) == 0) {
                (void)control->NotifyUpdateCallbackZq();
            }
        }
    }
    return result;
}

uint32_t TavrinSlotController::TransitCardControllerState(CARDSLOT::CARD_CONTROLLER_STATE state)
{
    if (m_pCardController == nullptr) {
        return kSlotFail;
    }
    const CARDSLOT::CARD_CONTROLLER_STATE current = m_pCardController->getCardControllerState();
    // Asking for the current state succeeds without a table look-up, as no row allows a move to
    // itself.
    if (current == state) {
        return 0;
    }
    // Stopped is final. Leaving here returns the failure without the debug break of a forbidden
    // move.
    if (current >= CARDSLOT::CARD_CONTROLLER_STOPPED) {
        return kSlotFail;
    }
    if (!isTransitionAllowed(current, state)) {
        jlib_cfg_dbgbrk("TavrinSlotController", __LINE__);
        return kSlotFail;
    }
    return m_pCardController->setCardControllerState(state);
}

uint32_t TavrinSlotController::OnFinalizeEvent()
{
    uint32_t result = 0;
    if (m_pCardController != nullptr) {
        // Finalising comes before the deletion because it runs on the controller, and a failure
        // there does not prevent the deletion.
        result = finalizeCard();
        result |= DestroyHLCardInstance();
    }
    // Overrides the HL_CARD_TYPE_NONE that DestroyHLCardInstance leaves. The pointer is null by
    // then for both card types, so a later OnInitializeEvent can create a new controller.
    m_cardType = HL_CARD_TYPE_UNKNOWN;
    return result;
}

uint32_t TavrinSlotController::OnMmsSetupEvent(SCPMMS::FacadeCollection& facades)
{
    if (m_pCardController == nullptr) {
        return 0;
    }
    switch (m_cardType) {
    case HL_CARD_TYPE_BLANK:
        return asBlank(m_pCardController)->parameterSetup(facades);
    case HL_CARD_TYPE_HL12R:
        return asHL12R(m_pCardController)->parameterSetup(facades);
    default:
        return kSlotFail;
    }
}

uint32_t TavrinSlotController::OnMmsFinalizeEvent(SCPMMS::FacadeCollection& facades)
{
    if (m_pCardController == nullptr) {
        return 0;
    }
    uint32_t result = kSlotFail;
    switch (m_cardType) {
    case HL_CARD_TYPE_BLANK:
        result = asBlank(m_pCardController)->parameterTerminate(facades);
        break;
    case HL_CARD_TYPE_HL12R:
        result = asHL12R(m_pCardController)->parameterTerminate(facades);
        break;
    default:
        return kSlotFail;
    }
    // After a failed termination the controller keeps its state; the move to idle follows only a
    // successful one.
    if (result != 0) {
        return result;
    }
    return TransitCardControllerState(CARDSLOT::CARD_CONTROLLER_IDLE);
}

uint32_t TavrinSlotController::OnCyclicTimerEvent(unsigned int elapsedMs)
{
    if (m_cardType == HL_CARD_TYPE_NONE || m_pCardController == nullptr) {
        return kSlotFail;
    }
    if (m_cardType != HL_CARD_TYPE_BLANK && m_cardType != HL_CARD_TYPE_HL12R) {
        return kSlotFail;
    }
    return m_pCardController->onCyclicEvent(elapsedMs);
}

uint32_t TavrinSlotController::OnUserRequestEvent(EModelSlotEvent event)
{
    if (event >= SLOT_EVENT_MAX || m_pCardController == nullptr) {
        return kSlotFail;
    }
    const uint32_t state = m_pCardController->getCardControllerState();
    if (state >= TavrinSlotConfigAvailableEvent::kStates) {
        return kSlotFail;
    }
    // An event that the state does not accept is ignored with 0, not reported as a failure.
    if (!TavrinSlotConfigAvailableEvent::getConfigEventAvailability(state, event)) {
        return 0;
    }
    uint32_t result = 0;
    switch (event) {
    case SLOT_EVENT_UNKNOWN_CARD:
        if (state != CARDSLOT::CARD_CONTROLLER_HOLD) {
            (void)WMSG::requestWarningMessage("WMID_DANTE_SLOT_UNKNOWN_CARD");
        }
        return 0;
    case SLOT_EVENT_NOP:
        return 0;
    case SLOT_EVENT_ACTIVATE:
    case SLOT_EVENT_HOLD:
        // Goes through idle because the table has no direct move between active and hold. Starting
        // from idle, this first step does nothing.
        result = TransitCardControllerState(CARDSLOT::CARD_CONTROLLER_IDLE);
        if (result == 0) {
            result = TransitCardControllerState(event == SLOT_EVENT_ACTIVATE ? CARDSLOT::CARD_CONTROLLER_ACTIVE
                                                                             : CARDSLOT::CARD_CONTROLLER_HOLD);
        }
        return result;
    case SLOT_EVENT_LEAVE_HOLD:
        return TransitCardControllerState(CARDSLOT::CARD_CONTROLLER_IDLE);
    case SLOT_EVENT_ENTER_FIRMWARE_UPDATE:
        return TransitCardControllerState(CARDSLOT::CARD_CONTROLLER_FIRMWARE_UPDATE);
    default:
        break;
    }
    if (m_cardType >= HL_CARD_TYPE_UNKNOWN) {
        return kSlotFail;
    }
    result = m_pCardController->onEventRequested(event);
    // Uses the state read before the event ran. After the check the controller is finalised and
    // deleted, so a pointer taken from cardController() earlier is no longer valid.
    if (m_cardType == HL_CARD_TYPE_HL12R && event == SLOT_EVENT_CONNECTION_CHECK &&
        state != CARDSLOT::CARD_CONTROLLER_HOLD) {
        result |= OnFinalizeEvent();
    }
    return result;
}

CARDSLOT::CARD_DEVICE_STATE TavrinSlotController::getCardDeviceState() const
{
    if (m_pCardController == nullptr) {
        return CARDSLOT::CARD_DEVICE_STATE_3;
    }
    const CARDSLOT::CARD_DEVICE_STATE state = m_pCardController->getCardDeviceState();
    // Values above CARD_DEVICE_STATE_3 are folded into it, the same answer as without a
    // controller.
    return state >= CARDSLOT::CARD_DEVICE_STATE_3 ? CARDSLOT::CARD_DEVICE_STATE_3 : state;
}

}  // namespace TAVRIN
