/*
 * Gives console parameters a flat index space and translates index, factor and x/y coordinates
 * into reads and writes on device facades. start() resolves a table of rows into cached bindings,
 * and rows handled entirely by their own adaptor are numbered after them. A read or write on an
 * item picks a binding, builds its device address in a ParamItemMmsWork and hands that to the
 * row's adaptor or to the default ParameterAdaptor, which uses an expression to convert between
 * values, ratios and text. Writes also pass a factor converter and an optional write guard, and
 * then notify the callback. initialize() supplies that callback, start() must run before
 * parameters can be reached, and checkDirty() is called repeatedly to pass on changes made on the
 * device side.
 */
#include "SCPMMS/scpmms_ScpParameter.h"

#include <cstring>

#include "devctrl/devctrl_IFacade.h"
#include "jlib/jlib_log.h"

namespace SCPMMS {

namespace {

// Bit 31 marks an error, and failed() tests just that bit. The success codes here are 0, done as
// asked, and 1, done but the stored value differs from the requested one.
const uint32_t kFailure = 0x80000000u;
const uint32_t kNotOffered = 0x80000002u;
const uint32_t kBadIndex = 0x80000004u;
const uint32_t kUnknownName = 0x80000005u;
const uint32_t kNoPermission = 0x8000000Au;
// Flag in a successful facade result saying that the facade altered the value; write() turns it
// into the return code 1.
const uint32_t kModified = 0x200u;
const unsigned kTextSize = 33;  // 32 characters and the terminator

// Works for the codes above and for facade and expression results alike: 0x80000005 is a failure,
// while 0x200 and 1 are successes.
inline bool failed(uint32_t result) { return (result & 0x80000000u) != 0; }

JVariant textValue(const char* text)
{
    // The length passed includes the terminator, so "abc" is stored with length 4.
    JVariant value;
    (void)value.setString(text, static_cast<unsigned int>(std::strlen(text)) + 1);
    return value;
}

// The value as the expression shows it, at most 32 characters.
bool toText(const Expression::IExpression& expression, const JVariant& value, const Expression::PrmAttribute& attrib,
            char (&buffer)[kTextSize])
{
    unsigned length = 0;
    // The buffer is zeroed and the expression is offered 32 of its 33 bytes, so the last byte
    // stays 0 and callers can use strlen on a text of full length.
    std::memset(buffer, 0, sizeof buffer);
    return !failed(expression.toText(buffer, length, kTextSize - 1, value, attrib, Expression::TEXT_LONG));
}

// Copies the facade's attribute into the form the expressions take, so that it can be cached once
// per binding instead of being fetched for each conversion.
void copyAttribute(Expression::PrmAttribute& out, const MMS::T_PRM_ATTRIB& in)
{
    out.minimum = in.minimum;
    out.maximum = in.maximum;
    out.nominal = in.nominal;
    out.defaultValue = in.def;
    out.step = in.step;
    // A unitSize below the array size is taken as the length; otherwise the length comes from the
    // terminator. The result is then capped at kUnitSize so that the copy cannot overrun out.unit.
    const unsigned length = in.unitSize < sizeof in.unit ? in.unitSize : static_cast<unsigned>(std::strlen(in.unit));
    out.unitLength = length < Expression::PrmAttribute::kUnitSize ? length : Expression::PrmAttribute::kUnitSize;
    std::memcpy(out.unit, in.unit, out.unitLength);
    out.scaling = in.scaling;
}

}  // namespace

// Orders names by content rather than by pointer, so a lookup with a local buffer finds a key
// stored in the row table. A null name sorts as an empty one, because strcmp must not be given
// null.
bool cmp_str::operator()(const char* a, const char* b) const
{
    return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") < 0;
}

// ---------------------------------------------------------------- default adaptor

uint32_t ParameterAdaptor::write(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                                 const JVariant& value, uint32_t* writeResult)
{
    // Shared last step of the default adaptor's setters. The raw facade result goes to writeResult
    // if the caller wants it, while the return value is reduced to three cases: 0x80000005 gives
    // kFailure, 0x200 gives 1, and 0 gives 0.
    const uint32_t result =
        facade->setPrmFast(value, nullptr, addr.fastAddress, addr.arrayIndices, addr.count, factor, 1, 0, nullptr);
    if (writeResult != nullptr) {
        *writeResult = result;
    }
    return failed(result) ? kFailure : ((result & kModified) != 0 ? 1u : 0u);
}

// Does not check its arguments: callers must have tested the facade and the address first, as
// getValue, setText and readForExpression do.
uint32_t ParameterAdaptor::read(JVariant& value, DeviceControl::IFacade* facade, const MMSAddrInfo& addr)
{
    unsigned char factor = 0;
    return failed(facade->getPrmFast(&value, &factor, nullptr, addr.fastAddress, addr.arrayIndices, addr.count, 0))
               ? kFailure
               : 0u;
}

uint32_t ParameterAdaptor::readForExpression(JVariant& value, DeviceControl::IFacade* facade, const MMSAddrInfo& addr,
                                             const Expression::IExpression* expression)
{
    // The expression takes no part in the read. It is tested here because the callers dereference
    // it straight afterwards, so one check covers all three pointers and addresses they need.
    if (facade == nullptr || !addr.isValid() || expression == nullptr) {
        return kFailure;
    }
    return read(value, facade, addr);
}

// Writes a value after bringing it to a form the parameter can hold. Without an expression the
// value goes out unchanged, so a binding that has none can still be set this way, unlike by ratio,
// step or text.
uint32_t ParameterAdaptor::setValue(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                                    const Expression::IExpression* expression,
                                    const Expression::PrmAttribute& attrib, const JVariant& value) const
{
    if (facade == nullptr || !addr.isValid()) {
        return kFailure;
    }
    JVariant written = value;
    if (expression != nullptr) {
        // A string cannot be rounded, so it is run through the expression's text form and may come
        // back shortened. Other types are rounded at fine resolution. If the expression rejects
        // either one, nothing has been written yet and kBadIndex is returned.
        if (value.getType() == JVariant::TYPE_STRING) {
            char text[kTextSize];
            if (!toText(*expression, value, attrib, text)) {
                return kBadIndex;
            }
            written = textValue(text);
        } else if (failed(expression->rounding(written, value, attrib, Expression::FINENESS_FINE))) {
            return kBadIndex;
        }
    }
    uint32_t result = 0;
    const uint32_t done = write(facade, addr, factor, written, &result);
    if (done == kFailure) {
        return kFailure;
    }
    // Tells the caller that the stored value is not the one requested, whether the facade changed
    // it or the rounding did. If 7 is rounded to 5 and the facade accepts 5, written differs from
    // value and the result is 1.
    return (done == 1 || written != value) ? 1u : 0u;
}

uint32_t ParameterAdaptor::setRatio(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                                    const Expression::IExpression* expression,
                                    const Expression::PrmAttribute& attrib, uint32_t ratio, uint32_t resolution) const
{
    if (facade == nullptr || !addr.isValid() || expression == nullptr) {
        return kFailure;
    }
    // The expression turns the ratio, measured against resolution, into a value within the
    // attribute's terms. No rounding step follows, as the expression itself produced the value.
    JVariant value;
    if (failed(expression->fromRatio(value, ratio, resolution, attrib))) {
        return kFailure;
    }
    return write(facade, addr, factor, value, nullptr);
}

uint32_t ParameterAdaptor::incDec(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                                  const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                                  int32_t delta, uint32_t fineness, uint32_t speed) const
{
    JVariant current;
    // The step is relative, so the current value has to be read first. A fineness outside 0 to 2
    // is refused before the device is touched.
    if (fineness >= 3 || readForExpression(current, facade, addr, expression) != 0) {
        return kFailure;
    }
    JVariant next;
    if (failed(expression->incDec(next, current, attrib, delta, speed, fineness))) {
        return kFailure;
    }
    return write(facade, addr, factor, next, nullptr);
}

// Sets a parameter from typed text, choosing between storing it as a string and parsing it as a
// number by looking at what the parameter holds now.
uint32_t ParameterAdaptor::setText(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                                   const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                                   const JString& text) const
{
    if (facade == nullptr || !addr.isValid() || expression == nullptr) {
        return kFailure;
    }
    char ascii[32] = {0};
    uint32_t count = 0;
    // The limit of 31 leaves one byte of the 32 for the terminator: 31 characters pass and 32 are
    // refused rather than cut short.
    if (text.size() > 31 || failed(text.toAscii(ascii, sizeof ascii, &count, ' '))) {
        return kFailure;
    }
    // A parameter that holds text takes the text as a quoted value is taken:
    // the numeric expression's parse would turn a name into a number.
    JVariant held;
    // If this read fails or finds another type, control falls through to the expression's parser,
    // so a failed read alone does not end the call.
    if (read(held, facade, addr) == 0 && held.getType() == JVariant::TYPE_STRING) {
        return setValue(facade, addr, factor, expression, attrib, textValue(ascii));
    }
    JVariant value;
    // Text that the expression cannot parse gives kBadIndex, which lets the caller tell bad input
    // from the kFailure of a missing facade or an over-long text.
    if (failed(expression->fromText(value, ascii, static_cast<unsigned>(std::strlen(ascii)) + 1, attrib))) {
        return kBadIndex;
    }
    return write(facade, addr, factor, value, nullptr);
}

uint32_t ParameterAdaptor::getValue(JVariant& value, DeviceControl::IFacade* facade, const MMSAddrInfo& addr) const
{
    if (facade == nullptr || !addr.isValid()) {
        return kFailure;
    }
    return read(value, facade, addr);
}

uint32_t ParameterAdaptor::getRatio(uint32_t& ratio, uint32_t resolution, DeviceControl::IFacade* facade,
                                    const MMSAddrInfo& addr, const Expression::IExpression* expression,
                                    const Expression::PrmAttribute& attrib) const
{
    JVariant value;
    if (readForExpression(value, facade, addr, expression) != 0) {
        return kFailure;
    }
    // The result is gathered in a local so that the caller's ratio keeps its old value if the
    // conversion fails.
    unsigned out = 0;
    if (failed(expression->toRatio(out, resolution, value, attrib))) {
        return kFailure;
    }
    ratio = out;
    return 0;
}

// Produces display text for the current value. A failed read is an error, but a value the
// expression cannot render gives an empty text and success.
uint32_t ParameterAdaptor::getText(JString& text, DeviceControl::IFacade* facade, const MMSAddrInfo& addr,
                                   const Expression::IExpression* expression,
                                   const Expression::PrmAttribute& attrib) const
{
    JVariant value;
    if (readForExpression(value, facade, addr, expression) != 0) {
        return kFailure;
    }
    char buffer[kTextSize] = {0};
    // An empty string is its own text, so it skips the expression and leaves the zeroed buffer as
    // the answer.
    const bool empty = value.getType() == JVariant::TYPE_STRING && value.toString() != nullptr &&
                       value.toString()[0] == '\0';
    if (!empty && !toText(*expression, value, attrib, buffer)) {
        buffer[0] = '\0';
    }
    text.clear();
    return failed(text.fromUTF8(reinterpret_cast<const unsigned char*>(buffer),
                                static_cast<unsigned int>(std::strlen(buffer))))
               ? kFailure
               : 0u;
}

// Changes nothing and reports success, so the attributes filled in from the cached binding stand
// as they are. A row's own adaptor can override this to adjust them.
uint32_t ParameterAdaptor::getAttrib(SCP::ScpAddressAttrib&, DeviceControl::IFacade*, const uint32_t*) const
{
    return 0;
}

// ---------------------------------------------------------------- parameter set

ScpParameterForMMS::ScpParameterForMMS()
    : m_pFacades(nullptr), m_pFactors(nullptr), m_pSnapshots(nullptr), m_pWriteGuard(nullptr), m_pArrayLimit(nullptr)
{
}

ScpParameterForMMS::~ScpParameterForMMS() {}

uint32_t ScpParameterForMMS::initialize(SCP::IScpParameterCallback* callback)
{
    // The pointer is kept, not owned, and stop() leaves it in place, so a callback survives a
    // restart and has to outlive this object's use of it.
    m_pCallback = callback;
    return 0;
}

// Builds the index space from the two tables. Bindings keep pointers to the rows themselves, so
// both tables must stay in memory until stop(). Rows that fail to resolve are skipped and the call
// still returns 0, which means an index is a position among the accepted addresses and not a table
// row number.
uint32_t ScpParameterForMMS::start(FacadeCollection* facades, IFactorConverter* factors, ISnapshotAdaptor* snapshots,
                                   Expression::IExpressionCollection* expressions, const ParameterItem* items,
                                   uint32_t itemCount, const ParameterItemException* exceptions,
                                   uint32_t exceptionCount)
{
    (void)stop();
    m_pFacades = facades;
    m_pFactors = factors;
    m_pSnapshots = snapshots;
    // Next index to hand out. It runs on from items into exceptions. Rows A, unnamed and B,
    // followed by one exception, give A index 0 with two bindings, B index 1 and the exception
    // index 2.
    uint32_t next = 0;
    if (facades != nullptr && items != nullptr) {
        m_addresses.reserve(itemCount);
        for (uint32_t i = 0; i < itemCount; ++i) {
            const ParameterItem& row = items[i];
            DeviceControl::IFacade* facade = facades->getFacade(row.facadeIndex);
            if (facade == nullptr || row.consoleAddress == nullptr) {
                continue;
            }
            InternalCache binding;
            binding.item = &row;
            // Levels beyond the address depth must be zero, because checkDirty() compares the
            // whole array with memcmp and leftover bytes would make equal addresses look
            // different.
            std::memset(binding.fastAddress, 0, sizeof binding.fastAddress);
            binding.levelCount = 0;
            binding.expression = nullptr;
            if (failed(facade->cnvStrToFastAddr(binding.fastAddress, &binding.levelCount, 5, nullptr,
                                                row.consoleAddress,
                                                static_cast<unsigned int>(std::strlen(row.consoleAddress)) + 1))) {
                continue;
            }
            // Without an expression collection the bindings are still registered, but with the
            // default adaptor only plain value access works on them; ratio, step and text calls
            // return kFailure.
            if (expressions != nullptr) {
                unsigned int kind = 0;
                if (failed(facade->getPrmKindFast(&kind, nullptr, binding.fastAddress, binding.levelCount))) {
                    continue;
                }
                binding.expression = expressions->get(kind);
            }
            MMS::T_PRM_ATTRIB attrib;
            if (failed(facade->getPrmAttribFast(&attrib, nullptr, binding.fastAddress, binding.levelCount))) {
                continue;
            }
            copyAttribute(binding.attribute, attrib);
            std::memset(binding.unitText, 0, sizeof binding.unitText);
            std::memcpy(binding.unitText, binding.attribute.unit, binding.attribute.unitLength);
            binding.type = attrib.type;
            // A named row opens a new address, and a row without a name adds a further binding to
            // the address opened last. Table order therefore matters, and the position within the
            // vector is the p later passed to the converters.
            if (row.scpName != nullptr) {
                m_addresses.push_back(std::vector<InternalCache>(1, binding));
                (void)m_itemMap.insert(std::make_pair(row.scpName, next));
                ++next;
            } else if (next == 0) {
                // No address exists yet to take this binding, and next - 1 would wrap round to
                // 4294967295 as an index.
                jlib_cfg_dbgbrk(__FILE__, __LINE__);
            } else {
                m_addresses[next - 1].push_back(binding);
            }
        }
    }
    if (exceptions != nullptr) {
        m_exceptions.reserve(exceptionCount);
        // Exceptions must be added after the items are complete, since getItemType() and
        // getItemException() assume that they begin exactly at m_addresses.size().
        for (uint32_t j = 0; j < exceptionCount; ++j) {
            m_exceptions.push_back(&exceptions[j]);
            (void)m_exceptionMap.insert(std::make_pair(exceptions[j].scpName, next));
            ++next;
        }
    }
    if (snapshots != nullptr) {
        (void)snapshots->initialize();
    }
    return 0;
}

// Returns to the state before start(): with both lists empty, getItemType() reports INVALID for
// any index. The tables and collaborators are not owned, so they are only let go, not deleted.
uint32_t ScpParameterForMMS::stop()
{
    m_addresses.clear();
    m_exceptions.clear();
    m_itemMap.clear();
    m_exceptionMap.clear();
    m_pFacades = nullptr;
    m_pFactors = nullptr;
    m_pSnapshots = nullptr;
    return 0;
}

// Classifies an index by range. With 10 items and 3 exceptions, 0 to 9 are ITEM, 10 to 12 are
// EXCEPTION and 13 upwards is INVALID.
ScpParameterForMMS::ItemType ScpParameterForMMS::getItemType(uint32_t index) const
{
    const size_t items = m_addresses.size();
    if (index < items) {
        return ITEM;
    }
    return index < items + m_exceptions.size() ? EXCEPTION : INVALID;
}

const ParameterItemException* ScpParameterForMMS::getItemException(uint32_t index) const
{
    return getItemType(index) == EXCEPTION ? m_exceptions[index - m_addresses.size()] : nullptr;
}

// Looks a name up among the items first and the exceptions second, so an item wins if both use the
// same name. On failure index is left at 0, which is also a valid index, so callers must check the
// result.
uint32_t ScpParameterForMMS::getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const
{
    index = 0;
    char text[201] = {0};
    // 200 characters plus the terminator fill the buffer. A longer or unconvertible name gives
    // kFailure, while a well-formed name that is not in either map gives kUnknownName.
    if (address.size() > 200 || failed(address.toAscii(text, sizeof text, nullptr, ' '))) {
        return kFailure;
    }
    auto found = m_itemMap.find(text);
    if (found == m_itemMap.end()) {
        found = m_exceptionMap.find(text);
        if (found == m_exceptionMap.end()) {
            return kUnknownName;
        }
    }
    index = found->second;
    return 0;
}

uint32_t ScpParameterForMMS::getAddress(SCP::ScpString& address, uint32_t index) const
{
    const char* name = nullptr;
    switch (getItemType(index)) {
    case ITEM:
        // The first binding comes from the row that carried the name; those after it were added
        // from rows whose scpName is null.
        name = m_addresses[index].empty() || m_addresses[index][0].item == nullptr
                   ? nullptr
                   : m_addresses[index][0].item->scpName;
        break;
    case EXCEPTION:
        name = getItemException(index) != nullptr ? getItemException(index)->scpName : nullptr;
        break;
    default:
        break;
    }
    if (name == nullptr) {
        return kFailure;
    }
    (void)address.fromAscii(name, 0xFFFFFFFFu);
    return 0;
}

uint32_t ScpParameterForMMS::getAddressNum() const
{
    return static_cast<uint32_t>(m_addresses.size() + m_exceptions.size());
}

// Resolves an item index and coordinates into everything an adaptor needs. The index must already
// be known to be an ITEM, because it is used on m_addresses unchecked. The pointers placed in work
// refer to the cached bindings and are valid until the next stop() or start().
uint32_t ScpParameterForMMS::getMmsWork(ParamItemMmsWork& work, uint32_t index, uint32_t x, uint32_t y) const
{
    if (m_pFacades == nullptr) {
        return kFailure;
    }
    const std::vector<InternalCache>& bindings = m_addresses[index];
    const InternalCache* chosen = nullptr;
    uint32_t result = kFailure;
    // Without a converter the caller's coordinates are used as they are; otherwise scp2mms
    // replaces them.
    uint32_t cx = x;
    uint32_t cy = y;
    // The first binding that accepts the coordinates is taken. One without a converter accepts
    // everything and ends the search, so any binding placed after it is not reached.
    for (uint32_t p = 0; p < bindings.size(); ++p) {
        const InternalCache& binding = bindings[p];
        if (binding.item == nullptr) {
            return kFailure;
        }
        if (binding.item->converter == nullptr) {
            chosen = &binding;
            break;
        }
        if (binding.item->converter->isValid(x, y, p)) {
            (void)binding.item->converter->scp2mms(cx, cy, x, y, p);
            chosen = &binding;
            break;
        }
        // Remembers that bindings exist but refused the coordinates, so that running out of them
        // yields kBadIndex and not kFailure.
        result = kBadIndex;
    }
    if (chosen == nullptr) {
        return bindings.empty() ? kFailure : result;
    }
    const ParameterItem& row = *chosen->item;
    // A level below 5 names the array dimension that the coordinate selects. Any other level means
    // the parameter lacks that dimension, and then just 0 is acceptable. With xLevel 1 and yLevel
    // 7, the pair 3, 0 sets arrayIndices[1] to 3, while 3, 1 is refused.
    if (row.xLevel < 5) {
        work.arrayIndices[row.xLevel] = cx;
    } else if (cx != 0) {
        return kBadIndex;
    }
    if (row.yLevel < 5) {
        work.arrayIndices[row.yLevel] = cy;
    } else if (cy != 0) {
        return kBadIndex;
    }
    (void)work.addr.set(chosen->fastAddress, work.arrayIndices, chosen->levelCount);
    work.expression = chosen->expression;
    work.attribute = &chosen->attribute;
    work.binding = chosen;
    work.row = &row;
    work.facade = m_pFacades->getFacade(row.facadeIndex);
    // A missing facade is not an error at this point. It is passed on as null, and the default
    // adaptor's methods answer it with kFailure.
    if (work.facade != nullptr) {
        // Checks the index on every level against the array size there, so an out-of-range
        // coordinate stops here instead of reaching the device. With size 8, index 7 passes and 8
        // gives kBadIndex. Levels whose size cannot be obtained are not checked.
        for (uint32_t level = 0; level < chosen->levelCount; ++level) {
            unsigned int size = 0;
            if (!failed(arraySize(size, work.facade, row.facadeIndex, chosen->fastAddress, level + 1)) &&
                work.arrayIndices[level] >= size) {
                return kBadIndex;
            }
        }
    }
    return 0;
}

// Adds to address resolution what a write needs beyond a read: the converted factor and
// permission. The address must be resolved first because the guard is asked about the exact
// facade, address and indices, and it expects the converted factor.
uint32_t ScpParameterForMMS::prepareWrite(ParamItemMmsWork& work, uint8_t& mmsFactor, uint8_t factor,
                                          uint32_t index, uint32_t x, uint32_t y) const
{
    const uint32_t resolved = getMmsWork(work, index, x, y);
    if (resolved != 0) {
        return resolved;
    }
    if (m_pFactors == nullptr) {
        return kFailure;
    }
    mmsFactor = m_pFactors->scp2mms(factor);
    // The guard is optional; when none is set, resolved writes go ahead.
    if (m_pWriteGuard != nullptr &&
        !m_pWriteGuard->isPermitted(work.row->facadeIndex, work.binding->fastAddress, work.arrayIndices,
                                    work.binding->levelCount, mmsFactor)) {
        return kNoPermission;
    }
    return 0;
}

const IParameterAdaptor& ScpParameterForMMS::adaptorOf(const ParamItemMmsWork& work) const
{
    // The row's own adaptor takes precedence. The default one is a member, so the reference
    // returned must not outlive this object.
    return work.row->adaptor != nullptr ? *work.row->adaptor : m_defaultAdaptor;
}

// Single source of array sizes for both the bounds check in getMmsWork() and the counts in
// getAttrib(), so a limit applied here keeps the advertised range and the accepted range the same.
// The limiter is consulted only once the facade has delivered a size.
uint32_t ScpParameterForMMS::arraySize(unsigned int& size, DeviceControl::IFacade* facade, uint32_t facadeIndex,
                                       const uint32_t* fastAddress, uint32_t depth) const
{
    const uint32_t result = facade->getNodeArraySizeFast(&size, nullptr, fastAddress, depth);
    if (!failed(result) && m_pArrayLimit != nullptr) {
        size = m_pArrayLimit->limit(facadeIndex, fastAddress, depth, size);
    }
    return result;
}

void ScpParameterForMMS::reportWrite(uint8_t factor, uint32_t index, uint32_t x, uint32_t y)
{
    // Passes on the factor and coordinates as the caller gave them, not the converted ones, so a
    // listener can use them directly for a read. It runs on the calling thread before the setter
    // returns.
    if (m_pCallback != nullptr) {
        (void)m_pCallback->onParameterChanged(factor, index, x, y);
    }
}

// Every write runs the same frame: an exception address answers itself,
// an item address is resolved, checked and written through its adaptor.
#define SCPMMS_WRITE(factor, index, x, y, EXCEPTION_CALL, ITEM_CALL)                   \
    uint32_t result = kFailure;                                                        \
    switch (getItemType(index)) {                                                      \
    case EXCEPTION: {                                                                  \
        const ParameterItemException* row = getItemException(index);                   \
        if (row == nullptr || row->adaptor == nullptr) {                               \
            return kFailure;                                                           \
        }                                                                              \
        result = row->adaptor->EXCEPTION_CALL;                                         \
        break;                                                                         \
    }                                                                                  \
    case ITEM: {                                                                       \
        ParamItemMmsWork work;                                                         \
        uint8_t mmsFactor = 0;                                                         \
        const uint32_t ready = prepareWrite(work, mmsFactor, factor, index, x, y);     \
        if (ready != 0) {                                                              \
            return ready;                                                              \
        }                                                                              \
        result = adaptorOf(work).ITEM_CALL;                                            \
        break;                                                                         \
    }                                                                                  \
    default:                                                                           \
        break;                                                                         \
    }                                                                                  \
    reportWrite(factor, index, x, y);                                                  \
    return result;

// Like the three setters after it, expands the write frame with a call for each kind of address.
// Exceptions receive the caller's factor and their name, items the converted factor and resolved
// address. The callback runs once the adaptor has returned, whatever its result, but a refusal
// from prepareWrite() returns before that point.
uint32_t ScpParameterForMMS::setValue(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const JVariant& value)
{
    SCPMMS_WRITE(factor, index, x, y, setValue(factor, row->scpName, x, y, value),
                 setValue(work.facade, work.addr, mmsFactor, work.expression, *work.attribute, value))
}

uint32_t ScpParameterForMMS::setRatio(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, uint32_t ratio,
                                      uint32_t resolution)
{
    SCPMMS_WRITE(factor, index, x, y, setRatio(factor, row->scpName, x, y, ratio, resolution),
                 setRatio(work.facade, work.addr, mmsFactor, work.expression, *work.attribute, ratio, resolution))
}

uint32_t ScpParameterForMMS::incDec(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, int32_t delta,
                                    uint32_t fineness, uint32_t speed)
{
    SCPMMS_WRITE(factor, index, x, y, incDec(factor, row->scpName, x, y, delta, fineness, speed),
                 incDec(work.facade, work.addr, mmsFactor, work.expression, *work.attribute, delta, fineness, speed))
}

// The text reaches the adaptor unconverted, so length and character checks are up to the adaptor;
// the default one accepts at most 31 characters.
uint32_t ScpParameterForMMS::setText(uint8_t factor, uint32_t index, uint32_t x, uint32_t y,
                                     const SCP::ScpString& text)
{
    SCPMMS_WRITE(factor, index, x, y, setText(factor, row->scpName, x, y, text),
                 setText(work.facade, work.addr, mmsFactor, work.expression, *work.attribute, text))
}

#undef SCPMMS_WRITE

// Attributes of items come from the device and cannot be set here, hence kNotOffered. An
// exception's adaptor decides for itself.
uint32_t ScpParameterForMMS::setAttrib(SCP::ScpAddressAttrib& attrib, uint32_t index)
{
    switch (getItemType(index)) {
    case ITEM:
        return kNotOffered;
    case EXCEPTION: {
        const ParameterItemException* row = getItemException(index);
        return row == nullptr || row->adaptor == nullptr ? kFailure : row->adaptor->setAttrib(attrib, row->scpName);
    }
    default:
        return kFailure;
    }
}

// Frame shared by the getters. It differs from the write frame in that neither the factor
// converter nor the guard is consulted and no callback is sent, so reads work even when start()
// was given no factor converter.
#define SCPMMS_READ(index, x, y, EXCEPTION_CALL, ITEM_CALL)                            \
    switch (getItemType(index)) {                                                      \
    case EXCEPTION: {                                                                  \
        const ParameterItemException* row = getItemException(index);                   \
        return row == nullptr || row->adaptor == nullptr ? kFailure                    \
                                                         : row->adaptor->EXCEPTION_CALL; \
    }                                                                                  \
    case ITEM: {                                                                       \
        ParamItemMmsWork work;                                                         \
        const uint32_t resolved = getMmsWork(work, index, x, y);                       \
        return resolved != 0 ? resolved : adaptorOf(work).ITEM_CALL;                   \
    }                                                                                  \
    default:                                                                           \
        return kFailure;                                                               \
    }

// The factor argument is unnamed because a read does not depend on who asks. The same holds for
// getRatio and getText.
uint32_t ScpParameterForMMS::getValue(uint8_t, JVariant& value, uint32_t index, uint32_t x, uint32_t y) const
{
    SCPMMS_READ(index, x, y, getValue(value, row->scpName, x, y), getValue(value, work.facade, work.addr))
}

uint32_t ScpParameterForMMS::getRatio(uint8_t, uint32_t& ratio, uint32_t resolution, uint32_t index, uint32_t x,
                                      uint32_t y) const
{
    SCPMMS_READ(index, x, y, getRatio(ratio, resolution, row->scpName, x, y),
                getRatio(ratio, resolution, work.facade, work.addr, work.expression, *work.attribute))
}

uint32_t ScpParameterForMMS::getText(uint8_t, SCP::ScpString& text, uint32_t index, uint32_t x, uint32_t y) const
{
    SCPMMS_READ(index, x, y, getText(text, row->scpName, x, y),
                getText(text, work.facade, work.addr, work.expression, *work.attribute))
}

#undef SCPMMS_READ

// Describes an address from the attributes cached by start() and from array sizes asked for now,
// then lets the row's adaptor amend the result.
uint32_t ScpParameterForMMS::getAttrib(SCP::ScpAddressAttrib& attrib, uint32_t index) const
{
    switch (getItemType(index)) {
    case EXCEPTION: {
        const ParameterItemException* row = getItemException(index);
        return row == nullptr || row->adaptor == nullptr ? kFailure : row->adaptor->getAttrib(attrib, row->scpName);
    }
    case ITEM:
        break;
    default:
        return kFailure;
    }
    // Indexing the first element needs no test, since start() creates each entry with one binding
    // in it. Where an address has several bindings, the range, unit and type come from this first
    // one.
    const InternalCache& binding = m_addresses[index][0];
    const ParameterItem* row = binding.item;
    DeviceControl::IFacade* facade =
        row != nullptr && m_pFacades != nullptr ? m_pFacades->getFacade(row->facadeIndex) : nullptr;
    if (facade == nullptr) {
        return kFailure;
    }
    // A count stays 0 for a coordinate that has no array level. Depth is one more than the level:
    // level 0 asks for the size at depth 1.
    unsigned int xCount = 0;
    unsigned int yCount = 0;
    if (row->xLevel < 5) {
        (void)arraySize(xCount, facade, row->facadeIndex, binding.fastAddress, row->xLevel + 1);
    }
    if (row->yLevel < 5) {
        (void)arraySize(yCount, facade, row->facadeIndex, binding.fastAddress, row->yLevel + 1);
    }
    (void)attrib.address.fromAscii(row->scpName, 0xFFFFFFFFu);
    attrib.xCount = xCount;
    attrib.yCount = yCount;
    // The signed cast restores negative limits that arrive as unsigned: 4294967236 becomes -60.
    attrib.minimum = static_cast<int32_t>(binding.attribute.minimum.toUInt32());
    attrib.maximum = static_cast<int32_t>(binding.attribute.maximum.toUInt32());
    attrib.defaultValue = static_cast<int32_t>(binding.attribute.defaultValue.toUInt32());
    attrib.unit = binding.unitText;
    attrib.type = binding.type == 0x201 ? SCP::ScpAddressAttrib::TYPE_BINARY : SCP::ScpAddressAttrib::TYPE_INTEGER;
    attrib.uiType = SCP::ScpAddressAttrib::UI_ANY;
    attrib.access = SCP::ScpAddressAttrib::ACCESS_RW;
    attrib.scaling = binding.attribute.scaling;
    // Runs last so that the adaptor sees the completed attributes and can overwrite any of them.
    // Its result becomes the result of the call.
    return row->adaptor != nullptr ? row->adaptor->getAttrib(attrib, facade, binding.fastAddress) : 0u;
}

// Collects pending changes from the facades and the exception adaptors and reports them through
// the callback. count is the number of changes found and not the number of callbacks: one changed
// parameter bound to two neighbouring addresses gives two callbacks and a count of 1.
uint32_t ScpParameterForMMS::checkDirty(uint32_t& count)
{
    count = 0;
    // Leaves before any facade is polled, so changes are not taken from the facades while there is
    // nobody to tell.
    if (m_pCallback == nullptr) {
        return 0;
    }
    if (m_pFactors != nullptr && m_pFacades != nullptr) {
        // Last binding that was actually polled, with its changes held in found. Together they let
        // a following binding on the same device address report those changes too.
        const InternalCache* previous = nullptr;
        std::vector<SubAddress> found;
        for (uint32_t i = 0; i < m_addresses.size(); ++i) {
            for (uint32_t p = 0; p < m_addresses[i].size(); ++p) {
                const InternalCache& binding = m_addresses[i][p];
                const ParameterItem* row = binding.item;
                DeviceControl::IFacade* facade = row != nullptr ? m_pFacades->getFacade(row->facadeIndex) : nullptr;
                if (facade == nullptr) {
                    continue;
                }
                // Polling the same address again would find nothing, as the loop below has already
                // emptied it, so the changes are replayed under this index. The comparison reaches
                // back just to the last polled binding, so rows sharing an address need to be
                // adjacent in the table.
                if (previous != nullptr &&
                    std::memcmp(previous->fastAddress, binding.fastAddress, sizeof binding.fastAddress) == 0) {
                    for (const SubAddress& sub : found) {
                        (void)m_pCallback->onFoundDirty(m_pFactors->mms2scp(sub.factor), i, sub.x, sub.y);
                    }
                    continue;
                }
                previous = &binding;
                found.clear();
                // Takes one change per pass and stops when the facade reports failure. This relies
                // on the facade handing out each change once and failing when none is left.
                for (;;) {
                    unsigned int indices[5] = {0, 0, 0, 0, 0};
                    unsigned int depth = 0;
                    if (failed(facade->getChangedPrmChFast(indices, &depth, 5, nullptr, binding.fastAddress, nullptr,
                                                           binding.levelCount, 1))) {
                        break;
                    }
                    ++count;
                    // The value is read for the factor that comes with it; listeners get the
                    // position and fetch the value themselves. If the read fails, the factor stays
                    // 0.
                    JVariant value;
                    unsigned char factor = 0;
                    (void)facade->getPrmFast(&value, &factor, nullptr, binding.fastAddress, indices, binding.levelCount,
                                             0);
                    // Reverses the mapping in getMmsWork(): the index at the coordinate's level
                    // becomes x or y, and a coordinate without a level is reported as 0. A
                    // converter then maps the pair back to console coordinates.
                    uint32_t x = row->xLevel < 5 ? indices[row->xLevel] : 0;
                    uint32_t y = row->yLevel < 5 ? indices[row->yLevel] : 0;
                    if (row->converter != nullptr) {
                        (void)row->converter->mms2scp(x, y, x, y, p);
                    }
                    (void)m_pCallback->onFoundDirty(m_pFactors->mms2scp(factor), i, x, y);
                    found.push_back(SubAddress{x, y, factor});
                }
            }
        }
    }
    const uint32_t items = static_cast<uint32_t>(m_addresses.size());
    // Exceptions are polled even without facades or a factor converter. Each adaptor is asked once
    // per call, so it can report at most one change per pass, and its factor is forwarded without
    // conversion.
    for (uint32_t j = 0; j < m_exceptions.size(); ++j) {
        const ParameterItemException* row = m_exceptions[j];
        uint8_t factor = 0;
        uint32_t x = 0;
        uint32_t y = 0;
        if (row->adaptor != nullptr && row->adaptor->isChangedParam(factor, x, y, row->scpName)) {
            (void)m_pCallback->onFoundDirty(factor, items + j, x, y);
            ++count;
        }
    }
    return 0;
}

uint32_t ScpParameterForMMS::getSnapshotNum(const SCP::ScpString& category) const
{
    // Without a snapshot adaptor, as before start() or after stop(), the base class gives the
    // answer; the next two queries do the same.
    return m_pSnapshots != nullptr ? m_pSnapshots->getSnapshotNum(category) : SCP::ScpParameter::getSnapshotNum(category);
}

uint32_t ScpParameterForMMS::getSnapshotAttrib(SCP::ScpSnapshotAttrib& attrib, const SCP::ScpString& category,
                                               uint32_t index) const
{
    return m_pSnapshots != nullptr ? m_pSnapshots->getSnapshotAttrib(attrib, category, index)
                                   : SCP::ScpParameter::getSnapshotAttrib(attrib, category, index);
}

uint32_t ScpParameterForMMS::getCurrentSnapshot(uint32_t& index, bool& flag, const SCP::ScpString& category) const
{
    return m_pSnapshots != nullptr ? m_pSnapshots->getCurrentSnapshot(index, flag, category)
                                   : SCP::ScpParameter::getCurrentSnapshot(index, flag, category);
}

// Before the tree is up nothing can be recalled or stored: say so.
uint32_t ScpParameterForMMS::recallSnapshot(uint8_t factor, const SCP::ScpString& category, uint32_t index)
{
    // Both collaborators are required, as the snapshot adaptor is given the converted factor.
    // Unlike the queries above, this does not fall back to the base class.
    return m_pSnapshots != nullptr && m_pFactors != nullptr
               ? m_pSnapshots->recallSnapshot(m_pFactors->scp2mms(factor), category, index)
               : kFailure;
}

uint32_t ScpParameterForMMS::updateSnapshot(uint8_t factor, const SCP::ScpString& category, uint32_t index)
{
    return m_pSnapshots != nullptr && m_pFactors != nullptr
               ? m_pSnapshots->updateSnapshot(m_pFactors->scp2mms(factor), category, index)
               : kFailure;
}

}  // namespace SCPMMS
