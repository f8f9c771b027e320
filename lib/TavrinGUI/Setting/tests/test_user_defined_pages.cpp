// The user-defined controls page and its assignment pop-ups on the shared
// console of the view tests.
#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include <QCoreApplication>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Setting/View_SettingUserDefined.h"
#include "TavrinGUI/Setting/View_SettingUserDefinedFootSwitch.h"
#include "TavrinGUI/Setting/View_SettingUserDefinedKey.h"
#include "TavrinGUI/Setting/View_SettingUserDefinedKnob.h"
#include "TavrinGUI/Widget_Picker.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUISystem/ViewHolder.h"

namespace {

using TAVRIN::View_SettingUserDefined;
using TAVRIN::View_SettingUserDefinedCore;
using TAVRIN::View_SettingUserDefinedFootSwitch;
using TAVRIN::View_SettingUserDefinedKey;
using TAVRIN::View_SettingUserDefinedKnob;
using viewtest::Console;

// The current tab is kept at this address. The page writes it when opened with a tab option and
// follows it when it is changed from elsewhere.
const char* const kTabPage = "/ConsoleStatus/GUI:0/View_SettingUserDefined:0/Tab:0/Page:0";
// Selects which bank of keys is active. A key index passed to the pop-up counts within this bank.
const char* const kKeyBank = "/ConsoleSetup/UserDefinedKeys:0/BankSelect:0";
using pagetest::kCurrentUser;
// The page itself comes first, then its three pop-ups. The gallery test opens them in this order,
// so the page is already open when the pop-ups come.
const char* const kPages[] = {"View_SettingUserDefined", "View_SettingUserDefinedKey", "View_SettingUserDefinedKnob",
                              "View_SettingUserDefinedFootSwitch"};

// Returns the shared console with the four views registered. The page lives on LayerService and
// the pop-ups on LayerIncoming, which is why the tests close layers by these names.
Console& pagesConsole()
{
    Console& c = Console::get();
    // The console outlives the single test and this function runs for every fixture, so the flag
    // keeps the views from being registered again.
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<View_SettingUserDefined>(
            &c.hub, "LayerService", "View_SettingUserDefined", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<View_SettingUserDefinedKey>(
            &c.hub, "LayerIncoming", "View_SettingUserDefinedKey", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<View_SettingUserDefinedKnob>(
            &c.hub, "LayerIncoming", "View_SettingUserDefinedKnob", true));
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<View_SettingUserDefinedFootSwitch>(
            &c.hub, "LayerIncoming", "View_SettingUserDefinedFootSwitch", true));
    }
    return c;
}

// The length is passed along with the bytes, so it counts UTF-8 bytes and not characters, without
// a terminator. "B07" gives 3, and an empty string gives a value of length 0.
JVariant textValue(const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    return JVariant(bytes.constData(), static_cast<unsigned int>(bytes.size()));
}

using pagetest::textOf;

// Banks and keys count from 0: bank 1, key 3, "Function" gives
// /ConsoleSetup/UserDefinedKeys:0/Bank:1/Key:3/Function:0.
QString keyAddress(unsigned int bank, unsigned int key, const char* field)
{
    return QStringLiteral("/ConsoleSetup/UserDefinedKeys:0/Bank:%1/Key:%2/%3:0").arg(bank).arg(key).arg(field);
}

// True means the view is really visible and not merely requested. A refused opening, an unknown
// holder or a missing widget gives false.
bool openShown(Console& c, const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
{
    if (!c.open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
    QWidget* widget = holder != nullptr ? holder->view() : nullptr;
    // The slides are finished anew on every poll, since an animation may begin only after the
    // waiting has started.
    return widget != nullptr && viewtest::waitFor([&] {
               c.finishSlides();
               return widget->isVisible();
           });
}

// Every test begins with bank 0, user 0 and all assignments empty, so each one stores just the
// fields it is about.
class UserDefinedPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        (void)c.set(QString::fromLatin1(kKeyBank), JVariant(0u));
        (void)c.set(QString::fromLatin1(kCurrentUser), JVariant(0u));
        // 2 banks of 6 keys with 4 fields each, 48 values in all. A test that uses a key beyond
        // these ranges would have to clear it itself.
        for (unsigned int bank = 0; bank < 2; ++bank) {
            for (unsigned int key = 0; key < 6; ++key) {
                for (const char* field : {"Function", "Parameter1", "Parameter2", "Option"}) {
                    (void)c.set(keyAddress(bank, key, field), textValue(QString()));
                }
            }
        }
        c.settle();
    }
    // The bank and the user are put back here. The assignments are left as they are, because the
    // next SetUp() empties them.
    void TearDown() override
    {
        (void)c.set(QString::fromLatin1(kKeyBank), JVariant(0u));
        (void)c.set(QString::fromLatin1(kCurrentUser), JVariant(0u));
        c.reset();
    }
    // The initializer registers the views while the fixture is being built, so SetUp() can already
    // rely on them.
    Console& c = pagesConsole();
};

TEST_F(UserDefinedPages, TheTabPageOptionChoosesThePanels)
{
    ASSERT_TRUE(openShown(c, "View_SettingUserDefined", {{QStringLiteral("_TabPage"), 1u}}));
    auto* page = c.view<View_SettingUserDefined>("View_SettingUserDefined");
    ASSERT_NE(nullptr, page);
    // The option is also written to the model, so the stored tab and the page's own idea of it
    // must agree.
    EXPECT_EQ(1u, c.get(QString::fromLatin1(kTabPage)).toUInt32());
    EXPECT_EQ(1u, page->currentTabPage());
    ASSERT_NE(nullptr, page->knobPanel());
    EXPECT_TRUE(page->knobPanel()->isVisible());
    EXPECT_FALSE(page->keyPanel()->isVisible());
    QString title;
    (void)page->getBookmarkTitle(title);
    // The bookmark title follows the visible tab, not the page as a whole.
    EXPECT_EQ(QStringLiteral("USER DEFINED KNOBS"), title);
    c.close("LayerService");
    // Opened without the option, the page stays on the knobs it showed last. The old pointer is
    // used again, so the view has to survive the closing of its layer.
    ASSERT_TRUE(openShown(c, "View_SettingUserDefined"));
    EXPECT_TRUE(page->knobPanel()->isVisible());
    (void)c.set(QString::fromLatin1(kTabPage), JVariant(0u));
    c.settle();
    EXPECT_TRUE(page->keyPanel()->isVisible());
}

TEST_F(UserDefinedPages, PanelsShowTheStoredAssignment)
{
    (void)c.set(keyAddress(0, 1, "Function"), textValue("SCENE"));
    (void)c.set(keyAddress(0, 1, "Parameter1"), textValue("D RECALL STORE"));
    (void)c.set(keyAddress(0, 1, "Parameter2"), textValue("B07"));
    (void)c.set(keyAddress(0, 2, "Function"), textValue("BOGUS"));
    (void)c.set(QString::fromLatin1(kTabPage), JVariant(0u));
    // The assignments are stored before the opening, so this checks what the page reads when it
    // opens, not how it follows later changes.
    ASSERT_TRUE(openShown(c, "View_SettingUserDefined"));
    auto* page = c.view<View_SettingUserDefined>("View_SettingUserDefined");
    ASSERT_NE(nullptr, page);
    (void)page->grab();
    auto label = [&](unsigned int tag) {
        auto* widget = qobject_cast<UIWidgets::PALabel*>(page->keyPanel()->findChildByTag(tag, 0xFFFFFFFFu));
        return widget != nullptr ? widget->title() : QStringLiteral("<none>");
    };
    // Key 1 has its function at tag 27, its first parameter at 33 and its second at 39, six apart;
    // key 2 follows at 28 and 34. Stored words are turned into display names, so "D RECALL STORE"
    // appears as "Direct Recall/Store", while "B07" is shown as it is.
    EXPECT_EQ(QStringLiteral("Scene"), label(27));
    EXPECT_EQ(QStringLiteral("Direct Recall/Store"), label(33));
    EXPECT_EQ(QStringLiteral("B07"), label(39));
    // "BOGUS" matches no known function. The key then reads as unassigned, and its parameter label
    // stays empty.
    EXPECT_EQ(QStringLiteral("No Assign"), label(28));
    EXPECT_EQ(QString(), label(34));
}

TEST_F(UserDefinedPages, ATouchOpensThePopUpOnlyWithTheRight)
{
    ASSERT_TRUE(openShown(c, "View_SettingUserDefined", {{QStringLiteral("_TabPage"), 0u}}));
    auto* page = c.view<View_SettingUserDefined>("View_SettingUserDefined");
    auto* button = qobject_cast<UIWidgets::PAButton*>(page->keyPanel()->findChildByTag(11, 0xFFFFFFFFu));
    ASSERT_NE(nullptr, button);
    c.hub.requests.clear();
    // Calls the button's release handler directly. The button with tag 11 stands for key index 3,
    // which is what the pop-up must receive.
    page->releaseButtonSetup(button);
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_SettingUserDefinedKey"));
    ASSERT_NE(nullptr, request);
    EXPECT_EQ(3u, request->options.value(QStringLiteral("_Index")).toUInt());
    // A user without the right is told so, and nothing opens.
    const QString right = QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/UserDefinedControls:0");
    (void)c.set(right, JVariant(0));
    (void)c.set(QString::fromLatin1(kCurrentUser), JVariant(2u));
    // The new user and the withdrawn right have to take effect before the button is released
    // again.
    c.settle();
    // Both records are emptied, because the first half of the test already left a request for this
    // same pop-up.
    c.hub.requests.clear();
    c.warnings.clear();
    page->releaseButtonSetup(button);
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_PERMISSION_DENIED")));
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_SettingUserDefinedKey")));
    (void)c.set(right, JVariant(1));
}

TEST_F(UserDefinedPages, KeyDInBankOneEditsItsOwnAssignment)
{
    (void)c.set(QString::fromLatin1(kKeyBank), JVariant(1u));
    (void)c.set(keyAddress(1, 3, "Function"), textValue("EQ"));
    (void)c.set(keyAddress(1, 3, "Parameter1"), textValue("BAND SELECT"));
    (void)c.set(keyAddress(1, 3, "Parameter2"), textValue("Low-Mid"));
    (void)c.set(keyAddress(1, 3, "Option"), textValue("kept"));
    c.settle();
    // The index says 3 but not which bank. The pop-up takes the bank from the selector, which was
    // set to 1 above.
    ASSERT_TRUE(openShown(c, "View_SettingUserDefinedKey", {{QStringLiteral("_Index"), 3u}}));
    auto* popup = c.view<View_SettingUserDefinedKey>("View_SettingUserDefinedKey");
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(3u, popup->controlIndex());
    // The stored texts are turned into picker positions: "EQ" is 7, "BAND SELECT" 0 and "Low-Mid"
    // 3. The expectations depend on the order of the lists, so a new entry placed before one of
    // these shifts its number.
    EXPECT_EQ(7, popup->selectedFunc());
    EXPECT_EQ(0, popup->selectedParam1());
    EXPECT_EQ(3, popup->selectedParam2());
    ASSERT_NE(nullptr, popup->modelData(2));
    // The address proves that the pop-up is bound to bank 1 and not to the same key in bank 0.
    EXPECT_EQ(keyAddress(1, 3, "Function"), QString::fromLatin1(popup->modelData(2)->address(nullptr)));
    auto* header = qobject_cast<UIWidgets::PALabel*>(popup->findChildByTag(1, 0xFFFFFFFFu));
    ASSERT_NE(nullptr, header);
    // The header is a picture named after the key's letter: index 3 is D, counting from A at 0.
    EXPECT_EQ(QStringLiteral(":/Setting/UserDefined/ud_keys_title_d"), header->title());
    ASSERT_EQ(0u, popup->setFocusedPicker(popup->pickerParam1()));
    // The bar follows the focused picker sideways, starting 9 pixels to its left, at a height of
    // 117.
    EXPECT_EQ(popup->pickerParam1()->x() - 9, popup->focusBar()->x());
    EXPECT_EQ(117, popup->focusBar()->y());

    // OK without a change writes nothing: the option stays.
    ASSERT_EQ(0u, popup->confirm());
    c.settle();
    // The option is the telling field: the pickers do not show it, so a needless write on OK would
    // lose it unnoticed.
    EXPECT_EQ(QStringLiteral("kept"), textOf(c.get(keyAddress(1, 3, "Option"))));
    EXPECT_EQ(QStringLiteral("Low-Mid"), textOf(c.get(keyAddress(1, 3, "Parameter2"))));
    // The same key in bank 0 is still empty, so nothing was written to the wrong bank.
    EXPECT_EQ(QString(), textOf(c.get(keyAddress(0, 3, "Function"))));
}

TEST_F(UserDefinedPages, OkWritesOnlyWhatTheUserChanged)
{
    (void)c.set(keyAddress(0, 0, "Function"), textValue("FUTURE FUNCTION"));
    (void)c.set(keyAddress(0, 0, "Option"), textValue("Meter:View_ServiceMeter"));
    c.settle();
    ASSERT_TRUE(openShown(c, "View_SettingUserDefinedKey", {{QStringLiteral("_Index"), 0u}}));
    auto* popup = c.view<View_SettingUserDefinedKey>("View_SettingUserDefinedKey");
    ASSERT_NE(nullptr, popup);
    // A function the pop-up does not know is shown as entry 0. OK must not store that entry, since
    // the user never picked it; the unknown name and its option both have to survive.
    EXPECT_EQ(0, popup->selectedFunc());
    ASSERT_EQ(0u, popup->confirm());
    c.settle();
    EXPECT_EQ(QStringLiteral("FUTURE FUNCTION"), textOf(c.get(keyAddress(0, 0, "Function"))));
    EXPECT_EQ(QStringLiteral("Meter:View_ServiceMeter"), textOf(c.get(keyAddress(0, 0, "Option"))));

    // Lets the first pop-up finish sliding out before the same view is opened again.
    c.finishSlides();
    ASSERT_TRUE(openShown(c, "View_SettingUserDefinedKey", {{QStringLiteral("_Index"), 0u}}));
    // The function comes first because the parameter lists depend on it: entry 1 is "SOURCE
    // SELECT" under function 10, "MONITOR", and entry 2 below that is "ST IN 1".
    popup->selectedPickerFunc(10);
    popup->selectedPickerParam1(1);
    popup->selectedPickerParam2(2);
    ASSERT_EQ(0u, popup->confirm());
    c.settle();
    EXPECT_EQ(QStringLiteral("MONITOR"), textOf(c.get(keyAddress(0, 0, "Function"))));
    EXPECT_EQ(QStringLiteral("SOURCE SELECT"), textOf(c.get(keyAddress(0, 0, "Parameter1"))));
    EXPECT_EQ(QStringLiteral("ST IN 1"), textOf(c.get(keyAddress(0, 0, "Parameter2"))));
    // After a real change the old option is emptied, as it belonged to the function that was
    // replaced.
    EXPECT_EQ(QString(), textOf(c.get(keyAddress(0, 0, "Option"))));
}

TEST_F(UserDefinedPages, TheKnobCyclesTheFocusThroughThePickers)
{
    ASSERT_TRUE(openShown(c, "View_SettingUserDefinedKey", {{QStringLiteral("_Index"), 0u}}));
    auto* popup = c.view<View_SettingUserDefinedKey>("View_SettingUserDefinedKey");
    ASSERT_NE(nullptr, popup);
    // Qt gives the keyboard focus to widgets of the active window, and the focus of the pickers
    // builds on that.
    popup->activateWindow();
    ASSERT_EQ(0u, popup->setFocusedPicker(popup->pickerFunc()));
    // One push for each of the three pickers, so the focus ends where it began, on the function
    // picker.
    for (int push = 0; push < 3; ++push) {
        // Read afresh on every round, because the push before may have moved the focus and the
        // event has to go to the picker that holds it now.
        TAVRIN::Widget_Picker* from = popup->focusedPicker();
        ASSERT_NE(nullptr, from);
        UIWidgets::HUIButtonEvent release(UIWidgets::PanelId(0, 0, 8, 0, 0), UIWidgets::HUIButtonEvent::ButtonRelease);
        bool consumed = true;
        from->setFocus();
        popup->pickerPanelButton(*from, release, consumed);
    }
    EXPECT_EQ(popup->pickerFunc(), popup->focusedPicker());
}

// The focus bar is drawn only over a focused picker, and translucent: the
// pop-up's background stays painted under it, with and without a focus.
TEST_F(UserDefinedPages, TheFocusBarLeavesThePopUpPaintedUnderIt)
{
    // The three pop-ups share a base class with the picker and focus functions, so one loop covers
    // them all. The view name is added to each message, as the line number alone would not tell
    // them apart.
    for (const char* view : {"View_SettingUserDefinedKey", "View_SettingUserDefinedKnob",
                             "View_SettingUserDefinedFootSwitch"}) {
        ASSERT_TRUE(openShown(c, view, {{QStringLiteral("_Index"), 0u}})) << view;
        auto* popup = c.view<View_SettingUserDefinedCore>(view);
        ASSERT_NE(nullptr, popup) << view;
        // The bar is found by its object name, so renaming it would stop the test here.
        auto* bar = popup->findChild<UIWidgets::PAWidget*>(QStringLiteral("FocusBar"));
        ASSERT_NE(nullptr, bar) << view;
        EXPECT_EQ(0, viewtest::unpaintedPixels(*popup, bar->geometry())) << view << " without a focus";
        popup->activateWindow();
        ASSERT_EQ(0u, popup->setFocusedPicker(popup->pickerFunc())) << view;
        // The geometry is read again after the focus is set, because the bar moves to the picker
        // and another part of the background lies under it.
        EXPECT_EQ(0, viewtest::unpaintedPixels(*popup, bar->geometry())) << view << " over the function picker";
        // The pop-ups share one layer, so each is closed before the next one opens.
        c.close("LayerIncoming");
    }
}

// The page and its pop-ups on each console model, pictured.
class UserDefinedGallery : public UserDefinedPages, public ::testing::WithParamInterface<viewtest::ModelCase> {};

TEST_P(UserDefinedGallery, PagesOpenCleanly)
{
    // The model has to be in force before the views are dropped and built again. A view left from
    // an earlier test would still have the layout of the model it was created under.
    viewtest::Model model(GetParam().type);
    c.dropViews({"View_SettingUserDefined", "View_SettingUserDefinedKey", "View_SettingUserDefinedKnob",
                 "View_SettingUserDefinedFootSwitch"});
    (void)c.set(keyAddress(0, 0, "Function"), textValue("CH ON"));
    (void)c.set(keyAddress(0, 0, "Parameter1"), textValue("SPECIFIC CH"));
    (void)c.set(keyAddress(0, 0, "Parameter2"), textValue(QString::number(TAVRIN::TavrinChInfo(3, 0, false).toData())));
    // The second parameter stored above is a channel, written as the decimal text of its packed
    // number and not as a name.
    c.settle();
    for (const char* view : kPages) {
        // Emptied for every view, so that a soft assertion is reported against the view that
        // raised it.
        viewtest::clearSoftAssertions();
        // Both options go to every view: the tab is meant for the page and the index for the
        // pop-ups.
        ASSERT_TRUE(openShown(c, view, {{QStringLiteral("_TabPage"), 0u}, {QStringLiteral("_Index"), 0u}})) << view;
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
        ASSERT_NE(nullptr, holder);
        // The list is printed on failure, so the log names the addresses that were not found and
        // not just that some were.
        EXPECT_TRUE(viewtest::unresolvedAddresses(*holder->view()).isEmpty())
            << view << ": " << viewtest::unresolvedAddresses(*holder->view()).join(", ").toStdString();
        EXPECT_TRUE(viewtest::missingImages(*holder->view()).isEmpty())
            << view << ": " << viewtest::missingImages(*holder->view()).join(", ").toStdString();
        EXPECT_TRUE(viewtest::softAssertions().isEmpty()) << view;
        // The page is not derived from the pop-ups' base class, so the cast gives null for it and
        // the picker check is skipped.
        if (auto* popup = dynamic_cast<View_SettingUserDefinedCore*>(holder->view())) {
            // The pickers show the choice matched to the stored assignment.
            ASSERT_NE(nullptr, popup->pickerFunc());
            EXPECT_EQ(popup->selectedFunc(), popup->pickerFunc()->getSelected()) << view;
        }
        (void)viewtest::saveScreen(QStringLiteral("%1_%2").arg(QString::fromLatin1(view), GetParam().name));
        // The conversion to std::string compares the text and not the pointers. The page stays
        // open, and each pop-up is closed before the next one takes its layer.
        if (std::string(view) != "View_SettingUserDefined") {
            c.close("LayerIncoming");
        }
    }
}

// Runs the gallery once for each entry of the model list and names the runs after the models.
INSTANTIATE_TEST_SUITE_P(Models, UserDefinedGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

}  // namespace
