#include "engine/text/RichText.h"

#include <algorithm>

#include "base/Utf8.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/LabelTTF.h"

namespace grumbleton::engine {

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
    std::string rest = element.text;
    while (!rest.empty()) {
        LabelTTF* label = LabelTTF::create(rest, element.face, element.fontSize);
        label->setTag(element.tag);
        label->setColor(element.color);
        label->setOpacity(element.opacity);
        const float room = lineWidth_ - lines_.back().size.width;
        if (lineWidth_ <= 0 || label->getWidth() <= std::max(room, 0.0f)) {
            pushToLine(label);
            return;
        }
        // The share of the characters that fits is taken from the share of the width. An empty
        // line takes at least one, or a narrow node would never finish.
        const float share = room / label->getWidth();
        const int count = std::max(static_cast<int>(static_cast<float>(utf::length(rest)) * share),
                                   lines_.back().nodes.empty() ? 1 : 0);
        if (count > 0) {
            const std::u32string characters = utf::decode(rest);
            label->setString(utf::encode(characters.substr(0, count)));
            pushToLine(label);
            rest = utf::encode(characters.substr(count));
        }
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
