/*
 * Keeps one process-wide set of reported keys behind a mutex, so a repeated failure is logged
 * once.
 */
#include "TavrinHUI/TavrinHUIReportOnce.h"

#include <mutex>
#include <set>

#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

bool tavrinHUIFirstReport(const std::string& key)
{
    static std::mutex guard;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(guard);
    // insert answers false in second for a key already present, so test and marking are one step.
    return reported.insert(key).second;
}

bool tavrinHUIWriteFailed(unsigned int result, const char* writer)
{
    if ((result & 0x80000000u) == 0) {
        return false;
    }
    const std::string name = writer != nullptr ? writer : "";
    if (tavrinHUIFirstReport(name)) {
        (void)dbgPrintf("[E] %s - write refused (0x%08x)\n", name.c_str(), result);
    }
    return true;
}

}  // namespace TAVRIN
