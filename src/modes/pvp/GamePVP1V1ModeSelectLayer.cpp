/*
 * Lays out two mode buttons on a content node that slides in from the left, while a line behind
 * them stays in place and fades in. Pressing a button stores its room type and then calls the
 * owner, which can read the type back. A touch outside the panel calls the close callback instead.
 * The callbacks have to be registered before the player can touch the chooser, and the closing
 * animation runs once however often it is asked for.
 */
#include "modes/pvp/GamePVP1V1ModeSelectLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/choosers/ChooserClosing.h"
#include "lobby/choosers/ModeButton.h"
#include "widgets/ActivityTip.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

// Places in three different text lists: main menu labels, ranking texts and shop texts. A number
// is good for its own list alone.
constexpr std::size_t kTitle = 20;
constexpr std::size_t kRankName = 10;
constexpr std::size_t kRankCaption = 30;
constexpr float kSlideSeconds = 0.25F;
constexpr float kButtonY = 384;
/// The panel that an outside touch closes around.
constexpr float kPanelLeft = 185;
constexpr Size kPanelSize{435, 200};
/// The width of a 4:3 window, in points.
constexpr float kNarrowestWidth = 1024;

} // namespace

GamePVP1V1ModeSelectLayer::GamePVP1V1ModeSelectLayer() : DialogLayer(kChooserPriority) {}

bool GamePVP1V1ModeSelectLayer::init() {
    content_ = addChild(Node::create());
    content_->setCascadeOpacityEnabled(true);
    DialogLayer::init();
    const Point centre = winCenter();
    // The line hangs on the layer and not on the content node, so it does not slide.
    line_ = addSprite(this, "ui_mode_line_00.png", centre - Point{0, 110},
                      {.scale = kChooserLineScale});
    line_->setOpacity(0);
    // Wider on a wide window, so that its ends fade out as near the edges as on a 4:3 one.
    addSprite(content_, "ui_mode_line_01.png", centre + Point{0, 20}, {.scale = 2})
        ->setScaleX(2 * std::max(1.0F, winWidth() / kNarrowestWidth));
    addRulesButton(content_, {centre.x - 370, kButtonY + 110}, {this, [this] { tip_(content_); }});
    addChooserTitle(content_, languageText().getMainMenuLayerLabelInfo()[kTitle],
                    {centre.x - 342, kButtonY + 110}, 0);

    free_ = addModeButton(PVPModeSelectRoomType::OneVersusOneFree, "ui_button_1v1_normal.png",
                          languageText().getFreeRaceTxt(), -91);
    rank_ = addModeButton(PVPModeSelectRoomType::OneVersusOneRank, "ui_button_1v1rank_normal.png",
                          languageText().getGameRankingLayerAllTextInfo()[kRankName], 154);
    decideFreeLock(*free_);
    // No rank game can be started from here.
    rank_->lock(languageText().getShopMainLayerTextContentInfo()[kRankCaption]);

    // Starts one window width to the left and moves right by the same amount, so the content comes
    // to rest at x 0, where the positions given above are window positions.
    content_->setPositionX(-winWidth());
    content_->runAction(moveBy(kSlideSeconds, {winWidth(), 0}));
    line_->runAction(spawn(fadeTo(0.45F, 255), scaleTo(0.45F, 1)));
    if (gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::OneVersusOne,
                                                             0)) {
        addEventBanner();
    }
    return true;
}

ModeButton* GamePVP1V1ModeSelectLayer::addModeButton(PVPModeSelectRoomType type,
                                                     const char* picture, std::string_view name,
                                                     float x) {
    // The type is stored first, so that the owner can ask for it from inside the callback.
    const auto choose = [this, type] {
        type_ = type;
        chosen_(this);
    };
    auto* button = ModeButton::create(picture, name, NodeCallback{this, choose});
    return content_->addChildAt(button, {winWidth() / 2 + x, kButtonY}, 2);
}

// With 5 heroes needed, 4 leave the button locked with the requirement on it. From 5 on, the first
// visit plays the unlocking and sets the flag, and later visits find the flag and just light the
// button.
void GamePVP1V1ModeSelectLayer::decideFreeLock(ModeButton& button) {
    LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
    const int needed = locks.getPVP1V1FreeModeUnlockLevel();
    if (gameData().heroes().getAlreadyPurchaseHeroCountNumber() < needed) {
        button.lock(ModeButton::heroRequirement(needed));
    } else if (locks.getPVP1V1FreeModeUnlockLevelFlag()) {
        button.light();
    } else {
        locks.setPVP1V1FreeModeUnlockLevelFlag(true);
        button.unlock();
    }
}

void GamePVP1V1ModeSelectLayer::addEventBanner() {
    Sprite* banner = addSprite(this, "ui_bg_rpg_starlist_txtbg.png", {}, {.scale = 1.15F, .z = 1});
    // Half the scaled height is added, so the banner's lower edge stands 55 above the foot of the
    // window whatever the picture's size.
    banner->setPosition(winWidth() / 2, 55 + banner->getBoundingBox().size.height / 2);
    banner_ = banner;
    const Point place{137, banner->getHeight() / 2};
    auto* seal = addActivitySeal(
        banner, {.at = place, .priority = getButtonPriority(), .sparkleScale = 0.9F},
        {this,
         [this] {
             replaceActivityTip(this, activityTip_, FirstChargeCommodityEnum::OneVersusOne, {});
         }},
        {this, [this] { removeAndForget(activityTip_); }});
    addColorLabel(
        banner,
        formatText(gameString("UiString_JXimPyAcDw"), playerInfo().getPlayerPVP1V1StreakTimes()),
        {seal->getBoundingBox().maxX() + 15, place.y},
        {.scale = 1.15F, .anchor = Point{0, 0.5F}, .fitWidth = 400});
}

void GamePVP1V1ModeSelectLayer::registerCurrentLayerClickedResponseDelegate(NodeCallback close,
                                                                            NodeCallback chosen,
                                                                            NodeCallback tip) {
    close_ = std::move(close);
    chosen_ = std::move(chosen);
    tip_ = std::move(tip);
}

bool GamePVP1V1ModeSelectLayer::onTouchBegan(const Touch& touch) {
    if (free_->isUnlocking()) {
        return true; // the chains are still coming off
    }
    // In a window 1024 wide the panel runs from 327 to 762 across and from 300 to 500 up. The flag
    // is lowered before the call, so a second outside touch does not ask to close again.
    const Rect panel{winWidth() / 2 - kPanelLeft, 300, kPanelSize.width, kPanelSize.height};
    if (getDelayFlag() && !panel.contains(touch.getLocation())) {
        setDelayFlagFalse();
        if (close_) {
            close_(this);
        }
    }
    return true;
}

// The banner is not part of the sliding content, so it is taken away here at once, as are the
// buttons' particles. The exchange returns the old value, which sends a second call straight back.
void GamePVP1V1ModeSelectLayer::playAnimiateWhenCloseCurrentLayer() {
    if (std::exchange(leaving_, true)) {
        return;
    }
    free_->removeLitParticles();
    rank_->removeLitParticles();
    removeAndForget(banner_);
    closeModeChooser(*this, *line_, {content_.get()}, kChooserFadeSeconds);
}

} // namespace grumbleton
