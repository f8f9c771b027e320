#include "TavrinGUI/Entry/EntryText.h"

#include <QCryptographicHash>
#include <QKeyEvent>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "ossupport/Network/IPv4Address.h"

namespace TAVRIN {
namespace entry {

QString storedSecret(const QString& typed)
{
    if (typed.isEmpty()) {
        return QString();
    }
    return QString::fromLatin1(QCryptographicHash::hash(typed.toUtf8(), QCryptographicHash::Md5).toBase64());
}

JVariant textValue(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return JVariant(bytes.constData(), unsigned(bytes.size()));
}

QString textOf(const JVariant& value)
{
    bool ok = false;
    const char* text = value.toString(&ok);
    return ok && text != nullptr ? QString::fromUtf8(text) : QString();
}

int byteLimit(const ModelFramework::IModelData* data)
{
    if (data == nullptr) {
        return 0;
    }
    unsigned int err = 0;
    const JVariant maximum = data->maximumValue(&err);
    bool ok = false;
    const unsigned int bytes = maximum.toUInt32(&ok);
    return (err & 0x80000000u) == 0 && ok && bytes < 0x10000u ? int(bytes) : 0;
}

bool isReturnKey(const QKeyEvent* event)
{
    return event != nullptr && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

bool isTypedReturn(const QKeyEvent* event)
{
    return isReturnKey(event) && !Widget_SoftKeyboard::isSoftKeyEvent(event);
}

bool isUSBDisconnect(const QMap<QString, QVariant>& notification, const char* connector)
{
    return notification.value(QStringLiteral("_NotificationType")) == QVariant(QStringLiteral("_USBConnectionStatus")) &&
           notification.value(QStringLiteral("_USBConnectorName")) == QVariant(QString::fromLatin1(connector)) &&
           notification.value(QStringLiteral("_Status")) == QVariant(QStringLiteral("_Disconnect"));
}

QString normalisedAddress(const QString& dotted)
{
    QStringList parts = dotted.split(QLatin1Char('.'));
    for (QString& part : parts) {
        int start = 0;
        while (start < part.size() - 1 && part.at(start) == QLatin1Char('0')) {
            ++start;
        }
        part = part.mid(start);
    }
    return parts.join(QLatin1Char('.'));
}

unsigned int checkStaticAddress(const QString& address, const QString& mask, const QString& gateway,
                                OSSUPPORT::IPv4Address& addressOut, OSSUPPORT::IPv4Address& maskOut,
                                OSSUPPORT::IPv4Address& gatewayOut)
{
    const unsigned int fail = 0x80000000u;
    OSSUPPORT::IPv4Address* const outs[3] = {&addressOut, &maskOut, &gatewayOut};
    const QString texts[3] = {address, mask, gateway};
    for (int i = 0; i < 3; ++i) {
        const QByteArray text = normalisedAddress(texts[i]).toLocal8Bit();
        if ((outs[i]->set(text.constData()) & fail) != 0 || !outs[i]->isSet()) {
            return fail;
        }
    }
    const unsigned int m = maskOut.rawData();
    const unsigned int hostBits = ~m;
    // Contiguous: the host bits are one run at the bottom; at least two of them.
    if ((hostBits & (hostBits + 1u)) != 0 || hostBits < 3u || m == 0) {
        return fail;
    }
    const unsigned int host = addressOut.rawData();
    const unsigned int router = gatewayOut.rawData();
    const auto isHostOfSubnet = [&](unsigned int value) {
        const unsigned int part = value & hostBits;
        return part != 0 && part != hostBits;
    };
    if (!isHostOfSubnet(host) || (router & m) != (host & m) || !isHostOfSubnet(router)) {
        return fail;
    }
    return 0;
}

}  // namespace entry
}  // namespace TAVRIN
