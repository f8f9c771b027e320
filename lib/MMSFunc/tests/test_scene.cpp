// Scene memory on the console's real fields: the family's field
// collection, scene files, recall through focus and recall safe, pair
// repair, the two banks with their undo, and the mended failure paths.
#include "SceneTestSupport.h"

#include <sys/stat.h>

#include <functional>
#include <thread>

#include "MMSFunc/mmsf_ExclusiveSceneList.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"

#include "MMSFunc/config/mmsf_FocusRecallImplForZQ.h"
#include "MMSFunc/config/mmsf_SceneItemImplForZQ.h"
#include "MMSFunc/config/mmsf_SceneListImplForZQ.h"
#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "MMSFunc/mmsf_SceneList.h"
#include "zqtest/FileSizeLimit.h"
#include "zqtest/Quiet.h"

namespace {

using MMSFUNC::FieldCollectionForZQ;
using MMSFUNC::ListItemHandle;
using MMSFUNC::SceneItem;
using MMSFUNC::SceneList;
using scenetest::getI;
using scenetest::getU;
using scenetest::put;

using scenetest::kFX;
using scenetest::kMixing;
using scenetest::kProcessing;
using scenetest::kSceneList;
using scenetest::kSceneStatus;
using scenetest::kSetup;

// One report, copied out while the callback runs: whether the handle is valid is noted at that
// moment, because a later store or remove can turn the same handle stale before the test looks at
// it.
struct SceneReport {
    std::string name;
    unsigned int action;
    bool valid;
    // Compared by address only, to tell which list object signed the report; it is not followed.
    MMSFUNC::ISceneList* list;
};

// Keeps the reports of scene operations in order of arrival and answers 0 to the other two kinds
// without noting them. The vector has no lock, so reports must reach one recorder one at a time:
// the two-thread test gives each bank its own, and where a hook starts a thread it joins it before
// returning.
class SceneRecorder : public MMSFUNC::ILibraryListObserver {
public:
    unsigned int onSceneListOperated(MMSFUNC::ISceneList* list, const ListItemHandle& item,
                                     MMSFUNC::LIBRARY_ACTION action, unsigned int) override
    {
        // Noted before the hook runs, so that reports the hook itself provokes land behind this
        // one. A recall whose hook removes the scene therefore reads 1, 5, 5 and not 5, 5, 1.
        reports.push_back({item.fileName(), action, item.isValid(), list});
        if (hook) {
            hook(action);
        }
        return 0;
    }
    unsigned int onLibraryListOperated(MMSFUNC::ILibraryList*, const ListItemHandle&, MMSFUNC::LIBRARY_ACTION,
                                       unsigned int) override
    {
        return 0;
    }
    unsigned int onFileListOperated(MMSFUNC::IFileList*, const ListItemHandle&, MMSFUNC::LIBRARY_ACTION,
                                    unsigned int) override
    {
        return 0;
    }
    // Reduces the reports to their action codes so that a whole sequence is compared at once. In
    // the tests below a recall gives 1 then 2, a remove 5 twice, a store over a scene 5, 3, 4, and
    // a folder read again 6.
    std::vector<unsigned int> actions() const
    {
        std::vector<unsigned int> out;
        for (const SceneReport& r : reports) {
            out.push_back(r.action);
        }
        return out;
    }
    std::vector<SceneReport> reports;
    // Runs inside the callback, on the thread that reports. Empty unless a test sets it, and
    // assigning nullptr empties it again.
    std::function<void(unsigned int)> hook;
};

// The family's collection with one field that can be made to vanish: a
// scene field that cannot be read makes every store fail.
class FailingCollection : public MMSFUNC::FieldCollection {
public:
    // Only the pointer vanishes: fieldInfo and fieldNum still describe the hidden field, so code
    // that walks the table meets a null in the middle of it.
    MMS::IField* field(unsigned int index) const override
    {
        return index == hidden ? nullptr : m_Real.field(index);
    }
    const MMSFUNC::FieldInfo* fieldInfo(unsigned int index) const override { return m_Real.fieldInfo(index); }
    unsigned int fieldNum() const override { return m_Real.fieldNum(); }
    // Not passed on to the real collection, so a caller that releases this one does not release
    // through m_Real.
    unsigned int releaseAll() override { return 0; }
    // Index of the field to lose. The default lies far beyond the 18 entries of the table, so
    // nothing is hidden until a test sets it, and setting it back restores the full set.
    unsigned int hidden = 0xFFFFFFFFu;

private:
    FieldCollectionForZQ m_Real;
};

// Gives each test fresh field values and a folder of its own. The bank folders are only named
// here; a test that needs one makes it with mkdir first.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on
        // missing fields.
        ASSERT_TRUE(scenetest::consoleFields());
        // The fields are shared by the whole process, so values put by an earlier test would
        // otherwise show up in this one.
        scenetest::resetFields();
        bankA = dir.path() + "/BankA";
        bankB = dir.path() + "/BankB";
    }
    void TearDown() override { scenetest::forgetFocusMaker(); }
    unsigned int level(unsigned int ch) { return static_cast<unsigned int>(getI(kMixing, "InputChannel/Fader/Level", {ch})); }

    mmsftest::TempDir dir;
    std::string bankA;
    std::string bankB;
    FailingCollection collection;
};

// Fixes the order of the table, since tests and lists address fields by index, and shows that
// collections share their fields.
TEST(FieldCollectionForZQ, TableAndSharedSlots)
{
    ASSERT_TRUE(scenetest::consoleFields());
    FieldCollectionForZQ first;
    const char* const shortNames[] = {"Mixing", "Process", "FX", "Setup", "Static", "Security", "Volatile", "Status",
                                      "Calib", "Property", "SceneList", "SceneStatus", "Scene", "Preset", "Project",
                                      "CnsSetup", "Diag", "CnsStatus"};
    ASSERT_EQ(first.fieldNum(), 18u);
    for (unsigned int i = 0; i < 18; ++i) {
        EXPECT_EQ(first.fieldInfo(i)->index, i);
        EXPECT_STREQ(first.fieldInfo(i)->shortName, shortNames[i]);
        // Just the first three fields, Mixing, Process and FX, are marked as scene data; the other
        // fifteen must carry 0.
        EXPECT_EQ(first.fieldInfo(i)->sceneData, i < 3 ? 1u : 0u);
        EXPECT_NE(first.field(i), nullptr);
    }
    EXPECT_EQ(first.fieldInfo(4)->backupKind, 3u);
    // One past the end still yields a record that can be read, with index 0xFFFFFFFF and a null
    // name, whereas field() yields a null pointer there.
    EXPECT_EQ(first.fieldInfo(18)->index, 0xFFFFFFFFu);
    EXPECT_EQ(first.fieldInfo(18)->name, nullptr);
    EXPECT_EQ(first.field(18), nullptr);
    FieldCollectionForZQ second;
    // The same pointer from two collections: a value put through one is seen through the other.
    EXPECT_EQ(second.field(17), first.field(17));
    EXPECT_EQ(first.releaseAll(), 0u);
}

// Checks the number and bank conversions without a list or folder, on an implementation object
// that has had no addresses set up.
TEST(SceneNumbers, ConvertBothWays)
{
    MMSFUNC::SceneListImplForZQ impl;
    // The letter is skipped and two digits are read: "B123" gives 12, not 123. A letter alone
    // gives 0, while an empty text gives the error value 0x80000000 in place of an index, so a
    // caller must check before using the result as a slot.
    const struct {
        const char* number;
        unsigned int index;
    } toIndex[] = {{"A05", 5}, {"B123", 12}, {"A", 0}, {"", 0x80000000u}, {"B99", 99}};
    for (const auto& row : toIndex) {
        EXPECT_EQ(impl.cnvNumber2Index(row.number), row.index) << row.number;
    }
    EXPECT_EQ(impl.cnvIndex2Number(7, 1), "B07");
    EXPECT_EQ(impl.cnvIndex2Number(5, 0), "A05");
    // Padding goes up to two digits but nothing is cut, so 100 becomes "A100". As two digits are
    // read the other way, the round trip holds for 0 to 99 only.
    EXPECT_EQ(impl.cnvIndex2Number(100, 0), "A100");
    // Starts at a value that neither bank has, so a call that left it untouched would fail on the
    // first row.
    unsigned int bank = 9;
    const struct {
        const char* name;
        unsigned int bank;
    } banks[] = {{"BankA", 0}, {"BankB", 1}, {"bankA", 1}, {"", 1}};
    // The comparison is exact and minds case: whatever is not "BankA" becomes bank 1, even "bankA"
    // and the empty name, and the call still returns 0.
    for (const auto& row : banks) {
        EXPECT_EQ(impl.initializeBank(&bank, row.name), 0u);
        EXPECT_EQ(bank, row.bank) << row.name;
    }
    EXPECT_EQ(impl.initializeBank(nullptr, "BankA"), 0x80000000u);
    EXPECT_EQ(MMSFUNC::getBackupFilename(MMSFUNC::FILEOPERATION_NONE), "");
    // The path leads out of the bank folder to its parent, so banks whose folders lie side by side
    // meet in the same file there.
    EXPECT_EQ(MMSFUNC::getBackupFilename(MMSFUNC::FILEOPERATION_COPY), "../copyUndo");
}

// Covers the step from a patch value and a module to an input port, and the range checks of the
// module record itself.
TEST(InputPorts, PatchValueByModel)
{
    using MMSFUNC::TavrinAddressSupport;
    using MMSFUNC::TavrinModuleInfo;
    // Without product information the model is none: column 0 (ZQ8).
    const struct {
        // Each row reads type, id and patch value, then the expected kind and port. The same type
        // 1 gives port 5 for id 5 under patch 1 and port 39 for id 39 under patch 2. Kind 0 with
        // port 0 means that no port belongs to the combination, as for patch 3 in the last row.
        unsigned int type, id, patch, kind, port;
    } rows[] = {{1, 33, 0, 1, 1}, {1, 5, 1, 3, 5}, {1, 39, 2, 5, 39}, {2, 0, 1, 4, 0},
                {2, 2, 1, 3, 32}, {2, 3, 2, 5, 63}, {2, 0, 2, 0, 0},  {1, 2, 3, 0, 0}};
    for (const auto& row : rows) {
        const MMSFUNC::TavrinInputPortData port =
            TavrinAddressSupport::patchValueToInputPort(JVariant(row.patch), TavrinModuleInfo(row.type, row.id));
        EXPECT_EQ(port.kind, row.kind) << row.type << "/" << row.id << "/" << row.patch;
        EXPECT_EQ(port.port, row.port) << row.type << "/" << row.id << "/" << row.patch;
    }
    TavrinModuleInfo module(2, 1);
    // A refused id leaves the module as it was, which the comparison with a fresh (2, 1) proves.
    EXPECT_EQ(module.set(2, 99), 0x80000000u);
    EXPECT_EQ(module, TavrinModuleInfo(2, 1));
    // Type 0 is accepted with whatever id comes along, here 5, and makes the module invalid: this
    // is a way to clear it, not an error.
    EXPECT_EQ(module.set(0, 5), 0u);
    EXPECT_FALSE(module.isValid());
    // A type beyond the tags gives null, so the result must be checked before it is used as a
    // string.
    EXPECT_EQ(TavrinModuleInfo::getTypeTag(15), nullptr);
    EXPECT_STREQ(TavrinModuleInfo::getTypeTag(6), "MXst");
}

// Writes a scene with one item and reads it back with another, then offers the reader a wrong hash
// and a wrong file.
TEST_F(SceneFixture, SceneFileRoundTripAndChecks)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    SceneItem item;
    ASSERT_EQ(item.initialize(collection, bankA.c_str()), 0u);
    // The top bit marks a failure, so it is masked out; a result without it counts as success here
    // even when it is not 0.
    ASSERT_EQ(put(kMixing, "InputChannel/Fader/Level", JVariant(-500), {3}) & 0x80000000u, 0u);
    ASSERT_EQ(put(kFX, "FX/MixBalance", JVariant(40u), {1}) & 0x80000000u, 0u);
    ASSERT_EQ(item.store("S1.zqs", "A01", "First", "c", "me", 0, 0, nullptr, nullptr), 0u);
    // A store leaves the item in step with its file, so nothing is waiting to be flushed.
    EXPECT_FALSE(item.isDirty(0, false));
    JVariant title;
    ASSERT_EQ(item.getInfoPrm("Info/Title", nullptr, 0, title, 0), 0u);
    EXPECT_STREQ(title.toString(), "First");

    (void)put(kMixing, "InputChannel/Fader/Level", JVariant(0), {3});
    (void)put(kFX, "FX/MixBalance", JVariant(100u), {1});
    // A second item has none of the first one's memory, and the two parameters were changed just
    // before, so -500 and 40 can only come back from the file.
    SceneItem reader;
    ASSERT_EQ(reader.initialize(collection, bankA.c_str()), 0u);
    ASSERT_EQ(reader.importFromFile("A01", "S1.zqs", false), 0u);
    // The import has not cached the scene's data, so the recall that follows has to fetch it from
    // the file.
    EXPECT_FALSE(reader.isCurrentDataCached());
    ASSERT_EQ(reader.recall(nullptr, nullptr, nullptr, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(getI(kMixing, "InputChannel/Fader/Level", {3}), -500);
    EXPECT_EQ(getU(kFX, "FX/MixBalance", {1}), 40u);

    // A stale hash refuses the recall and writes nothing.
    MMSFUNC::DataHash stale;
    // The thirteen bytes not listed are zero, which still makes a full 16-byte hash, and one that
    // does not match the stored scene.
    const unsigned char other[16] = {1, 2, 3};
    ASSERT_EQ(stale.initialize(other, 16), 0u);
    (void)put(kMixing, "InputChannel/Fader/Level", JVariant(0), {3});
    // The refusal is 6, without the top bit: a caller that tests for 0x80000000 alone would take
    // it for success. Compare with 0 to know that the scene was recalled.
    EXPECT_EQ(reader.recall(nullptr, nullptr, &stale, 0, nullptr, nullptr), 6u);
    // The level was put to 0 just before, so a recall that had written anyway would show -500.
    EXPECT_EQ(getI(kMixing, "InputChannel/Fader/Level", {3}), 0);

    // A file that is no scene container leaves the reader as it was.
    ASSERT_TRUE(mmsftest::writeFile(bankA + "/junk.zqs", "not a container"));
    // The import asks for number A02, but name and number must change together with the content or
    // not at all, so the reader still says S1.zqs and A01.
    EXPECT_EQ(reader.importFromFile("A02", "junk.zqs", false), 0x80000000u);
    EXPECT_EQ(reader.fileName(), "S1.zqs");
    EXPECT_EQ(reader.numberString(), "A01");
}

// Focus targets: which parts of the console a recall writes.
TEST_F(SceneFixture, FocusRecallsOnlyTheChosenParts)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    // Targets are bit masks. 0x1 lets through the effect field alone; 0x12 lets through FX
    // returns, groups and ports; 0x16 adds the bit 0x4 and with it the input channels. 0x0 means
    // no focus, so everything is written, not nothing.
    const struct {
        unsigned int target;
        bool input, fxReturn, group, fx, port;
    } rows[] = {{0x1, false, false, false, true, false},
                {0x12, false, true, true, false, true},
                {0x16, true, true, true, false, true},
                {0x0, true, true, true, true, true}};
    for (const auto& row : rows) {
        scenetest::resetFields();
        (void)put(kMixing, "InputChannel/Fader/Level", JVariant(-700), {2});
        (void)put(kMixing, "FxRtnChannel/Fader/Level", JVariant(-700), {1});
        (void)put(kMixing, "Group/Fader/Level", JVariant(-700), {1});
        (void)put(kFX, "FX/MixBalance", JVariant(30u), {0});
        (void)put(kProcessing, "BuiltIn/InputPort/HeadAmp/Gain", JVariant(2000), {0, 4});
        // The scene is stored while all five marked values stand in the fields, so each row's file
        // holds them all and only the focus decides what comes back.
        SceneItem item;
        ASSERT_EQ(item.initialize(collection, bankA.c_str()), 0u);
        ASSERT_EQ(item.store("F.zqs", "A01", "Focus", "", "", 0, 0, nullptr, nullptr), 0u);
        // The target belongs to the scene's information and is set after the store, so it needs a
        // flush of its own to reach the file that the reader opens.
        ASSERT_EQ(item.setInfoPrm("Focus/ZQ/Target", nullptr, 0, JVariant(row.target), 0), 0u);
        ASSERT_EQ(item.flushToFile(0), 0u);
        // Without this reset the fields would still hold the marked values, and a part kept out of
        // the recall would look recalled.
        scenetest::resetFields();
        SceneItem reader;
        ASSERT_EQ(reader.initialize(collection, bankA.c_str()), 0u);
        ASSERT_EQ(reader.importFromFile("A01", "F.zqs", false), 0u);
        ASSERT_EQ(reader.recall(nullptr, nullptr, nullptr, 0, nullptr, nullptr), 0u);
        // Each check compares two truth values, so it fails both when a chosen part is missing and
        // when a part outside the focus is written.
        EXPECT_EQ(getI(kMixing, "InputChannel/Fader/Level", {2}) == -700, row.input) << row.target;
        EXPECT_EQ(getI(kMixing, "FxRtnChannel/Fader/Level", {1}) == -700, row.fxReturn) << row.target;
        EXPECT_EQ(getI(kMixing, "Group/Fader/Level", {1}) == -700, row.group) << row.target;
        EXPECT_EQ(getU(kFX, "FX/MixBalance", {0}) == 30u, row.fx) << row.target;
        EXPECT_EQ(getI(kProcessing, "BuiltIn/InputPort/HeadAmp/Gain", {0, 4}) == 2000, row.port) << row.target;
    }
}

// Recall safe together with focus: either one keeps a parameter out.
TEST_F(SceneFixture, RecallSafeKeepsSendsOfAnFxReturn)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    (void)put(kMixing, "InputChannel/ToFX/Level", JVariant(-900), {5, 1});
    (void)put(kMixing, "Group/Fader/Level", JVariant(-900), {0});
    SceneItem item;
    ASSERT_EQ(item.initialize(collection, bankA.c_str()), 0u);
    ASSERT_EQ(item.store("R.zqs", "A01", "Safe", "", "", 0, 0, nullptr, nullptr), 0u);
    // The reset comes before the safe settings are put, because it would wipe them too, and after
    // the store, so that -900 lives only in the scene file and the item.
    scenetest::resetFields();
    (void)put(kSetup, "RecallSafe/ZQ/FxRtnChannel/SafeOn", JVariant(1u), {0, 0, 3});
    (void)put(kSetup, "RecallSafe/ZQ/FxRtnChannel/Target", JVariant(0x40u), {0, 0, 3});
    (void)put(kSetup, "RecallSafe/ZQ/FxRtnChannel/WithSend", JVariant(1u), {0, 0, 3});
    MMSFUNC::RecallSafe safe;
    ASSERT_EQ(safe.initialize(MMSFUNC::RecallSafe::RECALL_SAFE, collection, nullptr, nullptr), 0u);
    ASSERT_TRUE(safe.isUsed());
    // The safe is handed to this one recall; the recalls that pass null in its place run without
    // it.
    ASSERT_EQ(item.recall(&safe, nullptr, nullptr, 0, nullptr, nullptr), 0u);
    EXPECT_NE(getI(kMixing, "InputChannel/ToFX/Level", {5, 1}), -900);  // kept: FX return 3 sends to rack 1
    // A group lies outside the safe's target and is still recalled, so the safe holds back its own
    // sends and not the whole scene.
    EXPECT_EQ(getI(kMixing, "Group/Fader/Level", {0}), -900);
}

// Sends broken channel pairs through a store and a recall and looks at the fields afterwards. The
// checks cover both steps together and do not show which of them repairs.
TEST_F(SceneFixture, BrokenPairsAreRepaired)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    SceneItem item;
    ASSERT_EQ(item.initialize(collection, bankA.c_str()), 0u);
    // A pair is 128 followed by 1 on the next channel, as on channels 0 and 1. Channel 3 holds 1
    // but follows a 0, and channel 4 holds 128 with no partner set behind it.
    const unsigned int relations[] = {128, 1, 0, 1, 128};  // channel 3 and 4 broken
    for (unsigned int c = 0; c < 5; ++c) {
        (void)put(kMixing, "Mix/Signal/Relation", JVariant(relations[c]), {c});
        (void)put(kMixing, "Mix/Signal/PanLink", JVariant(1u), {c});
    }
    ASSERT_EQ(item.store("P.zqs", "A01", "Pairs", "", "", 0, 0, nullptr, nullptr), 0u);
    ASSERT_EQ(item.recall(nullptr, nullptr, nullptr, 0, nullptr, nullptr), 0u);
    // The intact pair keeps 128 and 1, and the two broken halves fall back to 0. Their PanLink is
    // cleared with them, while channel 2, which was single all along, keeps its PanLink of 1.
    const unsigned int expected[] = {128, 1, 0, 0, 0};
    const unsigned int pan[] = {1, 1, 1, 0, 0};
    for (unsigned int c = 0; c < 5; ++c) {
        EXPECT_EQ(getU(kMixing, "Mix/Signal/Relation", {c}), expected[c]) << c;
        EXPECT_EQ(getU(kMixing, "Mix/Signal/PanLink", {c}), pan[c]) << c;
    }
}

// Takes one bank through its life: start from slots and folder, store, recall, remove and move,
// each with its undo, then the clearing of files that belong to no slot. The steps build on each
// other, so their order matters.
TEST_F(SceneFixture, BankFollowsItsSlotsAndFolder)
{
    // A scene named in slot 3 and a stray file.
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    {
        // The item lives in a block of its own and is gone before the list opens the folder, so
        // the list depends on the file alone.
        SceneItem item;
        ASSERT_EQ(item.initialize(collection, bankA.c_str()), 0u);
        ASSERT_EQ(item.store("KEEP.zqs", "A03", "Three", "", "", 0, 0, nullptr, nullptr), 0u);
    }
    ASSERT_TRUE(mmsftest::writeFile(bankA + "/stray.zqs", "x"));
    (void)put(kSceneList, "Bank/Info/FileName", JVariant(), {0, 3});
    // The address is bank 0, slot 3, which is the scene number A03. The slot's file name is what
    // ties a file to its number.
    MMSFUNC::MMSAddress slot = mmsftest::address(scenetest::field(kSceneList), "Bank/Info/FileName", {0, 3});
    ASSERT_EQ(slot.setValueStr("KEEP.zqs") & 0x80000000u, 0u);
    // Declared before the list and so destroyed after it, which keeps the observer alive for as
    // long as the list can report to it.
    SceneRecorder recorder;
    SceneList list;
    ASSERT_EQ(list.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, &recorder), 0u);
    // Two files end in zqs, but only the one that reads as a scene counts.
    EXPECT_EQ(list.itemNum(), 1u);
    EXPECT_TRUE(list.find("A03").isValid());
    EXPECT_FALSE(mmsftest::readFile(bankA + "/KEEP.zqs").empty());
    EXPECT_FALSE(mmsftest::readFile(bankA + "/stray.zqs").empty());  // no scene: left alone
    EXPECT_EQ(getU(kSceneStatus, "Bank/Info/DataType", {0, 3}), 1u);
    EXPECT_EQ(getU(kSceneStatus, "Bank/Info/DataType", {0, 4}), 0u);

    // Store over A03: the old scene becomes the store undo file.
    recorder.reports.clear();
    ASSERT_EQ(list.store("A03", "New", "", "", 0, 0, nullptr, nullptr), 0u);
    // The old scene leaves first (5), then the store begins (3) and ends (4). At the beginning
    // there is no new scene to name, so that handle is invalid; at the end it is valid.
    EXPECT_EQ(recorder.actions(), (std::vector<unsigned int>{5, 3, 4}));
    EXPECT_FALSE(recorder.reports[1].valid);
    EXPECT_TRUE(recorder.reports[2].valid);
    const std::string stored = list.fileName(list.find("A03"));
    // A generated name has 32 characters in front of the four of ".zqs".
    EXPECT_EQ(stored.size(), 36u);
    // With true the call only asks whether an undo is possible; with false it carries it out. Once
    // done, the undo file is used up, so asking again gives 0x80000000.
    EXPECT_EQ(list.undoForStore(true, 0), 0u);
    ASSERT_EQ(list.undoForStore(false, 0), 0u);
    JVariant title;
    (void)list.getInfoPrm(list.find("A03"), "Info/Title", nullptr, 0, title, 0);
    EXPECT_EQ(list.undoForStore(true, 0), 0x80000000u);

    // Recall and its undo, twice.
    (void)put(kMixing, "InputChannel/Fader/Level", JVariant(-300), {0});
    ASSERT_EQ(list.store("A07", "Seven", "", "", 0, 0, nullptr, nullptr), 0u);
    // A store creates no recall undo; that comes only with the first recall.
    EXPECT_EQ(list.undoForRecall(true, 0, 0), 0x80000000u);
    (void)put(kMixing, "InputChannel/Fader/Level", JVariant(-100), {0});
    ASSERT_EQ(list.recall(list.find("A07"), 0, nullptr, nullptr), 0u);
    EXPECT_EQ(getI(kMixing, "InputChannel/Fader/Level", {0}), -300);
    // The undo swaps the console's state with the kept one: -300 goes back to -100, and a second
    // undo returns to -300. It can therefore be repeated, unlike the store undo.
    ASSERT_EQ(list.undoForRecall(false, 0, 0), 0u);
    EXPECT_EQ(getI(kMixing, "InputChannel/Fader/Level", {0}), -100);
    ASSERT_EQ(list.undoForRecall(false, 0, 0), 0u);
    EXPECT_EQ(getI(kMixing, "InputChannel/Fader/Level", {0}), -300);

    // Remove and its undo: back under its number with a new name.
    const std::string seven = list.fileName(list.find("A07"));
    recorder.reports.clear();
    ASSERT_EQ(list.remove(list.find("A07")), 0u);
    // One removal is told by two reports of the same action, so an observer must not count reports
    // as scenes.
    EXPECT_EQ(recorder.actions(), (std::vector<unsigned int>{5, 5}));
    EXPECT_FALSE(list.find("A07").isValid());
    ASSERT_EQ(list.undoForRemove(false, 0), 0u);
    ASSERT_TRUE(list.find("A07").isValid());
    // The restored scene gets a new file name, so handles from before the removal do not fit it,
    // and the slot must be rewritten to the new name, as checked next.
    EXPECT_NE(list.fileName(list.find("A07")), seven);
    MMSFUNC::MMSAddress slot7 = mmsftest::address(scenetest::field(kSceneList), "Bank/Info/FileName", {0, 7});
    JVariant name7;
    (void)slot7.getValue(name7);
    EXPECT_EQ(std::string(name7.toString()), list.fileName(list.find("A07")));

    // Copy to another bank with move; the source keeps it as remove undo.
    SceneList other;
    ASSERT_EQ(mkdir(bankB.c_str(), 0755), 0);
    ASSERT_EQ(other.initialize("BankB", collection, nullptr, nullptr, bankB.c_str(), 100, nullptr), 0u);
    // A scene cannot be copied onto its own number in its own bank; the call fails instead of
    // replacing the scene with itself.
    EXPECT_EQ(list.copy(list, "A07", "A07", false), 0x80000000u);
    ASSERT_EQ(other.copy(list, "A07", "B11", true), 0u);
    EXPECT_TRUE(other.find("B11").isValid());
    EXPECT_FALSE(list.find("A07").isValid());
    // The target bank remembers a copy (2) and the source a removal (1), so each bank can offer
    // the undo that fits its own part of the move.
    EXPECT_EQ(other.lastFileOperation(), 2u);
    EXPECT_EQ(list.lastFileOperation(), 1u);
    EXPECT_EQ(list.undoForRemove(true, 0), 0u);

    // A "zqs" file that no slot names joins without a number; others not.
    ASSERT_TRUE(mmsftest::writeFile(bankA + "/note.txt", "x"));
    const unsigned int before = list.itemNum();
    // Polls for up to 20 times 20 ms and stops early if the count changes, so a file wrongly taken
    // in is caught by the check after the loop.
    for (int i = 0; i < 20 && list.itemNum() == before; ++i) {
        (void)list.cyclicCheck(0);
        usleep(20000);
    }
    EXPECT_EQ(list.itemNum(), before);
    EXPECT_EQ(list.clearGarbageFiles(), 0u);
    // Both files were written with one byte, so an empty result here means that the file is gone.
    EXPECT_TRUE(mmsftest::readFile(bankA + "/note.txt").empty());
    EXPECT_TRUE(mmsftest::readFile(bankA + "/stray.zqs").empty());
}

// Files of the folder that no slot names when the list starts (a scene
// stored after the list was last backed up, say) are never deleted: a
// scene file goes into the first free slot, anything else stays as it is.
TEST_F(SceneFixture, StartUpTakesInScenesNoSlotNamesAndDeletesNothing)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    // Both scenes are stored under the number A00, but only one can own that slot.
    for (const char* file : {"A00.zqs", "late.zqs"}) {
        SceneItem item;
        ASSERT_EQ(item.initialize(collection, bankA.c_str()), 0u);
        ASSERT_EQ(item.store(file, "A00", file, "", "", 0, 0, nullptr, nullptr), 0u);
    }
    ASSERT_TRUE(mmsftest::writeFile(bankA + "/damaged.zqs", "not a scene"));
    ASSERT_TRUE(mmsftest::writeFile(bankA + "/note.txt", "mine"));
    // Only A00.zqs is entered in a slot, which leaves late.zqs known to the folder and to nothing
    // else.
    MMSFUNC::MMSAddress slot = mmsftest::address(scenetest::field(kSceneList), "Bank/Info/FileName", {0, 0});
    ASSERT_EQ(slot.setValueStr("A00.zqs") & 0x80000000u, 0u);

    SceneList list;
    ASSERT_EQ(list.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, nullptr), 0u);
    EXPECT_EQ(list.itemNum(), 2u);
    // The number stored with late.zqs is A00, but that slot is taken, so it moves to the first
    // free one, A01.
    ASSERT_TRUE(list.find("A01").isValid());
    EXPECT_EQ(list.fileName(list.find("A01")), "late.zqs");
    // The new place is also written to the slot field, so that the list and the field agree on
    // where the scene is.
    JVariant slot1 = mmsftest::get(scenetest::field(kSceneList), "Bank/Info/FileName", {0, 1});
    EXPECT_STREQ(slot1.toString(), "late.zqs");
    EXPECT_EQ(getU(kSceneStatus, "Bank/Info/DataType", {0, 1}), 1u);
    EXPECT_EQ(list.fileName(list.find("A00")), "A00.zqs");
    // The damaged file ends in zqs as well, yet it must not use up the next free slot.
    EXPECT_FALSE(list.find("A02").isValid());
    for (const char* file : {"A00.zqs", "late.zqs", "damaged.zqs", "note.txt"}) {
        EXPECT_FALSE(mmsftest::readFile(bankA + "/" + file).empty()) << file;
    }
}

// Shows how a name that is taken gets a counter, and that a free name passes through unchanged.
TEST_F(SceneFixture, FileNamesAreMadeUnique)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    SceneList list;
    ASSERT_EQ(list.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, nullptr), 0u);
    ASSERT_EQ(list.store("A00", "Zero", "", "", 0, 0, nullptr, nullptr), 0u);
    std::string taken = list.fileName(list.find("A00"));
    // Cuts the four characters of ".zqs", because the counter goes between stem and extension.
    const std::string stem = taken.substr(0, taken.size() - 4);
    EXPECT_EQ(list.correctFileName(taken), 0u);
    // Counting begins at 2, the file without a counter being the first.
    EXPECT_EQ(taken, stem + " (2).zqs");
    std::string free = "free.zqs";
    EXPECT_EQ(list.correctFileName(free), 0u);
    EXPECT_EQ(free, "free.zqs");
    // This call works on a name without its extension. A counter already there is raised, 7 to 8,
    // instead of a second one being added behind it.
    std::string seven = "x (7)";
    EXPECT_EQ(list.correctFileNameSub(seven), 0u);
    EXPECT_EQ(seven, "x (8)");
}

// Mended failure paths, injected through a collection that loses a scene
// field and through paths that cannot be written.
TEST_F(SceneFixture, FailuresKeepWhatWasThere)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(bankB.c_str(), 0755), 0);
    SceneList a;
    SceneList b;
    ASSERT_EQ(a.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, nullptr), 0u);
    ASSERT_EQ(b.initialize("BankB", collection, nullptr, nullptr, bankB.c_str(), 100, nullptr), 0u);
    ASSERT_EQ(a.store("A05", "Old", "", "", 0, 0, nullptr, nullptr), 0u);
    const std::string old = a.fileName(a.find("A05"));

    // Store over A05 that cannot write: the old scene is back in its slot.
    collection.hidden = kFX;
    EXPECT_TRUE((a.store("A05", "New", "", "", 0, 0, nullptr, nullptr) & 0x80000000u) != 0);
    // Given back before the checks, since reading a scene needs the same field.
    collection.hidden = 0xFFFFFFFFu;
    JVariant slot5 = mmsftest::get(scenetest::field(kSceneList), "Bank/Info/FileName", {0, 5});
    EXPECT_EQ(std::string(slot5.toString()), old);
    ASSERT_EQ(a.refresh(), 0u);  // the lost field also kept the reload from reading it
    ASSERT_TRUE(a.find("A05").isValid());
    EXPECT_EQ(a.fileName(a.find("A05")), old);
    EXPECT_FALSE(mmsftest::readFile(bankA + "/" + old).empty());
    // The failed store used its undo file to bring the old scene back, so nothing is left to undo.
    EXPECT_EQ(a.undoForStore(true, 0), 0x80000000u);

    // A write that fails keeps the file and the dirty mark.
    SceneItem* item = a.item(a.find("A05"));
    ASSERT_NE(item, nullptr);
    // Changes the information only, which marks the item dirty while the scene's data is still not
    // in memory.
    ASSERT_EQ(item->setInfoStringPrm("Info/Comment", nullptr, 0, "edited", 0), 0u);
    const std::vector<unsigned char> before = mmsftest::readFile(bankA + "/" + old);
    EXPECT_TRUE((item->flushToFile(0) & 0x80000000u) != 0);  // data not cached: nothing complete to write
    // The edit is still waiting and the file is unchanged byte for byte, so a later flush can
    // still save it.
    EXPECT_TRUE(item->isDirty(0, false));
    EXPECT_EQ(mmsftest::readFile(bankA + "/" + old), before);

    // Undo files are shared on disk; an undo never takes the other bank's.
    ASSERT_EQ(a.store("A05", "A again", "", "", 0, 0, nullptr, nullptr), 0u);
    ASSERT_EQ(b.store("B05", "B", "", "", 0, 0, nullptr, nullptr), 0u);
    // The first store of B05 replaces nothing. This second one does, and its undo data takes the
    // place of what bank A left, so A must report that it has none and B that it has.
    ASSERT_EQ(b.store("B05", "B again", "", "", 0, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(a.undoForStore(true, 0), 0x80000000u);
    EXPECT_EQ(a.undoForStore(false, 0), 0x80000000u);
    EXPECT_EQ(b.undoForStore(true, 0), 0u);

    // A recall whose scene file vanished reports it and writes nothing.
    (void)put(kMixing, "InputChannel/Fader/Level", JVariant(-1200), {9});
    ASSERT_EQ(b.store("B06", "gone", "", "", 0, 0, nullptr, nullptr), 0u);
    const ListItemHandle gone = b.find("B06");
    // Dropping the cached data forces the recall to go to the file; otherwise it could be served
    // from memory and the missing file would go unnoticed.
    ASSERT_EQ(b.uncacheCurrentData(gone), 0u);
    ASSERT_EQ(unlink((bankB + "/" + gone.fileName()).c_str()), 0);
    (void)put(kMixing, "InputChannel/Fader/Level", JVariant(0), {9});
    EXPECT_EQ(b.recall(gone, 0, nullptr, nullptr), 0x80000000u);
    EXPECT_EQ(getI(kMixing, "InputChannel/Fader/Level", {9}), 0);

    // A remove whose file cannot become the undo file leaves the scene and
    // its slot in place.
    ASSERT_EQ(b.store("B08", "eight", "", "", 0, 0, nullptr, nullptr), 0u);
    const ListItemHandle eight = b.find("B08");
    // With the file deleted behind the list's back there is nothing to turn into the undo file.
    // The removal must then fail before it clears the slot.
    ASSERT_EQ(unlink((bankB + "/" + eight.fileName()).c_str()), 0);
    EXPECT_TRUE((b.remove(eight) & 0x80000000u) != 0);
    EXPECT_TRUE(b.find("B08").isValid());
    JVariant slotName = mmsftest::get(scenetest::field(kSceneList), "Bank/Info/FileName", {1, 8});
    EXPECT_EQ(std::string(slotName.toString()), eight.fileName());
}

// The disk fills during a store over a scene: the store fails without
// taking the process down, and the old scene keeps its number and file.
TEST_F(SceneFixture, AStoreOnAFullDiskKeepsTheScene)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    SceneList list;
    ASSERT_EQ(list.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, nullptr), 0u);
    ASSERT_EQ(list.store("A05", "Old", "", "", 0, 0, nullptr, nullptr), 0u);
    const std::string old = list.fileName(list.find("A05"));
    const std::vector<unsigned char> bytes = mmsftest::readFile(bankA + "/" + old);
    // Repeats the failure with several sizes of remaining room, so that the write breaks off at
    // different points of the file.
    for (rlim_t room : zqtest::roomsShortOf(bytes.size())) {
        SCOPED_TRACE(room);
        // Lives until the end of each pass: it covers both stores, and the checks after the loop
        // run without it.
        zqtest::FileSizeLimit full(room);
        ASSERT_TRUE(full.ok());
        EXPECT_TRUE((list.store("A05", "New", "", "", 0, 0, nullptr, nullptr) & 0x80000000u) != 0);
        // The second store goes to a free number. There is no old scene to restore, but a
        // half-made A06 must not stay behind.
        EXPECT_TRUE((list.store("A06", "Six", "", "", 0, 0, nullptr, nullptr) & 0x80000000u) != 0);
    }
    ASSERT_TRUE(list.find("A05").isValid());
    EXPECT_EQ(list.fileName(list.find("A05")), old);
    EXPECT_EQ(mmsftest::readFile(bankA + "/" + old), bytes);
    EXPECT_FALSE(list.find("A06").isValid());
    EXPECT_EQ(list.itemNum(), 1u);
    // With room again, A06 can be stored, so the failed attempts left nothing that blocks the
    // number.
    ASSERT_EQ(list.store("A06", "Six", "", "", 0, 0, nullptr, nullptr), 0u);
}

// A title, comment or owner longer than the scene can hold fails the store
// and writes nothing, however long: never the base library's stand-in text.
TEST_F(SceneFixture, ATextTooLongToHoldFailsTheStoreAndKeepsTheScene)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    SceneList list;
    ASSERT_EQ(list.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, nullptr), 0u);
    ASSERT_EQ(list.store("A05", "Old", "note", "me", 0, 0, nullptr, nullptr), 0u);
    const std::string old = list.fileName(list.find("A05"));
    const std::vector<unsigned char> bytes = mmsftest::readFile(bankA + "/" + old);
    // The number of characters each text can hold. The order matches the title, comment and owner
    // arguments of store, which the index below relies on.
    const struct {
        const char* address;
        size_t holds;
    } texts[] = {{"Info/Title", 64}, {"Info/Comment", 128}, {"Info/OwnerName", 64}};
    for (const auto& text : texts) {
        // One character too many, both sides of 1024, and far beyond. For the title that is 65,
        // 1023, 1024 and 100000.
        for (size_t length : {text.holds + 1, size_t(1023), size_t(1024), size_t(100000)}) {
            SCOPED_TRACE(std::string(text.address) + " " + std::to_string(length));
            const std::string longText(length, 'x');
            const char* given[3] = {"New", "", ""};
            // The reference points into the array, so the difference is the row's index: 0
            // replaces the title, 1 the comment, 2 the owner. A loop over copies would break this.
            given[&text - texts] = longText.c_str();
            EXPECT_EQ(list.store("A05", given[0], given[1], given[2], 0, 0, nullptr, nullptr) & 0x80000000u,
                      0x80000000u);
            EXPECT_EQ(list.store("A06", given[0], given[1], given[2], 0, 0, nullptr, nullptr) & 0x80000000u,
                      0x80000000u);
            EXPECT_FALSE(list.find("A06").isValid());
            ASSERT_TRUE(list.find("A05").isValid());
            EXPECT_EQ(list.fileName(list.find("A05")), old);
            EXPECT_EQ(mmsftest::readFile(bankA + "/" + old), bytes);
            // Fetched anew in each pass, because a pointer kept across stores could belong to an
            // item that the list has since replaced.
            SceneItem* item = list.item(list.find("A05"));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->setInfoStringPrm(text.address, nullptr, 0, longText.c_str(), 0), 0x80000000u);
            JVariant title;
            ASSERT_EQ(item->getInfoPrm("Info/Title", nullptr, 0, title, 0), 0u);
            // Still the old title, also in the rows where the short "New" came along with a
            // comment or owner that was too long: the texts are taken together or not at all.
            EXPECT_STREQ(title.toString(), "Old");
        }
    }
    // Exactly 64 characters must pass and come back whole, so the limit itself is allowed.
    const std::string full(64, 't');
    ASSERT_EQ(list.store("A06", full.c_str(), "", "", 0, 0, nullptr, nullptr), 0u);
    JVariant title;
    ASSERT_EQ(list.item(list.find("A06"))->getInfoPrm("Info/Title", nullptr, 0, title, 0), 0u);
    EXPECT_EQ(std::string(title.toString()), full);
}

// A locked scene is never stored over, deleted, copied over or moved away,
// whoever asks; a copy of it is made as of any other.
TEST_F(SceneFixture, AProtectedSceneIsNeverStoredOverDeletedOrMovedAway)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    SceneRecorder recorder;
    SceneList list;
    ASSERT_EQ(list.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, &recorder), 0u);
    ASSERT_EQ(list.store("A05", "Kept", "", "", 0, 0, nullptr, nullptr), 0u);
    ASSERT_EQ(list.store("A06", "Other", "", "", 0, 0, nullptr, nullptr), 0u);
    ASSERT_EQ(list.setInfoPrm(list.find("A05"), "Info/Protect", nullptr, 0, JVariant(1), 0), 0u);
    const std::string name = list.fileName(list.find("A05"));
    // Read after the protection is set, so that this change is not mistaken for damage by the
    // refused calls.
    const std::vector<unsigned char> bytes = mmsftest::readFile(bankA + "/" + name);
    // Kept for comparison: a refused store must neither create undo data nor use up what was
    // there.
    const bool storeUndo = list.isExistUndoFile(MMSFUNC::FILEOPERATION_STORE);

    recorder.reports.clear();
    // Protection has a result of its own, 0x80000007, apart from the general failure 0x80000000.
    EXPECT_EQ(list.store("A05", "New", "", "", 0, 0, nullptr, nullptr), 0x80000007u);
    EXPECT_EQ(list.remove(list.find("A05")), 0x80000007u);
    // Here the protected scene is the target of the copy; in the next call it is the source of a
    // move, which would take it from its number.
    EXPECT_EQ(list.copy(list, "A06", "A05", false), 0x80000007u);
    EXPECT_EQ(list.copy(list, "A05", "A07", true), 0x80000007u);
    // The refusal comes before the observer is told, so no begin report is left without its end.
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_FALSE(list.find("A07").isValid());
    ASSERT_TRUE(list.find("A05").isValid());
    EXPECT_EQ(list.fileName(list.find("A05")), name);
    EXPECT_EQ(mmsftest::readFile(bankA + "/" + name), bytes);
    EXPECT_EQ(list.isExistUndoFile(MMSFUNC::FILEOPERATION_STORE), storeUndo);
    EXPECT_EQ(list.itemNum(), 2u);
    JVariant title;
    ASSERT_EQ(list.getInfoPrm(list.find("A05"), "Info/Title", nullptr, 0, title, 0), 0u);
    EXPECT_STREQ("Kept", title.toString());
    ASSERT_EQ(list.copy(list, "A05", "A07", false), 0u);
    EXPECT_EQ(list.itemNum(), 3u);
    EXPECT_TRUE(list.find("A05").isValid());

    // Unprotected again, it is stored over as any other.
    ASSERT_EQ(list.setInfoPrm(list.find("A05"), "Info/Protect", nullptr, 0, JVariant(0), 0), 0u);
    EXPECT_EQ(list.store("A05", "New", "", "", 0, 0, nullptr, nullptr), 0u);
}

// Runs a bank that holds only two scenes into its limits, then tries stale handles, protection
// against the undo, a move inside the bank, and the fade status.
TEST_F(SceneFixture, EdgesOfTheBank)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    SceneRecorder recorder;
    SceneList list;
    ASSERT_EQ(list.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 2, &recorder), 0u);
    ASSERT_EQ(list.store("A00", "Zero", "", "", 0, 0, nullptr, nullptr), 0u);
    ASSERT_EQ(list.store("A01", "One", "", "", 0, 0, nullptr, nullptr), 0u);
    // The bank is already full, but storing over a scene adds none, so it passes and leaves undo
    // data.
    ASSERT_EQ(list.store("A00", "Zero again", "", "", 0, 0, nullptr, nullptr), 0u);
    EXPECT_TRUE(list.isExistUndoFile(MMSFUNC::FILEOPERATION_STORE));

    // A full bank refuses a free number and has dropped the undo data.
    EXPECT_EQ(list.store("A02", "Two", "", "", 0, 0, nullptr, nullptr), 0x80000001u);
    EXPECT_FALSE(list.isExistUndoFile(MMSFUNC::FILEOPERATION_STORE));
    EXPECT_EQ(list.undoForRecall(true, 0, 0), 0x80000000u);

    // A handle whose slot holds another file no longer works.
    ListItemHandle stale = list.find("A01");
    ASSERT_EQ(list.remove(stale), 0u);
    ASSERT_EQ(list.store("A01", "Again", "", "", 0, 0, nullptr, nullptr), 0u);
    recorder.reports.clear();
    // A handle that no longer fits gives 0x8000000A, and no recall is reported as begun.
    EXPECT_EQ(list.recall(stale, 0, nullptr, nullptr), 0x8000000Au);
    EXPECT_TRUE(recorder.reports.empty());

    // A protected scene cannot be restored by the store undo.
    ASSERT_EQ(list.store("A01", "Over", "", "", 0, 0, nullptr, nullptr), 0u);
    ASSERT_EQ(list.setInfoPrm(list.find("A01"), "Info/Protect", nullptr, 0, JVariant(1), 0), 0u);
    EXPECT_EQ(list.undoForStore(true, 0), 0x80000000u);
    EXPECT_EQ(getU(kSceneStatus, "Bank/Info/Protect", {0, 1}), 1u);
    // Taken off again, because the move that follows would otherwise be refused.
    ASSERT_EQ(list.setInfoPrm(list.find("A01"), "Info/Protect", nullptr, 0, JVariant(0), 0), 0u);

    // A move within the bank ends as a removal.
    ASSERT_EQ(list.copy(list, "A01", "A00", true), 0u);
    // Copying is the first half and removing the source the last, so the bank remembers 1 and not
    // 2.
    EXPECT_EQ(list.lastFileOperation(), 1u);
    EXPECT_TRUE(list.find("A00").isValid());
    EXPECT_FALSE(list.find("A01").isValid());

    // The fade settings of each scene reach the bank's status.
    ASSERT_EQ(list.setInfoPrm(list.find("A00"), "Fading/FadeTime", nullptr, 0, JVariant(50u), 0), 0u);
    EXPECT_EQ(getU(kSceneStatus, "Bank/Info/Fading/FadeTime", {0, 0}), 50u);
    // Slot 1 was emptied by the move and must read 0, so the time of slot 0 has not spread to its
    // neighbour.
    EXPECT_EQ(getU(kSceneStatus, "Bank/Info/Fading/FadeTime", {0, 1}), 0u);

    // The folder read again is told without a name.
    recorder.reports.clear();
    (void)list.onDirStatusChanged(FILECACHE::IVDirTreeCallback::REASON_REFRESHED, nullptr);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_EQ(recorder.reports[0].action, 6u);
    EXPECT_FALSE(recorder.reports[0].valid);
}

// Files that appear in and vanish from the folder, seen by the watcher.
TEST_F(SceneFixture, WatcherFollowsTheFolder)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    const std::string elsewhere = dir.path() + "/elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    {
        // Made outside the bank and moved in by rename, so that the complete file appears in the
        // folder in one step and the list does not meet it half written.
        SceneItem item;
        ASSERT_EQ(item.initialize(collection, elsewhere.c_str()), 0u);
        ASSERT_EQ(item.store("OUTSIDE.zqs", "A09", "Out", "", "", 0, 0, nullptr, nullptr), 0u);
    }
    SceneRecorder recorder;
    SceneList list;
    ASSERT_EQ(list.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, &recorder), 0u);
    // Polls up to 6000 times with 10 ms between, about a minute, and stops as soon as the count
    // fits. The list is driven through cyclicCheck in each turn. The final comparison tells
    // success from running out of time.
    auto waitFor = [&list](unsigned int count) {
        for (int i = 0; i < 6000 && list.itemNum() != count; ++i) {
            (void)list.cyclicCheck(0);
            usleep(10000);
        }
        return list.itemNum() == count;
    };
    ASSERT_EQ(rename((elsewhere + "/OUTSIDE.zqs").c_str(), (bankA + "/OUTSIDE.zqs").c_str()), 0);
    ASSERT_TRUE(waitFor(1));
    // The scene was stored as A09, but a file that joins while the list runs gets no number,
    // unlike one found at start-up, which goes into a free slot.
    EXPECT_EQ(list.numberString(list.item(0)), "");  // no slot names it
    ASSERT_EQ(unlink((bankA + "/OUTSIDE.zqs").c_str()), 0);
    ASSERT_TRUE(waitFor(0));
    bool removedReported = false;
    // Searches instead of comparing the whole sequence, because the file's arrival may have added
    // reports of its own.
    for (const SceneReport& r : recorder.reports) {
        removedReported = removedReported || r.action == 5;
    }
    EXPECT_TRUE(removedReported);
}

// Shows that finalize gives back only the collection's own borrowings, and that the fields can be
// set up again afterwards.
TEST(FieldCollectionForZQ, FinalizeKeepsFieldsStillBorrowedElsewhere)
{
    ASSERT_TRUE(scenetest::consoleFields());
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    MMS::IField* extra = nullptr;
    // A second borrower of the scene information field, beside the collection; this alone keeps
    // entry 12 alive below.
    ASSERT_EQ(broker.getField(&extra, "SceneInfo"), 0u);
    ASSERT_EQ(FieldCollectionForZQ::finalize(), 0u);
    FieldCollectionForZQ collection;
    EXPECT_EQ(collection.field(12), extra);
    // Nobody else borrowed field 0, so it is gone and the collection hands out null, while entry
    // 12 is still the borrowed pointer.
    EXPECT_EQ(collection.field(0), nullptr);
    ASSERT_EQ(broker.releaseField(&extra, "SceneInfo"), 0u);
    EXPECT_EQ(extra, nullptr);  // the last borrower gave it back
    // Also puts the shared fields back for tests that run later in the same process.
    ASSERT_EQ(FieldCollectionForZQ::initialize(), 0u);  // again, on the same semaphore
    EXPECT_NE(collection.field(0), nullptr);
    EXPECT_NE(collection.field(12), nullptr);
}

// Both banks worked from two threads under the one "SceneList" mutex, as
// the lists' decorators hold it: every store and recall lands whole.
TEST_F(SceneFixture, TwoThreadsOnBothBanksUnderOneMutex)
{
    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(bankB.c_str(), 0755), 0);
    MMSFUNC::RecursiveMutex mutex("SceneList");
    SceneRecorder recorderA;
    SceneRecorder recorderB;
    SceneList a;
    SceneList b;
    ASSERT_EQ(a.initialize("BankA", collection, nullptr, nullptr, bankA.c_str(), 100, &recorderA), 0u);
    ASSERT_EQ(b.initialize("BankB", collection, nullptr, nullptr, bankB.c_str(), 100, &recorderB), 0u);
    // Atomic because both threads count into it; the test reads it after both have been joined.
    std::atomic<int> failures(0);
    auto work = [&](SceneList& list, char bank) {
        for (int i = 0; i < 15; ++i) {
            char number[8];
            std::snprintf(number, sizeof(number), "%c%02d", bank, i % 5);
            // Held to the end of the round, so that store, recall and copy form one unit and the
            // other bank cannot change the shared fields between them.
            MMSFUNC::RecursiveMutexHold hold(&mutex);
            char next[8];
            std::snprintf(next, sizeof(next), "%c%02d", bank, (i + 1) % 5);
            // The chain stops at the first failure and counts the round once. The copy runs for i
            // of 6, 9 and 12, that is 01 to 02, 04 to 00 and 02 to 03. By then all five numbers
            // exist, so copies replace scenes and the count stays at 5.
            if (list.store(number, "t", "", "", 0, 0, nullptr, nullptr) != 0 ||
                list.recall(list.find(number), 0, nullptr, nullptr) != 0 ||
                (i % 3 == 0 && i > 4 && list.copy(list, number, next, false) != 0)) {
                ++failures;
            }
        }
    };
    // A thread copies its arguments, so the list has to be wrapped to arrive as a reference.
    std::thread first(work, std::ref(a), 'A');
    std::thread second(work, std::ref(b), 'B');
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(a.itemNum(), 5u);
    EXPECT_EQ(b.itemNum(), 5u);
    for (unsigned int i = 0; i < 5; ++i) {
        EXPECT_TRUE(a.isValid(a.find(a.numberString(a.item(i)).c_str())));
        EXPECT_EQ(getU(kSceneStatus, "Bank/Info/DataType", {1, i}), 1u);
    }
}

// A scene whose fade settings cannot be read publishes 0, not an empty
// value that would leave the slot's old status standing.
std::string g_ShortInfoFolder;

TEST_F(SceneFixture, UnreadableFadeSettingsPublishZero)
{
    MMSFUNC::SceneListImplForZQ impl;
    ASSERT_EQ(impl.initializeAddresses(0, collection), 0u);
    (void)put(kSceneStatus, "Bank/Info/Fading/FadeTime", JVariant(77u), {0, 3});
    (void)put(kSceneStatus, "Bank/Info/Fading/On", JVariant(1u), {0, 3});
    // An information layout without fade settings.
    g_ShortInfoFolder = dir.path();
    ASSERT_TRUE(mmsftest::writeFile(
        dir.file("mms_SceneInfo.xml"),
        "<function name=\"SceneInfo\" collections=\"1\" parameters=\"1\" datasize=\"0\" stringsize=\"16\">\n"
        "<collections>\n <collection name=\"Info\">\n"
        "  <parameter name=\"Protect\" type=\"uint8_t\"><maximum>1</maximum><default>0</default></parameter>\n"
        " </collection>\n</collections>\n</function>\n"));
    // The folder comes from a global because this function captures nothing.
    MMSFUNC::FieldFactory::setDefaultFolderFunction([](const char*) { return g_ShortInfoFolder; });
    SceneItem item;
    const unsigned int made = item.initialize(collection, dir.path().c_str());
    // Put back before the result is checked: a failing assertion leaves the test at once, and the
    // short layout would then stay in force for later tests.
    MMSFUNC::FieldFactory::setDefaultFolderFunction(scenetest::descriptorFolder);
    ASSERT_EQ(made, 0u);
    // Gives the item slot 3, the one whose status was set to 77 and 1 above.
    ASSERT_EQ(item.changeNumber("A03"), 0u);
    JVariant probe;
    // Proves that the settings really cannot be read; without this, a scene whose fade time is
    // simply 0 would pass as well.
    ASSERT_TRUE((item.getInfoPrm("Fading/FadeTime", nullptr, 0, probe, 0) & 0x80000000u) != 0);
    ASSERT_EQ(impl.refreshSceneStatus(100, std::vector<SceneItem*>{&item}), 0u);
    EXPECT_EQ(getU(kSceneStatus, "Bank/Info/Fading/FadeTime", {0, 3}), 0u);
    EXPECT_EQ(getU(kSceneStatus, "Bank/Info/Fading/On", {0, 3}), 0u);
}


// Runs a call of the other bank on another thread and waits for it: it
// hangs when this thread holds the group's mutex.
unsigned int sizeFromAnotherThread(const MMSFUNC::ISceneList& list)
{
    unsigned int size = 0xFFFFFFFFu;
    // Joined in the same statement, so the captured references stay valid and the size is read
    // only after the thread has written it.
    std::thread([&] { size = list.size(); }).join();
    return size;
}

TEST_F(SceneFixture, ExclusiveBanksGuardRecallAndRelay)
{
    // A bank that was not initialized: calls that would change something give 0x80000002,
    // questions give neutral answers, and 3 stands for no operation so far. It still calls itself
    // operatable, so that is no test for being ready.
    MMSFUNC::ExclusiveSceneList idle;
    ListItemHandle h;
    EXPECT_EQ(idle.store("A01", "", "", "", 0, 0, nullptr, nullptr), 0x80000002u);
    EXPECT_EQ(idle.recall(h, 0, nullptr, nullptr), 0x80000002u);
    EXPECT_EQ(idle.beginEditPrm(h), 0x80000002u);
    EXPECT_EQ(idle.lastOperation(), 3u);
    EXPECT_EQ(idle.lastFileOperation(), 3u);
    EXPECT_EQ(idle.size(), 0u);
    EXPECT_EQ(idle.numberString(h), "");
    EXPECT_FALSE(idle.find("A01").isValid());
    EXPECT_FALSE(idle.isValid(h));
    EXPECT_TRUE(idle.isOperatable());

    ASSERT_EQ(mkdir(bankA.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(bankB.c_str(), 0755), 0);
    MMSFUNC::RecursiveMutex mutex("SceneList");
    SceneRecorder recorder;
    MMSFUNC::ExclusiveSceneList a;
    MMSFUNC::ExclusiveSceneList b;
    ASSERT_EQ(a.initialize("BankA", &mutex, collection, nullptr, nullptr, bankA.c_str(), 100, &recorder), 0u);
    ASSERT_EQ(b.initialize("BankB", &mutex, collection, nullptr, nullptr, bankB.c_str(), 100, &recorder), 0u);
    // A second initialization is refused with the same code as a call that comes too early, and
    // the bank goes on working with its first settings.
    EXPECT_EQ(a.initialize("BankA", &mutex, collection, nullptr, nullptr, bankA.c_str(), 100, nullptr), 0x80000002u);

    // Reports from inside a store carry the exclusive bank.
    ASSERT_EQ(a.store("A04", "Four", "", "", 0, 0, nullptr, nullptr), 0u);
    ASSERT_FALSE(recorder.reports.empty());
    for (const SceneReport& r : recorder.reports) {
        // The reports must name the outer, locking bank. An observer that called back into the
        // inner list would go around the mutex.
        EXPECT_EQ(r.list, static_cast<MMSFUNC::ISceneList*>(&a));
    }
    // A copy into the other bank asks the source bank through its lock.
    ASSERT_EQ(b.copy(a, "A04", "B02", false), 0u);
    EXPECT_TRUE(b.find("B02").isValid());

    // A recall reports begin and end with the caller's handle and becomes
    // the last operation.
    recorder.reports.clear();
    (void)put(kMixing, "InputChannel/Fader/Level", JVariant(-200), {0});
    const ListItemHandle four = a.find("A04");
    ASSERT_EQ(a.recall(four, 7, nullptr, nullptr), 0u);
    EXPECT_EQ(recorder.actions(), (std::vector<unsigned int>{1, 2}));
    EXPECT_EQ(recorder.reports[0].list, static_cast<MMSFUNC::ISceneList*>(&a));
    EXPECT_EQ(recorder.reports[0].name, four.fileName());
    EXPECT_EQ(a.lastOperation(), 1u);
    EXPECT_EQ(a.lastSceneItem().fileName(), four.fileName());
    // The scene was stored before the level was put to -200, so any other value shows that the
    // recall wrote, and the undo then brings -200 back.
    EXPECT_NE(getI(kMixing, "InputChannel/Fader/Level", {0}), -200);
    ASSERT_EQ(a.undoForRecall(false, 0, 0), 0u);
    EXPECT_EQ(getI(kMixing, "InputChannel/Fader/Level", {0}), -200);

    // No scene: nothing reported. A scene removed by another thread while
    // the observer hears of the recall (which it can, the mutex being
    // free): no end report either.
    recorder.reports.clear();
    EXPECT_EQ(a.recall(ListItemHandle(), 0, nullptr, nullptr), 0x8000000Au);
    EXPECT_TRUE(recorder.reports.empty());
    const ListItemHandle two = b.find("B02");
    // Waits inside the callback for another thread's removal. This ends only if the recall has let
    // go of the mutex while it reports; otherwise both threads would wait for each other. The test
    // for action 1 keeps the removal's own reports from starting it again.
    recorder.hook = [&](unsigned int action) {
        if (action == 1) {
            std::thread([&] { EXPECT_EQ(b.remove(two), 0u); }).join();
        }
    };
    EXPECT_EQ(b.recall(two, 0, nullptr, nullptr), 0x8000000Au);
    // The begin report, then the two of the removal. An observer must therefore cope with a begin
    // that no end follows.
    EXPECT_EQ(recorder.actions(), (std::vector<unsigned int>{1, 5, 5}));
    recorder.hook = nullptr;

    // A failed edit leaves the mutex free; a successful one keeps it until
    // its end.
    EXPECT_EQ(a.beginEditPrm(ListItemHandle()) & 0x80000000u, 0x80000000u);
    // The two banks share the mutex, so asking b shows whether the failed edit on a still holds
    // it.
    EXPECT_EQ(sizeFromAnotherThread(b), b.size());
    // Success passes the lock to the caller: it stays taken after the call returns and needs the
    // matching endEditPrm from this thread.
    ASSERT_EQ(a.beginEditPrm(four), 0u);
    std::atomic<bool> done(false);
    std::thread other([&] {
        (void)b.size();
        done = true;
    });
    // Asleep with nothing left to run: held at the lock, or done.
    EXPECT_TRUE(zqtest::waitForQuiet());
    EXPECT_FALSE(done.load());
    // Has to come before the join, since the other thread can finish only once the edit has
    // released the mutex.
    EXPECT_EQ(a.endEditPrm(four), 0u);
    other.join();
    EXPECT_TRUE(done.load());
}


} // namespace
