// The link plug-in of one linked root: hands every change of the root to
// its link nodes in registration order and adds up their write counts.
#ifndef TAVRINMMS_TAVRINMMSLINKPLUGIN_H
#define TAVRINMMS_TAVRINMMSLINKPLUGIN_H

#include <vector>

#include "MMS/Core/BasedPlugin.h"

namespace TAVRIN {

class TavrinMMSPluginNode;

class TavrinMMSLinkPlugin : public MMS::BasedPlugin {
public:
    TavrinMMSLinkPlugin();
    ~TavrinMMSLinkPlugin() override;

    unsigned int registNode(TavrinMMSPluginNode* node);
    unsigned int initialize();
    unsigned int execute(const JVariant& newValue, JVariant* previousValue, unsigned int collectionIndex,
                         const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                         MMS::ILinkReason& reason, MMS::MMS_PLUGIN_STRUCT* context) override;
    unsigned int getAddrTable(MMS::PLUGIN_ADDR_INFO** table, unsigned int* count) override;

private:
    std::vector<TavrinMMSPluginNode*> m_nodes;
    bool m_initialized;
};

}  // namespace TAVRIN

#endif
