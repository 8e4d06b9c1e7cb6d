#include "server/store/AccountStore.h"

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

PlayerId toPlayerId(const std::string& column) {
    return static_cast<PlayerId>(toInt(column));
}

} // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : database_(file, kMigrations) {}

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
        "INSERT INTO accounts (login_name, password_hash, document) VALUES (?, ?, ?) RETURNING id",
        {loginName, passwordHash, writeAccountDocument(account)});
    return toPlayerId(rows.at(0).at(0));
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
