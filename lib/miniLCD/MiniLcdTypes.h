// The mini-LCD value types the panel libraries pass through unchanged;
// this header needs nothing else of the library.
#ifndef MINILCD_MINILCDTYPES_H
#define MINILCD_MINILCDTYPES_H

namespace MINILCD {

// A fixed underlying type: values outside the named ones pass through the
// interfaces and packets unchanged and are refused where they are used.
enum REGIONTYPE : int { REGIONTYPE_TEXT = 0, REGIONTYPE_BITMAP = 1, REGIONTYPE_BAR = 2 };
// Only bit 0 counts: 0 white on black, 1 black on white.
enum COLORPAT : int { COLORPAT_NORMAL = 0, COLORPAT_INVERTED = 1 };
// Blink period: 2000, 1000, 500 ms; other values count as 1.
enum BLINKSPEED : int { BLINKSPEED_SLOW = 0, BLINKSPEED_MIDDLE = 1, BLINKSPEED_FAST = 2 };
enum ENCTYPE : int { ENCTYPE_SINGLE = 0, ENCTYPE_SJIS = 1, ENCTYPE_UTF8 = 2, ENCTYPE_UTF16BE = 3, ENCTYPE_UTF16LE = 4 };
enum XALIGNMODE : int { XALIGN_LEFT = 0, XALIGN_CENTER = 1, XALIGN_RIGHT = 2 };
enum YALIGNMODE : int { YALIGN_TOP = 0, YALIGN_MIDDLE = 1, YALIGN_BOTTOM = 2 };
enum BARTYPE : int { BARTYPE_PLAIN = 0, BARTYPE_FRAMED = 1, BARTYPE_ROUNDED = 2, BARTYPE_MARKER = 3 };
enum BARDIR : int { BARDIR_DOWN = 0, BARDIR_UP = 1, BARDIR_RIGHT = 2, BARDIR_LEFT = 3 };
enum LIGHTBLINK_TYPE : int {
    LIGHTBLINK_OFF = 0,
    LIGHTBLINK_HALF = 1,
    LIGHTBLINK_LONG = 2,
    LIGHTBLINK_FAST = 3,
    LIGHTBLINK_RAMP = 4,
    LIGHTBLINK_FADE = 5,
    LIGHTBLINK_DOUBLE = 6,
};
enum CPUMODE : int { CPUMODE_NORMAL = 0, CPUMODE_DIAG = 1, CPUMODE_FWUPDATE = 2 };

// Result codes of the mini-LCD classes.
enum : unsigned int {
    MINILCD_OK = 0,
    MINILCD_ERR_ARG = 0x80000001u,
    MINILCD_ERR_UNSUPPORTED = 0x80000002u,
    MINILCD_ERR_ALLOC = 0x80000003u,
    MINILCD_ERR_NOLAYER = 0x80000004u,
    MINILCD_ERR_NOTINIT = 0x80000005u,
    MINILCD_ERR_INITIALISED = 0x80000006u,
    MINILCD_ERR_BASELAYER = 0x80000007u,
    MINILCD_ERR_PARTIAL = 0x80000008u,
    MINILCD_ERR_SEND = 0x80000009u,
};

inline bool isFailure(unsigned int result) { return (result & 0x80000000u) != 0; }

}  // namespace MINILCD

#endif
