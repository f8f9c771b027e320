// The editor's input banks: the input channels. Kinds 0 and 1 each hold one,
// and each carries its own kind, so that the second bank follows its own
// selection and keeps its own remembered channel.
#ifndef APP_EDITOR_TAVRINEDITORFADERBANKINPUT_H
#define APP_EDITOR_TAVRINEDITORFADERBANKINPUT_H

#include "TavrinEditorFaderBankFixed.h"

namespace TAVRIN {

class TavrinEditorFaderBankInput : public TavrinEditorFaderBankFixed {
public:
    explicit TavrinEditorFaderBankInput(FaderBank::KindOfFaderBank kind = FaderBank::Input1)
        : TavrinEditorFaderBankFixed(kind)
    {
    }
};

// The bank registered under kind 1.
class TavrinEditorFaderBankSecondInput : public TavrinEditorFaderBankInput {
public:
    TavrinEditorFaderBankSecondInput() : TavrinEditorFaderBankInput(FaderBank::Input2) {}
};

} // namespace TAVRIN

#endif
