#include "bca/bca_cmd.h"

#include "bca/bca_error.h"
#include "bca/bca_update.h"

#include <string.h>

const bca_cmd_row_t bca_cmdTable[] = {
    {5, 1, 0x01, 0x205, 1, 3, 0},
    {10, 1, 0x08, 0x25B, 1, 2, 0},
    {7, 1, 0x02, 0x206, 1, 3, 0},
    {6, 1, 0x09, 0x20B, 1, 2, 0},
    {9, 1, 0x0B, 0x20D, 1, 4, 0},
    {8, 1, 0x04, 0x208, 1, 70, 0},
    {11, 1, 0x10, 0x20E, 1, 3, 0},
    {12, 1, 0x11, 0x20F, 1, 3, 0},
    {13, 1, 0x12, 0x210, 1, 3, 0},
    {14, 1, 0x13, 0x211, 1, 3, 0},
    {15, 1, 0x14, 0x212, 1, 3, 0},
    {16, 1, 0x15, 0x213, 1, 3, 0},
    {17, 1, 0x21, 0x219, 1, 34, 0},
    {18, 1, 0x22, 0x21A, 1, 37, 0},
    {19, 1, 0x23, 0x21B, 1, 5, 0},
    {20, 1, 0x24, 0x21E, 1, 2, 0},
    {21, 1, 0x25, 0x21F, 1, 2, 0},
    {22, 1, 0x28, 0x225, 1, 2, 0},
    {23, 1, 0x2E, 0x227, 1, 3, 0},
    {24, 1, 0x30, 0x228, 1, 8, 0},
    {25, 1, 0x31, 0x229, 1, 4, 0},
    {26, 1, 0x32, 0x22C, 1, 4, 0},
    {28, 1, 0x39, 0x231, 1, 6, 0},
    {29, 1, 0x3A, 0x232, 1, 4, 0},
    {30, 1, 0x3B, 0x233, 1, 6, 0},
    {31, 1, 0x40, 0x235, 1, 18, 0},
    {34, 1, 0x45, 0x23A, 1, 4, 0},
    {35, 1, 0x46, 0x23B, 1, 3, 0},
    {32, 1, 0x42, 0x237, 1, 37, 0},
    {33, 1, 0x44, 0x239, 1, 35, 0},
    {36, 1, 0x58, 0x241, 1, 2, 0},
    {37, 1, 0x60, 0x242, 1, 7, 0},
    {38, 1, 0x62, 0x244, 1, 10, 0},
    {39, 1, 0x71, 0x245, 1, 4, 0},
    {40, 1, 0x72, 0x246, 1, 8, 0},
    {43, 1, 0x90, 0x249, 1, 4, 0},
    {44, 1, 0x80, 0x24A, 1, 7, 0},
    {46, 1, 0x80, 0x24C, 1, 7, 0},
    {56, 1, 0x83, 0x25B, 1, BCA_PAYLOAD_VARIABLE, 0},
    {45, 1, 0x81, 0x24B, 1, 2, 0},
    {48, 1, 0x84, 0x250, 1, 10, 0},
    {41, 1, 0x73, 0x247, 1, 4, 0},
    {41, 1, 0x70, 0x247, 1, 3, 0},
    {41, 1, 0x74, 0x247, 1, 4, 0},
    {42, 1, 0x88, 0x248, 1, 2, 0},
    {51, 1, 0xF1, 0x254, 1, 4, 0},
    {52, 1, 0xF2, 0x255, 1, 2, 0},
    {53, 1, 0xF5, 0x258, 1, 5, 0},
    {54, 1, 0xF6, 0x259, 1, 82, 0},
    {55, 1, 0xF7, 0x25A, 1, 7, 0},
    {260, 2, 0x00, 0x204, 1, 2, 0},
    {261, 2, 0x02, 0x206, 1, 2, 0},
    {262, 2, 0x03, 0x207, 1, 2, 0},
    {263, 2, 0x04, 0x208, 1, 2, 0},
    {264, 2, 0x05, 0x209, 1, 2, 0},
    {265, 2, 0x07, 0x20A, 1, 2, 0},
    {266, 2, 0x0A, 0x20C, 1, 2, 0},
    {267, 2, 0x0B, 0x20D, 1, 3, 0},
    {268, 2, 0x10, 0x20E, 1, 2, 0},
    {269, 2, 0x11, 0x20F, 1, 2, 0},
    {270, 2, 0x12, 0x210, 1, 2, 0},
    {271, 2, 0x13, 0x211, 1, 2, 0},
    {272, 2, 0x14, 0x212, 1, 2, 0},
    {273, 2, 0x15, 0x213, 1, 2, 0},
    {274, 2, 0x16, 0x214, 1, 3, 0},
    {275, 2, 0x17, 0x215, 1, 2, 0},
    {276, 2, 0x19, 0x216, 1, 2, 1},
    {277, 2, 0x18, 0x217, 1, 2, 0},
    {278, 2, 0x2C, 0x218, 1, 2, 0},
    {279, 2, 0x21, 0x219, 1, 2, 0},
    {280, 2, 0x22, 0x21A, 1, 5, 0},
    {281, 2, 0x23, 0x21C, 1, 5, 0},
    {282, 2, 0x26, 0x221, 1, 2, 0},
    {283, 2, 0x27, 0x222, 1, 2, 0},
    {284, 2, 0x2A, 0x223, 1, 2, 0},
    {285, 2, 0x2B, 0x224, 1, 2, 0},
    {286, 2, 0x30, 0x228, 1, 4, 0},
    {287, 2, 0x31, 0x22A, 1, 4, 0},
    {289, 2, 0x34, 0x22F, 1, 4, 0},
    {290, 2, 0x38, 0x230, 1, 2, 0},
    {291, 2, 0x3C, 0x234, 1, 4, 0},
    {288, 2, 0x35, 0x22E, 1, 2, 0},
    {293, 2, 0x41, 0x236, 2, 3, 0},
    {292, 2, 0x40, 0x235, 1, 4, 0},
    {297, 2, 0x45, 0x23A, 1, 3, 0},
    {298, 2, 0x46, 0x23B, 1, 2, 0},
    {294, 2, 0x42, 0x237, 1, 35, 0},
    {295, 2, 0x43, 0x238, 1, 35, 0},
    {296, 2, 0x44, 0x239, 1, 2, 0},
    {299, 2, 0x50, 0x23C, 1, 4, 0},
    {299, 2, 0x51, 0x23C, 1, 4, 0},
    {300, 2, 0x52, 0x23D, 1, 2, 0},
    {301, 2, 0x68, 0x23E, 1, 2, 0},
    {302, 2, 0x69, 0x23F, 1, 2, 0},
    {303, 2, 0x6A, 0x240, 1, 2, 0},
    {304, 2, 0x61, 0x243, 1, 5, 0},
    {305, 2, 0x62, 0x244, 1, 2, 1},
    {306, 2, 0x71, 0x245, 1, 2, 0},
    {307, 2, 0x72, 0x246, 1, 2, 0},
    {308, 2, 0x73, 0x247, 1, 3, 0},
    {308, 2, 0x70, 0x247, 1, 2, 0},
    {308, 2, 0x74, 0x247, 1, 3, 0},
    {309, 2, 0x90, 0x249, 1, 3, 0},
    {310, 2, 0x84, 0x250, 1, 2, 0},
    {311, 2, 0xF0, 0x251, 1, 2, 0},
    {314, 2, 0xF3, 0x256, 1, 2, 0},
    {315, 2, 0xF4, 0x257, 1, 2, 0},
    {316, 2, 0xF5, 0x258, 1, 2, 0},
    {317, 2, 0xF6, 0x259, 1, 2, 0},
    {318, 2, 0xF7, 0x25A, 1, 2, 0},
    {32769, 0, 0x01, 0x8201, 1, BCA_PAYLOAD_VARIABLE, 0},
    {32770, 0, 0xFD, 0x8202, 1, BCA_PAYLOAD_VARIABLE, 0},
    {32771, 2, 0xFC, 0x8203, 1, 2, 0},
};
const unsigned int bca_cmdTableRows = sizeof(bca_cmdTable) / sizeof(bca_cmdTable[0]);

/* Payload layouts after the machine: fields in record order at their natural
   alignment; b 8-bit, w 16-bit, d 32-bit, aN N bytes. */
typedef struct {
    const char* layout;
    uint16_t ids[48];
} payload_group_t;

static const payload_group_t s_groups[] = {
    {"", {6, 10, 20, 21, 22, 36, 42, 45, 52, 260, 261, 262, 263, 264, 265, 266, 268, 269, 270, 271, 272, 273, 275,
          276, 277, 278, 279, 282, 283, 284, 285, 288, 290, 296, 298, 300, 301, 302, 303, 305, 306, 307, 310, 311,
          314, 315, 316, 0}},
    {"", {317, 318, 32771, 0}},
    {"b", {5, 7, 11, 12, 13, 14, 15, 16, 23, 35, 267, 274, 297, 309, 0}},
    {"bb", {9, 34, 39, 43, 292, 0}},
    {"w", {26, 29, 51, 286, 289, 291, 0}},
    {"ww", {28, 30, 0}},
    {"bw", {53, 280, 0}},
    {"bbb", {304, 0}},
    {"bbbw", {37, 0}},
    {"bbd", {40, 0}},
    {"bd", {44, 46, 0}},
    {"dd", {38, 0}},
    {"a32", {17, 0}},
    {"bwa32", {18, 0}},
    {"bbba4ba4a4", {31, 0}},
    {"a32bw", {32, 0}},
    {"ba32", {33, 0}},
    {"a32b", {294, 295, 0}},
    {"a8", {48, 0}},
    {"a80", {54, 0}},
    {"ba4", {55, 0}},
    {"a8a32bbwa8a16", {8, 0}},
};

const bca_cmd_row_t* bca_cmdFindApi(uint16_t apiId)
{
    unsigned int i;
    for (i = 0; i < bca_cmdTableRows; ++i) {
        if (bca_cmdTable[i].api_id == apiId) {
            return &bca_cmdTable[i];
        }
    }
    return NULL;
}

const bca_cmd_row_t* bca_cmdFindCommand(uint8_t category, uint8_t command)
{
    unsigned int i;
    for (i = 0; i < bca_cmdTableRows; ++i) {
        if (bca_cmdTable[i].category == category && bca_cmdTable[i].command == command) {
            return &bca_cmdTable[i];
        }
    }
    return NULL;
}

static const char* layoutOf(uint16_t apiId)
{
    unsigned int g;
    for (g = 0; g < sizeof(s_groups) / sizeof(s_groups[0]); ++g) {
        const uint16_t* id;
        for (id = s_groups[g].ids; *id != 0; ++id) {
            if (*id == apiId) {
                return s_groups[g].layout;
            }
        }
    }
    return NULL;
}

/* Writer over the payload area; refuses to pass the frame's end. */
typedef struct {
    uint8_t* out;
    unsigned int at;
    int overflow;
} writer_t;

static void put8(writer_t* w, uint8_t v)
{
    if (w->at + 1 > BCA_FRAME_MAX - BCA_FRAME_MIN) {
        w->overflow = 1;
        return;
    }
    w->out[w->at++] = v;
}

static void put16(writer_t* w, uint16_t v)
{
    put8(w, (uint8_t)(v >> 8));
    put8(w, (uint8_t)(v & 0xFF));
}

static void put32(writer_t* w, uint32_t v)
{
    put16(w, (uint16_t)(v >> 16));
    put16(w, (uint16_t)(v & 0xFFFF));
}

static uint16_t rec16(const uint8_t* record, unsigned int at)
{
    uint16_t v;
    memcpy(&v, record + at, sizeof(v));
    return v;
}

static uint32_t rec32(const uint8_t* record, unsigned int at)
{
    uint32_t v;
    memcpy(&v, record + at, sizeof(v));
    return v;
}

/* Walks the layout over the record from the field after the machine. */
static void putLayout(writer_t* w, const uint8_t* record, const char* layout)
{
    unsigned int at = 2;
    const char* p = layout;
    while (*p != 0) {
        if (*p == 'b') {
            put8(w, record[at]);
            at += 1;
            ++p;
        } else if (*p == 'w') {
            at = (at + 1u) & ~1u;
            put16(w, rec16(record, at));
            at += 2;
            ++p;
        } else if (*p == 'd') {
            at = (at + 3u) & ~3u;
            put32(w, rec32(record, at));
            at += 4;
            ++p;
        } else { /* 'a' and a byte count */
            unsigned int n = 0;
            unsigned int i;
            ++p;
            while (*p >= '0' && *p <= '9') {
                n = n * 10u + (unsigned int)(*p - '0');
                ++p;
            }
            for (i = 0; i < n; ++i) {
                put8(w, record[at + i]);
            }
            at += n;
        }
    }
}

static void putChLabels(writer_t* w, const bca_param_dev_ch_label_multi_t* r)
{
    const uint16_t count = r->count > BCA_CH_LABEL_MULTI_MAX ? BCA_CH_LABEL_MULTI_MAX : r->count;
    uint16_t i;
    put8(w, r->direction);
    put16(w, count);
    for (i = 0; i < count; ++i) {
        unsigned int j;
        put16(w, r->entry[i].channel);
        for (j = 0; j < BCA_LABEL_LEN; ++j) {
            put8(w, r->entry[i].label[j]);
        }
        put8(w, 0);
    }
}

static void putPatches(writer_t* w, const bca_param_set_patch_multi_t* r)
{
    const uint16_t count = r->count > BCA_PATCH_MULTI_MAX ? BCA_PATCH_MULTI_MAX : r->count;
    uint16_t i;
    put16(w, count);
    for (i = 0; i < count; ++i) {
        const bca_patch_multi_entry_t* e = &r->entry[i];
        put16(w, e->rx_channel);
        if (e->state == 1) {
            put16(w, e->tx_machine_id);
            put16(w, e->tx_channel);
        } else {
            put16(w, 0xFFFF);
            put16(w, 0);
        }
        put8(w, 0);
    }
}

bca_result_t bca_parseExpandAPIParam(const bca_api_param_t* request, uint8_t notifyRetry, uint8_t step,
                                     bca_uart_data_t* frame, uint8_t* needTargetInfo)
{
    const bca_cmd_row_t* row;
    const uint8_t* record;
    uint16_t apiId;
    uint16_t expected;
    int builtLengthCounts = 0;
    writer_t w;

    if (request == NULL || frame == NULL) {
        return BCA_E_PARAMETER;
    }
    if (needTargetInfo != NULL) {
        *needTargetInfo = 0;
    }
    row = bca_cmdFindApi(request->api_id);
    if (row == NULL) {
        (void)bca_errorCountUp(BCA_ERRCNT_NO_COMMAND);
        return BCA_E_NOT_IMPLEMENTED;
    }
    frame->escaped = 0;
    frame->bytes[2] = row->command;
    frame->bytes[5] = 0;
    apiId = request->api_id;
    if (row->category == 1 && notifyRetry == 1) {
        /* The promised notification did not come: ask with the matching get. */
        uint8_t command = row->command;
        const bca_cmd_row_t* get;
        if (command == 0x32) {
            command = 0x30;
        } else if (command == 0x3B) {
            command = 0x3C;
        }
        frame->bytes[1] = 2;
        frame->bytes[2] = command;
        frame->bytes[6] = 2;
        if (needTargetInfo != NULL) {
            *needTargetInfo = 1;
        }
        get = bca_cmdFindCommand(2, command);
        if (get == NULL) {
            (void)bca_errorCountUp(BCA_ERRCNT_NO_COMMAND);
            return BCA_E_NOT_IMPLEMENTED;
        }
        row = get;
        apiId = get->api_id;
    } else {
        frame->bytes[1] = row->category;
        frame->bytes[6] = row->target_info ? 2 : 0;
        if (row->target_info && needTargetInfo != NULL) {
            *needTargetInfo = 1;
        }
    }
    expected = row->payload_length;
    record = (const uint8_t*)&request->param;
    w.out = &frame->bytes[BCA_FRAME_PAYLOAD];
    w.at = 0;
    w.overflow = 0;

    switch (apiId) {
    case 32769: {
        unsigned int i;
        for (i = 0; i < 254; ++i) {
            put8(&w, (uint8_t)(i & 0x7F));
        }
        builtLengthCounts = 1;
        break;
    }
    case 32770: {
        unsigned int i;
        put16(&w, request->param.machine.machine_id);
        put8(&w, 0x8A);
        for (i = 3; i <= 251; ++i) {
            put8(&w, (uint8_t)i);
        }
        builtLengthCounts = 1;
        break;
    }
    case 19:
    case 281:
        put16(&w, request->param.machine.machine_id);
        putChLabels(&w, &request->param.dev_ch_label_multi);
        builtLengthCounts = 1;
        break;
    case 25:
    case 287:
        put16(&w, request->param.machine.machine_id);
        putPatches(&w, &request->param.set_patch_multi);
        builtLengthCounts = 1;
        break;
    case BCA_API_UPDATE_BLOCK: {
        const bca_param_update_data_t* block = &request->param.update_data;
        unsigned int i;
        if (block->length > BCA_UPDATE_BLOCK_SIZE || (block->length != 0 && block->data == NULL)) {
            return BCA_E_PARAMETER;
        }
        put16(&w, block->machine_id);
        put16(&w, block->block);
        put16(&w, block->length);
        for (i = 0; i < block->length; ++i) {
            put8(&w, block->data[i]);
        }
        builtLengthCounts = 1;
        break;
    }
    case 24:
        put16(&w, request->param.set_patch.machine_id);
        put16(&w, request->param.set_patch.rx_channel);
        put16(&w, request->param.set_patch.tx_machine_id);
        put16(&w, request->param.set_patch.tx_channel);
        break;
    case 293:
        put16(&w, request->param.machine.machine_id);
        put8(&w, step);
        break;
    case 299:
        put16(&w, request->param.audio_connect.machine_id);
        put16(&w, request->param.audio_connect.rx_channel);
        if (request->param.audio_connect.kind == 0) {
            frame->bytes[2] = 0x51;
        }
        break;
    case 41:
    case 308: {
        const uint16_t item = request->param.bklyn_diag_info.kind;
        const bca_cmd_row_t* chosen;
        uint8_t command;
        put16(&w, request->param.bklyn_diag_info.machine_id);
        if (item == 0) {
            command = 0x70;
        } else if (item <= 2) {
            command = 0x73;
            put8(&w, (uint8_t)(item - 1));
        } else if (item <= 4) {
            command = 0x74;
            put8(&w, (uint8_t)(item - 3));
        } else {
            return BCA_E_NOT_IMPLEMENTED;
        }
        if (apiId == 41) {
            put8(&w, (uint8_t)(request->param.bklyn_diag_info.value & 0xFF));
        }
        frame->bytes[2] = command;
        chosen = bca_cmdFindCommand(frame->bytes[1], command);
        expected = chosen != NULL ? chosen->payload_length : BCA_PAYLOAD_VARIABLE;
        break;
    }
    default: {
        const char* layout = layoutOf(apiId);
        if (layout == NULL) {
            return BCA_E_NOT_IMPLEMENTED;
        }
        put16(&w, rec16(record, 0));
        putLayout(&w, record, layout);
        break;
    }
    }
    if (w.overflow) {
        return BCA_E_UART_LENGTH;
    }
    if (builtLengthCounts) {
        expected = (uint16_t)w.at;
    }
    if (expected == BCA_PAYLOAD_VARIABLE) {
        return BCA_E_NOT_IMPLEMENTED;
    }
    if (w.at != expected) {
        return BCA_E_UART_LENGTH;
    }
    frame->bytes[0] = BCA_FRAME_START;
    frame->bytes[3] = 1;
    frame->bytes[7] = (uint8_t)(w.at >> 8);
    frame->bytes[8] = (uint8_t)(w.at & 0xFF);
    frame->bytes[BCA_FRAME_PAYLOAD + w.at] = 0;
    frame->bytes[BCA_FRAME_PAYLOAD + w.at + 1] = BCA_FRAME_END;
    frame->length = (uint16_t)(w.at + BCA_FRAME_MIN);
    return BCA_OK;
}

int bca_procIsImmediateRespCommand(uint16_t apiId)
{
    return apiId == 1 || apiId == 2 || apiId == 3 || apiId == 4 || apiId == 47 || apiId == 50 || apiId == 259;
}

bca_result_t bca_parseGetExecSteps(uint16_t apiId, uint8_t* steps)
{
    const bca_cmd_row_t* row;
    if (steps == NULL) {
        return BCA_E_PARAMETER;
    }
    if (bca_procIsImmediateRespCommand(apiId)) {
        *steps = 1;
        return BCA_OK;
    }
    row = bca_cmdFindApi(apiId);
    if (row == NULL) {
        (void)bca_errorCountUp(BCA_ERRCNT_NO_COMMAND);
        return BCA_E_NOT_IMPLEMENTED;
    }
    *steps = row->steps;
    return BCA_OK;
}

bca_result_t bca_parseConvUARTNotifyToSetGet(const bca_uart_data_t* frame, uint8_t kind, uint16_t* apiId)
{
    const bca_cmd_row_t* row;
    if (frame == NULL || apiId == NULL || (kind != 1 && kind != 2)) {
        return BCA_E_PARAMETER;
    }
    if (frame->length < BCA_FRAME_MIN || frame->bytes[1] != 3) {
        return BCA_E_NO_DATA;
    }
    row = bca_cmdFindCommand(kind, frame->bytes[2]);
    if (row == NULL) {
        return BCA_E_NO_DATA;
    }
    *apiId = row->api_id;
    return BCA_OK;
}

bca_result_t bca_parseCreateReply(bca_uart_data_t* frame)
{
    if (frame == NULL || frame->length < BCA_FRAME_MIN || frame->bytes[1] != 3) {
        return BCA_E_PARAMETER;
    }
    frame->bytes[1] = 0x83;
    return BCA_OK;
}

bca_result_t bca_parseChkAPIArgs(const void* pointer) { return pointer == NULL ? BCA_E_PARAMETER : BCA_OK; }
