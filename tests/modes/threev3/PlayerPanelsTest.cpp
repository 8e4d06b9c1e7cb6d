/*
 * Starts a whole 3v3 fight at several window widths and compares the world rectangles of the
 * panels' pictures with those of the seats. The fixture passes the width on to GameTest, and
 * fight() creates the scene, gets past loading and returns it once the table stands. The test then
 * gathers the panels' pictures once and uses that list for overlap, window edges and letter size.
 */
#include "app/loading/LoadingLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/TableFrame.h"
#include "data/PlayerInfo.h"
#include "modes/threev3/Asynchronous3V3GameScene.h"
#include "support/GameTest.h"

// The two players' panels over a 3v3 fight leave every seat in sight, from 4:3 to 16:9.

namespace grumbleton {
namespace {

// Slots run from 1 to 3 and the ids follow first, so team(0) holds heroes 1 to 3 and team(6) holds
// 7 to 9: the two sides share no hero.
ArrayList<Game3V3ModeSingleHeroInfo> team(std::uint16_t first) {
    ArrayList<Game3V3ModeSingleHeroInfo> heroes;
    for (std::uint8_t slot = 1; slot <= 3; ++slot) {
        heroes.add({.heroID = static_cast<std::uint16_t>(first + slot), .level = 20, .slot = slot});
    }
    return heroes;
}

class PlayerPanelsTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    PlayerPanelsTest() : GameTest({.width = GetParam()}) {}

    Asynchronous3V3GameScene* fight() {
        playerInfo().setNickName("Barnaby Mudboots");
        const Game3V3ModeSelfPlayerInfo own{.lineUp = team(0)};
        const Game3V3ModeCounterpartPlayerInfo opponent{
            .nickName = "Hesper Flint", .portraitID = 2, .lineUp = team(6)};
        auto* scene = runScene(Asynchronous3V3GameScene::create(own, opponent));
        // The tap has to come after the loading layer has appeared, and the deck's picture tells
        // that the table is up. A wait that runs out records a failure but still lets the function
        // return the scene.
        EXPECT_TRUE(waitUntil([this] { return find<LoadingLayer>() != nullptr; }, 30));
        wait(2);
        tap(winCenter());
        EXPECT_TRUE(waitUntil([this] { return findByPicture("gameui_deck.png") != nullptr; }, 30));
        wait(2);
        return scene;
    }
};

TEST_P(PlayerPanelsTest, NoSeatLiesUnderThePlayersPanels) {
    Asynchronous3V3GameScene* scene = fight();
    std::vector<const Node*> panelParts;
    for (const char* picture :
         {"ui_3v3_information_background_01.png", "ui_3v3_information_background_02.png",
          "ui_3v3_information_vs.png"}) {
        Sprite* part = findByPicture(picture);
        ASSERT_NE(part, nullptr) << picture;
        panelParts.push_back(part);
    }
    // Both portrait frames use the same picture name, so they are collected from all sprites; with
    // the three pictures above they make the five counted below. Without that count, a missing
    // frame would let the loops pass while checking less.
    for (const Sprite* sprite : findAll<Sprite>()) {
        if (sprite->getPictureName() == "ui_mainmenu_portrait_frame.png") {
            panelParts.push_back(sprite);
        }
    }
    ASSERT_EQ(panelParts.size(), 5U);
    for (const HeroLayer* seat : scene->getGameLayer()->frame().getPanels()) {
        const Rect seatBox = seat->seatBox();
        for (const Node* part : panelParts) {
            EXPECT_FALSE(part->getWorldBoundingBox().intersects(seatBox))
                << "seat " << seat->getSeat() << " under "
                << static_cast<const Sprite*>(part)->getPictureName();
        }
    }
    for (const Node* part : panelParts) {
        const Rect box = part->getWorldBoundingBox();
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), winWidth());
    }
    // The two backgrounds were added first, so indexes 0 and 1 are the panels that hold the names.
    for (int panel = 0; panel < 2; ++panel) {
        for (const LabelTTF* name : findAll<LabelTTF>(const_cast<Node*>(panelParts[panel]))) {
            // Two local points one unit apart give the label's scale in the world, its parents'
            // scales included: a font size of 20 drawn at half size counts as 10 and just passes.
            const float em = name->getFontSize() * (name->convertToWorldSpace({0, 1}).y -
                                                    name->convertToWorldSpace({0, 0}).y);
            EXPECT_GE(em, 10) << name->getString() << " reads";
        }
    }
    const Sprite* opponent = findByPicture("ui_3v3_information_background_01.png");
    // Of the suite's widths only 1366 gets here, where the panel's x is 1366 - 150 = 1216; 1024
    // and 1229 are held to the checks above alone.
    if (GetParam() >= 1366) {
        EXPECT_EQ(opponent->getPosition(), Point(winWidth() - 150, 660)) << "where there is room";
        EXPECT_EQ(opponent->getScale(), 1.5F);
        EXPECT_EQ(findByPicture("ui_3v3_information_background_02.png")->getPosition(),
                  Point(winWidth() - 150, 571));
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, PlayerPanelsTest, testing::Values(1024, 1229, 1366));

} // namespace
} // namespace grumbleton
