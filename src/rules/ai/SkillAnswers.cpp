/*
 * Decides whether a computer seat uses a skill that the game has just offered it, and with which
 * cards and targets. askForSkillInvoke looks the skill up by name in kRoutines, bundles the
 * question into an Ask and hands it to the matching routine. An empty Reply declines; a
 * SkillAnswer accepts, even when it names no cards and no targets. Several routines roll, so the
 * same position may be answered differently.
 */
#include "rules/ai/SkillAnswers.h"

#include "rules/ai/CardCondition.h"
#include "rules/ai/PlayRules.h"
#include "rules/ai/TrustAI.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::ai {
namespace {

using Reply = std::optional<SkillAnswer>;

/// The story task in which the thief draws like anybody else.
constexpr std::string_view kHonestThiefTask = "22";
/// The hero who is keenest to pay for the Dart's extra damage.
constexpr HeroId kDartLover = 2;
// The strength of the evidence about the seat's side that retouching a judgement leaves behind.
constexpr int kRetouchPoints = 3;

// Lives for a single question and owns nothing. Of the routines here only answerDeceiver reads
// event, which must then hold a JudgeStruct.
struct Ask {
    GamePlayer& seat;
    GamePlayer& other; ///< The seat itself when the question names nobody.
    const GameEvent* event;
    const TargetRanking& ranking;

    LocalGame& game() const { return seat.getLocalGame(); }
};

Reply yesIf(bool condition) {
    return condition ? Reply(SkillAnswer{}) : std::nullopt;
}

// The price is two cards whatever needed says; needed is the least number of spare cards that must
// be there. Bar Stool asks for 3, so that one spare card is left after paying.
Reply payTwo(const Ask& ask, const CardList& spare, int needed) {
    if (countOf(spare) < needed) {
        return std::nullopt;
    }
    return SkillAnswer{leastWanted(ask.seat, spare, 2), {&ask.other}};
}

Reply answerSoulCharge(const Ask&) {
    return SkillAnswer{};
}

Reply answerRegeneration(const Ask& ask) {
    return yesIf(ask.seat.getCurrentRage() >= 2 && ask.seat.isWounded());
}

/// A dying intruder lets a friend collect the reward for its head.
Reply answerCloakingDevice(const Ask& ask) {
    // Declines in one case alone: an intruder at one life, asked about another seat that is its
    // friend.
    return yesIf(ask.seat.getRole() != GameRoleIntruder || ask.seat.getCurrentHP() != 1 ||
                 &ask.other == &ask.seat || !isFriend(ask.seat, ask.other));
}

Reply answerLightning(const Ask& ask) {
    return yesIf(!isFriend(ask.seat, ask.other));
}

Reply answerMightyBlow(const Ask& ask) {
    // The Bash has to be in hand, playable this turn and have somebody to hit, or the skill would
    // bring nothing.
    return yesIf(bashesOf(ask.seat) > 0 && !ask.seat.isSkip(GamePhasePlay) &&
                 ask.ranking.getAiTargetForAiPlayer(ask.seat, BASH, TargetRanking::FirstOnly));
}

Reply answerKingsportStyle(const Ask& ask) {
    if (ask.game().getStoryTaskID() == kHonestThiefTask) {
        return std::nullopt;
    }
    // SPLASHASHTRAY serves as the test of which foes the skill may sensibly be aimed at.
    const SeatList victims = seatsWhere(getAiEnemy(ask.seat), [&](GamePlayer& foe) {
        return isCanPlayerToPlayerPlayCard(ask.seat, foe, SPLASHASHTRAY);
    });
    GamePlayer* victim = rollForBestSeat(ask.game(), victims, [&](const GamePlayer& foe) {
        // With 3 cards in hand, a lord scores 15 + 15 + 15 = 45 and any other foe 30, before the
        // skill bonus. rollForBestSeat reads that as a percentage.
        return 15 + 5 * ask.seat.getHandCardsCount() + pointsIf(foe.getRole() == GameRoleLord, 15) +
               getSkillMenaceTarget(foe);
    });
    return victim != nullptr ? Reply({.targets = {victim}}) : std::nullopt;
}

// A traitor considers nobody but itself. For others, an unhurt seat gives itself 20, and a lord
// who has lost one life also gets 20; the lord wins that tie because the seat stands last in the
// list. A Laxative takes off 40, which can leave nobody above 0, and then the seat chooses itself.
Reply answerGeneConnection(const Ask& ask) {
    const SeatList friends =
        ask.seat.getRole() == GameRoleTraitor ? SeatList{&ask.seat} : getAiAlly(ask.seat, true);
    const ScoredSeat best = bestScoredSeat(friends, [&](const GamePlayer& ally) {
        return 10 * ally.getLostHP() + pointsIf(ally.getRole() == GameRoleLord, 10) +
               pointsIf(&ally == &ask.seat, 20) - pointsIf(ally.containsSameBuff(LAXATIVE), 40);
    });
    return SkillAnswer{.targets = {best.seat != nullptr ? best.seat : &ask.seat}};
}

Reply answerBarStool(const Ask& ask) {
    const int theirHand = ask.other.getHandCardsCount();
    if (theirHand == 0 ||
        (ask.seat.hasSkill("VengeanceSkill") && theirHand >= ask.seat.getCurrentHP())) {
        return std::nullopt;
    }
    return payTwo(ask, handCardsExcept(ask.seat, {BEER, ARMWRESTLING, BLUFF}), 3);
}

Reply answerDart(const Ask& ask) {
    if (ask.other.wears(HARDENEDSHIELD)) {
        return std::nullopt;
    }
    const int life = ask.seat.getCurrentHP();
    const int hand = ask.seat.getHandCardsCount();
    const int theirHand = ask.other.getHandCardsCount();
    // With 3 lives, 5 cards and a target holding 2, the chance is 25 + 35 = 60. An empty hand
    // opposite raises it to 115.
    const int chance = 5 * hand + (life < hand ? 35 : 15) + pointsIf(theirHand == 0, 55) +
                       pointsIf(ask.seat.getHeroID() == kDartLover && theirHand >= life, 100);
    if (chance < ask.game().random().percent()) {
        return std::nullopt;
    }
    // With the Dark Assassin skill, Bashes are held back as well as Beer.
    return payTwo(ask,
                  ask.seat.hasSkill("DarkAssassinSkill")
                      ? handCardsExcept(ask.seat, {BEER, BASH, RAGEBASH})
                      : handCardsExcept(ask.seat, {BEER}),
                  2);
}

/// Whether the outcome of a judgement matters enough to give up a card for it.
bool isWorthRetouching(const Ask& ask, std::string_view reason, bool friendly) {
    // Settled before the spare cards are counted, so this reason can be worth a card even when the
    // hand is all Beer.
    if (reason == "RussianRouletteCard") {
        return !ask.other.wears(HARDENEDSHIELD);
    }
    const int spare = ask.seat.getHandCardsCount() - ask.seat.getHandCardsCountforType(BEER);
    const bool own = &ask.other == &ask.seat;
    if (spare == 0) {
        return false;
    }
    if (reason == "LaxativeCard") {
        const int theirHand = ask.other.getHandCardsCount();
        // For a friend, the seat itself qualifies at once and another needs at least 2 cards in
        // hand. Against anyone else, the seat must have 2 spare cards and the other at least 3 in
        // hand.
        return friendly ? own || theirHand > 1 : spare >= 2 && theirHand >= 3;
    }
    if (reason == "LuckyLotteryCard") {
        return own || ask.other.getRole() == GameRoleLord;
    }
    if (reason == "ExpiredCloakingDeviceJudgeCard" || reason == "LightningEnchantedCard") {
        return ask.other.getCurrentHP() <= 1;
    }
    return true;
}

/// The card that the computer would like to see turned. Any will do for an unknown reason.
CardCondition wantedJudgeCard(std::string_view reason, bool friendly) {
    // Not wanting hearts means asking for one of the other three suits, as a condition can only
    // name what it accepts.
    const auto hearts = [](bool wanted) {
        return wanted ? CardCondition().gSuit({CardSuitHeart})
                      : CardCondition().gSuit({CardSuitDark, CardSuitClub, CardSuitDiamond});
    };
    if (reason == "LaxativeCard" || reason == "TrayCard") {
        return hearts(friendly);
    }
    // The wish is the reverse of the one above: here a friend is to be kept from hearts.
    if (reason == "LightningEnchantedCard") {
        return hearts(!friendly);
    }
    if (reason == "RussianRouletteCard") {
        return friendly ? CardCondition().gNum(CardSuitDark, {1, 10, 11, 12, 13})
                        : CardCondition().gNum(CardSuitDark, {2, 3, 4, 5, 6, 7, 8, 9});
    }
    if (reason == "LuckyLotteryCard") {
        return friendly ? CardCondition().gSuit({CardSuitHeart, CardSuitClub, CardSuitDiamond})
                        : CardCondition().gSuit({CardSuitDark});
    }
    if (reason == "ExpiredCloakingDeviceJudgeCard" || reason == "ProphetSkillJudgeCard") {
        return CardCondition().gColour(friendly ? CardColourRed : CardColourBlack);
    }
    return {};
}

// Whether the other seat is a friend is settled once and then drives the wanted card, the worth
// and the evidence. A neutral seat counts as not friendly, so it is treated like a foe. Nothing is
// spent if the turned card already suits.
Reply answerDeceiver(const Ask& ask) {
    const JudgeStruct& judgement = ask.event->get<JudgeStruct>();
    const std::string_view reason = judgement.reason->objectName();
    const bool friendly = isFriend(ask.seat, ask.other);
    const CardCondition wanted = wantedJudgeCard(reason, friendly);
    const LentCards cards = wanted.getPlayerCardFfromCondition(ask.seat);
    if (!isWorthRetouching(ask, reason, friendly) || wanted.isMeetConditionsCard(*judgement.card) ||
        cards.empty()) {
        return std::nullopt;
    }
    // Recorded only after every reason to decline has been passed, or the seat would give away its
    // side without acting.
    TrustAI::setPlayerIdentityIntegral(ask.seat, ask.other, kRetouchPoints,
                                       friendly ? AttackType::Friendly : AttackType::Hostile);
    ask.game().wait(1.0f);
    return SkillAnswer{{cards.front()}, {&ask.other}};
}

struct AnswerRoutine {
    std::string_view skill;
    Reply (*answer)(const Ask&);
};

// Searched in order by the exact object name of the skill; a name that differs in a single letter
// means that the skill is declined.
constexpr AnswerRoutine kRoutines[]{
    {"DeceiverSkill", answerDeceiver},
    {"ExpiredCloakingDeviceSkill", answerCloakingDevice},
    {"LightningEnchantedSkill", answerLightning},
    {"SoulChargeSkill", answerSoulCharge},
    {"RegenerationSkill", answerRegeneration},
    {"KingsportStyleSkill", answerKingsportStyle},
    {"MightyBlowSkill", answerMightyBlow},
    {"GeneConnectionSkill", answerGeneConnection},
    {"BarStoolSkill", answerBarStool},
    {"DarkNewSkill", answerDart},
};

} // namespace

std::optional<SkillAnswer> askForSkillInvoke(GamePlayer& seat, const SkillQuestion& question,
                                             const TargetRanking& ranking) {
    const auto* row =
        std::ranges::find(kRoutines, question.skill->objectName(), &AnswerRoutine::skill);
    if (row == std::end(kRoutines)) {
        return std::nullopt;
    }
    // A question that names nobody is about the seat itself, so routines can use other without
    // testing for null.
    return row->answer(
        {seat, question.other != nullptr ? *question.other : seat, question.event, ranking});
}

} // namespace grumbleton::ai
