// Configuration of the nineteen parameter fields: name, port name on the
// console link, synchronisation mode, descriptor file and communication
// filter.
#ifndef TAVRINCORE_TAVRINMMSCONFIG_H
#define TAVRINCORE_TAVRINMMSCONFIG_H

#include <cstdint>

namespace TAVRIN {

struct TavrinMMSRootConfig {
    const char* rootName;
    const char* fileName;  // in the descriptor folder
};

struct TavrinMMSConfig {
    // 0 not synchronised, 1 first and console to editor, 2 the direction the
    // user chose, 3 console to editor.
    enum : uint32_t { SYNC_NONE = 0, SYNC_FIRST = 1, SYNC_USER_DIRECTION = 2, SYNC_FROM_CONSOLE = 3 };

    uint32_t index;
    const char* name;
    const char* portName;  // null: not on the link
    uint32_t syncMode;
    const TavrinMMSRootConfig* roots;
    uint32_t rootNum;
    uint32_t filterKind;  // 0 none, 1 or 2
    const char* const* filterAddresses;
    uint32_t filterAddressNum;
};

uint32_t getMMSConfigNum();
// Null for an index of 19 or more.
const TavrinMMSConfig* getMMSConfig(unsigned int index);

}  // namespace TAVRIN

#endif
