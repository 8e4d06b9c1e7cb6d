/*
 * Shows a row of nine star places and moves it on by one place for every star that flies in. Each
 * place carries its star number as its tag, from which the counter, the reward and the next number
 * are worked out. fly queues the flights; startFlightAnimation plays the front one, and
 * star9FlightOver drops it and starts the next, until the queue is empty and done_ is called.
 * places_ has to stay in screen order, as its index selects the point on the track.
 */
#include "modes/story/result/StarTrack.h"

#include "data/Lookup.h"
#include "data/StoryTable.h"
#include "foundation/touch/TouchSprite.h"
#include "modes/story/StoryLayout.h"

namespace grumbleton {
namespace {

constexpr const char* kCounterRow = "zvikkwltrk";
constexpr const char* kOddBeyondEndRow = "ohsnqumulc";
constexpr const char* kEvenBeyondEndRow = "eqklrpcwbw";
constexpr const char* kBurst = "particle_scoreboard_rpgwin01.plist";

// The length of this list sets kPlaceCount. The highest entry is the one at kMiddle, so the next
// star stands at the top of the row.
constexpr float kHeights[] = {270, 300, 270, 300, 330, 300, 270, 300, 270};
constexpr int kPlaceCount = std::size(kHeights);
/// The place of the next star to be won.
constexpr int kMiddle = 4;
constexpr int kIconTag = 88;
constexpr int kBurstZ = 5;
/// Multiplies the durations of a flight.
constexpr float kPace = 0.5F;

Point trackPoint(int index) {
    // Index 0 lies 345 left of the middle, index 4 just 5 left and index 8 335 right. The index
    // must be below kPlaceCount.
    return winCenter() + Point{85.0F * static_cast<float>(index) - 345, kHeights[index]};
}

std::string starPicture(bool hasReward, bool isReached) {
    if (hasReward) {
        return rowPicture(isReached ? "yrngpumyhs" : "ybdnxwsfj");
    }
    return rowPicture(isReached ? "nhjahupqh" : "gjmjupkylw");
}

} // namespace

StarTrack::StarTrack(GameType gameType, int startCount, bool marksEnd)
    : gameType_(gameType), lastStar_(storyMap(gameType).maxStarCount()) {
    const Node* plate = addRowSprite(this, kCounterRow, {0, winHeight()});
    counter_ = addLabel(this, std::to_string(startCount), plate->getPosition() + Point{5, -2},
                        {.font = kFontAmount, .color = kYellow, .z = 2});
    for (int index = 0; index < kPlaceCount; ++index) {
        // With 10 stars at the start, index 0 shows star 7, index 3 star 10, the last one reached,
        // index 4 star 11 and index 8 star 15.
        const int number = startCount + 1 + index - kMiddle;
        Sprite* place = addPlace(number, number <= startCount, trackPoint(index));
        // Places outside the range become transparent but are kept, because a flight needs the
        // full row to shift. With 2 stars at the start, index 0 has the number -1.
        if (number < 1 || (number > lastStar_ && !marksEnd)) {
            place->setOpacity(0);
        }
        places_.emplace_back(place);
    }
}

const RPGUnlockRewardInfo* StarTrack::starIsHaveReward(int star) const {
    // Numbers below 1 occur at the left of a young track and must not reach the cast, which would
    // turn -1 into 65535.
    return star < 1 ? nullptr
                    : findRecord(gameData().story().milestones(gameType_),
                                 static_cast<std::uint16_t>(star));
}

Sprite* StarTrack::addPlace(int number, bool isReached, Point position) {
    const Placement placement{.z = 1, .tag = number};
    if (number > lastStar_) {
        // Past the end two pictures alternate: if the last star is 100, place 101 takes the odd
        // one and 102 the even one.
        const bool isOdd = (number - lastStar_) % 2 == 1;
        return addSprite(this, rowPicture(isOdd ? kOddBeyondEndRow : kEvenBeyondEndRow), position,
                         placement);
    }
    const RPGUnlockRewardInfo* reward = starIsHaveReward(number);
    Sprite* place = addSprite(this, starPicture(reward != nullptr, isReached), position, placement);
    // Lets the reward icon, a child of the place, fade along with it.
    place->setCascadeOpacityEnabled(true);
    if (reward != nullptr) {
        addNode(place, GraySprite::create(reward->getRPGRewardImage(), 0, false),
                place->getContentCenter(),
                {.scale = reward->getRPGRewardImageScale() / 2, .z = 1, .tag = kIconTag})
            ->setIsShowGray(!isReached);
    }
    return place;
}

void StarTrack::fly(std::deque<tempstarAttribute> flights, FlightsOver done) {
    flights_ = std::move(flights);
    done_ = std::move(done);
    startFlightAnimation();
}

void StarTrack::startFlightAnimation() {
    if (flights_.empty()) {
        // An empty queue ends the run, even one that was empty from the start.
        done_(starIsHaveReward(rewardStar_));
        return;
    }
    const tempstarAttribute& flight = flights_.front();
    Sprite* star =
        addSprite(this, starPicture(true, true), flight.start, {.scale = flight.scale, .z = 2});
    star->setOpacity(0);
    starFlightAnimation(star);
}

void StarTrack::starFlightAnimation(Node* star) {
    constexpr float kFlight = 0.5F * kPace;
    playSound("SFX_General_Bling.mp3");
    Sprite* target = places_[kMiddle];
    star->runAction(
        sequence(spawn(moveTo(kFlight, trackPoint(kMiddle)),
                       scaleTo(kFlight, target->getWidth() / star->getWidth()), fadeIn(0.1F)),
                 removeSelf()));
    // Waits for the length of the flight, so the place lights up as the star lands.
    target->runAfter(kFlight, {this, [this, target] { star4show(target); }});

    Sprite* leaving = places_.front();
    leaving->runAction(sequence(delay(kFlight), moveTo(0.3F * kPace, {40, winHeight() - 40})));
    leaving->runAfter(0.7F * kPace, {this, &StarTrack::star0FlightOver});
    for (int index = 1; index < kPlaceCount; ++index) {
        // Each remaining place moves into the point of its left neighbour once the star has
        // landed. These moves end at 0.5 s, before star9FlightOver starts the next flight at 0.4 +
        // 0.15 = 0.55 s.
        places_[index]->runAction(sequence(delay(kFlight), moveTo(kFlight, trackPoint(index - 1))));
    }

    // Continues the numbering from the last place, so it must be read before places_ changes.
    const int number = places_.back()->getTag() + 1;
    Sprite* entering = addPlace(number, false, {winCenter().x + 400, winHeight() + 100});
    entering->setOpacity(0);
    entering->setVisible(number <= lastStar_);
    entering->runAfter(0.8F * kPace, {this, [this, entering] { star9FlightStart(entering); }});
}

void StarTrack::star4show(Sprite* place) {
    // The icon exists on reward places alone, so its presence tells which picture to use without
    // another lookup.
    auto* icon = place->getChildByTag<GraySprite>(kIconTag);
    place->setPicture(starPicture(icon != nullptr, true));
    if (icon != nullptr) {
        // A later flight that reaches a reward overwrites this, so done_ is given the last
        // milestone of the run.
        rewardStar_ = place->getTag();
        icon->setIsShowGray(false);
    }
    place->runAction(sequence(scaleTo(0.15F * kPace, 1.6F), scaleTo(0.08F * kPace, 1)));
    burstParticles(this, kBurst, place->getPosition(), kBurstZ, 0.2F);
}

void StarTrack::star0FlightOver(Node* place) {
    // The leaving place is kMiddle numbers behind the star just won: from 10 stars the front place
    // is 7, and 7 + 4 = 11 is the new total.
    counter_->setString(std::to_string(place->getTag() + kMiddle));
    counter_->runAction(sequence(scaleTo(0.2F * kPace, 1.6F), scaleTo(0.1F * kPace, 1)));
    place->runAction(sequence(fadeTo(0.2F * kPace, 0), delay(5), removeSelf()));
    burstParticles(this, kBurst, counter_->getPosition(), kBurstZ, 0.05F);
}

void StarTrack::star9FlightStart(Sprite* place) {
    place->runAction(
        spawn(fadeIn(0.3F * kPace), moveTo(0.5F * kPace, trackPoint(kPlaceCount - 1))));
    place->runAfter(0.3F * kPace, {this, [this, place] { star9FlightOver(place); }});
}

void StarTrack::star9FlightOver(Sprite* place) {
    // Dropping the front and appending the newcomer makes each index match its point on the track
    // again. This has to happen before the next flight looks up the middle place and the last
    // number.
    places_.pop_front();
    places_.emplace_back(place);
    flights_.pop_front();
    startFlightAnimation();
}

} // namespace grumbleton
