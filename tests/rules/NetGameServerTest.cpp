#include "rules/hosts/NetGameServer.h"

#include "net/Codec.h"
#include "net/Peer.h"
#include "net/RoomMessages.h"
#include "net/TeleClient.h"

namespace grumbleton {
namespace {

TEST(NetGameServer, SendsEachActionAsItsRequestAndFailsWithoutAConnection) {
    NetGameServer host;
    EXPECT_FALSE(host.playerClickedCancel());
    EXPECT_FALSE(host.playerSelectedGeneral(3));

    Peer peer;
    TeleClient::setServerAddress("127.0.0.1", peer.port());
    ASSERT_TRUE(TeleClient::sharedTeleClient().connectToHost());
    peer.accept();
    Bytes expected;
    const auto expectSent = [&](bool sent, const TelegramBase& request) {
        EXPECT_TRUE(sent);
        std::ranges::copy(encodeFrame(request).value(), std::back_inserter(expected));
    };
    const GameServer::Ids ids{300, 301};
    const GameServer::Seats seats{4};
    expectSent(host.playerSelectedGeneral(3), GameSelectHeroRequest(3));
    expectSent(host.playerPlayedOneCard(true, 17, seats), GamePlayCardRepuest(17, true, seats));
    expectSent(host.playerDiscard(ids), GamePlayDiscardCardIDRequest(ids));
    expectSent(host.playerGiveUpCard(ids), ClientSendSurpluseHandCardListInfoRequest(ids));
    expectSent(host.playerSendTrusteeshipRequest(true), PlayerTrusteeshipRequest(true));
    expectSent(host.playerChatInputInfoRequest(9, "hi"), PlayerChatInputInfoRequest(9, "hi"));
    EXPECT_TRUE(host.playerIsAcceptBuff(true)) << "which sends nothing";
    TeleClient::sharedTeleClient().disconnectFromHost();
    EXPECT_EQ(peer.readAll(), expected);
}

} // namespace
} // namespace grumbleton
