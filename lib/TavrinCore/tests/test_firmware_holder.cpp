// Firmware images read from real files: byte sum and trailer checks.
#include "TavrinCore/TavrinFirmwareHolder.h"
#include "TavrinTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace TAVRIN;
using tavrintest::TempDir;
using tavrintest::writeFile;

namespace {

typedef TavrinFirmwareHolder Holder;

const std::string kTrailerText(Holder::kTrailer, sizeof(Holder::kTrailer));

// Body, then one byte that brings the sum to zero, then the trailer.
std::string image(const std::string& body, const std::string& trailer = kTrailerText, int sumOffset = 0)
{
    unsigned char sum = 0;
    for (char c : body + trailer) {
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(c));
    }
    return body + std::string(1, char(static_cast<unsigned char>(0u - sum + unsigned(sumOffset)))) + trailer;
}

unsigned int byteSum(const std::string& data)
{
    unsigned int sum = 0;
    for (char c : data) {
        sum += static_cast<unsigned char>(c);
    }
    return sum & 0xFFu;
}

}  // namespace

TEST(FirmwareHolder, ImagesFromTheFirmwareFolder)
{
    std::string wrongCase = kTrailerText;
    wrongCase[0] = 'j';
    // Keep the sum of the case-changed trailer at zero too.
    std::string badTrailer = image("payload", wrongCase);
    struct Case {
        const char* name;
        std::string contents;
        bool valid;
        unsigned int error;
    } cases[] = {
        {"good", image(std::string(1000, '\x5A')), true, 0},
        {"sum off by one", image("payload", kTrailerText, 1), false, Holder::ERROR_CHECKSUM},
        {"trailer in other case", badTrailer, false, Holder::ERROR_TRAILER},
        {"trailer only, sum not zero", kTrailerText, false, Holder::ERROR_CHECKSUM},
        {"short", std::string("\x01\xFF", 2), false, Holder::ERROR_TRAILER},
    };
    for (const char* prefix : {Holder::kPanelPrefix, Holder::kRecorderPrefix}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(prefix) + c.name);
            TempDir folder;
            writeFile(folder / (std::string(prefix) + "V130." + Holder::kExtension), c.contents);
            Holder holder;
            ASSERT_EQ(0u, holder.load(folder.path().c_str(), prefix, Holder::kExtension));
            ASSERT_EQ(c.contents.size(), holder.size());
            unsigned int error = 0xFFFFu;  // set, not OR-ed, once an image is held
            EXPECT_EQ(c.valid, holder.isValid(&error));
            EXPECT_EQ(c.error, error);
            EXPECT_EQ(c.valid, holder.isValid(nullptr));
        }
    }
    EXPECT_NE(0u, byteSum(kTrailerText));  // so the trailer-only case is a sum failure
    EXPECT_EQ(0u, byteSum(badTrailer));
}

TEST(FirmwareHolder, EmptyHolderAndDirectChecks)
{
    Holder holder;
    unsigned int error = Holder::ERROR_CHECKSUM;
    EXPECT_FALSE(holder.isValid(&error));
    EXPECT_EQ(0x80000005u, error);  // OR-ed into what was there
    EXPECT_FALSE(holder.isValid(nullptr));

    TempDir folder;
    writeFile(folder / "ZQPN_V130.bin", "");
    EXPECT_EQ(0u, holder.load(folder.path().c_str(), Holder::kPanelPrefix, Holder::kExtension));
    error = 0;
    EXPECT_FALSE(holder.isValid(&error));  // an empty file is no image
    EXPECT_EQ(Holder::ERROR_NO_IMAGE, error);

    const std::string exact = image("");
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(exact.data());
    EXPECT_TRUE(holder.isCheckSumOK(bytes, unsigned(exact.size())));
    EXPECT_TRUE(holder.isSignatureOK(bytes, unsigned(exact.size())));
    EXPECT_FALSE(holder.isSignatureOK(bytes + 2, unsigned(exact.size()) - 2));  // one byte short of the trailer
    EXPECT_TRUE(holder.isCheckSumOK(bytes, 0));
    EXPECT_FALSE(holder.isCheckSumOK(nullptr, 4));
}
