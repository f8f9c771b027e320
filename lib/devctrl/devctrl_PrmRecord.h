// One parameter of a link's trigger or target table.
#ifndef DEVCTRL_PRMRECORD_H
#define DEVCTRL_PRMRECORD_H

namespace ParameterProc {

struct PrmRecord {
    const char* unitName;
    const char* fieldName;
    const char* rootId;
    const char* address;
    unsigned int length;  // of the address text, its terminator counted
};

}  // namespace ParameterProc

#endif  // DEVCTRL_PRMRECORD_H
