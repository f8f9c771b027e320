// The two mute-master keys of the panel: each toggles its master by itself
// and lights while the master is on.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONMUTE_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONMUTE_H

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "UI/HUIEntity/HUISwitch.h"

namespace TAVRIN {

class TavrinHUIViewSectionMUTE : public TavrinHUIViewSectionBase {
public:
    TavrinHUIViewSectionMUTE();
    ~TavrinHUIViewSectionMUTE() override;

    unsigned int initialize() override;

    HUISYSTEM::HUISwitch& inputKey() { return m_InputKey; }
    HUISYSTEM::HUISwitch& fxKey() { return m_FxKey; }

private:
    void setUpKey(HUISYSTEM::HUISwitch& key, const char* element, const char* address);

    HUISYSTEM::HUISwitch m_InputKey;
    HUISYSTEM::HUISwitch m_FxKey;
};

}  // namespace TAVRIN

#endif
