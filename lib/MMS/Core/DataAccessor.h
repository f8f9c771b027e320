// Reads and writes values and node facts directly inside exported tree data
// (one export block, or a dump of several), without building a tree. Every
// access is checked against the image's bounds; values are read and written
// in host byte order (convert a foreign image first with ExportDataAnalyzer).
#ifndef MMS_CORE_DATAACCESSOR_H
#define MMS_CORE_DATAACCESSOR_H

#include "MMS/Core/CollectionTagInfo.h"
#include "jlib/JVariant.h"

namespace MMS {

// A located node: 0 collection (tag.collection), 1 parameter (tag.parameter);
// the tag in host byte order.
struct T_NODE_TAGINFO {
    unsigned int nodeKind;
    union {
        T_COLLECTION_TAG collection;
        T_PARAMETER_TAG parameter;
        unsigned char bytes[48];
    } tag;
};

// Kind of a write.
enum CATEGORY_SETTYPE {
    SETTYPE_TYPED = 0,  // converted to the parameter's type
    SETTYPE_FILL = 1,   // every byte of the element = low byte of the value
    SETTYPE_FLAG = 2    // every byte 0xFF (value not 0) or 0x00; a bit set or cleared
};

// Visitor of peekData.
class IPeekCommand {
public:
    virtual ~IPeekCommand() {}
    virtual bool skipCollectionTag() { return true; }
    virtual bool skipParameterTag() { return true; }
    // true stops the walk.
    virtual bool onCollectionTag(const T_COLLECTION_TAG& tag)
    {
        (void)tag;
        return false;
    }
    virtual bool onParameterTag(const T_PARAMETER_TAG& tag)
    {
        (void)tag;
        return false;
    }
};

class DataAccessor {
public:
    // ---- One element -------------------------------------------------------
    static unsigned int getPrm(JVariant* value, const void* data, unsigned int size, const char* rootName,
                               const char* address, unsigned int addressLen, const unsigned int* chIndex,
                               unsigned int chCount);
    static unsigned int getPrmFast(JVariant* value, const void* data, unsigned int size, const char* rootName,
                                   const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth);
    static unsigned int setPrm(const JVariant& value, void* data, unsigned int size, const char* rootName,
                               const char* address, unsigned int addressLen, const unsigned int* chIndex,
                               unsigned int chCount, CATEGORY_SETTYPE type);
    static unsigned int setPrmFast(const JVariant& value, void* data, unsigned int size, const char* rootName,
                                   const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth,
                                   CATEGORY_SETTYPE type);

    // ---- Ranges: every channel-index vector from start to end ---------------
    static unsigned int getPrmArray(JVariantArray* values, const void* data, unsigned int size, const char* rootName,
                                    const char* address, unsigned int addressLen, const unsigned int* start,
                                    const unsigned int* end, unsigned int count);
    static unsigned int getPrmArrayFast(JVariantArray* values, const void* data, unsigned int size,
                                        const char* rootName, const unsigned int* nodeIndex, const unsigned int* start,
                                        const unsigned int* end, unsigned int depth);
    static unsigned int setPrmArray(const JVariantArray& values, void* data, unsigned int size, const char* rootName,
                                    const char* address, unsigned int addressLen, const unsigned int* start,
                                    const unsigned int* end, unsigned int count, bool sameValue,
                                    CATEGORY_SETTYPE type);
    static unsigned int setPrmArrayFast(const JVariantArray& values, void* data, unsigned int size,
                                        const char* rootName, const unsigned int* nodeIndex, const unsigned int* start,
                                        const unsigned int* end, unsigned int depth, bool sameValue,
                                        CATEGORY_SETTYPE type);

    // ---- Node facts ----------------------------------------------------------
    static unsigned int getPrmType(unsigned int* type, const void* data, unsigned int size, const char* rootName,
                                   const char* address, unsigned int addressLen);
    static unsigned int getPrmTypeFast(unsigned int* type, const void* data, unsigned int size, const char* rootName,
                                       const unsigned int* nodeIndex, unsigned int depth);
    static unsigned int getNodeCategory(unsigned char* kind, const void* data, unsigned int size,
                                        const char* rootName, const char* address, unsigned int addressLen);
    static unsigned int getNodeCategoryFast(unsigned char* kind, const void* data, unsigned int size,
                                            const char* rootName, const unsigned int* nodeIndex, unsigned int depth);
    static unsigned int getNodeArraySize(unsigned int* arraySize, const void* data, unsigned int size,
                                         const char* rootName, const char* address, unsigned int addressLen);
    static unsigned int getNodeArraySizeFast(unsigned int* arraySize, const void* data, unsigned int size,
                                             const char* rootName, const unsigned int* nodeIndex, unsigned int depth);

    // ---- Blocks ---------------------------------------------------------------
    // Start of a root's value area (element 0 of its root collection) and a
    // host-order copy of its root tag.
    static unsigned int getPrmArea(const unsigned char** values, T_COLLECTION_TAG* rootTag, const void* data,
                                   unsigned int size, const char* rootName);
    // The index-th export block; a single block has no root name.
    static unsigned int getExportData(const unsigned char** block, unsigned int* blockSize, const char** rootName,
                                      const void* data, unsigned int size, unsigned int index);
    static unsigned int searchExportData(const unsigned char** block, unsigned int* blockSize, const void* data,
                                         unsigned int size, const char* rootName);

    // ---- Tag walks ------------------------------------------------------------
    static unsigned int peekData(const void* data, unsigned int size, IPeekCommand& visitor);
    static bool containsBitParameter(const void* data, unsigned int size);
    static unsigned int countNodeTags(unsigned int* collections, unsigned int* parameters, const void* data,
                                      unsigned int size);

    // 0 when the tag name is exactly nameLen characters equal to name's first nameLen.
    static unsigned int tagNameCmp(const char* tagName, const char* name, unsigned int nameLen);
    // Value type code of a "PR" tag (0 unknown).
    static unsigned int fromImportPrmType(const T_PARAMETER_TAG& tag);

    // Conversion of one element (bit: the bit number within *element).
    static unsigned int getCore(JVariant* value, const unsigned char* element, unsigned int bit,
                                const T_NODE_TAGINFO& node);
    static unsigned int setCore(unsigned char* element, unsigned int bit, const JVariant& value,
                                const T_NODE_TAGINFO& node, CATEGORY_SETTYPE type);
};

class ExportDataAnalyzer {
public:
    // orderMode: 0 host order, 1 little-endian data on a big-endian host, 2
    // big-endian data on a little-endian host; header in host order.
    static unsigned int readExportTagHeader(T_EXPORT_TAG* header, unsigned char* orderMode, const unsigned char* data,
                                            unsigned int size);
    // Flips the byte order of one export block in place; a refused block
    // is left as it was.
    static unsigned int convertEndian(unsigned char* data, unsigned int size);
};

}  // namespace MMS

#endif  // MMS_CORE_DATAACCESSOR_H
