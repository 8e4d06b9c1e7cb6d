/*
 * Finds one play for a seat by trying kinds of card in a fixed order until a held card meets a
 * target that the play rules accept. Kinds that the hand lacks are skipped by a test of the bits
 * noted at construction, so the hand is searched only for kinds it holds. The tries are chained
 * with `||`, and a success writes into the shared `use_` at once, so every doubt about a play must
 * be settled before it is tried.
 */
#include "rules/ai/CardPlayer.h"

#include "rules/ai/PlayRules.h"
#include "rules/cards/GameCard.h"
#include "rules/game/GamePlayer.h"
#include "rules/game/LocalGame.h"

namespace grumbleton::ai {

CardPlayer::CardPlayer(GamePlayer& seat, const TargetRanking& ranking, CardUseStruct& use)
    : seat_(seat), ranking_(ranking), use_(use), heldKinds_(seat.getHandKindBits()) {
    // Shifting a 64-bit value by 64 or more is undefined, and both `holdsKind` and the mask in
    // `playAnyOf` shift by a kind.
    static_assert(ANYCARD < 64, "a bit for each kind");
}

bool CardPlayer::askPlayerPlayCard() {
    const bool played =
        playedCardAIForSPLASHASHTRAY() || playedCardAIForAlly(ENRAGE) ||
        playedCardAIForAlly(CHEATCARD_ENRAGE) || playedCardAIForLAXATIVE() ||
        playedCardAIForAlly(LUCKYLOTTERY) ||
        playAnyOf<CHEATCARD_BUYONEGETONE, CHEATCARD_SPLASHASHTRAY, CHEATCARD_PICKPOCKET,
                  CHEATCARD_SOOTHE, BUYONEGETONE>() ||
        playAnyOf<CRUISER, VULTURE, HARDENEDSHIELD, EXPIREDCLOAKINGDEVICE, COMPANIONCUBE,
                  TOILETPAPER>() ||
        playAnyOf<RUSSIANROULETTE, RELEASETHEHOUNDS, RAMPAGE>() ||
        playAnyOf<TRAY, BARMANSHANKER, BARSTOOL, POOLCUE, DART>() ||
        playAnyOf<BEERFOREVERYONE, RUMMAGING, BEER, SOOTHE, PICKPOCKET, SPLASHASHTRAY, ROB>() ||
        playBash() || playAnyOf<ARMWRESTLING, LAXATIVE, TRASH>();
    if (played) {
        return true;
    }
    // Must be set before the second try: it lets `findTargetFor` offer a Soothe to everybody,
    // lowers the rage that Soothe asks of its target from 2 to 1, and opens one more case for
    // changing into Toilet Paper.
    seat_.addFlag(seatflag::kNothingToPlay);
    return playAnyOf<SOOTHE, TOILETPAPER>();
}

bool CardPlayer::AiIfPlayerCanFatBeatTarget(const GamePlayer& target) {
    if (isCanUseBash(seat_) && seat_.inMyAttackRange(target) && playAnyOf<BASH, RAGEBASH>()) {
        playedCardAIForCardType(STIMPACK);
        return true;
    }
    // A held Rob that finds no target does not fall back to Arm Wrestling.
    return playedCardAIForCardType(holdsKind(ROB) ? ROB : ARMWRESTLING);
}

bool CardPlayer::playBash() {
    // Success means that `setUp` has pushed a target, which makes the `front()` below valid.
    if (!playAnyOf<RAGEBASH, BASH>()) {
        return false;
    }
    // A Stimpack takes the Bash's place, and the Bash follows at the next ask.
    const GamePlayer& target = *use_.to.front();
    if (!target.hasSkill("HardenedShieldSkill") && !target.wears(HARDENEDSHIELD)) {
        playedCardAIForCardType(STIMPACK);
    }
    return true;
}

bool CardPlayer::playHeld(CARDDETAILTYPE kind) {
    for (GameCard* card : seat_.getAllHandCards()) {
        if (GamePlayer* target = isKind(card, kind) ? findTargetFor(*card) : nullptr) {
            setUp(*card, *target);
            return true;
        }
    }
    return false;
}

GamePlayer* CardPlayer::findTargetFor(const GameCard& card) const {
    if (card.targetFixed()) {
        return queryAiPlayNoTargetCard(seat_, card, ranking_) ? &seat_ : nullptr;
    }
    const bool spareSoothe = isKind(&card, SOOTHE) && seat_.hasFlag(seatflag::kNothingToPlay);
    return ranking_.findTarget(
        seat_, spareSoothe ? TargetRanking::Everybody : TargetRanking::FirstOnly,
        [&](GamePlayer& target) { return isCanPlayerToPlayerPlayCard(seat_, target, card); });
}

bool CardPlayer::playOnAllies(CARDDETAILTYPE kind) {
    return playOnFirstOf(getAiAlly(seat_, true), kind);
}

bool CardPlayer::playLaxative() {
    return playOnFirstOf(foesAfter(seat_), LAXATIVE);
}

bool CardPlayer::relieveLaxative() {
    // Most often nobody suffers a Laxative, and the friends need not be sorted out.
    if (std::ranges::none_of(seat_.getLocalGame().getAllPlayers(), [](const GamePlayer* seat) {
            return seat->isAlive() && seat->containsSameBuff(LAXATIVE);
        })) {
        return false;
    }
    // The last friend who suffers one.
    const TableSeats allies = getAiAlly(seat_, true);
    // Stays one past the candidate, so reaching `begin()` means that no friend suffers. With
    // friends A, B and C, of whom A and B suffer, it steps back once and stops past B, who is
    // `ailing - 1`.
    const auto* ailing = allies.end();
    while (ailing != allies.begin() && !(*(ailing - 1))->containsSameBuff(LAXATIVE)) {
        --ailing;
    }
    if (ailing == allies.begin()) {
        return false;
    }
    const std::span<GamePlayer* const> last(ailing - 1, 1);
    return playOnFirstOf(last, PICKPOCKET) || playOnFirstOf(last, SPLASHASHTRAY);
}

bool CardPlayer::playOnFirstOf(std::span<GamePlayer* const> seats, CARDDETAILTYPE kind) {
    // Only this card is tried, whereas `playHeld` goes on to the next one of the kind.
    GameCard* card = firstHeld(seat_, kind);
    if (card == nullptr) {
        return false;
    }
    GamePlayer* target = firstSeatWhere(
        seats, [&](GamePlayer& other) { return isCanPlayerToPlayerPlayCard(seat_, other, *card); });
    if (target != nullptr) {
        setUp(*card, *target);
    }
    return target != nullptr;
}

void CardPlayer::setUp(GameCard& card, GamePlayer& target) {
    use_.from = &seat_;
    use_.card = &card;
    use_.to.push_back(&target);
}

} // namespace grumbleton::ai
