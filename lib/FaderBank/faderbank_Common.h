// What the fader banks and the DCA list both need of the console.
#ifndef FADERBANK_FADERBANK_COMMON_H
#define FADERBANK_FADERBANK_COMMON_H

#include "oswrap/oswrap.h"

namespace FaderBank {

// The field index of "ConsoleSetup".
constexpr unsigned int kConsoleSetup = 15;

// The calling task's id: the field's lock is taken in its name.
inline bool taskId(unsigned short& id) { return oswrap_GetTskId(&id) >= 0; }

}  // namespace FaderBank

#endif  // FADERBANK_FADERBANK_COMMON_H
