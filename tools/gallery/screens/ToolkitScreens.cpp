/*
 * Stages the general controls and dialogs that other screens are built from: buttons, tabs,
 * badges, prompts, the waiting layer, the guide and the debug tools. The screens are GalleryScreen
 * constants whose callbacks add nodes to the Harness and then wait, press or drag until the wanted
 * look is reached. ControlSamples gathers the controls in one layer, and small helpers put up
 * prompts and captioned buttons.
 */
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/TextTables.h"
#include "foundation/CountBadge.h"
#include "foundation/debug/ReloadLayer.h"
#include "foundation/debug/UiDebugSystem.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "foundation/touch/CloseButton.h"
#include "foundation/touch/TabBar.h"
#include "gallery/Gallery.h"

namespace grumbleton {
namespace {

constexpr const char* kButtonPicture = "ui_button_shop_PopUpBox_buy_gold.png";
// Index of the buy button's caption in the manual's list of texts.
constexpr int kBuyText = 50;

/// A prompt of the table, in the language shown, as the game puts it up.
void showPrompt(Harness& stage, std::uint32_t id, PromptDialogType type) {
    // Title and content both come from the table entry of this ID, so a screen names just the ID
    // and the dialog's type.
    const ErrorMessageStruct message = errorMessage(id);
    stage.add(CommonDisplayrLayer::create())
        ->showErrorPrpmptLayer(message.ErrorMessageTitle, message.ErrorMessageContentList, type);
    stage.wait(0.5F);
}

// Everything is built in the constructor. The row's place is a public static, because the screen
// that presses a button has to work out the same point from outside.
class ControlSamples : public Layer {
public:
    CREATABLE(ControlSamples);

    /// Where the row of buttons stands.
    static Point rowPlace() { return {winWidth() / 2, 480}; }

    ControlSamples() {
        // On a dialog's parchment, under the tabs that stand on its rim.
        addPanel(this, "ui_frame_secondpopup_03.png", {820, 240}, {winWidth() / 2, 470});
        const char* titles[] = {"Career", "Portrait", "Medals"};
        // The tabs stand 188 apart around the middle. A badge sits 72 to the left of its tab's
        // centre and 22 above it, and the counts run 1, 8, 15, which shows one and two digits.
        for (int tab = 0; tab < 3; ++tab) {
            tabs_.addTab(this, titles[tab], {winWidth() / 2 + 188 * (tab - 1), 600}, -1, tab);
            addChildAt(CountBadge::create(1 + 7 * tab), {winWidth() / 2 + 188 * tab - 260, 622}, 1);
        }
        // Selection comes after the loop, when all the tabs exist.
        tabs_.select(0);

        // Four buttons stand 200 apart, at -300, -100, 100 and 300 from this point.
        const Point row = rowPlace();
        addChildAt(ZoomInOutPlusLabelButtonSprite::create(kButtonPicture, "Zoom", true, -1, true),
                   row - Point{300, 0});
        addChildAt(GameBtnSpriteEffect::create(kButtonPicture, "Pressed", false, -1, true),
                   row - Point{100, 0});
        const ClickableButtonLabelStyle style{"Grey", kFontCaption, 1.9F};
        addChildAt(ClickableButtonSprite::create(kButtonPicture, style, "", -1, true, true),
                   row + Point{100, 0})
            ->setIsShowGray(true);
        addChildAt(createFramedCloseButton(-1, {}), row + Point{300, 0});
    }

private:
    // Held by value, so the bar lives as long as the layer that carries its tabs.
    TabBar tabs_;
};

const GalleryScreen kControls("toolkit-controls", [](Harness& stage) {
    stage.add(ControlSamples::create());
    // 100 to the left of the row's middle is the button captioned "Pressed". It is pressed and not
    // tapped, so that the picture shows it held down.
    stage.press(ControlSamples::rowPlace() - Point{100, 0});
});

const GalleryScreen kSmallPrompt("toolkit-prompt-small", [](Harness& stage) {
    showPrompt(stage, ErrorId::kNotConnected, PromptDialogType::SmallOk);
});

const GalleryScreen kLargePrompt("toolkit-prompt-large", [](Harness& stage) {
    showPrompt(stage, ErrorId::kConfirmQuitPractice, PromptDialogType::LargeYesNo);
});

const GalleryScreen kWaiting("toolkit-waiting", [](Harness& stage) {
    stage.add(CommonDisplayrLayer::create())->showNetTransLayer();
    stage.wait(0.3F);
});

/// A button with a caption, as the screens' buttons have.
Sprite* addCaptionedButton(Harness& stage, std::string_view picture, std::string_view caption,
                           Point place) {
    Sprite* button = stage.add(Sprite::create(picture), place);
    // The caption is a child of the button, placed in the button's own coordinates, so it moves
    // along when the button is dragged. Taking 16 off the width leaves a margin of 8 on either
    // side.
    addLabel(button, caption, button->getContentCenter(),
             {.scale = 1.6F, .fitWidth = button->getWidth() - 16});
    return button;
}

const GalleryScreen kGuide("toolkit-guide", [](Harness& stage) {
    // The step's spot lies over the hero page's buy button, at the bottom of the window's middle.
    addCaptionedButton(stage, "ui_button_manual_herobuy.png",
                       languageText().getGameManualLayerContentTextInfo()[kBuyText],
                       {winWidth() / 2, 100});
    stage.add(PlayerGuideLayer::create("ForcedGuidClickBuyHeroKingLeo", nullptr, -200));
    stage.wait(0.2F);
});

const GalleryScreen kReload("toolkit-reload", [](Harness&) { ReloadLayer::create(); });

const GalleryScreen kDragging("toolkit-debug-drag", [](Harness& stage) {
    Sprite* dragged = addCaptionedButton(stage, kButtonPicture, "Drag me", winCenter());
    // The debug layer must know its node before the drag starts. The drag begins 10 off the
    // centre, still on the button, and covers 150 across and 80 up.
    stage.add(UiDebugSystem::create())->setAdjustedNode(dragged);
    stage.drag(winCenter() + Point{10, 10}, winCenter() + Point{160, 90});
});

} // namespace
} // namespace grumbleton
