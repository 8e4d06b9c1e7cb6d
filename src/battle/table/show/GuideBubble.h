#pragma once

#include <span>
#include <string>
#include <utility>

#include "battle/table/TableComponent.h"
#include "battle/table/talk/SpeechBubble.h"

namespace grumbleton {

class ContinuePrompt;

/// The tutorial's speech bubble, with the shadow and the prompt that make a lesson of it.
class GuideBubble : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// Replaces the bubble that is showing.
    void open(const HeroLayer& speaker, const std::string& text);
    /// Darkens all but the speaker.
    void addShadow(HeroLayer& speaker);
    /// The bubble takes every touch, says so, and reports the first.
    void awaitTouch(NodeCallback touched);
    /// The bubble takes every touch but those on a button that leaves the battle.
    void addQuitButton();
    void close();

private:
    /// What it still covers, and how far it lies from where it was meant to, narrowing counted.
    using Score = std::pair<float, float>;
    struct Choice {
        SpeechBubble* bubble;
        Score score;
    };
    /// The best of the bubbles of each width tried on that side of the seat.
    Choice bestBubble(Point seat, const std::string& text, bool mirrored,
                      std::span<const Rect> keepClear);
    /// A bubble of that width holding the text, placed beside the seat clear of `keepClear` as
    /// far as it can be; how well is kept in `lastPlacing_`.
    SpeechBubble* placedBubble(Point seat, const std::string& text, float width, bool mirrored,
                               std::span<const Rect> keepClear);

    SpeechBubble::Placing lastPlacing_;
    WeakRef<Node> bubble_;
    WeakRef<Node> shadow_;
    WeakRef<ContinuePrompt> prompt_;
    WeakRef<Node> quitButton_;
};

} // namespace grumbleton
