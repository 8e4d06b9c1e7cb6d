/*
 * Translates the player's answers into the request telegrams a client sends, and received
 * telegrams back into answers. On the way out the answer's own type picks the request; on the way
 * in the telegram is tried against one request type after another until one fits. No state is kept
 * between calls. The values travel by position, and several requests order them differently from
 * their answers, so a field added to an answer has to be placed in both functions.
 */
#include "rules/hosts/AnswerRequests.h"

#include "base/Overloaded.h"
#include "net/GameRequests.h"
#include "net/RoomMessages.h"

namespace grumbleton {
namespace {

using namespace answers;

using Request = std::unique_ptr<TelegramBase>;

// Returns the base pointer whatever `Message` is, because std::visit demands one return type from
// all the lambdas below. The arguments reach the constructor in parentheses, where a number and a
// flag convert into each other silently, so a swapped pair may still compile.
template <class Message, class... Values>
Request make(Values&&... values) {
    return std::make_unique<Message>(std::forward<Values>(values)...);
}

} // namespace

Request requestFor(const PlayerAnswer& answer) {
    // A kind of answer without a lambda here stops the build, whereas answerFromRequest would just
    // give nothing for its request. The first two lambdas name their return type because a bare
    // nullptr would be deduced as std::nullptr_t.
    return std::visit(
        Overloaded{
            [](const AcceptBuffs&) -> Request { return nullptr; },
            [](const OperationOver&) -> Request { return nullptr; },
            [](const SelectHero& a) { return make<GameSelectHeroRequest>(a.hero); },
            [](const SelectHeroes& a) {
                return make<GamePlayerSelectedHeroWhenServerAskPlayerRequest>(a.heroes);
            },
            [](const PreselectHeroes1V1& a) {
                return make<GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest>(a.heroes);
            },
            [](const SelectRageSkill& a) { return make<GameSelectRageAbilityRequest>(a.skill); },
            [](const GiveUpCards& a) {
                return make<ClientSendSurpluseHandCardListInfoRequest>(a.cards);
            },
            [](const PlayCard& a) {
                // Card first and flag second, the reverse of the answer. Enhanced card 57 aimed at
                // seat 2 is {true, 57, {2}} as a PlayCard and goes out as (57, true, {2}).
                return make<GamePlayCardRepuest>(a.card, a.strength, a.targets);
            },
            [](const CastSkill& a) {
                return make<PlayerReleaseAbilityRequest>(a.skill, a.strength, a.targets, a.cards);
            },
            [](const PlayOnAsked& a) {
                return make<GamePlayerPlayCardWithPassivePlayCardPhaseRequest>(a.cards, a.strength);
            },
            [](const CastOnAsked& a) {
                return make<GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest>(
                    a.skill, a.strength, a.cards);
            },
            [](const CastPassive& a) {
                // The answer names no skill, so the receiver has to know which one it asked about.
                return make<GamePlayerReleasePassivePromptAbilityRequest>(a.strength, a.targets,
                                                                          a.cards);
            },
            [](const Discard& a) { return make<GamePlayDiscardCardIDRequest>(a.cards); },
            [](const PickCards& a) {
                return make<CurrentPlayerSelectOtherPlayerCardRequest>(a.picks);
            },
            [](const PickShownCard& a) { return make<CurrentPlayerSelectedAGCardRequest>(a.card); },
            [](const PickHiddenHandCards& a) {
                return make<GamePlayerSelectedCardNumberWhenServerAskPlayerRequest>(a.count);
            },
            [](const PickHandCardCount& a) {
                return make<GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest>(
                    a.count);
            },
            [](const Cancel&) { return make<GamePlayerClickCancelButtonRequest>(); },
            [](const Trusteeship& a) { return make<PlayerTrusteeshipRequest>(a.on); },
            [](const QuickChat& a) {
                // The answer holds the kind as a plain number and the request as an enum;
                // answerFromRequest casts it back to a byte.
                return make<PlayerChatSpecifiedInfoRequest>(
                    a.target, a.item, static_cast<ChatExpressionKind>(a.kind));
            },
            [](const ChatText& a) { return make<PlayerChatInputInfoRequest>(a.target, a.text); },
        },
        answer);
}

std::optional<PlayerAnswer> answerFromRequest(const TelegramBase& request) {
    if (const auto* m = request.as<GameSelectHeroRequest>()) {
        return SelectHero{m->heroID};
    }
    if (const auto* m = request.as<GamePlayerSelectedHeroWhenServerAskPlayerRequest>()) {
        return SelectHeroes{m->choices};
    }
    if (const auto* m = request.as<GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest>()) {
        return PreselectHeroes1V1{m->heroIDs};
    }
    if (const auto* m = request.as<GameSelectRageAbilityRequest>()) {
        return SelectRageSkill{m->rageSkillID};
    }
    if (const auto* m = request.as<ClientSendSurpluseHandCardListInfoRequest>()) {
        return GiveUpCards{m->cards};
    }
    if (const auto* m = request.as<GamePlayCardRepuest>()) {
        return PlayCard{m->strengthened, m->cardID, m->targets};
    }
    if (const auto* m = request.as<PlayerReleaseAbilityRequest>()) {
        return CastSkill{m->skillID, m->strengthened, m->targets, m->cards};
    }
    if (const auto* m = request.as<GamePlayerPlayCardWithPassivePlayCardPhaseRequest>()) {
        return PlayOnAsked{m->strengthened, m->cards};
    }
    if (const auto* m = request.as<GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest>()) {
        // Flag before skill here, but skill before flag in CastSkill, although both requests take
        // the skill first.
        return CastOnAsked{m->strengthened, m->skillID, m->cards};
    }
    if (const auto* m = request.as<GamePlayerReleasePassivePromptAbilityRequest>()) {
        return CastPassive{m->strengthened, m->targets, m->cards};
    }
    if (const auto* m = request.as<GamePlayDiscardCardIDRequest>()) {
        return Discard{m->cards};
    }
    if (const auto* m = request.as<CurrentPlayerSelectOtherPlayerCardRequest>()) {
        return PickCards{m->picks};
    }
    if (const auto* m = request.as<CurrentPlayerSelectedAGCardRequest>()) {
        return PickShownCard{m->cardID};
    }
    if (const auto* m = request.as<GamePlayerSelectedCardNumberWhenServerAskPlayerRequest>()) {
        // The request calls it an index, but it is the count that requestFor put in.
        return PickHiddenHandCards{m->index};
    }
    if (const auto* m =
            request.as<GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest>()) {
        return PickHandCardCount{m->handCardCount};
    }
    if (request.as<GamePlayerClickCancelButtonRequest>() != nullptr) {
        return Cancel{};
    }
    if (const auto* m = request.as<PlayerTrusteeshipRequest>()) {
        return Trusteeship{m->autoPlay};
    }
    if (const auto* m = request.as<PlayerChatSpecifiedInfoRequest>()) {
        return QuickChat{m->target, m->expressionID, static_cast<std::uint8_t>(m->kind)};
    }
    if (const auto* m = request.as<PlayerChatInputInfoRequest>()) {
        return ChatText{m->playerID, m->message};
    }
    // Reached by telegrams that are no answer at all. AcceptBuffs and OperationOver never come out
    // of this function, since they have no request to arrive in.
    return std::nullopt;
}

} // namespace grumbleton
