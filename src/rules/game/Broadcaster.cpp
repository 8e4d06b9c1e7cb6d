/*
 * Turns events at the table into messages for the sink and adds the pauses that let a viewer
 * follow them. A message goes out only if there is a sink, its type is wanted and the game is
 * still running; methods that would have to gather lists check this first, to save the work. The
 * audience of a message sets who receives it and, separately, who may see its secret part. Many
 * pauses hold whether or not the message is heard, so they belong to the pace of the game and not
 * to the message.
 */
#include "rules/game/Broadcaster.h"

#include "net/GameEventMessages.h"
#include "net/GameSetupMessages.h"
#include "net/LocalMessages.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

constexpr float kDrawPause = 0.5f;

// Keeps the low eight bits, so values have to fit 0 to 255; 256 would go out as 0.
std::uint8_t byteOf(int value) {
    return static_cast<std::uint8_t>(value);
}

std::uint8_t numberOf(const GamePlayer& seat) {
    return byteOf(seat.getSeatNum());
}

// Lets callers pass a seat that may be missing; null becomes kNoSeatNumber.
std::uint8_t numberOf(const GamePlayer* seat) {
    return seat != nullptr ? numberOf(*seat) : kNoSeatNumber;
}

ArrayList<std::uint8_t> numbersOf(std::span<GamePlayer* const> seats) {
    std::vector<std::uint8_t> numbers;
    numbers.reserve(seats.size());
    for (const GamePlayer* seat : seats) {
        numbers.push_back(numberOf(seat));
    }
    return numbers;
}

// A set with the one seat in it. Its complement, as used for draws, means everyone else.
SeatSet only(const GamePlayer& seat) {
    return SeatSet().set(numberOf(seat));
}

GamePlayerSelectedHeroGotResponse::GameOtherPlayerSelectHeroInfo heroOf(const GamePlayer& seat) {
    return {numberOf(seat),
            seat.getHeroID(),
            seat.getGeneral().getGeneralSkinID(),
            byteOf(seat.getMaxHP()),
            byteOf(seat.getHeroLevel()),
            seat.getHeroBottomFrameEnumValue()};
}

using Draft = BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse;

Draft::SinglePlayerCandidateHeroInfo candidatesOf(const GamePlayer& seat, const IdList& heroes) {
    Draft::SinglePlayerCandidateHeroInfo side{.seat = numberOf(seat)};
    for (const HeroId hero : heroes) {
        // A locked hero keeps its place in the list but gives away no id; only level 1 is filled
        // in.
        if (hero == kLockedHero) {
            side.candidates.add({.level = 1});
        } else {
            // A computer seat's heroes count as level 1, without a look at a hero profile.
            side.candidates.add(
                {hero, byteOf(seat.isAI() ? 1 : seat.getHeroProfile(hero).level), true});
        }
    }
    return side;
}

} // namespace

// The one gate for outgoing messages. Since it closes when the game is finished, a result has to
// be broadcast before the game is marked as over.
template <typename Message>
bool Broadcaster::heard() const {
    return sink_ && wanted(Message::kType) && !game_.getIsGameFinished();
}

template <typename Message>
void Broadcaster::post(Message message, const Audience& audience) {
    // Checks again even if the caller did, so a method with a cheap message can call post
    // directly.
    if (heard<Message>()) {
        sink_->post(std::make_unique<Message>(std::move(message)), audience);
    }
}

// Takes plain fields and builds the message only after the check, straight on the heap. Use it for
// messages to everyone, as it has no way to name an audience.
template <typename Message, typename... Fields>
void Broadcaster::postNew(Fields... fields) {
    if (heard<Message>()) {
        sendNew<Message>(fields...);
    }
}

// Makes no check of its own and uses the sink at once, so it may only be called after heard() has
// returned true.
template <typename Message, typename... Fields>
void Broadcaster::sendNew(Fields... fields) {
    sink_->post(std::make_unique<Message>(fields...), Audience{});
}

// Sends to one seat alone, which is also the only one to see the secret part. For a computer seat
// nothing is sent.
template <typename Message>
void Broadcaster::postTo(const GamePlayer& seat, Message message) {
    if (!seat.isAI() && heard<Message>()) {
        post(std::move(message), {only(seat), only(seat)});
    }
}

void Broadcaster::broadcastGameStart() {
    if (!heard<GameStartGotResponse>()) {
        return;
    }
    GameStartGotResponse message;
    for (const GamePlayer* seat : game_.getAllPlayers()) {
        const auto hosted = game_.environment().playerIds.find(seat->getSeatNum());
        const bool known = hosted != game_.environment().playerIds.end();
        // A computer seat gets the shared computer id, a seat listed by the environment its own
        // player id, and any other person the local one.
        message.players.add({seat->isAI() ? kComputerPlayerId
                             : known      ? hosted->second
                                          : kLocalHumanPlayerId,
                             numberOf(seat)});
    }
    post(std::move(message));
}

void Broadcaster::broadcastRoles() {
    // Leaving here also skips the three seconds for looking at the roles, so a game that nobody
    // watches does not stand still.
    if (!heard<GameRolesGotResponse>()) {
        return;
    }
    GameRolesGotResponse message;
    for (const GamePlayer* seat : game_.getAllPlayers()) {
        message.roles.add({numberOf(seat), seat->getRole(), game_.isRoleShown(*seat)});
    }
    post(std::move(message));
    game_.wait(3.0f);
}

void Broadcaster::broadcardGameBuffListResponse(const IdList& positions) {
    if (!heard<BroadcardBuffListResponse>()) {
        return;
    }
    post(BroadcardBuffListResponse(positions));
}

void Broadcaster::broadcastHeroSelectList(const GamePlayer& seat, const IdList& heroes) {
    if (seat.isAI() || !heard<GameHerosGotResponse>()) {
        return;
    }
    GameHerosGotResponse message;
    for (const HeroId hero : heroes) {
        // A locked hero is sent as id 0 and marked as not offered, so the list keeps its length
        // and positions.
        const bool offered = hero != kLockedHero;
        message.heroes.add({offered ? hero : HeroId{0}, offered});
    }
    postTo(seat, std::move(message));
}

void Broadcaster::broadcastAskPlayerSelectGeneral(const GamePlayer& seat) {
    post(ServerAskClientCertainPlayerSelectHeroResponse(numberOf(seat)));
}

void Broadcaster::broadcastBossSelectedHero(const GamePlayer& seat) {
    post(GameBossSelectedHeroGotResponse(heroOf(seat)));
    game_.wait(0.5f);
}

void Broadcaster::broadcastHeroes(bool withLord) {
    if (!heard<GamePlayerSelectedHeroGotResponse>()) {
        return;
    }
    GamePlayerSelectedHeroGotResponse message;
    for (const GamePlayer* seat : game_.getAllPlayers()) {
        // Without the lord the message covers the other seats only.
        // broadcastOtherPlayerSelectedHero uses that form and broadcastAllPlayerSelectedHero the
        // full one.
        if (withLord || seat->getRole() != GameRoleLord) {
            message.heroes.add(heroOf(*seat));
        }
    }
    post(std::move(message));
}

void Broadcaster::broadcastOtherPlayerSelectedHero() {
    broadcastHeroes(false);
    game_.wait(1.0f);
}

void Broadcaster::broadcastAllPlayerSelectedHero() {
    broadcastHeroes(true);
}

void Broadcaster::broadcastRageSkillSelectList(const GamePlayer& seat,
                                               const RageSkillOptions& options) {
    postTo(seat, GameSelectRageAbilityGotResponse(options));
}

void Broadcaster::broadcastAllPlayersSelectedRageSkills() {
    if (!heard<AllPlayerSelectedAbilityIDResponse>()) {
        return;
    }
    AllPlayerSelectedAbilityIDResponse message;
    for (const GamePlayer* seat : game_.getAllPlayers()) {
        // A seat may have no rage skill. It is still listed, with skill id 0 and not enhanced,
        // because its rage values are needed as well.
        const GameSkill* skill = seat->getRageSkill();
        message.rageSkills.add({numberOf(seat), skill != nullptr ? skill->getSkillID() : SkillId{0},
                                byteOf(seat->getCurrentRage()), byteOf(seat->getMaxRage()),
                                byteOf(skill != nullptr && skill->isEnhanced() ? 1 : 0)});
    }
    post(std::move(message));
}

// Builds a separate message for each viewer, with the ids of the viewer's own hand and only the
// sizes of the others.
void Broadcaster::broadcastAllPlayerDrawCardsAfterStart(bool exchange,
                                                        std::span<GamePlayer* const> seats) {
    if (!heard<AllPlayerDispatchedHandcardIDGotResponse>()) {
        return;
    }
    for (const GamePlayer* viewer : seats) {
        AllPlayerDispatchedHandcardIDGotResponse message(exchange, idsOf(viewer->getAllHandCards()),
                                                         {});
        for (const GamePlayer* seat : game_.getAllPlayers()) {
            // Only seats dealt with in this call are counted: for seats 1 and 3, the message to
            // seat 1 holds the hand size of seat 3 and no other.
            if (seat != viewer && listContains(seats, seat)) {
                message.handSizes.add({numberOf(seat), byteOf(seat->getHandCardsCount())});
            }
        }
        postTo(*viewer, std::move(message));
    }
}

void Broadcaster::broadcardclientsurplusedhandcardlist(const GamePlayer& seat) {
    if (!heard<ServerSendClientSurplusedHandCardListInfoResponse>()) {
        return;
    }
    // Everyone receives the message, but the ids of the remaining cards are secret to all but
    // their owner.
    post(ServerSendClientSurplusedHandCardListInfoResponse(numberOf(seat),
                                                           idsOf(seat.getAllHandCards())),
         {.secretViewers = only(seat)});
}

void Broadcaster::broadcastPreSelectHeroListFor1V1(const GamePlayer& first,
                                                   const IdList& firstHeroes,
                                                   const GamePlayer& second,
                                                   const IdList& secondHeroes) {
    post(Draft({candidatesOf(first, firstHeroes), candidatesOf(second, secondHeroes)}));
}

void Broadcaster::broadcastPlayerPreSelectHeroInfoFor1V1(const GamePlayer& seat,
                                                         const IdList& heroes, int count) {
    post(BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse(
        numberOf(seat), heroes, byteOf(count)));
}

void Broadcaster::broadcastPlayerSelectedPreHeroFor1V1(const GamePlayer& seat,
                                                       const IdList& heroes) {
    post(BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse(numberOf(seat), heroes));
}

void Broadcaster::sendPlayerEnterPhase(const GamePlayer& seat, GamePhase phase) {
    postNew<PlayerEnterCertainStageResponse>(numberOf(seat), phase);
}

// Splits a draw into two messages: the drawer gets the card ids, everyone else just the number of
// cards.
void Broadcaster::broadcastPlayerDrawCards(const GamePlayer& seat,
                                           std::span<GameCard* const> cards) {
    if (!seat.isAI() && heard<SelfPlayerGotCardIDResponse>()) {
        postTo(seat, SelfPlayerGotCardIDResponse(idsOf(cards)));
    }
    // Whether another person sees the draw is asked only of a message that is heard.
    const auto watched = [&] {
        return std::ranges::any_of(game_.getAllPlayers(), [&](const GamePlayer* other) {
            return other != &seat && !other->isAI();
        });
    };
    // The second message needs a person to read it. If the only person draws two cards against
    // computers, just the first message is sent; if a computer draws two, just the second, with
    // the count 2.
    if (heard<OtherPlayerGotCardIDResponse>() && (seat.isAI() || watched())) {
        post(OtherPlayerGotCardIDResponse(numberOf(seat), byteOf(static_cast<int>(cards.size()))),
             {~only(seat)});
    }
    game_.wait(kDrawPause);
}

void Broadcaster::broadcastSelfPlayerDrawCardsForLocation(const GamePlayer& seat,
                                                          const CardList& cards,
                                                          ListType location) {
    if (heard<ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse>()) {
        post(ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse(location, numberOf(seat),
                                                                          idsOf(cards)));
    }
    // The pause comes even if nobody hears the message, as it does after an ordinary draw.
    game_.wait(kDrawPause);
}

void Broadcaster::broadcastDrawCardsFromPlayer(const GamePlayer& from, const GamePlayer& to,
                                               std::span<GameCard* const> cards, bool inView) {
    if (!heard<BroadcardPlayerGotCardFromOtherPlayerResponse>()) {
        return;
    }
    Audience audience;
    // In view, the default audience applies. Otherwise only giver and receiver may see which cards
    // changed hands.
    if (!inView) {
        audience.secretViewers = only(from) | only(to);
    }
    post(BroadcardPlayerGotCardFromOtherPlayerResponse(numberOf(from), numberOf(to), idsOf(cards)),
         audience);
}

// The seat may be null, for cards that no seat discards; the message then carries kNoSeatNumber.
void Broadcaster::sendPlayerDiscards(const GamePlayer* seat, std::span<GameCard* const> cards) {
    if (!heard<GameSpecifiedPlayerDiscardCardIDGotResponse>()) {
        return;
    }
    post(GameSpecifiedPlayerDiscardCardIDGotResponse(numberOf(seat), idsOf(cards)));
}

void Broadcaster::sendPlayerPlayedCard(const GamePlayer& seat, std::span<GameCard* const> cards,
                                       std::span<GamePlayer* const> targets, bool strength) {
    if (!heard<GameSpecifiedPlayerPlayCardResponse>()) {
        return;
    }
    post(GameSpecifiedPlayerPlayCardResponse(numberOf(seat), numbersOf(targets), idsOf(cards),
                                             strength));
}

void Broadcaster::sendPlayerCastedAbility(const GamePlayer& seat, const GameSkill& skill,
                                          std::span<GameCard* const> cards,
                                          std::span<GamePlayer* const> targets, bool strength) {
    if (!heard<GameSpecifiedPlayerReleaseAbilityGotResponse>()) {
        return;
    }
    Audience audience;
    // These two pass their cards from hand to hand, face down.
    if (skill.getSkillID() == SkillTactician || skill.getSkillID() == SkillTheElder) {
        // The caster and the first target may see the cards. Without a target the set shrinks to
        // the caster, which also avoids reading the front of an empty list.
        audience.secretViewers = only(seat) | only(targets.empty() ? seat : *targets.front());
    }
    post(GameSpecifiedPlayerReleaseAbilityGotResponse(numberOf(seat), skill.getSkillID(),
                                                      numbersOf(targets), idsOf(cards), strength),
         audience);
}

// Needs both the reason and the turned card to be set, so it can only be called once a card has
// been turned.
void Broadcaster::broadcastPlayerJudegeCardInfo(const JudgeStruct& judge) {
    const bool forSkill = judge.reason->isVirtualCard();
    post(SpecifiedPlayerJudgeCardGotResponse(
        numberOf(judge.who), forSkill ? judge.reason->getAbilityID() : judge.reason->getCardID(),
        judge.card->getCardID(), forSkill));
}

// Leaves the turned card on view for two seconds before giving the verdict, then waits another
// 0.75, so a judgement takes 2.75 seconds in all. The type says whether the id is that of a skill
// or a card.
void Broadcaster::broadcastJudgeResult(const GamePlayer& seat, JudgeType type, std::uint16_t id,
                                       bool good) {
    game_.wait(2.0f);
    post(SpecifiedPlayerJudgeCardResultGotResponse(numberOf(seat), type, id, good));
    game_.wait(0.75f);
}

void Broadcaster::broadcastPlayerJudgeAbilityResult(const GamePlayer& seat, SkillId skill,
                                                    bool good) {
    broadcastJudgeResult(seat, JudgeTypeSkill, skill, good);
}

void Broadcaster::broadcastPlayerJudgeCardResult(const GamePlayer& seat, CardId card, bool good) {
    broadcastJudgeResult(seat, JudgeTypeCard, card, good);
}

// While the turn count is still 0, changes to health and rage pass without a pause, so setting up
// the seats does not hold up the game.
void Broadcaster::pauseOnceUnderWay() {
    if (game_.getGameStatData().getTurnCount() > 0) {
        game_.wait(0.25f);
    }
}

void Broadcaster::broadcastPlayerEatBlood(const GamePlayer& seat, int change, bool enhanced) {
    // The change travels as a signed byte, so a loss of three stays -3, but the value must lie
    // between -128 and 127.
    postNew<PlayerLoseBloodResponse>(numberOf(seat), static_cast<std::int8_t>(change), enhanced);
    pauseOnceUnderWay();
}

void Broadcaster::broadcastPlayerEatRage(const GamePlayer& seat, int change) {
    postNew<PlayerLoseAngerResponse>(numberOf(seat), static_cast<std::int8_t>(change));
    pauseOnceUnderWay();
}

void Broadcaster::broadcastPlayerEnterStatus(const GamePlayer& seat, GamePlayerStatus status,
                                             const GamePlayer* other) {
    // The second seat is optional; null goes out as kNoSeatNumber.
    post(PlayerEnterCertainStatusResponse(numberOf(seat), status, numberOf(other)));
}

void Broadcaster::broadcastChoseCardsForAG(const CardList& cards) {
    // The pause comes before the cards are shown and does not depend on anyone hearing the
    // message.
    game_.wait(0.25f);
    if (heard<BroadcardAGCanSelectCardListResponse>()) {
        post(BroadcardAGCanSelectCardListResponse(idsOf(cards)));
    }
}

void Broadcaster::broadcastPlayerSelectOneCardForAG(const GamePlayer& seat, const GameCard& card) {
    post(BroadcardCertainPlayerSelectAGCardResponse(numberOf(seat), card.getCardID()));
}

void Broadcaster::broadcastWashCard(int unannounced) {
    // The number sent is the draw heap plus the cards that the caller has not announced: 40 in the
    // heap and 2 unannounced give 42.
    post(NoticeClientShuffleResponse(
        static_cast<std::uint16_t>(game_.piles().getDrawCardHeapCount() + unannounced)));
}

void Broadcaster::sendClearCenterDeck() {
    postNew<NoticeClientClearCenterDeckResponse>();
}

void Broadcaster::sendPhaseEndOnPlayingCard(PhaseEndTypeOnPlaying code) {
    postNew<ServerNoticeClientCertainContinuePhaseEndResponse>(code);
}

void Broadcaster::broadcastOtherPlayerSpecifiedChatInfoGotEvent(int chatId, int target, int speaker,
                                                                int kind) {
    // The message wants the speaker first and the chat id third, unlike the parameters here. All
    // four are plain ints, so the compiler will not notice a swap.
    post(OtherPlayerChatSpecifiedInfoGotResponse(static_cast<std::uint16_t>(speaker),
                                                 static_cast<std::uint16_t>(target), byteOf(chatId),
                                                 static_cast<ChatExpressionKind>(kind)));
}

void Broadcaster::sendPlayerNeedPlaySomeTypeCard(const GamePlayer& seat, CARDDETAILTYPE kind,
                                                 BluffCause cause, int count) {
    postNew<NoticeSelfNeedPlayCardDetailTypeResponse>(numberOf(seat), kind, cause, byteOf(count));
}

void Broadcaster::askPlayerToUseAbility(const GamePlayer& seat, SkillId skill) {
    post(AskSelfWhetherUseSpecifiedAbilityResponse(numberOf(seat), skill));
}

void Broadcaster::sendAskToDiscardCards(const GamePlayer& seat, int count,
                                        GamePlayerDiscardReason reason) {
    postNew<NoticeSelfDiscardSpecifiedNumCardResponse>(numberOf(seat), byteOf(count), reason);
}

void Broadcaster::askPlayerToSelectOtherPlayerCards(const GamePlayer& chooser,
                                                    const ChoiceQuestion& question) {
    // Checks for a computer seat before building anything, although postTo would drop the message
    // as well.
    if (chooser.isAI() || !heard<NoticeSelfSelectOtherPlayerCardResponse>()) {
        return;
    }
    NoticeSelfSelectOtherPlayerCardResponse message;
    message.targetSeat = numberOf(question.owner);
    message.fromHand = question.hand;
    message.fromEquipment = question.equip;
    message.fromJudgeZone = question.judge;
    // askForCardChosen has already limited the count to what the open zones hold.
    message.cardCount = byteOf(question.count);
    // Hand card ids are sent only if the question reveals the hand; otherwise the chooser learns
    // just that the hand may be picked from.
    if (question.handRevealed) {
        message.shownCards = idsOf(question.owner->getAllHandCards());
    }
    postTo(chooser, std::move(message));
}

void Broadcaster::broadcastPlayerBeginChooseCardForAG(const GamePlayer& seat) {
    post(NoticePlayerCanSelectAGCardResponse(numberOf(seat)));
}

void Broadcaster::broadcastClientExcuteBubbleDisplay(int kind, int dialogId, int seatNumber) {
    LocalServerNoticeClientExcuteBubbleDisplay message;
    message.setoperatetype(byteOf(kind));
    message.setOperateID(static_cast<std::uint32_t>(dialogId));
    message.setBubblePositionSeatNumber(static_cast<std::uint32_t>(seatNumber));
    // The bubble has no audience of its own and goes to everyone, unlike the prompts sent through
    // postTo.
    post(std::move(message));
}

void Broadcaster::broadcastClientExcuteOperate(int operation) {
    post(LocalServerNoticeClientExcuteOperate(operation));
}

void Broadcaster::broadcastClientUnlockOrLockAllUI(bool flag) {
    post(LocalServerNoticeClientUnlockOrLockAllUI(flag));
}

void Broadcaster::broadcastPVCGameOver(const GamePlayer& seat, GameOverType result, int score,
                                       const std::vector<AIPlayerSettlementInfo>& computerSeats) {
    // Goes to the given seat alone, and to nobody if that is a computer seat.
    postTo(seat, LocalServerNoticeClientAITrainingGameOverResponse(result == GameOverType::Won,
                                                                   score, computerSeats));
}

void Broadcaster::broadcastRPGGameOver(GameOverType result, bool star1, bool star2, bool star3) {
    // Just a win is told apart here: any result other than Won goes out as false. The stars are
    // passed on as they come, whatever the result.
    post(LocalServerNoticeClientRPGGameOverResponse(result == GameOverType::Won, star1, star2,
                                                    star3));
}

void Broadcaster::broadcastPagodaGameOver(GameOverType result, int remainingHp) {
    const bool won = result == GameOverType::Won;
    // Health is reported only after a win; after a defeat the field is 0, whatever was passed in.
    post(LocalServerSendClientVarezoGameOverInfoResponse(won, byteOf(won ? remainingHp : 0)));
}

void Broadcaster::broadcastVarezoGameGameOverPlayerRecoveryHp(const CardList& beers) {
    // Waits before the beers are shown, and does so even when nobody hears the message.
    game_.wait(0.8f);
    if (heard<LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse>()) {
        post(LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse(idsOf(beers)));
    }
}

void Broadcaster::broadcast3v3GameOver(GameOverType result) {
    post(LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse(result == GameOverType::Won));
}

} // namespace grumbleton
