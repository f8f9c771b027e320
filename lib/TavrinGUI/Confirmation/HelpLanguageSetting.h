// The help language the user chose, kept in the static setup, and the
// language the viewer shows from it.
#ifndef TAVRINGUI_CONFIRMATION_HELPLANGUAGESETTING_H
#define TAVRINGUI_CONFIRMATION_HELPLANGUAGESETTING_H

#include <QString>

namespace UIWidgets {
class PAWidget;
}

namespace TAVRIN {
namespace help {

extern const char* const kLanguageAddress;
extern const char* const kFallbackLanguage;

// The stored language; empty when the address does not resolve.
QString storedLanguage(UIWidgets::PAWidget& widget);
// Writes the language as text; a failure result when the address does not
// resolve or the write is refused.
unsigned int storeLanguage(UIWidgets::PAWidget& widget, const QString& language);
// The language whose pages the viewer shows: the stored one when its folder
// holds pages for this model, else English when that does; empty when
// neither does.
QString chosenLanguage(UIWidgets::PAWidget& widget);

}  // namespace help
}  // namespace TAVRIN

#endif
