/*
 * Records what each seat has done and suffered, and turns part of it into an end-of-game score.
 * The recording methods find the seat's entry by its seat number and add to a counter, raise a
 * maximum or overwrite the last value. Scoring reads back the kills and the shared round count,
 * then adds a fixed amount for the result.
 */
#include "rules/game/GameStatData.h"

#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

constexpr int kLossScore = 15;
constexpr int kDuelWinScore = 30;
/// By role.
constexpr std::array kWinScores{60, 60, 230, 50, 0};

// A missing card is stored as kSkillMadeCardId, so a recorded reason never needs a null check.
int reasonOf(const GameCard* card) {
    return card != nullptr ? card->getCardID() : kSkillMadeCardId;
}

} // namespace

const SeatStatistics& GameStatData::of(const GamePlayer& seat) const {
    return seats_.at(static_cast<std::size_t>(seat.getSeatNum()));
}

// A seat number outside the array throws std::out_of_range, a negative one too, since the cast
// makes it huge.
SeatStatistics& GameStatData::at(const GamePlayer& seat) {
    return seats_.at(static_cast<std::size_t>(seat.getSeatNum()));
}

void GameStatData::setPlayerMaxDamagedValue(const GamePlayer& seat, int amount) {
    at(seat).largestDamageTaken = std::max(at(seat).largestDamageTaken, amount);
}

void GameStatData::AddPlayerEquipCount(const GamePlayer& seat, const GameCard* equipment) {
    if (equipment != nullptr) {
        ++at(seat).equipmentUses.at(equipment->getCardDetailType());
    }
}

void GameStatData::AddPlayerStrengthCardCount(const GamePlayer& seat, StrengthGroup group) {
    ++at(seat).strengthCards.at(group);
}

void GameStatData::AddPlayerKilledPeopleCount(const GamePlayer& killer, const GamePlayer& victim) {
    ++at(killer).kills;
    ++at(killer).killsByRole.at(victim.getRole());
}

void GameStatData::setPlayerDeathReason(const GamePlayer& seat, const GameCard* card) {
    at(seat).deathReason = reasonOf(card);
}

void GameStatData::setPlayerDeathDamageSource(const GamePlayer& seat, const GamePlayer& source) {
    at(seat).deathSource = source.getSeatNum();
}

void GameStatData::setPlayerAskForPeachReason(const GamePlayer& seat, const GameCard* card) {
    at(seat).rescueReason = reasonOf(card);
}

void GameStatData::setPlayerAskForPeachDamageSource(const GamePlayer& seat,
                                                    const GamePlayer& source) {
    at(seat).rescueSource = source.getSeatNum();
}

// Rounds stop counting after 15: 20 rounds and 3 kills earn 2 * 15 + 5 * 3 = 45. A random share of
// `luck` is added before the fraction is cut off.
int GameStatData::baseScore(const GamePlayer& seat, float luck) {
    const int earned = 2 * std::min(turnCount_, 15) + 5 * of(seat).kills;
    return static_cast<int>(static_cast<float>(earned) + game_.random().unit() * luck);
}

int GameStatData::getScoreForPVC(const GamePlayer& seat, GameOverType result) {
    return baseScore(seat, 10) +
           (result == GameOverType::Won ? kWinScores.at(seat.getRole()) : kLossScore);
}

int GameStatData::getScoreFor1v1PVC(const GamePlayer& seat, GameOverType result) {
    return baseScore(seat, 9) + (result == GameOverType::Won ? kDuelWinScore : kLossScore);
}

} // namespace grumbleton
