// What the entry pop-ups share about texts: the stored form of passwords
// and PINs, text values for the parameter tree and the bounds of a target.
#ifndef TAVRINGUI_ENTRY_ENTRYTEXT_H
#define TAVRINGUI_ENTRY_ENTRYTEXT_H

#include <QMap>
#include <QString>
#include <QVariant>

#include "jlib/JVariant.h"

class QKeyEvent;

namespace ModelFramework {
class IModelData;
}

namespace OSSUPPORT {
class IPv4Address;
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

// Whether a notification tells that the USB storage of the connector
// ("_SaveLoad", "_RecPlay") went away.
bool isUSBDisconnect(const QMap<QString, QVariant>& notification, const char* connector);

// A dotted address with each octet's leading zeros dropped ("010" gives
// "10"), so that a strict parser reads it as decimal.
QString normalisedAddress(const QString& dotted);
// Checks a static configuration: every address parses and is not 0.0.0.0,
// the mask is contiguous (1 to 30 bits), the host is neither the network
// nor the broadcast address, and the gateway lies inside the subnet on a
// host address. Fills the three values; 0, or 0x80000000 when refused.
unsigned int checkStaticAddress(const QString& address, const QString& mask, const QString& gateway,
                                OSSUPPORT::IPv4Address& addressOut, OSSUPPORT::IPv4Address& maskOut,
                                OSSUPPORT::IPv4Address& gatewayOut);

}  // namespace entry
}  // namespace TAVRIN

#endif
