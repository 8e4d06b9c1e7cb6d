/*
 * Renders what one seat may see of a game as a single line of text. One pass over the players
 * builds an entry for each, with hands given as counts and cards on the table as sorted id lists,
 * and picks up the asking seat's hand on the way.
 */
#include "server/topics/pvp/SeatView.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

#include "rules/cards/GameCard.h"
#include "rules/game/GamePlayer.h"
#include "rules/game/LocalGame.h"

namespace grumbleton::server {
namespace {

std::string sortedIds(const CardList& cards) {
    std::vector<int> ids;
    for (const GameCard* card : cards) {
        ids.push_back(card->getCardID());
    }
    std::ranges::sort(ids);
    return fmt::format("[{}]", fmt::join(ids, " "));
}

} // namespace

std::string describeSeatView(const LocalGame& game, int seat) {
    std::vector<std::string> seats;
    // Stays "[]" when no player sits at `seat`, which reads the same as an empty hand.
    std::string own = "[]";
    for (const GamePlayer* player : game.getAllPlayers()) {
        const int number = player->getSeatNum();
        if (player->isDead()) {
            // The dead hold nothing; what fell with the last of them is not told once the game
            // has ended.
            seats.push_back(fmt::format("{}:{} dead", number, player->getHeroID()));
        } else {
            seats.push_back(
                fmt::format("{}:{} hp {} hand {} equip {} judge {}", number, player->getHeroID(),
                            player->getCurrentHP(), player->getAllHandCards().size(),
                            sortedIds(player->getEquipCards()), sortedIds(player->getBuffList())));
        }
        // Outside the branch above, so a dead seat's own hand is listed too.
        if (number == seat) {
            own = sortedIds(player->getAllHandCards());
        }
    }
    return fmt::format("deck {}; {}; own {}", game.piles().getDrawCardHeapCount(),
                       fmt::join(seats, "; "), own);
}

} // namespace grumbleton::server
