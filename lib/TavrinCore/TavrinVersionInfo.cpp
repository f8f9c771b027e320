/*
 * Keeps one packed version number and a set flag for each kind. The text, byte and five-part forms
 * go through store, which packs them, while the 32-bit form is written directly; version and
 * versionString read the result back. Once set, a flag is not cleared again. There is no locking,
 * so threads that share an object must order their calls.
 */
#include "TavrinCore/TavrinVersionInfo.h"

#include "TavrinCore/TavrinInternal.h"
#include "jlib/jlib_makeVersion.h"
#include "jlib/jlib_util.h"

#include <cstring>

namespace TAVRIN {

namespace {

// Decimal digits from text; stops at the first non-digit. Saturates so an
// oversized number still fails the range check of the packing.
uint32_t readDecimal(const char*& text)
{
    uint32_t value = 0;
    while (*text >= '0' && *text <= '9') {
        // Past 100000 further digits are skipped, so the value cannot exceed 1000009: "1234567"
        // ends as 123456, with the pointer still moved past the 7.
        value = (value > 100000u) ? value : value * 10u + uint32_t(*text - '0');
        ++text;
    }
    return value;
}

}  // namespace

// The texts must be ones setVersion accepts, since setProgrammedVersion ignores its result.
const ProgrammedVersion kProgrammedVersions[] = {
    {VERSION_MAIN, "V4.02a"}, {3, "V4.02a"},   {4, "V4.02a"},
    {5, "V4.02a"},            {6, "V4.02a"},   {VERSION_RECORDER_HOST, "V4.02a"},
    {VERSION_DIAG, "V1.04a"}, {VERSION_EDITOR, "V4.02a"}, {VERSION_EXPECTED_PNC_SUBCPU, "V1.30a"},
    {VERSION_EXPECTED_PIC_SUBCPU, "V1.04a"},
};
const unsigned int kProgrammedVersionNum = sizeof(kProgrammedVersions) / sizeof(kProgrammedVersions[0]);

TavrinVersionInfo::TavrinVersionInfo()
{
    for (unsigned int i = 0; i < VERSION_KIND_NUM; ++i) {
        m_IsSet[i] = false;
        m_Version[i] = 0;
    }
}

uint32_t TavrinVersionInfo::store(VersionKind kind, const TavrinVersionItem& item, bool keepOnFailure)
{
    uint32_t packed = 0;
    // Negative values are refused before the casts, which would turn -1 into 4294967295.
    const uint32_t rc = (item.releaseMark < 0 || item.major < 0)
                            ? kFailed
                            : jlib_encodeVersion(&packed, uint32_t(item.releaseMark), uint32_t(item.major),
                                                 item.minorTens, item.minorUnits, item.suffix);
    if (rc != 0) {
        // The flag is left alone: a kind set earlier stays set with number 0, and one never set
        // stays unset.
        if (!keepOnFailure) {
            m_Version[kind] = 0;
        }
        return kFailed;
    }
    m_Version[kind] = packed;
    m_IsSet[kind] = true;
    return 0;
}

uint32_t TavrinVersionInfo::setVersion(VersionKind kind, const TavrinVersionItem& item)
{
    if (kind >= VERSION_KIND_NUM) {
        return kFailed;
    }
    return store(kind, item, true);
}

uint32_t TavrinVersionInfo::setVersion(VersionKind kind, const char* text)
{
    if (kind >= VERSION_KIND_NUM || text == nullptr) {
        return kFailed;
    }
    TavrinVersionItem item;
    const int mark = jlib_toupper(static_cast<unsigned char>(text[0]));
    // Lower-case marks are accepted too. Refusals up to the search for the dot leave the old
    // number; a packing failure in store makes it 0.
    if (mark != 'R' && mark != 'V') {
        return kFailed;
    }
    item.releaseMark = (mark == 'V') ? 1 : 0;
    const char* cursor = text + 1;
    const uint32_t major = readDecimal(cursor);
    char* dot = nullptr;
    // A text without "." has no minor part: refused like a bad mark.
    if (jlib_strnchr(text + 1, '.', 32, &dot) != 0 || dot == nullptr) {
        return kFailed;
    }
    cursor = dot + 1;
    const uint32_t minor = readDecimal(cursor);
    item.major = int32_t(major > 0x7FFFFFFFu ? 0x7FFFFFFFu : major);
    // "V4.02a" and "V4.2a" both give minor 2, so tens 0 and units 2. Without a letter after the
    // digits the suffix becomes 'a'.
    item.minorTens = int32_t(minor / 10u);
    item.minorUnits = int32_t(minor % 10u);
    item.suffix = jlib_isalpha(static_cast<unsigned char>(*cursor)) ? char(jlib_tolower(*cursor)) : 'a';
    return store(kind, item, false);
}

// The argument type picks the form: uint8_t 0x12 means major 0, tens 1 and units 2, while uint32_t
// 0x12 is stored as a packed number.
uint32_t TavrinVersionInfo::setVersion(VersionKind kind, uint8_t value)
{
    if (kind >= VERSION_KIND_NUM) {
        return kFailed;
    }
    TavrinVersionItem item;
    item.releaseMark = 1;
    item.minorUnits = value & 0x0F;
    if (value < 0x40) {
        item.minorTens = (value >> 4) & 0x03;
    } else if (value < 0x80) {
        item.minorTens = 3 + ((value >> 4) & 0x03);
    } else {
        // From 0x80 the major number is 1 and three bits hold the tens: 0x92 gives major 1, tens
        // 1, units 2.
        item.major = 1;
        item.minorTens = (value >> 4) & 0x07;
    }
    return store(kind, item, false);
}

uint32_t TavrinVersionInfo::setVersion(VersionKind kind, uint32_t value)
{
    if (kind >= VERSION_KIND_NUM) {
        return kFailed;
    }
    m_Version[kind] = value;
    m_IsSet[kind] = true;
    return 0;
}

uint32_t TavrinVersionInfo::version(VersionKind kind) const
{
    // A set kind can hold 0 too; isSet tells the two cases apart.
    return (kind < VERSION_KIND_NUM && m_IsSet[kind]) ? m_Version[kind] : 0;
}

uint32_t TavrinVersionInfo::versionString(VersionKind kind, std::string& out) const
{
    if (kind >= VERSION_KIND_NUM) {
        out = "ERROR!";
        return kFailed;
    }
    if (!m_IsSet[kind]) {
        out = "------";
        return kFailed;
    }
    char text[7] = {};  // the text form is cut to 6 characters
    // A number without a text form (left by a failed set) is a failure too.
    const uint32_t rc = jlib_makeVersionString(text, sizeof(text), m_Version[kind]);
    out = text;
    return (rc == 0) ? 0 : kFailed;
}

bool TavrinVersionInfo::isSet(VersionKind kind) const
{
    return kind < VERSION_KIND_NUM && m_IsSet[kind];
}

uint32_t setProgrammedVersion(TavrinVersionInfo& info)
{
    for (unsigned int i = 0; i < kProgrammedVersionNum; ++i) {
        (void)info.setVersion(kProgrammedVersions[i].kind, kProgrammedVersions[i].text);
    }
    return 0;
}

}  // namespace TAVRIN
