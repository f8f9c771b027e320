// The panel's custom bank: every strip but the last shows the channel the
// user put there; roll-out placeholders take the members of the DCA
// selected last, in order.
#ifndef TAVRINHUI_TAVRINHUIFADERBANKCUSTOM_H
#define TAVRINHUI_TAVRINHUIFADERBANKCUSTOM_H

#include "TavrinHUI/TavrinHUIFaderBankRollOut.h"

namespace TAVRIN {

class TavrinHUIFaderBankCustom : public TavrinHUIFaderBankRollOut {
public:
    TavrinHUIFaderBankCustom();
    bool isRollOut(unsigned int strip) override;
    unsigned int constractStripChList() override;

private:
    MMSFUNC::FieldCollectionForZQ m_sourceFields;
    MMSFUNC::MMSAddress m_stripSource;
};

} // namespace TAVRIN

#endif
