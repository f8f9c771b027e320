// The console's real fields for the scene tests: every field of the family
// built once per process from the descriptors, lent by the broker and
// shared through the family's field collection.
#ifndef MMSFUNC_TESTS_SCENETESTSUPPORT_H
#define MMSFUNC_TESTS_SCENETESTSUPPORT_H

#include "MMSFuncTestSupport.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace scenetest {

inline std::string descriptorFolder(const char*)
{
    return ZQ_DESCRIPTOR_DIR;
}

inline std::string descriptorText(const char* name)
{
    const std::vector<unsigned char> bytes =
        mmsftest::readFile(std::string(ZQ_DESCRIPTOR_DIR) + "/mms_" + name + ".xml");
    return std::string(bytes.begin(), bytes.end());
}

// Hands the fields back and deletes them when the process ends.
inline void releaseConsoleFields()
{
    (void)MMSFUNC::FieldCollectionForZQ::finalize();
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    for (const MMSFUNC::FieldInfo& info : MMSFUNC::FieldCollectionForZQ::m_FieldInfo) {
        MMS::IField* field = nullptr;
        if (broker.unregisterMmsInstance(&field, info.name) == 0) {
            delete field;
        }
    }
}

// Registers the eighteen fields once and fills the family's collection.
inline bool consoleFields()
{
    static const bool ready = [] {
        (void)oswrap_init();
        MMSFUNC::FieldFactory::setDefaultFolderFunction(descriptorFolder);
        static DeviceControl::MMSMutex lock;
        DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
        (void)broker.initialize(lock, nullptr);
        for (const MMSFUNC::FieldInfo& info : MMSFUNC::FieldCollectionForZQ::m_FieldInfo) {
            const std::string text = descriptorText(info.name);
            MMS::IField* field = mmsftest::makeField(text.c_str(), info.name);
            if (field == nullptr || broker.registerMmsInstance(field, info.name,
                                                               DeviceControl::MMSInstanceBroker::PERMISSION_ALL,
                                                               0) != 0) {
                return false;
            }
        }
        (void)std::atexit(releaseConsoleFields);
        return MMSFUNC::FieldCollectionForZQ::initialize() == 0;
    }();
    return ready;
}

inline MMS::IField* field(unsigned int index)
{
    return MMSFUNC::FieldCollectionForZQ().field(index);
}

inline unsigned int getU(unsigned int fieldIndex, const char* text, std::vector<unsigned int> channels = {})
{
    return mmsftest::get(field(fieldIndex), text, channels).toUInt32();
}

inline int getI(unsigned int fieldIndex, const char* text, std::vector<unsigned int> channels = {})
{
    return mmsftest::get(field(fieldIndex), text, channels).toInt32();
}

inline unsigned int put(unsigned int fieldIndex, const char* text, const JVariant& value,
                        std::vector<unsigned int> channels = {})
{
    MMSFUNC::MMSAddress a = mmsftest::address(field(fieldIndex), text, channels);
    return a.setValue(value);
}

// Puts every parameter of the scene fields and the bank lists back to its
// descriptor default.
inline void resetFields()
{
    const unsigned int fields[] = {0, 1, 2, 3, 10, 11, 12};
    for (unsigned int index : fields) {
        (void)field(index)->setDefaultPrms(nullptr, 0, 0, 0);
    }
}

} // namespace scenetest

#endif
