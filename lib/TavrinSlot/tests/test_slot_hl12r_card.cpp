#include "TavrinAudioUnitRemote/TavrinCardController_HL12R.h"
#include "TavrinAudioUnitRemote/TavrinSlotController.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

namespace {

using namespace TAVRIN;
using namespace CARDSLOT;

// The HL12-R card through its slot events, with the process's own rack
// module, discovery object and Dante model.
TEST(SlotWithHL12RCard, ConnectionCheckOfAnActiveCardRemovesItsController)
{
    (void)oswrap_init();
    CSlotSetupUiInfo_HL12R::getInstance()->Initialize();
    DANTE_CTRL::GetInsModelDanteManager()->GetInsModelDanteInfo()->SetBK2LocalState(CModelDanteInfo::BK2_RUNNING);
    TavrinSlotController slot;
    ASSERT_EQ(0u, slot.OnInitializeEvent(HL_CARD_TYPE_HL12R));
    ASSERT_NE(nullptr, slot.cardController());
    EXPECT_EQ(1u, CSlotSetupUiInfo_HL12R::getInstance()->GetInsZqStatusInfo()->GetCardType());
    EXPECT_EQ(CARD_DEVICE_STATE_2, slot.getCardDeviceState());
    ASSERT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_ACTIVATE));
    EXPECT_EQ(CARD_CONTROLLER_ACTIVE, slot.cardController()->getCardControllerState());
    EXPECT_EQ(0u, slot.OnUserRequestEvent(SLOT_EVENT_SYNC_BEGIN));
    // A running card is no connection fault: the check fails and the slot
    // lets the controller go.
    EXPECT_NE(0u, slot.OnUserRequestEvent(SLOT_EVENT_CONNECTION_CHECK));
    EXPECT_EQ(nullptr, slot.cardController());
    EXPECT_EQ(HL_CARD_TYPE_UNKNOWN, slot.cardType());
    EXPECT_EQ(0x80000000u, slot.OnCyclicTimerEvent(100));
    EXPECT_EQ(0x80000000u, slot.OnUserRequestEvent(SLOT_EVENT_NOP));
    EXPECT_EQ(CARD_DEVICE_STATE_3, slot.getCardDeviceState());
    DANTE_CTRL::GetInsModelDanteManager()->GetInsModelDanteInfo()->SetBK2LocalState(CModelDanteInfo::BK2_UNKNOWN);
    CSlotSetupUiInfo_HL12R::getInstance()->Initialize();
}

}  // namespace
