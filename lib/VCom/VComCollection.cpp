// Members are started and stopped outside "SEM_VCC": start and stop take
// "SEM_SOCK" and "SEM_SMAP", while a member's event holds "SEM_SOCK" when
// it reaches wakeup and takes "SEM_VCC". The owner's wake-up function is
// called with "SEM_VCC" held, so that stop() returns only when no call to
// it is running; like every wake-up it only posts, and never calls back.
#include "VCom/VComCollection.h"

#include "VCom/VComSupport.h"

#include <vector>

namespace VCOM {

VComCollection::VComCollection()
    : m_ObjectList(kCapacity, JLIB::JAllocator<IVCom*>(0, "VComCollection::m_ObjectList")),
      m_Sem(0),
      m_SemCreated(false),
      m_pWakeup(nullptr)
{
    // The wrapper's result is passed on as unsigned, so a failure shows as a negative number once
    // cast back to int.
    m_SemCreated = static_cast<int>(VComACreSem(&m_Sem, "SEM_VCC")) >= 0;
}

// Members are held as plain pointers and are stopped here, so each must either outlive the
// collection or be removed first. The semaphore goes last, because a member's event during stop
// can still reach wakeup(), which takes it.
VComCollection::~VComCollection()
{
    for (IVCom* com : m_ObjectList) {
        (void)com->stop();
    }
    // The wrapper has few semaphores; every collection made takes one.
    if (m_SemCreated) {
        (void)VComDelSem(m_Sem);
    }
}

void VComCollection::lock() const
{
    if (m_SemCreated) {
        (void)VComWaiSem(m_Sem);
    } else {
        VComDebugOutput("VComCollection::enterCriticalSection - failed.\n");
    }
}

void VComCollection::unlock() const
{
    if (m_SemCreated) {
        (void)VComSigSem(m_Sem);
    } else {
        VComDebugOutput("VComCollection::leaveCriticalSection - failed.\n");
    }
}

// The caller must already hold the lock; taking it here would block, since the semaphore has a
// count of one. The cast only makes the pointer fit the key type of the map.
bool VComCollection::isMemberLocked(const IVCom* com) const
{
    return m_Pending.find(const_cast<IVCom*>(com)) != m_Pending.end();
}

unsigned int VComCollection::start(IVComWakeupFunction& wakeup)
{
    lock();
    m_pWakeup = &wakeup;
    unlock();
    return 0;
}

unsigned int VComCollection::stop()
{
    lock();
    m_pWakeup = nullptr;
    unlock();
    return 0;
}

unsigned int VComCollection::addInstance(unsigned int userId, IVCom& com)
{
    // Its place is kept while it starts outside the lock: a second add of
    // the same member, or one past the last place, is refused unstarted.
    lock();
    // Members still starting count towards the limit. With 63 filed and one starting, the sum is
    // 64 and another add is refused, so adds running at the same time cannot promise the same last
    // place twice.
    const bool refused = m_ObjectList.size() + m_Starting.size() >= kCapacity || isMemberLocked(&com) ||
                         m_Starting.count(&com) != 0;
    if (!refused) {
        (void)m_Starting.insert(&com);
    }
    unlock();
    if (refused) {
        return kVComFail;
    }
    (void)com.start(userId, *this);
    lock();
    (void)m_Starting.erase(&com);
    const bool filed = m_ObjectList.push_back(&com) == 0;
    if (filed) {
        m_Pending[&com] = false;
        // Filed under the id the member itself reports, which removeInstance() asks for again.
        // That id must not change while the member is in the collection, or its entry here would
        // not be found.
        m_Users.insert(std::make_pair(com.getUserId(), &com));
    }
    unlock();
    if (!filed) {
        (void)com.stop();
        return kVComFail;
    }
    return 0;
}

// Takes the member out of all three containers under the lock and stops it afterwards, outside the
// lock. Membership is judged by m_Pending: an object not found there gives kVComFail and is not
// stopped.
unsigned int VComCollection::removeInstance(IVCom& com)
{
    lock();
    for (JLIB::JVector<IVCom*>::iterator it = m_ObjectList.begin(); it != m_ObjectList.end(); ++it) {
        if (*it == &com) {
            JLIB::JVector<IVCom*>::iterator next;
            (void)m_ObjectList.erase(it, next);
            break;
        }
    }
    unsigned int rc = kVComFail;
    std::map<IVCom*, bool>::iterator pending = m_Pending.find(&com);
    if (pending != m_Pending.end()) {
        m_Pending.erase(pending);
        rc = 0;
    }
    typedef std::multimap<unsigned int, IVCom*>::iterator UserIt;
    std::pair<UserIt, UserIt> range = m_Users.equal_range(com.getUserId());
    // Several members may share a user id, so the entry is picked by its pointer. The loop ends
    // right after the erase, which invalidates the iterator.
    for (UserIt it = range.first; it != range.second; ++it) {
        if (it->second == &com) {
            m_Users.erase(it);
            break;
        }
    }
    unlock();
    if (rc == 0) {
        (void)com.stop();
    }
    return rc;
}

unsigned int VComCollection::getInstanceCountByUserId(unsigned int userId) const
{
    lock();
    const unsigned int n = static_cast<unsigned int>(m_Users.count(userId));
    unlock();
    return n;
}

// The index counts only members with this user id, in the order they were added: with two members
// for user 7, index 1 gives the later one and index 2 gives null. The lock is released before the
// pointer is used, so the caller must see to it that the member stays alive.
IVCom* VComCollection::getInstanceByUserId(unsigned int userId, unsigned int index) const
{
    lock();
    IVCom* found = nullptr;
    unsigned int i = 0;
    typedef std::multimap<unsigned int, IVCom*>::const_iterator UserIt;
    std::pair<UserIt, UserIt> range = m_Users.equal_range(userId);
    for (UserIt it = range.first; it != range.second; ++it, ++i) {
        if (i == index) {
            found = it->second;
            break;
        }
    }
    unlock();
    return found;
}

IVCom* VComCollection::getInstance(unsigned int index) const
{
    lock();
    IVCom* com = nullptr;
    (void)m_ObjectList.get(com, index);
    unlock();
    return com;
}

unsigned int VComCollection::size() const
{
    lock();
    const unsigned int n = m_ObjectList.size();
    unlock();
    return n;
}

unsigned int VComCollection::wakeup(unsigned short taskId, IVCom& com)
{
    lock();
    std::map<IVCom*, bool>::iterator it = m_Pending.find(&com);
    // An object that is not filed, because it is still starting or already removed, is turned away
    // without waking the owner.
    if (it == m_Pending.end()) {
        unlock();
        return kVComFail;
    }
    // The mark is a flag, not a count: several events before the next runCallback() lead to one
    // call of the member. It is set even with no wake-up function, so the event waits for the next
    // pass.
    it->second = true;
    if (m_pWakeup != nullptr) {
        (void)m_pWakeup->wakeup(taskId, com);
    }
    unlock();
    return 0;
}

unsigned int VComCollection::runCallback(IVComCallback& callback)
{
    lock();
    // The keys are copied because callbacks run without the lock and may add or remove members,
    // which would upset a walk over the map itself. Members added during the pass wait for the
    // next one.
    std::vector<IVCom*> members;
    members.reserve(m_Pending.size());
    for (const std::pair<IVCom* const, bool>& entry : m_Pending) {
        members.push_back(entry.first);
    }
    unlock();
    for (IVCom* com : members) {
        lock();
        // Looked up again for each member, since an earlier callback may have removed it; until
        // found, the copied pointer is only a key. The flag is cleared before the member runs, so
        // an event raised meanwhile marks it for another pass.
        std::map<IVCom*, bool>::iterator it = m_Pending.find(com);
        const bool wasPending = it != m_Pending.end() && it->second;
        if (wasPending) {
            it->second = false;
        }
        unlock();
        if (wasPending) {
            (void)com->runCallback(callback);
        }
    }
    return 0;
}

}  // namespace VCOM
