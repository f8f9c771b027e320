// Version numbers of the console's parts, in four forms: text ("V4.02a"),
// the one byte a panel sub-CPU reports, five parts, and one packed 32-bit
// number ("V"/"R", major, minor, suffix letter from "a").
#ifndef TAVRINCORE_TAVRINVERSIONINFO_H
#define TAVRINCORE_TAVRINVERSIONINFO_H

#include <cstdint>
#include <string>

namespace TAVRIN {

// Which part a version belongs to, 0 to 22.
typedef uint32_t VersionKind;
enum : uint32_t {
    VERSION_MAIN = 0,
    VERSION_BOOT = 1,
    VERSION_KERNEL = 2,
    VERSION_RECORDER_HOST = 7,
    VERSION_PNFD1 = 8,  // fader boards 1 to 4 are kinds 8 to 11
    VERSION_PNC_SUBCPU = 12,
    VERSION_PNC_SUBCPU_RACK = 13,
    VERSION_HA1 = 14,  // head-amplifier rows 1 to 4 are kinds 14 to 17
    VERSION_PIC_SUBCPU = 18,
    VERSION_DIAG = 19,
    VERSION_EDITOR = 20,
    VERSION_EXPECTED_PNC_SUBCPU = 21,
    VERSION_EXPECTED_PIC_SUBCPU = 22,
    VERSION_KIND_NUM = 23
};

struct TavrinVersionItem {
    int32_t releaseMark = 0;  // 1 "V", 0 "R"
    int32_t major = 0;
    int32_t minorTens = 0;
    int32_t minorUnits = 0;
    char suffix = 'a';
};

class TavrinVersionInfo {
public:
    TavrinVersionInfo();

    // Results: 0, or 0x80000000 for a kind outside 0 to 22 or a value that
    // cannot be packed. The item form changes nothing on failure; the text
    // and byte forms leave the kind's number 0 when packing fails.
    uint32_t setVersion(VersionKind kind, const TavrinVersionItem& item);
    uint32_t setVersion(VersionKind kind, const char* text);
    uint32_t setVersion(VersionKind kind, uint8_t value);
    // Stored unchecked.
    uint32_t setVersion(VersionKind kind, uint32_t value);

    // 0 for an unset kind or one outside 0 to 22.
    uint32_t version(VersionKind kind) const;
    // The text form with 0; "------" for an unset kind, "ERROR!" for a kind
    // outside 0 to 22 and "V?.???" for a number without a text form, each
    // with 0x80000000.
    uint32_t versionString(VersionKind kind, std::string& out) const;
    bool isSet(VersionKind kind) const;

private:
    uint32_t store(VersionKind kind, const TavrinVersionItem& item, bool keepOnFailure);

    bool m_IsSet[VERSION_KIND_NUM];
    uint32_t m_Version[VERSION_KIND_NUM];
};

// The versions fixed in this program.
struct ProgrammedVersion {
    VersionKind kind;
    const char* text;
};
extern const ProgrammedVersion kProgrammedVersions[];
extern const unsigned int kProgrammedVersionNum;

// Stores kProgrammedVersions through the text form; 0.
uint32_t setProgrammedVersion(TavrinVersionInfo& info);

}  // namespace TAVRIN

#endif
