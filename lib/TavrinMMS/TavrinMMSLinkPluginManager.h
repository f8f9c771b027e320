// Owned by the device-control thread: one link plug-in per linked root,
// the link nodes registered with them in a fixed order, and the refreshes
// after a synchronisation and a scene recall.
#ifndef TAVRINMMS_TAVRINMMSLINKPLUGINMANAGER_H
#define TAVRINMMS_TAVRINMMSLINKPLUGINMANAGER_H

#include <map>
#include <vector>

#include "TavrinMMS/TavrinMMSLinkTypes.h"
#include "jlib/JVariant.h"

namespace MMS {
class IField;
}
namespace MMSFUNC {
class FieldCollection;
}

namespace TAVRIN {

class TavrinMMSLinkPlugin;
class TavrinMMSPluginNode;
class TavrinMMSStLinkInfo;
class TavrinStLink;
class TavrinCueStack;
class TavrinStLinkOtherField;
struct StLinkFlagTable;

class TavrinMMSLinkPluginManager {
public:
    TavrinMMSLinkPluginManager();
    virtual ~TavrinMMSLinkPluginManager();

    unsigned int appendPlugin(MMS::IField* field, unsigned int fieldId);
    unsigned int initialize(MMSFUNC::FieldCollection& collection);
    TavrinMMSLinkPlugin* getPlugin(MMSFIELDID id) const;
    unsigned int onSynchronized();
    unsigned int onRecalled();
    JVariant getCueMode() const;
    unsigned int updateCueMode(TavrinCueStack* stack);
    TavrinCueStack* cueStack() const { return m_cueStack; }

    TavrinStLink* stLink() const { return m_stLink; }
    TavrinMMSStLinkInfo* stLinkInfo() const { return m_info; }

    TavrinMMSLinkPluginManager(const TavrinMMSLinkPluginManager&) = delete;
    TavrinMMSLinkPluginManager& operator=(const TavrinMMSLinkPluginManager&) = delete;

private:
    // Registers a created node with the root's plug-in and keeps it.
    void adopt(TavrinMMSLinkPlugin* plugin, TavrinMMSPluginNode* node);
    void adoptOtherField(TavrinMMSLinkPlugin* plugin, TavrinStLinkOtherField* node);
    void adoptFlags(TavrinMMSLinkPlugin* plugin, const StLinkFlagTable& table);
    // The plug-in of a root whose field the collection holds, or null.
    TavrinMMSLinkPlugin* rootPlugin(MMSFIELDID id) const;
    MMS::IField* volatileField() const;

    std::map<unsigned int, TavrinMMSLinkPlugin*> m_plugins;
    std::vector<TavrinMMSPluginNode*> m_nodes;
    TavrinStLink* m_stLink;
    TavrinMMSStLinkInfo* m_info;
    TavrinCueStack* m_cueStack;
    MMSFUNC::FieldCollection* m_collection;
};

}  // namespace TAVRIN

#endif
