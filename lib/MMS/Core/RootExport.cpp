// Root: export and import of tagged data, sharing, value copies, restoring
// and joining.
#include <cstdlib>
#include <cstring>

#include "MMS/Core/Collection.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Root.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "MMS/Core/TaskItemList.h"

namespace MMS {

namespace {
const unsigned int kHeaderSize = MMS_EXPORT_HEADER_SIZE;

// Collects the dirty bits an import raises and has them marked a batch at a
// time: one walk over the subscribers per batch instead of per bit. Nothing
// reads the dirty areas while an import runs.
class BatchedDirtyBits : public IDirtyFlagHolder {
public:
    explicit BatchedDirtyBits(IDirtyFlagHolder* target) : m_pTarget(target), m_Count(0) {}
    ~BatchedDirtyBits() override { flush(); }
    BatchedDirtyBits(const BatchedDirtyBits&) = delete;
    BatchedDirtyBits& operator=(const BatchedDirtyBits&) = delete;

    unsigned int set(unsigned int bit) override
    {
        if (m_Count == kBatch) {
            flush();
        }
        m_Bits[m_Count++] = bit;
        return MMS_OK;
    }
    unsigned int setImportFlag(unsigned int bit) override { return m_pTarget->setImportFlag(bit); }
    unsigned int setImportSearcher(unsigned int bit) override { return m_pTarget->setImportSearcher(bit); }
    unsigned char* changeMap(unsigned int* bitCount) override { return m_pTarget->changeMap(bitCount); }
    unsigned int publishMap(unsigned int firstBit, unsigned int endBit) override
    {
        return m_pTarget->publishMap(firstBit, endBit);
    }
    void flush()
    {
        if (m_Count != 0) {
            (void)m_pTarget->setBits(m_Bits, m_Count);
            m_Count = 0;
        }
    }

private:
    static const unsigned int kBatch = 256;
    IDirtyFlagHolder* m_pTarget;
    unsigned int m_Count;
    unsigned int m_Bits[kBatch];
};
}  // namespace

// ---------------------------------------------------------------------------
// Export

unsigned int Root::getExportDataSizeFast(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth,
                                         unsigned char wholeArray)
{
    if ((nodeIndex == nullptr && depth > 0) || size == nullptr) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    unsigned int bytes = 0;
    unsigned int result = m_topCollection->getExportDataSize(&bytes, &address, 0, wholeArray);
    if (mmsFailed(result)) return result;
    if (bytes > 0xFFFFFFFFu - kHeaderSize) return MMS_E_PARAM;
    *size = bytes + kHeaderSize;
    return MMS_OK;
}

unsigned int Root::getExportDataSize(unsigned int* size, const char* address, unsigned int length,
                                     unsigned char wholeArray)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length);
    if (mmsFailed(result)) return result;
    return getExportDataSizeFast(size, nodes, depth, wholeArray);
}

unsigned int Root::exportDataFast(void* buffer, unsigned int* size, unsigned char* setTag, unsigned int capacity,
                                  const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                  unsigned char wholeArray, unsigned char clearDirty, unsigned char clearImport,
                                  unsigned char byteOrder, unsigned int taskId)
{
    if (((nodeIndex == nullptr || chIndex == nullptr) && depth > 0) || buffer == nullptr || size == nullptr)
        return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    unsigned char* dirty = m_taskList.getTaskDirtyMem(taskId);
    unsigned char* searcher = m_taskList.getTaskImportSearcherMem(taskId);
    unsigned char* flags = m_taskList.getTaskImportFlagMem(taskId);
    if (capacity < kHeaderSize) return MMS_E_PARAM;
    unsigned char* tagArea = m_tagInfo.getTagInfoPointer();
    if (tagArea == nullptr) return MMS_E_INTERNAL;

    // An unknown subscriber has nothing to clear.
    unsigned char clearDirtyNow = (dirty != nullptr) ? clearDirty : 0;
    unsigned char clearImportNow = (searcher != nullptr && flags != nullptr) ? clearImport : 0;
    unsigned char* out = static_cast<unsigned char*>(buffer);
    T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    unsigned int tagBytes = 0, valueBytes = 0;
    unsigned int result = m_topCollection->exportData(out + kHeaderSize, &tagBytes, &valueBytes, setTag,
                                                      capacity - kHeaderSize, &address, 0, wholeArray, clearDirtyNow,
                                                      clearImportNow, byteOrder, m_valueMem, dirty, 0, searcher,
                                                      flags, 0, m_setCategoryMem, tagArea);
    if (mmsFailed(result)) return result;
    unsigned long long total = static_cast<unsigned long long>(kHeaderSize) + tagBytes + valueBytes;
    if (total > capacity) return MMS_E_PARAM;
    result = m_tagInfo.getExportTagInfo(out, tagBytes, valueBytes, byteOrder);
    if (mmsFailed(result)) return result;
    *size = static_cast<unsigned int>(total);
    return result;
}

unsigned int Root::exportData(void* buffer, unsigned int* size, unsigned char* setTag, unsigned int capacity,
                              const char* address, unsigned int length, const unsigned int* chIndex,
                              unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty,
                              unsigned char clearImport, unsigned char byteOrder, unsigned int taskId)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length, chCount);
    if (mmsFailed(result)) return result;
    return exportDataFast(buffer, size, setTag, capacity, nodes, chIndex, depth, wholeArray, clearDirty, clearImport,
                          byteOrder, taskId);
}

// ---------------------------------------------------------------------------
// Import

unsigned int Root::importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                                  const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                  unsigned char setTag, unsigned char markOwn, unsigned char option,
                                  unsigned int taskId, const ISetChecker* checker)
{
    if (data == nullptr || size == 0) return MMS_E_PARAM;
    if (depth != 0 && (nodeIndex == nullptr || chIndex == nullptr)) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;

    bool sameLayout = false;
    unsigned char* tags = nullptr;
    unsigned char* values = nullptr;
    unsigned int tagSize = 0, valueSize = 0;
    unsigned char flag = 0;
    unsigned int result = m_tagInfo.readImportData(&sameLayout, &tags, &tagSize, &values, &valueSize, &flag, data, size);
    if (mmsFailed(result)) return result;
    result = CollectionTagInfo::endianCnvOfImportData(tags, tagSize, values, valueSize, flag);
    if (mmsFailed(result)) return result;

    const unsigned char* filterValues = nullptr;
    unsigned int filterValueSize = 0;
    if (filter != nullptr) {
        if (mmsFailed(m_tagInfo.readImportFilterData(&filterValues, &filterValueSize, filter, filterSize)))
            return MMS_E_PARAM;
        if (filterValueSize != 0 && filterValueSize != m_valueMemSize) return MMS_E_PARAM;
        if (filterValueSize == 0) filterValues = nullptr;
    }
    unsigned char* tagArea = m_tagInfo.getTagInfoPointer();
    if (tagArea == nullptr) return MMS_E_INTERNAL;

    unsigned int mode = (option & 0x01) != 0 ? 2u : 0u;
    DirtyFlagHolder holder(&m_taskList, mode, markOwn, taskId);
    (void)holder.changeLocalFlagMode(true);
    T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    BatchedDirtyBits batch(&holder);
    result = m_topCollection->importData(sameLayout ? 1 : 0, &address, 0, setTag, tags, tagSize, values, valueSize,
                                         checker, m_valueMem, filterValues, &batch, 0, 0, m_setCategoryMem, tagArea);
    // Every bit is marked before the plug-ins look at the local memory.
    batch.flush();
    if (!mmsFailed(result) && (result & MMS_R_CHANGED) != 0 && (option & 0x10) != 0) {
        (void)holder.changeSubscribeMode(mode | 1u);
        (void)holder.changeLocalFlagMode(false);
        unsigned int second = pluginDriver(&holder, setTag, m_taskList.getDummyMemory());
        if (!mmsFailed(second)) result |= second;
    }
    return result;
}

unsigned int Root::importData(void* data, unsigned int size, const void* filter, unsigned int filterSize,
                              const char* address, unsigned int length, const unsigned int* chIndex,
                              unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option,
                              unsigned int taskId, const ISetChecker* checker)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length, chCount);
    if (mmsFailed(result)) return result;
    return importDataFast(data, size, filter, filterSize, nodes, chIndex, depth, setTag, markOwn, option, taskId,
                          checker);
}

unsigned int Root::importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter,
                                                 unsigned int filterSize, const unsigned int* nodeIndex,
                                                 const unsigned int* chIndex, unsigned int depth,
                                                 unsigned char setTag, unsigned char markOwn, unsigned char option,
                                                 unsigned int taskId, const ISetChecker* checker)
{
    if (data == nullptr || size == 0) return MMS_E_PARAM;
    void* copy = std::malloc(size);
    if (copy == nullptr) return MMS_E_NOMEM;
    std::memcpy(copy, data, size);
    unsigned int result = importDataFast(copy, size, filter, filterSize, nodeIndex, chIndex, depth, setTag, markOwn,
                                         option, taskId, checker);
    std::free(copy);
    return result;
}

unsigned int Root::importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter,
                                             unsigned int filterSize, const char* address, unsigned int length,
                                             const unsigned int* chIndex, unsigned int chCount, unsigned char setTag,
                                             unsigned char markOwn, unsigned char option, unsigned int taskId,
                                             const ISetChecker* checker)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length, chCount);
    if (mmsFailed(result)) return result;
    return importDataUsingMuchMemoryFast(data, size, filter, filterSize, nodes, chIndex, depth, setTag, markOwn,
                                         option, taskId, checker);
}

// ---------------------------------------------------------------------------
// Descriptions, sharing and value copies

unsigned int Root::setSharedInfoDef(sharedRootInfo* info)
{
    if (info == nullptr) return MMS_E_PARAM;
    std::memset(info, 0, sizeof(*info));
    info->size = sizeof(sharedRootInfo);
    info->prmMemory = m_valueMem;
    info->prmMemorySize = m_valueMemSize;
    info->taskListOrigin = m_taskList.getListOrigin();
    info->dirtySize = m_taskList.getDirtyMemSize();
    info->setTagMemory = m_setCategoryMem;
    info->setTagMemorySize = m_setCategoryMemSize;
    info->nodeList = m_nodeCollector.getNodeListPointer();
    info->nodeListSize = m_nodeCollector.getNodeListSize();
    info->tagInfo = m_tagInfo.getTagInfoPointer();
    info->tagInfoSize = m_tagInfo.getTagInfoSize();
    info->stringPool = m_stringPool.getPoolPointer();
    info->stringPoolSize = m_stringPool.getPoolSize();
    info->pluginOption = m_pluginSlots;
    (void)m_tagInfo.getProjectName(info->projectName);
    (void)m_tagInfo.getProjectVersion(info->projectVersion);
    info->importFlagSize = m_taskList.getImportFlagMemSize();
    return MMS_OK;
}

unsigned int Root::shareRootFast(sharedRootInfo* info, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                 unsigned int depth)
{
    if ((nodeIndex == nullptr || chIndex == nullptr) && depth > 0) return MMS_E_PARAM;
    if (info == nullptr) return MMS_E_PARAM;
    if (!readyWithTop()) return MMS_E_STATUS;
    // Only a root that owns a pooled tree can hand it out; a restored root
    // works on another root's tree.
    if ((m_flags & kPooledNodes) == 0 || (m_flags & kSharedTree) != 0 || m_borrowedTree) return MMS_E_PARAM;
    unsigned int result = setSharedInfoDef(info);
    if (mmsFailed(result) || depth == 0) return result;
    T_FAST_ADDRESS address(nodeIndex, chIndex, depth);
    return m_topCollection->shareRoot(info, &address, 0);
}

unsigned int Root::shareRoot(sharedRootInfo* info, const char* address, unsigned int length,
                             const unsigned int* chIndex, unsigned int chCount)
{
    unsigned int nodes[MMS_MAX_DEPTH] = {0};
    unsigned int depth = 0;
    unsigned int result = convertAddress(nodes, &depth, address, length, chCount);
    if (mmsFailed(result)) return result;
    return shareRootFast(info, nodes, chIndex, depth);
}

unsigned int Root::copySrcPrm(sharedRootInfo* info)
{
    if (m_topCollection == nullptr) return MMS_E_STATUS;
    return setSharedInfoDef(info);
}

unsigned int Root::copyInfoCheck(const sharedRootInfo& info, unsigned char /*mode*/)
{
    const unsigned char* own = m_tagInfo.getTagInfoPointer();
    unsigned int size = m_tagInfo.getTagInfoSize();
    if (own == nullptr || info.tagInfo == nullptr || info.tagInfoSize != size) return MMS_E_PARAM;
    if (std::memcmp(own, info.tagInfo, size) != 0) return MMS_E_PARAM;
    return MMS_OK;
}

unsigned int Root::importCopyPrm(const void* values)
{
    unsigned char* tagArea = m_tagInfo.getTagInfoPointer();
    if (tagArea == nullptr) return MMS_E_INTERNAL;
    if (values == nullptr) return MMS_E_PARAM;
    DirtyFlagHolder holder(&m_taskList, 0u, 1, 0);
    T_FAST_ADDRESS address;
    return m_topCollection->importData(1, &address, 0, 0, tagArea, m_tagInfo.getTagInfoSize(),
                                       static_cast<const unsigned char*>(values), m_valueMemSize, nullptr, m_valueMem,
                                       nullptr, &holder, 0, 0, m_setCategoryMem, tagArea);
}

unsigned int Root::memoryPoolCopy(const sharedRootInfo& info, unsigned char mode)
{
    // Same tags, so the source's memories have this root's sizes; a
    // description narrowed to a collection carries no value memory.
    if (info.prmMemory == nullptr || info.prmMemorySize < m_valueMemSize) return MMS_E_PARAM;
    unsigned int result = MMS_OK;
    if ((mode & 0x01) != 0) {
        result = importCopyPrm(info.prmMemory);
    } else if (info.prmMemory != m_valueMem) {
        std::memcpy(m_valueMem, info.prmMemory, m_valueMemSize);
    }
    if (!mmsFailed(result) && (mode & 0x02) != 0 && info.setTagMemory != nullptr &&
        info.setTagMemory != m_setCategoryMem && info.setTagMemorySize >= m_setCategoryMemSize) {
        std::memcpy(m_setCategoryMem, info.setTagMemory, m_setCategoryMemSize);
    }
    return result;
}

unsigned int Root::copyDstPrm(const sharedRootInfo& info, unsigned char mode)
{
    if (!readyWithTop()) return MMS_E_STATUS;
    unsigned int result = copyInfoCheck(info, mode);
    if (mmsFailed(result)) return result;
    return memoryPoolCopy(info, mode);
}

// ---------------------------------------------------------------------------
// Restoring and joining

unsigned int Root::restoreRoot(const sharedRootInfo& info)
{
    if (info.prmMemorySize == 0 || info.dirtySize == 0 || info.importFlagSize == 0 || info.setTagMemorySize == 0)
        return MMS_E_PARAM;
    unsigned int result = m_nodeCollector.restore(m_nodeMemory, info.nodeList, info.nodeListSize);
    if (mmsFailed(result)) return result;
    if (info.nodeList == nullptr) return MMS_E_INTERNAL;
    // The copied records' child lists still point at the source's arrays, so
    // the tree is reached through the source and never released here.
    m_topCollection = reinterpret_cast<Collection*>(info.nodeList);
    m_shapeStamp = 0;
    m_borrowedTree = true;
    result = m_tagInfo.restore(m_nodeMemory, info.tagInfo, info.tagInfoSize);
    if (mmsFailed(result)) return result;
    result = m_stringPool.restore(m_nodeMemory, info.stringPool, info.stringPoolSize);
    if (mmsFailed(result)) return result;
    result = createMainMemoryPool(info.prmMemorySize, info.dirtySize, info.importFlagSize, info.setTagMemorySize);
    if (mmsFailed(result)) return result;
    unsigned int collections = 0;
    result = countCollectionNodes(&collections);
    if (mmsFailed(result)) return result;
    result = createPluginList(collections);
    if (mmsFailed(result)) return result;
    m_depth = m_topCollection->getDepth();
    char name[MMS_NAME_SIZE + 1] = {0};
    char version[13] = {0};
    std::memcpy(name, info.projectName, sizeof(info.projectName));
    std::memcpy(version, info.projectVersion, sizeof(info.projectVersion));
    (void)m_tagInfo.setProjectName(name);
    (void)m_tagInfo.setProjectVersion(version);
    return MMS_OK;
}

unsigned int Root::jointPrmMemoryOnly(const sharedRootInfo& info)
{
    if (info.prmMemory == nullptr || info.prmMemorySize == 0 || info.dirtySize == 0 || info.importFlagSize == 0 ||
        info.setTagMemorySize == 0)
        return MMS_E_PARAM;
    m_valueMem = info.prmMemory;
    m_valueMemSize = info.prmMemorySize;
    m_flags |= kSharedValues;
    unsigned int result = m_taskList.setDirtySize(info.dirtySize);
    if (mmsFailed(result)) return result;
    result = m_taskList.setImportFlagSize(info.importFlagSize);
    if (mmsFailed(result)) return result;
    if (m_taskMemory == nullptr) return MMS_E_INTERNAL;
    m_setCategoryMem = static_cast<unsigned char*>(m_taskMemory->malloc(info.setTagMemorySize));
    if (m_setCategoryMem == nullptr) return MMS_E_NOMEM;
    std::memset(m_setCategoryMem, 0, info.setTagMemorySize);
    m_setCategoryMemSize = info.setTagMemorySize;
    return MMS_OK;
}

unsigned int Root::jointPrmMemory(const sharedRootInfo& info)
{
    if (info.prmMemory == nullptr || info.prmMemorySize == 0 || info.taskListOrigin == nullptr ||
        info.dirtySize == 0 || info.importFlagSize == 0 || info.setTagMemory == nullptr ||
        info.setTagMemorySize == 0)
        return MMS_E_PARAM;
    m_valueMem = info.prmMemory;
    m_valueMemSize = info.prmMemorySize;
    m_flags |= kSharedValues;
    unsigned int result = m_taskList.setDirtySize(info.dirtySize);
    if (mmsFailed(result)) return result;
    result = m_taskList.setImportFlagSize(info.importFlagSize);
    if (mmsFailed(result)) return result;
    if (mmsFailed(m_taskList.joint(info.taskListOrigin))) return MMS_E_PARAM;
    m_flags |= kSharedTasks;
    m_setCategoryMem = info.setTagMemory;
    m_setCategoryMemSize = info.setTagMemorySize;
    return MMS_OK;
}

void Root::undoJoint()
{
    if ((m_flags & kSharedPlugins) == 0) delete[] m_pluginSlots;
    m_pluginSlots = nullptr;
    m_pluginSlotCount = 0;
    m_pluginCount = 0;
    m_flags = static_cast<unsigned char>(m_flags & ~kSharedPlugins);

    if ((m_flags & kSharedTasks) == 0) {
        if (m_setCategoryMem != nullptr && m_taskMemory != nullptr) (void)m_taskMemory->free(m_setCategoryMem);
        (void)m_taskList.clear(m_taskMemory);
    }
    // A joined subscriber list belongs to the other root: flag 0x10 stays so
    // that nothing here ever clears it.
    m_setCategoryMem = nullptr;
    m_setCategoryMemSize = 0;

    if ((m_flags & kSharedValues) == 0 && m_valueMem != nullptr && m_valueMemory != nullptr)
        (void)m_valueMemory->free(m_valueMem);
    m_valueMem = nullptr;
    m_valueMemSize = 0;
    m_flags = static_cast<unsigned char>(m_flags & ~kSharedValues);

    (void)m_stringPool.releaseMemoryPool(nullptr);
    (void)m_tagInfo.releaseMemoryPool(nullptr);
    (void)m_nodeCollector.releaseMemoryArea(nullptr);
    m_topCollection = nullptr;
    m_shapeStamp = 0;
    m_flags = static_cast<unsigned char>(m_flags & ~kSharedTree);
}

unsigned int Root::jointRoot(const sharedRootInfo& info, unsigned char mode)
{
    unsigned int result = m_nodeCollector.joint(info.nodeList, info.nodeListSize);
    if (mmsFailed(result)) {
        undoJoint();
        return result;
    }
    m_topCollection = reinterpret_cast<Collection*>(info.nodeList);
    m_shapeStamp = 0;
    result = m_tagInfo.joint(info.tagInfo, info.tagInfoSize);
    if (mmsFailed(result)) {
        undoJoint();
        return result;
    }
    if (info.stringPool != nullptr && info.stringPoolSize != 0) {
        result = m_stringPool.joint(info.stringPool, info.stringPoolSize);
        if (mmsFailed(result)) {
            undoJoint();
            return result;
        }
    }

    if ((mode & 0x04) != 0) {
        result = m_taskList.createMemoryArea(m_taskMemory);
        if (!mmsFailed(result)) result = jointPrmMemoryOnly(info);
    } else if ((mode & 0x01) != 0) {
        result = jointPrmMemory(info);
    } else {
        result = m_taskList.createMemoryArea(m_taskMemory);
        if (!mmsFailed(result))
            result = createMainMemoryPool(info.prmMemorySize, info.dirtySize, info.importFlagSize,
                                          info.setTagMemorySize);
    }
    if (mmsFailed(result)) {
        undoJoint();
        return result;
    }

    unsigned int collections = 0;
    result = countCollectionNodes(&collections);
    if (!mmsFailed(result)) {
        if ((mode & 0x06) != 0 || info.pluginOption == nullptr) {
            result = createPluginList(collections);
        } else {
            m_pluginSlots = info.pluginOption;
            m_pluginSlotCount = collections;
            m_flags |= kSharedPlugins;
            m_pluginCount = 0;
            for (unsigned int i = 0; i < collections; ++i) {
                if (m_pluginSlots[i].plugin != nullptr) ++m_pluginCount;
            }
        }
    }
    if (mmsFailed(result)) {
        undoJoint();
        return result;
    }

    m_depth = m_topCollection->getDepth();
    char name[MMS_NAME_SIZE + 1] = {0};
    char version[13] = {0};
    std::memcpy(name, info.projectName, sizeof(info.projectName));
    std::memcpy(version, info.projectVersion, sizeof(info.projectVersion));
    (void)m_tagInfo.setProjectName(name);
    (void)m_tagInfo.setProjectVersion(version);
    return MMS_OK;
}

}  // namespace MMS
