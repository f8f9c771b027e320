// The link plug-ins as the device-control thread drives them: one manager
// for the thread's life, fed the tree build, the start, recalls and
// synchronisations through the thread's module interface.
#ifndef TAVRINMMS_TAVRINMMSLINKMODULES_H
#define TAVRINMMS_TAVRINMMSLINKMODULES_H

#include "TavrinCore/ITavrinDeviceControlModules.h"
#include "TavrinMMS/TavrinMMSLinkPluginManager.h"

namespace TAVRIN {

class TavrinMMSLinkModules : public ITavrinDeviceControlModules {
public:
    unsigned int appendLinkPlugin(MMS::IField* field, unsigned int fieldId) override
    {
        return m_manager.appendPlugin(field, fieldId);
    }
    unsigned int initializeLinkPlugins(MMSFUNC::FieldCollection& collection) override
    {
        return m_manager.initialize(collection);
    }
    unsigned int onLinkRecalled() override { return m_manager.onRecalled(); }
    unsigned int onLinkSynchronized() override { return m_manager.onSynchronized(); }

    TavrinMMSLinkPluginManager& manager() { return m_manager; }

private:
    TavrinMMSLinkPluginManager m_manager;
};

}  // namespace TAVRIN

#endif
