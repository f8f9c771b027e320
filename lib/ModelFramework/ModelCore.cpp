/*
 * Serves one root of a parameter tree as a model: text addresses become arrays of words, and these
 * drive value access, change notification and file transfer through MMS::IField. An address holds
 * its depth in word 0, then m_Depth node words, then m_Depth channel words. stringToNumber parses
 * texts and remembers accepted and refused ones; getModelData then finds or makes the data object
 * cached for the address. Data objects call back into the core with their address, and release
 * removes them from the cache and the text table together. Observers hear of changes when notify
 * runs, which load does itself.
 */
#include "ModelFramework/ModelCore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <unistd.h>

#include "MMS/Core/IField.h"
#include "ModelFramework/Private_ModelData.h"
#include "jlib/jlib_log.h"

namespace ModelFramework {

// The variant reads hand this back when they fail; only err tells such a failure from a value that
// was read.
const JVariant ModelCore::NullValue;

namespace {

// The top bit marks failure and the low byte carries detail: 0x80000007 is a failure with detail
// 7, while 7 alone counts as success.
bool treeFailed(unsigned int code)
{
    return (code & 0x80000000u) != 0;
}

// An index read like a C decimal conversion. One that no channel word holds
// (negative, or 2^32 and above) gives 0xFFFFFFFF, past every node's array,
// instead of wrapping onto a real channel.
unsigned int channelIndex(const char* digits)
{
    errno = 0;
    const long long value = std::strtoll(digits, nullptr, 10);
    // strtoll stops at the first character it cannot use, so "12x" gives 12 and an empty string
    // gives 0; "-1" and "4294967296" give 0xFFFFFFFF.
    if (errno == ERANGE || value < 0 || value > 0xFFFFFFFFLL) {
        return 0xFFFFFFFFu;
    }
    return static_cast<unsigned int>(value);
}

unsigned int boundedLength(const char* text, size_t bound)
{
    if (text == nullptr) {
        return 0;
    }
    // Searched by the library's word-wide scan: every binding's text passes
    // here as a page opens.
    return static_cast<unsigned int>(strnlen(text, bound));
}

// Core texts are relative to the root; in the tree a leading "/" would
// name a root, so it is dropped (the collection hands texts on with it).
const char* relativeText(const char* text, unsigned int* length)
{
    // Every leading slash goes: "//A/B" with length 5 becomes "A/B" with length 3. The result
    // points into the caller's text, so it must be used with the changed length.
    while (*length > 0 && text[0] == '/') {
        ++text;
        --*length;
    }
    return text;
}

// Bounds the texts remembered by one core; past it they are learnt again.
const size_t kMaxKnownTexts = 1u << 16;

} // namespace

// Binds the core to one root, by default the first one. If the depth cannot be read or is 0,
// m_Field becomes null, and the methods that use the tree test for that null before they touch it.
// The constructor itself reports no failure.
ModelCore::ModelCore(MMS::IField& field, bool clearFlag, const char* rootName, unsigned int subscriber)
    : m_Field(&field), m_ClearFlag(clearFlag), m_Subscriber(subscriber), m_Depth(0)
{
    std::memset(m_RootName, 0, sizeof(m_RootName));
    std::memset(m_ChildName, 0, sizeof(m_ChildName));
    if (rootName != nullptr) {
        std::strncpy(m_RootName, rootName, sizeof(m_RootName) - 1);
    } else {
        unsigned int count = 0;
        if (!treeFailed(field.getRootNum(&count)) && count > 0) {
            char identifier[sizeof(m_RootName)] = {};
            if (!treeFailed(field.getRootIdentifier(identifier, 0))) {
                std::memcpy(m_RootName, identifier, sizeof(m_RootName) - 1);
            }
        }
    }
    unsigned int depth = 0;
    if (treeFailed(field.getDepth(&depth, rootName))) {
        depth = 0;
    }
    m_Depth = depth;
    if (m_Depth == 0) {
        m_Field = nullptr;
    }
}

ModelCore::~ModelCore()
{
    // Each detached object releases itself from the cache; start over after
    // every one, since the map changed under the walk.
    for (auto it = m_Cache.begin(); it != m_Cache.end();) {
        Private_ModelData* data = it->second;
        if (data == nullptr) {
            ++it;
            continue;
        }
        const Words key = it->first;
        (void)data->clearInterface();
        auto again = m_Cache.find(key);
        // An object that did not take itself out is set to null, so that the restarted walk skips
        // it; otherwise the loop would keep meeting it.
        if (again != m_Cache.end() && again->second == data) {
            again->second = nullptr;
        }
        it = m_Cache.begin();
    }
}

// One word for the depth, m_Depth node words and m_Depth channel words: a root of depth 3 needs 7.
// Without a model the answer is 1 and err gets ERR_NOMODEL.
size_t ModelCore::numberAddressSize(unsigned int* err) const
{
    if (m_Field == nullptr) {
        setErr(err, ERR_NOMODEL);
        return 1;
    }
    return 2 * static_cast<size_t>(m_Depth) + 1;
}

// Common gate for access by number. A null or short address gives ERR_NOMODEL just as a missing
// model does. On success err is left untouched, so the caller must set it after its own tree call.
bool ModelCore::usable(const unsigned int* number, size_t words, unsigned int* err) const
{
    if (m_Field == nullptr || number == nullptr || words < numberAddressSize(nullptr)) {
        setErr(err, ERR_NOMODEL);
        return false;
    }
    return true;
}

// A text names a node when it has no channel index: "A/B" does, "A:0/B:1" does not. The length is
// ignored and strchr runs to the terminator, so the text must be zero terminated.
bool ModelCore::isNodeAddress(const char* text, size_t) const
{
    return text != nullptr && std::strchr(text, ':') == nullptr;
}

unsigned int ModelCore::depthOfNumberAddress(const unsigned int* number, size_t words) const
{
    return number != nullptr && words >= numberAddressSize(nullptr) ? number[0] : 0;
}

// Levels run from 1 to the depth in number[0]: with number[0] = 2, level 2 passes while 0 and 3
// give ERR_INVALIDARG. number[0] is read only once the address is known to be present, and level 0
// gives ERR_INVALIDARG even without one.
unsigned int ModelCore::levelCheck(const unsigned int* number, size_t words, unsigned int level) const
{
    unsigned int code = 0;
    const bool present = number != nullptr && words >= numberAddressSize(nullptr);
    if (!present) {
        code = ERR_OUTOFRANGE;
    }
    // A level beyond the root's depth would reach past the channel words.
    if (level == 0 || (present && (level > number[0] || level > m_Depth))) {
        code = ERR_INVALIDARG;
    }
    return code;
}

unsigned int ModelCore::sizeOfAddressNumber(const unsigned int* number, size_t words, unsigned int level,
                                            unsigned int* err) const
{
    unsigned int code = levelCheck(number, words, level);
    if (m_Field == nullptr) {
        code = ERR_NOMODEL;
    }
    if (code != 0) {
        setErr(err, code);
        return 0;
    }
    unsigned int size = 0;
    const unsigned int rc = m_Field->getNodeArraySizeFast(&size, root(), number + 1, level);
    if (treeFailed(rc)) {
        setErr(err, (rc & 0xFFu) == 7 ? ERR_OUTOFRANGE : ERR_NOMODEL);
        return 0;
    }
    setErr(err, 0);
    return size;
}

unsigned int ModelCore::setAddressNumber(unsigned int* number, size_t words, unsigned int level,
                                         unsigned int value) const
{
    const unsigned int code = levelCheck(number, words, level);
    if (code != 0) {
        return code;
    }
    // Channel words follow the m_Depth node words, so with m_Depth = 3 level 2 is word 5. The
    // value is stored as given; sizeOfAddressNumber tells the size of the array it indexes.
    number[m_Depth + level] = value;
    return 0;
}

unsigned int ModelCore::addressNumber(const unsigned int* number, size_t words, unsigned int level,
                                      unsigned int* err) const
{
    const unsigned int code = levelCheck(number, words, level);
    if (code != 0) {
        setErr(err, code);
        return 0;
    }
    setErr(err, 0);
    return number[m_Depth + level];
}

// Works in stages: recall a remembered answer, split the indices from the names, let the tree
// resolve the names, then check each index against its array. The buffer may be longer than the
// core needs. A refused text can leave words in it too, so only the return code tells whether they
// are valid.
unsigned int ModelCore::stringToNumber(unsigned int* number, size_t words, const char* text, size_t bound) const
{
    if (m_Field == nullptr) {
        return ERR_NOMODEL;
    }
    if (number == nullptr || text == nullptr) {
        return ERR_NULLPOINTER;
    }
    if (bound == 0) {
        return ERR_OUTOFRANGE;
    }
    if (words < numberAddressSize(nullptr)) {
        return ERR_SHORTOFBUFF;
    }
    const unsigned int length = boundedLength(text, bound);
    // Cleared before anything is copied or parsed: a remembered address can be shorter than the
    // buffer, and levels whose index the text leaves out rely on 0.
    std::memset(number, 0, words * sizeof(unsigned int));
    const size_t coreWords = numberAddressSize(nullptr);
    const std::string_view key(text, length);
    const Known* known = m_Numbers.find(key);
    const bool learnt = known != nullptr;
    // An entry learnt through a longer buffer can hold more words than this one takes. An entry of
    // 9 words does not fit a buffer of 7, so the text is parsed again and the entry stays as it
    // is.
    if (learnt && known->number.size() <= words) {
        std::memcpy(number, known->number.data(), known->number.size() * sizeof(unsigned int));
        return 0;
    }
    if (!learnt && words == coreWords) {
        if (const Refusal* refused = m_Refused.find(key)) {
            std::memcpy(number, refused->number.data(), coreWords * sizeof(unsigned int));
            return refused->code;
        }
    }
    // A text the tree refuses is remembered with the words it left, for a
    // buffer of the core's size: pages bind a few such addresses each time
    // they open.
    const auto refuse = [&](unsigned int code) {
        if (!learnt && words == coreWords) {
            forgetTextsIfFull();
            (void)m_Refused.emplace(key, Refusal{Words(number, number + coreWords), code});
        }
        return code;
    };

    // Pages bind many addresses when they open: short texts are split on
    // the stack.
    char small[256];
    std::string large;
    char* path = small;
    // The terminator needs a place too: 255 characters still fit on the stack, 256 do not.
    if (length >= sizeof(small)) {
        large.resize(length + 1);
        path = &large[0];
    }
    unsigned int pathLength = 0;
    // Indices fill the channel words in the order of their colons. For "A:1/B:2" with m_Depth = 3,
    // path becomes "A/B", number[4] is 1 and number[5] is 2.
    size_t channelWord = m_Depth + 1;
    for (unsigned int i = 0; i < length;) {
        if (text[i] != ':') {
            path[pathLength++] = text[i];
            ++i;
            continue;
        }
        // The index is read like a C decimal conversion of the characters
        // up to the next "/".
        unsigned int end = i + 1;
        while (end < length && text[end] != '/') {
            ++end;
        }
        if (channelWord < words) {
            char digitsSmall[32];
            std::string digitsLarge;
            const char* digits = digitsSmall;
            const unsigned int count = end - i - 1;
            // strtoll needs a terminator, but the text may go on with "/" or end at its bound
            // without one, so the digits are copied first.
            if (count < sizeof(digitsSmall)) {
                std::memcpy(digitsSmall, text + i + 1, count);
                digitsSmall[count] = '\0';
            } else {
                digitsLarge.assign(text + i + 1, count);
                digits = digitsLarge.c_str();
            }
            number[channelWord++] = channelIndex(digits);
        }
        i = end;
    }
    path[pathLength] = '\0';

    const unsigned int rc = m_Field->cnvStrToFastAddr(number + 1, &number[0], m_Depth, root(), path, pathLength);
    if (treeFailed(rc)) {
        return refuse((rc & 0xFFu) == 7 ? ERR_OUTOFRANGE : ERR_INVALIDARG);
    }
    // An array of size 4 takes indices 0 to 3, so an index equal to the size is refused. The
    // 0xFFFFFFFF from channelIndex is caught here too, as no size exceeds it.
    for (unsigned int level = 1; level <= number[0]; ++level) {
        unsigned int size = 0;
        if (treeFailed(m_Field->getNodeArraySizeFast(&size, root(), number + 1, level)) ||
            size <= number[m_Depth + level]) {
            return refuse(ERR_OUTOFRANGE);
        }
    }
    if (learnt) {
        return 0;
    }
    // Remembered up to its last word that is not zero (at least the core's
    // words): a caller with a shorter buffer than that parses again.
    size_t used = words;
    while (used > coreWords && number[used - 1] == 0) {
        --used;
    }
    forgetTextsIfFull();
    (void)m_Numbers.emplace(key, Known{Words(number, number + used)});
    return 0;
}

void ModelCore::forgetTextsIfFull() const
{
    // Accepted and refused texts share one limit of 65536. m_TextsOf holds pointers to entries of
    // m_Numbers, so the two must be cleared together. Data objects stay in m_Cache: a forgotten
    // text is parsed again and finds the same object by number.
    if (m_Numbers.size() + m_Refused.size() >= kMaxKnownTexts) {
        m_TextsOf.clear();
        m_Numbers.clear();
        m_Refused.clear();
    }
}

// Compares the depth and the node words in use, and ignores channels: with m_Depth = 2, {2, 5, 7,
// 0, 1} and {2, 5, 7, 3, 0} are equal.
bool ModelCore::isEqualNode(const unsigned int* a, const unsigned int* b) const
{
    if (a == nullptr || b == nullptr || a[0] != b[0]) {
        return false;
    }
    return std::memcmp(a, b, (static_cast<size_t>(a[0]) + 1) * sizeof(unsigned int)) == 0;
}

unsigned int ModelCore::sizeOfChildNodes(const char* text, size_t bound, unsigned int* err) const
{
    if (m_Field == nullptr) {
        return 0;
    }
    unsigned int count = 0;
    unsigned int length = boundedLength(text, bound);
    const char* relative = relativeText(text != nullptr ? text : "", &length);
    const unsigned int rc = m_Field->getNumOfChildNodes(&count, root(), relative, length);
    setErr(err, treeFailed(rc) ? ERR_INVALIDARG : 0);
    return count;
}

// The name lands in m_ChildName, which the next call overwrites, so a caller that keeps it must
// copy it. On failure the result is an empty string, not null, and nameSize is not written. On
// success nameSize counts the terminator: "AB" gives 3.
const char* ModelCore::childNodeName(const char* text, size_t length, unsigned int index, size_t* nameSize,
                                     unsigned int* err) const
{
    unsigned int code = 0;
    if (length == 0) {
        code = ERR_SHORTOFBUFF;
    } else if (text == nullptr) {
        code = ERR_NULLPOINTER;
    } else if (m_Field == nullptr) {
        code = ERR_NOMODEL;
    }
    if (code == 0) {
        std::memset(m_ChildName, 0, sizeof(m_ChildName));
        unsigned int textLength = boundedLength(text, length);
        const char* relative = relativeText(text, &textLength);
        if (treeFailed(m_Field->getChildNodeName(m_ChildName, root(), relative, textLength, index))) {
            code = ERR_INVALIDARG;
        }
    }
    if (code != 0) {
        setErr(err, code);
        return "";
    }
    m_ChildName[sizeof(m_ChildName) - 1] = '\0';
    setErr(err, 0);
    if (nameSize != nullptr) {
        *nameSize = std::strlen(m_ChildName) + 1;
    }
    return m_ChildName;
}

unsigned int ModelCore::childNodeNumberSize(const char* text, size_t length, unsigned int index,
                                            unsigned int* err) const
{
    unsigned int code = 0;
    if (m_Field == nullptr) {
        code = ERR_NOMODEL;
    }
    if (text == nullptr || length == 0) {
        code = ERR_INVALIDARG;
    }
    if (code != 0) {
        setErr(err, code);
        return 0;
    }
    unsigned int textLength = boundedLength(text, length);
    const char* relative = relativeText(text, &textLength);
    // The array size is asked by path, so the child's path is built here: parent "/A" and child
    // "B" give "A/B". An empty parent gets no slash, since "/B" would name a root.
    std::string composed(relative, textLength);
    if (!composed.empty() && composed.back() != '/') {
        composed.push_back('/');
    }
    char name[24] = {};
    if (treeFailed(m_Field->getChildNodeName(name, root(), relative, textLength, index))) {
        setErr(err, ERR_INVALIDARG);
        return 0;
    }
    name[sizeof(name) - 1] = '\0';
    composed += name;
    unsigned int size = 0;
    if (treeFailed(m_Field->getNodeArraySize(&size, root(), composed.c_str(),
                                              static_cast<unsigned int>(composed.size())))) {
        setErr(err, ERR_INVALIDARG);
        return 0;
    }
    setErr(err, 0);
    return size;
}

// A text already tied to a data object returns it at once, and one known only by its number skips
// the parsing. On failure out keeps the value it had.
unsigned int ModelCore::getModelData(IModelData*& out, const char* text, size_t length)
{
    if (m_Field == nullptr) {
        return ERR_NOMODEL;
    }
    if (text == nullptr) {
        return ERR_NULLPOINTER;
    }
    const std::string_view key(text, boundedLength(text, length));
    if (!key.empty()) {
        const Known* known = m_Numbers.find(key);
        if (known != nullptr && known->data != nullptr) {
            out = known->data;
            return 0;
        }
    }
    const size_t words = numberAddressSize(nullptr);
    unsigned int small[64];
    Words large;
    unsigned int* number = small;
    if (words > sizeof(small) / sizeof(small[0])) {
        large.resize(words);
        number = large.data();
    }
    const unsigned int rc = stringToNumber(number, words, text, length);
    if (isERR(rc)) {
        return rc;
    }
    const unsigned int found = getModelData(out, number, words);
    if (!isERR(found) && !key.empty()) {
        // Looked up afresh, since stringToNumber may have just added the entry. The tie is made
        // both ways: release goes through m_TextsOf to find the entries whose pointer it must
        // clear.
        Known* known = m_Numbers.find(key);
        if (known != nullptr && known->data == nullptr) {
            known->data = out;
            (void)m_TextsOf.emplace(out, known);
        }
    }
    return found;
}

// Gives the cached object for the address, or makes one once the tree is known to hold it. A null
// cache slot counts as absent and is filled again. Words past numberAddressSize are ignored, so a
// longer buffer finds the same object.
unsigned int ModelCore::getModelData(IModelData*& out, const unsigned int* number, size_t words)
{
    if (m_Field == nullptr) {
        return ERR_NOMODEL;
    }
    if (number == nullptr) {
        return ERR_NULLPOINTER;
    }
    const size_t size = numberAddressSize(nullptr);
    if (words < size) {
        return ERR_OUTOFRANGE;
    }
    // Found without allocating: a page binds each of its addresses this way
    // when it opens.
    m_Probe.assign(number, number + size);
    const auto found = m_Cache.find(m_Probe);
    if (found != m_Cache.end() && found->second != nullptr) {
        out = found->second;
        return 0;
    }

    unsigned char category = 0;
    const unsigned int held = treeHolds(number, category);
    if (isERR(held)) {
        return held;
    }
    const unsigned int depth = number[0];

    char name[24] = {};
    (void)m_Field->getNodeNameFast(name, root(), number + 1, 0);
    name[sizeof(name) - 1] = '\0';
    // Builds the object's full text from the tree's names: level 0 without an index, then each
    // level with its channel. Depth 2 with channels 1 and 0 gives the form "/R/A:1/B:0".
    std::string text = "/";
    text += name;
    for (unsigned int level = 1; level <= depth; ++level) {
        std::memset(name, 0, sizeof(name));
        (void)m_Field->getNodeNameFast(name, root(), number + 1, level);
        name[sizeof(name) - 1] = '\0';
        text += "/";
        text += name;
        text += ":";
        text += std::to_string(number[m_Depth + level]);
    }

    // A copy of its own, because m_Probe is overwritten by the next lookup, by kindOf and by
    // release.
    const Words key(number, number + size);
    Private_ModelData* data = new (std::nothrow)
        Private_ModelData(*this, text.c_str(), key, category == 0 ? STATE_NODE : STATE_PARAMETER);
    if (data == nullptr) {
        return ERR_NOMEMORY;
    }
    m_Cache[key] = data;
    out = data;
    return 0;
}

// Checks an address against the tree and reports its category, where the callers take 0 as a node.
// The depth is tested first, because it tells the tree how many levels to read.
unsigned int ModelCore::treeHolds(const unsigned int* number, unsigned char& category) const
{
    const unsigned int depth = number[0];
    if (depth > m_Depth) {
        return ERR_OUTOFRANGE;
    }
    if (treeFailed(m_Field->getNodeCategoryFast(&category, root(), nodes(number), depth))) {
        return ERR_OUTOFRANGE;
    }
    // The category is asked with the node words alone, so a parameter is also read once with its
    // channels to learn whether they exist. The value is dropped, and the 0 where value() passes
    // clearChanged asks for no clearing.
    if (category == 1) {
        JVariant probe;
        if (treeFailed(m_Field->getPrmFast(&probe, nullptr, root(), nodes(number), channels(number), depth, 0, 0))) {
            return ERR_OUTOFRANGE;
        }
    }
    return 0;
}

// Answers without making a data object. An uncached address passes the same treeHolds check as in
// getModelData before its kind is read directly. Failures come back as 0, with no code to tell
// them apart.
unsigned int ModelCore::kindOf(const unsigned int* number, size_t words)
{
    // As getModelData and the data object's kind would answer.
    if (m_Field == nullptr || number == nullptr) {
        return 0;
    }
    const size_t size = numberAddressSize(nullptr);
    if (words < size) {
        return 0;
    }
    m_Probe.assign(number, number + size);
    const auto found = m_Cache.find(m_Probe);
    if (found != m_Cache.end() && found->second != nullptr) {
        return found->second->kind(nullptr);
    }
    if (size < 3) {
        // Too short for a valid data object.
        return 0;
    }
    unsigned char category = 0;
    if (isERR(treeHolds(number, category)) || category == 0) {
        // Nothing there, or a node, whose data object reads no kind.
        return 0;
    }
    unsigned int err = 0;
    const unsigned int result = kind(number, size, &err);
    return isERR(err) ? 0 : result;
}

// Does not call observers; they hear of a change when notify walks the tree. Every tree failure is
// reported as ERR_INVALIDARG.
unsigned int ModelCore::setValue(const unsigned int* number, size_t words, const JVariant& value, uint8 tag)
{
    if (!usable(number, words, nullptr)) {
        return ERR_NOMODEL;
    }
    const unsigned int rc =
        m_Field->setPrmFast(value, root(), number + 1, number + 1 + m_Depth, number[0], tag, 1, 0, 0, nullptr);
    return treeFailed(rc) ? ERR_INVALIDARG : 0;
}

// Though const, a call with clearChanged set can change state in the tree. An unusable address
// gives ERR_NOMODEL in err, a read the tree refuses gives ERR_INVALIDARG.
JVariant ModelCore::value(const unsigned int* number, size_t words, bool clearChanged, uint8* tagOut,
                          unsigned int* err) const
{
    if (!usable(number, words, err)) {
        return NullValue;
    }
    JVariant result;
    const unsigned int rc = m_Field->getPrmFast(&result, tagOut, root(), nodes(number), channels(number), number[0],
                                                clearChanged ? 1 : 0, 0);
    if (treeFailed(rc)) {
        setErr(err, ERR_INVALIDARG);
        return NullValue;
    }
    setErr(err, 0);
    return result;
}

// Shared frame of the five variant attributes: the usable gate, one tree call through read, then
// the code in err. read gets node words and depth but no channels, so all channels of a node share
// these attributes.
template <typename Read>
JVariant ModelCore::readAttribute(const unsigned int* number, size_t words, unsigned int* err, Read read) const
{
    if (!usable(number, words, err)) {
        return NullValue;
    }
    JVariant result;
    if (treeFailed(read(&result, nodes(number), number[0]))) {
        setErr(err, ERR_INVALIDARG);
        return NullValue;
    }
    setErr(err, 0);
    return result;
}

template <typename Read>
unsigned int ModelCore::readNumber(const unsigned int* number, size_t words, unsigned int* err, unsigned int failed,
                                   Read read) const
{
    if (!usable(number, words, err)) {
        return failed;
    }
    unsigned int result = 0;
    if (treeFailed(read(&result, nodes(number), number[0]))) {
        setErr(err, ERR_INVALIDARG);
        return failed;
    }
    setErr(err, 0);
    return result;
}

unsigned int ModelCore::valueType(const unsigned int* number, size_t words, unsigned int* err) const
{
    // 0xFFFFFFFF marks a failed read, because a raw type of 0 must still go through valueTypeMask.
    // The caller sees 0 for the marker and finds the reason in err.
    const unsigned int type = readNumber(number, words, err, 0xFFFFFFFFu, [&](unsigned int* out, const unsigned int* n, unsigned int d) {
        return m_Field->getPrmTypeFast(out, root(), n, d);
    });
    return type == 0xFFFFFFFFu ? 0 : valueTypeMask(type);
}

JVariant ModelCore::defaultValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, [&](JVariant* out, const unsigned int* n, unsigned int d) {
        return m_Field->getPrmDefFast(out, root(), n, d);
    });
}

JVariant ModelCore::nominalValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, [&](JVariant* out, const unsigned int* n, unsigned int d) {
        return m_Field->getPrmNominalFast(out, root(), n, d);
    });
}

JVariant ModelCore::minimumValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, [&](JVariant* out, const unsigned int* n, unsigned int d) {
        return m_Field->getPrmMinFast(out, root(), n, d);
    });
}

JVariant ModelCore::maximumValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, [&](JVariant* out, const unsigned int* n, unsigned int d) {
        return m_Field->getPrmMaxFast(out, root(), n, d);
    });
}

JVariant ModelCore::stepValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readAttribute(number, words, err, [&](JVariant* out, const unsigned int* n, unsigned int d) {
        return m_Field->getPrmStepFast(out, root(), n, d);
    });
}

unsigned int ModelCore::scalingValue(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readNumber(number, words, err, 0, [&](unsigned int* out, const unsigned int* n, unsigned int d) {
        return m_Field->getPrmScalingFast(out, root(), n, d);
    });
}

unsigned int ModelCore::kind(const unsigned int* number, size_t words, unsigned int* err) const
{
    return readNumber(number, words, err, 0, [&](unsigned int* out, const unsigned int* n, unsigned int d) {
        return m_Field->getPrmKindFast(out, root(), n, d);
    });
}

// Forgets a data object without deleting it. words must be the exact key length, because the whole
// range is looked up. An object other than the one cached for the address is refused, so it cannot
// push that one out.
unsigned int ModelCore::release(const unsigned int* number, size_t words, IModelData* data)
{
    if (number == nullptr || data == nullptr) {
        return ERR_INVALIDARG;
    }
    m_Probe.assign(number, number + words);
    auto it = m_Cache.find(m_Probe);
    if (it == m_Cache.end() || it->second != data) {
        return ERR_INVALIDARG;
    }
    m_Cache.erase(it);
    // Texts tied to the object keep their number but lose the pointer; otherwise the next
    // getModelData by text would return an object the core has forgotten.
    const auto texts = m_TextsOf.equal_range(data);
    for (auto text = texts.first; text != texts.second; ++text) {
        text->second->data = nullptr;
    }
    m_TextsOf.erase(texts.first, texts.second);
    return 0;
}

// Depth and node words in use, without channels: with m_Depth = 3, {2, 5, 7, 0, 1, 0, 0} gives {2,
// 5, 7}. Used as the key, this gathers the observers of all channels of a node in one list.
ModelCore::Words ModelCore::nodePart(const unsigned int* number)
{
    return Words(number, number + number[0] + 1);
}

unsigned int ModelCore::registerNodeObserver(IModelNodeObserver& observer, const unsigned int* number, size_t)
{
    if (number == nullptr) {
        return ERR_INVALIDARG;
    }
    (void)listFor(m_NodeObservers, nodePartView(number), [number] { return nodePart(number); })
        .observers.add(&observer);
    return 0;
}

unsigned int ModelCore::unregisterNodeObserver(IModelNodeObserver& observer, const unsigned int* number, size_t)
{
    if (number == nullptr) {
        return ERR_INVALIDARG;
    }
    auto it = m_NodeObservers.find(nodePartView(number));
    if (it == m_NodeObservers.end()) {
        return 0;
    }
    (void)it->second.observers.remove(&observer);
    // A list under a walk is dropped by the walk when it ends.
    if (it->second.observers.allFree() && !it->second.observers.walking()) {
        m_NodeObservers.erase(it);
    }
    return 0;
}

// address must hold all numberAddressSize words, because observers receive this pointer with that
// count. It must also stay valid until the walk ends.
unsigned int ModelCore::notifyNodeObservers(const unsigned int* address, unsigned int reason)
{
    if (address == nullptr) {
        return ERR_INVALIDARG;
    }
    const Words part = nodePart(address);
    auto it = m_NodeObservers.find(part);
    if (it == m_NodeObservers.end()) {
        return 0;
    }
    // Map nodes stay put while other lists come and go, and this one is
    // only dropped below once no walk is on it.
    NodeList& list = it->second;
    const size_t words = numberAddressSize(nullptr);
    list.observers.walk([&](IModelNodeObserver* observer) { (void)observer->dataChanged(*this, address, words, reason); });
    // An observer may leave, or cause another walk of this list, while it is called; the list is
    // dropped only when no walk is left on it. Erasing goes by key, as the iterator was taken
    // before observers ran and could change the map.
    if (!list.observers.walking() && list.observers.allFree()) {
        m_NodeObservers.erase(part);
    }
    return 0;
}

// The data object, if one is cached, is told before the node observers. notify passes its own
// array here, so the address outlives an object released on the way.
void ModelCore::notifyElement(const Words& address)
{
    auto it = m_Cache.find(address);
    if (it != m_Cache.end() && it->second != nullptr) {
        (void)it->second->notify();
    }
    (void)notifyNodeObservers(address.data(), NOTIFY_VALUE_CHANGED);
}

unsigned int ModelCore::notify()
{
    if (m_Field == nullptr) {
        return 0;
    }
    const size_t size = numberAddressSize(nullptr);
    if (size < 3) {
        J_DBGBRK();
        return 0;
    }
    Words a(size, 0);
    Words b(size, 0);
    const unsigned char clear = m_ClearFlag ? 1 : 0;
    // Two arrays take turns as cursor and result for the whole walk.
    Words* cursor = &b;
    Words* found = &a;
    for (;;) {
        // Each call starts from the cursor, all zeros at first, and writes the next changed
        // address into found. Round 1 starts from b and fills a, round 2 starts from a and fills
        // b. A failure code ends the walk, and notify still returns 0.
        const unsigned int rc = m_Field->getChangedPrmAddrFast(
            found->data() + 1, found->data() + 1 + m_Depth, found->data(), m_Depth, root(), cursor->data() + 1,
            cursor->data() + 1 + m_Depth, (*cursor)[0], clear, m_Subscriber);
        if (treeFailed(rc)) {
            break;
        }
        notifyElement(*found);
        // The old cursor becomes the next result array; without the clearing, words of a deeper
        // address could stay behind a shorter one.
        std::fill(cursor->begin(), cursor->end(), 0u);
        std::swap(cursor, found);
    }
    return 0;
}

unsigned int ModelCore::save(const char* path) const
{
    if (m_Field == nullptr || path == nullptr) {
        return ERR_INVALIDARG;
    }
    unsigned int size = 0;
    if (treeFailed(m_Field->getExportDataSize(&size, root(), nullptr, 0, 0)) || size == 0) {
        return ERR_INVALIDARG;
    }
    std::vector<unsigned char> buffer(size);
    unsigned int written = size;
    if (treeFailed(m_Field->exportData(buffer.data(), &written, size, root(), nullptr, 0, nullptr, 0, 0, 0, 0, 0, 1,
                                       nullptr)) ||
        written > size) {
        return ERR_INVALIDARG;
    }

    // Write beside the target and rename over it, so a failed write never
    // leaves a cut file in place of the old one.
    std::string temp = std::string(path) + ".XXXXXX";
    // mkstemp replaces the six X in place, so temp then holds the real name. The file lies in the
    // target's directory because rename cannot cross file systems.
    const int fd = mkstemp(&temp[0]);
    if (fd < 0) {
        return ERR_FILEOPEN;
    }
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
        (void)std::remove(temp.c_str());
        return ERR_FILEOPEN;
    }
    bool ok = std::fwrite(buffer.data(), 1, written, file) == written;
    // Each call stands left of "&& ok" so that it runs even after an earlier failure: the file is
    // closed in every case and one failure keeps ok false. fflush hands the data to the kernel
    // before fsync, and both come before the rename so that the data is written before the name
    // changes.
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path) != 0) {
        (void)std::remove(temp.c_str());
        return ERR_FILEOPEN;
    }
    return 0;
}

unsigned int ModelCore::load(const char* path)
{
    if (m_Field == nullptr || path == nullptr) {
        return ERR_INVALIDARG;
    }
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return ERR_FILEOPEN;
    }
    // A model file holds one root's export data: anything larger than the
    // root's own export cannot be one and is not read in.
    unsigned int limit = 0;
    // Stays -1 when the limit or the end of the file cannot be found, so the test below refuses
    // these cases along with oversized files.
    long length = -1;
    if (!treeFailed(m_Field->getExportDataSize(&limit, root(), nullptr, 0, 0)) && std::fseek(file, 0, SEEK_END) == 0) {
        length = std::ftell(file);
    }
    if (length < 0 || static_cast<unsigned long>(length) > limit || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return ERR_INVALIDARG;
    }
    // Exactly the file's bytes: a file cut short must fail the import's
    // length check, not be made whole by padding.
    std::vector<unsigned char> buffer(static_cast<size_t>(length));
    // An empty file skips fread and is refused below with ERR_INVALIDARG, while a short read gives
    // ERR_FILEOPEN.
    const bool read = length == 0 ||
                      std::fread(buffer.data(), 1, static_cast<size_t>(length), file) == static_cast<size_t>(length);
    std::fclose(file);
    if (!read) {
        return ERR_FILEOPEN;
    }
    if (buffer.empty()) {
        return ERR_INVALIDARG;
    }
    const unsigned int rc =
        m_Field->importData(buffer.data(), static_cast<unsigned int>(buffer.size()), nullptr, 0, root(), nullptr, 0,
                            nullptr, 0, 0, 1, 0, m_Subscriber, nullptr);
    // A refused import returns before notify, so observers are told only after the tree has
    // accepted the data.
    if (treeFailed(rc)) {
        return ERR_INVALIDARG;
    }
    (void)notify();
    return 0;
}

} // namespace ModelFramework
