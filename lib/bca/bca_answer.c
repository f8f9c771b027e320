#include "bca/bca_answer.h"

#include "bca/bca_data.h"
#include "bca/bca_update.h"

#include <string.h>

const bca_answer_row_t bca_answerTable[] = {
    {0x03, 0x00, 0x204, 16},
    {0x82, 0x00, 0x204, 16},
    {0x03, 0x02, 0x206, 4},
    {0x82, 0x02, 0x206, 4},
    {0x81, 0x02, 0x206, 4},
    {0x82, 0x03, 0x207, 16},
    {0x03, 0x04, 0x208, 114},
    {0x81, 0x04, 0x208, 114},
    {0x82, 0x04, 0x208, 114},
    {0x82, 0x05, 0x209, 18},
    {0x03, 0x01, 0x205, 3},
    {0x81, 0x01, 0x205, 3},
    {0x03, 0x07, 0x20A, 7},
    {0x82, 0x07, 0x20A, 7},
    {0x81, 0x09, 0x20B, 2},
    {0x03, 0x0A, 0x20C, 3},
    {0x82, 0x0A, 0x20C, 3},
    {0x03, 0x0B, 0x20D, 4},
    {0x81, 0x0B, 0x20D, 4},
    {0x82, 0x0B, 0x20D, 4},
    {0x03, 0x10, 0x20E, 3},
    {0x82, 0x10, 0x20E, 3},
    {0x03, 0x11, 0x20F, 3},
    {0x82, 0x11, 0x20F, 3},
    {0x03, 0x12, 0x210, 3},
    {0x82, 0x12, 0x210, 3},
    {0x03, 0x13, 0x211, 3},
    {0x82, 0x13, 0x211, 3},
    {0x03, 0x14, 0x212, 3},
    {0x82, 0x14, 0x212, 3},
    {0x03, 0x15, 0x213, 3},
    {0x82, 0x15, 0x213, 3},
    {0x03, 0x16, 0x214, 5},
    {0x82, 0x16, 0x214, 5},
    {0x03, 0x17, 0x215, 4},
    {0x82, 0x17, 0x215, 4},
    {0x03, 0x19, 0x216, 18},
    {0x82, 0x19, 0x216, 18},
    {0x03, 0x18, 0x217, 4},
    {0x82, 0x18, 0x217, 4},
    {0x03, 0x20, 0x218, 4},
    {0x82, 0x20, 0x218, 4},
    {0x03, 0x2C, 0x218, 4},
    {0x03, 0x21, 0x219, 34},
    {0x82, 0x21, 0x219, 34},
    {0x03, 0x22, 0x21A, 37},
    {0x82, 0x22, 0x21A, 37},
    {0x03, 0x23, 0x21B, 4},
    {0x81, 0x23, 0x21B, 0},
    {0x82, 0x23, 0x21C, 0},
    {0x03, 0x24, 0x21E, 2},
    {0x81, 0x24, 0x21E, 2},
    {0x03, 0x25, 0x21F, 2},
    {0x81, 0x25, 0x21F, 2},
    {0x03, 0x2D, 0x220, 2},
    {0x03, 0x26, 0x221, 3},
    {0x82, 0x26, 0x221, 3},
    {0x03, 0x27, 0x222, 3},
    {0x82, 0x27, 0x222, 3},
    {0x03, 0x2A, 0x223, 4},
    {0x82, 0x2A, 0x223, 4},
    {0x03, 0x2B, 0x224, 2},
    {0x82, 0x2B, 0x224, 2},
    {0x81, 0x28, 0x225, 2},
    {0x03, 0x28, 0x226, 3},
    {0x81, 0x2E, 0x227, 3},
    {0x03, 0x30, 0x228, 8},
    {0x82, 0x30, 0x228, 8},
    {0x03, 0x31, 0x229, 3},
    {0x81, 0x31, 0x229, 0},
    {0x82, 0x31, 0x22A, 0},
    {0x03, 0x32, 0x22C, 4},
    {0x82, 0x34, 0x22F, 6},
    {0x03, 0x38, 0x230, 4},
    {0x82, 0x38, 0x230, 4},
    {0x82, 0x3C, 0x234, 8},
    {0x82, 0x35, 0x22E, 14},
    {0x03, 0x39, 0x231, 6},
    {0x03, 0x3A, 0x232, 4},
    {0x03, 0x3B, 0x233, 6},
    {0x82, 0x41, 0x236, 9},
    {0x03, 0x40, 0x235, 18},
    {0x82, 0x40, 0x235, 18},
    {0x03, 0x45, 0x23A, 4},
    {0x82, 0x45, 0x23A, 4},
    {0x03, 0x46, 0x23B, 3},
    {0x82, 0x46, 0x23B, 3},
    {0x03, 0x42, 0x237, 37},
    {0x82, 0x42, 0x237, 37},
    {0x03, 0x43, 0x238, 36},
    {0x82, 0x43, 0x238, 36},
    {0x03, 0x44, 0x239, 35},
    {0x82, 0x44, 0x239, 35},
    {0x03, 0x50, 0x23C, 5},
    {0x82, 0x50, 0x23C, 5},
    {0x03, 0x51, 0x23C, 6},
    {0x82, 0x51, 0x23C, 6},
    {0x03, 0x52, 0x23D, 4},
    {0x82, 0x52, 0x23D, 4},
    {0x03, 0x68, 0x23E, 3},
    {0x82, 0x68, 0x23E, 3},
    {0x03, 0x69, 0x23F, 18},
    {0x82, 0x69, 0x23F, 18},
    {0x03, 0x6A, 0x240, 4},
    {0x82, 0x6A, 0x240, 4},
    {0x03, 0x58, 0x241, 2},
    {0x81, 0x58, 0x241, 2},
    {0x03, 0x60, 0x242, 7},
    {0x81, 0x60, 0x242, 7},
    {0x03, 0x61, 0x243, 7},
    {0x82, 0x61, 0x243, 7},
    {0x03, 0x62, 0x244, 23},
    {0x82, 0x62, 0x244, 23},
    {0x03, 0x71, 0x245, 8},
    {0x82, 0x71, 0x245, 8},
    {0x03, 0x72, 0x246, 8},
    {0x82, 0x72, 0x246, 8},
    {0x03, 0x73, 0x247, 3},
    {0x81, 0x73, 0x247, 3},
    {0x82, 0x73, 0x247, 3},
    {0x03, 0x70, 0x247, 3},
    {0x81, 0x70, 0x247, 3},
    {0x82, 0x70, 0x247, 3},
    {0x03, 0x74, 0x247, 4},
    {0x81, 0x74, 0x247, 4},
    {0x82, 0x74, 0x247, 4},
    {0x81, 0x88, 0x248, 2},
    {0x81, 0x90, 0x249, 4},
    {0x82, 0x90, 0x249, 4},
    {0x81, 0x80, 0x24A, 7},
    {0x81, 0x81, 0x24B, 2},
    {0x03, 0x82, 0x24E, 3},
    {0x81, 0x84, 0x250, 10},
    {0x82, 0x84, 0x250, 10},
    {0x82, 0xF0, 0x251, 7},
    {0x81, 0xF1, 0x254, 4},
    {0x81, 0xF2, 0x255, 2},
    {0x82, 0xF3, 0x256, 8},
    {0x82, 0xF4, 0x257, 4},
    {0x81, 0xF5, 0x258, 5},
    {0x82, 0xF5, 0x258, 5},
    {0x03, 0xF5, 0x258, 5},
    {0x81, 0xF6, 0x259, 82},
    {0x82, 0xF6, 0x259, 82},
    {0x81, 0xF7, 0x25A, 7},
    {0x82, 0xF7, 0x25A, 7},
};
const unsigned int bca_answerTableRows = sizeof(bca_answerTable) / sizeof(bca_answerTable[0]);

/* Record layouts after the machine for the plain decodings, in the letters
   of the request layouts: b 8-bit, w 16-bit, d 32-bit, aN N bytes. */
typedef struct {
    uint16_t kind;
    const char* layout;
} answer_layout_t;

static const answer_layout_t s_layouts[] = {
    {0x205, "b"},     {0x206, "bb"},        {0x207, "dwwwwwbb"},   {0x209, "wwwwwwww"}, {0x20A, "wwb"},
    {0x20B, ""},      {0x21E, ""},          {0x21F, ""},           {0x220, ""},         {0x225, ""},
    {0x241, ""},      {0x248, ""},          {0x20C, "b"},          {0x20E, "b"},        {0x211, "b"},
    {0x212, "b"},     {0x213, "b"},         {0x222, "b"},          {0x226, "b"},        {0x227, "b"},
    {0x23B, "b"},     {0x23E, "b"},         {0x20D, "bb"},         {0x215, "bb"},       {0x217, "bb"},
    {0x249, "bb"},    {0x214, "bbb"},       {0x219, "a32"},        {0x21A, "bwa32"},    {0x223, "w"},
    {0x22C, "w"},     {0x232, "w"},         {0x254, "w"},          {0x257, "w"},        {0x224, "a40"},
    {0x22E, "wwwwww"}, {0x231, "ww"},       {0x233, "ww"},         {0x235, "bbba4ba4a4"}, {0x237, "a32bw"},
    {0x239, "ba32"},  {0x23A, "bb"},        {0x240, "bb"},         {0x242, "bbbw"},     {0x243, "bbbw"},
    {0x244, "bddddd"}, {0x245, "bbd"},      {0x246, "bbd"},        {0x250, "a8"},       {0x256, "www"},
    {0x258, "bw"},    {0x259, "a80"},       {0x25A, "ba4"},
};

const bca_answer_row_t* bca_answerFind(uint8_t category, uint8_t command)
{
    unsigned int i;
    for (i = 0; i < bca_answerTableRows; ++i) {
        if (bca_answerTable[i].category == category && bca_answerTable[i].command == command) {
            return &bca_answerTable[i];
        }
    }
    return NULL;
}

uint16_t bca_parseDeviceState(uint8_t s)
{
    uint16_t r;
    if (s & 0x80) {
        return (uint16_t)(0x8000 | s);
    }
    if (s & 0x40) {
        r = (s & 0x01) ? 0x102 : 0x002;
        if (s & 0x02) {
            r |= 0x200;
        }
        if (s & 0x04) {
            r |= 0x400;
        }
        if (s & 0x08) {
            r |= 0x800;
        }
        if (r == 0x002) {
            return (uint16_t)(0x8000 | s);
        }
    } else if (s & 0x08) {
        return (uint16_t)(0x8000 | s);
    } else if (s & 0x04) {
        r = 0x04;
        if (s & 0x03) {
            r = (s & 0x01) ? 0x12 : 0x02;
            if (s & 0x02) {
                r |= 0x20;
            }
        }
    } else {
        r = (uint16_t)(s & 0x03);
    }
    if (s & 0x10) {
        r |= 0x1000;
    }
    if (s & 0x20) {
        r |= 0x2000;
    }
    return r;
}

uint16_t bca_parseModuleCode(uint8_t status)
{
    return (status == 4 || (status & 0x80)) ? (uint16_t)(0xC000 | status) : 0;
}

/* Reader over the payload: bytes past its end read as 0. Writer over the
   record: nothing is written past the parameter union. */
typedef struct {
    const uint8_t* in;
    unsigned int length;
    unsigned int at;
    uint8_t* rec;
} codec_t;

#define REC_ROOM ((unsigned int)sizeof(bca_param_u))

static uint8_t get8(codec_t* c)
{
    const uint8_t v = c->at < c->length ? c->in[c->at] : 0;
    ++c->at;
    return v;
}

static uint16_t get16(codec_t* c)
{
    const uint16_t hi = get8(c);
    return (uint16_t)((hi << 8) | get8(c));
}

static uint32_t get32(codec_t* c)
{
    const uint32_t hi = get16(c);
    return (hi << 16) | get16(c);
}

static void set8(codec_t* c, unsigned int at, uint8_t v)
{
    if (at < REC_ROOM) {
        c->rec[at] = v;
    }
}

static void set16(codec_t* c, unsigned int at, uint16_t v)
{
    if (at + 2 <= REC_ROOM) {
        memcpy(c->rec + at, &v, 2);
    }
}

static void set32(codec_t* c, unsigned int at, uint32_t v)
{
    if (at + 4 <= REC_ROOM) {
        memcpy(c->rec + at, &v, 4);
    }
}

static void getBytes(codec_t* c, unsigned int at, unsigned int n)
{
    unsigned int i;
    for (i = 0; i < n; ++i) {
        set8(c, at + i, get8(c));
    }
}

/* Decodes the layout into the record from offset `at`; returns the offset
   after the last field. */
static unsigned int getLayout(codec_t* c, unsigned int at, const char* p)
{
    while (*p != 0) {
        if (*p == 'b') {
            set8(c, at, get8(c));
            at += 1;
            ++p;
        } else if (*p == 'w') {
            at = (at + 1u) & ~1u;
            set16(c, at, get16(c));
            at += 2;
            ++p;
        } else if (*p == 'd') {
            at = (at + 3u) & ~3u;
            set32(c, at, get32(c));
            at += 4;
            ++p;
        } else {
            unsigned int n = 0;
            ++p;
            while (*p >= '0' && *p <= '9') {
                n = n * 10u + (unsigned int)(*p - '0');
                ++p;
            }
            getBytes(c, at, n);
            at += n;
        }
    }
    return at;
}

static unsigned int remaining(const codec_t* c) { return c->at < c->length ? c->length - c->at : 0; }

/* A count of entries, limited by the record's room and the payload's bytes. */
static uint16_t boundCount(const codec_t* c, uint16_t count, unsigned int max, unsigned int entryBytes)
{
    const unsigned int inPayload = remaining(c) / entryBytes;
    unsigned int n = count;
    if (n > max) {
        n = max;
    }
    if (n > inPayload) {
        n = inPayload;
    }
    return (uint16_t)n;
}

static void decodeDeviceInfo(codec_t* c)
{
    bca_param_device_t* d = (bca_param_device_t*)c->rec;
    const int wide = c->length == 20 || c->length == 28;
    unsigned int g;
    const unsigned int narrow[3] = {3, 3, 2};
    uint8_t* groups[3];
    groups[0] = d->firm_version;
    groups[1] = d->soft_version;
    groups[2] = d->maker_version;
    d->board_kind = get8(c);
    for (g = 0; g < 3; ++g) {
        const unsigned int n = wide ? 4 : narrow[g];
        unsigned int i;
        for (i = 0; i < n; ++i) {
            groups[g][i] = get8(c);
        }
    }
    (void)get8(c);
    d->tx_count = get16(c);
    d->rx_count = get16(c);
    if (c->length >= 24) {
        unsigned int i;
        for (i = 0; i < sizeof(d->model_id); ++i) {
            d->model_id[i] = get8(c);
        }
    }
}

static void decodeManufacturer(codec_t* c)
{
    bca_param_manf_t* m = (bca_param_manf_t*)c->rec;
    getBytes(c, offsetof(bca_param_manf_t, manufacturer_id), 8);
    getBytes(c, offsetof(bca_param_manf_t, manufacturer_name), 32);
    getBytes(c, offsetof(bca_param_manf_t, model_id), 8);
    getBytes(c, offsetof(bca_param_manf_t, model_name), 32);
    m->version.major = get8(c);
    m->version.minor = get8(c);
    m->version.build = get16(c);
    m->group_c.major = get8(c);
    m->group_c.minor = get8(c);
    m->group_c.build = get16(c);
    m->group_c.value = get32(c);
    m->group_b.major = get8(c);
    m->group_b.minor = get8(c);
    m->group_b.build = get16(c);
    m->group_b.value = get32(c);
    m->flags = get32(c);
    getBytes(c, offsetof(bca_param_manf_t, serial_id), 8);
    if (c->length >= 130) {
        getBytes(c, offsetof(bca_param_manf_t, version_string), 16);
    }
}

static void decodeDevList(codec_t* c)
{
    bca_param_dev_list_t* l = (bca_param_dev_list_t*)c->rec;
    const uint16_t announced = get16(c);
    const uint16_t n = boundCount(c, announced, BCA_DEV_LIST_MAX, 35);
    uint16_t i;
    l->reserved = 0;
    l->count = n;
    for (i = 0; i < n; ++i) {
        unsigned int j;
        l->entry[i].machine_id = get16(c);
        l->entry[i].status = bca_parseDeviceState(get8(c));
        for (j = 0; j < BCA_LABEL_LEN; ++j) {
            l->entry[i].label[j] = get8(c);
        }
    }
}

/* One device of a list sent one at a time: total, index, the entry. The
   pieces gather in the device table; the last one delivers the table. */
static bca_result_t decodeDevOneAtATime(codec_t* c)
{
    bca_param_dev_list_t* l = (bca_param_dev_list_t*)c->rec;
    const uint16_t machine = l->machine_id;
    const uint16_t total = get16(c);
    if (total != 0) {
        bca_dev_list_entry_t entry;
        uint16_t index;
        uint16_t position = 0;
        unsigned int j;
        bca_result_t r;
        if (c->length < 2u + 2u + 2u + 35u) {
            return BCA_E_UART_RECEIVE;
        }
        index = get16(c);
        memset(&entry, 0, sizeof(entry));
        entry.machine_id = get16(c);
        entry.status = bca_parseDeviceState(get8(c));
        for (j = 0; j < BCA_LABEL_LEN; ++j) {
            entry.label[j] = get8(c);
        }
        r = bca_dataGetDevTablePos(entry.machine_id, &position);
        if (r == BCA_OK) {
            r = bca_dataSetDevTable(&entry, position);
        }
        if (r != BCA_OK) {
            return r;
        }
        if (index != total) {
            return BCA_NEED_MORE_DATA;
        }
    }
    memset(l, 0, sizeof(*l));
    l->machine_id = machine;
    (void)bca_dataCopyDevTableToAPIParam(l);
    (void)bca_dataUpdateDevTable();
    return BCA_OK;
}

static void decodeChLabelMulti(codec_t* c)
{
    bca_param_dev_ch_label_multi_t* l = (bca_param_dev_ch_label_multi_t*)c->rec;
    uint16_t n;
    uint16_t i;
    /* An acknowledgement without entries may carry no machine at all. */
    if (c->length <= 2) {
        l->machine_id = 0xFFFF;
        l->direction = 0;
        l->count = 0;
        return;
    }
    l->direction = get8(c);
    if (c->length == 4) {
        l->count = 0;
        return;
    }
    n = get16(c);
    n = boundCount(c, n, BCA_CH_LABEL_MULTI_MAX, 35);
    l->count = n;
    for (i = 0; i < n; ++i) {
        unsigned int j;
        l->entry[i].channel = get16(c);
        for (j = 0; j < BCA_LABEL_LEN; ++j) {
            l->entry[i].label[j] = get8(c);
        }
        l->entry[i].reserved = bca_parseModuleCode(get8(c));
    }
}

static void decodePatchMulti(codec_t* c)
{
    bca_param_set_patch_multi_t* l = (bca_param_set_patch_multi_t*)c->rec;
    uint16_t n;
    uint16_t i;
    if (c->length <= 2) {
        l->machine_id = 0xFFFF;
        l->count = 0;
        return;
    }
    if (c->length == 3) {
        l->count = 0;
        return;
    }
    n = get16(c);
    n = boundCount(c, n, BCA_PATCH_MULTI_MAX, 7);
    l->count = n;
    for (i = 0; i < n; ++i) {
        bca_patch_multi_entry_t* e = &l->entry[i];
        uint8_t status;
        e->rx_channel = get16(c);
        e->tx_machine_id = get16(c);
        e->tx_channel = get16(c);
        status = get8(c);
        e->state = (e->tx_channel != 0 && status == 0) ? 1 : 0;
        e->reserved = 0;
        e->reserved2 = bca_parseModuleCode(status);
    }
}

/* A 16-bit value, a count and 16-bit values (0x22F, 0x234) or pairs (0x230),
   as many as the record and the payload hold. */
static void decodeWordList(codec_t* c, unsigned int leading, unsigned int perEntry)
{
    unsigned int at = 2;
    unsigned int i;
    uint16_t n;
    for (i = 0; i < leading; ++i) {
        set16(c, at, get16(c));
        at += 2;
    }
    n = get16(c);
    n = boundCount(c, n, (REC_ROOM - at - 2) / (2 * perEntry), 2 * perEntry);
    set16(c, at, n);
    at += 2;
    for (i = 0; i < (unsigned int)n * perEntry; ++i) {
        set16(c, at, get16(c));
        at += 2;
    }
}

bca_result_t bca_parseUARTDataToAPIParam(const bca_uart_data_t* frame, bca_api_param_t* answer)
{
    const bca_answer_row_t* row;
    codec_t c;
    unsigned int payloadLength;
    uint8_t command;
    uint8_t status;
    unsigned int i;

    if (frame == NULL || answer == NULL) {
        return BCA_E_PARAMETER;
    }
    memset(answer, 0, sizeof(*answer));
    if (frame->length < BCA_FRAME_MIN || frame->length > BCA_FRAME_MAX) {
        return BCA_E_PARAMETER;
    }
    command = frame->bytes[2];
    status = frame->bytes[5];
    row = bca_answerFind(frame->bytes[1], command);
    if (row == NULL) {
        return BCA_E_NOT_IMPLEMENTED;
    }
    answer->api_id = row->answer_kind;
    /* The length the frame really carries, whatever its field says. */
    payloadLength = (unsigned int)((frame->bytes[7] << 8) | frame->bytes[8]);
    if (payloadLength > (unsigned int)frame->length - BCA_FRAME_MIN) {
        payloadLength = (unsigned int)frame->length - BCA_FRAME_MIN;
    }
    if (payloadLength < row->min_payload) {
        return BCA_E_UART_RECEIVE;
    }
    c.in = &frame->bytes[BCA_FRAME_PAYLOAD];
    c.length = payloadLength;
    c.at = 0;
    c.rec = (uint8_t*)&answer->param;
    set16(&c, 0, get16(&c));

    for (i = 0; i < sizeof(s_layouts) / sizeof(s_layouts[0]); ++i) {
        if (s_layouts[i].kind == row->answer_kind) {
            (void)getLayout(&c, 2, s_layouts[i].layout);
            return BCA_OK;
        }
    }
    switch (row->answer_kind) {
    case 0x204:
        decodeDeviceInfo(&c);
        return BCA_OK;
    case 0x208:
        decodeManufacturer(&c);
        return BCA_OK;
    case 0x20F:
    case 0x210:
        set8(&c, 2, get8(&c));
        set8(&c, 3, payloadLength > 3 ? get8(&c) : 0xFF);
        return BCA_OK;
    case 0x216: {
        const unsigned int at = getLayout(&c, 2, "dwa8w");
        if (payloadLength == 22) {
            (void)getLayout(&c, at, "bbbb");
        }
        return BCA_OK;
    }
    case 0x218:
        if (command == 0x2C) {
            return decodeDevOneAtATime(&c);
        }
        decodeDevList(&c);
        return BCA_OK;
    case 0x21B:
    case 0x21C:
        decodeChLabelMulti(&c);
        return BCA_OK;
    case 0x221:
        set8(&c, 2, get8(&c));
        if (payloadLength >= 5) {
            const uint8_t first = get8(&c);
            const uint8_t second = get8(&c);
            set8(&c, 4, (uint8_t)(first | 0x80));
            set8(&c, 3, (uint8_t)(second | 0x80));
        }
        return BCA_OK;
    case 0x228: {
        bca_param_set_patch_t* p = &answer->param.set_patch;
        uint16_t third;
        p->rx_channel = get16(&c);
        p->flag = status == 0 ? 1 : 0;
        p->tx_machine_id = get16(&c);
        third = get16(&c);
        p->tx_channel = third;
        if (status == 0 && (third == 0xFFFF || third == 0x2000) && payloadLength >= 40) {
            getBytes(&c, offsetof(bca_param_set_patch_t, tx_device_name), BCA_LABEL_LEN);
        }
        return BCA_OK;
    }
    case 0x229:
    case 0x22A:
        decodePatchMulti(&c);
        return BCA_OK;
    case 0x22F:
        decodeWordList(&c, 1, 1);
        return BCA_OK;
    case 0x230:
        decodeWordList(&c, 0, 2);
        return BCA_OK;
    case 0x234:
        decodeWordList(&c, 2, 1);
        return BCA_OK;
    case 0x236: {
        const uint8_t selector = get8(&c);
        getBytes(&c, selector == 1 ? 8 : 2, 6);
        return BCA_OK;
    }
    case 0x238: {
        (void)getLayout(&c, 2, "a32b");
        {
            const uint8_t more = get8(&c);
            set8(&c, 35, more);
            if (more == 1) {
                (void)getLayout(&c, 36, "a4a4w");
            }
        }
        return BCA_OK;
    }
    case 0x23C:
        set8(&c, 2, command == 0x50 ? 1 : 0);
        set16(&c, 4, get16(&c));
        set8(&c, 6, get8(&c));
        set8(&c, 7, command == 0x51 ? get8(&c) : 0);
        return BCA_OK;
    case 0x23D:
        set16(&c, 2, bca_parseDeviceState(get8(&c)));
        set8(&c, 4, get8(&c));
        return BCA_OK;
    case 0x23F: {
        unsigned int zeros = 0;
        unsigned int ones = 0;
        for (i = 0; i < 16; ++i) {
            const uint8_t b = get8(&c);
            set8(&c, 3 + i, b);
            zeros += b == 0x00;
            ones += b == 0xFF;
        }
        set8(&c, 2, zeros == 16 ? 0 : (ones == 16 ? 0xFF : 1));
        return BCA_OK;
    }
    case 0x247: {
        uint16_t item;
        if (command == 0x70) {
            item = 0;
        } else if (command == 0x73) {
            item = (uint16_t)(get8(&c) + 1);
        } else if (command == 0x74) {
            item = (uint16_t)(get8(&c) + 3);
        } else {
            return BCA_E_NOT_IMPLEMENTED;
        }
        set16(&c, 2, item);
        set16(&c, 4, get8(&c));
        return BCA_OK;
    }
    case 0x24E: {
        /* The update fills its progress record from the module's value;
           with no update running the notice is refused. */
        const uint16_t machine = answer->param.machine.machine_id;
        return bca_updateBuildProgressDAC(answer, machine, get8(&c));
    }
    default:
        return BCA_E_NOT_IMPLEMENTED;
    }
}
