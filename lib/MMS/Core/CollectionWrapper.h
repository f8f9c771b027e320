// What a link plug-in acts on: values, node facts and attributes below the
// plug-in's collection, inside the set that triggered the plug-in.
#ifndef MMS_CORE_COLLECTIONWRAPPER_H
#define MMS_CORE_COLLECTIONWRAPPER_H

#include "MMS/Core/FastAddress.h"
#include "MMS/Core/LinkPlugin.h"
#include "jlib/JVariant.h"

namespace MMS {

class Collection;
class StringMemoryFactory;

// Reads one attribute of the parameter at a fast address below a collection.
template <typename T>
class IAttributeGetter {
public:
    virtual unsigned int getAttribute(T* out, const T_FAST_ADDRESS* address, unsigned int depth,
                                      const Collection* collection) const = 0;
    virtual ~IAttributeGetter() {}
};

// Builds the fast address (no channel indices) and asks the getter.
template <typename T>
unsigned int getPrmAttribute(T* out, const unsigned int* nodeIndex, unsigned int depth,
                             const MMS_PLUGIN_STRUCT* context, const IAttributeGetter<T>& getter,
                             const Collection* collection)
{
    (void)context;
    const T_FAST_ADDRESS address(nodeIndex, nullptr, depth);
    return getter.getAttribute(out, &address, 0, collection);
}

class CollectionWrapper {
public:
    CollectionWrapper(Collection* collection, const StringMemoryFactory* pool);
    virtual ~CollectionWrapper();

    // Sets one element below element `channel` of the collection with the
    // set tag, checker, holder and notification of the running set.
    virtual unsigned int setPrm(const JVariant& value, unsigned int channel, const unsigned int* nodeIndex,
                                const unsigned int* chIndex, unsigned int depth, MMS_PLUGIN_STRUCT* context);
    virtual unsigned int setPrmArray(const JVariantArray& values, unsigned int channel, const unsigned int* nodeIndex,
                                     const unsigned int* firstChannels, const unsigned int* lastChannels,
                                     unsigned int depth, bool oneValue, MMS_PLUGIN_STRUCT* context);
    virtual unsigned int getPrm(JVariant* value, unsigned int channel, const unsigned int* nodeIndex,
                                const unsigned int* chIndex, unsigned int depth, MMS_PLUGIN_STRUCT* context);
    virtual unsigned int getPrmArray(JVariantArray* values, unsigned int channel, const unsigned int* nodeIndex,
                                     const unsigned int* firstChannels, const unsigned int* lastChannels,
                                     unsigned int depth, MMS_PLUGIN_STRUCT* context);
    virtual unsigned int cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity,
                                          const char* address, unsigned int length) const;
    virtual unsigned int cnvFastToStrAddr(char* buffer, unsigned int size, const unsigned int* nodeIndex,
                                          unsigned int depth, const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getNodeName(char* name, const unsigned int* nodeIndex, unsigned int depth,
                                     const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getNodeArraySize(unsigned int* size, const unsigned int* nodeIndex, unsigned int depth,
                                          const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getPrmDef(JVariant* value, const unsigned int* nodeIndex, const unsigned int* chIndex,
                                   unsigned int depth, const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getPrmNominal(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                       const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getPrmMin(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                   const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getPrmMax(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                   const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getPrmStep(JVariant* value, const unsigned int* nodeIndex, unsigned int depth,
                                    const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getPrmScaling(unsigned int* value, const unsigned int* nodeIndex, unsigned int depth,
                                       const MMS_PLUGIN_STRUCT* context) const;
    virtual unsigned int getPrmKind(unsigned int* value, const unsigned int* nodeIndex, unsigned int depth,
                                    const MMS_PLUGIN_STRUCT* context) const;

    Collection* getCollection() const { return m_pCollection; }
    const StringMemoryFactory* getStringPool() const { return m_pStringPool; }

    CollectionWrapper(const CollectionWrapper&) = delete;
    CollectionWrapper& operator=(const CollectionWrapper&) = delete;

private:
    // Context and collection checks, then the bases of element `channel`.
    unsigned int locate(unsigned char** valueBase, unsigned char** setTagBase, unsigned int* dirtyBase,
                        unsigned int* indexBase, unsigned int channel, const MMS_PLUGIN_STRUCT* context) const;

    Collection* m_pCollection;
    const StringMemoryFactory* m_pStringPool;
};

}  // namespace MMS

#endif  // MMS_CORE_COLLECTIONWRAPPER_H
