#pragma once

#include "engine/sprites/Sprite.h"

namespace grumbleton::engine {

enum class ProgressType { Radial, Bar };

/// A sprite that shows a percentage of its picture, 0 at first.
class ProgressTimer : public Sprite {
public:
    /// Radial: sweeps clockwise from twelve o'clock.
    static ProgressTimer* create(std::string_view name);
    /// A bar, by default filling from the left.
    static ProgressTimer* createBar(std::string_view name, Point midpoint = {0, 0},
                                    Point changeRate = {1, 0});
    using Sprite::Sprite;

    float getPercentage() const { return percentage_; }
    /// Limited to 0..100.
    void setPercentage(float percentage);

    void setType(ProgressType type) { changeLook(type_, type); }
    /// As a fraction of the picture: the centre of the sweep, or the point a bar grows from.
    void setMidpoint(Point midpoint) { changeLook(midpoint_, midpoint); }
    /// For each axis, 1 if the bar grows along it and 0 if it is always whole.
    void setBarChangeRate(Point rate) { changeLook(changeRate_, rate); }
    /// Sweeps anticlockwise. A bar is not affected.
    void setReverseDirection(bool reverse) { changeLook(reverse_, reverse); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void drawBar(Renderer& renderer, const Transform& toWorld) const;
    void drawSweep(Renderer& renderer, const Transform& toWorld) const;

    ProgressType type_ = ProgressType::Radial;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point changeRate_{1, 1};
    bool reverse_ = false;
};

} // namespace grumbleton::engine
