// The list template: sort history, multi-key comparison with tie-breaks,
// selection and the date and time texts.
#include <gtest/gtest.h>

#include "TavrinGUI/Scene/ItemCacheList.h"

using TAVRIN::ItemCache;
using TAVRIN::ItemCacheListT;

namespace {

struct Row : ItemCache {
    explicit Row(void* owner = nullptr, int a = 0, int b = 0) : ItemCache(owner), a(a), b(b) {}
    int a;
    int b;
};

// Key 0 orders by a, key 1 by b, key 2 only as the newest key; others are
// undefined.
class Rows : public ItemCacheListT<Row> {
public:
    explicit Rows(unsigned int capacity = 3) : ItemCacheListT<Row>(0, DATE_MDY, TIME_24H), capacity(capacity) {}
    unsigned int sortHistoryMax() const override { return capacity; }
    // Returns 1 when x goes before y, -1 when after and 0 for a tie. Reversing swaps the operands:
    // for key 0 with x.a = 2 and y.a = 1, p is y, 1 < 2 holds, and x goes first.
    int sortCore(unsigned int key, bool reverse, const Row& x, const Row& y, bool primary) const override
    {
        const Row& p = reverse ? y : x;
        const Row& q = reverse ? x : y;
        switch (key) {
        case 0:
            return p.a < q.a ? 1 : (p.a > q.a ? -1 : 0);
        case 1:
            return p.b < q.b ? 1 : (p.b > q.b ? -1 : 0);
        case 2:
            // Larger b goes first, but only when this is the newest key; as an older key it
            // reports a tie and the walk moves on.
            return primary ? (p.b > q.b ? 1 : (p.b < q.b ? -1 : 0)) : 0;
        default:
            return static_cast<int>(kUndefinedKey);
        }
    }
    // The owner travels as a void pointer, so it is cast to the list template first; the pointer
    // read back must be of exactly that type.
    void add(int a, int b) { push_back(Row(static_cast<ItemCacheListT<Row>*>(this), a, b)); }
    std::vector<std::pair<int, int>> order() const
    {
        std::vector<std::pair<int, int>> out;
        for (const Row& r : *this) {
            out.emplace_back(r.a, r.b);
        }
        return out;
    }
    std::vector<unsigned int> keys() const
    {
        std::vector<unsigned int> out;
        for (const auto& s : getSortHistory()) {
            out.push_back(s.key);
        }
        return out;
    }
    unsigned int capacity;
};

typedef std::vector<std::pair<int, int>> Order;

}  // namespace

TEST(ItemCacheList, HistoryKeepsEachKeyOnceNewestLast)
{
    Rows rows(6);
    // An empty history reads as key 0, not reversed, which is also what sort() falls back to.
    EXPECT_EQ(0u, rows.sortKey());
    EXPECT_FALSE(rows.sortReverse());
    for (unsigned int k = 1; k <= 6; ++k) {
        EXPECT_EQ(0, rows.pushSortHistory(k, false));
    }
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 3, 4, 5, 6}), rows.keys());
    // A key already held moves to the newest place; nothing is dropped.
    (void)rows.pushSortHistory(3, true);
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 4, 5, 6, 3}), rows.keys());
    EXPECT_EQ(3u, rows.sortKey());
    EXPECT_TRUE(rows.sortReverse());
    // A seventh key drops the oldest.
    (void)rows.pushSortHistory(7, false);
    EXPECT_EQ((std::vector<unsigned int>{2, 4, 5, 6, 3, 7}), rows.keys());
}

TEST(ItemCacheList, AHistoryOfNoCapacityStoresNothing)
{
    Rows rows(0);
    // The call returns 0 even though nothing is stored.
    EXPECT_EQ(0, rows.pushSortHistory(4, true));
    EXPECT_TRUE(rows.getSortHistory().empty());
    EXPECT_EQ(0u, rows.sortKey());
    // The plain template, without an override of sortHistoryMax(), keeps no history either.
    ItemCacheListT<Row> plain(2, Rows::DATE_MDY, Rows::TIME_24H);
    (void)plain.pushSortHistory(1, false);
    EXPECT_TRUE(plain.getSortHistory().empty());
}

TEST(ItemCacheList, OlderKeysBreakTiesAndPrimaryOnlyKeysDoNot)
{
    Rows rows(4);
    rows.add(2, 1);
    rows.add(1, 2);
    rows.add(2, 0);
    rows.add(1, 1);
    // Empty history: key 0 ascending.
    (void)rows.sort();
    EXPECT_EQ(1, rows[0].a);
    EXPECT_EQ(2, rows[3].a);

    (void)rows.pushSortHistory(1, false);
    (void)rows.pushSortHistory(0, true);
    (void)rows.sort();
    // Key 0 was pushed last and reversed, so a falls from 2 to 1; within equal a, the older key 1
    // orders b upwards.
    EXPECT_EQ((Order{{2, 0}, {2, 1}, {1, 1}, {1, 2}}), rows.order());

    // Key 2 as an older entry never breaks a tie: the order by a alone
    // leaves equal a in any order, so only the a column is checked.
    (void)rows.pushSortHistory(2, false);
    (void)rows.pushSortHistory(0, false);
    (void)rows.sort();
    EXPECT_EQ(1, rows[0].a);
    EXPECT_EQ(1, rows[1].a);
    EXPECT_EQ(2, rows[2].a);

    // An undefined key ends the walk as not-before.
    (void)rows.pushSortHistory(9, false);
    // False in both directions makes the two rows equivalent, so an unknown key leaves the
    // comparison consistent for sorting.
    EXPECT_FALSE(Rows::compare(rows[0], rows[3]));
    EXPECT_FALSE(Rows::compare(rows[3], rows[0]));
}

TEST(ItemCacheList, ItemsWithoutListNeverMove)
{
    Rows rows;
    Row loose(nullptr, 1, 1);
    rows.add(5, 5);
    // By value 1 would go before 5; the missing owner alone makes this false. The next check
    // repeats the same values with an owner and gets true.
    EXPECT_FALSE(Rows::compare(loose, rows[0]));
    EXPECT_TRUE(Rows::compare(Row(static_cast<ItemCacheListT<Row>*>(&rows), 1, 1), rows[0]));
}

TEST(ItemCacheList, SelectionIsOneItemOrTheNullItem)
{
    Rows rows;
    for (int i = 0; i < 3; ++i) {
        rows.add(i, i);
    }
    // Starts at an arbitrary 7, so that the "none" index seen below must have been written by the
    // call.
    unsigned int index = 7;
    const Row& none = rows.getSelected(index);
    EXPECT_EQ(0xFFFFFFFFu, index);
    EXPECT_EQ(nullptr, none.ownerList());
    EXPECT_FALSE(none.hasUniqueID());

    (void)rows.selectItem(1);
    EXPECT_EQ(1, rows.getSelected(index).a);
    EXPECT_EQ(1u, index);
    (void)rows.selectItem(2);
    EXPECT_FALSE(rows[1].isSelected());
    (void)rows.selectItem(3);
    (void)rows.getSelected(index);
    // Index 3 is one past the last of the three rows, and selecting it clears the selection
    // instead of leaving row 2 selected.
    EXPECT_EQ(0xFFFFFFFFu, index);
}

TEST(ItemCacheList, DateAndTimeTexts)
{
    FILECACHE::FileAccessor::DateTime t;
    t.year = 2000;
    t.month = 1;
    t.day = 2;
    t.hour = 21;
    t.minute = 5;
    t.second = 7;
    struct Case {
        int date;
        int time;
        unsigned int hour;
        unsigned short year;
        const char* dateText;
        const char* timeText;
    };
    // Date types 0, 1 and 2 put month, day or year first, and the unknown 7 falls back to month
    // first. A year of 999 is padded with a blank to four places. Time type 0 is the 24-hour form;
    // 1 and the unknown 3 give the 12-hour form, where hour 0 is 12 AM, 12 is 12 PM and 21 is 9 PM
    // without a leading zero.
    const Case cases[] = {
        {0, 0, 21, 2000, "01/02/2000", "21:05:07"},  {1, 0, 23, 2000, "02/01/2000", "23:05:07"},
        {2, 1, 21, 2000, "2000/01/02", "9:05:07 PM"}, {7, 1, 0, 999, "01/02/ 999", "12:05:07 AM"},
        {0, 3, 12, 2024, "01/02/2024", "12:05:07 PM"}, {0, 1, 11, 2024, "01/02/2024", "11:05:07 AM"},
    };
    for (const Case& c : cases) {
        // A fresh list per case keeps one case's date and time types from reaching the next.
        Rows rows;
        (void)rows.setDateType(static_cast<Rows::DateTypeEnum>(c.date));
        (void)rows.setTimeType(static_cast<Rows::TimeTypeEnum>(c.time));
        t.hour = static_cast<unsigned char>(c.hour);
        t.year = c.year;
        EXPECT_EQ(c.dateText, rows.date(t));
        EXPECT_EQ(c.timeText, rows.time(t));
        EXPECT_STREQ((std::string(c.dateText) + "\n" + c.timeText).c_str(), rows.dateTime(t).toString());
    }
}
