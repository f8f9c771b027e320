/*
 * Turns address texts into addresses below one root of one field and passes that field's changes
 * on to observers kept in a tree. initialize has to find the field first: addresses are built from
 * m_Field and m_RootId, and registration accepts an address only if it carries those same two
 * pointers. notify then walks the changed parameters for one subscriber and hands each to the tree
 * as node and channel indices.
 */
#include "MMSFunc/mmsf_ModelCore.h"

#include <cstdlib>

#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_Internal.h"

namespace MMSFUNC {

namespace {

const unsigned int kMaxLevels = 5;
const size_t kMaxIndexDigits = 12;

// An index of at most twelve digits that names a channel: CH_ANY and above
// are no channel, and a longer text is not cut to another number.
bool readIndex(const std::string& digits, unsigned int* channel)
{
    // Leading zeros count towards the length, so "0000000000001" with its thirteen digits is
    // refused although its value is 1. Twelve digits always fit the 64-bit value below, so the
    // conversion cannot overflow.
    if (digits.size() > kMaxIndexDigits) {
        return false;
    }
    // An empty text converts to 0, so "A:" gives channel 0 just as "A:0" does.
    const unsigned long long value = std::strtoull(digits.c_str(), nullptr, 10);
    if (value >= MMSAddress::CH_ANY) {
        return false;
    }
    *channel = static_cast<unsigned int>(value);
    return true;
}

} // namespace

ModelCore::ModelCore() : m_Field(nullptr), m_RootId(nullptr), m_ClearMarks(false) {}

ModelCore::~ModelCore()
{
    (void)finalize();
}

unsigned int ModelCore::initialize(const char* name, const FieldCollection& collection, unsigned int fieldIndex,
                                   const char* rootId, bool clearMarks)
{
    (void)finalize();
    m_Name = name != nullptr ? name : "";
    m_Field = collection.field(fieldIndex);
    m_RootId = rootId;
    m_ClearMarks = clearMarks;
    // The tree stays as finalize left it, and the null field makes owns and notify refuse from
    // here on.
    if (m_Field == nullptr) {
        return kFailure;
    }
    return m_Tree.initialize(m_Field, m_RootId);
}

unsigned int ModelCore::finalize()
{
    return m_Tree.clear();
}

// Runs one pass over the text with three states. "/A:2/B" skips the leading slash, collects "A",
// reads index 2 up to the next slash and ends in NAME, which gives names "A/B" and channels {2,
// CH_ANY}. The text must not be null; getModelAddress checks that first.
bool ModelCore::parseModelAddress(const char* text, std::string& names, std::vector<unsigned int>& channels)
{
    enum { START, NAME, INDEX } state = START;
    std::string index;
    names.clear();
    channels.clear();
    unsigned int channel = 0;
    const auto refuse = [&]() {
        names.clear();
        channels.clear();
        return false;
    };
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (state == START) {
            if (c != '/') {
                names.push_back(c);
                state = NAME;
            }
        } else if (state == NAME) {
            if (c == ':') {
                state = INDEX;
            } else {
                names.push_back(c);
                if (c == '/') {
                    channels.push_back(MMSAddress::CH_ANY);
                }
            }
        } else if (c >= '0' && c <= '9') {
            index.push_back(c);
        } else if (c == '/') {
            if (!readIndex(index, &channel)) {
                return refuse();
            }
            channels.push_back(channel);
            index.clear();
            names.push_back('/');
            state = NAME;
        }
    }
    // A text that is empty or holds only slashes is still in START here, so it succeeds with no
    // names and no channels.
    if (state == NAME) {
        channels.push_back(MMSAddress::CH_ANY);
    } else if (state == INDEX) {
        if (!readIndex(index, &channel)) {
            return refuse();
        }
        channels.push_back(channel);
    }
    if (channels.size() > kMaxLevels) {
        channels.resize(kMaxLevels);
    }
    return true;
}

unsigned int ModelCore::getModelAddress(MMSAddress& address, const char* text)
{
    (void)address.clear();
    if (text == nullptr) {
        return kFailure;
    }
    std::string names;
    std::vector<unsigned int> channels;
    // A refused text leaves no address behind that could still be used.
    if (!parseModelAddress(text, names, channels) || address.setAddress(m_Field, m_RootId, names.c_str()) != 0 ||
        address.setChVector(channels.data(), static_cast<unsigned int>(channels.size())) != 0) {
        (void)address.clear();
        return kFailure;
    }
    return 0;
}

bool ModelCore::owns(const MMSAddress& address) const
{
    // The very root text that getModelAddress sets, not an equal copy.
    return m_Field != nullptr && address.field() == m_Field && address.rootId() == m_RootId;
}

unsigned int ModelCore::registerObserver(IModelObserver* observer, const MMSAddress& address)
{
    return owns(address) ? m_Tree.registerObserver(observer, address) : kFailure;
}

unsigned int ModelCore::unregisterObserver(IModelObserver* observer, const MMSAddress& address)
{
    return owns(address) ? m_Tree.unregisterObserver(observer, address) : kFailure;
}

unsigned int ModelCore::notify(unsigned int subscriber)
{
    if (m_Field == nullptr) {
        return kFailure;
    }
    unsigned char changed = 0;
    // A failed query is treated like "nothing changed" and still returns 0.
    if ((m_Field->isChangedFast(&changed, m_RootId, nullptr, nullptr, 0, 0, subscriber) & kFailure) != 0 ||
        changed == 0) {
        return 0;
    }
    // Two address buffers take turns: the address found last is where the next search starts,
    // while the other buffer receives the result. The first search starts from depth 0.
    unsigned int nodes[2][kMaxLevels] = {};
    unsigned int channels[2][kMaxLevels] = {};
    unsigned int depth[2] = {0, 0};
    int cursor = 0;
    for (;;) {
        const int found = 1 - cursor;
        // The loop has no other end than a failure result from this call.
        if ((m_Field->getChangedPrmAddrFast(nodes[found], channels[found], &depth[found], kMaxLevels, m_RootId,
                                            nodes[cursor], channels[cursor], depth[cursor], m_ClearMarks ? 1 : 0,
                                            subscriber) &
             kFailure) != 0) {
            break;
        }
        (void)m_Tree.notify(nodes[found], channels[found], depth[found]);
        // With cursor 0 the result went to slot 1; now slot 1 is the start and slot 0 is
        // overwritten next.
        cursor = found;
    }
    return 0;
}

} // namespace MMSFUNC
