// What the entry pop-ups share about texts: the stored form of passwords
// and PINs, text values for the parameter tree and the bounds of a target.
#ifndef TAVRINGUI_ENTRY_ENTRYTEXT_H
#define TAVRINGUI_ENTRY_ENTRYTEXT_H

#include <QString>

#include "jlib/JVariant.h"

class QKeyEvent;

namespace ModelFramework {
class IModelData;
}

namespace TAVRIN {
namespace entry {

// The stored form of a password or PIN: the empty text for none, else the
// Base64 text of the MD5 digest of its UTF-8 bytes (24 characters).
QString storedSecret(const QString& typed);
// A text parameter value holding all UTF-8 bytes of the text.
JVariant textValue(const QString& text);
// The value of a text parameter, decoded from UTF-8.
QString textOf(const JVariant& value);
// The longest text in UTF-8 bytes that the parameter holds; 0 when unknown.
int byteLimit(const ModelFramework::IModelData* data);
// Return or Enter.
bool isReturnKey(const QKeyEvent* event);
// Return or Enter that did not come from the soft keyboard (whose Enter has
// already been handled through its enter() signal).
bool isTypedReturn(const QKeyEvent* event);

}  // namespace entry
}  // namespace TAVRIN

#endif
