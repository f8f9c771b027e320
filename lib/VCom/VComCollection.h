// Several socket objects behind one wake-up: a member's event marks it
// pending and wakes the owner once; runCallback serves the pending members.
#ifndef VCOM_VCOMCOLLECTION_H
#define VCOM_VCOMCOLLECTION_H

#include "VCom/IVCom.h"
#include "jlib/JContainers.h"

#include <map>
#include <set>

namespace VCOM {

class VComCollection : public IVComWakeupFunction {
public:
    static const unsigned int kCapacity = 64;

    VComCollection();
    ~VComCollection() override;

    unsigned int start(IVComWakeupFunction& wakeup);
    unsigned int stop();
    unsigned int addInstance(unsigned int userId, IVCom& com);
    unsigned int removeInstance(IVCom& com);
    unsigned int getInstanceCountByUserId(unsigned int userId) const;
    IVCom* getInstanceByUserId(unsigned int userId, unsigned int index) const;
    IVCom* getInstance(unsigned int index) const;
    unsigned int size() const;
    unsigned int wakeup(unsigned short taskId, IVCom& com) override;
    unsigned int runCallback(IVComCallback& callback);

    VComCollection(const VComCollection&) = delete;
    VComCollection& operator=(const VComCollection&) = delete;

private:
    void lock() const;
    void unlock() const;
    bool isMemberLocked(const IVCom* com) const;

    JLIB::JVector<IVCom*> m_ObjectList;
    std::map<IVCom*, bool> m_Pending;
    std::multimap<unsigned int, IVCom*> m_Users;
    std::set<IVCom*> m_Starting;  // added, start not yet returned: not members yet
    unsigned short m_Sem;
    bool m_SemCreated;
    IVComWakeupFunction* m_pWakeup;
};

}  // namespace VCOM

#endif  // VCOM_VCOMCOLLECTION_H
