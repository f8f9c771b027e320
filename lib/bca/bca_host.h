/* What the library leaves to its host, in the least form that runs it: the
   start-up to state 2, the library task that pops the mailbox, the
   communication task and the tick. One tick is BCA_TICK_MS of the OS
   wrapper's 1 ms count (which tests may step), delivered as a mailbox
   message so that the library's state stays on the library task. */
#ifndef BCA_BCA_HOST_H
#define BCA_BCA_HOST_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_TICK_MS 10
#define BCA_COMM_CYCLE_MS 10

/* Registers the command-message queue under the library task's id, starts
   the library (state 2), the port and the three tasks. 0; 0x80000000 when
   already running or the queue type is taken. */
uint32_t bca_hostStart(uint16_t libraryTaskId, uint16_t vcomTaskId);
/* Stops and joins the tasks, the port and the queue; state 1. 0. */
uint32_t bca_hostStop(void);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_HOST_H */
