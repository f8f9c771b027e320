// A sortable snapshot of the process log for the log screen: one item per
// record of the log sink's ring for the display mode.
#ifndef TAVRINGUI_SCENE_LOGITEMCACHELIST_H
#define TAVRINGUI_SCENE_LOGITEMCACHELIST_H

#include <cstdint>
#include <string>

#include "TavrinGUI/Scene/ItemCacheList.h"

namespace DBGC {
class LogRecord;
}

namespace TAVRIN {

class LogItemCache : public ItemCache {
public:
    explicit LogItemCache(void* owner = nullptr) : ItemCache(owner) {}

    int category = 0;
    unsigned int code = 0;
    std::string message;
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Orders time stamps; wide enough for any year the logger stores.
    int64_t timeKey = 0;
    std::string sourceFile;
    unsigned int line = 0;
    unsigned int recordIndex = 0;
};

class LogItemCacheList : public ItemCacheListT<LogItemCache> {
public:
    enum DispModeEnum : int { DISP_WARNINGS = 0, DISP_ALL = 1 };
    enum SortKey : unsigned int { SORT_TIME = 0, SORT_MESSAGE = 1 };

    LogItemCacheList(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType);

    unsigned int sortHistoryMax() const override { return 2; }
    int sortCore(unsigned int key, bool reverse, const LogItemCache& a, const LogItemCache& b,
                 bool primary) const override;
    unsigned int getSortModeEnum() const;

    unsigned int reload(DispModeEnum mode);
    static unsigned int logCount(DispModeEnum mode);
    const LogItemCache& logItemCache(unsigned int index) const;

    static unsigned int makeLogItemCache(LogItemCache& item, const DBGC::LogRecord& record, unsigned int index);
    static int64_t makeTimeKey(int year, int month, int day, int hour, int minute, int second);
    static int compareByTimestamp(const LogItemCache& a, const LogItemCache& b);
    static int compareByMessage(const LogItemCache& a, const LogItemCache& b);
};

}  // namespace TAVRIN

#endif
