#pragma once

#include <array>
#include <map>

#include "model/Card.h"

namespace grumbleton {

using SPECIAL_CARD_TYPE = CardId;

/// Hands out the ids of special cards. Each kind has twelve, with numbers that no deck card has,
/// which are used in turn so that two copies in one hand can be told apart.
class SpecialCardPools {
public:
    SPECIAL_CARD_TYPE next(CARDDETAILTYPE kind) {
        const Face face = kFaces[used_[kind]++ % kFaces.size()];
        const CARDTYPE type = kind <= STIMPACK ? CardTypeBasic : CardTypeAbility;
        return Card::makeID(type, kind, static_cast<CARDSUIT>(face.suit), face.number);
    }

private:
    struct Face {
        int suit;
        int number;
    };

    static constexpr std::array<Face, 12> kFaces{{{1, 14},
                                                  {3, 15},
                                                  {2, 14},
                                                  {4, 15},
                                                  {3, 14},
                                                  {1, 0},
                                                  {4, 14},
                                                  {2, 0},
                                                  {1, 15},
                                                  {3, 0},
                                                  {2, 15},
                                                  {4, 0}}};

    std::map<CARDDETAILTYPE, std::size_t> used_;
};

} // namespace grumbleton
