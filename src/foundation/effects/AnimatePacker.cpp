/*
 * Turns XML descriptions into cached animations and builds actions from them. `readDescription`
 * parses a file and walks it with a visitor that yields plain records; `loadAnimations` makes an
 * engine animation of each record and remembers the record and the file that named it. The cache
 * and `animations_` share their keys and are filled and emptied together: the cache serves
 * `getAnimate`, while the records supply the flips for `getSequence`.
 */
#include "foundation/effects/AnimatePacker.h"

#include <tinyxml2.h>

#include "base/Log.h"
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "base/Text.h"

namespace grumbleton {
namespace {

constexpr float kDelayUnitsPerFrame = 0.5f;

/// Collects the animations of a document. Nesting is not enforced: a text belongs to the element
/// last opened, unless one has closed since, and applies to the animation last opened. "plist"
/// elements need no attention, because frames load on demand.
class AnimateSaxDelegator : public tinyxml2::XMLVisitor {
public:
    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute*) override {
        element_ = element.Name();
        if (element_ == "animation") {
            animations_.emplace_back();
        }
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement&) override {
        // Cleared so that text between elements is not taken for the value of the one just closed.
        element_ = {};
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override {
        if (!animations_.empty()) {
            // Text ahead of the first animation has no record to go to and is dropped.
            apply(text.Value(), animations_.back());
        }
        return true;
    }

    std::vector<Animate> takeAnimations() { return std::move(animations_); }

private:
    void apply(const std::string& text, Animate& animation) const {
        if (element_ == "name") {
            animation.name = text;
        } else if (element_ == "delay") {
            animation.delay = toFloat(text);
        } else if (element_ == "spriteFrame") {
            animation.spriteFrames.push_back(text);
        } else if (element_ == "flipX") {
            // Just the exact word "true" sets a flip; "True" or "1" leaves it off.
            animation.flipX = text == "true";
        } else if (element_ == "flipY") {
            animation.flipY = text == "true";
        }
    }

    // Views a name owned by the parsed document, so the visitor must not be used after the
    // document is gone.
    std::string_view element_;
    std::vector<Animate> animations_;
};

std::vector<Animate> readDescription(const std::string& file) {
    const std::optional<std::string> bytes = SearchPaths::shared().read(file);
    if (!bytes) {
        return {};
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS) {
        logWarning("the animation file {} is malformed: {}", file, document.ErrorStr());
        return {};
    }
    AnimateSaxDelegator delegator;
    document.Accept(&delegator);
    return delegator.takeAnimations();
}

} // namespace

void AnimatePacker::loadAnimations(const std::string& file) {
    std::set<std::string> names;
    for (const Animate& record : readDescription(file)) {
        auto* const animation = make<Animation>(record.delay);
        for (const std::string& name : record.spriteFrames) {
            if (SpriteFrame* const frame = spriteFrame(name)) {
                // Half a delay unit per frame: a delay of 0.2 shows each frame for 0.1.
                animation->addSpriteFrame(frame, kDelayUnitsPerFrame);
            }
        }
        AnimationCache::shared().addAnimation(animation, record.name);
        // For a name that occurs twice in the file, the later record wins.
        animations_[record.name] = record;
        names.insert(record.name);
    }
    namesByFile_[file] = std::move(names);
}

void AnimatePacker::freeAnimations(const std::string& file) {
    // For a file that was not loaded, the lookup adds an empty set, which the erase below removes
    // again.
    for (const std::string& name : namesByFile_[file]) {
        AnimationCache::shared().removeAnimationByName(name);
        animations_.erase(name);
    }
    namesByFile_.erase(file);
}

Action AnimatePacker::getAnimate(const std::string& name) const {
    Animation* const animation = AnimationCache::shared().animationByName(name);
    if (animation == nullptr) {
        recordResourceMiss("animation", name);
        return {};
    }
    return animate(animation);
}

Action AnimatePacker::getSequence(const std::string& name) const {
    Action frames = getAnimate(name);
    if (!frames) {
        return {};
    }
    const auto found = animations_.find(name);
    // An animation that is in the cache but has no record here plays unflipped.
    const Animate record = found != animations_.end() ? found->second : Animate{};
    // The flips are captured by value, so the action still works after `freeAnimations`. Both are
    // set even when false, which clears a flip left by an earlier animation; nodes that are not
    // sprites are left alone.
    const Action flip = call([flipX = record.flipX, flipY = record.flipY](Node* node) {
        if (auto* const sprite = dynamic_cast<Sprite*>(node)) {
            sprite->setFlipX(flipX);
            sprite->setFlipY(flipY);
        }
    });
    return sequence(flip, std::move(frames));
}

Action AnimatePacker::createSequence(std::vector<Action> actions) {
    return actions.empty() ? Action() : sequence(std::move(actions));
}

} // namespace grumbleton
