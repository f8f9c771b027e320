#include "bca/bca_prmchk.h"

#include "bca/bca_image.h"
#include "bca/bca_update.h"

#include <stddef.h>
#include <string.h>

#define NONE 0
#define ANY 4 /* any valid number */

bca_result_t bca_prmchkMachine(uint16_t machine, int allowed)
{
    const int valid = machine == 0 || (machine >= 0x1001 && machine <= 0x1FFF);
    if (allowed == ANY) {
        return valid ? BCA_OK : BCA_E_PARAMETER;
    }
    if (machine == 0) {
        return (allowed & BCA_MACHINE_L) ? BCA_OK : BCA_E_REMOTE_ONLY;
    }
    if (!(allowed & BCA_MACHINE_R)) {
        return BCA_E_LOCAL_ONLY;
    }
    return valid ? BCA_OK : BCA_E_PARAMETER;
}

static int isLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static int isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
static int isLower(uint8_t c) { return c >= 'a' && c <= 'z'; }

int bca_prmchkDeviceLabel(const uint8_t* label, unsigned int size)
{
    const size_t n = strnlen((const char*)label, size);
    size_t i;
    if (n < 1 || n > 32 || !isLetter(label[0])) {
        return 0;
    }
    for (i = 1; i + 1 < n; ++i) {
        if (!isLetter(label[i]) && !isDigit(label[i]) && label[i] != '-') {
            return 0;
        }
    }
    return n == 1 || isLetter(label[n - 1]) || isDigit(label[n - 1]);
}

int bca_prmchkChannelLabel(const uint8_t* label, unsigned int size)
{
    const size_t n = strnlen((const char*)label, size);
    size_t i;
    if (n > 32) {
        return 0;
    }
    for (i = 0; i < n; ++i) {
        const uint8_t c = label[i];
        if (c < 0x20 || c > 0x7E || c == '=' || c == '.' || c == '@') {
            return 0;
        }
    }
    return 1;
}

int bca_prmchkMdnsName(const uint8_t* name, unsigned int size)
{
    const size_t n = strnlen((const char*)name, size);
    size_t i;
    if (n < 1 || n > 32 || !isLower(name[0])) {
        return 0;
    }
    for (i = 1; i < n; ++i) {
        if (!isLower(name[i]) && !isDigit(name[i]) && name[i] != '-') {
            return 0;
        }
    }
    return 1;
}

int bca_prmchkSampleRate(uint8_t code)
{
    const uint8_t high = (uint8_t)(code & 0xF0);
    const uint8_t low = (uint8_t)(code & 0x0F);
    return high <= 0x50 && (low == 14 || low == 15 || low <= 2);
}

/* Which machine numbers each API id may address. */
typedef struct {
    int allowed;
    uint16_t ids[40];
} machine_group_t;

static const machine_group_t s_machine[] = {
    {NONE, {1, 2, 21, 39, 40, 41, 45, 49, 50, 257, 258, 261, 278, 283, 296, 306, 307, 308, 311, 312, 313, 32771, 0}},
    {BCA_MACHINE_L, {3, 4, 6, 7, 8, 23, 32, 33, 34, 35, 37, 42, 43, 44, 46, 47, 48, 51, 53, 54, 55, 259, 264, 294,
                     295, 301, 302, 303, 304, 309, 310, 314, 315, 316, 317, 318, 0}},
    {BCA_MACHINE_LR, {5, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 24, 25, 26, 28, 29, 30, 31, 36, 38, 52, 262, 263, 265,
                      266, 267, 268, 269, 270, 271, 272, 274, 275, 276, 277, 279, 280, 281, 282, 0}},
    {BCA_MACHINE_LR, {284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 297, 298, 299, 300, 305, 0}},
    {BCA_MACHINE_R, {16, 22, 273, 0}},
    {ANY, {260, 0}},
};

static int machineRule(uint16_t apiId, int* allowed)
{
    unsigned int g;
    for (g = 0; g < sizeof(s_machine) / sizeof(s_machine[0]); ++g) {
        const uint16_t* id;
        for (id = s_machine[g].ids; *id != 0; ++id) {
            if (*id == apiId) {
                *allowed = s_machine[g].allowed;
                return 1;
            }
        }
    }
    return 0;
}

static uint8_t b(const bca_api_param_t* r, unsigned int at) { return ((const uint8_t*)&r->param)[at]; }

static uint16_t w(const bca_api_param_t* r, unsigned int at)
{
    uint16_t v;
    memcpy(&v, (const uint8_t*)&r->param + at, 2);
    return v;
}

static int upTo(unsigned int v, unsigned int max) { return v <= max; }
static int channelOk(uint16_t c) { return c >= 1 && c <= 256; }

#define CHECK(cond)                  \
    do {                             \
        if (!(cond)) {               \
            return BCA_E_PARAMETER;  \
        }                            \
    } while (0)

static bca_result_t fields(const bca_api_param_t* r)
{
    const uint8_t* rec = (const uint8_t*)&r->param;
    switch (r->api_id) {
    case 1: {
        void* callback;
        memcpy(&callback, rec + 4, sizeof(callback));
        CHECK(callback != NULL);
        return BCA_OK;
    }
    case 3:
        CHECK(b(r, 6) == 1 || b(r, 6) == 2);
        if (b(r, 6) == 2) {
            CHECK(rec[7] | rec[8] | rec[9] | rec[10]);
            CHECK(w(r, 12) != 0);
        }
        return BCA_OK;
    case 5:
        CHECK(upTo(b(r, 2), 1));
        return BCA_OK;
    case 7:
    case 35:
        CHECK(upTo(b(r, 2), 2));
        return BCA_OK;
    case 9:
    case 43:
        CHECK(b(r, 2) == 1);
        CHECK(upTo(b(r, 3), 1));
        return BCA_OK;
    case 11:
        CHECK(b(r, 2) >= 3 && b(r, 2) <= 135);
        return BCA_OK;
    case 12:
        CHECK(bca_prmchkSampleRate(b(r, 2)));
        return BCA_OK;
    case 13:
        CHECK(b(r, 2) == 16 || b(r, 2) == 24 || b(r, 2) == 32);
        return BCA_OK;
    case 14:
    case 15:
    case 16:
    case 55:
    case 274:
        CHECK(upTo(b(r, 2), 1));
        return BCA_OK;
    case 17:
        /* One byte past the field: a longer text is refused, not sent cut. */
        CHECK(bca_prmchkDeviceLabel(rec + 2, BCA_LABEL_LEN + 1));
        return BCA_OK;
    case 18:
        CHECK(upTo(b(r, 2), 1));
        CHECK(channelOk(w(r, 4)));
        /* One byte past the field: a longer text is refused, not sent cut. */
        CHECK(bca_prmchkChannelLabel(rec + 6, BCA_LABEL_LEN + 1));
        return BCA_OK;
    case 19:
    case 281: {
        const bca_param_dev_ch_label_multi_t* m = &r->param.dev_ch_label_multi;
        uint16_t i;
        CHECK(upTo(m->direction, 1));
        CHECK(m->count >= 1 && m->count <= BCA_CH_LABEL_MULTI_MAX);
        for (i = 0; i < m->count; ++i) {
            /* The label and the two bytes after it: a text longer than the
               field shows. */
            const uint8_t* label = (const uint8_t*)&m->entry[i] + offsetof(bca_ch_label_entry_t, label);
            CHECK(channelOk(m->entry[i].channel));
            CHECK(bca_prmchkChannelLabel(label, sizeof(bca_ch_label_entry_t) - offsetof(bca_ch_label_entry_t, label)));
        }
        return BCA_OK;
    }
    case 24:
        CHECK(channelOk(r->param.set_patch.rx_channel));
        CHECK(r->param.set_patch.flag == 1);
        CHECK(bca_prmchkMachine(r->param.set_patch.tx_machine_id, BCA_MACHINE_LR) == BCA_OK);
        CHECK(channelOk(r->param.set_patch.tx_channel));
        return BCA_OK;
    case 25:
    case 287: {
        const bca_param_set_patch_multi_t* m = &r->param.set_patch_multi;
        uint16_t i;
        CHECK(m->count >= 1 && m->count <= BCA_PATCH_MULTI_MAX);
        for (i = 0; i < m->count; ++i) {
            const bca_patch_multi_entry_t* e = &m->entry[i];
            CHECK(channelOk(e->rx_channel));
            CHECK(upTo(e->state, 1));
            if (e->state == 1) {
                CHECK(bca_prmchkMachine(e->tx_machine_id, BCA_MACHINE_LR) == BCA_OK);
                CHECK(channelOk(e->tx_channel));
            }
        }
        return BCA_OK;
    }
    case 26:
    case 286:
    case 289:
        CHECK(channelOk(w(r, 2)));
        return BCA_OK;
    case 28:
        CHECK(w(r, 2) >= 1 && w(r, 2) <= 8);
        return BCA_OK;
    case 29:
    case 291:
        CHECK(upTo(w(r, 2), 32));
        return BCA_OK;
    case 30:
        CHECK(upTo(w(r, 2), 32));
        CHECK(channelOk(w(r, 4)));
        return BCA_OK;
    case 31:
        CHECK(b(r, 2) == 1);
        CHECK(upTo(b(r, 3), 1));
        CHECK(upTo(b(r, 4), 1));
        if (b(r, 4) == 1) {
            CHECK(rec[5] | rec[6] | rec[7] | rec[8]);
            CHECK(b(r, 9) >= 8 && b(r, 9) <= 31);
        }
        return BCA_OK;
    case 32:
    case 294:
    case 295:
        CHECK(bca_prmchkMdnsName(rec + 2, BCA_LABEL_LEN));
        CHECK(upTo(b(r, 34), 1));
        return BCA_OK;
    case 33:
        CHECK(bca_prmchkMdnsName(rec + 3, 33));
        return BCA_OK;
    case 34:
        CHECK(b(r, 2) == 1);
        CHECK(upTo(b(r, 3), 1));
        return BCA_OK;
    case 37:
    case 304:
    case 267:
    case 297:
    case 309:
        CHECK(upTo(b(r, 2), 1));
        return BCA_OK;
    case 41: {
        const uint16_t item = r->param.bklyn_diag_info.kind;
        const uint16_t value = r->param.bklyn_diag_info.value;
        CHECK(item <= 4);
        CHECK(item == 1 ? value == 0 : (item <= 2 ? value <= 3 : value <= 4));
        return BCA_OK;
    }
    case 44:
        return bca_prmchkImage(r->param.update.kind, r->param.update.size, r->param.update.data, 0,
                               r->param.update.size);
    case 46:
        return bca_prmchkImage(r->param.start_div_update.kind, r->param.start_div_update.size,
                               r->param.start_div_update.data,
                               (uint8_t)(r->param.start_div_update.flags & BCA_UPDATE_MORE_PARTS),
                               r->param.start_div_update.length);
    case 280:
    case 299:
        CHECK(upTo(b(r, 2), 1));
        CHECK(channelOk(w(r, 4)));
        return BCA_OK;
    case 292:
        CHECK(upTo(b(r, 2), 1));
        CHECK(upTo(b(r, 3), 1));
        return BCA_OK;
    case 308:
        CHECK(r->param.bklyn_diag_info.kind <= 4);
        return BCA_OK;
    default:
        return BCA_OK;
    }
}

bca_result_t bca_prmchkImage(uint8_t kind, uint32_t size, const uint8_t* image, uint8_t partial, uint32_t available)
{
    uint32_t limit;
    uint32_t type;
    if (image == NULL) {
        return BCA_E_PARAMETER;
    }
    limit = kind == 0 ? 0x200000u : (kind == 1 ? 0x10000u : (kind == 2 ? 0x800000u : 0u));
    if (size > limit || available < 128) {
        return BCA_E_PARAMETER;
    }
    if (memcmp(image, "AUDI", 4) != 0) {
        return BCA_E_PARAMETER;
    }
    type = ((uint32_t)image[8] << 24) | ((uint32_t)image[9] << 16) | ((uint32_t)image[10] << 8) | image[11];
    if (type == 2) {
        return bca_prmchkImageV2(size, image, partial, available);
    }
    if (type == 3) {
        return bca_prmchkImageV3(size, image, partial, available);
    }
    return BCA_E_PARAMETER;
}

bca_result_t bca_prmchkAPIArgs(const bca_api_param_t* request, uint16_t unused)
{
    int allowed = NONE;
    bca_result_t r;
    (void)unused;
    if (request == NULL || !machineRule(request->api_id, &allowed)) {
        return BCA_E_PARAMETER;
    }
    if (allowed != NONE) {
        r = bca_prmchkMachine(request->param.machine.machine_id, allowed);
        if (r != BCA_OK) {
            return r;
        }
    }
    return fields(request);
}
