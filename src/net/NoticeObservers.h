#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "net/NotificationQueue.h"

namespace grumbleton {

/// A set of subscriptions that end with it. Keep one as a member of whatever handles the notices:
///
///     notices_.on(this, &ShopFlow::onBought); // void onBought(const BuyProductResponse&)
///     notices_.on<BuyProductResponse>([this](const BuyProductResponse& reply) { ... });
///     notices_.on(kNoticeDisconnected, [this] { ... });
///
/// A set holds one handler per notice, so subscribing again replaces the earlier one. Subscribing,
/// clearing and destroying are all safe from inside a handler. Main thread only.
class NoticeObservers {
public:
    explicit NoticeObservers(
        NotificationQueue& queue = NotificationQueue::sharedNotificationQueue())
        : queue_(queue) {}
    ~NoticeObservers() { clear(); }

    NoticeObservers(const NoticeObservers&) = delete;
    NoticeObservers& operator=(const NoticeObservers&) = delete;

    /// `handler` takes `const Message&`, or `std::shared_ptr<const Message>` to keep the message.
    template <class Message, class Handler>
    void on(Handler handler) {
        subscribe(Message::kType, [call = std::move(handler)](const MessagePtr& posted) mutable {
            // Two types may share a name, so the class is checked as well.
            const Message* message = posted ? posted->as<Message>() : nullptr;
            if (message == nullptr) {
                return;
            }
            if constexpr (std::is_invocable_v<Handler&, const Message&>) {
                call(*message);
            } else {
                call(std::shared_ptr<const Message>(posted, message));
            }
        });
    }

    /// Calls a member of `target`, which must outlive the subscription.
    template <class Target, class Owner, class Message>
    void on(Target* target, void (Owner::*member)(const Message&)) {
        on<Message>([target, member](const Message& message) { (target->*member)(message); });
    }

    /// For a notice without a message: kNoticeConnected or kNoticeDisconnected.
    void on(std::string_view name, std::function<void()> handler);

    template <class Message>
    void remove() {
        remove(queue_.getSpecifiedGameMessageFactor(Message::kType));
    }

    void remove(std::string_view name) { queue_.removeObserver(this, name); }
    void clear() { queue_.removeAllObservers(this); }

private:
    void subscribe(TELE_DETAIL_TYPE type, NotificationQueue::Handler handler);
    void subscribe(std::string_view name, NotificationQueue::Handler handler);

    NotificationQueue& queue_;
};

} // namespace grumbleton
