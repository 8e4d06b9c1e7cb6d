/*
 * Drives the server over real sockets and checks when a connection is answered, kept open or
 * closed: on malformed input, at deadlines, under arranged mishaps, on failed disk writes and when
 * the process is killed. Most tests run on the fixture's server_, which restart() sets up anew
 * with limits short enough to wait for, and judge it by what each TestPeer hears or no longer
 * hears. Where timing decides, holdThread() stops the server's thread while requests pile up, and
 * calling what it returned lets them be handled together. The tests of ServerProgram start the
 * executable itself and judge it by its exit status, its error output and the accounts it kept.
 */
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "base/Random48.h"
#include "base/Text.h"
#include "net/AccountMessages.h"
#include "net/ProfileMessages.h"
#include "server/Exchange.h"
#include "server/Passwords.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using ConnectionTest = ServerTest;

TEST_F(ConnectionTest, ABadPeerLosesOnlyItsOwnConnection) {
    const TestPeer honest = connect();
    honest.logInAsGuest();
    const TestPeer stalled = connect();
    // Announces 40 bytes and sends one of them, so this connection stays in the middle of a frame
    // while the others are served.
    stalled.sendBytes({0, 40, 0});

    // The first two bytes give the length of all that follows them, high byte first: {0, 3, 0xAB,
    // 0xCD, 0} announces three bytes, the type 0xABCD and one more. A length of 1 is impossible
    // because the type alone takes two.
    const Bytes offences[] = {
        encodeFrame(GetAccountInfoTeleRequest()).value(), // before the login
        {0, 3, 0xAB, 0xCD, 0},                            // unknown type
        {0, 1, 0, 0, 0},                                  // impossible length
        {0, 4, 0, 0, 0, 9},                               // body cut short
        {0, 3, 0, 1, 0},                                  // a type that only the server sends
    };
    for (const Bytes& offence : offences) {
        // Each offence needs a connection of its own, since the one before it has been closed.
        const TestPeer peer = connect();
        peer.sendBytes(offence);
        EXPECT_FALSE(peer.receive());
    }
    // This peer logged in before the offences, so an answer here shows that its session outlived
    // them all.
    EXPECT_EQ(honest.profile().playerID, kPlayer);
}

TEST_F(ConnectionTest, APeerThatNeverReadsIsDropped) {
    const TestPeer deaf = connect();
    deaf.logInAsGuest();
    // The replies are never read, so they pile up until the server gives the connection up. The
    // loop watches the server's own view of its newest connection, so no other peer may connect
    // before it ends; the assertion bounds it should the server never close.
    for (int sent = 0; server_->newestTraffic().isOpen; ++sent) {
        ASSERT_LT(sent, 100'000);
        deaf.send(GetAccountInfoTeleRequest());
    }
    EXPECT_FALSE(connect().logInAsGuest().failed());
}

TEST_F(ConnectionTest, EveryRequestGetsItsOwnReplyOrNone) {
    const TestPeer peer = connect();
    peer.logInAsGuest();
    // Gives the type of the next message that is not a pushed currency update, which may come
    // between a request and its reply, or -1 when nothing more comes.
    const auto nextReplyType = [&] {
        auto message = peer.receive();
        while (message && message->as<ServerAsynchronousUpdateClientPlayerCurrencyInfo>()) {
            message = peer.receive();
        }
        return message ? static_cast<int>(message->getTeleType()) : -1;
    };
    for (const CatalogueEntry& entry : catalogue()) {
        const int type = static_cast<int>(entry.type);
        SCOPED_TRACE(type);
        if (entry.sender != Sender::Client) {
            continue;
        }
        const auto request = entry.create();
        peer.send(*request);
        // A request without a reply is not waited for. Should one be answered after all, that
        // answer would be read in place of the next expected reply, and the check of its type
        // would fail.
        if (hasReply(*request)) {
            EXPECT_THAT(type, testing::Not(testing::AnyOf(66, 168, 250, 378, 418)));
            // A reply's type is its request's type plus one. This is an assertion because one
            // reply too many or too few would shift all the later comparisons.
            ASSERT_EQ(nextReplyType(), type + 1);
        }
    }
    // Catches a stray reply to the last requests of the catalogue, which no later entry would
    // notice.
    peer.send(GetAccountInfoTeleRequest());
    EXPECT_EQ(nextReplyType(), static_cast<int>(GetAccountInfoTeleResponse::kType));
}

TEST_F(ConnectionTest, APeerThatDoesNotLogInInTimeOrFallsSilentIsClosed) {
    using namespace std::chrono_literals;
    // The loop below lasts at least 6 x 0.5 s = 3 s, longer than both limits, while the pauses of
    // a peer that asks in every round stay near 0.5 s, well under the idle limit. So the lurker
    // can only fall to the login's deadline, and the silent peer, which is logged in, only to the
    // idle limit.
    restart({.connections = {.loginDeadline = 1s, .idleLimit = 2s}});
    const TestPeer lurker = connect();
    const TestPeer silent = connect();
    silent.logInAsGuest("AA");
    const TestPeer talker = connect();
    talker.logInAsGuest("BB");
    const auto start = std::chrono::steady_clock::now();
    // Requests that anybody may make do not put the deadline of the login off.
    for (int ask = 0; ask < 6; ++ask) {
        lurker.send(ClientSendPlayerRetrieveEmailLandPasswordInfoRequest("a@b.cd"));
        lurker.receive();
        talker.profile();
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_FALSE(lurker.receive()) << "closed at its deadline";
    // A bound on the time is needed as well: receive() would also come back empty if some later
    // limit had closed the connection.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s)
        << "and not at the deadline inside a frame";
    EXPECT_FALSE(silent.receive()) << "closed when idle";
    EXPECT_EQ(talker.profile().nickName, "") << "one that talks stays";
}

/// Sends the request's header, and its body while the server's thread is held until a limit that
/// runs for at most `limit` from now has run out: the server, which has taken in the header and
/// waits for the body, reads it just as the limit's timer is due. Then the reply, if any.
std::unique_ptr<TelegramBase> askAsALimitRunsOut(Server& server, const TestPeer& peer,
                                                 const TelegramBase& request,
                                                 std::chrono::milliseconds limit) {
    // Taken before the header goes out, so that a limit already running, such as the login's, is
    // over by start + limit.
    const auto start = std::chrono::steady_clock::now();
    const Bytes frame = encodeFrame(request).value();
    const auto body = frame.begin() + sizeof(TelegramBase::Header);
    peer.sendBytes(Bytes(frame.begin(), body));
    // Gives the server time to read the header and begin to wait for the body. With a limit of 300
    // ms the thread is held from about 50 ms and let go at 350 ms, when the body and the expired
    // timer are both waiting for it.
    std::this_thread::sleep_for(limit / 6);
    const auto release = server.holdThread();
    // Sent only once the thread is held: otherwise the server could read the body at once, long
    // before the limit.
    peer.sendBytes(Bytes(body, frame.end()));
    std::this_thread::sleep_until(start + limit + limit / 6);
    release();
    return peer.receive();
}

TEST_F(ConnectionTest, ARequestThatComesWholeAsALimitRunsOutIsAnsweredAndTheConnectionKept) {
    using namespace std::chrono_literals;
    constexpr auto kLimit = 300ms;
    struct Case {
        const char* limit;
        TransportLimits limits;
    };
    // Each case shortens one limit and leaves the others at their defaults, so only the named one
    // can run out.
    const Case cases[] = {
        {"the rest of a frame", {.frameDeadline = kLimit}},
        {"the login", {.loginDeadline = kLimit}},
        {"silence", {.idleLimit = kLimit}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.limit);
        restart({.connections = each.limits});
        const TestPeer peer = connect();
        // In the login's case the delayed request is the login itself; in the others the peer must
        // be logged in first for its change to be accepted.
        const bool isLogin = each.limits.loginDeadline == kLimit;
        if (!isLogin) {
            peer.logInAsGuest();
        }
        const LoginDeviceTeleRequest login("Default", "Default", "", "GuestMode", "99.0.0", "0A",
                                           false);
        const SetPlayerPortaintRequest change(2);
        // The two requests have different types, so one is cast to the base to give the
        // conditional a common type; the other then binds to the same base without a copy.
        const auto reply = askAsALimitRunsOut(
            *server_, peer, isLogin ? static_cast<const TelegramBase&>(login) : change, kLimit);
        // Goes on to the next case rather than stopping, so that each limit is reported by itself,
        // and keeps the missing reply from being read.
        if (!reply) {
            ADD_FAILURE() << "closed, though its request was handled";
            continue;
        }
        EXPECT_EQ(reply->getErrorCode(), 0);
        // A second request proves the connection open. Portrait 1 is what a new account starts
        // with, and 2 is what the delayed change asked for.
        EXPECT_EQ(peer.profile().portraitID, isLogin ? 1 : 2) << "and kept open";
    }
}

TEST_F(ConnectionTest, ARequestHandledAfterTheLoginsTimeHasRunOutIsAnsweredFirst) {
    using namespace std::chrono_literals;
    constexpr auto kLimit = 300ms;
    restart({.connections = {.loginDeadline = kLimit}});
    // The password's hash begins once the login's timer is due, and is answered after it.
    const TestPeer newcomer = connect();
    const auto registered = askAsALimitRunsOut(
        *server_, newcomer,
        ClientSendPlayerRegisterEmailLandInfoRequest("late@example.org", "secret1", "", ""),
        kLimit);
    ASSERT_TRUE(registered) << "closed with no reply, though the account may be stored";
    EXPECT_EQ(registered->getErrorCode(), 0);
    EXPECT_FALSE(newcomer.receive()) << "and then closed: it has not logged in";

    // Logs in to the account registered above, the only one made in this test and therefore
    // kPlayer. The same limit runs out during this request, but here the request is what meets it.
    const TestPeer player = connect();
    const auto login = askAsALimitRunsOut(
        *server_, player,
        LoginDeviceTeleRequest("late@example.org", "secret1", "", "Email", "99", "", false),
        kLimit);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->getErrorCode(), 0);
    EXPECT_EQ(player.profile().playerID, kPlayer) << "logged in, it stays";
}

TEST_F(ConnectionTest, HalfSentRequestsDoNotHoldTheUpdateSiteUp) {
    writeFile(folder_.path() / "package.zip", "PK");
    restart({.package = folder_.path() / "package.zip"});
    const std::string url = server_->versionUrl();
    // The port follows the last colon; a search from the front would stop at the one after the
    // scheme.
    const auto port = static_cast<std::uint16_t>(toInt(url.substr(url.rfind(':') + 1)));
    const auto ask = [&](const std::string& request) {
        auto peer = std::make_unique<TestPeer>(port);
        peer->sendBytes(Bytes(request.begin(), request.end()));
        return peer;
    };
    std::vector<std::unique_ptr<TestPeer>> halfSent;
    for (int peer = 0; peer < 100; ++peer) {
        // Ends within the Host line, so the server must go on waiting for the rest of each of
        // these requests.
        halfSent.push_back(ask("GET /version HTTP/1.1\r\nHost: 127"));
    }
    // Lets the server accept the half-sent requests and begin to wait on them before the whole one
    // arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto start = std::chrono::steady_clock::now();
    const auto whole = ask("GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::array<std::uint8_t, 12> status{};
    // MSG_WAITALL blocks until all 12 bytes are there, the length of "HTTP/1.1 200", so a status
    // line that arrives in pieces is not misread. A connection that ends early gives fewer and
    // fails the check.
    ASSERT_EQ(recv(whole->descriptor(), status.data(), status.size(), MSG_WAITALL), 12);
    EXPECT_EQ(std::string(status.begin(), status.end()), "HTTP/1.1 200");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

/// Everything that the peer hears until the connection closes.
std::string readToTheEnd(const TestPeer& peer) {
    std::string heard;
    std::array<char, 65536> part{};
    // Zero means that the other side closed and a negative result that reading failed, as on a
    // reset; either ends the loop, and what was heard until then is kept.
    for (ssize_t got = 0; (got = recv(peer.descriptor(), part.data(), part.size(), 0)) > 0;) {
        heard.append(part.data(), static_cast<std::size_t>(got));
    }
    return heard;
}

TEST_F(ConnectionTest, AClientThatAsksAtOnceTakesThePlaceOfTheOldestHalfSentRequest) {
    // Larger than what the system's buffers take in, so that its answer is under way until read.
    const std::string package(32 << 20, 'p');
    writeFile(folder_.path() / "package.zip", package);
    restart({.package = folder_.path() / "package.zip",
             .updateSite = {.connectionsPerAddress = 4, .connections = 8}});
    const std::string url = server_->packageUrl();
    const auto port = static_cast<std::uint16_t>(toInt(url.substr(url.rfind(':') + 1)));
    // Connects from the given loopback address, so that one machine can play several clients to
    // the limit per address.
    const auto ask = [&](const char* from, const std::string& request) {
        auto peer = std::make_unique<TestPeer>(port, from);
        peer->sendBytes(Bytes(request.begin(), request.end()));
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // so that they come in order
        return peer;
    };
    const std::string whole = "GET /package.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string half = "GET /package.zip HTTP/1.1\r\nHost: 127";
    // The answer is whole when its size is that of the header, the four bytes of the blank line's
    // end and the package; a download cut short has the right status but too few bytes.
    const auto isWholePackage = [&](const std::string& answer) {
        return answer.starts_with("HTTP/1.1 200") &&
               answer.size() == answer.find("\r\n\r\n") + 4 + package.size();
    };
    // A closed connection polls as readable and then yields no bytes. One that is still open and
    // silent stays unreadable for the 100 ms and counts as not closed.
    const auto isClosed = [](const TestPeer& peer) {
        pollfd heard{.fd = peer.descriptor(), .events = POLLIN};
        return poll(&heard, 1, 100) == 1 && readToTheEnd(peer).empty();
    };
    // Taken slowly: it outlasts all that follows, and no newcomer takes its place.
    const auto download = ask("127.0.0.2", whole);
    std::vector<std::unique_ptr<TestPeer>> others; // 127.0.0.4's first three
    std::vector<std::unique_ptr<TestPeer>> neighbours;
    // The order matters: these three come before the neighbours, so others[0] is the oldest
    // half-sent request of the whole site. With the download and the four neighbours that makes 1
    // + 3 + 4 = 8 connections, the site's limit.
    for (int peer = 0; peer < 3; ++peer) {
        others.push_back(ask("127.0.0.4", half));
    }
    for (int peer = 0; peer < 4; ++peer) {
        neighbours.push_back(ask("127.0.0.3", half));
    }

    // The address already has its four connections, so room must come from that address:
    // neighbours[0] goes, although others[0] is older.
    EXPECT_TRUE(isWholePackage(readToTheEnd(*ask("127.0.0.3", whole)))) << "its address is full";
    EXPECT_TRUE(isClosed(*neighbours[0])) << "the oldest of its address made room";
    EXPECT_FALSE(isClosed(*others[0]));
    // The answered request has closed and neighbours[0] is gone, which leaves 1 + 3 + 3 = 7. This
    // one fills the site to eight again, so that the next newcomer, whose own address has no
    // connection yet, can only displace the oldest of all.
    others.push_back(ask("127.0.0.4", half));
    EXPECT_TRUE(isWholePackage(readToTheEnd(*ask("127.0.0.5", whole)))) << "the site is full";
    EXPECT_TRUE(isClosed(*others[0])) << "the oldest of all made room";
    EXPECT_FALSE(isClosed(*neighbours[1]));
    // The oldest connection of all comes to its end undisturbed, because its request was whole and
    // its answer under way.
    EXPECT_TRUE(isWholePackage(readToTheEnd(*download)));
}

TEST_F(ConnectionTest, ARequestThatTricklesInIsCutOffAtItsDeadline) {
    writeFile(folder_.path() / "package.zip", "PK");
    restart({.package = folder_.path() / "package.zip",
             .updateSite = {.requestDeadline = std::chrono::milliseconds(600)}});
    const std::string url = server_->versionUrl();
    const TestPeer trickler(static_cast<std::uint16_t>(toInt(url.substr(url.rfind(':') + 1))));

    const std::string request = "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const auto start = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    // A byte every 0.1 s: no pause is long, but the whole takes longer than the deadline.
    while (sent < request.size() &&
           trickler.sendBytes({static_cast<std::uint8_t>(request[sent])})) {
        // Counts the bytes that were accepted. The loop ends early once sendBytes() fails because
        // the server has closed the connection.
        ++sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The whole request is 42 bytes and would take over 4 s to send, so a deadline of 0.6 s must
    // stop it after a handful of bytes, well within the two seconds below.
    EXPECT_LT(sent, request.size());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(ConnectionTest, ARequestThatEndsAtItsDeadlineIsAnsweredWholeOrNotAtAll) {
    // Kept in microseconds so that the sweep below can step finely around it; it is exactly 2 ms,
    // so the cast for the option loses nothing.
    constexpr auto kDeadline = std::chrono::microseconds(2000);
    writeFile(folder_.path() / "package.zip", "PK");
    restart({.package = folder_.path() / "package.zip",
             .packageVersion = "1.0.0.7",
             .updateSite = {.requestDeadline =
                                std::chrono::duration_cast<std::chrono::milliseconds>(kDeadline)}});
    const std::string url = server_->versionUrl();
    const auto port = static_cast<std::uint16_t>(toInt(url.substr(url.rfind(':') + 1)));
    const std::string request = "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    // Each request ends a little before or after its deadline; at about the deadline itself, the
    // site reads it as its time runs out. Once its answer is under way, that answer goes out whole.
    int answered = 0;
    int cutOff = 0;
    for (int attempt = 0; attempt < 600; ++attempt) {
        const TestPeer peer(port);
        // Sweeps the pause from 2000 - 1500 = 500 µs at the first attempt to 3495 µs at the last
        // in steps of 5 µs, and passes the deadline itself at attempt 300.
        std::this_thread::sleep_for(kDeadline + std::chrono::microseconds(attempt * 5 - 1500));
        peer.sendBytes(Bytes(request.begin(), request.end()));
        const std::string answer = readToTheEnd(peer);
        if (answer.empty()) {
            ++cutOff;
            continue;
        }
        ++answered;
        // Checks both ends of the answer: the status at its start and, right after the blank line,
        // the version as the whole body. A part of an answer would fail one of them.
        ASSERT_TRUE(answer.starts_with("HTTP/1.1 200") && answer.ends_with("\r\n\r\n1.0.0.7"))
            << "attempt " << attempt << ": " << answer;
    }
    // Both outcomes must occur, or the sweep never crossed the deadline and the loop has shown
    // nothing.
    EXPECT_GT(answered, 0);
    EXPECT_GT(cutOff, 0);
}

TEST_F(ConnectionTest, MishapsBefallOneRequestEach) {
    const TestPeer peer = connect();
    peer.logInAsGuest();
    // Arranges one mishap for the next change of portrait and then sends that change. The 5 is the
    // error code that a refusal carries.
    const auto choose = [&](std::uint16_t portrait, Mishap mishap) {
        server_->arrange(SetPlayerPortaintRequest::kType, mishap, 5);
        peer.send(SetPlayerPortaintRequest(portrait));
    };
    choose(2, Mishap::Refuse);
    EXPECT_EQ(peer.expect<SetPlayerPortaintResponse>().getErrorCode(), 5);
    choose(3, Mishap::LoseRequest);
    // Still the first portrait: neither the refused 2 nor the lost 3 was applied.
    EXPECT_EQ(peer.profile().portraitID, 1);
    choose(4, Mishap::DropReply);
    // The change itself was made; only its reply is missing, so the next message is the profile.
    EXPECT_EQ(peer.profile().portraitID, 4);
    choose(5, Mishap::DelayReply);
    // The profile is answered while the earlier reply is still withheld, and already shows the
    // change. The reply comes only after releaseDelayedReplies().
    EXPECT_EQ(peer.profile().portraitID, 5);
    server_->releaseDelayedReplies();
    EXPECT_FALSE(peer.expect<SetPlayerPortaintResponse>().failed());
    choose(6, Mishap::DropConnection);
    EXPECT_FALSE(peer.receive());
    // Read from the server, as the peer's connection is gone: the change was kept although nobody
    // was told.
    EXPECT_EQ(server_->account(kPlayer).portraitID, 6);
}

TEST_F(ConnectionTest, ChangesThatArriveTogetherAreWrittenOnceBeforeAnyReply) {
    constexpr int kPlayers = 8; // within the new accounts that one address may make
    std::vector<std::unique_ptr<TestPeer>> peers;
    for (int player = 0; player < kPlayers; ++player) {
        peers.push_back(std::make_unique<TestPeer>(server_->port()));
        peers.back()->logInAsGuest(fmt::format("device-{}", player));
    }
    // Taken after the logins, which make new accounts, so that only the changes below are counted.
    const std::uint64_t writesBefore = server_->diskWrites();
    // With the thread held, all eight requests are waiting when it goes on, so they are taken up
    // as one group.
    const auto release = server_->holdThread();
    for (int player = 0; player < kPlayers; ++player) {
        // Gives portraits 2 to 6 and then 2, 3, 4 again; none is the 1 that a new account has, so
        // a lost change would show.
        peers[player]->send(SetPlayerPortaintRequest(2 + player % 5));
    }
    release();
    for (const auto& peer : peers) {
        EXPECT_FALSE(peer->expect<SetPlayerPortaintResponse>().failed());
    }
    EXPECT_EQ(server_->diskWrites() - writesBefore, 1);

    // Closes the connections and starts the server again, so that the portraits below come from
    // what was written and not from memory.
    peers.clear();
    restart();
    for (int player = 0; player < kPlayers; ++player) {
        // Accounts are numbered in the order of their logins, so player n has the id kPlayer + n.
        EXPECT_EQ(server_->account(static_cast<PlayerId>(kPlayer + player)).portraitID,
                  2 + player % 5);
    }
}

TEST_F(ConnectionTest, AGroupOfChangesThatTheDiskRefusesIsNeverAnswered) {
    const TestPeer first = connect();
    first.logInAsGuest("first");
    const TestPeer second = connect();
    second.logInAsGuest("second");
    const TestPeer bystander = connect();
    bystander.logInAsGuest("bystander");

    // One failed write is enough for both changes, because they are written together. The
    // bystander shares the group but changes nothing, so its reply need not wait for the disk to
    // succeed.
    server_->arrange(SetPlayerPortaintRequest::kType, Mishap::FailWrite);
    const auto release = server_->holdThread();
    first.send(SetPlayerPortaintRequest(2));
    second.send(SetPlayerPortaintRequest(3));
    bystander.send(GetAccountInfoTeleRequest());
    release();

    EXPECT_FALSE(first.receive()); // closed, with no reply that claims the change
    EXPECT_FALSE(second.receive());
    EXPECT_FALSE(bystander.expect<GetAccountInfoTeleResponse>().failed());
    // The same device name leads back to the same account, which shows that the refused change was
    // also taken back in the running server.
    EXPECT_EQ(connect().logInAsGuest("first").account.portraitID, 1);
    EXPECT_EQ(connect().logInAsGuest("second").account.portraitID, 1);
}

TEST_F(ConnectionTest, ARegistrationInAGroupThatTheDiskRefusesIsNeverAnswered) {
    // A change that holds the server's thread while the password's hash is done, so that the new
    // account is written in the same group as this change: it hashes one of its own, begun after
    // the registration's, and waits a while more.
    server_->replaceHandler(SetPlayerPortaintRequest::kType,
                            [](Exchange& exchange, const TelegramBase&) {
                                exchange.edit().portraitID = 2;
                                exchange.reply(SetPlayerPortaintResponse());
                                hashPassword("secret1");
                                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                            });
    // The registration falls into that group only where the server takes it up before the
    // change; where it is written before, it is answered as stored, and the test tries again.
    // The changer is one guest throughout, so that it and the registrations stay within the ten
    // new accounts that one address may make in a minute.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // A new address for each attempt, since an earlier one may have been stored.
        const std::string address = fmt::format("ragna{}@example.org", attempt);
        const TestPeer changer = connect();
        changer.logInAsGuest("changer");
        // Arranged anew in each attempt, because a mishap is spent on one request.
        server_->arrange(SetPlayerPortaintRequest::kType, Mishap::FailWrite);
        const TestPeer newcomer = connect();
        newcomer.send(ClientSendPlayerRegisterEmailLandInfoRequest(address, "secret1", "", ""));
        changer.send(SetPlayerPortaintRequest(2));

        EXPECT_FALSE(changer.receive());
        const auto registered = newcomer.receive();
        const TestPeer later = connect();
        // Only a login tells whether the account was stored; the registration's missing reply
        // alone would not.
        later.send(LoginDeviceTeleRequest(address, "secret1", "", "Email", "99", "", false));
        const auto login = later.receive();
        ASSERT_TRUE(login);
        if (login->getErrorCode() == 7) { // unknown address: the disk refused it
            // The reply's error code in the message is read only when the check fails, which is
            // just when there is a reply.
            EXPECT_FALSE(registered) << "no reply claims an account that the disk refused, error "
                                     << registered->getErrorCode();
            return;
        }
        // The account exists, so it was written outside the refused group and its registration
        // must have been answered.
        ASSERT_TRUE(registered);
        EXPECT_EQ(registered->getErrorCode(), 0);
        EXPECT_EQ(login->getErrorCode(), 0);
    }
    GTEST_SKIP() << "the registration was never written in the refused group";
}

/// grumbleton-server, as a process of its own.
class ServerProcess {
public:
    // Starts the program with its standard output led into a pipe. Port 0 lets the system choose a
    // free port, which the program's first output names after a colon. Nothing but stop() ends the
    // process, so each object needs a call of it.
    explicit ServerProcess(const std::filesystem::path& database) {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::string words[] = {executableFolder() / "grumbleton-server", "--port=0",
                               "--database=" + database.string()};
        char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
        EXPECT_EQ(posix_spawn(&process_, arguments[0], &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The child keeps its own copy. With this one left open, the read below would wait forever
        // if the program ended without a word.
        close(output[1]);

        std::string line(100, '\0');
        // Blocks until the program has printed its port, so that a test can connect as soon as the
        // constructor returns.
        EXPECT_GT(read(output[0], line.data(), line.size()), 0);
        close(output[0]);
        port_ = static_cast<std::uint16_t>(toInt(line.substr(line.find(':') + 1)));
    }

    std::uint16_t port() const { return port_; }

    /// Returns the wait status.
    int stop(int signal) const {
        int status = -1;
        // A process id of 0 would make kill() signal the test's whole process group. Waiting
        // afterwards makes sure that the process is gone, and its hold on the database with it,
        // when this returns.
        if (process_ > 0) {
            kill(process_, signal);
            waitpid(process_, &status, 0);
        }
        return status;
    }

private:
    pid_t process_ = 0;
    std::uint16_t port_ = 0;
};

TEST(ServerProgram, LosesNoAcknowledgedChangeWhenKilled) {
    const TemporaryFolder folder;
    Random48 random(7);
    int acknowledged = 0;
    for (int round = 0; round < 8; ++round) {
        const ServerProcess server(folder.path() / "accounts");
        const TestPeer peer(server.port());
        // The nickname carries the number of the last stored change: "Name12" gives 12.
        const int stored = toInt(replaceAll(peer.logInAsGuest().account.nickName, "Name", ""));
        // A change may be stored and its reply lost to the kill, so the account may be one ahead.
        // Behind would mean that an acknowledged change was lost.
        EXPECT_THAT(stored - acknowledged, testing::AnyOf(0, 1));
        acknowledged = stored;

        // The pause, below 40 ms, is drawn before the thread starts. As the last object declared
        // in the round, the thread is joined first, so the server is dead before the next round
        // opens the same database.
        const std::jthread killer([&, pause = random.below(40'000)] {
            std::this_thread::sleep_for(std::chrono::microseconds(pause));
            server.stop(SIGKILL);
        });
        // Sends the next name only after the reply to the last, so at most one change is ever
        // unacknowledged. The loop ends when the kill breaks the connection.
        while (peer.send(RegistRoleInfoTeleRequest("Name" + std::to_string(acknowledged + 1))) &&
               peer.receive()) {
            ++acknowledged;
        }
    }
    // A wait status of 0 means a normal exit with code 0, not an end by the signal; the database
    // must also still open after eight kills.
    EXPECT_EQ(ServerProcess(folder.path() / "accounts").stop(SIGTERM), 0);
}

TEST(ServerProgram, AFileSizeLimitIsAFailedWriteThatItReports) {
    const TemporaryFolder folder;
    // The limit holds for the shell and what it runs, and exec puts the program in the shell's
    // place, so the status is the program's own.
    const std::string command =
        fmt::format("ulimit -f 8; exec '{}' --port=0 --http-port=0 --database='{}' 2>'{}'",
                    (executableFolder() / "grumbleton-server").string(),
                    (folder.path() / "accounts").string(), (folder.path() / "errors").string());
    const int status = std::system(command.c_str());
    // A write past the limit raises SIGXFSZ, which ends a process by default; the program must
    // instead live to see the write fail and exit by itself.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(readFile(folder.path() / "errors").value_or(""), testing::HasSubstr("cannot use"));
}

} // namespace
} // namespace grumbleton::server
