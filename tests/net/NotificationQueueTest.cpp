/*
 * Checks how posted messages reach observers. Posting puts a message into the queue, and drain()
 * hands waiting messages to the handlers registered through NoticeObservers, on the thread that
 * calls it. The tests cover rounds, stopping and restarting, handlers that change during a
 * delivery, message lifetime, matching by type, and posting from two threads.
 */
#include "net/NotificationQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "net/Codec.h"
#include "net/DojoMessages.h"
#include "net/HeroRecordSource.h"
#include "net/MailMessages.h"
#include "net/NoticeObservers.h"
#include "net/ProfileMessages.h"
#include "net/RoomMessages.h"
#include "net/TowerMessages.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members are destroyed in reverse order, so notices, which is built on the queue, goes before it.
class NotificationQueueTest : public testing::Test {
public:
    // Processing has to be started, because a stopped queue keeps its entries on drain().
    NotificationQueueTest() { queue.startProcessMessage(); }

    void post(std::uint16_t id) { queue.post(std::make_shared<AchievementGotResponse>(id)); }
    void record(const AchievementGotResponse& message) { seen.push_back(message.subAchievementID); }

    NotificationQueue queue;
    NoticeObservers notices{queue};
    std::vector<int> seen;
};

TEST_F(NotificationQueueTest, WhatAnObserverPostsWaitsForTheNextRound) {
    notices.on<AchievementGotResponse>([this](const auto& message) {
        record(message);
        post(message.subAchievementID + 10);
    });
    post(1);
    post(2);
    queue.drain();
    EXPECT_THAT(seen, ElementsAre(1, 2));
    // Delivers 11 and 12 and leaves 21 and 22 waiting. If a round took in new entries, this
    // handler would keep it going without end.
    queue.drain();
    EXPECT_THAT(seen, ElementsAre(1, 2, 11, 12));
}

TEST_F(NotificationQueueTest, EntriesBehindAStopGoToTheNextObservers) {
    notices.on<AchievementGotResponse>([this](const auto&) { queue.stopProcessMessage(); });
    post(1);
    post(2);
    queue.drain();
    post(3);
    notices.on(this, &NotificationQueueTest::record);
    // The queue is still stopped here, so 2 and 3 stay in it. Message 1 was already delivered and
    // does not come back.
    queue.drain();
    EXPECT_THAT(seen, IsEmpty());
    queue.startProcessMessage();
    queue.drain();
    EXPECT_THAT(seen, ElementsAre(2, 3));
}

TEST_F(NotificationQueueTest, ObserversMayComeAndGoDuringADelivery) {
    auto first = std::make_unique<NoticeObservers>(queue);
    auto second = std::make_unique<NoticeObservers>(queue);
    first->on<AchievementGotResponse>([&](const auto&) {
        // The handler destroys the object it was registered through and then goes on using its
        // captures, so the queue must keep the running callable alive until it returns.
        first.reset();
        // Its handler was registered when message 1 went out, but must no longer be called. The
        // observer added next starts with message 2.
        second.reset();
        notices.on(this, &NotificationQueueTest::record);
    });
    second->on<AchievementGotResponse>([](const auto&) { ADD_FAILURE(); });
    post(1);
    post(2);
    queue.drain();
    EXPECT_THAT(seen, ElementsAre(2));
}

TEST_F(NotificationQueueTest, AMessageServesEveryObserverAndLivesOnlyWhileKept) {
    std::shared_ptr<const AchievementGotResponse> kept;
    NoticeObservers keeper(queue);
    keeper.on<AchievementGotResponse>(
        [&kept](std::shared_ptr<const AchievementGotResponse> message) { kept = message; });
    notices.on(this, &NotificationQueueTest::record);
    post(7);
    queue.drain();
    EXPECT_THAT(seen, ElementsAre(7));
    // A count of 1 shows that the queue has let go of the message. A null pointer would count 0,
    // so the assertion also guards the access below.
    ASSERT_EQ(kept.use_count(), 1);
    EXPECT_EQ(kept->subAchievementID, 7);
}

TEST_F(NotificationQueueTest, AnObserverGetsOnlyItsOwnType) {
    const auto note = [this](const TelegramBase& message) {
        seen.push_back(static_cast<int>(message.getTeleType()));
    };
    notices.on<ClientGotServerGameVarezoPlayerProgressInfoResponse>(note);
    notices.on<ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse>(note);
    notices.on<SendLobbyModeResponse>(note);
    // 327 shares the name of 325, 289 shares the class of 285, and 31 has no name.
    for (const int type : {327, 325, 289, 285, 31}) {
        queue.postReceived(createMessage(Sender::Server, static_cast<TELE_DETAIL_TYPE>(type)));
    }
    // 31 leaves no entry. 327 and 289 are queued but reach no handler, so sharing a class is not
    // enough for a match.
    EXPECT_EQ(queue.pendingCount(), 4U);
    queue.drain();
    EXPECT_THAT(seen, ElementsAre(325, 285));
}

TEST_F(NotificationQueueTest, HeroFieldsSeeTheEffectOfEarlierMessages) {
    struct OneLevel : HeroRecordSource {
        void fillStatesBeforeGain(ArrayList<GameSingleHeroGotExpInfo>& gains) const override {
            gains.at(0).levelBefore = level;
        }
        void fillOwnLineUp(ArrayList<Game3V3ModeSingleHeroInfo>&) const override {}
        std::uint8_t level = 1;
    };
    using Result = ClientReceivePVCPracticeDojoModeGameWinInfoResponse;
    // The raw pointer taken below stays valid when the queue takes over ownership, as the object
    // itself does not move.
    auto source = std::make_unique<OneLevel>();
    notices.on<Result>([this, records = source.get()](const Result& result) {
        seen.push_back(result.heroResults.at(0).levelBefore);
        records->level = result.heroResults.at(0).levelAfter;
    });
    queue.setHeroRecordSource(std::move(source));
    for (const std::uint8_t level : {4, 9}) {
        auto result = std::make_unique<Result>();
        result->heroResults.add({.levelAfter = level});
        queue.postReceived(std::move(result));
    }
    // Both results were posted before this call. Seeing 1 and then 4 means that levelBefore is
    // filled just before each delivery; filled on posting, it would be 1 twice.
    queue.drain();
    EXPECT_THAT(seen, ElementsAre(1, 4));
}

TEST_F(NotificationQueueTest, KeepsEachThreadsOrder) {
    constexpr int kEach = 500;
    notices.on(this, &NotificationQueueTest::record);
    const auto postRun = [this](int first) {
        for (int id = first; id < first + kEach; ++id) {
            post(static_cast<std::uint16_t>(id));
        }
    };
    const std::jthread low(postRun, 0);
    const std::jthread high(postRun, kEach);
    // Handlers run inside drain(), so only this thread touches seen and no lock is needed. A lost
    // message would keep the loop running.
    while (seen.size() < 2 * kEach) {
        queue.drain();
    }
    // The threads may interleave freely, but a stable partition keeps the order within each half:
    // 0, 500, 1, 501 becomes 0, 1, 500, 501. The result is sorted only if each thread's order was
    // kept.
    std::ranges::stable_partition(seen, [](int id) { return id < kEach; });
    EXPECT_TRUE(std::ranges::is_sorted(seen));
}

} // namespace
} // namespace grumbleton
