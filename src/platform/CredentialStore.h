#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace grumbleton {

/// Where a password is kept: never in the settings, never in a log. This base class keeps it in
/// memory, for the length of the run.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// The memory store, until the host installs another.
    static CredentialStore& current();

    /// Null gives a new, empty memory store.
    static void install(std::unique_ptr<CredentialStore> store);

    virtual void save(const std::string& account, const std::string& secret);
    virtual std::optional<std::string> load(const std::string& account);
    virtual void erase(const std::string& account);

private:
    std::map<std::string, std::string> secrets_;
};

/// Also keeps secrets in the desktop's keyring, where there is one.
class KeyringCredentialStore final : public CredentialStore {
public:
    /// Stores of different scopes, such as two data folders, do not see each other's secrets.
    explicit KeyringCredentialStore(std::string scope) : scope_(std::move(scope)) {}

    void save(const std::string& account, const std::string& secret) override;
    std::optional<std::string> load(const std::string& account) override;
    void erase(const std::string& account) override;

private:
    std::string scope_;
};

} // namespace grumbleton
