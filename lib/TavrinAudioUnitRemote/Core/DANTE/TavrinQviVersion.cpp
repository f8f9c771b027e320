/*
 * Packs version parts into 32-bit codes, turns such codes back into text, parses the version text
 * of a rack, and repeats card warnings on a timer. The codes hold the first part in the lowest
 * byte, so each text function has to unpack the layout its encoder used. The warning class keeps
 * its state between calls and has no thread of its own here: it acts when execCyclicWarning is
 * called, so the repeat is no finer than the caller's polling.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQviVersion.h"

#include "WMSG/WarningRequest.h"
#include "jlib/jlib_makeVersion.h"
#include "jlib/jlib_printf.h"

namespace TAVRIN {

namespace {
constexpr uint32_t kVersionOk = 0;
constexpr uint32_t kVersionFailed = 0x80000000u;
}  // namespace

const unsigned char TavrinQviVersion::k_ubWuqSupportLowestVer[3] = {3, 10, 2};

uint32_t TavrinQviVersion::encodeQviVersion(unsigned char major, unsigned char minor, unsigned char letter,
                                            unsigned int& code)
{
    // The major shares its byte with the added 0x80, so 0x80 or more would carry into the minor's
    // byte. On failure code is left untouched.
    if (major >= 0x80 || letter < 'a' || letter > 'z') {
        return kVersionFailed;
    }
    // The minor is split by nibble into two bytes. Major 4, minor 0x13 and letter 'c' give 0x84,
    // 1, 3 and 2 from the lowest byte up, which is 0x02030184.
    code = (unsigned(major) + 0x80u) + (unsigned(minor >> 4) << 8) + (unsigned(minor & 0x0F) << 16) +
           (unsigned(letter - 'a') << 24);
    return kVersionOk;
}

uint32_t TavrinQviVersion::encodeDanteAudionateVersion(unsigned char a, unsigned char b, unsigned char c,
                                                       unsigned char d, unsigned int& code)
{
    // Parts 4, 1, 2, 3 become 0x03020104, which getDanteAudinateVersionStr prints as 4.1.2.3.
    code = unsigned(a) + (unsigned(b) << 8) + (unsigned(c) << 16) + (unsigned(d) << 24);
    return kVersionOk;
}

uint32_t TavrinQviVersion::encodeDanteJolvarFirmVersion(unsigned char a, unsigned char b, unsigned char c,
                                                        unsigned int& code)
{
    code = unsigned(a) + (unsigned(b) << 8) + (unsigned(c) << 16);
    return kVersionOk;
}

uint32_t TavrinQviVersion::getQviVersionStr(unsigned int code, char* buffer, unsigned int size)
{
    return jlib_makeVersionString(buffer, size, code);
}

uint32_t TavrinQviVersion::getDanteAudinateVersionStr(unsigned int code, char* buffer, unsigned int size)
{
    return jlib_snprintf(buffer, size, nullptr, "%u.%u.%u.%u", code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF,
                         (code >> 24) & 0xFF);
}

uint32_t TavrinQviVersion::getDanteJolvarFirmVersionStr(unsigned int code, char* buffer, unsigned int size)
{
    return jlib_snprintf(buffer, size, nullptr, "%u.%u.%u", code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

// Walks the text once, with part counting the dots passed. "3.10.c" and "3.10.2" both give {3, 10,
// 2}, because a letter counts from a = 0. In the first two parts, characters other than digits and
// dots are skipped, so a leading V does no harm. A text that ends before its third part fails, but
// value then still holds the parts read so far.
uint32_t TavrinQviVersion::SCPVerStr2Val(const char* text, unsigned int length, unsigned char (&value)[3])
{
    if (text == nullptr) {
        return kVersionFailed;
    }
    unsigned int part = 0;
    // The running numbers are wider than a byte so that the range check sees 256 itself and not
    // its wrapped value 0.
    unsigned int number[2] = {value[0], value[1]};
    for (unsigned int i = 0; i < length && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (part == 2) {
            // The first character of the third part decides; a dot ends the walk.
            if (c == '.') {
                break;
            }
            if (c >= 'a' && c <= 'z') {
                value[2] = static_cast<unsigned char>(c - 'a');
            } else if (c >= 'A' && c <= 'Z') {
                value[2] = static_cast<unsigned char>(c - 'A');
            } else if (c >= '0' && c <= '9') {
                value[2] = static_cast<unsigned char>(c - '0');
            }
            return kVersionOk;
        }
        if (c == '.') {
            ++part;
        } else if (c >= '0' && c <= '9') {
            number[part] = number[part] * 10 + unsigned(c - '0');
            if (number[part] > 255) {
                // Not a version part: no wrap into a small one, and nothing
                // read so far is kept.
                value[0] = value[1] = value[2] = 0;
                return kNotAVersion;
            }
            value[part] = static_cast<unsigned char>(number[part]);
        }
    }
    return kVersionFailed;
}

uint32_t TavrinQHSVersion::getQHSVersionStr(unsigned int code, char* buffer, unsigned int size)
{
    // The minor is stored as a tens byte and a units byte, so 1 and 3 make 13. Together with the
    // mask that drops the added 0x80, code 0x02030184 prints as 4.13.2.
    const unsigned minor = (((code >> 8) & 0xFF) * 10 + ((code >> 16) & 0xFF)) % 256;
    return jlib_snprintf(buffer, size, nullptr, "%u.%u.%u", code & 0x7F, minor, (code >> 24) & 0xFF);
}

// The order is the index order of the flags passed to execCyclicWarning and of m_Pending.
const char* const TavrinCardCyclicWarning::kWarnings[3] = {"WMID_DANTE_SYNC_WORDCLOCK_SUM",
                                                            "WMID_DANTE_SYS_UNITID_DUPLICATE", "WMID_DANTE_SYS_INT_ERR"};

TavrinCardCyclicWarning::TavrinCardCyclicWarning() : m_Pending{false, false, false}, m_Timer{} {}

// Updates the pending set from the flags, then raises whatever is pending if the timer is idle or
// has expired. The first warning therefore goes out at once and starts the period, while one set
// during a running period waits for its end. Once nothing is pending the timer is stopped, so the
// next warning is again immediate.
uint32_t TavrinCardCyclicWarning::execCyclicWarning(const EWarningSetFlag (&flags)[3])
{
    const bool running = oswrap_svcIsActiveTimerMs(&m_Timer) == 0;
    bool anyPending = false;
    for (int i = 0; i < 3; ++i) {
        // WARNING_KEEP matches neither branch and leaves the earlier state, so a caller without
        // news does not end a repeating warning.
        if (flags[i] == WARNING_CLEAR) {
            m_Pending[i] = false;
        } else if (flags[i] == WARNING_SET) {
            m_Pending[i] = true;
        }
        anyPending = anyPending || m_Pending[i];
    }
    if (anyPending) {
        if (!running || oswrap_svcCheckOneshotTimerMs(&m_Timer) == OSWRAP_TIMER_EXPIRED) {
            for (int i = 0; i < 3; ++i) {
                if (m_Pending[i]) {
                    (void)WMSG::requestWarningMessage(kWarnings[i]);
                }
            }
            (void)oswrap_svcStopTimerMs(&m_Timer);
            (void)oswrap_svcStartOneshotTimerMs(&m_Timer, kRepeatMs);
        }
    } else if (running) {
        (void)oswrap_svcStopTimerMs(&m_Timer);
    }
    return 0;
}

}  // namespace TAVRIN
