/*
 * Looks up an edit right in one square table per item; the bounds test has to come before the
 * switch, since both account numbers index the tables unchecked from there on.
 */
#include "MMSFunc/config/mmsf_AccountAuthorityForZQ.h"

namespace MMSFUNC {

namespace {

const AccountAuthority E = ACCOUNT_EDITABLE, N = ACCOUNT_NOT_EDITABLE, X = ACCOUNT_FIXED;
const unsigned int A = kAccountNum;
// Account 0 is the administrator, 1 the guest, 2 to 4 the users.
const AccountAuthority kUserName[A][A] = {
    {X, X, E, E, E}, {X, X, N, N, N}, {X, X, N, N, N}, {X, X, N, N, N}, {X, X, N, N, N}};
// The diagonal lets a user change their own password but nobody else's: with account 2 signed in,
// row 2 gives E in column 2 and N in column 3.
const AccountAuthority kPassword[A][A] = {
    {E, X, E, E, E}, {N, X, N, N, N}, {N, X, E, N, N}, {N, X, N, E, N}, {N, X, N, N, E}};
const AccountAuthority kComment[A][A] = {
    {X, E, E, E, E}, {X, E, N, N, N}, {X, N, E, N, N}, {X, N, N, E, N}, {X, N, N, N, E}};
const AccountAuthority kUserLevel[A][A] = {
    {N, E, E, E, E}, {N, N, N, N, N}, {N, N, N, N, N}, {N, N, N, N, N}, {N, N, N, N, N}};

}  // namespace

AccountAuthority accountAuthority(AccountItem item, unsigned int signedIn, unsigned int selected)
{
    if (signedIn >= A || selected >= A) {
        return ACCOUNT_NOT_EDITABLE;
    }
    switch (item) {
    case ACCOUNT_ITEM_USER_NAME:
        return kUserName[signedIn][selected];
    case ACCOUNT_ITEM_PASSWORD:
        return kPassword[signedIn][selected];
    case ACCOUNT_ITEM_COMMENT:
        return kComment[signedIn][selected];
    // Also takes any item value outside the enum, which is then judged like the user level.
    default:
        return kUserLevel[signedIn][selected];
    }
}

}  // namespace MMSFUNC
