/*
 * Tests the profile panel and the pages it shares with the rankings: choosing a portrait, turning
 * the career pages, the layout of the multiplayer tables, and closing. The panel only reports what
 * the player wants, so each test plays the part of its owner through delegates and then tells the
 * panel how the request ended. The medal pages are made by a factory kept in ProfileViews, which
 * is shared by the whole program and is therefore reset after each test. Layout is checked by
 * comparing the boxes of sprites found by picture name.
 */
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "foundation/Build.h"
#include "foundation/scroll/PageScrollView.h"
#include "model/RankingRecords.h"
#include "support/GameTest.h"
#include "widgets/profile/GamePlayerInfoCommonLayer.h"
#include "widgets/profile/PlayerGameInfoCommonSprite.h"
#include "widgets/profile/PlayerInfoPanel.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;

// The least that a medal page can be: it ignores the medals it is handed and exists to be found by
// its type.
class SampleMedalPages : public MedalPages {
public:
    CREATABLE(SampleMedalPages);
    void showPlayerAlreadyGotMedal(const MedalList&) override {}
};

class ProfileTest : public GameTest {
protected:
    // A factory set by one test would otherwise reach the tests that run after it.
    ~ProfileTest() override { ProfileViews::shared() = {}; }

    PlayerInfoPanel* openPanel() {
        return add(PlayerInfoPanel::create(
            playerInfo(), gameData().portraits().getAllPortraitInfoObject(), 0, 0));
    }

    /// The id of the portrait that has the selection frame.
    int highlighted() {
        // The frame is a child of the portrait it surrounds, and a portrait's tag is its id. The
        // picker must therefore be open when this is called.
        return findByPicture("ui_frame_portrait_select.png")->getParent()->getTag();
    }
    Node* portrait(int id) { return findByTag<PlayerPortraitSprite>(id); }
};

TEST_F(ProfileTest, APortraitIsChosenByATapAndKeptOnlyWhenTheServerAgrees) {
    std::vector<int> chosen;
    PlayerInfoPanel* panel = openPanel();
    panel->registClickPortraitEndShowLayerDelegate(
        [&](Node* sprite) { chosen.push_back(sprite->getTag()); });
    tapText("Portrait");
    PlayerImageSelectLayer* picker = panel->getPlayerImageSelectLayer();

    tap(portrait(1)); // the current one
    tap(portrait(9)); // locked
    // A press that moves 12 points before it is let go is a drag of the list and chooses nothing.
    drag(centerOf(portrait(4)), centerOf(portrait(4)) + Point{0, 12});
    tap(portrait(2));
    // Neither the current portrait, nor the locked one, nor the drag may have been reported.
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(highlighted(), 2);

    // A press on another portrait, while the answer is awaited, does not change the pick.
    tap(portrait(9));
    // Success makes 2 the portrait to fall back on. The pick of 3 then fails, and the frame has to
    // return from 3 to 2.
    picker->replaceCurrentSettedPortraitWhenSetPortraitSucceed();
    tap(portrait(3));
    picker->setPreviousSettedPortraitHightLightWhenSetPortraitFail();
    EXPECT_EQ(highlighted(), 2);
}

TEST_F(ProfileTest, ALockedPortraitExplainsItselfWhileHeld) {
    PlayerInfoPanel* panel = openPanel();
    // The panel only says that a tip is wanted; its owner supplies the text.
    panel->registClickPortraitTipShowShowLayerDelegate([&] {
        panel->getPlayerImageSelectLayer()->showCurrentClockPortraitTipOnPlayerImageSelectLayer(
            "How");
    });
    tapText("Portrait");
    press(centerOf(portrait(9)));
    EXPECT_TRUE(findByText("How"));
    release();
    EXPECT_FALSE(findByText("How"));
}

TEST_F(ProfileTest, TheArrowsTurnThroughEmptyCareerPages) {
    openPanel();
    // The first page has no arrow back and the last none forward, so two turns cover all three
    // pages.
    EXPECT_FALSE(findByPicture("ui_button_previous_normal.png"));
    for (int page = 1; page <= 2; ++page) {
        tap(findByPicture("ui_button_next_normal.png"));
        wait(1);
        EXPECT_EQ(find<PageScrollView>()->getCurrentPage(), page);
    }
    EXPECT_FALSE(findByPicture("ui_button_next_normal.png"));
    // With no games played the share of wins must still read as a number.
    EXPECT_TRUE(findByText("0.0%"));
    EXPECT_FALSE(findByText("Medals"));
}

// The multiplayer page's two tables frame their rows and the bars of all wins and escapes under
// them, the lowest with as wide a margin as the bars' ends keep from the sides.
TEST_F(ProfileTest, TheMultiplayerTablesHoldTheirLastBarWithTheMarginOfTheirSides) {
    add(PlayerGameInfoCommonSprite::create("Career", 0.95F, 1, -9), winCenter())
        ->createPVPMultiModeGamePlayerInfoSprite({});
    std::vector<Rect> tables;
    std::vector<Rect> bars;
    for (const Sprite* sprite : findAll<Sprite>()) {
        const std::string& name = sprite->getPictureName();
        if (name == "ui_profile_table.png") {
            tables.push_back(sprite->getWorldBoundingBox());
        } else if (name == "ui_profile_tube_bg.png" || name == "ui_profile_tube_bg01.png") {
            bars.push_back(sprite->getWorldBoundingBox());
        }
    }
    // The exact counts make sure that the pictures were found at all; with empty lists the loop
    // below would check nothing.
    ASSERT_EQ(tables.size(), 2U);
    ASSERT_EQ(bars.size(), 12U);
    for (const Rect& bar : bars) {
        // A bar belongs to the table that contains its centre. Asking for the whole bar would find
        // no table for one that sticks out, and the margins could not be compared.
        const auto table = std::ranges::find_if(
            tables, [&](const Rect& frame) { return frame.contains(bar.center()); });
        ASSERT_NE(table, tables.end());
        // The left margin is the measure, with 1 point allowed for rounding: at 12 points on the
        // side, 11 below are enough. Higher bars pass easily, so the lowest need not be singled
        // out.
        EXPECT_GE(bar.minY() - table->minY(), bar.minX() - table->minX() - 1) << bar.center().y;
        EXPECT_LE(bar.maxY(), table->maxY());
    }
}

// The small plates over a career's two standings, all time and this season, hold their words
// at most of their size in every language: a long wording shrinks to letters too small to read.
TEST_F(ProfileTest, TheStandingsCaptionsKeepMostOfTheirSize) {
    for (const char* language : {"en", "de", "fra", "es", "it", "ned", "ru", "ch"}) {
        switchLanguage(language);
        auto* page = add(PlayerGameInfoCommonSprite::create("Career", 0.95F, 1, -9), winCenter());
        page->createPVPMultiModeGamePlayerInfoSprite({});
        // These are the places of the two captions in the language's list of texts.
        for (const int text : {37, 38}) {
            const std::string& caption =
                languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[text];
            const auto* words = dynamic_cast<const Label*>(findByText(caption, page));
            ASSERT_NE(words, nullptr) << language << ' ' << caption;
            // The same words are set in a label that nothing has shrunk, to compare widths. If
            // that is 200 wide, the caption on the plate must be at least 170.
            auto* whole = ExLabelBMFont::create(caption, kFontBody);
            whole->setScale(0.8F);
            EXPECT_GE(words->getDrawnSize().width, 0.85F * whole->getDrawnSize().width)
                << language << ' ' << caption;
        }
        page->removeFromParent();
    }
}

TEST_F(ProfileTest, ATouchOutsideClosesThePanelOnce) {
    int closings = 0;
    PlayerInfoPanel* panel = openPanel();
    // The panel does not close by itself on an outside touch. It calls this delegate, which is
    // tied here to its own closing animation.
    panel->registerPlayerInfoPanelLayerCloseBtnClickedEndEventDelegate(
        {panel, &PlayerInfoPanel::playAnimiateWhenCloseCurrentLayer});
    panel->setOnGone([&] { ++closings; });
    wait(1);
    // The name stands on the panel, so this tap is not outside and must leave it open.
    tap(findByText("Ragna"));
    wait(1);
    ASSERT_TRUE(find<PlayerInfoPanel>());
    tap(Point{20, 400});
    tap(Point{20, 400});
    wait(1);
    EXPECT_FALSE(find<PlayerInfoPanel>());
    EXPECT_EQ(closings, 1);
}

TEST_F(ProfileTest, ARankedPlayersPageOpensOnWhatTheRankingIsAbout) {
    ProfileViews::shared().medalPages = [](const std::string&, const NodeCallback&, int) {
        return SampleMedalPages::create();
    };
    const auto open = [&](RankBoardKind kind) {
        // The scene is emptied first, so that a search cannot find something of the layer opened
        // before.
        scene()->removeAllChildren();
        add(GamePlayerInfoCommonLayer::create(
            RankSinglePlayerInfoFromServer{
                .rankPlayerID = 1, .rankPortraitID = 5, .rankKind = kind},
            RankModeSinglePlayerDetailInfo{}, GamePlayerInfoCommonLayer::Options{.startPage = 2}));
    };
    open(RankBoardKind::Lordship);
    EXPECT_TRUE(find<SampleMedalPages>());
    EXPECT_TRUE(findByPicture("ui_portrait_01.png")) << "the local player's current portrait";

    open(RankBoardKind::PVP);
    find<PageScrollView>()->scrollToNextPage();
    // After a look at the medals, the career must stand at page 1 again.
    tapText("Medals");
    tapText("Career");
    EXPECT_EQ(find<PageScrollView>()->getCurrentPage(), 1);
}

} // namespace
} // namespace grumbleton
