#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "base/Clock.h"
#include "base/Files.h"
#include "server/Server.h"
#include "server/store/Account.h"
#include "tests/server/TestPeer.h"

namespace grumbleton::server {

/// A real server with an empty database, on a clock that the test moves.
class ServerTest : public testing::Test {
protected:
    /// The id of the first account that logs in.
    static constexpr PlayerId kPlayer = 1;

    ServerTest() { restart(); }

    /// With these options, but always this database and this clock.
    void restart(ServerOptions options = {}) {
        server_.reset();
        options.database = database();
        options.clock = &clock_;
        options.settings = settings_;
        server_.emplace(options);
    }
    std::filesystem::path database() const { return folder_.path() / "accounts"; }
    /// From another address of this machine, such as 127.0.0.2, when one is given.
    TestPeer connect(const char* from = nullptr) const { return TestPeer(server_->port(), from); }

    TemporaryFolder folder_;
    ManualClock clock_;
    ServerSettings settings_{};
    std::optional<Server> server_;
};

} // namespace grumbleton::server
