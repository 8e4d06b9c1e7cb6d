/*
 * Turns each form of subscription into a named handler on the queue, first removing the one this
 * set already holds for that name, so that no notice calls two.
 */
#include "net/NoticeObservers.h"

namespace grumbleton {

void NoticeObservers::on(std::string_view name, std::function<void()> handler) {
    subscribe(name, [call = std::move(handler)](const MessagePtr&) { call(); });
}

void NoticeObservers::subscribe(TELE_DETAIL_TYPE type, NotificationQueue::Handler handler) {
    subscribe(queue_.getSpecifiedGameMessageFactor(type), std::move(handler));
}

void NoticeObservers::subscribe(std::string_view name, NotificationQueue::Handler handler) {
    remove(name);
    queue_.addObserver(this, name, std::move(handler));
}

} // namespace grumbleton
