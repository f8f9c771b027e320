// The channel bar: which thumbnails it stacks for each channel kind and bar
// type, its heights and offsets, which thumbnail is selected in each mode,
// what a press does on each kind of bar, its corners and margins, and where
// the Home key leads from it.
#include "GuiConsole.h"

#include <memory>

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Common/Widget_ModuleThumbEQ.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Common/tests/CommonTestHelpers.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_ChBar;
using TAVRIN::Widget_AbstractModuleThumb;
using TAVRIN::Widget_ModuleThumbEQ;

namespace {

// The bar reads Module:0 in module mode and Module:1 in fader mode, so a test has to write the one
// that belongs to the mode it checks.
const char* const kModule = "/ConsoleStatus/GUI:0/Module:0";
const char* const kFaderModule = "/ConsoleStatus/GUI:0/Module:1";
const char* const kHomeKey = "/StaticSetup/Preference:0/HomeKey:0/Mode:0";

// Stands for the overview page: records the notifications of the bars.
class NoteView : public UIWidgets::View {
public:
    NoteView(UIWidgets::ViewInfo& info, QWidget* parent) : UIWidgets::View(info, parent) {}
    jerr_t eventNotification(const QMap<QString, QVariant>& info) override
    {
        // Notifications without a "_Factor" are dropped, so they do not raise the note counts the
        // tests compare.
        if (info.contains("_Factor")) {
            notes().push_back(info);
        }
        return 0;
    }
    // The list is static because the hub makes the view and the tests hold no pointer to it. It
    // outlives each test, so SetUp empties it.
    static std::vector<QMap<QString, QVariant>>& notes()
    {
        static std::vector<QMap<QString, QVariant>> list;
        return list;
    }
};

// Each test starts with the recording page open, empty records and known module and home key
// values. The bars are locals of the test body, so they are gone before TearDown deletes base,
// their parent.
class ChBar : public guitest::WidgetTest {
protected:
    void SetUp() override
    {
        // The hub is shared by the tests of the program, so the view holder is added once and not
        // for each test.
        static bool registered = false;
        if (!registered) {
            registered = true;
            ASSERT_EQ(0u, gui.hub.addViewHolder(new UIWidgets::DefaultViewHolder<NoteView>(
                              &gui.hub, "LayerMain", "View_Overview", true)));
        }
        ASSERT_EQ(0u, gui.hub.openView("View_Overview", {}));
        // Emptied after the page has opened, so that a test counts only what it causes itself.
        NoteView::notes().clear();
        gui.hub.opened.clear();
        makeBase(800, 480);
        (void)gui.setUInt(kModule, 0);
        (void)gui.setUInt(kFaderModule, 0);
        (void)gui.setUInt(kHomeKey, 0);
        // The values written above replace what an earlier test left in the shared tree, such as
        // home key mode 4. They are passed on before the test builds its first bar.
        gui.notify();
    }
    // The root is shared: the open requests a bar posted run now, not in a
    // later test, and the overview stand-in closes, or it would be raised
    // over that test's widgets and hide them.
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(&gui.hub, 0);
        EXPECT_EQ(0u, gui.hub.closeView("LayerMain", "View_Overview"));
        guitest::WidgetTest::TearDown();
    }
    // The bar has both a parent and a unique_ptr. Deleting it through the pointer takes it out of
    // base's children, so it is not deleted a second time.
    std::unique_ptr<Widget_ChBar> bar(const TavrinChInfo& channel, Widget_ChBar::ChBarType type)
    {
        std::unique_ptr<Widget_ChBar> made(new Widget_ChBar(base.get(), channel, type));
        made->show();
        return made;
    }
    // The module types in stacking order, so comparing two lists checks the order as well as the
    // content.
    static std::vector<unsigned int> tags(const Widget_ChBar& b)
    {
        std::vector<unsigned int> out;
        for (const Widget_AbstractModuleThumb* thumb : b.thumbnails()) {
            out.push_back(thumb->tag());
        }
        return out;
    }

};

}  // namespace

// Builds a bar for each case and compares its tags, then adds up the positions again from the
// thumbnails' own heights. The loop therefore checks the stacking rule and not the height of a
// single thumbnail.
TEST_F(ChBar, ThumbnailsPerCategoryAndBarType)
{
    struct Case {
        int category;
        int id;
        Widget_ChBar::ChBarType type;
        std::vector<unsigned int> tags;
    };
    // The first three rows show how the lists vary: channel 0 of category 3 has the automixer tag
    // 19 and channel 8 has not, and the navigation bar of channel 8 also lacks the fader tag 20.
    const Case cases[] = {
        {3, 0, Widget_ChBar::TypeOverview, {0, 3, 6, 7, 9, 10, 12, 16, 19, 20}},
        {3, 8, Widget_ChBar::TypeOverview, {0, 3, 6, 7, 9, 10, 12, 16, 20}},
        {3, 8, Widget_ChBar::TypeNavigation, {0, 3, 6, 7, 9, 10, 12, 16}},
        {3, 0, Widget_ChBar::TypeSelChView, {9, 10, 12, 16}},
        {4, 0, Widget_ChBar::TypeOverview, {0, 3, 9, 10, 12, 16, 20}},
        {5, 1, Widget_ChBar::TypeOverview, {0, 3, 18, 9, 10, 12, 16, 20}},
        {6, 0, Widget_ChBar::TypeSelChView, {2, 8, 12, 16}},
        {7, 0, Widget_ChBar::TypeOverview, {1, 22, 20}},
        {8, 0, Widget_ChBar::TypeNavigation, {1, 3, 7, 11, 9, 10, 12, 16}},
        {9, 0, Widget_ChBar::TypeSelChView, {2, 24, 15}},
        {10, 0, Widget_ChBar::TypeSelChView, {2, 25, 11, 15}},
        {11, 0, Widget_ChBar::TypeOverview, {20}},
        {11, 0, Widget_ChBar::TypeNavigation, {}},
        {12, 0, Widget_ChBar::TypeOverview, {2, 3, 7, 15, 20}},
        {13, 0, Widget_ChBar::TypeSelChView, {24, 15}},
        {14, 0, Widget_ChBar::TypeOverview, {2, 3, 18, 15, 20}},
        {0, -1, Widget_ChBar::TypeOverview, {}},
        {2, -1, Widget_ChBar::TypeOverview, {}},
    };
    for (const Case& c : cases) {
        auto b = bar(TavrinChInfo(c.category, c.id, false), c.type);
        EXPECT_EQ(c.tags, tags(*b)) << c.category << " type " << c.type;
        // The name plate and shade depend on the category and not on the thumbnails: category 11
        // has both on a navigation bar, although its list there is empty.
        const bool visible = c.category > 2;
        EXPECT_EQ(visible, b->namePlate() != nullptr) << c.category;
        EXPECT_EQ(visible, b->findChild<QWidget*>("Shade") != nullptr) << c.category;
        // Thumbnails stack in list order from the top margin down.
        int y = c.type == Widget_ChBar::TypeSelChView && TavrinChInfo(c.category, c.id, false).hasAUXModule() ? 0 : 15;
        for (const Widget_AbstractModuleThumb* thumb : b->thumbnails()) {
            if (thumb->tag() == Widget_ChBar::MODULE_FADER) {
                // The fader is set off from the module above it by 95 pixels plus another margin
                // of 15.
                y += 95 + 15;
            }
            EXPECT_EQ(y, thumb->y()) << c.category << " thumb " << thumb->tag();
            y += thumb->height();
        }
        // The 95 pixels were already counted above a fader, so they are added here only when the
        // bar does not end with one. The empty navigation bar of category 11 gives 15 + 95 = 110,
        // which contentHeight raises to 418.
        if (b->thumbnails().isEmpty() || b->thumbnails().last()->tag() != Widget_ChBar::MODULE_FADER) {
            y += 95;
        }
        EXPECT_EQ(y, b->actualHeight()) << c.category;
        EXPECT_EQ(std::max(y, 418), b->contentHeight()) << c.category;
    }
    // An overview bar: the module part above the 418 pixels of the fader.
    auto dca = bar(TavrinChInfo(7, 0, false), Widget_ChBar::TypeOverview);
    // Top margin 15, the two module thumbnails with 79 and 539, the gap of 95 + 15 and the fader
    // with 403 make 1146. The module part is then 1146 - 418 = 728, and the fader starts at 1146 -
    // 403 = 743, which is where the stacking puts it already.
    EXPECT_EQ(15 + 79 + 539 + 95 + 15 + 403, dca->contentHeight());
    EXPECT_EQ(dca->contentHeight() - 418, dca->getOverviewModuleHeight());
    EXPECT_EQ(0u, dca->adjustThumbnailFaderPosToBottom());
    EXPECT_EQ(dca->contentHeight() - 403, dca->thumbnail(20)->y());
    // A navigation bar refuses the call with 0x80000000.
    EXPECT_EQ(0x80000000u, bar(TavrinChInfo(7, 0, false), Widget_ChBar::TypeNavigation)->adjustThumbnailFaderPosToBottom());
}

TEST_F(ChBar, OffsetsOfTheSelectedChannelViewBarAndThePlaceholderOfItsThumbnails)
{
    // These are the offsets right after construction, with no call to setOffsetValue; they differ
    // with the channel's category.
    EXPECT_EQ(247, bar(TavrinChInfo(5, 0, false), Widget_ChBar::TypeSelChView)->offsetValue());
    EXPECT_EQ(309, bar(TavrinChInfo(3, 4, false), Widget_ChBar::TypeSelChView)->offsetValue());
    EXPECT_EQ(15, bar(TavrinChInfo(6, 1, false), Widget_ChBar::TypeSelChView)->offsetValue());
    auto dca = bar(TavrinChInfo(7, 2, false), Widget_ChBar::TypeOverview);
    dca->setOffsetValue(100, false);
    EXPECT_EQ(100, dca->offsetValue());
    // "#SEL_CH" names the bar's own channel, not the console's selection.
    auto input = bar(TavrinChInfo(3, 4, false), Widget_ChBar::TypeOverview);
    const Widget_AbstractModuleThumb* eq = input->thumbnail(3);
    ASSERT_NE(nullptr, eq);
    const unsigned int on = Widget_ModuleThumbEQ::PRM_ON;
    // Category 3 with id 4 gives InputChannel:4, so the id goes into the address unchanged. The
    // model data checked next shows that the address also exists in the tree.
    EXPECT_EQ(QString("/Mixing/InputChannel:4/PEQ:0/On:0"), eq->binding(on).resolvedAddress());
    EXPECT_NE(nullptr, eq->modelData(on));
}

// The tests write the module parameter and then call the bar directly, without notify, so each
// check covers the bar's own reading of the parameter. The steps build on each other: the mode and
// the stored modules carry over.
TEST_F(ChBar, WhichThumbnailIsSelectedInEachMode)
{
    auto b = bar(TavrinChInfo(3, 0, false), Widget_ChBar::TypeOverview);
    EXPECT_EQ(0u, b->setSelected(true));
    EXPECT_TRUE(b->isSelected());
    (void)gui.setUInt(kModule, 20);
    EXPECT_EQ(0u, b->changeThumbsSelected(true));
    // In module mode a stored type of 20, the fader, lights the name plate and leaves the fader's
    // thumbnail dark.
    EXPECT_TRUE(b->findChild<Widget_AbstractModuleThumb*>("ChNamePlate")->isSelected());
    EXPECT_FALSE(b->thumbnail(20)->isSelected());
    (void)gui.setUInt(kModule, 3);
    EXPECT_EQ(0u, b->changeThumbsSelected(true));
    EXPECT_TRUE(b->thumbnail(3)->isSelected());
    EXPECT_FALSE(b->findChild<Widget_AbstractModuleThumb*>("ChNamePlate")->isSelected());
    // Fader mode: anything but the fader or the name plate selects the fader.
    EXPECT_EQ(0u, b->setOverviewMode(Widget_ChBar::ModeFader));
    (void)gui.setUInt(kFaderModule, 3);
    // The stored type is still reported as 3; only the choice of the thumbnail to light turns to
    // the fader.
    EXPECT_EQ(3u, b->currentModuleType());
    EXPECT_EQ(0u, b->changeThumbsSelected(true));
    EXPECT_TRUE(b->thumbnail(20)->isSelected());
    EXPECT_FALSE(b->thumbnail(3)->isSelected());
    // An unselected overview bar shows no selected thumbnail.
    EXPECT_EQ(0u, b->setOverviewMode(Widget_ChBar::ModeModule));
    // Module:0 still holds 3 from above, so thumbnail 3 would light again if the bar were
    // selected.
    EXPECT_EQ(0u, b->setSelected(false));
    EXPECT_EQ(0u, b->updateThumbsStatusWithoutFader());
    EXPECT_FALSE(b->thumbnail(3)->isSelected());
    // Module types 22 and above are none and are not written.
    EXPECT_EQ(0x80000000u, b->setCurrentModuleType(22));
    (void)gui.setUInt(kModule, 30);
    // A stored 30 lies outside the module types and is read back as none.
    EXPECT_EQ(unsigned(Widget_ChBar::MODULE_NONE), b->currentModuleType());

    // Monitor and channels without strip never show selected.
    for (int category : {11, 0, 1, 2}) {
        auto other = bar(TavrinChInfo(category, category == 11 ? 0 : -1, false), Widget_ChBar::TypeOverview);
        // The call returns 0 even though the bar stays unselected, so its result does not tell
        // whether the selection took effect.
        EXPECT_EQ(0u, other->setSelected(true));
        EXPECT_FALSE(other->isSelected()) << category;
    }
}

TEST_F(ChBar, OverviewPressesWriteTheChannelThenOpenTheModule)
{
    const TavrinChInfo channel(3, 5, false);
    auto b = bar(channel, Widget_ChBar::TypeOverview);
    // The factor is sent back in the notification as "_Factor", which is also what makes NoteView
    // record it.
    EXPECT_EQ(0u, b->setMmsFactor(102));
    (void)gui.setUInt(kSelected, TavrinChInfo(3, 0, false).toData());
    gui.notify();
    Widget_AbstractModuleThumb* eq = b->thumbnail(3);
    ASSERT_NE(nullptr, eq);
    eq->press();
    eq->release();
    // Channel 0 was selected before the press, so this value shows that the press wrote the bar's
    // own channel.
    EXPECT_EQ(channel.toData(), gui.getUInt(kSelected));
    EXPECT_EQ(3u, gui.getUInt(kModule));
    ASSERT_EQ(1u, NoteView::notes().size());
    QMap<QString, QVariant> note = NoteView::notes()[0];
    EXPECT_EQ(QString("_ChangedFocus"), note["_NotificationType"].toString());
    EXPECT_EQ(3u, note["_ModuleType"].toUInt());
    EXPECT_EQ(channel, note["_ChInfo"].value<TavrinChInfo>());
    EXPECT_EQ(102u, note["_Factor"].toUInt());
    // The page selects the thumbnail; a second press opens its page.
    EXPECT_EQ(0u, b->setSelectedThumb(3, 102, true));
    eq->press();
    eq->release();
    // The second press, on a thumbnail that is now selected, adds a note of another type and asks
    // for the module's page.
    ASSERT_EQ(2u, NoteView::notes().size());
    EXPECT_EQ(QString("_ChangedSelectedStrip"), NoteView::notes()[1]["_NotificationType"].toString());
    // Stops the test here if nothing was opened, because back() must not be called on an empty
    // vector.
    ASSERT_FALSE(gui.hub.opened.empty());
    EXPECT_EQ(QString("View_SelChEQ"), gui.hub.opened.back().first);

    // Fader mode: the monitor's bar writes no selected channel.
    auto monitor = bar(TavrinChInfo(11, 0, false), Widget_ChBar::TypeOverview);
    EXPECT_EQ(0u, monitor->setOverviewMode(Widget_ChBar::ModeFader));
    monitor->thumbnail(20)->press();
    monitor->thumbnail(20)->release();
    // The selection is still channel 5 from the presses above, while the fader type went to
    // Module:1, the parameter of fader mode.
    EXPECT_EQ(channel.toData(), gui.getUInt(kSelected));
    EXPECT_EQ(20u, gui.getUInt(kFaderModule));
}

TEST_F(ChBar, NavigationAndSelectedChannelViewPresses)
{
    auto nav = bar(TavrinChInfo(3, 0, false), Widget_ChBar::TypeNavigation);
    (void)gui.setUInt(kModule, 3);
    Widget_AbstractModuleThumb* mixer = nav->thumbnail(19);
    ASSERT_NE(nullptr, mixer);
    mixer->press();
    mixer->release();
    // The automixer's thumbnail opens its page without becoming the current module, so the 3
    // written before stays. The gate pressed next does both: it writes 6 and opens its page.
    EXPECT_EQ(3u, gui.getUInt(kModule));
    EXPECT_EQ(QString("View_ServiceAutoMixer"), gui.hub.opened.back().first);
    nav->thumbnail(6)->press();
    nav->thumbnail(6)->release();
    EXPECT_EQ(6u, gui.getUInt(kModule));
    EXPECT_EQ(QString("View_SelChGate"), gui.hub.opened.back().first);

    auto selCh = bar(TavrinChInfo(3, 0, false), Widget_ChBar::TypeSelChView);
    Widget_AbstractModuleThumb* aux = selCh->thumbnail(12);
    // Taken before the first press, which on this kind of bar only selects the thumbnail and
    // writes its type. The open request comes with the second press, once the thumbnail is
    // selected.
    const size_t opened = gui.hub.opened.size();
    aux->press();
    aux->release();
    EXPECT_TRUE(aux->isSelected());
    EXPECT_EQ(12u, gui.getUInt(kModule));
    EXPECT_EQ(opened, gui.hub.opened.size());
    aux->press();
    aux->release();
    EXPECT_EQ(QString("View_SelChToAUX"), gui.hub.opened.back().first);
}

TEST_F(ChBar, RoundedSidesAndMargins)
{
    auto b = bar(TavrinChInfo(3, 0, false), Widget_ChBar::TypeOverview);
    // The value is a set of bits shared out between the ends of the bar: 5 gives 4 to the name
    // plate and 1 to the first and the fader thumbnails, and 10 gives 8 and 2. A thumbnail in
    // between, such as 3, gets none.
    EXPECT_EQ(0u, b->setRoundedSide(5));
    EXPECT_EQ(4u, b->namePlate()->roundedCorner());
    EXPECT_EQ(1u, b->thumbnails().first()->roundedCorner());
    EXPECT_EQ(1u, b->thumbnail(20)->roundedCorner());
    EXPECT_EQ(0u, b->thumbnail(3)->roundedCorner());
    EXPECT_EQ(0u, b->setRoundedSide(10));
    EXPECT_EQ(8u, b->namePlate()->roundedCorner());
    EXPECT_EQ(2u, b->thumbnail(20)->roundedCorner());
    EXPECT_EQ(0u, b->setRoundedSide(0));
    EXPECT_EQ(0u, b->namePlate()->roundedCorner());
    EXPECT_EQ(0u, b->thumbnails().first()->roundedCorner());

    EXPECT_EQ(0u, b->setLeftMargin(12));
    // A margin of 12 on a bar of 97 gives 109. The scroll area moves by the margin, and the shade
    // and the name plate sit one pixel further in, at 13.
    EXPECT_EQ(109, b->width());
    EXPECT_EQ(12, b->scrollArea().x());
    EXPECT_EQ(13, b->findChild<QWidget*>("Shade")->x());
    EXPECT_EQ(13, b->findChild<QWidget*>("ChNamePlate")->x());
    // Taken back first, so that the width checked next comes from the right margin alone. That
    // margin widens the bar without moving its content.
    EXPECT_EQ(0u, b->setLeftMargin(0));
    EXPECT_EQ(0u, b->setRightMargin(12));
    EXPECT_EQ(109, b->width());
    EXPECT_EQ(0, b->scrollArea().x());
}

TEST_F(ChBar, TheHomeKeyOfTheEditor)
{
    // The expected modes below are those of the editor, so the test stops if the program runs as
    // another application type.
    ASSERT_EQ(TAVRIN::TavrinProductInfo::APP_EDITOR, TAVRIN::TavrinProductInfo::getInstance().applicationType());
    auto b = bar(TavrinChInfo(3, 1, false), Widget_ChBar::TypeNavigation);
    (void)gui.hub.setLastHomeViewName("View_SelChView");
    struct Case {
        unsigned int mode;
        unsigned int read;
        const char* view;
    };
    // Only modes 3 and 4 are read back as stored, and they open the last home view, here
    // View_SelChView. The others, such as 5, are read as 0 and open View_Overview.
    const Case cases[] = {{0, 0, "View_Overview"}, {1, 0, "View_Overview"},  {2, 0, "View_Overview"},
                          {3, 3, "View_SelChView"}, {4, 4, "View_SelChView"}, {5, 0, "View_Overview"},
                          {6, 0, "View_Overview"}};
    for (const Case& c : cases) {
        ASSERT_EQ(0u, gui.setUInt(kHomeKey, c.mode));
        EXPECT_EQ(c.read, b->homeKeyMode()) << c.mode;
        // Emptied for each case, so that the count of 1 below belongs to this mode alone.
        gui.hub.opened.clear();
        (void)b->openHomeView();
        ASSERT_EQ(1u, gui.hub.opened.size()) << c.mode;
        EXPECT_EQ(QString(c.view), gui.hub.opened[0].first) << c.mode;
        // The request carries the bar's own channel, so the page can open on it whatever channel
        // the console has selected.
        EXPECT_EQ(TavrinChInfo(3, 1, false), gui.hub.opened[0].second["_ChInfo"].value<TavrinChInfo>());
    }
    (void)gui.hub.setLastHomeViewName("");
    ASSERT_EQ(0u, gui.setUInt(kHomeKey, 4));
    // Mode 4 depends on the stored home view name. With the name replaced above, the call returns
    // 0x80000000, where the same mode opened a page in the loop.
    EXPECT_EQ(0x80000000u, b->openHomeView());
}
