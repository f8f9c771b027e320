// The panel's group bank: DCA strips, and in front of them the members of
// the DCA selected last.
#ifndef TAVRINHUI_TAVRINHUIFADERBANKGROUP_H
#define TAVRINHUI_TAVRINHUIFADERBANKGROUP_H

#include "TavrinHUI/TavrinHUIFaderBankRollOut.h"

namespace TAVRIN {

class TavrinHUIFaderBankGroup : public TavrinHUIFaderBankRollOut {
public:
    TavrinHUIFaderBankGroup();
    bool isRollOut(unsigned int strip) override;
    unsigned int constractStripChList() override;
    TavrinChInfo getChStripInfo(unsigned int strip) const override;

private:
    bool isRollOutStrip(unsigned int strip) const;
};

} // namespace TAVRIN

#endif
