/*
 * Defines the messages that take a game from seating to the first hand. GameStartGotResponse ties
 * player ids to seats, and the messages after it speak of seats. Roles, heroes, rage skills and
 * cards then arrive as lists of small records, nested in the message that uses them unless they
 * are shared. The three messages for one-against-one games replace single hero choices with
 * candidate lists. As in GameEventMessages.h, a message is built whole or default-constructed and
 * filled, and its layout override hands the fields to a Wire.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/Card.h"
#include "model/GameEnums.h"
#include "model/HeroRecords.h"
#include "net/TelegramBase.h"

// The opening of a game: seats, roles, heroes, rage skills and the deal. The server and the rules
// engine on the device produce the same messages, so the table cannot tell them apart.

namespace grumbleton {

// Gives the seating as pairs of player id and seat. A receiver should keep it for the whole game,
// because networked chat messages name people by player id while table events name seats.
struct GameStartGotResponse : Telegram<TELE_DETAIL_TYPE::GameStartGotResponse> {
    struct GameRoomPlayerInfo {
        std::uint16_t playerID = 0;
        std::uint8_t seat = 0;
    };

    GameStartGotResponse() = default;
    explicit GameStartGotResponse(ArrayList<GameRoomPlayerInfo> players)
        : players(std::move(players)) {}

    ArrayList<GameRoomPlayerInfo> players;

private:
    void layout(Wire& wire) override;
};

// Tells the role of each listed seat. In a networked game shown stays false whatever the table
// should display, so code that serves both kinds of game can't rely on it alone.
struct GameRolesGotResponse : Telegram<TELE_DETAIL_TYPE::GameRolesGotResponse> {
    struct GamePlayerRoleInfo {
        std::uint8_t seat = 0;
        GameRole role{};
        bool shown = false; ///< Set only by the rules engine on the device; it is not sent.
    };

    GameRolesGotResponse() = default;
    explicit GameRolesGotResponse(ArrayList<GamePlayerRoleInfo> roles) : roles(std::move(roles)) {}

    ArrayList<GamePlayerRoleInfo> roles;

private:
    void layout(Wire& wire) override;
};

/// The heroes offered to the local player.
struct GameHerosGotResponse : Telegram<TELE_DETAIL_TYPE::GameHerosGotResponse> {
    // An empty slot still takes up an entry, so the length of the list is the number of slots and
    // not of heroes to choose from. Check offered before using heroID.
    struct SingleCanSelecteHeroInfo {
        std::uint16_t heroID = 0;
        bool offered = false; ///< False for an empty slot.
    };

    GameHerosGotResponse() = default;
    explicit GameHerosGotResponse(ArrayList<SingleCanSelecteHeroInfo> heroes)
        : heroes(std::move(heroes)) {}

    ArrayList<SingleCanSelecteHeroInfo> heroes;

private:
    void layout(Wire& wire) override;
};

/// The heroes chosen: first those of all seats but the lord's, later those of all seats.
struct GamePlayerSelectedHeroGotResponse
    : Telegram<TELE_DETAIL_TYPE::GamePlayerSelectedHeroGotResponse> {
    // Describes a seat's chosen hero in full, so the table can be set up without a further
    // message. GameBossSelectedHeroGotResponse uses the same record, so a new field reaches that
    // message too.
    struct GameOtherPlayerSelectHeroInfo {
        std::uint8_t seat = 0;
        std::uint16_t heroID = 0;
        std::uint16_t skinID = 0;
        std::uint8_t maxLife = 0;
        std::uint8_t level = 0;
        GameHeroBottomFrameEnumValue bottomFrame{};
    };

    GamePlayerSelectedHeroGotResponse() = default;
    // Because the message comes more than once, with some seats repeated, a receiver should
    // overwrite what it holds for a seat and not append to it.
    explicit GamePlayerSelectedHeroGotResponse(ArrayList<GameOtherPlayerSelectHeroInfo> heroes)
        : heroes(std::move(heroes)) {}

    ArrayList<GameOtherPlayerSelectHeroInfo> heroes;

private:
    void layout(Wire& wire) override;
};

/// The lord's hero, which is chosen before the others.
struct GameBossSelectedHeroGotResponse
    : Telegram<TELE_DETAIL_TYPE::GameBossSelectedHeroGotResponse> {
    GameBossSelectedHeroGotResponse() = default;
    explicit GameBossSelectedHeroGotResponse(
        GamePlayerSelectedHeroGotResponse::GameOtherPlayerSelectHeroInfo hero)
        : hero(hero) {}

    // A single record and not a list, since there is one lord.
    GamePlayerSelectedHeroGotResponse::GameOtherPlayerSelectHeroInfo hero;

private:
    void layout(Wire& wire) override;
};

/// The rage skills offered to the local player.
struct GameSelectRageAbilityGotResponse
    : Telegram<TELE_DETAIL_TYPE::GameSelectRageAbilityGotResponse> {
    GameSelectRageAbilityGotResponse() = default;
    explicit GameSelectRageAbilityGotResponse(
        ArrayList<PlayerPossibleSelectRageAbilityInfo> rageSkills)
        : rageSkills(std::move(rageSkills)) {}

    ArrayList<PlayerPossibleSelectRageAbilityInfo> rageSkills;

private:
    void layout(Wire& wire) override;
};

// Tells which rage skill each seat has, with its current and maximum rage. Skill id 0 must be
// handled before any lookup, as a seat may have none.
struct AllPlayerSelectedAbilityIDResponse
    : Telegram<TELE_DETAIL_TYPE::AllPlayerSelectedAbilityIDResponse> {
    struct GameOtherPlayerSelectHeroAbilityInfo {
        std::uint8_t seat = 0;
        std::uint16_t rageSkillID = 0; ///< 0 for none.
        std::uint8_t rage = 0;
        std::uint8_t maxRage = 0;
        // A skill at level 1 has 0 here and one at level 3 has 2, so add one before showing it as
        // a level.
        std::uint8_t enhancement = 0; ///< The skill's level minus one.
    };

    AllPlayerSelectedAbilityIDResponse() = default;
    explicit AllPlayerSelectedAbilityIDResponse(
        ArrayList<GameOtherPlayerSelectHeroAbilityInfo> rageSkills)
        : rageSkills(std::move(rageSkills)) {}

    ArrayList<GameOtherPlayerSelectHeroAbilityInfo> rageSkills;

private:
    void layout(Wire& wire) override;
};

/// The deal.
struct AllPlayerDispatchedHandcardIDGotResponse
    : Telegram<TELE_DETAIL_TYPE::AllPlayerDispatchedHandcardIDGotResponse> {
    // Gives the size of a seat's hand without its cards. Only the local player's cards are known
    // by id, in ownCards.
    struct OtherPlayerHandcardNumbInfo {
        std::uint8_t seat = 0;
        std::uint8_t cardCount = 0;
    };

    AllPlayerDispatchedHandcardIDGotResponse() = default;
    AllPlayerDispatchedHandcardIDGotResponse(bool exchangeFollows, ArrayList<CardId> ownCards,
                                             ArrayList<OtherPlayerHandcardNumbInfo> handSizes)
        : exchangeFollows(exchangeFollows),
          ownCards(std::move(ownCards)),
          handSizes(std::move(handSizes)) {}

    // Tells the receiver whether the deal is final. When true, ownCards may still change, so play
    // shouldn't be taken as begun.
    bool exchangeFollows = false; ///< Each player may now exchange starting cards.
    ArrayList<CardId> ownCards;
    ArrayList<OtherPlayerHandcardNumbInfo> handSizes;

private:
    void layout(Wire& wire) override;
};

// Shows the candidate heroes of the sides, each side as a seat with its own list. Locked slots are
// included, so an entry's place in the list stays meaningful even when open is false.
struct BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse
    : Telegram<TELE_DETAIL_TYPE::BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse> {
    struct SingleCandidateHeroInfo {
        std::uint16_t heroID = 0;
        std::uint8_t level = 0;
        bool open = false; ///< False for a locked slot.
        std::uint8_t maxLife = 0;
        std::uint8_t initialMaxRage = 0;
        GameHeroBottomFrameEnumValue bottomFrame{};
    };

    struct SinglePlayerCandidateHeroInfo {
        std::uint8_t seat = 0;
        ArrayList<SingleCandidateHeroInfo> candidates;
    };

    BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse() = default;
    explicit BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse(
        ArrayList<SinglePlayerCandidateHeroInfo> sides)
        : sides(std::move(sides)) {}

    ArrayList<SinglePlayerCandidateHeroInfo> sides;

private:
    void layout(Wire& wire) override;
};

// Asks a seat to choose several heroes from a list. With five ids in heroIDs and numberToChoose at
// 2, the seat picks two of the five. The message names a seat, so a receiver must compare it with
// its own before treating the question as meant for the local player.
struct BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse
    : Telegram<TELE_DETAIL_TYPE::
                   BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse> {
    BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse() = default;
    BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse(
        std::uint8_t seat, ArrayList<std::uint16_t> heroIDs, std::uint8_t numberToChoose)
        : seat(seat), heroIDs(std::move(heroIDs)), numberToChoose(numberToChoose) {}

    std::uint8_t seat = 0;
    ArrayList<std::uint16_t> heroIDs;
    std::uint8_t numberToChoose = 0;

private:
    void layout(Wire& wire) override;
};

// Reports the heroes that a seat chose. It has the seat and id list of the message above but no
// count, since the length of the list gives it.
struct BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse
    : Telegram<TELE_DETAIL_TYPE::BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse> {
    BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse() = default;
    BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse(std::uint8_t seat,
                                                                  ArrayList<std::uint16_t> heroIDs)
        : seat(seat), heroIDs(std::move(heroIDs)) {}

    std::uint8_t seat = 0;
    ArrayList<std::uint16_t> heroIDs;

private:
    void layout(Wire& wire) override;
};

/// A seat must choose a hero now; the local player answers with GameSelectHeroRequest.
struct ServerAskClientCertainPlayerSelectHeroResponse
    : Telegram<TELE_DETAIL_TYPE::ServerAskClientCertainPlayerSelectHeroResponse> {
    ServerAskClientCertainPlayerSelectHeroResponse() = default;
    explicit ServerAskClientCertainPlayerSelectHeroResponse(std::uint8_t seat) : seat(seat) {}

    std::uint8_t seat = 0;

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
