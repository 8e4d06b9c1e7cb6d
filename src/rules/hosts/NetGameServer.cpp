/*
 * Turns an answer into a request and passes it to send_, failing only when send_ is empty or
 * returns false.
 */
#include "rules/hosts/NetGameServer.h"

#include "base/Log.h"
#include "net/TelegramBase.h"
#include "rules/hosts/AnswerRequests.h"

namespace grumbleton {

bool NetGameServer::answer(const PlayerAnswer& answer) {
    const std::unique_ptr<TelegramBase> request = requestFor(answer);
    // Nothing to send counts as success.
    if (request == nullptr) {
        return true;
    }
    if (!send_ || !send_(*request)) {
        logWarning("An answer of type {} could not be sent: there is no connection.",
                   static_cast<int>(request->getTeleType()));
        return false;
    }
    return true;
}

} // namespace grumbleton
