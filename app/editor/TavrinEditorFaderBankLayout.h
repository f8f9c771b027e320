// The strips of the editor's fader banks on every console model, one row
// per model index (0 ZQ-RACK, 1 ZQ8, 2 ZQ6, 3 ZQ4). Every row ends with the
// same eight-strip master section, which the master strip view shows.
#ifndef APP_EDITOR_TAVRINEDITORFADERBANKLAYOUT_H
#define APP_EDITOR_TAVRINEDITORFADERBANKLAYOUT_H

#include "FaderBank/faderbank_AbstractFaderBank.h"
#include "FaderBank/faderbank_KindOfFaderBank.h"

namespace TAVRIN {

class TavrinEditorFaderBankLayout {
public:
    static const unsigned int kModelRows = 4;
    // Strips of the master section at the end of every row.
    static const unsigned int kMasterStrips = 8;
    // The rows of the input (0 and 1), output, group or custom bank; null for
    // any other kind.
    static const FaderBank::AbstractFaderBank::FaderBankChStripInfo* records(FaderBank::KindOfFaderBank kind);
};

} // namespace TAVRIN

#endif
