#include "TavrinMMS/TavrinUserAccountLink.h"

namespace TAVRIN {

unsigned int TavrinUserAccountLink::initialize()
{
    if (m_collection == nullptr ||
        linkFailed(m_accountPassword.setAddress(m_collection, MMSFIELD_SECURITY, "Security",
                                                "UserAccount/ZQ/Account/Password")) ||
        linkFailed(m_unitPassword.setAddress(m_collection, MMSFIELD_PROPERTY, "Property",
                                             "UserAccount/Unit/Password"))) {
        return kLinkFailure;
    }
    // The copy follows a change the user was allowed to make: the unit's
    // side is not the current user's to refuse.
    (void)m_unitPassword.ignoreUserLevelRestriction();
    return 0;
}

unsigned int TavrinUserAccountLink::execute(const JVariant& newValue, const JVariant&, unsigned int collectionIndex,
                                            const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (collectionIndex != 0 || address.nodeIndex == nullptr || address.chIndex == nullptr || context == nullptr ||
        !m_accountPassword.isValid() || !m_unitPassword.isValid()) {
        return kLinkFailure;
    }
    if (address.depth != m_accountPassword.vectorLen()) return 0;
    for (unsigned int i = 0; i < address.depth; ++i) {
        if (address.nodeIndex[i] != m_accountPassword.addrVector()[i] ||
            address.chIndex[i] != m_accountPassword.chVector()[i]) {
            return 0;
        }
    }
    return linkFailed(m_unitPassword.setValue(newValue, 0, 1, 0, 0)) ? kLinkFailure : 1;
}

}  // namespace TAVRIN
