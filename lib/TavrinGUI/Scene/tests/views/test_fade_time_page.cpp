// The fade-time page on a running console core: one plate per channel that
// can fade, the flags it writes with their stereo partners, and the names
// and links of the scene being edited.
#include "ViewsTestSupport.h"

#include <QImage>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"
#include "TavrinGUI/Scene/View_ServiceFadeTime.h"
#include "TavrinGUI/Scene/Widget_ChNamePlateFadeTime.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "TavrinCore/TavrinSceneListFacade.h"

using namespace viewtest;
using TAVRIN::SceneItemCacheList;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_ServiceFadeTime;
using TAVRIN::Widget_ChNamePlateFadeTime;

namespace {

Console& fadeConsole()
{
    Console& console = Console::get();
    static bool added = [&] {
        (void)console.hub.addViewHolder(new UIWidgets::DefaultViewHolder<View_ServiceFadeTime>(
            &console.hub, "LayerLibrary", "View_ServiceFadeTime", true));
        return true;
    }();
    (void)added;
    return console;
}

class FadeTimePage : public ::testing::Test {
protected:
    void SetUp() override { console.reset(); }
    void TearDown() override
    {
        console.reset();
        console.dropViews({"View_ServiceFadeTime"});
    }
    View_ServiceFadeTime* open(bool store, const MMSFUNC::ListItemHandle& handle = MMSFUNC::ListItemHandle())
    {
        QMap<QString, QVariant> options;
        options.insert("_StoreMode", store);
        options.insert("_Bank", 0);
        options.insert("_Handle", QVariant::fromValue(handle));
        EXPECT_TRUE(console.open("View_ServiceFadeTime", options));
        console.settle();
        return console.view<View_ServiceFadeTime>("View_ServiceFadeTime");
    }
    Widget_ChNamePlateFadeTime* plate(View_ServiceFadeTime& page, const TavrinChInfo& channel)
    {
        for (Widget_ChNamePlateFadeTime* p : page.plates()) {
            if (p->chInfo() == channel) {
                return p;
            }
        }
        return nullptr;
    }
    unsigned int flag(const TavrinChInfo& channel)
    {
        return console.get(View_ServiceFadeTime::fadeFlagAddress(channel)).toUInt32();
    }

    Console& console = fadeConsole();
};

}  // namespace

TEST_F(FadeTimePage, EveryModelGetsItsGridWithoutLooseEnds)
{
    for (const ModelCase& model : kModels) {
        viewtest::Model scope(model.type);
        if (UIWidgets::ViewHolder* holder = console.hub.viewHolder("View_ServiceFadeTime")) {
            delete holder->view();
        }
        View_ServiceFadeTime* page = open(true);
        ASSERT_NE(nullptr, page);
        const bool small = model.type == TAVRIN::TavrinProductInfo::PRODUCT_ZQ4 ||
                           model.type == TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK;
        // 80 places (72 on the smaller models), eight of them empty.
        EXPECT_EQ(small ? 64 : 72, page->plates().size()) << model.name;
        // The row after the second inputs moves up on the smaller models.
        Widget_ChNamePlateFadeTime* stin = plate(*page, TavrinChInfo(5, 0, false));
        ASSERT_NE(nullptr, stin);
        EXPECT_EQ(small ? 4 * 56 + 10 : 5 * 56 + 10, stin->y()) << model.name;
        const QStringList unresolved = unresolvedAddresses(*page);
        EXPECT_TRUE(unresolved.isEmpty()) << model.name << ":\n" << unresolved.join("\n").toStdString();
        EXPECT_TRUE(softAssertions().isEmpty()) << model.name;
        EXPECT_FALSE(saveScreen(QStringLiteral("%1_fadetime").arg(model.name)).isEmpty());
        console.close("LayerLibrary");
    }
}

// The shades along the grid's edges are soft shadows: the grid and the page
// under them stay painted.
TEST_F(FadeTimePage, ShadesLeaveTheGridPaintedUnderThem)
{
    View_ServiceFadeTime* page = open(true);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, unpaintedPixels(*page, QRect(0, 57, 800, 10)));
    EXPECT_EQ(0, unpaintedPixels(*page, QRect(11, 348, 778, 10)));
    console.close("LayerLibrary");
}

TEST_F(FadeTimePage, PlatesWriteTheirFlagsAndPartnersFollow)
{
    View_ServiceFadeTime* page = open(true);
    ASSERT_NE(nullptr, page);
    const TavrinChInfo stinL(5, 0, false);
    const TavrinChInfo stinR(5, 1, false);
    Widget_ChNamePlateFadeTime* stin = plate(*page, stinL);
    ASSERT_NE(nullptr, stin);
    (void)stin->changeState(1, true);
    page->releaseChNamePlate(stin);
    console.settle();
    EXPECT_EQ(1u, flag(stinL));
    EXPECT_EQ(1u, flag(stinR));

    // A DCA has no partner; All OFF clears every flag, All ON sets them.
    page->menuAllOff();
    console.settle();
    EXPECT_EQ(0u, flag(stinR));
    EXPECT_EQ(0u, flag(TavrinChInfo(7, 3, false)));
    page->menuAllOn();
    console.settle();
    EXPECT_EQ(1u, flag(TavrinChInfo(14, 3, false)));
    EXPECT_EQ(1u, flag(stinR));
    page->menuAllOff();
    console.settle();
}

TEST_F(FadeTimePage, EditingAStoredSceneShowsItsNamesAndLinks)
{
    // The stored scene names input 1 and links inputs 3 and 4.
    ASSERT_EQ(0u, console.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("Kick", 8)));
    ASSERT_EQ(0u, console.set("/Mixing/InputChannel:2/Signal:0/Relation:0", JVariant(128u)) & 0x80000000u);
    console.settle();
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A09", "Fades", ""));
    const MMSFUNC::ListItemHandle handle = SceneItemCacheList::getHandle(JVariant("A09", 4));
    ASSERT_TRUE(handle.isValid());
    (void)console.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("Snare", 8));
    (void)console.set("/Mixing/InputChannel:2/Signal:0/Relation:0", JVariant(0u));
    console.settle();

    View_ServiceFadeTime* page = open(false, handle);
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->sceneData());
    Widget_ChNamePlateFadeTime* first = plate(*page, TavrinChInfo(3, 0, false));
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("Kick", first->getName().toString());
    EXPECT_EQ("Kick", first->title());
    TavrinChInfo partner;
    ASSERT_EQ(0u, page->getStereoLinkPairFromScene(TavrinChInfo(3, 2, false), partner));
    EXPECT_EQ(TavrinChInfo(3, 3, false), partner);
    EXPECT_FALSE(page->getPairChannel(TavrinChInfo(3, 5, false)).isValid());
    EXPECT_EQ(0x80000000u, page->getStereoLinkPairFromScene(TavrinChInfo(7, 0, false), partner));

    // Closing lets the copy go; the plates name the console's channels again.
    console.close("LayerLibrary");
    EXPECT_EQ(nullptr, page->sceneData());
    EXPECT_EQ(nullptr, first->fieldCache());
    (void)console.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("", 1));
}

// What a plate shows comes from the console while a new scene is stored, from
// the scene while a stored one is edited, and from the console again once the
// scene's copy is taken away; the monitor always names itself.
TEST_F(FadeTimePage, PlatesShowTheConsoleWhileStoringAndTheSceneWhileEditing)
{
    const QString label = QStringLiteral("/Mixing/InputChannel:0/Label:0/");
    const auto setLabel = [&](const char* name, const char* color, const char* icon) {
        ASSERT_EQ(0u, console.set(label + "Name:0", JVariant(name, 16)));
        ASSERT_EQ(0u, console.set(label + "Color:0", JVariant(color, 16)));
        ASSERT_EQ(0u, console.set(label + "Icon:0", JVariant(icon, 16)));
        console.settle();
    };
    struct Shown {
        std::string name, color, icon;
    };
    const auto shown = [](const Widget_ChNamePlateFadeTime& p) {
        const auto text = [](const JVariant& v) { return std::string(v.toString() != nullptr ? v.toString() : ""); };
        return Shown{text(p.getName()), text(p.getColor()), text(p.getIcon())};
    };
    const auto expect = [&](const Widget_ChNamePlateFadeTime& p, const Shown& want, const char* step) {
        const Shown got = shown(p);
        EXPECT_EQ(want.name, got.name) << step;
        EXPECT_EQ(want.color, got.color) << step;
        EXPECT_EQ(want.icon, got.icon) << step;
        const QString colour = QString::fromStdString(want.color).toLower();
        EXPECT_EQ(":/Common/ChNamePlate/cnp_small_color_" + colour.toStdString(), p.colorBarImage().toStdString())
            << step;
    };
    setLabel("Kick", "Red", "Kick");
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A11", "Looks", ""));
    const MMSFUNC::ListItemHandle handle = SceneItemCacheList::getHandle(JVariant("A11", 4));
    ASSERT_TRUE(handle.isValid());
    setLabel("Snare", "Yellow", "Snare");
    const Shown live{"Snare", "Yellow", "Snare"};

    View_ServiceFadeTime* page = open(true);
    ASSERT_NE(nullptr, page);
    Widget_ChNamePlateFadeTime* first = plate(*page, TavrinChInfo(3, 0, false));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(nullptr, first->fieldCache());
    expect(*first, live, "storing");
    // Every plate has the pop-up look and waits before it repeats.
    for (Widget_ChNamePlateFadeTime* p : page->plates()) {
        EXPECT_EQ(QStringLiteral(":/Common/ChNamePlate/cnp_small_popup_frame_round"), p->frameImage());
        EXPECT_EQ(300u, p->scrollWaitTime());
    }
    console.close("LayerLibrary");

    page = open(false, handle);
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->sceneData());
    ASSERT_EQ(page->sceneData(), first->fieldCache());
    expect(*first, Shown{"Kick", "Red", "Kick"}, "editing");

    // The monitor names itself, also with a scene's copy.
    Widget_ChNamePlateFadeTime monitor(page, TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 0, false),
                                       Widget_ChNamePlateFadeTime::TypeSmall, 0,
                                       Widget_ChNamePlateFadeTime::BackgroundPopup, false,
                                       ":/Common/ChNamePlate/cnp_small", 300);
    (void)monitor.setFieldCache(page->sceneData());
    expect(monitor, Shown{"MONITOR", "Purple", "Blank"}, "monitor");

    (void)first->setFieldCache(nullptr);
    expect(*first, live, "copy taken away");
    console.close("LayerLibrary");
    setLabel("", "Blue", "Blank");
}

namespace {

// Paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

}  // namespace

// A plate showing a stored scene repaints for its fade flag only: the
// channel's live name and colour leave it as it is.
TEST_F(FadeTimePage, APlateShowingASceneRepaintsForItsFlagOnly)
{
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A12", "Flags", ""));
    const MMSFUNC::ListItemHandle handle = SceneItemCacheList::getHandle(JVariant("A12", 4));
    ASSERT_TRUE(handle.isValid());
    View_ServiceFadeTime* page = open(false, handle);
    ASSERT_NE(nullptr, page);
    const TavrinChInfo channel(3, 0, false);
    Widget_ChNamePlateFadeTime* first = plate(*page, channel);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, first->fieldCache());
    // The hub's own 30 ms drain can notify the plate inside the settle's
    // last round of events and leave its repaint queued. The window paints
    // all it holds dirty in one pass: once a sentinel marked after the
    // change has painted, the plate has had its chance to paint too.
    QWidget sentinel(page);
    sentinel.setGeometry(page->width() - 4, page->height() - 4, 4, 4);
    ASSERT_FALSE(sentinel.geometry().intersects(QRect(first->mapTo(page, QPoint()), first->size())));
    sentinel.show();
    sentinel.raise();
    PaintCounter counter(first);
    PaintCounter sentinelPaints(&sentinel);
    const QString label = QStringLiteral("/Mixing/InputChannel:0/Label:0/");
    const auto letTheWindowPaint = [&] {
        sentinelPaints.paints = 0;
        sentinel.update();
        EXPECT_TRUE(waitFor([&] { return sentinelPaints.paints > 0; })) << "the window did not paint";
    };
    const auto paintsAfter = [&](const QString& address, const JVariant& value) {
        counter.paints = 0;
        EXPECT_EQ(0u, console.set(address, value)) << address.toStdString();
        console.settle();
        letTheWindowPaint();
        return counter.paints;
    };
    EXPECT_EQ(0, paintsAfter(label + "Name:0", JVariant("Live", 16)));
    EXPECT_EQ(0, paintsAfter(label + "Color:0", JVariant("Green", 16)));
    EXPECT_LT(0, paintsAfter(View_ServiceFadeTime::fadeFlagAddress(channel), JVariant(flag(channel) != 0 ? 0u : 1u)));
    // Without the copy the plate follows the console again.
    (void)first->setFieldCache(nullptr);
    console.settle();
    letTheWindowPaint();
    EXPECT_LT(0, paintsAfter(label + "Name:0", JVariant("Again", 16)));
    console.close("LayerLibrary");
    ASSERT_EQ(0u, console.set(label + "Name:0", JVariant("", 16)));
    ASSERT_EQ(0u, console.set(label + "Color:0", JVariant("Blue", 16)));
}

// A plate given another channel shows what a plate made for that channel
// shows: the scene's label of a channel the scene holds, nothing for a kind
// without label nor for an index past the parameters, the monitor its own.
TEST_F(FadeTimePage, AMovedPlateShowsWhatAPlateMadeForItsChannelShows)
{
    struct Shown {
        std::string name, color, icon;
    };
    struct Label {
        TavrinChInfo channel;
        Shown shown;
    };
    // Group 13 is past every model's groups but within the parameters.
    const Label stored[] = {{TavrinChInfo(3, 0, false), {"Kick", "Red", "Kick"}},
                            {TavrinChInfo(4, 7, false), {"Talk", "Pink", "SpeechMic"}},
                            {TavrinChInfo(9, 0, false), {"Wedge", "Green", "Wedge"}},
                            {TavrinChInfo(8, 12, false), {"Spare", "Orange", "Star1"}},
                            {TavrinChInfo(14, 3, false), {"Feed", "SkyBlue", "Video"}}};
    // The scene holds these labels, the console its own again.
    std::vector<std::pair<QString, JVariant>> live;
    for (const Label& label : stored) {
        const QString node = QString::fromStdString(label.channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
        const std::pair<const char*, const std::string*> parts[] = {
            {"/Label:0/Name:0", &label.shown.name}, {"/Label:0/Color:0", &label.shown.color},
            {"/Label:0/Icon:0", &label.shown.icon}};
        for (const auto& part : parts) {
            live.emplace_back(node + part.first, console.get(node + part.first));
            ASSERT_EQ(0u, console.set(live.back().first, JVariant(part.second->c_str(), 16)))
                << live.back().first.toStdString();
        }
    }
    console.settle();
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A13", "Moves", ""));
    const MMSFUNC::ListItemHandle handle = SceneItemCacheList::getHandle(JVariant("A13", 4));
    ASSERT_TRUE(handle.isValid());
    for (const auto& value : live) {
        ASSERT_EQ(0u, console.set(value.first, value.second)) << value.first.toStdString();
    }
    console.settle();
    View_ServiceFadeTime* page = open(false, handle);
    ASSERT_NE(nullptr, page);
    MMSFUNC::FieldCache* scene = page->sceneData();
    ASSERT_NE(nullptr, scene);

    const unsigned int kFail = 0x80000000u;
    const Shown none{"", "", ""};
    struct Step {
        TavrinChInfo channel;
        Shown shown;
        unsigned int result;
    };
    // Each channel without a label in the scene comes after one with a label.
    const Step steps[] = {
        {stored[0].channel, stored[0].shown, 0},
        {TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false), none, 0},
        {stored[0].channel, stored[0].shown, 0},
        {TavrinChInfo(TavrinChInfo::CHCAT_ROLL_OUT, -1, false), none, 0},
        {stored[2].channel, stored[2].shown, 0},
        {TavrinChInfo(TavrinChInfo::CHCAT_TRANSPARENT, -1, false), none, 0},
        {stored[2].channel, stored[2].shown, 0},
        {TavrinChInfo(9, 200, false), none, kFail},
        {stored[0].channel, stored[0].shown, 0},
        {TavrinChInfo(3, 255, false), none, kFail},
        {stored[1].channel, stored[1].shown, 0},
        {TavrinChInfo(4, 8, false), none, kFail},
        {stored[3].channel, stored[3].shown, 0},
        {TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 0, false), {"MONITOR", "Purple", "Blank"}, 0},
        {stored[4].channel, stored[4].shown, 0},
        {TavrinChInfo(14, 4, false), none, kFail},
        {stored[0].channel, stored[0].shown, 0},
    };
    const auto shown = [](const Widget_ChNamePlateFadeTime& p) {
        const auto text = [](const JVariant& v) { return std::string(v.toString() != nullptr ? v.toString() : ""); };
        return Shown{text(p.getName()), text(p.getColor()), text(p.getIcon())};
    };
    // Drawn on a cleared picture, as the plate does not paint its corners.
    const auto picture = [](Widget_ChNamePlateFadeTime& p) {
        QImage image(p.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        p.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const std::pair<Widget_ChNamePlateFadeTime::Type, const char*> looks[] = {
        {Widget_ChNamePlateFadeTime::TypeSmall, ":/Common/ChNamePlate/cnp_small"},
        {Widget_ChNamePlateFadeTime::TypeNormal, ":/Common/ChNamePlate/cnp_normal"}};
    for (const auto& look : looks) {
        const auto plate = [&](const TavrinChInfo& channel) {
            return std::unique_ptr<Widget_ChNamePlateFadeTime>(new Widget_ChNamePlateFadeTime(
                page, channel, look.first, 0, Widget_ChNamePlateFadeTime::BackgroundPopup, false, look.second, 300));
        };
        const std::unique_ptr<Widget_ChNamePlateFadeTime> moved = plate(stored[0].channel);
        ASSERT_EQ(0u, moved->setFieldCache(scene));
        for (const Step& step : steps) {
            const std::string where = step.channel.toString(TavrinChInfo::STR_DUMP) + " on " + look.second;
            (void)moved->setChInfo(step.channel);
            EXPECT_EQ(step.result, moved->attachModel()) << where;
            const std::unique_ptr<Widget_ChNamePlateFadeTime> made = plate(step.channel);
            (void)made->setFieldCache(scene);
            EXPECT_EQ(step.result, made->attachModel()) << where;
            const Shown got = shown(*moved);
            const Shown want = shown(*made);
            EXPECT_EQ(step.shown.name, got.name) << where;
            EXPECT_EQ(step.shown.color, got.color) << where;
            EXPECT_EQ(step.shown.icon, got.icon) << where;
            EXPECT_EQ(step.shown.name, want.name) << where;
            EXPECT_EQ(step.shown.color, want.color) << where;
            EXPECT_EQ(step.shown.icon, want.icon) << where;
            EXPECT_EQ(made->title(), moved->title()) << where;
            EXPECT_EQ(made->nameText(nullptr), moved->nameText(nullptr)) << where;
            EXPECT_EQ(made->colorBarImage(), moved->colorBarImage()) << where;
            EXPECT_TRUE(picture(*made) == picture(*moved)) << where;
        }
    }
    console.close("LayerLibrary");
}
