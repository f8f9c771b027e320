// The commands of the mini-LCD block (0x10): one record each, after the
// command byte. Multi-byte fields are big-endian.
#ifndef UI_PLIO_MINILCDCOMMANDS_H
#define UI_PLIO_MINILCDCOMMANDS_H

namespace PLIO {

// The record code relies on these being 8 and 16 bits wide.
typedef unsigned char u8;
typedef unsigned short u16;

// The builders share their first three parameters: b is the buffer, n its size in bytes, and w
// receives the record's length and may be null. They return 0 on success, 0x80000000 for a
// required pointer that is null and 0x80000001 when n is too small, and a failed call writes
// nothing.
unsigned int PLIOMiniLCD_InitCPU(u8* b, unsigned long n, unsigned long* w, u8 lcdCount, u8 ledSetCount);
unsigned int PLIOMiniLCD_MakeLCD(u8* b, unsigned long n, unsigned long* w, u8 lcd, u16 width, u16 height, u8 depth);
unsigned int PLIOMiniLCD_DrawLCD(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 runState);
unsigned int PLIOMiniLCD_DeleteObjects(u8* b, unsigned long n, unsigned long* w, u8 lcd);
unsigned int PLIOMiniLCD_MakePopup(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 frame, u16 width,
                                   u16 height);
// Positions are signed, so negative coordinates can be sent, while sizes are unsigned.
unsigned int PLIOMiniLCD_MovePopup(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 frame, short x, short y);
unsigned int PLIOMiniLCD_SetPopupVisible(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 frame, bool visible);
unsigned int PLIOMiniLCD_AnimatePopup(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 frame, short x, short y,
                                      u8 animation);
// The longest record of fixed size, so a 13-byte buffer is enough for every command except text
// and bitmap pieces, whose length depends on n.
unsigned int PLIOMiniLCD_MakeRegion(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 frame, u8 type,
                                    u8 capacity, short x, short y, u16 width, u16 height);
unsigned int PLIOMiniLCD_ResizeRegion(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, short x, short y,
                                      u16 width, u16 height);
unsigned int PLIOMiniLCD_ClearRegion(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region);
unsigned int PLIOMiniLCD_SetRegionColor(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 colour);
unsigned int PLIOMiniLCD_SetRegionFont(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 font,
                                       u8 style, u8 alignment, short offsetX, short offsetY);
unsigned int PLIOMiniLCD_SetRegionBarType(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 barType);
// For long text, call again with text advanced by taken until the terminator has been taken; going
// on after that would read past the string. The buffer must be larger than 3 bytes, because at
// exactly 3 the call succeeds with taken 0 and a loop would never end.
unsigned int PLIOMiniLCD_DrawRegionText(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, bool first,
                                        const char* text, unsigned long* taken);
// Here dataLength marks the end, as there is no terminator: move data on and reduce dataLength by
// taken each time. A buffer of exactly 4 bytes takes nothing.
unsigned int PLIOMiniLCD_DrawRegionBitmap(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u16 offset,
                                          const u8* data, unsigned long dataLength, unsigned long* taken);
unsigned int PLIOMiniLCD_DrawRegionBar(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 region, u8 first,
                                       u8 second);
unsigned int PLIOMiniLCD_SetContrast(u8* b, unsigned long n, unsigned long* w, u8 lcd, u8 contrast);
unsigned int PLIOMiniLCD_SetBasicBrightness(u8* b, unsigned long n, unsigned long* w, u8 brightness);
unsigned int PLIOMiniLCD_SetLEDBrightness(u8* b, unsigned long n, unsigned long* w, u8 set, u16 v0, u16 v1, u16 v2,
                                          u16 v3);
unsigned int PLIOMiniLCD_BlinkLED(u8* b, unsigned long n, unsigned long* w, u8 set, u8 type, u16 v0, u16 v1, u16 v2,
                                  u16 v3);
unsigned int PLIOMiniLCD_SetLED(u8* b, unsigned long n, unsigned long* w, u8 set, u16 l0, u16 l1, u16 l2, u16 l3);
unsigned int PLIOMiniLCD_SyncTrigger(u8* b, unsigned long n, unsigned long* w, unsigned int tick);
// The mode is four raw characters rather than a string of free length.
unsigned int PLIOMiniLCD_ChangeMode(u8* b, unsigned long n, unsigned long* w, const char* mode);

// The payload is handed out only when the notice holds all of it.
unsigned int PLIOMiniLCD_StateChanged(const u8* data, unsigned long length, unsigned long* used, u8* state0,
                                      u8* state1, u8* state2, const u8** payload, unsigned long* payloadLength);

}  // namespace PLIO

#endif
