// The field facade and its worker: lock parts per operation, status rules,
// subscriptions across roots, root registry rules, copies, and whole-field
// dumps (writing, reading, and their failures).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include "MMS/Core/DumpHeaderInfo.h"
#include "RootTestSupport.h"

namespace test_field_base {

namespace {

using namespace roottest;
using Bytes = std::vector<unsigned char>;

TEST(FieldLocks, EachOperationTakesItsPartsInOrder)
{
    // The mutex is declared before the field that uses it, so it is destroyed after it. Its log
    // gets a small letter when a part is taken and the capital when it is given back: csSC means
    // control, then set, released in reverse order.
    RecordingMutex mutex;
    MMS::Field field(nullptr, &mutex, nullptr, nullptr, nullptr);
    EXPECT_EQ(&mutex, field.getMutex());
    buildExample(field);
    EXPECT_EQ("csSC", mutex.log.substr(0, 4));  // startBuild

    // Each row expects the full log of one call. A value write or read takes a single part, set or
    // get, while subscribe takes control and set. getStatus takes nothing, and reading a default
    // counts as a query under control, not as a value read.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* expected;
    };
    Addr c = C();
    JVariant value;
    unsigned int count = 0;
    unsigned char status = 0;
    std::vector<Case> cases = {
        {"write", [&] { set(field, c, JVariant(1)); }, "sS"},
        {"read", [&] { get(field, c); }, "gG"},
        {"query", [&] { field.getRootNum(&count); }, "cC"},
        {"subscribe", [&] { field.subscribe(0, 3, 1, false); }, "csSC"},
        {"status", [&] { field.getStatus(&status); }, ""},
        {"default of element 0", [&] { field.getPrmDefFast(&value, nullptr, c.nodes.data(), 1); }, "cC"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        mutex.log.clear();
        k.call();
        EXPECT_EQ(k.expected, mutex.log);
    }

    // A copy into another field holds the source's get part while the
    // destination takes control and set.
    RecordingMutex other;
    MMS::Field target(nullptr, &other, nullptr, nullptr, nullptr);
    buildExample(target);
    mutex.log.clear();
    other.log.clear();
    // A null root name picks the one root on either side. The destination takes more than a plain
    // write does, which gets by with set alone.
    EXPECT_EQ(0u, field.copyPrm(nullptr, &target, nullptr, 0, 0));
    EXPECT_EQ("gG", mutex.log);
    EXPECT_EQ("csSC", other.log);
}

TEST(FieldBase, StatusRulesAndRootNames)
{
    // Fields live on the MMS heap.
    MMS::Field* onHeap = new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, onHeap);
    buildExample(*onHeap);
    delete onHeap;

    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    unsigned char status = 0;
    ASSERT_EQ(0u, field.getStatus(&status));
    EXPECT_EQ(MMS::Base::kReady, status);
    EXPECT_EQ(0u, field.finishBuild(0));  // ready: nothing to do
    EXPECT_EQ(MMS::MMS_E_STATUS, field.createRoot("Root", "Top", 1, 1, 0));
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("Root", "Top", 1, 1, 0));
    EXPECT_EQ(MMS::MMS_E_EXIST, field.createRoot("Root", "Top", 1, 1, 0));
    // The name has 24 characters and the limit is 23, since a root name lives in 24 bytes with its
    // terminator.
    EXPECT_EQ(MMS::MMS_E_PARAM, field.createRoot("ThisNameHasTwentyFour24x", "Top", 1, 1, 0));
    ASSERT_EQ(0u, addPrm(field, nullptr, {}, "P", 1, MMS::MMS_TYPE_UINT8));
    // Deletion is not supported, but delPrmFast still looks up the root name: with an unknown root
    // the answer is NOTEXIST, so the two codes tell the caller different things.
    EXPECT_EQ(MMS::MMS_E_NOTSUPPORT, field.delPrm("Root", "P", 2));
    EXPECT_EQ(MMS::MMS_E_NOTSUPPORT, field.delCollectionFast(nullptr, nullptr, 0));
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.delPrmFast("Nope", nullptr, 0));
    unsigned int early = 0;
    EXPECT_EQ(MMS::MMS_E_STATUS, field.getDepth(&early, "Root"));
    ASSERT_EQ(0u, field.finishBuild(0));

    unsigned int depth = 0;
    EXPECT_EQ(0u, field.getDepth(&depth, nullptr));
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.getDepth(&depth, "Other"));
    // This name has 24 characters, too long for a root. A lookup reports it as not existing,
    // whereas createRoot calls such a name a parameter error.
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.getDepth(&depth, "RootRootRootRootRootRoot"));
    char name[24];
    EXPECT_EQ(0u, field.getRootIdentifier(name, 0));
    EXPECT_STREQ("Root", name);
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.getRootIdentifier(name, 1));

    // Defaults partly written count as done.
    EXPECT_EQ(0u, field.setDefaultPrms(nullptr, 0, 0, 1));

    // The worker alone has no copy into fields.
    MMS::Base base(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(MMS::MMS_E_INTERNAL, base.copyPrm("Root", &field, "Root", 0, 0));
    EXPECT_EQ(MMS::MMS_E_INTERNAL, base.copyPrm("Root", "Other", 0, 0));
    EXPECT_EQ(nullptr, base.getMutex());

    // Copies inside one field need two different roots.
    EXPECT_EQ(MMS::MMS_E_PARAM, field.copyPrm(nullptr, nullptr, 0, 0));
    EXPECT_EQ(MMS::MMS_E_PARAM, field.copyPrm("Root", "Root", 0, 0));
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.copyPrm(nullptr, "Other", 0, 0));

    // destroyRoot: only while building; an unknown name still ends the build.
    EXPECT_EQ(MMS::MMS_E_STATUS, field.destroyRoot("Root"));
    ASSERT_EQ(0u, field.startBuild());
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.destroyRoot("Other"));
    ASSERT_EQ(0u, field.getStatus(&status));
    EXPECT_EQ(MMS::Base::kReady, status);
}

TEST(FieldBase, SubscriptionsReachRootsMadeLater)
{
    RecordingTrigger trigger;
    MMS::Field field(&trigger, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(MMS::MMS_E_PARAM, field.subscribe(0, 0, 1, false));
    ASSERT_EQ(0u, field.subscribe(0, 3, 1, false));
    // A second subscription of task 3 is refused even with a different area count. Unsubscribing a
    // task that is not known is no error.
    EXPECT_EQ(MMS::MMS_E_EXIST, field.subscribe(0, 3, 2, false));
    EXPECT_EQ(0u, field.unsubscribe(99));
    buildExample(field);
    // finishBuild registered subscriber 3 on the new root and woke it.
    ASSERT_EQ(1u, trigger.calls.size());
    EXPECT_EQ(std::vector<unsigned int>{3}, trigger.calls[0].tasks);
    // The subscription made before the root existed is live: this write raises the bit that
    // isChangedFast reads for task 3. For an unregistered task that query is a parameter error, as
    // shown further down.
    ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, C(), JVariant(1), 1));
    unsigned char changed = 0;
    Addr c = C();
    ASSERT_EQ(0u, field.isChangedFast(&changed, nullptr, c.nodes.data(), c.channels.data(), 1, 0, 3));
    EXPECT_EQ(1, changed);

    // An area count of 0 is refused by the roots and leaves no record.
    EXPECT_EQ(MMS::MMS_E_PARAM, field.subscribe(0, 4, 0, false));
    // Success with the same task number proves that the refused call recorded nothing; otherwise
    // the answer would be EXIST, as for task 3 above.
    EXPECT_EQ(0u, field.subscribe(0, 4, 1, false));

    // After unsubscribe the task is unknown to the roots.
    ASSERT_EQ(0u, field.unsubscribe(3));
    EXPECT_EQ(MMS::MMS_E_PARAM, field.isChangedFast(&changed, nullptr, c.nodes.data(), c.channels.data(), 1, 0, 3));

    // destroyRoot wakes the root's subscribers before it goes.
    trigger.calls.clear();
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.destroyRoot(nullptr));
    ASSERT_EQ(1u, trigger.calls.size());
    EXPECT_EQ(std::vector<unsigned int>{4}, trigger.calls[0].tasks);
    unsigned int roots = 9;
    ASSERT_EQ(0u, field.getRootNum(&roots));
    EXPECT_EQ(0u, roots);
}

TEST(FieldBase, DefaultsWrittenInPartStillWakeSubscribers)
{
    RecordingTrigger trigger;
    MMS::Field field(&trigger, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("Root", "Top", 1, 2, 0));
    JVariant def(4u);
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "WithDefault", 1, MMS::MMS_TYPE_UINT8, nullptr, nullptr, &def));
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "NoDefault", 1, MMS::MMS_TYPE_UINT8));
    // NoDefault has nothing to write, so finishing with defaults reports PARTIAL. The build is
    // complete all the same: the calls below work and WithDefault already holds 4.
    EXPECT_EQ(MMS::MMS_E_PARTIAL, field.finishBuild(1));
    ASSERT_EQ(0u, field.subscribe(0, 5, 1, false));
    EXPECT_EQ(4u, get(field, {{0}, {0}}).toUInt32());
    ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, {{0}, {0}}, JVariant(9u), 1));
    trigger.calls.clear();
    // Here the same missing default counts as success. Writing 4 over 9 is a change, so task 5
    // must be woken even though NoDefault got no value.
    EXPECT_EQ(0u, field.setDefaultPrms(nullptr, 0, 0, 1));
    EXPECT_EQ(4u, get(field, {{0}, {0}}).toUInt32());
    ASSERT_EQ(1u, trigger.calls.size());
    EXPECT_EQ(std::vector<unsigned int>{5}, trigger.calls[0].tasks);
}

TEST(FieldBase, JoinedRootIsRegisteredOnceAndUnsubscribedFully)
{
    // The source is declared first and so destroyed last, because the joined field works on a root
    // that the source shares.
    MMS::Field source(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(source);
    MMS::sharedRootInfo info;
    ASSERT_EQ(0u, source.shareRootFast(&info, nullptr, nullptr, nullptr, 0));

    MMS::Field joined(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, joined.subscribe(0, 3, 1, false));
    ASSERT_EQ(0u, joined.startBuild());
    ASSERT_EQ(0u, joined.jointRoot("Copy", info, 0));
    ASSERT_EQ(0u, joined.finishBuild(0));
    ASSERT_EQ(0u, joined.unsubscribe(3));
    unsigned char changed = 0;
    // Had joining the root and finishing the build both registered task 3, one unsubscribe would
    // leave a registration behind and this query would succeed.
    EXPECT_EQ(MMS::MMS_E_PARAM, joined.isChangedFast(&changed, nullptr, nullptr, nullptr, 0, 0, 3));
}

TEST(FieldBase, WorkerOwnOperations)
{
    MMS::Base base(nullptr, nullptr, nullptr, nullptr);
    buildExample(base);
    ASSERT_EQ(0u, base.subscribe(0, 9, 1, true));  // every bit of task 9 raised

    // The identity is the one a whole-root export in host order carries.
    char uuid[36];
    ASSERT_EQ(0u, base.getUuid(uuid, "Root"));
    Bytes out(400);
    unsigned int written = 0;
    ASSERT_EQ(0u, base.exportDataFast(out.data(), &written, 400, nullptr, nullptr, nullptr, 0, 1, 0, 0, 9, 0, nullptr));
    EXPECT_EQ(0, std::memcmp(uuid, out.data() + 44, 36));
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, base.getUuid(uuid, "Other"));

    unsigned char changed = 0;
    ASSERT_EQ(0u, base.isChangedFast(&changed, nullptr, nullptr, nullptr, 0, 0, 9));
    // The export above ran for task 9 and did not use up the bits raised by subscribing. They go
    // away with clearDirtyFlag.
    EXPECT_EQ(1, changed);
    EXPECT_EQ(0u, base.clearDirtyFlag(nullptr, 9));
    ASSERT_EQ(0u, base.isChangedFast(&changed, nullptr, nullptr, nullptr, 0, 0, 9));
    EXPECT_EQ(0, changed);
    EXPECT_EQ(MMS::MMS_E_PARAM, base.clearDirtyFlag(nullptr, 10));

    // Rebuilding roots is for the build phase only.
    MMS::sharedRootInfo info;
    ASSERT_EQ(0u, base.copyPrm(&info, nullptr));
    EXPECT_EQ(152u, info.size);
    EXPECT_EQ(MMS::MMS_E_STATUS, base.recoveryRoot("Again", info, 0));
    ASSERT_EQ(0u, base.startBuild());
    EXPECT_EQ(MMS::MMS_E_STATUS, base.getUuid(uuid, nullptr));  // ready only
}

TEST(FieldBase, ZeroAreaSubscriberStopsTheBuildOfALaterRoot)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.subscribe(0, 5, 0, false));  // no roots yet: kept
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("Root", "Top", 1, 1, 0));
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "P", 1, MMS::MMS_TYPE_UINT8));
    // With no root to refuse it, subscribe had accepted the area count of 0. finishBuild registers
    // the task on the new root, which does refuse it, and the field stays in the build state
    // instead of becoming ready.
    EXPECT_EQ(MMS::MMS_E_PARAM, field.finishBuild(0));
    unsigned char status = 0;
    ASSERT_EQ(0u, field.getStatus(&status));
    EXPECT_EQ(MMS::Base::kBuilding, status);
}

// ---------------------------------------------------------------------------
// Dumps

class FieldDump : public ::testing::Test {
protected:
    // Builds two roots so that a dump has two records, then writes A[1] = 7 and W = -9 in Mix and
    // B[2] = 1 in Set. Task 6 subscribes before the writes, so both roots end up dirty for it.
    void SetUp() override
    {
        ASSERT_EQ(0u, field.startBuild());
        ASSERT_EQ(0u, field.createRoot("Mix", "Top", 4, 8, 0));
        ASSERT_EQ(0u, addPrm(field, "Mix", {}, "A", 2, MMS::MMS_TYPE_UINT8));
        ASSERT_EQ(0u, addPrm(field, "Mix", {}, "W", 1, MMS::MMS_TYPE_INT32));
        ASSERT_EQ(0u, field.createRoot("Set", "Setup", 4, 8, 0));
        ASSERT_EQ(0u, addPrm(field, "Set", {}, "B", 3, MMS::MMS_TYPE_BIT));
        ASSERT_EQ(0u, field.finishBuild(0));
        ASSERT_EQ(0u, field.subscribe(0, 6, 1, false));
        ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, {{0}, {1}}, JVariant(7u), 1, 0, "Mix"));
        ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, {{1}, {0}}, JVariant(-9), 1, 0, "Mix"));
        ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, {{0}, {2}}, JVariant(1u), 1, 0, "Set"));
    }
    // Asks for the size first and expects the dump to fill it exactly. byteOrder is 0 for host
    // order, 1 for little-endian and 2 for big-endian; a clearDirty of 1 clears the dirty bits of
    // task 6.
    Bytes dump(unsigned char byteOrder, unsigned char clearDirty = 0)
    {
        unsigned int size = 0;
        EXPECT_EQ(0u, field.getDumpSizeFast(&size));
        Bytes out(size);
        unsigned int written = 0;
        EXPECT_EQ(0u, field.getDumpFast(out.data(), &written, size, clearDirty, byteOrder, 6));
        EXPECT_EQ(size, written);
        return out;
    }
    bool dirty(const char* root)
    {
        unsigned char changed = 0;
        EXPECT_EQ(0u, field.isChangedFast(&changed, root, nullptr, nullptr, 0, 0, 6));
        return changed != 0;
    }
    RecordingTrigger trigger;
    MMS::Field field{&trigger, nullptr, nullptr, nullptr, nullptr};
};

TEST_F(FieldDump, RoundTripInBothByteOrders)
{
    // One of the two orders is foreign to the host, whichever it is, so a conversion is covered
    // wherever the test runs.
    for (unsigned char order : {1, 2}) {
        SCOPED_TRACE(order);
        Bytes data = dump(order);
        unsigned int mixSize = 0, setSize = 0;
        ASSERT_EQ(0u, field.getExportDataSizeFast(&mixSize, "Mix", nullptr, 0, 1));
        ASSERT_EQ(0u, field.getExportDataSizeFast(&setSize, "Set", nullptr, 0, 1));
        // The dump is a 48-byte field header followed, per root, by a 32-byte root header and a
        // complete export of that root. Set's header therefore starts right behind Mix's export,
        // where the search below must find it.
        EXPECT_EQ(48u + 32u + mixSize + 32u + setSize, data.size());
        EXPECT_EQ(0, std::memcmp(data.data(), "MDF", 3));
        EXPECT_EQ(0, std::memcmp(data.data() + 4, order == 2 ? "BIG" : "LIT", 4));
        unsigned int position = 0;
        MMS::T_DUMP_ROOT_HEADER header;
        ASSERT_EQ(0u, MMS::DumpHeaderInfo::searchRootHeader(&position, &header, data.data(),
                                                            static_cast<unsigned int>(data.size()), 0, "Set", 255));
        EXPECT_EQ(48u + 32u + mixSize, position);

        RecordingTrigger otherTrigger;
        MMS::Field other(&otherTrigger, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(0u, other.startBuild());
        ASSERT_EQ(0u, other.createRoot("Mix", "Top", 4, 8, 0));
        ASSERT_EQ(0u, addPrm(other, "Mix", {}, "A", 2, MMS::MMS_TYPE_UINT8));
        ASSERT_EQ(0u, addPrm(other, "Mix", {}, "W", 1, MMS::MMS_TYPE_INT32));
        ASSERT_EQ(0u, other.createRoot("Set", "Setup", 4, 8, 0));
        ASSERT_EQ(0u, addPrm(other, "Set", {}, "B", 3, MMS::MMS_TYPE_BIT));
        ASSERT_EQ(0u, other.finishBuild(0));
        otherTrigger.calls.clear();
        Bytes copy = data;
        ASSERT_EQ(0u, other.setDumpUsingMuchMemoryFast(copy.data(), static_cast<unsigned int>(copy.size()), nullptr, 0,
                                                       0, 0, 0, 1, nullptr));
        // The caller's dump must come through unchanged, also in the order that needs conversion.
        // readImportData differs in this: it converts the header in the buffer it is given.
        EXPECT_EQ(data, copy);
        EXPECT_EQ(7u, get(other, {{0}, {1}}, "Mix").toUInt32());
        EXPECT_EQ(-9, get(other, {{1}, {0}}, "Mix").toInt32());
        EXPECT_EQ(1u, get(other, {{0}, {2}}, "Set").toUInt32());
        EXPECT_EQ(2u, otherTrigger.calls.size());  // one wake-up per changed root
    }
}

TEST_F(FieldDump, ADumpThatDoesNotFitIsAFailureAndClearsNothing)
{
    unsigned int size = 0;
    ASSERT_EQ(0u, field.getDumpSizeFast(&size));
    Bytes out(size);
    unsigned int written = 0;
    // 48 has room for the field header alone, 79 ends one byte before the first root header is
    // complete, and size - 1 lacks the last byte of Set's export.
    for (unsigned int capacity : {48u, 79u, size - 1}) {
        SCOPED_TRACE(capacity);
        EXPECT_EQ(MMS::MMS_E_PARAM, field.getDumpFast(out.data(), &written, capacity, 1, 0, 6));
    }
    EXPECT_EQ(MMS::MMS_E_PARAM, field.getDumpFast(out.data(), &written, 47, 1, 0, 6));
    EXPECT_EQ(MMS::MMS_E_PARAM, field.getDumpFast(out.data(), &written, size, 1, 3, 6));
    // With size - 1 there was room for all of Mix, and clearing was asked for, yet Mix is still
    // dirty. Dirty bits may go only once the whole dump has succeeded, or a failed dump would lose
    // changes that nobody received.
    EXPECT_TRUE(dirty("Mix"));
    EXPECT_TRUE(dirty("Set"));
    dump(0, 1);
    EXPECT_FALSE(dirty("Mix"));
    EXPECT_FALSE(dirty("Set"));

    // A field without roots dumps its header alone.
    MMS::Field empty(nullptr, nullptr, nullptr, nullptr, nullptr);
    unsigned char header[48];
    ASSERT_EQ(0u, empty.getDumpSizeFast(&size));
    EXPECT_EQ(0u, size);
    // Without roots the size query answers 0, while the dump still needs room for its 48 bytes.
    ASSERT_EQ(0u, empty.getDumpFast(header, &written, sizeof(header), 0, 0, 0));
    EXPECT_EQ(48u, written);
}

TEST_F(FieldDump, RestoreSkipsUnknownRootsAndKeepsPerRootFailures)
{
    Bytes data = dump(0);
    unsigned int mixSize = 0;
    ASSERT_EQ(0u, field.getExportDataSizeFast(&mixSize, "Mix", nullptr, 0, 1));

    // A record of a root the field does not have is skipped.
    Bytes renamed = data;
    // The root name starts at byte 4 of the root header, so Mix's record now names Xyz. Skipping
    // it is no error and the result stays 0.
    std::memcpy(renamed.data() + 48 + 4, "Xyz", 3);
    EXPECT_EQ(0u, field.setDumpUsingMuchMemoryFast(renamed.data(), static_cast<unsigned int>(renamed.size()), nullptr,
                                                   0, 0, 0, 0, 1, nullptr));

    // A broken first record is reported; the second root is still restored.
    ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, {{0}, {2}}, JVariant(0u), 1, 0, "Set"));
    Bytes broken = data;
    broken[48 + 32 + 4] = 'X';  // byte-order mark of Mix's export
    // B[2] was set to 0 beforehand, so reading 1 afterwards shows that Set's record was applied
    // after Mix's had failed. The later success does not replace the failure in the result.
    unsigned int result = field.setDumpUsingMuchMemoryFast(broken.data(), static_cast<unsigned int>(broken.size()),
                                                           nullptr, 0, 0, 0, 0, 1, nullptr);
    EXPECT_TRUE(MMS::mmsFailed(result));
    EXPECT_EQ(1u, get(field, {{0}, {2}}, "Set").toUInt32());

    // A record that claims more bytes than the dump holds ends the walk unread.
    Bytes lying = data;
    // Bytes 28 to 31 hold the record's size. Changing the second of them gives a huge number in
    // either byte order: at least 0x7F00 on a little-endian host and 0x7F0000 on a big-endian one.
    // The resize leaves the first record whole, with ten bytes of the next.
    lying[48 + 28 + 1] = 0x7F;
    lying.resize(48 + 32 + mixSize + 10);
    EXPECT_EQ(0u, field.setDumpUsingMuchMemoryFast(lying.data(), static_cast<unsigned int>(lying.size()), nullptr, 0,
                                                   0, 0, 0, 1, nullptr));
    EXPECT_EQ(MMS::MMS_E_PARAM, field.setDumpFast(nullptr, 10, nullptr, 0, 0, 0, 0, 1, nullptr));
    // A non-null third argument with a length of 0 is refused; null with 0, as in the calls above,
    // leaves it out.
    EXPECT_EQ(MMS::MMS_E_PARAM, field.setDumpFast(data.data(), static_cast<unsigned int>(data.size()), data.data(), 0,
                                                  0, 0, 0, 1, nullptr));
}

TEST_F(FieldDump, ImportFlagBitTwoSilencesImportsButNotDumps)
{
    Bytes data = dump(0);
    ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, {{1}, {0}}, JVariant(1), 1, 0, "Mix"));
    trigger.calls.clear();
    // W is the one value changed since the dump, so restoring it touches Mix alone and one wake-up
    // is expected, not two. The flag 0x02 does not hold it back.
    ASSERT_EQ(0u, field.setDumpUsingMuchMemoryFast(data.data(), static_cast<unsigned int>(data.size()), nullptr, 0, 0,
                                                   0, 0x02, 1, nullptr));
    EXPECT_EQ(1u, trigger.calls.size());

    Bytes mix(300);
    unsigned int written = 0;
    // This export is taken after the restore, so it carries W = -9. The buffer is then cut down to
    // the bytes really written.
    ASSERT_EQ(0u, field.exportDataFast(mix.data(), &written, 300, "Mix", nullptr, nullptr, 0, 1, 0, 0, 6, 0, nullptr));
    mix.resize(written);
    ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, {{1}, {0}}, JVariant(2), 1, 0, "Mix"));
    trigger.calls.clear();
    EXPECT_EQ(0u, field.importDataUsingMuchMemoryFast(mix.data(), written, nullptr, 0, "Mix", nullptr, nullptr, 0, 0, 0,
                                                      0x02, 1, nullptr));
    // The import is silent but not skipped: W goes from 2 back to -9 without a trigger call.
    EXPECT_TRUE(trigger.calls.empty());
    EXPECT_EQ(-9, get(field, {{1}, {0}}, "Mix").toInt32());
}

}  // namespace

}  // namespace test_field_base
