#include "server/store/AccountStore.h"

#include <fmt/core.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

#include "base/Text.h"
#include "server/store/AccountDocument.h"

namespace grumbleton::server {
namespace {

/// Only ever append to this list. The ids above 65533 name the seats of games on the device.
constexpr const char* kMigrations[] = {
    R"(CREATE TABLE accounts (
           id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id BETWEEN 1 AND 65533),
           login_name TEXT NOT NULL UNIQUE,
           password_hash TEXT NOT NULL,
           nickname TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
           document TEXT NOT NULL))",
    "CREATE UNIQUE INDEX nicknames ON accounts (nickname) WHERE nickname <> ''",
};

constexpr int kLastPlayerId = 65533;

PlayerId toPlayerId(const std::string& column) {
    return static_cast<PlayerId>(toInt(column));
}

/// Before guests were known by a hash, their login name held the device's id itself.
constexpr std::string_view kClearGuestPrefix = "guest:";

/// A store that reads a login name in the clear turns it into its hash, all in one transaction.
void hashClearGuestNames(Database& database) {
    database.run("PRAGMA secure_delete = ON"); // so that the old names leave no trace in the file
    Database::Transaction transaction(database);
    for (const auto& row :
         database.run("SELECT id, login_name FROM accounts WHERE substr(login_name, 1, 6) = ?",
                      {kClearGuestPrefix})) {
        const std::string loginName =
            AccountStore::guestLoginName(std::string_view(row[1]).substr(kClearGuestPrefix.size()));
        database.run("UPDATE accounts SET login_name = ? WHERE id = ?",
                     {loginName, std::int64_t{toInt(row[0])}});
    }
    transaction.commit();
    database.run("PRAGMA secure_delete = OFF");
}

} // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : database_(file, kMigrations) {
    hashClearGuestNames(database_);
}

std::string AccountStore::guestLoginName(std::string_view deviceId) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    if (sodium_init() < 0 ||
        crypto_generichash(hash.data(), hash.size(),
                           reinterpret_cast<const unsigned char*>(deviceId.data()), deviceId.size(),
                           nullptr, 0) != 0) {
        throw std::runtime_error("cannot hash a device's id");
    }
    std::string name = "device:";
    for (const unsigned char byte : hash) {
        name += fmt::format("{:02x}", byte);
    }
    return name;
}

std::optional<Credentials> AccountStore::findLogin(std::string_view loginName) {
    const auto rows =
        database_.run("SELECT id, password_hash FROM accounts WHERE login_name = ?", {loginName});
    if (rows.empty()) {
        return std::nullopt;
    }
    return Credentials{toPlayerId(rows[0][0]), rows[0][1]};
}

PlayerId AccountStore::create(std::string_view loginName, std::string_view passwordHash,
                              const Account& account) {
    const auto rows = database_.run(
        "INSERT INTO accounts (login_name, password_hash, nickname, "
        "document) VALUES (?, ?, ?, ?) RETURNING id",
        {loginName, passwordHash, account.nickname, writeAccountDocument(account)});
    return toPlayerId(rows.at(0).at(0));
}

bool AccountStore::isFull() {
    const auto rows = database_.run("SELECT seq FROM sqlite_sequence WHERE name = 'accounts'");
    return !rows.empty() && toInt(rows[0][0]) >= kLastPlayerId;
}

void AccountStore::setPasswordHash(PlayerId player, std::string_view passwordHash) {
    database_.run("UPDATE accounts SET password_hash = ? WHERE id = ?", {passwordHash, player});
}

Account AccountStore::load(PlayerId player) {
    const auto rows =
        database_.run("SELECT nickname, document FROM accounts WHERE id = ?", {player});
    auto account = rows.empty() ? std::nullopt : readAccountDocument(rows[0][1]);
    if (!account) {
        throw std::runtime_error("the record of player " + std::to_string(player) + " is damaged");
    }
    account->playerID = player;
    account->nickname = rows[0][0];
    return std::move(*account);
}

void AccountStore::save(const Account& account) {
    database_.run("UPDATE accounts SET nickname = ?, document = ? WHERE id = ?",
                  {account.nickname, writeAccountDocument(account), account.playerID});
}

void AccountStore::save(std::span<const Account* const> accounts) {
    Database::Transaction transaction(database_);
    for (const Account* account : accounts) {
        save(*account);
    }
    transaction.commit();
}

std::vector<PlayerId> AccountStore::otherPlayers(PlayerId except) {
    std::vector<PlayerId> players;
    for (const auto& row :
         database_.run("SELECT id FROM accounts WHERE id <> ? ORDER BY id", {except})) {
        players.push_back(toPlayerId(row.at(0)));
    }
    return players;
}

bool AccountStore::isNicknameTaken(std::string_view nickname, PlayerId asker) {
    return !database_
                .run("SELECT 1 FROM accounts WHERE nickname = ? AND nickname <> '' AND id <> ?",
                     {nickname, asker})
                .empty();
}

} // namespace grumbleton::server
