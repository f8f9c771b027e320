// Start, drive and end the process-wide recorder host. The recorder thread
// is the only caller; the GUI reaches the host through the facade.
#ifndef RECPLAY_CORE_TAVRINRECPLAY_H
#define RECPLAY_CORE_TAVRINRECPLAY_H

#include "TavrinCore/DiagAccessor.h"

#include <cstdint>

namespace COMM {
class ICommPort;
}

namespace TAVRIN {

uint32_t initializeRecPlay(COMM::ICommPort& port, unsigned int songFileMax);
uint32_t finalizeRecPlay();
uint32_t onReceiveRecPlay();
uint32_t onTimerRecPlay();
uint32_t onRunModeChangeRecPlay(unsigned int runMode);
uint32_t requestDiagRecPlay(int commandId, unsigned int sequenceNo);
uint32_t replyDiagRecPlay(int commandId, unsigned int sequenceNo, DiagFramework::DiagResult result);

}  // namespace TAVRIN

#endif
