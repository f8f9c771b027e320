/*
 * Passes each parameter change on to a list of link nodes and adds up what they return. Nodes are
 * registered first; initialize() then gives each the collection wrapper before starting it, and
 * execute() calls them in the order of registration.
 */
#include "TavrinMMS/TavrinMMSLinkPlugin.h"

#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace TAVRIN {

TavrinMMSLinkPlugin::TavrinMMSLinkPlugin() : m_initialized(false)
{
    m_nodes.reserve(7);
}

TavrinMMSLinkPlugin::~TavrinMMSLinkPlugin()
{
    // Drops the pointers only; the nodes are not deleted here.
    m_nodes.clear();
    m_initialized = false;
}

unsigned int TavrinMMSLinkPlugin::registNode(TavrinMMSPluginNode* node)
{
    if (node == nullptr) return kLinkFailure;
    m_nodes.push_back(node);
    return 0;
}

unsigned int TavrinMMSLinkPlugin::initialize()
{
    // Runs once, so a node registered later is never initialised by this class.
    if (m_initialized) return 0;
    for (TavrinMMSPluginNode* node : m_nodes) {
        if (node == nullptr) continue;
        // A node that refuses the wrapper is not started, yet it stays in the list and execute()
        // still calls it.
        if (!linkFailed(node->setCollectionWrapper(getCollWrapper()))) (void)node->initialize();
    }
    m_initialized = true;
    return 0;
}

unsigned int TavrinMMSLinkPlugin::execute(const JVariant& newValue, JVariant* previousValue,
                                          unsigned int collectionIndex, const unsigned int* nodeIndex,
                                          const unsigned int* chIndex, unsigned int depth, MMS::ILinkReason&,
                                          MMS::MMS_PLUGIN_STRUCT* context)
{
    // A write made by a node through the wrapper carries no previous value:
    // links do not recurse through it.
    if (previousValue == nullptr || nodeIndex == nullptr || chIndex == nullptr) return 0;
    const MMS_FAST_ADDR address(nodeIndex, chIndex, depth);
    unsigned int total = 0;
    bool failed = false;
    for (TavrinMMSPluginNode* node : m_nodes) {
        if (node == nullptr) continue;
        const unsigned int r = node->execute(newValue, *previousValue, collectionIndex, address, context);
        if (linkFailed(r)) {
            failed = true;
        } else {
            total += r;
        }
    }
    // One node's failure does not stop the others; their sum is kept and combined with the failure
    // code.
    return failed ? (total | kLinkFailure) : total;
}

unsigned int TavrinMMSLinkPlugin::getAddrTable(MMS::PLUGIN_ADDR_INFO** table, unsigned int* count)
{
    // One empty address: every parameter below the attach node.
    static MMS::PLUGIN_ADDR_INFO all = {"", {0, 0, 0, 0, 0}, 0, false};
    if (table != nullptr) *table = &all;
    if (count != nullptr) *count = 1;
    return 0;
}

}  // namespace TAVRIN
