#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Node.h"

namespace grumbleton::engine {

struct RichElementText {
    int tag = 0;
    Color color;
    int opacity = 255;
    std::string text;
    std::string face;
    float fontSize = 0;
};

struct RichElementImage {
    int tag = 0;
    Color color;
    int opacity = 255;
    std::string picture;
};

using RichElement = std::variant<RichElementText, RichElementImage>;

/// Runs of TrueType text and pictures that flow in lines, anchored at the centre. Each run becomes
/// one child per line it stands on, with the element's tag.
class RichText : public Node {
public:
    CREATABLE(RichText);
    RichText();

    void pushBackElement(RichElement element) { elements_.push_back(std::move(element)); }
    /// Lines wrap at this width. 0, as at first, puts everything on one line.
    void setLineWidth(float width) { lineWidth_ = width; }
    /// Builds the children and sets the content size: the line width, or else the content's own.
    void formatText();

protected:
    /// Adds a run to the current line, and what does not fit there to further lines.
    virtual void handleTextRenderer(const RichElementText& element);

private:
    struct Line {
        std::vector<Node*> nodes;
        Size size;
    };

    void handleImageRenderer(const RichElementImage& element);
    void pushToLine(Node* node);
    void placeLines();

    std::vector<RichElement> elements_;
    float lineWidth_ = 0;
    std::vector<Line> lines_; ///< Only while formatting.
};

} // namespace grumbleton::engine
