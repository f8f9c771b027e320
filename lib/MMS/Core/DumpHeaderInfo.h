// Dump headers: a 48-byte "MDF" field header, then per root a 32-byte "MDR"
// root header followed by that root's export data.
#ifndef MMS_CORE_DUMPHEADERINFO_H
#define MMS_CORE_DUMPHEADERINFO_H

#include <cstdint>

namespace MMS {

#pragma pack(push, 1)
struct T_DUMP_FIELD_HEADER {
    char tagName[3];          // "MDF"
    unsigned char length;     // 48
    char endian[4];           // "BIG" / "LIT" + NUL
    char productName[24];
    char productVersion[12];
    uint32_t rootNum;
};

struct T_DUMP_ROOT_HEADER {
    char tagName[3];          // "MDR"
    unsigned char length;     // 32
    char rootName[24];
    uint32_t size;            // bytes of the export data that follow
};
#pragma pack(pop)

static_assert(sizeof(T_DUMP_FIELD_HEADER) == 48, "MDF header is 48 bytes");
static_assert(sizeof(T_DUMP_ROOT_HEADER) == 32, "MDR header is 32 bytes");

constexpr unsigned int MMS_DUMP_FIELD_HEADER_SIZE = 48u;
constexpr unsigned int MMS_DUMP_ROOT_HEADER_SIZE = 32u;

class DumpHeaderInfo {
public:
    static unsigned int prepareFieldHeader(T_DUMP_FIELD_HEADER* header);
    static unsigned int setProductInfo(T_DUMP_FIELD_HEADER* header, const char* name, const char* version);
    static unsigned int adjustEndian(T_DUMP_FIELD_HEADER* header, unsigned int option);
    static unsigned int prepareRootHeader(T_DUMP_ROOT_HEADER* header);
    static unsigned int adjustEndian(T_DUMP_ROOT_HEADER* header, unsigned int option);
    static unsigned int readFieldHeader(T_DUMP_FIELD_HEADER* header, unsigned char* flag, const void* data,
                                        unsigned int length);
    static unsigned int readRootHeader(T_DUMP_ROOT_HEADER* header, const void* data, unsigned int length,
                                       unsigned char flag);
    // Flag 255: take the field header's flag.
    static unsigned int searchRootHeader(unsigned int* position, T_DUMP_ROOT_HEADER* header, const void* data,
                                         unsigned int length, unsigned int count, const char* rootName,
                                         unsigned char flag);
    static unsigned int swapEndian(T_DUMP_FIELD_HEADER* header);
    static unsigned int swapEndian(T_DUMP_ROOT_HEADER* header);
};

}  // namespace MMS

#endif  // MMS_CORE_DUMPHEADERINFO_H
