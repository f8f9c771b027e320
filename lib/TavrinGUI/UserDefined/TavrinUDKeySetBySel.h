// A key that holds a mode of the panel's channel SEL keys while it is down.
#ifndef TAVRINGUI_USERDEFINED_TAVRINUDKEYSETBYSEL_H
#define TAVRINGUI_USERDEFINED_TAVRINUDKEYSETBYSEL_H

#include "TavrinGUI/UserDefined/TavrinUDKey.h"

namespace TAVRIN {

extern const char* const funcStringTable[4];

class TavrinUDKeySetBySel : public TavrinUDKey {
public:
    using TavrinUDKey::TavrinUDKey;
    unsigned int dataChanged(const ModelFramework::IModelData&, unsigned int) override { return 0; }
    unsigned int initialize() override;
    unsigned int press() override;
    unsigned int release() override;
    bool isSetBySelMode() const;
    unsigned int setSetBySelMode(bool on);
};

}  // namespace TAVRIN

#endif
