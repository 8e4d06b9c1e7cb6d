/*
 * Lays out a list of text runs and pictures as child nodes that wrap at a given width. formatText
 * starts with one empty line and hands over the elements in order; the handlers measure real
 * nodes, start further lines where needed and append through pushToLine, which settles a node's x.
 * A line's height is known only once it is full, so placeLines sets y and the content size last.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "base/Utf8.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/LineBreaker.h"

namespace grumbleton::engine {

namespace {

/// How many of the characters fit into `room`, ending between two words where a line may break.
/// A word longer than a whole line is cut, so that a narrow node still finishes; on a line that
/// holds something already, a word that does not fit moves on whole.
std::size_t fittingCount(const LabelTTF& label, std::u32string_view characters, float room,
                         bool emptyLine) {
    std::size_t fit = 0;
    // Characters are measured one by one and summed: with characters 10 wide and a room of 45, fit
    // stops at 4.
    for (float width = 0; fit < characters.size(); ++fit) {
        width += label.measureWidth(utf::encode(characters[fit]));
        if (width > room) {
            break;
        }
    }
    if (fit == characters.size()) {
        return fit;
    }
    // The search goes back from the first character that overflows. It exists, because fit is less
    // than the length here, so characters[cut] stays in range.
    for (std::size_t cut = fit; cut > 0; --cut) {
        if (mayBreakBetween(characters[cut - 1], characters[cut], LineBreaks::BetweenWords)) {
            return cut;
        }
    }
    // At least one character is taken on an empty line, or handleTextRenderer would never finish;
    // 0 sends the word to a new line.
    return emptyLine ? std::max<std::size_t>(fit, 1) : 0;
}

} // namespace

RichText::RichText() {
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
}

void RichText::formatText() {
    removeAllChildren();
    lines_.assign(1, {});
    for (const RichElement& element : elements_) {
        if (const auto* text = std::get_if<RichElementText>(&element)) {
            handleTextRenderer(*text);
        } else {
            handleImageRenderer(std::get<RichElementImage>(element));
        }
    }
    placeLines();
    lines_.clear();
}

void RichText::handleTextRenderer(const RichElementText& element) {
    std::u32string rest = utf::decode(element.text);
    while (!rest.empty()) {
        LabelTTF* label = LabelTTF::create(utf::encode(rest), element.face, element.fontSize);
        label->setTag(element.tag);
        label->setColor(element.color);
        label->setOpacity(element.opacity);
        // Negative after a picture wider than the line, and then counted as 0 below.
        const float room = lineWidth_ - lines_.back().size.width;
        if (lineWidth_ <= 0 || label->getWidth() <= std::max(room, 0.0f)) {
            pushToLine(label);
            return;
        }
        const std::size_t count =
            fittingCount(*label, rest, std::max(room, 0.0f), lines_.back().nodes.empty());
        if (count > 0) {
            label->setString(utf::encode(rest.substr(0, count)));
            pushToLine(label);
        }
        // The spaces at which the line breaks start no line.
        rest = rest.substr(std::min(rest.find_first_not_of(U' ', count), rest.size()));
        // A run that ends in the skipped spaces starts no line; the next element finds out for
        // itself whether it needs one.
        if (!rest.empty()) {
            lines_.emplace_back();
        }
    }
}

void RichText::handleImageRenderer(const RichElementImage& element) {
    Sprite* sprite = Sprite::create(element.picture);
    sprite->setTag(element.tag);
    sprite->setColor(element.color);
    sprite->setOpacity(element.opacity);
    const Line& line = lines_.back();
    // A picture too wide for an empty line stays there, since a new line would give it no more
    // room.
    if (lineWidth_ > 0 && !line.nodes.empty() &&
        line.size.width + sprite->getWidth() > lineWidth_) {
        lines_.emplace_back();
    }
    pushToLine(sprite);
}

void RichText::pushToLine(Node* node) {
    Line& line = lines_.back();
    node->setAnchorPoint(kAnchorBottomLeft);
    node->setPositionX(line.size.width);
    line.nodes.push_back(addChild(node));
    line.size = {line.size.width + node->getWidth(), std::max(line.size.height, node->getHeight())};
}

void RichText::placeLines() {
    Size size;
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        for (Node* node : line->nodes) {
            node->setPositionY(size.height);
        }
        size = {std::max(size.width, line->size.width), size.height + line->size.height};
    }
    setContentSize({lineWidth_ > 0 ? lineWidth_ : size.width, size.height});
}

} // namespace grumbleton::engine
