/*
 * Fills account numbers into binding addresses and tells whether a bound text has content.
 */
#include "TavrinGUI/Setting/SettingAccounts.h"

#include "ModelFramework/IModelData.h"
#include "jlib/JVariant.h"

namespace TAVRIN {
namespace accounts {

void replaceAccount(QString& address, unsigned int account)
{
    address.replace(QStringLiteral("#ACCOUNT"), QStringLiteral("Account:%1").arg(account));
}

bool hasText(const ModelFramework::IModelData* data)
{
    if (data == nullptr) {
        return false;
    }
    // Kept in a local while the text is examined, as the pointer may belong to the variant.
    const JVariant value = data->value(false, nullptr, nullptr);
    const char* text = value.toString(nullptr);
    return text != nullptr && text[0] != '\0';
}

}  // namespace accounts
}  // namespace TAVRIN
