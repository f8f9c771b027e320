// Shared helpers of the application-core tests.
#ifndef TAVRINCORE_TESTS_TAVRINTESTSUPPORT_H
#define TAVRINCORE_TESTS_TAVRINTESTSUPPORT_H

#include "TavrinCore/TavrinProductInfo.h"
#include "dbgc/dbgc_stdapi.h"

#include <gtest/gtest.h>

#include "zqtest/LogCapture.h"
#include "zqtest/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrintest {

using TempDir = zqtest::TempDir;

inline void writeFile(const std::string& path, const std::string& contents, bool executable = false)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    if (executable) {
        (void)chmod(path.c_str(), 0755);
    }
}

inline bool readFile(const std::string& path, std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    contents = text.str();
    return true;
}

inline bool exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// What the log printed while action ran.
using zqtest::captureLog;

// Runs the test in a folder of its own and goes back afterwards.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& folder)
    {
        char buffer[4096];
        m_Saved = getcwd(buffer, sizeof(buffer)) != nullptr ? buffer : "/";
        EXPECT_EQ(0, chdir(folder.c_str()));
    }
    ~WorkingFolder() { (void)chdir(m_Saved.c_str()); }

private:
    std::string m_Saved;
};

// Loads the product information again from a "SystemSetting.ini" with
// these contents in `resources` (made when missing); its result.
inline uint32_t loadProductSettings(const std::string& resources, const std::string& ini)
{
    (void)mkdir(resources.c_str(), 0755);
    writeFile(resources + "/SystemSetting.ini", ini);
    TAVRIN::TavrinProductInfo::setResourcesFolder(resources);
    (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
    return TAVRIN::TavrinProductInfo::getInstance().initialize();
}

}  // namespace tavrintest

#endif
