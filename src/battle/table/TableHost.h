#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "foundation/Engine.h"
#include "net/GameRequests.h"
#include "rules/game/Answer.h"

namespace grumbleton {

class RPGInitData;

using PickedCards = answers::Picks;

/// The server side of special cards, and the purchases that their popup offers.
class SpecialCardShop {
public:
    virtual ~SpecialCardShop() = default;

    /// Asks the server for one use. When it agrees, the shop calls
    /// `SpecialCardControl::funcSepcifiedCardSelectInterface`.
    virtual void funcPlayerSelectedSpecifiedCard(CardId specialCard) = 0;
    virtual void onResponseSpecifiedCardBuyBtnClickedEnd(Node* popup) = 0;
    virtual void onResponseSpecifiedCardUseTimesBuyBtnClickedEnd(Node* popup) = 0;
    virtual void onResponseCurrencyConvertBtnClickedEnd(Node* counter) = 0;
    /// The answer time has run out: closes every purchase dialog.
    virtual void handleSpecifiedCardInfoLayerTimeOutEvent() = 0;
};

/// All that the table knows of its scene and its mode. The host outlives the table.
class TableHost {
public:
    virtual ~TableHost() = default;

    /// One of the local player's answers; the named operations below only build it.
    virtual void answer(const PlayerAnswer& answer) = 0;

    // The local player's answers. `strengthened` is a card dropped on the rage halo.

    void funcPlayerSelectedHero(std::uint16_t heroId) { answer(answers::SelectHero{heroId}); }
    void funcPlayerSelectedHeros(const ShortIds& heroIds) {
        answer(answers::SelectHeroes{heroIds});
    }
    void funcPlayerChoiceHero1V1(const ShortIds& heroIds) {
        answer(answers::PreselectHeroes1V1{heroIds});
    }
    void funcPlayerSelectedRageSkill(std::uint16_t skillId) {
        answer(answers::SelectRageSkill{skillId});
    }
    void funcPlayerSelectedInitCard(const CardIds& givenUp) {
        answer(answers::GiveUpCards{givenUp});
    }
    void playerSelectIsAcceptPVCBuff(bool accepted) { answer(answers::AcceptBuffs{accepted}); }
    void funcPlayerPlayOneCard(bool strengthened, CardId card, const SeatNumbers& targets) {
        answer(answers::PlayCard{strengthened, card, targets});
    }
    void funcPlayerPlayedOneCardOnAsked(bool strengthened, const CardIds& cards) {
        answer(answers::PlayOnAsked{strengthened, cards});
    }
    void funcPlayerCastedInitiativeAbility(std::uint16_t skillId, bool strengthened,
                                           const SeatNumbers& targets, const CardIds& cards) {
        answer(answers::CastSkill{skillId, strengthened, targets, cards});
    }
    void funcPlayerCastedInitiativeAbilityOnAsked(bool strengthened, std::uint16_t skillId,
                                                  const CardIds& cards) {
        answer(answers::CastOnAsked{strengthened, skillId, cards});
    }
    void funcPlayerCastedPassivityAbility(bool strengthened, const SeatNumbers& targets,
                                          const CardIds& cards) {
        answer(answers::CastPassive{strengthened, targets, cards});
    }
    void funcPlayerDiscardList(const CardIds& cards) { answer(answers::Discard{cards}); }
    void funcPlayerSelectedPickCard(const PickedCards& picks) { answer(answers::PickCards{picks}); }
    void funcPlayerSelectedAGCard(CardId card) { answer(answers::PickShownCard{card}); }
    void funcPlayerSelectedHiddenHandCards(int index) {
        answer(answers::PickHiddenHandCards{index});
    }
    void funcPlayerSelectedHandCardCount(std::uint8_t count) {
        answer(answers::PickHandCardCount{count});
    }
    /// Declines a prompt, or ends the play phase.
    void funcPlayerClickedCancelOnAsked() { answer(answers::Cancel{}); }
    void funcPlayerCloseNaviLog() { answer(answers::OperationOver{}); }
    void funcSendPlayerTrusteeshipRequest(bool on) { answer(answers::Trusteeship{on}); }

    /// The target is a player id in a networked game and a seat otherwise.
    void onSendPlayerCurrentSpecifiedChatInfoEvent(std::uint16_t target, std::uint8_t item,
                                                   ChatExpressionKind kind) {
        answer(answers::QuickChat{target, item, static_cast<std::uint8_t>(kind)});
    }
    void onSendPlayerChatInputInfoRequest(std::uint16_t target, const std::string& text) {
        answer(answers::ChatText{target, text});
    }

    // What differs from mode to mode. A mode overrides what it offers.

    virtual void onQuitRequested(Node* button) = 0;
    virtual void onReplayRequested(Node* /*button*/) {}
    /// The button that ends the scripted first battle.
    virtual void onDemonstrationLeft(Node* /*button*/) {}
    /// The 3v3 clock has passed 00:00.
    virtual void onBattleClockRanOut() {}

    /// Null outside the story.
    virtual const RPGInitData* getRPGInitData() const { return nullptr; }
    virtual int getStage() const { return 0; }
    virtual int getTask() const { return 0; }
    virtual int getDifficultyLevel() const { return 0; }
    virtual int getPapadoGameCurrentFloorValue() const { return 0; }

    /// Without a rule page the video tab stays hidden.
    virtual bool hasRulePage() const { return false; }
    virtual void onResponseInstructionalVideoPlayBtnClickedEnd(Node* /*button*/) {}

    /// Without a shop the special-card button stays off.
    virtual SpecialCardShop* specialCardShop() { return nullptr; }
};

} // namespace grumbleton
