#include "miniLCD/DrawAPI/dis_api.h"
