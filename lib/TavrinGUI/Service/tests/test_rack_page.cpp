// The effect rack page on the test console: the thumbnail column, opening
// racks, "#SEL_FX" of the open rack, and the effect type selection.
#include "ServicePagesSupport.h"

#include "FxAPI/EffectType.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Common/Widget_ModuleThumbFX.h"
#include "TavrinGUI/Effect/Widget_Fx.h"
#include "TavrinGUI/Service/View_ServiceRack.h"
#include "TavrinGUI/Service/Widget_RackNavigationBar.h"
#include "TavrinGUI/Service/Widget_ServiceRackFX.h"

using namespace servicepages;
using TAVRIN::EffectType;
using TAVRIN::View_ServiceRack;
using TAVRIN::Widget_AbstractModuleThumb;
using TAVRIN::Widget_ServiceRackFX;

namespace {

// Each test gets a newly opened rack page, and the console parameters the tests write are put back
// afterwards, so no test depends on the racks or effects an earlier one left.
class RackPage : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // These are the plug-in names the tests below overwrite. They are read before the page
        // opens, so what is kept is the state from before the test. A test that writes another
        // address must add it here.
        for (const char* name : {"/FX/FX:0/Param:0/PluginName:0", "/FX/FX:1/Param:0/PluginName:0",
                                 "/FX/InsFX:2/Param:0/PluginName:0"}) {
            kept.push_back({QString::fromLatin1(name), c.get(QString::fromLatin1(name))});
        }
        // A page still there from an earlier test would keep its open rack, while the tests count
        // on a page where nothing has been pressed.
        dropPage("View_ServiceRack");
        ASSERT_TRUE(openPage("View_ServiceRack"));
        page = pageOf<View_ServiceRack>("View_ServiceRack");
        ASSERT_NE(nullptr, page);
        ASSERT_NE(nullptr, page->navigationBar());
    }
    void TearDown() override
    {
        // The effect type test leaves its selection view open on this layer. The page goes before
        // the names are restored, so it does not follow those changes.
        c.close("LayerIncoming");
        dropPage("View_ServiceRack");
        for (const auto& k : kept) {
            (void)c.set(k.first, k.second);
        }
        c.settle();
        ServiceTest::TearDown();
    }
    QList<Widget_AbstractModuleThumb*> thumbs()
    {
        // Only direct children count, so a thumbnail nested inside another widget would not shift
        // the indices.
        QList<Widget_AbstractModuleThumb*> all =
            page->navigationBar()->content()->findChildren<Widget_AbstractModuleThumb*>(QString(), Qt::FindDirectChildrenOnly);
        // findChildren follows the order of the child list, not the layout. Sorting by y makes
        // index 0 the topmost thumbnail, which press() relies on.
        std::sort(all.begin(), all.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return all;
    }
    // The column is looked up afresh for each press, and n must be a valid index from the top.
    void press(int n) { tap(thumbs().at(n)); }
    std::vector<std::pair<QString, JVariant>> kept;
    View_ServiceRack* page = nullptr;
};

}  // namespace

TEST_F(RackPage, SeventeenThumbnailsStackedInTheColumn)
{
    const QList<Widget_AbstractModuleThumb*> all = thumbs();
    ASSERT_EQ(17, all.size());
    int y = 0;
    for (int i = 0; i < all.size(); ++i) {
        // Here y is the bottom edge of the thumbnail before. With heights of 40 the first lies at
        // 10, y becomes 50 and the second lies at 60.
        EXPECT_EQ(QPoint(5, y + 10), all[i]->pos()) << i;
        y += all[i]->height() + 10;
        // Type and number must follow kRacks entry by entry, since they tell which rack a
        // thumbnail stands for.
        EXPECT_EQ(static_cast<uint32_t>(TAVRIN::Widget_RackNavigationBar::kRacks[i].type), all[i]->tag()) << i;
        EXPECT_EQ(TAVRIN::Widget_RackNavigationBar::kRacks[i].number, all[i]->additionalTag()) << i;
    }
    // The content never gets lower than 418: thumbnails ending at 300 still give 418, those ending
    // at 900 give 900.
    EXPECT_EQ(std::max(y, 418), page->navigationBar()->content()->height());
    EXPECT_EQ(TAVRIN::ModuleType(22), page->rackType());
}

TEST_F(RackPage, ThumbnailsNameTheirEffectsAndTheColumnIsPaintedWhole)
{
    ASSERT_EQ(0u, c.set("/FX/FX:0/Param:0/PluginName:0", JVariant("ReverbHall", 32)));
    ASSERT_EQ(0u, c.set("/FX/InsFX:2/Param:0/PluginName:0", JVariant("Chorus", 32)));
    c.settle();
    auto* fx1 = qobject_cast<TAVRIN::Widget_ModuleThumbFX*>(thumbs().at(0));
    // The fifth thumbnail shows InsFX:2, so the column index is not the effect's own number.
    auto* aux13 = qobject_cast<TAVRIN::Widget_ModuleThumbFX*>(thumbs().at(4));
    ASSERT_NE(nullptr, fx1);
    ASSERT_NE(nullptr, aux13);
    EXPECT_EQ(QString("REV"), fx1->effectName());
    EXPECT_EQ(QString("CHO"), aux13->effectName());
    EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*page));

    // Drawn over a colour no part of the page uses: every pixel of the
    // column is painted, and drawing the thumbnails asks nothing unbound.
    viewtest::clearSoftAssertions();
    for (Widget_AbstractModuleThumb* thumb : thumbs()) {
        (void)thumb->refreshCache();
    }
    QWidget* column = page->findChild<QWidget*>(QStringLiteral("BaseNavigationBar"));
    ASSERT_NE(nullptr, column);
    // The format has no alpha, so a pixel counts as unpainted only if it is still exactly magenta;
    // even a translucent stroke would change it.
    QImage picture(column->size(), QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    column->render(&picture);
    int unpainted = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            unpainted += picture.pixelColor(x, y) == QColor(Qt::magenta) ? 1 : 0;
        }
    }
    EXPECT_EQ(0, unpainted);
    // Right of the thumbnails' content the column's own light grey.
    EXPECT_EQ(QColor("lightgray"), picture.pixelColor(picture.width() - 5, 5));
    EXPECT_EQ(QStringList(), viewtest::softAssertions());
}

TEST_F(RackPage, ThumbnailsOpenTheirRacks)
{
    // The first press opens FX1 although its type and number look like "none".
    press(0);
    // The cast gives null both when no rack is open and when the widget is of another kind, so the
    // assertion after it covers both.
    Widget_ServiceRackFX* fx1 = dynamic_cast<Widget_ServiceRackFX*>(page->rackWidget());
    ASSERT_NE(nullptr, fx1);
    EXPECT_EQ(EffectType::KindSend, fx1->fxKind());
    EXPECT_EQ(0u, fx1->fxId());
    EXPECT_TRUE(thumbs().at(0)->isSelected());
    press(0);
    // Pressing the open rack's thumbnail again must keep the same widget, not build a new one.
    EXPECT_EQ(fx1, page->rackWidget());

    press(4);
    Widget_ServiceRackFX* insert = dynamic_cast<Widget_ServiceRackFX*>(page->rackWidget());
    ASSERT_NE(nullptr, insert);
    EXPECT_EQ(EffectType::KindInsert, insert->fxKind());
    EXPECT_EQ(2u, insert->fxId());
    EXPECT_FALSE(thumbs().at(0)->isSelected());
    EXPECT_TRUE(thumbs().at(4)->isSelected());
    // The address is passed by reference and rewritten in place: with insert effect 2 open,
    // "#SEL_FX" becomes "InsFX:2" and the rest stays.
    QString cue = QStringLiteral("/Volatile/Cue:0/#SEL_FX/On:0");
    EXPECT_TRUE(page->evaluateParameterAddress(*page, cue));
    EXPECT_EQ(QStringLiteral("/Volatile/Cue:0/InsFX:2/On:0"), cue);

    // A graphic EQ rack: nothing open, "#SEL_FX" left alone.
    press(9);
    EXPECT_EQ(nullptr, page->rackWidget());
    // The type shows that the press did switch racks, although there is no widget for it.
    EXPECT_EQ(TAVRIN::ModuleType(4), page->rackType());
    QString none = QStringLiteral("/Volatile/Cue:0/#SEL_FX/On:0");
    EXPECT_FALSE(page->evaluateParameterAddress(*page, none));
    EXPECT_EQ(QStringLiteral("/Volatile/Cue:0/#SEL_FX/On:0"), none);
}

TEST_F(RackPage, EffectTypeSelectionForTheOpenRack)
{
    press(1);
    Widget_ServiceRackFX* fx2 = dynamic_cast<Widget_ServiceRackFX*>(page->rackWidget());
    ASSERT_NE(nullptr, fx2);
    ASSERT_NE(nullptr, fx2->editor());
    UIWidgets::PAButton* type = fx2->editor()->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonEffectType"));
    ASSERT_NE(nullptr, type);
    // Emptied right before the tap, so a request found afterwards can only come from that key.
    c.hub.requests.clear();
    tap(type);
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_FxSelectType"));
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->posted);
    EXPECT_EQ(3, request->options.value("_FxKind").toInt());
    EXPECT_EQ(1u, request->options.value("_FxId").toUInt());
    EXPECT_EQ(static_cast<int>(fx2->effectType()), request->options.value("_FxType").toInt());
    ASSERT_TRUE(request->options.contains("_ChInfo"));
    // The selection takes these options for the rack.
    c.settle();
    EXPECT_EQ(QStringLiteral("View_FxSelectType"), c.current("LayerIncoming"));

    // A type chosen for FX2 changes its plug-in name: the editor is rebuilt once.
    const EffectType::TypeEnum other =
        fx2->effectType() == EffectType::ReverbHall ? EffectType::Chorus : EffectType::ReverbHall;
    // Only the difference counts, because opening the rack may already have built the editor: from
    // 1 it must go to 2, and stay at 2 when the same name is written again.
    const unsigned int before = fx2->rebuilds();
    // Held in a variable because both writes below use its constData(), which is valid only while
    // the array lives.
    const QByteArray name = EffectType::getInternalEffectName(other).toLatin1();
    ASSERT_EQ(0u, c.set(QStringLiteral("/FX/FX:1/Param:0/PluginName:0"), JVariant(name.constData(), 64)));
    c.settle();
    EXPECT_EQ(other, fx2->effectType());
    EXPECT_EQ(before + 1, fx2->rebuilds());
    ASSERT_EQ(0u, c.set(QStringLiteral("/FX/FX:1/Param:0/PluginName:0"), JVariant(name.constData(), 64)));
    c.settle();
    EXPECT_EQ(before + 1, fx2->rebuilds());

    // An insert effect names its AUX pair.
    press(2);
    EXPECT_EQ(TAVRIN::TavrinChInfo(10, 0, false), View_ServiceRack::rackChannel(TAVRIN::ModuleType(11), 0));
    // Number 1 gives channel index 2, where number 0 above gives 0.
    EXPECT_EQ(TAVRIN::TavrinChInfo(6, 2, false), View_ServiceRack::rackChannel(TAVRIN::ModuleType(8), 1));
}

TEST_F(RackPage, TheOpenRacksEditorShowsItsKeysWholeAndItsCaptionsClear)
{
    // A tempo type: the editor has its Sync key and three page keys.
    ASSERT_EQ(0u, c.set("/FX/FX:0/Param:0/PluginName:0", JVariant("StereoDelay", 32)));
    c.settle();
    // Pressed only after the type has settled, so the editor is built for the tempo type from the
    // start.
    press(0);
    Widget_ServiceRackFX* fx1 = dynamic_cast<Widget_ServiceRackFX*>(page->rackWidget());
    ASSERT_NE(nullptr, fx1);
    ASSERT_NE(nullptr, fx1->editor());
    QWidget* area = page->findChild<QWidget*>(QStringLiteral("BaseChangeView"));
    ASSERT_NE(nullptr, area);
    // Each key lies in what the page shows of the editor, but for at most
    // the outer pixel of its frame.
    QStringList keys;
    for (UIWidgets::PAButton* key : fx1->editor()->findChildren<UIWidgets::PAButton*>()) {
        // Visibility is judged relative to the area, so the test does not need the window on
        // screen, and keys on hidden editor pages are left out.
        if (!key->isVisibleTo(area)) {
            continue;
        }
        keys << key->title();
        QRect shown = QRect(key->mapTo(area, QPoint(0, 0)), key->size());
        // Starting from the full key, each ancestor cuts off what lies outside it. A key 60 wide
        // at x 50 in a parent 100 wide keeps 50. The walk ends only at the area, so the editor
        // must lie inside it.
        for (QWidget* at = key->parentWidget(); at != area; at = at->parentWidget()) {
            shown &= QRect(at->mapTo(area, QPoint(0, 0)), at->size());
        }
        // The loop stops before the area itself, so its own edges are applied here.
        shown &= area->rect();
        const QRect whole(key->mapTo(area, QPoint(0, 0)), key->size());
        // A key 60 wide must show columns 1 to 58: losing one column at an edge passes, losing two
        // fails.
        EXPECT_TRUE(shown.contains(whole.adjusted(1, 1, -1, -1))) << key->title().toStdString() << " shows only "
                                                                  << shown.width() << "x" << shown.height() << " of "
                                                                  << whole.width() << "x" << whole.height();
    }
    // These also make sure that the loop met the expected keys and did not pass on an empty list.
    EXPECT_TRUE(keys.contains(QStringLiteral("Sync")));
    EXPECT_TRUE(keys.contains(QStringLiteral("3")));

    // The recall-safe arrow lies clear of the caption at its left, as on
    // the effect page.
    auto* launch = fx1->editor()->findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonLaunchRSafe"));
    ASSERT_NE(nullptr, launch);
    QImage picture(launch->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Without DrawWindowBackground the backdrop is not filled in, so opaque pixels come from what
    // the button and its children draw.
    launch->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    int inked = 0;
    int left = launch->width();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Faint, antialiased edge pixels are not counted as ink.
            if (qAlpha(picture.pixel(x, y)) > 128) {
                ++inked;
                left = std::min(left, x);
            }
        }
    }
    // With nothing drawn, left would keep the button's width and could pass the next check, so
    // some ink is required first.
    EXPECT_GT(inked, 0);
    // Columns 0 to 12 must stay clear for the caption.
    EXPECT_GE(left, 13);
}
