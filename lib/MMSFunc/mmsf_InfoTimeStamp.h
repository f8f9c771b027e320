// The "Info/TimeStamp" parameters of the information fields of memory files
// (project files, library presets): the six parts of a UTC time stamp.
#ifndef MMSFUNC_MMSF_INFOTIMESTAMP_H
#define MMSFUNC_MMSF_INFOTIMESTAMP_H

#include "FileCache/FileAccessor.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class InfoTimeStamp {
public:
    enum : unsigned int { PART_NUM = 6 };
    // Year, month, day, hour, minute, second.
    static const char* const ADDRESSES[PART_NUM];

    // The current UTC date and time in the order of ADDRESSES.
    static void now(unsigned int parts[PART_NUM]);
    // The stamp held by an information field (parts that cannot be read
    // count as 0), converted to local time when asked; 0.
    static unsigned int read(MMS::IField* info, FILECACHE::FileAccessor::DateTime& out, bool local);
};

} // namespace MMSFUNC

#endif
