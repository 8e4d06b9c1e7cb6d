#include "server/store/AccountStore.h"

#include <fmt/core.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

#include "base/Text.h"
#include "server/store/AccountDocument.h"

namespace grumbleton::server {
namespace {

/// What the boards and the 3v3 search order and pick by, as columns of their own, so that a request
/// reads the few rows that it answers with. Each write of an account writes them with it (see
/// `OrderKeys`); a file from before they were kept takes them from its documents once, by the same
/// names. A document that does not read as JSON leaves them empty, which is on no board.
constexpr const char* kKeysFromDocuments = R"(
    UPDATE accounts SET
        (lordship, pvp_games, pvp_score, credit, team_size, shield_ends, computer_made) = (
            SELECT coalesce(json_extract(document, '$.lordshipPoints'), 0),
                   coalesce(json_extract(document, '$.pvp.gamesSettled'), 0),
                   coalesce(json_extract(document, '$.pvp.score'), 0),
                   coalesce(json_extract(document, '$.threeV3.credit'), 0),
                   coalesce(json_array_length(document, '$.threeV3.team'), 0),
                   coalesce(json_extract(document, '$.threeV3.shieldEndsAt'), 0),
                   coalesce(json_extract(document, '$.ranking.computerMade'), 0)
            WHERE json_valid(document)))";

/// The table board and the ladder count the games at tables with other people, not duels. Before
/// the documents kept that count, the board's column held every game settled: what remains of it
/// without the duels counted by role is the count that the documents read as.
constexpr const char* kTableGamesFromDocuments = R"(
    UPDATE accounts SET pvp_games = coalesce(json_extract(document, '$.pvp.tableGames'),
        max(0, coalesce(json_extract(document, '$.pvp.gamesSettled'), 0) -
               (SELECT coalesce(sum(value), 0) FROM json_each(document, '$.pvp.duelWins')) -
               (SELECT coalesce(sum(value), 0) FROM json_each(document, '$.pvp.duelLosses')) -
               (SELECT coalesce(sum(value), 0) FROM json_each(document, '$.pvp.duelEscapes'))))
        WHERE json_valid(document))";

/// Only ever append to this list. The ids above 65533 name the seats of games on the device.
constexpr const char* kMigrations[] = {
    R"(CREATE TABLE accounts (
           id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id BETWEEN 1 AND 65533),
           login_name TEXT NOT NULL UNIQUE,
           password_hash TEXT NOT NULL,
           nickname TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
           document TEXT NOT NULL))",
    "CREATE UNIQUE INDEX nicknames ON accounts (nickname) WHERE nickname <> ''",
    "ALTER TABLE accounts ADD COLUMN lordship INTEGER",
    "ALTER TABLE accounts ADD COLUMN pvp_games INTEGER",
    "ALTER TABLE accounts ADD COLUMN pvp_score INTEGER",
    "ALTER TABLE accounts ADD COLUMN credit INTEGER",
    "ALTER TABLE accounts ADD COLUMN team_size INTEGER",
    "ALTER TABLE accounts ADD COLUMN shield_ends INTEGER",
    "ALTER TABLE accounts ADD COLUMN computer_made INTEGER",
    kKeysFromDocuments,
    // Each holds every column that its queries name, so that they read no row of the table.
    R"(CREATE INDEX lordship_board ON accounts (lordship DESC, id, nickname)
           WHERE nickname <> '' AND lordship IS NOT NULL)",
    R"(CREATE INDEX pvp_board ON accounts (pvp_score DESC, id, nickname, pvp_games)
           WHERE nickname <> '' AND pvp_games > 0)",
    R"(CREATE INDEX team_board ON accounts (credit DESC, id, nickname, team_size, computer_made)
           WHERE nickname <> '' AND (team_size > 0 OR computer_made))",
    "CREATE INDEX pvp_players ON accounts (id, pvp_score, pvp_games) WHERE pvp_games > 0",
    "CREATE INDEX teams ON accounts (credit, id, shield_ends, team_size) WHERE team_size = 3",
    kTableGamesFromDocuments,
};

/// Each board's players, and what it ranks them by.
struct BoardQueries {
    const char* page;
    const char* countAbove;
};

constexpr BoardQueries kBoardQueries[] = {
    {"SELECT id FROM accounts WHERE nickname <> '' AND lordship IS NOT NULL AND id <> ? "
     "ORDER BY lordship DESC, id LIMIT ? OFFSET ?",
     "SELECT count(*) FROM accounts WHERE nickname <> '' AND lordship IS NOT NULL AND id <> ? "
     "AND lordship > ?"},
    {"SELECT id FROM accounts WHERE nickname <> '' AND pvp_games > 0 AND id <> ? "
     "ORDER BY pvp_score DESC, id LIMIT ? OFFSET ?",
     "SELECT count(*) FROM accounts WHERE nickname <> '' AND pvp_games > 0 AND id <> ? "
     "AND pvp_score > ?"},
    {"SELECT id FROM accounts WHERE nickname <> '' AND (team_size > 0 OR computer_made) "
     "AND id <> ? ORDER BY credit DESC, id LIMIT ? OFFSET ?",
     "SELECT count(*) FROM accounts WHERE nickname <> '' AND (team_size > 0 OR computer_made) "
     "AND id <> ? AND credit > ?"},
};

/// The lowest id among the teams of the nearest credit at or above ?3 (or below it), and that
/// credit, leaving out the ids of the JSON array ?2 and the teams shielded at ?1.
constexpr const char* kNearestTeamUp = R"(
    SELECT id, credit FROM accounts WHERE team_size = 3 AND shield_ends <= ?1
        AND id NOT IN (SELECT value FROM json_each(?2))
        AND credit = (SELECT credit FROM accounts WHERE team_size = 3 AND shield_ends <= ?1
                          AND id NOT IN (SELECT value FROM json_each(?2)) AND credit >= ?3
                          ORDER BY credit LIMIT 1)
        ORDER BY id LIMIT 1)";
constexpr const char* kNearestTeamDown = R"(
    SELECT id, credit FROM accounts WHERE team_size = 3 AND shield_ends <= ?1
        AND id NOT IN (SELECT value FROM json_each(?2))
        AND credit = (SELECT credit FROM accounts WHERE team_size = 3 AND shield_ends <= ?1
                          AND id NOT IN (SELECT value FROM json_each(?2)) AND credit < ?3
                          ORDER BY credit DESC LIMIT 1)
        ORDER BY id LIMIT 1)";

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

AccountStore::AccountStore(const std::filesystem::path& file) : database_(file, migrations()) {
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
    OrderKeys keys;
    const std::string document = writeAccountDocument(account, keys);
    const auto rows = database_.run(
        "INSERT INTO accounts (login_name, password_hash, nickname, document, lordship, pvp_games, "
        "pvp_score, credit, team_size, shield_ends, computer_made) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        {loginName, passwordHash, account.nickname, document, keys.lordshipPoints, keys.pvpGames,
         keys.pvpScore, keys.credit, keys.teamSize, keys.shieldEndsAt, keys.isComputerMade});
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
    OrderKeys keys;
    const std::string document = writeAccountDocument(account, keys);
    database_.run(
        "UPDATE accounts SET nickname = ?, document = ?, lordship = ?, pvp_games = ?, "
        "pvp_score = ?, credit = ?, team_size = ?, shield_ends = ?, computer_made = ? "
        "WHERE id = ?",
        {account.nickname, document, keys.lordshipPoints, keys.pvpGames, keys.pvpScore, keys.credit,
         keys.teamSize, keys.shieldEndsAt, keys.isComputerMade, account.playerID});
}

void AccountStore::save(std::span<const Account* const> accounts) {
    Database::Transaction transaction(database_);
    for (const Account* account : accounts) {
        save(*account);
    }
    transaction.commit();
}

std::span<const char* const> AccountStore::migrations() {
    return kMigrations;
}

std::vector<PlayerId> AccountStore::boardPlayers(Board board, PlayerId except, std::size_t offset,
                                                 std::size_t count) {
    std::vector<PlayerId> players;
    for (const auto& row : database_.run(
             kBoardQueries[static_cast<std::size_t>(board)].page,
             {except, static_cast<std::int64_t>(count), static_cast<std::int64_t>(offset)})) {
        players.push_back(toPlayerId(row.at(0)));
    }
    return players;
}

std::uint32_t AccountStore::countAbove(Board board, std::int64_t value, PlayerId except) {
    const auto rows =
        database_.run(kBoardQueries[static_cast<std::size_t>(board)].countAbove, {except, value});
    return static_cast<std::uint32_t>(toInt(rows.at(0).at(0)));
}

std::vector<std::pair<PlayerId, std::int32_t>> AccountStore::pvpScores() {
    std::vector<std::pair<PlayerId, std::int32_t>> scores;
    for (const auto& row :
         database_.run("SELECT id, pvp_score FROM accounts WHERE pvp_games > 0 ORDER BY id")) {
        scores.emplace_back(toPlayerId(row.at(0)), static_cast<std::int32_t>(toInt(row.at(1))));
    }
    return scores;
}

std::optional<std::pair<PlayerId, std::int64_t>> AccountStore::nearestTeam(
    std::int64_t credit, bool isUpward, std::int64_t now, std::span<const PlayerId> except) {
    std::string excluded = "[";
    for (const PlayerId player : except) {
        excluded += fmt::format("{}{}", excluded.size() > 1 ? "," : "", player);
    }
    excluded += "]";
    const auto rows = database_.run(isUpward ? kNearestTeamUp : kNearestTeamDown,
                                    {now, std::string_view(excluded), credit});
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::pair(toPlayerId(rows[0].at(0)), std::int64_t{toInt(rows[0].at(1))});
}

bool AccountStore::isNicknameTaken(std::string_view nickname, PlayerId asker) {
    return !database_
                .run("SELECT 1 FROM accounts WHERE nickname = ? AND nickname <> '' AND id <> ?",
                     {nickname, asker})
                .empty();
}

} // namespace grumbleton::server
