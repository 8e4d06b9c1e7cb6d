#pragma once

#include <cstdint>

namespace grumbleton::server {

/// What a test can make happen to a request.
enum class Mishap {
    LoseRequest,    ///< It is neither carried out nor answered.
    Refuse,         ///< It is answered with the error flag, and not carried out.
    DropReply,      ///< It is carried out, but nothing is sent.
    DropConnection, ///< It is carried out, and the connection closes in place of the reply.
    DelayReply,     ///< It is carried out, and the reply is held until it is released.
    FailWrite,      ///< It is carried out, but the disk refuses the changes stored with it.
};

/// The frames of one connection. When they match the client's counts, nothing is under way.
struct Traffic {
    bool isOpen = false;
    std::uint64_t requestsHandled = 0;
    std::uint64_t framesSent = 0;
};

} // namespace grumbleton::server
