// The list every list page owns: a vector of item records, the date and
// time formats of their texts, and a short history of the columns the
// user sorted by, newest first in the order and older ones as tie-breaks.
#ifndef TAVRINGUI_SCENE_ITEMCACHELIST_H
#define TAVRINGUI_SCENE_ITEMCACHELIST_H

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "TavrinGUI/ItemCache.h"

namespace TAVRIN {

namespace itemcache {

// Texts of a time stamp; formats outside the tables fall back as the
// lists expect (date: month first, time: 12-hour clock).
std::string dateText(const FILECACHE::FileAccessor::DateTime& value, unsigned int dateType);
std::string timeText(const FILECACHE::FileAccessor::DateTime& value, unsigned int timeType);
// Text of a value; empty for a value that holds no text.
const char* textOf(const JVariant& value);
// Byte-wise order of two values' texts: positive when a goes first.
int compareTexts(const JVariant& a, const JVariant& b);
// Order of two time stamps: positive when a is earlier.
int compareDateTimes(const FILECACHE::FileAccessor::DateTime& a, const FILECACHE::FileAccessor::DateTime& b);

}  // namespace itemcache

template <class T>
class ItemCacheListT : public std::vector<T> {
public:
    enum DateTypeEnum : int { DATE_MDY = 0, DATE_DMY = 1, DATE_YMD = 2 };
    enum TimeTypeEnum : int { TIME_24H = 0, TIME_12H = 1 };

    struct sortInfo {
        unsigned int key;
        bool reverse;
    };

    static constexpr unsigned int kUndefinedKey = 0x80000000u;

    ItemCacheListT(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType)
        : std::vector<T>(count), m_dateType(dateType), m_timeType(timeType)
    {
    }
    virtual ~ItemCacheListT() {}

    virtual int selectItem(unsigned int index)
    {
        for (unsigned int i = 0; i < this->size(); ++i) {
            (*this)[i].setSelected(i == index);
        }
        return 0;
    }
    virtual const T& getSelected(unsigned int& index) const
    {
        for (unsigned int i = 0; i < this->size(); ++i) {
            if ((*this)[i].isSelected()) {
                index = i;
                return (*this)[i];
            }
        }
        index = 0xFFFFFFFFu;
        return nullItemCache();
    }
    virtual int setDateType(DateTypeEnum type)
    {
        m_dateType = type;
        return 0;
    }
    virtual int setTimeType(TimeTypeEnum type)
    {
        m_timeType = type;
        return 0;
    }
    virtual int sort()
    {
        std::sort(this->begin(), this->end(), &ItemCacheListT::compare);
        return 0;
    }
    virtual unsigned int sortKey() const { return m_history.empty() ? 0u : m_history.back().key; }
    virtual bool sortReverse() const { return m_history.empty() ? false : m_history.back().reverse; }
    // Moves the key to the newest place; the oldest entry makes room. A list
    // without history keeps nothing.
    virtual int pushSortHistory(unsigned int key, bool reverse)
    {
        const unsigned int capacity = sortHistoryMax();
        if (capacity == 0) {
            return 0;
        }
        for (auto it = m_history.begin(); it != m_history.end(); ++it) {
            if (it->key == key) {
                m_history.erase(it);
                break;
            }
        }
        while (m_history.size() >= capacity) {
            m_history.pop_front();
        }
        m_history.push_back(sortInfo{key, reverse});
        return 0;
    }
    virtual unsigned int sortHistoryMax() const { return 0; }
    virtual int sortCore(unsigned int, bool, const T&, const T&, bool) const { return 0; }
    virtual std::string date(const FILECACHE::FileAccessor::DateTime& value) const
    {
        return itemcache::dateText(value, static_cast<unsigned int>(m_dateType));
    }
    virtual std::string time(const FILECACHE::FileAccessor::DateTime& value) const
    {
        return itemcache::timeText(value, static_cast<unsigned int>(m_timeType));
    }
    virtual JVariant dateTime(const FILECACHE::FileAccessor::DateTime& value) const
    {
        const std::string text = date(value) + "\n" + time(value);
        return JVariant(text.c_str(), 128);
    }

    const std::deque<sortInfo>& getSortHistory() const { return m_history; }

    static bool compare(const T& a, const T& b)
    {
        const auto* list = static_cast<const ItemCacheListT*>(a.ownerList());
        if (list == nullptr) {
            return false;
        }
        if (list->m_history.empty()) {
            return list->sortCore(0, false, a, b, true) > 0;
        }
        int result = 0;
        bool primary = true;
        for (auto it = list->m_history.rbegin(); it != list->m_history.rend(); ++it) {
            result = list->sortCore(it->key, it->reverse, a, b, primary);
            primary = false;
            if (result != 0) {
                break;
            }
        }
        return result > 0;
    }

    // The item answered when nothing is selected; never handed out for
    // writing.
    static const T& nullItemCache()
    {
        static const T item;
        return item;
    }

private:
    std::deque<sortInfo> m_history;
    DateTypeEnum m_dateType;
    TimeTypeEnum m_timeType;
};

}  // namespace TAVRIN

#endif
