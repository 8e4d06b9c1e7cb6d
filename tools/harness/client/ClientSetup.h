#pragma once

#include <cstdint>
#include <string>

#include "harness/Harness.h"

namespace grumbleton {

/// Who the client is, and where its server is.
struct ClientIdentity {
    std::string host = "127.0.0.1";
    std::uint16_t port = 7420;
    /// The device's address, which names its guest account on the server.
    std::string device;
};

/// Makes the stage a device of its own that speaks to the server, and logs in as that device's
/// guest, as the login screen does. Returns the player id; throws when the login fails.
int logInAsGuest(Harness& stage, const ClientIdentity& identity);

} // namespace grumbleton
