#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace grumbleton::engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// A node that shows UTF-8 text, anchored at its centre. Its content size is exact as soon as any
/// of its setters returns.
class Label : public Node {
public:
    virtual void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    std::string getDisplayedText() const override { return text_; }

    /// How lines of unequal length stand to each other.
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }

    /// Keeps the text no wider than `width` in the parent's space, whatever text and scale it has
    /// now or gets later, by making the letters smaller when need be. The node's scale is
    /// untouched.
    void shrinkToFit(float width) { shrinkToFit(Size{width, 0}); }
    /// The same for a box: the text wraps to its width, and shrinks when it is still too tall.
    void shrinkToFit(Size box);

    /// Wraps into lines of even length, as many as the full width gives, rather than full lines and
    /// a last one of a word or two: for the paragraphs of prompts and boxes.
    void setBalancedLines(bool balanced);
    bool getBalancedLines() const { return balancedLines_; }

    /// The content size times the scale, never negative.
    Size getDrawnSize() const;

    using Node::setScale;
    void setScale(float x, float y) override;

protected:
    /// How to set the text: wrap it to `wrapWidth` (0 for never), then scale it by `factor`.
    struct Fit {
        float wrapWidth = 0;
        float factor = 1;
    };

    explicit Label(std::string_view text, TextAlignment alignment = TextAlignment::Left);

    /// Lays the text out again and sets the content size.
    virtual void updateLabel() = 0;
    virtual bool dependsOnScale() const { return fitBox_.width > 0; }

    /// Honours `shrinkToFit`. `wrapWidth` is in the node's own space, 0 for none; `measure` gives
    /// the size of the unshrunk text wrapped to a width.
    Fit findFit(float wrapWidth, const std::function<Size(float)>& measure) const;
    /// Where a line starts within a block of text.
    float lineOffset(float lineWidth, float blockWidth) const;

private:
    std::string text_;
    TextAlignment alignment_;
    Size fitBox_;
    bool balancedLines_ = false;
};

} // namespace grumbleton::engine
