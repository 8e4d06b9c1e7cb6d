/*
 * Carries a request from sending to reply, and recovers when the connection or the answer fails.
 * One time-out timer covers whatever is awaited; a reply ends it through finish, while its expiry
 * disconnects and leads to a custom reaction, a notice or a question. A YES to reconnect runs
 * through a second timer to a fresh connection and a login, whose reply then resends the pending
 * report or runs the armed retry. The retry, the report and the follow-up of an account refresh
 * are members, so each step takes out or clears what it has used.
 */
#include "app/RequestFrame.h"

#include <utility>

#include "app/AccountImport.h"
#include "app/Connection.h"
#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/NetTransLayer.h"
#include "net/AccountMessages.h"

namespace grumbleton {
namespace {

constexpr const char* kTimeOutTimer = "request time-out";
constexpr const char* kReconnectTimer = "reconnect";
constexpr float kLobbyReconnectDelay = 1;

} // namespace

bool RequestFrame::send(const TelegramBase& request, RequestOptions options) {
    // Read before the attempt, because afterwards a lost connection and a send that failed on a
    // standing one look alike. In battle only the second is a mere notice; without a connection
    // the player is asked in every manner.
    const bool wasConnected = isConnected();
    if (sendQuietly(request)) {
        // The re-login goes out through sendLoginRequest instead, so it keeps the armed retry
        // until its reply.
        retry_ = {};
        awaitReply(std::move(options));
        return true;
    }
    if (wasConnected && host_.requestManner() == RequestManner::Battle) {
        host_.showNotice(ErrorId::kRequestNotSent);
    } else {
        showGameNetworkNotConnectedDialog(std::move(options.retry));
    }
    return false;
}

void RequestFrame::awaitReply(RequestOptions options) {
    if (options.showsOverlay) {
        host_.deleteGameNetworkWaittingLayer();
        host_.showGameNetworkWaittingLayer();
    }
    onTimeOut_ = std::move(options.onTimeOut);
    scene_.scheduleOnce(kTimeOutTimer, {this, &RequestFrame::onTimeOut}, kTimeOutSeconds);
}

bool RequestFrame::isWaiting() const {
    // A reconnection that is still waiting to start counts as well; once its login is out, the
    // time-out timer takes over.
    return scene_.isScheduled(kTimeOutTimer) || scene_.isScheduled(kReconnectTimer);
}

void RequestFrame::finish() {
    // Only the wait ends here. The retry, the report and the observers stay, since callers such as
    // showFailure and acceptReport still need them afterwards.
    scene_.unschedule(kTimeOutTimer);
    onTimeOut_ = {};
    removeAndForget(reportBlocker_);
    host_.deleteGameNetworkWaittingLayer();
}

void RequestFrame::cancel() {
    // Both timers go, so neither a time-out nor a delayed reconnection can fire later. Unlike
    // finish, this leaves the host's waiting overlay alone.
    scene_.unschedule(kTimeOutTimer);
    scene_.unschedule(kReconnectTimer);
    removeAndForget(reportBlocker_);
    notices_.clear();
    report_.reset();
    retry_ = {};
    onTimeOut_ = {};
    afterRefresh_ = {};
}

bool RequestFrame::accept(const TelegramBase& reply, PromptText refusal) {
    finish();
    if (reply.failed()) {
        host_.showNotice(refusal);
    }
    return !reply.failed();
}

bool RequestFrame::acceptOrResynchronise(const TelegramBase& reply, PromptText refusal,
                                         Callback<> then) {
    finish();
    if (reply.failed()) {
        // `then` travels through the OK answer into sendPlayerInfoRequest, and runs only if the
        // account arrives and is accepted.
        host_.showNotice(
            refusal, {this, [this, then] { onResponseOkBtnClickedInDataAbnormalDialog(then); }});
    }
    return !reply.failed();
}

void RequestFrame::onTimeOut() {
    logInfo("the server did not answer in time");
    disconnectFromServer();
    // Drops the observers for a login or account reply, so that one still on its way is no longer
    // handled here.
    notices_.clear();
    // Emptied before it is called, so a reaction that sends a new request can set its own time-out
    // reaction without losing it. In this branch finish is not called; showFailure calls it in the
    // other.
    if (const Callback<> reaction = std::exchange(onTimeOut_, {})) {
        reaction();
    } else {
        showFailure(ErrorId::kNoAnswer);
    }
    host_.handleTimeOutWhenSendMessageToServer();
}

// Reports

void RequestFrame::beginReport(WhenOffline whenOffline) {
    if (whenOffline == WhenOffline::Reconnect && !isConnected()) {
        onResponseYesBtnClickedInNetworkNotConnectedDialog();
    } else {
        sendPendingReport();
    }
}

void RequestFrame::sendPendingReport() {
    // The report stays in report_ after a failed send, so a later YES sends the very same request.
    if (!sendQuietly(*report_->request)) {
        askToResendReport();
        return;
    }
    removeAndForget(reportBlocker_);
    reportBlocker_ = NetTransLayer::showOn(host_.popupParent(), Rgba{kBlack, 0});
    awaitReply({.showsOverlay = false});
}

void RequestFrame::askToResendReport() {
    // The callback is copied out of the report, because the reset destroys the stored one.
    // Resetting before the call also lets the callback start a new report.
    const auto giveUp = [this, then = report_->giveUp] {
        report_.reset();
        then();
    };
    host_.showQuestion(report_->errorId,
                       {this, &RequestFrame::onResponseYesBtnClickedInNetworkNotConnectedDialog},
                       {this, giveUp});
}

bool RequestFrame::acceptReport(const TelegramBase& reply) {
    // Once the wait is over the player has the question before him, and his answer decides.
    if (!report_ || !isWaiting()) {
        return false;
    }
    // Stops the timer that isWaiting tests. A refusal that comes twice is therefore turned away
    // the second time, although the report is still kept for the question.
    finish();
    if (reply.failed()) {
        askToResendReport();
        return false;
    }
    report_.reset();
    return true;
}

// Reconnecting

void RequestFrame::showGameNetworkNotConnectedDialog(Callback<> retry) {
    disconnectFromServer();
    // Only a YES arms the retry, so a request that the player gave up is never replayed.
    retry_ = {};
    host_.showQuestion(ErrorId::kNotConnected,
                       {this, [this, retry] {
                            retry_ = retry;
                            onResponseYesBtnClickedInNetworkNotConnectedDialog();
                        }});
}

void RequestFrame::onResponseYesBtnClickedInNetworkNotConnectedDialog() {
    host_.showGameNetworkWaittingLayer();
    // Even a wait of 0 goes through the timer, so isWaiting holds until the reconnection starts.
    const float wait = host_.requestManner() == RequestManner::Battle ? 0 : kLobbyReconnectDelay;
    scene_.scheduleOnce(kReconnectTimer, {this, &RequestFrame::onResponseYesBtnClickedDelayProcess},
                        wait);
}

void RequestFrame::onResponseYesBtnClickedDelayProcess() {
    // connectToServer returns early on a standing connection; disconnecting first makes it open a
    // new one, which also clears the login flag.
    disconnectFromServer();
    if (!connectToServer() || !sendLoginRequest()) {
        showFailure(ErrorId::kRequestNotSent);
        return;
    }
    notices_.on(this, &RequestFrame::onReceivedLoginReturnEvent);
    // The overlay shown at the YES is still up, so the wait needs no second one.
    awaitReply({.showsOverlay = false});
}

void RequestFrame::showFailure(std::uint32_t errorId) {
    finish();
    // A pending report comes before the manner: even in a room or a battle it asks its own
    // question instead of showing a notice.
    if (report_) {
        askToResendReport();
    } else if (host_.requestManner() == RequestManner::Lobby) {
        // The dialog takes its argument by value, so it can clear retry_ at once and still arm the
        // same callback on a YES.
        showGameNetworkNotConnectedDialog(retry_);
    } else {
        retry_ = {};
        host_.showNotice(errorId);
    }
}

void RequestFrame::onReceivedLoginReturnEvent(const LoginDeviceTeleResponse& reply) {
    notices_.remove<LoginDeviceTeleResponse>();
    finish();
    // Taken out at the start, so a failed login drops it, and a retry that calls send can clear or
    // replace the member while the local copy runs.
    const Callback<> retry = std::exchange(retry_, {});
    if (reply.failed()) {
        // The server drops a connection that asks for anything without being logged in.
        disconnectFromServer();
        if (report_) {
            askToResendReport();
        } else {
            host_.showNotice(ErrorId::kRequestNotSent);
        }
        return;
    }
    // Set before the host is told and anything is resent, because the operation reports are held
    // back until this flag is true.
    gameData().setMarkWhetherLoginSucceedFromServerFlag(true);
    host_.updateCurrentPlayerDetailInfoInMemory(reply.account);
    host_.onLoggedInAgain();
    if (report_) {
        // A pending report goes first, and a retry taken out above is then dropped.
        sendPendingReport();
    } else {
        retry();
    }
}

// The account

bool RequestFrame::sendPlayerInfoRequest(Callback<> then, RequestOptions options) {
    if (!sendQuietly(GetAccountInfoTeleRequest{})) {
        logInfo("the account request could not be sent");
        return false;
    }
    // Stored only once the request is out; after a failed send `then` is never called, and the
    // caller learns of it from the result.
    afterRefresh_ = std::move(then);
    notices_.on(this, &RequestFrame::onReceivedPlayerInfoEvent);
    awaitReply(std::move(options));
    return true;
}

void RequestFrame::onReceivedPlayerInfoEvent(const GetAccountInfoTeleResponse& reply) {
    notices_.remove<GetAccountInfoTeleResponse>();
    // Taken out before the reply is judged, so after a refusal no stale follow-up is left for the
    // next refresh.
    const Callback<> then = std::exchange(afterRefresh_, {});
    gameData().setMarkWhetherLoginSucceedFromServerFlag(true);
    if (!accept(reply, ErrorId::kRequestNotSent)) {
        return;
    }
    host_.updateCurrentPlayerDetailInfoInMemory(withLoginOnlyFields(reply.account, playerInfo()));
    if (then) {
        then();
    } else {
        host_.onAccountRefreshed();
    }
}

void RequestFrame::onResponseOkBtnClickedInDataAbnormalDialog(Callback<> then) {
    if (!sendPlayerInfoRequest(std::move(then))) {
        host_.showNotice(ErrorId::kRequestNotSent);
    }
}

} // namespace grumbleton
