/* Slot error codes shown on the slot's LEDs with blink patterns, with the
   system and sync codes (C linkage). Callable from any thread. */
#ifndef TAVRINDANTE_SLOT_ERR_H
#define TAVRINDANTE_SLOT_ERR_H

#ifdef __cplusplus
extern "C" {
#endif

#define SLOT_ERR_CODE_NUM 28
#define SLOT_ERR_LED_NUM 124
#define SLOT_ERR_NONE 255

/* 0x80000001: an argument is out of range. */
unsigned int errInitialize(void);
unsigned int errTerminate(void);
unsigned int errSetErrorCode(unsigned char code, unsigned char state);
/* kind 0 local port 0..31, 1 remote port 0..23, 0xFF with port 255 all ports
   (with another port a remote port). */
unsigned int errSetPortIdentify(unsigned char kind, unsigned char port, unsigned char on);
unsigned int errGetErrorCode(unsigned char code, unsigned char* state);
unsigned int errGetSysSyncCode(unsigned char* system, unsigned char* sync);
/* One display step; kind is taken as its low 15 bits (3: no LED change, no
   blink advance; 6: the status LED 120 is left alone). */
unsigned int errDispErrorMain(int linkState, int mode, unsigned short kind);

/* What LED id 0..123 shows now (0 off, 1 on); 0x80000001 above 123 or for a
   null pointer. The slot has no other readback: ids 122 and 123 are also
   driven on the slot GPIO LEDs 0 and 1. */
unsigned int errGetLedValue(unsigned char led, unsigned char* value);
/* The code shown by the last display step, SLOT_ERR_NONE for none. */
unsigned char errGetShownCode(void);

#ifdef __cplusplus
}

namespace SLOTERR {

/* One row of the slot error table. */
struct ErrorRow {
    unsigned char led[4];        /* LEDs 120..123: 0 off, 1..4 blink, 5 on, 6 untouched */
    unsigned int displayMs;      /* self-clearing time, 0 never */
    unsigned char systemCode;    /* 255 keeps the current one */
    unsigned char syncCode;      /* 255 keeps the current one */
};

extern const ErrorRow kErrorRows[SLOT_ERR_CODE_NUM];
/* Four 40-step patterns, step 0 in the top bit of the first byte. */
extern const unsigned char kBlinkPatterns[4][5];
constexpr unsigned int kBlinkSteps = 40;
constexpr unsigned char kFirstDisplayLed = 120;
bool blinkBit(unsigned char pattern, unsigned int step);

}  // namespace SLOTERR
#endif

#endif /* TAVRINDANTE_SLOT_ERR_H */
