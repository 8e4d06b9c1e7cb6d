#pragma once

/// The error codes of the replies to a login and to the e-mail requests.
namespace grumbleton::LoginRefusal {

enum : int {
    kUnknownAddress = 7,
    kAddressTaken = 8,
    kWrongPassword = 9,
    kClientTooOld = 11,
    kBarred = 13,
};

} // namespace grumbleton::LoginRefusal
