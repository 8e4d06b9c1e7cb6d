#pragma once

#include <cstdint>
#include <string>

#include "rules/game/Answer.h"

namespace grumbleton {

/// Runs a game for the battle scene, on the device or on the server. Main thread only.
///
/// Every operation is one `PlayerAnswer` handed to `answer`; the named ones only build it. Each
/// says whether it was passed on; false means that there is no connection. What the game makes of
/// it comes back as notices.
class GameServer {
public:
    using Ids = answers::Ids;
    using Seats = answers::Seats;
    using Picks = answers::Picks;

    virtual ~GameServer() = default;

    virtual bool startGame() = 0;
    virtual void stopGame() = 0;

    /// Passes one of the player's answers on.
    virtual bool answer(const PlayerAnswer& answer) = 0;

    // Before the first turn.
    bool playerIsAcceptBuff(bool accepted) { return answer(answers::AcceptBuffs{accepted}); }
    bool playerSelectedGeneral(std::uint16_t heroId) { return answer(answers::SelectHero{heroId}); }
    bool playerSelectedHeros(const Ids& heroIds) { return answer(answers::SelectHeroes{heroIds}); }
    bool playerSelectedPreHeroFor1V1(const Ids& heroIds) {
        return answer(answers::PreselectHeroes1V1{heroIds});
    }
    bool playerSelectedRageSkill(std::uint16_t skillId) {
        return answer(answers::SelectRageSkill{skillId});
    }
    /// The opening cards to swap.
    bool playerGiveUpCard(const Ids& cardIds) { return answer(answers::GiveUpCards{cardIds}); }

    // In the play phase.
    bool playerPlayedOneCard(bool strength, CardId cardId, const Seats& targets) {
        return answer(answers::PlayCard{strength, cardId, targets});
    }
    bool playerCastedInitiativeAbility(std::uint16_t skillId, bool strength, const Seats& targets,
                                       const Ids& cardIds) {
        return answer(answers::CastSkill{skillId, strength, targets, cardIds});
    }

    // When asked.
    bool playerPlayedOneCardOnAsked(bool strength, const Ids& cardIds) {
        return answer(answers::PlayOnAsked{strength, cardIds});
    }
    bool playerCastedInitiativeAbilityOnAsked(bool strength, std::uint16_t skillId,
                                              const Ids& cardIds) {
        return answer(answers::CastOnAsked{strength, skillId, cardIds});
    }
    /// Yes to a skill that asked to be used.
    bool playerCastedPassivityAbility(bool strength, const Seats& targets, const Ids& cardIds) {
        return answer(answers::CastPassive{strength, targets, cardIds});
    }
    bool playerDiscard(const Ids& cardIds) { return answer(answers::Discard{cardIds}); }
    bool playerSelectedCard(const Picks& picks) { return answer(answers::PickCards{picks}); }
    bool playerSelectedCardForAG(CardId cardId) { return answer(answers::PickShownCard{cardId}); }
    bool playerSelectedHiddenHandCards(int count) {
        return answer(answers::PickHiddenHandCards{count});
    }
    bool playerSelectedHandCardCount(std::uint8_t count) {
        return answer(answers::PickHandCardCount{count});
    }
    /// Declines an ask, or ends the play phase.
    bool playerClickedCancel() { return answer(answers::Cancel{}); }
    /// A tutorial bubble was closed.
    bool playerOperationOver() { return answer(answers::OperationOver{}); }
    /// Auto-play on or off. Only a game on the server offers it.
    bool playerSendTrusteeshipRequest(bool on) { return answer(answers::Trusteeship{on}); }

    // Chat. `target` is a player id on the server and a seat number on the device.
    bool playerSendCurrentSpecifiedChatInfoEvent(std::uint16_t target, std::uint8_t chatId,
                                                 std::uint8_t kind) {
        return answer(answers::QuickChat{target, chatId, kind});
    }
    bool playerChatInputInfoRequest(std::uint16_t target, const std::string& text) {
        return answer(answers::ChatText{target, text});
    }
};

} // namespace grumbleton
