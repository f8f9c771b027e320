// Real parameter fields built from the program's own descriptor files,
// lent by the instance broker to the console field collection, with
// helpers that write and read them as another client of the tree would.
// One at a time (the broker and the field table are process-wide): built on
// first use, it lives until released, the application-core tests release
// it after every test.
#ifndef TAVRINCORE_TESTS_TAVRINTESTCONSOLE_H
#define TAVRINCORE_TESTS_TAVRINTESTCONSOLE_H

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace tavrintest {

// Every field the application-core tests use, built once per program.
inline const std::vector<std::string>& allRoots()
{
    static const std::vector<std::string> roots = {
        "Mixing",    "Processing", "FX",          "Setup",        "StaticSetup",   "Security", "Volatile",
        "Calibration", "SceneList", "SceneInfo", "ConsoleSetup", "ConsoleStatus", "Fading"};
    return roots;
}

// Every field the editor's pages bind to, as the editor loads them.
inline const std::vector<std::string>& editorRoots()
{
    static const std::vector<std::string> roots = {
        "Mixing",    "Processing", "FX",          "Setup",       "StaticSetup", "Security",     "Volatile",
        "Status",    "Calibration", "Property",   "SceneList",   "SceneStatus", "SceneInfo",    "PresetInfo",
        "ProjectInfo", "ConsoleSetup", "Diagnostics", "ConsoleStatus", "Fading"};
    return roots;
}

class Console {
public:
    // Builds the named fields on first use (later calls add none).
    static Console& get(const std::vector<std::string>& roots)
    {
        if (!instance()) {
            instance().reset(new Console(roots));
        }
        return *instance();
    }
    // Hands the fields back while the OS layer still runs (a test program
    // with a thread system calls it before ending that).
    static void release() { instance().reset(); }

    MMS::IField* field(const std::string& root) const
    {
        const auto found = m_Fields.find(root);
        return found != m_Fields.end() ? found->second : nullptr;
    }
    unsigned int set(const std::string& root, const char* path, std::vector<unsigned int> channels,
                     const JVariant& value)
    {
        MMS::IField* f = field(root);
        MMSFUNC::MMSAddress address(f, root.c_str(), path);
        EXPECT_TRUE(address.isValid()) << root << "/" << path;
        channels.resize(5, 0);
        address.setChVector(channels.data(), 5);
        return f->setPrmFast(value, root.c_str(), address.addrVector(), address.chVector(), address.vectorLen(), 0, 1,
                             0, 0, nullptr);
    }
    JVariant get(const std::string& root, const char* path, std::vector<unsigned int> channels)
    {
        MMSFUNC::MMSAddress address(field(root), root.c_str(), path);
        EXPECT_TRUE(address.isValid()) << root << "/" << path;
        channels.resize(5, 0);
        address.setChVector(channels.data(), 5);
        JVariant value;
        (void)address.getValue(value);
        return value;
    }

    ~Console()
    {
        (void)MMSFUNC::FieldCollectionForZQ::finalize();
        for (auto& entry : m_Fields) {
            MMS::IField* f = nullptr;
            (void)::DeviceControl::MMSInstanceBroker::getInstance().unregisterMmsInstance(&f, entry.first.c_str());
            delete f;
        }
        // The broker runs on this console's lock, which goes with it.
        if (m_OwnsBroker) {
            (void)::DeviceControl::MMSInstanceBroker::getInstance().finalize();
        }
    }

private:
    static std::unique_ptr<Console>& instance()
    {
        // The broker must outlive the console that hands fields back to it.
        (void)::DeviceControl::MMSInstanceBroker::getInstance();
        static std::unique_ptr<Console> console;
        return console;
    }
    explicit Console(const std::vector<std::string>& roots)
    {
        (void)oswrap_init();
        m_Lock.reset(new ::DeviceControl::MMSMutex());
        m_OwnsBroker = ::DeviceControl::MMSInstanceBroker::getInstance().initialize(*m_Lock, nullptr) == 0;
        for (const std::string& root : roots) {
            m_Fields[root] = build(root);
        }
        (void)MMSFUNC::FieldCollectionForZQ::initialize();
    }

    MMS::IField* build(const std::string& root)
    {
        MMS::Field* f = new MMS::Field(nullptr, m_Lock.get(), nullptr, nullptr, nullptr);
        const char* folder = ZQ_DESCRIPTOR_DIR;
        const std::string file = "mms_" + root + ".xml";
        const unsigned int built = MMS::XmlParser::Parse(
            f, "mms_Test", 9, root.c_str(), static_cast<unsigned int>(root.size() + 1), folder,
            static_cast<unsigned int>(std::strlen(folder) + 1), file.c_str(), static_cast<unsigned int>(file.size() + 1),
            MMS::BUILD_OPTION_FINISH);
        EXPECT_EQ(0u, built & 0x80000000u) << root;
        (void)::DeviceControl::MMSInstanceBroker::getInstance().registerMmsInstance(
            f, root.c_str(), ::DeviceControl::MMSInstanceBroker::PERMISSION_ALL, 0);
        return f;
    }

    std::unique_ptr<::DeviceControl::MMSMutex> m_Lock;
    bool m_OwnsBroker = false;
    std::map<std::string, MMS::IField*> m_Fields;
};

// Selects a console model for the scope of a test.
class Model {
public:
    explicit Model(unsigned int type)
    {
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(type, false);
        TAVRIN::TavrinChInfo::resetProductType();
    }
    ~Model()
    {
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_NONE, false);
        TAVRIN::TavrinChInfo::resetProductType();
    }
};

} // namespace tavrintest

#endif
