/*
 * Builds the star display of a won task, and its animation plays by itself once the constructor
 * has run. The sprite pops up, two wreaths spread to the sides, and the new stars follow in turn.
 * duration_ is both the start time of the next new star and, at the end, the total that
 * getDuration gives.
 */
#include "modes/story/result/TaskStars.h"

#include "modes/story/StoryLayout.h"

namespace grumbleton {
namespace {

struct StarLook {
    const char* placeRow;
    const char* starRow;
    int z;
    int tag;
    // A star that pops in.
    int newZ;
    int newTag;
    Point rest;
    float growSeconds;
};

constexpr StarLook kStars[] = {
    {"apznixghej", "urqypgxcl", 1, 11, 5, 14, {-100, -132}, 0.18F},
    {"djtiveqzgz", "krygzwlnuw", 6, 13, 6, 16, {0, -100}, 0.18F},
    {"luwhskvulc", "dgkkohpfcy", 3, 12, 5, 15, {100, -132}, 0.16F},
};
constexpr std::size_t kMiddleStar = 1;
// A new star needs 0.18 seconds to fly out and 0.2 to settle, so it rests before the next one
// starts.
constexpr float kPopInterval = 0.5F;

} // namespace

TaskStars::TaskStars(Flags held, Flags isNew) : Sprite("ui_background_Scoreboard_Reward.png") {
    // The picture only gives the size.
    setOpacity(0);
    setScale(0.2F);
    runAction(sequence(scaleTo(0.24F, 1.2F), scaleTo(0.08F, 1)));
    addWreath("rnozqsftjt", -1);
    addWreath("amzplhgxk", 1);

    for (std::size_t star = 0; star < held.size(); ++star) {
        const StarLook& look = kStars[star];
        addRowSprite(this, look.placeRow, getContentCenter(), look.z);
        // Tested before held, because a new star is held too and would otherwise appear at once.
        // Three new stars wait 1, 1.5 and 2 seconds and leave duration_ at 2.5; with none it stays
        // 1.
        if (isNew[star]) {
            createWinStarAnimation(star, duration_);
            duration_ += kPopInterval;
        } else if (held[star]) {
            addRowSprite(this, look.starRow, getContentCenter(), look.z, look.tag);
        }
    }
}

void TaskStars::addWreath(const char* row, float side) {
    // With side -1 or 1 the wreath ends 200 points from the centre: 100 here, 95 while it grows
    // and 5 in the slow drift.
    Sprite* wreath = addSprite(this, rowPicture(row), getContentCenter() + Point{100 * side, -145},
                               {.scale = 0});
    wreath->setFlipX(side > 0);
    wreath->runAction(sequence(delay(0.7F),
                               spawn(scaleTo(0.5F, 1.1F), easeOut(moveBy(0.5F, {95 * side, 0}), 3)),
                               moveBy(3, {5 * side, 0})));
}

void TaskStars::createWinStarAnimation(std::size_t star, float wait) {
    const StarLook& look = kStars[star];
    Sprite* sprite =
        addByRow(this, Sprite::create(rowPicture(look.starRow)), kStars[kMiddleStar].starRow,
                 getContentCenter(), look.newZ, look.newTag);
    sprite->setScale(0);
    // The star stays at scale 0 during the wait, so sound and sparks come just as it starts to
    // grow.
    sprite->runAction(sequence(
        delay(wait), call(this, &TaskStars::setWinLightStarVisible),
        spawn(moveTo(0.18F, getContentCenter() + look.rest), scaleTo(look.growSeconds, 1.2F)),
        scaleTo(0.2F, 1)));
}

void TaskStars::setWinLightStarVisible(Node* star) {
    playSound("SFX_General_StarPopUp.mp3");
    burstParticles(star, "particle_scoreboard_rpgwin01.plist", star->getContentCenter(), 90, 0.5F);
}

} // namespace grumbleton
