#include "tools/sim/Policies.h"

#include "rules/cards/GameCard.h"
#include "rules/game/HumanController.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

/// As for the computer: with the piles nearly empty a card can come straight back to the hand.
constexpr int kMostPlaysPerTurn = 100;

bool isAnswerOnly(CARDDETAILTYPE kind) {
    return kind == DODGE || kind == SENIORDODGE || kind == BLUFF;
}

bool isPickpocket(CARDDETAILTYPE kind) {
    return kind == PICKPOCKET || kind == CHEATCARD_PICKPOCKET;
}

/// Whether `seat` may name each other seat with a Bash or a Pickpocket in the play phase, worked
/// out once for all the cards of the hand, and for a seat only when a card asks.
class Reach {
public:
    explicit Reach(const GamePlayer& seat) : seat_(seat) {}

    /// Whether `seat` may name `target` with `card`.
    bool allows(const GameCard& card, const GamePlayer& target) {
        if (isBash(&card)) {
            return known(bash_, target, [&] { return seat_.inMyAttackRange(target); });
        }
        if (isPickpocket(card.getCardDetailType())) {
            return known(pickpocket_, target,
                         [&] { return seat_.distanceTo(target) <= 1 && target.isHaveCards(); });
        }
        return true;
    }

private:
    using Known = std::array<std::int8_t, kMaxSeats>;

    template <typename Work>
    static bool known(Known& answers, const GamePlayer& target, Work&& work) {
        std::int8_t& answer = answers[static_cast<std::size_t>(target.getPlace())];
        if (answer < 0) {
            answer = work() ? 1 : 0;
        }
        return answer == 1;
    }

    const GamePlayer& seat_;
    Known bash_ = filled();
    Known pickpocket_ = filled();

    static Known filled() {
        Known unknown{};
        unknown.fill(-1);
        return unknown;
    }
};

} // namespace

// Inline: most answers draw from no card at all.
[[gnu::always_inline]] inline int RandomController::drawInPlace(CardList& from, int count) {
    const int taken = std::max(std::min(count, static_cast<int>(from.size())), 0);
    for (int index = 0; index < taken; ++index) {
        const int other = index + random_.index(static_cast<int>(from.size()) - index);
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
    const LocalGame& game = seat.getLocalGame();
    const bool bashAllowed = seat.canSlashWithoutTrashIncludeWeapon();
    Reach reach(seat);
    // Each card makes one play, or one for each seat at most: the room is made before the walk,
    // which then writes without a test of it.
    const CardList& hand = seat.getAllHandCards();
    const std::size_t most = hand.size() * std::max<std::size_t>(game.getAllPlayers().size(), 1);
    if (plays_.size() < most) {
        plays_.resize(most);
    }
    Play* next = plays_.data();
    for (GameCard* card : hand) {
        const CARDDETAILTYPE kind = card->getCardDetailType();
        if (isAnswerOnly(kind) || (kind == BEER && !seat.isWounded()) ||
            (isBash(card) && !bashAllowed)) {
            continue;
        }
        switch (card->getTargeting()) {
        case Targeting::AnswerOnly:
            break;
        case Targeting::OtherSeat:
        case Targeting::AnySeat:
            for (GamePlayer* target : game.getAllPlayers()) {
                const bool other = target != &seat || card->getTargeting() == Targeting::AnySeat;
                if (target->isAlive() && other && reach.allows(*card, *target)) {
                    *next++ = {card, target};
                }
            }
            break;
        default:
            *next++ = {card, nullptr};
            break;
        }
    }
    const int count = static_cast<int>(next - plays_.data());
    const int chosen = random_.index(count + 1);
    if (chosen == count) {
        return PlayChoice::EndPhase;
    }
    const Play play = plays_[static_cast<std::size_t>(chosen)];
    play.card->setIsStrength(false);
    // The target list keeps the room that the play phase lends it.
    SeatList targets = std::move(use.to);
    targets.clear();
    if (play.target != nullptr) {
        targets.push_back(play.target);
    }
    use = {.card = play.card, .from = &seat, .to = std::move(targets)};
    return PlayChoice::Play;
}

CardAnswer RandomController::answerWithCards(GamePlayer& seat, const CardQuestion& question) {
    // The cards that suit are drawn in the room kept for them; the answer takes only those drawn.
    suiting_.clear();
    const std::uint64_t kinds = answeringKinds(seat, question);
    // The hand is walked only when it holds a kind that suits.
    if ((seat.getHandKindBits() & kinds) != 0) {
        for (GameCard* card : seat.getAllHandCards()) {
            if (answersKinds(kinds, card->getCardDetailType())) {
                suiting_.push_back(card);
            }
        }
    }
    const int most = std::min(question.count, static_cast<int>(suiting_.size()));
    const int taken = drawInPlace(suiting_, random_.index(most + 1));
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
