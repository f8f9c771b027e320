#include "TavrinGUI/Confirmation/HelpLanguageSetting.h"

#include <QStringList>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/PAWidget.h"
#include "jlib/JVariant.h"

namespace TAVRIN {
namespace help {

const char* const kLanguageAddress = "/StaticSetup/Preference:0/Help:0/Language:0";
const char* const kFallbackLanguage = "English";

QString storedLanguage(UIWidgets::PAWidget& widget)
{
    ModelFramework::TempModelData data;
    if (widget.modelData(data, QString::fromLatin1(kLanguageAddress)) != 0 || !data.isValid()) {
        return QString();
    }
    // The text lives in the value: it is kept until the text is copied.
    const JVariant value = data.value(false, nullptr, nullptr);
    bool ok = false;
    const char* text = value.toString(&ok);
    return ok && text != nullptr ? QString::fromUtf8(text) : QString();
}

unsigned int storeLanguage(UIWidgets::PAWidget& widget, const QString& language)
{
    ModelFramework::TempModelData data;
    if (widget.modelData(data, QString::fromLatin1(kLanguageAddress)) != 0 || !data.isValid()) {
        return 0x80000000u;
    }
    const QByteArray bytes = language.toUtf8();
    return data.setValue(JVariant(bytes.constData(), static_cast<unsigned int>(bytes.size())), 0);
}

QString chosenLanguage(UIWidgets::PAWidget& widget)
{
    QStringList languages;
    (void)TavrinGUIHelper::getHelpLanguages(languages);
    const QString stored = storedLanguage(widget);
    if (languages.contains(stored, Qt::CaseSensitive)) {
        return stored;
    }
    const QString fallback = QString::fromLatin1(kFallbackLanguage);
    return languages.contains(fallback, Qt::CaseSensitive) ? fallback : QString();
}

}  // namespace help
}  // namespace TAVRIN
