// The editor's group bank: the eight DCAs, with the members of the DCA
// chosen last rolled out on the strips in front of them.
#ifndef APP_EDITOR_TAVRINEDITORFADERBANKGROUP_H
#define APP_EDITOR_TAVRINEDITORFADERBANKGROUP_H

#include "TavrinHUI/TavrinHUIFaderBankRollOut.h"

namespace TAVRIN {

class TavrinEditorFaderBankGroup : public TavrinHUIFaderBankRollOut {
public:
    TavrinEditorFaderBankGroup();
    unsigned int constractStripChList() override;
    TavrinChInfo getChStripInfo(unsigned int strip) const override;
    // The editor's last strip follows the sends-on-fader target.
    unsigned int setSendsOnFaderTargetBus(int bus) override
    {
        return FaderBank::AbstractFaderBank::setSendsOnFaderTargetBus(bus);
    }
};

} // namespace TAVRIN

#endif
