/*
 * Presents an MMS address object as model data, translating its calls, type codes and errors into
 * those of the framework. The operations that read or write data first ask ready(), and without a
 * usable address they report an error with a neutral result: the integer 0, a scale of 1, or a
 * null text. When the address is usable, the call goes to m_Address. Error handling differs: value
 * passes on the code of the read, while the attribute getters report 0 once ready() has succeeded.
 */
#include "ModelFramework/mmsf_ModelDataAdapter.h"

#include <new>

#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

using namespace ModelFramework;

namespace {

// Reads that cannot be made answer the integer 0.
const JVariant kZero(0);

// The code pointer is optional throughout, so null means that the caller does not want it.
void setCode(unsigned int* code, unsigned int value)
{
    if (code != nullptr) {
        *code = value;
    }
}

} // namespace

unsigned int ModelDataAdapter::state() const
{
    // Tests the address directly and gives a state instead of an error, so it can be asked at any
    // time.
    return m_Address != nullptr && m_Address->isValid() ? STATE_PARAMETER : STATE_INVALID;
}

bool ModelDataAdapter::isUserLevelPermitted(unsigned char origin) const
{
    // Without an address nothing is restricted; otherwise the address decides, even if it is not
    // valid.
    return m_Address == nullptr || m_Address->isUserLevelPermitted(origin);
}

unsigned int ModelDataAdapter::valueType(unsigned int* code) const
{
    if (!ready()) {
        setCode(code, ERR_NOMODEL);
        return VALUETYPE_TYPE0;
    }
    unsigned int type = 0;
    (void)m_Address->getType(type);
    bool known = false;
    const unsigned int mask = valueTypeMask(type, &known);
    // A type code that valueTypeMask does not know is reported as ERR_NOMODEL, although the mask
    // is still returned.
    setCode(code, known ? 0 : ERR_NOMODEL);
    return mask;
}

const char* ModelDataAdapter::address(unsigned int* code) const
{
    if (!ready()) {
        setCode(code, ERR_NOMODEL);
        return nullptr;
    }
    setCode(code, 0);
    const unsigned int size = m_Address->getAddressBuffSize();
    if (size != 0) {
        // The text is fetched into a local buffer and then kept in m_Text, because the returned
        // pointer must outlive this call. It stays good until a later call assigns m_Text again.
        std::string buffer(size, '\0');
        if (m_Address->getAddress(&buffer[0], size) == 0) {
            // Assigning through c_str() stops at the first null, so a 16-byte buffer holding "A1"
            // gives a text of length 2 and not 16.
            m_Text = buffer.c_str();
        }
    }
    return m_Text.c_str();
}

size_t ModelDataAdapter::addressSize(unsigned int* code) const
{
    const char* text = address(code);
    // Counts the characters without the terminating null, and gives 0 when address returned null.
    return text != nullptr ? std::char_traits<char>::length(text) : 0;
}

unsigned int ModelDataAdapter::chVector(std::vector<unsigned int>& out) const
{
    out.clear();
    if (!ready()) {
        return 0x80000000u;
    }
    // One entry per level, from the outermost index 0 up to vectorLen() - 1, so the position in
    // out is the level.
    for (unsigned int level = 0; level < m_Address->vectorLen(); ++level) {
        out.push_back(m_Address->getCh(level));
    }
    return 0;
}

unsigned int ModelDataAdapter::setValue(const JVariant& value, unsigned char origin)
{
    if (!ready()) {
        return ERR_NOMODEL;
    }
    // Any failure of the write is reported as ERR_NOMODEL; the address's own code is not passed
    // on.
    return isERR(m_Address->setValue(value, origin, 1, 0, 0)) ? ERR_NOMODEL : 0;
}

JVariant ModelDataAdapter::value(bool clearMark, unsigned char* changed, unsigned int* code) const
{
    if (!ready()) {
        setCode(code, ERR_NOMODEL);
        return kZero;
    }
    JVariant result;
    // The code of getValue goes to the caller unchanged, and result is returned whether or not the
    // read succeeded.
    setCode(code, m_Address->getValue(result, changed, clearMark ? 1 : 0, 0));
    return result;
}

// Runs read only after ready() has succeeded, so the lambdas below use m_Address without a test of
// their own.
template <typename Read>
JVariant ModelDataAdapter::readAttribute(unsigned int* code, Read read) const
{
    if (!ready()) {
        setCode(code, ERR_NOMODEL);
        return kZero;
    }
    setCode(code, 0);
    return read();
}

JVariant ModelDataAdapter::defaultValue(unsigned int* code) const
{
    // The null argument means that no code is collected from the getter; the caller sees the 0 set
    // by readAttribute.
    return readAttribute(code, [&] { return m_Address->getDefault(static_cast<unsigned int*>(nullptr)); });
}

JVariant ModelDataAdapter::nominalValue(unsigned int* code) const
{
    return readAttribute(code, [&] { return m_Address->getNominal(static_cast<unsigned int*>(nullptr)); });
}

JVariant ModelDataAdapter::minimumValue(unsigned int* code) const
{
    return readAttribute(code, [&] { return m_Address->getMinimum(static_cast<unsigned int*>(nullptr)); });
}

JVariant ModelDataAdapter::maximumValue(unsigned int* code) const
{
    return readAttribute(code, [&] { return m_Address->getMaximum(static_cast<unsigned int*>(nullptr)); });
}

JVariant ModelDataAdapter::stepValue(unsigned int* code) const
{
    return readAttribute(code, [&] { return m_Address->getStep(static_cast<unsigned int*>(nullptr)); });
}

unsigned int ModelDataAdapter::scalingValue(unsigned int* code) const
{
    if (!ready()) {
        setCode(code, ERR_NOMODEL);
        return 1;
    }
    setCode(code, 0);
    // Preset to 1 so that a getScale that writes nothing still leaves a factor without effect.
    unsigned int scale = 1;
    (void)m_Address->getScale(scale);
    return scale;
}

unsigned int ModelDataAdapter::kind(unsigned int* code) const
{
    if (!ready()) {
        setCode(code, ERR_NOMODEL);
        return 0;
    }
    setCode(code, 0);
    // Preset to 0, the same answer as without a usable address; only the code tells the two apart.
    unsigned int kind = 0;
    (void)m_Address->getKind(kind);
    return kind;
}

} // namespace MMSFUNC
