/*
 * Reads, writes and converts the value of one parameter through its address. Plain values go
 * straight to the address, while text, ratio, degree and step forms pass through the expression
 * together with the cached attribute. Each value write ends in setValue. initialize has to succeed
 * first: until then the expression and attribute are null, and the conversions answer with an
 * empty string, 0 or kFailure. Result codes with the top bit set count as failures, with one
 * exception that converted makes.
 */
#include "InputList/PeelParameterAccessor.h"

#include <cstring>

namespace PEEL {

namespace {

// Indexed by the ModuleType value, so the order must follow the enum. An entry missing at the end
// would leave a null pointer, because the array size comes from MODTYPE_NUM.
const char* const kModuleNames[MODTYPE_NUM] = {"MODTYPE_NONE",   "MODTYPE_INPUT", "MODTYPE_STIN",  "MODTYPE_FXRTN",
                                               "MODTYPE_MIX",    "MODTYPE_STMIX", "MODTYPE_MATRIX", "MODTYPE_MONO",
                                               "MODTYPE_STEREO", "MODTYPE_DCA"};

// Same rule as above for ParameterType: PRMTYPE_LABEL_CATEGORY has the value 4 and is entry 4
// here. A name inserted in only one of the two places shifts every later one.
const char* const kParameterNames[PRMTYPE_NUM] = {
    "PRMTYPE_NONE",           "PRMTYPE_HA_GAIN",           "PRMTYPE_BUILDIN_HA_48V",   "PRMTYPE_SLOT_HA_48V",
    "PRMTYPE_LABEL_CATEGORY", "PRMTYPE_LABEL_NAME",        "PRMTYPE_LABEL_COLOR",      "PRMTYPE_LABEL_ICON",
    "PRMTYPE_PATCH_INPUT",    "PRMTYPE_INPUT_PHASE",       "PRMTYPE_INPUT_GAIN",       "PRMTYPE_DCA_ASSIGN",
    "PRMTYPE_PEQ_ON",         "PRMTYPE_PEQ_HPF_ON",        "PRMTYPE_PEQ_HPF_FREQ",     "PRMTYPE_PEQ_HPF_SLOPE",
    "PRMTYPE_PEQ_LPF_ON",     "PRMTYPE_PEQ_LPF_FREQ",      "PRMTYPE_PEQ_LPF_SLOPE",    "PRMTYPE_PEQ_BAND_L_TYPE",
    "PRMTYPE_PEQ_BAND_L_HPF_ON", "PRMTYPE_PEQ_BAND_L_FREQ", "PRMTYPE_PEQ_BAND_L_GAIN", "PRMTYPE_PEQ_BAND_L_Q",
    "PRMTYPE_PEQ_BAND_M_TYPE", "PRMTYPE_PEQ_BAND_M_FREQ",  "PRMTYPE_PEQ_BAND_M_GAIN",  "PRMTYPE_PEQ_BAND_M_Q",
    "PRMTYPE_PEQ_BAND_H_TYPE", "PRMTYPE_PEQ_BAND_H_LPF_ON", "PRMTYPE_PEQ_BAND_H_FREQ", "PRMTYPE_PEQ_BAND_H_GAIN",
    "PRMTYPE_PEQ_BAND_H_Q",   "PRMTYPE_GEQ_ON",            "PRMTYPE_GEQ_LRLINK",       "PRMTYPE_GEQ_BAND_GAIN",
    "PRMTYPE_GATE_ON",        "PRMTYPE_GATE_TYPE",         "PRMTYPE_GATE_THRESHOLD",   "PRMTYPE_GATE_ATTACK",
    "PRMTYPE_GATE_RANGE",     "PRMTYPE_GATE_HOLD",         "PRMTYPE_GATE_DECAY",       "PRMTYPE_COMP_ON",
    "PRMTYPE_COMP_TYPE",      "PRMTYPE_COMP_THRESHOLD",    "PRMTYPE_COMP_ATTACK",      "PRMTYPE_COMP_RELEASE",
    "PRMTYPE_COMP_RATIO",     "PRMTYPE_COMP_KNEE",         "PRMTYPE_COMP_GAIN",        "PRMTYPE_TO_MIX_LEVEL",
    "PRMTYPE_TO_MIX_PAN",     "PRMTYPE_TO_MIX_ON",         "PRMTYPE_TO_MIX_PRE",       "PRMTYPE_TO_FX_LEVEL",
    "PRMTYPE_TO_FX_ON",       "PRMTYPE_TO_FX_PRE",         "PRMTYPE_TO_MONO_LEVEL",    "PRMTYPE_TO_MONO_ON",
    "PRMTYPE_TO_STEREO_PAN",  "PRMTYPE_FADER_LEVEL",       "PRMTYPE_FADER_ON",         "PRMTYPE_OUTPUT_BALANCE",
    "PRMTYPE_OUTPUT_PHASE",   "PRMTYPE_OUTPUT_GAIN",       "PRMTYPE_PATCH_OUTPUT",     "PRMTYPE_STEREO_LINK",
    "PRMTYPE_HA_CONTROL",     "PRMTYPE_HA_ENABLE"};

const unsigned int kOutOfRange = 0x80000005u;

// Lets kOutOfRange through although its top bit is set, so setText and incDec still write the
// value the expression produced. 0x80000005 passes, 0x80000000 does not. setRatio and setDegree
// use the strict test instead.
bool converted(unsigned int result)
{
    return (result & 0x80000000u) == 0 || result == kOutOfRange;
}

} // namespace

const char* moduleTypeToString(ModuleType type)
{
    // The enum is unsigned, so one comparison covers every bad value; MODTYPE_NUM itself gives
    // "UNKNOWN".
    return type < MODTYPE_NUM ? kModuleNames[type] : "UNKNOWN";
}

const char* parameterTypeToString(ParameterType type)
{
    return type < PRMTYPE_NUM ? kParameterNames[type] : "UNKNOWN";
}

// With both positions at -1 no level can be aimed: index answers 0 and setIndex fails.
ParameterAccessor::ParameterAccessor()
    : m_expression(nullptr),
      m_attribute(nullptr),
      m_moduleType(MODTYPE_NONE),
      m_parameterType(PRMTYPE_NONE),
      m_depth(0),
      m_indexPos0(-1),
      m_indexPos1(-1)
{
}

ParameterAccessor::~ParameterAccessor() = default;

// Assigns the address but only keeps the pointers to the expression and the attribute, which must
// outlive this accessor and its copies. The two type numbers are cast unchecked. With a null
// argument nothing is changed.
unsigned int ParameterAccessor::initialize(MMSFUNC::MMSAddress* address, Expression::IExpression* expression,
                                           Expression::PrmAttribute* attribute, unsigned int moduleType,
                                           unsigned int parameterType, int indexPos0, int indexPos1)
{
    if (address == nullptr || expression == nullptr || attribute == nullptr) {
        return kFailure;
    }
    m_address = *address;
    m_expression = expression;
    m_attribute = attribute;
    m_moduleType = static_cast<ModuleType>(moduleType);
    m_parameterType = static_cast<ParameterType>(parameterType);
    m_indexPos0 = indexPos0;
    m_indexPos1 = indexPos1;
    // Counts the used positions: (1, -1) gives depth 1 and (0, 1) gives 2. Callers fill indexPos0
    // first, since isValidIndex compares the level with this count.
    m_depth = (indexPos0 >= 0 ? 1u : 0u) + (indexPos1 >= 0 ? 1u : 0u);
    return 0;
}

// Accessors of the same parameter aimed at different channels are unequal, because the channel
// indices are compared too. The level counts are compared before the memcmp calls, so neither
// vector is read past its end. Expression and attribute are compared by pointer, not by content.
bool ParameterAccessor::isEqual(const ParameterAccessor& other) const
{
    const unsigned int levels = m_address.vectorLen();
    return m_moduleType == other.m_moduleType && m_parameterType == other.m_parameterType &&
           levels == other.m_address.vectorLen() &&
           std::memcmp(m_address.chVector(), other.m_address.chVector(), levels * sizeof(unsigned int)) == 0 &&
           std::memcmp(m_address.addrVector(), other.m_address.addrVector(), levels * sizeof(unsigned int)) == 0 &&
           m_depth == other.m_depth && m_indexPos0 == other.m_indexPos0 && m_indexPos1 == other.m_indexPos1 &&
           m_expression == other.m_expression && m_attribute == other.m_attribute;
}

// Translates the caller's index level into a position in the address. With positions (1, -1),
// level 0 is address position 1 and level 1 has none, which gives -1.
int ParameterAccessor::toMMSAddressPos(unsigned int level) const
{
    return level == 0 ? m_indexPos0 : level == 1 ? m_indexPos1 : -1;
}

// A missing level also reads as 0, so the answer alone does not show whether the level exists;
// depth does.
unsigned int ParameterAccessor::index(unsigned int level) const
{
    const int pos = toMMSAddressPos(level);
    return pos < 0 ? 0 : m_address.getCh(static_cast<unsigned int>(pos));
}

unsigned int ParameterAccessor::setIndex(unsigned int index, unsigned int level)
{
    const int pos = toMMSAddressPos(level);
    if (pos < 0) {
        return kFailure;
    }
    // Any nonzero answer from the address becomes kFailure, not just one with the top bit set.
    return m_address.setCh(static_cast<unsigned int>(pos), index) == 0 ? 0 : kFailure;
}

unsigned int ParameterAccessor::indexMax(unsigned int level) const
{
    const int pos = toMMSAddressPos(level);
    return pos < 0 ? 0 : m_address.getChMax(static_cast<unsigned int>(pos));
}

bool ParameterAccessor::isValidIndex(unsigned int index, unsigned int level) const
{
    // indexMax is an inclusive limit. The depth test is needed because a missing level has the
    // maximum 0, and index 0 would otherwise pass for it.
    return level < m_depth && index <= indexMax(level);
}

unsigned int ParameterAccessor::valueType() const
{
    // Starts at 0 and the result of getType is ignored, so an address that leaves the code
    // untouched is reported as type 0.
    unsigned int code = 0;
    (void)m_address.getType(code);
    // Folds several address codes into one class: 0x101, 0x102 and 0x104 all become 2. A code not
    // listed becomes 7.
    switch (code) {
    case 0:
        return 0;
    case 0x001:
    case 0x002:
    case 0x004:
        return 1;
    case 0x101:
    case 0x102:
    case 0x104:
        return 2;
    case 0x304:
        return 3;
    case 0x201:
        return 5;
    default:
        return 7;
    }
}

JVariant ParameterAccessor::value() const
{
    JVariant result;
    // A failed read gives a fresh empty variant, so nothing the call may have left in result gets
    // out.
    if ((m_address.getValue(result) & 0x80000000u) != 0) {
        return JVariant();
    }
    return result;
}

std::string ParameterAccessor::valueString() const
{
    // The variant is kept in a local so that a pointer into it stays valid until the string is
    // built.
    const JVariant held = value();
    const char* text = held.toString();
    return text != nullptr ? std::string(text) : std::string();
}

JVariant ParameterAccessor::defaultValue() const
{
    JVariant result;
    if ((m_address.getDefault(result) & 0x80000000u) != 0) {
        return JVariant();
    }
    return result;
}

unsigned int ParameterAccessor::setValue(const JVariant& value)
{
    return m_address.setValue(value, 0, 1, 0, 0);
}

unsigned int ParameterAccessor::setValueString(const std::string& text)
{
    return setValue(JVariant(text.c_str(), static_cast<unsigned int>(text.size())));
}

unsigned int ParameterAccessor::setDefault()
{
    return setValue(defaultValue());
}

unsigned int ParameterAccessor::setMinimum()
{
    // The limits come from the cached attribute, so these setters need no expression.
    return m_attribute != nullptr ? setValue(m_attribute->minimum) : kFailure;
}

unsigned int ParameterAccessor::setMaximum()
{
    return m_attribute != nullptr ? setValue(m_attribute->maximum) : kFailure;
}

unsigned int ParameterAccessor::setNominal()
{
    return m_attribute != nullptr ? setValue(m_attribute->nominal) : kFailure;
}

// Returns an empty string both for a failed conversion and for a value whose text is empty.
std::string ParameterAccessor::text(unsigned short flags) const
{
    if (m_expression == nullptr || m_attribute == nullptr) {
        return std::string();
    }
    char buffer[128] = {0};
    unsigned int length = 0;
    if ((m_expression->toText(buffer, length, sizeof(buffer), value(), *m_attribute, flags) & 0x80000000u) != 0) {
        return std::string();
    }
    // Forces an end on the text whatever the expression wrote, so at most 127 characters are
    // returned.
    buffer[sizeof(buffer) - 1] = '\0';
    return std::string(buffer);
}

unsigned int ParameterAccessor::setText(const std::string& text)
{
    if (m_expression == nullptr || m_attribute == nullptr) {
        return kFailure;
    }
    JVariant out;
    const unsigned int result =
        m_expression->fromText(out, text.c_str(), static_cast<unsigned int>(text.size()), *m_attribute);
    // An out-of-range entry is not refused: the value that fromText left in out is written. Any
    // other failure writes nothing.
    return converted(result) ? setValue(out) : kFailure;
}

// Hands count to the expression unchanged. A failure reads as 0, just like a true ratio of 0.
unsigned int ParameterAccessor::ratio(unsigned int count) const
{
    unsigned int result = 0;
    if (m_expression == nullptr || m_attribute == nullptr ||
        (m_expression->toRatio(result, count, value(), *m_attribute) & 0x80000000u) != 0) {
        return 0;
    }
    return result;
}

// The count should be the one given to ratio, as the expression needs it to interpret the number.
// Nothing is written when the conversion fails.
unsigned int ParameterAccessor::setRatio(unsigned int ratio, unsigned int count)
{
    JVariant out;
    if (m_expression == nullptr || m_attribute == nullptr ||
        (m_expression->fromRatio(out, ratio, count, *m_attribute) & 0x80000000u) != 0) {
        return kFailure;
    }
    return setValue(out);
}

unsigned int ParameterAccessor::degree() const
{
    unsigned int result = 0;
    if (m_expression == nullptr || m_attribute == nullptr ||
        (m_expression->toDegree(result, value(), *m_attribute) & 0x80000000u) != 0) {
        return 0;
    }
    return result;
}

unsigned int ParameterAccessor::setDegree(int degree)
{
    JVariant out;
    const unsigned int asked = static_cast<unsigned int>(degree);
    if (m_expression == nullptr || m_attribute == nullptr ||
        (m_expression->fromDegree(out, asked, *m_attribute) & 0x80000000u) != 0) {
        return kFailure;
    }
    return setValue(out);
}

// Moves the value by clicks: the expression computes the next value from the current one, the
// nominal stop may replace it, and the result is written. An out-of-range step is accepted, so the
// value the expression gave for it is still written.
unsigned int ParameterAccessor::incDec(int clicks, unsigned int speed, Fineness fineness)
{
    if (m_expression == nullptr || m_attribute == nullptr) {
        return kFailure;
    }
    const JVariant current = value();
    JVariant next;
    if (!converted(m_expression->incDec(next, current, *m_attribute, clicks, speed, fineness))) {
        return kFailure;
    }
    JVariant nominal;
    // The address is asked only whether a nominal value exists; the number compared below comes
    // from the cached attribute. Without one, the step is written as computed.
    if ((m_address.getNominal(nominal) & 0x80000000u) == 0) {
        // A step that would cross the nominal value stops on it.
        const int c = current.toInt32();
        const int n = m_attribute->nominal.toInt32();
        const int v = next.toInt32();
        // With nominal 0, a step from -5 to 3 is written as 0. The next step starts on 0, where
        // neither side of the test holds, so it moves on freely.
        if ((c < n && v > n) || (c > n && v < n)) {
            next = JVariant(n);
        }
    }
    return setValue(next);
}

} // namespace PEEL
