// The mini-LCD library's clock, font table and sub-CPU hooks.
#ifndef MINILCD_MINILCDLIB_H
#define MINILCD_MINILCDLIB_H

#include "miniLCD/DrawAPI/dis_font.h"
#include "miniLCD/MiniLcdTypes.h"

namespace MINILCD {

// The 1 ms count of the OS layer: every mini-LCD timing reads it here.
unsigned int getCurrentMs();
const T_FONT_COLLECTION* getFontCollection(unsigned int index);
unsigned int changeSubCPUMode(unsigned int mode);
unsigned int correctSubCPUTickCountMs(unsigned int ms);
unsigned short getAnimateInterval(unsigned char speed);
unsigned int getStrEncodingId(ENCTYPE type);

// Limits of one LCD: sizes and counts arrive in packets too. The panel's
// largest display is 589 pixels wide.
const unsigned short kMaxLcdSide = 1024;
const unsigned int kMaxPopups = 32;
const unsigned int kMaxRegions = 128;

}  // namespace MINILCD

#endif
