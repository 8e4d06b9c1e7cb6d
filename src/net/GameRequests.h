#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/Card.h"
#include "model/TableEnums.h"
#include "net/TelegramBase.h"

// The local player's answers in a networked game. None has a reply of its own: the server answers
// with the messages of GameSetupMessages.h and GameEventMessages.h.

namespace grumbleton {

struct GameSelectHeroRequest : Telegram<TELE_DETAIL_TYPE::GameSelectHeroRequest> {
    GameSelectHeroRequest() = default;
    explicit GameSelectHeroRequest(std::uint16_t heroID) : heroID(heroID) {}

    std::uint16_t heroID = 0;

private:
    void layout(Wire& wire) override;
};

struct GameSelectRageAbilityRequest : Telegram<TELE_DETAIL_TYPE::GameSelectRageAbilityRequest> {
    GameSelectRageAbilityRequest() = default;
    explicit GameSelectRageAbilityRequest(std::uint16_t rageSkillID) : rageSkillID(rageSkillID) {}

    std::uint16_t rageSkillID = 0;

private:
    void layout(Wire& wire) override;
};

/// Plays a card in the play phase.
struct GamePlayCardRepuest : Telegram<TELE_DETAIL_TYPE::GamePlayCardRepuest> {
    GamePlayCardRepuest() = default;
    GamePlayCardRepuest(CardId cardID, bool strengthened, ArrayList<std::uint8_t> targets)
        : cardID(cardID), strengthened(strengthened), targets(std::move(targets)) {}

    CardId cardID = 0;
    bool strengthened = false;
    ArrayList<std::uint8_t> targets; ///< Seat numbers, in the order chosen.

private:
    void layout(Wire& wire) override;
};

struct GamePlayDiscardCardIDRequest : Telegram<TELE_DETAIL_TYPE::GamePlayDiscardCardIDRequest> {
    GamePlayDiscardCardIDRequest() = default;
    explicit GamePlayDiscardCardIDRequest(ArrayList<CardId> cards) : cards(std::move(cards)) {}

    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

/// Uses an active skill in the play phase.
struct PlayerReleaseAbilityRequest : Telegram<TELE_DETAIL_TYPE::PlayerReleaseAbilityRequest> {
    PlayerReleaseAbilityRequest() = default;
    PlayerReleaseAbilityRequest(std::uint16_t skillID, bool strengthened,
                                ArrayList<std::uint8_t> targets, ArrayList<CardId> cards)
        : skillID(skillID),
          strengthened(strengthened),
          targets(std::move(targets)),
          cards(std::move(cards)) {}

    std::uint16_t skillID = 0;
    bool strengthened = false;
    ArrayList<std::uint8_t> targets;
    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

/// Turns auto-play on or off.
struct PlayerTrusteeshipRequest : Telegram<TELE_DETAIL_TYPE::PlayerTrusteeshipRequest> {
    PlayerTrusteeshipRequest() = default;
    explicit PlayerTrusteeshipRequest(bool autoPlay) : autoPlay(autoPlay) {}

    bool autoPlay = false;

private:
    void layout(Wire& wire) override;
};

/// Aims an emoji or a quick-chat phrase at a player.
struct PlayerChatSpecifiedInfoRequest : Telegram<TELE_DETAIL_TYPE::PlayerChatSpecifiedInfoRequest> {
    PlayerChatSpecifiedInfoRequest() = default;
    PlayerChatSpecifiedInfoRequest(std::uint16_t target, std::uint8_t expressionID,
                                   ChatExpressionKind kind)
        : target(target), expressionID(expressionID), kind(kind) {}

    std::uint16_t target = 0; ///< A player id; in a game on the device, a seat.
    std::uint8_t expressionID = 0;
    ChatExpressionKind kind{};

private:
    void layout(Wire& wire) override;
};

/// Answers NoticeSelfSelectOtherPlayerCardResponse.
struct CurrentPlayerSelectOtherPlayerCardRequest
    : Telegram<TELE_DETAIL_TYPE::CurrentPlayerSelectOtherPlayerCardRequest> {
    struct SingleSplitAlongCardInfo {
        std::uint8_t position = 0; ///< 0 the hand, 1 to 4 an equipment slot, 5 the judgement area.
        CardId cardID = 0;         ///< 0 for a face-down hand card.
    };

    CurrentPlayerSelectOtherPlayerCardRequest() = default;
    explicit CurrentPlayerSelectOtherPlayerCardRequest(ArrayList<SingleSplitAlongCardInfo> picks)
        : picks(std::move(picks)) {}

    ArrayList<SingleSplitAlongCardInfo> picks;

private:
    void layout(Wire& wire) override;
};

/// Takes a card from the shared pick.
struct CurrentPlayerSelectedAGCardRequest
    : Telegram<TELE_DETAIL_TYPE::CurrentPlayerSelectedAGCardRequest> {
    CurrentPlayerSelectedAGCardRequest() = default;
    explicit CurrentPlayerSelectedAGCardRequest(CardId cardID) : cardID(cardID) {}

    CardId cardID = 0;

private:
    void layout(Wire& wire) override;
};

/// Answers a demand for a card with cards.
struct GamePlayerPlayCardWithPassivePlayCardPhaseRequest
    : Telegram<TELE_DETAIL_TYPE::GamePlayerPlayCardWithPassivePlayCardPhaseRequest> {
    GamePlayerPlayCardWithPassivePlayCardPhaseRequest() = default;
    GamePlayerPlayCardWithPassivePlayCardPhaseRequest(ArrayList<CardId> cards, bool strengthened)
        : cards(std::move(cards)), strengthened(strengthened) {}

    ArrayList<CardId> cards;
    bool strengthened = false;

private:
    void layout(Wire& wire) override;
};

/// Answers a demand for a card with a skill that turns other cards into it.
struct GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest
    : Telegram<TELE_DETAIL_TYPE::GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest> {
    GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest() = default;
    GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest(std::uint16_t skillID,
                                                            bool strengthened,
                                                            ArrayList<CardId> cards)
        : skillID(skillID), strengthened(strengthened), cards(std::move(cards)) {}

    std::uint16_t skillID = 0;
    bool strengthened = false;
    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

/// Picks one of another player's hidden hand cards.
struct GamePlayerSelectedCardNumberWhenServerAskPlayerRequest
    : Telegram<TELE_DETAIL_TYPE::GamePlayerSelectedCardNumberWhenServerAskPlayerRequest> {
    GamePlayerSelectedCardNumberWhenServerAskPlayerRequest() = default;
    explicit GamePlayerSelectedCardNumberWhenServerAskPlayerRequest(int index) : index(index) {}

    int index = 0; ///< Only its low byte is sent.

private:
    void layout(Wire& wire) override;
};

struct GamePlayerSelectedHeroWhenServerAskPlayerRequest
    : Telegram<TELE_DETAIL_TYPE::GamePlayerSelectedHeroWhenServerAskPlayerRequest> {
    GamePlayerSelectedHeroWhenServerAskPlayerRequest() = default;
    explicit GamePlayerSelectedHeroWhenServerAskPlayerRequest(ArrayList<std::uint16_t> choices)
        : choices(std::move(choices)) {}

    ArrayList<std::uint16_t> choices; ///< Only the low byte of each is sent.

private:
    void layout(Wire& wire) override;
};

struct GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest
    : Telegram<TELE_DETAIL_TYPE::GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest> {
    GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest() = default;
    explicit GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest(
        std::uint8_t handCardCount)
        : handCardCount(handCardCount) {}

    std::uint8_t handCardCount = 0;

private:
    void layout(Wire& wire) override;
};

/// Says yes to AskSelfWhetherUseSpecifiedAbilityResponse; a no is a cancel.
struct GamePlayerReleasePassivePromptAbilityRequest
    : Telegram<TELE_DETAIL_TYPE::GamePlayerReleasePassivePromptAbilityRequest> {
    GamePlayerReleasePassivePromptAbilityRequest() = default;
    GamePlayerReleasePassivePromptAbilityRequest(bool strengthened, ArrayList<std::uint8_t> targets,
                                                 ArrayList<CardId> cards)
        : strengthened(strengthened), targets(std::move(targets)), cards(std::move(cards)) {}

    bool strengthened = false;
    ArrayList<std::uint8_t> targets;
    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

struct GamePlayerClickCancelButtonRequest
    : Telegram<TELE_DETAIL_TYPE::GamePlayerClickCancelButtonRequest> {};

struct GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest
    : Telegram<TELE_DETAIL_TYPE::GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest> {
    GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest() = default;
    explicit GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest(
        ArrayList<std::uint16_t> heroIDs)
        : heroIDs(std::move(heroIDs)) {}

    ArrayList<std::uint16_t> heroIDs;

private:
    void layout(Wire& wire) override;
};

/// The battle scene has loaded and waits for GameStartGotResponse.
struct ClientNoticeServerLoadingEndAndGameStartRequest
    : Telegram<TELE_DETAIL_TYPE::ClientNoticeServerLoadingEndAndGameStartRequest> {};

struct ClientNoticeServerCurrentPlayerQuitGameRequest
    : Telegram<TELE_DETAIL_TYPE::ClientNoticeServerCurrentPlayerQuitGameRequest> {};

/// Answers ServerSendClientSurplusedHandCardListInfoResponse with the cards given up.
struct ClientSendSurpluseHandCardListInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendSurpluseHandCardListInfoRequest> {
    ClientSendSurpluseHandCardListInfoRequest() = default;
    explicit ClientSendSurpluseHandCardListInfoRequest(ArrayList<CardId> cards)
        : cards(std::move(cards)) {}

    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
