// The card controller driving the process's kind of rack module against
// stand-in racks on loopback addresses: the racks are listed to the module
// as discovery would, the card starts the network, switches quick config on
// and copies what the racks report into the slot-setup model.
#include "TavrinAudioUnitRemote/TavrinCardController_HL12R.h"

#include "RackModuleSupport.h"
#include "RackStandIn.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteUtil.h"
#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPClientModule.h"
#include "TavrinDante/Svc/tests/RecordingBCASvc.h"

#include "SlotTestSupport.h"

#include "zqtest/Wait.h"

#include <arpa/inet.h>

#include <memory>

namespace {

using namespace TAVRIN;
using RackCache = TavrinLocalCacheScpParam;

class CardWithRacks : public slottest::SlotTest {
protected:
    void SetUp() override
    {
        slottest::SlotTest::SetUp();
        bcatest::clearRegistry();
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, 71, slotService));
        resetCaches();
        (void)TavrinDanteUtil::clearAllDanteInfo();
        dante().GetInsModelDanteInfo()->SetBK2LocalState(CModelDanteInfo::BK2_RUNNING);
        module = std::make_unique<TavrinSCPClientModule>();
        module->setShuffleSeed(3);
        module->setDiscovery(&discovery);
        card = std::make_unique<TavrinCardController_HL12R>(&discovery, module.get(), &dante());
    }
    void TearDown() override
    {
        if (card != nullptr) {
            (void)card->finalizeModule();
        }
        card.reset();
        module.reset();
        resetCaches();
        (void)TavrinDanteUtil::clearAllDanteInfo();
        // The card's MAC address tells the process that the module runs.
        const uint8_t none[6] = {};
        (void)dante().GetInsModelDanteInfo()->SetMACAddress(0, none);
        dante().GetInsModelDanteInfo()->SetBK2LocalState(CModelDanteInfo::BK2_UNKNOWN);
        bcatest::clearRegistry();
        slottest::SlotTest::TearDown();
    }
    static DANTE_CTRL::CModelDanteManager& dante() { return *DANTE_CTRL::GetInsModelDanteManager(); }
    static void resetCaches() { racktest::resetRackCaches(); }
    static RackCache* cacheOfUnit(uint32_t unit)
    {
        for (unsigned char i = 0; i < RackCache::kUnits; ++i) {
            RackCache* cache = RackCache::GetLocalCacheParam(i);
            if (cache->GetUnitID() == unit && cache->IsQuickConfigDevice()) {
                return cache;
            }
        }
        return nullptr;
    }
    void cardOnTheNetwork()
    {
        in_addr own{};
        ASSERT_EQ(1, inet_pton(AF_INET, "127.0.0.1", &own));
        CGlobalDanteInfo* local = dante().GetInsDanteInfoByMachineID(0);
        ASSERT_EQ(0u, local->SetDeviceIpAddress(0, own.s_addr));
        ASSERT_EQ(0u, local->SetDeviceSubnetMask(0, 8));
        ASSERT_EQ(0u, local->SetBK2JolvarVersion(1u | (2u << 8) | (7u << 16)));
        const uint8_t mac[6] = {0x00, 0xa0, 0xde, 0x12, 0x3b, 0xc4};
        ASSERT_EQ(0u, dante().GetInsModelDanteInfo()->SetMACAddress(0, mac));
    }

    bcatest::RecordingBCASvc slotService;
    racktest::ListedDiscovery discovery;
    std::unique_ptr<TavrinSCPClientModule> module;
    std::unique_ptr<TavrinCardController_HL12R> card;
    SCPMMS::FacadeCollection noFacades;
};

TEST_F(CardWithRacks, QuickConfigRacksAreConnectedAndTheirStateReachesTheSlotSetupModel)
{
    racktest::RackStandIn rack1({"J001", "Qvi2412-E", "3.10.c"}, 0);
    racktest::RackStandIn rack2({"J002", "Qvi2412-E", "3.10.c"}, 10);
    racktest::RackStandIn other({"J011", "Wuq4836-E", "3.10.c"}, 20);
    racktest::RackStandIn hostile({"J003", "Qvi2412-E", "3.10.c", true}, 30);
    ASSERT_TRUE(rack1.listening && rack2.listening && other.listening && hostile.listening);
    discovery.set({racktest::rackRecord("J001", "Qvi2412-E", rack1.address, 1),
                   racktest::rackRecord("J002", "Qvi2412-E", rack2.address, 2),
                   racktest::rackRecord("J011", "Wuq4836-E", other.address, 3),
                   racktest::rackRecord("J003", "Qvi2412-E", hostile.address, 4)});

    ASSERT_EQ(0u, card->initializeModule());
    ASSERT_EQ(0u, card->parameterSetup(noFacades));
    cardOnTheNetwork();
    ASSERT_EQ(0u, card->startNetworkModule());
    uint32_t ip = 0, sessions = 0;
    unsigned char mac[6] = {};
    ASSERT_EQ(0u, module->getNetworkInfo(ip, mac, sessions));
    EXPECT_EQ(8u, sessions) << "V1.02h takes eight sessions";

    // Quick config on: the three racks become static session targets.
    setSetup("QuickConfig/On", 1);
    (void)card->analyzeMmsParameterUpdate();
    ASSERT_TRUE(zqtest::waitUntil(
        [&] { return cacheOfUnit(1) != nullptr && cacheOfUnit(2) != nullptr && cacheOfUnit(3) != nullptr; }))
        << "the quick-config racks were connected and told their unit ids";

    // What the racks report reaches the slot-setup model through the card.
    IQviStatusInfo* shown = CSlotSetupUiInfo_HL12R::getInstance()->GetInsQviStatusInfo(SLOT_TARGET_QVI_1);
    ASSERT_TRUE(zqtest::waitUntil(
        [&] {
            (void)card->analyzeScpParameterUpdate();
            return shown->GetSyncStatus() == 2 && shown->Get48VMaster() == 1;
        }));
    rack1.change(6, 0, 5);
    EXPECT_TRUE(zqtest::waitUntil(
        [&] {
            (void)card->analyzeScpParameterUpdate();
            return shown->GetSyncStatus() == 5;
        }));

    // The free quick-config racks took this console as their target, and
    // each change woke the card's thread.
    QuickConfigAvailability availability[3] = {};
    EXPECT_TRUE(zqtest::waitUntil([&] {
        (void)card->getQuickConfigPatchAvailability(availability, true);
        return availability[0] == QUICK_CONFIG_AVAILABILITY_AVAILABLE &&
               availability[1] == QUICK_CONFIG_AVAILABILITY_AVAILABLE &&
               availability[2] == QUICK_CONFIG_AVAILABILITY_AVAILABLE;
    }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return slotService.events.load() >= 3; }));
    EXPECT_EQ(TavrinScpParamChangedObserver::kQuickConfigTargetEvent, slotService.lastEvent.load());

    // Identify from the slot-setup view: taken over on the card's next tick,
    // marked in rack #2's cache only and taken by the module's task (which
    // sends it; the module's own end-to-end test follows it to the rack).
    IQviStatusInfo* second = CSlotSetupUiInfo_HL12R::getInstance()->GetInsQviStatusInfo(SLOT_TARGET_QVI_2);
    ASSERT_TRUE(zqtest::waitUntil(
        [&] {
            (void)card->analyzeScpParameterUpdate();
            return second->GetSyncStatus() == 2;
        }));
    RackCache* two = cacheOfUnit(2);
    RackCache* one = cacheOfUnit(1);
    ASSERT_TRUE(two != nullptr && one != nullptr);
    ASSERT_EQ(0u, CSlotSetupUiInfo_HL12R::getInstance()->SetIdentify(SLOT_TARGET_QVI_2, 1));
    EXPECT_FALSE(two->IsIdentifyTargetUnitDirty(RackCache::FACTOR_CONSOLE)) << "not before the card's tick";
    (void)card->applyUiRequests();
    EXPECT_FALSE(one->IsIdentifyTargetUnitDirty(RackCache::FACTOR_CONSOLE));
    EXPECT_TRUE(zqtest::waitUntil([&] { return !two->IsIdentifyTargetUnitDirty(RackCache::FACTOR_CONSOLE); }));

    // A hostile rack #3 reports a sync status out of range: the console's
    // record keeps its last good value.
    IQviStatusInfo* third = CSlotSetupUiInfo_HL12R::getInstance()->GetInsQviStatusInfo(SLOT_TARGET_QVI_3);
    ASSERT_TRUE(zqtest::waitUntil(
        [&] {
            (void)card->analyzeScpParameterUpdate();
            return third->GetSyncStatus() == 2;
        }));
    hostile.change(6, 0, 99);
    RackCache* three = cacheOfUnit(3);
    ASSERT_NE(nullptr, three);
    EXPECT_TRUE(zqtest::waitUntil([&] { return three->IsSyncStatusDrity(RackCache::FACTOR_CONSOLE); }));
    (void)card->analyzeScpParameterUpdate();
    EXPECT_EQ(2u, third->GetSyncStatus());
}

}  // namespace
