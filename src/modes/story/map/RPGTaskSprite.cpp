/*
 * Shows one task as a flag with its stars and number, animated by how the task has gone. A tap
 * stores the stars held before play and then calls the owner. When a flag for that task is next
 * built with more stars than were stored, init() clears the record and plays a burst.
 */
#include "modes/story/map/RPGTaskSprite.h"

#include "data/RPGSharedMemory.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/story/StoryLayout.h"

namespace grumbleton {
namespace {

// By the number of stars.
constexpr const char* kFlagRows[] = {"dpuziocrlz", "joyokwwst", "joyokwwst", "jyqjemfda"};
// Indexed by star count, 0 to 3, so four entries are needed; one and two stars share a row.
constexpr const char* kLastFlagRows[] = {"ckmnficpez", "xvigmgjbnf", "xvigmgjbnf", "ilhxuhsgca"};
constexpr const char* kWonStarRow = "ogqnsxkihe";
constexpr const char* kMissingStarRow = "nnlselovol";
constexpr Point kPlanted{-2, -44};
constexpr Point kHovering{0, 40};

} // namespace

RPGTaskSprite* RPGTaskSprite::createWithTaskInfo(GameType gameType, int stageID, int taskID,
                                                 NodeCallback click) {
    return make<RPGTaskSprite>(gameType, stageID, taskID, std::move(click));
}

RPGTaskSprite::RPGTaskSprite(GameType gameType, int stageID, int taskID, NodeCallback click)
    : gameType_(gameType), stageID_(stageID), taskID_(taskID), click_(std::move(click)) {}

bool RPGTaskSprite::init() {
    RPGSharedMemory& map = storyMap(gameType_);
    const RPGTaskInfo* task = map.getTaskInfoByID(stageID_, taskID_);
    if (task == nullptr) {
        return false;
    }
    addFlag(*task);
    // A flag without stars hovers 84 above its planted height for a second, then drops and rocks.
    // One with stars gives a single stretch.
    if (task->getStarCount() == 0) {
        flag_->setPosition(kHovering);
        scheduleOnce(&RPGTaskSprite::runFlagMoveDownAnimation, 1);
    } else {
        scheduleOnce(&RPGTaskSprite::runOtherFlagAnimation, 0.8F);
    }

    const SavedTaskInfo* saved = map.getSavedTaskStatus();
    if (saved != nullptr && saved->getStageID() == stageID_ && saved->getTaskID() == taskID_ &&
        task->getStarCount() > saved->getStarCount()) {
        // A task saved with one star and now holding three gets here; without a gain the record
        // stays. Deleting it keeps the burst from playing again the next time the flag is built.
        map.deleteSavedTaskStatus();
        scheduleOnce(&RPGTaskSprite::runGetStarAnimation, 0.8F);
    }
    return true;
}

void RPGTaskSprite::addFlag(const RPGTaskInfo& task) {
    // This relies on task IDs running from 1 up to the task count.
    const bool isLast = taskID_ == storyMap(gameType_).getStageInfoByID(stageID_)->getTaskCount();
    const char* row = (isLast ? kLastFlagRows : kFlagRows)[task.getStarCount()];
    flag_ = addNode(this, ZoomInOutButtonSprite::create(rowPicture(row), 0, true, true), kPlanted,
                    {.anchor = Point{0.5F, 0.1F}});
    flag_->setScaleFactor(0.95F);
    flag_->setOnClick({this, &RPGTaskSprite::taskClickedFunc});

    const auto [width, height] = flag_->getContentSize();
    for (int star = 1; star <= RPGTaskInfo::kMaxStars; ++star) {
        addSprite(flag_, rowPicture(task.holdsStar(star) ? kWonStarRow : kMissingStarRow),
                  {width / 2 - 37 + 16 * static_cast<float>(star), height / 2}, {.scale = 0.76F});
    }
    addLabel(flag_, std::to_string(taskID_), {width / 2 - 3, height - 49}, {.font = kFontAmount});
    // Both levels have to cascade for the fade that RPGStageSprite gives this node to reach the
    // stars and the number.
    flag_->setCascadeOpacityEnabled(true);
    setCascadeOpacityEnabled(true);
}

ZoomInOutButtonSprite* RPGTaskSprite::getCurrentClickedFlagSprite() const {
    return flag_;
}

void RPGTaskSprite::taskClickedFunc() {
    RPGSharedMemory& map = storyMap(gameType_);
    // init() refused a task that is not on the map, so the pointer is read without a test. Saving
    // comes before the owner's callback so that the record holds the stars from before play.
    const RPGTaskInfo& task = *map.getTaskInfoByID(stageID_, taskID_);
    map.saveTaskStatusWhenPlay(stageID_, taskID_, task.holdsStar(1), task.holdsStar(2),
                               task.holdsStar(3));
    click_(this);
}

void RPGTaskSprite::runFlagMoveDownAnimation() {
    flag_->runAction(
        sequence(moveTo(0.15F, kPlanted), call(this, &RPGTaskSprite::runFlagRotatoLRAnimation)));
}

void RPGTaskSprite::runFlagRotatoLRAnimation() {
    const Action right = rotateBy(0.08F, 10);
    const Action left = rotateBy(0.08F, -10);
    // The flag passes 10, 0, -10 and 0 degrees, so repeating adds no drift. A swing takes 0.32
    // seconds, then rests for one.
    flag_->runAction(repeatForever(sequence(right, left, left, right, delay(1))));
}

void RPGTaskSprite::runOtherFlagAnimation() {
    flag_->setScale(1);
    // 1.2 * 0.8333 is 0.99996, so the last step brings the scale back to exactly 1.
    flag_->runAction(sequence(delay(0.12F), scaleBy(0.12F, 1, 1.2F), scaleBy(0.04F, 1, 0.8333F),
                              scaleTo(0.04F, 1)));
}

void RPGTaskSprite::runGetStarAnimation() {
    starParticles_ = addParticles(this, "Stars01.plist", {0, 50}, 10, 0.7F);
    starParticles_->setDisplayFrame(spriteFrame("Stars01.png"));
    scheduleOnce(&RPGTaskSprite::removeGetStarAnimation, 1);
}

void RPGTaskSprite::removeGetStarAnimation() {
    removeAndForget(starParticles_);
}

} // namespace grumbleton
