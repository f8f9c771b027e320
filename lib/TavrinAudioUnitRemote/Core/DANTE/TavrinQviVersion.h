// Packing of rack, Dante module and speaker versions into 32-bit codes, their
// display texts, and the parser of the version text a rack reports.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINQVIVERSION_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINQVIVERSION_H

#include "oswrap/oswrap.h"

#include <cstdint>

namespace TAVRIN {

class TavrinQviVersion {
public:
    // V3.10c: the lowest firmware accepted from the other rack models.
    static const unsigned char k_ubWuqSupportLowestVer[3];

    static uint32_t encodeQviVersion(unsigned char major, unsigned char minor, unsigned char letter, unsigned int& code);
    static uint32_t encodeDanteAudionateVersion(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                                unsigned int& code);
    static uint32_t encodeDanteJolvarFirmVersion(unsigned char a, unsigned char b, unsigned char c, unsigned int& code);
    static uint32_t getQviVersionStr(unsigned int code, char* buffer, unsigned int size);
    static uint32_t getDanteAudinateVersionStr(unsigned int code, char* buffer, unsigned int size);
    static uint32_t getDanteJolvarFirmVersionStr(unsigned int code, char* buffer, unsigned int size);
    // A text whose first or second part is above 255: no version at all.
    static const uint32_t kNotAVersion = 0x80000004u;

    // Three dot-separated parts, the third given by its first character
    // (digit or letter); value must be zero on entry. A first or second part
    // above 255 is refused with kNotAVersion and value zeroed, so that no
    // part of it passes for a version.
    static uint32_t SCPVerStr2Val(const char* text, unsigned int length, unsigned char (&value)[3]);
};

class TavrinQHSVersion {
public:
    static uint32_t getQHSVersionStr(unsigned int code, char* buffer, unsigned int size);
};

// Repeats up to three card warnings every 10 s while their condition lasts.
class TavrinCardCyclicWarning {
public:
    enum EWarningSetFlag : uint32_t { WARNING_CLEAR = 0, WARNING_SET = 1, WARNING_KEEP = 255 };
    static const char* const kWarnings[3];
    static constexpr unsigned int kRepeatMs = 10000;

    TavrinCardCyclicWarning();
    virtual ~TavrinCardCyclicWarning() = default;

    uint32_t execCyclicWarning(const EWarningSetFlag (&flags)[3]);

private:
    bool m_Pending[3];
    T_OSF_SVC_MSTIMER m_Timer;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINQVIVERSION_H
