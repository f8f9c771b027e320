// Raising user messages from any thread, the default argument replacement
// and the log line of a raised message.
#ifndef WMSG_WARNINGREQUEST_H
#define WMSG_WARNINGREQUEST_H

#include "jlib/JVariant.h"

namespace WMSG {

// Raise a message by id with up to four arguments for "%1".."%4".
unsigned requestWarningMessage(const char* id);
unsigned requestWarningMessage(const char* id, const JVariant& a1);
unsigned requestWarningMessage(const char* id, const JVariant& a1, const JVariant& a2);
unsigned requestWarningMessage(const char* id, const JVariant& a1, const JVariant& a2, const JVariant& a3);
unsigned requestWarningMessage(const char* id, const JVariant& a1, const JVariant& a2, const JVariant& a3,
                               const JVariant& a4);
// Raise a message by id showing the given text instead of the row's.
unsigned requestWarningString(const char* id, const char* text);

// Puts the value's text (a string, or the signed integer) in place of the
// first "%index"; 0x80000000 when it is missing or the text would not fit.
unsigned defaultReplaceFunc(char* text, unsigned size, int index, const JVariant& value);
// One record in the data logger and one debug line; the text is never a format.
unsigned addWarningLog(unsigned type, const char* text);
// Copies a UTF-8 text into a buffer of `size` bytes, zero-terminated,
// ending at a character boundary: a sequence cut short (by this copy or
// before it) is dropped whole.
void copyWholeCharacters(char* buffer, unsigned size, const char* text);

}  // namespace WMSG

#endif  // WMSG_WARNINGREQUEST_H
