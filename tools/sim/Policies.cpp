#include "tools/sim/Policies.h"

#include "rules/cards/GameCard.h"
#include "rules/game/HumanController.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

/// As for the computer: with the piles nearly empty a card can come straight back to the hand.
constexpr int kMostPlaysPerTurn = 100;

constexpr std::uint64_t bitOf(CARDDETAILTYPE kind) {
    return std::uint64_t{1} << kind;
}
static_assert(ANYCARD < 64, "a kind is a bit of a word");

/// The kinds of the deck that a Bash's reach or a Pickpocket's bounds.
constexpr std::uint64_t kBashKinds = bitOf(BASH) | bitOf(RAGEBASH);
constexpr std::uint64_t kPickpocketKinds = bitOf(PICKPOCKET) | bitOf(CHEATCARD_PICKPOCKET);

/// A play is a card and the places it names as bits, or this bit for a play that names no seat.
constexpr std::uint32_t kNoSeat = std::uint32_t{1} << kMaxSeats;
constexpr std::uint32_t kAnyPlay = 2 * kNoSeat - 1;

/// The plays in each set of the bits of `kAnyPlay`.
constexpr auto kPlaysIn = [] {
    std::array<std::uint8_t, kAnyPlay + 1> counts{};
    for (std::size_t bits = 1; bits < counts.size(); ++bits) {
        counts[bits] = static_cast<std::uint8_t>(counts[bits / 2] + (bits & 1));
    }
    return counts;
}();

/// How a card is aimed in a play: anywhere, within the Bash's reach or the Pickpocket's. Kept
/// above the places in a word.
enum Reach : std::uint32_t { kAnywhere, kBashReach, kPickpocketReach, kReaches };
constexpr int kReachShift = 16;

/// What the play phase makes of a card's kind: a kind played freely, one that only answers, the
/// Beer, played only when wounded, or a Pickpocket, played within its reach.
enum KindUse : std::uint8_t { kFreely, kAnswering, kWhenWounded, kPickpocketing, kKindUses };
constexpr auto kUseOfKind = [] {
    std::array<std::uint8_t, ANYCARD + 1> uses{};
    uses[DODGE] = uses[SENIORDODGE] = uses[BLUFF] = kAnswering;
    uses[BEER] = kWhenWounded;
    uses[PICKPOCKET] = uses[CHEATCARD_PICKPOCKET] = kPickpocketing;
    return uses;
}();

} // namespace

// Inline: most answers draw from no card at all.
[[gnu::always_inline]] inline int RandomController::drawInPlace(std::span<GameCard*> from,
                                                                int count) {
    const int size = static_cast<int>(from.size());
    const int taken = std::max(std::min(count, size), 0);
    for (int index = 0; index < taken; ++index) {
        const int other = index + random_.index(size - index);
        std::swap(from[static_cast<std::size_t>(index)], from[static_cast<std::size_t>(other)]);
    }
    return taken;
}

CardList RandomController::sample(CardList from, int count) {
    from.resize(static_cast<std::size_t>(drawInPlace(from, count)));
    return from;
}

bool RandomController::acceptBuffs(GamePlayer&) {
    return coin();
}

HeroId RandomController::chooseHero(GamePlayer&, const IdList& offered) {
    return random_.pick(offered);
}

HeroId RandomController::draftHero(GamePlayer&, const IdList& offered) {
    return random_.pick(offered);
}

std::optional<SkillId> RandomController::chooseRageSkill(GamePlayer&, const IdList& offered) {
    return random_.pick(offered);
}

std::optional<CardList> RandomController::exchangeStartCards(GamePlayer& seat) {
    const CardList& hand = seat.getAllHandCards();
    const int count = random_.index(static_cast<int>(hand.size()) + 1);
    if (count == 0) {
        // Keeping the whole hand costs no list.
        return CardList{};
    }
    CardList unwanted = answerRoom();
    unwanted.assign(hand.begin(), hand.end());
    return sample(std::move(unwanted), count);
}

PlayChoice RandomController::choosePlay(GamePlayer& seat, CardUseStruct& use) {
    if (seat.getCardCount(seatflag::kOperationCard) >= kMostPlaysPerTurn) {
        return PlayChoice::EndPhase;
    }
    // The plays are those of each card of the hand in turn, and of a card that names a seat those
    // of each seat in turn: a card's plays are bits of the places it may name, found without a
    // branch on the card, whose kinds come in no order.
    const LocalGame& game = seat.getLocalGame();
    const SeatList& seats = game.getAllPlayers();
    const CardList& hand = seat.getAllHandCards();
    if (plays_.size() < hand.size()) [[unlikely]] {
        plays_.resize(hand.size());
    }
    const std::uint32_t living = game.livingPlaces();
    std::array<std::uint32_t, 8> aimed{};
    aimed.fill(kNoSeat);
    aimed[static_cast<std::size_t>(Targeting::AnswerOnly)] = 0;
    aimed[static_cast<std::size_t>(Targeting::OtherSeat)] = living & ~(1U << seat.getPlace());
    aimed[static_cast<std::size_t>(Targeting::AnySeat)] = living;
    // For each use of a kind, without a Bash and with one (by its sub-type): the places it keeps
    // of those aimed at, and its reach.
    const std::uint32_t wounded = seat.isWounded() ? kAnyPlay : 0;
    const std::uint32_t bashes = seat.canSlashWithoutTrashIncludeWeapon() ? kAnyPlay : 0;
    const std::array<std::uint32_t, 2 * kKindUses> kept{
        kAnywhere << kReachShift | kAnyPlay,
        kAnywhere << kReachShift,
        kAnywhere << kReachShift | wounded,
        kPickpocketReach << kReachShift | kAnyPlay,
        kBashReach << kReachShift | bashes,
        kBashReach << kReachShift,
        kBashReach << kReachShift | (wounded & bashes),
        kBashReach << kReachShift | bashes,
    };
    // Each reach is worked out, in seat order, for the places it is known for: first the other
    // living seats, when the hand holds a kind of the deck that asks for it.
    std::array<std::uint32_t, kReaches> known{kAnyPlay, kNoSeat, kNoSeat};
    std::array<std::uint32_t, kReaches> within{kAnyPlay, kNoSeat, kNoSeat};
    const auto workOut = [&](Reach reach, std::uint32_t asked) {
        for (std::uint32_t places = asked & ~known[reach] & ~kNoSeat; places != 0;
             places &= places - 1) {
            const GamePlayer& target = *seats[static_cast<std::size_t>(std::countr_zero(places))];
            const bool near = reach == kBashReach
                                  ? seat.inMyAttackRange(target)
                                  : seat.distanceTo(target) <= 1 && target.isHaveCards();
            within[reach] |= near ? places & -places : 0;
        }
        known[reach] |= asked;
    };
    const std::uint64_t kinds = seat.getHandKindBits();
    const std::uint32_t others = aimed[static_cast<std::size_t>(Targeting::OtherSeat)];
    if (bashes != 0 && (kinds & kBashKinds) != 0) {
        workOut(kBashReach, others);
    }
    if ((kinds & kPickpocketKinds) != 0) {
        workOut(kPickpocketReach, others);
    }
    // Each card's plays, with the count of the plays up to its own; the places whose reach is not
    // known yet, which a card of another kind with a reach may ask about.
    int count = 0;
    std::uint32_t* play = plays_.data();
    const auto walk = [&] {
        std::uint32_t unknown = 0;
        count = 0;
        play = plays_.data();
        for (const GameCard* card : hand) {
            const std::size_t use = kUseOfKind[card->getCardDetailType()] |
                                    (card->getCardSubType() == CardSubTypeBash ? kKindUses : 0);
            const std::uint32_t keeps = kept[use];
            const std::uint32_t reach = keeps >> kReachShift;
            const std::uint32_t places =
                aimed[static_cast<std::size_t>(card->getTargeting()) & 7] & keeps;
            unknown |= places & ~known[reach];
            count += kPlaysIn[places & within[reach]];
            *play++ = (places & within[reach]) | static_cast<std::uint32_t>(count) << kReachShift;
        }
        return unknown;
    };
    if (const std::uint32_t unknown = walk(); unknown != 0) [[unlikely]] {
        workOut(kBashReach, unknown);
        workOut(kPickpocketReach, unknown);
        walk();
    }
    const int chosen = random_.index(count + 1);
    if (chosen == count) {
        return PlayChoice::EndPhase;
    }
    // The card is the first whose count passes the chosen play, the seat its place among the
    // card's plays.
    std::size_t index = 0;
    for (const std::uint32_t* each = plays_.data(); each != play; ++each) {
        index += (*each >> kReachShift) <= static_cast<std::uint32_t>(chosen) ? 1 : 0;
    }
    std::uint32_t places = plays_[index] & kAnyPlay;
    for (int before = chosen - static_cast<int>(plays_[index] >> kReachShift) + kPlaysIn[places];
         before > 0; --before) {
        places &= places - 1;
    }
    const auto place = static_cast<std::size_t>(std::countr_zero(places));
    GameCard* card = hand[index];
    card->setIsStrength(false);
    // The target list keeps the room that the play phase lends it.
    SeatList targets = std::move(use.to);
    targets.clear();
    if (place < kMaxSeats) {
        targets.push_back(seats[place]);
    }
    use = {.card = card, .from = &seat, .to = std::move(targets)};
    return PlayChoice::Play;
}

CardAnswer RandomController::answerWithCards(GamePlayer& seat, const CardQuestion& question) {
    // The cards that suit are drawn in the room kept for them; the answer takes only those drawn.
    const std::uint64_t kinds = answeringKinds(seat, question);
    const CardList& hand = seat.getAllHandCards();
    std::size_t suiting = 0;
    // The hand is walked only when it holds a kind that suits, and each card is written to the
    // room, where the next overwrites it unless it suits.
    if ((seat.getHandKindBits() & kinds) != 0) {
        if (suiting_.size() < hand.size()) {
            suiting_.resize(hand.size());
        }
        GameCard** const room = suiting_.data();
        for (GameCard* card : hand) {
            room[suiting] = card;
            suiting += answersKinds(kinds, card->getCardDetailType()) ? 1 : 0;
        }
    }
    const int most = std::min(question.count, static_cast<int>(suiting));
    const int taken = drawInPlace({suiting_.data(), suiting}, random_.index(most + 1));
    if (taken == 0) {
        return {};
    }
    CardList given(suiting_.begin(), suiting_.begin() + taken);
    for (GameCard* card : given) {
        card->setIsStrength(false);
    }
    return {std::move(given)};
}

CardList RandomController::chooseDiscards(GamePlayer& seat, const DiscardQuestion& question) {
    const bool optional =
        question.reason == DiscardReasonLightning || question.reason == DiscardReasonRampage;
    if (optional && coin()) {
        return {};
    }
    const ChoiceQuestion zones{.owner = &seat, .equip = question.withEquipment, .judge = false};
    CardList pool = zones.offeredCards(answerRoom());
    if (question.needFull && static_cast<int>(pool.size()) < question.count) {
        // Empty, with its room for the asker to keep.
        pool.clear();
        return pool;
    }
    return sample(std::move(pool), question.count);
}

CardList RandomController::chooseCardsOf(GamePlayer&, const ChoiceQuestion& question) {
    return sample(question.offeredCards(), question.count);
}

GameCard* RandomController::pickShownCard(GamePlayer&, const CardList& shown) {
    return random_.pick(shown);
}

std::optional<SkillAnswer> RandomController::invokeSkill(GamePlayer& seat,
                                                         const SkillQuestion& question) {
    const SkillId id = question.skill->getSkillID();
    // Free cards are never turned down, as by a person.
    if (id == SkillGeneConnection || id == SkillRPGGeneConnectionSingle) {
        return SkillAnswer{.targets = {&seat}};
    }
    if (!coin()) {
        return std::nullopt;
    }
    SkillAnswer answer;
    // No card or one of the hand, drawn as `sample` would, without a copy of the hand.
    const CardList& hand = seat.getAllHandCards();
    if (random_.index(2) == 1 && !hand.empty()) {
        answer.cards.push_back(random_.pick(hand));
    }
    const TableSeats living = seat.getLocalGame().getAlivePlayers();
    if (coin() && !living.empty()) {
        answer.targets.push_back(living[static_cast<std::size_t>(random_.index(countOf(living)))]);
    }
    return answer;
}

} // namespace grumbleton
