/*
 * Declares the messages as structs tied at compile time to their own TELE_DETAIL_TYPE value
 * through the Telegram base. Where a message has fields, a default constructor makes an empty one
 * for layout to fill, and a second constructor makes one that is ready to send. The layouts are
 * private overrides, so they are reached through the base class. Messages without fields declare
 * no layout and add nothing to what the base carries.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/HeroRecords.h"
#include "model/ModeEnums.h"
#include "model/SettlementRecords.h"
#include "model/ShopRecords.h"
#include "net/TelegramBase.h"

// Purchases, special cards, energy, promotions and the ticket of the 1v1 rank mode. The replies
// carry no balance: on success the client takes off the price that it showed.

namespace grumbleton {

struct GetProductInfoResponse : Telegram<TELE_DETAIL_TYPE::GetProductInfoResponse> {
    // Has to be spelled out, because declaring the other constructor suppresses the implicit
    // default one. The same holds for the other messages here that have both.
    GetProductInfoResponse() = default;
    // Takes the record by value and moves it into place, so a caller that passes a temporary pays
    // for no copy. It is explicit, so that a bare record does not turn into a message unnoticed.
    explicit GetProductInfoResponse(ShopAllPurchaseItemInfo products)
        : products(std::move(products)) {}

    ShopAllPurchaseItemInfo products;

private:
    void layout(Wire& wire) override;
};

struct BuyProductRequest : Telegram<TELE_DETAIL_TYPE::BuyProductRequest> {
    BuyProductRequest() = default;
    BuyProductRequest(PlayerBoughtType kind, std::uint16_t itemID) : kind(kind), itemID(itemID) {}

    // Decides how itemID is to be understood, so the two must be set together. The braces give a
    // default message a zero value instead of an indeterminate one.
    PlayerBoughtType kind{};
    std::uint16_t itemID = 0; ///< An item, hero, skin, slot or shield id, or a number of uses.

private:
    void layout(Wire& wire) override;
};

// Has no fields: it does not say what was bought, so the client has to remember its own request.
struct BuyProductResponse : Telegram<TELE_DETAIL_TYPE::BuyProductResponse> {};

struct ClientBoughtSpecifiedCardRequest
    : Telegram<TELE_DETAIL_TYPE::ClientBoughtSpecifiedCardRequest> {
    ClientBoughtSpecifiedCardRequest() = default;
    ClientBoughtSpecifiedCardRequest(std::uint16_t specialCardID, int count)
        : specialCardID(specialCardID), count(count) {}

    std::uint16_t specialCardID = 0;
    // An int for the caller's convenience, though the wire has room for 0 to 255.
    int count = 0; ///< Only its low byte is sent.

private:
    void layout(Wire& wire) override;
};

struct ClientBoughtSpecifiedCardResponse
    : Telegram<TELE_DETAIL_TYPE::ClientBoughtSpecifiedCardResponse> {};

/// Uses a special card in a battle.
struct CurrentPlayerSelectedSpecifiedCardRequest
    : Telegram<TELE_DETAIL_TYPE::CurrentPlayerSelectedSpecifiedCardRequest> {
    CurrentPlayerSelectedSpecifiedCardRequest() = default;
    CurrentPlayerSelectedSpecifiedCardRequest(std::uint16_t specialCardID, GameType gameType)
        : specialCardID(specialCardID), gameType(gameType) {}

    std::uint16_t specialCardID = 0;
    // Travels after the card id, so that the server learns in which kind of game the card is used.
    GameType gameType{};

private:
    void layout(Wire& wire) override;
};

// Does not repeat the card or the game type; whoever handles it must know them from the request.
struct CurrentPlayerSelectedSpecifiedCardResponse
    : Telegram<TELE_DETAIL_TYPE::CurrentPlayerSelectedSpecifiedCardResponse> {};

/// Buys what a hero's level has unlocked.
struct ClientSendBuySpecifiedHeroPropertyInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendBuySpecifiedHeroPropertyInfoRequest> {
    ClientSendBuySpecifiedHeroPropertyInfoRequest() = default;
    // Four neighbouring numbers that convert into each other easily: swapping heroID and
    // unlockValue would still compile, so check the order at each call.
    ClientSendBuySpecifiedHeroPropertyInfoRequest(std::uint16_t heroID, std::uint8_t level,
                                                  GameHeroLevelUnlockEnumInfo unlockKind,
                                                  std::uint16_t unlockValue)
        : heroID(heroID), level(level), unlockKind(unlockKind), unlockValue(unlockValue) {}

    std::uint16_t heroID = 0;
    std::uint8_t level = 0;
    // Sent together with unlockValue, and ahead of it; a change to one usually calls for a look at
    // the other.
    GameHeroLevelUnlockEnumInfo unlockKind{};
    std::uint16_t unlockValue = 0;

private:
    void layout(Wire& wire) override;
};

// Unlike the other purchase replies without fields, this one brings the lordship progress along.
struct ClientSendBuySpecifiedHeroPropertyInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendBuySpecifiedHeroPropertyInfoResponse> {
    ClientSendBuySpecifiedHeroPropertyInfoResponse() = default;
    explicit ClientSendBuySpecifiedHeroPropertyInfoResponse(LordshipProgress lordship)
        : lordship(lordship) {}

    LordshipProgress lordship;

private:
    void layout(Wire& wire) override;
};

struct ClientSendGotGameFirstChargeDetailInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGameFirstChargeDetailInfoRequest> {};

struct ClientSendGotGameFirstChargeDetailInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGameFirstChargeDetailInfoResponse> {
    ClientSendGotGameFirstChargeDetailInfoResponse() = default;
    explicit ClientSendGotGameFirstChargeDetailInfoResponse(
        ArrayList<GameServerFirstChargeDetailInfo> offers)
        : offers(std::move(offers)) {}

    // May be empty, which is a valid reply without offers and not the same as a failure.
    ArrayList<GameServerFirstChargeDetailInfo> offers;

private:
    void layout(Wire& wire) override;
};

struct ClientSendBuyGameEnergyInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendBuyGameEnergyInfoRequest> {
    ClientSendBuyGameEnergyInfoRequest() = default;
    explicit ClientSendBuyGameEnergyInfoRequest(GameEnergyModeType mode) : mode(mode) {}

    // Value-initialised, so that a request made by the default constructor never sends an
    // indeterminate value.
    GameEnergyModeType mode{};

private:
    void layout(Wire& wire) override;
};

struct ClientSendBuyGameEnergyInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendBuyGameEnergyInfoResponse> {
    ClientSendBuyGameEnergyInfoResponse() = default;
    explicit ClientSendBuyGameEnergyInfoResponse(PlayerEnergyInfo energy) : energy(energy) {}

    // The player's energy as the server reports it, so the client need not work it out from the
    // mode that it asked for.
    PlayerEnergyInfo energy;

private:
    void layout(Wire& wire) override;
};

struct GotServerPVP1V1RankModeCurrentLatestInfoResponse
    : Telegram<TELE_DETAIL_TYPE::GotServerPVP1V1RankModeCurrentLatestInfoResponse> {
    GotServerPVP1V1RankModeCurrentLatestInfoResponse() = default;
    explicit GotServerPVP1V1RankModeCurrentLatestInfoResponse(
        ServerPVP1V1RankModeCurrentLatestInfo run)
        : run(std::move(run)) {}

    // How much of it travels depends on its status: with kNoTicket only the status, the ticket
    // price and the spare value do. Read the lives, victories, streak and results only after
    // checking the status, as a newly received message otherwise holds just their defaults.
    ServerPVP1V1RankModeCurrentLatestInfo run;

private:
    void layout(Wire& wire) override;
};

// Carries no rewards of its own in the body, despite its type.
struct GotServerPVP1V1RankModeCurrentAllRewardInfoResponse
    : Telegram<TELE_DETAIL_TYPE::GotServerPVP1V1RankModeCurrentAllRewardInfoResponse> {};

// Has no run in it; the state of a ticket travels in
// GotServerPVP1V1RankModeCurrentLatestInfoResponse.
struct GamePVP1V1RankModeBuyTicketInfoResponse
    : Telegram<TELE_DETAIL_TYPE::GamePVP1V1RankModeBuyTicketInfoResponse> {};

struct ClientSendGeneralCardEnhanceInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendGeneralCardEnhanceInfoResponse> {};

} // namespace grumbleton
