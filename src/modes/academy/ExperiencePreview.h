#pragma once

#include <cstdint>

#include "foundation/Engine.h"

namespace grumbleton {

/// The share of `most` that `experience` makes, in percent; 0 when `most` is 0.
float percentOf(std::uint32_t experience, std::uint32_t most);

/// The breadth that the words over the middle of a bar `barWidth` wide may take: clear on both
/// sides of the arrow and the level that stand at its right end, whatever level that is.
float goalWordsRoom(float barWidth);

/// The hero's experience bar in the academy's two practice dialogs, as it previews a gain: the
/// preview bar runs to the gain, and the level that the gain reaches stands at the bar's right end
/// with its arrow, dropping in when the gain is bought. The dialog builds the bar and hands its
/// parts over; the preview's particles are its children.
class ExperiencePreview {
public:
    struct Tags {
        int targetLevel;
        int arrow;
        int barParticles;
        int levelUpParticles;
    };

    ExperiencePreview(std::uint16_t heroID, Tags tags) : heroID_(heroID), tags_(tags) {}

    /// The panel that holds the bar, the target level and the arrow; `restY` is where the level
    /// and arrow stand.
    void attach(Node* panel, ProgressTimer* bar, Armature* effect, float restY);

    int percent() const { return percent_; }
    /// Where the preview starts, before any choice.
    void setGain(std::uint32_t gain);

    /// The bar runs from where it is to `gain` more than the hero holds. A bought gain wears the
    /// paid bar, plays the bar's effect and its particles, and drops the reached level in.
    /// `owner` keeps the steps' callbacks alive.
    void preview(Node* owner, std::uint32_t gain, bool bought);
    /// The level reached by `gain`, with its arrow before it.
    void showTargetLevel(Node* owner, std::uint32_t gain, bool dropsIn);

    void playBarParticles();
    void playLevelUpParticles();

private:
    std::uint16_t heroID_;
    Tags tags_;
    WeakRef<Node> panel_;
    WeakRef<ProgressTimer> bar_;
    WeakRef<Armature> effect_;
    float restY_ = 0;
    int percent_ = 0;
};

} // namespace grumbleton
