// Result type shared by the thread and message system.
#ifndef TMS_TMSTYPES_H
#define TMS_TMSTYPES_H

#include <cstdint>

namespace TMS {

// Signed 32-bit result: 0 success, bit 31 set = failure, other positive
// values are non-failure results of the operation.
typedef int32_t jerr_t;

constexpr jerr_t err(uint32_t code) { return static_cast<jerr_t>(code); }
constexpr bool isFailure(jerr_t result) { return result < 0; }

namespace detail {
// A thread's name for a log line, also when it has none.
inline const char* nameOf(const char* name) { return (name != nullptr) ? name : "(null)"; }
}  // namespace detail

}  // namespace TMS

#endif  // TMS_TMSTYPES_H
