/*
 * Keeps a link plug-in's collection wrapper and turns its text addresses into index paths.
 * attached stores the wrapper before it runs cnvStringToFastAddr, which needs it, and drops it
 * again if no address converts. execute, getDefault and getAddrTable only report MMS_E_INTERNAL
 * here, so a class that supplies no table cannot be attached.
 */
#include "MMS/Core/BasedPlugin.h"

#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/MMSCommon.h"

namespace MMS {

BasedPlugin::BasedPlugin() : m_pWrapper(nullptr) {}

BasedPlugin::~BasedPlugin() {}

unsigned int BasedPlugin::execute(const JVariant&, JVariant*, unsigned int, const unsigned int*, const unsigned int*,
                                  unsigned int, ILinkReason&, MMS_PLUGIN_STRUCT*)
{
    return MMS_E_INTERNAL;
}

unsigned int BasedPlugin::getDefault(JVariant*, unsigned int, const unsigned int*, const unsigned int*, unsigned int,
                                     MMS_PLUGIN_STRUCT*) const
{
    return MMS_E_INTERNAL;
}

unsigned int BasedPlugin::getAddrTable(PLUGIN_ADDR_INFO**, unsigned int*)
{
    return MMS_E_INTERNAL;
}

unsigned int BasedPlugin::attached(CollectionWrapper* wrapper)
{
    if (wrapper == nullptr) {
        return MMS_E_PARAM;
    }
    // A second attach is refused and the first wrapper stays; detached has to come first.
    if (m_pWrapper != nullptr) {
        return MMS_E_STATUS;
    }
    m_pWrapper = wrapper;
    const unsigned int converted = cnvStringToFastAddr();
    if (mmsFailed(converted)) {
        // Without this, a later attempt would end in MMS_E_STATUS.
        detached();
    }
    return converted;
}

unsigned int BasedPlugin::detached()
{
    m_pWrapper = nullptr;
    return MMS_OK;
}

CollectionWrapper* BasedPlugin::getCollWrapper()
{
    return m_pWrapper;
}

unsigned int BasedPlugin::cnvStringToFastAddr()
{
    PLUGIN_ADDR_INFO* table = nullptr;
    unsigned int count = 0;
    if (mmsFailed(getAddrTable(&table, &count)) || table == nullptr || count == 0 || m_pWrapper == nullptr) {
        return MMS_E_NOMEM;
    }
    unsigned int converted = 0;
    for (unsigned int i = 0; i < count; ++i) {
        PLUGIN_ADDR_INFO& entry = table[i];
        // Clears what an earlier attach left, so an old path cannot pass as valid.
        entry.depth = 0;
        entry.valid = false;
        if (entry.address == nullptr) {
            continue;
        }
        const unsigned int length = mmsStrnlen(entry.address, kMaxAddressLength);
        if (!mmsFailed(m_pWrapper->cnvStrToFastAddr(entry.nodeIndex, &entry.depth, kMaxAddressDepth, entry.address,
                                                    length))) {
            entry.valid = true;
            ++converted;
        } else {
            entry.depth = 0;
        }
    }
    // One converted entry is enough: with 1 of 3 the result is MMS_OK, so users must check each
    // entry's valid flag.
    return (converted == 0) ? MMS_E_NOMEM : MMS_OK;
}

}  // namespace MMS
