// The controls and indicators of each kind of panel board, by name, with
// the numbers under which the board's sub-CPU reports or drives them.
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUIELEMENTSASSIGN_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUIELEMENTSASSIGN_H

namespace TAVRIN {

// 0xFFFF in a 16-bit number: none.
static const unsigned short kHUINoNumber = 0xFFFF;
static const unsigned int kHUIGroupMembers = 13;

struct HUILedAssign {
    const char* name;
    unsigned short type;
    unsigned short led1;
    unsigned short led2;
    unsigned short led3;
};

struct HUIArrayLedAssign {
    const char* name;
    unsigned short type;
    unsigned int count;
    unsigned short first[kHUIGroupMembers];
    unsigned short second[kHUIGroupMembers];
};

struct HUISwitchAssign {
    const char* name;
    unsigned short ledType;
    unsigned short switchNo;
    unsigned short led1;
    unsigned short led2;
    unsigned short led3;
};

struct HUIEncoderAssign {
    const char* name;
    unsigned int mode;
    unsigned short encoder;
    unsigned short switchNo;
    unsigned short touch;
    int round;
};

struct HUIFaderAssign {
    const char* name;
    unsigned short fader;
    unsigned short touch;
};

struct HUITouchPanelAssign {
    const char* name;
    unsigned short panel[3];
};

// OLED and LCD rows; registration reads only the first number.
struct HUINumberAssign {
    const char* name;
    unsigned short number;
    unsigned short second;
};

struct HUILedGroupAssign {
    const char* name;
    unsigned int count;
    HUILedAssign members[kHUIGroupMembers];
};

template <typename Row>
struct HUIAssignList {
    const Row* rows;
    unsigned int count;
};

struct HUIElementsAssign {
    HUIAssignList<HUILedAssign> leds;
    HUIAssignList<HUIArrayLedAssign> arrayLeds;
    HUIAssignList<HUISwitchAssign> switches;
    HUIAssignList<HUIEncoderAssign> encoders;
    HUIAssignList<HUIFaderAssign> faders;
    HUIAssignList<HUITouchPanelAssign> touchPanels;
    HUIAssignList<HUINumberAssign> oleds;
    HUIAssignList<HUILedGroupAssign> ledGroups;
    HUIAssignList<HUINumberAssign> lcds;
};

extern const HUIElementsAssign gPNFD8_Assign;
extern const HUIElementsAssign gPNCOM_Assign;
extern const HUIElementsAssign gPLCOM_Assign;

}  // namespace TAVRIN

#endif
