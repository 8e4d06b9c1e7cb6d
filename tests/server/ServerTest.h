#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "base/Clock.h"
#include "base/Files.h"
#include "data/GameTables.h"
#include "data/ShopTable.h"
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

    /// Moves the calendar an hour into the run of the shop's offer of that kind (id 0).
    void runOffer(FirstChargeCommodityEnum kind) {
        GameTables tables(GameTables::packagedLoader());
        tables.loadAllData();
        const auto& offers = tables.shop().offers();
        const auto offer = std::ranges::find_if(offers, [&](const auto& entry) {
            return entry.FirstChargeCommodityType == kind && entry.FirstChargeCommodityID == 0;
        });
        ASSERT_NE(offer, offers.end());
        clock_.setCalendarTime(std::chrono::seconds(offer->FirstChargeCommodityStartTime) +
                               std::chrono::hours(1));
    }

    TemporaryFolder folder_;
    ManualClock clock_;
    ServerSettings settings_{};
    std::optional<Server> server_;
};

} // namespace grumbleton::server
