#include "bca/bca_main.h"

#include "bca/bca_error.h"
#include "bca/bca_proc.h"
#include "bca/bca_vcom.h"

#include <string.h>

static uint32_t s_state = BCA_STATE_INITIAL;
static bca_callback_t s_callback;

uint32_t bca_mainGetBCAstate(void) { return __atomic_load_n(&s_state, __ATOMIC_ACQUIRE); }

void bca_mainSetBCAstate(uint32_t state) { __atomic_store_n(&s_state, state, __ATOMIC_RELEASE); }

void bca_procSetCallBack(bca_callback_t callback) { __atomic_store_n(&s_callback, callback, __ATOMIC_RELEASE); }

bca_result_t bca_procCallBack(bca_result_t result, bca_api_param_t* record)
{
    const bca_callback_t callback = __atomic_load_n(&s_callback, __ATOMIC_ACQUIRE);
    if (callback == NULL) {
        return BCA_E_MODE;
    }
    callback(result, record);
    return BCA_OK;
}

bca_result_t bca_mainMessage(bca_msg_t* message)
{
    uint16_t kind = 0;
    uint16_t argument = 0;
    bca_result_t handled = BCA_OK;
    const bca_result_t got = bca_msgGetMessage(message, &kind, &argument);
    if (got != BCA_OK) {
        return got;
    }
    switch (kind) {
    case BCA_MSG_API_CALL:
        handled = bca_procEventAPICall(argument);
        break;
    case BCA_MSG_TX_END:
        handled = bca_vcomEventTxEnd(argument);
        break;
    case BCA_MSG_RX_END:
        handled = bca_vcomEventRxEnd(argument);
        break;
    case BCA_MSG_TX_ERR:
        handled = bca_vcomEventVcomTxErr(argument);
        break;
    case BCA_MSG_RX_ERR:
        handled = bca_vcomEventVcomRxErr(argument);
        break;
    case BCA_MSG_TIMER:
        handled = bca_timerEventTimer();
        break;
    case BCA_MSG_CONN:
        handled = bca_vcomEventVcomConn(argument);
        break;
    default:
        break;
    }
    if (handled != BCA_OK) {
        const char* text = NULL;
        (void)bca_errorGetErrorString(handled, &text);
        (void)text;
    }
    return got;
}

bca_result_t bca_timer(void)
{
    (void)bca_timerEventTimer();
    return BCA_OK;
}
