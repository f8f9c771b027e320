/* Framing of a byte string between a start mark and an end mark with
   escape stuffing, its undoing, and a 16-bit additive checksum.

   Every call takes the control table T of six bytes: T[0] start mark,
   T[1] end mark, T[2] escape byte, then the codes that follow an escape
   for the start mark (T[3]), the end mark (T[4]) and the escape byte (T[5]).
   Results are byte counts, or 0x80000001 on failure. */
#ifndef COMCMN_API_H
#define COMCMN_API_H

#ifdef __cplusplus
extern "C" {
#endif

#define COMCMN_E_FAIL 0x80000001u

/* Decoder states of comcmn_deserializeInput. */
#define COMCMN_STATE_HUNT     0u /* looking for a start mark */
#define COMCMN_STATE_FRAME    1u /* inside a frame */
#define COMCMN_STATE_COMPLETE 2u /* an end mark was consumed */
#define COMCMN_STATE_ESCAPE   3u /* after an escape byte */

/* T[0], the stuffed data, T[1]; nothing written when it does not fit. */
unsigned int comcmn_serialize(unsigned char* output, unsigned int capacity, const unsigned char* data,
                              unsigned int length, const unsigned char* table);

/* One slice of a frame written over several calls. consumed counts the
   input bytes taken, plus 1 when the end mark was written. */
unsigned int comcmn_serializeInput(unsigned char* output, unsigned int capacity, unsigned int* consumed,
                                   const unsigned char* data, unsigned int length, unsigned int startPending,
                                   unsigned int endWanted, const unsigned char* table);

/* Undoes the stuffing of data; the marks are copied as they are. Refuses
   an escape not followed by one of the three codes and output that would
   not fit the capacity. */
unsigned int comcmn_deserialize(unsigned char* output, unsigned int capacity, const unsigned char* data,
                                unsigned int length, const unsigned char* table);

/* Resumable decoder: state is one of the COMCMN_STATE_ values, kept by the
   caller between calls (0 for a new stream). */
unsigned int comcmn_deserializeInput(unsigned char* output, unsigned int capacity, unsigned int* consumed,
                                     const unsigned char* data, unsigned int length, unsigned int* state,
                                     const unsigned char* table);

/* 0 with the framed size, or 0x80000001 with size 0. */
unsigned int comcmn_getSerializeDataSize(const unsigned char* data, unsigned int length, unsigned int withStart,
                                         unsigned int withEnd, unsigned int* size, const unsigned char* table);

/* The sum of the bytes modulo 65536. */
unsigned int comcmn_getCheckSum(unsigned short* sum, const unsigned char* data, unsigned int length);

#ifdef __cplusplus
}
#endif

#endif /* COMCMN_API_H */
