/*
 * Turns what happens in a game into lines of text for a log. One narrate takes the game's events:
 * a turn's start gives a full line on the seat, and other events go through describeAct, whose
 * empty text means that there is nothing to tell. The other narrate takes messages and tries each
 * type it knows in turn. Both build their text afresh and keep no state.
 */
#include "tools/sim/Narration.h"

#include <fmt/format.h>

#include "net/GameEventMessages.h"
#include "net/LocalMessages.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

std::string nameOf(const GameCard* card) {
    if (card == nullptr) {
        return "no card";
    }
    // A strengthened card with ID 12 reads as "enhanced", its name and "#12"; a virtual card goes
    // without the number.
    const std::string name =
        fmt::format("{}{}", card->getIsStrength() ? "enhanced " : "", card->objectName());
    return card->isVirtualCard() ? name : fmt::format("{}#{}", name, card->getCardID());
}

std::string namesOf(const CardList& cards) {
    std::vector<std::string> names;
    std::ranges::transform(cards, std::back_inserter(names), nameOf);
    return fmt::format("[{}]", fmt::join(names, ", "));
}

std::string describeTurn(const LocalGame& game, const GamePlayer& seat) {
    return fmt::format("round {}: seat {} ({}, hero {}) has life {}/{}, rage {}/{}, hand {}",
                       game.getGameStatData().getTurnCount(), seat.getSeatNum(),
                       roleName(seat.getRole()), seat.getHeroID(), seat.getCurrentHP(),
                       seat.getMaxHP(), seat.getCurrentRage(), seat.getMaxRage(),
                       namesOf(seat.getAllHandCards()));
}

// The type of the event decides which payload get may ask for, so each case must name the struct
// that its event carries. The caller has already ruled out a null seat, which the life, rage and
// death cases read.
std::string describeAct(const GameEvent& event) {
    using enum TriggerEvent;
    switch (event.type) {
    case CardUsed: {
        const auto& use = event.get<CardUseStruct>();
        std::vector<int> targets;
        std::ranges::transform(use.to, std::back_inserter(targets), &GamePlayer::getSeatNum);
        return fmt::format("plays {} on {}", nameOf(use.card), fmt::join(targets, ", "));
    }
    case CardResponded:
        return "answers with " + nameOf(event.get<ResponsedStruct>().answer);
    case CardsDiscarding:
        return "discards " + namesOf(event.get<ArrayGameObject>().cards);
    case JudgeDone: {
        const auto& judge = event.get<JudgeStruct>();
        return fmt::format("turns {} for {}, which {}", nameOf(judge.card), nameOf(judge.reason),
                           judge.good ? "takes effect" : "fails");
    }
    case HpSet:
        return fmt::format("has life {}", event.seat->getCurrentHP());
    case RageSet:
        return fmt::format("has rage {}", event.seat->getCurrentRage());
    case Dying:
        return "is dying";
    case Death:
        return fmt::format("dies as {}", roleName(event.seat->getRole()));
    default:
        return {};
    }
}

} // namespace

std::string_view roleName(GameRole role) {
    constexpr std::array names{"lord", "guard", "traitor", "intruder", "none"};
    // The role's number is the index, so the names must keep the order of GameRole; at throws
    // std::out_of_range past the last one. The views point at literals and stay valid after the
    // return.
    return names.at(role);
}

std::string narrate(const LocalGame& game, const GameEvent& event) {
    if (event.seat == nullptr) {
        return {};
    }
    if (event.type == TriggerEvent::TurnStarted) {
        // A dead seat's turn gets no line. Turn lines start at the margin and acts are indented by
        // two spaces, so acts read as part of the turn above them.
        return event.seat->isAlive() ? describeTurn(game, *event.seat) : "";
    }
    const std::string act = describeAct(event);
    return act.empty() ? act : fmt::format("  seat {} {}", event.seat->getSeatNum(), act);
}

std::string narrate(const TelegramBase& message) {
    if (const auto* cast = message.as<GameSpecifiedPlayerReleaseAbilityGotResponse>()) {
        // The skill is made just to read its name and is destroyed on return, after format has
        // copied the text.
        const std::unique_ptr<GameSkill> skill = GameSkill::createSkillFromID(cast->skillID);
        return fmt::format("  seat {} uses {}", cast->seat, skill->objectName());
    }
    if (const auto* bubble = message.as<LocalServerNoticeClientExcuteBubbleDisplay>()) {
        return fmt::format("  the guide shows bubble {}", bubble->getOperateID());
    }
    if (const auto* order = message.as<LocalServerNoticeClientExcuteOperate>()) {
        return fmt::format("  the guide orders operation {}", order->operationID);
    }
    return {};
}

} // namespace grumbleton
