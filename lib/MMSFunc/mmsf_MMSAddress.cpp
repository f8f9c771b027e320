#include "MMSFunc/mmsf_MMSAddress.h"

#include <cstring>

#include "MMS/Core/IField.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {
const unsigned int kFailure = 0x80000000u;
}

MMSAddress::MMSAddress() : m_Field(nullptr), m_RootId(nullptr), m_Depth(0), m_Exempt(false)
{
    resetVectors();
}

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

MMSAddress::MMSAddress(const MMSAddress& other)
{
    copyFrom(other);
}

MMSAddress& MMSAddress::operator=(const MMSAddress& other)
{
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

MMSAddress::~MMSAddress() {}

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
    if ((rc & 0x80000000u) != 0 || depth > MAX_DEPTH) {
        return kFailure;
    }
    std::memcpy(m_Nodes, nodes, sizeof(m_Nodes));
    m_Depth = depth;
    onAddressSet();
    return 0;
}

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

unsigned int MMSAddress::clear()
{
    m_Field = nullptr;
    m_RootId = nullptr;
    m_Depth = 0;
    return 0;
}

unsigned int MMSAddress::ignoreUserLevelRestriction()
{
    m_Exempt = true;
    return 0;
}

unsigned int MMSAddress::getChMin(unsigned int) const
{
    return 0;
}

unsigned int MMSAddress::getChMax(unsigned int level) const
{
    if (m_Field == nullptr || level >= m_Depth) {
        return 0;
    }
    unsigned int size = 0;
    const unsigned int rc = m_Field->getNodeArraySizeFast(&size, m_RootId, m_Nodes, level + 1);
    if ((rc & 0x80000000u) != 0 || size == 0) {
        return 0;
    }
    return size - 1;
}

unsigned int MMSAddress::getChNum(unsigned int level) const
{
    if (level >= m_Depth) {
        return 0;
    }
    return getChMax(level) - getChMin(level) + 1;
}

bool MMSAddress::isValidCh(unsigned int level, unsigned int ch) const
{
    return ch == CH_ANY || ch < getChNum(level);
}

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

unsigned int MMSAddress::getDefault(JVariant& value) const
{
    if (m_Field == nullptr || m_Depth == 0) {
        return kFailure;
    }
    const unsigned int rc = m_Field->getPrmDefFast(&value, m_RootId, m_Nodes, m_Channels, m_Depth);
    return (rc & 0x80000000u) != 0 ? kFailure : 0;
}

JVariant MMSAddress::getDefault(unsigned int* code) const
{
    JVariant value;
    const unsigned int rc = getDefault(value);
    if (code != nullptr) {
        *code = rc;
    }
    return value;
}

} // namespace MMSFUNC

