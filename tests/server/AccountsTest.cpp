#include <fmt/core.h>
#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <span>

#include "base/Log.h"
#include "net/ProfileMessages.h"
#include "server/Admission.h"
#include "server/store/AccountStore.h"
#include "server/topics/pvp/Ladder.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountsTest : public ServerTest {
protected:
    /// The error code of the reply; 0 for a success.
    int outcomeOf(const TelegramBase& request) const {
        const TestPeer peer = connect();
        peer.send(request);
        const auto reply = peer.receive();
        return !reply ? -1 : reply->failed() ? reply->getErrorCode() : 0;
    }

    int emailLogin(const std::string& address, const std::string& password) const {
        return outcomeOf(LoginDeviceTeleRequest(address, password, "", "Email", "99", "", false));
    }

    void damageDatabase(const char* statement) const {
        const std::vector<const char*> applied(AccountStore::schemaVersion(), "");
        Database(database(), applied).run(statement);
    }
};

TEST_F(AccountsTest, AGuestIsKnownByDeviceAcrossRestarts) {
    {
        const TestPeer peer = connect();
        const AccountInfo fresh = peer.logInAsGuest("AA").account;
        EXPECT_GT(fresh.gold, 0U);
        EXPECT_TRUE(fresh.heroes.at(2).boughtStatus);
        EXPECT_FALSE(fresh.heroes.at(1).boughtStatus);
        EXPECT_EQ(fresh.lordship.level, 1);
        peer.ask<RegistRoleInfoTeleResponse>(RegistRoleInfoTeleRequest("Ragna"));
        peer.ask<SetPlayerPortaintResponse>(SetPlayerPortaintRequest(3));
    }
    restart();
    const AccountInfo other = connect().logInAsGuest("BB").account;
    const AccountInfo again = connect().logInAsGuest("AA").account;
    EXPECT_EQ(again.nickName, "Ragna");
    EXPECT_EQ(again.portraitID, 3);
    EXPECT_EQ(other.nickName, "");
    EXPECT_NE(other.playerID, again.playerID);
}

// The login reply carries the multiplayer score in 16 signed bits; a longer climb is told as the
// most that they hold, and the login still goes through.
TEST_F(AccountsTest, AScoreBeyondWhatTheLoginReplyCarriesIsToldAsItsMost) {
    connect().logInAsGuest();
    for (const auto& [score, told] : {std::pair{32767, 32767}, {32768, 32767}, {70000, 32767}}) {
        server_->editAccount(
            kPlayer, [score](Account& account) { account.part<PvpStanding>().score = score; });
        EXPECT_EQ(connect().logInAsGuest().account.standardScore, told) << score;
    }
}

TEST_F(AccountsTest, AGuestsDeviceIdIsStoredOnlyAsAHash) {
    constexpr const char* kDevice = "5f0c2a9e-7b41-4d8e-a3c6-19e2b7d04f61";
    const TestPeer peer = connect();
    const PlayerId player = peer.logInAsGuest(kDevice).account.playerID;
    peer.ask<RegistRoleInfoTeleResponse>(RegistRoleInfoTeleRequest("Ragna"));
    // An account stored before the ids were hashed.
    damageDatabase(R"(INSERT INTO accounts (login_name, password_hash, document)
                      SELECT 'guest:old-device-7c19e', '', document FROM accounts)");
    restart();

    EXPECT_EQ(connect().logInAsGuest(kDevice).account.nickName, "Ragna");
    const AccountInfo older = connect().logInAsGuest("old-device-7c19e").account;
    EXPECT_NE(older.playerID, player);
    EXPECT_EQ(older.nickName, "");
    server_.reset();
    EXPECT_THAT(readFile(database()).value(),
                AllOf(Not(HasSubstr(kDevice)), Not(HasSubstr("old-device-7c19e"))));
    restart(); // The conversion is done once, and a second start leaves it as it is.
    EXPECT_EQ(connect().logInAsGuest("old-device-7c19e").account.playerID, older.playerID);
}

TEST_F(AccountsTest, NewAccountsAreLimitedForEachAddressAndInAll) {
    restart({.admission = {.newAccountsPerAddress = 3, .newAccounts = 5}});
    int refusalLines = 0;
    setLogListener([&](LogLevel, std::string_view line) {
        refusalLines += line.find("no more new accounts") != std::string_view::npos ? 1 : 0;
    });
    const auto guest = [&](const char* from, const std::string& device) {
        const auto reply = connect(from).logInAsGuest(device);
        return reply.failed() ? reply.getErrorCode() : 0;
    };
    EXPECT_EQ(guest(nullptr, "A1"), 0);
    EXPECT_EQ(guest(nullptr, "A2"), 0);
    EXPECT_EQ(guest(nullptr, "A3"), 0);
    EXPECT_EQ(guest(nullptr, "A4"), kBusy) << "a fourth from one address";
    EXPECT_EQ(guest(nullptr, "A5"), kBusy);
    EXPECT_EQ(guest(nullptr, "A1"), 0) << "a known guest is let in";
    EXPECT_EQ(guest("127.0.0.2", "B1"), 0);
    EXPECT_EQ(guest("127.0.0.3", "C1"), 0);
    EXPECT_EQ(guest("127.0.0.4", "D1"), kBusy) << "a sixth in all";
    EXPECT_EQ(outcomeOf(ClientSendPlayerRegisterEmailLandInfoRequest("leo@inn.org", "hunter2hunter",
                                                                     "", "")),
              kBusy);
    clock_.advance(std::chrono::seconds(61));
    EXPECT_EQ(guest(nullptr, "A4"), 0) << "a minute later";
    setLogListener({});
    EXPECT_EQ(refusalLines, 2) << "one for each address that was refused in that minute";
}

TEST_F(AccountsTest, WrongPasswordsMakeTheNextGuessesWaitLongerAndLonger) {
    restart({.admission = {.freeGuesses = 2, .firstGuessDelay = std::chrono::seconds(10)}});
    ASSERT_EQ(outcomeOf(ClientSendPlayerRegisterEmailLandInfoRequest("leo@inn.org", "hunter2hunter",
                                                                     "", "")),
              0);
    EXPECT_EQ(emailLogin("leo@inn.org", "guess1"), 9);
    EXPECT_EQ(emailLogin("leo@inn.org", "guess2"), 9);
    EXPECT_EQ(emailLogin("leo@inn.org", "guess3"), 9);
    EXPECT_EQ(emailLogin("leo@inn.org", "hunter2hunter"), kBusy) << "even the right one waits";
    clock_.advance(std::chrono::seconds(11));
    EXPECT_EQ(emailLogin("leo@inn.org", "guess4"), 9);
    clock_.advance(std::chrono::seconds(11));
    EXPECT_EQ(emailLogin("leo@inn.org", "hunter2hunter"), kBusy) << "the wait has doubled";
    clock_.advance(std::chrono::seconds(10));
    EXPECT_EQ(emailLogin("leo@inn.org", "hunter2hunter"), 0);
}

TEST_F(AccountsTest, AFloodOfRegistrationsWaitsItsTurnBehindARealLogin) {
    // A long queue, so that the flood's hashes outlast the real login's by far.
    restart(
        {.admission = {
             .newAccountsPerAddress = 1000, .newAccounts = 1000, .queuedHashesPerAddress = 12}});
    ASSERT_EQ(outcomeOf(ClientSendPlayerRegisterEmailLandInfoRequest("leo@inn.org", "hunter2hunter",
                                                                     "", "")),
              0);
    constexpr int kFlood = 60;
    // Enough to fill the hash threads and the address's queue before the real login comes.
    constexpr int kAheadOfTheLogin = 20;
    std::vector<std::unique_ptr<TestPeer>> flood;
    const auto sendFlood = [&](int count) {
        for (int peer = 0; peer < count; ++peer) {
            flood.push_back(std::make_unique<TestPeer>(server_->port()));
            flood.back()->send(ClientSendPlayerRegisterEmailLandInfoRequest(
                fmt::format("flood{}@inn.org", flood.size()), "hunter2hunter", "", ""));
        }
    };
    sendFlood(kAheadOfTheLogin);
    const TestPeer real = connect("127.0.0.2");
    real.send(LoginDeviceTeleRequest("leo@inn.org", "hunter2hunter", "", "Email", "99", "", false));
    sendFlood(kFlood - kAheadOfTheLogin);
    EXPECT_FALSE(real.expect<LoginDeviceTeleResponse>().failed());
    // Behind the hashes that waited when it came, the real login would be answered after them all.
    std::vector<pollfd> ahead;
    for (const auto& peer : std::span(flood).first(kAheadOfTheLogin)) {
        ahead.push_back({.fd = peer->descriptor(), .events = POLLIN, .revents = 0});
    }
    ASSERT_GE(poll(ahead.data(), ahead.size(), 0), 0);
    const auto unanswered =
        std::ranges::count_if(ahead, [](const pollfd& peer) { return peer.revents == 0; });

    int busy = 0;
    for (const auto& peer : flood) {
        const auto reply = peer->receive();
        busy += reply && reply->failed() && reply->getErrorCode() == kBusy ? 1 : 0;
    }
    // Two hashes run and twelve wait; the rest are turned away before they cost anything. A slow
    // build finishes a few hashes while the flood is still being sent, which frees their places.
    EXPECT_GE(busy, kFlood / 2);
    EXPECT_GE(unanswered, 1) << "the real login waited for every hash that came before it";
}

TEST_F(AccountsTest, RefusesLoginsThatItCannotTrust) {
    const auto login = [&](const char* type, const char* version, const char* device) {
        return outcomeOf(LoginDeviceTeleRequest("id", "name", "", type, version, device, false));
    };
    EXPECT_EQ(login("GuestMode", "0.9.9", "AA"), LoginDeviceTeleResponse::kUnsupportedVersion);
    EXPECT_GT(login("FaceBook", "99", "AA"), 0);
    EXPECT_GT(login("GuestMode", "99", "00-00-00-00-00-00"), 0);
}

TEST_F(AccountsTest, RefusesBadNamesAndLockedPortraits) {
    const TestPeer first = connect();
    first.logInAsGuest("AA");
    first.ask<RegistRoleInfoTeleResponse>(RegistRoleInfoTeleRequest("Ragna"));

    const TestPeer second = connect();
    second.logInAsGuest("BB");
    for (const std::string name : {"RAGNA", "ab", "x'); DROP TABLE accounts", "\xFF\xFF\xFF"}) {
        EXPECT_TRUE(
            second.ask<RegistRoleInfoTeleResponse>(RegistRoleInfoTeleRequest(name)).failed());
    }
    EXPECT_TRUE(second.ask<SetPlayerPortaintResponse>(SetPlayerPortaintRequest(16)).failed());
    EXPECT_EQ(second.profile().nickName, "");
}

TEST_F(AccountsTest, AnEmailAccountsPasswordIsCheckedAndNeverWrittenDown) {
    using Register = ClientSendPlayerRegisterEmailLandInfoRequest;
    using Change = ClientSendPlayerModifyEmailLandPasswordInfoRequest;
    using Retrieve = ClientSendPlayerRetrieveEmailLandPasswordInfoRequest;
    std::string log;
    setLogListener([&](LogLevel, std::string_view line) { log += line; });

    EXPECT_EQ(emailLogin("leo@inn.org", "hunter2hunter"), 7);
    EXPECT_EQ(outcomeOf(Register("leo@inn.org", "hunter2hunter", "", "")), 0);
    EXPECT_EQ(outcomeOf(Register("LEO@inn.org", "another", "", "")), 8);
    EXPECT_EQ(outcomeOf(Change("leo@inn.org", "guessed", "hunter3hunter")), 9);
    EXPECT_EQ(outcomeOf(Change("leo@inn.org", "hunter2hunter", "hunter3hunter")), 0);
    EXPECT_EQ(emailLogin("leo@inn.org", "hunter2hunter"), 9);
    EXPECT_EQ(emailLogin("leo@inn.org", "hunter3hunter"), 0);
    EXPECT_GT(outcomeOf(Retrieve("leo@inn.org")), 0);

    server_.reset();
    setLogListener({});
    EXPECT_THAT(log, Not(HasSubstr("hunter")));
    EXPECT_THAT(readFile(database()).value(),
                AllOf(HasSubstr("$argon2id$"), Not(HasSubstr("hunter"))));
}

TEST_F(AccountsTest, ASecondLoginForcesTheFirstOffline) {
    const TestPeer first = connect();
    first.logInAsGuest();
    const TestPeer second = connect();
    second.logInAsGuest();
    first.expect<GamePlayerForcedOfflineResponse>();
    EXPECT_FALSE(first.receive());
    EXPECT_EQ(second.profile().playerID, kPlayer);
}

TEST_F(AccountsTest, PlayerIdsStopShortOfTheLocalSeatsWithOneLineOfLog) {
    connect().logInAsGuest("AA");
    damageDatabase("UPDATE sqlite_sequence SET seq = 65532");
    EXPECT_EQ(connect().logInAsGuest("BB").account.playerID, 0xFFFD);
    std::vector<std::string> lines;
    setLogListener([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) {
            lines.emplace_back(line);
        }
    });
    for (const char* device : {"CC", "DD", "EE"}) {
        EXPECT_EQ(connect().logInAsGuest(device).getErrorCode(), kBusy) << device;
    }
    setLogListener({});
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("every player id")));
}

TEST_F(AccountsTest, ADamagedRecordOrFileIsRefusedAndKept) {
    connect().logInAsGuest();
    damageDatabase(R"(UPDATE accounts SET document = '{"level": 4000}')");
    EXPECT_TRUE(connect().logInAsGuest().failed());

    damageDatabase("PRAGMA user_version = 99");
    EXPECT_THAT([&] { restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("newer")));
    writeFile(database(), std::string(4096, 'x'));
    EXPECT_THROW(restart(), std::runtime_error);
    EXPECT_EQ(readFile(database()), std::string(4096, 'x'));

    // Nothing writes into a pipe in the file's place: opening it must not wait for that.
    std::filesystem::remove(database());
    ASSERT_EQ(mkfifo(database().c_str(), 0600), 0);
    EXPECT_THROW(restart(), std::runtime_error);
}

TEST_F(AccountsTest, ASecondServerOnTheSameFileIsRefusedUntilTheFirstEnds) {
    connect().logInAsGuest();
    const std::filesystem::path otherName = folder_.path() / "other-name";
    std::filesystem::create_symlink(database(), otherName);
    EXPECT_THAT([&] { Server second({.database = otherName}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another server")));
    EXPECT_EQ(connect().logInAsGuest().account.playerID, kPlayer);

    server_.reset();
    Server({.database = otherName});
    restart();
    EXPECT_EQ(connect().logInAsGuest().account.playerID, kPlayer);
}

TEST(Database, RunsOnlyTheMigrationsThatAFileHasNotSeen) {
    const TemporaryFolder folder;
    constexpr const char* kMigrations[] = {"CREATE TABLE t (a)", "ALTER TABLE t ADD b DEFAULT 2"};
    Database(folder.path() / "db", std::span(kMigrations, 1)).run("INSERT INTO t VALUES (1)");
    EXPECT_THAT(Database(folder.path() / "db", kMigrations).run("SELECT * FROM t"),
                testing::ElementsAre(testing::ElementsAre("1", "2")));
}

} // namespace
} // namespace grumbleton::server
