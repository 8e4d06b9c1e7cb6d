#include <functional>
#include <memory>
#include <thread>

#include "net/AcademyMessages.h"
#include "net/ProgressionMessages.h"
#include "net/ShopMessages.h"
#include "server/store/Account.h"
#include "server/topics/academy/AcademyAccount.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;
using Edit = std::function<void(Account&)>;
using Slot = GameAcademySingleHeroSlotInfo;

constexpr std::uint16_t kHero = 2; // A new player's heroes are 2, 3 and 4.
constexpr std::uint16_t kOtherHero = 3;

std::shared_ptr<TelegramBase> practise(std::uint8_t slot, std::uint16_t hero, std::uint8_t hours,
                                       GameRewardType currency = GameRewardType::Gold) {
    return std::make_shared<ClientSendServerHeroStartReadBookInfoRequest>(slot, hero, hours,
                                                                          currency);
}
std::shared_ptr<TelegramBase> collect(std::uint8_t slot,
                                      GameRewardType currency = GameRewardType::Gold) {
    return std::make_shared<ClientSendServerGetFinishedReadBookHeroInfoRequest>(slot, currency);
}
std::shared_ptr<TelegramBase> speedUp(std::uint8_t slot, std::uint16_t minutes) {
    return std::make_shared<ClientSendAccelerationPropsConsumeInfoRequest>(slot, minutes);
}
std::shared_ptr<TelegramBase> finishNow(std::uint8_t slot,
                                        GameRewardType currency = GameRewardType::Diamonds) {
    return std::make_shared<ClientSendServerHeroInstantlyFinishReadBookInfoRequest>(slot, currency);
}
std::shared_ptr<TelegramBase> upgrade(std::uint8_t slot) {
    return std::make_shared<ClientSendServerBookRoomUpgradeInfoRequest>(slot);
}
std::shared_ptr<TelegramBase> buySlot(std::uint16_t slot) {
    return std::make_shared<BuyProductRequest>(PlayerBoughtType::PayDiamonds, slot);
}

class AcademyTest : public ServerTest {
protected:
    AcademyTest() { logInAgain(); }

    void logInAgain() {
        peer_.emplace(server_->port());
        peer_->logInAsGuest();
    }
    void edit(const Edit& change) { server_->editAccount(kPlayer, change); }
    Account account() { return server_->account(kPlayer); }

    ClientGotServerAcademyInfoResponse academy() {
        return peer_->ask<ClientGotServerAcademyInfoResponse>(ClientGotServerAcademyInfoRequest());
    }
    Slot slot(std::uint8_t id) { return academy().slots.at(id - 1); }
    bool grants(const std::shared_ptr<TelegramBase>& request) {
        peer_->send(*request);
        return !peer_->receive()->failed();
    }
    HeroPracticeStatusInfo statusOf(std::uint16_t hero) {
        return peer_->profile().heroes.at(hero).practiceStatus;
    }

    std::optional<TestPeer> peer_;
};

TEST_F(AcademyTest, PracticeGoesOnWhileThePlayerIsAwayAndAcrossARestart) {
    edit([](Account& account) { account.gold = 50; });
    EXPECT_EQ(slot(1), (Slot{.slotID = 1, .slotLevel = 1}));
    ASSERT_TRUE(grants(practise(1, kHero, 1)));
    EXPECT_EQ(account().gold, 0);
    EXPECT_EQ(slot(1).secondsLeft, 3600U);
    EXPECT_EQ(statusOf(kHero), HeroPracticeStatusInfo::Practising);

    clock_.advance(20min);
    restart();
    clock_.advance(20min);
    logInAgain();
    EXPECT_EQ(slot(1), (Slot{.slotID = 1,
                             .slotLevel = 1,
                             .heroID = kHero,
                             .practiceHours = 1,
                             .currencyPaid = GameRewardType::Gold,
                             .secondsLeft = 1200}));

    clock_.advance(3h);
    logInAgain();
    EXPECT_EQ(statusOf(kHero), HeroPracticeStatusInfo::Finished);
    EXPECT_EQ(slot(1).secondsLeft, 0U);
    EXPECT_EQ(peer_->expect<ServerSendClientHeroFinishedReadBookResponse>().heroID, kHero);
    EXPECT_EQ(slot(1).heroID, kHero) << "told once, and still to collect";

    // The normal experience is free; 250 completes level 1, and a tenth of it is lordship.
    const auto reply = peer_->ask<ClientSendServerGetFinishedReadBookHeroInfoResponse>(*collect(1));
    ASSERT_FALSE(reply.failed());
    EXPECT_EQ(reply.practiceLevel, 2);
    EXPECT_EQ(reply.practiceExperience, 0U);
    EXPECT_EQ(reply.lordship.points, account().lordshipPoints);
    const auto news = peer_->expect<ServerSendClientHeroLevelUpInfoResponse>();
    ASSERT_EQ(news.heroResults.size(), 1U);
    EXPECT_EQ(news.heroResults.at(0).levelAfter, 2);
    EXPECT_EQ(account().heroes.at(kHero).level, 2);
    EXPECT_EQ(slot(1), (Slot{.slotID = 1, .slotLevel = 1}));
    EXPECT_EQ(statusOf(kHero), HeroPracticeStatusInfo::Idle);
}

// While the academy's offer runs, a lesson gives what the screens show with it: its price, 2, as a
// percentage of the normal experience, two thirds of that for a diamond course's normal experience.
TEST_F(AcademyTest, WhileTheAcademysOfferRunsALessonGivesItsBonusAsShown) {
    struct Case {
        GameRewardType paid;
        GameRewardType collected;
        std::uint32_t gain;
    };
    const Case cases[] = {
        {GameRewardType::Diamonds, GameRewardType::Gold, 500 + 6}, // 500 x 0.02 / 1.5
        {GameRewardType::Gold, GameRewardType::Diamonds, 375 + 5}, // 250 x 0.02
        {GameRewardType::Gold, GameRewardType::Gold, 250},         // no bonus on the free part
    };
    runOffer(FirstChargeCommodityEnum::Academy);
    for (const Case& test : cases) {
        edit([](Account& account) {
            account.gold = 1000;
            account.diamonds = 100;
            account.heroes.at(kHero).level = 10; // 900 to complete: none of these levels it up
            account.heroes.at(kHero).experience = 0;
        });
        // What the last lesson pushed comes before the reply to this.
        peer_->send(GetAccountInfoTeleRequest());
        for (auto heard = peer_->receive();
             heard != nullptr && heard->as<GetAccountInfoTeleResponse>() == nullptr;
             heard = peer_->receive()) {
        }
        ASSERT_TRUE(grants(practise(1, kHero, 1, test.paid)));
        clock_.advance(1h);
        ASSERT_TRUE(grants(collect(1, test.collected)));
        EXPECT_EQ(account().heroes.at(kHero).experience, test.gain)
            << static_cast<int>(test.paid) << " " << static_cast<int>(test.collected);
    }
}

TEST_F(AcademyTest, SpeedUpItemsAndFinishingNowShortenAPractice) {
    edit([](Account& account) {
        account.gold = 1000;
        account.diamonds = 100;
        account.part<AcademyAccount>().slots[1].level = 3; // 1, 2 and 4 hours
        account.part<AcademyAccount>().speedUpItems = {{60, 1}, {10, 2}};
    });
    ASSERT_TRUE(grants(practise(1, kHero, 4)));
    ASSERT_TRUE(grants(speedUp(1, 60)));
    EXPECT_FALSE(grants(speedUp(1, 60))) << "only one was held";
    EXPECT_EQ(slot(1).secondsLeft, 3 * 3600U);
    EXPECT_EQ(academy().speedUpItems.size(), 1U);

    // Three hours cost 30 + 7200 x 0.006884058, rounded up.
    const auto finished =
        peer_->ask<ClientSendServerHeroInstantlyFinishReadBookInfoResponse>(*finishNow(1));
    ASSERT_FALSE(finished.failed());
    EXPECT_EQ(finished.currency, GameRewardType::Diamonds);
    EXPECT_EQ(finished.pricePaid, 80);
    EXPECT_EQ(account().diamonds, 20);
    EXPECT_EQ(slot(1).secondsLeft, 0U);
    EXPECT_FALSE(grants(speedUp(1, 10))) << "nothing left to shorten";

    // The extra experience of the 4-hour gold course: 1200 for 5 diamonds.
    ASSERT_TRUE(grants(collect(1, GameRewardType::Diamonds)));
    EXPECT_EQ(account().diamonds, 15);
    const OwnedHero hero = account().heroes.at(kHero);
    EXPECT_EQ(hero.level, 4); // 250 + 300 + 350 of 1200
    EXPECT_EQ(hero.experience, 300U);
}

TEST_F(AcademyTest, ASpeedUpThatEndsAPracticeTellsOfIt) {
    edit([](Account& account) { account.gold = 50; });
    ASSERT_TRUE(grants(practise(1, kHero, 1)));
    peer_->send(*speedUp(1, 60));
    EXPECT_FALSE(peer_->receive()->failed());
    EXPECT_EQ(peer_->expect<ServerSendClientHeroFinishedReadBookResponse>().heroID, kHero);
    EXPECT_EQ(slot(1).secondsLeft, 0U);
}

/// The server looks at a practice under way every few milliseconds of real time, so that the
/// test's clock decides when it ends.
class AcademyWatchTest : public AcademyTest {
protected:
    AcademyWatchTest() {
        settings_.practiceLook = 5ms;
        restart();
        logInAgain();
    }
};

TEST_F(AcademyWatchTest, ALoggedInPlayerHearsOfEachPracticeAsItEndsAndOnlyOnce) {
    edit([](Account& account) {
        account.gold = 1000;
        account.part<AcademyAccount>().slots[2].level = 2; // 1 and 2 hours
    });
    ASSERT_TRUE(grants(practise(1, kHero, 1)));
    ASSERT_TRUE(grants(practise(2, kOtherHero, 2)));

    clock_.advance(59min);
    std::this_thread::sleep_for(50ms);
    // A push that came early would stand in the place of this reply.
    EXPECT_EQ(slot(1).secondsLeft, 60U);

    clock_.advance(1min);
    EXPECT_EQ(peer_->expect<ServerSendClientHeroFinishedReadBookResponse>().heroID, kHero);
    EXPECT_TRUE(account().part<AcademyAccount>().slots.at(1).isAnnounced);
    EXPECT_EQ(slot(1).heroID, kHero) << "not told again, and still to collect";

    clock_.advance(1h);
    EXPECT_EQ(peer_->expect<ServerSendClientHeroFinishedReadBookResponse>().heroID, kOtherHero);
    EXPECT_EQ(slot(2).secondsLeft, 0U);
}

TEST_F(AcademyWatchTest, APracticeThatEndsWhileThePlayerIsAwayIsToldAtTheNextRequest) {
    edit([](Account& account) { account.gold = 50; });
    ASSERT_TRUE(grants(practise(1, kHero, 1)));
    peer_.reset();
    // The server must have seen the player go before the practice ends, or it tells him at once.
    for (int tries = 0; server_->newestTraffic().isOpen && tries < 400; ++tries) {
        std::this_thread::sleep_for(5ms);
    }
    clock_.advance(2h);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(account().part<AcademyAccount>().slots.at(1).isAnnounced);

    logInAgain();
    EXPECT_EQ(slot(1).secondsLeft, 0U);
    EXPECT_EQ(peer_->expect<ServerSendClientHeroFinishedReadBookResponse>().heroID, kHero);
}

TEST_F(AcademyTest, SlotsOpenByLordshipOrForDiamondsAndUpgradeByTheirLevelsPrice) {
    EXPECT_EQ(slot(2).slotLevel, 0);
    edit([](Account& account) {
        account.lordshipPoints = 300;
        account.diamonds = 300 + 600;
        account.gold = 500 + 1000;
    });
    peer_->send(ClientGotServerAcademyInfoRequest());
    EXPECT_EQ(peer_->expect<ClientGotServerAcademyInfoResponse>().slots.at(1).slotLevel, 1);
    EXPECT_EQ(peer_->expect<ServerSendClientBookRoomUpgradedResponse>().slotID, 2);

    EXPECT_FALSE(grants(buySlot(2))) << "opened by lordship, not sold";
    EXPECT_TRUE(grants(buySlot(3)));
    EXPECT_FALSE(grants(buySlot(3))) << "open already";
    EXPECT_TRUE(grants(buySlot(4)));
    EXPECT_EQ(account().diamonds, 0);
    EXPECT_EQ(slot(3).slotLevel, 5);
    EXPECT_EQ(slot(4).slotLevel, 8);

    // Leaving level 1 costs entry 1 of the list, level 2 entry 2.
    EXPECT_TRUE(grants(upgrade(1)));
    EXPECT_EQ(account().gold, 1000);
    EXPECT_TRUE(grants(upgrade(1)));
    EXPECT_EQ(account().gold, 0);
    EXPECT_EQ(slot(1).slotLevel, 3);
    EXPECT_FALSE(grants(upgrade(4))) << "at the top level";
    EXPECT_FALSE(grants(upgrade(5))) << "no such slot";
}

TEST_F(AcademyTest, LordshipFromAnotherModeOpensASlotAtOnce) {
    edit([](Account& account) {
        account.lordshipPoints = 280;
        account.gold = 100'000;
    });
    // Hero 5 is sold for gold, and brings lordship that passes slot 2's 300.
    peer_->send(BuyProductRequest(PlayerBoughtType::PayGold, 5));
    EXPECT_FALSE(peer_->expect<BuyProductResponse>().failed());
    // The purchase's own news may come first.
    std::optional<std::uint8_t> opened;
    for (int message = 0; message < 4 && !opened; ++message) {
        const std::unique_ptr<TelegramBase> news = peer_->receive();
        ASSERT_NE(news, nullptr);
        if (const auto* slot = news->as<ServerSendClientBookRoomUpgradedResponse>()) {
            opened = slot->slotID;
        }
    }
    EXPECT_EQ(opened, 2) << "without waiting for the academy to be asked";
    EXPECT_EQ(account().part<AcademyAccount>().slots.at(2).level, 1);

    // Told once: the academy's reply shows it open and tells nothing more.
    peer_->send(ClientGotServerAcademyInfoRequest());
    EXPECT_EQ(peer_->expect<ClientGotServerAcademyInfoResponse>().slots.at(1).slotLevel, 1);
    peer_->send(ClientGotServerAcademyInfoRequest());
    EXPECT_NO_THROW(peer_->expect<ClientGotServerAcademyInfoResponse>()) << "no push came between";
}

TEST_F(AcademyTest, RefusesWhatTheSlotOrThePurseDoesNotAllowAndChangesNothing) {
    const Edit practising = [this](Account& account) {
        account.part<AcademyAccount>().slots[1] = {.level = 1,
                                                   .heroID = kHero,
                                                   .hours = 1,
                                                   .currency = GameRewardType::Gold,
                                                   .endsAt = clock_.calendarSeconds() + 60};
        account.part<AcademyAccount>().slots[2] = {.level = 1};
    };
    const Edit finished = [this](Account& account) {
        account.part<AcademyAccount>().slots[1] = {.level = 1,
                                                   .heroID = kHero,
                                                   .hours = 1,
                                                   .currency = GameRewardType::Gold,
                                                   .endsAt = clock_.calendarSeconds(),
                                                   .isAnnounced = true};
        account.diamonds = 1;
    };
    const Edit rich = [](Account& account) {
        account.gold = 10'000;
        account.diamonds = 10'000;
    };
    const struct {
        const char* what;
        Edit state;
        std::shared_ptr<TelegramBase> request;
    } cases[] = {
        {"a locked slot", rich, practise(2, kHero, 1)},
        {"no such slot", rich, practise(9, kHero, 1)},
        {"a hero the player lacks", rich, practise(1, 1, 1)},
        {"a length the slot's level does not offer", rich, practise(1, kHero, 2)},
        {"a length that does not exist", rich, practise(1, kHero, 3)},
        {"a price in no currency", rich, practise(1, kHero, 1, GameRewardType::Free)},
        {"a gold course, a coin short", [](Account& account) { account.gold = 49; },
         practise(1, kHero, 1)},
        {"a hero who is practising", practising, practise(2, kHero, 1)},
        {"a slot in use", practising, practise(1, kOtherHero, 1)},
        {"collecting before the end", practising, collect(1)},
        {"the extra experience, a diamond short", finished, collect(1, GameRewardType::Diamonds)},
        {"collecting from an empty slot", rich, collect(1)},
        {"a speed-up item not held", practising, speedUp(1, 240)},
        {"a speed-up item that does not exist", practising, speedUp(1, 61)},
        {"finishing an empty slot", rich, finishNow(1)},
        {"finishing for gold", practising, finishNow(1, GameRewardType::Gold)},
        {"upgrading a locked slot", rich, upgrade(2)},
    };
    const Account fresh = account();
    for (const auto& [what, state, request] : cases) {
        edit([&](Account& stored) {
            stored = fresh;
            state(stored);
        });
        const Account before = account();
        EXPECT_FALSE(grants(request)) << what;
        const Account after = account();
        EXPECT_EQ(std::tie(after.gold, after.diamonds, after.heroes.at(kHero).level),
                  std::tie(before.gold, before.diamonds, before.heroes.at(kHero).level))
            << what;
        EXPECT_EQ(after.part<AcademyAccount>().slots, before.part<AcademyAccount>().slots) << what;
        EXPECT_EQ(after.part<AcademyAccount>().speedUpItems,
                  before.part<AcademyAccount>().speedUpItems)
            << what;
    }
}

} // namespace
} // namespace grumbleton::server
