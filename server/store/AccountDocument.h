#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/store/Account.h"

namespace grumbleton::server {

/// What the boards and the 3v3 search order the players by, as the account's document has it.
struct OrderKeys {
    std::int64_t lordshipPoints = 0;
    std::int64_t pvpGames = 0;
    std::int64_t pvpScore = 0;
    std::int64_t credit = 0;
    std::int64_t teamSize = 0;
    std::int64_t shieldEndsAt = 0;
    std::int64_t isComputerMade = 0;
};

/// An account as JSON, less its id and nickname, which have columns of their own.
std::string writeAccountDocument(const Account& account);
/// The same, and its keys, read from the document by the names that the store's migration reads.
std::string writeAccountDocument(const Account& account, OrderKeys& keys);

/// Nothing when the text is not such a document.
std::optional<Account> readAccountDocument(const std::string& text);

} // namespace grumbleton::server
