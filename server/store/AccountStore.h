#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/Account.h"
#include "server/store/Database.h"

namespace grumbleton::server {

/// How somebody logs in to an account.
struct Credentials {
    PlayerId playerID = 0;
    std::string passwordHash; ///< Empty for a guest.
};

/// The accounts on disk. Each operation is one transaction, or a part of the open group, and throws
/// std::runtime_error when the file fails it. A login name is `guestLoginName` of a device's id, or
/// "email:" and an address.
class AccountStore {
public:
    /// Converts, once, the guests' login names of a file written before they were hashed.
    explicit AccountStore(const std::filesystem::path& file);

    /// A guest's device id is all that it logs in with, so the file keeps only its hash.
    static std::string guestLoginName(std::string_view deviceId);

    std::optional<Credentials> findLogin(std::string_view loginName);

    /// Stores the account, with its nickname, under the next player id, which it returns.
    PlayerId create(std::string_view loginName, std::string_view passwordHash,
                    const Account& account);
    void setPasswordHash(PlayerId player, std::string_view passwordHash);
    /// Whether every player id has been given out; they are never used again.
    bool isFull();

    /// A damaged record throws and stays as it is.
    Account load(PlayerId player);
    void save(const Account& account);
    /// All or none.
    void save(std::span<const Account* const> accounts);

    /// Every player but `except`, by id.
    std::vector<PlayerId> otherPlayers(PlayerId except);

    /// Whether another player has this name, in any letter case.
    bool isNicknameTaken(std::string_view nickname, PlayerId asker);

    /// The changes from here to `writeGroup` reach the disk in one write; see `Database`.
    void beginGroup() { database_.beginGroup(); }
    bool isInGroup() const { return database_.isInGroup(); }
    void writeGroup() { database_.writeGroup(); }
    void dropGroup() { database_.dropGroup(); }
    std::uint64_t writes() const { return database_.writes(); }
    std::int64_t changes() const { return database_.changes(); }

private:
    Database database_;
};

} // namespace grumbleton::server
