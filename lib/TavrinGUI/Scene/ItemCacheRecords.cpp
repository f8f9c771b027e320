/*
 * Gives the list records their starting values and supplies the text and ordering helpers that the
 * lists share. New records hold empty texts and neutral states until a list fills them. The date
 * and time helpers turn a time stamp into display text by format number, and the compare helpers
 * return a positive value when their first argument goes first, which is what the lists' sort
 * expects.
 */
#include "TavrinGUI/Scene/ItemCacheRecords.h"

#include <cstdio>
#include <cstring>

#include "TavrinGUI/Scene/ItemCacheList.h"

namespace TAVRIN {

namespace {
const char kEmpty[] = "";
}

SceneItemCache::SceneItemCache(void* owner)
    : ItemCache(owner),
      lastScene(false),
      title(kEmpty, 1),
      fadeTimeText(kEmpty, 1),
      fadeTime(0),
      fadeOn(false),
      comment(kEmpty, 1),
      dateTimeText(kEmpty, 1),
      status(STATUS_EMPTY)
{
}

// CHTYPE_NONE marks the channel type as not set, so the channel number 0 carries no meaning yet.
LibraryItemCache::LibraryItemCache(void* owner)
    : ItemCache(owner),
      title(kEmpty, 1),
      comment(kEmpty, 1),
      dateTimeText(kEmpty, 1),
      icon(kEmpty, 1),
      color(kEmpty, 1),
      rating(RATING_NONE),
      protect(0),
      category(CATEGORY_VOCAL),
      chType(CHTYPE_NONE),
      channel(0)
{
}

// TYPE_OTHER holds until reload() has read the real type; the zero value would already mean a
// folder.
FileItemCache::FileItemCache(void* owner)
    : ItemCache(owner),
      name(kEmpty, 1),
      fileName(kEmpty, 1),
      comment(kEmpty, 1),
      type(TYPE_OTHER),
      hidden(false),
      dateTimeText(kEmpty, 1),
      protect(0)
{
}

namespace itemcache {

// For 5 March 2024, type 1 gives "05/03/2024", type 2 "2024/03/05" and other values "03/05/2024".
std::string dateText(const FILECACHE::FileAccessor::DateTime& value, unsigned int dateType)
{
    char text[128];
    const unsigned int y = value.year;
    const unsigned int m = value.month;
    const unsigned int d = value.day;
    switch (dateType) {
    case 1:
        (void)std::snprintf(text, sizeof(text), "%02u/%02u/%4u", d, m, y);
        break;
    case 2:
        (void)std::snprintf(text, sizeof(text), "%4u/%02u/%02u", y, m, d);
        break;
    default:
        (void)std::snprintf(text, sizeof(text), "%02u/%02u/%4u", m, d, y);
        break;
    }
    return text;
}

std::string timeText(const FILECACHE::FileAccessor::DateTime& value, unsigned int timeType)
{
    char text[128];
    unsigned int hour = value.hour;
    const char* suffix = "";
    // Type 0 is the 24-hour clock and gets no suffix. The suffix has to be chosen before the hour
    // is reduced, as 13 becomes 1 and would then look like morning.
    if (timeType == 0) {
        hour %= 24;
    } else if (hour < 12) {
        suffix = " AM";
    } else {
        suffix = " PM";
        hour %= 12;
    }
    // The 12-hour clock has no hour 0: 0:05:09 becomes "12:05:09 AM", and noon, reduced to 0
    // above, becomes 12 PM.
    if (timeType != 0 && hour == 0) {
        hour = 12;
    }
    (void)std::snprintf(text, sizeof(text), "%u:%02u:%02u%s", hour, value.minute % 60u, value.second % 60u, suffix);
    return text;
}

const char* textOf(const JVariant& value)
{
    // A null text is replaced by an empty one, so callers can pass the result straight to strcmp.
    const char* text = value.toString();
    return text != nullptr ? text : kEmpty;
}

int compareTexts(const JVariant& a, const JVariant& b)
{
    const int order = std::strcmp(textOf(a), textOf(b));
    return order < 0 ? 1 : (order > 0 ? -1 : 0);
}

int compareDateTimes(const FILECACHE::FileAccessor::DateTime& a, const FILECACHE::FileAccessor::DateTime& b)
{
    // Needs only the less-than operator; stamps where neither is less count as a tie.
    return a < b ? 1 : (b < a ? -1 : 0);
}

}  // namespace itemcache

}  // namespace TAVRIN
