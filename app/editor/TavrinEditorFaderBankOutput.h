// The editor's output bank: the output buses.
#ifndef APP_EDITOR_TAVRINEDITORFADERBANKOUTPUT_H
#define APP_EDITOR_TAVRINEDITORFADERBANKOUTPUT_H

#include "TavrinEditorFaderBankFixed.h"

namespace TAVRIN {

class TavrinEditorFaderBankOutput : public TavrinEditorFaderBankFixed {
public:
    TavrinEditorFaderBankOutput() : TavrinEditorFaderBankFixed(FaderBank::Output) {}
};

} // namespace TAVRIN

#endif
