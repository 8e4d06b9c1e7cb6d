/*
 * Registers the handlers topic by topic on construction and finds them by request type; the
 * pointer that `find` returns leads into the table itself.
 */
#include "server/handlers/Handlers.h"

namespace grumbleton::server {

HandlerTable::HandlerTable() {
    addDojoHandlers(*this);
    addLoginHandlers(*this);
    addProfileHandlers(*this);
    addShopHandlers(*this);
    addStoryHandlers(*this);
    addTowerHandlers(*this);
}

const HandlerTable::Entry* HandlerTable::find(TELE_DETAIL_TYPE type) const {
    const auto found = entries_.find(type);
    return found != entries_.end() ? &found->second : nullptr;
}

} // namespace grumbleton::server
