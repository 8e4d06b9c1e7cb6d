/*
 * Keeps account secrets in memory and, in the keyring version, also in the desktop keyring through
 * libsecret. The keyring store builds on the memory store: it saves and erases in both, and loads
 * from memory first. Keyring errors are logged and not returned, so callers see only a missing
 * secret. The keyring calls are synchronous and block the calling thread.
 */
#include "platform/CredentialStore.h"

#include <libsecret/secret.h>

#include "base/Log.h"

namespace grumbleton {
namespace {

// Items are found by this name and both attributes, so changing any of them leaves secrets already
// stored out of reach.
const SecretSchema kSchema = {
    "com.ostrel.grumbleton.Password",
    SECRET_SCHEMA_NONE,
    {{"scope", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Receives a keyring call's error. Having no keyring is ordinary, so it is only noted.
struct KeyringError {
    ~KeyringError() {
        if (error != nullptr) {
            logInfo("the keyring is not available: {}", error->message);
            g_error_free(error);
        }
    }

    // Must be null when its address is passed to a call, as GLib requires.
    GError* error = nullptr;
};

std::unique_ptr<CredentialStore>& installed() {
    static auto store = std::make_unique<CredentialStore>();
    return store;
}

} // namespace

CredentialStore& CredentialStore::current() {
    return *installed();
}

void CredentialStore::install(std::unique_ptr<CredentialStore> store) {
    installed() = store ? std::move(store) : std::make_unique<CredentialStore>();
}

void CredentialStore::save(const std::string& account, const std::string& secret) {
    secrets_[account] = secret;
}

std::optional<std::string> CredentialStore::load(const std::string& account) {
    const auto found = secrets_.find(account);
    return found != secrets_.end() ? std::optional(found->second) : std::nullopt;
}

void CredentialStore::erase(const std::string& account) {
    secrets_.erase(account);
}

void KeyringCredentialStore::save(const std::string& account, const std::string& secret) {
    // Memory comes first, so the secret can still be loaded in this run when the keyring refuses
    // it.
    CredentialStore::save(account, secret);
    KeyringError failure;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Grumbleton account",
                               secret.c_str(), nullptr, &failure.error, "scope", scope_.c_str(),
                               "account", account.c_str(), nullptr);
}

std::optional<std::string> KeyringCredentialStore::load(const std::string& account) {
    if (auto remembered = CredentialStore::load(account)) {
        return remembered;
    }
    KeyringError failure;
    // The caller owns the returned string and must release it with secret_password_free. The last
    // null in the call ends the attribute list.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, &failure.error, "scope", scope_.c_str(),
                                    "account", account.c_str(), nullptr),
        secret_password_free);
    // A secret found here is not copied into memory, so the next load asks the keyring again.
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void KeyringCredentialStore::erase(const std::string& account) {
    // Both copies have to go, or a later load would bring the secret back from the keyring.
    CredentialStore::erase(account);
    KeyringError failure;
    secret_password_clear_sync(&kSchema, nullptr, &failure.error, "scope", scope_.c_str(),
                               "account", account.c_str(), nullptr);
}

} // namespace grumbleton
