// Debug print API: formatted text to every registered debug console channel
// and to standard output, under one process-wide critical section.
#ifndef DBGC_DBGC_STDAPI_H
#define DBGC_DBGC_STDAPI_H

#include <stdarg.h>

#include "dbgc/IDebugConsoleLowIO.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_printf.h"

#define DBGC_OK     0
#define DBGC_E_FAIL ((int)0x80000000u)

#define DBGC_PRINT_BUFFER_SIZE 400 /* printed text is cut at 399 characters */
#define DBGC_MAX_LOWIO         2

#ifdef __cplusplus
extern "C" {
#endif

/* Wait on / signal the critical section (OS-wrapper results passed on). The
   section belongs to the calling thread; taking it again on the same thread
   only counts, and leaving it from a thread that does not hold it fails. */
int dbgEnterCriticalSection(void);
int dbgLeaveCriticalSection(void);

/* 0 (printing off) or 1 (on, the default). Other values: 0x80000000. */
int dbgSetDbgMode(int mode);
int dbgGetDbgMode(void);

/* Print formatted text; the number of characters printed, 0 when nothing
   was (mode 0, or no critical section). */
int dbgPrintf(const char* format, ...) JLIB_PRINTF_ATTR(1, 2);
int dbgVPrintf(const char* format, va_list args) JLIB_PRINTF_ATTR(1, 0);
int dbgPrintStr(const char* text);

/* The same without taking the critical section, for callers that hold it.
   A caller that does not hold it reaches standard output only. */
int dbgPrintfRaw(const char* format, ...) JLIB_PRINTF_ATTR(1, 2);
int dbgVPrintfRaw(const char* format, va_list args) JLIB_PRINTF_ATTR(1, 0);

/* Unsigned numbers in base 16 (at most 8 digits), 10 (10) or 2 (32); the
   bounded parser's result is passed on. */
unsigned int dbgCnvHex2Bin(unsigned int* out, const char* text);
unsigned int dbgCnvDec2Bin(unsigned int* out, const char* text);
unsigned int dbgCnvBit2Bin(unsigned int* out, const char* text);

/* ASCII letters of a NUL-terminated text to lower / upper case in place; 0. */
int dbgCnvChrBig2Small(char* text);
int dbgCnvChrSmall2Big(char* text);

#ifdef __cplusplus
}

/* Registers an output channel (at most 2): 0, or 0x80000000 when the list is
   full or the critical section cannot be had. After dbgFinalize: nothing is
   added, 0. */
int dbgAddLowIO(DBGC::IDebugConsoleLowIO& lowIO);

/* Empties the channel list and deletes the critical section for good.
   0x80000000 when the section was never created or its deletion failed. */
int dbgFinalize();

/* True while this thread's debug print is being sent to the channels: a
   channel shared with a console tells prints from the console's own output. */
bool dbgIsPrinting();
#endif

#endif /* DBGC_DBGC_STDAPI_H */
