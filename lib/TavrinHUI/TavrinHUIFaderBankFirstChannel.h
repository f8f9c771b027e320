// The first real channel of each panel fader bank on the model in use: the
// default of the bank's remembered selected channel.
#ifndef TAVRINHUI_TAVRINHUIFADERBANKFIRSTCHANNEL_H
#define TAVRINHUI_TAVRINHUIFADERBANKFIRSTCHANNEL_H

#include "TavrinCore/ITavrinFaderBankLayoutSource.h"

namespace TAVRIN {

class TavrinHUIFaderBankFirstChannel : public ITavrinFaderBankLayoutSource {
public:
    // Builds the bank once for the question; empty, transparent and
    // roll-out strips are passed over.
    unsigned int getFirstChannel(unsigned int bank, TavrinChInfo& channel) override;
};

} // namespace TAVRIN

#endif
