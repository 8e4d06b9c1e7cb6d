/*
 * Maps each request type to the function that answers it and to who may send it. The topics'
 * functions fill the table through `add`, and `find` looks a request up.
 */
#pragma once

#include <functional>
#include <map>

#include "server/Exchange.h"

namespace grumbleton::server {

/// Which function answers which request.
class HandlerTable {
public:
    enum class Access { LoggedIn, Anybody };

    struct Entry {
        std::function<void(Exchange&, const TelegramBase&)> handle;
        Access access;
    };

    /// Every topic's handlers.
    HandlerTable();

    // Wraps the typed handler in one that takes the base message, so an entry's `handle` must only
    // get messages of the type it is stored under. A second handler for a type replaces the first.
    template <class Request>
    void add(void (*handle)(Exchange&, const Request&), Access access = Access::LoggedIn) {
        entries_[Request::kType] = {[handle](Exchange& exchange, const TelegramBase& request) {
                                        handle(exchange, *request.as<Request>());
                                    },
                                    access};
    }

    /// Null for a request that nobody handles.
    const Entry* find(TELE_DETAIL_TYPE type) const;

private:
    std::map<TELE_DETAIL_TYPE, Entry> entries_;
};

// One file per topic.
void addDojoHandlers(HandlerTable& table);
void addLoginHandlers(HandlerTable& table);
void addProfileHandlers(HandlerTable& table);
void addShopHandlers(HandlerTable& table);
void addStoryHandlers(HandlerTable& table);
void addTowerHandlers(HandlerTable& table);

} // namespace grumbleton::server
