#pragma once

#include <cstdint>

namespace grumbleton::server {

class Document;

/// The shop's part of the account. The special cards and their uses are the account's own, since
/// every game spends them.
struct ShopAccount {
    /// When the free uses were last taken, in seconds since 1970; 0 for never.
    std::uint32_t freeUsesTakenAt = 0;
};

void describe(Document& field, ShopAccount& shop);

} // namespace grumbleton::server
