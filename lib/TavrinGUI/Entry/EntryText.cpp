#include "TavrinGUI/Entry/EntryText.h"

#include <QCryptographicHash>
#include <QKeyEvent>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"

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

}  // namespace entry
}  // namespace TAVRIN
