// Leaf node of the parameter tree: one named, typed parameter with its
// attributes and every rule about its values. A plain record without
// virtual operations, so that it can be copied byte for byte into a node pool.
#ifndef MMS_CORE_PARAMETER_H
#define MMS_CORE_PARAMETER_H

#include <cstddef>
#include <cstring>
#include <new>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/FastAddress.h"
#include "MMS/Core/ISetChecker.h"
#include "MMS/Core/MMSCommon.h"
#include "jlib/JVariant.h"

class JVariantArray;

namespace MMS {

class IDirtyFlagHolder;
class SetOrderNotifyWrapper;
class SharedMemWrapper;
class StringMemoryFactory;

// Parameter type codes: high byte the class, low byte the element size.
constexpr unsigned int MMS_TYPE_INT8 = 0x001u;
constexpr unsigned int MMS_TYPE_INT16 = 0x002u;
constexpr unsigned int MMS_TYPE_INT32 = 0x004u;
constexpr unsigned int MMS_TYPE_BIT = 0x100u;
constexpr unsigned int MMS_TYPE_UINT8 = 0x101u;
constexpr unsigned int MMS_TYPE_UINT16 = 0x102u;
constexpr unsigned int MMS_TYPE_UINT32 = 0x104u;
constexpr unsigned int MMS_TYPE_STRING = 0x201u;
constexpr unsigned int MMS_TYPE_FLOAT = 0x304u;

// Integer variants, the ones of the integer fast paths.
inline bool isIntegerVariant(const JVariant& value)
{
    return value.getType() == JVariant::TYPE_INT32 || value.getType() == JVariant::TYPE_UINT32;
}

// Options of checked writes.
constexpr unsigned short MMS_CHECK_REFUSE_MAX = 0x1u;
constexpr unsigned short MMS_CHECK_REFUSE_MIN = 0x2u;
constexpr unsigned short MMS_CHECK_REFUSE_STEP = 0x4u;

class Parameter : public MmsHeapObject {
public:
    // One 32-bit attribute cell, read by the parameter's class.
    struct PrmPrivate {
        unsigned int bits;
    };

    // Attribute flags.
    enum : unsigned char {
        ATTR_MIN = 0x01,
        ATTR_MAX = 0x02,
        ATTR_DEF = 0x04,
        ATTR_STEP = 0x08,
        ATTR_NOMINAL = 0x10
    };

    Parameter(unsigned int* result, const char* name, unsigned int arraySize, unsigned int type,
              const JVariant* minimum, const JVariant* maximum, const JVariant* def, const JVariant* step,
              const JVariant* nominal, unsigned int unitOffset, unsigned int unitSize, unsigned int scaling,
              unsigned int kind);
    ~Parameter() = default;


    unsigned int release();
    unsigned int releaseItems(SharedMemWrapper* wrapper);

    // --- attributes -------------------------------------------------------
    unsigned int setPrmMin(const JVariant* value);
    unsigned int setPrmMax(const JVariant* value);
    unsigned int setPrmDef(const JVariant* value);
    unsigned int setPrmStep(const JVariant* value);
    unsigned int setPrmNominal(const JVariant* value);

    unsigned int getPrmMin(JVariant* out) const;
    unsigned int getPrmMax(JVariant* out) const;
    unsigned int getPrmStep(JVariant* out) const;
    unsigned int getPrmDef(JVariant* out, const StringMemoryFactory* pool) const;
    unsigned int getPrmNominal(JVariant* out, const StringMemoryFactory* pool) const;
    unsigned int getPrmUnitSize(unsigned int* out) const;
    unsigned int getPrmUnit(char* out, const StringMemoryFactory* pool) const;
    unsigned int getPrmScaling(unsigned int* out) const;
    unsigned int getPrmKind(unsigned int* out) const;
    unsigned int getPrmType(unsigned int* out) const;

    // --- node queries -----------------------------------------------------
    unsigned int getNodeName(char* out) const;
    unsigned int getNodeArraySize(unsigned int* out) const;
    unsigned int getNodeCategory(unsigned char* out) const;
    unsigned int getNodePrmNum(unsigned int* out) const;
    unsigned int getNodeDirtyBitNum(unsigned int* out) const;
    unsigned int getNodeDataSize(unsigned int* out) const;
    unsigned int getNumOfChildNodes(unsigned int* out) const;
    unsigned int getChildNodeName(char* out) const;

    // Plain accessors for the collection walks.
    const char* getName() const { return m_Name; }
    unsigned int getArraySize() const { return m_ArraySize; }
    unsigned int getType() const { return m_Type; }
    // 0 for bit, the string size for strings.
    unsigned int getElementSize() const
    {
        if (m_Type == MMS_TYPE_BIT) {
            return 0;
        }
        return m_Type == MMS_TYPE_STRING ? m_Max.bits : (m_Type & 0xFFu);
    }
    bool isBit() const { return m_Type == MMS_TYPE_BIT; }
    unsigned int getBitOffset() const { return m_BitOffset; }
    unsigned char getAttribFlags() const { return m_AttribFlags; }
    const T_ADDR_INFO& getParamMemAddr() const { return m_ParamMemAddr; }
    const T_ADDR_INFO& getSerNumMemAddr() const { return m_SerNumMemAddr; }
    const T_ADDR_INFO& getDirtyFlagMemAddr() const { return m_DirtyFlagMemAddr; }
    // The dirty bit of element e under the dirty base of its collection element.
    unsigned int elementDirtyBit(unsigned int dirtyBase, unsigned int e) const
    {
        return dirtyBase + m_DirtyFlagMemAddr.offset + e;
    }
    const T_ADDR_INFO& getTagInfoMemAddr() const { return m_TagInfoMemAddr; }
    const T_ADDR_INFO& getScalarInfoMemAddr() const { return m_ScalarInfoMemAddr; }

    // --- layout -----------------------------------------------------------
    // Places the parameter at the running totals of its collection element
    // and advances them.
    unsigned int setMemAddrInfo(unsigned int* valueBytes, unsigned int* dirtyBits, unsigned int* prmIndices,
                                unsigned int* tagBytes, unsigned int* scalars, unsigned int* bitPosition);
    unsigned int setParamMemAddr(unsigned int* valueBytes, unsigned int* bitPosition);
    unsigned int setDirtyFlagMemAddr(unsigned int* dirtyBits);
    unsigned int setParamSerNumMemAddr(unsigned int* prmIndices);
    unsigned int setTagInfoMemAddr(unsigned int* tagBytes);
    unsigned int setScalarInfoMemAddr(unsigned int* scalars);
    static unsigned int setAddrInfo(T_ADDR_INFO* record, unsigned int* total, unsigned int stride,
                                    unsigned int count);
    // Writes the "PR" tag at tagBlock + tag offset.
    unsigned int setImportTags(unsigned char* tagBlock) const;

    // --- address steps ----------------------------------------------------
    unsigned int cnvFastToStrAddr(char* buffer, unsigned int size, const T_FAST_ADDRESS* address,
                                  unsigned int depth) const;
    unsigned int getStrAddrSize(unsigned int* count) const;
    unsigned int cnvFastToScalarAddr(unsigned int* out, unsigned int accumulated, const T_FAST_ADDRESS* address,
                                     unsigned int depth) const;
    unsigned int isScalarRange(unsigned int number) const;
    unsigned int cnvScalarToFastAddr(unsigned int* depthOut, unsigned int depth) const;
    unsigned int cnvPrmIndexToFastAddr(unsigned int* nodeIndices, unsigned int* chIndices, unsigned int* depthOut,
                                       unsigned int capacity, unsigned int index, unsigned int depth) const;
    unsigned int isPrmIndexRange(unsigned int index) const;
    unsigned int isChannelSize(unsigned int element) const;

    // --- values (the element is the channel index at the last level) -------
    unsigned int setPrm(JVariant* oldValue, const JVariant& value, const T_FAST_ADDRESS* address,
                        unsigned int depth, unsigned char setTag, unsigned short options, const ISetChecker* checker,
                        unsigned char* valueBase, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                        unsigned char* setTagBase, SetOrderNotifyWrapper* notify, unsigned int indexBase);
    unsigned int setPrmArray(unsigned int* counter, JVariantArray* oldValues, const JVariantArray& values,
                             const T_FAST_ADDRESS* address, const unsigned int* lastIndices, unsigned int depth,
                             unsigned char setTag, unsigned char fill, unsigned short options,
                             const ISetChecker* checker, unsigned char* valueBase, IDirtyFlagHolder* holder,
                             unsigned int dirtyBase, unsigned char* setTagBase, SetOrderNotifyWrapper* notify,
                             unsigned int indexBase);
    // setPrm's check and store of element e at position (as setPrm places
    // it), without its marks: the old value into oldValue when asked, the
    // set checker asked with the element's set-tag cell (null: none).
    // Inline for integers: every set runs it.
    unsigned int setElement(JVariant* oldValue, const JVariant& value, unsigned char* position, unsigned int e,
                            unsigned char setTag, unsigned short options, const ISetChecker* checker,
                            const unsigned char* tagCell) const;
    unsigned int checkPrm(JVariant* value, const T_FAST_ADDRESS* address, unsigned int depth,
                          unsigned short options) const;
    unsigned int getPrm(JVariant* out, unsigned char* setTagOut, const T_FAST_ADDRESS* address, unsigned int depth,
                        unsigned char clear, const unsigned char* valueBase, unsigned char* dirtyArea,
                        unsigned int dirtyBase, const unsigned char* setTagBase) const;
    unsigned int getPrmArray(unsigned int* counter, JVariantArray* values, unsigned char* setTags,
                             const T_FAST_ADDRESS* address, const unsigned int* lastIndices, unsigned int depth,
                             unsigned char clear, const unsigned char* valueBase, unsigned char* dirtyArea,
                             unsigned int dirtyBase, const unsigned char* setTagBase) const;

    // Check steps. The value is a work copy that may be changed in place.
    unsigned int setValueRangeCheck(JVariant* work, const JVariant& value, unsigned short options) const;
    unsigned int limitChecker(JVariant* value, bool* atLimit, unsigned short options) const;
    unsigned int roundChecker(JVariant* value, unsigned short options) const;
    unsigned int dataRangeCheck(const JVariant& value) const;
    unsigned int dataTypeCompare(int* result, const JVariant& value, const PrmPrivate& cell) const;
    unsigned int getJVariant(PrmPrivate* cell, const JVariant& value) const;
    unsigned int setJVariant(JVariant* out, const PrmPrivate& cell) const;
    // Element e at position (for bits: the byte that holds bit 0 of the parameter).
    unsigned int setPrmValue(unsigned char* position, const JVariant& value, unsigned int element) const;
    unsigned int getPrmValue(JVariant* out, const unsigned char* position, unsigned int element) const;
    // getPrmValue with the integer read inline (getPrm's read of a value).
    unsigned int readElement(JVariant* out, const unsigned char* position, unsigned int element) const
    {
        return readPlainInteger(out, position) ? MMS_OK : getPrmValue(out, position, element);
    }

    // --- dirty flags ------------------------------------------------------
    unsigned int isChanged(unsigned char* changed, const T_FAST_ADDRESS* address, unsigned int depth,
                           unsigned char clear, unsigned char* dirtyArea, unsigned int dirtyBase) const;
    unsigned int getChangedPrm(const unsigned char* dirtyArea, unsigned int dirtyBase) const;
    unsigned int getChangedPrmAddr(unsigned int* nodeIndices, unsigned int* chIndices, unsigned int* depthOut,
                                   unsigned int capacity, const T_FAST_ADDRESS* cursor, unsigned int depth,
                                   unsigned char clear, unsigned char* dirtyArea, unsigned int dirtyBase) const;
    unsigned int setDiffPrmDirty(unsigned int* rest, unsigned int position, unsigned char setTag,
                                 IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase) const;

    // --- defaults and import ----------------------------------------------
    unsigned int setDefaultPrms(unsigned char* valueBase, const StringMemoryFactory* pool, unsigned char setTag,
                                IDirtyFlagHolder* holder, unsigned int dirtyBase, unsigned char* setTagBase) const;
    // Takes over this parameter's values from export data (host order):
    // tag/tagLength the "PR" tag, values/valueLength its values starting at
    // bit bitPosition of the first byte; maskBase is the filter laid out
    // like valueBase (or null).
    unsigned int importDataEx(unsigned char setTag, const unsigned char* tag, unsigned int tagLength,
                              const unsigned char* values, unsigned int valueLength, unsigned char* valueBase,
                              const unsigned char* maskBase, IDirtyFlagHolder* holder, unsigned int dirtyBase,
                              unsigned char* setTagBase, unsigned int bitPosition) const;
    unsigned int sizeDiffCopyData(unsigned char setTag, unsigned int srcArraySize, unsigned int srcElementSize,
                                  const unsigned char* src, unsigned int srcLength, unsigned int srcBitPosition,
                                  unsigned char* current, const unsigned char* mask, IDirtyFlagHolder* holder,
                                  unsigned int dirtyBase, unsigned char* setTagBase) const;
    unsigned int searchedChangePrm(unsigned char setTag, const unsigned char* newBytes, unsigned int length,
                                   const unsigned char* mask, unsigned char* current, IDirtyFlagHolder* holder,
                                   unsigned int dirtyBase, unsigned char* setTagBase) const;

    static bool isValidType(unsigned int type);

private:
    // The element that an address ending here chooses. Inline: every value
    // operation starts with it.
    unsigned int checkElementAddress(const T_FAST_ADDRESS* address, unsigned int depth, unsigned int* element) const
    {
        if (address == nullptr || address->depth != depth || depth == 0) {
            return MMS_E_NOTEXIST;
        }
        if (address->chIndex == nullptr) {
            return MMS_E_INTERNAL;
        }
        const unsigned int e = address->chIndex[depth - 1];
        if (e >= m_ArraySize) {
            return MMS_E_PARAM;
        }
        *element = e;
        return MMS_OK;
    }
    // The stored element of a plain integer type, widened by its class.
    int64_t loadInteger(const unsigned char* position) const
    {
        switch (m_Type) {
        case MMS_TYPE_INT8:
            return static_cast<int8_t>(*position);
        case MMS_TYPE_INT16: {
            int16_t v;
            std::memcpy(&v, position, 2);
            return v;
        }
        case MMS_TYPE_INT32: {
            int32_t v;
            std::memcpy(&v, position, 4);
            return v;
        }
        case MMS_TYPE_UINT8:
            return *position;
        case MMS_TYPE_UINT16: {
            uint16_t v;
            std::memcpy(&v, position, 2);
            return v;
        }
        default: {
            uint32_t v;
            std::memcpy(&v, position, 4);
            return v;
        }
        }
    }
    // The read of a plain integer inside its limits, as it is stored; false
    // (nothing read) for every other case, which getPrmValue handles.
    bool readPlainInteger(JVariant* out, const unsigned char* position) const
    {
        if (!isWholeNumber()) {
            return false;
        }
        const int64_t v = loadInteger(position);
        if (outsideLimits(v)) {
            return false;
        }
        if (classOf() == MMS_CLASS_SIGNED) {
            out->setInt32(static_cast<int>(v));
        } else {
            out->setUInt32(static_cast<unsigned int>(v));
        }
        return true;
    }
    // Whether a value of this class lies above the maximum or below the
    // minimum (the limits that are set).
    bool outsideLimits(int64_t v) const
    {
        const bool isSigned = (m_Type >> 8) == 0;
        if (hasAttrib(ATTR_MAX) && v > (isSigned ? static_cast<int64_t>(static_cast<int>(m_Max.bits))
                                                 : static_cast<int64_t>(m_Max.bits))) {
            return true;
        }
        return hasAttrib(ATTR_MIN) && v < (isSigned ? static_cast<int64_t>(static_cast<int>(m_Min.bits))
                                                    : static_cast<int64_t>(m_Min.bits));
    }
    unsigned int readStringAttribute(JVariant* out, const PrmPrivate& cell, unsigned char flag,
                                     const StringMemoryFactory* pool) const;
    // 1 signed, 2 unsigned/bit, 3 float, 0 string (the class codes of the
    // tag information); inline: every check and conversion asks it.
    unsigned int classOf() const
    {
        switch (m_Type >> 8) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 3:
            return 3;
        default:
            return 0;
        }
    }

    // The check steps on integer values held in 64 bits, shared by the
    // variant forms above and the set and get paths of integer parameters.
    // integerOf: an INT32 or UINT32 variant in this parameter's class (a
    // UINT32 above INT32_MAX for a signed class, a negative INT32 for an
    // unsigned one is clipped or refused first).
    unsigned int integerOf(int64_t* v, bool* atLimit, const JVariant& value, unsigned short options) const;
    // Minimum and maximum: clipped or refused; atLimit when on or past one.
    unsigned int clipInteger(int64_t* v, bool* atLimit, unsigned short options) const;
    // The step grid around the nominal (else the default) value.
    unsigned int roundInteger(int64_t* v, unsigned short options) const;
    // setValueRangeCheck for an INT32 or UINT32 variant on an integer type.
    unsigned int integerRangeCheck(int64_t* v, const JVariant& value, unsigned short options) const;
    // Stores the low bytes of `bits` as the element; 0x100 when they differ.
    unsigned int storeInteger(unsigned char* position, uint32_t bits) const;
    // Plain integer types (bits excluded): the ones with the fast paths.
    bool isWholeNumber() const
    {
        // 0x001, 0x002, 0x004 and 0x101, 0x102, 0x104: sizes 1, 2 and 4 as
        // bits of one mask.
        const unsigned int size = m_Type & ~0x100u;
        return size <= 4 && ((0x16u >> size) & 1u) != 0;
    }
    bool hasAttrib(unsigned char flag) const { return (m_AttribFlags & flag) != 0; }
    // setElement for values that are not integers into integer parameters.
    unsigned int setElementVariant(JVariant* oldValue, const JVariant& value, unsigned char* position,
                                   unsigned int e, unsigned char setTag, unsigned short options,
                                   const ISetChecker* checker, const unsigned char* tagCell) const;
    // After the check: the old value when it is asked for, and whether the
    // set checker keeps the stored value.
    bool keepsStored(JVariant* oldValue, const unsigned char* position, unsigned int e, unsigned char setTag,
                     const ISetChecker* checker, const unsigned char* tagCell) const
    {
        if (oldValue != nullptr) {
            getPrmValue(oldValue, position, e);
        }
        return checker != nullptr && tagCell != nullptr && checker->check(*tagCell, setTag);
    }

    char m_Name[24];
    unsigned int m_ArraySize;
    unsigned int m_Type;
    PrmPrivate m_Min;
    PrmPrivate m_Max;
    PrmPrivate m_Def;
    PrmPrivate m_Step;
    PrmPrivate m_Nominal;
    unsigned int m_UnitOffset;
    unsigned int m_UnitSize;
    unsigned int m_Scaling;
    unsigned int m_Kind;
    unsigned char m_AttribFlags;
    T_ADDR_INFO m_ParamMemAddr;
    T_ADDR_INFO m_SerNumMemAddr;
    T_ADDR_INFO m_DirtyFlagMemAddr;
    T_ADDR_INFO m_TagInfoMemAddr;
    T_ADDR_INFO m_ScalarInfoMemAddr;
    unsigned int m_BitOffset;
};

namespace detail {
// Stores the value when it differs: MMS_R_CHANGED, else MMS_OK.
template <typename T>
inline unsigned int storeIfChanged(unsigned char* position, T value)
{
    T stored;
    std::memcpy(&stored, position, sizeof(T));
    if (stored == value) {
        return MMS_OK;
    }
    std::memcpy(position, &value, sizeof(T));
    return MMS_R_CHANGED;
}
}  // namespace detail

// The integer checks and store are inline: every integer set runs them.
inline unsigned int Parameter::storeInteger(unsigned char* position, uint32_t bits) const
{
    switch (m_Type & 0xFFu) {
    case 1:
        return detail::storeIfChanged(position, static_cast<uint8_t>(bits));
    case 2:
        return detail::storeIfChanged(position, static_cast<uint16_t>(bits));
    default:
        return detail::storeIfChanged(position, bits);
    }
}

inline unsigned int Parameter::integerOf(int64_t* v, bool* atLimit, const JVariant& value, unsigned short options) const
{
    if (classOf() == MMS_CLASS_SIGNED) {
        if (value.getType() == JVariant::TYPE_UINT32 && value.toUInt32() > 0x7FFFFFFFu) {
            if ((options & MMS_CHECK_REFUSE_MAX) != 0) {
                return MMS_E_RANGE;
            }
            *v = 0x7FFFFFFF;
            *atLimit = true;
            return MMS_R_ADJUSTED;
        }
        *v = value.toInt32();
        return MMS_OK;
    }
    if (value.getType() == JVariant::TYPE_INT32 && value.toInt32() < 0) {
        if ((options & MMS_CHECK_REFUSE_MIN) != 0) {
            return MMS_E_RANGE;
        }
        *v = 0;
        *atLimit = true;
        return MMS_R_ADJUSTED;
    }
    *v = value.toUInt32();
    return MMS_OK;
}

inline unsigned int Parameter::clipInteger(int64_t* v, bool* atLimit, unsigned short options) const
{
    const bool isSigned = classOf() == MMS_CLASS_SIGNED;
    unsigned int result = MMS_OK;
    if (hasAttrib(ATTR_MAX)) {
        const int64_t max = isSigned ? static_cast<int64_t>(static_cast<int>(m_Max.bits)) : m_Max.bits;
        if (*v > max) {
            if ((options & MMS_CHECK_REFUSE_MAX) != 0) {
                return MMS_E_RANGE;
            }
            *v = max;
            result |= MMS_R_ADJUSTED;
            *atLimit = true;
        } else if (*v == max) {
            *atLimit = true;
        }
    }
    if (hasAttrib(ATTR_MIN)) {
        const int64_t min = isSigned ? static_cast<int64_t>(static_cast<int>(m_Min.bits)) : m_Min.bits;
        if (*v < min) {
            if ((options & MMS_CHECK_REFUSE_MIN) != 0) {
                return MMS_E_RANGE;
            }
            *v = min;
            result |= MMS_R_ADJUSTED;
            *atLimit = true;
        } else if (*v == min) {
            *atLimit = true;
        }
    }
    return result;
}

inline unsigned int Parameter::integerRangeCheck(int64_t* v, const JVariant& value, unsigned short options) const
{
    bool atLimit = false;
    unsigned int r1 = integerOf(v, &atLimit, value, options);
    if (mmsFailed(r1)) {
        return r1;
    }
    const unsigned int clipped = clipInteger(v, &atLimit, options);
    if (mmsFailed(clipped)) {
        return clipped;
    }
    r1 |= clipped;
    // Without a step nothing is rounded.
    if (atLimit || !hasAttrib(ATTR_STEP)) {
        return r1;
    }
    const unsigned int r2 = roundInteger(v, options);
    if (mmsFailed(r2)) {
        return r2;
    }
    return r1 | r2;
}

inline unsigned int Parameter::setElement(JVariant* oldValue, const JVariant& value, unsigned char* position,
                                          unsigned int e, unsigned char setTag, unsigned short options,
                                          const ISetChecker* checker, const unsigned char* tagCell) const
{
    if (!isWholeNumber() || !isIntegerVariant(value)) {
        return setElementVariant(oldValue, value, position, e, setTag, options, checker, tagCell);
    }
    // Integers into integer parameters: checked and stored without a work
    // variant, by the same steps.
    int64_t v = 0;
    const unsigned int check = integerRangeCheck(&v, value, options);
    if (mmsFailed(check) || keepsStored(oldValue, position, e, setTag, checker, tagCell)) {
        return check;
    }
    return check | storeInteger(position, static_cast<uint32_t>(v));
}

}  // namespace MMS

#endif  // MMS_CORE_PARAMETER_H
