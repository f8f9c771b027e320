// The observers one node tells of its changes (not owned).
#ifndef TAVRINMMS_TAVRINMMSPLUGINNODESUBJECT_H
#define TAVRINMMS_TAVRINMMSPLUGINNODESUBJECT_H

#include <vector>

#include "TavrinMMS/TavrinMMSPluginNodeObserver.h"

namespace TAVRIN {

class TavrinMMSPluginNodeSubject {
public:
    virtual ~TavrinMMSPluginNodeSubject() {}

    unsigned int attach(TavrinMMSPluginNodeObserver* observer);
    unsigned int detach(TavrinMMSPluginNodeObserver* observer);
    // The observers' write counts added up; a failing observer makes the
    // whole answer a failure instead of being added in as a count.
    unsigned int notify(const JVariant& value, const char* address, unsigned int length,
                        const MMS_FAST_ADDR& fastAddress);

private:
    std::vector<TavrinMMSPluginNodeObserver*> m_observers;
};

}  // namespace TAVRIN

#endif
