#pragma once

/// The error codes of the replies to a login and to the e-mail requests.
namespace grumbleton::LoginRefusal {

enum : int {
    kRefused = 1,
    kUnknownAddress = 7,
    kAddressTaken = 8,
    kWrongPassword = 9,
    kClientTooOld = 11,
    kBusy = 12, ///< The server takes no more of these for now: try again later.
    kBarred = 13,
};

} // namespace grumbleton::LoginRefusal
