// Description of one root's memory: by it another root is built over the
// same tree (joined, restored) or values are copied from root to root.
// Passed by value between roots of one process; never stored.
#ifndef MMS_CORE_SHAREDROOTINFO_H
#define MMS_CORE_SHAREDROOTINFO_H

#include <cstdint>

namespace MMS {

struct ProcessOption;

struct sharedRootInfo {
    unsigned int size;               // sizeof(sharedRootInfo), 152
    unsigned char* nodeList;         // first record is the top collection
    unsigned int nodeListSize;
    char* stringPool;
    unsigned int stringPoolSize;
    unsigned char* tagInfo;
    unsigned int tagInfoSize;
    unsigned char* prmMemory;        // value memory; null when narrowed
    unsigned int prmMemorySize;
    int64_t* taskListOrigin;         // subscriber list origin cell; null when narrowed
    unsigned int dirtySize;          // bytes of one dirty area
    unsigned char* setTagMemory;     // one byte per dirty bit; null when narrowed
    unsigned int setTagMemorySize;
    ProcessOption* pluginOption;     // plug-in slot table at the described tree's slot
    char projectName[24];
    char projectVersion[12];
    unsigned int importFlagSize;
};

static_assert(sizeof(void*) != 8 || sizeof(sharedRootInfo) == 152, "sharedRootInfo is 152 bytes");

}  // namespace MMS

#endif  // MMS_CORE_SHAREDROOTINFO_H
