/*
 * Answers model requests by turning a text or numeric address into an index of a flat table and
 * asking the bound provider about that entry. Both findAddress overloads do this translation, and
 * an error from them ends the request before the provider's entry is touched. initialize has to
 * come first: before it, and again after finalize, m_Access is null and lookups report
 * ERR_INVALIDARG. Data objects are created on first request, kept in m_Table and dropped from it
 * by release or detachFrom. Changes run the other way, from the provider through notify to the
 * entry's data object.
 */
#include "ModelFramework/SimpleModelCore.h"

#include <cstring>
#include <new>

#include "ModelFramework/ISimpleModelAccess.h"
#include "ModelFramework/Private_ModelData.h"
#include "jlib/jlib_log.h"

namespace ModelFramework {

namespace {

const JVariant kNullValue;
// Stands in for an index when a lookup fails; callers here decide by the error code, not by this
// value.
const unsigned int kNotFound = 0xFFFFFFFFu;


} // namespace

SimpleModelCore::SimpleModelCore() : m_Access(nullptr) {}

SimpleModelCore::~SimpleModelCore() {}

unsigned int SimpleModelCore::initialize(ISimpleModelAccess& access)
{
    // Bound again, the objects in use keep their items and their observers;
    // those past a smaller table are detached, as by finalize.
    const size_t size = access.addressNum();
    // This has to run before the table shrinks and before m_Access changes: release looks its
    // number up through m_Access, and resize would drop the pointers of objects still attached.
    // Going from 10 entries to 6 detaches items 6 to 9; going from 6 to 10 detaches nothing and
    // adds four empty items.
    detachFrom(size);
    m_Access = &access;
    access.setCallback(this);
    const char* name = access.modelName();
    // A std::string cannot be built from a null pointer, so a provider without a name gives an
    // empty one.
    m_Name = name != nullptr ? name : "";
    m_Table.resize(size);
    return 0;
}

unsigned int SimpleModelCore::finalize()
{
    // The objects are detached while m_Access is still set, because release answers ERR_INVALIDARG
    // without a provider.
    detachFrom(0);
    m_Table.clear();
    m_Access = nullptr;
    return 0;
}

void SimpleModelCore::detachFrom(size_t first)
{
    // Each detached object empties its own item through release.
    for (size_t i = first; i < m_Table.size(); ++i) {
        if (m_Table[i].data != nullptr) {
            (void)m_Table[i].data->clearInterface();
            // Cleared here as well, so the item ends up empty even when release returned early,
            // for example because the provider now has fewer entries than this index.
            m_Table[i].data = nullptr;
        }
    }
}

unsigned int SimpleModelCore::findAddress(const char* text, size_t length, unsigned int& err) const
{
    err = 0;
    if (m_Access == nullptr) {
        err = ERR_INVALIDARG;
        return kNotFound;
    }
    // The length is only tested for zero. The provider gets the bare pointer, so the text itself
    // has to show where it ends.
    if (text == nullptr || length == 0) {
        err = ERR_NULLPOINTER;
        return kNotFound;
    }
    unsigned int number = 0;
    if (isERR(m_Access->convertAddress(number, text))) {
        err = ERR_OUTOFRANGE;
        return kNotFound;
    }
    return number;
}

unsigned int SimpleModelCore::findAddress(const unsigned int* number, size_t words, unsigned int& err) const
{
    err = 0;
    if (m_Access == nullptr) {
        err = ERR_INVALIDARG;
        return kNotFound;
    }
    if (number == nullptr || words == 0) {
        err = ERR_NULLPOINTER;
        return kNotFound;
    }
    // Only the first word counts, and it is compared with the provider's present count, not with
    // the size of m_Table. If the provider grew from 10 to 12 entries after initialize, number 11
    // passes here and makeData then refuses it.
    if (number[0] >= m_Access->addressNum()) {
        err = ERR_OUTOFRANGE;
        return kNotFound;
    }
    return number[0];
}

// Hands out one shared object per entry: a second request for the same number gets the same
// pointer until release or detachFrom empties the item. The callers have already checked m_Access,
// which is used here without a test.
unsigned int SimpleModelCore::makeData(IModelData*& out, unsigned int n)
{
    // The provider's table size may have changed since initialize.
    if (n >= m_Table.size()) {
        return ERR_OUTOFRANGE;
    }
    if (m_Table[n].data == nullptr) {
        // The object's numeric address is three words long with the entry number in front; the
        // lookups in this class read just that first word.
        const std::vector<unsigned int> number = {n, 0, 0};
        m_Table[n].data = new (std::nothrow) Private_ModelData(*this, m_Access->address(n), number, STATE_PARAMETER);
        if (m_Table[n].data == nullptr) {
            J_DBGBRK();
        }
    }
    out = m_Table[n].data;
    return 0;
}

unsigned int SimpleModelCore::getModelData(IModelData*& out, const char* text, size_t length)
{
    // Cleared before any check, so a refused request leaves the caller with null and not an old
    // pointer.
    out = nullptr;
    if (m_Access == nullptr) {
        return ERR_INVALIDARG;
    }
    unsigned int err = 0;
    const unsigned int n = findAddress(text, length, err);
    return err != 0 ? err : makeData(out, n);
}

unsigned int SimpleModelCore::getModelData(IModelData*& out, const unsigned int* number, size_t words)
{
    out = nullptr;
    if (m_Access == nullptr) {
        return ERR_INVALIDARG;
    }
    unsigned int err = 0;
    const unsigned int n = findAddress(number, words, err);
    return err != 0 ? err : makeData(out, n);
}

unsigned int SimpleModelCore::setValue(const unsigned int* number, size_t words, const JVariant& value, uint8 tag)
{
    if (m_Access == nullptr) {
        return ERR_INVALIDARG;
    }
    unsigned int err = 0;
    const unsigned int n = findAddress(number, words, err);
    if (err != 0) {
        return err;
    }
    // The stored value is read first, and an equal one ends the call with 0 and no write. Setting
    // 5 on an entry that already holds 5 therefore never reaches the provider's setValue.
    JVariant current;
    (void)m_Access->value(n, current, nullptr);
    if (!(value != current)) {
        return 0;
    }
    // Whatever error the provider gives is reported as ERR_INVALIDARG.
    return isERR(m_Access->setValue(n, value, tag, true)) ? ERR_INVALIDARG : 0;
}

JVariant SimpleModelCore::value(const unsigned int* number, size_t words, bool, uint8* tagOut,
                                unsigned int* err) const
{
    // Preset for the return without a provider; the later paths overwrite it.
    setErr(err, ERR_INVALIDARG);
    if (m_Access == nullptr) {
        return kNullValue;
    }
    unsigned int found = 0;
    const unsigned int n = findAddress(number, words, found);
    if (found != 0) {
        setErr(err, found);
        return kNullValue;
    }
    JVariant result;
    (void)m_Access->value(n, result, tagOut);
    // The result of the provider's read is not passed on: once the address is found, err is 0.
    setErr(err, 0);
    return result;
}

// The table is flat, so an address that can be found has depth 1 and any other has depth 0.
unsigned int SimpleModelCore::depthOfNumberAddress(const unsigned int* number, size_t words) const
{
    unsigned int err = 0;
    (void)findAddress(number, words, err);
    return err == 0 ? 1 : 0;
}

unsigned int SimpleModelCore::sizeOfAddressNumber(const unsigned int* number, size_t words, unsigned int level,
                                                  unsigned int* err) const
{
    if (m_Access == nullptr) {
        setErr(err, ERR_INVALIDARG);
        return 0;
    }
    // Level 1 is the only level with a size here, and that size is one word.
    if (level != 1) {
        setErr(err, ERR_OUTOFRANGE);
        return 0;
    }
    unsigned int found = 0;
    (void)findAddress(number, words, found);
    setErr(err, found);
    return found == 0 ? 1 : 0;
}

unsigned int SimpleModelCore::setAddressNumber(unsigned int* number, size_t words, unsigned int level,
                                               unsigned int value) const
{
    if (m_Access == nullptr) {
        return ERR_INVALIDARG;
    }
    if (number == nullptr) {
        return ERR_NULLPOINTER;
    }
    // All checks come before the buffer is written, so a refused call leaves the caller's address
    // unchanged.
    if (words == 0 || level > 1 || value >= m_Access->addressNum()) {
        return ERR_OUTOFRANGE;
    }
    // The unused words are zeroed: with three words and value 7 the address becomes {7, 0, 0}.
    std::memset(number, 0, words * sizeof(unsigned int));
    number[0] = value;
    return 0;
}

unsigned int SimpleModelCore::addressNumber(const unsigned int* number, size_t words, unsigned int level,
                                            unsigned int* err) const
{
    unsigned int code = 0;
    // The order matters: number[0] is read in the last test, after the earlier ones have ruled out
    // an empty buffer, a null pointer and a missing provider.
    if (words == 0 || level > 1) {
        code = ERR_OUTOFRANGE;
    } else if (number == nullptr) {
        code = ERR_NULLPOINTER;
    } else if (m_Access == nullptr) {
        code = ERR_INVALIDARG;
    } else if (number[0] >= m_Access->addressNum()) {
        code = ERR_OUTOFRANGE;
    }
    setErr(err, code);
    // 0 is also the number of the first entry, so only err tells a failure from that entry.
    return code == 0 ? number[0] : 0;
}

size_t SimpleModelCore::numberAddressSize(unsigned int* err) const
{
    setErr(err, 0);
    return 1;
}

unsigned int SimpleModelCore::stringToNumber(unsigned int* number, size_t words, const char* text,
                                             size_t bound) const
{
    if (m_Access == nullptr) {
        return ERR_INVALIDARG;
    }
    if (number == nullptr || words == 0) {
        return ERR_NULLPOINTER;
    }
    // Zeroed before the lookup, so a text that is not found leaves an address of zeros, which
    // reads like entry 0. The return code has to be checked before the address is used.
    std::memset(number, 0, words * sizeof(unsigned int));
    unsigned int err = 0;
    const unsigned int n = findAddress(text, bound, err);
    if (err != 0) {
        return err;
    }
    number[0] = n;
    return 0;
}

unsigned int SimpleModelCore::sizeOfChildNodes(const char* text, size_t bound, unsigned int* err) const
{
    if (m_Access == nullptr) {
        setErr(err, ERR_INVALIDARG);
        return 0;
    }
    unsigned int found = 0;
    (void)findAddress(text, bound, found);
    setErr(err, found);
    // A parameter counts as a single node of its own: 1 when the text is found, otherwise 0.
    return found == 0 ? 1 : 0;
}

unsigned int SimpleModelCore::checkText(const char* text, size_t length, unsigned int index, unsigned int& err) const
{
    // A later check overrides an earlier one; the lookup has the last word.
    err = 0;
    if (m_Access == nullptr) {
        err = ERR_INVALIDARG;
    }
    if (text == nullptr) {
        err = ERR_NULLPOINTER;
    }
    if (length == 0) {
        err = ERR_SHORTOFBUFF;
    }
    if (index != 0) {
        err = ERR_OUTOFRANGE;
    }
    // The early return keeps the code chosen above, since findAddress starts by resetting err to
    // 0. A null text with length 0 and index 0 thus reports ERR_SHORTOFBUFF, the later of its two
    // errors.
    if (err != 0) {
        return kNotFound;
    }
    return findAddress(text, length, err);
}

const char* SimpleModelCore::childNodeName(const char* text, size_t length, unsigned int index, size_t* nameSize,
                                           unsigned int* err) const
{
    unsigned int code = 0;
    (void)checkText(text, length, index, code);
    setErr(err, code);
    if (code != 0) {
        return "";
    }
    // The size counts the terminating null, so "abc" gives 4. It is written only on success.
    if (nameSize != nullptr) {
        *nameSize = std::strlen(text) + 1;
    }
    // This is the caller's own pointer and not a copy, so the name lives as long as the text
    // passed in.
    return text;
}

unsigned int SimpleModelCore::childNodeNumberSize(const char* text, size_t length, unsigned int index,
                                                  unsigned int* err) const
{
    unsigned int code = 0;
    (void)checkText(text, length, index, code);
    setErr(err, code);
    return code == 0 ? 1 : 0;
}

bool SimpleModelCore::isEqualNode(const unsigned int* a, const unsigned int* b) const
{
    // Only the first words are compared, without a range check: {3, 0, 0} and {3, 1, 0} are the
    // same node.
    return m_Access != nullptr && a != nullptr && b != nullptr && a[0] == b[0];
}

unsigned int SimpleModelCore::registerNodeObserver(IModelNodeObserver&, const unsigned int*, size_t)
{
    J_DBGBRK();
    return 0;
}

unsigned int SimpleModelCore::unregisterNodeObserver(IModelNodeObserver&, const unsigned int*, size_t)
{
    J_DBGBRK();
    return 0;
}

unsigned int SimpleModelCore::valueType(const unsigned int* number, size_t words, unsigned int* err) const
{
    if (m_Access == nullptr) {
        return 0;
    }
    unsigned int found = 0;
    const unsigned int n = findAddress(number, words, found);
    setErr(err, found);
    // Providers answer tree type codes; clients test the framework's masks.
    return found == 0 ? valueTypeMask(m_Access->type(n)) : 0;
}

// Shared path of the attribute getters: find the entry, then let read fill the result from the
// provider. The template is private and used only by the getters below, so its body can stay in
// this source file.
template <typename Read>
JVariant SimpleModelCore::readAttribute(const unsigned int* number, size_t words, unsigned int* err,
                                        bool checkAccess, Read read) const
{
    if (m_Access == nullptr) {
        return kNullValue;
    }
    unsigned int found = 0;
    const unsigned int n = findAddress(number, words, found);
    if (found != 0) {
        setErr(err, found);
        return kNullValue;
    }
    JVariant result;
    const unsigned int rc = read(n, result);
    // With checkAccess a failed read gives the null value and ERR_INVALIDARG. Without it the
    // provider's code is ignored, and the caller gets whatever read left in result, with err 0.
    if (checkAccess && isERR(rc)) {
        setErr(err, ERR_INVALIDARG);
        return kNullValue;
    }
    setErr(err, 0);
    return result;
}

JVariant SimpleModelCore::defaultValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, false,
                         [&](unsigned int n, JVariant& out) { return m_Access->defaultValue(n, out); });
}

JVariant SimpleModelCore::nominalValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    // The one getter that passes true, so a provider's failure to deliver a nominal value reaches
    // the caller.
    return readAttribute(number, words, err, true,
                         [&](unsigned int n, JVariant& out) { return m_Access->nominalValue(n, out); });
}

JVariant SimpleModelCore::minimumValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, false,
                         [&](unsigned int n, JVariant& out) { return m_Access->minimumValue(n, out); });
}

JVariant SimpleModelCore::maximumValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, false,
                         [&](unsigned int n, JVariant& out) { return m_Access->maximumValue(n, out); });
}

JVariant SimpleModelCore::stepValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, false,
                         [&](unsigned int n, JVariant& out) { return m_Access->stepValue(n, out); });
}

unsigned int SimpleModelCore::scalingValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    unsigned int found = 0;
    const unsigned int n = findAddress(number, words, found);
    if (found != 0) {
        if (m_Access != nullptr) {
            setErr(err, found);
        }
        return 1;
    }
    // Starts at 1, the factor that changes nothing, which is also the answer for an address that
    // is not found.
    unsigned int scale = 1;
    (void)m_Access->scaleValue(n, scale);
    setErr(err, 0);
    return scale;
}

unsigned int SimpleModelCore::kind(const unsigned int* number, size_t words, unsigned int* err) const
{
    unsigned int found = 0;
    const unsigned int n = findAddress(number, words, found);
    if (found != 0) {
        return 0;
    }
    unsigned int result = 0;
    (void)m_Access->kind(n, result);
    setErr(err, 0);
    return result;
}

// Empties the table item so that the next getModelData creates a new object. The entry is found by
// number alone; data only has to be non-null. Nothing is deleted here.
unsigned int SimpleModelCore::release(const unsigned int* number, size_t words, IModelData* data)
{
    if (m_Access == nullptr || data == nullptr) {
        return ERR_INVALIDARG;
    }
    unsigned int err = 0;
    const unsigned int n = findAddress(number, words, err);
    if (err != 0) {
        return err;
    }
    // The lookup checks the provider's count, which may have outgrown the table; such a number has
    // no item to empty and still returns 0.
    if (n < m_Table.size()) {
        m_Table[n].data = nullptr;
    }
    return 0;
}

unsigned int SimpleModelCore::notify(unsigned int number)
{
    if (m_Access == nullptr) {
        return ERR_INVALIDARG;
    }
    if (number >= m_Access->addressNum()) {
        return ERR_OUTOFRANGE;
    }
    // An entry nobody has requested has no object to tell, and this counts as success. The size
    // test covers a provider that grew after initialize.
    if (number < m_Table.size() && m_Table[number].data != nullptr) {
        (void)m_Table[number].data->notify();
    }
    return 0;
}

} // namespace ModelFramework
