#pragma once

// The server's side of the targets that feed the client's scenes: its answers to the requests that
// went out, and the messages that nobody asked for, made from the input and posted to the notice
// queue as received messages are.

#include <fuzzer/FuzzedDataProvider.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "FeedTarget.h"
#include "net/Catalogue.h"
#include "net/NotificationQueue.h"
#include "net/TelegramBase.h"

namespace grumbleton::fuzz {

class ServerAnswers {
public:
    using Maker = std::function<std::unique_ptr<TelegramBase>()>;

    /// Posts at most `most` messages, of the types `anyOf` where nobody asked for one.
    ServerAnswers(FuzzedDataProvider& input, const std::vector<TELE_DETAIL_TYPE>& anyOf, int most)
        : input_(input), anyOf_(anyOf), most_(most) {}

    /// The next reply of this type reads `body`, a real message's in a seed; once it is used, or
    /// where it is empty, the replies are made as any other.
    void setWholeBody(TELE_DETAIL_TYPE reply, Bytes body) {
        if (!body.empty()) {
            wholeBodies_[reply] = std::move(body);
        }
    }
    /// Replies of this type come from `make` rather than from the layout's reading of the input.
    void setMaker(TELE_DETAIL_TYPE reply, Maker make) { makers_[reply] = std::move(make); }

    /// Posts what the input answers to a request of this type: mostly the reply of its type, and
    /// now and then a refusal, nothing at all, the same twice, or another message first. An input
    /// that has run out answers with the reply.
    void answer(TELE_DETAIL_TYPE request) {
        const auto reply = static_cast<TELE_DETAIL_TYPE>(static_cast<int>(request) + 1);
        switch (input_.ConsumeIntegralInRange<int>(0, 15)) {
        case 12: // never answered: the screen's time-out must take over
            return;
        case 13: // refused
            post(reply, true);
            return;
        case 14: // the same reply twice
            post(reply, false);
            post(reply, false);
            return;
        case 15: // something else first, then the reply
            post(oneOf(input_, anyOf_), false);
            post(reply, false);
            return;
        default:
            post(reply, false);
        }
    }

    /// A message that nobody asked for.
    void push() { post(oneOf(input_, anyOf_), input_.ConsumeIntegralInRange<int>(0, 7) == 0); }

    /// A message that the target made itself; null posts nothing.
    void post(std::unique_ptr<TelegramBase> message) {
        if (exhausted() || message == nullptr) {
            return;
        }
        ++posted_;
        NotificationQueue::sharedNotificationQueue().postReceived(std::move(message));
    }

    bool exhausted() const { return posted_ >= most_ || input_.remaining_bytes() == 0; }

private:
    void post(TELE_DETAIL_TYPE type, bool refused) {
        if (exhausted()) {
            return;
        }
        std::unique_ptr<TelegramBase> message;
        if (refused) {
            message = createMessage(Sender::Server, type);
            if (message != nullptr) {
                message->setError(input_.ConsumeIntegralInRange<int>(0, 127));
            }
        } else if (auto whole = wholeBodies_.extract(type)) {
            // A body that its layout refuses would close the connection: nothing arrives.
            message = createMessage(Sender::Server, type);
            if (message != nullptr && !message->read_data_from_recvstream(whole.mapped())) {
                message = nullptr;
            }
        } else if (auto maker = makers_.find(type); maker != makers_.end()) {
            message = maker->second();
        } else {
            message = messageFromInput(type, input_);
        }
        if (message == nullptr) {
            ++posted_;
            return; // a request that has no reply of its own, or a body that would be dropped
        }
        post(std::move(message));
    }

    FuzzedDataProvider& input_;
    const std::vector<TELE_DETAIL_TYPE>& anyOf_;
    int most_;
    int posted_ = 0;
    std::map<TELE_DETAIL_TYPE, Bytes> wholeBodies_;
    std::map<TELE_DETAIL_TYPE, Maker> makers_;
};

} // namespace grumbleton::fuzz
