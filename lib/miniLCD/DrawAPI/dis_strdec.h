// String decoders: bytes of a region's encoding into codes of a font
// collection's code set, with the multibyte (Shift_JIS) and 16-bit string
// operations and the UTF-8 / UTF-16 converters.
#ifndef MINILCD_DRAWAPI_DIS_STRDEC_H
#define MINILCD_DRAWAPI_DIS_STRDEC_H

#include <cstdint>

struct T_STR_DECODER {
    uint32_t (*decode)(const uint8_t* position, uint32_t* bytes);
    uint32_t (*encode)(uint8_t* out, uint32_t code);
    uint32_t (*MbsLen)(const uint8_t* s);
    uint8_t* (*MbsCpy)(uint8_t* d, const uint8_t* s);
    uint8_t* (*MbsCat)(uint8_t* d, const uint8_t* s);
    int32_t (*MbsCmp)(const uint8_t* a, const uint8_t* b);
    const uint8_t* (*MbsChr)(const uint8_t* s, uint32_t code);
    uint32_t (*MbsSize)(const uint8_t* s);
    const uint8_t* (*MbsPos)(const uint8_t* s, uint32_t n);
    uint8_t* (*MbsSCpy)(uint8_t* d, const uint8_t* s, uint32_t size);
    uint32_t (*MbsPLen)(const uint8_t* s, const uint8_t* end);
};

extern const T_STR_DECODER sDefaultStrDecoder;

const T_STR_DECODER* strdec_GetDecoder(uint32_t encodingId, uint32_t codeSetId);

// Decoders stop at the terminating zero: a sequence cut by it gives the
// replacement code 0x7F and ends before the zero. The UTF-16 decoders read
// whole units and end at a zero unit, so their text must end with one.
uint32_t strdec_GetCode_CharToChar(const uint8_t* position, uint32_t* bytes);
uint32_t strdec_GetCode_TcsToChar(const uint8_t* position, uint32_t* bytes);
uint32_t strdec_GetCode_UTF8toLatin1AndShiftJis(const uint8_t* position, uint32_t* bytes);
uint32_t strdec_GetCode_UTF16BEtoLatin1AndShiftJis(const uint8_t* position, uint32_t* bytes);
uint32_t strdec_GetCode_UTF16LEtoLatin1AndShiftJis(const uint8_t* position, uint32_t* bytes);
uint32_t strdec_GetStr_CharToChar(uint8_t* out, uint32_t code);
uint32_t strdec_GetStr_CharToTcs(uint8_t* out, uint32_t code);

bool _IsMbsLeadByte(uint8_t b);
bool _IsMbsTrailByte(uint8_t b);
const uint8_t* _MbsInc(const uint8_t* p);
const uint8_t* _MbsDec(const uint8_t* start, const uint8_t* p);
uint32_t MbsGet(const uint8_t* p);
uint32_t MbsLen(const uint8_t* s);
uint32_t MbsSize(const uint8_t* s);
const uint8_t* MbsPos(const uint8_t* s, uint32_t n);
const uint8_t* MbsSPos(const uint8_t* s, uint32_t n);
uint32_t MbsPLen(const uint8_t* s, const uint8_t* end);
uint8_t* MbsCpy(uint8_t* d, const uint8_t* s);
uint8_t* MbsNCpy(uint8_t* d, const uint8_t* s, uint32_t n);
uint8_t* MbsCat(uint8_t* d, const uint8_t* s);
uint8_t* MbsNCat(uint8_t* d, const uint8_t* s, uint32_t n);
uint8_t* MbsSCpy(uint8_t* d, const uint8_t* s, uint32_t size);
int32_t MbsCmp(const uint8_t* a, const uint8_t* b);
int32_t MbsNCmp(const uint8_t* a, const uint8_t* b, uint32_t n);
int32_t MbsCmpNoCaps(const uint8_t* a, const uint8_t* b);
const uint8_t* MbsChr(const uint8_t* s, uint32_t code);
const uint8_t* MbsRChr(const uint8_t* s, uint32_t code);
const uint8_t* MbsStr(const uint8_t* s, const uint8_t* sub);
const uint8_t* MbsPBrk(const uint8_t* s, const uint8_t* set);
uint8_t* MbsRTrim(uint8_t* s);

uint32_t WcsLen(const uint16_t* s);
uint32_t WcsSize(const uint16_t* s);
const uint16_t* WcsPos(const uint16_t* s, uint32_t n);
uint32_t WcsPLen(const uint16_t* s, const uint16_t* end);
uint16_t* WcsCpy(uint16_t* d, const uint16_t* s);
uint16_t* WcsCat(uint16_t* d, const uint16_t* s);
int32_t WcsCmp(const uint16_t* a, const uint16_t* b);
const uint16_t* WcsChr(const uint16_t* s, uint16_t unit);
uint16_t* WcsSCpy(uint16_t* d, const uint16_t* s, uint32_t size);

uint32_t Charcode_Utf8toUtf16(const uint8_t* source, uint32_t sourceLength, uint16_t* destination,
                              uint32_t destinationLength);
uint32_t Charcode_Utf16toUtf8(const uint16_t* source, uint32_t sourceLength, uint8_t* destination,
                              uint32_t destinationLength);

#endif
