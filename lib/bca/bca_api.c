#include "bca/bca_api.h"

#include "bca/bca_data.h"
#include "bca/bca_error.h"
#include "bca/bca_prmchk.h"
#include "bca/bca_proc.h"
#include "bca/bca_update.h"
#include "bca/bca_vcom.h"

#include <pthread.h>
#include <string.h>

/* The request functions share one record; callers in more than one task
   are serialised here rather than trusted to take turns. A private lock, so
   that the table lock taken inside never nests in a named one. */
static pthread_mutex_t s_entryLock = PTHREAD_MUTEX_INITIALIZER;
static bca_api_param_t s_record;

static int refusedApi(uint16_t apiId)
{
    return apiId == 49 || apiId == 257 || apiId == 258 || apiId == 312 || apiId == 313;
}

/* The caller's record keeps the caller's image pointer; only the stored
   request points at the copy. */
static void copyBackImagePointer(bca_api_param_t* request, const bca_api_param_t* callers)
{
    switch (request->api_id) {
    case 44:
        request->param.update.data = callers->param.update.data;
        break;
    case 46:
        request->param.start_div_update.data = callers->param.start_div_update.data;
        break;
    case 47:
        request->param.cont_div_update.data = callers->param.cont_div_update.data;
        break;
    default:
        break;
    }
}

static bca_result_t entryLocked(bca_api_param_t* request)
{
    const uint32_t state = bca_mainGetBCAstate();
    bca_api_param_t pending;
    bca_result_t r;
    uint16_t slot = 0;
    if (request == NULL || refusedApi(request->api_id)) {
        return BCA_E_PARAMETER;
    }
    if (!bca_apiIsInitialized() || state == BCA_STATE_INITIAL) {
        return BCA_E_MODE;
    }
    if (request->api_id == 1) {
        if (state == BCA_STATE_RUNNING || state == BCA_STATE_RESTARTING) {
            return BCA_E_MODE;
        }
    } else {
        if (state == BCA_STATE_RESTARTING) {
            return BCA_E_DEVICE_RESTARTING;
        }
        if (state != BCA_STATE_RUNNING) {
            return BCA_E_MODE;
        }
        if (bca_mainGetDACAlive() == 0) {
            return BCA_E_EXEC_MODE;
        }
    }
    /* A device label being set holds back everything else for that machine. */
    if (bca_dataCommSearchByMacIDCommand(request->param.machine.machine_id, request->api_id == 17 ? 768 : 17,
                                         &pending) == BCA_OK) {
        return BCA_E_COMMAND_PROGRESSING;
    }
    r = bca_prmchkAPIArgs(request, 0);
    if (r != BCA_OK) {
        return r;
    }
    {
        /* A firmware image is copied here, so that the caller's buffer needs
           to live only through this call. */
        const bca_api_param_t callers = *request;
        bca_updateHoldImage(request);
        r = bca_dataCommSave(request, 0, &slot);
        copyBackImagePointer(request, &callers);
    }
    if (r != BCA_OK) {
        bca_updateImageRelease(0xFFFF);
        return r;
    }
    bca_updateImageCarriedBy(slot, request->request_id);
    r = bca_msgSendCtrToBCA(BCA_MSG_API_CALL, slot);
    if (r != BCA_OK) {
        bca_updateImageRelease(slot);
        (void)bca_errorCountUp(BCA_ERRCNT_API_POST);
        return r;
    }
    return BCA_OK;
}

bca_result_t bca_entry(bca_api_param_t* request)
{
    bca_result_t r;
    (void)pthread_mutex_lock(&s_entryLock);
    r = entryLocked(request);
    (void)pthread_mutex_unlock(&s_entryLock);
    return r;
}

bca_result_t bca_apiRequest(const bca_param_u* param, uint16_t apiId, uint16_t* requestId)
{
    bca_result_t r;
    if (param == NULL || requestId == NULL) {
        if (requestId != NULL) {
            *requestId = 0;
        }
        return BCA_E_PARAMETER;
    }
    (void)pthread_mutex_lock(&s_entryLock);
    memset(&s_record, 0, sizeof(s_record));
    s_record.api_id = apiId;
    s_record.param = *param;
    r = entryLocked(&s_record);
    *requestId = r == BCA_OK ? s_record.request_id : 0;
    (void)pthread_mutex_unlock(&s_entryLock);
    return r;
}

static bca_result_t recordRequest(const bca_param_u* param, uint16_t apiId, int ownModule, uint16_t* requestId)
{
    bca_param_u copy;
    if (requestId != NULL) {
        *requestId = 0;
    }
    if (param == NULL || requestId == NULL) {
        return BCA_E_PARAMETER;
    }
    copy = *param;
    if (ownModule) {
        copy.machine.machine_id = 0;
    }
    return bca_apiRequest(&copy, apiId, requestId);
}

static bca_result_t machineRequest(uint16_t machine, uint16_t apiId, uint16_t* requestId)
{
    static bca_param_u zero;
    bca_param_u copy = zero;
    if (requestId == NULL) {
        return BCA_E_PARAMETER;
    }
    copy.machine.machine_id = machine;
    return bca_apiRequest(&copy, apiId, requestId);
}

#define BCA_DEFINE_RECORD(name, api) \
    bca_result_t name(const bca_param_u* param, uint16_t* requestId) { return recordRequest(param, api, 0, requestId); }
#define BCA_DEFINE_RECORD_M0(name, api) \
    bca_result_t name(const bca_param_u* param, uint16_t* requestId) { return recordRequest(param, api, 1, requestId); }
#define BCA_DEFINE_MACHINE(name, api) \
    bca_result_t name(uint16_t machine, uint16_t* requestId) { return machineRequest(machine, api, requestId); }
#define BCA_DEFINE_NONE(name, api) \
    bca_result_t name(uint16_t* requestId) { return machineRequest(0, api, requestId); }
BCA_API_REQUESTS(BCA_DEFINE_RECORD, BCA_DEFINE_RECORD_M0, BCA_DEFINE_MACHINE, BCA_DEFINE_NONE)

bca_result_t bca_set_callback(bca_callback_t callback, uint16_t* requestId)
{
    static bca_param_u zero;
    bca_param_u copy = zero;
    bca_param_callback_t registration;
    if (requestId != NULL) {
        *requestId = 0;
    }
    if (callback == NULL || requestId == NULL) {
        return BCA_E_PARAMETER;
    }
    memset(&registration, 0, sizeof(registration));
    registration.callback = callback;
    memcpy(&copy, &registration, sizeof(registration));
    return bca_apiRequest(&copy, 1, requestId);
}

bca_result_t bca_reinit(uint16_t* requestId) { return machineRequest(0, 2, requestId); }
bca_result_t bca_open_dac_if(const bca_param_u* param, uint16_t* requestId)
{
    return recordRequest(param, 3, 0, requestId);
}
bca_result_t bca_close_dac_if(uint16_t* requestId) { return machineRequest(0, 4, requestId); }
bca_result_t bca_get_dac_if(uint16_t* requestId) { return machineRequest(0, 259, requestId); }
bca_result_t bca_dev_set_uart_msg(const bca_param_u* param, uint16_t* requestId)
{
    return recordRequest(param, 50, 1, requestId);
}

bca_result_t bca_get_state(uint32_t* state)
{
    if (state == NULL) {
        return BCA_E_PARAMETER;
    }
    *state = bca_mainGetBCAstate();
    return BCA_OK;
}

bca_result_t bca_get_version(uint8_t version[4]) { return bca_mainGetBCAver(version); }

bca_result_t bca_dev_set_uart_monitor(const bca_param_machine_yesno_t* record)
{
    if (record == NULL) {
        return BCA_E_PARAMETER;
    }
    if (bca_mainGetBCAstate() != BCA_STATE_RUNNING) {
        return BCA_E_EXEC_MODE;
    }
    return bca_vcomSetUARTMonitor(record->value);
}

bca_result_t bca_dev_get_uart_monitor(bca_param_machine_yesno_t* record)
{
    if (record == NULL || record->machine_id != 0) {
        return BCA_E_PARAMETER;
    }
    record->value = (uint8_t)bca_vcomGetUARTMonitor();
    return BCA_OK;
}

bca_result_t bca_dev_get_last_uart_msg(bca_last_uart_msg_t* record)
{
    if (record == NULL) {
        return BCA_E_PARAMETER;
    }
    return bca_vcomGetLastUARTMsg(record);
}

bca_result_t bca_dev_set_err_count_notice(const bca_param_machine_yesno_t* record)
{
    if (record == NULL) {
        return BCA_E_PARAMETER;
    }
    return bca_errorSetNeedReport(record->value);
}

bca_result_t bca_dev_get_err_count_notice(bca_param_machine_yesno_t* record)
{
    if (record == NULL || record->machine_id != 0) {
        return BCA_E_PARAMETER;
    }
    record->value = (uint8_t)bca_errorGetNeedReport();
    return BCA_OK;
}
