#include "TavrinGUI/Entry/RecorderItemCacheList.h"

#include <atomic>

namespace TAVRIN {

namespace {

std::atomic<RecorderItemCacheList*> g_instance{nullptr};

}  // namespace

RecorderItemCacheList::~RecorderItemCacheList()
{
    RecorderItemCacheList* self = this;
    (void)g_instance.compare_exchange_strong(self, nullptr);
}

RecorderItemCacheList* RecorderItemCacheList::getInstancePtr()
{
    return g_instance.load();
}

void RecorderItemCacheList::setInstancePtr(RecorderItemCacheList* list)
{
    g_instance.store(list);
}

}  // namespace TAVRIN
