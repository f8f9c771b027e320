// What a node implements to hear of another node's change.
#ifndef TAVRINMMS_TAVRINMMSPLUGINNODEOBSERVER_H
#define TAVRINMMS_TAVRINMMSPLUGINNODEOBSERVER_H

#include "TavrinMMS/TavrinMMSLinkTypes.h"
#include "jlib/JVariant.h"

namespace TAVRIN {

class TavrinMMSPluginNodeObserver {
public:
    virtual ~TavrinMMSPluginNodeObserver() {}
    virtual unsigned int update(const JVariant&, const char*, unsigned int, const MMS_FAST_ADDR&) { return 0; }
};

}  // namespace TAVRIN

#endif
