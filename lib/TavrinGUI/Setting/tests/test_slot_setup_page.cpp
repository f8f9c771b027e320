// The slot setup page against the slot-setup fake: tabs and their option,
// the card's reads, the Dante domain, notifications and the notifier.
#include "SlotPagesSupport.h"

#include <thread>

#include "TavrinGUI/Setting/SlotSetupNotifier.h"
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "UI/GUIWidget/PABase.h"

using namespace slottest;
using TAVRIN::SlotSetupNotifier;
using TAVRIN::View_SettingSlotSetup;

namespace {

const char* const kTab = "/ConsoleStatus/GUI:0/View_SettingSlotSetup:0/Tab:0/Page:0";
const char* const kQuickConfig = "/Setup/QuickConfig:0/On:0";


// Builds the map that eventNotification takes for one changed entry. A result of 0 means success;
// a test passes another value to play a failed report. The notifier's own dataNotification is
// compared with this map as a whole.
QMap<QString, QVariant> dataChanged(unsigned int target, unsigned int data, unsigned int result = 0)
{
    return QMap<QString, QVariant>{{"_CallBackResult", result}, {"_eTargetIndex", target}, {"_eDataIndex", data}};
}

class SlotSetupPage : public SlotPageTest {
protected:
    // Null when the page does not open, so callers assert on it first. The console is settled
    // before the page is handed out.
    View_SettingSlotSetup* open(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        if (!openSlotPage("View_SettingSlotSetup", options)) {
            return nullptr;
        }
        c.settle();
        return slotPageOf<View_SettingSlotSetup>("View_SettingSlotSetup");
    }
    // A name that finds no widget also counts as not shown. Both names used here are expected
    // shown at one point and hidden at another, so a false answer does come from visibility.
    // isVisibleTo leaves out whether the page itself is on screen.
    bool shown(View_SettingSlotSetup* page, const char* name)
    {
        QWidget* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
        return widget != nullptr && widget->isVisibleTo(page);
    }
};

}  // namespace

TEST_F(SlotSetupPage, TabOptionAndPageParameterChooseTheTab)
{
    // Tabs run from 0 to 3. An option of 7 opens the first tab and leaves the parameter at 0.
    View_SettingSlotSetup* page = open({{"_TabPage", 7}});
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(View_SettingSlotSetup::UNIT_QVI1, page->currentUnit());
    EXPECT_EQ(0u, c.get(kTab).toUInt32(nullptr));
    // Text that is no number is refused and the tab stays as it was.
    EXPECT_EQ(0x80000000u, page->setOpenOption({{"_TabPage", "two"}}));
    EXPECT_EQ(View_SettingSlotSetup::UNIT_QVI1, page->currentUnit());

    // Written to the parameter, a number too high goes to the last tab instead: 5 shows the
    // speaker tab, where 7 as an option gave the first.
    ASSERT_EQ(0u, c.set(kTab, JVariant(5u)));
    c.settle();
    EXPECT_EQ(View_SettingSlotSetup::UNIT_QHS, page->currentUnit());
    EXPECT_TRUE(shown(page, "BaseListArea"));
    EXPECT_FALSE(shown(page, "BaseQVIInfoPane"));
    ASSERT_EQ(0u, page->setOpenOption({{"_TabPage", 2}}));
    c.settle();
    EXPECT_EQ(View_SettingSlotSetup::UNIT_QVI3, page->currentUnit());
    EXPECT_TRUE(shown(page, "BaseQVIInfoPane"));
    EXPECT_FALSE(shown(page, "BaseListArea"));

    // The tabs stand side by side and write their own number.
    for (unsigned int t = 0; t < 4; ++t) {
        // The left edges come to 187, 293, 399 and 505, each button starting where the one before
        // ends.
        ASSERT_NE(nullptr, page->unitButton(t)) << t;
        EXPECT_EQ(QRect(187 + 106 * t, 57, 106, 42), page->unitButton(t)->geometry());
    }
    tap(page->unitButton(1));
    c.settle();
    EXPECT_EQ(1u, c.get(kTab).toUInt32(nullptr));
    EXPECT_EQ(View_SettingSlotSetup::UNIT_QVI2, page->currentUnit());
    EXPECT_TRUE(page->unitButton(1)->isOnState());
    EXPECT_FALSE(page->unitButton(0)->isOnState());

    QString title;
    EXPECT_EQ(0u, page->getBookmarkTitle(title));
    EXPECT_EQ(QStringLiteral("SLOT SETUP"), title);
    QMap<QString, QVariant> bookmark;
    EXPECT_EQ(0u, page->getBookmarkOptions(bookmark));
    // The bookmark uses the same key that setOpenOption reads, so it can be handed back to open
    // the same tab.
    EXPECT_EQ(1u, bookmark.value("_TabPage").toUInt());
}

TEST_F(SlotSetupPage, CardReadsClampAndAnyFailureReadsAsNothing)
{
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    struct Case {
        unsigned int data;
        unsigned int stored;
        unsigned int read;
    };
    // The model's card type before the card controller has told one.
    EXPECT_EQ(0u, page->getZQCardType());
    EXPECT_EQ(QStringLiteral("No Card"), View_SettingSlotSetup::cardName(page->getZQCardType()));
    // The getters read the feed when called: no notification is sent in this test, yet each
    // accepted value is seen.
    fake.set(3, 0, JVariant(1u));
    EXPECT_EQ(1u, page->getZQCardType());
    EXPECT_EQ(QStringLiteral("HL12-R"), View_SettingSlotSetup::cardName(1));
    EXPECT_EQ(QStringLiteral("Unknown"), View_SettingSlotSetup::cardName(2));
    // 4 reads back as 0; of the states tried, 2 and 3 count as enrolled.
    fake.set(3, 19, JVariant(4u));
    EXPECT_EQ(0u, page->getDDMState());
    EXPECT_FALSE(page->isParticipatedDanteDomain());
    for (unsigned int state : {2u, 3u}) {
        fake.set(3, 19, JVariant(state));
        EXPECT_TRUE(page->isParticipatedDanteDomain()) << state;
    }
    fake.set(1, 12, JVariant(11u));
    EXPECT_EQ(11u, page->getQVISystemLedStatus(1));
    // The model keeps no code the LED does not have.
    fake.set(1, 12, JVariant(0x1234u));
    EXPECT_EQ(11u, page->getQVISystemLedStatus(1));
}

TEST_F(SlotSetupPage, EnrolledInADanteDomainQuickConfigIsRefusedAndWarned)
{
    fake.set(3, 19, JVariant(3u));
    View_SettingSlotSetup* page = open();
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->quickConfigButton());
    EXPECT_FALSE(page->quickConfigButton()->isEnabled());
    EXPECT_FALSE(page->withOutputButton()->isEnabled());
    c.warnings.clear();
    // The disabled button still answers a tap: it gives the warning and leaves the parameter at 0.
    tap(page->quickConfigButton());
    c.settle();
    EXPECT_EQ(0u, c.get(kQuickConfig).toUInt32(nullptr));
    EXPECT_EQ(QStringList{"WMID_DANTE_QUICKCONFIG_DISABLED"}, c.warnings.ids);

    // Out of the domain the key writes; with Quick Config on, "with OUTPUT"
    // cannot change.
    fake.set(3, 19, JVariant(1u));
    // The report makes the page read the state again and enable both buttons.
    ASSERT_EQ(0u, page->eventNotification(dataChanged(3, 19)));
    EXPECT_TRUE(page->quickConfigButton()->isEnabled());
    EXPECT_TRUE(page->withOutputButton()->isEnabled());
    c.warnings.clear();
    tap(page->quickConfigButton());
    c.settle();
    EXPECT_EQ(1u, c.get(kQuickConfig).toUInt32(nullptr));
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    EXPECT_FALSE(page->withOutputButton()->isEnabled());
}

TEST_F(SlotSetupPage, NotificationsActOnTheShownTabAndRefuseBadIndices)
{
    View_SettingSlotSetup* page = open({{"_TabPage", 0}});
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->aes67Badge(1));
    EXPECT_FALSE(page->aes67Badge(1)->isVisibleTo(page));
    fake.set(1, 18, JVariant(1u));
    // A report of "something failed" is not a data change.
    EXPECT_EQ(0u, page->eventNotification(dataChanged(1, 18, 1)));
    // The feed already holds 1 here, so it is the report's result of 1, not the data, that keeps
    // the badge hidden.
    EXPECT_FALSE(page->aes67Badge(1)->isVisibleTo(page));
    // Rack #2 while rack #1 is shown: its AES67 badge follows.
    EXPECT_EQ(0u, page->eventNotification(dataChanged(1, 18)));
    EXPECT_TRUE(page->aes67Badge(1)->isVisibleTo(page));

    // The speakers end at target 28, the last of 24 counted from 5, so 29 is out of range. Index
    // 40 is refused too, and so is a map that lacks _eDataIndex, rather than taking the missing
    // index as 0.
    EXPECT_EQ(0x80000000u, page->eventNotification(dataChanged(29, 0)));
    EXPECT_EQ(0x80000000u, page->eventNotification(dataChanged(0, 40)));
    EXPECT_EQ(0x80000000u, page->eventNotification({{"_CallBackResult", 0}, {"_eTargetIndex", 0}}));

    ASSERT_NE(nullptr, page->informationButton());
    EXPECT_FALSE(page->informationButton()->isVisibleTo(page));
    fake.set(3, 0, JVariant(1u));
    EXPECT_EQ(0u, page->eventNotification(dataChanged(3, 0)));
    EXPECT_TRUE(page->informationButton()->isVisibleTo(page));
    c.hub.requests.clear();
    tap(page->informationButton());
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_SettingSlotInformation"));
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->posted);
    EXPECT_TRUE(request->options.isEmpty());
}

TEST_F(SlotSetupPage, ModelReportsReachTheOpenPageOnTheGuiThread)
{
    // 4 is the target that stands for the speakers as a whole, the one whose record holds their
    // count.
    EXPECT_EQ((QMap<QString, QVariant>{{"_ChangedQHSDevice", 4u}}), SlotSetupNotifier::deviceNotification());
    EXPECT_EQ(dataChanged(2, 18), SlotSetupNotifier::dataNotification(2, 18));

    View_SettingSlotSetup* page = open({{"_TabPage", 0}});
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->notifier().isAttached());
    EXPECT_TRUE(SlotModelFeed::observerTaken());
    // The rack module writes the rack's record and reports from its thread.
    std::thread model([this] {
        fake.set(2, 18, JVariant(1u));
        // Runs on the worker thread, so the badge can follow only after the report has crossed to
        // the GUI thread; hence the wait below instead of a direct check.
        fake.report(2, 18);
    });
    // Joined before the wait, as the thread uses this fixture and a std::thread still joinable
    // when destroyed ends the program.
    model.join();
    EXPECT_TRUE(viewtest::waitFor([&] { return page->aes67Badge(2)->isVisibleTo(page); }));

    c.close("LayerService");
    // The page is still read after its layer has closed: closing has to detach the notifier and
    // free the observer's place without waiting for the page's destructor.
    EXPECT_FALSE(page->notifier().isAttached());
    EXPECT_FALSE(SlotModelFeed::observerTaken());
}

TEST_F(SlotSetupPage, AChangedSetOfSpeakersReachesTheSpeakerTabAsOneDeviceReport)
{
    fake.speaker(5, "QHS24-E", 1, TAVRIN::TavrinChInfo(9, 0, false), TAVRIN::TavrinChInfo(-1, -1, false));
    View_SettingSlotSetup* page = open({{"_TabPage", 3}});
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1u, page->speakerList().size());
    // A second speaker comes: the model holds it back from the list until
    // the page, told of the change, re-lists.
    fake.autoList = false;
    std::thread model([this] {
        fake.speaker(6, "QHS30-E", 2, TAVRIN::TavrinChInfo(9, 1, false), TAVRIN::TavrinChInfo(-1, -1, false));
        // The report names the speakers' shared target with data index 0, not the index of the
        // count, and is enough to make the page list again.
        fake.report(4, 0);
    });
    model.join();
    EXPECT_TRUE(viewtest::waitFor([&] { return page->speakerList().size() == 2u; }));
    JVariant count;
    ASSERT_EQ(0u, SlotModelFeed::query().GetSlotSetupData(SLOT_TARGET_QHS_ALL, SLOT_DATA_DEVICE_COUNT, count));
    EXPECT_EQ(2u, count.toUInt32());
}

namespace {

// The few answers the model does not give here: a plain failure (0x80000000
// has none of the low 31 bits set) and a refusal that left a value behind.
class FailingQuery : public ISlotSetupUiInfo_HL12R {
public:
    // Leaves 1 in out whatever the result, so a caller that looks at the value alone would take a
    // refusal for data.
    uint32_t GetSlotSetupData(ESlotSetupDataTargetIndex, ESlotSetupDataDataIndex, JVariant& out) const override
    {
        out = JVariant(1u);
        return result;
    }
    uint32_t SetIdentify(ESlotSetupDataTargetIndex, unsigned char) override { return 0x80000000u; }
    uint32_t SetMute(ESlotSetupDataTargetIndex, unsigned char) override { return 0x80000000u; }
    uint32_t AcceptDeviceChange(ESlotSetupDataTargetIndex) override { return 0x80000000u; }
    uint32_t SetMeterEvent(unsigned char) override { return 0x80000000u; }
    uint32_t EntryCallback(IDataChangedObserver&) override { return 0x80000000u; }
    uint32_t ClearCallback(IDataChangedObserver&) override { return 0x80000000u; }
    uint32_t result = 0;
};

}  // namespace

TEST(SlotQueryRead, AnyResultButSuccessIsNoValueWhateverTheQueryLeft)
{
    FailingQuery query;
    // With result 0 the 1 comes through, which shows that the empty reads below follow from the
    // result.
    EXPECT_EQ(1u, TAVRIN::SlotQHSItemCache::readSlot(&query, 3, 0).toUInt32());
    // 0x80000000 is the case that catches a check of the low bits: masked with 0x7FFFFFFF it is 0,
    // like success.
    for (uint32_t result : {0x80000000u, 0x80000001u, 0x80000004u, 0x80000005u}) {
        query.result = result;
        EXPECT_FALSE(TAVRIN::SlotQHSItemCache::readSlot(&query, 3, 0).isValid()) << std::hex << result;
    }
    EXPECT_FALSE(TAVRIN::SlotQHSItemCache::readSlot(nullptr, 3, 0).isValid());
}
