// The modules the device-control thread drives that live outside this
// library: the link plug-ins. Each call returns a result code; the default
// set does nothing.
#ifndef TAVRINCORE_ITAVRINDEVICECONTROLMODULES_H
#define TAVRINCORE_ITAVRINDEVICECONTROLMODULES_H

namespace MMS {
class IField;
}
namespace MMSFUNC {
class FieldCollection;
}

namespace TAVRIN {

class ITavrinDeviceControlModules {
public:
    virtual ~ITavrinDeviceControlModules() {}

    virtual unsigned int appendLinkPlugin(MMS::IField*, unsigned int) { return 0; }
    virtual unsigned int initializeLinkPlugins(MMSFUNC::FieldCollection&) { return 0; }
    virtual unsigned int onLinkRecalled() { return 0; }
    virtual unsigned int onLinkSynchronized() { return 0; }
};

}  // namespace TAVRIN

#endif
