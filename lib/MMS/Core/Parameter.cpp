/*
 * Describes one typed parameter node, scalar or array: its attributes, its place in the shared
 * memory areas, and how its elements are read, checked, written and imported. The node holds no
 * values itself. The layout step must run first: setMemAddrInfo advances running totals and
 * records this node's offsets, which later calls add to the base pointers passed in. In setPrm a
 * value goes through address check, limits, step rounding and write, and a write that changed the
 * stored form raises the dirty flag, the notification and the set tag.
 */
#include "MMS/Core/Parameter.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/ISetChecker.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/SetOrderNotifyWrapper.h"
#include "MMS/Core/StringConverter.h"
#include "MMS/Core/StringMemoryFactory.h"
#include "MMS/Core/TaskItemList.h"
#include "jlib/JVariant.h"

namespace MMS {

// Nodes are copied byte for byte into a node pool.
static_assert(std::is_trivially_copyable<Parameter>::value, "Parameter must stay a plain record");

namespace {

// A null address counts as depth 0, so it matches a node that is itself asked about at depth 0.
unsigned int addressDepth(const T_FAST_ADDRESS* address)
{
    return address == nullptr ? 0u : address->depth;
}

// JVariant results (0x10000 success) in this store's codes.
unsigned int fromVariantResult(unsigned int r)
{
    // The top bit marks a failure, so 0x10000 and other codes without it become MMS_OK. Failures
    // other than lack of memory are folded into MMS_E_PARAM.
    if ((r & 0x80000000u) == 0) {
        return MMS_OK;
    }
    return r == JVariant::kErrorNoMemory ? MMS_E_NOMEM : MMS_E_PARAM;
}

// Attribute cells hold raw 32-bit patterns. Copying the bytes reads the pattern as a float without
// a numeric conversion: 0x3F800000 gives 1.0, not 1065353216.0.
float cellFloat(unsigned int bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

// The inverse of cellFloat, used when a float attribute goes into a cell.
unsigned int floatBits(float f)
{
    unsigned int bits;
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}

bool isFloatNaN(const JVariant& value)
{
    // The type is tested first so that integers and text are not converted just to be asked about
    // NaN.
    if (value.getType() != JVariant::TYPE_FLOAT) {
        return false;
    }
    return std::isnan(value.toFloat());
}

static_assert(MMS_CLASS_SIGNED == 1 && MMS_CLASS_UNSIGNED == 2 && MMS_CLASS_FLOAT == 3 && MMS_CLASS_STRING == 0,
              "classOf answers the class codes of the tag information");

// Limits of a type when its attribute is not set (the step mend keeps
// rounded values inside them).
int64_t typeMinimum(unsigned int type)
{
    // The unsigned types and the bit type share the default branch, with 0 as their lower bound.
    switch (type) {
    case MMS_TYPE_INT8:
        return INT8_MIN;
    case MMS_TYPE_INT16:
        return INT16_MIN;
    case MMS_TYPE_INT32:
        return INT32_MIN;
    default:
        return 0;
    }
}

int64_t typeMaximum(unsigned int type)
{
    switch (type) {
    case MMS_TYPE_INT8:
        return INT8_MAX;
    case MMS_TYPE_INT16:
        return INT16_MAX;
    case MMS_TYPE_INT32:
        return INT32_MAX;
    case MMS_TYPE_BIT:
        return 1;
    case MMS_TYPE_UINT8:
        return UINT8_MAX;
    case MMS_TYPE_UINT16:
        return UINT16_MAX;
    default:
        return UINT32_MAX;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction, allocation

bool Parameter::isValidType(unsigned int type)
{
    switch (type) {
    case MMS_TYPE_INT8:
    case MMS_TYPE_INT16:
    case MMS_TYPE_INT32:
    case MMS_TYPE_BIT:
    case MMS_TYPE_UINT8:
    case MMS_TYPE_UINT16:
    case MMS_TYPE_UINT32:
    case MMS_TYPE_STRING:
    case MMS_TYPE_FLOAT:
        return true;
    default:
        return false;
    }
}

// Reports through result, since a constructor returns nothing: failure is stored first and
// replaced by MMS_OK at the very end, so an early return leaves the failure standing. With a null
// result the name stays empty and no attribute is applied.
Parameter::Parameter(unsigned int* result, const char* name, unsigned int arraySize, unsigned int type,
                     const JVariant* minimum, const JVariant* maximum, const JVariant* def, const JVariant* step,
                     const JVariant* nominal, unsigned int unitOffset, unsigned int unitSize, unsigned int scaling,
                     unsigned int kind)
    : m_ArraySize(arraySize),
      m_Type(type),
      m_Min{0},
      m_Max{0},
      m_Def{0},
      m_Step{0},
      m_Nominal{0},
      m_UnitOffset(unitOffset),
      m_UnitSize(unitSize),
      m_Scaling(scaling),
      m_Kind(kind),
      m_AttribFlags(0),
      m_ParamMemAddr{0, 0},
      m_SerNumMemAddr{0, 0},
      m_DirtyFlagMemAddr{0, 0},
      m_TagInfoMemAddr{0, 0},
      m_ScalarInfoMemAddr{0, 0},
      m_BitOffset(0)
{
    // Cleared before the early returns, so that getNodeName copies defined bytes even from a node
    // whose construction failed.
    std::memset(m_Name, 0, sizeof(m_Name));
    if (result == nullptr) {
        return;
    }
    *result = MMS_E_INTERNAL;
    if (name == nullptr || mmsFailed(StringConverter::nodeNameCopy(m_Name, name))) {
        return;
    }
    // An array has 1 to 65535 elements; a scalar is an array of one. Other methods rely on the
    // size not being 0, for example when they compute the last element as size minus one.
    if (arraySize == 0 || arraySize > 65535u || !isValidType(type)) {
        return;
    }
    if (m_Scaling == 0) {
        m_Scaling = 1;
    }
    // A refused attribute simply stays unset.
    setPrmMin(minimum);
    // The order matters: minimum, maximum and default are compared with the ones set before them.
    // With minimum 0, maximum 100 and default 150, the limits are kept, the default is refused and
    // stays unset, and construction still succeeds.
    setPrmMax(maximum);
    setPrmDef(def);
    setPrmStep(step);
    setPrmNominal(nominal);
    *result = MMS_OK;
}

// The node deletes itself, so it must have been created with new, must not be a copy inside a node
// pool, and must not be touched after the call.
unsigned int Parameter::release()
{
    delete this;
    return MMS_OK;
}

// The node owns no block besides itself, so there is nothing to give back to the wrapper.
unsigned int Parameter::releaseItems(SharedMemWrapper* /*wrapper*/)
{
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Attribute cells

unsigned int Parameter::dataRangeCheck(const JVariant& value) const
{
    // Tests whether the value fits the data type; minimum and maximum are not looked at here. For
    // an INT8, 200 converts to an integer but fails the bounds, so the answer is MMS_E_PARAM.
    bool ok = false;
    switch (m_Type) {
    case MMS_TYPE_INT8: {
        const int v = value.toInt32(&ok);
        return ok && v >= INT8_MIN && v <= INT8_MAX ? MMS_OK : MMS_E_PARAM;
    }
    case MMS_TYPE_INT16: {
        const int v = value.toInt32(&ok);
        return ok && v >= INT16_MIN && v <= INT16_MAX ? MMS_OK : MMS_E_PARAM;
    }
    case MMS_TYPE_INT32:
        // The conversion is itself the range check, because the target has the same width as the
        // type.
        value.toInt32(&ok);
        return ok ? MMS_OK : MMS_E_PARAM;
    case MMS_TYPE_BIT: {
        const unsigned int v = value.toUInt32(&ok);
        return ok && v <= 1u ? MMS_OK : MMS_E_PARAM;
    }
    case MMS_TYPE_UINT8: {
        const unsigned int v = value.toUInt32(&ok);
        return ok && v <= UINT8_MAX ? MMS_OK : MMS_E_PARAM;
    }
    case MMS_TYPE_UINT16: {
        const unsigned int v = value.toUInt32(&ok);
        return ok && v <= UINT16_MAX ? MMS_OK : MMS_E_PARAM;
    }
    case MMS_TYPE_UINT32:
        value.toUInt32(&ok);
        return ok ? MMS_OK : MMS_E_PARAM;
    case MMS_TYPE_FLOAT: {
        // NaN fails both comparisons and infinity lies beyond FLT_MAX, so neither can become an
        // attribute of a float parameter.
        const float v = value.toFloat(&ok);
        return ok && v >= -FLT_MAX && v <= FLT_MAX ? MMS_OK : MMS_E_PARAM;
    }
    case MMS_TYPE_STRING:
        return MMS_OK;
    default:
        return MMS_E_PARAM;
    }
}

// Packs a variant into an attribute cell, in the form of this parameter's class. A failed
// conversion leaves the cell untouched. A signed -5 is held as 0xFFFFFFFB, so a cell can be
// understood only together with the class.
unsigned int Parameter::getJVariant(PrmPrivate* cell, const JVariant& value) const
{
    if (cell == nullptr) {
        return MMS_E_PARAM;
    }
    bool ok = false;
    switch (classOf()) {
    case MMS_CLASS_SIGNED: {
        const int v = value.toInt32(&ok);
        if (ok) {
            cell->bits = static_cast<unsigned int>(v);
        }
        break;
    }
    case MMS_CLASS_FLOAT: {
        const float v = value.toFloat(&ok);
        if (ok) {
            cell->bits = floatBits(v);
        }
        break;
    }
    // Strings come here too: their cells hold a size or a pool offset, both plain unsigned
    // numbers.
    default: {
        const unsigned int v = value.toUInt32(&ok);
        if (ok) {
            cell->bits = v;
        }
        break;
    }
    }
    return ok ? MMS_OK : MMS_E_PARAM;
}

// Unpacks a cell by the same class rule getJVariant used to fill it, so 0xFFFFFFFB comes back as
// -5 for a signed parameter and as 4294967291 for an unsigned one.
unsigned int Parameter::setJVariant(JVariant* out, const PrmPrivate& cell) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    unsigned int r = 0;
    switch (classOf()) {
    case MMS_CLASS_SIGNED:
        r = out->setInt32(static_cast<int>(cell.bits));
        break;
    case MMS_CLASS_FLOAT:
        r = out->setFloat(cellFloat(cell.bits));
        break;
    default:
        r = out->setUInt32(cell.bits);
        break;
    }
    return fromVariantResult(r);
}

// Orders the value against the cell: 1 when the value is greater, -1 when it is smaller, 0 when
// equal. A value of 7 against a cell of 10 gives -1. Callers must test the returned status before
// the order, because result is also written when the conversion failed.
unsigned int Parameter::dataTypeCompare(int* result, const JVariant& value, const PrmPrivate& cell) const
{
    if (result == nullptr) {
        return MMS_E_PARAM;
    }
    bool ok = false;
    switch (classOf()) {
    case MMS_CLASS_SIGNED: {
        const int v = value.toInt32(&ok);
        const int c = static_cast<int>(cell.bits);
        *result = v > c ? 1 : (v < c ? -1 : 0);
        break;
    }
    case MMS_CLASS_UNSIGNED: {
        const unsigned int v = value.toUInt32(&ok);
        *result = v > cell.bits ? 1 : (v < cell.bits ? -1 : 0);
        break;
    }
    case MMS_CLASS_FLOAT: {
        const float v = value.toFloat(&ok);
        const float c = cellFloat(cell.bits);
        *result = v > c ? 1 : (v < c ? -1 : 0);
        break;
    }
    // Strings have no order here and count as equal.
    default:
        ok = true;
        *result = 0;
        break;
    }
    return ok ? MMS_OK : MMS_E_PARAM;
}

// A missing value, or a string parameter, is accepted and sets nothing. The minimum must fit the
// type and must not lie above a maximum or default that is already set; being equal is allowed.
unsigned int Parameter::setPrmMin(const JVariant* value)
{
    if (value == nullptr || m_Type == MMS_TYPE_STRING) {
        return MMS_OK;
    }
    PrmPrivate cell{0};
    if (mmsFailed(dataRangeCheck(*value)) || mmsFailed(getJVariant(&cell, *value))) {
        return MMS_E_PARAM;
    }
    int cmp = 0;
    if (hasAttrib(ATTR_MAX) && (mmsFailed(dataTypeCompare(&cmp, *value, m_Max)) || cmp > 0)) {
        return MMS_E_PARAM;
    }
    if (hasAttrib(ATTR_DEF) && (mmsFailed(dataTypeCompare(&cmp, *value, m_Def)) || cmp > 0)) {
        return MMS_E_PARAM;
    }
    // The cell is taken over after the last check, so a refused value leaves the former minimum
    // and its flag as they were.
    m_Min = cell;
    m_AttribFlags |= ATTR_MIN;
    return MMS_OK;
}

// For numbers this mirrors setPrmMin. For strings the maximum has another meaning: it is the
// length limit that the string reads and writes use.
unsigned int Parameter::setPrmMax(const JVariant* value)
{
    if (m_Type == MMS_TYPE_STRING) {
        // The string size.
        PrmPrivate cell{0};
        // A null value is no error for a string. The cell stays 0 and the flag is still set, which
        // gives a string that can hold just the empty text.
        if (value != nullptr && mmsFailed(getJVariant(&cell, *value))) {
            return MMS_E_PARAM;
        }
        m_Max = cell;
        m_AttribFlags |= ATTR_MAX;
        return MMS_OK;
    }
    if (value == nullptr) {
        return MMS_OK;
    }
    PrmPrivate cell{0};
    if (mmsFailed(dataRangeCheck(*value)) || mmsFailed(getJVariant(&cell, *value))) {
        return MMS_E_PARAM;
    }
    int cmp = 0;
    // The new maximum may not fall below the minimum or the default. With default 20, a maximum of
    // 10 is refused, so the default stays inside the limits whichever attribute is set last.
    if (hasAttrib(ATTR_MIN) && (mmsFailed(dataTypeCompare(&cmp, *value, m_Min)) || cmp < 0)) {
        return MMS_E_PARAM;
    }
    if (hasAttrib(ATTR_DEF) && (mmsFailed(dataTypeCompare(&cmp, *value, m_Def)) || cmp < 0)) {
        return MMS_E_PARAM;
    }
    m_Max = cell;
    m_AttribFlags |= ATTR_MAX;
    return MMS_OK;
}

// A numeric default must fit the type and lie inside whatever limits are set. setDefaultPrms
// depends on this, because it writes the default without a limit check of its own.
unsigned int Parameter::setPrmDef(const JVariant* value)
{
    if (value == nullptr) {
        return MMS_OK;
    }
    PrmPrivate cell{0};
    if (m_Type == MMS_TYPE_STRING) {
        // The offset of the default text in the string pool.
        if (mmsFailed(getJVariant(&cell, *value))) {
            return MMS_E_PARAM;
        }
        m_Def = cell;
        m_AttribFlags |= ATTR_DEF;
        return MMS_OK;
    }
    if (mmsFailed(dataRangeCheck(*value)) || mmsFailed(getJVariant(&cell, *value))) {
        return MMS_E_PARAM;
    }
    int cmp = 0;
    if (hasAttrib(ATTR_MIN) && (mmsFailed(dataTypeCompare(&cmp, *value, m_Min)) || cmp < 0)) {
        return MMS_E_PARAM;
    }
    if (hasAttrib(ATTR_MAX) && (mmsFailed(dataTypeCompare(&cmp, *value, m_Max)) || cmp > 0)) {
        return MMS_E_PARAM;
    }
    m_Def = cell;
    m_AttribFlags |= ATTR_DEF;
    return MMS_OK;
}

// The step is the spacing of the grid that roundChecker and roundInteger round to. It must be
// greater than zero, and a bit, which has just two values, cannot have one.
unsigned int Parameter::setPrmStep(const JVariant* value)
{
    if (value == nullptr || m_Type == MMS_TYPE_STRING) {
        return MMS_OK;
    }
    if (m_Type == MMS_TYPE_BIT) {
        return MMS_E_PARAM;
    }
    PrmPrivate cell{0};
    if (mmsFailed(dataRangeCheck(*value)) || mmsFailed(getJVariant(&cell, *value))) {
        return MMS_E_PARAM;
    }
    if (classOf() == MMS_CLASS_FLOAT) {
        if (!(cellFloat(cell.bits) > 0.0f)) {
            return MMS_E_PARAM;
        }
    } else {
        // Integer parameters insist on a real integer variant, so a float 5.0 or the text "5" is
        // refused as a step even if it would convert. Zero is refused because it gives no grid.
        const int kind = value->getType();
        if ((kind != JVariant::TYPE_INT32 && kind != JVariant::TYPE_UINT32) || value->toUInt32() == 0) {
            return MMS_E_PARAM;
        }
    }
    m_Step = cell;
    m_AttribFlags |= ATTR_STEP;
    return MMS_OK;
}

// The nominal is checked against the data type, but not against minimum, maximum or default. For a
// string it is a pool offset, like the default.
unsigned int Parameter::setPrmNominal(const JVariant* value)
{
    if (value == nullptr) {
        return MMS_OK;
    }
    PrmPrivate cell{0};
    if (mmsFailed(dataRangeCheck(*value)) || mmsFailed(getJVariant(&cell, *value))) {
        return MMS_E_PARAM;
    }
    m_Nominal = cell;
    m_AttribFlags |= ATTR_NOMINAL;
    return MMS_OK;
}

unsigned int Parameter::getPrmMin(JVariant* out) const
{
    if (out == nullptr || m_Type == MMS_TYPE_STRING) {
        return MMS_E_PARAM;
    }
    // An attribute that was not set answers MMS_E_PARTIAL, which callers can tell from the
    // MMS_E_PARAM of a wrong call.
    if (!hasAttrib(ATTR_MIN)) {
        return MMS_E_PARTIAL;
    }
    return setJVariant(out, m_Min);
}

unsigned int Parameter::getPrmMax(JVariant* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    // A string answers its size without a look at the flag, so the result is 0 when no size was
    // given.
    if (m_Type == MMS_TYPE_STRING) {
        return fromVariantResult(out->setUInt32(m_Max.bits));
    }
    if (!hasAttrib(ATTR_MAX)) {
        return MMS_E_PARTIAL;
    }
    return setJVariant(out, m_Max);
}

unsigned int Parameter::getPrmStep(JVariant* out) const
{
    if (out == nullptr || m_Type == MMS_TYPE_STRING) {
        return MMS_E_PARAM;
    }
    if (!hasAttrib(ATTR_STEP)) {
        return MMS_E_PARTIAL;
    }
    return setJVariant(out, m_Step);
}

// Shared by default and nominal. For numbers the cell is the value; for strings it is an offset at
// which the text is looked up in the pool. The flag is tested before the pool, so an unset
// attribute answers MMS_E_PARTIAL even without a pool.
unsigned int Parameter::readStringAttribute(JVariant* out, const PrmPrivate& cell, unsigned char flag,
                                            const StringMemoryFactory* pool) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    if (!hasAttrib(flag)) {
        return MMS_E_PARTIAL;
    }
    if (m_Type != MMS_TYPE_STRING) {
        return setJVariant(out, cell);
    }
    // For strings the maximum cell holds the text size. It also bounds the read: with a size of 32
    // and 20 bytes left in the pool, at most 20 are read.
    const unsigned int stringSize = m_Max.bits;
    if (stringSize == 0) {
        return MMS_E_PARTIAL;
    }
    if (pool == nullptr) {
        return MMS_E_INTERNAL;
    }
    unsigned int room = 0;
    const char* text = pool->getText(cell.bits, &room);
    if (text == nullptr) {
        return MMS_E_PARTIAL;  // no text in the pool at that offset
    }
    // Read only inside the pool.
    return fromVariantResult(out->setString(text, stringSize < room ? stringSize : room));
}

unsigned int Parameter::getPrmDef(JVariant* out, const StringMemoryFactory* pool) const
{
    return readStringAttribute(out, m_Def, ATTR_DEF, pool);
}

unsigned int Parameter::getPrmNominal(JVariant* out, const StringMemoryFactory* pool) const
{
    return readStringAttribute(out, m_Nominal, ATTR_NOMINAL, pool);
}

unsigned int Parameter::getPrmUnitSize(unsigned int* out) const
{
    if (out == nullptr || m_Type == MMS_TYPE_STRING) {
        return MMS_E_PARAM;
    }
    *out = m_UnitSize;
    return MMS_OK;
}

// Copies the unit text and terminates it. The caller's buffer must have room for the unit size
// plus one byte for the terminator.
unsigned int Parameter::getPrmUnit(char* out, const StringMemoryFactory* pool) const
{
    if (out == nullptr || m_Type == MMS_TYPE_STRING) {
        return MMS_E_PARAM;
    }
    // Without a unit the call succeeds and leaves out as the caller prepared it.
    if (m_UnitSize == 0) {
        return MMS_OK;
    }
    if (pool == nullptr) {
        return MMS_E_PARTIAL;
    }
    unsigned int room = 0;
    const char* text = pool->getText(m_UnitOffset, &room);
    // An offset without text in the pool counts as an empty unit, not as a failure.
    if (text == nullptr) {
        out[0] = '\0';
        return MMS_OK;
    }
    const unsigned int bound = m_UnitSize < room ? m_UnitSize : room;
    // The length is bounded by both the unit size and the end of the pool. With unit size 8, 5
    // bytes left and the text "mm", two characters are copied and the terminator goes to out[2].
    const unsigned int len = mmsStrnlen(text, bound);
    std::memcpy(out, text, len);
    out[len] = '\0';
    return MMS_OK;
}

unsigned int Parameter::getPrmScaling(unsigned int* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = m_Scaling;
    return MMS_OK;
}

unsigned int Parameter::getPrmKind(unsigned int* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = m_Kind;
    return MMS_OK;
}

unsigned int Parameter::getPrmType(unsigned int* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = m_Type;
    return MMS_OK;
}

// ---------------------------------------------------------------------------
// Node queries

unsigned int Parameter::getNodeName(char* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    // The complete name field is copied, whatever the length of the name, so out must be as large
    // as m_Name.
    std::memcpy(out, m_Name, sizeof(m_Name));
    return MMS_OK;
}

unsigned int Parameter::getNodeArraySize(unsigned int* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = m_ArraySize;
    return MMS_OK;
}

unsigned int Parameter::getNodeCategory(unsigned char* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = 1;
    return MMS_OK;
}

unsigned int Parameter::getNodePrmNum(unsigned int* out) const
{
    // The count is for one array element. The whole node takes one index per element, as
    // setParamSerNumMemAddr reserves them.
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = 1;
    return MMS_OK;
}

unsigned int Parameter::getNodeDirtyBitNum(unsigned int* out) const
{
    // Also per element: setDirtyFlagMemAddr reserves one flag for each of them.
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = 1;
    return MMS_OK;
}

unsigned int Parameter::getNodeDataSize(unsigned int* out) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = getElementSize();
    return MMS_OK;
}

unsigned int Parameter::getNumOfChildNodes(unsigned int* out) const
{
    // A parameter is a leaf of the tree, so it has no children, and getChildNodeName refuses each
    // call.
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    *out = 0;
    return MMS_OK;
}

unsigned int Parameter::getChildNodeName(char* /*out*/) const
{
    return MMS_E_PARAM;
}

// ---------------------------------------------------------------------------
// Layout

unsigned int Parameter::setAddrInfo(T_ADDR_INFO* record, unsigned int* total, unsigned int stride,
                                    unsigned int count)
{
    if (record == nullptr || total == nullptr) {
        return MMS_E_PARAM;
    }
    // Computed in 64 bits so that an overflow shows instead of wrapping. On failure neither the
    // record nor the total has changed. With total 100, stride 4 and count 10, the record gets
    // offset 100 and the total moves to 140.
    const uint64_t end = static_cast<uint64_t>(*total) + static_cast<uint64_t>(stride) * count;
    if (end > 0xFFFFFFFFull) {
        return MMS_E_PARAM;
    }
    record->offset = *total;
    record->stride = stride;
    *total = static_cast<unsigned int>(end);
    return MMS_OK;
}

// Reserves the value bytes. Neighbouring bit parameters are packed together: bitPosition is the
// next free bit within the byte at valueBytes, and it must be handed on from node to node with the
// byte total.
unsigned int Parameter::setParamMemAddr(unsigned int* valueBytes, unsigned int* bitPosition)
{
    if (valueBytes == nullptr || bitPosition == nullptr) {
        return MMS_E_PARAM;
    }
    if (m_Type != MMS_TYPE_BIT) {
        // Works on a copy, so a failure leaves the caller's totals as they were.
        unsigned int total = *valueBytes;
        // A partly used byte is closed before a byte-sized value follows. With valueBytes 10 and
        // bitPosition 3, two INT16 elements start at byte 11, and the totals become 15 and 0.
        if (*bitPosition != 0) {
            if (total == 0xFFFFFFFFu) {
                return MMS_E_PARAM;
            }
            ++total;
        }
        const unsigned int r = setAddrInfo(&m_ParamMemAddr, &total, getElementSize(), m_ArraySize);
        if (mmsFailed(r)) {
            return r;
        }
        *valueBytes = total;
        *bitPosition = 0;
        return MMS_OK;
    }
    // Bits are counted from the start of the current byte. With valueBytes 10, bitPosition 6 and 5
    // elements, bits becomes 11, so the run fills bits 6 and 7 of byte 10 and bits 0 to 2 of byte
    // 11. The totals move on to byte 11, bit 3.
    const uint64_t bits = static_cast<uint64_t>(*bitPosition) + m_ArraySize;
    const uint64_t end = static_cast<uint64_t>(*valueBytes) + bits / 8u;
    if (end > 0xFFFFFFFFull) {
        return MMS_E_PARAM;
    }
    m_ParamMemAddr.offset = *valueBytes;
    // Bits have no byte stride. Element e is found at bit m_BitOffset + e, counted from the
    // recorded byte offset.
    m_ParamMemAddr.stride = 0;
    m_BitOffset = *bitPosition;
    *valueBytes = static_cast<unsigned int>(end);
    *bitPosition = static_cast<unsigned int>(bits % 8u);
    return MMS_OK;
}

// One number per element. The same offset also locates the element's set tag, so the dirty-flag
// and set-tag areas must share one numbering.
unsigned int Parameter::setDirtyFlagMemAddr(unsigned int* dirtyBits)
{
    return setAddrInfo(&m_DirtyFlagMemAddr, dirtyBits, 1, m_ArraySize);
}

unsigned int Parameter::setParamSerNumMemAddr(unsigned int* prmIndices)
{
    return setAddrInfo(&m_SerNumMemAddr, prmIndices, 1, m_ArraySize);
}

// One tag describes the whole array, so the count is 1 whatever the array size.
unsigned int Parameter::setTagInfoMemAddr(unsigned int* tagBytes)
{
    return setAddrInfo(&m_TagInfoMemAddr, tagBytes, MMS_PRM_TAG_SIZE, 1);
}

// The whole parameter is one scalar, in contrast to the parameter index, which numbers single
// elements.
unsigned int Parameter::setScalarInfoMemAddr(unsigned int* scalars)
{
    return setAddrInfo(&m_ScalarInfoMemAddr, scalars, 1, 1);
}

// Runs the five layout steps in turn, even after one has failed, and merges their answers. A
// failure therefore tells that some step failed but not which one, and totals of the steps that
// succeeded have moved on. The totals should then be thrown away.
unsigned int Parameter::setMemAddrInfo(unsigned int* valueBytes, unsigned int* dirtyBits, unsigned int* prmIndices,
                                       unsigned int* tagBytes, unsigned int* scalars, unsigned int* bitPosition)
{
    unsigned int r = setParamMemAddr(valueBytes, bitPosition);
    r |= setDirtyFlagMemAddr(dirtyBits);
    r |= setParamSerNumMemAddr(prmIndices);
    r |= setTagInfoMemAddr(tagBytes);
    r |= setScalarInfoMemAddr(scalars);
    return r;
}

unsigned int Parameter::setImportTags(unsigned char* tagBlock) const
{
    if (tagBlock == nullptr) {
        return MMS_E_INTERNAL;
    }
    // The tag goes to the place reserved by setTagInfoMemAddr, so the layout must have been made
    // before and tagBlock must start where that total was 0.
    return CollectionTagInfo::appendParameterTag(tagBlock + m_TagInfoMemAddr.offset, m_Name, getElementSize(),
                                                 m_ArraySize, m_Type);
}

// ---------------------------------------------------------------------------
// Address steps

unsigned int Parameter::cnvFastToStrAddr(char* buffer, unsigned int size, const T_FAST_ADDRESS* address,
                                         unsigned int depth) const
{
    // A path has to end at this node. An address of another depth names a different level and is
    // answered as not existing.
    if (addressDepth(address) != depth) {
        return MMS_E_NOTEXIST;
    }
    return StringConverter::appendStringAddress(buffer, size, m_Name, false);
}

unsigned int Parameter::getStrAddrSize(unsigned int* count) const
{
    return StringConverter::getAddressSize(count, m_Name, false);
}

// The scalar number is the sum of what the levels above have added up and this node's own offset:
// 40 accumulated and offset 3 give 43. Array elements do not enter into it.
unsigned int Parameter::cnvFastToScalarAddr(unsigned int* out, unsigned int accumulated,
                                            const T_FAST_ADDRESS* address, unsigned int depth) const
{
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    if (addressDepth(address) != depth) {
        return MMS_E_NOTEXIST;
    }
    *out = accumulated + m_ScalarInfoMemAddr.offset;
    return MMS_OK;
}

// Three answers, not a yes or no, so a search can tell the direction: 0 is a hit, 1 means the
// number lies before this node, 2 after it. With offset 5, the numbers 4, 5 and 6 give 1, 0 and 2.
unsigned int Parameter::isScalarRange(unsigned int number) const
{
    if (number < m_ScalarInfoMemAddr.offset) {
        return 1;
    }
    return number == m_ScalarInfoMemAddr.offset ? 0u : 2u;
}

// The scalar stands for the whole parameter, so no element index is written and just the depth is
// answered.
unsigned int Parameter::cnvScalarToFastAddr(unsigned int* depthOut, unsigned int depth) const
{
    if (depthOut == nullptr) {
        return MMS_E_PARAM;
    }
    *depthOut = depth;
    return MMS_OK;
}

// Turns a running parameter index back into an element. With offset 20 and 4 elements, index 22
// writes element 2 into the last level of chIndices; index 24 is refused.
unsigned int Parameter::cnvPrmIndexToFastAddr(unsigned int* /*nodeIndices*/, unsigned int* chIndices,
                                              unsigned int* depthOut, unsigned int capacity, unsigned int index,
                                              unsigned int depth) const
{
    // A depth from 1 to capacity keeps depth - 1 inside the caller's array.
    if (chIndices == nullptr || depthOut == nullptr || depth == 0 || depth > capacity) {
        return MMS_E_PARAM;
    }
    // The subtraction wraps when index is below the offset; the first test on the next line
    // rejects that case before the wrapped result is used.
    const unsigned int element = index - m_SerNumMemAddr.offset;
    if (index < m_SerNumMemAddr.offset || element >= m_ArraySize) {
        return MMS_E_PARAM;
    }
    chIndices[depth - 1] = element;
    *depthOut = depth;
    return MMS_OK;
}

// Answers like isScalarRange, but over a run of indices. With offset 20 and 4 elements, 19 gives
// 1, 20 to 23 give 0, and 24 gives 2.
unsigned int Parameter::isPrmIndexRange(unsigned int index) const
{
    if (index < m_SerNumMemAddr.offset) {
        return 1;
    }
    return index - m_SerNumMemAddr.offset < m_ArraySize ? 0u : 2u;
}

unsigned int Parameter::isChannelSize(unsigned int element) const
{
    return element < m_ArraySize ? MMS_OK : MMS_E_PARAM;
}

// ---------------------------------------------------------------------------
// Checks

unsigned int Parameter::limitChecker(JVariant* value, bool* atLimit, unsigned short options) const
{
    // Clips the value into minimum and maximum, or refuses it when the options ask for that. The
    // result carries MMS_R_ADJUSTED after a float was clipped, and atLimit tells the caller that
    // the value sits on a limit and must not be rounded.
    if (value == nullptr) {
        return MMS_E_PARAM;
    }
    bool limit = false;
    unsigned int result = MMS_OK;
    bool ok = false;
    switch (classOf()) {
    case MMS_CLASS_SIGNED:
    case MMS_CLASS_UNSIGNED: {
        // A value that is not an integer variant is left as it is, with atLimit false; whether it
        // converts is decided when it is written.
        if (!isIntegerVariant(*value)) {
            break;
        }
        const bool isSigned = classOf() == MMS_CLASS_SIGNED;
        int64_t v = 0;
        const unsigned int crossed = integerOf(&v, &limit, *value, options);
        if (mmsFailed(crossed)) {
            return crossed;
        }
        // An adjustment made while reading the integer is written back at once, in the class of
        // this parameter, so that the variant and v agree before clipping.
        if (crossed != MMS_OK) {
            result |= crossed;
            if (isSigned) {
                value->setInt32(static_cast<int>(v));
            } else {
                value->setUInt32(static_cast<unsigned int>(v));
            }
        }
        // Remembered so that the variant is rewritten only if clipping moved the number.
        const int64_t oldV = v;
        const unsigned int clipped = clipInteger(&v, &limit, options);
        if (mmsFailed(clipped)) {
            return clipped;
        }
        result |= clipped;
        if (v != oldV) {
            if (isSigned) {
                value->setInt32(static_cast<int>(v));
            } else {
                value->setUInt32(static_cast<unsigned int>(v));
            }
        }
        break;
    }
    case MMS_CLASS_FLOAT: {
        float v = value->toFloat(&ok);
        if (!ok) {
            break;
        }
        bool changed = false;
        // With a maximum of 10.0, a value of 12.5 becomes 10.0 and is reported as adjusted, while
        // exactly 10.0 passes unchanged; both set limit. Under MMS_CHECK_REFUSE_MAX the 12.5 fails
        // with MMS_E_RANGE and the variant stays as it was.
        if (hasAttrib(ATTR_MAX)) {
            const float max = cellFloat(m_Max.bits);
            if (v > max) {
                if ((options & MMS_CHECK_REFUSE_MAX) != 0) {
                    return MMS_E_RANGE;
                }
                v = max;
                changed = true;
                result |= MMS_R_ADJUSTED;
                limit = true;
            } else if (v == max) {
                limit = true;
            }
        }
        if (hasAttrib(ATTR_MIN)) {
            const float min = cellFloat(m_Min.bits);
            if (v < min) {
                if ((options & MMS_CHECK_REFUSE_MIN) != 0) {
                    return MMS_E_RANGE;
                }
                v = min;
                changed = true;
                result |= MMS_R_ADJUSTED;
                limit = true;
            } else if (v == min) {
                limit = true;
            }
        }
        // An unclipped value is not written back, so it keeps the variant type it came with.
        if (changed) {
            value->setFloat(v);
        }
        break;
    }
    default:
        limit = true;  // strings are never rounded
        break;
    }
    // The flag is optional; sizeDiffCopyData passes null because it does no rounding.
    if (atLimit != nullptr) {
        *atLimit = limit;
    }
    return result;
}

// Moves a value onto the grid of anchor plus or minus whole steps. Integers are handed to
// roundInteger; floats are done here by the same rules. Without a step or an anchor there is no
// grid, and the value passes.
unsigned int Parameter::roundChecker(JVariant* value, unsigned short options) const
{
    if (value == nullptr) {
        return MMS_E_PARAM;
    }
    if (!hasAttrib(ATTR_STEP) || m_Type == MMS_TYPE_STRING || m_Type == MMS_TYPE_BIT) {
        return MMS_OK;
    }
    // The nominal goes before the default as the origin of the grid. The limits do not serve as an
    // origin.
    const PrmPrivate* anchor = hasAttrib(ATTR_NOMINAL) ? &m_Nominal : (hasAttrib(ATTR_DEF) ? &m_Def : nullptr);
    if (anchor == nullptr) {
        return MMS_OK;
    }
    bool ok = false;
    const bool refuse = (options & MMS_CHECK_REFUSE_STEP) != 0;
    switch (classOf()) {
    case MMS_CLASS_SIGNED:
    case MMS_CLASS_UNSIGNED: {
        if (!isIntegerVariant(*value)) {
            return MMS_OK;
        }
        const bool isSigned = classOf() == MMS_CLASS_SIGNED;
        // A 64-bit integer holds both the signed and the unsigned 32-bit range, so one rounding
        // routine serves both classes.
        int64_t v = isSigned ? static_cast<int64_t>(value->toInt32()) : static_cast<int64_t>(value->toUInt32());
        const unsigned int r = roundInteger(&v, options);
        if (r == MMS_R_ADJUSTED) {
            if (isSigned) {
                value->setInt32(static_cast<int>(v));
            } else {
                value->setUInt32(static_cast<unsigned int>(v));
            }
        }
        return r;
    }
    case MMS_CLASS_FLOAT: {
        const float v = value->toFloat(&ok);
        if (!ok) {
            return MMS_OK;
        }
        const float a = cellFloat(anchor->bits);
        const float s = cellFloat(m_Step.bits);
        // Infinity has no distance to the grid, so it is left alone.
        if (!(s > 0.0f) || !std::isfinite(v)) {
            return MMS_OK;
        }
        // r becomes the distance down to the next grid point. With anchor 1.0 and step 0.5, 1.75
        // gives 0.25 and goes to 1.5. Below the anchor the remainder points upwards and is turned
        // round: 0.875 has remainder 0.125, r becomes 0.375, and the value goes to 0.5.
        float r = 0.0f;
        if (v > a) {
            r = std::fmod(v - a, s);
        } else {
            r = std::fmod(a - v, s);
            if (r != 0.0f) {
                r = s - r;
            }
        }
        // The remainder is NaN when the difference to the anchor overflowed to infinity; such a
        // value is kept.
        if (r == 0.0f || std::isnan(r)) {
            return MMS_OK;
        }
        if (refuse) {
            return MMS_E_RANGE;
        }
        float rounded = v - r;
        // Rounding down can fall below the minimum. With anchor 0.5, step 0.5 and minimum 0.25,
        // 0.375 first goes to 0.0 and then up to 0.5. If the maximum is 0.45, no grid point fits
        // and 0.375 is kept without an adjustment report.
        const bool belowMin = hasAttrib(ATTR_MIN) ? rounded < cellFloat(m_Min.bits) : rounded < -FLT_MAX;
        if (belowMin) {
            rounded += s;
            const bool aboveMax = hasAttrib(ATTR_MAX) ? rounded > cellFloat(m_Max.bits) : rounded > FLT_MAX;
            if (aboveMax) {
                return MMS_OK;
            }
        }
        value->setFloat(rounded);
        return MMS_R_ADJUSTED;
    }
    default:
        return MMS_OK;
    }
}

// Integer rounding on a number that must already lie in the 32-bit range of the class. The tests
// for step, type and anchor are repeated here, so the method does not depend on roundChecker
// having made them. The number is written back only together with MMS_R_ADJUSTED.
unsigned int Parameter::roundInteger(int64_t* value, unsigned short options) const
{
    if (!hasAttrib(ATTR_STEP) || m_Type == MMS_TYPE_STRING || m_Type == MMS_TYPE_BIT) {
        return MMS_OK;
    }
    const PrmPrivate* anchor = hasAttrib(ATTR_NOMINAL) ? &m_Nominal : (hasAttrib(ATTR_DEF) ? &m_Def : nullptr);
    if (anchor == nullptr) {
        return MMS_OK;
    }
    const bool isSigned = classOf() == MMS_CLASS_SIGNED;
    const int64_t v = *value;
    // The cell is widened by its class: 0xFFFFFFFB is -5 as a signed anchor and 4294967291 as an
    // unsigned one.
    const int64_t a = isSigned ? static_cast<int64_t>(static_cast<int>(anchor->bits)) : anchor->bits;
    const uint32_t s = m_Step.bits;
    if (s == 0) {
        return MMS_OK;
    }
    // Differences and remainders in 32-bit unsigned arithmetic.
    uint32_t r = 0;
    // The larger number is the minuend in both branches, so the distance fits even from the lowest
    // to the highest INT32, where a signed 32-bit difference would overflow. With anchor 10 and
    // step 4, 17 has r 3 and goes to 14; 5 has remainder 1, r becomes 3, and it goes to 2.
    if (v > a) {
        r = static_cast<uint32_t>(static_cast<uint32_t>(v) - static_cast<uint32_t>(a)) % s;
    } else {
        r = static_cast<uint32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(v)) % s;
        if (r != 0) {
            r = s - r;
        }
    }
    if (r == 0) {
        return MMS_OK;
    }
    if ((options & MMS_CHECK_REFUSE_STEP) != 0) {
        return MMS_E_RANGE;
    }
    // Round down; a grid value below the range moves up one step, and
    // without a grid value inside the range the value stays as it is.
    const int64_t lo = hasAttrib(ATTR_MIN)
                           ? (isSigned ? static_cast<int64_t>(static_cast<int>(m_Min.bits)) : m_Min.bits)
                           : typeMinimum(m_Type);
    // Cells are widened by class here as well, since a negative limit read as unsigned would
    // become a huge number.
    const int64_t hi = hasAttrib(ATTR_MAX)
                           ? (isSigned ? static_cast<int64_t>(static_cast<int>(m_Max.bits)) : m_Max.bits)
                           : typeMaximum(m_Type);
    // For a UINT8 with anchor 10 and step 4, the value 1 has r 3 and rounds to -2. That lies below
    // the type, so it moves up to 2. If the maximum is 1, the value stays 1 and MMS_OK is
    // returned.
    int64_t rounded = v - static_cast<int64_t>(r);
    if (rounded < lo || rounded < typeMinimum(m_Type)) {
        rounded += s;
        if (rounded > hi || rounded > typeMaximum(m_Type)) {
            return MMS_OK;
        }
    }
    *value = rounded;
    return MMS_R_ADJUSTED;
}

// The check that comes before a set: limits first, then the step. work receives the value to
// store, and the result merges the adjustments of both stages. On failure work may already hold a
// copy of the input.
unsigned int Parameter::setValueRangeCheck(JVariant* work, const JVariant& value, unsigned short options) const
{
    if (work == nullptr) {
        return MMS_E_PARAM;
    }
    // Callers may pass the same variant as input and work, and then no copy is needed.
    if (&value != work) {
        *work = value;
    }
    // NaN passes every comparison and would be stored.
    if (m_Type == MMS_TYPE_FLOAT && isFloatNaN(*work)) {
        return MMS_E_PARAM;
    }
    bool atLimit = false;
    const unsigned int r1 = limitChecker(work, &atLimit, options);
    // A value on a limit is not rounded, even when the limit is off the grid. With range 0 to 10,
    // anchor 0 and step 4, an input of 12 becomes 10 and stays there; rounding would have made it
    // 8.
    if (mmsFailed(r1) || atLimit) {
        return r1;
    }
    const unsigned int r2 = roundChecker(work, options);
    if (mmsFailed(r2)) {
        return r2;
    }
    return r1 | r2;
}

// ---------------------------------------------------------------------------
// Stored form

unsigned int Parameter::setPrmValue(unsigned char* position, const JVariant& value, unsigned int element) const
{
    // Writes one element and compares with the stored form first, so MMS_R_CHANGED means a real
    // difference; dirty flags depend on that. Limits are not checked here. For a bit, position is
    // the start of the whole parameter and element picks the bit; for other types it is the
    // element itself.
    if (position == nullptr) {
        return MMS_E_PARAM;
    }
    bool ok = false;
    switch (m_Type) {
    case MMS_TYPE_INT8:
    case MMS_TYPE_INT16:
    case MMS_TYPE_INT32:
    case MMS_TYPE_UINT8:
    case MMS_TYPE_UINT16:
    case MMS_TYPE_UINT32: {
        uint32_t bits = 0;
        // The conversion follows the class, so a negative number is accepted for signed types and
        // reaches the store as its bit pattern.
        if (classOf() == MMS_CLASS_SIGNED) {
            bits = static_cast<uint32_t>(value.toInt32(&ok));
        } else {
            bits = value.toUInt32(&ok);
        }
        if (!ok) {
            return MMS_E_PARAM;
        }
        return storeInteger(position, bits);
    }
    case MMS_TYPE_FLOAT: {
        const float f = value.toFloat(&ok);
        // NaN is tested here too, because defaults and imported data arrive without passing
        // setValueRangeCheck.
        if (!ok || std::isnan(f)) {
            return MMS_E_PARAM;
        }
        // The bytes are compared, not the numbers, so replacing 0.0 by -0.0 counts as a change.
        if (std::memcmp(position, &f, 4) == 0) {
            return MMS_OK;
        }
        std::memcpy(position, &f, 4);
        return MMS_R_CHANGED;
    }
    case MMS_TYPE_BIT: {
        const unsigned int v = value.toUInt32(&ok);
        if (!ok) {
            return MMS_E_PARAM;
        }
        // With m_BitOffset 6, element 3 is bit 9: byte 1, mask 0x02. The other bits of the byte
        // may belong to other elements or parameters and are preserved by the masks below.
        const unsigned int bit = m_BitOffset + element;
        unsigned char* byte = position + bit / 8u;
        const unsigned char mask = static_cast<unsigned char>(1u << (bit % 8u));
        const bool stored = (*byte & mask) != 0;
        // A non-zero number sets the bit, so 2 is stored as 1.
        if (stored == (v != 0)) {
            return MMS_OK;
        }
        *byte = static_cast<unsigned char>(v != 0 ? (*byte | mask) : (*byte & ~mask));
        return MMS_R_CHANGED;
    }
    case MMS_TYPE_STRING: {
        const char* text = value.toString(&ok);
        if (!ok || text == nullptr) {
            return MMS_E_PARAM;
        }
        const unsigned int stringSize = m_Max.bits;
        const unsigned int count = static_cast<unsigned int>(std::strlen(text));
        // A text of exactly the string size is accepted and then stands without a terminator,
        // which is why readers must bound their length.
        if (count > stringSize) {
            return MMS_E_PARAM;
        }
        const unsigned int stored = mmsStrnlen(reinterpret_cast<const char*>(position), stringSize);
        if (stored == count && std::memcmp(position, text, count) == 0) {
            return MMS_OK;
        }
        // The element is cleared first so that no tail of a longer former text remains: after
        // "abcd" is replaced by "xy", zeros follow the y. Without this, the bounded length taken
        // above would come out too long next time.
        std::memset(position, 0, stringSize);
        std::memcpy(position, text, count);
        return MMS_R_CHANGED;
    }
    default:
        return MMS_E_PARAM;
    }
}

// Reads one element into a variant and corrects what lies outside the limits. The correction
// affects just the answer; the stored bytes are not touched and no adjustment is reported.
unsigned int Parameter::getPrmValue(JVariant* out, const unsigned char* position, unsigned int element) const
{
    if (out == nullptr || position == nullptr) {
        return MMS_E_PARAM;
    }
    // When this succeeds, out is already filled and the range correction below is skipped.
    if (readPlainInteger(out, position)) {
        return MMS_OK;
    }
    unsigned int result = MMS_OK;
    switch (m_Type) {
    case MMS_TYPE_INT8: {
        // The bytes are copied out because a packed value area gives no guarantee of alignment.
        // The same holds for the wider types below.
        int8_t v;
        std::memcpy(&v, position, 1);
        out->setInt32(v);
        break;
    }
    case MMS_TYPE_INT16: {
        int16_t v;
        std::memcpy(&v, position, 2);
        out->setInt32(v);
        break;
    }
    case MMS_TYPE_INT32: {
        int32_t v;
        std::memcpy(&v, position, 4);
        out->setInt32(v);
        break;
    }
    case MMS_TYPE_UINT8: {
        uint8_t v;
        std::memcpy(&v, position, 1);
        out->setUInt32(v);
        break;
    }
    case MMS_TYPE_UINT16: {
        uint16_t v;
        std::memcpy(&v, position, 2);
        out->setUInt32(v);
        break;
    }
    case MMS_TYPE_UINT32: {
        uint32_t v;
        std::memcpy(&v, position, 4);
        out->setUInt32(v);
        break;
    }
    case MMS_TYPE_BIT: {
        const unsigned int bit = m_BitOffset + element;
        // Uses the same bit numbering as setPrmValue; the two must change together.
        out->setUInt32((position[bit / 8u] >> (bit % 8u)) & 1u);
        break;
    }
    case MMS_TYPE_FLOAT: {
        float v;
        std::memcpy(&v, position, 4);
        out->setFloat(v);
        break;
    }
    case MMS_TYPE_STRING:
        // Reads at most the element (no terminator when it is full).
        return fromVariantResult(out->setString(reinterpret_cast<const char*>(position), m_Max.bits));
    default:
        return MMS_E_PARAM;
    }
    // A stored value outside the limits reads as the default, else the
    // nominal, else clipped.
    if (classOf() == MMS_CLASS_SIGNED || classOf() == MMS_CLASS_UNSIGNED) {
        // Integers read as an INT32 or UINT32 of their class: the limit
        // check needs no variant.
        int64_t v = (classOf() == MMS_CLASS_SIGNED) ? static_cast<int64_t>(out->toInt32())
                                                     : static_cast<int64_t>(out->toUInt32());
        bool atLimit = false;
        // The options are 0, so nothing asks for refusal. With maximum 100 and default 20, a
        // stored 500 reads as 20; without a default it reads as the nominal, and without both as
        // 100.
        if ((clipInteger(&v, &atLimit, 0) & MMS_R_ADJUSTED) != 0) {
            if (hasAttrib(ATTR_DEF)) {
                setJVariant(out, m_Def);
            } else if (hasAttrib(ATTR_NOMINAL)) {
                setJVariant(out, m_Nominal);
            } else if (classOf() == MMS_CLASS_SIGNED) {
                out->setInt32(static_cast<int>(v));
            } else {
                out->setUInt32(static_cast<unsigned int>(v));
            }
        }
        return result;
    }
    // limitChecker changes its argument, so it gets a copy. The clipped number goes to out only
    // when there is neither a default nor a nominal.
    JVariant checked(*out);
    bool atLimit = false;
    const unsigned int lr = limitChecker(&checked, &atLimit, 0);
    if (!mmsFailed(lr) && (lr & MMS_R_ADJUSTED) != 0) {
        if (hasAttrib(ATTR_DEF)) {
            setJVariant(out, m_Def);
        } else if (hasAttrib(ATTR_NOMINAL)) {
            setJVariant(out, m_Nominal);
        } else {
            *out = checked;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Values

unsigned int Parameter::setPrm(JVariant* oldValue, const JVariant& value, const T_FAST_ADDRESS* address,
                               unsigned int depth, unsigned char setTag, unsigned short options,
                               const ISetChecker* checker, unsigned char* valueBase, IDirtyFlagHolder* holder,
                               unsigned int dirtyBase, unsigned char* setTagBase, SetOrderNotifyWrapper* notify,
                               unsigned int indexBase)
{
    // Finds the element, lets setElement check and write it, and then publishes the change. Base
    // pointers and base numbers belong to the instance of the enclosing collection; this node adds
    // its own offsets.
    unsigned int e = 0;
    unsigned int r = checkElementAddress(address, depth, &e);
    if (mmsFailed(r)) {
        return r;
    }
    if (valueBase == nullptr) {
        return MMS_E_INTERNAL;
    }
    unsigned char* position = valueBase + m_ParamMemAddr.offset + (m_Type == MMS_TYPE_BIT ? 0u : e * getElementSize());
    // Flags are numbered over the whole area. With dirtyBase 100, offset 8 and element 2, the flag
    // is number 110. The tag cell on the next line is setTagBase[10], so setTagBase must already
    // point at the tags of this instance.
    const unsigned int dirtyBit = dirtyBase + m_DirtyFlagMemAddr.offset + e;
    unsigned char* tagCell = setTagBase != nullptr ? setTagBase + m_DirtyFlagMemAddr.offset + e : nullptr;
    r = setElement(oldValue, value, position, e, setTag, options, checker, tagCell);
    // Flag, notification and tag follow only a write that changed something. Setting the same
    // value again leaves them alone, so the old set tag stays too.
    if (!mmsFailed(r) && (r & MMS_R_CHANGED) != 0) {
        if (holder != nullptr) {
            holder->set(dirtyBit);
        }
        if (notify != nullptr) {
            notify->set(indexBase + m_SerNumMemAddr.offset + e);
        }
        if (tagCell != nullptr) {
            *tagCell = setTag;
        }
    }
    return r;
}

// The general path of a set: range check, then the decision whether the stored value is kept, then
// the write. It raises no flags; that is left to setPrm, which looks for MMS_R_CHANGED in the
// answer.
unsigned int Parameter::setElementVariant(JVariant* oldValue, const JVariant& value, unsigned char* position,
                                          unsigned int e, unsigned char setTag, unsigned short options,
                                          const ISetChecker* checker, const unsigned char* tagCell) const
{
    JVariant work;
    const unsigned int check = setValueRangeCheck(&work, value, options);
    // When the stored value is kept, the answer is that of the range check alone, since no write
    // took place.
    if (mmsFailed(check) || keepsStored(oldValue, position, e, setTag, checker, tagCell)) {
        return check;
    }
    const unsigned int write = setPrmValue(position, work, e);
    if (mmsFailed(write)) {
        return write;
    }
    // Both answers are merged: 150 sent to a float with maximum 100 that holds 20 returns adjusted
    // and changed together.
    return check | write;
}

// Sets a run of elements at the last address level, taking values from position *counter on, or
// the first value again and again when fill is set. The counter is carried from node to node, so
// it must advance by the values used up even where a set fails. Failures of single elements are
// not reported.
unsigned int Parameter::setPrmArray(unsigned int* counter, JVariantArray* oldValues, const JVariantArray& values,
                                    const T_FAST_ADDRESS* address, const unsigned int* lastIndices,
                                    unsigned int depth, unsigned char setTag, unsigned char fill,
                                    unsigned short options, const ISetChecker* checker, unsigned char* valueBase,
                                    IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase,
                                    SetOrderNotifyWrapper* notify, unsigned int indexBase)
{
    if (address == nullptr || address->depth != depth || depth == 0 || address->chIndex == nullptr ||
        lastIndices == nullptr) {
        return MMS_E_NOTEXIST;
    }
    if (counter == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int first = address->chIndex[depth - 1];
    const unsigned int last = lastIndices[depth - 1];
    unsigned int result = MMS_OK;
    if (first > last) {
        return result;
    }
    // The second test in the loop below covers an array size of 0, where this bound would wrap.
    const unsigned int inArrayEnd = last < m_ArraySize ? last : m_ArraySize - 1u;
    for (unsigned int e = first; e <= inArrayEnd && e < m_ArraySize; ++e) {
        JVariant v;
        const unsigned int from = *counter;
        if (mmsFailed(fromVariantResult(values.getValue(&v, fill != 0 ? 0u : from)))) {
            continue;  // no value: the element is skipped, the counter stays
        }
        // Advanced before the set, so a refused element still uses up its value and the next
        // element does not receive it.
        ++*counter;
        const unsigned int channel = e;
        // A one-level address is enough, because the levels above are already contained in the
        // base pointers.
        const T_FAST_ADDRESS one(nullptr, &channel, 1);
        JVariant old;
        const unsigned int r = setPrm(oldValues != nullptr ? &old : nullptr, v, &one, 1, setTag, options, checker,
                                      valueBase, holder, dirtyBase, setTagBase, notify, indexBase);
        if (mmsFailed(r)) {
            continue;
        }
        result |= r;
        if (oldValues != nullptr) {
            // An old value goes to the position its new value came from, which keeps both arrays
            // parallel.
            oldValues->setValue(from, old);
        }
    }
    // Elements beyond the array take their values too (the set of each
    // fails unreported), so later positions of the range stay aligned.
    const uint64_t tailStart = first > m_ArraySize ? first : m_ArraySize;
    // With 4 elements, a range of 2 to 6 and 10 values, the loop uses two values and the tail of
    // three moves the counter to 5. With just 4 values, two are left for the tail and the counter
    // stops at 4.
    if (last >= tailStart) {
        const uint64_t tail = static_cast<uint64_t>(last) - tailStart + 1u;
        uint64_t advance = tail;
        if (fill == 0) {
            const uint64_t length = values.getLength();
            const uint64_t left = length > *counter ? length - *counter : 0u;
            advance = tail < left ? tail : left;
        } else {
            JVariant probe;
            // In fill mode the first value must exist for the tail to count, just as the loop
            // skips elements without a value.
            if (mmsFailed(fromVariantResult(values.getValue(&probe, 0)))) {
                advance = 0;
            }
        }
        // The counter stops at the highest 32-bit number instead of wrapping back to the first
        // values.
        const uint64_t next = static_cast<uint64_t>(*counter) + advance;
        *counter = next > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<unsigned int>(next);
    }
    return result;
}

// A trial run of a set: value receives the clipped and rounded form, and nothing is stored. The
// depth of the address is checked, but not whether its element lies inside the array.
unsigned int Parameter::checkPrm(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth,
                                 unsigned short options) const
{
    if (addressDepth(address) != depth) {
        return MMS_E_NOTEXIST;
    }
    if (value == nullptr) {
        return MMS_E_PARAM;
    }
    // value serves as both input and work area, so a copy is kept to restore it after a refusal.
    const JVariant input(*value);
    const unsigned int r = setValueRangeCheck(value, input, options);
    if (mmsFailed(r)) {
        *value = input;
    }
    return r;
}

unsigned int Parameter::getPrm(JVariant* out, unsigned char* setTagOut, const T_FAST_ADDRESS* address,
                               unsigned int depth, unsigned char clear, const unsigned char* valueBase,
                               unsigned char* dirtyArea, unsigned int dirtyBase,
                               const unsigned char* setTagBase) const
{
    unsigned int e = 0;
    unsigned int r = checkElementAddress(address, depth, &e);
    if (mmsFailed(r)) {
        return r;
    }
    if (out == nullptr) {
        return MMS_E_PARAM;
    }
    if (valueBase == nullptr) {
        return MMS_E_INTERNAL;
    }
    const unsigned char* position =
        valueBase + m_ParamMemAddr.offset + (m_Type == MMS_TYPE_BIT ? 0u : e * getElementSize());
    // Plain integers are tried here first; for the others getPrmValue does the decoding and the
    // range correction.
    if (!readPlainInteger(out, position)) {
        r = getPrmValue(out, position, e);
        if (mmsFailed(r)) {
            return r;
        }
    }
    // Without a set-tag area the tag reads as 0, so the caller's variable is defined after a
    // successful read.
    if (setTagOut != nullptr) {
        *setTagOut = setTagBase != nullptr ? setTagBase[m_DirtyFlagMemAddr.offset + e] : 0;
    }
    // The flag is cleared after the value has been read. A failed read returns earlier and leaves
    // the change pending.
    if (clear != 0) {
        r |= CommonFunction::dirtyFlagController(dirtyArea, dirtyBase + m_DirtyFlagMemAddr.offset + e, false);
    }
    return r;
}

// Reads a run of elements into values from position *counter on. An element that cannot be read,
// such as one beyond the array, still takes a place, with 0 as value and tag, so the positions
// stay aligned with the requested range.
unsigned int Parameter::getPrmArray(unsigned int* counter, JVariantArray* values, unsigned char* setTags,
                                    const T_FAST_ADDRESS* address, const unsigned int* lastIndices,
                                    unsigned int depth, unsigned char clear, const unsigned char* valueBase,
                                    unsigned char* dirtyArea, unsigned int dirtyBase,
                                    const unsigned char* setTagBase) const
{
    if (address == nullptr || address->depth != depth || depth == 0 || address->chIndex == nullptr ||
        lastIndices == nullptr) {
        return MMS_E_NOTEXIST;
    }
    if (counter == nullptr || values == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int first = address->chIndex[depth - 1];
    const unsigned int last = lastIndices[depth - 1];
    unsigned int result = MMS_OK;
    for (unsigned int e = first; e <= last; ++e) {
        const unsigned int channel = e;
        const T_FAST_ADDRESS one(nullptr, &channel, 1);
        JVariant v;
        unsigned char tag = 0;
        const unsigned int r = getPrm(&v, &tag, &one, 1, clear, valueBase, dirtyArea, dirtyBase, setTagBase);
        if (mmsFailed(r)) {
            v = 0;
            tag = 0;
        } else {
            result |= r;
        }
        // The store bounds the walk: it fails at the end of the array.
        const unsigned int stored = fromVariantResult(values->setValue(*counter, v));
        if (mmsFailed(stored)) {
            return stored;
        }
        // Reached only after the value was stored at the same position, so setTags needs as many
        // places as values has.
        if (setTags != nullptr) {
            setTags[*counter] = tag;
        }
        ++*counter;
        // Ends a range that reaches the highest 32-bit number, where the increment would wrap to 0
        // and the loop would not end.
        if (e == 0xFFFFFFFFu) {
            break;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Dirty flags

unsigned int Parameter::isChanged(unsigned char* changed, const T_FAST_ADDRESS* address, unsigned int depth,
                                  unsigned char clear, unsigned char* dirtyArea, unsigned int dirtyBase) const
{
    unsigned int e = 0;
    const unsigned int r = checkElementAddress(address, depth, &e);
    if (mmsFailed(r)) {
        return r;
    }
    if (changed == nullptr) {
        return MMS_E_PARAM;
    }
    // The same flag number as in setPrm. changed reports the state before clearing, and a flag
    // that is not set is not written to.
    const unsigned int bit = dirtyBase + m_DirtyFlagMemAddr.offset + e;
    const bool set = CommonFunction::isDirty(dirtyArea, bit);
    *changed = set ? 1 : 0;
    if (set && clear != 0) {
        return CommonFunction::dirtyFlagController(dirtyArea, bit, false);
    }
    return MMS_OK;
}

unsigned int Parameter::getChangedPrm(const unsigned char* dirtyArea, unsigned int dirtyBase) const
{
    if (dirtyArea == nullptr) {
        return 0;
    }
    // Looks for the first set flag among the elements and stops there. No flag is cleared, and a
    // missing flag area counts as no change.
    const unsigned int first = dirtyBase + m_DirtyFlagMemAddr.offset;
    for (unsigned int e = 0; e < m_ArraySize; ++e) {
        if (CommonFunction::isDirty(dirtyArea, first + e)) {
            return 1;
        }
    }
    return 0;
}

// Finds the next changed element behind the cursor. Passing the answered address back as the
// cursor continues the search, so repeated calls visit the changed elements in rising order.
// MMS_R_FOUND marks a hit, and plain MMS_OK means that none is left in this node.
unsigned int Parameter::getChangedPrmAddr(unsigned int* /*nodeIndices*/, unsigned int* chIndices,
                                          unsigned int* depthOut, unsigned int capacity,
                                          const T_FAST_ADDRESS* cursor, unsigned int depth, unsigned char clear,
                                          unsigned char* dirtyArea, unsigned int dirtyBase) const
{
    if (depthOut == nullptr || chIndices == nullptr) {
        return MMS_E_PARAM;
    }
    uint64_t start = 0;
    // A cursor that does not reach down to this level names no element here, so the search starts
    // at element 0.
    if (cursor != nullptr && cursor->chIndex != nullptr && cursor->depth != 0 && cursor->depth >= depth) {
        if (depth == 0) {
            return MMS_E_INTERNAL;
        }
        // Widened before adding 1, since the highest 32-bit index would otherwise wrap to 0 and
        // start the search again. A cursor on element 2 continues at 3.
        start = static_cast<uint64_t>(cursor->chIndex[depth - 1]) + 1u;
    }
    const unsigned int first = dirtyBase + m_DirtyFlagMemAddr.offset;
    for (uint64_t e = start; e < m_ArraySize; ++e) {
        const unsigned int bit = first + static_cast<unsigned int>(e);
        if (!CommonFunction::isDirty(dirtyArea, bit)) {
            continue;
        }
        // The room for the address is tested once there is something to report, and before the
        // flag is cleared, so a change is not lost when the address does not fit.
        if (capacity < depth || depth == 0) {
            return MMS_E_PARAM;
        }
        *depthOut = depth;
        chIndices[depth - 1] = static_cast<unsigned int>(e);
        unsigned int r = MMS_R_FOUND;
        if (clear != 0) {
            r |= CommonFunction::dirtyFlagController(dirtyArea, bit, false);
        }
        return r;
    }
    return MMS_OK;
}

// Marks the element that contains the byte at position, counted from the start of this parameter's
// values. rest tells how many bytes remain to the end of the element: with 4-byte elements,
// position 6 lies in element 1 and rest is 2. A caller comparing memory can skip that far.
unsigned int Parameter::setDiffPrmDirty(unsigned int* rest, unsigned int position, unsigned char setTag,
                                        IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                        unsigned char* setTagBase) const
{
    if (rest == nullptr || holder == nullptr || setTagBase == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int es = getElementSize();
    // An element size of 0 would divide by zero below.
    if (es == 0) {
        return MMS_E_PARAM;
    }
    const unsigned int e = position / es;
    if (e >= m_ArraySize) {
        return MMS_E_PARAM;
    }
    *rest = es - position % es;
    setTagBase[m_DirtyFlagMemAddr.offset + e] = setTag;
    return holder->set(dirtyBase + m_DirtyFlagMemAddr.offset + e);
}

// ---------------------------------------------------------------------------
// Defaults and import

unsigned int Parameter::setDefaultPrms(unsigned char* valueBase, const StringMemoryFactory* pool,
                                       unsigned char setTag, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                       unsigned char* setTagBase) const
{
    if (valueBase == nullptr) {
        return MMS_E_INTERNAL;
    }
    // The default is read once for the whole array. If it is missing or unreadable, the status is
    // returned before an element has been written.
    JVariant def;
    const unsigned int d = getPrmDef(&def, pool);
    if (mmsFailed(d)) {
        return d;
    }
    const unsigned int es = getElementSize();
    unsigned int result = MMS_OK;
    for (unsigned int e = 0; e < m_ArraySize; ++e) {
        unsigned char* position = valueBase + m_ParamMemAddr.offset + (m_Type == MMS_TYPE_BIT ? 0u : e * es);
        const unsigned int w = setPrmValue(position, def, e);
        // The elements share type and value, so a default refused for one would be refused for the
        // rest.
        if (mmsFailed(w)) {
            break;
        }
        // The values are written in either case, but flags, tags and the changed result need both
        // areas. Without them the call changes memory and reports no change.
        if ((w & MMS_R_CHANGED) != 0 && holder != nullptr && setTagBase != nullptr) {
            holder->set(dirtyBase + m_DirtyFlagMemAddr.offset + e);
            setTagBase[m_DirtyFlagMemAddr.offset + e] = setTag;
            result |= MMS_R_CHANGED;
        }
    }
    return result;
}

unsigned int Parameter::importDataEx(unsigned char setTag, const unsigned char* tag, unsigned int tagLength,
                                     const unsigned char* values, unsigned int valueLength,
                                     unsigned char* valueBase, const unsigned char* maskBase,
                                     IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase,
                                     unsigned int bitPosition) const
{
    // With a part missing there is nothing to import, which is not treated as an error.
    if (tag == nullptr || tagLength == 0 || values == nullptr || valueBase == nullptr || holder == nullptr ||
        setTagBase == nullptr) {
        return MMS_OK;
    }
    // The tag describes the data as it was exported. It is compared with this parameter to choose
    // between skipping, a direct copy and a conversion element by element.
    T_PARAMETER_TAG t;
    const unsigned int tr = CollectionTagInfo::readPrmTagInfo(&t, tag, tagLength, false);
    if (mmsFailed(tr)) {
        return tr;
    }
    // Data of another type is skipped with MMS_OK, so one changed parameter does not stop an
    // import.
    if (t.type != CollectionTagInfo::dataTypeConverter(m_Type)) {
        return MMS_OK;
    }
    if (valueLength == 0 && t.elementSize != 0) {
        return MMS_OK;
    }
    const unsigned int es = getElementSize();
    // The shorter array decides: 10 source elements into an array of 6 copy 6, and 4 into 6 leave
    // the last two as they are.
    const unsigned int count = t.arraySize < m_ArraySize ? t.arraySize : m_ArraySize;
    unsigned char* own = valueBase + m_ParamMemAddr.offset;
    // The mask area is laid out like the value area, so the same offset applies. Non-zero bits in
    // it protect the stored values.
    const unsigned char* mask = maskBase != nullptr ? maskBase + m_ParamMemAddr.offset : nullptr;
    if (t.elementSize != es) {
        return sizeDiffCopyData(setTag, t.arraySize, t.elementSize, values, valueLength, bitPosition, own, mask,
                                holder, dirtyBase, setTagBase);
    }
    if (m_Type != MMS_TYPE_BIT) {
        // The product is taken in 64 bits before it is compared with the bytes at hand. The bytes
        // are then copied without a limit check; a number outside the limits is corrected when
        // getPrmValue decodes it.
        const uint64_t bytes = static_cast<uint64_t>(count) * es;
        if (bytes > valueLength) {
            return MMS_E_PARAM;  // the block is shorter than its tag says
        }
        return searchedChangePrm(setTag, values, static_cast<unsigned int>(bytes), mask, own, holder, dirtyBase,
                                 setTagBase);
    }
    // Bits: the source run must lie inside the given bytes.
    if ((static_cast<uint64_t>(bitPosition) + count + 7u) / 8u > valueLength) {
        return MMS_E_PARAM;
    }
    unsigned int result = MMS_OK;
    for (unsigned int e = 0; e < count; ++e) {
        // Source and destination have separate bit positions, because the packing around the
        // parameter can differ between the two layouts. The bits therefore have to be moved one by
        // one.
        const unsigned int src = bitPosition + e;
        const bool incoming = ((values[src / 8u] >> (src % 8u)) & 1u) != 0;
        const unsigned int dst = m_BitOffset + e;
        const unsigned char dstMask = static_cast<unsigned char>(1u << (dst % 8u));
        unsigned char* byte = own + dst / 8u;
        if (((*byte & dstMask) != 0) == incoming) {
            continue;
        }
        if (mask != nullptr && (mask[dst / 8u] & dstMask) != 0) {
            continue;
        }
        *byte = static_cast<unsigned char>(incoming ? (*byte | dstMask) : (*byte & ~dstMask));
        holder->set(dirtyBase + m_DirtyFlagMemAddr.offset + e);
        setTagBase[m_DirtyFlagMemAddr.offset + e] = setTag;
        result |= MMS_R_CHANGED;
    }
    return result;
}

// Compares new and stored bytes and takes over the elements that differ. The first differing byte
// settles the whole element and the scan jumps to its end, so an element is flagged once however
// many of its bytes differ.
unsigned int Parameter::searchedChangePrm(unsigned char setTag, const unsigned char* newBytes, unsigned int length,
                                          const unsigned char* mask, unsigned char* current,
                                          IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                          unsigned char* setTagBase) const
{
    if (newBytes == nullptr || current == nullptr || holder == nullptr || setTagBase == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned int es = getElementSize();
    if (es == 0) {
        return MMS_E_PARAM;
    }
    unsigned int result = MMS_OK;
    unsigned int i = 0;
    while (i < length) {
        if (newBytes[i] == current[i]) {
            ++i;
            continue;
        }
        // With 4-byte elements a difference at byte 6 belongs to element 1: bytes 6 and 7 are
        // copied and the scan goes on at 8.
        const unsigned int e = i / es;
        if (e >= m_ArraySize) {
            return MMS_E_PARAM;
        }
        const unsigned int elementStart = e * es;
        // The last element may be cut short by length, and then the copy ends there too.
        const unsigned int elementEnd = elementStart + es < length ? elementStart + es : length;
        if (mask != nullptr) {
            // Any non-zero filter byte of the element protects the element.
            bool masked = false;
            for (unsigned int k = elementStart; k < elementStart + es; ++k) {
                if (mask[k] != 0) {
                    masked = true;
                    break;
                }
            }
            if (masked) {
                i = elementEnd;
                continue;
            }
        }
        // The bytes of the element before i were already found equal, so copying starts at i.
        std::memcpy(current + i, newBytes + i, elementEnd - i);
        holder->set(dirtyBase + m_DirtyFlagMemAddr.offset + e);
        setTagBase[m_DirtyFlagMemAddr.offset + e] = setTag;
        result |= MMS_R_CHANGED;
        i = elementEnd;
    }
    return result;
}

// Imports elements whose size differs from this parameter's, one at a time by way of a variant:
// read at the source width, clip to the limits here, write at the own width. An element that is
// protected, unreadable or refused keeps its stored value, and the rest go on.
unsigned int Parameter::sizeDiffCopyData(unsigned char setTag, unsigned int srcArraySize,
                                         unsigned int srcElementSize, const unsigned char* src,
                                         unsigned int srcLength, unsigned int srcBitPosition,
                                         unsigned char* current, const unsigned char* mask,
                                         IDirtyFlagHolder* holder, unsigned int dirtyBase,
                                         unsigned char* setTagBase) const
{
    if (src == nullptr || current == nullptr || holder == nullptr || setTagBase == nullptr ||
        (srcElementSize != 0 && srcLength == 0)) {
        return MMS_OK;
    }
    const unsigned int es = getElementSize();
    const unsigned int count = srcArraySize < m_ArraySize ? srcArraySize : m_ArraySize;
    unsigned int result = MMS_OK;
    for (unsigned int e = 0; e < count; ++e) {
        // Filter.
        if (mask != nullptr) {
            bool masked = false;
            // Bits are protected singly, while for other types one non-zero mask byte protects the
            // whole element.
            if (m_Type == MMS_TYPE_BIT) {
                const unsigned int bit = m_BitOffset + e;
                masked = (mask[bit / 8u] & (1u << (bit % 8u))) != 0;
            } else {
                for (unsigned int k = 0; k < es && !masked; ++k) {
                    masked = mask[e * es + k] != 0;
                }
            }
            if (masked) {
                continue;
            }
        }
        // Source element, read by this parameter's class; it must lie
        // inside the source bytes.
        JVariant value;
        bool read = false;
        const uint64_t srcStart = static_cast<uint64_t>(srcElementSize) * e;
        // Computed in 64 bits, so a large element number cannot wrap round to a place inside the
        // source.
        const bool inside = srcStart + srcElementSize <= srcLength;
        switch (classOf()) {
        case MMS_CLASS_SIGNED:
            // Reading into a signed type of the source width extends the sign: the byte 0xFB
            // becomes -5, where an unsigned read would give 251.
            if (inside && srcElementSize == 1) {
                int8_t v;
                std::memcpy(&v, src + srcStart, 1);
                value.setInt32(v);
                read = true;
            } else if (inside && srcElementSize == 2) {
                int16_t v;
                std::memcpy(&v, src + srcStart, 2);
                value.setInt32(v);
                read = true;
            } else if (inside && srcElementSize == 4) {
                int32_t v;
                std::memcpy(&v, src + srcStart, 4);
                value.setInt32(v);
                read = true;
            }
            break;
        case MMS_CLASS_UNSIGNED:
            // A source element size of 0 means packed bits. This case must come first, because
            // inside says nothing about them; the bit position has its own bounds test.
            if (srcElementSize == 0) {
                const uint64_t bit = static_cast<uint64_t>(srcBitPosition) + e;
                if (bit / 8u < srcLength) {
                    value.setUInt32((src[bit / 8u] >> (bit % 8u)) & 1u);
                    read = true;
                }
            } else if (inside && srcElementSize == 1) {
                uint8_t v;
                std::memcpy(&v, src + srcStart, 1);
                value.setUInt32(v);
                read = true;
            } else if (inside && srcElementSize == 2) {
                uint16_t v;
                std::memcpy(&v, src + srcStart, 2);
                value.setUInt32(v);
                read = true;
            } else if (inside && srcElementSize == 4) {
                uint32_t v;
                std::memcpy(&v, src + srcStart, 4);
                value.setUInt32(v);
                read = true;
            }
            break;
        case MMS_CLASS_STRING:
            if (inside && srcElementSize != 0) {
                // One byte less than the smaller of the two sizes is read. With 16 source bytes
                // and an own size of 8, at most 7 characters are taken and longer text is cut.
                const unsigned int room = (es < srcElementSize ? es : srcElementSize);
                const unsigned int chars = room > 0 ? room - 1u : 0u;
                read = !mmsFailed(fromVariantResult(
                    value.setString(reinterpret_cast<const char*>(src + srcStart), chars)));
            }
            break;
        default:
            break;  // floats of another size are not converted
        }
        if (!read) {
            continue;
        }
        // The options are 0, so nothing asks for refusal. A number that was legal for the source
        // but exceeds the maximum here is brought down to it, and the adjustment is reported.
        const unsigned int lr = limitChecker(&value, nullptr, 0);
        if (mmsFailed(lr)) {
            continue;
        }
        unsigned char* position = current + (m_Type == MMS_TYPE_BIT ? 0u : e * es);
        const unsigned int w = setPrmValue(position, value, e);
        if (mmsFailed(w)) {
            continue;
        }
        result |= lr;
        // As in the other import paths, flag and tag follow only a real change. An adjustment is
        // reported even if the clipped number equals the stored one.
        if ((w & MMS_R_CHANGED) != 0) {
            holder->set(dirtyBase + m_DirtyFlagMemAddr.offset + e);
            setTagBase[m_DirtyFlagMemAddr.offset + e] = setTag;
            result |= MMS_R_CHANGED;
        }
    }
    return result;
}

}  // namespace MMS
