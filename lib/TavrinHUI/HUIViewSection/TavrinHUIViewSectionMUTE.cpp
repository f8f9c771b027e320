/*
 * Sets up two toggle keys, one for each of two mute masters. The initialisation joins the board's
 * name prefix to a key name and passes it, with the master's parameter address, through one shared
 * routine, so both keys get the same states, LED kind and console-lock binding.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMUTE.h"

#include <cstdio>

namespace TAVRIN {

TavrinHUIViewSectionMUTE::TavrinHUIViewSectionMUTE() : m_InputKey(nullptr), m_FxKey(nullptr) {}

TavrinHUIViewSectionMUTE::~TavrinHUIViewSectionMUTE() {}

void TavrinHUIViewSectionMUTE::setUpKey(HUISYSTEM::HUISwitch& key, const char* element, const char* address)
{
    (void)key.initialize(element, 0);
    (void)key.setParent(this);
    (void)key.setButtonType(HUISYSTEM::HUISwitch::BUTTON_TOGGLE);
    (void)key.addState(JVariant(0u), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0u), true, 0));
    (void)key.addState(JVariant(1u), HUISYSTEM::LEDStateInfo(Expression::ColorFormat(0xFFFFFFFFu), true, 0));
    (void)key.setParameterName(address, 0, true);
    (void)key.setEnabled(true);
    (void)key.setKindOfLED(1);
    HUISYSTEM::HUIString lock("/Volatile/ConsoleLock:0/Lock:0");
    (void)key.setInputLockFlagAddress(lock, 1);
}

unsigned int TavrinHUIViewSectionMUTE::initialize()
{
    const char* board = tavrinHUICommonBoardName();
    // One buffer serves both names in turn. "/MuteInput" takes ten characters and the terminator
    // one, so a board prefix of up to 19 characters fits; snprintf would cut a longer one short.
    char name[30];
    (void)std::snprintf(name, sizeof(name), "%s/MuteInput", board);
    setUpKey(m_InputKey, name, "/Setup/MuteMaster:0/On:0");
    (void)std::snprintf(name, sizeof(name), "%s/MuteFX", board);
    setUpKey(m_FxKey, name, "/Setup/MuteMaster:1/On:0");
    return 0;
}

}  // namespace TAVRIN
