// The console's eighteen fields built from the descriptor files of a
// folder, registered with the broker and lent to the family's collection;
// for tests, benchmarks and fuzzers that need the real tree.
#ifndef MMSFUNC_TESTS_CONSOLEFIELDS_H
#define MMSFUNC_TESTS_CONSOLEFIELDS_H

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "oswrap/oswrap.h"

namespace consolefields {

// Hands the fields back and deletes them.
inline void release()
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

// Once per process; the fields go again when it ends. `folder` answers
// the descriptor folder (also for the scene information factory).
inline bool build(MMSFUNC::FieldFactory::FolderFunction folder)
{
    static const bool ready = [folder] {
        (void)oswrap_init();
        MMSFUNC::FieldFactory::setDefaultFolderFunction(folder);
        static DeviceControl::MMSMutex lock;
        DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
        (void)broker.initialize(lock, nullptr);
        for (const MMSFUNC::FieldInfo& info : MMSFUNC::FieldCollectionForZQ::m_FieldInfo) {
            std::ifstream in(folder(nullptr) + "/mms_" + info.name + ".xml", std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            MMS::Field* field = new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr);
            if (field == nullptr ||
                (MMS::XmlParser::Parse(field, "mms_Console", 12, info.name,
                                       static_cast<unsigned int>(std::strlen(info.name) + 1), text.c_str(),
                                       static_cast<unsigned int>(text.size() + 1), MMS::BUILD_OPTION_FINISH) &
                 0x80000000u) != 0 ||
                broker.registerMmsInstance(field, info.name, DeviceControl::MMSInstanceBroker::PERMISSION_ALL, 0) !=
                    0) {
                delete field;
                return false;
            }
        }
        (void)std::atexit(release);
        return MMSFUNC::FieldCollectionForZQ::initialize() == 0;
    }();
    return ready;
}

} // namespace consolefields

#endif
