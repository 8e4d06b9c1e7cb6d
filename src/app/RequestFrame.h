#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/ScreenHost.h"
#include "net/NoticeObservers.h"

namespace grumbleton {

struct AccountInfo;
struct GetAccountInfoTeleResponse;
struct LoginDeviceTeleResponse;

/// How a scene tells the player that a request has failed. All three ask whether to reconnect when
/// there is no connection.
enum class RequestManner {
    Lobby,  ///< Every failure asks whether to reconnect.
    Room,   ///< A time-out and a failed reconnection are only reported.
    Battle, ///< As Room; a failed send is only reported too, and reconnecting starts at once.
};

/// What the request frame asks of its scene.
class RequestHost : public ScreenHost {
public:
    virtual RequestManner requestManner() const = 0;
    virtual void updateCurrentPlayerDetailInfoInMemory(const AccountInfo& account) = 0;
    /// Follows every time-out, whoever reacted to it.
    virtual void handleTimeOutWhenSendMessageToServer() {}
    /// A re-login has succeeded and the profile is fresh; the retry, if any, comes next.
    virtual void onLoggedInAgain() {}
    /// The profile is fresh after `sendPlayerInfoRequest`, and nobody asked to be called.
    virtual void onAccountRefreshed() {}
};

struct RequestOptions {
    /// Runs once, after the re-login, if the request could not be sent and the player reconnects.
    /// It is forgotten when any request goes out and when the player declines.
    Callback<> retry = {};
    /// Replaces the usual reaction to a time-out, and so must remove the overlay.
    Callback<> onTimeOut = {};
    bool showsOverlay = true;
};

/// The way from a request to its reply: connection test, waiting overlay, time-out, and
/// reconnecting with a re-login. One request is awaited at a time.
///
///     host.requests().send(BuyRequest(id), {.retry = {this, &Shop::buy}});
///
///     void Shop::onBought(const BuyResponse& reply) {
///         if (host.requests().accept(reply, ErrorId::kDataOutOfStep)) { ... }
///     }
class RequestFrame : public Trackable {
public:
    static constexpr float kTimeOutSeconds = 10;

    /// Whether a report that finds no connection tries once to log in again before it asks.
    enum class WhenOffline { Ask, Reconnect };

    /// The timers run on `scene`.
    RequestFrame(RequestHost& host, Node& scene) : host_(host), scene_(scene) {}

    /// False when the request did not go out; the player has then been told.
    bool send(const TelegramBase& request, RequestOptions options = {});

    /// The second half of `send`, for a request that went out another way, such as a login.
    void awaitReply(RequestOptions options = {});

    /// For a result that must reach the server. Whatever goes wrong, a refusal seen by
    /// `acceptReport` included, asks the question `errorId`: YES logs in again and sends the same
    /// request, NO calls `giveUp`. The first wait is behind an invisible overlay.
    template <class Request>
    void sendReport(Request request, std::uint32_t errorId, Callback<> giveUp,
                    WhenOffline whenOffline = WhenOffline::Ask) {
        report_ = Report{std::make_shared<Request>(std::move(request)), errorId, std::move(giveUp)};
        beginReport(whenOffline);
    }

    /// The reply is here: cancels the time-out and removes the overlay.
    void finish();
    /// `finish`, then true for a success. A refusal shows the notice `refusal`.
    bool accept(const TelegramBase& reply, PromptText refusal);
    /// As `accept`, but the OK of a refusal fetches the account again, then calls `then`.
    bool acceptOrResynchronise(const TelegramBase& reply, PromptText refusal, Callback<> then = {});
    /// `accept` for the reply to `sendReport`. False too when no report is awaited, so that a
    /// reply that comes twice counts once.
    bool acceptReport(const TelegramBase& reply);

    /// Fetches the account into the profile, then calls `then`, or else the host's
    /// `onAccountRefreshed`. False, without a prompt, when the request did not go out.
    bool sendPlayerInfoRequest(Callback<> then = {}, RequestOptions options = {});

    /// Disconnects and asks whether to reconnect; `retry` is as in RequestOptions.
    void showGameNetworkNotConnectedDialog(Callback<> retry = {});

    bool isWaiting() const;
    /// Forgets whatever is awaited, without a word: for a scene that is being left.
    void cancel();

private:
    struct Report {
        std::shared_ptr<const TelegramBase> request;
        std::uint32_t errorId;
        Callback<> giveUp;
    };

    void onTimeOut();
    void beginReport(WhenOffline whenOffline);
    void sendPendingReport();
    void askToResendReport();
    void onResponseYesBtnClickedInNetworkNotConnectedDialog();
    void onResponseYesBtnClickedDelayProcess();
    /// Offers to reconnect where the manner or a report asks for it; else shows the notice.
    void showFailure(std::uint32_t errorId);
    void onReceivedLoginReturnEvent(const LoginDeviceTeleResponse& reply);
    void onReceivedPlayerInfoEvent(const GetAccountInfoTeleResponse& reply);
    void onResponseOkBtnClickedInDataAbnormalDialog(Callback<> then);

    RequestHost& host_;
    Node& scene_;
    NoticeObservers notices_;
    Callback<> retry_;
    Callback<> onTimeOut_;
    Callback<> afterRefresh_;
    std::optional<Report> report_;
    WeakRef<Node> reportBlocker_;
};

} // namespace grumbleton
