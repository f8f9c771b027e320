#include "MMS/Core/LinkField.h"

#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/MutexLock.h"

namespace MMS {

// The engine is built first with the address of the search tree, which is
// built after it and filled at the end of every build.
LinkField::LinkField(IEventFlagTrigger* trigger, IEventFlagTrigger* linkTrigger, IMutex* mutex,
                     ISharedMemory* structure, ISharedMemory* values, ISharedMemory* tasks)
    : m_LinkBase(trigger, linkTrigger, structure, values, tasks, &m_SearchTree), m_SearchTree(), m_Mutex(mutex)
{
}

LinkField::~LinkField()
{
    // The search tree goes before the engine; the links' entries in it are
    // freed while it is still there.
    (void)m_LinkBase.clearAllLink();
}

void* LinkField::operator new(std::size_t size)
{
    void* block = (size == 0 || size > 0xFFFFFFFFu) ? nullptr : mmsMalloc(static_cast<unsigned int>(size));
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
void* LinkField::operator new[](std::size_t size) { return operator new(size); }
void* LinkField::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return (size == 0 || size > 0xFFFFFFFFu) ? nullptr : mmsMalloc(static_cast<unsigned int>(size));
}
void* LinkField::operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void LinkField::operator delete(void* block) noexcept { mmsFree(block); }
void LinkField::operator delete[](void* block) noexcept { mmsFree(block); }
void LinkField::operator delete(void* block, const std::nothrow_t&) noexcept { mmsFree(block); }
void LinkField::operator delete[](void* block, const std::nothrow_t&) noexcept { mmsFree(block); }

// ---------------------------------------------------------------------------
// Build, copies

unsigned int LinkField::finishBuild(unsigned char setDefaults)
{
    MutexLock lock(m_Mutex, 5);
    const unsigned int result = m_LinkBase.finishBuild(setDefaults);
    if (!mmsFailed(result) || result == MMS_E_PARTIAL) {
        // Every root present now gets its subtree; roots already there keep theirs.
        (void)m_SearchTree.initialize(&m_LinkBase);
    }
    return result;
}

unsigned int LinkField::copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode,
                                unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return _copyPrm(srcRoot, dstField, dstRoot, mode, taskId);
}

unsigned int LinkField::_copyPrm(const char* srcRoot, IField* dstField, const char* dstRoot, unsigned char mode,
                                 unsigned int taskId)
{
    if (dstField == nullptr) return MMS_E_PARAM;
    // The receiving half is reached through the link field's own slot.
    LinkField* dst = dynamic_cast<LinkField*>(dstField);
    if (dst == nullptr) return MMS_E_PARAM;
    sharedRootInfo info;
    unsigned int result = m_LinkBase.copyPrm(&info, srcRoot);
    if (mmsFailed(result)) return result;
    return dst->copyDstPrm(dstRoot, info, mode, taskId);
}

unsigned int LinkField::copyPrm(const char* srcRoot, const char* dstRoot, unsigned char mode, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    if (srcRoot == nullptr && dstRoot == nullptr) return MMS_E_PARAM;
    if (srcRoot != nullptr && dstRoot != nullptr && mmsStrnlen(srcRoot, 24) == mmsStrnlen(dstRoot, 24) &&
        mmsMemcmp(srcRoot, dstRoot, mmsStrnlen(srcRoot, 24)) == 0)
        return MMS_E_PARAM;
    sharedRootInfo info;
    unsigned int result = m_LinkBase.copyPrm(&info, srcRoot);
    if (mmsFailed(result)) return result;
    return m_LinkBase.copyDstPrm(dstRoot, info, mode, taskId);
}

unsigned int LinkField::copyDstPrm(const char* root, const sharedRootInfo& info, unsigned char mode,
                                   unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.copyDstPrm(root, info, mode, taskId);
}

// ---------------------------------------------------------------------------
// Link operations

unsigned int LinkField::linkSubscribe(unsigned int taskId, unsigned int unused, bool markAll)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.linkSubscribe(taskId, unused, markAll);
}

unsigned int LinkField::linkUnsubscribe(unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.linkUnsubscribe(taskId);
}

unsigned int LinkField::linkHndlOpen(unsigned int* handle)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.linkHndlOpen(handle);
}

unsigned int LinkField::linkHndlClose(unsigned int handle)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.linkHndlClose(handle);
}

unsigned int LinkField::createLink(unsigned int* linkId, const char* root, unsigned int handle, unsigned char own,
                                   unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.createLink(linkId, root, handle, own, taskId);
}

unsigned int LinkField::deleteLink(const char* root, unsigned int linkId, unsigned int handle, unsigned char own,
                                   unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.deleteLink(root, linkId, handle, own, taskId);
}

unsigned int LinkField::addLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                   const unsigned int* channels, unsigned int depth, unsigned int handle,
                                   unsigned char own, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.addLinkPrm(root, linkId, fastAddress, channels, depth, handle, own, taskId);
}

unsigned int LinkField::removeLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                      const unsigned int* channels, unsigned int depth, unsigned int handle,
                                      unsigned char own, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.removeLinkPrm(root, linkId, fastAddress, channels, depth, handle, own, taskId);
}

unsigned int LinkField::setLinkOnOff(const char* root, unsigned int linkId, unsigned short onOff, unsigned int handle,
                                     unsigned char own, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.setLinkOnOff(root, linkId, onOff, handle, own, taskId);
}

unsigned int LinkField::getLinkOnOff(unsigned short* onOff, const char* root, unsigned int linkId) const
{
    MutexLock lock(m_Mutex, 2);
    return engine().getLinkOnOff(onOff, root, linkId);
}

unsigned int LinkField::setLinkType(const char* root, unsigned int linkId, unsigned short type, unsigned int handle,
                                    unsigned char own, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.setLinkType(root, linkId, type, handle, own, taskId);
}

unsigned int LinkField::getLinkType(unsigned short* type, const char* root, unsigned int linkId) const
{
    MutexLock lock(m_Mutex, 2);
    return engine().getLinkType(type, root, linkId);
}

unsigned int LinkField::getNumOfLink(unsigned int* count, const char* root) const
{
    MutexLock lock(m_Mutex, 2);
    return engine().getNumOfLink(count, root);
}

unsigned int LinkField::getNumOfLinkPrm(unsigned int* count, const char* root, unsigned int linkId) const
{
    MutexLock lock(m_Mutex, 2);
    return engine().getNumOfLinkPrm(count, root, linkId);
}

unsigned int LinkField::cnvIndexToLinkID(unsigned int* linkId, const char* root, unsigned int index) const
{
    MutexLock lock(m_Mutex, 2);
    return engine().cnvIndexToLinkID(linkId, root, index);
}

unsigned int LinkField::getLinkItemInfo(unsigned int* fastAddress, unsigned int* channels, unsigned int* depth,
                                        JVariant* value, unsigned int capacity, const char* root, unsigned int linkId,
                                        unsigned int index) const
{
    MutexLock lock(m_Mutex, 2);
    return engine().getLinkItemInfo(fastAddress, channels, depth, value, capacity, root, linkId, index);
}

unsigned int LinkField::isLinkChanged(unsigned char* changed, const char* root, const char* textAddress,
                                      unsigned int length, const unsigned int* channels, unsigned int depth,
                                      unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.isLinkChanged(changed, root, textAddress, length, channels, depth, clear, taskId);
}

unsigned int LinkField::isLinkChangedFast(unsigned char* changed, const char* root, const unsigned int* codes,
                                          const unsigned int* channels, unsigned int depth, unsigned char clear,
                                          unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.isLinkChangedFast(changed, root, codes, channels, depth, clear, taskId);
}

// ---------------------------------------------------------------------------
// The field operations, each under the lock kind of the field facade

unsigned int LinkField::getStatus(unsigned char* status)
{
    return m_LinkBase.getStatus(status);
}

unsigned int LinkField::getRootStatus(const char* root, unsigned char* status)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getRootStatus(root, status);
}

unsigned int LinkField::startBuild()
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.startBuild();
}

unsigned int LinkField::linkBuild(unsigned char setDefaults)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.linkBuild(setDefaults);
}

unsigned int LinkField::createRoot(const char* root, const char* topName, unsigned int maxCollections, unsigned int maxParameters, unsigned int stringPoolSize)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.createRoot(root, topName, maxCollections, maxParameters, stringPoolSize);
}

unsigned int LinkField::addRoot(const char* root, const sharedRootInfo& info)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.addRoot(root, info);
}

unsigned int LinkField::jointRoot(const char* root, const sharedRootInfo& info, unsigned char mode)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.jointRoot(root, info, mode);
}

unsigned int LinkField::destroyRoot(const char* root)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.destroyRoot(root);
}

unsigned int LinkField::subscribe(unsigned int ignoreMask, unsigned int taskId, unsigned int areaCount, bool raiseAll)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.subscribe(ignoreMask, taskId, areaCount, raiseAll);
}

unsigned int LinkField::unsubscribe(unsigned int taskId)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.unsubscribe(taskId);
}

unsigned int LinkField::attachOrderedNotify(const char* root, void* table)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.attachOrderedNotify(root, table);
}

unsigned int LinkField::setDescName(const char* root, const char* name)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.setDescName(root, name);
}

unsigned int LinkField::setDescVersion(const char* root, const char* version)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.setDescVersion(root, version);
}

unsigned int LinkField::addCollectionFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.addCollectionFast(index, root, nodeIndex, depth, name, arraySize);
}

unsigned int LinkField::addCollection(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.addCollection(index, root, address, length, name, arraySize);
}

unsigned int LinkField::addPrmFast(unsigned int* index, const char* root, const unsigned int* nodeIndex, unsigned int depth, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.addPrmFast(index, root, nodeIndex, depth, name, arraySize, type, minimum, maximum, defaultValue, step, nominal, unit, unitSize, scaling, kind);
}

unsigned int LinkField::addPrm(unsigned int* index, const char* root, const char* address, unsigned int length, const char* name, unsigned int arraySize, unsigned int type, JVariant* minimum, JVariant* maximum, JVariant* defaultValue, JVariant* step, JVariant* nominal, const char* unit, unsigned int unitSize, unsigned int scaling, unsigned int kind)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.addPrm(index, root, address, length, name, arraySize, type, minimum, maximum, defaultValue, step, nominal, unit, unitSize, scaling, kind);
}

unsigned int LinkField::delCollectionFast(const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.delCollectionFast(root, nodeIndex, depth);
}

unsigned int LinkField::delCollection(const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.delCollection(root, address, length);
}

unsigned int LinkField::delPrmFast(const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.delPrmFast(root, nodeIndex, depth);
}

unsigned int LinkField::delPrm(const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.delPrm(root, address, length);
}

unsigned int LinkField::cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.cnvStrToFastAddr(nodeIndex, depth, capacity, root, address, length);
}

unsigned int LinkField::cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.cnvFastToStrAddr(out, size, root, nodeIndex, depth, withRoot);
}

unsigned int LinkField::cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int scalar)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.cnvScalarToFastAddr(nodeIndex, depth, capacity, root, scalar);
}

unsigned int LinkField::cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.cnvFastToScalarAddr(scalar, root, nodeIndex, depth);
}

unsigned int LinkField::cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.cnvPrmIndexToFastAddr(nodeIndex, chIndex, depth, capacity, root, prmIndex);
}

unsigned int LinkField::cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex, unsigned char withRoot)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.cnvPrmIndexToStrAddr(out, size, chIndex, depth, capacity, root, prmIndex, withRoot);
}

unsigned int LinkField::exchangeSettingDirtyArea(unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.exchangeSettingDirtyArea(taskId);
}

unsigned int LinkField::exchangeGettingDirtyArea(unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.exchangeGettingDirtyArea(taskId);
}

unsigned int LinkField::importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.importDataUsingMuchMemoryFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option, taskId, checker);
}

unsigned int LinkField::importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.importDataUsingMuchMemory(data, size, filter, filterSize, root, address, length, chIndex, chCount, setTag, markOwn, option, taskId, checker);
}

unsigned int LinkField::importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.importDataFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option, taskId, checker);
}

unsigned int LinkField::importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.importData(data, size, filter, filterSize, root, address, length, chIndex, chCount, setTag, markOwn, option, taskId, checker);
}

unsigned int LinkField::setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.setDumpUsingMuchMemoryFast(dump, size, filter, filterSize, setTag, markOwn, option, taskId, checker);
}

unsigned int LinkField::setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.setDumpFast(dump, size, filter, filterSize, setTag, markOwn, option, taskId, checker);
}

unsigned int LinkField::setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.setPrmFast(value, root, nodeIndex, chIndex, depth, setTag, markOwn, checkOption, taskId, checker);
}

unsigned int LinkField::setPrm(const JVariant& value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.setPrm(value, root, address, length, chIndex, chCount, setTag, markOwn, checkOption, taskId, checker);
}

unsigned int LinkField::setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.setPrmArrayFast(values, root, nodeIndex, firstCh, lastCh, depth, setTag, sameValue, markOwn, checkOption, taskId, checker);
}

unsigned int LinkField::setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, unsigned int taskId, const ISetChecker* checker)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.setPrmArray(values, root, address, length, firstCh, lastCh, chCount, setTag, sameValue, markOwn, checkOption, taskId, checker);
}

unsigned int LinkField::setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 4);
    return m_LinkBase.setDefaultPrms(root, setTag, markOwn, taskId);
}

unsigned int LinkField::checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned short checkOption)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.checkPrmFast(value, root, nodeIndex, depth, checkOption);
}

unsigned int LinkField::checkPrm(JVariant* value, const char* root, const char* address, unsigned int length, unsigned short checkOption)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.checkPrm(value, root, address, length, checkOption);
}

unsigned int LinkField::isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.isChangedFast(changed, root, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int LinkField::isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.isChanged(changed, root, address, length, chIndex, chCount, clear, taskId);
}

unsigned int LinkField::isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.isImportedFast(imported, root, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int LinkField::isImported(unsigned char* imported, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.isImported(imported, root, address, length, chIndex, chCount, clear, taskId);
}

unsigned int LinkField::appendPluginFast(ILinkPlugin* plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.appendPluginFast(plugin, root, nodeIndex, depth);
}

unsigned int LinkField::appendPlugin(ILinkPlugin* plugin, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.appendPlugin(plugin, root, address, length);
}

unsigned int LinkField::removePluginFast(const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.removePluginFast(root, nodeIndex, depth);
}

unsigned int LinkField::removePlugin(const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 5);
    return m_LinkBase.removePlugin(root, address, length);
}

unsigned int LinkField::isPluginFast(unsigned char* present, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.isPluginFast(present, root, nodeIndex, depth);
}

unsigned int LinkField::isPlugin(unsigned char* present, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.isPlugin(present, root, address, length);
}

unsigned int LinkField::getPluginFast(ILinkPlugin** plugin, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPluginFast(plugin, root, nodeIndex, depth);
}

unsigned int LinkField::getPlugin(ILinkPlugin** plugin, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPlugin(plugin, root, address, length);
}

unsigned int LinkField::getRootNum(unsigned int* count)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getRootNum(count);
}

unsigned int LinkField::getRootIdentifier(char* name, unsigned int index)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getRootIdentifier(name, index);
}

unsigned int LinkField::getNodeAddrNum(unsigned int* collections, unsigned int* parameters, const char* root)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeAddrNum(collections, parameters, root);
}

unsigned int LinkField::getColAddrNum(unsigned int* collections, const char* root)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getColAddrNum(collections, root);
}

unsigned int LinkField::getPrmAddrNum(unsigned int* parameters, const char* root)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmAddrNum(parameters, root);
}

unsigned int LinkField::getDescName(char* name, const char* root)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getDescName(name, root);
}

unsigned int LinkField::getDescVersion(char* version, const char* root)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getDescVersion(version, root);
}

unsigned int LinkField::getDepth(unsigned int* depth, const char* root)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getDepth(depth, root);
}

unsigned int LinkField::getPrmNum(unsigned int* count, const char* root)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmNum(count, root);
}

unsigned int LinkField::getStrAddrMaxSize(unsigned int* size, const char* root, unsigned char withRoot)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getStrAddrMaxSize(size, root, withRoot);
}

unsigned int LinkField::getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char withRoot)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getStrAddrSize(size, root, nodeIndex, depth, withRoot);
}

unsigned int LinkField::getTransactionDirty(unsigned char* dirty, const char* root, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getTransactionDirty(dirty, root, taskId);
}

unsigned int LinkField::getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char wholeArray)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getExportDataSizeFast(size, root, nodeIndex, depth, wholeArray);
}

unsigned int LinkField::getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length, unsigned char wholeArray)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getExportDataSize(size, root, address, length, wholeArray);
}

unsigned int LinkField::exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.exportDataFast(buffer, size, capacity, root, nodeIndex, chIndex, depth, wholeArray, clearDirty, byteOrder, taskId, clearImport, setTag);
}

unsigned int LinkField::exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId, unsigned char clearImport, unsigned char* setTag)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.exportData(buffer, size, capacity, root, address, length, chIndex, chCount, wholeArray, clearDirty, byteOrder, taskId, clearImport, setTag);
}

unsigned int LinkField::getDumpSizeFast(unsigned int* size)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getDumpSizeFast(size);
}

unsigned int LinkField::getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty, unsigned char byteOrder, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getDumpFast(buffer, size, capacity, clearDirty, byteOrder, taskId);
}

unsigned int LinkField::getPrmFast(JVariant* value, unsigned char* setTag, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getPrmFast(value, setTag, root, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int LinkField::getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getPrm(value, setTag, root, address, length, chIndex, chCount, clear, taskId);
}

unsigned int LinkField::getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getPrmArrayFast(values, setTags, setTagCount, root, nodeIndex, firstCh, lastCh, depth, clear, taskId);
}

unsigned int LinkField::getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getPrmArray(values, setTags, setTagCount, root, address, length, firstCh, lastCh, chCount, clear, taskId);
}

unsigned int LinkField::getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getChangedPrmAddrFast(nodeOut, chOut, depthOut, capacity, root, startNode, startCh, startDepth, clear, taskId);
}

unsigned int LinkField::getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getChangedPrmAddr(out, size, chOut, depthOut, capacity, root, address, length, startCh, chCount, clear, taskId, withRoot);
}

unsigned int LinkField::getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getChangedPrmChFast(chOut, depthOut, capacity, root, nodeIndex, chIndex, depth, clear, taskId);
}

unsigned int LinkField::getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getChangedPrmCh(chOut, depthOut, capacity, root, address, length, chIndex, chCount, clear, taskId);
}

unsigned int LinkField::getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getImportedCollectionAddrFast(nodeOut, chOut, depthOut, capacity, root, startNode, startCh, startDepth, clear, taskId);
}

unsigned int LinkField::getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear, unsigned int taskId, unsigned char withRoot)
{
    MutexLock lock(m_Mutex, 2);
    return m_LinkBase.getImportedCollectionAddr(out, size, chOut, depthOut, capacity, root, address, length, startCh, chCount, clear, taskId, withRoot);
}

unsigned int LinkField::getNumOfChildNodesFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNumOfChildNodesFast(count, root, nodeIndex, depth);
}

unsigned int LinkField::getNumOfChildNodes(unsigned int* count, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNumOfChildNodes(count, root, address, length);
}

unsigned int LinkField::getNodeNameFast(char* name, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeNameFast(name, root, nodeIndex, depth);
}

unsigned int LinkField::getChildNodeName(char* name, const char* root, const char* address, unsigned int length, unsigned int child)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getChildNodeName(name, root, address, length, child);
}

unsigned int LinkField::getNodeArraySizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeArraySizeFast(size, root, nodeIndex, depth);
}

unsigned int LinkField::getNodeArraySize(unsigned int* size, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeArraySize(size, root, address, length);
}

unsigned int LinkField::getNodeCategoryFast(unsigned char* category, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeCategoryFast(category, root, nodeIndex, depth);
}

unsigned int LinkField::getNodeCategory(unsigned char* category, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeCategory(category, root, address, length);
}

unsigned int LinkField::getNodePrmNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodePrmNumFast(count, root, nodeIndex, depth);
}

unsigned int LinkField::getNodePrmNum(unsigned int* count, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodePrmNum(count, root, address, length);
}

unsigned int LinkField::getNodeDirtyBitNumFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeDirtyBitNumFast(count, root, nodeIndex, depth);
}

unsigned int LinkField::getNodeDirtyBitNum(unsigned int* count, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeDirtyBitNum(count, root, address, length);
}

unsigned int LinkField::getNodeDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeDataSizeFast(size, root, nodeIndex, depth);
}

unsigned int LinkField::getNodeDataSize(unsigned int* size, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getNodeDataSize(size, root, address, length);
}

unsigned int LinkField::getPrmAttribFast(T_PRM_ATTRIB* attrib, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmAttribFast(attrib, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmAttrib(T_PRM_ATTRIB* attrib, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmAttrib(attrib, root, address, length);
}

unsigned int LinkField::getPrmTypeFast(unsigned int* type, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmTypeFast(type, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmType(unsigned int* type, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmType(type, root, address, length);
}

unsigned int LinkField::getPrmMinFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmMinFast(value, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmMin(JVariant* value, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmMin(value, root, address, length);
}

unsigned int LinkField::getPrmMaxFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmMaxFast(value, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmMax(JVariant* value, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmMax(value, root, address, length);
}

unsigned int LinkField::getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmDefFast(value, root, nodeIndex, chIndex, depth);
}

unsigned int LinkField::getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmDef(value, root, address, length, chIndex, chCount);
}

unsigned int LinkField::getPrmStepFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmStepFast(value, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmStep(JVariant* value, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmStep(value, root, address, length);
}

unsigned int LinkField::getPrmNominalFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmNominalFast(value, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmNominal(JVariant* value, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmNominal(value, root, address, length);
}

unsigned int LinkField::getPrmUnitSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmUnitSizeFast(size, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmUnitSize(unsigned int* size, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmUnitSize(size, root, address, length);
}

unsigned int LinkField::getPrmUnitFast(char* unit, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmUnitFast(unit, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmUnit(char* unit, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmUnit(unit, root, address, length);
}

unsigned int LinkField::getPrmScalingFast(unsigned int* scaling, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmScalingFast(scaling, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmScaling(unsigned int* scaling, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmScaling(scaling, root, address, length);
}

unsigned int LinkField::getPrmKindFast(unsigned int* kind, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmKindFast(kind, root, nodeIndex, depth);
}

unsigned int LinkField::getPrmKind(unsigned int* kind, const char* root, const char* address, unsigned int length)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.getPrmKind(kind, root, address, length);
}

unsigned int LinkField::shareRootFast(sharedRootInfo* info, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.shareRootFast(info, root, nodeIndex, chIndex, depth);
}

unsigned int LinkField::shareRoot(sharedRootInfo* info, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount)
{
    MutexLock lock(m_Mutex, 1);
    return m_LinkBase.shareRoot(info, root, address, length, chIndex, chCount);
}

}  // namespace MMS
