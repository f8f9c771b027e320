#include "bca/bca_error.h"

#include "bca/bca_main.h"
#include "TavrinDante/bca_plf.h"

#include <string.h>

#define BCA_LOCK_ERR_COUNT 4

const bca_error_row_t bca_errorTable[] = {
    {0x0002, "Compare match."},
    {0x0001, "Need more data."},
    {0x0000, "No Error."},
    {0x8001, "Unknown Error."},
    {0x8002, "BCA Mode Error."},
    {0x8003, "Duplicated Register Error."},
    {0x8004, "Message Send Error."},
    {0x8005, "Timeout Error."},
    {0x8006, "Setting not reflected."},
    {0x8007, "Firmware Mode Error."},
    {0x8008, "Update Data Error."},
    {0x8009, "UART Receive Error."},
    {0x800A, "Receive Error Responce."},
    {0x800B, "Parameter Error."},
    {0x800C, "Exec Mode Error."},
    {0x800D, "Local Machine only Error."},
    {0x800E, "Remote Machine only Error."},
    {0x800F, "UART Error."},
    {0x8010, "Command Queue Error."},
    {0x8011, "Number of information Error."},
    {0x8012, "UART Version Error."},
    {0x8013, "Not implemented Error."},
    {0x8014, "Command progressing Error."},
    {0x8015, "Platform Error."},
    {0x8016, "Need exit Error."},
    {0x8017, "DAC I/F Error."},
    {0x8018, "Update condition Error."},
    {0x8019, "Array parameter space Error."},
    {0x801A, "Device restarting Error."},
    {0x801B, "No Data Error."},
    {0x801C, "UART Buffer overflow Error."},
    {0x801D, "UART No pre/postamble Error."},
    {0x801E, "UART Length Error."},
    {0x801F, "UART Checksum Error."},
    {0x8020, "UART No Escape Error."},
    {0x8021, "UART Escape Error."},
    {0x8022, "Update handshake Error."},
    {0xC080, "DAC Unknown Error."},
    {0xC081, "DAC UART checksum Error."},
    {0xC082, "DAC UART frame Error."},
    {0xC083, "DAC Mode Error."},
    {0xC084, "DAC out of range Error."},
    {0xC085, "DAC Cache incomplete Error."},
    {0xC086, "DAC Cache no data Error."},
    {0xC087, "DAC device access Error."},
    {0xC088, "DAC buffer overflow Error."},
    {0xC089, "DAC L2SW access Error."},
    {0xC08A, "DAC UART version Error."},
    {0xC08B, "DAC command /category Error."},
    {0xC08C, "DAC DanteAPI Error."},
    {0xC08D, "DAC machine not local Error."},
    {0xC08E, "DAC machine not remote Error."},
    {0xC08F, "DAC machine not exist Error."},
    {0xC090, "DAC machine not regist Error."},
    {0xC091, "DAC number overflow."},
    {0xC092, "DAC machine duplicate Error."},
    {0xC094, "DAC setting element Error."},
    {0xC095, "DAC resource short Error."},
    {0xC097, "DAC Dante Locked Error."},
    {0xC098, "DAC DDM access Error."},
    {0xC0FD, "DAC not implemented Error."},
    {0xC0FE, "DAC unsupport command Error."},
    {0xC0FF, "DAC unsuppprt param Error."},
    {0x7FFF, "Undefined error."},
};
const unsigned int bca_errorTableRows = sizeof(bca_errorTable) / sizeof(bca_errorTable[0]);

static uint16_t s_counters[BCA_ERRCNT_NUM];
static uint16_t s_changed;
static uint16_t s_needReport;
static bca_api_param_t s_notice;

bca_result_t bca_errorGetErrorString(bca_result_t code, const char** text)
{
    const uint16_t wanted = (uint16_t)code;
    unsigned int i;
    for (i = 0; bca_errorTable[i].code != 0x7FFF; ++i) {
        if (bca_errorTable[i].code == wanted) {
            if (text != NULL) {
                *text = bca_errorTable[i].text;
            }
            return BCA_OK;
        }
    }
    if (text != NULL) {
        *text = bca_errorTable[i].text;
    }
    return BCA_E_PARAMETER;
}

bca_result_t bca_errorCountUp(unsigned int index)
{
    if (index >= BCA_ERRCNT_NUM) {
        return BCA_E_PARAMETER;
    }
    (void)osfWaiSem(BCA_LOCK_ERR_COUNT);
    s_counters[index] = (uint16_t)(s_counters[index] + 1u);
    s_changed = 1;
    (void)osfSigSem(BCA_LOCK_ERR_COUNT);
    return BCA_OK;
}

bca_result_t bca_errorCountGet(uint16_t counters[BCA_ERRCNT_NUM])
{
    if (counters == NULL) {
        return BCA_E_PARAMETER;
    }
    (void)osfWaiSem(BCA_LOCK_ERR_COUNT);
    memcpy(counters, s_counters, sizeof(s_counters));
    (void)osfSigSem(BCA_LOCK_ERR_COUNT);
    return BCA_OK;
}

bca_result_t bca_errorReport(void)
{
    uint16_t changed;
    (void)osfWaiSem(BCA_LOCK_ERR_COUNT);
    changed = s_changed;
    s_changed = 0;
    (void)osfSigSem(BCA_LOCK_ERR_COUNT);
    if (changed != 1) {
        return BCA_OK;
    }
    return bca_procCallBack(BCA_OK, &s_notice);
}

bca_result_t bca_errorSetNeedReport(uint16_t value)
{
    if (value > 1) {
        return BCA_E_PARAMETER;
    }
    __atomic_store_n(&s_needReport, value, __ATOMIC_RELEASE);
    return BCA_OK;
}

uint16_t bca_errorGetNeedReport(void) { return __atomic_load_n(&s_needReport, __ATOMIC_ACQUIRE); }

bca_result_t bca_errorInit(void)
{
    (void)osfWaiSem(BCA_LOCK_ERR_COUNT);
    memset(s_counters, 0, sizeof(s_counters));
    (void)osfSigSem(BCA_LOCK_ERR_COUNT);
    memset(&s_notice, 0, sizeof(s_notice));
    s_notice.api_id = BCA_ANSWER_ERROR_COUNT;
    s_notice.request_id = 0;
    s_notice.param.machine.machine_id = 0;
    return BCA_OK;
}
