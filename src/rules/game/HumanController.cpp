/*
 * Turns the replies of a human seat into moves the rules can carry out. Each question method waits
 * for an answer, checks that it has the expected form, and resolves the ids in it against the
 * seat's hand, the cards on offer or the living seats. The helpers return nothing as soon as one
 * id does not fit, so a reply is taken whole or not at all. What happens then depends on the
 * question: the seat passes, a random choice is made, or a discard is forced.
 */
#include "rules/game/HumanController.h"

#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/ViewAsSkill.h"

namespace grumbleton {
namespace {

using Purpose = CardQuestion::Purpose;

/// The distinct cards of `available` with those ids; nothing when one is missing.
std::optional<CardList> resolveCards(const IdList& ids, CardList available) {
    // `available` is a copy that shrinks with each match, so one card cannot be named twice: ids 7
    // and 7 fail when only one card 7 is held. An empty id list gives an empty card list, which is
    // not a failure.
    CardList cards;
    for (const CardId id : ids) {
        GameCard* card = findCard(available, id);
        if (card == nullptr) {
            return std::nullopt;
        }
        eraseFirst(available, card);
        cards.push_back(card);
    }
    return cards;
}

// One unknown or dead seat rejects the whole list. An empty list is valid, so callers that need a
// target must test for it.
std::optional<SeatList> resolveSeats(const LocalGame& game, const SeatNumberList& numbers) {
    SeatList seats;
    for (const int number : numbers) {
        GamePlayer* seat = game.findPlayerAsSeatNum(number);
        if (seat == nullptr || seat->isDead()) {
            return std::nullopt;
        }
        seats.push_back(seat);
    }
    return seats;
}

/// The targets of a play, without any that the card would not read; nothing when they do not suit.
std::optional<SeatList> resolveTargets(const GamePlayer& user, Targeting targeting,
                                       const CardUseGameObject& play) {
    std::optional<SeatList> targets = resolveSeats(user.getLocalGame(), play.targets);
    if (!targets || targets->size() > 1) {
        return std::nullopt;
    }
    // Where a target is required, an empty list refuses the play. With SeatWhenEnhanced the target
    // counts only if the play is enhanced: a plain play aimed at seat 3 goes ahead without a
    // target, and an enhanced one may also come without any.
    switch (targeting) {
    case Targeting::AnySeat:
        return targets->empty() ? std::nullopt : targets;
    case Targeting::OtherSeat:
        return targets->empty() || targets->front() == &user ? std::nullopt : targets;
    case Targeting::SeatWhenEnhanced:
        return play.strength ? *targets : SeatList{};
    default:
        return SeatList{};
    }
}

// Null both when the seat lacks the skill and when the skill it has is not a ViewAsSkill.
const ViewAsSkill* findViewAsSkill(const GamePlayer& seat, SkillId id) {
    return dynamic_cast<const ViewAsSkill*>(seat.findSkillByID(id));
}

bool takeSpecialCard(GamePlayer& seat, const IdList& ids) {
    const auto* skill =
        dynamic_cast<const PlayerCardHeapSkill*>(seat.findSkillByID(SkillPlayerCardHeap));
    return skill != nullptr && ids.size() == 1 && skill->takeSpecialCard(ids.front(), seat);
}

bool playCard(GamePlayer& seat, const CardUseGameObject& play, CardUseStruct& use) {
    const std::optional<CardList> cards = resolveCards(play.cards, seat.getAllHandCards());
    if (!cards || cards->size() != 1) {
        return false;
    }
    GameCard* card = cards->front();
    const std::optional<SeatList> targets = resolveTargets(seat, card->getTargeting(), play);
    if (!targets || card->getTargeting() == Targeting::AnswerOnly) {
        return false;
    }
    // Marked only once every check has passed, so a refused play leaves the card in hand as it
    // was.
    card->setIsStrength(play.strength);
    use = {.card = card, .from = &seat, .to = *targets};
    return true;
}

// Here the skill, not the cards, decides how many cards fit and what may be targeted. `use` is
// filled in even when no card could be made, so it may be read only after a true result.
bool playSkill(GamePlayer& seat, const CardUseGameObject& play, CardUseStruct& use) {
    const ViewAsSkill* skill = findViewAsSkill(seat, play.skill);
    const std::optional<CardList> cards = resolveCards(play.cards, seat.getAllHandCards());
    if (skill == nullptr || !cards || !skill->accepts(*cards)) {
        return false;
    }
    const std::optional<SeatList> targets = resolveTargets(seat, skill->getTargeting(), play);
    if (!targets) {
        return false;
    }
    GameCard* card = seat.makeSkillCard(play.skill, *cards, *targets, play.strength);
    use = {.card = card, .from = &seat, .to = *targets};
    return card != nullptr;
}

CardList answerThroughSkill(GamePlayer& seat, const CardQuestion& question,
                            const AskedPlayCardResultGameObject& answer, const CardList& cards) {
    const ViewAsSkill* skill = findViewAsSkill(seat, answer.skill);
    // A skill cannot answer a question that leaves the card kind open. Otherwise the kind it
    // produces must suit the question, whatever cards are put into it.
    if (skill == nullptr || question.kind == ANYCARD || !skill->accepts(cards) ||
        !answersQuestion(skill->getProducedKind(), seat, question)) {
        return {};
    }
    // A rescue is aimed at the seat the question comes from; other answers carry no target.
    const SeatList targets =
        question.purpose == Purpose::Rescue ? SeatList{question.from} : SeatList{};
    return {seat.makeSkillCard(answer.skill, cards, targets, answer.strength)};
}

/// The cards that the picks name; nothing when one names no card on offer.
std::optional<CardList> resolvePicks(const IdList& picks, const ChoiceQuestion& question) {
    GamePlayer& owner = *question.owner;
    // Shuffled before the offer is read, so that the position of a hidden card tells the chooser
    // nothing about it.
    owner.shuffleHand();
    CardList available = realCardsOf(question.offeredCards());
    const auto isInHand = [&](const GameCard* card) {
        return listContains(owner.getAllHandCards(), card);
    };
    CardList chosen;
    for (const CardId id : picks) {
        // A hidden pick takes the first hand card still available. A hand card named by its id
        // matches only if the hand was revealed, so a reply cannot pick out a card its player was
        // not shown.
        const auto found = std::ranges::find_if(available, [&](const GameCard* card) {
            if (id == PlayerCardChoseGameObject::kHiddenHandCard) {
                return isInHand(card);
            }
            return card->getCardID() == id && (question.handRevealed || !isInHand(card));
        });
        if (found == available.end()) {
            return std::nullopt;
        }
        chosen.push_back(*found);
        // Removing the card makes two hidden picks yield two different cards, and makes a third
        // fail when the hand held only two.
        available.erase(found);
    }
    return chosen;
}

/// The offered id that a NumberAnswer names, if it names one.
std::optional<std::uint16_t> offeredNumber(const Answer& answer, const IdList& offered) {
    // The number is looked up as it was received, and narrowed only once it is known to be an
    // offered id.
    const auto* number = std::get_if<NumberAnswer>(&answer);
    if (number == nullptr || !listContains(offered, number->value)) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(number->value);
}

/// A discard that the seat may refuse and take what comes instead.
bool isOptional(const DiscardQuestion& question) {
    return question.reason == DiscardReasonLightning || question.reason == DiscardReasonRampage;
}

bool isCancelled(const Answer& answer) {
    return std::holds_alternative<Cancelled>(answer);
}

} // namespace

// A bit set indexed by card kind. Subtracting the lowest bit from the one above the highest fills
// the range: for kinds 3 to 5, 64 - 8 = 56, which is bits 3, 4 and 5.
std::uint64_t bluffingKinds(const GamePlayer& seat) {
    const auto bit = [](CARDDETAILTYPE kind) { return std::uint64_t{1} << kind; };
    // Every equipment card, from Trash to the Companion Cube, with the rage skill.
    const std::uint64_t equipment = (bit(COMPANIONCUBE) << 1U) - bit(TRASH);
    return bit(BLUFF) | (seat.getRageSkillLevel(SkillHighPriestess) > 0 ? equipment : 0);
}

// Only the number 1 accepts; any other answer declines.
bool HumanController::acceptBuffs(GamePlayer& seat) {
    return offeredNumber(awaitAnswer(seat), {1}).has_value();
}

HeroId HumanController::chooseHero(GamePlayer& seat, const IdList& offered) {
    const std::optional<HeroId> hero = offeredNumber(awaitAnswer(seat), offered);
    return hero ? *hero : seat.getLocalGame().random().pick(offered);
}

// Unlike in chooseHero, the answer is a list, which must hold exactly one offered id. Anything
// else leads to a random hero.
HeroId HumanController::draftHero(GamePlayer& seat, const IdList& offered) {
    const Answer answer = awaitAnswer(seat);
    const auto* list = std::get_if<IDSArrayGameObject>(&answer);
    if (list != nullptr && list->ids.size() == 1 && listContains(offered, list->ids.front())) {
        return list->ids.front();
    }
    return seat.getLocalGame().random().pick(offered);
}

std::optional<SkillId> HumanController::chooseRageSkill(GamePlayer& seat, const IdList& offered) {
    const Answer answer = awaitAnswer(seat);
    // Cancelling is a real choice here and gives no skill, while an unusable answer still gets a
    // random one.
    if (isCancelled(answer)) {
        return std::nullopt;
    }
    const std::optional<SkillId> skill = offeredNumber(answer, offered);
    return skill ? *skill : seat.getLocalGame().random().pick(offered);
}

// Nothing means the seat cancelled; an empty list means its answer was unusable or named no cards.
// Callers can tell the two apart.
std::optional<CardList> HumanController::exchangeStartCards(GamePlayer& seat) {
    const Answer answer = awaitAnswer(seat);
    if (isCancelled(answer)) {
        return std::nullopt;
    }
    const auto* list = std::get_if<IDSArrayGameObject>(&answer);
    return list != nullptr ? resolveCards(list->ids, seat.getAllHandCards()).value_or(CardList{})
                           : CardList{};
}

PlayChoice HumanController::choosePlay(GamePlayer& seat, CardUseStruct& use) {
    const Answer answer = awaitAnswer(seat);
    const auto* play = std::get_if<CardUseGameObject>(&answer);
    if (play == nullptr) {
        return PlayChoice::EndPhase;
    }
    if (play->skill == SkillPlayerCardHeap) {
        return takeSpecialCard(seat, play->cards) ? PlayChoice::TookSpecialCard
                                                  : PlayChoice::EndPhase;
    }
    // Read as signed, so 0 and ids from 32768 up, such as 65535, which becomes -1, all mean a card
    // played without a skill.
    const bool plainCard = static_cast<std::int16_t>(play->skill) < 1;
    const bool played = plainCard ? playCard(seat, *play, use) : playSkill(seat, *play, use);
    return played ? PlayChoice::Play : PlayChoice::EndPhase;
}

CardAnswer HumanController::answerWithCards(GamePlayer& seat, const CardQuestion& question) {
    const Answer answer = awaitAnswer(seat);
    const auto* given = std::get_if<AskedPlayCardResultGameObject>(&answer);
    // A bluff must be answered with cards from the hand, so an answer through any skill counts as
    // none.
    if (given == nullptr || (question.purpose == Purpose::Bluff && given->skill != kNoSkill)) {
        return {};
    }
    if (given->skill == SkillPlayerCardHeap) {
        return {.tookSpecialCard = takeSpecialCard(seat, given->cards)};
    }
    const std::optional<CardList> cards = resolveCards(given->cards, seat.getAllHandCards());
    if (!cards) {
        return {};
    }
    if (given->skill != kNoSkill) {
        return {answerThroughSkill(seat, question, *given, *cards)};
    }
    const auto suits = [&](const GameCard* card) {
        return answersQuestion(card->getCardDetailType(), seat, question);
    };
    // Fewer cards than asked for are let through, even none, so the caller has to count what it
    // gets.
    if (countOf(*cards) > question.count || !std::ranges::all_of(*cards, suits)) {
        return {};
    }
    for (GameCard* card : *cards) {
        card->setIsStrength(given->strength);
    }
    return {*cards};
}

CardList HumanController::chooseDiscards(GamePlayer& seat, const DiscardQuestion& question) {
    const Answer answer = awaitAnswer(seat);
    // What a remote player may not decline: the discard that the time-out would make.
    const bool declinable = trust_ == AnswerTrust::Local || isOptional(question);
    if (isCancelled(answer) && declinable) {
        return {};
    }
    if (const auto* list = std::get_if<IDSArrayGameObject>(&answer)) {
        const ChoiceQuestion zones{.owner = &seat, .equip = question.withEquipment, .judge = false};
        const std::optional<CardList> cards = resolveCards(list->ids, zones.offeredCards());
        // An empty list is another way to decline, under the same condition as cancelling.
        // Otherwise the number must match exactly: two cards do not answer a demand for three.
        if (cards && ((cards->empty() && declinable) || countOf(*cards) == question.count)) {
            return *cards;
        }
    }
    // Without a usable answer nothing is given up to Lightning, whereas the other reasons, Rampage
    // included, fall through to the forced discard.
    if (question.reason == DiscardReasonLightning) {
        return {};
    }
    return seat.forceToDiscard(question.count, question.withEquipment);
}

CardList HumanController::chooseCardsOf(GamePlayer& seat, const ChoiceQuestion& question) {
    const Answer answer = awaitAnswer(seat);
    CardList offered = question.offeredCards();
    // With a single card on offer there is nothing to choose, so it is taken even if the seat
    // cancelled.
    if (offered.size() == 1) {
        return offered;
    }
    if (isCancelled(answer)) {
        return {};
    }
    const auto* picks = std::get_if<PlayerCardChoseGameObject>(&answer);
    if (picks != nullptr && countOf(picks->cards) <= question.count) {
        if (const std::optional<CardList> chosen = resolvePicks(picks->cards, question)) {
            return *chosen;
        }
    }
    // Too many picks, or one that does not fit, leads to a random selection of the full count.
    seat.getLocalGame().random().shuffle(offered);
    // Capped at what is on offer, because resizing beyond that would append null cards: with 2
    // offered and 3 asked for, 2 are returned.
    offered.resize(std::min(offered.size(), static_cast<std::size_t>(question.count)));
    return offered;
}

// The id is checked against the shown cards first, so the lookup finds a card whenever an id is
// present.
GameCard* HumanController::pickShownCard(GamePlayer& seat, const CardList& shown) {
    const std::optional<CardId> id = offeredNumber(awaitAnswer(seat), idsOf(shown));
    return id ? findCard(shown, *id) : seat.getLocalGame().random().pick(shown);
}

std::optional<SkillAnswer> HumanController::invokeSkill(GamePlayer& seat,
                                                        const SkillQuestion& question) {
    const Answer answer = awaitAnswer(seat);
    if (const auto* use = std::get_if<CardUseGameObject>(&answer)) {
        const std::optional<CardList> cards = resolveCards(use->cards, seat.getAllHandCards());
        const std::optional<SeatList> targets = resolveSeats(seat.getLocalGame(), use->targets);
        // Empty lists also resolve, so a skill can be used without cards or targets. If either
        // list fails, the answer counts as not using the skill.
        if (cards && targets) {
            return SkillAnswer{*cards, *targets};
        }
    }
    // Free cards are never turned down: without a choice they go to the holder.
    const SkillId id = question.skill->getSkillID();
    if (id == SkillGeneConnection || id == SkillRPGGeneConnectionSingle) {
        return SkillAnswer{.targets = {&seat}};
    }
    return std::nullopt;
}

} // namespace grumbleton
