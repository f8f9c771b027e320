// The table of every user message the console raises by id.
#ifndef TAVRINGUI_TAVRINWARNINGMESSAGETABLE_H
#define TAVRINGUI_TAVRINWARNINGMESSAGETABLE_H

#include "WMSG/WarningMessage.h"

namespace TAVRIN {

// The first of count rows (constant data of the program).
const WMSG::WarningMessage* getWarningMessageTable(unsigned int& count);

}  // namespace TAVRIN

#endif
