// The console field collection: fields lent by the broker into one table
// shared by every instance.
#include <memory>

#include "MMSFuncTestSupport.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace {

using MMSFUNC::FieldCollectionForZQ;

TEST(FieldCollectionForZQ, TableAndSharedFields)
{
    FieldCollectionForZQ early;
    ASSERT_EQ(18u, early.fieldNum());
    for (unsigned int i = 0; i < early.fieldNum(); ++i) {
        EXPECT_EQ(i, early.fieldInfo(i)->index);
    }
    EXPECT_STREQ("CnsSetup", early.fieldInfo(15)->shortName);
    EXPECT_EQ(0xFFFFFFFFu, early.fieldInfo(18)->index);
    EXPECT_EQ(nullptr, early.fieldInfo(18)->name);

    (void)oswrap_init();
    static DeviceControl::MMSMutex lock;
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    (void)broker.initialize(lock, nullptr);
    // A test before this one in the process may have built the whole
    // console (held until exit): the table is then lent again with its
    // field, and left lent as it was found.
    MMS::IField* setup = mmsftest::makeField(mmsftest::setupDescriptor(), "ConsoleStatus");
    ASSERT_NE(nullptr, setup);
    const bool own = broker.registerMmsInstance(setup, "ConsoleStatus",
                                                DeviceControl::MMSInstanceBroker::PERMISSION_ALL, 0) == 0;
    if (!own) {
        delete setup;
        setup = nullptr;
        ASSERT_EQ(0u, broker.getField(&setup, "ConsoleStatus"));
        MMS::IField* borrowed = setup;
        ASSERT_EQ(0u, broker.releaseField(&borrowed, "ConsoleStatus"));
        ASSERT_EQ(0u, FieldCollectionForZQ::finalize());
    }
    // Before initialize nothing is lent, although the broker holds the field.
    EXPECT_EQ(nullptr, early.field(17));

    ASSERT_EQ(0u, FieldCollectionForZQ::initialize());
    FieldCollectionForZQ late;
    EXPECT_EQ(setup, early.field(17));
    EXPECT_EQ(setup, late.field(17));
    if (own) {
        EXPECT_EQ(nullptr, late.field(0));  // no other field is registered
    }
    EXPECT_EQ(nullptr, late.field(18));

    // Released by its only borrower, the slot reads null.
    ASSERT_EQ(0u, FieldCollectionForZQ::finalize());
    EXPECT_EQ(nullptr, late.field(17));
    if (own) {
        MMS::IField* out = nullptr;
        (void)broker.unregisterMmsInstance(&out, "ConsoleStatus");
        delete setup;
    } else {
        EXPECT_EQ(0u, FieldCollectionForZQ::initialize());
    }
}

} // namespace
