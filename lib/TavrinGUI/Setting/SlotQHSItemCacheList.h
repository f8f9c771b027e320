// The powered speakers the Dante card lists, rebuilt from the slot-setup
// query on request and sorted by device ID or by the console outputs that
// feed them, the last three sort keys deciding in turn.
#ifndef TAVRINGUI_SETTING_SLOTQHSITEMCACHELIST_H
#define TAVRINGUI_SETTING_SLOTQHSITEMCACHELIST_H

#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/Setting/SlotQHSItemCache.h"

namespace TAVRIN {

class SlotQHSItemCacheList : public ItemCacheListT<SlotQHSItemCache> {
public:
    enum SortModeEnum : unsigned int { SORT_NONE = 0, SORT_DEVICE_ID = 1, SORT_OUTPUT = 2 };
    static const unsigned int kMaxSpeakers = 24;

    explicit SlotQHSItemCacheList(unsigned int count);
    ~SlotQHSItemCacheList() override {}

    JVariant getValueFromSlot(uint32_t target, uint32_t data) const;
    uint32_t getSlotValueUInt32(uint32_t target, uint32_t data) const;
    bool getSlotValueBool(uint32_t target, uint32_t data) const;

    unsigned int readData(SlotQHSItemCache& item, uint32_t target);
    unsigned int reload(SlotQHSItemCache& item);
    unsigned int changeVersionMode(bool on);
    bool versionMode() const { return m_versionMode; }

    static int compareByDeviceID(const SlotQHSItemCache& a, const SlotQHSItemCache& b);
    static int compareByOutput(const SlotQHSItemCache& a, const SlotQHSItemCache& b);
    // Where one receive channel of a speaker ranks in the output order.
    static int outputRank(const SlotQHSItemCache& item, unsigned int channel);
    SortModeEnum getSortModeEnum() const;

    unsigned int sortHistoryMax() const override { return 3; }
    int sortCore(unsigned int key, bool reverse, const SlotQHSItemCache& a, const SlotQHSItemCache& b,
                 bool primary) const override;

private:
    SlotQHSItemCache::SlotQuery* m_query;
    bool m_versionMode;
};

}  // namespace TAVRIN

#endif
