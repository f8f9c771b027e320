#include "jlib/jlib_printf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string fmt(unsigned int size, const char* format, ...)
{
    char buf[256];
    std::memset(buf, 0x7E, sizeof(buf));
    unsigned int written = 0xDEADu;
    va_list args;
    va_start(args, format);
    const unsigned int rc = jlib_vsnprintf(buf, size, &written, format, args);
    va_end(args);
    EXPECT_EQ(0u, rc);
    EXPECT_LT(written, size);
    EXPECT_EQ('\0', buf[written]);
    EXPECT_EQ(0x7E, buf[size]) << "wrote past the buffer";
    return std::string(buf, written);
}

std::string fmt(const char* format, ...)
{
    char buf[256];
    unsigned int written = 0;
    va_list args;
    va_start(args, format);
    EXPECT_EQ(0u, jlib_vsnprintf(buf, sizeof(buf), &written, format, args));
    va_end(args);
    EXPECT_EQ(std::strlen(buf), written);
    return std::string(buf, written);
}

TEST(JlibPrintf, NumbersFlagsAndWidths)
{
    struct Case {
        const char* format;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {"%05d", -42, "-0042"},   {"%-5d|", -42, "-42  |"}, {"%5d", -42, "  -42"},   {"%+d", 5, "+5"},
        {"%+d", 0, "0"},          {"%+5d", 7, "   +7"},     {"%+05d", 7, "+0007"},   {"%-+5d|", 7, "+7   |"},
        {"%3d", -42, "-42"},      {"%2d", -42, "-42"},      {"%02d", -42, "-42"},    {"%d", 0, "0"},
        {"%5d", 123456, "123456"}, {"%-05d", 3, "00003"},   {"%d", -2147483647 - 1, "-2147483648"},
        {"%x", 255, "ff"},        {"%08X", 6699, "00001A2B"}, {"%-4x|", 10, "a   |"}, {"%4X", 0xBEEF, "BEEF"},
        {"%u", -1, "4294967295"}, {"%x", -1, "ffffffff"},   {"%+u", 5, "5"},         {"%010u", 42, "0000000042"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, fmt(c.format, c.value)) << c.format << " with " << c.value;
    }
}

TEST(JlibPrintf, StringsCharactersAndText)
{
    EXPECT_EQ("   ab", fmt("%5s", "ab"));
    EXPECT_EQ("ab   |", fmt("%-5s|", "ab"));
    EXPECT_EQ("   ab", fmt("%05s", "ab"));  // strings pad with spaces
    EXPECT_EQ("abcdef", fmt("%3s", "abcdef"));
    EXPECT_EQ("   |", fmt("%3s|", static_cast<const char*>(nullptr)));
    EXPECT_EQ("", fmt("%s", static_cast<const char*>(nullptr)));
    EXPECT_EQ("A", fmt("%5c", 0x141));  // low byte, width ignored
    EXPECT_EQ("100%", fmt("100%%"));
    EXPECT_EQ("a%b", fmt("a%%b"));
    EXPECT_EQ("q7", fmt("%q%d", 7));  // unknown conversion takes no argument
    EXPECT_EQ("ld", fmt("%ld", 9));
    EXPECT_EQ(".2f|3", fmt("%5.2f|%d", 3));
    EXPECT_EQ("x", fmt("x%"));    // cut off by the end of the format
    EXPECT_EQ("x", fmt("x%-05"));
    EXPECT_EQ("4", fmt("%-%d", 4));  // a % after flags starts a new conversion
    EXPECT_EQ("[i] T::f - 3 of 4 ok\n", fmt("[i] %s::%s - %u of %d %s\n", "T", "f", 3u, 4, "ok"));

    // Padding of the log head: a 7-character name in 23 places, line 7.
    EXPECT_EQ(std::string("abc.cpp") + std::string(16, ' ') + "\t[    7]:\t",
              fmt("%-23s\t[%5d]:\t", "abc.cpp", 7));
}

TEST(JlibPrintf, CutsAtTheBufferAndRejectsBadArguments)
{
    EXPECT_EQ("abc", fmt(4, "abcdef"));
    EXPECT_EQ("", fmt(1, "abcdef"));
    EXPECT_EQ("  -", fmt(4, "%5d", -42));
    EXPECT_EQ("ab", fmt(3, "%-9s|", "abcdef"));
    EXPECT_EQ("1  ", fmt(4, "%-1000000000d", 1));
    EXPECT_EQ("000", fmt(4, "%04294967295d", 1));   // saturated width, bounded work
    EXPECT_EQ("   ", fmt(4, "%99999999999999s", "x"));

    char buf[4] = {'z', 'z', 'z', 'z'};
    unsigned int written = 77;
    EXPECT_EQ(0x80000000u, jlib_snprintf(buf, 0, &written, "abc"));
    EXPECT_EQ(0x80000000u, jlib_snprintf(nullptr, 4, &written, "abc"));
    EXPECT_EQ(0x80000000u, jlib_snprintf(buf, 4, &written, nullptr));
    EXPECT_EQ('z', buf[0]);
    EXPECT_EQ(77u, written);
    EXPECT_EQ(0u, jlib_snprintf(buf, 4, nullptr, "%d", 12));  // written is optional
    EXPECT_STREQ("12", buf);
}

TEST(JlibPrintf, WideForm)
{
    wchar_t buf[32];
    unsigned int written = 0;
    EXPECT_EQ(0u, jlib_wsnprintf(buf, 32, &written, L"%-4s|%05d|%X|%c|%%", L"ab", -42, 0x1A2Bu, 0x3042));
    EXPECT_EQ(std::wstring(L"ab  |-0042|1A2B|\x3042|%"), std::wstring(buf, written));

    EXPECT_EQ(0u, jlib_wsnprintf(buf, 4, &written, L"abcdef"));
    EXPECT_EQ(3u, written);
    EXPECT_EQ(std::wstring(L"abc"), std::wstring(buf));
    EXPECT_EQ(0u, jlib_wsnprintf(buf, 8, &written, L"%3s|", static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(std::wstring(L"   |"), std::wstring(buf));
    EXPECT_EQ(0x80000000u, jlib_wsnprintf(buf, 0, &written, L"x"));
}

}  // namespace
