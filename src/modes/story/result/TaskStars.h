#pragma once

#include <array>

#include "foundation/Engine.h"

namespace grumbleton {

/// The three stars of a won task, between two wreaths. New ones pop in one after another.
class TaskStars : public Sprite {
public:
    /// For the first, the second and the third star.
    using Flags = std::array<bool, 3>;

    CREATABLE(TaskStars);
    /// `held` includes the new stars.
    TaskStars(Flags held, Flags isNew);

    /// The seconds until the last new star has had its turn.
    float getDuration() const { return duration_; }

private:
    void addWreath(const char* row, float side);
    void createWinStarAnimation(std::size_t star, float wait);
    void setWinLightStarVisible(Node* star);

    float duration_ = 1;
};

} // namespace grumbleton
