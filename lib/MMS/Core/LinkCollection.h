// Records of the parameter links of a root: one link, its members, a
// member's last value and the membership entries kept in the search tree.
#ifndef MMS_CORE_LINKCOLLECTION_H
#define MMS_CORE_LINKCOLLECTION_H

#include <cstdint>
#include <cstring>

namespace MMS {

// Value classes of a link.
constexpr unsigned int LINK_CLASS_NONE = 0u;
constexpr unsigned int LINK_CLASS_INTEGER = 4u;
constexpr unsigned int LINK_CLASS_FLOAT = 0x304u;

// Link types.
constexpr unsigned short LINK_TYPE_OFFSET = 0;
constexpr unsigned short LINK_TYPE_TOGGLE = 1;

// Address slots of a member (levels of a fast address).
constexpr unsigned int LINK_ADDRESS_SLOTS = 5u;

// One 32-bit value: an int32 for integer links, a float otherwise. Held as
// raw bits so that the same record serves both and travels unchanged.
class LinkInfoPrivate {
public:
    LinkInfoPrivate() = default;

    int32_t getInt() const
    {
        int32_t v;
        std::memcpy(&v, &m_Bits, sizeof(v));
        return v;
    }
    void setInt(int32_t v) { std::memcpy(&m_Bits, &v, sizeof(v)); }
    float getFloat() const
    {
        float v;
        std::memcpy(&v, &m_Bits, sizeof(v));
        return v;
    }
    void setFloat(float v) { std::memcpy(&m_Bits, &v, sizeof(v)); }
    uint32_t getBits() const { return m_Bits; }
    void setBits(uint32_t bits) { m_Bits = bits; }

private:
    uint32_t m_Bits;
};

// One member of a link.
struct T_LINK_ITEM {
    T_LINK_ITEM* prev;
    T_LINK_ITEM* next;
    unsigned int fastAddress[LINK_ADDRESS_SLOTS];
    unsigned int channel[LINK_ADDRESS_SLOTS];
    unsigned int depth;
    LinkInfoPrivate value;
    unsigned char* dirty;  // member change bits (member dirty size bytes), may be null
};

// One link.
struct T_LINK_COLLECTION {
    T_LINK_ITEM* items;  // first member, null when none
    unsigned int linkId;
    unsigned int valueClass;
    LinkInfoPrivate minimum;
    LinkInfoPrivate maximum;
    LinkInfoPrivate step;
    unsigned short linkType;
    unsigned short onOff;
    unsigned char* dirty;  // link change bits (link dirty size bytes), may be null
};

// Membership entry: one per linked combination of channel indices of one
// parameter, chained at the parameter's node of the search tree.
struct T_LINK_TREE_LIST {
    T_LINK_TREE_LIST* prev;
    T_LINK_TREE_LIST* next;
    unsigned int channel[LINK_ADDRESS_SLOTS];
    T_LINK_COLLECTION* link;  // not owned
};

}  // namespace MMS

#endif  // MMS_CORE_LINKCOLLECTION_H
