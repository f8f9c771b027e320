// The parameter records of every effect type against the golden table, the
// value texts of every expression, and the name lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Expression/ExpressionCollection.h"
#include "FxAPI/fxapi_FxParamInfo.h"
#include "FxAPI/fxapi_FxParamLink.h"
#include "dbgc/dbgc_DataLogger.h"
#include "oswrap/oswrap.h"

namespace test_param_tables {

using namespace FXAPI;

namespace {

// Checks the effect parameter records, the expressions that turn values into text and back, and
// the converter that maps names to indices. Golden rows are compared field by field with the
// records, and two maps turn the handler names of the rows into functions. Small helpers wrap
// toText and fromText, so a case needs little more than an expression id and a value or text. The
// round trip runs each record's range through both directions, and the last test holds parsing
// against a plain linear search. The converter test uses the shared logger and finalizes it at its
// end.
const std::map<std::string, FxOnSetHandler> kTempoHandlers = {
    {"MonoDelay", onTempoLink_MonoDelay},     {"PingPongDelay", onTempoLink_PingPongDelay},
    {"StereoDelay", onTempoLink_StereoDelay}, {"DelayLCR", onTempoLink_DelayLCR},
    {"Echo", onTempoLink_Echo},               {"Delay->Reverb", onTempoLink_DelayReverb},
    {"DualPitch", onTempoLink_DualPitch},     {"Chorus", onTempoLink_Chorus},
    {"Flange", onTempoLink_Flange},           {"Symphonic", onTempoLink_Symphonic},
    {"Phaser", onTempoLink_Phaser},
};
// Handlers that the golden rows call by their own name. They are looked up by name alone, while
// the tempo handlers above are looked up by effect type.
const std::map<std::string, FxOnSetHandler> kHandlers = {
    {"onSetXOver", onSetXOver},         {"onSetLinkOn", onSetLinkOn},
    {"onSetThreshold", onSetThreshold}, {"onSetRelativeDelay", onSetRelativeDelay},
    {"onSetDelayDiff", onSetDelayDiff},
};

// The position in this list is the type index that getFxTypeInfo and getFxTypeIndex must agree on,
// so a new type changes the list and the loop bounds of 20.
const char* const kMasterOrder[20] = {"ReverbHall", "ReverbRoom",  "ReverbStage",   "ReverbPlate", "Delay->Reverb",
                                      "EarlyRef",   "GateReverb",  "ReverseGate",   "MonoDelay",   "StereoDelay",
                                      "DelayLCR",   "Echo",        "Chorus",        "Flange",      "Symphonic",
                                      "Phaser",     "MultiBandComp", "DualPitch",   "PingPongDelay", "SingleDelay"};

Expression::IExpression& expression(unsigned id)
{
    Expression::IExpression* e = getFxExpressionCollection().get(id);
    EXPECT_NE(nullptr, e) << id;
    return *e;
}

// The scaling of 1 suits cases that give only a range; the overload for a record replaces it with
// the record's own scale.
Expression::PrmAttribute attribute(int minimum, int maximum, int step = 1)
{
    Expression::PrmAttribute a;
    a.minimum = JVariant(minimum);
    a.maximum = JVariant(maximum);
    a.step = JVariant(step);
    a.scaling = 1;
    return a;
}

Expression::PrmAttribute attribute(const FxParamInfo& p)
{
    Expression::PrmAttribute a = attribute(p.minimum, p.maximum, p.step);
    a.scaling = p.scale;
    return a;
}

// Passes an empty range of 0 to 0 on purpose: the text must depend on the value alone, and the
// cases below go far beyond 0. The buffer starts zeroed, so a call that writes nothing reads as an
// empty text.
std::string text(unsigned id, int value, unsigned* result = nullptr)
{
    char buffer[64] = {};
    unsigned length = 0;
    const unsigned rc = expression(id).toText(buffer, length, sizeof(buffer), JVariant(value), attribute(0, 0), 1);
    if (result != nullptr) {
        *result = rc;
    }
    return buffer;
}

// The output is assigned even when parsing fails, so it means something only together with a
// result of 0. The text's size is passed on as the length to compare.
unsigned parse(unsigned id, const std::string& t, const Expression::PrmAttribute& a, int& out)
{
    JVariant value;
    const unsigned rc = expression(id).fromText(value, t.c_str(), static_cast<unsigned>(t.size()), a);
    out = value.toInt32();
    return rc;
}

}  // namespace

TEST(FxParamTables, EveryRecordMatchesTheGoldenTable)
{
    std::ifstream in(std::string(ZQ_TEST_DATA_DIR) + "/records.txt");
    ASSERT_TRUE(in.good());
    std::map<std::string, unsigned> counts;
    std::string line;
    unsigned rows = 0;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with # carry no record and do not count as rows.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string type, name, nominal, unit, handler;
        unsigned bank = 0, valueType = 0, scale = 0, expr = 0;
        int minimum = 0, maximum = 0, def = 0, step = 0;
        // Fields are split at white space, so their order is fixed and no name or unit may contain
        // a blank. A "-" stands for a missing nominal value, unit or handler.
        fields >> type >> bank >> name >> valueType >> minimum >> maximum >> def >> step >> nominal >> scale >> unit >>
            expr >> handler;
        SCOPED_TRACE(line);
        ++rows;
        ++counts[type];
        const FxParamInfo* p = getFxAddressInfo(type.c_str(), bank);
        ASSERT_NE(nullptr, p);
        // A record's id must equal its bank index, since the index is what finds the record.
        EXPECT_EQ(bank, p->id);
        EXPECT_EQ(name, p->name);
        EXPECT_EQ(valueType, p->valueType);
        EXPECT_EQ(minimum, p->minimum);
        EXPECT_EQ(maximum, p->maximum);
        EXPECT_EQ(def, p->defaultValue);
        EXPECT_EQ(step, p->step);
        EXPECT_EQ(nominal != "-", p->hasNominal);
        if (nominal != "-") {
            EXPECT_EQ(std::stoi(nominal), p->nominal);
        }
        EXPECT_EQ(scale, p->scale);
        EXPECT_EQ(unit, p->unit != nullptr ? p->unit : "-");
        EXPECT_EQ(expr, p->expression);
        if (handler == "-") {
            EXPECT_EQ(nullptr, p->onSet);
        } else if (handler == "tempo") {
            // Each type with tempo rows has its own handler, so the row says only "tempo" and the
            // type selects the function. A type missing from the map makes at() throw, which fails
            // the test.
            EXPECT_EQ(kTempoHandlers.at(type), p->onSet);
        } else {
            EXPECT_EQ(kHandlers.at(handler), p->onSet);
        }
        // Every name finds its bank index, with and without the type.
        EXPECT_EQ(static_cast<int>(bank), getFxAddressInfo((type + "/" + name).c_str()));
        // Names stay within 32 characters, and the two checks after this one keep each default
        // inside its range.
        EXPECT_LE(std::strlen(p->name), 32u);
        EXPECT_LE(p->minimum, p->defaultValue);
        EXPECT_LE(p->defaultValue, p->maximum);
    }
    // The loop above would pass on a shortened table, because it checks only the rows it finds.
    // The fixed total catches that.
    EXPECT_EQ(225u, rows);
    for (unsigned i = 0; i < 20; ++i) {
        SCOPED_TRACE(kMasterOrder[i]);
        const FxTypeInfo* type = getFxTypeInfo(static_cast<int>(i));
        ASSERT_NE(nullptr, type);
        EXPECT_STREQ(kMasterOrder[i], type->typeName);
        EXPECT_STREQ(kMasterOrder[i], type->pluginName);
        // Compares the rows counted for this type with its parameter count, so a record without a
        // golden row is noticed too.
        EXPECT_EQ(counts[kMasterOrder[i]], type->paramNum);
        EXPECT_EQ(static_cast<int>(i), getFxTypeIndex(kMasterOrder[i]));
        // Looking up by index and by name must give the very same object, not merely equal
        // contents.
        EXPECT_EQ(type, getFxTypeInfo(kMasterOrder[i]));
        EXPECT_EQ(std::string(kMasterOrder[i]) == "MultiBandComp" ? 3u : 0u, type->meterNum);
        // No parameter of a type beyond its count.
        EXPECT_EQ(nullptr, getFxAddressInfo(kMasterOrder[i], type->paramNum));
    }
    EXPECT_STREQ("MeterHigh", gFxTypeInfoTable_MultiBandComp.meters[2].name);
    // 20 and -1 are the first indices outside the table at either end, and both give null.
    EXPECT_EQ(nullptr, getFxTypeInfo(20));
    EXPECT_EQ(nullptr, getFxTypeInfo(-1));
}

TEST(FxParamTables, TheSeventeenExpressionsShowTheirExamples)
{
    EXPECT_EQ(17u, getFxExpressionCollection().size());
    struct Case {
        unsigned id;
        int value;
        const char* text;
    } cases[] = {
        {0, 42, "42"},      {1, 42, "4.2"},      {2, 42, "0.42"},       {3, 14, "0.75"},   {3, 0, "0.05"},
        {3, 199, "10.00"},  {4, 3, "15"},        {4, 71, "355"},        {5, 31, "3.4s"},   {5, 0, "0.3s"},
        {5, 47, "5.0s"},    {5, 48, "5.5s"},     {5, 57, "10.0s"},      {5, 58, "11.0s"},  {5, 67, "20.0s"},
        {5, 68, "25.0s"},   {5, 82, "95.0s"},    {5, 83, "99.0s"},      {6, 0, "Thru"},    {6, 1, "21.2Hz"},
        {6, 16, "50.0Hz"},  {6, 27, "95.0Hz"},   {6, 28, "100Hz"},      {6, 67, "950Hz"},  {6, 68, "1.00kHz"},
        {6, 104, "8.00kHz"}, {6, 107, "9.50kHz"}, {6, 108, "10.0kHz"}, {6, 116, "16.0kHz"}, {6, 117, "Thru"},
        {7, 0, "S-Hall"},   {7, 5, "Spring"},    {8, 1, "Type-B"},      {9, 9, "4"},       {9, 0, "----"},
        {9, 14, "1+1"},     {10, 6, "2:1"},      {10, 16, "\xE2\x88\x9E:1"}, {11, 34, "129ms"}, {11, 0, "3.34ms"},
        {11, 82, "1.02s"},  {11, 168, "42.7s"},  {12, 1, "ON"},         {12, 0, "OFF"},    {13, 2, "6"},
        {13, 7, "16"},      {14, 63, "Center"},  {14, 0, "L63"},        {14, 62, "L01"},   {14, 64, "R01"},
        {14, 126, "R63"},   {15, 1120, "112.0"}, {16, 1000, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + ":" + std::to_string(c.value));
        // Starts at 1, so that a 0 can only come from the call.
        unsigned rc = 1;
        EXPECT_EQ(c.text, text(c.id, c.value, &rc));
        EXPECT_EQ(0u, rc);
    }
    // A value beyond a table shows nothing, without failing.
    unsigned rc = 1;
    EXPECT_EQ("", text(9, 15, &rc));
    EXPECT_EQ(0u, rc);
    EXPECT_EQ("", text(14, -1, &rc));
    EXPECT_EQ(0u, rc);
}

TEST(FxParamTables, ValueInformationNumbersAndRowCounts)
{
    FxValueInfo info;
    struct Case {
        const IGetFxValueInfo& source;
        int value;
        double number;
    } cases[] = {
        {getValueInfo_Table1, 31, 3.4},      {getValueInfo_Table2, 68, 1.0},     {getValueInfo_Table2, 16, 50.0},
        {getValueInfo_Table2, 0, 0.0},       {getValueInfo_Table6, 82, 1020.0},  {getValueInfo_Table6, 0, 3.34},
        {getValueInfo_Table9, 0, -63.0},     {getValueInfo_Table9, 126, 63.0},   {getValueInfo_Table4, 14, 14.0},
        {getValueInfo_Frequency, 199, 10.0}, {getValueInfo_Phase, 71, 355.0},    {getValueInfo_Step001, -5, -0.05},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(0u, c.source.get(info, c.value));
        EXPECT_NEAR(c.number, info.number, 1e-9) << info.text;
    }
    // A count is one more than the highest value: the 84 rows of Table1 serve values 0 to 83.
    EXPECT_EQ(84u, getValueInfo_Table1.count());
    EXPECT_EQ(118u, getValueInfo_Table2.count());
    EXPECT_EQ(6u, getValueInfo_Table3_EarlyRef.count());
    EXPECT_EQ(2u, getValueInfo_Table3_GateReverb.count());
    EXPECT_EQ(15u, getValueInfo_Table4.count());
    EXPECT_EQ(17u, getValueInfo_Table5.count());
    EXPECT_EQ(169u, getValueInfo_Table6.count());
    EXPECT_EQ(2u, getValueInfo_Table7.count());
    EXPECT_EQ(8u, getValueInfo_Table8.count());
    EXPECT_EQ(127u, getValueInfo_Table9.count());
    // Failures clear the output.
    std::strcpy(info.text, "old");
    info.number = 5;
    // Table9 has 127 rows, so 127 is the first value past its end.
    EXPECT_EQ(0x80000000u, getValueInfo_Table9.get(info, 127));
    EXPECT_STREQ("", info.text);
    EXPECT_EQ(0.0, info.number);
    // A step of 0.0 makes the lookup fail instead of showing the same text for each value.
    const GetFxValueInfo_Step zero("%.0f", 0.0, 1.0);
    EXPECT_EQ(0x80000000u, zero.get(info, 3));
    // With no table behind it the lookup must fail before it reads a row, even though the count
    // claims four.
    const GetFxValueInfo_Table empty(nullptr, 4);
    EXPECT_EQ(0x80000000u, empty.get(info, 0));
}

// Every value of every parameter with a table, or a small range, shows a
// text that parses back to the lowest value showing it; the larger ranges
// at their ends, default and middle.
TEST(FxParamTables, TextsAreParseKeysBothWaysForEveryType)
{
    for (unsigned t = 0; t < 20; ++t) {
        const FxTypeInfo& type = *getFxTypeInfo(static_cast<int>(t));
        for (unsigned n = 0; n < type.paramNum; ++n) {
            const FxParamInfo& p = type.params[n];
            SCOPED_TRACE(std::string(type.typeName) + "/" + p.name);
            const Expression::PrmAttribute a = attribute(p);
            std::vector<int> values;
            // The difference is taken in 64 bits, since a wide range could overflow an int. Up to
            // 300 the whole range is tried, both ends included.
            if (int64_t(p.maximum) - p.minimum <= 300) {
                for (int v = p.minimum; v <= p.maximum; ++v) {
                    values.push_back(v);
                }
            } else {
                // The middle is reached from the minimum, because adding both ends first could
                // overflow. For 1000 to 1000000 it is 500500.
                values = {p.minimum, p.maximum, p.defaultValue, p.minimum + (p.maximum - p.minimum) / 2};
            }
            // Several values can show the same text. The small ranges run upwards and emplace
            // keeps the first entry, so the map holds the lowest value for each text.
            std::map<std::string, int> firstShowing;
            for (int v : values) {
                char buffer[64] = {};
                unsigned length = 0;
                ASSERT_EQ(0u, expression(p.expression).toText(buffer, length, sizeof(buffer), JVariant(v), a, 1)) << v;
                ASSERT_NE('\0', buffer[0]) << v;
                // The length a text is laid out by, as every expression gives it.
                EXPECT_EQ(std::strlen(buffer), length) << buffer;
                unsigned measured = 0;
                // getLength must give the same length as the finished text, as a caller may ask
                // for it without a buffer.
                EXPECT_EQ(0u, expression(p.expression).getLength(measured, JVariant(v), a, 1));
                EXPECT_EQ(std::strlen(buffer), measured) << buffer;
                firstShowing.emplace(buffer, v);
                int parsed = 0;
                ASSERT_EQ(0u, parse(p.expression, buffer, a, parsed)) << buffer;
                // Parsing need not return the value the text came from. Expression 6 shows "Thru"
                // for both 0 and 117, and over a range with both the answer is 0.
                EXPECT_EQ(firstShowing.at(buffer), parsed) << buffer;
            }
        }
    }
}

TEST(FxParamTables, ParsingIsExactTextMatchingWithinTheRange)
{
    int out = -7;
    EXPECT_EQ(0u, parse(5, "3.4s", attribute(0, 67), out));
    EXPECT_EQ(31, out);
    out = -7;
    // Starts at -7 so the loop can show that a failed parse leaves the caller's variant as it was.
    JVariant untouched(-7);
    const Expression::PrmAttribute reverb = attribute(0, 67);
    // Each text is close to "3.4s" but differs in digits, unit, case or blanks. Several read as
    // the same number, which must not be enough.
    for (const char* bad : {"3.40s", "3.4", "3.4S", " 3.4s", "", "3.4s "}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Expression::RESULT_CANNOT_CONVERT,
                  expression(5).fromText(untouched, bad, static_cast<unsigned>(std::strlen(bad)), reverb));
        EXPECT_EQ(-7, untouched.toInt32());
    }
    // "Thru" is the lowest value of the range that shows it.
    EXPECT_EQ(0u, parse(6, "Thru", attribute(0, 104), out));
    EXPECT_EQ(0, out);
    // With 16 as the minimum the value 0 is out of reach, so the same text now yields 117.
    EXPECT_EQ(0u, parse(6, "Thru", attribute(16, 117), out));
    EXPECT_EQ(117, out);
    // A text outside the attribute's range is not found.
    EXPECT_EQ(Expression::RESULT_CANNOT_CONVERT, parse(6, "16.0kHz", attribute(0, 104), out));
    // A length shorter than the text compares only that much, exactly.
    JVariant value;
    // Only the first two characters count, so "425" is read as "42". The full text would lie
    // outside the range of 0 to 100.
    EXPECT_EQ(0u, expression(0).fromText(value, "425", 2, attribute(0, 100)));
    EXPECT_EQ(42, value.toInt32());
    EXPECT_EQ(Expression::RESULT_CANNOT_CONVERT, expression(0).fromText(value, nullptr, 0, attribute(0, 100)));
}

TEST(FxParamTables, TextThatDoesNotFitAndExpressionsWithoutValueInformation)
{
    // Three bytes cannot take "Center", the text of value 63. The call fails as a whole and leaves
    // the position at 5.
    char small[3] = {'x', 'y', 0};
    unsigned position = 5;
    EXPECT_EQ(FX_RESULT_NO_INFO, expression(14).toText(small, position, sizeof(small), JVariant(63), attribute(0, 0), 1));
    EXPECT_EQ(5u, position);
    // An expression without a value source. Its calls must fail with the same code instead of
    // following the null pointer.
    FxExpression none(nullptr, 0, 30, 330);
    char buffer[8] = {'x', 0};
    unsigned length = 1;
    EXPECT_EQ(FX_RESULT_NO_INFO, none.toText(buffer, length, sizeof(buffer), JVariant(1), attribute(0, 9), 1));
    // The text is emptied on failure, and degree and ratio below go from 9 to 0, so no old content
    // passes for a result.
    EXPECT_EQ('\0', buffer[0]);
    JVariant out;
    EXPECT_EQ(FX_RESULT_NO_INFO, none.fromText(out, "1", 1, attribute(0, 9)));
    EXPECT_EQ(FX_RESULT_NO_INFO, none.rounding(out, JVariant(1), attribute(0, 9), 1));
    EXPECT_EQ(FX_RESULT_NO_INFO, none.incDec(out, JVariant(1), attribute(0, 9), 1, 1, 1));
    unsigned degree = 9;
    EXPECT_EQ(FX_RESULT_NO_INFO, none.toDegree(degree, JVariant(1), attribute(0, 9)));
    EXPECT_EQ(0u, degree);
    unsigned ratio = 9;
    EXPECT_EQ(FX_RESULT_NO_INFO, none.toRatio(ratio, 10, JVariant(1), attribute(0, 9)));
    EXPECT_EQ(0u, ratio);
}

TEST(FxParamTables, SteppingOnTheDelayGridAndByCoarseSteps)
{
    const Expression::PrmAttribute delay = attribute(1000, 1000000, 20);
    JVariant out;
    // 12345 lies between grid points. A normal step moves to 15000, a point on the grid, and does
    // not add a fixed amount to the odd start.
    EXPECT_EQ(0u, expression(16).incDec(out, JVariant(12345), delay, 1, 1, Expression::FINENESS_NORMAL));
    EXPECT_EQ(15000, out.toInt32());
    EXPECT_EQ(0u, expression(16).incDec(out, JVariant(12345), delay, 1, 1, Expression::FINENESS_FINE));
    // A fine step goes to the next multiple of 20, which is 12360 and not 12345 plus 20.
    EXPECT_EQ(12360, out.toInt32());
    // Three steps would pass the maximum. The result code says so, yet the output is still set, to
    // the end of the range.
    EXPECT_EQ(Expression::RESULT_OUT_OF_RANGE,
              expression(16).incDec(out, JVariant(999000), delay, 3, 1, Expression::FINENESS_NORMAL));
    EXPECT_EQ(1000000, out.toInt32());
    // Id 15 steps tenths of a millisecond by whole milliseconds.
    const Expression::PrmAttribute initial = attribute(10, 5000);
    // Two normal steps of ten units each turn 1120, shown as 112.0, into 1140. The fine step below
    // moves by a single unit.
    EXPECT_EQ(0u, expression(15).incDec(out, JVariant(1120), initial, 2, 1, Expression::FINENESS_NORMAL));
    EXPECT_EQ(1140, out.toInt32());
    EXPECT_EQ(0u, expression(15).incDec(out, JVariant(1120), initial, -1, 1, Expression::FINENESS_FINE));
    EXPECT_EQ(1119, out.toInt32());
    // Without a coarse step: the default stepping.
    EXPECT_EQ(0u, expression(0).incDec(out, JVariant(5), attribute(0, 10), 1, 1, Expression::FINENESS_NORMAL));
    EXPECT_EQ(6, out.toInt32());
    // No overflow at the ends of the 32-bit range.
    const Expression::PrmAttribute wide = attribute(-2147483647, 2147483647, 1);
    // A thousand steps of ten would give 2147493600, more than a 32-bit int can hold. The answer
    // must be the maximum and not a wrapped negative number.
    EXPECT_EQ(0u, expression(15).incDec(out, JVariant(2147483600), wide, 1000, 1, Expression::FINENESS_NORMAL));
    EXPECT_EQ(2147483647, out.toInt32());
}

TEST(FxParamTables, TheConverterFollowsTheCurrentType)
{
    (void)oswrap_init();  // once per process; a second call only reports that
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    ASSERT_EQ(0u, logger.initialize(JLIB::HeapId(0), 8, 8));

    // A new converter has no type: the index is -1, the count is 0 and each lookup fails quietly.
    FxAddressConverter converter;
    EXPECT_EQ(-1, converter.fxTypeIndex());
    EXPECT_EQ(0u, converter.paramNum());
    EXPECT_EQ(-1, converter.paramId("HPF"));
    EXPECT_EQ(nullptr, converter.fxType());

    ASSERT_EQ(0u, converter.changeFxType("ReverbHall"));
    EXPECT_STREQ("ReverbHall", converter.fxType());
    EXPECT_EQ(7u, converter.paramNum());
    EXPECT_EQ(5, converter.paramId("ReverbHall/HPF"));
    EXPECT_EQ(5, converter.paramId("HPF"));
    EXPECT_EQ(-1, converter.paramId("hpf"));
    EXPECT_EQ(-1, converter.paramId(nullptr));
    // ReverbHall has seven parameters, 0 to 6, so 7 and -1 are just outside on either side.
    EXPECT_EQ(nullptr, converter.addressInfo(7));
    EXPECT_EQ(nullptr, converter.addressInfo(-1));
    EXPECT_STREQ("LPF", converter.addressInfo(6)->name);
    EXPECT_STREQ("Density", converter.addressInfo("Density")->name);
    EXPECT_EQ(0u, converter.meterNum());
    // Unknown, null and out-of-range lookups are ordinary misses and leave no log record. A prefix
    // naming another type, tested next, does leave one.
    EXPECT_EQ(0u, logger.size(DBGC::LOG_CATEGORY_DEVICELOG));

    // An address of another type is a soft assertion.
    EXPECT_EQ(-1, converter.paramId("EarlyRef/HPF"));
    // The meter lookup checks the prefix too and adds a record of its own, which makes two.
    EXPECT_EQ(-1, converter.meterId("EarlyRef/MeterLow"));
    ASSERT_EQ(2u, logger.size(DBGC::LOG_CATEGORY_DEVICELOG));
    DBGC::LogRecord record;
    ASSERT_EQ(0u, logger.at(DBGC::LOG_CATEGORY_DEVICELOG, 0, record));
    EXPECT_EQ("J_DBGBRK lib/FxAPI/fxapi_FxParamInfo:[129]", record.m_text);
    ASSERT_EQ(0u, logger.at(DBGC::LOG_CATEGORY_DEVICELOG, 1, record));
    EXPECT_EQ("J_DBGBRK lib/FxAPI/fxapi_FxParamInfo:[197]", record.m_text);

    ASSERT_EQ(0u, converter.changeFxType("MultiBandComp"));
    EXPECT_EQ(3u, converter.meterNum());
    EXPECT_EQ(1, converter.meterId("MultiBandComp/MeterMid"));
    EXPECT_EQ(2, converter.meterId("MeterHigh"));
    EXPECT_EQ(nullptr, converter.meterInfo(3));
    EXPECT_STREQ("MeterLow", converter.meterInfo(0)->name);
    EXPECT_EQ(26, converter.paramId("Link"));

    // Lookups are case-sensitive and over the whole name.
    EXPECT_EQ(0x80000000u, converter.changeFxType("reverbhall"));
    // A failed change does not keep the old type. After it the converter is empty, as the count of
    // 0 shows, and even "HPF" is no longer found.
    EXPECT_EQ(0u, converter.paramNum());
    EXPECT_EQ(0x80000000u, converter.changeFxType(""));
    EXPECT_EQ(-1, converter.paramId("HPF"));
    EXPECT_EQ(0x80000000u, converter.changeFxType(nullptr));

    EXPECT_EQ(19, getFxTypeIndex("SingleDelay"));
    EXPECT_EQ(4, getFxTypeIndex("Delay->Reverb"));
    // A known name followed by more characters is no match, so comparing only the beginning would
    // be wrong.
    EXPECT_EQ(-1, getFxTypeIndex("ReverbHallX"));
    EXPECT_EQ(-1, getFxTypeIndex(nullptr));
    EXPECT_EQ(26, getFxAddressInfo("MultiBandComp/Link"));
    // The free function has no current type to fall back on, so unlike the converter it needs the
    // type in front of the name.
    EXPECT_EQ(-1, getFxAddressInfo("Link"));
    EXPECT_EQ(-1, getFxAddressInfo("MultiBandComp/Nothing"));
    EXPECT_EQ(-1, getFxAddressInfo("Nothing/Link"));
    EXPECT_EQ(-1, getFxAddressInfo(nullptr));
    // The "/" must lie within the first 32 characters.
    EXPECT_EQ(-1, getFxAddressInfo("MultiBandCompMultiBandCompMultiBandComp/Link"));

    // The logger is one shared instance, so it is closed here and not left initialized for tests
    // that run later in the process.
    EXPECT_EQ(0u, logger.finalize());
}

// The step expressions find a text around the number it reads as; the
// answer must be the one a search over the whole range gives.
TEST(FxParamTables, StepTextsParseAsASearchOverTheRangeWould)
{
    const Expression::PrmAttribute a = attribute(-300, 300);
    for (unsigned id : {0u, 1u, 2u, 3u, 4u, 15u, 16u}) {
        // The cast gives access to valueInfo(), which the reference search below needs and which
        // is not called through the general interface.
        const FxExpression& e = static_cast<const FxExpression&>(expression(id));
        // Texts that a number parser might accept or stumble over: signs, a negative zero,
        // exponents, blanks, hexadecimal, and more digits than an int can hold. They count as
        // found only if a value shows exactly that text.
        std::vector<std::string> texts = {"", "-", "0", "-0", "-0.0", "0.0", "00", "1e2", " 5", "5 ", "nan", "inf",
                                          "-inf", "70.00", "+5", "0x10", "12345678901234567890", "3.", ".5"};
        // The start at -305 lies outside the range of the attribute, so its text must be looked
        // for without being taken as an answer. The step of 13 keeps the run short but still
        // spreads the samples over both signs.
        for (int v = -305; v <= 305; v += 13) {
            FxValueInfo info;
            (void)e.valueInfo()->get(info, v);
            texts.push_back(info.text);
            // An added 0 at the end or in front keeps a text readable as a number but often makes
            // it no value's text. In expression 0 value 7 yields "7", "70" and "07": the first two
            // are found and the last is not.
            texts.push_back(std::string(info.text) + "0");
            texts.push_back("0" + std::string(info.text));
        }
        for (const std::string& t : texts) {
            SCOPED_TRACE(std::to_string(id) + " '" + t + "'");
            int expected = 0;
            bool found = false;
            // The reference is deliberately simple. It walks upwards and stops at the first exact
            // match, which gives the lowest value showing the text.
            for (int v = -300; v <= 300 && !found; ++v) {
                FxValueInfo info;
                (void)e.valueInfo()->get(info, v);
                if (t == info.text) {
                    expected = v;
                    found = true;
                }
            }
            int out = 0;
            const unsigned rc = parse(id, t, a, out);
            EXPECT_EQ(found ? 0u : Expression::RESULT_CANNOT_CONVERT, rc);
            // The number is compared only for a text that was found, because after a failed parse
            // the output carries no answer.
            if (found) {
                EXPECT_EQ(expected, out);
            }
        }
    }
}

}  // namespace test_param_tables
