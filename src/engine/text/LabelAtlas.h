#pragma once

#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"

namespace grumbleton::engine {

/// A character-map label: one line drawn from a picture of equal cells, which hold consecutive
/// ASCII characters in reading order. Unlike other labels it is anchored at its bottom left.
class LabelAtlas : public Label {
public:
    static LabelAtlas* create(std::string_view text, std::string_view picture, int itemWidth,
                              int itemHeight, char firstCharacter);
    LabelAtlas(std::string_view text, std::string_view picture, int itemWidth, int itemHeight,
               char firstCharacter);
    bool init() override;

protected:
    void updateLabel() override;
    /// A character without a cell leaves a gap.
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<SpriteFrame> frame_;
    Size itemSize_;
    char firstCharacter_;
    float factor_ = 1;
};

} // namespace grumbleton::engine
