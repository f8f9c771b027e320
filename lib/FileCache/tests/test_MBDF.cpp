#include <gtest/gtest.h>

#include <cstring>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"
#include "MBDFTestUtil.h"

namespace test_MBDF {

using namespace FILECACHE;
using namespace mbdftest;

namespace {

const unsigned char kUuid[16] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
                                 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};

std::string genericBlock(const std::string& tag, const std::string& option, const std::string& data)
{
    return header(tag, static_cast<unsigned int>(option.size()), static_cast<unsigned int>(data.size())) +
           padded(option) + padded(data);
}

// A container file of three data blocks with tags that no factory knows.
std::string threeBlockFile()
{
    return topBlockImage("Scene", "ZQ", 7) + genericBlock("#ALPHA", "o1", "data-1") +
           genericBlock("#BETA", "", "d2") + genericBlock("#GAMMA", "opt3", "") + endBlockImage();
}

class CountingFactory : public IMBDFBlockFactory {
public:
    MBDFAbstractBlock* create() override
    {
        ++made;
        return new MBDFAbstractBlock();
    }
    int made = 0;
};

} // namespace

TEST(MBDF, EmptyContainerIs108Bytes)
{
    TempDir dir;
    MBDF container;
    EXPECT_FALSE(container.isValid());
    EXPECT_EQ(0u, container.size());
    ASSERT_EQ(0u, container.initialize("Archive", "ZQ", 0x56011701u, kUuid, 16));
    EXPECT_TRUE(container.isValid());
    EXPECT_EQ(108u, container.size());
    const std::string path = dir / "empty.mbdf";
    ASSERT_EQ(0u, container.writeFile(path.c_str(), nullptr, nullptr));

    std::string option(36, '\0');
    option.replace(0, 2, "ZQ");
    option.replace(16, 4, be32(0x56011701u));
    option.replace(20, 16, std::string(reinterpret_cast<const char*>(kUuid), 16));
    const std::string expected = header("#JOLVAR MBDFArchive", 36, 0) + option + header("#END", 0, 0);
    EXPECT_EQ(expected, readBytes(path));
    EXPECT_FALSE(FileAccessor::isExist((path + ".tmp~").c_str()));

    MBDF again;
    ASSERT_EQ(0u, again.readFile(path.c_str(), true, nullptr, nullptr, true));
    EXPECT_EQ("Archive", again.fileType());
    EXPECT_EQ("ZQ", again.productName());
    EXPECT_EQ(0x56011701u, again.productVersion());
    EXPECT_TRUE(again.isSameUUID(kUuid, 16));
    EXPECT_FALSE(again.isSameUUID(kUuid, 15));
    EXPECT_TRUE(again.isSameFileType("Archive"));
    EXPECT_FALSE(again.isSameFileType(nullptr));
    EXPECT_TRUE(again.isSameProductName("ZQ"));
    EXPECT_EQ(0u, again.blockNum());
}

TEST(MBDF, UnknownBlocksSurviveARoundTrip)
{
    TempDir dir;
    const std::string source = dir / "in.zqs";
    const std::string bytes = threeBlockFile();
    writeBytes(source, bytes);

    MBDF container;
    ASSERT_EQ(0u, container.readFile(source.c_str(), true, nullptr, nullptr, false));
    ASSERT_EQ(3u, container.blockNum());
    EXPECT_TRUE(container.isDataCached());
    EXPECT_EQ("#BETA", container.block(container.blockIt(1)).blockTag());
    EXPECT_EQ(bytes.size(), container.size());
    EXPECT_EQ(72u + 48u + 40u, container.offset(container.blockIt(2)));
    EXPECT_EQ(bytes.size() - 36, container.offset(container.end()));

    const std::string copy = dir / "out.zqs";
    ASSERT_EQ(0u, container.writeFile(copy.c_str(), nullptr, nullptr));
    EXPECT_EQ(bytes, readBytes(copy));
    // The structure check knows registered tags only.
    EXPECT_FALSE(MBDF::checkValidity(copy.c_str()));
}

TEST(MBDF, FirstRegisteredFactoryMakesTheBlocks)
{
    // The registry is the process's and keeps the first factory for good:
    // the factories live as long, and count this run's blocks only.
    static CountingFactory first;
    static CountingFactory second;
    first.made = 0;
    second.made = 0;
    ASSERT_EQ(0u, MBDF::addFactory("#COUNTED", &first));
    ASSERT_EQ(0u, MBDF::addFactory("#COUNTED", &second));
    TempDir dir;
    const std::string path = dir / "c.zqs";
    writeBytes(path, topBlockImage("Scene", "ZQ", 1) + genericBlock("#COUNTED", "", "x") + endBlockImage());
    MBDF container;
    ASSERT_EQ(0u, container.readFile(path.c_str(), true, nullptr, nullptr, true));
    EXPECT_EQ(1, first.made);
    EXPECT_EQ(0, second.made);
}

TEST(MBDF, CachingBlocksOnDemand)
{
    TempDir dir;
    const std::string path = dir / "in.zqs";
    writeBytes(path, threeBlockFile());

    MBDF never;
    never.initialize("Scene", "ZQ", 1, kUuid, 16);
    MBDFAbstractBlock block;
    block.setBlockTag("#X");
    never.addBlock(block);
    EXPECT_EQ(0x80000004u, never.cacheBlock(never.begin(), nullptr));
    FileAccessor accessor;
    EXPECT_EQ(0x80000004u, never.blockAccessor(&accessor, never.begin()));

    MBDF container;
    ASSERT_EQ(0u, container.readFile(path.c_str(), false, nullptr, nullptr, false));
    EXPECT_FALSE(container.isDataCached());
    EXPECT_EQ(nullptr, container.block(container.begin()).data());
    ASSERT_EQ(0u, container.cacheBlock(container.begin(), nullptr));
    EXPECT_EQ(0, std::memcmp(container.block(container.begin()).data(), "data-1", 6));
    // A block with no data stays without data.
    ASSERT_EQ(0u, container.cacheBlock(container.blockIt(2), nullptr));
    EXPECT_EQ(nullptr, container.block(container.blockIt(2)).data());
    EXPECT_EQ(0x80000003u, container.cacheBlock(container.end(), nullptr));
    ASSERT_EQ(0u, container.uncacheBlock(container.begin()));
    EXPECT_EQ(nullptr, container.block(container.begin()).data());
    EXPECT_EQ(0x80000000u, container.uncacheBlock(container.end()));

    // Caching through a caller's accessor, then positioning one on a block.
    FileAccessor own;
    ASSERT_EQ(0u, own.open(path.c_str(), FileAccessor::OPEN_READONLY));
    ASSERT_EQ(0u, container.cacheBlock(container.blockIt(1), &own));
    EXPECT_EQ(0, std::memcmp(container.block(container.blockIt(1)).data(), "d2", 2));
    EXPECT_EQ(0x80000001u, container.blockAccessor(nullptr, container.begin()));
    EXPECT_EQ(0x80000003u, container.blockAccessor(&own, container.end()));
    ASSERT_EQ(0u, container.blockAccessor(&own, container.blockIt(1)));
    char tag[6] = {};
    unsigned int count = 0;
    own.read(tag, 5, &count);
    EXPECT_STREQ("#BETA", tag);

    // Writing needs the data in memory; a failed write keeps the old file.
    const std::string before = readBytes(path);
    EXPECT_EQ(0x80000004u, container.writeFile(path.c_str(), nullptr, nullptr));
    EXPECT_EQ(before, readBytes(path));
    EXPECT_FALSE(FileAccessor::isExist((path + ".tmp~").c_str()));
}

TEST(MBDF, ListEditingAndTypedAccess)
{
    MBDF container;
    ASSERT_EQ(0u, container.initialize("Scene", "ZQ", 1, kUuid, 16));
    EXPECT_EQ(container.end(), container.blockIt(container.blockNum()));
    EXPECT_TRUE(container.block(container.end()).isNull());
    EXPECT_EQ(0x80000000u, container.removeBlock(container.end()));

    MBDFAbstractBlock a;
    a.setBlockTag("#A");
    MBDFAbstractBlock b;
    b.setBlockTag("#B");
    MBDFAbstractBlock c;
    c.setBlockTag("#C");
    ASSERT_EQ(0u, container.addBlock(a));
    ASSERT_EQ(0u, container.addBlock(b));
    ASSERT_EQ(0u, container.addBlock(0, c));
    ASSERT_EQ(0u, container.addBlock(7, c));
    ASSERT_EQ(4u, container.blockNum());
    EXPECT_EQ("#C", container.block(container.blockIt(0)).blockTag());
    EXPECT_EQ("#A", container.block(container.blockIt(1)).blockTag());
    EXPECT_EQ("#C", container.block(container.blockIt(3)).blockTag());
    a.setBlockTag("#Z");
    EXPECT_EQ("#A", container.block(container.blockIt(1)).blockTag());
    ASSERT_EQ(0u, container.removeBlock(container.begin()));
    EXPECT_EQ(3u, container.blockNum());

    TempDir dir;
    writeBytes(dir / "f1", "one");
    writeBytes(dir / "f2", "two");
    MBDFFileBlock file;
    ASSERT_EQ(0u, file.initialize("first", false, dir.path().c_str(), "f1", true, 0, 0, nullptr));
    ASSERT_EQ(0u, container.addBlock(file));
    ASSERT_EQ(0u, file.initialize("second", false, dir.path().c_str(), "f2", true, 0, 0, nullptr));
    ASSERT_EQ(0u, container.addBlock(file));

    EXPECT_EQ(nullptr, container.blockPtr<MBDFFileBlock>(container.begin()));
    MBDF::iterator first = container.find<MBDFFileBlock>();
    ASSERT_NE(container.end(), first);
    EXPECT_EQ("first", container.block(first).blockSubTag());
    MBDFFileBlock* second = container.findPtr<MBDFFileBlock>("second");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("f2", second->fileName());
    EXPECT_EQ(container.end(), container.find<MBDFFileBlock>("third"));
    // A "#FILE" block that was not made as a file block is not one.
    MBDFAbstractBlock generic;
    generic.setBlockTag("#FILE");
    container.addBlock(generic);
    EXPECT_EQ(nullptr, container.blockPtr<MBDFFileBlock>(container.blockIt(container.blockNum() - 1)));

    EXPECT_EQ("name", MBDF::makeFullPath("", "name"));
    EXPECT_EQ("name", MBDF::makeFullPath(nullptr, "name"));
    EXPECT_EQ("dir/name", MBDF::makeFullPath("dir", "name"));
    EXPECT_EQ("", MBDF::makeFullPath("dir", nullptr));
}

TEST(MBDF, ProgressReports)
{
    TempDir dir;
    MBDF container;
    ASSERT_EQ(0u, container.initialize("Scene", "ZQ", 1, kUuid, 16));
    for (int i = 0; i < 3; ++i) {
        MBDFAbstractBlock b;
        b.setBlockTag("#DATA");
        b.setOption("o", 1);
        container.addBlock(b);
    }
    RecordingObserver writes;
    const std::string path = dir / "p.zqs";
    ASSERT_EQ(0u, container.writeFile(path.c_str(), nullptr, &writes));
    ASSERT_FALSE(writes.reports.empty());
    for (const auto& r : writes.reports) {
        EXPECT_EQ(5u, r.total);
        EXPECT_EQ(path, r.path);
    }
    EXPECT_EQ(5u, writes.reports.back().current);
    EXPECT_TRUE(writes.reports.back().finished);
    EXPECT_EQ(3u, writes.count("Writing data blocks..."));

    RecordingObserver reads;
    MBDF again;
    ASSERT_EQ(0u, again.readFile(path.c_str(), true, nullptr, &reads, false));
    EXPECT_EQ(1u, reads.count("Reading top block..."));
    // The end block is announced as a data block before its tag is seen.
    EXPECT_EQ(4u, reads.count("Reading data blocks..."));
    EXPECT_EQ("Finished.", reads.reports.back().message);
    EXPECT_EQ(reads.reports.back().total, reads.reports.back().current);
}

TEST(MBDF, StopFlag)
{
    TempDir dir;
    const std::string path = dir / "in.zqs";
    writeBytes(path, threeBlockFile());
    volatile bool stop = true;

    RecordingObserver reads;
    MBDF container;
    EXPECT_EQ(0u, container.readFile(path.c_str(), true, &stop, &reads, false));
    EXPECT_EQ(1u, reads.reports.size());
    EXPECT_EQ(1u, reads.count("Aborted."));
    EXPECT_EQ(0u, container.blockNum());

    // An aborted write reports the abort and keeps the old file.
    stop = false;
    ASSERT_EQ(0u, container.readFile(path.c_str(), true, &stop, nullptr, false));
    const std::string target = dir / "target.zqs";
    writeBytes(target, "old contents");
    stop = true;
    RecordingObserver writes;
    EXPECT_EQ(MBDF::RESULT_ABORTED, container.writeAll(target.c_str(), &stop, &writes));
    EXPECT_EQ(1u, writes.count("Aborted."));
    EXPECT_TRUE(writes.errors.empty());
    EXPECT_EQ("old contents", readBytes(target));
    EXPECT_FALSE(FileAccessor::isExist((target + ".tmp~").c_str()));
}

TEST(MBDF, DamagedFilesFailCleanly)
{
    TempDir dir;
    const std::string good = threeBlockFile();
    const std::string path = dir / "bad.zqs";

    // Every truncation of a good file is refused, with or without data.
    for (size_t length = 0; length < good.size(); length += 3) {
        writeBytes(path, good.substr(0, length));
        MBDF container;
        EXPECT_NE(0u, container.readFile(path.c_str(), true, nullptr, nullptr, false)) << length;
        EXPECT_NE(0u, container.readFile(path.c_str(), false, nullptr, nullptr, false)) << length;
        EXPECT_FALSE(MBDF::checkValidity(path.c_str())) << length;
    }
    // No end block: the end-block read finds no header.
    writeBytes(path, good.substr(0, good.size() - 36));
    MBDF container;
    EXPECT_EQ(0x80000003u, container.readFile(path.c_str(), true, nullptr, nullptr, false));

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string hugeData = good;
    hugeData.replace(72 + 28, 4, be32(0xFFFFFFFFu));
    std::string hugeOption = good;
    hugeOption.replace(72 + 24, 4, be32(0x7FFFFFF0u));
    std::string notTop = good;
    notTop[1] = 'X';
    std::string zeroTag = good;
    zeroTag[72] = '\0';
    const Case cases[] = {
        {"data size beyond the file", hugeData},
        {"option size beyond the file", hugeOption},
        {"no top block", notTop},
        {"empty tag", zeroTag},
        {"garbage", makeBytes(300, 3, true)},
    };
    for (const Case& c : cases) {
        writeBytes(path, c.bytes);
        RecordingObserver observer;
        MBDF damaged;
        const unsigned int rc = damaged.readAll(path.c_str(), false, nullptr, &observer);
        EXPECT_NE(0u, rc) << c.what;
        ASSERT_EQ(1u, observer.errors.size()) << c.what;
        EXPECT_EQ(rc, observer.errors[0].second);
        EXPECT_FALSE(MBDF::checkValidity(path.c_str())) << c.what;
    }
    MBDF missing;
    EXPECT_EQ(0x80000004u, missing.readFile((dir / "none").c_str(), true, nullptr, nullptr, false));
    EXPECT_EQ(0x80000000u, missing.readFile(nullptr, true, nullptr, nullptr, false));
    EXPECT_EQ(0x80000000u, missing.writeFile((dir / "x").c_str(), nullptr, nullptr));
    EXPECT_EQ(0x80000003u, missing.readFile(path.c_str(), true, nullptr, nullptr, true));
}

TEST(MBDF, WriteReplacesOnlyWhenComplete)
{
    MBDFFileBlock::useThisBlock();
    TempDir dir;
    writeBytes(dir / "src/a.txt", "payload");
    MBDF container;
    ASSERT_EQ(0u, container.initialize("ProjectFile", "ZQ", 1, kUuid, 16));
    MBDFFileBlock file;
    ASSERT_EQ(0u, file.initialize(nullptr, false, (dir / "src").c_str(), "a.txt", false, 6, 0x33, nullptr));
    ASSERT_EQ(0u, container.addBlock(file));

    const std::string target = dir / "show.zqf";
    writeBytes(target, "previous show");
    // The streamed source vanished: the write fails and the old show stays.
    fs::remove(dir / "src/a.txt");
    RecordingObserver observer;
    EXPECT_EQ(0x80000004u, container.writeAll(target.c_str(), nullptr, &observer));
    EXPECT_EQ("previous show", readBytes(target));
    EXPECT_EQ(1u, observer.errors.size());
    EXPECT_FALSE(FileAccessor::isExist((target + ".tmp~").c_str()));

    writeBytes(dir / "src/a.txt", "payload");
    ASSERT_EQ(0u, container.writeFile(target.c_str(), nullptr, nullptr));
    EXPECT_TRUE(MBDF::checkValidity(target.c_str()));
    EXPECT_EQ(target, container.filePath());
    // Written in a folder that does not exist: nothing changes anywhere.
    EXPECT_EQ(0x80000004u, container.writeFile((dir / "no/such/x.zqf").c_str(), nullptr, nullptr));
    EXPECT_FALSE(fs::exists(dir / "no"));
}

}  // namespace test_MBDF

namespace test_MBDF {

TEST(MBDF, BlocksReadWholeOrPieceByPieceAreTheSameBytes)
{
    // Containers of every mix of option and data sizes around the 4-byte
    // alignment, registered and unknown tags: reading with the data (the
    // file taken whole) and without them, each block then loaded from the
    // file, gives the headers, options and data that were written.
    TempDir dir;
    const std::string path = dir / "layouts.zqs";
    static MBDFBlockFactory<MBDFAbstractBlock> generic;
    ASSERT_EQ(0u, MBDF::addFactory("#LAYOUT", &generic));
    const unsigned int sizes[] = {0, 1, 2, 3, 4, 5, 7, 8, 4095, 4096, 4097, 70001};
    for (unsigned int round = 0; round < 6; ++round) {
        struct Written {
            std::string tag;
            std::string option;
            std::string data;
        };
        std::vector<Written> written;
        std::string image = topBlockImage("Scene", "ZQ", 7);
        for (unsigned int i = 0; i < 7; ++i) {
            const unsigned int o = sizes[(round * 5 + i * 3) % 12] % 300;
            const unsigned int d = sizes[(round * 7 + i * 5) % 12];
            Written w{i % 3 == 0 ? std::string("#LAYOUT") : "#U" + std::to_string(round) + "_" + std::to_string(i),
                      makeBytes(o, round * 10 + i, true), makeBytes(d, round * 20 + i, true)};
            image += genericBlock(w.tag, w.option, w.data);
            written.push_back(w);
        }
        image += endBlockImage();
        writeBytes(path, image);

        for (bool cacheData : {true, false}) {
            MBDF container;
            ASSERT_EQ(0u, container.readFile(path.c_str(), cacheData, nullptr, nullptr, false)) << round;
            ASSERT_EQ(written.size(), container.blockNum());
            EXPECT_TRUE(container.isValid());
            EXPECT_EQ(image.size(), container.size());
            unsigned int i = 0;
            for (MBDF::iterator it = container.begin(); it != container.end(); ++it, ++i) {
                if (!cacheData) {
                    ASSERT_EQ(0u, container.cacheBlock(it, nullptr));
                }
                const MBDFAbstractBlock& block = container.block(it);
                const Written& w = written[i];
                const std::string expected = genericBlock(w.tag, w.option, w.data);
                EXPECT_EQ(expected.substr(0, 36),
                          std::string(reinterpret_cast<const char*>(block.fixedHeader()), 36))
                    << round << " " << i;
                ASSERT_EQ(w.option.size(), block.optionSize());
                ASSERT_EQ(w.data.size(), block.dataSize());
                if (!w.option.empty()) {
                    EXPECT_EQ(padded(w.option),
                              std::string(reinterpret_cast<const char*>(block.option()), padded(w.option).size()));
                }
                if (!w.data.empty()) {
                    ASSERT_NE(nullptr, block.data()) << round << " " << i;
                    EXPECT_EQ(padded(w.data),
                              std::string(reinterpret_cast<const char*>(block.data()), padded(w.data).size()))
                        << round << " " << i << " " << cacheData;
                }
            }
            // Written back, the same file.
            const std::string copy = dir / "copy.zqs";
            if (cacheData) {
                ASSERT_EQ(0u, container.writeFile(copy.c_str(), nullptr, nullptr));
                EXPECT_EQ(image, readBytes(copy)) << round;
            }
        }
    }
}

} // namespace test_MBDF
