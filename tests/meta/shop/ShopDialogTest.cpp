/*
 * Plays the shop as a player does, by taps from the lobby, against a test server whose replies can
 * be refused, dropped or cut off. After a purchase or a failure the tests compare the profile on
 * the client with the one the server sends afresh, so both sides have to count alike. The later
 * tests need no lobby: they hand offers straight to the filter or the offers dialog and measure,
 * in window points and captured pixels, where titles, figures and cards stand.
 */
#include <tuple>
#include <vector>

#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/dialogs/PromptMessageDialogLayer.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/LobbyTest.h"
#include "meta/shop/ShopFlow.h"
#include "meta/shop/boosts/GameFunctionBufferLayer.h"
#include "meta/shop/boosts/ShopFunctionBufferItemSprite.h"
#include "meta/shop/dialog/ShopMainLayer.h"
#include "meta/shop/dialog/ShopMainMenuLayer.h"
#include "meta/shop/dialog/ShopScreen.h"
#include "meta/shop/membership/ShopMemberShipLayer.h"
#include "meta/shop/offers/GameFirstChargeInfoLayer.h"
#include "meta/shop/offers/GameFirstChargeSingleInfoSprite.h"
#include "meta/shop/offers/OfferScreen.h"
#include "net/ShopMessages.h"
#include "support/ScreenTest.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/GamePlayerBufferSprite.h"
#include "widgets/celebrations/LevelUpAnimations.h"

namespace grumbleton {
namespace {

using server::Account;
using server::Mishap;
using Kind = GameBufferMarkEnumType;
using Tile = ShopMainMenuLayer::Tile;

constexpr std::uint32_t kDayOfExperience = 20001; // 300 gold
constexpr std::uint32_t kDayOfGold = 30001;       // 30 diamonds
constexpr std::uint32_t kWeekInTheHouse = 40001;  // 120 diamonds

class ShopDialogTest : public LobbyTest {
protected:
    // The flow is registered before a test enters the lobby, because the helpers below look it up
    // there and use the result at once.
    ShopDialogTest() { LobbyFlows::shared().add<ShopFlow>(); }

    void enterWith(const AccountEdit& prepare) {
        logIn(prepare);
        enter();
    }
    // Null once the player has left the shop, so the helpers that go through it need openShop
    // first.
    ShopMainLayer* shop() { return lobby_->flow<ShopFlow>()->shop().getShopMainLayer(); }
    // A null node is reported with a description of the screen and is not tapped. The assertion
    // leaves only this helper, so the calling test runs on after it.
    void touch(const Node* node) {
        ASSERT_NE(node, nullptr) << describe();
        tap(node);
        wait(1.2F);
    }
    void openShop() {
        touch(menu().getButton(LobbyEntry::Shop));
        wait(1);
        ASSERT_NE(shop(), nullptr);
    }
    void openTab(Tile tile) { touch(shop()->getMenu()->tile(tile)); }
    void goBack() { touch(findByPicture("ui_button_return_normal.png", shop())); }
    ShopFunctionBufferItemSprite* tileOf(std::uint32_t item) {
        return findByTag<ShopFunctionBufferItemSprite>(static_cast<int>(item), shop());
    }
    // Buys in two taps, the tile and then the confirmation. When the shop answers the first tap
    // with something other than a confirmation, the second tap is left out and nothing is
    // reported, so the caller has to check the balances or the prompt itself.
    void buy(std::uint32_t item) {
        touch(tileOf(item));
        if (auto* confirmation = find<ConfirmBuylayer>(shop())) {
            touch(findByTag(ConfirmBuylayer::kBuyButtonTag, confirmation));
        }
    }
    Node* boardIcon(Kind kind) {
        return shop()
            ->getGameFunctionBufferLayer()
            ->getGameBufferSpriteByGameBufferMarkEnumTypeOnGameFunctionBufferLayer(kind);
    }

    /// Everything of the shop that the profile shows.
    static auto shown() {
        const PlayerInfo& player = playerInfo();
        // The boosts keep the order of the profile's array, so two snapshots are equal only if
        // that order agrees too.
        std::vector<std::tuple<Kind, int, int>> boosts;
        for (const auto& boost : player.getAccordingTimeCountGameBufferInfoArray()) {
            // A boost with no time left counts as absent: 0 h 0 min is skipped, while 0 h 5 min is
            // kept. A boost that has run out therefore compares equal to one that is not listed.
            if (boost.hoursLeft != 0 || boost.minutesLeft != 0) {
                boosts.emplace_back(boost.kind, boost.hoursLeft, boost.minutesLeft);
            }
        }
        // The tuple holds copies, so a snapshot taken earlier does not change when the profile is
        // fetched again.
        return std::tuple(
            player.getGold(), player.getDiamond(), player.getPlayerVIPCurrentRechargeValue(),
            player.getPlayerCurrentVIPGradeValue(), player.getPlayerCurrentMembershipEnumValue(),
            player.getPlayerCurrentMembershipSurplusTime(), boosts);
    }
    /// What the screen shows is what the account brings when it is fetched afresh.
    void expectAFreshLoginToAgree() {
        // The snapshot has to be taken before the request, since the reply overwrites the profile
        // that it reads.
        const auto before = shown();
        ASSERT_TRUE(lobby_->requests().sendPlayerInfoRequest());
        wait(1);
        EXPECT_EQ(shown(), before);
    }
};

TEST_F(ShopDialogTest, TheShopButtonOpensTheShopWhoseTabsComeAndGoBehindTheMenu) {
    // Enough for level 6, the highest, so the tab opens on the last page. Next then wraps from 6
    // to 1, and previous wraps from 1 back to 6.
    enterWith([](Account& account) { account.vipValue = 12'000; });
    openShop();
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Shop);
    // The lobby's menu is taken out of the scene but still exists; closing the shop gives it a
    // parent again.
    EXPECT_EQ(lobby_->getMainMenuLayer()->getParent(), nullptr);

    openTab(Tile::Membership);
    ShopMemberShipLayer* vip = shop()->getShopMemberShipLayer();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(shop()->getShownTab(), ShopMainLayer::Tab::Membership);
    EXPECT_EQ(vip->getPlayerVIPLevelValue(), 6);
    EXPECT_NE(findByText("MAX", vip), nullptr);
    touch(findByTag(ShopMemberShipLayer::kNextTag, vip));
    EXPECT_EQ(vip->getPlayerVIPLevelValue(), 1) << "the last page turns to the first";
    touch(findByTag(ShopMemberShipLayer::kPreviousTag, vip));
    EXPECT_EQ(vip->getPlayerVIPLevelValue(), 6);

    goBack();
    EXPECT_TRUE(shop()->isOnMenu());
    openTab(Tile::Boosts);
    EXPECT_EQ(shop()->getShownTab(), ShopMainLayer::Tab::Boosts);
    goBack();
    openTab(Tile::Membership);
    EXPECT_EQ(shop()->getShopMemberShipLayer(), vip) << "a tab is made once";

    // The first step back leads from the tab to the shop's menu, the second from the menu out to
    // the lobby.
    goBack();
    goBack();
    wait(1);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
    EXPECT_NE(lobby_->getMainMenuLayer()->getParent(), nullptr);
    // A second opening shows that closing left the lobby able to make the shop anew; the check is
    // inside openShop.
    openShop();
}

TEST_F(ShopDialogTest, ABoostCountsDownOnTheBoardAsOnTheServer) {
    // Exactly the price of one day of each boost, so each balance ends at 0 and the last purchase
    // cannot be paid.
    enterWith([](Account& account) {
        account.gold = 300;
        account.diamonds = 30;
    });
    openShop();
    openTab(Tile::Boosts);
    buy(kDayOfExperience);
    EXPECT_EQ(playerInfo().getGold(), 0);
    EXPECT_EQ(playerInfo()
                  .getSingleAccordingTimeCountGameBufferInfoIntoArray(Kind::DoubleExperienceTime)
                  .hoursLeft,
              24);
    EXPECT_NE(findByPicture("ui_icon_goods028.png", shop()), nullptr);
    EXPECT_NE(findByText("1d", boardIcon(Kind::DoubleExperienceTime)), nullptr);
    expectAFreshLoginToAgree();

    // Just over a minute, so that one whole minute is counted off: 24 h 0 min becomes 23 h 59 min.
    wait(61);
    const auto left =
        playerInfo().getSingleAccordingTimeCountGameBufferInfoIntoArray(Kind::DoubleExperienceTime);
    EXPECT_EQ(left.hoursLeft, 23);
    EXPECT_EQ(left.minutesLeft, 59);
    expectAFreshLoginToAgree();

    buy(kDayOfGold);
    EXPECT_EQ(playerInfo().getDiamond(), 0);
    // 300 gold and 30 diamonds have been spent by now, and the value is 30: only the diamonds
    // count towards the VIP grade.
    EXPECT_EQ(playerInfo().getPlayerVIPCurrentRechargeValue(), 30u);
    EXPECT_NE(findByPicture("ui_icon_goods026.png", shop()), nullptr);
    expectAFreshLoginToAgree();
    buy(kDayOfExperience);
    EXPECT_EQ(account().gold, 0) << "the shortage dialog stops it";
}

TEST_F(ShopDialogTest, AMemberOfTheHouseIsToldSoBeforeAnythingIsSent) {
    enterWith([](Account& account) { account.diamonds = 300; });
    openShop();
    openTab(Tile::Boosts);
    buy(kWeekInTheHouse);
    EXPECT_EQ(playerInfo().getPlayerCurrentMembershipEnumValue(), GamePlayerMemberShipRole{1});
    // A week in minutes: 7 * 24 * 60 = 10,080.
    EXPECT_EQ(playerInfo().getPlayerCurrentMembershipSurplusTime(), 10'080u);
    EXPECT_EQ(playerInfo().getPlayerCurrentVIPGradeValue(), 1) << "120 diamonds reach VIP 1";
    EXPECT_NE(block().getGameBufferSpriteByGameBufferMarkEnumType(Kind::Membership), nullptr);
    ASSERT_TRUE(
        waitUntil([this] { return find<GamePlayerVIPGradeUpdateAnimationLayer>() != nullptr; }, 3))
        << "the server tells of the new grade, and the lobby celebrates it";
    EXPECT_EQ(findAll<GamePlayerVIPGradeUpdateAnimationLayer>().size(), 1U);
    expectAFreshLoginToAgree();
    // Long enough for one minute to be counted off the membership and for the celebration to end.
    // If it were started again by the profile fetched above, it could still be found here.
    wait(61);
    EXPECT_EQ(find<GamePlayerVIPGradeUpdateAnimationLayer>(), nullptr) << "once";
    EXPECT_EQ(playerInfo().getPlayerCurrentMembershipSurplusTime(), 10'079u);
    expectAFreshLoginToAgree();

    // The tile is touched directly instead of through buy(), because the point is that no
    // confirmation appears, only the prompt.
    touch(tileOf(kWeekInTheHouse + 1));
    EXPECT_EQ(find<ConfirmBuylayer>(shop()), nullptr);
    answerPrompt(ErrorId::kAlreadyMember);
    EXPECT_EQ(findByTag(ShopMainLayer::kBackdropTag, shop()), nullptr);
    // 300 - 120 = 180: only the first membership was paid for.
    EXPECT_EQ(account().diamonds, 180);
}

// Three failures follow one another in one session. The refused purchase costs nothing, the one
// whose reply is lost was still sold, and the one made while the server is down never reaches it.
// The balances must therefore go from 3000 gold and 300 diamonds to 3000 and 270, and stay there.
TEST_F(ShopDialogTest, ARefusalALostReplyOrAServerRestartLeavesTheServersBalances) {
    enterWith([](Account& account) {
        account.gold = 3000;
        account.diamonds = 300;
    });
    openShop();
    openTab(Tile::Boosts);

    server().arrange(BuyProductRequest::kType, Mishap::Refuse);
    buy(kDayOfExperience);
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(1.5F);
    EXPECT_TRUE(shop()->isOnMenu()) << "the shop goes back to its menu";
    expectAFreshLoginToAgree();

    openTab(Tile::Boosts);
    server().arrange(BuyProductRequest::kType, Mishap::DropReply);
    buy(kDayOfGold);
    // The client learns of a lost reply only by waiting for it in vain, so the prompt has to be
    // awaited before it can be answered.
    ASSERT_TRUE(waitForPrompt(ErrorId::kNotConnected));
    answerPrompt(ErrorId::kNotConnected);
    wait(3);
    // The server made the sale before its reply was lost: 300 - 30 = 270.
    EXPECT_EQ(playerInfo().getDiamond(), 270) << "the next login brings what was sold";
    expectAFreshLoginToAgree();

    stopServer();
    // The tabs are opened from the shop's menu, so a shop still on a tab has to go back first. On
    // the menu itself another step back would close the shop.
    if (!shop()->isOnMenu()) {
        goBack();
    }
    openTab(Tile::Boosts);
    buy(kDayOfExperience);
    ASSERT_TRUE(waitForPrompt(ErrorId::kNotConnected));
    // The server has to be up again before the prompt is answered, because the answer is what
    // makes the client reconnect.
    startServer();
    answerPrompt(ErrorId::kNotConnected);
    wait(3);
    EXPECT_EQ(account().gold, 3000) << "a purchase that did not go out is not sent again";
    expectAFreshLoginToAgree();
}

TEST_F(ShopDialogTest, TheOffersThatTheServerOpensLeadToTheirScreens) {
    ProbeFlow::plan.entries = {LobbyEntry::Asynchronous3V3};
    clock().setCalendarTime(std::chrono::seconds(1'796'083'200)); // The first day of the season.
    logInWith(std::string(30, '7'));
    enter();
    // Asks the flow anew at each call, since the dialog comes and goes during the test and a
    // stored pointer would go stale.
    const auto offers = [this] { return lobby_->flow<ShopFlow>()->offers().getDialog(); };

    // The mishap meets one request only: the same button, tapped again below, opens the dialog.
    server().arrange(ClientSendGotGameFirstChargeDetailInfoRequest::kType, Mishap::Refuse);
    touch(menu().getButton(LobbyEntry::Promotions));
    answerPrompt(1011);
    EXPECT_EQ(offers(), nullptr);

    touch(menu().getButton(LobbyEntry::Promotions));
    ASSERT_NE(offers(), nullptr);
    EXPECT_EQ(offers()->tiles().size(), 7u);
    // The list shows its top first: the last offers of the server's list.
    const auto teams = std::ranges::find_if(offers()->tiles(), [](const auto* tile) {
        return tile->getGameFirstChargeLocalDetailInfo().FirstChargeCommodityType ==
               FirstChargeCommodityEnum::Asynchronous3V3;
    });
    ASSERT_NE(teams, offers()->tiles().end());
    touch(*teams);
    // The tap closes the list and then leads on: the dialog is gone, the probe has been opened
    // exactly once, and the darkening behind the dialog has gone with it.
    EXPECT_EQ(offers(), nullptr);
    EXPECT_EQ(probe().opened, std::vector{LobbyEntry::Asynchronous3V3});
    EXPECT_FALSE(isDarkened());
}

class VisibleOffersTest : public ScreenTest {};

TEST_F(VisibleOffersTest, AnOfferNeedsItsLookAndItsStars) {
    // Without any story stars only the offers of no star lock show, and one without a look never.
    gameData().loadAllData();
    const ArrayList<GameServerFirstChargeDetailInfo> offers{{FirstChargeCommodityEnum::Hero, 42},
                                                            {FirstChargeCommodityEnum::Tower, 0},
                                                            {FirstChargeCommodityEnum::Skin, 4201}};
    // Of the three offers only the hero's passes the filter. The size is asserted first, because
    // the next line reads element 0.
    const std::vector<GameFirstChargeLocalDetailInfo> visible = visibleOffers(offers);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].FirstChargeCommodityType, FirstChargeCommodityEnum::Hero);
}

/// The window that the card's mask opens, in window points.
Rect windowOf(const ClippingNode& card) {
    // The stencil's box is in the card's own coordinates. Converting two opposite corners brings
    // in the scale of the card and its parents: at a scale of 2 about the origin, a box from (10,
    // 10) to (110, 60) becomes one from (20, 20) to (220, 120), 200 by 100. This holds for a card
    // that is not rotated.
    const Rect local = card.getStencil()->getBoundingBox();
    const Point low = card.convertToWorldSpace(local.origin);
    const Point high = card.convertToWorldSpace({local.maxX(), local.maxY()});
    return Rect{low, Size{high.x - low.x, high.y - low.y}};
}

// In every language, the offers' title stands on the flat middle of its ribbon, three quarters of
// the ribbon's width, between the folded ends.
class OfferTitleTest : public ScreenTest, public testing::WithParamInterface<const char*> {
protected:
    OfferTitleTest() : ScreenTest({.language = GetParam()}) {}
};

TEST_P(OfferTitleTest, TheTitleStaysOnItsRibbon) {
    gameData().loadAllData();
    // The title does not depend on the offers, so an empty list is enough.
    add(GameFirstChargeInfoLayer::create(ArrayList<GameServerFirstChargeDetailInfo>{},
                                         NodeCallback()));
    wait(1);
    const Sprite* ribbon = findByPicture("ui_profie_medal_05.png");
    const Node* title = findByText(languageText().getGameManualLayerContentTextInfo()[74]);
    ASSERT_NE(ribbon, nullptr);
    ASSERT_NE(title, nullptr);
    const Rect band = ribbon->getWorldBoundingBox();
    const Rect words = title->getWorldBoundingBox();
    // An eighth is kept free at each end: on a ribbon 400 wide the words must lie between 50 and
    // 350, which is 300 or three quarters.
    EXPECT_GE(words.minX(), band.minX() + band.size.width / 8) << words.size.width;
    EXPECT_LE(words.maxX(), band.maxX() - band.size.width / 8) << words.size.width;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, OfferTitleTest,
                         testing::Values("en", "ch", "fra", "it", "de", "es", "ned", "ru"));

TEST_F(VisibleOffersTest, TheHerosCardShowsInAFramedWindowBesideItsFigure) {
    gameData().loadAllData();
    const ArrayList<GameServerFirstChargeDetailInfo> hero{{FirstChargeCommodityEnum::Hero, 42}};
    auto* dialog = add(GameFirstChargeInfoLayer::create(hero, NodeCallback()));
    wait(1);
    ASSERT_EQ(dialog->tiles().size(), 1u);
    GameFirstChargeSingleInfoSprite* tile = dialog->tiles().front();
    const auto* card = find<ClippingNode>(tile);
    ASSERT_NE(card, nullptr);
    const Rect window = windowOf(*card);
    const Rect row = tile->getWorldBoundingBox();
    // The intersection equals the window only if no side of it reaches beyond the tile.
    EXPECT_EQ(window.intersection(row), window) << "on the tile";
    EXPECT_GT(window.size.height, row.size.height * 0.7F) << "as high as the other pictures";

    const std::string figurePicture =
        gameData().heroes().getSingleHeroDetailInfo(42)->getHeroCardTachieImageName();
    const Sprite* figure = findByPicture(figurePicture, tile);
    ASSERT_NE(figure, nullptr);
    const Rect stands = figure->getWorldBoundingBox();
    EXPECT_LT(stands.minX() + stands.size.width / 2, window.minX())
        << "the figure stands left of the card";
    // With a window 200 wide that starts at x = 300, the figure must end before x = 350. The pixel
    // checks below rely on this quarter.
    EXPECT_LT(stands.maxX() - window.minX(), window.size.width / 4)
        << "and covers only the card's left end";
    // The window has a frame of the tile's own picture around it.
    EXPECT_EQ(tile->getPictureName(), "ui_offer_tile_hero.png");

    // Through it the emblem stands whole on its rays, as on the other rows: its cream reaches
    // none of the edges that the figure leaves free.
    const Image shown = capture();
    // Judges by red and blue alone. The limit on blue keeps out strong yellows and oranges, which
    // are as red as cream but have little blue.
    const auto isCream = [&shown](Point at) {
        const Color color = colorAt(shown, at);
        return color.r > 200 && color.b > 150;
    };
    // The part of the window right of the figure, drawn in by 4 points on each side to stay off
    // the frame. For a window of 200 by 100 at (0, 0) it runs from x = 54 to 196 and from y = 4 to
    // 96.
    const Rect free{window.minX() + window.size.width / 4 + 4, window.minY() + 4,
                    window.size.width * 3 / 4 - 8, window.size.height - 8};
    int creamOnEdges = 0;
    for (float x = free.minX(); x <= free.maxX(); x += 2) {
        creamOnEdges += isCream({x, free.minY()}) + isCream({x, free.maxY()});
    }
    // Only the right side is walked: the left side of this area is no edge of the window, just the
    // line where the figure's quarter ends.
    for (float y = free.minY(); y <= free.maxY(); y += 2) {
        creamOnEdges += isCream({free.maxX(), y});
    }
    EXPECT_EQ(creamOnEdges, 0);
    // An empty window would also have no cream on its edges, so the middle is sampled too: 21
    // points across the centre, of which at least 4 must be cream.
    int creamInside = 0;
    for (float dx = -20; dx <= 20; dx += 2) {
        creamInside += isCream(window.center() + Point{dx, 0});
    }
    EXPECT_GT(creamInside, 3) << "the emblem is there";
}

} // namespace
} // namespace grumbleton
