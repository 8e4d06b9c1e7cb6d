/*
 * Declares each message as a plain struct, tied by its Telegram argument to one value of
 * TELE_DETAIL_TYPE. A sender uses the constructor that fills the fields; the default constructor
 * gives a blank message that can be read into. A message with content overrides the private
 * layout, which is reached through the base class, and one without content adds no member to its
 * base. Strings, lists and records that hold them are taken by value and moved into place.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/ArrayList.h"
#include "model/HeroRecords.h"
#include "model/ProgressionRecords.h"
#include "model/SettlementRecords.h"
#include "net/TelegramBase.h"

// Daily tasks, level changes, the daily sign-in, gift codes and the rating reward.

namespace grumbleton {

// Has no body: the message type alone is the question.
struct SendGotDailyTaskInfoRequest : Telegram<TELE_DETAIL_TYPE::SendGotDailyTaskInfoRequest> {};

struct SendGotDailyTaskInfoResponse : Telegram<TELE_DETAIL_TYPE::SendGotDailyTaskInfoResponse> {
    SendGotDailyTaskInfoResponse() = default;
    // Within the initialisers the member is named outside the parentheses and the parameter inside
    // them, so std::move takes from the parameter. Code added to the constructor's body would see
    // the parameter under this name too, and by then the list has been moved out of it.
    SendGotDailyTaskInfoResponse(ArrayList<ServerSingleTaskInfo> tasks, std::uint8_t refreshesLeft)
        : tasks(std::move(tasks)), refreshesLeft(refreshesLeft) {}

    ArrayList<ServerSingleTaskInfo> tasks;
    // One byte on the wire, so 255 is the highest count it can tell.
    std::uint8_t refreshesLeft = 0;

private:
    void layout(Wire& wire) override;
};

/// Claims the reward of a completed task.
struct SendTaskCompleteInfoRepuest : Telegram<TELE_DETAIL_TYPE::SendTaskCompleteInfoRepuest> {
    SendTaskCompleteInfoRepuest() = default;
    explicit SendTaskCompleteInfoRepuest(GameSingleMissionMarkInfo mission) : mission(mission) {}

    GameSingleMissionMarkInfo mission;

private:
    void layout(Wire& wire) override;
};

// Names neither the task nor its reward, so the receiver has to know from its own state which
// claim is being answered.
struct GotTaskCompleteInfoResponse : Telegram<TELE_DETAIL_TYPE::GotTaskCompleteInfoResponse> {};

// Gives the current progress and status of one task, found by its key. Unlike an entry of the
// daily task list it has no submittedFlag, so it says nothing about that field. Its status has a
// whole byte, whereas the list packs it into four bits: a value above 15 would fit here but not
// there.
struct ServerNoticeClientDailyTaskProgressInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerNoticeClientDailyTaskProgressInfoResponse> {
    ServerNoticeClientDailyTaskProgressInfoResponse() = default;
    ServerNoticeClientDailyTaskProgressInfoResponse(GameSingleMissionMarkInfo mission,
                                                    std::uint8_t progress,
                                                    std::uint8_t completeStatus)
        : mission(mission), progress(progress), completeStatus(completeStatus) {}

    GameSingleMissionMarkInfo mission;
    std::uint8_t progress = 0;
    std::uint8_t completeStatus = 0;

private:
    void layout(Wire& wire) override;
};

/// Asks for another task in this one's place.
struct ClientUpdateSpecifiedTaskInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientUpdateSpecifiedTaskInfoRequest> {
    ClientUpdateSpecifiedTaskInfoRequest() = default;
    explicit ClientUpdateSpecifiedTaskInfoRequest(GameSingleMissionMarkInfo mission)
        : mission(mission) {}

    GameSingleMissionMarkInfo mission;

private:
    void layout(Wire& wire) override;
};

struct ClientUpdateSpecifiedTaskInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientUpdateSpecifiedTaskInfoResponse> {
    ClientUpdateSpecifiedTaskInfoResponse() = default;
    // Takes a whole record, but a progress or status set by the caller does not reach the other
    // end: layout sends the type and id, then sets completeStatus and submittedFlag to 1.
    explicit ClientUpdateSpecifiedTaskInfoResponse(ServerSingleTaskInfo newTask)
        : newTask(newTask) {}

    ServerSingleTaskInfo newTask; ///< Only its key travels; it arrives open and without progress.

private:
    void layout(Wire& wire) override;
};

// Both recharge figures are sent as values of their own, so a receiver needs no table of grades to
// show how far the next one is.
struct GotServerPlayerVIPLevelUpdateInfoResponse
    : Telegram<TELE_DETAIL_TYPE::GotServerPlayerVIPLevelUpdateInfoResponse> {
    GotServerPlayerVIPLevelUpdateInfoResponse() = default;
    GotServerPlayerVIPLevelUpdateInfoResponse(std::uint8_t vipGrade, std::uint32_t rechargeValue,
                                              std::uint32_t nextGradeRechargeValue)
        : vipGrade(vipGrade),
          rechargeValue(rechargeValue),
          nextGradeRechargeValue(nextGradeRechargeValue) {}

    std::uint8_t vipGrade = 0;
    std::uint32_t rechargeValue = 0;
    std::uint32_t nextGradeRechargeValue = 0;

private:
    void layout(Wire& wire) override;
};

// Holds the level, points and level maximum as they stand after the change. The earlier level is
// not included, so a receiver that wants to show the rise must compare with what it held before it
// stores this.
struct ServerSendClientLordShipLevelUpInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerSendClientLordShipLevelUpInfoResponse> {
    ServerSendClientLordShipLevelUpInfoResponse() = default;
    explicit ServerSendClientLordShipLevelUpInfoResponse(LordshipProgress lordship)
        : lordship(lordship) {}

    LordshipProgress lordship;

private:
    void layout(Wire& wire) override;
};

/// Unlike a game's result, it carries each hero's earlier state itself.
struct ServerSendClientHeroLevelUpInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerSendClientHeroLevelUpInfoResponse> {
    ServerSendClientHeroLevelUpInfoResponse() = default;
    explicit ServerSendClientHeroLevelUpInfoResponse(
        ArrayList<GameSingleHeroGotExpInfo> heroResults)
        : heroResults(std::move(heroResults)) {}

    // To see how far a hero rose, compare levelBefore with levelAfter. The entry's levelledUpFlag
    // is not sent and is 1 for each hero listed here.
    ArrayList<GameSingleHeroGotExpInfo> heroResults;

private:
    void layout(Wire& wire) override;
};

struct ClientSendGotGameRegisterInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGameRegisterInfoRequest> {};

// The whole state of the daily sign-in: the counts, the list of rewards and whether today is
// already taken. The record owns its reward list, so it is moved in rather than copied a second
// time.
struct ClientSendGotGameRegisterInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGameRegisterInfoResponse> {
    ClientSendGotGameRegisterInfoResponse() = default;
    explicit ClientSendGotGameRegisterInfoResponse(GameServerPlayerRegisterInfo signIn)
        : signIn(std::move(signIn)) {}

    GameServerPlayerRegisterInfo signIn;

private:
    void layout(Wire& wire) override;
};

/// Takes today's sign-in reward.
struct ClientSendGotGameRegisterRewardInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGameRegisterRewardInfoRequest> {};

// Empty: the rewards were listed earlier, in ClientSendGotGameRegisterInfoResponse, and are not
// repeated.
struct ClientSendGotGameRegisterRewardInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGameRegisterRewardInfoResponse> {};

struct ClientSendGotGameRedeemCodeRewardInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGameRedeemCodeRewardInfoRequest> {
    ClientSendGotGameRedeemCodeRewardInfoRequest() = default;
    explicit ClientSendGotGameRedeemCodeRewardInfoRequest(std::string code)
        : code(std::move(code)) {}

    std::string code;

private:
    void layout(Wire& wire) override;
};

// Empty as well, so it does not tell what the code was worth.
struct ClientSendGotGameRedeemCodeRewardInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotGameRedeemCodeRewardInfoResponse> {};

struct ClientSendPraiseInfoRequest : Telegram<TELE_DETAIL_TYPE::ClientSendPraiseInfoRequest> {
    // These values are what travels, in one byte, so renumbering them changes the format. They are
    // not the bits that flagOf gives.
    enum class Place : std::uint8_t { MainMenu = 1, StoryBattle = 2 };

    /// The bit of the profile's praise flags that says the player has praised the game there.
    static constexpr std::uint8_t flagOf(Place place) {
        // MainMenu has the value 1 but the bit 0x10, and StoryBattle the value 2 but the bit 1, so
        // a profile with both praises has 0x11 set. Whatever is not MainMenu falls to 1: a further
        // place needs a branch of its own, or it would share StoryBattle's bit.
        return place == Place::MainMenu ? 0x10 : 1;
    }

    ClientSendPraiseInfoRequest() = default;
    explicit ClientSendPraiseInfoRequest(Place place) : place(place) {}

    // Starts at a named place, as zero stands for none of them.
    Place place = Place::MainMenu;

private:
    void layout(Wire& wire) override;
};

struct ClientSendPraiseInfoResponse : Telegram<TELE_DETAIL_TYPE::ClientSendPraiseInfoResponse> {};

} // namespace grumbleton
