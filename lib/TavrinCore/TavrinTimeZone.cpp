/*
 * Looks up cities in a fixed table and turns their hours and minutes into one signed number of
 * minutes. Setting the zone goes from name to row index, from index to difference, and then to the
 * operating system with the summer hour added. The functions are static and keep no state, so the
 * table is all they share.
 */
#include "TavrinCore/TavrinTimeZone.h"

#include "jlib/jlib_util.h"
#include "ossupport/OSSupport.h"

namespace TAVRIN {

namespace {
// Upper limit for the name comparison; it ends earlier at the end of the shorter name.
const unsigned int kCityNameCompareMax = 256;
}

// The position of a row is its index for getCityName and getTimeDifference, so inserting a row
// shifts the later ones. "La Paz" appears twice: a search by name returns the first, at -7 hours,
// while the second, at -4, is reached by index.
const TavrinTimeZone::Row TavrinTimeZone::kRows[] = {
    {"Abu Dhabi", 4, 0},
    {"Adelaide", 9, 0},
    {"Alaska", -9, 0},
    {"Almaty", 6, 0},
    {"Amman", 2, 0},
    {"Amsterdam", 1, 0},
    {"Arizona", -7, 0},
    {"Astana", 6, 0},
    {"Asuncion", -4, 0},
    {"Athens", 2, 0},
    {"Atlantic Time (Canada)", -4, 0},
    {"Auckland", 12, 0},
    {"Azores", -1, 0},
    {"Baghdad", 3, 0},
    {"Baja California", -8, 0},
    {"Baku", 4, 0},
    {"Bangkok", 7, 0},
    {"Beijing", 8, 0},
    {"Beirut", 2, 0},
    {"Belgrade", 1, 0},
    {"Berlin", 1, 0},
    {"Bern", 1, 0},
    {"Bogota", -5, 0},
    {"Brasilia", -3, 0},
    {"Bratislava", 1, 0},
    {"Brisbane", 10, 0},
    {"Brussels", 1, 0},
    {"Bucharest", 2, 0},
    {"Budapest", 1, 0},
    {"Buenos Aires", -3, 0},
    {"Cairo", 2, 0},
    {"Canberra", 10, 0},
    {"Cape Verde Is.", -1, 0},
    {"Caracas", -5, 0},
    {"Casablanca", 0, 0},
    {"Cayenne", -3, 0},
    {"Central America", -6, 0},
    {"Central Time (US & Canada)", -6, 0},
    {"Chennai", 5, 0},
    {"Chihuahua", -7, 0},
    {"Chongqing", 8, 0},
    {"Coordinated Universal Time", 0, 0},
    {"Copenhagen", 1, 0},
    {"Darwin", 9, 0},
    {"Dhaka", 6, 0},
    {"Dublin", 0, 0},
    {"Eastern Time (US & Canada)", -5, 0},
    {"Edinburgh", 0, 0},
    {"Ekaterinburg", 5, 0},
    {"Fiji", 12, 0},
    {"Georgetown", -4, 0},
    {"Greenland", -3, 0},
    {"Guadalajara", -6, 0},
    {"Guam", 10, 0},
    {"Hanoi", 7, 0},
    {"Harare", 2, 0},
    {"Hawaii", -10, 0},
    {"Helsinki", 2, 0},
    {"Hobart", 10, 0},
    {"Hong Kong", 8, 0},
    {"Indiana (East)", -5, 0},
    {"International Date Line West", -12, 0},
    {"Irkutsk", 8, 0},
    {"Islamabad", 5, 0},
    {"Istanbul", 2, 0},
    {"Jakarta", 7, 0},
    {"Jerusalem", 2, 0},
    {"Kabul", 4, 0},
    {"Karachi", 5, 0},
    {"Kathmandu", 5, 0},
    {"Kolkata", 5, 0},
    {"Krasnoyarsk", 7, 0},
    {"Kuala Lumpur", 8, 0},
    {"Kuwait", 3, 0},
    {"Kyiv", 2, 0},
    {"La Paz", -7, 0},
    {"La Paz", -4, 0},
    {"Lima", -5, 0},
    {"Lisbon", 0, 0},
    {"Ljubljana", 1, 0},
    {"London", 0, 0},
    {"Madrid", 1, 0},
    {"Magadan", 11, 0},
    {"Manaus", -4, 0},
    {"Marshall Is.", 12, 0},
    {"Mazatlan", -7, 0},
    {"Melbourne", 10, 0},
    {"Mexico City", -6, 0},
    {"Mid-Atlantic", -2, 0},
    {"Midway Island", -11, 0},
    {"Minsk", 2, 0},
    {"Monrovia", 0, 0},
    {"Monterrey", -6, 0},
    {"Montevideo", -3, 0},
    {"Moscow", 3, 0},
    {"Mountain Time (US & Canada)", -7, 0},
    {"Mumbai", 5, 0},
    {"Muscat", 4, 0},
    {"Nairobi", 3, 0},
    {"New Caledonia", 11, 0},
    {"New Delhi", 5, 0},
    {"Newfoundland", -4, 0},
    {"Novosibirsk", 6, 0},
    {"Nuku'alofa", 13, 0},
    {"Osaka", 9, 0},
    {"Pacific Time (US & Canada)", -8, 0},
    {"Paris", 1, 0},
    {"Perth", 8, 0},
    {"Petropavlovsk-Kamchatsky", 12, 0},
    {"Port Louis", 4, 0},
    {"Port Moresby", 10, 0},
    {"Prague", 1, 0},
    {"Pretoria", 2, 0},
    {"Quito", -5, 0},
    {"Reykjavik", 0, 0},
    {"Riga", 2, 0},
    {"Riyadh", 3, 0},
    {"Rome", 1, 0},
    {"Samoa", 13, 0},
    {"San Juan", -4, 0},
    {"Santiago", -4, 0},
    {"Sapporo", 9, 0},
    {"Sarajevo", 1, 0},
    {"Saskatchewan", -6, 0},
    {"Seoul", 9, 0},
    {"Singapore", 8, 0},
    {"Skopje", 1, 0},
    {"Sofia", 2, 0},
    {"Solomon Is.", 11, 0},
    {"Sri Jayawardenepura", 5, 0},
    {"St. Petersburg", 3, 0},
    {"Stockholm", 1, 0},
    {"Sydney", 10, 0},
    {"Taipei", 8, 0},
    {"Tallinn", 2, 0},
    {"Tashkent", 5, 0},
    {"Tbilisi", 3, 0},
    {"Tehran", 3, 0},
    {"Tijuana", -8, 0},
    {"Tokyo", 9, 0},
    {"Ulaan Bataar", 8, 0},
    {"Urumqi", 8, 0},
    {"Vienna", 1, 0},
    {"Vilnius", 2, 0},
    {"Vladivostok", 10, 0},
    {"Volgograd", 3, 0},
    {"Warsaw", 1, 0},
    {"Wellington", 12, 0},
    {"West Central Africa", 1, 0},
    {"Windhoek", 2, 0},
    {"Yakutsk", 9, 0},
    {"Yangon (Rangoon)", 6, 0},
    {"Yerevan", 4, 0},
    {"Zagreb", 1, 0},
};

// The header leaves the array size open, so callers need this count to walk the table; it follows
// the rows by itself.
unsigned int TavrinTimeZone::getCityNameNum()
{
    return sizeof(kRows) / sizeof(kRows[0]);
}

const char* TavrinTimeZone::getCityName(unsigned int index)
{
    return index < getCityNameNum() ? kRows[index].cityName : nullptr;
}

int32_t TavrinTimeZone::getTimeDifference(unsigned int index)
{
    // The 0 returned here looks the same as the difference of a city such as London. Callers that
    // must tell them apart check the index first, as setTimeZone does.
    if (index >= getCityNameNum()) {
        return 0;
    }
    const Row& row = kRows[index];
    // The minutes are stored without a sign and must point the same way as the hours. A row of -3
    // and 30 would give -180 - 30 = -210; adding the 30 unchanged would give -150. A row with 0
    // hours counts as positive.
    const int32_t minutes = row.hours < 0 ? -row.minutes : row.minutes;
    return row.hours * 60 + minutes;
}

unsigned int TavrinTimeZone::getTimeZoneIndex(const char* cityName)
{
    if (cityName == nullptr) {
        return 0xFFFFFFFFu;
    }
    // The search is linear and does not rely on the order of the rows. Index 0 is a valid hit,
    // which is why failure is reported by the highest unsigned value.
    for (unsigned int i = 0; i < getCityNameNum(); ++i) {
        if (jlib_strncmp(kRows[i].cityName, cityName, kCityNameCompareMax) == 0) {
            return i;
        }
    }
    return 0xFFFFFFFFu;
}

uint32_t TavrinTimeZone::setTimeZone(const char* cityName, bool summerTime)
{
    const unsigned int index = getTimeZoneIndex(cityName);
    // Checked before the difference is read, because an unknown city would otherwise yield 0 and
    // set universal time.
    if (index == 0xFFFFFFFFu) {
        return 0x80000000u;
    }
    // The summer hour is added whatever the sign: Berlin gives 60 + 60 = 120, Alaska -540 + 60 =
    // -480. Whether summer time applies is the caller's decision; the table knows no dates.
    return uint32_t(OSSUPPORT::SetTimeZone(getTimeDifference(index) + (summerTime ? 60 : 0)));
}

}  // namespace TAVRIN
