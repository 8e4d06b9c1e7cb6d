/*
 * Drives the shop of a real server over a guest's connection and checks what the account holds
 * afterwards. Small factories wrap purchases, plays and refills as TelegramBase pointers, so that
 * one table can mix them. A test sets the account up with startFrom or editAccount, sends requests
 * through grants, and reads the outcome from the server's account or from the profile the peer
 * receives. Account and clock carry over from step to step within a test unless startFrom resets
 * the account, so the order of steps matters.
 */
#include <functional>
#include <memory>

#include "net/ProgressionMessages.h"
#include "net/ShopMessages.h"
#include "server/ServerTest.h"
#include "server/store/Account.h"
#include "server/topics/shop/Boosts.h"
#include "server/topics/shop/ShopAccount.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;
using Edit = std::function<void(Account&)>;

// The tests stand exactly on these prices or one unit below them, so a changed price in the game's
// tables has to be followed here.
constexpr std::uint16_t kHandfulOfGold = 10001;   // 300 for 30 diamonds
constexpr std::uint16_t kHipFlask = 414;          // 10 diamonds
constexpr std::uint16_t kDayOfExperience = 20001; // 300 gold
constexpr std::uint16_t kThreeDaysOfGold = 30002; // 80 diamonds
constexpr std::uint16_t kWeekInTheHouse = 40001;  // 120 diamonds, 10,080 minutes
// In seconds, 86,400, to match the calendar clock.
constexpr std::int64_t kDay = 24 * 60 * 60;

std::shared_ptr<TelegramBase> product(PlayerBoughtType kind, std::uint16_t value) {
    return std::make_shared<BuyProductRequest>(kind, value);
}
// Pays in diamonds for whatever item is given, so the tests use it for boosts and the membership
// as well as for gold.
std::shared_ptr<TelegramBase> gold(std::uint16_t item) {
    return product(PlayerBoughtType::PayDiamonds, item);
}
// A count of 0 asks for the free refill instead of a purchase.
std::shared_ptr<TelegramBase> uses(std::uint16_t count) {
    return product(PlayerBoughtType::SpecialCardUses, count);
}
std::shared_ptr<TelegramBase> cards(std::uint16_t card, int count) {
    return std::make_shared<ClientBoughtSpecifiedCardRequest>(card, count);
}
std::shared_ptr<TelegramBase> play(GameType game) {
    return std::make_shared<CurrentPlayerSelectedSpecifiedCardRequest>(kHipFlask, game);
}
std::shared_ptr<TelegramBase> energy(GameEnergyModeType mode) {
    return std::make_shared<ClientSendBuyGameEnergyInfoRequest>(mode);
}

// The base class has started the server before peer_ connects, and peer_ is destroyed before that
// server is.
class ShopTest : public ServerTest {
protected:
    // The login has to come first, because it creates the account that fresh_ then copies.
    ShopTest() {
        peer_.logInAsGuest();
        fresh_ = server_->account(kPlayer);
    }

    // Overwrites the whole account before the edit, so nothing that an earlier case bought or set
    // is left over.
    void startFrom(const Edit& edit) {
        server_->editAccount(kPlayer, [&](Account& account) {
            account = fresh_;
            edit(account);
        });
    }
    // Reads exactly one message and takes it for the reply. News that follows a reply must be read
    // by the test before its next request, or it would be mistaken for the next answer.
    bool grants(const std::shared_ptr<TelegramBase>& request) {
        peer_.send(*request);
        return !peer_.receive()->failed();
    }
    // Gathers what a purchase could change into one comparable value. The tuple holds copies, so
    // it stays valid after the local account is gone.
    auto holdings() {
        const Account account = server_->account(kPlayer);
        const BoostAccount& boosts = account.part<BoostAccount>();
        return std::tuple(account.gold, account.diamonds, account.specialCardUses,
                          account.specialCards, account.part<ShopAccount>().freeUsesTakenAt,
                          account.energyFullAt, boosts.ends, boosts.membershipEnds,
                          account.vipValue);
    }

    TestPeer peer_ = connect();
    Account fresh_;
};

TEST_F(ShopTest, RefusesWhatCannotBePaidOrHeldAndChangesNothing) {
    const auto diamonds = [](int count) {
        return [count](Account& account) { account.diamonds = count; };
    };
    // Leaves the balances of the fresh account alone and sets just the stock of cards and uses.
    const auto holding = [](std::uint16_t cardCount, std::uint16_t useCount) {
        return [=](Account& account) {
            account.specialCards[kHipFlask] = cardCount;
            account.specialCardUses = useCount;
        };
    };
    // The energy becomes full 6,000 seconds from now, so it is not full yet and the missing coin
    // is the reason to refuse. With 199 gold being a coin short, the price is 200.
    const Edit tiredAndPoor = [this](Account& account) {
        account.gold = 199;
        account.energyFullAt[GameEnergyModeType::Practice] = clock_.calendarSeconds() + 6000;
    };
    // Cases sit one step past a limit. Gold of 9,999,700 plus 300 would be 10,000,000, one above
    // the limit. Ten uses cost 25 diamonds and two cost 5, so 26,220 uses cost 65,550; cut to 16
    // bits that would be 14, which 300 diamonds could pay. Likewise 65,530 uses plus 10 exceed
    // 65,535, the most that 16 bits hold.
    const struct {
        const char* what;
        Edit state;
        std::shared_ptr<TelegramBase> request;
    } cases[] = {
        {"gold, a diamond short", diamonds(29), gold(kHandfulOfGold)},
        {"gold above the limit", [](Account& account) { account.gold = 9'999'700; },
         gold(kHandfulOfGold)},
        {"an unknown item", diamonds(300), gold(7777)},
        {"an exchange paid in gold", diamonds(300),
         product(PlayerBoughtType::PayGold, kHandfulOfGold)},
        {"ten uses, a diamond short", diamonds(24), uses(10)},
        {"two uses, a diamond short", diamonds(4), uses(2)},
        {"uses whose price is small in 16 bits", diamonds(300), uses(26'220)},
        {"more uses than fit", holding(0, 65'530), uses(10)},
        {"a free refill of full uses", holding(0, 3), uses(0)},
        {"ten cards, a diamond short", diamonds(99), cards(kHipFlask, 10)},
        {"no cards", diamonds(300), cards(kHipFlask, 0)},
        {"a card that is not special", diamonds(300), cards(17, 1)},
        {"more cards than fit", holding(65'535, 3), cards(kHipFlask, 1)},
        {"a card past its limit of 99", holding(99, 3), cards(kHipFlask, 1)},
        {"cards that would pass the limit", holding(90, 3), cards(kHipFlask, 10)},
        {"playing a card that is not held", holding(0, 3), play(GameType::Story)},
        {"playing without a use", holding(1, 0), play(GameType::Story)},
        {"playing against people", holding(1, 3), play(GameType::PVP)},
        {"energy, a coin short", tiredAndPoor, energy(GameEnergyModeType::Practice)},
        {"energy that is full", diamonds(300), energy(GameEnergyModeType::Tower)},
        {"the energy of no mode", diamonds(300), energy(GameEnergyModeType{9})},
        {"a gold boost, a diamond short", diamonds(79), gold(kThreeDaysOfGold)},
        {"a gold boost paid in gold", [](Account& account) { account.gold = 9000; },
         product(PlayerBoughtType::PayGold, kThreeDaysOfGold)},
        {"an experience boost, a coin short", [](Account& account) { account.gold = 299; },
         product(PlayerBoughtType::PayGold, kDayOfExperience)},
        {"an experience boost paid in diamonds", diamonds(3000), gold(kDayOfExperience)},
        {"a membership, a diamond short", diamonds(119), gold(kWeekInTheHouse)},
        {"a membership while one runs",
         [this](Account& account) {
             // Far more than the price of 120, so the refusal must come from the membership that
             // is running.
             account.diamonds = 3000;
             // Starts at the server's own present time, so the membership is still running when
             // the request arrives.
             grantMembership(account, GamePlayerMemberShipRole{1}, 60, clock_.calendarSeconds());
         },
         gold(kWeekInTheHouse)},
    };
    for (const auto& [what, state, request] : cases) {
        startFrom(state);
        // Taken after the edit, so a difference can come from the request alone.
        const auto before = holdings();
        EXPECT_FALSE(grants(request)) << what;
        // A refusal must also leave no partial payment behind, such as diamonds taken without the
        // goods.
        EXPECT_EQ(holdings(), before) << what;
    }
}

// The counterpart of the refusals: the same limits, met exactly. The diamonds are the sum of the
// three prices, so the last purchase leaves 0, and 9,999,699 gold plus 300 gives the permitted
// 9,999,999.
TEST_F(ShopTest, SellsUpToTheLastDiamondAndTheGoldLimit) {
    startFrom([](Account& account) {
        account.diamonds = 30 + 25 + 100;
        account.specialCards[kHipFlask] = 89;
        account.gold = 9'999'699;
    });
    EXPECT_TRUE(grants(gold(kHandfulOfGold)));
    EXPECT_TRUE(grants(uses(10)));
    EXPECT_TRUE(grants(cards(kHipFlask, 10)));
    // Comes last on purpose. The ten cards bring 89 to the limit of 99, and the play then takes
    // one; playing first would leave 88 and the purchase would stop at 98, short of the limit.
    EXPECT_TRUE(grants(play(GameType::PracticeDojo)));

    const Account account = server_->account(kPlayer);
    EXPECT_EQ(account.diamonds, 0);
    EXPECT_EQ(account.gold, 9'999'999);
    // A fresh account's 3 uses, plus 10 bought, less the one played.
    EXPECT_EQ(account.specialCardUses, 12);
    EXPECT_EQ(account.specialCards.at(kHipFlask), 98);
}

// The attempts build on each other: when the last refill was taken stays in the account from one
// to the next, which is why startFrom is not used here.
TEST_F(ShopTest, RefillsUsesOnceInEachPeriod) {
    // 5 January 2026 at 13:00 local time: the month is left at 0, years count from 1900, and -1
    // lets mktime work out daylight saving.
    std::tm start{.tm_hour = 13, .tm_mday = 5, .tm_year = 126, .tm_isdst = -1};
    const std::chrono::seconds oneOClock{std::mktime(&start)};
    // The recovery hours are 6 and 18, and midnight begins a period too.
    const std::pair<std::chrono::minutes, bool> attempts[] = {
        {0h, true},  {4h + 59min, false},  {5h, true}, {10h + 59min, false},
        {11h, true}, {16h + 59min, false}, {17h, true}};
    // From 13:00 the offsets lead to 17:59 and 18:00, 23:59 and 0:00, then 5:59 and 6:00, which is
    // the last minute of a period and the first of the next.
    for (const auto& [later, granted] : attempts) {
        clock_.setCalendarTime(oneOClock + later);
        // A refill of full uses is refused for that reason alone, so the count is lowered before
        // each attempt and the period alone decides.
        server_->editAccount(kPlayer, [](Account& account) { account.specialCardUses = 1; });
        EXPECT_EQ(grants(uses(0)), granted) << later.count() << " minutes on";
        EXPECT_EQ(server_->account(kPlayer).specialCardUses, granted ? 3 : 1);
    }
}

// The 600 gold pays for two days of experience at 300 each, and the 80 diamonds for three days of
// gold.
TEST_F(ShopTest, BoostsRunOnTheServersClockAndAddUp) {
    startFrom([](Account& account) {
        account.gold = 600;
        account.diamonds = 80;
    });
    EXPECT_TRUE(grants(product(PlayerBoughtType::PayGold, kDayOfExperience)));
    EXPECT_TRUE(grants(gold(kThreeDaysOfGold)));
    // Twelve hours and 30 seconds later, 11:59:30 is left of the experience day and 59:59:30 of
    // the three days of gold.
    clock_.setCalendarTime(clock_.calendarTime() + std::chrono::seconds(kDay / 2) + 30s);
    EXPECT_TRUE(grants(product(PlayerBoughtType::PayGold, kDayOfExperience)));

    using Boost = AccordingTimeCountGameBufferInfo;
    // Keeps the order in which the profile lists the boosts, so the comparison below checks that
    // too.
    const auto left = [](const AccountInfo& profile) {
        std::vector<std::tuple<GameBufferMarkEnumType, int, int>> boosts;
        for (const Boost& boost : profile.timeLimitedBoosts) {
            boosts.emplace_back(boost.kind, boost.hoursLeft, boost.minutesLeft);
        }
        return boosts;
    };
    // The half minute counts as whole; the second day adds to what was left of the first.
    const AccountInfo profile = peer_.profile();
    // Experience has 11:59:30 plus a new 24 hours, 35:59:30, shown as 36 hours and 0 minutes.
    // Gold's 59:59:30 is shown as 60 hours.
    EXPECT_EQ(left(profile), (std::vector<std::tuple<GameBufferMarkEnumType, int, int>>{
                                 {GameBufferMarkEnumType::DoubleExperienceTime, 36, 0},
                                 {GameBufferMarkEnumType::DoubleGoldTime, 60, 0}}));
    EXPECT_EQ(profile.gold, 0);
    EXPECT_EQ(profile.diamonds, 0);
    // The 80 diamonds spent count towards the VIP value; the 600 gold does not.
    EXPECT_EQ(profile.vipRechargeValue, 80u);

    // Three days are 72 hours, more than either boost had left, so ended boosts must vanish from
    // the profile.
    clock_.setCalendarTime(clock_.calendarTime() + std::chrono::seconds(3 * kDay));
    EXPECT_TRUE(peer_.profile().timeLimitedBoosts.empty());
}

TEST_F(ShopTest, AMembershipRaisesTheVipGradeAndEnds) {
    // After the first 120 diamonds 130 remain, enough for a second week. The refusal further down
    // is therefore due to the running membership and not to the price.
    startFrom([](Account& account) { account.diamonds = 250; });
    EXPECT_TRUE(grants(gold(kWeekInTheHouse)));
    // Its 120 diamonds reach the first grade, whose news follows the reply.
    const auto news = peer_.expect<GotServerPlayerVIPLevelUpdateInfoResponse>();
    EXPECT_EQ(news.vipGrade, 1);
    AccountInfo profile = peer_.profile();
    EXPECT_EQ(profile.membership, GamePlayerMemberShipRole{1});
    EXPECT_EQ(profile.membershipMinutesLeft, 10'080u);
    EXPECT_EQ(profile.diamonds, 130);
    EXPECT_FALSE(grants(gold(kWeekInTheHouse)));

    // Exactly 10,080 minutes after the purchase: at its end time the membership is already over,
    // and a new one can be bought.
    clock_.setCalendarTime(clock_.calendarTime() + std::chrono::seconds(7 * kDay));
    profile = peer_.profile();
    EXPECT_EQ(profile.membership, GamePlayerMemberShipRole::None);
    EXPECT_EQ(profile.membershipMinutesLeft, 0u);
    EXPECT_TRUE(grants(gold(kWeekInTheHouse)));
}

TEST_F(ShopTest, OffersAreOpenBetweenTheirDatesWhileTheirGoodsAreWanted) {
    // Asks the server anew on each call, so a check sees the present clock and account.
    const auto offers = [this] {
        return peer_
            .ask<ClientSendGotGameFirstChargeDetailInfoResponse>(
                ClientSendGotGameFirstChargeDetailInfoRequest())
            .offers;
    };
    EXPECT_TRUE(offers().empty()) << "before the season";
    clock_.setCalendarTime(std::chrono::seconds(1'796'083'200)); // 1 December 2026
    const GameServerFirstChargeDetailInfo guest{FirstChargeCommodityEnum::Hero, 42};
    EXPECT_TRUE(offers().contains(guest));
    EXPECT_EQ(offers().count(), 7);
    // The profile carries the same offers as the separate request, so the two must agree.
    EXPECT_EQ(peer_.profile().firstChargeDetails.count(), 7);

    // The clock stays where it is, so owning the hero is what withdraws the offer.
    server_->editAccount(kPlayer, [](Account& account) { account.heroes.try_emplace(42); });
    EXPECT_FALSE(offers().contains(guest)) << "once the hero is owned";
    clock_.setCalendarTime(std::chrono::seconds(1'801'440'000)); // 1 February 2027
    EXPECT_TRUE(offers().empty()) << "after the season";
}

} // namespace
} // namespace grumbleton::server
