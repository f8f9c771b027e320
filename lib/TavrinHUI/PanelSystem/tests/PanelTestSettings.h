// The product settings of one panel test, in a temporary folder that is
// also the working folder (where the model file is written), and the
// addresses of the seven boards for the simulated panel.
#ifndef TAVRINHUI_PANELSYSTEM_TESTS_PANELTESTSETTINGS_H
#define TAVRINHUI_PANELSYSTEM_TESTS_PANELTESTSETTINGS_H

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIBoards.h"

#include "zqtest/TempDir.h"

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace panel_test {

inline std::vector<unsigned char> allBoardAddresses()
{
    std::vector<unsigned char> out;
    for (const TAVRIN::TavrinHUIBoardDescription& d : TAVRIN::gHUIBoards) {
        out.push_back(d.address);
    }
    return out;
}

class PanelSettings {
public:
    PanelSettings() : m_Work("zq_panel")
    {
        char buffer[4096];
        m_SavedCwd = getcwd(buffer, sizeof(buffer)) != nullptr ? buffer : "/";
        m_Ready = chdir(m_Work.path().c_str()) == 0 && mkdir((m_Work / "Resources").c_str(), 0755) == 0;
        TAVRIN::TavrinProductInfo::setResourcesFolder(m_Work / "Resources");
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
    }
    ~PanelSettings()
    {
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        TAVRIN::TavrinProductInfo::setResourcesFolder("");
        (void)chdir(m_SavedCwd.c_str());
    }
    PanelSettings(const PanelSettings&) = delete;
    PanelSettings& operator=(const PanelSettings&) = delete;

    bool ready() const { return m_Ready; }
    std::string path(const std::string& name) const { return m_Work / name; }
    // Writes the settings file ("[Setting]" lines in `extra`) and loads it.
    bool load(const std::string& application, const std::string& extra = "")
    {
        std::ofstream(m_Work / "Resources/SystemSetting.ini")
            << "[ProductInfo]\nApplicationType = " << application << "\n[Setting]\nHUIPort = 0\n" << extra;
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        return TAVRIN::TavrinProductInfo::getInstance().initialize() == 0;
    }

private:
    zqtest::TempDir m_Work;
    std::string m_SavedCwd;
    bool m_Ready = false;
};

}  // namespace panel_test

#endif
