/*
 * Collects what the handler of one request does: edits on copies of accounts, an encoded reply and
 * encoded pushes. Reads take the newest layer there is: the edited copy, then the account that
 * just logged in, then the stored one. Messages are encoded as soon as they are given, so one that
 * does not fit its layout throws inside the handler.
 */
#include "server/Exchange.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/Clock.h"
#include "net/Codec.h"

namespace grumbleton::server {
namespace {

Bytes encodeOrThrow(const TelegramBase& message) {
    auto frame = encodeFrame(message);
    if (!frame) {
        throw std::runtime_error(fmt::format("message {} does not fit its layout",
                                             static_cast<int>(message.getTeleType())));
    }
    return std::move(*frame);
}

} // namespace

Exchange::Exchange(const World& world, const TelegramBase& request, const Account* account)
    : world_(world), request_(request), stored_(account) {}

std::int64_t Exchange::now() const {
    return world_.clock.calendarSeconds();
}

const Account& Exchange::account() const {
    if (edited_ || loggedIn_) {
        return edited_ ? *edited_ : *loggedIn_;
    }
    if (stored_ == nullptr) {
        throw std::logic_error("nobody is logged in");
    }
    return *stored_;
}

Account& Exchange::edit() {
    // The first edit makes the copy and later ones return it. A reference that account() gave
    // before that still shows the unedited account.
    if (!edited_) {
        edited_ = account();
    }
    return *edited_;
}

Account& Exchange::edit(PlayerId player) {
    // The first test keeps account() from throwing when nobody is logged in. The player's own ID
    // leads to the copy that edit() uses, so one account never gets two diverging copies.
    if ((edited_ || loggedIn_ || stored_ != nullptr) && account().playerID == player) {
        return edit();
    }
    auto edited = editedOthers_.find(player);
    if (edited == editedOthers_.end()) {
        edited = editedOthers_.emplace(player, load_(player)).first;
    }
    return edited->second;
}

void Exchange::reply(const TelegramBase& message) {
    reply_ = encodeOrThrow(message);
}

void Exchange::push(const TelegramBase& message) {
    pushes_.push_back(encodeOrThrow(message));
}

void Exchange::push(PlayerId player, const TelegramBase& message) {
    pushesToPlayers_.emplace_back(player, encodeOrThrow(message));
}

void Exchange::refuse(int errorCode) {
    refuseWith(failureReplyTo(request_, errorCode), errorCode);
}

void Exchange::refuseWith(TelegramBase&& message, int errorCode) {
    // A login made by this request is undone as well.
    loggedIn_.reset();
    edited_.reset();
    editedOthers_.clear();
    pushes_.clear();
    pushesToPlayers_.clear();
    slowWork_ = nullptr;
    if (hasReply(request_)) {
        message.setError(errorCode);
        reply(message);
    }
}

void Exchange::logIn(Account account) {
    // An edited copy of the earlier account would hide the new one, since account() prefers it.
    edited_.reset();
    loggedIn_ = std::move(account);
}

bool hasReply(const TelegramBase& request) {
    // The requests of a running game, the chat, and the client's two reports.
    constexpr std::pair<int, int> kUnanswered[] = {{62, 190},  {230, 244}, {250, 254},
                                                   {312, 312}, {378, 378}, {418, 418}};
    const int type = static_cast<int>(request.getTeleType());
    for (const auto& [first, last] : kUnanswered) {
        if (type >= first && type <= last) {
            return false;
        }
    }
    // A reply has the request's type plus one: a request of type 100 is answered only if 101 is in
    // the catalogue as a message from the server.
    const CatalogueEntry* next = findCatalogueEntry(static_cast<TELE_DETAIL_TYPE>(type + 1));
    return next != nullptr && next->sender == Sender::Server;
}

} // namespace grumbleton::server
