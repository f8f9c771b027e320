/* Programming interface of the discovery engine. */
#ifndef JSDP_JSDP_API_H
#define JSDP_JSDP_API_H

#include "JSDP/jsdp_types.h"

#ifdef __cplusplus
extern "C" {
#endif

uint32_t jsdp_startup(void);
uint32_t jsdp_cleanup(void);

/* One service per call, named by the returned id. */
uint32_t jsdp2_setup(int* id, const _T_JSDP_NETWORK_SETUP_PROPERTY* property);
uint32_t jsdp2_clear(int id);
uint32_t jsdp2_changeTime(int id, uint32_t interval, uint32_t timeoutSec);
uint32_t jsdp2_changeStatus(int id, uint8_t status);
uint32_t jsdp2_getStatus(int id);

/* Up to four services in one call, named by their position. */
uint32_t jsdp_setup(const _T_JSDP_NETWORK_SETUP_PROPERTY* properties, uint16_t count);
uint32_t jsdp_clear(void);
uint32_t jsdp_changeTime(uint16_t index, uint32_t interval, uint32_t timeoutSec);
uint32_t jsdp_changeStatus(uint16_t index, uint8_t status);
uint32_t jsdp_getStatus(uint16_t index);

uint32_t jsdp_subscribe(JSDP_HOST_CALLBACK callback);
uint32_t jsdp_getNumOfHost(uint32_t* count);
uint32_t jsdp_getHostInfo(uint32_t index, _JSDP_HOST_INFO* record);
uint32_t jsdp_debugPrintHostList(JSDP_PRINT_FUNC out);
uint32_t jsdp_debugPrintStatus(JSDP_PRINT_FUNC out);

/* Internal layer: argument checks and the manager call, without the lock. */
uint32_t jsdp_manageSetup(const _T_JSDP_NETWORK_SETUP_PROPERTY* properties, uint16_t count);
uint32_t jsdp_manageClear(void);
uint32_t jsdp_changeTimeForLocal(uint16_t index, uint32_t interval, uint32_t timeoutSec);
uint32_t jsdp_changeStatusForLocal(uint16_t index, uint8_t status);
uint32_t jsdp_getStatusForLocal(uint16_t index);
uint32_t jsdp2_manageSetup(int* id, const _T_JSDP_NETWORK_SETUP_PROPERTY* property);
uint32_t jsdp2_manageClear(int id);
uint32_t jsdp2_changeTimeForLocal(int id, uint32_t interval, uint32_t timeoutSec);
uint32_t jsdp2_changeStatusForLocal(int id, uint8_t status);
uint32_t jsdp2_getStatusForLocal(int id);
uint32_t jsdp_subscribeForLocal(uint16_t taskId, JSDP_HOST_CALLBACK callback);
uint32_t jsdp_getNumOfHostForLocal(uint32_t* count);
uint32_t jsdp_getHostInfoForLocal(uint32_t index, _JSDP_HOST_INFO* record);
uint32_t jsdp_printHostListForLocal(JSDP_PRINT_FUNC out);
uint32_t jsdp_waiSemForLocal(void);
uint32_t jsdp_sigSemForLocal(void);
void jsdp_initialize(JSDP_LOCK_FUNC lock, JSDP_LOCK_FUNC unlock, uint16_t mainSemaphore, uint16_t callbackSemaphore);

/* Task side. */
void jsdp_taskMain(void* argument);
uint32_t jsdp_notifyTask(uint32_t kind);
uint32_t jsdp_initializeForController(const _T_JSDP_LOCAL_SETUP* setup);
uint32_t jsdp_manageProcessSetup(uint8_t* interval);
uint32_t jsdp_manageProcessInterval(uint8_t* receive, uint8_t* send, uint8_t* hostUpdate);
uint32_t jsdp_processSocketCallbackForController(uint8_t* receive, uint8_t* send);
uint32_t jsdp_manageProcessRx(uint8_t* receiveAgain, uint8_t* send, uint8_t* hostUpdate);
uint32_t jsdp_manageProcessTx(uint8_t* first, uint8_t* second);
uint32_t jsdp_notifyUpdateHostInfoForController(void);

#ifdef __cplusplus
}
#endif

#endif /* JSDP_JSDP_API_H */
