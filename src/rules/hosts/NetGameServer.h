#pragma once

#include "rules/hosts/GameServer.h"

namespace grumbleton {

/// The host of a game against other people. The rules run on the server, so each of the player's
/// actions is one request on the shared connection, and nothing is kept here.
class NetGameServer final : public GameServer {
public:
    bool startGame() override { return true; }
    void stopGame() override {}

    bool playerIsAcceptBuff(bool) override { return true; }
    bool playerSelectedGeneral(std::uint16_t heroId) override;
    bool playerSelectedHeros(const Ids& heroIds) override;
    bool playerSelectedPreHeroFor1V1(const Ids& heroIds) override;
    bool playerSelectedRageSkill(std::uint16_t skillId) override;
    bool playerGiveUpCard(const Ids& cardIds) override;
    bool playerPlayedOneCard(bool strength, CardId cardId, const Seats& targets) override;
    bool playerCastedInitiativeAbility(std::uint16_t skillId, bool strength, const Seats& targets,
                                       const Ids& cardIds) override;
    bool playerPlayedOneCardOnAsked(bool strength, const Ids& cardIds) override;
    bool playerCastedInitiativeAbilityOnAsked(bool strength, std::uint16_t skillId,
                                              const Ids& cardIds) override;
    bool playerCastedPassivityAbility(bool strength, const Seats& targets,
                                      const Ids& cardIds) override;
    bool playerDiscard(const Ids& cardIds) override;
    bool playerSelectedCard(const Picks& picks) override;
    bool playerSelectedCardForAG(CardId cardId) override;
    bool playerSelectedHiddenHandCards(int count) override;
    bool playerSelectedHandCardCount(std::uint8_t count) override;
    bool playerClickedCancel() override;
    bool playerSendTrusteeshipRequest(bool on) override;
    bool playerSendCurrentSpecifiedChatInfoEvent(std::uint16_t target, std::uint8_t chatId,
                                                 std::uint8_t kind) override;
    bool playerChatInputInfoRequest(std::uint16_t target, const std::string& text) override;
};

} // namespace grumbleton
