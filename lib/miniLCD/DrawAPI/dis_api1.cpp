// The 1 bpp families, packed by rows and by columns.
#include "miniLCD/DrawAPI/dis_family.h"
#include "miniLCD/DrawAPI/dis_familydefs.h"

const T_DRAW_API g_DrawApi1 = lcdfam::makeRow<lcdfam::Px1>();
const T_DRAW_API g_DrawApi1Inv = lcdfam::makeRow<lcdfam::Px1Inv>();

LCD_DEFINE_FAMILY(1, g_DrawApi1, lcdfam::Px1::merge)
LCD_DEFINE_FAMILY(1Inv, g_DrawApi1Inv, lcdfam::Px1Inv::merge)
