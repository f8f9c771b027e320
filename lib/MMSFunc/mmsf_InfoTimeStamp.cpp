/*
 * Fetches the six parts of a UTC stamp from the system clock or from an information field.
 * ADDRESSES, now() and read() share one part order, year to second, so they have to change
 * together.
 */
#include "MMSFunc/mmsf_InfoTimeStamp.h"

#include "MMSFunc/mmsf_MMSAddress.h"
#include "fsw/fsw.h"
#include "ossupport/OSSupport.h"

namespace MMSFUNC {

const char* const InfoTimeStamp::ADDRESSES[PART_NUM] = {
    "Info/TimeStamp/Year", "Info/TimeStamp/Month",  "Info/TimeStamp/Day",
    "Info/TimeStamp/Hour", "Info/TimeStamp/Minute", "Info/TimeStamp/Second"};

void InfoTimeStamp::now(unsigned int parts[PART_NUM])
{
    // The result of the clock call is dropped, so zeroing first gives a part it leaves unwritten a
    // defined value.
    for (unsigned int i = 0; i < PART_NUM; ++i) {
        parts[i] = 0;
    }
    (void)OSSUPPORT::GetUTCDateTime(&parts[0], &parts[1], &parts[2], nullptr, &parts[3], &parts[4], &parts[5]);
}

unsigned int InfoTimeStamp::read(MMS::IField* info, FILECACHE::FileAccessor::DateTime& out, bool local)
{
    unsigned int parts[PART_NUM] = {0, 0, 0, 0, 0, 0};
    for (unsigned int i = 0; i < PART_NUM; ++i) {
        JVariant value;
        // A set top bit means failure; that part then keeps its 0 and the loop goes on.
        if ((MMSAddress(info, nullptr, ADDRESSES[i]).getValue(value) & 0x80000000u) == 0) {
            parts[i] = value.toUInt32(nullptr);
        }
    }
    T_FSW_DATETIME stamp;
    stamp.year = static_cast<unsigned short>(parts[0]);
    stamp.month = static_cast<unsigned char>(parts[1]);
    stamp.day = static_cast<unsigned char>(parts[2]);
    stamp.hour = static_cast<unsigned char>(parts[3]);
    stamp.minute = static_cast<unsigned char>(parts[4]);
    stamp.second = static_cast<unsigned char>(parts[5]);
    if (local) {
        // Starts as a copy, so a conversion that writes nothing leaves the UTC stamp.
        T_FSW_DATETIME converted = stamp;
        (void)oswrap_UTCtoLocalTime(&converted, &stamp);
        stamp = converted;
    }
    (void)out.fromFSWDateTime(stamp);
    return 0;
}

} // namespace MMSFUNC
