#pragma once

#include <memory>

#include "battle/table/TableHost.h"

namespace grumbleton {

class GameServer;

/// The half of TableHost that is the same in every mode: it owns the game host and hands it the
/// local player's answers. Without a host they are dropped.
class AnswerRelay : public TableHost {
public:
    ~AnswerRelay() override;

    void funcPlayerSelectedHero(std::uint16_t heroId) override;
    void funcPlayerSelectedHeros(const ShortIds& heroIds) override;
    void funcPlayerChoiceHero1V1(const ShortIds& heroIds) override;
    void funcPlayerSelectedRageSkill(std::uint16_t skillId) override;
    void funcPlayerSelectedInitCard(const CardIds& givenUp) override;
    void playerSelectIsAcceptPVCBuff(bool accepted) override;
    void funcPlayerPlayOneCard(bool strengthened, CardId card, const SeatNumbers& targets) override;
    void funcPlayerPlayedOneCardOnAsked(bool strengthened, const CardIds& cards) override;
    void funcPlayerCastedInitiativeAbility(std::uint16_t skillId, bool strengthened,
                                           const SeatNumbers& targets,
                                           const CardIds& cards) override;
    void funcPlayerCastedInitiativeAbilityOnAsked(bool strengthened, std::uint16_t skillId,
                                                  const CardIds& cards) override;
    void funcPlayerCastedPassivityAbility(bool strengthened, const SeatNumbers& targets,
                                          const CardIds& cards) override;
    void funcPlayerDiscardList(const CardIds& cards) override;
    void funcPlayerSelectedPickCard(const PickedCards& picks) override;
    void funcPlayerSelectedAGCard(CardId card) override;
    void funcPlayerSelectedHiddenHandCards(int index) override;
    void funcPlayerSelectedHandCardCount(std::uint8_t count) override;
    void funcPlayerClickedCancelOnAsked() override;
    void funcPlayerCloseNaviLog() override;
    void funcSendPlayerTrusteeshipRequest(bool on) override;
    void onSendPlayerCurrentSpecifiedChatInfoEvent(std::uint16_t target, std::uint8_t item,
                                                   ChatExpressionKind kind) override;
    void onSendPlayerChatInputInfoRequest(std::uint16_t target, const std::string& text) override;

    /// Null while the mode has made none.
    GameServer* getGameServer() const { return server_.get(); }

protected:
    explicit AnswerRelay(std::unique_ptr<GameServer> server);

    /// For a mode that makes its host after loading.
    void setGameServer(std::unique_ptr<GameServer> server);

    /// The host could not pass an answer on, and the answer is lost.
    virtual void onAnswerRefused() = 0;

private:
    template <class Operation, class... Values>
    void relay(Operation operation, const Values&... values);

    std::unique_ptr<GameServer> server_;
};

} // namespace grumbleton
