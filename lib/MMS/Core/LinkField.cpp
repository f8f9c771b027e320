#include "MMS/Core/LinkField.h"

namespace MMS {

// The engine is built first with the address of the search tree, which is
// built after it and filled at the end of every build.
LinkField::LinkField(IEventFlagTrigger* trigger, IEventFlagTrigger* linkTrigger, IMutex* mutex,
                     ISharedMemory* structure, ISharedMemory* values, ISharedMemory* tasks)
    : FieldFacade(mutex, trigger, linkTrigger, structure, values, tasks, &m_SearchTree), m_SearchTree()
{
}

LinkField::~LinkField()
{
    // The search tree goes before the engine; the links' entries in it are
    // freed while it is still there.
    (void)m_Worker.clearAllLink();
}

unsigned int LinkField::finishBuild(unsigned char setDefaults)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    const unsigned int result = m_Worker.finishBuild(setDefaults);
    if (!mmsFailed(result) || result == MMS_E_PARTIAL) {
        // Every root present now gets its subtree; roots already there keep theirs.
        (void)m_SearchTree.initialize(&m_Worker);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Link operations

unsigned int LinkField::linkSubscribe(unsigned int taskId, unsigned int unused, bool markAll)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.linkSubscribe(taskId, unused, markAll);
}

unsigned int LinkField::linkUnsubscribe(unsigned int taskId)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.linkUnsubscribe(taskId);
}

unsigned int LinkField::linkHndlOpen(unsigned int* handle)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.linkHndlOpen(handle);
}

unsigned int LinkField::linkHndlClose(unsigned int handle)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.linkHndlClose(handle);
}

unsigned int LinkField::createLink(unsigned int* linkId, const char* root, unsigned int handle, unsigned char own,
                                   unsigned int taskId)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.createLink(linkId, root, handle, own, taskId);
}

unsigned int LinkField::deleteLink(const char* root, unsigned int linkId, unsigned int handle, unsigned char own,
                                   unsigned int taskId)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.deleteLink(root, linkId, handle, own, taskId);
}

unsigned int LinkField::addLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                   const unsigned int* channels, unsigned int depth, unsigned int handle,
                                   unsigned char own, unsigned int taskId)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.addLinkPrm(root, linkId, fastAddress, channels, depth, handle, own, taskId);
}

unsigned int LinkField::removeLinkPrm(const char* root, unsigned int linkId, const unsigned int* fastAddress,
                                      const unsigned int* channels, unsigned int depth, unsigned int handle,
                                      unsigned char own, unsigned int taskId)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.removeLinkPrm(root, linkId, fastAddress, channels, depth, handle, own, taskId);
}

unsigned int LinkField::setLinkOnOff(const char* root, unsigned int linkId, unsigned short onOff, unsigned int handle,
                                     unsigned char own, unsigned int taskId)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.setLinkOnOff(root, linkId, onOff, handle, own, taskId);
}

unsigned int LinkField::getLinkOnOff(unsigned short* onOff, const char* root, unsigned int linkId) const
{
    MutexLock lock(m_Mutex, kGet);
    return engine().getLinkOnOff(onOff, root, linkId);
}

unsigned int LinkField::setLinkType(const char* root, unsigned int linkId, unsigned short type, unsigned int handle,
                                    unsigned char own, unsigned int taskId)
{
    MutexLock lock(m_Mutex, kCtrlSet);
    return m_Worker.setLinkType(root, linkId, type, handle, own, taskId);
}

unsigned int LinkField::getLinkType(unsigned short* type, const char* root, unsigned int linkId) const
{
    MutexLock lock(m_Mutex, kGet);
    return engine().getLinkType(type, root, linkId);
}

unsigned int LinkField::getNumOfLink(unsigned int* count, const char* root) const
{
    MutexLock lock(m_Mutex, kGet);
    return engine().getNumOfLink(count, root);
}

unsigned int LinkField::getNumOfLinkPrm(unsigned int* count, const char* root, unsigned int linkId) const
{
    MutexLock lock(m_Mutex, kGet);
    return engine().getNumOfLinkPrm(count, root, linkId);
}

unsigned int LinkField::cnvIndexToLinkID(unsigned int* linkId, const char* root, unsigned int index) const
{
    MutexLock lock(m_Mutex, kGet);
    return engine().cnvIndexToLinkID(linkId, root, index);
}

unsigned int LinkField::getLinkItemInfo(unsigned int* fastAddress, unsigned int* channels, unsigned int* depth,
                                        JVariant* value, unsigned int capacity, const char* root, unsigned int linkId,
                                        unsigned int index) const
{
    MutexLock lock(m_Mutex, kGet);
    return engine().getLinkItemInfo(fastAddress, channels, depth, value, capacity, root, linkId, index);
}

unsigned int LinkField::isLinkChanged(unsigned char* changed, const char* root, const char* textAddress,
                                      unsigned int length, const unsigned int* channels, unsigned int depth,
                                      unsigned char clear, unsigned int taskId)
{
    MutexLock lock(m_Mutex, kGet);
    return m_Worker.isLinkChanged(changed, root, textAddress, length, channels, depth, clear, taskId);
}

unsigned int LinkField::isLinkChangedFast(unsigned char* changed, const char* root, const unsigned int* codes,
                                          const unsigned int* channels, unsigned int depth, unsigned char clear,
                                          unsigned int taskId)
{
    MutexLock lock(m_Mutex, kGet);
    return m_Worker.isLinkChangedFast(changed, root, codes, channels, depth, clear, taskId);
}

}  // namespace MMS
