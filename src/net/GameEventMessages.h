/*
 * Defines one struct for each thing that happens at the table and for each question put to a
 * player. The template argument of Telegram ties a struct to its message type, and the struct adds
 * the fields and, where it has any, a layout override that passes them to a Wire. A message is
 * either built complete by the constructor that takes values, or default-constructed and then
 * filled. Seats are one byte wide throughout; only the chat message, whose sender and target may
 * be player ids, uses two. Several questions are answered by a struct in GameRequests.h, so a
 * change to one side of such a pair concerns the other as well.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/Card.h"
#include "model/GameEnums.h"
#include "model/TableEnums.h"
#include "net/TelegramBase.h"

// What happens at the table, and what the local player is asked. The server and the rules engine
// on the device produce the same messages, so the table cannot tell them apart.

namespace grumbleton {

// Announces that the turn of events has moved on: the given seat is now in the given phase. A
// default-constructed message names seat 0 and the phase whose value is 0, which looks like real
// content, so neither field shows whether it has been filled.
struct PlayerEnterCertainStageResponse
    : Telegram<TELE_DETAIL_TYPE::PlayerEnterCertainStageResponse> {
    PlayerEnterCertainStageResponse() = default;
    PlayerEnterCertainStageResponse(std::uint8_t seat, GamePhase phase)
        : m_SeatNumber(seat), m_GameStageID(phase) {}

    std::uint8_t m_SeatNumber = 0;
    GamePhase m_GameStageID{};

private:
    // Private here, yet still reachable through a base class, because C++ checks access to a
    // virtual function against the static type of the call.
    void layout(Wire& wire) override;
};

/// The cards that the local player drew.
struct SelfPlayerGotCardIDResponse : Telegram<TELE_DETAIL_TYPE::SelfPlayerGotCardIDResponse> {
    SelfPlayerGotCardIDResponse() = default;
    explicit SelfPlayerGotCardIDResponse(ArrayList<CardId> cards) : cards(std::move(cards)) {}

    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

// The public counterpart of SelfPlayerGotCardIDResponse: it carries how many cards a seat drew and
// not which ones, so code handling it has no card ids to work with. The count is one byte and
// can't exceed 255.
struct OtherPlayerGotCardIDResponse : Telegram<TELE_DETAIL_TYPE::OtherPlayerGotCardIDResponse> {
    OtherPlayerGotCardIDResponse() = default;
    OtherPlayerGotCardIDResponse(std::uint8_t seat, std::uint8_t cardCount)
        : seat(seat), cardCount(cardCount) {}

    std::uint8_t seat = 0;
    std::uint8_t cardCount = 0;

private:
    void layout(Wire& wire) override;
};

/// A judgement card is turned over.
struct SpecifiedPlayerJudgeCardGotResponse
    : Telegram<TELE_DETAIL_TYPE::SpecifiedPlayerJudgeCardGotResponse> {
    SpecifiedPlayerJudgeCardGotResponse() = default;
    SpecifiedPlayerJudgeCardGotResponse(std::uint8_t seat, std::uint16_t judgedID,
                                        CardId judgementCard, bool forSkill)
        : seat(seat), judgedID(judgedID), judgementCard(judgementCard), forSkill(forSkill) {}

    std::uint8_t seat = 0;
    std::uint16_t judgedID = 0; ///< A card's id, or a skill's when `forSkill`.
    // CardId 0 is the default here. Elsewhere in these messages 0 stands for a face-down card, so
    // it shouldn't be taken for a card that was turned over.
    CardId judgementCard = 0;
    bool forSkill = false;

private:
    void layout(Wire& wire) override;
};

// Gives the outcome of a judgement for a seat. The judgement card is not repeated, so a receiver
// that still needs it must keep it from SpecifiedPlayerJudgeCardGotResponse. The judged thing is
// described by judgeType together with judgedID, where the earlier message uses a flag.
struct SpecifiedPlayerJudgeCardResultGotResponse
    : Telegram<TELE_DETAIL_TYPE::SpecifiedPlayerJudgeCardResultGotResponse> {
    SpecifiedPlayerJudgeCardResultGotResponse() = default;
    SpecifiedPlayerJudgeCardResultGotResponse(std::uint8_t seat, JudgeType judgeType,
                                              std::uint16_t judgedID, bool takesEffect)
        : seat(seat), judgeType(judgeType), judgedID(judgedID), takesEffect(takesEffect) {}

    std::uint8_t seat = 0;
    JudgeType judgeType{};
    std::uint16_t judgedID = 0;
    bool takesEffect = false;

private:
    void layout(Wire& wire) override;
};

// Reports cards that were discarded. The seat must be compared with kNoSeatNumber before it is
// used to look up a player, since the cards need not have belonged to one.
struct GameSpecifiedPlayerDiscardCardIDGotResponse
    : Telegram<TELE_DETAIL_TYPE::GameSpecifiedPlayerDiscardCardIDGotResponse> {
    GameSpecifiedPlayerDiscardCardIDGotResponse() = default;
    // The list is taken by value and moved into the member, so a caller that passes a temporary or
    // moves its own list avoids a copy. The other constructors that take lists do the same.
    GameSpecifiedPlayerDiscardCardIDGotResponse(std::uint8_t seat, ArrayList<CardId> cards)
        : seat(seat), cards(std::move(cards)) {}

    std::uint8_t seat = 0; ///< kNoSeatNumber when the cards were nobody's.
    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

// Reports a play to the table, with all cards and targets of that play in one message.
// GamePlayCardRepuest sends a single card id, while this holds a list, so a receiver must not
// assume exactly one card.
struct GameSpecifiedPlayerPlayCardResponse
    : Telegram<TELE_DETAIL_TYPE::GameSpecifiedPlayerPlayCardResponse> {
    GameSpecifiedPlayerPlayCardResponse() = default;
    // The parameters share the members' names: inside each pair of brackets the name means the
    // parameter, outside it the member. Members are initialised in the order they are declared,
    // whatever order this list has, so keep the two in step when adding a field.
    GameSpecifiedPlayerPlayCardResponse(std::uint8_t seat, ArrayList<std::uint8_t> targets,
                                        ArrayList<CardId> cards, bool strengthened)
        : seat(seat),
          targets(std::move(targets)),
          cards(std::move(cards)),
          strengthened(strengthened) {}

    std::uint8_t seat = 0;
    ArrayList<std::uint8_t> targets;
    ArrayList<CardId> cards;
    bool strengthened = false;

private:
    void layout(Wire& wire) override;
};

// Despite its name this covers both loss and healing, told apart by the sign of change. A change
// of -2 means two points lost and 1 means one point healed, so a receiver adds the value to the
// current life instead of subtracting it.
struct PlayerLoseBloodResponse : Telegram<TELE_DETAIL_TYPE::PlayerLoseBloodResponse> {
    PlayerLoseBloodResponse() = default;
    PlayerLoseBloodResponse(std::uint8_t seat, std::int8_t change, bool bySkill)
        : seat(seat), change(change), bySkill(bySkill) {}

    std::uint8_t seat = 0;
    std::int8_t change = 0; ///< Positive when healed.
    bool bySkill = false;   ///< Set only for a recovery.

private:
    void layout(Wire& wire) override;
};

// Follows the sign rule of PlayerLoseBloodResponse: -1 takes one point of rage away and 2 adds
// two. It has no counterpart to bySkill.
struct PlayerLoseAngerResponse : Telegram<TELE_DETAIL_TYPE::PlayerLoseAngerResponse> {
    PlayerLoseAngerResponse() = default;
    PlayerLoseAngerResponse(std::uint8_t seat, std::int8_t change)
        : m_SeatNumber(seat), m_PlayerLoseAngerNumber(change) {}

    std::uint8_t m_SeatNumber = 0;
    std::int8_t m_PlayerLoseAngerNumber = 0; ///< Positive when rage is gained.

private:
    void layout(Wire& wire) override;
};

// Reports a change of status for one seat, with room for a second seat that is involved.
struct PlayerEnterCertainStatusResponse
    : Telegram<TELE_DETAIL_TYPE::PlayerEnterCertainStatusResponse> {
    PlayerEnterCertainStatusResponse() = default;
    PlayerEnterCertainStatusResponse(std::uint8_t seat, GamePlayerStatus status,
                                     std::uint8_t otherSeat)
        : m_SeatNumber(seat), m_PlayStatusID(status), otherSeat(otherSeat) {}

    std::uint8_t m_SeatNumber = 0;
    GamePlayerStatus m_PlayStatusID{};
    // Starts as kNoSeatNumber and not 0, because 0 would read as a seat. The constructor has no
    // default for it, so a caller without a second seat must pass kNoSeatNumber itself.
    std::uint8_t otherSeat = kNoSeatNumber;

private:
    void layout(Wire& wire) override;
};

// Reports the use of a skill, with the same targets, cards and strengthened fields as a card play,
// plus the skill's id. Since a missing card keeps its place in the list, the length of cards is
// not the number of real cards: a list of 12 and 0xFFFF has two entries but one card. Check each
// entry before looking it up.
struct GameSpecifiedPlayerReleaseAbilityGotResponse
    : Telegram<TELE_DETAIL_TYPE::GameSpecifiedPlayerReleaseAbilityGotResponse> {
    GameSpecifiedPlayerReleaseAbilityGotResponse() = default;
    GameSpecifiedPlayerReleaseAbilityGotResponse(std::uint8_t seat, std::uint16_t skillID,
                                                 ArrayList<std::uint8_t> targets,
                                                 ArrayList<CardId> cards, bool strengthened)
        : seat(seat),
          skillID(skillID),
          targets(std::move(targets)),
          cards(std::move(cards)),
          strengthened(strengthened) {}

    std::uint8_t seat = 0;
    std::uint16_t skillID = 0;
    ArrayList<std::uint8_t> targets;
    ArrayList<CardId> cards; ///< 0xFFFF stands for a missing card.
    bool strengthened = false;

private:
    void layout(Wire& wire) override;
};

// Reports that a seat took cards from the place named by the ListType. Takings from the discard
// pile and from another player also have messages of their own further down, which need no place
// field.
struct ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse
    : Telegram<TELE_DETAIL_TYPE::ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse> {
    ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse() = default;
    ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse(ListType place, std::uint8_t seat,
                                                                 ArrayList<CardId> cards)
        : place(place), seat(seat), cards(std::move(cards)) {}

    ListType place{};
    std::uint8_t seat = 0;
    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

// Carries buff ids alone. There is no seat in it, so a receiver can't learn from this message whom
// a buff belongs to.
struct BroadcardBuffListResponse : Telegram<TELE_DETAIL_TYPE::BroadcardBuffListResponse> {
    BroadcardBuffListResponse() = default;
    explicit BroadcardBuffListResponse(ArrayList<std::uint16_t> buffIDs)
        : buffIDs(std::move(buffIDs)) {}

    ArrayList<std::uint16_t> buffIDs;

private:
    void layout(Wire& wire) override;
};

/// Hand cards above the limit, answered by ClientSendSurpluseHandCardListInfoRequest.
struct ServerSendClientSurplusedHandCardListInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerSendClientSurplusedHandCardListInfoResponse> {
    ServerSendClientSurplusedHandCardListInfoResponse() = default;
    ServerSendClientSurplusedHandCardListInfoResponse(std::uint8_t seat, ArrayList<CardId> cards)
        : seat(seat), cards(std::move(cards)) {}

    std::uint8_t seat = 0;
    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

/// The cards laid out for the shared pick.
struct BroadcardAGCanSelectCardListResponse
    : Telegram<TELE_DETAIL_TYPE::BroadcardAGCanSelectCardListResponse> {
    BroadcardAGCanSelectCardListResponse() = default;
    explicit BroadcardAGCanSelectCardListResponse(ArrayList<CardId> cards)
        : cards(std::move(cards)) {}

    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

/// Whose turn it is at the shared pick.
struct NoticePlayerCanSelectAGCardResponse
    : Telegram<TELE_DETAIL_TYPE::NoticePlayerCanSelectAGCardResponse> {
    NoticePlayerCanSelectAGCardResponse() = default;
    explicit NoticePlayerCanSelectAGCardResponse(std::uint8_t seat) : seat(seat) {}

    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

// Reports the card that a seat took from the shared pick. Together with the two messages above it
// makes up the pick: the cards laid out, the seat whose turn it is, and that seat's choice. The
// local player's own choice is sent with CurrentPlayerSelectedAGCardRequest.
struct BroadcardCertainPlayerSelectAGCardResponse
    : Telegram<TELE_DETAIL_TYPE::BroadcardCertainPlayerSelectAGCardResponse> {
    BroadcardCertainPlayerSelectAGCardResponse() = default;
    BroadcardCertainPlayerSelectAGCardResponse(std::uint8_t seat, CardId cardID)
        : seat(seat), cardID(cardID) {}

    std::uint8_t seat = 0;
    CardId cardID = 0;

private:
    void layout(Wire& wire) override;
};

// Reports a shuffle along with the size of the draw pile. The size is an absolute number, so a
// receiver can set its counter to it without knowing the count before.
struct NoticeClientShuffleResponse : Telegram<TELE_DETAIL_TYPE::NoticeClientShuffleResponse> {
    NoticeClientShuffleResponse() = default;
    explicit NoticeClientShuffleResponse(std::uint16_t drawPileSize) : drawPileSize(drawPileSize) {}

    std::uint16_t drawPileSize = 0;

private:
    void layout(Wire& wire) override;
};

/// The cards in the middle of the table are cleared away.
struct NoticeClientClearCenterDeckResponse
    : Telegram<TELE_DETAIL_TYPE::NoticeClientClearCenterDeckResponse> {};

// Reports cards that went from the discard pile to a seat. The ids are listed, unlike in
// OtherPlayerGotCardIDResponse, which has a count only.
struct BroadcardPlayerGotCardFromDiscardPileResponse
    : Telegram<TELE_DETAIL_TYPE::BroadcardPlayerGotCardFromDiscardPileResponse> {
    BroadcardPlayerGotCardFromDiscardPileResponse() = default;
    BroadcardPlayerGotCardFromDiscardPileResponse(std::uint8_t seat, ArrayList<CardId> cards)
        : seat(seat), cards(std::move(cards)) {}

    std::uint8_t seat = 0;
    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

// Moves cards from one seat to another in a single message, so the receiver has to update both
// hands from it.
struct BroadcardPlayerGotCardFromOtherPlayerResponse
    : Telegram<TELE_DETAIL_TYPE::BroadcardPlayerGotCardFromOtherPlayerResponse> {
    BroadcardPlayerGotCardFromOtherPlayerResponse() = default;
    // The giver comes first. Both seats have the same type, so swapping the arguments compiles
    // without complaint and sends the cards the wrong way.
    BroadcardPlayerGotCardFromOtherPlayerResponse(std::uint8_t givingSeat,
                                                  std::uint8_t receivingSeat,
                                                  ArrayList<CardId> cards)
        : givingSeat(givingSeat), receivingSeat(receivingSeat), cards(std::move(cards)) {}

    std::uint8_t givingSeat = 0;
    std::uint8_t receivingSeat = 0;
    ArrayList<CardId> cards;

private:
    void layout(Wire& wire) override;
};

// Signals the end of a phase; the only content is the kind of end. No seat is named, so a receiver
// must know from earlier messages whose phase it is.
struct ServerNoticeClientCertainContinuePhaseEndResponse
    : Telegram<TELE_DETAIL_TYPE::ServerNoticeClientCertainContinuePhaseEndResponse> {
    ServerNoticeClientCertainContinuePhaseEndResponse() = default;
    explicit ServerNoticeClientCertainContinuePhaseEndResponse(PhaseEndTypeOnPlaying endType)
        : endType(endType) {}

    PhaseEndTypeOnPlaying endType{};

private:
    void layout(Wire& wire) override;
};

/// A seat is asked for cards of a kind.
struct NoticeSelfNeedPlayCardDetailTypeResponse
    : Telegram<TELE_DETAIL_TYPE::NoticeSelfNeedPlayCardDetailTypeResponse> {
    NoticeSelfNeedPlayCardDetailTypeResponse() = default;
    NoticeSelfNeedPlayCardDetailTypeResponse(std::uint8_t seat, CARDDETAILTYPE cardKind,
                                             BluffCause cause, std::uint8_t cardCount)
        : seat(seat), cardKind(cardKind), cause(cause), cardCount(cardCount) {}

    std::uint8_t seat = 0;
    // ANYCARD is named outright instead of using an empty initialiser, so a message that nobody
    // narrowed down asks for no particular kind.
    CARDDETAILTYPE cardKind = ANYCARD;
    BluffCause cause{};
    std::uint8_t cardCount = 0;

private:
    void layout(Wire& wire) override;
};

/// A seat is asked for a card of a suit.
struct NoticeSelfNeedPlayCardSuitResponse
    : Telegram<TELE_DETAIL_TYPE::NoticeSelfNeedPlayCardSuitResponse> {
    NoticeSelfNeedPlayCardSuitResponse() = default;
    NoticeSelfNeedPlayCardSuitResponse(std::uint8_t seat, CARDSUIT suit) : seat(seat), suit(suit) {}

    std::uint8_t seat = 0;
    // The default is an ordinary suit, so a default-constructed message can't be told from a real
    // demand for clubs.
    CARDSUIT suit = CardSuitClub;

private:
    void layout(Wire& wire) override;
};

// Asks a seat whether it wants to use a skill. The yes,
// GamePlayerReleasePassivePromptAbilityRequest, carries targets and cards but no skill id, so the
// side that takes the answer must remember which skill it asked about.
struct AskSelfWhetherUseSpecifiedAbilityResponse
    : Telegram<TELE_DETAIL_TYPE::AskSelfWhetherUseSpecifiedAbilityResponse> {
    AskSelfWhetherUseSpecifiedAbilityResponse() = default;
    AskSelfWhetherUseSpecifiedAbilityResponse(std::uint8_t seat, std::uint16_t skillID)
        : seat(seat), skillID(skillID) {}

    std::uint8_t seat = 0;
    std::uint16_t skillID = 0;

private:
    void layout(Wire& wire) override;
};

// Demands that a seat discard cardCount cards and says why. Which cards go is not part of the
// message; GamePlayDiscardCardIDRequest is the request that lists cards to discard.
struct NoticeSelfDiscardSpecifiedNumCardResponse
    : Telegram<TELE_DETAIL_TYPE::NoticeSelfDiscardSpecifiedNumCardResponse> {
    NoticeSelfDiscardSpecifiedNumCardResponse() = default;
    NoticeSelfDiscardSpecifiedNumCardResponse(std::uint8_t seat, std::uint8_t cardCount,
                                              GamePlayerDiscardReason reason)
        : seat(seat), cardCount(cardCount), reason(reason) {}

    std::uint8_t seat = 0;
    std::uint8_t cardCount = 0;
    GamePlayerDiscardReason reason{};

private:
    void layout(Wire& wire) override;
};

/// The local player is to pick among another seat's cards, from the areas that are set.
struct NoticeSelfSelectOtherPlayerCardResponse
    : Telegram<TELE_DETAIL_TYPE::NoticeSelfSelectOtherPlayerCardResponse> {
    // This struct has no constructor with values, so its fields are set by name. The answer is
    // CurrentPlayerSelectOtherPlayerCardRequest, which identifies the seat nowhere, so targetSeat
    // has to be remembered by the asking side.
    std::uint8_t targetSeat = 0;
    // The three flags match the positions used in the answer: fromHand goes with position 0,
    // fromEquipment with 1 to 4 and fromJudgeZone with 5. With only fromHand and fromJudgeZone
    // set, the picks should hold positions 0 and 5 alone.
    bool fromHand = false;
    bool fromEquipment = false;
    bool fromJudgeZone = false;
    std::uint8_t cardCount = 0;
    ArrayList<CardId> shownCards;

private:
    void layout(Wire& wire) override;
};

/// This and the next two are accepted from a server, but have no notice name and reach no screen.
struct NoticePlayerNeedPlayPeachCardResponse
    : Telegram<TELE_DETAIL_TYPE::NoticePlayerNeedPlayPeachCardResponse> {
    NoticePlayerNeedPlayPeachCardResponse() = default;
    explicit NoticePlayerNeedPlayPeachCardResponse(std::uint8_t seat) : seat(seat) {}

    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

// Has the same single field as the structs before and after it, so only the telegram type tells
// the three apart.
struct NoticePlayerNeedPlayBluffCardResponse
    : Telegram<TELE_DETAIL_TYPE::NoticePlayerNeedPlayBluffCardResponse> {
    NoticePlayerNeedPlayBluffCardResponse() = default;
    explicit NoticePlayerNeedPlayBluffCardResponse(std::uint8_t seat) : seat(seat) {}

    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

struct NoticePlayerNeedPlayAGCardResponse
    : Telegram<TELE_DETAIL_TYPE::NoticePlayerNeedPlayAGCardResponse> {
    NoticePlayerNeedPlayAGCardResponse() = default;
    explicit NoticePlayerNeedPlayAGCardResponse(std::uint8_t seat) : seat(seat) {}

    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

/// Sender and target are player ids in a networked game and seats in a game on the device.
struct OtherPlayerChatSpecifiedInfoGotResponse
    : Telegram<TELE_DETAIL_TYPE::OtherPlayerChatSpecifiedInfoGotResponse> {
    OtherPlayerChatSpecifiedInfoGotResponse() = default;
    // Sender and target have the same type and are easy to swap; the sender comes first.
    // PlayerChatSpecifiedInfoRequest has no sender, so this message is where the speaker is named.
    OtherPlayerChatSpecifiedInfoGotResponse(std::uint16_t sender, std::uint16_t target,
                                            std::uint8_t expressionID, ChatExpressionKind kind)
        : sender(sender), target(target), expressionID(expressionID), kind(kind) {}

    // Two bytes wide to hold a player id. In a game on the device a value of 3 means seat 3, while
    // in a networked game it is player 3, who must first be matched to a seat.
    std::uint16_t sender = 0;
    std::uint16_t target = 0;
    std::uint8_t expressionID = 0;
    ChatExpressionKind kind{};

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
