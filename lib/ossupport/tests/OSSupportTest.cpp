/*
 * Checks the date and time readers against the C library's conversion of the same second. The
 * readers take no time as input, so a comparison puts the call between two time() readings and
 * counts only if both are equal, with up to five attempts. Null output pointers are passed as
 * well, to see that the call still returns 0.
 */
#include "ossupport/OSSupport.h"

#include <gtest/gtest.h>

#include <time.h>

namespace {

TEST(GetLocalDateTime, MatchesHostLocalTimeAndSkipsNullFields)
{
    // Both readers have this signature, so one loop can run either of them beside the conversion
    // it must agree with.
    typedef int (*Reader)(unsigned int*, unsigned int*, unsigned int*, unsigned int*, unsigned int*, unsigned int*,
                          unsigned int*);
    struct Case {
        Reader read;
        struct tm* (*breakDown)(const time_t*, struct tm*);
    };
    // Local and universal time.
    for (const Case& c : {Case{OSSUPPORT::GetLocalDateTime, localtime_r}, Case{OSSUPPORT::GetUTCDateTime, gmtime_r}}) {
        // Retry across a second boundary so both readings name the same second.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const time_t before = time(nullptr);
            // The start values are ones no correct reading gives: weekday 9 and 99 for the time
            // fields are out of range, as is 0 for month and day. A field left unwritten therefore
            // fails its comparison.
            unsigned int y = 0, mo = 0, d = 0, wd = 9, h = 99, mi = 99, s = 99;
            ASSERT_EQ(0, c.read(&y, &mo, &d, &wd, &h, &mi, &s));
            const time_t after = time(nullptr);
            if (before != after) {
                continue;
            }
            struct tm expected = {};
            // An ASSERT leaves the test at once, so the comparisons below never use a failed
            // conversion.
            ASSERT_NE(nullptr, c.breakDown(&before, &expected));
            EXPECT_EQ(static_cast<unsigned int>(expected.tm_year + 1900), y);
            EXPECT_EQ(static_cast<unsigned int>(expected.tm_mon + 1), mo);
            EXPECT_EQ(static_cast<unsigned int>(expected.tm_mday), d);
            EXPECT_EQ(static_cast<unsigned int>(expected.tm_wday), wd);
            EXPECT_EQ(static_cast<unsigned int>(expected.tm_hour), h);
            EXPECT_EQ(static_cast<unsigned int>(expected.tm_min), mi);
            EXPECT_EQ(static_cast<unsigned int>(expected.tm_sec), s);
            break;
        }
    }

    // Null pointers are skipped; the others are still filled.
    unsigned int month = 0;
    EXPECT_EQ(0, OSSUPPORT::GetLocalDateTime(nullptr, &month, nullptr, nullptr, nullptr, nullptr, nullptr));
    // No clock readings surround this call, so only the range is checked, not the exact month.
    EXPECT_GE(month, 1u);
    EXPECT_LE(month, 12u);
    EXPECT_EQ(0, OSSUPPORT::GetLocalDateTime(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

}  // namespace

namespace {

TEST(GetUTCDateTime, MatchesGmtimeOfTheSameSecond)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const time_t before = time(nullptr);
        unsigned int y = 0, mo = 0, d = 0, wd = 9, h = 99, mi = 99, s = 99;
        ASSERT_EQ(0, OSSUPPORT::GetUTCDateTime(&y, &mo, &d, &wd, &h, &mi, &s));
        // A changed second means the fields may belong to either one, so the attempt is dropped.
        if (before != time(nullptr)) {
            continue;
        }
        struct tm expected = {};
        ASSERT_NE(nullptr, gmtime_r(&before, &expected));
        // Same order as got below, so the index in a failure message names the field: 0 is the
        // year, 3 the weekday, 6 the second.
        const unsigned int want[] = {static_cast<unsigned int>(expected.tm_year + 1900),
                                     static_cast<unsigned int>(expected.tm_mon + 1),
                                     static_cast<unsigned int>(expected.tm_mday),
                                     static_cast<unsigned int>(expected.tm_wday),
                                     static_cast<unsigned int>(expected.tm_hour),
                                     static_cast<unsigned int>(expected.tm_min),
                                     static_cast<unsigned int>(expected.tm_sec)};
        const unsigned int got[] = {y, mo, d, wd, h, mi, s};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(want[i], got[i]) << "field " << i;
        break;
    }
    EXPECT_EQ(0, OSSUPPORT::GetUTCDateTime(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST(TimeZone, SettersChangeNothingAndTheZoneStaysFixed)
{
    EXPECT_EQ(0u, OSSUPPORT::SetTimeZone(0));
    EXPECT_EQ(540, OSSUPPORT::GetTimeZone());
    EXPECT_EQ(0u, OSSUPPORT::SetLocalDateTime(2001, 2, 3, 4, 5, 6));
    unsigned int year = 0;
    OSSUPPORT::GetLocalDateTime(&year, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_GT(year, 2001u);
}

}  // namespace
