// A table of user messages, looked up by id.
#ifndef WMSG_IWARNINGMESSAGETABLE_H
#define WMSG_IWARNINGMESSAGETABLE_H

#include "WMSG/WarningMessage.h"

namespace WMSG {

class IWarningMessageTable {
public:
    virtual ~IWarningMessageTable() {}
    virtual const char* locale() const = 0;
    virtual unsigned size() const = 0;
    virtual const WarningMessage* find(const char* id) const = 0;
};

}  // namespace WMSG

#endif  // WMSG_IWARNINGMESSAGETABLE_H
