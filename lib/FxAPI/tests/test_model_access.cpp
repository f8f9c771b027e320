// One effect slot of the console's own effect tree as a model: binding,
// attributes of every type, resets on a type change and following the
// slot's type.
#include <gtest/gtest.h>

#include <string>

#include "FxAPI/fxapi_FxModelAccess.h"
#include "FxTestSupport.h"
#include "ModelFramework/ISimpleModelAccessCallback.h"
#include "ModelFramework/SimpleModelCore.h"
#include "dbgc/dbgc_DataLogger.h"
#include "oswrap/oswrap.h"

namespace test_model_access {

using namespace FXAPI;

namespace {

// Drives FxModelAccess against a tree of effect slots and checks both what the access returns and
// what arrives in the tree. The two address helpers build slot paths, so the tests can set and
// read the tree directly, past the access. The fixture puts a recording collection between access
// and tree, which notes writes, counts the model data held and can refuse an address. A test first
// gives a slot its plug-in name and then binds with changeFxId, because the parameter records are
// chosen by that name.
std::string slot(bool isInsert, unsigned number)
{
    return std::string(isInsert ? "/FX/InsFX:" : "/FX/FX:") + std::to_string(number) + "/Param:0/";
}

std::string bank(bool isInsert, unsigned number, unsigned i)
{
    return slot(isInsert, number) + "Bank:0/Value:" + std::to_string(i);
}

// Keeps the reported indices in order of arrival, so a test can check both how many changes came
// and which values they named.
class Callback : public ModelFramework::ISimpleModelAccessCallback {
public:
    unsigned int onSimpleModelDataChanged(unsigned int number) override
    {
        changed.push_back(number);
        return 0;
    }
    std::vector<unsigned int> changed;
};

class FxModelAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ready());
        // The access works on the recording collection and not on tree.models directly. Without
        // that step in between, neither the live count nor the list of writes would see what the
        // access does.
        access.initialize(&recording);
    }
    void TearDown() override
    {
        // Release comes before the count: a bound access still holds its model data, so live
        // reaches 0 only once the access has let go.
        access.release();
        EXPECT_EQ(0, recording.live);
    }
    // The slot runs a type, as the console or a scene would set it.
    void runs(bool isInsert, unsigned number, const char* type)
    {
        // This goes to the tree directly and so adds nothing to recording.writes; the first test
        // relies on that when it expects exactly two writes. A failed ASSERT here ends only this
        // helper, not the test that called it.
        ASSERT_EQ(0u, tree.set(slot(isInsert, number) + "PluginName:0", JVariant(type, 32)));
    }

    // The order of these three members matters. The recording collection is built from
    // tree.models, and destruction runs backwards, so the access goes first and the tree last.
    fxtest::FxTree tree;
    fxtest::RecordingCollection recording{tree.models};
    FxModelAccess access;
};

}  // namespace

TEST_F(FxModelAccessTest, BindsTheSendOrInsertSlotItIsGiven)
{
    runs(false, 1, "ReverbHall");
    runs(true, 4, "ReverbHall");
    ASSERT_EQ(0u, access.changeFxId(false, 1));
    // The same count is expected after binding the second slot below, which shows that the data of
    // the first slot was given back and not added to.
    EXPECT_EQ(65, recording.live);
    EXPECT_FALSE(access.isInsert());
    EXPECT_EQ(1u, access.fxNumber());
    EXPECT_EQ(0u, access.setValue(1, JVariant(6000), 0, true));
    // 6000 lies above the parameter's maximum, so 5000 is stored. On the insert slot below, 3 lies
    // under the minimum and becomes 10.
    EXPECT_EQ(5000, tree.number(bank(false, 1, 1)));

    ASSERT_EQ(0u, access.changeFxId(true, 4));
    EXPECT_EQ(65, recording.live);
    EXPECT_EQ(0u, access.setValue(1, JVariant(3), 0, true));
    EXPECT_EQ(10, tree.number(bank(true, 4, 1)));
    EXPECT_EQ(5000, tree.number(bank(false, 1, 1)));
    // Two writes in all, one for each setValue. Binding without the reset argument therefore
    // writes nothing to a slot.
    ASSERT_EQ(2u, recording.writes.size());
    EXPECT_EQ(bank(false, 1, 1), recording.writes[0].address);
    EXPECT_EQ(bank(true, 4, 1), recording.writes[1].address);

    // Every bank value reads through; beyond the type's count nothing does.
    JVariant value;
    EXPECT_EQ(0u, access.value(1, value, nullptr));
    EXPECT_EQ(10, value.toInt32());
    // ReverbHall has seven parameters, so 7 is the first index without a record although the bank
    // still has a value there. 64 is the first index past the bank itself.
    EXPECT_EQ(0x80000000u, access.value(7, value, nullptr));
    EXPECT_EQ(0x80000000u, access.value(64, value, nullptr));
    EXPECT_EQ(0x80000000u, access.setValue(7, JVariant(1), 0, true));
    EXPECT_EQ(0x80000000u, access.setValue(64, JVariant(1), 0, true));
    // A text variant is refused even where the text reads as a number.
    EXPECT_EQ(0x80000000u, access.setValue(0, JVariant("3", 4), 0, true));
}

TEST_F(FxModelAccessTest, ASlotWithoutAPlugInNameFailsAndHoldsNothing)
{
    (void)oswrap_init();  // once per process; a second call only reports that
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    ASSERT_EQ(0u, logger.initialize(JLIB::HeapId(0), 8, 8));
    runs(true, 2, "Echo");
    ASSERT_EQ(0u, access.changeFxId(true, 2));
    EXPECT_EQ(16u, access.converter().paramNum());
    // The tree holds eight insert effects, 0 to 7.
    EXPECT_EQ(0x80000000u, access.changeFxId(true, 8));
    EXPECT_EQ(0, recording.live);
    // The failed bind gives up the previous slot as well, so the access ends unbound. The
    // converter is not cleared along with it and still answers for Echo.
    EXPECT_FALSE(access.isBound());
    EXPECT_STREQ("Echo", access.converter().fxType());
    ASSERT_EQ(1u, logger.size(DBGC::LOG_CATEGORY_DEVICELOG));
    DBGC::LogRecord record;
    ASSERT_EQ(0u, logger.at(DBGC::LOG_CATEGORY_DEVICELOG, 0, record));
    // The record is compared whole, including the number in brackets, so this expectation has to
    // follow if that number changes.
    EXPECT_EQ("J_DBGBRK lib/FxAPI/fxapi_FxModelAccess:[109]", record.m_text);
    EXPECT_EQ(0u, logger.finalize());

    // An access that was never initialized answers these calls with the failure code.
    FxModelAccess unset;
    EXPECT_EQ(0x80000000u, unset.changeFxId(false, 0));
    EXPECT_EQ(0x80000000u, unset.changeFxType(false, 0, "Echo", 1));
    EXPECT_EQ(0x80000000u, unset.refreshFxType());
    EXPECT_EQ(0x80000000u, unset.setValue(0, JVariant(1), 0, false));
}

// Every type: the model answers from its records, and a reset writes its
// defaults, 0 beyond them, and its name as the library name.
TEST_F(FxModelAccessTest, EveryTypeAnswersFromItsRecordsAndResetsToItsDefaults)
{
    // Indexed by a record's valueType, which must therefore stay within 0 to 5. A new value type
    // needs its entry here.
    const unsigned kModelTypes[] = {257, 258, 260, 1, 2, 4};
    for (int t = 0; t < 20; ++t) {
        const FxTypeInfo& type = *getFxTypeInfo(t);
        SCOPED_TRACE(type.typeName);
        // Leftovers of the previous type everywhere.
        for (unsigned i = 0; i < 64; ++i) {
            ASSERT_EQ(0u, tree.set(bank(false, 0, i), JVariant(int(1000 + i))));
        }
        runs(false, 0, type.pluginName);
        // Drops the clamping writes that the previous type left at the end of its round, so the
        // count below covers this reset alone.
        recording.writes.clear();
        // The third argument asks for the reset and the fourth is the user level, which each of
        // the resulting writes must carry.
        ASSERT_EQ(0u, access.changeFxId(false, 0, true, 6));
        // 64 bank values and the library name. The loop below also fixes their order: record i is
        // bank value i, which leaves the name for the last place.
        ASSERT_EQ(65u, recording.writes.size());
        for (unsigned i = 0; i < 64; ++i) {
            // All 64 values are written, not just those the type uses. Chorus, for example, gets
            // its 10 defaults and then 54 zeros, so nothing of the previous type stays behind.
            const int expected = i < type.paramNum ? type.params[i].defaultValue : 0;
            EXPECT_EQ(expected, tree.number(bank(false, 0, i))) << i;
            EXPECT_EQ(bank(false, 0, i), recording.writes[i].address);
        }
        EXPECT_EQ(std::string(type.pluginName).substr(0, 24), tree.text(slot(false, 0) + "LibraryName:0"));
        for (const fxtest::Write& write : recording.writes) {
            EXPECT_EQ(6, write.userLevel) << write.address;
        }

        EXPECT_STREQ("FxModel", access.modelName());
        EXPECT_EQ(64u, access.addressNum());
        for (unsigned n = 0; n < 64; ++n) {
            // -99 marks an output that was not touched. The value getters must leave it alone when
            // they fail, while scaleValue, started at 0, must still put 1 into its output.
            JVariant out(-99);
            unsigned scale = 0, kind = 0, number = 99;
            if (n >= type.paramNum) {
                EXPECT_EQ(nullptr, access.address(n));
                EXPECT_EQ(0u, access.type(n));
                EXPECT_EQ(0x80000000u, access.minimumValue(n, out));
                EXPECT_EQ(0x80000000u, access.maximumValue(n, out));
                EXPECT_EQ(0x80000000u, access.defaultValue(n, out));
                EXPECT_EQ(0x80000000u, access.stepValue(n, out));
                EXPECT_EQ(0x80000000u, access.nominalValue(n, out));
                EXPECT_EQ(-99, out.toInt32());
                EXPECT_EQ(0x80000000u, access.scaleValue(n, scale));
                EXPECT_EQ(1u, scale);
                EXPECT_EQ(0x80000000u, access.kind(n, kind));
                EXPECT_EQ(0u, kind);
                EXPECT_EQ(nullptr, access.unitString(n));
                continue;
            }
            const FxParamInfo& p = type.params[n];
            EXPECT_STREQ(p.name, access.address(n));
            EXPECT_EQ(kModelTypes[p.valueType], access.type(n));
            EXPECT_EQ(0u, access.minimumValue(n, out));
            EXPECT_EQ(p.minimum, out.toInt32());
            EXPECT_EQ(0u, access.maximumValue(n, out));
            EXPECT_EQ(p.maximum, out.toInt32());
            EXPECT_EQ(0u, access.defaultValue(n, out));
            EXPECT_EQ(p.defaultValue, out.toInt32());
            EXPECT_EQ(0u, access.stepValue(n, out));
            EXPECT_EQ(p.step, out.toInt32());
            // A missing nominal value is reported as a failure, so a caller can tell it from a
            // nominal value of 0.
            EXPECT_EQ(p.hasNominal ? 0u : 0x80000000u, access.nominalValue(n, out));
            EXPECT_EQ(0u, access.scaleValue(n, scale));
            EXPECT_EQ(p.scale, scale);
            EXPECT_EQ(0u, access.kind(n, kind));
            EXPECT_EQ(p.expression, kind);
            // Compares the pointers, so the access must hand out the record's own unit, null
            // included, and not a copy.
            EXPECT_EQ(p.unit, access.unitString(n));
            EXPECT_EQ(0u, access.convertAddress(number, p.name));
            EXPECT_EQ(n, number);
            // A parameter is found by its bare name and also with the type in front, as in
            // "Chorus/" followed by the name.
            EXPECT_EQ(0u, access.convertAddress(number, (std::string(type.typeName) + "/" + p.name).c_str()));
            EXPECT_EQ(n, number);
            // Writes are clamped to the range, whatever comes in.
            for (int v : {p.minimum - 1, p.maximum + 1}) {
                ASSERT_EQ(0u, access.setValue(n, JVariant(v), 6, false));
                EXPECT_EQ(v < p.minimum ? p.minimum : p.maximum, tree.number(bank(false, 0, n)));
            }
        }
        unsigned number = 99;
        EXPECT_EQ(0x80000000u, access.convertAddress(number, "NoSuchParameter"));
        // An unknown name sets the output to 0, which is also a valid index. Callers must look at
        // the result code before using the number.
        EXPECT_EQ(0u, number);
    }
}

TEST_F(FxModelAccessTest, ChorusResetsToItsTenDefaults)
{
    runs(false, 1, "Chorus");
    ASSERT_EQ(0u, access.changeFxId(false, 1, true, 2));
    // Written out here instead of read from the records, so a wrong record cannot confirm itself.
    const int expected[] = {14, 28, 28, 47, 0, 0, 117, 0, 9, 500};
    for (unsigned i = 0; i < 64; ++i) {
        EXPECT_EQ(i < 10 ? expected[i] : 0, tree.number(bank(false, 1, i))) << i;
    }
    EXPECT_EQ("Chorus", tree.text(slot(false, 1) + "LibraryName:0"));
    // A nominal value only where the record has one.
    runs(false, 1, "ReverbHall");
    ASSERT_EQ(0u, access.changeFxId(false, 1));
    JVariant out(5);
    EXPECT_EQ(0x80000000u, access.nominalValue(4, out));
    // The 5 put in beforehand survives the failed call; EarlyRef below overwrites it with a real
    // nominal value of 0.
    EXPECT_EQ(5, out.toInt32());
    runs(false, 1, "EarlyRef");
    // Reads the new plug-in name at once, without waiting for tree.notify to deliver the change.
    ASSERT_EQ(0u, access.refreshFxType());
    EXPECT_EQ(0u, access.nominalValue(7, out));
    EXPECT_EQ(0, out.toInt32());
}

// A type change writes the name first, at the caller's level, and resets
// the same slot only when the name was taken.
TEST_F(FxModelAccessTest, ATypeChangeResetsOnlyAfterTheNameWasWrittenAtTheCallersLevel)
{
    runs(true, 3, "ReverbHall");
    for (unsigned i = 0; i < 64; ++i) {
        ASSERT_EQ(0u, tree.set(bank(true, 3, i), JVariant(7)));
    }
    ASSERT_EQ(0u, access.changeFxId(true, 3));
    recording.writes.clear();
    ASSERT_EQ(0u, access.changeFxType(true, 3, "Echo", 5));
    EXPECT_EQ("Echo", tree.text(slot(true, 3) + "PluginName:0"));
    // One plug-in name, 64 bank values and one library name make 66.
    ASSERT_EQ(66u, recording.writes.size());
    EXPECT_EQ(slot(true, 3) + "PluginName:0", recording.writes[0].address);
    EXPECT_EQ("Echo", recording.writes[0].text);
    for (const fxtest::Write& write : recording.writes) {
        EXPECT_EQ(5, write.userLevel) << write.address;
        // Renamed and reset: one slot.
        EXPECT_EQ(0u, write.address.rfind(slot(true, 3), 0)) << write.address;
    }
    EXPECT_EQ(1760, tree.number(bank(true, 3, 0)));
    // Echo has 16 parameters, so value 20 lies beyond them and goes from 7 to 0.
    EXPECT_EQ(0, tree.number(bank(true, 3, 20)));
    EXPECT_STREQ("Echo", access.converter().fxType());
    EXPECT_TRUE(access.isInsert());
    EXPECT_EQ(3u, access.fxNumber());

    // A refused name leaves every value as it was.
    for (unsigned i = 0; i < 64; ++i) {
        ASSERT_EQ(0u, tree.set(bank(true, 3, i), JVariant(7)));
    }
    // The collection now fails writes to this address but still records the attempt, hence the
    // single entry expected below.
    recording.refused.insert(slot(true, 3) + "PluginName:0");
    recording.writes.clear();
    EXPECT_EQ(0x80000000u, access.changeFxType(true, 3, "Chorus", 5));
    ASSERT_EQ(1u, recording.writes.size());
    EXPECT_EQ("Echo", tree.text(slot(true, 3) + "PluginName:0"));
    for (unsigned i = 0; i < 64; ++i) {
        EXPECT_EQ(7, tree.number(bank(true, 3, i))) << i;
    }
    // No effect type by that name, or a slot that does not exist: nothing.
    recording.writes.clear();
    // The type name is checked before anything is written, and upper case does not match "Chorus".
    EXPECT_EQ(0x80000000u, access.changeFxType(true, 3, "CHORUS", 5));
    EXPECT_EQ(0x80000000u, access.changeFxType(true, 3, nullptr, 5));
    EXPECT_EQ(0x80000000u, access.changeFxType(true, 9, "Chorus", 5));
    EXPECT_TRUE(recording.writes.empty());
    EXPECT_STREQ("Echo", access.converter().fxType());
}

TEST_F(FxModelAccessTest, TheTypeFollowsThePlugInNameWhoeverWritesIt)
{
    runs(false, 0, "MonoDelay");
    Callback callback;
    access.setCallback(&callback);
    ASSERT_EQ(0u, access.changeFxId(false, 0));
    EXPECT_EQ(8u, access.converter().paramNum());

    runs(false, 0, "MultiBandComp");
    tree.notify();
    EXPECT_STREQ("MultiBandComp", access.converter().fxType());
    EXPECT_EQ(30u, access.converter().paramNum());
    // The name change only switches the type. It is not passed on, since the callback counts in
    // bank indices.
    EXPECT_TRUE(callback.changed.empty());
    unsigned meter = 9;
    EXPECT_EQ(0u, access.convertMeterAddress(meter, "MeterMid"));
    EXPECT_EQ(1u, meter);

    // A bank value changed by another writer reaches the callback by index.
    ASSERT_EQ(0u, tree.set(bank(false, 0, 26), JVariant(1)));
    tree.notify();
    ASSERT_EQ(1u, callback.changed.size());
    EXPECT_EQ(26u, callback.changed[0]);

    // An unknown text: no type, nothing written.
    runs(false, 0, "Nonsense");
    tree.notify();
    // A name without a type clears the converter, and with no records left each of the 64 indices
    // is refused.
    EXPECT_EQ(nullptr, access.converter().fxType());
    for (unsigned n = 0; n < 64; ++n) {
        EXPECT_EQ(0u, access.type(n));
        EXPECT_EQ(0x80000000u, access.setValue(n, JVariant(0), 0, true));
    }
    runs(false, 0, "Phaser");
    EXPECT_EQ(0u, access.refreshFxType());
    EXPECT_STREQ("Phaser", access.converter().fxType());
}

// The access serves the editor's widgets through the simple model core:
// names resolve to bank values and writes run the link handlers.
TEST_F(FxModelAccessTest, ServedAsAModelByTheSimpleModelCore)
{
    runs(false, 1, "StereoDelay");
    ASSERT_EQ(0u, access.changeFxId(false, 1, true, 1));
    ModelFramework::SimpleModelCore core;
    ASSERT_EQ(0u, core.initialize(access));
    // The core hands the object out to the test, which releases it before the core is finalized.
    ModelFramework::IModelData* noteL = nullptr;
    ASSERT_EQ(0u, core.getModelData(noteL, "NoteL", 5));
    ASSERT_NE(nullptr, noteL);
    EXPECT_EQ(0u, noteL->setValue(JVariant(8), 1));
    EXPECT_EQ(8, tree.number(bank(false, 1, 8)));
    // The test itself writes only NoteL, which is bank value 8. Bank value 0 must then read 3750,
    // the value the link handler leaves there.
    EXPECT_EQ(3750, tree.number(bank(false, 1, 0)));
    EXPECT_EQ(8, noteL->value(false, nullptr, nullptr).toInt32());
    (void)noteL->release();
    ModelFramework::IModelData* none = nullptr;
    // Only the top bit is tested, as it marks a failure; the exact code is left open.
    EXPECT_NE(0u, core.getModelData(none, "Nothing", 7) & 0x80000000u);
    (void)core.finalize();
}

}  // namespace test_model_access
