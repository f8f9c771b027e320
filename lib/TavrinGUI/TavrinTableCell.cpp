#include "TavrinGUI/TavrinTableCell.h"
