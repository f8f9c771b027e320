// The export header's digest of the tag bytes: right after every change of
// the tags, also while the same large block is exported again and again,
// and from several threads at once.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/MMSCommon.h"

using namespace MMS;

namespace {

const unsigned int kHeader = 88;

std::vector<unsigned char> exportOf(unsigned int tagSize, unsigned char seed)
{
    std::vector<unsigned char> whole(kHeader + tagSize, 0);
    for (unsigned int i = 0; i < tagSize; ++i) {
        whole[kHeader + i] = static_cast<unsigned char>(seed + i * 7);
    }
    return whole;
}

std::string digestIn(const CollectionTagInfo& info, std::vector<unsigned char>& whole)
{
    const unsigned int tagSize = static_cast<unsigned int>(whole.size()) - kHeader;
    EXPECT_EQ(info.getExportTagInfo(whole.data(), tagSize, 0, 0), 0u);
    const T_EXPORT_TAG* header = reinterpret_cast<const T_EXPORT_TAG*>(whole.data());
    return std::string(header->uuid, 32);
}

std::string md5Of(const std::vector<unsigned char>& whole)
{
    char out[36] = {};
    (void)mmsCalcMD5(out, whole.data() + kHeader, static_cast<unsigned int>(whole.size()) - kHeader);
    return std::string(out, 32);
}

TEST(ExportDigest, FollowsEveryChangeOfTheTagBytes)
{
    CollectionTagInfo info;
    struct Case {
        const char* what;
        unsigned int tagSize;
        unsigned char seed;
        int changeAt;  // -1: as built
    };
    const Case cases[] = {
        {"small block", 224, 1, -1},
        {"large block", 60000, 1, -1},
        {"the same large block again", 60000, 1, -1},
        {"one byte changed at the end", 60000, 1, 59999},
        {"one byte changed at the start", 60000, 1, 0},
        {"same size, other bytes", 60000, 2, -1},
        {"other size", 60001, 2, -1},
        {"back to the first", 60000, 1, -1},
        {"the first again", 60000, 1, -1},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> whole = exportOf(c.tagSize, c.seed);
        if (c.changeAt >= 0) {
            whole[kHeader + c.changeAt] ^= 0x5A;
        }
        const std::string expected = md5Of(whole);
        EXPECT_EQ(digestIn(info, whole), expected) << c.what;
        // The tag bytes themselves stay as exported.
        std::vector<unsigned char> again = exportOf(c.tagSize, c.seed);
        if (c.changeAt >= 0) {
            again[kHeader + c.changeAt] ^= 0x5A;
        }
        EXPECT_EQ(std::memcmp(whole.data() + kHeader, again.data() + kHeader, c.tagSize), 0) << c.what;
    }
}

TEST(ExportDigest, ThreadsExportingOtherBlocksEachGetTheirOwn)
{
    CollectionTagInfo info;
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (unsigned int t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&info, &wrong, t] {
            std::vector<unsigned char> whole = exportOf(8192 + t % 2, static_cast<unsigned char>(t));
            const std::string expected = md5Of(whole);
            for (int i = 0; i < 200; ++i) {
                std::vector<unsigned char> copy = whole;
                const unsigned int tagSize = static_cast<unsigned int>(copy.size()) - kHeader;
                (void)info.getExportTagInfo(copy.data(), tagSize, 0, 0);
                const T_EXPORT_TAG* header = reinterpret_cast<const T_EXPORT_TAG*>(copy.data());
                wrong[t] += std::string(header->uuid, 32) != expected ? 1 : 0;
            }
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    for (unsigned int t = 0; t < wrong.size(); ++t) {
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
    }
}

}  // namespace
