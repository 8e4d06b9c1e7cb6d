/*
 * Draws each byte of the text as one cell of a picture, all on one line. updateLabel sets the
 * shrink factor and the content size, and `draw` uses the same factor, so the drawn cells fill
 * exactly that size.
 */
#include "engine/text/LabelAtlas.h"

#include "engine/sprites/SpriteFrameCache.h"

namespace grumbleton::engine {

LabelAtlas* LabelAtlas::create(std::string_view text, std::string_view picture, int itemWidth,
                               int itemHeight, char firstCharacter) {
    return make<LabelAtlas>(text, picture, itemWidth, itemHeight, firstCharacter);
}

LabelAtlas::LabelAtlas(std::string_view text, std::string_view picture, int itemWidth,
                       int itemHeight, char firstCharacter)
    : Label(text),
      frame_(spriteFrame(picture)),
      itemSize_(itemWidth, itemHeight),
      firstCharacter_(firstCharacter) {
    setAnchorPoint(kAnchorBottomLeft);
}

bool LabelAtlas::init() {
    updateLabel();
    return true;
}

void LabelAtlas::updateLabel() {
    markChanged();
    const Size size{itemSize_.width * static_cast<float>(getString().size()), itemSize_.height};
    // The wrap width is ignored because the text stays on one line.
    factor_ = findFit(0, [size](float) { return size; }).factor;
    setContentSize(size * factor_);
}

void LabelAtlas::draw(Renderer& renderer, const Transform& toWorld) {
    if (frame_ == nullptr || itemSize_.isEmpty()) {
        return;
    }
    const Size picture = frame_->getOriginalSize();
    const int columns = static_cast<int>(picture.width / itemSize_.width);
    const int rows = static_cast<int>(picture.height / itemSize_.height);
    Rect area{Point{}, itemSize_ * factor_};
    for (const char character : getString()) {
        const int cell = character - firstCharacter_;
        // Also guards the division below: a picture narrower than one cell has 0 columns, and no
        // cell passes.
        if (cell >= 0 && cell < columns * rows) {
            const int row = cell / columns;
            // Rows count from the top but y from the bottom. With cells of 10 by 20 in a picture
            // of 50 by 40 that starts at '0', '7' is row 1, column 2, and its corner is (20, 0).
            const Point corner{itemSize_.width * static_cast<float>(cell % columns),
                               picture.height - itemSize_.height * static_cast<float>(row + 1)};
            renderer.drawQuad({frame_->getTexture(), kBlendNormal, Shader::Normal},
                              frame_->makeQuad({corner, itemSize_}, area, getVertexColor()),
                              toWorld);
        }
        area.origin.x += area.size.width;
    }
}

} // namespace grumbleton::engine
