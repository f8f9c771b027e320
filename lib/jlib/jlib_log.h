// Logging hooks of the base library and the constant helpers.
//
// A log line is a head (source file and line) followed by exactly one
// message on the same thread; the pair holds the debug output section, so
// nothing may be logged between the two. Messages begin "[E] ", "[W] " or
// "[i] ", then class::method, " - " and the text. The hooks are defined in
// lib/dbgc (dbgc_stdapi.cpp).
#ifndef JLIB_LOG_H
#define JLIB_LOG_H

#include "jlib/jlib_printf.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One device-log line: stored as a category-1 record (code 1, or 2 for
   "[W]", 3 for "[E]") and printed. Both return 0. */
int jlib_cfg_devicelog_head(const char* file, unsigned int line);
int jlib_cfg_devicelog_msg(const char* format, ...) JLIB_PRINTF_ATTR(1, 2);

/* One hard-error line: stored as a category-0 record of code 4 (both rings)
   and printed. Both return 0. */
int jlib_cfg_harderror_head(const char* file, unsigned int line);
int jlib_cfg_harderror_msg(const char* format, ...) JLIB_PRINTF_ATTR(1, 2);

/* Soft assertion: records and prints "J_DBGBRK <file>:[<line>]" and returns;
   the caller goes on with its own error path. */
void jlib_cfg_dbgbrk(const char* file, unsigned int line);

/* Each returns its argument: wraps a literal in a condition so that a
   constant condition reads as a call. */
static inline unsigned int J_CONSTANT_UINT(unsigned int value) { return value; }
static inline int J_CONSTANT_SINT(int value) { return value; }
static inline float J_CONSTANT_FLOAT(float value) { return value; }
static inline double J_CONSTANT_DOUBLE(double value) { return value; }
static inline const char* J_CONSTANT_STRING(const char* value) { return value; }

#ifdef __cplusplus
}

inline unsigned int J_CONSTANT(unsigned int value) { return value; }
inline int J_CONSTANT(int value) { return value; }
#endif

/* Convenience forms that pass this source file and line. */
#define J_DEVICELOG(...) \
    ((void)jlib_cfg_devicelog_head(__FILE__, __LINE__), (void)jlib_cfg_devicelog_msg(__VA_ARGS__))
#define J_HARDERROR(...) \
    ((void)jlib_cfg_harderror_head(__FILE__, __LINE__), (void)jlib_cfg_harderror_msg(__VA_ARGS__))
#define J_DBGBRK() jlib_cfg_dbgbrk(__FILE__, __LINE__)

#endif /* JLIB_LOG_H */
