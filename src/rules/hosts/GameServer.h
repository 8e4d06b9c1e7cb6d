#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayList.h"
#include "net/GameRequests.h"

namespace grumbleton {

/// Runs a game for the battle scene, on the device or on the server. Main thread only.
///
/// Each operation says whether it was passed on; false means that there is no connection. What the
/// game makes of it comes back as notices.
class GameServer {
public:
    using Ids = ArrayList<std::uint16_t>;
    using Seats = ArrayList<std::uint8_t>;
    using Picks = ArrayList<CurrentPlayerSelectOtherPlayerCardRequest::SingleSplitAlongCardInfo>;

    virtual ~GameServer() = default;

    virtual bool startGame() = 0;
    virtual void stopGame() = 0;

    // Before the first turn.
    virtual bool playerIsAcceptBuff(bool accepted) = 0;
    virtual bool playerSelectedGeneral(std::uint16_t heroId) = 0;
    virtual bool playerSelectedHeros(const Ids& heroIds) = 0;
    virtual bool playerSelectedPreHeroFor1V1(const Ids& heroIds) = 0;
    virtual bool playerSelectedRageSkill(std::uint16_t skillId) = 0;
    /// The opening cards to swap.
    virtual bool playerGiveUpCard(const Ids& cardIds) = 0;

    // In the play phase. A cast also names the seat for a skill that asked to be used.
    virtual bool playerPlayedOneCard(bool strength, CardId cardId, const Seats& targets) = 0;
    virtual bool playerCastedInitiativeAbility(std::uint16_t skillId, bool strength,
                                               const Seats& targets, const Ids& cardIds) = 0;

    // When asked.
    virtual bool playerPlayedOneCardOnAsked(bool strength, const Ids& cardIds) = 0;
    virtual bool playerCastedInitiativeAbilityOnAsked(bool strength, std::uint16_t skillId,
                                                      const Ids& cardIds) = 0;
    /// Yes to a skill that asked to be used.
    virtual bool playerCastedPassivityAbility(bool strength, const Seats& targets,
                                              const Ids& cardIds) = 0;
    virtual bool playerDiscard(const Ids& cardIds) = 0;
    virtual bool playerSelectedCard(const Picks& picks) = 0;
    virtual bool playerSelectedCardForAG(CardId cardId) = 0;
    virtual bool playerSelectedHiddenHandCards(int count) = 0;
    virtual bool playerSelectedHandCardCount(std::uint8_t count) = 0;
    /// Declines an ask, or ends the play phase.
    virtual bool playerClickedCancel() = 0;
    /// A tutorial bubble was closed.
    virtual bool playerOperationOver() { return true; }
    /// Auto-play on or off. Only a game on the server offers it.
    virtual bool playerSendTrusteeshipRequest(bool /*on*/) { return true; }

    // Chat. `target` is a player id on the server and a seat number on the device.
    virtual bool playerSendCurrentSpecifiedChatInfoEvent(std::uint16_t target, std::uint8_t chatId,
                                                         std::uint8_t kind) = 0;
    virtual bool playerChatInputInfoRequest(std::uint16_t target, const std::string& text) = 0;
};

} // namespace grumbleton
