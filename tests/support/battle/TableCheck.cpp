/*
 * Compares what the battle table shows with the state of the game and returns one message for each
 * difference. The deck and leftover banners are read first, then each seat in turn, and a failed
 * comparison is noted rather than ending the walk. Card lists are turned into sorted numbers on
 * both sides, so the order in which cards lie does not count.
 */
#include "support/battle/TableCheck.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/GameLayer.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/talk/Message.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

template <class Ids>
std::vector<int> sorted(const Ids& ids) {
    std::vector<int> numbers(ids.begin(), ids.end());
    std::ranges::sort(numbers);
    return numbers;
}

// Slots without a card are skipped, so a bare panel gives an empty list, which equals that of a
// seat with no equipment.
std::vector<int> shownEquipment(const HeroLayer& panel) {
    std::vector<int> ids;
    for (const CardSubType slot : kEquipmentSlots) {
        if (const std::optional<CardId> id = panel.equippedCard(slot)) {
            ids.push_back(*id);
        }
    }
    return sorted(ids);
}

// A card laid in the temporary zone is still in the game's hand, so both zones are joined; the
// hand zone alone would give a false mismatch while a card is being chosen.
std::vector<int> shownHand(GameLayer& table) {
    CardIds ids = toIdList(table.zones().hand());
    ids.addAll(toIdList(table.zones().temporary()));
    return sorted(ids);
}

bool hasBanner(const GameLayer& table) {
    return std::ranges::any_of(table.getChildren(), [](const Node* child) {
        return dynamic_cast<const ProcessMessage*>(child) != nullptr;
    });
}

} // namespace

std::vector<std::string> findMismatches(GameLayer& table, const LocalGame& game) {
    std::vector<std::string> mismatches;
    if (const int deck = table.zones().getDeckNumb(); deck != game.piles().getDrawCardHeapCount()) {
        mismatches.push_back(
            fmt::format("the deck shows {} for {}", deck, game.piles().getDrawCardHeapCount()));
    }
    // A banner counts as left over only in the play phase, while the game waits for an answer and
    // no popup is open. At other moments it may belong to a card still being shown.
    if (table.state().currentPhase == GamePhasePlay && game.getMailbox().isWaiting() &&
        table.getTempInterface() == nullptr && hasBanner(table)) {
        mismatches.emplace_back("a banner is left over");
    }
    for (const GamePlayer* seat : game.getAllPlayers()) {
        // The shown value comes first and the game's second: "seat 2 (hero 35) shows HP 3 for 4"
        // means that the panel has 3 and the game 4.
        const auto compare = [&](std::string_view what, const auto& shown, const auto& actual) {
            if (shown != actual) {
                mismatches.push_back(fmt::format("seat {} (hero {}) shows {} {} for {}",
                                                 seat->getSeatNum(), seat->getHeroID(), what, shown,
                                                 actual));
            }
        };
        HeroLayer* panel = table.heroBySeat(seat->getSeatNum());
        compare("a panel", panel != nullptr, true);
        // The missing panel is already noted, and the comparisons below would dereference null.
        if (panel == nullptr) {
            continue;
        }
        // A seat that goes on with another hero never leaves the order.
        const ModeType mode = table.state().mode;
        if (!isOneVersusOne(mode) && mode != ModeType::Tower) {
            compare("alive", panel->getisAlive(), seat->isAlive());
        }
        // For a dead seat only the checks above apply; its life, rage and cards are not compared.
        if (seat->isDead()) {
            continue;
        }
        compare("a place in the order", table.seatLayer().getHeros().contains(panel), true);
        compare("hero", panel->getHeroID(), int{seat->getHeroID()});
        compare("HP", panel->getHealth(), seat->getCurrentHP());
        compare("maximum HP", panel->getMaxHealth(), seat->getMaxHP());
        compare("rage", panel->getCurrentRage(), seat->getCurrentRage());
        compare("maximum rage", panel->getMaxRage(), seat->getMaxRage());
        compare("hand count", panel->getCardNumb(), seat->getHandCardsCount());
        compare("equipment", shownEquipment(*panel), sorted(idsOf(seat->getEquipCards())));
        compare("judge cards", sorted(panel->judgeCards()),
                sorted(idsOf(realCardsOf(seat->getBuffList()))));
        // Other seats are checked by hand count only.
        if (table.isLocalSeat(seat->getSeatNum())) {
            compare("hand", shownHand(table), sorted(idsOf(seat->getAllHandCards())));
        }
    }
    return mismatches;
}

} // namespace grumbleton
