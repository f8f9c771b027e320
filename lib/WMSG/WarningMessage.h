// One row of a user-message table: read-only data of the application.
#ifndef WMSG_WARNINGMESSAGE_H
#define WMSG_WARNINGMESSAGE_H

#include "jlib/JVariant.h"

namespace WMSG {

// Puts argument `index` (1-based) into the text; 0 or 0x80000000.
typedef unsigned (*ReplaceFunc)(char* text, unsigned size, int index, const JVariant& value);

struct WarningMessage {
    const char* id;           // "WMID_..."; rows are looked up by it
    unsigned type;            // code of the data-logger record
    unsigned logMode;         // 0 log every raise, 1 only a new one, other: never
    unsigned priority;        // 0..9 message bar, 10 and above pop-up
    unsigned displayTime;     // ms listed; 0 until cancelled
    bool forward;             // read by the application's callback only
    ReplaceFunc replaceFunc;  // null: defaultReplaceFunc
    const char* text;         // placeholders "%1".."%4"; null: cannot be raised
};

}  // namespace WMSG

#endif  // WMSG_WARNINGMESSAGE_H
