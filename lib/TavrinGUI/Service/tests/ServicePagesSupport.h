// The meter and monitor pages on the shared console of the view tests, with
// a recording page for the PFL trim keypad they open, and the meter pool
// emptied around each test.
#ifndef TAVRINGUI_SERVICE_TESTS_SERVICEPAGESSUPPORT_H
#define TAVRINGUI_SERVICE_TESTS_SERVICEPAGESSUPPORT_H

#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include <QImage>

#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PAButton.h"

namespace servicepages {

using viewtest::Console;
using viewtest::waitFor;

using pagetest::kCurrentUser;
// A user level's general right, by its node name ("MonitorDelay", "Oscillator").
QString generalRight(unsigned int level, const char* right);

// The console with these pages registered (once per program).
Console& serviceConsole();
// Opens a page at once and lets its slide end.
bool openPage(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
template <class T>
T* pageOf(const char* view)
{
    return serviceConsole().view<T>(view);
}
// Builds the page again on its next opening (for another console model).
void dropPage(const char* view);
using pagetest::tap;
// Where a pop-up menu was placed, in its view.
QRect menuRect(const TAVRIN::Widget_PopupMenu& menu);
// A picture of a widget as it paints now.
QImage grabbed(QWidget& widget);

// Every test starts and ends with an empty meter pool and the console's
// pages closed.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Console& c = serviceConsole();
};

}  // namespace servicepages

#endif
