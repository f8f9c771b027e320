// The link block behind a whole root's export data: an "MLH" header, one
// "MLC" record per link and one "MLI" record per member; writers, readers
// and the naming of a member through the exported structure.
#ifndef MMS_CORE_LINKHEADERINFO_H
#define MMS_CORE_LINKHEADERINFO_H

#include <cstdint>

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/LinkCollection.h"

namespace MMS {

#pragma pack(push, 1)
struct T_LINK_INFO_HEADER {
    char tagName[3];        // "MLH"
    unsigned char length;   // 12
    uint32_t dataSize;      // bytes of link records after the header
    uint32_t addressSlots;  // address slots per member record (5)
};

struct T_LINK_COLL_TAG {
    char tagName[3];        // "MLC"
    unsigned char length;   // 16
    uint32_t linkId;
    uint16_t linkType;
    uint16_t onOff;
    uint32_t itemSize;      // bytes of the member records that follow
};

struct T_LINK_ITEM_TAG {
    char tagName[3];        // "MLI"
    unsigned char length;   // 52
    uint32_t depth;
    uint32_t value;         // int32 or float bits
    uint32_t fastAddress[LINK_ADDRESS_SLOTS];
    uint32_t channel[LINK_ADDRESS_SLOTS];
};
#pragma pack(pop)

static_assert(sizeof(T_LINK_INFO_HEADER) == 12, "link header is 12 bytes");
static_assert(sizeof(T_LINK_COLL_TAG) == 16, "link record is 16 bytes");
static_assert(sizeof(T_LINK_ITEM_TAG) == 52, "member record is 52 bytes");

constexpr unsigned int LINK_HEADER_SIZE = 12u;
constexpr unsigned int LINK_COLL_TAG_SIZE = 16u;
constexpr unsigned int LINK_ITEM_TAG_SIZE = 52u;
// Room for a member's text address rebuilt from exported names.
constexpr unsigned int LINK_TEXT_ADDRESS_SIZE = 120u;

class LinkHeaderInfo {
public:
    virtual ~LinkHeaderInfo() {}

    // Byte-order mode: 0 this machine, 1 little-endian, 2 big-endian.
    static bool isEndianConvert(unsigned int mode);

    // Each writer fills all bytes of its record (12, 16 or 52 bytes).
    static unsigned int writeLinkHeaderData(void* buffer, unsigned int dataSize, unsigned int mode);
    static unsigned int writeLinkCollectionData(void* buffer, const T_LINK_COLLECTION* link, unsigned int itemBytes,
                                                unsigned int mode);
    static unsigned int writeLinkItemData(void* buffer, const T_LINK_ITEM* item, unsigned int valueClass,
                                          unsigned int mode);

    static unsigned int endianCnvLinkHeaderTag(T_LINK_INFO_HEADER* header);
    static unsigned int endianCnvLinkCllTag(T_LINK_COLL_TAG* tag);
    static unsigned int endianCnvLinkItemTag(T_LINK_ITEM_TAG* tag, unsigned int slots);

    // The link area behind the tree data of an export (null and 0 when
    // there is none); same: the export's structure digest equals uuid (36
    // bytes); convert: the export is in the other byte order.
    static unsigned int getLinkData(const unsigned char** area, unsigned int* areaSize, unsigned char* same,
                                    unsigned char* convert, const void* data, unsigned int size, const char* uuid);
    // Finds the "MLH" header in a link area, stepping over foreign records.
    // Without one the outputs are left as they are and the result is 0.
    static unsigned int linkHeaderCheck(const unsigned char** block, unsigned int* dataSize, unsigned int* slots,
                                        const unsigned char* area, unsigned int size, unsigned char convert);
    // One "MLC" record: link ID, type and on/off into link; its header
    // length and the bytes of its member records.
    static unsigned int readLinkCollectionData(T_LINK_COLLECTION* link, unsigned int* headerLength,
                                               unsigned int* itemBytes, const void* data, unsigned int size,
                                               unsigned char convert);
    // One "MLI" record: depth, node and channel indices and last value.
    static unsigned int readLinkItemData(T_LINK_ITEM* item, unsigned int* recordLength, const void* data,
                                         unsigned int size, unsigned int slots, unsigned char convert);

    // Names the parameter at the node indices through the structure of the
    // export data ("Coll/Sub/Prm", "/Prm" under the top collection) into a
    // text of LINK_TEXT_ADDRESS_SIZE bytes; found is 0 for an unnamed one.
    static unsigned int cnvLinkPrmAddrRoot(char* text, unsigned char* found, const unsigned int* nodeIndex,
                                           unsigned int depth, const void* data, unsigned int size);
    static unsigned int cnvLinkPrmAddrCollection(char* text, unsigned char* found, const T_COLLECTION_TAG* tag,
                                                 const unsigned char* contents, unsigned int contentsSize,
                                                 const unsigned int* nodeIndex, unsigned int depth,
                                                 unsigned int level, bool convert);

private:
    LinkHeaderInfo() {}
};

}  // namespace MMS

#endif  // MMS_CORE_LINKHEADERINFO_H
