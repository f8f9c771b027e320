// The meter page on a running console core: its blocks per console model,
// its zooms, centring and bookmarks, the metering-point menus, the channel
// records, and the blocks drawn from the real meter pool.
#include "ServicePagesSupport.h"

#include "TavrinGUI/Service/View_ServiceMeter.h"

using namespace servicepages;
using TAVRIN::TavrinMeterPool;
using TAVRIN::View_ServiceMeter;
typedef View_ServiceMeter V;

namespace {

const char* const kMeterPage = "View_ServiceMeter";
const char* const kMode = "/ConsoleStatus/GUI:0/View_ServiceMeter:0/Tab:0/Page:0";
const char* const kInputPoint = "/Setup/Meter:0/Input:0/Point:0";
const char* const kOutputPoint = "/Setup/Meter:0/Output:0/Point:0";

class MeterPage : public ServiceTest {
protected:
    void TearDown() override
    {
        (void)c.set(kInputPoint, JVariant(0u));
        (void)c.set(kOutputPoint, JVariant(0u));
        (void)c.set("/Mixing/InputChannel:0/Label:0/Color:0", JVariant("", 16));
        (void)c.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("", 64));
        (void)c.set("/Mixing/InputChannel:0/Fader:0/Level:0", JVariant(-32768));
        (void)c.set("/Setup/Monitor:0/Level:0/Level:0", JVariant(-32768));
        (void)c.set("/Mixing/Matrix:3/Label:0/Name:0", JVariant("", 64));
        (void)c.set("/Mixing/StMix:11/Label:0/Color:0", JVariant("", 16));
        ServiceTest::TearDown();
    }
    // A page built afresh for the model in use, opened.
    V* fresh(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        dropPage(kMeterPage);
        return open(options);
    }
    V* open(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        EXPECT_TRUE(openPage(kMeterPage, options));
        c.settle();
        return pageOf<V>(kMeterPage);
    }
    void setMode(int mode)
    {
        ASSERT_EQ(0u, c.set(kMode, JVariant(static_cast<unsigned int>(mode))));
        c.settle();
    }
    static int offset(V& v) { return v.scrollArea()->offsetValue(); }
    // The block widget painted for a block, in the shown zoom.
    static UIWidgets::PAWidget* background(V& v, unsigned int tag)
    {
        UIWidgets::PAButton* block = v.blockButton(v.shownMode(), tag);
        return block != nullptr ? block->findChildByTag(tag, viewtest::kAll) : nullptr;
    }
};

class MeterPageModels : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
    }
    void TearDown() override
    {
        dropPage(kMeterPage);
        c.reset();
        model.reset();
    }
    Console& c = serviceConsole();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(MeterPageModels, BlocksOfTheModelInEveryZoom)
{
    dropPage(kMeterPage);
    ASSERT_TRUE(openPage(kMeterPage));
    c.settle();
    V* v = pageOf<V>(kMeterPage);
    ASSERT_NE(nullptr, v);
    const bool small = GetParam().type == TAVRIN::TavrinProductInfo::PRODUCT_ZQ4 ||
                       GetParam().type == TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK;
    const int blocks = small ? 9 : 10;
    EXPECT_EQ(static_cast<unsigned int>(blocks), v->getUseMeterBlockNum());
    EXPECT_EQ(V::TAG_BLOCK_FIRST + static_cast<unsigned int>(blocks / 2), v->defaultCenterBlock());
    // A fresh page opens in x9, whose blocks end at 688 with nine blocks;
    // ten need 770 and are cut to 768.
    EXPECT_EQ(V::MODE_X9, v->shownMode());
    EXPECT_EQ(2u, c.get(kMode).toUInt32());
    EXPECT_EQ(small ? 688 : 768, v->scrollArea()->gridSize());
    EXPECT_EQ(768, v->container(V::MODE_X9)->width());
    EXPECT_FALSE(v->scrollBar()->isVisible());
    for (int mode : {0, 1, 2}) {
        const V::MeterMode m = static_cast<V::MeterMode>(mode);
        EXPECT_EQ(small, v->blockButton(m, V::TAG_BLOCK_FIRST + V::BLOCK_INPUT33_40) == nullptr) << mode;
        EXPECT_EQ(nullptr, v->blockButton(m, V::TAG_BLOCK_FIRST + V::BLOCK_GROUP)) << mode;
        EXPECT_NE(nullptr, v->blockButton(m, V::TAG_BLOCK_FIRST + V::BLOCK_MATRIX)) << mode;
    }
    ASSERT_EQ(0u, c.set(kMode, JVariant(0u)));
    c.settle();
    EXPECT_EQ(768 * blocks, v->container(V::MODE_X1)->width());
    EXPECT_EQ(768, v->scrollArea()->gridSize());
    EXPECT_TRUE(v->scrollBar()->isVisible());
    ASSERT_EQ(0u, c.set(kMode, JVariant(1u)));
    c.settle();
    EXPECT_EQ(256 * blocks, v->container(V::MODE_X3)->width());
    EXPECT_EQ(256, v->scrollArea()->gridSize());
}

INSTANTIATE_TEST_SUITE_P(Models, MeterPageModels, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

TEST_F(MeterPage, TheDefaultCentreNamesABlockOnlyWhereTheModelHasIt)
{
    struct Case {
        unsigned int model;
        int offset;
    } cases[] = {{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 5 * 768}, {TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, 0}};
    for (const Case& k : cases) {
        viewtest::Model model(k.model);
        ASSERT_EQ(0u, c.set(kMode, JVariant(0u)));
        V* v = fresh(QMap<QString, QVariant>{{"_TabPage", 0}});
        ASSERT_NE(nullptr, v);
        EXPECT_EQ(V::MODE_X1, v->shownMode()) << k.model;
        EXPECT_EQ(k.offset, offset(*v)) << k.model;
        c.close("LayerService");
        dropPage(kMeterPage);
    }
}

TEST_F(MeterPage, ABlockTouchedZoomsInAndStaysInTheMiddle)
{
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    V* v = fresh();
    ASSERT_NE(nullptr, v);
    ASSERT_EQ(V::MODE_X9, v->shownMode());
    // Inputs 25-32 in x9: x3 shows it between its neighbours.
    tap(v->blockButton(V::MODE_X9, V::TAG_BLOCK_FIRST + V::BLOCK_INPUT25_32));
    c.settle();
    EXPECT_EQ(V::MODE_X3, v->shownMode());
    EXPECT_EQ(1u, c.get(kMode).toUInt32());
    EXPECT_EQ(3 * 256 - 256, offset(*v));
    EXPECT_EQ(V::TAG_BLOCK_FIRST + V::BLOCK_INPUT25_32, v->saveCurCenterBlock());
    tap(v->blockButton(V::MODE_X3, V::TAG_BLOCK_FIRST + V::BLOCK_AUX1_8));
    c.settle();
    EXPECT_EQ(V::MODE_X1, v->shownMode());
    EXPECT_EQ(6 * 768, offset(*v));
    // x1 goes no further.
    tap(v->blockButton(V::MODE_X1, V::TAG_BLOCK_FIRST + V::BLOCK_AUX1_8));
    c.settle();
    EXPECT_EQ(V::MODE_X1, v->shownMode());
    // A tab keeps the block that was in the middle.
    tap(static_cast<UIWidgets::PAButton*>(v->findChildByTag(V::TAG_TAB_X3, viewtest::kAll)));
    c.settle();
    EXPECT_EQ(V::MODE_X3, v->shownMode());
    EXPECT_EQ(V::TAG_BLOCK_FIRST + V::BLOCK_AUX1_8, v->saveCurCenterBlock());
    QString title;
    QMap<QString, QVariant> options;
    EXPECT_EQ(0u, v->getBookmarkTitle(title));
    EXPECT_EQ(0u, v->getBookmarkOptions(options));
    EXPECT_EQ(QString("METER x3"), title);
    EXPECT_EQ(1, options.value("_TabPage").toInt());
    EXPECT_EQ(V::TAG_BLOCK_FIRST + V::BLOCK_AUX1_8, options.value("_Block").toUInt());
}

TEST_F(MeterPage, OpenOptionsChooseTheZoomAndTheBlock)
{
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    V* v = fresh();
    ASSERT_NE(nullptr, v);
    c.close("LayerService");
    // The same zoom again still rebuilds and takes the block.
    v = open(QMap<QString, QVariant>{{"_TabPage", 2}, {"_Block", 118}});
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(V::MODE_X9, v->shownMode());
    c.close("LayerService");
    v = open(QMap<QString, QVariant>{{"_TabPage", 1}, {"_Block", V::TAG_BLOCK_FIRST + V::BLOCK_AUX1_8}});
    EXPECT_EQ(V::MODE_X3, v->shownMode());
    EXPECT_EQ(V::TAG_BLOCK_FIRST + V::BLOCK_AUX1_8, v->saveCurCenterBlock());
    EXPECT_EQ(5 * 256, offset(*v));
    // Only the zoom shown is visible: x9 does not stay behind it.
    EXPECT_TRUE(v->container(V::MODE_X3)->isVisible());
    EXPECT_FALSE(v->container(V::MODE_X9)->isVisible());
    EXPECT_FALSE(v->container(V::MODE_X1)->isVisible());
    EXPECT_EQ(V::TAG_NO_BLOCK, v->requestedCenterBlock());
    // A mode beyond x9 leaves what is shown; an unreadable zoom writes none.
    setMode(3);
    EXPECT_EQ(V::MODE_X3, v->shownMode());
    EXPECT_EQ(0x80000000u, v->setOpenOption(QMap<QString, QVariant>{{"_TabPage", "x1"}}));
    EXPECT_EQ(3u, c.get(kMode).toUInt32());
    setMode(1);
}

TEST_F(MeterPage, MeteringPointMenusWriteTheirParameters)
{
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    V* v = fresh();
    ASSERT_NE(nullptr, v);
    ASSERT_NE(nullptr, v->inputMenu());
    ASSERT_NE(nullptr, v->outputMenu());
    EXPECT_EQ(QRect(91, 78, 200, 172), menuRect(*v->inputMenu()));
    EXPECT_EQ(QString("PRE HPF"), v->inputButton()->title());
    EXPECT_EQ(2u, v->inputPoint());
    EXPECT_EQ(QString("PRE EQ"), v->outputButton()->title());
    EXPECT_EQ(4u, v->outputPoint());

    tap(v->inputButton());
    EXPECT_TRUE(v->inputMenu()->isVisible());
    v->selectedInput(1);
    c.settle();
    EXPECT_EQ(1u, c.get(kInputPoint).toUInt32());
    EXPECT_EQ(QString("PRE FADER"), v->inputButton()->title());
    EXPECT_EQ(23u, v->inputPoint());
    v->selectedOutput(2);
    c.settle();
    EXPECT_EQ(QString("POST ON"), v->outputButton()->title());
    EXPECT_EQ(25u, v->outputPoint());
    // What each kind reads at the points: FX returns take 6 for 23, the
    // monitor always 23.
    const V::MeterBlockElementInfo* table = nullptr;
    unsigned int count = 0;
    ASSERT_EQ(0u, V::getMeterBlockElementTable(V::MODE_X1, &table, count));
    const V::MeterInfo& fx = table[V::BLOCK_STIN_FX].elements[4];
    const V::MeterInfo& monitor = table[V::BLOCK_ST_SUB_MON].elements[3];
    EXPECT_EQ(2, fx.kind);
    EXPECT_EQ(9, monitor.kind);
    EXPECT_EQ(6u, V::elementPoint(fx, 23));
    EXPECT_EQ(2u, V::elementPoint(fx, 2));
    EXPECT_EQ(23u, V::elementPoint(monitor, 25));
    EXPECT_EQ(TavrinMeterPool::getCategory(9, 23), TavrinMeterPool::getCategory(9, V::elementPoint(monitor, 4)));
}

// A point stored outside the menu's entries shows the first entry; the
// menus are still made.
TEST_F(MeterPage, AStoredPointWithoutAnEntryShowsTheFirst)
{
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    V* v = fresh();
    ASSERT_NE(nullptr, v);
    // The tab parameter holds values up to 15: bound to slot 1 it stands
    // for a point the menus do not have.
    ASSERT_EQ(0u, c.set("/ConsoleStatus/GUI:0/View_ServiceMonitor:0/Tab:0/Page:0", JVariant(5u)));
    v->setParameterName("/ConsoleStatus/GUI:0/View_ServiceMonitor:0/Tab:0/Page:0", 1, false);
    EXPECT_EQ(0u, v->makeMeteringPointMenu());
    EXPECT_NE(nullptr, v->inputMenu());
    EXPECT_EQ(QString("PRE HPF"), v->inputButton()->title());
    EXPECT_EQ(2u, v->inputPoint());
    (void)c.set("/ConsoleStatus/GUI:0/View_ServiceMonitor:0/Tab:0/Page:0", JVariant(0u));
    dropPage(kMeterPage);
}

TEST_F(MeterPage, ChannelRecordsFollowTheTree)
{
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    V* v = fresh();
    ASSERT_NE(nullptr, v);
    // The zoom and the two points are parameters; the other slots watch a
    // node of all channels (the changes below).
    for (unsigned int slot : {0u, 1u, 2u}) {
        EXPECT_NE(nullptr, v->modelData(slot)) << slot << " " << v->parameterName(slot).toStdString();
    }
    ASSERT_EQ(0u, c.set("/Mixing/InputChannel:0/Label:0/Color:0", JVariant("Red", 16)));
    ASSERT_EQ(0u, c.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("Kick", 64)));
    ASSERT_EQ(0u, c.set("/Mixing/Matrix:3/Label:0/Name:0", JVariant("Feed", 64)));
    ASSERT_EQ(0u, c.set("/Mixing/StMix:11/Label:0/Color:0", JVariant("Yellow", 16)));
    ASSERT_EQ(0u, c.set("/Mixing/InputChannel:0/Fader:0/Level:0", JVariant(1000)));
    ASSERT_EQ(0u, c.set("/Setup/Monitor:0/Level:0/Level:0", JVariant(0)));
    c.settle();
    EXPECT_EQ(QColor("#e70000"), v->getChColor(3, 0));
    EXPECT_EQ(QString("Kick"), v->getChName(3, 0));
    EXPECT_EQ(QString("Feed"), v->getChName(14, 3));
    EXPECT_EQ(QColor("#ceba00"), v->getChColor(10, 11));
    ASSERT_NE(nullptr, v->getFaderPos(3, 0));
    EXPECT_GT(v->getFaderPos(3, 0)->position, 150);
    EXPECT_FALSE(v->getFaderPos(3, 0)->atNominal);
    for (unsigned int side : {0u, 1u}) {
        ASSERT_NE(nullptr, v->getFaderPos(11, side));
        EXPECT_TRUE(v->getFaderPos(11, side)->atNominal) << side;
    }
    // Channels of categories without records are ignored.
    EXPECT_EQ(nullptr, v->getChInfoPtr(8, 0));
    EXPECT_EQ(nullptr, v->getChInfoPtr(14, 4));
    EXPECT_EQ(v->getChInfoPtr(3, 33), v->getChInfoPtr(4, 33));
}

TEST_F(MeterPage, BlocksDrawTheMeterPool)
{
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    ASSERT_EQ(0u, c.set(kInputPoint, JVariant(2u)));
    ASSERT_EQ(0u, c.set(kMode, JVariant(0u)));
    V* v = fresh(QMap<QString, QVariant>{{"_TabPage", 0}, {"_Block", V::TAG_BLOCK_FIRST}});
    ASSERT_NE(nullptr, v);
    ASSERT_EQ(V::MODE_X1, v->shownMode());
    TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    const unsigned int inputs = TavrinMeterPool::getCategory(0, 25);
    ASSERT_EQ(0u, pool.setData(inputs, 0, static_cast<unsigned char>(126), false));
    ASSERT_EQ(0u, pool.setData(inputs, 1, static_cast<unsigned char>(65), false));
    ASSERT_EQ(0u, pool.setData(inputs, 2, static_cast<unsigned char>(127), false));
    ASSERT_EQ(0u, pool.setData(inputs, 3, static_cast<unsigned char>(100), true));
    // Input 2's fader mark at the top of the scale.
    v->getChInfoPtr(3, 1)->fader.position = 155;
    UIWidgets::PAWidget* bg = background(*v, V::TAG_BLOCK_FIRST);
    ASSERT_NE(nullptr, bg);
    const QImage image = grabbed(*bg);
    const QImage barImage(":/Service/Meter/meter_x1_lvlmtr_mono_value");
    const QColor empty = image.pixelColor(60, 150);
    // Input 1 at the top: 155 rows from 75 to 229, the bar image's rows
    // from its top.
    EXPECT_EQ(barImage.pixelColor(8, 75), image.pixelColor(92 + 8, 150));
    EXPECT_EQ(barImage.pixelColor(8, 125), image.pixelColor(92 + 8, 200));
    EXPECT_NE(empty, image.pixelColor(92 + 8, 75));
    // Its value is also its peak: the peak line sits on the bar's top.
    EXPECT_EQ(QColor("#d4690d"), image.pixelColor(92 + 8, 73));
    EXPECT_EQ(empty, image.pixelColor(92 + 8, 72));
    // Input 2 at 65 draws no bar; its fader mark at 155 is centred on 78.
    EXPECT_EQ(empty, image.pixelColor(168 + 8, 200));
    EXPECT_EQ(QColor("#cccccc"), image.pixelColor(168 + 8, 78));
    EXPECT_EQ(QColor("#cccccc"), image.pixelColor(168 + 8, 75));
    EXPECT_EQ(empty, image.pixelColor(168 + 8, 74));
    // Input 3 over: the over image.
    EXPECT_EQ(QImage(":/Service/Meter/meter_x1_over_on").pixelColor(2, 2), image.pixelColor(244 + 4 + 2, 62 + 2));
    // Input 4's held 100: 2 rows at 172.
    EXPECT_EQ(QColor("#7b9b0d"), image.pixelColor(320 + 8, 172));
    EXPECT_EQ(QColor("#7b9b0d"), image.pixelColor(320 + 8, 173));
    EXPECT_NE(QColor("#7b9b0d"), image.pixelColor(320 + 8, 174));
    // "PRE HPF" reads another category, where input 1 has nothing.
    v->selectedInput(0);
    c.settle();
    EXPECT_EQ(2u, v->inputPoint());
    EXPECT_EQ(empty, grabbed(*bg).pixelColor(92 + 8, 200));
}

TEST_F(MeterPage, TheTimerRepaintsOnlyWhileOpen)
{
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    V* v = fresh();
    ASSERT_NE(nullptr, v);
    EXPECT_NE(0, v->refreshTimerId());
    EXPECT_EQ(0u, v->updateMeterBlocks());
    c.close("LayerService");
    c.settle();
    EXPECT_EQ(0, v->refreshTimerId());
}
