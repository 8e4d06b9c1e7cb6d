/*
 * Declares the messages for achievements, portraits, skins, the player's status and statistics,
 * and for level and currency updates. Requests and replies are separate types, and several of them
 * have no fields, so their arrival is all they tell. Where there are fields, a private layout
 * override carries them. The statistics reply also takes part in delivery, when the queue has it
 * completed from the hero records.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/ArrayList.h"
#include "model/Asynchronous3V3Records.h"
#include "model/ProgressionRecords.h"
#include "model/StatisticsRecords.h"
#include "net/TelegramBase.h"

// Achievements, portraits, skins, statistics, and the server's pushes about the profile.

namespace grumbleton {

// Names the reward by the sub-achievement's 16-bit ID, the same ID that the achievement list gives
// with each state.
struct GetAchievementRewardTeleRequest
    : Telegram<TELE_DETAIL_TYPE::GetAchievementRewardTeleRequest> {
    GetAchievementRewardTeleRequest() = default;
    explicit GetAchievementRewardTeleRequest(std::uint16_t subAchievementID)
        : subAchievementID(subAchievementID) {}

    std::uint16_t subAchievementID = 0;

private:
    void layout(Wire& wire) override;
};

// Does not repeat the ID, so a handler that needs to know which reward was granted must remember
// the request.
struct GetAchievementRewardTeleResponse
    : Telegram<TELE_DETAIL_TYPE::GetAchievementRewardTeleResponse> {};

struct GetAchievementInfoTeleRequest : Telegram<TELE_DETAIL_TYPE::GetAchievementInfoTeleRequest> {};

// Each entry travels as the sub-achievement's ID, its progress, and whether it was gained and
// rewarded.
struct GetAchievementInfoTeleResponse : Telegram<TELE_DETAIL_TYPE::GetAchievementInfoTeleResponse> {
    GetAchievementInfoTeleResponse() = default;
    // Takes the list by value and moves it into the member, so passing a temporary avoids a copy.
    explicit GetAchievementInfoTeleResponse(ArrayList<ServerAchievementInfo> achievements)
        : achievements(std::move(achievements)) {}

    ArrayList<ServerAchievementInfo> achievements;

private:
    void layout(Wire& wire) override;
};

struct GetPlayerStatusTeleRequest : Telegram<TELE_DETAIL_TYPE::GetPlayerStatusTeleRequest> {};

struct GetPlayerStatusTeleResponse : Telegram<TELE_DETAIL_TYPE::GetPlayerStatusTeleResponse> {
    /// The server's own code for what a player is doing; the client gives it no meaning.
    using PlayerStatus = std::uint8_t;

    GetPlayerStatusTeleResponse() = default;
    // Explicit, because a status is a plain 8-bit integer and any number would otherwise convert
    // to this message unnoticed.
    explicit GetPlayerStatusTeleResponse(PlayerStatus status) : status(status) {}

    PlayerStatus status = 0;

private:
    void layout(Wire& wire) override;
};

struct GetplayerPortaintsResponse : Telegram<TELE_DETAIL_TYPE::GetplayerPortaintsResponse> {
    GetplayerPortaintsResponse() = default;
    explicit GetplayerPortaintsResponse(ArrayList<std::uint16_t> portraitIDs)
        : portraitIDs(std::move(portraitIDs)) {}

    ArrayList<std::uint16_t> portraitIDs;

private:
    void layout(Wire& wire) override;
};

// Sends one ID of the same 16-bit kind that GetplayerPortaintsResponse lists.
struct SetPlayerPortaintRequest : Telegram<TELE_DETAIL_TYPE::SetPlayerPortaintRequest> {
    SetPlayerPortaintRequest() = default;
    explicit SetPlayerPortaintRequest(std::uint16_t portraitID) : portraitID(portraitID) {}

    std::uint16_t portraitID = 0;

private:
    void layout(Wire& wire) override;
};

// Carries no portrait ID, so the portrait to show after it must come from the request.
struct SetPlayerPortaintResponse : Telegram<TELE_DETAIL_TYPE::SetPlayerPortaintResponse> {};

struct SetHeroSkinRequest : Telegram<TELE_DETAIL_TYPE::SetHeroSkinRequest> {
    SetHeroSkinRequest() = default;
    // Both IDs have the same type, so the compiler does not notice swapped arguments: the hero
    // comes first, here and on the wire.
    SetHeroSkinRequest(std::uint16_t heroID, std::uint16_t skinID)
        : heroID(heroID), skinID(skinID) {}

    std::uint16_t heroID = 0;
    std::uint16_t skinID = 0;

private:
    void layout(Wire& wire) override;
};

// Names neither hero nor skin; a handler has to know what was requested.
struct SetHeroSkinResponse : Telegram<TELE_DETAIL_TYPE::SetHeroSkinResponse> {};

/// An achievement was gained. The rules engine on the device posts it too.
struct AchievementGotResponse : Telegram<TELE_DETAIL_TYPE::AchievementGotResponse> {
    AchievementGotResponse() = default;
    explicit AchievementGotResponse(std::uint16_t subAchievementID)
        : subAchievementID(subAchievementID) {}

    std::uint16_t subAchievementID = 0;

private:
    void layout(Wire& wire) override;
};

struct LevelUpdateGotResponse : Telegram<TELE_DETAIL_TYPE::LevelUpdateGotResponse> {
    LevelUpdateGotResponse() = default;
    // The two experience values share a type, so their order matters: the current experience comes
    // before the level's. The level has 8 bits, so a value above 255 would be cut off.
    LevelUpdateGotResponse(std::uint8_t level, std::uint32_t currentExperience,
                           std::uint32_t levelExperience)
        : level(level), currentExperience(currentExperience), levelExperience(levelExperience) {}

    std::uint8_t level = 0;
    std::uint32_t currentExperience = 0;
    std::uint32_t levelExperience = 0;

private:
    void layout(Wire& wire) override;
};

// Has no fields, and so no way to name another player.
struct ClientSendGotGamePlayerInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGamePlayerInfoRequest> {};

/// The local player's statistics in every mode.
struct ClientSendGotGamePlayerInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGamePlayerInfoResponse> {
    // NotificationQueue calls this on the main thread just before delivery, and only for messages
    // queued with postReceived(). One queued with post() keeps the line-up its maker gave it.
    void completeFromHeroRecords(const HeroRecordSource& heroes) override;

    PVPMultiModeGamePlayerInfo multiPlayerRecord;
    // The statistics in it come from the wire alone, while its line-up is complete only after
    // completeFromHeroRecords.
    Asynchronous3V3ModeGamePlayerInfo asynchronous3V3Record;
    PVP1V1ModeGamePlayerInfo oneVersusOneRecord;

private:
    void layout(Wire& wire) override;
};

// Holds the balance itself and not a difference, so a handler should replace the old value, and
// applying the same message twice does no harm.
struct ServerAsynchronousUpdateClientPlayerCurrencyInfo
    : Telegram<TELE_DETAIL_TYPE::ServerAsynchronousUpdateClientPlayerCurrencyInfo> {
    ServerAsynchronousUpdateClientPlayerCurrencyInfo() = default;
    explicit ServerAsynchronousUpdateClientPlayerCurrencyInfo(std::uint32_t diamonds)
        : diamonds(diamonds) {}

    std::uint32_t diamonds = 0; ///< The new balance.

private:
    void layout(Wire& wire) override;
};

/// The operation report. It has no reply.
struct ClientSendSynchronizeCurrentPlayerOperatingInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendSynchronizeCurrentPlayerOperatingInfoRequest> {
    ClientSendSynchronizeCurrentPlayerOperatingInfoRequest() = default;
    // The report is moved into the member, so a long text handed over as a temporary is not
    // copied.
    ClientSendSynchronizeCurrentPlayerOperatingInfoRequest(std::uint16_t operationCode,
                                                           std::string report)
        : operationCode(operationCode), report(std::move(report)) {}

    std::uint16_t operationCode = 0;
    std::string report; ///< A JSON object.

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
