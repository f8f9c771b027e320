// Helpers several test sources of this folder share; defined once here, as
// sources compiled together in one batch must not define them twice.
#ifndef TAVRINGUI_COMMON_TESTS_COMMONTESTHELPERS_H
#define TAVRINGUI_COMMON_TESTS_COMMONTESTHELPERS_H

#include "TavrinCore/TavrinChInfo.h"

inline TAVRIN::TavrinChInfo ch(int category, int id)
{
    return TAVRIN::TavrinChInfo(category, id, false);
}

const char* const kSelected = "/ConsoleSetup/Common:0/SelectedCH:0";

#endif
