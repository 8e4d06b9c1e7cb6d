#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "net/TelegramBase.h"

namespace grumbleton {

/// Who sends messages of a type.
enum class Sender {
    Client,
    Server,
    Nobody, ///< The type never travels: the rules engine posts it, or it is only a name.
};

/// One row of the table of all message types.
struct CatalogueEntry {
    TELE_DETAIL_TYPE type;
    Sender sender;
    std::string_view noticeName;               ///< Empty when the type is never delivered.
    std::unique_ptr<TelegramBase> (*create)(); ///< An empty message; null for a mere name.
};

/// Every message type, in ascending order.
std::span<const CatalogueEntry> catalogue();

/// The row of a type, or null.
const CatalogueEntry* findCatalogueEntry(TELE_DETAIL_TYPE type);

} // namespace grumbleton
