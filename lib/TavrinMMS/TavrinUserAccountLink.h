// Copies every new password of the first user account to the unit
// password that a connecting editor is checked against.
#ifndef TAVRINMMS_TAVRINUSERACCOUNTLINK_H
#define TAVRINMMS_TAVRINUSERACCOUNTLINK_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace MMSFUNC {
class FieldCollection;
}

namespace TAVRIN {

class TavrinUserAccountLink : public TavrinMMSPluginNode {
public:
    explicit TavrinUserAccountLink(MMSFUNC::FieldCollection* collection) : m_collection(collection) {}

    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

private:
    MMSFUNC::FieldCollection* m_collection;
    MMSFUNC::MMSAddress m_accountPassword;
    MMSFUNC::MMSAddress m_unitPassword;
};

}  // namespace TAVRIN

#endif
