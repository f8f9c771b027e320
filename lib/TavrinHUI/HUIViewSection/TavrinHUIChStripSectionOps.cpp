// The strip operations the panel sections use to blank a strip or refresh
// its settings.
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"

namespace TAVRIN {

namespace {

void stripSingleLook(HUISYSTEM::HUISwitch& key, bool lit)
{
    (void)key.clearStates();
    (void)key.addState(JVariant(0), Expression::ColorFormat(lit ? 0xFFFFFFFFu : 0u), true);
    (void)key.update(true, false);
}

}  // namespace

unsigned int TavrinHUIChStrip::setDefaultFaderPosi(unsigned int position)
{
    return m_Fader.setDefaultPosition(position);
}

unsigned int TavrinHUIChStrip::setSELDisable(bool lit)
{
    stripSingleLook(m_SelKey, lit);
    return 0;
}

unsigned int TavrinHUIChStrip::setCUEDisable(bool lit)
{
    stripSingleLook(m_CueKey, lit);
    return 0;
}

unsigned int TavrinHUIChStrip::updateAutoSelInfo()
{
    readAutoSelect();
    return 0;
}

}  // namespace TAVRIN
