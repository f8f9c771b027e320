// The console pieces the link tests run on: the six linked roots loaded
// from the committed descriptor files onto the tree's lock, a link plug-in
// appended to each while its tree is built, the fields lent by the instance
// broker to the console field collection, and the link plug-in manager
// initialised on that collection. One console per test: the broker and the
// field table are process-wide, so a console is the only one alive.
#ifndef TAVRINMMS_TESTS_LINKTESTCONSOLE_H
#define TAVRINMMS_TESTS_LINKTESTCONSOLE_H

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinMMSLinkPluginManager.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace linktest {

struct LinkedRoot {
    unsigned int id;
    const char* root;
};

inline const std::vector<LinkedRoot>& linkedRoots()
{
    // The six linked roots and "Property", where a password copy lands.
    static const std::vector<LinkedRoot> roots = {{0, "Mixing"},   {1, "Processing"}, {3, "Setup"},
                                                  {5, "Security"}, {6, "Volatile"},   {12, "SceneInfo"},
                                                  {9, "Property"}};
    return roots;
}

inline DeviceControl::MMSMutex& treeLock()
{
    static DeviceControl::MMSMutex* lock = [] {
        (void)oswrap_init();
        DeviceControl::MMSMutex* made = new DeviceControl::MMSMutex();
        (void)DeviceControl::MMSInstanceBroker::getInstance().initialize(*made, nullptr);
        return made;
    }();
    return *lock;
}

class Console {
public:
    // `plugins` false builds the same tree without link plug-ins; `start`
    // false leaves the manager uninitialised, as while backups are restored
    // (plug-ins run with no nodes) until start() is called.
    explicit Console(bool plugins = true, const std::vector<LinkedRoot>& roots = linkedRoots(), bool begin = true)
    {
        DeviceControl::MMSMutex& lock = treeLock();
        manager.reset(new TAVRIN::TavrinMMSLinkPluginManager());
        for (const LinkedRoot& r : roots) {
            MMS::Field* field = new MMS::Field(nullptr, &lock, nullptr, nullptr, nullptr);
            const std::string folder = std::string(ZQ_SOURCE_DIR) + "/resources/Descriptor";
            const std::string desc = std::string("mms_") + r.root;
            const std::string file = desc + ".xml";
            const unsigned int parsed = MMS::XmlParser::Parse(
                field, desc.c_str(), static_cast<unsigned int>(desc.size() + 1), r.root,
                static_cast<unsigned int>(std::strlen(r.root) + 1), folder.c_str(),
                static_cast<unsigned int>(folder.size() + 1), file.c_str(),
                static_cast<unsigned int>(file.size() + 1), MMS::BUILD_OPTION_LINK);
            EXPECT_EQ(0u, parsed & 0x80000000u) << r.root;
            if (plugins) {
                EXPECT_EQ(0u, manager->appendPlugin(field, r.id)) << r.root;
            }
            EXPECT_EQ(0u, field->finishBuild(1) & 0x80000000u) << r.root;
            (void)DeviceControl::MMSInstanceBroker::getInstance().registerMmsInstance(
                field, r.root, DeviceControl::MMSInstanceBroker::PERMISSION_ALL, 0);
            fields[r.id] = field;
        }
        (void)MMSFUNC::FieldCollectionForZQ::initialize();
        if (plugins && begin) start();
    }

    void start() { initializeResult = manager->initialize(collection); }

    ~Console()
    {
        (void)MMSFUNC::FieldCollectionForZQ::finalize();
        for (unsigned int i = 0; i < 18; ++i) {
            if (fields[i] == nullptr) continue;
            MMS::IField* out = nullptr;
            (void)DeviceControl::MMSInstanceBroker::getInstance().unregisterMmsInstance(
                &out, MMSFUNC::FieldCollectionForZQ().fieldInfo(i)->name);
            delete fields[i];
        }
        // The fields are gone before the manager, as on the device-control thread.
        manager.reset();
    }

    MMS::IField* mixing() const { return fields[0]; }

    // A complete write as a view makes it (plug-ins run).
    unsigned int set(unsigned int fieldId, const char* root, const char* path, std::vector<unsigned int> ch,
                     const JVariant& value)
    {
        MMSFUNC::MMSAddress address(fields[fieldId], root, path);
        ch.resize(5, 0);
        (void)address.setChVector(ch.data(), 5);
        return fields[fieldId]->setPrmFast(value, root, address.addrVector(), address.chVector(),
                                           address.vectorLen(), 0, 1, 0, 0, nullptr);
    }
    int get(unsigned int fieldId, const char* root, const char* path, std::vector<unsigned int> ch) const
    {
        MMSFUNC::MMSAddress address(fields[fieldId], root, path);
        ch.resize(5, 0);
        (void)address.setChVector(ch.data(), 5);
        JVariant value;
        EXPECT_EQ(0u, address.getValue(value) & 0x80000000u) << path;
        return value.toInt32();
    }
    unsigned int mix(const char* path, std::vector<unsigned int> ch, int value)
    {
        return set(0, "Mixing", path, ch, JVariant(value));
    }
    int mixGet(const char* path, std::vector<unsigned int> ch) const { return get(0, "Mixing", path, ch); }

    std::unique_ptr<TAVRIN::TavrinMMSLinkPluginManager> manager;
    MMSFUNC::FieldCollectionForZQ collection;
    MMS::IField* fields[18] = {};
    unsigned int initializeResult = 0x80000000u;
};

}  // namespace linktest

#endif
