#include "TavrinGUI/TavrinSceneFacade.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "MMSFunc/mmsf_ISceneList.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinDeviceControlThread.h"

namespace TAVRIN {

MMSFUNC::ISceneList* getSceneList(const std::string& sceneNumber)
{
    if (sceneNumber.empty()) {
        return nullptr;
    }
    switch (sceneNumber[0]) {
    case 'A':
    case 'a':
        return TavrinDeviceControlThread::sceneList(0);
    case 'B':
    case 'b':
        return TavrinDeviceControlThread::sceneList(1);
    default:
        return nullptr;
    }
}

TavrinSceneFacade::Cache::Cache(TavrinSceneFacade& facade, ModelFramework::IModelDataCollection& collection,
                                const char* address)
    : m_facade(facade), m_data(nullptr)
{
    ModelFramework::IModelData* data = nullptr;
    if (collection.getModelData(data, address, std::strlen(address)) != 0 || data == nullptr) {
        return;
    }
    if (static_cast<int>(data->registerObserver(*this)) < 0) {
        data->release();
        return;
    }
    m_data = data;
    m_value = m_data->value(false, nullptr, nullptr);
}

TavrinSceneFacade::Cache::~Cache()
{
    if (m_data != nullptr) {
        m_data->unregisterObserver(*this);
        m_data->release();
    }
}

unsigned int TavrinSceneFacade::Cache::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    m_value = data.value(false, nullptr, nullptr);
    return m_facade.notify();
}

TavrinSceneFacade* TavrinSceneFacade::getInstance()
{
    static TavrinSceneFacade instance;
    return &instance;
}

unsigned int TavrinSceneFacade::initialize(ModelFramework::IModelDataCollection& collection)
{
    finalize();
    m_editFlag = new (std::nothrow) Cache(*this, collection, "/Setup/Scene:0/EditFlag:0");
    m_lastScene = new (std::nothrow) Cache(*this, collection, "/Setup/Scene:0/LastScene:0");
    m_selectedScene = new (std::nothrow) Cache(*this, collection, "/ConsoleSetup/Scene:0/SelectedScene:0");
    m_collection = &collection;
    return 0;
}

unsigned int TavrinSceneFacade::finalize()
{
    for (Cache** cache : {&m_editFlag, &m_lastScene, &m_selectedScene}) {
        delete *cache;
        *cache = nullptr;
    }
    return 0;
}

unsigned int TavrinSceneFacade::registCallback(ICallback& callback)
{
    if (std::find(m_callbacks.begin(), m_callbacks.end(), &callback) != m_callbacks.end()) {
        return 0x80000000u;
    }
    m_callbacks.push_back(&callback);
    return 0;
}

unsigned int TavrinSceneFacade::unregistCallback(ICallback& callback)
{
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), &callback), m_callbacks.end());
    return 0;
}

unsigned int TavrinSceneFacade::notify()
{
    // A callback may unregister itself while it is told.
    const std::vector<ICallback*> callbacks = m_callbacks;
    for (ICallback* callback : callbacks) {
        if (callback != nullptr &&
            std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end()) {
            callback->notifySceneRefresh();
        }
    }
    return 0;
}

std::string TavrinSceneFacade::textOf(const Cache* cache)
{
    if (cache == nullptr) {
        return std::string();
    }
    bool ok = false;
    const char* text = cache->dataCache().toString(&ok);
    return ok && text != nullptr ? std::string(text) : std::string();
}

bool TavrinSceneFacade::editFlag() const
{
    return m_editFlag != nullptr && m_editFlag->dataCache().toUInt32() != 0;
}

bool TavrinSceneFacade::isValid(const std::string& sceneNumber) const
{
    MMSFUNC::ISceneList* list = getSceneList(sceneNumber);
    return list != nullptr && list->find(sceneNumber.c_str()).isValid();
}

bool TavrinSceneFacade::readInfo(const std::string& sceneNumber, const char* name, JVariant& value)
{
    MMSFUNC::ISceneList* list = getSceneList(sceneNumber);
    if (list == nullptr) {
        return false;
    }
    const MMSFUNC::ListItemHandle handle = list->find(sceneNumber.c_str());
    if (!handle.isValid()) {
        return false;
    }
    return static_cast<int>(list->getInfoPrm(handle, name, nullptr, 0, value, 0)) >= 0;
}

bool TavrinSceneFacade::isLock(const std::string& sceneNumber) const
{
    JVariant value;
    return readInfo(sceneNumber, "Info/Protect", value) && value.toInt32() != 0;
}

unsigned int TavrinSceneFacade::sceneTitle(const std::string& sceneNumber, std::string& title) const
{
    title.clear();
    JVariant value;
    if (!readInfo(sceneNumber, "Info/Title", value) || value.toString() == nullptr) {
        return 0x80000000u;
    }
    title = value.toString();
    return 0;
}

unsigned int TavrinSceneFacade::sceneComment(const std::string& sceneNumber, std::string& comment) const
{
    comment.clear();
    JVariant value;
    if (!readInfo(sceneNumber, "Info/Comment", value) || value.toString() == nullptr) {
        return 0x80000000u;
    }
    comment = value.toString();
    return 0;
}

unsigned int TavrinSceneFacade::getSceneParams(const std::string& sceneNumber, std::string& title,
                                               std::string& comment, bool& protect) const
{
    title.clear();
    comment.clear();
    protect = false;
    JVariant t, c, p;
    if (!readInfo(sceneNumber, "Info/Title", t) || !readInfo(sceneNumber, "Info/Comment", c) ||
        !readInfo(sceneNumber, "Info/Protect", p) || t.toString() == nullptr || c.toString() == nullptr) {
        return 0x80000000u;
    }
    title = t.toString();
    comment = c.toString();
    protect = p.toInt32() != 0;
    return 0;
}

}  // namespace TAVRIN
