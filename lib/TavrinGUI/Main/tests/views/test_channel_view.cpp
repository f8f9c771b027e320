// The channel view: layout by category, placeholders, fader and fading,
// thumbnails and meters, direct out, stepping, recall safe and the edit menu.
#include "ViewsTestSupport.h"

#include <QImage>
#include <QTest>

#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"
#include "TavrinGUI/Main/View_ChView.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/Widget_Meter.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

using namespace viewtest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_ChView;

namespace {

class ChView : public ::testing::Test {
protected:
    void SetUp() override
    {
        console.reset();
        ASSERT_TRUE(console.open("View_ChView"));
        view = console.view<View_ChView>("View_ChView");
        ASSERT_NE(nullptr, view);
    }
    bool shown(unsigned int tag)
    {
        UIWidgets::PAWidget* widget = view->findChildByTag(tag, kAll);
        return widget != nullptr && widget->isVisibleTo(view);
    }
    QList<unsigned int> tags(const QList<TAVRIN::Widget_AbstractModuleThumb*>& thumbs)
    {
        QList<unsigned int> out;
        for (TAVRIN::Widget_AbstractModuleThumb* thumb : thumbs) {
            out << thumb->tag();
        }
        return out;
    }
    UIWidgets::PAButton* button(unsigned int tag)
    {
        return qobject_cast<UIWidgets::PAButton*>(view->findChildByTag(tag, kAll));
    }
    Console& console = Console::get();
    View_ChView* view = nullptr;
};

}  // namespace

TEST_F(ChView, GroupsAndThumbnailsFollowTheCategoryTable)
{
    // name plate, mute safe, recall safe, fader, pan, fader meters, direct out,
    // then the main row and the sub column by thumbnail kind.
    const struct {
        TavrinChInfo channel;
        bool groups[7];
        QList<unsigned int> main;
        QList<unsigned int> sub;
    } cases[] = {
        {ch(3, 0), {1, 1, 1, 1, 1, 1, 1}, {0, 1, 4, 7, 8}, {10, 11, 13, 17, 20}},
        {ch(4, 1), {1, 1, 1, 1, 1, 1, 0}, {0, 1, 4}, {10, 11, 13, 17}},
        {ch(5, 0), {1, 1, 1, 1, 1, 1, 0}, {0, 1, 4, 19}, {10, 11, 13, 17}},
        {ch(6, 2), {1, 1, 1, 1, 1, 1, 0}, {3, 9, 4}, {13, 17}},
        {ch(7, 1), {1, 0, 1, 1, 0, 0, 0}, {2}, {}},
        {ch(8, 0), {0, 0, 1, 1, 1, 0, 0}, {2, 4, 8, 12}, {10, 11, 13, 17}},
        {ch(9, 0), {1, 0, 1, 1, 0, 1, 0}, {3, 4, 5, 8}, {16}},
        {ch(10, 0), {1, 0, 1, 1, 1, 1, 0}, {3, 4, 8, 12}, {16}},
        {ch(11, 0), {1, 0, 0, 1, 0, 0, 0}, {}, {16}},
        {ch(12, 0), {1, 0, 1, 1, 0, 1, 0}, {3, 4, 8}, {16}},
        {ch(13, 0), {1, 0, 1, 1, 1, 1, 0}, {4, 5, 8}, {16}},
        {ch(14, 1), {1, 0, 1, 1, 0, 1, 0}, {3, 4, 19}, {16}},
    };
    const unsigned int groupTags[7] = {101, 105, 107, 130, 131, 340, 124};
    for (const auto& c : cases) {
        console.select(c.channel);
        ASSERT_TRUE(waitFor([&] { return view->ChInfo() == c.channel; }));
        for (int g = 0; g < 7; ++g) {
            EXPECT_EQ(c.groups[g], shown(groupTags[g])) << c.channel.toString(4) << " tag " << groupTags[g];
        }
        EXPECT_TRUE(view->onButton() != nullptr && view->onButton()->isVisible());
        // Only input channel 1 to 8 have an auto mixer.
        QList<unsigned int> sub;
        for (TAVRIN::Widget_AbstractModuleThumb* thumb : view->subThumbnails()) {
            sub << thumb->tag();
        }
        EXPECT_EQ(c.main, tags(view->mainThumbnails())) << c.channel.toString(4);
        EXPECT_EQ(c.sub, sub) << c.channel.toString(4);
        EXPECT_EQ(c.channel.getCategory(), view->layoutCategory());
    }
    // An input channel beyond the eighth hides the auto-mixer thumbnail.
    console.select(ch(3, 9));
    ASSERT_EQ(5, view->subThumbnails().size());
    EXPECT_FALSE(view->subThumbnails().last()->isVisible());
}

TEST_F(ChView, ThumbnailPlacesHeadersAndMeters)
{
    console.select(ch(3, 0));
    const QList<TAVRIN::Widget_AbstractModuleThumb*>& main = view->mainThumbnails();
    ASSERT_EQ(5, main.size());
    // Holders side by side from x 30, one pixel apart; corners on the ends.
    int x = 30;
    for (int i = 0; i < main.size(); ++i) {
        QWidget* holder = main[i]->parentWidget();
        EXPECT_EQ(QRect(x, 200, main[i]->width(), 140), holder->geometry()) << i;
        EXPECT_EQ(QRect(0, 40, main[i]->width(), 100), main[i]->geometry()) << i;
        x += main[i]->width() + 1;
    }
    EXPECT_EQ(1u, main.first()->roundedCorner());
    EXPECT_EQ(2u, main.last()->roundedCorner());
    EXPECT_FALSE(main.first()->clickable());  // the input patch
    // The "HA" header sits centred on the input thumbnail's holder.
    UIWidgets::PAWidget* ha = view->findChildByTag(110, kAll);
    EXPECT_TRUE(ha->isVisible());
    EXPECT_EQ(main[1]->parentWidget()->geometry().center().x() - ha->width() / 2, ha->x());
    EXPECT_EQ(200, ha->y());
    UIWidgets::PAWidget* eq = view->findChildByTag(112, kAll);
    EXPECT_EQ(197, eq->y());  // a clickable header sits 3 higher
    // Meters: input (2), EQ (6), gate (17), comp (22) on the holders' right edges.
    QList<unsigned int> points;
    for (TAVRIN::Widget_Meter* meter : view->mainMeters()) {
        points << meter->meterAccessor().point();
        EXPECT_EQ(0u, meter->meterAccessor().kind());
        EXPECT_EQ(0u, meter->meterAccessor().index());
    }
    EXPECT_EQ(QList<unsigned int>({2, 6, 17, 22}), points);
    const QWidget* inputHolder = main[1]->parentWidget();
    EXPECT_EQ(inputHolder->geometry().right() - view->mainMeters().first()->width() / 2,
              view->mainMeters().first()->x());

    // The FX header names the return's rack; the send-from thumbnail of a
    // return has no meter.
    console.select(ch(6, 2));
    UIWidgets::PALabel* fx = qobject_cast<UIWidgets::PALabel*>(view->findChildByTag(116, kAll));
    ASSERT_NE(nullptr, fx);
    EXPECT_EQ(QString("FX2"), fx->title());
    points.clear();
    for (TAVRIN::Widget_Meter* meter : view->mainMeters()) {
        points << meter->meterAccessor().point();
    }
    EXPECT_EQ(QList<unsigned int>({4, 6}), points);

    // STEREO: the EQ gets a point-4 meter on its left edge first.
    console.select(ch(13, 1));
    points.clear();
    for (TAVRIN::Widget_Meter* meter : view->mainMeters()) {
        points << meter->meterAccessor().point();
        EXPECT_EQ(7u, meter->meterAccessor().kind());
    }
    EXPECT_EQ(QList<unsigned int>({4, 6, 18, 22}), points);
    EXPECT_EQ(view->mainThumbnails().first()->parentWidget()->x() - view->mainMeters().first()->width() / 2,
              view->mainMeters().first()->x());

    // MONITOR: only the output thumbnail, between two 70-pixel gaps.
    console.select(ch(11, 0));
    ASSERT_EQ(1, view->subThumbnails().size());
    EXPECT_EQ(QPoint(680, 135), view->subThumbnails().first()->pos());
    EXPECT_TRUE(view->mainThumbnails().isEmpty());
}

// A refresh makes the thumbnails again, each bound to the channel as it is
// made; the FX header names the rack again.
TEST_F(ChView, RefreshBindsEveryThumbnailToTheChannel)
{
    for (const TavrinChInfo& channel : {ch(3, 0), ch(6, 2), ch(9, 0)}) {
        console.select(channel);
        const QList<TAVRIN::Widget_AbstractModuleThumb*> before = view->mainThumbnails() + view->subThumbnails();
        ASSERT_EQ(0u, console.hub.sendRefreshViewEvent(QStringLiteral("View_ChView"), false));
        const QList<TAVRIN::Widget_AbstractModuleThumb*> after = view->mainThumbnails() + view->subThumbnails();
        ASSERT_EQ(before.size(), after.size()) << channel.toString(4);
        for (TAVRIN::Widget_AbstractModuleThumb* thumb : after) {
            EXPECT_EQ(channel, thumb->ChInfo()) << channel.toString(4) << " thumbnail " << thumb->tag();
        }
    }
    UIWidgets::PALabel* fx = qobject_cast<UIWidgets::PALabel*>(view->findChildByTag(116, kAll));
    console.select(ch(6, 2));
    ASSERT_EQ(0u, console.hub.sendRefreshViewEvent(QStringLiteral("View_ChView"), false));
    ASSERT_NE(nullptr, fx);
    EXPECT_EQ(QString("FX2"), fx->title());
}

TEST_F(ChView, FaderMetersAndPanFollowTheChannel)
{
    console.select(ch(4, 1));  // extended input 34: meter index 33
    TAVRIN::Widget_Meter* mono = qobject_cast<TAVRIN::Widget_Meter*>(view->findChildByTag(132, kAll));
    ASSERT_NE(nullptr, mono);
    EXPECT_TRUE(mono->isVisible());
    EXPECT_EQ(33u, mono->meterAccessor().index());
    EXPECT_EQ(24u, mono->meterAccessor().point());
    EXPECT_EQ(QPoint(559, 174), view->findChildByTag(341, kAll)->pos());

    console.select(ch(5, 3));  // ST IN: always a pair, left has the lower id
    EXPECT_TRUE(view->isStereo());
    EXPECT_EQ(ch(5, 2), view->leftChannel());
    EXPECT_EQ(ch(5, 3), view->rightChannel());
    EXPECT_FALSE(mono->isVisible());
    TAVRIN::Widget_Meter* left = qobject_cast<TAVRIN::Widget_Meter*>(view->findChildByTag(134, kAll));
    TAVRIN::Widget_Meter* right = qobject_cast<TAVRIN::Widget_Meter*>(view->findChildByTag(133, kAll));
    EXPECT_EQ(2u, left->meterAccessor().index());
    EXPECT_EQ(3u, right->meterAccessor().index());
    EXPECT_EQ(1u, left->meterAccessor().kind());
    EXPECT_EQ(QPoint(550, 174), view->findChildByTag(341, kAll)->pos());
    TAVRIN::Widget_Slider* pan = qobject_cast<TAVRIN::Widget_Slider*>(view->findChildByTag(131, kAll));
    EXPECT_TRUE(pan->balanceMode());
    EXPECT_EQ(QString("/Mixing/StInChannel:3/ToStereo:0/Pan:0"), pan->binding(0).resolvedAddress());

    // An AUX not linked in stereo shows no pan.
    console.select(ch(9, 0));
    EXPECT_FALSE(pan->isVisible());
    // A group shows the pan without balance.
    console.select(ch(8, 2));
    EXPECT_TRUE(pan->isVisible());
    EXPECT_FALSE(pan->balanceMode());
}

TEST_F(ChView, PlaceholdersOfTheChannelView)
{
    const struct {
        TavrinChInfo channel;
        const char* address;
        const char* expected;
    } cases[] = {
        {ch(3, 3), "#SEL_CH/#PAN", "/Mixing/InputChannel:3/ToStereo:0/Pan:0"},
        {ch(3, 3), "/Setup/MuteSafe:0/#SEL_CAT_CH/On:0", "/Setup/MuteSafe:0/InputChannel:3/On:0"},
        {ch(4, 2), "/ConsoleStatus/Fading:0/#FADER_SEL_CH/On:0", "/ConsoleStatus/Fading:0/InputChannel:34/On:0"},
        {ch(9, 1), "#SEL_CH/#PAN", "/Mixing/Mix:1/Output:0/Balance:0"},
        {ch(7, 0), "#SEL_CH/#PAN", "/Mixing/DCA:0/"},
        {ch(11, 0), "#SEL_CH/#PAN", "/Setup/Monitor:0/"},
        {ch(12, 0), "#SEL_CH/#PAN", "/Mixing/Mono:0/"},
    };
    for (const auto& c : cases) {
        console.select(c.channel);
        QString address = c.address;
        EXPECT_TRUE(view->evaluateParameterAddress(*view, address));
        EXPECT_EQ(QString(c.expected), address) << c.address;
    }
}

// On every channel kind, the view and every widget it shows are bound to
// parameters the console has, or to nothing: a channel without a direct
// out, a stereo relation or a fade binds none of these.
TEST_F(ChView, EveryBindingNamesAParameterTheChannelHas)
{
    const struct {
        TavrinChInfo channel;
        bool directOut, relation, fading;  // view slots 1, 3 and 5 bound
    } cases[] = {
        {ch(3, 0), true, true, true},    {ch(4, 1), false, true, true},  {ch(5, 1), false, true, true},
        {ch(6, 0), false, true, true},   {ch(7, 0), false, false, true}, {ch(8, 0), false, false, true},
        {ch(9, 0), false, true, true},   {ch(10, 0), false, true, true}, {ch(11, 0), false, false, false},
        {ch(12, 0), false, false, true}, {ch(13, 0), false, true, true}, {ch(14, 0), false, true, true},
    };
    for (const auto& c : cases) {
        console.select(c.channel);
        ASSERT_TRUE(waitFor([&] { return view->ChInfo() == c.channel; }));
        QList<UIWidgets::PAWidget*> widgets = view->findChildren<UIWidgets::PAWidget*>();
        widgets.prepend(view);
        for (UIWidgets::PAWidget* widget : widgets) {
            if (widget != view && !widget->isVisibleTo(view)) {
                continue;
            }
            for (unsigned int i = 0; i < widget->bindingCount(); ++i) {
                const UIWidgets::ParameterAddressCache& binding = widget->binding(i);
                EXPECT_TRUE(binding.resolvedAddress().isEmpty() || binding.modelData() != nullptr ||
                            !binding.numAddress().empty())
                    << c.channel.toString(4) << ": " << binding.parameter().toStdString() << " -> "
                    << binding.resolvedAddress().toStdString();
            }
        }
        EXPECT_EQ(c.directOut, view->binding(1).modelData() != nullptr) << c.channel.toString(4);
        EXPECT_EQ(c.relation, view->binding(3).modelData() != nullptr) << c.channel.toString(4);
        EXPECT_EQ(c.fading, view->binding(5).modelData() != nullptr) << c.channel.toString(4);
    }
}

TEST_F(ChView, FaderFollowsTheFadingLevelDuringAFade)
{
    console.select(ch(3, 3));
    EXPECT_EQ(QString("/Mixing/InputChannel:3/Fader:0/Level:0"), view->levelAddress());
    EXPECT_EQ(QString("/ConsoleStatus/Fading:0/InputChannel:3/Level:0"), view->fadingAddress());
    EXPECT_EQ(view->levelAddress(), view->levelSlider()->binding(0).resolvedAddress());
    EXPECT_FALSE(view->isFadingShown());

    ASSERT_EQ(0u, console.set("/ConsoleStatus/Fading:0/InputChannel:3/Level:0", JVariant(-1200)));
    ASSERT_EQ(0u, console.set("/ConsoleStatus/Fading:0/InputChannel:3/On:0", JVariant(1u)));
    ASSERT_TRUE(waitFor([&] { return view->isFadingShown(); }));
    EXPECT_EQ(view->fadingAddress(), view->levelSlider()->binding(0).resolvedAddress());
    EXPECT_EQ(view->fadingAddress(), view->levelReadout()->binding(0).resolvedAddress());
    // A fader moved during the fade carries the fading level to the channel.
    emit view->levelSlider()->positionChanged();
    EXPECT_EQ(-1200, console.get("/Mixing/InputChannel:3/Fader:0/Level:0").toInt32());

    // Another channel clears the switch; the monitor never fades.
    console.select(ch(11, 0));
    EXPECT_FALSE(view->isFadingShown());
    EXPECT_EQ(QString("/Setup/Monitor:0/Level:0/Level:0"), view->levelSlider()->binding(0).resolvedAddress());
    ASSERT_EQ(0u, console.set("/ConsoleStatus/Fading:0/InputChannel:3/On:0", JVariant(0u)));
}

TEST_F(ChView, ThumbnailPressSelectsThenOpensTheModulePage)
{
    console.select(ch(3, 0));
    TAVRIN::Widget_AbstractModuleThumb* eq = view->mainThumbnails()[2];
    ASSERT_EQ(TAVRIN::CHVIEW_EQ, eq->tag());
    // The module chosen outlives a test: start from the first thumbnail's,
    // so that the first press only selects.
    ASSERT_EQ(0u, console.set(kModule, JVariant(0)));
    console.settle();
    (void)view->updateThumbStatus();
    ASSERT_FALSE(eq->isSelected());
    view->pressedThumbneils(eq);
    ASSERT_TRUE(waitFor([&] { return console.get(kModule).toInt32() == 3; }));
    EXPECT_EQ(QString("View_ChView"), console.current("LayerChView"));
    // A press on the selected thumbnail opens its page and leaves.
    (void)eq->setSelected(true);
    view->pressedThumbneils(eq);
    EXPECT_TRUE(console.current("LayerChView").isEmpty());
    ASSERT_TRUE(waitFor([&] { return console.current("LayerMain") == "View_SelChEQ"; }));

    // The auto mixer opens its page and keeps the channel view.
    ASSERT_TRUE(console.open("View_ChView"));
    TAVRIN::Widget_AbstractModuleThumb* mixer = view->subThumbnails().last();
    ASSERT_EQ(TAVRIN::CHVIEW_AUTO_MIXER, mixer->tag());
    (void)mixer->setSelected(true);
    view->pressedThumbneils(mixer);
    EXPECT_EQ(QString("View_ChView"), console.current("LayerChView"));
    EXPECT_NE(nullptr, console.hub.lastRequest("View_ServiceAutoMixer"));

    // Module values 21 and up: 21 falls back to the first thumbnail's module,
    // 22 selects nothing.
    ASSERT_EQ(0u, console.set(kModule, JVariant(21)));
    console.settle();
    EXPECT_TRUE(view->updateThumbStatus());
    EXPECT_EQ(0, console.get(kModule).toInt32());
    ASSERT_EQ(0u, console.set(kModule, JVariant(22)));
    console.settle();
    EXPECT_FALSE(view->updateThumbStatus());
}

TEST_F(ChView, OpeningAndClosingOverAModulePageCarryTheModule)
{
    console.select(ch(3, 0));
    ASSERT_TRUE(console.open("View_SelChGate"));
    ASSERT_TRUE(console.open("View_ChView"));
    EXPECT_EQ(6, console.get(kModule).toInt32());
    console.close("LayerChView");
    EXPECT_EQ(6, console.get(kModule).toInt32());
    ASSERT_TRUE(console.open("View_SelChView"));
    ASSERT_TRUE(console.open("View_ChView"));
    console.close("LayerChView");
    EXPECT_EQ(17, console.get(kModule).toInt32());
}

TEST_F(ChView, SteppingSkipsTheMonitor)
{
    console.select(ch(10, 11));
    view->releasedChIncDecButton(button(104));
    console.settle();
    EXPECT_EQ(ch(13, 0), console.selected());
    view->releasedChIncDecButton(button(103));
    console.settle();
    EXPECT_EQ(ch(10, 11), console.selected());
    view->releasedChIncDecButton(button(103));
    console.settle();
    EXPECT_EQ(ch(10, 10), console.selected());
}

TEST_F(ChView, DirectOutPointThroughItsMenu)
{
    console.select(ch(3, 4));
    EXPECT_EQ(QString("5"), qobject_cast<UIWidgets::PALabel*>(view->findChildByTag(126, kAll))->title());
    EXPECT_EQ(QString("5"), qobject_cast<UIWidgets::PALabel*>(view->findChildByTag(127, kAll))->title());
    // A fresh channel taps its direct out at the menu's first point.
    EXPECT_EQ(0u, view->setCurDirectOutPoint());
    EXPECT_EQ(QString("Pre DG"), view->pointButton()->title());
    EXPECT_EQ(20u, console.get("/Mixing/InputChannel:4/DirectOut:0/Point:0").toUInt32());
    view->selectPopupMenunDirectOutPoint(2);
    ASSERT_TRUE(waitFor([&] { return view->pointButton()->title() == "Pre Fader"; }));
    EXPECT_EQ(100u, console.get("/Mixing/InputChannel:4/DirectOut:0/Point:0").toUInt32());
    view->selectPopupMenunDirectOutPoint(4);  // out of range: nothing
    view->selectPopupMenunDirectOutPoint(-1);
    console.settle();
    EXPECT_EQ(100u, console.get("/Mixing/InputChannel:4/DirectOut:0/Point:0").toUInt32());
    // The menu sits on the point button, 200 wide.
    TAVRIN::Widget_PopupMenu* menu = view->pointMenu();
    EXPECT_EQ(339u, menu->tag());
    EXPECT_EQ(TAVRIN::Widget_PopupMenu::NOZZLE_BOTTOM, menu->nozzleType());
    // The channel is left as it was found.
    ASSERT_EQ(0u, console.set("/Mixing/InputChannel:4/DirectOut:0/Point:0", JVariant(20u)));
}

TEST_F(ChView, RecallSafeLooks)
{
    console.select(ch(3, 6));
    UIWidgets::PAButton* safe = button(107);
    ASSERT_NE(nullptr, safe);
    const QString base = "/Setup/RecallSafe:0/ZQ:0/InputChannel:6/";
    const struct {
        unsigned int on;
        unsigned int target;
        QRgb face;
    } cases[] = {{0, 5, qRgb(0x3c, 0x3f, 0x44)}, {1, 0, qRgb(0x21, 0xaa, 0x73)}, {1, 5, qRgb(0x1f, 0xb5, 0xc9)}};
    for (const auto& c : cases) {
        ASSERT_EQ(0u, console.set(base + "SafeOn:0", JVariant(static_cast<unsigned char>(c.on))));
        ASSERT_EQ(0u, console.set(base + "Target:0", JVariant(static_cast<unsigned short>(c.target))));
        console.settle();
        const QImage face = safe->grab().toImage();
        EXPECT_EQ(c.face & 0xFFFFFFu, face.pixel(8, 21) & 0xFFFFFFu) << c.on << " " << c.target;
    }
    ASSERT_EQ(0u, console.set(base + "SafeOn:0", JVariant(static_cast<unsigned char>(0))));
    view->releasedSettingRecallsafe(nullptr);
    const Request* jump = console.hub.lastRequest("View_SettingRecallSafe");
    ASSERT_NE(nullptr, jump);
    EXPECT_TRUE(jump->posted);
    EXPECT_EQ(ch(3, 6), jump->options.value("_ChInfo").value<TavrinChInfo>());
}

TEST_F(ChView, EditMenuCopiesPastesAndResets)
{
    // Buses and returns, which take sends, copy with them.
    console.select(ch(9, 1));
    TAVRIN::TavrinContextMenu* menu = view->getContextMenu();
    EXPECT_TRUE(view->isMenuWithSends());
    ASSERT_NE(nullptr, menu->getItem(6));
    EXPECT_EQ(QString("CH Copy\nwith Sends"), menu->getItem(6)->title());
    EXPECT_FALSE(menu->getItem(2)->isEnable());

    view->menuCopyWithSend();
    EXPECT_EQ(QStringList({"WMID_MENU_COPY"}), console.warnings.ids);
    EXPECT_EQ(QString("AUX 2 Parameters Copied"), console.warnings.texts.last());
    EXPECT_EQ(QString("CH Paste\nwith Sends"), menu->getItem(2)->title());
    EXPECT_TRUE(menu->getItem(2)->isEnable());

    // A DCA has no sends: the short menu, and no paste of a channel with sends.
    console.select(ch(7, 0));
    EXPECT_FALSE(view->isMenuWithSends());
    EXPECT_EQ(nullptr, menu->getItem(5));
    EXPECT_FALSE(menu->getItem(2)->isEnable());
    EXPECT_EQ(QString("CH Paste"), menu->getItem(2)->title());
    console.warnings.clear();
    view->menuPaste();
    EXPECT_EQ(QStringList({"WMID_OPERATION_FAILED"}), console.warnings.ids);

    // Onto another AUX the paste goes through.
    console.select(ch(9, 2));
    console.warnings.clear();
    view->menuPaste();
    EXPECT_EQ(QStringList({"WMID_MENU_PASTE"}), console.warnings.ids);

    // Copy, paste and cut as menu commands; "_Cut" does nothing.
    console.warnings.clear();
    QMap<QString, QVariant> command;
    command.insert("_NotificationType", "_MenuCommand");
    command.insert("_CommandType", "_Cut");
    (void)view->eventNotification(command);
    EXPECT_TRUE(console.warnings.ids.isEmpty());
    command.insert("_CommandType", "_Copy");
    (void)view->eventNotification(command);
    EXPECT_EQ(QStringList({"WMID_MENU_COPY"}), console.warnings.ids);

    view->menuDefault();
    const Request* reset = console.hub.lastRequest("View_ConfirmReturnDefaultChSetting");
    ASSERT_NE(nullptr, reset);
    EXPECT_TRUE(reset->posted);
    EXPECT_EQ(QString("View_ChView"), reset->options.value("_ViewName").toString());
    EXPECT_EQ(ch(9, 2).toData(), reset->options.value("_ChInfoData").toUInt());
    EXPECT_EQ(1, reset->options.value("_CopyType").toInt());
}
