/*
 * Logs a guest in over a real connection and gives the topic tests a way to send a request, get
 * its typed reply and look through the pushes heard on the way. Pushes gather over the whole test,
 * across new logins too.
 */
#pragma once

#include <memory>
#include <vector>

#include "net/ProfileMessages.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {

/// A logged-in guest that keeps the pushes it hears.
class TopicTest : public ServerTest {
protected:
    TopicTest() { logInAgain(); }

    void logInAgain() { peer_.emplace(server_->port()).logInAsGuest(); }

    Account account() { return server_->account(kPlayer); }

    /// The reply to `request`, after which every push that followed it is in `pushes_`.
    template <class Reply>
    Reply ask(const TelegramBase& request) {
        peer_->send(request);
        std::unique_ptr<TelegramBase> reply = untilA(Reply::kType);
        // A second request marks the end: whatever arrives before its reply is kept as a push.
        // Without it, news sent just after the first reply would stay unread.
        peer_->send(GetAccountInfoTeleRequest());
        untilA(GetAccountInfoTeleResponse::kType);
        return *reply->as<Reply>();
    }

    template <class Push>
    std::vector<Push> pushed() const {
        std::vector<Push> found;
        for (const auto& message : pushes_) {
            if (const auto* push = message->as<Push>()) {
                found.push_back(*push);
            }
        }
        return found;
    }

    std::optional<TestPeer> peer_;
    std::vector<std::unique_ptr<TelegramBase>> pushes_;

private:
    std::unique_ptr<TelegramBase> untilA(TELE_DETAIL_TYPE type) {
        for (;;) {
            auto message = peer_->receive();
            if (!message) {
                // Throws, so that a lost connection ends the test and not in an endless wait.
                throw std::runtime_error("the connection closed");
            }
            if (message->getTeleType() == type) {
                return message;
            }
            pushes_.push_back(std::move(message));
        }
    }
};

} // namespace grumbleton::server
