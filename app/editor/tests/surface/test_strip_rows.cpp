// The strip area and the master strip on the editor's fader banks: what
// each bank puts on the strips of each console model, the DCA unit of the
// group bank, the master section with the sends-on-fader target, the
// cue-clear button and the scale, and the strip counts they refuse.
#include <QImage>
#include <QPainter>
#include <QResizeEvent>

#include "FaderBank/faderbank_IChStripCollection.h"
#include "SurfaceTestSupport.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "View_EditorChStrip.h"
#include "View_EditorMasterStrip.h"
#include "Widget_EditorChStrip.h"

using namespace surfacetest;
using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinProductInfo;
using TAVRIN::View_EditorChStrip;
using TAVRIN::View_EditorMasterStrip;
using TAVRIN::Widget_EditorChStripUnit;

namespace {

// Reduces a row to its channels in strip order, so one vector comparison checks the count, the
// order and the contents together.
std::vector<TavrinChInfo> channels(const Widget_EditorChStripUnit& unit)
{
    std::vector<TavrinChInfo> out;
    for (TAVRIN::Widget_EditorChStrip* strip : unit.strips()) {
        out.push_back(strip->ChInfo());
    }
    return out;
}

// The same for the control codes, in the same order, so index 4 here and in channels() means the
// same strip.
std::vector<int> codes(const Widget_EditorChStripUnit& unit)
{
    std::vector<int> out;
    for (TAVRIN::Widget_EditorChStrip* strip : unit.strips()) {
        out.push_back(strip->mmsFactor());
    }
    return out;
}

// The surface is shared by the tests, so the selected bank and the target would carry over from
// one test to the next. TearDown sets both back, and it runs after the test body has ended, when
// the views and the model built there are already gone.
class StripRows : public ::testing::Test {
protected:
    void TearDown() override
    {
        select(FaderBank::Input1);
        target(0);
    }
    // The bank the console selects, by the path the console takes: the bank
    // rebuilds and the views hear of it.
    void select(FaderBank::KindOfFaderBank kind)
    {
        Surface& s = Surface::get();
        // Goes by way of a different bank first, so the wanted one arrives as a change even if it
        // was already selected. Output itself is reached through Group, the others through Output.
        const unsigned int other = kind == FaderBank::Output ? FaderBank::Group : FaderBank::Output;
        // Each selection is delivered before the next is set, so the views handle both changes. A
        // failed ASSERT leaves just this helper, and the calling test carries on.
        for (unsigned int bank : {other, static_cast<unsigned int>(kind)}) {
            ASSERT_EQ(0u, s.set("ConsoleSetup", "FaderBank/SelectedBank", {}, JVariant(bank)) & 0x80000000u);
            s.hub().deliver();
        }
    }
    void target(unsigned int bus)
    {
        ASSERT_EQ(0u, Surface::get().set("ConsoleSetup", "Common/SendsOnFader/TargetBus", {}, JVariant(bus)) &
                          0x80000000u);
        Surface::get().hub().deliver();
        // Target changes reach the views at the DCA list's next update.
        FaderBank::DCAChList::getInstance().update();
    }
};

// A bank with a strip count of its own.
class CountedBank : public FaderBank::IChStripCollection {
public:
    // The strip count is the point of this bank; the rest is the least the interface asks for. It
    // reports Input1 as its mode under whichever kind it is added, so a test has to name the kind
    // in the call to the views.
    explicit CountedBank(unsigned int strips) : m_strips(strips) {}
    TavrinChInfo getChInfo(unsigned int strip) override
    {
        // The index wraps at 32, so strip 33 shows channel 1 again, and strips past the count are
        // empty.
        return strip < m_strips ? ch(3, static_cast<int>(strip % 32)) : kEmpty;
    }
    bool isRollOut(unsigned int) override { return false; }
    unsigned int getChStripNum() const override { return m_strips; }
    unsigned int setFaderBankMode(FaderBank::KindOfFaderBank) override { return 0; }
    FaderBank::KindOfFaderBank getFaderBankMode() override { return FaderBank::Input1; }
    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection*) override { return 0; }
    unsigned int constractStripChList() override { return 0; }

private:
    unsigned int m_strips;
};

} // namespace

TEST_F(StripRows, EveryBankOnEveryModel)
{
    // The figures are the strips left for the area, not the size of the bank. The master section
    // takes 8 places more, and on the group bank the DCAs another 8: the input bank of the ZQ8 has
    // 40 + 8 = 48, its group bank 24 + 16 = 40.
    struct Row {
        unsigned int model;
        unsigned int input, output, group, custom;
    };
    const Row rows[] = {{TavrinProductInfo::PRODUCT_ZQ8, 40, 24, 24, 32},
                        {TavrinProductInfo::PRODUCT_ZQ6, 40, 24, 16, 24},
                        {TavrinProductInfo::PRODUCT_ZQ4, 32, 24, 8, 16},
                        {TavrinProductInfo::PRODUCT_ZQRACK, 32, 24, 8, 32}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.model);
        // Model and views are made anew for each row. The views are declared after the model and
        // so are destroyed before it.
        Model model(r.model);
        Built<View_EditorChStrip> area("LayerEditorChStrip", "View_EditorChStrip");
        Built<View_EditorMasterStrip> master("LayerEditorMasterStrip", "View_EditorMasterStrip");
        ASSERT_NE(nullptr, area.view->collection());
        // The order matters: Custom comes right after Group, which checks that the DCA unit is
        // hidden again and that the area gets its full width back.
        const struct {
            FaderBank::KindOfFaderBank kind;
            unsigned int strips;
        } banks[] = {{FaderBank::Output, r.output}, {FaderBank::Group, r.group}, {FaderBank::Custom, r.custom},
                     {FaderBank::Input2, r.input}, {FaderBank::Input1, r.input}};
        for (const auto& b : banks) {
            SCOPED_TRACE(b.kind);
            select(b.kind);
            EXPECT_EQ(b.kind, area.view->currentKind());
            EXPECT_EQ(b.strips, area.view->unit().strips().size());
            const bool group = b.kind == FaderBank::Group;
            // isVisibleTo asks whether the unit would show if the area did, so the answer does not
            // depend on the window being on screen.
            EXPECT_EQ(group, area.view->dcaUnit().isVisibleTo(area.view));
            if (group) {
                // The DCA unit takes the right 416 pixels of the 841, and the channel strips keep
                // the 425 to its left.
                EXPECT_EQ(QRect(841 - 416, 0, 416, 220), area.view->dcaUnit().geometry());
                EXPECT_EQ(841 - 416, area.view->unit().width());
                const std::vector<TavrinChInfo> dcas = channels(area.view->dcaUnit());
                ASSERT_EQ(8u, dcas.size());
                for (int d = 0; d < 8; ++d) {
                    EXPECT_EQ(ch(7, d), dcas[d]);
                }
                // Codes count up from 97 by position in the bank, and the DCAs follow the area's
                // strips. With 24 strips in front, the first DCA has code 121.
                EXPECT_EQ(97 + static_cast<int>(b.strips), area.view->dcaUnit().strips()[0]->mmsFactor());
            } else {
                EXPECT_EQ(841, area.view->unit().width());
            }
            // The master section: its first four channels and the stereo bus,
            // with the codes of their bank positions.
            const int n = static_cast<int>(b.strips + (group ? 16 : 8));
            EXPECT_EQ((std::vector<TavrinChInfo>{ch(5, 0), ch(5, 2), ch(6, 0), ch(6, 2), ch(13, 0)}),
                      channels(master.view->unit()));
            // The master section fills the last 8 places of the n in the bank, so its first code
            // is 97 + n - 8. For n = 48 that gives 137 to 140, and the stereo bus in the very last
            // place has 144. The three places between are not shown, hence the gap in the codes.
            EXPECT_EQ((std::vector<int>{89 + n, 90 + n, 91 + n, 92 + n, 96 + n}), codes(master.view->unit()));
        }
    }
}

TEST_F(StripRows, MasterStripFollowsTheSendsOnFaderTarget)
{
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    Built<View_EditorMasterStrip> master("LayerEditorMasterStrip", "View_EditorMasterStrip");
    select(FaderBank::Input1);
    // These are the codes for the 48 places of the input bank: 89 + 48 up to 92 + 48, then 96 +
    // 48.
    EXPECT_EQ((std::vector<int>{137, 138, 139, 140, 144}), codes(master.view->unit()));
    target(3);
    // Index 4 is the fifth place, the one that gives way to the target bus. Target 3 brings ch(9,
    // 2) there and target 10 brings ch(10, 2).
    EXPECT_EQ(ch(9, 2), channels(master.view->unit())[4]);
    EXPECT_EQ(3u, master.view->getSendsOnFaderTarget());
    target(10);
    EXPECT_EQ(ch(10, 2), channels(master.view->unit())[4]);
    // An effect bus has no strip: the fifth place is the FX-master strip for
    // it, with the code of the bank's last position.
    target(15);
    EXPECT_EQ(ch(6, 4), channels(master.view->unit())[4]);
    // The code goes with the place and not with the channel: 96 + 48 = 144, as for the stereo bus
    // before.
    EXPECT_EQ(144, codes(master.view->unit())[4]);
    EXPECT_TRUE(master.view->unit().strips()[4]->isFxMaster());
    EXPECT_TRUE(master.view->unit().strips()[4]->isSendsOnFaderFxRtnMaster());
    target(0);
    // Target 0 means no target, and the stereo bus returns to its place.
    EXPECT_EQ(ch(13, 0), channels(master.view->unit())[4]);
}

TEST_F(StripRows, MasterStripLayoutCueClearAndScale)
{
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    Surface& s = Surface::get();
    Built<View_EditorMasterStrip> master("LayerEditorMasterStrip", "View_EditorMasterStrip");
    ASSERT_NE(nullptr, master.view->cueClearButton());
    ASSERT_NE(nullptr, master.view->meterScale());
    EXPECT_EQ(53, master.view->unit().x());
    EXPECT_EQ(Widget_EditorChStripUnit::UNIT_MASTER, master.view->unit().unitType());
    // The category is made nonzero first, so that the 0 read after the click can come from nothing
    // but the button.
    ASSERT_EQ(0u, s.set("Volatile", "Cue/ActiveCategory", {}, JVariant(3)) & 0x80000000u);
    master.view->cueClearButton()->press();
    master.view->cueClearButton()->release();
    EXPECT_EQ(0, s.get("Volatile", "Cue/ActiveCategory", {}).toInt32());

    // At this size the scale has grown from its built 59 rows to 259 and keeps its width of 50.
    // The cue-clear button starts 82 pixels above the lower edge, at 420 - 338.
    master.view->resize(312, 420);
    EXPECT_EQ(QSize(50, 259), master.view->meterScale()->size());
    EXPECT_EQ(QPoint(2, 338), master.view->cueClearButton()->pos());
    EXPECT_EQ(QSize(312, 420), master.view->unit().size());
    EXPECT_EQ(QPoint(2, 65), master.view->findChild<QWidget*>("LabelOver")->pos());

    // The scale's marks at the built size.
    QImage scale(50, 59, QImage::Format_ARGB32);
    scale.fill(Qt::black);
    QPainter painter(&scale);
    // Each call draws one mark, so the loop is needed to get the whole scale.
    for (unsigned int level : View_EditorMasterStrip::kScaleMarks) {
        View_EditorMasterStrip::drawScale(painter, level);
    }
    painter.end();
    // These are the rows convertMeterToPos gives for 6, 12, 20, 30 and 60 dB at a height of 49.
    // Columns 12 and 35 check that a mark shows on both sides of the scale.
    for (int y : {6, 15, 25, 34, 47}) {
        EXPECT_NE(0u, scale.pixel(12, y) & 0xFFFFFFu) << y;
        EXPECT_NE(0u, scale.pixel(35, y) & 0xFFFFFFu) << y;
    }
    // Row 10 lies between the marks at 6 and 15 and must stay black, which rules out a scale that
    // is simply filled.
    EXPECT_EQ(0u, scale.pixel(12, 10) & 0xFFFFFFu);
}

// Fewer strips than the master section (and on the group bank its eight
// DCAs) leave nothing for the area: refused, the rows keep what they show.
TEST_F(StripRows, TooFewStripsAreRefused)
{
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    Surface& s = Surface::get();
    // The collection is declared before the views that read from it, so it is destroyed after
    // them. Its counts sit around the limits: 5 is below the 8 of the master section, 12 is below
    // the 16 of the group bank, 8 is exactly enough and 16 leaves 8 for the area.
    TAVRIN::TavrinChStripCollection few;
    (void)few.addFaderBank(FaderBank::Input1, new CountedBank(5));
    (void)few.addFaderBank(FaderBank::Group, new CountedBank(12));
    (void)few.addFaderBank(FaderBank::Output, new CountedBank(8));
    (void)few.addFaderBank(FaderBank::Custom, new CountedBank(16));
    // The views take up the collection while they are built, so it is set just for that time. They
    // go on using it after the hub has been switched back, as the refusals below depend on its
    // counts.
    s.hub().useCollection(&few);
    Built<View_EditorChStrip> area("LayerEditorChStrip", "View_EditorChStrip");
    Built<View_EditorMasterStrip> master("LayerEditorMasterStrip", "View_EditorMasterStrip");
    s.hub().useCollection(nullptr);

    // Starts from a bank that is accepted, so there are rows on show which the refusals could
    // disturb.
    EXPECT_EQ(0u, area.view->faderBankChanged(FaderBank::Custom));
    EXPECT_EQ(16u, area.view->unit().strips().size() + area.view->dcaUnit().strips().size() + 8);
    EXPECT_EQ(0u, master.view->faderBankChanged(FaderBank::Custom));
    EXPECT_EQ(0x80000000u, area.view->faderBankChanged(FaderBank::Input1));
    EXPECT_EQ(0x80000000u, master.view->faderBankChanged(FaderBank::Input1));
    EXPECT_EQ(0x80000000u, area.view->faderBankChanged(FaderBank::Group));
    // Both rows still have the Custom strips after the refusals: 16 - 8 = 8 in the area and the
    // five of the master section. A view must therefore check the count before it touches its
    // strips.
    EXPECT_EQ(8u, area.view->unit().strips().size());
    EXPECT_EQ(5u, master.view->unit().strips().size());
    // Exactly the master section: an empty area.
    EXPECT_EQ(0u, area.view->faderBankChanged(FaderBank::Output));
    // Here 8 - 8 leaves 0 strips, which is a valid result and not a refusal.
    EXPECT_TRUE(area.view->unit().strips().empty());
    EXPECT_EQ(0u, master.view->faderBankChanged(FaderBank::Output));
}
