#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "foundation/Engine.h"
#include "net/GameRequests.h"

namespace grumbleton {

class RPGInitData;

using PickedCards = ArrayList<CurrentPlayerSelectOtherPlayerCardRequest::SingleSplitAlongCardInfo>;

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

    // The local player's answers. `strengthened` is a card dropped on the rage halo.

    virtual void funcPlayerSelectedHero(std::uint16_t heroId) = 0;
    virtual void funcPlayerSelectedHeros(const ShortIds& heroIds) = 0;
    virtual void funcPlayerChoiceHero1V1(const ShortIds& heroIds) = 0;
    virtual void funcPlayerSelectedRageSkill(std::uint16_t skillId) = 0;
    virtual void funcPlayerSelectedInitCard(const CardIds& givenUp) = 0;
    virtual void playerSelectIsAcceptPVCBuff(bool accepted) = 0;
    virtual void funcPlayerPlayOneCard(bool strengthened, CardId card,
                                       const SeatNumbers& targets) = 0;
    virtual void funcPlayerPlayedOneCardOnAsked(bool strengthened, const CardIds& cards) = 0;
    virtual void funcPlayerCastedInitiativeAbility(std::uint16_t skillId, bool strengthened,
                                                   const SeatNumbers& targets,
                                                   const CardIds& cards) = 0;
    virtual void funcPlayerCastedInitiativeAbilityOnAsked(bool strengthened, std::uint16_t skillId,
                                                          const CardIds& cards) = 0;
    virtual void funcPlayerCastedPassivityAbility(bool strengthened, const SeatNumbers& targets,
                                                  const CardIds& cards) = 0;
    virtual void funcPlayerDiscardList(const CardIds& cards) = 0;
    virtual void funcPlayerSelectedPickCard(const PickedCards& picks) = 0;
    virtual void funcPlayerSelectedAGCard(CardId card) = 0;
    virtual void funcPlayerSelectedHiddenHandCards(int index) = 0;
    virtual void funcPlayerSelectedHandCardCount(std::uint8_t count) = 0;
    /// Declines a prompt, or ends the play phase.
    virtual void funcPlayerClickedCancelOnAsked() = 0;
    virtual void funcPlayerCloseNaviLog() = 0;
    virtual void funcSendPlayerTrusteeshipRequest(bool on) = 0;

    /// The target is a player id in a networked game and a seat otherwise.
    virtual void onSendPlayerCurrentSpecifiedChatInfoEvent(std::uint16_t target, std::uint8_t item,
                                                           ChatExpressionKind kind) = 0;
    virtual void onSendPlayerChatInputInfoRequest(std::uint16_t target,
                                                  const std::string& text) = 0;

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
