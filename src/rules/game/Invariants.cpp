#include "rules/game/Invariants.h"

#include <fmt/core.h>

#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

std::optional<std::string> findMisplacedCard(const LocalGame& game) {
    CardList placed;
    for (std::size_t pile = 0; pile < CardPiles::kPileCount; ++pile) {
        const CardList& cards = game.piles().pile(static_cast<CardPiles::Pile>(pile)).cards();
        placed.insert(placed.end(), cards.begin(), cards.end());
    }
    for (const GamePlayer* seat : game.getAllPlayers()) {
        std::ranges::copy(realCardsOf(seat->getAllCards()), std::back_inserter(placed));
    }
    std::ranges::sort(placed);
    for (const auto& card : game.piles().allCards()) {
        const std::size_t places = std::ranges::equal_range(placed, card.get()).size();
        if (places != (card->isVirtualCard() ? 0U : 1U)) {
            return fmt::format("{} {:#x} is in {} places", card->objectName(), card->getCardID(),
                               places);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> findViolation(const LocalGame& game) {
    for (const GamePlayer* seat : game.getAllPlayers()) {
        if (seat->getCurrentHP() > seat->getMaxHP() || seat->getCurrentRage() < 0 ||
            seat->getCurrentRage() > seat->getMaxRage()) {
            return fmt::format("seat {} has life {}/{} and rage {}/{}", seat->getSeatNum(),
                               seat->getCurrentHP(), seat->getMaxHP(), seat->getCurrentRage(),
                               seat->getMaxRage());
        }
        if (seat->isDead() && !seat->getSkillList().empty()) {
            return fmt::format("seat {} is dead and holds a skill", seat->getSeatNum());
        }
    }
    return findMisplacedCard(game);
}

} // namespace grumbleton
