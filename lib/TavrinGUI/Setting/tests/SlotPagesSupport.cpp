/*
 * Puts the two slot pages on the shared test console and brings console and model to a known state
 * around each test. The holders are added on the first use and stay for the program. The pages
 * themselves are dropped before and after every test, so each test builds its own.
 */
#include "SlotPagesSupport.h"

#include "TavrinGUI/Setting/View_SettingSlotInformation.h"
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "UI/GUISystem/ViewHolder.h"

namespace slottest {

namespace {
const char* const kSlotPages[] = {"View_SettingSlotSetup", "View_SettingSlotInformation"};
}

Console& slotConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    // The console is shared by the tests, so later calls must not add the same holders again.
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingSlotSetup>(
            &c.hub, "LayerService", "View_SettingSlotSetup", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingSlotInformation>(
            &c.hub, "LayerHelp", "View_SettingSlotInformation", true));
    }
    return c;
}

bool openSlotPage(const char* view, const QMap<QString, QVariant>& options)
{
    return pagetest::openShown(slotConsole(), view, options);
}

void SlotPageTest::SetUp()
{
    c.reset();
    c.close("LayerHelp");
    c.dropViews({kSlotPages[0], kSlotPages[1]});
}

void SlotPageTest::TearDown()
{
    c.reset();
    c.close("LayerHelp");
    c.dropViews({kSlotPages[0], kSlotPages[1]});
    (void)c.set(QStringLiteral("/ConsoleStatus/GUI:0/View_SettingSlotSetup:0/Tab:0/Page:0"), JVariant(0u));
    (void)c.set(QStringLiteral("/Setup/QuickConfig:0/On:0"), JVariant(0u));
    (void)c.set(QStringLiteral("/Setup/QuickConfigWzOutput:0/On:0"), JVariant(0u));
    c.settle();
    // The model is emptied last, once the pages that read it are dropped; the destructor of the
    // member resets it once more.
    fake.reset();
}

}  // namespace slottest
