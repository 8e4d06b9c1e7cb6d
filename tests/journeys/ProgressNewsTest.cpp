/*
 * Sends progress messages from the server into a running client, then checks the stored player
 * data and the celebrations on screen. Each test runs once in the lobby and once on a battle
 * scene. push delivers the messages and waits a moment; data is checked straight after it, while
 * banners and pop-ups are followed over time, because they take turns. The waits are fitted to how
 * long a banner stays up, so changing that time means changing them too.
 */
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "net/AcademyMessages.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/MailMessages.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "support/JourneyTest.h"
#include "support/battle/BattleDriver.h"
#include "support/battle/SeededBattleScene.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"
#include "widgets/celebrations/LevelUpAnimations.h"
#include "widgets/progress/GameTaskAchievementCompleteAnimationLayer.h"

namespace grumbleton {
namespace {

using Banner = GameTaskAchievementCompleteAnimationLayer;
using testing::ElementsAre;
using testing::IsEmpty;

// Lobby stays on the scene that enterMainMenu leaves; Battle puts a seeded battle in its place
// before anything is pushed.
enum class Place { Lobby, Battle };

class ProgressNewsTest : public JourneyTest, public testing::WithParamInterface<Place> {
protected:
    void SetUp() override {
        enterMainMenu();
        if (GetParam() == Place::Battle) {
            auto* battle = runScene(SeededBattleScene::create(SeededBattle{}));
            // Plays until the table exists, so the messages arrive in a battle under way. An empty
            // string from playUntil counts as success.
            BattleDriver driver(*this, *battle, 1);
            ASSERT_EQ(driver.playUntil([&] { return battle->getGameLayer() != nullptr; }), "");
        }
        wait(1);
    }

    // The fold over the comma sends the messages in argument order, with no wait between them, so
    // they pile up at the client and have to queue there.
    template <class... Messages>
    void push(const Messages&... messages) {
        (server().push(static_cast<std::uint16_t>(playerInfo().getPlayerID()), messages), ...);
        wait(0.2F);
    }

    /// The titles of the banners that come and go from now on; never two at once.
    std::vector<std::string> watchBanners() {
        std::vector<std::string> titles;
        // The weak reference tells when this banner is gone. The next one has to be up by then: a
        // find that meets no banner ends the list early.
        while (const WeakRef<Banner> banner = find<Banner>()) {
            EXPECT_EQ(findAll<Banner>().size(), 1U);
            wait(0.3F);
            titles.push_back(visibleTexts(banner.get()).at(0));
            wait(3.5F);
            // Leaving too early fails just as staying too long does: the banner has to last 3.8
            // seconds and be gone about a second later. The break keeps a banner that never leaves
            // from holding the loop forever.
            if (!banner || !waitUntil([&] { return !banner; }, 1)) {
                ADD_FAILURE() << titles.back() << " did not keep its time";
                break;
            }
        }
        return titles;
    }

    // Dereferences without a check, so the id has to be in the hero table; 999 below goes only
    // into a message.
    static HeroCardInfo& hero(int id) { return *gameData().heroes().getSingleHeroDetailInfo(id); }
};

TEST_P(ProgressNewsTest, BannersThatArriveTogetherShowOneAfterAnother) {
    hero(1).setCurrentHeroWhetherPracticeStatusFlag(HeroPracticeStatusInfo::Practising);
    const std::string achievement = gameString("UiString_Achievement_2");
    // Achievement 4 is sent twice on purpose, and 999 stands for a hero without a name.
    push(ServerNoticeClientReceiveNewEmailInfoResponse(), AchievementGotResponse(4),
         AchievementGotResponse(4), AchievementGotResponse(6),
         ServerNoticeClientDailyTaskProgressInfoResponse({1, 2}, 3, 1),
         ServerNoticeClientDailyTaskProgressInfoResponse({1, 1}, 2, 2),
         ServerSendClientHeroFinishedReadBookResponse(1),
         ServerSendClientHeroFinishedReadBookResponse(999),
         ServerNoticeSelfBeAttackedInfoResponse(7));

    // Flag, hero state and credit change on arrival; none of them waits for its banner's turn.
    EXPECT_TRUE(gameData().getMarkCurrentWhetherExistNewEmailFlag());
    EXPECT_EQ(hero(1).getCurrentHeroWhetherPracticeStatusFlag(), HeroPracticeStatusInfo::Finished);
    EXPECT_EQ(playerInfo().getPlayerAsynchronous3V3Credit(), 7);
    EXPECT_THAT(watchBanners(),
                ElementsAre("A letter for you", achievement + " I", achievement + " I",
                            achievement + " III", "A Long Story (3/4)", "Spin a Yarn (done!)",
                            hero(1).getHeroCardName() + " is ready", " is ready", "Under attack!"));
}

TEST_P(ProgressNewsTest, CelebrationsTakeTurnsAndTheProfileDoesNotWaitForThem) {
    const int vipHero = gameData().standing().getVIPUnlockHeroIDArrayList()[0];
    const std::uint8_t grade =
        gameData().standing().getSpecifiedHeroUnlockNeedPlayerVIPLevel(vipHero);
    // The hero is marked as not owned first, so that owning it afterwards can only come from the
    // VIP message.
    hero(vipHero).setHeroBoughtStatus(false);
    push(LevelUpdateGotResponse(10, 5, 900),
         ServerSendClientLordShipLevelUpInfoResponse(
             {.level = 4, .points = 310, .levelMaxPoints = 500}),
         GotServerPlayerVIPLevelUpdateInfoResponse(grade, 1000, 2000));
    EXPECT_EQ(playerInfo().getLevel(), 10);
    EXPECT_EQ(playerInfo().getPlayerLordShipNumber(), 310);
    EXPECT_TRUE(hero(vipHero).getHeroBoughtStatus());

    // The pop-up class is an explicit template argument, hence the operator() calls below. The
    // pop-up has to appear within 3 seconds with exactly one BannerLayer present, so two
    // overlapping celebrations fail.
    const auto showsOnly = [this]<class Popup>() {
        return waitUntil([this] { return find<Popup>() != nullptr; }, 3) &&
               findAll<BannerLayer>().size() == 1;
    };
    EXPECT_TRUE(showsOnly.operator()<GamePlayerLevelUpAnimationLayer>());
    EXPECT_TRUE(showsOnly.operator()<LordshipLevelUpAnimationLayer>());
    // The hero's animation belongs to the VIP grade and must not show while the lordship pop-up
    // has its turn.
    EXPECT_EQ(find<GameHeroOrModeAnimationLayer>(), nullptr);
    EXPECT_TRUE(showsOnly.operator()<GamePlayerVIPGradeUpdateAnimationLayer>());
    wait(0.1F);
    EXPECT_NE(find<GameHeroOrModeAnimationLayer>(), nullptr);
    wait(4);
    EXPECT_THAT(findAll<BannerLayer>(), IsEmpty());
    EXPECT_EQ(find<GameHeroOrModeAnimationLayer>(), nullptr);
}

// No lordship message is sent here, so the points come from the level message alone. They are
// added only if the sum stays under the maximum of 60: 0 + 29 is stored, while 29 + 31 reaches it
// and is left out.
TEST_P(ProgressNewsTest, ALevelAddsLordshipOnlyBelowTheNextLordshipLevel) {
    playerInfo().setPlayerCurrentLevelLordShipMaxNumber(60);
    playerInfo().setPlayerLordShipNumber(0);
    push(LevelUpdateGotResponse(10, 0, 900));
    EXPECT_EQ(playerInfo().getPlayerLordShipNumber(), 29);
    EXPECT_NE(findByText("+29"), nullptr);
    push(LevelUpdateGotResponse(11, 0, 900)); // Its 31 would make exactly 60.
    EXPECT_EQ(playerInfo().getPlayerLordShipNumber(), 29);
}

TEST_P(ProgressNewsTest, NoticesWithTheErrorFlagChangeAndShowNothing) {
    // Read before the push, because a level message without the error flag can raise it.
    const int points = playerInfo().getPlayerLordShipNumber();
    // Works on its own copy, so any message type that has setError can be flagged inside the push
    // call.
    const auto failed = [](auto message) {
        message.setError(1);
        return message;
    };
    push(failed(LevelUpdateGotResponse()), failed(ServerSendClientLordShipLevelUpInfoResponse()),
         failed(GotServerPlayerVIPLevelUpdateInfoResponse()), failed(AchievementGotResponse()),
         failed(ServerNoticeClientDailyTaskProgressInfoResponse()),
         failed(ServerNoticeClientReceiveNewEmailInfoResponse()),
         failed(ServerSendClientHeroFinishedReadBookResponse()),
         failed(ServerNoticeSelfBeAttackedInfoResponse()));
    EXPECT_EQ(playerInfo().getPlayerLordShipNumber(), points);
    EXPECT_FALSE(gameData().getMarkCurrentWhetherExistNewEmailFlag());
    EXPECT_EQ(find<BannerLayer>(), nullptr);
    EXPECT_EQ(find<Banner>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(In, ProgressNewsTest, testing::Values(Place::Lobby, Place::Battle),
                         [](const auto& info) {
                             // GoogleTest puts this into the test's name, so it has to be unique
                             // and made of letters and digits.
                             return info.param == Place::Lobby ? "Lobby" : "Battle";
                         });

} // namespace
} // namespace grumbleton
