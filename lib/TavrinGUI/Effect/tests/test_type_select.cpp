// The effect type pop-up: which slot it renames, the grid and its scroll
// position, choosing, closing, refused openings.
#include "EffectTestSupport.h"

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/StyleCollection.h"

#include <QFontMetrics>
#include <QImage>

using namespace fxtest;
using TAVRIN::EffectType;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_FxSelectType;
using viewtest::ch;

namespace {

// Builds a complete set of options for opening the pop-up. The refusal test starts from such a set
// and takes single keys out, so the key names must match those used there.
QMap<QString, QVariant> args(int kind, unsigned int id, const TavrinChInfo& channel)
{
    QMap<QString, QVariant> o;
    o.insert("_FxKind", kind);
    o.insert("_FxId", id);
    o.insert("_ChInfo", QVariant::fromValue(channel));
    return o;
}

// The console outlives the single test, so it is reset both before and after each one. Otherwise a
// plug-in name or parameter set by one test would still be there for the next.
class FxSelectType : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override { c.reset(); }
    // Gives the view only when the opening was accepted, the view exists and it is the one now
    // shown on the incoming layer. Any other outcome is null, which callers must check before
    // using the result.
    View_FxSelectType* open(const QMap<QString, QVariant>& options)
    {
        if (!c.open("View_FxSelectType", options)) {
            return nullptr;
        }
        View_FxSelectType* view = c.view<View_FxSelectType>("View_FxSelectType");
        return view != nullptr && c.current("LayerIncoming") == "View_FxSelectType" ? view : nullptr;
    }
    // Buttons are found by object name, which for the grid is the plug-in name such as "Echo". The
    // result is null when no such child exists.
    UIWidgets::PAButton* button(View_FxSelectType& view, const char* name)
    {
        return view.baseContents()->findChild<UIWidgets::PAButton*>(name);
    }
    // Polls the layer until it is empty, as the close may come only after the event that caused it
    // has returned.
    bool closed() { return waitFor([&] { return c.current("LayerIncoming").isEmpty(); }); }
    // For slot "FX:1" and index 12 this reads /FX/FX:1/Param:0/Bank:0/Value:12.
    JVariant bank(const QString& slot, int i)
    {
        return c.get(QStringLiteral("/FX/%1/Param:0/Bank:0/Value:%2").arg(slot).arg(i));
    }
    Console& c = console();
};

TEST_F(FxSelectType, KindAndNumberNameTheSlot)
{
    const struct {
        int kind;
        unsigned int id;
        TavrinChInfo channel;
        const char* address;
    } cases[] = {{0, 7, ch(6, 0), "/FX/FX:0/Param:0/PluginName:0"},
                 {1, 0, ch(6, 2), "/FX/FX:1/Param:0/PluginName:0"},
                 {2, 4, ch(9, 8), "/FX/InsFX:4/Param:0/PluginName:0"},
                 {3, 1, ch(6, 3), "/FX/FX:1/Param:0/PluginName:0"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.address);
        View_FxSelectType* view = open(args(k.kind, k.id, k.channel));
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(QString(k.address), view->binding(View_FxSelectType::SlotPluginName).resolvedAddress());
        c.close("LayerIncoming");
    }
}

TEST_F(FxSelectType, GridScrollsToTheTypeInUse)
{
    const struct {
        const char* type;
        // The content is 825 high and 346 of it is visible, so the offset can be at most 479; the
        // 486 asked for is cut to that. A name that matches no type leaves the grid at the top.
        int offset;
    } cases[] = {// Row 6 asks for 486; the area stops at the end of its content.
                 {"MultiBandComp", 825 - 346}, {"Echo", 162}, {"ReverbHall", 0}, {"PingPongDelay", 0}, {"Nothing", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        setPlugin("FX:0", k.type);
        View_FxSelectType* view = open(args(0, 0, ch(6, 0)));
        ASSERT_NE(nullptr, view);
        EXPECT_TRUE(view->needScroll());
        EXPECT_EQ(7u, view->getMaxRow());
        EXPECT_EQ(825, view->baseContents()->height());
        EXPECT_EQ(k.offset, view->scrollArea()->offsetValue());
        unsigned int buttons = 0;
        for (UIWidgets::PAButton* b : view->baseContents()->findChildren<UIWidgets::PAButton*>()) {
            // Only tags from TagBase upwards belong to type buttons, so other buttons in the
            // contents are left out of the count.
            buttons += b->tag() >= View_FxSelectType::TagBase ? 1 : 0;
        }
        EXPECT_EQ(20u, buttons);  // never two for one type, however often it opens
        UIWidgets::PAButton* mbc = button(*view, "MultiBandComp");
        ASSERT_NE(nullptr, mbc);
        // Rows are 108 apart below a margin of 15, which puts row 6 at y = 663.
        EXPECT_EQ(QPoint(58, 15 + 6 * 108), mbc->pos());
        // The view also publishes the plug-in name it found, even one that has no button.
        EXPECT_EQ(QString(k.type), QString::fromUtf8(c.get("/ConsoleStatus/GUI:0/View_FxSelectType:0/PluginName:0")
                                                         .toString()));
        c.close("LayerIncoming");
    }
}

TEST_F(FxSelectType, AGlideLeftFromTheLastOpeningDoesNotMoveTheGrid)
{
    // A touch ends in a glide to the nearest row; the pop-up may close before
    // it has ended.
    setPlugin("FX:0", "ReverbHall");
    View_FxSelectType* view = open(args(0, 0, ch(6, 0)));
    ASSERT_NE(nullptr, view);
    view->scrollArea()->setOffsetValueWithAnimated(0, 5000, false);
    // Makes sure the glide is really under way; without it the rest of the test would prove
    // nothing.
    ASSERT_TRUE(view->scrollArea()->isAnimating());
    c.close("LayerIncoming");
    // The new type needs offset 479 where the old one needed 0, so a glide that went on or an
    // offset left behind would show.
    setPlugin("FX:0", "MultiBandComp");
    view = open(args(0, 0, ch(6, 0)));
    ASSERT_NE(nullptr, view);
    EXPECT_FALSE(view->scrollArea()->isAnimating());
    EXPECT_EQ(825 - 346, view->scrollArea()->offsetValue());
    c.close("LayerIncoming");
}

TEST_F(FxSelectType, ChoosingRenamesResetsAndCloses)
{
    setPlugin("FX:1", "ReverbHall");
    // Index 12 lies beyond the ten defaults checked below. Planting 77 there shows that choosing a
    // type clears the rest of the bank too.
    ASSERT_EQ(0u, c.set("/FX/FX:1/Param:0/Bank:0/Value:12", JVariant(77)));
    View_FxSelectType* view = open(args(1, 0, ch(6, 2)));
    ASSERT_NE(nullptr, view);
    UIWidgets::PAButton* chorus = button(*view, "Chorus");
    ASSERT_NE(nullptr, chorus);
    QTest::mouseClick(chorus, Qt::LeftButton, Qt::NoModifier, QPoint(77, 54));
    // A second touch before the close does nothing.
    UIWidgets::PAButton* echo = button(*view, "Echo");
    // The first choice makes the other buttons unclickable at once, before the pop-up has gone.
    // The slot must therefore end as Chorus and not as Echo.
    EXPECT_FALSE(echo->clickable());
    QTest::mouseClick(echo, Qt::LeftButton, Qt::NoModifier, QPoint(77, 54));
    ASSERT_TRUE(closed());
    EXPECT_EQ(QString("Chorus"), plugin("FX:1"));
    const int defaults[10] = {14, 28, 28, 47, 0, 0, 117, 0, 9, 500};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(defaults[i], bank("FX:1", i).toInt32()) << i;
    }
    EXPECT_EQ(0, bank("FX:1", 12).toInt32());
    // Choosing writes the library name along with the plug-in name.
    EXPECT_EQ(QString("Chorus"), QString::fromUtf8(c.get("/FX/FX:1/Param:0/LibraryName:0").toString()));
}

TEST_F(FxSelectType, TheTypeInUseWritesNothing)
{
    setPlugin("FX:0", "Flange");
    // Planted so that a reset would show: picking the type already in the slot closes the pop-up
    // but must leave edited values alone.
    ASSERT_EQ(0u, c.set("/FX/FX:0/Param:0/Bank:0/Value:0", JVariant(3)));
    View_FxSelectType* view = open(args(0, 0, ch(6, 0)));
    ASSERT_NE(nullptr, view);
    tap(button(*view, "Flange"));
    ASSERT_TRUE(closed());
    EXPECT_EQ(3, bank("FX:0", 0).toInt32());
}

// The mark of the type in use is laid over the lower part of its caption's
// line: the letters stay readable there, white, not under a fill.
TEST_F(FxSelectType, TheMarkOfTheTypeInUseLeavesItsCaptionReadable)
{
    setPlugin("FX:0", "ReverbHall");
    View_FxSelectType* view = open(args(0, 0, ch(6, 0)));
    ASSERT_NE(nullptr, view);
    UIWidgets::PAButton* hall = button(*view, "ReverbHall");
    ASSERT_NE(nullptr, hall);
    const QImage picture = hall->grab().toImage();
    // A button's tag is TagBase plus its type number, so the subtraction gives the type whose
    // caption is drawn.
    const QString caption = EffectType::getEffectName(int(hall->tag() - View_FxSelectType::TagBase));
    const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(11));
    // Works out where the caption lands: centred, in the part of the button that starts 65 below
    // its top. The font and alignment must match what the button draws with, or the wrong pixels
    // are examined.
    const QRect used = metrics.boundingRect(hall->rect().adjusted(0, 65, 0, 0), Qt::AlignHCenter | Qt::AlignTop, caption);
    // The mark begins a little below three fifths of the line. For a caption 20 high at y = 65
    // that is 65 + 12 + 2 = 79.
    const int markTop = used.y() + (used.height() * 3) / 5 + 2;
    int white = 0;
    // Stops at the baseline, so only the strip shared by the mark and the body of the letters is
    // scanned.
    for (int y = markTop; y < used.y() + metrics.ascent(); ++y) {
        for (int x = used.left(); x <= used.right(); ++x) {
            // Within this loop c is the pixel's colour and hides the fixture's console of the same
            // name.
            const QColor c = picture.pixelColor(x, y);
            // The threshold of 200 instead of full white lets softened edges of the letters count.
            white += c.red() > 200 && c.green() > 200 && c.blue() > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 10) << caption.toStdString() << ": the rows " << markTop << " to "
                         << used.y() + metrics.ascent() << " of the caption are covered";
    c.close("LayerIncoming");
}

TEST_F(FxSelectType, SelectingAnotherChannelOrARecallCloses)
{
    ASSERT_NE(nullptr, open(args(0, 0, ch(6, 0))));
    // Another channel becomes selected while the pop-up still belongs to the first one's slot, so
    // it has to close by itself.
    c.select(ch(3, 5));
    ASSERT_TRUE(closed());
    View_FxSelectType* view = open(args(0, 0, ch(6, 0)));
    ASSERT_NE(nullptr, view);
    QMap<QString, QVariant> recalled;
    recalled.insert("_NotificationType", "_Recalled");
    (void)view->eventNotification(recalled);
    EXPECT_TRUE(closed());
}

TEST_F(FxSelectType, RefusedOpenings)
{
    QMap<QString, QVariant> noId = args(0, 0, ch(6, 0));
    noId.remove("_FxId");
    QMap<QString, QVariant> noChannel = args(0, 0, ch(6, 0));
    noChannel.remove("_ChInfo");
    // In turn: kinds above and below the range 0 to 3, a missing number, a missing channel, a
    // default-built channel, and two channels that disagree with the slot.
    const QMap<QString, QVariant> cases[] = {
        args(4, 0, ch(6, 0)), args(-1, 0, ch(6, 0)), noId, noChannel, args(0, 0, TavrinChInfo()),
        // A channel standing for another slot than kind and number name.
        args(3, 1, ch(6, 0)), args(2, 4, ch(9, 2))};
    for (const auto& options : cases) {
        EXPECT_FALSE(c.open("View_FxSelectType", options));
        View_FxSelectType* view = c.view<View_FxSelectType>("View_FxSelectType");
        // A refused opening still leaves a view object, but it must stay hidden. The layer is
        // closed afterwards so the next case starts afresh.
        ASSERT_NE(nullptr, view);
        EXPECT_FALSE(view->isVisible());
        c.close("LayerIncoming");
    }
    // A position of -1 is the answer for a combination that has no place in the grid.
    EXPECT_EQ(-1, View_FxSelectType::getPosSerial(2, 0, 6));
    EXPECT_EQ(-1, View_FxSelectType::getPosSerial(3, 0, 2));
    EXPECT_EQ(24, View_FxSelectType::getPosSerial(0, 17, 0));
    // Types run from 0 to 19, so 21 is not offered.
    EXPECT_FALSE(View_FxSelectType::isEnableFxType(0, 21, 0));
}

}  // namespace
