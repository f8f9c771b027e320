// Root: construction, memory, build states, nodes, subscribers, plug-ins.
#include "MMS/Core/Root.h"

#include <cstring>

#include "MMS/Core/Collection.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "TMS/OrderedNotify.h"

namespace MMS {

namespace {
const unsigned int kTypeString = 0x201;
}  // namespace

void Root::initMembers(SharedMemWrapper* nodeMemory, SharedMemWrapper* valueMemory, SharedMemWrapper* taskMemory)
{
    m_flags = 0;
    setStatus(kNotBuilt);
    m_nodeMemory = nodeMemory;
    m_valueMemory = valueMemory;
    m_taskMemory = taskMemory;
    m_topCollection = nullptr;
    m_shapeStamp = 0;
    m_depth = 0;
    m_valueMem = nullptr;
    m_valueMemSize = 0;
    m_setCategoryMem = nullptr;
    m_setCategoryMemSize = 0;
    m_pluginSlots = nullptr;
    m_pluginSlotCount = 0;
    m_pluginCount = 0;
    m_borrowedTree = false;
}

Root::Root(unsigned int* result, SharedMemWrapper* nodeMemory, SharedMemWrapper* valueMemory,
           SharedMemWrapper* taskMemory, const char* topName, unsigned int maxCollections, unsigned int maxParameters,
           unsigned int stringPoolSize)
{
    initMembers(nodeMemory, valueMemory, taskMemory);
    if (result == nullptr) return;
    *result = MMS_E_INTERNAL;
    if (mmsFailed(m_taskList.createMemoryArea(m_taskMemory))) return;
    bool made = false;
    if (mmsFailed(m_nodeCollector.createMemoryArea(&made, m_nodeMemory, maxCollections, maxParameters))) return;
    m_flags = made ? kPooledNodes : 0;
    if (mmsFailed(m_stringPool.createMemoryArea(m_nodeMemory, stringPoolSize))) return;
    if (mmsFailed(createTopCollection(topName))) return;
    setStatus(kBuilding);
    *result = MMS_OK;
}

Root::Root(unsigned int* result, SharedMemWrapper* nodeMemory, SharedMemWrapper* valueMemory,
           SharedMemWrapper* taskMemory, const sharedRootInfo& info)
{
    initMembers(nodeMemory, valueMemory, taskMemory);
    if (result == nullptr) return;
    *result = MMS_E_INTERNAL;
    m_flags = kPooledNodes;
    if (mmsFailed(m_taskList.createMemoryArea(m_taskMemory))) return;
    if (mmsFailed(restoreRoot(info))) return;
    setStatus(kLinkMode);
    *result = MMS_OK;
}

Root::Root(unsigned int* result, SharedMemWrapper* nodeMemory, SharedMemWrapper* valueMemory,
           SharedMemWrapper* taskMemory, const sharedRootInfo& info, unsigned char mode, bool recovery)
{
    initMembers(nodeMemory, valueMemory, taskMemory);
    if (result == nullptr) return;
    *result = MMS_E_INTERNAL;
    m_flags = recovery ? kPooledNodes : kSharedTree;
    if (mmsFailed(jointRoot(info, mode))) return;
    setStatus(kLinkMode);
    *result = MMS_OK;
}

Root::~Root()
{
    // 1. Plug-ins.
    if ((m_flags & kSharedPlugins) == 0) {
        if (m_pluginSlots != nullptr && m_topCollection != nullptr) {
            unsigned int count = 0;
            if (mmsFailed(countCollectionNodes(&count))) count = 0;
            if (count > m_pluginSlotCount) count = m_pluginSlotCount;
            for (unsigned int i = 0; i < count; ++i) (void)Collection::removePlugin(&m_pluginSlots[i]);
        }
        delete[] m_pluginSlots;
    }
    m_pluginSlots = nullptr;
    m_pluginSlotCount = 0;
    m_pluginCount = 0;

    // 2. The tree.
    if ((m_flags & kSharedTree) == 0) {
        releaseTree();
        (void)m_nodeCollector.destroy(m_nodeMemory);
        (void)m_tagInfo.destroy(m_nodeMemory);
        (void)m_stringPool.destroy(m_nodeMemory);
    }
    m_topCollection = nullptr;
    m_shapeStamp = 0;

    // 3. Values.
    if ((m_flags & kSharedValues) == 0 && m_valueMem != nullptr && m_valueMemory != nullptr)
        (void)m_valueMemory->free(m_valueMem);
    m_valueMem = nullptr;

    // 4. Set tags and subscribers.
    if ((m_flags & kSharedTasks) == 0) {
        if (m_setCategoryMem != nullptr && m_taskMemory != nullptr) (void)m_taskMemory->free(m_setCategoryMem);
        (void)m_taskList.clear(m_taskMemory);
    }
    m_setCategoryMem = nullptr;
}

void Root::releaseTree()
{
    if (m_topCollection == nullptr || m_borrowedTree) return;
    if ((m_flags & kPooledNodes) != 0) {
        (void)m_topCollection->releaseItems(m_nodeMemory);
    } else {
        (void)m_topCollection->release(m_nodeMemory);
    }
    m_topCollection = nullptr;
    m_shapeStamp = 0;
}

// ---------------------------------------------------------------------------
// Build states

unsigned int Root::createTopCollection(const char* name)
{
    if (m_topCollection != nullptr) return MMS_E_EXIST;
    Collection* top = nullptr;
    unsigned int result = createCollection(&top, name, 1);
    if (mmsFailed(result)) return result;
    m_topCollection = top;
    m_shapeStamp = 0;
    return MMS_OK;
}

unsigned int Root::getStatus(unsigned char* status)
{
    if (status == nullptr) return MMS_E_PARAM;
    *status = m_status;
    return MMS_OK;
}

unsigned int Root::linkBuild(unsigned char setDefaults)
{
    if (m_status == kBuilding) {
        unsigned int result = memoryBuilder(setDefaults);
        if (!mmsFailed(result) || result == MMS_E_PARTIAL) setStatus(kLinkMode);
        return result;
    }
    if (m_status == kLinkMode) return MMS_OK;
    return MMS_E_STATUS;
}

unsigned int Root::finishBuild(unsigned char setDefaults)
{
    if (m_status == kBuilding) {
        unsigned int result = memoryBuilder(setDefaults);
        if (!mmsFailed(result) || result == MMS_E_PARTIAL) setStatus(kReady);
        return result;
    }
    if (m_status == kLinkMode) {
        setStatus(kReady);
        return MMS_OK;
    }
    if (m_status == kReady) return MMS_R_FOUND;
    return MMS_E_STATUS;
}

unsigned int Root::memoryBuilder(unsigned char setDefaults)
{
    if (m_topCollection == nullptr) return MMS_E_INTERNAL;
    unsigned int valueBytes = 0, dirtyBits = 0, importBits = 0, serNums = 0, tagBytes = 0, scalars = 0;
    unsigned int result = m_topCollection->setMemAddrInfo(&valueBytes, &dirtyBits, &importBits, &serNums, &tagBytes,
                                                          &scalars, 0, 0, 0, 0, 0, 0);
    if (mmsFailed(result)) return MMS_E_INTERNAL;
    m_depth = m_topCollection->getDepth();

    result = createMainMemoryPool(valueBytes, mmsLinkDirtyMemorySize(dirtyBits), mmsLinkDirtyMemorySize(importBits),
                                  dirtyBits);
    if (mmsFailed(result)) return MMS_E_INTERNAL;

    if (mmsFailed(m_tagInfo.createMemoryArea(m_nodeMemory, tagBytes))) return MMS_E_INTERNAL;
    if (mmsFailed(m_topCollection->setImportTags(m_tagInfo.getTagInfoPointer(), 0))) return MMS_E_INTERNAL;
    (void)m_tagInfo.createMD5();

    unsigned int collections = 0, parameters = 0;
    if (mmsFailed(m_topCollection->getCollNodeNum(&collections, &parameters, 0, 0, 1))) return MMS_E_INTERNAL;
    if (mmsFailed(createPluginList(collections))) return MMS_E_INTERNAL;

    if (setDefaults != 0) {
        result = m_topCollection->setDefaultPrms(m_valueMem, &m_stringPool, 0);
        if (mmsFailed(result)) return MMS_E_PARTIAL;
    }
    return MMS_OK;
}

unsigned int Root::createMainMemoryPool(unsigned int valueBytes, unsigned int dirtySize, unsigned int importFlagSize,
                                        unsigned int setCategorySize)
{
    if (m_nodeMemory == nullptr || m_valueMemory == nullptr || m_taskMemory == nullptr) return MMS_E_INTERNAL;
    if (valueBytes == 0 || dirtySize == 0 || importFlagSize == 0 || setCategorySize == 0) return MMS_E_PARAM;
    // A second run (after a failed build) must not leak the first one's memory.
    if (m_valueMem != nullptr || m_setCategoryMem != nullptr) return MMS_E_EXIST;
    m_valueMemSize = valueBytes;
    m_setCategoryMemSize = setCategorySize;
    m_valueMem = static_cast<unsigned char*>(m_valueMemory->malloc(valueBytes));
    if (m_valueMem == nullptr) return MMS_E_NOMEM;
    std::memset(m_valueMem, 0, valueBytes);
    unsigned int result = m_taskList.setDirtySize(dirtySize);
    if (mmsFailed(result)) return result;
    result = m_taskList.setImportFlagSize(importFlagSize);
    if (mmsFailed(result)) return result;
    m_setCategoryMem = static_cast<unsigned char*>(m_taskMemory->malloc(setCategorySize));
    if (m_setCategoryMem == nullptr) return MMS_E_NOMEM;
    std::memset(m_setCategoryMem, 0, setCategorySize);
    return MMS_OK;
}

unsigned int Root::createPluginList(unsigned int collectionCount)
{
    if (collectionCount == 0) return MMS_OK;
    if ((m_flags & kSharedPlugins) == 0) delete[] m_pluginSlots;
    m_pluginSlots = nullptr;
    m_pluginSlotCount = 0;
    m_flags = static_cast<unsigned char>(m_flags & ~kSharedPlugins);
    m_pluginSlots = new (std::nothrow) ProcessOption[collectionCount];
    if (m_pluginSlots == nullptr) return MMS_E_NOMEM;
    m_pluginSlotCount = collectionCount;
    return MMS_OK;
}

unsigned int Root::countCollectionNodes(unsigned int* count)
{
    if (m_topCollection == nullptr) return MMS_E_INTERNAL;
    unsigned int collections = 0, parameters = 0;
    unsigned int result = m_topCollection->getCollNodeNum(&collections, &parameters, 0, 0, 0);
    if (mmsFailed(result)) return result;
    *count = collections;
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Descriptor name and version

unsigned int Root::setDescName(const char* name)
{
    if (m_status != kBuilding) return MMS_E_STATUS;
    return m_tagInfo.setProjectName(name);
}

unsigned int Root::getDescName(char* out)
{
    if (m_status != kReady) return MMS_E_STATUS;
    if (out == nullptr) return MMS_E_PARAM;
    return m_tagInfo.getProjectName(out);
}

unsigned int Root::setDescVersion(const char* version)
{
    if (m_status != kBuilding) return MMS_E_STATUS;
    return m_tagInfo.setProjectVersion(version);
}

unsigned int Root::getDescVersion(char* out)
{
    if (m_status != kReady) return MMS_E_STATUS;
    if (out == nullptr) return MMS_E_PARAM;
    return m_tagInfo.getProjectVersion(out);
}

// ---------------------------------------------------------------------------
// Building nodes

unsigned int Root::createCollection(Collection** out, const char* name, unsigned int arraySize)
{
    if (out == nullptr) return MMS_E_PARAM;
    *out = m_nodeCollector.create(name, arraySize);
    return (*out == nullptr) ? MMS_E_NOMEM : MMS_OK;
}

unsigned int Root::createParameter(Parameter** out, const char* name, unsigned int arraySize, unsigned int type,
                                   JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step,
                                   JVariant* nominal, unsigned int unitOffset, unsigned int unitLength,
                                   unsigned int scaling, unsigned int kind)
{
    if (out == nullptr) return MMS_E_PARAM;
    *out = m_nodeCollector.create(name, arraySize, type, minimum, maximum, defaultValue, step, nominal, unitOffset,
                                  unitLength, scaling, kind);
    return (*out == nullptr) ? MMS_E_NOMEM : MMS_OK;
}

unsigned int Root::convertStringOffset(JVariant& offset, JVariant* text, JVariant* maximum)
{
    offset.setUInt32(0);
    bool ok = false;
    unsigned int room = (maximum != nullptr) ? maximum->toUInt32(&ok) : 0;
    if (maximum == nullptr || !ok) return MMS_OK;
    const char* str = (text != nullptr) ? text->toString() : nullptr;
    unsigned int poolOffset = 0, length = 0;
    if (mmsFailed(m_stringPool.createStringPool(&poolOffset, &length, str, room, false))) return MMS_E_PARAM;
    offset.setUInt32(poolOffset);
    return MMS_OK;
}

unsigned int Root::addCollectionFast(unsigned int* index, const unsigned int* nodeIndex, unsigned int depth,
                                     const char* name, unsigned int arraySize)
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    if (m_status != kBuilding || m_topCollection == nullptr) return MMS_E_STATUS;
    Collection* node = nullptr;
    unsigned int result = createCollection(&node, name, arraySize);
    if (mmsFailed(result)) return result;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    result = m_topCollection->addCollection(index, m_nodeMemory, node, &address, 0);
    if (mmsFailed(result)) {
        if (m_nodeCollector.removeLastItem(m_nodeMemory) == MMS_R_FOUND) (void)node->release(m_nodeMemory);
    }
    return result;
}

unsigned int Root::addCollection(unsigned int* index, const char* address, unsigned int length, const char* name,
                                 unsigned int arraySize)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return addCollectionFast(index, nodes, depth, name, arraySize);
}

unsigned int Root::addPrmFast(unsigned int* index, const unsigned int* nodeIndex, unsigned int depth,
                              const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum,
                              JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal,
                              const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind)
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    if (m_status != kBuilding || m_topCollection == nullptr) return MMS_E_STATUS;

    unsigned int unitOffset = 0, unitLength = 0;
    if (unit != nullptr && unitSize != 0) {
        if (mmsFailed(m_stringPool.createStringPool(&unitOffset, &unitLength, unit, unitSize, true)))
            return MMS_E_NOMEM;
    }

    JVariant defOffset;
    JVariant nomOffset;
    if (type == kTypeString) {
        if (defaultValue != nullptr) {
            if (mmsFailed(convertStringOffset(defOffset, defaultValue, maximum))) return MMS_E_PARAM;
            defaultValue = &defOffset;
        }
        if (nominal != nullptr) {
            if (mmsFailed(convertStringOffset(nomOffset, nominal, maximum))) return MMS_E_PARAM;
            nominal = &nomOffset;
        }
    }

    Parameter* node = nullptr;
    unsigned int result = createParameter(&node, name, arraySize, type, minimum, maximum, defaultValue, step, nominal,
                                          unitOffset, unitLength, scaling, kind);
    if (mmsFailed(result)) return result;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    result = m_topCollection->addPrm(index, m_nodeMemory, node, &address, 0);
    if (mmsFailed(result)) {
        if (m_nodeCollector.removeLastItem(m_nodeMemory) == MMS_R_FOUND) (void)node->release();
    }
    return result;
}

unsigned int Root::addPrm(unsigned int* index, const char* address, unsigned int length, const char* name,
                          unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum,
                          JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit,
                          unsigned int unitSize, unsigned int scaling, unsigned int kind)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return addPrmFast(index, nodes, depth, name, arraySize, type, minimum, maximum, defaultValue, step, nominal, unit,
                      unitSize, scaling, kind);
}

unsigned int Root::delCollectionFast(const unsigned int* nodeIndex, unsigned int depth)
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    return (m_status == kBuilding) ? MMS_E_NOTSUPPORT : MMS_E_STATUS;
}

unsigned int Root::delCollection(const char* address, unsigned int length)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return delCollectionFast(nodes, depth);
}

unsigned int Root::delPrmFast(const unsigned int* nodeIndex, unsigned int depth)
{
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    return (m_status == kBuilding) ? MMS_E_NOTSUPPORT : MMS_E_STATUS;
}

unsigned int Root::delPrm(const char* address, unsigned int length)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return delPrmFast(nodes, depth);
}

// ---------------------------------------------------------------------------
// Subscribers

unsigned int Root::subscribe(unsigned int kind, unsigned int taskId, unsigned int areaCount)
{
    return m_taskList.append(m_taskMemory, kind, taskId, areaCount);
}

unsigned int Root::unsubscribe(unsigned int taskId)
{
    (void)m_taskList.erase(m_taskMemory, taskId);
    return MMS_OK;
}

unsigned int Root::exchangeSettingDirtyArea(unsigned int taskId) { return m_taskList.exchangeSettingDirtyArea(taskId); }

unsigned int Root::exchangeGettingDirtyArea(unsigned int taskId) { return m_taskList.exchangeGettingDirtyArea(taskId); }

unsigned int Root::raiseDirtyFlag(unsigned int taskId) { return m_taskList.setDirtyFlag(taskId); }

unsigned int Root::clearDirtyFlag(unsigned int taskId) { return m_taskList.resetDirtyFlag(taskId); }

unsigned int Root::getTaskList(T_TASK_LIST* list)
{
    if (list == nullptr) return MMS_E_PARAM;
    list->origin = reinterpret_cast<unsigned char*>(m_taskList.getListOrigin());
    list->offset = (list->origin != nullptr) ? m_taskList.getFrontTaskItem() : 0;
    return MMS_OK;
}

unsigned int Root::getTransactionDirty(unsigned char* dirty, unsigned int taskId)
{
    if (m_status != kReady) return MMS_E_STATUS;
    if (dirty == nullptr) return MMS_E_PARAM;
    return m_taskList.getTransactionDirty(dirty, taskId);
}

unsigned int Root::attachOrderedNotify(void* setter)
{
    if (m_status != kReady) return MMS_E_STATUS;
    unsigned int result = m_orderedNotify.attach(static_cast<OrderedNotify::ISetOrderedNotify*>(setter));
    return mmsFailed(result) ? 2u : MMS_OK;
}

// ---------------------------------------------------------------------------
// Plug-ins

unsigned int Root::appendPluginFast(ILinkPlugin* plugin, const unsigned int* nodeIndex, unsigned int depth)
{
    if (m_status != kLinkMode || m_topCollection == nullptr) return MMS_E_STATUS;
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    if (m_pluginSlots == nullptr) return MMS_E_INTERNAL;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    unsigned int result = m_topCollection->appendPlugin(plugin, &address, 0, m_pluginSlots, &m_stringPool);
    if (!mmsFailed(result)) ++m_pluginCount;
    return result;
}

unsigned int Root::appendPlugin(ILinkPlugin* plugin, const char* address, unsigned int length)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return appendPluginFast(plugin, nodes, depth);
}

unsigned int Root::removePluginFast(const unsigned int* nodeIndex, unsigned int depth)
{
    if (m_status != kLinkMode || m_topCollection == nullptr) return MMS_E_STATUS;
    if (nodeIndex == nullptr && depth > 0) return MMS_E_PARAM;
    if (m_pluginSlots == nullptr) return MMS_E_INTERNAL;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    ILinkPlugin* attached = nullptr;
    unsigned int result = m_topCollection->getPlugin(&attached, &address, 0, m_pluginSlots);
    if (mmsFailed(result)) return result;
    // An empty slot: nothing to detach, and the count must not move.
    if (attached == nullptr) return MMS_R_FOUND;
    result = m_topCollection->removePlugin(&address, 0, m_pluginSlots);
    if (!mmsFailed(result) && m_pluginCount > 0) --m_pluginCount;
    return result;
}

unsigned int Root::removePlugin(const char* address, unsigned int length)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return removePluginFast(nodes, depth);
}

unsigned int Root::getPluginFast(ILinkPlugin** plugin, const unsigned int* nodeIndex, unsigned int depth)
{
    if ((m_status != kLinkMode && m_status != kReady) || m_topCollection == nullptr) return MMS_E_STATUS;
    if (plugin == nullptr || (nodeIndex == nullptr && depth > 0)) return MMS_E_PARAM;
    if (m_pluginSlots == nullptr) return MMS_E_INTERNAL;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return m_topCollection->getPlugin(plugin, &address, 0, m_pluginSlots);
}

unsigned int Root::getPlugin(ILinkPlugin** plugin, const char* address, unsigned int length)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return getPluginFast(plugin, nodes, depth);
}

// ---------------------------------------------------------------------------
// Whole-root facts

unsigned int Root::getDepth(unsigned int* depth)
{
    if (!readyWithTop()) return MMS_E_STATUS;
    if (depth == nullptr) return MMS_E_PARAM;
    *depth = m_depth;
    return MMS_OK;
}

unsigned int Root::getUuid(char* out)
{
    if (!readyWithTop()) return MMS_E_STATUS;
    if (out == nullptr) return MMS_E_PARAM;
    return m_tagInfo.getUuid(out);
}

unsigned int Root::getPrmNum(unsigned int* count)
{
    if (!readyWithTop()) return MMS_E_STATUS;
    if (count == nullptr) return MMS_E_PARAM;
    unsigned long long total = static_cast<unsigned long long>(m_topCollection->getArraySize()) *
                               m_topCollection->getSerNumMemAddr().stride;
    *count = total > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<unsigned int>(total);
    return MMS_OK;
}

unsigned int Root::getNodeAddrNum(unsigned int* collections, unsigned int* parameters)
{
    if (!readyWithTop()) return MMS_E_STATUS;
    const unsigned char* area = m_tagInfo.getTagInfoPointer();
    unsigned int size = m_tagInfo.getTagInfoSize();
    if (area == nullptr) return MMS_E_INTERNAL;
    unsigned int colls = 0, prms = 0, pos = 0;
    unsigned int result = MMS_OK;
    while (pos < size) {
        unsigned int rest = size - pos;
        unsigned int length = 0;
        bool collection = false;
        if (rest >= 4 && std::memcmp(area + pos, "COL", 3) == 0) {
            length = area[pos + 3];
            collection = true;
        } else if (rest >= 3 && std::memcmp(area + pos, "PR", 2) == 0) {
            length = area[pos + 2];
        } else {
            result = MMS_E_NOTEXIST;
            break;
        }
        // A zero length would never move on.
        if (length == 0 || length > rest) {
            result = MMS_E_NOTEXIST;
            break;
        }
        if (collection) {
            ++colls;
        } else {
            ++prms;
        }
        pos += length;
    }
    if (collections != nullptr) *collections = colls;
    if (parameters != nullptr) *parameters = prms;
    return result;
}

}  // namespace MMS
