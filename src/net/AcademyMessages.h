/*
 * Declares the telegrams by which client and server exchange the academy's state: listing slots
 * and speed-up items, upgrading a slot, starting, finishing and collecting a practice, and
 * spending an item. Each struct is tied to its TELE_DETAIL_TYPE through the Telegram base and, if
 * it has fields, overrides layout to pass them to the Wire. Requests name a slot by slotID, and
 * most replies do not repeat it, so the sender has to remember which slot it asked about.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/AcademyRecords.h"
#include "model/Currency.h"
#include "model/SettlementRecords.h"
#include "net/TelegramBase.h"

// The hero academy: its slots, the practice in them and the items that speed it up.

namespace grumbleton {

// Has no fields and so no layout of its own: the type alone is the whole question.
struct ClientGotServerAcademyInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientGotServerAcademyInfoRequest> {};

struct ClientGotServerAcademyInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientGotServerAcademyInfoResponse> {
    ClientGotServerAcademyInfoResponse() = default;
    // Takes both lists by value and moves them in, so a caller that is done with its lists can
    // move them too and avoid a copy.
    ClientGotServerAcademyInfoResponse(ArrayList<GameAcademySingleHeroSlotInfo> slots,
                                       ArrayList<AccelerationPropsBaseInfo> speedUpItems)
        : slots(std::move(slots)), speedUpItems(std::move(speedUpItems)) {}

    // Only the members named in layout cross the wire; anything else in a slot record has to be
    // filled in by the receiver.
    ArrayList<GameAcademySingleHeroSlotInfo> slots;
    ArrayList<AccelerationPropsBaseInfo> speedUpItems; ///< Without their pictures.

private:
    void layout(Wire& wire) override;
};

/// Unlocks or upgrades a slot.
struct ClientSendServerBookRoomUpgradeInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerBookRoomUpgradeInfoRequest> {
    ClientSendServerBookRoomUpgradeInfoRequest() = default;
    // Explicit, so that a bare slot number is not silently turned into a telegram.
    explicit ClientSendServerBookRoomUpgradeInfoRequest(std::uint8_t slotID) : slotID(slotID) {}

    std::uint8_t slotID = 0;

private:
    void layout(Wire& wire) override;
};

// Carries no slot or level, so the receiver learns only that this type of answer came.
struct ClientSendServerBookRoomUpgradeInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerBookRoomUpgradeInfoResponse> {};

struct ClientSendServerHeroStartReadBookInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerHeroStartReadBookInfoRequest> {
    ClientSendServerHeroStartReadBookInfoRequest() = default;
    // Slot, hero and hours are all plain integers that convert to one another, so swapped
    // arguments can still compile. Keep to the order slot, hero, hours.
    ClientSendServerHeroStartReadBookInfoRequest(std::uint8_t slotID, std::uint16_t heroID,
                                                 std::uint8_t practiceHours,
                                                 GameRewardType currency)
        : slotID(slotID), heroID(heroID), practiceHours(practiceHours), currency(currency) {}

    std::uint8_t slotID = 0;
    std::uint16_t heroID = 0;
    std::uint8_t practiceHours = 0;
    // The braces give the zero value, so a default-made telegram holds no indeterminate currency
    // before it is filled.
    GameRewardType currency{};

private:
    void layout(Wire& wire) override;
};

struct ClientSendServerHeroStartReadBookInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerHeroStartReadBookInfoResponse> {};

// Names the currency but no price; the amount comes back in the response's pricePaid.
struct ClientSendServerHeroInstantlyFinishReadBookInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerHeroInstantlyFinishReadBookInfoRequest> {
    ClientSendServerHeroInstantlyFinishReadBookInfoRequest() = default;
    ClientSendServerHeroInstantlyFinishReadBookInfoRequest(std::uint8_t slotID,
                                                           GameRewardType currency)
        : slotID(slotID), currency(currency) {}

    std::uint8_t slotID = 0;
    GameRewardType currency{};

private:
    void layout(Wire& wire) override;
};

struct ClientSendServerHeroInstantlyFinishReadBookInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerHeroInstantlyFinishReadBookInfoResponse> {
    ClientSendServerHeroInstantlyFinishReadBookInfoResponse() = default;
    ClientSendServerHeroInstantlyFinishReadBookInfoResponse(GameRewardType currency,
                                                            std::uint16_t pricePaid)
        : currency(currency), pricePaid(pricePaid) {}

    /// What the server charged, which the client takes off in place of its own estimate.
    GameRewardType currency{};
    // Sixteen bits, so a single charge can't exceed 65535.
    std::uint16_t pricePaid = 0;

private:
    void layout(Wire& wire) override;
};

/// Collects the experience of a finished practice.
struct ClientSendServerGetFinishedReadBookHeroInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerGetFinishedReadBookHeroInfoRequest> {
    ClientSendServerGetFinishedReadBookHeroInfoRequest() = default;
    ClientSendServerGetFinishedReadBookHeroInfoRequest(std::uint8_t slotID, GameRewardType currency)
        : slotID(slotID), currency(currency) {}

    std::uint8_t slotID = 0;
    GameRewardType currency{};

private:
    void layout(Wire& wire) override;
};

struct ClientSendServerGetFinishedReadBookHeroInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerGetFinishedReadBookHeroInfoResponse> {
    ClientSendServerGetFinishedReadBookHeroInfoResponse() = default;
    // The last two arguments share a type, so swapping the experience and its maximum compiles
    // without complaint.
    ClientSendServerGetFinishedReadBookHeroInfoResponse(LordshipProgress lordship,
                                                        std::uint8_t practiceLevel,
                                                        std::uint32_t practiceExperience,
                                                        std::uint32_t practiceMaxExperience)
        : lordship(lordship),
          practiceLevel(practiceLevel),
          practiceExperience(practiceExperience),
          practiceMaxExperience(practiceMaxExperience) {}

    // The one field without an initialiser here; its starting values are whatever LordshipProgress
    // gives its own members.
    LordshipProgress lordship;
    std::uint8_t practiceLevel = 0;
    std::uint32_t practiceExperience = 0;
    std::uint32_t practiceMaxExperience = 0;

private:
    void layout(Wire& wire) override;
};

// Names the hero and not the slot, so a receiver that needs the slot must find it by the hero
// practising there.
struct ServerSendClientHeroFinishedReadBookResponse
    : Telegram<TELE_DETAIL_TYPE::ServerSendClientHeroFinishedReadBookResponse> {
    ServerSendClientHeroFinishedReadBookResponse() = default;
    explicit ServerSendClientHeroFinishedReadBookResponse(std::uint16_t heroID) : heroID(heroID) {}

    std::uint16_t heroID = 0;

private:
    void layout(Wire& wire) override;
};

/// Pushed when a slot has opened.
struct ServerSendClientBookRoomUpgradedResponse
    : Telegram<TELE_DETAIL_TYPE::ServerSendClientBookRoomUpgradedResponse> {
    ServerSendClientBookRoomUpgradedResponse() = default;
    ServerSendClientBookRoomUpgradedResponse(std::uint8_t slotID, std::uint8_t spareByte)
        : slotID(slotID), spareByte(spareByte) {}

    std::uint8_t slotID = 0;
    // Sent and received like any other field, so it has to stay in step with layout even where
    // nothing uses its value.
    std::uint8_t spareByte = 0;

private:
    void layout(Wire& wire) override;
};

// The item is identified by its minutes alone, with no count, so two items of equal minutes could
// not be told apart by this telegram.
struct ClientSendAccelerationPropsConsumeInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendAccelerationPropsConsumeInfoRequest> {
    ClientSendAccelerationPropsConsumeInfoRequest() = default;
    ClientSendAccelerationPropsConsumeInfoRequest(std::uint8_t slotID, std::uint16_t itemMinutes)
        : slotID(slotID), itemMinutes(itemMinutes) {}

    std::uint8_t slotID = 0;
    std::uint16_t itemMinutes = 0; ///< The item's AccelerationPropsTimeInfo.

private:
    void layout(Wire& wire) override;
};

struct ClientSendAccelerationPropsConsumeInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendAccelerationPropsConsumeInfoResponse> {
    ClientSendAccelerationPropsConsumeInfoResponse() = default;
    explicit ClientSendAccelerationPropsConsumeInfoResponse(std::uint32_t spareValue)
        : spareValue(spareValue) {}

    // The only field of this answer; neither the slot nor the item spent is named, so those must
    // be known from the request.
    std::uint32_t spareValue = 0;

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
