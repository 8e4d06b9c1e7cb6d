/*
 * Splits the last login over two stores: plain fields go to the settings store, while an e-mail
 * account's password, which travels in accountName, goes to the credential store under the account
 * id. Loading and storing both branch on the account type, so a change to one branch needs the
 * same change in the other.
 */
#include "app/StoredAccount.h"

#include "base/SettingsStore.h"
#include "platform/CredentialStore.h"

namespace grumbleton {

AccountIdentity storedAccount() {
    const SettingsStore& store = SettingsStore::shared();
    AccountIdentity account{
        store.getStringForKey(AccountKeys::kId), store.getStringForKey(AccountKeys::kName),
        store.getStringForKey(AccountKeys::kEquipment), store.getStringForKey(AccountKeys::kType)};
    // The settings hold a blank name for e-mail accounts. Without a kept password, value_or leaves
    // the name empty instead of failing.
    if (account.accountType == AccountType::kEmail) {
        account.accountName = CredentialStore::current().load(account.accountId).value_or("");
    }
    return account;
}

void storeAccount(const AccountIdentity& account) {
    SettingsStore& store = SettingsStore::shared();
    const bool isEmail = account.accountType == AccountType::kEmail;
    store.setStringForKey(AccountKeys::kId, account.accountId);
    // Writing the blank also wipes the name that an earlier account of another type left under
    // this key.
    store.setStringForKey(AccountKeys::kName, isEmail ? "" : account.accountName);
    store.setStringForKey(AccountKeys::kEquipment, account.equipmentType);
    store.setStringForKey(AccountKeys::kType, account.accountType);
    if (isEmail) {
        CredentialStore::current().save(account.accountId, account.accountName);
        store.setStringForKey(AccountKeys::kEmailAddress, account.accountId);
    }
    store.setBoolForKey(AccountKeys::kLoggedOut, false);
    store.flush();
}

bool isOtherAccountAfterLogout(const AccountIdentity& account) {
    const SettingsStore& store = SettingsStore::shared();
    // The id alone does not decide: after a logout with "GameCenter" and id "7" stored, a
    // "GuestMode" account with id "7" counts as another.
    return store.getBoolForKey(AccountKeys::kLoggedOut) &&
           (account.accountType != store.getStringForKey(AccountKeys::kType) ||
            account.accountId != store.getStringForKey(AccountKeys::kId));
}

void markFirstLogin() {
    SettingsStore& store = SettingsStore::shared();
    store.setBoolForKey(AccountKeys::kFirstLogin, true);
    store.setIntegerForKey(AccountKeys::kLoginTime, 0);
    store.flush();
}

} // namespace grumbleton
