#include "ServicePagesSupport.h"

#include <QPixmap>

#include "TavrinGUI/Service/View_ServiceMeter.h"
#include "TavrinGUI/Service/View_ServiceMonitor.h"
#include "UI/GUISystem/ViewHolder.h"

namespace servicepages {

QString generalRight(unsigned int level, const char* right)
{
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:%1/General:0/%2:0").arg(level).arg(right);
}

Console& serviceConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_ServiceMeter>(
            &c.hub, "LayerService", "View_ServiceMeter", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_ServiceMonitor>(
            &c.hub, "LayerService", "View_ServiceMonitor", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<viewtest::Page>(
            &c.hub, "LayerIncoming", "View_KeyboardPFLTrim", true));
    }
    return c;
}

bool openPage(const char* view, const QMap<QString, QVariant>& options)
{
    if (!serviceConsole().open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = serviceConsole().hub.viewHolder(QString::fromLatin1(view));
    if (holder == nullptr || holder->view() == nullptr) {
        return false;
    }
    QWidget* widget = holder->view();
    return waitFor([&] {
        serviceConsole().finishSlides();
        return widget->isVisible() && widget->pos() == QPoint(0, 46);
    });
}

void dropPage(const char* view)
{
    serviceConsole().dropViews({view});
}

void tap(UIWidgets::PAButton* button)
{
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
}

QRect menuRect(const TAVRIN::Widget_PopupMenu& menu)
{
    using TAVRIN::Widget_PopupMenu;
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
    c.reset();
    (void)TAVRIN::TavrinMeterPool::getInstance().clearAllData();
}

void ServiceTest::TearDown()
{
    (void)TAVRIN::TavrinMeterPool::getInstance().clearAllData();
    c.reset();
}

}  // namespace servicepages
