#include "TavrinGUI/TavrinContextMenuItem.h"
