// The base library's own bounded formatter.
//
// Conversions: %d %u %x %X %c %s and %%, flags 0 - +, a decimal field width.
// No precision, no * width, no length modifiers; any other character after
// the flags and width is printed as text and takes no argument. The output
// never passes the buffer and is always terminated.
#ifndef JLIB_PRINTF_H
#define JLIB_PRINTF_H

#include <stdarg.h>
#include <stddef.h>

#define JLIB_PRINTF_OK      0x00000000u
#define JLIB_PRINTF_E_PARAM 0x80000000u /* null buffer or format, or size 0 */

#if defined(__GNUC__)
#define JLIB_PRINTF_ATTR(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define JLIB_PRINTF_ATTR(fmt, args)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Formats into buffer (size bytes). written, when given, receives the
   characters stored without the terminator. Result 0, also when the output
   was cut; 0x80000000 for a null buffer or format or size 0. */
unsigned int jlib_snprintf(char* buffer, unsigned int size, unsigned int* written,
                           const char* format, ...) JLIB_PRINTF_ATTR(4, 5);
unsigned int jlib_vsnprintf(char* buffer, unsigned int size, unsigned int* written,
                            const char* format, va_list args) JLIB_PRINTF_ATTR(4, 0);

/* The same on wide characters: size and written count wide characters,
   %s takes wide text and %c the whole value as one wide character. */
unsigned int jlib_wsnprintf(wchar_t* buffer, unsigned int size, unsigned int* written,
                            const wchar_t* format, ...);
unsigned int jlib_wvsnprintf(wchar_t* buffer, unsigned int size, unsigned int* written,
                             const wchar_t* format, va_list args);

#ifdef __cplusplus
}
#endif

#endif /* JLIB_PRINTF_H */
