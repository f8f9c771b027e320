// What the lock, login and account pages share about the user accounts:
// the addresses of the logged-in account and the lock, and the "#ACCOUNT"
// placeholder of their bindings.
#ifndef TAVRINGUI_SETTING_SETTINGACCOUNTS_H
#define TAVRINGUI_SETTING_SETTINGACCOUNTS_H

#include <QString>

namespace ModelFramework {
class IModelData;
}

namespace TAVRIN {
namespace accounts {

const char* const kCurrentUser = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";
const char* const kLock = "/Volatile/ConsoleLock:0/Lock:0";
const unsigned int kAccountCount = 5;

// Every "#ACCOUNT" becomes "Account:<account>".
void replaceAccount(QString& address, unsigned int account);
// Whether a bound text parameter holds a non-empty text (false unbound).
bool hasText(const ModelFramework::IModelData* data);

}  // namespace accounts
}  // namespace TAVRIN

#endif
