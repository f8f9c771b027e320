/*
 * Finds effect types by plug-in name, finds parameters and meters by name within a type, and turns
 * parameter values into display texts and back. A converter keeps just an index into the master
 * list and resolves it again on each query, so changeFxType must succeed before its lookups find
 * anything. Failed lookups travel as -1 or null through the chained calls. The expressions pair
 * stepping with a value-information object: toText asks it for a value's text, and fromText tries
 * candidate values against that same object, so both directions follow one source. The shared
 * expression collection is filled on first use, under the ids the parameter records refer to.
 */
#include "FxAPI/fxapi_FxParamInfo.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "Expression/ExpressionCollection.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

namespace FXAPI {

namespace {

// Passed to jlib_cfg_dbgbrk with a line number, so that a soft assertion can be told apart from
// the others.
const char kParamInfoSource[] = "lib/FxAPI/fxapi_FxParamInfo";

// The position here is the index that getFxTypeIndex returns and converters store, so reordering
// changes the meaning of an index. Raising kFxTypeNum without adding an entry leaves a null
// pointer, which the name searches would dereference.
const FxTypeInfo* const kMasterList[kFxTypeNum] = {
    &gFxTypeInfoTable_ReverbHall,   &gFxTypeInfoTable_ReverbRoom,    &gFxTypeInfoTable_ReverbStage,
    &gFxTypeInfoTable_ReverbPlate,  &gFxTypeInfoTable_DelayReverb,   &gFxTypeInfoTable_EarlyRef,
    &gFxTypeInfoTable_GateReverb,   &gFxTypeInfoTable_ReverseGate,   &gFxTypeInfoTable_MonoDelay,
    &gFxTypeInfoTable_StereoDelay,  &gFxTypeInfoTable_DelayLCR,      &gFxTypeInfoTable_Echo,
    &gFxTypeInfoTable_Chorus,       &gFxTypeInfoTable_Flange,        &gFxTypeInfoTable_Symphonic,
    &gFxTypeInfoTable_Phaser,       &gFxTypeInfoTable_MultiBandComp, &gFxTypeInfoTable_DualPitch,
    &gFxTypeInfoTable_PingPongDelay, &gFxTypeInfoTable_SingleDelay,
};


void clear(FxValueInfo& info)
{
    info.text[0] = '\0';
    info.number = 0.0;
}

// Where "/" splits an address within its first 32 characters, or null.
const char* slashOf(const char* address)
{
    // The length is bounded, so a slash after the first 32 characters is not seen and the address
    // counts as having none.
    const size_t length = strnlen(address, kFxNameMax);
    return static_cast<const char*>(std::memchr(address, '/', length));
}

// The text needs no terminator at length, which lets callers pass the part of an address before
// its slash. Comparing the lengths first also keeps memcmp inside both strings.
bool sameName(const char* text, size_t length, const char* name)
{
    return std::strlen(name) == length && std::memcmp(text, name, length) == 0;
}

// The index of the record named so, -1 when none; the record's id must be
// its position.
template <typename Record>
int findRecord(const Record* records, unsigned count, const char* name, unsigned assertLine)
{
    // The comparison stops after 32 characters, so names that differ only beyond that count as
    // equal and the first record wins.
    for (unsigned i = 0; i < count; ++i) {
        if (std::strncmp(records[i].name, name, kFxNameMax) == 0) {
            // The result is used directly as an index into the records and as the bank index, so a
            // record out of place is reported as not found rather than returned.
            if (records[i].id != i) {
                jlib_cfg_dbgbrk(kParamInfoSource, assertLine);
                return -1;
            }
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The name part of an address for the current type; null (after the soft
// assertion) when the address names another type.
const char* nameOf(const FxTypeInfo& type, const char* address, unsigned assertLine)
{
    // An address without a slash is already a bare name and is taken to mean the current type.
    const char* slash = slashOf(address);
    if (slash == nullptr) {
        return address;
    }
    // The prefix is checked against typeName here, while getFxAddressInfo checks it against
    // pluginName; the two address forms are not interchangeable where those names differ.
    if (!sameName(address, static_cast<size_t>(slash - address), type.typeName)) {
        jlib_cfg_dbgbrk(kParamInfoSource, assertLine);
        return nullptr;
    }
    return slash + 1;
}

// The index of the record an address of the type names, or -1.
template <typename Record>
int idOf(const FxTypeInfo& type, const Record* records, unsigned count, const char* address, unsigned typeLine,
         unsigned idLine)
{
    // A null address ends quietly with -1; only a foreign type prefix or a misplaced record raises
    // the soft assertion.
    if (address == nullptr) {
        return -1;
    }
    const char* name = nameOf(type, address, typeLine);
    return name != nullptr ? findRecord(records, count, name, idLine) : -1;
}

// Stepping is computed in 64 bits and brought back through here, so a large step ends at the int
// limit instead of wrapping round.
int64_t clampToInt32(int64_t v)
{
    return v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v);
}

}  // namespace

// ---------------------------------------------------------------- value information

bool IGetFxValueInfo::estimate(const char*, unsigned int, double&) const
{
    // By default nothing can be told from the text, which sends fromText into its search over the
    // whole range. Table texts take this path.
    return false;
}

bool GetFxValueInfo_Step::estimate(const char* text, unsigned int length, double& value) const
{
    // Only a plain "%.<n>f" prints nothing but the number, rising with the
    // value for a positive step.
    if (m_format == nullptr || std::strlen(m_format) != 4 || std::strncmp(m_format, "%.", 2) != 0 ||
        m_format[3] != 'f' || m_step <= 0.0) {
        return false;
    }
    // The zero fill supplies the terminator strtod needs, as the incoming text is only delimited
    // by its length. At most 31 characters fit beside it.
    char copy[sizeof(FxValueInfo::text)] = {};
    if (length >= sizeof(copy)) {
        return false;
    }
    std::memcpy(copy, text, length);
    char* end = nullptr;
    // Inverts the formula in get: with step 0.1 and offset 0, "2.5" reads as about 25. This is
    // only a hint, since strtod also accepts spellings that are never printed; fromText still
    // compares the exact text.
    const double number = std::strtod(copy, &end);
    // A text that is not one number whole reads as nothing any value shows.
    value = end == copy + length && length != 0 && std::isfinite(number) ? (number - m_offset) / m_step : NAN;
    // True is returned even for NAN, so that fromText rejects the text at once instead of
    // searching the range for it.
    return true;
}

unsigned int GetFxValueInfo_Step::get(FxValueInfo& info, int value) const
{
    clear(info);
    // A zero step would give every value the same number, so it is treated as having no value
    // information.
    if (m_step == 0.0) {
        return 0x80000000u;
    }
    // With offset 20 and step 0.5, value 3 becomes 21.5, which is then printed with the format.
    info.number = m_offset + static_cast<double>(value) * m_step;
    std::snprintf(info.text, sizeof(info.text), m_format != nullptr ? m_format : "", info.number);
    return 0;
}

unsigned int GetFxValueInfo_Table::get(FxValueInfo& info, int value) const
{
    clear(info);
    // The negative test comes before the cast, which would otherwise turn -1 into a huge unsigned
    // row number.
    if (m_rows == nullptr || value < 0 || static_cast<unsigned>(value) >= m_count) {
        return 0x80000000u;
    }
    (void)jlib_strcpy_s(info.text, sizeof(info.text), m_rows[value].text);
    info.number = m_rows[value].number;
    return 0;
}

// ---------------------------------------------------------------- expressions

FxExpression::FxExpression(const IGetFxValueInfo* info, unsigned int coarseStep, unsigned int degree1,
                           unsigned int degree2)
    : DefaultExpression(degree1, degree2), m_info(info), m_coarseStep(coarseStep)
{
}

FxExpression::~FxExpression() {}

unsigned FxExpression::rounding(JVariant& out, const JVariant& value, const Expression::PrmAttribute& attr,
                                Expression::FinenessOption fineness) const
{
    // Without value information the base class is not consulted at all; the other overrides keep
    // the same rule and give the same result code.
    return m_info != nullptr ? DefaultExpression::rounding(out, value, attr, fineness) : FX_RESULT_NO_INFO;
}

unsigned FxExpression::incDec(JVariant& out, const JVariant& current, const Expression::PrmAttribute& attr,
                              int count, unsigned speed, Expression::FinenessOption fineness) const
{
    if (m_info == nullptr) {
        return FX_RESULT_NO_INFO;
    }
    // A coarse step of 0 means no special stepping, and the base class decides alone.
    if (m_coarseStep == 0) {
        return DefaultExpression::incDec(out, current, attr, count, speed, fineness);
    }
    // The coarse step applies unless fine is asked for. With coarse step 10, count 2 and a delta
    // of 1, 25 moves to 45: the move is relative, and only rounding may adjust it afterwards.
    const int64_t step = fineness == Expression::FINENESS_FINE ? attr.step.toInt32() : int64_t(m_coarseStep);
    const int64_t moved =
        int64_t(current.toInt32()) + int64_t(count) * int64_t(speedToDelta(attr, speed, fineness)) * step;
    return rounding(out, JVariant(static_cast<int>(clampToInt32(moved))), attr, fineness);
}

unsigned FxExpression::toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                              const Expression::PrmAttribute&, unsigned short) const
{
    // Emptied first, so a caller that ignores the result code finds no stale text. The length is
    // read here as input and overwritten only on success.
    if (buffer != nullptr && length != 0 && size != 0) {
        buffer[0] = '\0';
    }
    if (m_info == nullptr) {
        return FX_RESULT_NO_INFO;
    }
    // The result of get is ignored on purpose of the cleared info: a value outside a table gives
    // an empty text with length 0 and result 0.
    FxValueInfo info;
    clear(info);
    (void)m_info->get(info, value.toInt32());
    if (jlib_strcpy_s(buffer, size, info.text) != 0) {
        return FX_RESULT_NO_INFO;
    }
    // The length is what getLength and the widgets lay the text out by.
    length = static_cast<unsigned>(std::strlen(info.text));
    return 0;
}

unsigned FxExpression::fromText(JVariant& out, const char* text, unsigned textLength,
                                const Expression::PrmAttribute& attr) const
{
    if (m_info == nullptr) {
        return FX_RESULT_NO_INFO;
    }
    // No value shows a text longer than 31 characters.
    if (text == nullptr || textLength >= sizeof(FxValueInfo::text)) {
        return Expression::RESULT_CANNOT_CONVERT;
    }
    // Held in 64 bits so that the loops below can step past a maximum of INT32_MAX and end.
    const int64_t first = attr.minimum.toInt32();
    const int64_t last = attr.maximum.toInt32();
    // The match is exact, character for character: where a value shows "2.5", the text "2.50" does
    // not find it.
    auto shows = [&](int64_t v) {
        FxValueInfo info;
        clear(info);
        (void)m_info->get(info, static_cast<int>(v));
        return sameName(text, textLength, info.text);
    };
    double estimate = 0.0;
    if (m_info->estimate(text, textLength, estimate)) {
        // Rising plain numbers: only the values around the estimate can
        // show the text; the lowest of them that does is the answer.
        if (!std::isfinite(estimate) || estimate < double(first) - 2.0 || estimate > double(last) + 2.0) {
            return Expression::RESULT_CANNOT_CONVERT;
        }
        // The range test above keeps llround within what it can represent. The window of two
        // values either side absorbs the rounding in the printed text, and is clipped to the
        // attribute's range.
        const int64_t centre = std::llround(estimate);
        for (int64_t v = centre - 2 < first ? first : centre - 2; v <= centre + 2 && v <= last; ++v) {
            if (shows(v)) {
                // Several values can share one text when the step is finer than the printed
                // digits. With step 0.01 and one decimal, "0.5" is estimated at 50 and first
                // matches at 48; the walk goes on below the window to the lowest match.
                while (v > first && shows(v - 1)) {
                    --v;
                }
                out = JVariant(static_cast<int>(v));
                return 0;
            }
        }
        return Expression::RESULT_CANNOT_CONVERT;
    }
    // Without an estimate each value's text is produced in turn, so the cost grows with the range;
    // going upwards makes the lowest match win.
    for (int64_t v = first; v <= last; ++v) {
        if (shows(v)) {
            out = JVariant(static_cast<int>(v));
            return 0;
        }
    }
    // Not found: nothing is set, and callers must not write.
    return Expression::RESULT_CANNOT_CONVERT;
}

unsigned FxExpression::toDegree(unsigned& degree, const JVariant& value, const Expression::PrmAttribute& attr) const
{
    // Set before the check, so the caller gets 0 rather than an old degree when there is no value
    // information.
    degree = 0;
    return m_info != nullptr ? DefaultExpression::toDegree(degree, value, attr) : FX_RESULT_NO_INFO;
}

unsigned FxExpression::fromDegree(JVariant& out, const unsigned& degree, const Expression::PrmAttribute& attr) const
{
    return m_info != nullptr ? DefaultExpression::fromDegree(out, degree, attr) : FX_RESULT_NO_INFO;
}

unsigned FxExpression::toRatio(unsigned& ratio, unsigned steps, const JVariant& value,
                               const Expression::PrmAttribute& attr) const
{
    ratio = 0;
    return m_info != nullptr ? DefaultExpression::toRatio(ratio, steps, value, attr) : FX_RESULT_NO_INFO;
}

unsigned FxExpression::fromRatio(JVariant& out, const unsigned& ratio, unsigned steps,
                                 const Expression::PrmAttribute& attr) const
{
    return m_info != nullptr ? DefaultExpression::fromRatio(out, ratio, steps, attr) : FX_RESULT_NO_INFO;
}

unsigned FxExpression::toIndicator(Expression::ColorFormat* colours, unsigned count, const JVariant& value) const
{
    return m_info != nullptr ? DefaultExpression::toIndicator(colours, count, value) : FX_RESULT_NO_INFO;
}

unsigned FxExpression::toColor(Expression::ColorFormat& colour, const JVariant& value) const
{
    return m_info != nullptr ? DefaultExpression::toColor(colour, value) : FX_RESULT_NO_INFO;
}

FxDelay2Expression::FxDelay2Expression(const IGetFxValueInfo* info, unsigned int coarseStep, unsigned int degree1,
                                       unsigned int degree2)
    : FxExpression(info, coarseStep, degree1, degree2)
{
}

unsigned FxDelay2Expression::incDec(JVariant& out, const JVariant& current, const Expression::PrmAttribute& attr,
                                    int count, unsigned speed, Expression::FinenessOption fineness) const
{
    if (m_info == nullptr) {
        return FX_RESULT_NO_INFO;
    }
    // Division by the grid drops the remainder before the count is added, so the result lands on a
    // multiple. Coarse, with a delta of 1, one step up from 12345 is (2 + 1) * 5000 = 15000, not
    // 17345.
    int64_t grid = fineness == Expression::FINENESS_FINE ? attr.step.toInt32() : 5000;
    // A step of 0 in the attribute would divide by zero below; 1 makes the grid every value.
    if (grid == 0) {
        grid = 1;
    }
    const int64_t moved =
        (int64_t(current.toInt32()) / grid + int64_t(count) * int64_t(speedToDelta(attr, speed, fineness))) * grid;
    return rounding(out, JVariant(static_cast<int>(clampToInt32(moved))), attr, fineness);
}

namespace {

// The expressions are function statics, so they outlive the call and a second fill adds the same
// objects again.
void fillCollection(Expression::ExpressionCollection& collection)
{
    static FxExpression e0(&getValueInfo_Step1, 0, 30, 330);
    static FxExpression e1(&getValueInfo_Step01, 0, 30, 330);
    static FxExpression e2(&getValueInfo_Step001, 0, 30, 330);
    static FxExpression e3(&getValueInfo_Frequency, 0, 30, 330);
    static FxExpression e4(&getValueInfo_Phase, 0, 30, 330);
    static FxExpression e5(&getValueInfo_Table1, 0, 30, 330);
    static FxExpression e6(&getValueInfo_Table2, 0, 30, 330);
    static FxExpression e7(&getValueInfo_Table3_EarlyRef, 0, 30, 330);
    static FxExpression e8(&getValueInfo_Table3_GateReverb, 0, 30, 330);
    static FxExpression e9(&getValueInfo_Table4, 0, 30, 330);
    static FxExpression e10(&getValueInfo_Table5, 0, 30, 330);
    static FxExpression e11(&getValueInfo_Table6, 0, 30, 330);
    static FxExpression e12(&getValueInfo_Table7, 0, 30, 330);
    static FxExpression e13(&getValueInfo_Table8, 0, 30, 330);
    static FxExpression e14(&getValueInfo_Table9, 0, 30, 330);
    static FxExpression e15(&getValueInfo_Step01, 10, 30, 330);
    static FxDelay2Expression e16(&getValueInfo_Step1, 5000, 30, 330);
    // The position in this array becomes the id that FxParamInfo::expression holds, so new entries
    // belong at the end. Ids 1 and 15 show the same texts and differ only in the coarse step.
    Expression::IExpression* all[] = {&e0, &e1, &e2, &e3, &e4, &e5, &e6, &e7, &e8,
                                      &e9, &e10, &e11, &e12, &e13, &e14, &e15, &e16};
    for (unsigned id = 0; id < sizeof(all) / sizeof(all[0]); ++id) {
        (void)collection.add(id, *all[id]);
    }
}

}  // namespace

Expression::ExpressionCollection& getFxExpressionCollection()
{
    static Expression::ExpressionCollection collection;
    static const bool filled = (fillCollection(collection), true);
    (void)filled;
    // The static above fills the collection once; this covers a collection that was emptied later,
    // which would otherwise leave the ids without expressions.
    if (collection.size() == 0) {
        fillCollection(collection);
    }
    return collection;
}

// ---------------------------------------------------------------- lookups

int getFxTypeIndex(const char* name)
{
    if (name == nullptr) {
        return -1;
    }
    for (unsigned i = 0; i < kFxTypeNum; ++i) {
        if (std::strncmp(kMasterList[i]->pluginName, name, kFxNameMax) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const FxTypeInfo* getFxTypeInfo(const char* name)
{
    return getFxTypeInfo(getFxTypeIndex(name));
}

const FxTypeInfo* getFxTypeInfo(int index)
{
    // Accepts the -1 of a failed getFxTypeIndex and answers null, so the overload by name needs no
    // check of its own.
    return index >= 0 && static_cast<unsigned>(index) < kFxTypeNum ? kMasterList[index] : nullptr;
}

// Works without a current type: the prefix selects the type by plug-in name, and an address
// without one is refused.
int getFxAddressInfo(const char* address)
{
    if (address == nullptr) {
        return -1;
    }
    const char* slash = slashOf(address);
    if (slash == nullptr) {
        return -1;
    }
    for (const FxTypeInfo* type : kMasterList) {
        if (sameName(address, static_cast<size_t>(slash - address), type->pluginName)) {
            for (unsigned i = 0; i < type->paramNum; ++i) {
                if (std::strncmp(type->params[i].name, slash + 1, kFxNameMax) == 0) {
                    return static_cast<int>(i);
                }
            }
            // The type was found but has no such parameter, so the remaining types are not tried.
            return -1;
        }
    }
    return -1;
}

const FxParamInfo* getFxAddressInfo(const char* name, unsigned int n)
{
    const FxTypeInfo* type = getFxTypeInfo(name);
    return type != nullptr && n < type->paramNum ? &type->params[n] : nullptr;
}

// ---------------------------------------------------------------- converter

const FxTypeInfo* FxAddressConverter::current() const
{
    return getFxTypeInfo(m_index);
}

unsigned int FxAddressConverter::changeFxType(const char* name)
{
    // An unknown name drops the previous type as well: the index becomes -1, and the lookups then
    // answer 0, -1 or null until a known name is set.
    m_index = getFxTypeIndex(name);
    return m_index < 0 ? 0x80000000u : 0;
}

const char* FxAddressConverter::fxType() const
{
    const FxTypeInfo* type = current();
    return type != nullptr ? type->pluginName : nullptr;
}

unsigned int FxAddressConverter::paramNum() const
{
    const FxTypeInfo* type = current();
    return type != nullptr ? type->paramNum : 0;
}

int FxAddressConverter::paramId(const char* address) const
{
    const FxTypeInfo* type = current();
    // The two numbers only label the soft assertions: 129 for a prefix naming another type, 149
    // for a record whose id is not its position.
    return type != nullptr ? idOf(*type, type->params, type->paramNum, address, 129, 149) : -1;
}

unsigned int FxAddressConverter::meterNum() const
{
    const FxTypeInfo* type = current();
    return type != nullptr ? type->meterNum : 0;
}

int FxAddressConverter::meterId(const char* address) const
{
    const FxTypeInfo* type = current();
    return type != nullptr ? idOf(*type, type->meters, type->meterNum, address, 197, 217) : -1;
}

const FxParamInfo* FxAddressConverter::addressInfo(int n) const
{
    const FxTypeInfo* type = current();
    // The lower bound lets the overload by address hand over a -1 from paramId unchecked and get
    // null.
    return type != nullptr && n >= 0 && static_cast<unsigned>(n) < type->paramNum ? &type->params[n] : nullptr;
}

const FxParamInfo* FxAddressConverter::addressInfo(const char* address) const
{
    return addressInfo(paramId(address));
}

const FxMeterInfo* FxAddressConverter::meterInfo(int n) const
{
    const FxTypeInfo* type = current();
    // With meterNum 0 no index passes the bound, so the null meters pointer is never indexed.
    return type != nullptr && n >= 0 && static_cast<unsigned>(n) < type->meterNum ? &type->meters[n] : nullptr;
}

const FxMeterInfo* FxAddressConverter::meterInfo(const char* address) const
{
    return meterInfo(meterId(address));
}

}  // namespace FXAPI
