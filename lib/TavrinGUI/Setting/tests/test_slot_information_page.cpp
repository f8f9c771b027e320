// The slot information pop-up on the slot-setup model: its texts and
// colours, its place, notifications and closing.
#include "SlotPagesSupport.h"

#include <thread>

#include "TavrinGUI/Setting/View_SettingSlotInformation.h"
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

using namespace slottest;
using TAVRIN::View_SettingSlotInformation;

namespace {

class SlotInformationPage : public SlotPageTest {
protected:
    // Returns null when the page does not open. ASSERT macros need a void function, so each test
    // checks the pointer itself.
    View_SettingSlotInformation* open()
    {
        if (!openSlotPage("View_SettingSlotInformation")) {
            return nullptr;
        }
        return slotPageOf<View_SettingSlotInformation>("View_SettingSlotInformation");
    }
    // A missing label gives two empty strings, so the comparison with look() fails with a readable
    // message instead of a crash. QColor::name() yields lower-case #rrggbb, and the expected
    // colours must be written the same way.
    static std::pair<QString, QString> shown(View_SettingSlotInformation* page, const char* label)
    {
        UIWidgets::PALabel* l = page->valueLabel(label);
        return l != nullptr ? std::make_pair(l->title(), l->titleColor().name()) : std::make_pair(QString(), QString());
    }
};

std::pair<QString, QString> look(const char* text, const char* colour)
{
    return {QString::fromLatin1(text), QString::fromLatin1(colour)};
}

}  // namespace

TEST_F(SlotInformationPage, ShowsTheCardsDomainStanding)
{
    // The values are set before open(), so the page shows them without any notification. Target 3
    // is the card; index 17 feeds the lock label and index 18 the AES67 label.
    fake.set(3, 19, JVariant(3u));
    fake.set(3, 21, JVariant(2u));
    fake.set(3, 20, JVariant(2u));
    fake.set(3, 17, JVariant(1u));
    fake.set(3, 18, JVariant(0u));
    View_SettingSlotInformation* page = open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(look("Domain", "#fafafa"), shown(page, "LabelStateValue"));
    EXPECT_EQ(look("Read/Write", "#fafafa"), shown(page, "LabelLocalValue"));
    EXPECT_EQ(look("Guest", "#ce1c00"), shown(page, "LabelRemoteValue"));
    EXPECT_EQ(look("Locked", "#fafafa"), shown(page, "DeviceLockValue"));
    EXPECT_EQ(look("Disable", "#fafafa"), shown(page, "LabelAES67ModeValue"));
    ASSERT_NE(nullptr, page->base());
    EXPECT_EQ(QRect(136, 65, 528, 396), page->base()->geometry());
    EXPECT_FALSE(page->isBookmarkable());

    // Codes out of range show the dashes (a failed read reads as no value,
    // the same).
    fake.set(3, 19, JVariant(4u));
    // The codes leave the range at both ends: 4 and 3 lie above it, 0 below.
    fake.set(3, 21, JVariant(3u));
    fake.set(3, 20, JVariant(0u));
    // Only index 19 is reported, yet all three labels are read again. The list checks their order
    // as well as their names.
    ASSERT_EQ(0u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", 3}, {"_eDataIndex", 19}}));
    EXPECT_EQ((QStringList{"LabelStateValue", "LabelRemoteValue", "LabelLocalValue"}), page->refreshed());
    EXPECT_EQ(look("------", "#585858"), shown(page, "LabelStateValue"));
    EXPECT_EQ(look("------", "#585858"), shown(page, "LabelLocalValue"));
    EXPECT_EQ(look("------", "#585858"), shown(page, "LabelRemoteValue"));
}

TEST_F(SlotInformationPage, NotificationsAndClosing)
{
    View_SettingSlotInformation* page = open();
    ASSERT_NE(nullptr, page);
    // The fake now holds 1 while the label still shows the old text, so the label tells whether a
    // notification led to a new read. The return value cannot, being 0 both for the ignored result
    // and for the accepted one.
    fake.set(3, 18, JVariant(1u));
    // An error result is ignored; the plain failure bit alone counts as a report.
    EXPECT_EQ(0u, page->eventNotification({{"_CallBackResult", 1}, {"_eTargetIndex", 3}, {"_eDataIndex", 18}}));
    EXPECT_EQ(look("Disable", "#fafafa"), shown(page, "LabelAES67ModeValue"));
    EXPECT_EQ(0u, page->eventNotification(
                      {{"_CallBackResult", 0x80000000u}, {"_eTargetIndex", 3}, {"_eDataIndex", 18}}));
    EXPECT_EQ(look("Enable", "#fafafa"), shown(page, "LabelAES67ModeValue"));
    // Other targets are accepted with 0 as well.
    for (unsigned int target : {4u, 7u}) {
        EXPECT_EQ(0u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", target}, {"_eDataIndex", 18}}));
    }
    // Refused with 0x80000000: an unknown target, an unknown data index, and a notification that
    // carries no target at all.
    EXPECT_EQ(0x80000000u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", 29}, {"_eDataIndex", 1}}));
    EXPECT_EQ(0x80000000u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", 3}, {"_eDataIndex", 40}}));
    EXPECT_EQ(0x80000000u, page->eventNotification({{"_CallBackResult", 0}, {"_eDataIndex", 1}}));

    UIWidgets::PAButton* close = page->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonClose"));
    ASSERT_NE(nullptr, close);
    close->press();
    close->release();
    // Queued events run before the layer is looked at, so a close that was posted has taken
    // effect.
    QCoreApplication::processEvents();
    EXPECT_NE(QStringLiteral("View_SettingSlotInformation"), c.current("LayerHelp"));
}

TEST_F(SlotInformationPage, ModelReportsReachThePopUpOverTheSlotSetupPage)
{
    ASSERT_TRUE(openSlotPage("View_SettingSlotSetup"));
    View_SettingSlotInformation* page = open();
    ASSERT_NE(nullptr, page);
    // The starting text is pinned down, so that "Locked" further down can only come from the write
    // made in the thread.
    EXPECT_EQ(look("Unlocked", "#fafafa"), shown(page, "DeviceLockValue"));
    ASSERT_TRUE(SlotModelFeed::observerTaken());
    // The card controller writes the lock and reports it from its own thread.
    std::thread model([this] {
        // The value is stored before it is reported; a page that reads on the report would
        // otherwise still find the old lock state.
        fake.set(3, 17, JVariant(1u));
        fake.report(3, 17);
    });
    // A std::thread must be joined before it is destroyed, or the program terminates. The join
    // only ends the write and the report; the label may follow later, hence the wait.
    model.join();
    EXPECT_TRUE(viewtest::waitFor([&] { return shown(page, "DeviceLockValue").first == "Locked"; }));
}
