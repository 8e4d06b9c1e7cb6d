#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/store/Account.h"
#include "server/store/Database.h"

namespace grumbleton::server {

/// How somebody logs in to an account.
struct Credentials {
    PlayerId playerID = 0;
    std::string passwordHash; ///< Empty for a guest.
};

/// The boards that the store keeps in order; a player with no nickname is on none of them.
enum class Board : std::uint8_t {
    Lordship, ///< Everyone, by lordship points.
    Pvp,      ///< Those who have played against people, by score.
    Teams,    ///< Those with a 3v3 team, or made by the server, by credit.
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

    /// The players on the board but `except`, best first and lower ids first among equals, from
    /// place `offset` on. Each call reads only the rows that it returns.
    std::vector<PlayerId> boardPlayers(Board board, PlayerId except, std::size_t offset,
                                       std::size_t count);
    /// How many players on the board, but `except`, are ranked by more than `value`.
    std::uint32_t countAbove(Board board, std::int64_t value, PlayerId except);
    /// Everybody who has played against people, with the score, by id.
    std::vector<std::pair<PlayerId, std::int32_t>> pvpScores();
    /// Of the 3v3 teams of three heroes, unshielded at `now` and not of the players `except`: the
    /// lowest id among those of the nearest credit from `credit` up, or else below `credit`, and
    /// that credit.
    std::optional<std::pair<PlayerId, std::int64_t>> nearestTeam(std::int64_t credit, bool isUpward,
                                                                 std::int64_t now,
                                                                 std::span<const PlayerId> except);

    /// The steps that make the file's schema, in order; a file holds the first of them.
    static std::span<const char* const> migrations();
    /// The number of those steps: the schema's version.
    static std::size_t schemaVersion() { return migrations().size(); }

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
