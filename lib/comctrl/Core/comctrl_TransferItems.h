// The items every file and directory message begins with: an answer
// code, the sender's id, the component's name and (file messages) the
// file name.
#ifndef COMCTRL_CORE_TRANSFERITEMS_H
#define COMCTRL_CORE_TRANSFERITEMS_H

#include "comctrl/Core/comctrl_CnpMessage.h"

namespace ComControl {

struct TransferItems {
    static constexpr unsigned int kMaxNameLength = 23;
    static constexpr unsigned int kMaxFileLength = 255;
    static constexpr unsigned int kOtherCommand = 0x80000005u;

    unsigned int answer;
    unsigned int id;
    const char* name;
    const char* file;  // null in directory messages

    // Writes the header and the common items; a name or file name longer
    // than its bound is refused.
    CnpWriter write(unsigned char* buffer, unsigned int size, unsigned int command, unsigned char itemCount) const;
    // Checks version, length and command, then reads the common items.
    // Texts sent without characters read as empty.
    unsigned int read(CnpReader& reader, const unsigned char* message, unsigned int length, unsigned int command,
                      bool withFile);
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_TRANSFERITEMS_H
