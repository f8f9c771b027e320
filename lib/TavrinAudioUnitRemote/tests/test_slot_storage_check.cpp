/*
 * Writes each USB storage connect status from 0 to 4 into the console's fields and checks that the
 * storage check reports a connection for 2 and 3 only.
 */
#include "TavrinAudioUnitRemote/TavrinSlotControlStorageCheck.h"

#include "../../MMSFunc/tests/ConsoleFields.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

#include <gtest/gtest.h>

namespace {

std::string storageCheckDescriptors(const char*)
{
    return ZQ_DESCRIPTOR_DIR;
}

TEST(TavrinSlotControlStorageCheck, ConnectedStatesAreTwoAndThree)
{
    ASSERT_TRUE(consolefields::build(storageCheckDescriptors));
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress status;
    ASSERT_EQ(0u, status.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATUS, "Status",
                                    "USBStorage/ConnectStatus"));
    (void)status.ignoreUserLevelRestriction();
    // Indexed by the status value written.
    const bool expected[] = {false, false, true, true, false};
    TAVRIN::TavrinSlotControlStorageCheck check;
    for (int value = 0; value <= 4; ++value) {
        // Only the top bit means failure, so other bits in the result are let pass.
        ASSERT_EQ(0u, status.setValue(JVariant(value), 0, 1, 0, 0) & 0x80000000u);
        EXPECT_EQ(expected[value], check.checkUSBStorageStatus()) << value;
    }
    // Puts the status back to 0 for tests that run later in the same process.
    ASSERT_EQ(0u, status.setValue(JVariant(0), 0, 1, 0, 0) & 0x80000000u);
}

}  // namespace
