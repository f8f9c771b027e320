// Command-line options "--updated" and "-c".
#include "TavrinCore/TavrinStartupOption.h"
#include "TavrinTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TAVRIN;

// Checks how single words are recognised, then how whole argument lists turn into a stored value
// and an updated flag. set() takes the list, get() hands the results out as variants, the value as
// a signed and the flag as an unsigned 32-bit number. The cases use a new object each, so nothing
// carries over from one list to the next.
TEST(StartupOption, ParsesExactOptionsOnly)
{
    EXPECT_EQ(1, TavrinStartupOption::parse("--updated"));
    EXPECT_EQ(0, TavrinStartupOption::parse("-c"));
    for (const char* other : {"-c5", "--updatedx", "-C", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(2, TavrinStartupOption::parse(other));
    }
}

TEST(StartupOption, ArgumentLists)
{
    // A "-c" at the end has no word to read and prints the error line. Followed by another option
    // it keeps 0 silently and that option still counts: "-c --updated" gives 0 and 1, "-c -c 3"
    // gives 3. Of repeated values the last wins.
    struct Case {
        std::vector<const char*> arguments;  // after the program name
        int32_t value;
        uint32_t updated;
        bool errorLine;
    } cases[] = {
        {{"-c", "25"}, 25, 0, false},
        {{"-c"}, 0, 0, true},
        {{"-c", "--updated"}, 0, 1, false},
        {{"-cx", "25", "--updated=1"}, 0, 0, false},
        {{"-c", "7", "-c", "-12"}, -12, 0, false},
        {{"-c", " +42abc", "--updated"}, 42, 1, false},
        {{"-c", "99999999999"}, 0, 0, false},  // does not fit in 32 bits
        {{"-c", "-c", "3"}, 3, 0, false},
        {{}, 0, 0, false},
    };
    for (const Case& c : cases) {
        TavrinStartupOption options;
        std::vector<const char*> argv{"zq"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const std::string printed = tavrintest::captureLog(
            [&] { EXPECT_EQ(0u, options.set(int(argv.size()), argv.data())); });
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "none");
        const JVariant value = options.get(TavrinStartupOption::OPTION_VALUE);
        EXPECT_EQ(JVariant::TYPE_INT32, value.getType());
        EXPECT_EQ(c.value, value.toInt32());
        const JVariant updated = options.get(TavrinStartupOption::OPTION_UPDATED);
        EXPECT_EQ(JVariant::TYPE_UINT32, updated.getType());
        EXPECT_EQ(c.updated, updated.toUInt32());
        // Comparing the two truth values also catches an error line that should not be there.
        EXPECT_EQ(c.errorLine, printed.find("[E] Invalid \"-c\" Option value\n") != std::string::npos);
    }
}

TEST(StartupOption, MissingArgumentsAndSelectors)
{
    TavrinStartupOption options;
    // A count of 2 promises an argument to read, so a null list is refused; with 1 or 0 there is
    // none to read and null is accepted.
    EXPECT_EQ(0x80000000u, options.set(2, nullptr));
    EXPECT_EQ(0u, options.set(1, nullptr));
    EXPECT_EQ(0u, options.set(0, nullptr));
    // A selector that names neither option gets a signed zero, not an error.
    const JVariant other = options.get(5);
    EXPECT_EQ(JVariant::TYPE_INT32, other.getType());
    EXPECT_EQ(0, other.toInt32());
    EXPECT_EQ(&TavrinStartupOption::getInstance(), &TavrinStartupOption::getInstance());
}
