/*
 * Fills a stage from its row in the map file and converts a task's stars to and from one save
 * digit. Reading sets only the id and place of a task, so stars already in memory survive it,
 * while the decorations are rebuilt each time. Star totals are not stored but added up from the
 * tasks on request.
 */
#include "data/RPGStageInfo.h"

#include <optional>

#include "base/Text.h"
#include "data/DataRow.h"

namespace grumbleton {
namespace {

constexpr int kFirstStarBit = 1;
constexpr int kSecondStarBit = 2;
constexpr int kThirdStarBit = 4;
constexpr float kImageEffectShift = 55;

/// Reads "{x,y}"; any other form is the origin.
StagePoint parsePoint(std::string_view text) {
    const std::size_t open = text.find('{');
    const std::size_t comma = text.find(',', open);
    // One test covers all three marks: a failed find returns npos, and a search that starts at
    // npos fails as well.
    if (text.find('}', comma) == std::string_view::npos) {
        return {};
    }
    // For "{12,34}" the pieces are "12,34}" and "34}", so this relies on toFloat stopping where
    // the number ends.
    return {toFloat(text.substr(open + 1)), toFloat(text.substr(comma + 1))};
}

std::optional<RPGStageEffect> readEffect(const DataRow& row) {
    const int type = row.integer("effecttype");
    if (type == RPGStageBaseEffect::kParticles || type == RPGStageBaseEffect::kTimedParticles) {
        RPGStageParticleSystemEffect particles;
        particles.setEffectType(type);
        particles.setEffectScale(row.real("effectscale"));
        particles.setEffectDur(
            type == RPGStageBaseEffect::kTimedParticles ? row.integer("effectdur") : 0);
        particles.setEffectName(row.plainText("effectname"));
        particles.setEffectPos(parsePoint(row.plainText("effectpos")));
        return particles;
    }
    if (type == RPGStageBaseEffect::kImage) {
        RPGStageImageEffect image;
        image.setEffectType(type);
        image.setEffectScale(row.real("effectscale"));
        image.setImageEffectType(row.integer("imageeffecttype"));
        image.setImageName(row.plainText("effectimage"));
        image.setImagePos(parsePoint(row.plainText("effectpos")));
        for (const float parameter : row.reals("effectparam")) {
            image.addEffectParam(parameter);
        }
        return image;
    }
    // An unknown type yields no effect, and RPGStageInfo::read leaves it out of the list.
    return std::nullopt;
}

} // namespace

int RPGTaskInfo::getStarCount() const {
    return int{getIsFristStarFinished()} + int{getIsSecondStarFinished()} +
           int{getIsThirdStarFinished()};
}

bool RPGTaskInfo::holdsStar(int star) const {
    return (star == 1 && getIsFristStarFinished()) || (star == 2 && getIsSecondStarFinished()) ||
           (star == 3 && getIsThirdStarFinished());
}

std::string RPGTaskInfo::getSaveFlag() const {
    // First and third star give 1 | 4 = 5; all three give 7.
    return std::to_string((getIsFristStarFinished() ? kFirstStarBit : 0) |
                          (getIsSecondStarFinished() ? kSecondStarBit : 0) |
                          (getIsThirdStarFinished() ? kThirdStarBit : 0));
}

void RPGTaskInfo::updateTaskStatus(std::string_view saveFlag) {
    const int bits = saveFlag.size() == 1 ? toInt(saveFlag) : 0;
    // The order matters, as each line below reads the flag set just before it. The digit 5 has no
    // second bit, yet the third star brings in the second, so the task loads with all three and is
    // saved as 7 from then on.
    setIsThirdStarFinished((bits & kThirdStarBit) != 0);
    setIsSecondStarFinished(getIsThirdStarFinished() || (bits & kSecondStarBit) != 0);
    setIsFristStarFinished(getIsSecondStarFinished() || (bits & kFirstStarBit) != 0);
}

StagePoint RPGStageImageEffect::getImagePos() const {
    // The shift is added on reading and position_ keeps the point as set. Passing the result back
    // to setImagePos would move the picture again: 100 reads as 155, then as 210.
    return {position_.x + kImageEffectShift, position_.y};
}

void RPGStageInfo::read(const DataRow& row) {
    setHeroImage(row.plainText("heropng"));
    setBGImage(row.plainText("bgpng"));
    setHighLightBGImage(row.plainText("ltpng"));
    setStageName(row.readStringForPlistKey("name"));

    const std::vector<DataRow> tasks = row.rows("tasklist");
    Tasklist_.resize(tasks.size());
    for (std::size_t place = 0; place < tasks.size(); ++place) {
        // The id comes from the place in the list, so reordering tasks in the map file hands their
        // stars to other tasks.
        Tasklist_[place].setTaskId(static_cast<int>(place) + 1);
        Tasklist_[place].setTaskPosInStage(parsePoint(tasks[place].plainText("pos")));
    }

    // Effects are appended, so without this a second read would double them.
    EffectList_.clear();
    for (const DataRow& effectRow : row.rows("effectlist")) {
        if (std::optional<RPGStageEffect> effect = readEffect(effectRow)) {
            EffectList_.add(std::move(*effect));
        }
    }
}

RPGTaskInfo* RPGStageInfo::getTaskInfoByID(int taskID) {
    return taskID >= 1 && taskID <= getTaskCount() ? &Tasklist_[taskID - 1] : nullptr;
}

const RPGTaskInfo* RPGStageInfo::getTaskInfoByID(int taskID) const {
    return taskID >= 1 && taskID <= getTaskCount() ? &Tasklist_[taskID - 1] : nullptr;
}

int RPGStageInfo::getStageGottenStar() const {
    int stars = 0;
    for (const RPGTaskInfo& task : Tasklist_) {
        stars += task.getStarCount();
    }
    return stars;
}

bool RPGStageInfo::getIsOpened() const {
    // The empty test must come first, because back() on an empty deque is undefined. Only the last
    // task counts here, whereas RPGSharedMemory::updateOpenedStatus asks for a star in every task
    // before it opens the next stage.
    return !Tasklist_.empty() && Tasklist_.back().getIsFristStarFinished();
}

} // namespace grumbleton
