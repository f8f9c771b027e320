// A link node: registered with the link plug-in of one root, it looks at
// every changed parameter of that root and writes what depends on it.
#ifndef TAVRINMMS_TAVRINMMSPLUGINNODE_H
#define TAVRINMMS_TAVRINMMSPLUGINNODE_H

#include "MMS/Core/LinkPlugin.h"
#include "TavrinMMS/TavrinMMSLinkTypes.h"
#include "jlib/JVariant.h"

namespace TAVRIN {

class TavrinMMSPluginNode {
public:
    TavrinMMSPluginNode() : m_wrapper(nullptr) {}
    explicit TavrinMMSPluginNode(MMS::CollectionWrapper* wrapper) : m_wrapper(wrapper) {}
    virtual ~TavrinMMSPluginNode() {}

    virtual unsigned int initialize() = 0;
    // The number of writes made for the change, or 0x80000000.
    virtual unsigned int execute(const JVariant& newValue, const JVariant& previousValue,
                                 unsigned int collectionIndex, const MMS_FAST_ADDR& address,
                                 MMS::MMS_PLUGIN_STRUCT* context) = 0;
    virtual unsigned int copyVector(unsigned int* destination, unsigned int count, const unsigned int* source);
    // Every element below the channel level of one parameter, from one
    // channel to another, through the collection wrapper.
    virtual unsigned int copyPrmAll(unsigned int sourceChannel, unsigned int destinationChannel,
                                    const unsigned int* nodeIndex, unsigned int depth,
                                    MMS::MMS_PLUGIN_STRUCT* context, unsigned int* writeCount);
    virtual unsigned int copyPrm(unsigned int sourceChannel, unsigned int destinationChannel,
                                 const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                 unsigned int level, MMS::MMS_PLUGIN_STRUCT* context, unsigned int* writeCount);
    virtual unsigned int getFixedPairId(unsigned int id) { return (id & 1u) ? id - 1 : id + 1; }

    unsigned int setCollectionWrapper(MMS::CollectionWrapper* wrapper)
    {
        m_wrapper = wrapper;
        return 0;
    }
    MMS::CollectionWrapper* getCollectionWrapper() const { return m_wrapper; }

    TavrinMMSPluginNode(const TavrinMMSPluginNode&) = delete;
    TavrinMMSPluginNode& operator=(const TavrinMMSPluginNode&) = delete;

protected:
    MMS::CollectionWrapper* m_wrapper;
};

}  // namespace TAVRIN

#endif
