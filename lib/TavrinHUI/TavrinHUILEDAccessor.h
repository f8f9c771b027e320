// Requests a state for a named panel LED without knowing the panel: the
// state goes into the console-status parameters under "PanelLEDState",
// where the panel's sections read it. Static operations only, no state.
#ifndef TAVRINHUI_TAVRINHUILEDACCESSOR_H
#define TAVRINHUI_TAVRINHUILEDACCESSOR_H

namespace TAVRIN {

class TavrinHUILEDAccessor {
public:
    // 0 off, 1 lit, 2 to 11 blinking with blink type value - 1.
    typedef unsigned int panelLEDStatus;
    enum : panelLEDStatus { LED_OFF = 0, LED_ON = 1 };

    // Both answer the tree's result: a refused write or an address the
    // tree does not have answers its failure (0x80000000 and above), logged
    // once per name; a failed read leaves state as it was.
    static unsigned int setLEDStatus(const char* name, panelLEDStatus state, unsigned char index);
    static unsigned int getLEDStatus(const char* name, panelLEDStatus& state, unsigned char index);
};

}  // namespace TAVRIN

#endif
