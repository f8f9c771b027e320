#include "BcaImageBuilder.h"
#include "bca/bca_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using bcatest::imageV2;
using bcatest::imageV3;
using bcatest::put32;

uint32_t size32(const Bytes& b) { return static_cast<uint32_t>(b.size()); }

TEST(BcaImage, FormatTwoSumsAndSections)
{
    const Bytes good = imageV2({{1, 300}, {9, 200}});
    EXPECT_EQ(0, bca_prmchkImageV2(size32(good), good.data(), 0, size32(good)));
    Bytes bad = good;
    bad.back() ^= 1;
    EXPECT_EQ(-32757, bca_prmchkImageV2(size32(bad), bad.data(), 0, size32(bad)));
    EXPECT_EQ(0, bca_prmchkImageV2(size32(bad), bad.data(), 1, 100)) << "a first part is not summed";
    const Bytes seven = imageV2({{1, 10}, {7, 10}});
    EXPECT_EQ(-32757, bca_prmchkImageV2(size32(seven), seven.data(), 0, size32(seven))) << "types 1 and 7";
    EXPECT_EQ(-32757, bca_prmchkImageV2(size32(good) + 1, good.data(), 0, size32(good)));

    // A section count whose table does not fit the bytes given.
    Bytes huge = good;
    put32(huge, 24, 0x15555555u);  // 28 + 12 * N wraps in 32 bits
    put32(huge, 4, static_cast<uint32_t>(28u + 12u * 0x15555555u));
    EXPECT_EQ(-32757, bca_prmchkImageV2(size32(huge), huge.data(), 0, size32(huge)));
    Bytes many = good;
    put32(many, 24, 1000);
    put32(many, 4, 28 + 12 * 1000);
    EXPECT_EQ(-32757, bca_prmchkImageV2(size32(many), many.data(), 0, size32(many)));
    EXPECT_EQ(0, bca_prmchkImageV2(size32(many) + 20000, many.data(), 1, size32(many)))
        << "a first part shorter than its table passes";
}

TEST(BcaImage, FormatThreeCrcAndMaker)
{
    const Bytes zeros = imageV3(500, nullptr);
    EXPECT_EQ(0, bca_prmchkImageV3(size32(zeros), zeros.data(), 0, size32(zeros)));
    const Bytes named = imageV3(500, BCA_IMAGE_MAKER);
    EXPECT_EQ(0, bca_prmchkImageV3(size32(named), named.data(), 0, size32(named)));
    const Bytes other = imageV3(500, "OTHERS");
    EXPECT_EQ(-32757, bca_prmchkImageV3(size32(other), other.data(), 0, size32(other)));
    EXPECT_EQ(-32757, bca_prmchkImageV3(size32(other), other.data(), 1, 100)) << "even in a partial check";
    Bytes bad = zeros;
    bad[300] ^= 0x40;
    EXPECT_EQ(-32757, bca_prmchkImageV3(size32(bad), bad.data(), 0, size32(bad)));
    EXPECT_EQ(0, bca_prmchkImageV3(size32(bad), bad.data(), 1, 100));
    EXPECT_EQ(-32757, bca_prmchkImageV3(size32(zeros), zeros.data(), 0, 100)) << "a whole check needs it all";
    EXPECT_EQ(-32757, bca_prmchkImageV3(10, zeros.data(), 0, 10));
    EXPECT_EQ(0xCBF43926u, ~bca_imageCrc32(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>("123456789"), 9));
}

}  // namespace
