// The modules the device-control thread drives that live outside this
// library's present build: the link plug-ins and the scene banks. Each call
// returns a result code; the default set does nothing and has no banks.
#ifndef TAVRINCORE_ITAVRINDEVICECONTROLMODULES_H
#define TAVRINCORE_ITAVRINDEVICECONTROLMODULES_H

namespace MMS {
class IField;
}
namespace MMSFUNC {
class FieldCollection;
class ILibraryListObserver;
class ISceneList;
}

namespace TAVRIN {

class ITavrinDeviceControlModules {
public:
    virtual ~ITavrinDeviceControlModules() {}

    virtual unsigned int appendLinkPlugin(MMS::IField*, unsigned int) { return 0; }
    virtual unsigned int initializeLinkPlugins(MMSFUNC::FieldCollection&) { return 0; }
    virtual unsigned int onLinkRecalled() { return 0; }
    virtual unsigned int onLinkSynchronized() { return 0; }
    // The two scene banks, over the user's scene folder, reporting to observer.
    virtual unsigned int initializeSceneLists(const char*, MMSFUNC::ILibraryListObserver*) { return 0; }
    virtual unsigned int finalizeSceneLists() { return 0; }
    virtual unsigned int cyclicCheckSceneLists() { return 0; }
    // Null for a bank that does not exist.
    virtual MMSFUNC::ISceneList* sceneList(unsigned int) { return nullptr; }
};

}  // namespace TAVRIN

#endif
