/*
 * Registers the service pages, with plain recording pages for some of the pop-ups they open, on
 * the one test console, and wraps what tests do with them. Opening and dropping a page both go
 * through serviceConsole(), so the holders exist before the hub is asked for a view. ServiceTest
 * resets the console and empties the meter pool around each test, because both outlive it.
 */
#include "ServicePagesSupport.h"

#include <QPixmap>

#include "TavrinGUI/Effect/View_FxSelectType.h"
#include "TavrinGUI/Entry/IncomingViewHolder.h"
#include "TavrinGUI/Service/View_ServiceAutoMixer.h"
#include "TavrinGUI/Service/View_ServiceRack.h"
#include "TavrinGUI/Service/View_ServiceMeter.h"
#include "TavrinGUI/Service/View_ServiceMonitor.h"
#include "TavrinGUI/Service/View_ServiceRecorder.h"
#include "UI/GUISystem/ViewHolder.h"

namespace servicepages {

QString generalRight(unsigned int level, const char* right)
{
    // For example, level 3 and "Oscillator" give
    // /Security/UserAccount:0/ZQ:0/UserLevel:3/General:0/Oscillator:0.
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:%1/General:0/%2:0").arg(level).arg(right);
}

Console& serviceConsole()
{
    Console& c = Console::get();
    // The console is kept for the whole program while this function runs for each fixture and page
    // call, so the flag keeps the same view names from being added to the hub twice.
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_ServiceMeter>(
            &c.hub, "LayerService", "View_ServiceMeter", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_ServiceMonitor>(
            &c.hub, "LayerService", "View_ServiceMonitor", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<viewtest::Page>(
            &c.hub, "LayerIncoming", "View_KeyboardPFLTrim", true));
        // The automixer page itself in place of the channel pages' stand-in,
        // and a recording page for the weight keypad it opens.
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_ServiceAutoMixer>(
            &c.hub, "LayerLibrary", "View_ServiceAutoMixer", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<viewtest::Page>(
            &c.hub, "LayerLibrarySub", "View_KeyboardAutoMixerWeight", true));
        // The effect rack page (the editor registers none) and the effect
        // type selection it opens.
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_ServiceRack>(
            &c.hub, "LayerService", "View_ServiceRack", true));
        (void)c.hub.addViewHolder(
            TAVRIN::incomingHolder<TAVRIN::View_FxSelectType>(&c.hub, "LayerIncoming", "View_FxSelectType", true));
        // The editor has no recorder page: the tests give it a holder here.
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_ServiceRecorder>(
            &c.hub, "LayerService", "View_ServiceRecorder", true));
        // Added only where the hub has no holder of that name yet, so a page registered elsewhere
        // is kept.
        for (const char* popup : {"View_ConfirmRecorder", "View_KeyboardRecorder"}) {
            if (c.hub.viewHolder(QString::fromLatin1(popup)) == nullptr) {
                (void)c.hub.addViewHolder(
                    new UIWidgets::DefaultViewHolder<viewtest::Page>(&c.hub, "LayerIncoming", popup, true));
            }
        }
    }
    return c;
}

bool openPage(const char* view, const QMap<QString, QVariant>& options)
{
    return pagetest::openShown(serviceConsole(), view, options, &pagetest::kPagePlace);
}

void dropPage(const char* view)
{
    serviceConsole().dropViews({view});
}


QRect menuRect(const TAVRIN::Widget_PopupMenu& menu)
{
    using TAVRIN::Widget_PopupMenu;
    // The table lies inside the menu's margins, so its rectangle is grown by them on all four
    // sides. A menu without a table gives an empty rectangle.
    return menu.table() != nullptr ? menu.table()->geometry().adjusted(-Widget_PopupMenu::kMarginX, -Widget_PopupMenu::kMarginY,
                                                                      Widget_PopupMenu::kMarginX, Widget_PopupMenu::kMarginY)
                                   : QRect();
}

QImage grabbed(QWidget& widget)
{
    return widget.grab().toImage();
}

void ServiceTest::SetUp()
{
    // The tests of a program share one pool, so a level or held peak left behind would show on the
    // next test's meters.
    c.reset();
    (void)TAVRIN::TavrinMeterPool::getInstance().clearAllData();
}

void ServiceTest::TearDown()
{
    (void)TAVRIN::TavrinMeterPool::getInstance().clearAllData();
    c.reset();
}

}  // namespace servicepages
