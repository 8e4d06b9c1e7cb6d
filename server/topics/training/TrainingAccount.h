#pragma once

#include <cstdint>

namespace grumbleton::server {

class Document;

/// What the last training result settled, so that a result sent again gets the same answer.
struct TrainingSettlement {
    std::int32_t gained = 0;
    std::int32_t gold = 0;
    std::int32_t diamonds = 0;
};

/// The training road's part of the account.
struct TrainingAccount {
    std::int32_t distance = 0; ///< Whole metres, never beyond the road's end.
    /// A game was started and has not been reported yet; its kind.
    bool isUnsettled = false;
    std::uint8_t roomType = 0;
    std::uint32_t startNumber = 0; ///< The start's number, 0 when it carried none.
    TrainingSettlement lastSettlement = {};
};

void describe(Document& field, TrainingSettlement& settlement);
void describe(Document& field, TrainingAccount& training);

} // namespace grumbleton::server
