// Benchmarks that run fixtures of the tests get their checks too. A check
// that fails there means the benchmark no longer measures the path it
// names: the program ends at once with the check's message (standard
// error, so that a JSON report on standard output stays whole) and exit
// code 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class FixtureFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed()) {
            return;
        }
        std::fprintf(stderr, "%s:%d: a check of the benchmark's fixture failed:\n%s\n",
                     result.file_name() != nullptr ? result.file_name() : "?", result.line_number(), result.message());
        std::fflush(nullptr);
        std::_Exit(1);
    }
};

struct Install {
    Install()
    {
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FixtureFailure);
    }
} g_Install;

}  // namespace
