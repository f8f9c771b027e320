#include "bca/bca_vcom.h"

#include "bca/bca_error.h"
#include "bca/bca_frame.h"
#include "bca/bca_main.h"
#include "bca/bca_data.h"
#include "bca/bca_proc.h"
#include "bca/bca_update.h"
#include "TavrinDante/bca_plf.h"

#include <string.h>

#define LOCK_TX 1
#define LOCK_RX 2
#define PORT_READ_MAX 4096
#define TX_REFILL_ROOM 8192

typedef struct {
    uint16_t rd;
    uint16_t wr;
    uint8_t bytes[BCA_VCOM_RING_SIZE];
} vcom_ring_t;

static uint16_t s_vcomState;
static uint16_t s_uartMonitor;
/* Set by the communication task's start; the library task's calls read it. */
static _Atomic uint16_t s_assignedPort = 1;

static vcom_ring_t s_txRing;
static vcom_ring_t s_rxRing;
static bca_uart_data_t s_rxSlots[BCA_VCOM_RX_SLOTS];
static uint16_t s_rxSlotIndex;
static uint16_t s_rxWritePos;
static uint8_t s_rxEscapePending;
static uint16_t s_rxErrorFlags;
static uint16_t s_rxIdleCounter = BCA_VCOM_IDLE_TICKS;

static bca_uart_data_t s_txFrame;
static bca_uart_data_t s_rxWork;
static uint16_t s_lastSentCount;
static uint8_t s_lastSent[BCA_VCOM_RING_SIZE];
static uint8_t s_lastSentCopy[BCA_FRAME_MAX];
static uint8_t s_rxStaging[PORT_READ_MAX];

typedef struct {
    uint16_t valid;
    uint16_t argument;
    uint16_t length;
    uint8_t bytes[BCA_FRAME_MAX];
} vcom_last_msg_t;
static vcom_last_msg_t s_lastMsg[2];

static bca_api_param_t s_monitorRecord;
static uint8_t s_monitorBytes[BCA_FRAME_MAX];
static bca_api_param_t s_connRecord;

/* ---- shims ---- */

bca_result_t bca_vcomIfInit(uint16_t port)
{
    (void)vcomInit(port);
    (void)bca_vcomSetVcomState(2);
    (void)vcomSetIFinfo(port, 0);
    return (bca_result_t)vcomSetIFmode(port, 1);
}

uint32_t bca_vcomIfGetRxDat(uint16_t port, uint8_t* buffer, uint32_t max, uint32_t* count)
{
    const uint32_t r = vcomGetRxDat(port, buffer, max, count);
    if (r == 0) {
        return 0;
    }
    return r == 8 ? 0x10000000u : r;
}

uint32_t bca_vcomIfSetTxDat(uint16_t port, const uint8_t* data, uint32_t length, uint32_t* written)
{
    return vcomSetTxDat(port, data, length, written);
}

bca_result_t bca_vcomIfGetVcomPortState(uint16_t port, uint8_t* state)
{
    (void)port;
    if (state == NULL) {
        return BCA_E_PARAMETER;
    }
    *state = 0x80;
    return BCA_OK;
}

bca_result_t bca_vcomIfOpenDacIf(uint16_t port, uint8_t mode, const uint8_t address[4], uint16_t ipPort)
{
    (void)port;
    (void)mode;
    (void)address;
    (void)ipPort;
    return BCA_E_DAC_IF;
}

bca_result_t bca_vcomIfCloseDacIf(uint16_t port)
{
    (void)port;
    return BCA_E_DAC_IF;
}

bca_result_t bca_vcomIfGetDacIf(uint16_t port, bca_param_dac_if_t* status)
{
    (void)port;
    if (status == NULL) {
        return BCA_E_PARAMETER;
    }
    status->state = 0x80;
    status->kind = 0;
    status->mode = 1;
    memset(status->address, 0, sizeof(status->address));
    status->port = 0;
    return BCA_OK;
}

bca_result_t bca_vcomIfGetAssignedVcomPort(uint16_t* port)
{
    if (port == NULL) {
        return BCA_E_PARAMETER;
    }
    *port = 0;
    return BCA_OK;
}

/* ---- rings ---- */

static unsigned int ringFree(uint16_t rd, uint16_t wr)
{
    return rd == wr ? BCA_VCOM_RING_SIZE : (unsigned int)((rd - wr) & BCA_VCOM_RING_MASK);
}

static unsigned int txRingFree(void)
{
    unsigned int room;
    (void)osfWaiSem(LOCK_TX);
    room = ringFree(s_txRing.rd, s_txRing.wr);
    (void)osfSigSem(LOCK_TX);
    return room;
}

unsigned int bca_vcomTxRingUsed(void) { return BCA_VCOM_RING_SIZE - txRingFree(); }

static void ringCopyIn(vcom_ring_t* ring, uint16_t wr, const uint8_t* data, unsigned int length)
{
    const unsigned int tail = BCA_VCOM_RING_SIZE - (unsigned int)wr;
    const unsigned int first = tail < length ? tail : length;
    memcpy(&ring->bytes[wr], data, first);
    if (first < length) {
        memcpy(ring->bytes, data + first, length - first);
    }
}

static bca_result_t bca_vcomTxRingPut(const uint8_t* data, unsigned int length)
{
    uint16_t wr;
    (void)osfWaiSem(LOCK_TX);
    wr = s_txRing.wr;
    if (length >= ringFree(s_txRing.rd, wr)) {
        (void)osfSigSem(LOCK_TX);
        (void)bca_errorCountUp(BCA_ERRCNT_TX_RING_FULL);
        return BCA_E_UART;
    }
    (void)osfSigSem(LOCK_TX);
    /* Only this task writes the bytes past the write index. */
    ringCopyIn(&s_txRing, wr, data, length);
    (void)osfWaiSem(LOCK_TX);
    s_txRing.wr = (uint16_t)((wr + length) & BCA_VCOM_RING_MASK);
    (void)osfSigSem(LOCK_TX);
    return BCA_OK;
}

static void txRingEmpty(void)
{
    (void)osfWaiSem(LOCK_TX);
    s_txRing.rd = s_txRing.wr;
    (void)osfSigSem(LOCK_TX);
}

/* ---- monitor and last messages ---- */

static bca_result_t bca_vcomNotifyUARTMonitor(const uint8_t* bytes, unsigned int count, uint8_t direction,
                                              uint8_t error, uint16_t argument)
{
    const unsigned int kept = count > BCA_FRAME_MAX ? BCA_FRAME_MAX : count;
    memset(&s_monitorRecord, 0, sizeof(s_monitorRecord));
    memcpy(s_monitorBytes, bytes, kept);
    s_monitorRecord.api_id = BCA_ANSWER_UART_MONITOR;
    s_monitorRecord.request_id = 0;
    s_monitorRecord.param.uart_monitor.value = 0;
    s_monitorRecord.param.uart_monitor.direction = direction;
    s_monitorRecord.param.uart_monitor.error = error;
    s_monitorRecord.param.uart_monitor.argument = argument;
    s_monitorRecord.param.uart_monitor.count = (uint16_t)count;
    s_monitorRecord.param.uart_monitor.bytes = s_monitorBytes;
    return bca_procCallBack(BCA_OK, &s_monitorRecord);
}

static void bca_vcomKeepLastUARTMsg(const uint8_t* bytes, unsigned int count, unsigned int direction,
                                    uint16_t argument)
{
    vcom_last_msg_t* msg = &s_lastMsg[direction == 1 ? 1 : 0];
    const unsigned int kept = count > BCA_FRAME_MAX ? BCA_FRAME_MAX : count;
    msg->argument = argument;
    msg->length = (uint16_t)count;
    memset(msg->bytes, 0, sizeof(msg->bytes));
    memcpy(msg->bytes, bytes, kept);
    msg->valid = 1;
}

bca_result_t bca_vcomGetLastUARTMsg(bca_last_uart_msg_t* record)
{
    const vcom_last_msg_t* msg;
    if (bca_mainGetBCAstate() != BCA_STATE_RUNNING) {
        return BCA_E_EXEC_MODE;
    }
    if (record == NULL) {
        return BCA_E_PARAMETER;
    }
    msg = &s_lastMsg[record->direction == 1 ? 1 : 0];
    if (!msg->valid) {
        return BCA_E_NO_DATA;
    }
    record->valid = 1;
    record->argument = msg->argument;
    record->length = msg->length;
    memcpy(record->bytes, msg->bytes, sizeof(record->bytes));
    return BCA_OK;
}

/* ---- init and accessors ---- */

bca_result_t bca_vcomInit(uint16_t masterMailbox, uint16_t slaveMailbox)
{
    uint32_t size;
    uint16_t number;
    s_assignedPort = 0;
    (void)bca_vcomIfInit(s_assignedPort);
    (void)vcomGetRxBlankSize(s_assignedPort, &size);
    (void)vcomGetTxBlankSize(s_assignedPort, &size);
    (void)vcomGetVcomNo(s_assignedPort, &number);
    (void)vcomGetTskId(s_assignedPort, &number);

    (void)osfWaiSem(LOCK_RX);
    memset(s_rxSlots, 0, sizeof(s_rxSlots));
    s_rxSlotIndex = 0;
    s_rxWritePos = 0;
    s_rxEscapePending = 0;
    s_rxErrorFlags = 0;
    s_rxIdleCounter = BCA_VCOM_IDLE_TICKS;
    (void)osfSigSem(LOCK_RX);
    (void)osfWaiSem(LOCK_TX);
    s_txRing.rd = 0;
    s_txRing.wr = 0;
    (void)osfSigSem(LOCK_TX);
    memset(&s_txRing.bytes, 0, sizeof(s_txRing.bytes));
    memset(&s_rxRing, 0, sizeof(s_rxRing));
    memset(&s_txFrame, 0, sizeof(s_txFrame));
    memset(s_lastMsg, 0, sizeof(s_lastMsg));
    (void)osfWaiSem(LOCK_TX);
    s_lastSentCount = 0;
    (void)osfSigSem(LOCK_TX);
    (void)bca_msgSetMboxIdMasterVCOM(masterMailbox);
    (void)bca_msgSetMboxIdSlaveVCOM(slaveMailbox);
    return BCA_OK;
}

uint16_t bca_vcomGetVcomState(void) { return __atomic_load_n(&s_vcomState, __ATOMIC_ACQUIRE); }

bca_result_t bca_vcomSetVcomState(uint16_t state)
{
    __atomic_store_n(&s_vcomState, state, __ATOMIC_RELEASE);
    return BCA_OK;
}

uint16_t bca_vcomGetUARTMonitor(void) { return __atomic_load_n(&s_uartMonitor, __ATOMIC_ACQUIRE); }

bca_result_t bca_vcomSetUARTMonitor(uint16_t value)
{
    __atomic_store_n(&s_uartMonitor, value, __ATOMIC_RELEASE);
    return BCA_OK;
}

uint16_t bca_vcomRxIdleCounter(void)
{
    uint16_t value;
    (void)osfWaiSem(LOCK_RX);
    value = s_rxIdleCounter;
    (void)osfSigSem(LOCK_RX);
    return value;
}

const bca_uart_data_t* bca_vcomReceivedFrame(void) { return &s_rxWork; }

/* ---- receive side (communication task) ---- */

static int portReady(void)
{
    uint8_t state = 0;
    if (bca_vcomIfGetVcomPortState(s_assignedPort, &state) != BCA_OK) {
        return 0;
    }
    return state == 2 || state == 0x80;
}

/* 0 stored (or dropped past the end), 1 the slot is still occupied. */
static int bca_vcomRxPutByte(uint8_t byte)
{
    int busy = 0;
    (void)osfWaiSem(LOCK_RX);
    if (s_rxWritePos >= BCA_FRAME_MAX) {
        s_rxErrorFlags = BCA_RXERR_OVERFLOW;
        (void)osfSigSem(LOCK_RX);
        (void)bca_errorCountUp(BCA_ERRCNT_RX_TOO_LONG);
        return 0;
    }
    if (s_rxSlots[s_rxSlotIndex].length != 0) {
        busy = 1;
    } else {
        s_rxSlots[s_rxSlotIndex].bytes[s_rxWritePos++] = byte;
    }
    (void)osfSigSem(LOCK_RX);
    if (busy) {
        (void)bca_errorCountUp(BCA_ERRCNT_RX_SLOT_BUSY);
    }
    return busy;
}

static bca_result_t bca_vcomRxEndFrame(void)
{
    uint16_t kind;
    uint16_t argument;
    bca_result_t r;
    (void)osfWaiSem(LOCK_RX);
    if (s_rxSlots[s_rxSlotIndex].length != 0) {
        (void)osfSigSem(LOCK_RX);
        (void)bca_errorCountUp(BCA_ERRCNT_RX_SLOT_CLOSE_BUSY);
        return BCA_E_UART;
    }
    s_rxSlots[s_rxSlotIndex].length = s_rxWritePos;
    s_rxSlots[s_rxSlotIndex].escaped = 1;
    if (s_rxErrorFlags != 0) {
        kind = BCA_MSG_RX_ERR;
        argument = (uint16_t)(s_rxErrorFlags | s_rxSlotIndex);
        s_rxErrorFlags = 0;
    } else {
        kind = BCA_MSG_RX_END;
        argument = s_rxSlotIndex;
    }
    (void)osfSigSem(LOCK_RX);
    r = bca_msgSendVCOMToBCA(kind, argument);
    if (r != BCA_OK) {
        (void)bca_errorCountUp(BCA_ERRCNT_RX_POST);
    }
    return r;
}

static void bca_vcomRxNextFrame(bca_result_t closed)
{
    (void)osfWaiSem(LOCK_RX);
    if (closed == BCA_OK) {
        s_rxSlotIndex = (uint16_t)((s_rxSlotIndex + 1) % BCA_VCOM_RX_SLOTS);
    } else {
        s_rxSlots[s_rxSlotIndex].length = 0;
        s_rxSlots[s_rxSlotIndex].escaped = 0;
    }
    s_rxWritePos = 0;
    (void)osfSigSem(LOCK_RX);
}

static uint16_t rxWritePos(void)
{
    uint16_t pos;
    (void)osfWaiSem(LOCK_RX);
    pos = s_rxWritePos;
    (void)osfSigSem(LOCK_RX);
    return pos;
}

static bca_result_t bca_vcomRxSplitPacket(void)
{
    if (s_rxRing.rd != s_rxRing.wr) {
        (void)osfWaiSem(LOCK_RX);
        s_rxIdleCounter = BCA_VCOM_IDLE_TICKS;
        (void)osfSigSem(LOCK_RX);
        while (s_rxRing.rd != s_rxRing.wr) {
            const uint8_t byte = s_rxRing.bytes[s_rxRing.rd];
            if (s_rxEscapePending) {
                if (bca_vcomRxPutByte(byte)) {
                    return BCA_OK;
                }
                s_rxEscapePending = 0;
            } else if (byte == BCA_FRAME_START) {
                if (rxWritePos() > 0) {
                    bca_vcomRxNextFrame(bca_vcomRxEndFrame());
                }
                if (bca_vcomRxPutByte(byte)) {
                    return BCA_OK;
                }
            } else if (byte == BCA_FRAME_END) {
                if (bca_vcomRxPutByte(byte)) {
                    return BCA_OK;
                }
                bca_vcomRxNextFrame(bca_vcomRxEndFrame());
            } else if (byte == BCA_FRAME_ESCAPE) {
                if (bca_vcomRxPutByte(byte)) {
                    return BCA_OK;
                }
                s_rxEscapePending = 1;
            } else if (bca_vcomRxPutByte(byte)) {
                return BCA_OK;
            }
            s_rxRing.rd = (uint16_t)((s_rxRing.rd + 1) & BCA_VCOM_RING_MASK);
        }
        return BCA_OK;
    }
    {
        int flush;
        (void)osfWaiSem(LOCK_RX);
        flush = s_rxIdleCounter == 0 && s_rxWritePos > 0;
        if (flush) {
            s_rxErrorFlags = BCA_RXERR_IDLE;
        }
        (void)osfSigSem(LOCK_RX);
        if (flush) {
            (void)bca_errorCountUp(BCA_ERRCNT_RX_IDLE_FLUSH);
            bca_vcomRxNextFrame(bca_vcomRxEndFrame());
            s_rxEscapePending = 0;
        }
    }
    return BCA_OK;
}

bca_result_t bca_vcomPacketRxProcess(void)
{
    uint32_t count = 0;
    uint32_t r;
    if (!portReady()) {
        return BCA_OK;
    }
    if (s_rxRing.rd != s_rxRing.wr && ringFree(s_rxRing.rd, s_rxRing.wr) <= PORT_READ_MAX) {
        (void)bca_errorCountUp(BCA_ERRCNT_RX_RING_FULL);
        return BCA_E_UART;
    }
    r = bca_vcomIfGetRxDat(s_assignedPort, s_rxStaging, PORT_READ_MAX, &count);
    if (r != 0 && r != 0x10000000u) {
        (void)bca_errorCountUp(BCA_ERRCNT_PORT_READ);
        return BCA_E_UART;
    }
    if (r == 0 && count > 0) {
        if (count > PORT_READ_MAX) {
            count = PORT_READ_MAX;
        }
        ringCopyIn(&s_rxRing, s_rxRing.wr, s_rxStaging, count);
        s_rxRing.wr = (uint16_t)((s_rxRing.wr + count) & BCA_VCOM_RING_MASK);
    }
    return bca_vcomRxSplitPacket();
}

/* ---- transmit side ---- */

bca_result_t bca_vcomTxFrame(bca_uart_data_t* frame)
{
    const bca_result_t r = bca_parseAddEscapeUARTData(frame);
    if (r != BCA_OK) {
        return r;
    }
    return bca_vcomTxRingPut(frame->bytes, frame->length);
}

bca_result_t bca_vcomBCASendUARTData(void)
{
    bca_result_t r = BCA_OK;
    if (txRingFree() <= BCA_FRAME_MAX) {
        (void)bca_errorCountUp(BCA_ERRCNT_TX_RING_FULL);
        return BCA_E_UART;
    }
    while (r == BCA_OK && txRingFree() > BCA_FRAME_MAX) {
        uint8_t entry = 0;
        if (bca_dataRingBufGet(1, &entry) == BCA_OK) {
            if (bca_dataReplyGet(entry, &s_txFrame) != BCA_OK) {
                continue; /* a reply dropped by a re-initialisation */
            }
        } else if (bca_dataRingBufGet(0, &entry) == BCA_OK) {
            bca_api_param_t* request = NULL;
            uint8_t notify = 0;
            uint8_t step = 0;
            bca_result_t built;
            if (bca_dataCommSearch(entry, &request) != BCA_OK) {
                continue; /* removed while queued */
            }
            (void)bca_dataReqNotifyGet(entry, &notify, &step);
            built = bca_parseAPIParamToUARTData(request, entry, notify, step, &s_txFrame);
            if (built != BCA_OK) {
                /* Handed back; the requests queued behind it still go out. */
                (void)bca_procCallBack(built, request);
                (void)bca_dataCommRemove(entry);
                continue;
            }
            if (entry < BCA_REQ_SLOTS) {
                (void)bca_dataSentCommandSet(entry, s_txFrame.bytes[2]);
            }
        } else if (bca_updateNextDataChk() == BCA_OK) {
            /* Firmware blocks go out only when no request or reply waits. */
            const bca_result_t built = bca_updateNextDataGet(&s_txFrame);
            if (built != BCA_OK) {
                return built;
            }
        } else {
            return BCA_OK;
        }
        r = bca_vcomTxFrame(&s_txFrame);
    }
    return r;
}

bca_result_t bca_vcomPacketTxProcess(void)
{
    uint16_t rd;
    uint16_t wr;
    uint32_t written = 0;
    unsigned int run;
    unsigned int accepted;
    unsigned int room;
    bca_result_t r;
    if (!portReady()) {
        return BCA_OK;
    }
    (void)osfWaiSem(LOCK_TX);
    rd = s_txRing.rd;
    wr = s_txRing.wr;
    (void)osfSigSem(LOCK_TX);
    if (rd == wr) {
        return BCA_OK;
    }
    (void)osfWaiSem(LOCK_TX);
    s_lastSentCount = 0;
    (void)osfSigSem(LOCK_TX);
    run = wr > rd ? (unsigned int)(wr - rd) : (unsigned int)(BCA_VCOM_RING_SIZE - rd);
    if (bca_vcomIfSetTxDat(s_assignedPort, &s_txRing.bytes[rd], run, &written) != 0) {
        (void)bca_errorCountUp(BCA_ERRCNT_PORT_WRITE);
        return BCA_E_UART;
    }
    accepted = written > run ? run : written;
    (void)osfWaiSem(LOCK_TX);
    memcpy(s_lastSent, &s_txRing.bytes[rd], accepted);
    s_lastSentCount = (uint16_t)accepted;
    (void)osfSigSem(LOCK_TX);
    if (accepted == run && wr < rd && wr > 0) {
        written = 0;
        if (bca_vcomIfSetTxDat(s_assignedPort, s_txRing.bytes, wr, &written) != 0) {
            (void)bca_errorCountUp(BCA_ERRCNT_PORT_WRITE);
            return BCA_E_UART;
        }
        if (written > wr) {
            written = wr;
        }
        accepted += written;
        (void)osfWaiSem(LOCK_TX);
        memcpy(&s_lastSent[accepted - written], s_txRing.bytes, written);
        s_lastSentCount = (uint16_t)accepted;
        (void)osfSigSem(LOCK_TX);
    }
    (void)osfWaiSem(LOCK_TX);
    s_txRing.rd = (uint16_t)((rd + accepted) & BCA_VCOM_RING_MASK);
    room = ringFree(s_txRing.rd, s_txRing.wr);
    (void)osfSigSem(LOCK_TX);
    if (room == BCA_VCOM_RING_SIZE || room > TX_REFILL_ROOM) {
        r = bca_msgSendVCOMToBCA(BCA_MSG_TX_END, 0);
        if (r != BCA_OK) {
            (void)bca_errorCountUp(BCA_ERRCNT_TX_POST);
            txRingEmpty();
        }
        return r;
    }
    return BCA_OK;
}

/* ---- library-task handlers ---- */

/* The communication task may send again while the library task reports the
   last-sent bytes, so they are copied out under the transmit lock. */
static uint16_t copyLastSent(void)
{
    uint16_t count;
    (void)osfWaiSem(LOCK_TX);
    count = s_lastSentCount;
    memcpy(s_lastSentCopy, s_lastSent, count > BCA_FRAME_MAX ? BCA_FRAME_MAX : count);
    (void)osfSigSem(LOCK_TX);
    return count;
}

bca_result_t bca_vcomEventTxEnd(uint16_t arg)
{
    if (bca_vcomGetUARTMonitor() == 1) {
        const uint16_t count = copyLastSent();
        (void)bca_vcomNotifyUARTMonitor(s_lastSentCopy, count, 1, 0, arg);
    }
    return bca_vcomBCASendUARTData();
}

bca_result_t bca_vcomEventVcomTxErr(uint16_t arg)
{
    const uint16_t count = copyLastSent();
    if (bca_vcomGetUARTMonitor() == 1) {
        (void)bca_vcomNotifyUARTMonitor(s_lastSentCopy, count, 1, 1, arg);
    }
    bca_vcomKeepLastUARTMsg(s_lastSentCopy, count, 1, arg);
    txRingEmpty();
    return bca_vcomBCASendUARTData();
}

/* Copies a closed receive slot into the working frame and frees it. The
   argument comes through the mailbox, so a slot number outside the four is
   refused rather than read. */
static bca_result_t takeSlot(uint16_t slot)
{
    if (slot >= BCA_VCOM_RX_SLOTS) {
        return BCA_E_PARAMETER;
    }
    (void)osfWaiSem(LOCK_RX);
    s_rxWork.length = s_rxSlots[slot].length > BCA_FRAME_MAX ? BCA_FRAME_MAX : s_rxSlots[slot].length;
    s_rxWork.escaped = s_rxSlots[slot].escaped;
    memcpy(s_rxWork.bytes, s_rxSlots[slot].bytes, s_rxWork.length);
    s_rxSlots[slot].length = 0;
    s_rxSlots[slot].escaped = 0;
    (void)osfSigSem(LOCK_RX);
    return BCA_OK;
}

bca_result_t bca_vcomEventRxEnd(uint16_t slot)
{
    bca_result_t r = takeSlot((uint16_t)(slot & 0xFF));
    if (r != BCA_OK) {
        return r;
    }
    if (bca_vcomGetUARTMonitor() == 1) {
        (void)bca_vcomNotifyUARTMonitor(s_rxWork.bytes, s_rxWork.length, 0, 0, slot);
    }
    {
        /* The raw bytes are kept should the checks refuse the frame. */
        static uint8_t raw[BCA_FRAME_MAX];
        const uint16_t rawLength = s_rxWork.length;
        uint16_t flags = 0;
        uint16_t code = 0;
        uint8_t index = 0xFF;
        memcpy(raw, s_rxWork.bytes, rawLength);
        r = bca_parseUARTDataToAction(&s_rxWork, &flags, &code, &index);
        if (r != BCA_OK) {
            bca_vcomKeepLastUARTMsg(raw, rawLength, 0, slot);
            return r;
        }
        return bca_procRxActions(&s_rxWork, flags, code, index);
    }
}

bca_result_t bca_vcomEventVcomRxErr(uint16_t arg)
{
    const bca_result_t r = takeSlot((uint16_t)(arg & 0xFF));
    if (r != BCA_OK) {
        return r;
    }
    if (bca_vcomGetUARTMonitor() == 1) {
        (void)bca_vcomNotifyUARTMonitor(s_rxWork.bytes, s_rxWork.length, 0, 1, arg);
    }
    bca_vcomKeepLastUARTMsg(s_rxWork.bytes, s_rxWork.length, 0, arg);
    return BCA_OK;
}

bca_result_t bca_vcomEventVcomConn(uint16_t arg)
{
    bca_result_t r;
    if ((arg & 0xFF) != s_assignedPort) {
        return BCA_E_DAC_IF;
    }
    memset(&s_connRecord, 0, sizeof(s_connRecord));
    s_connRecord.api_id = BCA_ANSWER_DAC_IF;
    s_connRecord.request_id = 0;
    r = bca_vcomGetIfStatus(&s_connRecord.param.dac_if);
    s_connRecord.param.dac_if.machine_id = 0;
    if (arg >= 0x400 && arg <= 0x4FF) {
        s_connRecord.param.dac_if.state = 6;
    }
    (void)r;
    return bca_procCallBack(BCA_OK, &s_connRecord);
}

bca_result_t bca_vcomEventTimer(void)
{
    (void)osfWaiSem(LOCK_RX);
    if (s_rxIdleCounter > 0) {
        --s_rxIdleCounter;
    }
    (void)osfSigSem(LOCK_RX);
    return BCA_OK;
}

bca_result_t bca_vcomGetIfStatus(bca_param_dac_if_t* status)
{
    return bca_vcomIfGetDacIf(s_assignedPort, status);
}

bca_result_t bca_vcomOpenDacIf(const bca_param_dac_if_t* status)
{
    if (status == NULL) {
        return BCA_E_PARAMETER;
    }
    return bca_vcomIfOpenDacIf(s_assignedPort, status->mode, status->address, status->port);
}

bca_result_t bca_vcomCloseDacIf(void) { return bca_vcomIfCloseDacIf(s_assignedPort); }
