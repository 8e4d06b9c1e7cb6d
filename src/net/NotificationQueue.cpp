/*
 * Queues notices from different threads and delivers them to observers on the main thread. Posting
 * finds the name, and append stores the entry under the mutex; drain takes entries out one by one
 * and deliver calls the observers whose name matches. The mutex guards only the pending entries,
 * so observers, hero records and the processing flag must stay on the main thread. Handlers may
 * post, subscribe, unsubscribe or stop delivery while they run.
 */
#include "net/NotificationQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/Log.h"
#include "net/Catalogue.h"
#include "net/HeroRecordSource.h"

namespace grumbleton {

NotificationQueue::NotificationQueue() {
    initGameMessageFactor();
}

NotificationQueue::~NotificationQueue() = default;

NotificationQueue& NotificationQueue::sharedNotificationQueue() {
    static NotificationQueue* const queue = std::make_unique<NotificationQueue>().release();
    return *queue;
}

void NotificationQueue::initGameMessageFactor() {
    for (const CatalogueEntry& entry : catalogue()) {
        if (!entry.noticeName.empty()) {
            // If a type were listed twice, emplace would keep the first name.
            noticeNames_.emplace(entry.type, entry.noticeName);
        }
    }
}

// Needs no lock, although posting threads call it, because the map is filled in the constructor
// and not changed afterwards.
std::string NotificationQueue::getSpecifiedGameMessageFactor(TELE_DETAIL_TYPE type) const {
    const auto found = noticeNames_.find(type);
    return found == noticeNames_.end() ? std::string() : found->second;
}

void NotificationQueue::postNotification(std::string_view name, MessagePtr message) {
    append({std::string(name), std::move(message)});
}

void NotificationQueue::post(MessagePtr message) {
    // The name is found before the message is moved from. The message is dereferenced here, so
    // unlike in postNotification it must not be null.
    std::string name = getSpecifiedGameMessageFactor(message->getTeleType());
    append({std::move(name), std::move(message)});
}

void NotificationQueue::postReceived(std::unique_ptr<TelegramBase> message) {
    std::string name = getSpecifiedGameMessageFactor(message->getTeleType());
    // The queue entry shares the message as const, so this pointer is kept for completing it
    // later. It stays valid because the same entry owns the message.
    TelegramBase* incomplete = message.get();
    append({std::move(name), std::move(message), incomplete});
}

void NotificationQueue::append(NotificationArgs entry) {
    if (entry.name.empty()) {
        return;
    }
    // pendingCount() locks the same mutex, which is not recursive, so this must come before the
    // lock below. The number logged does not include the new entry.
    logDebug("[{}].....................................{}, {}.", "postNotification", entry.name,
             pendingCount());
    const std::lock_guard lock(pendingMutex_);
    pending_.push_back(std::move(entry));
}

// The count is taken once, so entries posted by handlers wait for the next call: with three
// waiting and a fourth posted during the first delivery, three are delivered.
void NotificationQueue::drain() {
    // Entries leave the queue one at a time, so those behind a stop or a discard are still in it.
    for (std::size_t left = pendingCount(); left > 0 && processing_; --left) {
        std::unique_lock lock(pendingMutex_);
        // A handler may have discarded the waiting entries, leaving fewer than the count promised.
        if (pending_.empty()) {
            return;
        }
        const NotificationArgs entry = std::move(pending_.front());
        pending_.pop_front();
        // Handlers run without the lock, since one that posts would otherwise block on the mutex
        // its own thread holds.
        lock.unlock();
        deliver(entry);
    }
}

void NotificationQueue::deliver(const NotificationArgs& entry) {
    // Happens before the first handler is called, so all of them see the completed message.
    if (entry.incomplete != nullptr && heroRecords_) {
        entry.incomplete->completeFromHeroRecords(*heroRecords_);
    }
    // The copies keep each handler alive even if it removes itself or destroys its owner.
    std::vector<std::shared_ptr<Observer>> audience;
    std::ranges::copy_if(observers_, std::back_inserter(audience),
                         [&entry](const auto& observer) { return observer->name == entry.name; });
    logDebug("Delivering {}", entry.name);
    for (const auto& observer : audience) {
        // A handler called earlier in this loop may have removed this observer, which the copied
        // list still holds.
        if (!observer->removed) {
            observer->handler(entry.message);
        }
    }
    logDebug("Delivered {}", entry.name);
}

std::size_t NotificationQueue::pendingCount() const {
    const std::lock_guard lock(pendingMutex_);
    return pending_.size();
}

void NotificationQueue::discardPending() {
    const std::lock_guard lock(pendingMutex_);
    // An entry being delivered has already left the queue and is not affected.
    pending_.clear();
}

void NotificationQueue::setHeroRecordSource(std::unique_ptr<const HeroRecordSource> source) {
    heroRecords_ = std::move(source);
}

void NotificationQueue::addObserver(const void* owner, std::string_view name, Handler handler) {
    // Does not look for duplicates: the same owner and name added twice are called twice.
    // NoticeObservers prevents that by removing first.
    observers_.push_back(
        std::make_shared<Observer>(Observer{owner, std::string(name), std::move(handler)}));
}

void NotificationQueue::removeObserver(const void* owner, std::string_view name) {
    removeObserversIf(
        [&](const Observer& observer) { return observer.owner == owner && observer.name == name; });
}

void NotificationQueue::removeAllObservers(const void* owner) {
    removeObserversIf([owner](const Observer& observer) { return observer.owner == owner; });
}

void NotificationQueue::removeObserversIf(const std::function<bool(const Observer&)>& matches) {
    // A handler may own something that unsubscribes as it dies, so none dies during the erase.
    std::vector<std::shared_ptr<Observer>> leaving;
    for (const auto& observer : observers_) {
        if (matches(*observer)) {
            // The flag also reaches a delivery in progress, whose own list shares these objects.
            observer->removed = true;
            leaving.push_back(observer);
        }
    }
    std::erase_if(observers_, [](const auto& observer) { return observer->removed; });
}

} // namespace grumbleton
