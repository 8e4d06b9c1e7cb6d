/*
 * Connects the messages of a running game to the parts of the battle table, with one small handler
 * for each message type. routeBattleNotices() registers the handlers with the scene's notices;
 * when a message arrives, the wrapper made by routeAs() asks the scene for its table and, if there
 * is one, calls the handler with it. The handlers keep no state of their own: they unpack fields,
 * and a few check, complete or branch on them before they call the table. The wrappers hold a
 * reference to the scene, so it must live as long as they can be called.
 */
#include "battle/scene/BattleNotices.h"

#include "base/Log.h"
#include "battle/scene/GameScene.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/opening/ModePanels.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/EventPresenter.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/talk/BattleChat.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "net/GameEventMessages.h"
#include "net/RoomMessages.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

/// Reads the optional armature of a hero's standing picture before the table shows it.
void loadStandingPicture(std::uint16_t skinId) {
    // A skin ID that the hero table does not know gives null and is passed over; the hero is still
    // announced to the table by the caller.
    if (const HeroSkinInfo* skin = gameData().heroes().getHeroSingleSkinInfo(skinId)) {
        Armature::createIfPresent(skinArmatureName(skin->getHeroSkinImageName()));
    }
}

/// The server does not say which of the offered skills the player has bought.
ArrayList<PlayerPossibleSelectRageAbilityInfo> withOwnership(
    ArrayList<PlayerPossibleSelectRageAbilityInfo> skills) {
    // The skills are checked against the hero of the local player, found through the player ID in
    // the room's data. One lookup serves the whole list.
    const std::uint16_t hero =
        gameData()
            .getGameRoomAllPlayerInfoObjectPtr()
            ->getSingleGameRoomPlayerInfoByPlayerID(playerInfo().getPlayerID())
            .heroID;
    // The list came in by value, so the marks go into a copy and the received message, which is
    // const, stays as it was.
    for (PlayerPossibleSelectRageAbilityInfo& skill : skills) {
        skill.bought = gameData().heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(
            hero, skill.rageSkillID);
    }
    return skills;
}

// The opening

void onReceivedBroadGAMEBUFFListEvent(GameLayer& table, const BroadcardBuffListResponse& message) {
    table.modePanels().showPVCBuffView(message.buffIDs);
}

void onReceivedServerAskClientCertainPlayerSelectHeroResponse(
    GameLayer& table, const ServerAskClientCertainPlayerSelectHeroResponse& message) {
    table.opening().playerSelectHero(message.seat);
}

void onReceivedBroadcastBossSelectedHeroEvent(GameLayer& table,
                                              const GameBossSelectedHeroGotResponse& message) {
    // Loading comes first, so that the armature has been read by the time the table is told of the
    // hero.
    loadStandingPicture(message.hero.skinID);
    table.opening().srv_OnePlayerSelectedHero(message.hero);
}

void onReceivedBroadcastOtherPlayerSelectedHeroEvent(
    GameLayer& table, const GamePlayerSelectedHeroGotResponse& message) {
    // Reads the pictures of all heroes before the table gets the list in a single call. An empty
    // list loads nothing, but is still passed on.
    for (const auto& hero : message.heroes) {
        loadStandingPicture(hero.skinID);
    }
    table.opening().srv_playerSelectedHero(message.heroes);
}

void onReceivedBroadcastRageSkillSelectListEvent(GameLayer& table,
                                                 const GameSelectRageAbilityGotResponse& message) {
    // Ownership is looked up in PvP only. In the other modes the list goes on as it came, with the
    // `bought` values that the message holds.
    table.opening().displayRageAbilitySelectInterface(
        table.state().isPvp() ? withOwnership(message.rageSkills) : message.rageSkills);
}

void onReceivedBroadcastAllPlayersSelectedRageSkillsEvent(
    GameLayer& table, const AllPlayerSelectedAbilityIDResponse& message) {
    table.opening().srv_distributeAllRageSkills(message.rageSkills);
}

void onReceivedBroadcastAllPlayerDrawCardsAfterStartEvent(
    GameLayer& table, const AllPlayerDispatchedHandcardIDGotResponse& message) {
    // If an exchange follows, only the player's own cards are passed on and the hand sizes are
    // left aside. Otherwise the own cards and the sizes go to the table together.
    if (message.exchangeFollows) {
        table.opening().receveInitCardToPlayer(message.ownCards);
    } else {
        table.opening().addStartCardToPlayer(message.ownCards, message.handSizes);
    }
}

void onResponseServerSendClientSurplusedHandCardListInfoResponse(
    GameLayer& table, const ServerSendClientSurplusedHandCardListInfoResponse& message) {
    // This overload takes one seat and its cards, unlike the call above with the own cards and the
    // hand sizes.
    table.opening().addStartCardToPlayer(message.seat, message.cards);
}

// A duel's draft

void onReceivedBroadcastBothSideCandidateHeroListWhen1V1GameMode(
    GameLayer& table, const BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse& message) {
    const auto& sides = message.sides;
    // A count other than two is logged, but only a smaller one stops the draft: with three sides
    // the first two are used, while with one side sides[1] would lie past the end.
    if (sides.size() != 2) {
        logWarning("A duel was announced with {} sides", sides.size());
    }
    if (sides.size() >= 2) {
        // Only the first side's seat is passed; the second list is told apart by its place in the
        // call.
        table.opening().displayHeroSelectInterface1V1(sides[0].seat, sides[0].candidates,
                                                      sides[1].candidates);
    }
}

void onReceivedBoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroList(
    GameLayer& table,
    const BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse& message) {
    table.opening().setPlayerSelectHero1V1(message.seat);
}

void onReceivedBroadcastCertainPlayerSelectedHeroListWhen1V1GameMode(
    GameLayer& table,
    const BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse& message) {
    table.opening().srv_playerChoiceHero1V1(message.seat, message.heroIDs);
}

// Events

void onReceivedBroadcastPlayerEnterPhaseEvent(GameLayer& table,
                                              const PlayerEnterCertainStageResponse& message) {
    table.events().phaseChange(message.m_SeatNumber, message.m_GameStageID);
}

void onReceivedBroadcastPlayerPlayedCardEvent(GameLayer& table,
                                              const GameSpecifiedPlayerPlayCardResponse& message) {
    table.events().PlayerPlayOneCard(message.seat, message.cards, message.targets,
                                     message.strengthened);
}

void onReceivedBroadcastPlayerCastedAbilityEvent(
    GameLayer& table, const GameSpecifiedPlayerReleaseAbilityGotResponse& message) {
    // The message carries the skill as a number. The cast changes only its type and looks nothing
    // up.
    table.events().PlayerUseSkill(message.seat, static_cast<SkillIDS>(message.skillID),
                                  message.cards, message.targets, message.strengthened);
}

void onReceivedBroadcastPlayerJudegeCardInfoEvent(
    GameLayer& table, std::shared_ptr<const SpecifiedPlayerJudgeCardGotResponse> message) {
    // The handler takes a shared pointer because the queue holds on to the message after this call
    // has returned. Moving hands over this handler's share without another count.
    table.judgements().addjudgeTelegram(std::move(message));
}

void onReceivedBroadcastPlayerJudgeCardResultEvent(
    GameLayer& table, std::shared_ptr<const SpecifiedPlayerJudgeCardResultGotResponse> message) {
    // Goes into the same queue as the judge card above, so both kinds share one order of arrival.
    table.judgements().addjudgeTelegram(std::move(message));
}

void onReceivedBroadcastPlayerEatBloodEvent(GameLayer& table,
                                            const PlayerLoseBloodResponse& message) {
    table.events().playerLostBlood(message.seat, message.change, message.bySkill);
}

void onReceivedBroadcastPlayerEatRageEvent(GameLayer& table,
                                           const PlayerLoseAngerResponse& message) {
    table.events().changeRage(message.m_SeatNumber, message.m_PlayerLoseAngerNumber);
}

void onReceivedServerNoticeClientCertainContinuePhaseEnd(
    GameLayer& table, const ServerNoticeClientCertainContinuePhaseEndResponse& message) {
    table.texts().delPcsMsg(message.endType);
}

// Cards that move

void onReceivedBroadcastSelfPlayerDrawCardsEvent(GameLayer& table,
                                                 const SelfPlayerGotCardIDResponse& message) {
    table.events().addSelfCards(message.cards, false);
}

void onReceivedBroadcastOtherPlayerDrawCardsEvent(GameLayer& table,
                                                  const OtherPlayerGotCardIDResponse& message) {
    // The table gets a count here and not the cards, unlike for the local player's own draw. The
    // count comes before the seat, the reverse of PlayerDisCard() below, which takes the seat
    // first.
    table.events().addOthCards(message.cardCount, message.seat);
}

void onReceivedBoadcastPlayerDiscardsEvent(
    GameLayer& table, const GameSpecifiedPlayerDiscardCardIDGotResponse& message) {
    table.events().PlayerDisCard(message.seat, message.cards);
}

void onReceivedBroadCardCertainPlayerSelectAgCardEvent(
    GameLayer& table, const BroadcardCertainPlayerSelectAGCardResponse& message) {
    table.events().playerPickAGCard(message.seat, message.cardID);
}

void onReceivedBrpadCardPlayerGotCardFromOtherPlayerEvent(
    GameLayer& table, const BroadcardPlayerGotCardFromOtherPlayerResponse& message) {
    // The giving seat comes before the receiving one; swapped, the cards would travel the wrong
    // way.
    table.events().playerPickOneCardOrMore(message.givingSeat, message.receivingSeat,
                                           message.cards);
}

void onReceivedServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponseEvent(
    GameLayer& table, const ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse& message) {
    // Two places are dealt with, the table and the judge zone. For a card from anywhere else
    // nothing is shown and nothing is logged.
    if (message.place == ListTypeTable) {
        table.zones().cardFromTableToHeroOrPoint(message.cards, message.seat, false, false);
    } else if (message.place == ListTypeJudgeZone) {
        // The cards come from a judge zone and end with the player named in the message, so one
        // seat stands for both ends of the move: for seat 3 the call gets 3 twice.
        table.events().cardFromHeroToHero(message.cards, message.seat, message.seat);
    }
}

void onReceivedNoticeClinetShuffleEvent(GameLayer& table,
                                        const NoticeClientShuffleResponse& message) {
    // Only the new size of the draw pile is taken over; no cards are moved here.
    table.zones().setDeckWashNum(message.drawPileSize);
}

void onReceivedNoticeClientClearCenterDeckEvent(
    GameLayer& table, const NoticeClientClearCenterDeckResponse& /*message*/) {
    // The arrival of the message is the whole signal. The unnamed parameter must stay all the
    // same, because route() deduces the message type from it.
    table.zones().cleanUpTable();
}

// Prompts

void onReceivedNoticeSelfNeedPlayCardDetailTypeEvent(
    GameLayer& table, const NoticeSelfNeedPlayCardDetailTypeResponse& message) {
    table.prompts().noactivePlayCardByType(message.seat, message.cardKind, message.cause,
                                           message.cardCount);
}

void onReceivedNoticeSelfNeedPlayCardSuitEvent(GameLayer& table,
                                               const NoticeSelfNeedPlayCardSuitResponse& message) {
    table.prompts().noactivePlayCardBySuit(message.seat, message.suit);
}

void onReceivedASKSelfWhetherUseAbilityeEvent(
    GameLayer& table, const AskSelfWhetherUseSpecifiedAbilityResponse& message) {
    table.prompts().askUseAbilityeEvent(message.seat, static_cast<SkillIDS>(message.skillID));
}

void onReceivedNoticeSelfDiscardSpecifiedNumCardEvent(
    GameLayer& table, const NoticeSelfDiscardSpecifiedNumCardResponse& message) {
    table.prompts().setCanDiscard(message.seat, message.cardCount, message.reason);
}

void onReceivedNoticeSelfSelectOtherPlayerCardEvent(
    GameLayer& table, const NoticeSelfSelectOtherPlayerCardResponse& message) {
    // This overload chooses among another player's cards: the three flags say which zones are open
    // to the choice. The one below gets nothing but a list of cards.
    table.choices().displayCardSelectInterface(message.targetSeat, message.fromEquipment,
                                               message.fromJudgeZone, message.fromHand,
                                               message.cardCount, message.shownCards);
}

void onReceivedBroadCardagCanSelectCardListEvent(
    GameLayer& table, const BroadcardAGCanSelectCardListResponse& message) {
    table.choices().displayCardSelectInterface(message.cards);
}

void onReceivedNoticePlayerCanSelectAGCardResponse(
    GameLayer& table, const NoticePlayerCanSelectAGCardResponse& message) {
    // Only names the seat whose turn it is to choose; the cards themselves come with the message
    // handled above.
    table.choices().playerSelectAG(message.seat);
}

// Chat

void onReceivedOtherPlayerSpecifiedChatInfoGotEvent(
    GameLayer& table, const OtherPlayerChatSpecifiedInfoGotResponse& message) {
    table.chat().emojiAnimWithId(message.sender, message.target, message.expressionID,
                                 message.kind);
}

void onReceivedOtherPlayerRandomChatInfoGotEvent(
    GameLayer& table, const OtherPlayerChatInputInfoGotResponse& message) {
    // The sender is given by player ID here, not by seat as in the handlers for cards.
    table.chat().srv_playerChatInputInfoRequest(message.playerID, message.message);
}

// Message is the type to listen for and has to be named by the caller. Parameter is deduced from
// the handler and is either a const reference to the message or a shared pointer to it.
template <class Message, class Parameter>
void routeAs(GameScene& scene, void (*handler)(GameLayer&, Parameter)) {
    scene.notices().on<Message>([&scene, handler](Parameter message) {
        // The table is asked for at each message and not captured at registration, so handlers can
        // be registered before it exists and follow it if it changes. A message that arrives while
        // there is no table is dropped.
        if (GameLayer* table = scene.getGameLayer()) {
            // With a reference as Parameter this passes the message on without a copy; with a
            // shared pointer it moves the pointer into the handler.
            handler(*table, std::forward<Parameter>(message));
        }
    });
}

template <class Message>
void route(GameScene& scene, void (*handler)(GameLayer&, const Message&)) {
    // A handler that takes a const reference fits only this overload, and its signature supplies
    // the type: onReceivedBroadcastPlayerEatRageEvent makes Message a PlayerLoseAngerResponse, so
    // the calls below need not name it.
    routeAs<Message>(scene, handler);
}

/// For a handler that keeps its message.
template <class Message>
void route(GameScene& scene, void (*handler)(GameLayer&, std::shared_ptr<const Message>)) {
    // Message is deduced from inside the shared pointer, so the subscription is for the message
    // type itself and not for the pointer.
    routeAs<Message>(scene, handler);
}

} // namespace

// A new message needs a handler above and a line here; a handler without its line compiles but is
// not called. The handler's signature alone decides which message it gets, so changing its
// parameter type also changes what it listens for.
void routeBattleNotices(GameScene& scene) {
    route(scene, onReceivedBroadGAMEBUFFListEvent);
    route(scene, onReceivedServerAskClientCertainPlayerSelectHeroResponse);
    route(scene, onReceivedBroadcastBossSelectedHeroEvent);
    route(scene, onReceivedBroadcastOtherPlayerSelectedHeroEvent);
    route(scene, onReceivedBroadcastRageSkillSelectListEvent);
    route(scene, onReceivedBroadcastAllPlayersSelectedRageSkillsEvent);
    route(scene, onReceivedBroadcastAllPlayerDrawCardsAfterStartEvent);
    route(scene, onResponseServerSendClientSurplusedHandCardListInfoResponse);

    route(scene, onReceivedBroadcastBothSideCandidateHeroListWhen1V1GameMode);
    route(scene, onReceivedBoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroList);
    route(scene, onReceivedBroadcastCertainPlayerSelectedHeroListWhen1V1GameMode);

    route(scene, onReceivedBroadcastPlayerEnterPhaseEvent);
    route(scene, onReceivedBroadcastPlayerPlayedCardEvent);
    route(scene, onReceivedBroadcastPlayerCastedAbilityEvent);
    // This handler and the next go through the shared-pointer overload, though the calls look like
    // the others.
    route(scene, onReceivedBroadcastPlayerJudegeCardInfoEvent);
    route(scene, onReceivedBroadcastPlayerJudgeCardResultEvent);
    route(scene, onReceivedBroadcastPlayerEatBloodEvent);
    route(scene, onReceivedBroadcastPlayerEatRageEvent);
    route(scene, onReceivedServerNoticeClientCertainContinuePhaseEnd);

    route(scene, onReceivedBroadcastSelfPlayerDrawCardsEvent);
    route(scene, onReceivedBroadcastOtherPlayerDrawCardsEvent);
    route(scene, onReceivedBoadcastPlayerDiscardsEvent);
    route(scene, onReceivedBroadCardCertainPlayerSelectAgCardEvent);
    route(scene, onReceivedBrpadCardPlayerGotCardFromOtherPlayerEvent);
    route(scene, onReceivedServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponseEvent);
    route(scene, onReceivedNoticeClinetShuffleEvent);
    route(scene, onReceivedNoticeClientClearCenterDeckEvent);

    route(scene, onReceivedNoticeSelfNeedPlayCardDetailTypeEvent);
    route(scene, onReceivedNoticeSelfNeedPlayCardSuitEvent);
    route(scene, onReceivedASKSelfWhetherUseAbilityeEvent);
    route(scene, onReceivedNoticeSelfDiscardSpecifiedNumCardEvent);
    route(scene, onReceivedNoticeSelfSelectOtherPlayerCardEvent);
    route(scene, onReceivedBroadCardagCanSelectCardListEvent);
    route(scene, onReceivedNoticePlayerCanSelectAGCardResponse);

    route(scene, onReceivedOtherPlayerSpecifiedChatInfoGotEvent);
    route(scene, onReceivedOtherPlayerRandomChatInfoGotEvent);
}

} // namespace grumbleton
