// Parameters: attributes, checked writes (limits, step grid), stored forms,
// reads, dirty marking, runs and defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "MMS/Core/ISetChecker.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "MMS/Core/StringMemoryFactory.h"
#include "MMS/Core/TaskItemList.h"
#include "jlib/JVariant.h"

namespace test_param_values {

using namespace MMS;

namespace {

// Stands in for the dirty flag holder that setPrm, setPrmArray and setDefaultPrms notify. It logs
// each bit number passed to set in call order, so a test can check which elements were reported as
// changed and that an unchanged or refused write reported none.
class RecordingHolder : public IDirtyFlagHolder {
public:
    unsigned int set(unsigned int bit) override
    {
        bits.push_back(bit);
        return 0;
    }
    unsigned int setImportFlag(unsigned int) override { return 0; }
    unsigned int setImportSearcher(unsigned int) override { return 0; }
    std::vector<unsigned int> bits;
};

// Returning true makes setPrm skip the element, leaving its value and its tag alone. With a stored
// tag of 7, an incoming 7 is skipped and an incoming 8 is written.
class EqualTagChecker : public ISetChecker {
public:
    bool check(unsigned char stored, unsigned char incoming) const override { return stored == incoming; }
};

// Optional attributes as pointers, where null means the attribute is not given. The tables fill it
// by position, so the field order min, max, def, step, nominal must not change. It owns nothing,
// so the JVariants it points to must outlive its use.
struct Attr {
    const JVariant* min = nullptr;
    const JVariant* max = nullptr;
    const JVariant* def = nullptr;
    const JVariant* step = nullptr;
    const JVariant* nominal = nullptr;
};

// One parameter laid out alone at offset 0 of a small set of areas.
struct Fixture {
    // Builds the parameter first, then lets setMemAddrInfo advance counters that all start at 0.
    // The final value counter is the number of bytes to allocate, so the buffers can be sized only
    // after that call.
    Fixture(unsigned int type, unsigned int arraySize, const Attr& a = Attr())
        : prm(&result, "P", arraySize, type, a.min, a.max, a.def, a.step, a.nominal, 0, 0, 0, 0)
    {
        unsigned int v = 0, d = 0, s = 0, t = 0, n = 0, bit = 0;
        layout = prm.setMemAddrInfo(&v, &d, &s, &t, &n, &bit);
        // One byte more than the layout total. The string test relies on this guard byte to see
        // that a full element does not write past its end.
        values.assign(v + 1, 0);
        setTags.assign(arraySize, 0);
        dirty.assign(arraySize / 8 + 1, 0);
    }
    // Writes one element through the complete setPrm path with all bases at 0, so the bit reported
    // to the holder equals the element index. The default tag 7 differs from the initial 0 in
    // setTags, which makes a stored tag visible.
    unsigned int set(const JVariant& value, unsigned int element, unsigned short options = 0,
                     const ISetChecker* checker = nullptr, unsigned char tag = 7)
    {
        const T_FAST_ADDRESS address(nullptr, &element, 1);
        return prm.setPrm(nullptr, value, &address, 1, tag, options, checker, values.data(), &holder, 0,
                          setTags.data(), nullptr, 0);
    }
    // Reads one element without clearing its dirty bit, which is why no dirty area is passed. The
    // return code goes to lastGet so that the value itself can be returned.
    JVariant get(unsigned int element)
    {
        const T_FAST_ADDRESS address(nullptr, &element, 1);
        JVariant out;
        lastGet = prm.getPrm(&out, nullptr, &address, 1, 0, values.data(), nullptr, 0, setTags.data());
        return out;
    }
    // Must stay declared before prm: the constructor of prm writes its outcome here, and members
    // are initialised in declaration order. Declared later, this initialiser would overwrite that
    // outcome.
    unsigned int result = 0xFFFFFFFFu;
    Parameter prm;
    unsigned int layout = 0;
    unsigned int lastGet = 0;
    std::vector<unsigned char> values;
    std::vector<unsigned char> setTags;
    std::vector<unsigned char> dirty;
    RecordingHolder holder;
};

}  // namespace

TEST(ParamConstruct, NamesSizesAndTypes)
{
    // Edges on both sides of each rule: a name has 1 to 23 characters, an array 1 to 65535
    // elements, and the type must be a known code. Type 0x003 (no such integer width) and 0x200 (a
    // string without a width) are refused.
    struct Case {
        const char* name;
        unsigned int arraySize;
        unsigned int type;
        unsigned int expected;
    } cases[] = {
        {"Gain", 1, 0x004, 0},
        {"abcdefghijklmnopqrstuvw", 65535, 0x304, 0},
        {"abcdefghijklmnopqrstuvwx", 1, 0x004, 0x80000001},
        {"", 1, 0x004, 0x80000001},
        {"Gain", 0, 0x004, 0x80000001},
        {"Gain", 65536, 0x004, 0x80000001},
        {"Gain", 1, 0x003, 0x80000001},
        {"Gain", 1, 0x200, 0x80000001},
    };
    for (const Case& c : cases) {
        // Preset to a value that is neither success nor an expected error, so the check also
        // proves that the constructor writes the result on success.
        unsigned int result = 0x1234;
        Parameter p(&result, c.name, c.arraySize, c.type, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0,
                    0);
        EXPECT_EQ(c.expected, result) << c.name << " " << c.arraySize << " " << c.type;
    }
    unsigned int result = 0;
    // The last four arguments are unit offset, unit length, scaling and kind. Scaling is given as
    // 0 to show that it is replaced, while kind 9 comes back as it was given.
    Parameter p(&result, "S", 1, 0x101, nullptr, nullptr, nullptr, nullptr, nullptr, 3, 4, 0, 9);
    unsigned int out = 0;
    EXPECT_EQ(0u, p.getPrmScaling(&out));
    EXPECT_EQ(1u, out);  // 0 becomes 1
    EXPECT_EQ(0u, p.getPrmKind(&out));
    EXPECT_EQ(9u, out);
    EXPECT_EQ(0x80000002u, p.getPrmKind(nullptr));
    unsigned char category = 0;
    EXPECT_EQ(0u, p.getNodeCategory(&category));
    EXPECT_EQ(1, category);
    EXPECT_EQ(0x80000002u, p.getChildNodeName(nullptr));
}

TEST(ParamConstruct, AttributeRefusals)
{
    // Plain int and float variants are used on purpose: the constructor has to convert each one to
    // the parameter's type or drop it. A dropped attribute leaves the parameter usable, and its
    // getter then answers 0x80000005.
    const JVariant minus40000(-40000), zero(0), ten(10), five(5), minusOne(-1.0f), halfF(0.5f), one(1);
    unsigned int result = 0;
    JVariant out;
    {
        Parameter p(&result, "A", 1, 0x002, &minus40000, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(0u, result);
        EXPECT_EQ(0x80000005u, p.getPrmMin(&out));  // out of the int16 range: unset
    }
    {
        // The minimum is accepted first and the maximum is then judged against it: 5 is below 10,
        // so the maximum is dropped and the minimum stays.
        Parameter p(&result, "A", 1, 0x004, &ten, &five, nullptr, &zero, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(0u, p.getPrmMin(&out));
        EXPECT_EQ(10, out.toInt32());
        EXPECT_EQ(0x80000005u, p.getPrmMax(&out));   // below the minimum
        EXPECT_EQ(0x80000005u, p.getPrmStep(&out));  // step 0
    }
    {
        // The default arrives as the integer 10 and is read back as a float, so attributes are
        // held in the parameter's own type.
        Parameter p(&result, "A", 1, 0x304, nullptr, nullptr, &ten, &minusOne, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(0x80000005u, p.getPrmStep(&out));
        EXPECT_EQ(0u, p.getPrmDef(&out, nullptr));
        EXPECT_EQ(JVariant::TYPE_FLOAT, out.getType());
        EXPECT_FLOAT_EQ(10.0f, out.toFloat());
    }
    {
        Parameter p(&result, "A", 1, 0x004, nullptr, nullptr, nullptr, &halfF, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(0x80000005u, p.getPrmStep(&out));  // not an integer
    }
    {
        // Type 0x100 is a single bit per element. Its maximum is still kept and is reported as an
        // unsigned 32-bit value.
        Parameter p(&result, "B", 1, 0x100, nullptr, &one, nullptr, &one, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(0x80000005u, p.getPrmStep(&out));  // never for bits
        EXPECT_EQ(0u, p.getPrmMax(&out));
        EXPECT_EQ(JVariant::TYPE_UINT32, out.getType());
    }
    {
        // Default outside min..max is refused, nominal is never compared.
        Parameter p(&result, "C", 1, 0x101, &five, &ten, &one, nullptr, &one, 0, 0, 0, 0);
        // The default 1 lies outside 5..10 and is dropped, while the same 1 is kept as nominal. A
        // read that falls back to nominal can therefore return a value outside the limits.
        EXPECT_EQ(0x80000005u, p.getPrmDef(&out, nullptr));
        EXPECT_EQ(0u, p.getPrmNominal(&out, nullptr));
        EXPECT_EQ(1u, out.toUInt32());
    }
}

TEST(ParamConstruct, StringAttributesAndUnits)
{
    SharedMemWrapper wrapper(nullptr);
    StringMemoryFactory pool;
    // The area must exist before strings are put into the pool. The offsets returned below are
    // what a string default or a unit refers to, not the text itself.
    ASSERT_EQ(0u, pool.createMemoryArea(&wrapper, 32));
    unsigned int defOffset = 0, defLength = 0, unitOffset = 0, unitLength = 0;
    ASSERT_EQ(0u, pool.createStringPool(&defOffset, &defLength, "Ch 1", 8, false));
    ASSERT_EQ(0u, pool.createStringPool(&unitOffset, &unitLength, "dB", 3, false));

    // For a string parameter the maximum is the element width in bytes, here 8, and the default is
    // the pool offset of its text.
    const JVariant size(8u), defAt(defOffset);
    unsigned int result = 0;
    Parameter text(&result, "Name", 2, 0x201, &size, &size, &defAt, &size, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(0u, result);
    JVariant out;
    // Minimum and step were supplied, yet a string parameter answers 0x80000002 (not applicable)
    // and not 0x80000005 (not set). Callers can tell the two cases apart.
    EXPECT_EQ(0x80000002u, text.getPrmMin(&out));
    EXPECT_EQ(0x80000002u, text.getPrmStep(&out));
    EXPECT_EQ(0u, text.getPrmMax(&out));
    EXPECT_EQ(8u, out.toUInt32());
    EXPECT_EQ(8u, text.getElementSize());
    // The default is a pool offset, so it cannot be resolved without the pool. The same call with
    // the pool succeeds.
    EXPECT_EQ(0x80000001u, text.getPrmDef(&out, nullptr));
    ASSERT_EQ(0u, text.getPrmDef(&out, &pool));
    EXPECT_STREQ("Ch 1", out.toString());
    EXPECT_EQ(0x80000005u, text.getPrmNominal(&out, &pool));
    unsigned int unitSize = 0;
    EXPECT_EQ(0x80000002u, text.getPrmUnitSize(&unitSize));

    Parameter gain(&result, "Gain", 1, 0x002, nullptr, nullptr, nullptr, nullptr, nullptr, unitOffset, unitLength,
                   0, 0);
    EXPECT_EQ(0u, gain.getPrmUnitSize(&unitSize));
    // The unit length includes the terminator: two characters plus one.
    EXPECT_EQ(3u, unitSize);
    // Filled without a terminator, so the string comparison holds only if getPrmUnit copies the
    // terminator as well.
    char unit[4] = {'x', 'x', 'x', 'x'};
    // A missing pool gives 0x80000005 here, whereas getPrmDef answers 0x80000001 for it.
    EXPECT_EQ(0x80000005u, gain.getPrmUnit(unit, nullptr));
    EXPECT_EQ(0u, gain.getPrmUnit(unit, &pool));
    EXPECT_STREQ("dB", unit);

    Parameter noUnit(&result, "Gain", 1, 0x002, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    char untouched[4] = {'x', 'x', 'x', 0};
    // With unit length 0 the call succeeds but leaves the buffer as it was. A caller has to
    // initialise the buffer before it uses the text.
    EXPECT_EQ(0u, noUnit.getPrmUnit(untouched, &pool));
    EXPECT_STREQ("xxx", untouched);

    // A default offset outside the pool reads nothing beyond it.
    const JVariant far(1000u);
    Parameter lost(&result, "Lost", 1, 0x201, nullptr, &size, &far, nullptr, nullptr, 0, 0, 0, 0);
    EXPECT_TRUE(mmsFailed(lost.getPrmDef(&out, &pool)));
    // Released after the last read, since the defaults and units above are looked up in the pool
    // at the time of the call.
    pool.destroy(&wrapper);
}

TEST(ParamCheck, LimitsAndStepGrid)
{
    // The grid is anchored at the nominal value: with nominal 1 and step 3 it runs -8, -5, -2, 1,
    // 4, 7, 10 inside -10..10. These variants must live as long as the case table, which holds
    // pointers to them.
    const JVariant m10(-10), p10(10), step3(3u), nominal1(1), max100(100u);
    struct Case {
        const char* what;
        unsigned int type;
        Attr attr;
        JVariant input;
        unsigned short options;
        unsigned int expectedResult;
        JVariant expectedValue;
    };
    const JVariant fStep(0.5f), fDef(0.0f), step10(10u), nominal5(5u), min2(2), max4(4), nominal0(0);
    // Option bit 0x1 refuses a value above the range, 0x2 one below it and 0x4 one off the grid;
    // without the bit the value is adjusted and 0x200 is returned. Rounding goes down, not towards
    // zero, so -4 becomes -5. For -9 the grid value below is -11, outside the minimum, so the
    // result is -8.
    const std::vector<Case> cases = {
        {"uint8 clipped", 0x101, {nullptr, &max100}, JVariant(200u), 0, 0x200, JVariant(100u)},
        {"uint8 refused", 0x101, {nullptr, &max100}, JVariant(200u), 0x1, 0x80000008, JVariant(200u)},
        {"grid down", 0x004, {&m10, &p10, nullptr, &step3, &nominal1}, JVariant(5), 0, 0x200, JVariant(4)},
        {"grid below anchor", 0x004, {&m10, &p10, nullptr, &step3, &nominal1}, JVariant(-4), 0, 0x200,
         JVariant(-5)},
        {"on grid", 0x004, {&m10, &p10, nullptr, &step3, &nominal1}, JVariant(7), 0, 0, JVariant(7)},
        {"limit not rounded", 0x004, {&m10, &p10, nullptr, &step3, &nominal1}, JVariant(10), 0, 0, JVariant(10)},
        {"step refused", 0x004, {&m10, &p10, nullptr, &step3, &nominal1}, JVariant(5), 0x4, 0x80000008,
         JVariant(5)},
        // Rounding down would leave the range: the next grid value inside it.
        {"grid inside min", 0x004, {&m10, &p10, nullptr, &step3, &nominal1}, JVariant(-9), 0, 0x200,
         JVariant(-8)},
        {"float grid", 0x304, {nullptr, nullptr, &fDef, &fStep}, JVariant(1.2f), 0, 0x200, JVariant(1.0f)},
        {"signed from big unsigned", 0x004, {}, JVariant(0x80000000u), 0, 0x200, JVariant(0x7FFFFFFF)},
        {"signed from big unsigned refused", 0x004, {}, JVariant(0x80000000u), 0x1, 0x80000008,
         JVariant(0x80000000u)},
        {"unsigned from negative", 0x104, {}, JVariant(-1), 0, 0x200, JVariant(0u)},
        {"unsigned from negative refused", 0x104, {}, JVariant(-1), 0x2, 0x80000008, JVariant(-1)},
        // Unsigned rounding never wraps below 0.
        {"unsigned grid above 0", 0x101, {nullptr, nullptr, nullptr, &step10, &nominal5}, JVariant(2u), 0, 0x200,
         JVariant(5u)},
        // No grid value inside the range: the value stays.
        {"no grid inside", 0x004, {&min2, &max4, nullptr, &step10, &nominal0}, JVariant(3), 0, 0, JVariant(3)},
        {"NaN refused", 0x304, {}, JVariant(std::numeric_limits<float>::quiet_NaN()), 0, 0x80000002,
         JVariant(std::numeric_limits<float>::quiet_NaN())},
    };
    for (const Case& c : cases) {
        Fixture f(c.type, 1, c.attr);
        ASSERT_EQ(0u, f.result) << c.what;
        // checkPrm adjusts its argument in place, so it works on a copy. On refusal the value has
        // to come back unchanged, which the refused cases check through expectedValue.
        JVariant value(c.input);
        const unsigned int zero = 0;
        const T_FAST_ADDRESS address(nullptr, &zero, 1);
        EXPECT_EQ(c.expectedResult, f.prm.checkPrm(&value, &address, 1, c.options)) << c.what;
        // NaN never compares equal to itself, so this case needs isnan. The std::string makes the
        // comparison look at the text and not at the pointers.
        if (c.what == std::string("NaN refused")) {
            EXPECT_TRUE(std::isnan(value.toFloat()));
        } else {
            EXPECT_TRUE(value.equal(c.expectedValue)) << c.what << " got " << value.toDouble();
        }
        // A write stores the checked value, or nothing on refusal.
        const unsigned int setResult = f.set(c.input, 0, c.options);
        // A refused write returns the same code as the check and must not notify the holder.
        if (mmsFailed(c.expectedResult)) {
            EXPECT_EQ(c.expectedResult, setResult) << c.what;
            EXPECT_TRUE(f.holder.bits.empty());
        } else if (!c.expectedValue.equal(JVariant(0u)) && !c.expectedValue.equal(JVariant(0.0f))) {
            // The codes combine: 0x200 for an adjusted value and 0x100 for a changed one give
            // 0x300, for example when 200 is clipped to 100 and stored.
            EXPECT_EQ(c.expectedResult | 0x100u, setResult) << c.what;
            EXPECT_EQ(std::vector<unsigned int>{0}, f.holder.bits) << c.what;
        }
    }
}

TEST(ParamValues, BitsAndStrings)
{
    Fixture bits(0x100, 10);
    ASSERT_EQ(0u, bits.result);
    EXPECT_EQ(0x100u, bits.set(JVariant(1u), 9));
    // Element 9 is in byte 9 / 8 = 1 at bit 9 % 8 = 1, hence 0x02. The dirty flags use the
    // opposite bit order.
    EXPECT_EQ(0x02, bits.values[1]);  // least significant bit first
    // Writing the value already stored succeeds with 0, without the changed flag 0x100.
    EXPECT_EQ(0u, bits.set(JVariant(1u), 9));
    EXPECT_EQ(0u, bits.set(JVariant(5u), 9));  // any non-zero is 1
    EXPECT_EQ(1u, bits.get(9).toUInt32());
    EXPECT_EQ(0x100u, bits.set(JVariant(0u), 9));
    // A float is refused for a bit even when it is exactly 1.0, while integers are accepted.
    EXPECT_EQ(0x80000002u, bits.set(JVariant(1.0f), 9));

    const JVariant size(8u);
    Fixture text(0x201, 2, Attr{nullptr, &size});
    ASSERT_EQ(0u, text.result);
    ASSERT_EQ(17u, text.values.size());  // two elements of 8 bytes (+1 guard)
    // Eight characters fill the element completely and leave no room for a terminator. The stored
    // form has none in that case, so reading must add it.
    EXPECT_EQ(0x100u, text.set(JVariant("12345678", 100), 1));
    EXPECT_EQ(0, std::memcmp(text.values.data() + 8, "12345678", 8));
    EXPECT_EQ(0, text.values[16]);  // nothing past the element
    EXPECT_STREQ("12345678", text.get(1).toString());
    EXPECT_EQ(0u, text.set(JVariant("12345678", 100), 1));
    // One character too many is refused; the text is not cut to fit.
    EXPECT_EQ(0x80000002u, text.set(JVariant("123456789", 100), 1));
    EXPECT_EQ(0x100u, text.set(JVariant("", 10), 1));
    // A shorter text must clear the rest of the element, otherwise old characters would stay in
    // the area behind the new text.
    EXPECT_EQ(std::vector<unsigned char>(8, 0), std::vector<unsigned char>(text.values.begin() + 8, text.values.begin() + 16));
    EXPECT_EQ(0x80000002u, text.set(JVariant(3u), 0));
}

TEST(ParamValues, StoredValueOutsideLimitsReadsDefaultOrNominal)
{
    const JVariant min0(0u), max10(10u), def3(3u), nominal4(4u);
    Fixture withDefault(0x101, 1, Attr{&min0, &max10, &def3, nullptr, &nominal4});
    // Written straight into the area, past the checks of setPrm, to get a stored value that the
    // limits do not allow.
    withDefault.values[0] = 50;
    EXPECT_EQ(3u, withDefault.get(0).toUInt32());
    // The replacement is silent: the read returns plain success, so the caller cannot tell that 50
    // was stored.
    EXPECT_EQ(0u, withDefault.lastGet);
    Fixture withNominal(0x101, 1, Attr{&min0, &max10, nullptr, nullptr, &nominal4});
    withNominal.values[0] = 50;
    EXPECT_EQ(4u, withNominal.get(0).toUInt32());
    Fixture clipped(0x101, 1, Attr{&min0, &max10});
    clipped.values[0] = 50;
    // With neither default nor nominal, the read falls back to the nearest limit. The order of
    // preference is default, nominal, clipped value.
    EXPECT_EQ(10u, clipped.get(0).toUInt32());

    Fixture i16(0x002, 1);
    // The bytes FE FF form 0xFFFE, which is -2 as a 16-bit signed value. Without sign extension
    // the read would give 65534.
    i16.values[0] = 0xFE;
    i16.values[1] = 0xFF;
    EXPECT_EQ(-2, i16.get(0).toInt32());  // sign-extended (little-endian host)
}

TEST(ParamValues, MarkingCheckerAndAddressRules)
{
    Fixture f(0x102, 4);
    EqualTagChecker checker;
    EXPECT_EQ(0x100u, f.set(JVariant(500u), 2, 0, nullptr, 7));
    EXPECT_EQ(std::vector<unsigned int>{2}, f.holder.bits);
    EXPECT_EQ(7, f.setTags[2]);
    // The checker skips an element whose stored tag equals the new one.
    EXPECT_EQ(0u, f.set(JVariant(600u), 2, 0, &checker, 7));
    // The skipped write returned 0 just like an unchanged value, so the stored 500 is what shows
    // that nothing was written.
    EXPECT_EQ(500u, f.get(2).toUInt32());
    EXPECT_EQ(0x100u, f.set(JVariant(600u), 2, 0, &checker, 8));
    EXPECT_EQ(8, f.setTags[2]);

    // Old value, notification of the parameter index, bases.
    std::vector<unsigned char> bigValues(40, 0);
    std::vector<unsigned char> tags(40, 0);
    RecordingHolder holder;
    JVariant old;
    const unsigned int channel = 1;
    const T_FAST_ADDRESS one(nullptr, &channel, 1);
    // Each area gets its own base to show that they are added independently. For element 1 of 2
    // bytes the value lands at 10 + 1 * 2 = 12, the reported bit is 20 + 1 = 21 and the tag goes
    // to 5 + 1 = 6.
    EXPECT_EQ(0x100u, f.prm.setPrm(&old, JVariant(9u), &one, 1, 1, 0, nullptr, bigValues.data() + 10, &holder, 20,
                                   tags.data() + 5, nullptr, 30));
    // The old value is the one held before the write, here the initial 0 and not the new 9.
    EXPECT_EQ(0u, old.toUInt32());
    EXPECT_EQ(9, bigValues[12]);
    EXPECT_EQ(std::vector<unsigned int>{21}, holder.bits);
    EXPECT_EQ(1, tags[6]);

    // Address rules.
    const unsigned int four = 4;
    // The array has elements 0 to 3, so 4 is the first index that is refused.
    const T_FAST_ADDRESS outside(nullptr, &four, 1);
    EXPECT_EQ(0x80000002u, f.prm.setPrm(nullptr, JVariant(1u), &outside, 1, 0, 0, nullptr, f.values.data(),
                                        &f.holder, 0, f.setTags.data(), nullptr, 0));
    // A parameter is the end of an address and takes exactly one channel from it. A remaining
    // count of 2, or of 0 as in isChanged below, gives 0x80000006.
    EXPECT_EQ(0x80000006u, f.prm.setPrm(nullptr, JVariant(1u), &one, 2, 0, 0, nullptr, f.values.data(),
                                        &f.holder, 0, f.setTags.data(), nullptr, 0));
    JVariant v;
    EXPECT_EQ(0x80000006u, f.prm.getPrm(&v, nullptr, &one, 2, 0, f.values.data(), nullptr, 0, nullptr));
    unsigned char changed = 0;
    EXPECT_EQ(0x80000006u, f.prm.isChanged(&changed, &one, 0, 0, f.dirty.data(), 0));
    EXPECT_EQ(0x80000006u, f.prm.checkPrm(&v, &one, 2, 0));
    // The count says one channel but the array is null, which is reported as a bad argument
    // (0x80000001) and not as a wrong address depth.
    const T_FAST_ADDRESS noChannels(nullptr, nullptr, 1);
    EXPECT_EQ(0x80000001u, f.prm.getPrm(&v, nullptr, &noChannels, 1, 0, f.values.data(), nullptr, 0, nullptr));
}

TEST(ParamValues, DirtyBitsAndChangeSearch)
{
    Fixture f(0x101, 12);
    // Element bits live at dirty base + offset + e (most significant first).
    f.dirty.assign(4, 0);
    // Flags count from the top bit of each byte: bit 10 is byte 1, mask 0x80 >> 2 = 0x20, and bit
    // 4 is byte 0, mask 0x80 >> 4 = 0x08.
    f.dirty[1] = 0x20;  // bit 10
    f.dirty[0] = 0x08;  // bit 4
    const unsigned int e2 = 2;
    const T_FAST_ADDRESS at2(nullptr, &e2, 1);
    unsigned char changed = 9;
    // Base 2 plus element 2 selects bit 4. The same flag is element 4 in the calls below, which
    // use base 0.
    EXPECT_EQ(0u, f.prm.isChanged(&changed, &at2, 1, 0, f.dirty.data(), 2));  // bit 4
    EXPECT_EQ(1, changed);
    EXPECT_EQ(1u, f.prm.getChangedPrm(f.dirty.data(), 0));

    unsigned int channels[2] = {0, 0};
    unsigned int depth = 0;
    // 0x8000 means that a changed element was found. The search reports the lowest one, writes its
    // channel and sets the depth; with the clear argument at 0 the flag stays set.
    EXPECT_EQ(0x8000u, f.prm.getChangedPrmAddr(nullptr, channels, &depth, 5, nullptr, 1, 0, f.dirty.data(), 0));
    EXPECT_EQ(4u, channels[0]);
    EXPECT_EQ(1u, depth);
    // The cursor is exclusive at the parameter: the next one after it.
    const T_FAST_ADDRESS cursor(nullptr, channels, 1);
    unsigned int next[1] = {0};
    EXPECT_EQ(0x8000u, f.prm.getChangedPrmAddr(nullptr, next, &depth, 5, &cursor, 1, 0, f.dirty.data(), 0));
    EXPECT_EQ(10u, next[0]);
    // With the clear argument at 1 the result gains 0x100 and the reported flag is reset. This
    // call removes bit 10 and the next one, without a cursor, removes bit 4, so the third finds
    // nothing.
    EXPECT_EQ(0x8100u, f.prm.getChangedPrmAddr(nullptr, next, &depth, 5, &cursor, 1, 1, f.dirty.data(), 0));
    EXPECT_EQ(0x8100u, f.prm.getChangedPrmAddr(nullptr, next, &depth, 5, nullptr, 1, 1, f.dirty.data(), 0));
    EXPECT_EQ(0u, f.prm.getChangedPrmAddr(nullptr, next, &depth, 5, nullptr, 1, 1, f.dirty.data(), 0));
    EXPECT_EQ(0u, f.prm.getChangedPrm(f.dirty.data(), 0));
    // Sets the flag of element 0. The call below has room for 0 channels and is refused, and the
    // flag must survive that for the read further down.
    f.dirty[0] = 0x80;
    EXPECT_EQ(0x80000002u, f.prm.getChangedPrmAddr(nullptr, next, &depth, 0, nullptr, 1, 0, f.dirty.data(), 0));

    // Reading with the clear flag reports whether the bit was set.
    const unsigned int e0 = 0;
    const T_FAST_ADDRESS at0(nullptr, &e0, 1);
    JVariant v;
    unsigned char tag = 5;
    f.setTags[0] = 3;
    EXPECT_EQ(0x100u, f.prm.getPrm(&v, &tag, &at0, 1, 1, f.values.data(), f.dirty.data(), 0, f.setTags.data()));
    EXPECT_EQ(3, tag);
    // The first read cleared the flag, so the second one returns 0 although the same value is
    // delivered.
    EXPECT_EQ(0u, f.prm.getPrm(&v, &tag, &at0, 1, 1, f.values.data(), f.dirty.data(), 0, f.setTags.data()));
}

TEST(ParamValues, RunsKeepPositionsAlignedPastTheArray)
{
    // Three elements, while the ranges below reach to elements 4 and 5, to test what happens past
    // the end.
    Fixture f(0x104, 3);
    JVariantArray values(JVariant::TYPE_UINT32, 4, 5);
    for (unsigned int i = 0; i < 5; ++i) {
        values.setValue(i, JVariant(10u + i));
    }
    JVariantArray old(JVariant::TYPE_UINT32, 4, 5);
    unsigned int counter = 0;
    // The last channel is inclusive, so 1..4 covers four positions. Elements 1 and 2 take 10 and
    // 11, while 12 and 13 are used up by the positions past the array.
    const unsigned int first = 1, last = 4;
    const T_FAST_ADDRESS address(nullptr, &first, 1);
    EXPECT_EQ(0x100u, f.prm.setPrmArray(&counter, &old, values, &address, &last, 1, 2, 0, 0, nullptr,
                                        f.values.data(), &f.holder, 0, f.setTags.data(), nullptr, 0));
    EXPECT_EQ(4u, counter);  // elements 3 and 4 take values although they do not exist
    EXPECT_EQ(10u, f.get(1).toUInt32());
    EXPECT_EQ(11u, f.get(2).toUInt32());
    EXPECT_EQ(0u, f.get(0).toUInt32());

    // Fill: every element takes the first value.
    counter = 0;
    const unsigned int from0 = 0, to2 = 2;
    const T_FAST_ADDRESS all(nullptr, &from0, 1);
    // Drops the bits recorded by the first run, so that the check below sees the fill alone.
    f.holder.bits.clear();
    EXPECT_EQ(0x100u, f.prm.setPrmArray(&counter, nullptr, values, &all, &to2, 1, 2, 1, 0, nullptr,
                                        f.values.data(), &f.holder, 0, f.setTags.data(), nullptr, 0));
    // The counter covers every position handled, including element 1, whose value did not change.
    EXPECT_EQ(3u, counter);
    EXPECT_EQ(10u, f.get(2).toUInt32());
    EXPECT_EQ((std::vector<unsigned int>{0, 2}), f.holder.bits);  // element 1 held 10 already

    // A value array shorter than the range leaves the rest unchanged.
    JVariantArray shortValues(JVariant::TYPE_UINT32, 4, 1);
    shortValues.setValue(0, JVariant(99u));
    counter = 0;
    f.prm.setPrmArray(&counter, nullptr, shortValues, &all, &to2, 1, 2, 0, 0, nullptr, f.values.data(),
                      &f.holder, 0, f.setTags.data(), nullptr, 0);
    // The counter tells the caller how far the run got: one value was available for three
    // elements.
    EXPECT_EQ(1u, counter);
    EXPECT_EQ(99u, f.get(0).toUInt32());
    EXPECT_EQ(10u, f.get(1).toUInt32());

    // A run needs its last channel; a null pointer is answered with 0x80000006, like a wrong
    // address depth.
    EXPECT_EQ(0x80000006u, f.prm.setPrmArray(&counter, nullptr, values, &all, nullptr, 1, 2, 0, 0, nullptr,
                                             f.values.data(), &f.holder, 0, f.setTags.data(), nullptr, 0));

    // Reading a run; elements past the array read as 0 until the array ends.
    JVariantArray out(JVariant::TYPE_INT32, 4, 4);
    unsigned char tags[4] = {9, 9, 9, 9};
    counter = 0;
    const unsigned int to5 = 5;
    // The range 0..5 asks for six positions but the array holds four. The call reports 0x80000002,
    // yet the four entries are filled and counted, so a failure here does not mean that the output
    // is empty.
    EXPECT_EQ(0x80000002u, f.prm.getPrmArray(&counter, &out, tags, &all, &to5, 1, 0, f.values.data(), nullptr, 0,
                                             f.setTags.data()));
    EXPECT_EQ(4u, counter);
    JVariant v;
    out.getValue(&v, 0);
    EXPECT_EQ(99, v.toInt32());
    out.getValue(&v, 3);
    EXPECT_EQ(0, v.toInt32());
    EXPECT_EQ(2, tags[0]);
    // The position past the parameter also gets a tag of 0, which replaces the preset 9.
    EXPECT_EQ(0, tags[3]);
}

TEST(ParamValues, DefaultsWithAndWithoutMarking)
{
    const JVariant def(5u);
    Fixture f(0x101, 3, Attr{nullptr, nullptr, &def});
    // Element 1 already holds the default, so it must be neither notified nor given the new tag.
    f.values[1] = 5;
    EXPECT_EQ(0x100u, f.prm.setDefaultPrms(f.values.data(), nullptr, 4, &f.holder, 0, f.setTags.data()));
    EXPECT_EQ((std::vector<unsigned int>{0, 2}), f.holder.bits);
    EXPECT_EQ(4, f.setTags[0]);
    EXPECT_EQ(0, f.setTags[1]);
    f.values.assign(f.values.size(), 0);
    // Without a holder and tags the defaults are still written, but the result is 0 and not 0x100,
    // even though all three values change.
    EXPECT_EQ(0u, f.prm.setDefaultPrms(f.values.data(), nullptr, 4, nullptr, 0, nullptr));
    EXPECT_EQ(5, f.values[2]);

    Fixture none(0x101, 1);
    // Without a default the call fails with 0x80000005, so a caller that loops over parameters has
    // to expect that code.
    EXPECT_EQ(0x80000005u, none.prm.setDefaultPrms(none.values.data(), nullptr, 0, nullptr, 0, nullptr));
}

TEST(ParamLayout, PackedBitsAndAddressSteps)
{
    unsigned int result = 0;
    Parameter b1(&result, "B1", 3, 0x100, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    Parameter b2(&result, "B2", 3, 0x100, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    Parameter b3(&result, "B3", 3, 0x100, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    Parameter u8(&result, "U8", 2, 0x101, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    // Running totals shared by the parameters. Non-zero starts for dirty, tag and scalar show that
    // each total is continued from its own start.
    unsigned int value = 0, dirty = 1, index = 0, tag = 48, scalar = 1, bit = 0;
    // The order of this list is the layout: each call takes the current totals as the parameter's
    // own position and then advances them. Neighbouring bit parameters share bytes through the bit
    // counter.
    for (Parameter* p : {&b1, &b2, &b3, &u8}) {
        EXPECT_EQ(0u, p->setMemAddrInfo(&value, &dirty, &index, &tag, &scalar, &bit));
    }
    // b1 and b2 use bits 0 to 5, so b3 starts at bit 6 of the same byte 0 and its last element
    // falls into byte 1.
    EXPECT_EQ(6u, b3.getBitOffset());
    EXPECT_EQ(0u, b3.getParamMemAddr().offset);
    EXPECT_EQ(2u, u8.getParamMemAddr().offset);  // nine bits take two bytes
    EXPECT_EQ(4u, value);
    // Dirty flags and indexes advance by one per element (9 bits plus 2 bytes, 11 in all), tag
    // information by 32 per parameter and the scalar address by 1 per parameter.
    EXPECT_EQ(1u + 11u, dirty);
    EXPECT_EQ(11u, index);
    EXPECT_EQ(48u + 4 * 32u, tag);
    EXPECT_EQ(5u, scalar);
    // The start 1 plus nine bit elements gives 10. The tag position below is 48 + 3 * 32 = 144.
    EXPECT_EQ(10u, u8.getDirtyFlagMemAddr().offset);
    EXPECT_EQ(144u, u8.getTagInfoMemAddr().offset);

    // Bit 2 of b3 is bit 8 of the run: byte 1, mask 0x01.
    std::vector<unsigned char> values(4, 0);
    RecordingHolder holder;
    std::vector<unsigned char> tags(16, 0);
    const unsigned int e2 = 2;
    const T_FAST_ADDRESS at2(nullptr, &e2, 1);
    EXPECT_EQ(0x100u, b3.setPrm(nullptr, JVariant(1u), &at2, 1, 0, 0, nullptr, values.data(), &holder, 0,
                                tags.data(), nullptr, 0));
    EXPECT_EQ(0x01, values[1]);

    // A layout total beyond 32 bits is refused and changes nothing.
    unsigned int big = 0xFFFFFFF0u;
    // Preset to 7 so that a write to the record before the overflow check would be noticed. The
    // total would be 0xFFFFFFF0 + 4 * 8, which passes 32 bits.
    T_ADDR_INFO record{7, 7};
    EXPECT_EQ(0x80000002u, Parameter::setAddrInfo(&record, &big, 4, 8));
    EXPECT_EQ(0xFFFFFFF0u, big);
    EXPECT_EQ(7u, record.offset);

    // Address steps.
    unsigned int out = 0;
    EXPECT_EQ(0u, u8.cnvFastToScalarAddr(&out, 10, &at2, 1));
    // The given base 10 plus the scalar address 4 of u8. The channel does not enter the sum.
    EXPECT_EQ(14u, out);
    EXPECT_EQ(0x80000006u, u8.cnvFastToScalarAddr(&out, 10, &at2, 2));
    // The range checks answer 0 for a hit, 1 for a number before this parameter and 2 for one
    // after it, which gives a search its direction. Here u8 has scalar address 4 and indexes 9 and
    // 10.
    EXPECT_EQ(1u, u8.isScalarRange(3));
    EXPECT_EQ(0u, u8.isScalarRange(4));
    EXPECT_EQ(2u, u8.isScalarRange(5));
    EXPECT_EQ(1u, u8.isPrmIndexRange(8));
    EXPECT_EQ(0u, u8.isPrmIndexRange(10));
    EXPECT_EQ(2u, u8.isPrmIndexRange(11));
    unsigned int channels[5] = {};
    unsigned int depth = 0;
    // Index 10 is element 10 - 9 = 1 of u8. At level 2 the channel goes into slot 1, and the depth
    // becomes 2.
    EXPECT_EQ(0u, u8.cnvPrmIndexToFastAddr(nullptr, channels, &depth, 5, 10, 2));
    EXPECT_EQ(1u, channels[1]);
    EXPECT_EQ(2u, depth);
    EXPECT_EQ(0x80000002u, u8.cnvPrmIndexToFastAddr(nullptr, channels, &depth, 5, 11, 2));
    // Level 2 needs two slots, so a capacity of 1 is refused although the index is valid.
    EXPECT_EQ(0x80000002u, u8.cnvPrmIndexToFastAddr(nullptr, channels, &depth, 1, 10, 2));
    // Five bytes are just enough for the appended result: K/U8 plus the terminator. The second
    // append has no room left and is refused.
    char text[5] = "K";
    EXPECT_EQ(0u, u8.cnvFastToStrAddr(text, sizeof(text), &at2, 1));
    EXPECT_STREQ("K/U8", text);
    EXPECT_EQ(0x80000002u, u8.cnvFastToStrAddr(text, sizeof(text), &at2, 1));
    unsigned int count = 1;
    // Adds to the count passed in: 1 plus three characters for the separator and the name.
    EXPECT_EQ(0u, u8.getStrAddrSize(&count));
    EXPECT_EQ(4u, count);
    // u8 has two elements, so 1 is its last channel and 2 is the first one refused.
    EXPECT_EQ(0u, u8.isChannelSize(1));
    EXPECT_EQ(0x80000002u, u8.isChannelSize(2));
}

// Integer sets take a path without a work variant; it must agree with the
// checked write through setValueRangeCheck and setPrmValue on every type,
// attribute set, option and edge value, and reads must clip the same way.
TEST(ParameterIntegerPath, AgreesWithTheVariantChecks)
{
    const unsigned int types[] = {MMS_TYPE_INT8,  MMS_TYPE_INT16,  MMS_TYPE_INT32,
                                  MMS_TYPE_UINT8, MMS_TYPE_UINT16, MMS_TYPE_UINT32};
    const JVariant minus(-40), plus(90), step(7), nominal(3), bigMax(0x7FFFFFF0u), zero(0);
    // Not every type can hold these bounds: -40 does not fit an unsigned type and 0x7FFFFFF0 does
    // not fit 8 or 16 bits. The same attribute set therefore leads to different limits from type
    // to type.
    const Attr attrs[] = {Attr(),
                          {&minus, &plus, nullptr, nullptr, nullptr},
                          {&minus, &plus, &zero, &step, nullptr},
                          {nullptr, &plus, nullptr, &step, &nominal},
                          {&zero, &bigMax, nullptr, &step, &nominal},
                          {&plus, &minus, nullptr, nullptr, nullptr}};
    std::vector<JVariant> inputs;
    // The values sit on and next to the limits and the type borders. The smallest int is written
    // as a subtraction because 2147483648 does not fit an int literal.
    for (int v : {-2147483647 - 1, -129, -41, -40, -39, -1, 0, 1, 2, 3, 4, 10, 89, 90, 91, 255, 256, 32768, 65536}) {
        inputs.emplace_back(v);
    }
    // Unsigned variants are listed separately since the variant's type decides the meaning:
    // 0xFFFFFFFF is far above the range here, while -1 with the same bits is below 0.
    for (unsigned int v : {0u, 5u, 90u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        inputs.emplace_back(v);
    }
    const unsigned short options[] = {0, MMS_CHECK_REFUSE_MAX, MMS_CHECK_REFUSE_MIN, MMS_CHECK_REFUSE_STEP, 7};
    for (unsigned int type : types) {
        for (const Attr& a : attrs) {
            for (unsigned short option : options) {
                for (const JVariant& input : inputs) {
                    // Both fixtures are new for each input, so both writes start from zeros and
                    // the changed flag does not depend on an earlier input.
                    Fixture fast(type, 1, a);
                    Fixture reference(type, 1, a);
                    const unsigned int got = fast.set(input, 0, option);
                    JVariant work;
                    // The reference path does in two steps what setPrm does in one: check into a
                    // work variant, then store that variant. A refused value must not be stored,
                    // so the second step depends on the first.
                    unsigned int want = reference.prm.setValueRangeCheck(&work, input, option);
                    if (!mmsFailed(want)) {
                        // Combined by OR because the check may give 0x200 and the store 0x100, and
                        // setPrm returns both in one code.
                        want |= reference.prm.setPrmValue(reference.values.data(), work, 0);
                    }
                    SCOPED_TRACE(::testing::Message() << "type " << type << " option " << option << " input "
                                                      << input.toInt32());
                    EXPECT_EQ(want, got);
                    // Compares the whole area with its guard byte, so a write of the wrong width
                    // would show up too.
                    EXPECT_EQ(reference.values, fast.values);
                }
                // Any stored value reads as the variant limit check says: as
                // it is, or out of range as the default, nominal or clipped.
                for (const JVariant& input : inputs) {
                    Fixture f(type, 1, a);
                    const uint32_t bits = input.toUInt32();
                    // The low byte of the type is the element width in bytes. On a little-endian
                    // host this stores the low bytes of the input, so values appear that a checked
                    // write would not let through.
                    std::memcpy(f.values.data(), &bits, type & 0xFFu);
                    const JVariant read = f.get(0);
                    ASSERT_EQ(0u, f.lastGet);
                    // Starts at 0 because the copy fills just 1, 2 or 4 bytes; the rest must be
                    // defined before the shifts below.
                    int32_t raw = 0;
                    std::memcpy(&raw, f.values.data(), type & 0xFFu);
                    // Number of unused upper bits, for example 32 - 8 * 1 = 24 for an 8-bit type.
                    const int shift = 32 - 8 * static_cast<int>(type & 0xFFu);
                    JVariant expected;
                    if (type & 0x100u) {
                        expected.setUInt32(static_cast<uint32_t>(raw) & (0xFFFFFFFFu >> shift));
                    } else {
                        // Moves the sign bit of the narrow value to the top and back down to
                        // extend it. The byte 0xD7 becomes 0xD7000000 and then -41.
                        expected.setInt32(static_cast<int32_t>(static_cast<uint32_t>(raw) << shift) >> shift);
                    }
                    JVariant checked(expected);
                    bool atLimit = false;
                    // Options 0 make limitChecker clip and not refuse, so 0x200 means that the
                    // stored value was out of range and checked now holds the limit. For 8 bits
                    // with -40..90, a stored -41 is clipped to -40.
                    if ((f.prm.limitChecker(&checked, &atLimit, 0) & 0x200u) != 0) {
                        // The attributes the parameter kept (a refused one is absent).
                        JVariant def, nominal;
                        // Same preference as in a read: default, then nominal, then the clipped
                        // value. With the default 0 kept, the stored -41 is expected to read as 0
                        // and not as -40.
                        if (f.prm.getPrmDef(&def, nullptr) == 0) {
                            expected = def;
                        } else if (f.prm.getPrmNominal(&nominal, nullptr) == 0) {
                            expected = nominal;
                        } else {
                            expected = checked;
                        }
                    }
                    EXPECT_EQ(expected.toUInt32(), read.toUInt32()) << "type " << type << " stored " << bits;
                }
            }
        }
    }
}

}  // namespace test_param_values
