/*
 * Plays the game manual by touch and compares the client's records with the account on the test
 * server. The helpers build on each other: enter fills the account, logs in and waits for the
 * lobby, openManual needs that lobby, and openHero needs the manual; buyHero and closePage need an
 * open hero page. Balances are written as the 10,000 gold and 500 diamonds given by enter, less
 * each price paid. Where a test ends in expectTheServerToAgree, the whole hero and skin tables are
 * compared, so a change to the wrong record fails too.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/MainMenuScene.h"
#include "meta/manual/CardGallery.h"
#include "meta/manual/GameManualLayer.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/GameMenualRuleSubmenuLayer.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/HeroGallery.h"
#include "meta/manual/HeroTalentNode.h"
#include "meta/manual/ManualFlow.h"
#include "meta/shop/ShopFlow.h"
#include "meta/shop/currency/ShopCurrencyConvertItemSprite.h"
#include "net/ProgressionMessages.h"
#include "net/ShopMessages.h"
#include "support/OnlineTest.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

using server::Account;
using Page = GameManualSingleHeroInfoLayer;
using Tab = GameManualSingleHeroInfoLayer::Tab;

// From content/data: hero 2 is owned from the start and sells skin 202 for 1,500 gold from level
// 5, and a rage step for 400 gold at level 5. Hero 5 costs 600 gold or 30 diamonds, hero 6 the
// same.
constexpr std::uint16_t kOwnedHero = 2;
constexpr std::uint16_t kHeroForGold = 5;
constexpr std::uint16_t kNextHero = 6;
constexpr std::uint16_t kBoughtSkin = 202;
constexpr std::uint16_t kFirstSkin = 201;
// Hero 14 sells skin 1402 for 150 diamonds from level 15; hero 2's gold frame costs 200 diamonds at
// level 30.
constexpr std::uint16_t kDiamondSkinHero = 14;
constexpr std::uint16_t kDiamondSkin = 1402;

class ManualTest : public OnlineTest {
protected:
    ManualTest() {
        // The list of flows is shared, so it is emptied before the two needed here are added and
        // emptied again in the destructor; flows left by another test would otherwise take part in
        // this one.
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<ManualFlow>();
    }
    ~ManualTest() override { LobbyFlows::shared().clear(); }

    // The account is filled before the login, so the client learns these values from it. The level
    // is that of hero 2, and 12 is enough for its skin and rage step at level 5. Writing a level
    // for hero 14 also puts that hero into the account's map, which counts as owning it, at
    // exactly the level its skin asks for.
    void enter(std::uint8_t level = 12) {
        logIn([level](Account& account) {
            account.gold = 10'000;
            account.diamonds = 500;
            account.heroes[kOwnedHero].level = level;
            account.heroes[kDiamondSkinHero].level = 15;
        });
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
    }
    void touch(const Node* node) {
        // A fatal assertion leaves only this helper: a null node is reported and not tapped, while
        // the lines after the call in the test still run.
        ASSERT_NE(node, nullptr);
        tap(node);
        wait(0.8F);
    }
    void openManual() {
        touch(findByPicture("ui_button_mainmenu_navigation_04Manual.png"));
        wait(1.5F);
        ASSERT_NE(manual(), nullptr);
    }
    // This and page() search anew on each call, so they turn null once the screen is gone, which
    // the tests use to see that it has closed.
    GameManualLayer* manual() { return find<GameManualLayer>(); }
    Page* page() { return find<Page>(); }
    // Scrolls the hero's tile into reach, touches its picture and makes sure that the page which
    // opens is that hero's. The manual must be open on its hero tab.
    void openHero(std::uint16_t hero) {
        ManualSceneHeroCardSprite* tile =
            manual()->getHeroCardImageContentLayer()->getManualSceneHeroCardSpriteByHeroCardID(
                hero);
        ASSERT_NE(tile, nullptr);
        // Tiles under the frame do not answer; the gallery scrolls them into view.
        const auto heightOf = [tile] {
            // A position is given in the parent's space, so the parent converts it. It is worked
            // out at each call because the tile moves with every drag.
            return tile->getParent()->convertToWorldSpace(tile->getPosition()).y;
        };
        // A tile at height 100 is below the band from 180 to 560, so the finger goes up from 200
        // to 420 and takes the content with it; a tile at 600 gets the opposite drag. The limit of
        // eight drags ends the loop for a tile that cannot reach the band.
        for (int drags = 0; drags < 8 && (heightOf() < 180 || heightOf() > 560); ++drags) {
            const bool below = heightOf() < 180;
            drag({500, below ? 200.0F : 420.0F}, {500, below ? 420.0F : 200.0F}, 0.5F);
            wait(1);
        }
        touch(tile->picture());
        wait(0.5F);
        ASSERT_NE(page(), nullptr);
        ASSERT_EQ(page()->heroId(), hero);
    }
    void closePage() {
        // The search is kept to the page because the manual behind it has a return button of its
        // own.
        touch(findByPicture("ui_button_return_normal.png", page()));
        wait(0.5F);
    }
    // The tag picks the currency in the confirm layer: kGoldButtonTag pays in gold, kBuyButtonTag
    // in diamonds. That layer is looked up in the second step, since the first touch is what opens
    // it.
    void buyHero(int buttonTag) {
        touch(findByPicture("ui_button_manual_herobuy.png", page()));
        touch(findByTag(buttonTag, find<ConfirmBuylayer>()));
        wait(1);
    }
    // Needs an open page, whose tiles it searches; the result is null when none of them carries
    // the skin.
    HeroCardSkinSprite* skinTile(std::uint16_t skin) {
        const auto& tiles = page()->skinTiles();
        const auto found =
            std::ranges::find_if(tiles, [skin](const WeakRef<HeroCardSkinSprite>& tile) {
                return tile->getHeroCardSkinInfo()->getHeroSkinID() == skin;
            });
        return found != tiles.end() ? found->get() : nullptr;
    }
    // Compares the kind with the first entry of each node and returns the first match in the
    // page's order, or null. For rage values that is the node of the first step.
    HeroTalentNode* talentNode(GameHeroLevelUnlockEnumInfo kind) {
        const auto& nodes = page()->talentNodes();
        const auto found = std::ranges::find_if(nodes, [kind](const WeakRef<HeroTalentNode>& node) {
            return node->first().unlockKind == kind;
        });
        return found != nodes.end() ? found->get() : nullptr;
    }
    HeroCardInfo& hero(std::uint16_t id) {
        return *gameData().heroes().getSingleHeroDetailInfo(id);
    }

    /// What a fresh login would bring equals what the client has made of its replies.
    void expectTheServerToAgree() {
        // One copy is taken at the start, so all the comparisons below are made against the same
        // state of the server.
        const Account stored = account();
        const PlayerInfo& player = playerInfo();
        EXPECT_EQ(player.getGold(), stored.gold);
        EXPECT_EQ(player.getDiamond(), stored.diamonds);
        EXPECT_EQ(static_cast<std::uint32_t>(player.getPlayerLordShipNumber()),
                  stored.lordshipPoints);
        for (const HeroCardInfo& each : gameData().heroes().all()) {
            const auto id = static_cast<std::uint16_t>(each.getHeroCardID());
            // An entry in the account's map is what makes a hero owned. Talents, rage skills and
            // the skin in use are compared for owned heroes alone, because the account has no
            // entry to compare for the others.
            const auto owned = stored.heroes.find(id);
            EXPECT_EQ(each.getHeroBoughtStatus(), owned != stored.heroes.end()) << id;
            if (owned != stored.heroes.end()) {
                EXPECT_EQ(each.getCurrentHeroBasePropertyInfo(), owned->second.talents) << id;
                EXPECT_EQ(each.getCurrentHeroRageSkillArrayList(), owned->second.rageSkills) << id;
                // A stored skin of 0 stands for the hero's first skin, whose number is the hero's
                // times 100 plus 1: for hero 2 that is 201, the same as kFirstSkin.
                const std::uint32_t skin =
                    owned->second.skinID != 0 ? owned->second.skinID : id * 100 + 1;
                EXPECT_EQ(each.getHeroDefaultSkinID(), skin) << id;
            }
        }
        // Skins are checked for every hero, owned or not, so a skin marked as bought on one side
        // alone is found wherever it is.
        for (const HeroSkinInfo& skin : gameData().heroes().allSkins()) {
            EXPECT_EQ(skin.getHeroSkinBoughtStatus(), stored.skins.contains(skin.getHeroSkinID()))
                << skin.getHeroSkinID();
        }
    }

    // Does not keep the lobby alive. It is empty until enter has run, so tests call enter before
    // they read it.
    WeakRef<MainMenuScene> lobby_;
};

// A lost game's suggestion to visit the heroes leaves the battle for the lobby, which opens the
// manual.
TEST_F(ManualTest, ALobbyEnteredForTheManualOpensIt) {
    // Set before the lobby is made, since the lobby acts on it as it is entered; no button is
    // touched afterwards.
    gameData().setGameDisplayerLayerEnumValue(GameDisplayerLayerEnum::Manual);
    enter();
    EXPECT_TRUE(waitUntil([this] { return find<GameManualLayer>() != nullptr; }));
}

// The sparks round the locked heroes, on every other frame, and those of the rage cards, on every
// frame: the desk and the frame below each gallery are kept as one picture that the gallery is
// drawn over, every frame as the scene drawn whole.
TEST_F(ManualTest, TheSparksOfEitherTabAreDrawnOverAPictureOfTheStillDeskBelow) {
    constexpr engine::Size kPixels{512, 384};
    enter();
    openManual();
    // The first entry drags the heroes' gallery to its locked heroes, the second changes to the
    // cards. The order matters: the drags are meant for the hero tab, which is the one the manual
    // opens with.
    const std::function<void()> showTabs[] = {[this] {
                                                  for (int drags = 0; drags < 2; ++drags) {
                                                      drag({500, 200}, {500, 700}, 0.5F);
                                                  }
                                              },
                                              [this] { manual()->initCardsButtonInterface(); }};
    for (const auto& showTab : showTabs) {
        showTab();
        wait(1);
        const engine::Texture* desk = findByPicture("ui_bg_manual_desktop.png")->getTexture();
        const engine::Texture* frame = findByPicture("ui_background_manual.png")->getTexture();
        expectEightFramesAsDrawnWhole(kPixels, 1, [&](const engine::AreaTally& drawn) {
            // Where the heroes' shimmer holds its pose, nothing is drawn at all.
            EXPECT_TRUE(drawn.laid > 0 || drawn.byPart.empty());
            // Areas are summed by texture. A sum of zero means that neither the desk nor the frame
            // was drawn again in this frame, so both came from the kept picture.
            EXPECT_EQ(areaDrawnWith(drawn, desk) + areaDrawnWith(drawn, frame), 0);
        });
    }
}

// The shimmer round each hero that cannot be bought, and the glow rising in its frame, hold their
// poses two frames, all tiles on the same frames: the locked heroes' gallery at rest draws on every
// other frame only.
TEST_F(ManualTest, TheLockedHeroesShimmerOnEveryOtherFrame) {
    constexpr engine::Size kPixels{512, 384};
    enter();
    openManual();
    for (int drags = 0; drags < 2; ++drags) {
        drag({500, 200}, {500, 700}, 0.5F);
    }
    wait(1);
    // Two frames are drawn without being counted, so the eight below leave out the first drawing
    // after the scroll.
    stepAndTally(kPixels);
    stepAndTally(kPixels);
    std::vector<double> drawn;
    for (int frame = 0; frame < 8; ++frame) {
        drawn.push_back(areaDrawn(stepAndTally(kPixels)));
    }
    const double most = std::ranges::max(drawn);
    EXPECT_GT(most, winWidth() * winHeight() / 4) << "the shimmer moves";
    // Poses held for two frames leave four drawing frames in eight. Half the largest area parts
    // the two kinds, so the drawing frames need not be equal: if the largest is 600,000, each
    // frame above 300,000 counts.
    EXPECT_EQ(std::ranges::count_if(drawn, [most](double area) { return area > most / 2; }), 4);
}

TEST_F(ManualTest, BuysHeroesSkinsAndTalentsByTouchAndTheServerAgrees) {
    enter();
    openManual();
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Manual);

    openHero(kHeroForGold);
    buyHero(ConfirmBuylayer::kGoldButtonTag);
    EXPECT_TRUE(hero(kHeroForGold).getHeroBoughtStatus());
    EXPECT_EQ(playerInfo().getGold(), 10'000 - 600);
    EXPECT_EQ(playerInfo().getPlayerLordShipNumber(), 60);

    // The arrow goes from hero 5 to hero 6 within the open page. The assertion after it ends the
    // test before the wrong hero could be bought.
    touch(page()->getChildByTag(Page::kRightArrowTag));
    ASSERT_EQ(page()->heroId(), kNextHero);
    buyHero(ConfirmBuylayer::kBuyButtonTag);
    EXPECT_TRUE(hero(kNextHero).getHeroBoughtStatus());
    EXPECT_EQ(playerInfo().getDiamond(), 500 - 30);
    expectTheServerToAgree();

    // A skin, which is in use once bought, then the first skin chosen again.
    for (const std::uint16_t shown : {5, 4, 3, 2}) {
        // One hero at each touch, from 6 down to 2, whose skin is bought next.
        touch(page()->getChildByTag(Page::kLeftArrowTag));
        ASSERT_EQ(page()->heroId(), shown);
    }
    touch(page()->getHeroSkinBtnSprite());
    // Gives the picture inside the tile, which is what gets touched, and null when the page has no
    // such tile, so that touch reports it.
    const auto tileOf = [this](std::uint16_t skin) {
        const auto& tiles = page()->skinTiles();
        const auto found =
            std::ranges::find_if(tiles, [skin](const WeakRef<HeroCardSkinSprite>& tile) {
                return tile->getHeroCardSkinInfo()->getHeroSkinID() == skin;
            });
        return found != tiles.end() ? found->get()->picture() : nullptr;
    };
    touch(tileOf(kBoughtSkin));
    // The info box shows the offer of the tile just touched, so the button is searched there. This
    // picture belongs to a price in gold; an offer in diamonds has ui_button_buyskin_normal.png,
    // for skins and talents alike.
    touch(findByPicture("ui_button_buytalent_normal.png", page()->infoBox()));
    wait(1);
    EXPECT_EQ(hero(kOwnedHero).getHeroDefaultSkinID(), kBoughtSkin);
    EXPECT_EQ(playerInfo().getGold(), 10'000 - 600 - 1'500);
    touch(skinTile(kFirstSkin)->picture());
    // The first skin need not be bought, so the box offers to use it. That this is free shows in
    // the gold checked after the rage step: 10,000 - 600 - 1,500 - 400 leaves 7,500.
    touch(findByPicture("ui_button_useskin_normal.png", page()->infoBox()));
    wait(1);
    EXPECT_EQ(hero(kOwnedHero).getHeroDefaultSkinID(), kFirstSkin);

    // The first rage step.
    touch(page()->tabButton(Tab::Talents));
    touch(talentNode(HERO_LEVEL_UNLOCK_RAGE_VALUE));
    touch(findByPicture("ui_button_buytalent_normal.png", page()->infoBox()));
    wait(1);
    // A hero's talents are kept as one packed value, so it is unpacked before the count of rage
    // steps can be read.
    EXPECT_EQ(HeroTalents::unpack(hero(kOwnedHero).getCurrentHeroBasePropertyInfo()).rageSteps, 1);
    EXPECT_EQ(playerInfo().getGold(), 10'000 - 600 - 1'500 - 400);
    expectTheServerToAgree();
}

TEST_F(ManualTest, BrowsesTheCardsAndEveryRulePage) {
    enter();
    openManual();
    touch(manual()->tab(GameManualLayer::TabKind::Cards));
    wait(0.5F);
    ASSERT_NE(manual()->getGeneralCardImageContentLayer(), nullptr);
    // The manual holds one gallery at a time: opening the cards takes the heroes' away, and its
    // getter then gives null.
    EXPECT_EQ(manual()->getHeroCardImageContentLayer(), nullptr);
    const auto& tiles = manual()->getGeneralCardImageContentLayer()->tiles();
    // Cards of type 0 are in the table but get no tile, so they are left out of the expected
    // count.
    const auto inDeck = [](const GeneralCardInfo* card) { return card->getGeneralCardtype() != 0; };
    EXPECT_EQ(tiles.size(),
              std::ranges::count_if(gameData().cards().getAllGeneralCardDetailInfo(), inDeck))
        << "the card tab holds every kind of the deck";
    const float height = manual()->getGeneralCardImageContentLayer()->getContentSize().height;
    for (const WeakRef<GeneralCardSprite>& tile : tiles) {
        // Each box must lie wholly within the height of the layer: a tile reaching from -5 to 95
        // would fail at the lower edge.
        const Rect box = tile->getBoundingBox();
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxY(), height);
    }
    // The second tile is used because a selection that merely fell on the first would pass
    // unnoticed.
    touch(tiles.at(1).get());
    ASSERT_NE(manual()->getCurrentGeneralCardSprite(), nullptr);
    EXPECT_EQ(manual()->getCurrentGeneralCardSprite(), tiles.at(1).get());
    EXPECT_TRUE(tiles.at(1)->isHighlighted());
    EXPECT_FALSE(tiles.at(0)->isHighlighted());

    touch(manual()->rulesButton());
    wait(1);
    GameMenualRuleSubmenuLayer* rules = find<GameMenualRuleSubmenuLayer>();
    ASSERT_NE(rules, nullptr);
    using RulePage = GameMenualRuleSubmenuLayer::Page;
    for (const RulePage shown :
         {RulePage::Goal, RulePage::Preparation, RulePage::Play, RulePage::Videos}) {
        touch(rules->pageButton(shown));
        EXPECT_EQ(rules->shownPage(), shown);
        Node* view = rules->getGameManualRuleDisplaylayerObject();
        ASSERT_NE(view, nullptr);
        // The three written pages must each hold at least four labels. The page of videos is only
        // checked for having a view.
        if (shown != RulePage::Videos) {
            EXPECT_GT(findAll<ExLabelBMFont>(view).size(), 3U);
        }
    }
    touch(rules->closeButton());
    wait(0.5F);
    EXPECT_EQ(find<GameMenualRuleSubmenuLayer>(), nullptr);

    touch(manual()->returnButton());
    wait(1.5F);
    EXPECT_EQ(manual(), nullptr);
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

// The page's frame leaves the window's head and foot to its dimming alone.
TEST_F(ManualTest, WhatStandsBeyondAHerosPageStaysHiddenWhileItIsOpen) {
    enter();
    openManual();
    // These pointers are used again after the page has opened and closed, so the manual has to
    // hide and show the same nodes and not build new ones.
    const std::vector<Node*> beyond{manual()->rulesButton(),
                                    manual()->tab(GameManualLayer::TabKind::Hero),
                                    manual()->tab(GameManualLayer::TabKind::Cards),
                                    findByPicture("ui_bg_manual_currency.png", manual())};
    for (const Node* node : beyond) {
        ASSERT_NE(node, nullptr);
        // Without this, a node that was hidden from the start would pass the check made under the
        // open page.
        ASSERT_TRUE(node->isVisible());
    }
    openHero(kOwnedHero);
    for (std::size_t index = 0; index < beyond.size(); ++index) {
        EXPECT_FALSE(beyond[index]->isVisible()) << index;
    }
    closePage();
    for (std::size_t index = 0; index < beyond.size(); ++index) {
        EXPECT_TRUE(beyond[index]->isVisible()) << index;
    }
}

TEST_F(ManualTest, PaysInDiamondsForSkinsAndTalentsToo) {
    // Hero 2's gold frame asks for level 30, which the usual level 12 does not reach.
    enter(30);
    openManual();
    openHero(kDiamondSkinHero);
    touch(page()->getHeroSkinBtnSprite());
    touch(skinTile(kDiamondSkin)->picture());
    touch(findByPicture("ui_button_buyskin_normal.png", page()->infoBox()));
    wait(1);
    EXPECT_EQ(hero(kDiamondSkinHero).getHeroDefaultSkinID(), kDiamondSkin);
    EXPECT_FALSE(skinTile(kDiamondSkin)->isLocked());
    closePage();

    openHero(kOwnedHero);
    // A page just opened has its talent nodes ready, so no tab is touched first.
    touch(talentNode(HERO_LEVEL_UNLOCK_BASE_ABILITY));
    touch(findByPicture("ui_button_buyskin_normal.png", page()->infoBox()));
    wait(1);
    EXPECT_TRUE(
        HeroTalents::unpack(hero(kOwnedHero).getCurrentHeroBasePropertyInfo()).specialFrame);
    // The skin's 150 and the frame's 200 leave 150 of the 500 diamonds.
    EXPECT_EQ(playerInfo().getDiamond(), 500 - 150 - 200);
    EXPECT_EQ(playerInfo().getPlayerLordShipNumber(), 20);
    expectTheServerToAgree();
}

TEST_F(ManualTest, ARefusedTalentChangesNothing) {
    enter();
    openManual();
    openHero(kOwnedHero);
    touch(talentNode(HERO_LEVEL_UNLOCK_RAGE_VALUE));
    // The refusal is arranged for this type of request alone, and before the touch that sends it.
    server().arrange(ClientSendBuySpecifiedHeroPropertyInfoRequest::kType, server::Mishap::Refuse);
    touch(findByPicture("ui_button_buytalent_normal.png", page()->infoBox()));
    answerPrompt(ErrorId::kDataOutOfStep);
    wait(1);
    // Neither the step nor its price of 400 gold may remain on the client once the server has
    // refused.
    EXPECT_EQ(HeroTalents::unpack(hero(kOwnedHero).getCurrentHeroBasePropertyInfo()).rageSteps, 0);
    EXPECT_EQ(playerInfo().getGold(), 10'000);
    expectTheServerToAgree();
}

TEST_F(ManualTest, HeroLevelNewsReachesEveryHeroRecord) {
    enter();
    ArrayList<GameSingleHeroGotExpInfo> news;
    // Both levels differ from those set by enter, 12 to 14 and 15 to 16, so records that were
    // never updated cannot pass.
    news.add(
        {.heroID = kOwnedHero, .levelAfter = 14, .experienceAfter = 30, .maxExperienceAfter = 900});
    news.add({.heroID = kDiamondSkinHero,
              .levelAfter = 16,
              .experienceAfter = 5,
              .maxExperienceAfter = 950});
    // The news is pushed without any request from the client. It names two heroes, so handling the
    // first alone would fail.
    server().push(1, ServerSendClientHeroLevelUpInfoResponse(news));
    wait(0.5F);
    for (const GameSingleHeroGotExpInfo& each : news) {
        const HeroCardInfo& record = hero(each.heroID);
        EXPECT_EQ(record.getCurrentHeroPracticeLevel(), each.levelAfter);
        EXPECT_EQ(record.getCurrentHeroPracticeExperience(), each.experienceAfter);
        EXPECT_EQ(record.getCurrentHeroPracticeMaxExperience(), each.maxExperienceAfter);
    }
}

TEST_F(ManualTest, PagingWrapsAroundTheShownHeroesAndTheFreeHeroLeavesTheManual) {
    enter();
    openManual();
    const auto& tiles = manual()->getHeroCardImageContentLayer()->getCardSpriteArray();
    // Taken from the gallery and not written as a number, so the test follows whichever heroes are
    // shown.
    const std::uint16_t last = tiles.back()->getHeroCardID();
    EXPECT_TRUE(std::ranges::all_of(tiles, [](const WeakRef<ManualSceneHeroCardSprite>& tile) {
        return isShownInGallery(*tile->getHeroCardInfo());
    }));
    openHero(1);
    // Hero 1 stands first, so a step to the left must come out at the last tile, and the step to
    // the right must lead back to him.
    touch(page()->getChildByTag(Page::kLeftArrowTag));
    EXPECT_EQ(page()->heroId(), last);
    touch(page()->getChildByTag(Page::kRightArrowTag));
    ASSERT_EQ(page()->heroId(), 1);

    // The first hero has no price: he is won in the story, and the manual makes way for it.
    touch(findByPicture("ui_button_manual_herobuy.png", page()));
    EXPECT_EQ(find<ConfirmBuylayer>(), nullptr);
    wait(1.5F);
    EXPECT_EQ(manual(), nullptr);
    EXPECT_FALSE(hero(1).getHeroBoughtStatus());
    expectTheServerToAgree();
}

// The card tab takes the hero tiles away; an exchange made from it must not reach the one that was
// touched last.
TEST_F(ManualTest, AnExchangeFromTheCardTabReachesNoHeroTile) {
    enter();
    openManual();
    EXPECT_NE(manual()->getCurrentHeroCardSprite(), nullptr);
    touch(manual()->tab(GameManualLayer::TabKind::Cards));
    wait(0.5F);
    EXPECT_EQ(manual()->getCurrentHeroCardSprite(), nullptr);
    touch(findByTag(GameCurrencySprite::kGoldButtonTag, manual()));
    // The first item on offer costs 30 diamonds, which leaves 470 on the client and on the server.
    touch(findAll<ShopCurrencyConvertItemSprite>().at(0)->getBuyBtnSprite());
    wait(1);
    EXPECT_EQ(playerInfo().getDiamond(), 500 - 30);
    EXPECT_EQ(account().diamonds, 500 - 30);
    // A tap near the window's left edge leaves the exchange, so that the tab can be touched again.
    tap({6, 384});
    wait(0.6F);
    touch(manual()->tab(GameManualLayer::TabKind::Hero));
    EXPECT_NE(manual()->getCurrentHeroCardSprite(), nullptr);
}

// A reply that comes after its page was closed changes no screen, and leaves the records whole.
TEST_F(ManualTest, APurchaseAnsweredAfterItsPageClosedChangesNoScreen) {
    enter();
    openManual();
    openHero(kHeroForGold);
    server().arrange(BuyProductRequest::kType, server::Mishap::DelayReply);
    buyHero(ConfirmBuylayer::kGoldButtonTag);
    // Eleven seconds without the reply are enough for the client to give up and show the prompt
    // answered next.
    wait(11);
    answerPrompt(ErrorId::kNotConnected, false);
    closePage();
    ASSERT_EQ(page(), nullptr);
    server().releaseDelayedReplies();
    wait(1.5F);
    EXPECT_EQ(page(), nullptr);
    ASSERT_NE(manual(), nullptr);
    // Either outcome is accepted as long as hero and gold agree: 9,400 gold with the hero bought,
    // or 10,000 without.
    const bool bought = hero(kHeroForGold).getHeroBoughtStatus();
    EXPECT_EQ(playerInfo().getGold(), bought ? 10'000 - 600 : 10'000);
    // The manual must still answer a touch and close after the late reply.
    touch(manual()->returnButton());
    wait(1.5F);
    EXPECT_EQ(manual(), nullptr);
}

} // namespace
} // namespace grumbleton
