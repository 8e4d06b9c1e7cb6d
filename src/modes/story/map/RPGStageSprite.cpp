/*
 * Draws one stage as an island that starts dark and later gets its tasks. init() refuses a stage
 * the map does not know and gives an open one its particle and picture effects. showTaskSprites()
 * then lights the background and fades in locks and flags. Nodes given a fade, a timed restart or
 * a distortion are also recorded in moving_, from which others learn what may be running.
 */
#include "modes/story/map/RPGStageSprite.h"

#include <optional>

#include "data/RPGSharedMemory.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/map/RPGTaskSprite.h"

namespace grumbleton {
namespace {

constexpr int kFirstEffectZ = 20;
constexpr Color kUnlit{100, 100, 100};

// These are compared with the type number in the stage data, so their order matters.
enum ImageEffect { kWaves, kTwirl, kRipple, kStill };

Point toPoint(StagePoint point) {
    return {point.x, point.y};
}

std::optional<Action> distortionOf(const RPGStageImageEffect& effect) {
    const auto real = [&effect](int index) { return effect.getEffectParam(index); };
    const auto whole = [&real](int index) { return static_cast<int>(real(index)); };
    // Parameters 1 and 2 are the grid for the three distortions, but later ones change meaning
    // with the type: 3 and 4 are a point for twirl and ripple, while waves reads 3 as a whole
    // number. The cast in whole() drops the fraction, so 3.9 becomes 3.
    const Size grid{real(1), real(2)};
    switch (effect.getImageEffectType()) {
    case kWaves:
        return waves(real(0), grid, whole(3), real(4));
    case kTwirl:
        return twirl(real(0), grid, {real(3), real(4)}, whole(5), real(6));
    case kRipple:
        return ripple(real(0), grid, {real(3), real(4)}, real(5), whole(6), real(7));
    default:
        return std::nullopt;
    }
}

} // namespace

RPGStageSprite* RPGStageSprite::createWithStageID(GameType gameType, int stageID,
                                                  NodeCallback taskClick, NodeCallback stageClick) {
    return make<RPGStageSprite>(gameType, stageID, std::move(taskClick), std::move(stageClick));
}

RPGStageSprite::RPGStageSprite(GameType gameType, int stageID, NodeCallback taskClick,
                               NodeCallback stageClick)
    : GraySprite(0, false),
      gameType_(gameType),
      stageID_(stageID),
      taskClick_(std::move(taskClick)),
      stageClick_(std::move(stageClick)) {}

// Looked up afresh on each call. init() fails on null, so the later uses read the result without a
// test.
const RPGStageInfo* RPGStageSprite::stage() const {
    return storyMap(gameType_).getStageInfoByID(stageID_);
}

bool RPGStageSprite::init() {
    if (stage() == nullptr) {
        return false;
    }
    setOnClick({this, &RPGStageSprite::onStageClicked});
    background_ = Sprite::create(stage()->getBGImage());
    background_->setColor(kUnlit);
    // The size has to be set before getContentCenter() is read below. It is the picture's unscaled
    // size, though the picture is drawn 1.6 times as large.
    setContentSize(background_->getContentSize());
    addNode(this, background_.get(), getContentCenter() - Point{0, 30}, {.scale = 1.6F});
    if (stage()->getIsOpen()) {
        int z = kFirstEffectZ;
        for (const RPGStageEffect& effect : stage()->getEffectList()) {
            // The effect's kind picks the addEffect() overload. Since z rises by one each time
            // from 20, later effects lie over earlier ones.
            std::visit([&](const auto& kind) { addEffect(kind, z++); }, effect);
        }
    }
    return true;
}

void RPGStageSprite::addEffect(const RPGStageParticleSystemEffect& effect, int z) {
    Node* particles = addParticles(background_, effect.getEffectName(),
                                   toPoint(effect.getEffectPos()), z, effect.getEffectScale());
    if (effect.getEffectType() == RPGStageBaseEffect::kTimedParticles) {
        particles->runAction(
            repeatForever(sequence(delay(static_cast<float>(effect.getEffectDur())),
                                   call(this, &RPGStageSprite::loopStageParticleEffect))));
        moving_.emplace_back(particles);
    }
}

void RPGStageSprite::addEffect(const RPGStageImageEffect& effect, int z) {
    const Point origin = effect.getImageEffectType() == kStill ? background_->getContentCenter()
                                                               : Point{winWidth() / 2, 0};
    Sprite* picture =
        addSprite(background_, effect.getImageName(), origin + toPoint(effect.getImagePos()),
                  {.scale = effect.getEffectScale(), .z = z});
    if (const std::optional<Action> distortion = distortionOf(effect)) {
        picture->runAction(repeatForever(sequence(*distortion, delay(0))));
        moving_.emplace_back(picture);
    }
}

void RPGStageSprite::loopStageParticleEffect(Node* particles) {
    if (auto* system = dynamic_cast<ParticleSystem*>(particles)) {
        system->resetSystem();
    }
}

void RPGStageSprite::showTaskSprites() {
    if (std::exchange(showsTasks_, true)) {
        return;
    }
    background_->setColor(kWhite);
    for (const RPGTaskInfo& task : stage()->getTasklist()) {
        fadeInAt(Sprite::create("ui_icon_levelnotopen.png"),
                 toPoint(task.getTaskPosInStage()) + Point{-6, -13});
    }
    // The loop stops at the first closed task: if 1, 2 and 4 are open, 1 and 2 get flags. The
    // locks are added before, so that a flag is drawn over its lock.
    for (const RPGTaskInfo& task : stage()->getTasklist()) {
        if (!task.getIsOpened()) {
            break;
        }
        auto* flag =
            RPGTaskSprite::createWithTaskInfo(gameType_, stageID_, task.getTaskId(), taskClick_);
        fadeInAt(flag, toPoint(task.getTaskPosInStage()));
        flags_.emplace_back(flag);
    }
}

void RPGStageSprite::fadeInAt(Node* node, Point position) {
    addChildAt(node, position);
    node->setOpacity(0);
    node->runAction(fadeTo(0.16F, 255));
    moving_.emplace_back(node);
}

void RPGStageSprite::onStageClicked() {
    // Once the tasks are shown, the island itself no longer reports taps; the flags do, through
    // taskClick_.
    if (!getIsShowGray() && !showsTasks_) {
        stageClick_(this);
    }
}

} // namespace grumbleton
