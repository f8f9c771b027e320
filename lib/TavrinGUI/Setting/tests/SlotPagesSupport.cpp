#include "SlotPagesSupport.h"

#include "TavrinGUI/Setting/View_SettingSlotInformation.h"
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "UI/GUISystem/ViewHolder.h"

namespace slottest {

namespace {
const char* const kPages[] = {"View_SettingSlotSetup", "View_SettingSlotInformation"};
}

Console& slotConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingSlotSetup>(
            &c.hub, "LayerService", "View_SettingSlotSetup", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingSlotInformation>(
            &c.hub, "LayerHelp", "View_SettingSlotInformation", true));
    }
    return c;
}

bool openPage(const char* view, const QMap<QString, QVariant>& options)
{
    if (!slotConsole().open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = slotConsole().hub.viewHolder(QString::fromLatin1(view));
    if (holder == nullptr || holder->view() == nullptr) {
        return false;
    }
    QWidget* widget = holder->view();
    return viewtest::waitFor([&] {
        slotConsole().finishSlides();
        return widget->isVisible();
    });
}

void SlotPageTest::SetUp()
{
    c.reset();
    c.close("LayerHelp");
    c.dropViews({kPages[0], kPages[1]});
}

void SlotPageTest::TearDown()
{
    c.reset();
    c.close("LayerHelp");
    c.dropViews({kPages[0], kPages[1]});
    (void)c.set(QStringLiteral("/ConsoleStatus/GUI:0/View_SettingSlotSetup:0/Tab:0/Page:0"), JVariant(0u));
    (void)c.set(QStringLiteral("/Setup/QuickConfig:0/On:0"), JVariant(0u));
    (void)c.set(QStringLiteral("/Setup/QuickConfigWzOutput:0/On:0"), JVariant(0u));
    c.settle();
    fake.reset();
}

}  // namespace slottest
