#include "tools/sim/Policies.h"

#include "rules/cards/GameCard.h"
#include "rules/game/HumanController.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

/// As for the computer: with the piles nearly empty a card can come straight back to the hand.
constexpr int kMostPlaysPerTurn = 100;

static_assert(ANYCARD < 64, "a kind is a bit of a word");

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

/// How a kind is played: its use, counted again past `kKindUses` for a Bash by sub-type, and how
/// it is aimed. Every card of a hand is of a kind of the deck, with its kind's traits, or no kind
/// at all (`ANYCARD`), with the traits of none.
struct KindPlay {
    std::uint8_t use;
    std::uint8_t targeting;
};
const auto kPlayOfKind = [] {
    std::array<KindPlay, 64> plays{};
    for (std::size_t kind = 0; kind <= ANYCARD; ++kind) {
        const CardTraits traits =
            kind < ANYCARD ? traitsOf(static_cast<CARDDETAILTYPE>(kind)) : CardTraits{};
        plays[kind] = {
            .use = static_cast<std::uint8_t>(kUseOfKind[kind] +
                                             (traits.subType == CardSubTypeBash ? kKindUses : 0)),
            .targeting = static_cast<std::uint8_t>(static_cast<std::size_t>(traits.targeting) & 7),
        };
    }
    return plays;
}();

/// The kinds of any of those uses.
std::uint64_t kindsOfUses(std::initializer_list<int> uses) {
    std::uint64_t kinds = 0;
    for (std::size_t kind = 0; kind <= ANYCARD; ++kind) {
        kinds |= std::ranges::find(uses, kPlayOfKind[kind].use) != uses.end()
                     ? std::uint64_t{1} << kind
                     : 0;
    }
    return kinds;
}
/// The kinds played within a Bash's reach, and those within a Pickpocket's.
const std::uint64_t kBashReachKinds =
    kindsOfUses({kKindUses + kFreely, kKindUses + kWhenWounded, kKindUses + kPickpocketing});
const std::uint64_t kPickpocketReachKinds = kindsOfUses({kPickpocketing});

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

// Inline: each of its callers makes the list it draws from.
[[gnu::always_inline]] inline CardList RandomController::sample(CardList from, int count) {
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
    // of each seat in turn. A card's plays follow from its kind: they are found once for each
    // kind the hand holds, as bits of the places the card may name, and counted by the kind's
    // count in the hand.
    const LocalGame& game = seat.getLocalGame();
    const SeatList& seats = game.getAllPlayers();
    const CardList& hand = seat.getAllHandCards();
    const std::uint32_t living = game.livingPlaces();
    std::array<std::uint32_t, 8> aimed{};
    aimed.fill(kNoSeat);
    aimed[static_cast<std::size_t>(Targeting::AnswerOnly)] = 0;
    aimed[static_cast<std::size_t>(Targeting::OtherSeat)] = living & ~(1U << seat.getPlace());
    aimed[static_cast<std::size_t>(Targeting::AnySeat)] = living;
    // For each use of a kind, without a Bash and with one (by its sub-type): the places it keeps
    // of those aimed at, within its reach. A reach is worked out, over the living seats, only
    // when the hand holds a kind played within it; a Bash's is empty once the allowance is spent.
    const std::uint64_t kinds = seat.getHandKindBits();
    const std::uint32_t wounded = seat.isWounded() ? kAnyPlay : 0;
    const std::uint32_t bashReach =
        (kinds & kBashReachKinds) != 0 && seat.canSlashWithoutTrashIncludeWeapon()
            ? kNoSeat | seat.placesWithin(living, seat.getAttackRange())
            : 0;
    std::uint32_t pickpocketReach = kNoSeat;
    if ((kinds & kPickpocketReachKinds) != 0) {
        for (std::uint32_t near = seat.placesWithin(living, 1); near != 0; near &= near - 1) {
            const GamePlayer& target = *seats[static_cast<std::size_t>(std::countr_zero(near))];
            pickpocketReach |= target.isHaveCards() ? near & -near : 0;
        }
    }
    const std::array<std::uint32_t, 2 * kKindUses> kept{
        kAnyPlay, 0, wounded, pickpocketReach, bashReach, 0, wounded & bashReach, bashReach,
    };
    // Room for the plays of each kind held, written only for those.
    std::array<std::uint32_t, 64> playsOfKind;
    int count = 0;
    for (std::uint64_t left = kinds; left != 0; left &= left - 1) {
        const auto kind = static_cast<std::size_t>(std::countr_zero(left));
        const KindPlay how = kPlayOfKind[kind];
        const std::uint32_t plays = aimed[how.targeting] & kept[how.use];
        playsOfKind[kind] = plays;
        count += seat.getHandCardsCountforType(static_cast<CARDDETAILTYPE>(kind)) * kPlaysIn[plays];
    }
    int chosen = random_.index(count + 1);
    if (chosen == count) {
        return PlayChoice::EndPhase;
    }
    // The card is the first of the hand whose plays pass the chosen one, the seat its place among
    // the card's plays.
    std::size_t index = 0;
    std::uint32_t places = 0;
    for (;; ++index) {
        places = playsOfKind[hand[index]->getCardDetailType()];
        if (chosen < kPlaysIn[places]) {
            break;
        }
        chosen -= kPlaysIn[places];
    }
    for (; chosen > 0; --chosen) {
        places &= places - 1;
    }
    const auto place = static_cast<std::size_t>(std::countr_zero(places));
    GameCard* card = hand[index];
    card->setIsStrength(false);
    // A play as a new one, whose target list keeps the room that the play phase lends it.
    use.card = card;
    use.from = &seat;
    use.broadcast = true;
    use.apply = true;
    use.to.clear();
    if (place < kMaxSeats) {
        use.to.push_back(seats[place]);
    }
    return PlayChoice::Play;
}

CardAnswer RandomController::answerWithCards(GamePlayer& seat, const CardQuestion& question) {
    // The cards that suit are counted by kind, and how many to give drawn; only then is the hand
    // walked for them, into the room kept for them, each card written where the next overwrites
    // it unless it suits. The answer takes only those drawn.
    const std::uint64_t kinds = answeringKinds(seat, question) & seat.getHandKindBits();
    int suiting = 0;
    for (std::uint64_t left = kinds; left != 0; left &= left - 1) {
        suiting +=
            seat.getHandCardsCountforType(static_cast<CARDDETAILTYPE>(std::countr_zero(left)));
    }
    const int drawn = random_.index(std::min(question.count, suiting) + 1);
    if (drawn <= 0) {
        return {};
    }
    const CardList& hand = seat.getAllHandCards();
    if (suiting_.size() < hand.size()) {
        suiting_.resize(hand.size());
    }
    GameCard** const room = suiting_.data();
    std::size_t listed = 0;
    for (GameCard* card : hand) {
        room[listed] = card;
        listed += answersKinds(kinds, card->getCardDetailType()) ? 1 : 0;
    }
    const int taken = drawInPlace({room, listed}, drawn);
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
