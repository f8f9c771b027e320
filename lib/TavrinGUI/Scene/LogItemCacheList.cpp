/*
 * Fills a list with copies of the records in one logger ring and orders them by time or by
 * message. The data runs one way: reload() empties the list, reads the ring picked by the display
 * mode, and has makeLogItemCache() turn each record into a row with a precomputed time key.
 * sortCore() then compares rows alone, so records logged later show up only after another
 * reload().
 */
#include "TavrinGUI/Scene/LogItemCacheList.h"

#include <cstring>

#include "dbgc/dbgc_DataLogger.h"

namespace TAVRIN {

namespace {

DBGC::LogCategory ringOf(LogItemCacheList::DispModeEnum mode)
{
    return mode == LogItemCacheList::DISP_WARNINGS ? DBGC::LOG_CATEGORY_WARNING : DBGC::LOG_CATEGORY_DEVICELOG;
}

}  // namespace

LogItemCacheList::LogItemCacheList(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType)
    : ItemCacheListT<LogItemCache>(count, dateType, timeType)
{
}

// Reverse order comes from swapping the two rows before the comparison, so the compare functions
// need no direction of their own. An unknown key makes all rows equal.
int LogItemCacheList::sortCore(unsigned int key, bool reverse, const LogItemCache& first, const LogItemCache& second,
                               bool) const
{
    const LogItemCache& a = reverse ? second : first;
    const LogItemCache& b = reverse ? first : second;
    switch (key) {
    case SORT_TIME:
        return compareByTimestamp(a, b);
    case SORT_MESSAGE:
        return compareByMessage(a, b);
    default:
        return 0;
    }
}

unsigned int LogItemCacheList::getSortModeEnum() const
{
    const unsigned int key = sortKey();
    return key <= SORT_MESSAGE ? key : 0u;
}

unsigned int LogItemCacheList::reload(DispModeEnum mode)
{
    const DBGC::LogCategory ring = ringOf(mode);
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    clear();
    const unsigned int n = logger.size(ring);
    reserve(n);
    for (unsigned int i = 0; i < n; ++i) {
        DBGC::LogRecord record;
        (void)logger.at(ring, i, record);
        // The owner is taken as a void pointer, so the list is cast to its base first; code that
        // converts it back must name this same base type.
        LogItemCache item(static_cast<ItemCacheListT<LogItemCache>*>(this));
        (void)makeLogItemCache(item, record, i);
        push_back(item);
    }
    return 0;
}

unsigned int LogItemCacheList::logCount(DispModeEnum mode)
{
    return DBGC::DataLogger::getInstance().logCount(ringOf(mode));
}

const LogItemCache& LogItemCacheList::logItemCache(unsigned int index) const
{
    return index < size() ? (*this)[index] : nullItemCache();
}

unsigned int LogItemCacheList::makeLogItemCache(LogItemCache& item, const DBGC::LogRecord& record, unsigned int index)
{
    item.category = static_cast<int>(record.m_category);
    item.code = record.m_code;
    // Keeps at most LOG_TEXT_SIZE - 1 characters; shorter texts pass unchanged.
    item.message = record.m_text.substr(0, DBGC::LOG_TEXT_SIZE - 1);
    item.year = static_cast<int>(record.m_year);
    item.month = record.m_month;
    item.day = record.m_day;
    item.hour = record.m_hour;
    item.minute = record.m_minute;
    item.second = record.m_second;
    item.timeKey = makeTimeKey(item.year, item.month, item.day, item.hour, item.minute, item.second);
    item.sourceFile = record.m_source;
    item.line = record.m_line;
    item.recordIndex = index;
    item.setSelected(false);
    return 0;
}

// The key only has to grow with time, so every month counts as 31 days: 31 January gives 1 * 31 +
// 31 = 62 days and 1 February 2 * 31 + 1 = 63. A minute has 62 steps, so seconds up to 61 stay
// below the next minute.
int64_t LogItemCacheList::makeTimeKey(int year, int month, int day, int hour, int minute, int second)
{
    const int64_t perMinute = 62;
    const int64_t perHour = 60 * perMinute;
    const int64_t perDay = 24 * perHour;
    const int64_t perMonth = 31 * perDay;
    const int64_t perYear = 12 * perMonth;
    return (static_cast<int64_t>(year) - 2000) * perYear + month * perMonth + day * perDay + hour * perHour +
           minute * perMinute + second;
}

int LogItemCacheList::compareByTimestamp(const LogItemCache& a, const LogItemCache& b)
{
    return a.timeKey < b.timeKey ? 1 : (a.timeKey > b.timeKey ? -1 : 0);
}

int LogItemCacheList::compareByMessage(const LogItemCache& a, const LogItemCache& b)
{
    const int order = std::strcmp(a.message.c_str(), b.message.c_str());
    return order < 0 ? 1 : (order > 0 ? -1 : 0);
}

}  // namespace TAVRIN
