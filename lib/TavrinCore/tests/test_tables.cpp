// The shared constant tables: system information keys, parameter-field
// configuration and time zones.
#include "TavrinCore/TavrinMMSConfig.h"
#include "TavrinCore/TavrinSystemInfo.h"
#include "TavrinCore/TavrinTimeZone.h"
#include "TavrinTestThreads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace TAVRIN;
using tavrintest::TestSystem;
using tavrintest::Worker;

// Runs one child under a system thread and reads each row of kSystemInfoNodes back through the
// child, so a key that did not register shows up as a failed attribute lookup with its name in the
// message.
TEST(SystemInfoKeys, RegisteredKeysReadZeroOnEveryThread)
{
    Worker child;
    ASSERT_EQ(0, child.init("KeysChild"));
    TestSystem system;
    system.children = {&child};
    ASSERT_TRUE(system.startAll("KeysSystem"));
    EXPECT_EQ(0, system.registered);
    // Asserted before the loop, so adding or removing a key fails here until the number is updated
    // too.
    ASSERT_EQ(16u, kSystemInfoNodeNum);
    for (unsigned int i = 0; i < kSystemInfoNodeNum; ++i) {
        const TMS::SystemInfoNodeStruct& node = kSystemInfoNodes[i];
        TMS::SystemInfoParamAttr attr;
        ASSERT_EQ(0, child.getSysParamAttr(attr, node.name)) << node.name;
        EXPECT_EQ(uint32_t(TMS::SYSINFO_TYPE_UINT32), attr.type);
        // Only "PanelState/PNFD8" is an array. Its size of 4 makes the loop below read elements 0
        // to 3; a key of size 1 is read at element 0 alone.
        EXPECT_EQ(std::string(node.name) == "PanelState/PNFD8" ? 4u : 1u, attr.arraySize) << node.name;
        for (unsigned int element = 0; element < attr.arraySize; ++element) {
            JVariant value;
            ASSERT_EQ(0, child.getSysParam(value, node.name, element)) << node.name;
            EXPECT_EQ(0u, value.toUInt32()) << node.name;
        }
    }
    JVariant beyond;
    // Element 4 is one past the end of the array and must be an error, not a zero that looks like
    // a real value.
    EXPECT_NE(0, child.getSysParam(beyond, "PanelState/PNFD8", 4));
    // The update mode is reachable: "RunMode" keeps 3 and clamps above it.
    child.run([&] {
        ASSERT_EQ(0, child.setSysParam("RunMode", 0, JVariant(9u)));
        ASSERT_EQ(0, child.flushSysParam());
    });
    // The write is not visible at once, so the read is polled until the 9 comes back as
    // RUNMODE_UPDATE.
    ASSERT_TRUE(tavrintest::waitUntil([&] {
        JVariant mode;
        return child.getSysParam(mode, "RunMode", 0) == 0 && mode.toUInt32() == RUNMODE_UPDATE;
    }));
    // A table with a count of zero rows is refused with its own code, 0x80000002, and not the
    // 0x80000000 seen elsewhere.
    EXPECT_EQ(0x80000002u, uint32_t(system.addSystemInfo(kSystemInfoNodes, 0)));
}

TEST(FieldConfiguration, RowsPortsAndFilters)
{
    // With 19 rows the valid indexes are 0 to 18; index 19 must give null, as checked below.
    ASSERT_EQ(19u, getMMSConfigNum());
    std::set<std::string> names;
    std::set<std::string> ports;
    for (unsigned int i = 0; i < getMMSConfigNum(); ++i) {
        const TavrinMMSConfig* row = getMMSConfig(i);
        ASSERT_NE(nullptr, row);
        SCOPED_TRACE(row->name);
        // Each row stores its own position, so a row inserted in the middle means renumbering
        // those after it.
        EXPECT_EQ(i, row->index);
        EXPECT_TRUE(names.insert(row->name).second);
        // Fatal on purpose: roots[0] is read right after this. The file name derives from the row
        // name, so "Fading" needs "mms_Fading.xml".
        ASSERT_EQ(1u, row->rootNum);
        EXPECT_STREQ(row->name, row->roots[0].rootName);
        EXPECT_EQ(std::string("mms_") + row->name + ".xml", row->roots[0].fileName);
        EXPECT_LE(row->syncMode, 3u);
        if (row->portName != nullptr) {
            // A port name may be null, but two rows must not share one.
            EXPECT_TRUE(ports.insert(row->portName).second);
            EXPECT_LE(std::strlen(row->portName), 3u);
        }
        // Only ConsoleSetup carries filter addresses.
        EXPECT_EQ(std::string(row->name) == "ConsoleSetup" ? 26u : 0u, row->filterAddressNum);
        // The pointer is null exactly when the count is zero, so either of them tells whether a
        // row has addresses.
        EXPECT_EQ(row->filterAddressNum == 0, row->filterAddresses == nullptr);
    }
    const TavrinMMSConfig* fading = getMMSConfig(18);
    EXPECT_STREQ("Fading", fading->name);
    EXPECT_EQ(nullptr, fading->portName);
    EXPECT_EQ(nullptr, getMMSConfig(19));
    EXPECT_EQ(1u, getMMSConfig(3)->filterKind);  // Setup: a kind without addresses
    const TavrinMMSConfig* setup = getMMSConfig(15);
    EXPECT_EQ(2u, setup->filterKind);
    // Entries 0 and 25 are the two ends of the 26 addresses, which catches a list that was shifted
    // or cut.
    EXPECT_STREQ("Preference/Delay/Frame", setup->filterAddresses[0]);
    EXPECT_STREQ("FaderBank/CustomBankZQ-RACK/ChStrip/Source", setup->filterAddresses[25]);
    EXPECT_EQ(TavrinMMSConfig::SYNC_FIRST, getMMSConfig(9)->syncMode);
    EXPECT_STREQ("FX", getMMSConfig(2)->portName);
}

TEST(TimeZone, Lookups)
{
    ASSERT_EQ(154u, TavrinTimeZone::getCityNameNum());
    // "La Paz" stands in rows 75 and 76. The search by name stops at the first, -7 hours or -420
    // minutes; the second, -240, can be reached by index only.
    EXPECT_EQ(75u, TavrinTimeZone::getTimeZoneIndex("La Paz"));
    EXPECT_EQ(-420, TavrinTimeZone::getTimeDifference(75));
    EXPECT_STREQ("La Paz", TavrinTimeZone::getCityName(76));
    EXPECT_EQ(-240, TavrinTimeZone::getTimeDifference(76));
    EXPECT_EQ(139u, TavrinTimeZone::getTimeZoneIndex("Tokyo"));
    EXPECT_EQ(540, TavrinTimeZone::getTimeDifference(139));
    // Matching is exact: other case, a trailing space, an empty text, a mere prefix and null all
    // miss. The cast gives the list one element type, which a bare nullptr would break.
    for (const char* unknown : {"tokyo", "Tokyo ", "", "Tok", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(0xFFFFFFFFu, TavrinTimeZone::getTimeZoneIndex(unknown)) << (unknown ? unknown : "null");
    }
    EXPECT_EQ(nullptr, TavrinTimeZone::getCityName(154));
    // A bad index gives 0, which is also the offset of UTC, so only the null name marks it as bad.
    EXPECT_EQ(0, TavrinTimeZone::getTimeDifference(154));
    EXPECT_STREQ("Abu Dhabi", TavrinTimeZone::getCityName(0));
    EXPECT_STREQ("Zagreb", TavrinTimeZone::getCityName(153));
    // Every row but the second "La Paz" is found by its own name, in order.
    for (unsigned int i = 0; i < TavrinTimeZone::getCityNameNum(); ++i) {
        const unsigned int found = TavrinTimeZone::getTimeZoneIndex(TavrinTimeZone::getCityName(i));
        EXPECT_EQ(i == 76 ? 75u : i, found) << i;
        // Rows hold hours and the lookup gives minutes: 9 hours for Tokyo become 540.
        EXPECT_EQ(TavrinTimeZone::kRows[i].hours * 60, TavrinTimeZone::getTimeDifference(i));
        if (i > 0) {
            // Names must stay in strcmp order. Equality is allowed because of the two "La Paz"
            // rows.
            EXPECT_LE(std::strcmp(TavrinTimeZone::getCityName(i - 1), TavrinTimeZone::getCityName(i)), 0) << i;
        }
    }
    EXPECT_EQ(0u, TavrinTimeZone::setTimeZone("Tehran", true));
    EXPECT_EQ(0u, TavrinTimeZone::setTimeZone("Coordinated Universal Time", false));
    EXPECT_EQ(0x80000000u, TavrinTimeZone::setTimeZone("Atlantis", false));
    EXPECT_EQ(0x80000000u, TavrinTimeZone::setTimeZone(nullptr, true));
}
