#include "DateTimePagesSupport.h"

#include <cstdlib>
#include <ctime>

#include "TavrinGUI/Entry/IncomingViewHolder.h"
#include "TavrinGUI/Setup/View_SettingBrightness.h"
#include "TavrinGUI/Setup/View_SettingDateTime.h"
#include "TavrinGUI/Setup/View_SettingTime.h"
#include "UI/GUISystem/ViewHolder.h"

namespace timepages {

Console& timeConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(
            TAVRIN::incomingHolder<TAVRIN::View_SettingDateTime>(&c.hub, "LayerIncoming", "View_SettingDateTime", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingTime>(
            &c.hub, "LayerService", "View_SettingTime", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingBrightness>(
            &c.hub, "LayerService", "View_SettingBrightness", true));
    }
    return c;
}

bool openPage(const char* view, const QMap<QString, QVariant>& options)
{
    return pagetest::openShown(timeConsole(), view, options, &pagetest::kPagePlace);
}

void dropPage(const char* view)
{
    pagetest::dropBuilt(timeConsole(), view);
}


FixedZone::FixedZone()
{
    const char* tz = std::getenv("TZ");
    m_had = tz != nullptr;
    m_saved = tz != nullptr ? tz : "";
    (void)setenv("TZ", "UTC", 1);
    tzset();
}

FixedZone::~FixedZone()
{
    if (m_had) {
        (void)setenv("TZ", m_saved.c_str(), 1);
    } else {
        (void)unsetenv("TZ");
    }
    tzset();
}

}  // namespace timepages
