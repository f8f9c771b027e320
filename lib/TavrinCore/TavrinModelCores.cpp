#include "TavrinCore/TavrinModelCores.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/ModelCoreCollection.h"

#include <new>
#include <string>

namespace TAVRIN {

TavrinModelCores::TavrinModelCores(ModelFramework::ModelCoreCollection& collection)
    : m_collection(collection), m_cores()
{
}

TavrinModelCores::~TavrinModelCores()
{
    (void)release();
}

unsigned int TavrinModelCores::build(unsigned int subscriber,
                                     const std::function<void(ModelFramework::ModelCore&)>& made)
{
    unsigned int result = 0;
    MMSFUNC::FieldCollectionForZQ fields;
    for (unsigned int index = 0; index < CORE_NUM; ++index) {
        MMS::IField* field = fields.field(index);
        if (field == nullptr || m_cores[index] != nullptr) {
            continue;
        }
        m_cores[index] = new (std::nothrow) ModelFramework::ModelCore(*field, true, nullptr, subscriber);
        if (m_cores[index] == nullptr) {
            result = 0x80000000u;
            continue;
        }
        const std::string name = std::string("/") + TavrinFacadeCollection::getFacadeName(index);
        (void)m_collection.addModelName(name.c_str());
        (void)m_collection.installModel(*m_cores[index], name.c_str());
        if (made) {
            made(*m_cores[index]);
        }
    }
    return result;
}

unsigned int TavrinModelCores::release()
{
    for (ModelFramework::ModelCore*& core : m_cores) {
        if (core != nullptr) {
            (void)m_collection.uninstallModel(*core);
            delete core;
            core = nullptr;
        }
    }
    return 0;
}

unsigned int TavrinModelCores::notifyAll()
{
    for (ModelFramework::ModelCore* core : m_cores) {
        if (core != nullptr) {
            (void)core->notify();
        }
    }
    return 0;
}

}  // namespace TAVRIN
