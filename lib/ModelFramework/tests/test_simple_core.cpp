// The simple model core over a small provider of a flat table.
#include <string>

#include "ModelFramework/ISimpleModelAccess.h"
#include "ModelFramework/ISimpleModelAccessCallback.h"
#include "ModelFramework/SimpleModelCore.h"
#include "ModelTestSupport.h"

namespace test_simple_core {

using namespace ModelFramework;
using mftest::DataRecorder;

namespace {

// Three entries "Time", "Feedback", "Mix" of unsigned 16-bit values.
class TableProvider : public ISimpleModelAccess {
public:
    void setCallback(ISimpleModelAccessCallback* cb) override { callback = cb; }
    const char* modelName() const override { return "FxModel"; }
    // The search compares contents and visits all three names whatever count says. An unknown text
    // leaves number as it was and returns a nonzero code, which the core turns into ERR_OUTOFRANGE
    // in the tests below.
    unsigned int convertAddress(unsigned int& number, const char* text) const override
    {
        for (unsigned int i = 0; i < 3; ++i) {
            if (std::string(text) == kNames[i]) {
                number = i;
                return 0;
            }
        }
        return 0x80000000u;
    }
    // The table size comes from count and not from kNames, so a test can shrink the table by
    // lowering count while the arrays keep their three entries.
    unsigned int addressNum() const override { return count; }
    const char* address(unsigned int n) const override { return kNames[n]; }
    unsigned int type(unsigned int) const override { return 0x102; }
    // The comma operator assigns out first and then returns 0, so the one statement both delivers
    // the value and reports success. The other one-line getters with an out parameter work the
    // same way.
    unsigned int minimumValue(unsigned int, JVariant& out) const override { return out = 0u, 0; }
    unsigned int maximumValue(unsigned int, JVariant& out) const override { return out = 100u, 0; }
    unsigned int defaultValue(unsigned int, JVariant& out) const override { return out = 10u, 0; }
    // Entry 2 gets a value and an error together. The test on "Mix" expects an invalid variant, so
    // the core must go by the return code and not by what out holds.
    unsigned int nominalValue(unsigned int n, JVariant& out) const override
    {
        out = 50u;
        return n == 2 ? 0x80000000u : 0;
    }
    unsigned int scaleValue(unsigned int, unsigned int& out) const override { return out = 10, 0; }
    unsigned int stepValue(unsigned int, JVariant& out) const override { return out = 1u, 0; }
    const char* unitString(unsigned int) const override { return "ms"; }
    // The answer differs for each entry, so a wrong number passed by the core would show: "Mix" is
    // entry 2 and gives 30 + 2 = 32.
    unsigned int kind(unsigned int n, unsigned int& out) const override { return out = 30 + n, 0; }
    // Storing a value does not call the callback. Tests that need a change notice have to raise it
    // themselves.
    unsigned int setValue(unsigned int n, const JVariant& v, uint8 tag, bool) override
    {
        values[n] = v;
        tags[n] = tag;
        ++writes;
        return 0;
    }
    unsigned int value(unsigned int n, JVariant& out, uint8* tag) const override
    {
        out = values[n];
        // The tag is optional, and a caller that passes null still gets the value.
        if (tag != nullptr) {
            *tag = tags[n];
        }
        return 0;
    }
    static constexpr const char* kNames[3] = {"Time", "Feedback", "Mix"};
    ISimpleModelAccessCallback* callback = nullptr;
    JVariant values[3] = {JVariant(1u), JVariant(2u), JVariant(3u)};
    uint8 tags[3] = {};
    int writes = 0;
    unsigned int count = 3;
};
// Before C++17 a static constexpr array that is indexed at run time needs this definition outside
// the class, or linking can fail. From C++17 on it is redundant but still allowed.
constexpr const char* TableProvider::kNames[3];

TEST(SimpleModelCore, UnboundCoreRefuses)
{
    SimpleModelCore core;
    // The pointer starts non-null and is never followed, so finding nullptr afterwards proves that
    // the failing call cleared it.
    IModelData* out = reinterpret_cast<IModelData*>(1);
    // The length counts the closing zero: "Time" is 4 characters and is passed as 5.
    EXPECT_EQ(ERR_INVALIDARG, core.getModelData(out, "Time", 5));
    EXPECT_EQ(nullptr, out);
    EXPECT_EQ(1u, core.numberAddressSize(nullptr));
    EXPECT_EQ(ERR_INVALIDARG, core.notify(0));
    unsigned int err = 0;
    EXPECT_EQ(0xFFFFFFFFu, core.findAddress("Time", 5, err));
    EXPECT_EQ(ERR_INVALIDARG, err);
}

TEST(SimpleModelCore, ServesTheProvidersTable)
{
    // The provider is declared before the core and so is destroyed after it, which keeps the
    // core's reference to it good for the core's whole life.
    TableProvider provider;
    SimpleModelCore core;
    ASSERT_EQ(0u, core.initialize(provider));
    EXPECT_EQ(&core, provider.callback);
    EXPECT_STREQ("FxModel", core.name());

    // Both words start at 7, so the zeros expected after the failed lookup show that the call
    // clears the whole array and not just the first word.
    unsigned int words[2] = {7, 7};
    EXPECT_EQ(ERR_OUTOFRANGE, core.stringToNumber(words, 2, "Nothing", 8));
    EXPECT_EQ(0u, words[0]);
    EXPECT_EQ(0u, words[1]);
    EXPECT_EQ(0u, core.stringToNumber(words, 2, "Mix", 4));
    EXPECT_EQ(2u, words[0]);

    IModelData* mix = nullptr;
    ASSERT_EQ(0u, core.getModelData(mix, words, 1));
    IModelData* again = nullptr;
    // Looking up by number (words[0] is 2) and by text must lead to the same object, not to two
    // objects for one entry.
    ASSERT_EQ(0u, core.getModelData(again, "Mix", 4));
    EXPECT_EQ(mix, again);
    EXPECT_STREQ("Mix", mix->address(nullptr));
    unsigned int err = 1;
    EXPECT_EQ(VALUETYPE_UINT16, mix->valueType(&err));
    EXPECT_EQ(3u, mix->value(false, nullptr, &err).toUInt32());
    EXPECT_EQ(10u, mix->scalingValue(&err));
    EXPECT_EQ(32u, mix->kind(&err));
    EXPECT_EQ(0u, err);
    EXPECT_FALSE(mix->nominalValue(&err).isValid()); // the provider failed
    EXPECT_EQ(ERR_INVALIDARG, err);

    // A write of the value held writes nothing.
    EXPECT_EQ(0u, mix->setValue(JVariant(3u), 4));
    EXPECT_EQ(0, provider.writes);
    // 9 differs from the 3 held, so this write reaches the provider, with its tag stored at entry
    // 2.
    EXPECT_EQ(0u, mix->setValue(JVariant(9u), 4));
    EXPECT_EQ(1, provider.writes);
    EXPECT_EQ(4, provider.tags[2]);

    size_t size = 0;
    // The table is flat: level 0 is the whole name, with a size of 3 characters plus the closing
    // zero, and level 1 is already out of range.
    EXPECT_STREQ("Mix", core.childNodeName("Mix", 4, 0, &size, &err));
    EXPECT_EQ(4u, size);
    EXPECT_STREQ("", core.childNodeName("Mix", 4, 1, &size, &err));
    EXPECT_EQ(ERR_OUTOFRANGE, err);
    EXPECT_EQ(1u, core.sizeOfAddressNumber(words, 1, 1, &err));
    EXPECT_EQ(0u, core.sizeOfAddressNumber(words, 1, 2, &err));
    EXPECT_EQ(ERR_OUTOFRANGE, err);
    // Valid numbers run from 0 to 2, so 3 is the first one past the table.
    unsigned int beyond[1] = {3};
    EXPECT_EQ(ERR_OUTOFRANGE, core.setAddressNumber(beyond, 1, 1, 3));
    EXPECT_EQ(0u, core.addressNumber(beyond, 1, 1, &err));
    EXPECT_EQ(ERR_OUTOFRANGE, err);
    EXPECT_TRUE(core.isEqualNode(words, words));

    // Released once by its last user, the object empties its item.
    mix->release();
    // From here on neither mix nor again may be used, as both point to the object just released.
    IModelData* fresh = nullptr;
    ASSERT_EQ(0u, core.getModelData(fresh, "Mix", 4));
    fresh->release();
    core.finalize();
}

TEST(SimpleModelCore, ProviderChangesReachObserversAndFinalizeDetaches)
{
    TableProvider provider;
    SimpleModelCore core;
    core.initialize(provider);
    IModelData* time = nullptr;
    IModelData* feedback = nullptr;
    ASSERT_EQ(0u, core.getModelData(time, "Time", 5));
    ASSERT_EQ(0u, core.getModelData(feedback, "Feedback", 9));
    DataRecorder recorder;
    time->registerObserver(recorder);

    // Going through the provider's callback takes the path a real change takes, while core.notify
    // below enters the core directly.
    EXPECT_EQ(0u, provider.callback->onSimpleModelDataChanged(0));
    ASSERT_EQ(1u, recorder.calls.size());
    EXPECT_EQ(NOTIFY_VALUE_CHANGED, recorder.calls[0].reason);
    // The unobserved object goes after its change; the item is empty again.
    EXPECT_EQ(0u, core.notify(1));
    // An item without an object still accepts the notice and returns 0; only a number past the
    // table is refused.
    EXPECT_EQ(0u, core.notify(1));
    EXPECT_EQ(ERR_OUTOFRANGE, core.notify(3));

    EXPECT_EQ(0u, core.finalize());
    ASSERT_EQ(2u, recorder.calls.size());
    EXPECT_EQ(NOTIFY_MODEL_CHANGED, recorder.calls[1].reason);
    unsigned int err = 0;
    EXPECT_FALSE(time->value(false, nullptr, &err).isValid());
    EXPECT_EQ(ERR_NOMODEL, err);
    // The observer leaves before the release, because an observed object stays alive when it is
    // released.
    time->unregisterObserver(recorder);
    time->release();
}

// Bound again, a core keeps the objects in use: they are still the ones
// handed out, hear each change once, and finalize detaches them; an object
// past a smaller table is detached at once.
TEST(SimpleModelCore, BoundAgainKeepsTheObjectsInUse)
{
    TableProvider provider;
    SimpleModelCore core;
    ASSERT_EQ(0u, core.initialize(provider));
    IModelData* time = nullptr;
    IModelData* mix = nullptr;
    ASSERT_EQ(0u, core.getModelData(time, "Time", 5));
    ASSERT_EQ(0u, core.getModelData(mix, "Mix", 4));
    DataRecorder timeRecorder;
    DataRecorder mixRecorder;
    time->registerObserver(timeRecorder);
    mix->registerObserver(mixRecorder);

    // There is no finalize in between. The single call counted below also shows that binding again
    // sends the observers nothing by itself.
    ASSERT_EQ(0u, core.initialize(provider));
    IModelData* again = nullptr;
    ASSERT_EQ(0u, core.getModelData(again, "Time", 5));
    EXPECT_EQ(time, again);
    EXPECT_EQ(0u, provider.callback->onSimpleModelDataChanged(0));
    ASSERT_EQ(1u, timeRecorder.calls.size());
    EXPECT_EQ(NOTIFY_VALUE_CHANGED, timeRecorder.calls[0].reason);

    // With a count of 2 only numbers 0 and 1 remain, so "Mix" at 2 is detached while "Time" at 0
    // goes on reading its value 1.
    provider.count = 2;
    ASSERT_EQ(0u, core.initialize(provider));
    ASSERT_EQ(1u, mixRecorder.calls.size());
    EXPECT_EQ(NOTIFY_MODEL_CHANGED, mixRecorder.calls[0].reason);
    unsigned int err = 0;
    EXPECT_FALSE(mix->value(false, nullptr, &err).isValid());
    EXPECT_EQ(ERR_NOMODEL, err);
    EXPECT_EQ(1u, time->value(false, nullptr, &err).toUInt32());
    EXPECT_EQ(0u, err);

    EXPECT_EQ(0u, core.finalize());
    ASSERT_EQ(2u, timeRecorder.calls.size());
    EXPECT_EQ(NOTIFY_MODEL_CHANGED, timeRecorder.calls[1].reason);
    EXPECT_FALSE(time->value(false, nullptr, &err).isValid());
    EXPECT_EQ(ERR_NOMODEL, err);
    // Both objects are detached by now but still observed, so each must lose its own recorder
    // before it is released.
    for (IModelData* data : {time, mix}) {
        data->unregisterObserver(data == time ? timeRecorder : mixRecorder);
        data->release();
    }
}

} // namespace

}  // namespace test_simple_core
