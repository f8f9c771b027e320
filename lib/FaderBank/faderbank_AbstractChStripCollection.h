// Base of the channel-strip collection, which owns one bank of each kind
// and answers the views; every answer defaults to "nothing there".
#ifndef FADERBANK_FADERBANK_ABSTRACTCHSTRIPCOLLECTION_H
#define FADERBANK_FADERBANK_ABSTRACTCHSTRIPCOLLECTION_H

#include "FaderBank/faderbank_IChStripCollection.h"

namespace FaderBank {

class AbstractChStripCollection : public IChStripCollection {
public:
    TAVRIN::TavrinChInfo getChInfo(unsigned int) override { return TAVRIN::TavrinChInfo(TAVRIN::TavrinChInfo::CHCAT_NONE, -1, false); }
    bool isRollOut(unsigned int) override { return false; }
    unsigned int getChStripNum() const override { return 0; }
    unsigned int setFaderBankMode(KindOfFaderBank) override { return 0; }
    KindOfFaderBank getFaderBankMode() override { return Input1; }
    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection*) override { return 0; }
    virtual TAVRIN::TavrinChInfo getChInfo(KindOfFaderBank, unsigned int) { return TAVRIN::TavrinChInfo(TAVRIN::TavrinChInfo::CHCAT_NONE, -1, false); }
};

} // namespace FaderBank

#endif
