// The editor's custom bank: the user's own strip assignment, one list of
// strip sources per console model in the parameter tree; roll-out sources
// take the members of the DCA chosen last, in order.
#ifndef APP_EDITOR_TAVRINEDITORFADERBANKCUSTOM_H
#define APP_EDITOR_TAVRINEDITORFADERBANKCUSTOM_H

#include "TavrinHUI/TavrinHUIFaderBankRollOut.h"

namespace TAVRIN {

class TavrinEditorFaderBankCustom : public TavrinHUIFaderBankRollOut {
public:
    TavrinEditorFaderBankCustom();
    unsigned int constractStripChList() override;
    unsigned int setSendsOnFaderTargetBus(int bus) override
    {
        return FaderBank::AbstractFaderBank::setSendsOnFaderTargetBus(bus);
    }

private:
    MMSFUNC::FieldCollectionForZQ m_sourceFields;
    MMSFUNC::MMSAddress m_stripSource;
};

} // namespace TAVRIN

#endif
