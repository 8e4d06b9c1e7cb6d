#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "net/TelegramBase.h"

namespace grumbleton {

/// Posted, without a message, once a connection is made.
inline constexpr std::string_view kNoticeConnected = "NOTICE_ONCONNECTED";
/// Posted, without a message, when the connection is lost; not when the client closes it.
inline constexpr std::string_view kNoticeDisconnected = "NOTICE_CLIENT_DISCONNECTED_RESPONSE";

using MessagePtr = std::shared_ptr<const TelegramBase>;

/// Hands messages from the receive thread and the game thread to observers on the main thread.
///
/// The posting operations and pendingCount() may be called from any thread; everything else
/// belongs to the main thread. Screens subscribe through NoticeObservers.
class NotificationQueue {
public:
    /// The seconds between two calls of drain() by the running scene.
    static constexpr float kDrainInterval = 0.1F;

    using Handler = std::function<void(const MessagePtr&)>;

    NotificationQueue();
    ~NotificationQueue();

    /// The queue of the process. It is never destroyed, as threads may post until the very end.
    static NotificationQueue& sharedNotificationQueue();

    /// The notice name of a message type; empty when it has none.
    std::string getSpecifiedGameMessageFactor(TELE_DETAIL_TYPE type) const;

    /// Queues a notice. `message` may be null.
    void postNotification(std::string_view name, MessagePtr message = nullptr);
    /// Queues a message under the name of its type; drops it when the type has no name.
    void post(MessagePtr message);
    /// As post(), for a message off the wire: it is completed from the hero records on delivery.
    void postReceived(std::unique_ptr<TelegramBase> message);

    /// Delivery is off at first. While it is off, entries wait for whoever observes them later.
    void startProcessMessage() { processing_ = true; }
    void stopProcessMessage() { processing_ = false; }
    bool isProcessing() const { return processing_; }

    /// Delivers, in order, the entries that were waiting when it was called, each to its observers
    /// in the order they subscribed. If an observer turns delivery off, the later entries stay.
    void drain();

    std::size_t pendingCount() const;
    /// Forgets the waiting entries.
    void discardPending();

    /// Where received messages get their hero fields from. Without a source they stay zero.
    void setHeroRecordSource(std::unique_ptr<const HeroRecordSource> source);

    /// An observer added during a delivery starts with the next entry; a removed one is not called
    /// again, not even for the entry being delivered.
    void addObserver(const void* owner, std::string_view name, Handler handler);
    void removeObserver(const void* owner, std::string_view name);
    void removeAllObservers(const void* owner);

private:
    struct NotificationArgs {
        std::string name;
        MessagePtr message;
        TelegramBase* incomplete = nullptr; ///< The message, if it came off the wire.
    };

    struct Observer {
        const void* owner;
        std::string name;
        Handler handler;
        bool removed = false;
    };

    void initGameMessageFactor();
    void append(NotificationArgs entry);
    void deliver(const NotificationArgs& entry);
    void removeObserversIf(const std::function<bool(const Observer&)>& matches);

    std::map<TELE_DETAIL_TYPE, std::string> noticeNames_;
    mutable std::mutex pendingMutex_;
    std::deque<NotificationArgs> pending_;
    std::vector<std::shared_ptr<Observer>> observers_;
    std::unique_ptr<const HeroRecordSource> heroRecords_;
    bool processing_ = false;
};

} // namespace grumbleton
