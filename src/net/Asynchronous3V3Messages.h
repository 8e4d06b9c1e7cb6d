/*
 * Declares the messages of the asynchronous 3v3 mode: its info, the line-up change, the search,
 * the start, the fight records, the result and the server's notices. Each type ties itself to one
 * message number through its Telegram base, and those with a body override layout to describe it.
 * Types without an override have no fields of their own. The default constructors let the
 * catalogue create an empty message that is then filled by reading, while the other constructors
 * fill one for sending.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/Asynchronous3V3Records.h"
#include "model/TableEnums.h"
#include "net/TelegramBase.h"

// The asynchronous 3v3 mode: fights on the device against another player's stored line-up.

namespace grumbleton {

/// The error codes of a refused search (356) or start (358), as the mode screen reads them.
struct Asynchronous3V3Refusal {
    // The codes are part of the protocol, so keep the values. They are not contiguous: 6 is
    // followed by 12.
    static constexpr int kFailed = 1;
    static constexpr int kNoFightFound = 2; ///< A start without a search.
    static constexpr int kOpponentGone = 3; ///< The opponent has been shielded since.
    static constexpr int kNobodyFound = 4;
    static constexpr int kRevengeUnavailable = 5;
    static constexpr int kNoEnergy = 6;
    static constexpr int kSeasonClosing = 12; ///< The last hour of a season.
};

struct GotServerAsynchronous3V3ModeInfoRequest
    : Telegram<TELE_DETAIL_TYPE::GotServerAsynchronous3V3ModeInfoRequest> {};

struct GotServerAsynchronous3V3ModeInfoResponse
    : Telegram<TELE_DETAIL_TYPE::GotServerAsynchronous3V3ModeInfoResponse> {
    GotServerAsynchronous3V3ModeInfoResponse() = default;
    explicit GotServerAsynchronous3V3ModeInfoResponse(Game3V3ModeSelfPlayerInfo player)
        : player(std::move(player)) {}

    // Adds what the body leaves out about the player's own heroes. Call it after the message has
    // been read, since it works on the line-up inside player.
    void completeFromHeroRecords(const HeroRecordSource& heroes) override;

    Game3V3ModeSelfPlayerInfo player;

private:
    // Private, so it is reached through the base class and not called on this type directly.
    void layout(Wire& wire) override;
};

struct SendAsynchronous3V3ReplaceHeroRequest
    : Telegram<TELE_DETAIL_TYPE::SendAsynchronous3V3ReplaceHeroRequest> {
    SendAsynchronous3V3ReplaceHeroRequest() = default;
    // Takes the list by value and moves it in, so a caller that no longer needs its list can hand
    // it over without a copy.
    explicit SendAsynchronous3V3ReplaceHeroRequest(ArrayList<Game3V3ModeSingleHeroInfo> lineUp)
        : lineUp(std::move(lineUp)) {}

    ArrayList<Game3V3ModeSingleHeroInfo> lineUp; ///< Only hero, slot and rage skill are sent.

private:
    void layout(Wire& wire) override;
};

struct SendAsynchronous3V3ReplaceHeroResponse
    : Telegram<TELE_DETAIL_TYPE::SendAsynchronous3V3ReplaceHeroResponse> {};

struct ClientAsynchronous3V3SearchOppenentInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientAsynchronous3V3SearchOppenentInfoRequest> {
    ClientAsynchronous3V3SearchOppenentInfoRequest() = default;
    explicit ClientAsynchronous3V3SearchOppenentInfoRequest(std::uint16_t revengePlayerID)
        : revengePlayerID(revengePlayerID) {}

    // Any other value names the player to take revenge on. A default-constructed request therefore
    // searches for anyone.
    std::uint16_t revengePlayerID = 0; ///< 0 searches for anyone.

private:
    void layout(Wire& wire) override;
};

struct ClientAsynchronous3V3SearchOppenentInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientAsynchronous3V3SearchOppenentInfoResponse> {
    ClientAsynchronous3V3SearchOppenentInfoResponse() = default;
    explicit ClientAsynchronous3V3SearchOppenentInfoResponse(
        Game3V3ModeCounterpartPlayerInfo opponent)
        : opponent(std::move(opponent)) {}

    // Holds the opponent's name, portrait, lordship, line-up and statistics, in the order in which
    // layout passes them.
    Game3V3ModeCounterpartPlayerInfo opponent;

private:
    void layout(Wire& wire) override;
};

struct SendAsynchronous3V3GameStartInfoRequest
    : Telegram<TELE_DETAIL_TYPE::SendAsynchronous3V3GameStartInfoRequest> {};

/// A refusal for lack of energy still carries the body, for the purchase dialog.
struct SendAsynchronous3V3GameStartInfoResponse
    : Telegram<TELE_DETAIL_TYPE::SendAsynchronous3V3GameStartInfoResponse> {
    SendAsynchronous3V3GameStartInfoResponse() = default;
    explicit SendAsynchronous3V3GameStartInfoResponse(PlayerEnergyInfo energy) : energy(energy) {}

    // The whole body of the reply. It is filled for a refusal for lack of energy too, so do not
    // treat its presence as proof that the fight has started.
    PlayerEnergyInfo energy;

private:
    void layout(Wire& wire) override;
};

struct ClientSendAsynchronous3V3GotFightRecordInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendAsynchronous3V3GotFightRecordInfoRequest> {};

struct ClientSendAsynchronous3V3GotFightRecordInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendAsynchronous3V3GotFightRecordInfoResponse> {
    ClientSendAsynchronous3V3GotFightRecordInfoResponse() = default;
    // Both lists have the same type, so the compiler will not notice swapped arguments. Defence
    // comes first, as it does on the wire.
    ClientSendAsynchronous3V3GotFightRecordInfoResponse(
        ArrayList<Game3V3ModeSinglFightRecordInfo> defenceRecords,
        ArrayList<Game3V3ModeSinglFightRecordInfo> attackRecords)
        : defenceRecords(std::move(defenceRecords)), attackRecords(std::move(attackRecords)) {}

    ArrayList<Game3V3ModeSinglFightRecordInfo> defenceRecords; ///< The first tab.
    ArrayList<Game3V3ModeSinglFightRecordInfo> attackRecords;

private:
    void layout(Wire& wire) override;
};

struct ClientAsynchronous3V3SGameOverInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientAsynchronous3V3SGameOverInfoRequest> {
    ClientAsynchronous3V3SGameOverInfoRequest() = default;
    // The cards may be left out, which reports a fight in which none were consumed.
    explicit ClientAsynchronous3V3SGameOverInfoRequest(
        ReportedResult result, ArrayList<ClientSpecialConsumeCardInfo> consumedCards = {})
        : result(result), consumedCards(std::move(consumedCards)) {}

    // The braces give a default-constructed request a zero value instead of an indeterminate one.
    ReportedResult result{};
    ArrayList<ClientSpecialConsumeCardInfo> consumedCards;

private:
    void layout(Wire& wire) override;
};

struct ClientAsynchronous3V3SGameOverInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientAsynchronous3V3SGameOverInfoResponse> {
    ClientAsynchronous3V3SGameOverInfoResponse() = default;
    explicit ClientAsynchronous3V3SGameOverInfoResponse(Game3V3ModeGameOverServerResultInfo result)
        : result(std::move(result)) {}

    // Fills in the heroes' states before the gain. Like the mode info, it needs the body to have
    // been read first.
    void completeFromHeroRecords(const HeroRecordSource& heroes) override;

    // Holds both sides' credit and its change, the results of each hero and the rewards.
    Game3V3ModeGameOverServerResultInfo result;

private:
    void layout(Wire& wire) override;
};

/// Pushed after another player has attacked the player's line-up.
struct ServerNoticeSelfBeAttackedInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerNoticeSelfBeAttackedInfoResponse> {
    ServerNoticeSelfBeAttackedInfoResponse() = default;
    explicit ServerNoticeSelfBeAttackedInfoResponse(std::uint16_t credit) : credit(credit) {}

    // The one field of the body. The notice does not say who attacked or with which line-up.
    std::uint16_t credit = 0;

private:
    void layout(Wire& wire) override;
};

// Has no body: its arrival is the whole message.
struct ServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse> {};

} // namespace grumbleton
