// The result codes of this code base: zero or a count on success, the top bit
// set on failure.
#ifndef JLIB_JLIB_RESULT_H
#define JLIB_JLIB_RESULT_H

constexpr unsigned int kResultFailed = 0x80000000u;

inline bool resultFailed(unsigned int result) { return (result & 0x80000000u) != 0; }

#endif  // JLIB_JLIB_RESULT_H
