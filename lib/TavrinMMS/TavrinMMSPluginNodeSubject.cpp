/*
 * Passes a node's change on to the attached observers in attach order and adds up their answers;
 * the pointers are stored as given, so an observer must be detached before it is destroyed.
 */
#include "TavrinMMS/TavrinMMSPluginNodeSubject.h"

#include <algorithm>

namespace TAVRIN {

unsigned int TavrinMMSPluginNodeSubject::attach(TavrinMMSPluginNodeObserver* observer)
{
    if (observer == nullptr) return kLinkFailure;
    // Duplicates are kept: an observer attached twice is told twice and its count is added twice.
    m_observers.push_back(observer);
    return 0;
}

unsigned int TavrinMMSPluginNodeSubject::detach(TavrinMMSPluginNodeObserver* observer)
{
    if (observer == nullptr) return kLinkFailure;
    // Takes out every copy of the pointer, so one detach undoes several attaches.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
    return 0;
}

unsigned int TavrinMMSPluginNodeSubject::notify(const JVariant& value, const char* address, unsigned int length,
                                                const MMS_FAST_ADDR& fastAddress)
{
    unsigned int total = 0;
    bool failed = false;
    // An update may detach observers: the ones attached now are told from a
    // copy, each only while it is still attached.
    const std::vector<TavrinMMSPluginNodeObserver*> told(m_observers);
    for (TavrinMMSPluginNodeObserver* o : told) {
        if (o == nullptr || std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end()) continue;
        const unsigned int r = o->update(value, address, length, fastAddress);
        if (linkFailed(r)) {
            failed = true;
        } else {
            total += r;
        }
    }
    // A failure does not stop the loop: answers of 2, failure and 3 give 5 combined with
    // kLinkFailure.
    return failed ? (total | kLinkFailure) : total;
}

}  // namespace TAVRIN
