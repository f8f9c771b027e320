// The view bases and the navigation column on the running console: the
// selected channel in and out of the options, "#SEL_CH", bookmarks, the
// fallback to another module page, and the sliding channel bar.
#include "ViewsTestSupport.h"

#include <QPropertyAnimation>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Main/View_ChView.h"
#include "TavrinGUI/Main/View_SelChAssign.h"
#include "TavrinGUI/Main/View_SelChNavigation.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/ViewInfo.h"

using namespace viewtest;
using TAVRIN::TavrinChInfo;

namespace {

const char* const kSelected = "/ConsoleSetup/Common:0/SelectedCH:0";

// The change factor recorded with the last write of a parameter.
unsigned int factorOf(const char* address)
{
    ModelFramework::IModelData* data = nullptr;
    Console& console = Console::get();
    (void)console.hub.modelDataCollection()->getModelData(data, address, std::strlen(address));
    if (data == nullptr) {
        return 0xFFFFFFFFu;
    }
    ModelFramework::uint8 tag = 0;
    (void)data->value(false, &tag, nullptr);
    (void)data->release();
    return tag;
}

class Bases : public ::testing::Test {
protected:
    void SetUp() override { console.reset(); }
    Console& console = Console::get();
};

}  // namespace

TEST_F(Bases, SelectedChannelFromTheOptionsIsWrittenWithItsFactor)
{
    QMap<QString, QVariant> options;
    options.insert("_SelectedChannel", ch(TavrinChInfo::CHCAT_ST_IN, 2).toData());
    options.insert("_Factor", 0x103u);
    ASSERT_TRUE(console.open("View_SelChAssign", options));
    TAVRIN::View_SelChAssign* assign = console.view<TAVRIN::View_SelChAssign>("View_SelChAssign");
    ASSERT_NE(nullptr, assign);
    EXPECT_EQ(ch(TavrinChInfo::CHCAT_ST_IN, 2), assign->ChInfo());
    EXPECT_EQ(ch(TavrinChInfo::CHCAT_ST_IN, 2), console.selected());
    EXPECT_EQ(3u, factorOf(kSelected));

    // Without the option the page takes the parameter and writes nothing;
    // an identity that does not unpack is ignored.
    for (const QVariant& handed : {QVariant(), QVariant(TavrinChInfo::INVALID_DATA)}) {
        QMap<QString, QVariant> again;
        if (handed.isValid()) {
            again.insert("_SelectedChannel", handed);
        }
        ASSERT_TRUE(console.open("View_SelChAssign", again));
        EXPECT_EQ(ch(TavrinChInfo::CHCAT_ST_IN, 2), assign->ChInfo());
        EXPECT_EQ(3u, factorOf(kSelected));
    }
    // The navigation column was opened beside the page, which sits at x 104.
    EXPECT_EQ(QString("View_SelChNavigation"), console.current("LayerNavigation"));
    EXPECT_EQ(104, assign->x());
    EXPECT_EQ(QSize(696, 434), assign->size());
}

TEST_F(Bases, SelChPlaceholderBecomesTheChannelAddress)
{
    // The navigation column stays open whatever the channel.
    ASSERT_TRUE(console.open("View_SelChAssign"));
    TAVRIN::View_SelChNavigation* view = console.view<TAVRIN::View_SelChNavigation>("View_SelChNavigation");
    ASSERT_NE(nullptr, view);
    const struct {
        TavrinChInfo channel;
        const char* address;
        const char* expected;
    } cases[] = {
        {ch(TavrinChInfo::CHCAT_INPUT, 4), "#SEL_CH/ToStereo:0/Assign:0", "/Mixing/InputChannel:4/ToStereo:0/Assign:0"},
        {ch(TavrinChInfo::CHCAT_INPUT, 4), "#SEL_CH/a|#SEL_CH/b", "/Mixing/InputChannel:4/a|/Mixing/InputChannel:4/b"},
        {ch(TavrinChInfo::CHCAT_INPUT_EXT, 1), "#SEL_CH/Fader:0/On:0", "/Mixing/InputChannel:33/Fader:0/On:0"},
        {ch(TavrinChInfo::CHCAT_ST_IN, 2), "#SEL_CH/Delay:0/On:0", "/Mixing/StInChannel:2/Delay:0/On:0"},
        {ch(TavrinChInfo::CHCAT_FX_RTN, 0), "#SEL_CH", "/Mixing/FxRtnChannel:0"},
        {ch(TavrinChInfo::CHCAT_DCA, 3), "#SEL_CH", "/Mixing/DCA:3"},
        {ch(TavrinChInfo::CHCAT_MONITOR, 0), "#SEL_CH", "/Setup/Monitor:0"},
        {ch(TavrinChInfo::CHCAT_INPUT, 4), "/Setup/HAControl:0/On:0", "/Setup/HAControl:0/On:0"},
    };
    for (const auto& c : cases) {
        console.select(c.channel);
        ASSERT_TRUE(waitFor([&] { return view->ChInfo() == c.channel; }));
        QString address = c.address;
        EXPECT_TRUE(view->evaluateParameterAddress(*view, address));
        EXPECT_EQ(QString(c.expected), address) << c.address;
    }
    // No valid channel: "??", an address that binds nothing.
    ASSERT_EQ(0u, console.set(kSelected, JVariant(TavrinChInfo::INVALID_DATA)));
    ASSERT_TRUE(waitFor([&] { return !view->ChInfo().isValid(); }));
    QString address = "#SEL_CH/ToMono:0/On:0";
    (void)view->evaluateParameterAddress(*view, address);
    EXPECT_EQ(QString("?\?/ToMono:0/On:0"), address);
}

TEST_F(Bases, BookmarkOpeningClosesTheLayersAbove)
{
    ASSERT_TRUE(console.open("View_ServiceAutoMixer"));
    ASSERT_TRUE(console.open("View_KeyboardDelayTime"));
    ASSERT_EQ(0u, console.set("/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0", JVariant(4u)));
    QMap<QString, QVariant> bookmark;
    bookmark.insert("_Reason", "Bookmark");
    ASSERT_TRUE(console.open("View_ChView", bookmark));
    EXPECT_EQ(0u, console.get("/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0").toUInt32());
    // Posted: the closes happen in the event loop.
    ASSERT_TRUE(waitFor([&] { return console.current("LayerLibrary").isEmpty(); }));
    EXPECT_TRUE(console.current("LayerIncoming").isEmpty());
    EXPECT_EQ(QString("View_ChView"), console.current("LayerChView"));

    // From the main layer the channel view goes as well.
    ASSERT_TRUE(console.open("View_SelChAssign", bookmark));
    ASSERT_TRUE(waitFor([&] { return console.current("LayerChView").isEmpty(); }));
    EXPECT_EQ(QString("View_SelChAssign"), console.current("LayerMain"));
}

TEST_F(Bases, ChannelWithoutTheModuleGivesWayToAnotherPage)
{
    // Opening for a channel without the module: the empty page, posted,
    // after the navigation column.
    console.select(ch(TavrinChInfo::CHCAT_DCA, 1));
    ASSERT_TRUE(console.open("View_SelChAssign"));
    EXPECT_EQ(QString("View_SelChNavigation"), console.current("LayerNavigation"));
    const Request* empty = console.hub.lastRequest("View_SelChEmpty");
    ASSERT_NE(nullptr, empty);
    EXPECT_TRUE(empty->posted);
    ASSERT_TRUE(waitFor([&] { return console.current("LayerMain") == "View_SelChEmpty"; }));

    // The assign page open for an input channel, then a DCA is selected:
    // the page of the DCA's last module (member) opens and is recorded.
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 2));
    ASSERT_TRUE(console.open("View_SelChAssign"));
    EXPECT_EQ(16u, console.hub.getLastModule(TavrinChInfo::CHCAT_INPUT));
    console.select(ch(TavrinChInfo::CHCAT_DCA, 1));
    ASSERT_TRUE(waitFor([&] { return console.current("LayerMain") == "View_SelChMember"; }));
    EXPECT_EQ(1, console.get(kModule).toInt32());
}

TEST_F(Bases, SelectionChangeUnderTheChannelViewIsReportedAsFailure)
{
    ASSERT_TRUE(console.open("View_SelChAssign"));
    TAVRIN::View_SelChAssign* assign = console.view<TAVRIN::View_SelChAssign>("View_SelChAssign");
    ASSERT_NE(nullptr, assign);
    ModelFramework::IModelData* data = assign->modelData(0);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(0u, assign->View_AbstractSelCh::modelValueChanged(0, *data));
    ASSERT_TRUE(console.open("View_ChView"));
    EXPECT_EQ(0x80000000u, assign->View_AbstractSelCh::modelValueChanged(0, *data));
    EXPECT_EQ(0x80000000u, assign->modelValueChanged(0, *data));
}

TEST_F(Bases, SelectionChangeHidesThePopupMenus)
{
    ASSERT_TRUE(console.open("View_ChView"));
    TAVRIN::View_ChView* view = console.view<TAVRIN::View_ChView>("View_ChView");
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, view->pointMenu());
    view->releaseButtonDirectOutPoint(view->pointButton());
    EXPECT_TRUE(view->pointMenu()->isVisible());
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 5));
    EXPECT_FALSE(view->pointMenu()->isVisible());
}

// ---------------------------------------------------------------- navigation

TEST_F(Bases, NavigationSlidesInWithTheChannelBarAndOut)
{
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 3));
    QMap<QString, QVariant> options;
    options.insert("_ScrollVertical", 120);
    ASSERT_TRUE(console.open("View_SelChAssign", options));
    TAVRIN::View_SelChNavigation* nav = console.view<TAVRIN::View_SelChNavigation>("View_SelChNavigation");
    ASSERT_NE(nullptr, nav);
    EXPECT_EQ(QAbstractAnimation::Running, nav->animation()->state());
    EXPECT_EQ(QPoint(-104, 46), nav->hiddenPosition());
    ASSERT_TRUE(waitFor([&] { return nav->animation()->state() == QAbstractAnimation::Stopped; }));
    EXPECT_EQ(QPoint(0, 46), nav->pos());
    ASSERT_NE(nullptr, nav->chBar());
    EXPECT_EQ(ch(TavrinChInfo::CHCAT_INPUT, 3), nav->chBar()->ChInfo());
    EXPECT_EQ(TAVRIN::Widget_ChBar::TypeNavigation, nav->chBar()->barType());
    EXPECT_EQ(120, nav->chBar()->offsetValue());
    EXPECT_EQ(QPoint(7, 0), nav->chBar()->pos());
    // The overview's holder remembers the scroll and the channel.
    UIWidgets::ViewHolder* overview = console.hub.viewHolder("View_Overview");
    EXPECT_EQ(120, overview->viewInfo().getViewMemory("_ChBarScroll").toInt());
    EXPECT_EQ(ch(TavrinChInfo::CHCAT_INPUT, 3),
              overview->viewInfo().getViewMemory("_ChInfo").value<TavrinChInfo>());

    // Another input channel keeps the scroll; a DCA starts at the top.
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 4));
    ASSERT_TRUE(waitFor([&] { return nav->chBar()->ChInfo() == ch(TavrinChInfo::CHCAT_INPUT, 4); }));
    EXPECT_EQ(120, nav->chBar()->offsetValue());

    // The module shown is marked on the bar.
    ASSERT_EQ(0u, console.set(kModule, JVariant(3)));
    ASSERT_TRUE(waitFor([&] {
        for (TAVRIN::Widget_AbstractModuleThumb* thumb : nav->chBar()->thumbnails()) {
            if (thumb->isSelected()) {
                return thumb->tag() == 3;
            }
        }
        return false;
    }));

    // Opening while fully shown reports opened at once.
    EXPECT_EQ(UIWidgets::RES_NONE, nav->eventOpen(QRect(0, 46, 104, 434), QMap<QString, QVariant>()));

    console.close("LayerNavigation");
    EXPECT_TRUE(nav->isVisible());  // still sliding out
    ASSERT_TRUE(waitFor([&] { return !nav->isVisible(); }));
}

TEST_F(Bases, NavigationBarTypeFollowsTheOpener)
{
    ASSERT_TRUE(console.open("View_SelChAssign"));
    TAVRIN::View_SelChNavigation* nav = console.view<TAVRIN::View_SelChNavigation>("View_SelChNavigation");
    ASSERT_NE(nullptr, nav);
    QPointer<TAVRIN::Widget_ChBar> bar = nav->chBar();
    ASSERT_NE(nullptr, bar.data());
    // The same type for the same channel only refreshes the bar.
    QMap<QString, QVariant> note;
    note.insert("ViewType", QVariant::fromValue(TAVRIN::View_SelChNavigation::VIEWTYPE_MODULE));
    (void)console.hub.sendNotificationEvent(note, "LayerNavigation", "View_SelChNavigation", false);
    EXPECT_EQ(bar.data(), nav->chBar());
    // The selected-channel overview asks for its own bar, at the top; a
    // focus update reaches only that bar.
    note.insert("ViewType", 1);
    note.insert("_ScrollVertical", 200);
    (void)console.hub.sendNotificationEvent(note, "LayerNavigation", "View_SelChNavigation", false);
    ASSERT_NE(nullptr, nav->chBar());
    EXPECT_NE(bar.data(), nav->chBar());
    EXPECT_EQ(TAVRIN::Widget_ChBar::TypeSelChView, nav->chBar()->barType());
    // (The bar reports the overview's offset of the channel's input module;
    // its own scroll stands at the top.)
    EXPECT_EQ(0, nav->chBar()->scrollArea().offsetValue());
    EXPECT_EQ(0u, nav->updateChBarFocus());
    // The input channel's overview bar is short enough to show whole.
    EXPECT_LE(nav->chBar()->actualHeight(), TAVRIN::View_SelChNavigation::kScrollFreeHeight);
    EXPECT_TRUE(nav->chBar()->isScrollDisabled());
}
