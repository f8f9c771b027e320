// What a file transferer asks before it acts on a file the peer names:
// its owner may refuse names that do not belong in its folder.
#ifndef COMCTRL_IFILENAMECHECK_H
#define COMCTRL_IFILENAMECHECK_H

#include "comctrl/comctrl_UnitTypes.h"

namespace ComControl {

class IFileNameCheck {
public:
    // 0 to go on, or the answer code that refuses the file. action: the
    // peer pushes the file (receiving), pulls it (sending) or removes it.
    virtual unsigned int checkPeerFile(const char* file, FileTransStatus action) = 0;
    virtual ~IFileNameCheck() {}
};

}  // namespace ComControl

#endif  // COMCTRL_IFILENAMECHECK_H
