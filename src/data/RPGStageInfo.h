#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <variant>

#include "base/ArrayList.h"
#include "base/Property.h"

namespace grumbleton {

class DataRow;

/// A place on a stage's picture.
struct StagePoint {
    float x = 0;
    float y = 0;

    bool operator==(const StagePoint&) const = default;
};

/// One task on the story map, with the stars that the player has won in it.
class RPGTaskInfo {
public:
    static constexpr int kMaxStars = 3;

    PROPERTY(int, TaskId) ///< Its position in the stage, from 1.
    PROPERTY(bool, IsOpened)
    PROPERTY(bool, IsFristStarFinished)
    PROPERTY(bool, IsSecondStarFinished)
    PROPERTY(bool, IsThirdStarFinished)
    PROPERTY(StagePoint, TaskPosInStage)

    void setOpened() { setIsOpened(true); }
    void setClosed() { setIsOpened(false); }
    int getStarCount() const;
    /// Whether the first, second or third star is won; false for any other number.
    bool holdsStar(int star) const;

    /// A digit with one bit per star, the first star lowest.
    std::string getSaveFlag() const;
    /// Takes the stars from a save digit, in which each star implies those before it. Any other
    /// text clears them.
    void updateTaskStatus(std::string_view saveFlag);
};

/// What the decorations of a stage have in common.
class RPGStageBaseEffect {
public:
    static constexpr int kParticles = 0;
    static constexpr int kTimedParticles = 1;
    static constexpr int kImage = 2;

    PROPERTY(int, EffectType)
    PROPERTY(float, EffectScale)
};

class RPGStageParticleSystemEffect : public RPGStageBaseEffect {
    PROPERTY(int, EffectDur)          ///< 0 unless the particles are timed.
    PROPERTY(std::string, EffectName) ///< The particle file.
    PROPERTY(StagePoint, EffectPos)
};

class RPGStageImageEffect : public RPGStageBaseEffect {
    PROPERTY(int, ImageEffectType)
    PROPERTY(std::string, ImageName)

    /// 55 units to the right of the point that was set.
    StagePoint getImagePos() const;
    void setImagePos(StagePoint position) { position_ = position; }

    void addEffectParam(float value) { parameters_.add(value); }
    /// 0 for a parameter that was not given.
    float getEffectParam(int index) const {
        return parameters_.hasIndex(index) ? parameters_.at(index) : 0;
    }

private:
    StagePoint position_;
    ArrayList<float> parameters_;
};

using RPGStageEffect = std::variant<RPGStageParticleSystemEffect, RPGStageImageEffect>;

/// One chapter of the story map.
class RPGStageInfo {
    PROPERTY(int, StageID) ///< Its position in the map, from 1.
    PROPERTY(std::string, BGImage)
    PROPERTY(std::string, HighLightBGImage)
    PROPERTY(std::string, HeroImage)
    PROPERTY(std::string, StageName)
    PROPERTY(bool, IsOpen) ///< The stage can be entered.
    PROPERTY(std::deque<RPGTaskInfo>, Tasklist)
    PROPERTY(ArrayList<RPGStageEffect>, EffectList)

    /// Takes pictures, name, tasks and effects from the map file. Tasks that stay keep their stars
    /// and their addresses.
    void read(const DataRow& row);

    void setOpened() { setIsOpen(true); }
    void setClosed() { setIsOpen(false); }

    /// Null for an unknown id.
    RPGTaskInfo* getTaskInfoByID(int taskID);
    const RPGTaskInfo* getTaskInfoByID(int taskID) const;

    int getTaskCount() const { return static_cast<int>(Tasklist_.size()); }
    int getStageMaxStar() const { return RPGTaskInfo::kMaxStars * getTaskCount(); }
    int getStageGottenStar() const;
    /// Whether the stage has been beaten: its last task has its first star.
    bool getIsOpened() const;
};

} // namespace grumbleton
