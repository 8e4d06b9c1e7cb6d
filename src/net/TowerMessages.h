/*
 * Declares the requests and replies of the tower mode, each bound to its type number through
 * Telegram. A default-constructed message is there to be filled by read_data_from_recvstream,
 * while the constructors with arguments build one to send. A struct that does not override layout
 * has an empty body, so its header says everything. Lists here travel with an 8-bit count, so a
 * list of more than 255 items makes the writing fail.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/SettlementRecords.h"
#include "model/TowerRecords.h"
#include "net/TelegramBase.h"

// The tower. Its floors are fought on the device; the server keeps the progress and pays.

namespace grumbleton {

// Fetches the progress or restarts the tower, according to one byte. The answer to it is the
// progress response below.
struct ClientGotServerGameVarezoPlayerProgressInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientGotServerGameVarezoPlayerProgressInfoRequest> {
    // The values are what travels, so they must not be renumbered. Reading does not check the
    // range, so a received Action can hold a number that has no name here.
    enum class Action : std::uint8_t { Fetch = 0, Restart = 1, RestartFromSecondButton = 2 };

    ClientGotServerGameVarezoPlayerProgressInfoRequest() = default;
    explicit ClientGotServerGameVarezoPlayerProgressInfoRequest(Action action) : action(action) {}

    // Starts as 0, which is Fetch, so a message left unfilled does not ask for a restart.
    Action action{};

private:
    // Private, as it is reached only through the virtual call in TelegramBase.
    void layout(Wire& wire) override;
};

struct ClientGotServerGameVarezoPlayerProgressInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientGotServerGameVarezoPlayerProgressInfoResponse> {
    ClientGotServerGameVarezoPlayerProgressInfoResponse() = default;
    // Takes the progress by value and moves it in, so passing a temporary copies none of its lists
    // and maps.
    explicit ClientGotServerGameVarezoPlayerProgressInfoResponse(GameVarezoProgressInfo progress)
        : progress(std::move(progress)) {}

    GameVarezoProgressInfo progress;

private:
    void layout(Wire& wire) override;
};

/// No request asks for it. It shares the progress reply's notice name.
struct ClientSendAbandonGameVarezoInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendAbandonGameVarezoInfoResponse> {};

/// The heroes taken into the tower.
struct ClientSendServerPlayerSelectedHeroListInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerPlayerSelectedHeroListInfoRequest> {
    ClientSendServerPlayerSelectedHeroListInfoRequest() = default;
    explicit ClientSendServerPlayerSelectedHeroListInfoRequest(
        ArrayList<SingleGameVarezoHeroInfo> heroes)
        : heroes(std::move(heroes)) {}

    ArrayList<SingleGameVarezoHeroInfo> heroes;

private:
    void layout(Wire& wire) override;
};

// Acknowledges the hero list without a body: success or failure is read from failed() and
// getErrorCode().
struct ClientSendServerPlayerSelectedHeroListInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerPlayerSelectedHeroListInfoResponse> {};

/// The hero who fights this floor.
struct ClientSendServerPlayerSelectedHeroIDInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerPlayerSelectedHeroIDInfoRequest> {
    ClientSendServerPlayerSelectedHeroIDInfoRequest() = default;
    explicit ClientSendServerPlayerSelectedHeroIDInfoRequest(std::uint16_t heroID)
        : heroID(heroID) {}

    // Travels as two bytes, the higher first: 300 is sent as 1 and 44.
    std::uint16_t heroID = 0;

private:
    void layout(Wire& wire) override;
};

struct ClientSendServerPlayerSelectedHeroIDInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerPlayerSelectedHeroIDInfoResponse> {};

/// The end of a floor.
struct ClientSendServerRemoteVarezoGameOverInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerRemoteVarezoGameOverInfoRequest> {
    // Plain bytes and not an enumeration, so result can be compared with them directly; they are
    // sent as they stand.
    static constexpr std::uint8_t kLost = 0;
    static constexpr std::uint8_t kWon = 1;
    static constexpr std::uint8_t kLeft = 2; ///< The battle was left before the floor ended.

    ClientSendServerRemoteVarezoGameOverInfoRequest() = default;
    // The parameters follow the wire order. The integers convert into one another silently, so two
    // swapped arguments still compile.
    ClientSendServerRemoteVarezoGameOverInfoRequest(
        std::uint16_t heroID, std::uint8_t remainingLife, std::uint16_t supplyID,
        std::uint8_t result, ArrayList<ClientSpecialConsumeCardInfo> consumedCards = {})
        : heroID(heroID),
          remainingLife(remainingLife),
          supplyID(supplyID),
          result(result),
          consumedCards(std::move(consumedCards)) {}

    std::uint16_t heroID = 0;
    std::uint8_t remainingLife = 0;
    std::uint16_t supplyID = 0; ///< 0 when none was picked.
    // A request built without a result reports a loss.
    std::uint8_t result = kLost;
    ArrayList<ClientSpecialConsumeCardInfo> consumedCards;

private:
    void layout(Wire& wire) override;
};

// Settles a floor in two steps: the layout reads the body, then completeFromHeroRecords works on
// heroResults with the player's own records. A reader of the hero results needs both steps done,
// in that order.
struct ClientSendServerRemoteVarezoGameOverInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerRemoteVarezoGameOverInfoResponse> {
    void completeFromHeroRecords(const HeroRecordSource& heroes) override;

    ArrayList<SingleGameVarezoHeroInfo> towerHeroes;
    ArrayList<ClientSpecialConsumeCardInfo> specialCardUses;
    ArrayList<GameSingleHeroGotExpInfo> heroResults;
    GameRewardAssembleInfo experience; ///< Without an event bonus.
    GameRewardAssembleInfo gold;
    GameRewardAssembleInfo diamonds;
    LordshipProgress lordship;

private:
    void layout(Wire& wire) override;
};

// Names the heroes to bring back. Three heroes make a body of 7 bytes: one for the count and two
// for each ID.
struct ClientSendGameVarezoHeroReliveInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendGameVarezoHeroReliveInfoRequest> {
    ClientSendGameVarezoHeroReliveInfoRequest() = default;
    explicit ClientSendGameVarezoHeroReliveInfoRequest(ArrayList<std::uint16_t> heroIDs)
        : heroIDs(std::move(heroIDs)) {}

    ArrayList<std::uint16_t> heroIDs;

private:
    void layout(Wire& wire) override;
};

struct ClientSendGameVarezoHeroReliveInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendGameVarezoHeroReliveInfoResponse> {};

// Carries nothing but its type, which is the whole request.
struct ClientSendStartVarezoGameInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendStartVarezoGameInfoRequest> {};

/// A refusal for lack of energy still carries the body, for the purchase dialog.
struct ClientSendStartVarezoGameInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendStartVarezoGameInfoResponse> {
    ClientSendStartVarezoGameInfoResponse() = default;
    ClientSendStartVarezoGameInfoResponse(std::uint8_t remainingEnergy, std::uint8_t spareByteA,
                                          std::uint8_t spareByteB)
        : remainingEnergy(remainingEnergy), spareByteA(spareByteA), spareByteB(spareByteB) {}

    // When a failure reply comes with no body at all, the layout is not run and this stays 0, so 0
    // can also mean that nothing was sent.
    std::uint8_t remainingEnergy = 0;
    // Both spare bytes are sent with the values they hold, and they keep the body at three bytes.
    std::uint8_t spareByteA = 0;
    std::uint8_t spareByteB = 0;

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
