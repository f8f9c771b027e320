// Bounded string, memory and number helpers of the base library.
// Every function checks its pointers and bounds and reports through a
// 32-bit result code (bit 31 set = failure). No state, no allocation.
#ifndef JLIB_UTIL_H
#define JLIB_UTIL_H

#include <stddef.h>
#include <stdint.h>

/* Result codes of these helpers. */
#define JLIB_UTIL_OK            0x00000000u
#define JLIB_UTIL_W_TRUNCATED   0x00000005u /* jlib_strncpy stopped at the bound */
#define JLIB_UTIL_E_PARAM       0x80000001u /* null pointer, bad base or size */
#define JLIB_UTIL_E_SYNTAX      0x80000002u /* not a number / overflow */
#define JLIB_UTIL_E_NULL        0x80000003u /* null pointer or zero length / underflow */
#define JLIB_UTIL_E_NOTFOUND    0x80000004u /* no terminator / character not found */
#define JLIB_UTIL_E_CUT         0x80000005u /* jlib_strcpy_s cut the text */

/* Category of a parsed number. */
typedef enum {
    JLIB_TYPE_UNSIGNED = 0,
    JLIB_TYPE_SIGNED = 1,
    JLIB_TYPE_FLOAT = 2
} CATEGORY_JLIB_TYPE;

#ifdef __cplusplus
extern "C" {
#endif

/* Character classes: 7-bit ASCII only, result 1 or 0. */
int jlib_isblank(int c);
int jlib_isspace(int c);
int jlib_isalnum(int c);
int jlib_isalpha(int c);
int jlib_iscntrl(int c);
int jlib_isprint(int c);
int jlib_isgraph(int c);
int jlib_ispunct(int c);
int jlib_isdigit(int c);
int jlib_isxdigit(int c);
int jlib_isupper(int c);
int jlib_islower(int c);
int jlib_toupper(int c);
int jlib_tolower(int c);

/* Bounded strings and memory. */
uint32_t jlib_strnlen_s(const char* text, uint32_t max, uint32_t* length);
uint32_t jlib_strnlen(const char* text, uint32_t max, uint32_t* length);
uint32_t jlib_strncmp(const char* a, const char* b, uint32_t n);
uint32_t jlib_strcpy_s(char* dst, uint32_t size, const char* src);
uint32_t jlib_strncpy(char* dst, const char* src, uint32_t n);
uint32_t jlib_strnchr(const char* text, int ch, uint32_t n, char** found);
uint32_t jlib_memset(void* buf, int byte, uint32_t n);
uint32_t jlib_memsetlong(void* buf, uint32_t word, uint32_t nbytes);
uint32_t jlib_memncpy(void* dst, const void* src, uint32_t n);
uint32_t jlib_memncmp(const void* a, const void* b, uint32_t n);

/* Number parsing; never reads past length. */
uint32_t jlib_strntol(int32_t* value, const char* text, char** end, int base, uint32_t length);
uint32_t jlib_strntoul(uint32_t* value, const char* text, char** end, int base, uint32_t length);
uint32_t jlib_strntod(double* value, const char* text, char** end, uint32_t length);
uint32_t jlib_str2value(void* value, int32_t* category, const char* text, size_t length);

/* Byte order. */
uint32_t jlib_swapEndian(void* value, uint16_t size);
uint32_t jlib_swapEndianArray(void* buffer, uint32_t nbytes, uint16_t size);

#ifdef __cplusplus
}

class JVariant;
uint32_t jlib_str2JVariant(JVariant* variant, CATEGORY_JLIB_TYPE* category, const char* text,
                           unsigned long length);
#endif

#endif /* JLIB_UTIL_H */
