/*
 * Names one node of a field by node indices and per-level channels, and reads or writes the
 * parameter behind it. Value and attribute calls refuse the address until setAddress has stored a
 * field and a depth above 0. Bulk reads and all writes meet in expand, which walks the open levels
 * recursively and shares one Expansion among its leaves. Setters ask for the user's permission
 * first, and only then does write take the field's locks through Hold. The by-value getters wrap
 * the reference forms through withCode.
 */
#include "MMSFunc/mmsf_MMSAddress.h"

#include <cstring>

#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {

// Holds the parts of the field's lock a whole multi-element call needs, so
// that others see the call whole; a field without a lock is not held.
class Hold {
public:
    // Takes the ctrl part before the parameter part; the destructor lets go in reverse order.
    // `field` must not be null, which callers settle with ready().
    Hold(MMS::IField* field, bool write) : m_Lock(field->getMutex()), m_Write(write)
    {
        if (m_Lock != nullptr) {
            (void)m_Lock->ctrlLock();
            (void)(m_Write ? m_Lock->setPrmLock() : m_Lock->getPrmLock());
        }
    }
    ~Hold()
    {
        if (m_Lock != nullptr) {
            (void)(m_Write ? m_Lock->setPrmUnlock() : m_Lock->getPrmUnlock());
            (void)m_Lock->ctrlUnlock();
        }
    }
    // A copy would release the same locks a second time.
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    MMS::IMutex* m_Lock;
    bool m_Write;
};

// The value a reference-form read leaves, with its code through `code`.
template <class T, class Read>
T withCode(unsigned int* code, T value, Read read)
{
    // The read fills `value` in place, so after a failure the caller gets the starting value
    // unless the read changed it.
    const unsigned int rc = read(value);
    if (code != nullptr) {
        *code = rc;
    }
    return value;
}

MMS::IField* fieldOf(const FieldCollection* collection, unsigned int index)
{
    return collection != nullptr ? collection->field(index) : nullptr;
}
} // namespace

// The state of one expanded read or write, shared by all its leaves.
struct MMSAddress::Expansion {
    bool write;
    // Read.
    unsigned int opeType;
    std::vector<JVariant>* out;
    unsigned char* changed;
    unsigned char clearMark;
    // Write.
    const std::vector<JVariant>* in;
    // Position in `in` of the next leaf's value; kept here so that it counts on across all
    // branches of the recursion.
    std::size_t next;
    unsigned char origin;
    unsigned char notifySelf;
    unsigned short checkOption;
    unsigned int subscriber;
    // Outcome.
    bool expanded;
    unsigned int firstFailure;
};

MMSAddress::MMSAddress() : m_Field(nullptr), m_RootId(nullptr), m_Depth(0), m_Exempt(false)
{
    resetVectors();
}

// The vectors are zeroed first because setAddress returns early on bad arguments and would leave
// them unset. The result code is dropped, so callers have to ask isValid(). During construction
// the virtual onAddressSet resolves to this class's empty version, not to a derived one.
MMSAddress::MMSAddress(MMS::IField* field, const char* rootId, const char* text)
    : m_Field(nullptr), m_RootId(nullptr), m_Depth(0), m_Exempt(false)
{
    resetVectors();
    (void)setAddress(field, rootId, text);
}

MMSAddress::MMSAddress(MMS::IField* field, const char* rootId, const unsigned int* nodes, unsigned int count)
    : m_Field(nullptr), m_RootId(nullptr), m_Depth(0), m_Exempt(false)
{
    resetVectors();
    (void)setAddress(field, rootId, nodes, count);
}

MMSAddress::MMSAddress(const FieldCollection* collection, unsigned int fieldIndex, const char* rootId,
                       const char* text)
    : m_Field(nullptr), m_RootId(nullptr), m_Depth(0), m_Exempt(false)
{
    resetVectors();
    (void)setAddress(collection, fieldIndex, rootId, text);
}

MMSAddress::MMSAddress(const FieldCollection* collection, unsigned int fieldIndex, const char* rootId,
                       const unsigned int* nodes, unsigned int count)
    : m_Field(nullptr), m_RootId(nullptr), m_Depth(0), m_Exempt(false)
{
    resetVectors();
    (void)setAddress(collection, fieldIndex, rootId, nodes, count);
}

MMSAddress::MMSAddress(const MMSAddress& other)
{
    copyFrom(other);
}

MMSAddress& MMSAddress::operator=(const MMSAddress& other)
{
    // Self-assignment would hand memcpy overlapping buffers, which it does not allow.
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

MMSAddress::~MMSAddress() {}

// Must cover every data member, since the copy constructor relies on it alone. The root id is
// shared as a pointer, so its text has to outlive the copies too.
void MMSAddress::copyFrom(const MMSAddress& other)
{
    m_Field = other.m_Field;
    m_RootId = other.m_RootId;
    std::memcpy(m_Nodes, other.m_Nodes, sizeof(m_Nodes));
    std::memcpy(m_Channels, other.m_Channels, sizeof(m_Channels));
    m_Depth = other.m_Depth;
    m_Exempt = other.m_Exempt;
}

void MMSAddress::resetVectors()
{
    std::memset(m_Nodes, 0, sizeof(m_Nodes));
    std::memset(m_Channels, 0, sizeof(m_Channels));
}

void MMSAddress::onAddressSet() {}

// Null arguments are refused before anything changes. A text that fails to convert leaves the new
// field and root in place with depth 0, so setAddress(text) can try another text on the same
// field.
unsigned int MMSAddress::setAddress(MMS::IField* field, const char* rootId, const char* text)
{
    if (field == nullptr || text == nullptr) {
        return kFailure;
    }
    resetVectors();
    m_Field = field;
    m_RootId = rootId;
    m_Depth = 0;
    unsigned int nodes[MAX_DEPTH] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    const unsigned int length = static_cast<unsigned int>(std::strlen(text)) + 1;
    const unsigned int rc = field->cnvStrToFastAddr(nodes, &depth, MAX_DEPTH, rootId, text, length);
    // The top bit marks a failed call. The depth is checked too because m_Depth bounds the loops
    // over arrays of MAX_DEPTH entries.
    if ((rc & 0x80000000u) != 0 || depth > MAX_DEPTH) {
        return kFailure;
    }
    std::memcpy(m_Nodes, nodes, sizeof(m_Nodes));
    m_Depth = depth;
    onAddressSet();
    return 0;
}

// All checks precede the first change, so a refused call keeps the previous address. A count of 0
// is accepted: ready() is then false, but getChildNodeNum can still count the nodes below the
// root.
unsigned int MMSAddress::setAddress(MMS::IField* field, const char* rootId, const unsigned int* nodes,
                                    unsigned int count)
{
    if (field == nullptr || nodes == nullptr || count > MAX_DEPTH) {
        return kFailure;
    }
    resetVectors();
    m_Field = field;
    m_RootId = rootId;
    std::memcpy(m_Nodes, nodes, count * sizeof(unsigned int));
    m_Depth = count;
    onAddressSet();
    return 0;
}

unsigned int MMSAddress::setAddress(const char* text)
{
    if (m_Field == nullptr) {
        return kFailure;
    }
    return setAddress(m_Field, m_RootId, text);
}

unsigned int MMSAddress::setAddress(const unsigned int* nodes, unsigned int count)
{
    if (m_Field == nullptr) {
        return kFailure;
    }
    return setAddress(m_Field, m_RootId, nodes, count);
}

unsigned int MMSAddress::setAddress(const FieldCollection* collection, unsigned int fieldIndex, const char* rootId,
                                    const char* text)
{
    if (collection == nullptr) {
        return kFailure;
    }
    return setAddress(fieldOf(collection, fieldIndex), rootId, text);
}

unsigned int MMSAddress::setAddress(const FieldCollection* collection, unsigned int fieldIndex, const char* rootId,
                                    const unsigned int* nodes, unsigned int count)
{
    if (collection == nullptr) {
        return kFailure;
    }
    return setAddress(fieldOf(collection, fieldIndex), rootId, nodes, count);
}

// Old node and channel entries stay in the arrays, out of reach of the level loops, which stop at
// m_Depth. The exemption stays as well.
unsigned int MMSAddress::clear()
{
    m_Field = nullptr;
    m_RootId = nullptr;
    m_Depth = 0;
    return 0;
}

// Outlasts clear() and setAddress and passes to copies and child addresses; only assigning another
// address can remove it.
unsigned int MMSAddress::ignoreUserLevelRestriction()
{
    m_Exempt = true;
    return 0;
}

unsigned int MMSAddress::getChMin(unsigned int) const
{
    return 0;
}

// The size belongs to the node at `level`, so only the first level + 1 indices are passed: level 1
// asks with two. A size of 8 gives 7.
unsigned int MMSAddress::getChMax(unsigned int level) const
{
    if (m_Field == nullptr || level >= m_Depth) {
        return 0;
    }
    unsigned int size = 0;
    const unsigned int rc = m_Field->getNodeArraySizeFast(&size, m_RootId, m_Nodes, level + 1);
    // Caught before the subtraction, where a size of 0 would wrap to 0xFFFFFFFF, the value of
    // CH_ANY.
    if ((rc & 0x80000000u) != 0 || size == 0) {
        return 0;
    }
    return size - 1;
}

// Uses the virtual limits, so a derived class that narrows them changes the count too. With the
// versions above, a failed size query inside the depth still counts 0 - 0 + 1 = 1 channel.
unsigned int MMSAddress::getChNum(unsigned int level) const
{
    if (level >= m_Depth) {
        return 0;
    }
    return getChMax(level) - getChMin(level) + 1;
}

// CH_ANY is tested by itself because it lies above the real channel numbers. Past the depth the
// count is 0, so only CH_ANY passes there.
bool MMSAddress::isValidCh(unsigned int level, unsigned int ch) const
{
    return ch == CH_ANY || ch < getChNum(level);
}

// A refused channel leaves the old one in place. The MAX_DEPTH check protects the array, because
// isValidCh accepts CH_ANY for whatever level it is given.
unsigned int MMSAddress::setCh(unsigned int level, unsigned int ch)
{
    if (level >= MAX_DEPTH || !isValidCh(level, ch)) {
        return kFailure;
    }
    m_Channels[level] = ch;
    return 0;
}

unsigned int MMSAddress::getCh(unsigned int level) const
{
    return level < m_Depth ? m_Channels[level] : 0;
}

// A refused entry keeps its level's old channel and does not stop the loop; the failure shows in
// the combined code. Levels without a value go to 0: at depth 3, two values set levels 0 and 1 and
// zero level 2.
unsigned int MMSAddress::setChVector(const unsigned int* values, unsigned int count)
{
    unsigned int result = 0;
    unsigned int level = 0;
    if (values != nullptr) {
        for (; level < count && level < m_Depth; ++level) {
            result |= setCh(level, values[level]);
        }
    }
    for (; level < m_Depth; ++level) {
        m_Channels[level] = 0;
    }
    return result;
}

unsigned int MMSAddress::setChVector(unsigned int c0, unsigned int c1, unsigned int c2, unsigned int c3,
                                     unsigned int c4)
{
    const unsigned int values[MAX_DEPTH] = {c0, c1, c2, c3, c4};
    return setChVector(values, MAX_DEPTH);
}

unsigned int MMSAddress::setAnyChAll()
{
    for (unsigned int level = 0; level < m_Depth; ++level) {
        m_Channels[level] = CH_ANY;
    }
    return 0;
}

unsigned int MMSAddress::setAnyCh(unsigned int level)
{
    if (level < m_Depth) {
        m_Channels[level] = CH_ANY;
    }
    return 0;
}

bool MMSAddress::isAnyCh(unsigned int level) const
{
    return level < m_Depth && m_Channels[level] == CH_ANY;
}

bool MMSAddress::isAnyCh() const
{
    for (unsigned int level = 0; level < m_Depth; ++level) {
        if (m_Channels[level] == CH_ANY) {
            return true;
        }
    }
    return false;
}

// This address is the pattern, so the test is not symmetric: an open level here accepts any
// channel, but an open level in `other` needs an open one here. With equal channels, nodes {1, 2}
// match {1, 2, 5} but not the reverse. Field and root are not compared.
bool MMSAddress::match(const MMSAddress& other) const
{
    if (other.m_Depth < m_Depth) {
        return false;
    }
    for (unsigned int level = 0; level < m_Depth; ++level) {
        if (m_Nodes[level] != other.m_Nodes[level]) {
            return false;
        }
        if (m_Channels[level] != CH_ANY && m_Channels[level] != other.m_Channels[level]) {
            return false;
        }
    }
    return true;
}

unsigned int MMSAddress::getChildNodeNum() const
{
    if (m_Field == nullptr) {
        return 0;
    }
    // At depth 0 there is no node whose category could be asked, so the count goes straight to the
    // root's children.
    if (m_Depth > 0) {
        unsigned char category = 0;
        const unsigned int rc = m_Field->getNodeCategoryFast(&category, m_RootId, m_Nodes, m_Depth);
        if ((rc & 0x80000000u) != 0 || category != 0) {
            return 0;
        }
    }
    unsigned int count = 0;
    const unsigned int rc = m_Field->getNumOfChildNodesFast(&count, m_RootId, m_Nodes, m_Depth);
    return (rc & 0x80000000u) != 0 ? 0 : count;
}

// The child keeps field, root, exemption and the upper levels' channels, open ones included; its
// own level starts at channel 0. A bad index or a parent at full depth gives an empty address, for
// which isValid() is false.
MMSAddress MMSAddress::getChildAddress(unsigned int index) const
{
    MMSAddress child;
    if (m_Depth >= MAX_DEPTH) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return child;
    }
    if (index >= getChildNodeNum()) {
        return child;
    }
    child = *this;
    child.m_Nodes[m_Depth] = index;
    child.m_Channels[m_Depth] = 0;
    child.m_Depth = m_Depth + 1;
    return child;
}

unsigned int MMSAddress::getAddressBuffSize() const
{
    unsigned int size = 0;
    if (m_Field == nullptr || failed(m_Field->getStrAddrSize(&size, m_RootId, m_Nodes, m_Depth, 0))) {
        return 0;
    }
    return size;
}

unsigned int MMSAddress::getAddress(char* buffer, unsigned int size) const
{
    if (m_Field == nullptr || buffer == nullptr || size == 0) {
        return kFailure;
    }
    return failed(m_Field->cnvFastToStrAddr(buffer, size, m_RootId, m_Nodes, m_Depth, 0)) ? kFailure : 0;
}

// Common body of the minimum, maximum, nominal and step getters, with `read` as the IField method
// to call. Channels are not passed, so open levels do not matter here.
unsigned int MMSAddress::readAttribute(unsigned int (MMS::IField::*read)(JVariant*, const char*, const unsigned int*,
                                                                         unsigned int),
                                       JVariant& value) const
{
    if (!ready()) {
        return kFailure;
    }
    return failed((m_Field->*read)(&value, m_RootId, m_Nodes, m_Depth)) ? kFailure : 0;
}

unsigned int MMSAddress::getType(unsigned int& type) const
{
    type = 0;
    if (!ready() || failed(m_Field->getPrmTypeFast(&type, m_RootId, m_Nodes, m_Depth))) {
        type = 0;
        return kFailure;
    }
    return 0;
}

unsigned int MMSAddress::getMinimum(JVariant& value) const
{
    return readAttribute(&MMS::IField::getPrmMinFast, value);
}

unsigned int MMSAddress::getMaximum(JVariant& value) const
{
    return readAttribute(&MMS::IField::getPrmMaxFast, value);
}

unsigned int MMSAddress::getNominal(JVariant& value) const
{
    return readAttribute(&MMS::IField::getPrmNominalFast, value);
}

unsigned int MMSAddress::getStep(JVariant& value) const
{
    return readAttribute(&MMS::IField::getPrmStepFast, value);
}

unsigned int MMSAddress::getDefault(JVariant& value) const
{
    if (!ready()) {
        return kFailure;
    }
    return failed(getMMSValueDeligate(GET_DEFAULT, value, *this, nullptr, 0, 0)) ? kFailure : 0;
}

unsigned int MMSAddress::getScale(unsigned int& scale) const
{
    if (!ready() || failed(m_Field->getPrmScalingFast(&scale, m_RootId, m_Nodes, m_Depth))) {
        scale = 1;
        return kFailure;
    }
    return 0;
}

unsigned int MMSAddress::getKind(unsigned int& kind) const
{
    if (!ready() || failed(m_Field->getPrmKindFast(&kind, m_RootId, m_Nodes, m_Depth))) {
        kind = 0;
        return kFailure;
    }
    return kind;
}

// An open level stands for several elements, which one JVariant cannot hold; getValues covers that
// case.
unsigned int MMSAddress::getValue(JVariant& value, unsigned char* changed, unsigned char clearMark,
                                  unsigned int subscriber) const
{
    if (!ready() || isAnyCh()) {
        return kFailure;
    }
    return failed(getMMSValueDeligate(GET_VALUE, value, *this, changed, clearMark, subscriber)) ? kFailure : 0;
}

// Finds the first open level from `level` on, closes it with each channel in turn and recurses for
// the next one. A call that meets no open level is a leaf and handles one element. With sizes 2
// and 3 both open, the order is (0,0), (0,1), (0,2), (1,0), (1,1), (1,2). Leaf failures travel in
// `work`, as an expanded call itself returns 0.
unsigned int MMSAddress::expand(Expansion& work, unsigned int level) const
{
    for (unsigned int k = level; k < m_Depth; ++k) {
        if (m_Channels[k] != CH_ANY) {
            continue;
        }
        work.expanded = true;
        const unsigned int count = getChNum(k);
        // One copy serves the whole loop: this address keeps its CH_ANY, and deeper calls close
        // levels in copies of their own.
        MMSAddress copy(*this);
        for (unsigned int c = 0; c < count; ++c) {
            copy.m_Channels[k] = c;
            (void)copy.expand(work, k + 1);
        }
        return 0;
    }
    // Stands when a write has run out of values: with six elements and four values, the last two
    // count as failed.
    unsigned int rc = kFailure;
    if (!work.write) {
        JVariant value;
        rc = getMMSValueDeligate(work.opeType, value, *this, work.changed, work.clearMark, work.subscriber);
        // A failed element adds nothing, so after a failure positions in the output may no longer
        // match the element order.
        if (!failed(rc)) {
            work.out->push_back(value);
        }
    } else if (work.next < work.in->size()) {
        // The index advances before the result is known, so a refused element uses up its value
        // and later elements still get theirs.
        const JVariant& value = (*work.in)[work.next++];
        rc = m_Field->setPrmFast(value, m_RootId, m_Nodes, m_Channels, m_Depth, work.origin, work.notifySelf,
                                 work.checkOption, work.subscriber, nullptr);
    }
    if (failed(rc)) {
        if (work.firstFailure == 0) {
            work.firstFailure = rc;
        }
    }
    return rc;
}

// The output is emptied before the check, so even a refused call leaves no old values behind.
unsigned int MMSAddress::getValues(unsigned int opeType, std::vector<JVariant>& values, unsigned char* changed,
                                   unsigned char clearMark, unsigned int subscriber) const
{
    values.clear();
    if (!ready()) {
        return kFailure;
    }
    Expansion work = {};
    work.write = false;
    work.opeType = opeType;
    work.out = &values;
    work.changed = changed;
    work.clearMark = clearMark;
    work.subscriber = subscriber;
    {
        Hold hold(m_Field, false);
        (void)expand(work, 0);
    }
    if (work.firstFailure == 0) {
        return 0;
    }
    // A single element reports the general failure; an expanded read names
    // the first element that failed instead of hiding it.
    return work.expanded ? work.firstFailure : kFailure;
}

bool MMSAddress::isChanged(unsigned char clearMark, unsigned int subscriber) const
{
    if (m_Field == nullptr) {
        return false;
    }
    if (isAnyCh()) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return false;
    }
    if (subscriber == 0) {
        subscriber = getLocalSubscribeId();
    }
    unsigned char changed = 0;
    if (failed(m_Field->isChangedFast(&changed, m_RootId, m_Nodes, m_Channels, m_Depth, clearMark, subscriber))) {
        return false;
    }
    return changed != 0;
}

bool MMSAddress::isUserLevelPermitted(unsigned char origin) const
{
    return m_Exempt || isUserLevelPermittedCore(*this, origin);
}

// Callers must have checked ready() and the user level, as neither is repeated here. Surplus
// values are ignored: eight values for six elements return 0 if all six are written.
unsigned int MMSAddress::write(const std::vector<JVariant>& values, unsigned char origin, unsigned char notifySelf,
                               unsigned short checkOption, unsigned int subscriber)
{
    Expansion work = {};
    work.write = true;
    work.in = &values;
    work.origin = origin;
    work.notifySelf = notifySelf;
    work.checkOption = checkOption;
    work.subscriber = subscriber;
    {
        Hold hold(m_Field, true);
        (void)expand(work, 0);
    }
    if (work.firstFailure == 0) {
        return 0;
    }
    // An expanded write still writes every element it can, and names the
    // first one it could not write rather than reporting success.
    return work.expanded ? work.firstFailure : kFailure;
}

unsigned int MMSAddress::setValue(const JVariant& value, unsigned char origin, unsigned char notifySelf,
                                  unsigned short checkOption, unsigned int subscriber)
{
    if (!ready()) {
        return kFailure;
    }
    if (!isUserLevelPermitted(origin)) {
        JVariant current;
        (void)getValue(current);
        // Writing the value already present would change nothing, so that refusal goes without a
        // warning.
        if (value != current) {
            (void)sendUserLevelWarning();
        }
        return USER_LEVEL_REFUSED;
    }
    // With open levels only the first element gets the value; the others have none left and count
    // as failed.
    return write(std::vector<JVariant>(1, value), origin, notifySelf, checkOption, subscriber);
}

unsigned int MMSAddress::setValueStr(const char* text, unsigned char origin, unsigned char notifySelf,
                                     unsigned short checkOption, unsigned int subscriber)
{
    if (text == nullptr) {
        return kFailure;
    }
    JVariant value;
    (void)value.setString(text, static_cast<unsigned int>(std::strlen(text)) + 1);
    return setValue(value, origin, notifySelf, checkOption, subscriber);
}

unsigned int MMSAddress::setValues(const std::vector<JVariant>& values, unsigned char origin,
                                   unsigned char notifySelf, unsigned short checkOption, unsigned int subscriber)
{
    if (!ready()) {
        return kFailure;
    }
    if (!isUserLevelPermitted(origin)) {
        std::vector<JVariant> current;
        (void)getValues(GET_VALUE, current);
        if (values != current) {
            (void)sendUserLevelWarning();
        }
        return USER_LEVEL_REFUSED;
    }
    return write(values, origin, notifySelf, checkOption, subscriber);
}

unsigned int MMSAddress::getType(unsigned int* code) const
{
    // `v` binds to the reference overload, so this form does not call itself. The getters below
    // work alike and follow a derived class's override where the reference form is virtual.
    return withCode(code, 0u, [this](unsigned int& v) { return getType(v); });
}

JVariant MMSAddress::getMinimum(unsigned int* code) const
{
    return withCode(code, JVariant(), [this](JVariant& v) { return getMinimum(v); });
}

JVariant MMSAddress::getMaximum(unsigned int* code) const
{
    return withCode(code, JVariant(), [this](JVariant& v) { return getMaximum(v); });
}

JVariant MMSAddress::getDefault(unsigned int* code) const
{
    return withCode(code, JVariant(), [this](JVariant& v) { return getDefault(v); });
}

JVariant MMSAddress::getNominal(unsigned int* code) const
{
    return withCode(code, JVariant(), [this](JVariant& v) { return getNominal(v); });
}

unsigned int MMSAddress::getScale(unsigned int* code) const
{
    return withCode(code, 1u, [this](unsigned int& v) { return getScale(v); });
}

JVariant MMSAddress::getStep(unsigned int* code) const
{
    return withCode(code, JVariant(), [this](JVariant& v) { return getStep(v); });
}

// On success `code` receives the kind too, because the reference form returns it in place of 0.
unsigned int MMSAddress::getKind(unsigned int* code) const
{
    return withCode(code, 0u, [this](unsigned int& v) { return getKind(v); });
}

JVariant MMSAddress::getValue(unsigned int* code, unsigned char* changed, unsigned char clearMark,
                              unsigned int subscriber) const
{
    return withCode(code, JVariant(),
                    [&](JVariant& v) { return getValue(v, changed, clearMark, subscriber); });
}

} // namespace MMSFUNC
