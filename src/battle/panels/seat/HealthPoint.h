#pragma once

#include "battle/panels/SelectItem.h"

namespace grumbleton {

/// The hit points: a number over a glass that drains and fills at one point a second.
class HealthPoint : public SelectItem {
public:
    CREATABLE(HealthPoint);
    explicit HealthPoint(std::string_view picture);

    /// For a mirrored panel. Takes effect at the next `drawNumb`.
    PROPERTY(bool, NeedFlip)

    void drawNumb(int max, int current);
    /// Does nothing while no number is drawn.
    void setCurrent(int old, int delta);
    void bloodShake();
    /// Leaves the number as it stands from now on.
    void dil() { number_.reset(); }
    /// Empties the widget for another hero.
    void removeNumb();

private:
    void addNumber();
    void addGlass();
    void showNumber();
    int percentOf(int points) const;
    void bloodChange(int old, int delta);
    void pour(int fromPercent, int toPercent, float seconds);
    void setLevel(float percent);
    void playAnim();

    WeakRef<LabelBMFont> number_;
    WeakRef<ProgressTimer> bar_;
    WeakRef<Sprite> surface_;
    int current_ = 0;
    int max_ = -1;
};

} // namespace grumbleton
