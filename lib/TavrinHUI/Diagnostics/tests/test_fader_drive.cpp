// The fader drive records: the built-in sets of both formats, the duty and
// value conversions, the role accessors and the rules that derive bytes
// from a minimum or a maximum power.
#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace TAVRIN;
typedef TavrinHUIFaderDrive D;
// Records are compared whole, so a byte written outside its role fails a test as surely as a wrong
// value.
typedef std::array<unsigned char, kIndivParamSize> Record;

// The source must hold at least kIndivParamSize bytes. The setters write in place, so the tests
// work on copies and leave the built-in sets as they are.
Record copyOf(const unsigned char* set)
{
    Record r;
    std::copy(set, set + kIndivParamSize, r.begin());
    return r;
}

TEST(FaderDrive, ConversionsBetweenDutyAndValue)
{
    // The pairs pin the results themselves, because they are not the plain proportion: a duty of 2
    // gives 4, where 2 * 255 / 100 would give 5.
    const struct {
        unsigned char duty, value;
    } toValue[] = {{0, 0}, {1, 2}, {2, 4}, {34, 86}, {35, 89}, {45, 114}, {60, 153}, {61, 155}, {100, 255}};
    for (const auto& c : toValue) {
        EXPECT_EQ(c.value, D::convertDutyToValue(c.duty)) << int(c.duty);
    }
    // There are more values than duties, so neighbours share one: 127 and 128 both give 50, 254
    // and 255 both give 100.
    const struct {
        unsigned char value, duty;
    } toDuty[] = {{0, 0},  {1, 0},   {2, 1},   {34, 13}, {86, 34},  {89, 35},
                  {127, 50}, {128, 50}, {153, 60}, {200, 78}, {254, 100}, {255, 100}};
    for (const auto& c : toDuty) {
        EXPECT_EQ(c.duty, D::convertValueToDuty(c.value)) << int(c.value);
    }
    // Not exact inverses.
    EXPECT_NE(6, D::convertValueToDuty(D::convertDutyToValue(6)));
    // Other duties do survive the round trip, such as 34 by way of 86 and 60 by way of 153, so
    // code must not rely on either outcome.
    EXPECT_NE(8, D::convertValueToDuty(D::convertDutyToValue(8)));
}

// The new sets follow from a maximum of 153 and a minimum of 89 by the
// coefficients; each holds its own minima and constant power.
TEST(FaderDrive, NewFormatSetsFollowTheirRule)
{
    const struct {
        const unsigned char* set;
        // These three are what tells the new sets apart; the remaining bytes are the same in each
        // set.
        unsigned char minUp, minDown, constant;
    } sets[] = {{individualParameter_Default1, 34, 34, 0}, {individualParameter_Motor1, 29, 25, 0},
                {individualParameter_Diag1, 89, 89, 0},    {individualParameter_Debug1, 34, 34, 0},
                {individualParameter_IQCDefault1, 34, 34, 0}, {individualParameter_IQC1, 34, 34, 35}};
    for (const auto& c : sets) {
        Record expected{};
        // A new record has two halves of 11 bytes with the same layout, upward from byte 0 and
        // downward from byte 11, and one closing byte, 22.
        for (unsigned int half : {0u, 11u}) {
            expected[half + 0] = 153;
            for (unsigned int k = 1; k <= 5; ++k) {
                // A percentage of the maximum, with the fraction dropped: a coefficient of 30
                // gives 4590 / 100, kept as 45.
                expected[half + k] = static_cast<unsigned char>(indivParamCoef[k] * 153 / 100);
            }
            // These three divide by 255, not by 100 as the related-byte setters do. With the
            // coefficient 105 and the minimum 89 the built-in byte is 36, where a setter would
            // store 93.
            expected[half + 7] = static_cast<unsigned char>(indivParamCoef[7] * 89 / 255);
            expected[half + 8] = static_cast<unsigned char>(indivParamCoef[8] * 153 / 255);
            expected[half + 9] = static_cast<unsigned char>(indivParamCoef[9] * 89 / 255);
            expected[half + 10] = c.constant;
        }
        // The minima stand outside the loop because the directions may differ, as in the Motor set
        // with 29 up and 25 down.
        expected[6] = c.minUp;
        expected[17] = c.minDown;
        expected[22] = 5;
        EXPECT_EQ(expected, copyOf(c.set));
        // The same record in plain numbers. The computed one moves with the coefficient table;
        // this one fails if the table itself is changed.
        EXPECT_EQ((Record{153, 45, 38, 122, 38, 61, c.minUp, 8, 4, 36, c.constant, 153, 45, 38, 122, 38, 61,
                          c.minDown, 8, 4, 36, c.constant, 5}),
                  copyOf(c.set));
    }
}

TEST(FaderDrive, OldFormatSetsAndThePairsEachTypeUses)
{
    // An old record shares bytes 0 to 3 between the directions, then has seven bytes upward from 4
    // and seven downward from 11. Bytes 18 to 22 stay 0.
    EXPECT_EQ((Record{0, 2, 5, 7, 35, 24, 89, 4, 47, 105, 153, 35, 24, 89, 4, 47, 110, 153, 0, 0, 0, 0, 0}),
              copyOf(individualParameter_Default0));
    EXPECT_EQ((Record{0, 2, 5, 7, 29, 24, 73, 4, 47, 120, 127, 25, 24, 63, 4, 47, 120, 127, 0, 0, 0, 0, 0}),
              copyOf(individualParameter_Motor0));
    EXPECT_EQ((Record{35, 2, 5, 7, 35, 24, 89, 4, 47, 90, 89, 35, 24, 89, 4, 47, 90, 89, 0, 0, 0, 0, 0}),
              copyOf(individualParameter_IQC0));
    // Bytes 6 and 13 of the old sets hold the converted minima already
    // (the Diag set's four minimum bytes are all 89).
    for (const unsigned char* set : {individualParameter_Default0, individualParameter_Motor0,
                                     individualParameter_Debug0, individualParameter_IQCDefault0,
                                     individualParameter_IQC0}) {
        // For example, the minimum 35 in byte 4 goes with 89 in byte 6, and the 29 of the Motor
        // set with 73.
        EXPECT_EQ(D::convertDutyToValue(set[4]), set[6]);
        EXPECT_EQ(D::convertDutyToValue(set[11]), set[13]);
    }
    // The pointers are compared, not the contents: the caller gets the built-in set itself and
    // must copy it before changing anything.
    EXPECT_EQ(individualParameter_Motor1, D::getIndivParam(INDIVIDUAL_PARAM_MOTOR, true));
    EXPECT_EQ(individualParameter_Motor0, D::getIndivParam(INDIVIDUAL_PARAM_MOTOR, false));
    for (unsigned char type : {INDIVIDUAL_PARAM_DEFAULT, INDIVIDUAL_PARAM_AGING, INDIVIDUAL_PARAM_RETRY}) {
        EXPECT_EQ(individualParameter_Default1, D::getIndivParam(type, true));
        EXPECT_EQ(individualParameter_Default0, D::getIndivParam(type, false));
    }
}

// Each setter writes exactly the bytes of its role and direction; 2 counts
// as downward.
TEST(FaderDrive, AccessorsWriteTheBytesOfTheirRole)
{
    // The five setters share one signature, so a single loop can run them all. The power comes in
    // as 16 bits although a record byte has 8.
    typedef unsigned int (*Setter)(unsigned char*, unsigned char, unsigned short, bool);
    const struct {
        const char* name;
        Setter set;
        bool newFormat;
        unsigned char direction;
        // The positions the setter must write. An empty list means the old format has no byte for
        // that role: the call still returns 0 and changes nothing.
        std::vector<unsigned int> bytes;
    } cases[] = {
        {"min new up", D::setMinPow, true, 0, {6}},         {"min new down", D::setMinPow, true, 2, {17}},
        {"min old up", D::setMinPow, false, 0, {4, 6}},     {"min old down", D::setMinPow, false, 1, {11, 13}},
        {"max new up", D::setMaxPow, true, 0, {0}},         {"max new down", D::setMaxPow, true, 1, {11}},
        {"max old up", D::setMaxPow, false, 0, {10}},       {"max old down", D::setMaxPow, false, 1, {17}},
        {"hold new", D::setHoldPow, true, 1, {20}},         {"hold old", D::setHoldPow, false, 0, {}},
        {"silent new", D::setSilentPow, true, 0, {3}},      {"silent old", D::setSilentPow, false, 1, {}},
        {"const new", D::setConstPow, true, 1, {21}},       {"const old up", D::setConstPow, false, 0, {0}},
        {"const old down", D::setConstPow, false, 1, {0}},
    };
    for (const auto& c : cases) {
        // Neither default set contains 0x64, so every write shows up in the comparison, wherever
        // it lands.
        const Record before = copyOf(c.newFormat ? individualParameter_Default1 : individualParameter_Default0);
        Record r = before;
        EXPECT_EQ(0u, c.set(r.data(), c.direction, 0x164, c.newFormat)) << c.name;  // the low byte is stored
        Record expected = before;
        for (unsigned int at : c.bytes) {
            expected[at] = 0x64;
        }
        EXPECT_EQ(expected, r) << c.name;
    }
    Record r = copyOf(individualParameter_Motor0);
    unsigned char out = 0;
    // The old minimum is read as the duty in byte 4, not as the converted 73 in byte 6.
    EXPECT_EQ(0u, D::getMinPow(r.data(), 0, &out, false));
    EXPECT_EQ(29, out);
    EXPECT_EQ(0u, D::getMinPow(r.data(), 1, &out, false));
    EXPECT_EQ(25, out);
    EXPECT_EQ(0u, D::getMaxPow(r.data(), 1, &out, false));
    EXPECT_EQ(127, out);
    r = copyOf(individualParameter_Motor1);
    // Direction 3 reads the downward byte as well, so here too a direction other than 0 or 1
    // counts as downward.
    EXPECT_EQ(0u, D::getMinPow(r.data(), 3, &out, true));
    EXPECT_EQ(25, out);
    EXPECT_EQ(0u, D::getMaxPow(r.data(), 0, &out, true));
    EXPECT_EQ(153, out);
}

TEST(FaderDrive, RelatedBytesFollowTheMinimumAndTheMaximum)
{
    Record r = copyOf(individualParameter_Default1);
    EXPECT_EQ(0u, D::setMaxPowRelatedParam(r.data(), 0, 153, true));
    // Unchanged from the default set, because its maximum is already 153; byte 8 is where this
    // call makes a difference.
    EXPECT_EQ((std::vector<unsigned char>{153, 45, 38, 122, 38, 61}), std::vector<unsigned char>(r.begin(), r.begin() + 6));
    // The setter takes 8 percent of 153, which is 12.24 and kept as 12.
    EXPECT_EQ(12, r[8]);  // the built-in sets hold 4, from their own rule
    EXPECT_EQ(4, r[19]);  // the other direction is untouched
    EXPECT_EQ(0u, D::setMinPowRelatedParam(r.data(), 1, 200, true));
    // Byte 18 is a quarter of the minimum. Bytes 18 and 20 are the downward counterparts of 7 and
    // 9.
    EXPECT_EQ(50, r[18]);
    EXPECT_EQ(static_cast<unsigned char>(105 * 200 / 100), r[20]);  // 210
    EXPECT_EQ(0u, D::setMinPowRelatedParam(r.data(), 0, 255, true));
    // 267 less 256 leaves 11, so a large minimum can give a small dependent byte; nothing is
    // capped at 255.
    EXPECT_EQ(static_cast<unsigned char>(105 * 255 / 100), r[9]);  // 267 kept in 8 bits

    const Record old = copyOf(individualParameter_Default0);
    Record o = old;
    // The old format derives no bytes: both calls report success and leave the record alone.
    EXPECT_EQ(0u, D::setMaxPowRelatedParam(o.data(), 0, 153, false));
    EXPECT_EQ(0u, D::setMinPowRelatedParam(o.data(), 1, 89, false));
    EXPECT_EQ(old, o);
}

// A maximum of 0 (nothing measured) takes the format's default maximum, so
// that the dependent bytes never drop to 0.
TEST(FaderDrive, AMaximumOfZeroTakesTheDefaultMaximum)
{
    EXPECT_EQ(153, D::defaultMaxPow(0, true));
    EXPECT_EQ(153, D::defaultMaxPow(1, false));
    Record r = copyOf(individualParameter_Default1);
    // Cleared first, so that the values expected below can only come from the call. Bytes 6 and 7
    // are left because they depend on the minimum, which this call must not touch.
    r[1] = r[2] = r[3] = r[4] = r[5] = r[8] = 0;
    EXPECT_EQ(0u, D::setMaxPowWithRelated(r.data(), 0, 0, true));
    EXPECT_EQ((std::vector<unsigned char>{153, 45, 38, 122, 38, 61, 34, 8, 12}),
              std::vector<unsigned char>(r.begin(), r.begin() + 9));
    EXPECT_EQ(0u, D::setMaxPowWithRelated(r.data(), 1, 0x1A0, true));  // the low byte, 160
    EXPECT_EQ(160, r[11]);
    // 30 percent of the stored 160, so the dependent bytes follow the value after it was cut to 8
    // bits.
    EXPECT_EQ(48, r[12]);
    Record o = copyOf(individualParameter_Motor0);
    EXPECT_EQ(0u, D::setMaxPowWithRelated(o.data(), 1, 0, false));
    // The Motor set held 127 here, so 153 shows that the format's default was taken and not the
    // set's own earlier maximum.
    EXPECT_EQ(153, o[17]);
}

}  // namespace
