#include "UI/GUIWidget/PATableCell.h"

// Everything is inline; this unit carries the cell's meta-object.
