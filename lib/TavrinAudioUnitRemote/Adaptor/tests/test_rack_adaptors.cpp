/*
 * Checks how a rack's reports travel into its cache and how a mute release travels back out. The
 * RackAdaptors fixture prepares one slot: a new patch holder goes into the cache, then a unit id
 * and a model name, and last the sub-address converter. Reports enter through the setup table rows
 * or the server reporter and are looked up in the cache, in an observer and in the slot setup
 * record, while requests end in a RecordingRackClient. Caches and tables outlive a test, so a test
 * that swaps an adaptor set or enters an observer undoes it before it ends.
 */
#include "RackAdaptorFakes.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientFactorConverter.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientMuteReleaser.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientParamReqApplicant.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDantePatchHolder.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace TAVRIN;
using Cache = TavrinLocalCacheScpParam;
using racktest::RecordingRackClient;
using racktest::SentRequest;
using racktest::racktestString;

namespace {

// The slot differs from the unit id 2 given in SetUp, so code that mixes up the two numbers fails
// here.
constexpr unsigned char kUnit = 4;  // node slot of the rack under test

// Owns the patch holder; the cache and the converter are process-wide and are only looked up by
// slot.
class RackAdaptors : public ::testing::Test {
protected:
    void SetUp() override
    {
        racktest::resetRackCaches();
        (void)initTavrinRackIOHACtrlParameterSet();
        cache = Cache::GetLocalCacheParam(kUnit);
        holder.reset(new TavrinDantePatchHolder);
        // The cache is given a raw pointer, so the holder has to exist before this call and
        // outlive the cache's use of it. Patches set later in a test are seen through that
        // pointer.
        ASSERT_EQ(0u, cache->Initialize(holder.get()));
        ASSERT_EQ(0u, cache->SetUnitID(2));
        ASSERT_EQ(0u, cache->SetModelName("Qvi2412-E"));
        ASSERT_EQ(0u, setupSubAddressConverter(kUnit, *holder));
    }
    // Runs before the fixture's members are destroyed, so the converter is given up and the caches
    // are reset while the holder is still there.
    void TearDown() override
    {
        (void)throwAwaySubAddressConverter(kUnit);
        racktest::resetRackCaches();
    }
    // The row counts from 0 and is not checked, so it must be below the table's 8 rows.
    const SCPMMS::IParameterAdaptorException& device(uint32_t row) const
    {
        return *getTavrinQvi2412ESetupScpParameterItemTable()[row].adaptor;
    }
    const TavrinHACtrl_SCPSubAddressConverter& converter() const
    {
        return getTavrinRackIOHACtrlSubAddressConverter()[kUnit];
    }
    Cache* cache = nullptr;
    std::unique_ptr<TavrinDantePatchHolder> holder;
};

// Keeps the unit and data index of each call in order, so a test can check both what was told and
// how often.
class RecordingObserver : public IScpParamChangedObserver {
public:
    uint32_t onScpParamChanged(unsigned char unit, EScpDataIndex index) override
    {
        calls.emplace_back(unit, index);
        return 0;
    }
    std::vector<std::pair<unsigned char, EScpDataIndex>> calls;
};

}  // namespace

TEST_F(RackAdaptors, TablesNumberTheRackAddresses)
{
    ASSERT_EQ(8u, getTavrinQvi2412ESetupScpParameterItemTableSize());
    ASSERT_EQ(6u, getTavrinWqProductsSetupScpParameterItemTableSize());
    // The request numbers start two above the table rows, hence the subtraction of 2.
    EXPECT_STREQ("IO:Current/Dev/MuteOn", getTavrinQvi2412ESetupScpParameterItemTable()[RACK_SCP_MUTE - 2].scpName);
    EXPECT_STREQ("QVI:Current/QuickConfig/Target",
                 getTavrinQvi2412ESetupScpParameterItemTable()[RACK_SCP_QUICK_CONFIG_TARGET - 2].scpName);
    // Slot 23 is the last one with a table; 24 gives null.
    const SCPMMS::ParameterItem* rows = getTavrinRackIOHACtrlScpParameterItemTable(23);
    ASSERT_NE(nullptr, rows);
    EXPECT_EQ(nullptr, getTavrinRackIOHACtrlScpParameterItemTable(24));
    EXPECT_STREQ("IO:Current/InCh/HAGain", rows[0].scpName);
    EXPECT_STREQ("Slot/InputPort/HeadAmp/48V", rows[1].consoleAddress);
    EXPECT_EQ(&getTavrinRackIOHACtrlSubAddressConverter()[23], rows[0].converter);
    // Switching the set swaps the adaptor pointers inside the existing table, so rows stays valid.
    // Switching back must bring the very same adaptor, which is why the pointer is remembered and
    // not its content.
    const SCPMMS::IParameterAdaptor* rollout = rows[0].adaptor;
    ASSERT_EQ(0u, changeTavrinRackIOHACtrlParameterSet(true, 23));
    EXPECT_NE(rollout, rows[0].adaptor);
    ASSERT_EQ(0u, changeTavrinRackIOHACtrlParameterSet(false, 23));
    EXPECT_EQ(rollout, rows[0].adaptor);
    // The first slot past the end is refused by all three functions with the same failure code.
    EXPECT_EQ(0x80000000u, changeTavrinRackIOHACtrlParameterSet(true, 24));
    EXPECT_EQ(0x80000000u, setupSubAddressConverter(24, *holder));
    EXPECT_EQ(0x80000000u, throwAwaySubAddressConverter(24));
}

TEST_F(RackAdaptors, DeviceReportsFillTheCacheAndTellTheObserver)
{
    RecordingObserver observer;
    RecordingObserver other;
    TavrinRemoteSCP_AudioUnitInfoAdaptor* const* table = getTavrinQvi2412ESetupAdaptorTable();
    // Entering the same observer twice fails, and so does clearing one that was not entered. Entry
    // 4 of this table serves the 48V master, which is row 5 of the item table, so the two tables
    // are not indexed alike.
    ASSERT_EQ(0u, table[4]->EntryCallback(observer));
    EXPECT_EQ(0x80000000u, table[4]->EntryCallback(observer));
    EXPECT_EQ(0x80000000u, table[4]->ClearCallback(other));

    // A report of the execution mode is refused, unlike the identify, mute and 48V reports that
    // follow.
    EXPECT_EQ(0x80000000u, device(0).setValue(kUnit, "IO:Current/Dev/ExecMode", 0, 0, JVariant(1u)));
    EXPECT_EQ(0u, device(1).setValue(kUnit, "IO:Event/Dev/Identify", 0, 0, JVariant(1u)));
    // A cache starts out muted, so reading 0 afterwards proves that the report was stored.
    EXPECT_EQ(0u, device(2).setValue(kUnit, "IO:Current/Dev/MuteOn", 0, 0, JVariant(0u)));
    EXPECT_EQ(0u, cache->GetMuteOnOff(Cache::FACTOR_CONSOLE));
    EXPECT_EQ(0u, device(5).setValue(kUnit, "IO:Current/Dev/48VMasterOn", 0, 0, JVariant(1u)));
    EXPECT_EQ(1u, cache->Get48VMasterOnOff(Cache::FACTOR_CONSOLE));
    // A string is no 48V state: the report fails and must not reach the observer.
    EXPECT_EQ(0x80000000u, device(5).setValue(kUnit, "IO:Current/Dev/48VMasterOn", 0, 0, JVariant("x", 2)));
    // Only the accepted 48V report counts. Identify and mute went to other adaptors, and the
    // string was refused, so one call remains of the four reports above.
    ASSERT_EQ(1u, observer.calls.size());
    EXPECT_EQ(kUnit, observer.calls[0].first);
    EXPECT_EQ(SCP_DATA_48V_MASTER, observer.calls[0].second);
    // The record of quick-config rack 2 shows what the rack reported.
    IQviStatusInfo* record = getSlotSetupContInterface()->GetInsQviStatusInfo(SLOT_TARGET_QVI_2);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(1u, record->Get48VMaster());

    // The target is six bytes without a terminator, so it is compared with memcmp. An empty text
    // fills it with zeros, and of "abcdef99" the first six characters are kept.
    EXPECT_EQ(0u, device(7).setValue(kUnit, "QVI:Current/QuickConfig/Target", 0, 0, JVariant("", 1)));
    unsigned char target[6];
    (void)cache->GetQuickConfigTarget(Cache::FACTOR_CONSOLE, target);
    EXPECT_EQ(0, std::memcmp(target, "\0\0\0\0\0\0", 6));
    EXPECT_EQ(0u, device(7).setValue(kUnit, "QVI:Current/QuickConfig/Target", 0, 0, JVariant("abcdef99", 9)));
    (void)cache->GetQuickConfigTarget(Cache::FACTOR_CONSOLE, target);
    EXPECT_EQ(0, std::memcmp(target, "abcdef", 6));
    EXPECT_EQ(0u, device(4).setValue(30, "IO:Current/Dev/SyncStatus", 0, 0, JVariant(2u))) << "a unit without cache";
    ASSERT_EQ(0u, table[4]->ClearCallback(observer));
    // The other observer can be entered now that the first one is cleared.
    EXPECT_EQ(0u, table[4]->EntryCallback(other));
    ASSERT_EQ(0u, table[4]->ClearCallback(other));
}

TEST_F(RackAdaptors, HeadAmpCacheAdaptorsClampWhatTheRackReports)
{
    // With this set a head amp report is written to the slot's cache. The slot comes from the
    // table the rows were fetched from, as setValue is not told a unit.
    ASSERT_EQ(0u, changeTavrinRackIOHACtrlParameterSet(true, kUnit));
    const SCPMMS::ParameterItem* rows = getTavrinRackIOHACtrlScpParameterItemTable(kUnit);
    const uint32_t fast[5] = {1, 2, 3, 4, 0};
    // Row 0 is the gain and row 1 the 48V switch; cached is what the console side should read for
    // that port afterwards.
    struct Report {
        uint32_t row;
        uint32_t port;
        JVariant value;
        int32_t cached;
    };
    // A gain of 80 is held at 66 and -10 at -6, while 12 lies between the limits and passes
    // unchanged. For 48V, 1 is on and a 2 is stored as off.
    const Report reports[] = {
        {0, 3, JVariant(80), 66}, {0, 4, JVariant(-10), -6}, {0, 5, JVariant(12), 12},
        {1, 6, JVariant(2u), 0},  {1, 7, JVariant(1u), 1},
    };
    for (const Report& r : reports) {
        // The port is the second index of the address; the others stay 0.
        const uint32_t indices[5] = {0, r.port, 0, 0, 0};
        SCPMMS::MMSAddrInfo addr;
        (void)addr.set(fast, indices, 4);
        EXPECT_EQ(0u, rows[r.row].adaptor->setValue(nullptr, addr, 0xA0, nullptr, Expression::PrmAttribute(), r.value));
        const auto port = static_cast<unsigned char>(r.port);
        EXPECT_EQ(r.cached, r.row == 0 ? cache->GetInputPortGain(Cache::FACTOR_CONSOLE, port)
                                       : static_cast<int32_t>(cache->GetInputPort48V(Cache::FACTOR_CONSOLE, port)))
            << r.port;
    }
    // The table is shared, so the first adaptor set must be back in place for later tests.
    ASSERT_EQ(0u, changeTavrinRackIOHACtrlParameterSet(false, kUnit));
}

TEST_F(RackAdaptors, ConverterFollowsTheInputPatchOfTheRack)
{
    // All five patches name port 9, but only channels 62, 45 and 3 name both the unit id and the
    // model of this rack. They are entered in falling order to show that the list below is sorted.
    ASSERT_EQ(0u, holder->setPatch(TavrinDantePatchHolder::PATCH_INPUT, 62, 9, 2, "Qvi2412-E", 9, true));
    ASSERT_EQ(0u, holder->setPatch(TavrinDantePatchHolder::PATCH_INPUT, 45, 9, 2, "Qvi2412-E", 9, true));
    ASSERT_EQ(0u, holder->setPatch(TavrinDantePatchHolder::PATCH_INPUT, 3, 9, 2, "Qvi2412-E", 9, true));
    ASSERT_EQ(0u, holder->setPatch(TavrinDantePatchHolder::PATCH_INPUT, 4, 9, 3, "Qvi2412-E", 9, true));
    ASSERT_EQ(0u, holder->setPatch(TavrinDantePatchHolder::PATCH_INPUT, 5, 9, 2, "Wuq4836-E", 9, true));
    uint32_t port = 0, y = 0;
    EXPECT_EQ(0u, converter().mms2scp(port, y, 62, 0, kUnit));
    EXPECT_EQ(9u, port);
    EXPECT_EQ(0u, converter().mms2scp(port, y, 3, 0, kUnit));
    EXPECT_EQ(0x80000000u, converter().mms2scp(port, y, 45, 0, kUnit)) << "no slot input on any product";
    EXPECT_EQ(0x80000000u, converter().mms2scp(port, y, 4, 0, kUnit)) << "another unit id";
    EXPECT_EQ(0x80000000u, converter().mms2scp(port, y, 5, 0, kUnit)) << "another model";
    EXPECT_EQ(0x80000000u, converter().mms2scp(port, y, 64, 0, kUnit));
    EXPECT_EQ(0x80000000u, converter().mms2scp(port, y, 3, 0, 24));

    unsigned char list[64];
    // Channels run from 0 to 63, so 64 can mark the end of the list.
    std::memset(list, 64, sizeof(list));
    // The reverse lookup lists channel 45 although mms2scp refuses it, because it goes by the
    // patch and not by whether a slot input exists. Channels 4 and 5 are left out for their unit
    // and model.
    ASSERT_EQ(0u, converter().scpXAddr2mmsChVector(list, 9, kUnit));
    EXPECT_EQ(3, list[0]);
    EXPECT_EQ(45, list[1]);
    EXPECT_EQ(62, list[2]);
    EXPECT_EQ(64, list[3]);
    // Port 10 has no patch. The list began with 3 after the call before, so finding 64 there shows
    // that the converter itself writes the end mark.
    EXPECT_NE(0u, converter().scpXAddr2mmsChVector(list, 10, kUnit));
    EXPECT_EQ(64, list[0]);

    // Channel 3 converted before; once the converter is given up the same request fails. TearDown
    // gives it up again and ignores the result.
    ASSERT_EQ(0u, throwAwaySubAddressConverter(kUnit));
    EXPECT_FALSE(converter().isValid(0, 0, 0));
    EXPECT_EQ(0x80000000u, converter().mms2scp(port, y, 3, 0, kUnit));
}

TEST(RackSendErrors, MapsEveryClientResult)
{
    using A = TavrinSCPClientParamReqApplicant;
    // Three client results mean that the send can be repeated later. Everything else that is not 0
    // becomes the general failure, even close neighbours such as 0x8000000D.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, A::kSent},           {0x8000000Bu, A::kRetry}, {0x8000000Cu, A::kRetry}, {13, A::kRetry},
        {0x80000001u, 0x80000000u}, {2, 0x80000000u},      {0x80000008u, 0x80000000u}, {0x8000000Du, 0x80000000u},
        {0x12345u, 0x80000000u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, A::checkSCPClientSendError(c.first)) << std::hex << c.first;
}

TEST(RackFactorConverter, SlotIndexIsTheFactor)
{
    TavrinSCPClientFactorConverter converter;
    // Only the low byte survives: 300 - 256 = 44.
    EXPECT_EQ(44u, TavrinSCPClientFactorConverter::serverId2SCPFactor(300));
    EXPECT_EQ(7u, TavrinSCPClientFactorConverter::SCPFactor2ServerId(7));
    EXPECT_EQ(7u, TavrinSCPClientFactorConverter::serverId2VComUserId(7));
    // Both 3 and 239 give 160, and 160 gives 0 on the way back, so this pair is no round trip.
    EXPECT_EQ(160, converter.scp2mms(3));
    EXPECT_EQ(160, converter.scp2mms(239));
    EXPECT_EQ(0, converter.mms2scp(160));
}

TEST_F(RackAdaptors, VersionReportsPackAndWarnAboutOldWuqRacks)
{
    // The recorder has to be in place before the first report, or its warning would be missed.
    racktest::RaisedWarnings warnings;
    TavrinSCPServerReporter reporter;
    struct Case {
        const char* model;
        const char* version;
        uint32_t packed;
        size_t warned;
    };
    // The packed form is 0x56, major, minor and last part, one byte each. For "3.10.b" the 10
    // becomes 0x0A and the letter counts from a = 0, so b is 1; a digit as in "1.2.3" is taken as
    // it is. For Wuq4836-E the warning stops at 3.10.c, and Wuq4836-E2 at 1.0.a gets none.
    const Case cases[] = {
        {"Wuq4836-E", "3.10.b", 0x56030A01u, 1}, {"Wuq4836-E", "3.10.c", 0x56030A02u, 0},
        {"Wuq4836-E2", "1.0.a", 0x56010000u, 0}, {"Wuq2412-E", "1.2.3", 0x56010203u, 1},
        {"Qvi2412-E", "2.01.d", 0x56020103u, 0},
    };
    // The recorder is not emptied between cases, so the expected count is a running sum.
    size_t warnedSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_EQ(0u, cache->SetModelName(c.model));
        EXPECT_EQ(0u, reporter.reportDeviceInfo(kUnit, racktestString(c.version), racktestString("version")));
        EXPECT_EQ(c.packed, cache->GetModelVersion());
        warnedSoFar += c.warned;
        EXPECT_EQ(warnedSoFar, warnings.count("WMID_DANTE_SYS_VIRSION"));
    }
    // The last case was a Qvi2412-E with unit id 2, so its version must also show in the
    // quick-config record.
    EXPECT_EQ(0x56020103u, getSlotSetupContInterface()->GetInsQviStatusInfo(SLOT_TARGET_QVI_2)->GetFirmwareVersion());
    // The 7 is a marker. A text of 64 digits fails in reportProperty and leaves it alone, unlike
    // the refused texts below, which return 0 and store 0.
    ASSERT_EQ(0u, cache->SetModelVersion(7));
    EXPECT_EQ(0x80000000u, reporter.reportProperty(kUnit, racktestString(std::string(64, '1').c_str()),
                                                   racktestString("version")));
    EXPECT_EQ(7u, cache->GetModelVersion());
    EXPECT_EQ(0u, TavrinSCPServerReporter::packRackVersion("1.100.a", 8)) << "a minor above 99 cannot be packed";
    // A text that is no version stores 0, not the parts read before it was
    // refused, and says so.
    for (const char* refused : {"3.300.c", "256.1.a", "1.02", "abc", "", "1.2..", "2.01"}) {
        // The marker is set again for each text, so a 0 read afterwards must come from this
        // report.
        ASSERT_EQ(0u, cache->SetModelName("Wuq4836-E2"));
        ASSERT_EQ(0u, cache->SetModelVersion(7));
        const std::string log = zqtest::captureLog([&] {
            EXPECT_EQ(0u, reporter.reportDeviceInfo(kUnit, racktestString(refused), racktestString("version")));
        });
        EXPECT_EQ(0u, cache->GetModelVersion()) << refused;
        EXPECT_NE(std::string::npos, log.find("version \"" + std::string(refused) + "\" is refused")) << log;
    }

    (void)cache->ClearActiveSenseReceived();
    // A slot without a cache still gets 0. The flag was cleared first because a fresh cache
    // already reports the heartbeat as received.
    EXPECT_EQ(0u, reporter.onHeartbeat(30));
    EXPECT_EQ(0u, reporter.onHeartbeat(kUnit));
    EXPECT_TRUE(cache->IsActiveSenseReceived());
}

TEST_F(RackAdaptors, MuteIsReleasedOnlyOnceAPatchUsesTheRack)
{
    TavrinSCPClientMuteReleaser releaser;
    RecordingRackClient client;
    const SLOT_CONTROL_PRODUCT zq8 = SLOT_CONTROL_PRODUCT_ZQ8;
    // Having nothing to release is a success, so the result alone does not tell whether a SET was
    // sent.
    EXPECT_EQ(0u, releaser.execReleaseMute(zq8, *cache, client, false, false));
    EXPECT_TRUE(client.sent.empty()) << "no patch uses the rack";

    ASSERT_EQ(0u, holder->setPatch(TavrinDantePatchHolder::PATCH_OUTPUT, 10, 2, 2, "Qvi2412-E", 9, true));
    EXPECT_TRUE(releaser.isNeedRelMute(zq8, *cache, false, false)) << "one output patch is enough";

    // A refused SET keeps the rack muted in the cache, so the next pass retries.
    client.answer = 0x8000000Bu;
    EXPECT_EQ(0x8000000Bu, releaser.execReleaseMute(zq8, *cache, client, false, false));
    EXPECT_EQ(1u, cache->GetMuteOnOff(Cache::FACTOR_CONSOLE));
    client.answer = 0;
    EXPECT_EQ(0u, releaser.execReleaseMute(zq8, *cache, client, false, false));
    // Two equal requests are expected: the refused attempt and its repeat. The cache turns to
    // unmuted only after the second one was accepted.
    EXPECT_EQ((std::vector<SentRequest>{{"set", RACK_SCP_MUTE, 0, 0, "0"}, {"set", RACK_SCP_MUTE, 0, 0, "0"}}),
              client.sent);
    EXPECT_EQ(0u, cache->GetMuteOnOff(Cache::FACTOR_CONSOLE));
    EXPECT_FALSE(releaser.isNeedRelMute(zq8, *cache, false, false)) << "already released";
}

TEST_F(RackAdaptors, QuickConfigDecidesTheReleaseByTheInputPatch)
{
    TavrinSCPClientMuteReleaser releaser;
    ASSERT_EQ(0u, cache->SetQuickConfigAvailability(QUICK_CONFIG_AVAILABILITY_AVAILABLE));
    ASSERT_EQ(0u, holder->setPatch(TavrinDantePatchHolder::PATCH_OUTPUT, 10, 2, 2, "Qvi2412-E", 9, true));
    // Unit 2 feeds console inputs on every product: only an input patch releases.
    EXPECT_FALSE(releaser.isNeedRelMute(SLOT_CONTROL_PRODUCT_ZQ8, *cache, true, true));
    ASSERT_EQ(0u, holder->setPatch(TavrinDantePatchHolder::PATCH_INPUT, 16, 0, 2, "Qvi2412-E", 9, true));
    EXPECT_TRUE(releaser.isNeedRelMute(SLOT_CONTROL_PRODUCT_ZQ8, *cache, true, true));
    // Unit 3 feeds no input of a 32-channel console: released whatever the patch.
    ASSERT_EQ(0u, cache->SetUnitID(3));
    EXPECT_TRUE(releaser.isNeedRelMute(SLOT_CONTROL_PRODUCT_ZQ4, *cache, true, true));
    EXPECT_FALSE(releaser.isNeedRelMute(SLOT_CONTROL_PRODUCT_ZQ8, *cache, true, true));
}
