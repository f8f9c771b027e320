/*
 * Rebuilds the list of speakers from the slot-setup query and supplies the comparisons for sorting
 * it. reload() asks for the speaker count, then fills one new item per target through readData(),
 * which also passes on the owner and the version mode. Sorting enters through sortCore(), which
 * picks the device ID or the output comparison; the latter turns each channel into a rank first
 * and compares channel numbers only within the same kind of bus.
 */
#include "TavrinGUI/Setting/SlotQHSItemCacheList.h"

namespace TAVRIN {

namespace {

// Bus kinds in the order the output sort lists them.
struct CategoryRank {
    int category;
    int rank;
};
const CategoryRank kCategoryRanks[] = {{9, 0}, {10, 1}, {14, 2}, {13, 3}, {12, 4}, {11, 5}};
// The four ranks from here on lie above every bus rank, so such channels fall behind the buses:
// nothing known 996, unpatched 997, not connected 998, unlisted category 999.
const int kRankOther = 999;
const int kRankNotConnected = 998;
const int kRankUnpatched = 997;
const int kRankNothing = 996;
const int kRankLastBus = 5;

// Gives 1 when a has the lower rank and -1 when it has the higher one, the same sign as
// compareByDeviceID(). With a on category 9 (rank 0) and b on category 14 (rank 2) the result is
// 1.
int compareChannel(const SlotQHSItemCache& a, const SlotQHSItemCache& b, unsigned int channel)
{
    const int ra = SlotQHSItemCacheList::outputRank(a, channel);
    const int rb = SlotQHSItemCacheList::outputRank(b, channel);
    if (ra != rb) {
        return ra < rb ? 1 : -1;
    }
    // Equal ranks above the buses are a tie, because the channel number has no meaning for the
    // order there.
    if (ra > kRankLastBus) {
        return 0;
    }
    const int ia = a.outputChannel(channel).getId();
    const int ib = b.outputChannel(channel).getId();
    return ia == ib ? 0 : ia < ib ? 1 : -1;
}

}  // namespace

SlotQHSItemCacheList::SlotQHSItemCacheList(unsigned int count)
    : ItemCacheListT<SlotQHSItemCache>(count, DATE_MDY, TIME_24H),
      m_query(::getSlotSetupUiInterface()),
      m_versionMode(false)
{
}

JVariant SlotQHSItemCacheList::getValueFromSlot(uint32_t target, uint32_t data) const
{
    return SlotQHSItemCache::readSlot(m_query, target, data);
}

uint32_t SlotQHSItemCacheList::getSlotValueUInt32(uint32_t target, uint32_t data) const
{
    const JVariant value = getValueFromSlot(target, data);
    return value.isValid() ? value.toUInt32(nullptr) : 0u;
}

bool SlotQHSItemCacheList::getSlotValueBool(uint32_t target, uint32_t data) const
{
    return getSlotValueUInt32(target, data) != 0;
}

unsigned int SlotQHSItemCacheList::readData(SlotQHSItemCache& item, uint32_t target)
{
    item.setTarget(target);
    (void)item.reload(false);
    item.setOwnerList(this);
    item.setVersionMode(m_versionMode);
    return 0;
}

// The passed item is only reset to its default state; the speakers go into the list itself. A
// count of 0, which a failed read gives too, leaves the list empty and still returns 0.
unsigned int SlotQHSItemCacheList::reload(SlotQHSItemCache& item)
{
    item = SlotQHSItemCache();
    clear();
    unsigned int count =
        getSlotValueUInt32(SlotQHSItemCache::TARGET_ALL_SPEAKERS, SlotQHSItemCache::DATA_SPEAKER_COUNT);
    if (count == 0) {
        return 0;
    }
    // Keeps the targets within 5 to 28; a count of 30 is cut to 24, so the last one read is 5 +
    // 23.
    count = count > kMaxSpeakers ? kMaxSpeakers : count;
    reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        SlotQHSItemCache fresh;
        (void)readData(fresh, SlotQHSItemCache::TARGET_FIRST_SPEAKER + i);
        push_back(fresh);
    }
    return 0;
}

unsigned int SlotQHSItemCacheList::changeVersionMode(bool on)
{
    if (on == m_versionMode) {
        return 0;
    }
    // Set before the reload, since readData() copies this value into each new item.
    m_versionMode = on;
    SlotQHSItemCache fresh;
    return reload(fresh);
}

int SlotQHSItemCacheList::compareByDeviceID(const SlotQHSItemCache& a, const SlotQHSItemCache& b)
{
    return a.deviceID() == b.deviceID() ? 0 : a.deviceID() < b.deviceID() ? 1 : -1;
}

// The connection is tested first because reload() clears the patch state of an unconnected speaker
// to PATCH_NONE, which would otherwise rank it 996 instead of 998.
int SlotQHSItemCacheList::outputRank(const SlotQHSItemCache& item, unsigned int channel)
{
    if (!item.isConnected()) {
        return kRankNotConnected;
    }
    switch (item.patchStatus(channel)) {
    case SlotQHSItemCache::PATCH_NONE:
        return kRankNothing;
    case SlotQHSItemCache::PATCH_UNPATCHED:
        return kRankUnpatched;
    default:
        break;
    }
    const int category = item.outputChannel(channel).getCategory();
    for (const CategoryRank& row : kCategoryRanks) {
        if (row.category == category) {
            return row.rank;
        }
    }
    return kRankOther;
}

// The second channel decides only when the first one ties.
int SlotQHSItemCacheList::compareByOutput(const SlotQHSItemCache& a, const SlotQHSItemCache& b)
{
    const int first = compareChannel(a, b, 0);
    return first != 0 ? first : compareChannel(a, b, 1);
}

SlotQHSItemCacheList::SortModeEnum SlotQHSItemCacheList::getSortModeEnum() const
{
    const unsigned int key = sortKey();
    return key < 3 ? static_cast<SortModeEnum>(key) : SORT_NONE;
}

int SlotQHSItemCacheList::sortCore(unsigned int key, bool reverse, const SlotQHSItemCache& a,
                                   const SlotQHSItemCache& b, bool) const
{
    // Reversing swaps the operands, so ties stay 0 and the comparisons need no second version.
    const SlotQHSItemCache& first = reverse ? b : a;
    const SlotQHSItemCache& second = reverse ? a : b;
    switch (key) {
    case SORT_DEVICE_ID:
        return compareByDeviceID(first, second);
    case SORT_OUTPUT:
        return compareByOutput(first, second);
    default:
        return 0;
    }
}

}  // namespace TAVRIN
