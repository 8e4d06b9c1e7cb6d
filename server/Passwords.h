#pragma once

#include <string>

namespace grumbleton::server {

// Both are slow by design: keep them off the network thread.

/// A salted Argon2id hash that carries its own parameters. Throws std::runtime_error when the
/// memory for it cannot be had.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& password, const std::string& hash);

} // namespace grumbleton::server
