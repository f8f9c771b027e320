// The overview page on the panel's fader banks: its store of bars, the
// strip table and its pages, the shared vertical offset and drags, the
// strips a change factor names, the Home key, the fader banks, the menu and
// opening from a bookmark or with a remembered offset.
#include "OverviewFixture.h"

#include <set>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTimeLine>

#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/PATableCell.h"

using namespace pagetest;

TEST_F(OverviewFixture, EveryChannelHasOneBarAndTheBankItsStrips)
{
    View_Overview* page = open();
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->table());
    const unsigned int strips = gui.hub.getChStripCollection()->getChStripNum(FaderBank::Input1);
    // 33 strips are four full groups of eight and one more. Strip 32 therefore starts a fifth page
    // alone and, as 32 % 8 is 0, has the wide 109 pixels.
    ASSERT_EQ(33u, strips);
    ASSERT_EQ(int(strips), page->bars().size());
    // Widths 109, 97 x 6, 109 in every group of eight, whatever the count.
    for (unsigned int i = 0; i < strips; ++i) {
        const unsigned int expected = i % 8 == 0 || i % 8 == 7 ? 109u : 97u;
        EXPECT_EQ(expected, page->getCellSize(page->table(), i)) << i;
        EXPECT_EQ(int(expected), page->table()->tableCell(i)->width()) << i;
        EXPECT_EQ(TavrinChStripCollection::getChStripFactor(int(i)), page->bars()[int(i)]->mmsFactor());
    }
    // The eight widths fill 800 pixels exactly, which is why a page turn in the tests below moves
    // the table by 800.
    EXPECT_EQ(109u + 6 * 97u + 109u, 800u);
    // The queued channels are built once and kept: in the table or in the store.
    std::set<TavrinChInfo> seen;
    for (Widget_ChBar* bar : page->bars()) {
        // Strips without a channel are passed over, since several of them can carry the same empty
        // channel info and would look like duplicates.
        if (View_Overview::isVisibleCh(bar->ChInfo())) {
            EXPECT_TRUE(seen.insert(bar->ChInfo()).second) << bar->ChInfo().toString(4);
        }
    }
    for (const auto& entry : page->store()) {
        EXPECT_TRUE(seen.insert(entry.first).second) << entry.first.toString(4);
        // A bar in the store has no parent widget, so Qt's parent ownership does not delete it
        // with the page or the table.
        EXPECT_EQ(nullptr, entry.second->parentWidget());
    }
    for (const TavrinChInfo& channel : {TavrinChInfo(3, 31, false), TavrinChInfo(5, 2, false), TavrinChInfo(10, 10, false),
                                       TavrinChInfo(11, 0, false), TavrinChInfo(7, 7, false)}) {
        // A count of 1 says that the channel has a bar in the table or in the store; the inserts
        // above have already ruled out both at once.
        EXPECT_EQ(1u, seen.count(channel)) << channel.toString(4);
    }
    // Every bar of the bank is as high as the highest, its fader at the bottom.
    const int highest = page->table()->getMaxContentHeightOfCells();
    for (Widget_ChBar* bar : page->bars()) {
        EXPECT_EQ(highest, bar->contentHeight());
        // A bar may have no fader thumbnail, so the pointer is tested first. Where there is one,
        // its place is measured from the common height, which lines the faders up across the bank.
        if (Widget_AbstractModuleThumb* fader = bar->thumbnail(20)) {
            EXPECT_EQ(highest - 403, fader->y());
        }
    }
    EXPECT_EQ(page->table(), page->scrollBar()->buddy());
}

TEST_F(OverviewFixture, PagesOfEightStripsAndTheHeadOfThePageInView)
{
    View_Overview* page = open();
    for (int index : {0, 7, 8, 20, 32}) {
        ASSERT_EQ(0u, page->setPageByIndex(index, false));
        // The integer division has to come first: index 20 gives 20 / 8 = 2, so offset 1600 and
        // head strip 16. Indexes 0 and 7 share offset 0, and 32 gives 3200.
        EXPECT_EQ(index / 8 * 800, page->table()->offsetValue()) << index;
        EXPECT_EQ(index / 8 * 8, page->getVisibleHeadChBarIndex());
        EXPECT_EQ(page->bars()[index / 8 * 8], page->visibleHeadChBar());
    }
    // An animated turn updates the head when it ends.
    ASSERT_EQ(0u, page->setPageByIndex(9, true));
    // The wait is for the head and not for the offset, because the head changes only when the turn
    // has ended; the offset can then be read as final.
    ASSERT_TRUE(guitest::waitFor([&] { return page->visibleHeadChBar() == page->bars()[8]; }));
    EXPECT_EQ(800, page->table()->offsetValue());
}

TEST_F(OverviewFixture, AStripFromTheFactorOfAChange)
{
    View_Overview* page = open();
    struct Case {
        unsigned char factor;
        int strip;
    };
    // The bank has 33 strips: the last eight and the last strip counted from the end.
    const Case cases[] = {{97, 0},   {102, 5},  {144, 47}, {145, 25}, {146, 26}, {147, 27},
                          {148, 28}, {149, 32}, {0, -1},   {38, -1},  {96, -1},  {150, -1}};
    for (const Case& c : cases) {
        // Factors 97 to 144 give factor - 97, so 102 is strip 5. From 145 the count runs from the
        // end: 33 - 8 = 25 for 145, up to 28 for 148, and 149 is the last strip, 32. The rest give
        // -1. Note that 144 gives 47 although the bank has 33 strips, so an index must be checked
        // before it is used on the bars.
        EXPECT_EQ(c.strip, page->translateFactor2StripIndex(c.factor)) << int(c.factor);
    }
}

TEST_F(OverviewFixture, TheSelectedChannelPagesAndFocusesItsStrip)
{
    View_Overview* page = open();
    // Paging and focusing are tested on the focused view, so this is made sure of before the first
    // selection.
    ASSERT_TRUE(page->isCurrentFocusedView());
    // From strip 20: that strip, on its page.
    select(TavrinChInfo(3, 20, false), 97 + 20);
    // Factor 97 + 20 translates to strip 20, which lies on the third page, at 20 / 8 * 800 = 1600.
    EXPECT_EQ(20, page->focusedIndex());
    EXPECT_EQ(1600, page->table()->offsetValue());
    EXPECT_TRUE(page->bars()[20]->isSelected());
    EXPECT_FALSE(page->bars()[3]->isSelected());
    // From elsewhere: the first strip that shows it.
    select(TavrinChInfo(3, 3, false), 0);
    EXPECT_EQ(3, page->focusedIndex());
    EXPECT_EQ(0, page->table()->offsetValue());
    // A bar's own write neither pages nor refocuses.
    select(TavrinChInfo(3, 30, false), 38);
    // Channel 30 would be on the page at 2400, so the unchanged 3 and 0 show that nothing moved.
    // Factors 0 and 38 both translate to strip -1, yet only 0 leads to a search for the channel;
    // the two must be kept apart.
    EXPECT_EQ(3, page->focusedIndex());
    EXPECT_EQ(0, page->table()->offsetValue());
}

TEST_F(OverviewFixture, AStereoPairShowsItsSelectedHalf)
{
    View_Overview* page = open();
    (void)gui.hub.getChStripCollection()->setFaderBankMode(FaderBank::Input2);
    // The collection is switched first and the page told afterwards, so that the new bank's strips
    // are already in place when the page asks for them.
    ASSERT_EQ(0u, page->faderBankChanged(FaderBank::Input2));
    // The second input bank shows the stereo inputs by their left halves.
    ASSERT_EQ(TavrinChInfo(5, 0, false), page->bars()[8]->ChInfo());
    select(TavrinChInfo(5, 1, false), 0);
    ASSERT_EQ(0u, page->reconstructContent(false));
    // The bank still lists the left half, channel 0, for this strip. The rebuilt bar shows channel
    // 1 instead because that half is selected, and the focus counts the strip as the selected
    // channel's.
    EXPECT_EQ(TavrinChInfo(5, 1, false), page->bars()[8]->ChInfo());
    EXPECT_EQ(8, page->focusedIndex());
    // A pair is an even index and the odd one after it, within a type that has pairs: 0 and 1 of
    // type 13 match, 0 and 1 of type 11 do not, and 1 and 2 of type 5 are neighbours from
    // different pairs.
    EXPECT_FALSE(View_Overview::isPairCh(TavrinChInfo(11, 0, false), TavrinChInfo(11, 1, false)));
    EXPECT_TRUE(View_Overview::isPairCh(TavrinChInfo(13, 0, false), TavrinChInfo(13, 1, false)));
    EXPECT_FALSE(View_Overview::isPairCh(TavrinChInfo(5, 1, false), TavrinChInfo(5, 2, false)));
}

TEST_F(OverviewFixture, ABankOfTheSameCountReusesTheBarsItHasAndFreesChannelsFurtherRight)
{
    View_Overview* page = open();
    (void)gui.hub.getChStripCollection()->setFaderBankMode(FaderBank::Group);
    ASSERT_EQ(0u, page->faderBankChanged(FaderBank::Group));
    ASSERT_EQ(33, page->bars().size());
    EXPECT_EQ(TavrinChInfo(7, 0, false), page->bars()[24]->ChInfo());
    EXPECT_EQ(TavrinChInfo(0, -1, false), page->bars()[0]->ChInfo());
    // The pointer is kept, not the channel info, since a new bar for the same channel would have
    // equal info and hide a rebuild.
    Widget_ChBar* stereo = page->bars()[32];
    (void)gui.hub.getChStripCollection()->setFaderBankMode(FaderBank::Output);
    ASSERT_EQ(0u, page->faderBankChanged(FaderBank::Output));
    EXPECT_EQ(TavrinChInfo(9, 0, false), page->bars()[8]->ChInfo());
    EXPECT_EQ(TavrinChInfo(14, 3, false), page->bars()[27]->ChInfo());
    // The stereo bar stays where it was, the very same bar.
    EXPECT_EQ(stereo, page->bars()[32]);
    std::set<TavrinChInfo> shown;
    for (Widget_ChBar* bar : page->bars()) {
        if (View_Overview::isVisibleCh(bar->ChInfo())) {
            // A failed insert would mean one channel on two strips. The check after it makes sure
            // that a bar taken into the table has also left the store.
            EXPECT_TRUE(shown.insert(bar->ChInfo()).second) << bar->ChInfo().toString(4);
            EXPECT_EQ(0u, page->store().count(bar->ChInfo()));
        }
    }
    // A bank outside the known ones is refused with the top bit set, the same bit that openFresh()
    // tests in the result of openView() further down.
    EXPECT_EQ(0x80000000u, page->faderBankChanged(FaderBank::KindOfFaderBank(7)));
}

TEST_F(OverviewFixture, DragsScrollTheVisibleBarsAndTheReleaseAllOfThem)
{
    View_Overview* page = open();
    // Dragging needs module mode: in fader mode the page holds its offset, as the console test
    // below shows.
    ASSERT_EQ(View_Overview::ModeModule, page->overviewMode());
    Widget_ChBar* head = page->visibleHeadChBar();
    ASSERT_NE(nullptr, head);
    mouse(*page, QEvent::MouseButtonPress, QPoint(400, 300));
    mouse(*page, QEvent::MouseMove, QPoint(400, 290));  // the first move always counts
    // Moving the pointer up raises the offset: from y 300 to 290 gives 10. The skipped move to 285
    // is not lost, because the next distance is again taken from 290: 290 - 270 = 20, and 10 + 20
    // = 30.
    EXPECT_EQ(10, page->scrollVerticalValue());
    mouse(*page, QEvent::MouseMove, QPoint(400, 285));  // 5 pixels: not yet
    EXPECT_EQ(10, page->scrollVerticalValue());
    mouse(*page, QEvent::MouseMove, QPoint(400, 270));  // 20 pixels from the last applied point
    EXPECT_EQ(30, page->scrollVerticalValue());
    EXPECT_EQ(30, page->bars()[7]->offsetValue());
    EXPECT_EQ(0, page->bars()[8]->offsetValue());  // not visible: not moved yet
    mouse(*page, QEvent::MouseButtonRelease, QPoint(400, 270));
    // During the drag only the eight bars in view follow. The release brings the others to the
    // same offset and stores it, so a page turn afterwards finds them level.
    EXPECT_EQ(30, page->bars()[8]->offsetValue());
    EXPECT_EQ(30, page->rememberedVerticalOffset());
    EXPECT_EQ(30, overviewHolder->viewInfo().getViewMemory("_ChBarScroll").toInt());
    // Module mode stops at the bottom of the thumbnails.
    mouse(*page, QEvent::MouseButtonPress, QPoint(400, 400));
    mouse(*page, QEvent::MouseMove, QPoint(400, -2000));
    // The pointer travels 2400 pixels, but the offset stops where the last thumbnails are in view.
    EXPECT_EQ(head->getOverviewModuleHeight() - 418, page->scrollVerticalValue());
    mouse(*page, QEvent::MouseButtonRelease, QPoint(400, -2000));
}

TEST_F(OverviewFixture, TheEditorsHomeKeyTogglesTheTopAndTheBottomOfTheThumbnails)
{
    // Whatever the preference says, the editor reports mode 0 and stays in module mode. Value 3 is
    // not in the list because the holder refuses to open the page with it, as the next test shows.
    for (unsigned int mode : {0u, 1u, 2u, 5u, 6u}) {
        ASSERT_EQ(0u, gui.setUInt(kHomeKey, mode));
        gui.notify();
        View_Overview* page = open();
        EXPECT_EQ(0u, page->homeKeyMode()) << mode;
        EXPECT_EQ(View_Overview::ModeModule, page->overviewMode()) << mode;
        // The offset is animated, so every reading of it waits for the page to settle first.
        settle(*page);
        const int bottom = page->visibleHeadChBar()->getOverviewModuleHeight() - 418;
        ASSERT_EQ(0, page->scrollVerticalValue());
        EXPECT_TRUE(home(*page));
        settle(*page);
        EXPECT_EQ(bottom, page->scrollVerticalValue()) << mode;
        // Bar 20 is not on the page in view; it must have been given the final offset as well.
        EXPECT_EQ(bottom, page->bars()[20]->offsetValue());
        EXPECT_TRUE(home(*page));
        settle(*page);
        EXPECT_EQ(0, page->scrollVerticalValue()) << mode;
        EXPECT_EQ(View_Overview::ModeModule, page->overviewMode()) << mode;
        (void)gui.hub.closeView("LayerMain", QString());
    }
    // Other keys are taken without doing anything.
    View_Overview* page = open();
    UIWidgets::HUIButtonEvent other(UIWidgets::PanelId(0, 0, 8, 0, 0), UIWidgets::HUIButtonEvent::ButtonPress);
    // The key is reported as handled although nothing moves; the unchanged offset below is the
    // real check.
    EXPECT_TRUE(page->panelButtonPress(&other));
    EXPECT_EQ(0, page->scrollVerticalValue());
}

TEST_F(OverviewFixture, TheHolderRefusesThePageWhenTheHomeKeyShowsOnlyTheSelectedChannel)
{
    ASSERT_EQ(0u, gui.setUInt(kHomeKey, 3));
    // With no reason given the preference decides, and value 3 refuses. A bookmark passes in spite
    // of it, and value 4 refuses nothing.
    EXPECT_FALSE(overviewHolder->canOpen({}));
    QMap<QString, QVariant> bookmark;
    bookmark.insert("_Reason", "Bookmark");
    EXPECT_TRUE(overviewHolder->canOpen(bookmark));
    ASSERT_EQ(0u, gui.setUInt(kHomeKey, 4));
    EXPECT_TRUE(overviewHolder->canOpen({}));
}

TEST_F(OverviewFixture, AFaderBankChangeKeepsOrResetsTheRememberedOffset)
{
    View_Overview* page = open();
    mouse(*page, QEvent::MouseButtonPress, QPoint(400, 300));
    mouse(*page, QEvent::MouseMove, QPoint(400, 250));
    mouse(*page, QEvent::MouseButtonRelease, QPoint(400, 250));
    ASSERT_EQ(50, page->rememberedVerticalOffset());
    // Being told of the bank already shown rebuilds without losing the user's place. Only a
    // different bank, below, sets both the remembered and the current offset back to 0.
    ASSERT_EQ(0u, page->faderBankChanged(FaderBank::Input1));
    EXPECT_EQ(50, page->rememberedVerticalOffset());
    EXPECT_EQ(50, page->scrollVerticalValue());
    EXPECT_EQ(0, page->focusedIndex());
    (void)gui.hub.getChStripCollection()->setFaderBankMode(FaderBank::Input2);
    ASSERT_EQ(0u, page->faderBankChanged(FaderBank::Input2));
    EXPECT_EQ(0, page->rememberedVerticalOffset());
    EXPECT_EQ(0, page->scrollVerticalValue());
}

TEST_F(OverviewFixture, OpeningWithTheScrollOfTheSelectedChannelsBar)
{
    View_Overview* page = open();
    (void)gui.hub.closeView("LayerMain", QString());
    QMap<QString, QVariant> options;
    options.insert("_ChInfo", QVariant::fromValue(TavrinChInfo(3, 0, false)));
    options.insert("_ScrollVertical", 40);
    page = open(options);
    EXPECT_EQ(40, page->rememberedVerticalOffset());
    EXPECT_EQ(40, page->scrollVerticalValue());
    (void)gui.hub.closeView("LayerMain", QString());
    // The map still holds the scroll of 40. Only the channel differs now, so the 0 below shows
    // that a scroll is taken over just for the selected channel.
    options.insert("_ChInfo", QVariant::fromValue(TavrinChInfo(3, 5, false)));
    page = open(options);
    EXPECT_EQ(0, page->rememberedVerticalOffset());
    // Not from a bookmark: the page fades in and reports itself open later.
    (void)gui.hub.closeView("LayerMain", QString());
    QTimeLine* fade = nullptr;
    // The helper hands back the fade's time line while it is held, so the overlay can be checked
    // without racing the clock.
    page = openWithTheFadeHeld(fade);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->floatingWidget()->isVisible());
    fade->resume();
    EXPECT_TRUE(guitest::waitFor([&] { return !page->floatingWidget()->isVisible(); }));
    // The meter timer is looked at only after the fade, when the page has reported itself open.
    // Closing stops it again; the page object itself outlives the close and can still be asked.
    EXPECT_NE(0, page->meterTimerId());
    (void)gui.hub.closeView("LayerMain", QString());
    EXPECT_EQ(0, page->meterTimerId());
}

// The fade's first frame is black alone; from its first step on the page
// shows through, and at its end the overlay is gone.
TEST_F(OverviewFixture, TheFadeShowsBlackFirstThenThePageThrough)
{
    QTimeLine* fade = nullptr;
    View_Overview* page = openWithTheFadeHeld(fade);
    ASSERT_NE(nullptr, page);
    UIWidgets::PAWidget* overlay = page->floatingWidget();
    ASSERT_TRUE(overlay->isVisible());
    // Samples every seventh pixel in both directions, which is enough for a full-page overlay and
    // much faster. The mask drops the alpha byte, so only colour counts.
    const auto blackOnly = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); y += 7) {
            for (int x = 0; x < picture.width(); x += 7) {
                if ((picture.pixel(x, y) & 0xFFFFFFu) != 0) {
                    return false;
                }
            }
        }
        return true;
    };
    // With this attribute Qt takes the overlay to cover all that lies below it and need not paint
    // the page there. It must be off as soon as the black becomes translucent, or the page could
    // not show through.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(blackOnly(page->grab().toImage()));
    // Setting the time by hand makes the held time line take a step at a known point, half way,
    // whatever the speed of the machine.
    fade->setCurrentTime(fade->duration() / 2);
    EXPECT_FALSE(overlay->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(blackOnly(page->grab().toImage()));
    fade->resume();
    EXPECT_TRUE(guitest::waitFor([&] { return !overlay->isVisible(); }));
    EXPECT_FALSE(overlay->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(OverviewFixture, NotificationsOfTheBars)
{
    View_Overview* page = open();
    ASSERT_EQ(0u, gui.hub.getChStripCollection()->setFaderBankMode(FaderBank::Group));
    ASSERT_EQ(0u, page->faderBankChanged(FaderBank::Group));
    QMap<QString, QVariant> focus;
    focus.insert("_NotificationType", "_ChangedFocus");
    focus.insert("_ModuleType", 1u);
    focus.insert("_ChInfo", QVariant::fromValue(TavrinChInfo(7, 2, false)));
    // 97 + 26 names strip 26. Group channels start at strip 24 in this bank, so that strip shows
    // channel 2 of type 7, in agreement with the channel info above.
    focus.insert("_Factor", 97u + 26);
    // This one goes through the hub, which finds the page by layer and name. The later ones call
    // the page directly, so that its own return value can be checked.
    ASSERT_EQ(0u, gui.hub.notification(focus, "LayerMain", "View_Overview"));
    EXPECT_TRUE(page->bars()[26]->thumbnail(1)->isSelected());
    EXPECT_FALSE(page->bars()[25]->thumbnail(1)->isSelected());
    // Strips without channel have no thumbnails to select.
    for (Widget_ChBar* bar : page->bars().mid(0, 24)) {
        EXPECT_TRUE(bar->thumbnails().isEmpty());
    }
    focus.insert("_ChInfo", QVariant());
    // An empty value in place of the channel is refused with the error bit and not taken as some
    // default channel.
    EXPECT_EQ(0x80000000u, page->eventNotification(focus));
    QMap<QString, QVariant> strip;
    strip.insert("_NotificationType", "_ChangedSelectedStrip");
    strip.insert("_Factor", 97u + 30);
    EXPECT_EQ(0u, page->eventNotification(strip));
    EXPECT_EQ(30, page->focusedIndex());
    QMap<QString, QVariant> cut;
    cut.insert("_NotificationType", "_MenuCommand");
    cut.insert("_CommandType", "_Cut");
    EXPECT_EQ(0u, page->eventNotification(cut));
}

TEST_F(OverviewFixture, TheMenuFollowsTheSelectedChannelAndTheCopyBuffer)
{
    (void)TAVRIN::TavrinCopyBuffer::clear();
    View_Overview* page = open();
    // The menu pointer is fetched once and stays in use while selections rebuild the contents.
    // Items are asked for anew each time, as an item pointer from before a rebuild may no longer
    // be valid.
    TAVRIN::TavrinContextMenu* menu = page->getContextMenu();
    ASSERT_FALSE(page->menuWithSends());
    ASSERT_NE(nullptr, menu->getItem(2));
    EXPECT_FALSE(menu->getItem(2)->isEnable());
    EXPECT_EQ(nullptr, menu->getItem(6));
    // An effect return has a send-from module: the menu is built again.
    select(TavrinChInfo(6, 0, false), 0);
    EXPECT_TRUE(page->menuWithSends());
    ASSERT_NE(nullptr, menu->getItem(6));
    EXPECT_EQ(QString("CH Copy\nwith Sends"), menu->getItem(6)->title());
    select(TavrinChInfo(3, 0, false), 0);
    EXPECT_FALSE(page->menuWithSends());
}

// ---- on the console, where the Home key also reaches the faders ----

namespace {

// A page of its own for each test: the first refresh of a new page counts.
class ConsoleOverview : public OverviewFixture {
protected:
    void SetUp() override
    {
        OverviewFixture::SetUp();
        static int made = 0;
        // The counter gives every test its own view name, because the holders added to the shared
        // hub are not removed again.
        name = QString("View_OverviewOnConsole%1").arg(++made).toLatin1();
        fresh = new View_Overview::ViewHolder_Overview(&gui.hub, "LayerMain", name.constData(), false);
        ASSERT_EQ(0u, gui.hub.addViewHolder(fresh));
    }
    View_Overview* openFresh(QMap<QString, QVariant> options = {})
    {
        // Without a reason the page is opened as from a bookmark, which leaves out the fade. Tests
        // in which the Home key preference has to decide pass "Home" themselves.
        if (!options.contains("_Reason")) {
            options.insert("_Reason", "Bookmark");
        }
        EXPECT_EQ(0u, gui.hub.openView(QString::fromLatin1(name), options) & 0x80000000u);
        QCoreApplication::processEvents();
        return qobject_cast<View_Overview*>(fresh->view());
    }
    // As a member it is constructed before SetUp() runs, so the page and its holder are already
    // made under this application type.
    guitest::ApplicationType console{"FIRMWARE"};
    QByteArray name;
    View_Overview::ViewHolder_Overview* fresh = nullptr;
};

}  // namespace

TEST_F(ConsoleOverview, WithFaderAndChannelStripTheFirstRefreshShowsTheFadersThenTheKeyToggles)
{
    ASSERT_EQ(0u, gui.setUInt(kHomeKey, 2));
    gui.notify();
    // Not from a bookmark: the preference decides.
    View_Overview* page = openFresh({{"_Reason", "Home"}});
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(View_Overview::ModeFader, page->overviewMode());
    Widget_ChBar* head = page->visibleHeadChBar();
    // Fader mode rests at the bottom of the whole bar, contentHeight() - 418, while module mode
    // ends at the bottom of the thumbnails, measured by getOverviewModuleHeight().
    EXPECT_EQ(head->contentHeight() - 418, page->scrollVerticalValue());
    EXPECT_EQ(Widget_ChBar::ModeFader, head->overviewMode());
    EXPECT_EQ(20u, head->currentModuleTypeFader());
    // A drag cannot move the faders away.
    mouse(*page, QEvent::MouseButtonPress, QPoint(400, 300));
    mouse(*page, QEvent::MouseMove, QPoint(400, 400));
    // In module mode, pulling down by 100 pixels would lower the offset by up to 100; here it has
    // to stay exactly where it was.
    EXPECT_EQ(head->contentHeight() - 418, page->scrollVerticalValue());
    mouse(*page, QEvent::MouseButtonRelease, QPoint(400, 400));
    // The Home key animates to module mode; the bars change mode at the end.
    EXPECT_TRUE(home(*page));
    EXPECT_TRUE(page->isBusy());
    settle(*page);
    EXPECT_EQ(View_Overview::ModeModule, page->overviewMode());
    // Bar 30 is outside the page in view, so this shows that the end of the animation changes all
    // bars and not just the visible ones.
    EXPECT_EQ(Widget_ChBar::ModeModule, page->bars()[30]->overviewMode());
    EXPECT_EQ(0, page->bars()[30]->offsetValue());
    // A later refresh keeps the mode the user chose.
    ASSERT_EQ(0u, gui.hub.refreshView(QString::fromLatin1(name)));
    // The preference is applied at a page's first refresh only. This is why each test here needs a
    // page that has never been refreshed.
    EXPECT_EQ(View_Overview::ModeModule, page->overviewMode());
}

TEST_F(ConsoleOverview, WithAllThreePagesTheKeyLeavesForTheSelectedChannelAndComesBackToTheFaders)
{
    ASSERT_EQ(0u, gui.setUInt(kHomeKey, 6));
    gui.notify();
    View_Overview* page = openFresh({{"_Reason", "Home"}});
    settle(*page);
    EXPECT_TRUE(home(*page));
    settle(*page);
    ASSERT_EQ(View_Overview::ModeModule, page->overviewMode());
    // Cleared so that the single entry expected below can come only from the second key press.
    gui.hub.opened.clear();
    EXPECT_TRUE(home(*page));
    ASSERT_EQ(1u, gui.hub.opened.size());
    EXPECT_EQ(QString("View_SelChView"), gui.hub.opened[0].first);
    // The page returns to the faders at once, without an animation to wait for, and so is ready
    // for when the user comes back.
    EXPECT_EQ(View_Overview::ModeFader, page->overviewMode());
}

TEST_F(ConsoleOverview, ABookmarkOpensInItsModeWithoutTheFade)
{
    ASSERT_EQ(0u, gui.setUInt(kHomeKey, 0));
    gui.notify();
    QMap<QString, QVariant> options;
    options.insert("_OverviewMode", 1u);
    View_Overview* page = openFresh(options);
    // The mode in the options, 1, wins over the preference, which is 0. The page writes the same
    // key and value back into its bookmark options, so a bookmark opens as it was taken.
    EXPECT_EQ(View_Overview::ModeFader, page->overviewMode());
    EXPECT_FALSE(page->floatingWidget()->isVisible());
    QMap<QString, QVariant> bookmark;
    EXPECT_EQ(0u, page->getBookmarkOptions(bookmark));
    EXPECT_EQ(1u, bookmark["_OverviewMode"].toUInt());
    QString title;
    EXPECT_EQ(0u, page->getBookmarkTitle(title));
    EXPECT_EQ(QString("OVERVIEW"), title);
    // A change of the preference applies it at once.
    ASSERT_EQ(0u, gui.setUInt(kHomeKey, 4));
    gui.notify();
    // No reopening or refresh is needed: the page is bound to the preference and leaves fader mode
    // when the new value is notified.
    EXPECT_EQ(View_Overview::ModeModule, page->overviewMode());
}

TEST_F(OverviewFixture, GoingHomeRestoresTheScrollOfTheSelectedChannel)
{
    select(TavrinChInfo(3, 2, false), 0);
    View_Overview* page = open();
    mouse(*page, QEvent::MouseButtonPress, QPoint(400, 300));
    mouse(*page, QEvent::MouseMove, QPoint(400, 240));
    mouse(*page, QEvent::MouseButtonRelease, QPoint(400, 240));
    ASSERT_EQ(60, page->scrollVerticalValue());
    (void)gui.hub.closeView("LayerMain", QString());
    // What the Home key hands over: the page's own memory.
    UIWidgets::ViewInfo& memory = overviewHolder->viewInfo();
    EXPECT_EQ(TavrinChInfo(3, 2, false), memory.getViewMemory("_ChInfo").value<TavrinChInfo>());
    QMap<QString, QVariant> home;
    // The memory and the options use different keys for the same value: what is kept as
    // "_ChBarScroll" is handed over as "_ScrollVertical".
    home.insert("_ScrollVertical", memory.getViewMemory("_ChBarScroll"));
    home.insert("_ChInfo", memory.getViewMemory("_ChInfo"));
    page = open(home);
    EXPECT_EQ(60, page->scrollVerticalValue());
    (void)gui.hub.closeView("LayerMain", QString());
    // Another channel selected meanwhile: the page starts at the top.
    select(TavrinChInfo(3, 4, false), 0);
    page = open(home);
    // The options still ask for 60, but for channel 2 while channel 4 is selected, so the scroll
    // is dropped.
    EXPECT_EQ(0, page->scrollVerticalValue());
}

TEST_F(OverviewFixture, APageGoingAwayHandsTheFocusOnOnlyFromItsBars)
{
    // Another page beside the open one, on its layer in the active window,
    // with a neighbour that takes the focus from the keyboard.
    View_Overview* opened = open();
    ASSERT_NE(nullptr, opened);
    QWidget* layer = opened->parentWidget();
    ASSERT_NE(nullptr, layer);
    layer->window()->show();
    // Qt reports a focus widget only within the active window, so without these two steps the
    // focus checks below would find none.
    QApplication::setActiveWindow(layer->window());
    struct Case {
        const char* name;
        bool inBar;
    };
    const Case cases[] = {{"a shown bar's thumbnail", true}, {"the neighbour", false}};
    for (const Case& c : cases) {
        QLineEdit neighbour(layer);
        neighbour.setGeometry(0, 0, 80, 20);
        neighbour.show();
        // Made directly by the holder and not opened through the hub, so the test owns this page
        // and may delete it while the opened one stays.
        View_Overview* page = qobject_cast<View_Overview*>(overviewHolder->createInstance(layer));
        ASSERT_NE(nullptr, page) << c.name;
        (void)page->openView(QRect(QPoint(0, 0), page->size()), {});
        QCoreApplication::processEvents();
        ASSERT_FALSE(page->bars().isEmpty()) << c.name;
        Widget_ChBar* bar = page->bars().first();
        ASSERT_NE(nullptr, bar) << c.name;
        ASSERT_TRUE(bar->isVisible()) << c.name;
        ASSERT_FALSE(bar->thumbnails().isEmpty()) << c.name;
        QWidget* holder = c.inBar ? static_cast<QWidget*>(bar->thumbnails().first()) : &neighbour;
        holder->setFocus();
        ASSERT_EQ(holder, QApplication::focusWidget()) << c.name;
        EXPECT_EQ(c.inBar, Widget_ChBar::handsOnFocusWhenHidden(*bar)) << c.name;
        // Deleting the page is the step under test. The neighbour must have the focus afterwards
        // in both cases: handed on from the bar in the first, left untouched in the second.
        delete page;
        // From a bar the focus moves on to the next widget that takes it.
        EXPECT_EQ(&neighbour, QApplication::focusWidget()) << c.name;
    }
}
