/*
 * Tests how messages become frames and back, both over the whole catalogue and with hand-written
 * bytes. A frame starts with a two-byte length, a two-byte type and one error byte; the length
 * counts what follows it, so a frame without a body has length 3. Encoding can refuse a message,
 * and decoding returns null for a frame it rejects.
 */
#include "net/Codec.h"

#include <gtest/gtest.h>

#include <random>

#include "net/AccountMessages.h"
#include "net/DojoMessages.h"
#include "net/GameRequests.h"
#include "net/GameSetupMessages.h"
#include "net/Hex.h"
#include "net/ProfileMessages.h"
#include "net/RoomMessages.h"
#include "net/SettlementMessages.h"

namespace grumbleton {
namespace {

// The spaces in the hex strings only set the frame's fields apart for the reader.
std::unique_ptr<TelegramBase> fromServer(std::string_view hex) {
    return decodeFrame(Sender::Server, fromHex(hex));
}

/// A body of the entry's layout with some of its lists and texts filled: the longest that comes of
/// reading many runs of mostly zero bytes.
Bytes sampleBody(const CatalogueEntry& entry) {
    // Seven of the eleven values are zero and the rest are small, so list counts and text lengths
    // read from the noise often fit into its 400 bytes. The fixed seed gives the same bodies on
    // each run.
    constexpr std::uint8_t kAlphabet[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 4};
    std::mt19937 random(1);
    Bytes longest = entry.create()->make_data_stream_tosend().value();
    // An entry whose default body is empty has no layout to fill, so it gets no noise.
    Bytes noise(longest.empty() ? 0 : 400);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ranges::generate(noise, [&] { return kAlphabet[random() % std::size(kAlphabet)]; });
        const auto message = entry.create();
        if (message->read_data_from_recvstream(noise)) {
            // The message is encoded again rather than keeping the noise, since the noise may run
            // on past the end of the layout.
            const Bytes body = message->make_data_stream_tosend().value();
            longest = body.size() >= longest.size() ? body : longest;
        }
    }
    return longest;
}

// Each body must survive reading and writing byte for byte, and each shorter prefix must be
// refused. A new type in the catalogue is covered without any change here.
TEST(Codec, EveryMessageRoundTripsAndRejectsEachTruncation) {
    for (const CatalogueEntry& entry : catalogue()) {
        if (entry.create == nullptr) {
            continue;
        }
        SCOPED_TRACE(static_cast<int>(entry.type));
        const Bytes body = sampleBody(entry);
        const auto message = entry.create();
        ASSERT_EQ(message->getTeleType(), entry.type);
        ASSERT_TRUE(message->read_data_from_recvstream(body));
        EXPECT_EQ(message->make_data_stream_tosend(), body);
        for (std::size_t length = 0; length < body.size(); ++length) {
            // The story's result and the training's start may end before their numbers, which
            // were appended later.
            const bool endsBeforeAppended =
                (entry.type == TELE_DETAIL_TYPE::
                                   LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest ||
                 entry.type == TELE_DETAIL_TYPE::ClientSendStartAITrainingGameInfoRequest) &&
                length == body.size() - sizeof(std::uint32_t);
            // A fresh message reads each prefix, so no field from an earlier attempt can hide a
            // missing one.
            EXPECT_EQ(entry.create()->read_data_from_recvstream(std::span(body).first(length)),
                      endsBeforeAppended)
                << "cut to " << length;
        }
    }
}

// The lowest bit of the type tells the side that sends it, so each number is tried with the wrong
// side and must give no message. The odd numbers below belong to no server message at all.
TEST(Codec, ClientsSendOnlyEvenTypesAndServersOnlyOddOnes) {
    for (int number = 0; number < 512; ++number) {
        const Sender wrongSender = number % 2 == 0 ? Sender::Server : Sender::Client;
        EXPECT_EQ(createMessage(wrongSender, static_cast<TELE_DETAIL_TYPE>(number)), nullptr);
    }
    for (const int neverSent : {5, 25, 211, 227, 229, 399, 65535}) {
        EXPECT_EQ(createMessage(Sender::Server, static_cast<TELE_DETAIL_TYPE>(neverSent)), nullptr);
    }
}

TEST(Codec, HeaderCarriesLengthTypeAndError) {
    EXPECT_EQ(encodeFrame(ClientSendLordingFinishEnterGameInfoRequest()), fromHex("0003 017a 00"));
    const Bytes refusal = encodeFrame(failureReplyTo(LoginDeviceTeleRequest(), 11)).value();
    // The error byte 0x17 is 23, which is 11 * 2 + 1: the code sits in the upper bits and the
    // error type in the lowest.
    EXPECT_EQ(refusal, fromHex("0003 0001 17"));

    const auto reply = decodeFrame(Sender::Server, refusal);
    ASSERT_NE(reply, nullptr);
    EXPECT_NE(reply->as<LoginDeviceTeleResponse>(), nullptr);
    EXPECT_EQ(reply->getErrorType(), 1);
    EXPECT_EQ(reply->getErrorCode(), 11);
}

// The smallest length is 3, for the type and error bytes. The largest, 0xFFFD or 65533, makes a
// frame of 65535 bytes with the length field itself.
TEST(Codec, LengthFieldHasBounds) {
    for (const auto& [length, valid] :
         {std::pair{0, false}, {2, false}, {3, true}, {0xFFFD, true}, {0xFFFE, false}}) {
        const TelegramBase::Header header{static_cast<std::uint8_t>(length >> 8),
                                          static_cast<std::uint8_t>(length), 0, 13, 0};
        EXPECT_EQ(decodeHeader(Sender::Server, header) != nullptr, valid) << length;
    }
}

// A success without its body is refused and a failure without one is accepted, but a failure that
// has a body must have all of it. The last frame is a failure with six body bytes, and they are
// still read: 0x3c is 60.
TEST(Codec, OnlyAFailureMayLackItsBody) {
    EXPECT_EQ(fromServer("0003 0187 00"), nullptr);
    EXPECT_NE(fromServer("0003 0187 01"), nullptr);
    EXPECT_EQ(fromServer("0004 0187 01 00"), nullptr);

    const auto noEnergy = fromServer("0009 0191 0d  00 05 0000003c");
    ASSERT_NE(noEnergy, nullptr);
    EXPECT_EQ(noEnergy->as<ClientSendStartPVEGameInfoResponse>()->energy,
              (PlayerEnergyInfo{0, 5, 60}));
}

TEST(Codec, BytesAfterTheLayoutAreIgnored) {
    // The length 9 covers 3 header bytes, 4 bytes of diamonds and 2 extra ones.
    const auto message = fromServer("0009 0187 00  00000007 ffff");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->as<ServerAsynchronousUpdateClientPlayerCurrencyInfo>()->diamonds, 7U);
}

TEST(Codec, AFailedSettlementBringsNoBalances) {
    using Push = ServerPushPVPMultiPlayModeSetleAccountInfoResponse;
    Bytes frame = encodeFrame(Push(PlayerDeadQuitGameSetleAccountInfo{.gold = 5})).value();
    EXPECT_EQ(decodeFrame(Sender::Server, frame)->as<Push>()->settlement.value().gold, 5U);
    // Byte 4 is the error byte. Setting it turns the same frame into a failure, and the settlement
    // is dropped although its bytes are still there.
    frame[4] = 1;
    EXPECT_FALSE(decodeFrame(Sender::Server, frame)->as<Push>()->settlement);
}

// Values are tried at or beyond their field's limit. A list of cards is counted in one byte, so
// 255 pass and 256 do not.
TEST(Codec, WhatDoesNotFitIsRefusedRatherThanCut) {
    const auto cards = [](std::size_t count) {
        return GamePlayDiscardCardIDRequest(std::vector<CardId>(count));
    };
    EXPECT_TRUE(encodeFrame(cards(255)));
    EXPECT_FALSE(encodeFrame(cards(256)));
    // The 65528 characters, their 2-byte length and the 5 header bytes make exactly 65535; one
    // more character is too many.
    EXPECT_EQ(encodeFrame(RegistRoleInfoTeleRequest(std::string(65528, 'x'))).value().size(),
              65535U);
    EXPECT_FALSE(encodeFrame(RegistRoleInfoTeleRequest(std::string(65529, 'x'))));
    EXPECT_FALSE(encodeFrame(ResourceUpdateResponse(ArrayList{std::string(256, 'x')})));
    EXPECT_FALSE(encodeFrame(GameHerosGotResponse({{0x8000, true}, {}})));
    EXPECT_FALSE(encodeFrame(LoginDeviceTeleResponse({.standardScore = 40000})));
    EXPECT_FALSE(encodeFrame(JoinedRoomGotResponse({.oneVersusOneRecords = {{}, {}, {}}})));
    EXPECT_FALSE(encodeFrame(JoinedRoomGotResponse({.medals = {{1, 0, 0, "yesterday"}}})));
}

} // namespace
} // namespace grumbleton
