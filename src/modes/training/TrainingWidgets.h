#pragma once

#include <string>

#include "foundation/Engine.h"

namespace grumbleton {

/// A figure of digits drawn from a character map, shown as "value/", that counts to a new value
/// in steps over half a second.
class CounterDownLabel : public LabelAtlas {
public:
    static constexpr float kDuration = 0.5F;
    static constexpr float kShortestTick = 1.0F / 60;

    CREATABLE(CounterDownLabel);
    CounterDownLabel(std::string_view text, std::string_view picture, int itemWidth, int itemHeight,
                     char firstCharacter);

    /// Shows the value at once, or counts to it from the value shown. Counting to the value that is
    /// shown already shows it and counts nothing.
    void setValue(int value, bool animate);
    int getValue() const { return current_; }
    int getTarget() const { return target_; }
    float getStep() const { return step_; }
    /// How many ticks the count was given; 0 while none runs.
    int getTicks() const { return ticks_; }

private:
    void show(int value);
    void tick();

    int current_ = 0;
    int target_ = 0;
    float step_ = 0;
    int ticks_ = 0;
};

/// The little runner of the treasure board: an empty sprite around one picture that can run the
/// running animation.
class RunningManSprite : public Sprite {
public:
    static constexpr const char* kStandingFrame = "ui_ai_man0001.png";

    static RunningManSprite* createWithSpriteFrameName(std::string_view frame);
    explicit RunningManSprite(std::string frame) : frame_(std::move(frame)) {}
    bool init() override;

    void startRun();
    void stopRun();
    bool isRunning_() const { return running_; }

private:
    std::string frame_;
    WeakRef<Sprite> figure_;
    bool running_ = false;
};

} // namespace grumbleton
