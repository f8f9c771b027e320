// Result test and file check that the library's sources share.
#ifndef TAVRINCORE_TAVRININTERNAL_H
#define TAVRINCORE_TAVRININTERNAL_H

#include <string>

#include "fsw/fsw.h"

namespace TAVRIN {

constexpr unsigned int kFailed = 0x80000000u;

inline bool failed(unsigned int result)
{
    return (result & kFailed) != 0;
}

inline bool exists(const std::string& path)
{
    unsigned int size = 0;
    return fsw_getSize(&size, path.c_str()) == 0;
}

} // namespace TAVRIN

#endif
