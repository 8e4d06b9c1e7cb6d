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
    if (const HeroSkinInfo* skin = gameData().heroes().getHeroSingleSkinInfo(skinId)) {
        Armature::createIfPresent(skinArmatureName(skin->getHeroSkinImageName()));
    }
}

/// The server does not say which of the offered skills the player has bought.
ArrayList<PlayerPossibleSelectRageAbilityInfo> withOwnership(
    ArrayList<PlayerPossibleSelectRageAbilityInfo> skills) {
    const std::uint16_t hero =
        gameData()
            .getGameRoomAllPlayerInfoObjectPtr()
            ->getSingleGameRoomPlayerInfoByPlayerID(playerInfo().getPlayerID())
            .heroID;
    for (PlayerPossibleSelectRageAbilityInfo& skill : skills) {
        skill.bought = gameData().heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(
            hero, skill.rageSkillID);
    }
    return skills;
}

} // namespace

template <class Message, class Handler>
void BattleNotices::route(Handler handler) {
    scene_.notices().on<Message>([&scene = scene_, handler](const Message& message) {
        if (GameLayer* table = scene.getGameLayer()) {
            handler(*table, message);
        }
    });
}

template <class Message>
void BattleNotices::routeToJudgeQueue() {
    scene_.notices().on<Message>([&scene = scene_](std::shared_ptr<const Message> message) {
        if (GameLayer* table = scene.getGameLayer()) {
            table->judgements().addjudgeTelegram(std::move(message));
        }
    });
}

void BattleNotices::subscribe() {
    routeOpening();
    routeDuelOpening();
    routeEvents();
    routeCardMoves();
    routePrompts();
    routeChat();
}

void BattleNotices::routeOpening() {
    route<BroadcardBuffListResponse>([](GameLayer& table, const auto& message) {
        table.modePanels().showPVCBuffView(message.buffIDs);
    });
    route<ServerAskClientCertainPlayerSelectHeroResponse>(
        [](GameLayer& table, const auto& message) {
            table.opening().playerSelectHero(message.seat);
        });
    route<GameHerosGotResponse>([&scene = scene_](GameLayer& table, const auto& message) {
        table.opening().displayHeroSelectInterface(message.heroes, scene.getGameType());
    });
    route<GameBossSelectedHeroGotResponse>([](GameLayer& table, const auto& message) {
        loadStandingPicture(message.hero.skinID);
        table.opening().srv_OnePlayerSelectedHero(message.hero);
    });
    route<GamePlayerSelectedHeroGotResponse>([](GameLayer& table, const auto& message) {
        for (const auto& hero : message.heroes) {
            loadStandingPicture(hero.skinID);
        }
        table.opening().srv_playerSelectedHero(message.heroes);
    });
    route<GameSelectRageAbilityGotResponse>([](GameLayer& table, const auto& message) {
        table.opening().displayRageAbilitySelectInterface(
            table.state().isPvp() ? withOwnership(message.rageSkills) : message.rageSkills);
    });
    route<AllPlayerSelectedAbilityIDResponse>([](GameLayer& table, const auto& message) {
        table.opening().srv_distributeAllRageSkills(message.rageSkills);
    });
    route<AllPlayerDispatchedHandcardIDGotResponse>([](GameLayer& table, const auto& message) {
        if (message.exchangeFollows) {
            table.opening().receveInitCardToPlayer(message.ownCards);
        } else {
            table.opening().addStartCardToPlayer(message.ownCards, message.handSizes);
        }
    });
    route<ServerSendClientSurplusedHandCardListInfoResponse>(
        [](GameLayer& table, const auto& message) {
            table.opening().addStartCardToPlayer(message.seat, message.cards);
        });
}

void BattleNotices::routeDuelOpening() {
    route<BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse>(
        [](GameLayer& table, const auto& message) {
            const auto& sides = message.sides;
            if (sides.size() != 2) {
                logWarning("A duel was announced with {} sides", sides.size());
            }
            if (sides.size() >= 2) {
                table.opening().displayHeroSelectInterface1V1(sides[0].seat, sides[0].candidates,
                                                              sides[1].candidates);
            }
        });
    route<BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse>(
        [](GameLayer& table, const auto& message) {
            table.opening().setPlayerSelectHero1V1(message.seat);
        });
    route<BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse>(
        [](GameLayer& table, const auto& message) {
            table.opening().srv_playerChoiceHero1V1(message.seat, message.heroIDs);
        });
}

void BattleNotices::routeEvents() {
    route<PlayerEnterCertainStageResponse>([](GameLayer& table, const auto& message) {
        table.events().phaseChange(message.m_SeatNumber, message.m_GameStageID);
    });
    route<GameSpecifiedPlayerPlayCardResponse>([](GameLayer& table, const auto& message) {
        table.events().PlayerPlayOneCard(message.seat, message.cards, message.targets,
                                         message.strengthened);
    });
    route<GameSpecifiedPlayerReleaseAbilityGotResponse>([](GameLayer& table, const auto& message) {
        table.events().PlayerUseSkill(message.seat, static_cast<SkillIDS>(message.skillID),
                                      message.cards, message.targets, message.strengthened);
    });
    routeToJudgeQueue<SpecifiedPlayerJudgeCardGotResponse>();
    routeToJudgeQueue<SpecifiedPlayerJudgeCardResultGotResponse>();
    route<PlayerLoseBloodResponse>([](GameLayer& table, const auto& message) {
        table.events().playerLostBlood(message.seat, message.change, message.bySkill);
    });
    route<PlayerLoseAngerResponse>([](GameLayer& table, const auto& message) {
        table.events().changeRage(message.m_SeatNumber, message.m_PlayerLoseAngerNumber);
    });
    route<PlayerEnterCertainStatusResponse>(
        [&scene = scene_](GameLayer& table, const auto& message) {
            table.events().changePlayerStatus(message.m_SeatNumber, message.m_PlayStatusID,
                                              message.otherSeat);
            if (table.isLocalSeat(message.m_SeatNumber)) {
                scene.setLocalStatusFlag(true);
            }
        });
    route<ServerNoticeClientCertainContinuePhaseEndResponse>(
        [](GameLayer& table, const auto& message) { table.texts().delPcsMsg(message.endType); });
}

void BattleNotices::routeCardMoves() {
    route<SelfPlayerGotCardIDResponse>([](GameLayer& table, const auto& message) {
        table.events().addSelfCards(message.cards, false);
    });
    route<OtherPlayerGotCardIDResponse>([](GameLayer& table, const auto& message) {
        table.events().addOthCards(message.cardCount, message.seat);
    });
    route<GameSpecifiedPlayerDiscardCardIDGotResponse>([](GameLayer& table, const auto& message) {
        table.events().PlayerDisCard(message.seat, message.cards);
    });
    route<BroadcardCertainPlayerSelectAGCardResponse>([](GameLayer& table, const auto& message) {
        table.events().playerPickAGCard(message.seat, message.cardID);
    });
    route<BroadcardPlayerGotCardFromOtherPlayerResponse>([](GameLayer& table, const auto& message) {
        table.events().playerPickOneCardOrMore(message.givingSeat, message.receivingSeat,
                                               message.cards);
    });
    route<ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse>(
        [](GameLayer& table, const auto& message) {
            if (message.place == ListTypeTable) {
                table.zones().cardFromTableToHeroOrPoint(message.cards, message.seat, false, false);
            } else if (message.place == ListTypeJudgeZone) {
                table.events().cardFromHeroToHero(message.cards, message.seat, message.seat);
            }
        });
    route<NoticeClientShuffleResponse>([](GameLayer& table, const auto& message) {
        table.zones().setDeckWashNum(message.drawPileSize);
    });
    route<NoticeClientClearCenterDeckResponse>(
        [](GameLayer& table, const auto&) { table.zones().cleanUpTable(); });
}

void BattleNotices::routePrompts() {
    route<NoticeSelfNeedPlayCardDetailTypeResponse>([](GameLayer& table, const auto& message) {
        table.prompts().noactivePlayCardByType(message.seat, message.cardKind, message.cause,
                                               message.cardCount);
    });
    route<NoticeSelfNeedPlayCardSuitResponse>([](GameLayer& table, const auto& message) {
        table.prompts().noactivePlayCardBySuit(message.seat, message.suit);
    });
    route<AskSelfWhetherUseSpecifiedAbilityResponse>([](GameLayer& table, const auto& message) {
        table.prompts().askUseAbilityeEvent(message.seat, static_cast<SkillIDS>(message.skillID));
    });
    route<NoticeSelfDiscardSpecifiedNumCardResponse>([](GameLayer& table, const auto& message) {
        table.prompts().setCanDiscard(message.seat, message.cardCount, message.reason);
    });
    route<NoticeSelfSelectOtherPlayerCardResponse>([](GameLayer& table, const auto& message) {
        table.choices().displayCardSelectInterface(message.targetSeat, message.fromEquipment,
                                                   message.fromJudgeZone, message.fromHand,
                                                   message.cardCount, message.shownCards);
    });
    route<BroadcardAGCanSelectCardListResponse>([](GameLayer& table, const auto& message) {
        table.choices().displayCardSelectInterface(message.cards);
    });
    route<NoticePlayerCanSelectAGCardResponse>([](GameLayer& table, const auto& message) {
        table.choices().playerSelectAG(message.seat);
    });
}

void BattleNotices::routeChat() {
    route<OtherPlayerChatSpecifiedInfoGotResponse>([](GameLayer& table, const auto& message) {
        table.chat().emojiAnimWithId(message.sender, message.target, message.expressionID,
                                     message.kind);
    });
    route<OtherPlayerChatInputInfoGotResponse>([](GameLayer& table, const auto& message) {
        table.chat().srv_playerChatInputInfoRequest(message.playerID, message.message);
    });
}

} // namespace grumbleton
