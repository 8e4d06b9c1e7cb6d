#pragma once

#include <optional>
#include <string>

#include "server/store/Account.h"

namespace grumbleton::server {

/// An account as JSON, less its id and nickname, which have columns of their own.
std::string writeAccountDocument(const Account& account);

/// Nothing when the text is not such a document.
std::optional<Account> readAccountDocument(const std::string& text);

} // namespace grumbleton::server
