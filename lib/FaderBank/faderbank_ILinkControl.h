// The stereo and left/right links as the fader banks need them. The link
// plug-ins live above this library: the application registers a factory
// (setLinkControlFactory) and every bank makes its own link control.
#ifndef FADERBANK_FADERBANK_ILINKCONTROL_H
#define FADERBANK_FADERBANK_ILINKCONTROL_H

#include "TavrinCore/TavrinChInfo.h"

namespace MMSFUNC {
class FieldCollection;
}

namespace FaderBank {

class ILinkControl {
public:
    virtual ~ILinkControl() {}
    virtual unsigned int initialize(MMSFUNC::FieldCollection& collection) = 0;
    // Clears partner to the invalid identity, then sets the channel's
    // stereo partner when it has one; 0, or 0x80000000 without partner.
    virtual unsigned int getStereoLinkPair(const TAVRIN::TavrinChInfo& channel,
                                           TAVRIN::TavrinChInfo& partner) const = 0;
};

typedef ILinkControl* (*LinkControlFactory)();

// null removes the factory; banks made then have no link control.
void setLinkControlFactory(LinkControlFactory factory);
// A new link control, or null without a factory or when it fails.
ILinkControl* createLinkControl();

} // namespace FaderBank

#endif
