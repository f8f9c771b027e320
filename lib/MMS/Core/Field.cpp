#include "MMS/Core/Field.h"

#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/MutexLock.h"

namespace MMS {

Field::Field(IEventFlagTrigger* trigger, IMutex* mutex, ISharedMemory* structure, ISharedMemory* values,
             ISharedMemory* tasks)
    : m_base(trigger, structure, values, tasks), m_pMutex(mutex)
{
}

Field::~Field() {}

void* Field::operator new(std::size_t size) noexcept { return operator new(size, std::nothrow); }
void* Field::operator new[](std::size_t size) noexcept { return operator new(size, std::nothrow); }
void* Field::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return (size == 0 || size > 0xFFFFFFFFu) ? nullptr : mmsMalloc(static_cast<unsigned int>(size));
}
void* Field::operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void Field::operator delete(void* block) noexcept { mmsFree(block); }
void Field::operator delete[](void* block) noexcept { mmsFree(block); }
void Field::operator delete(void* block, const std::nothrow_t&) noexcept { mmsFree(block); }
void Field::operator delete[](void* block, const std::nothrow_t&) noexcept { mmsFree(block); }

unsigned int Field::copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode,
                            unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return _copyPrm(srcRoot, dstField, dstRoot, mode, taskId);
}

unsigned int Field::_copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode,
                             unsigned int taskId)
{
    if (dstField == nullptr) return MMS_E_PARAM;
    // The receiving half exists only on a Field.
    Field* dst = dynamic_cast<Field*>(dstField);
    if (dst == nullptr) return MMS_E_PARAM;
    sharedRootInfo info;
    unsigned int result = m_base.copyPrm(&info, srcRoot);
    if (mmsFailed(result)) return result;
    return dst->copyDstPrm(dstRoot, info, mode, taskId);
}

unsigned int Field::copyPrm(const char* srcRoot, const char* dstRoot, unsigned char mode, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    if (srcRoot == nullptr && dstRoot == nullptr) return MMS_E_PARAM;
    if (srcRoot != nullptr && dstRoot != nullptr && mmsStrnlen(srcRoot, 24) == mmsStrnlen(dstRoot, 24) &&
        mmsMemcmp(srcRoot, dstRoot, mmsStrnlen(srcRoot, 24)) == 0)
        return MMS_E_PARAM;
    sharedRootInfo info;
    unsigned int result = m_base.copyPrm(&info, srcRoot);
    if (mmsFailed(result)) return result;
    return m_base.copyDstPrm(dstRoot, info, mode, taskId);
}

unsigned int Field::recoveryRoot(const char* root, const sharedRootInfo& info, unsigned char mode)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.recoveryRoot(root, info, mode);
}

unsigned int Field::copyDstPrm(const char* root, const sharedRootInfo& info, unsigned char mode, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.copyDstPrm(root, info, mode, taskId);
}

unsigned int Field::getStatus(unsigned char* status)
{
    return m_base.getStatus(status);
}

unsigned int Field::getRootStatus(const char* root, unsigned char* status)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getRootStatus(root, status);
}

unsigned int Field::startBuild()
{
    MutexLock lock(m_pMutex, 5);
    return m_base.startBuild();
}

unsigned int Field::linkBuild(unsigned char setDefaults)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.linkBuild(setDefaults);
}

unsigned int Field::finishBuild(unsigned char setDefaults)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.finishBuild(setDefaults);
}

unsigned int Field::createRoot(const char* root, const char* topName, unsigned int maxCollections, unsigned int maxParameters, unsigned int stringPoolSize)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.createRoot(root, topName, maxCollections, maxParameters, stringPoolSize);
}

unsigned int Field::addRoot(const char* root, const sharedRootInfo& info)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.addRoot(root, info);
}

unsigned int Field::jointRoot(const char* root, const sharedRootInfo& info, unsigned char mode)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.jointRoot(root, info, mode);
}

unsigned int Field::destroyRoot(const char* root)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.destroyRoot(root);
}

unsigned int Field::subscribe(unsigned int ignoreMask, unsigned int taskId, unsigned int areaCount, bool raiseAll)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.subscribe(ignoreMask, taskId, areaCount, raiseAll);
}

unsigned int Field::unsubscribe(unsigned int taskId)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.unsubscribe(taskId);
}

unsigned int Field::attachOrderedNotify(const char* root, void* table)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.attachOrderedNotify(root, table);
}

unsigned int Field::setDescName(const char* root, const char* name)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.setDescName(root, name);
}

unsigned int Field::setDescVersion(const char* root, const char* version)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.setDescVersion(root, version);
}

unsigned int Field::addCollectionFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.addCollectionFast(index, root, nodeIndex, depth, name, arraySize);
}

unsigned int Field::addCollection(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.addCollection(index, root, address, length, name, arraySize);
}

unsigned int Field::addPrmFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.addPrmFast(index, root, nodeIndex, depth, name, arraySize, type, minimum, maximum, defaultValue, step, nominal, unit, unitSize, scaling, kind);
}

unsigned int Field::addPrm(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.addPrm(index, root, address, length, name, arraySize, type, minimum, maximum, defaultValue, step, nominal, unit, unitSize, scaling, kind);
}

unsigned int Field::delCollectionFast(const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.delCollectionFast(root, nodeIndex, depth);
}

unsigned int Field::delCollection(const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.delCollection(root, address, length);
}

unsigned int Field::delPrmFast(const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.delPrmFast(root, nodeIndex, depth);
}

unsigned int Field::delPrm(const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.delPrm(root, address, length);
}

unsigned int Field::cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.cnvStrToFastAddr(nodeIndex, depth, capacity, root, address, length);
}

unsigned int Field::cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.cnvFastToStrAddr(out, size, root, nodeIndex, depth, withRoot);
}

unsigned int Field::cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int scalar)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.cnvScalarToFastAddr(nodeIndex, depth, capacity, root, scalar);
}

unsigned int Field::cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.cnvFastToScalarAddr(scalar, root, nodeIndex, depth);
}

unsigned int Field::cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.cnvPrmIndexToFastAddr(nodeIndex, chIndex, depth, capacity, root, prmIndex);
}

unsigned int Field::cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex, unsigned char withRoot)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.cnvPrmIndexToStrAddr(out, size, chIndex, depth, capacity, root, prmIndex, withRoot);
}

unsigned int Field::exchangeSettingDirtyArea(unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.exchangeSettingDirtyArea(taskId);
}

unsigned int Field::exchangeGettingDirtyArea(unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.exchangeGettingDirtyArea(taskId);
}

unsigned int Field::importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.importDataUsingMuchMemoryFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option, taskId, checker);
}

unsigned int Field::importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.importDataUsingMuchMemory(data, size, filter, filterSize, root, address, length, chIndex, chCount, setTag, markOwn, option, taskId, checker);
}

unsigned int Field::importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.importDataFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option, taskId, checker);
}

unsigned int Field::importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.importData(data, size, filter, filterSize, root, address, length, chIndex, chCount, setTag, markOwn, option, taskId, checker);
}

unsigned int Field::setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.setDumpUsingMuchMemoryFast(dump, size, filter, filterSize, setTag, markOwn, option, taskId, checker);
}

unsigned int Field::setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.setDumpFast(dump, size, filter, filterSize, setTag, markOwn, option, taskId, checker);
}

unsigned int Field::setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.setPrmFast(value, root, nodeIndex, chIndex, depth, setTag, markOwn, checkOption, taskId, checker);
}

unsigned int Field::setPrm(const JVariant& value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.setPrm(value, root, address, length, chIndex, chCount, setTag, markOwn, checkOption, taskId, checker);
}

unsigned int Field::setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.setPrmArrayFast(values, root, nodeIndex, firstCh, lastCh, depth, setTag, sameValue, markOwn, checkOption, taskId, checker);
}

unsigned int Field::setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.setPrmArray(values, root, address, length, firstCh, lastCh, chCount, setTag, sameValue, markOwn, checkOption, taskId, checker);
}

unsigned int Field::setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 4);
    return m_base.setDefaultPrms(root, setTag, markOwn, taskId);
}

unsigned int Field::checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned short checkOption)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.checkPrmFast(value, root, nodeIndex, depth, checkOption);
}

unsigned int Field::checkPrm(JVariant* value, const char* root, const char* address, unsigned int length, unsigned short checkOption)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.checkPrm(value, root, address, length, checkOption);
}

unsigned int Field::isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.isChangedFast(changed, root, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int Field::isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.isChanged(changed, root, address, length, chIndex, chCount, clear, taskId);
}

unsigned int Field::isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.isImportedFast(imported, root, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int Field::isImported(unsigned char* imported, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.isImported(imported, root, address, length, chIndex, chCount, clear, taskId);
}

unsigned int Field::appendPluginFast(ILinkPlugin* plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.appendPluginFast(plugin, root, nodeIndex, depth);
}

unsigned int Field::appendPlugin(ILinkPlugin* plugin, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.appendPlugin(plugin, root, address, length);
}

unsigned int Field::removePluginFast(const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.removePluginFast(root, nodeIndex, depth);
}

unsigned int Field::removePlugin(const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 5);
    return m_base.removePlugin(root, address, length);
}

unsigned int Field::isPluginFast(unsigned char* present, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.isPluginFast(present, root, nodeIndex, depth);
}

unsigned int Field::isPlugin(unsigned char* present, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.isPlugin(present, root, address, length);
}

unsigned int Field::getPluginFast(ILinkPlugin** plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPluginFast(plugin, root, nodeIndex, depth);
}

unsigned int Field::getPlugin(ILinkPlugin** plugin, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPlugin(plugin, root, address, length);
}

unsigned int Field::getRootNum(unsigned int* count)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getRootNum(count);
}

unsigned int Field::getRootIdentifier(char* name, unsigned int index)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getRootIdentifier(name, index);
}

unsigned int Field::getNodeAddrNum(unsigned int* collections, unsigned int* parameters, const char* root)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeAddrNum(collections, parameters, root);
}

unsigned int Field::getColAddrNum(unsigned int* collections, const char* root)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getColAddrNum(collections, root);
}

unsigned int Field::getPrmAddrNum(unsigned int* parameters, const char* root)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmAddrNum(parameters, root);
}

unsigned int Field::getDescName(char* name, const char* root)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getDescName(name, root);
}

unsigned int Field::getDescVersion(char* version, const char* root)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getDescVersion(version, root);
}

unsigned int Field::getDepth(unsigned int* depth, const char* root)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getDepth(depth, root);
}

unsigned int Field::getPrmNum(unsigned int* count, const char* root)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmNum(count, root);
}

unsigned int Field::getStrAddrMaxSize(unsigned int* size, const char* root, unsigned char withRoot)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getStrAddrMaxSize(size, root, withRoot);
}

unsigned int Field::getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getStrAddrSize(size, root, nodeIndex, depth, withRoot);
}

unsigned int Field::getTransactionDirty(unsigned char* dirty, const char* root, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getTransactionDirty(dirty, root, taskId);
}

unsigned int Field::getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char wholeArray)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getExportDataSizeFast(size, root, nodeIndex, depth, wholeArray);
}

unsigned int Field::getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length, unsigned char wholeArray)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getExportDataSize(size, root, address, length, wholeArray);
}

unsigned int Field::exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.exportDataFast(buffer, size, capacity, root, nodeIndex, chIndex, depth, wholeArray, clearDirty, byteOrder, taskId, clearImport, setTag);
}

unsigned int Field::exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.exportData(buffer, size, capacity, root, address, length, chIndex, chCount, wholeArray, clearDirty, byteOrder, taskId, clearImport, setTag);
}

unsigned int Field::getDumpSizeFast(unsigned int* size)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getDumpSizeFast(size);
}

unsigned int Field::getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getDumpFast(buffer, size, capacity, clearDirty, byteOrder, taskId);
}

unsigned int Field::getPrmFast(JVariant* value, unsigned char* setTag, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getPrmFast(value, setTag, root, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int Field::getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getPrm(value, setTag, root, address, length, chIndex, chCount, clear, taskId);
}

unsigned int Field::getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getPrmArrayFast(values, setTags, setTagCount, root, nodeIndex, firstCh, lastCh, depth, clear, taskId);
}

unsigned int Field::getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getPrmArray(values, setTags, setTagCount, root, address, length, firstCh, lastCh, chCount, clear, taskId);
}

unsigned int Field::getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getChangedPrmAddrFast(nodeOut, chOut, depthOut, capacity, root, startNode, startCh, startDepth, clear, taskId);
}

unsigned int Field::getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getChangedPrmAddr(out, size, chOut, depthOut, capacity, root, address, length, startCh, chCount, clear, taskId, withRoot);
}

unsigned int Field::getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getChangedPrmChFast(chOut, depthOut, capacity, root, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int Field::getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getChangedPrmCh(chOut, depthOut, capacity, root, address, length, chIndex, chCount, clear, taskId);
}

unsigned int Field::getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getImportedCollectionAddrFast(nodeOut, chOut, depthOut, capacity, root, startNode, startCh, startDepth, clear, taskId);
}

unsigned int Field::getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot)
{
    MutexLock lock(m_pMutex, 2);
    return m_base.getImportedCollectionAddr(out, size, chOut, depthOut, capacity, root, address, length, startCh, chCount, clear, taskId, withRoot);
}

unsigned int Field::getNumOfChildNodesFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNumOfChildNodesFast(count, root, nodeIndex, depth);
}

unsigned int Field::getNumOfChildNodes(unsigned int* count, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNumOfChildNodes(count, root, address, length);
}

unsigned int Field::getNodeNameFast(char* name, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeNameFast(name, root, nodeIndex, depth);
}

unsigned int Field::getChildNodeName(char* name, const char* root, const char* address, unsigned int length, unsigned int child)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getChildNodeName(name, root, address, length, child);
}

unsigned int Field::getNodeArraySizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeArraySizeFast(size, root, nodeIndex, depth);
}

unsigned int Field::getNodeArraySize(unsigned int* size, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeArraySize(size, root, address, length);
}

unsigned int Field::getNodeCategoryFast(unsigned char* category, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeCategoryFast(category, root, nodeIndex, depth);
}

unsigned int Field::getNodeCategory(unsigned char* category, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeCategory(category, root, address, length);
}

unsigned int Field::getNodePrmNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodePrmNumFast(count, root, nodeIndex, depth);
}

unsigned int Field::getNodePrmNum(unsigned int* count, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodePrmNum(count, root, address, length);
}

unsigned int Field::getNodeDirtyBitNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeDirtyBitNumFast(count, root, nodeIndex, depth);
}

unsigned int Field::getNodeDirtyBitNum(unsigned int* count, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeDirtyBitNum(count, root, address, length);
}

unsigned int Field::getNodeDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeDataSizeFast(size, root, nodeIndex, depth);
}

unsigned int Field::getNodeDataSize(unsigned int* size, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getNodeDataSize(size, root, address, length);
}

unsigned int Field::getPrmAttribFast(T_PRM_ATTRIB* attrib, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmAttribFast(attrib, root, nodeIndex, depth);
}

unsigned int Field::getPrmAttrib(T_PRM_ATTRIB* attrib, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmAttrib(attrib, root, address, length);
}

unsigned int Field::getPrmTypeFast(unsigned int* type, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmTypeFast(type, root, nodeIndex, depth);
}

unsigned int Field::getPrmType(unsigned int* type, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmType(type, root, address, length);
}

unsigned int Field::getPrmMinFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmMinFast(value, root, nodeIndex, depth);
}

unsigned int Field::getPrmMin(JVariant* value, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmMin(value, root, address, length);
}

unsigned int Field::getPrmMaxFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmMaxFast(value, root, nodeIndex, depth);
}

unsigned int Field::getPrmMax(JVariant* value, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmMax(value, root, address, length);
}

unsigned int Field::getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmDefFast(value, root, nodeIndex, chIndex, depth);
}

unsigned int Field::getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmDef(value, root, address, length, chIndex, chCount);
}

unsigned int Field::getPrmStepFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmStepFast(value, root, nodeIndex, depth);
}

unsigned int Field::getPrmStep(JVariant* value, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmStep(value, root, address, length);
}

unsigned int Field::getPrmNominalFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmNominalFast(value, root, nodeIndex, depth);
}

unsigned int Field::getPrmNominal(JVariant* value, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmNominal(value, root, address, length);
}

unsigned int Field::getPrmUnitSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmUnitSizeFast(size, root, nodeIndex, depth);
}

unsigned int Field::getPrmUnitSize(unsigned int* size, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmUnitSize(size, root, address, length);
}

unsigned int Field::getPrmUnitFast(char* unit, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmUnitFast(unit, root, nodeIndex, depth);
}

unsigned int Field::getPrmUnit(char* unit, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmUnit(unit, root, address, length);
}

unsigned int Field::getPrmScalingFast(unsigned int* scaling, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmScalingFast(scaling, root, nodeIndex, depth);
}

unsigned int Field::getPrmScaling(unsigned int* scaling, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmScaling(scaling, root, address, length);
}

unsigned int Field::getPrmKindFast(unsigned int* kind, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmKindFast(kind, root, nodeIndex, depth);
}

unsigned int Field::getPrmKind(unsigned int* kind, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.getPrmKind(kind, root, address, length);
}

unsigned int Field::shareRootFast(sharedRootInfo* info, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.shareRootFast(info, root, nodeIndex, chIndex, depth);
}

unsigned int Field::shareRoot(sharedRootInfo* info, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount)
{
    MutexLock lock(m_pMutex, 1);
    return m_base.shareRoot(info, root, address, length, chIndex, chCount);
}

}  // namespace MMS
