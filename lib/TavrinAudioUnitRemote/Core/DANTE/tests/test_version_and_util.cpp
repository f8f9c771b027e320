/*
 * Exercises the version codecs, the cyclic warning timer and the Dante helper functions through
 * their public calls, checking both the return code and what is left in the output arguments. The
 * version tests are pure conversions that need no model. The warning and helper tests use a
 * fixture that supplies the model, the recorded warnings and the queued update requests, so their
 * steps build on state left by earlier lines and must keep their order. Time moves by a stepped
 * clock, which makes the ten-second period exact without waiting.
 */
#include "DanteTestSupport.h"

#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteUtil.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQviVersion.h"
#include "jlib/jlib_makeVersion.h"
#include "zqtest/SteppedClock.h"

namespace {

using namespace dantetest;
using TAVRIN::TavrinQviVersion;

// Follows one code through its bytes: major 1 appears as 0x81 in the lowest byte, 0x12 is split
// into 1 and 2 in the next two, and 'c' becomes 2 in the highest, giving 0x02020181.
TEST(TavrinQviVersion, EncodingsAndTexts)
{
    // Starts at a value no encoding here produces, so a call that returned success without writing
    // would be noticed.
    unsigned int code = 7;
    ASSERT_EQ(0u, TavrinQviVersion::encodeQviVersion(1, 0x12, 'c', code));
    EXPECT_EQ(0x02020181u, code);
    EXPECT_EQ(0x80000000u, TavrinQviVersion::encodeQviVersion(1, 0x12, 'C', code));
    // Major 0x80 is refused; the accepted code above has that same bit set next to major 1 in its
    // lowest byte.
    EXPECT_EQ(0x80000000u, TavrinQviVersion::encodeQviVersion(0x80, 0, 'a', code));
    EXPECT_EQ(0x02020181u, code) << "untouched on refusal";

    char text[32];
    ASSERT_EQ(0u, TavrinQviVersion::getDanteAudinateVersionStr(0x04030201, text, sizeof(text)));
    EXPECT_STREQ("1.2.3.4", text);
    ASSERT_EQ(0u, TavrinQviVersion::getDanteJolvarFirmVersionStr(0x00030201, text, sizeof(text)));
    EXPECT_STREQ("1.2.3", text);
    ASSERT_EQ(0u, TAVRIN::TavrinQHSVersion::getQHSVersionStr(0x02020181, text, sizeof(text)));
    EXPECT_STREQ("1.12.2", text);
    ASSERT_EQ(0u, TavrinQviVersion::encodeDanteAudionateVersion(1, 2, 3, 4, code));
    EXPECT_EQ(0x04030201u, code);
    uint32_t base = 0;
    ASSERT_EQ(0u, jlib_encodeVersion(&base, 1, 3, 1, 0, 'c'));
    ASSERT_EQ(0u, TavrinQviVersion::getQviVersionStr(base, text, sizeof(text)));
    EXPECT_STREQ("V3.10c", text);
}

TEST(TavrinQviVersion, RackVersionTexts)
{
    struct Case {
        const char* text;
        unsigned int length;
        uint32_t result;
        unsigned char value[3];
    };
    // The third part may be a letter or a number: 'a' gives 0, 'C' gives 2 and "3" gives 3. An
    // empty middle part counts as 0, while a missing third part fails but leaves the first two
    // stored. With length 3, "1.2.3" is read as "1.2" and so fails the same way.
    const Case cases[] = {
        {"V1.02.a", 64, 0, {1, 2, 0}},          {"1.02", 64, 0x80000000u, {1, 2, 0}},
        {"1..b", 64, 0, {1, 0, 1}},             {"1.2..", 64, 0x80000000u, {1, 2, 0}},
        {"1.2.3", 64, 0, {1, 2, 3}},            {"V3.10.C", 64, 0, {3, 10, 2}},
        // No wrap (300 is not 44), and no part of a refused text is kept.
        {"3.300.c", 64, TavrinQviVersion::kNotAVersion, {0, 0, 0}},
        {"256.1.a", 64, TavrinQviVersion::kNotAVersion, {0, 0, 0}},  {"1.2.3", 3, 0x80000000u, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        unsigned char value[3] = {0, 0, 0};
        EXPECT_EQ(c.result, TavrinQviVersion::SCPVerStr2Val(c.text, c.length, value)) << c.text;
        EXPECT_EQ(c.value[0], value[0]) << c.text;
        EXPECT_EQ(c.value[1], value[1]) << c.text;
        EXPECT_EQ(c.value[2], value[2]) << c.text;
    }
}

class CyclicWarningTest : public DanteModelTest {};

// A newly set warning goes out at once, and setting it again at 9999 ms adds nothing. At 10000 ms
// the period ends and a pending warning is sent again, even though the call itself passes KEEP.
TEST_F(CyclicWarningTest, PendingWarningsRepeatEveryTenSeconds)
{
    using W = TAVRIN::TavrinCardCyclicWarning;
    zqtest::SteppedClock clock;
    W warning;
    const W::EWarningSetFlag wordClock[3] = {W::WARNING_SET, W::WARNING_KEEP, W::WARNING_KEEP};
    const W::EWarningSetFlag keep[3] = {W::WARNING_KEEP, W::WARNING_KEEP, W::WARNING_KEEP};
    ASSERT_EQ(0u, warning.execCyclicWarning(wordClock));
    clock.advance(9999);
    ASSERT_EQ(0u, warning.execCyclicWarning(wordClock));
    EXPECT_EQ(1, warnings.count("WMID_DANTE_SYNC_WORDCLOCK_SUM"));
    clock.advance(1);
    ASSERT_EQ(0u, warning.execCyclicWarning(keep));
    EXPECT_EQ(2, warnings.count("WMID_DANTE_SYNC_WORDCLOCK_SUM"));

    const W::EWarningSetFlag both[3] = {W::WARNING_KEEP, W::WARNING_SET, W::WARNING_KEEP};
    ASSERT_EQ(0u, warning.execCyclicWarning(both));
    EXPECT_EQ(0, warnings.count("WMID_DANTE_SYS_UNITID_DUPLICATE")) << "waits for the next expiry";
    // Clearing both flags before the next expiry drops them, so 20000 ms later, two full periods,
    // the word clock count is still 2.
    const W::EWarningSetFlag clear[3] = {W::WARNING_CLEAR, W::WARNING_CLEAR, W::WARNING_KEEP};
    ASSERT_EQ(0u, warning.execCyclicWarning(clear));
    clock.advance(20000);
    ASSERT_EQ(0u, warning.execCyclicWarning(keep));
    EXPECT_EQ(2, warnings.count("WMID_DANTE_SYNC_WORDCLOCK_SUM")) << "stopped";
}

class DanteUtilTest : public DanteModelTest {};

TEST_F(DanteUtilTest, ConfirmedValuesAndRunningModule)
{
    // 253 is the last confirmed value; 254 and 255 are both treated as not confirmed.
    EXPECT_TRUE(TAVRIN::TavrinDanteUtil::isDanteParameterConfirmed(253));
    EXPECT_FALSE(TAVRIN::TavrinDanteUtil::isDanteParameterConfirmed(254));
    EXPECT_FALSE(TAVRIN::TavrinDanteUtil::isDanteParameterConfirmed(255));
    EXPECT_FALSE(TAVRIN::TavrinDanteUtil::isBCARunning(model.get()));
    // One non-zero byte in the MAC address is enough to change the answer from not running to
    // running.
    const uint8_t mac[6] = {0, 0, 0, 0, 0, 1};
    ASSERT_EQ(0u, info().SetMACAddress(0, mac));
    EXPECT_TRUE(TAVRIN::TavrinDanteUtil::isBCARunning(model.get()));
    EXPECT_FALSE(TAVRIN::TavrinDanteUtil::isBCARunning(nullptr));
}

// Two racks qualify, in slots 3 and 9. The first call queues a request for 0x1003 alone and the
// second goes on to 0x1009, so the position is remembered between calls. Draining after each call
// keeps the two counts apart.
TEST_F(DanteUtilTest, PatchRefreshServesOneEligibleDevicePerCall)
{
    for (uint8_t slot : {3, 9}) {
        CGlobalDanteInfo* rack = model->GetInsRemoteDanteInfo(slot);
        ASSERT_EQ(0u, rack->SetMachineID(uint16_t(0x1000 + slot)));
        ASSERT_EQ(0u, rack->SetManageState(0));
        ASSERT_EQ(0u, rack->SetInputNum(2));
        ASSERT_EQ(0u, rack->SetDantePatchStatus(1, 2));  // already reported
    }
    ASSERT_EQ(0u, TAVRIN::TavrinDanteUtil::refleshMonitoringDevicePatch(model.get()));
    std::vector<T_MODEL_UPDATE_INFO> requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(0x1003, requests[0].param.machine16.machine);
    EXPECT_EQ(0, requests[0].param.machine16.first);
    ASSERT_EQ(0u, TAVRIN::TavrinDanteUtil::refleshMonitoringDevicePatch(model.get()));
    requests = drainRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(0x1009, requests[0].param.machine16.machine);
    // Slot 24 is refused with a different code from slot 0, which this test never set up.
    EXPECT_EQ(0x80000001u, TAVRIN::TavrinDanteUtil::refleshMonitoringDevicePatchSub(model.get(), 24));
    EXPECT_EQ(0x80000002u, TAVRIN::TavrinDanteUtil::refleshMonitoringDevicePatchSub(model.get(), 0));
}

// Two output channels are patched on the same device, yet its machine id appears once and the
// following entry reads 0xFFFF.
TEST_F(DanteUtilTest, OutputPatchedDevicesAreListedOnce)
{
    CGlobalDanteInfo* speaker = model->GetInsRemoteDanteInfo(5);
    ASSERT_EQ(0u, speaker->SetMachineID(0x1005));
    ASSERT_EQ(0u, speaker->SetDantePatchMachineID(0, 0));
    ASSERT_EQ(0u, speaker->SetDantePatchMachineID(1, 0));
    uint16_t list[24];
    ASSERT_EQ(0u, TAVRIN::TavrinDanteUtil::getOutputPatchedMachineIDList(model.get(), list));
    EXPECT_EQ(0x1005, list[0]);
    EXPECT_EQ(0xFFFF, list[1]);

    bca_param_dev_conn_label_t label{};
    // The lookup fails until a device list entry carries machine id 0x1005; on failure the label's
    // id is still written, as 0xFFFF.
    EXPECT_EQ(0x80000000u, TAVRIN::TavrinDanteUtil::getDevLabel(model.get(), 0, label));
    EXPECT_EQ(0xFFFF, label.machine_id);
    T_MODEL_UI_DEVICE_LIST entry{};
    entry.machineId = 0x1005;
    // Copies exactly the eight characters without the terminator, which is why the check below
    // compares eight bytes and not a C string.
    std::memcpy(entry.deviceLabel, "J005-QHS", 8);
    ASSERT_EQ(0u, info().SetDanteDeviceList(entry));
    ASSERT_EQ(0u, TAVRIN::TavrinDanteUtil::getDevLabel(model.get(), 0, label));
    EXPECT_EQ(0x1005, label.machine_id);
    EXPECT_EQ(0, std::memcmp(label.name, "J005-QHS", 8));
    ASSERT_EQ(0u, TAVRIN::TavrinDanteUtil::clearAllDanteInfo(model.get()));
    EXPECT_EQ(0xFFFF, speaker->GetMachineID());
}

}  // namespace
