// What views ask of a set of channel strips: the channel on a strip, the
// number of strips and the selected bank.
#ifndef FADERBANK_FADERBANK_ICHSTRIPCOLLECTION_H
#define FADERBANK_FADERBANK_ICHSTRIPCOLLECTION_H

#include "FaderBank/faderbank_KindOfFaderBank.h"
#include "TavrinCore/TavrinChInfo.h"

namespace ModelFramework {
class IModelDataCollection;
}

namespace FaderBank {

class IChStripCollection {
public:
    virtual TAVRIN::TavrinChInfo getChInfo(unsigned int strip) = 0;
    virtual bool isRollOut(unsigned int strip) = 0;
    virtual unsigned int getChStripNum() const = 0;
    virtual unsigned int setFaderBankMode(KindOfFaderBank kind) = 0;
    virtual KindOfFaderBank getFaderBankMode() = 0;
    virtual unsigned int setModelDataCollection(ModelFramework::IModelDataCollection* model) = 0;
    virtual unsigned int constractStripChList() = 0;
    virtual ~IChStripCollection() {}
};

} // namespace FaderBank

#endif
