/*
 * Converts between fader data values and sensor readings by cutting the scale at 423 and 823 into
 * three segments, each with a 16.16 fixed-point slope and a table that bends the straight line
 * into the law. Surveys go into a shared array, fad_correct_init turns them into shared per-fader
 * corrections, and the two converters only read those. A stored survey therefore has no effect
 * until fad_correct_init runs, which must also happen before the first conversion.
 */
#include "UI/PLIO/FaderCorrection.h"

#include <array>
#include <cstddef>

namespace PLIO {

namespace {

// Unit offsets restart at 0 at data 423 and 823. Several data values can share a unit: 33 to 37
// give 21, 38 to 42 give 22. Data 1023 matches no branch and keeps 0, but fad_dt2ad answers it
// before looking here.
constexpr std::array<unsigned short, FAD_DT_TABLE_SIZE> makeDtTable()
{
    std::array<unsigned short, FAD_DT_TABLE_SIZE> t{};
    for (int d = 0; d < FAD_DT_TABLE_SIZE; ++d) {
        int u = 0;
        if (d <= 24) {
            u = (d + 1) / 2;
        } else if (d <= 33) {
            u = d - 12;
        } else if (d <= 123) {
            u = 21 + (d - 33) / 5;
        } else if (d <= 422) {
            u = d - 84;
        } else if (d <= 622) {
            u = (d - 423) / 2;
        } else if (d <= 822) {
            u = d - 523;
        } else if (d <= 1022) {
            u = d - 823;
        }
        t[static_cast<size_t>(d)] = static_cast<unsigned short>(u);
    }
    return t;
}

// Each unit yields the lowest data value that makeDtTable sends to it: unit 22 gives 5 * 22 - 72 =
// 38, the first of 38 to 42. The branches of the two functions must be changed together.
constexpr std::array<unsigned short, FAD_SEG1_SIZE> makeSeg1()
{
    std::array<unsigned short, FAD_SEG1_SIZE> t{};
    for (int u = 0; u < FAD_SEG1_SIZE; ++u) {
        int d = 0;
        if (u == 0) {
            d = 0;
        } else if (u <= 12) {
            d = 2 * u - 1;
        } else if (u <= 21) {
            d = u + 12;
        } else if (u <= 39) {
            d = 5 * u - 72;
        } else {
            d = u + 84;
        }
        t[static_cast<size_t>(u)] = static_cast<unsigned short>(d);
    }
    return t;
}

// Up to unit 99 each unit spans two data values, then one: unit 99 gives 621, unit 100 gives 623.
constexpr std::array<unsigned short, FAD_SEG2_SIZE> makeSeg2()
{
    std::array<unsigned short, FAD_SEG2_SIZE> t{};
    for (int u = 0; u < FAD_SEG2_SIZE; ++u) {
        t[static_cast<size_t>(u)] = static_cast<unsigned short>(u <= 99 ? 423 + 2 * u : u + 523);
    }
    return t;
}

constexpr std::array<unsigned short, FAD_SEG3_SIZE> makeSeg3()
{
    std::array<unsigned short, FAD_SEG3_SIZE> t{};
    for (int u = 0; u < FAD_SEG3_SIZE; ++u) {
        t[static_cast<size_t>(u)] = static_cast<unsigned short>(823 + u);
    }
    return t;
}

constexpr std::array<unsigned short, FAD_DT_TABLE_SIZE> kDtTable = makeDtTable();
constexpr std::array<unsigned short, FAD_SEG1_SIZE> kSeg1 = makeSeg1();
constexpr std::array<unsigned short, FAD_SEG2_SIZE> kSeg2 = makeSeg2();
constexpr std::array<unsigned short, FAD_SEG3_SIZE> kSeg3 = makeSeg3();

short diff16(int a, int b)
{
    return static_cast<short>(a - b);
}

// Looks up an inverse table at ((offset * inverse) - 1) >> 16, held to the
// table's range.
template <size_t N>
unsigned short inverseAt(const std::array<unsigned short, N>& table, long long offset, long long inverse)
{
    // The minus one keeps an exact multiple of 65536 in the lower unit. The offset must be at
    // least 1, since a product of 0 would wrap when made unsigned and land on the last entry.
    const unsigned long long index = static_cast<unsigned long long>(offset * inverse - 1) >> 16;
    return table[index < N ? index : N - 1];
}

// Writes r only after every check has passed, so a refused survey leaves it untouched.
bool buildCorrection(const unsigned short* s, FadCorrect& r)
{
    // Readings past the sensor's travel are no survey of it: the segments
    // would aim the motor past its end (and a difference of them can wrap).
    for (int i = 0; i < 4; ++i) {
        if (s[i] > FAD_DATA_MAX) {
            return false;
        }
    }
    int at423 = s[1];
    int at823 = s[2];
    const int low = s[0] + 9;
    const int high = s[3] - 8;
    short d = diff16(at423, low);
    if (d < 332) {
        return false;
    }
    // A first segment up to 7 readings short is stretched to 339, one reading per unit, which
    // keeps inverse1 at or below 65536. With low 11 and a reading of 345, the distance 334 becomes
    // 339 and the mark moves to 350. The middle segment is measured from the moved mark, so this
    // must come first.
    if (d < 339) {
        at423 = low + 339;
    }
    d = diff16(at823 - 2, at423);
    if (d < 293) {
        return false;
    }
    if (d < 300) {
        at823 = at423 + 302;
    }
    const int middleEnd = at823 - 2;
    const int topStart = at823 + 3;
    if (diff16(high, topStart) < 100) {
        return false;
    }
    const short at0 = diff16(s[0], 3);
    r.adAt0 = static_cast<unsigned short>(at0 > 0 ? at0 : 0);
    r.adAt1023 = static_cast<unsigned short>(s[3] + 3 < FAD_DATA_MAX ? s[3] + 3 : FAD_DATA_MAX);
    r.adAt423 = static_cast<unsigned short>(at423);
    r.adAt823 = static_cast<unsigned short>(at823);
    r.lowEnd = static_cast<unsigned short>(low);
    r.highEnd = static_cast<unsigned short>(high);
    r.middleEnd = static_cast<unsigned short>(middleEnd);
    r.topStart = static_cast<unsigned short>(topStart);
    const int d1 = diff16(at423, low);
    const int d2 = diff16(middleEnd, at423);
    const int d3 = diff16(high, topStart);
    // The standard survey gives low 11 and d1 = 405 - 11 = 394, hence slope1 = 76168 and inverse1
    // = 56387, both rounded down.
    r.slope1 = (d1 * 65536) / 339;
    r.slope2 = (d2 * 65536) / 300;
    r.slope3 = (d3 * 65536) / 200;
    r.inverse1 = (339 * 65536) / d1;
    r.inverse2 = (300 * 65536) / d2;
    r.inverse3 = (200 * 65536) / d3;
    return true;
}

bool validFader(int fader)
{
    return fader >= 0 && fader < FAD_FADER_COUNT;
}

}  // namespace

unsigned short fad_ad_survey[FAD_FADER_COUNT][4];
FadCorrect fad_correct[FAD_FADER_COUNT];
const unsigned short FAD_AD_SURVEY_STANDARD[4] = {2, 405, 777, 1010};
const unsigned short* const FAD_DT_TABLE = kDtTable.data();
const unsigned short* const FAD_SEG1_TABLE = kSeg1.data();
const unsigned short* const FAD_SEG2_TABLE = kSeg2.data();
const unsigned short* const FAD_SEG3_TABLE = kSeg3.data();

unsigned int fad_setadsurvey(int fader, const unsigned short* survey)
{
    if (!validFader(fader) || survey == nullptr) {
        return 0x80000000u;
    }
    for (int i = 0; i < 4; ++i) {
        fad_ad_survey[fader][i] = survey[i];
    }
    return 0;
}

// A false result still leaves every fader usable, because a refused survey is replaced by the
// standard one. If given, valid must have room for FAD_FADER_COUNT entries.
bool fad_correct_init(unsigned char* valid)
{
    bool all = true;
    for (int f = 0; f < FAD_FADER_COUNT; ++f) {
        const bool own = buildCorrection(fad_ad_survey[f], fad_correct[f]);
        if (!own) {
            (void)buildCorrection(FAD_AD_SURVEY_STANDARD, fad_correct[f]);
            all = false;
        }
        if (valid != nullptr) {
            valid[f] = own ? 1 : 0;
        }
    }
    return all;
}

unsigned short fad_dt2ad(int linear, int fader, unsigned short data)
{
    if (!validFader(fader)) {
        return 0;
    }
    const FadCorrect& r = fad_correct[fader];
    // The law table ends at 1023.
    if (data > FAD_DATA_MAX) {
        data = FAD_DATA_MAX;
    }
    if (data == 0) {
        return r.adAt0;
    }
    if (data == FAD_DATA_MAX) {
        return r.adAt1023;
    }
    if (linear != 0) {
        return static_cast<unsigned short>(((r.highEnd - r.lowEnd + 10) * data + 511) / 1023 + r.lowEnd - 5);
    }
    // With the standard survey, data 200 is unit 116, and (116 * 76168) >> 16 = 134 gives reading
    // 11 + 134 = 145. The way back takes offset 135 to unit 116 and so to 200.
    const long long unit = kDtTable[data];
    if (data < 423) {
        return static_cast<unsigned short>(r.lowEnd + ((unit * r.slope1) >> 16));
    }
    if (data == 423) {
        return r.adAt423;
    }
    if (data < 823) {
        return static_cast<unsigned short>(r.adAt423 + ((unit * r.slope2) >> 16));
    }
    if (data == 823) {
        return r.adAt823;
    }
    return static_cast<unsigned short>(r.topStart + ((unit * r.slope3) >> 16));
}

unsigned short faddis_ad2dt(int linear, int fader, unsigned short ad)
{
    if (!validFader(fader)) {
        return 0;
    }
    const FadCorrect& r = fad_correct[fader];
    const int low = r.lowEnd;
    const int high = r.highEnd;
    if (linear != 0) {
        if (ad <= low - 5) {
            return 0;
        }
        if (ad >= high + 5) {
            return FAD_DATA_MAX;
        }
        return static_cast<unsigned short>(((ad - low + 5) * 1023 + ((high - low) >> 1) + 5) / (high - low + 10));
    }
    if (ad < r.middleEnd) {
        if (ad < r.adAt423) {
            if (ad <= low) {
                return 0;
            }
            return inverseAt(kSeg1, ad + 1 - low, r.inverse1);
        }
        if (ad == r.adAt423) {
            return 423;
        }
        return inverseAt(kSeg2, ad + 1 - r.adAt423, r.inverse2);
    }
    // Readings from middleEnd to topStart all count as the 823 mark, 775 to 780 with the standard
    // survey.
    if (ad <= r.topStart) {
        return 823;
    }
    if (ad >= high) {
        return FAD_DATA_MAX;
    }
    const unsigned short result = inverseAt(kSeg3, ad + 1 - r.topStart, r.inverse3);
    // The top segment may have as few as 100 readings for 200 units, so neighbouring readings can
    // skip a data value. An even result reached by such a jump is lowered to the odd value before
    // it: 844 after 842 becomes 843.
    if ((result & 1) != 0) {
        return result;
    }
    const unsigned short before = inverseAt(kSeg3, ad - r.topStart, r.inverse3);
    return result >= before + 2 ? static_cast<unsigned short>(result - 1) : result;
}

}  // namespace PLIO
