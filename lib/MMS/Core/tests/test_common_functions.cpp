// Common store functions, bitmaps, index vectors, address strings and the
// string pool.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "MMS/Core/StringConverter.h"
#include "MMS/Core/StringMemoryFactory.h"

using namespace MMS;

// A size of 0 yields null instead of a block, and freeing null is allowed, so the two can be
// paired without a check.
TEST(CommonMms, HeapAndBoundedText)
{
    EXPECT_EQ(nullptr, mmsMalloc(0));
    mmsFree(nullptr);
    void* block = mmsMalloc(16);
    ASSERT_NE(nullptr, block);
    mmsFree(block);

    EXPECT_EQ(0u, mmsStrnlen(nullptr, 10));
    EXPECT_EQ(3u, mmsStrnlen("abc", 10));
    // The array has no terminator, so the length limit alone stops the scan. This covers both the
    // length count and the failed search below.
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(4u, mmsStrnlen(unterminated, 4));

    // Two failures are kept apart: 0x80000003 for unusable arguments, including a start that is
    // not below the length, and 0x80000004 for a character that does not occur.
    EXPECT_EQ(0x80000003u, mmsStrchr(nullptr, 'a', 0, 3));
    EXPECT_EQ(0x80000003u, mmsStrchr("abc", 'a', 3, 3));  // start equal to the length
    EXPECT_EQ(0x80000003u, mmsStrchr("abc", 'a', 0, 0));
    // The result is a position in the whole text, not a distance from the start: searching from 1
    // finds 'b' at 1, not at 0.
    EXPECT_EQ(1u, mmsStrchr("abc", 'b', 1, 3));           // found at the start position
    EXPECT_EQ(2u, mmsStrchr("abc", 'c', 0, 3));
    EXPECT_EQ(0x80000004u, mmsStrchr("abc", 'z', 0, 3));
    EXPECT_EQ(0x80000004u, mmsStrchr(unterminated, 'z', 0, 4));
}

// The remainder takes the sign of the dividend. For -7.5 and 2 the quotient is cut to -3, which
// leaves -7.5 + 6 = -1.5; rounding down to -4 would have given 0.5.
TEST(CommonMms, FmodTruncatesTowardZero)
{
    EXPECT_FLOAT_EQ(1.5f, mmsFmod(7.5f, 2.0f));
    EXPECT_FLOAT_EQ(-1.5f, mmsFmod(-7.5f, 2.0f));
    // A quotient beyond 32 bits still gives the remainder.
    EXPECT_FLOAT_EQ(std::fmod(1e20f, 3.0f), mmsFmod(1e20f, 3.0f));
}

TEST(CommonMms, Md5TextAndDirtyMemorySize)
{
    // The digest text takes 32 characters and the 33rd byte is a guard. It must still hold 'X'
    // afterwards, so a caller who wants a C string has to add the terminator.
    char out[33];
    std::memset(out, 'X', sizeof(out));
    EXPECT_EQ(0u, mmsCalcMD5(out, "abc", 3));
    EXPECT_EQ(0, std::memcmp(out, "900150983cd24fb0d6963f7d28e17f72", 32));
    EXPECT_EQ('X', out[32]);  // no terminator written

    // The argument is a number of bits and the result a number of bytes, rounded up: 8 bits fit in
    // 1 byte, 9 need 2.
    EXPECT_EQ(0u, mmsLinkDirtyMemorySize(0));
    EXPECT_EQ(1u, mmsLinkDirtyMemorySize(1));
    EXPECT_EQ(1u, mmsLinkDirtyMemorySize(8));
    EXPECT_EQ(2u, mmsLinkDirtyMemorySize(9));
}

TEST(CommonMms, FileOpenReadClose)
{
    // This has to be a writable array, because mkstemp replaces the X characters with the name it
    // picked.
    char path[] = "/tmp/mms_file_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char content[] = "descriptor";
    ASSERT_EQ(static_cast<ssize_t>(sizeof(content) - 1), write(fd, content, sizeof(content) - 1));
    close(fd);

    // The made-up non-null pointer lets the later checks see that a failed open sets the output to
    // null. It is set again before each of those calls because every one of them overwrites it.
    T_MMS_FILE* file = reinterpret_cast<T_MMS_FILE*>(1);
    EXPECT_EQ(0x80000000u, mmsFileOpen(&file, path, 0));  // no mode bit
    // Mode bit 1 is what opens the file for reading; adding bit 2 makes no difference for a file
    // that exists.
    for (unsigned int mode : {1u, 3u}) {
        file = nullptr;
        ASSERT_EQ(0u, mmsFileOpen(&file, path, mode)) << mode;
        // The file holds 10 bytes without a terminator. The zeroed buffer supplies one, which the
        // string comparison below depends on.
        char buffer[32] = {};
        unsigned int count = 0;
        // Asking for 32 bytes from a 10-byte file is a success, and count tells how many really
        // arrived.
        EXPECT_EQ(0u, mmsFileRead(buffer, &count, sizeof(buffer), file));
        EXPECT_EQ(sizeof(content) - 1, count);
        EXPECT_STREQ(content, buffer);
        EXPECT_EQ(0u, mmsFileClose(file));
    }
    file = reinterpret_cast<T_MMS_FILE*>(1);
    EXPECT_EQ(0x80000000u, mmsFileOpen(&file, path, 2));  // existing alone opens nothing
    EXPECT_EQ(nullptr, file);
    file = reinterpret_cast<T_MMS_FILE*>(1);
    EXPECT_EQ(0x80000000u, mmsFileOpen(&file, "/tmp/does/not/exist", 1));
    EXPECT_EQ(nullptr, file);
    EXPECT_EQ(0x80000000u, mmsFileRead(nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(0x80000000u, mmsFileClose(nullptr));
    std::remove(path);
}

// Bit n lies in byte n / 8 under the mask 0x80 >> (n % 8). Bit 9 is thus in byte 1 with mask 0x40.
TEST(CommonBitmap, SingleBitsMostSignificantFirst)
{
    unsigned char bits[2] = {0, 0};
    EXPECT_EQ(0x100u, CommonFunction::dirtyFlagController(bits, 9, true));
    EXPECT_EQ(0x40, bits[1]);  // bit 9 is the 0x40 bit of the second byte
    EXPECT_TRUE(CommonFunction::isDirty(bits, 9));
    // The result is not symmetric: setting reports 0x100 even when the bit was set before, while
    // clearing reports it only if there was a bit to clear.
    EXPECT_EQ(0x100u, CommonFunction::dirtyFlagController(bits, 9, true));  // already set
    EXPECT_EQ(0x100u, CommonFunction::dirtyFlagController(bits, 9, false));
    EXPECT_EQ(0u, CommonFunction::dirtyFlagController(bits, 9, false));     // already clear
    EXPECT_EQ(0u, CommonFunction::dirtyFlagController(nullptr, 0, true));
    EXPECT_FALSE(CommonFunction::isDirty(nullptr, 0));
}

TEST(CommonBitmap, Ranges)
{
    // Ranges may start and end inside a byte. First 3 with count 10 covers bits 3 to 12: the low
    // five bits of byte 0 (0x1F) and the high five of byte 1 (0xF8). A count of 0 changes nothing
    // but still returns 0x100.
    struct Case {
        unsigned int first, count;
        std::vector<unsigned char> expected;
    } cases[] = {
        {8, 0, {0x00, 0x00, 0x00}},
        {3, 10, {0x1F, 0xF8, 0x00}},
        {0, 8, {0xFF, 0x00, 0x00}},
        {2, 3, {0x38, 0x00, 0x00}},
        {4, 20, {0x0F, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        unsigned char bits[3] = {0, 0, 0};
        EXPECT_EQ(0x100u, CommonFunction::dirtyFlagRengeController(bits, c.first, c.count, true));
        EXPECT_EQ(c.expected, std::vector<unsigned char>(bits, bits + 3)) << c.first << "+" << c.count;
        // Clearing the same range in a full bitmap must give the exact complement, which shows
        // that bits outside the range are left alone.
        unsigned char full[3] = {0xFF, 0xFF, 0xFF};
        CommonFunction::dirtyFlagRengeController(full, c.first, c.count, false);
        for (unsigned int i = 0; i < 3; ++i) {
            EXPECT_EQ(static_cast<unsigned char>(~c.expected[i]), full[i]);
        }
    }
    EXPECT_EQ(0u, CommonFunction::dirtyFlagRengeController(nullptr, 0, 4, true));
}

TEST(CommonByteOrder, SwapSizes)
{
    // The lowest-addressed byte of the value 1 is 0 only on a big-endian machine, so the expected
    // answer is worked out independently of the function.
    const uint16_t probe = 1;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    EXPECT_EQ(CommonFunction::isBigEndian(), first == 0);
    unsigned char v[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The swaps build on each other: 1 2 3 4 becomes 2 1 3 4 after the two-byte swap, and 4 3 1 2
    // after the four-byte one.
    CommonFunction::swapEndian(v, 2);
    EXPECT_EQ(2, v[0]);
    CommonFunction::swapEndian(v, 4);
    EXPECT_EQ(4, v[0]);
    EXPECT_EQ(2, v[3]);
    unsigned char w[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CommonFunction::swapEndian(w, 8);
    EXPECT_EQ(8, w[0]);
    EXPECT_EQ(1, w[7]);
    unsigned char u[3] = {1, 2, 3};
    // A size of 3 is not swapped, yet the call returns 0, so the result does not tell a caller
    // that nothing happened.
    EXPECT_EQ(0u, CommonFunction::swapEndian(u, 3));
    EXPECT_EQ(1, u[0]);
}

// The last index runs fastest and the end values are inclusive, so {0,0} to {1,2} gives 2 * 3 = 6
// vectors. The loop records before it increments; otherwise the start vector would be missed.
TEST(CommonVector, OdometerOrder)
{
    const unsigned int start[2] = {0, 0};
    const unsigned int end[2] = {1, 2};
    unsigned int current[2] = {0, 0};
    std::vector<std::pair<unsigned int, unsigned int>> seen;
    unsigned int r = 0;
    do {
        seen.emplace_back(current[0], current[1]);
        r = CommonFunction::incrementVector(current, start, end, 2);
    } while (r == 0);
    // Code 8 means the range is used up, and it is not an error. The vector has been put back to
    // its start, ready for another round.
    EXPECT_EQ(8u, r);
    const std::vector<std::pair<unsigned int, unsigned int>> expected = {{0, 0}, {0, 1}, {0, 2},
                                                                         {1, 0}, {1, 1}, {1, 2}};
    EXPECT_EQ(expected, seen);
    EXPECT_EQ(0u, current[0]);
    EXPECT_EQ(0u, current[1]);

    EXPECT_EQ(8u, CommonFunction::incrementVector(current, start, end, 0));
    EXPECT_EQ(0x80000002u, CommonFunction::incrementVector(nullptr, start, end, 2));
    // The second index, 5, lies above its end value 2. Such a vector is rejected instead of being
    // wrapped around.
    unsigned int outside[2] = {0, 5};
    EXPECT_EQ(0x80000006u, CommonFunction::incrementVector(outside, start, end, 2));
    unsigned int digit = 1;
    // Here the start 3 lies above the end 2. In the next call the digit already stands at its end,
    // and it keeps its value; going back to the start is something incrementVector does, not
    // incrementDigit.
    EXPECT_EQ(0x80000002u, CommonFunction::incrementDigit(&digit, 3, 2));
    EXPECT_EQ(0x80000008u, CommonFunction::incrementDigit(&digit, 0, 1));
    EXPECT_EQ(1u, digit);
}

TEST(CommonAddress, RootNameSplitting)
{
    // Both results point into the given text and are not terminated there, so they may be read
    // only together with their lengths.
    const char* root = nullptr;
    const char* rest = nullptr;
    unsigned int rootLen = 99;
    unsigned int restLen = 99;
    const char abs[] = "/Root/A//B";
    ASSERT_EQ(0u, StringConverter::getRootName(&root, &rootLen, &rest, &restLen, abs, 10));
    EXPECT_EQ(std::string("Root"), std::string(root, rootLen));
    EXPECT_EQ(std::string("A//B"), std::string(rest, restLen));
    unsigned int nameLen = 0;
    unsigned int next = 0;
    ASSERT_EQ(0u, StringConverter::getAddressFirstNameSize(&nameLen, &next, rest, restLen));
    EXPECT_EQ(1u, nameLen);
    // The next name begins at 3 because repeated separators are skipped as one: A is at 0, the two
    // slashes at 1 and 2, B at 3.
    EXPECT_EQ(3u, next);

    // Without a leading separator there is no root: the pointer is null, its length 0, and the
    // whole text is the rest.
    ASSERT_EQ(0u, StringConverter::getRootName(&root, &rootLen, &rest, &restLen, "A/B", 3));
    EXPECT_EQ(nullptr, root);
    EXPECT_EQ(0u, rootLen);
    EXPECT_EQ(std::string("A/B"), std::string(rest, restLen));

    EXPECT_EQ(0x80000002u, StringConverter::getRootName(&root, &rootLen, &rest, &restLen, "/", 1));
    EXPECT_EQ(0x80000002u, StringConverter::getRootName(&root, &rootLen, &rest, &restLen, "//", 3));
    EXPECT_EQ(0x80000006u, StringConverter::getRootName(&root, &rootLen, &rest, &restLen, nullptr, 4));

    // Trailing separators and a terminator inside the length.
    ASSERT_EQ(0u, StringConverter::getRootName(&root, &rootLen, &rest, &restLen, "/Top//", 6));
    // Only separators follow the root name, so no rest remains and its pointer is null.
    EXPECT_EQ(3u, rootLen);
    EXPECT_EQ(nullptr, rest);
    // The length of 32 goes far beyond the text, so the terminator has to end the scan.
    ASSERT_EQ(0u, StringConverter::getRootName(&root, &rootLen, &rest, &restLen, "/Top/K", 32));
    EXPECT_EQ(std::string("K"), std::string(rest, 1));
    EXPECT_EQ(2u, restLen);  // the terminator is counted

    EXPECT_EQ(0x80000002u, StringConverter::getAddressFirstNameSize(&nameLen, &next, "A", 0));
}

TEST(CommonAddress, AppendAndSize)
{
    // Appending starts at the end of the text already in the buffer, so the buffer must hold a
    // terminated string from the outset.
    char buffer[8];
    std::memset(buffer, 0, sizeof(buffer));
    EXPECT_EQ(0u, StringConverter::appendStringAddress(buffer, sizeof(buffer), "Top", true));
    EXPECT_STREQ("/Top", buffer);
    EXPECT_EQ(0u, StringConverter::appendStringAddress(buffer, sizeof(buffer), "AB", false));
    EXPECT_STREQ("/Top/AB", buffer);  // exactly fills 8 bytes with the terminator
    // A name that does not fit is refused whole, and the text built so far stays as it was.
    EXPECT_EQ(0x80000002u, StringConverter::appendStringAddress(buffer, sizeof(buffer), "C", false));
    EXPECT_STREQ("/Top/AB", buffer);

    // The size is added to, not replaced: "/Top" gives 4 and "/AB" another 3. The terminator is
    // not included, so a buffer needs one byte more. With a size of 0 and no root flag, no
    // separator is counted, and "K" gives 1.
    unsigned int size = 0;
    EXPECT_EQ(0u, StringConverter::getAddressSize(&size, "Top", true));
    EXPECT_EQ(0u, StringConverter::getAddressSize(&size, "AB", false));
    EXPECT_EQ(7u, size);
    size = 0;
    EXPECT_EQ(0u, StringConverter::getAddressSize(&size, "K", false));
    EXPECT_EQ(1u, size);

    // A node name has room for 23 characters plus the terminator. A 24th character is refused, not
    // cut off, and an empty name is refused as well.
    char name[24];
    EXPECT_EQ(0u, StringConverter::nodeNameCopy(name, "abcdefghijklmnopqrstuvw"));  // 23
    EXPECT_EQ(0x80000002u, StringConverter::nodeNameCopy(name, "abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(0x80000002u, StringConverter::nodeNameCopy(name, ""));
}

TEST(CommonStringPool, AppendsAndLimits)
{
    SharedMemWrapper wrapper(nullptr);
    StringMemoryFactory pool;
    EXPECT_EQ(0x80000001u, pool.createMemoryArea(nullptr, 16));
    ASSERT_EQ(0u, pool.createMemoryArea(&wrapper, 16));
    EXPECT_EQ(0x80000002u, pool.createMemoryArea(&wrapper, 16));  // a pool exists

    // The start value 99 shows that a zero length or an empty text really writes 0 to both
    // outputs. Neither takes any space, so the next string still begins at offset 0.
    unsigned int offset = 99, length = 99;
    EXPECT_EQ(0u, pool.createStringPool(&offset, &length, "dB", 0, false));
    EXPECT_EQ(0u, offset);
    EXPECT_EQ(0u, length);
    EXPECT_EQ(0u, pool.createStringPool(&offset, &length, "", 5, true));
    EXPECT_EQ(0u, length);
    // The third argument is the text and the fourth an upper limit in bytes. With limit 10, "abc"
    // takes 4 bytes including its terminator; with limits 3 and 2 it is cut and stored without
    // one. Readers therefore need the stored length.
    ASSERT_EQ(0u, pool.createStringPool(&offset, &length, "abc", 10, false));
    EXPECT_EQ(0u, offset);
    EXPECT_EQ(4u, length);
    ASSERT_EQ(0u, pool.createStringPool(&offset, &length, "abc", 3, false));
    EXPECT_EQ(4u, offset);
    EXPECT_EQ(3u, length);
    ASSERT_EQ(0u, pool.createStringPool(&offset, &length, "abc", 2, false));
    EXPECT_EQ(7u, offset);
    EXPECT_EQ(2u, length);
    EXPECT_EQ(0, std::memcmp(pool.getPoolPointer(), "abc\0abcab", 9));
    // A null text reserves the full 4 bytes and fills them with zeros, moving the end from 9 to
    // 13.
    ASSERT_EQ(0u, pool.createStringPool(&offset, &length, nullptr, 4, false));
    EXPECT_EQ(9u, offset);
    EXPECT_EQ(0, std::memcmp(pool.getPoolPointer() + 9, "\0\0\0\0", 4));
    // "long" needs 5 bytes with its terminator, and 13 + 5 exceeds 16. The failed call uses up
    // nothing, so the used size stays 13.
    EXPECT_EQ(0x80000002u, pool.createStringPool(&offset, &length, "long", 10, false));  // full
    EXPECT_EQ(13u, pool.getUsedSize());

    // Restored and joined pools count as full; an owned pool cannot be joined.
    char image[6] = "units";
    EXPECT_EQ(0x80000001u, pool.joint(image, sizeof(image)));
    // An owned pool cannot be released without the wrapper, whereas the joined pool further down
    // accepts null.
    EXPECT_EQ(0x80000001u, pool.releaseMemoryPool(nullptr));
    // The old pool has to go first, since a pool that still exists blocks the creation or joining
    // of another.
    EXPECT_EQ(0u, pool.destroy(&wrapper));
    EXPECT_EQ(nullptr, pool.getPoolPointer());
    ASSERT_EQ(0u, pool.restore(&wrapper, image, sizeof(image)));
    EXPECT_EQ(0x80000002u, pool.createStringPool(&offset, &length, "x", 2, false));
    EXPECT_EQ(0, std::memcmp(pool.getPoolPointer(), image, sizeof(image)));
    pool.destroy(&wrapper);
    ASSERT_EQ(0u, pool.joint(image, sizeof(image)));
    // Joining uses the caller's memory itself, without a copy, so that memory must stay valid for
    // as long as the pool refers to it.
    EXPECT_EQ(image, pool.getPoolPointer());
    EXPECT_EQ(0u, pool.releaseMemoryPool(nullptr));  // not owned: forgotten only
    // A null image is accepted by joint and restore alike, and both return 0.
    EXPECT_EQ(0u, pool.joint(nullptr, 4));
    EXPECT_EQ(0u, pool.restore(&wrapper, nullptr, 4));
}
