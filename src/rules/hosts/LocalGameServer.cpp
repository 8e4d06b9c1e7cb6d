#include "rules/hosts/LocalGameServer.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {

LocalGameServer::LocalGameServer(std::unique_ptr<LocalGame> game, int seatCount, GameRole role)
    : game_(std::move(game)), seatCount_(seatCount), role_(role) {}

LocalGameServer::~LocalGameServer() {
    stopGame();
}

bool LocalGameServer::startGame() {
    if (!game_ || thread_.joinable()) {
        return false;
    }
    Clock* clock = game_->environment().clock;
    thread_ = (clock != nullptr ? *clock : Clock::system()).startThread([this](auto) { run(); });
    return true;
}

void LocalGameServer::run() {
    try {
        game_->startGame(seatCount_, role_);
    } catch (const std::exception& error) {
        logError("The game cannot go on: {}", error.what());
        game_->gameOver();
    }
}

void LocalGameServer::stopGame() {
    if (game_) {
        game_->gameOver();
    }
}

bool LocalGameServer::answer(Answer answer) {
    if (game_) {
        game_->getMailbox().post(std::move(answer));
    }
    return true;
}

bool LocalGameServer::playerIsAcceptBuff(bool accepted) {
    return answer(NumberAnswer{accepted ? 1 : 0});
}

bool LocalGameServer::playerSelectedGeneral(std::uint16_t heroId) {
    return answer(NumberAnswer{heroId});
}

bool LocalGameServer::playerSelectedHeros(const Ids& heroIds) {
    return answer(IDSArrayGameObject{heroIds.elements()});
}

bool LocalGameServer::playerSelectedPreHeroFor1V1(const Ids& heroIds) {
    return answer(IDSArrayGameObject{heroIds.elements()});
}

bool LocalGameServer::playerSelectedRageSkill(std::uint16_t skillId) {
    return answer(NumberAnswer{skillId});
}

bool LocalGameServer::playerGiveUpCard(const Ids& cardIds) {
    return answer(IDSArrayGameObject{cardIds.elements()});
}

bool LocalGameServer::playerPlayedOneCard(bool strength, CardId cardId, const Seats& targets) {
    return answer(CardUseGameObject{kNoSkill, strength, {cardId}, targets.elements()});
}

bool LocalGameServer::playerCastedInitiativeAbility(std::uint16_t skillId, bool strength,
                                                    const Seats& targets, const Ids& cardIds) {
    return answer(CardUseGameObject{skillId, strength, cardIds.elements(), targets.elements()});
}

bool LocalGameServer::playerPlayedOneCardOnAsked(bool strength, const Ids& cardIds) {
    return answer(AskedPlayCardResultGameObject{kNoSkill, strength, cardIds.elements()});
}

bool LocalGameServer::playerCastedInitiativeAbilityOnAsked(bool strength, std::uint16_t skillId,
                                                           const Ids& cardIds) {
    return answer(AskedPlayCardResultGameObject{skillId, strength, cardIds.elements()});
}

bool LocalGameServer::playerCastedPassivityAbility(bool strength, const Seats&,
                                                   const Ids& cardIds) {
    return answer(CardUseGameObject{kNoSkill, strength, cardIds.elements()});
}

bool LocalGameServer::playerDiscard(const Ids& cardIds) {
    return answer(IDSArrayGameObject{cardIds.elements()});
}

bool LocalGameServer::playerSelectedCard(const Picks& picks) {
    PlayerCardChoseGameObject chosen;
    for (const auto& pick : picks) {
        chosen.cards.push_back(pick.cardID);
    }
    return answer(std::move(chosen));
}

bool LocalGameServer::playerSelectedCardForAG(CardId cardId) {
    return answer(NumberAnswer{cardId});
}

bool LocalGameServer::playerSelectedHiddenHandCards(int count) {
    return answer(NumberAnswer{count});
}

bool LocalGameServer::playerSelectedHandCardCount(std::uint8_t count) {
    return answer(PlayerHandCardChoseGameObject{count});
}

bool LocalGameServer::playerClickedCancel() {
    return answer(Cancelled{});
}

bool LocalGameServer::playerOperationOver() {
    if (game_) {
        game_->getMailbox().playerOperationOver();
    }
    return true;
}

bool LocalGameServer::playerSendCurrentSpecifiedChatInfoEvent(std::uint16_t target,
                                                              std::uint8_t chatId,
                                                              std::uint8_t kind) {
    if (game_) {
        game_->playerSendCurrentSpecifiedChatInfoEvent(target, chatId, kind);
    }
    return true;
}

} // namespace grumbleton
