// Sends a guest's connection to a real server a run of requests made from the fuzzer's bytes: most
// of a type that some topic answers, with a body of any length and content, now and then of any
// type at all or with the header's error flag set. Besides not crashing:
// - a frame that does not decode closes the connection, and one that does is never the reason;
// - each request that has a reply gets it once, within the patience, and every message that the
//   server sends decodes;
// - a refused request leaves the account as it was stored, and the currencies never go negative.
//
// Each run starts from the same stored account, on a clock that does not move.

#include <chrono>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "FuzzPeer.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "net/AccountMessages.h"
#include "server/Server.h"
#include "server/store/Account.h"
#include "server/store/AccountDocument.h"
#include "server/topics/Topics.h"

namespace {

using namespace grumbleton;
using namespace grumbleton::server;
using fuzz::ByteReader;
using fuzz::FuzzPeer;
using fuzz::require;

constexpr std::uint16_t kPlayer = 1;

LoginDeviceTeleRequest guestLogin() {
    return {"Default", "Default", "", "GuestMode", "99.0.0", "fuzz-guest", false};
}

struct Harness {
    TemporaryFolder folder;
    ManualClock clock;
    std::optional<Server> server;
    /// The types of request that some topic answers.
    std::vector<TELE_DETAIL_TYPE> handled;
    Account initial;

    Harness() {
        ServerOptions options;
        options.database = folder.path() / "accounts";
        options.clock = &clock;
        server.emplace(options);
        for (const CatalogueEntry& entry : catalogue()) {
            if (entry.sender == Sender::Client && Topics::all().find(entry.type) != nullptr) {
                handled.push_back(entry.type);
            }
        }
        {
            const FuzzPeer peer(server->port());
            require(peer.send(guestLogin()));
            const auto reply = peer.receive();
            require(reply != nullptr && reply->as<LoginDeviceTeleResponse>() != nullptr &&
                    !reply->failed());
        }
        waitUntilClosed();
        initial = server->account(kPlayer);
    }

    void waitUntilClosed() { fuzz::waitUntilClosed(*server); }

    std::string stored() { return writeAccountDocument(server->account(kPlayer)); }

    void checkCurrencies() {
        const Account account = server->account(kPlayer);
        require(account.gold >= 0 && account.diamonds >= 0);
    }
};

struct Request {
    TELE_DETAIL_TYPE type;
    Bytes frame;
};

Request nextRequest(ByteReader& input, const Harness& harness) {
    const std::uint16_t choice = input.word();
    const TELE_DETAIL_TYPE type = choice % 32 != 0
                                      ? harness.handled[choice / 32 % harness.handled.size()]
                                      : catalogue()[choice / 32 % catalogue().size()].type;
    const std::uint8_t error = input.byte();
    std::size_t length = input.byte();
    if (length == 0xFF) {
        length = input.word() % (TelegramBase::kMaxBodyLength + 1);
    }
    const auto body = input.take(length);
    const auto header = TelegramBase(type).make_header_stream_tosend(body.size());
    Request request{type, Bytes(header.begin(), header.end())};
    if (error == 0xFF) {
        request.frame.back() = input.byte();
    }
    request.frame.insert(request.frame.end(), body.begin(), body.end());
    return request;
}

/// Reads until the reply to the request, or until the connection closes; null for the latter.
/// Whatever comes first is a push, and none is of the type of a reply that came already: each
/// request is answered once.
std::unique_ptr<TelegramBase> replyTo(const FuzzPeer& peer, TELE_DETAIL_TYPE request,
                                      std::set<TELE_DETAIL_TYPE>& answered) {
    const auto replyType = static_cast<TELE_DETAIL_TYPE>(static_cast<int>(request) + 1);
    for (;;) {
        auto message = peer.receive();
        if (message == nullptr || message->getTeleType() == replyType) {
            answered.insert(replyType);
            return message;
        }
        require(!answered.contains(message->getTeleType()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    ByteReader input({data, size});
    {
        const FuzzPeer peer(harness.server->port());
        require(peer.send(guestLogin()));
        std::set<TELE_DETAIL_TYPE> answered;
        const auto login = replyTo(peer, LoginDeviceTeleRequest::kType, answered);
        require(login != nullptr && !login->failed());

        // The account as stored once everything sent so far has been answered; empty while a
        // request without a reply may still be under way.
        std::optional<std::string> settled = harness.stored();
        bool isOpen = true;
        while (isOpen && !input.atEnd()) {
            const Request request = nextRequest(input, harness);
            // A request never carries the error flag: the server takes one that does for noise.
            const auto decoded = decodeFrame(Sender::Client, request.frame);
            const bool isWellFormed = decoded != nullptr && !decoded->failed();
            if (!peer.sendBytes(request.frame)) {
                require(!isWellFormed);
                break;
            }
            if (!isWellFormed) {
                require(replyTo(peer, request.type, answered) == nullptr);
                isOpen = false;
            } else if (hasReply(TelegramBase(request.type))) {
                const auto reply = replyTo(peer, request.type, answered);
                require(reply != nullptr);
                if (reply->failed() && settled) {
                    require(harness.stored() == *settled);
                }
                harness.checkCurrencies();
                settled = harness.stored();
            } else {
                settled.reset();
            }
        }
        if (isOpen) {
            // Whatever came before is answered in turn, and nothing hangs.
            require(peer.send(GetAccountInfoTeleRequest()));
            require(replyTo(peer, GetAccountInfoTeleRequest::kType, answered) != nullptr);
            harness.checkCurrencies();
        }
    }
    harness.waitUntilClosed();
    harness.server->editAccount(kPlayer, [](Account& account) { account = harness.initial; });
    return 0;
}
