#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "model/AccountInfo.h"
#include "net/TelegramBase.h"

// Logging in, the account, and the server's notices about the connection. Some of these requests
// carry a password: never log their fields.

namespace grumbleton {

/// The first request of every connection. For an e-mail account the id is the address and the
/// name is the password.
struct LoginDeviceTeleRequest : Telegram<TELE_DETAIL_TYPE::LoginDeviceTeleRequest> {
    LoginDeviceTeleRequest() = default;
    /// The client's version is the first three runs of digits in `versionText`.
    LoginDeviceTeleRequest(std::string accountID, std::string accountName,
                           std::string equipmentType, std::string accountType,
                           std::string_view versionText, std::string macAddress, bool enteredGame);

    std::string accountID;
    std::string accountName;
    std::string equipmentType;
    std::string accountType;
    std::array<std::uint16_t, 3> clientVersion{};
    std::string macAddress;
    bool enteredGame = false; ///< The main menu has been reached in this run.

private:
    void layout(Wire& wire) override;
};

struct LoginDeviceTeleResponse : Telegram<TELE_DETAIL_TYPE::LoginDeviceTeleResponse> {
    static constexpr int kUnsupportedVersion = 11; ///< An error code.

    LoginDeviceTeleResponse() = default;
    explicit LoginDeviceTeleResponse(AccountInfo account) : account(std::move(account)) {}

    AccountInfo account;

private:
    void layout(Wire& wire) override;
};

/// Part of the protocol, but the game never sends it.
struct LoginAccountTeleRequest : Telegram<TELE_DETAIL_TYPE::LoginAccountTeleRequest> {
    LoginAccountTeleRequest() = default;
    LoginAccountTeleRequest(std::string account, std::string password)
        : account(std::move(account)), password(std::move(password)) {}

    std::string account;
    std::string password;

private:
    void layout(Wire& wire) override;
};

struct LoginAccountTeleReponse : Telegram<TELE_DETAIL_TYPE::LoginAccountTeleReponse> {};

/// Part of the protocol, but the game never sends it.
struct RegisterAccountInfoTeleRequest : Telegram<TELE_DETAIL_TYPE::RegisterAccountInfoTeleRequest> {
    RegisterAccountInfoTeleRequest() = default;
    RegisterAccountInfoTeleRequest(std::string account, std::string password)
        : account(std::move(account)), password(std::move(password)) {}

    std::string account;
    std::string password;

private:
    void layout(Wire& wire) override;
};

struct RegisterAccountInfoTeleResponse
    : Telegram<TELE_DETAIL_TYPE::RegisterAccountInfoTeleResponse> {};

/// Registers the player's nickname.
struct RegistRoleInfoTeleRequest : Telegram<TELE_DETAIL_TYPE::RegistRoleInfoTeleRequest> {
    RegistRoleInfoTeleRequest() = default;
    explicit RegistRoleInfoTeleRequest(std::string nickName) : nickName(std::move(nickName)) {}

    std::string nickName;

private:
    void layout(Wire& wire) override;
};

struct RegistRoleInfoTeleResponse : Telegram<TELE_DETAIL_TYPE::RegistRoleInfoTeleResponse> {};

struct GetAccountInfoTeleRequest : Telegram<TELE_DETAIL_TYPE::GetAccountInfoTeleRequest> {};

/// A fresh copy of the account, without the fields that only the login carries.
struct GetAccountInfoTeleResponse : Telegram<TELE_DETAIL_TYPE::GetAccountInfoTeleResponse> {
    GetAccountInfoTeleResponse() = default;
    explicit GetAccountInfoTeleResponse(AccountInfo account) : account(std::move(account)) {}

    AccountInfo account;

private:
    void layout(Wire& wire) override;
};

struct GetNoticeInfoResponse : Telegram<TELE_DETAIL_TYPE::GetNoticeInfoResponse> {};

struct GetNoBoughtHeroListResponse : Telegram<TELE_DETAIL_TYPE::GetNoBoughtHeroListResponse> {
    std::map<std::uint16_t, HeroCardInfoStruct> heroes; ///< Only the ids travel.
    std::map<std::uint16_t, HeroSkinInfoStruct> skins;
    std::set<std::uint16_t> otherIDs;

private:
    void layout(Wire& wire) override;
};

struct ResourceUpdateResponse : Telegram<TELE_DETAIL_TYPE::ResourceUpdateResponse> {
    ResourceUpdateResponse() = default;
    explicit ResourceUpdateResponse(ArrayList<std::string> resources)
        : resources(std::move(resources)) {}

    ArrayList<std::string> resources;

private:
    void layout(Wire& wire) override;
};

/// A networked battle expects one at least every 70 seconds.
struct ServerSendClientHeartbeatInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerSendClientHeartbeatInfoResponse> {};

/// Sent once per run, when the main menu has loaded. It has no reply.
struct ClientSendLordingFinishEnterGameInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendLordingFinishEnterGameInfoRequest> {};

struct GamePlayerForcedOfflineResponse
    : Telegram<TELE_DETAIL_TYPE::GamePlayerForcedOfflineResponse> {};

struct ClientSendPlayerRegisterEmailLandInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendPlayerRegisterEmailLandInfoRequest> {
    ClientSendPlayerRegisterEmailLandInfoRequest() = default;
    ClientSendPlayerRegisterEmailLandInfoRequest(std::string emailAddress, std::string password,
                                                 std::string deviceInfo, std::string macAddress)
        : emailAddress(std::move(emailAddress)),
          password(std::move(password)),
          deviceInfo(std::move(deviceInfo)),
          macAddress(std::move(macAddress)) {}

    std::string emailAddress;
    std::string password;
    std::string deviceInfo;
    std::string macAddress;

private:
    void layout(Wire& wire) override;
};

struct ClientSendPlayerRegisterEmailLandInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendPlayerRegisterEmailLandInfoResponse> {};

struct ClientSendPlayerModifyEmailLandPasswordInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendPlayerModifyEmailLandPasswordInfoRequest> {
    ClientSendPlayerModifyEmailLandPasswordInfoRequest() = default;
    ClientSendPlayerModifyEmailLandPasswordInfoRequest(std::string emailAddress,
                                                       std::string currentPassword,
                                                       std::string newPassword)
        : emailAddress(std::move(emailAddress)),
          currentPassword(std::move(currentPassword)),
          newPassword(std::move(newPassword)) {}

    std::string emailAddress;
    std::string currentPassword;
    std::string newPassword;

private:
    void layout(Wire& wire) override;
};

struct ClientSendPlayerModifyEmailLandPasswordInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendPlayerModifyEmailLandPasswordInfoResponse> {};

struct ClientSendPlayerRetrieveEmailLandPasswordInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendPlayerRetrieveEmailLandPasswordInfoRequest> {
    ClientSendPlayerRetrieveEmailLandPasswordInfoRequest() = default;
    explicit ClientSendPlayerRetrieveEmailLandPasswordInfoRequest(std::string emailAddress)
        : emailAddress(std::move(emailAddress)) {}

    std::string emailAddress;

private:
    void layout(Wire& wire) override;
};

struct ClientSendPlayerRetrieveEmailLandPasswordInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendPlayerRetrieveEmailLandPasswordInfoResponse> {};

} // namespace grumbleton
