/*
 * Puts questions to a seat's controller and applies or returns what comes back. Where an answer is
 * wanted, expectAnswer comes before the prompt is broadcast, so that a quick reply is not wiped as
 * a stale one. A guide step that returns false ends the ask as if the seat had declined. Questions
 * for a card, a rescue and a Bluff all go through promptForCards, and the caller decides what
 * becomes of the cards.
 */
#include "rules/game/Asker.h"

#include "rules/ai/TrustAI.h"
#include "rules/cards/EquipCard.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

using Purpose = CardQuestion::Purpose;
using Guide = RPGGameTriggerEventType;

// Decides whether a Bluff prompt is worth opening. With the High Priestess at any level, equipment
// in the hand will do as well as a real Bluff.
bool canBluff(const GamePlayer& seat) {
    return seat.getHandCardsCountforType(BLUFF) > 0 ||
           (seat.getRageSkillLevel(SkillHighPriestess) > 0 && seat.holdsEquipmentInHand());
}

} // namespace

// Counts just the zones that the question opens. offeredCards reserves by this number and
// askForCardChosen limits the request with it, so the three must agree on what is offered.
int ChoiceQuestion::offeredCount() const {
    return (hand ? owner->getHandCardsCount() : 0) + (equip ? owner->getEquipCount() : 0) +
           (judge ? countOf(owner->getBuffList()) : 0);
}

// Takes over the storage of the list passed in and drops its contents, so a caller can reuse one
// buffer. The order is hand, equipment by slot, then judge zone.
CardList ChoiceQuestion::offeredCards(CardList room) const {
    CardList cards = std::move(room);
    cards.clear();
    cards.reserve(static_cast<std::size_t>(offeredCount()));
    if (hand) {
        cards.assign(owner->getAllHandCards().begin(), owner->getAllHandCards().end());
    }
    if (equip) {
        for (int slot = 0; slot < kEquipSlotCount; ++slot) {
            // An empty slot gives null and is left out, so the list never holds a null for
            // equipment.
            if (EquipCard* card = owner->getEquipment(static_cast<EquipSlot>(slot))) {
                cards.push_back(card);
            }
        }
    }
    if (judge) {
        std::ranges::copy(owner->getBuffList(), std::back_inserter(cards));
    }
    return cards;
}

PlayChoice Asker::askPlayerPlayCard(GamePlayer& seat, CardUseStruct& use) {
    game_.broadcaster().broadcastClearCenterDeck();
    // The script gets two chances to end the phase: here before the seat is prompted, and again
    // once the prompt is out.
    if (!game_.guideStep(Guide::BeforePlayAsked, seat)) {
        return PlayChoice::EndPhase;
    }
    seat.getController().expectAnswer();
    game_.broadcaster().broadcastPlayerEnterPhase(seat, GamePhasePlay);
    if (!game_.guideStep(Guide::PlayAsked, seat)) {
        return PlayChoice::EndPhase;
    }
    return seat.getController().choosePlay(seat, use);
}

CardAnswer Asker::promptForCards(GamePlayer& seat, const CardQuestion& question, BluffCause cause) {
    const bool rescue = question.purpose == Purpose::Rescue;
    if (!game_.guideStep(rescue ? Guide::RescueAsked : Guide::CardAsked, seat)) {
        return {};
    }
    seat.getController().expectAnswer();
    game_.broadcaster().broadcastPlayerNeedPlaySomeTypeCard(seat, question.kind, cause,
                                                            question.count);
    // A rescue raises CardAsked here, so it is raised again each time the prompt is repeated.
    // askForCard raises it once, before its first prompt, and a Bluff does not raise it at all.
    if (rescue) {
        CardAskedDataObject asked{&seat, question.from, BEER};
        game_.trigger(TriggerEvent::CardAsked, &seat, &asked);
    }
    // One answer object, returned in place: an answer after the end of the game is dropped.
    CardAnswer answer = seat.getController().answerWithCards(seat, question);
    if (game_.getIsGameFinished()) {
        answer = CardAnswer{};
    }
    return answer;
}

CardList Asker::askForCard(CARDDETAILTYPE kind, GamePlayer& from, GamePlayer& asked,
                           GameCard* cause, int count) {
    CardAskedDataObject record{&from, &asked, kind,
                               cause != nullptr ? cause->getCardDetailType() : ANYCARD};
    if (game_.trigger(TriggerEvent::CardAsked, &asked, &record)) {
        // The placeholder makes the list non-empty, so the caller sees the demand as met although
        // no card left the hand.
        return game_.getIsGameFinished() ? CardList{} : CardList{game_.piles().placeholder()};
    }
    // Fetching a special card repeats the prompt, but gives armour no second chance.
    const CardQuestion question{Purpose::Respond, kind, &from, cause, count};
    CardAnswer answer = promptForCards(asked, question, BluffCauseNone);
    while (answer.tookSpecialCard) {
        answer = promptForCards(asked, question, BluffCauseNone);
    }

    // Each card is reported on its own while it is still in the hand; two cards given raise
    // CardResponded twice.
    for (GameCard* card : answer.cards) {
        ResponsedStruct response{cause, card, &from};
        game_.trigger(TriggerEvent::CardResponded, &asked, &response);
    }
    // The list is a member of a local object, which a plain return would copy; the move avoids
    // that.
    return std::move(answer.cards);
}

GameCard* Asker::askForSinglePeach(GamePlayer& asked, GamePlayer& dying) {
    const CardQuestion question{Purpose::Rescue, BEER, &dying};
    CardAnswer answer = promptForCards(asked, question, BluffCauseNone);
    while (answer.tookSpecialCard) {
        answer = promptForCards(asked, question, BluffCauseNone);
    }
    // A rescue uses one card at a time, so only the first is taken.
    return answer.cards.empty() ? nullptr : answer.cards.front();
}

bool Asker::askForBluff(const CardEffectStruct& effect, BluffCause cause) {
    GamePlayer& asked = *effect.to;
    if (!canBluff(asked)) {
        return false;
    }
    const CardAnswer answer =
        promptForCards(asked, {Purpose::Bluff, BLUFF, effect.from, effect.card}, cause);
    if (answer.cards.empty()) {
        return false;
    }
    GameCard& bluff = *answer.cards.front();
    // Read before playBluff, which spends the card. An enhanced Bluff also brings the cancelled
    // card into the hand of the seat that played it.
    const bool enhanced = bluff.getIsStrength();
    playBluff(bluff, asked);
    if (enhanced) {
        keepBluffedCard(*effect.card, asked);
    }
    return true;
}

// Plays the Bluff with the seat as both user and target. Equipment takes a detour: the cast is
// announced and the card thrown here, and the use still goes to the resolver but with broadcast
// and apply switched off, so that the card is not shown or applied a second time.
void Asker::playBluff(GameCard& bluff, GamePlayer& seat) {
    KeptList<SeatList, CardUseStruct> targets;
    targets.push_back(&seat);
    CardUseStruct use{.card = &bluff, .from = &seat, .to = std::move(targets)};
    if (bluff.getCardType() == CardTypeEquipment) {
        // The High Priestess passes a weapon or armour off as a Bluff.
        const GameSkill& skill = *seat.getRageSkill();
        game_.getGameStatData().AddPlayerRageAbilityCount(seat);
        game_.broadcaster().broadcastPlayerCastedAbility(seat, skill, {&bluff}, {&seat});
        use.broadcast = false;
        use.apply = false;
        if (skill.isEnhanced()) {
            seat.drawCards(1);
        }
        game_.piles().throwCard(&bluff, seat);
    }
    game_.resolver().useCard(use);
    // The target list was moved into the use; swapping it back returns its storage to the kept
    // list.
    targets.swap(use.to);
}

void Asker::keepBluffedCard(GameCard& card, GamePlayer& seat) {
    const RealCards real = realCardsOf(&card);
    // A virtual card with nothing real under it leaves nothing to keep.
    if (real.empty()) {
        return;
    }
    // A delayed card still lying on the seat comes from the judge zone, everything else from the
    // table. Only the first real card is kept, even if the effect was made of several, and nothing
    // is announced if it could not be taken back.
    if (card.getCardSubType() == CardSubTypeDelayed && seat.removeOneBuff(&card)) {
        seat.addOneHandCard(real.front());
        game_.broadcaster().broadcastSelfPlayerDrawCardsForLocation(seat, {real.front()},
                                                                    ListTypeJudgeZone);
    } else if (game_.piles().takeBackToHand(real.front(), seat)) {
        game_.broadcaster().broadcastSelfPlayerDrawCardsForLocation(seat, {real.front()},
                                                                    ListTypeTable);
    }
}

bool Asker::askForDiscard(GamePlayer& seat, const DiscardQuestion& question) {
    seat.getController().expectAnswer();
    game_.broadcaster().askPlayerToDiscardCards(seat, question.count, question.reason);
    ArrayGameObject discards{seat.getController().chooseDiscards(seat, question)};
    const bool discarded = !discards.cards.empty() && !game_.getIsGameFinished();
    if (discarded) {
        // The trigger gets the object itself, and what it holds afterwards is what gets thrown.
        game_.trigger(TriggerEvent::CardsDiscarding, &seat, &discards);
        game_.piles().throwAndShow(discards.cards, seat);
    }
    keepAnswerRoom(discards.cards);
    return discarded;
}

GameCard* Asker::askForAG(GamePlayer& seat, const CardList& shown, bool takeLast) {
    if (shown.empty()) {
        return nullptr;
    }
    // With takeLast and one card left, no answer is expected: the table sees a pause of one second
    // and the card is taken. Without takeLast, the seat is asked even about a single card.
    const bool noChoice = takeLast && shown.size() == 1;
    if (!noChoice) {
        seat.getController().expectAnswer();
    }
    game_.broadcaster().broadcastPlayerBeginChooseCardForAG(seat);
    if (!game_.guideStep(Guide::SharedPickAsked, seat)) {
        return nullptr;
    }
    GameCard* card = shown.front();
    if (noChoice) {
        game_.wait(1.0f);
    } else {
        card = seat.getController().pickShownCard(seat, shown);
    }
    game_.getTrustAi().recordPlayerCardFlag(seat, card->objectName());
    game_.broadcaster().broadcastPlayerSelectOneCardForAG(seat, *card);
    return card;
}

std::optional<SkillAnswer> Asker::askForSkillInvoke(GamePlayer& seat,
                                                    const SkillQuestion& question) {
    seat.getController().expectAnswer();
    game_.broadcaster().askPlayerToUseAbility(seat, question.skill->getSkillID());
    if (!game_.guideStep(Guide::SkillAsked, seat)) {
        return std::nullopt;
    }
    std::optional<SkillAnswer> answer = seat.getController().invokeSkill(seat, question);
    // An answer that arrives once the game is over counts as a refusal.
    if (game_.getIsGameFinished()) {
        return std::nullopt;
    }
    return answer;
}

CardList Asker::askForCardChosen(GamePlayer& chooser, ChoiceQuestion question) {
    // Asks for no more than there is: with three wanted, two cards in the hand and no other zone
    // open, the count becomes two. At zero the chooser is not disturbed.
    question.count = std::min(question.count, question.offeredCount());
    if (question.count < 1) {
        return {};
    }
    chooser.getController().expectAnswer();
    // A computer seat needs neither prompt nor guide step and goes straight to its controller.
    if (!chooser.isAI()) {
        game_.broadcaster().askPlayerToSelectOtherPlayerCards(chooser, question);
        if (!game_.guideStep(Guide::CardChoiceAsked, chooser)) {
            return {};
        }
    }
    CardList chosen = chooser.getController().chooseCardsOf(chooser, question);
    if (game_.getIsGameFinished()) {
        return {};
    }
    return chosen;
}

} // namespace grumbleton
