// Base of the editor's input and output banks: their table as it is, with
// the last strip following the sends-on-fader target bus.
#ifndef APP_EDITOR_TAVRINEDITORFADERBANKFIXED_H
#define APP_EDITOR_TAVRINEDITORFADERBANKFIXED_H

#include "FaderBank/faderbank_AbstractFaderBank.h"

namespace TAVRIN {

class TavrinEditorFaderBankFixed : public FaderBank::AbstractFaderBank {
public:
    unsigned int constractStripChList() override;

protected:
    // The base builds the first list with its own list building.
    explicit TavrinEditorFaderBankFixed(FaderBank::KindOfFaderBank kind);
};

} // namespace TAVRIN

#endif
