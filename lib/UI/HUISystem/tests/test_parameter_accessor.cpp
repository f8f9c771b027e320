// The parameter accessor over a real model: linear positions, angles and
// steps without an expression, the expression's road with one, the panel's
// tag on every write, and ranges of no width.
#include "UI/HUISystem/hui_ParameterAccessor.h"
#include "UI/HUISystem/hui_Result.h"

#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using HUISYSTEM::ParameterAccessor;
using HUISYSTEM::ERR_GENERAL;
using HUISYSTEM::RES_NONE;

// A parameter of range 0..1000 holding a value outside it.
class StrayData : public ModelFramework::IModelData {
public:
    // The value is kept unclamped, which is the purpose of this class; setValue refuses every
    // write, so it cannot change afterwards.
    explicit StrayData(int value) : m_Value(value) {}
    unsigned int state() const override { return 3; }
    bool isUserLevelPermitted(ModelFramework::uint8) const override { return true; }
    unsigned int valueType(unsigned int*) const override { return 4; }
    const char* address(unsigned int*) const override { return "/Panel/Wide:0"; }
    // Length of the address above without its terminator; the two must change together.
    size_t addressSize(unsigned int*) const override { return 13; }
    unsigned int chVector(std::vector<unsigned int>&) const override { return 0; }
    unsigned int setValue(const JVariant&, ModelFramework::uint8) override { return 0x80000000u; }
    JVariant value(bool, ModelFramework::uint8* tag, unsigned int*) const override
    {
        // The tag is an optional output, so null has to be accepted.
        if (tag != nullptr) {
            *tag = 0;
        }
        return JVariant(m_Value);
    }
    JVariant defaultValue(unsigned int*) const override { return JVariant(0); }
    JVariant nominalValue(unsigned int*) const override { return JVariant(0); }
    JVariant minimumValue(unsigned int*) const override { return JVariant(0); }
    JVariant maximumValue(unsigned int*) const override { return JVariant(1000); }
    unsigned int scalingValue(unsigned int*) const override { return 1; }
    JVariant stepValue(unsigned int*) const override { return JVariant(1); }
    unsigned int kind(unsigned int*) const override { return 0; }
    unsigned int registerObserver(ModelFramework::IModelDataObserver&) override { return 0; }
    unsigned int unregisterObserver(ModelFramework::IModelDataObserver&) override { return 0; }
    // Nothing is freed here, because the tests keep these objects on the stack.
    unsigned int release() override { return 0; }

private:
    int m_Value;
};

// Shares one model among the helpers and keeps each item used alive until TearDown. Members are
// destroyed in reverse order, so keeper, declared before model, outlives it and can still be
// called as an observer while the model goes.
class AccessorTest : public testing::Test {
protected:
    // A bound parameter set to a value by another writer. Kept observed,
    // as a slot keeps it: an item nobody observes goes at its release.
    ModelFramework::IModelData* at(const char* address, int value)
    {
        // Each call obtains the item anew. The first one is kept in held and observed; on a repeat
        // the extra hold is released at once, so that TearDown has exactly one release to make for
        // each item.
        ModelFramework::IModelData* data = model.data(address);
        if (std::find(held.begin(), held.end(), data) == held.end()) {
            (void)data->registerObserver(keeper);
            held.push_back(data);
        } else {
            (void)data->release();
        }
        // The write carries tag 0 and not the panel's 0x90, which is why the accessor reports such
        // a value as not its own.
        EXPECT_EQ(0u, data->setValue(JVariant(value), 0)) << address;
        return data;
    }
    // Reads through the model and not through the accessor, so a test checks what was really
    // stored, and with which tag.
    int valueOf(const char* address, unsigned char* tag = nullptr) { return model.read(address, tag).toInt32(); }
    void TearDown() override
    {
        // The observer is removed while the item is still held; released first, the item might no
        // longer be there to unregister from.
        for (ModelFramework::IModelData* data : held) {
            (void)data->unregisterObserver(keeper);
            (void)data->release();
        }
    }
    mftest::DataRecorder keeper;
    paneltest::PanelModel model;
    std::vector<ModelFramework::IModelData*> held;
};

TEST_F(AccessorTest, LinearPositions)
{
    struct Case {
        int value;
        unsigned int resolution;
        unsigned int position;
    };
    // The last of 1024 positions is 1023, so 500 of 1000 lies at 511.5 and gives 512. With five
    // positions 250 lies at 250 * 4 / 1000 = 1, and a single position can only give 0.
    const Case cases[] = {{500, 1024, 512}, {0, 1024, 0}, {1000, 1024, 1023}, {500, 1, 0}, {250, 5, 1}};
    for (const Case& c : cases) {
        // Starts as true so that the false below proves that the call wrote it.
        bool ok = true;
        EXPECT_EQ(c.position, ParameterAccessor::position(at("Wide:0", c.value), nullptr, c.resolution, &ok))
            << c.value << "/" << c.resolution;
        EXPECT_FALSE(ok);  // written by another writer
    }
    ModelFramework::IModelData* wide = at("Wide:0", 0);
    JVariant out;
    // Position 2000 lies past the last one, 1023, and is taken as the top of the range.
    ASSERT_EQ(RES_NONE, ParameterAccessor::positionToValue(out, wide, nullptr, 2000, 1024));
    EXPECT_EQ(1000, out.toInt32());
    // One position leaves no travel to divide by, so the way back to a value is an error, although
    // position itself answers 0 for this resolution.
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::positionToValue(out, wide, nullptr, 0, 1));
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::positionToValue(out, nullptr, nullptr, 0, 1024));

    // 512 * 1000 / 1023 is about 500.5 and is stored as 500. Reading that back gives 512 again, so
    // the round trip does not drift.
    ASSERT_EQ(0u, ParameterAccessor::setPosition(wide, nullptr, 512, 1024));
    unsigned char tag = 0;
    EXPECT_EQ(500, valueOf("Wide:0", &tag));
    // Without a tag argument the write carries 0x90, and the position call below recognises the
    // value as the panel's by it.
    EXPECT_EQ(0x90, tag);
    bool ok = false;
    EXPECT_EQ(512u, ParameterAccessor::position(wide, nullptr, 1024, &ok));
    EXPECT_TRUE(ok);
    // A tag given explicitly replaces the default one.
    ASSERT_EQ(0u, ParameterAccessor::setPosition(wide, nullptr, 0, 1024, 0x21));
    EXPECT_EQ(0, valueOf("Wide:0", &tag));
    EXPECT_EQ(0x21, tag);

    // Relative moves stop at the ends.
    ModelFramework::IModelData* moved = at("Wide:0", 2);  // position 2 of 1001
    // 2 - 5 would be -3, which as an unsigned position would wrap to a huge number; the move has
    // to stop at 0.
    EXPECT_EQ(0u, ParameterAccessor::move(moved, nullptr, -5, 1001));
    EXPECT_EQ(0, valueOf("Wide:0"));
    EXPECT_EQ(0u, ParameterAccessor::move(moved, nullptr, 5000, 1001));
    EXPECT_EQ(1000, valueOf("Wide:0"));
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::move(moved, nullptr, 1, 1));
}

TEST_F(AccessorTest, AnglesAndSteps)
{
    ModelFramework::IModelData* knob = at("Knob:0", 50);
    // Travel runs from 30 to 330 degrees, so the middle of 0..100 is 30 + 300 * 50 / 100 = 180.
    // Angles outside the travel, such as 10 and 400 below, are taken as its nearer end.
    EXPECT_EQ(180u, ParameterAccessor::degree(knob, nullptr, nullptr));
    ASSERT_EQ(0u, ParameterAccessor::setDegree(knob, nullptr, 10));
    EXPECT_EQ(0, valueOf("Knob:0"));
    ASSERT_EQ(0u, ParameterAccessor::setDegree(knob, nullptr, 400));
    EXPECT_EQ(100, valueOf("Knob:0"));
    EXPECT_EQ(330u, ParameterAccessor::degree(knob, nullptr, nullptr));
    // Null data yields 0, an angle that no real value gives because travel starts at 30.
    EXPECT_EQ(0u, ParameterAccessor::degree(nullptr, nullptr, nullptr));
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::setDegree(nullptr, nullptr, 100));

    ModelFramework::IModelData* step = at("Step:0", 9);
    // Five steps up from 9 would pass the maximum of 10, so the value stops there; the next case
    // does the same at -10.
    ASSERT_EQ(0u, ParameterAccessor::incDec(step, nullptr, 5, 1, Expression::FINENESS_NORMAL));
    EXPECT_EQ(10, valueOf("Step:0"));
    step = at("Step:0", -9);
    ASSERT_EQ(0u, ParameterAccessor::incDec(step, nullptr, -5, 1, Expression::FINENESS_NORMAL));
    EXPECT_EQ(-10, valueOf("Step:0"));
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::incDec(nullptr, nullptr, 1, 1, Expression::FINENESS_NORMAL));

    // These three calls take their target from the item's own limits and default, so no value is
    // passed in.
    ASSERT_EQ(0u, ParameterAccessor::setMaximum(step));
    EXPECT_EQ(10, valueOf("Step:0"));
    ASSERT_EQ(0u, ParameterAccessor::setMinimum(step));
    EXPECT_EQ(-10, valueOf("Step:0"));
    ASSERT_EQ(0u, ParameterAccessor::setDefault(step));
    EXPECT_EQ(0, valueOf("Step:0"));
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::setDefault(nullptr));
}

TEST_F(AccessorTest, RangesOfNoWidthAndValuesOutsideTheRangeStayInBounds)
{
    ModelFramework::IModelData* flat = at("Flat:0", 5);
    // Minimum and maximum are both 5, so a division by the span would be a division by zero. Reads
    // answer with the start of travel, and a write succeeds but can only store 5.
    EXPECT_EQ(0u, ParameterAccessor::position(flat, nullptr, 1024, nullptr));
    EXPECT_EQ(30u, ParameterAccessor::degree(flat, nullptr, nullptr));
    ASSERT_EQ(0u, ParameterAccessor::setPosition(flat, nullptr, 700, 1024));
    EXPECT_EQ(5, valueOf("Flat:0"));
    // A value beyond its range (the model clamps its own, another source
    // may not) never turns into a wrapped unsigned position.
    for (int value : {-500, 5000}) {
        StrayData stray(value);
        const bool low = value < 0;
        // Unclamped, -500 would lie at about -511 and 5000 at 5115, outside 0..1023.
        EXPECT_EQ(low ? 0u : 1023u, ParameterAccessor::position(&stray, nullptr, 1024, nullptr)) << value;
        // Likewise 30 + 300 * 5 = 1530 degrees has to end at 330, and -120 at 30.
        EXPECT_EQ(low ? 30u : 330u, ParameterAccessor::degree(&stray, nullptr, nullptr)) << value;
    }
}

// Ranges as wide as 32 bits allow: single precision rounds their span up,
// and the value at the top of travel stays at the maximum, never past it
// or wrapped to the other end.
TEST_F(AccessorTest, TheEndsOfTheWidestRangesStayInTheRange)
{
    // As a float, 2147483647 becomes 2147483648, which no int holds, and 1073741823 becomes
    // 1073741824, which fits but is one past the maximum. The span of Full:0 does not fit a signed
    // int at all. Wide:0 is the ordinary range for comparison.
    struct Case {
        const char* address;
        int minimum;
        int maximum;
    } cases[] = {{"Top:0", 0, 2147483647}, {"Half:0", 0, 1073741823}, {"Full:0", -2147483647 - 1, 2147483647},
                 {"Wide:0", 0, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ModelFramework::IModelData* data = at(c.address, 0);
        JVariant out;
        ASSERT_EQ(RES_NONE, ParameterAccessor::positionToValue(out, data, nullptr, 1023, 1024));
        EXPECT_EQ(c.maximum, out.toInt32());
        ASSERT_EQ(RES_NONE, ParameterAccessor::positionToValue(out, data, nullptr, 0, 1024));
        EXPECT_EQ(c.minimum, out.toInt32());
        ASSERT_EQ(RES_NONE, ParameterAccessor::positionToValue(out, data, nullptr, 512, 1024));
        // Only strictly inside the range is demanded of the middle, since rounding may shift the
        // exact value in such wide spans.
        EXPECT_GT(out.toInt32(), c.minimum);
        EXPECT_LT(out.toInt32(), c.maximum);

        ASSERT_EQ(0u, ParameterAccessor::setPosition(data, nullptr, 1023, 1024));
        EXPECT_EQ(c.maximum, valueOf(c.address));
        // The stored maximum has to read back as the last position, so the conversion is checked
        // in both directions, and then again in degrees.
        EXPECT_EQ(1023u, ParameterAccessor::position(data, nullptr, 1024, nullptr));
        ASSERT_EQ(0u, ParameterAccessor::setDegree(data, nullptr, 330));
        EXPECT_EQ(c.maximum, valueOf(c.address));
        EXPECT_EQ(330u, ParameterAccessor::degree(data, nullptr, nullptr));
        ASSERT_EQ(0u, ParameterAccessor::setDegree(data, nullptr, 30));
        EXPECT_EQ(c.minimum, valueOf(c.address));
    }
}

// Resolutions past single precision's 24 bits: the top of the range is the
// last position, never one past it or wrapped to 0, and the middle stays
// the middle.
TEST_F(AccessorTest, TheTopOfTheRangeIsTheLastPositionAtEveryResolution)
{
    // A float holds every integer up to 2^24 exactly, so the list has values on both sides of 2^24
    // and 2^25. For the largest resolution, top is 0xFFFFFFFE, which as a float rounds to 2^32 and
    // no longer fits 32 bits.
    const unsigned int resolutions[] = {1024u,          1u << 24,    (1u << 24) + 1, (1u << 25) - 1, 1u << 25,
                                        (1u << 25) + 1, 1u << 31,    0xFFFFFFFEu,    0xFFFFFFFFu};
    for (unsigned int resolution : resolutions) {
        SCOPED_TRACE(resolution);
        const unsigned int top = resolution - 1;
        EXPECT_EQ(top, ParameterAccessor::position(at("Wide:0", 1000), nullptr, resolution, nullptr));
        EXPECT_EQ(0u, ParameterAccessor::position(at("Wide:0", 0), nullptr, resolution, nullptr));
        // Half of top with a half rounded up: 1023 gives 511 + 1 = 512, and 2^24 gives 2^23.
        EXPECT_EQ(top / 2 + top % 2, ParameterAccessor::position(at("Wide:0", 500), nullptr, resolution, nullptr));
        // Five times the maximum, so the limit has to hold for values outside the range as well.
        StrayData past(5000);
        EXPECT_EQ(top, ParameterAccessor::position(&past, nullptr, resolution, nullptr));
    }
}

TEST_F(AccessorTest, TheExpressionDecidesWhenThereIsOne)
{
    ModelFramework::IModelData* gain = at("Gain:0", 0);
    const Expression::IExpression* expression = &model.expression;
    Expression::PrmAttribute attributes;
    bool valid = true;
    const JVariant current = ParameterAccessor::getModelContents(attributes, valid, gain);
    // False because at() wrote the value with a foreign tag; the contents and attributes are
    // filled in all the same.
    EXPECT_FALSE(valid);
    EXPECT_EQ(-100, attributes.minimum.toInt32());
    EXPECT_EQ(100, attributes.maximum.toInt32());
    EXPECT_EQ(1, attributes.step.toInt32());
    unsigned int expected = 0;
    // The expected numbers come from the expression itself, called with the same contents and
    // attributes. The test thus pins that the accessor passes them on unchanged, whatever curve
    // the expression uses.
    ASSERT_EQ(0u, expression->toRatio(expected, 101, current, attributes));
    EXPECT_EQ(expected, ParameterAccessor::position(gain, expression, 101, nullptr));
    ASSERT_EQ(0u, expression->toDegree(expected, current, attributes));
    EXPECT_EQ(expected, ParameterAccessor::degree(gain, expression, nullptr));

    // The old content makes it visible that the call really writes the buffer.
    char text[64] = "x";
    ASSERT_EQ(0u, ParameterAccessor::text(gain, expression, text, sizeof text, 1, nullptr));
    EXPECT_STREQ("0", text);
    ASSERT_EQ(0u, ParameterAccessor::setText(gain, expression, "42"));
    EXPECT_EQ(42, valueOf("Gain:0"));
    std::strcpy(text, "x");
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::text(gain, nullptr, text, sizeof text, 1, nullptr));
    // A failed call empties the buffer, so a caller that ignores the result shows no stale text.
    EXPECT_STREQ("", text);
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::text(gain, expression, nullptr, 64, 1, nullptr));
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::setText(gain, nullptr, "1"));

    bool ok = true;
    // Without data the colour is 0 and the flag is cleared, since there is no error code to
    // return.
    EXPECT_EQ(0u, static_cast<unsigned int>(ParameterAccessor::indicator(nullptr, expression, &ok)));
    EXPECT_FALSE(ok);
    Expression::ColorFormat colours[4];
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::indicators(gain, expression, nullptr, 4, nullptr));
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::indicators(gain, nullptr, colours, 4, nullptr));

    // A value left by another writer reads, flagged as not the panel's.
    JVariant read = ParameterAccessor::value(gain, &ok);
    EXPECT_EQ(42, read.toInt32());
    // The 42 was stored by setText with the panel's tag, so the flag is set. The write with tag
    // 0x10 below clears it, while the value 3 is still returned.
    EXPECT_TRUE(ok);
    ASSERT_EQ(0u, model.write("Gain:0", JVariant(3), 0x10));
    EXPECT_EQ(3, ParameterAccessor::value(gain, &ok).toInt32());
    EXPECT_FALSE(ok);
    // An invalid variant marks missing data, so it cannot be mistaken for a real value of 0.
    EXPECT_EQ(JVariant::TYPE_INVALID, ParameterAccessor::value(nullptr, &ok).getType());
    EXPECT_EQ(ERR_GENERAL, ParameterAccessor::setValue(nullptr, JVariant(1)));
}

}  // namespace
