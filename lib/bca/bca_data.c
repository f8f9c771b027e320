#include "bca/bca_data.h"

#include "bca/bca_cmd.h"
#include "bca/bca_error.h"
#include "bca/bca_main.h"
#include "TavrinDante/bca_plf.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#define LOCK_API 3
#define DEV_MAX BCA_DEV_LIST_MAX

typedef struct {
    uint16_t request_id; /* published last, read with acquire */
    uint8_t taken;       /* claimed under lock 3 */
    uint16_t timeout;
    uint16_t retries;
    uint16_t answered;
    uint16_t notify_requested;
    uint16_t target_info;
    uint8_t steps;
    uint8_t step;
    uint8_t sent_command;
    uint8_t sent;
    bca_api_param_t request;
} req_slot_t;

typedef struct {
    uint8_t capacity;
    uint8_t write;
    uint8_t read;
    uint8_t count;
    uint8_t entries[BCA_REQ_SLOTS];
} queue_t;

static req_slot_t s_slots[BCA_REQ_SLOTS];
static bca_api_param_t s_keepalive;
static uint16_t s_nextId;
static queue_t s_queues[2];
static bca_uart_data_t s_replies[BCA_REPLY_SLOTS];
static bca_uart_data_t s_uartMsgs[4];

static struct {
    uint16_t count;
    uint8_t in_use[DEV_MAX];
    uint8_t updated[DEV_MAX];
    bca_dev_list_entry_t entries[DEV_MAX];
} s_dev;

static uint16_t slotId(uint16_t slot) { return __atomic_load_n(&s_slots[slot].request_id, __ATOMIC_ACQUIRE); }

/* ---- ids and slots ---- */

static int idHeld(uint16_t id)
{
    unsigned int i;
    for (i = 0; i < BCA_REQ_SLOTS; ++i) {
        if (slotId((uint16_t)i) == id) {
            return 1;
        }
    }
    return 0;
}

uint16_t bca_dataGetNextReqID(void)
{
    do {
        s_nextId = (uint16_t)(s_nextId + 1);
        if (s_nextId == 0xFFFF || s_nextId == 0) {
            s_nextId = 1;
        }
    } while (idHeld(s_nextId));
    return s_nextId;
}

bca_result_t bca_dataGetReqID(uint16_t slot, uint16_t* id)
{
    if (id == NULL || slot >= BCA_REQ_SLOTS) {
        return BCA_E_PARAMETER;
    }
    *id = slotId(slot);
    return BCA_OK;
}

bca_result_t bca_dataSetReqIDFromIdx(uint16_t slot, bca_api_param_t* record)
{
    if (slot >= BCA_REQ_SLOTS || record == NULL) {
        return BCA_E_PARAMETER;
    }
    if (slotId(slot) == 0) {
        return BCA_E_NO_DATA;
    }
    record->request_id = slotId(slot);
    return BCA_OK;
}

bca_result_t bca_dataCommSave(bca_api_param_t* record, uint16_t unused, uint16_t* slot)
{
    unsigned int i;
    req_slot_t* s = NULL;
    uint8_t steps = 1;
    uint16_t id;
    (void)unused;
    if (record == NULL || slot == NULL) {
        return BCA_E_PARAMETER;
    }
    (void)osfWaiSem(LOCK_API);
    for (i = 0; i < BCA_REQ_SLOTS; ++i) {
        if (!s_slots[i].taken) {
            s = &s_slots[i];
            s->taken = 1;
            break;
        }
    }
    if (s == NULL) {
        (void)osfSigSem(LOCK_API);
        return BCA_E_QUEUE;
    }
    id = bca_dataGetNextReqID();
    if (bca_parseGetExecSteps(record->api_id, &steps) != BCA_OK) {
        steps = 1;
    }
    if (record->api_id == 25) {
        s->timeout = 100;
        s->retries = 0;
    } else if (record->api_id == 17 && record->param.machine.machine_id == 0) {
        s->timeout = 600;
        s->retries = 0;
    } else {
        s->timeout = 20;
        s->retries = 1;
    }
    s->answered = 0;
    s->notify_requested = 0;
    s->target_info = 0;
    s->steps = steps;
    s->step = 0;
    s->sent = 0;
    record->request_id = id;
    s->request = *record;
    __atomic_store_n(&s->request_id, id, __ATOMIC_RELEASE);
    (void)osfSigSem(LOCK_API);
    *slot = (uint16_t)i;
    return BCA_OK;
}

bca_result_t bca_dataCommSearch(uint16_t slot, bca_api_param_t** request)
{
    if (slot > BCA_KEEPALIVE_SLOT || request == NULL) {
        return BCA_E_PARAMETER;
    }
    if (slot == BCA_KEEPALIVE_SLOT) {
        *request = &s_keepalive;
        return BCA_OK;
    }
    if (slotId(slot) == 0) {
        (void)bca_errorCountUp(BCA_ERRCNT_NO_REQUEST);
        return BCA_E_NO_DATA;
    }
    *request = &s_slots[slot].request;
    return BCA_OK;
}

bca_result_t bca_dataCommSearchByReqID(uint16_t id, bca_api_param_t* copy)
{
    unsigned int i;
    if (id == 0 || copy == NULL) {
        return BCA_E_PARAMETER;
    }
    for (i = 0; i < BCA_REQ_SLOTS; ++i) {
        if (slotId((uint16_t)i) == id) {
            *copy = s_slots[i].request;
            return BCA_OK;
        }
    }
    return BCA_E_NO_DATA;
}

bca_result_t bca_dataCommSearchByMacIDCommand(uint16_t machine, uint16_t apiId, bca_api_param_t* copy)
{
    unsigned int i;
    if (copy == NULL) {
        return BCA_E_PARAMETER;
    }
    /* The library task clears the slots under this lock on a re-initialisation. */
    (void)osfWaiSem(LOCK_API);
    for (i = 0; i < BCA_REQ_SLOTS; ++i) {
        const bca_api_param_t* r = &s_slots[i].request;
        if (slotId((uint16_t)i) != 0 && r->param.machine.machine_id == machine &&
            (apiId == 768 || r->api_id == apiId)) {
            *copy = *r;
            (void)osfSigSem(LOCK_API);
            return BCA_OK;
        }
    }
    (void)osfSigSem(LOCK_API);
    return BCA_E_NO_DATA;
}

static void freeSlot(uint16_t slot)
{
    (void)osfWaiSem(LOCK_API);
    __atomic_store_n(&s_slots[slot].request_id, 0, __ATOMIC_RELEASE);
    s_slots[slot].timeout = 0;
    s_slots[slot].taken = 0;
    (void)osfSigSem(LOCK_API);
}

bca_result_t bca_dataCommRemove(uint16_t slot)
{
    if (slot > BCA_KEEPALIVE_SLOT) {
        return BCA_E_PARAMETER;
    }
    if (slot == BCA_KEEPALIVE_SLOT) {
        return BCA_OK;
    }
    if (slotId(slot) == 0) {
        (void)bca_errorCountUp(BCA_ERRCNT_NO_REQUEST);
        return BCA_E_NO_DATA;
    }
    freeSlot(slot);
    return BCA_OK;
}

bca_result_t bca_dataCommRemoveByReqID(uint16_t id)
{
    unsigned int i;
    if (id == 0) {
        return BCA_E_PARAMETER;
    }
    for (i = 0; i < BCA_REQ_SLOTS; ++i) {
        if (slotId((uint16_t)i) == id) {
            freeSlot((uint16_t)i);
            return BCA_OK;
        }
    }
    return BCA_E_NO_DATA;
}

/* ---- marks ---- */

static bca_result_t markSlot(uint16_t slot, req_slot_t** s)
{
    if (slot >= BCA_REQ_SLOTS) {
        return BCA_E_PARAMETER;
    }
    if (slotId(slot) == 0) {
        return BCA_E_NO_DATA;
    }
    *s = &s_slots[slot];
    return BCA_OK;
}

/* Sets the 16-bit mark at the given offset of a slot in use. */
static bca_result_t setMark(uint16_t slot, size_t offset)
{
    req_slot_t* s;
    const bca_result_t r = markSlot(slot, &s);
    if (r == BCA_OK) {
        const uint16_t one = 1;
        memcpy((uint8_t*)s + offset, &one, sizeof(one));
    }
    return r;
}

bca_result_t bca_dataReqNotifySet(uint16_t slot) { return setMark(slot, offsetof(req_slot_t, notify_requested)); }

bca_result_t bca_dataNeedTargInfoSet(uint16_t slot) { return setMark(slot, offsetof(req_slot_t, target_info)); }

bca_result_t bca_dataSentSet(uint16_t slot) { return setMark(slot, offsetof(req_slot_t, answered)); }

bca_result_t bca_dataReqNotifyGet(uint16_t slot, uint8_t* notify, uint8_t* step)
{
    if (notify == NULL || step == NULL || slot > BCA_KEEPALIVE_SLOT) {
        return BCA_E_PARAMETER;
    }
    if (slot == BCA_KEEPALIVE_SLOT) {
        *notify = 0;
        *step = 0;
        return BCA_OK;
    }
    if (slotId(slot) == 0) {
        (void)bca_errorCountUp(BCA_ERRCNT_NO_REQUEST);
        return BCA_E_NO_DATA;
    }
    *notify = s_slots[slot].retries == 0 ? (uint8_t)s_slots[slot].notify_requested : 0;
    *step = s_slots[slot].step;
    return BCA_OK;
}

bca_result_t bca_dataNeedTargInfoGet(uint16_t slot, uint8_t* wanted, uint8_t* step)
{
    if (wanted == NULL || step == NULL || slot >= BCA_REQ_SLOTS) {
        return BCA_E_PARAMETER;
    }
    if (slotId(slot) == 0) {
        (void)bca_errorCountUp(BCA_ERRCNT_NO_REQUEST);
        return BCA_E_NO_DATA;
    }
    *wanted = (uint8_t)s_slots[slot].target_info;
    *step = s_slots[slot].step;
    return BCA_OK;
}

bca_result_t bca_dataSentCommandSet(uint16_t slot, uint8_t command)
{
    req_slot_t* s;
    const bca_result_t r = markSlot(slot, &s);
    if (r == BCA_OK) {
        s->sent_command = command;
        s->sent = 1;
    }
    return r;
}

bca_result_t bca_dataSentCommandGet(uint16_t slot, uint8_t* command)
{
    req_slot_t* s;
    bca_result_t r;
    if (command == NULL) {
        return BCA_E_PARAMETER;
    }
    r = markSlot(slot, &s);
    if (r == BCA_OK) {
        if (!s->sent) {
            return BCA_E_NO_DATA;
        }
        *command = s->sent_command;
    }
    return r;
}

bca_result_t bca_dataTimeoutGet(uint16_t slot, uint16_t* timeout, uint16_t* retries)
{
    if (slot >= BCA_REQ_SLOTS || timeout == NULL || retries == NULL) {
        return BCA_E_PARAMETER;
    }
    if (slotId(slot) == 0) {
        return BCA_E_NO_DATA;
    }
    *timeout = s_slots[slot].timeout;
    *retries = s_slots[slot].retries;
    return BCA_OK;
}

/* ---- replies and queues ---- */

bca_result_t bca_dataReplySet(const bca_uart_data_t* frame, uint16_t* slot)
{
    unsigned int i;
    if (frame == NULL || slot == NULL) {
        return BCA_E_PARAMETER;
    }
    for (i = 0; i < BCA_REPLY_SLOTS; ++i) {
        if (s_replies[i].length == 0) {
            s_replies[i] = *frame;
            *slot = (uint16_t)i;
            return BCA_OK;
        }
    }
    (void)bca_errorCountUp(BCA_ERRCNT_REPLY_FULL);
    return BCA_E_QUEUE;
}

bca_result_t bca_dataReplyGet(uint16_t slot, bca_uart_data_t* frame)
{
    if (slot >= BCA_REPLY_SLOTS || frame == NULL) {
        return BCA_E_PARAMETER;
    }
    if (s_replies[slot].length == 0) {
        return BCA_E_NO_DATA;
    }
    *frame = s_replies[slot];
    s_replies[slot].length = 0;
    s_replies[slot].escaped = 0;
    return BCA_OK;
}

bca_result_t bca_dataRingBufSet(uint8_t kind, uint8_t entry)
{
    queue_t* q;
    if ((kind == 0 && entry > BCA_KEEPALIVE_SLOT) || (kind == 1 && entry >= BCA_REPLY_SLOTS) || kind > 1) {
        return BCA_E_PARAMETER;
    }
    q = &s_queues[kind];
    if (q->count >= q->capacity) {
        if (kind == 0) {
            bca_api_param_t* request = NULL;
            if (entry < BCA_REQ_SLOTS && bca_dataCommSearch(entry, &request) == BCA_OK) {
                (void)bca_procCallBack(BCA_E_QUEUE, request);
                (void)bca_dataCommRemove(entry);
            }
            (void)bca_errorCountUp(BCA_ERRCNT_REQ_QUEUE_FULL);
        } else {
            (void)bca_errorCountUp(BCA_ERRCNT_REPLY_FULL);
        }
        return BCA_E_QUEUE;
    }
    q->entries[q->write] = entry;
    q->write = (uint8_t)((q->write + 1) % q->capacity);
    q->count = (uint8_t)(q->count + 1);
    return BCA_OK;
}

bca_result_t bca_dataRingBufGet(uint8_t kind, uint8_t* entry)
{
    queue_t* q;
    if (entry == NULL || kind > 1) {
        return BCA_E_PARAMETER;
    }
    q = &s_queues[kind];
    if (q->count == 0) {
        return BCA_E_NO_DATA;
    }
    *entry = q->entries[q->read];
    q->read = (uint8_t)((q->read + 1) % q->capacity);
    q->count = (uint8_t)(q->count - 1);
    return BCA_OK;
}

/* ---- time-outs ---- */

bca_result_t bca_dataEventTimer(uint16_t* slot)
{
    uint16_t i;
    if (slot == NULL) {
        return BCA_E_PARAMETER;
    }
    for (i = *slot; i < BCA_REQ_SLOTS; ++i) {
        req_slot_t* s = &s_slots[i];
        if (slotId(i) == 0 || s->timeout == 0) {
            continue;
        }
        s->timeout = (uint16_t)(s->timeout - 1);
        if (s->timeout > 0) {
            continue;
        }
        *slot = i;
        if (s->retries > 0) {
            s->retries = (uint16_t)(s->retries - 1);
            s->timeout = (s->retries == 0 && s->notify_requested == 1) ? 40 : 20;
            (void)bca_errorCountUp(BCA_ERRCNT_REQ_RESENT);
            return BCA_OK;
        }
        (void)bca_errorCountUp(BCA_ERRCNT_REQ_GIVEN_UP);
        return BCA_E_TIMEOUT;
    }
    *slot = BCA_KEEPALIVE_SLOT;
    return BCA_E_NO_DATA;
}

/* ---- notifications ---- */

static const uint8_t* recBytes(const bca_api_param_t* r) { return (const uint8_t*)&r->param; }

static uint16_t rec16At(const bca_api_param_t* r, unsigned int at)
{
    uint16_t v;
    memcpy(&v, recBytes(r) + at, 2);
    return v;
}

static int sameBytes(const bca_api_param_t* a, const bca_api_param_t* b, unsigned int at, unsigned int n)
{
    return memcmp(recBytes(a) + at, recBytes(b) + at, n) == 0;
}

#define EQ8(at) (recBytes(req)[at] == recBytes(answer)[at])
#define EQ16(at) (rec16At(req, at) == rec16At(answer, at))
#define SETTING(cond) ((cond) ? BCA_OK : BCA_E_NOT_REFLECTED)

static bca_result_t matchChannelLabel(const bca_api_param_t* req, const bca_api_param_t* answer)
{
    const uint8_t* wanted = recBytes(req) + 6;
    const uint8_t* told = recBytes(answer) + 6;
    if (!EQ8(2) || !EQ16(4)) {
        return BCA_E_NO_DATA;
    }
    if (strnlen((const char*)wanted, BCA_LABEL_LEN) == 0) {
        /* An empty label reads back as the channel number. */
        char number[16];
        const int n = snprintf(number, sizeof(number), "%02d", rec16At(req, 4));
        const size_t toldLength = strnlen((const char*)told, BCA_LABEL_LEN);
        return SETTING(n > 0 && toldLength == (size_t)n && memcmp(told, number, (size_t)n) == 0);
    }
    return SETTING(memcmp(wanted, told, BCA_LABEL_LEN) == 0);
}

static bca_result_t matchRule(const bca_api_param_t* req, const bca_api_param_t* answer)
{
    switch (req->api_id) {
    case 7:
        return recBytes(answer)[3] == 1 ? SETTING(EQ8(2)) : BCA_E_NO_DATA;
    case 9:
    case 34:
        return EQ8(2) ? SETTING(EQ8(3)) : BCA_E_NO_DATA;
    case 11:
    case 14:
    case 15:
    case 16:
    case 35:
        return SETTING(EQ8(2));
    case 12:
    case 13: {
        const uint8_t second = recBytes(answer)[3];
        const uint8_t told = second == 0xFF ? recBytes(answer)[2] : second;
        return SETTING(told == recBytes(req)[2]);
    }
    case 17:
        return SETTING(sameBytes(req, answer, 2, BCA_LABEL_LEN));
    case 18:
        return matchChannelLabel(req, answer);
    case 19:
        return EQ8(2) ? BCA_OK : BCA_E_NO_DATA;
    case 20:
    case 21:
    case 25:
    case 36:
    case 38:
    case 52:
    case 276:
    case 278:
    case 295:
    case 300:
    case 305:
        return BCA_OK;
    case 24:
        if (answer->api_id == 0x228) {
            if (!EQ16(2)) {
                return BCA_E_NO_DATA;
            }
            return SETTING(req->param.set_patch.tx_machine_id == answer->param.set_patch.tx_machine_id &&
                           req->param.set_patch.tx_channel == answer->param.set_patch.tx_channel);
        }
        return EQ16(2) ? BCA_E_NOT_REFLECTED : BCA_E_NO_DATA;
    case 26:
        if (answer->api_id == 0x228) {
            if (!EQ16(2)) {
                return BCA_E_NO_DATA;
            }
            return answer->param.set_patch.flag == 1 ? BCA_E_NOT_REFLECTED : BCA_OK;
        }
        return EQ16(2) ? BCA_OK : BCA_E_NO_DATA;
    case 28:
    case 29:
        return EQ16(2) ? BCA_OK : BCA_E_NO_DATA;
    case 30:
        return EQ16(2) ? SETTING(EQ16(4)) : BCA_E_NO_DATA;
    case 31:
        if (!EQ8(2) || !EQ8(3)) {
            return BCA_E_NO_DATA;
        }
        if (!EQ8(4)) {
            return BCA_E_NOT_REFLECTED;
        }
        if (recBytes(req)[4] == 0) {
            return BCA_OK;
        }
        return SETTING(sameBytes(req, answer, 5, 13));
    case 32:
        if (!sameBytes(req, answer, 2, BCA_LABEL_LEN)) {
            return BCA_E_NO_DATA;
        }
        return SETTING(EQ8(34) && EQ16(36));
    case 33:
        return SETTING(EQ8(2) && sameBytes(req, answer, 3, BCA_LABEL_LEN));
    case 41:
        return EQ16(2) ? SETTING(EQ16(4)) : BCA_E_NO_DATA;
    case 48:
        return SETTING(sameBytes(req, answer, 2, 8));
    case 51:
        return SETTING(EQ16(2));
    case 53:
        return SETTING(EQ8(2) && EQ16(4));
    case 54:
        return SETTING(sameBytes(req, answer, 2, 80));
    case 55:
        return SETTING(sameBytes(req, answer, 2, 5));
    default:
        return BCA_E_NO_DATA;
    }
}

bca_result_t bca_dataJudgeNotifyMatch(uint16_t slot, const bca_api_param_t* answer, uint8_t status)
{
    const bca_api_param_t* req;
    bca_result_t r;
    if (answer == NULL || slot >= BCA_REQ_SLOTS) {
        return BCA_E_PARAMETER;
    }
    if (slotId(slot) == 0) {
        return BCA_E_NO_DATA;
    }
    req = &s_slots[slot].request;
    if (req->param.machine.machine_id != answer->param.machine.machine_id) {
        return BCA_E_NO_DATA;
    }
    r = matchRule(req, answer);
    if (r != BCA_E_NO_DATA && status == 0x97) {
        r = BCA_E_DANTE_LOCKED;
    }
    return r;
}

static bca_result_t searchKind(const bca_uart_data_t* frame, const bca_api_param_t* answer, uint8_t kind,
                               uint16_t* slot, bca_result_t* result)
{
    uint16_t apiId = 0;
    unsigned int i;
    if (bca_parseConvUARTNotifyToSetGet(frame, kind, &apiId) != BCA_OK) {
        return BCA_E_NO_DATA;
    }
    for (i = 0; i < BCA_REQ_SLOTS; ++i) {
        const req_slot_t* s = &s_slots[i];
        bca_result_t r;
        if (slotId((uint16_t)i) == 0 || !s->answered || (kind == 2 && s->target_info != 1)) {
            continue;
        }
        if (s->request.api_id != apiId && !(kind == 1 && apiId == 24 && s->request.api_id == 26)) {
            continue;
        }
        r = bca_dataJudgeNotifyMatch((uint16_t)i, answer, frame->bytes[5]);
        if (r == BCA_OK || r == BCA_E_NOT_REFLECTED || r == BCA_E_DANTE_LOCKED) {
            *slot = (uint16_t)i;
            *result = r;
            return BCA_OK;
        }
    }
    return BCA_E_NO_DATA;
}

bca_result_t bca_dataSearchCommFromNotify(const bca_uart_data_t* frame, bca_api_param_t* answer, uint16_t* slot,
                                          bca_result_t* result)
{
    bca_result_t r;
    if (frame == NULL || answer == NULL || slot == NULL || result == NULL) {
        return BCA_E_PARAMETER;
    }
    *slot = 0xFF;
    r = searchKind(frame, answer, 2, slot, result);
    if (r == BCA_E_NO_DATA) {
        r = searchKind(frame, answer, 1, slot, result);
    }
    if (r == BCA_OK) {
        answer->request_id = slotId(*slot);
    }
    return r;
}

bca_result_t bca_dataJudgeStepAndManageReply(uint16_t slot, bca_api_param_t* answer)
{
    req_slot_t* s;
    if (answer == NULL || slot >= BCA_REQ_SLOTS) {
        return BCA_E_PARAMETER;
    }
    if (slotId(slot) == 0) {
        return BCA_E_NO_DATA;
    }
    s = &s_slots[slot];
    if (s->steps <= 1) {
        return BCA_OK;
    }
    if (s->request.api_id != 293) {
        return BCA_E_NOT_IMPLEMENTED;
    }
    s->step = (uint8_t)(s->step + 1);
    if (s->step < s->steps) {
        memcpy((uint8_t*)&s->request.param + 2, (const uint8_t*)&answer->param + 2, 6);
        return BCA_NEED_MORE_DATA;
    }
    memcpy((uint8_t*)&answer->param + 2, (const uint8_t*)&s->request.param + 2, 6);
    return BCA_OK;
}

/* ---- last messages ---- */

bca_result_t bca_dataSaveUartMsg(uint8_t a, uint8_t b, const bca_uart_data_t* frame)
{
    if (a > 1 || b > 1 || frame == NULL) {
        return BCA_E_PARAMETER;
    }
    s_uartMsgs[a + 2 * b] = *frame;
    return BCA_OK;
}

bca_result_t bca_dataGetUartMsg(uint8_t a, uint8_t b, bca_uart_data_t* frame)
{
    if (a > 1 || b > 1 || frame == NULL) {
        return BCA_E_PARAMETER;
    }
    *frame = s_uartMsgs[a + 2 * b];
    return BCA_OK;
}

/* ---- device table ---- */

bca_result_t bca_dataClearDevTable(void)
{
    unsigned int i;
    memset(&s_dev, 0, sizeof(s_dev));
    for (i = 0; i < DEV_MAX; ++i) {
        s_dev.entries[i].machine_id = 0xFFFF;
    }
    return BCA_OK;
}

bca_result_t bca_dataDACInfoInit(void) { return bca_dataClearDevTable(); }

bca_result_t bca_dataGetDevTablePos(uint16_t machine, uint16_t* position)
{
    unsigned int i;
    for (i = 0; i < DEV_MAX; ++i) {
        if (s_dev.in_use[i] && s_dev.entries[i].machine_id == machine) {
            if (position != NULL) {
                *position = (uint16_t)i;
            }
            return BCA_OK;
        }
    }
    for (i = 0; i < DEV_MAX; ++i) {
        if (!s_dev.in_use[i]) {
            s_dev.in_use[i] = 1;
            if (position != NULL) {
                *position = (uint16_t)i;
            }
            return BCA_OK;
        }
    }
    return BCA_E_NUMBER_OF_INFO;
}

bca_result_t bca_dataSetDevTable(const bca_dev_list_entry_t* entry, uint16_t position)
{
    if (entry == NULL || position >= DEV_MAX) {
        return BCA_E_PARAMETER;
    }
    s_dev.entries[position] = *entry;
    s_dev.in_use[position] = entry->status != 0;
    s_dev.updated[position] = 1;
    return BCA_OK;
}

bca_result_t bca_dataCopyDevTableToAPIParam(bca_param_dev_list_t* list)
{
    unsigned int i;
    uint16_t n = 0;
    if (list == NULL) {
        return BCA_E_PARAMETER;
    }
    for (i = 0; i < DEV_MAX; ++i) {
        if (s_dev.updated[i]) {
            list->entry[n++] = s_dev.entries[i];
        }
    }
    list->count = n;
    ((uint8_t*)list)[2] = s_dev.count != 0 ? 1 : 0;
    return BCA_OK;
}

bca_result_t bca_dataCopyAPIParamToDevTable(const bca_param_dev_list_t* list)
{
    uint16_t i;
    if (list == NULL || list->count > DEV_MAX) {
        return BCA_E_PARAMETER;
    }
    (void)bca_dataClearDevTable();
    for (i = 0; i < list->count; ++i) {
        s_dev.entries[i] = list->entry[i];
        s_dev.in_use[i] = 1;
    }
    s_dev.count = list->count;
    return BCA_OK;
}

bca_result_t bca_dataUpdateDevTable(void)
{
    unsigned int i;
    uint16_t n = 0;
    for (i = 0; i < DEV_MAX; ++i) {
        if (s_dev.entries[i].status == 0) {
            s_dev.in_use[i] = 0;
            s_dev.entries[i].machine_id = 0xFFFF;
            memset(s_dev.entries[i].label, 0, sizeof(s_dev.entries[i].label));
        }
        s_dev.updated[i] = 0;
        n = (uint16_t)(n + (s_dev.in_use[i] ? 1 : 0));
    }
    s_dev.count = n;
    return BCA_OK;
}

uint16_t bca_dataDevTableCount(void) { return s_dev.count; }

/* ---- init ---- */

bca_result_t bca_dataInit(void)
{
    unsigned int i;
    memset(&s_keepalive, 0, sizeof(s_keepalive));
    s_keepalive.api_id = BCA_API_KEEPALIVE;
    (void)osfWaiSem(LOCK_API);
    for (i = 0; i < BCA_REQ_SLOTS; ++i) {
        __atomic_store_n(&s_slots[i].request_id, 0, __ATOMIC_RELEASE);
        s_slots[i].taken = 0;
        s_slots[i].timeout = 0;
        s_slots[i].retries = 0;
        s_slots[i].answered = 0;
        s_slots[i].notify_requested = 0;
        s_slots[i].target_info = 0;
        s_slots[i].steps = 0;
        s_slots[i].step = 0;
        s_slots[i].sent = 0;
        memset(&s_slots[i].request, 0, sizeof(s_slots[i].request));
    }
    (void)osfSigSem(LOCK_API);
    memset(s_replies, 0, sizeof(s_replies));
    memset(s_uartMsgs, 0, sizeof(s_uartMsgs));
    memset(s_queues, 0, sizeof(s_queues));
    s_queues[0].capacity = BCA_REQ_SLOTS;
    s_queues[1].capacity = BCA_REPLY_SLOTS;
    return bca_dataClearDevTable();
}
