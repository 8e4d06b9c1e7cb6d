#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "server/Exchange.h"
#include "server/Mishap.h"
#include "server/topics/Topics.h"
#include "server/transport/Transport.h"

namespace grumbleton::server {

/// Knows who is logged in on which connection, runs each request's handler, and carries out what
/// the handler decided. It lives on the transport's thread.
class Dispatcher final : public Transport::Listener, public ServerThread {
public:
    Dispatcher(const World& world, Transport& transport)
        : world_(world), transport_(transport), services_(*this) {
        world_.services = &services_;
    }
    ~Dispatcher() override;

    void onOpened(ConnectionId connection) override;
    void onRequest(ConnectionId connection, std::shared_ptr<const TelegramBase> request) override;
    void onClosed(ConnectionId connection) override;

    void post(std::function<void()> task) override;
    void after(std::chrono::milliseconds delay, std::function<void()> task) override;
    void act(const std::function<void(Exchange&)>& step) override;
    void send(PlayerId player, Bytes frame) override { sendToPlayer(player, std::move(frame)); }
    const World& world() const override { return world_; }

    // What Server offers to tests.
    void arrange(TELE_DETAIL_TYPE request, Mishap mishap, int errorCode);
    void arrangeForAnyRequest(Mishap mishap) { mishapForAnyRequest_ = mishap; }
    void releaseDelayedReplies();
    void push(PlayerId player, const TelegramBase& message);
    void editAccount(PlayerId player, const std::function<void(Account&)>& edit);
    void closeConnections();
    Traffic newestTraffic() const;
    void replaceHandler(TELE_DETAIL_TYPE request, Topics::Handler handler) {
        replacedHandlers_.insert_or_assign(request, std::move(handler));
    }

private:
    struct Peer {
        std::optional<Account> account;
        Traffic traffic{.isOpen = true};
    };
    struct Arrangement {
        Mishap mishap;
        int errorCode;
    };
    struct Call {
        ConnectionId connection;
        std::shared_ptr<const TelegramBase> request;
        std::optional<Mishap> mishap;
    };

    /// Something for the transport that waits while the changes it follows are not on disk.
    struct Held {
        enum class Kind { Send, Resume, Close } kind;
        ConnectionId connection;
        Bytes frame;
    };

    void run(const Call& call, const Exchange::Step& step);
    /// The topics' steps that follow a change of the account, within its transaction.
    void followChanges(Exchange& exchange);
    void store(const std::vector<const Account*>& changed);
    void writeGroup();
    void toTransport(Held held);
    void commit(ConnectionId connection, Exchange& exchange);
    void continueLater(const Call& call, std::function<Exchange::Step()> slowWork);
    void answer(const Call& call, Exchange& exchange);
    void takeOver(PlayerId player, ConnectionId connection);
    void logOut(Peer& peer);
    void send(ConnectionId connection, Bytes frame);
    void sendToPlayer(PlayerId player, Bytes frame);
    /// As this server last committed it.
    Account accountOf(PlayerId player) const;

    World world_;
    Transport& transport_;
    std::map<ConnectionId, Peer> peers_;
    std::map<PlayerId, ConnectionId> connectionsOfPlayers_;
    ConnectionId newestConnection_ = 0;
    std::multimap<TELE_DETAIL_TYPE, Arrangement> arrangements_;
    std::optional<Mishap> mishapForAnyRequest_;
    std::vector<std::pair<ConnectionId, Bytes>> delayed_;
    std::map<TELE_DETAIL_TYPE, Topics::Handler> replacedHandlers_;
    /// While a group of changes is open: what waits for it, and the connections whose accounts it
    /// changed, which are closed if the disk refuses it.
    std::vector<Held> held_;
    std::set<ConnectionId> touched_;
    bool failNextGroup_ = false;
    /// Last, so that what it holds goes first.
    Services services_;
};

} // namespace grumbleton::server
