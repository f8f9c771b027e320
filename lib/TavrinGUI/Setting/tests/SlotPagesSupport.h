// The slot pages on the shared console of the view tests, holders of this
// program's own (the editor registers none), and the slot-setup model the
// pages read, fed by each test and emptied around it.
#ifndef TAVRINGUI_SETTING_TESTS_SLOTPAGESSUPPORT_H
#define TAVRINGUI_SETTING_TESTS_SLOTPAGESSUPPORT_H

#include "SlotModelFeed.h"
#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

namespace slottest {

using viewtest::Console;
using pagetest::tap;

Console& slotConsole();
// Opens a page at once and lets its slide end.
bool openSlotPage(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
template <class T>
T* slotPageOf(const char* view)
{
    return slotConsole().view<T>(view);
}

// Every test starts with an empty model, the pages closed and dropped (a page
// keeps the query it found when it was made).
class SlotPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Console& c = slotConsole();
    SlotModelFeed fake;
};

}  // namespace slottest

#endif
