/*
 * Follows a player's action to the bytes of its request and back. One test calls a NetGameServer
 * over a real local connection and compares what the peer receives with the expected frames. The
 * other needs no connection: it turns answers into requests, encodes them, decodes them as a
 * server would and reads the answers back.
 */
#include "rules/hosts/NetGameServer.h"

#include "net/Codec.h"
#include "net/GameRequests.h"
#include "net/Peer.h"
#include "net/RoomMessages.h"
#include "net/TeleClient.h"
#include "rules/hosts/AnswerRequests.h"

namespace grumbleton {
namespace {

// The client is looked up at each call, so a host built before the connection exists can send once
// it does. Without a connection sendTele is not called and the action reports false.
bool sendOnSharedConnection(const TelegramBase& request) {
    TeleClient& client = TeleClient::sharedTeleClient();
    return client.getConnectStatus() && client.sendTele(request);
}

TEST(NetGameServer, SendsEachActionAsItsRequestAndFailsWithoutAConnection) {
    NetGameServer host(sendOnSharedConnection);
    EXPECT_FALSE(host.playerClickedCancel());
    EXPECT_FALSE(host.playerSelectedGeneral(3));

    Peer peer;
    TeleClient::setServerAddress("127.0.0.1", peer.port());
    ASSERT_TRUE(TeleClient::sharedTeleClient().connectToHost());
    peer.accept();
    Bytes expected;
    // Frames are joined in the order of the calls, since the peer's bytes are compared as one run
    // at the end. A frame that is missing, extra or out of order fails there.
    const auto expectSent = [&](bool sent, const TelegramBase& request) {
        EXPECT_TRUE(sent);
        std::ranges::copy(encodeFrame(request).value(), std::back_inserter(expected));
    };
    // Both ids are above 255, so an id cut down to one byte would show.
    const GameServer::Ids ids{300, 301};
    const GameServer::Seats seats{4};
    expectSent(host.playerSelectedGeneral(3), GameSelectHeroRequest(3));
    expectSent(host.playerPlayedOneCard(true, 17, seats), GamePlayCardRepuest(17, true, seats));
    expectSent(host.playerDiscard(ids), GamePlayDiscardCardIDRequest(ids));
    expectSent(host.playerGiveUpCard(ids), ClientSendSurpluseHandCardListInfoRequest(ids));
    expectSent(host.playerSendTrusteeshipRequest(true), PlayerTrusteeshipRequest(true));
    expectSent(host.playerChatInputInfoRequest(9, "hi"), PlayerChatInputInfoRequest(9, "hi"));
    // Success without a frame: nothing is added to expected, so a request sent here would make the
    // final comparison fail.
    EXPECT_TRUE(host.playerIsAcceptBuff(true)) << "which sends nothing";
    TeleClient::sharedTeleClient().disconnectFromHost();
    EXPECT_EQ(peer.readAll(), expected);
}

/// What a server reads from the bytes is the answer that the client sent, for every kind.
TEST(AnswerRequests, EveryAnswerComesBackFromTheBytesOfItsRequest) {
    using namespace answers;
    const Ids ids{300, 301};
    // The seats are out of ascending order on purpose of the check: a codec that sorted them would
    // change the bytes.
    const Seats seats{4, 1};
    const std::vector<PlayerAnswer> sent{
        SelectHero{12},
        SelectHeroes{ids},
        PreselectHeroes1V1{ids},
        SelectRageSkill{801},
        GiveUpCards{ids},
        PlayCard{true, 17, seats},
        CastSkill{55, true, seats, ids},
        PlayOnAsked{true, ids},
        CastOnAsked{false, 56, ids},
        CastPassive{true, seats, ids},
        Discard{ids},
        PickCards{Picks{{.position = 2, .cardID = 300}, {.position = 0, .cardID = 0}}},
        PickShownCard{301},
        PickHiddenHandCards{3},
        PickHandCardCount{2},
        Cancel{},
        Trusteeship{true},
        QuickChat{7, 4, 1},
        ChatText{7, "well played"},
    };
    for (const PlayerAnswer& answer : sent) {
        const std::unique_ptr<TelegramBase> request = requestFor(answer);
        ASSERT_NE(request, nullptr) << answer.index();
        const Bytes frame = encodeFrame(*request).value();
        const std::unique_ptr<TelegramBase> received = decodeFrame(Sender::Client, frame);
        ASSERT_NE(received, nullptr) << answer.index();
        const std::optional<PlayerAnswer> read = answerFromRequest(*received);
        ASSERT_TRUE(read.has_value()) << answer.index();
        // This compares just whether both answers have a form for the rules. Their contents are
        // compared next, by building the request again from what was read and matching its bytes
        // with the first.
        EXPECT_EQ(rulesAnswer(*read).has_value(), rulesAnswer(answer).has_value());
        EXPECT_EQ(requestFor(*read)->make_data_stream_tosend(), request->make_data_stream_tosend())
            << answer.index();
    }
    // These two answers have no request, hence the null, and the last line is the reverse: a
    // request that carries no answer.
    EXPECT_EQ(requestFor(AcceptBuffs{true}), nullptr);
    EXPECT_EQ(requestFor(OperationOver{}), nullptr);
    EXPECT_FALSE(answerFromRequest(ClientNoticeServerLoadingEndAndGameStartRequest()).has_value());
}

} // namespace
} // namespace grumbleton
