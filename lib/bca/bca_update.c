#include "bca/bca_update.h"

#include "bca/bca_cmd.h"
#include "bca/bca_data.h"
#include "bca/bca_error.h"
#include "bca/bca_main.h"
#include "bca/bca_prmchk.h"
#include "bca/bca_vcom.h"

#include <pthread.h>
#include <string.h>

#define COUNTER_FIRST 0x7FFF
#define COUNTER_LAST_BIT 0x8000
#define COUNTER_EXHAUSTED 32766

typedef struct {
    uint8_t kind;
    uint16_t blockSize;
    const uint8_t* start;
    const uint8_t* position;
    uint32_t total;
    uint32_t acknowledged;
    uint8_t divided;
    uint16_t moreParts;
    uint16_t part;
    uint32_t partSize;
    uint32_t partAcknowledged;
    uint16_t counter;
    uint16_t lastLength;
    uint16_t blockReady;
    uint16_t hold;
    uint16_t partEndPending;
    uint16_t waiting;
    uint16_t watchdog;
    uint16_t keepalive;
    uint8_t highest;
    uint8_t blockStatus;
    uint8_t inFlight;       /* a block was sent and awaits its answer */
    uint8_t inFlightIndex;
    bca_api_param_t blockRequest;
} update_state_t;

static update_state_t s_up = {BCA_UPDATE_NONE, BCA_UPDATE_BLOCK_SIZE, NULL, NULL, 0, 0, 0, 0, 0, 0, 0,
                              COUNTER_FIRST, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, {{0}}}};
static bca_api_param_t s_progress;

/* ---- the image store ---- */

enum { STORE_FREE = 0, STORE_CARRIED = 1, STORE_IN_USE = 2 };

static uint8_t s_store[BCA_UPDATE_STORE_SIZE];
static pthread_mutex_t s_storeLock = PTHREAD_MUTEX_INITIALIZER;
static int s_storeState = STORE_FREE;
static uint16_t s_storeSlot = 0xFFFF;
static uint16_t s_storeId = 0;

/* A copy whose request is gone (timed out, removed, tables re-initialised)
   no longer holds the store. */
static int storeFreeLocked(void)
{
    if (s_storeState == STORE_CARRIED) {
        uint16_t id = 0;
        if (s_storeSlot >= BCA_REQ_SLOTS || bca_dataGetReqID(s_storeSlot, &id) != BCA_OK || id != s_storeId) {
            s_storeState = STORE_FREE;
        }
    }
    return s_storeState == STORE_FREE;
}

void bca_updateHoldImage(bca_api_param_t* request)
{
    const uint8_t* source;
    const uint8_t* copy = NULL;
    uint32_t length;
    if (request == NULL) {
        return;
    }
    switch (request->api_id) {
    case 44:
        source = request->param.update.data;
        length = request->param.update.size;
        break;
    case 46:
        source = request->param.start_div_update.data;
        length = request->param.start_div_update.length;
        break;
    case 47:
        source = request->param.cont_div_update.data;
        length = request->param.cont_div_update.size;
        break;
    default:
        return;
    }
    (void)pthread_mutex_lock(&s_storeLock);
    if ((source != NULL || length == 0) && length <= BCA_UPDATE_STORE_SIZE && storeFreeLocked()) {
        if (length > 0) {
            memcpy(s_store, source, length);
        }
        copy = s_store;
        s_storeState = STORE_CARRIED;
        s_storeSlot = 0xFFFF; /* not yet stored: nobody may take it over */
        s_storeId = 0xFFFF;
    }
    (void)pthread_mutex_unlock(&s_storeLock);
    if (request->api_id == 44) {
        request->param.update.data = copy;
    } else if (request->api_id == 46) {
        request->param.start_div_update.data = copy;
    } else {
        request->param.cont_div_update.data = copy;
    }
}

void bca_updateImageCarriedBy(uint16_t slot, uint16_t requestId)
{
    (void)pthread_mutex_lock(&s_storeLock);
    if (s_storeState == STORE_CARRIED && s_storeSlot == 0xFFFF) {
        s_storeSlot = slot;
        s_storeId = requestId;
    }
    (void)pthread_mutex_unlock(&s_storeLock);
}

void bca_updateImageRelease(uint16_t slot)
{
    (void)pthread_mutex_lock(&s_storeLock);
    if (s_storeState == STORE_CARRIED && s_storeSlot == slot) {
        s_storeState = STORE_FREE;
        s_storeSlot = 0xFFFF;
        s_storeId = 0;
    }
    (void)pthread_mutex_unlock(&s_storeLock);
}

/* The update takes the copy its request carries. */
static int storeTake(const uint8_t* data)
{
    int taken = 0;
    (void)pthread_mutex_lock(&s_storeLock);
    if (data == s_store && s_storeState == STORE_CARRIED) {
        s_storeState = STORE_IN_USE;
        s_storeSlot = 0xFFFF;
        s_storeId = 0;
        taken = 1;
    }
    (void)pthread_mutex_unlock(&s_storeLock);
    return taken;
}

static void storeDone(void)
{
    (void)pthread_mutex_lock(&s_storeLock);
    if (s_storeState == STORE_IN_USE) {
        s_storeState = STORE_FREE;
    }
    (void)pthread_mutex_unlock(&s_storeLock);
}

/* ---- state ---- */

static void clearFields(void)
{
    const uint16_t blockSize = s_up.blockSize;
    const bca_api_param_t blockRequest = s_up.blockRequest;
    memset(&s_up, 0, sizeof(s_up));
    s_up.kind = BCA_UPDATE_NONE;
    s_up.counter = COUNTER_FIRST;
    s_up.blockSize = blockSize;
    s_up.blockRequest = blockRequest;
}

static void clearState(void)
{
    clearFields();
    storeDone();
}

static int running(void) { return s_up.kind != BCA_UPDATE_NONE; }

bca_result_t bca_updateInit(void)
{
    clearState();
    s_up.blockSize = BCA_UPDATE_BLOCK_SIZE;
    s_up.lastLength = 0;
    memset(&s_up.blockRequest, 0, sizeof(s_up.blockRequest));
    s_up.blockRequest.api_id = BCA_API_UPDATE_BLOCK;
    s_up.blockRequest.request_id = 0;
    return BCA_OK;
}

bca_result_t bca_updateStartUpdate(const bca_api_param_t* request)
{
    if (request == NULL) {
        return BCA_E_PARAMETER;
    }
    if (running() || (request->api_id != 44 && request->api_id != 46)) {
        return BCA_E_UPDATE_CONDITION;
    }
    if (!storeTake(request->api_id == 44 ? request->param.update.data : request->param.start_div_update.data)) {
        return BCA_E_UPDATE_CONDITION; /* the image is not held for it */
    }
    clearFields();
    if (request->api_id == 44) {
        s_up.kind = request->param.update.kind;
        s_up.total = request->param.update.size;
        s_up.start = s_store;
    } else {
        const bca_param_start_div_update_t* r = &request->param.start_div_update;
        s_up.kind = r->kind;
        s_up.total = r->size;
        s_up.start = s_store;
        s_up.part = r->block;
        s_up.partSize = r->length;
        s_up.moreParts = (uint16_t)(r->flags & BCA_UPDATE_MORE_PARTS);
        s_up.divided = 1;
    }
    s_up.position = s_up.start;
    return BCA_OK;
}

bca_result_t bca_updateDivUpdate(const bca_param_cont_div_update_t* part)
{
    const uint16_t more = (uint16_t)(part != NULL ? (part->flags & BCA_UPDATE_MORE_PARTS) : 0);
    uint64_t after;
    if (part == NULL) {
        return BCA_E_PARAMETER;
    }
    if (!running() || !s_up.waiting) {
        return BCA_E_UPDATE_CONDITION;
    }
    /* A refused part leaves the update waiting with its timers running: a
       right part may still come, or the watchdog ends the update. */
    after = (uint64_t)s_up.acknowledged + part->size;
    if (part->block == 0 || part->block != (uint16_t)(s_up.part + 1) || !s_up.divided || after > s_up.total ||
        (!more && after != s_up.total)) {
        return BCA_E_UPDATE_CONDITION;
    }
    if (!storeTake(part->data)) {
        return BCA_E_UPDATE_CONDITION;
    }
    (void)bca_updateStopUpdateTimer();
    s_up.waiting = 0;
    s_up.start = s_store;
    s_up.position = s_store;
    s_up.part = part->block;
    s_up.partSize = part->size;
    s_up.moreParts = more;
    s_up.hold = 1;
    s_up.partAcknowledged = 0;
    return BCA_OK;
}

bca_result_t bca_updateCancelUpdate(uint16_t machine)
{
    if (machine != 0) {
        return BCA_E_LOCAL_ONLY;
    }
    if (!running()) {
        return BCA_E_UPDATE_CONDITION;
    }
    clearState();
    return BCA_OK;
}

bca_result_t bca_updateFinishUpdate(void)
{
    if (!running()) {
        return BCA_E_UPDATE_CONDITION;
    }
    clearState();
    return BCA_OK;
}

bca_result_t bca_updateGetUpdateKind(uint8_t* kind)
{
    if (kind == NULL) {
        return BCA_E_PARAMETER;
    }
    *kind = s_up.kind;
    return BCA_OK;
}

bca_result_t bca_updateStopUpdateTimer(void)
{
    s_up.watchdog = 0;
    s_up.keepalive = 0;
    return BCA_OK;
}

bca_result_t bca_updateSendDummyUpdate(void)
{
    if (!s_up.waiting) {
        return BCA_E_UPDATE_CONDITION;
    }
    return bca_vcomContUpdate();
}

bca_result_t bca_updateKeepResult(uint8_t status)
{
    s_up.blockStatus = status;
    return BCA_OK;
}

int bca_updateBlockAnswerFits(uint8_t index)
{
    return running() && s_up.inFlight && index == s_up.inFlightIndex;
}

void bca_updateBlockAnswered(void) { s_up.inFlight = 0; }

static void setProgress(bca_api_param_t* record, uint8_t value)
{
    /* The value sits at the same place in both progress records. */
    record->param.progress_update.progress = value;
}

bca_result_t bca_updateBuildProgressDAC(bca_api_param_t* record, uint16_t machine, uint8_t value)
{
    if (record == NULL) {
        return BCA_E_PARAMETER;
    }
    if (!running()) {
        return BCA_E_UPDATE_HANDSHAKE;
    }
    memset(&record->param, 0, sizeof(bca_param_progress_div_update_t));
    record->request_id = 0;
    record->param.progress_div_update.machine_id = machine;
    record->param.progress_div_update.kind = s_up.kind;
    record->param.progress_div_update.progress = value;
    if (s_up.divided) {
        record->api_id = BCA_ANSWER_PROGRESS_DIV;
        record->param.progress_div_update.more = 0;
        record->param.progress_div_update.block = s_up.part;
    } else {
        record->api_id = BCA_ANSWER_PROGRESS;
    }
    return BCA_OK;
}

/* The next block's length and where it ends; the percentage to report. */
static bca_result_t nextBlock(uint8_t* percent, uint16_t* length, int* last, int* partEnd)
{
    uint32_t remaining;
    uint8_t p;
    if (!running() || s_up.total == 0) {
        return BCA_E_NO_DATA;
    }
    p = (uint8_t)((uint64_t)s_up.acknowledged * 100u / s_up.total);
    if (p > s_up.highest) {
        s_up.highest = p;
        *percent = p;
    } else {
        *percent = BCA_PROGRESS_NONE;
    }
    if (s_up.acknowledged > s_up.total) {
        return BCA_E_NO_DATA;
    }
    if (s_up.divided) {
        remaining = s_up.partAcknowledged <= s_up.partSize ? s_up.partSize - s_up.partAcknowledged : 0;
    } else {
        remaining = s_up.total - s_up.acknowledged;
    }
    if (remaining > s_up.blockSize) {
        *length = s_up.blockSize;
        *last = 0;
        *partEnd = 0;
    } else {
        *length = (uint16_t)remaining;
        *last = !s_up.divided || !s_up.moreParts;
        *partEnd = s_up.divided && remaining != 0;
    }
    return BCA_OK;
}

bca_result_t bca_updateNextDataUpdate(uint8_t* progress, bca_api_param_t* record)
{
    uint8_t percent = BCA_PROGRESS_NONE;
    uint16_t length = 0;
    int last = 0;
    int partEnd = 0;
    bca_result_t r;
    if (progress == NULL || record == NULL) {
        return BCA_E_PARAMETER;
    }
    if (!running() || s_up.start == NULL || bca_updateBuildProgressDAC(record, 0, 0) != BCA_OK) {
        return BCA_E_NO_DATA;
    }
    if (s_up.blockStatus == 0x97) {
        *progress = BCA_PROGRESS_LOCKED;
        setProgress(record, *progress);
        return BCA_E_DANTE_LOCKED;
    }
    if (s_up.blockStatus & 0x80) {
        *progress = BCA_PROGRESS_REFUSED;
        setProgress(record, *progress);
        return BCA_E_DAC_UNKNOWN;
    }
    if (s_up.counter == COUNTER_FIRST) {
        s_up.counter = 0;
    } else if (s_up.hold) {
        s_up.hold = 0;
    } else {
        if (s_up.counter == COUNTER_EXHAUSTED) {
            *progress = BCA_PROGRESS_COUNTER;
            setProgress(record, *progress);
            return BCA_E_UPDATE_DATA;
        }
        s_up.counter = (uint16_t)(s_up.counter + 1);
        s_up.position += s_up.lastLength;
        s_up.acknowledged += s_up.lastLength;
        if (s_up.divided) {
            s_up.partAcknowledged += s_up.lastLength;
        }
        s_up.lastLength = 0;
    }
    if (s_up.counter & COUNTER_LAST_BIT) {
        *progress = BCA_PROGRESS_DONE;
        setProgress(record, *progress);
        return BCA_OK;
    }
    if (s_up.partEndPending) {
        s_up.partEndPending = 0;
        s_up.waiting = 1;
        s_up.watchdog = BCA_UPDATE_PART_TICKS;
        s_up.keepalive = BCA_UPDATE_KEEPALIVE_TICKS;
        *progress = BCA_PROGRESS_PART_DONE;
        setProgress(record, *progress);
        storeDone(); /* the part is sent: the next one may be copied in */
        return BCA_OK;
    }
    r = nextBlock(&percent, &length, &last, &partEnd);
    if (r != BCA_OK) {
        return r;
    }
    *progress = percent;
    setProgress(record, percent);
    s_up.lastLength = length;
    if (last) {
        s_up.counter |= COUNTER_LAST_BIT;
        s_up.watchdog = BCA_UPDATE_LAST_BLOCK_TICKS;
    } else if (partEnd) {
        s_up.partEndPending = 1;
        s_up.watchdog = BCA_UPDATE_BLOCK_TICKS;
    } else {
        s_up.counter &= (uint16_t)~COUNTER_LAST_BIT;
        s_up.partEndPending = 0;
        if (length != 0) {
            s_up.watchdog = BCA_UPDATE_BLOCK_TICKS;
        }
    }
    s_up.blockReady = 1;
    return BCA_OK;
}

bca_result_t bca_updateNextDataChk(void) { return s_up.blockReady ? BCA_OK : BCA_E_NO_DATA; }

bca_result_t bca_updateNextDataGet(bca_uart_data_t* frame)
{
    bca_param_update_data_t* block = &s_up.blockRequest.param.update_data;
    bca_result_t r;
    if (frame == NULL) {
        return BCA_E_PARAMETER;
    }
    if (!s_up.blockReady) {
        return BCA_E_UPDATE_HANDSHAKE;
    }
    memset(frame, 0, sizeof(*frame));
    frame->bytes[0] = BCA_FRAME_START;
    frame->bytes[3] = 1;
    frame->bytes[4] = (uint8_t)(s_up.counter & 0xFF);
    s_up.blockRequest.api_id = BCA_API_UPDATE_BLOCK;
    s_up.blockRequest.request_id = 0;
    block->machine_id = 0;
    block->block = s_up.counter;
    block->length = s_up.lastLength;
    block->data = s_up.position;
    r = bca_parseExpandAPIParam(&s_up.blockRequest, 0, 0, frame, NULL);
    if (r != BCA_OK) {
        return r;
    }
    s_up.blockReady = 0;
    s_up.inFlight = 1;
    s_up.inFlightIndex = frame->bytes[4];
    if (s_up.lastLength == 0) {
        s_up.counter = (uint16_t)(s_up.counter + 1);
    }
    return BCA_OK;
}

bca_result_t bca_vcomContUpdate(void)
{
    uint8_t progress = BCA_PROGRESS_NONE;
    const bca_result_t r = bca_updateNextDataUpdate(&progress, &s_progress);
    if (r == BCA_OK && (progress == BCA_PROGRESS_DONE || progress == BCA_PROGRESS_PART_DONE)) {
        s_up.inFlight = 0;
        (void)bca_procCallBack(BCA_OK, &s_progress);
        return BCA_OK;
    }
    if (r == BCA_OK) {
        if (progress != BCA_PROGRESS_NONE) {
            (void)bca_procCallBack(BCA_OK, &s_progress);
        }
        return bca_vcomBCASendUARTData();
    }
    if (r == BCA_E_UPDATE_DATA || r == BCA_E_DANTE_LOCKED || r == BCA_E_DAC_UNKNOWN) {
        /* Ended before it is told, so that an update started on the notice is taken. */
        (void)bca_updateInit();
        (void)bca_procCallBack(r, &s_progress);
    }
    return r;
}

bca_result_t bca_updateEventTimer(void)
{
    if (s_up.keepalive > 0) {
        --s_up.keepalive;
        if (s_up.keepalive == 0) {
            s_up.hold = 1;
            if (bca_updateSendDummyUpdate() == BCA_OK) {
                s_up.keepalive = BCA_UPDATE_KEEPALIVE_TICKS;
            }
        }
    }
    if (s_up.watchdog > 0) {
        --s_up.watchdog;
        if (s_up.watchdog == 0) {
            const int tell = bca_updateBuildProgressDAC(&s_progress, 0, BCA_PROGRESS_WATCHDOG) == BCA_OK;
            (void)bca_updateInit();
            if (tell) {
                (void)bca_procCallBack(BCA_E_TIMEOUT, &s_progress);
            }
        }
    }
    return BCA_OK;
}

void bca_updateGetState(bca_update_state_t* state)
{
    if (state == NULL) {
        return;
    }
    state->kind = s_up.kind;
    state->divided = s_up.divided;
    state->counter = s_up.counter;
    state->watchdog = s_up.watchdog;
    state->keepalive = s_up.keepalive;
    state->waiting = s_up.waiting;
    state->part = s_up.part;
    state->acknowledged = s_up.acknowledged;
    state->total = s_up.total;
}
