/*
 * Buys heroes, skins and talents over a guest connection and checks prices, refusals and the
 * lordship points that come with a sale. Each case starts from the same account: `startFrom`
 * restores the guest as first logged in, fills the purse and applies the case's own edit. The
 * request is then sent through `answer` or `grants`, and the stored account is compared with the
 * expected one. Prices and IDs are written out from the game data, so a change of that data has to
 * be followed here.
 */
#include <functional>
#include <memory>

#include "data/GameTables.h"
#include "data/HeroCardInfo.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/ShopMessages.h"
#include "net/TelegramType.h"
#include "server/Profile.h"
#include "server/ServerTest.h"
#include "server/store/Account.h"
#include "server/topics/academy/AcademyAccount.h"

namespace grumbleton::server {
namespace {

using Edit = std::function<void(Account&)>;
using Request = std::shared_ptr<TelegramBase>;

// From content/data: hero 5 costs 600 gold or 30 diamonds and needs no other hero; hero 11 needs
// six; hero 40 is earned in the 3v3 mode. Hero 2 is owned from the start and sells skin 202 for
// 1,500 gold from level 5; hero 14 sells skin 1402 for 150 diamonds from level 15.
constexpr std::uint16_t kOpenHero = 5;
constexpr std::uint16_t kSixthHero = 11;
constexpr std::uint16_t kEarnedHero = 40;
constexpr std::uint16_t kOwnedHero = 2;
constexpr std::uint16_t kGoldSkin = 202;
constexpr std::uint16_t kDiamondSkin = 1402;

// Heroes and skins are bought with the same request; the item's ID alone tells which is meant.
Request product(PlayerBoughtType payment, std::uint16_t item) {
    return std::make_shared<BuyProductRequest>(payment, item);
}
Request forGold(std::uint16_t item) {
    return product(PlayerBoughtType::PayGold, item);
}
Request forDiamonds(std::uint16_t item) {
    return product(PlayerBoughtType::PayDiamonds, item);
}
Request talent(std::uint16_t hero, std::uint8_t level, GameHeroLevelUnlockEnumInfo kind,
               std::uint16_t value) {
    return std::make_shared<ClientSendBuySpecifiedHeroPropertyInfoRequest>(hero, level, kind,
                                                                           value);
}
Request chooseSkin(std::uint16_t hero, std::uint16_t skin) {
    return std::make_shared<SetHeroSkinRequest>(hero, skin);
}

// `heroes[hero]` adds the hero if the account does not own it, so this grants heroes as well as
// setting levels. The values are captured by copy because the edit runs long after this function
// has returned.
Edit heroAt(std::uint16_t hero, std::uint8_t level) {
    return [=](Account& account) { account.heroes[hero].level = level; };
}

class ManualSalesTest : public ServerTest {
protected:
    ManualSalesTest() {
        peer_.logInAsGuest();
        // Taken after the login, so it holds what a new guest starts with and can be put back
        // before each case.
        fresh_ = server_->account(kPlayer);
    }

    void startFrom(const Edit& edit) {
        server_->editAccount(kPlayer, [&](Account& account) {
            // The whole account is replaced first and the edit comes last, so a case can still
            // lower the gold or diamonds set here.
            account = fresh_;
            account.gold = 100'000;
            account.diamonds = 1'000;
            edit(account);
        });
    }
    /// The reply, past any news that is pushed before it.
    std::unique_ptr<TelegramBase> answer(const Request& request) {
        peer_.send(*request);
        // Relies on the numbering of the telegram types, in which a reply directly follows its
        // request. A request whose reply is numbered otherwise would wait here for the wrong type.
        const auto replyType =
            static_cast<TELE_DETAIL_TYPE>(static_cast<int>(request->getTeleType()) + 1);
        for (;;) {
            std::unique_ptr<TelegramBase> message = peer_.receive();
            // A null message means that the connection has ended. Everything else that is not the
            // reply is dropped, so a test that wants to see pushes has to read them itself.
            if (message == nullptr || message->getTeleType() == replyType) {
                return message;
            }
        }
    }
    bool grants(const Request& request) {
        const std::unique_ptr<TelegramBase> reply = answer(request);
        return reply != nullptr && !reply->failed();
    }
    // Gathers what a sale could change into one value, so that a single comparison shows whether a
    // refusal cost or gave anything. Heroes enter only by their number; levels, talents and the
    // skin in use are not part of it.
    auto holdings() {
        const Account account = server_->account(kPlayer);
        return std::tuple(account.gold, account.diamonds, account.lordshipPoints,
                          account.heroes.size(), account.skins, account.portraits);
    }
    // `at` throws for a hero that the account does not own, so ask only for owned ones.
    OwnedHero hero(std::uint16_t id) { return server_->account(kPlayer).heroes.at(id); }

    TestPeer peer_ = connect();
    Account fresh_;
};

TEST_F(ManualSalesTest, SellsAHeroForEitherCurrencyWithItsLordship) {
    const struct {
        Request request;
        std::int32_t gold;
        std::int32_t diamonds;
        std::uint32_t lordship;
    } cases[] = {
        {forGold(kOpenHero), 100'000 - 600, 1'000, 60},
        {forDiamonds(kOpenHero), 100'000, 1'000 - 30, 30},
    };
    for (const auto& [request, gold, diamonds, lordship] : cases) {
        // Puts the account back, since the hero bought in the first case could not be bought again
        // in the second.
        startFrom([](Account&) {});
        EXPECT_TRUE(grants(request));
        const Account account = server_->account(kPlayer);
        EXPECT_TRUE(account.heroes.contains(kOpenHero));
        EXPECT_EQ(account.gold, gold);
        EXPECT_EQ(account.diamonds, diamonds);
        EXPECT_EQ(account.lordshipPoints, lordship);
    }
    // The owned-hero rule counts the heroes that are owned by then.
    startFrom([](Account& account) {
        // Together with the heroes that a guest starts with, these three reach the six that hero
        // 11 asks for. The refusal test below tries the same purchase without them.
        for (std::uint16_t id = 5; id <= 7; ++id) {
            account.heroes[id];
        }
    });
    EXPECT_TRUE(grants(forGold(kSixthHero)));
}

TEST_F(ManualSalesTest, AHeroWhoseLordshipReachesANewLevelIsToldOfItOnce) {
    GameTables tables(GameTables::packagedLoader());
    tables.loadAllData();
    const LordshipProgress first = lordshipOf(tables, 0);
    ASSERT_GT(first.levelMaxPoints, 0U);
    // One point short of the next level, so the 60 points of the sale are sure to cross it.
    startFrom([&](Account& account) { account.lordshipPoints = first.levelMaxPoints - 1; });
    ASSERT_TRUE(grants(forGold(kOpenHero))); // 60 points
    // Asking for the profile gives the loop a message to stop at. `grants` reads no further than
    // the sale's reply, so a notice that follows it is still waiting to be read here.
    peer_.send(GetAccountInfoTeleRequest());
    int told = 0;
    for (auto message = peer_.receive();
         message != nullptr && message->as<GetAccountInfoTeleResponse>() == nullptr;
         message = peer_.receive()) {
        told += message->as<ServerSendClientLordShipLevelUpInfoResponse>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
}

TEST_F(ManualSalesTest, RefusesWhatThePageWouldNotSellAndChangesNothing) {
    const Edit none = [](Account&) {};
    // Some states miss by exactly one: 599 gold for a price of 600, or level 4 for a skin sold
    // from level 5. Others give a level well above the need, so that it cannot be the level that
    // stops the sale.
    const struct {
        const char* what;
        Edit state;
        Request request;
    } cases[] = {
        {"a hero that is owned", none, forGold(kOwnedHero)},
        {"a hero, a coin short", [](Account& account) { account.gold = 599; }, forGold(kOpenHero)},
        {"a hero before enough others are owned", none, forGold(kSixthHero)},
        {"a hero that is earned", none, forDiamonds(kEarnedHero)},
        {"the free hero of the story", none, forGold(1)},
        // A diamond purchase of ids 1 to 4 is an academy room's; with room 3 open already, nothing
        // is sold under that id.
        {"a hero in the currency it has no price in",
         [](Account& account) { account.part<AcademyAccount>().slots[3].level = 5; },
         forDiamonds(3)},
        {"a tower boss", none, forGold(51)},
        {"neither a hero nor a skin", none, forGold(7777)},
        {"a skin of a hero not owned", none, forDiamonds(kDiamondSkin)},
        {"a skin below its level", heroAt(kOwnedHero, 4), forGold(kGoldSkin)},
        {"a skin in the other currency", heroAt(kOwnedHero, 5), forDiamonds(kGoldSkin)},
        {"a skin that is owned", heroAt(kOwnedHero, 5), forGold(201)},
        {"a skin, a coin short",
         [](Account& account) {
             account.heroes[kOwnedHero].level = 5;
             // The skin costs 1,500, and the level set above is just enough for it.
             account.gold = 1'499;
         },
         forGold(kGoldSkin)},
        {"a talent of a hero not owned", none,
         talent(kOpenHero, 5, HERO_LEVEL_UNLOCK_RAGE_VALUE, 1)},
        {"a talent above the hero's level", heroAt(kOwnedHero, 4),
         talent(kOwnedHero, 5, HERO_LEVEL_UNLOCK_RAGE_VALUE, 1)},
        {"the second rage step before the first", heroAt(kOwnedHero, 30),
         talent(kOwnedHero, 24, HERO_LEVEL_UNLOCK_RAGE_VALUE, 1)},
        {"a rage step that the data does not hold", heroAt(kOwnedHero, 30),
         talent(kOwnedHero, 6, HERO_LEVEL_UNLOCK_RAGE_VALUE, 1)},
        {"an enhancement before its rage skill", heroAt(kOwnedHero, 30),
         talent(kOwnedHero, 10, HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE, 45)},
        {"a card, which comes with the level", heroAt(kOwnedHero, 30),
         talent(kOwnedHero, 2, HERO_LEVEL_UNLOCK_GENERAL_CARD_INFO, 2)},
        {"a talent, a diamond short",
         [](Account& account) {
             account.heroes[kOwnedHero].level = 30;
             // The talent costs 200 diamonds, and level 30 is the level it asks for.
             account.diamonds = 199;
         },
         talent(kOwnedHero, 30, HERO_LEVEL_UNLOCK_BASE_ABILITY, 1)},
        {"a skin that is not owned put in use", none, chooseSkin(kOwnedHero, kGoldSkin)},
        {"another hero's skin put in use", none, chooseSkin(kOwnedHero, 301)},
    };
    for (const auto& [what, state, request] : cases) {
        startFrom(state);
        // Read after the edit, so the comparison is with the case's own state and not with the
        // fresh account.
        const auto before = holdings();
        const OwnedHero owned = hero(kOwnedHero);
        EXPECT_FALSE(grants(request)) << what;
        EXPECT_EQ(holdings(), before) << what;
        // Talents and the skin in use are not in `holdings`, so they are compared separately for
        // the hero that most talent and skin cases are about.
        EXPECT_EQ(hero(kOwnedHero).talents, owned.talents) << what;
        EXPECT_EQ(hero(kOwnedHero).skinID, owned.skinID) << what;
    }
}

TEST_F(ManualSalesTest, ABoughtSkinIsInUseAtOnceAndAnOwnedOneCanBeChosen) {
    startFrom([](Account& account) {
        account.heroes[kOwnedHero].level = 5;
        // Hero 14 is not among a guest's heroes, so this line also grants it; its skin is sold
        // only to an owner.
        account.heroes[14].level = 15;
    });
    EXPECT_TRUE(grants(forGold(kGoldSkin)));
    EXPECT_TRUE(grants(forDiamonds(kDiamondSkin)));
    Account account = server_->account(kPlayer);
    EXPECT_EQ(account.gold, 100'000 - 1'500);
    EXPECT_EQ(account.diamonds, 1'000 - 150);
    // Unlike heroes and talents, skins bring no lordship points.
    EXPECT_EQ(account.lordshipPoints, 0U);
    EXPECT_EQ(account.heroes.at(kOwnedHero).skinID, kGoldSkin);
    EXPECT_EQ(account.heroes.at(14).skinID, kDiamondSkin);

    // Skin 201 is owned from the start. Buying 202 put it out of use but did not take it away.
    EXPECT_TRUE(grants(chooseSkin(kOwnedHero, 201)));
    EXPECT_EQ(hero(kOwnedHero).skinID, 201);
}

TEST_F(ManualSalesTest, SellsEachTalentStepOnceWithItsLordshipInTheReply) {
    // Set once and not before each step, because the steps build on each other: the rage step of
    // level 24 needs that of level 5, and the enhancement needs its rage skill.
    startFrom(heroAt(kOwnedHero, 30));
    const struct {
        Request request;
        std::int32_t goldPaid;
        std::int32_t diamondsPaid;
    } steps[] = {
        {talent(kOwnedHero, 5, HERO_LEVEL_UNLOCK_RAGE_VALUE, 1), 400, 0},
        {talent(kOwnedHero, 24, HERO_LEVEL_UNLOCK_RAGE_VALUE, 1), 3'000, 0},
        {talent(kOwnedHero, 20, HERO_LEVEL_UNLOCK_MAX_HP, 1), 3'000, 0},
        {talent(kOwnedHero, 2, HERO_LEVEL_UNLOCK_RAGE_SKILL, 45), 200, 0},
        {talent(kOwnedHero, 10, HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE, 45), 1'000, 0},
        {talent(kOwnedHero, 8, HERO_LEVEL_UNLOCK_PORTRAIT, 102), 500, 0},
        {talent(kOwnedHero, 30, HERO_LEVEL_UNLOCK_BASE_ABILITY, 1), 0, 200},
    };
    std::int32_t gold = 100'000;
    std::int32_t diamonds = 1'000;
    std::uint32_t lordship = 0;
    for (const auto& [request, goldPaid, diamondsPaid] : steps) {
        const std::unique_ptr<TelegramBase> reply = answer(request);
        ASSERT_NE(reply, nullptr);
        ASSERT_FALSE(reply->failed());
        gold -= goldPaid;
        diamonds -= diamondsPaid;
        // A tenth of the price, rounded up: 400 gold brings 409 / 10 = 40 points and 200 diamonds
        // bring 209 / 10 = 20. All seven steps add up to 810 + 20 = 830.
        lordship += (goldPaid + diamondsPaid + 9) / 10;
        EXPECT_EQ(reply->as<ClientSendBuySpecifiedHeroPropertyInfoResponse>()->lordship.points,
                  lordship);
        // Sends the very same request again. The sums checked after the loop also show that the
        // refused repeats cost nothing.
        EXPECT_FALSE(grants(request)) << "a step is sold once";
    }
    const Account account = server_->account(kPlayer);
    EXPECT_EQ(account.gold, gold);
    EXPECT_EQ(account.diamonds, diamonds);
    // The account stores a hero's talents packed into one value, so they are unpacked before the
    // single steps can be compared.
    const HeroTalents talents = HeroTalents::unpack(account.heroes.at(kOwnedHero).talents);
    EXPECT_EQ(talents.rageSteps, 2);
    EXPECT_EQ(talents.hpSteps, 1);
    EXPECT_TRUE(talents.portrait);
    EXPECT_TRUE(talents.specialFrame);
    // One entry, not two: the enhancement marks the rage skill 45 that was bought before it.
    EXPECT_THAT(account.heroes.at(kOwnedHero).rageSkills.elements(),
                testing::ElementsAre(SingelRageSkillInfo{45, true}));
    // The portrait shows both in the hero's talents and, by its ID, among the account's portraits.
    EXPECT_TRUE(account.portraits.contains(102));
}

} // namespace
} // namespace grumbleton::server
