/*
 * Builds a dialog with a caption, a large play button and a close button inside one frame, and
 * hands both clicks on to the owner. The video's record is read once in init and travels on the
 * play button, so the owner finds it on the node that the play callback receives.
 */
#include "modes/story/pages/GameOpenManualVedioPlayLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/SceneryTable.h"
#include "foundation/Build.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -140;
constexpr float kVideoButtonScale = 2.2F;
constexpr Color kExplanationColor{81, 51, 12};

} // namespace

GameOpenManualVedioPlayLayer::GameOpenManualVedioPlayLayer() : DialogLayer(kPriority) {}

bool GameOpenManualVedioPlayLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    const YouTobeVideoConfigInfo video =
        gameData().scenery().getGameRPGDemoTaskExplainInfoYouTobeVideoConfigInfo();
    Sprite* frame = addSprite(this, "ui_frame_style_01b.png", winCenter() + Point{61, 20});
    addSprite(this, "ui_promotion_figure_kingleo.png", winCenter() + Point{-335, -30},
              {.scale = 1.36F});
    // The children of the frame are placed in its own coordinates, measured from its lower left
    // corner, so height - 50 lies just under its top edge.
    const auto [width, height] = frame->getContentSize();

    Sprite* medal = addSprite(frame, "ui_profie_medal_05.png", {width / 2, height - 50});
    addLabel(medal, gameString("UiString_wxKn2FznKw"), medal->getContentCenter() + Point{0, 2},
             {.scale = 2.2F, .fitWidth = 300});
    addLabel(frame, video.caption, {width / 2, height - 145},
             {.font = kFontBody,
              .color = kExplanationColor,
              .width = 472,
              .alignment = TextAlignment::Center,
              .fitHeight = 60})
        ->setLineBreakWithoutSpace(true);

    auto* play = ZoomInOutButtonSprite::create("ui_picture_teachingvideo.png", getButtonPriority(),
                                               true, false);
    addNode(frame, play, {width / 2, height / 2 - 72}, {.scale = kVideoButtonScale});
    // Takes the same factor as the drawing above; change the two together, or the touch area no
    // longer matches the picture.
    play->setTouchRectScale(kVideoButtonScale);
    play->setScaleFactor(0.95F);
    // The play callback is passed the button alone, so the record has to be on it before a click
    // can arrive.
    play->setUserData(video);
    play->setOnClick({this, &GameOpenManualVedioPlayLayer::onResponseVedioPlayButtonClickedEnd});

    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              getButtonPriority(), true);
    close->setScaleFactor(1.1F);
    close->registSubButtonClickDelegate(
        {this, &GameOpenManualVedioPlayLayer::closeCurrentLayerFromParent});
    // Puts the button's position 40 in from the frame's upper right corner.
    frame->addChildAt(close, {width - 40, height - 40}, 1);
    return true;
}

} // namespace grumbleton
