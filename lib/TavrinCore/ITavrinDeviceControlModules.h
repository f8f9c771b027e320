// The modules the device-control thread drives that live outside this
// library's present build: link plug-ins and the scene, library and
// show-file lists. Each call returns a result code;
// the default set does nothing and succeeds.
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
    // Scene, library and show-file lists, in that order.
    virtual unsigned int initializeLists() { return 0; }
    virtual unsigned int finalizeLists() { return 0; }
    // The 1000 ms check of the lists' folders.
    virtual unsigned int cyclicCheckLists() { return 0; }
    // Bit 1 of a list flag: read the list again from its folder. kind 0
    // scene banks, 1 library banks, 2 the show-file list.
    virtual unsigned int refreshList(unsigned int, unsigned int) { return 0; }
};

}  // namespace TAVRIN

#endif
