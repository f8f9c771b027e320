// The channel name plate: what it binds for every channel kind, the pan or
// balance slider of the with-pan plate, the monitor's own label, the texts,
// colour bar and frame it paints, and when it composes its picture again.
#include "GuiConsole.h"

#include <QImage>

#include <memory>

#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Slider.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_ChNamePlate;

namespace {

// Both are resource prefixes, not whole names: the plate adds a suffix, so the purple bar of the
// with-pan plate is kWithPan + "_color_purple".
const char* const kNormal = ":/Common/ChNamePlate/cnp_normal";
const char* const kWithPan = ":/Common/ChNamePlate/cnp_withpan";

// Every test starts from and leaves behind the same label, colour and pairing, so the tests may
// run in any order.
class ChNamePlate : public guitest::WidgetTest {
protected:
    void SetUp() override
    {
        makeBase(400, 200);
        reset();
    }
    // Plates are locals of the test body and are gone by now. The reset comes after the base
    // teardown, so gui must still accept values at this point.
    void TearDown() override
    {
        guitest::WidgetTest::TearDown();
        reset();
    }
    // Puts back the three parameters that more than one test relies on: AUX pairing off, an empty
    // name and a blue label. The fader level is not among them, so the test that moves it restores
    // it itself.
    void reset()
    {
        (void)gui.set("/Mixing/Mix:2/Signal:0/Relation:0", JVariant(0u));
        (void)gui.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("", JVariant::kMaxStringBlock));
        (void)gui.set("/Mixing/InputChannel:0/Label:0/Color:0", JVariant("Blue", JVariant::kMaxStringBlock));
        // The tests follow each value they set with notify before they look at a plate again.
        gui.notify();
    }
    // The caller owns the plate although base is passed in as its parent. It must therefore be
    // destroyed before base, which a local in a test body is.
    std::unique_ptr<Widget_ChNamePlate> plate(const TavrinChInfo& channel, Widget_ChNamePlate::Type type,
                                              const char* style, unsigned int corners = 0)
    {
        std::unique_ptr<Widget_ChNamePlate> made(new Widget_ChNamePlate(
            base.get(), channel, type, corners, Widget_ChNamePlate::BackgroundMain, false, style, 0));
        // isVisible() is true only for a widget that has been shown along with its parents, so
        // without this the slider checks would fail even for a channel that has a pan.
        made->show();
        return made;
    }
    // Rendering runs the paint code at once, without waiting for the event loop. Each call is thus
    // one paint the test can count on when it checks compositions() or isCacheStale().
    QImage picture(Widget_ChNamePlate& p)
    {
        QImage image(p.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Filling it makes whole pictures comparable and lets
        // a test tell a painted pixel from an untouched one.
        image.fill(Qt::transparent);
        p.render(&image);
        return image;
    }
};

}  // namespace

TEST_F(ChNamePlate, LabelAndPanBindingsPerCategory)
{
    struct Case {
        int category;
        int id;
        const char* label;     // the channel's address, empty: label unbound
        const char* pan;       // the slider's parameter, empty: none
        const char* relation;  // index 5
        // Checked twice, against the plate's own answer and against the slider's real visibility,
        // so the two cannot drift apart.
        bool panShown;
        // Also checked while the slider is hidden: an AUX that is not paired expects false
        // although its parameter is already a Balance.
        bool balance;
    };
    // Category 4 continues the numbering of category 3, so its id 0 is InputChannel:32. Categories
    // 9 and 14 are the ones with a relation; their slider is bound to Balance but stays hidden
    // while that relation is 0.
    const Case cases[] = {
        {3, 0, "/Mixing/InputChannel:0", "/Mixing/InputChannel:0/ToStereo:0/Pan:0", "", true, false},
        {4, 0, "/Mixing/InputChannel:32", "/Mixing/InputChannel:32/ToStereo:0/Pan:0", "", true, false},
        {5, 1, "/Mixing/StInChannel:1", "/Mixing/StInChannel:1/ToStereo:0/Pan:0", "", true, true},
        {6, 2, "/Mixing/FxRtnChannel:2", "/Mixing/FxRtnChannel:2/ToStereo:0/Pan:0", "", true, true},
        {7, 3, "/Mixing/DCA:3", "", "", false, false},
        {8, 4, "/Mixing/Group:4", "/Mixing/Group:4/ToStereo:0/Pan:0", "", true, false},
        {9, 2, "/Mixing/Mix:2", "/Mixing/Mix:2/Output:0/Balance:0", "/Mixing/Mix:2/Signal:0/Relation:0", false,
         false},
        {10, 1, "/Mixing/StMix:1", "/Mixing/StMix:1/Output:0/Balance:0", "", true, true},
        {11, 0, "", "", "", false, false},
        {12, 0, "/Mixing/Mono:0", "", "", false, false},
        {13, 0, "/Mixing/Stereo:0", "/Mixing/Stereo:0/Output:0/Balance:0", "", true, true},
        {14, 1, "/Mixing/Matrix:1", "/Mixing/Matrix:1/Output:0/Balance:0", "/Mixing/Matrix:1/Signal:0/Relation:0",
         false, false},
        {0, -1, "", "", "", false, false},
    };
    for (const Case& c : cases) {
        auto p = plate(TavrinChInfo(c.category, c.id, false), Widget_ChNamePlate::TypeWithPan, kWithPan);
        const QString label(c.label);
        // A null QString compares equal to an empty one, so an unbound index passes whether the
        // plate answers with a null or an empty name.
        EXPECT_EQ(label.isEmpty() ? QString() : label + "/Label:0/Name:0", p->parameterName(2)) << c.category;
        EXPECT_EQ(label.isEmpty() ? QString() : label + "/Label:0/Icon:0", p->parameterName(4)) << c.category;
        if (!label.isEmpty()) {
            EXPECT_NE(nullptr, p->modelData(1)) << c.category;
        }
        EXPECT_EQ(QString(c.relation), p->parameterName(5)) << c.category;
        // The slider object exists for every category, even a DCA, and is merely hidden where
        // there is no pan. This is an ASSERT because the lines below dereference it.
        ASSERT_NE(nullptr, p->panWidget());
        // Rows without a parameter check only that the slider is hidden, not what it may be bound
        // to.
        if (c.pan[0] != '\0') {
            EXPECT_EQ(QString(c.pan), p->panWidget()->parameterName(0)) << c.category;
            EXPECT_NE(nullptr, p->panWidget()->modelData(0)) << c.category;
        }
        EXPECT_EQ(c.panShown, p->isPanEnable()) << c.category;
        EXPECT_EQ(c.panShown, p->panWidget()->isVisible()) << c.category;
        EXPECT_EQ(c.balance, p->panWidget()->balanceMode()) << c.category;
    }
    // Only the with-pan plate has a slider.
    auto normal = plate(TavrinChInfo(3, 0, false), Widget_ChNamePlate::TypeNormal, kNormal);
    EXPECT_EQ(nullptr, normal->panWidget());
    // 0x80000000 is the refusal code; the setters that succeed in these tests return 0. Here it is
    // refused because there is no slider to enable.
    EXPECT_EQ(0x80000000u, normal->setPanEnabled(true));
    EXPECT_EQ(QSize(88, 76), normal->size());
    EXPECT_EQ(UIWidgets::PAButton::Push, normal->buttonType());
    // The plate is a Push button by its type, and asking for Toggle is refused with the same code.
    EXPECT_EQ(0x80000000u, normal->setButtonType(UIWidgets::PAButton::Toggle));
}

TEST_F(ChNamePlate, AnAUXPairedAsStereoShowsItsBalanceAndADCAUnbindsTheRelation)
{
    // Category 9 with id 2 is Mix:2, whose relation the fixture has set to 0, so the plate starts
    // out mono with its slider hidden.
    auto p = plate(TavrinChInfo(9, 2, false), Widget_ChNamePlate::TypeWithPan, kWithPan);
    EXPECT_FALSE(p->panWidget()->isVisible());
    p->setFocus();
    // The plate must really hold the focus first, or the later check that it moves on to the
    // slider would prove nothing. Focus arrives through events, hence the wait.
    ASSERT_TRUE(guitest::waitFor([&] { return p->hasFocus(); }));
    // 128 makes the plate treat the AUX as a stereo pair, 0 as a single channel.
    ASSERT_EQ(0u, gui.set("/Mixing/Mix:2/Signal:0/Relation:0", JVariant(128u)));
    gui.notify();
    EXPECT_TRUE(p->isStereoCh());
    EXPECT_TRUE(p->panWidget()->isVisible());
    EXPECT_TRUE(p->panWidget()->balanceMode());
    // The focus passes on to the slider that now shows.
    EXPECT_TRUE(guitest::waitFor([&] { return p->panWidget()->hasFocus(); }));

    EXPECT_EQ(0u, p->setChInfo(TavrinChInfo(7, 0, false)));
    EXPECT_FALSE(p->panWidget()->isVisible());
    EXPECT_TRUE(p->parameterName(5).isEmpty());
    // Going back to 0 first makes the following 128 a real change. A relation still bound from the
    // AUX would then bring the slider back on the DCA plate.
    ASSERT_EQ(0u, gui.set("/Mixing/Mix:2/Signal:0/Relation:0", JVariant(0u)));
    gui.notify();
    ASSERT_EQ(0u, gui.set("/Mixing/Mix:2/Signal:0/Relation:0", JVariant(128u)));
    gui.notify();
    EXPECT_FALSE(p->panWidget()->isVisible());

    // From an input channel to a stereo bus: pan becomes balance.
    EXPECT_EQ(0u, p->setChInfo(TavrinChInfo(3, 0, false)));
    EXPECT_FALSE(p->panWidget()->balanceMode());
    EXPECT_EQ(0u, p->setChInfo(TavrinChInfo(13, 0, false)));
    EXPECT_TRUE(p->panWidget()->balanceMode());
}

TEST_F(ChNamePlate, TheMonitorShowsItsOwnLabelAndChannelsWithoutStripShowNoneOrNothing)
{
    auto monitor = plate(TavrinChInfo(11, 0, false), Widget_ChNamePlate::TypeWithPan, kWithPan);
    // The monitor has no label bound, so name, icon and colour come from the plate itself and not
    // from the model.
    EXPECT_STREQ("MONITOR", monitor->getName().toString());
    EXPECT_STREQ("Blank", monitor->getIcon().toString());
    EXPECT_STREQ("Purple", monitor->getColor().toString());
    // The colour name goes into the image name in lower case: "Purple" gives "_color_purple".
    EXPECT_EQ(QString(kWithPan) + "_color_purple", monitor->colorBarImage());
    EXPECT_EQ(QColor("#808080"), monitor->getTextColor());

    auto small = plate(TavrinChInfo(0, -1, false), Widget_ChNamePlate::TypeSmall, ":/Common/ChNamePlate/cnp_small");
    // Without a channel the small plate writes "None" where the normal one stays empty. A null
    // pointer is allowed when the caller does not need the alignment.
    EXPECT_EQ(QString("None"), small->nameText(nullptr));
    EXPECT_TRUE(small->categoryText().isEmpty());
    auto normal = plate(TavrinChInfo(0, -1, false), Widget_ChNamePlate::TypeNormal, kNormal);
    EXPECT_TRUE(normal->nameText(nullptr).isEmpty());
    EXPECT_EQ(QString(kNormal) + "_color_gray", normal->colorBarImage());
    // A bar colour that is no channel colour at all is still asked for by name.
    const QImage image = picture(*normal);
    // On the 88 by 76 plate this is the middle column, six pixels above the bottom edge, so
    // something must have been drawn there.
    EXPECT_NE(QColor(Qt::transparent), image.pixelColor(44, 70));
}

TEST_F(ChNamePlate, ALongNameIsShortenedAndLeftAlignedAFittingOneCentred)
{
    auto p = plate(TavrinChInfo(3, 0, false), Widget_ChNamePlate::TypeNormal, kNormal);
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("Kick", JVariant::kMaxStringBlock)));
    gui.notify();
    unsigned int alignment = 0;
    EXPECT_EQ(QString("Kick"), p->nameText(&alignment));
    // The alignment is handed out together with the text because it depends on whether the name
    // had to be shortened.
    EXPECT_EQ(unsigned(Qt::AlignHCenter | Qt::AlignVCenter), alignment);
    // Text in UTF-8, cut by whole characters.
    const QString longName = QString::fromUtf8("Gro\xC3\x9F" "e Trommel \xF0\x9F\xA5\x81\xF0\x9F\xA5\x81 links au\xC3\x9F" "en");
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/Label:0/Name:0",
                          JVariant(longName.toUtf8().constData(), JVariant::kMaxStringBlock)));
    gui.notify();
    const QString shown = p->nameText(&alignment);
    EXPECT_TRUE(shown.endsWith("..")) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.left(shown.size() - 2)));
    // The drum sign takes two QChars, a high and a low surrogate. The last QChar before the two
    // dots must not be the high one, which would mean the sign was cut in half.
    EXPECT_FALSE(shown.at(shown.size() - 3).isHighSurrogate());
    EXPECT_EQ(unsigned(Qt::AlignLeft | Qt::AlignVCenter), alignment);
    // Ids count from 0 and the text from 1, so id 0 reads "CH 1".
    EXPECT_EQ(QString("CH 1"), p->categoryText());
}

TEST_F(ChNamePlate, CornersOfTheFrameAndTheExpansionPlatesOnLook)
{
    auto p = plate(TavrinChInfo(3, 0, false), Widget_ChNamePlate::TypeNormal, kNormal, 0);
    const QImage plain = picture(*p);
    EXPECT_EQ(0u, p->setRoundedCorner(5));
    // A new corner setting only marks the kept picture as stale; the next paint composes it with
    // the frame.
    EXPECT_TRUE(p->isCacheStale());
    const QImage left = picture(*p);
    // Left column framed, right column as without frame.
    EXPECT_NE(plain.pixelColor(0, 38), left.pixelColor(0, 38));
    EXPECT_EQ(plain.pixelColor(87, 38), left.pixelColor(87, 38));
    EXPECT_EQ(5u, p->roundedCorner());

    auto expansion =
        plate(TavrinChInfo(3, 0, false), Widget_ChNamePlate::TypeExpansionOmni, ":/Common/ChNamePlate/cnp_expansion");
    // The bar's place depends on the state: y is 79 while off and 90 once the press and release
    // below have turned the plate on. The frame image changes between "off" and "on" with it.
    EXPECT_EQ(QPoint(0, 79), expansion->colorBarPosition());
    EXPECT_EQ(QString(":/Common/ChNamePlate/cnp_expansion_main_off_frame_round"), expansion->frameImage());
    expansion->press();
    expansion->release();
    EXPECT_EQ(1, expansion->currentState());
    EXPECT_EQ(QPoint(0, 90), expansion->colorBarPosition());
    EXPECT_EQ(QString(":/Common/ChNamePlate/cnp_expansion_main_on_frame_round"), expansion->frameImage());
}

TEST_F(ChNamePlate, RepaintsOnlyAfterSomethingChangedItsLook)
{
    auto p = plate(TavrinChInfo(3, 0, false), Widget_ChNamePlate::TypeWithPan, kWithPan);
    (void)picture(*p);
    // Painting clears the stale mark, which is the starting point for the steps below.
    EXPECT_FALSE(p->isCacheStale());
    EXPECT_EQ(0, p->lastPaintedState());
    // The bundle form shows only after the next refresh.
    EXPECT_EQ(0u, p->setLRBundleMode(true));
    // The setter reports success yet leaves the kept picture valid. A caller who sets the bundle
    // mode must call refreshCache() to see it.
    EXPECT_FALSE(p->isCacheStale());
    EXPECT_EQ(0u, p->refreshCache());
    EXPECT_TRUE(p->isCacheStale());
    (void)picture(*p);
    // A bound state whose values all map onto the same paint state.
    p->setUseModel(true);
    p->setParameterName("/Mixing/InputChannel:0/Fader:0/Level:0", 0, true);
    (void)picture(*p);
    // Taken after a paint with the fader already bound, so that binding it does not count and only
    // the level change lies between the two readings.
    const unsigned int composed = p->compositions();
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/Fader:0/Level:0", JVariant(-1000)));
    gui.notify();
    (void)picture(*p);
    EXPECT_EQ(composed, p->compositions());
    // A label change does compose it again.
    ASSERT_EQ(0u, gui.set("/Mixing/InputChannel:0/Label:0/Color:0", JVariant("Red", JVariant::kMaxStringBlock)));
    gui.notify();
    (void)picture(*p);
    // Exactly one more: a colour change costs a single composition, not one per bound label
    // parameter.
    EXPECT_EQ(composed + 1, p->compositions());
    EXPECT_EQ(QString(kWithPan) + "_color_red", p->colorBarImage());
    (void)gui.set("/Mixing/InputChannel:0/Fader:0/Level:0", JVariant(-32768));
}

TEST_F(ChNamePlate, KeepsItsPictureOnlyAtItsOwnSize)
{
    // Two equal plates: kept supplies the reference picture, moved goes through the size changes.
    auto kept = plate(TavrinChInfo(3, 0, false), Widget_ChNamePlate::TypeNormal, kNormal, 0);
    auto moved = plate(TavrinChInfo(3, 0, false), Widget_ChNamePlate::TypeNormal, kNormal, 0);
    const QSize own = moved->size();
    const QImage expected = picture(*kept);
    EXPECT_EQ(1u, kept->compositions());
    // Another size is drawn directly, each time.
    moved->resize(own.width(), own.height() + 4);
    (void)picture(*moved);
    (void)picture(*moved);
    // Two paints at 4 pixels too high leave the count at 0 and the plate stale, so no picture of
    // the wrong size is ever kept.
    EXPECT_EQ(0u, moved->compositions());
    EXPECT_TRUE(moved->isCacheStale());
    // Back at its own size it keeps its picture again.
    moved->resize(own);
    EXPECT_EQ(expected, picture(*moved));
    EXPECT_EQ(expected, picture(*moved));
    // Two paints at its own size but one composition: the second is served from the kept picture
    // and still matches pixel for pixel.
    EXPECT_EQ(1u, moved->compositions());
}

TEST_F(ChNamePlate, TheFactoryBuildsPlatesFromItsRows)
{
    // The creator must be registered before create() meets a row of this kind.
    Widget_ChNamePlate::registerFactoryCreator();
    // As the checks below show, 5 and 2 are the channel, 9 the type, 3 the corners and 300 the
    // scroll wait time.
    const TAVRIN::TavrinWidgetFactory::ChNamePlateData record = {5, 2, 9, 3, 1, true, kNormal, 300};
    // The empty last row ends the table. The second row has no record, which is allowed.
    const TAVRIN::TavrinWidgetFactory::WidgetData rows[] = {
        {TAVRIN::TavrinWidgetFactory::WIDGET_CH_NAME_PLATE, "Plate", 4, 10, 20, 0, 0, {}, true, false, false, nullptr,
         nullptr, &record, nullptr},
        {TAVRIN::TavrinWidgetFactory::WIDGET_CH_NAME_PLATE, "Bare", 5, 0, 0, 0, 0, {}, true, false, false, nullptr,
         nullptr, nullptr, nullptr},
        {}};
    UIWidgets::PAWidget holder(base.get());
    TAVRIN::TavrinWidgetFactory factory;
    ASSERT_EQ(0u, factory.create(&holder, rows));
    // The plates are found as children of holder under the name in their row, so holder owns them
    // and the test must not delete them.
    Widget_ChNamePlate* made = holder.findChild<Widget_ChNamePlate*>("Plate");
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(Widget_ChNamePlate::TypeSmall, made->plateType());  // 9 is no type
    EXPECT_EQ(TavrinChInfo(5, 2, false), made->chInfo());
    EXPECT_EQ(3u, made->roundedCorner());
    EXPECT_EQ(300u, made->scrollWaitTime());
    EXPECT_EQ(QPoint(10, 20), made->pos());
    Widget_ChNamePlate* bare = holder.findChild<Widget_ChNamePlate*>("Bare");
    ASSERT_NE(nullptr, bare);
    // A missing record gives the normal type and no channel, unlike an unknown type number, which
    // gives the small one.
    EXPECT_EQ(Widget_ChNamePlate::TypeNormal, bare->plateType());
    EXPECT_FALSE(bare->chInfo().isValid());
}
