/*
 * Builds the whole result scene in one go and starts its animations together, so the order seen on
 * screen comes from their delays and not from the order of the calls. The lives stored in the
 * profile are read first, and the hearts are drawn from them. A loss then empties one heart and
 * writes the server's count back to the profile.
 */
#include "modes/pvp/GamePVP1V1RankModeResultLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/effects/MotionActions.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/results/ResultBoard.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr float kFadeSeconds = 0.16F;
constexpr float kHeartXs[] = {240, 381, 517};
// The result value that counts as a win; any other is shown as a defeat.
constexpr std::uint8_t kWon = 1;
constexpr std::size_t kCloudText = 11;
constexpr int kFrontZ = 15;
/// The title, the lives and the role stand over the won view's turning rays.
constexpr int kOverRaysZ = 1;
/// The hero and the ring at scale 1, in points; the pictures are drawn larger.
constexpr float kHeroHeight = 120;
constexpr float kRingWidth = 130;

const char* heartPicture(bool full) {
    return full ? "ui_1v1rank_hp_2.png" : "ui_1v1rank_hp_0.png";
}

/// Grows in after the role's wait: to 1.2 while fading in, then to 1.
Action growIn() {
    // Lasts 0.16 + 0.24 + 0.08 = 0.48 seconds. The title and the loss of a heart wait just as
    // long, so they begin as this ends.
    return sequence(delay(0.16F), spawn(scaleTo(0.24F, 1.2F), fadeIn(0.24F)), scaleTo(0.08F, 1));
}

} // namespace

GamePVP1V1RankModeResultLayer::GamePVP1V1RankModeResultLayer(
    ServerPVP1V1RankModeGameOverInfo result, std::uint16_t playerID)
    : DialogLayer(kPopupPriority), result_(std::move(result)), playerID_(playerID) {}

// The button is made in onInitDialog, so this must not be called before that has run.
void GamePVP1V1RankModeResultLayer::registTouchEventListener(NodeCallback click) {
    returnButton_->setOnClick(std::move(click));
}

bool GamePVP1V1RankModeResultLayer::onInitDialog() {
    const bool won = result_.result == kWon;
    playSound(won ? sounds::kVictory : sounds::kDefeated);
    const GameRoomPlayerInfo seat =
        gameData().getGameRoomAllPlayerInfoObjectPtr()->getSingleGameRoomPlayerInfoByPlayerID(
            playerID_);
    // Read before initLoseUI overwrites the record: the hearts show the old count, so that one of
    // them can be seen to go.
    storedLives_ = playerInfo().getServerPVP1V1RankModeCurrentLatestInfo().lives;
    addCommonParts(won, seat.role);
    if (won) {
        initWinUI(seat.heroID);
    } else {
        initLoseUI(seat.heroID);
    }
    return true;
}

void GamePVP1V1RankModeResultLayer::addCommonParts(bool won, GameRole role) {
    const Point centre = winCenter();
    addChild(ColorLayer::create(Rgba{kBlack, 150}));
    Sprite* panel = addSprite(this, "ui_background_Scoreboard.png", centre, {.scale = 2});
    panel->setOpacity(0);
    panel->runAction(fadeIn(kFadeSeconds));
    addFloodlights(this, won, centre.y, kFadeSeconds);

    Sprite* badge = addSprite(this, getRoleSpriteFrameNameAsRole(role), centre + Point{290, 245},
                              {.scale = won ? 0.2F : 0, .z = kOverRaysZ});
    badge->setOpacity(0);
    badge->runAction(growIn());

    Sprite* title = addSprite(this, resultTitlePicture(won), centre + Point{0, 250},
                              {.scale = 3, .z = kOverRaysZ});
    title->setOpacity(0);
    title->runAction(
        sequence(delay(0.48F), spawn(scaleTo(0.2F, 0.8F), fadeIn(0.2F)), scaleTo(0.06F, 1)));

    Sprite* bar = addSprite(this, "ui_background_Scoreboard_Reward.png", centre + Point{0, 120},
                            {.scale = 0.2F, .z = kOverRaysZ});
    bar->setCascadeOpacityEnabled(true);
    bar->setOpacity(0);
    bar->runAction(growIn());
    const float heartY = bar->getContentSize().height / 2 + 35;
    // Hearts empty from the left. With 2 lives stored, the tests 2 >= 3, 2 >= 2 and 2 >= 1 give
    // one empty heart and then two full ones. The order of hearts_ matters, because initLoseUI
    // finds a heart by its index.
    for (int i = 0; i < kHearts; ++i) {
        const int k = kHearts - i; // 3, 2, 1 from the left
        hearts_.emplace_back(addSprite(bar, heartPicture(storedLives_ >= k), {kHeartXs[i], heartY},
                                       {.scale = 1.2F}));
    }

    // The bed stays at scale 0 until its wait is over, then jumps to 4 and shrinks. The button and
    // its caption are its children and take its scale. On a win it has to stand in front of the
    // hero, which is at z 2.
    Sprite* bed = addSprite(this, "ui_button_Scoreboard_bg.png", centre - Point{0, 255},
                            {.scale = 0, .z = won ? kFrontZ : 0});
    returnButton_ = addNode(bed,
                            ZoomInOutButtonSprite::create("ui_button_Scoreboard_return.png",
                                                          getButtonPriority(), true, false),
                            bed->getContentCenter());
    addSprite(bed, "ui_txt_return_ch.png", bed->getContentCenter() - Point{0, 50});
    bed->runAction(sequence(delay(kReturnWait), scaleTo(0, 4), scaleTo(0.16F, 0.9F),
                            scaleTo(0.08F, 1.15F), scaleTo(0.08F, 1.1F)));
}

void GamePVP1V1RankModeResultLayer::initWinUI(std::uint16_t heroID) {
    const Point centre = winCenter();
    addSprite(this, "ui_background_Scoreboard_heronameandmode.png", centre + Point{409, 230})
        ->setOpacity(0);
    addVictoryRays(this, centre + Point{0, 200})->runAction(sequence(delay(0.48F), fadeIn(0.08F)));

    Sprite* hero =
        addSprite(this, heroPicture(heroID, SkinPicture::Large), centre - Point{0, 50}, {.z = 2});
    const Size size = hero->getContentSize();
    // One picture serves both sides: a negative x scale mirrors it.
    for (const float side : {-1.0F, 1.0F}) {
        Sprite* ribbon =
            addSprite(hero, "ui_bg_Scoreboard_1v1rankwin_02.png",
                      {size.width / 2 + side * 45, size.height / 2 - 15}, {.scale = 0.6F});
        ribbon->setScaleX(0.6F * side);
    }
    // The steps are those of a picture of standard height; a larger one is brought down to it.
    const float fit = kHeroHeight / size.height;
    // A picture 240 high gives a fit of 0.5 and ends at 1.75 * 0.5 = 0.875, which is 210 points,
    // the same as a picture 120 high at 1.75.
    hero->setScale(fit);
    hero->setOpacity(0);
    hero->runAction(sequence(delay(0.74F), fadeIn(0.04F), scaleTo(0.16F, 1.7F * fit),
                             scaleTo(0.08F, 1.6F * fit), scaleTo(0.08F, 1.75F * fit)));
    // At 1.02 seconds the hero has shrunk to 1.6 and starts its last swell, so the burst comes
    // with that swell.
    runAction(sequence(delay(1.04F), call(this, [this, hero] {
                           burstParticles(this, "1v1_num.plist", hero->getPosition(), kPopupZ,
                                          2.5F);
                       })));
    for (const float side : {-1.0F, 1.0F}) {
        Sprite* bouquet = addSprite(this, "ui_Scoreboard_rpg_starburst_win.png",
                                    hero->getPosition(), {.scale = 0.2F});
        bouquet->setScaleX(0.2F * side);
        bouquet->setOpacity(0);
        const Point rest = centre + Point{side * 155, -150};
        // The x scale keeps its sign while it grows; one common scale for both axes would undo the
        // left bouquet's mirroring.
        bouquet->runAction(sequence(delay(0.74F), fadeIn(0.04F),
                                    spawn(scaleTo(0.34F, 1.5F * side, 1.5F), moveTo(0.34F, rest)),
                                    moveBy(1.5F, {side * 20, 0})));
    }
}

void GamePVP1V1RankModeResultLayer::initLoseUI(std::uint16_t heroID) {
    const Point centre = winCenter();
    const std::uint8_t livesNow = result_.livesLeft;
    // The heart that goes is the leftmost full one: with 2 lives stored, 3 - 2 = 1 is the middle
    // heart. The bounds keep the index within 0 to 2; with 0 lives it would be 3, and at() would
    // throw.
    if (storedLives_ != livesNow && storedLives_ >= 1 && storedLives_ <= kHearts) {
        Sprite* heart = hearts_.at(static_cast<std::size_t>(kHearts - storedLives_));
        heart->runAction(sequence(delay(0.48F),
                                  call(heart,
                                       [heart] {
                                           heart->setPicture(heartPicture(false));
                                           heart->setScale(2.5F);
                                           heart->setOpacity(50);
                                       }),
                                  spawn(scaleTo(0.15F, 1), fadeIn(0.15F)), scaleTo(0.08F, 1.5F),
                                  scaleTo(0.08F, 0.8F), scaleTo(0.08F, 1)));
    }
    // The record is read whole, changed in one field and put back, so its other fields survive.
    ServerPVP1V1RankModeCurrentLatestInfo run =
        playerInfo().getServerPVP1V1RankModeCurrentLatestInfo();
    run.lives = livesNow;
    playerInfo().setServerPVP1V1RankModeCurrentLatestInfo(run);

    const Point ringAt = centre + Point{-100, -190};
    // Anchored at its foot, so the ring grows and rocks about that point.
    Sprite* ring = addSprite(this, "gameui_playerregion_hoop01.png", ringAt,
                             {.scale = 0, .anchor = Point{0.5F, 0}, .z = kFrontZ});
    ring->setRotation(-10);
    // The steps are those of a ring of standard width; a larger picture is brought down to it.
    const float fit = kRingWidth / ring->getContentSize().width;
    Sprite* hero = addSprite(ring, heroPicture(heroID, SkinPicture::Large),
                             ring->getContentCenter(), {.z = 1});
    // The hero takes 0.7 of the ring's unscaled height and then inherits the ring's scale. For a
    // ring 200 high and a picture 400 high the factor is 0.35.
    hero->setScale(0.7F * ring->getContentSize().height / hero->getContentSize().height);
    ring->setCascadeOpacityEnabled(true);
    ring->setOpacity(0);
    ring->runAction(sequence(
        delay(0.74F), fadeIn(0.04F), scaleTo(0.16F, 1.6F * fit), scaleTo(0.08F, 1.3F * fit),
        scaleTo(0.08F, 1.5F * fit), scaleTo(0.08F, 1.4F * fit), call(ring, [ring, fit] {
            // The four turns add up to 0, so the rocking does not drift however long it repeats.
            // Both loops start at the end of the entrance, since the scaling one takes over at 1.4
            // * fit, where the entrance stops.
            ring->runAction(repeatForever(sequence(rotateBy(0.5F, 3), rotateBy(0.5F, -3),
                                                   rotateBy(0.5F, -3), rotateBy(0.5F, 3))));
            ring->runAction(
                repeatForever(sequence(scaleTo(1, 1.38F * fit), scaleTo(1, 1.4F * fit))));
        })));

    Sprite* sorrow = addSprite(this, "ui_bg_Scoreboard_1v1ranklose_01.png", ringAt + Point{-35, 50},
                               {.scale = 0, .z = kFrontZ});
    sorrow->setOpacity(0);
    sorrow->runAction(sequence(delay(0.74F), fadeIn(0.04F), scaleTo(0.16F, 1.6F),
                               scaleTo(0.08F, 1.3F), scaleTo(0.08F, 1.5F), scaleTo(0.08F, 1)));

    // The first star starts as the ring's entrance ends, at 1.18 seconds. The others follow 0.4
    // apart, a third of the 1.2 seconds that one orbit takes, which spreads the three evenly round
    // it.
    for (const float wait : {1.18F, 1.58F, 1.98F}) {
        addDizzyStar(wait);
    }

    Sprite* cloud = addSprite(this, "ui_Scoreboard_rpg_lose_cloud.png", centre + Point{-130, -70},
                              {.scale = 0});
    // The text is a child of the cloud and has to fade in with it, not stand there beforehand.
    cloud->setCascadeOpacityEnabled(true);
    cloud->setOpacity(0);
    addLabel(cloud,
             languageText().getGamePVP1V1RankModeLatestInfoDisplayLayerContentInfo()[kCloudText],
             {60, cloud->getContentSize().height / 2 + 10},
             {.font = kFontBody,
              .scale = 5.0F / 14,
              .color = kBlack,
              .anchor = {0, 0.5F},
              .width = 110});
    cloud->runAction(sequence(delay(1.18F), fadeIn(0.04F),
                              spawn(moveBy(0.2F, {225, 0}), scaleTo(0.2F, 2.4F)),
                              moveBy(1.5F, {5, 0})));
}

void GamePVP1V1RankModeResultLayer::addDizzyStar(float wait) {
    const Point centre = winCenter();
    Sprite* star = addSprite(this, "ui_Scoreboard_rpg_lose_fainting.png", centre + Point{-135, 60},
                             {.scale = 0});
    const _vyTuoyuanConfig orbit{centre + Point{-135, 80}, 45, 40};
    star->runAction(sequence(
        delay(wait), scaleTo(0.08F, 1), call(star, [star, orbit] {
            // Both loops last 1.2 seconds, the second being four steps of 0.3, so the star has the
            // same size each time it passes the same place.
            star->runAction(repeatForever(VyTuoyuanBy::actionWithDuration(1.2F, orbit)));
            star->runAction(repeatForever(sequence(scaleTo(0.3F, 0.6F), scaleTo(0.3F, 0.8F),
                                                   scaleTo(0.3F, 1), scaleTo(0.3F, 0.8F))));
        })));
}

} // namespace grumbleton
