// Base of the application's link plug-ins: keeps the collection wrapper and
// converts the plug-in's table of text addresses when it is attached.
#ifndef MMS_CORE_BASEDPLUGIN_H
#define MMS_CORE_BASEDPLUGIN_H

#include "MMS/Core/FastAddress.h"
#include "MMS/Core/LinkPlugin.h"

namespace MMS {

// One entry of a plug-in's address table (owned by the plug-in).
struct PLUGIN_ADDR_INFO {
    const char* address;  // relative to the plug-in's collection, at most 120 characters
    unsigned int nodeIndex[kMaxAddressDepth];
    unsigned int depth;
    bool valid;
};

class BasedPlugin : public ILinkPlugin {
public:
    static constexpr unsigned int kMaxAddressLength = 120;

    BasedPlugin();
    ~BasedPlugin() override;

    unsigned int execute(const JVariant& newValue, JVariant* oldValue, unsigned int channel,
                         const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                         ILinkReason& reason, MMS_PLUGIN_STRUCT* context) override;
    unsigned int getDefault(JVariant* value, unsigned int channel, const unsigned int* nodeIndex,
                            const unsigned int* chIndex, unsigned int depth,
                            MMS_PLUGIN_STRUCT* context) const override;
    unsigned int attached(CollectionWrapper* wrapper) override;
    unsigned int detached() override;
    CollectionWrapper* getCollWrapper() override;
    // A derived plug-in hands out its table here.
    virtual unsigned int getAddrTable(PLUGIN_ADDR_INFO** table, unsigned int* count);

    unsigned int cnvStringToFastAddr();

    BasedPlugin(const BasedPlugin&) = delete;
    BasedPlugin& operator=(const BasedPlugin&) = delete;

private:
    CollectionWrapper* m_pWrapper;
};

}  // namespace MMS

#endif  // MMS_CORE_BASEDPLUGIN_H
