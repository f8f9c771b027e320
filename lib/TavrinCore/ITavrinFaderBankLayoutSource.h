// The first real channel of a fader bank's layout on the model in use.
// The layouts live above this library; whoever builds them installs one
// (TavrinDefaultData::setFaderBankLayoutSource).
#ifndef TAVRINCORE_ITAVRINFADERBANKLAYOUTSOURCE_H
#define TAVRINCORE_ITAVRINFADERBANKLAYOUTSOURCE_H

#include "TavrinCore/TavrinChInfo.h"

namespace TAVRIN {

class ITavrinFaderBankLayoutSource {
public:
    virtual ~ITavrinFaderBankLayoutSource() {}
    // 0 and the channel, or 0x80000000 when the bank has no such strip or
    // no layout.
    virtual unsigned int getFirstChannel(unsigned int bank, TavrinChInfo& channel) = 0;
};

} // namespace TAVRIN

#endif
