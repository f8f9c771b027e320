// Link plug-ins on collections: the plug-in interface, the plug-in list
// entry of a collection node and the context handed to a plug-in run.
#ifndef MMS_CORE_LINKPLUGIN_H
#define MMS_CORE_LINKPLUGIN_H

#include "jlib/JVariant.h"

namespace MMS {

class CollectionWrapper;
class ISetChecker;
class IDirtyFlagHolder;
class SetOrderNotifyWrapper;
class ILinkPlugin;
struct MMS_PLUGIN_STRUCT;

// Why a plug-in runs; a fresh one is handed to every run.
class ILinkReason {
public:
    virtual ~ILinkReason() {}
};

class ILinkPlugin {
public:
    // 0 lets the set go on; a positive answer means the plug-in carried the
    // set out itself; a failure aborts the set.
    virtual unsigned int execute(const JVariant& newValue, JVariant* oldValue, unsigned int channel,
                                 const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                 ILinkReason& reason, MMS_PLUGIN_STRUCT* context) = 0;
    virtual unsigned int getDefault(JVariant* value, unsigned int channel, const unsigned int* nodeIndex,
                                    const unsigned int* chIndex, unsigned int depth,
                                    MMS_PLUGIN_STRUCT* context) const = 0;
    virtual unsigned int attached(CollectionWrapper* wrapper) = 0;
    virtual unsigned int detached() = 0;
    virtual CollectionWrapper* getCollWrapper() = 0;
    virtual ~ILinkPlugin() {}
};

// One entry of a root's plug-in list, one per collection node (indexed by
// the collection ordinal).
struct ProcessOption {
    ILinkPlugin* plugin;

    ProcessOption() : plugin(nullptr) {}
};

// Context of one plug-in run; the bases are those of the element of the
// parent that holds the plug-in's collection.
struct MMS_PLUGIN_STRUCT {
    unsigned int resultFlags;
    unsigned int depth;
    unsigned char setTag;
    const ISetChecker* checker;
    unsigned char* valueBase;
    IDirtyFlagHolder* dirtyHolder;
    unsigned int dirtyBase;
    unsigned char* setTagBase;
    ProcessOption* pluginEntry;
    SetOrderNotifyWrapper* notifyWrapper;
    unsigned int indexBase;

    MMS_PLUGIN_STRUCT()
        : resultFlags(0),
          depth(0),
          setTag(0),
          checker(nullptr),
          valueBase(nullptr),
          dirtyHolder(nullptr),
          dirtyBase(0),
          setTagBase(nullptr),
          pluginEntry(nullptr),
          notifyWrapper(nullptr),
          indexBase(0)
    {
    }
};

}  // namespace MMS

#endif  // MMS_CORE_LINKPLUGIN_H
