/*
 * Drops pictures of the player's rewards, lets them bounce and sends them flying to a corner of
 * the screen, where they burst. `init` turns each reward into a flight, meaning a route with its
 * pictures, and launches one or more pictures along it. Each picture runs a single sequence of
 * actions with its own random variations. The first picture of some rewards also carries a
 * callback that refreshes the player's figures on landing. A timer sized by the number of rewards
 * finally removes the layer.
 */
#include "widgets/celebrations/GameRewardAnimationLayer.h"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Random48.h"
#include "data/AcademyTable.h"
#include "data/GameConfigDataManage.h"
#include "data/MedalTable.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "foundation/Build.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

constexpr float kSecondsPerReward = 10;

/// What a family of rewards looks and sounds like on its way.
struct Route {
    int pictureCount;
    const char* trail;
    std::array<const char*, 2> bursts;
    const char* dropSound;
    const char* arrivalSound;
    /// From the top left corner of the screen; a negative x counts from the right edge.
    Point target;
    /// 1 when the pictures bounce and swing out to the right, -1 to the left.
    float side;
    int scatter;
    float scatterSide;
    float dropShift;
    /// Widens the swing towards the target.
    Point swing;
};

// clang-format off
constexpr Route kDiamondRoute{
    3, "expx.plist", {"get_exp_01.plist", "get_exp_01.plist"},
    "SFX_General_DropGem.mp3", sounds::kGetGem, {-325, 35}, 1, 60, 1, -25, {}};
constexpr Route kGoldRoute{
    3, "goldx.plist", {"get_gold_01.plist", "get_gold_03.plist"},
    "SFX_General_DropCoin.mp3", sounds::kGetCoin, {-550, 35}, 1, 60, 1, -20, {}};
constexpr Route kExperienceRoute{
    4, "expx.plist", {"get_exp_01.plist", "get_exp_01.plist"},
    "SFX_General_DropExp.mp3", sounds::kGetHero, {185, 35}, -1, 60, -1, 20, {-20, 30}};
constexpr Route kItemRoute{
    1, "avatarx.plist", {"get_item_01.plist", "get_item_03.plist"},
    "SFX_General_DropItem.mp3", sounds::kGetItem, {80, 100}, -1, 30, 1, 0, {}};
// clang-format on

Point targetOf(const Route& route) {
    // The target's y is measured down from the top edge while the engine's y grows upwards. In a
    // window of 960 by 640, a target of (-325, 35) becomes (635, 605).
    const float x = route.target.x;
    return {x < 0 ? winWidth() + x : x, winHeight() - route.target.y};
}

float drawBelow(int limit) {
    return static_cast<float>(Random48::shared().scaledBelow(limit));
}

/// A whole number strictly between -`limit` and `limit`.
float drawAround(int limit) {
    const float spread = (2 * Random48::shared().unit() - 1) * static_cast<float>(limit);
    // The cast cuts towards zero, and the remainder folds `-limit` itself into 0, so a limit of 20
    // gives -19 to 19. The limit must not be 0.
    return static_cast<float>(static_cast<int>(spread) % limit);
}

/// What makes one picture's way differ from the next one's, in the order of drawing.
struct Chance {
    // Members are initialised in the order of their declaration, so `scatter` is drawn second
    // although it is set here. Moving a member changes which random number each one gets.
    explicit Chance(const Route& route) : scatter(drawAround(route.scatter)) {}

    // Between 0.61 and 0.99 s.
    float pause = (drawAround(20) + 80) / 100;
    float scatter;
    float depth = drawBelow(80) + 70;
    float bounce = drawBelow(15);
    float arc = drawBelow(100) - 100;
    float reach = drawBelow(200) + 50;
    float lift = drawBelow(30) + 50;
    float height = drawBelow(40) + 160;
    // Between 0.01 and 0.03 s.
    float staggerStep = (drawAround(2) + 2) / 100;
};

// Three hops of falling height, 30, 15 and 5, that end at the level where they began. They carry
// the picture 4 * `step` + 6 sideways: a step of 10 moves it by 46.
Action bounces(float side, float step) {
    return sequence(moveBy(0.12F, {side * step, 30}), moveBy(0.1F, {side * step, -30}),
                    moveBy(0.16F, {side * step, 15}), moveBy(0.1F, {side * step, -15}),
                    moveBy(0.07F, {side * 3, 5}), moveBy(0.05F, {side * 3, -5}));
}

Action attachTrail(const char* file) {
    return call([file](Node* picture) {
        // As a child of the picture, the trail flies along with it and goes when it is removed.
        picture->addChildAt(ParticleSystem::create(file), picture->getContentCenter());
    });
}

std::vector<std::string> variantsOf(std::string_view stem) {
    std::vector<std::string> names;
    for (const char letter : {'a', 'b', 'c'}) {
        names.push_back(fmt::format("ui_icon_fallitem_{}_{}.png", stem, letter));
    }
    return names;
}

std::string medalPicture(int id) {
    const auto* medal = gameData().medals().getSingleGameMedalInfo(static_cast<std::uint8_t>(id));
    // An empty name stands for a missing record, and `init` skips such a reward.
    return medal != nullptr ? medal->getMedalImageName() : std::string();
}

std::string portraitPicture(int id) {
    const PortraitInfo* portrait = gameData().portraits().getSinglePortraitInfoObject(id);
    return portrait != nullptr ? portrait->getImagePath() : std::string();
}

std::string speedUpPicture(int minutes) {
    return gameData()
        .academy()
        .getSingleAccelerationPropsBaseInfoByAccelerationPropsTimeInfo(
            static_cast<std::uint16_t>(minutes))
        .AccelerationPropsRewardImageInfo;
}

void seedFromClock() {
    const std::int64_t microseconds = Clock::current().calendarTime().count();
    // The whole seconds count a thousand each and the remaining microseconds one each: 5.25 s
    // gives 5000 + 250000 = 255000. The cast keeps the low 32 bits. The generator is shared, so
    // this restarts the sequence for its other users too.
    Random48::shared().seed(
        static_cast<std::uint32_t>(microseconds / 1'000'000 * 1000 + microseconds % 1'000'000));
}

} // namespace

struct GameRewardAnimationLayer::Flight {
    // Points at one of the constants above, so a flight can be copied and outlive the place where
    // it was made.
    const Route* route = &kItemRoute;
    /// One of several is picked at random, and drawn at a random size.
    std::vector<std::string> pictures;
    float scale = 1.5F;
    float burstScale = 0.6F;
};

GameRewardAnimationLayer::GameRewardAnimationLayer(ArrayList<GameRewardSpriteInfo> rewards)
    : rewards_(std::move(rewards)) {}

GameRewardAnimationLayer::Flight GameRewardAnimationLayer::flightOf(
    const GameRewardSpriteInfo& reward) {
    // For medals and portraits `amount` holds an id, and for a speed-up item its minutes. A kind
    // that is not listed gives a flight without pictures.
    switch (reward.kind) {
    case GameRewardType::Diamonds:
        return {&kDiamondRoute, variantsOf("02diamond")};
    case GameRewardType::Gold:
        return {&kGoldRoute, variantsOf("01gold")};
    case GameRewardType::Experience:
        return {&kExperienceRoute, variantsOf("02star")};
    case GameRewardType::Medal:
        return {&kItemRoute, {medalPicture(reward.amount)}, 0.72F, 0.9F};
    case GameRewardType::Portrait:
        return {&kItemRoute, {portraitPicture(reward.amount)}, 0.72F, 0.9F};
    case GameRewardType::ExperienceBoostGames:
    case GameRewardType::ExperienceBoostDays:
        return {&kItemRoute, {"ui_icon_fallitem_05expitem.png"}};
    case GameRewardType::GoldBoostGames:
    case GameRewardType::GoldBoostDays:
        return {&kItemRoute, {"ui_icon_fallitem_05golditem.png"}};
    case GameRewardType::SpecialCard:
        return {&kItemRoute, {"ui_icon_fallitem_04cards.png"}};
    case GameRewardType::SpeedUpItem:
        return {&kItemRoute, {speedUpPicture(reward.amount)}};
    default:
        return {};
    }
}

bool GameRewardAnimationLayer::init() {
    seedFromClock();
    for (int index = 0; index < rewards_.count(); ++index) {
        const Flight flight = flightOf(rewards_[index]);
        if (flight.pictures.empty() || flight.pictures.front().empty()) {
            // The skipped reward keeps its index, so its place in the row stays empty and the
            // others do not close up.
            continue;
        }
        // Only the first picture carries the refresh, so a reward of several pictures updates the
        // figures once.
        launch(flight, index, refreshFor(rewards_[index]));
        for (int further = 1; further < flight.route->pictureCount; ++further) {
            launch(flight, index, {});
        }
    }
    // Fall, bounces, pause and flight take about 2.3 s at most, well within the 10 s allowed for a
    // single reward.
    scheduleOnce(&GameRewardAnimationLayer::deleteCurrentGameRewardAnimationLayer,
                 kSecondsPerReward * static_cast<float>(rewards_.count()));
    return true;
}

NodeCallback GameRewardAnimationLayer::refreshFor(const GameRewardSpriteInfo& reward) {
    if (reward.kind == GameRewardType::Gold || reward.kind == GameRewardType::Diamonds) {
        // The hold lasts until a money picture with a refresh lands, or until `cleanup`. All money
        // rewards share this one field, so the first of them to land releases it.
        counterHold_ = GameCurrencySprite::holdAll();
        return {this, &GameRewardAnimationLayer::updateCurrentGamePlayerGoldAndDiamondAnimation};
    }
    // Only experience that stays short of the maximum is refreshed here: with 70 of 100, a gain of
    // 20 qualifies and one of 30 does not.
    if (reward.kind == GameRewardType::Experience &&
        reward.amount < playerInfo().getMaxExp() - playerInfo().getCurrentExp()) {
        return {this, &GameRewardAnimationLayer::updateCurrentGamePlayerExpAndLevel};
    }
    return {};
}

float GameRewardAnimationLayer::getCurrentRewardSpritePosition(const Node* picture,
                                                               int index) const {
    const float spacing = rewards_.count() < 6 ? 200 : 150;
    // Counts from the middle of the row: three rewards stand at -1, 0 and 1, two at -0.5 and 0.5.
    // The picture's scale must already be set, since half its scaled width is added below.
    const float place = static_cast<float>(index) - static_cast<float>(rewards_.count() - 1) / 2;
    return winWidth() / 2 + place * spacing + picture->getWidth() / 2 * picture->getScale();
}

void GameRewardAnimationLayer::launch(const Flight& flight, int index, NodeCallback refresh) {
    const Route& route = *flight.route;
    const Chance chance(route);
    const Point start{rewards_[index].startPoint.x, rewards_[index].startPoint.y};
    const auto variants = static_cast<int>(flight.pictures.size());
    // Pictures with variants are scaled by 160 to 199 over 180, about 0.89 to 1.11; a single
    // picture keeps its flight's scale.
    Sprite* picture =
        variants > 1 ? addSprite(this, flight.pictures[Random48::shared().scaledBelow(variants)],
                                 start, {.scale = chance.height / 180})
                     : addSprite(this, flight.pictures.front(), start, {.scale = flight.scale});

    // A picture that would land less than 30 above the bottom edge goes to a height of 80 instead.
    // From 400 a depth of 100 lands at 300, but from 120 it would reach 20 and so lands at 80.
    const Point drop{getCurrentRewardSpritePosition(picture, index) +
                         route.scatterSide * chance.scatter + route.dropShift,
                     chance.depth > start.y - 30 ? 80 : start.y - chance.depth};
    const Point peak = drop + Point{route.side * chance.bounce, start.y + chance.arc};
    const Point target = targetOf(route);
    const Action fall = easeSineIn(bezierTo(0.22F, start, peak, drop));
    // The curve starts wherever the bounces left the picture. Its second control point lies below
    // the target, so the picture comes up to it from underneath.
    const Action fly = easeSineIn(
        bezierTo(0.5F, drop + route.swing + Point{route.side * chance.reach, chance.lift},
                 target + Point{route.side * chance.lift, -chance.height}, target));
    // One step, because removing the picture ends its sequence.
    const auto land = [this, flight, refresh](Node* node) {
        // The flight is captured by copy, as the one in `init` is gone by the time the picture
        // lands.
        arrive(node, flight);
        refresh(this);
    };
    picture->runAction(sequence(delay(stagger_), spawn(fall, soundAction(route.dropSound)),
                                bounces(route.side, chance.bounce), delay(chance.pause),
                                attachTrail(route.trail), fly, call(this, land)));
    // The delay grows across all rewards, so no two pictures start falling at once.
    stagger_ += chance.staggerStep;
}

void GameRewardAnimationLayer::arrive(Node* picture, const Flight& flight) {
    picture->removeFromParent();
    for (const char* burst : flight.route->bursts) {
        // The bursts belong to the layer, because the picture is already out of it.
        burstParticles(this, burst, targetOf(*flight.route), 0, flight.burstScale);
    }
    playSound(flight.route->arrivalSound);
}

void GameRewardAnimationLayer::updateCurrentGamePlayerGoldAndDiamondAnimation() {
    // The hold is given up first, so that `onMoney_` runs with the counters released by this
    // layer.
    counterHold_.reset();
    onMoney_(this);
}

void GameRewardAnimationLayer::cleanup() {
    // Releases the hold also when the layer goes before any money picture has landed.
    counterHold_.reset();
    CommonDisplayrLayer::cleanup();
}

} // namespace grumbleton
