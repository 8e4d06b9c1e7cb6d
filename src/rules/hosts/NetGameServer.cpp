#include "rules/hosts/NetGameServer.h"

#include <source_location>

#include "base/Log.h"
#include "net/RoomMessages.h"
#include "net/TeleClient.h"

namespace grumbleton {
namespace {

bool send(const TelegramBase& request,
          std::source_location caller = std::source_location::current()) {
    TeleClient& client = TeleClient::sharedTeleClient();
    if (!client.getConnectStatus()) {
        logWarning("[{}]. The current network is not connected!", caller.function_name());
        return false;
    }
    return client.sendTele(request);
}

} // namespace

bool NetGameServer::playerSelectedGeneral(std::uint16_t heroId) {
    return TeleClient::sharedTeleClient().sendTele(GameSelectHeroRequest(heroId));
}

bool NetGameServer::playerSelectedHeros(const Ids& heroIds) {
    return send(GamePlayerSelectedHeroWhenServerAskPlayerRequest(heroIds));
}

bool NetGameServer::playerSelectedPreHeroFor1V1(const Ids& heroIds) {
    return send(GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest(heroIds));
}

bool NetGameServer::playerSelectedRageSkill(std::uint16_t skillId) {
    return send(GameSelectRageAbilityRequest(skillId));
}

bool NetGameServer::playerGiveUpCard(const Ids& cardIds) {
    return send(ClientSendSurpluseHandCardListInfoRequest(cardIds));
}

bool NetGameServer::playerPlayedOneCard(bool strength, CardId cardId, const Seats& targets) {
    return send(GamePlayCardRepuest(cardId, strength, targets));
}

bool NetGameServer::playerCastedInitiativeAbility(std::uint16_t skillId, bool strength,
                                                  const Seats& targets, const Ids& cardIds) {
    return send(PlayerReleaseAbilityRequest(skillId, strength, targets, cardIds));
}

bool NetGameServer::playerPlayedOneCardOnAsked(bool strength, const Ids& cardIds) {
    return send(GamePlayerPlayCardWithPassivePlayCardPhaseRequest(cardIds, strength));
}

bool NetGameServer::playerCastedInitiativeAbilityOnAsked(bool strength, std::uint16_t skillId,
                                                         const Ids& cardIds) {
    return send(
        GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest(skillId, strength, cardIds));
}

bool NetGameServer::playerCastedPassivityAbility(bool strength, const Seats& targets,
                                                 const Ids& cardIds) {
    return send(GamePlayerReleasePassivePromptAbilityRequest(strength, targets, cardIds));
}

bool NetGameServer::playerDiscard(const Ids& cardIds) {
    return send(GamePlayDiscardCardIDRequest(cardIds));
}

bool NetGameServer::playerSelectedCard(const Picks& picks) {
    return send(CurrentPlayerSelectOtherPlayerCardRequest(picks));
}

bool NetGameServer::playerSelectedCardForAG(CardId cardId) {
    return send(CurrentPlayerSelectedAGCardRequest(cardId));
}

bool NetGameServer::playerSelectedHiddenHandCards(int count) {
    return send(GamePlayerSelectedCardNumberWhenServerAskPlayerRequest(count));
}

bool NetGameServer::playerSelectedHandCardCount(std::uint8_t count) {
    return send(GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest(count));
}

bool NetGameServer::playerClickedCancel() {
    return send(GamePlayerClickCancelButtonRequest());
}

bool NetGameServer::playerSendTrusteeshipRequest(bool on) {
    return send(PlayerTrusteeshipRequest(on));
}

bool NetGameServer::playerSendCurrentSpecifiedChatInfoEvent(std::uint16_t target,
                                                            std::uint8_t chatId,
                                                            std::uint8_t kind) {
    return send(
        PlayerChatSpecifiedInfoRequest(target, chatId, static_cast<ChatExpressionKind>(kind)));
}

bool NetGameServer::playerChatInputInfoRequest(std::uint16_t target, const std::string& text) {
    return send(PlayerChatInputInfoRequest(target, text));
}

} // namespace grumbleton
