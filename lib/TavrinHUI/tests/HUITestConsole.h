// Real "Mixing" and "ConsoleSetup" fields built from the program's own
// descriptor files, lent by the instance broker to the console field
// collection, with helpers that write and read them as another client.
#ifndef TAVRINHUI_TESTS_HUITESTCONSOLE_H
#define TAVRINHUI_TESTS_HUITESTCONSOLE_H

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FaderBank/faderbank_DCAChList.h"
#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace huitest {

class Console {
public:
    static Console& get()
    {
        static Console console;
        return console;
    }

    MMS::IField* mixing = nullptr;
    MMS::IField* setup = nullptr;

    unsigned int set(MMS::IField* field, const char* root, const char* path, std::vector<unsigned int> channels,
                     const JVariant& value)
    {
        MMSFUNC::MMSAddress address(field, root, path);
        channels.resize(5, 0);
        address.setChVector(channels.data(), 5);
        return field->setPrmFast(value, root, address.addrVector(), address.chVector(), address.vectorLen(), 0, 1, 0,
                                 0, nullptr);
    }
    unsigned int get(MMS::IField* field, const char* root, const char* path, std::vector<unsigned int> channels)
    {
        MMSFUNC::MMSAddress address(field, root, path);
        channels.resize(5, 0);
        address.setChVector(channels.data(), 5);
        JVariant value;
        (void)address.getValue(value);
        return value.toUInt32();
    }
    unsigned int setSetup(const char* path, unsigned int value, std::vector<unsigned int> channels = {})
    {
        return set(setup, "ConsoleSetup", path, channels, JVariant(value));
    }
    unsigned int getSetup(const char* path, std::vector<unsigned int> channels = {})
    {
        return get(setup, "ConsoleSetup", path, channels);
    }
    // DCA membership of an input ("InputChannel"), ST IN or FX return,
    // followed by a rebuild of the DCA lists.
    void assign(const char* module, unsigned int channel, unsigned int dca, unsigned int on)
    {
        const std::string path = std::string(module) + "/DCAGroup/Assign";
        ASSERT_EQ(0u, set(mixing, "Mixing", path.c_str(), {channel, dca, 0}, JVariant(static_cast<unsigned char>(on))) &
                          0x80000000u);
        rebuildDCALists();
    }
    void rebuildDCALists()
    {
        FaderBank::DCAChList& list = FaderBank::DCAChList::getInstance();
        for (unsigned int dca = 0; dca < list.dcaNum(); ++dca) {
            (void)list.updateDCAStripChList(dca);
        }
    }
    // Every DCA assignment off, the fader-bank parameters at their defaults.
    void reset()
    {
        for (unsigned int c = 0; c < 40; ++c) {
            for (unsigned int d = 0; d < 8; ++d) {
                (void)set(mixing, "Mixing", "InputChannel/DCAGroup/Assign", {c, d, 0}, JVariant(static_cast<unsigned char>(0)));
                if (c < 4) {
                    (void)set(mixing, "Mixing", "StInChannel/DCAGroup/Assign", {c, d, 0}, JVariant(static_cast<unsigned char>(0)));
                    (void)set(mixing, "Mixing", "FxRtnChannel/DCAGroup/Assign", {c, d, 0}, JVariant(static_cast<unsigned char>(0)));
                }
            }
        }
        rebuildDCALists();
        (void)setSetup("FaderBank/SelectedBank", 0);
        (void)setSetup("Preference/FaderBank/MemorizeSel", 0);
        for (unsigned int b = 0; b < 5; ++b) {
            (void)setSetup("FaderBank/Bank/SelectedCH", 0, {0, b, 0});
        }
    }

    ~Console()
    {
        (void)MMSFUNC::FieldCollectionForZQ::finalize();
        for (const char* name : {"Mixing", "ConsoleSetup"}) {
            MMS::IField* field = nullptr;
            (void)DeviceControl::MMSInstanceBroker::getInstance().unregisterMmsInstance(&field, name);
            delete field;
        }
    }

private:
    Console()
    {
        (void)oswrap_init();
        m_lock.reset(new DeviceControl::MMSMutex());
        (void)DeviceControl::MMSInstanceBroker::getInstance().initialize(*m_lock, nullptr);
        mixing = build("Mixing", "mms_Mixing.xml");
        setup = build("ConsoleSetup", "mms_ConsoleSetup.xml");
        (void)MMSFUNC::FieldCollectionForZQ::initialize();
        // The DCA lists bind their addresses on first use, after the fields.
        (void)FaderBank::DCAChList::getInstance();
    }

    MMS::IField* build(const char* root, const char* file)
    {
        MMS::Field* field = new MMS::Field(nullptr, m_lock.get(), nullptr, nullptr, nullptr);
        const char* folder = ZQ_DESCRIPTOR_DIR;
        const unsigned int built = MMS::XmlParser::Parse(
            field, "mms_Test", 9, root, static_cast<unsigned int>(std::strlen(root) + 1), folder,
            static_cast<unsigned int>(std::strlen(folder) + 1), file, static_cast<unsigned int>(std::strlen(file) + 1),
            MMS::BUILD_OPTION_FINISH);
        EXPECT_EQ(0u, built & 0x80000000u) << root;
        (void)DeviceControl::MMSInstanceBroker::getInstance().registerMmsInstance(
            field, root, DeviceControl::MMSInstanceBroker::PERMISSION_ALL, 0);
        return field;
    }

    std::unique_ptr<DeviceControl::MMSMutex> m_lock;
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

} // namespace huitest

#endif
