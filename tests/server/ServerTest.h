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

    void restart() {
        server_.reset();
        server_.emplace(
            ServerOptions{.database = database(), .clock = &clock_, .settings = settings_});
    }
    std::filesystem::path database() const { return folder_.path() / "accounts"; }
    TestPeer connect() const { return TestPeer(server_->port()); }

    TemporaryFolder folder_;
    ManualClock clock_;
    ServerSettings settings_{};
    std::optional<Server> server_;
};

} // namespace grumbleton::server
