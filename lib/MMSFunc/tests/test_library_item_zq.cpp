/*
 * Stores presets from console fields into files, reads them back through separate items and
 * recalls them on other channels. Each test starts with the shared fields at their defaults and a
 * folder of its own. An item keeps a preset's information in memory, where an edit marks it dirty
 * until a flush writes it out, so the tests open a second item on the same folder to see what the
 * file holds. Wherever a call is meant to be refused or to fail on an existing preset, the bytes
 * of the file are compared with those from before.
 */
#include "ConsoleFieldSet.h"

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "MMSFunc/config/mmsf_LibraryItemImplForZQ.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "zqtest/FileSizeLimit.h"

using namespace mmsftest;
using MMSFUNC::LibraryItemImplForZQ;
using MMSFUNC::TavrinModuleInfo;

namespace {

// The fields come from fields() and are shared between tests, so SetUp has to undo what an earlier
// test wrote; the folder and the items belong to one test.
class LibraryItemZQTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MMSFUNC::FieldFactory::setDefaultFolderFunction([](const char*) { return std::string(ZQ_DESCRIPTOR_DIR); });
        for (unsigned int f = 0; f < 4; ++f) {
            ASSERT_FALSE(failed(fields().field(f)->setDefaultPrms(nullptr, 0, 1, 0)));
        }
        m_Folder = m_Dir.path();
    }
    // Gives an item that has read nothing yet, so what it reports later comes from its own reads.
    // It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<LibraryItemImplForZQ> item()
    {
        std::unique_ptr<LibraryItemImplForZQ> made(new LibraryItemImplForZQ());
        EXPECT_EQ(0u, made->initialize(fields().collection, m_Folder.c_str()));
        return made;
    }
    // Reads text and numbers alike: a value without a text form is turned into decimal digits, so
    // a channel number compares as "3". An empty channel list is passed as null.
    std::string info(const LibraryItemImplForZQ& preset, const char* address, std::vector<unsigned int> ch = {})
    {
        JVariant value;
        EXPECT_EQ(0u, preset.getInfoPrm(address, ch.empty() ? nullptr : ch.data(),
                                        static_cast<unsigned int>(ch.size()), value, 0));
        const char* t = value.toString(nullptr);
        return t != nullptr ? t : std::to_string(value.toUInt32(nullptr));
    }
    // Unlike info(), this gives an empty string for a value that is not text.
    std::string mixText(const char* address, std::vector<unsigned int> ch)
    {
        const JVariant value = get(fields().field(0), address, ch);
        const char* t = value.toString(nullptr);
        return t != nullptr ? t : "";
    }

    TempDir m_Dir;
    std::string m_Folder;
};

} // namespace

// The option takes eight bytes: the type's letters padded with zeros to four, then the id with its
// highest byte first. MXst with id 3 gives 4D 58 73 74 00 00 00 03.
TEST(LibraryItemOption, BlockOptionBytes)
{
    struct Case {
        unsigned int type, id;
        std::vector<unsigned char> bytes;
    };
    const std::vector<Case> cases = {
        {TavrinModuleInfo::TYPE_MXST, 3, {0x4D, 0x58, 0x73, 0x74, 0, 0, 0, 3}},
        {TavrinModuleInfo::TYPE_CH, 0, {0x43, 0x48, 0, 0, 0, 0, 0, 0}},
        {TavrinModuleInfo::TYPE_MTX, 3, {'M', 'T', 'X', 0, 0, 0, 0, 3}},
        {TavrinModuleInfo::TYPE_INFX, 3, {'I', 'n', 'F', 'X', 0, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        unsigned char option[8];
        ASSERT_EQ(0u, LibraryItemImplForZQ::targetChToBlockOption(option, 8, TavrinModuleInfo(c.type, c.id)));
        EXPECT_EQ(c.bytes, std::vector<unsigned char>(option, option + 8));
        // Decoding the bytes has to give back the same type and id, so a change to one direction
        // needs the matching change in the other.
        TavrinModuleInfo back;
        ASSERT_EQ(0u, LibraryItemImplForZQ::blockOptionToTargetCh(back, option, 8));
        EXPECT_EQ(TavrinModuleInfo(c.type, c.id), back);
    }
    // SLTI is refused when decoding and, at the end, when encoding, although TavrinModuleInfo has
    // a type for it.
    unsigned char option[8] = {'S', 'L', 'T', 'I', 0, 0, 0, 1};
    TavrinModuleInfo module;
    EXPECT_EQ(0x80000000u, LibraryItemImplForZQ::blockOptionToTargetCh(module, option, 8));
    // The letters are valid here, but the id 99 is out of range for DCA, so decoding checks the id
    // as well as the type.
    const unsigned char outOfRange[8] = {'D', 'C', 'A', 0, 0, 0, 0, 99};
    EXPECT_EQ(0x80000000u, LibraryItemImplForZQ::blockOptionToTargetCh(module, outOfRange, 8));
    // A length of 7 is refused in both directions, since type and id need all eight bytes.
    EXPECT_EQ(0x80000000u, LibraryItemImplForZQ::blockOptionToTargetCh(module, option, 7));
    EXPECT_EQ(0x80000000u, LibraryItemImplForZQ::targetChToBlockOption(option, 7, TavrinModuleInfo(1, 0)));
    EXPECT_EQ(0x80000000u,
              LibraryItemImplForZQ::targetChToBlockOption(option, 8, TavrinModuleInfo(TavrinModuleInfo::TYPE_SLTI, 0)));
}

TEST_F(LibraryItemZQTest, StoreReadAndRecall)
{
    ASSERT_FALSE(failed(set(fields().field(0), "InputChannel/Label/Name", JVariant("Kick", 64), {3})));
    ASSERT_FALSE(failed(set(fields().field(0), "InputChannel/Label/Category", JVariant("Drums", 16), {3})));
    // Moves the PEQ switch off its default, so that a recall on another channel can be recognised
    // by it.
    ASSERT_FALSE(failed(set(fields().field(0), "InputChannel/PEQ/On", JVariant(0u), {3})));
    std::unique_ptr<LibraryItemImplForZQ> preset = item();
    // A missing file name or title has its own error code, 0x80000001. A missing category is
    // accepted, as the successful store below shows.
    EXPECT_EQ(0x80000001u, preset->store("CH", 3, "Kick.zqp", nullptr, "", nullptr, "", 0, 0));
    EXPECT_EQ(0x80000001u, preset->store("CH", 3, nullptr, "Kick", "", nullptr, "", 0, 0));
    ASSERT_EQ(0u, preset->store("CH", 3, "Kick.zqp", "Kick drum", "tight", nullptr, "FOH", 0, 0));
    // Storing also notes the title on the source channel, as a whole recall does on its target.
    EXPECT_EQ("Kick drum", mixText("InputChannel/Library/LastRecallPreset/Title", {3, 0}));

    // Blocks: the information, then the channel's fields with their option.
    FILECACHE::MBDF container;
    ASSERT_EQ(0u, container.readAll(m_Dir.file("Kick.zqp").c_str(), true, nullptr, nullptr));
    EXPECT_TRUE(container.isSameFileType("Preset"));
    std::vector<std::string> tags;
    // Collects the field tags in file order. Only the blocks after the first are checked for an
    // option, because the first describes the preset and not a channel.
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        const MMSFUNC::MBDFMMSFieldBlock* block = container.blockPtr<MMSFUNC::MBDFMMSFieldBlock>(it);
        // A null block has to end the test here, as the next line reads from it.
        ASSERT_NE(nullptr, block);
        tags.push_back(block->fieldTag());
        if (tags.size() > 1) {
            ASSERT_EQ(8u, block->optionSize(false));
            // memcmp is used because a string comparison would stop at the first zero byte and
            // never reach the id 3 at the end.
            EXPECT_EQ(0, std::memcmp(block->option(), "CH\0\0\0\0\0\3", 8));
        }
    }
    ASSERT_GE(tags.size(), 2u);
    EXPECT_EQ("Preset", tags[0]);
    EXPECT_EQ("Mixing", tags[1]);

    std::unique_ptr<LibraryItemImplForZQ> listed = item();
    ASSERT_EQ(0u, listed->importFromFile("Kick.zqp", false));
    EXPECT_EQ("Kick drum", info(*listed, LibraryItemImplForZQ::ADDR_TITLE));
    // The store was given no category, so "Drums" comes from the label of channel 3.
    EXPECT_EQ("Drums", info(*listed, LibraryItemImplForZQ::ADDR_CATEGORY));
    EXPECT_EQ("Kick", info(*listed, LibraryItemImplForZQ::ADDR_NAME));
    EXPECT_EQ("1", info(*listed, LibraryItemImplForZQ::ADDR_INCLUDED_CHNUM));
    EXPECT_EQ("CH", info(*listed, LibraryItemImplForZQ::ADDR_CHTYPE, {0, 0}));
    EXPECT_EQ("3", info(*listed, LibraryItemImplForZQ::ADDR_CH, {0, 0}));
    // The preset holds one channel, so entry 0 is filled and entry 1 reads as empty text.
    EXPECT_EQ("", info(*listed, LibraryItemImplForZQ::ADDR_CHTYPE, {0, 1}));
    EXPECT_EQ("ZQ", info(*listed, LibraryItemImplForZQ::ADDR_PRODUCTSERIESNAME));

    // A whole recall reads the file again and names the target after the preset.
    ASSERT_FALSE(failed(listed->recall("CH", 8, "ALL", nullptr, 0)));
    // The preset was stored from channel 3 and goes to channel 8, so the target of the recall
    // decides the channel and not the one in the file.
    EXPECT_EQ(0, getInt(fields().field(0), "InputChannel/PEQ/On", {8}));
    EXPECT_EQ("Kick", mixText("InputChannel/Label/Name", {8}));
    EXPECT_EQ("Kick drum", mixText("InputChannel/Library/LastRecallPreset/Title", {8, 0}));
    // A section recall leaves the label and the title alone.
    ASSERT_FALSE(failed(listed->recall("CH", 9, "EQ", nullptr, 0)));
    // Channel 9 was at its defaults, so the 0 shows that the EQ section arrived, and the empty
    // texts below show that nothing else checked here did.
    EXPECT_EQ(0, getInt(fields().field(0), "InputChannel/PEQ/On", {9}));
    EXPECT_EQ("", mixText("InputChannel/Label/Name", {9}));
    EXPECT_EQ("", mixText("InputChannel/Library/LastRecallPreset/Title", {9, 0}));

    // Storing under a new name moves the item to the new file.
    ASSERT_EQ(0u, preset->store("CH", 3, "Snare.zqp", "Snare", "", "Drums", "", 0, 0));
    EXPECT_FALSE(FILECACHE::FileAccessor::isExist(m_Dir.file("Kick.zqp").c_str()));
    // An item stands for one file at a time, so keeping both presets would take a second item.
    EXPECT_EQ("Snare.zqp", preset->fileName());
}

TEST_F(LibraryItemZQTest, ProtectionDirtyMarkAndRefusedFiles)
{
    std::unique_ptr<LibraryItemImplForZQ> preset = item();
    ASSERT_EQ(0u, preset->store("MX", 2, "Wedge.zqp", "Wedge", "", nullptr, "", 0, 0));
    // The bytes before protection, against which the refused store is compared.
    const std::vector<unsigned char> stored = readFile(m_Dir.file("Wedge.zqp"));
    // The protect mark can itself be changed while it is set; otherwise it could not be lifted
    // below. Other edits and a store are refused with 0x80000007 until then.
    ASSERT_EQ(0u, preset->setInfoPrm(LibraryItemImplForZQ::ADDR_PROTECT, nullptr, 0, JVariant(1u), 0));
    EXPECT_EQ(0x80000007u, preset->setInfoStringPrm(LibraryItemImplForZQ::ADDR_TITLE, nullptr, 0, "x", 0));
    EXPECT_EQ(0x80000007u, preset->store("MX", 2, "Wedge.zqp", "Other", "", nullptr, "", 0, 0));
    EXPECT_EQ(stored, readFile(m_Dir.file("Wedge.zqp")));
    ASSERT_EQ(0u, preset->setInfoPrm(LibraryItemImplForZQ::ADDR_PROTECT, nullptr, 0, JVariant(0u), 0));
    ASSERT_EQ(0u, preset->setInfoStringPrm(LibraryItemImplForZQ::ADDR_TITLE, nullptr, 0, "Renamed", 0));
    // The new title is only in memory so far. The file gets it from the flush further down, which
    // also clears the mark.
    EXPECT_TRUE(preset->isDirty(0, false));

    // A folder that cannot be written: the write fails and the mark stays.
    std::unique_ptr<LibraryItemImplForZQ> blocked(new LibraryItemImplForZQ());
    // A plain file given as the folder makes each write below it fail, whatever rights the user
    // has. initialize accepts the path, so the failure first appears at the store.
    const std::string notAFolder = m_Dir.file("plain");
    ASSERT_TRUE(writeFile(notAFolder, "x"));
    ASSERT_EQ(0u, blocked->initialize(fields().collection, notAFolder.c_str()));
    ASSERT_EQ(0u, blocked->setInfoStringPrm(LibraryItemImplForZQ::ADDR_TITLE, nullptr, 0, "x", 0));
    EXPECT_EQ(0x80000000u, blocked->store("MX", 2, "Wedge.zqp", "Wedge", "", nullptr, "", 0, 0));
    EXPECT_TRUE(failed(blocked->flushToFile(0)));
    // The first argument is the same in both calls; with true as the second, the mark is cleared
    // once it has been answered. So this call still gives true and the next one gives false.
    EXPECT_TRUE(blocked->isDirty(0, true));
    EXPECT_FALSE(blocked->isDirty(0, false));

    ASSERT_EQ(0u, preset->flushToFile(0));
    EXPECT_FALSE(preset->isDirty(0, false));
    // A separate item reads the title from the file, so the check does not rest on what the first
    // item has in memory.
    std::unique_ptr<LibraryItemImplForZQ> reread = item();
    ASSERT_EQ(0u, reread->importFromFile("Wedge.zqp", true));
    EXPECT_EQ("Renamed", info(*reread, LibraryItemImplForZQ::ADDR_TITLE));

    // Other file types and products are refused.
    const unsigned char uuid[16] = {1};
    // The first pair has the right product but the wrong file type, the second the right type but
    // another product. Either mismatch alone is enough for 0x80000009.
    for (const auto& other : std::vector<std::pair<const char*, const char*>>{{"Scene", "ZQ"}, {"Preset", "QZ"}}) {
        FILECACHE::MBDF container;
        ASSERT_EQ(0u, container.initialize(other.first, other.second, 7, uuid, 16));
        ASSERT_EQ(0u, container.writeFile(m_Dir.file("Other.zqp").c_str(), nullptr, nullptr));
        EXPECT_EQ(0x80000009u, reread->readFile("Other.zqp"));
    }
    // Only the information block: no channel entries, cached as it is.
    FILECACHE::MBDF container;
    ASSERT_EQ(0u, container.initialize("Preset", "ZQ", 7, uuid, 16));
    ASSERT_EQ(0u, container.writeFile(m_Dir.file("Empty.zqp").c_str(), nullptr, nullptr));
    EXPECT_EQ(0u, reread->readFile("Empty.zqp"));
    // A file without channel data still counts as cached, so an empty preset is not taken for one
    // that was not read.
    EXPECT_TRUE(reread->isCurrentDataCached());
}

// The disk fills while a preset's information is flushed: the flush fails
// without taking the process down, and the file and the dirty mark stay.
TEST_F(LibraryItemZQTest, AFlushOnAFullDiskKeepsThePreset)
{
    std::unique_ptr<LibraryItemImplForZQ> preset = item();
    ASSERT_EQ(0u, preset->store("MX", 2, "Wedge.zqp", "Wedge", "", nullptr, "", 0, 0));
    // Both the file's length, from which the size limits are worked out, and its bytes, which have
    // to be the same after the failed flushes.
    const std::vector<unsigned char> stored = readFile(m_Dir.file("Wedge.zqp"));
    ASSERT_EQ(0u, preset->setInfoStringPrm(LibraryItemImplForZQ::ADDR_TITLE, nullptr, 0, "Renamed", 0));
    for (rlim_t room : zqtest::roomsShortOf(stored.size())) {
        SCOPED_TRACE(room);
        // The limit lasts as long as this object. It has to be gone at the end of each turn, or
        // the flush after the loop would fail too.
        zqtest::FileSizeLimit full(room);
        // Without a working limit the flush would succeed, and the check below would blame the
        // item for it.
        ASSERT_TRUE(full.ok());
        EXPECT_TRUE(failed(preset->flushToFile(0)));
    }
    // The mark has to outlast the failed flushes, since it is what tells that the new title is not
    // in the file yet.
    EXPECT_TRUE(preset->isDirty(0, false));
    EXPECT_EQ(stored, readFile(m_Dir.file("Wedge.zqp")));
    // With room again, the same item writes the edit without its being made a second time.
    ASSERT_EQ(0u, preset->flushToFile(0));
    std::unique_ptr<LibraryItemImplForZQ> reread = item();
    ASSERT_EQ(0u, reread->importFromFile("Wedge.zqp", true));
    EXPECT_EQ("Renamed", info(*reread, LibraryItemImplForZQ::ADDR_TITLE));
}

// A text of the information longer than its field holds fails the store
// with nothing written, over an existing preset as well as for a new one;
// so does one that no text value can hold (1,024 bytes and more), which is
// not stored as the base library's stand-in text either.
TEST_F(LibraryItemZQTest, AStoreWithATextTooLongToHoldFailsAndWritesNothing)
{
    // The address of one text and the longest length its field takes.
    struct Text {
        const char* address;
        size_t holds;
    };
    // The order has to match the array of arguments built in the loop: title, comment, owner,
    // category.
    const Text texts[] = {{LibraryItemImplForZQ::ADDR_TITLE, 64},
                          {LibraryItemImplForZQ::ADDR_COMMENT, 128},
                          {LibraryItemImplForZQ::ADDR_OWNERNAME, 64},
                          {LibraryItemImplForZQ::ADDR_CATEGORY, 16}};
    std::unique_ptr<LibraryItemImplForZQ> kept = item();
    // Stored once and used in every turn, so a failed store over it that left a trace would show
    // up in the checks below.
    ASSERT_EQ(0u, kept->store("CH", 1, "Keep.zqp", "Keep", "note", "Drums", "FOH", 0, 0));
    const std::vector<unsigned char> keptFile = readFile(m_Dir.file("Keep.zqp"));
    for (const Text& text : texts) {
        // For the title this gives 64, which fits, 65, which is one too many for the field, then
        // 1023 and 1024, on either side of what a text value can hold, and a length far beyond
        // both.
        for (size_t length : {text.holds, text.holds + 1, size_t(1023), size_t(1024), size_t(100000)}) {
            SCOPED_TRACE(std::string(text.address) + " " + std::to_string(length));
            const std::string longText(length, 'x');
            const char* given[4] = {"Title", "note", "FOH", "Drums"};
            // The distance of the entry from the start of the table is its index, so only the text
            // under test is replaced and the other three stay valid.
            given[&text - texts] = longText.c_str();
            std::unique_ptr<LibraryItemImplForZQ> fresh = item();
            // store takes the category before the owner, so given[3] comes before given[2].
            const unsigned int stored = fresh->store("CH", 2, "New.zqp", given[0], given[1], given[3], given[2], 0, 0);
            if (length == text.holds) {
                EXPECT_EQ(0u, stored);
                EXPECT_EQ(longText, info(*fresh, text.address));
                // Removes the file again, so that the next turn's check that New.zqp does not
                // exist looks at its own store only.
                ASSERT_EQ(0u, fresh->removeFile());
                continue;
            }
            EXPECT_EQ(0x80000000u, stored);
            EXPECT_FALSE(FILECACHE::FileAccessor::isExist(m_Dir.file("New.zqp").c_str()));
            // Over an existing preset a failure has to leave four things alone: the file, the
            // item's title and category in memory, and the title noted on channel 1.
            EXPECT_EQ(0x80000000u, kept->store("CH", 1, "Keep.zqp", given[0], given[1], given[3], given[2], 0, 0));
            EXPECT_TRUE(readFile(m_Dir.file("Keep.zqp")) == keptFile);
            EXPECT_EQ("Keep", info(*kept, LibraryItemImplForZQ::ADDR_TITLE));
            EXPECT_EQ("Drums", info(*kept, LibraryItemImplForZQ::ADDR_CATEGORY));
            EXPECT_EQ("Keep", mixText("InputChannel/Library/LastRecallPreset/Title", {1, 0}));
            // An edit of the information is refused the same way.
            (void)kept->isDirty(0, true);
            // The mark was cleared just before, so its being unset afterwards shows that a refused
            // edit does not make the item dirty.
            EXPECT_EQ(0x80000000u, kept->setInfoStringPrm(text.address, nullptr, 0, longText.c_str(), 0));
            EXPECT_FALSE(kept->isDirty(0, false));
            EXPECT_EQ("Keep", info(*kept, LibraryItemImplForZQ::ADDR_TITLE));
        }
    }
}
