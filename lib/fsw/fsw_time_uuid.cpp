// Date-and-time records and file UUIDs.
#include "fsw/fsw.h"
#include "fsw/fsw_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

// Converts T_FSW_DATETIME records between UTC and local time through the C library's struct tm,
// and makes and compares 16-byte file UUIDs. An input record passes inRange, becomes a struct tm
// in tmOf and then a time_t; recordOf turns the result back into a record. The fsw helpers answer
// with FSW result codes, while the two oswrap converters answer 0 or the single code below for
// whatever goes wrong.
const uint32_t kGeneralFailure = 0x80000000u;

// Day 31 passes for every month, and the C library carries the excess over: 2021-02-30 is taken as
// 2021-03-02.
bool inRange(const T_FSW_DATETIME* r) {
    return r->year >= 1900 && r->month >= 1 && r->month <= 12 && r->day >= 1 && r->day <= 31 &&
           r->hour <= 23 && r->minute <= 59 && r->second <= 61;
}

struct tm tmOf(const T_FSW_DATETIME* r) {
    struct tm tm;
    memset(&tm, 0, sizeof(tm));
    tm.tm_year = r->year - 1900;
    tm.tm_mon = r->month - 1;
    tm.tm_mday = r->day;
    tm.tm_hour = r->hour;
    tm.tm_min = r->minute;
    tm.tm_sec = r->second;
    // Let the platform tell summer time from standard time, so a record read
    // in local time converts back to the same instant all year round.
    tm.tm_isdst = -1;
    return tm;
}

// Checks the year before writing anything, so a refusal leaves out untouched. A tm_year of 121
// gives 2021; a sum above 0xFFFF would be cut by the 16-bit cast.
bool recordOf(const struct tm& tm, T_FSW_DATETIME* out) {
    if (tm.tm_year + 1900 < 1900 || tm.tm_year + 1900 > 0xFFFF) {
        return false;
    }
    out->year = static_cast<uint16_t>(tm.tm_year + 1900);
    out->month = static_cast<uint8_t>(tm.tm_mon + 1);
    out->day = static_cast<uint8_t>(tm.tm_mday);
    out->hour = static_cast<uint8_t>(tm.tm_hour);
    out->minute = static_cast<uint8_t>(tm.tm_min);
    out->second = static_cast<uint8_t>(tm.tm_sec);
    return true;
}

// Local time of a record; false when it cannot be converted.
bool localToTime(const T_FSW_DATETIME* in, time_t* out) {
    struct tm tm = tmOf(in);
    // The value -1 is also the true time of 1969-12-31 23:59:59 UTC, so only errno tells a failure
    // from that second. It is cleared first because an earlier call may have left a value in it.
    // localRecordToTime maps the same errno afterwards.
    errno = 0;
    time_t t = mktime(&tm);
    if (t == static_cast<time_t>(-1) && errno != 0) {
        return false;
    }
    *out = t;
    return true;
}

// 16 random bytes; the kernel's generator, else the random device.
bool randomBytes(unsigned char* out, size_t n) {
    size_t got = 0;
    while (got < n) {
        ssize_t r = getrandom(out + got, n - got, 0);
        if (r < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        got += static_cast<size_t>(r);
    }
    if (got == n) {
        return true;
    }
    int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Starts again from the first byte, overwriting whatever getrandom delivered before it failed.
    got = 0;
    while (got < n) {
        ssize_t r = read(fd, out + got, n - got);
        if (r <= 0) {
            if (r < 0 && errno == EINTR) {
                continue;
            }
            break;
        }
        got += static_cast<size_t>(r);
    }
    close(fd);
    return got == n;
}

}  // namespace

namespace fsw {

uint32_t recordFromUtc(T_FSW_DATETIME* out, time_t t) {
    out->year = 2000;
    out->month = 1;
    out->day = 1;
    out->hour = 0;
    out->minute = 0;
    out->second = 0;
    struct tm tm;
    T_FSW_DATETIME r;
    if (gmtime_r(&t, &tm) == nullptr || !recordOf(tm, &r)) {
        return FSW_E_PARAM;
    }
    *out = r;
    return FSW_OK;
}

uint32_t localRecordToTime(const T_FSW_DATETIME* in, time_t* out) {
    if (!inRange(in)) {
        return FSW_E_PARAM;
    }
    if (!localToTime(in, out)) {
        return mapErrno(errno);
    }
    return FSW_OK;
}

}  // namespace fsw

uint32_t oswrap_UTCtoLocalTime(T_FSW_DATETIME* out, const T_FSW_DATETIME* in) {
    if (out == nullptr || in == nullptr || !inRange(in)) {
        return kGeneralFailure;
    }
    struct tm tm = tmOf(in);
    // UTC has no summer time, so the -1 that tmOf leaves for local records is replaced.
    tm.tm_isdst = 0;
    time_t t = timegm(&tm);
    struct tm local;
    T_FSW_DATETIME r;
    if (localtime_r(&t, &local) == nullptr || !recordOf(local, &r)) {
        return kGeneralFailure;
    }
    *out = r;
    return 0;
}

uint32_t oswrap_LocalTimetoUTC(T_FSW_DATETIME* out, const T_FSW_DATETIME* in) {
    if (out == nullptr || in == nullptr || !inRange(in)) {
        return kGeneralFailure;
    }
    time_t t;
    struct tm utc;
    // Copied to out only after every step has worked, so a failure leaves out as it was, and in
    // and out may be the same record.
    T_FSW_DATETIME r;
    if (!localToTime(in, &t) || gmtime_r(&t, &utc) == nullptr || !recordOf(utc, &r)) {
        return kGeneralFailure;
    }
    *out = r;
    return 0;
}

uint32_t file_getUuid(void* buffer, unsigned int length) {
    if (buffer == nullptr) {
        return length == 0 ? 0 : FSW_E_PARAM;
    }
    unsigned char uuid[16];
    if (!randomBytes(uuid, sizeof(uuid))) {
        return FSW_E_FAIL;
    }
    uuid[6] = static_cast<unsigned char>((uuid[6] & 0x0F) | 0x40);  // version 4
    uuid[8] = static_cast<unsigned char>((uuid[8] & 0x3F) | 0x80);  // RFC 4122 variant
    unsigned char* out = static_cast<unsigned char*>(buffer);
    // A length under 16 gets the UUID's first bytes; a length of 20 gets all 16 and four zeros.
    for (unsigned int i = 0; i < length; ++i) {
        out[i] = i < sizeof(uuid) ? uuid[i] : 0;
    }
    return 0;
}

// Only length 16 counts as a UUID. With any other length a and b are not read, both sides stay
// kNull and equal comes out as 1.
uint32_t file_compareData(const void* a, const void* b, unsigned int length, int* equal) {
    static const unsigned char kNull[16] = {};
    const void* ua = kNull;
    const void* ub = kNull;
    if (length == 16) {
        if (a == nullptr || b == nullptr) {
            return FSW_E_PARAM;
        }
        ua = a;
        ub = b;
    }
    if (equal != nullptr) {
        *equal = memcmp(ua, ub, 16) == 0 ? 1 : 0;
    }
    return 0;
}
