// What the device log printed while an action ran.
#ifndef ZQTEST_LOGCAPTURE_H
#define ZQTEST_LOGCAPTURE_H

#include "dbgc/dbgc_stdapi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zqtest {

inline std::string captureLog(const std::function<void()>& action)
{
    const int mode = dbgGetDbgMode();
    (void)dbgSetDbgMode(1);
    // googletest holds one stdout capture at a time, so the action must not capture stdout itself,
    // nor call captureLog again.
    testing::internal::CaptureStdout();
    action();
    const std::string printed = testing::internal::GetCapturedStdout();
    (void)dbgSetDbgMode(mode);
    return printed;
}

inline size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Resumes after the whole match, so matches don't overlap: "aa" in "aaaa" counts 2, not 3.
    // Needs a non-empty part, or the position would not advance.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

}  // namespace zqtest

#endif  // ZQTEST_LOGCAPTURE_H
