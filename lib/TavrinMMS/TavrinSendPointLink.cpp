/*
 * Mirrors a send point write onto the partner bus. initialize resolves the mix and stereo mix
 * addresses, which execute needs to recognise a write; an invalid one is skipped. A match is
 * written once through the wrapper at the partner's channel, and execute returns 1 if that
 * succeeds and 0 if it fails or nothing matched.
 */
#include "TavrinMMS/TavrinSendPointLink.h"

#include <cstring>

#include "MMS/Core/CollectionWrapper.h"

namespace TAVRIN {

unsigned int TavrinSendPointLink::initialize()
{
    if (m_collection == nullptr) return kLinkFailure;
    if (linkFailed(m_mix.setAddress(m_collection, MMSFIELD_MIXING, "Mixing", "Mix/SendPoint/Pre")) ||
        linkFailed(m_stMix.setAddress(m_collection, MMSFIELD_MIXING, "Mixing", "StMix/SendPoint/Pre"))) {
        return kLinkFailure;
    }
    return 0;
}

unsigned int TavrinSendPointLink::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                          const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr) {
        return kLinkFailure;
    }
    for (const MMSFUNC::MMSAddress* a : {&m_mix, &m_stMix}) {
        // The length is compared before memcmp, which could otherwise read past a shorter address.
        if (!a->isValid() || a->vectorLen() != address.depth ||
            std::memcmp(a->addrVector(), address.nodeIndex, sizeof(unsigned int) * address.depth) != 0) {
            continue;
        }
        if (m_wrapper == nullptr) return 0;
        const unsigned int ch[5] = {getFixedPairId(address.chIndex[0]), 0, 0, 0, 0};
        return linkFailed(m_wrapper->setPrm(newValue, 0, address.nodeIndex, ch, address.depth, context)) ? 0 : 1;
    }
    return 0;
}

}  // namespace TAVRIN
