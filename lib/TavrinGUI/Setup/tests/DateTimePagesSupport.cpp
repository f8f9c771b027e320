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
    if (!timeConsole().open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = timeConsole().hub.viewHolder(QString::fromLatin1(view));
    if (holder == nullptr || holder->view() == nullptr) {
        return false;
    }
    QWidget* widget = holder->view();
    return waitFor([&] {
        timeConsole().finishSlides();
        return widget->isVisible() && widget->pos() == QPoint(0, 46);
    });
}

void dropPage(const char* view)
{
    Console& c = timeConsole();
    c.hub.forgetFocusedView();
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
    if (holder != nullptr && holder->view() != nullptr) {
        (void)c.hub.sendCloseViewEvent(holder->viewInfo().getLayerName(), QString::fromLatin1(view), false);
        delete holder->view();
    }
}

void tap(UIWidgets::PAButton* button)
{
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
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
