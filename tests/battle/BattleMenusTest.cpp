/*
 * Drives the menus and information pages of a battle through simulated touches and checks what
 * they show, which callbacks they run and where they come to rest. A test puts a node into the
 * scene, taps or drags on it and lets time pass for its animations. Positions are compared with a
 * small tolerance after a move, and closing is proved by the node being gone.
 */
#include "battle/panels/GamePVPModePlayerInfoLayer.h"
#include "battle/panels/GamePlayerInforLayer.h"
#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"
#include "battle/panels/QuickMenu.h"
#include "battle/panels/SelectItem.h"
#include "battle/panels/TrustCancelLayer.h"
#include "data/HeroTable.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

class BattleMenusTest : public GameTest {
protected:
    // Builds either kind of player pages with the same three players. Roles and ids are inserted
    // in step, so that a place in one ring belongs to the same place in the other.
    template <class Pages>
    static Pages* createPages() {
        PlayerPager::RoleRing roles;
        PlayerPager::IdRing ids;
        for (const std::uint16_t id : {2, 3, 4}) {
            roles.insert(static_cast<GameRole>(id));
            ids.insert(id);
        }
        return Pages::create(roles, ids);
    }

    // Takes the name from the hero table, so the test need not spell it out.
    bool showsHero(int id) const {
        return findByText(gameData().heroes().getSingleHeroDetailInfo(id)->getHeroCardName());
    }
};

TEST_F(BattleMenusTest, AnIconCountsOnlyTouchesThatEndOnItAndATipIconNone) {
    SelectItem* icon = add(SelectItem::create("RoleLord.png", -5), winCenter());
    int clicks = 0;
    icon->setOnClick([&] { ++clicks; });
    step();
    // Together the two drags make one click: 60 points from the centre is still on the icon, the
    // window's corner is not.
    drag(winCenter(), winCenter() + Point{60, 0});
    drag(winCenter(), {10, 10});
    EXPECT_EQ(clicks, 1);
    icon->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    // With the tip flag set, a release far away runs the callback too, but the icon's own counter
    // stays at 1.
    drag(winCenter(), {10, 10});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(icon->getSelectItemClickedTimes(), 1U);
}

TEST_F(BattleMenusTest, TheQuickMenuOffersWhatSuitsTheGame) {
    for (const GameType type : {GameType::Story, GameType::PVP, GameType::Tower}) {
        QuickMenu* menu = QuickMenu::create(type);
        // The menu is not put into the scene, so the searches below start from the menu itself. A
        // Tower game gets neither entry.
        menu->openQuickMenu();
        EXPECT_EQ(findByText("Restart", menu) != nullptr, type == GameType::Story);
        EXPECT_EQ(findByText("Players", menu) != nullptr, type == GameType::PVP);
    }
}

TEST_F(BattleMenusTest, TheQuickMenuSlidesInAndOutUnderOneCornerAndOnlyWhenEnabled) {
    // The menu starts one width left of the window's edge, and its button stays at this corner, so
    // the same tap opens and closes it.
    const Point corner{36, 732};
    QuickMenu* menu = QuickMenu::create(GameType::Story);
    add(menu, {-menu->getWidth(), 0});
    add(menu->getOpenBtn(), corner);
    std::string pressed;
    menu->setOnOpened([&] { pressed += "open "; });
    menu->registMusicButtonClickDelegate([&] { pressed += "music "; });
    menu->registTouchEventListener([&] { pressed += "quit "; }, [&] { pressed += "replay "; });
    const auto tapCorner = [&] {
        tap(corner);
        wait(0.2F);
    };

    // Passing false makes the buttons deaf and true lets them answer: this first tap leaves no
    // "open" in the record.
    menu->setQuickMenuAllButtonUnable(false);
    tapCorner();
    menu->setQuickMenuAllButtonUnable(true);
    tapCorner();
    EXPECT_NEAR(menu->getPositionX(), 0, 0.01);
    // The music button must answer even while its close picture is hidden.
    menu->getMusicBtnCloseSprite()->setVisible(false);
    tap(menu->getMusicBtnCloseSprite());
    tapText("Restart");
    tapText("Quit");
    tapCorner();
    EXPECT_NEAR(menu->getPositionX(), -menu->getWidth(), 0.01);
    tapCorner();
    // Closing reports nothing, so the second "open" comes from the last tap alone.
    EXPECT_EQ(pressed, "open music replay quit open ");
}

TEST_F(BattleMenusTest, AutoPlayEndsOnlyWithADragOfEightyPointsDown) {
    TrustCancelLayer* layer = add(TrustCancelLayer::create(), {0, -160});
    TrustCancelButton* strip = layer->getTrustCancelBtn();
    int cancels = 0;
    strip->setOnClick([&] { ++cancels; });
    layer->openCancelTrustLayer();
    // The layer was added 160 points too low; the wait gives it time to slide up before the strip
    // is touched.
    wait(0.7F);

    press({500, 200});
    slideTo({500, 300});
    // The strip does not follow a finger that moves up.
    EXPECT_EQ(strip->getPositionY(), 0);
    slideTo({500, 121});
    // From 200 down to 121 is 79 points, one short of the limit: the strip follows, but on release
    // it slides back and nothing is cancelled.
    EXPECT_EQ(strip->getPositionY(), -79);
    release();
    wait(0.3F);
    EXPECT_NEAR(strip->getPositionY(), 0, 0.01);
    EXPECT_EQ(cancels, 0);
    // Exactly 80 points is enough.
    drag({500, 200}, {500, 120});
    EXPECT_EQ(cancels, 1);
}

TEST_F(BattleMenusTest, ThePagesGoRoundTheTableAndTheCardAlwaysComesToRest) {
    add(createPages<GamePlayerInforLayer>());
    // A touch this soon after opening is ignored; the same touch closes the pages at the end.
    tap(Point{20, 20});
    const Node* card = find<GamePlayerInforSprite>();
    ASSERT_NE(card, nullptr) << "too early to close";
    const Point rest = card->getPosition();
    const Point left = centerOf(findByPicture("ui_button_previous_normal.png"));
    const Point right = centerOf(findByPicture("ui_button_next_normal.png"));

    // The taps come without waits, so a page may turn while the card is still moving. Its place
    // must not drift from that.
    tap(right);
    tap(right);
    EXPECT_TRUE(showsHero(4));
    const Sprite* fade = findByPicture("ui_gameprofile_text_fade.png");
    ASSERT_NE(fade, nullptr) << "the description fades out at its view's foot";
    EXPECT_EQ(fade->getOpacity(), 255) << "the description runs on below its view";
    tap(left);
    // The ring is closed: going back from hero 4 leads to hero 2.
    EXPECT_TRUE(showsHero(2));
    wait(0.6F);
    EXPECT_LT(card->getPosition().distanceTo(rest), 0.01);
    tap(Point{20, 20});
    EXPECT_EQ(find<GamePlayerInforLayer>(), nullptr);
}

TEST_F(BattleMenusTest, TheNetworkedPagesTakeTheirBackdropAlong) {
    CommonDisplayrLayer* table = add(CommonDisplayrLayer::create());
    table->createBlackBackImageOnCommonLayer(0);
    table->addChild(createPages<GamePVPModePlayerInfoLayer>());
    wait(0.6F);
    tap(findByPicture("ui_button_close_normal.png"));
    // No children left means that the backdrop went along with the pages.
    EXPECT_TRUE(waitUntil([&] { return table->getChildrenCount() == 0; }, 2)) << describe();
}

TEST_F(BattleMenusTest, EveryRolePageClosesAtTheFirstTouch) {
    // This and the check for "Protect" rest on the order of the role values, from GameRoleLord to
    // GameRoleNone. Each page must be gone before the next one is added.
    for (int role = GameRoleLord; role <= GameRoleNone; ++role) {
        add(PlayerRoleDemonstrationInfoLayer::create(static_cast<GameRole>(role)));
        step();
        EXPECT_EQ(findByText("Protect") != nullptr, role <= GameRoleGuard);
        tap(Point{20, 20});
        wait(0.3F);
        EXPECT_EQ(find<PlayerRoleDemonstrationInfoLayer>(), nullptr);
    }
}

} // namespace
} // namespace grumbleton
