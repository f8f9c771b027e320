// Export data: the 88-byte "MMS" header, the tag block of 48-byte "COL" and
// 32-byte "PR" tags, and the values; and the tag information of one root.
#ifndef MMS_CORE_COLLECTIONTAGINFO_H
#define MMS_CORE_COLLECTIONTAGINFO_H

#include <cstdint>
#include <mutex>
#include <vector>

namespace MMS {

class SharedMemWrapper;

// The records are packed (no alignment needed): they are read and written
// inside byte blocks at any position.
#pragma pack(push, 1)
struct T_EXPORT_TAG {
    char tagName[3];          // "MMS"
    unsigned char length;     // 88
    char endian[4];           // "BIG" / "LIT" + NUL
    char projectName[24];
    char projectVersion[12];
    char uuid[36];            // 32 hex digits + 4 NUL
    uint32_t tagSize;
    uint32_t valueSize;
};

struct T_COLLECTION_TAG {
    char tagName[3];          // "COL"
    unsigned char length;     // 48
    char name[24];
    uint32_t prmTagSize;      // 32 x parameters
    uint32_t childSize;       // bytes of the child collection blocks
    uint32_t valueOffset;     // element 0 within the parent element
    uint32_t valueSize;       // value bytes per element
    uint32_t arraySize;
};

struct T_PARAMETER_TAG {
    char tagName[2];          // "PR"
    unsigned char length;     // 32
    unsigned char type;       // class: 0 string/unknown, 1 signed, 2 unsigned/bit, 3 float
    uint16_t elementSize;     // 0 for bit
    uint16_t arraySize;
    char name[24];
};
#pragma pack(pop)

static_assert(sizeof(T_EXPORT_TAG) == 88, "export header is 88 bytes");
static_assert(sizeof(T_COLLECTION_TAG) == 48, "COL tag is 48 bytes");
static_assert(sizeof(T_PARAMETER_TAG) == 32, "PR tag is 32 bytes");

constexpr unsigned int MMS_EXPORT_HEADER_SIZE = 88u;
constexpr unsigned int MMS_COL_TAG_SIZE = 48u;
constexpr unsigned int MMS_PRM_TAG_SIZE = 32u;

// Classes of "PR" tags.
constexpr unsigned char MMS_CLASS_STRING = 0;
constexpr unsigned char MMS_CLASS_SIGNED = 1;
constexpr unsigned char MMS_CLASS_UNSIGNED = 2;
constexpr unsigned char MMS_CLASS_FLOAT = 3;

// Byte-order options of writers: 0 host, 1 little-endian, 2 big-endian.
// Byte-order flags of readers: 0 data in host order, 1 little-endian data on
// a big-endian host, 2 big-endian data on a little-endian host.

class CollectionTagInfo {
public:
    CollectionTagInfo();
    virtual ~CollectionTagInfo();

    unsigned int setProjectName(const char* text);
    unsigned int setProjectVersion(const char* text);
    unsigned int getProjectName(char* out) const;     // 24 bytes
    unsigned int getProjectVersion(char* out) const;  // 12 bytes
    unsigned int getUuid(char* out) const;            // 36 bytes

    unsigned int createMemoryArea(SharedMemWrapper* wrapper, unsigned int size);
    unsigned int allocMemoryPool(SharedMemWrapper* wrapper, unsigned int size);
    unsigned int releaseMemoryPool(SharedMemWrapper* wrapper);
    unsigned int destroy(SharedMemWrapper* wrapper);
    unsigned int restore(SharedMemWrapper* wrapper, const void* image, unsigned int size);
    unsigned int joint(void* area, unsigned int size);
    unsigned int createMD5();

    unsigned char* getTagInfoPointer() const { return m_pTagArea; }
    unsigned int getTagInfoSize() const { return m_TagAreaSize; }

    // --- tags -------------------------------------------------------------
    static unsigned int appendCollectionTag(void* dest, const char* name, unsigned int prmTagBytes,
                                            unsigned int childBytes, unsigned int valueOffset,
                                            unsigned int bytesPerElement, unsigned int arraySize);
    static unsigned int appendParameterTag(void* dest, const char* name, unsigned int elementSize,
                                           unsigned int arraySize, unsigned int type);
    static unsigned char dataTypeConverter(unsigned int type);
    // Type code back from a tag's class and element size (0: unknown).
    static unsigned int typeFromTag(unsigned char tagClass, unsigned int elementSize);
    // The tag at base + offset when it starts with "COL" / "PR", else null.
    static T_COLLECTION_TAG* getCollectionTag(const void* base, unsigned int offset);
    static T_PARAMETER_TAG* getParameterTag(const void* base, unsigned int offset);
    static unsigned int getCollectionTagSize(unsigned int* size, const void* base, unsigned int offset);
    static unsigned int getCollectionTags(void* dest, const void* tagArea, unsigned int offset, unsigned int count);
    static bool isChildTagMemcmp(const void* own, unsigned int offset, const void* other, unsigned int size);
    static bool isChildPrmTagMemcmp(const void* own, unsigned int offset, const void* tags, unsigned int size);
    static bool isSameImportDataType(const T_PARAMETER_TAG* tag, unsigned int type);

    // --- export header and import checks ----------------------------------
    unsigned int getExportTagInfo(void* dest, unsigned int tagSize, unsigned int valueSize,
                                  unsigned int option) const;
    static unsigned int readExportTagHeader(T_EXPORT_TAG* header, unsigned char* flag, const void* data,
                                            unsigned int length);
    // Checks the export data whole (header, every tag, every value range)
    // and only then converts its header in place; tags and values are left
    // for endianCnvOfImportData.
    unsigned int readImportData(bool* sameIdentity, unsigned char** tags, unsigned int* tagSize,
                                unsigned char** values, unsigned int* valueSize, unsigned char* flag, void* data,
                                unsigned int length) const;
    unsigned int readImportFilterData(const unsigned char** values, unsigned int* valueSize, const void* data,
                                      unsigned int length) const;
    static unsigned int readCollTagInfo(T_COLLECTION_TAG* tag, const void* data, unsigned int length,
                                        bool convert);
    static unsigned int readPrmTagInfo(T_PARAMETER_TAG* tag, const void* data, unsigned int length, bool convert);

    // Structure check of a tag block against its value block: every tag
    // length, nesting and value range inside the blocks; convert tells that
    // the numbers are in the foreign order. 0 or 0x80000002.
    static unsigned int verifyExportBlock(const void* tags, unsigned int tagSize, unsigned int valueSize,
                                          bool convert);

    // --- byte order -------------------------------------------------------
    static bool isEndianConvert(unsigned int option);
    static unsigned int endianCnvOfExportTagInfo(T_EXPORT_TAG* header);
    static unsigned int endianCnvOfCollTagInfo(T_COLLECTION_TAG* tag);
    static unsigned int endianCnvOfPrmTagInfo(T_PARAMETER_TAG* tag);
    // Values first (tags still in host order), then tags.
    static unsigned int endianCnvOfExportData(void* tags, unsigned int tagSize, void* values,
                                              unsigned int valueSize, unsigned int option);
    // Checks first, then tags, then values; a refused block stays as it was.
    static unsigned int endianCnvOfImportData(void* tags, unsigned int tagSize, void* values,
                                              unsigned int valueSize, unsigned int flag);
    static unsigned int endianCnvOfExportTags(unsigned int* done, void* tags, unsigned int size);
    static unsigned int endianCnvOfImportTags(unsigned int* done, void* tags, unsigned int size);
    static unsigned int endianCnvOfPrmTag(unsigned int* length, void* tag, unsigned int size);
    static unsigned int endianConversionOfPrmData(unsigned int* done, const void* tags, unsigned int tagSize,
                                                  void* values, unsigned int valueSize, unsigned int base);
    // One parameter of the value walk: reverses its values at position
    // (host-order tag); *valueBytes = element size x array size.
    static unsigned int endianConversionOfPrm(unsigned int* tagLength, unsigned int* valueBytes, const void* tag,
                                              unsigned int tagBytesLeft, void* values, unsigned int valueSize,
                                              unsigned int position);

    CollectionTagInfo(const CollectionTagInfo&) = delete;
    CollectionTagInfo& operator=(const CollectionTagInfo&) = delete;

private:
    // header.uuid's MD5 of the exported tag bytes.
    void digestOfTags(char* out, const unsigned char* tags, unsigned int size) const;

    bool m_OwnsArea;
    char m_ProjectName[24];
    char m_ProjectVersion[12];
    char m_Uuid[36];
    unsigned char* m_pTagArea;
    unsigned int m_TagAreaSize;
    bool m_HostBigEndian;
    // The digest of the last large exported tag block, reused while the
    // exported tag bytes stay the same: filters, scenes and the link export
    // the whole field again and again with the same tags.
    mutable std::mutex m_DigestLock;
    mutable std::vector<unsigned char> m_DigestTags;
    mutable char m_Digest[36] = {};
};

}  // namespace MMS

#endif  // MMS_CORE_COLLECTIONTAGINFO_H
