// Helpers shared by the wrapper's sources.
#ifndef FSW_FSW_INTERNAL_H
#define FSW_FSW_INTERNAL_H

#include "fsw/fsw.h"

#include <time.h>

namespace fsw {

// Result code for a system error number.
uint32_t mapErrno(int error);

// The record of a UTC time; 2000-01-01 00:00:00 and 0x8000F000 when the
// time cannot be converted.
uint32_t recordFromUtc(T_FSW_DATETIME* out, time_t t);

// System time of a local-time record; 0x8000F000 for a record outside its
// ranges, the mapped error when the conversion fails.
uint32_t localRecordToTime(const T_FSW_DATETIME* in, time_t* out);

}  // namespace fsw

#endif
