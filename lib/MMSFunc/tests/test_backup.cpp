/*
 * Checks that the fields of one backup mode survive a trip through a backup file, and that refused
 * files and failed writes leave fields and earlier files as they were. A test fills a collection
 * with fields, alters some values and lets one BackupFile export them to a temporary folder; a
 * second one, set up on another collection, imports the file. Files that the exporter would not
 * produce are put together block by block with writeContainer. Results are compared through the
 * bytes of a whole root export or through single values that differ from the defaults.
 */
#include "MMSFuncTestSupport.h"

#include <dirent.h>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "MMSFunc/mmsf_BackupFile.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"

using namespace mmsftest;
using FILECACHE::MBDF;
using MMSFUNC::BackupFile;
using MMSFUNC::MBDFMMSFieldBlock;

namespace {

// A bare name: BackupFile looks it up in the folder given to initialize.
const char kFile[] = "CurrentBackupFile.bup";

// Mixing and Setup in mode 1, SceneList in mode 2, Volatile in none.
void fill(TestCollection& collection)
{
    // The order of the calls fixes the indices used throughout: 0 is Mixing, 1 Setup, 2 SceneList
    // and 3 Volatile. The last argument is the mode.
    collection.add(makeField(mixDescriptor(), "Mixing"), "Mixing", "Mixing", 1);
    collection.add(makeField(setupDescriptor(), "Setup"), "Setup", "Setup", 1);
    collection.add(makeField(setupDescriptor(), "SceneList"), "SceneList", "SceneList", 2);
    collection.add(makeField(mixDescriptor(), "Volatile"), "Volatile", "Volatile", 0);
}

// Moves values in all four fields away from their defaults, also in the two outside mode 1, so
// that a test can see that those are not carried over. A failing ASSERT leaves just this function,
// not the calling test.
void change(TestCollection& collection)
{
    ASSERT_EQ(set(collection.field(0), "Channel/Level", JVariant(-77), {3, 1}), 0x100u);
    ASSERT_EQ(set(collection.field(0), "Channel/Name", JVariant("Kick", 16), {0, 0}), 0x100u);
    ASSERT_EQ(set(collection.field(1), "Port/Gain", JVariant(-20), {2, 0}), 0x100u);
    ASSERT_EQ(set(collection.field(2), "Mode", JVariant(9u)), 0x100u);
    ASSERT_EQ(set(collection.field(3), "Version", JVariant(1u)), 0x100u);
}

// Lists a folder in the order readdir gives, which is not sorted. A folder that cannot be opened
// gives an empty list, just like an empty one.
std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(dir);
    return names;
}

// A container of the given type and product holding the given field blocks.
bool writeContainer(const std::string& path, const char* type, const char* product,
                    const std::vector<std::pair<const char*, std::vector<unsigned char>>>& blocks)
{
    // The block kind is registered before a container is built with it; doing so again on later
    // calls does no harm.
    MBDFMMSFieldBlock::useThisBlock();
    MBDF container;
    // The bytes after the first are zero by the rules of array initialization.
    const unsigned char uuid[16] = {9};
    if (container.initialize(type, product, 0, uuid, 16) != 0) {
        return false;
    }
    for (const auto& b : blocks) {
        // Tag, sub tag and data are set one by one instead of being taken from a field, so a block
        // can carry bytes that no field exported.
        MBDFMMSFieldBlock block;
        if (block.setBlockTag(MBDFMMSFieldBlock::constBlockTag()) != 0 || block.setBlockSubTag(b.first) != 0 ||
            block.setData(b.second.data(), static_cast<unsigned int>(b.second.size())) != 0 ||
            container.addBlock<MBDFMMSFieldBlock>(block) != 0) {
            return false;
        }
    }
    return container.writeFile(path.c_str(), nullptr, nullptr) == 0;
}

} // namespace

TEST(BackupFile, InitializeAndArguments)
{
    TestCollection collection;
    fill(collection);
    BackupFile backup;
    // Before a successful initialize, each operation fails and field() gives null.
    EXPECT_EQ(backup.exportToFile(kFile), 0x80000000u);
    EXPECT_EQ(backup.importFromFile(kFile), 0x80000000u);
    EXPECT_EQ(backup.removeFile(kFile), 0x80000000u);
    EXPECT_EQ(backup.field(0), nullptr);
    // Mode 0, which fill gives to Volatile, is not accepted as a backup mode, and a collection is
    // required. The failed calls leave no collection behind, as field(0) shows.
    EXPECT_EQ(backup.initialize(0, &collection, nullptr), 0x80000000u);
    EXPECT_EQ(backup.initialize(1, nullptr, nullptr), 0x80000000u);
    EXPECT_EQ(backup.field(0), nullptr);

    TempDir dir;
    const std::string folder = dir.path() + "/User/Current";
    ASSERT_EQ(backup.initialize(1, &collection, folder.c_str()), 0u);
    // field() hands out the collection's own pointer for the index, not a copy of the field.
    EXPECT_EQ(backup.field(1), collection.field(1));
    EXPECT_TRUE(FILECACHE::FileAccessor::isDir(folder.c_str())) << "folder made with its parents";
    EXPECT_EQ(backup.exportToFile(nullptr), 0x80000000u);
    EXPECT_EQ(backup.exportToFile(""), 0x80000000u);
    EXPECT_EQ(backup.importFromFile(nullptr), 0x80000000u);
    // A missing file answers with the general error code, unlike a readable file of a foreign
    // kind, which gives 0x80000009.
    EXPECT_EQ(backup.importFromFile("missing.bup"), 0x80000000u);
}

TEST(BackupFile, WrittenAndReadBackIntoFreshFields)
{
    TempDir dir;
    TestCollection live;
    fill(live);
    change(live);
    BackupFile writer;
    ASSERT_EQ(writer.initialize(1, &live, dir.path().c_str()), 0u);
    ASSERT_EQ(writer.exportToFile(kFile), 0u);
    // Exactly one name also means that no temporary file is left behind by the export.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{kFile});

    MBDF container;
    ASSERT_EQ(container.readFile(dir.file(kFile).c_str(), true, nullptr, nullptr, true), 0u);
    // The type and the product name are what an import insists on: a file differing in either one
    // is refused.
    EXPECT_EQ(container.fileType(), "Backup");
    EXPECT_EQ(container.productName(), "ZQ");
    EXPECT_EQ(container.productVersion(), 0u);
    // Mode 1 covers two of the four fields, and their blocks stand in the order of the collection.
    ASSERT_EQ(container.blockNum(), 2u);
    const MBDFMMSFieldBlock* first = container.blockPtr<MBDFMMSFieldBlock>(container.blockIt(0));
    const MBDFMMSFieldBlock* second = container.blockPtr<MBDFMMSFieldBlock>(container.blockIt(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->fieldTag(), "Mixing");
    EXPECT_EQ(second->fieldTag(), "Setup");
    EXPECT_EQ(first->optionSize(), 0u);
    const std::vector<unsigned char> mixing = exportRoot(live.field(0));
    // The sizes must agree before memcmp reads that many bytes from both sides.
    ASSERT_EQ(first->dataSize(), mixing.size());
    EXPECT_EQ(std::memcmp(first->data(), mixing.data(), mixing.size()), 0);

    // These fields still hold their defaults, so the values found after the import can have come
    // from the file alone.
    TestCollection fresh;
    fill(fresh);
    BackupFile reader;
    ASSERT_EQ(reader.initialize(1, &fresh, dir.path().c_str()), 0u);
    ASSERT_EQ(reader.importFromFile(kFile), 0u);
    EXPECT_EQ(exportRoot(fresh.field(0)), exportRoot(live.field(0)));
    EXPECT_EQ(exportRoot(fresh.field(1)), exportRoot(live.field(1)));
    EXPECT_EQ(getInt(fresh.field(0), "Channel/Level", {3, 1}), -77);
    EXPECT_STREQ(get(fresh.field(0), "Channel/Name", {0, 0}).toString(), "Kick");
    // The source had 9 and 1 here; the defaults 2 and 7 remain because neither field belongs to
    // mode 1.
    EXPECT_EQ(getInt(fresh.field(2), "Mode"), 2) << "other modes untouched";
    EXPECT_EQ(getInt(fresh.field(3), "Version"), 7);

    // A mode that none of the file's tags belongs to imports nothing.
    TestCollection other;
    fill(other);
    BackupFile system;
    // No field of the collection has mode 4. The import reads the file, finds nothing to apply and
    // still answers 0, leaving the level at its default of -100.
    ASSERT_EQ(system.initialize(4, &other, dir.path().c_str()), 0u);
    EXPECT_EQ(system.importFromFile(kFile), 0u);
    EXPECT_EQ(getInt(other.field(0), "Channel/Level", {3, 1}), -100);

    // A mode without fields writes only the top and end blocks.
    ASSERT_EQ(system.exportToFile("SystemBackupFile.bup"), 0u);
    MBDF emptyFile;
    ASSERT_EQ(emptyFile.readFile(dir.file("SystemBackupFile.bup").c_str(), true, nullptr, nullptr, true), 0u);
    EXPECT_EQ(emptyFile.blockNum(), 0u);
    // A file without blocks imports successfully into mode 1 as well and resets nothing: the level
    // keeps the -77 from the earlier import.
    EXPECT_EQ(reader.importFromFile("SystemBackupFile.bup"), 0u);
    EXPECT_EQ(getInt(fresh.field(0), "Channel/Level", {3, 1}), -77);

    EXPECT_EQ(writer.removeFile(kFile), 0u);
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist(dir.file(kFile).c_str()));
    // The file is gone after the first call, and removing a missing file is an error.
    EXPECT_EQ(writer.removeFile(kFile), 0x80000000u);
}

TEST(BackupFile, ForeignFilesAreRefusedAndFieldsKept)
{
    TempDir dir;
    TestCollection source;
    fill(source);
    change(source);
    const std::vector<unsigned char> mixing = exportRoot(source.field(0));
    // Each of the two files holds a genuine Mixing export and departs from the accepted form in
    // one point, the product or the type, so the refusal must come from the header and not from
    // the data.
    ASSERT_TRUE(writeContainer(dir.file("product.bup"), "Backup", "XY", {{"Mixing", mixing}}));
    ASSERT_TRUE(writeContainer(dir.file("archive.bup"), "Archive", "ZQ", {{"Mixing", mixing}}));

    TestCollection target;
    fill(target);
    const std::vector<unsigned char> before = exportRoot(target.field(0));
    BackupFile backup;
    ASSERT_EQ(backup.initialize(1, &target, dir.path().c_str()), 0u);
    EXPECT_EQ(backup.importFromFile("product.bup"), 0x80000009u);
    EXPECT_EQ(backup.importFromFile("archive.bup"), 0x80000009u);
    // Comparing the whole export would reveal a change to any exported element, not just to the
    // ones altered in the source.
    EXPECT_EQ(exportRoot(target.field(0)), before);
}

TEST(BackupFile, ARefusedBlockStopsTheWritingBackOfLaterFields)
{
    TempDir dir;
    TestCollection source;
    fill(source);
    change(source);
    // 64 equal bytes are no export of the Mixing root. The block has to stand before the one for
    // Setup, because the test is about what happens to the fields that follow a refused block.
    const std::vector<unsigned char> garbage(64, 0x5A);
    ASSERT_TRUE(writeContainer(dir.file(kFile), "Backup", "ZQ",
                               {{"Mixing", garbage}, {"Setup", exportRoot(source.field(1))}}));

    TestCollection target;
    fill(target);
    // Setup's own block is good, as the import of setup.bup further down proves, so unchanged
    // contents here mean that it was not applied.
    const std::vector<unsigned char> setupBefore = exportRoot(target.field(1));
    BackupFile backup;
    ASSERT_EQ(backup.initialize(1, &target, dir.path().c_str()), 0u);
    EXPECT_EQ(backup.importFromFile(kFile), 0x80000000u);
    EXPECT_EQ(exportRoot(target.field(1)), setupBefore);

    // A field of the mode without a block keeps its contents.
    ASSERT_TRUE(writeContainer(dir.file("setup.bup"), "Backup", "ZQ", {{"Setup", exportRoot(source.field(1))}}));
    const std::vector<unsigned char> mixingBefore = exportRoot(target.field(0));
    // A field of the mode for which the file has no block is no error: the call answers 0, Setup
    // is updated and Mixing stays as it was.
    EXPECT_EQ(backup.importFromFile("setup.bup"), 0u);
    EXPECT_EQ(exportRoot(target.field(0)), mixingBefore);
    EXPECT_EQ(getInt(target.field(1), "Port/Gain", {2, 0}), -20);
}

TEST(BackupFile, AFailedBackupKeepsTheLastGoodFile)
{
    TempDir dir;
    TestCollection live;
    fill(live);
    BackupFile backup;
    ASSERT_EQ(backup.initialize(1, &live, dir.path().c_str()), 0u);
    ASSERT_EQ(backup.exportToFile(kFile), 0u);
    // The bytes of the good file are the reference for everything that follows; an empty result
    // would make the later comparison meaningless.
    const std::vector<unsigned char> good = readFile(dir.file(kFile));
    ASSERT_FALSE(good.empty());

    // One field of the mode cannot be stored: nothing is written.
    change(live);
    // The values were altered just before, so a rewritten file would differ from the good one.
    // Taking the field out makes the test its owner, hence the delete below. Mixing, which comes
    // first, could still be exported, so it is the second field that makes the backup fail.
    MMS::IField* setup = live.take(1);
    EXPECT_EQ(backup.exportToFile(kFile), 0x80000000u);
    EXPECT_EQ(readFile(dir.file(kFile)), good);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{kFile}) << "no partial or temporary file";
    // With a name that was not in use before, the failure must not leave a new file either.
    EXPECT_EQ(backup.exportToFile("new.bup"), 0x80000000u);
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist(dir.file("new.bup").c_str()));
    delete setup;

    // The kept file still restores the old state.
    TestCollection restored;
    fill(restored);
    // Moves the level off its default first. Otherwise the -100 expected at the end would be there
    // even if the import did nothing.
    ASSERT_EQ(set(restored.field(0), "Channel/Level", JVariant(5), {3, 1}), 0x100u);
    BackupFile reader;
    ASSERT_EQ(reader.initialize(1, &restored, dir.path().c_str()), 0u);
    ASSERT_EQ(reader.importFromFile(kFile), 0u);
    EXPECT_EQ(getInt(restored.field(0), "Channel/Level", {3, 1}), -100);
}

TEST(BackupFile, AFieldTooBigToReadBackIsRefusedAtWriteTime)
{
    // 60000 strings of 200 bytes: beyond the reader's 0xA00000-byte block limit.
    const char* big = "<function name=\"Big\" collections=\"1\" parameters=\"1\" datasize=\"0\" stringsize=\"16\">"
                      "<collections><parameter name=\"Text\" type=\"string\" arraysize=\"60000\">"
                      "<maximum>200</maximum></parameter></collections></function>";
    // The text alone needs 60000 * 200 = 12,000,000 bytes, while 0xA00000 is 10,485,760.
    TempDir dir;
    TestCollection live;
    // A field of normal size comes first, so output written before the big field is reached would
    // show up in the folder.
    live.add(makeField(mixDescriptor(), "Mixing"), "Mixing", "Mixing", 1);
    live.add(makeField(big, "Big"), "Big", "Big", 1);
    ASSERT_NE(live.field(1), nullptr);
    unsigned int size = 0;
    // Makes sure the premise holds: if the export were not larger than the limit, a refusal below
    // would have some other cause.
    ASSERT_EQ(live.field(1)->getExportDataSize(&size, nullptr, nullptr, 0, 1), 0u);
    ASSERT_GT(size, static_cast<unsigned int>(FILECACHE::MBDFAbstractBlock::MAX_READ_SIZE));

    BackupFile backup;
    ASSERT_EQ(backup.initialize(1, &live, dir.path().c_str()), 0u);
    EXPECT_EQ(backup.exportToFile(kFile), 0x80000000u);
    EXPECT_TRUE(entries(dir.path()).empty());
}
