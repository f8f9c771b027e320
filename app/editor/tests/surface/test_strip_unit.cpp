// The strip unit: banks of eight, strips kept per channel and lent to the
// row, in-place swaps of the same-length lists, the meter timer, resizing,
// scrolling the selected strip into view and how a drag ends.
#include <QMouseEvent>

#include "SurfaceTestSupport.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/PABase.h"
#include "Widget_EditorChStrip.h"
#include "Widget_EditorChStripUnit.h"
#include "widget_EditorStripScrollArea.h"

using namespace surfacetest;
using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_EditorChStrip;
using TAVRIN::Widget_EditorChStripUnit;

namespace {

typedef QVector<Widget_EditorChStripUnit::StripChInfo> List;

List inputs(int first, int count)
{
    List list;
    for (int i = 0; i < count; ++i) {
        list.append({ch(3, first + i), static_cast<unsigned char>(97 + i)});
    }
    return list;
}

class StripUnit : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.reset(new Widget_EditorChStripUnit(Surface::get().root(), true));
        unit->setGeometry(0, 480, 841, 220);
        unit->show();
    }
    std::vector<int> xs() const
    {
        std::vector<int> out;
        for (Widget_EditorChStrip* strip : unit->strips()) {
            out.push_back(strip->x());
        }
        return out;
    }
    Model model{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8};
    std::unique_ptr<Widget_EditorChStripUnit> unit;
};

} // namespace

TEST_F(StripUnit, BanksOfEightOn424Pixels)
{
    // One strip per channel of the model is stored up front (stereo kinds
    // by pairs) and one for no channel.
    using C = TavrinChInfo;
    const unsigned int stored = C::getInputChNum(true) + C::getInputExtChNum(true) + C::getStInChNum(true) +
                                C::getFXChNum(true) + C::getDCAChNum(true) + C::getGRPChNum(true) +
                                C::getAUXChNum(true) + C::getAUXExtChNum(true) + C::getMonitorChNum(true) +
                                C::getSUBChNum(true) + C::getStereoChNum(true) + 1;
    EXPECT_EQ(stored, unit->storage().size());
    EXPECT_EQ(1u, unit->storage().count(ch(10, 10)));
    EXPECT_EQ(0u, unit->storage().count(ch(10, 11)));
    EXPECT_EQ(1u, unit->storage().count(ch(4, 7)));
    EXPECT_EQ(0u, unit->setChStripInfo(inputs(0, 8)));
    EXPECT_EQ((std::vector<int>{10, 62, 114, 166, 218, 270, 322, 374}), xs());
    EXPECT_EQ(436, unit->content()->width());
    EXPECT_EQ(0u, unit->setChStripInfo(inputs(0, 9)));
    EXPECT_EQ(434, unit->strips()[8]->x());
    EXPECT_EQ(860, unit->content()->width());
    for (Widget_EditorChStrip* strip : unit->strips()) {
        EXPECT_EQ(QSize(50, 210), strip->size());
        EXPECT_TRUE(strip->isVisible());
    }
    EXPECT_EQ(97 + 8, unit->strips()[8]->mmsFactor());

    (void)unit->showSideShade(false);
    EXPECT_EQ(0u, unit->setChStripInfo(inputs(0, 5)));
    EXPECT_EQ(260, unit->content()->width());
    EXPECT_EQ(0, unit->strips()[0]->x());
}

TEST_F(StripUnit, StripsAreLentFromTheStorageAndSwappedInPlace)
{
    ASSERT_EQ(0u, unit->setChStripInfo(inputs(0, 8)));
    const std::vector<Widget_EditorChStrip*> before = unit->strips();
    const size_t stored = unit->storage().size();
    // A list of the same length that swaps channels 1 and 5: the two strips
    // trade places, passing through the strip for no channel, and every
    // other strip stays where it is.
    List swapped = inputs(0, 8);
    std::swap(swapped[1].channel, swapped[5].channel);
    ASSERT_EQ(0u, unit->setChStripInfo(swapped));
    const std::vector<Widget_EditorChStrip*>& after = unit->strips();
    for (int i : {0, 2, 3, 4, 6, 7}) {
        EXPECT_EQ(before[i], after[i]) << i;
    }
    EXPECT_EQ(before[5], after[1]);
    EXPECT_EQ(before[1], after[5]);
    EXPECT_EQ(ch(3, 5), after[1]->ChInfo());
    EXPECT_EQ(62, after[1]->x());
    EXPECT_EQ(stored, unit->storage().size());
    EXPECT_EQ(1u, unit->storage().count(kEmpty));

    // Another bank: the strips go back, new ones come from the storage.
    Widget_EditorChStrip* dca3 = unit->storage().at(ch(7, 3));
    List dcas;
    for (int d = 0; d < 8; ++d) {
        dcas.append({ch(7, d), static_cast<unsigned char>(97 + d)});
    }
    ASSERT_EQ(0u, unit->setChStripInfo(dcas));
    EXPECT_EQ(dca3, unit->strips()[3]);
    EXPECT_EQ(before[2], unit->storage().at(ch(3, 2)));
    EXPECT_EQ(nullptr, before[2]->parentWidget());
    // Matrix channels are not stored up front: they are made when first used.
    ASSERT_EQ(0u, unit->replaceChStrip(0, ch(14, 1)));
    EXPECT_EQ(ch(14, 1), unit->strips()[0]->ChInfo());
    EXPECT_EQ(0x80000000u, unit->replaceChStrip(8, ch(3, 0)));
    EXPECT_EQ(0x80000000u, unit->storeChStripToStorage(nullptr));
}

TEST_F(StripUnit, OffsetTimerResizeAndShades)
{
    ASSERT_EQ(0u, unit->setChStripInfo(inputs(0, 24)));
    EXPECT_NE(0, unit->meterTimer());
    ASSERT_NE(nullptr, unit->scrollBar());
    EXPECT_TRUE(unit->scrollBar()->isVisible());
    EXPECT_EQ(QRect(10, 210, 821, 10), unit->scrollBar()->geometry());
    unit->scrollArea()->setOffsetValue(424);
    EXPECT_EQ(424, unit->scrollArea()->offsetValue());
    ASSERT_EQ(0u, unit->setChStripInfo(inputs(0, 16)));
    EXPECT_EQ(0, unit->scrollArea()->offsetValue());
    ASSERT_EQ(0u, unit->setChStripInfo(List()));
    EXPECT_EQ(0, unit->meterTimer());
    EXPECT_TRUE(unit->strips().empty());

    ASSERT_EQ(0u, unit->setChStripInfo(inputs(0, 16)));
    unit->resize(1041, 320);
    EXPECT_EQ(QSize(50, 310), unit->strips()[3]->size());
    EXPECT_EQ(QRect(0, 0, 1041, 310), unit->scrollArea()->geometry());
    EXPECT_EQ(QRect(10, 310, 1021, 10), unit->scrollBar()->geometry());
    const UIWidgets::PABase* right = unit->findChild<UIWidgets::PABase*>("chstrip_base_shade_r");
    ASSERT_NE(nullptr, right);
    EXPECT_EQ(QRect(1041 - 11, 0, 12, 310), right->geometry());
    // A taller strip: fader 182, CUE at 238, name plate at 265.
    Widget_EditorChStrip* strip = unit->strips()[3];
    EXPECT_EQ(QRect(0, 54, 50, 182), strip->findChild<QWidget*>("ChStripFader")->geometry());
    EXPECT_EQ(238, strip->findChild<QWidget*>("ChStripCue")->y());
    EXPECT_EQ(265, strip->findChild<QWidget*>("ChStripNamePlate")->y());
}

TEST_F(StripUnit, TheSelectedChannelIsScrolledIntoView)
{
    Surface& s = Surface::get();
    ASSERT_EQ(0u, unit->setChStripInfo(inputs(0, 40)));
    const auto select = [&](const TavrinChInfo& channel) {
        ASSERT_EQ(0u, s.set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(channel.toData())) & 0x80000000u);
        s.hub().deliver();
    };
    select(ch(3, 18));
    EXPECT_EQ(18, unit->findSelChIndex());
    EXPECT_EQ(848, unit->scrollArea()->offsetValue());
    select(ch(3, 20)); // already in view
    EXPECT_EQ(848, unit->scrollArea()->offsetValue());
    select(ch(3, 2));
    EXPECT_EQ(0, unit->scrollArea()->offsetValue());
    // Not on the row: nothing moves; the master section falls back to its
    // first visible strip.
    select(ch(9, 0));
    EXPECT_EQ(-1, unit->findSelChIndex());
    (void)unit->setUnitType(Widget_EditorChStripUnit::UNIT_MASTER);
    ASSERT_EQ(0u, unit->setChStripInfo(List{{kEmpty, 113}, {ch(5, 0), 114}, {ch(6, 0), 115}}));
    EXPECT_EQ(1, unit->findSelChIndex());
    (void)s.set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(ch(3, 0).toData()));
    s.hub().deliver();
}

// A drag released close to its last recorded point stays where it is; a
// sweep snaps to the banks of eight.
TEST_F(StripUnit, DragsEndWhereReleasedUnlessFlicked)
{
    ASSERT_EQ(0u, unit->setChStripInfo(inputs(0, 40)));
    TAVRIN::widget_EditorStripScrollArea* area = unit->scrollArea();
    const auto drag = [&](const std::vector<int>& xs) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(xs[0], 100), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(area, &press);
        for (size_t i = 1; i + 1 < xs.size(); ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(xs[i], 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(xs.back(), 100), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(area, &release);
    };
    drag({700, 650, 600, 560, 540, 530, 530});
    EXPECT_EQ(170, area->offsetValue());
    QTest::qWait(300);
    EXPECT_EQ(170, area->offsetValue());
    EXPECT_FALSE(area->isAnimating());
    area->setOffsetValue(0);
    drag({700, 600, 500, 400, 300});
    EXPECT_TRUE(waitFor([&] { return !area->isAnimating(); }));
    EXPECT_EQ(0, area->offsetValue() % 424);
    EXPECT_GT(area->offsetValue(), 0);
}
