#include "bca/bca_proc.h"

#include "bca/bca_answer.h"
#include "bca/bca_cmd.h"
#include "bca/bca_data.h"
#include "bca/bca_error.h"
#include "bca/bca_frame.h"
#include "bca/bca_main.h"
#include "bca/bca_update.h"
#include "bca/bca_vcom.h"

#include <string.h>

#define ANSWER_CALLBACK 513
#define ANSWER_REINIT 514
#define ANSWER_DIV_UPDATE 589
#define KEEPALIVE_MISSES_MAX 20

static bca_api_param_t s_answer;
static uint16_t s_keepaliveMisses;
static uint16_t s_restartTimer;
static uint16_t s_aliveTicks;
static uint16_t s_keepaliveTicks;
static uint8_t s_dacAlive;
static int s_apiInitialized;

/* ---- start-up ---- */

bca_result_t bca_apiInit(uint16_t masterMailbox, uint16_t slaveMailbox)
{
    (void)bca_msgSetMboxIdMasterBCA(masterMailbox);
    (void)bca_msgSetMboxIdSlaveBCA(slaveMailbox);
    __atomic_store_n(&s_apiInitialized, 1, __ATOMIC_RELEASE);
    return BCA_OK;
}

int bca_apiIsInitialized(void) { return __atomic_load_n(&s_apiInitialized, __ATOMIC_ACQUIRE); }

bca_result_t bca_mainStartUp(uint16_t masterMailbox, uint16_t slaveMailbox)
{
    (void)bca_apiInit(masterMailbox, slaveMailbox);
    (void)bca_dataInit();
    (void)bca_errorInit();
    (void)bca_updateInit();
    __atomic_store_n(&s_keepaliveMisses, 0, __ATOMIC_RELEASE);
    s_restartTimer = 0;
    s_aliveTicks = 0;
    s_keepaliveTicks = 0;
    bca_procSetCallBack(NULL);
    bca_mainSetBCAstate(BCA_STATE_STARTED);
    return BCA_OK;
}

uint8_t bca_mainGetDACAlive(void) { return __atomic_load_n(&s_dacAlive, __ATOMIC_ACQUIRE); }

bca_result_t bca_mainUpdateDACAlive(void)
{
    __atomic_store_n(&s_dacAlive, bca_gpioCheckDACAlive(), __ATOMIC_RELEASE);
    return BCA_OK;
}

bca_result_t bca_mainGetBCAver(uint8_t version[4])
{
    if (version == NULL) {
        return BCA_E_PARAMETER;
    }
    version[0] = 1;
    version[1] = 6;
    version[2] = 2;
    version[3] = 1;
    return BCA_OK;
}

/* ---- keepalive and restart ---- */

bca_result_t bca_procResetKeepaliveCounter(void)
{
    __atomic_store_n(&s_keepaliveMisses, 0, __ATOMIC_RELEASE);
    return BCA_OK;
}

uint16_t bca_procKeepaliveMisses(void) { return __atomic_load_n(&s_keepaliveMisses, __ATOMIC_ACQUIRE); }

bca_result_t bca_procStartRestartTimer(void)
{
    s_restartTimer = BCA_RESTART_TICKS;
    return BCA_OK;
}

bca_result_t bca_procStopRestartTimer(void)
{
    s_restartTimer = 0;
    return BCA_OK;
}

bca_result_t bca_procExecRestartTimer(void)
{
    if (s_restartTimer > 0) {
        --s_restartTimer;
        if (s_restartTimer == 0 && bca_mainGetBCAstate() == BCA_STATE_RESTARTING) {
            bca_mainSetBCAstate(BCA_STATE_RUNNING);
        }
    }
    return BCA_OK;
}

uint16_t bca_procRestartTimer(void) { return s_restartTimer; }

/* ---- request frames ---- */

bca_result_t bca_parseAPIParamToUARTData(const bca_api_param_t* request, uint16_t slot, uint8_t notifyRetry,
                                         uint8_t step, bca_uart_data_t* frame)
{
    uint8_t needTarget = 0;
    bca_result_t r;
    if (request == NULL || frame == NULL) {
        return BCA_E_PARAMETER;
    }
    memset(frame, 0, sizeof(*frame));
    frame->bytes[0] = BCA_FRAME_START;
    frame->bytes[3] = 1;
    frame->bytes[4] = (uint8_t)slot;
    r = bca_parseExpandAPIParam(request, notifyRetry, step, frame, &needTarget);
    if (r == BCA_OK && needTarget && slot < BCA_REQ_SLOTS) {
        (void)bca_dataNeedTargInfoSet(slot);
    }
    return r;
}

bca_result_t bca_parseGetRespAPIParam(uint16_t slot, bca_api_param_t* answer)
{
    bca_api_param_t* request = NULL;
    const bca_cmd_row_t* row;
    bca_result_t r;
    if (answer == NULL) {
        return BCA_E_PARAMETER;
    }
    r = bca_dataCommSearch(slot, &request);
    if (r != BCA_OK) {
        return r;
    }
    row = bca_cmdFindApi(request->api_id);
    if (row == NULL) {
        (void)bca_errorCountUp(BCA_ERRCNT_NO_COMMAND);
        return BCA_E_NOT_IMPLEMENTED;
    }
    *answer = *request;
    answer->api_id = row->answer_kind;
    return BCA_OK;
}

/* ---- classification ---- */

/* An answer is taken for the request in its slot only when that request was
   sent with the answer's command and for the answer's machine: a slot freed
   by a time-out is reused first, and a late answer must not complete the
   next request with the wrong data. */
static int answerFitsSlot(const bca_uart_data_t* frame, uint8_t index)
{
    uint8_t sent = 0;
    bca_api_param_t* request = NULL;
    const unsigned int payload = (unsigned int)((frame->bytes[7] << 8) | frame->bytes[8]);
    if (index >= BCA_REQ_SLOTS || bca_dataSentCommandGet(index, &sent) != BCA_OK || sent != frame->bytes[2] ||
        bca_dataCommSearch(index, &request) != BCA_OK) {
        return 0;
    }
    if (payload >= 2) {
        const uint16_t machine = (uint16_t)((frame->bytes[9] << 8) | frame->bytes[10]);
        if (machine != request->param.machine.machine_id) {
            return 0;
        }
    }
    return 1;
}

bca_result_t bca_parseUARTDataToAction(bca_uart_data_t* frame, uint16_t* flags, uint16_t* code, uint8_t* index)
{
    bca_result_t r;
    uint8_t category;
    uint8_t command;
    uint8_t slot;
    uint8_t status;
    uint16_t machine = 0xFFFF;
    unsigned int payload;
    int cancelUpdate = 0; /* done only once the answer is known to fit its slot */
    int clearDevices = 0;
    if (frame == NULL || flags == NULL || code == NULL || index == NULL) {
        return BCA_E_PARAMETER;
    }
    *flags = 0;
    *code = 0;
    *index = 0xFF;
    r = bca_parseCheckUARTData(frame);
    if (r != BCA_OK) {
        (void)bca_errorCountUp(BCA_ERRCNT_RX_FRAME_CHECK);
        return r;
    }
    category = frame->bytes[1];
    command = frame->bytes[2];
    slot = frame->bytes[4];
    status = frame->bytes[5];
    payload = (unsigned int)((frame->bytes[7] << 8) | frame->bytes[8]);
    if (payload >= 2) {
        machine = (uint16_t)((frame->bytes[9] << 8) | frame->bytes[10]);
    }

    if (category == 3) {
        *flags = 0x0F;
        if (command == 0x82) {
            *flags |= BCA_ACT_PROGRESS;
        }
        if (command == 0) {
            (void)bca_dataDACInfoInit();
            if (bca_mainGetBCAstate() == BCA_STATE_RESTARTING) {
                (void)bca_procStopRestartTimer();
                bca_mainSetBCAstate(BCA_STATE_RUNNING);
            }
        }
        if (command == 1 && machine == 0) {
            *flags |= BCA_ACT_RESTART;
        }
        return BCA_OK;
    }
    if (category == 0x81) {
        if (command == 0x83) {
            const int goOn = (payload >= 6 && ((frame->bytes[13] << 8) | frame->bytes[14]) != 0) || (status & 0x80);
            if (!bca_updateBlockAnswerFits(slot)) {
                (void)bca_errorCountUp(BCA_ERRCNT_NO_REQUEST);
                return BCA_OK;
            }
            (void)bca_updateKeepResult(status);
            if (goOn) {
                bca_updateBlockAnswered();
            }
            *flags = goOn ? BCA_ACT_CONT_UPDATE : 0;
        } else if (status == 0 || status == 1) {
            if (command == 0x08) {
                (void)bca_procResetKeepaliveCounter();
                *flags = 0;
                return BCA_OK;
            }
            *flags = 0x12;
            *index = slot;
            if (command == 0x80) {
                *flags |= BCA_ACT_CONT_UPDATE;
            }
            if (command == 0x23 || command == 0x04) {
                *flags |= BCA_ACT_ANSWER;
            }
            if (command == 0x09 || (command == 0x01 && machine == 0)) {
                *flags |= BCA_ACT_RESTART;
            }
        } else if (status == 2) {
            *flags = 0;
            *index = slot;
        } else if (status == 3) {
            *flags = BCA_ACT_NOTIFY_REQ;
            *index = slot;
        } else if (status >= 0x80) {
            *flags = 0x12;
            *index = slot;
            *code = (uint16_t)(0xC000 | status);
            cancelUpdate = command == 0x80;
            if (command == 0x31 || command == 0x23) {
                *flags |= BCA_ACT_ANSWER;
            }
        }
        *flags |= BCA_ACT_SENT;
    } else if (category == 0x82) {
        if (status == 0 || status == 1 || status == 4) {
            uint8_t wanted = 0;
            uint8_t step = 0;
            *index = slot;
            /* A stray answer has no mark to read; it is counted once, below. */
            if (answerFitsSlot(frame, slot) && bca_dataNeedTargInfoGet(slot, &wanted, &step) == BCA_OK && wanted &&
                command != 0x23 && command != 0x31) {
                *flags = 0;
            } else {
                *flags = 0x1A;
            }
        } else if (status == 2 || status == 3) {
            *flags = BCA_ACT_TARGET_INFO;
            *index = slot;
            clearDevices = command == 0x20 || command == 0x2C;
        } else if (status >= 0x80) {
            *flags = 0x12;
            *index = slot;
            if (command == 0x31 || command == 0x23) {
                *flags |= BCA_ACT_ANSWER;
            }
        }
        if (status == 4 || status >= 0x80) {
            *code = (uint16_t)(0xC000 | status);
        }
        *flags |= BCA_ACT_SENT;
    } else {
        return BCA_OK;
    }
    if (*index != 0xFF && !answerFitsSlot(frame, *index)) {
        (void)bca_errorCountUp(BCA_ERRCNT_NO_REQUEST);
        *flags = 0;
        *code = 0;
        *index = 0xFF;
        return BCA_OK;
    }
    if (cancelUpdate) {
        (void)bca_updateCancelUpdate(0);
    }
    if (clearDevices) {
        (void)bca_dataClearDevTable();
    }
    return BCA_OK;
}

/* ---- actions ---- */

/* The module's progress notice ends the update (its state and its image
   store) before the application hears it: an update started on the notice
   is then taken. */
static void endOnProgress(uint8_t progress)
{
    if (progress >= 240) {
        (void)bca_updateFinishUpdate();
    } else if (progress == 200) {
        (void)bca_updateStopUpdateTimer();
    }
}

bca_result_t bca_procRxActions(const bca_uart_data_t* frame, uint16_t flags, uint16_t code, uint8_t index)
{
    bca_result_t result = (bca_result_t)code;
    if (frame == NULL) {
        return BCA_E_PARAMETER;
    }
    if (flags & BCA_ACT_ACK) {
        static bca_uart_data_t reply;
        uint16_t replySlot = 0;
        reply = *frame;
        if (bca_parseCreateReply(&reply) == BCA_OK && bca_dataReplySet(&reply, &replySlot) == BCA_OK &&
            bca_dataRingBufSet(1, (uint8_t)replySlot) == BCA_OK) {
            (void)bca_vcomBCASendUARTData();
        }
    }
    if (flags & BCA_ACT_DELIVER) {
        if (flags & (BCA_ACT_NOTIFY | BCA_ACT_ANSWER)) {
            const bca_result_t decoded = bca_parseUARTDataToAPIParam(frame, &s_answer);
            if (decoded == BCA_NEED_MORE_DATA || decoded == (bca_result_t)-32734) {
                return BCA_OK;
            }
            if (flags & BCA_ACT_NOTIFY) {
                uint16_t slot = 0xFF;
                bca_result_t matched = BCA_OK;
                if (bca_dataSearchCommFromNotify(frame, &s_answer, &slot, &matched) == BCA_OK) {
                    if ((result == BCA_OK && matched == BCA_E_NOT_REFLECTED) || matched == BCA_E_DANTE_LOCKED) {
                        result = matched;
                    }
                    index = (uint8_t)slot;
                }
            } else if (index != 0xFF) {
                if (bca_dataJudgeStepAndManageReply(index, &s_answer) == BCA_NEED_MORE_DATA) {
                    if (bca_dataRingBufSet(0, index) == BCA_OK) {
                        (void)bca_vcomBCASendUARTData();
                    }
                    return BCA_OK;
                }
                (void)bca_dataSetReqIDFromIdx(index, &s_answer);
            }
            if (flags & BCA_ACT_PROGRESS) {
                endOnProgress(s_answer.param.progress_update.progress);
            }
            (void)bca_procCallBack(result, &s_answer);
        } else if (index != 0xFF && bca_parseGetRespAPIParam(index, &s_answer) == BCA_OK) {
            (void)bca_procCallBack(result, &s_answer);
        }
    }
    if (index != 0xFF && index < BCA_REQ_SLOTS) {
        if (flags & BCA_ACT_NOTIFY_REQ) {
            (void)bca_dataReqNotifySet(index);
        }
        if (flags & BCA_ACT_TARGET_INFO) {
            (void)bca_dataNeedTargInfoSet(index);
        }
        if (flags & BCA_ACT_SENT) {
            (void)bca_dataSentSet(index);
        }
        if (flags & (BCA_ACT_REMOVE | BCA_ACT_NOTIFY)) {
            (void)bca_dataCommRemove(index);
        }
    }
    if (flags & BCA_ACT_CONT_UPDATE) {
        (void)bca_vcomContUpdate();
    }
    if (flags & BCA_ACT_RESTART) {
        bca_param_dac_if_t status;
        if (bca_vcomGetIfStatus(&status) == BCA_OK && status.mode == 1 &&
            bca_mainGetBCAstate() == BCA_STATE_RUNNING) {
            bca_mainSetBCAstate(BCA_STATE_RESTARTING);
            (void)bca_procStartRestartTimer();
            (void)bca_dataInit();
            (void)bca_updateCancelUpdate(0);
        }
    }
    return BCA_OK;
}

/* ---- API call events ---- */

static void answerAtOnce(bca_api_param_t* request, uint16_t kind, bca_result_t result)
{
    request->api_id = kind;
    (void)bca_procCallBack(result, request);
}

static bca_result_t immediate(bca_api_param_t* request, uint16_t slot)
{
    bca_param_dac_if_t status;
    bca_result_t r;
    switch (request->api_id) {
    case 1: {
        bca_param_callback_t registration;
        memcpy(&registration, &request->param, sizeof(registration));
        if (bca_mainGetBCAstate() != BCA_STATE_STARTED) {
            answerAtOnce(request, ANSWER_CALLBACK, BCA_E_DUPLICATED_REGISTER);
            break;
        }
        if (registration.callback == NULL) {
            (void)bca_dataCommRemove(slot);
            return BCA_E_PARAMETER;
        }
        bca_procSetCallBack(registration.callback);
        bca_mainSetBCAstate(BCA_STATE_RUNNING);
        answerAtOnce(request, ANSWER_CALLBACK, BCA_OK);
        break;
    }
    case 2:
        answerAtOnce(request, ANSWER_REINIT, BCA_OK);
        (void)bca_dataInit();
        return BCA_OK;
    case 3:
        r = bca_vcomOpenDacIf(&request->param.dac_if);
        (void)bca_vcomGetIfStatus(&request->param.dac_if);
        answerAtOnce(request, BCA_ANSWER_DAC_IF, r);
        break;
    case 4:
        r = bca_vcomCloseDacIf();
        (void)bca_vcomGetIfStatus(&request->param.dac_if);
        answerAtOnce(request, BCA_ANSWER_DAC_IF, r);
        break;
    case 259:
        (void)bca_vcomGetIfStatus(&status);
        request->param.dac_if = status;
        answerAtOnce(request, BCA_ANSWER_DAC_IF, BCA_OK);
        break;
    case 47:
        r = bca_updateDivUpdate(&request->param.cont_div_update);
        if (r == BCA_OK) {
            r = bca_vcomContUpdate();
        }
        bca_updateImageRelease(slot); /* a refused part gives the store back */
        answerAtOnce(request, ANSWER_DIV_UPDATE, r);
        break;
    default: /* 50 */
        answerAtOnce(request, request->api_id, BCA_OK);
        break;
    }
    (void)bca_dataCommRemove(slot);
    return BCA_OK;
}

bca_result_t bca_procEventAPICall(uint16_t argument)
{
    uint16_t slot = argument;
    bca_api_param_t* request = NULL;
    bca_result_t r;
    if (argument == BCA_KEEPALIVE_TICK_ARG) {
        if (__atomic_add_fetch(&s_keepaliveMisses, 1, __ATOMIC_ACQ_REL) >= KEEPALIVE_MISSES_MAX) {
            (void)bca_vcomCloseDacIf();
            __atomic_store_n(&s_keepaliveMisses, 0, __ATOMIC_RELEASE);
            return BCA_OK;
        }
        slot = BCA_KEEPALIVE_SLOT;
    }
    if (!bca_apiIsInitialized()) {
        (void)bca_dataCommRemove(slot);
        return BCA_E_MODE;
    }
    r = bca_dataCommSearch(slot, &request);
    if (r != BCA_OK) {
        return r;
    }
    if (bca_procIsImmediateRespCommand(request->api_id)) {
        /* Answered from a copy: other tasks read the request table (a search
         * by machine) while this task would write the answer into the slot. */
        bca_api_param_t answer = *request;
        return immediate(&answer, slot);
    }
    if (bca_vcomGetVcomState() == 2) {
        if (request->api_id == 44 || request->api_id == 45 || request->api_id == 46) {
            r = request->api_id == 45 ? bca_updateCancelUpdate(request->param.machine.machine_id)
                                      : bca_updateStartUpdate(request);
            bca_updateImageRelease(slot);
            if (r != BCA_OK) {
                /* Told, not dropped: the caller holds the request's id. */
                const bca_cmd_row_t* row = bca_cmdFindApi(request->api_id);
                if (row != NULL) {
                    request->api_id = row->answer_kind;
                }
                (void)bca_procCallBack(r, request);
                (void)bca_dataCommRemove(slot);
                return r;
            }
        }
        r = bca_dataRingBufSet(0, (uint8_t)slot);
        if (r == BCA_OK) {
            r = bca_vcomBCASendUARTData();
        }
        return r;
    }
    if (slot != BCA_KEEPALIVE_SLOT) {
        bca_param_dac_if_t status;
        bca_updateImageRelease(slot);
        const bca_result_t code =
            (bca_vcomGetIfStatus(&status) != BCA_OK || status.mode != 1) ? BCA_E_DAC_IF : BCA_E_UART;
        (void)bca_procCallBack(code, request);
        (void)bca_dataCommRemove(slot);
    }
    return BCA_OK;
}

/* ---- the tick ---- */

bca_result_t bca_timerEventTimer(void)
{
    uint16_t slot;
    bca_param_dac_if_t status;
    if (++s_aliveTicks >= 20) {
        s_aliveTicks = 0;
        (void)bca_mainUpdateDACAlive();
    }
    if (++s_keepaliveTicks >= 10) {
        s_keepaliveTicks = 0;
        if (bca_vcomGetIfStatus(&status) == BCA_OK && status.state == 2) {
            (void)bca_procEventAPICall(BCA_KEEPALIVE_TICK_ARG);
        }
    }
    (void)bca_vcomEventTimer();
    for (slot = 0; slot < BCA_REQ_SLOTS; ++slot) {
        const bca_result_t r = bca_dataEventTimer(&slot);
        if (r == BCA_OK) {
            if (bca_dataRingBufSet(0, (uint8_t)slot) == BCA_OK) {
                (void)bca_vcomBCASendUARTData();
            }
        } else if (r == BCA_E_TIMEOUT) {
            bca_api_param_t* request = NULL;
            if (bca_dataCommSearch(slot, &request) == BCA_OK) {
                if (request->api_id == 44 || request->api_id == 46) {
                    /* Never started: the update must not stay open without timers. */
                    (void)bca_updateCancelUpdate(0);
                }
                (void)bca_procCallBack(BCA_E_TIMEOUT, request);
            }
            (void)bca_dataCommRemove(slot);
        } else {
            break;
        }
    }
    (void)bca_updateEventTimer();
    if (bca_errorGetNeedReport() == 1) {
        (void)bca_errorReport();
    }
    (void)bca_procExecRestartTimer();
    return BCA_OK;
}
