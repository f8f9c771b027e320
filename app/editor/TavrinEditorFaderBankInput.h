// The editor's input bank: the input channels. Both input kinds hold one
// of these, each carrying kind 0.
#ifndef APP_EDITOR_TAVRINEDITORFADERBANKINPUT_H
#define APP_EDITOR_TAVRINEDITORFADERBANKINPUT_H

#include "TavrinEditorFaderBankFixed.h"

namespace TAVRIN {

class TavrinEditorFaderBankInput : public TavrinEditorFaderBankFixed {
public:
    TavrinEditorFaderBankInput() : TavrinEditorFaderBankFixed(FaderBank::Input1) {}
};

} // namespace TAVRIN

#endif
