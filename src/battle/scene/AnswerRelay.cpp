#include "battle/scene/AnswerRelay.h"

#include "rules/hosts/GameServer.h"

namespace grumbleton {

AnswerRelay::AnswerRelay(std::unique_ptr<GameServer> server) : server_(std::move(server)) {}

AnswerRelay::~AnswerRelay() = default;

void AnswerRelay::setGameServer(std::unique_ptr<GameServer> server) {
    server_ = std::move(server);
}

template <class Operation, class... Values>
void AnswerRelay::relay(Operation operation, const Values&... values) {
    if (server_ && !(server_.get()->*operation)(values...)) {
        onAnswerRefused();
    }
}

void AnswerRelay::funcPlayerSelectedHero(std::uint16_t heroId) {
    relay(&GameServer::playerSelectedGeneral, heroId);
}

void AnswerRelay::funcPlayerSelectedHeros(const ShortIds& heroIds) {
    relay(&GameServer::playerSelectedHeros, heroIds);
}

void AnswerRelay::funcPlayerChoiceHero1V1(const ShortIds& heroIds) {
    relay(&GameServer::playerSelectedPreHeroFor1V1, heroIds);
}

void AnswerRelay::funcPlayerSelectedRageSkill(std::uint16_t skillId) {
    relay(&GameServer::playerSelectedRageSkill, skillId);
}

void AnswerRelay::funcPlayerSelectedInitCard(const CardIds& givenUp) {
    relay(&GameServer::playerGiveUpCard, givenUp);
}

void AnswerRelay::playerSelectIsAcceptPVCBuff(bool accepted) {
    if (server_) {
        server_->playerIsAcceptBuff(accepted);
    }
}

void AnswerRelay::funcPlayerPlayOneCard(bool strengthened, CardId card,
                                        const SeatNumbers& targets) {
    relay(&GameServer::playerPlayedOneCard, strengthened, card, targets);
}

void AnswerRelay::funcPlayerPlayedOneCardOnAsked(bool strengthened, const CardIds& cards) {
    relay(&GameServer::playerPlayedOneCardOnAsked, strengthened, cards);
}

void AnswerRelay::funcPlayerCastedInitiativeAbility(std::uint16_t skillId, bool strengthened,
                                                    const SeatNumbers& targets,
                                                    const CardIds& cards) {
    relay(&GameServer::playerCastedInitiativeAbility, skillId, strengthened, targets, cards);
}

void AnswerRelay::funcPlayerCastedInitiativeAbilityOnAsked(bool strengthened, std::uint16_t skillId,
                                                           const CardIds& cards) {
    relay(&GameServer::playerCastedInitiativeAbilityOnAsked, strengthened, skillId, cards);
}

void AnswerRelay::funcPlayerCastedPassivityAbility(bool strengthened, const SeatNumbers& targets,
                                                   const CardIds& cards) {
    relay(&GameServer::playerCastedPassivityAbility, strengthened, targets, cards);
}

void AnswerRelay::funcPlayerDiscardList(const CardIds& cards) {
    relay(&GameServer::playerDiscard, cards);
}

void AnswerRelay::funcPlayerSelectedPickCard(const PickedCards& picks) {
    relay(&GameServer::playerSelectedCard, picks);
}

void AnswerRelay::funcPlayerSelectedAGCard(CardId card) {
    relay(&GameServer::playerSelectedCardForAG, card);
}

void AnswerRelay::funcPlayerSelectedHiddenHandCards(int index) {
    relay(&GameServer::playerSelectedHiddenHandCards, index);
}

void AnswerRelay::funcPlayerSelectedHandCardCount(std::uint8_t count) {
    relay(&GameServer::playerSelectedHandCardCount, count);
}

void AnswerRelay::funcPlayerClickedCancelOnAsked() {
    relay(&GameServer::playerClickedCancel);
}

void AnswerRelay::funcPlayerCloseNaviLog() {
    if (server_) {
        server_->playerOperationOver();
    }
}

void AnswerRelay::funcSendPlayerTrusteeshipRequest(bool on) {
    relay(&GameServer::playerSendTrusteeshipRequest, on);
}

void AnswerRelay::onSendPlayerCurrentSpecifiedChatInfoEvent(std::uint16_t target, std::uint8_t item,
                                                            ChatExpressionKind kind) {
    relay(&GameServer::playerSendCurrentSpecifiedChatInfoEvent, target, item,
          static_cast<std::uint8_t>(kind));
}

void AnswerRelay::onSendPlayerChatInputInfoRequest(std::uint16_t target, const std::string& text) {
    relay(&GameServer::playerChatInputInfoRequest, target, text);
}

} // namespace grumbleton
