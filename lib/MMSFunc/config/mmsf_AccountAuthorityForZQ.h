// What a logged-in account may change of each account: the user account
// page offers its edits by it, and the user-level filter refuses a password
// written where it says the account may not.
#ifndef MMSFUNC_CONFIG_MMSF_ACCOUNTAUTHORITYFORZQ_H
#define MMSFUNC_CONFIG_MMSF_ACCOUNTAUTHORITYFORZQ_H

namespace MMSFUNC {

enum AccountAuthority : unsigned int { ACCOUNT_EDITABLE = 0, ACCOUNT_NOT_EDITABLE = 1, ACCOUNT_FIXED = 2 };
enum AccountItem : unsigned int {
    ACCOUNT_ITEM_USER_NAME = 0,
    ACCOUNT_ITEM_PASSWORD = 1,
    ACCOUNT_ITEM_COMMENT = 2,
    ACCOUNT_ITEM_USER_LEVEL = 3
};
const unsigned int kAccountNum = 5;

// Row: the logged-in account; column: the account changed. An account
// outside 0 to 4 may change nothing.
AccountAuthority accountAuthority(AccountItem item, unsigned int signedIn, unsigned int selected);

}  // namespace MMSFUNC

#endif
