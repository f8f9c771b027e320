// The meter element: its pixel maths, the bytes it reads from the meter
// pool, its hold line and its fader line, drawn into images.
#include "ServicePagesSupport.h"

#include <QPainter>

#include <cstring>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinGUI/Service/MeterElement.h"

using namespace servicepages;
using TAVRIN::MeterElement;
using TAVRIN::TavrinMeterPool;

namespace {

// An input channel's meter after its fader.
const unsigned int kKind = 0;
const unsigned int kPoint = 25;

// The pool finds a byte by category and channel. The elements below are built from the same kind
// and point, so they read what is written under this category.
unsigned int category()
{
    return TavrinMeterPool::getCategory(kKind, kPoint);
}

// A fader with a fixed range and value, for ranges the tree has none of.
class FixedFader : public ModelFramework::IModelData {
public:
    FixedFader(int minimum, int maximum, int value) : m_min(minimum), m_max(maximum), m_value(value) {}
    unsigned int state() const override { return 0; }
    bool isUserLevelPermitted(ModelFramework::uint8) const override { return true; }
    unsigned int valueType(unsigned int*) const override { return 0; }
    const char* address(unsigned int*) const override { return ""; }
    size_t addressSize(unsigned int*) const override { return 0; }
    unsigned int chVector(std::vector<unsigned int>&) const override { return 0; }
    unsigned int setValue(const JVariant&, ModelFramework::uint8) override { return 0x80000000u; }
    JVariant value(bool, ModelFramework::uint8*, unsigned int*) const override { return JVariant(m_value); }
    JVariant defaultValue(unsigned int*) const override { return JVariant(m_min); }
    JVariant nominalValue(unsigned int*) const override { return JVariant(m_min); }
    JVariant minimumValue(unsigned int*) const override { return JVariant(m_min); }
    JVariant maximumValue(unsigned int*) const override { return JVariant(m_max); }
    unsigned int scalingValue(unsigned int*) const override { return 1; }
    JVariant stepValue(unsigned int*) const override { return JVariant(1); }
    unsigned int kind(unsigned int*) const override { return 0; }
    unsigned int registerObserver(ModelFramework::IModelDataObserver&) override { return 0; }
    unsigned int unregisterObserver(ModelFramework::IModelDataObserver&) override { return 0; }
    // Nothing is freed here: the object lives on the test's stack, so a release by its user must
    // leave it intact.
    unsigned int release() override { return 0; }

private:
    int m_min;
    int m_max;
    int m_value;
};

class Faders : public MeterElement::IFaderAccessor {
public:
    // Notes the key of each request, so a test can see which fader was asked for and how often.
    // The data stays the test's own, and a fader left null acts as a channel without one.
    ModelFramework::IModelData* getFaderModelData(int key) override
    {
        keys.push_back(key);
        return fader;
    }
    ModelFramework::IModelData* fader = nullptr;
    std::vector<int> keys;
};

class MeterElementTest : public ServiceTest {
protected:
    // Rows of an image where the fader line's magenta lies in column 5.
    static std::vector<int> magentaRows(const QImage& image)
    {
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(5, y) == QColor(Qt::magenta)) {
                rows.push_back(y);
            }
        }
        return rows;
    }
    // The image goes 30 rows past the test rectangle, whose last row is 209, so a line on its
    // lower edge at 210 can still be seen. The return code is kept in result for the caller.
    QImage drawFader(MeterElement& element)
    {
        QImage image(20, 240, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        result = element.drawFader(painter);
        return image;
    }
    // The size passed on includes the closing zero. Callers check for null before use and give the
    // data back with release().
    ModelFramework::IModelData* treeFader()
    {
        ModelFramework::IModelData* data = nullptr;
        const char* address = "/Mixing/InputChannel:0/Fader:0/Level:0";
        (void)c.hub.modelDataCollection()->getModelData(data, address, std::strlen(address) + 1);
        return data;
    }
    unsigned int result = 0;
};

}  // namespace

TEST_F(MeterElementTest, LevelsBecomeBarLengths)
{
    static const unsigned short kTable[3] = {0, 10, 20};
    // Level 126 is full length: 63 gives 100 of 200 pixels, 125 gives 198.4, cut to 198, and 127
    // is held at 200. Reversed, the length is taken from the range, so level 0 gives 200.
    struct Case {
        const char* what;
        bool reverse;
        // A resolution of 10 cuts the scale into steps of 12.6 levels. Level 64 is nearest to step
        // 5, which is 63 and gives 100 pixels; 70 is nearest to step 6, 75.6, and the expected 119
        // is the length for a whole level of 75.
        unsigned int resolution;
        // A table gives the pixels by level, limited to the range: entry 1 is 10, entry 2 is 20
        // but held at 15, and a level past the last entry also ends at 15.
        const unsigned short* table;
        int range;
        unsigned int level;
        int pixels;
    } cases[] = {
        {"half scale", false, 0, nullptr, 200, 63, 100},   {"one below the top", false, 0, nullptr, 200, 125, 198},
        {"top", false, 0, nullptr, 200, 126, 200},         {"over", false, 0, nullptr, 200, 127, 200},
        {"bottom", false, 0, nullptr, 200, 0, 0},          {"reversed bottom", true, 0, nullptr, 200, 0, 200},
        {"reversed top", true, 0, nullptr, 200, 126, 0},   {"quantised down", false, 10, nullptr, 200, 64, 100},
        {"quantised up", false, 10, nullptr, 200, 70, 119}, {"table", false, 0, kTable, 15, 1, 10},
        {"table wider than the range", false, 0, kTable, 15, 2, 15},
        {"table, beyond its end", false, 0, kTable, 15, 100, 15},
    };
    for (const Case& k : cases) {
        MeterElement element(nullptr, kKind, kPoint, 0, 0);
        (void)element.setReverse(k.reverse);
        (void)element.setResolution(k.resolution);
        element.setLevelTable(k.table, k.table != nullptr ? 3 : 0);
        EXPECT_EQ(k.pixels, element.convertMeterToPixel(k.range, k.level)) << k.what;
    }
}

TEST_F(MeterElementTest, BarsStandOnTheBottomOrHangFromTheTop)
{
    const QRect rect(10, 20, 8, 200);
    MeterElement element(nullptr, kKind, kPoint, 0, 0);
    // The lower edge is 20 + 200 = 220, so a bar of 100 starts at 120. Reversed, it hangs from 20,
    // and level 0 fills all 200.
    EXPECT_EQ(QRect(10, 120, 8, 100), element.calcBarRect(rect, 63));
    (void)element.setReverse(true);
    EXPECT_EQ(QRect(10, 20, 8, 200), element.calcBarRect(rect, 0));
    EXPECT_EQ(QRect(10, 20, 8, 100), element.calcBarRect(rect, 63));
    element.setOrientation(Qt::Horizontal);
    // Level 63 covers 4 of the 8 columns: the right half from 10 + 8 - 4 = 14 when reversed, the
    // left half from 10 otherwise.
    EXPECT_EQ(QRect(14, 20, 4, 200), element.calcBarRect(rect, 63));
    (void)element.setReverse(false);
    EXPECT_EQ(QRect(10, 20, 4, 200), element.calcBarRect(rect, 63));
}

TEST_F(MeterElementTest, PoolBytesAreReadWithinTheirScale)
{
    TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    MeterElement element(nullptr, kKind, kPoint, 3, 0);
    // The last argument picks the byte: false the level, true the held one. 0x90 is 144 and reads
    // as 127, and 200 reads as 126. Both are limited, not masked: dropping the top bit would give
    // 16 and 72.
    ASSERT_EQ(0u, pool.setData(category(), 3, static_cast<unsigned char>(0x90), false));
    ASSERT_EQ(0u, pool.setData(category(), 3, static_cast<unsigned char>(200), true));
    EXPECT_EQ(127u, element.getMeterValue());
    EXPECT_EQ(126u, element.getHoldMeterValue());
    EXPECT_EQ(200, element.convertMeterToPixel(200, element.getMeterValue()));
    // Another channel of the category reads its own bytes.
    EXPECT_EQ(0u, MeterElement(nullptr, kKind, kPoint, 4, 0).getMeterValue());
}

TEST_F(MeterElementTest, TheHoldLineIsTheFarEndOfTheHoldBar)
{
    MeterElement element(nullptr, kKind, kPoint, 0, 0);
    // With 126 rows a level is one pixel. The line is 2 thick: hold 126 puts it at the top, 10,
    // and hold 0 at 136, just below the rectangle. Reversed, level 63 hangs down to row 72, so the
    // line takes rows 71 and 72.
    element.setRect(QRect(0, 10, 8, 126));
    EXPECT_EQ(QRect(0, 10, 8, 2), element.holdRect(126));
    EXPECT_EQ(QRect(0, 136, 8, 2), element.holdRect(0));
    (void)element.setReverse(true);
    EXPECT_EQ(QRect(0, 71, 8, 2), element.holdRect(63));

    element.setHoldShown(true);
    (void)element.setReverse(false);
    (void)TavrinMeterPool::getInstance().setData(category(), 0, static_cast<unsigned char>(63), true);
    QImage image(8, 150, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    (void)element.setBackground(UIWidgets::PaintStateInfo::Color, "black");
    (void)element.setStateBar(UIWidgets::PaintStateInfo::Image, ":/Service/Meter/no_such_bar");
    EXPECT_EQ(0u, element.drawMeter(painter));
    painter.end();
    EXPECT_EQ(QColor(0, 255, 255), image.pixelColor(3, 73));
    EXPECT_EQ(QColor(0, 255, 255), image.pixelColor(3, 74));
    // The level bar is 0; above it nothing, and a missing bar image would
    // have been filled with the fallback colour.
    EXPECT_EQ(QColor(Qt::black), image.pixelColor(3, 75));
}

TEST_F(MeterElementTest, AMissingBarImageFillsTheBarWithTheFallbackColour)
{
    (void)TavrinMeterPool::getInstance().setData(category(), 0, static_cast<unsigned char>(126), false);
    MeterElement element(nullptr, kKind, kPoint, 0, 0);
    element.setRect(QRect(0, 0, 8, 126));
    (void)element.setBackground(UIWidgets::PaintStateInfo::Color, "black");
    (void)element.setStateBar(UIWidgets::PaintStateInfo::Image, ":/Service/Meter/no_such_bar");
    QImage image(8, 126, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    (void)element.drawMeter(painter);
    painter.end();
    // At level 126 the bar fills the rectangle, so its first and last row are both checked. The
    // image starts white and the background is black, so this colour can only come from the bar.
    EXPECT_EQ(QColor(MeterElement::DefaultColor), image.pixelColor(4, 0));
    EXPECT_EQ(QColor(MeterElement::DefaultColor), image.pixelColor(4, 125));
}

TEST_F(MeterElementTest, TheFaderLineFollowsTheFaderAndIsThickAtNominal)
{
    struct Case {
        int level;
        // 0 means that the row is not checked for this case, only the thickness of the line.
        int y;
        int width;
    } cases[] = {{0, 0, 2}, {-32768, 210, 1}};
    // The lowest level puts the line on the rectangle's lower edge, 10 + 200 = 210, one row thick;
    // level 0 is the nominal value and gets two rows.
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set("/Mixing/InputChannel:0/Fader:0/Level:0", JVariant(k.level)));
        ModelFramework::IModelData* fader = treeFader();
        ASSERT_NE(nullptr, fader);
        Faders faders;
        faders.fader = fader;
        MeterElement element(&faders, kKind, kPoint, 0, 7);
        element.setRect(QRect(0, 10, 20, 200));
        int y = 0;
        int width = 0;
        ASSERT_TRUE(element.faderLine(*fader, y, width));
        EXPECT_EQ(k.width, width) << k.level;
        const std::vector<int> rows = magentaRows(drawFader(element));
        EXPECT_EQ(0u, result);
        EXPECT_EQ(static_cast<size_t>(k.width), rows.size()) << k.level;
        if (k.y != 0) {
            EXPECT_EQ(k.y, y);
            EXPECT_EQ(std::vector<int>{k.y}, rows);
        }
        // faderLine() is handed its data, so the single 7 comes from drawFader(), which asks the
        // accessor once with the element's key.
        EXPECT_EQ(std::vector<int>{7}, faders.keys);
        (void)fader->release();
    }
}

TEST_F(MeterElementTest, NoFaderDrawsNothingAndFails)
{
    Faders faders;
    // There are two ways to have no fader: no accessor at all, or one that hands out null. Both
    // must be reported as 0x80000000 with nothing painted.
    MeterElement none(nullptr, kKind, kPoint, 0, 0);
    none.setRect(QRect(0, 10, 20, 200));
    EXPECT_TRUE(magentaRows(drawFader(none)).empty());
    EXPECT_EQ(0x80000000u, result);
    MeterElement noData(&faders, kKind, kPoint, 0, 0);
    noData.setRect(QRect(0, 10, 20, 200));
    EXPECT_TRUE(magentaRows(drawFader(noData)).empty());
    EXPECT_EQ(0x80000000u, result);
}

// A fader without a range has no place for its line: none is drawn.
TEST_F(MeterElementTest, AFaderWithoutARangeDrawsNoLine)
{
    FixedFader flat(5, 5, 5);
    Faders faders;
    faders.fader = &flat;
    MeterElement element(&faders, kKind, kPoint, 0, 0);
    element.setRect(QRect(0, 10, 20, 200));
    int y = 0;
    int width = 0;
    EXPECT_FALSE(element.faderLine(flat, y, width));
    EXPECT_TRUE(magentaRows(drawFader(element)).empty());
    // Unlike a missing fader, an empty range is no failure: the result is 0 although no line is
    // drawn.
    EXPECT_EQ(0u, result);
}

TEST_F(MeterElementTest, TheSigmaIsRedOnceAnyPointOfTheChannelHeldAnOver)
{
    MeterElement element(nullptr, kKind, kPoint, 2, 0);
    (void)element.setBackground(UIWidgets::PaintStateInfo::Color, "#000000");
    (void)element.setSigmaMeterImage(QRect(2, 2, 12, 12), UIWidgets::PaintStateInfo::Image, nullptr);
    // Each call paints a new image from the pool's present bytes, so one element can be compared
    // before and after a hold is written. Pixel 8, 8 lies inside the sigma's rectangle, which
    // covers 2 to 13.
    auto centre = [&] {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        (void)element.drawSigmaMeter(painter);
        painter.end();
        return image.pixelColor(8, 8);
    };
    EXPECT_EQ(QColor(Qt::black), centre());
    // Held at another point of the same channel.
    (void)TavrinMeterPool::getInstance().setData(TavrinMeterPool::getCategory(kKind, 23), 2,
                                                 static_cast<unsigned char>(127), true);
    // The element was built for point 25 and the byte lies at point 23, so the sigma has to look
    // beyond its own point.
    EXPECT_EQ(QColor(Qt::red), centre());
}
